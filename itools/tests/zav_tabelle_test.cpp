// Tests of the table writer: the table block, flags, row selection, marked extremes, sum row,
// headers, column widths, footnotes and notes, and the aligned columns in the viewer.
#include "itools/zav_tabelle.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "itools/tests/zav_capture.h"
#include "platform/zelkgrft/zelkgrft.h"
#include "platform/msvcrt/zw_test_files.h"

namespace {

// The newline that ends the text adds no empty last entry, while blank lines inside it are kept,
// so fixed indices into the result are reliable.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

// The body lines of the first table block: the lines after the header text
// (`head` lines after the format line and the column positions) up to "#END_OF_TEXT".
std::vector<std::string> Rows(const std::string& text, int head) {
    std::vector<std::string> all = Lines(text), rows;
    size_t i = 0;
    while (i < all.size() && all[i] != "#SHOWTABLE") i++;
    i += 3 + head;  // keyword, count line, format line, then the header lines
    // i - head - 1 is the format line. The number after its "-1 -1" counts the column positions: "
    // 1 1 -1 -1 2" for three columns is followed by a position line, while a one-column table has
    // 0 there and no such line.
    if (i - head - 1 < all.size() && all[i - head - 1].find(" -1 -1 0") == std::string::npos)
        i++;  // the column positions
    for (; i < all.size() && all[i] != "#END_OF_TEXT"; i++) rows.push_back(all[i]);
    return rows;
}

class ZavTabelleTest : public ZavListingTest {
protected:
    void SetUp() override {
        ZavListingTest::SetUp();
        Clear_ZavTabelle_Fussnoten();
        Alloc_ZavTabelle_Spalten(kCols, &cols);
    }
    // Footnotes and the row limit belong to the table module, not to the fixture, so they must be
    // put back here. The limit returns to 100 because PrefaceFlagsAndHostFlags lowers it to 2.
    void TearDown() override {
        Alloc_ZavTabelle_Spalten(0, &cols);
        Clear_ZavTabelle_Fussnoten();
        Set_ZavTabelle_Zeilengrenze(100);
        ZavListingTest::TearDown();
    }
    // Stores only the pointer to the values, so the array must live until the table is written.
    // Sums, extremes, footnotes and group titles already set on the column stay as they are.
    void Number(int c, const char* header, const char* unit, int width, int decimals,
                const double* data) {
        std::strcpy(cols[c].header, header);
        std::strcpy(cols[c].type, unit);
        cols[c].width = width;
        cols[c].decimals = decimals;
        cols[c].data = data;
    }
    void Table(FILE* f, int ncols, int nrows, int flags = 0, const int* filter = nullptr,
               const int* rules = nullptr, int selector = 0) {
        ZavTabelle(f, ncols, nrows, cols, filter, rules, selector, flags, nullptr, nullptr, 0,
                   nullptr);
    }
    static const int kCols = 60;
    ZavTabelleSpalte* cols = nullptr;
    char names[3][6] = {"abc", "defgh", "x"};
    double moments[3] = {1.5, -2.25, 10};
};

TEST_F(ZavTabelleTest, WritesTheListingTableBlock) {
    std::strcpy(cols[1].header, "-Name");
    std::strcpy(cols[1].type, "TXT");
    cols[1].width = 6;
    cols[1].data = names;
    Number(2, "M", "kNm", 8, 2, moments);
    Table(out.f, 3, 3);
    // A column takes its width plus one separating blank: 5 characters for the row numbers, then 5
    // + 6 + 1 = 12 after the names. The last column has no position, which is why the format line
    // ends in 2 for three columns.
    EXPECT_EQ(out.Text(),
              "#SETYPOS\n1 0.1\n"
              "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 2\n 5.000000 12.000000\n"
              " \xCEr Nr  \xCEr Name  \xCEr     M   \n"
              " \xCEr     \xCEr       \xCEr   kNm   \n" +
                  std::string("    1") + "  abc  " + "     1.50\n" +
                  std::string("    2") + "  defgh" + "    -2.25\n" +
                  std::string("    3") + "  x    " + "    10.00\n" +
                  "#END_OF_TEXT\n#SETYPOS\n1 -0.4\n");
}

TEST_F(ZavTabelleTest, PrefaceFlagsAndHostFlags) {
    Number(0, "M", "kNm", 8, 2, moments);
    const int counts[3] = {1, 0, 1};
    const char* preface[] = {"Titel", "Unten"};
    ZavTabelle(out.f, 1, 1, cols, nullptr, nullptr, 0,
               ZAV_TAB_COMPACT | ZAV_TAB_NO_SPACING | ZAV_TAB_FORMAT_EXTRA | ZAV_TAB_HOST_FLAGS,
               counts, preface, 0, nullptr);
    // One column: no column positions.
    EXPECT_EQ(out.Text(),
              "#SETFLAGS\n640\n#SHOWTABLE\n 1 0 1\n Titel\n Unten\n"
              " 1 0 -1 -1 0 0 0 0 0 0 0 0 2\n \xCEr     M   \n     1.50\n#END_OF_TEXT\n"
              "#SETFLAGS\n896\n");

    // Two rows reach the lowered limit, so 640 is written although ZAV_TAB_HOST_FLAGS is not set;
    // the closing 896 stays out.
    Set_ZavTabelle_Zeilengrenze(2);
    ZavCapture limit;
    Table(limit.f, 1, 2, ZAV_TAB_NO_SPACING);
    EXPECT_EQ(limit.Text().rfind("#SETFLAGS\n640\n#SHOWTABLE", 0), 0u);
    EXPECT_EQ(limit.Text().find("896"), std::string::npos);

    ZavCapture empty;
    Table(empty.f, 1, 0, ZAV_TAB_HOST_FLAGS);
    EXPECT_EQ(empty.Text(), "#SETFLAGS\n896\n");
    Table(nullptr, 1, 1, ZAV_TAB_HOST_FLAGS);
}

TEST_F(ZavTabelleTest, TooFewAllocatedColumnsEndTheProgram) {
    // Shrinks the store below the three columns asked for. EXPECT_EXIT runs the call in a child
    // process, so the exit does not end the test run, and matches the message on the error stream.
    Alloc_ZavTabelle_Spalten(2, &cols);
    EXPECT_EXIT(Table(out.f, 3, 1), testing::ExitedWithCode(0),
                "Fehler in Funktion 'ZavTabelle': zu wenig Spalten allociert! -> Programmabbruch");
}

TEST_F(ZavTabelleTest, RowSelection) {
    double series[5] = {1, 2, 3, 2, 1};
    Number(1, "v", "m", 6, 1, series);
    // `numbers` holds the expected row numbers, which stay those of the data when rows are left
    // out or reversed. In the series 1, 2, 3, 2, 1 the significant rows are the two ends and the
    // turning point in row 3.
    struct Case { int flags; int nrows; std::vector<int> filter; const double* data;
                  std::vector<std::string> numbers; } cases[] = {
        {ZAV_TAB_SIGNIFICANT, 5, {}, series, {"1", "3", "5"}},
        {ZAV_TAB_EXTREMES, 5, {}, nullptr, {"2", "4"}},  // minimum and maximum only
        {ZAV_TAB_SIGNIFICANT, 2, {}, nullptr, {"1", "2"}},
        {0, 3, {1, 0, 1}, series, {"1", "3"}},
        {ZAV_TAB_SKIP_ZERO, 3, {}, nullptr, {"2"}},
        {ZAV_TAB_REVERSE, 3, {}, series, {"3", "2", "1"}},
    };
    double extremes[5] = {1, 5, 3, 0, 2};
    double two[2] = {1, -1};
    // 0.04 prints as 0.0 at one decimal and so counts as zero; only row 2 remains.
    double zeros[3] = {0.04, 1, 0};
    // Entry k belongs to case k, as the loop takes the column data from here; a new case needs its
    // entry at the same index.
    const double* data[] = {series, extremes, two, series, zeros, series};
    for (size_t k = 0; k < sizeof cases / sizeof cases[0]; k++) {
        const Case& c = cases[k];
        cols[1].data = data[k];
        ZavCapture f;
        Table(f.f, 2, c.nrows, c.flags, c.filter.empty() ? nullptr : c.filter.data());
        std::vector<std::string> rows = Rows(f.Text(), 2);
        ASSERT_EQ(rows.size(), c.numbers.size()) << k << "\n" << f.Text();
        for (size_t i = 0; i < rows.size(); i++)
            EXPECT_EQ(rows[i].substr(0, 5), "    " + c.numbers[i]) << k;
    }

    // Jumps: where the reference column stands still and the column moves.
    double x[5] = {0, 1, 1, 2, 3};
    // Both columns never fall, so neither has a turning point. Between rows 2 and 3 x stays at 1
    // while y goes from 5 to 7, so both sides of the jump are kept: rows 1, 2, 3 and 5.
    double y[5] = {0, 5, 7, 9, 11};
    Number(1, "x", "m", 6, 1, x);
    Number(2, "y", "kN", 6, 1, y);
    ZavTabelleAuswahl a;
    Init_ZavTabelle_Auswahl(&a, 5);
    a.flags = ZAV_TAB_SIGNIFICANT;
    a.reference_column = 1;
    ZavCapture f;
    // Here the row count comes before the column count, the reverse of ZavTabelle.
    Print_ZavTabelle_Auswahl(f.f, 5, 3, cols, &a);
    std::vector<std::string> rows = Rows(f.Text(), 2);
    ASSERT_EQ(rows.size(), 4u) << f.Text();
    EXPECT_EQ(rows[2].substr(0, 5), "    3");
    EXPECT_EQ(rows[3].substr(0, 5), "    5");
    // Without the reference column only the first and the last row are significant.
    a.reference_column = -1;
    ZavCapture g;
    Print_ZavTabelle_Auswahl(g.f, 5, 3, cols, &a);
    EXPECT_EQ(Rows(g.Text(), 2).size(), 2u);
    Free_ZavTabelle_Auswahl(&a);
    EXPECT_EQ(a.rows, nullptr);
    ZavCapture all;
    Print_ZavTabelle_Auswahl(all.f, 5, 3, cols, nullptr);  // every row
    EXPECT_EQ(Rows(all.Text(), 2).size(), 5u);
}

TEST_F(ZavTabelleTest, ExtremeValuesAreMarked) {
    double v[5] = {-5, 2, 3e100, 0.5, 4};
    Number(1, "v", "m", 8, 1, v);
    // In absolute value 0.5 is the smallest and 5 the largest, so rows 4 and 1 are underlined.
    // 3e100 is the marker: it prints as "auto" and takes no part in the search.
    cols[1].extreme_underline = 3;  // smallest and largest absolute value; never a marker
    cols[1].extreme_bold = -1;      // smallest value
    Table(out.f, 2, 5);
    std::vector<std::string> rows = Rows(out.Text(), 2);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0], "    1 \xCEu    -5.0\xCEr");
    EXPECT_EQ(rows[1], "    2      2.0");
    EXPECT_EQ(rows[2], "    3     auto");
    EXPECT_EQ(rows[3], "    4 \xCEu     0.5\xCEr");
    // Row 1 qualifies for both marks, but the underline takes precedence. With it switched off the
    // bold mark appears.
    cols[1].extreme_underline = 0;
    ZavCapture b;
    Table(b.f, 2, 5);
    // The literal is split after \xCE because b is a hex digit and would be read as part of the
    // escape.
    EXPECT_EQ(Rows(b.Text(), 2)[0], "    1 \xCE" "b    -5.0\xCEr");

    // Whole-table extremes: the first column wins ties.
    double a1[2] = {1, 7}, a2[2] = {-3, 7};
    cols[1].extreme_bold = 0;
    Number(1, "a", "m", 4, 0, a1);
    Number(2, "b", "m", 4, 0, a2);
    // The columns hold 1, 7 and -3, 7. Selector 999 sets the largest value bold and -999 the
    // smallest; 9999 underlines both, -50 the smallest alone, and 2 marks nothing. The 7 is marked
    // just in the first column.
    struct Case { int selector; const char* row0; const char* row1; } cases[] = {
        {999, "    1    1   -3", "    2 \xCE" "b   7\xCEr    7"},
        {9999, "    1    1 \xCEu  -3\xCEr", "    2 \xCEu   7\xCEr    7"},
        {-999, "    1    1 \xCE" "b  -3\xCEr", "    2    7    7"},
        {-50, "    1    1 \xCEu  -3\xCEr", "    2    7    7"},
        {2, "    1    1   -3", "    2    7    7"},
    };
    for (const Case& c : cases) {
        ZavCapture f;
        Table(f.f, 3, 2, 0, nullptr, nullptr, c.selector);
        std::vector<std::string> r = Rows(f.Text(), 2);
        ASSERT_EQ(r.size(), 2u);
        EXPECT_EQ(r[0], c.row0) << c.selector;
        EXPECT_EQ(r[1], c.row1) << c.selector;
    }
}

