// Register dialogs: modal property sheets of one or more pages with register tabs, nested up to
// five levels, with page changes, commits and the cancel, accept and rebuild requests.
#include "itools/ui_dialogs.h"

#include <cstring>
#include <vector>

#include "itools/draw_helpers.h"
#include "juvlib/juv_filedlg.h"
#include "itools/tool_strings.h"
#include "itools/tool_widget_state.h"
#include "itools/ui_fields.h"
#include "itools/ui_hover.h"
#include "itools/view_area.h"
#include "itools/view_click.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

// Runs modal sheets whose pages the caller fills through callbacks, in rounds: apply a pending
// page change, refill the shown page, wait for one event, act on it. Run_Dialog does this for
// register and single-page dialogs, Run_Compact_Register_Dialog in a smaller loop with button
// events of its own. A running dialog holds a slot of g_levels, and the page functions called from
// callbacks act on the innermost one. Tabs report 1000 + page and page areas 2000 + page. A tab
// click merely sets the wanted page; the next round brings the shown page into line. Callbacks
// asked for consent refuse by returning nonzero, which keeps the dialog open.
struct PageState {
    int area = -1;
    int escape = -1;
    int list = -1;
    // Nonzero lets Show_Page draw the page's value-field list after the fill callback;
    // Set_Page_Refresh changes it.
    int refresh = 0;
    int member = -1;  // register member of the tab (-1 none)
    int number = 0;
    int hover = 0;
};

struct DialogLevel {
    // Null for a compact dialog, so code shared by both loops must test it before use.
    RegisterDialog* dialog = nullptr;
    // The caller's array, not a copy: Set_Page_Kind and the saved scroll positions write into it,
    // and it must outlive the run.
    RegisterPage* pages = nullptr;
    int count = 0;
    // The page wanted next, while shown is the one on the screen; they differ between a tab click
    // and the next round.
    int current = 0;
    int shown = 0;
    // Set when Select_Register_Page has already got the consent of page_change, so that
    // Apply_Page_Change does not ask a second time.
    int change_approved = 0;
    int field_level = 0;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int tabs = 0;
    int tab_x = 0, tab_top = 0, tab_bottom = 0, tab_width = 0, tab_right = 0;
    int tab_computed = 0;
    int reg = 0;  // register of the tabs
    std::vector<PageState> page;
};

// A fixed array, so the reference a running loop holds to its slot stays valid while a callback
// opens a nested dialog in the next one.
DialogLevel g_levels[REGISTER_DIALOG_DEPTH];
int g_depth = 0;

bool g_centre_set = false;
int g_cx = 0, g_cy = 0;
bool g_compact_centre_set = false;
int g_ccx = 0, g_ccy = 0;
// Displacement of the sheet as last inquired. The hover areas hold the addresses of these two
// variables, so they must keep static storage.
int g_dx = 0, g_dy = 0;

int g_cancel_request = 0;
int g_accept_request = 0;
int g_rebuild_request = 0;
int g_mouse_jump = 1;

DialogLevel* Innermost(void) { return g_depth > 0 ? &g_levels[g_depth - 1] : nullptr; }

int Min(int a, int b) { return a < b ? a : b; }

// The register shows the current page's tab selected.
void Select_Tab(const DialogLevel& l)
{
    if (!l.tabs || l.current < 0 || l.current >= l.count) return;
    if (l.page[l.current].member > 0) Set_Selected_Register_Member(l.page[l.current].member);
}

// Kind 0 is a visible but disabled tab, -2 a page without a tab. The compact dialog does not use
// this test: there only kind 1 is enabled.
bool Page_Enabled(const RegisterPage& p) { return p.kind != 0 && p.kind != -2; }

// Accept callbacks of the pages of the dialog at a field level.
int Accept_Pages_Of_Dialog(const DialogLevel& l)
{
    // The first nonzero answer ends the walk, so the pages behind it are not asked. A page without
    // an area passes list -1 to its callback.
    for (int i = 0; i < l.count; i++) {
        const RegisterPage& p = l.pages[i];
        if (p.accept) {
            int r = p.accept(l.page[i].list);
            if (r) return r;
        }
    }
    return 0;
}

int Accept_Pages_Of_Level(int field_level)
{
    // Handed to the field layer as its accept function. The search goes by field level because
    // that number comes from the field layer and need not equal the dialog depth; a level without
    // a dialog counts as accepted.
    for (int d = g_depth - 1; d >= 0; d--)
        if (g_levels[d].field_level == field_level) return Accept_Pages_Of_Dialog(g_levels[d]);
    return 0;
}

