// Tests of the symbol legend and the literature list.
#include "itools/zav_legend.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "itools/tests/zav_capture.h"
#include "itools/zav_text.h"

namespace {

// Fills the symbol legend and the literature list, then checks the stored entries, the return
// codes and the printed tables. Both collections outlive a single call and are not emptied by
// printing, so the fixture clears them before and after each test. Legend entries are stored as
// key, separator and expanded text, and are broken into lines at print time from the current left
// margin. A legend entry can also cite a work, which enters that work in the literature list and
// puts its number into the text.
class ZavLegend : public ZavListingTest {
protected:
    void SetUp() override {
        ZavListingTest::SetUp();
        Clear_Zav_Legend();
        Clear_Zav_Literatur();
    }
    void TearDown() override {
        Clear_Zav_Legend();
        Clear_Zav_Literatur();
        ZavListingTest::TearDown();
    }
};

// The lines of the legend block between its count line and "0 0 -1 -1".
std::vector<std::string> Block(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
        // The end line is tested first and the count line last, so neither of them gets into the
        // result. A text without a count line gives an empty vector.
        if (line == "0 0 -1 -1") break;
        if (inside) lines.push_back(line);
        if (line.rfind(" 0 0 ", 0) == 0) inside = true;
    }
    return lines;
}

// An entry of `n` characters in all: key "kNN", text of n - 10 letters.
std::string Text_Of(int n) {
    // The 10 characters are 3 for the key, 2 for each of the two \xCEr marks and 3 for " - ". n
    // must be at least 10, since a negative length would turn into a huge one.
    return std::string(n - 10, 'a');
}

TEST_F(ZavLegend, KeysAreCollectedOnce) {
    // The result is the stored length: 1 + 2 + 3 for the key part, 12 for "Abstand Rand" and 2 for
    // the closing mark make 20. A key that is already there gives 0 and keeps its first text.
    EXPECT_EQ(Add_Zav_Legend("c", "Abstand %s", "Rand"), 20);
    EXPECT_EQ(Add_Zav_Legend("c", "anderer Text"), 0);
    ASSERT_EQ(Get_Zav_Legende()->count, 1);
    EXPECT_STREQ(Get_Zav_Legende()->texts[0], "c\xCEr - Abstand Rand\xCEr");
    // The key is text: conversions in it are printed as they stand.
    EXPECT_GT(Add_Zav_Legend("%s%n", "%d%%", 7), 0);
    EXPECT_STREQ(Get_Zav_Legende()->texts[1], "%s%n\xCEr - 7%\xCEr");
    EXPECT_STREQ(Get_Zav_Legende()->keys[1], "%s%n");

    // The one index fills the conversion in the key as well as the one in the text.
    EXPECT_GT(Add_Zav_Legend_Indexed("A%d", "Lage %d", 3), 0);
    EXPECT_STREQ(Get_Zav_Legende()->texts[2], "A3\xCEr - Lage 3\xCEr");
}

TEST_F(ZavLegend, LinesFillTheLineWidth) {
    // Entries of 30 characters: four fit (e = 136), the fifth opens line 2.
    for (int i = 0; i < 5; i++) Add_Zav_Legend(("k" + std::to_string(i) + "x").c_str(), "%s", Text_Of(30).c_str());
    Print_Zav_Legend(out.f);
    std::string e[5];
    for (int i = 0; i < 5; i++) e[i] = "k" + std::to_string(i) + "x\xCEr - " + Text_Of(30) + "\xCEr";
    ASSERT_EQ(e[0].size(), 30u);
    std::string sep = "     ";
    // A line that is full ends in two blanks after its last entry, while the last line keeps the
    // five-blank separator.
    EXPECT_EQ(out.Text(), "#SETYPOS\n1 0.2\n#SHOWTABLE\n 0 0 2\n " + e[0] + sep + e[1] + sep +
                              e[2] + sep + e[3] + "  \n " + e[4] + sep +
                              "\n0 0 -1 -1\n#END_OF_TEXT\n#SETYPOS\n1 -0.4\n");

    // Half a line: two entries per line.
    Set_Zav_LeftMargin(nullptr, 8.5);
    ZavCapture half;
    Print_Zav_Legend(half.f);
    EXPECT_EQ(Block(half.Text()).size(), 3u);

    // A first entry wider than the line leaves line 1 empty.
    Set_Zav_LeftMargin(nullptr, 14);  // 28 characters
    ZavCapture narrow;
    Print_Zav_Legend(narrow.f);
    std::vector<std::string> lines = Block(narrow.Text());
    // An entry that does not fit moves on to the next line, even from a line that is still empty:
    // one blank line plus five entries make 6.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], " ");
    EXPECT_EQ(lines[5], " " + e[4] + sep);
    EXPECT_EQ(Get_Zav_Legende()->count, 5);  // printing keeps the collection
}

TEST_F(ZavLegend, SaveRestoreAndRemove) {
    Print_Zav_Legend(out.f);
    EXPECT_EQ(out.Text(), "");  // empty: no block, no move
    Add_Zav_Legend("a", "A");
    Save_Zav_Legend_Count();
    Add_Zav_Legend("b", "B");
    Add_Zav_Legend("c", "C");
    Add_Zav_Legend("d", "D");
    // Restoring cuts the collection back to the saved count of 1, so "e" takes the slot that "b"
    // had.
    Restore_Zav_Legend_Count();
    EXPECT_EQ(Get_Zav_Legende()->count, 1);
    Add_Zav_Legend("e", "E");
    EXPECT_STREQ(Get_Zav_Legende()->keys[1], "e");
    Add_Zav_Legend("f", "F");
    Add_Zav_Legend("g", "G");
    // a, e, f and g make four entries, and removing one leaves 3. Asking for more than there are,
    // as below, empties the collection and does not go negative.
    Remove_Zav_Legend_Last(1);
    EXPECT_EQ(Get_Zav_Legende()->count, 3);
    Remove_Zav_Legend_Last(10);
    EXPECT_EQ(Get_Zav_Legende()->count, 0);
    Print_Zav_Legend(nullptr);
}