TEST_F(ZavTabelleTest, SumRowAndRules) {
    // The sum leaves out 3e100: 1 + 2.5 = 3.50. The 2e100 in the other column turns its whole sum
    // into "n.e." instead.
    double a[3] = {1, 3e100, 2.5};
    double b[3] = {1, 2e100, 0};
    Number(1, "a", "m", 8, 2, a);
    Number(2, "b", "m", 8, 2, b);
    cols[1].sum = 1;
    cols[2].sum = 1;
    int rules[3] = {1, 1, 1};
    Table(out.f, 3, 3, 0, nullptr, rules);
    std::vector<std::string> rows = Rows(out.Text(), 2);
    ASSERT_EQ(rows.size(), 4u);
    const std::string rule = " \xCE{\xCEL 0 -1 -1 1.000000 1.000000 }";
    EXPECT_EQ(rows[0], "    1     1.00     1.00" + rule);
    EXPECT_EQ(rows[2], "    3     2.50     0.00");  // no rule after the last row
    EXPECT_EQ(rows[3], "    \xB2     3.50    n.e.  \xCE{\xCEL 0 -1 -1 0.000000 0.000000 }");

    // Reversed: the rule entries still belong to the row indices.
    int first_last[3] = {1, 0, 1};
    cols[1].sum = cols[2].sum = 0;
    ZavCapture r;
    // Row index 2 is printed first and takes its own rule. Index 0 has an entry too, but is
    // printed last, where no rule is written.
    Table(r.f, 2, 3, ZAV_TAB_REVERSE, nullptr, first_last);
    rows = Rows(r.Text(), 2);
    EXPECT_EQ(rows[0], "    3     2.50" + rule);
    EXPECT_EQ(rows[2], "    1     1.00");

    // The first column without a sum that is no row number column: mark at its second position.
    Number(0, "a", "m", 8, 2, a);
    Number(1, "b", "m", 8, 2, b);
    cols[1].sum = 1;
    ZavCapture s;
    Table(s.f, 2, 1);
    EXPECT_EQ(Rows(s.Text(), 2).back(),
              "  \xB2" "           1.00 \xCE{\xCEL 0 -1 -1 0.000000 0.000000 }");
}

