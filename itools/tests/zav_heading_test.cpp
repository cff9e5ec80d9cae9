// Tests of the chapter headings: numbering by level, paragraph and graphics layout, bookmarks and
// the text position.
#include "itools/zav_heading.h"

#include <gtest/gtest.h>

#include <string>

#include "itools/tests/zav_capture.h"
#include "itools/zav_grafik.h"
#include "itools/zav_text.h"
#include "platform/msvcrt/msvcrt.h"

namespace {

// Prints headings into captured streams and compares the records with literal expected text, for
// the paragraph layout and, at format level 334, the graphics layout. Counters, spacings and the
// left margin are not tied to a stream, so a heading's result depends on those printed before it,
// even into another capture. The fixture therefore resets the headings after the base set-up and
// again before the base tear-down. Init_Zav_Headings comes before each check that relies on
// numbering.
class ZavHeadings : public ZavListingTest {
protected:
    void SetUp() override {
        ZavListingTest::SetUp();
        Reset_Zav_Headings();
    }
    void TearDown() override {
        Reset_Zav_Headings();
        ZavListingTest::TearDown();
    }
};

// The search goes on one character after each hit, so overlapping occurrences are counted too.
int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t p = text.find(part); p != std::string::npos; p = text.find(part, p + 1)) n++;
    return n;
}

TEST_F(ZavHeadings, NumbersFollowTheLevels) {
    Init_Zav_Headings(3, 1, 0);
    const int levels[] = {1, 2, 2, 1, 2};
    const char* numbers[] = {"1.", "1.1.", "1.2.", "2.", "2.1."};
    // Level 1 at index 3 moves the chapter to 2 and clears the level 2 counter, so the last
    // heading is 2.1. and not 2.3. A new capture per pass keeps the search from finding an earlier
    // heading.
    for (int i = 0; i < 5; i++) {
        ZavCapture f;
        Print_Zav_Heading(f.f, levels[i], "Kapitel %d", i);
        EXPECT_EQ(Get_Zav_HeadingNumber(), std::string("\xCE@") + numbers[i]);
        std::string line = std::string(" \xCE@") + numbers[i] + "\xCEt";
        EXPECT_NE(f.Text().find(line), std::string::npos) << f.Text();
    }
    EXPECT_EQ(Get_Zav_HeadingCounter(1), 2);
    EXPECT_EQ(Get_Zav_HeadingCounter(2), 1);

    // The graphics layout numbers the same way, one item per level.
    Set_Zav_FormatLevel(334);
    // Init_Zav_Headings starts the counters again; going on from 2.1., the same five levels would
    // end at 4.1.
    Init_Zav_Headings(3, 1, 0);
    ZavCapture g;
    for (int level : levels) Print_Zav_Heading(g.f, level, "x");
    std::string t = g.Text();
    // "2." as the second item of 1.2. and the first of 2.1. (bold: four times each), and of 2.
    EXPECT_EQ(Count(t, "\xAE" "2.\xAF"), 4 + 1 + 4);
    EXPECT_EQ(Get_Zav_HeadingNumber(), std::string("\xCE@2.1."));  // items leave it as it was
}

