// Hover help boxes and rollover buttons of the widget layer: hover areas, the saved screen
// rectangle under the box, and the ready-made import and file buttons.
#include "itools/ui_hover.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "juvlib/juv_forcesel.h"
#include "juvlib/juv_heap.h"
#include "platform/msvcrt/msvcrt.h"
#include "itools/tool_progress.h"
#include "itools/tool_widget_state.h"
#include "itools/ui_fields.h"
#include "itools/view_area.h"
#include "itools/view_items.h"
#include "platform/zelkwin/zelkwin.h"

// Shows help boxes and rollover looks by polling the mouse. The Add_ functions record rectangles
// in content coordinates in the two tables, with the counts in ViewWidget, and Show_Hover_Help,
// which the host calls again and again, compares them with the mouse, saves the screen under the
// hit entry, draws over it and puts it back when the mouse has left. An area has to be registered
// with Register_Hover_Area first, because hover texts and rollover buttons are dropped while
// HoverDisplay.active is 0. Add_Hover_Text must directly follow its field, since it takes the
// position from LastFieldRect.
HoverText HoverTexts[HOVER_TEXT_MAX];
RolloverButton RolloverButtons[ROLLOVER_MAX];
// Null pixels in both rectangles mean that nothing is saved; Free_Rect and Restore_Rect rely on
// it.
HoverState HoverDisplay = {0, 0, 0, {0, 0, 0, 0, nullptr}, 0, {0, 0, 0, 0, nullptr}, nullptr};

