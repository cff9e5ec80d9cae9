// Cell store of the sheet tables.
#include "platform/zelkwin/zw_tables.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/msvcrt/msvcrt.h"
#include "platform/zelkwin/zw_core.h"
#include "platform/zelkwin/zw_events.h"
#include "platform/zelkwin/zw_log.h"
#include "platform/zelkwin/zw_look.h"
#include "platform/zelkwin/zw_screen.h"
#include "platform/zelkwin/zw_queue.h"
#include "platform/zelkwin/zw_test.h"

namespace {

// Keeps the contents of sheet tables and string lists in maps keyed by handle and draws them on
// the current sheet. A table must exist before columns can join it; fill calls then store a value,
// raise the table's length and redraw the affected rows, and the getters read the same store.
// Lists report their choice through an int that the caller supplies. One mutex guards the maps:
// the table drawing helpers expect it held, while list functions release it before asking for a
// redraw, because ZW_Draw_Stringlist locks it again. A reset detaches everything from sheets and
// caller variables but keeps handles and contents.
struct Column {
    int table = 0;
    int x = 0, y = 0, width = 1;    // top left of the first cell, characters
    std::string fmt;                // number columns
    int code = 0;                   // Set_Tabel_Column_ReturnCode
    int deactiv_colour = -1;
    bool text = false;
    bool counter = false;           // row numbers 1, 2, ... (never filled)
    std::vector<double> values;     // number columns: one per row
    std::vector<std::string> texts; // text columns: one per row
};

// Activity 0 blanks the cells to the menu colour, 1 shows them as active fields, and other values
// show them in the deactivated colours. The length can include empty rows, since filling row 5 of
// an empty table makes it 6.
struct Table {
    int max_rows = 0;
    int length = 0;  // highest filled row + 1
    int activity = 1;
    int visible = 0;  // rows shown
    int sheet = 0;    // the sheet it was added to
};

// Not recursive: a function that holds it must not call one of the public functions here that lock
// it.
std::mutex g_mutex;
std::map<int, Table> g_tables;
std::map<int, Column> g_columns;
struct Stringlist {
    int id = 0;
    int sheet = 0;              // the sheet it was added to; -1 after a reset of the layer
    // Belongs to the caller and must stay valid until ZW_Reset_Tables clears it, because drawing
    // reads it and picking, stepping and choosing write it. Null means that no entry is shown.
    int* chosen = nullptr;
    int activity = 1;
    int capacity = 0;
    int rows = 1;               // rows of the opened list
    int top = 0;                // entry in the first row of the opened list
    bool steps = false;         // step buttons beside the list
    std::vector<ZWListEntry> entries;
};
std::map<int, Stringlist> g_lists;
// Tables, columns and lists draw from this one counter, so a handle names exactly one of them and
// can be looked up in several maps without confusion. As numbering starts well above 0, 0 is free
// to mean failure.
int g_next_handle = 100001;

// The column of the requested kind when row is a row of its table.
Column* cell_column(int column, int row, bool text) {
    auto c = g_columns.find(column);
    // Asking for text in a number column, or the reverse, counts as a missing cell, as does a
    // count column, whose numbers are computed and not stored.
    if (c == g_columns.end() || c->second.text != text || c->second.counter) return nullptr;
    // The lookup with at() relies on add_column accepting known tables only, and on tables staying
    // in the map once added.
    const Table& t = g_tables.at(c->second.table);
    return row >= 0 && row < t.max_rows ? &c->second : nullptr;
}

// Raises the length and never lowers it; Re_Check_Tabel and Destroy_Tabel_Contents are the ways to
// shrink it. The caller must already have checked the row.
void mark_row(Column* c, int row) {
    Table& t = g_tables.at(c->table);
    t.length = std::max(t.length, row + 1);
}

// Expects g_mutex to be held. An unknown table gives 0 without using up a handle.
int add_column(int table, bool text, int x, int y, int width, const char* fmt) {
    auto t = g_tables.find(table);
    if (t == g_tables.end()) return 0;
    const int h = g_next_handle++;
    Column& c = g_columns[h];
    c.table = table;
    c.text = text;
    c.x = x;
    c.y = y;
    c.width = std::max(width, 1);
    // The format is copied, so the caller's string may go away afterwards. It is later applied to
    // one double and has to suit that; a null format falls back to %g.
    c.fmt = fmt ? fmt : "%g";
    // Every row is there from the start, so texts handed out stay in place.
    if (text)
        c.texts.resize(t->second.max_rows);
    else
        c.values.resize(t->second.max_rows, 0.0);
    return h;
}

enum { kCellHeight = 15 };

// One cell of a column as the sheet shows it: a field, and the row's value while the row is in
// use (number columns with their format, the count column with the row number).
void draw_cell(const Table& t, const Column& c, int row) {
    // Rows follow each other every 15 pixels, so row 2 of a column at y 100 covers 130 to 144.
    const int x1 = c.x, y1 = c.y + kCellHeight * row;
    // Cells measure their characters as number fields do.
    const int adv = std::max(1, zw_text_width("XX", 2, 0x1000) - zw_text_width("X", 1, 0x1000));
    // With a step of 5 pixels a character, a column 6 characters wide ends 38 pixels right of its
    // left edge; the extra 8 pixels are margin.
    const int x2 = x1 + adv * c.width + 8, y2 = y1 + kCellHeight - 1;
    if (t.activity == 0) {
        zw_fill(x1, y1, x2, y2, MENUE_CI);
        return;
    }
    // A count column gets the background of a deactivated field even in an active table, because
    // the user cannot fill it.
    zw_fill(x1, y1, x2, y2, t.activity == 1 && !c.counter ? WHITE_CI : EDIT_BG_CI);
    ZW_Draw_Frame(x1, y1, x2, y2, MENUE_SHAD_CI, MENUE_SUN_CI);
    // Rows beyond the length keep their empty field. This is what separates an unused row from one
    // that holds the number 0, which is printed.
    if (row >= t.length && !(c.counter && row < t.length)) return;
    char buf[64] = "";
    if (c.text)
        crt_snprintf(buf, sizeof buf, "%s", c.texts[(size_t)row].c_str());
    else
        crt_snprintf(buf, sizeof buf, c.fmt.c_str(), c.counter ? row + 1.0 : c.values[(size_t)row]);
    // The column's own deactivated colour applies when it is 0 or above; the default of -1 selects
    // dark grey. Count columns take this path in an active table too.
    const int ci = t.activity == 1 && !c.counter ? BLACK_CI : c.deactiv_colour >= 0 ? c.deactiv_colour : DGREY_CI;
    zw_text(x1 + 3, y1 + 1 + zw_font_ascent(0x1000), buf, -1, 0x1000, ci);
}

// A table stays in the store when its sheet is not showing, so its drawing has to be held back
// here. Sheet 0 means that the table belongs to no sheet.
bool table_shown(const Table& t) {
    return t.sheet != 0 && t.sheet == ZW_Current_Sheet() && ZW_Current_Sheet_Active();
}

// Expects g_mutex to be held, as it walks both maps. The row limit is the smaller of both counts:
// a table showing 10 rows but holding 4 draws 4, which keeps draw_cell inside the value vectors.
void draw_table(int table) {
    auto t = g_tables.find(table);
    if (t == g_tables.end() || !table_shown(t->second)) return;
    for (const auto& [handle, c] : g_columns)
        if (c.table == table)
            for (int r = 0; r < std::min(t->second.visible, t->second.max_rows); ++r) draw_cell(t->second, c, r);
}

// Redraws the row across every column of the table, not just the given one: when a fill raises the
// length, the neighbours in that row come into use and must show their values too. The row must
// lie within the table.
void draw_row(const Column& c, int row) {
    const Table& t = g_tables.at(c.table);
    if (!table_shown(t) || row >= t.visible) return;
    for (const auto& [handle, k] : g_columns)
        if (k.table == c.table) draw_cell(t, k, row);
}

}  // namespace

