// Tests of the dimension lines: labels and their rounding, sides and modes, rotation, plot-file
// settings, offsets and dimension chains.
#include "itools/zav_dimension.h"

#include <gtest/gtest.h>

#include "itools/tests/zav_capture.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "juvlib/juv_ptrarray.h"
#include "itools/zav_grafik.h"
#include "itools/zav_plotfile.h"

namespace {

// The text operand of a drawing-code line.
std::string Operand(const std::string& line)
{
    size_t a = line.find('\xAE'), b = line.rfind('\xAF');
    return a == std::string::npos || b == std::string::npos ? "" : line.substr(a + 1, b - a - 1);
}

struct Label {
    std::string main, small;
    double x = 0, y = 0;  // paper point of the main text
};

// Main texts (code 10) and small texts (code 3) of a text, in order.
std::vector<Label> Labels(const std::string& t)
{
    std::vector<Label> out;
    for (const std::string& l : Lines(t)) {
        if (l.compare(0, 4, " 10 ") == 0) {
            Label b;
            b.main = Operand(l);
            std::sscanf(l.c_str(), " 10 %lf %lf", &b.x, &b.y);
            out.push_back(b);
        } else if (l.compare(0, 3, " 3 ") == 0 && !out.empty()) {
            out.back().small = Operand(l);
        }
    }
    return out;
}

int Count_Prefix(const std::string& t, const char* prefix)
{
    int n = 0;
    for (const std::string& l : Lines(t))
        if (l.compare(0, std::string(prefix).size(), prefix) == 0) n++;
    return n;
}

// Scale 0.1 and height unit 0.1: one height unit is one world unit.
class ZavDimension : public testing::Test {
protected:
    void SetUp() override {
        Reset_Zav_GrafikState();
        Reset_PlotDatei();
        Set_Zav_PlotMirror(nullptr);
        Begin();
    }
    void TearDown() override {
        Reset_Zav_GrafikState();
        Reset_PlotDatei();
        Set_Zav_PlotMirror(nullptr);
    }
    void Begin(double rotation = 0, bool y_down = false) {
        Begin_Zav_Grafik(out.f, 0, y_down ? 50 : 0, 100, y_down ? 0 : 50, 0.1, rotation, nullptr);
        head = out.Text().size();
    }
    std::string Body() { return out.Text().substr(head); }
    std::string Next() {
        std::string t = out.Text().substr(mark);
        mark = out.Text().size();
        return t;
    }
    Capture out;
    size_t head = 0, mark = 0;
};

TEST_F(ZavDimension, FigureIsWrittenByteExactly) {
    EXPECT_EQ(Draw_Zav_Dimension_Scaled(0, 0, 40, 0, 0.1, 1, 0), 0.0);
    EXPECT_EQ(Body(),
              " 30\n 4 1\n 38 0   0\n"
              " 1  -0.100000 0.000000 4.100000 0.000000\n"
              " 1  0.000000 0.400000 0.000000 -0.200000\n"
              " 1  4.000000 0.400000 4.000000 -0.200000\n"
              " 1  -0.060000 -0.060000 0.060000 0.060000\n"
              " 1  3.940000 -0.060000 4.060000 0.060000\n"
              " 13 0.210000\n 8 6\n"
              " 14 0.000000 0\n 10 2.000000 0.160000 2.000000 0.160000 210 «40»\n"
              " 31\n");
}

TEST_F(ZavDimension, ScaledLabelRounding) {
    struct Case { double length; const char* main; const char* small; } cases[] = {
        {12.2, "12", ""}, {12.3, "12", "5"}, {12.5, "12", "5"}, {12.74, "12", "5"},
        {12.75, "13", ""}, {12.8, "13", ""}, {99.8, "1.00", ""}, {250.0, "2.50", ""},
        {250.3, "2.50", "5"},
    };
    for (const Case& c : cases) {
        mark = out.Text().size();
        Draw_Zav_Dimension_Scaled(0, 0, c.length, 0, 0.1, 1, 0);
        std::vector<Label> l = Labels(Next());
        ASSERT_EQ(l.size(), 1u) << c.length;
        EXPECT_EQ(l[0].main, c.main) << c.length;
        EXPECT_EQ(l[0].small, c.small) << c.length;
    }
    // Length in units of 10: 125 / 10 = 12.5.
    mark = out.Text().size();
    Draw_Zav_Dimension_Scaled(0, 0, 125, 0, 0.1, 10, 0);
    std::vector<Label> l = Labels(Next());
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].main, "12");
    EXPECT_EQ(l[0].small, "5");
}

