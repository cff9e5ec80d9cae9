// Tests of the waiting animations: the timer, the sand clock and the busy animation thread.
#include "itools/ui_wait.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <thread>
#include <string>

#include "platform/zelkwin/zelkwin.h"
#include "platform/zelkwin/zw_log.h"
#include "platform/zelkwin/zw_test.h"

namespace {

// Burns process time until the sand clock's next step is due.
void Burn(double seconds)
{
    std::clock_t end = std::clock() + static_cast<std::clock_t>(seconds * CLOCKS_PER_SEC);
    volatile double x = 0;
    while (std::clock() < end) x = x + 1.0;
}

TEST(Wait, TimerZeroIsExpiredAtOnce)
{
    Start_Timer(0.0);
    EXPECT_EQ(Timer_Expired(), 1);
    Start_Timer(100.0);
    EXPECT_EQ(Timer_Expired(), 0);
}

TEST(Wait, SandClockStepsTwelveFrames)
{
    ZW_Reset_Layer();
    ZW_Clear_Call_Log();
    Start_Sand_Clock(10, 20, WHITE_CI);
    Step_Sand_Clock();
    Step_Sand_Clock();  // within 0.05 s: nothing
    EXPECT_EQ(ZW_Count_Calls("pxDrawPartialTransparentDIB"), 1);
    EXPECT_EQ(Get_Sand_Clock_Frame(), 1);
    std::string first = ZW_Last_Call("pxDrawPartialTransparentDIB");
    EXPECT_NE(first.find("animsandclock.bmp"), std::string::npos);
    for (int i = 1; i < 12; i++) {
        Burn(0.052);
        Step_Sand_Clock();
    }
    EXPECT_EQ(ZW_Count_Calls("pxDrawPartialTransparentDIB"), 12);
    EXPECT_EQ(Get_Sand_Clock_Frame(), 0);  // the thirteenth step shows frame 0 again
    Burn(0.052);
    Step_Sand_Clock();
    EXPECT_EQ(ZW_Last_Call("pxDrawPartialTransparentDIB"), first);
}

TEST(Wait, BusyAnimationRunsAndIsJoined)
{
    ZW_Reset_Layer();
    ZW_Clear_Call_Log();
    Stop_Busy_Animation();  // nothing runs: returns at once
    EXPECT_EQ(Busy_Animation_Running(), 0);

    int before = ZW_Pixel(NPIXEL_X / 2, NPIXEL_Y / 2);
    ASSERT_EQ(Start_Busy_Animation(-1, 100), 0);
    int x = 0, y = 0;
    Get_Busy_Animation_Position(&x, &y);
    EXPECT_EQ(x, NPIXEL_X / 2 - 41);
    EXPECT_EQ(y, NPIXEL_Y / 2 - 41);
    EXPECT_EQ(Start_Busy_Animation(5, 5), -1);  // one at a time
    // Wait for the animation's second frame, reading the log under the lock the thread draws
    // with (the bound only guards against a thread that never draws).
    int frames = 0;
    for (int i = 0; i < 6000 && frames < 2; ++i) {
        Lock_Busy_Screen();
        frames = ZW_Count_Calls("Restore_Screen_Rectangle");
        Unlock_Busy_Screen();
        if (frames < 2) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_GE(frames, 2);
    Stop_Busy_Animation();
    EXPECT_GE(ZW_Count_Calls("Restore_Screen_Rectangle"), 3);
    EXPECT_EQ(Busy_Animation_Running(), 0);
    // Joined: the saved area is back and a new animation may start.
    EXPECT_EQ(ZW_Pixel(NPIXEL_X / 2, NPIXEL_Y / 2), before);
    ASSERT_EQ(Start_Busy_Animation(0, 0), 0);
    Stop_Busy_Animation();
}

}  // namespace
