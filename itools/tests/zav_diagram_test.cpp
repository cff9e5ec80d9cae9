// Tests of the value diagrams: the written figure, refused input, ticks, axes, the title and the
// variant with given coordinates.
#include "itools/zav_diagram.h"

#include <gtest/gtest.h>

#include "itools/tests/zav_capture.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "itools/zav_grafik.h"
#include "itools/zav_plotfile.h"

namespace {

std::string Operand(const std::string& line)
{
    // The marks are bytes 0xAE and 0xAF, shown as « and » in code pages 437 and 850. The first
    // opening and the last closing mark are used, so marks inside the text survive. A line without
    // both marks gives "".
    size_t a = line.find('\xAE'), b = line.rfind('\xAF');
    return a == std::string::npos || b == std::string::npos ? "" : line.substr(a + 1, b - a - 1);
}

// The texts of the code-10 lines (the value labels).
std::vector<std::string> Value_Labels(const std::string& t)
{
    std::vector<std::string> out;
    // Draw_Zav_Diagram writes the quantity and the title with code 9, so only tick labels are
    // collected here. Draw_Zav_Diagram_Points writes both with code 10, and they would turn up as
    // extra labels.
    for (const std::string& l : Lines(t))
        if (l.compare(0, 4, " 10 ") == 0) out.push_back(Operand(l));
    return out;
}

// Returns the first match, or "" if there is none, so a missing line fails the caller's
// comparison.
std::string Line_Starting(const std::string& t, const char* prefix)
{
    for (const std::string& l : Lines(t))
        if (l.compare(0, std::string(prefix).size(), prefix) == 0) return l;
    return "";
}

// The drawing functions work on module-wide state, so each test starts from a reset state and a
// newly begun drawing that writes into its own capture.
class ZavDiagram : public testing::Test {
protected:
    void SetUp() override {
        Reset_Zav_GrafikState();
        Reset_PlotDatei();
        Set_Zav_PlotMirror(nullptr);
        // Scale 1, origin 0 and no rotation make world and paper coordinates equal, so expected
        // numbers can be computed directly from the arguments.
        Begin_Zav_Grafik(out.f, 0, 0, 10, 10, 1, 0, nullptr);
        // Skips the block head, so the first Next() returns only what the test itself has drawn.
        mark = out.Text().size();
    }
    void TearDown() override { Reset_Zav_GrafikState(); }
    // Reading consumes: the mark moves to the end, and a second call with no drawing in between
    // returns "".
    std::string Next() {
        std::string t = out.Text().substr(mark);
        mark = out.Text().size();
        return t;
    }
    Capture out;
    size_t mark = 0;
};

TEST_F(ZavDiagram, DiagramIsWrittenByteExactly) {
    double v[2] = {0, 2};
    ASSERT_EQ(Draw_Zav_Diagram(0, 0, 4.5, 2, 0, 1, v, 2, "q", "", 0.54), 1);
    // Values 0 and 2 fill x 0.5 to 4.5, so one unit is 2 wide and tick 1 stands at 0.5 + 1 * 2 =
    // 2.5. The polygon has two points more than there are values, because it starts and ends on
    // the zero line. Its first edge has no length here, as the first value is 0.
    EXPECT_EQ(Next(),
              " 30\n 20  11\n 6 0.015000\n"
              " 18 4 0.500000 0.000000 0.500000 0.000000 4.500000 2.000000 0.500000 2.000000 \n"
              " 1  0.500000 0.000000 0.500000 0.000000\n"
              " 1  0.500000 0.000000 4.500000 2.000000\n"
              " 1  4.500000 2.000000 0.500000 2.000000\n"
              " 1  0.500000 0.000000 0.500000 2.000000\n"
              " 6 0.040000\n"
              " 1  0.500000 0.000000 0.500000 2.000000\n"
              " 1  0.500000 2.000000 4.500000 2.000000\n"
              " 6 0.010000\n 8 6\n 13 0.432000\n"
              " 1  2.500000 1.940000 2.500000 2.060000\n"
              " 14 0.000000 0\n 10 2.500000 2.296000 2.500000 2.296000 210 «1»\n"
              " 1  4.500000 1.940000 4.500000 2.060000\n"
              " 14 0.000000 0\n 10 4.500000 2.296000 4.500000 2.296000 210 «2»\n"
              " 7 7\n 20  0\n 23 1 0\n"
              " 9 0.028000 1.000000 0.028000 1.000000 466 «q»\n"
              " 31\n");
}

TEST_F(ZavDiagram, RefusedInputWritesNothing) {
    std::vector<double> v(101, 1.0);
    // Rising values keep the refusals below from depending on the special case of equal values.
    for (int i = 0; i < 101; i++) v[i] = i;
    EXPECT_EQ(Draw_Zav_Diagram(0, 0, 5, 5, 0, 1, v.data(), 101, "q", "", 0.2), 0);
    EXPECT_EQ(Draw_Zav_Diagram(0, 0, 5, 5, 0, 1, v.data(), 1, "q", "", 0.2), 0);
    EXPECT_EQ(Draw_Zav_Diagram(0, 0, 5, 5, 0, 0.09, v.data(), 10, "q", "", 0.2), 0);
    // The zero line stands at h - 0.04 (0.5 for h 0.54), here 0.16, which leaves a width of only
    // 0.09.
    EXPECT_EQ(Draw_Zav_Diagram(0, 0, 0.25, 5, 0, 1, v.data(), 10, "q", "", 0.2), 0);  // x2 - xb
    // A title takes 1.3 h = 0.26 from the height and leaves 0.09.
    EXPECT_EQ(Draw_Zav_Diagram(0, 0, 5, 0.35, 0, 1, v.data(), 10, "q", "T", 0.2), 0);  // title room
    EXPECT_EQ(Draw_Zav_Diagram(0, 0, 5, 5, 0, 1, nullptr, 10, "q", "", 0.2), 0);
    double c[3] = {0, 0.05, 0.09};
    EXPECT_EQ(Draw_Zav_Diagram_Points(0, 0, 5, 5, c, v.data(), 3, "q", "", 0.2), 0);  // span
    EXPECT_EQ(Draw_Zav_Diagram_Points(0, 0, 5, 5, v.data(), v.data(), 0, "q", "", 0.2), 0);
    EXPECT_EQ(Draw_Zav_Diagram_Points(0, 0, 5, 5, v.data(), v.data(), 101, "q", "", 0.2), 0);
    // One check covers all nine refused calls, since nothing has been read since SetUp.
    EXPECT_EQ(Next(), "");
    EXPECT_EQ(Draw_Zav_Diagram(0, 0, 5, 5, 0, 1, v.data(), 100, "q", "", 0.2), 1);
    // 100 values are the largest accepted count; with the two closing points the polygon has 102.
    EXPECT_EQ(Line_Starting(Next(), " 18 ").substr(0, 8), " 18 102 ");
}

TEST_F(ZavDiagram, TickSteps) {
    // In these cases the step is the largest 1 or 2 times a power of ten that does not exceed half
    // the span. Ticks are multiples of it counted outwards from zero: -0.12 to 0.3 has step 0.2
    // and so no negative tick. With both signs the order is zero, negative, positive.
    struct Case { std::vector<double> values; std::vector<std::string> labels; } cases[] = {
        {{0, 12, 37}, {"10", "20", "30"}},          // half 18.5: step 10
        {{-0.12, 0.3}, {"0", "0.2"}},               // mixed: "0" at the zero line
        {{0, 0.3}, {"0.1", "0.2", "0.3"}},          // the end value itself is reached
        {{-2, 0}, {"-1", "-2"}},                    // negative
        {{-300, 250}, {"0", "-200", "200"}},      // half 275: step 2 * 100
        {{0, 0.004}, {"0.002", "0.004"}},         // three decimals
        {{0, 0}, {}},                               // zero: no ticks
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Draw_Zav_Diagram(0, 0, 5, 5, 0, 1, c.values.data(), (int)c.values.size(), "",
                                   "", 0.2),
                  1);
        EXPECT_EQ(Value_Labels(Next()), c.labels) << c.values[0] << " " << c.values.back();
    }
}