namespace {

// The cast cuts towards zero, so half a unit is added in the direction of the sign: 2.5 becomes 3
// and -2.5 becomes -3.
int Round_Away(double v) { return static_cast<int>(v < 0 ? v - 0.5 : v + 0.5); }

// A null source becomes an empty string and a long one is cut with its terminator kept.
// Show_Hover_Help tests the first character to see whether a picture or caption exists.
void Copy(char* dst, size_t size, const char* src)
{
    std::snprintf(dst, size, "%s", src ? src : "");
}

// Rectangle placed by the modes: horizontal 1 right end, 4 centre; vertical
// 2 bottom, 4 centre.
void Place(double x, double y, double w, double h, int vmode, int hmode, int* left, int* top)
{
    // Any other mode leaves x as the left edge. The half width is rounded before it is subtracted:
    // x 100 and w 51 centred give 100 - 26 = 74.
    if (hmode == 1) x -= w;
    else if (hmode == 4) x -= Round_Away(w / 2);
    if (vmode == 2) y -= h;
    else if (vmode == 4) y -= Round_Away(h / 2);
    *left = Round_Away(x);
    *top = Round_Away(y);
}

// Publishes the rectangle for an Add_Hover_Text call that follows; state 0 makes that call ignore
// its text.
void Set_Last(int l, int t, int r, int b, int state)
{
    LastFieldRect.left = l;
    LastFieldRect.top = t;
    LastFieldRect.right = r;
    LastFieldRect.bottom = b;
    LastFieldRect.state = state;
}

// Hands out the next free slot, cleared, without counting it. The caller raises
// rollover_button_count once the entry is filled, so an abandoned slot is simply used again. Null
// when the table is full.
RolloverButton* New_Rollover(void)
{
    if (ViewWidget.rollover_button_count >= ROLLOVER_MAX) return nullptr;
    RolloverButton* b = &RolloverButtons[ViewWidget.rollover_button_count];
    std::memset(b, 0, sizeof *b);
    b->escape_area = ViewWidget.hover.escape_area;
    b->mask = WHITE_CI;
    return b;
}

int Displacement(const int* d) { return d ? *d : 0; }

// Screen rectangles kept in a heap buffer of the host's size.
void Free_Rect(HoverRect* r)
{
    if (r->pixels) JUV_FREE(r->pixels);
    r->pixels = nullptr;
}

void Save_Rect(HoverRect* r, int x1, int y1, int x2, int y2)
{
    // Frees a buffer left from an earlier save, which would otherwise leak when the pointer is
    // replaced.
    Free_Rect(r);
    r->x1 = x1;
    r->y1 = y1;
    r->x2 = x2;
    r->y2 = y2;
    int size = pxQSvR(x1, y1, x2, y2);
    // Without a buffer nothing is saved, and Restore_Rect then leaves the screen as it is.
    r->pixels = size > 0 ? JUV_MALLOC(static_cast<size_t>(size)) : nullptr;
    if (r->pixels) pxSvRc(x1, y1, x2, y2, r->pixels);
}

void Restore_Rect(HoverRect* r)
{
    if (r->pixels) pxStRc(r->x1, r->y1, r->x2, r->y2, r->pixels);
    // Dropping the buffer here makes each save good for one restore.
    Free_Rect(r);
}

// Screen offset of content coordinates: displacement + area origin - scroll.
void Screen_Offset(int* ox, int* oy)
{
    int sx = 0, sy = 0;
    // Scrolling moves content against the offset: with origin 200, scroll 30 and no displacement
    // the offset is 170, so a field at content x 10 lies at screen x 180.
    Inquire_View_Area_Scroll(ViewWidget.current_area, &sx, &sy);
    *ox = Displacement(ViewWidget.hover.displacement_x) + ViewWidget.hover.origin_x - sx;
    *oy = Displacement(ViewWidget.hover.displacement_y) + ViewWidget.hover.origin_y - sy;
}

bool Hit(int escape_area, int left, int top, int right, int bottom, int ox, int oy)
{
    // Entries react only while their escape area reports state 1, whatever the mouse position.
    if (ActivState_of_Button_PS(escape_area) != 1) return false;
    // The mouse is taken back into content coordinates instead of moving each rectangle. The edges
    // themselves do not count: left 10 and right 61 hit from 11 to 60.
    int x = M_XPOS - ox, y = M_YPOS - oy;
    return left < x && x < right && top < y && y < bottom;
}

void Draw_Picture(const char* file, int x1, int y1, int x2, int y2, int mask)
{
    int r = 0, g = 0, b = 0;
    // The drawing call wants the transparent colour as red, green and blue, so the colour index is
    // resolved first.
    pxQCR(mask, &r, &g, &b);
    pxDrawPartialTransparentDIB(file, 0, 0, x2 - x1 - 1, y2 - y1 - 1, x1, y1, x2 - 1, y2 - 1,
                                201, -1, r, g, b);
}

// Shared body of the framed and the bitmap button. It draws into ViewWidget.current_area, so
// callers switch that to their own area first. Frame, caption and click area are always placed
// from the same rectangle, which the rollover entry then repeats for the hit test.
void Text_Button(double x, double y, double w, int vmode, int hmode, int caption_colour,
                 int frame_colour, const char* caption, int* object, int value, int enabled,
                 const char* background, const char* picture, const char* rollover)
{
    int area = ViewWidget.current_area;
    int left = 0, top = 0;
    // The frame lines lie on both edges, so the far edge is one less than the width: w 100 gives
    // right = left + 99. The height is fixed at 18.
    Place(x, y, w - 1, 18, vmode, hmode, &left, &top);
    int width = Round_Away(w);
    int right = left + width - 1, bottom = top + 18;
    Set_Last(left, top, right, bottom, enabled);
    if (background) Add_View_Bitmap(area, background, left, top, right + 1, bottom + 1, WHITE_CI);
    // Only an enabled button gets a click area. A disabled one has both colours replaced by greys,
    // so the colours passed in for it do not matter.
    if (enabled) {
        Add_View_Button_Area(area, left, top, right, bottom, value, object);
        Set_View_Button_Area_State(area, 18);
    } else {
        frame_colour = Nearest_Color_Index(196, 196, 196);
        caption_colour = Nearest_Color_Index(198, 195, 198);
    }
    Add_View_Line(area, left, top, right, top, frame_colour);
    Add_View_Line(area, right, top, right, bottom, frame_colour);
    Add_View_Line(area, right, bottom, left, bottom, frame_colour);
    Add_View_Line(area, left, bottom, left, top, frame_colour);
    int cx = left, cy = top + 14;
    if (caption) {
        // Three pixels are added to the measured width before centring: w 100 and a text of 40
        // give cw 43 and cx = left + 28.
        int cw = Get_Text_Width_In_Font(caption, 0) + 3;
        cx = left + Round_Away((w - 1 - cw) / 2);
        Add_View_Text(area, cx, cy, caption, 0, caption_colour, 0);
    }
    // With neither caption nor picture there is nothing to change under the mouse, so no table
    // slot is spent.
    if (!caption && !picture) return;
    RolloverButton* b = New_Rollover();
    // With a full table the button stays usable and just has no rollover look.
    if (!b) return;
    b->left = left;
    b->top = top;
    b->right = right;
    b->bottom = bottom;
    Copy(b->picture, sizeof b->picture, picture);
    Copy(b->rollover_picture, sizeof b->rollover_picture, rollover);
    Copy(b->caption, sizeof b->caption, caption);
    b->caption_font = 0;
    // Under the mouse an enabled caption turns bold, while a disabled one is redrawn in normal
    // weight.
    b->caption_style = enabled ? VIEW_FONT_BOLD : 0;
    b->caption_x = cx;
    b->caption_y = cy;
    b->caption_colour = caption_colour;
    ++ViewWidget.rollover_button_count;
}

// Copies the enable value into the static flag of the calling button function. The address of that
// flag goes on to the text and button calls and outlives the function, which the caller's own
// pointer need not do. Null counts as enabled.
int Own_Flag(int* flag, const int* enable)
{
    *flag = enable ? *enable : 1;
    return *flag;
}

}  // namespace

