// Value-field lists: row records in a view area with delete, duplicate and append buttons, and
// column header menus that sort or fill a column.
#include "itools/ui_valuefields.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "juvlib/juv_heap.h"
#include "platform/msvcrt/msvcrt.h"
#include "itools/view_area.h"
#include "itools/view_click.h"
#include "itools/view_items.h"
#include "platform/zelkgrft/zelkgrft.h"
#include "platform/zelkwin/zelkwin.h"

// Manages editable tables whose rows are caller-defined records drawn into a view area. A list is
// addressed by its index in this fixed table, from Create_Value_Field_List until
// Free_Value_Field_List releases the slot. Draw_Value_Field_List registers buttons that put a row
// or column number into the list's request fields, and Handle_Value_Field_List_Click acts on those
// requests. Row numbers are fixed at drawing time, so the list has to be redrawn after rows were
// added or removed and before the next click.
ValueFieldList ValueFieldLists[VALUE_FIELD_LIST_COUNT];
// The menu callbacks take no arguments, so the list and column reach them through these two
// globals. They are set while the column menu runs and go back to -1 and null afterwards; outside
// that time the callbacks do nothing.
int ValueFieldMenuList = -1;
ValueFieldColumn* ValueFieldMenuColumn = nullptr;

namespace {

// Tree-view picture: one plane of bits per palette colour.
using TreePicture = TreeViewImage;

// Plane bits: an outline (first plane) and a filled inside (the others).
unsigned char Outline_Bits[16 * 5];
// Both arrays hold 16 rows of 5 bytes, enough for 40 pixels a row. The pictures point into them
// instead of owning copies, so changing the bits changes all of them.
unsigned char Fill_Bits[16 * 5];

// The variable pointer is followed when rgb is 0, so it may be null just for entries with rgb 1.
struct PaletteColour {
    int rgb;  // 1: r, g, b below; 0: a colour variable
    int r, g, b;
    const int* variable;
};

TreePicture Delete_Picture, Duplicate_Picture, Duplicate_Grey_Picture, Append_Picture,
    Column_Picture;
bool Initialised = false;

// Stores one bit per pixel with the leftmost pixel in the highest bit. Width 35 gives (35 + 7) / 8
// = 5 bytes a row; an inner pixel at x = 10 falls into byte 1 with mask 0x80 >> 2 = 0x20.
void Make_Bits(int width)
{
    int bpr = (width + 7) / 8;
    std::memset(Outline_Bits, 0, sizeof Outline_Bits);
    std::memset(Fill_Bits, 0, sizeof Fill_Bits);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < width; ++x) {
            bool edge = y == 0 || y == 15 || x == 0 || x == width - 1;
            unsigned char* row = (edge ? Outline_Bits : Fill_Bits) + y * bpr;
            row[x / 8] = static_cast<unsigned char>(row[x / 8] | (0x80 >> (x % 8)));
        }
}

void Make_Picture(TreePicture* p, int width, const PaletteColour* palette, int n)
{
    p->planes = n;
    for (int i = 0; i < n; ++i) {
        const PaletteColour& c = palette[i];
        p->plane[i].colour = c.rgb ? Nearest_Color_Index(c.r, c.g, c.b) : *c.variable;
        p->plane[i].width = width;
        p->plane[i].height = 16;
        // Must match the row length used by Make_Bits(35). It stays 5 for narrower pictures too,
        // because they read the same rows.
        p->plane[i].bytes_per_row = 5;
        p->plane[i].bits = i == 0 ? Outline_Bits : Fill_Bits;
    }
}