TEST_F(ZavDiagram, AxesByKind) {
    // Negative kind: curve closes on x2, the axis and the label stand right of it.
    double neg[2] = {-2, 0};
    Draw_Zav_Diagram(0, 0, 4.5, 2, 0, 1, neg, 2, "q", "", 0.54);
    std::string t = Next();
    EXPECT_NE(t.find(" 18 4 4.500000 0.000000 0.500000 0.000000 4.500000 2.000000 4.500000 2.000000 \n"),
              std::string::npos);
    EXPECT_NE(t.find(" 6 0.040000\n 1  4.500000 0.000000 4.500000 2.000000\n"), std::string::npos);
    EXPECT_NE(t.find(" 9 4.972000 1.000000 4.972000 1.000000 466 «q»\n"), std::string::npos);

    // Mixed kind: zero line at xb - k vmin.
    double mixed[2] = {-1, 1};
    Draw_Zav_Diagram(0, 0, 4.5, 2, 0, 1, mixed, 2, "q", "", 0.54);
    t = Next();
    // The span 2 over a width of 4 gives k = 2, so the zero line is at 0.5 + 2 * 1 = 2.5.
    EXPECT_NE(t.find(" 6 0.040000\n 1  2.500000 0.000000 2.500000 2.000000\n"), std::string::npos);
    EXPECT_NE(t.find(" 9 2.028000 1.000000 2.028000 1.000000 466 «q»\n"), std::string::npos);
    EXPECT_NE(t.find(" 10 2.500000 2.296000 2.500000 2.296000 210 «0»\n"), std::string::npos);
}

