// Tests of the value-field lists: row buttons, the row limit, sorting and filling columns, the
// column menu and the list slots.
#include <cstring>
#include <string>

#include "itools/ui_valuefields.h"
#include "itools/tests/view_test_fixture.h"

namespace {

// Exercises a list of records that is drawn into a view area and changed by queued mouse and menu
// events. The fixture creates one area and one list; a test appends rows, redraws so that the
// buttons and headers have their positions, pushes events and lets the list's click handler
// consume them. Sorting and filling work on the double at the start of the record, while the id
// shows where a record has moved. The column menu passes its list and column to the sort functions
// through two globals, which have to be reset when the menu ends.
struct Row {
    double v;
    int id;
};

// Counts the row function's calls with request 1, of which a redraw makes one per row.
int g_row_calls = 0;
void Row_Fct(int request, int area, int x, int y, void* record)
{
    (void)area;
    (void)x;
    (void)y;
    (void)record;
    if (request == 1) ++g_row_calls;
}

// Area at (100, 100); list rows from content y 20, 20 pixels high, x 10..300.
class UiValueFields : public ViewTest {
protected:
    int area = -1;
    int list = -1;
    void SetUp() override
    {
        ViewTest::SetUp();
        // Without sliders or scrolling, content (x, y) lies at screen (100 + x, 100 + y), which
        // the press positions in the tests rely on.
        area = Create_Scrollable_View_Area(100, 100, 600, 500, 0, 0);
        list = Create_Value_Field_List(area, 20, 10, 300, 20, sizeof(Row), Row_Fct);
        ASSERT_GE(list, 0);
    }
    void TearDown() override
    {
        // Frees the whole table and not just the fixture's list, because a test may have filled
        // the other slots; this comes before the base class tears down.
        for (int i = 0; i < VALUE_FIELD_LIST_COUNT; ++i) Free_Value_Field_List(i);
        ViewTest::TearDown();
    }
    // Numbers the rows from 1 in the order given, so a test can name a record by its id after the
    // values have been sorted.
    void Rows(std::initializer_list<double> values)
    {
        int id = 1;
        for (double v : values) {
            Row r = {v, id++};
            // The record is a local of the loop and is read back later, so the list has to hold
            // its own copy.
            Append_Value_Field_Row(list, &r);
        }
    }
    // Clearing comes first, since drawing the list adds items and old ones would pile up. Call it
    // again after a change of rows: the buttons move with the rows.
    void Redraw()
    {
        Clear_Scrollable_View_Area(area);
        Draw_Value_Field_List(list);
        Update_Scrollable_View_Area(area);
    }
    // Queues one click and has the list handle it. The result is 0 for a press that is not the
    // list's, 2 when a button changed the rows and 1 for the other presses the list takes.
    int Press(int x, int y)
    {
        std::string line = "click " + std::to_string(x) + " " + std::to_string(y);
        ZW_Push_Event(line.c_str());
        return Handle_Value_Field_List_Click(list);
    }
    std::vector<int> Ids()
    {
        std::vector<int> out;
        // Next takes no record, so the position of the walk is kept behind the list: First has to
        // start it, and two walks over one list must not be nested.
        for (void* r = First_Value_Field_Row(list); r; r = Next_Value_Field_Row(list))
            out.push_back(static_cast<Row*>(r)->id);
        return out;
    }
    int Count_Kind(unsigned kind)
    {
        int n = 0;
        for (ScrollViewItem* it = ScrollViewAreas[area].first; it; it = it->next)
            n += it->kind == kind;
        return n;
    }
};

TEST_F(UiValueFields, PressesBelongToTheRowsAndTheAppendRow)
{
    Rows({1, 2, 3});
    Set_Value_Field_List_Button(list, 3, 20, 2);
    Redraw();
    // Resets the counter after the first drawing, so that the 3 below belongs to a single redraw.
    g_row_calls = 0;
    Redraw();
    EXPECT_EQ(g_row_calls, 3);
    // Rows at screen y 120..180, the append row up to 200.
    EXPECT_EQ(Press(150, 199), 1);
    EXPECT_EQ(Press(150, 205), 0);
    EXPECT_EQ(Press(305, 150), 0);
    // The press at y 199 was content y 99, one pixel below the append button that ends at 98, so
    // it belonged to the list but added no row.
    EXPECT_EQ(Count_Value_Field_Rows(list), 3);
}

TEST_F(UiValueFields, DuplicateDeleteAndAppendButtonsChangeTheRows)
{
    Rows({1, 2, 3});
    // Button 1 deletes, 2 duplicates and 3 appends. The offsets count from the list's left edge
    // and the row: delete lies at x 10 + 240 = 250 and, for the row at y 40, at y 40 - 12 = 28.
    Set_Value_Field_List_Button(list, 1, 240, -12);
    Set_Value_Field_List_Button(list, 2, 200, -12);
    Set_Value_Field_List_Button(list, 3, 20, 2);
    // The append button adds a copy of this record, which is why id 9 turns up at the end.
    Row tmpl = {9, 9};
    Set_Value_Field_Row_Template(list, &tmpl);
    Redraw();
    // Duplicate of the last row (content y 60): button (210, 48)-(228, 64).
    EXPECT_EQ(Press(315, 155), 2);
    EXPECT_EQ(Ids(), (std::vector<int>{1, 2, 3, 3}));
    EXPECT_NE(First_Value_Field_Row(list), nullptr);
    Redraw();
    // Delete of row 2 (content y 40): button (250, 28)-(264, 44).
    EXPECT_EQ(Press(355, 135), 2);
    EXPECT_EQ(Ids(), (std::vector<int>{1, 3, 3}));
    Redraw();
    // Append button under row 3: (30, 82)-(65, 98).
    EXPECT_EQ(Press(140, 190), 2);
    EXPECT_EQ(Ids(), (std::vector<int>{1, 3, 3, 9}));
    EXPECT_EQ(Count_Value_Field_Rows(list), 4);
}

TEST_F(UiValueFields, RowLimitGreysDuplicateAndDropsAppend)
{
    Rows({1, 2, 3});
    Set_Value_Field_List_Button(list, 2, 200, -12);
    Set_Value_Field_List_Button(list, 3, 20, 2);
    // The limit equals the present row count, so it takes effect at once: the duplicate images
    // stay in the three rows but have no button area behind them.
    Set_Value_Field_Row_Limit(list, 3);
    Redraw();
    EXPECT_EQ(Count_Kind(VIEW_BUTTON_AREA), 0);
    EXPECT_EQ(Count_Kind(VIEW_TREE_IMAGE), 3);
    EXPECT_EQ(Count_Kind(VIEW_RECTANGLE), 3);  // row backgrounds only
    EXPECT_EQ(Press(315, 155), 1);
    EXPECT_EQ(Count_Value_Field_Rows(list), 3);
}

TEST_F(UiValueFields, SortMovesRecordsByTheColumnsDouble)
{
    Rows({3, 1, 2});
    Add_Value_Field_Column(list, 50, 5, 0, 3, nullptr, 0);
    // The sort functions take no arguments and read these two globals, so the test sets them as an
    // open column menu would.
    ValueFieldMenuList = list;
    ValueFieldMenuColumn = ValueFieldLists[list].first_column;
    EXPECT_STREQ(ValueFieldMenuColumn->format, "%14.8f");
    Sort_Value_Field_Column_Ascending();
    // Ids 1, 2, 3 carry the values 3, 1, 2; ascending order 1, 2, 3 therefore reads as ids 2, 3,
    // 1.
    EXPECT_EQ(Ids(), (std::vector<int>{2, 3, 1}));
    Sort_Value_Field_Column_Descending();
    EXPECT_EQ(Ids(), (std::vector<int>{1, 3, 2}));
    // The teardown frees the list, and the global must not keep pointing to its column.
    ValueFieldMenuList = -1;
    ValueFieldMenuColumn = nullptr;
}

TEST_F(UiValueFields, FillAWholeColumnOrARange)
{
    Rows({0, 0, 0, 0, 0});
    Add_Value_Field_Column(list, 50, 5, 0, 3, "%.1f", 0);
    const ValueFieldColumn* c = ValueFieldLists[list].first_column;
    // Mode 2 fills a range: 10 goes into row 2 and 10 + 5 = 15 into row 3. Mode 1, used further
    // down, ignores the two row numbers and fills from row 1 on.
    Fill_Value_Field_Column_Rows(list, c, 2, 10, 5, 2, 3);
    std::vector<double> v;
    for (void* r = First_Value_Field_Row(list); r; r = Next_Value_Field_Row(list))
        v.push_back(static_cast<Row*>(r)->v);
    EXPECT_EQ(v, (std::vector<double>{0, 10, 15, 0, 0}));
    Fill_Value_Field_Column_Rows(list, c, 1, 1, 0.5, 0, 0);
    v.clear();
    for (void* r = First_Value_Field_Row(list); r; r = Next_Value_Field_Row(list))
        v.push_back(static_cast<Row*>(r)->v);
    EXPECT_EQ(v, (std::vector<double>{1, 1.5, 2, 2.5, 3}));
    // Rows beyond the last are skipped.
    Fill_Value_Field_Column_Rows(list, c, 2, 7, 0, 4.2, 1000);
    // Row 1 lies before the range and keeps the 1 of the previous fill.
    EXPECT_EQ(static_cast<Row*>(First_Value_Field_Row(list))->v, 1);
}

// The column header (50, 5) is at screen (150, 105); its menu: 1 sort (1 up,
// 2 down), 2 fill.
TEST_F(UiValueFields, ColumnMenuSortsByTheEnabledEntries)
{
    struct Case {
        int flags;
        const char* second;
        std::vector<int> ids;
    } cases[] = {
        {3, "menu 1", {2, 3, 1}},
        {3, "menu 2", {1, 3, 2}},
    };
    for (const Case& c : cases) {
        // The flags are given when a column is added, so each case starts with a new list; flag 1
        // enables sorting and flag 2 filling.
        Clear_Value_Field_Rows(list);
        Free_Value_Field_List(list);
        list = Create_Value_Field_List(area, 20, 10, 300, 20, sizeof(Row), Row_Fct);
        Rows({3, 1, 2});
        Add_Value_Field_Column(list, 50, 5, 0, c.flags, nullptr, 0);
        Redraw();
        Push({"click 150 105", "menu 1", c.second});
        EXPECT_EQ(Handle_Value_Field_List_Click(list), 1);
        EXPECT_EQ(Ids(), c.ids) << c.flags << c.second;
        // An empty queue shows that the one call consumed the click and both menu choices.
        EXPECT_EQ(ZW_Queued_Events(), 0);
        EXPECT_EQ(ValueFieldMenuList, -1);
        EXPECT_EQ(ValueFieldMenuColumn, nullptr);
    }
    // Sorting disabled: its entry cannot be chosen, the session ends.
    Clear_Value_Field_Rows(list);
    Free_Value_Field_List(list);
    list = Create_Value_Field_List(area, 20, 10, 300, 20, sizeof(Row), Row_Fct);
    Rows({3, 1, 2});
    Add_Value_Field_Column(list, 50, 5, 0, 2, nullptr, 0);
    Redraw();
    // The statement runs in a child process, so its exit and its queued events don't touch this
    // test's state.
    EXPECT_EXIT(
        {
            Push({"click 150 105", "menu 1"});
            Handle_Value_Field_List_Click(list);
        },
        testing::ExitedWithCode(4), "entry 1 of the menu is disabled");
}

TEST_F(UiValueFields, FillDialogFillsTheChosenRows)
{
    // The dialog's top-left corner: the screen centre - (163, 119).
    const int x1 = NPIXEL_X / 2 - 163, y1 = NPIXEL_Y / 2 - 119;
    // Turns an offset inside the dialog into a click on the screen, so the positions follow the
    // dialog when the screen size changes.
    auto at = [&](int dx, int dy) {
        return "click " + std::to_string(x1 + dx) + " " + std::to_string(y1 + dy);
    };
    const std::string range = at(115, 72), first = at(95, 95), last = at(242, 95),
                      start = at(202, 137), step = at(202, 169);
    struct Case {
        std::vector<std::string> events;
        std::vector<double> values;
    } cases[] = {
        {{range, first, "value 2", last, "value 3", start, "value 10", step, "value 5", "button 1"},
         {0, 10, 15, 0, 0}},
        // A last row below the first moves the first row down to it.
        {{range, first, "value 4", last, "value 2", start, "value 7", "button 1"}, {0, 7, 0, 0, 0}},
        // The whole column.
        {{start, "value 1", step, "value 0.5", "button 1"}, {1, 1.5, 2, 2.5, 3}},
        {{start, "value 10", "button 2"}, {0, 0, 0, 0, 0}},  // cancelled
    };
    Rows({0, 0, 0, 0, 0});
    Add_Value_Field_Column(list, 50, 5, 0, 3, "%8.2f", 0);
    for (const Case& c : cases) {
        // The cases share one list, so the values of the previous case are cleared; otherwise the
        // cancelled case could not show that nothing was written.
        for (void* r = First_Value_Field_Row(list); r; r = Next_Value_Field_Row(list))
            static_cast<Row*>(r)->v = 0;
        Redraw();
        Push({"click 150 105", "menu 2"});
        for (const std::string& e : c.events) ASSERT_TRUE(ZW_Push_Event(e.c_str()));
        EXPECT_EQ(Handle_Value_Field_List_Click(list), 1);
        std::vector<double> v;
        for (void* r = First_Value_Field_Row(list); r; r = Next_Value_Field_Row(list))
            v.push_back(static_cast<Row*>(r)->v);
        EXPECT_EQ(v, c.values);
        EXPECT_EQ(ZW_Queued_Events(), 0);
        EXPECT_EQ(ZW_Sheet_Depth(), 1);  // the dialog is gone
    }
    EXPECT_NE(ZW_Last_Call("Define_Prop_Sheet").find("\"Tabellenspalte belegen\""),
              std::string::npos);
    // For the whole column the row fields stay passive: no edit takes a value there.
    EXPECT_EXIT(
        {
            Push({"click 150 105", "menu 2"});
            for (const std::string& e : {first, std::string("value 4")}) ZW_Push_Event(e.c_str());
            Handle_Value_Field_List_Click(list);
        },
        testing::ExitedWithCode(4), "no field edit waits for a value on the sheet \"Tabellenspalte belegen\"");
}

TEST_F(UiValueFields, SlotsFindAndMove)
{
    Rows({1, 2});
    First_Value_Field_Row(list);
    // The first row has to be fetched before this call, as it starts the walk; row numbers count
    // from 1, and 0 means not found.
    void* second = Next_Value_Field_Row(list);
    EXPECT_EQ(Find_Value_Field_Row(list, second), 2);
    Row other = {0, 0};
    EXPECT_EQ(Find_Value_Field_Row(list, &other), 0);
    Add_Value_Field_Column(list, 50, 5, 0, 0,
                           "%1234567890123456789012345678901234567890f", 0);
    // The format given has 42 characters and is cut to 35.
    EXPECT_EQ(std::strlen(ValueFieldLists[list].first_column->format), 35u);
    // The move goes from y 20 and left 10 to 40 and 30, so the right edge and the column shift by
    // 20 each way.
    Move_Value_Field_List(list, 40, 30);
    EXPECT_EQ(ValueFieldLists[list].right, 320);
    EXPECT_EQ(ValueFieldLists[list].first_column->x, 70);
    EXPECT_EQ(ValueFieldLists[list].first_column->y, 25);
    // The fixture's list already holds one slot, so the loop starts at 1 and fills the rest; the
    // next creation fails with -1.
    for (int i = 1; i < VALUE_FIELD_LIST_COUNT; ++i)
        EXPECT_GE(Create_Value_Field_List(area, 0, 0, 10, 20, 8, nullptr), 0);
    EXPECT_EQ(Create_Value_Field_List(area, 0, 0, 10, 20, 8, nullptr), -1);
    Free_Value_Field_Lists_Of_Area(area);
    EXPECT_EQ(Count_Value_Field_Rows(list), 0);
    // Freeing by area released the fixture's list too, so slot 0 is given out again.
    EXPECT_EQ(Create_Value_Field_List(area, 0, 0, 10, 20, 8, nullptr), 0);
    EXPECT_EQ(Count_Value_Field_Rows(99), 0);
}

}  // namespace