// Runs on the first Create_Value_Field_List call. The colour indexes are looked up at that moment
// and kept in the pictures, so the palette has to be ready by then.
void Initialise(void)
{
    if (Initialised) return;
    Initialised = true;
    for (ValueFieldList& l : ValueFieldLists) l.in_use = 0;
    Make_Bits(35);
    const PaletteColour del[] = {{0, 0, 0, 0, &BLACK_CI}, {0, 0, 0, 0, &WHITE_CI},
                                 {1, 255, 255, 0, nullptr}, {1, 239, 195, 0, nullptr},
                                 {1, 224, 160, 64, nullptr}};
    const PaletteColour dup[] = {{1, 0, 0, 0, nullptr},       {1, 255, 255, 255, nullptr},
                                 {1, 0, 0, 255, nullptr},     {1, 255, 138, 138, nullptr},
                                 {1, 187, 187, 187, nullptr}, {1, 255, 0, 0, nullptr}};
    const PaletteColour grey[] = {{1, 208, 208, 208, nullptr}, {1, 240, 240, 240, nullptr},
                                  {1, 64, 160, 192, nullptr},  {1, 128, 192, 192, nullptr},
                                  {1, 176, 176, 176, nullptr}};
    const PaletteColour app[] = {{0, 0, 0, 0, &BLACK_CI}, {0, 0, 0, 0, &WHITE_CI},
                                 {1, 255, 0, 0, nullptr}};
    const PaletteColour col[] = {{0, 0, 0, 0, &BLACK_CI},     {0, 0, 0, 0, &WHITE_CI},
                                 {1, 0, 0, 255, nullptr},     {1, 0, 128, 128, nullptr},
                                 {1, 128, 128, 128, nullptr}, {1, 200, 200, 170, nullptr},
                                 {1, 0, 160, 192, nullptr}};
    Make_Picture(&Delete_Picture, 13, del, 5);
    Make_Picture(&Duplicate_Picture, 17, dup, 6);
    Make_Picture(&Duplicate_Grey_Picture, 17, grey, 5);
    Make_Picture(&Append_Picture, 35, app, 3);
    Make_Picture(&Column_Picture, 27, col, 7);
}

// Turns a list number into its entry, or null when the number is out of range or the slot is free,
// which lets the public functions ignore such a number. Slots are reused, so a number kept after
// Free_Value_Field_List may later mean another list.
ValueFieldList* List(int list)
{
    if (list < 0 || list >= VALUE_FIELD_LIST_COUNT || !ValueFieldLists[list].in_use)
        return nullptr;
    return &ValueFieldLists[list];
}

// Returns an unlinked row that owns a copy of the record; a null record gives zeroed contents. At
// least one byte is allocated, so a record size of 0 still yields a non-null record. If the second
// allocation fails, the first is given back.
ValueFieldRow* New_Row(const ValueFieldList* l, const void* record)
{
    ValueFieldRow* row = static_cast<ValueFieldRow*>(JUV_CALLOC(1, sizeof(ValueFieldRow)));
    if (!row) return nullptr;
    row->record = JUV_CALLOC(1, static_cast<size_t>(l->record_size > 0 ? l->record_size : 1));
    if (!row->record) {
        JUV_FREE(row);
        return nullptr;
    }
    if (record && l->record_size > 0)
        std::memcpy(row->record, record, static_cast<size_t>(l->record_size));
    return row;
}

// Does not unlink the row; the caller must have taken it out of the chain. Null is accepted
// because a list may have no template.
void Free_Row(ValueFieldRow* row)
{
    if (!row) return;
    if (row->record) JUV_FREE(row->record);
    JUV_FREE(row);
}

void Link_Last(ValueFieldList* l, ValueFieldRow* row)
{
    row->prev = l->last_row;
    row->next = nullptr;
    if (l->last_row)
        l->last_row->next = row;
    else
        l->first_row = row;
    l->last_row = row;
    ++l->row_count;
}

// Counts from 1, like the numbers the buttons deliver, where 0 means no request. Numbers below 1
// or past the end give null.
ValueFieldRow* Row_At(const ValueFieldList* l, int n)
{
    ValueFieldRow* r = l->first_row;
    for (int i = 1; r && i < n; ++i) r = r->next;
    return n >= 1 ? r : nullptr;
}

ValueFieldColumn* Column_At(const ValueFieldList* l, int n)
{
    ValueFieldColumn* c = l->first_column;
    for (int i = 1; c && i < n; ++i) c = c->next;
    return n >= 1 ? c : nullptr;
}

