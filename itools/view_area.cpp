// The table of scrollable view areas: creating, reshaping and deleting areas, their host sliders,
// scrolling, settings and short keys, and the item list of each area.
#include "itools/view_area.h"

#include <algorithm>
#include <cstdio>

#include "juvlib/juv_heap.h"
#include "platform/msvcrt/msvcrt.h"
#include "itools/view_items.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

// Keeps a fixed table of scrollable areas in which a slot is free while its host handle is
// negative, the state this function gives the table at start. Creating an area, or reserving one
// and opening it later, fills a slot and opens a host area with optional sliders. Callers then add
// items and update the area, which hands content size and scroll origin to the host; drawing comes
// back through View_Area_Draw_Callback, which paints the item list. Functions that take an index
// look it up with View_Area_Record and change nothing when the slot is free.
constexpr ScrollViewArea Free_Area()
{
    ScrollViewArea a{};
    a.host_handle = -1;
    return a;
}

}  // namespace

#define VIEW_FREE_AREA Free_Area()
#define VIEW_FREE_AREAS_5 VIEW_FREE_AREA, VIEW_FREE_AREA, VIEW_FREE_AREA, VIEW_FREE_AREA, VIEW_FREE_AREA

// The entries are written out because one left out would be zero-filled, and handle 0 counts as in
// use. A larger VIEW_AREA_COUNT needs more entries here.
ScrollViewArea ScrollViewAreas[VIEW_AREA_COUNT] = {VIEW_FREE_AREAS_5, VIEW_FREE_AREAS_5,
                                                    VIEW_FREE_AREAS_5, VIEW_FREE_AREAS_5};
ViewShortKeys ViewAreaShortKeys = {0, 0, 0, 0, 0};
ViewAreaColours ViewColours = {0, 0, 0, 0};

namespace {

// Negative until the first area is created or reserved; the colour lookup is then done once and
// its index shared by later areas.
int g_default_background = -1;

void Resolve_Default_Background(void)
{
    if (g_default_background < 0) g_default_background = Nearest_Color_Index(255, 251, 240);
}

// Reduces a user setting to 0 or 1: "3" gives 1, while "0", a missing entry and text that does not
// start with a number give 0.
int Read_Short_Key(const char* name)
{
    char buf[21] = {0};
    int value = 0;
    if (JUVGetUserString(name, buf, 21) == 0) return 0;
    if (std::sscanf(buf, "%d", &value) != 1) return 0;
    return value != 0 ? 1 : 0;
}

void Read_Short_Keys(void)
{
    if (ViewAreaShortKeys.read) return;
    ViewAreaShortKeys.read = 1;
    ViewAreaShortKeys.esc = Read_Short_Key("UseSheetBreakShortKey");
    ViewAreaShortKeys.enter = Read_Short_Key("UseSheetOkShortKey");
    ViewAreaShortKeys.help = Read_Short_Key("UseSheetHelpShortKey");
    ViewAreaShortKeys.jump = Read_Short_Key("UseSheetJumpShortKey");
}

int First_Free_Slot(void)
{
    for (int i = 0; i < VIEW_AREA_COUNT; ++i)
        if (ScrollViewAreas[i].host_handle < 0) return i;
    crt_printf("%s\n", "maximale Anzahl Scrollable_View_Areas erreicht");
    std::fflush(stdout);
    return -1;
}

// Host area and sliders of a slot whose rectangle is stored.
void Open_Host_Area(ScrollViewArea* a, int hslider, int vslider)
{
    // The host keeps the slot's address and hands it back to the draw callback, which works
    // because table entries never move. A slider handle of 0 means that the area has no such
    // slider, and later code tests for that.
    a->host_handle = Add_Scrollable_Area_to_PS(a->left, a->top, a->right, a->bottom, 1, 0, 10,
                                               10, View_Area_Draw_Callback, a, 1);
    a->vslider = 0;
    a->hslider = 0;
    if (vslider) {
        a->vslider = Add_VSlider_to_Scrollable_Area(a->host_handle, 5, 10, -1, 0);
        Set_VSlider_Speed(a->vslider, 0.1);
    }
    if (hslider) {
        a->hslider = Add_HSlider_to_Scrollable_Area(a->host_handle, 5, 10, -1, 0);
        Set_HSlider_Speed(a->hslider, 0.1);
    }
}

void Store_Rectangle(ScrollViewArea* a, int left, int top, int right, int bottom, int hslider,
                     int vslider)
{
    // The sliders take their 17 pixels out of the requested rectangle. With a vertical slider, a
    // request from 0 to 200 leaves a view from 0 to 183.
    if (vslider) right -= 17;
    if (hslider) bottom -= 17;
    a->left = left;
    a->top = top;
    a->right = right;
    a->bottom = bottom;
}

void Free_Items(ScrollViewArea* a)
{
    // The scroll origin is fetched from the host and kept, so an area that is cleared and refilled
    // can stay where the user left it. Inactive areas are skipped; a reserved one has no host area
    // to ask yet.
    if (a->active != 0) Inquire_Scrollable_Area_PS(a->host_handle, &a->scroll_x, &a->scroll_y);
    ScrollViewItem* it = a->first;
    while (it) {
        // Read before the item is freed, since its link is gone afterwards.
        ScrollViewItem* next = it->next;
        Free_View_Item(it);
        it = next;
    }
    a->first = nullptr;
    a->last = nullptr;
    a->content_width = 0;
    a->content_height = 0;
}

int Range_X(const ScrollViewArea* a)
{
    // Largest scroll origin: content 500 wide in a view of 183 gives 317, and content that fits
    // gives 0.
    return std::max(0, a->content_width - (a->right - a->left));
}

int Range_Y(const ScrollViewArea* a)
{
    return std::max(0, a->content_height - (a->bottom - a->top));
}

// Update steps: content size and origin to the host, slider activity, activation.
void Update_Host(ScrollViewArea* a)
{
    // The size goes to the host before the origin that depends on it. The origin is then read
    // back, so that the record holds what the host really uses.
    Resize_Origin_of_Scrollable_Area_PS(a->host_handle, a->content_width, a->content_height);
    Set_Scrollable_Area_PS(a->host_handle, a->scroll_x, a->scroll_y);
    Inquire_Scrollable_Area_PS(a->host_handle, &a->scroll_x, &a->scroll_y);
    View_Area_Slider_Activity(a);
    Change_Activity_PS(a->host_handle, 1);
}

}  // namespace