TEST_F(ZavHeadings, ParagraphLayout) {
    Init_Zav_Headings(3, 1, 0);
    Print_Zav_Heading(out.f, 1, "Einleitung");
    // The check below calls rfind with start 0, which can match at index 0 alone, so it tests how
    // the text begins.
    std::string t = out.Text();
    // Margin 0, space before, reserve, bookmark, the paragraph with its tab stop at the
    // text position (3 x 0.28 + 0.3 cm), the end bookmark, space after, margin at the text.
    EXPECT_EQ(t.rfind("#SETMARGINS\n1 0.000000 0.000000\n#SETYPOS\n1 0.254\n#RESERVESPACE\n3\n"
                      "#BOOKMARK\n3 \xCE@1.\xCEtEinleitung\n\n#SHOWPARA\n",
                      0),
              0u)
        << t;
    EXPECT_NE(t.find("\n1 1.14\n"), std::string::npos) << t;
    EXPECT_NE(t.find("\n \xCE@1.\xCEtEinleitung\n#END_OF_TEXT\n"), std::string::npos) << t;
    std::string tail = "#BOOKMARK\n15 \n#SETYPOS\n1 0.1\n#SETMARGINS\n1 1.140000 0.000000\n"
                       "#SETYPOS\n1 -0.19\n";
    EXPECT_EQ(t.substr(t.size() - tail.size()), tail) << t;
    EXPECT_FLOAT_EQ(Get_Zav_LeftMargin(), 1.14);

    // The second heading gets 1.1. although its stream is new, because the counters do not belong
    // to a stream. Its line is enclosed in \xCEH and \xCEr, and the closing -0.19 step of level 1
    // is absent.
    ZavCapture two;
    Print_Zav_Heading(two.f, 2, "Teil");
    EXPECT_NE(two.Text().find(" \xCEH\xCE@1.1.\xCEtTeil\xCEr\n"), std::string::npos) << two.Text();
    EXPECT_EQ(two.Text().find("#SETYPOS\n1 -0.19\n"), std::string::npos);
}

TEST_F(ZavHeadings, GraphicsLayout) {
    Set_Zav_FormatLevel(334);
    Init_Zav_Headings(3, 1, 0);
    Print_Zav_Heading(nullptr, 1, "nichts");  // a null file: nothing, not even counting
    EXPECT_EQ(Get_Zav_HeadingCounter(1), 0);
    // Supplies chapter number 1 for B; its own output is checked at the end of the test.
    Print_Zav_Heading(out.f, 1, "A");
    ZavCapture f;
    Print_Zav_Heading(f.f, 2, "B");
    std::string items;
    // Level 2 is printed four times, slightly shifted, to look bold: k & 1 moves x and k >> 1
    // moves y by 0.01, so k = 0 to 3 gives y = 0.10, 0.10, 0.11, 0.11. The two x values are the
    // columns of the level 1 and level 2 numbers, which are both "1." here.
    for (double x : {0.0, 0.28}) {
        char buf[200];
        for (int k = 0; k < 4; k++) {
            crt_snprintf(buf, sizeof buf, " 2 %f %f \xAE" "1.\xAF\n", x + (k & 1) * 0.01,
                         0.1 + (k >> 1) * 0.01);
            items += buf;
        }
    }
    const char* text[] = {" 2 1.140000 0.100000 \xAE" "B\xAF\n", " 2 1.150000 0.100000 \xAE" "B\xAF\n",
                          " 2 1.140000 0.110000 \xAE" "B\xAF\n", " 2 1.150000 0.110000 \xAE" "B\xAF\n"};
    for (const char* t : text) items += t;
    EXPECT_EQ(f.Text(),
              "#SETMARGINS\n1 0.000000 0.000000\n#RESERVESPACE\n3\n"
              "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n 0.000000 17.000000 0.000000 0.700000\n 7 4\n" +
                  items +
                  " -1\n#BOOKMARK\n0 B\n#BOOKMARK\n15 \n#SETYPOS\n1 -0.6\n"
                  "#SETMARGINS\n1 1.140000 0.000000\n");
    // Level 1: size 5, height 0.8, text line 0.2, no overprint.
    EXPECT_NE(out.Text().find(" 0.000000 17.000000 0.000000 0.800000\n 7 5\n"
                              " 2 0.000000 0.200000 \xAE" "1.\xAF\n"
                              " 2 1.140000 0.200000 \xAE" "A\xAF\n -1\n"),
              std::string::npos)
        << out.Text();
}

