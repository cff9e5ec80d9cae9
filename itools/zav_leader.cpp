// Leaders with formatted texts, point symbols and hatched bands of the listing graphics.
#include "itools/zav_leader.h"

#include <cmath>
#include <cstdarg>
#include <cstring>

#include "itools/geo_plane.h"
#include "platform/msvcrt/msvcrt.h"
#include "itools/tool_strings.h"
#include "itools/zav_curves.h"
#include "itools/zav_grafik.h"
#include "itools/zav_plotfile.h"

namespace {

constexpr double PI = 3.141592653589793;
constexpr int LEADER_TEXT_SIZE = 256;  // 255 characters and the terminator

// Formats into buf (LEADER_TEXT_SIZE bytes, always terminated) and removes
// trailing blanks; returns the length.
int Format_Leader_Text(char* buf, const char* format, va_list ap)
{
    buf[0] = '\0';
    if (format != nullptr && crt_vsnprintf(buf, LEADER_TEXT_SIZE, format, ap) < 0) buf[0] = '\0';
    // Trimming and strlen need a terminator even if the formatter filled the whole buffer without
    // writing one.
    buf[LEADER_TEXT_SIZE - 1] = '\0';
    Trim_Trailing_Blanks(buf);
    return static_cast<int>(std::strlen(buf));
}

// Fetched anew for each write, because the stream in the state can change between two calls.
FILE* Stream()
{
    return Get_Zav_GrafikState()->stream;
}

void Pen(int pen)
{
    Print_To_Stream(Stream(), " 4 %d\n", pen);
}

void Line_Width(double w)
{
    Print_To_Stream(Stream(), " 6 %lf\n", w);
}

// Leader from P1 to whichever of the leg end and the knee is nearer, then the
// leg; true when the leader runs to the leg end.
bool Draw_Leader_And_Leg(double x1, double y1, double x2, double y2, double xe)
{
    // Squared distances are enough for the comparison. The y parts are equal, so x decides: with
    // x1 = 10, x2 = 4 and xe = 8 the squares are 4 and 36 and the leader runs to the leg end. A
    // tie goes to the knee.
    double de = (xe - x1) * (xe - x1) + (y2 - y1) * (y2 - y1);
    double dk = (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
    bool to_end = de < dk;
    if (to_end)
        Draw_Zav_Line(x1, y1, xe, y2);
    else
        Draw_Zav_Line(x1, y1, x2, y2);
    Draw_Zav_Line(x2, y2, xe, y2);
    return to_end;
}

// A filled polygon after its listing pattern and plot filling.
void Fill_Symbol_Part(int n, const double* x, const double* y, int pattern, int filling)
{
    Set_Zav_FillPattern(pattern);
    if (Is_Plot_File_Open()) {
        Set_Plot_LineType(0);
        Set_Plot_Pen(1);
        Set_Plot_Filling(filling);
    }
    if (Get_Zav_GrafikState()->fill_patterns_on) Write_Zav_FillPolygon(n, x, y);
}

void Fill_Symbol_Box(double xa, double ya, double xb, double yb, int pattern, int filling)
{
    double x[4] = {xa, xb, xb, xa};
    double y[4] = {ya, ya, yb, yb};
    Fill_Symbol_Part(4, x, y, pattern, filling);
}

// The bar of the support symbols: three stripes between xa and xb.
void Fill_Symbol_Stripes(double xa, double xb, double y, double s, bool reversed)
{
    Fill_Symbol_Box(xa, y - s / 2, xb, y - s / 4, reversed ? 1 : 19, reversed ? 4 : 1);
    Fill_Symbol_Box(xa, y - s / 4, xb, y + s / 4, 11, 3);
    Fill_Symbol_Box(xa, y + s / 4, xb, y + s / 2, reversed ? 19 : 1, reversed ? 1 : 4);
}

void Dash_Dot_Axis(void)
{
    Line_Width(0.015);
    Print_To_Stream(Stream(), " 38 %d %s %d\n", 4, "0.28 0.05 0.04 0.05", 0);
    if (Is_Plot_File_Open()) Set_Plot_LineType(2);
}

// Hexagon of circumradius r about (x, y), corners from the right lower one on.
void Fill_Hexagon(double x, double y, double half_width, double r, int pattern, int filling)
{
    double hx[6] = {x + half_width, x, x - half_width, x - half_width, x, x + half_width};
    double hy[6] = {y - r / 2, y - r, y - r / 2, y + r / 2, y + r, y + r / 2};
    Fill_Symbol_Part(6, hx, hy, pattern, filling);
}

void Heavy_Solid(void)
{
    Line_Width(0.035);
    Set_Zav_LineStyle(0);
    if (Is_Plot_File_Open()) {
        Set_Plot_Pen(3);
        Set_Plot_LineType(0);
    }
}

}  // namespace

// Needs a block head first: sy is 0 at process start, and the paper lengths here are divided by it
// to get world lengths.
void Draw_Zav_Leaderf(double x1, double y1, double x2, double y2, double h, const char* format,
                      ...)
{
    char text[LEADER_TEXT_SIZE];
    va_list ap;
    va_start(ap, format);
    int n = Format_Leader_Text(text, format, ap);
    va_end(ap);

    ZavGrafikState* g = Get_Zav_GrafikState();
    double sy = g->sy;
    Begin_Zav_Group();
    Pen(1);
    Set_Zav_LineStyle(0);
    // The leg is n + 1 text heights long. For h = 0.2, nine characters and sy = 0.5 that is (0.2 +
    // 1.8) / 0.5 = 4 world units.
    double xe = x2 + (h + n * h) / sy;
    if (Is_Plot_File_Open()) {
        Set_Plot_LineType(0);
        Set_Plot_Pen(0);
        Set_Plot_Filling(5);
        Set_Plot_Font(4);
    }
    bool to_end = Draw_Leader_And_Leg(x1, y1, x2, y2, xe);
    // Keeps the text 0.2 h above the leg on paper, whichever way y runs.
    double ty = g->y_reversed ? y2 - 0.2 * h / sy : y2 + 0.2 * h / sy;
    // The text is anchored 0.6 h inside the leg, at the end where the leader meets it.
    if (to_end)
        Draw_Zav_Textf(xe - 0.6 * h / sy, ty, 2, 1, "%s", text);
    else
        Draw_Zav_Textf(x2 + 0.6 * h / sy, ty, 2, 3, "%s", text);
    End_Zav_Group();
}

// Differs from Draw_Zav_Leaderf in that the text starts at the knee even when the leader runs to
// the leg end. It also needs a block head for sy.
void Draw_Zav_Leaderf_Triangle(double x1, double y1, double x2, double y2, int no_triangle,
                               double h, const char* format, ...)
{
    char text[LEADER_TEXT_SIZE];
    va_list ap;
    va_start(ap, format);
    int n = Format_Leader_Text(text, format, ap);
    va_end(ap);

    ZavGrafikState* g = Get_Zav_GrafikState();
    double sy = g->sy;
    Begin_Zav_Group();
    Pen(1);
    Set_Zav_LineStyle(0);
    Print_To_Stream(g->stream, " 13 %lf\n", h);
    // Room for the text and two more characters, the latter for the triangle: h = 0.25, n = 8 and
    // sy = 1 give 0.82 * 0.25 * 10 = 2.05.
    double xe = x2 + 0.82 * h * (n + 2) / sy;
    Draw_Leader_And_Leg(x1, y1, x2, y2, xe);

    // The signed height makes both the text offset and the triangle point upwards on paper.
    double gh = g->y_reversed ? -h : h;
    double ty = y2 + 0.2 * gh / sy;
    Draw_Zav_Textf(x2 + 0.1 * h / sy, ty, 2, 3, "%s", text);
    Set_Zav_FillPattern(1);
    if (no_triangle == 0) {
        // A right triangle behind the text, with both legs h long and the right angle at kx. For h
        // = 0.25, n = 8 and sy = 1 it starts 1.92 after the knee.
        double kx = x2 + 0.96 * h * n / sy;
        double tx[3] = {kx, kx + h / sy, kx};
        double tyv[3] = {ty, ty, ty + gh / sy};
        if (Is_Plot_File_Open()) Set_Plot_Filling(0);
        if (g->fill_patterns_on) Write_Zav_FillTriangle(tx, tyv);
        // The outline is drawn even when fill patterns are off, so the triangle stays visible.
        Pen(2);
        Draw_Zav_Line(tx[0], tyv[0], tx[1], tyv[1]);
        Draw_Zav_Line(tx[1], tyv[1], tx[2], tyv[2]);
        Draw_Zav_Line(tx[0], tyv[0], tx[2], tyv[2]);
    }
    End_Zav_Group();
}

// Sizes are world units: s scales the symbol, while the margins of 4 and 5 are fixed whatever s
// is. Only types 4 and 5 use e, as extra length.
void Draw_Zav_PointSymbol(int unused, int type, double s, double x, double y, double e)
{
    (void)unused;
    bool reversed = Get_Zav_GrafikState()->y_reversed != 0;
    Begin_Zav_Group();
    Line_Width(0.02);
    switch (type) {
    // Built from x to the right. With x = 0 and s = 20 the plate covers 0 to 4, the stripes 4 to
    // 14, the last box 14 to 19, and the axis runs from -16 to 34.
    case 1: {
        double c = x + 4;
        Fill_Symbol_Box(x, y - s / 2 - 4, c, y + s / 2 + 4, 1, 4);
        Fill_Symbol_Stripes(c, c + s / 2, y, s, reversed);
        Fill_Symbol_Box(c + s / 2, y - 0.34 * s, c + s / 2 + 5, y + 0.34 * s, 20, 3);
        Dash_Dot_Axis();
        Draw_Zav_Line(c - s, y, c + s / 2 + s, y);
        break;
    }
    // Built from x to the left, without the end box of type 1. With x = 0 and s = 20 the plate
    // covers -4 to 0, the stripes -14 to -4, and the axis runs from -34 to 16.
    case 0: {
        double c = x - 4;
        Fill_Symbol_Box(c, y - s / 2 - 4, x, y + s / 2 + 4, 1, 4);
        Fill_Symbol_Stripes(c - s / 2, c, y, s, reversed);
        Dash_Dot_Axis();
        Draw_Zav_Line(c - s / 2 - s, y, c + s, y);
        break;
    }
    case 2:
    case 3:
        Fill_Hexagon(x, y, 0.433 * s, s / 2, 43, 3);
        // The half-size hexagon must come after the large one, which would otherwise cover it.
        if (type == 3) Fill_Hexagon(x, y, 0.216 * s, s / 4, 1, 4);
        Line_Width(0.015);
        Set_Zav_LineStyle(0);
        Draw_Zav_Line(x - 0.8 * s, y, x + 0.8 * s, y);
        Draw_Zav_Line(x, y - 0.8 * s, x, y + 0.8 * s);
        break;
    case 4:
    case 5: {
        // The line reaches r beyond both x and x + e, with a cross tick q inside each end. For x =
        // 0, s = 20 and e = 30 it runs from -10 to 40 with ticks at -5 and 35.
        double r = s / 2, q = s / 4, xe = x + e + r;
        Heavy_Solid();
        Draw_Zav_Line(x - r, y, xe, y);
        Draw_Zav_Line(x - r + q, y - q, x - r + q, y + q);
        Draw_Zav_Line(xe - q, y - q, xe - q, y + q);
        if (type == 4) {
            // The sign keeps the added hook on the same side on paper when y is reversed.
            double sg = reversed ? -1.0 : 1.0;
            Draw_Zav_Line(xe - q, y + sg * q, xe, y + sg * r);
            Draw_Zav_Line(xe, y + sg * r, xe + 0.12 * s, y + sg * 0.38 * s);
        }
        break;
    }
    case 6:
    case 7: {
        double d = 0.6 * s;
        Heavy_Solid();
        Draw_Zav_Line(x, y - d, x, y + d);
        Draw_Zav_Line(x - d, y, x + d, y);
        Set_Zav_FillPattern(64);
        if (Is_Plot_File_Open()) Set_Plot_Filling(0);
        Fill_Zav_Circle(x, y, 0.2 * s);
        if (type == 6) {
            double sg = reversed ? -1.0 : 1.0;
            Draw_Zav_Line(x, y, x + 0.426 * s, y + sg * 0.426 * s);
            Draw_Zav_Line(x + 0.426 * s, y + sg * 0.426 * s, x + 0.546 * s, y + sg * 0.246 * s);
        }
        break;
    }
    // An unknown type leaves a group that holds only the line width.
    default:
        break;
    }
    End_Zav_Group();
}

// Two corners are the given line, the other two are shifted by (ox, oy); (vx, vy) is one hatch
// stroke for the plot file. At angle 0 sides 0 and 2 shift y by -w, sides 1 and 3 by +w.
void Draw_Zav_HatchedBand(double x1, double y1, double x2, double y2, double w, int side)
{
    double a = Calc_Line_Angle(x1, y1, x2, y2);
    double c = std::cos(a), s = std::sin(a);
    double ox = 0.0, oy = 0.0, vx = 0.0, vy = 0.0;
    switch (side) {
    case 0:
        ox = -w * s; oy = -w * c;
        // 1.41 stands for the root of 2, so a stroke at 45 degrees spans about w in both
        // directions: w = 2 at angle 0 gives about (-1.99, -1.99).
        vx = 1.41 * w * std::sin(a - PI / 4); vy = -1.41 * w * std::cos(a - PI / 4);
        break;
    case 1:
        ox = w * s; oy = w * c;
        vx = 1.41 * w * std::sin(a - PI / 4); vy = 1.41 * w * std::cos(a - PI / 4);
        break;
    case 2:
        ox = w * s; oy = -w * c;
        vx = 1.41 * w * std::sin(a + PI / 4); vy = 1.41 * w * std::cos(a + PI / 4);
        break;
    case 3:
        ox = -w * s; oy = w * c;
        vx = 1.41 * w * std::sin(a - PI / 4); vy = 1.41 * w * std::cos(a - PI / 4);
        break;
    // Any other side leaves the offsets at 0, and the band collapses onto the line.
    default:
        break;
    }

    ZavGrafikState* g = Get_Zav_GrafikState();
    Begin_Zav_Group();
    Line_Width(0.0);
    Print_To_Stream(g->stream, " 38 %d %s %d\n", 2, "0.01 0.55", 0);
    Set_Zav_FillPattern(45);

    // The band in a fixed order: from the corner with the smallest x (then
    // the lowest y in the block's vertical direction) around the band towards
    // its neighbour of larger x, so that the quadrilateral never crosses itself.
    double qx[4] = {x1, x2, x2 + ox, x1 + ox};
    double qy[4] = {y1, y2, y2 + oy, y1 + oy};
    double ydir = g->y_reversed ? -1.0 : 1.0;
    auto before = [&](int i, int j) {
        if (qx[i] != qx[j]) return qx[i] < qx[j];
        return qy[i] * ydir < qy[j] * ydir;
    };
    int first = 0;
    for (int i = 1; i < 4; i++)
        if (before(i, first)) first = i;
    int next = (first + 1) % 4, prev = (first + 3) % 4;
    // A step of 3 modulo 4 walks backwards. With y reversed and corners 0 to 3 at (0,0), (10,0),
    // (10,2), (0,2), the start is corner 3; its next neighbour 0 has the smaller x, so the order
    // becomes 3, 2, 1, 0.
    int step = before(next, prev) ? 3 : 1;
    double bx[4], by[4];
    for (int i = 0; i < 4; i++) {
        int k = (first + i * step) % 4;
        bx[i] = qx[k];
        by[i] = qy[k];
    }

    if (Is_Plot_File_Open()) {
        Set_Plot_LineType(0);
        Set_Plot_Pen(0);
        double xlo, ylo, xhi, yhi;
        Calc_Bounding_Box(4, bx, by, &xlo, &ylo, &xhi, &yhi);
        // Start points advance by w along the line's direction, taken as absolute values because
        // the walk begins at the lower corner of the bounding box.
        double dx = std::fabs(w * c), dy = std::fabs(w * s);
        // Without a step the start points would never leave the box.
        if (dx > 0 || dy > 0) {
            for (int k = 0;; k++) {
                double px = xlo + k * dx, py = ylo + k * dy;
                // Written as a negated test so that a coordinate that is not a number also ends
                // the loop.
                if (!(px <= xhi && py <= yhi)) break;
                // A stroke that would end on or beyond the upper limits is left out, not
                // shortened.
                if (px + vx < xhi && py + vy < yhi) Plot_Line(px, py, px + vx, py + vy);
            }
        }
    }
    // The pattern switch governs only this polygon; the plot strokes above do not depend on it.
    if (g->fill_patterns_on) Write_Zav_FillPolygon(4, bx, by);
    End_Zav_Group();
}