TEST_F(ZavTabelleTest, HeaderAlignmentAndGroupTitles) {
    double v[1] = {1};
    Number(1, "-Abcd", "kN", 10, 2, v);
    Number(2, "+Abcd", "kN", 10, 2, v);
    Number(3, "Abcd", "kN", 10, 2, v);
    Table(out.f, 4, 1);
    std::vector<std::string> lines = Lines(out.Text());
    EXPECT_EQ(lines[6], " \xCEr Nr  \xCEr Abcd      \xCEr      Abcd \xCEr    Abcd   ");
    EXPECT_EQ(lines[7], " \xCEr     \xCEr      kN   \xCEr      kN   \xCEr      kN   ");

    for (int c = 0; c < 4; c++) Number(c, "h", "kN", 8, 0, v);
    std::strcpy(cols[0].group_title, "Zehn Zeich");
    // "=" joins the column to the title on its left. Three columns of 9 characters share 27, where
    // the 10 characters of the title stand between 8 and 9 blanks; the inner positions are written
    // as 0.
    std::strcpy(cols[1].group_title, "=");
    std::strcpy(cols[2].group_title, "=");
    ZavCapture g;
    Table(g.f, 4, 1);
    lines = Lines(g.Text());
    EXPECT_EQ(lines[4], " 2 1 -1 -1 3");
    EXPECT_EQ(lines[5], " 0.000000 0.000000 27.000000");
    EXPECT_EQ(lines[6], " \xCEr" + std::string(8, ' ') + "Zehn Zeich" + std::string(9, ' ') +
                            "\xCEr" + std::string(9, ' '));
}

