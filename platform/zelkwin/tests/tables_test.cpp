// Cells of sheet tables: number and text columns, row bounds and kinds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/zelkwin/zelkwin.h"
#include "platform/zelkwin/zw_log.h"
#include "platform/zelkwin/zw_test.h"

namespace {

TEST(SheetTable, CellsKeepWhatWasFilled) {
    const int table = Add_Tabel_to_PS(2, 3);
    ASSERT_GT(table, 0);
    const int num = Add_Doub_Column_to_Tabel(table, 10, 20, 8, "%8.2f");
    const int txt = Add_Text_Column_to_Tabel(table, 90, 20, 24);
    ASSERT_GT(num, 0);
    ASSERT_GT(txt, 0);
    EXPECT_NE(num, txt);
    EXPECT_EQ(0, Inquire_Tabel_Length(table));

    EXPECT_EQ(1, Fill_Doub_Column_of_Tabel(num, 1, -1250.125));
    EXPECT_EQ(1, Fill_Text_Column_of_Tabel(txt, 0, "Eigengewicht Überbau"));
    const char* first = Get_Text_Column_of_Tabel(txt, 0);
    EXPECT_EQ(1, Fill_Text_Column_of_Tabel(txt, 2, nullptr));
    EXPECT_EQ(3, Inquire_Tabel_Length(table));

    EXPECT_EQ(-1250.125, Get_Doub_Column_of_Tabel(num, 1));
    EXPECT_EQ(0.0, Get_Doub_Column_of_Tabel(num, 0));  // never filled
    EXPECT_STREQ("Eigengewicht Überbau", first);         // still in place after row 2
    EXPECT_STREQ("", Get_Text_Column_of_Tabel(txt, 2));
    EXPECT_STREQ("", Get_Text_Column_of_Tabel(txt, 1));
    EXPECT_EQ("Fill_Doub_Column_of_Tabel(" + std::to_string(num) + ",1,-1250.125)",
              ZW_Last_Call("Fill_Doub_Column_of_Tabel"));

    // Filling again replaces the cell.
    EXPECT_EQ(1, Fill_Doub_Column_of_Tabel(num, 1, 3.5));
    EXPECT_EQ(3.5, Get_Doub_Column_of_Tabel(num, 1));
}

TEST(SheetTable, RefusesRowsOutsideUnknownColumnsAndOtherKinds) {
    const int table = Add_Tabel_to_PS(1, 2);
    const int num = Add_Doub_Column_to_Tabel(table, 0, 0, 5, "%5.1f");
    const int txt = Add_Text_Column_to_Tabel(table, 0, 0, 5);
    struct Case {
        int column, row;
    };
    const Case refused_num[] = {{num, -1}, {num, 2}, {txt, 0}, {0, 0}, {table, 0}, {999999, 0}};
    for (const Case& c : refused_num) {
        EXPECT_EQ(0, Fill_Doub_Column_of_Tabel(c.column, c.row, 7.0)) << c.column << " " << c.row;
        EXPECT_EQ(0.0, Get_Doub_Column_of_Tabel(c.column, c.row)) << c.column << " " << c.row;
    }
    const Case refused_txt[] = {{txt, -1}, {txt, 2}, {num, 0}, {0, 0}};
    for (const Case& c : refused_txt) {
        EXPECT_EQ(0, Fill_Text_Column_of_Tabel(c.column, c.row, "x")) << c.column << " " << c.row;
        EXPECT_STREQ("", Get_Text_Column_of_Tabel(c.column, c.row)) << c.column << " " << c.row;
    }
    EXPECT_EQ(0, Inquire_Tabel_Length(table));  // nothing was stored

    EXPECT_EQ(0, Add_Tabel_to_PS(5, 0));
    EXPECT_EQ(0, Add_Doub_Column_to_Tabel(0, 0, 0, 5, "%g"));
    EXPECT_EQ(0, Add_Text_Column_to_Tabel(num, 0, 0, 5));  // a column is no table
    EXPECT_EQ(0, Inquire_Tabel_Length(999999));
}

}  // namespace

TEST(Stringlists, EntriesKeepTheirColourAndTruncateKeepsTheHead) {
    const int list = Add_Stringlist_to_PS(5, 57, 10, 16, 10, nullptr);
    EXPECT_EQ(Fill_Stringlist_of_PS(list, 4, "G: Eigengewicht"), 1);
    EXPECT_EQ(Fill_Stringlist_of_PS(list, 0, nullptr), 1);
    EXPECT_EQ(Fill_Stringlist_of_PS(list + 9999, 0, "x"), 0);
    std::vector<ZWListEntry> e = ZW_Stringlist_Entries(list);
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].colour, 4);
    EXPECT_EQ(e[0].text, "G: Eigengewicht");
    EXPECT_EQ(e[1].text, "");
    Truncate_Stringlist_of_PS(list, 1, 10);
    ASSERT_EQ(ZW_Stringlist_Entries(list).size(), 1u);
    Truncate_Stringlist_of_PS(list, 0, 10);
    EXPECT_TRUE(ZW_Stringlist_Entries(list).empty());
}