TEST_F(ZavDimension, SmallTextIsRaisedBehindTheMainText) {
    Draw_Zav_Dimension_Scaled(0, 0, 12.3, 0, 0.1, 1, 0);
    std::string t = Body();
    // Main text at (6.15, 1.6); t = 0.21: along 0.4 * 2 * 0.21 / 0.1, up 0.25 * 0.21 / 0.1.
    EXPECT_NE(t.find(" 13 0.157500\n 14 0.000000 0\n 3 0.783000 0.212500 «5»\n 31\n"),
              std::string::npos);
}

TEST_F(ZavDimension, TooShortWritesNothing) {
    EXPECT_EQ(Draw_Zav_Dimension(0, 0, 0.004, 0, 0.1, "x", "", 0, 0), 0.0);
    EXPECT_EQ(Draw_Zav_Dimension_Meter(0, 0, 0.009, 0, 0.1), 0.0);
    EXPECT_EQ(Draw_Zav_Dimension_Meter(0, 0, 0, 0.0094, 0.1), 0.0);
    EXPECT_EQ(Draw_Zav_Dimension_Scaled(0, 0, 10, 0, 0.1, 0.000009, 0), 0.0);
    EXPECT_EQ(Draw_Zav_Dimension_Scaled(0, 0, 10, 0, 0.1, -0.000009, 0), 0.0);
    EXPECT_EQ(Body(), "");
    // 0.005 rounds to 0.01 and is drawn.
    Draw_Zav_Dimension(0, 0, 0.005, 0, 0.1, "x", "", 0, 0);
    EXPECT_EQ(Body().substr(0, 4), " 30\n");
}

TEST_F(ZavDimension, MeterAndDecimalLabels) {
    struct Case { double length; const char* main; const char* small; } meter[] = {
        {0.452, "45", ""}, {0.456, "45", "5"}, {0.458, "46", ""}, {0.5, "50", ""},
        {1.0, "1.00", ""}, {2.456, "2.45", "5"}, {2.458, "2.46", ""}, {2.4549, "2.45", "5"},
    };
    for (const Case& c : meter) {
        mark = out.Text().size();
        Draw_Zav_Dimension_Meter(0, 0, 0, c.length, 0.1);
        std::vector<Label> l = Labels(Next());
        ASSERT_EQ(l.size(), 1u) << c.length;
        EXPECT_EQ(l[0].main, c.main) << c.length;
        EXPECT_EQ(l[0].small, c.small) << c.length;
    }
    Case decimal[] = {{7.0, "7", " "}, {7.4, "7", "4"}, {7.04, "7", " "}, {7.96, "8", " "}};
    for (const Case& c : decimal) {
        mark = out.Text().size();
        Draw_Zav_Dimension_Decimal(0, 0, c.length, 0, 0.1, 0);
        std::vector<Label> l = Labels(Next());
        ASSERT_EQ(l.size(), 1u) << c.length;
        EXPECT_EQ(l[0].main, c.main) << c.length;
        EXPECT_EQ(l[0].small, c.small) << c.length;
    }
    // A negative unit shows the signed value and its signed first decimal.
    mark = out.Text().size();
    Draw_Zav_Dimension_Scaled(0, 0, 12.3, 0, 0.1, -1, 0);
    std::vector<Label> l = Labels(Next());
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].main, "-12");
    EXPECT_EQ(l[0].small, "-3");
}