// Takes the lock once for the whole pass, since draw_table does not lock. Tables of the sheet
// still stay undrawn unless that sheet is current and active.
void ZW_Draw_Sheet_Tables(int sheet) {
    std::lock_guard<std::mutex> lock(g_mutex);
    for (const auto& [handle, t] : g_tables)
        if (t.sheet == sheet) draw_table(handle);
}

int Add_Tabel_to_PS(int visible_rows, int max_rows) {
    ZW_Log_Call("Add_Tabel_to_PS", "%d,%d", visible_rows, max_rows);
    // A table needs at least one row; the refusal comes before a handle is used.
    if (max_rows < 1) return 0;
    std::lock_guard<std::mutex> lock(g_mutex);
    const int h = g_next_handle++;
    g_tables[h].max_rows = max_rows;
    g_tables[h].visible = std::max(visible_rows, 0);
    g_tables[h].sheet = ZW_Current_Sheet();
    return h;
}

int Add_Doub_Column_to_Tabel(int table, int x, int y, int width, const char* fmt) {
    ZW_Log_Call("Add_Doub_Column_to_Tabel", "%d,%d,%d,%d,%s", table, x, y, width,
                ZW_Log_Text(fmt).c_str());
    std::lock_guard<std::mutex> lock(g_mutex);
    return add_column(table, false, x, y, width, fmt);
}