// Index of the last visible tab, -1 none.
int Last_Visible_Tab(const DialogLevel& l)
{
    for (int i = l.count - 1; i >= 0; i--)
        if (l.pages[i].kind != -2) return i;
    return -1;
}

// The captions of the visible tabs: all of them (as sheet labels, or in
// their caption colours when `coloured`) or only the disabled ones.
void Draw_Tab_Captions(const DialogLevel& l, bool all, bool coloured, bool compact)
{
    const RegisterDialog* d = l.dialog;
    if (d && d->tab_picture[0]) return;
    // k counts visible tabs only, so a page of kind -2 leaves no gap. With tab width 80 and kinds
    // 1, -2, 1 the captions start at tab_x + 8 and tab_x + 89.
    int k = 0;
    for (int i = 0; i < l.count; i++) {
        const RegisterPage& p = l.pages[i];
        if (p.kind == -2) continue;
        const int tx = l.tab_x + k * (l.tab_width + 1) + 8;
        k++;
        const bool enabled = compact ? p.kind == 1 : p.kind != 0;
        if (!all && enabled) continue;
        const int colour = GetJUVColor(enabled ? p.caption_colour : p.disabled_colour);
        // With an upper caption the main one moves down 4 pixels to make room for the small line
        // above it.
        const int y = p.upper_caption[0] ? l.tab_bottom - 6 : l.tab_bottom - 10;
        if (all && !coloured) {
            if (p.upper_caption[0])
                Draw_Funny_Text_to_PS(tx, l.tab_bottom - 18, p.upper_caption, 0x1002, 2);
            Draw_Funny_Text_to_PS(tx, y, p.caption, 0x1000, 2);
        } else {
            if (p.upper_caption[0])
                Draw_Text_In_Color(tx, l.tab_bottom - 18, p.upper_caption, 0x1002, colour);
            Draw_Text_In_Color(tx, y, p.caption, 0x1000, colour);
        }
    }
}

// The tab row: background, picture or captions, the register and one member
// per page (pages without a tab get an inactive one).
void Build_Tabs(DialogLevel& l, int bottom, bool compact)
{
    const RegisterDialog* d = l.dialog;
    pxFgc(GetJUVColor(-1));
    pxRect(l.tab_x, l.tab_top, l.tab_right, l.tab_bottom);
    if (d && d->tab_picture[0])
        pxDrawTransparentDIB(d->tab_picture, l.tab_x, l.tab_top, l.tab_right, l.tab_bottom, 201,
                             -1, 192, 192, 192);
    else
        Draw_Tab_Captions(l, true, compact, compact);
    l.reg = Add_Register_to_PS(l.tab_x, l.tab_top, l.tab_right, bottom, l.tab_bottom);
    const int last = Last_Visible_Tab(l);
    int k = 0;
    for (int i = 0; i < l.count; i++) {
        l.page[i].number = 1000 + i;
        const int x = l.tab_x + k * (l.tab_width + 1);
        // The hidden page still gets a member, of no width and inactive, so that the member of
        // page i exists for every i and event 1000 + i keeps its meaning.
        if (l.pages[i].kind == -2) {
            l.page[i].member = Add_Member_to_Register(l.reg, x, x, 1000 + i);
            Change_Activity_PS(l.page[i].member, -1);
            continue;
        }
        int right = x + l.tab_width;
        // Integer division leaves a few pixels over, and the last visible tab takes them. With
        // three tabs on a row of 400 the width is (400 + 1 - 3) / 3 = 132; they would end at
        // offset 398, and the last is drawn out to 399.
        if (l.tab_computed && i == last) right = l.tab_right;
        l.page[i].member = Add_Member_to_Register(l.reg, x, right, 1000 + i);
        k++;
    }
    Select_Tab(l);
}

