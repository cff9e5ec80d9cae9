// Message boxes: modal (Draw_Message, Answer_is_Yes) and shown without
// waiting (Show_Message / Quit_Message). Texts also go to standard error.
#include "platform/zelkwin/zw_messages.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/msvcrt/cp850.h"
#include "platform/msvcrt/msvcrt.h"
#include "platform/zelkwin/zw_core.h"
#include "platform/zelkwin/zw_events.h"
#include "platform/zelkwin/zw_log.h"
#include "platform/zelkwin/zw_look.h"
#include "platform/zelkwin/zw_queue.h"
#include "platform/zelkwin/zw_screen.h"
#include "platform/zelkwin/zw_test.h"

namespace {

// Builds one pending message in file-level state, sizes a box from it, paints it and, for the
// modal calls, reads queued events until one decides the result. The setters and fill_message only
// change that state; layout, draw_box and line_step read it later, so nothing may change it
// between measuring and painting. Text stays after a box closes, and further lines are appended
// until init_message clears them. Modal boxes hold their saved screen rectangle in a local
// variable, while the box shown without waiting keeps its handle in g_shown between calls.
const size_t k_max_lines = 64;

struct Line {
    std::string text;  // without the leading ^ codes
    bool bold = false;
    bool half = false;   // half line before it
    bool small = false;  // the small font
};

std::vector<Line> g_lines;
std::string g_title;
int g_symbol = 0;
int g_font = 0x1000;
bool g_positioned = false;
int g_pos_x = 0, g_pos_y = 0;
// Zero means no box is up. init_message leaves it alone, so a new message can be prepared while
// the old box can still be removed.
int g_shown = 0;  // saved rectangle of Show_Message

struct Box {
    int x1, y1, x2, y2;
    int text_x, text_y;
};

// Strips leading pairs of ^ and a letter, in any order: "^b^2Total" gives bold, half and the text
// "Total". An unknown letter is dropped with its ^ and sets nothing. A ^ that is the last
// character, or that follows ordinary text, stays in the text.
Line parse_line(const std::string& raw) {
    Line l;
    size_t i = 0;
    while (i + 1 < raw.size() && raw[i] == '^') {
        char c = raw[i + 1];
        if (c == 'b') l.bold = true;
        else if (c == '2') l.half = true;
        else if (c == 'p') l.small = true;
        i += 2;
    }
    l.text = raw.substr(i);
    return l;
}

// The small font replaces g_font, but bold still applies to either. With the default 0x1000, bold
// gives 0x11000, the same code as the title font.
int line_font(const Line& l) {
    int f = l.small ? 0x1002 : g_font;
    return l.bold ? (f | 0x10000) : f;
}

// Font height plus a 2 pixel gap, and half as much again for a half line: height 14 gives 16, or
// 24. layout and draw_box both rely on this value, so the measured and painted heights agree.
int line_step(const Line& l) {
    int h = zw_font_height(line_font(l)) + 2;
    return l.half ? h + h / 2 : h;
}

const int k_title_font = 0x11000;

int title_step() {
    return g_title.empty() ? 0 : zw_font_height(k_title_font) + 8;
}

Box layout(int buttons) {
    int tw = g_title.empty() ? 0 : zw_text_width(g_title.c_str(), -1, k_title_font);
    int th = title_step();
    for (const Line& l : g_lines) {
        tw = std::max(tw, zw_text_width(l.text.c_str(), -1, line_font(l)));
        th += line_step(l);
    }
    int sym = g_symbol ? 44 : 0;
    int w = std::max(220, tw + sym + 40);
    int h = th + 40 + (buttons ? 38 : 0);
    // Only the size is limited to the screen; a position that was set is used as given.
    w = std::min(w, NPIXEL_X - 2);
    h = std::min(h, NPIXEL_Y - 2);
    Box b;
    if (g_positioned) {
        b.x1 = g_pos_x;
        b.y1 = g_pos_y;
    } else {
        b.x1 = (NPIXEL_X - w) / 2;
        b.y1 = (NPIXEL_Y - h) / 2;
    }
    // Corners are inclusive, hence the - 1.
    b.x2 = b.x1 + w - 1;
    b.y2 = b.y1 + h - 1;
    b.text_x = b.x1 + 20 + sym;
    b.text_y = b.y1 + 20;
    return b;
}

// The square covers x1 + 16 to x1 + 47, and the text starts at x1 + 64 because layout added 44 for
// any nonzero symbol. Values outside 1 to 4 show "*" on dark grey.
void draw_symbol(const Box& b) {
    if (!g_symbol) return;
    static const char* marks[] = {"", "i", "?", "!", "..."};
    int ci = g_symbol == 1 ? BLUE_CI : g_symbol == 2 ? GREEN_CI : g_symbol == 3 ? RED_CI : DGREY_CI;
    int x = b.x1 + 16, y = b.y1 + 20;
    zw_fill(x, y, x + 31, y + 31, ci);
    ZW_Draw_Frame(x, y, x + 31, y + 31, BLACK_CI, BLACK_CI);
    const char* m = g_symbol >= 1 && g_symbol <= 4 ? marks[g_symbol] : "*";
    int w = zw_text_width(m, -1, 0x11003);
    zw_text(x + 16 - w / 2, y + 22, m, -1, 0x11003, WHITE_CI);
}

void draw_box(const Box& b) {
    ZW_Draw_Window(b.x1, b.y1, b.x2, b.y2, nullptr);
    zw_fill(b.x1 + 6, b.y1 + 6, b.x2 - 6, b.y2 - 6, WHITE_CI);
    ZW_Draw_Frame(b.x1 + 6, b.y1 + 6, b.x2 - 6, b.y2 - 6, MENUE_SHAD_CI, MENUE_SUN_CI);
    draw_symbol(b);
    int y = b.text_y;
    if (!g_title.empty()) {
        zw_text(b.text_x, y + zw_font_ascent(k_title_font), g_title.c_str(), -1, k_title_font,
                BLACK_CI);
        y += title_step();
    }
    for (const Line& l : g_lines) {
        int f = line_font(l);
        int step = line_step(l);
        // Baseline measured up from the bottom of the step: 2 pixels of gap, then the descent. The
        // extra height of a half line therefore falls above its text. With height 14, ascent 11
        // and step 24, the baseline is y + 19.
        zw_text(b.text_x, y + step - 2 - (zw_font_height(f) - zw_font_ascent(f)), l.text.c_str(),
                -1, f, BLACK_CI);
        y += step;
    }
}

struct Buttons {
    int yes_x1, no_x1, y1;  // no_x1 < 0: one OK button at yes_x1
};

Buttons draw_buttons(const Box& b, bool yes_no) {
    Buttons bt;
    // The button is 24 high, so it ends at y2 - 13, inside the 38 pixels layout reserved.
    bt.y1 = b.y2 - 36;
    int cx = (b.x1 + b.x2) / 2;
    if (yes_no) {
        bt.yes_x1 = cx - 50;
        bt.no_x1 = cx + 10;
        ZW_Draw_Button(bt.yes_x1, bt.y1, bt.yes_x1 + 39, bt.y1 + 23, "Ja", nullptr, 1);
        ZW_Draw_Button(bt.no_x1, bt.y1, bt.no_x1 + 39, bt.y1 + 23, "Nein", nullptr, 1);
    } else {
        bt.yes_x1 = cx - 20;
        bt.no_x1 = -1;
        ZW_Draw_Button(bt.yes_x1, bt.y1, bt.yes_x1 + 39, bt.y1 + 23, "OK", nullptr, 1);
    }
    return bt;
}

bool on_button(int x, int y, int bx1, int by1) {
    // The size must match the 40 by 24 buttons painted by draw_buttons. A negative bx1 stands for
    // the absent second button and never hits.
    return bx1 >= 0 && x >= bx1 && x <= bx1 + 39 && y >= by1 && y <= by1 + 23;
}

// Modal wait of a box; returns 1 yes / OK, 0 no, -1 when the box ended
// without an answer (empty queue, Enter), *via_enter for Enter.
int box_wait(const char* who, const Buttons& bt, bool yes_no, bool* via_enter) {
    (void)who;
    *via_enter = false;
    const char* offer = yes_no ? "a yes/no question takes answer yes/no, key enter, esc, j or n, or a "
                                 "click on Ja or Nein"
                               : "a message box takes answer, button, key enter, esc or space, or a "
                                 "click on OK";
    ZW_Modal_Shot(false);
    for (;;) {
        ZW_Signal_Response();
        ZWEvent ev;
        if (!ZW_Peek_Event(&ev)) {
            ZW_Starved_Wait(who);
            return -1;
        }
        // ev is already a copy, so the event can leave the queue before it is handled.
        ZW_Drop_Event();
        switch (ev.kind) {
        case ZW_EV_ANSWER: return ev.a ? 1 : 0;
        case ZW_EV_BUTTON:
            if (!yes_no) return 1;
            ZW_Refuse_Event(ev, offer);
        case ZW_EV_KEY: {
            int k = ev.a;
            if (k == ZW_KEY_ENTER) {
                *via_enter = true;
                return -1;
            }
            if (k == ZW_KEY_ESC) return 0;
            if (yes_no && (k == 'j' || k == 'J' || k == 'y' || k == 'Y')) return 1;
            if (yes_no && (k == 'n' || k == 'N')) return 0;
            if (!yes_no && k == ' ') return 1;
            ZW_Refuse_Event(ev, offer);
        }
        case ZW_EV_PRESS: {
            M_SCROLL = 0;
            ZW_Apply_Mouse_Event(ev);
            // -2 marks a press that hit no button, kept apart from the -1 that ends the wait; such
            // a press only updates the mouse and the loop goes on.
            int answer = -2;
            if (on_button(ev.a, ev.b, bt.yes_x1, bt.y1)) answer = 1;
            else if (on_button(ev.a, ev.b, bt.no_x1, bt.y1)) answer = 0;
            if (answer == -2) break;
            ZWEvent next;
            // Takes the release belonging to this click if it is next in the queue, so that
            // whoever reads events after the box does not receive it.
            if (ZW_Peek_Event(&next) && next.kind == ZW_EV_RELEASE) {
                ZW_Drop_Event();
                ZW_Apply_Mouse_Event(next);
            }
            return answer;
        }
        case ZW_EV_RELEASE:
        case ZW_EV_RPRESS:
        case ZW_EV_RRELEASE:
        case ZW_EV_MOVE:
        case ZW_EV_WHEEL:
            M_SCROLL = 0;
            ZW_Apply_Mouse_Event(ev);
            break;
        // A close request does not answer the box; waiting continues if the call returns.
        case ZW_EV_CLOSE: ZW_Close_Request(); break;
        case ZW_EV_WAIT: break;
        default: ZW_Refuse_Event(ev, offer);
        }
    }
}

}  // namespace

