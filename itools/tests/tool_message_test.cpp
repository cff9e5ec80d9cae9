// Tests of the message output: modes, the console and off switches, collection slots, cut texts
// and screen-text markup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "itools/tool_message.h"
#include "itools/tool_widget_state.h"
#include "platform/zelkwin/zw_test.h"

namespace {

class ToolMessage : public testing::Test {
protected:
    void SetUp() override
    {
        ZW_Reset_Layer();
        for (int i = 0; i < MESSAGE_SLOTS; ++i) Close_Message_Collection(i);
        Switch_Messages_On();
        Set_Message_Console(0);
        Set_Message_Mode(MESSAGE_MODE_BOX);
        Set_Current_View_Area(-1);
    }
    void TearDown() override
    {
        for (int i = 0; i < MESSAGE_SLOTS; ++i) Close_Message_Collection(i);
        Set_Message_Mode(MESSAGE_MODE_BOX);
        Set_Current_View_Area(-1);
    }

    static std::vector<std::string> Lines(int slot)
    {
        std::vector<std::string> out;
        const MessageSlot& s = MessageState.slots[slot];
        for (int i = 0; i < s.count; ++i) out.push_back(s.lines + i * MESSAGE_LINE_SIZE);
        return out;
    }
};

const int kOn = 1;

}  // namespace

TEST_F(ToolMessage, CollectionDropsTextsThatBeginAStoredLine)
{
    int slot = Open_Message_Collection();
    ASSERT_GE(slot, 0);
    Set_Message_Mode(MESSAGE_MODE_COLLECT);
    for (const char* t : {"abcd", "abc", "abc", "ab", "ab"}) Output_Message("%s", t);
    EXPECT_EQ(Lines(slot), (std::vector<std::string>{"abcd\n", "ab\n", "ab\n"}));
    EXPECT_EQ(Get_Message_Collection_Count(slot), 3);
    EXPECT_EQ(Get_Current_Collection_Count(), 3);

    // More than ten lines: the block grows.
    for (int i = 0; i < 25; ++i) Output_Message("Zeile %02d", i);
    EXPECT_EQ(Get_Current_Collection_Count(), 28);
    EXPECT_EQ(Lines(slot)[27], "Zeile 24\n");
}

TEST_F(ToolMessage, CollectingIntoAFreeSlotDoesNothing)
{
    Set_Message_Mode(MESSAGE_MODE_COLLECT);
    EXPECT_GT(Output_Message("lost"), 0);
    EXPECT_EQ(Get_Current_Collection_Count(), 0);
}

TEST_F(ToolMessage, BoxTextIsNotTakenAsAFormatAgain)
{
    Output_Message("%s", "100% %d %s");
    EXPECT_EQ(ZW_Message_Lines(), (std::vector<std::string>{"100% %d %s"}));
    Output_Message_Mode(MESSAGE_MODE_BOX, "%s", "^b50%n");
    EXPECT_EQ(ZW_Message_Lines(), (std::vector<std::string>{"50%n"}));
    Output_Error(MESSAGE_MODE_BOX, "Datei %s", "a%sb");
    EXPECT_EQ(ZW_Message_Lines(), (std::vector<std::string>{"FEHLER: Datei a%sb!"}));
    Output_Notice_Now("%d%%", 5);
    EXPECT_EQ(ZW_Message_Lines(), (std::vector<std::string>{"HINWEIS: 5%."}));
}

TEST_F(ToolMessage, ConsoleDropsCodes)
{
    Set_Message_Mode(MESSAGE_MODE_CONSOLE);
    testing::internal::CaptureStdout();
    Output_Warning(-1, "Wert %d", 3);
    Output_Message("^b^2%s", "x%d");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "WARNUNG: Wert 3!\nx%d\n");
}