void Register_Hover_Area(int escape_area, int view_area, int x1, int y1, int x2, int y2,
                         int* displacement_x, int* displacement_y)
{
    // A registration beyond the table size is ignored and not counted.
    if (HoverAreaCount >= HOVER_AREA_MAX) return;
    HoverArea& h = HoverAreas[HoverAreaCount++];
    h.escape_area = escape_area;
    h.view_area = view_area;
    h.x1 = x1;
    h.y1 = y1;
    h.x2 = x2;
    h.y2 = y2;
    h.displacement_x = displacement_x;
    h.displacement_y = displacement_y;
    // The first area alone installs the polling function; later ones find it running.
    if (!HoverDisplay.active) {
        Define_Call_Allways_Function(Show_Hover_Help);
        Activate_Call_Allways_Function(1);
        HoverDisplay.active = 1;
        HoverDisplay.running = 1;
    }
}

// Removes the area registered last, so areas have to be given up in reverse order. When none is
// left, polling stops and the Add_ functions ignore their calls until the next registration.
void Unregister_Hover_Area(void)
{
    if (HoverAreaCount > 0) --HoverAreaCount;
    if (HoverAreaCount == 0) {
        Activate_Call_Allways_Function(0);
        HoverDisplay.running = 0;
        HoverDisplay.active = 0;
    }
}

void Set_Hover_Activity(int flag)
{
    // Polling can be resumed only while an area is registered. The active mark is left alone, so
    // entries can still be added during a pause.
    HoverDisplay.running = flag != 0 && HoverDisplay.active ? 1 : 0;
    Activate_Call_Allways_Function(HoverDisplay.running);
}