int Add_Text_Column_to_Tabel(int table, int x, int y, int width) {
    ZW_Log_Call("Add_Text_Column_to_Tabel", "%d,%d,%d,%d", table, x, y, width);
    std::lock_guard<std::mutex> lock(g_mutex);
    return add_column(table, true, x, y, width, nullptr);
}

// Returns 1 when stored, and 0 for an unknown column, a text or count column, or a row outside the
// table.
int Fill_Doub_Column_of_Tabel(int column, int row, double value) {
    ZW_Log_Call("Fill_Doub_Column_of_Tabel", "%d,%d,%.17g", column, row, value);
    std::lock_guard<std::mutex> lock(g_mutex);
    Column* c = cell_column(column, row, false);
    if (!c) return 0;
    c->values[row] = value;
    // The old length has to be read before mark_row raises it, as the redraw starts from it.
    const int before = g_tables.at(c->table).length;
    mark_row(c, row);
    // Draws the rows that the fill brought into use as well as the filled one. With length 2,
    // filling row 5 draws rows 2 to 5; with length 4, filling row 1 draws row 1 alone.
    for (int r = std::min(before, row); r <= row; ++r) draw_row(*c, r);
    return 1;
}

// Works as Fill_Doub_Column_of_Tabel does, for text columns. A null text is stored as an empty
// one, yet the row still counts towards the length.
int Fill_Text_Column_of_Tabel(int column, int row, const char* text) {
    ZW_Log_Call("Fill_Text_Column_of_Tabel", "%d,%d,%s", column, row, ZW_Log_Text(text).c_str());
    std::lock_guard<std::mutex> lock(g_mutex);
    Column* c = cell_column(column, row, true);
    if (!c) return 0;
    c->texts[row] = text ? text : "";
    const int before = g_tables.at(c->table).length;
    mark_row(c, row);
    for (int r = std::min(before, row); r <= row; ++r) draw_row(*c, r);
    return 1;
}

double Get_Doub_Column_of_Tabel(int column, int row) {
    ZW_Log_Call("Get_Doub_Column_of_Tabel", "%d,%d", column, row);
    std::lock_guard<std::mutex> lock(g_mutex);
    auto k = g_columns.find(column);
    // Count columns are answered before cell_column, which would reject them. The number is the
    // row plus 1 for every row of the table, filled or not: row 0 gives 1.
    if (k != g_columns.end() && k->second.counter)
        return row >= 0 && row < g_tables.at(k->second.table).max_rows ? row + 1.0 : 0.0;
    const Column* c = cell_column(column, row, false);
    // An unknown cell reads as 0.0, the same as an unfilled one, so the caller cannot tell them
    // apart from the result.
    return c ? c->values[row] : 0.0;
}