TEST_F(ZavLegend, FixedStoresRefuseWhatDoesNotFit) {
    EXPECT_EQ(Add_Zav_Legend("12345678901234567890", "zu langer Schluessel"), -1);
    EXPECT_EQ(Add_Zav_Legend(nullptr, "x"), -1);
    EXPECT_EQ(Add_Zav_Legend("t", "%s", std::string(150, 'x').c_str()), -1);
    // The key "t" and the marks add 8 characters, so 141 gives 149, while the 158 of the line
    // above are refused. Refused entries take no slot: the count is 1 afterwards.
    EXPECT_EQ(Add_Zav_Legend("t", "%s", std::string(141, 'x').c_str()), 149);
    EXPECT_EQ(Get_Zav_Legende()->count, 1);
    for (int i = 1; i < ZAV_LEGEND_ENTRIES; i++)
        EXPECT_GT(Add_Zav_Legend(("k" + std::to_string(i)).c_str(), "x"), 0);
    EXPECT_EQ(Add_Zav_Legend("voll", "x"), -1);
    EXPECT_EQ(Get_Zav_Legende()->count, ZAV_LEGEND_ENTRIES);

    // Short entries: no printed line is longer than the line store.
    ZavCapture f;
    Print_Zav_Legend(f.f);
    std::vector<std::string> lines = Block(f.Text());
    std::string all;
    for (const std::string& l : lines) {
        // The extra 1 is the blank that starts each printed line.
        EXPECT_LE(l.size(), 1u + ZAV_LEGEND_LINE_MAX);
        all += l;
    }
    EXPECT_NE(all.find("k74\xCEr - x\xCEr"), std::string::npos);

    // One entry a line (narrow lines): 50 lines at most.
    Set_Zav_LeftMargin(nullptr, 16.5);
    ZavCapture g;
    Print_Zav_Legend(g.f);
    // The collection holds more than 50 entries, so the rest is left out; the count in the head
    // and the lines written agree.
    EXPECT_NE(g.Text().find("#SHOWTABLE\n 0 0 50\n"), std::string::npos);
    EXPECT_EQ(Block(g.Text()).size(), 50u);
}

TEST_F(ZavLegend, LiteratureList) {
    // The result is the number used for citing, counted from 1. A work that is already listed
    // gives its old number, and 0 means that nothing was entered.
    EXPECT_EQ(Add_Zav_Literatur("DIN 1045"), 1);
    EXPECT_EQ(Add_Zav_Literatur("EC2 100%s"), 2);
    EXPECT_EQ(Add_Zav_Literatur("DIN 1045"), 1);
    Print_Zav_Literatur(out.f);
    EXPECT_EQ(out.Text(),
              "#SHOWTABLE\n 0 1 2\n Literatur und Normen:\n  [1] DIN 1045\n  [2] EC2 100%s\n"
              "0 0 -1 -1\n#END_OF_TEXT\n");
    // A refused work uses up no number, so the loop below goes on with 3.
    EXPECT_EQ(Add_Zav_Literatur(std::string(200, 'w').c_str()), 0);
    for (int i = 3; i <= ZAV_LITERATUR_ENTRIES; i++)
        EXPECT_EQ(Add_Zav_Literatur(("Werk " + std::to_string(i)).c_str()), i);
    EXPECT_EQ(Add_Zav_Literatur("eins zu viel"), 0);
    EXPECT_EQ(Add_Zav_Literatur(nullptr), 0);
    Clear_Zav_Literatur();
    ZavCapture empty;
    Print_Zav_Literatur(empty.f);
    EXPECT_EQ(empty.Text(), "");
}

TEST_F(ZavLegend, LegendWithLiterature) {
    Add_Zav_Literatur("DIN 1045");
    // The work is an argument of the second expansion, never a format.
    EXPECT_GT(Add_Zav_Legend_Literatur("%d", "%%s [%d]", "EC2 %n%s"), 0);
    EXPECT_STREQ(Get_Zav_Legende()->texts[0], "%d\xCEr - EC2 %n%s [2]\xCEr");
    // The text is expanded twice, first with the number of the work and then with its name. This
    // format has no conversion left for the name, so just the number 1 of the work already listed
    // appears.
    EXPECT_GT(Add_Zav_Legend_Literatur("k", "nach [%d]", "DIN 1045"), 0);
    EXPECT_STREQ(Get_Zav_Legende()->texts[1], "k\xCEr - nach [1]\xCEr");
    // The first pass turns "Lage %%d nach [%d]" into "Lage %d nach [2]"; the second puts in the
    // index 4, which also completes the key.
    EXPECT_GT(Add_Zav_Legend_Indexed_Literatur("B%d", "Lage %%d nach [%d]", 4, "EC2 %n%s"), 0);
    EXPECT_STREQ(Get_Zav_Legende()->texts[2], "B4\xCEr - Lage 4 nach [2]\xCEr");
    EXPECT_EQ(Get_Zav_Literatur()->count, 2);
    EXPECT_EQ(Add_Zav_Legend_Literatur("z", "[%d]", nullptr), -1);
}

}  // namespace
