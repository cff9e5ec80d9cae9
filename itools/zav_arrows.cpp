// Arrows, label lines, triangle marks and symbols and the hatched base of the listing graphics.
#include "itools/zav_arrows.h"

#include <cmath>
#include <cstring>

#include "itools/geo_plane.h"
#include "itools/tool_strings.h"
#include "itools/zav_curves.h"
#include "itools/zav_grafik.h"

namespace {

constexpr double PI = 3.141592653589793;
constexpr double DEG_TO_RAD = 0.017453292519943295;

// Fetches the state anew at each call and dereferences it unchecked, so it must exist before any
// writer here is used.
ZavGrafikState& S()
{
    return *Get_Zav_GrafikState();
}

const char* Safe(const char* t)
{
    return t ? t : "";
}

// +1 when the block's x axis runs to the right / its y axis upwards, else -1.
double Ox()
{
    return S().x_code == 3 ? -1.0 : 1.0;
}
double Oy()
{
    return S().y_reversed ? -1.0 : 1.0;
}

// Writes the same record 38 that sets the dashes in Draw_Zav_AxisDiagram, here with 0 and a blank
// in place of the dash lengths.
void Solid_Line()
{
    Print_To_Stream(S().stream, " 38 %d %s %d\n", 0, " ", 0);
}

void Arrow_Style(double text_height)
{
    ZavGrafikState& g = S();
    Print_To_Stream(g.stream, " 4 %d\n", 4);
    Solid_Line();
    Set_Zav_FillPattern(55);
    Print_To_Stream(g.stream, " 13 %lf\n", text_height);
    Print_To_Stream(g.stream, " 8 %d\n", 6);
}

// Six local points: shaft start and end, head tip and two base corners, text
// point; turned by angle and moved to (x, y), then drawn.
void Draw_Arrow_Points(double* px, double* py, double x, double y, double angle, const char* text)
{
    Transform_Points_To_Global(px, py, 6, x, y, angle, 1.0);
    Draw_Zav_Line(px[0], py[0], px[1], py[1]);
    if (S().fill_patterns_on) Write_Zav_FillTriangle(px + 2, py + 2);
    Draw_Zav_Text(px[5], py[5], Safe(text));
}

void Line_Width(double w)
{
    Print_To_Stream(S().stream, " 6 %lf\n", w);
}

}  // namespace

void Draw_Zav_Arrow(double x, double y, double length, double angle, const char* text)
{
    ZavGrafikState& g = S();
    Begin_Zav_Group();
    Arrow_Style(0.25 * length);
    // Paper sizes are divided by the scale of each axis, so the head keeps its paper size when sx
    // and sy differ.
    double hx = 0.2 * length / g.sx, hy = 0.2 * length / g.sy;
    double l;
    // The length uses the scale of the axis the arrow lies on, and scale_max for a slanted one.
    // Length 10 with sx = 2 and sy = 5 gives 5 world units at angle 0 and 2 at PI / 2. The
    // vertical directions are compared to four decimals, 0 and PI exactly.
    if (angle == 0.0 || angle == PI)
        l = length / g.sx;
    else if (Round_Decimals(std::fabs(angle - PI / 2), 4) == 0.0 ||
             Round_Decimals(std::fabs(angle - 3 * PI / 2), 4) == 0.0)
        l = length / g.sy;
    else
        l = length / g.scale_max;
    // The shaft stops half a head before the tip, so that its end stays inside the head and does
    // not blunt the point. The text sits one head length beyond the tip.
    double px[6] = {0.0, l - hx / 2, l, l - hx, l - hx, l + hx};
    double py[6] = {0.0, 0.0, 0.0, hy / 2, -hy / 2, 0.0};
    Draw_Arrow_Points(px, py, x, y, angle, text);
    // The cross bar is laid out along x, centred on the foot, and then turned 90 degrees further
    // than the arrow.
    double bx[2] = {-hx / 2, hx / 2}, by[2] = {0.0, 0.0};
    Transform_Points_To_Global(bx, by, 2, x, y, angle + PI / 2, 1.0);
    Draw_Zav_Line(bx[0], by[0], bx[1], by[1]);
    End_Zav_Group();
}

