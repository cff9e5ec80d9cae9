// The selection sheet "Nationale Anwendungsdokumente": the list with its flags, activation on OK,
// the name put back on cancel, and the start of the annex editor tool.
#include "nad/nad_select.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "nad/tests/nad_page_util.h"
#include "platform/zelkwin/zw_log.h"

namespace {

// What the sheet shows, sampled while it waits.
struct Seen {
    std::vector<std::pair<std::string, int>> names;  // text and colour of the list rows
    int flag_rgb[2][3];                              // a pixel of the flags of rows 0 and 1
    bool taken;
};
Seen seen;

// The sheet spans 290 x 289 pixels around the screen centre; the list starts 12, 60 in.
int X1(void) { return NPIXEL_X / 2 - 145; }
int Y1(void) { return NPIXEL_Y / 2 - 145; }

void Sample(void) {
    if (seen.taken) return;
    seen.taken = true;
    for (const ScrollViewArea& a : ScrollViewAreas)
        for (const ScrollViewItem* it = a.first; a.host_handle >= 0 && it; it = it->next)
            if (it->kind == VIEW_TEXT && it->x == 37) seen.names.emplace_back(it->text, it->colour);
    for (int row = 0; row < 2; ++row) {
        // Flag at (5, y + 2) of the row; 8 pixels down lies its middle stripe.
        const int y = Y1() + 60 + 5 + 25 * row + 2 + 8;
        ZW_Pixel_RGB(X1() + 12 + 5 + 3, y, &seen.flag_rgb[row][0], &seen.flag_rgb[row][1],
                     &seen.flag_rgb[row][2]);
    }
}

struct Select : NadPage {
    void SetUp() override {
        NadPage::SetUp();
        Exit_Prop_Sheets();
        ASSERT_EQ(0, mkdir((dram.path + "/NADS").c_str(), 0777));
        seen = Seen{};
        Set_CallSometimesFunc_to_PS(Sample);
        ZW_Clear_Call_Log();
    }
    void TearDown() override {
        Set_CallSometimesFunc_to_PS(nullptr);
        NadPage::TearDown();
    }
    void Put_User(int n, int code, const char* name) { Put_User_NAD(dram.path, n, code, name); }
    static void Click_Row(int row) {
        const std::string e = "click " + std::to_string(X1() + 12 + 60) + " " +
                              std::to_string(Y1() + 60 + 5 + 25 * row + 10);
        ASSERT_TRUE(ZW_Push_Event(e.c_str()));
    }
};

TEST_F(Select, CancelPutsTheNameBack) {
    Put_User(1, 30, "Eins");
    Activate_NAD_Checked("Deutschland");
    const double before = Get_NAD_EC2()->Alpha_cc;
    Click_Row(2);
    ASSERT_TRUE(ZW_Push_Event("button 3"));
    EXPECT_EQ(0, Select_NAD());
    EXPECT_STREQ("Deutschland", Get_Active_NAD_Name());
    EXPECT_EQ(18, NadAktiv.code);
    EXPECT_DOUBLE_EQ(before, Get_NAD_EC2()->Alpha_cc);
    EXPECT_EQ(0, ZW_Sheet_Depth());
    // Flags: code 19 (blue) in row 0, code 18 (red middle stripe) in row 1.
    EXPECT_EQ(0, seen.flag_rgb[0][0]);
    EXPECT_EQ(51, seen.flag_rgb[0][1]);
    EXPECT_EQ(153, seen.flag_rgb[0][2]);
    int r = 0, g = 0, b = 0;
    pxQCR(Nearest_RGB_Color(221, 0, 0), &r, &g, &b);
    EXPECT_EQ(r, seen.flag_rgb[1][0]);
    EXPECT_EQ(g, seen.flag_rgb[1][1]);
}

TEST_F(Select, OkActivatesTheClickedRow) {
    Put_User(1, 30, "Eins");
    Activate_NAD_Checked("Deutschland");
    Click_Row(2);
    ASSERT_TRUE(ZW_Push_Event("button 2"));
    EXPECT_EQ(1, Select_NAD());  // the annex file was loaded
    EXPECT_STREQ("Eins", Get_Active_NAD_Name());
    EXPECT_EQ(30, NadAktiv.code);
    EXPECT_DOUBLE_EQ(0.51, Get_NAD_EC2()->Alpha_cc);
    // The shipped help key and the sheet's title.
    bool help = false;
    for (const std::string& l : ZW_Get_Call_Log()) help |= l.find("NAD_SELECTION_SHEET") != std::string::npos;
    EXPECT_TRUE(help);
}

TEST_F(Select, NamesAndColours) {
    const char* lang = "Ein sehr langer Name eines eigenen Anhangs";
    Put_User(1, 33, "Deutschland");
    Put_User(2, 34, lang);
    Activate_NAD_Checked("Deutschland");
    Click_Row(2);  // the user annex called "Deutschland"
    ASSERT_TRUE(ZW_Push_Event("button 2"));
    EXPECT_EQ(1, Select_NAD());
    EXPECT_EQ(18, Get_Active_NAD_Code());  // the built-in of that name
    EXPECT_EQ(0, NadAktiv.benutzer);
    ASSERT_EQ(4u, seen.names.size());
    const int built_in = Nearest_RGB_Color(0, 100, 150);
    EXPECT_EQ(built_in, seen.names[1].second);
    EXPECT_EQ(BLACK_CI, seen.names[2].second);
    // 5 pixels a character: 33 characters and "..." stay within 180 pixels.
    const std::string cut = seen.names[3].first;
    EXPECT_EQ(std::string(lang).substr(0, 33) + "...", cut);
    EXPECT_STREQ(lang, NadListeAktiv.name[3]);
}

TEST_F(Select, EditorToolGetsThePathAndTheActiveName) {
    // One argument however the name reads: no command interpreter sees it.
    const char* name = "Mein Anhang; echo x";
    Put_User(1, 30, name);
    Activate_NAD_Checked(name);
    setenv("EXEC", exec.path.c_str(), 1);
    const std::string tool = exec.path + "/Ankorix";
    {
        File f(std::fopen(tool.c_str(), "w"));
        std::fprintf(f.get(), "#!/bin/sh\nprintf '%%s\\n' \"$0\" \"$1\" \"$#\" > '%s/args'\n"
                              "cp '%s/NADS/1.NAD' '%s/NADS/2.NAD'\n",
                     exec.path.c_str(), dram.path.c_str(), dram.path.c_str());
    }
    chmod(tool.c_str(), 0755);
    const std::string press = "click " + std::to_string(X1() + 12 + 254) + " " + std::to_string(Y1() + 35 + 10);
    ASSERT_TRUE(ZW_Push_Event(press.c_str()));
    ASSERT_TRUE(ZW_Push_Event("button 3"));
    EXPECT_EQ(0, Select_NAD());
    EXPECT_EQ(tool + "\n" + name + "\n1\n", exec.Read("args"));
    EXPECT_EQ(4, NadListeAktiv.anzahl);  // the list was built again after the tool
    // Without EXEC the tool is not started; a message says so.
    unsetenv("EXEC");
    ZW_Clear_Call_Log();
    ASSERT_TRUE(ZW_Push_Event(press.c_str()));
    ASSERT_TRUE(ZW_Push_Event("key enter"));
    ASSERT_TRUE(ZW_Push_Event("button 3"));
    EXPECT_EQ(0, Select_NAD());
    EXPECT_EQ(0, ZW_Count_Calls("JUVSpawnv"));
    bool told = false;
    for (const std::string& l : ZW_Message_Lines()) told |= l.find("EXEC") != std::string::npos;
    EXPECT_TRUE(told);
}

TEST_F(Select, FlagsOutsideTheSheet) {
    EnvGuard no_data("DATA", nullptr);
    int32_t code = 18;
    Draw_NAD_Flag(10, 10, 34, 28, &code);
    EXPECT_EQ(0, ZW_Count_Calls("pxDrawPartialTransparentDIB"));
    Draw_NAD_Flag_Clipped(10, 10, 35, 28, 201, 25);
    EXPECT_EQ(1, ZW_Count_Calls("pxDrawPartialTransparentDIB"));
    bool last = false;
    for (const std::string& l : ZW_Get_Call_Log()) last |= l.find("323") != std::string::npos;
    EXPECT_TRUE(last);
}

}  // namespace
