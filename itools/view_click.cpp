// Event handling of the scrollable view areas: hover wait, short keys, presses on items, field
// editing and the list and picture drop-down pop-ups.
#include "itools/view_click.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "itools/tool_progress.h"
#include "itools/view_items.h"
#include "platform/zelkwin/zelkwin.h"

// Turns mouse and keyboard input on a view area into stored values, callbacks and field edits.
// Handle_Scrollable_View_Area_Click waits in the hover loop while no button is down, then either
// serves a short key or hands the press to the first item in list order that contains the mouse.
// Presses on fields go through Field_Edit, which runs the edit or drop-down and steps on to later
// fields as long as each edit returns nonzero. Both drop-downs share one modal loop and differ in
// placement and drawing function. The calls block until the user acts, and they share the
// library's global mouse state as well as this record of the single tooltip on screen.
ViewTooltipState ViewTooltip = {0, 0};

namespace {

const unsigned short kRedDot[12] = {0x0000, 0x1F00, 0x3F80, 0x7FC0, 0x7FC0, 0x7FC0,
                                    0x7FC0, 0x7FC0, 0x3F80, 0x1F00, 0x0000, 0x0000};
const unsigned short kUpArrow[13] = {0xFFF8, 0x8008, 0x8008, 0x8008, 0x8208, 0x8708, 0x8F88,
                                     0x9FC8, 0xBFE8, 0x8008, 0x8008, 0x8008, 0xFFF8};

// Screen rectangle whose corners all belong to it: Inside accepts a point lying exactly on x2 or
// y2.
struct Rect {
    int x1, y1, x2, y2;
};

bool Inside(const Rect& r, int x, int y)
{
    return x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2;
}

bool Any_Short_Key(void)
{
    return ViewAreaShortKeys.esc || ViewAreaShortKeys.enter || ViewAreaShortKeys.help ||
           ViewAreaShortKeys.jump;
}

// Screen rectangle and host scroll origin of an area.
ViewScreen Area_Screen(ScrollViewArea* a)
{
    // The sheet displacement is asked for on every call because the sheet may have moved since the
    // last one. The result is a snapshot, so code that scrolls the area afterwards must update it
    // too, as Scroll_To_Field does.
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    ViewScreen s = {a->scroll_x, a->scroll_y, a->left + dx, a->top + dy, a->right + dx,
                    a->bottom + dy};
    // The host's scroll origin replaces the one copied from the record, so hit tests and redraws
    // work from the position the host holds.
    Inquire_Scrollable_Area_PS(a->host_handle, &s.sx, &s.sy);
    return s;
}

Rect Item_Rect(const ScrollViewItem* it, const ViewScreen& s)
{
    return Rect{s.left + it->x - s.sx, s.top + it->y - s.sy, s.left + it->x2 - s.sx,
                s.top + it->y2 - s.sy};
}

void Redraw(ScrollViewArea* a, const ViewScreen& s)
{
    // Inactive areas are left undrawn, so callers can ask for a redraw without checking the
    // activity themselves.
    if (a->active == 1) Draw_Scrollable_View_Area(s.sx, s.sy, s.left, s.top, s.right, s.bottom, a);
}

void Wait_Release(void)
{
    while (M_LEFT) Get_Mouse_Event();
}

// Picture-button frame clipped to the area.
void Draw_Button_Frame_Clipped(const ScrollViewItem* it, const Rect& r, const ViewScreen& s,
                               int frame)
{
    // The frame is drawn outside the normal area redraw, so the viewport is narrowed to the area
    // for a button that is partly scrolled out. The previous viewport is read first and put back
    // afterwards.
    int v1 = 0, v2 = 0, v3 = 0, v4 = 0;
    pxQVwp(&v1, &v2, &v3, &v4);
    pxView(s.left, s.top, s.right, s.bottom);
    Draw_View_Text_Button_Frame(it, r.x1, r.y1, r.x2, r.y2, frame);
    pxView(v1, v2, v3, v4);
}

// ---- Hover wait -------------------------------------------------------------------------------

struct Hover {
    ScrollViewArea* a;
    int32_t mask;
    JUVMessage msg;
};

bool Wake_Flag_Set(const Hover& h)
{
    // A null wake flag counts as not set. The pointed-to value belongs to the caller and is read
    // anew at each test.
    return h.a->wake_flag && *h.a->wake_flag != 0;
}

bool Hover_Ends(const Hover& h, const Rect& watched)
{
    // Tells whether a hover wait has to stop, with watched being the rectangle the mouse must stay
    // in. Nothing is consumed here: keys are looked at with hitkey and not fetched with getkey, so
    // Short_Key can still find the key that ended the wait.
    const ScrollViewArea* a = h.a;
    if (Wake_Flag_Set(h)) return true;
    if (M_LEFT) return true;
    if (!Inside(watched, M_XPOS, M_YPOS)) return true;
    if (M_SCROLL != 0) return true;
    if (a->wake_on_right && M_RIGHT) return true;
    if (a->wake_on_key || ViewAreaShortKeys.esc || ViewAreaShortKeys.enter ||
        ViewAreaShortKeys.help) {
        int k = hitkey();
        // With wake_on_key set, whichever key is pending ends the wait. Otherwise a key counts
        // only when its own short-key switch is on.
        if (k >= 0 && a->wake_on_key) return true;
        if (k == 27 && ViewAreaShortKeys.esc) return true;
        if (k == 13 && ViewAreaShortKeys.enter) return true;
        if (k == 315 && ViewAreaShortKeys.help) return true;
    }
    return false;
}

// Hover look of one item while the mouse stays on it.
void Hover_Item(Hover& h, ScrollViewItem* it, const Rect& r, const ViewScreen& s,
                const Rect& area_rect)
{
    // The two hoverable kinds keep their data in different fields: a text button has its cursor
    // shape in colour and its tip in text2, a button area uses aux and text.
    int cursor = it->kind == VIEW_TEXT_BUTTON ? it->colour : it->aux;
    const char* tip = it->kind == VIEW_TEXT_BUTTON ? it->text2 : it->text;
    if (it->kind == VIEW_TEXT_BUTTON) Draw_Button_Frame_Clipped(it, r, s, 2);
    if (cursor) setMouseCursor(cursor);
    if (tip && *tip) Show_View_Tooltip(tip);
    for (;;) {
        // The flag is tested before waiting for a message, so one that is already set ends the
        // loop without needing another event.
        if (Wake_Flag_Set(h)) break;
        GetJUVMessage(h.mask, &h.msg);
        if (Hover_Ends(h, area_rect) || !Inside(r, M_XPOS, M_YPOS)) break;
    }
    if (it->kind == VIEW_TEXT_BUTTON) {
        // The tooltip goes first because its saved pixels were taken after frame 2 was drawn. If
        // it overlaps the button and were removed after frame 1 is drawn, it would bring parts of
        // the hover frame back.
        Hide_View_Tooltip();
        Draw_Button_Frame_Clipped(it, r, s, 1);
        if (cursor) setMouseCursor(0);
    } else {
        if (cursor) setMouseCursor(0);
        Hide_View_Tooltip();
    }
}

void Run_Hover(ScrollViewArea* a)
{
    // Geometry is taken once for the whole wait, and the item rectangles below are derived from
    // it.
    ViewScreen s = Area_Screen(a);
    Rect area_rect = {s.left, s.top, s.right, s.bottom};
    Rect watched = area_rect;
    // A mark rectangle narrows the watched region. It is kept in content coordinates and so needs
    // the same shift as the items: with left 100, scroll x 40 and mark_x1 60, its screen edge is
    // 120.
    if (a->mark_flag == 1)
        watched = Rect{s.left + a->mark_x1 - s.sx, s.top + a->mark_y1 - s.sy,
                       s.left + a->mark_x2 - s.sx, s.top + a->mark_y2 - s.sy};
    Hover h;
    h.a = a;
    h.mask = 0x4022;
    if (a->wake_on_key || Any_Short_Key()) h.mask |= 0x10000;
    if (a->wake_on_right) h.mask |= 0x8;
    InitJUVMessage(&h.msg);
    if (a->wake_flag) {
        h.mask |= 0x40000000;
        h.msg.word[6] = 100;
    }
    for (;;) {
        if (Wake_Flag_Set(h)) return;
        GetJUVMessage(h.mask, &h.msg);
        if (Hover_Ends(h, watched)) return;
        for (ScrollViewItem* it = a->first; it; it = it->next) {
            // Text buttons take part while enabled; button areas only when they have a cursor
            // shape or a tip, as there would be nothing to show otherwise.
            bool watch = (it->kind == VIEW_TEXT_BUTTON && View_Item_Enabled(it)) ||
                         (it->kind == VIEW_BUTTON_AREA && (it->aux || it->text));
            if (!watch) continue;
            Rect r = Item_Rect(it, s);
            if (!Inside(r, M_XPOS, M_YPOS)) continue;
            Hover_Item(h, it, r, s, area_rect);
            // A press, key or leave that ended the item's wait ends the hover
            // wait too, so the handler still sees it.
            if (M_SCROLL != 0 || Hover_Ends(h, watched)) return;
            break;
        }
    }
}

// ---- Pop-ups -------------------------------------------------------------------------------------------

int Scroll_Bar(const ViewPopup& p) { return p.rows < p.count; }

void Place_Thumb(ViewPopup* p)
{
    // Computes the thumb from the current first row and must run after each change of first, rows
    // or the popup's height. The 32 leaves 16 pixels at each end for the arrows. With 10 of 40
    // rows and a height of 136, the track is 104, the thumb 26 and the step 78 / 30 = 2.6 pixels
    // per row; first 30 gives offset 78, which puts the thumb exactly at the track's end.
    if (!Scroll_Bar(*p)) return;
    int track = p->bottom - p->top - 32;
    p->thumb = std::max(6, p->rows * track / p->count);
    p->step = static_cast<double>(track - p->thumb) / (p->count - p->rows);
    p->offset = static_cast<int>(p->step * p->first + 0.5);
}

void Set_First(ViewPopup* p, int first)
{
    // The range ends at count - rows, so the last page is always full; a list that fits entirely
    // stays at 0.
    first = std::clamp(first, 0, std::max(0, p->count - p->rows));
    // The current entry moves by the same distance as the list, which keeps the highlight on the
    // same screen row: going from first 0 to 3 turns current 4 into 7. This has to happen before
    // first is overwritten.
    p->current = std::clamp(p->current + first - p->first, 0, p->count - 1);
    p->first = first;
    Place_Thumb(p);
}

void Draw_Scroll_Bar(const ViewPopup& p, int strip_colour, int track_colour)
{
    pxFgc(strip_colour);
    pxRect(p.right - 15, p.top + 1, p.right - 1, p.bottom - 1);
    pxFgc(ViewColours.black);
    pxMask(p.right - 15, p.top + 3, p.right - 3, p.top + 15, kUpArrow);
    pxMask(p.right - 15, p.bottom - 15, p.right - 3, p.bottom - 3, VIEW_DROPDOWN_PICTURE);
    pxFgc(track_colour);
    pxRect(p.right - 13, p.top + 16, p.right - 5, p.bottom - 16);
    // Scroll_Bar_Press computes the thumb's edges with the same formula, so a change here must be
    // made there as well.
    int t1 = p.top + 16 + p.offset, t2 = t1 + p.thumb;
    pxFgc(strip_colour);
    pxRect(p.right - 15, t1, p.right - 3, t2);
    pxFgc(ViewColours.black);
    pxLine(p.right - 15, t1, p.right - 3, t1);
    pxLine(p.right - 15, t2, p.right - 3, t2);
    pxLine(p.right - 15, t1, p.right - 15, t2);
    pxLine(p.right - 3, t1, p.right - 3, t2);
}

typedef void (*PopupDrawFct)(const ViewPopup*, const ScrollViewItem*);

void Draw_Popup(const ViewPopup& p, const ScrollViewItem* item, PopupDrawFct draw)
{
    int buffered = pxBuff(-1);
    draw(&p, item);
    pxBuff(buffered);
}

// Row under the mouse, -1 when the mouse is not over the rows.
int Row_At(const ViewPopup& p, int mx, int my)
{
    // With a scroll bar, its strip is cut off from the rows, so a press there never selects an
    // entry.
    int right = Scroll_Bar(p) ? p.right - 15 : p.right;
    if (mx < p.left || mx >= right || my < p.top || my > p.bottom) return -1;
    // The row is counted from 2 pixels below the top edge. With row height 13 and first 5, a mouse
    // 30 pixels below the top gives 28 / 13 = 2, hence entry 7. The clamp covers the few border
    // pixels.
    return std::clamp((my - p.top - 2) / p.row_height + p.first, 0, p.count - 1);
}

bool On_Scroll_Bar(const ViewPopup& p, int mx, int my)
{
    return Scroll_Bar(p) && mx >= p.right - 14 && mx <= p.right - 4 && my >= p.top &&
           my <= p.bottom;
}

void Scroll_Bar_Press(ViewPopup* p, const ScrollViewItem* item, PopupDrawFct draw)
{
    int my = M_YPOS;
    int t1 = p->top + 16 + p->offset;
    int t2 = t1 + p->thumb;
    // The arrows scroll one row per 100 ms while the button is held. The first step is made before
    // the button is looked at again, so a quick click still moves the list by one row.
    if (my <= p->top + 14 || (my >= p->bottom - 14 && my <= p->bottom - 4)) {
        int delta = my <= p->top + 14 ? -1 : 1;
        do {
            Set_First(p, p->first + delta);
            Draw_Popup(*p, item, draw);
            JUVSleep(100);
            Get_Mouse_Event();
        } while (M_LEFT);
        return;
    }
    // A press on the track beside the thumb jumps to the very start or end of the list, not by a
    // page.
    if (my < t1) {
        Set_First(p, 0);
    } else if (my > t2) {
        // A step of zero or less means the thumb fills the track, so dragging is skipped; it also
        // protects the division by step.
        Set_First(p, p->count - p->rows);
    } else if (p->step > 0) {
        // The drag is measured from the press position and the offset at that moment. Both are
        // kept in locals because Set_First rewrites p->offset on every pass, and adding the full
        // mouse distance to the changing offset would count it repeatedly.
        int press_y = my, offset = p->offset;
        while (M_LEFT) {
            Get_Mouse_Event();
            if (!M_LEFT) break;
            Set_First(p, static_cast<int>((M_YPOS + offset - press_y - 0.5) / p->step));
            Draw_Popup(*p, item, draw);
        }
    }
    Draw_Popup(*p, item, draw);
    Wait_Release();
}

// The modal loop of both pop-ups; the index of the item gets the chosen row.
int Run_Popup(ViewPopup* p, ScrollViewItem* item, PopupDrawFct draw, int mouse_x, int mouse_y)
{
    // Saves the viewport, the pixels under the popup and the mouse position before the first
    // drawing. Every exit from the loop is a break, so the restoring calls at the end are always
    // reached; a return inside the loop would leave the popup on screen and the mouse confined.
    int v1 = 0, v2 = 0, v3 = 0, v4 = 0;
    pxQVwp(&v1, &v2, &v3, &v4);
    pxView(p->left, p->top, p->right, p->bottom);
    int saved = Save_Screen_Rectangle(p->left, p->top, p->right, p->bottom);
    Save_Mouse_Position();
    Pop_Mouse_Move_Restriction(p->left, p->top, p->right, p->bottom);
    msStCu(mouse_x, mouse_y);
    Draw_Popup(*p, item, draw);
    int result = 0;
    JUVMessage msg;
    InitJUVMessage(&msg);
    for (;;) {
        int k = hitkey();
        // The loop waits for a message only when no key is pending, so keys typed ahead are
        // handled at once.
        if (k < 0 && GetJUVMessage(0x14022, &msg) == ZW_MSG_KEY) k = hitkey();
        if (k >= 0) {
            getkey();
            if (k == 328 || k == 336) {
                p->current = std::clamp(p->current + (k == 328 ? -1 : 1), 0, p->count - 1);
                // Moving by key shifts first by just enough to keep the current entry visible.
                // With 5 rows and first 0, going from entry 4 to 5 gives first 1.
                if (p->current < p->first) p->first = p->current;
                if (p->current >= p->first + p->rows) p->first = p->current - p->rows + 1;
                Place_Thumb(p);
                p->highlight = 1;
                Draw_Popup(*p, item, draw);
                continue;
            }
            // Key 13 stores the current entry and is the one way to return 1, which lets
            // Field_Edit go on to the next field. Other keys outside the two movement keys close
            // the popup and leave the value as it was.
            if (k == 13) {
                if (item->value) *item->value = p->current;
                result = 1;
            }
            break;
        }
        int mx = M_XPOS, my = M_YPOS;
        if (M_SCROLL != 0) {
            if (Scroll_Bar(*p)) {
                Set_First(p, p->first + (M_SCROLL < 0 ? 1 : -1));
                Draw_Popup(*p, item, draw);
            }
            continue;
        }
        if (M_LEFT) {
            if (On_Scroll_Bar(*p, mx, my)) {
                Scroll_Bar_Press(p, item, draw);
                continue;
            }
            int row = Row_At(*p, mx, my);
            if (row >= 0) p->current = row;
            // A press inside the popup stores the current entry, while one outside merely closes
            // it. The result stays 0 in both cases, so choosing with the mouse does not move on to
            // the next field.
            if (mx >= p->left && mx <= p->right && my >= p->top && my <= p->bottom &&
                item->value)
                *item->value = p->current;
            Wait_Release();
            break;
        }
        int row = Row_At(*p, mx, my);
        bool inside = mx >= p->left && mx <= p->right && my >= p->top && my <= p->bottom;
        int highlight = inside ? 1 : 0;
        // Repaints only when the entry under the mouse or the highlight state changes, not on each
        // mouse move.
        if ((row >= 0 && row != p->current) || highlight != p->highlight) {
            if (row >= 0) p->current = row;
            p->highlight = highlight;
            Draw_Popup(*p, item, draw);
        }
    }
    Restore_Screen_Rectangle(saved);
    pxView(v1, v2, v3, v4);
    Push_Mouse_Move_Restriction();
    Restore_Mouse_Position();
    return result;
}

void Red_Dot(int x1, int y1, int x2, int y2)
{
    pxFgc(Nearest_Color_Index(255, 0, 0));
    pxMask(x1, y1, x2, y2, kRedDot);
}

// ---- Field editing ------------------------------------------------------------------------------------

bool Editable_Field(const ScrollViewItem* it)
{
    return (it->kind == VIEW_FLOAT_FIELD || it->kind == VIEW_TEXT_FIELD ||
            it->kind == VIEW_LIST_CHOICE || it->kind == VIEW_IMAGE_CHOICE) &&
           View_Item_Enabled(it);
}

int Text_Field_Width(const ScrollViewItem* it)
{
    // One pixel is added per character: 10 shown characters with an X 7 pixels wide give 80.
    return it->y2 * (View_Text_Width("X", it->font) + 1);
}

int Float_Field_Width(const ScrollViewItem* it)
{
    // Measured from the text currently shown, so the field's clickable width changes with its
    // number.
    char text[256];
    View_Field_Text(it, text, sizeof text);
    return View_Text_Width(text, it->font);
}

// One edit of a field at its screen position; r of the edit or pop-up.
int Edit_One(ScrollViewArea* a, const ViewScreen& s, ScrollViewItem* it, bool first)
{
    int X = s.left + it->x - s.sx, Y = s.top + it->y - s.sy;
    std::vector<char> work;
    if (it->kind == VIEW_TEXT_FIELD) {
        // Text is edited in a zeroed work copy of capacity plus one characters and copied back
        // afterwards. The caller's buffer must therefore hold aux characters and a terminating
        // zero.
        work.assign(static_cast<size_t>(std::max(0, it->aux)) + 1, 0);
        if (it->text) std::strncpy(work.data(), it->text, static_cast<size_t>(it->aux));
    }
    // For the field that was pressed, the button must be up and old keys dropped before editing
    // starts. Fields reached by stepping on skip this, so keys typed ahead go into them.
    if (first) {
        Wait_Release();
        while (hitkey() >= 0) getkey();
    }
    int r = 0;
    switch (it->kind) {
    case VIEW_IMAGE_CHOICE: r = Run_Image_Choice_Popup(it, X, Y, s.top, s.bottom); break;
    case VIEW_LIST_CHOICE: r = Run_List_Choice_Popup(it, X, Y); break;
    case VIEW_FLOAT_FIELD:
        if (it->number) r = Short_Edit_Float(X - 8, Y - 14, it->text, it->number);
        break;
    case VIEW_TEXT_FIELD:
        // Fewer characters shown than the capacity means the text can be longer than the field, so
        // the editor is given the full capacity first.
        if (it->y2 < it->aux) Set_Short_Edit_Text_Scrollmode(it->aux);
        r = Short_Edit_Text(X - 8, Y - 14, work.data(), it->y2, 0);
        work[static_cast<size_t>(std::max(0, it->aux))] = 0;
        if (it->text) std::memcpy(it->text, work.data(), std::strlen(work.data()) + 1);
        break;
    default: break;
    }
    // The change callback runs after every edit, whatever the edit returned and even if the value
    // is the same. A list without a value pointer reports 0.
    if (it->kind == VIEW_FLOAT_FIELD) {
        if (it->change.on_double) it->change.on_double(it->number);
    } else if (it->kind == VIEW_LIST_CHOICE || it->kind == VIEW_IMAGE_CHOICE) {
        if (it->change.on_int) it->change.on_int(it->value ? *it->value : 0);
    }
    M_XPOS = X;
    M_YPOS = Y - 8;
    (void)a;
    return r;
}

// Scrolls the area so that a field of width w at content (x, y) can be seen.
void Scroll_To_Field(ScrollViewArea* a, ViewScreen* s, int x, int y, int w)
{
    int sx = s->sx, sy = s->sy;
    // The margins of 9 and 13 pixels leave room for the field's border. They also exceed the limit
    // of 11 in Hit, so a field scrolled into view this way can be clicked.
    if (x - sx < 9) sx = x - 9;
    if (y - sy < 13) sy = y - 13;
    int X = s->left + x - sx, Y = s->top + y - sy;
    // The right and bottom corrections come last and win when a field is too large for the view.
    // For y 500 in an area from 100 to 400 at scroll 0, sy becomes 500 + 100 + 5 - 400 = 205,
    // which puts the field at screen y 395.
    if (X + w + 5 >= s->right) sx = x + s->left + 6 + w - s->right;
    if (Y + 4 >= s->bottom) sy = y + s->top + 5 - s->bottom;
    sx = std::max(0, sx);
    sy = std::max(0, sy);
    if (sx == s->sx && sy == s->sy) return;
    // The caller's snapshot, the record and the host must all get the new origin; otherwise the
    // redraw and the next edit would work at the old position.
    s->sx = sx;
    s->sy = sy;
    a->scroll_x = sx;
    a->scroll_y = sy;
    Set_Scrollable_Area_PS(a->host_handle, sx, sy);
    View_Area_Slider_Activity(a);
}

int Field_Edit(ScrollViewArea* a, ViewScreen s, ScrollViewItem* it)
{
    // Edits the pressed field, then follows the item list to the next enabled field while edits
    // return nonzero. It stops after the last field without wrapping round. The area is redrawn
    // before each further edit because the previous value, or one changed by its callback, may
    // look different now.
    int r = Edit_One(a, s, it, true);
    while (r) {
        ScrollViewItem* next = it->next;
        while (next && !Editable_Field(next)) next = next->next;
        if (!next) break;
        it = next;
        int w = 0;
        switch (it->kind) {
        case VIEW_LIST_CHOICE: w = it->aux + 18; break;
        case VIEW_IMAGE_CHOICE: w = it->x2 + 20; break;
        case VIEW_TEXT_FIELD: w = Text_Field_Width(it); break;
        default: w = View_Round_Even(Float_Field_Width(it) + 2); break;
        }
        Scroll_To_Field(a, &s, it->x, it->y, w);
        Redraw(a, s);
        r = Edit_One(a, s, it, false);
    }
    Redraw(a, s);
    return 1;
}

// ---- The press ------------------------------------------------------------------------------------------

bool Hit(const ScrollViewItem* it, const ViewScreen& s, int mx, int my)
{
    int X = s.left + it->x - s.sx, Y = s.top + it->y - s.sy;
    switch (it->kind) {
    case VIEW_CHECK_BOX:
    case VIEW_RADIO_BUTTON: {
        if (!View_Item_Enabled(it)) return false;
        int w = View_Text_Width(it->text, it->font);
        // Without a label, the right limit becomes X - 9, so just the box to the left of the item
        // position reacts.
        if (w == 0) w = -9;
        return mx >= X - 20 && mx <= X + w && my >= Y - 10 && my <= Y + 2;
    }
    case VIEW_TEXT_BUTTON:
        return View_Item_Enabled(it) && Inside(Item_Rect(it, s), mx, my);
    case VIEW_TEXT_OPTION: {
        int w = View_Text_Width(it->text, it->font);
        return mx >= X - 2 && mx <= X + w + 2 && my >= Y - 9 && my <= Y + 2;
    }
    case VIEW_BUTTON_AREA:
    case VIEW_TEXT_EDITOR: return Inside(Item_Rect(it, s), mx, my);
    case VIEW_IMAGE_CHOICE:
        return View_Item_Enabled(it) && mx >= X && mx <= X + it->x2 + 20 && my >= Y &&
               my <= Y + it->y2 + 5;
    case VIEW_FLOAT_FIELD:
    case VIEW_TEXT_FIELD:
    case VIEW_LIST_CHOICE: {
        if (!View_Item_Enabled(it)) return false;
        int w = it->kind == VIEW_FLOAT_FIELD  ? Float_Field_Width(it)
                : it->kind == VIEW_TEXT_FIELD ? Text_Field_Width(it)
                                              : it->aux + 18;
        // A field too close to the area's top or bottom edge ignores the press, since its editor
        // would reach beyond the area.
        return mx >= X - 6 && mx <= X + w + 6 && my >= Y - 13 && my <= Y + 5 &&
               it->y - s.sy > 11 && Y + 2 < s.bottom;
    }
    default: return false;
    }
}

int Short_Key(ScrollViewArea* a)
{
    if (!Any_Short_Key()) return 0;
    int k = hitkey();
    if (k < 0) return 0;
    int* target = nullptr;
    int value = 0;
    if (k == 27 && ViewAreaShortKeys.esc) {
        target = a->esc_target;
        value = a->esc_value;
    } else if (k == 13 && ViewAreaShortKeys.enter) {
        target = a->enter_target;
        value = a->enter_value;
    } else if (k == 315 && ViewAreaShortKeys.help) {
        target = a->f1_target;
        value = a->f1_value;
    }
    // Without a matching switch or target, the key stays pending for other readers. It is fetched
    // only once its value has been stored.
    if (!target) return 0;
    *target = value;
    getkey();
    return 1;
}

}  // namespace

