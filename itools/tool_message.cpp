// Message output by mode (message box, console, collection slot, screen text, nowhere) and the
// message collection slots.
#include "itools/tool_message.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "juvlib/juv_heap.h"
#include "platform/msvcrt/msvcrt.h"
#include "itools/tool_alloc.h"
#include "itools/tool_widget_state.h"
#include "platform/zelkwin/zelkwin.h"

// Turns printf-style calls into finished texts and sends them to the output chosen by the mode in
// MessageState. Output_Message formats and calls Emit in the current mode; Output_Message_Mode and
// Collect_Message go through Emit_In_Mode, which sets a mode for one message and puts the old one
// back. The error, warning and notice forms add a frame first and then use the same path.
// Collected lines go to the slot named by current, so Open_Message_Collection or
// Select_Message_Collection has to come first; with the initial -1 they are dropped.
MessageCollection MessageState = {
    MESSAGE_MODE_BOX, 1, 0, 15, 20, {}, 0, -1, 0, 0, 0, 0,
};

namespace {

MessageCollection& S = MessageState;

const int kEnabled = 1;

void Reset_Screen_Position()
{
    S.screen_x = 15;
    S.screen_y = 20;
}

// "^b^2Text" gives "Text". A '^' at the very end is kept, which also stops the loop from stepping
// past the terminator.
const char* Skip_Codes(const char* text)
{
    while (text[0] == '^' && text[1] != '\0') text += 2;
    return text;
}

bool Slot_Index_Ok(int index)
{
    return index >= 0 && index < MESSAGE_SLOTS;
}

void Collect_Line(const char* text)
{
    if (!Slot_Index_Ok(S.current)) return;
    MessageSlot& slot = S.slots[S.current];
    if (!slot.used) return;

    size_t len = strlen(text);
    // Room is kept for the line end and the terminator: 500 - 2 leaves 498 characters.
    if (len > MESSAGE_LINE_SIZE - 2) len = MESSAGE_LINE_SIZE - 2;
    // A text of more than two characters is dropped when a stored line already begins with it;
    // shorter ones, such as empty separator lines, may repeat.
    if (len > 2)
        for (int i = 0; i < slot.count; ++i)
            if (strncmp(slot.lines + static_cast<size_t>(i) * MESSAGE_LINE_SIZE, text, len) == 0)
                return;

    // Growing may move the block, so the address of the new line is worked out only afterwards.
    if (slot.count >= slot.capacity) {
        int cap = slot.capacity + 10;
        slot.lines = Check_Allocated(static_cast<char*>(
            JUV_REALLOC(slot.lines, static_cast<size_t>(cap) * MESSAGE_LINE_SIZE)));
        slot.capacity = cap;
    }
    char* line = slot.lines + static_cast<size_t>(slot.count) * MESSAGE_LINE_SIZE;
    memcpy(line, text, len);
    line[len] = '\n';
    line[len + 1] = '\0';
    ++slot.count;
}

void Draw_Screen_Line(const char* text)
{
    char line[MESSAGE_TEXT_MAX + 1];
    crt_snprintf(line, sizeof line, "%s", text);
    size_t len = strlen(line);
    // The line feed goes before the carriage return, so that "\r\n" loses both.
    if (len > 0 && line[len - 1] == '\n') line[--len] = '\0';
    if (len > 0 && line[len - 1] == '\r') line[--len] = '\0';

    // 4096 is 0x1000, the bit that 'p' toggles: "^b" gives 0x11000 and "^b^p" gives 0x10000.
    unsigned int font = 4096;
    int step = 16;
    const char* p = line;
    while (p[0] == '^' && p[1] != '\0') {
        switch (p[1]) {
        case 'b': font |= 0x10000; break;
        case 'p': font ^= 0x1000; break;
        case '2': step = 8; break;
        default: break;
        }
        p += 2;
    }
    Set_Current_View_Font(font);
    Draw_Screen_Text(S.screen_x, S.screen_y, p);
    // The next line follows below: from y 20 it goes to 36, or to 28 after "^2".
    S.screen_y += step;
}

// Outputs a finished text in the current mode; the text is never taken as a
// format again.
int Emit(const char* text)
{
    // The change is stored in the mode itself; a caller coming through Emit_In_Mode gets its
    // previous mode back afterwards.
    if (S.console && (S.mode == MESSAGE_MODE_BOX || S.mode == MESSAGE_MODE_SCREEN))
        S.mode = MESSAGE_MODE_CONSOLE;
    switch (S.mode) {
    case MESSAGE_MODE_CONSOLE: puts(Skip_Codes(text)); break;
    case MESSAGE_MODE_COLLECT: Collect_Line(text); break;
    case MESSAGE_MODE_NOWHERE: break;
    case MESSAGE_MODE_SCREEN: Draw_Screen_Line(text); break;
    // Takes the box mode and any value outside the enum. Message_Reaches_Box repeats this choice
    // and must be kept in step with it.
    default: PrintMessage("%s", Skip_Codes(text)); break;
    }
    return static_cast<int>(strlen(text));
}

// Formats into buf (MESSAGE_TEXT_MAX + 1 bytes).
void Format_Into(char* buf, const char* format, va_list ap)
{
    crt_vsnprintf(buf, MESSAGE_TEXT_MAX + 1, format, ap);
}

// The buffer stays allocated between calls through the caller's static pointer, and each new
// message overwrites the last.
char* Keep_Buffer(char** buf)
{
    *buf = Check_Allocated(static_cast<char*>(JUV_REALLOC(*buf, MESSAGE_TEXT_MAX + 1)));
    return *buf;
}

int Emit_In_Mode(int mode, const char* text)
{
    int previous = S.mode;
    // Going through the setter also moves screen text back to its start position, so a one-off
    // screen message begins at 15, 20.
    Set_Message_Mode(mode);
    int r = Emit(text);
    // Assigned from the saved value because Emit may have switched the mode to console.
    S.mode = previous;
    if (previous == MESSAGE_MODE_SCREEN) Reset_Screen_Position();
    return r;
}

// The error, warning and notice forms: frame the formatted text and output it
// in `mode` (negative: the current one).
int Emit_Framed(int mode, const char* frame, const char* format, va_list ap)
{
    // Tested before framing, as an empty text would otherwise come out as a bare "FEHLER: !".
    if (!S.messages_on || format == nullptr || *format == '\0') return 0;
    char inner[MESSAGE_TEXT_MAX + 1];
    Format_Into(inner, format, ap);
    // The formatted text is passed as an argument for the frame's %s, so percent signs in it are
    // not interpreted again.
    if (mode < 0) return Output_Message(frame, inner);
    return Output_Message_Mode(mode, frame, inner);
}

}  // namespace