// Page areas, escape areas, hover areas and value-field lists.
void Create_Pages(DialogLevel& l, int sx1, int sy1, int sx2, int sy2, bool hover, bool all)
{
    for (int i = 0; i < l.count; i++) {
        RegisterPage& p = l.pages[i];
        PageState& s = l.page[i];
        // Skipped pages keep area -1, which the later steps test. A page that is -2 at this point
        // gets no area for the whole run, even if Set_Page_Kind changes its kind afterwards.
        if ((!p.fill && !all) || p.kind == -2) continue;
        int x1 = sx1, y1 = sy1, x2 = sx2, y2 = sy2;
        // A page may ask for a part of the common rectangle; negative values from
        // Init_Register_Pages mean all of it, and the far edge is clipped to it.
        if (p.area_x >= 0 && p.area_width > 0) {
            x1 = sx1 + p.area_x;
            x2 = Min(x1 + p.area_width, sx2);
        }
        if (p.area_y >= 0 && p.area_height > 0) {
            y1 = sy1 + p.area_y;
            y2 = Min(y1 + p.area_height, sy2);
        }
        // The escape area leaves out the 17 pixels of each slider, while the view area made below
        // covers them.
        s.escape = Add_Escape_Area_to_PS(x1, y1, x2 - (p.vslider ? 17 : 0),
                                         y2 - (p.hslider ? 17 : 0), 2000 + i);
        Set_Escape_Area_to_MouseMoveEvent(s.escape);
        s.area = Create_Scrollable_View_Area(x1, y1, x2, y2, p.hslider, p.vslider);
        if (s.area < 0) continue;
        if (hover) {
            Register_Hover_Area(s.escape, s.area, x1, y1, x2, y2, &g_dx, &g_dy);
            s.hover = 1;
        }
        s.refresh = 1;
        const int width = x2 - x1;
        // Right edge of the list, relative to the page area: without a list width it ends 10
        // pixels before the edge or slider. An area 300 wide with a vertical slider gives 300 - 17
        // - 10 = 273.
        const int right = p.list_width < 1 ? width - (p.vslider ? 17 : 0) - 10
                                           : p.list_left + p.list_width;
        s.list = Create_Value_Field_List(s.area, p.list_top, p.list_left, right, 20, p.list_word,
                                         p.list_fct);
    }
}

void Show_Page(DialogLevel& l)
{
    const int i = l.shown;
    if (i < 0 || i >= l.count) return;
    RegisterPage& p = l.pages[i];
    PageState& s = l.page[i];
    if (s.area < 0 || !p.fill) return;
    // A fill callback may ask for a rebuild, for instance after changing values it has already
    // drawn. One repetition is granted; a request from the second pass is dropped, so a callback
    // that asks each time cannot loop forever.
    for (int pass = 0; pass < 2; pass++) {
        Clear_Scrollable_View_Area(s.area);
        // Must precede fill, since the adding operations of the widget layer put their items into
        // the current area.
        Set_Current_View_Area(s.area);
        p.fill(s.area, s.list);
        if (s.refresh && s.list >= 0) Draw_Value_Field_List(s.list);
        if (p.scroll_x > 0 || p.scroll_y > 0) {
            int cx = 0, cy = 0;
            Inquire_View_Area_Scroll(s.area, &cx, &cy);
            // The scroll call takes a distance, so the stored position is reduced by the present
            // one: 120 wanted and 0 reached gives 120. Setting both to -1 afterwards makes this
            // happen once per run; otherwise each refill would undo the user's scrolling.
            int dx = p.scroll_x > 0 ? p.scroll_x - cx : 0;
            int dy = p.scroll_y > 0 ? p.scroll_y - cy : 0;
            Scroll_View_Area_By(s.area, &dx, &dy);
            p.scroll_x = p.scroll_y = -1;
        }
        Set_Scrollable_View_Area_Activity(s.area, 1);
        Update_Scrollable_View_Area(s.area);
        if (s.escape >= 0) Change_Activity_PS(s.escape, 1);
        if (!g_rebuild_request) break;
        g_rebuild_request = 0;
    }
}

void Hide_Page(DialogLevel& l, int i)
{
    if (i < 0 || i >= l.count) return;
    PageState& s = l.page[i];
    if (s.area >= 0) Set_Scrollable_View_Area_Activity(s.area, 0);
    if (s.escape >= 0) Change_Activity_PS(s.escape, 0);
}

// Step b of a round: a pending page change asks the callback.
void Apply_Page_Change(DialogLevel& l)
{
    if (l.current == l.shown) {
        // The wanted page may have been approved and then set back to the shown one; the consent
        // must not carry over to a later change.
        l.change_approved = 0;
        return;
    }
    const RegisterDialog* d = l.dialog;
    if (!l.change_approved && d && d->page_change && d->page_change(l.shown, l.current)) {
        l.current = l.shown;  // the tab stays where it was pressed
        return;
    }
    l.change_approved = 0;
    Hide_Page(l, l.shown);
    l.shown = l.current;
    Select_Tab(l);
}

