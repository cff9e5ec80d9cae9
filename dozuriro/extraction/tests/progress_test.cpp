// Calculation progress window: geometry, bar painting, texts and the Esc poll.
#include <gtest/gtest.h>

#include <string>

#include "juvlib/juv_files.h"
#include "dozuriro/extraction/nwgncalc.h"
#include "platform/zelkwin/zelkwin.h"
#include "platform/zelkwin/zw_log.h"
#include "platform/zelkwin/zw_test.h"
#include "platform/msvcrt/zw_test_files.h"

namespace {

// Default window on the 1024 x 768 screen: (297, 317)-(727, 450); bar i from x 429 to 713,
// y 332 + 40 i to 342 + 40 i; text line i from x 318 to 713, y 349 + 40 i to 364 + 40 i.
enum { BAR_X1 = 429, BAR_X2 = 713, BAR_Y1 = 332, MID = 337 };

// Colour of the bar's shade k, from 0 at the edge lines to 5 on the middle line. The RGB value
// goes through the same palette search for each expectation, so the tests compare colour indices,
// as ZW_Pixel delivers them. k must stay in 0 to 5, because the table is not range-checked.
int Shade(int k)
{
    static const int rgb[6][3] = {{26, 16, 149},   {59, 51, 166},   {91, 87, 183},
                                  {125, 119, 198}, {157, 153, 213}, {190, 187, 228}};
    return Nearest_Color_Index(rgb[k][0], rgb[k][1], rgb[k][2]);
}

// Scans the rectangle with both corners included and stops at the first hit. The tests use it for
// texts, where only the presence of ink in a line matters and not the exact shape of the letters.
bool Has_Colour(int x1, int y1, int x2, int y2, int colour)
{
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (ZW_Pixel(x, y) == colour) return true;
    return false;
}

// Puts each test on a fresh 1024 x 768 screen. The size is a member and so is set before SetUp
// starts the graphics mode. TearDown closes the window for the tests that leave it open.
struct Progress : testing::Test {
    ZWScreenSize screen{"1024x768"};
    TempDir dir;
    void SetUp() override
    {
        ZW_Reset_Layer();
        ASSERT_EQ(0, Init_Grafik_Mode());
        ASSERT_EQ(1024, NPIXEL_X);
        ASSERT_EQ(768, NPIXEL_Y);
        // Result files go under this prefix into the temporary directory; the Esc test reads
        // B001nw.erf and B001nw.rti back from there.
        Set_File_Prefix((dir.path + "/B001").c_str());
    }
    void TearDown() override { Close_Fortschritt(); }
};

} // namespace

TEST_F(Progress, DefaultWindowIsCentredAndVisibleInAScreenshot)
{
    ASSERT_EQ(1, Open_Fortschritt(nullptr));
    std::vector<ZWItemInfo> items = ZW_Sheet_Items();
    ASSERT_FALSE(items.empty());
    // The window is 431 wide and 134 high, so centring gives 512 - 215 = 297 and 384 - 67 = 317.
    EXPECT_EQ(297, items[0].x1);
    EXPECT_EQ(317, items[0].y1);
    EXPECT_EQ(727, items[0].x2);
    EXPECT_EQ(450, items[0].y2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(WHITE_CI, ZW_Pixel(BAR_X1, MID + 40 * i)) << i;
        EXPECT_TRUE(Has_Colour(305, BAR_Y1 + 40 * i, 420, BAR_Y1 + 10 + 40 * i, BLACK_CI)) << i;
    }

    Set_Fortschritt_Bereich(0, 0.0f, 10.0f);
    Set_Fortschritt_Wert(0, 5.0f);
    // Six shades from the edges to the middle line, half of the bar.
    for (int j = 0; j < 11; ++j)
        EXPECT_EQ(Shade(std::min(j, 10 - j)), ZW_Pixel(500, BAR_Y1 + j)) << j;
    EXPECT_EQ(Shade(5), ZW_Pixel(BAR_X1, MID));
    // Value 5 of 10 ends near 429 + 284 / 2 = 571. The pixels checked lie on either side of that
    // end, which leaves room for rounding.
    EXPECT_EQ(Shade(5), ZW_Pixel(569, MID));
    EXPECT_EQ(WHITE_CI, ZW_Pixel(572, MID));
    Init_Fortschritt_Einlesen(0.0f, 4.0f);
    // The argument counts from 0, so point 1 is the second of 4 and the bar again ends near x 571.
    Set_Fortschritt_Punkt(1);  // bar 2 to 2 of 4
    EXPECT_EQ(Shade(5), ZW_Pixel(560, MID + 80));
    EXPECT_EQ(WHITE_CI, ZW_Pixel(580, MID + 80));
    EXPECT_TRUE(Has_Colour(318, 349, 713, 364, BLACK_CI));

    const std::string shot = dir.path + "/progress.png";
    ASSERT_TRUE(ZW_Write_Screenshot(shot.c_str()));
    EXPECT_GT(std::filesystem::file_size(shot), 1000u);

    Close_Fortschritt();
    EXPECT_EQ(0, ZW_Sheet_Depth());
    // Closing must also take the painted bar off the screen, not just the sheet off the stack.
    EXPECT_NE(Shade(5), ZW_Pixel(500, MID));
}