// The column offset is in bytes from the start of the record and must lead to a double lying
// wholly inside it, as nothing is checked here.
double* Cell(const ValueFieldRow* row, const ValueFieldColumn* c)
{
    return reinterpret_cast<double*>(static_cast<char*>(row->record) + c->offset);
}

// A limit of 0 or less means no limit. The result steers the buttons at drawing time;
// Append_Value_Field_Row does not ask for it.
bool Limit_Reached(const ValueFieldList* l)
{
    return l->row_limit > 0 && l->row_count >= l->row_limit;
}

// Lays a click zone over the picture; a click stores value in *target. The targets are fields of
// the static list table, so their addresses stay valid after drawing.
void Button(int area, const void* picture, int x1, int y1, int x2, int y2, int value,
            int* target, const char* tooltip)
{
    Add_View_Tree_Image(area, picture, x1, y1, x2, y2, -1);
    Add_View_Button_Area(area, x1, y1, x2, y2, value, target);
    Set_View_Button_Area_State(area, 18);
    if (tooltip) Set_View_Button_Area_Text(area, tooltip, 0x41006, BLACK_CI, 0);
}

// Exchange sort over all pairs that swaps record contents and leaves the row nodes linked as they
// are. A record pointer held by a caller therefore keeps its position but may show another row's
// data afterwards. Ascending, 3 1 2 becomes 1 3 2 and then 1 2 3. Without memory for the swap
// buffer the order stays unchanged.
void Sort(int descending)
{
    ValueFieldList* l = List(ValueFieldMenuList);
    const ValueFieldColumn* c = ValueFieldMenuColumn;
    if (!l || !c || l->record_size <= 0) return;
    void* tmp = JUV_MALLOC(static_cast<size_t>(l->record_size));
    if (!tmp) return;
    size_t n = static_cast<size_t>(l->record_size);
    for (ValueFieldRow* a = l->first_row; a; a = a->next)
        for (ValueFieldRow* b = a->next; b; b = b->next) {
            double va = *Cell(a, c), vb = *Cell(b, c);
            if (descending ? vb > va : vb < va) {
                std::memcpy(tmp, a->record, n);
                std::memcpy(a->record, b->record, n);
                std::memcpy(b->record, tmp, n);
            }
        }
    JUV_FREE(tmp);
}

void Wait_Release(void)
{
    while (M_LEFT) Get_Mouse_Event();
}

// The column menu: sorting (sub-menu) and filling, enabled by the column's flags.
void Column_Menu(const ValueFieldColumn* c)
{
    MenueEntry sort[2] = {{"aufsteigend", nullptr, Sort_Value_Field_Column_Ascending, 1, nullptr, 0},
                          {"absteigend", nullptr, Sort_Value_Field_Column_Descending, 1, nullptr, 0}};
    MenueEntry menu[2] = {{"Spalte sortieren", nullptr, nullptr, 1, sort, 2},
                          {"Spalte belegen", nullptr, Fill_Value_Field_Column, 1, nullptr, 0}};
    // The entries start out enabled; the column's flags replace that, so a column that is not
    // sortable keeps the item but disabled.
    menu[0].enable = c->sortable;
    menu[1].enable = c->fillable;
    Menue_Manager(menu, 2);
}

// Centre of the fill dialog, kept for the process.
bool Fill_Centre_Set = false;
int Fill_Centre_X = 0, Fill_Centre_Y = 0;

}  // namespace

// Takes the first free slot and returns its index, or -1 when all are in use. Clearing the slot
// leaves the new list without rows, columns or buttons and with no row limit.
int Create_Value_Field_List(int area, int top, int left, int right, int row_height,
                            int record_size, ValueFieldRowFct fct)
{
    Initialise();
    for (int i = 0; i < VALUE_FIELD_LIST_COUNT; ++i) {
        ValueFieldList& l = ValueFieldLists[i];
        if (l.in_use) continue;
        std::memset(&l, 0, sizeof l);
        l.in_use = 1;
        l.area = area;
        l.top = top;
        l.left = left;
        l.right = right;
        l.row_height = row_height;
        l.record_size = record_size;
        l.row_fct = fct;
        return i;
    }
    return -1;
}

