// Menu bars of sheets, the choice of a string-list entry by a press, the sheet text field and the
// kept attributes of table columns.
#include <gtest/gtest.h>

#include <string>

#include "platform/zelkwin/zelkwin.h"
#include "platform/zelkwin/zw_test.h"

namespace {

int g_prepared = 0;
int g_code = 0;
PSMenueEintrag g_entries[3] = {{"eins", 11, 1}, {"zwei", 12, 1}, {"drei", 13, 1}};

void Prepare(void)
{
    ++g_prepared;
    g_entries[1].enable = 0;
}

void Handler(int code) { g_code = code; }

std::string Press_At(const ZWItemInfo& item)
{
    return "press " + std::to_string((item.x1 + item.x2) / 2) + " " +
           std::to_string((item.y1 + item.y2) / 2);
}

TEST(SheetMenu, TitlesOpenTheirMenusAndHandTheCodeOn)
{
    ZW_Reset_Layer();
    Define_Prop_Sheet(100, 100, 500, 400, 1, 0, "T", 10, 1);
    const int bar = Add_Menubar_to_PS("Datei   Ansicht");
    ASSERT_NE(0, bar);
    EXPECT_EQ("menubar", ZW_Item(bar).kind);
    EXPECT_EQ(123, ZW_Item(bar).y1);  // below the title bar
    EXPECT_EQ(0, Add_Menue_to_Menubar(bar, 2, g_entries, 3, Prepare, Handler, 7));
    const int first = Add_Menue_to_Menubar(bar, 0, g_entries, 3, nullptr, Handler, 7);
    const int second = Add_Menue_to_Menubar(bar, 1, g_entries, 3, Prepare, Handler, 8);
    EXPECT_EQ("Ansicht", ZW_Item(second).text);
    EXPECT_LT(ZW_Item(first).x2, ZW_Item(second).x1);
    Add_OK_Button_to_PS(400, 360, 5);
    Activate_Prop_Sheet();
    ZW_Push_Event(Press_At(ZW_Item(first)).c_str());
    ZW_Push_Event("menu 3");
    EXPECT_EQ(7, Edit_Prop_Sheet());
    EXPECT_EQ(13, g_code);
    // prepare runs before the menu opens (it disables entry 2); Esc cancels and the sheet waits
    // on for the next event.
    g_code = 0;
    ZW_Push_Event(Press_At(ZW_Item(second)).c_str());
    ZW_Push_Event("key esc");
    ZW_Push_Event("button 5");
    EXPECT_EQ(5, Edit_Prop_Sheet());
    EXPECT_EQ(1, g_prepared);
    EXPECT_EQ(0, g_entries[1].enable);
    EXPECT_EQ(0, g_code);
    Undefine_Prop_Sheet();
    EXPECT_EQ(0, Add_Menubar_to_PS("ohne Blatt"));
}

TEST(SheetMenu, StringListPickAndTextField)
{
    ZW_Reset_Layer();
    Define_Prop_Sheet(100, 100, 500, 400, 1, 0, "T", 10, 1);
    int chosen = 0;
    const int list = Add_Stringlist_to_PS(120, 130, 44, 10, 3, &chosen);
    for (const char* t : {"a", "b", "c"}) Fill_Stringlist_of_PS(list, BLACK_CI, t);
    char name[11] = "alt";
    Add_Text_to_PS(300, 130, 10, 45, name);
    Add_OK_Button_to_PS(400, 360, 9);
    Add_Cancel_Button_to_PS(300, 360, 3);
    Activate_Prop_Sheet();
    ZW_Push_Event("click 130 140");  // opens the list below its box (130 .. 150)
    ZW_Push_Event("click 130 187");  // third row: 151 + 2 + 2 * 16
    ZW_Push_Event("click 130 140");
    ZW_Push_Event("click 130 215");  // below the entries: closes it, nothing chosen
    ZW_Push_Event("press 305 135");
    ZW_Push_Event("value neu");
    ZW_Push_Event("press 305 135");
    ZW_Push_Event("value neu");  // unchanged: the sheet waits on
    ZW_Push_Event("button 9");
    EXPECT_EQ(44, Edit_Prop_Sheet());
    EXPECT_EQ(2, chosen);
    EXPECT_EQ(45, Edit_Prop_Sheet());
    EXPECT_STREQ("neu", name);
    EXPECT_EQ(9, Edit_Prop_Sheet());
    // An inactive list takes no press.
    Change_Activity_PS(list, -1);
    ZW_Push_Event("click 130 134");
    ZW_Push_Event("click 130 187");
    ZW_Push_Event("button 3");
    EXPECT_EQ(3, Edit_Prop_Sheet());
    EXPECT_EQ(2, chosen);
    Undefine_Prop_Sheet();
}

TEST(SheetMenu, TableColumnAttributesAreKept)
{
    const int table = Add_Tabel_to_PS(4, 10);
    const int column = Add_Doub_Column_to_Tabel(table, 0, 0, 5, "%5.2f");
    EXPECT_EQ(0, ZW_Tabel_Column_Info(column).code);
    EXPECT_EQ(-1, ZW_Tabel_Column_Info(column).deactiv_colour);
    Set_Tabel_Column_ReturnCode(column, 42);
    Set_Column_Deactiv_Color(column, BLACK_CI);
    EXPECT_EQ(42, ZW_Tabel_Column_Info(column).code);
    EXPECT_EQ(BLACK_CI, ZW_Tabel_Column_Info(column).deactiv_colour);
    EXPECT_EQ(0, ZW_Tabel_Column_Info(999999).code);
}

}  // namespace
