// What a sheet leaves on the screen: a register page that another page replaces, greyed tabs,
// items that reach outside their sheet, the texts of hidden items and the drop-down lists, checked
// on the pixels where the faults showed.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/msvcrt/zw_test_files.h"
#include "platform/zelkwin/zelkwin.h"
#include "platform/zelkwin/zw_test.h"

namespace {

// Pixels of one colour index in a rectangle.
int Count(int ci, int x1, int y1, int x2, int y2)
{
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) n += ZW_Pixel(x, y) == ci;
    return n;
}

// A sheet with a register of three tabs (the third greyed), a number field on its page and a
// picture and a label drawn by the program for page 1.
struct Register {
    int reg = 0, m1 = 0, m2 = 0, m3 = 0, field = 0, label = 0;
    double value = 1.5;
    Register()
    {
        Define_Prop_Sheet(0, 0, 400, 300, 1, 1, "REGISTER", 0, 1);
        reg = Add_Register_to_PS(10, 30, 390, 290, 60);
        m1 = Add_Member_to_Register(reg, 10, 100, 101);
        m2 = Add_Member_to_Register(reg, 101, 190, 102);
        m3 = Add_Member_to_Register(reg, 191, 280, 103);
        Set_Selected_Register_Member(m1);
        Change_Activity_PS(m3, -1);
        field = Add_Float_to_PS(300, 100, 6, "%6.1f", 1, 7, &value);
        Activate_Prop_Sheet();
        Page_One();
    }
    void Page_One()
    {
        pxFgc(RED_CI);
        pxRect(20, 70, 120, 170);
        label = Draw_Funny_Text_to_PS(20, 200, "Seite eins", 0x1000, 2);
    }
    ~Register() { Undefine_Prop_Sheet(); }
};

TEST(SheetPages, ANewPageClearsWhatTheOldPageDrew)
{
    Register r;
    ASSERT_GT(Count(RED_CI, 20, 70, 120, 170), 0);
    ASSERT_GT(Count(BLACK_CI, 20, 190, 70, 200), 0);
    ZW_Push_Event("click 150 45");
    EXPECT_EQ(102, Edit_Prop_Sheet());
    EXPECT_EQ(r.m2, Get_Selected_Register_Member(r.reg));
    // No pixel of the old page's picture and label; the label stays hidden on a redraw; the
    // field, which stays on the page, is drawn again.
    EXPECT_EQ(0, Count(RED_CI, 11, 61, 389, 289));
    EXPECT_EQ(0, Count(BLACK_CI, 20, 190, 70, 200));
    EXPECT_EQ(0, ZW_Item(r.label).activity);
    Activate_Prop_Sheet();
    EXPECT_EQ(0, Count(BLACK_CI, 20, 190, 70, 200));
    EXPECT_EQ(WHITE_CI, ZW_Pixel(305, 110));
    // The page area shows the sheet colour; the tabs above it are untouched.
    EXPECT_EQ(MENUE_CI, ZW_Pixel(60, 120));
    // A scripted button of an active tab selects it as a press does.
    r.Page_One();
    ZW_Push_Event("button 101");
    EXPECT_EQ(101, Edit_Prop_Sheet());
    EXPECT_EQ(r.m1, Get_Selected_Register_Member(r.reg));
    EXPECT_EQ(0, Count(RED_CI, 11, 61, 389, 289));
    // Selecting the tab that is selected clears nothing.
    r.Page_One();
    Set_Selected_Register_Member(r.m1);
    EXPECT_GT(Count(RED_CI, 20, 70, 120, 170), 0);
}

TEST(SheetPages, AGreyedTabTakesNeitherAPressNorAScriptedButton)
{
    Register r;
    Add_OK_Button_to_PS(330, 250, 9);
    ZW_Push_Event("click 230 45");
    ZW_Push_Event("button 9");
    EXPECT_EQ(9, Edit_Prop_Sheet());
    EXPECT_EQ(r.m1, Get_Selected_Register_Member(r.reg));
    EXPECT_GT(Count(RED_CI, 20, 70, 120, 170), 0) << "page 1 still shown";
    // A scripted button of a greyed or hidden item cannot be applied: the session ends. The
    // sheet's break code always ends the sheet.
    const int b = Add_Single_Button_to_PS(300, 200, 0, 11, "Knopf", nullptr, 0);
    Change_Activity_PS(b, 0);
    Set_Windows_Break_Button(12);
    const int c = Add_Single_Button_to_PS(300, 230, 0, 12, "Abbruch", nullptr, 0);
    Change_Activity_PS(c, -1);
    ZW_Push_Event("button 12");
    EXPECT_EQ(12, Edit_Prop_Sheet());
    for (int code : {103, 11}) {
        const std::string event = "button " + std::to_string(code);
        EXPECT_EXIT(
            {
                ZW_Push_Event(event.c_str());
                Edit_Prop_Sheet();
            },
            testing::ExitedWithCode(4), "has " + event + " greyed or hidden; it offers the buttons 7 9 12 101 102")
            << code;
    }
}