void Move_Value_Field_List(int list, int top, int left)
{
    ValueFieldList* l = List(list);
    if (!l) return;
    // The shift must be computed before left and top are overwritten. With left going from 20 to
    // 50, a right edge at 300 moves to 330. Rows need no change because their positions are
    // derived from top when drawn.
    int dx = left - l->left, dy = top - l->top;
    l->right += dx;
    for (ValueFieldColumn* c = l->first_column; c; c = c->next) {
        c->x += dx;
        c->y += dy;
    }
    l->left = left;
    l->top = top;
}

void Set_Value_Field_List_Button(int list, int which, int dx, int dy)
{
    ValueFieldList* l = List(list);
    if (!l) return;
    // The offsets count from the left edge and top of a row, so they stay right when the list
    // moves. Numbers other than 1 to 4 are ignored.
    ValueFieldButton* b = which == 1   ? &l->del
                          : which == 2 ? &l->dup
                          : which == 3 ? &l->append
                          : which == 4 ? &l->numbers
                                       : nullptr;
    if (!b) return;
    b->on = 1;
    b->dx = dx;
    b->dy = dy;
}

void Set_Value_Field_Row_Limit(int list, int limit)
{
    // Rows already present stay, even if there are more than the new limit.
    if (ValueFieldList* l = List(list)) l->row_limit = limit;
}

void Set_Value_Field_Row_Template(int list, const void* record)
{
    ValueFieldList* l = List(list);
    if (!l || !record) return;
    if (!l->row_template) {
        // The template is an ordinary row node that is not linked into the chain, so it is neither
        // counted nor drawn and has to be freed separately. Later calls overwrite its record in
        // place.
        l->row_template = New_Row(l, record);
        return;
    }
    std::memcpy(l->row_template->record, record, static_cast<size_t>(l->record_size));
}

// x and y are the centre of the header button. In flags, bit 1 allows sorting and bit 2 filling,
// so 3 allows both. The format is used by the fill dialog, and columns are numbered from 1 in the
// order they were added.
void Add_Value_Field_Column(int list, int x, int y, int word, int flags, const char* format,
                            int offset)
{
    ValueFieldList* l = List(list);
    if (!l) return;
    ValueFieldColumn* c =
        static_cast<ValueFieldColumn*>(JUV_CALLOC(1, sizeof(ValueFieldColumn)));
    if (!c) return;
    std::snprintf(c->format, sizeof c->format, "%s", format ? format : "%14.8f");
    c->x = x;
    c->y = y;
    c->word = word;
    c->offset = offset;
    c->sortable = (flags & 1) != 0;
    c->fillable = (flags & 2) != 0;
    if (l->last_column)
        l->last_column->next = c;
    else
        l->first_column = c;
    l->last_column = c;
}

void Append_Value_Field_Row(int list, const void* record)
{
    ValueFieldList* l = List(list);
    if (!l) return;
    // If no memory is left, the list stays as it was and the caller is not told;
    // Count_Value_Field_Rows shows whether the row arrived.
    if (ValueFieldRow* row = New_Row(l, record)) Link_Last(l, row);
}

void Clear_Value_Field_Rows(int list)
{
    ValueFieldList* l = List(list);
    if (!l) return;
    for (ValueFieldRow* r = l->first_row; r;) {
        // The successor has to be read before the row is freed.
        ValueFieldRow* next = r->next;
        Free_Row(r);
        r = next;
    }
    // The cursor is reset as well, or Next_Value_Field_Row would step from a freed row. Columns
    // and the template are kept.
    l->first_row = l->last_row = l->cursor = nullptr;
    l->row_count = 0;
}

int Count_Value_Field_Rows(int list)
{
    ValueFieldList* l = List(list);
    return l ? l->row_count : 0;
}

// Compares addresses, not contents, so it needs the list's own record pointer, as handed out by
// First_Value_Field_Row or passed to the row function. An equal copy gives 0.
int Find_Value_Field_Row(int list, const void* record)
{
    ValueFieldList* l = List(list);
    if (!l) return 0;
    int n = 1;
    for (ValueFieldRow* r = l->first_row; r; r = r->next, ++n)
        if (r->record == record) return n;
    return 0;
}