// ---- Interface -----------------------------------------------------------------------------------------------

void Wait_Scrollable_View_Area_Hover(int index)
{
    if (ScrollViewArea* a = View_Area_Record(index)) Run_Hover(a);
}

int Handle_Scrollable_View_Area_Click(int index)
{
    ScrollViewArea* a = View_Area_Record(index);
    if (!a) return 0;
    if (!M_LEFT) {
        Run_Hover(a);
        // The hover wait may have ended because the button went down; in that case the same call
        // goes on to handle the press.
        if (!M_LEFT) return Short_Key(a);
    }
    ViewScreen s = Area_Screen(a);
    bool reset = false;
    // Every text option target is cleared before the hit test, so a press leaves at most the
    // clicked option set. A press on empty space also clears them, and then reports 1 because the
    // display changed.
    for (ScrollViewItem* it = a->first; it; it = it->next)
        if (it->kind == VIEW_TEXT_OPTION && it->shared.target && *it->shared.target != 0) {
            *it->shared.target = 0;
            reset = true;
        }
    int mx = M_XPOS, my = M_YPOS;
    for (ScrollViewItem* it = a->first; it; it = it->next) {
        if (!Hit(it, s, mx, my)) continue;
        switch (it->kind) {
        case VIEW_CHECK_BOX:
            if (it->value) *it->value = *it->value == 0 ? 1 : 0;
            if (it->change.on_int) it->change.on_int(it->value ? *it->value : 0);
            break;
        case VIEW_RADIO_BUTTON:
            // Buttons of one group share the same value pointer; each stores its own aux there,
            // which deselects the others at the redraw.
            if (it->value) *it->value = it->aux;
            if (it->change.on_int) it->change.on_int(it->aux);
            break;
        case VIEW_TEXT_BUTTON: {
            Rect r = Item_Rect(it, s);
            Draw_Button_Frame_Clipped(it, r, s, 3);
            // The press look stays until the button is released, and the value is stored after
            // that.
            Wait_Release();
            Draw_Button_Frame_Clipped(it, r, s, 1);
            if (it->value) *it->value = it->font;
            break;
        }
        case VIEW_TEXT_OPTION:
        case VIEW_BUTTON_AREA:
            if (it->shared.target) *it->shared.target = it->object2.value;
            break;
        case VIEW_TEXT_EDITOR: {
            Rect r = Item_Rect(it, s);
            Edit_Text_Editor_Item(a, it, r.x1, r.y1, r.x2, r.y2, s);
            return 0;
        }
        // The remaining kinds accepted by Hit are the four field kinds. Field_Edit does its own
        // redraw and waits for the release itself.
        default: return Field_Edit(a, s, it);
        }
        Redraw(a, s);
        Wait_Release();
        return 1;
    }
    if (reset) Redraw(a, s);
    Wait_Release();
    return reset ? 1 : 0;
}

