// Tests of the screen drawing in world coordinates: transform, line widths and styles, figures,
// arrows, dimension lines and texts.
#include "itools/world_draw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "juvlib/juv_heap_test.h"
#include "platform/zelkwin/zelkwin.h"
#include "platform/zelkwin/zw_log.h"
#include "platform/zelkwin/zw_test.h"

namespace {

class WorldDraw : public testing::Test {
protected:
    void SetUp() override {
        ZW_Reset_Layer();
        Init_Grafik_Mode();
        Reset_World_Transform();
        pxSLn(0);
        pxFgc(YELLOW_CI);
        ZW_Clear_Call_Log();
    }
    void TearDown() override { Reset_World_Transform(); }
    static std::vector<std::string> Calls(const char* name) {
        std::vector<std::string> out;
        std::string prefix = std::string(name) + "(";
        for (const std::string& c : ZW_Get_Call_Log())
            if (c.compare(0, prefix.size(), prefix) == 0) out.push_back(c.substr(prefix.size()));
        return out;
    }
};

TEST_F(WorldDraw, TransformAndInverse) {
    const double a = 30.0 * M_PI / 180.0;
    Set_World_Transform(0, 0, a, 1, 1);
    double x = 1, y = 0;
    World_To_Pixel(&x, &y);
    EXPECT_NEAR(x, 0.8660254, 1e-7);
    EXPECT_NEAR(y, -0.5, 1e-12);
    Pixel_To_World(&x, &y);
    EXPECT_NEAR(x, 1.0, 1e-12);
    EXPECT_NEAR(y, 0.0, 1e-12);

    // Half away from zero: (0.866, -0.5) gives pixel (1, -1).
    Draw_World_Line(1, 0, 1, 0);
    EXPECT_EQ(ZW_Last_Call("pxLine"), "pxLine(1,-1,1,-1)");

    // Origin, scales and the one-sided forms.
    Set_World_Transform(10, 20, 0, 2, -3);
    double px = 11, py = 21;
    World_To_Pixel(&px, &py);
    EXPECT_DOUBLE_EQ(px, 2.0);
    EXPECT_DOUBLE_EQ(py, -3.0);
    double only = 5;
    World_To_Pixel(&only, nullptr);
    EXPECT_DOUBLE_EQ(only, 10.0);
    only = 5;
    World_To_Pixel(nullptr, &only);
    EXPECT_DOUBLE_EQ(only, -15.0);
    px = 2;
    py = -3;
    Pixel_To_World(&px, &py);
    EXPECT_DOUBLE_EQ(px, 11.0);
    EXPECT_DOUBLE_EQ(py, 21.0);
    EXPECT_DOUBLE_EQ(Get_Pixel_Distance(10, 20, 13, 20), 6.0);
    EXPECT_DOUBLE_EQ(Get_World_Scale_X(), 2.0);
    EXPECT_DOUBLE_EQ(Get_World_Scale_Y(), -3.0);
}

TEST_F(WorldDraw, LineWidthsAndStyles) {
    // Width 3 and a style: three thin lines offset 1, 0, -1 in y (mostly horizontal).
    Set_Draw_Line_Style(2);
    Set_Draw_Line_Width(3);
    ZW_Clear_Call_Log();
    Draw_World_Line(10, 10, 100, 20);
    EXPECT_EQ(Calls("pxLine"),
              (std::vector<std::string>{"10,11,100,21)", "10,10,100,20)", "10,9,100,19)"}));
    EXPECT_EQ(ZW_Count_Calls("pxSLn"), 3);

    // Mostly vertical downwards: shifted in x.
    ZW_Clear_Call_Log();
    Draw_World_Line(10, 10, 12, 100);
    EXPECT_EQ(Calls("pxLine"),
              (std::vector<std::string>{"11,10,13,100)", "10,10,12,100)", "9,10,11,100)"}));

    // Upwards vertical (Y2 < Y1) with width 2: signed comparison shifts in y.
    Set_Draw_Line_Width(2);
    ZW_Clear_Call_Log();
    Draw_World_Line(50, 100, 50, 10);
    EXPECT_EQ(Calls("pxLine"), (std::vector<std::string>{"50,101,50,11)", "50,100,50,10)"}));

    // Style 0 (or width 4 and more): one thick line, no thin ones.
    for (int style : {0, 2}) {
        Set_Draw_Line_Style(style);
        Set_Draw_Line_Width(style == 0 ? 3 : 5);
        ZW_Clear_Call_Log();
        Draw_World_Line(100, 200, 300, 200);
        EXPECT_EQ(ZW_Count_Calls("pxLine"), 0) << style;
        EXPECT_EQ(ZW_Pixel(200, 200), YELLOW_CI);
        EXPECT_EQ(ZW_Pixel(200, 201), YELLOW_CI);
        EXPECT_EQ(ZW_Pixel(200, 199), YELLOW_CI);
    }

    // Width 0 draws nothing; width 1 one host line.
    Set_Draw_Line_Width(0);
    ZW_Clear_Call_Log();
    Draw_World_Box(0, 0, 10, 10);
    EXPECT_TRUE(ZW_Get_Call_Log().empty());
    Set_Draw_Line_Width(1);
    Draw_World_Box(0, 0, 10, 10);
    EXPECT_EQ(Calls("pxLine"), (std::vector<std::string>{"0,0,10,0)", "10,0,10,10)",
                                                          "10,10,0,10)", "0,10,0,0)"}));
    EXPECT_EQ(Get_Draw_Line_Style(), 2);
}

TEST_F(WorldDraw, DotsCirclesPolygons) {
    Set_Draw_Line_Width(2);
    Draw_World_Dot(10.7, 20.9);  // one pixel, truncated
    EXPECT_EQ(ZW_Last_Call("pxDot"), "pxDot(10,20)");
    Set_Draw_Line_Width(3);  // radius 2 (1.5 rounded)
    Draw_World_Dot(100, 100);
    EXPECT_EQ(ZW_Last_Call("pxFill"), "pxFill(72)");
    EXPECT_EQ(ZW_Pixel(102, 100), YELLOW_CI);
    EXPECT_NE(ZW_Pixel(103, 100), YELLOW_CI);

    Set_Draw_Line_Width(1);
    ZW_Clear_Call_Log();
    Draw_World_Circle(200, 200, 50);
    EXPECT_EQ(ZW_Count_Calls("pxLine"), 72);
    EXPECT_EQ(ZW_Last_Call("pxLine"), "pxLine(250,196,250,200)");  // closes on 0 degrees

    int blocks = JUVHeap_Test_Count();
    Fill_World_Circle(400, 400, 20);
    EXPECT_EQ(ZW_Pixel(400, 400), YELLOW_CI);
    double x[3] = {10, 60, 10}, y[3] = {300, 300, 350};
    Fill_World_Polygon(3, x, y);
    EXPECT_EQ(ZW_Pixel(20, 310), YELLOW_CI);
    EXPECT_EQ(JUVHeap_Test_Count(), blocks);  // work arrays returned

    ZW_Clear_Call_Log();
    Draw_World_Polygon(3, x, y);
    EXPECT_EQ(Calls("pxLine"), (std::vector<std::string>{"10,300,60,300)", "60,300,10,350)",
                                                          "10,350,10,300)"}));
    ZW_Clear_Call_Log();
    Draw_World_Polygon(0, x, y);
    Fill_World_Polygon(-2, x, y);  // handed on as it is, nothing allocated
    EXPECT_EQ(ZW_Count_Calls("pxLine"), 0);
    EXPECT_EQ(ZW_Last_Call("pxFill"), "pxFill(-2)");
}

TEST_F(WorldDraw, BoxesAndBars) {
    pxFgc(RED_CI);
    Fill_World_Box_Centred(50, 50, 20, 10);
    EXPECT_EQ(ZW_Last_Call("pxRect"), "pxRect(40,45,60,55)");
    Clear_World_Box(40, 45, 45, 50);
    EXPECT_EQ(pxQFgc(), RED_CI);  // colour kept
    EXPECT_EQ(ZW_Pixel(42, 47), -1 & 0xFF);
    EXPECT_EQ(ZW_Pixel(55, 52), RED_CI);

    // A vertical bar of width 10: corners 5 to the left and right.
    ZW_Clear_Call_Log();
    Draw_World_Bar(100, 100, 100, 200, 10, nullptr);
    EXPECT_EQ(ZW_Count_Calls("pxFill"), 1);
    EXPECT_EQ(ZW_Pixel(96, 150), RED_CI);
    EXPECT_EQ(ZW_Pixel(104, 150), RED_CI);
    EXPECT_NE(ZW_Pixel(107, 150), RED_CI);

    // With a pattern only its set bits are filled, then fills are solid again.
    int rows[16];
    for (int& r : rows) r = 0x8000;  // the first column of every 16
    pxFgc(BLUE_CI);
    Draw_World_Bar(300, 100, 300, 200, 40, rows);
    EXPECT_EQ(ZW_Pixel(288, 150), BLUE_CI);
    EXPECT_NE(ZW_Pixel(289, 150), BLUE_CI);
    EXPECT_EQ(ZW_Pixel(304, 150), BLUE_CI);
    double x[4] = {500, 540, 540, 500}, y[4] = {100, 100, 140, 140};
    Fill_World_Polygon(4, x, y);
    EXPECT_EQ(ZW_Pixel(521, 120), BLUE_CI);

    // The stripes pattern of the layer: every fourth column.
    Set_Fill_Pattern_Stripes();
    pxFgc(GREEN_CI);
    double sx[4] = {600, 640, 640, 600};
    Fill_World_Polygon(4, sx, y);
    EXPECT_EQ(ZW_Pixel(611, 120), GREEN_CI);  // 611 & 15 = 3: bit 0x1000
    EXPECT_NE(ZW_Pixel(612, 120), GREEN_CI);
}

TEST_F(WorldDraw, Arrows) {
    // Head length beyond the arrow: the head is as long as the arrow.
    Draw_World_Arrow(0, 100, 20, 100, 50, 10, 0);
    EXPECT_EQ(Calls("pxLine"), (std::vector<std::string>{"0,100,20,100)", "0,95,20,100)",
                                                          "0,105,20,100)"}));
    ZW_Clear_Call_Log();
    Draw_World_Arrow(100, 300, 100, 200, 20, 10, 1);  // filled head, pointing up
    EXPECT_EQ(ZW_Count_Calls("pxLine"), 1);
    EXPECT_EQ(ZW_Count_Calls("pxFill"), 1);
    EXPECT_EQ(ZW_Pixel(100, 210), YELLOW_CI);
    EXPECT_EQ(ZW_Pixel(103, 218), YELLOW_CI);

    ZW_Clear_Call_Log();
    Draw_World_Axes(50, 400, "x", "y", 100, 80, 0, 1);
    EXPECT_EQ(ZW_Count_Calls("pxFill"), 2);
    EXPECT_EQ(Calls("pxText"), (std::vector<std::string>{"56,480,\"y\",1)", "150,394,\"x\",1)"}));
    EXPECT_EQ(ZW_Last_Call("Pop_RFont"), "Pop_RFont(0x1000)");
}

TEST_F(WorldDraw, DimensionTexts) {
    struct Case { double length; const char* main; const char* small; } cases[] = {
        {0.125, "12", "5"}, {0.128, "13", nullptr}, {1.234, "1.23", "5"}, {1.238, "1.24", nullptr},
        {0.5, "50", nullptr}, {2.0, "2.00", nullptr}};
    Set_World_Transform(0, 0, 0, 100, 100);
    for (const Case& c : cases) {
        ZW_Clear_Call_Log();
        Draw_World_Dimension_Length(2, 1, 2, 1 + c.length, 2, 8);
        std::vector<std::string> texts = Calls("pxBTxt");
        ASSERT_EQ(texts.size(), c.small ? 2u : 1u) << c.length;
        EXPECT_NE(texts[0].find(std::string("\"") + c.main + "\""), std::string::npos) << texts[0];
        if (c.small) {
            EXPECT_NE(texts[1].find("\"5\""), std::string::npos);
        }
        EXPECT_EQ(ZW_Count_Calls("pxLine"), 3);
    }
    ZW_Clear_Call_Log();
    Draw_World_Dimension_Length(2, 1, 2, 1.009, 2, 8);
    EXPECT_TRUE(ZW_Get_Call_Log().empty());
}

TEST_F(WorldDraw, DimensionGeometry) {
    // Horizontal dimension from (100, 50) to (200, 50), world = pixels.
    Draw_World_Dimension(2, 100, 50, 200, 50, "", nullptr, 8);
    EXPECT_EQ(Calls("pxLine"), (std::vector<std::string>{"95,50,205,50)", "100,45,100,58)",
                                                          "200,45,200,58)"}));
    EXPECT_EQ(ZW_Count_Calls("pxBTxt"), 0);  // empty text not drawn

    // Mode 0 takes y as screen values: with sy 2 and origin y0 10, y = 40 is world 30.
    ZW_Clear_Call_Log();
    Set_World_Transform(0, 10, 0, 1, 2);
    Draw_World_Dimension(0, 100, 40, 200, 40, nullptr, nullptr, 0);
    EXPECT_EQ(Calls("pxLine")[0], "95,40,205,40)");
}

TEST_F(WorldDraw, Texts) {
    Draw_World_Text_Bold(10.4, 20.6, "Ab", 0x1000);
    EXPECT_EQ(Calls("pxText"), (std::vector<std::string>{"10,21,\"Ab\",2)", "11,21,\"Ab\",2)"}));
    EXPECT_EQ(ZW_Count_Calls("Push_RFont"), 1);

    // Right-aligned: width of "Ab" in font 0x1000 is 9 pixels.
    ZW_Clear_Call_Log();
    Draw_World_Text_Right(100, 50, "Ab", 0x1000);
    EXPECT_EQ(ZW_Last_Call("pxText"), "pxText(93,50,\"Ab\",2)");
    Draw_World_Text_Right(100, 50, "Ab", 0x11000);  // bold: measured without the flag
    EXPECT_EQ(ZW_Last_Call("pxText"), "pxText(91,50,\"Ab\",2)");

    ZW_Clear_Call_Log();
    Draw_World_Text_Emph(5, 5, "x", 0x1002, 0);
    EXPECT_EQ(ZW_Count_Calls("pxText"), 1);

    struct Case { int h, v, code; } cases[] = {{0, 1, 204}, {0, 4, 202}, {0, 9, 201},
                                               {4, 1, 212}, {4, 4, 210}, {4, 0, 209},
                                               {2, 1, 228}, {7, 4, 226}, {2, 2, 225}};
    for (const Case& c : cases) {
        Draw_World_Text_Aligned(50, 60, "T", 0x1000, c.h, c.v);
        EXPECT_EQ(ZW_Last_Call("pxBTxt"), "pxBTxt(45,55,55,65,\"T\"," + std::to_string(c.code) + ")");
    }
}

}  // namespace