int Output_Message(const char* format, ...)
{
    if (!S.messages_on || format == nullptr || *format == '\0') return 0;
    // If this allocation fails, Check_Allocated enters Exit_Out_Of_Memory; when that function made
    // this call, its second pass writes to standard error instead.
    char* buf = Check_Allocated(static_cast<char*>(JUV_REALLOC(nullptr, MESSAGE_TEXT_MAX + 1)));
    va_list ap;
    va_start(ap, format);
    Format_Into(buf, format, ap);
    va_end(ap);
    int r = Emit(buf);
    JUV_FREE(buf);
    return r;
}

int Output_Message_Mode(int mode, const char* format, ...)
{
    static char* buf = nullptr;
    if (!S.messages_on || format == nullptr || *format == '\0') return 0;
    Keep_Buffer(&buf);
    va_list ap;
    va_start(ap, format);
    Format_Into(buf, format, ap);
    va_end(ap);
    return Emit_In_Mode(mode, buf);
}

// The result is the text length even when no slot is open and the line is dropped.
int Collect_Message(const char* format, ...)
{
    static char* buf = nullptr;
    if (!S.messages_on || format == nullptr || *format == '\0') return 0;
    Keep_Buffer(&buf);
    va_list ap;
    va_start(ap, format);
    Format_Into(buf, format, ap);
    va_end(ap);
    return Emit_In_Mode(MESSAGE_MODE_COLLECT, buf);
}

// va_start must run in the variadic function itself and name its last fixed parameter, so the body
// is a macro and each user must call that parameter format.
#define FRAMED(frame, mode_expr)                           \
    {                                                      \
        va_list ap;                                        \
        va_start(ap, format);                              \
        int r = Emit_Framed(mode_expr, frame, format, ap); \
        va_end(ap);                                        \
        return r;                                          \
    }

int Output_Error(int mode, const char* format, ...) FRAMED("^bFEHLER: %s!", mode)
int Output_Warning(int mode, const char* format, ...) FRAMED("^bWARNUNG: %s!", mode)
int Output_Notice(int mode, const char* format, ...) FRAMED("^bHINWEIS: %s.", mode)
int Output_Error_Now(const char* format, ...) FRAMED("^bFEHLER: %s!", -1)
int Output_Warning_Now(const char* format, ...) FRAMED("^bWARNUNG: %s!", -1)
int Output_Notice_Now(const char* format, ...) FRAMED("^bHINWEIS: %s.", -1)

#undef FRAMED

void Set_Message_Mode(int mode)
{
    S.mode = mode;
    if (mode == MESSAGE_MODE_SCREEN) Reset_Screen_Position();
}

void Switch_Messages_Off(void)
{
    // Mode, slots and stored lines are kept; Draw_Screen_Text does not test this switch.
    S.messages_on = 0;
}

void Switch_Messages_On(void)
{
    S.messages_on = 1;
}

