// Small screen routines: text widths, the rubber-band rectangle, sheet button state, progress bars,
// saving and clearing a screen area, the zooming rectangle and the point-to-line hit test.
#include "itools/tool_progress.h"

#include <cmath>
#include <cstring>
#include <ctime>

#include "platform/zelkwin/zelkwin.h"

// Draws small graphics straight onto the screen through the px calls and takes them away again,
// either by an exclusive-or redraw, by a saved screen rectangle or by a fill with the background
// colour. A progress bar lives in one slot of this table from open to close: opening claims the
// slot and looks up the colours, updates paint only the stretch that changed, and closing cleans
// the screen and frees the slot. Zoom settings, hit tolerance, bar colours and the single saved
// area are file-wide state, so a change to one of them affects later calls everywhere.
ProgressBar ProgressBars[PROGRESS_BAR_SLOTS];

namespace {

// Colour roles of the bars, looked up again at every open.
enum {
    kRow06, kRow15, kRow24, kRow3, kRow7, kShadow, kHighlight, kTrough, kColorCount
};
// Entries follow the order of the enum above, since a role is used directly as the index into this
// table and into Colors.
const int kRgb[kColorCount][3] = {
    {32, 96, 192},   {0, 127, 207},   {113, 175, 229}, {166, 202, 240},
    {32, 64, 128},   {0, 0, 0},       {255, 251, 240}, {235, 245, 225},
};
// Colour indexes shared by all bars; Open_Progress_Bar fills them before it returns a slot that
// could be updated.
int Colors[kColorCount];

// Row colour of the bar rows 0..7.
const int kRowRole[8] = {kRow06, kRow15, kRow24, kRow3, kRow24, kRow15, kRow06, kRow7};

// Each framed bar keeps its own saved rectangle, so that a second framed bar
// never hands back the first one's screen.
int BarSaved[PROGRESS_BAR_SLOTS];

// The saved area of Save_And_Clear_Screen_Area.
struct SavedArea {
    int left, top, right, bottom;
    int handle;  // 0 = none
};
// Holds one area only: a second save replaces the handle of the first, so saves do not nest.
SavedArea Saved = {0, 0, 0, 0, 0};

int ZoomSteps = 10;
int ZoomPause = 15;
int HitTolerance = 3;

// The range test comes before the table access, so callers may pass the -1 of a failed open.
bool Slot_In_Use(int slot)
{
    return slot >= 0 && slot < PROGRESS_BAR_SLOTS && ProgressBars[slot].in_use;
}

void Fill(int x1, int y1, int x2, int y2, int ci)
{
    pxFgc(ci);
    pxRect(x1, y1, x2, y2);
}

void Line(int x1, int y1, int x2, int y2, int ci)
{
    pxFgc(ci);
    pxLine(x1, y1, x2, y2);
}

// Sets neither colour nor drawing mode. The rubber band and the zoom rely on that: with the same
// four coordinates and exclusive-or mode, a second call erases the first.
void Draw_Rectangle_Lines(int x1, int y1, int x2, int y2)
{
    pxLine(x1, y1, x2, y1);
    pxLine(x2, y1, x2, y2);
    pxLine(x2, y2, x1, y2);
    pxLine(x1, y2, x1, y1);
}

long Clock_Ms()
{
    // The product is formed in double, because clock() * 1000 in a 32-bit integer would overflow
    // after about 36 minutes at 1000 ticks per second.
    return static_cast<long>(static_cast<double>(clock()) * 1000.0 / CLOCKS_PER_SEC);
}

}  // namespace

// ---- Text widths -------------------------------------------------------------------

int Get_Text_Width(const char* text)
{
    if (text == nullptr) return 0;
    int box[4] = {0, 0, 0, 0};
    pxQTxX(text, static_cast<int>(strlen(text)), 0, 0, box);
    return box[2] - box[0];
}

int Get_Text_Width_In_Font(const char* text, int font)
{
    if (text == nullptr) return 0;
    // Pop_RFont opens the pair here and Push_RFont closes it; the measurement has to stand between
    // them. The null test above returns before the font is touched.
    Pop_RFont(font);
    int w = Get_Text_Width(text);
    Push_RFont();
    return w;
}

// ---- Mouse and buttons ---------------------------------------------------------------