void View_Area_Slider_Activity(ScrollViewArea* a)
{
    // A slider is active only while the content is larger than the view; content of exactly the
    // view's size turns it off.
    if (a->vslider)
        Change_Activity_PS(a->vslider, a->bottom - a->top < a->content_height ? 1 : -1);
    if (a->hslider)
        Change_Activity_PS(a->hslider, a->right - a->left < a->content_width ? 1 : -1);
}

ScrollViewArea* View_Area_Record(int index)
{
    // Also returns slots that are only reserved, so settings can be made before the area is
    // opened.
    if (index < 0 || index >= VIEW_AREA_COUNT) return nullptr;
    ScrollViewArea* a = &ScrollViewAreas[index];
    return a->host_handle < 0 ? nullptr : a;
}

// ---- Area life ----------------------------------------------------------------------------------

int Create_Scrollable_View_Area(int left, int top, int right, int bottom, int hslider,
                                int vslider)
{
    Resolve_Default_Background();
    Read_Short_Keys();
    int index = First_Free_Slot();
    if (index < 0) return -1;
    ScrollViewArea* a = &ScrollViewAreas[index];
    *a = ScrollViewArea{};
    // The record was cleared first because deleting an area leaves its settings in the slot, and
    // they must not pass to the new one.
    Store_Rectangle(a, left, top, right, bottom, hslider, vslider);
    a->background = g_default_background;
    a->frame_flag = 1;
    a->active = 1;
    Open_Host_Area(a, hslider, vslider);
    return index;
}

int Reserve_Scrollable_View_Area(void)
{
    Resolve_Default_Background();
    int index = First_Free_Slot();
    if (index < 0) return -1;
    ScrollViewArea* a = &ScrollViewAreas[index];
    *a = ScrollViewArea{};
    a->active = 0;
    a->background = g_default_background;
    // Holds the index without a host area. The value must not be negative, or First_Free_Slot
    // would give the slot away again and View_Area_Record would reject it.
    a->host_handle = VIEW_AREA_RESERVED;
    return index;
}

void Open_Reserved_Scrollable_View_Area(int index, int left, int top, int right, int bottom,
                                        int hslider, int vslider)
{
    ScrollViewArea* a = View_Area_Record(index);
    // An area that is already open is left alone, so it cannot get a second host area. The record
    // is not cleared, so a background or key set since the reservation stays in force.
    if (!a || a->host_handle != VIEW_AREA_RESERVED) return;
    Store_Rectangle(a, left, top, right, bottom, hslider, vslider);
    a->active = 1;
    Open_Host_Area(a, hslider, vslider);
}