int Run_List_Choice_Popup(ScrollViewItem* item, int x, int y)
{
    // An empty list is refused here, which keeps the clamps to count - 1 in the popup code valid.
    if (!item || item->kind != VIEW_LIST_CHOICE || item->extra < 1) return 0;
    Resolve_View_Colours();
    int n = item->extra;
    ViewPopup p{};
    p.x = x;
    p.y = y;
    p.row_height = 13;
    p.count = n;
    p.rows = n;
    int H = p.rows * 13 + 6;
    int W = View_Round_Even(item->aux) + 32;
    p.left = x - 7;
    int below = NPIXEL_Y - y;
    // Opens below if the whole list fits, else above, else on the roomier side with fewer rows and
    // a scroll bar. On a screen 1000 high with y 400 and 100 entries, 600 pixels are left below:
    // rows = 552 / 13 = 42, the height is 552 and the popup spans 405 to 957.
    if (H < below - 30) {
        p.top = y + 5;
    } else if (H < y - 30) {
        p.top = y - H - 13;
    } else if (below < y) {
        p.rows = std::clamp((y - 48) / 13, 1, n);
        H = p.rows * 13 + 6;
        p.top = y - H - 13;
    } else {
        p.rows = std::clamp((below - 48) / 13, 1, n);
        H = p.rows * 13 + 6;
        p.top = y + 5;
    }
    p.right = p.left + W;
    p.bottom = p.top + H;
    p.current = item->value ? std::clamp(*item->value, 0, n - 1) : 0;
    p.highlight = 1;
    Red_Dot(p.left + W - 14, y - 9, p.left + W - 4, y + 1);
    if (Scroll_Bar(p)) {
        // The current entry starts near the middle: with 42 of 100 rows and entry 60, first is 39.
        // The mouse is then placed on that row, so opening the popup does not change the choice.
        p.first = std::clamp(p.current - p.rows / 2, 0, n - p.rows);
        Place_Thumb(&p);
    }
    return Run_Popup(&p, item, Draw_List_Choice_Popup, p.left + W / 2,
                     p.top + 6 + (p.current - p.first) * 13);
}