TEST_F(ZavDiagram, EqualValuesLeaveTheCallersArray) {
    double v[3] = {5, 5, 5};
    ASSERT_EQ(Draw_Zav_Diagram(0, 0, 4.5, 2, 0, 1, v, 3, "q", "", 0.54), 1);
    EXPECT_EQ(v[0], 5.0);
    EXPECT_EQ(v[2], 5.0);
    // The working copy drops to 0 at both ends: a block from the value origin.
    std::string t = Next();
    // x 0.5 is value 0 and 4.5 is value 5: only the middle value keeps its 5.
    EXPECT_EQ(Line_Starting(t, " 18 "),
              " 18 5 0.500000 0.000000 0.500000 0.000000 4.500000 1.000000 0.500000 2.000000 "
              "0.500000 2.000000 ");
    EXPECT_EQ(Value_Labels(t), (std::vector<std::string>{"2", "4"}));  // positive, span 5

    double c[3] = {0, 1, 2};
    ASSERT_EQ(Draw_Zav_Diagram_Points(0, 0, 4.5, 2, c, v, 3, "q", "", 0.54), 1);
    EXPECT_EQ(v[0], 5.0);
    EXPECT_EQ(v[2], 5.0);
}

TEST_F(ZavDiagram, TitleRaisesTheDiagram) {
    double v[2] = {0, 2};
    Draw_Zav_Diagram(0, 0, 4.5, 3, 0, 1, v, 2, "q", "Titel", 0.5);
    std::string t = Next();
    // y1 = 0.65; the title 0.35 h above the caller's lower edge.
    EXPECT_EQ(Line_Starting(t, " 18 ").substr(0, 42), " 18 4 0.460000 0.650000 0.460000 0.650000 ");
    // The title is centred between the zero line and x2: (0.46 + 4.5) / 2 = 2.48.
    EXPECT_NE(t.find(" 9 2.480000 0.175000 2.480000 0.175000 210 «Titel»\n 31\n"),
              std::string::npos);
}

TEST_F(ZavDiagram, PointsVariant) {
    double c[3] = {0.5, 1.5, 2.5}, v[3] = {0, 1, 2};
    ASSERT_EQ(Draw_Zav_Diagram_Points(0, 0, 4.5, 2, c, v, 3, "q", "T", 0.54), 1);
    std::string t = Next();
    // y1 raised to 0.702; coordinate 0 lies at y1, the span is 2: y = 0.702 + c * 0.649.
    EXPECT_EQ(Line_Starting(t, " 18 "),
              " 18 5 0.500000 1.026500 0.500000 1.026500 2.500000 1.675500 4.500000 2.324500 "
              "0.500000 2.324500 ");
    // Axes from the bounding box of the polygon.
    EXPECT_NE(t.find(" 6 0.040000\n 1  0.500000 1.026500 0.500000 2.324500\n"
                     " 1  0.500000 2.324500 4.500000 2.324500\n"),
              std::string::npos);
    // Tick labels follow the top of the polygon, not y2: 2.3245 + 0.296 = 2.6205.
    EXPECT_NE(t.find(" 10 2.500000 2.620500 2.500000 2.620500 210 «1»\n"), std::string::npos);
    // The label turned by the text angle, the title centred below the box.
    EXPECT_NE(t.find(" 7 7\n 20  0\n 23 1 0\n 13 0.540000\n 14 90.000000 0\n"
                     " 10 0.028000 1.675500 0.028000 1.675500 210 «q»\n"
                     " 14 0.000000 0\n 10 2.500000 0.513500 2.500000 0.513500 210 «T»\n 31\n"),
              std::string::npos);
    // The 90 degrees set for the quantity must not carry over into later texts.
    EXPECT_EQ(Get_Zav_TextAngle(), 0.0);
}

}  // namespace