void* First_Value_Field_Row(int list)
{
    ValueFieldList* l = List(list);
    if (!l) return nullptr;
    // Each list has a single cursor, so a nested walk over the same list disturbs the outer one.
    l->cursor = l->first_row;
    return l->cursor ? l->cursor->record : nullptr;
}

void* Next_Value_Field_Row(int list)
{
    ValueFieldList* l = List(list);
    // The cursor is also null after the row it stood on was deleted by a click, which ends the
    // walk.
    if (!l || !l->cursor) return nullptr;
    l->cursor = l->cursor->next;
    return l->cursor ? l->cursor->record : nullptr;
}

// Adds items to the area without clearing it first. Row n starts at top + (n - 1) * row_height.
void Draw_Value_Field_List(int list)
{
    ValueFieldList* l = List(list);
    if (!l) return;
    int light = Nearest_Color_Index(232, 232, 232);
    int number_colour = Nearest_Color_Index(130, 130, 130);
    int y = l->top, n = 1;
    bool full = Limit_Reached(l);
    for (ValueFieldRow* r = l->first_row; r; r = r->next, ++n) {
        Add_View_Rectangle(l->area, l->left, n == 1 ? y - 6 : y, l->right, y + l->row_height,
                           light);
        // Called after the background rectangle, so the row's own items are added on top of it.
        if (l->row_fct) l->row_fct(1, l->area, l->left, y, r->record);
        if (l->del.on) {
            int x1 = l->left + l->del.dx, y1 = y + l->del.dy;
            Button(l->area, &Delete_Picture, x1, y1, x1 + 14, y1 + 16, n, &l->delete_request,
                   "Zeile löschen");
        }
        if (l->dup.on) {
            int x1 = l->left + l->dup.dx, y1 = y + l->dup.dy;
            // At the row limit the grey picture gets no click zone, so no duplicate request can
            // arise from it.
            if (full)
                Add_View_Tree_Image(l->area, &Duplicate_Grey_Picture, x1, y1, x1 + 18, y1 + 16,
                                    -1);
            else
                Button(l->area, &Duplicate_Picture, x1, y1, x1 + 18, y1 + 16, n,
                       &l->duplicate_request, "Zeile duplizieren");
        }
        if (l->numbers.on) {
            // Large enough for any int: at most 11 characters plus the colon and the terminator.
            char text[16];
            crt_snprintf(text, sizeof text, "%d:", n);
            Add_View_Text(l->area, l->left + l->numbers.dx, y + l->numbers.dy, text, 4096,
                          number_colour, 1);
        }
        y += l->row_height;
    }
    // Here y lies just below the last row: with top 100, height 25 and three rows it is 175. An
    // empty list shows the strip at top itself.
    if (l->append.on && !full) {
        Add_View_Rectangle(l->area, l->left, y, l->right, y + l->row_height - 5, light);
        int x1 = l->left + l->append.dx, y1 = y + l->append.dy;
        Button(l->area, &Append_Picture, x1, y1, x1 + 35, y1 + 16, 1, &l->append_request,
               "neue Zeile anfügen");
    }
    int k = 1;
    for (ValueFieldColumn* c = l->first_column; c; c = c->next, ++k)
        Button(l->area, &Column_Picture, c->x - 14, c->y - 8, c->x + 14, c->y + 8, k,
               &l->column_request, nullptr);
}

