// Sheet calls of the editors: text fields, the forced edit, key and OK codes, string-list
// choices and table cells from the script.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/zelkwin/zelkwin.h"
#include "platform/zelkwin/zw_test.h"

namespace {

// Events are queued first, and each Edit_Prop_Sheet call then works through the queue until one
// yields a return code. A click only opens the field; the value event that follows writes into
// name and returns the field's code 20, but only if the text differs.
TEST(EditorCalls, TextFieldEditsItsBufferAndReportsOnlyChanges)
{
    ZW_Reset_Layer();
    Define_Prop_Sheet(100, 100, 500, 300, 1, 0, "T", 10, 1);
    char name[25] = "alt";
    const int field = Add_Text_to_PS(120, 120, 24, 20, name);
    Add_OK_Button_to_PS(400, 260, 7);
    Activate_Prop_Sheet();
    ZW_Push_Event("click 130 125");
    ZW_Push_Event("value neu");
    ZW_Push_Event("click 130 125");
    ZW_Push_Event("value neu");  // unchanged: the sheet waits on
    ZW_Push_Event("button 7");
    EXPECT_EQ(Edit_Prop_Sheet(), 20);
    EXPECT_STREQ(name, "neu");
    // This single call consumes three events: the click, the repeated "neu", which yields no 20,
    // and the button, which ends the call with 7.
    EXPECT_EQ(Edit_Prop_Sheet(), 7);
    std::strcpy(name, "vom Programm");
    // The program wrote to the buffer behind the sheet's back, so the refresh has to carry the new
    // text into the shown item.
    Refresh_Button_of_PS(field);
    EXPECT_EQ(ZW_Item(field).text, "vom Programm");
    EXPECT_EQ(ZW_Item(field).kind, "edit");
    // The forced edit takes a text queued at once, and only then.
    Set_Forced_Next_Event_to_Prop_Sheet(field);
    ZW_Push_Event("value Eigengewicht");
    EXPECT_EQ(Edit_Prop_Sheet(), 20);
    EXPECT_STREQ(name, "Eigengewicht");
    Set_Forced_Next_Event_to_Prop_Sheet(field);
    // A button instead of a text uses up the forced edit: the call returns 7 and the buffer keeps
    // its old content.
    ZW_Push_Event("button 7");
    EXPECT_EQ(Edit_Prop_Sheet(), 7);
    EXPECT_STREQ(name, "Eigengewicht");
    // EXPECT_EXIT runs its block in a child process, so the value queued there does not remain in
    // this process's queue.
    EXPECT_EXIT(  // the forced edit has lapsed: no edit takes the value
        {
            ZW_Push_Event("value x");
            Edit_Prop_Sheet();
        },
        testing::ExitedWithCode(4), "no field edit waits for a value");
    Undefine_Prop_Sheet();
}

// Three keys take three routes: del returns the general key code 16, enter the OK code 12 and esc
// the break code 10.
TEST(EditorCalls, KeysGoToTheKeyCodeAndEnterToTheOkShortKey)
{
    ZW_Reset_Layer();
    Define_Prop_Sheet(100, 100, 500, 300, 1, 0, "T", 10, 1);
    Set_KeyboardBreakEvent_to_PS(16);
    Set_ShortKeyOK_Returnvalue(12);
    Set_Windows_Break_Button(10);
    Activate_Prop_Sheet();
    ZW_Push_Event("key del");
    ZW_Push_Event("key enter");
    ZW_Push_Event("key esc");
    EXPECT_EQ(Edit_Prop_Sheet(), 16);
    // Code 16 says only that a key arrived; getkey tells which one.
    EXPECT_EQ(getkey(), ZW_KEY_DEL);
    EXPECT_EQ(Edit_Prop_Sheet(), 12);
    EXPECT_EQ(Edit_Prop_Sheet(), 10);
    Undefine_Prop_Sheet();
}

TEST(EditorCalls, ChooseAndCellEventsReachOnlyActiveControlsOfTheCurrentSheet)
{
    ZW_Reset_Layer();
    Define_Prop_Sheet(100, 100, 500, 300, 1, 0, "T", 10, 1);
    int chosen = 0;
    const int list = Add_Stringlist_to_PS(120, 120, 25, 29, 10, &chosen);
    Fill_Stringlist_of_PS(list, 0, "1: a");
    Fill_Stringlist_of_PS(list, 0, "2: b");
    const int table = Add_Tabel_to_PS(8, 20);
    const int col = Add_Doub_Column_to_Tabel(table, 120, 200, 4, "%4.0f");
    Set_Tabel_Column_ReturnCode(col, 47);
    Activate_Prop_Sheet();
    // Events address a control by its return code, here 25 and 47, not by the handle its Add call
    // returned.
    ZW_Push_Event("choose 25 1");
    ZW_Push_Event("cell 47 3 12,5");
    EXPECT_EQ(Edit_Prop_Sheet(), 25);
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(Edit_Prop_Sheet(), 47);
    // The script's decimal comma in "12,5" is read as 12.5. Rows count from 0, so filling row 3
    // makes the table length 4.
    EXPECT_DOUBLE_EQ(Get_Doub_Column_of_Tabel(col, 3), 12.5);
    EXPECT_EQ(Inquire_Tabel_Length(table), 4);
    Change_Activity_PS(list, -1);
    EXPECT_EQ(ZW_Stringlist_Activity(list), -1);
    EXPECT_EXIT(
        {
            ZW_Push_Event("choose 25 0");
            Edit_Prop_Sheet();
        },
        testing::ExitedWithCode(4), "the sheet \"T\" has no list 25");
    EXPECT_EQ(chosen, 1);
    // A nested sheet does not reach the list below it.
    Change_Activity_PS(list, 1);
    // The list is active again at this point, so the refusal below comes from sheet "U" being on
    // top, not from the list's activity.
    Define_Prop_Sheet(150, 150, 300, 250, 1, 0, "U", 10, 1);
    Activate_Prop_Sheet();
    EXPECT_EXIT(
        {
            ZW_Push_Event("choose 25 0");
            Edit_Prop_Sheet();
        },
        testing::ExitedWithCode(4), "the sheet \"U\" has no list 25");
    EXPECT_EQ(chosen, 1);
    // The first call closes "U", the second "T".
    Undefine_Prop_Sheet();
    Undefine_Prop_Sheet();
}

TEST(EditorCalls, LogicalButtonTogglesAndConnectedTextActsForIt)
{
    ZW_Reset_Layer();
    Define_Prop_Sheet(100, 100, 500, 300, 1, 0, "T", 10, 1);
    int on = 0;
    const int box = Add_Logical_Button_to_PS(120, 120, 23, &on);
    Add_Connected_Text_to_Button_of_PS(box, 140, 130, "Schwingungserzeugend", 1);
    Draw_Funny_Line_to_PS(100, 200, 300, 200, BLACK_CI);
    Activate_Prop_Sheet();
    // x 150 lies beside the box, on its connected text, yet the click returns the box's code 23
    // and sets on to 1. The second click hits the box itself and sets it back to 0.
    ZW_Push_Event("click 150 127");
    ZW_Push_Event("click 125 125");
    EXPECT_EQ(Edit_Prop_Sheet(), 23);
    EXPECT_EQ(on, 1);
    EXPECT_EQ(Edit_Prop_Sheet(), 23);
    EXPECT_EQ(on, 0);
    Undefine_Prop_Sheet();
}

}  // namespace
