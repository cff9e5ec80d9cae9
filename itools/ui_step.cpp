// The step window with its counters, status texts and bars, and the please-wait box.
#include "itools/ui_step.h"

#include <cmath>
#include <cstdarg>
#include <cstring>

#include "itools/draw_helpers.h"
#include "platform/msvcrt/msvcrt.h"
#include "itools/tool_message.h"
#include "itools/tool_widget_state.h"
#include "itools/ui_wait.h"
#include "itools/view_area.h"
#include "itools/view_items.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

// Keeps one step window and one please-wait box on screen from file-level state. Open_Step_Window
// copies each step's maximum from the caller's records into these slots and builds the sheet and
// its view area. The setters change a slot and then have the whole window redrawn. Labels and
// counter forms are still read from the caller's array at each redraw, so that array must outlive
// the window. The please-wait box is independent: Please_Wait opens it, Update_Please_Wait changes
// its text, and End_Please_Wait removes it.
struct StepSlot {
    int count;
    int maximum;
    char text[100];
};

// Borrowed from the caller and not freed here. A non-null value also marks the window as open.
StepWindowRecord* g_records = nullptr;
StepSlot g_slots[STEP_WINDOW_SLOTS];
int g_steps = 0;        // steps shown (at most five)
int g_width = 0;        // content width c
int g_area = -1;
// The centre survives Close_Step_Window, so the next window opens around the last position used.
bool g_centre_set = false;
int g_cx = 0, g_cy = 0;

bool g_wait_shown = false;
char g_wait_text[256];
char g_update_text[256];

// The upper bound is the number of steps shown, not the slot count: with three steps open, step 3
// is rejected.
bool Valid_Step(int step) { return g_records && step >= 0 && step < g_steps; }

void Copy_Text(char* dst, const char* src)
{
    std::strncpy(dst, src, 99);
    // strncpy writes no terminator when the source has 99 or more characters, so the last byte is
    // set by hand; dst must hold 100 bytes.
    dst[99] = '\0';
}

void Add_Frame(int x1, int y1, int x2, int y2, int colour)
{
    Add_View_Line(g_area, x1, y1, x2, y1, colour);
    Add_View_Line(g_area, x2, y1, x2, y2, colour);
    Add_View_Line(g_area, x2, y2, x1, y2, colour);
    Add_View_Line(g_area, x1, y2, x1, y1, colour);
}

// Rebuilds the whole area from the slots, so a setter needs no partial update. It returns early
// until both the records and the area exist.
void Draw_Step_Window(void)
{
    if (!g_records || g_area < 0) return;
    const int background = Nearest_Color_Index(233, 240, 245);
    const int bar = Nearest_Color_Index(0, 88, 176);
    const int grey = Nearest_Color_Index(120, 120, 120);
    const int c = g_width;
    Clear_Scrollable_View_Area(g_area);
    Set_View_Area_Background(g_area, background);
    Set_Current_View_Area(g_area);
    Set_Current_View_Background(background);
    for (int i = 0; i < g_steps; i++) {
        const StepSlot& s = g_slots[i];
        const int y = 30 + 47 * i;
        Set_Current_View_Font(4096);
        Set_Current_View_Color(s.maximum > 0 ? BLACK_CI : grey);
        Add_Text(20, y, g_records[i + 1].text, nullptr);
        if (s.maximum > 0) {
            Set_Current_View_Color(BLACK_CI);
            if (s.text[0]) {
                Set_Current_View_Font(4098);
                // The middle of the bar: for c = 400 the bar runs from 20 to 360 and the text is
                // centred at 190.
                Add_Aligned_Text((c - 60) / 2 + 20, y, s.text, 1, 4, nullptr);
            }
            char counter[64];
            crt_snprintf(counter, sizeof counter,
                         g_records[i + 1].form == 1 ? "%d von maximal %d" : "%d von %d", s.count,
                         s.maximum);
            Set_Current_View_Font(0);
            Add_Aligned_Text(c - 40, y, counter, 1, 1, nullptr);
            Add_View_Rectangle(g_area, 20, y + 7, c - 40, y + 22,
                               Nearest_Color_Index(255, 255, 225));
            Add_Frame(20, y + 7, c - 40, y + 22, BLACK_CI);
            const int length = Step_Bar_Length(c, s.count, s.maximum);
            // Later rectangles paint over earlier ones, moving one pixel inwards at top and bottom
            // while the lightness argument grows by 10, which shades the bar towards its middle.
            for (int j = 0; j <= 6; j++)
                Add_View_Rectangle(g_area, 22, y + 9 + j, length + 22, y + 20 - j,
                                   Change_Color_Lightness(bar, 10.0 * j));
        } else {
            Add_View_Rectangle(g_area, 20, y + 7, c - 40, y + 22,
                               Nearest_Color_Index(225, 225, 225));
            Add_Frame(20, y + 7, c - 40, y + 22, Nearest_Color_Index(80, 80, 80));
        }
    }
    Set_Current_View_Font(4096);
    Set_Current_View_Color(BLACK_CI);
    Set_Scrollable_View_Area_Activity(g_area, 1);
    Update_Scrollable_View_Area(g_area);
}