void Take_Down(DialogLevel& l)
{
    Pop_Field_Level();
    for (int i = 0; i < l.count; i++) {
        PageState& s = l.page[i];
        if (s.area >= 0) {
            // The positions go into the caller's pages, where Show_Page finds them if the same
            // array is run again. They must be read before the area is deleted.
            int sx = 0, sy = 0;
            Inquire_View_Area_Scroll(s.area, &sx, &sy);
            l.pages[i].scroll_x = sx;
            l.pages[i].scroll_y = sy;
            if (s.list >= 0) Free_Value_Field_List(s.list);
            // Catches further lists made for this area, for example by callbacks, besides the
            // page's own.
            Free_Value_Field_Lists_Of_Area(s.area);
            Delete_Scrollable_View_Area(s.area);
        }
        if (s.hover) Unregister_Hover_Area();
        s = PageState();
    }
}

int Run_Dialog(RegisterDialog* dlg, int n, RegisterPage* pages, bool one_page)
{
    if (!dlg || !pages || n < 1) return 0;
    // Too deep a nesting returns 0, which the caller cannot tell from a cancelled dialog.
    if (g_depth >= REGISTER_DIALOG_DEPTH) return 0;
    if (!g_centre_set) {
        g_centre_set = true;
        g_cx = NPIXEL_X / 2;
        g_cy = NPIXEL_Y / 2;
    }
    const int NX = NPIXEL_X, NY = NPIXEL_Y;
    Show_Hover_Help();
    const int buffering = pxBuff(-1);

    const int kind = dlg->kind;
    // T, B, R and P are the heights of title bar, button row and tab row and the margin around
    // tabbed pages. Kinds 4 and 8 cover the screen without frame or title; kind 2 has a title but
    // no button row.
    const int T = (kind == 4 || kind == 8) ? 0 : 33;
    const int B = (kind == 2 || kind == 4 || kind == 8) ? 0 : 27;
    const bool tabs = !one_page && n > 1;
    const int R = tabs ? (dlg->tab_height ? dlg->tab_height : 30) : 0;
    const int A = tabs ? R + 10 : 0;
    const int P = tabs ? 10 : 0;
    const int w = Min(dlg->width, NX - (2 * P + dlg->left + dlg->right + 15));
    const int W = w + 2 * P;
    int visible = 0;
    for (int i = 0; i < n; i++)
        if (pages[i].kind != -2) visible++;
    const bool computed = dlg->tab_width < 1;
    // One pixel separates neighbouring tabs. With no visible page the full width is used, which
    // avoids a division by zero.
    const int t = !computed ? dlg->tab_width : (visible > 0 ? (W + 1 - visible) / visible : W);

    int x1, y1, x2, y2;
    if (kind == 8 || kind == 4) {
        x1 = 0;
        y1 = 0;
        x2 = NX - 1;
        y2 = NY - 1;
        if (kind == 8) {
            JUVSetMinMaxSize(NX, NY, NX, NY);
            pxFgc(MENUE_CI);
            pxRect(x1, y1, x2, y2);
        }
    } else {
        const int sw = dlg->left + W + dlg->right;
        // Page height plus everything around it, limited so that 30 screen rows remain. With tabs,
        // height 150 and the default margins of 8: 150 + 40 + 10 + 8 + 33 + 8 + 27 = 276, which
        // leaves exactly 150 rows between the page edges computed for Create_Pages.
        const int sh = Min(dlg->height, NY - (2 * P + R + T + dlg->top + dlg->bottom + B + 30)) + A +
                       P + dlg->top + T + dlg->bottom + B;
        x1 = g_cx - sw / 2;
        x2 = x1 + sw - 1;
        y1 = g_cy - sh / 2;
        y2 = y1 + sh - 1;
        Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    }
    const int items = one_page ? 105 + dlg->capacity : 100 + 5 * n + dlg->capacity;
    if (kind == 4 || kind == 8) Set_NoFrameFlag_to_Next_PropSheet();
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, (kind == 4 || kind == 8) ? "" : dlg->title, items, 1);

    // The slot is taken before any callback runs, so that sheet, created and fill callbacks
    // already reach this dialog through the page functions.
    DialogLevel& l = g_levels[g_depth++];
    l = DialogLevel();
    l.dialog = dlg;
    l.pages = pages;
    l.count = n;
    l.page.assign(static_cast<size_t>(n), PageState());
    l.x1 = x1;
    l.y1 = y1;
    l.x2 = x2;
    l.y2 = y2;
    // Opens on the page shown last, clamped to the pages present: with 3 pages, 7 becomes 2 and -1
    // becomes 0.
    l.current = dlg->last_page < 0 ? 0 : (dlg->last_page > n - 1 ? n - 1 : dlg->last_page);
    l.shown = l.current;
    l.tabs = tabs ? 1 : 0;
    l.tab_x = x1 + dlg->left;
    l.tab_top = y1 + T + dlg->top;
    l.tab_bottom = l.tab_top + R;
    l.tab_right = x2 - dlg->right;
    l.tab_width = t;
    l.tab_computed = computed ? 1 : 0;
    if (tabs) Build_Tabs(l, y2 - dlg->bottom - B, false);

    Push_Field_Level();
    l.field_level = Get_Field_Level();
    Set_Level_Accept_Fct(Accept_Pages_Of_Level);
    Create_Pages(l, x1 + P + dlg->left, y1 + T + dlg->top + R + P, x2 - P - dlg->right,
                 y2 - P - dlg->bottom - B, kind != 1 && kind != 3, false);

    // Buttons.
    const int yb = kind == 8 ? y2 - 37 : y2 - 29;
    const int c = (x1 + x2) / 2;
    int first_button = 0, ok_button = 0, help_x = c - 23, right_x = x2 - dlg->right - 23;
    switch (kind) {
    case 1:
        // Kind 1 closes with event 100, so its only button yields result 0; the like-named button
        // of kinds 3 and 8 sends 200 and commits.
        first_button = Add_Single_Button_to_PS(c - 50, yb, 1, 100, "Weiter      ", nullptr, 0);
        break;
    case 3:
    case 8:
        first_button = Add_Single_Button_to_PS(c - 50, yb, 1, 200, "Weiter      ", nullptr, 0);
        break;
    case 6:
        first_button =
            Add_Single_Button_to_PS(right_x, yb, 1, 200, nullptr, SYMBOLIC_OK_RASTER, 0);
        break;
    case 2:
    case 4:
        break;
    default:
        first_button = Add_Single_Button_to_PS(x1 + dlg->left - 3, yb, 1, 100, nullptr,
                                               SYMBOLIC_BREAK_RASTER, 0);
        Set_Comment_to_Button_PS(first_button, "abbrechen");
        help_x = dlg->status ? x1 + dlg->left + 32 : c - 23;
        if (dlg->help[0])
            Set_Comment_to_Button_PS(Add_Help_to_PS(help_x, yb, 1, 0, 0, dlg->help), "Hilfe");
        if (kind != 7) {
            ok_button =
                Add_Single_Button_to_PS(right_x, yb, 1, 200, nullptr, SYMBOLIC_OK_RASTER, 0);
            Set_Comment_to_Button_PS(ok_button, "bestätigen");
        }
        break;
    }
    // The mouse goes to the first button made, which is the cancel button for the kinds of the
    // default branch; kind 5 prefers the accept button.
    const int default_button = (kind == 5 && ok_button) ? ok_button : first_button;
    // Runs before the sheet is activated, so the caller can still add elements of its own.
    if (dlg->sheet) dlg->sheet(x1, y1, x2, y2);
    for (int i = 0; i < n; i++)
        if (pages[i].created) pages[i].created(l.page[i].list);
    if (g_mouse_jump && default_button) Move_Mouse_Cursor_to_Button_of_PS(default_button);
    Activate_Prop_Sheet();
    pxBuff(buffering);
    Prop_Sheet_Displacement(&g_dx, &g_dy);
    for (int i = 0; i < n; i++)
        if (i != l.shown) Hide_Page(l, i);

    int result = 0;
    for (;;) {
        // Cleared before the callbacks of the round, so a request made by status, round or fill
        // survives until it is tested after the next event.
        g_cancel_request = 0;
        g_accept_request = 0;
        if (dlg->status) {
            char text[200];
            std::memset(text, 0, sizeof text);
            dlg->status(text);
            text[199] = '\0';
            Draw_Caption_Box(help_x + 30 + g_dx, y2 + g_dy - 26, right_x - 20 + g_dx,
                             y2 + g_dy - 9, text, 209, 1, 0x1000, BLACK_CI, BUTTON_CI);
        }
        if (default_button) Change_Activity_PS(default_button, 1);
        if (dlg->round) dlg->round(l.current);
        Apply_Page_Change(l);
        // A callback may have disabled the current page. The first enabled page replaces it
        // without asking page_change, as staying is no choice; if none is enabled, the page
        // remains.
        if (tabs && pages[l.current].kind == 0) {
            for (int i = 0; i < n; i++)
                if (Page_Enabled(pages[i])) {
                    l.current = i;
                    break;
                }
            if (l.current != l.shown) {
                Hide_Page(l, l.shown);
                l.shown = l.current;
            }
            Select_Tab(l);
        }
        if (tabs) Draw_Tab_Captions(l, false, true, false);
        Show_Page(l);

        int event;
        // A preset event stands in for the user's next action once and is then cleared: 200
        // commits right after the first fill.
        if (dlg->preset_button >= 0) {
            event = dlg->preset_button;
            dlg->preset_button = -1;
        } else {
            event = Edit_Prop_Sheet();
        }
        Prop_Sheet_Displacement(&g_dx, &g_dy);

        bool cancel = false, commit = false;
        if (event == 100) {
            cancel = true;
        } else if (event == 200) {
            commit = true;
        } else {
            int handled = 0;
            // The caller sees every event except 100 and 200 first; a nonzero return keeps the tab
            // and page handling below from acting on it.
            if (dlg->button) {
                Set_Hover_Activity(0);
                handled = dlg->button(event);
                Set_Hover_Activity(1);
            }
            if (!handled) {
                if (tabs && event >= 1000 && event <= 1999) {
                    const int page = event - 1000;
                    if (page < n && Page_Enabled(pages[page])) l.current = page;
                } else if (event >= 2000 && event <= 2999) {
                    const int page = event - 2000;
                    if (page < n && l.page[page].area >= 0) {
                        // The value fields get the click first; if they do not take it, it goes to
                        // the other items of the area.
                        int r = l.page[page].list >= 0
                                    ? Handle_Value_Field_List_Click(l.page[page].list)
                                    : 0;
                        if (!r) Handle_Scrollable_View_Area_Click(l.page[page].area);
                    }
                }
            }
            // Cancel wins when callbacks have requested both.
            if (g_cancel_request)
                cancel = true;
            else if (g_accept_request)
                commit = true;
        }
        if (commit) {
            g_cx += g_dx;
            g_cy += g_dy;
            // Fields are committed before the dialog's own accept is asked, so accept works on
            // committed values. A refusal from either starts a new round.
            if (Commit_Level_Fields(l.field_level)) continue;
            if (dlg->accept && dlg->accept()) continue;
            result = 1;
            break;
        }
        if (cancel) {
            if (event == 100) {
                g_cx += g_dx;
                g_cy += g_dy;
            }
            if (dlg->cancel && dlg->cancel()) continue;
            result = 0;
            break;
        }
    }

    Take_Down(l);
    if (dlg->close) dlg->close();
    // Stored for the next run with the same record, which then opens on this page.
    dlg->last_page = l.shown;
    Undefine_Prop_Sheet();
    l = DialogLevel();
    g_depth--;
    // The requests that ended this level do not reach the one around it.
    g_cancel_request = g_accept_request = 0;
    return result;
}

}  // namespace

