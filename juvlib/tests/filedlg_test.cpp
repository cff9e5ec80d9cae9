// Tests of the component dialogs: the end-of-editing sheet, error boxes, the key question, the
// module picture, the caption box, texts and error tables shown as tables, and the hooks.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "juvlib/juv_filedlg.h"
#include "juvlib/juv_files.h"
#include "juvlib/juv_hooks.h"
#include "platform/msvcrt/msvcrt.h"
#include "platform/msvcrt/zw_test_files.h"
#include "platform/zelkgrft/zelkgrft.h"
#include "platform/zelkwin/zelkwin.h"
#include "platform/zelkwin/zw_log.h"
#include "platform/zelkwin/zw_test.h"

namespace fs = std::filesystem;

namespace {

// Dialogs are driven here without a user: a test pushes events into a queue, calls one dialog,
// which takes them while it runs, and then checks the return value, the recorded call log, the
// lines of the message box or single pixels. Queue, log and screen are shared by all tests of the
// process, so the fixture resets them before each one. The log keeps growing within a test, so
// counts and last calls refer to everything since the last clearing.
class Dialogs : public testing::Test {
protected:
    // TEMP points into the scratch folder, which lets a test see whether a dialog left a temporary
    // file behind. The assertion keeps the test body from running without such a folder.
    void SetUp() override {
        ZW_Reset_Layer();
        ZW_Clear_Call_Log();
        ASSERT_FALSE(dir.empty());
        setenv("TEMP", dir.c_str(), 1);
    }
    // The environment belongs to the whole process. The data path is set by one test only, but
    // dropping it here also works when an assertion ended that test early.
    void TearDown() override {
        unsetenv("TEMP");
        unsetenv("ZW_CUROB_DATAPATH");
        ZW_Reset_Layer();
    }
    // Compares whole entries, arguments included, and says nothing about their order.
    bool Logged(const std::string& call) const {
        for (const std::string& c : ZW_Get_Call_Log())
            if (c == call) return true;
        return false;
    }
    // A text item with exactly this text was added.
    bool Text_Added(const std::string& text) const {
        // The text is the last argument, so "a" is looked for as ,"a") at the end of the entry.
        // The comma and the opening quote keep a longer text such as "ba" from matching.
        const std::string tail = ",\"" + text + "\")";
        for (const std::string& c : ZW_Get_Call_Log())
            if (c.rfind("Add_Text_to_PS(", 0) == 0 && c.size() > tail.size() &&
                c.compare(c.size() - tail.size(), tail.size(), tail) == 0)
                return true;
        return false;
    }
    // Must stay declared before dir, which only refers to its path.
    TempDir tmp;
    const std::string& dir = tmp.path;
};

TEST_F(Dialogs, FinishEditingAnswers) {
    struct Case { std::vector<const char*> events; int result; } cases[] = {
        {{"button 1"}, 1},
        {{"button 3"}, -1},
        {{"key enter"}, 1},
        {{"key esc"}, -1},
        {{"click 456 272", "button 1"}, 0},  // the switch (cx + 53 .. cx + 92) turned to no
        {{"wait", "button 1"}, 1},
        {{}, -1},  // empty queue: the sheet's break code
    };
    for (const Case& c : cases) {
        ZW_Reset_Layer();
        ZW_Clear_Call_Log();
        for (const char* e : c.events) ASSERT_TRUE(ZW_Push_Event(e)) << e;
        // The switch starts at 1, so OK alone answers 1. The click at x = 456 lies within 449..488
        // (396 + 53 .. 396 + 92) and makes OK answer 0. Cancelling gives -1 either way.
        EXPECT_EQ(c.result, Ask_Finish_Editing()) << (c.events.empty() ? "-" : c.events[0]);
        // Every way out, the empty queue included, must have closed its sheet.
        EXPECT_EQ(0, ZW_Sheet_Depth());
    }
    // Layout around the screen middle (396, 272).
    EXPECT_NE(std::string::npos, ZW_Last_Call("Define_Prop_Sheet").find("281"));
    // The log was cleared for each case, so these entries come from the last one, the empty queue.
    // Relative to the middle, OK stands at 396 + 70 and Cancel at 396 - 94.
    EXPECT_TRUE(Logged("Add_OK_Button_to_PS(466,301,1)"));
    EXPECT_TRUE(Logged("Add_Cancel_Button_to_PS(302,301,3)"));
    EXPECT_TRUE(Logged("Add_Help_Button_to_PS(385,302,\"FINISH_BTN_000\")"));
    EXPECT_TRUE(Logged("Add_YesNo_Switch_to_PS(449,272,1)"));
}

TEST_F(Dialogs, ErrorBoxes) {
    // Each box has its own return code. The message lines are those of the latest box, so they are
    // compared before the next one opens.
    EXPECT_EQ(101, Show_Read_Error());
    EXPECT_EQ(std::vector<std::string>{"Lesefehler !!!"}, ZW_Message_Lines());
    EXPECT_EQ(102, Show_Write_Error());
    EXPECT_EQ(std::vector<std::string>{"Schreibfehler !!!"}, ZW_Message_Lines());
    EXPECT_EQ(103, Show_Data_Error());
    EXPECT_EQ(std::vector<std::string>{"Datenfehler !!!"}, ZW_Message_Lines());
}

TEST_F(Dialogs, AskOnKey) {
    // Key 65 is not the awaited 27 and is passed over; esc matches and brings up the question,
    // which takes the queued answer.
    ZW_Push_Event("key 65");
    ZW_Push_Event("key esc");
    ZW_Push_Event("answer yes");
    EXPECT_EQ(1, Ask_On_Key("Berechnung\nabbrechen ?", 27));
    EXPECT_EQ((std::vector<std::string>{"Berechnung", "abbrechen ?"}), ZW_Message_Lines());
    ZW_Push_Event("key esc");
    ZW_Push_Event("answer no");
    EXPECT_EQ(0, Ask_On_Key("Abbrechen ?", 27));
    ZW_Push_Event("key 66");
    ZW_Push_Event("button 4");  // not a key: stays queued
    // -1 says that the awaited key did not come, as opposed to 0 for a question answered with no.
    EXPECT_EQ(-1, Ask_On_Key("Abbrechen ?", 27));
    EXPECT_EQ(1, ZW_Queued_Events());
}

TEST_F(Dialogs, ModulePicture) {
    // The folder is still empty, so no bitmap is found and the RPC picture is drawn instead.
    setenv("ZW_CUROB_DATAPATH", dir.c_str(), 1);
    Draw_Module_Picture("BETN_035", 180, 160);
    EXPECT_EQ("Draw_RPC_File(\"BETN_035.RPC\",180,160)", ZW_Last_Call("Draw_RPC_File"));
    EXPECT_EQ(0, ZW_Count_Calls("pxDrawTransparentDIB"));
    EXPECT_EQ(Nearest_Color_Index(235, 245, 225), ZW_Pixel(100, 100));
    EXPECT_EQ(Nearest_Color_Index(235, 245, 225), ZW_Pixel(NPIXEL_X - 8, NPIXEL_Y - 8));

    // A 2 x 2 bitmap of 24 bits, found whatever the case of its name.
    unsigned char bmp[70] = {'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0,
                             2, 0, 0, 0, 2, 0, 0, 0, 1, 0, 24, 0};
    // Written in lower case but asked for in upper case below. The 70 bytes are 54 of headers and
    // two rows of 6 bytes, each padded to 8.
    std::ofstream(dir + "/betn_036.bmp", std::ios::binary)
        .write(reinterpret_cast<const char*>(bmp), sizeof bmp);
    ZW_Clear_Call_Log();
    Draw_Module_Picture("BETN_036", 180, 160);
    // A bitmap that is found replaces the RPC picture; it is not drawn in addition.
    EXPECT_EQ(0, ZW_Count_Calls("Draw_RPC_File"));
    EXPECT_EQ("pxDrawTransparentDIB(\"BETN_036.BMP\",5,40,786,539,210,-1,-1,-1,-1)",
              ZW_Last_Call("pxDrawTransparentDIB"));
    EXPECT_EQ(1, ZW_Count_Calls("pxBTxt"));
}

TEST_F(Dialogs, CaptionBoxRestoresColourAndViewport) {
    Init_Grafik_Mode();
    // Colour and viewport differ from those of the box, so a missing restore would show.
    pxFgc(RED_CI);
    pxView(0, 0, 500, 400);
    Draw_Caption_Box(10, 10, 100, 40, "Titel", 0, 2, 0x1002, BLACK_CI, YELLOW_CI);
    EXPECT_EQ(RED_CI, pxQFgc());
    int x1, y1, x2, y2;
    pxQVwp(&x1, &y1, &x2, &y2);
    EXPECT_EQ(500, x2);
    EXPECT_EQ(400, y2);
    EXPECT_EQ(YELLOW_CI, ZW_Pixel(95, 35));  // filled inside the frame
    EXPECT_NE(YELLOW_CI, ZW_Pixel(10, 10));  // the frame itself
    EXPECT_EQ(0, ZW_Pixel(101, 20));          // nothing outside the box
    EXPECT_EQ(1, ZW_Count_Calls("Draw_Funny_Area_to_PS"));

    Draw_Caption_Box(200, 10, 260, 40, nullptr, 0, 0, -1, BLACK_CI, -10000);
    EXPECT_EQ(0, ZW_Pixel(230, 25));  // neither filled nor written
    // Still the one call of the first box, as the log was not cleared in between.
    EXPECT_EQ(1, ZW_Count_Calls("Draw_Funny_Area_to_PS"));
}

TEST_F(Dialogs, TextsShownAsTables) {
    Show_Text("Zeile 1\nZeile 2", "Hinweise");
    EXPECT_EQ("ZAVTablePropSheet(\"Hinweise\", 0, table)", ZW_Last_Call("ZAVTablePropSheet"));
    EXPECT_TRUE(Logged("Define_Prop_Sheet(20,20,771,524,0,0,\"Hinweise\",0,0)"));
    EXPECT_TRUE(Text_Added("Zeile 1"));
    EXPECT_TRUE(Text_Added("Zeile 2"));  // the last line without its end
    EXPECT_TRUE(fs::is_empty(dir));  // its temporary file is gone

    std::string path = dir + "/text.txt";
    // One line ends in CR LF, the other in LF. Text_Added matches exactly, so a CR left on "a"
    // would fail.
    std::ofstream(path) << "a\r\nb\n";
    ZW_Clear_Call_Log();
    Show_Text_File(path.c_str(), "Datei");
    EXPECT_EQ("ZAVTablePropSheet(\"Datei\", 0, table)", ZW_Last_Call("ZAVTablePropSheet"));
    EXPECT_TRUE(Text_Added("a"));
    EXPECT_TRUE(Text_Added("b"));

    Show_Text_File((dir + "/missing.txt").c_str(), "Datei");
    EXPECT_EQ(std::vector<std::string>{"Fehler beim Anzeigen der Datei " + dir + "/missing.txt"},
              ZW_Message_Lines());
    // The file exists but holds no table. This message names the title, whereas the one for a
    // missing text file names the path.
    Show_ZAV_Table_File(path.c_str(), "Keine Tabelle");
    EXPECT_EQ(std::vector<std::string>{"Fehler beim Anzeigen der Tabelle \"Keine Tabelle\""},
              ZW_Message_Lines());
}

TEST_F(Dialogs, ErrorTableChangesTheTableColoursOnce) {
    fs::path old = fs::current_path();
    // The prefix has no directory, so the table is created in the current directory.
    fs::current_path(dir);
    Set_File_Prefix("B001");
    FILE* t = Open_Error_Table("_ERR.TAB");
    ASSERT_NE(nullptr, t);
    Write_Error_Table_Line(t, 1, "Fehler");
    Show_Error_Table(t);
    // The second showing opens a sheet again but must find the colours already set. The stream
    // stays open across both calls and is closed by the caller.
    Show_Error_Table(t);
    std::fclose(t);
    fs::current_path(old);
    EXPECT_EQ(2, ZW_Count_Calls("ZAVTablePropSheet"));
    EXPECT_EQ("ZAVTablePropSheet(\"Fehlermeldungen\", 0, table)", ZW_Last_Call("ZAVTablePropSheet"));
    EXPECT_EQ(1, ZW_Count_Calls("setZAVTableColours"));
    EXPECT_TRUE(Logged("Define_Prop_Sheet(5,5,780,533,0,0,\"Fehlermeldungen\",0,0)"));
    EXPECT_TRUE(Text_Added("Fehler"));
    int c[8];
    getZAVTableColours(c);
    EXPECT_EQ(Nearest_Color_Index(240, 240, 240), c[0]);
    EXPECT_EQ(Nearest_Color_Index(240, 240, 240), c[1]);
    EXPECT_EQ(BUTTON_CI, c[4]);
}

TEST_F(Dialogs, HooksHandTheStdioTableOver) {
    Init_JUV_Hooks();
    ASSERT_NE(nullptr, JUV_STDIO_FCT);
    // The very same table is handed over, not a copy.
    EXPECT_EQ(crt_stdio_table(), JUV_STDIO_FCT);
    EXPECT_EQ(18, JUV_STDIO_FCT->count);
    EXPECT_EQ("Set_MouseWheel_Activity(1)", ZW_Last_Call("Set_MouseWheel_Activity"));
    EXPECT_EQ(0, Reset_Float_State());
}

}  // namespace