void Update_Scrollable_View_Area(int index)
{
    if (ScrollViewArea* a = View_Area_Record(index)) Update_Host(a);
}

void Clear_Scrollable_View_Area(int index)
{
    if (ScrollViewArea* a = View_Area_Record(index)) Free_Items(a);
}

void Delete_Scrollable_View_Area(int index)
{
    ScrollViewArea* a = View_Area_Record(index);
    if (!a) return;
    Free_Items(a);
    // This alone frees the slot; it comes after Free_Items, which may still need the handle to
    // read the scroll origin.
    a->host_handle = -1;
}

void Delete_All_Scrollable_View_Areas(void)
{
    for (int i = 0; i < VIEW_AREA_COUNT; ++i) Delete_Scrollable_View_Area(i);
}

void Reshape_Scrollable_View_Area(int index, int left, int top, int right, int bottom)
{
    ScrollViewArea* a = View_Area_Record(index);
    if (!a) return;
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    Reshape_Scrollable_Area_PS(a->host_handle, left, top, right, bottom, 5, 10, 5, 10);
    // The host gets the rectangle as given, while the record keeps it without the sheet's
    // displacement: at a displacement of 100, left 150 is stored as 50. Unlike at creation, no
    // slider width is taken off, so the caller passes the view itself.
    a->left = left - dx;
    a->top = top - dy;
    a->right = right - dx;
    a->bottom = bottom - dy;
}

void Set_Scrollable_View_Area_Activity(int index, int activity)
{
    ScrollViewArea* a = View_Area_Record(index);
    if (!a || a->active == activity) return;
    a->active = activity;
    // The sliders simply follow the area here. Whether the content needs them is decided again at
    // the next update.
    if (a->vslider) Change_Activity_PS(a->vslider, activity);
    if (a->hslider) Change_Activity_PS(a->hslider, activity);
    Change_Activity_PS(a->host_handle, activity);
}

// ---- Settings ------------------------------------------------------------------------------------

void Set_View_Area_Background(int index, int colour)
{
    if (ScrollViewArea* a = View_Area_Record(index)) a->background = colour;
}

int Get_View_Area_Background(int index)
{
    ScrollViewArea* a = View_Area_Record(index);
    return a ? a->background : -1;
}

void Set_View_Area_Frame(int index, int flag)
{
    ScrollViewArea* a = View_Area_Record(index);
    if (!a) return;
    a->frame_flag = flag;
    Set_Scrollable_Area_PS_Frameflag(a->host_handle, flag);
}

void Set_View_Area_Wake_On_Key(int index, int flag)
{
    if (ScrollViewArea* a = View_Area_Record(index)) a->wake_on_key = flag;
}

void Set_View_Area_Wake_On_Right_Button(int index, int flag)
{
    if (ScrollViewArea* a = View_Area_Record(index)) a->wake_on_right = flag;
}

void Set_View_Area_Wake_Flag(int index, int* flag)
{
    // Only the address is stored, so the caller's variable must live as long as the area can use
    // it.
    if (ScrollViewArea* a = View_Area_Record(index)) a->wake_flag = flag;
}

void Set_View_Area_Mark(int index, int x1, int y1, int x2, int y2)
{
    ScrollViewArea* a = View_Area_Record(index);
    if (!a) return;
    a->mark_flag = 1;
    a->mark_x1 = x1;
    a->mark_y1 = y1;
    a->mark_x2 = x2;
    a->mark_y2 = y2;
}

// Stores a value and the address it belongs to, as the ok and help setters below do. The target
// must outlive its use by the area.
void Set_View_Area_Break_Key(int index, int value, int* target)
{
    ScrollViewArea* a = View_Area_Record(index);
    if (!a) return;
    a->esc_value = value;
    a->esc_target = target;
}

void Set_View_Area_Ok_Key(int index, int value, int* target)
{
    ScrollViewArea* a = View_Area_Record(index);
    if (!a) return;
    a->enter_value = value;
    a->enter_target = target;
}

void Set_View_Area_Help_Key(int index, int value, int* target)
{
    ScrollViewArea* a = View_Area_Record(index);
    if (!a) return;
    a->f1_value = value;
    a->f1_target = target;
}

// ---- Scrolling and geometry -------------------------------------------------------------------------