void Init_Register_Dialog(RegisterDialog* d)
{
    if (!d) return;
    // Zero means no callbacks, computed tab width, tab height 30 and kind 0, which has cancel and
    // accept buttons; the values below are those for which 0 would not do.
    std::memset(d, 0, sizeof *d);
    d->capacity = 40;
    d->height = 150;
    d->width = 200;
    d->top = d->bottom = d->left = d->right = 8;
    d->last_page = -1;
    d->preset_button = -1;
}

void Init_Register_Pages(int count, RegisterPage* pages)
{
    if (!pages) return;
    for (int i = 0; i < count; i++) {
        RegisterPage& p = pages[i];
        // fill is null afterwards, and Run_Dialog makes no area for such a page, so the caller has
        // to set it before the run.
        std::memset(&p, 0, sizeof p);
        p.kind = 1;
        p.caption_colour = -9;
        p.disabled_colour = -6;
        p.area_x = p.area_y = p.area_width = p.area_height = -1;
        p.scroll_x = p.scroll_y = -1;
        p.list_width = -1;
        p.list_left = 30;
        p.list_top = 10;
    }
}

int Run_Register_Dialog(RegisterDialog* dialog, int count, RegisterPage* pages)
{
    return Run_Dialog(dialog, count, pages, false);
}