void Set_Message_Console(int on)
{
    S.console = on ? 1 : 0;
}

int Message_Reaches_Box(void)
{
    if (!S.messages_on) return 0;
    int mode = S.mode;
    if (S.console && (mode == MESSAGE_MODE_BOX || mode == MESSAGE_MODE_SCREEN)) return 0;
    // True for mode 0 and for values outside 0 to 4, which Emit sends to its default branch.
    return mode < MESSAGE_MODE_CONSOLE || mode > MESSAGE_MODE_SCREEN;
}

int Draw_Screen_Text(int x, int y, const char* text)
{
    if (text == nullptr) return 0;
    const char kMark = '\xCE';
    int width = 0;
    const char* p = text;
    while (*p) {
        const char* mark = strchr(p, kMark);
        size_t plain = mark ? static_cast<size_t>(mark - p) : strlen(p);
        if (plain > 0) {
            // Add_Text gets a terminated string, so the stretch before the mark is copied out.
            std::string part(p, plain);
            width = Add_Text(x, y, part.c_str(), &kEnabled);
            x += width;
        }
        if (mark == nullptr || mark[1] == '\0') break;

        // Clearing bit 0x20 turns a lower-case letter into upper case, so 'c' and 'b' work like
        // 'C' and 'B'.
        char kind = static_cast<char>(mark[1] & ~0x20);
        const char* body = mark + 2;
        const char* close = strchr(body, kMark);
        std::string piece(body, close ? static_cast<size_t>(close - body) : strlen(body));
        if (piece.empty()) {
            // nothing to show
        } else if (kind == 'C') {
            // A colour piece is a number, a blank and the text: "12 Text" draws "Text" in colour
            // 12. Without a blank nothing is drawn.
            size_t blank = piece.find(' ');
            if (blank != std::string::npos) {
                int color = atoi(piece.c_str());
                // The view's colour is put back after the piece, so following plain text is not
                // tinted.
                int saved = Get_Current_View_Color();
                Set_Current_View_Color(color);
                width = Add_Text(x, y, piece.c_str() + blank + 1, &kEnabled);
                Set_Current_View_Color(saved);
                x += width;
            }
        } else if (kind == 'B') {
            width = Add_Shadow_Text(x, y, piece.c_str(), &kEnabled);
            x += width;
        }
        // The closing mark and the character behind it end the piece; at most
        // one character left after the closing mark ends the text.
        if (close == nullptr || close[1] == '\0' || close[2] == '\0') break;
        p = close + 2;
    }
    return width;
}

// Takes the lowest free slot and makes it current. The count is reset here because closing leaves
// it; title and lines were already cleared by Close_Message_Collection.
int Open_Message_Collection(void)
{
    for (int i = 0; i < MESSAGE_SLOTS; ++i) {
        MessageSlot& slot = S.slots[i];
        if (slot.used) continue;
        slot.used = 1;
        slot.count = 0;
        slot.capacity = 0;
        slot.symbol = -1;
        S.current = i;
        return i;
    }
    return -1;
}

int Select_Message_Collection(int index)
{
    if (!Slot_Index_Ok(index)) return 2;
    if (!S.slots[index].used) return 1;
    S.current = index;
    return 0;
}

int Set_Message_Collection_Title(int index, const char* title)
{
    if (!Slot_Index_Ok(index)) return 2;
    MessageSlot& slot = S.slots[index];
    if (!slot.used) return 1;
    crt_snprintf(slot.title, sizeof slot.title, "%s", title ? title : "");
    return 0;
}

int Get_Message_Collection_Count(int index)
{
    if (!Slot_Index_Ok(index) || !S.slots[index].used) return 0;
    return S.slots[index].count;
}

int Get_Current_Collection_Count(void)
{
    // Before any slot is opened current is -1, which the index check turns into 0.
    return Get_Message_Collection_Count(S.current);
}

void Set_Message_Collection_Background(int color)
{
    S.background = color < 0 ? -1 : color;
}

int Set_Message_Collection_Symbol(int index, int symbol)
{
    if (!Slot_Index_Ok(index)) return 2;
    MessageSlot& slot = S.slots[index];
    if (!slot.used) return 1;
    slot.symbol = symbol > 0 ? symbol : -1;
    return 0;
}

void Close_Message_Collection(int index)
{
    if (!Slot_Index_Ok(index)) return;
    MessageSlot& slot = S.slots[index];
    if (!slot.used) return;
    slot.title[0] = '\0';
    JUV_FREE(slot.lines);
    // Must be null before the slot is reused, since Collect_Line passes this pointer to
    // JUV_REALLOC.
    slot.lines = nullptr;
    slot.capacity = 0;
    // current is left alone, so if this was the current slot, collected lines are dropped until a
    // slot is opened or selected.
    slot.used = 0;
}