void Set_Scrollable_View_Area_Scroll(int index, double fx, double fy)
{
    ScrollViewArea* a = View_Area_Record(index);
    if (!a) return;
    // Fractions of the scroll range: with a range of 317, 0.5 gives origin 158. A negative
    // fraction leaves its axis alone and one above 1 counts as 1. Only the record changes; the
    // host follows at the next update, and the range is right only once the content size is known.
    if (fx >= 0 && a->hslider) a->scroll_x = (int)(Range_X(a) * std::min(fx, 1.0));
    if (fy >= 0 && a->vslider) a->scroll_y = (int)(Range_Y(a) * std::min(fy, 1.0));
}

void Get_Scrollable_View_Area_Scroll(int index, double* fx, double* fy)
{
    ScrollViewArea* a = View_Area_Record(index);
    if (!a) return;
    int rx = Range_X(a), ry = Range_Y(a);
    // A range of 0 would divide by zero, so content that fits reports 0. The origin comes from the
    // record; call Refresh_View_Area_Scroll first if the user may have scrolled.
    if (fx) *fx = a->hslider && rx >= 1 ? (double)a->scroll_x / rx : 0.0;
    if (fy) *fy = a->vslider && ry >= 1 ? (double)a->scroll_y / ry : 0.0;
}

void Scroll_View_Area_By(int index, int* dx, int* dy)
{
    ScrollViewArea* a = View_Area_Record(index);
    if (!a) return;
    Inquire_Scrollable_Area_PS(a->host_handle, &a->scroll_x, &a->scroll_y);
    // Keeps the origin within 0 to range and cuts the delta to the distance really moved. From
    // origin 10 a delta of -30 ends at 0 and becomes -10; from 300 with range 317, a delta of 50
    // becomes 17.
    auto move = [](int* origin, int* delta, int range) {
        if (!delta) return;
        int v = *origin + *delta;
        if (v < 0) {
            *delta -= v;
            v = 0;
        } else if (v > range) {
            *delta -= v - range;
            v = range;
        }
        *origin = v;
    };
    if (a->hslider) move(&a->scroll_x, dx, Range_X(a));
    if (a->vslider) move(&a->scroll_y, dy, Range_Y(a));
}

void Inquire_View_Area_Scroll(int index, int* x, int* y)
{
    ScrollViewArea* a = View_Area_Record(index);
    if (!a) return;
    // Works on locals, so the record keeps its own origin, unlike in Refresh_View_Area_Scroll.
    int sx = a->scroll_x, sy = a->scroll_y;
    Inquire_Scrollable_Area_PS(a->host_handle, &sx, &sy);
    if (x) *x = sx;
    if (y) *y = sy;
}

void Refresh_View_Area_Scroll(int index)
{
    if (ScrollViewArea* a = View_Area_Record(index))
        Inquire_Scrollable_Area_PS(a->host_handle, &a->scroll_x, &a->scroll_y);
}

void Get_View_Area_Position(int index, int* x, int* y)
{
    ScrollViewArea* a = View_Area_Record(index);
    if (!a) return;
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    if (x) *x = dx + a->left;
    if (y) *y = dy + a->top;
}

void Get_Scrollable_View_Area_Size(int index, int* width, int* height)
{
    ScrollViewArea* a = View_Area_Record(index);
    if (!a) return;
    if (width) *width = a->right - a->left;
    if (height) *height = a->bottom - a->top;
}

void Get_View_Area_Content_Size(int index, int* width, int* height)
{
    ScrollViewArea* a = View_Area_Record(index);
    if (!a) return;
    if (width) *width = a->content_width;
    if (height) *height = a->content_height;
}