int Run_Page_Dialog(RegisterDialog* dialog, RegisterPage* page)
{
    return Run_Dialog(dialog, 1, page, true);
}

int Run_Compact_Register_Dialog(int height, int width, const char* title, int n,
                                RegisterPage* pages, RegisterStatusFct status, const char* help)
{
    if (!pages || n < 1 || g_depth >= REGISTER_DIALOG_DEPTH) return 0;
    const int NX = NPIXEL_X, NY = NPIXEL_Y;
    const bool one = n == 1;
    const int u = one ? 7 : 10, side = one ? 14 : 20, top = one ? 35 : 40;
    const int bottom = one ? 30 : 35, R = one ? 0 : 30;
    // This dialog keeps a centre apart from that of Run_Dialog. It follows the frame check but not
    // a later move by the user.
    if (!g_compact_centre_set) {
        g_compact_centre_set = true;
        g_ccx = NX / 2;
        g_ccy = NY / 2;
    }
    const int sw = Min(width, NX - side - 30) + side;
    const int tw = (sw - n + 1) / n;
    const int sh = Min(height, NY - 150 + (one ? 40 : 0)) + 125 - (one ? 46 : 0);
    int x1 = g_ccx - sw / 2, x2 = x1 + sw - 1, y1 = g_ccy - sh / 2, y2 = y1 + sh - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    g_ccx = (x1 + x2) / 2;
    g_ccy = (y1 + y2) / 2;
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, title ? title : "", 140, 1);

    DialogLevel& l = g_levels[g_depth++];
    l = DialogLevel();
    l.pages = pages;
    l.count = n;
    l.page.assign(static_cast<size_t>(n), PageState());
    l.x1 = x1;
    l.y1 = y1;
    l.x2 = x2;
    l.y2 = y2;
    l.tabs = one ? 0 : 1;
    l.tab_x = x1 + u;
    l.tab_top = y1 + top - 10;
    l.tab_bottom = l.tab_top + R;
    l.tab_right = x2 - u;
    l.tab_width = tw;
    l.tab_computed = 1;
    if (l.tabs) Build_Tabs(l, y2 - bottom, true);
    Push_Field_Level();
    l.field_level = Get_Field_Level();
    Set_Level_Accept_Fct(Accept_Pages_Of_Level);
    // All visible pages get an area here, with or without a fill callback.
    Create_Pages(l, x1 + u, y1 + top + R, x2 - u, y2 - bottom, true, true);

    const int yb = y2 - 29;
    // The button events are 1 and 2 here instead of 100 and 200, and only they end the loop; the
    // cancel and accept requests are not tested in it.
    const int brk = Add_Single_Button_to_PS(x1 + u - 3, yb, 1, 1, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Set_Comment_to_Button_PS(brk, "abbrechen");
    const int help_x = status ? x1 + u + 30 : (x1 + x2) / 2;
    if (help && help[0])
        Set_Comment_to_Button_PS(Add_Help_to_PS(help_x, yb, 1, 0, 0, help), "Hilfe");
    Set_Comment_to_Button_PS(Add_Single_Button_to_PS(x2 - u - 20, yb, 1, 2, nullptr,
                                                     SYMBOLIC_OK_RASTER, 0),
                             "bestätigen");
    if (brk) Move_Mouse_Cursor_to_Button_of_PS(brk);
    Activate_Prop_Sheet();
    Prop_Sheet_Displacement(&g_dx, &g_dy);
    for (int i = 1; i < n; i++) Hide_Page(l, i);

    int result = 0;
    for (;;) {
        if (status) {
            char text[200];
            std::memset(text, 0, sizeof text);
            status(text);
            text[199] = '\0';
            Draw_Caption_Box(help_x + 30 + g_dx, y2 + g_dy - 26, x2 - u - 40 + g_dx,
                             y2 + g_dy - 9, text, 209, 1, 0x1000, BLACK_CI, BUTTON_CI);
        }
        bool kinds_changed = false;
        for (int i = 0; l.tabs && i < n; i++) {
            // Kinds may change while the dialog runs. The tab state is compared with them in each
            // round, and the captions are redrawn in their colours only when one differed.
            const int activity = pages[i].kind == 1 ? 1 : -1;
            if (l.page[i].member > 0 && ActivState_of_Button_PS(l.page[i].member) != activity) {
                Change_Activity_PS(l.page[i].member, activity);
                kinds_changed = true;
            }
        }
        if (pages[l.current].kind != 1 && n > 1) {
            // Page 3 gives way to 2, and page 0, which has no left neighbour, to 1; n > 1
            // guarantees that page 1 exists.
            l.current = l.current > 0 ? l.current - 1 : 1;
        }
        if (l.current != l.shown) {
            Hide_Page(l, l.shown);
            l.shown = l.current;
        }
        Select_Tab(l);
        if (kinds_changed) Draw_Tab_Captions(l, true, true, true);
        Show_Page(l);
        const int event = Edit_Prop_Sheet();
        if (event == 1) {
            result = 0;
            break;
        }
        if (event == 2) {
            if (Commit_Level_Fields(l.field_level)) continue;
            result = 1;
            break;
        }
        if (event >= 1000 && event <= 1999 && event - 1000 < n) {
            if (pages[event - 1000].kind == 1) l.current = event - 1000;
        } else if (event >= 2000 && event <= 2999 && event - 2000 < n) {
            PageState& s = l.page[event - 2000];
            if (s.area >= 0) {
                int r = s.list >= 0 ? Handle_Value_Field_List_Click(s.list) : 0;
                if (!r) Handle_Scrollable_View_Area_Click(s.area);
            }
        }
    }
    Take_Down(l);
    Undefine_Prop_Sheet();
    l = DialogLevel();
    g_depth--;
    return result;
}