TEST_F(ZavDimension, ShortDimensionsAlternate) {
    struct Step { double length, result, label_y; } steps[] = {
        {3, 2.0, 0.56}, {3, 3.2, 0.8}, {3, 2.0, 0.56}, {20, 0.0, 0.16}, {3, 2.0, 0.56},
    };
    for (const Step& s : steps) {
        mark = out.Text().size();
        EXPECT_EQ(Draw_Zav_Dimension(0, 0, s.length, 0, 0.1, "3", "", 10, 0), s.result);
        std::vector<Label> l = Labels(Next());
        ASSERT_EQ(l.size(), 1u);
        EXPECT_NEAR(l[0].y, s.label_y, 1e-9);
    }
    // The toggle stands at 1; a new block head resets it.
    Begin();
    EXPECT_EQ(Draw_Zav_Dimension(0, 0, 3, 0, 0.1, "3", "", 10, 0), 2.0);
    // Side 1 never alternates.
    EXPECT_EQ(Draw_Zav_Dimension(0, 0, 3, 0, 0.1, "3", "", 10, 1), 0.0);
}

TEST_F(ZavDimension, SideCodes) {
    struct Case { double length; int code; double x, result; } cases[] = {
        {1, 2, 0.2, 0},     // "1" wider than 1: past the second point (1 + 1 character)
        {1, -2, -0.1, 0},   // before the first point
        {30, 2, 1.5, 0},    // fits: centred
        {30, 2, 1.5, 0},    // and never alternates
        {1, 1, 0.2, 0},
        {1, -1, -0.1, 0},
        {1, 0, 0.05, 2.0},  // centred, short: alternates
    };
    for (const Case& c : cases) {
        mark = out.Text().size();
        EXPECT_EQ(Draw_Zav_Dimension_Scaled(0, 0, c.length, 0, 0.1, 1, c.code), c.result);
        std::vector<Label> l = Labels(Next());
        ASSERT_EQ(l.size(), 1u);
        EXPECT_NEAR(l[0].x, c.x, 1e-9) << c.length << " " << c.code;
    }
}

// Beside P1 and P2 the label moves n h along the line, in world units n h / sx along x and
// n h / sy along y. Vertical line (0, 0) to (0, 10), h 0.1, "10" (n 2), sx 0.1, sy 0.2:
// k = 2 h 0.8 / sy = 0.8; side 1: T = (-k, 10 + 2 * 0.1 / 0.2) = (-0.8, 11.0), on paper
// (-0.08, 2.2) cm; side -1: T = (-0.8, -1.0), on paper (-0.08, -0.2) cm.
TEST_F(ZavDimension, LabelBesideThePointsUsesBothScales) {
    Begin_Zav_Grafik_XY(out.f, 0, 0, 100, 50, 0.1, 0.2, 0, nullptr);
    const struct { int side; double x, y; } cases[] = {{1, -0.08, 2.2}, {-1, -0.08, -0.2}};
    for (const auto& c : cases) {
        mark = out.Text().size();
        Draw_Zav_Dimension(0, 0, 0, 10, 0.1, "10", "", 0, c.side);
        std::vector<Label> l = Labels(Next());
        ASSERT_EQ(l.size(), 1u);
        EXPECT_NEAR(l[0].x, c.x, 1e-6) << c.side;
        EXPECT_NEAR(l[0].y, c.y, 1e-6) << c.side;
    }
}

TEST_F(ZavDimension, DimensionModes) {
    Set_Zav_DimensionMode(3);
    Draw_Zav_Dimension(0, 0, 40, 0, 0.1, "40", "", 0, 0);
    std::string t = Next();
    EXPECT_EQ(Count_Prefix(t, " 1  "), 1);  // the dimension line only
    EXPECT_EQ(Count_Prefix(t, " 18 "), 0);

    Set_Zav_DimensionMode(1);
    Draw_Zav_Dimension(0, 0, 40, 0, 0.1, "40", "", 0, 0);
    t = Next();
    EXPECT_EQ(Count_Prefix(t, " 1  "), 3);
    EXPECT_EQ(t.find(" 1  0.000000 0.400000"), std::string::npos);

    Set_Zav_DimensionMode(8);
    Draw_Zav_Dimension(0, 0, 40, 0, 0.1, "40", "", 0, 0);
    t = Next();
    EXPECT_EQ(Count_Prefix(t, " 20  0"), 1);
    EXPECT_EQ(Count_Prefix(t, " 18 32 "), 2);
    EXPECT_EQ(Count_Prefix(t, " 1  "), 3 + 64);  // line, two extension lines, two circles
    EXPECT_NE(t.find(" 18 32 0.037500 0.000000 "), std::string::npos);  // diameter 0.075 paper
    EXPECT_NE(t.find(" 18 32 4.037500 0.000000 "), std::string::npos);
}