void Add_Hover_Text(const char* text, int below, int placement)
{
    if (!HoverDisplay.active || LastFieldRect.state == 0 || !text) return;
    if (ViewWidget.hover_text_count >= HOVER_TEXT_MAX) return;
    HoverText& h = HoverTexts[ViewWidget.hover_text_count];
    // The splitting below writes characters only; the terminators come from this clearing.
    std::memset(&h, 0, sizeof h);
    int line = 0, n = 0;
    for (const char* p = text; *p && line < HOVER_LINES; ++p) {
        if (*p == '\n') {
            ++line;
            n = 0;
            continue;
        }
        h.line[line][n++] = *p;
        // Stops at 99 characters so that the last byte of the line stays zero.
        if (n == HOVER_LINE_SIZE - 1) {
            ++line;
            n = 0;
        }
    }
    // A text that ends inside a line counts that line.
    h.lines = line < HOVER_LINES && (n > 0 || line == 0) ? line + 1 : line;
    if (h.lines > HOVER_LINES) h.lines = HOVER_LINES;
    // Two lines give 30 pixels; Show_Hover_Help draws them 12 and 24 below the top edge.
    h.height = 12 * h.lines + 6;
    int widest = 0;
    // Show_Hover_Help draws with the same font setting, so the widths measured here fit the text
    // shown later. Push_RFont has to follow in both places.
    Pop_RFont(0x1000);
    for (int k = 0; k < h.lines; ++k) {
        int w = Get_Markup_Text_Width(h.line[k]);
        if (w > 0) w += 3;
        if (w > widest) widest = w;
    }
    Push_RFont();
    // The text starts 3 pixels inside the box, so 6 leaves the same margin on both sides.
    h.width = widest + 6;
    h.escape_area = ViewWidget.hover.escape_area;
    h.left = LastFieldRect.left;
    h.right = LastFieldRect.right;
    h.top = LastFieldRect.top;
    h.bottom = LastFieldRect.bottom;
    h.below = below;
    h.placement = placement;
    ++ViewWidget.hover_text_count;
}

// Runs on each host call and draws only on a change: once when the mouse enters an entry and once
// when it has left. Box and rollover are tracked separately, so both can be visible together. In
// each table the first entry hit wins.
void Show_Hover_Help(void)
{
    if (!HoverDisplay.running) return;
    int ox = 0, oy = 0;
    Screen_Offset(&ox, &oy);
    bool hit = false;
    for (int i = 0; i < ViewWidget.hover_text_count && !hit; ++i) {
        const HoverText& h = HoverTexts[i];
        if (!Hit(h.escape_area, h.left, h.top, h.right, h.bottom, ox, oy)) continue;
        hit = true;
        // A box already on screen stays untouched while any hover text is hit; another one appears
        // only after a call without a hit has removed it.
        if (HoverDisplay.box_shown) break;
        // The box starts at the middle of the field: left 100 and right 151 give 125 plus the
        // offset. Placement 3 moves it left by its width so that it ends there.
        int x1 = (h.left + h.right) / 2 + ox;
        if (h.placement == 3) x1 -= h.width;
        // Five pixels separate box and field: top 200 and a box height of 30 put the upper edge at
        // 165 before the offset.
        int y1 = (h.below ? h.bottom + 5 : h.top - 5 - h.height) + oy;
        int x2 = x1 + h.width, y2 = y1 + h.height;
        // Has to come before any drawing, or the saved pixels would already contain the box.
        Save_Rect(&HoverDisplay.box, x1, y1, x2, y2);
        pxFgc(WHITE_CI);
        pxRect(x1, y1, x2, y2);
        int grey = Nearest_Color_Index(64, 64, 64);
        pxFgc(grey);
        pxLine(x1, y1, x2, y1);
        pxLine(x2, y1, x2, y2);
        pxLine(x2, y2, x1, y2);
        pxLine(x1, y2, x1, y1);
        Pop_RFont(0x1000);
        for (int k = 0; k < h.lines; ++k) pxText(x1 + 3, y1 + 12 * (k + 1), h.line[k], -1);
        Push_RFont();
        HoverDisplay.box_shown = 1;
    }
    if (!hit && HoverDisplay.box_shown) {
        Restore_Rect(&HoverDisplay.box);
        HoverDisplay.box_shown = 0;
    }

    hit = false;
    for (int i = 0; i < ViewWidget.rollover_button_count && !hit; ++i) {
        const RolloverButton& b = RolloverButtons[i];
        if (!Hit(b.escape_area, b.left, b.top, b.right, b.bottom, ox, oy)) continue;
        hit = true;
        if (HoverDisplay.rollover_shown) break;
        int x1 = b.left + ox, y1 = b.top + oy, x2 = b.right + ox, y2 = b.bottom + oy;
        Save_Rect(&HoverDisplay.rollover_rect, x1, y1, x2, y2);
        // Set even when the entry has neither picture nor caption to draw, so the rectangle is
        // saved once per visit and not on each call.
        HoverDisplay.rollover_shown = 1;
        if (b.rollover_picture[0]) Draw_Picture(b.rollover_picture, x1, y1, x2, y2, b.mask);
        if (b.caption[0]) {
            // The bold bit is taken out of the font because boldness is made by a second drawing
            // one pixel to the right.
            Pop_RFont(b.caption_font & ~VIEW_FONT_BOLD);
            pxFgc(b.caption_colour);
            pxText(b.caption_x + ox, b.caption_y + oy, b.caption, -1);
            if (b.caption_style & VIEW_FONT_BOLD)
                pxText(b.caption_x + ox + 1, b.caption_y + oy, b.caption, -1);
            Push_RFont();
        }
        // Points into the RolloverButtons table; the branch for leaving needs it to find the
        // normal picture.
        HoverDisplay.rollover = &b;
    }
    if (!hit && HoverDisplay.rollover_shown) {
        const RolloverButton* b = HoverDisplay.rollover;
        Restore_Rect(&HoverDisplay.rollover_rect);
        if (b && b->picture[0])
            Draw_Picture(b->picture, b->left + ox, b->top + oy, b->right + ox, b->bottom + oy,
                         b->mask);
        HoverDisplay.rollover_shown = 0;
        HoverDisplay.rollover = nullptr;
    }
}

