// Tests of the display of message collection slots: message box, window with check box, question,
// console and the bold listing box.
#include "itools/ui_notes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/msvcrt/msvcrt.h"
#include "itools/tool_message.h"
#include "itools/ui_dialogs.h"
#include "itools/view_area.h"
#include "itools/zav_para.h"
#include "itools/zav_textbox.h"
#include "platform/zelkwin/zelkwin.h"
#include "platform/zelkwin/zw_log.h"
#include "platform/zelkwin/zw_stdio.h"
#include "platform/zelkwin/zw_test.h"

namespace {

// Shows one message collection slot through each display route and reads the result from the call
// log, the message lines, the message state or the listing. SetUp() opens a slot with a title and
// two lines, the first carrying a "^b" code, and clears the log last so that call counts cover
// just the test. The message mode is global: display calls can change it and TearDown() sets it
// back to the box. Queued events stand for the user's answers, so a test pushes them before the
// call that waits for them.
class Notes : public testing::Test {
protected:
    void SetUp() override
    {
        ZW_Reset_Layer();
        Delete_All_Scrollable_View_Areas();
        Switch_Messages_On();
        Set_Message_Mode(MESSAGE_MODE_BOX);
        slot = Open_Message_Collection();
        ASSERT_GE(slot, 0);
        Set_Message_Collection_Title(slot, "Hinweise");
        Collect_Message("^bErste Zeile");
        Collect_Message("zweite Zeile");
        ZW_Clear_Call_Log();
    }
    void TearDown() override
    {
        Close_Message_Collection(slot);
        Set_Message_Mode(MESSAGE_MODE_BOX);
        Delete_All_Scrollable_View_Areas();
        Exit_Prop_Sheets();
    }
    int slot = -1;
};

TEST_F(Notes, FreeSlotShowsNothing)
{
    // A mode that neither call below passes, so finding it unchanged shows that both returned
    // before switching the mode.
    Set_Message_Mode(MESSAGE_MODE_NOWHERE);
    Display_Message_Collection(slot + 1, MESSAGE_MODE_SCREEN);
    Display_Message_Collection(-1, MESSAGE_MODE_BOX);
    EXPECT_EQ(MessageState.mode, MESSAGE_MODE_NOWHERE);
    EXPECT_EQ(ZW_Count_Calls("Define_Prop_Sheet"), 0);
    EXPECT_EQ(ZW_Count_Calls("Draw_Message"), 0);
}

TEST_F(Notes, MessageBoxDropsCodes)
{
    ASSERT_EQ(Get_Message_Collection_Count(slot), 2);
    Set_Message_Collection_Symbol(slot, 3);
    ASSERT_TRUE(ZW_Push_Event("key 13"));
    Display_Current_Collection(MESSAGE_MODE_BOX);
    // The box shows plain text: "^bErste Zeile" loses its code.
    EXPECT_EQ(ZW_Message_Lines(), (std::vector<std::string>{"Erste Zeile", "zweite Zeile"}));
    EXPECT_EQ(ZW_Count_Calls("Draw_Message"), 1);
    EXPECT_EQ(MessageState.mode, MESSAGE_MODE_BOX);
}

TEST_F(Notes, WindowWithCheckBox)
{
    EXPECT_EQ(Display_Collection_Once(), 1);  // closed without ticking
    std::string def = ZW_Last_Call("Define_Prop_Sheet");
    EXPECT_NE(def.find("\"Hinweise\""), std::string::npos) << def;
    // Unlike show_check_box, which is back at 0, the screen mode stays set after the window
    // closes.
    EXPECT_EQ(MessageState.mode, MESSAGE_MODE_SCREEN);
    EXPECT_EQ(MessageState.show_check_box, 0);
    EXPECT_EQ(Get_Dialog_Depth(), 0);
    // Page height 16 per line + 70 with the check box.
    int x1, y1, x2, y2;
    ASSERT_EQ(std::sscanf(def.c_str(), "Define_Prop_Sheet(%d,%d,%d,%d", &x1, &y1, &x2, &y2), 4);
    // The corners are inclusive, hence the + 1. For two lines the sum is 32 + 70 + 33 + 27 + 16 =
    // 178.
    EXPECT_EQ(y2 - y1 + 1, 16 * 2 + 70 + 33 + 27 + 16);
}

TEST_F(Notes, AskAndConsoleMode)
{
    ASSERT_TRUE(ZW_Push_Event("answer yes"));
    EXPECT_EQ(Ask_Message_Collection(0), 1);
    EXPECT_EQ(ZW_Message_Lines().size(), 2u);
    Set_Message_Mode(MESSAGE_MODE_CONSOLE);
    ASSERT_TRUE(ZW_Push_Event("answer yes"));
    EXPECT_EQ(Ask_Message_Collection(1), 0);
    // The answer is still queued, so console mode returned 0 without asking.
    EXPECT_EQ(ZW_Queued_Events(), 1);
    Close_Message_Collection(slot);
    Set_Message_Mode(MESSAGE_MODE_BOX);
    // With the slot closed, box mode does not ask either; the queued "yes" would otherwise have
    // given 1.
    EXPECT_EQ(Ask_Message_Collection(1), 0);
    // TearDown() closes slot, so it has to name an open collection again.
    slot = Open_Message_Collection();
}

TEST_F(Notes, ListingBoxInBold)
{
    JUVSetStdioFctPtr(crt_stdio_table());
    // The box lines are kept in global state, so leftovers would change the count below.
    Reset_Zav_Paragraph_Writer();
    char* data = nullptr;
    size_t size = 0;
    FILE* f = open_memstream(&data, &size);
    Write_Message_Collection(f);
    EXPECT_EQ(Get_Zav_Box_Count(4), 2);
    // The literal is split because a hex escape takes in all hex digits that follow, and "b" is
    // one. Each line gets this prefix, and the first keeps its own "^b" after it.
    EXPECT_STREQ(Get_Zav_Box_Line(4, 0), "\xCE" "b^bErste Zeile");
    EXPECT_STREQ(Get_Zav_Box_Line(4, 1), "\xCE" "bzweite Zeile");
    // An open_memstream buffer is valid only after a flush or close, so data and size are read
    // after this; the caller then frees the buffer.
    std::fclose(f);
    EXPECT_NE(std::string(data, size).find("zweite Zeile"), std::string::npos);
    std::free(data);
}

}  // namespace