// Forgets a shown box without restoring the screen under it, unlike Quit_Message.
void ZW_Reset_Messages(void) {
    g_lines.clear();
    g_title.clear();
    g_symbol = 0;
    g_font = 0x1000;
    g_positioned = false;
    g_shown = 0;
}

namespace {

void init_message() {
    g_lines.clear();
    g_title.clear();
    g_symbol = 0;
    g_font = 0x1000;
    g_positioned = false;
}

// Null or empty text still adds one empty line, and "a\n" adds two, "a" and an empty one.
void fill_message(const char* line) {
    std::string text = line ? line : "";
    size_t start = 0;
    for (;;) {
        size_t nl = text.find('\n', start);
        std::string part = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        Line l = parse_line(part);
        std::fprintf(stderr, "%s\n", Font_Text_To_Utf8(l.text.c_str()).c_str());
        // Lines beyond the limit are not kept for the box, but they have already been written to
        // standard error.
        if (g_lines.size() < k_max_lines) g_lines.push_back(l);
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    std::fflush(stderr);
}

int draw_message() {
    Box b = layout(1);
    // Must come before draw_box, or the restore would bring back the box itself.
    int saved = zw_save_rect(b.x1, b.y1, b.x2, b.y2);
    draw_box(b);
    Buttons bt = draw_buttons(b, false);
    bool enter = false;
    // The outcome is ignored: Esc, Enter, OK and an empty queue all lead to 1.
    box_wait("Draw_Message", bt, false, &enter);
    zw_restore_rect(saved);
    return 1;
}

}  // namespace

void Init_Message(void) {
    ZW_Log_Call("Init_Message", nullptr);
    init_message();
}

void Set_Message_Title(const char* title) {
    ZW_Log_Call("Set_Message_Title", "\"%s\"", title ? title : "");
    g_title = title ? title : "";
    if (!g_title.empty()) {
        std::fprintf(stderr, "%s\n", Cp850_To_Utf8(g_title.c_str()).c_str());
        std::fflush(stderr);
    }
}

void Fill_Message(const char* line) {
    ZW_Log_Call("Fill_Message", "%s", ZW_Log_Text(line).c_str());
    fill_message(line);
}

void Set_Message_Symbol(int symbol) {
    ZW_Log_Call("Set_Message_Symbol", "%d", symbol);
    g_symbol = symbol;
}

void Set_Message_Symbol(int symbol, int a, int b, int c) {
    ZW_Log_Call("Set_Message_Symbol", "%d,%d,%d,%d", symbol, a, b, c);
    g_symbol = symbol;
}

void Set_Message_Position(int x, int y) {
    ZW_Log_Call("Set_Message_Position", "%d,%d", x, y);
    g_positioned = true;
    g_pos_x = x;
    g_pos_y = y;
}

void Set_Message_Font(int fontcode) {
    ZW_Log_Call("Set_Message_Font", "0x%X", (unsigned)fontcode);
    g_font = fontcode;
}

int Draw_Message(void) {
    ZW_Log_Call("Draw_Message", nullptr);
    return draw_message();
}

void Show_Message(void) {
    ZW_Log_Call("Show_Message", nullptr);
    // Removes the earlier box before saving again; otherwise its pixels could be stored as
    // background.
    if (g_shown) zw_restore_rect(g_shown);
    Box b = layout(0);
    g_shown = zw_save_rect(b.x1, b.y1, b.x2, b.y2);
    draw_box(b);
}

void Quit_Message(void) {
    ZW_Log_Call("Quit_Message", nullptr);
    if (g_shown) zw_restore_rect(g_shown);
    g_shown = 0;
}

int Answer_is_Yes(int deflt) {
    ZW_Log_Call("Answer_is_Yes", "%d", deflt);
    Box b = layout(1);
    int saved = zw_save_rect(b.x1, b.y1, b.x2, b.y2);
    draw_box(b);
    Buttons bt = draw_buttons(b, true);
    bool enter = false;
    int r = box_wait("Answer_is_Yes", bt, true, &enter);
    zw_restore_rect(saved);
    // Enter and an empty queue both arrive as -1. Any nonzero default becomes 1.
    if (r < 0) r = deflt ? 1 : 0;
    return r;
}

int PrintMessage(const char* fmt, ...) {
    char buf[4096];
    va_list ap;
    va_start(ap, fmt);
    crt_vsnprintf(buf, sizeof buf, fmt ? fmt : "", ap);
    va_end(ap);
    ZW_Log_Call("PrintMessage", "%s", ZW_Log_Text(buf).c_str());
    // Discards any title, symbol, font and position set before, so the text appears centred in the
    // default font.
    init_message();
    fill_message(buf);
    return draw_message();
}

std::string ZW_Message_Title(void) { return g_title; }

std::vector<std::string> ZW_Message_Lines(void) {
    std::vector<std::string> out;
    for (const Line& l : g_lines) out.push_back(l.text);
    return out;
}