const char* Get_Text_Column_of_Tabel(int column, int row) {
    ZW_Log_Call("Get_Text_Column_of_Tabel", "%d,%d", column, row);
    std::lock_guard<std::mutex> lock(g_mutex);
    const Column* c = cell_column(column, row, true);
    // The pointer leads into the column's own string, so a later fill or clearing of this cell can
    // change the text or make the pointer invalid. Callers that need the text longer must copy it.
    return c ? c->texts[row].c_str() : "";
}

void Set_Tabel_Column_ReturnCode(int column, int code) {
    ZW_Log_Call("Set_Tabel_Column_ReturnCode", "%d,%d", column, code);
    std::lock_guard<std::mutex> lock(g_mutex);
    auto c = g_columns.find(column);
    if (c != g_columns.end()) c->second.code = code;
}

void Set_Column_Deactiv_Color(int column, int colour) {
    ZW_Log_Call("Set_Column_Deactiv_Color", "%d,%d", column, colour);
    std::lock_guard<std::mutex> lock(g_mutex);
    auto c = g_columns.find(column);
    if (c != g_columns.end()) c->second.deactiv_colour = colour;
}

ZWColumnInfo ZW_Tabel_Column_Info(int column) {
    std::lock_guard<std::mutex> lock(g_mutex);
    auto c = g_columns.find(column);
    // The values for an unknown column equal those of a new column: no return code and no colour
    // of its own.
    if (c == g_columns.end()) return ZWColumnInfo{0, -1};
    return ZWColumnInfo{c->second.code, c->second.deactiv_colour};
}

int Inquire_Tabel_Length(int table) {
    ZW_Log_Call("Inquire_Tabel_Length", "%d", table);
    std::lock_guard<std::mutex> lock(g_mutex);
    auto t = g_tables.find(table);
    return t == g_tables.end() ? 0 : t->second.length;
}

namespace {

// A list shows its chosen entry in a box of `width` characters of the normal font (5 pixels a
// character, 4 pixels of margin each side), the drop button or the two step buttons at its
// right; a press on the box or the drop button opens the list below it as wide as box and button
// (above it when the screen has no room below), `rows` rows of 16 pixels (rows 1: up to 10 rows,
// as many as it has).
const int kListButton = 16;  // the drop or step buttons, right of the box
const int kListHeight = 20;

// Box width in pixels for a number of characters, at least one: with a step of 5 pixels, 10
// characters need 58.
int list_box_width(int width) {
    const int adv = std::max(1, zw_text_width("XX", 2, 0x1000) - zw_text_width("X", 1, 0x1000));
    return adv * std::max(width, 1) + 8;
}

// One entry as much of it as fits from x1 to x2 (both drawn), on the row from y (16 pixels).
void draw_entry(const ZWListEntry& e, int x1, int x2, int y, int ci) {
    // Characters are dropped from the end until the rest fits, so a long entry is cut and never
    // runs into the frame or button. If not even one fits, nothing of it remains.
    int n = (int)e.text.size();
    while (n > 0 && zw_text_width(e.text.c_str(), n, 0x1000) > x2 - x1 + 1) --n;
    zw_text(x1, y + 2 + zw_font_ascent(0x1000), e.text.c_str(), n, 0x1000, ci);
}

}  // namespace

int Add_Stringlist_to_PS(int x, int y, int id, int width, int rows, int* chosen) {
    ZW_Log_Call("Add_Stringlist_to_PS", "%d %d %d %d %d", x, y, id, width, rows);
    const int sheet = ZW_Current_Sheet();
    int h = 0;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        h = g_next_handle++;
        g_lists[h].id = id;
        g_lists[h].sheet = sheet;
        g_lists[h].chosen = chosen;
        g_lists[h].rows = std::max(rows, 1);
    }
    // Done after the lock is released, so that any drawing this starts can enter
    // ZW_Draw_Stringlist. The rectangle takes in both the box and the button.
    ZW_Add_List_Item(x, y, x + list_box_width(width) + kListButton, y + kListHeight, h, id);
    return h;
}

