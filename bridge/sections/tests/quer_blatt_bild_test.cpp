// The library sheet as the engineer sees it: its register pages replace each other on the screen,
// a greyed tab keeps its page, the section list shows whole names, nothing of the sheet stays
// after it closes, and the preview heading names the member's code family. Checked on the pixels
// of the sheet while its loop waits.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bridge/sections/br_dat01.h"
#include "bridge/sections/br_quer_edit.h"
#include "juvlib/juv_files.h"
#include "juvlib/juv_notbuilt.h"
#include "platform/zelkwin/zelkwin.h"
#include "platform/zelkwin/zw_test.h"
#include "platform/msvcrt/zw_test_files.h"

namespace {

// Pixels of one colour index in a rectangle of the sheet (coordinates from its top-left corner).
int Count(int ci, int x1, int y1, int x2, int y2)
{
    const int x0 = QuerschnittEditor.ursprungX, y0 = QuerschnittEditor.ursprungY;
    int n = 0;
    for (int y = y0 + y1; y <= y0 + y2; ++y)
        for (int x = x0 + x1; x <= x0 + x2; ++x) n += ZW_Pixel(x, y) == ci;
    return n;
}

// What the sheet showed each time its loop waited for an event.
struct Stand {
    int seite;
    int grau;       // pixels of the section pictures' grey on the register page
    int dunkel;     // pixels of the sheet colour inside the geometry picture's rectangle
    int reiter;     // the selected register member
    int dunkel2;    // the same inside the effective-width picture's rectangle
};
std::vector<Stand> g_staende;

void Record(void)
{
    const QuerschnittEditorZustand& e = QuerschnittEditor;
    if (ZW_Sheet_Depth() != 1 || !e.register_) return;
    const int grau = Nearest_Color_Index(198, 198, 198);
    g_staende.push_back({e.seite, Count(grau, 4, 117, 660, 472), Count(MENUE_CI, 6, 119, 658, 470),
                         Get_Selected_Register_Member(e.register_),
                         Count(MENUE_CI, 179, 121, 656, 469)});
}

struct BlattBild : ::testing::Test {
    void SetUp() override
    {
        Free_BrueckenQuerschnitte();
        Create_Default_BrueckenQuerschnitte();
        Reset_Not_Yet_Built_Reports();
        QuerschnittEditor.mitteGesetzt = 0;
        g_staende.clear();
        setenv("ZW_CUROB_APPNR", "53", 1);
    }
    void TearDown() override
    {
        Activate_Call_Allways_Function(0);
        Define_Call_Allways_Function(nullptr);
        Free_BrueckenQuerschnitte();
        unsetenv("ZW_CUROB_APPNR");
    }
    static void Run(std::initializer_list<const char*> events, int type, int norm)
    {
        for (const char* e : events) ZW_Push_Event(e);
        Define_Call_Allways_Function(Record);
        Activate_Call_Allways_Function(1);
        Edit_BrueckenQuerschnitte(type, type, type, norm, 8);
    }
};

TEST_F(BlattBild, APageChangeClearsThePageItReplaces)
{
    Run({"button 10002", "button 10005", "button 10001", "wait", "button 1"}, QUERSCHNITT_HOHLKASTEN, 0);
    ASSERT_EQ(g_staende.size(), 5u);
    const int seiten[5] = {1, 2, 5, 1, 1};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(g_staende[i].seite, seiten[i]) << i;
    // The geometry picture fills the page; the section-value page has no picture, and nothing of
    // the pictures before it stays there.
    EXPECT_GT(g_staende[0].grau, 20000);
    EXPECT_EQ(g_staende[2].grau, 0);
    // On the pictures no field of another page shows as a box of the sheet colour, neither at
    // the first drawing nor after the other pages.
    EXPECT_EQ(g_staende[0].dunkel, 0);
    EXPECT_EQ(g_staende[3].dunkel, 0);
    EXPECT_EQ(g_staende[3].grau, g_staende[0].grau);
    // Box girder of a DIN 4227 member: the tab of page 3 (EC 2) is greyed, a script cannot
    // press it.
    EXPECT_EXIT(Run({"button 10003"}, QUERSCHNITT_HOHLKASTEN, 0), ::testing::ExitedWithCode(4),
                "has button 10003 greyed or hidden");
}

TEST_F(BlattBild, FieldsOfAnotherViewLeaveNoBoxOnThePicture)
{
    // The box girder's DIN 1075 page shows overhangs 1 to 3, after a press on the right edge
    // 4 to 6: the fields of the first three are hidden, beneath the new picture.
    Run({"button 10002", "button 621", "wait", "button 1"}, QUERSCHNITT_HOHLKASTEN, 0);
    ASSERT_EQ(g_staende.size(), 4u);
    EXPECT_EQ(g_staende[2].seite, 2);
    EXPECT_EQ(g_staende[1].dunkel2, 0);
    EXPECT_EQ(g_staende[2].dunkel2, 0);
}

// The box girder's pages of two views (effective widths, reinforcement layers) as the sheet
// opens, on the picture without dimensions: one press on the right strip shows the right view,
// whose left strip (offered there only) is pressed next, and back.
TEST_F(BlattBild, OnePressOnTheStripShowsTheOtherSide)
{
    EXPECT_EXIT(
        {
            Run({"button 10002", "button 621", "button 618", "button 621", "button 10004", "button 623",
                 "button 624", "button 623", "wait", "button 1"},
                QUERSCHNITT_HOHLKASTEN, 0);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(BlattBild, TheListShowsTheWholeNameAndNothingStaysAfterClosing)
{
    // A screen of one colour beneath the sheet: after cancel every pixel has it again (the OK
    // button reaches one pixel beyond the sheet's right edge).
    pxFgc(GREEN_CI);
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    static int name_ink;
    name_ink = -1;
    ZW_Push_Event("wait");
    ZW_Push_Event("button 1");
    Define_Call_Allways_Function([] {
        // "Voreinstellung HK": its 17th character at 5 pixels a character from x 5 + 2.
        if (ZW_Sheet_Depth() == 1) name_ink = Count(BLACK_CI, 7 + 16 * 5, 59, 7 + 17 * 5 - 2, 74);
    });
    Activate_Call_Allways_Function(1);
    EXPECT_EQ(Edit_BrueckenQuerschnitte(QUERSCHNITT_HOHLKASTEN, 3, 3, 0, 8), 0);
    EXPECT_GT(name_ink, 3);
    int gruen = 0;
    for (int y = 0; y < NPIXEL_Y; ++y)
        for (int x = 0; x < NPIXEL_X; ++x) gruen += ZW_Pixel(x, y) == GREEN_CI;
    EXPECT_EQ(gruen, NPIXEL_X * NPIXEL_Y);
}

TEST_F(BlattBild, ThePreviewOfAEurocodeMemberNamesItsCode)
{
    // The member's code family goes to the preview heading: 3 "DIN EN 1992", 1 "DIN Fachbericht
    // 102", 0 "DIN 4227".
    TempDir dir;
    char old[4096];
    ASSERT_TRUE(getcwd(old, sizeof old));
    ASSERT_EQ(chdir(dir.path.c_str()), 0);
    Set_File_Prefix("BR12");
    const struct {
        int norm;
        const char* zeile;
    } faelle[] = {{3, " DIN EN 1992\n"}, {1, " DIN Fachbericht 102\n"}, {0, " DIN 4227\n"}};
    for (const auto& f : faelle) {
        BrueckenQuerschnitte[QUERSCHNITT_RECHTECK].normFamilie = f.norm;
        Run({"button 214", "button 1"}, QUERSCHNITT_RECHTECK, f.norm);
        std::string text;
        if (FILE* in = std::fopen("BR12BrOL.tmp", "rb")) {
            char buf[4096];
            size_t n;
            while ((n = std::fread(buf, 1, sizeof buf, in)) > 0) text.append(buf, n);
            std::fclose(in);
        }
        EXPECT_NE(text.find(f.zeile), std::string::npos) << f.norm;
        for (const auto& g : faelle) {
            if (g.norm != f.norm) {
                EXPECT_EQ(text.find(g.zeile), std::string::npos) << f.norm;
            }
        }
    }
    Set_File_Prefix("");
    EXPECT_EQ(chdir(old), 0);
}

}  // namespace