void Scroll_View_Area_To_Rect(int index, int x1, int y1, int x2, int y2)
{
    ScrollViewArea* a = View_Area_Record(index);
    if (!a) return;
    int vw = a->right - a->left, vh = a->bottom - a->top;
    int sx = a->scroll_x, sy = a->scroll_y;
    // The rectangle is cut to the content first, so that the scroll target is not computed from
    // parts that do not exist.
    int tx = std::max(x1, 0), ty = std::max(y1, 0);
    int by = std::min(y2, a->content_height), bx = std::min(x2, a->content_width);
    int nx = sx, ny = sy;
    // Puts the rectangle's right edge at the view's right edge, or its left edge at the left if it
    // is too wide to fit.
    auto right_end_x = [&]() { return bx - tx < vw ? bx - vw : tx; };
    bool y_done = false;
    if (sx > tx) {
        nx = tx;
    } else if (sx + vw < bx) {
        nx = right_end_x();
    } else {
        if (sy <= ty && by <= sy + vh) return;  // fully visible
        if (sy <= ty) {
            nx = right_end_x();
        } else if (bx - tx >= vw) {
            nx = tx;
            ny = ty;
            y_done = true;
        } else {
            nx = bx - vw;
        }
    }
    // A rectangle that fits and starts at or below the view's top goes to the bottom edge; one
    // above the top, or too tall, is aligned at the top. With a view 100 high at origin 0, rows
    // 150 to 180 give origin 80.
    if (!y_done) ny = by - ty < vh && sy <= ty ? by - vh : ty;
    if (nx < 0) nx = 0;
    if (ny < 0) ny = 0;
    if (nx >= a->content_width - vw) nx = a->content_width - vw;
    if (ny >= a->content_height - vh) ny = a->content_height - vh;
    // Content smaller than the view: the origin stays at 0, not before it.
    if (nx < 0) nx = 0;
    if (ny < 0) ny = 0;
    // Ten steps make the movement visible and block the caller for at least 300 ms. The product is
    // formed before the division, so step 10 lands exactly on the target.
    for (int k = 1; k <= 10; ++k) {
        a->scroll_x = sx + (k * (nx - sx)) / 10;
        a->scroll_y = sy + (k * (ny - sy)) / 10;
        Update_Host(a);
        JUVSleep(30);
    }
}

int Get_Text_Pixel_Width(const char* text, int n)
{
    int left = 0, right = 0;
    pxQTxX(text, n, &left, &right);
    return right - left;
}

// Returns a zero-filled item that already belongs to the area, or null without an area or memory.
// The caller fills it in but must not free it, since Free_Items does.
ScrollViewItem* Append_View_Item(ScrollViewArea* area)
{
    if (!area) return nullptr;
    ScrollViewItem* it = static_cast<ScrollViewItem*>(JUV_CALLOC(1, sizeof(ScrollViewItem)));
    if (!it) return nullptr;
    Link_View_Item(area, it);
    return it;
}

// Adds at the end, so items are painted in the order they were added and later ones cover earlier
// ones. The item must not be in another list, because its next link is overwritten.
void Link_View_Item(ScrollViewArea* area, ScrollViewItem* item)
{
    item->next = nullptr;
    if (area->last)
        area->last->next = item;
    else
        area->first = item;
    area->last = item;
}

// ---- Drawing ---------------------------------------------------------------------------------------------

void Resolve_View_Colours(void)
{
    // Looked up at the first drawing and kept from then on.
    if (ViewColours.resolved) return;
    ViewColours.resolved = 1;
    ViewColours.grey = Nearest_Color_Index(190, 190, 190);
    ViewColours.black = Nearest_Color_Index(0, 0, 0);
    ViewColours.white = Nearest_Color_Index(255, 255, 255);
}

void View_Area_Draw_Callback(int value, int sx, int sy, int left, int top, int right,
                             int bottom, void* user)
{
    (void)value;
    ScrollViewArea* a = static_cast<ScrollViewArea*>(user);
    // Only activity 1 paints, so an area switched to 0 or -1 stays blank even if the host calls.
    if (a && a->active == 1) Draw_Scrollable_View_Area(sx, sy, left, top, right, bottom, a);
}

void Draw_Scrollable_View_Area(int sx, int sy, int left, int top, int right, int bottom,
                               ScrollViewArea* area)
{
    if (!area) return;
    Resolve_View_Colours();
    int fg = pxQFgc();
    int v1 = 0, v2 = 0, v3 = 0, v4 = 0;
    pxQVwp(&v1, &v2, &v3, &v4);
    // The frame reaches 2 pixels beyond the rectangle, so it is drawn before the viewport shrinks
    // to it.
    if (area->frame_flag) Draw_Funny_Area_to_PS(4, left - 2, top - 2, right + 2, bottom + 2, 0);
    pxView(left, top, right, bottom);
    // Buffer mode, colour and viewport are shared drawing state; the old values are put back at
    // the end so that the caller's drawing goes on unchanged.
    int buffered = pxBuff(-1);
    pxFgc(area->background);
    pxRect(left, top, right, bottom);
    ViewScreen screen = {sx, sy, left, top, right, bottom};
    for (ScrollViewItem* it = area->first; it; it = it->next) Draw_View_Item(area, it, screen);
    pxBuff(buffered);
    pxFgc(fg);
    pxView(v1, v2, v3, v4);
}