void Draw_Zav_ArrowPair(double x, double y, const char* text1, const char* text2, double length,
                        double angle)
{
    Begin_Zav_Group();
    // The text height has a floor of 0.1875, which applies to lengths below 0.75.
    Arrow_Style(std::fmax(0.25 * length, 0.1875));
    double l = length / S().scale_max;
    double d = 0.2 * l;
    double ax[6] = {0.0, l - d / 2, l, l - d, l - d, l};
    double ay[6] = {0.0, 0.0, 0.0, d / 2, -d / 2, -1.5 * d};
    Draw_Arrow_Points(ax, ay, x, y, angle, text1);
    // The second arrow lies along local y, so the same angle serves both. Both texts have an
    // offset of -1.5 * d, which puts each on the side facing away from the other arrow.
    double bx[6] = {0.0, 0.0, 0.0, -d / 2, d / 2, -1.5 * d};
    double by[6] = {0.0, l - d / 2, l, l - d, l - d, l};
    Draw_Arrow_Points(bx, by, x, y, angle, text2);
    End_Zav_Group();
}

void Draw_Zav_LabelLine(double x1, double y1, double x2, double y2, const char* upper,
                        const char* lower)
{
    // Null texts become empty first, because the first character of upper and the length of lower
    // are read below.
    upper = Safe(upper);
    lower = Safe(lower);
    ZavGrafikState& g = S();
    Begin_Zav_Group();
    Line_Width(0.017);
    double d = 0.35 / g.scale_max;
    double a = Calc_Line_Angle(x1, y1, x2, y2);
    double c = std::cos(a), s = std::sin(a);
    double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    // Without an upper text the line is opened for the lower one. This is half the gap, an eighth
    // of a character height of 0.25 being allowed twice per character: 8 characters at scale_max 1
    // give 0.5 to each side of the middle.
    double gap = upper[0] != '\0' ? 0.0 : (double)std::strlen(lower) * 0.25 / (4 * g.scale_max);
    Draw_Zav_Line(x1, y1, mx - gap * c, my - gap * s);
    Draw_Zav_Line(mx + gap * c, my + gap * s, x2, y2);
    // Each head is two strokes at 18 degrees to the line. They are added at the first point and
    // subtracted at the second, so both heads open towards the middle.
    const double t = PI / 10;
    Draw_Zav_Line(x1 + d * std::cos(a + t), y1 + d * std::sin(a + t), x1, y1);
    Draw_Zav_Line(x1 + d * std::cos(a - t), y1 + d * std::sin(a - t), x1, y1);
    Draw_Zav_Line(x2 - d * std::cos(a + t), y2 - d * std::sin(a + t), x2, y2);
    Draw_Zav_Line(x2 - d * std::cos(a - t), y2 - d * std::sin(a - t), x2, y2);
    Set_Zav_TextAngle(a);
    Print_To_Stream(g.stream, " 13 %lf\n", 0.25);
    double off = 0.2 / g.sy;
    Draw_Zav_Text(mx - off * s, my + off * c, upper);
    if (upper[0] != '\0')
        Draw_Zav_Text(mx + off * s, my - off * c, lower);
    else
        Draw_Zav_Text(mx, my, lower);
    End_Zav_Group();
}

namespace {

// The triangle of the marks: tip (x, y), base corners above it on paper.
void Mark_Triangle(double x, double y, double size, double* tx, double* ty)
{
    ZavGrafikState& g = S();
    double dx = 0.16 * Ox() * size / g.sx, dy = 0.22 * Oy() * size / g.sy;
    tx[0] = x;
    ty[0] = y;
    tx[1] = x + dx;
    ty[1] = y + dy;
    tx[2] = x - dx;
    ty[2] = y + dy;
}

// fx and fy are offsets on paper in units of size, right and up positive whatever way the axes of
// the block run.
void Mark_Text(double x, double y, double size, double fx, double fy, const char* text)
{
    ZavGrafikState& g = S();
    Draw_Zav_Text_Angled(x + fx * Ox() * size / g.sx, y + fy * Oy() * size / g.sy, Safe(text));
}

}  // namespace

void Draw_Zav_TriangleMark(double x, double y, const char* text, int filled, double size)
{
    ZavGrafikState& g = S();
    Begin_Zav_Group();
    double tx[3], ty[3];
    Mark_Triangle(x, y, size, tx, ty);
    Set_Zav_FillPattern(filled ? 64 : 0);
    if (g.fill_patterns_on) Write_Zav_FillTriangle(tx, ty);
    // The outline follows the fill, so the fill cannot cover it; it is also drawn when fill
    // patterns are off.
    Draw_Zav_Polygon(3, tx, ty);
    Print_To_Stream(g.stream, " 13 %lf\n", 0.24 * size);
    Set_Zav_TextAngle(0.0);
    Mark_Text(x, y, size, -0.14, 0.33, text);
    End_Zav_Group();
}