TEST_F(ZavDimension, RotationAndOrientation) {
    Begin(1.5707963267948966);
    Set_Zav_TextAngle(0.25);
    Draw_Zav_Dimension(0, 0, 40, 0, 0.1, "40", "", 0, 0);
    ZavGrafikState* g = Get_Zav_GrafikState();
    EXPECT_EQ(g->rotation, 1.5707963267948966);  // restored
    EXPECT_EQ(g->text_angle, 0.25);
    // Drawn unturned from the turned points: the line runs from (0, 0.1) to (0, -4.1).
    std::string t = Body();
    EXPECT_NE(t.find(" 1  0.000000 0.100000 0.000000 -4.100000\n"), std::string::npos) << t;
    // Text along the line, pointing down.
    EXPECT_NE(t.find(" 14 270.000000 0\n"), std::string::npos);

    // Y axis down: the text angle turns by pi and takes the mirror sign, the slash flips.
    Begin(0, true);
    Draw_Zav_Dimension(0, 0, 40, 0, 0.1, "40", "", 0, 0);
    t = Body();
    EXPECT_NE(t.find(" 14 -180.000000 0\n"), std::string::npos);
    EXPECT_NE(t.find(" 1  -0.060000 0.060000 0.060000 -0.060000\n"), std::string::npos);
}

TEST_F(ZavDimension, PlotFileSettingsInsideTheFigure) {
    Capture plot;
    Open_Plot_File_Grey(plot.f, 0, 0, 100, 50, 0.1, 0, "d");
    Set_Plot_Pen(5);
    Set_Plot_Font(7);
    Set_Plot_LineType(2);
    Draw_Zav_Dimension(0, 0, 40, 0, 0.1, "40", "", 0, 0);
    std::string t = plot.Text();
    EXPECT_NE(t.find("-line @1 ( @1 -1.000000 0.000000 ) #2 1 0 1 0.0\n"), std::string::npos);
    EXPECT_NE(t.find("-text / 1 3 2 2 1 5 20.000000 1.600000 0.000000 1.2 0. 0.\n    «40»\n"),
              std::string::npos);
    PlotDatei* p = Get_PlotDatei();
    EXPECT_EQ(p->pen, 5);
    EXPECT_EQ(p->font, 7);
    EXPECT_EQ(p->line_type, 2);
    Reset_PlotDatei();
}

TEST_F(ZavDimension, OffsetMovesTheLineLeft) {
    Draw_Zav_Dimension_Offset(0, 0, 10, 0, 2, 0.1, 0);
    EXPECT_NE(Body().find(" 1  -0.100000 0.200000 1.100000 0.200000\n"), std::string::npos);
}

TEST_F(ZavDimension, ChainOfProjectedPoints) {
    double x[3] = {0, 2, 0.5}, y[3] = {1, -1, 0.3};
    Draw_Zav_Dimension_Chain(3, x, y, 0, 0, 10, 0, 0.1);
    std::vector<Label> l = Labels(Next());
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].main, "50");
    EXPECT_EQ(l[1].main, "1.50");
    EXPECT_EQ(x[1], 2.0);  // the caller's arrays are not changed
    EXPECT_EQ(y[0], 1.0);
    // Descending along a line running to -x; along y on a vertical line.
    Draw_Zav_Dimension_Chain(3, x, y, 10, 0, 0, 0, 0.1);
    l = Labels(Next());
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].main, "1.50");
    EXPECT_EQ(l[1].main, "50");
    Draw_Zav_Dimension_Chain(3, x, y, 5, 0, 5, 10, 0.1);
    l = Labels(Next());
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].main, "1.30");  // -1 .. 0.3
    EXPECT_EQ(l[1].main, "70");    // 0.3 .. 1
    Draw_Zav_Dimension_Chain(1, x, y, 0, 0, 10, 0, 0.1);
    EXPECT_EQ(Next(), "");
}

