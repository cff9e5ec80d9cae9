// Tests of the pointing arrows: head styles, texts, arc arrows, point arrows and arrow bands.
#include "itools/zav_pointed.h"

#include <gtest/gtest.h>

#include <cmath>

#include "itools/tests/zav_figure_fixture.h"

namespace {

using ZavPointed = ZavFigure;

TEST_F(ZavPointed, HeadStyles) {
    Begin();
    // Tip (50, 50) pointing along +x: shaft 10, head 3 long and 2 wide.
    Draw_Zav_ArrowHead(50, 50, 0, 10, 3, 2, 0);
    EXPECT_EQ(out.Body(),
              " 30\n"
              " 1  5.000000 5.000000 4.000000 5.000000\n"
              " 1  5.000000 5.000000 4.700000 4.900000\n"
              " 1  5.000000 5.000000 4.700000 5.100000\n"
              " 31\n");

    FigureCapture c;
    Begin_Zav_Grafik(c.f, 0, 0, 100, 100, 0.1, 0, nullptr);
    Draw_Zav_ArrowHead(50, 50, 0, 10, 3, 2, 1);
    EXPECT_EQ(c.Lines(" 1  "), (std::vector<std::string>{
                                   " 1  4.700000 5.000000 4.000000 5.000000",
                                   " 1  5.000000 5.000000 4.700000 4.900000",
                                   " 1  4.700000 4.900000 4.700000 5.100000",
                                   " 1  5.000000 5.000000 4.700000 5.100000"}));
    Draw_Zav_ArrowHead(50, 50, 0, 10, 3, 2, 2);
    std::vector<std::string> l = c.Lines();
    std::vector<std::string> last(l.end() - 5, l.end());
    EXPECT_EQ(last, (std::vector<std::string>{
                        " 30", " 20  55", " 1  4.700000 5.000000 4.000000 5.000000",
                        " 18 3 5.000000 5.000000 4.700000 4.900000 4.700000 5.100000 ", " 31"}));

    // Any other style: the empty figure part.
    FigureCapture e;
    Begin_Zav_Grafik(e.f, 0, 0, 100, 100, 0.1, 0, nullptr);
    Draw_Zav_ArrowHead(50, 50, 0, 10, 3, 2, 3);
    EXPECT_EQ(e.Body(), " 30\n 31\n");

    // Filled style without fill patterns: pattern 0 and no head.
    FigureCapture f;
    Begin_Zav_Grafik(f.f, 0, 0, 100, 100, 0.1, 0, nullptr);
    Set_Zav_FillPatternsOn(0);
    Draw_Zav_ArrowHead(50, 50, 0, 10, 3, 2, 2);
    EXPECT_EQ(f.Body(), " 30\n 20  0\n 1  4.700000 5.000000 4.000000 5.000000\n 31\n");
}

TEST_F(ZavPointed, HeadTextPlacement) {
    struct Case { double angle; int anchor; } cases[] = {
        {0.0, 212},          {M_PI / 2, 226}, {M_PI, 209},          {-M_PI / 2, 202},
        {3 * M_PI / 2, 202}, {7 * M_PI / 4 + 1e-9, 212}, {2 * M_PI - 1e-9, 212},
        {-1e300, 212}};
    Begin();
    for (const Case& c : cases) {
        FigureCapture k;
        Begin_Zav_Grafik(k.f, 0, 0, 100, 100, 0.1, 0, nullptr);
        Set_Zav_TextAngle(0.7);
        Draw_Zav_ArrowHead_Text(50, 50, c.angle, 10, 3, 2, 2, 0.3, "P");
        std::vector<std::string> t = k.Lines(" 10 ");
        ASSERT_EQ(t.size(), 1u) << c.angle;
        EXPECT_NE(t[0].find(" " + std::to_string(c.anchor) + " «P»"), std::string::npos)
            << c.angle << " " << t[0];
        EXPECT_EQ(k.Lines(" 14 ")[0], " 14 0.000000 0");
        EXPECT_NEAR(Get_Zav_TextAngle(), 0.7, 1e-12);  // restored after the part
    }
    // Pointing down, the text stands behind the tail: (50, 50 + 10 + 2).
    FigureCapture k;
    Begin_Zav_Grafik(k.f, 0, 0, 100, 100, 0.1, 0, nullptr);
    Draw_Zav_ArrowHead_Text(50, 50, -M_PI / 2, 10, 3, 2, 2, 0.3, "100%s %n");
    EXPECT_EQ(k.Lines(" 10 ")[0],
              " 10 5.000000 6.200000 5.000000 6.200000 202 «100%s %n»");  // text, not a format
    EXPECT_EQ(k.Lines(" 13 ")[0], " 13 0.300000");
    EXPECT_EQ(k.Lines(" 8 ")[0], " 8 6");
}

TEST_F(ZavPointed, ArcArrow) {
    Begin();
    Draw_Zav_ArcArrow(50, 50, 10, 0, M_PI / 2, 3, 2, 0, 0.3, "M");
    // Arc of radius 10 from 0 to 90 degrees, then the arrow continuing it:
    // tip at (50 - 3, 60) pointing in -x.
    std::vector<std::string> lines = out.Lines(" 1  ");
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0].substr(0, 22), " 1  6.000000 5.000000 ");
    EXPECT_EQ(lines[lines.size() - 3], " 1  4.700000 6.000000 5.000000 6.000000");
    EXPECT_EQ(out.Lines(" 10 ")[0].substr(0, 39), " 10 5.200000 6.000000 5.200000 6.000000");
}