void Draw_Zav_TriangleMark_Line(double x, double y, double w, const char* text1,
                                const char* text2, int fill, double size)
{
    ZavGrafikState& g = S();
    Begin_Zav_Group();
    Line_Width(0.035 * size);
    Set_Zav_FillPattern(fill);
    double tx[3], ty[3];
    Mark_Triangle(x, y, size, tx, ty);
    Draw_Zav_Polygon(3, tx, ty);
    if (g.fill_patterns_on) Write_Zav_FillTriangle(tx, ty);
    // The line starts just outside the left base corner, 0.17 against 0.16, and runs through the
    // tip to w.
    Draw_Zav_Line(x - 0.17 * Ox() * size / g.sx, y, x + w * Ox() * size / g.sx, y);
    Print_To_Stream(g.stream, " 13 %lf\n", 0.24 * size);
    Set_Zav_TextAngle(0.0);
    Mark_Text(x, y, size, -0.14, 0.33, text1);
    Print_To_Stream(g.stream, " 13 %lf\n", 0.2 * size);
    Print_To_Stream(g.stream, " 8 %d\n", 0);
    Line_Width(0.02 * size);
    Print_To_Stream(g.stream, " 16 %lf\n", 0.05 * size / g.sx);
    // The second text starts to the right of the triangle and a little above the line, in the
    // smaller height set just before.
    Mark_Text(x, y, size, 0.25, 0.1, text2);
    End_Zav_Group();
}

void Draw_Zav_TriangleMark_Ground(double x, double y, const char* text, double size)
{
    ZavGrafikState& g = S();
    Begin_Zav_Group();
    // The mark opens and closes a group of its own inside this one, so each Begin_Zav_Group still
    // needs its own End_Zav_Group.
    Draw_Zav_TriangleMark(x, y, text, 1, size);
    double ox = Ox() * size / g.sx, oy = Oy() * size / g.sy;
    Draw_Zav_Line(x - 0.16 * ox, y - 0.08 * oy, x + 0.16 * ox, y - 0.08 * oy);
    Draw_Zav_Line(x - 0.1 * ox, y - 0.16 * oy, x + 0.1 * ox, y - 0.16 * oy);
    End_Zav_Group();
}

// The triangle is built with its tip at the origin, so the turn leaves the tip on (x, y). The
// angle is in degrees and is negated, because the transform takes radians in the opposite sense.
void Draw_Zav_TriangleSymbol(double x, double y, double angle, int fill, int circle, int line,
                             double size)
{
    ZavGrafikState& g = S();
    double p = 0.08 * Ox() * size / g.sx, q = 0.15 * Oy() * size / g.sy, e = 0.04 * size / g.sy;
    double px[5] = {0.0, p, -p, p, -p};
    double py[5] = {0.0, -q, -q, -q - e, -q - e};
    Transform_Points_To_Global(px, py, 5, x, y, -angle * DEG_TO_RAD, 1.0);
    Begin_Zav_Group();
    Set_Zav_FillPattern(fill);
    if (g.fill_patterns_on) Write_Zav_FillTriangle(px, py);
    Line_Width(0.015 * size);
    Draw_Zav_Polygon(3, px, py);
    if (line) Draw_Zav_Line(px[3], py[3], px[4], py[4]);
    // The circle is centred on the tip and comes last with pattern 0, so it lies over the
    // triangle.
    if (circle) {
        double d = 0.065 * size / g.sx;
        Set_Zav_FillPattern(0);
        Draw_Zav_Arc(x, y, d, 0.0, 360.0);
        Fill_Zav_Circle(x, y, d);
    }
    End_Zav_Group();
}

void Draw_Zav_HatchedBase(double x, double y, double angle, double size)
{
    ZavGrafikState& g = S();
    double p = 0.15 * size / g.sx, q = 0.1 * size / g.sy;
    double px[5] = {0.0, p, p, -p, -p};
    double py[5] = {0.0, 0.0, q, q, 0.0};
    Transform_Points_To_Global(px, py, 5, x, y, -angle * DEG_TO_RAD, 1.0);
    Begin_Zav_Group();
    Line_Width(0.015 * size);
    Draw_Zav_Line(px[1], py[1], px[4], py[4]);
    Print_To_Stream(g.stream, " 4 %d\n", 1);
    // One step is a sixth of the base. Stroke k begins k steps along the base and ends k - 1 steps
    // along the far side, which gives the slant. At angle 0 with size and scales 1, the first runs
    // from (-0.10, 0) to (-0.15, 0.1) and the last from (0.15, 0) to (0.10, 0.1).
    double dx = (px[1] - px[4]) / 6, dy = (py[1] - py[4]) / 6;
    for (int k = 1; k <= 6; k++)
        Draw_Zav_Line(px[4] + k * dx, py[4] + k * dy, px[3] + (k - 1) * dx, py[3] + (k - 1) * dy);
    End_Zav_Group();
}