void Set_Page_Kind(int page, int kind)
{
    DialogLevel* l = Innermost();
    // Takes effect in the next round, when the loop looks at the kinds again.
    if (l && page >= 0 && page < l->count) l->pages[page].kind = kind;
}

int Get_Page_Kind(int page)
{
    DialogLevel* l = Innermost();
    if (l && page >= 0 && page < l->count) return l->pages[page].kind;
    return -1;
}

void Select_Register_Page(int page)
{
    DialogLevel* l = Innermost();
    if (!l || page < 0 || page >= l->count || page == l->current) return;
    const int old = l->current;
    // Set before the callback, so that Get_Selected_Register_Page already gives the new page
    // inside page_change; a refusal puts the old one back. The page itself appears in the next
    // round.
    l->current = page;
    if (l->dialog && l->dialog->page_change && l->dialog->page_change(old, page)) {
        l->current = old;
        return;
    }
    l->change_approved = 1;
    Select_Tab(*l);
}

int Get_Selected_Register_Page(void)
{
    DialogLevel* l = Innermost();
    return l ? l->current : -1;
}

void Set_Page_Refresh(int page, int flag)
{
    DialogLevel* l = Innermost();
    if (l && page >= 0 && page < l->count) l->page[page].refresh = flag;
}

int Commit_All_Levels(void)
{
    if (g_depth < 1) return 0;
    int r = Commit_Level_Fields(g_levels[g_depth - 1].field_level);
    if (r) return r;
    // The innermost level commits its fields; the levels around it, from the inside out, only have
    // their pages' accept callbacks run. The first nonzero answer is returned and the remaining
    // levels are not asked.
    for (int d = g_depth - 2; d >= 0; d--) {
        r = Accept_Pages_Of_Dialog(g_levels[d]);
        if (r) return r;
    }
    return 0;
}

void Get_Dialog_Position(int* x, int* y)
{
    DialogLevel* l = Innermost();
    // Corner at opening plus the displacement last inquired; 0 when no dialog is open.
    if (x) *x = l ? l->x1 + g_dx : 0;
    if (y) *y = l ? l->y1 + g_dy : 0;
}

// The three requests only set flags; the loop of Run_Dialog or Show_Page acts on them after the
// callback has returned.
void Request_Dialog_Cancel(void) { g_cancel_request = 1; }
void Request_Dialog_Accept(void) { g_accept_request = 1; }
void Request_Page_Rebuild(void) { g_rebuild_request = 1; }
// Read by Run_Dialog alone; the compact dialog moves the mouse to its cancel button regardless.
void Set_Mouse_Jump(int value) { g_mouse_jump = value; }
void Set_Mouse_Jump_On(void) { g_mouse_jump = 1; }
void Set_Mouse_Jump_Off(void) { g_mouse_jump = 0; }
int Get_Dialog_Depth(void) { return g_depth; }

int Get_Dialog_Page_Area(int page)
{
    DialogLevel* l = Innermost();
    if (l && page >= 0 && page < l->count) return l->page[page].area;
    return -1;
}
