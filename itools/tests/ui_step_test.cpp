// Tests of the step window and the please-wait box.
#include "itools/ui_step.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "itools/tool_message.h"
#include "itools/ui_wait.h"
#include "itools/view_area.h"
#include "platform/zelkwin/zelkwin.h"
#include "platform/zelkwin/zw_log.h"
#include "platform/zelkwin/zw_test.h"

namespace {

// Drives the step window and the please-wait box through their public calls and checks the
// counters they return, the view area items they create and the calls the window layer logs.
// Record 0 of the caller's array describes the window and the records from 1 on its steps, so step
// 0 of the later calls is record 1. SetUp empties the areas and the log, because the tests count
// calls and search the slots.
class StepWindow : public testing::Test {
protected:
    void SetUp() override
    {
        ZW_Reset_Layer();
        Delete_All_Scrollable_View_Areas();
        ZW_Clear_Call_Log();
    }
    void TearDown() override
    {
        Close_Step_Window();
        Delete_All_Scrollable_View_Areas();
        Exit_Prop_Sheets();
    }
};

TEST_F(StepWindow, InitOpenAndCounters)
{
    StepWindowRecord r[3];
    // The fill pattern makes stale memory visible: the -1, 2, 0 and empty text checked below must
    // then come from the initialisation.
    std::memset(r, 0x55, sizeof r);
    Init_Step_Window_Records(r, 2);
    EXPECT_EQ(r[0].value, -1);
    EXPECT_EQ(r[0].form, 2);
    EXPECT_EQ(r[0].text[0], '\0');
    EXPECT_EQ(r[2].value, 0);
    std::strcpy(r[0].text, "Berechnung");
    r[0].value = 300;
    std::strcpy(r[1].text, "Schnitte");
    r[1].value = 10;
    // Record 2 keeps its value 0, so step 1 opens without a maximum.
    std::strcpy(r[2].text, "Nachweise");

    Open_Step_Window(r);
    ASSERT_EQ(Is_Step_Window_Open(), 1);
    // Width 300 + 14, height 48 * 2 + 31 + 42, centred on the screen.
    std::string def = ZW_Last_Call("Define_Prop_Sheet");
    int x1, y1, x2, y2;
    ASSERT_EQ(std::sscanf(def.c_str(), "Define_Prop_Sheet(%d,%d,%d,%d", &x1, &y1, &x2, &y2), 4);
    EXPECT_EQ(x2 - x1 + 1, 314);
    EXPECT_EQ(y2 - y1 + 1, 169);
    EXPECT_EQ(x1, NPIXEL_X / 2 - 157);

    for (int i = 0; i < 5; i++) Advance_Step(0);
    EXPECT_EQ(Get_Step_Count(0), 5);
    EXPECT_EQ(Step_Bar_Length(300, 5, 10), (300 - 64) / 2);  // half the bar
    Advance_Step(1);  // no maximum: unchanged
    EXPECT_EQ(Get_Step_Count(1), 0);
    Set_Step_Count(1, 4);
    EXPECT_EQ(Get_Step_Count(1), 0);
    // The maximum of 3 lets step 1 count, so the advance with text moves it from 0 to 1.
    Set_Step_Maximum(1, 3);
    Advance_Step_Text(1, "Feld 1");
    EXPECT_EQ(Get_Step_Count(1), 1);
    Disable_Step(0);
    EXPECT_EQ(Get_Step_Count(0), 0);
    EXPECT_EQ(Get_Step_Maximum(0), -1);
    // Steps outside the window are ignored.
    Advance_Step(-1);
    Advance_Step(2);
    Set_Step_Text(-1, "x");
    EXPECT_EQ(Get_Step_Count(2), -1);

    // The counter text of step 1 was drawn with its form.
    bool found = false;
    int area = 0;
    // SetUp deleted the other areas, so the first used slot is the step window's.
    for (; area < VIEW_AREA_COUNT; area++)
        if (View_Area_Record(area)) break;
    ASSERT_LT(area, VIEW_AREA_COUNT);
    // The null test comes first because an item may have no text to hand to strcmp.
    for (ScrollViewItem* it = ScrollViewAreas[area].first; it; it = it->next)
        if (it->text && std::strcmp(it->text, "1 von 3") == 0) found = true;
    EXPECT_TRUE(found);
    Close_Step_Window();
    EXPECT_EQ(Is_Step_Window_Open(), 0);
}

// Seven steps are asked for but five get a slot, so the height is 240 + 31 + 42 = 313 and step 4
// is the last that counts.
TEST_F(StepWindow, MoreThanFiveStepsAreClamped)
{
    StepWindowRecord r[8];
    Init_Step_Window_Records(r, 7);
    for (int i = 1; i <= 7; i++) r[i].value = 5;
    Open_Step_Window(r);
    ASSERT_EQ(Is_Step_Window_Open(), 1);
    std::string def = ZW_Last_Call("Define_Prop_Sheet");
    int x1, y1, x2, y2;
    ASSERT_EQ(std::sscanf(def.c_str(), "Define_Prop_Sheet(%d,%d,%d,%d", &x1, &y1, &x2, &y2), 4);
    EXPECT_EQ(y2 - y1 + 1, 48 * 5 + 31 + 42);
    Advance_Step(4);
    EXPECT_EQ(Get_Step_Count(4), 1);
    Advance_Step(5);  // beyond the five slots: ignored
    Set_Step_Text(6, "x");
    EXPECT_EQ(Get_Step_Count(5), -1);
}

TEST_F(StepWindow, PleaseWaitBox)
{
    Update_Please_Wait("%s", "vorher");  // nothing shown yet
    EXPECT_EQ(Is_Please_Wait_Shown(), 0);
    EXPECT_EQ(ZW_Count_Calls("Show_Message"), 0);

    Switch_Messages_Off();
    Please_Wait("Schritt %d", 1);
    EXPECT_EQ(Is_Please_Wait_Shown(), 0);
    End_Please_Wait();
    EXPECT_EQ(ZW_Count_Calls("Quit_Message"), 0);
    Switch_Messages_On();

    Please_Wait("Schritt %d", 1);
    EXPECT_EQ(Is_Please_Wait_Shown(), 1);
    EXPECT_EQ(Busy_Animation_Running(), 1);
    std::vector<std::string> lines = ZW_Message_Lines();
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[6], "................... Bitte etwas Geduld ...................");
    Update_Please_Wait("Schritt %d", 2);
    End_Please_Wait();
    EXPECT_EQ(Busy_Animation_Running(), 0);
    EXPECT_EQ(Is_Please_Wait_Shown(), 0);
    // The counts cover the whole test: one Show_Message and one Quit_Message mean that the update
    // reused the shown box and that the round with messages off left no trace.
    EXPECT_EQ(ZW_Count_Calls("Show_Message"), 1);
    EXPECT_EQ(ZW_Count_Calls("Quit_Message"), 1);
}

}  // namespace