// Returns 0 when the click does not concern this list, 1 when it was handled with the set of rows
// unchanged, and 2 when a row was added or removed and the drawn buttons are out of date. Arrow
// keys are turned into a simulated click one row further, which is why the body loops.
int Handle_Value_Field_List_Click(int list)
{
    ValueFieldList* l = List(list);
    if (!l) return 0;
    if (!M_LEFT) {
        Wait_Scrollable_View_Area_Hover(l->area);
        if (!M_LEFT) return 0;
    }
    while (M_LEFT) {
        int px = 0, py = 0, sx = 0, sy = 0;
        Get_View_Area_Position(l->area, &px, &py);
        Inquire_View_Area_Scroll(l->area, &sx, &sy);
        // Converts list coordinates to mouse coordinates by adding the area position and
        // subtracting the scroll. With top 100, py 50 and sy 30 the list begins at 120; the header
        // buttons extend the zone to 95.
        int top = l->top + py - sy - (l->first_column ? 25 : 0);
        // The append strip counts as one more row, so clicks on it are not turned away.
        int rows = l->row_count + (l->append.on ? 1 : 0);
        int bottom = l->top + rows * l->row_height + py - sy;
        if (M_XPOS < l->left + px - sx || M_XPOS > l->right + px - sx || M_YPOS < top ||
            M_YPOS > bottom)
            return 0;
        // Forgets older keys, so the key read further down stems from this click's editing.
        Clear_Last_Edit_Key();
        if (Handle_Scrollable_View_Area_Click(l->area) == 0) {
            Wait_Release();
            return 1;
        }
        if (l->del.on && l->delete_request) {
            // The request is taken back before the row is used, so it cannot fire again on the
            // next click. The two assignments below cover first, last and single rows by updating
            // the list end where a neighbour is missing.
            ValueFieldRow* r = Row_At(l, l->delete_request);
            l->delete_request = 0;
            if (!r) return 1;
            (r->prev ? r->prev->next : l->first_row) = r->next;
            (r->next ? r->next->prev : l->last_row) = r->prev;
            // Keeps the cursor from pointing at the row about to be freed.
            if (l->cursor == r) l->cursor = nullptr;
            --l->row_count;
            Free_Row(r);
            return 2;
        }
        if (l->dup.on && l->duplicate_request) {
            ValueFieldRow* r = Row_At(l, l->duplicate_request);
            if (!r) {
                l->duplicate_request = 0;
                return 1;
            }
            ValueFieldRow* copy = New_Row(l, r->record);
            if (!copy) return 1;
            // The copy goes directly behind its source: duplicating row 2 makes it row 3, and the
            // old row 3 becomes row 4.
            copy->prev = r;
            copy->next = r->next;
            (r->next ? r->next->prev : l->last_row) = copy;
            // Has to be the last link changed, since the statements above still need r->next to
            // reach the old successor.
            r->next = copy;
            ++l->row_count;
            l->duplicate_request = 0;
            return 2;
        }
        if (l->append.on && l->append_request) {
            // Without a template there is nothing to copy, so the request is dropped and no row is
            // added.
            if (!l->row_template) {
                l->append_request = 0;
                return 1;
            }
            ValueFieldRow* row = New_Row(l, l->row_template->record);
            if (!row) return 1;
            Link_Last(l, row);
            l->append_request = 0;
            return 2;
        }
        if (l->first_column && l->column_request) {
            // Set before the menu opens, because sorting and filling find their list and column
            // through these globals.
            ValueFieldMenuList = list;
            ValueFieldMenuColumn = Column_At(l, l->column_request);
            if (ValueFieldMenuColumn) Column_Menu(ValueFieldMenuColumn);
            l->column_request = 0;
            ValueFieldMenuList = -1;
            ValueFieldMenuColumn = nullptr;
            Update_Scrollable_View_Area(l->area);
            return 1;
        }
        int key = Get_Last_Edit_Key();
        int vw = 0, vh = 0;
        Get_Scrollable_View_Area_Size(l->area, &vw, &vh);
        if (key == 328) {
            // The mouse position moves up one row, so the next pass acts like a click at the same
            // x in the row above. If that leaves the list, the bounds test ends the call with 0.
            M_YPOS -= l->row_height;
            if (M_YPOS - py <= 9 && sy >= 1) {
                int dx = 0, dy = -l->row_height;
                Scroll_View_Area_By(l->area, &dx, &dy);
                // Scrolling moves the content under the mouse; taking dy off again keeps the
                // position on the same row. With height 25, 60 becomes 35, and a scroll of -25
                // brings it back to 60.
                M_YPOS -= dy;
                Update_Scrollable_View_Area(l->area);
            }
            // Stands in for a new press, so that the loop and its tests run once more.
            M_LEFT = 1;
        } else if (key == 336) {
            M_YPOS += l->row_height;
            // Scrolls when the new position comes too close to the lower edge: with height 25 and
            // an area 200 high, beyond py + 185.
            if (M_YPOS > py + vh - l->row_height + 10) {
                int dx = 0, dy = l->row_height;
                Scroll_View_Area_By(l->area, &dx, &dy);
                M_YPOS -= dy;
                Update_Scrollable_View_Area(l->area);
            }
            M_LEFT = 1;
        } else {
            return 1;
        }
    }
    return 1;
}

