// Tests of the arrows, label lines, triangle marks and symbols of the listing graphics.
#include "itools/zav_arrows.h"

#include <gtest/gtest.h>

#include "itools/tests/zav_capture.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "itools/zav_grafik.h"
#include "itools/zav_plotfile.h"

namespace {

// Draws arrows, label lines, triangle marks and symbols into a memory stream and checks the
// records they write, byte for byte where the layout matters and through parsed coordinates
// elsewhere. The drawing calls take no stream: Begin binds the graphics state, which is global, to
// the fixture's stream, and Next hands out what was written since the previous call. A test
// therefore draws, calls Next and checks, and may repeat that on the same stream. Fixture set-up
// and tear-down reset the global state so that scales and switches do not leak between tests.
constexpr double PI = 3.141592653589793;

struct Segment { double x1, y1, x2, y2; };

// Keeps the line records in the order they were written, so the tests can address shaft, cross bar
// or head strokes by index. The second blank in the prefix keeps out codes such as 10, 13 and 18.
std::vector<Segment> Segments(const std::string& t)
{
    std::vector<Segment> out;
    for (const std::string& l : Lines(t)) {
        Segment s;
        if (l.compare(0, 4, " 1  ") == 0 &&
            std::sscanf(l.c_str(), " 1 %lf %lf %lf %lf", &s.x1, &s.y1, &s.x2, &s.y2) == 4)
            out.push_back(s);
    }
    return out;
}

int Count_Prefix(const std::string& t, const char* prefix)
{
    int n = 0;
    // The prefix must sit at the start of the line. Its trailing blanks count: " 1  " matches code
    // 1 only, while " 1" would also match codes 10 to 18.
    for (const std::string& l : Lines(t))
        if (l.compare(0, std::string(prefix).size(), prefix) == 0) n++;
    return n;
}

class ZavArrows : public testing::Test {
protected:
    void SetUp() override {
        Reset_Zav_GrafikState();
        Reset_PlotDatei();
        Set_Zav_PlotMirror(nullptr);
        Begin(1, 1, false);
    }
    void TearDown() override {
        Reset_Zav_GrafikState();
        Set_Zav_PlotMirror(nullptr);
    }
    // The window spans -10 to 10 both ways; y_down swaps its lower and upper y so that world y
    // grows downwards on paper. It may be called again within a test, since the new header is
    // appended and skipped through mark.
    void Begin(double sx, double sy, bool y_down) {
        Begin_Zav_Grafik_XY(out.f, -10, y_down ? 10 : -10, 10, y_down ? -10 : 10, sx, sy, 0,
                            nullptr);
        mark = out.Text().size();
    }
    // Moves mark forward, so two calls in a row without drawing give an empty second text. Store
    // the result if several checks need it.
    std::string Next() {
        std::string t = out.Text().substr(mark);
        mark = out.Text().size();
        return t;
    }
    Capture out;
    size_t mark = 0;
};

TEST_F(ZavArrows, ArrowIsWrittenByteExactly) {
    // The shaft stops at 0.9, midway between the head's base at 0.8 and its tip at 1.0, so its end
    // lies under the filled head. The sign of the printed -0.000000 is part of the comparison.
    Draw_Zav_Arrow(0, 0, 1, 0, "F");
    EXPECT_EQ(Next(),
              " 30\n 4 4\n 38 0   0\n 20  55\n 13 0.250000\n 8 6\n"
              " 1  0.000000 0.000000 0.900000 0.000000\n"
              " 18 3 1.000000 0.000000 0.800000 0.100000 0.800000 -0.100000 \n"
              " 14 0.000000 0\n 10 1.200000 0.000000 1.200000 0.000000 210 «F»\n"
              " 1  -0.000000 -0.100000 0.000000 0.100000\n"
              " 31\n");
}

TEST_F(ZavArrows, ArrowWithoutFillPatternsHasNoHead) {
    // The fill code drops to 0 and the head polygon is left out, but the shaft, the cross bar and
    // the label are still written.
    Set_Zav_FillPatternsOn(0);
    Draw_Zav_Arrow(0, 0, 1, 0.3, "F");
    std::string t = Next();
    EXPECT_NE(t.find(" 20  0\n"), std::string::npos);
    EXPECT_EQ(Count_Prefix(t, " 18 "), 0);
    EXPECT_EQ(Count_Prefix(t, " 1  "), 2);  // shaft and cross bar
    EXPECT_EQ(Count_Prefix(t, " 10 "), 1);
}

TEST_F(ZavArrows, ArrowLengthByDirection) {
    Begin(2, 1, false);
    // The axis is picked by the value of the angle, not by its direction: -PI/2 and 3 * PI/2 point
    // the same way, yet the larger scale 2 gives 1 / 2 - 0.05 = 0.45 for the first and the y scale
    // 1 gives 0.95 for the second.
    struct Case { double angle, end_x, end_y; } cases[] = {
        {0, 0.9, 0},            // len / sx = 0.5, shaft 0.5 - 0.05, on paper * 2
        {PI / 2, 0, 0.95},      // len / sy = 1, shaft 1 - 0.05
        {-PI / 2, 0, -0.45},    // only 0, pi, pi/2, 3pi/2 pick one axis: len / smax
        {3 * PI / 2, 0, -0.95},
        {PI / 4, 0.45 * std::cos(PI / 4) * 2, 0.45 * std::sin(PI / 4)},
    };
    for (const Case& c : cases) {
        Draw_Zav_Arrow(0, 0, 1, c.angle, "");
        std::vector<Segment> s = Segments(Next());
        ASSERT_EQ(s.size(), 2u);
        EXPECT_NEAR(s[0].x2, c.end_x, 1e-6) << c.angle;
        EXPECT_NEAR(s[0].y2, c.end_y, 1e-6) << c.angle;
    }
}

TEST_F(ZavArrows, ArrowPair) {
    // Size 0.5 writes 0.1875 under code 13 and size 2 writes 0.5, so this value does not grow in
    // proportion to the arrows.
    Draw_Zav_ArrowPair(0, 0, "x", "y", 0.5, 0);
    std::string t = Next();
    EXPECT_NE(t.find(" 13 0.187500\n"), std::string::npos);
    EXPECT_EQ(Count_Prefix(t, " 18 3 "), 2);
    std::vector<Segment> s = Segments(t);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_NEAR(s[0].x2, 0.45, 1e-9);  // L = 0.5, d = 0.1
    EXPECT_NEAR(s[1].y2, 0.45, 1e-9);
    EXPECT_NE(t.find(" 10 0.500000 -0.150000 0.500000 -0.150000 210 «x»\n"), std::string::npos);
    EXPECT_NE(t.find(" 10 -0.150000 0.500000 -0.150000 0.500000 210 «y»\n"), std::string::npos);
    Draw_Zav_ArrowPair(0, 0, "x", "y", 2, 0);
    EXPECT_NE(Next().find(" 13 0.500000\n"), std::string::npos);
}

TEST_F(ZavArrows, LabelLine) {
    Draw_Zav_LabelLine(0, 0, 4, 0, "", "Steg");
    std::string t = Next();
    EXPECT_EQ(t.substr(0, 16), " 30\n 6 0.017000\n");
    std::vector<Segment> s = Segments(t);
    // Two halves of the line come first, then two strokes for each of the two heads. The index
    // checks below rely on this order.
    ASSERT_EQ(s.size(), 6u);
    // A gap of 2 * 4 * 0.25 / 4 around the middle.
    EXPECT_NEAR(s[0].x2, 1.75, 1e-9);
    // For "Steg" the gap is 0.5 wide, so the halves end at 2 - 0.25 and start again at 2 + 0.25.
    EXPECT_NEAR(s[1].x1, 2.25, 1e-9);
    // Open heads drawn towards the end points, 18 degrees to the line.
    EXPECT_NEAR(s[2].x1, 0.35 * std::cos(PI / 10), 1e-6);
    EXPECT_NEAR(s[2].y1, 0.35 * std::sin(PI / 10), 1e-6);
    EXPECT_EQ(s[2].x2, 0.0);
    EXPECT_NEAR(s[5].x1, 4 - 0.35 * std::cos(PI / 10), 1e-6);
    EXPECT_NEAR(s[5].y1, 0.35 * std::sin(PI / 10), 1e-6);
    EXPECT_EQ(s[5].x2, 4.0);
    EXPECT_NE(t.find(" 13 0.250000\n 14 0.000000 0\n 10 2.000000 0.200000 2.000000 0.200000 210 «»\n"
                     " 14 0.000000 0\n 10 2.000000 0.000000 2.000000 0.000000 210 «Steg»\n 31\n"),
              std::string::npos);

    // With both texts given they stand 0.2 above and below the line, so no gap is needed and the
    // halves meet at 2.0.
    Draw_Zav_LabelLine(0, 0, 4, 0, "Torsions-", "querschnitt");
    t = Next();
    s = Segments(t);
    EXPECT_EQ(s[0].x2, 2.0);
    EXPECT_EQ(s[1].x1, 2.0);
    EXPECT_NE(t.find("2.000000 0.200000 210 «Torsions-»"), std::string::npos);
    EXPECT_NE(t.find("2.000000 -0.200000 210 «querschnitt»"), std::string::npos);
}

TEST_F(ZavArrows, TriangleMarksOpenUpwardsOnPaper) {
    for (bool y_down : {false, true}) {
        Begin(1, 1, y_down);
        Draw_Zav_TriangleMark(1, 1, "A", 1, 1);
        std::string t = Next();
        EXPECT_NE(t.find(" 20  64\n 18 3 "), std::string::npos);
        std::vector<Segment> s = Segments(t);
        ASSERT_EQ(s.size(), 3u);
        // The first segment must start at the tip for this difference to show which way the mark
        // opens. The world offset changes sign with the y direction while the picture on paper
        // stays the same.
        double dy = s[0].y2 - s[0].y1;  // tip to the first corner, in world y
        EXPECT_NEAR(dy, y_down ? -0.22 : 0.22, 1e-9);
        double tx, ty;
        // The leading line end anchors the search to a text record; " 3 " alone would already
        // match inside " 18 3 ".
        size_t p = t.find("\n 3 ");
        ASSERT_NE(p, std::string::npos);
        std::sscanf(t.c_str() + p, "\n 3 %lf %lf", &tx, &ty);
        EXPECT_NEAR(tx, 1 - 0.14, 1e-9);
        EXPECT_NEAR(ty, y_down ? 1 - 0.33 : 1 + 0.33, 1e-9);
    }
    Begin(1, 1, false);
    // A 0 in the fourth argument turns the fill code from 64 to 0, but the polygon is still
    // written.
    Draw_Zav_TriangleMark(0, 0, "", 0, 1);
    EXPECT_NE(Next().find(" 20  0\n 18 3 "), std::string::npos);
}

TEST_F(ZavArrows, TriangleMarkWithLineAndGround) {
    Draw_Zav_TriangleMark_Line(0, 0, 2, "a", "b", 12, 1);
    std::string t = Next();
    EXPECT_EQ(t.substr(0, 28), " 30\n 6 0.035000\n 20  12\n 1  ");
    std::vector<Segment> s = Segments(t);
    // Three triangle sides, then the line from -0.17 to the given length 2.
    ASSERT_EQ(s.size(), 4u);
    EXPECT_NEAR(s[3].x1, -0.17, 1e-9);
    EXPECT_NEAR(s[3].x2, 2.0, 1e-9);
    EXPECT_LT(t.find(" 1  "), t.find(" 18 3 "));  // outline first
    EXPECT_NE(t.find(" 13 0.200000\n 8 0\n 6 0.020000\n 16 0.050000\n 14 0.000000 0\n"
                     " 3 0.250000 0.100000 «b»\n 31\n"),
              std::string::npos);

    // The ground mark wraps a complete triangle mark, hence the nested 30 and 31 records. Its two
    // ground strokes follow the three sides as segments 3 and 4, the lower one being shorter.
    Draw_Zav_TriangleMark_Ground(0, 0, "G", 1);
    t = Next();
    s = Segments(t);
    ASSERT_EQ(s.size(), 5u);
    EXPECT_NEAR(s[3].y1, -0.08, 1e-9);
    EXPECT_NEAR(s[3].x2, 0.16, 1e-9);
    EXPECT_NEAR(s[4].y1, -0.16, 1e-9);
    EXPECT_NEAR(s[4].x1, -0.1, 1e-9);
    EXPECT_EQ(t.substr(0, 8), " 30\n 30\n");
    EXPECT_EQ(Count_Prefix(t, " 31"), 2);
}

TEST_F(ZavArrows, TriangleSymbolAndHatchedBase) {
    Draw_Zav_TriangleSymbol(0, 0, 90, 7, 1, 1, 1);
    std::string t = Next();
    EXPECT_EQ(t.substr(0, 15), " 30\n 20  7\n 18 ");
    EXPECT_EQ(Count_Prefix(t, " 18 3 "), 1);
    EXPECT_EQ(Count_Prefix(t, " 18 32 "), 1);
    std::vector<Segment> s = Segments(t);
    // Three sides, one base line and a circle outline of 32 strokes; with both flags at 0, only
    // the three sides remain.
    ASSERT_EQ(s.size(), 3u + 1 + 32);
    // Turned clockwise by 90 degrees: the base corner (0.08, -0.15) goes to (-0.15, -0.08).
    EXPECT_NEAR(s[0].x2, -0.15, 1e-9);
    EXPECT_NEAR(s[0].y2, -0.08, 1e-9);
    EXPECT_NEAR(s[3].x1, -0.19, 1e-9);  // base line at q + e
    EXPECT_NE(t.find(" 20  0\n 1  0.032500 0.000000 "), std::string::npos);

    Draw_Zav_TriangleSymbol(0, 0, 0, 7, 0, 0, 1);
    t = Next();
    EXPECT_EQ(Segments(t).size(), 3u);

    Draw_Zav_HatchedBase(0, 0, 0, 1);
    t = Next();
    EXPECT_EQ(t.substr(0, 16), " 30\n 6 0.015000\n");
    s = Segments(t);
    // One base line and six strokes spaced 0.05 apart: their feet run from -0.1 to -0.1 + 5 * 0.05
    // = 0.15.
    ASSERT_EQ(s.size(), 7u);
    EXPECT_NEAR(s[0].x1, 0.15, 1e-9);
    EXPECT_NEAR(s[0].x2, -0.15, 1e-9);
    EXPECT_LT(t.find(" 4 1\n"), t.find(" 1  -0.100000"));
    EXPECT_NEAR(s[1].x1, -0.1, 1e-9);  // stroke 1: from (-p, 0) + step to (-p, q)
    EXPECT_NEAR(s[1].x2, -0.15, 1e-9);
    EXPECT_NEAR(s[1].y2, 0.1, 1e-9);
    EXPECT_NEAR(s[6].x1, 0.15, 1e-9);
    EXPECT_NEAR(s[6].x2, 0.1, 1e-9);
    Draw_Zav_HatchedBase(0, 0, 90, 1);
    s = Segments(Next());
    EXPECT_NEAR(s[0].y1, -0.15, 1e-9);  // clockwise
    EXPECT_NEAR(s[1].x2, 0.1, 1e-9);
}

TEST_F(ZavArrows, EveryWriterIsOneFigurePart) {
    Capture plot;
    Open_Plot_File_Grey(plot.f, -10, -10, 10, 10, 1, 0, "a");
    // Pen 3 and angle 0.3 are set before the loop so that a writer that changes them for its own
    // drawing and does not put them back is noticed.
    Set_Plot_Pen(3);
    Set_Zav_TextAngle(0.3);
    std::vector<std::function<void()>> writers = {
        [] { Draw_Zav_Arrow(0, 0, 1, 1, "a"); },
        [] { Draw_Zav_ArrowPair(0, 0, "a", "b", 1, 1); },
        [] { Draw_Zav_LabelLine(0, 0, 1, 2, "a", "b"); },
        [] { Draw_Zav_TriangleMark(0, 0, "a", 1, 1); },
        [] { Draw_Zav_TriangleMark_Line(0, 0, 2, "a", "b", 3, 1); },
        [] { Draw_Zav_TriangleSymbol(0, 0, 30, 3, 1, 1, 1); },
        [] { Draw_Zav_HatchedBase(0, 0, 30, 1); },
    };
    // The output is taken per writer, so the first and last four characters are the brackets of
    // exactly that figure. A new writer only needs an entry in the list.
    for (size_t i = 0; i < writers.size(); i++) {
        writers[i]();
        std::string t = Next();
        EXPECT_EQ(t.substr(0, 4), " 30\n") << i;
        EXPECT_EQ(t.substr(t.size() - 4), " 31\n") << i;
        EXPECT_DOUBLE_EQ(Get_Zav_TextAngle(), 0.3) << i;
        EXPECT_EQ(Get_PlotDatei()->pen, 3) << i;
    }
    EXPECT_NE(plot.Text().find("-line @"), std::string::npos);  // mirrored
    // The local plot closes its stream when this body ends, and TearDown does not reset the plot
    // file, so the reset has to happen here.
    Reset_PlotDatei();
}

}  // namespace
