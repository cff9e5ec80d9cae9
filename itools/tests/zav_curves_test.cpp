// Tests of the curved shapes of the listing graphics: arcs, circles, rings, sectors, slots,
// sections with holes, boxed and circled texts and the fill-pattern sheet.
#include "itools/zav_curves.h"

#include <gtest/gtest.h>

#include "itools/tests/zav_capture.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "juvlib/juv_files.h"
#include "platform/msvcrt/msvcrt.h"
#include "itools/zav_para.h"
#include "itools/zav_grafik.h"
#include "itools/zav_plotfile.h"
#include "platform/zelkwin/zw_log.h"
#include "platform/zelkwin/zw_stdio.h"
#include "platform/msvcrt/zw_test_files.h"

namespace {

// Draws curved shapes into a memory stream and checks the points they are broken into. Outlines
// arrive as chains of code 1 lines, read back by Segments, and filled shapes as one code 18
// polygon, read by Polygon_Numbers. The writers draw to whichever stream the last Begin call
// named, so a test that needs another scale or a fresh text begins again, often on a second
// Capture, and notes the text length before drawing. Some tests also read the figure box, a shared
// extent in world units that differs from the paper coordinates in the records.
constexpr double PI = 3.141592653589793;

struct Segment { double x1, y1, x2, y2; };

// The code-1 lines of a text.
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

// The numbers of a code-18 line after its count.
std::vector<double> Polygon_Numbers(const std::string& line, int* count)
{
    // Line ends count as white space here, so numbers of a following record would be added to the
    // result. Pass text in which the polygon is the last record.
    std::istringstream in(line);
    int code;
    in >> code >> *count;
    std::vector<double> v;
    double d;
    while (in >> d) v.push_back(d);
    return v;
}

class ZavCurves : public testing::Test {
protected:
    void SetUp() override {
        Reset_Zav_GrafikState();
        Reset_PlotDatei();
        Set_Zav_PlotMirror(nullptr);
        Begin_Zav_Grafik(out.f, -10, -10, 10, 10, 1, 0, nullptr);
        // Taken after the header, so Body returns only what the test drew. Unlike a moving mark,
        // head stays put and Body returns the whole drawing each time.
        head = out.Text().size();
        // Empties the extent so that the box read later comes from the shapes of the test alone.
        Reset_Zav_FigureBox();
    }
    void TearDown() override {
        Reset_Zav_GrafikState();
        Reset_PlotDatei();
        Set_Zav_PlotMirror(nullptr);
    }
    std::string Body() { return out.Text().substr(head); }
    Capture out;
    size_t head = 0;
};

TEST_F(ZavCurves, ArcRunsOverTheGridAngles) {
    // The third argument of the arc is a diameter: 2 gives points on the unit circle. A negative
    // sweep still runs counter-clockwise, so 0 with -90 covers 270 degrees, and 270 / 5.625 = 48
    // segments.
    struct Case { double a0, sweep; size_t segments; double ex, ey; } cases[] = {
        {0, 90, 16, 0, 1},     // step pi/32, grid points pi/32 .. 15pi/32
        {0, 360, 32, 1, 0},    // step pi/16
        {0, -90, 48, 0, -1},   // three quarters, counter-clockwise
        {-30, 30, 7, 1, 0},    // start taken as 330 degrees; the grid angle 2pi meets
                               // the end within rounding: one segment of length zero
    };
    for (const Case& c : cases) {
        size_t before = out.Text().size();
        Draw_Zav_Arc(0, 0, 2, c.a0, c.sweep);
        std::vector<Segment> s = Segments(out.Text().substr(before));
        ASSERT_EQ(s.size(), c.segments) << c.sweep;
        double a = c.a0 * PI / 180;
        EXPECT_NEAR(s[0].x1, std::cos(a), 1e-6);
        EXPECT_NEAR(s[0].y1, std::sin(a), 1e-6);
        EXPECT_NEAR(s.back().x2, c.ex, 1e-6);
        EXPECT_NEAR(s.back().y2, c.ey, 1e-6);
        // Chained, inner vertices on multiples of the step counted from 0.
        double step = std::fabs(c.sweep) <= 180 || c.sweep < 0 ? PI / 32 : PI / 16;
        // The last segment is left out because its end is the arc's own end, which need not lie on
        // the grid.
        for (size_t i = 0; i + 1 < s.size(); i++) {
            EXPECT_DOUBLE_EQ(s[i].x2, s[i + 1].x1);
            double phi = std::atan2(s[i].y2, s[i].x2);
            double k = phi / step;
            // The angle comes from coordinates printed with six decimals, which explains the wide
            // tolerance. Negative results of atan2 do no harm, since a full turn is a whole number
            // of steps.
            EXPECT_NEAR(k, std::round(k), 1e-4) << c.sweep << " " << i;
        }
    }
    // The first segment of the 90-degree arc ends on pi/32.
    Capture c;
    Begin_Zav_Grafik(c.f, -10, -10, 10, 10, 1, 0, nullptr);
    Draw_Zav_Arc(0, 0, 2, 0, 90);
    EXPECT_NE(c.Text().find(" 1  1.000000 0.000000 0.995185 0.098017\n"), std::string::npos);
}

TEST_F(ZavCurves, RoundArcScalesTheRadiusWithSx) {
    // With scales 2 and 1 a plain circle would come out as an ellipse on paper. The round form
    // uses the x scale for the radius in both directions.
    Begin_Zav_Grafik_XY(out.f, 0, 0, 10, 10, 2, 1, 0, nullptr);
    size_t before = out.Text().size();
    Draw_Zav_Arc_Round(1, 1, 2, 0, 90);
    std::vector<Segment> s = Segments(out.Text().substr(before));
    ASSERT_EQ(s.size(), 16u);
    EXPECT_NEAR(s[0].x1, 4.0, 1e-6);  // (1 + 1) * 2
    EXPECT_NEAR(s[0].y1, 1.0, 1e-6);  // 1 * 1 + 0
    EXPECT_NEAR(s.back().x2, 2.0, 1e-6);
    EXPECT_NEAR(s.back().y2, 3.0, 1e-6);  // 1 * 1 + 1 * 2
    double xmin, ymin, xmax, ymax;
    Get_Zav_FigureBox(&xmin, &ymin, &xmax, &ymax);
    EXPECT_NEAR(xmin, 1.0, 1e-9);
    // The box stays in world units: the top is 1 + 1 = 2 although the same point is at 3 on paper.
    EXPECT_NEAR(ymax, 2.0, 1e-9);
}

TEST_F(ZavCurves, FilledCircleAndRing) {
    Fill_Zav_Circle(0, 0, 2);
    std::string t = Body();
    ASSERT_EQ(t.substr(0, 24), " 18 32 1.000000 0.000000");
    EXPECT_EQ(t.substr(t.size() - 2), "0\n");  // no blank before the line end
    int count;
    std::vector<double> v = Polygon_Numbers(t, &count);
    EXPECT_EQ(count, 32);
    ASSERT_EQ(v.size(), 64u);
    // Numbers come in x, y pairs, so point k starts at index 2k; point 8 of 32 is a quarter turn.
    EXPECT_NEAR(v[16], 0.0, 1e-6);  // k = 8: (0, 1)
    EXPECT_NEAR(v[17], 1.0, 1e-6);
    double xmin, ymin, xmax, ymax;
    Get_Zav_FigureBox(&xmin, &ymin, &xmax, &ymax);
    // The box is twice as wide as the circle, whose radius is only 1, so it is no exact outline.
    EXPECT_EQ(xmin, -2.0);  // the square of half-width d
    EXPECT_EQ(ymax, 2.0);

    Capture c;
    Begin_Zav_Grafik_XY(c.f, 0, 0, 10, 10, 2, 1, 0, nullptr);
    size_t before = c.Text().size();
    Fill_Zav_Circle_Round(1, 1, 2);
    v = Polygon_Numbers(c.Text().substr(before), &count);
    EXPECT_NEAR(v[17], 3.0, 1e-6);  // 1 * 1 + 1 * 2

    before = c.Text().size();
    Fill_Zav_Ring(0, 0, 4, 2);
    v = Polygon_Numbers(c.Text().substr(before), &count);
    // Each circle repeats its first point to close, which makes 2 * 33 = 66 points in a single
    // polygon. The outer radius 4 / 2 = 2 becomes 4 on paper, the inner radius 1 becomes 2.
    EXPECT_EQ(count, 66);
    ASSERT_EQ(v.size(), 132u);
    EXPECT_NEAR(v[0], 4.0, 1e-6);    // outer circle closed at k = 32
    EXPECT_NEAR(v[64], 4.0, 1e-6);
    EXPECT_NEAR(v[66], 2.0, 1e-6);   // inner circle
    EXPECT_NEAR(v[130], 2.0, 1e-6);
}

TEST_F(ZavCurves, SectorPoints) {
    // Centre, start, grid points and end. The sector's grid is pi/16, or 11.25 degrees, so only
    // one grid point lies below 20 degrees.
    Fill_Zav_Sector(0, 0, 2, 0, 20);
    EXPECT_EQ(Body(),
              " 18 4 0.000000 0.000000 1.000000 0.000000 0.980785 0.195090 0.939693 0.342020\n");
}

TEST_F(ZavCurves, Slots) {
    Draw_Zav_Slot(0, 0, 2, 2);  // w = h: a circle and two sides of length zero
    std::vector<Segment> s = Segments(Body());
    // Two sides and two semicircles of 16 segments each. The sides are written even when their
    // length is zero.
    ASSERT_EQ(s.size(), 34u);
    EXPECT_EQ(s[0].x1, s[0].x2);
    EXPECT_EQ(s[1].x1, s[1].x2);
    EXPECT_NEAR(s[2].x1, 0.0, 1e-6);  // left semicircle from 90 degrees
    EXPECT_NEAR(s[2].y1, 1.0, 1e-6);
    EXPECT_NEAR(s.back().y2, 1.0, 1e-6);  // right one ends at 450 degrees

    Capture c;
    Begin_Zav_Grafik(c.f, -10, -10, 10, 10, 1, 0, nullptr);
    size_t before = c.Text().size();
    Reset_Zav_FigureBox();
    Fill_Zav_Slot(0, 0, 6, 2);
    int count;
    std::vector<double> v = Polygon_Numbers(c.Text().substr(before), &count);
    // The count in the record must agree with the number of coordinate pairs that follow it.
    EXPECT_EQ((size_t)count * 2, v.size());
    EXPECT_NEAR(v[0], -2.0, 1e-6);  // (x1, top)
    EXPECT_NEAR(v[1], 1.0, 1e-6);
    double xmin, ymin, xmax, ymax;
    Get_Zav_FigureBox(&xmin, &ymin, &xmax, &ymax);
    // The straight part ends at 6 / 2 - 2 / 2 = 2; the round ends reach to 3 but are not in the
    // box.
    EXPECT_EQ(xmin, -2.0);  // the straight part
    EXPECT_EQ(xmax, 2.0);
    EXPECT_EQ(ymin, -1.0);
}

TEST_F(ZavCurves, SectionWithHoleAndBar) {
    double x[3] = {0, 6, 0}, y[3] = {0, 0, 6};
    int counts[1] = {3};
    double hx[3] = {1, 2, 1}, hy[3] = {1, 1, 2};
    // An area of PI makes the radius come out as exactly 1, since the bar's circle is derived from
    // its area.
    double bx[1] = {3}, by[1] = {1}, area[1] = {PI};
    // The drawing is begun again to get the quarter turn, so head must be taken again to skip the
    // second header.
    Begin_Zav_Grafik(out.f, -10, -10, 10, 10, 1, PI / 2, nullptr);
    head = out.Text().size();
    Fill_Zav_Section(3, x, y, 1, counts, hx, hy, 1, bx, by, area);
    std::vector<std::string> l = Lines(Body());
    // The order is what makes the hole visible: section first, then fill code 0, then the hole and
    // the bar on top of it.
    ASSERT_EQ(l.size(), 4u);
    // Turned by a quarter: (x, y) -> (y, -x).
    EXPECT_EQ(l[0], " 18 3 0.000000 0.000000 0.000000 -6.000000 6.000000 0.000000 ");
    EXPECT_EQ(l[1], " 20  0");
    EXPECT_EQ(l[2], " 18 3 1.000000 -1.000000 1.000000 -2.000000 2.000000 -1.000000 ");
    int count;
    std::vector<double> v = Polygon_Numbers(l[3], &count);
    EXPECT_EQ(count, 32);
    EXPECT_NEAR(v[0], 2.0, 1e-6);  // centre (1, -3), radius 1
    EXPECT_NEAR(v[1], -3.0, 1e-6);
    EXPECT_EQ(x[1], 6.0);  // the caller's arrays keep their values
    EXPECT_EQ(hy[2], 2.0);
    EXPECT_EQ(bx[0], 3.0);
}

TEST_F(ZavCurves, BoxedTexts) {
    // At height 0.5 the box reaches 0.4 up and down from the centre, and 0.64 to each side for two
    // characters. The filled rectangle comes before the frame and the text, so it cannot cover
    // them.
    Draw_Zav_Text_Boxed(5, 5, 0.5, "ab");
    EXPECT_EQ(Body(),
              " 13 0.500000\n 30\n 20  0\n 24  4.360000 5.400000 5.640000 4.600000\n"
              " 1  4.360000 4.600000 4.360000 5.400000\n"
              " 1  4.360000 5.400000 5.640000 5.400000\n"
              " 1  5.640000 5.400000 5.640000 4.600000\n"
              " 1  5.640000 4.600000 4.360000 4.600000\n"
              " 14 0.000000 0\n 10 5.000000 5.000000 5.000000 5.000000 210 «ab»\n 31\n");

    Capture c;
    Begin_Zav_Grafik(c.f, -10, -10, 10, 10, 1, 0, nullptr);
    size_t before = c.Text().size();
    // A single character gets a square box, 0.4 to each side, instead of the wider one of two
    // characters.
    Draw_Zav_Number_Boxed(0, 0, 0.5, 7);  // one character: half width e
    EXPECT_NE(c.Text().find(" 24  -0.400000 0.400000 0.400000 -0.400000\n", before),
              std::string::npos);
    EXPECT_NE(c.Text().find("«7»"), std::string::npos);
    before = c.Text().size();
    // Scale 1 gives the same box as height 0.5 above. The record for the fourth argument comes
    // before the opening 30.
    Draw_Zav_Text_Boxed_Scaled(0, 0, 1, 2, "x");
    std::string t = c.Text().substr(before);
    EXPECT_EQ(t.substr(0, 19), " 4 2\n 30\n 20  0\n 24");
    EXPECT_NE(t.find(" 24  -0.400000 0.400000 0.400000 -0.400000\n"), std::string::npos);
}

TEST_F(ZavCurves, CircledText) {
    Draw_Zav_Number_Circled(0, 0, 1, 2, 12);
    std::string t = Body();
    EXPECT_EQ(t.substr(0, 33), " 30\n 38 0   0\n 20  0\n 4 2\n 18 32 ");
    // D = 0.5 * 1.9 * 1.6: radius 0.76.
    EXPECT_NE(t.find(" 18 32 0.760000 0.000000 "), std::string::npos);
    // The filled circle is followed by its outline in 32 separate strokes.
    EXPECT_EQ(Segments(t).size(), 32u);
    const std::string tail =
        " 14 0.000000 0\n 10 0.000000 0.000000 0.000000 0.000000 210 «12»\n 31\n";
    ASSERT_GT(t.size(), tail.size());
    // The text has to be the last thing drawn inside the figure, otherwise the filled circle would
    // hide it.
    EXPECT_EQ(t.substr(t.size() - tail.size()), tail);
}

TEST_F(ZavCurves, FillPatternSheet) {
    // The sheet also writes a paragraph, so this test needs the stdio table and a fresh paragraph
    // writer, which the fixture does not provide.
    JUVSetStdioFctPtr(crt_stdio_table());
    Reset_Zav_Paragraph_Writer();
    Capture c;
    Write_Zav_FillPattern_Sheet(c.f);
    std::string t = c.Text();
    size_t p = t.find("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 15.000000 26.000000 0.000000\n");
    ASSERT_NE(p, std::string::npos);
    EXPECT_NE(t.find("Auswahl an F\x81llmustern zur Schichtdarstelllung im Ausdruck:"),
              std::string::npos);
    EXPECT_LT(t.find("Auswahl"), p);
    EXPECT_EQ(t.substr(t.size() - 4), " -1\n");
    std::set<double> rows;
    int texts = 0;
    // Starting at the graphic header keeps the introductory paragraph out of the count.
    for (const std::string& l : Lines(t.substr(p)))
        if (l.compare(0, 3, " 9 ") == 0) {
            double x, y;
            ASSERT_EQ(std::sscanf(l.c_str(), " 9 %lf %lf", &x, &y), 2);
            rows.insert(y);
            texts++;
            if (texts == 1) {
                EXPECT_EQ(l, " 9 1.250000 1.000000 1.250000 1.000000 210 «0»");
            }
            // Fields are 2.5 wide and 2 high, six to a row across 15. Pattern 64 = 10 * 6 + 4
            // falls in column 4 of row 10, so its centre is at 4 * 2.5 + 1.25 = 11.25 and 10 * 2 +
            // 1 = 21.
            if (texts == 65) {
                EXPECT_EQ(l, " 9 11.250000 21.000000 11.250000 21.000000 210 «64»");
            }
        }
    EXPECT_EQ(texts, 65);
    // 65 patterns in rows of six need eleven rows, the last one holding five.
    EXPECT_EQ(rows.size(), 11u);
    EXPECT_NE(t.find(" 20  64\n 24  10.000000 20.000000 12.500000 22.000000\n"),
              std::string::npos);
}

TEST_F(ZavCurves, ShowFillPatternSheet) {
    const TempDir tmp;
    ASSERT_FALSE(tmp.path.empty());
    const std::string dir = tmp.path;
    // The prefix decides where the sheet's file goes: it becomes B001.TMP in the temporary
    // directory.
    Set_File_Prefix((dir + "/B001").c_str());
    // The call log may already hold entries from other tests, so only the increase is checked.
    int before = ZW_Count_Calls("Quick_ZAV_View");
    Show_Zav_FillPattern_Sheet();
    EXPECT_EQ(ZW_Count_Calls("Quick_ZAV_View"), before + 1);
    EXPECT_NE(ZW_Last_Call("Quick_ZAV_View").find("B001.TMP"), std::string::npos);
    FILE* f = std::fopen((dir + "/B001.TMP").c_str(), "r");
    ASSERT_NE(f, nullptr);
    char line[64] = "";
    bool found = false;
    // fgets keeps the line end, so the comparison includes it and matches the header only as a
    // full line.
    while (std::fgets(line, sizeof line, f))
        if (std::strcmp(line, "#SHOWGRAFIC\n") == 0) found = true;
    std::fclose(f);
    EXPECT_TRUE(found);
    // The prefix is global and names a directory that belongs to this test, so it is cleared
    // before the next one runs.
    Set_File_Prefix("");
}

}  // namespace