void ZW_Draw_Stringlist(int list, int x1, int y1, int x2, int y2, int activity) {
    ZWListEntry shown{0, ""};
    bool steps = false, has = false;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        auto l = g_lists.find(list);
        if (l == g_lists.end()) return;
        const Stringlist& s = l->second;
        // A missing variable and a number outside the entries both leave the box empty. The number
        // can be out of range after a truncation, which does not adjust it.
        const int chosen = s.chosen ? *s.chosen : -1;
        has = chosen >= 0 && (size_t)chosen < s.entries.size();
        if (has) shown = s.entries[(size_t)chosen];
        steps = s.steps;
    }
    // The button strip is taken off the right edge. For a list added at x with a box 58 pixels
    // wide, x2 is x + 74 and the box ends at x + 57.
    const int xr = x2 - kListButton - 1;
    zw_fill(x1, y1, xr, y2, activity == 1 ? WHITE_CI : EDIT_BG_CI);
    ZW_Draw_Frame(x1, y1, xr, y2, MENUE_SHAD_CI, MENUE_SUN_CI);
    // A pixel between the text and the frame on either side.
    if (has) draw_entry(shown, x1 + 2, xr - 2, y1 + 1, activity == 1 ? std::max(shown.colour, 0) : DGREY_CI);
    // The two step buttons share the height of the box, split at its middle; otherwise one drop
    // button fills it.
    if (steps) {
        const int ym = (y1 + y2) / 2;
        ZW_Draw_Button(xr + 1, y1, x2, ym, "\x1E", nullptr, activity);
        ZW_Draw_Button(xr + 1, ym + 1, x2, y2, "\x1F", nullptr, activity);
    } else {
        ZW_Draw_Button(xr + 1, y1, x2, y2, "\x1F", nullptr, activity);
    }
}

bool ZW_Stringlist_Stepped(int list) {
    std::lock_guard<std::mutex> lock(g_mutex);
    auto l = g_lists.find(list);
    return l != g_lists.end() && l->second.steps;
}