TEST_F(ZavPointed, PointArrows) {
    Begin();
    Draw_Zav_PointArrow_Vertical(50, 50, 20, "F");
    EXPECT_EQ(out.Body(),
              " 30\n 4 2\n 38 0   0\n 20  55\n"
              " 1  5.000000 5.300000 5.000000 7.000000\n"
              " 18 3 5.000000 5.000000 5.150000 5.300000 4.850000 5.300000 \n"
              " 13 0.220000\n 8 6\n"
              " 14 0.000000 0\n 10 5.000000 7.450000 5.000000 7.450000 210 «F»\n"
              " 31\n");

    // With y pointing down the arrow keeps coming from above on paper.
    FigureCapture c;
    Begin_Zav_Grafik(c.f, 0, 100, 100, 0, 0.1, 0, nullptr);
    Draw_Zav_PointArrow_Horizontal(50, 50, 20, "H");
    EXPECT_EQ(c.Lines(" 1  ")[0], " 1  4.700000 5.000000 3.000000 5.000000");
    EXPECT_EQ(c.Lines(" 18 3")[0],
              " 18 3 5.000000 5.000000 4.700000 4.850000 4.700000 5.150000 ");
    EXPECT_EQ(c.Lines(" 10 ")[0], " 10 2.550000 5.000000 2.550000 5.000000 226 «H»");
}

TEST_F(ZavPointed, ArrowBand) {
    struct Case { double x2; int arrows; } cases[] = {{2, 3}, {10, 6}, {-10, 3}};
    for (const Case& c : cases) {
        FigureCapture k;
        Begin_Zav_Grafik(k.f, -50, 0, 50, 100, 0.1, 0, nullptr);
        Draw_Zav_ArrowBand(0, 0, c.x2, 0, 5, 0.3, "q");
        EXPECT_EQ(k.Count(" 18 3"), c.arrows) << c.x2;
        EXPECT_EQ(k.Count(" 30"), c.arrows + 1);
        EXPECT_EQ(k.Count(" 31"), c.arrows + 1);
    }
    Begin();
    Draw_Zav_ArrowBand(0, 0, 2, 0, 5, 0.3, "q");
    std::string b = out.Body();
    // One arrow: shaft from the head to the top, head pointing down at the base.
    EXPECT_NE(b.find(" 30\n 20  55\n 1  0.100000 0.075000 0.100000 0.500000\n"
                     " 18 3 0.100000 0.000000 0.062500 0.075000 0.137500 0.075000 \n"
                     " 13 0.300000\n 8 6\n 14 0.000000 0\n"
                     " 10 0.100000 0.575000 0.100000 0.575000 202 «»\n 31\n"),
              std::string::npos)
        << b;
    // Base line, top line, the white box and the text.
    EXPECT_NE(b.find(" 1  0.000000 0.000000 0.200000 0.000000\n"
                     " 1  0.000000 0.500000 0.200000 0.500000\n 20  0\n"
                     " 24  -0.012500 0.445000 0.212500 0.055000\n 14 0.000000 0\n"
                     " 10 0.100000 0.250000 0.100000 0.250000 210 «q»\n 31\n"),
              std::string::npos);

    // A vertical base line draws nothing.
    FigureCapture v;
    Begin_Zav_Grafik(v.f, 0, 0, 100, 100, 0.1, 0, nullptr);
    Draw_Zav_ArrowBand(5, 0, 5 + 1e-6, 10, 5, 0.3, "q");
    EXPECT_EQ(v.Body(), "");
}

}  // namespace