void Add_Rollover_Button(int area, double x, double y, double h, double w, int vmode,
                         int hmode, const char* picture, const char* disabled_picture,
                         const char* rollover_picture, const char* disabled_rollover_picture,
                         int mask, int* object, int value, int enabled)
{
    // Without a registered hover area nothing is added at all, neither the normal picture nor the
    // click area. The two text buttons below do the same. Note that h comes before w in the
    // parameters.
    if (!HoverDisplay.active) return;
    int left = 0, top = 0;
    Place(x, y, w, h, vmode, hmode, &left, &top);
    int right = left + Round_Away(w), bottom = top + Round_Away(h);
    Set_Last(left, top, right, bottom, enabled);
    const char* normal = enabled ? picture : disabled_picture;
    const char* roll = enabled ? rollover_picture : disabled_rollover_picture;
    if (normal) Add_View_Bitmap(area, normal, left, top, right, bottom, mask);
    if (enabled) {
        Add_View_Button_Area(area, left, top, right, bottom, value, object);
        Set_View_Button_Area_State(area, 18);
    }
    // A button without a rollover picture for its state takes no table slot.
    if (!roll) return;
    RolloverButton* b = New_Rollover();
    if (!b) return;
    b->left = left;
    b->top = top;
    b->right = right;
    b->bottom = bottom;
    // Replaces the white that New_Rollover set, so that both pictures are drawn with the caller's
    // transparent colour.
    b->mask = mask;
    Copy(b->picture, sizeof b->picture, normal);
    Copy(b->rollover_picture, sizeof b->rollover_picture, roll);
    ++ViewWidget.rollover_button_count;
}

void Add_Framed_Text_Button(int area, double x, double y, double w, int vmode, int hmode,
                            int caption_colour, int frame_colour, int unused,
                            const char* caption, int* object, int value, int enabled)
{
    (void)unused;
    if (!HoverDisplay.active) return;
    int keep = ViewWidget.current_area;
    // Text_Button works on the current area, so it is switched for the call and put back
    // afterwards.
    ViewWidget.current_area = area;
    Text_Button(x, y, w, vmode, hmode, caption_colour, frame_colour, caption, object, value,
                enabled, nullptr, nullptr, nullptr);
    ViewWidget.current_area = keep;
}