// Runs its own event loop until the list closes. Returns true when an entry was picked, even the
// one already chosen, and false when the list is unknown, not active or closed without a pick.
bool ZW_Stringlist_Drop(int list, int x1, int y1, int x2, int y2) {
    std::vector<ZWListEntry> entries;
    int chosen = -1, rows = 1, top = 0;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        auto l = g_lists.find(list);
        if (l == g_lists.end() || l->second.activity != 1) return false;
        Stringlist& s = l->second;
        // Works on a copy, so the lock need not be held while the loop waits for the user and
        // handles events.
        entries = s.entries;
        chosen = s.chosen ? *s.chosen : -1;
        rows = s.rows > 1 ? s.rows : std::clamp((int)entries.size(), 1, 10);
        // The chosen entry in view, the rows filled as far as the entries go.
        if (chosen >= 0 && chosen < s.top) s.top = chosen;
        // Scrolls down just far enough to make the chosen entry the last row: with 5 rows and
        // entry 12 chosen, the top becomes 8 and entries 8 to 12 show.
        if (chosen >= s.top + rows) s.top = chosen - rows + 1;
        // With 14 entries and 5 rows the top stays within 0 and 9. When there are fewer entries
        // than rows the upper limit is 0, so the bounds stay in order.
        s.top = std::clamp(s.top, 0, std::max(0, (int)entries.size() - rows));
        top = s.top;
    }
    const int h = 16 * rows + 4;
    int py1 = y2 + 1;
    // Moves above the box only when the list would pass the bottom of the screen and fits above.
    // Where neither side has room it stays below.
    if (py1 + h > NPIXEL_Y - 1 && y1 - h - 1 >= 0) py1 = y1 - h - 1;
    const int px1 = x1, px2 = x2, py2 = py1 + h;
    // The covered pixels are kept before anything is painted, and put back once the loop ends.
    const int saved = zw_save_rect(px1, py1, px2, py2);
    zw_fill(px1, py1, px2, py2, WHITE_CI);
    ZW_Draw_Frame(px1, py1, px2, py2, BLACK_CI, BLACK_CI);
    for (int r = 0; r < rows && top + r < (int)entries.size(); ++r) {
        const int ya = py1 + 2 + 16 * r;
        if (top + r == chosen) zw_fill(px1 + 2, ya, px2 - 2, ya + 15, MENUE_SUN_CI);
        const ZWListEntry& e = entries[(size_t)(top + r)];
        draw_entry(e, px1 + 4, px2 - 3, ya, std::max(e.colour, 0));
    }
    ZW_Screen_Changed();
    ZW_Modal_Shot(false);
    // The next press picks the row under the pointer; a press elsewhere or Esc closes the list
    // unchanged; other events close it and stay queued.
    int pick = -1;
    for (;;) {
        ZW_Signal_Response();
        ZWEvent ev;
        if (!ZW_Peek_Event(&ev)) break;
        // Releases and movements, including the release of the press that opened the list, must
        // not close it, so they are taken from the queue and the loop goes on.
        if (ev.kind == ZW_EV_RELEASE || ev.kind == ZW_EV_MOVE || ev.kind == ZW_EV_RRELEASE) {
            ZW_Drop_Event();
            ZW_Apply_Mouse_Event(ev);
            continue;
        }
        if (ev.kind == ZW_EV_PRESS || ev.kind == ZW_EV_RPRESS) {
            ZW_Drop_Event();
            ZW_Apply_Mouse_Event(ev);
            ZWEvent next;
            // Takes the release that belongs to this press as well, so that it is not left in the
            // queue for the sheet beneath.
            if (ZW_Peek_Event(&next) && (next.kind == ZW_EV_RELEASE || next.kind == ZW_EV_RRELEASE)) {
                ZW_Drop_Event();
                ZW_Apply_Mouse_Event(next);
            }
            // The 2 is the margin above the first row: with the list at y 100, a press at 140
            // gives 38 / 16, row 2.
            const int row = (ev.b - py1 - 2) / 16;
            // The lower bound on y matters because the division rounds towards zero, so a press
            // just above the first row would otherwise count as row 0. A right press closes the
            // list without picking, as does a press on a row past the last entry.
            if (ev.kind == ZW_EV_PRESS && ev.a > px1 && ev.a < px2 && ev.b > py1 + 1 && row < rows &&
                top + row < (int)entries.size())
                pick = top + row;
            break;
        }
        if (ev.kind == ZW_EV_KEY && ev.a == ZW_KEY_ESC) ZW_Drop_Event();
        break;
    }
    zw_restore_rect(saved);
    if (pick >= 0) {
        std::lock_guard<std::mutex> lock(g_mutex);
        // The list is looked up again, and its variable checked again, because the lock was free
        // during the loop and a reset may have cleared the pointer.
        auto l = g_lists.find(list);
        if (l != g_lists.end() && l->second.chosen) *l->second.chosen = pick;
    }
    ZW_Redraw_List_Item(list);
    return pick >= 0;
}

// The new entry's number is the count of entries before it, so numbering starts at 0.
int Fill_Stringlist_of_PS(int list, int colour, const char* text) {
    ZW_Log_Call("Fill_Stringlist_of_PS", "%d %d %s", list, colour, ZW_Log_Text(text).c_str());
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        auto l = g_lists.find(list);
        if (l == g_lists.end()) return 0;
        l->second.entries.push_back(ZWListEntry{colour, text ? text : ""});
    }
    // Needed even though the choice has not changed: the caller's variable may already name this
    // entry, which can be shown only now.
    ZW_Redraw_List_Item(list);
    return 1;
}