TEST_F(ZavDimension, PointArrayChains) {
    JUVPtrArray points = {nullptr, 0, 0};
    ASSERT_EQ(Add_Zav_Dimension_Point(&points, 7, 2), 1);
    ASSERT_EQ(Add_Zav_Dimension_Point(&points, 0, 0), 1);
    ASSERT_EQ(Add_Zav_Dimension_Point(&points, 0, 5), 1);
    ASSERT_EQ(Add_Zav_Dimension_Point(&points, 3, 1), 1);
    EXPECT_EQ(points.count, 4);
    EXPECT_EQ(static_cast<double*>(points.items[0])[0], 7.0);
    EXPECT_EQ(Add_Zav_Dimension_Point(nullptr, 0, 0), 0);

    // Direction 2: x ascending at y = -1; the pair with equal x is skipped. Both
    // metre labels are short: 2.0 and 3.2.
    EXPECT_EQ(Draw_Zav_Dimension_Chain_Axis(&points, nullptr, 2, -1, 0.1, 1, 0), 3.2);
    std::string t = Next();
    std::vector<Label> l = Labels(t);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].main, "3.00");
    EXPECT_EQ(l[1].main, "4.00");
    EXPECT_NE(t.find(" 1  -0.100000 -0.100000 0.400000 -0.100000\n"), std::string::npos);
    EXPECT_EQ(points.count, 0);
    EXPECT_EQ(points.items, nullptr);

    // Direction 1: y descending at x = 9, in centimetre labels.
    Add_Zav_Dimension_Point(&points, 0, 0);
    Add_Zav_Dimension_Point(&points, 1, 12.5);
    EXPECT_EQ(Draw_Zav_Dimension_Chain_Axis(&points, "cm", 1, 9, 0.1, 1, 0), 0.0);
    l = Labels(Next());
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].main, "12");
    EXPECT_EQ(l[0].small, "5");
    EXPECT_EQ(points.count, 0);

    // Unknown direction, too few points: nothing touched.
    Add_Zav_Dimension_Point(&points, 0, 0);
    Add_Zav_Dimension_Point(&points, 1, 0);
    EXPECT_EQ(Draw_Zav_Dimension_Chain_Axis(&points, nullptr, 4, 0, 0.1, 1, 0), 0.0);
    EXPECT_EQ(points.count, 2);
    std::free(points.items[0]);
    std::free(points.items[1]);
    Clear_JUVPtrArray(&points);
    EXPECT_EQ(Draw_Zav_Dimension_Chain_Axis(&points, nullptr, 0, 0, 0.1, 1, 0), 0.0);
    EXPECT_EQ(Draw_Zav_Dimension_Chain_Line(nullptr, nullptr, 0, 0, 0, 0.1, 1, 0), 0.0);
    EXPECT_EQ(Next(), "");
}

TEST_F(ZavDimension, LineChainProjectsAndKeepsTheLargestResult) {
    JUVPtrArray points = {nullptr, 0, 0};
    Add_Zav_Dimension_Point(&points, 30, 7);
    Add_Zav_Dimension_Point(&points, 0, 0);
    Add_Zav_Dimension_Point(&points, 4, 3);
    // Onto y = 10: 0 .. 4 is short (alternates, 2.0), 4 .. 30 is not.
    EXPECT_EQ(Draw_Zav_Dimension_Chain_Line(&points, "m", 0, 10, 0, 0.1, 1, 0), 2.0);
    std::string t = Next();
    std::vector<Label> l = Labels(t);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].main, "4.00");
    EXPECT_EQ(l[1].main, "26.00");
    EXPECT_NE(t.find(" 1  -0.100000 1.000000 0.500000 1.000000\n"), std::string::npos);
    EXPECT_EQ(points.count, 0);

    // "mm": decimal labels; "cm" with a zero unit draws nothing.
    Add_Zav_Dimension_Point(&points, 0, 0);
    Add_Zav_Dimension_Point(&points, 7.4, 0);
    Draw_Zav_Dimension_Chain_Line(&points, "mm", 0, 0, 0, 0.1, 1, 0);
    l = Labels(Next());
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].small, "4");
    Add_Zav_Dimension_Point(&points, 0, 0);
    Add_Zav_Dimension_Point(&points, 7.4, 0);
    EXPECT_EQ(Draw_Zav_Dimension_Chain_Line(&points, "cm", 0, 0, 0, 0.1, 0, 0), 0.0);
    EXPECT_EQ(Next(), "");
    EXPECT_EQ(points.count, 0);
}

}  // namespace
