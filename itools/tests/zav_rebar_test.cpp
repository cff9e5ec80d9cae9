// Tests of the reinforcement layer and section line figures.
#include "itools/zav_rebar.h"

#include <gtest/gtest.h>

#include "itools/tests/zav_figure_fixture.h"

namespace {

using ZavRebar = ZavFigure;

TEST_F(ZavRebar, ReinforcementLayer) {
    Begin();
    // The indices 2 and 2 pick the grade "BSt 500S" and the bar 12; 15 is the spacing behind the
    // slash. The cover 0.035 is shown in whole centimetres, so 3.5 becomes "C=4cm". The last two
    // numbers end up behind "V=" and "Nr.".
    Draw_Zav_ReinforcementLayer(0, 0, 100, 0, 0.1, 2, 2, 15, 7.54, 0.035, 3, 3);
    EXPECT_EQ(out.Body(),
              " 30\n 4 1\n 38 0   0\n"
              " 1  -0.100000 0.000000 10.100000 0.000000\n"
              " 1  0.000000 0.600000 0.000000 -0.440000\n"
              " 1  10.000000 0.600000 10.000000 -0.440000\n"
              " 1  -0.060000 -0.060000 0.060000 0.060000\n"
              " 1  9.940000 -0.060000 10.060000 0.060000\n"
              " 13 0.210000\n 8 6\n"
              " 14 0.000000 0\n 10 5.000000 0.160000 5.000000 0.160000 210 « 7.54 cm²»\n"
              " 27 4.2 0.6 %FONT%\\DURCHM.OCM\n"
              " 14 0.000000 0\n 10 5.000000 0.480000 5.000000 0.480000 210 «   12/15.0»\n"
              " 13 0.180000\n"
              " 14 0.000000 0\n 10 5.000000 -0.160000 5.000000 -0.160000 210 «C=4cm V=3»\n"
              " 14 0.000000 0\n 10 5.000000 -0.400000 5.000000 -0.400000 210 «BSt 500S Nr. 3»\n"
              " 31\n");
}

TEST_F(ZavRebar, ReinforcementLayerTextsAndLimits) {
    Begin();
    // A vertical layer turns its texts by 90 degrees; grade without number.
    Draw_Zav_ReinforcementLayer(0, 0, 0, 50, 0.1, 0, 9, 7.5, 1, 0.05, 2, 0);
    std::vector<std::string> t = out.Lines(" 10 ");
    // The four texts come in a fixed order: area, bar with spacing, cover, grade. A last argument
    // of 0 leaves out "Nr.".
    ASSERT_EQ(t.size(), 4u);
    EXPECT_NE(t[1].find("«   28/ 7.5»"), std::string::npos);
    EXPECT_NE(t[3].find("«BSt 220/340»"), std::string::npos);
    EXPECT_EQ(out.Lines(" 14 ")[0], " 14 90.000000 0");

    // Shorter than 5: nothing at all; out-of-range indices give 0 and no name.
    FigureCapture c;
    Begin_Zav_Grafik(c.f, 0, 0, 100, 100, 0.1, 0, nullptr);
    // The square root of 3 * 3 + 4 * 4 is exactly 5, so this length lies just below the limit,
    // while the next call with 4 reaches it and is drawn. The length counts before the scale 0.1.
    // Since nothing is written here, the texts read below come from the second call alone.
    Draw_Zav_ReinforcementLayer(0, 0, 3, 4 - 1e-9, 0.1, 2, 2, 15, 1, 0.03, 0, 0);
    EXPECT_EQ(c.Body(), "");
    Draw_Zav_ReinforcementLayer(0, 0, 3, 4, 0.1, 7, 40, 15, 1, 0.03, 0, 1);
    std::vector<std::string> u = c.Lines(" 10 ");
    ASSERT_EQ(u.size(), 4u);
    EXPECT_NE(u[1].find("«   0/15.0»"), std::string::npos);
    EXPECT_NE(u[3].find("« Nr. 1»"), std::string::npos);
    EXPECT_EQ(Get_Zav_BarDiameter(-1), 0);
    EXPECT_EQ(Get_Zav_BarDiameter(8), 25);
    EXPECT_STREQ(Get_Zav_SteelGradeName(1), "BSt 420S");
}

TEST_F(ZavRebar, SectionLine) {
    Begin();
    // A null second text leaves the end at (10,0) bare: one stub, one head, one letter. The head
    // is an equilateral triangle of side 0.26, so its base lies 0.26 * sqrt(3) / 2 = 0.225167
    // behind the tip, at 10 - 0.225167 = 9.774833.
    Draw_Zav_SectionLine(0, 0, 100, 0, 5, "A", nullptr);
    EXPECT_EQ(out.Body(),
              " 30\n 6 0.025000\n 38 4 0.2 0.07 0.008 0.07 0\n"
              " 1  0.000000 10.000000 0.000000 0.000000\n"
              " 1  0.000000 0.000000 10.000000 0.000000\n"
              " 20  64\n 38 0   0\n"
              " 18 3 0.000000 10.000000 -0.130000 9.774833 0.130000 9.774833 \n"
              " 13 0.250000\n 8 6\n"
              " 14 0.000000 0\n 10 0.000000 10.138889 0.000000 10.138889 210 «A»\n"
              " 31\n");
}

TEST_F(ZavRebar, SectionLineEndsAndSides) {
    Begin();
    // An empty second text: both stubs and arrowheads, one letter.
    Draw_Zav_SectionLine(0, 0, 100, 0, 5, "A", "");
    // Two stubs and the section line itself. Unlike a null text, an empty one switches the second
    // end on, and only its letter is missing.
    EXPECT_EQ(out.Count(" 1  "), 3);
    EXPECT_EQ(out.Count(" 18 3"), 2);
    EXPECT_EQ(out.Count(" 10 "), 1);
    // The second arrowhead points away from the line as well.
    EXPECT_EQ(out.Lines(" 18 3")[1],
              " 18 3 10.000000 10.000000 10.130000 9.774833 9.870000 9.774833 ");

    // A negative offset puts stubs, heads and letters on the other side.
    FigureCapture c;
    Begin_Zav_Grafik(c.f, 0, 0, 100, 100, 0.1, 0, nullptr);
    Draw_Zav_SectionLine(0, 0, 100, 0, -5, "B", "B");
    EXPECT_EQ(c.Lines(" 1  ")[0], " 1  0.000000 -10.000000 0.000000 0.000000");
    // The base corners change places as well: with the offset 5 the first one has x -0.13, here it
    // has 0.13.
    EXPECT_EQ(c.Lines(" 18 3")[0],
              " 18 3 0.000000 -10.000000 0.130000 -9.774833 -0.130000 -9.774833 ");
    EXPECT_EQ(c.Lines(" 10 ")[1], " 10 10.000000 -10.138889 10.000000 -10.138889 210 «B»");

    // Without fill patterns: pattern 0 and no arrowheads.
    FigureCapture d;
    Begin_Zav_Grafik(d.f, 0, 0, 100, 100, 0.1, 0, nullptr);
    Set_Zav_FillPatternsOn(0);
    Draw_Zav_SectionLine(0, 0, 100, 0, 5, "A", "A");
    EXPECT_EQ(d.Count(" 20  0"), 1);
    EXPECT_EQ(d.Count(" 18"), 0);
    EXPECT_EQ(d.Count(" 10 "), 2);
}

}  // namespace