void Truncate_Stringlist_of_PS(int list, int keep, int capacity) {
    ZW_Log_Call("Truncate_Stringlist_of_PS", "%d %d %d", list, keep, capacity);
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        auto l = g_lists.find(list);
        if (l == g_lists.end()) return;
        if (keep < 0) keep = 0;
        // Shortens only. Without the test, a keep above the present count would add blank entries.
        if ((size_t)keep < l->second.entries.size()) l->second.entries.resize((size_t)keep);
        // The capacity is never set below the number kept: keep 5 with capacity 3 stores 5.
        l->second.capacity = std::max(keep, capacity);
    }
    ZW_Redraw_List_Item(list);
}

void Resize_Stringlist_of_PS(int list, int capacity) {
    ZW_Log_Call("Resize_Stringlist_of_PS", "%d %d", list, capacity);
    std::lock_guard<std::mutex> lock(g_mutex);
    auto l = g_lists.find(list);
    if (l != g_lists.end()) l->second.capacity = std::max(capacity, 0);
}

std::vector<ZWListEntry> ZW_Stringlist_Entries(int list) {
    std::lock_guard<std::mutex> lock(g_mutex);
    auto l = g_lists.find(list);
    return l == g_lists.end() ? std::vector<ZWListEntry>() : l->second.entries;
}

int Add_Count_Column_to_Tabel(int table, int x, int y, int width) {
    ZW_Log_Call("Add_Count_Column_to_Tabel", "%d,%d,%d,%d", table, x, y, width);
    std::lock_guard<std::mutex> lock(g_mutex);
    const int h = add_column(table, false, x, y, width, "%.0f");
    // The check keeps a failed add from creating a stray column under handle 0.
    if (h) g_columns[h].counter = true;
    return h;
}

// Empties the cells but leaves the columns and their row vectors at full size, since the other
// functions index them up to the table's row count.
void Destroy_Tabel_Contents(int table) {
    ZW_Log_Call("Destroy_Tabel_Contents", "%d", table);
    std::lock_guard<std::mutex> lock(g_mutex);
    auto t = g_tables.find(table);
    if (t == g_tables.end()) return;
    for (auto& [handle, c] : g_columns) {
        if (c.table != table || c.counter) continue;
        std::fill(c.values.begin(), c.values.end(), 0.0);
        for (std::string& text : c.texts) text.clear();
    }
    t->second.length = 0;
    draw_table(table);
}

// Works the length out again from the contents, dropping empty rows at the end. A number cell
// holding 0.0 counts as empty here, so a zero filled into the last row no longer holds the length
// up.
int Re_Check_Tabel(int table) {
    ZW_Log_Call("Re_Check_Tabel", "%d", table);
    std::lock_guard<std::mutex> lock(g_mutex);
    auto t = g_tables.find(table);
    if (t == g_tables.end()) return 0;
    int length = 0;
    for (const auto& [handle, c] : g_columns) {
        if (c.table != table || c.counter) continue;
        // Searches upwards from the last row and stops at the length found so far, as a column can
        // only raise it. If one column reaches row 3, the length is 4 and the next column is
        // searched down to row 4.
        for (int r = t->second.max_rows - 1; r >= length; --r)
            if (c.text ? !c.texts[r].empty() : c.values[r] != 0.0) {
                length = r + 1;
                break;
            }
    }
    t->second.length = length;
    draw_table(table);
    return length;
}

void Add_SingleStep_to_Stringlist(int list) {
    ZW_Log_Call("Add_SingleStep_to_Stringlist", "%d", list);
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        auto l = g_lists.find(list);
        if (l == g_lists.end()) return;
        l->second.steps = true;
    }
    ZW_Redraw_List_Item(list);
}