int Run_Image_Choice_Popup(ScrollViewItem* item, int x, int y, int area_top, int area_bottom)
{
    if (!item || item->kind != VIEW_IMAGE_CHOICE || item->extra < 1) return 0;
    Resolve_View_Colours();
    int n = item->extra, h = item->y2, rh = h + 4;
    ViewPopup p{};
    p.x = x;
    p.y = y;
    p.row_height = rh;
    p.count = n;
    p.rows = n;
    int W = View_Round_Even(item->x2 + 20);
    int Hi = View_Round_Even(h + 5);
    p.left = x;
    int below = area_bottom - y - Hi;
    int above = y - area_top;
    int H = p.rows * rh + 6;
    bool open_below = true;
    // Placement first keeps to the area's top and bottom rather than the whole screen.
    if (H < below - 7) {
        open_below = true;
    } else if (H < above - 15) {
        open_below = false;
    } else if (below < above - 8) {
        p.rows = (above - 33) / rh;
        open_below = false;
    } else {
        p.rows = (below - 25) / rh;
    }
    int screen_rows = (NPIXEL_Y - y - rh - 10) / rh;
    // If less than a third of the entries would show and the screen has more room below, the popup
    // may leave the area, with at most half of the entries. For 40 entries, 10 rows by area and 25
    // by screen, it gets 20.
    if (p.rows * 3 < n && screen_rows > p.rows) {
        open_below = true;
        p.rows = std::min(screen_rows, n / 2);
    }
    // Little space can make the computed row count zero or negative, so at least one row is forced
    // before the height is derived from it.
    p.rows = std::clamp(p.rows, 1, n);
    H = p.rows * rh + 6;
    p.top = open_below ? y + Hi : y - H;
    p.right = p.left + W;
    p.bottom = p.top + H;
    p.current = item->value ? std::clamp(*item->value, 0, n - 1) : 0;
    p.highlight = 1;
    Red_Dot(x + W - 14, y + 4, x + W - 4, y + 15);
    if (Scroll_Bar(p)) {
        p.first = std::clamp(p.current - p.rows / 2, 0, n - p.rows);
        Place_Thumb(&p);
    }
    return Run_Popup(&p, item, Draw_Image_Choice_Popup, p.left + W / 2,
                     p.top + (p.current - p.first) * rh + rh / 2);
}