void Drag_Rubber_Rectangle(int x, int y, int* x2, int* y2)
{
    int spare_x = x, spare_y = y;
    // A null output is pointed at a local, so the loop can write both corners without testing.
    if (x2 == nullptr) x2 = &spare_x;
    if (y2 == nullptr) y2 = &spare_y;
    Get_Mouse_Event();
    int mx = M_XPOS;
    int my = M_YPOS;
    pxFgc(2);
    msVisi(-1);
    pxSBop(3);
    // From here to the last redraw one rule holds: exactly the rectangle ending at (mx, my) is on
    // the screen.
    Draw_Rectangle_Lines(x, y, mx, my);
    while (M_LEFT) {
        // Normal drawing mode is set back while events are fetched, so that drawing done meanwhile
        // is not combined by exclusive-or.
        pxSBop(0);
        Get_Mouse_Event();
        pxSBop(3);
        *x2 = M_XPOS;
        *y2 = M_YPOS;
        // Redrawing an unmoved rectangle would erase it and draw it again, which flickers. On a
        // move the old one goes first, then the new one is drawn and remembered.
        if (*x2 != mx || *y2 != my) {
            Draw_Rectangle_Lines(x, y, mx, my);
            Draw_Rectangle_Lines(x, y, *x2, *y2);
            mx = *x2;
            my = *y2;
        }
    }
    // Erases the last rectangle; nothing of the drag stays on the screen.
    Draw_Rectangle_Lines(x, y, mx, my);
    pxSBop(0);
    msVisi(0);
}

void Set_Button_State(int button, int snap, const char* comment)
{
    Reset_Button_Frame(button);
    Change_Action_State_PS(button, 0);
    if (snap) Snap_Colored_Layout_of_Single_Button(button);
    if (comment != nullptr) Set_Comment_to_Button_PS(button, comment);
}

// ---- Progress bars -------------------------------------------------------------------

int Open_Progress_Bar(int x, int y, int width, int framed)
{
    int slot = 0;
    while (slot < PROGRESS_BAR_SLOTS && ProgressBars[slot].in_use) ++slot;
    if (slot == PROGRESS_BAR_SLOTS) return -1;

    ProgressBar& bar = ProgressBars[slot];
    bar.in_use = 1;
    bar.x = x;
    bar.y = y;
    bar.width = width;
    bar.framed = framed;
    bar.drawn = 0;
    bar.delay = 0.0;
    int right = x + width;

    BarSaved[slot] = 0;
    if (framed) {
        // The save must come before the fill. With x = 100 and width = 200 it covers 90 to 320,
        // while the box drawn next ends at 310, so closing brings back everything painted here.
        BarSaved[slot] = Save_Screen_Rectangle(x - 10, y - 10, right + 20, y + 28);
        Fill(x - 10, y - 10, right + 20, y + 28, GetJUVColor(-1));
        Draw_Prop_Sheet_Box(x - 10, y - 10, right + 10, y + 18);
    }

    for (int i = 0; i < kColorCount; ++i)
        Colors[i] = Nearest_Color_Index(kRgb[i][0], kRgb[i][1], kRgb[i][2]);

    // Eight pixel rows, y to y + 7, matching the eight entries of kRowRole. The dark lines above
    // and left and the light ones below and right make the trough look sunken.
    Fill(x, y, right, y + 7, Colors[kTrough]);
    Line(x - 1, y - 1, right, y - 1, Colors[kShadow]);
    Line(x - 1, y - 1, x - 1, y + 7, Colors[kShadow]);
    Line(x, y + 8, right + 1, y + 8, Colors[kHighlight]);
    Line(right + 1, y, right + 1, y + 7, Colors[kHighlight]);
    return slot;
}

void Update_Progress_Bar(int slot, double fraction)
{
    if (!Slot_In_Use(slot)) return;
    ProgressBar& bar = ProgressBars[slot];

    // Limit the fraction first: no out-of-range (or NaN) value reaches the
    // conversion to int.
    if (!(fraction > 0.0)) fraction = 0.0;
    if (fraction > 1.0) fraction = 1.0;
    // Truncates to whole pixels: 0.337 of a 200 pixel bar is 67.4 and gives 67.
    int n = static_cast<int>(fraction * bar.width);
    if (n > bar.width) n = bar.width;
    if (n < 0) n = 0;

    int d = bar.drawn;
    // Steps too small to change the pixel length cost no drawing and no pause, so callers may
    // update often.
    if (n == d) return;
    if (d < n) {
        // Growing from 50 to 80 paints x + 50 to x + 80. Starting at the old length covers the old
        // end mark, and the new mark is then drawn at x + 80.
        for (int row = 0; row < 8; ++row)
            Line(bar.x + d, bar.y + row, bar.x + n, bar.y + row, Colors[kRowRole[row]]);
        Line(bar.x + n, bar.y, bar.x + n, bar.y + 7, Colors[kShadow]);
    } else {
        // The freed stretch goes back to the trough; the end mark moves to
        // the new length (an empty bar has none).
        Fill(bar.x + n, bar.y, bar.x + d, bar.y + 7, Colors[kTrough]);
        if (n > 0) Line(bar.x + n, bar.y, bar.x + n, bar.y + 7, Colors[kShadow]);
    }
    bar.drawn = n;
    // Flushed before the wait, so the new length is visible during the pause.
    pxFlsh();

    if (bar.delay > 0.0) {
        // Busy wait on the process clock; a delay beyond the clock's range is
        // cut to a day rather than overflowing the conversion.
        double ms = bar.delay * 1000.0;
        long wait = ms < 86400000.0 ? static_cast<long>(ms) : 86400000L;
        long start = Clock_Ms();
        while (Clock_Ms() - start < wait) {
        }
    }
}

