// Pick lists bound to table text columns and aligned labels.
#include <gtest/gtest.h>

#include "platform/zelkwin/zelkwin.h"
#include "platform/zelkwin/zw_test.h"

namespace {

TEST(SheetSelect, PickListGivesTextsAndPositions)
{
    Define_Prop_Sheet(100, 100, 400, 300, 1, 0, "T", 10, 1);
    const int table = Add_Tabel_to_PS(3, 3);
    const int column = Add_Text_Column_to_Tabel(table, 120, 120, 12);
    const char* const texts[3] = {"Brutto      ", "Netto       ", "ideell Ap+As"};
    EXPECT_EQ(0, Connect_SelectMenue_to_TabelColumn(column, texts, 0));
    ASSERT_EQ(1, Connect_SelectMenue_to_TabelColumn(column, texts, 3));
    EXPECT_STREQ("Netto       ", Check_SelectMenue_Text(column, 1));
    EXPECT_EQ(nullptr, Check_SelectMenue_Text(column, 3));
    EXPECT_EQ(nullptr, Check_SelectMenue_Text(column, -1));
    EXPECT_EQ(2, SelectMenue_Text_Index(column, "ideell Ap+As"));
    EXPECT_EQ(1, SelectMenue_Text_Index(column, "Netto"));  // trailing blanks do not count
    EXPECT_EQ(-1, SelectMenue_Text_Index(column, "Ideell"));
    EXPECT_EQ(-1, SelectMenue_Text_Index(column, nullptr));
    EXPECT_EQ(-1, SelectMenue_Text_Index(column + 1, "Netto"));
    EXPECT_EQ(0, Inquire_Tabel_Length(table));  // binding fills no row
    Undefine_Prop_Sheet();
}

TEST(SheetSelect, AlignedLabelIsCentredOrEndsAtX)
{
    Define_Prop_Sheet(100, 100, 400, 300, 1, 0, "T", 10, 1);
    const int links = Draw_Aligned_Funny_Text_to_PS(200, 150, "Wind", 0x1000, 2, 0);
    const int mitte = Draw_Aligned_Funny_Text_to_PS(200, 170, "Wind", 0x1000, 2, 256);
    const int rechts = Draw_Aligned_Funny_Text_to_PS(200, 190, "Wind", 0x1000, 2, 512);
    const int w = ZW_Item(links).x2 - ZW_Item(links).x1 + 1;
    EXPECT_EQ(200, ZW_Item(links).x1);
    EXPECT_EQ(200 - w / 2, ZW_Item(mitte).x1);
    EXPECT_EQ(200 - w, ZW_Item(rechts).x1);
    EXPECT_EQ("Wind", ZW_Item(mitte).text);
    Undefine_Prop_Sheet();
}

}  // namespace