TEST(SheetPages, ItemsOutsideTheirSheetGoWithIt)
{
    pxFgc(GREEN_CI);
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    // An OK button 40 pixels wide 30 pixels before the right edge, a label below the bottom.
    Define_Prop_Sheet(100, 100, 300, 200, 1, 1, "RAND", 0, 1);
    Add_Single_Button_to_PS(270, 170, 0, 3, nullptr, SYMBOLIC_OK_RASTER, 0);
    Draw_Funny_Text_to_PS(110, 203, "unten", 0x1000, 2);
    Activate_Prop_Sheet();
    ASSERT_LT(Count(GREEN_CI, 301, 170, 309, 193), 9 * 24);
    Undefine_Prop_Sheet();
    EXPECT_EQ(61 * 51, Count(GREEN_CI, 260, 160, 320, 210));
    EXPECT_EQ(51 * 16, Count(GREEN_CI, 100, 195, 150, 210));
    // The same when the layer removes every sheet at once.
    Define_Prop_Sheet(100, 100, 300, 200, 1, 1, "RAND", 0, 1);
    Define_Prop_Sheet(150, 120, 250, 180, 1, 1, "INNEN", 0, 1);
    Add_Single_Button_to_PS(230, 160, 0, 3, nullptr, SYMBOLIC_OK_RASTER, 0);
    Exit_Prop_Sheets();
    EXPECT_EQ(NPIXEL_X * NPIXEL_Y, Count(GREEN_CI, 0, 0, NPIXEL_X - 1, NPIXEL_Y - 1));
}

TEST(SheetPages, TheTextOfAHiddenItemIsHiddenAndAPictureBeneathStays)
{
    Define_Prop_Sheet(0, 0, 400, 300, 1, 1, "TEXTE", 0, 1);
    int shared = 1;
    const int radio = Add_Alternativ_Button_to_PS(20, 100, RADIO_BUTTON_LAYOUT, 5, 1, &shared);
    Add_Aligned_Connected_Text_to_Button_of_PS(radio, 40, 111, "Breitenma\xE1" "e", 0x1000,
                                               BLACK_CI);
    Activate_Prop_Sheet();
    const int ink = Count(BLACK_CI, 40, 100, 100, 114);
    ASSERT_GT(ink, 10);
    Change_Activity_PS(radio, -1);
    EXPECT_EQ(0, Count(BLACK_CI, 40, 100, 100, 114));
    EXPECT_EQ(ink, Count(DGREY_CI, 40, 100, 100, 114));
    Change_Activity_PS(radio, 0);
    EXPECT_EQ(0, Count(DGREY_CI, 40, 100, 100, 114));
    Activate_Prop_Sheet();
    EXPECT_EQ(0, Count(DGREY_CI, 40, 100, 100, 114)) << "no ghost on a redraw";
    // Shown again over a picture of the page: the text's glyphs, the picture around them.
    pxFgc(WHITE_CI);
    pxRect(30, 95, 120, 118);
    Change_Activity_PS(radio, 1);
    EXPECT_EQ(ink, Count(BLACK_CI, 40, 100, 100, 114));
    EXPECT_EQ(61 * 15 - ink, Count(WHITE_CI, 40, 100, 100, 114));
    Undefine_Prop_Sheet();
}

TEST(SheetPages, HidingAnItemKeepsTheVisibleOneInItsPlace)
{
    // The OK buttons of two pages in one place: hiding the other page's leaves this page's shown.
    Define_Prop_Sheet(0, 0, 400, 300, 1, 1, "ORT", 0, 1);
    const int hier = Add_Single_Button_to_PS(300, 200, 0, 101, "OK", nullptr, 0);
    const int dort = Add_Single_Button_to_PS(300, 200, 0, 201, "OK", nullptr, 0);
    Activate_Prop_Sheet();
    const int ink = Count(BLACK_CI, 300, 200, 339, 223);
    ASSERT_GT(ink, 10);
    Change_Activity_PS(dort, 0);
    EXPECT_EQ(ink, Count(BLACK_CI, 300, 200, 339, 223));
    EXPECT_EQ(1, ZW_Item(hier).activity);
    Undefine_Prop_Sheet();
}