void Draw_List_Choice_Popup(const ViewPopup* p, const ScrollViewItem* item)
{
    int bg = Nearest_Color_Index(235, 255, 255);
    pxFgc(bg);
    pxRect(p->left, p->top, p->right, p->bottom);
    Draw_View_Dotted_Frame(p->left, p->top, p->right, p->bottom, ViewColours.black);
    Pop_RFont(item->font);
    int bar = Nearest_Color_Index(0, 80, 150);
    // The caller's array must hold as many entries as the item's count. An entry with null text
    // leaves its row blank but can still be chosen.
    for (int i = 0; i < p->rows && p->first + i < p->count; ++i) {
        const DropDownEntry& e = item->shared.entries[p->first + i];
        int colour = e.colour;
        if (p->highlight && p->first + i == p->current) {
            pxFgc(bar);
            pxRect(p->left + 2, p->top + 13 * i + 2, p->right - 2, p->top + 13 * i + 16);
            colour = bg;
        }
        if (e.text) {
            pxFgc(colour);
            pxText(p->x, p->top + 13 + 13 * i, e.text, -1);
        }
    }
    Push_RFont();
    // Drawn last because the highlight bar runs to the popup's right edge and would otherwise
    // cover the strip.
    if (Scroll_Bar(*p)) Draw_Scroll_Bar(*p, bg, Nearest_Color_Index(201, 237, 237));
}