TEST_F(ZavHeadings, NumbersAsTextAndUnnumbered) {
    // With this flag the graphics layout writes number and title as one text at x = 0 instead of
    // one item per level. The stored number then has no \xCE@ prefix, and the left margin stays 0
    // because the title has no column of its own.
    Init_Zav_Headings(3, 1, ZAV_HEADING_NUMBER_AS_TEXT);
    Set_Zav_FormatLevel(334);
    Print_Zav_Heading(out.f, 1, "A");
    Print_Zav_Heading(out.f, 2, "B");
    EXPECT_STREQ(Get_Zav_HeadingNumber(), "1.1.");
    EXPECT_NE(out.Text().find(" 2 0.000000 0.100000 \xAE" "1.1. B\xAF\n"), std::string::npos);
    EXPECT_EQ(Get_Zav_LeftMargin(), 0.0);

    // 338 gives the paragraph layout again, where the stored number keeps its \xCE@ prefix even
    // with the flag.
    Set_Zav_FormatLevel(338);
    Init_Zav_Headings(3, 1, ZAV_HEADING_NUMBER_AS_TEXT);
    ZavCapture p;
    Print_Zav_Heading(p.f, 1, "A");
    Print_Zav_Heading(p.f, 2, "B");
    EXPECT_STREQ(Get_Zav_HeadingNumber(), "\xCE@1.1.");
    EXPECT_NE(p.Text().find(" \xCEH\xCE@1.1. B\xCEr\n"), std::string::npos) << p.Text();
    EXPECT_EQ(p.Text().find("\n1 1."), std::string::npos);  // no tab stop
    EXPECT_EQ(Get_Zav_LeftMargin(), 0.0);

    Init_Zav_Headings(3, 1, ZAV_HEADING_UNNUMBERED);
    ZavCapture u;
    Print_Zav_Heading(u.f, 2, "C");
    EXPECT_NE(u.Text().find(" \xCEH\xCE@C\xCEr\n"), std::string::npos) << u.Text();
    EXPECT_EQ(Get_Zav_HeadingCounter(2), 1);  // counted all the same
}

TEST_F(ZavHeadings, Bookmarks) {
    Init_Zav_Headings(3, 1, 0);
    // kind picks the call: 0 plain, 1 without a bookmark, 2 with the caller's id. The rows share
    // one set of counters, so their order matters: the third row expects no bookmark but still
    // counts chapter 2, which is why the fourth expects 2.1.
    struct Case { int kind; int level; int depth; int id; std::string bookmarks; } cases[] = {
        {0, 1, 2, 0, "#BOOKMARK\n3 \xCE@1.\xCEtx\n#BOOKMARK\n15 \n"},
        {0, 3, 2, 0, ""},
        {1, 1, 2, 0, ""},
        {2, 2, 2, 42, "#BOOKMARK\n42 \xCE@2.1.\xCEtx\n#BOOKMARK\n15 \n"},
        {0, 1, 0, 0, "#BOOKMARK\n15 \n"},  // level 1 always closes the bookmark
    };
    for (const Case& c : cases) {
        Set_Zav_BookmarkDepth(c.depth);
        ZavCapture f;
        if (c.kind == 0) Print_Zav_Heading(f.f, c.level, "x");
        if (c.kind == 1) Print_Zav_Heading_NoBookmark(f.f, c.level, "x");
        if (c.kind == 2) Print_Zav_Heading_Bookmark(f.f, c.level, c.id, "x");
        std::string marks;
        std::string t = f.Text();
        // "#BOOKMARK\n" has 10 characters, so looking for a line end from p + 10 finds the end of
        // the second line, and each piece is a whole two-line record.
        for (size_t p = t.find("#BOOKMARK\n"); p != std::string::npos; p = t.find("#BOOKMARK\n", p + 1))
            marks += t.substr(p, t.find('\n', p + 10) + 1 - p);
        EXPECT_EQ(marks, c.bookmarks) << c.kind << " " << c.level << " " << c.depth;
    }
}

