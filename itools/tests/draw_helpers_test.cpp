// Tests of the small drawing aids: field boxes and texts, label widths, the sheet zoom, bit arrays,
// colour lightness, the visual-check button and the pop-up sheets of picture buttons.
#include "itools/draw_helpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "juvlib/juv_heap.h"
#include "platform/zelkwin/zelkwin.h"
#include "platform/zelkwin/zw_log.h"
#include "platform/zelkwin/zw_test.h"

namespace {

// Checks drawing helpers through the platform layer's call log: a test runs a helper, then
// compares logged calls as text, counts them, or reads back pixels, colours and fonts. The fixture
// resets the layer and starts graphics mode before it clears the log, so the counts cover the
// test's own calls. Tests of picture choices queue a button event before they run the sheet, and
// its number comes back as the result. The lightness arithmetic needs no layer and runs without
// the fixture.
class DrawHelpers : public testing::Test {
protected:
    void SetUp() override {
        ZW_Reset_Layer();
        Init_Grafik_Mode();
        ZW_Clear_Call_Log();
        Forget_Picture_Choice_Pointer();
    }
    // The arguments of every logged call of `name`, in order.
    static std::vector<std::string> Calls(const char* name) {
        std::vector<std::string> out;
        // The opening parenthesis keeps longer names with the same beginning from matching. The
        // closing one stays in the result, which is why expected strings end in it.
        std::string prefix = std::string(name) + "(";
        for (const std::string& c : ZW_Get_Call_Log())
            if (c.compare(0, prefix.size(), prefix) == 0) out.push_back(c.substr(prefix.size()));
        return out;
    }
};

TEST_F(DrawHelpers, FieldBoxes) {
    pxFgc(RED_CI);
    Draw_Field_Background(100, 50, 11);
    // The box runs from x - 1 to x + 8 * width and from y + 3 to y - 10: 100 + 88 = 188, 53 and
    // 40.
    EXPECT_EQ(ZW_Last_Call("pxRect"), "pxRect(99,53,188,40)");
    // The background helper puts the caller's colour back, unlike Fill_Field_Box below.
    EXPECT_EQ(pxQFgc(), RED_CI);
    EXPECT_EQ(ZW_Pixel(150, 45), MENUE_CI);

    Draw_Field_Background(10, 20, 2.6);  // 10 + 20.8: the right edge is truncated
    EXPECT_EQ(ZW_Last_Call("pxRect"), "pxRect(9,23,30,10)");

    Fill_Field_Box(100, 50, 11, GREEN_CI);
    EXPECT_EQ(pxQFgc(), GREEN_CI);  // stays set
    EXPECT_EQ(ZW_Pixel(150, 45), GREEN_CI);
}

TEST_F(DrawHelpers, FieldTextColours) {
    struct Case { int state; int colour; } cases[] = {{-1, DGREY_CI}, {0, MENUE_CI}, {5, BLUE_CI}, {1, BLUE_CI}};
    for (const Case& c : cases) {
        ZW_Clear_Call_Log();
        pxFgc(BLACK_CI);
        Draw_Field_Text(10, 30, "Wert", 0x1002, c.state);
        std::vector<std::string> fgc = Calls("pxFgc");
        // The first of the three is the test's own pxFgc(BLACK_CI), logged after the clear; the
        // helper adds the text colour and the restore.
        ASSERT_EQ(fgc.size(), 3u);
        EXPECT_EQ(fgc[1], std::to_string(c.colour) + ")") << c.state;
        EXPECT_EQ(fgc[2], std::to_string(BLACK_CI) + ")");  // restored
        EXPECT_EQ(ZW_Last_Call("pxText"), "pxText(10,30,\"Wert\",4)");
        EXPECT_EQ(ZW_Last_Call("Pop_RFont"), "Pop_RFont(0x1002)");
        EXPECT_EQ(ZW_Count_Calls("Push_RFont"), 1);
    }
    // After four draws in font 0x1002 the current font is the initial one again, so pushes and
    // pops balance.
    EXPECT_EQ(Query_RFont(), 0x1000);
    Draw_Text_In_Color(5, 5, "x", 0x1000, YELLOW_CI);
    EXPECT_EQ(Calls("pxFgc").back(), std::to_string(BLACK_CI) + ")");
}

TEST_F(DrawHelpers, LabelWidth) {
    // Font 0x1000 measures n characters as 5 n - 1 pixels.
    EXPECT_EQ(Get_Font_Label_Width("hallo", 0x1000), 24 + 3);
    // Five characters measure 5 * 5 - 1 = 24 pixels. The 0x10000 bit raises the margin from 3 to 5
    // and is gone from the font that is popped.
    EXPECT_EQ(Get_Font_Label_Width("hallo", 0x11000), 24 + 5);  // measured without the flag
    EXPECT_EQ(ZW_Last_Call("Pop_RFont"), "Pop_RFont(0x1000)");
    EXPECT_EQ(Query_RFont(), 0x1000);
}

TEST_F(DrawHelpers, ZoomFrameLeavesTheScreen) {
    pxFgc(YELLOW_CI);
    int before = ZW_Pixel(60, 60);
    Animate_Sheet_Zoom(0, 0, 10, 10, 60, 60, 120, 90);
    EXPECT_EQ(ZW_Count_Calls("pxLine"), 7 * 8);
    EXPECT_EQ(ZW_Count_Calls("JUVSleep"), 7);
    EXPECT_EQ(ZW_Count_Calls("pxFlsh"), 7);
    std::vector<std::string> lines = Calls("pxLine");
    EXPECT_EQ(lines.front(), "0,0,10,0)");
    // The seven frames stand at 0/6 to 6/6 of the way with eight lines each, so index 8 opens the
    // second. Its left edge is 60 / 6 = 10 and its right edge 10 + 110 / 6 = 28.33, rounded to 28.
    EXPECT_EQ(lines[8], "10,10,28,10)");  // the second frame: 1/6 of the way, rounded
    EXPECT_EQ(lines.back(), "60,90,60,60)");
    EXPECT_EQ(ZW_Pixel(60, 60), before);  // every frame was removed again
    EXPECT_EQ(pxQFgc(), YELLOW_CI);
    EXPECT_EQ(ZW_Last_Call("pxSBop"), "pxSBop(0)");
}

TEST_F(DrawHelpers, BitArray) {
    BitArray a;
    EXPECT_EQ(Init_Bit_Array(&a, 20, 7), 0);
    EXPECT_EQ(a.bits, 20);
    EXPECT_EQ(a.value, 7);
    EXPECT_EQ(a.position, 0);
    ASSERT_NE(a.bytes, nullptr);
    // Twenty bits take three bytes, and they must start cleared.
    EXPECT_EQ(a.bytes[0] | a.bytes[1] | a.bytes[2], 0);
    // The caller owns the block and must free it before the next Init_Bit_Array on the same struct
    // replaces the pointer.
    JUV_FREE(a.bytes);
    EXPECT_EQ(Init_Bit_Array(&a, 0, 0), 0);  // an empty array is still a block
    EXPECT_NE(a.bytes, nullptr);
    JUV_FREE(a.bytes);
}

TEST(Lightness, HlsChange) {
    struct Case { int r, g, b; double pct; int er, eg, eb; } cases[] = {
        {200, 50, 50, 0, 200, 50, 50},      // hue 1: unchanged for every percentage above -100
        {200, 50, 50, 60, 200, 50, 50},
        {200, 50, 50, -99, 200, 50, 50},
        {200, 50, 50, -100, 0, 0, 0},
        {100, 100, 100, 50, 150, 150, 150},  // a grey changes only its lightness
        {10, 100, 200, -100, 0, 0, 0},
        {10, 100, 200, 0, 10, 100, 200},     // round trip
        {30, 200, 90, 0, 30, 200, 90},
        {120, 40, 220, 0, 120, 40, 220},
        {0, 0, 0, 50, 0, 0, 0},
        {200, 200, 200, 50, 300, 300, 300},  // above 1: not limited here
    };
    for (const Case& c : cases) {
        // The function changes its arguments in place, so copies keep the table row for the
        // messages.
        int r = c.r, g = c.g, b = c.b;
        Change_RGB_Lightness(&r, &g, &b, c.pct);
        EXPECT_EQ(r, c.er) << c.r << " " << c.g << " " << c.b << " " << c.pct;
        EXPECT_EQ(g, c.eg) << c.r << " " << c.g << " " << c.b << " " << c.pct;
        EXPECT_EQ(b, c.eb) << c.r << " " << c.g << " " << c.b << " " << c.pct;
    }
    int r = 10, g = 100, b = 200;
    Change_RGB_Lightness(&r, &g, &b, 40);
    // 310 is the sum before the change, so this checks only that the colour became lighter.
    EXPECT_GT(r + g + b, 310);
}

TEST_F(DrawHelpers, ColourIndexLightness) {
    EXPECT_EQ(Clamp_Color_Component(-3), 0);
    EXPECT_EQ(Clamp_Color_Component(300), 255);
    EXPECT_EQ(Clamp_Color_Component(17), 17);
    // Index 200 becomes a grey of 200, so plus 50 percent gives 200 * 1.5 = 300 per component.
    pxSCR(200, 200, 200, 200);
    // 300 300 300 limited to white; the nearest entry is WHITE_CI.
    EXPECT_EQ(Change_Color_Lightness(200, 50), WHITE_CI);
    EXPECT_EQ(Change_Color_Lightness(RED_CI, -100), BLACK_CI);
    EXPECT_EQ(Change_Color_Lightness(200, 0), 200);
}

TEST_F(DrawHelpers, VisualCheckButton) {
    // The button is added to the open sheet, so the sheet is defined first and closed at the end.
    Define_Prop_Sheet(0, 0, 200, 100, 0, 0, "Test", 0, 0);
    int b = Add_Visual_Check_Button(20, 30, 17);
    EXPECT_GT(b, 0);
    EXPECT_EQ(ZW_Item(b).code, 17);
    EXPECT_EQ(ZW_Last_Call("Set_Comment_to_Button_PS"),
              "Set_Comment_to_Button_PS(" + std::to_string(b) + ",\"optische Kontrolle\")");
    EXPECT_EQ(ZW_Count_Calls("Reset_Button_Frame"), 1);
    Undefine_Prop_Sheet();
}

const char* const kComments[3] = {"eins", "zwei", "drei"};

// kComments has three entries, so count must not exceed 3.
PictureChoice Choice(const char* title, int count, int w, int h) {
    PictureChoice c;
    c.anchor_x = 10;
    c.anchor_y = 20;
    c.sheet_x = 100;
    c.sheet_y = 200;
    c.title = title;
    c.cell_width = w;
    c.cell_height = h;
    c.count = count;
    c.comments = kComments;
    c.picture = "WAHL.BMP";
    return c;
}

TEST_F(DrawHelpers, PictureChoiceRow) {
    // Font 0: 8 n - 3 pixels, height 13. Title "Wahl" 29 pixels, buttons 3 x 32 + 10 + 16 = 122.
    ZW_Push_Event("button 2");
    EXPECT_EQ(Run_Picture_Choice_Row(Choice("Wahl", 3, 32, 29)), 2);
    // The sheet is 122 wide, from 100 to 222, and 29 + 13 + 20 = 62 high, from 200 to 262.
    EXPECT_EQ(ZW_Last_Call("Define_Prop_Sheet"), "Define_Prop_Sheet(100,200,222,262,3,0,\"\",0,0)");
    std::vector<std::string> b = Calls("Add_Single_Button_to_PS");
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(b[0].substr(0, 12), "107,225,1,1,");
    // Buttons step by cell width plus a gap of 5, so the third is at 107 + 2 * 37 = 181.
    EXPECT_EQ(b[2].substr(0, 12), "181,225,1,3,");
    EXPECT_EQ(Calls("pxText")[0], "147,219,\"Wahl\",-1)");   // (122 - 29) / 2 rounded
    // The title is drawn twice, one pixel apart.
    EXPECT_EQ(Calls("pxText")[1], "146,219,\"Wahl\",-1)");
    EXPECT_EQ(ZW_Last_Call("pxDrawTransparentDIB"),
              "pxDrawTransparentDIB(\"WAHL.BMP\",107,225,213,254,201,-1,192,192,192)");
    EXPECT_EQ(ZW_Last_Call("msStCu"), "msStCu(124,239)");  // middle of the first button
    EXPECT_EQ(ZW_Count_Calls("Snap_Colored_Layout_of_Single_Button"), 3);
    EXPECT_EQ(ZW_Count_Calls("Set_Comment_to_Button_PS"), 3);
    EXPECT_EQ(ZW_Count_Calls("JUVSleep"), 7);  // zoomed open
    // The sheet is closed again by the time the choice returns.
    EXPECT_EQ(ZW_Sheet_Depth(), 0);
    EXPECT_EQ(Query_RFont(), 0x1000);

    // A press outside the buttons ends with 99.
    ZW_Push_Event("button 99");
    EXPECT_EQ(Run_Picture_Choice_Row(Choice("Wahl", 3, 32, 29)), 99);
}

TEST_F(DrawHelpers, PictureChoiceRowUnderAWideTitle) {
    // Title of 30 characters: 237 pixels; buttons 2 x 20 + 5 = 45 are centred under it.
    ZW_Push_Event("button 1");
    std::string title(30, 'T');
    EXPECT_EQ(Run_Picture_Choice_Row(Choice(title.c_str(), 2, 20, 10)), 1);
    // The title sets the width here: 237 + 16 = 253. The height is 10 + 13 + 20 = 43.
    EXPECT_EQ(ZW_Last_Call("Define_Prop_Sheet").substr(0, 33), "Define_Prop_Sheet(100,200,353,243");
    std::vector<std::string> b = Calls("Add_Single_Button_to_PS");
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].substr(0, 8), "203,225,");  // P = (253 - 45) / 2 = 104, button at P - 1
    EXPECT_EQ(b[1].substr(0, 8), "228,225,");
    EXPECT_EQ(Calls("pxText")[0].substr(0, 8), "108,219,");
}