TEST_F(ToolMessage, ConsoleSwitchTurnsBoxAndScreenIntoConsole)
{
    Set_Message_Console(1);
    testing::internal::CaptureStdout();
    Output_Message("eins");
    Set_Message_Console(0);
    Output_Message("zwei");  // the mode stayed on the console
    Set_Message_Mode(MESSAGE_MODE_SCREEN);
    Set_Message_Console(1);
    Output_Message("drei");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "eins\nzwei\ndrei\n");
    EXPECT_EQ(MessageState.mode, MESSAGE_MODE_CONSOLE);
    EXPECT_TRUE(ZW_Message_Lines().empty());
}

TEST_F(ToolMessage, MessagesOffSilenceEveryMode)
{
    int slot = Open_Message_Collection();
    Switch_Messages_Off();
    const int modes[] = {MESSAGE_MODE_BOX, MESSAGE_MODE_CONSOLE, MESSAGE_MODE_COLLECT,
                         MESSAGE_MODE_SCREEN};
    testing::internal::CaptureStdout();
    for (int mode : modes) {
        Set_Message_Mode(mode);
        EXPECT_EQ(Output_Message("text"), 0);
        EXPECT_EQ(Output_Message_Mode(MESSAGE_MODE_CONSOLE, "text"), 0);
        EXPECT_EQ(Collect_Message("text"), 0);
        EXPECT_EQ(Output_Error(-1, "text"), 0);
        EXPECT_EQ(MessageState.mode, mode);
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(Get_Message_Collection_Count(slot), 0);
    EXPECT_TRUE(ZW_Message_Lines().empty());
    Switch_Messages_On();
    EXPECT_EQ(Output_Message("%s", ""), 0);
    const char* empty = "";
    EXPECT_EQ(Output_Message(empty), 0);
}

TEST_F(ToolMessage, OneMessageInAnotherModeRestoresTheMode)
{
    int slot = Open_Message_Collection();
    Set_Message_Mode(MESSAGE_MODE_NOWHERE);
    Output_Message_Mode(MESSAGE_MODE_COLLECT, "x%dy", 1);
    Collect_Message("%s", "second");
    EXPECT_EQ(MessageState.mode, MESSAGE_MODE_NOWHERE);
    EXPECT_EQ(Lines(slot), (std::vector<std::string>{"x1y\n", "second\n"}));

    Set_Message_Mode(MESSAGE_MODE_SCREEN);
    Output_Message("a");
    Output_Message("b");
    EXPECT_EQ(MessageState.screen_y, 52);
    Collect_Message("c");
    EXPECT_EQ(MessageState.mode, MESSAGE_MODE_SCREEN);
    EXPECT_EQ(MessageState.screen_x, 15);
    EXPECT_EQ(MessageState.screen_y, 20);
}

TEST_F(ToolMessage, LongTextsAreCut)
{
    std::string big(600, 'x');
    int slot = Open_Message_Collection();
    Set_Message_Mode(MESSAGE_MODE_COLLECT);
    EXPECT_EQ(Output_Message("%s", big.c_str()), MESSAGE_TEXT_MAX);
    ASSERT_EQ(Get_Message_Collection_Count(slot), 1);
    EXPECT_EQ(Lines(slot)[0], std::string(MESSAGE_LINE_SIZE - 2, 'x') + "\n");
}

TEST_F(ToolMessage, SlotsAnswerForBadIndicesAndFreeSlots)
{
    for (int i = 0; i < MESSAGE_SLOTS; ++i) EXPECT_EQ(Open_Message_Collection(), i);
    EXPECT_EQ(Open_Message_Collection(), -1);

    for (int bad : {-1, -100, 10}) {
        EXPECT_EQ(Select_Message_Collection(bad), 2) << bad;
        EXPECT_EQ(Set_Message_Collection_Title(bad, "t"), 2) << bad;
        EXPECT_EQ(Set_Message_Collection_Symbol(bad, 1), 2) << bad;
        EXPECT_EQ(Get_Message_Collection_Count(bad), 0) << bad;
        Close_Message_Collection(bad);
    }

    Set_Message_Mode(MESSAGE_MODE_COLLECT);
    ASSERT_EQ(Select_Message_Collection(3), 0);
    Output_Message("Hinweis");
    EXPECT_EQ(Get_Message_Collection_Count(3), 1);
    std::string title(250, 'T');
    EXPECT_EQ(Set_Message_Collection_Title(3, title.c_str()), 0);
    EXPECT_EQ(std::string(MessageState.slots[3].title), std::string(199, 'T'));
    EXPECT_EQ(Set_Message_Collection_Symbol(3, 0), 0);
    EXPECT_EQ(MessageState.slots[3].symbol, -1);
    EXPECT_EQ(Set_Message_Collection_Symbol(3, 2), 0);
    EXPECT_EQ(MessageState.slots[3].symbol, 2);

    Close_Message_Collection(3);
    EXPECT_EQ(MessageState.slots[3].title[0], '\0');
    EXPECT_EQ(Select_Message_Collection(3), 1);
    EXPECT_EQ(Set_Message_Collection_Title(3, "t"), 1);
    EXPECT_EQ(Get_Message_Collection_Count(3), 0);
    EXPECT_EQ(Get_Current_Collection_Count(), 0);
    Output_Message("into a closed slot");
    EXPECT_EQ(Open_Message_Collection(), 3);
    EXPECT_EQ(Get_Message_Collection_Count(3), 0);
    EXPECT_EQ(MessageState.slots[3].symbol, -1);

    Set_Message_Collection_Background(-7);
    EXPECT_EQ(MessageState.background, -1);
    Set_Message_Collection_Background(5);
    EXPECT_EQ(MessageState.background, 5);
    Set_Message_Collection_Background(-1);
}

TEST_F(ToolMessage, ScreenModeReadsLeadingCodes)
{
    Set_Current_View_Area(0);
    Set_Message_Mode(MESSAGE_MODE_SCREEN);
    EXPECT_EQ(MessageState.screen_x, 15);
    EXPECT_EQ(MessageState.screen_y, 20);
    Output_Message("^b^2Titel");
    EXPECT_EQ(Get_Current_View_Font(), 0x1000u | 0x10000u);
    EXPECT_EQ(MessageState.screen_y, 28);
    Output_Message("Text\n");
    EXPECT_EQ(Get_Current_View_Font(), 0x1000u);
    EXPECT_EQ(MessageState.screen_y, 44);
    Output_Message("^p^xklein");
    EXPECT_EQ(Get_Current_View_Font(), 0u);
    EXPECT_EQ(MessageState.screen_y, 60);
    EXPECT_TRUE(ZW_Message_Lines().empty());
}

TEST_F(ToolMessage, ScreenTextMarkup)
{
    EXPECT_EQ(Draw_Screen_Text(0, 0, "ab"), 0) << "no current area";

    Set_Current_View_Area(0);
    int color = Get_Current_View_Color();
    int cd = Add_Text(0, 0, " cd", &kOn);
    int xy = Add_Shadow_Text(0, 0, "xy", &kOn);
    int red = Add_Text(0, 0, "red", &kOn);
    ASSERT_GT(cd, 0);
    EXPECT_EQ(Draw_Screen_Text(10, 20, "ab\xCE" "Bxy\xCE" "b cd"), cd);
    EXPECT_EQ(Draw_Screen_Text(10, 20, "ab\xCE" "bxy\xCE" "b"), xy);
    EXPECT_EQ(Draw_Screen_Text(10, 20, "\xCE" "C3 red\xCE" "c"), red);
    EXPECT_EQ(Get_Current_View_Color(), color) << "colour restored after the piece";
    EXPECT_EQ(Draw_Screen_Text(10, 20, "ab\xCE" "B"), Add_Text(0, 0, "ab", &kOn));
}
