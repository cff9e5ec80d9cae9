// Tree views: building, visible rows, selection, removal and the script events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/zelkgrft/zelkgrft.h"
#include "platform/zelkwin/zelkwin.h"
#include "platform/zelkwin/zw_test.h"

namespace {

TreeViewItem item(const char* text, int state, int kind) {
    return TreeViewItem{text, state, nullptr, kind, kind, nullptr};
}

std::vector<std::string> rows(TreeView* t) {
    std::vector<std::string> r;
    for (int i = 0; i < getTreeViewRowCount(t); ++i) r.push_back(getTreeViewItem(getTreeViewRow(t, i))->text);
    return r;
}

struct Events {
    static std::vector<std::string> seen;
    static int fct(TreeView* t, TreeViewElement* e, int bits, int extra) {
        seen.push_back(std::string(getTreeViewItem(e)->text) + "/" + std::to_string(bits) + "/" +
                       std::to_string(isTreeViewElementOpen(e)));
        return Default_TreeView_Check_Event_Fct(t, e, bits, extra);
    }
};
std::vector<std::string> Events::seen;

TEST(TreeView, RowsFollowOpenStatesAndRemovalTakesTheSubtree)
{
    ZW_Reset_Layer();
    TreeViewItem r = item("Gesamte Belastung", 0x8002, 3);
    TreeView* t = newTreeView(&r);
    ASSERT_NE(t, nullptr);
    TreeViewItem a = item("1: G", 0x8002, 0), b = item("2: Q", 0x8000, 0);
    TreeViewItem l1 = item("1: Eg", 0x8010, 1), l2 = item("2: Wind", 0x8010, 1);
    TreeViewElement* ea = addTreeViewItem(t, nullptr, &a);
    TreeViewElement* eb = addTreeViewItem(t, nullptr, &b);
    TreeViewElement* e1 = addTreeViewItem(t, ea, &l1);
    TreeViewElement* e2 = addTreeViewItem(t, eb, &l2);
    EXPECT_EQ(rows(t), (std::vector<std::string>{"Gesamte Belastung", "1: G", "1: Eg", "2: Q"}));
    EXPECT_EQ(getTreeViewDepth(e1), 2);
    EXPECT_EQ(getTreeViewNeighbour(t, e1, 1), eb);
    EXPECT_EQ(getTreeViewNeighbour(t, getTreeViewRoot(t), -1), nullptr);
    // Showing a hidden element opens its ancestors and selects it.
    showTreeViewElement(t, e2);
    EXPECT_EQ(getTreeViewSelection(t), e2);
    EXPECT_EQ(getTreeViewRowCount(t), 5);
    removeTreeViewElement(t, eb);
    EXPECT_EQ(getTreeViewSelection(t), nullptr);
    EXPECT_EQ(rows(t), (std::vector<std::string>{"Gesamte Belastung", "1: G", "1: Eg"}));
    removeTreeViewElement(t, getTreeViewRoot(t));  // the root stays
    EXPECT_EQ(getTreeViewRowCount(t), 3);
    deleteTreeView(t);
}

TEST(TreeView, ScriptSelectsAndTogglesVisibleElementsOfTheActivatedTree)
{
    ZW_Reset_Layer();
    Events::seen.clear();
    Define_Prop_Sheet(50, 50, 650, 550, 1, 0, "Baum", 10, 1);
    Activate_Prop_Sheet();
    TreeViewItem r = item("Wurzel", 0x8002, 3), a = item("1: G", 0x8002, 0), l = item("1: Eg", 0x8010, 1);
    TreeView* t = newTreeView(&r);
    TreeViewElement* ea = addTreeViewItem(t, nullptr, &a);
    addTreeViewItem(t, ea, &l);
    setTreeViewArea(t, 60, 120, 380, 540, WHITE_CI);
    setTreeViewEventFct(t, Events::fct);
    activateTreeView(t, 48);
    Add_OK_Button_to_PS(600, 500, 5);
    EXPECT_EQ(ZW_Pixel(61, 121), WHITE_CI);  // drawn in its background
    ZW_Push_Event("tree select 1: Eg");
    ZW_Push_Event("tree open 1: G");
    ZW_Push_Event("button 5");
    EXPECT_EQ(Edit_Prop_Sheet(), 48);
    EXPECT_EQ(checkTreeViewEvent(t, 48), 0);
    EXPECT_EQ(getTreeViewItem(getTreeViewSelection(t))->text, std::string("1: Eg"));
    EXPECT_EQ(Edit_Prop_Sheet(), 48);
    EXPECT_EQ(checkTreeViewEvent(t, 48), 0);
    EXPECT_EQ(isTreeViewElementOpen(ea), 0);
    EXPECT_EQ(Edit_Prop_Sheet(), 5);
    EXPECT_EQ(checkTreeViewEvent(t, 48), -1);  // nothing waits
    EXPECT_EQ(Events::seen, (std::vector<std::string>{"1: Eg/1/0", "1: G/3/1"}));
    // An element hidden in a closed group cannot be clicked: the session ends, naming what the
    // tree shows.
    EXPECT_EXIT(
        {
            ZW_Push_Event("tree select 1: Eg");
            Edit_Prop_Sheet();
        },
        testing::ExitedWithCode(4), "shows no tree element \"1: Eg\" \\(it shows \"Wurzel\", \"1: G\"\\)");
    Undefine_Prop_Sheet();
    deleteTreeView(t);
}

TEST(TreeView, PicturesByKindAndStateAreDrawn)
{
    ZW_Reset_Layer();
    static const unsigned char bits[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    TreeViewImage red{1, {{RED_CI, 8, 8, 1, bits}}};
    const TreeViewImage* pics[1] = {&red};
    const int variants[4 * 4] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    Define_Prop_Sheet(0, 0, 400, 400, 1, 0, "Baum", 10, 1);
    Activate_Prop_Sheet();
    TreeViewItem r = item("Wurzel", 0x8002, 3);
    TreeView* t = newTreeView(&r);
    setTreeViewImages(t, pics, 1, variants, 4);
    setTreeViewArea(t, 10, 40, 300, 300, WHITE_CI);
    activateTreeView(t, 48);
    EXPECT_EQ(ZW_Pixel(10 + 4 + 20, 40 + 9), RED_CI);  // the root's picture at its row
    Undefine_Prop_Sheet();
    deleteTreeView(t);
}

// A text longer than the tree is wide ends at its right edge: nothing beside the tree is drawn.
TEST(TreeView, TextEndsAtTheTreesRightEdge)
{
    ZW_Reset_Layer();
    Define_Prop_Sheet(0, 0, 400, 400, 1, 0, "Baum", 10, 1);
    Activate_Prop_Sheet();
    TreeViewItem r = item("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", 0x8002, 3);
    TreeView* t = newTreeView(&r);
    setTreeViewArea(t, 10, 40, 120, 300, WHITE_CI);
    activateTreeView(t, 48);
    int inside = 0, beside = 0;
    for (int y = 40; y < 40 + 18; ++y) {
        for (int x = 40; x <= 120; ++x) inside += ZW_Pixel(x, y) == BLACK_CI;
        for (int x = 121; x < 400; ++x) beside += ZW_Pixel(x, y) == BLACK_CI;
    }
    EXPECT_GT(inside, 0);
    EXPECT_EQ(beside, 0);
    Undefine_Prop_Sheet();
    deleteTreeView(t);
}

// Texts of one beginning that are too long for the tree keep their ends apart; rows beyond the
// tree's height give it a scroll bar, which a script click on a hidden row moves.
TEST(TreeView, LongTextsKeepTheirEndsAndRowsBeyondTheHeightScroll)
{
    ZW_Reset_Layer();
    Define_Prop_Sheet(0, 0, 400, 400, 1, 0, "Baum", 10, 1);
    Activate_Prop_Sheet();
    TreeViewItem r = item("Nachweise", 0x8002, 3);
    TreeView* t = newTreeView(&r);
    const char* const namen[] = {"Betonspannungen (DIN 4227, Tab. 9) III",
                                 "Betonspannungen (DIN 4227, Tab. 9) IV"};
    for (const char* n : namen) {
        TreeViewItem e = item(n, 0x8010, 0);
        addTreeViewItem(t, nullptr, &e);
    }
    // Rows 1 and 2 (from x = 66, 38 characters) in a tree of 6 rows (108 pixels), 200 pixels
    // wide: no scroll bar yet.
    setTreeViewArea(t, 10, 40, 209, 147, WHITE_CI);
    activateTreeView(t, 48);
    auto zeile = [](int row, int x2) {
        std::vector<int> p;
        for (int y = 40 + 18 * row; y < 40 + 18 * (row + 1); ++y)
            for (int x = 10; x <= x2; ++x) p.push_back(ZW_Pixel(x, y));
        return p;
    };
    EXPECT_NE(zeile(1, 209), zeile(2, 209));
    auto streifen = [](int colour) {
        int n = 0;
        for (int y = 40; y <= 147; ++y)
            for (int x = 193; x <= 209; ++x) n += ZW_Pixel(x, y) == colour;
        return n;
    };
    EXPECT_EQ(streifen(LGREY_CI), 0);
    // Twelve more rows: the bar, its thumb at the top, the texts left of it.
    std::vector<TreeViewElement*> mehr;
    for (int i = 0; i < 12; ++i) {
        const std::string n = "Fall " + std::to_string(i + 1);
        TreeViewItem e = item(n.c_str(), 0x8010, 0);
        mehr.push_back(addTreeViewItem(t, nullptr, &e));
    }
    redrawTreeView(t);
    EXPECT_GT(streifen(LGREY_CI), 0);
    auto daumen_oben = [] {
        int y = 42;
        while (y < 147 && ZW_Pixel(201, y) == LGREY_CI) ++y;
        return y;
    };
    const int oben = daumen_oben();
    EXPECT_LT(oben, 50);
    EXPECT_NE(zeile(1, 191), zeile(2, 191));
    // "Fall 12" is row 14 of 15: the click scrolls it into the last visible row.
    Add_OK_Button_to_PS(300, 350, 5);
    ZW_Push_Event("tree select Fall 12");
    EXPECT_EQ(Edit_Prop_Sheet(), 48);
    EXPECT_EQ(getTreeViewScroll(t), 14 - 6 + 1);
    EXPECT_EQ(checkTreeViewEvent(t, 48), 0);
    EXPECT_EQ(getTreeViewSelection(t), mehr[11]);
    EXPECT_GT(daumen_oben(), oben + 20);
    Undefine_Prop_Sheet();
    deleteTreeView(t);
}

}  // namespace