TEST_F(ZavTabelleTest, ColumnWidths) {
    double v[1] = {12345.5};
    Number(0, "Nr", "kN", 4, 2, v);
    // The position is the width of column 0 plus one: 4 + 1 = 5 as set, 11 + 1 = 12 when the
    // header "Langer Kopf" widens it. The fixed width flag suppresses that widening.
    struct Case { int flags; const char* header; const char* positions; } cases[] = {
        {0, "Nr", " 5.000000"},
        {ZAV_TAB_FIT_NUMBERS, "Nr", " 10.000000"},
        {0, "Langer Kopf", " 12.000000"},
        {ZAV_TAB_FIXED_WIDTH, "Langer Kopf", " 5.000000"},
    };
    for (const Case& c : cases) {
        std::strcpy(cols[0].header, c.header);
        ZavCapture f;
        Table(f.f, 2, 1, c.flags);
        EXPECT_EQ(Lines(f.Text())[5], c.positions) << c.flags << c.header;
    }

    // Header lines are bounded; the rows are not.
    for (int c = 0; c < kCols; c++) Number(c, "Kopf", "kN", 10, 2, v);
    ZavCapture wide;
    Table(wide.f, kCols, 1);
    std::vector<std::string> lines = Lines(wide.Text());
    EXPECT_EQ(lines[6].size(), 1u + ZAV_TAB_HEADER_LINE_MAX);
    EXPECT_EQ(lines[7].size(), 1u + ZAV_TAB_HEADER_LINE_MAX);
    EXPECT_EQ(lines[8].size(), 11u * kCols);
}