TEST_F(Progress, BarsStayInsideTheirRange)
{
    Open_Fortschritt_Standard();
    // Start and end are equal, so there is no scale to divide by; even value 100 must leave the
    // bar unpainted.
    Set_Fortschritt_Bereich(1, 3.0f, 3.0f);  // empty range: no pixels per unit
    Set_Fortschritt_Wert(1, 100.0f);
    EXPECT_FALSE(Has_Colour(BAR_X1, BAR_Y1 + 40, BAR_X2, BAR_Y1 + 50, Shade(5)));

    Set_Fortschritt_Bereich(0, 0.0f, 2.0f);
    Set_Fortschritt_Wert(0, 7.0f);  // beyond the end: to the right edge, no further
    EXPECT_EQ(Shade(5), ZW_Pixel(BAR_X2, MID));
    EXPECT_NE(Shade(5), ZW_Pixel(BAR_X2 + 1, MID));

    Set_Fortschritt_Bereich(0, 0.0f, 10.0f);
    EXPECT_EQ(WHITE_CI, ZW_Pixel(500, MID));  // a new range clears the bar
    // Each step adds one unit of 10, that is 28.4 pixels. Two steps end near 429 + 56.8 = 485.8,
    // between the two pixels checked.
    Step_Fortschritt(0);
    Step_Fortschritt(0);
    EXPECT_EQ(Shade(5), ZW_Pixel(480, MID));
    EXPECT_EQ(WHITE_CI, ZW_Pixel(490, MID));
    // The log is emptied here so that the zero counts below cover just the three calls that must
    // paint nothing.
    ZW_Clear_Call_Log();
    Set_Fortschritt_Wert(0, 1.0f);  // below the reached position: nothing painted
    Set_Fortschritt_Wert(5, 1.0f);  // no such bar
    Set_Fortschritt_Text(-1, "x");
    EXPECT_EQ(0, ZW_Count_Calls("pxLine"));
    EXPECT_EQ(0, ZW_Count_Calls("pxRect"));
}

TEST_F(Progress, ManyStepsRedrawABarAFewDozenTimesAndTextsOnlyWhenTheyChange)
{
    Open_Fortschritt_Standard();
    Set_Fortschritt_Bereich(2, 0.0f, 1000.0f);
    ZW_Clear_Call_Log();
    for (int i = 0; i < 999; ++i) Step_Fortschritt_Punkt();
    // 284 columns redrawn in stretches of 8 (a 32nd of the width), 11 lines each.
    EXPECT_GT(ZW_Count_Calls("pxLine"), 0);
    // 284 / 8 = 35.5, so at most 36 stretches of 11 lines each, 396 lines in all for 999 steps.
    EXPECT_LE(ZW_Count_Calls("pxLine"), 36 * 11);
    // At 999 of 1000 the last stretch is still held back; only reaching the end value forces it
    // out.
    EXPECT_NE(Shade(5), ZW_Pixel(BAR_X2, MID + 80));
    Step_Fortschritt_Punkt();  // the end is drawn at once
    EXPECT_EQ(Shade(5), ZW_Pixel(BAR_X2, MID + 80));

    Set_Fortschritt_Text(2, "1 bis 9 von 9");
    Set_Fortschritt_Text(1, nullptr);
    // The texts set so far are the starting state. Repeating them, the null text included, must
    // cause neither a clearing rectangle nor a text call, while a different text costs exactly one
    // text call.
    ZW_Clear_Call_Log();
    Set_Fortschritt_Text(2, "1 bis 9 von 9");
    Set_Fortschritt_Text(1, nullptr);
    EXPECT_EQ(0, ZW_Count_Calls("pxBTxt"));
    EXPECT_EQ(0, ZW_Count_Calls("pxRect"));
    Set_Fortschritt_Text(2, "10 bis 18 von 18");
    EXPECT_EQ(1, ZW_Count_Calls("pxBTxt"));
}