void Add_Bitmap_Text_Button(int area, double x, double y, double w, int vmode, int hmode,
                            const char* caption, int* object, int value, int enabled)
{
    if (!HoverDisplay.active) return;
    int keep = ViewWidget.current_area;
    ViewWidget.current_area = area;
    // The disabled variant passes 0 for both colours, since Text_Button sets its own greys for
    // that state.
    if (enabled)
        Text_Button(x, y, w, vmode, hmode, BLACK_CI, Nearest_Color_Index(144, 144, 144),
                    caption, object, value, 1, "textbuttonbg.bmp", "TextButtonBg.bmp",
                    "TextButtonBg_ro.bmp");
    else
        Text_Button(x, y, w, vmode, hmode, 0, 0, caption, object, value, 0,
                    "TextButtonBgInaktive.bmp", "TextButtonBgInaktive.bmp",
                    "TextButtonBgInaktive_ro.bmp");
    ViewWidget.current_area = keep;
}

int Add_Delete_Collectives_Button(int x, int y, const char* comment, int value, int* state,
                                  const int* enable)
{
    static int flag = 1;
    if (ViewWidget.current_area < 0) return 0;
    Own_Flag(&flag, enable);
    Add_View_Text_Button(ViewWidget.current_area, x, y, 51, 36, "DazGrImportButton.bmp", 36,
                         Nearest_Color_Index(198, 222, 228), 18, comment, value, state, &flag);
    return Add_Text(x + 51, y + 12, ".... alle Lastkollektive löschen", &flag);
}

int Add_Host_Import_Button(int x, int y, const char* label, int value, int* state,
                           const int* enable)
{
    static int flag = 1;
    if (ViewWidget.current_area < 0) return 0;
    int on = enable ? *enable : 1;
    // The caller's enable value counts only if the installation check succeeds; otherwise texts
    // and button are still placed, but with flag 0.
    flag = Check_Trovex_Installed() && on ? on : 0;
    char text[101];
    Copy(text, sizeof text, label ? label : "Lagergrößen importieren aus ");
    int w = Add_Text(x, y, text, &flag);
    Add_View_Bitmap(ViewWidget.current_area, "Daz7J.bmp", x + w, y - 12, x + w + 55, y + 2,
                    WHITE_CI);
    int w2 = Add_Text(x + w + 21, y, "Programmen ...", &flag);
    // Each part starts where the one before it ends: with w 150 and w2 80 the button stands at x +
    // 254 and the returned width is 305.
    int bx = x + w + 21 + w2 + 3;
    Add_View_Text_Button(ViewWidget.current_area, bx, y - 23, 51, 33, "DazGrImportButton.bmp",
                         0, WHITE_CI, 18, "Werte aus JUV-Bauteil\nimportieren", value, state,
                         &flag);
    return bx + 51 - x;
}

int Add_Ascii_Import_Button(int x, int y, const char* label, int value, int* state,
                            const int* enable)
{
    static int flag = 1;
    if (ViewWidget.current_area < 0) return 0;
    Own_Flag(&flag, enable);
    char cut[101];
    // Cutting the label to 100 characters leaves room for the 10 characters of " Datei ..." in the
    // 128-byte text.
    Copy(cut, sizeof cut, label ? label : "Lastkollektive importieren aus");
    char text[128];
    crt_snprintf(text, sizeof text, "%s Datei ...", cut);
    int w = Add_Text(x, y, text, &flag);
    Add_View_Text_Button(ViewWidget.current_area, x + w + 3, y - 16, 51, 36,
                         "DazGrImportButton.bmp", 76, WHITE_CI, 18,
                         "Werte aus ASCII-Datei\nimportieren", value, state, &flag);
    // Text width plus a gap of 3 and the button width of 51.
    return w + 54;
}

int Add_Explorer_Button(int x, int y, int value, int* state, const int* enable)
{
    static int flag = 1;
    if (ViewWidget.current_area < 0) return 0;
    Own_Flag(&flag, enable);
    Add_View_Text_Button(ViewWidget.current_area, x, y, 38, 38, "deskbuts.bmp", 250,
                         Nearest_Color_Index(255, 251, 240), 18,
                         "Aufruf Eplorer um Datei zu finden", value, state, &flag);
    return 38;
}