TEST_F(DrawHelpers, PictureChoiceColumn) {
    // Comments 4 characters (29 pixels): width max(48, 45, 32 + 21 + 29 = 82).
    ZW_Push_Event("button 3");
    EXPECT_EQ(Run_Picture_Choice_Column(Choice("Wahl", 3, 32, 20)), 3);
    // Height 3 x 20 + 15 + 13 + 15 = 103.
    EXPECT_EQ(ZW_Last_Call("Define_Prop_Sheet").substr(0, 33), "Define_Prop_Sheet(100,200,182,303");
    std::vector<std::string> b = Calls("Add_Single_Button_to_PS");
    ASSERT_EQ(b.size(), 3u);
    // The pictures stand at the right edge, and their comments start at the left margin, 108.
    EXPECT_EQ(b[0].substr(0, 8), "142,225,");  // x = 82 - 8 - 32
    // Rows step by 20 + 5, so the third is at 225 + 50 = 275.
    EXPECT_EQ(b[2].substr(0, 8), "142,275,");
    std::vector<std::string> t = Calls("pxText");
    // Two calls draw the title and three the comments.
    ASSERT_EQ(t.size(), 5u);
    EXPECT_EQ(t[0], "108,219,\"Wahl\",-1)");
    EXPECT_EQ(t[1], "109,219,\"Wahl\",-1)");
    EXPECT_EQ(t[2], "108,242,\"eins\",-1)");  // 225 + (13 + 20) / 2 + 1
    EXPECT_EQ(ZW_Last_Call("pxDrawTransparentDIB"),
              "pxDrawTransparentDIB(\"WAHL.BMP\",142,225,174,295,201,-1,192,192,192)");
    EXPECT_EQ(ZW_Last_Call("msStCu"), "msStCu(124,235)");
}

}  // namespace