TEST_F(Progress, TextLinesAreClearedAndWritten)
{
    FortschrittVorgaben rec = {FORTSCHRITT_OHNE_SCHREIBEN, {}, 0, 0, 0, 0};
    Open_Fortschritt(&rec);
    Show_Fortschritt_Knoten();  // text line 1
    EXPECT_TRUE(Has_Colour(318, 389, 713, 404, BLACK_CI));
    EXPECT_FALSE(Has_Colour(318, 349, 713, 364, BLACK_CI));
    Set_Fortschritt_Text(1, nullptr);
    EXPECT_FALSE(Has_Colour(318, 389, 713, 404, BLACK_CI));
    Show_Fortschritt_Schreiben();  // suppressed by the flag
    EXPECT_FALSE(Has_Colour(318, 389, 713, 404, BLACK_CI));
    EXPECT_NE(std::string::npos,
              ZW_Last_Call("pxBTxt").find("Die Knotenergebnisse werden berechnet"));
}

TEST_F(Progress, CallerLabelsOffsetAndEscLineChangeTheGeometry)
{
    FortschrittVorgaben rec = {FORTSCHRITT_ESC | FORTSCHRITT_TEXTE | FORTSCHRITT_VERSATZ,
                               {"A", "B", "C"}, 60, 10, -5, 20};
    // Queued before the window opens, so that a key typed earlier cannot be taken for an answer to
    // the Esc poll.
    ZW_Push_Event("key a");
    Open_Fortschritt(&rec);
    EXPECT_EQ(0, ZW_Queued_Events());  // waiting keys are discarded
    std::vector<ZWItemInfo> items = ZW_Sheet_Items();
    ASSERT_FALSE(items.empty());
    // Width 60 + 316 + 20, height 152.
    EXPECT_EQ(512 - 198 + 10, items[0].x1);
    EXPECT_EQ(384 - 76 - 5, items[0].y1);
    EXPECT_EQ(items[0].x1 + 395, items[0].x2);
    EXPECT_EQ(items[0].y1 + 151, items[0].y2);
    EXPECT_NE(std::string::npos,
              ZW_Last_Call("pxBTxt").find("Esc-Taste  >>>>  Abbruch der Berechnung"));
    // A second open reports success but puts no further sheet on the stack and does not apply the
    // default settings.
    EXPECT_EQ(1, Open_Fortschritt(nullptr));  // already open: unchanged
    EXPECT_EQ(1, ZW_Sheet_Depth());
}

TEST_F(Progress, EscAnsweredNoContinues)
{
    FortschrittVorgaben rec = {FORTSCHRITT_ESC, {}, 0, 0, 0, 0};
    Open_Fortschritt(&rec);
    Set_Fortschritt_Bereich(0, 0.0f, 10.0f);
    // The order in the queue matters: setting the value polls the keyboard and takes key 27 (Esc),
    // and the question this raises then takes the answer.
    ZW_Push_Event("key 27");
    ZW_Push_Event("answer no");
    Set_Fortschritt_Wert(0, 5.0f);
    EXPECT_EQ(0, ZW_Queued_Events());
    std::vector<std::string> lines = ZW_Message_Lines();
    ASSERT_EQ(1u, lines.size());
    EXPECT_EQ("Soll die Berechnung abgebrochen werden ?", lines[0]);
    // The Esc line makes the window 152 instead of 134 high. Half of the 18 extra pixels go above
    // the centre, which moves the bars up by 9.
    EXPECT_EQ(Shade(5), ZW_Pixel(500, MID - 9));  // the taller window starts 9 pixels higher
    // Without the flag keys are left alone.
    Close_Fortschritt();
    Open_Fortschritt(nullptr);
    ZW_Push_Event("key 27");
    Set_Fortschritt_Wert(0, 1.0f);
    // The key is still queued, so without the flag the window leaves the keyboard input to others.
    EXPECT_EQ(1, ZW_Queued_Events());
}

TEST_F(Progress, EscAnsweredYesEndsTheCalculation)
{
    FortschrittVorgaben rec = {FORTSCHRITT_ESC, {}, 0, 0, 0, 0};
    // The statement runs in a child process, because the abort ends the program. Window and events
    // exist only there, but the files it writes can be read here afterwards.
    EXPECT_EXIT(
        {
            Open_Fortschritt(&rec);
            ZW_Push_Event("key 27");
            ZW_Push_Event("answer yes");
            Check_Fortschritt_Abbruch();
        },
        testing::ExitedWithCode(0), "");
    EXPECT_NE(std::string::npos,
              dir.Read("B001nw.erf").find("**** Abbruch der Berechnung durch Anwender ****"));
    EXPECT_EQ("STAT 3\n", dir.Read("B001nw.rti"));
}

TEST_F(Progress, ClosingAClosedWindowKeepsOtherSheets)
{
    // A foreign sheet lies on the stack. Closing the progress window when it is not open must not
    // remove that sheet, so the depth stays 1.
    Define_Prop_Sheet(10, 10, 100, 100, 0, 0, "Andere", 0, 0);
    Close_Fortschritt();
    EXPECT_EQ(1, ZW_Sheet_Depth());
    Set_Fortschritt_Text(0, "nichts");  // closed: ignored
    Undefine_Prop_Sheet();
}