TEST_F(ZavTabelleTest, FootnotesAndNotesBelowTheTable) {
    Add_ZavTabelle_Fussnote("a", "Fussnote %d", 1);
    Add_ZavTabelle_Fussnote("b", "nicht benutzt", 2);
    double v[2] = {1, 2};
    int ids[2] = {1, 1};
    Number(1, "v", "m", 6, 1, v);
    cols[1].footnote_ids = ids;
    const char* notes[] = {"100% sicher", "zweite"};
    ZavTabelle(out.f, 2, 2, cols, nullptr, nullptr, 0, ZAV_TAB_COMPACT, nullptr, nullptr, 2, notes);
    // Both cells point to footnote 1, which is printed once; footnote 2 is not referred to and
    // stays out. The percent signs come through unchanged because footnotes and notes are texts,
    // not formats. The compact flag drops the unit line.
    EXPECT_EQ(out.Text(),
              "#SETYPOS\n1 0.1\n#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 1\n 5.000000\n"
              " \xCEr Nr  \xCEr     v  \n"
              "    1    1.0\xCE/a\xCEr\n    2    2.0\xCE/a\xCEr\n#END_OF_TEXT\n#SETYPOS\n1 -0.4\n"
              "#RESERVESPACE\n0.572\n#SETYPOS\n1 -0.19\n" +
                  ZavPara(3, "\xCE/a\xCEr Fussnote %d") + "#SETYPOS\n1 0.19\n" +
                  "#RESERVESPACE\n0.572\n#SETYPOS\n1 -0.19\n" + ZavPara(3, "100% sicher") +
                  ZavPara(3, "zweite") + "#SETYPOS\n1 0.19\n");
    EXPECT_EQ(Get_ZavTabelle_Fussnoten()->used[0], 2);
    EXPECT_EQ(Get_ZavTabelle_Fussnoten()->used[1], 0);
}

TEST_F(ZavTabelleTest, ViewerShowsAlignedColumns) {
    std::strcpy(cols[1].header, "-Name");
    std::strcpy(cols[1].type, "TXT");
    cols[1].width = 6;
    cols[1].data = names;
    Number(2, "+M", "kNm", 8, 2, moments);
    // The marks put markup into the listing, which the viewer has to drop; left in, it would shift
    // the columns.
    cols[2].extreme_underline = 2;
    int bold[3] = {1, 0, 0};
    cols[2].bold_rows = bold;
    const TempDir tmp;
    ASSERT_FALSE(tmp.path.empty());
    const std::string path = tmp.path + "/zav_tabelle_view.ZAV";
    FILE* f = std::fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    Table(f, 3, 3);
    // The file must be closed first, so that the buffered listing is complete when the viewer
    // opens it by name.
    std::fclose(f);
    ASSERT_EQ(Quick_ZAV_View("", path.c_str()), 0);
    std::ifstream in(path + ".txt");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(),
              " Nr   Name         M\n"
              "               kNm\n"
              "   1  abc       1.50\n"
              "   2  defgh    -2.25\n"
              "   3  x        10.00\n");
}

}  // namespace
