// Tests of the factor tables: columns and width, header placement and the notes page.
#include "itools/ui_factors.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "juvlib/juv_heap.h"
#include "itools/tool_widget_state.h"
#include "itools/ui_world.h"
#include "itools/view_area.h"
#include "platform/zelkwin/zelkwin.h"
#include "platform/zelkwin/zw_test.h"

namespace {

// Builds factor tables and the notes page in a new scrollable view area, then reads back the view
// items they leave there. SetUp() clears the layer, activates one sheet and makes the area current
// with a fixed transform, so an item's y can be compared directly with the y passed to the drawing
// call. The drawing code adds items to the area's linked list, Items() takes a snapshot of that
// list, and Find() searches it by text. A test that draws twice has to clear the area in between,
// because Find() returns the first match.
class Factors : public testing::Test {
protected:
    void SetUp() override
    {
        ZW_Reset_Layer();
        Delete_All_Scrollable_View_Areas();
        Define_Prop_Sheet(0, 0, 1000, 700, 0, 0, "T", 0, 0);
        Activate_Prop_Sheet();
        area = Create_Scrollable_View_Area(10, 10, 900, 600, 0, 0);
        Set_Current_View_Area(area);
        Set_View_World_Transform(0, 0, 0, 1);
    }
    void TearDown() override
    {
        Delete_All_Scrollable_View_Areas();
        Exit_Prop_Sheets();
    }
    std::vector<ScrollViewItem*> Items()
    {
        // The vector holds borrowed pointers and is a snapshot: items added later are missing from
        // it, and the area keeps ownership.
        std::vector<ScrollViewItem*> out;
        for (ScrollViewItem* it = ScrollViewAreas[area].first; it; it = it->next) out.push_back(it);
        return out;
    }
    ScrollViewItem* Find(const char* text)
    {
        // Separator lines have a null text, so the pointer is tested before strcmp.
        for (ScrollViewItem* it : Items())
            if (it->text && std::strcmp(it->text, text) == 0) return it;
        return nullptr;
    }
    int area = -1;
};

TEST_F(Factors, TableColumnsAndWidth)
{
    FactorTable t;
    std::memset(&t, 0, sizeof t);
    Init_Factor_Table(&t, 3);
    ASSERT_NE(t.columns, nullptr);
    EXPECT_STREQ(t.columns[2].title, "Welcher Faktor ?");
    EXPECT_EQ(t.columns[2].x, 136);
    // Three columns are preset but none is counted, so the first Add_Factor_Column fills
    // columns[0].
    EXPECT_EQ(t.count, 0);
    EXPECT_EQ(t.line_end, -1);
    EXPECT_EQ(t.words[1], 1);
    t.left_x = 10;
    Add_Factor_Column(&t, "Teilsicherheitsbeiwert", "g", "G", "[-]", 6, 60, 4);
    Add_Factor_Column(&t, std::string(150, 'x').c_str(), "p", "012345678901234", "", 6, 50, 5);
    // The first column starts at left_x, the second after the first one's width and gap: 10 + 60 +
    // 4 = 74.
    EXPECT_EQ(t.columns[0].x, 10);
    EXPECT_EQ(t.columns[1].x, 74);
    // Overlong strings are cut: the title from 150 to 100 characters, the index from 15 to 10.
    EXPECT_EQ(std::strlen(t.columns[1].title), 100u);
    EXPECT_EQ(std::strlen(t.columns[1].index), 10u);
    // The width includes the left offset and also the gap after the last column: 10 + (60 + 4) +
    // (50 + 5) = 129.
    EXPECT_EQ(Get_Factor_Table_Width(&t), 10 + 64 + 55);
    Free_Factor_Table(&t);
    EXPECT_EQ(t.columns, nullptr);
    EXPECT_EQ(t.count, 0);

    FactorColumn* own = nullptr;
    t.left_x = 7;
    // The columns go to the caller's pointer; the table keeps its left_x and its null columns, and
    // the caller frees the array with JUV_FREE.
    Init_Factor_Columns(&t, 2, &own);
    EXPECT_EQ(t.left_x, 7);
    EXPECT_EQ(t.columns, nullptr);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own[1].width, 63);
    JUV_FREE(own);
}

TEST_F(Factors, HeaderWithoutUnitsSitsLower)
{
    FactorTable t;
    std::memset(&t, 0, sizeof t);
    Init_Factor_Table(&t, 0);
    Add_Factor_Column(&t, "a", "A", "", "", 6, 60, 4);
    Add_Factor_Column(&t, "b", "B", "", "", 6, 60, 4);
    // Set before drawing so that the check below can show that the header puts the caller's font
    // back.
    Set_Current_View_Font(0x1002);
    Draw_Factor_Table_Header(100, 200, &t);
    ScrollViewItem* a = Find("A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->y, 200 - 16);
    EXPECT_EQ(Get_Current_View_Font(), 0x1002u);  // restored
    int lines = 0;
    for (ScrollViewItem* it : Items())
        if (!it->text) lines++;
    EXPECT_EQ(lines, 1);  // the separator only, no unit texts
    Free_Factor_Table(&t);

    // Without this, Find("A") would return the item of the first table.
    Clear_Scrollable_View_Area(area);
    Set_Current_View_Area(area);
    Init_Factor_Table(&t, 0);
    Add_Factor_Column(&t, "a", "A", "", "[m]", 6, 60, 4);
    Draw_Factor_Table_Header(100, 200, &t);
    ASSERT_NE(Find("A"), nullptr);
    // One unit gives the header a second row: the symbol moves up from y - 16 to y - 31 and the
    // unit takes y - 15.
    EXPECT_EQ(Find("A")->y, 200 - 31);
    ASSERT_NE(Find("[m]"), nullptr);
    EXPECT_EQ(Find("[m]")->y, 200 - 15);
    Free_Factor_Table(&t);
}

TEST_F(Factors, NotesPage)
{
    // A zero in notes is a switched-off note, and the number of zeros picks the wording: {0, 0, 1,
    // 0} has three, hence "sind", "drei" and the plural "Hinweise". No zeros gives "keiner" and a
    // disabled button.
    struct Case {
        int notes[4];
        const char* first_end;
        const char* word;
        const char* caption;
        int enabled;
    };
    const Case cases[] = {
        {{1, 1, 1, 1}, "ist", "keiner", "0 Hinweis wieder aktivieren", 0},
        {{1, 0, 1, 1}, "ist", "einer", "1 Hinweis wieder aktivieren", 1},
        {{0, 0, 1, 0}, "sind", "drei", "3 Hinweise wieder aktivieren", 1},
    };
    for (const Case& c : cases) {
        Clear_Scrollable_View_Area(area);
        int notes[4];
        // The page takes a writable array, so each case works on a copy of its const data.
        std::memcpy(notes, c.notes, sizeof notes);
        Add_Notes_Reactivation_Page(area, notes, 500);
        std::string first = std::string("Von insgesamt vier möglichen Programmhinweisen ") + c.first_end;
        EXPECT_NE(Find(first.c_str()), nullptr) << c.word;
        EXPECT_NE(Find(c.word), nullptr) << c.word;
        ScrollViewItem* button = nullptr;
        // The button keeps its caption in text2, which Find() does not search.
        for (ScrollViewItem* it : Items())
            if (it->text2 && std::strcmp(it->text2, c.caption) == 0) button = it;
        ASSERT_NE(button, nullptr) << c.caption;
        ASSERT_NE(button->enable, nullptr);
        EXPECT_EQ(*button->enable, c.enabled);
    }
}

}  // namespace