void Draw_Image_Choice_Popup(const ViewPopup* p, const ScrollViewItem* item)
{
    int bg = Nearest_Color_Index(235, 255, 255);
    pxFgc(bg);
    pxRect(p->left, p->top, p->right, p->bottom);
    Draw_View_Dotted_Frame(p->left, p->top, p->right, p->bottom, ViewColours.black);
    int w = item->x2, h = item->y2;
    int frame = Nearest_Color_Index(0, 80, 150);
    for (int i = 0; i < p->rows && p->first + i < p->count; ++i) {
        int e = p->first + i;
        int x = p->left + 3, y = p->top + i * p->row_height + 3;
        if (p->highlight && e == p->current) {
            pxFgc(ViewColours.white);
            pxRect(x, y, x + w - 1, y + h - 1);
            pxFgc(frame);
            // Two rings are drawn outside the picture. Rows are 4 pixels higher than the pictures,
            // so the rings fit into the gap without touching the neighbours.
            for (int k = 1; k <= 2; ++k) {
                pxLine(x - k, y - k, x + w - 1 + k, y - k);
                pxLine(x - k, y + h - 1 + k, x + w - 1 + k, y + h - 1 + k);
                pxLine(x - k, y - k, x - k, y + h - 1 + k);
                pxLine(x + w - 1 + k, y - k, x + w - 1 + k, y + h - 1 + k);
            }
        }
        // The pictures lie below one another in a single image, each h high: with h 20, entry 3
        // takes rows 60 to 80.
        if (item->text)
            pxDrawPartialTransparentDIB(item->text, 0, e * h, w, e * h + h, x, y, x + w - 1,
                                        y + h - 1, 201, -1, 255, 255, 255);
    }
    if (Scroll_Bar(*p)) Draw_Scroll_Bar(*p, ViewColours.white, Nearest_Color_Index(201, 237, 237));
}