TEST_F(ZavHeadings, LevelsZeroAndAboveSix) {
    Init_Zav_Headings(3, 1, 0);
    // Set before the heading so that the later check can tell that the caller's style is put back.
    Set_Zav_ParagraphStyle(7);
    Print_Zav_Heading(out.f, 0, "Kopf %d%%", 5);
    EXPECT_EQ(out.Text(), "#SETYPOS\n1 0.114\n" + ZavPara(4, "\xCEHKopf 5%\xCEr"));
    EXPECT_EQ(Get_Zav_HeadingCounter(1), 0);
    EXPECT_EQ(Get_Zav_LeftMargin(), 0.0);
    EXPECT_EQ(Get_Zav_ParagraphStyle(), 7);

    Print_Zav_Heading(out.f, -1, "nichts");
    Print_Zav_Heading(nullptr, 1, "x");
    EXPECT_EQ(Get_Zav_HeadingCounter(1), 0);
    Write_Zav_Heading_Absatz(nullptr, 1, "x", 1, 3);  // counts only
    // Unlike Print_Zav_Heading, the two Write functions count even without a file. Level 8 is
    // clamped to 6, so counter 6 becomes 1 here; the Print at level 8 further down raises it to 2,
    // while levels 2 to 5 stay 0.
    Write_Zav_Heading_Grafik(nullptr, 8, "x", 1, 3);
    EXPECT_EQ(Get_Zav_HeadingCounter(1), 1);
    EXPECT_EQ(Get_Zav_HeadingCounter(6), 1);
    EXPECT_EQ(Get_Zav_HeadingCounter(9), 1);  // level clamped to 6
    ZavCapture f;
    Print_Zav_Heading(f.f, 8, "x");
    EXPECT_STREQ(Get_Zav_HeadingNumber(), "\xCE@1.0.0.0.0.2.");

    Set_Zav_HeadingCounter(2, 7);
    Inc_Zav_HeadingCounter(2);
    EXPECT_EQ(Get_Zav_HeadingCounter(2), 8);
    EXPECT_EQ(Get_Zav_HeadingCounter(0), 1);  // clamped to level 1
}

TEST_F(ZavHeadings, TextPositionFollowsTheDeepestLevel) {
    EXPECT_DOUBLE_EQ(Get_Zav_HeadingTextPosition(), 0.3);  // spacings 0 until set
    Init_Zav_Headings(2, 1, 0);
    EXPECT_DOUBLE_EQ(Get_Zav_HeadingTextPosition(), 0.28 + 0.28 + 0.35);
    // Style 2 stands for a spacing of 0.48 and style 1 for 0.28. Levels 3 and 4 keep 0.28 although
    // the array covers them, as the sum after the level 4 heading shows: 0.96 + 0.56 + 0.2 = 1.72.
    const int wide[6] = {2, 2, 2, 2, 2, 2};
    Set_Zav_HeadingSpacing(wide);  // only the first two levels take the styles
    EXPECT_DOUBLE_EQ(Get_Zav_HeadingTextPosition(), 0.48 + 0.48 + 0.35);
    // A heading below the deepest level so far moves the text position, even with a null file: the
    // depth goes from 2 to 4. The fixed part changes with it, from 0.35 to 0.2.
    Write_Zav_Heading_Absatz(nullptr, 4, "x", 0, 0);
    EXPECT_DOUBLE_EQ(Get_Zav_HeadingTextPosition(), 0.48 + 0.48 + 0.28 + 0.28 + 0.2);
    Init_Zav_Headings(0, 2, 0);
    EXPECT_DOUBLE_EQ(Get_Zav_HeadingTextPosition(), 0.35);
    // 9 is clamped to six levels: 6 x 0.48 + 0.35 = 3.23.
    Init_Zav_Headings(9, 2, 0);
    EXPECT_DOUBLE_EQ(Get_Zav_HeadingTextPosition(), 6 * 0.48 + 0.35);
}

}  // namespace
