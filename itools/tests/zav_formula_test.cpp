// Tests of the single-line writers: trimmed zeros, glyphs, markup tests, format levels, relations,
// comparisons, check lines, the version line and value lists.
#include "itools/zav_formula.h"

#include <gtest/gtest.h>

#include "itools/tests/zav_capture.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/msvcrt/msvcrt.h"
#include "itools/zav_grafik.h"
#include "itools/zav_para.h"
#include "itools/zav_text.h"
#include "platform/zelkwin/zw_stdio.h"

namespace {

// A paragraph of one line in style s, as the paragraph writer writes it.
std::string Para(int style, const std::string& line) {
    // The line goes in unchanged behind one blank, so callers must pass the text as it stands
    // after trimming and glyph replacement, with its markup bytes. This form has flags 0x0 and no
    // tab positions; paragraphs with tabs are spelled out in the tests.
    return "\n#SHOWPARA\n0x0\n" + std::to_string(style) + "\n-1\n " + line +
           "\n#END_OF_TEXT\n0x0\n-1\n";
}

// The writers keep their settings and open paragraphs between calls, so each test starts from
// reset state and owns a fresh capture stream.
class ZavFormula : public testing::Test {
protected:
    void SetUp() override {
        JUVSetStdioFctPtr(crt_stdio_table());
        // The paragraph writer is reset here but not in TearDown, so whatever a test leaves in it
        // stays until the next SetUp.
        Reset_Zav_Paragraph_Writer();
        Reset_Zav_GrafikState();
        Reset_Zav_Text_State();
        Reset_Zav_Formula_State();
    }
    void TearDown() override {
        Reset_Zav_GrafikState();
        Reset_Zav_Text_State();
        Reset_Zav_Formula_State();
    }
    Capture out;
};

// Zeros at the end of a decimal part go, and the point goes with them when no decimals remain:
// "12.000" becomes "12". A point needs a digit before it, so "x.50" stays, and a point that ends
// the text stays as well.
TEST_F(ZavFormula, TrimZeros) {
    Set_Zav_TrimZeros(1);
    EXPECT_EQ(Get_Zav_TrimZeros(), 1);
    struct Case { const char* in; const char* out; } cases[] = {
        {"a = 12.500 cm", "a = 12.5 cm"}, {"0.050", "0.05"},     {"12.000", "12"},
        {"5.x", "5x"},                    {"5.", "5."},          {"x.50", "x.50"},
        {"1.0e5 / 2.30", "1e5 / 2.3"},    {"7", "7"},
    };
    for (const Case& c : cases) {
        Capture f;
        // The number arrives through "%s", which shows that trimming works on the formatted text
        // and not on the format.
        Print_Zav_Formel(f.f, "%s", c.in);
        EXPECT_EQ(f.Text(), Para(7, c.out)) << c.in;
    }
    Set_Zav_TrimZeros(0);
    Capture f;
    // With the switch off the three decimals survive. Style 7 is what the formula writer uses
    // until another style is set.
    Print_Zav_Formel(f.f, "%.3f", 12.5);
    EXPECT_EQ(f.Text(), Para(7, "12.500"));
}

TEST_F(ZavFormula, GlyphsBecomeRaisedDigits) {
    // The literal is split after \xCE because b is a hex digit and would be read as part of the
    // escape. The first glyph stands in bold text, so its closing reset also ends the bold and
    // bold must be opened again; the second follows a reset and needs nothing more.
    Print_Zav_Formel(out.f, "\xCE" "bA = 3 m\xFD B\xCEr = 2 m\xFA");
    EXPECT_EQ(out.Text(),
              Para(7, "\xCE" "bA = 3 m\xCE/2\xCEr\xCE" "b B\xCEr = 2 m\xCE/3\xCEr"));

    // Every open markup is re-opened, in a fixed order.
    char t[64] = "\xCEu\xCE\\x\xFD";
    // The text opens u before the backslash markup, but they come back the other way round, so the
    // order does not follow the opening.
    Replace_Zav_Glyph(t, '\xFD', "#", sizeof t);
    EXPECT_STREQ(t, "\xCEu\xCE\\x#\xCE\\\xCEu");
    char s[8] = "ab\xFD" "cd";
    // The full result "abXYZWcd" has 8 characters and would need 9 bytes with its terminator; the
    // buffer has 8, so the d is lost.
    Replace_Zav_Glyph(s, '\xFD', "XYZW", sizeof s);
    EXPECT_STREQ(s, "abXYZWc");  // cut to size - 1
}

// The position says how many bytes are looked at: the markup counts only if it is complete before
// that position. Here bold opens at bytes 1 and 2 and the reset lies at bytes 7 and 8.
TEST_F(ZavFormula, MarkupTests) {
    const char* t = "a\xCE" "bbold\xCErn\xCE/2";
    int n = static_cast<int>(std::strlen(t));
    EXPECT_EQ(Is_Zav_InBold(t, 4), 1);
    EXPECT_EQ(Is_Zav_InBold(t, 8), 1);   // the reset at 7 is not complete before 8
    EXPECT_EQ(Is_Zav_InBold(t, 9), 0);
    EXPECT_EQ(Is_Zav_InBold(t, 1), 0);
    EXPECT_EQ(Is_Zav_InSuperscript(t, n), 1);
    // A position behind the end of the text gives the same answer as the end itself, 13.
    EXPECT_EQ(Is_Zav_InSuperscript(t, 100), 1);
    EXPECT_EQ(Is_Zav_InSubscript(t, n), 0);
    EXPECT_EQ(Is_Zav_InMarkup_Underscore("\xCE_x", 3), 1);
    EXPECT_EQ(Is_Zav_InMarkup_S("\xCEsx", 3), 1);
    // A null markup argument gives 0 even though the text does hold an open markup.
    EXPECT_EQ(Is_Zav_InMarkup(nullptr, "\xCE" "b", 3), 0);
}

TEST_F(ZavFormula, OlderFormatLevelWritesTableBlocks) {
    Set_Zav_FormatLevel(334);
    Print_Zav_Formel(out.f, "x = %d", 1);
    Print_Zav_Formel(out.f, "\xCE_Titel\n");
    EXPECT_EQ(out.Text(),
              "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n x = 1\n#END_OF_TEXT\n#SETYPOS\n1 -0.601133\n"
              "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n \xCE_Titel\n \n#END_OF_TEXT\n"
              "#SETYPOS\n1 -0.38\n#SETYPOS\n1 -0.601133\n");

    Capture t;
    // Table and title lines differ in which of the three counters is 1 and in the step, -0.85
    // against -0.9. Unlike the formula writer, the title writer drops the trailing newline without
    // an extra line.
    Print_Zav_TableLine(t.f, "a %d", 2);
    Print_Zav_TitleLine(t.f, "T\n");
    EXPECT_EQ(t.Text(),
              "#SHOWTABLE\n 0 0 1\n a 2\n 0 0 0 0\n#SETYPOS\n1 -0.85\n"
              "#SHOWTABLE\n 1 0 0\n T\n 0 0 0 0\n#SETYPOS\n1 -0.9\n");
}

// Table lines use style 3 and titles style 5, while the formula follows the style set just before
// it. An empty text still gives a paragraph, with a line of one blank.
TEST_F(ZavFormula, ParagraphLines) {
    Print_Zav_TableLine(out.f, "a %d", 2);
    Print_Zav_TitleLine(out.f, "T\n");
    Set_Zav_Formel_Style(2);
    Print_Zav_Formel(out.f, "%s", "");
    EXPECT_EQ(out.Text(), Para(3, "a 2") + Para(5, "T") +
                              "\n#SHOWPARA\n0x0\n2\n-1\n \n#END_OF_TEXT\n0x0\n-1\n");
    Capture v;
    // The number is the tab position and goes into the paragraph head as "2 3.5"; only "v" is
    // written as text.
    Print_Zav_TabValue(v.f, 3.5, "v");
    EXPECT_EQ(v.Text(), "\n#SHOWPARA\n0x40\n2\n0x0 1\n2 3.5\n-1\n v\n#END_OF_TEXT\n0x0\n-1\n");
    Capture w;
    Print_Zav_TabValuef(w.f, 1, "%d", 9);
    EXPECT_EQ(w.Text(), "\n#SHOWPARA\n0x40\n2\n0x0 1\n2 1\n-1\n 9\n#END_OF_TEXT\n0x0\n-1\n");

    // Nothing reaches a null file.
    Print_Zav_Formel(nullptr, "x");
    // These calls have no expectation; the check is that they return.
    Print_Zav_TableLine(nullptr, "x");
    Print_Zav_TabValue(nullptr, 1, "x");
    Print_Zav_Formel_Mark(nullptr, "x", 0);
}

TEST_F(ZavFormula, Relations) {
    // The order of the tests shows in the results: values that are equal at the given decimals
    // give '=', then a difference within the relative tolerance gives 0xF7, and only then does '<'
    // or '>' decide. 0.004 on 1.0 is 0.4 %, which lies within 0.01.
    EXPECT_EQ(Get_Zav_Relation(1.0, 1.004, 3, 0.01), '\xF7');
    EXPECT_EQ(Get_Zav_Relation(1.0, 1.004, 3, 0), '<');
    EXPECT_EQ(Get_Zav_Relation(1.0, 1.004, 2, 0), '=');
    EXPECT_EQ(Get_Zav_Relation(0, 0.0004, 3, 0.5), '=');
    EXPECT_EQ(Get_Zav_Relation(0, 0.004, 3, 0.5), '<');  // a = 0: only b's side of the test
    EXPECT_EQ(Get_Zav_Relation(3, 2, 1, 0.1), '>');
    // This variant takes no tolerance: at two decimals 1.006 reads 1.01 and is greater, while
    // 1.004 reads 1.00 and is equal.
    EXPECT_EQ(Get_Zav_Relation_Exact(1.006, 1.0, 2), '>');
    EXPECT_EQ(Get_Zav_Relation_Exact(1.004, 1.0, 2), '=');
    EXPECT_EQ(Get_Zav_Relation_Exact(-1, 1.0, 2), '<');
}

// The kind decides when the result "name = value" is added. In these rows kind 0 adds a when a is
// smaller, kind 2 adds a when it is larger, kind 3 adds b when b is larger and kind 4 adds b when
// b is smaller. Without a name nothing is added.
TEST_F(ZavFormula, Comparisons) {
    struct Case { double a, b; int kind; const char* name; const char* unit; const char* text; } cases[] = {
        {1.5, 2, 0, "x", "cm", "1.50 cm < 2.00 cm  \x88 x = 1.50 cm"},
        {3, 2, 0, "x", "cm", "3.00 cm > 2.00 cm"},
        {3, 2, 2, "x", "m", "3.00 m > 2.00 m  \x88 x = 3.00 m"},
        {1, 2, 2, "x", "m", "1.00 m < 2.00 m"},
        {1, 2, 3, "y", "m", "1.00 m < 2.00 m  \x88 y = 2.00 m"},
        {3, 2, 4, "y", "m", "3.00 m > 2.00 m  \x88 y = 2.00 m"},
        {1.5, 2, 0, "x", nullptr, "1.50 < 2.00  \x88 x = 1.50 "},
        {1.5, 2, 0, nullptr, "%d", "1.50 %d < 2.00 %d"},  // a unit is text, not a format
    };
    for (const Case& c : cases)
        EXPECT_STREQ(Format_Zav_Vergleich(c.a, c.b, 2, 0, c.kind, c.name, c.unit), c.text);
    std::string longer(300, 'n');
    EXPECT_EQ(std::strlen(Format_Zav_Vergleich(1, 2, 2, 0, 0, longer.c_str(), "m")), 223u);

    char out[64];
    // The text shows the relation that really holds, not the one asked for. If the asked one
    // fails, the limit is added as the new value: 5 <= 4 fails, so "s = 4.0" follows.
    EXPECT_STREQ(Format_Zav_Nachweis("s", 5, "<=", 4, 1, out, sizeof out), "5.0 > 4.0  \x88  s = 4.0");
    EXPECT_STREQ(Format_Zav_Nachweis("s", 4, "<=", 4, 1, out, sizeof out), "4.0 = 4.0");
    EXPECT_STREQ(Format_Zav_Nachweis("s", 4, "=>", 5, 0, out, sizeof out), "4 < 5  \x88  s = 5");
    EXPECT_STREQ(Format_Zav_Nachweis("s", 4, ">", 4, 0, out, sizeof out), "4 = 4  \x88  s = 4");
    EXPECT_STREQ(Format_Zav_Nachweis("s", 5, "!=", 4, 0, out, sizeof out), "5 > 4");
    char small[5];
    // Five bytes hold four characters and the terminator, so the text ends before the 4.
    EXPECT_STREQ(Format_Zav_Nachweis("s", 5, "<", 4, 0, small, sizeof small), "5 > ");
}

TEST_F(ZavFormula, CheckLines) {
    // The return value is 1 when the relation holds. A passing line is not bold, but the reset
    // before the unit is written all the same.
    EXPECT_EQ(Print_Zav_Nachweis(out.f, "w", 0.2, "<=", 0.3, 2, "mm", "ok", "nein"), 1);
    EXPECT_EQ(out.Text(), Para(7, "w 0.20 < 0.30\xCEr mm ok"));

    Capture f;
    // With a null file the margin is remembered but not written. The mark at 17.5 then has to go
    // back to 2 and not to 0, which the last line of the expected text checks.
    Set_Zav_LeftMargin(nullptr, 2);
    EXPECT_EQ(Print_Zav_Nachweis(f.f, "w", 0.4, "<=", 0.3, 2, "mm", "ok", "nein"), 0);
    EXPECT_EQ(f.Text(), Para(7, "w \xCE" "b0.40 > 0.30\xCEr mm \xCE" "bnein") +
                            "#SETYPOS\n1 -0.38\n#SETMARGINS\n1 17.500000 0.000000\n" +
                            Para(7, "\xCE" "b!!") + "#SETMARGINS\n1 2.000000 0.000000\n");

    // Without a fail text no mark; an unknown relation fails.
    Capture g;
    // The two values are equal, and still the result is 0 because "~" matches no known relation.
    // Null name and unit leave their separating blanks in the line.
    EXPECT_EQ(Print_Zav_Nachweis(g.f, nullptr, 1, "~", 1, 0, nullptr, "ok", nullptr), 0);
    EXPECT_EQ(g.Text(), Para(7, " \xCE" "b1 = 1\xCEr  \xCE" "b"));

    Capture m;
    // With 1 as the last argument only the formula is written, without the "!!" paragraph.
    Print_Zav_Formel_Mark(m.f, "a", 1);
    EXPECT_EQ(m.Text(), Para(7, "a"));
}

// The version line from a registered source: the program's text right-aligned, "???" for a
// program without one (as unregistered), nothing for an empty text.
const char* Version_Of(const char* program) {
    if (std::strcmp(program, "7j-morva") == 0) return "7.12.05";
    if (std::strcmp(program, "7j-leer") == 0) return "";
    return nullptr;
}

class ZavVersion : public ZavFormula {
protected:
    void SetUp() override {
        // The base resets come first and the source is registered on top; TearDown undoes this in
        // reverse, so no later test finds Version_Of registered.
        ZavFormula::SetUp();
        ZavVersionDienst.lesen = Version_Of;
    }
    void TearDown() override {
        ZavVersionDienst.lesen = nullptr;
        ZavFormula::TearDown();
    }
};

TEST_F(ZavVersion, VersionLine) {
    // The left margin is moved so that the text ends at the right edge, and is set back to 0
    // afterwards.
    Print_Zav_Version(out.f, "7j-morva");
    EXPECT_EQ(out.Text(), "#SETMARGINS\n1 15.566690 0.000000\n" + Para(3, "7.12.05") +
                              "#SETMARGINS\n1 0.000000 0.000000\n");

    Capture m;
    Print_Zav_Version(m.f, "7j-fehlt");
    // Only the paragraph is searched for, which leaves the margin lines around it unchecked. The
    // program name appears in capitals.
    EXPECT_NE(m.Text().find(Para(3, "7J-FEHLT Version: ???")), std::string::npos);
    ZavVersionDienst.lesen = nullptr;
    Capture u;
    Print_Zav_Version(u.f, "7j-morva");
    EXPECT_NE(u.Text().find(Para(3, "7J-MORVA Version: ???")), std::string::npos);

    ZavVersionDienst.lesen = Version_Of;
    Capture e;
    Print_Zav_Version(e.f, "7j-leer");
    EXPECT_EQ(e.Text(), "");
}

TEST_F(ZavFormula, ValueLists) {
    double p[3] = {0, 4, 8};
    // Three positions make three columns. Position 0 is the line start and needs no tab, so the
    // head lists only 4 and 8 and a row has a tab mark between values but none before the first.
    Begin_Zav_Werteliste(3, p);
    const char* values[6] = {"a", "b", "c", "d", "e", "f"};
    int expected[6] = {1, 2, 0, 1, 2, 0};
    // The result is the column of the next value; 0 means that the row is full and the next value
    // starts a new line.
    for (int i = 0; i < 6; i++) EXPECT_EQ(Print_Zav_Wert(out.f, "%s", values[i]), expected[i]);
    End_Zav_Werteliste(out.f);
    EXPECT_EQ(out.Text(),
              "\n#SHOWPARA\n0x40\n7\n0x0 2\n2 4\n2 8\n-1\n"
              " a\xCEtb\xCEtc\n d\xCEte\xCEtf\n#END_OF_TEXT\n0x0\n-1\n");

    // After the end, and for a list without positions, values are not written.
    EXPECT_EQ(Print_Zav_Wert(out.f, "x"), -1);
    Begin_Zav_Werteliste(0, p);
    Begin_Zav_Werteliste(2, nullptr);
    EXPECT_EQ(Print_Zav_Wert(out.f, "x"), -1);

    Capture two;
    Set_Zav_Werteliste_Style(5);
    // Neither position is 0 here, so both become tabs and the first value also gets a tab mark in
    // front.
    Begin_Zav_Werteliste2(2, 5);
    Print_Zav_Wert(two.f, "%d", 1);
    Print_Zav_Wert(two.f, "%d", 2);
    End_Zav_Werteliste(two.f);
    EXPECT_EQ(two.Text(),
              "\n#SHOWPARA\n0x40\n5\n0x0 2\n2 2\n2 5\n-1\n \xCEt1\xCEt2\n#END_OF_TEXT\n0x0\n-1\n");
}

// The second list begins while the first still has a row of one value. The next value closes the
// first paragraph as it stands, then lands in a plain paragraph without tab positions; the value
// after it is not written at all.
TEST_F(ZavFormula, ValueListBegunOverAnOpenOne) {
    Begin_Zav_Werteliste3(0, 3, 6);
    Print_Zav_Wert(out.f, "a");
    Begin_Zav_Werteliste2(1, 2);
    EXPECT_EQ(Print_Zav_Wert(out.f, "b"), -1);  // ends the open list and the new one
    EXPECT_EQ(Print_Zav_Wert(out.f, "c"), -1);
    End_Zav_Paragraph(out.f);
    EXPECT_EQ(out.Text(),
              "\n#SHOWPARA\n0x40\n7\n0x0 2\n2 3\n2 6\n-1\n a\n#END_OF_TEXT\n0x0\n-1\n"
              "\n#SHOWPARA\n0x0\n7\n-1\n \xCEtb\n#END_OF_TEXT\n0x0\n-1\n");
}

}  // namespace
