// Tests of the function graphs: defaults, refused diagrams, ticks and grid, labels, the curve block
// and the bold text.
#include "itools/zav_xyplot.h"

#include <gtest/gtest.h>

#include <cstring>

#include "itools/tests/zav_figure_fixture.h"

namespace {

// The diagram switch is module state: a refused diagram leaves it at 0, which would silence the
// tests that follow. Hence it is set to 1 before and after each test.
class ZavXYPlot : public ZavFigure {
protected:
    void SetUp() override {
        ZavFigure::SetUp();
        Set_Zav_XYDiagram_Switch(1);
        Init_Zav_XYDiagram(&d);
    }
    void TearDown() override {
        Set_Zav_XYDiagram_Switch(1);
        ZavFigure::TearDown();
    }
    ZavXYDiagram d;
};

TEST_F(ZavXYPlot, Defaults) {
    ZavXYDiagram* r = Init_Zav_XYDiagram(&d);
    EXPECT_EQ(r, &d);
    EXPECT_EQ(d.width, 5.0);
    EXPECT_EQ(d.left_margin, 0.5);
    EXPECT_EQ(d.xmax, 100.0);
    EXPECT_EQ(d.x_direction, 1);
    EXPECT_EQ(d.y_direction, 0);
    EXPECT_EQ(d.x_step, -1.0);
    EXPECT_EQ(d.x_label[0], '\0');

    // 5 x 5 on paper, the ranges fill 4 x 4, no ticks.
    EXPECT_EQ(Begin_Zav_XYDiagram(out.f, &d), 0);
    std::string t = out.Text();
    // The window starts at minus the left margin, -0.5, and spans the width of 5, so it ends at
    // 4.5.
    std::string head =
        "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n-0.500000 4.500000 -0.500000 4.500000\n 13 0.250000\n";
    EXPECT_EQ(t.substr(0, head.size()), head);
    EXPECT_EQ(out.Count(" 13 0.200000"), 0);
    EXPECT_EQ(out.Count(" 1  "), 2);
    EXPECT_EQ(out.Count(" 18 3"), 2);
    // The block stays open until this call writes the closing -1.
    End_Zav_XYDiagram();
    EXPECT_EQ(out.Lines().back(), " -1");
}

TEST_F(ZavXYPlot, RefusedDiagramIsSilent) {
    for (int axis = 0; axis < 2; axis++) {
        Init_Zav_XYDiagram(&d);
        if (axis == 0)
            d.xmax = d.xmin + 0.0004;  // 0 at three decimals
        else
            d.ymax = d.ymin - 1;
        FigureCapture c;
        EXPECT_EQ(Begin_Zav_XYDiagram(c.f, &d), 1);
        // End_Zav_XYDiagram takes no stream argument, so the stream is put into the shared state
        // by hand. Otherwise its silence could come from having no stream instead of from the
        // refusal.
        Get_Zav_GrafikState()->stream = c.f;
        End_Zav_XYDiagram();
        double x[2] = {0, 1}, y[2] = {0, 1};
        Write_Zav_XYCurve_Grafik(c.f, 2, x, y, 1, 0, 4, 4);
        EXPECT_EQ(c.Text(), "") << axis;
        EXPECT_EQ(Get_Zav_XYDiagram_Switch(), 0);
    }
}

TEST_F(ZavXYPlot, TicksAndGrid) {
    d.x_step = 25;
    d.y_step = 50;
    d.grid = 1;
    std::strcpy(d.x_label, "x");
    ASSERT_EQ(Begin_Zav_XYDiagram(out.f, &d), 0);
    End_Zav_XYDiagram();
    std::string b = out.Body();
    // The range 0 to 100 covers 4 units, so 25 stands at 1.0: first the label 0.2 below the axis,
    // then the tick from -0.1 to 0.1, then the grid line up to 4. In y, 50 stands at 2.0. The
    // range ends get no grid line.
    const char* first_tick =
        " 13 0.200000\n"
        " 14 0.000000 0\n 10 1.000000 -0.200000 1.000000 -0.200000 202 «25»\n"
        " 4 2\n 38 0   0\n 1  1.000000 -0.100000 1.000000 0.100000\n"
        " 4 1\n 38 2 0.03 0.05 0\n 1  1.000000 0.000000 1.000000 4.000000\n";
    EXPECT_NE(b.find(first_tick), std::string::npos) << b;
    EXPECT_NE(b.find(" 10 4.300000 0.000000 4.300000 0.000000 209 «x»\n"), std::string::npos);
    EXPECT_EQ(out.Count(" 38 2 0.03 0.05 0"), 4);  // ticks 25, 50, 75 and y 50
    const char* y_tick =
        " 10 -0.150000 2.000000 -0.150000 2.000000 212 «50»\n"
        " 4 2\n 38 0   0\n 1  -0.100000 2.000000 0.100000 2.000000\n"
        " 4 1\n 38 2 0.03 0.05 0\n 1  0.000000 2.000000 4.000000 2.000000\n -1\n";
    EXPECT_NE(b.find(y_tick), std::string::npos);
}

TEST_F(ZavXYPlot, TickDecimalsAndNegativeTicks) {
    // The label has as many decimals as the step needs: two for 0.05, one for 0.5, none for 5.
    // From -20 the first tick is -10, since the range end is left out.
    struct Case { double lo, hi, step; const char* label; } cases[] = {
        {0, 0.2, 0.05, "«0.05»"}, {0, 2, 0.5, "«0.5»"}, {0, 20, 5, "«5»"}, {-20, 20, 10, "«-10»"}};
    for (const Case& c : cases) {
        FigureCapture k;
        Init_Zav_XYDiagram(&d);
        d.xmin = c.lo;
        d.xmax = c.hi;
        d.x_step = c.step;
        ASSERT_EQ(Begin_Zav_XYDiagram(k.f, &d), 0);
        // Entry 0 is the axis label, written even when empty, so entry 1 is the first tick.
        std::vector<std::string> t = k.Lines(" 10 ");
        ASSERT_GE(t.size(), 2u);
        EXPECT_NE(t[1].find(c.label), std::string::npos) << t[1];
    }
    // The negative tick of the last case sits right-aligned (selector 2).
    FigureCapture k;
    d.xmin = -20;
    d.xmax = 20;
    d.x_step = 10;
    Begin_Zav_XYDiagram(k.f, &d);
    EXPECT_NE(k.Lines(" 10 ")[1].find(" 226 «-10»"), std::string::npos);
}

TEST_F(ZavXYPlot, LabelsAreTextsNotFormats) {
    std::strcpy(d.x_label, "50%d %s");
    std::strcpy(d.y_label, "Länge in m²");
    Begin_Zav_XYDiagram(out.f, &d);
    std::vector<std::string> t = out.Lines(" 10 ");
    ASSERT_EQ(t.size(), 2u);
    EXPECT_NE(t[0].find("«50%d %s»"), std::string::npos);
    EXPECT_NE(t[1].find("«Länge in m²»"), std::string::npos);
    // A label filling its whole field is cut there, not read beyond.
    std::memset(d.x_label, 'x', sizeof d.x_label);
    FigureCapture c;
    Begin_Zav_XYDiagram(c.f, &d);
    EXPECT_NE(c.Lines(" 10 ")[0].find("«" + std::string(100, 'x') + "»"), std::string::npos);
}

TEST_F(ZavXYPlot, CurveBlock) {
    double x[3] = {0, 1, 2}, y[3] = {1, 3, 2};
    // x runs from 0 to 2 on a width of 4, so it is doubled; y is scaled from 0, not from its
    // smallest value 1, and 3 on a height of 3 stays 3. Point (1, 3) lands at (2, 3). The window
    // leaves 1 around the graph.
    Write_Zav_XYCurve_Grafik(out.f, 3, x, y, 1, 0, 4, 3);
    EXPECT_EQ(out.Text(),
              "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n-1.000000 5.000000 -1.000000 4.000000\n"
              " 1  0.000000 0.000000 4.000000 0.000000\n"
              " 1  0.000000 0.000000 0.000000 3.000000\n"
              " 1  0.000000 1.000000 2.000000 3.000000\n"
              " 1  2.000000 3.000000 4.000000 2.000000\n"
              " -1\n");

    // Both directions turned: the window runs the other way.
    FigureCapture c;
    // x from -1 to 1 on 4 gives -2 to 2, and y from -2 to 2 on 8 gives -4 to 4. With 1 added
    // around, the window ends are 3 and 5, written with the larger end first.
    double nx[2] = {-1, 1}, ny[2] = {-2, 2};
    Write_Zav_XYCurve_Grafik(c.f, 2, nx, ny, 0, 1, 4, 8);
    EXPECT_NE(c.Text().find("-1\n3.000000 -3.000000 5.000000 -5.000000\n"), std::string::npos);

    // No points, or no range: nothing.
    FigureCapture e;
    Write_Zav_XYCurve_Grafik(e.f, 0, x, y, 1, 0, 4, 3);
    // One point at x = 0 leaves an x range of 0, which cannot be scaled to the width.
    double zx[1] = {0}, zy[1] = {5};
    Write_Zav_XYCurve_Grafik(e.f, 1, zx, zy, 1, 0, 4, 3);
    EXPECT_EQ(e.Text(), "");
}

TEST_F(ZavXYPlot, BoldText) {
    Begin();
    Open_Plot();
    // Bold is the same text drawn four times: in place, then shifted by 0.01 in x, in y and in
    // both. The input 10, 20 comes out as 1.0, 2.0. In the plot the four texts stand in one group.
    Draw_Zav_Text_Bold(10, 20, "F");
    EXPECT_EQ(out.Body(),
              " 2 1.000000 2.000000 «F»\n 2 1.010000 2.000000 «F»\n"
              " 2 1.000000 2.010000 «F»\n 2 1.010000 2.010000 «F»\n");
    std::string p = plot.Text();
    size_t open = p.find("-opengroup\n"), close = p.find("-closegroup\n");
    ASSERT_NE(open, std::string::npos);
    ASSERT_NE(close, std::string::npos);
    std::string inside = p.substr(open, close - open);
    int texts = 0;
    for (size_t q = inside.find("-text"); q != std::string::npos; q = inside.find("-text", q + 1))
        texts++;
    EXPECT_EQ(texts, 4);
}

}  // namespace
