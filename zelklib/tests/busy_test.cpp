// Tests of the busy buttons and scales: frame and start, steps when due, filling scales, the
// wait that keeps buttons moving, and the tick of an ended button.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "zelklib/zelk_busy.h"
#include "zelklib/zelk_internal.h"
#include "zelklib/zelk_status.h"
#include "zelklib/zelk_window.h"
#include "platform/zelkwin/zelkwin.h"
#include "platform/zelkwin/zw_log.h"
#include "platform/zelkwin/zw_test.h"

namespace {

// The library takes its arguments by address; these wrappers take them by value so that tests can
// pass literals.
void Define_Button(int w, int n, int x, int y) { XDEFBB(&w, &n, &x, &y); }
void Define_Scale(int w, int n, int x1, int y1, int x2, int y2)
{
    XDEFBS(&w, &n, &x1, &y1, &x2, &y2);
}
void Start(int n, int total, int scale) { XINIBB(&n, &total, &scale); }
void Show(int n, int count) { XSHWBB(&n, &count); }
void End(int n) { XEXIBB(&n); }

// The busy displays' clock in these tests: it stands still unless a test moves it or runs a
// wait, which moves it by one millisecond per reading.
int Uhr_Ms = 0;
bool Uhr_Laeuft = false;
// The reading is returned before the clock moves on, so the first reading of a running clock still
// gives the old time.
int Test_Uhr(void) { return Uhr_Laeuft ? Uhr_Ms++ : Uhr_Ms; }
void Advance_Ms(int ms) { Uhr_Ms += ms; }

// Gives each test a stopped clock at 0, a restarted layer and window 1 with its corner at screen
// (100, 100). Button and scale coordinates are relative to that window, while pixels are checked
// in screen coordinates.
class BusyTest : public testing::Test {
protected:
    void SetUp() override
    {
        Uhr_Ms = 0;
        Uhr_Laeuft = false;
        Zelk_Set_Uhr(Test_Uhr);
        XEXITS();
        ZW_Reset_Layer();
        // The variable is set only around XINITS and removed again, so it does not stay in the
        // environment for later code.
        setenv("ZELKDBG", "", 1);
        int w = 0, h = 0;
        XINITS(&w, &h);
        unsetenv("ZELKDBG");
        int n = 1, type = 3, x1 = 100, y1 = 100, x2 = 500, y2 = 300, colour = WHITE_CI, save = 0;
        XINITW(&n, &type, &x1, &y1, &x2, &y2, &colour, &save);
        // Drops the calls made by the set-up, so that Messages sees only what the test itself
        // causes.
        ZW_Clear_Call_Log();
    }
    void TearDown() override
    {
        XEXITS();
        Zelk_Set_Uhr(nullptr);
    }
    // Recovers message texts from the call log by keeping the pxText calls at the one position
    // given in the prefix. The text runs from there to the last quote followed by a comma, so the
    // same pair inside a message does not cut it short.
    static std::vector<std::string> Messages()
    {
        std::vector<std::string> out;
        const std::string prefix = "pxText(20," + std::to_string(NPIXEL_Y / 2 + 2) + ",\"";
        for (const std::string& c : ZW_Get_Call_Log())
            if (c.compare(0, prefix.size(), prefix) == 0)
                out.push_back(c.substr(prefix.size(), c.rfind("\",") - prefix.size()));
        return out;
    }
};

TEST_F(BusyTest, ButtonFrameAndStart)
{
    Define_Button(1, 3, 10, 20);  // centre (120, 130)
    // A reference into the module's table, so the checks after Start see the updated entry.
    const BusyButton& b = BusyButtons[3];
    EXPECT_EQ(b.cx, 120);
    EXPECT_EQ(b.cy, 130);
    EXPECT_EQ(b.state, 1);
    EXPECT_EQ(ZW_Pixel(110, 120), GetJUVColor(-2));  // top left
    EXPECT_EQ(ZW_Pixel(130, 140), GetJUVColor(-3));  // bottom right
    Start(3, 0, 0);
    EXPECT_EQ(b.state, 2);
    EXPECT_EQ(b.phase, 0);
    EXPECT_EQ(ZW_Pixel(120, 130), GetJUVColor(-6));  // centre ball
    EXPECT_EQ(ZW_Pixel(120, 124), BLACK_CI);         // ball of phase 0
    EXPECT_EQ(ZW_Pixel(128, 130), GetJUVColor(-4));
}

TEST_F(BusyTest, StepsOnlyWhenDue)
{
    Define_Button(1, 0, 10, 10);
    Start(0, 0, 0);
    Show(0, 0);
    EXPECT_EQ(BusyButtons[0].phase, 0);
    // The first Show came with no time elapsed and does nothing. Past the interval, the next one
    // steps to phase 1, and the third finds the clock unchanged and must not step again.
    Advance_Ms(BusyInterval + 10);
    Show(0, 0);
    Show(0, 0);
    EXPECT_EQ(BusyButtons[0].phase, 1);
    const BusyButton& b = BusyButtons[0];
    EXPECT_EQ(ZW_Pixel(b.cx + 3, b.cy - 5), BLACK_CI);
    EXPECT_EQ(ZW_Pixel(b.cx, b.cy - 6), GetJUVColor(-4));  // the old ball is drawn over
}

TEST_F(BusyTest, ScaleFillsAndNeverShrinks)
{
    Define_Button(1, 1, 10, 10);
    // With a total of 100 on 200 pixels each count is worth 2 pixels: 10 fills 20, the smaller 5
    // leaves 20 standing, and 150 is capped at 200.
    Define_Scale(1, 2, 50, 150, 250, 160);  // 200 pixels: screen x 150 .. 350
    EXPECT_EQ(BusyScales[2].state, 1);
    EXPECT_EQ(ZW_Pixel(149, 249), GetJUVColor(-3));
    EXPECT_EQ(ZW_Pixel(351, 261), GetJUVColor(-2));
    BusyInterval = 0;  // every step is due at once
    Start(1, 100, 2);
    EXPECT_EQ(BusyScales[2].state, 2);
    EXPECT_EQ(BusyButtons[1].scale, &BusyScales[2]);
    struct Step {
        int count, done;
    } steps[] = {{10, 20}, {5, 20}, {150, 200}};
    for (const Step& s : steps) {
        Show(1, s.count);
        EXPECT_EQ(BusyScales[2].done, s.done) << s.count;
    }
    EXPECT_EQ(ZW_Pixel(150 + 100, 255), GetJUVColor(-6));
    End(1);
    // Ending returns the scale to defined, ready for another start, but the button to undefined.
    EXPECT_EQ(BusyScales[2].state, 1);
    EXPECT_EQ(ZW_Pixel(150 + 100, 255), GetJUVColor(-1));  // cleared
    EXPECT_EQ(BusyButtons[1].state, 0);
}

TEST_F(BusyTest, StartWithAnUndefinedScaleRunsWithoutOne)
{
    setenv("ZELKDBG", "", 1);
    XEXITS();
    int w = 0, h = 0;
    XINITS(&w, &h);
    unsetenv("ZELKDBG");
    int n = 1, type = 3, x1 = 100, y1 = 100, x2 = 500, y2 = 300, colour = WHITE_CI, save = 0;
    XINITW(&n, &type, &x1, &y1, &x2, &y2, &colour, &save);
    ZW_Clear_Call_Log();
    Define_Button(1, 4, 10, 10);
    // Scale 5 is in range but was never defined, and 12 is out of range. Both starts report this,
    // yet the button runs, with its total dropped from 50 to 0 and no scale attached.
    Start(4, 50, 5);
    Start(4, 50, 12);
    EXPECT_EQ(BusyButtons[4].state, 2);
    EXPECT_EQ(BusyButtons[4].total, 0);
    EXPECT_EQ(BusyButtons[4].scale, nullptr);

    Define_Button(1, 6, 40, 10);
    End(6);  // defined but not running
    Show(6, 0);
    Start(20, 0, 0);
    Show(7, 0);
    EXPECT_EQ(BusyButtons[6].state, 1);
    // Comparing the whole list fixes the order of the messages and also proves that the valid
    // calls in between report nothing.
    EXPECT_EQ(Messages(), (std::vector<std::string>{
                              "XINIBB: Scale-Area nicht definiert",
                              "XINIBB: Scale-Number out of Range (<0 or >9)",
                              "XEXIBB: wrong Busy-Button Status",
                              "XSHWBB: Busy-Button (6) ist nicht initialisiert",
                              "XINIBB: Busy-Button-Number out of Range (<0 or >19)",
                              "XSHWBB: Busy-Button (7) ist nicht definiert0"}));
}

TEST_F(BusyTest, WaitKeepsRunningButtonsMoving)
{
    Define_Button(1, 0, 10, 10);
    Define_Button(1, 9, 40, 10);
    Define_Button(1, 5, 70, 10);  // defined, not running
    Start(0, 0, 0);
    Start(9, 0, 0);
    // 50 ticks of 10 ms; a step every 200 ms: two steps (at 200 and 400 ms) in the 500 ms.
    Uhr_Laeuft = true;
    const int t0 = Uhr_Ms;
    int t = 50;
    XWAIT(&t);
    // The clock moves only when it is read, so the wait may overshoot 500 ms by a few readings;
    // the upper bound keeps that below 20 ms.
    EXPECT_GE(Uhr_Ms - t0, 500);
    EXPECT_LT(Uhr_Ms - t0, 520);
    for (int n : {0, 9}) {
        EXPECT_GE(BusyButtons[n].phase, 2) << n;
        EXPECT_LE(BusyButtons[n].phase, 3) << n;
    }
    EXPECT_EQ(BusyButtons[5].phase, 0);
    // A wait of zero ticks has no expectation of its own; the test passes if the call returns.
    t = 0;
    XWAIT(&t);
}

TEST_F(BusyTest, EndedButtonShowsTheTick)
{
    Define_Button(1, 2, 100, 100);
    Start(2, 0, 0);
    End(2);
    // Ending clears the state but leaves the centre in the entry, so the pixels can still be
    // located from it.
    const BusyButton& b = BusyButtons[2];
    EXPECT_EQ(b.state, 0);
    // The edge colours are swapped against a freshly defined button, which has -2 at the top left
    // and -3 at the bottom right.
    EXPECT_EQ(ZW_Pixel(b.cx - 10, b.cy - 10), GetJUVColor(-3));  // pressed look
    EXPECT_EQ(ZW_Pixel(b.cx + 10, b.cy + 10), GetJUVColor(-2));
    // The tick's origin lies at (cx - 8, cy - 19), so column 10, row 21 falls on (cx + 2, cy + 2).
    // With the centre at (210, 210) that is pixel (212, 212), and the shade in column 19 is at
    // (221, 212).
    EXPECT_EQ(ZW_Pixel(b.cx + 2, b.cy + 2), YELLOW_CI);  // tick row 21, column 10
    EXPECT_EQ(ZW_Pixel(b.cx - 8 + 19, b.cy - 19 + 21), BLACK_CI);  // its shade
    EXPECT_EQ(ZW_Pixel(b.cx - 7, b.cy - 7), GetJUVColor(-6));
    // An ended button cannot simply be started again; it stays at state 0 until it is defined
    // anew.
    Start(2, 0, 0);  // undefined again
    EXPECT_EQ(b.state, 0);
}

} // namespace