void Free_Value_Field_List(int list)
{
    ValueFieldList* l = List(list);
    if (!l) return;
    Clear_Value_Field_Rows(list);
    // The template is outside the row chain, so Clear_Value_Field_Rows did not release it.
    Free_Row(l->row_template);
    for (ValueFieldColumn* c = l->first_column; c;) {
        ValueFieldColumn* next = c->next;
        JUV_FREE(c);
        c = next;
    }
    // Clears in_use too, which makes the slot available to Create_Value_Field_List again.
    std::memset(l, 0, sizeof *l);
}

void Free_Value_Field_Lists_Of_Area(int area)
{
    for (int i = 0; i < VALUE_FIELD_LIST_COUNT; ++i)
        if (ValueFieldLists[i].in_use && ValueFieldLists[i].area == area) Free_Value_Field_List(i);
}

void Sort_Value_Field_Column_Ascending(void) { Sort(0); }
void Sort_Value_Field_Column_Descending(void) { Sort(1); }

// Choice 2 limits the fill to the rows from first to last; any other choice covers the whole
// column. Fractional bounds are rounded inwards: 2.4 to 5.9 means rows 3 to 5. A last row beyond
// the end stops at the end, and an empty range changes nothing.
void Fill_Value_Field_Column_Rows(int list, const ValueFieldColumn* column, int choice,
                                  double start, double increment, double first, double last)
{
    ValueFieldList* l = List(list);
    if (!l || !column) return;
    int from = 1, to = l->row_count;
    if (choice == 2) {
        from = first <= 1 ? 1 : static_cast<int>(std::ceil(first));
        to = static_cast<int>(std::floor(last));
    }
    int n = 1, j = 0;
    // j counts filled rows, not list rows, so the first one filled gets start. Start 1 and
    // increment 0.5 on rows 3 to 5 give 1.0, 1.5 and 2.0.
    for (ValueFieldRow* r = l->first_row; r && n <= to; r = r->next, ++n)
        if (n >= from) *Cell(r, column) = start + increment * j++;
}