void Show_Wait_Text(const char* text)
{
    const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    Lock_Busy_Screen();
    pxFgc(GetJUVColor(-1));
    // Wipes the strip first, so a shorter text leaves no remains of a longer one.
    pxRect(cx - 131, cy + 47, cx + 123, cy + 59);
    pxFgc(BLACK_CI);
    Pop_RFont(4098);
    pxBTxt(cx, cy + 53, text, 210);
    Push_RFont();
    pxFlsh();
    Unlock_Busy_Screen();
}

}  // namespace

// The full length is c - 64, because the fill starts at 22 and must end two pixels inside the
// frame at c - 40. For c = 400, count 3 and maximum 8 this gives 336 * 3 / 8 = 126. The cast to
// double keeps the fraction until rounding.
int Step_Bar_Length(int c, int count, int maximum)
{
    if (maximum <= 0) return 0;
    return static_cast<int>(std::lround(static_cast<double>(c - 64) * count / maximum));
}

// The array needs n + 1 entries. The width of -1 set here makes Open_Step_Window fall back to its
// minimum of 200.
void Init_Step_Window_Records(StepWindowRecord* records, int n)
{
    if (!records || n < 0) return;
    std::memset(&records[0], 0, sizeof records[0]);
    records[0].value = -1;
    records[0].form = n;
    for (int i = 1; i <= n; i++) std::memset(&records[i], 0, sizeof records[i]);
}

void Open_Step_Window(StepWindowRecord* records)
{
    if (!records || g_records) return;
    g_steps = records[0].form;
    if (g_steps < 0) g_steps = 0;
    if (g_steps > STEP_WINDOW_SLOTS) g_steps = STEP_WINDOW_SLOTS;
    for (int i = 0; i < STEP_WINDOW_SLOTS; i++) {
        g_slots[i].count = 0;
        g_slots[i].text[0] = '\0';
        // The test on g_steps keeps the read within the steps the header announced; the remaining
        // slots get maximum 0.
        g_slots[i].maximum = i < g_steps ? records[i + 1].value : 0;
    }
    if (!g_centre_set) {
        g_centre_set = true;
        g_cx = NPIXEL_X / 2;
        g_cy = NPIXEL_Y / 2;
    }
    int w = records[0].value;
    if (w < 200) w = 200;
    if (w > NPIXEL_X - 44) w = NPIXEL_X - 44;
    int h = 48 * g_steps + 31;
    if (h > NPIXEL_Y - 87) h = NPIXEL_Y - 87;
    int x1 = g_cx - (w + 14) / 2, x2 = x1 + w + 13;
    int y1 = g_cy - (h + 42) / 2, y2 = y1 + h + 41;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    // Takes over any shift made by Check_Prop_Sheet_Frames. An unshifted frame gives back the same
    // centre: for 500 and w = 200, x1 = 393 and x2 = 606, and 1000 / 2 = 500.
    g_cx = (x1 + x2 + 1) / 2;
    g_cy = (y1 + y2 + 1) / 2;
    g_width = w;

    int buffering = pxBuff(-1);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, records[0].text, 40, 1);
    g_area = Create_Scrollable_View_Area(x1 + 14, y1 + 42, x2 - 14, y2 - 14, 0, 0);
    Activate_Prop_Sheet();
    pxBuff(buffering);
    // Must precede the first drawing, since Draw_Step_Window does nothing while g_records is null.
    g_records = records;
    Draw_Step_Window();
}