// The colours of a screenshot's pixel.
struct Shot {
    std::vector<unsigned char> px;
    int w = 0;
    bool Read(const std::string& path)
    {
        png_image img;
        std::memset(&img, 0, sizeof img);
        img.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_file(&img, path.c_str())) return false;
        img.format = PNG_FORMAT_RGB;
        w = (int)img.width;
        px.resize(PNG_IMAGE_SIZE(img));
        return png_image_finish_read(&img, nullptr, px.data(), 0, nullptr) != 0;
    }
    bool Is(int x, int y, int ci) const
    {
        int r, g, b;
        pxQCR(ci, &r, &g, &b);
        const size_t at = ((size_t)y * w + x) * 3;
        return px[at] == r && px[at + 1] == g && px[at + 2] == b;
    }
};

TEST(SheetPages, ListsAreDropDownsThatOpenOverWhatLiesBelow)
{
    const TempDir dir;
    ZW_Set_Shot_Folder(dir.path.c_str());
    Define_Prop_Sheet(0, 0, 400, 300, 1, 1, "LISTEN", 0, 1);
    // Two lists 46 pixels apart as on the load-case page: 29 characters, 10 rows each.
    int a = 0, b = 1;
    const int first = Add_Stringlist_to_PS(20, 40, 31, 29, 10, &a);
    const int second = Add_Stringlist_to_PS(20, 86, 36, 29, 10, &b);
    for (const char* t : {"1: ständige Lasten", "2: Vorspannung", "3: Stützensenkung"}) {
        Fill_Stringlist_of_PS(first, BLACK_CI, t);
        Fill_Stringlist_of_PS(second, BLACK_CI, t);
    }
    // A list 16 characters wide shows a name of 17: 5 pixels a character, the box's margins.
    int c = 0;
    const int narrow = Add_Stringlist_to_PS(20, 150, 10, 16, 10, &c);
    Fill_Stringlist_of_PS(narrow, BLACK_CI, "Voreinstellung RE");
    Add_SingleStep_to_Stringlist(narrow);
    Activate_Prop_Sheet();
    ZWItemInfo i1{}, i2{}, i3{};
    for (const ZWItemInfo& it : ZW_Sheet_Items())
        if (it.kind == "list") (it.code == 31 ? i1 : it.code == 36 ? i2 : i3) = it;
    EXPECT_LT(i1.y2, i2.y1) << "closed lists do not overlap";
    EXPECT_EQ(20 + 29 * 5 + 8 + 16, i1.x2);
    EXPECT_GT(Count(BLACK_CI, 20 + 2 + 16 * 5, 152, 20 + 2 + 17 * 5 - 2, 168), 3)
        << "the 17th character shows";
    EXPECT_EQ(0, Count(BLACK_CI, 20 + 2 + 17 * 5, 152, 20 + 2 + 17 * 5, 168)) << "before the frame";
    // Open, the first list covers the second; a press on its second row picks that entry and the
    // second list is shown again as it was.
    std::vector<int> before;
    for (int x = i2.x1; x <= i2.x2; ++x) before.push_back(ZW_Pixel(x, 96));
    ZW_Push_Event("click 40 50");
    ZW_Push_Event("click 40 80");  // 61 + 2 + 16 .. 61 + 2 + 31: the second row
    EXPECT_EQ(31, Edit_Prop_Sheet());
    EXPECT_EQ(1, a);
    std::vector<int> after;
    for (int x = i2.x1; x <= i2.x2; ++x) after.push_back(ZW_Pixel(x, 96));
    EXPECT_EQ(before, after);
    // The screenshot of the open list: its white rows over the second list's box and the chosen
    // row marked.
    Shot shot;
    ASSERT_TRUE(shot.Read(ZW_Last_Screenshot()));
    EXPECT_TRUE(shot.Is(100, 120, WHITE_CI));
    EXPECT_TRUE(shot.Is(187, 65, MENUE_SUN_CI));
    EXPECT_TRUE(shot.Is(20, 61, BLACK_CI));  // the open list's frame
    Undefine_Prop_Sheet();
    ZW_Set_Shot_Folder("");
}

}  // namespace