// Runs the fill dialog for the column whose menu is open and hands the values to
// Fill_Value_Field_Column_Rows. The changed cells are not drawn here; the click handler updates
// the area after the menu returns.
void Fill_Value_Field_Column(void)
{
    const int list = ValueFieldMenuList;
    const ValueFieldColumn* c = ValueFieldMenuColumn;
    if (!List(list) || !c) return;
    if (!Fill_Centre_Set) {
        Fill_Centre_Set = true;
        Fill_Centre_X = NPIXEL_X / 2;
        Fill_Centre_Y = NPIXEL_Y / 2;
    }
    int x1 = Fill_Centre_X - 163, y1 = Fill_Centre_Y - 119;
    int x2 = Fill_Centre_X + 163, y2 = Fill_Centre_Y + 119;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    // Keeps the centre after the frame check, so the next dialog starts from the corrected place.
    Fill_Centre_X = x1 + 163;
    Fill_Centre_Y = y1 + 119;
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "Tabellenspalte belegen", 11, 1);
    const int buffering = pxBuff(-1);

    Draw_Funny_Text_to_PS(x1 + 21, y1 + 141, "Startwert", 4096, 2);
    Draw_Funny_Text_to_PS(x1 + 21, y1 + 173, "Inkrement", 4096, 2);
    Draw_Funny_Text_to_PS(x1 + 22, y1 + 185, "(Zuwachs für jede weitere Zeile)", 4098, 2);
    Draw_Funny_Text_to_PS(x1 + 22, y1 + 153, "(für erste Zeile)", 4098, 2);
    Draw_Funny_Text_to_PS(x1 + 21, y1 + 60, "anwenden auf", 4096, 2);
    Draw_Funny_Text_to_PS(x1 + 21, y1 + 104, "erste Zeile", 4096, 2);
    Draw_Funny_Text_to_PS(x1 + 168, y1 + 104, "letzte Zeile", 4096, 2);

    int choice = 1;
    double start = 1.0, increment = 0.0, first = 1.0, last = 1000.0;
    char probe[128];
    // Formats a sample value to learn the field width: "%14.8f" gives 14 characters.
    crt_snprintf(probe, sizeof probe, c->format, 1.0);
    const int width = static_cast<int>(std::strlen(probe));
    // The row fields start inactive because the whole column is preselected. Their codes 4 and 5
    // come back from Edit_Prop_Sheet in the loop below and tell which bound was edited; the radio
    // buttons report 3.
    const int first_field = Add_Float_to_PS(x1 + 90, y1 + 91, 5, "%5.0f", -1, 4, &first);
    const int last_field = Add_Float_to_PS(x1 + 237, y1 + 91, 5, "%5.0f", -1, 5, &last);
    Add_Float_to_PS(x1 + 197, y1 + 133, width, c->format, 1, 0, &start);
    Add_Float_to_PS(x1 + 197, y1 + 165, width, c->format, 1, 0, &increment);
    const int whole = Add_Alternativ_Button_to_PS(x1 + 110, y1 + 50, RADIO_BUTTON_LAYOUT, 3, 1,
                                                  &choice);
    Add_Aligned_Connected_Text_to_Button_of_PS(whole, x1 + 128, y1 + 61, "gesamte Spalte", 4096,
                                               BLACK_CI);
    const int part = Add_Alternativ_Button_to_PS(x1 + 110, y1 + 67, RADIO_BUTTON_LAYOUT, 3, 2,
                                                 &choice);
    Add_Aligned_Connected_Text_to_Button_of_PS(part, x1 + 128, y1 + 78, "Zeilenausschnitt", 4096,
                                               BLACK_CI);
    Add_Single_Button_to_PS(x1 + 19, y1 + 210, 1, 2, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x1 + 152, y1 + 210, 1, 0, 0, "");
    Add_Single_Button_to_PS(x1 + 285, y1 + 210, 1, 1, nullptr, SYMBOLIC_OK_RASTER, 0);
    msStCu(x1 + 27, y1 + 218);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    Activate_Prop_Sheet();
    pxBuff(buffering);

    int result = 0;
    for (;;) {
        result = Edit_Prop_Sheet();
        if (result == 1 || result == 2) break;
        if (result == 3) {
            // The bounds can be edited only while a range of rows is selected.
            const int activity = choice == 2 ? 1 : -1;
            Change_Activity_PS(first_field, activity);
            Change_Activity_PS(last_field, activity);
        }
        // Keeps first from exceeding last by letting the field just edited win: entering 8 as
        // first with last at 5 raises last to 8, while entering 5 as last with first at 8 lowers
        // first to 5.
        if ((result == 3 || result == 4) && last < first) {
            last = first;
            Refresh_Button_of_PS(last_field);
        } else if (result == 5 && last < first) {
            first = last;
            Refresh_Button_of_PS(first_field);
        }
    }
    int dx = 0, dy = 0;
    // Reads how far the user dragged the dialog, which has to happen before the sheet is removed,
    // and carries it into the stored centre.
    Prop_Sheet_Displacement(&dx, &dy);
    Fill_Centre_X += dx;
    Fill_Centre_Y += dy;
    Undefine_Prop_Sheet();
    // Result 2, the cancel button, drops the entries and leaves the column as it was.
    if (result == 1) Fill_Value_Field_Column_Rows(list, c, choice, start, increment, first, last);
}