bool ZW_Stringlist_Step(int list, int step) {
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        auto l = g_lists.find(list);
        if (l == g_lists.end() || l->second.activity != 1 || !l->second.chosen) return false;
        // Steps do not wrap round: going back from entry 0 or on from the last one returns false
        // and changes nothing. With nothing chosen (-1), a step of 1 selects entry 0.
        const int next = *l->second.chosen + step;
        if (next < 0 || (size_t)next >= l->second.entries.size()) return false;
        *l->second.chosen = next;
    }
    ZW_Redraw_List_Item(list);
    return true;
}

// On false, the reason is written only when a matching list exists but lacks the entry; with no
// matching list it is left untouched, so the caller can tell the two cases apart.
bool ZW_Choose_Stringlist(int id, int entry, std::string* why) {
    const int sheet = ZW_Current_Sheet();
    int list = 0;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        // Runs from the highest handle down, so the list added last wins when several active ones
        // on the sheet share the id.
        for (auto l = g_lists.rbegin(); l != g_lists.rend(); ++l) {
            Stringlist& s = l->second;
            if (s.id != id || s.sheet != sheet || s.activity != 1) continue;
            if (entry < 0 || (size_t)entry >= s.entries.size()) {
                *why = "list " + std::to_string(id) + " has no entry " + std::to_string(entry) +
                       " (it has " + std::to_string(s.entries.size()) + ", from 0)";
                return false;
            }
            if (s.chosen) *s.chosen = entry;
            list = l->first;
            break;
        }
    }
    if (!list) return false;
    ZW_Redraw_List_Item(list);
    return true;
}

bool ZW_Fill_Cell_By_Code(int id, int row, const std::string& text, std::string* why) {
    int column = 0;
    bool is_text = false;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        // As with lists, the newest match wins. Count columns and columns of tables that are not
        // active are passed over.
        for (auto c = g_columns.rbegin(); c != g_columns.rend(); ++c)
            if (c->second.code == id && !c->second.counter &&
                g_tables.at(c->second.table).activity == 1) {
                column = c->first;
                is_text = c->second.text;
                break;
            }
    }
    // No matching column returns false without a reason; the failures below do give one.
    if (!column) return false;
    const std::string where = "column " + std::to_string(id) + " has no row " + std::to_string(row);
    // The lock has been released by now, which is essential because the fill functions take it
    // themselves. They also check the row, so a 0 from them is reported as a missing row.
    if (is_text) {
        if (Fill_Text_Column_of_Tabel(column, row, text.c_str()) == 1) return true;
        *why = where;
        return false;
    }
    double value = 0.0;
    if (!ZW_Script_Number(text, &value)) {
        *why = "\"" + text + "\" is no number for the number column " + std::to_string(id);
        return false;
    }
    if (Fill_Doub_Column_of_Tabel(column, row, value) == 1) return true;
    *why = where;
    return false;
}

// Accepts the handle of a list or of a table. A table is redrawn at once, while for a list the new
// state is only stored.
bool ZW_Set_Table_Activity(int handle, int activity) {
    std::lock_guard<std::mutex> lock(g_mutex);
    auto l = g_lists.find(handle);
    if (l != g_lists.end()) {
        l->second.activity = activity;
        return true;
    }
    auto t = g_tables.find(handle);
    if (t != g_tables.end()) {
        t->second.activity = activity;
        draw_table(handle);
        return true;
    }
    return false;
}

int ZW_Stringlist_Activity(int list) {
    std::lock_guard<std::mutex> lock(g_mutex);
    auto l = g_lists.find(list);
    return l == g_lists.end() ? 0 : l->second.activity;
}

// Contents and handles survive, so values can still be read afterwards. The caller's variables may
// no longer exist, so the lists must let go of them here.
void ZW_Reset_Tables(void) {
    std::lock_guard<std::mutex> lock(g_mutex);
    for (auto& [handle, l] : g_lists) {
        l.sheet = -1;
        l.chosen = nullptr;
    }
    for (auto& [handle, c] : g_columns) c.code = 0;
    for (auto& [handle, t] : g_tables) t.sheet = -1;
}