int Is_Step_Window_Open(void) { return g_records ? 1 : 0; }

int Get_Step_Count(int step) { return Valid_Step(step) ? g_slots[step].count : -1; }

int Get_Step_Maximum(int step) { return Valid_Step(step) ? g_slots[step].maximum : -1; }

void Set_Step_Text(int step, const char* text)
{
    if (!Valid_Step(step) || !text) return;
    Copy_Text(g_slots[step].text, text);
    Draw_Step_Window();
}

void Set_Step_Maximum(int step, int maximum)
{
    if (!Valid_Step(step)) return;
    // The count restarts with the new maximum; a positive one also brings a disabled step back.
    g_slots[step].count = 0;
    g_slots[step].maximum = maximum;
    Draw_Step_Window();
}

void Advance_Step(int step)
{
    if (!Valid_Step(step)) return;
    if (g_slots[step].maximum > 0) g_slots[step].count++;
    Draw_Step_Window();
}

void Advance_Step_Text(int step, const char* text)
{
    if (!Valid_Step(step)) return;
    // Copied directly instead of through Set_Step_Text, so the window is redrawn once, by
    // Advance_Step. A null text keeps the old one.
    if (text) Copy_Text(g_slots[step].text, text);
    Advance_Step(step);
}

void Set_Step_Count(int step, int value)
{
    if (!Valid_Step(step)) return;
    if (g_slots[step].maximum > 0) g_slots[step].count = value;
    Draw_Step_Window();
}

void Disable_Step(int step)
{
    if (!Valid_Step(step)) return;
    g_slots[step].count = 0;
    // Any maximum of 0 or less draws the step greyed out without counter or text, and makes
    // Advance_Step and Set_Step_Count leave its count alone.
    g_slots[step].maximum = -1;
    Draw_Step_Window();
}

void Close_Step_Window(void)
{
    if (!g_records) return;
    if (g_area >= 0) Delete_Scrollable_View_Area(g_area);
    g_area = -1;
    Undefine_Prop_Sheet();
    g_records = nullptr;
    g_steps = 0;
}

void Please_Wait(const char* format, ...)
{
    if (!MessageState.messages_on || !format) return;
    va_list ap;
    va_start(ap, format);
    crt_vsnprintf(g_wait_text, sizeof g_wait_text, format, ap);
    va_end(ap);
    // The box and its animation are set up on the first call; further calls until End_Please_Wait
    // just replace the text.
    if (!g_wait_shown) {
        Init_Message();
        for (int i = 0; i < 6; i++) Fill_Message(" ");
        Fill_Message("................... Bitte etwas Geduld ...................");
        Fill_Message(" ");
        Show_Message();
        g_wait_shown = true;
        Start_Busy_Animation(NPIXEL_X / 2 - 48, NPIXEL_Y / 2 - 62);
    }
    Show_Wait_Text(g_wait_text);
}

void Update_Please_Wait(const char* format, ...)
{
    // Does not open a box itself, so it has no effect before Please_Wait or after End_Please_Wait.
    if (!g_wait_shown || !format) return;
    va_list ap;
    va_start(ap, format);
    crt_vsnprintf(g_update_text, sizeof g_update_text, format, ap);
    va_end(ap);
    Show_Wait_Text(g_update_text);
}

void End_Please_Wait(void)
{
    if (!g_wait_shown) return;
    // The animation runs on top of the message box, so it is stopped before the box goes.
    Stop_Busy_Animation();
    Quit_Message();
    g_wait_shown = false;
}

int Is_Please_Wait_Shown(void) { return g_wait_shown ? 1 : 0; }
