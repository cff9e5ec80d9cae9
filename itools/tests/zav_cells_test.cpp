// Tests of the table cells: markers, numbers, text and reinforcement cells, footnote marks, printed
// width, inline cell graphics and column records.
#include "itools/zav_cells.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "itools/tests/zav_capture.h"

namespace {

// Formats single table cells and compares the strings byte for byte, markup included. Cell drives
// the formatter with factor, underline, bold and footnote id; Old drives the one without bold and
// footnotes, at factor 1. A cell normally prints one leading blank and then W characters, with
// markup bytes coming on top of that width. Footnotes live in a shared list that the Add calls
// fill and the cell formatter reads and counts in, so the fixture clears it around each test.
// Printed width, inline graphics and column records are tested on their own.
std::string Cell(const char* type, const void* data, int row, int W, int w, int d, double f = 1.0,
                 int underline = 0, int bold = 0, const int* id = nullptr) {
    char out[ZAV_CELL_SIZE];
    Format_ZavTabelle_Zelle(type, data, row, W, w, d, f, underline, bold, out, sizeof out, id);
    return out;
}

std::string Old(const char* type, const void* data, int row, int W, int w, int d,
                int underline = 0) {
    char out[ZAV_CELL_SIZE];
    Format_ZavWerte_Zelle(type, data, row, W, w, d, 1.0, underline, out, sizeof out);
    return out;
}

class ZavCells : public ZavListingTest {
protected:
    // The base class installs the stdio table and resets the writers before the footnotes are
    // cleared; TearDown runs in the reverse order.
    void SetUp() override {
        ZavListingTest::SetUp();
        Clear_ZavTabelle_Fussnoten();
    }
    void TearDown() override {
        Clear_ZavTabelle_Fussnoten();
        ZavListingTest::TearDown();
    }
};

TEST_F(ZavCells, MarkerValuesAreRightAlignedInTheField) {
    struct Case { double v; const char* cell; } cases[] = {
        {2e100, "    n.e. "},  // the leading blank, then "   n.e. " in eight positions
        {3e100, "     auto"},
        {-2e100, "      ---"},
        {-3e100, "         "},
        {1e100, "      \xEC  "},
        {-1e100, "     -\xEC  "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Cell("kN", &c.v, 0, 8, 8, 2), c.cell) << c.v;
        EXPECT_EQ(Old("kN", &c.v, 0, 8, 8, 2, 1), c.cell) << c.v;  // markers never underlined
    }
    double ne = 2e100;
    // With both flags set a marker is only bold, whereas a number in the same case is only
    // underlined. The literal is split after \xCE because the following b would otherwise be read
    // as another hex digit.
    EXPECT_EQ(Cell("kN", &ne, 0, 8, 8, 2, 1.0, 1, 1), " \xCE" "b   n.e. \xCEr");
    EXPECT_EQ(Cell("kN", &ne, 0, 3, 3, 2), " n.e. ");  // longer than the field: replaces it
    // A merely large number is no marker: 1e99 gives -1.
    EXPECT_EQ(Get_Zav_Marker(1e99, 2), -1);
}

TEST_F(ZavCells, NumbersAndRowNumbers) {
    double v[] = {1.5, 2.6, 0.0};
    EXPECT_EQ(Cell("kN", v, 0, 8, 8, 2), "     1.50");
    EXPECT_EQ(Cell("kN", v, 0, 8, 8, 2, 10.0), "    15.00");
    // 2.6 with no decimals is rounded to 3, not cut to 2.
    EXPECT_EQ(Cell("kN", v, 1, 8, 8, 0), "        3");
    EXPECT_EQ(Cell("kN", v, 0, 8, 8, 2, 1.0, 1, 1), " \xCEu    1.50\xCEr");
    EXPECT_EQ(Cell("kN", v, 0, 8, 8, 2, 1.0, 0, 1), " \xCE" "b    1.50\xCEr");
    EXPECT_EQ(Old("kN", v, 0, 8, 8, 2, 1), " \xCEu    1.50\xCEr");
    // A zero area: blanks with one "-" in the middle; other units print the zero.
    EXPECT_EQ(Cell("cm\xCE/2", v, 2, 8, 8, 2), "     -   ");
    EXPECT_EQ(Cell("kN", v, 2, 8, 8, 2), "     0.00");
    // A row number cell needs no data, so null is passed; with 0 decimals it prints the row index
    // plus one.
    EXPECT_EQ(Cell("ZZ", nullptr, 0, 4, 4, 0), "    1");
    EXPECT_EQ(Cell("ZZ", nullptr, 2, 4, 4, 0), "    3");
    EXPECT_EQ(Cell("ZZ", nullptr, 0, 4, 4, 10), "   10");
}

TEST_F(ZavCells, TextCharacterAndReinforcementCells) {
    // Rows are found by a fixed stride, so the array's second dimension of 6 must match the width
    // passed as w, or the decimals where these are larger.
    char texts[3][6] = {"abc", "defgh", "x"};
    EXPECT_EQ(Cell("TXT", texts, 0, 6, 6, 0), "  abc  ");
    EXPECT_EQ(Cell("TXT", texts, 1, 9, 6, 0), "  defgh   ");
    EXPECT_EQ(Cell("TXT", texts, 1, 6, 6, 0, 1.0, 1, 1), "  defgh");  // no decoration
    // Decimals above the width: stride and field width 6, cut to the cell width.
    EXPECT_EQ(Cell("TXT", texts, 2, 4, 3, 6), "  x  ");
    // Markup bytes are made up for by blanks.
    char marked[1][8] = {"\xCE" "ba\xCEr"};
    // Of the five bytes only the a prints. Two blanks, the a and six blanks give the nine printed
    // characters of a field of eight plus its leading blank.
    EXPECT_EQ(Cell("TXT", marked, 0, 8, 8, 0), "  \xCE" "ba\xCEr      ");
    std::string longtext(1000, 'a');
    // A text far too long is replaced as a whole by question marks instead of being cut.
    EXPECT_EQ(Cell("TXT", longtext.c_str(), 0, 6, 6, 0), "?????");

    const char chars[] = "xy";
    EXPECT_EQ(Cell("CHAR", chars, 1, 5, 5, 0), "   y  ");
    EXPECT_EQ(Cell("CHAR", chars, 0, 0, 0, 0), " x");

    // The first number decides the form: 0 leaves the cell blank and -1 prints dashes. A second
    // number of 2 adds "2er Bnd.", and the third is an index, where 3 stands for 12 and 12 is out
    // of range.
    ZavBewehrungWahl g[] = {{4, 1, 3}, {4, 2, 3}, {0, 1, 3}, {-1, 1, 3}, {2, 1, 12}};
    EXPECT_EQ(Cell("GEW", g, 0, 10, 10, 0), "     \xCE" "b\xCEu4 \x8C 12\xCEr");
    // This text is longer than the ten positions and is kept in full, so the cell grows.
    EXPECT_EQ(Cell("GEW", g, 1, 10, 10, 0), " \xCE" "b\xCEu4 \x8C 12 2er Bnd.\xCEr");
    EXPECT_EQ(Cell("GEW", g, 2, 10, 10, 0), std::string(11, ' '));
    EXPECT_EQ(Cell("GEW", g, 3, 10, 10, 0), "      ---  ");
    EXPECT_EQ(Cell("GEW", g, 4, 10, 10, 0), "        ???");  // no bar of that index
}

TEST_F(ZavCells, FootnoteMarksKeepTheCellWidth) {
    Add_ZavTabelle_Fussnote("a", "Fussnote A", 7);
    Add_ZavTabelle_Fussnote("bb", "Fussnote B", 8);
    Add_ZavTabelle_Fussnote("1234567890AB", "%s ohne Wirkung", 9);
    EXPECT_EQ(Get_ZavTabelle_Fussnoten_Count(), 3);
    const ZavTabelleFussnoten* fn = Get_ZavTabelle_Fussnoten();
    EXPECT_STREQ(fn->marks[2], "123456789");  // nine characters, terminated
    // The nine-character mark has to go first, because the longest mark in the list sets how much
    // room the cells below give up.
    Clear_ZavTabelle_Fussnoten();
    Add_ZavTabelle_Fussnote("a", "Fussnote A", 7);
    Add_ZavTabelle_Fussnote("bb", "Fussnote B", 8);

    double v = 1.5;
    int id7 = 7, id8 = 8, id99 = 99;
    // The longest mark has two characters: two leading characters go, the
    // mark and one blank come.
    EXPECT_EQ(Cell("kN", &v, 0, 8, 8, 2, 1.0, 0, 0, &id7), "   1.50\xCE/a\xCEr ");
    // An unknown id gets an empty mark and two blanks, so the cell still prints nine characters
    // and stays in line with its neighbours.
    EXPECT_EQ(Cell("kN", &v, 0, 8, 8, 2, 1.0, 0, 0, &id99), "   1.50\xCE/\xCEr  ");
    char texts[1][6] = {"abc"};
    EXPECT_EQ(Cell("TXT", texts, 0, 6, 6, 0, 1.0, 0, 0, &id8), "  abc  ");  // counted, no mark
    EXPECT_EQ(Old("kN", &v, 0, 8, 8, 2), "     1.50");
    fn = Get_ZavTabelle_Fussnoten();
    EXPECT_EQ(fn->used[0], 1);
    // The text cell showed no mark but still counts as a use of id 8.
    EXPECT_EQ(fn->used[1], 1);

    // Growth in steps of five.
    for (int i = 0; i < 11; i++) Add_ZavTabelle_Fussnote("x", "y", i);
    EXPECT_EQ(Get_ZavTabelle_Fussnoten_Count(), 13);
    // 2 + 11 = 13 entries need three steps of five.
    EXPECT_EQ(Get_ZavTabelle_Fussnoten()->capacity, 15);
}

TEST_F(ZavCells, PrintedWidth) {
    EXPECT_EQ(Get_Zav_PrintedWidth("m\xCE/2\xCEr"), 2);
    EXPECT_EQ(Get_Zav_PrintedWidth("E\xCE\\abcde\xCEr"), 6);
    EXPECT_EQ(Get_Zav_PrintedWidth("E\xCE\\" "abcdef\xCEr"), 6);
    EXPECT_EQ(Get_Zav_PrintedWidth("\xCE/abcdefghijk"), 9);
    EXPECT_EQ(Get_Zav_PrintedWidth(nullptr), 0);
}

TEST_F(ZavCells, InlineCellGraphics) {
    Write_Zav_CellLine(out.f, 1.7);
    // A first argument of 1 adds 3840 to the pattern, as 5 becomes 3845 below, but 70 is dropped
    // and leaves the bare 3840.
    Write_Zav_CellFill(out.f, 1, 70);
    Write_Zav_CellFill(out.f, 0, 12);
    Write_Zav_CellRect(out.f, 1, 5, 0.1, 0.2, 0.9, -0.5);
    Write_Zav_CellLineXY(out.f, -1, 2, 1.5, 0.25);
    // The two lines lie 0.1 either side of the position, and 1.05 is kept, while the single line
    // above is held at 1.
    Write_Zav_CellDoubleLine(out.f, 0.95);
    EXPECT_EQ(out.Text(),
              " \xCE{\xCEL 0 -1 -1 1.000000 1.000000 }"
              " \xCE{\xCER 3840 -1 -1 -1 -1} "
              " \xCE{\xCER 12 -1 -1 -1 -1} "
              " \xCE{\xCER 3845 0.100000 0.200000 0.000000 0.900000 } "
              " \xCE{\xCEL 0 -1.000000 2.000000 1.000000 0.250000 } "
              " \xCE{\xCEL 0 -1 -1 0.850000 0.850000 } "
              " \xCE{\xCEL 0 -1 -1 1.050000 1.050000 } ");
    // A null stream must be accepted; returning without a crash is the whole check.
    Write_Zav_CellLine(nullptr, 0.5);
}

TEST_F(ZavCells, ColumnRecords) {
    ZavTabelleSpalte* cols = nullptr;
    Alloc_ZavTabelle_Spalten(3, &cols);
    ASSERT_NE(cols, nullptr);
    EXPECT_EQ(Get_ZavTabelle_Spalten_Allocated(), 3);
    // The last record is checked to show that the defaults reach the end of the array.
    EXPECT_STREQ(cols[2].header, "Nr");
    EXPECT_STREQ(cols[2].type, "ZZ");
    EXPECT_STREQ(cols[2].group_title, "");
    EXPECT_EQ(cols[2].width, 4);
    EXPECT_EQ(cols[2].stride, -1);
    EXPECT_EQ(cols[2].factor, 1.0);
    EXPECT_EQ(cols[2].data, nullptr);
    // TXT and GEW are matched as prefixes, CHAR and ZZ as whole names, so CHARX and ZZ1 count as
    // numeric.
    struct Case { const char* type; int numeric; } cases[] = {
        {"kN", 1}, {"TXT20", 0}, {"GEWx", 0}, {"CHAR", 0}, {"CHARX", 1}, {"ZZ", 0}, {"ZZ1", 1}};
    for (const Case& c : cases) {
        std::strcpy(cols[0].type, c.type);
        EXPECT_EQ(Is_ZavTabelle_Zahlenspalte(&cols[0]), c.numeric) << c.type;
    }
    // A count of 0 gives a null pointer and sets the allocated count back to 0.
    Alloc_ZavTabelle_Spalten(0, &cols);
    EXPECT_EQ(cols, nullptr);
    EXPECT_EQ(Get_ZavTabelle_Spalten_Allocated(), 0);
}

}  // namespace
