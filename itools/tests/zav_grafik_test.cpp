// Tests of the listing graphics blocks: block head, orientation, rotation, lines, fills, texts,
// groups and colours, line styles, scale choice, format level and mirroring.
#include "itools/zav_grafik.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "itools/tool_message.h"
#include "platform/zelkwin/zw_test.h"
#include "platform/msvcrt/msvcrt.h"

namespace {

// An in-memory stream that collects what the writers print. data and size stand before f because
// f's initialiser hands their addresses to open_memstream; declared after it, their own
// initialisers would run once the stream was already open. The stream keeps those addresses, so an
// object must not be copied.
struct Capture {
    char* data = nullptr;
    size_t size = 0;
    FILE* f = open_memstream(&data, &size);
    ~Capture() {
        // The stream must be closed before its buffer is freed, since closing may still write to
        // the buffer and update data.
        std::fclose(f);
        std::free(data);
    }
    std::string Text() {
        // data and size are only up to date after a flush. The result is a copy, so a test can go
        // on drawing and ask again.
        std::fflush(f);
        return std::string(data, size);
    }
    // The text after the block head (the first four lines without captions).
    std::string Body() {
        // The loop passes five newlines: the keyword, two caption lines, the -1 and the window
        // line. Captions make the head longer, so a test with captions has to use Text().
        std::string t = Text();
        size_t p = 0;
        for (int i = 0; i < 5 && p != std::string::npos; i++) p = t.find('\n', p) + 1;
        return t.substr(p);
    }
};

// The writer keeps its stream, scales, angle and colours in one state outside the tests. It is
// reset before and after each test, and the plot mirror is switched off by a call of its own.
class ZavGrafik : public testing::Test {
protected:
    void SetUp() override {
        Reset_Zav_GrafikState();
        Set_Zav_PlotMirror(nullptr);
    }
    void TearDown() override {
        // This runs before out is destroyed, so the state does not keep a closed stream.
        Reset_Zav_GrafikState();
        Set_Zav_PlotMirror(nullptr);
    }
    Capture out;
};

TEST_F(ZavGrafik, BlockHead) {
    // The arguments come as two corners, but the window line lists both x values first and then
    // both y values.
    Begin_Zav_Grafik(out.f, 0, 0, 10, 5, 1, 0, nullptr);
    EXPECT_EQ(out.Text(), "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 10.000000 0.000000 5.000000\n");

    Capture c;
    ZavGrafikBeschriftung b;
    // Zeroing makes the captions that are not set empty; each then counts as 0 in the line of
    // three flags ahead of its row.
    std::memset(&b, 0, sizeof b);
    std::strcpy(b.text[0], "Titel");
    std::strcpy(b.text[2], "Untertitel");
    std::strcpy(b.text[4], "Mitte");
    // Each axis has its own scale: x gives 1 * 0.5 and 3 * 0.5, y gives 2 * 2 and 4 * 2.
    Begin_Zav_Grafik_XY(c.f, 1, 2, 3, 4, 0.5, 2, 0, &b);
    EXPECT_EQ(c.Text(),
              "#SHOWGRAFIC\n 1 0 1\n Titel\n Untertitel\n 0 1 0\n Mitte\n-1\n"
              "0.500000 1.500000 4.000000 8.000000\n");

    // A caption filling all 80 bytes is cut there.
    Capture d;
    // No terminator is left in this caption, so the writer has to stop at the field size. text[2]
    // still holds its earlier text and follows directly, because the empty text[1] writes no line.
    std::memset(b.text[0], 'x', 80);
    std::memset(b.text[1], 0, 80);
    Begin_Zav_Grafik(d.f, 0, 0, 1, 1, 1, 0, &b);
    EXPECT_NE(d.Text().find(" " + std::string(80, 'x') + "\n Untertitel\n"), std::string::npos);
}

// The head derives the directions from the corner order: x_code is 1 for rising x and 3 otherwise,
// y_code is 2 for falling y and 0 otherwise. mirror is -1 when just one axis is reversed. The last
// row has equal x values, which count as reversed.
TEST_F(ZavGrafik, OrientationAndTextAngle) {
    ZavGrafikState* s = Get_Zav_GrafikState();
    struct Case { double x1, y1, x2, y2; int x_code, y_code, mirror; } cases[] = {
        {0, 0, 10, 5, 1, 0, 1}, {10, 0, 0, 5, 3, 0, -1}, {0, 5, 10, 0, 1, 2, -1},
        {10, 5, 0, 0, 3, 2, 1}, {0, 0, 0, 5, 3, 0, -1},
    };
    for (const Case& c : cases) {
        Begin_Zav_Grafik(out.f, c.x1, c.y1, c.x2, c.y2, 1, 0, nullptr);
        EXPECT_EQ(s->x_code, c.x_code);
        EXPECT_EQ(s->y_code, c.y_code);
        EXPECT_EQ(s->y_reversed, c.y_code == 2 ? 1 : 0);
        EXPECT_EQ(s->mirror, c.mirror);
        EXPECT_DOUBLE_EQ(s->window_sum, c.y1 + c.y2);
    }
    Begin_Zav_Grafik(out.f, 10, 0, 0, 5, 1, 0, nullptr);
    // One reversed axis mirrors the drawing, so the angle is stored with its sign turned.
    Set_Zav_TextAngle(0.5);
    EXPECT_DOUBLE_EQ(Get_Zav_TextAngle(), -0.5);

    Begin_Zav_Grafik(out.f, 0, 0, 10, 5, 1, 0, nullptr);
    // Angles above a full turn are reduced by whole turns, one for 7.0 and two for 13.0; a small
    // negative angle stays negative.
    Set_Zav_TextAngle(7.0);
    EXPECT_NEAR(Get_Zav_TextAngle(), 7.0 - 2 * M_PI, 1e-12);
    Set_Zav_TextAngle(13.0);
    EXPECT_NEAR(Get_Zav_TextAngle(), 13.0 - 4 * M_PI, 1e-12);
    Set_Zav_TextAngle(-1.0);
    EXPECT_DOUBLE_EQ(Get_Zav_TextAngle(), -1.0);
    // The next head starts with text angle 0 and scales of its own.
    Begin_Zav_Grafik_XY(out.f, 0, 0, 1, 1, 2, 4, 0, nullptr);
    EXPECT_EQ(Get_Zav_TextAngle(), 0.0);
    EXPECT_DOUBLE_EQ(s->scale_min, 2);
    EXPECT_DOUBLE_EQ(s->scale_max, 4);
    // 0.075 is 0.3 divided by the larger scale, 4.
    EXPECT_DOUBLE_EQ(s->scale_03, 0.075);
}

TEST_F(ZavGrafik, RotatedWindow) {
    // 0.0004 rad rounds to no rotation: the window stays.
    Begin_Zav_Grafik(out.f, 0, 0, 10, 5, 1, 0.0004, nullptr);
    // The last "-1" line ends the captions, so the three characters after its start are skipped
    // and the window line remains.
    EXPECT_EQ(out.Text().substr(out.Text().rfind("-1\n") + 3), "0.000000 10.000000 0.000000 5.000000\n");
    // A quarter turn: the bounding box of the turned corners, directions kept.
    Capture c;
    // With x' = y and y' = -x the corners go to (0,0), (0,-10), (5,-10) and (5,0), so x covers 0
    // to 5 and y covers -10 to 0.
    Begin_Zav_Grafik(c.f, 0, 0, 10, 5, 1, M_PI / 2, nullptr);
    EXPECT_EQ(c.Text().substr(c.Text().rfind("-1\n") + 3), "0.000000 5.000000 -10.000000 0.000000\n");
    Capture d;
    // The box is the same, but both axes were given falling and are written falling again.
    Begin_Zav_Grafik(d.f, 10, 5, 0, 0, 1, M_PI / 2, nullptr);
    EXPECT_EQ(d.Text().substr(d.Text().rfind("-1\n") + 3), "5.000000 0.000000 0.000000 -10.000000\n");
    // 0.002 rad turns it slightly.
    Capture e;
    // The largest x is 10 cos + 5 sin = 9.99998 + 0.01, the smallest y is -10 sin = -0.02.
    Begin_Zav_Grafik(e.f, 0, 0, 10, 5, 1, 0.002, nullptr);
    EXPECT_EQ(e.Text().substr(e.Text().rfind("-1\n") + 3), "0.000000 10.009980 -0.020000 4.999990\n");
}

TEST_F(ZavGrafik, LinesAndPolygons) {
    Begin_Zav_Grafik(out.f, 0, 0, 10, 5, 2, 0, nullptr);
    Draw_Zav_Line(1, 2, 3, 4);
    EXPECT_EQ(out.Body(), " 1  2.000000 4.000000 6.000000 8.000000\n");

    double x[3] = {0, 1, 1}, y[3] = {0, 0, 2};
    // A positive n draws a closed polygon with n lines, so two points give a line there and one
    // back. A negative n leaves it open with one line fewer than points: -3 gives 2. Fewer than
    // two points draw nothing.
    struct Case { int n; int lines; } cases[] = {{1, 0}, {0, 0}, {-1, 0}, {-2, 1}, {-3, 2}, {2, 2}, {3, 3}};
    for (const Case& c : cases) {
        Capture p;
        Begin_Zav_Grafik(p.f, 0, 0, 10, 5, 1, 0, nullptr);
        Draw_Zav_Polygon(c.n, x, y);
        std::string body = p.Body();
        int lines = 0;
        // Coordinates are printed with six decimals, so this pattern matches only the code at the
        // start of a line.
        for (size_t i = body.find(" 1  "); i != std::string::npos; i = body.find(" 1  ", i + 1)) lines++;
        EXPECT_EQ(lines, c.n == 0 || c.n == 1 || c.n == -1 ? 0 : c.lines) << c.n;
        if (c.n == 3) {
            // The closing edge runs from the first point to the last, not back from the last to
            // the first.
            EXPECT_EQ(body,
                      " 1  0.000000 0.000000 1.000000 0.000000\n"
                      " 1  1.000000 0.000000 1.000000 2.000000\n"
                      " 1  0.000000 0.000000 1.000000 2.000000\n");
        }
    }

    Capture r;
    Begin_Zav_Grafik(r.f, 0, 0, 10, 5, 1, 0, nullptr);
    // The arguments are the centre, the width and the height: x runs from 1 - 1 to 1 + 1 and y
    // from 1 - 2 to 1 + 2.
    Draw_Zav_Rect_Centered(1, 1, 2, 4);
    EXPECT_EQ(r.Body(),
              " 1  0.000000 -1.000000 0.000000 3.000000\n"
              " 1  0.000000 3.000000 2.000000 3.000000\n"
              " 1  2.000000 3.000000 2.000000 -1.000000\n"
              " 1  2.000000 -1.000000 0.000000 -1.000000\n");
}

TEST_F(ZavGrafik, RotationTurnsPointsAndFigureBoxStaysWorld) {
    // Heads do not empty the figure box, so it is emptied here before the first line counts.
    Reset_Zav_FigureBox();
    Begin_Zav_Grafik(out.f, 0, 0, 10, 10, 1, M_PI / 2, nullptr);
    Draw_Zav_Line(1, 0, 2, 3);
    // x' = x cos + y sin, y' = -x sin + y cos
    EXPECT_EQ(out.Body(), " 1  0.000000 -1.000000 3.000000 -2.000000\n");
    double px = 0, py = 0;
    Get_Zav_PaperPoint(1, 0, &px, &py);
    EXPECT_NEAR(px, 0, 1e-12);
    EXPECT_NEAR(py, -1, 1e-12);
    // Null outputs are allowed, so a caller can ask for just the values it needs.
    Get_Zav_PaperPoint(1, 0, nullptr, nullptr);
    double x1, y1, x2, y2;
    Get_Zav_FigureBox(&x1, &y1, &x2, &y2);
    EXPECT_EQ(x1, 1);
    EXPECT_EQ(y1, 0);
    EXPECT_EQ(x2, 2);
    EXPECT_EQ(y2, 3);
    // A new head does not empty the box; only the reset does.
    Begin_Zav_Grafik(out.f, 0, 0, 1, 1, 1, 0, nullptr);
    Get_Zav_FigureBox(&x1, nullptr, nullptr, nullptr);
    EXPECT_EQ(x1, 1);
    Reset_Zav_FigureBox();
    Get_Zav_FigureBox(&x1, &y1, &x2, &y2);
    // An empty box has its lower limits at 1e100 and its upper ones at -1e100, so a caller can
    // tell it by x1 > x2.
    EXPECT_EQ(x1, 1e100);
    EXPECT_EQ(x2, -1e100);
    double wx, wy;
    Begin_Zav_Grafik_XY(out.f, 0, 0, 1, 1, 0.5, 0.25, 0, nullptr);
    // A paper length is divided by the scale of each axis: 1 / 0.5 = 2 and 1 / 0.25 = 4.
    Get_Zav_WorldLength(1.0, &wx, &wy);
    EXPECT_DOUBLE_EQ(wx, 2);
    EXPECT_DOUBLE_EQ(wy, 4);
}

TEST_F(ZavGrafik, FilledAreas) {
    Begin_Zav_Grafik(out.f, 0, 0, 10, 5, 1, 0, nullptr);
    // The corners may come in any order. With normal axes the smaller x and the larger y are
    // written first, so 2, 5, 0, 1 becomes 0 5 2 1.
    Fill_Zav_Rect(2, 5, 0, 1);
    EXPECT_EQ(out.Body(), " 24  0.000000 5.000000 2.000000 1.000000\n");

    // Reversed axes order the corners the other way.
    Capture r;
    Begin_Zav_Grafik(r.f, 10, 5, 0, 0, 1, 0, nullptr);
    Fill_Zav_Rect(0, 1, 2, 5);
    EXPECT_EQ(r.Body(), " 24  2.000000 1.000000 0.000000 5.000000\n");

    Capture h;
    Begin_Zav_Grafik(h.f, 0, 0, 10, 5, 1, 0, nullptr);
    // The hole is a second box written after the fill pattern is set to 0, so the order of the
    // three lines matters. The inner corners are sorted like the outer ones.
    Fill_Zav_Rect_Hole(0, 0, 4, 4, 3, 3, 1, 1);
    Fill_Zav_Rect_Hole(0, 0, 4, 4, 0, 1, 3, 3);  // touches the outer edge: no inner box
    EXPECT_EQ(h.Body(),
              " 24  0.000000 4.000000 4.000000 0.000000\n 20  0\n"
              " 24  1.000000 3.000000 3.000000 1.000000\n"
              " 24  0.000000 4.000000 4.000000 0.000000\n 20  0\n");

    Capture p;
    Begin_Zav_Grafik(p.f, 0, 0, 10, 5, 2, 0, nullptr);
    double x[32], y[32];
    for (int i = 0; i < 32; i++) x[i] = y[i] = i;
    // All points go on one line, scaled by 2 as they are written: the last one, 31, appears as 62.
    Write_Zav_FillPolygon(32, x, y);
    std::string body = p.Body();
    EXPECT_EQ(body.substr(0, 30), " 18 32 0.000000 0.000000 2.000");
    EXPECT_EQ(body.substr(body.size() - 22), " 62.000000 62.000000 \n");
    EXPECT_EQ(std::count(body.begin(), body.end(), '\n'), 1);
    EXPECT_EQ(x[31], 31);  // the caller's points keep their values

    Capture f;
    Begin_Zav_Grafik(f.f, 0, 0, 10, 5, 1, 0, nullptr);
    double tx[3] = {0, 1, 0}, ty[3] = {0, 0, 1};
    Write_Zav_FillTriangle(tx, ty);
    Set_Zav_FillPattern(12);
    // Switching patterns off writes pattern 0 at once. While they are off, setting pattern 12
    // writes nothing, and switching them on again writes nothing either.
    Set_Zav_FillPatternsOn(0);
    Fill_Zav_Polygon(3, tx, ty);  // nothing while fill patterns are off
    Set_Zav_FillPattern(12);
    // The width of 1 is split evenly about the axis, which puts the long edges at y = -0.5 and
    // 0.5.
    Draw_Zav_Bar(0, 0, 2, 0, 1, 1);  // outline only
    Set_Zav_FillPatternsOn(1);
    Fill_Zav_Polygon(3, tx, ty);
    Write_Zav_FillPolygon(0, tx, ty);
    EXPECT_EQ(f.Body(),
              " 18 3 0.000000 0.000000 1.000000 0.000000 0.000000 1.000000 \n"
              " 20  12\n 20  0\n"
              " 1  0.000000 -0.500000 2.000000 -0.500000\n"
              " 1  2.000000 -0.500000 2.000000 0.500000\n"
              " 1  2.000000 0.500000 0.000000 0.500000\n"
              " 1  0.000000 -0.500000 0.000000 0.500000\n"
              " 18 3 0.000000 0.000000 1.000000 0.000000 0.000000 1.000000 \n");

    Capture b;
    Begin_Zav_Grafik(b.f, 0, 0, 10, 5, 1, 0, nullptr);
    // The sign of the -0.000000 belongs to the expected text, so even a harmless change in the
    // order of the corner arithmetic can fail this test.
    Draw_Zav_Bar(0, 0, 0, 2, 1, 0);  // fill only, along +y (cos 90 degrees is not quite 0)
    EXPECT_EQ(b.Body(), " 18 4 0.500000 -0.000000 0.500000 2.000000 -0.500000 2.000000 -0.500000 0.000000 \n");
}

TEST_F(ZavGrafik, Texts) {
    // Codes 10 and 3 are preceded by a code 14 line with the angle in degrees, while codes 2 and 9
    // ignore the text angle. Codes 9 and 10 write the scaled point twice. The bytes 0xAE and 0xAF
    // enclose the text.
    Begin_Zav_Grafik(out.f, 0, 0, 10, 5, 2, 0, nullptr);
    Set_Zav_TextAngle(M_PI / 2);
    Draw_Zav_Text(1, 1, "A");
    Draw_Zav_Text_Angled(1, 2, "B");
    // Selectors 0 and 1 give the anchor 192 + 8 + 4 = 204.
    Draw_Zav_Textf(0, 0, 0, 1, "%d cm", 5);
    Draw_Zav_Text_Plain(1, 0, "C");
    Draw_Zav_Text_Horizontal(1, 0, "D");
    // Vertical text keeps the centred anchor 210 and adds 256, which makes 466.
    Draw_Zav_Text_Vertical(1, 0, "E");
    Draw_Zav_Text_Anchor212(0, 0, "F");
    Draw_Zav_Text_Anchor226(0, 0, "G");
    Draw_Zav_Text_Anchor202(0, 0, "H");
    Draw_Zav_Text_Horizontalf(0, 0, 4, 4, "%s", "I");
    EXPECT_EQ(out.Body(),
              " 14 90.000000 0\n 10 2.000000 2.000000 2.000000 2.000000 210 \xAE" "A\xAF\n"
              " 14 90.000000 0\n 3 2.000000 4.000000 \xAE" "B\xAF\n"
              " 14 90.000000 0\n 10 0.000000 0.000000 0.000000 0.000000 204 \xAE" "5 cm\xAF\n"
              " 2 2.000000 0.000000 \xAE" "C\xAF\n"
              " 9 2.000000 0.000000 2.000000 0.000000 210 \xAE" "D\xAF\n"
              " 9 2.000000 0.000000 2.000000 0.000000 466 \xAE" "E\xAF\n"
              " 9 0.000000 0.000000 0.000000 0.000000 212 \xAE" "F\xAF\n"
              " 9 0.000000 0.000000 0.000000 0.000000 226 \xAE" "G\xAF\n"
              " 9 0.000000 0.000000 0.000000 0.000000 202 \xAE" "H\xAF\n"
              " 9 0.000000 0.000000 0.000000 0.000000 210 \xAE" "I\xAF\n");

    // A rotated figure: code 10 turns the point, code 9 does not; the angle is alpha - theta.
    Capture r;
    // The text angle is 0 after the new head, so the written angle is 0 - 90 degrees; the point
    // (1,0) turns to (0,-1).
    Begin_Zav_Grafik(r.f, 0, 0, 10, 10, 1, M_PI / 2, nullptr);
    Draw_Zav_Text(1, 0, "x");
    Draw_Zav_Text_Horizontal(1, 0, "y");
    EXPECT_EQ(r.Body(),
              " 14 -90.000000 0\n 10 0.000000 -1.000000 0.000000 -1.000000 210 \xAE" "x\xAF\n"
              " 9 1.000000 0.000000 1.000000 0.000000 210 \xAE" "y\xAF\n");

    Capture l;
    Begin_Zav_Grafik(l.f, 0, 0, 10, 5, 1, 0, nullptr);
    std::string longer(300, 'z');
    Draw_Zav_Textf(0, 0, 4, 4, "%s", longer.c_str());
    std::string body = l.Body();
    // The bytes between the two quotes are counted: of the 300 characters 255 are left.
    size_t open = body.find('\xAE'), close = body.find('\xAF');
    EXPECT_EQ(close - open - 1, 255u);
}

TEST_F(ZavGrafik, NoStreamNoOutput) {
    // Without a stream both calls must simply return.
    Draw_Zav_Line(0, 0, 1, 1);  // before any head
    Set_Zav_FillPattern(3);
    Begin_Zav_Grafik(out.f, 0, 0, 1, 1, 1, 0, nullptr);
    Capture other;
    // The pushed stream gets no head, which is why it is compared with Text() and not with Body().
    // After the pop, drawing goes on in the first stream.
    Push_Zav_GrafikDatei(other.f);
    Draw_Zav_Line(0, 0, 1, 1);
    Pop_Zav_GrafikDatei();
    Draw_Zav_Line(0, 0, 2, 2);
    EXPECT_EQ(other.Text(), " 1  0.000000 0.000000 1.000000 1.000000\n");
    EXPECT_EQ(out.Body(), " 1  0.000000 0.000000 2.000000 2.000000\n");
}

TEST_F(ZavGrafik, GroupsAndColourMode) {
    Begin_Zav_Grafik(out.f, 0, 0, 10, 5, 1, 0, nullptr);
    Set_Zav_TextAngle(0.25);
    // A group saves the text angle and its end brings it back, so the 1.0 set inside does not
    // outlive the group.
    Begin_Zav_Group();
    Set_Zav_TextAngle(1.0);
    End_Zav_Group();
    EXPECT_DOUBLE_EQ(Get_Zav_TextAngle(), 0.25);
    // Outside colour mode: no codes 50 to 62.
    Set_Zav_Color_RGB(10, 20, 30);
    Set_Zav_Color2_Packed(0x102030);
    Set_Zav_ColorLightness(50);
    Begin_Zav_ColorPart();
    Begin_Zav_MonoPart();
    End_Zav_ColorPart();
    Set_Zav_ColorFill(3, 4);
    EXPECT_EQ(out.Body(), " 30\n 31\n");

    Capture c;
    Begin_Zav_Grafik(c.f, 0, 0, 10, 5, 1, 0, nullptr);
    Set_Zav_ColorMode(1);
    EXPECT_EQ(Get_Zav_ColorMode(), 1);
    // In colour mode each group line, 30 and 31, is followed by a second code, 52 and 53.
    Begin_Zav_Group();
    End_Zav_Group();
    Set_Zav_ColorLightness(0);             // the colour remembered from before
    Set_Zav_Color_Packed(0x3296C8);        // r 200, g 150, b 50
    Set_Zav_Color2_RGB(0, 0, 255);
    Set_Zav_Color2Lightness(-100);         // black
    Begin_Zav_ColorPart();
    Begin_Zav_MonoPart();
    End_Zav_ColorPart();
    // The colour "62 7" and the pattern "20 12" are wrapped in the codes 61, 59 and 60 that the
    // part calls also use.
    Set_Zav_ColorFill(7, 12);
    // With patterns off, this call and the fill after it add just one line with pattern 0.
    Set_Zav_FillPatternsOn(0);
    Set_Zav_ColorFill(7, 12);
    EXPECT_EQ(c.Body(),
              " 30\n 52\n 31\n 53\n50 10 20 30\n50 200 150 50\n51 0 0 255\n51 0 0 0\n"
              "61\n59\n60\n61\n62 7\n59\n 20  12\n60\n20 0\n");
    EXPECT_EQ(Get_Zav_GrafikState()->fill_color, 7);
}

TEST_F(ZavGrafik, LightenedColoursStayInRange) {
    Begin_Zav_Grafik(out.f, 0, 0, 10, 5, 1, 0, nullptr);
    Set_Zav_ColorMode(1);
    Set_Zav_Color_RGB(200, 180, 160);
    Set_Zav_ColorLightness(80);  // lightness above 1
    // The lightness of 80 stays in force for the next colour, so the written values are not simply
    // the clamped 0, 255 and 100.
    Set_Zav_Color_RGB(-20, 300, 100);  // green would come out as 256
    EXPECT_EQ(out.Body(), "50 200 180 160\n50 255 255 255\n50 248 255 251\n");
    // The remembered components are kept as given.
    EXPECT_EQ(Get_Zav_GrafikState()->color50.g, 300);
}

TEST_F(ZavGrafik, LineStylesAndPacking) {
    Begin_Zav_Grafik(out.f, 0, 0, 10, 5, 1, 0, nullptr);
    // After code 38 come the number of dash lengths, the lengths and a closing 0. Styles 1 to 4
    // are dashed; 5 lies beyond them and is written as a solid line like 0.
    for (int t = 0; t <= 5; t++) Set_Zav_LineStyle(t);
    EXPECT_EQ(out.Body(),
              " 38 0   0\n 38 2 0.1 0.1 0\n 38 2 0.03 0.05 0\n 38 4 0.28 0.05 0.04 0.05 0\n"
              " 38 2 0.01 0.28 0\n 38 0   0\n");
    // Red is the lowest byte: 1 + 2 * 256 + 3 * 65536.
    EXPECT_EQ(Pack_Zav_RGB(1, 2, 3), 0x030201);
    // Components are limited before packing, to 0, 255 and 255; otherwise -5 would spill into the
    // other bytes.
    EXPECT_EQ(Pack_Zav_RGB(-5, 300, 255), 0xFFFF00);
    int r, g, b;
    Unpack_Zav_RGB(0x030201, &r, &g, &b);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(g, 2);
    EXPECT_EQ(b, 3);
    Unpack_Zav_RGB(0x030201, nullptr, nullptr, nullptr);
}

TEST_F(ZavGrafik, ChooseScale) {
    EXPECT_EQ(Choose_Zav_Scale(15, 20, 3, 1), 2);
    EXPECT_EQ(Choose_Zav_Scale(100, 100, 0.1, 0.1), 0);
    // The scale has to be strictly smaller than the available ratio, so one that would fit exactly
    // is passed over for the next.
    EXPECT_EQ(Choose_Zav_Scale(20, 20, 10, 10), 4);  // m = 0.02: 1/50 is not below it
    ZW_Reset_Layer();
    Set_Message_Mode(MESSAGE_MODE_NOWHERE);
    // The message goes to stderr even in this mode, so the capture has to start before the call.
    testing::internal::CaptureStderr();
    EXPECT_EQ(Choose_Zav_Scale(1, 1, 100, 100), -1);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Druckliste zu klein!"), std::string::npos);
    EXPECT_EQ(MessageState.mode, MESSAGE_MODE_NOWHERE);  // the mode is kept
}

TEST_F(ZavGrafik, FormatLevelAndMirror) {
    EXPECT_EQ(Get_Zav_FormatLevel(), 338);
    Set_Zav_FormatLevel(334);
    EXPECT_EQ(Get_Zav_FormatLevel(), 334);
    Set_Zav_DimensionMode(5);
    EXPECT_EQ(Get_Zav_GrafikState()->dimension_mode, 5);

    // The mirror entries are plain function pointers, so the lambdas cannot capture a local; a
    // static can be used without capture. It outlives the test, hence the clear() for repeated
    // runs.
    static std::vector<std::string> calls;
    calls.clear();
    // The empty initialiser leaves all unset entries null, among them the one for the end of a
    // group.
    ZavPlotMirror m = {};
    m.line = [](double x1, double y1, double x2, double y2) {
        char b[100];
        crt_snprintf(b, sizeof b, "line %g %g %g %g", x1, y1, x2, y2);
        calls.push_back(b);
    };
    m.text = [](int kind, double x, double y, int, int, const char* t) {
        char b[100];
        crt_snprintf(b, sizeof b, "text %d %g %g %s", kind, x, y, t);
        calls.push_back(b);
    };
    m.group_begin = [] { calls.push_back("open"); };
    Set_Zav_PlotMirror(&m);
    Begin_Zav_Grafik(out.f, 0, 0, 10, 5, 2, 0, nullptr);
    Draw_Zav_Line(1, 2, 3, 4);
    Draw_Zav_Text_Vertical(1, 1, "v");
    Begin_Zav_Group();
    End_Zav_Group();  // no entry: nothing called
    // This one is an ASSERT because the lines below index into calls.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0], "line 1 2 3 4");  // world units, not scaled
    EXPECT_EQ(calls[1], "text 5 1 1 v");
    EXPECT_EQ(calls[2], "open");
}

}  // namespace