// ---- Tooltip ---------------------------------------------------------------------------------------------------

void Show_View_Tooltip(const char* text)
{
    if (!text) return;
    // There is one saved rectangle, so an earlier tooltip is removed before its handle is
    // overwritten.
    Hide_View_Tooltip();
    Pop_RFont(4096);
    std::vector<std::string> lines;
    std::string line;
    for (const char* p = text;; ++p) {
        // The end of the text closes a line just like a newline, so empty text still gives one
        // empty line and a small box.
        if (*p == '\n' || *p == 0) {
            lines.push_back(line);
            line.clear();
            if (*p == 0) break;
        } else {
            line += *p;
        }
    }
    int widest = 0;
    for (const std::string& l : lines) widest = std::max(widest, Get_Text_Width(l.c_str()));
    int w = widest + 10;
    int h = static_cast<int>(lines.size()) * RFONT_HEIGHT + 5;
    int left = M_XPOS, top = M_YPOS + 20;
    int right = left + w, bottom = top + h;
    // Near the right or bottom edge the box is shifted back with its size kept. On a screen 1000
    // wide, a box of width 100 at x 950 ends at 991 and starts at 891.
    if (right >= NPIXEL_X - 8) {
        right = NPIXEL_X - 9;
        left = right - w;
    }
    if (bottom >= NPIXEL_Y - 8) {
        bottom = NPIXEL_Y - 9;
        top = bottom - h;
    }
    int v1 = 0, v2 = 0, v3 = 0, v4 = 0;
    pxQVwp(&v1, &v2, &v3, &v4);
    // The box may reach beyond the caller's viewport, so the full screen is opened for it. The
    // pixels are saved before anything is painted.
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    ViewTooltip.saved = Save_Screen_Rectangle(left, top, right, bottom);
    pxFgc(Nearest_Color_Index(255, 255, 255));
    pxRect(left, top, right, bottom);
    pxFgc(Nearest_Color_Index(0, 0, 0));
    pxLine(left, top, right, top);
    pxLine(left, bottom, right, bottom);
    pxLine(left, top, left, bottom);
    pxLine(right, top, right, bottom);
    for (size_t i = 0; i < lines.size(); ++i)
        pxText(left + 5, top + static_cast<int>(i + 1) * RFONT_HEIGHT, lines[i].c_str(), -1);
    pxView(v1, v2, v3, v4);
    Push_RFont();
    ViewTooltip.shown = 1;
}

void Hide_View_Tooltip(void)
{
    // Does nothing when no tooltip is up, so it can be called without a check. Whatever was drawn
    // inside the saved rectangle in the meantime is overwritten by the old pixels.
    if (!ViewTooltip.shown) return;
    Restore_Screen_Rectangle(ViewTooltip.saved);
    ViewTooltip.shown = 0;
    ViewTooltip.saved = 0;
}
