// Titles of message boxes.
#include <gtest/gtest.h>

#include <string>

#include "platform/zelkwin/zelkwin.h"
#include "platform/zelkwin/zw_log.h"
#include "platform/zelkwin/zw_test.h"

namespace {

// Measures drawn text by counting black pixels over the whole screen. The test shows the same
// message without and with a title on a white screen, and the titled box must have more of them.
// It also follows the title to the error output, the call log and its removal by the next
// Init_Message.
int Black_Pixels(void)
{
    int n = 0;
    for (int y = 0; y < NPIXEL_Y; ++y)
        for (int x = 0; x < NPIXEL_X; ++x) n += ZW_Pixel(x, y) == BLACK_CI;
    return n;
}

TEST(MessageTitle, IsShownLoggedAndClearedByTheNextMessage)
{
    ZW_Reset_Layer();
    Init_Grafik_Mode();
    pxBgc(WHITE_CI);
    pxCls();
    Init_Message();
    Fill_Message("Sorry");
    Show_Message();
    const int without = Black_Pixels();
    // The first box has to go before the second count, or its pixels would be counted too.
    Quit_Message();

    testing::internal::CaptureStderr();
    Init_Message();
    Set_Message_Title("Speicherallokierungsfehler");
    Fill_Message("Sorry");
    EXPECT_EQ("Speicherallokierungsfehler\nSorry\n", testing::internal::GetCapturedStderr());
    Show_Message();
    EXPECT_GT(Black_Pixels(), without);
    Quit_Message();
    EXPECT_EQ("Speicherallokierungsfehler", ZW_Message_Title());
    EXPECT_EQ("Set_Message_Title(\"Speicherallokierungsfehler\")", ZW_Last_Call("Set_Message_Title"));
    ZW_Push_Event("key enter");
    EXPECT_EQ(1, Draw_Message());

    Init_Message();
    EXPECT_EQ("", ZW_Message_Title());
    ZW_Reset_Layer();
}

}  // namespace