void Set_Progress_Bar_Delay(int slot, double seconds)
{
    if (!Slot_In_Use(slot)) return;
    // Zero or a negative value switches the pause off, as updates wait only for a delay above 0.
    ProgressBars[slot].delay = seconds;
}

void Close_Progress_Bar(int slot)
{
    if (!Slot_In_Use(slot)) return;
    ProgressBar& bar = ProgressBars[slot];
    if (bar.framed) {
        if (BarSaved[slot] > 0) Restore_Screen_Rectangle(BarSaved[slot]);
        BarSaved[slot] = 0;
    } else {
        // Covers the trough and its four edge lines, which lie one pixel outside it. What was
        // there before the bar opened is not brought back, only the background colour.
        Fill(bar.x - 1, bar.y - 1, bar.x + bar.width + 1, bar.y + 8, GetJUVColor(-1));
    }
    bar.in_use = 0;
}

// ---- Screen areas and animation --------------------------------------------------------

void Save_And_Clear_Screen_Area(int left, int top, int right, int bottom)
{
    Saved.left = left;
    Saved.top = top;
    Saved.right = right;
    Saved.bottom = bottom;
    Saved.handle = Save_Screen_Rectangle(left, top, right, bottom);
    Fill(left, top, right, bottom, GetJUVColor(-1));
}

void Restore_Screen_Area(void)
{
    if (Saved.handle > 0) Restore_Screen_Rectangle(Saved.handle);
    // Clearing the handle turns a second restore without a new save into a no-op.
    Saved.handle = 0;
}

void Set_Zoom_Animation(int steps, int pause_ms)
{
    // A negative count ignores pause_ms as well. Zero steps are valid and show the start rectangle
    // once.
    if (steps < 0) {
        ZoomSteps = 10;
        ZoomPause = 15;
        return;
    }
    ZoomSteps = steps;
    ZoomPause = pause_ms;
}

void Animate_Zoom_Rectangle(int ax1, int ay1, int ax2, int ay2, int bx1, int by1, int bx2,
                            int by2)
{
    int saved_color = pxQFgc();
    pxFgc(100);
    pxSBop(3);
    const float start[4] = {static_cast<float>(ax1), static_cast<float>(ay1),
                            static_cast<float>(ax2), static_cast<float>(ay2)};
    const float diff[4] = {static_cast<float>(bx1 - ax1), static_cast<float>(by1 - ay1),
                           static_cast<float>(bx2 - ax2), static_cast<float>(by2 - ay2)};
    int n = ZoomSteps;
    for (int i = 0; i <= n; ++i) {
        // Dividing by n + 1 keeps t below 1. With 10 steps, eleven rectangles appear and the last
        // has t = 10/11: a corner moving from 0 to 110 stops at 100.
        double t = static_cast<double>(i) / (n + 1);
        int c[4];
        for (int k = 0; k < 4; ++k) c[k] = static_cast<int>(start[k] + t * diff[k]);
        Draw_Rectangle_Lines(c[0], c[1], c[2], c[3]);
        pxFlsh();
        JUVSleep(ZoomPause);
        // Same coordinates in exclusive-or mode: this removes the rectangle before the next one is
        // drawn.
        Draw_Rectangle_Lines(c[0], c[1], c[2], c[3]);
    }
    pxFgc(saved_color);
    pxSBop(0);
}

// ---- Hit test ----------------------------------------------------------------------------

void Set_Hit_Tolerance(int pixels)
{
    HitTolerance = pixels;
}

int Get_Hit_Tolerance(void)
{
    return HitTolerance;
}

int Is_Point_Near_Line(int x1, int y1, int x2, int y2, int px, int py)
{
    // Wide arithmetic: no overflow for far-apart coordinates.
    const long long t = HitTolerance;
    const long long ax = x1, ay = y1, bx = x2, by = y2, qx = px, qy = py;
    // Rejects only if both ends lie on the same side, so the end points may come in either order.
    // With tolerance 3 and x from 10 to 50, a point at 6 fails and one at 7 goes on.
    if (ax - t > qx && bx - t > qx) return 0;
    if (ax + t < qx && bx + t < qx) return 0;
    if (ay - t > qy && by - t > qy) return 0;
    if (ay + t < qy && by + t < qy) return 0;
    double dx = static_cast<double>(bx - ax);
    double dy = static_cast<double>(by - ay);
    double len2 = dx * dx + dy * dy;
    // Also keeps the division below from dividing by zero.
    if (len2 == 0.0) return 0;
    // Cross product over length is the perpendicular distance. For (0,0)-(40,30) and the point
    // (20,18) it is 720 - 600 = 120, over 50 gives 2.4, a hit at tolerance 3.
    double cross = dx * static_cast<double>(qy - ay) - dy * static_cast<double>(qx - ax);
    return std::fabs(cross) / std::sqrt(len2) <= static_cast<double>(HitTolerance) ? 1 : 0;
}
