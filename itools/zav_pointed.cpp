// Arrows that point at a point of the listing graphics: arrow heads, with a text, arc arrows,
// vertical and horizontal arrows and arrow bands.
#include "itools/zav_pointed.h"

#include <cmath>
#include <cstring>

#include "itools/geo_plane.h"
#include "itools/tool_strings.h"
#include "itools/zav_curves.h"
#include "itools/zav_grafik.h"

namespace {

// Draws arrows into the listing from lines, polygons, filled triangles and texts. The general
// arrows are laid out along the x axis with the tip at the origin, turned and moved to their
// place, then drawn in one of three styles; the arc arrow and the band build on the arrow with
// text, while the vertical and horizontal arrows compute their own points. Style records go
// straight to the listing stream inside a group, ahead of the text they are meant for.
constexpr double PI = 3.141592653589793;
constexpr double TWO_PI = 2.0 * PI;
constexpr double RAD_TO_DEG = 57.29577951308232;
constexpr int ARROW_PATTERN = 55;
constexpr int TEXT_FONT = 6;

FILE* Stream()
{
    return Get_Zav_GrafikState()->stream;
}

void Fill_Head(const double* x, const double* y)
{
    if (Get_Zav_GrafikState()->fill_patterns_on) Write_Zav_FillTriangle(x, y);
}

// The arrow of Draw_Zav_ArrowHead from its turned points P0..P4.
void Draw_Head(const double* px, const double* py, int style)
{
    // Style 0 draws the shaft up to the tip with two open strokes; styles 1 and 2 end the shaft at
    // the base of an outlined or filled triangle. The triangle is the first three points, so their
    // order matters. Other styles draw nothing.
    switch (style) {
    case 0:
        Draw_Zav_Line(px[0], py[0], px[3], py[3]);
        Draw_Zav_Line(px[0], py[0], px[1], py[1]);
        Draw_Zav_Line(px[0], py[0], px[2], py[2]);
        break;
    case 1:
        Draw_Zav_Line(px[4], py[4], px[3], py[3]);
        Draw_Zav_Polygon(3, px, py);
        break;
    case 2:
        Set_Zav_FillPattern(ARROW_PATTERN);
        Draw_Zav_Line(px[4], py[4], px[3], py[3]);
        Fill_Head(px, py);
        break;
    default:
        break;
    }
}

void Arrow_Points(double x, double y, double angle, double a, double b, double w, double* px,
                  double* py)
{
    // Tip, two head corners, tail, head base and text point, which lies w behind the tail. With a
    // = 2, b = 0.5, w = 0.4 and angle 0 at (10, 5), the corners are (9.5, 4.8) and (9.5, 5.2), the
    // tail (8, 5) and the text point (7.6, 5).
    const double lx[6] = {0.0, -b, -b, -a, -b, -a - w};
    const double ly[6] = {0.0, -w / 2, w / 2, 0.0, 0.0, 0.0};
    for (int i = 0; i < 6; i++) {
        px[i] = lx[i];
        py[i] = ly[i];
    }
    Transform_Points_To_Global(px, py, 6, x, y, angle, 1.0);
}

void Text_Style(double height)
{
    Print_To_Stream(Stream(), " 13 %lf\n", height);
    Print_To_Stream(Stream(), " 8 %d\n", TEXT_FONT);
}

}  // namespace

void Draw_Zav_ArrowHead(double x, double y, double angle, double a, double b, double w,
                        int style)
{
    double px[6], py[6];
    Arrow_Points(x, y, angle, a, b, w, px, py);
    Begin_Zav_Group();
    Draw_Head(px, py, style);
    End_Zav_Group();
}

void Draw_Zav_ArrowHead_Text(double x, double y, double angle, double a, double b, double w,
                             int style, double text_height, const char* text)
{
    // A huge negative angle would never come up by steps of 2 pi.
    if (angle < -1e6) angle = std::fmod(angle, TWO_PI);
    while (angle < 0) angle += TWO_PI;
    double px[6], py[6];
    Arrow_Points(x, y, angle, a, b, w, px, py);
    Begin_Zav_Group();
    Draw_Head(px, py, style);
    Text_Style(text_height);
    Set_Zav_TextAngle(0.0);
    int h, v;
    // The alignment depends on which quarter turn around an axis direction holds the angle.
    // Negative angles were raised first, as they would all land in this branch: -PI / 2 becomes 3
    // * PI / 2 and gets h = 0, v = 4.
    if (angle < PI / 4) {
        h = 4; v = 1;
    } else if (angle < 3 * PI / 4) {
        h = 2; v = 4;
    } else if (angle < 5 * PI / 4) {
        h = 4; v = 3;
    } else if (angle >= 7 * PI / 4) {
        h = 4; v = 1;
    } else {
        h = 0; v = 4;
    }
    Draw_Zav_Textf(px[5], py[5], h, v, "%s", text ? text : "");
    End_Zav_Group();
}

void Draw_Zav_ArcArrow(double x, double y, double r, double a1, double a2, double L, double w,
                       int style, double text_height, const char* text)
{
    Draw_Zav_Arc(x, y, 2 * std::fabs(r), a1 * RAD_TO_DEG, (a2 - a1) * RAD_TO_DEG);
    // The tip lies L beyond the arc end along the tangent, so the tail, also L behind the tip,
    // meets the arc. With centre (0, 0), r = 2, a2 = 0 and L = 0.5 the tip is (2, 0.5) and the
    // tail (2, 0).
    double tx = x + r * std::cos(a2) + L * std::cos(a2 + PI / 2);
    double ty = y + r * std::sin(a2) + L * std::sin(a2 + PI / 2);
    Draw_Zav_ArrowHead_Text(tx, ty, a2 + PI / 2, L, L, w, style, text_height, text);
}

void Draw_Zav_PointArrow_Vertical(double x, double y, double L, const char* text)
{
    if (Get_Zav_GrafikState()->y_reversed) L = -L;
    Begin_Zav_Group();
    Print_To_Stream(Stream(), " 4 %d\n", 2);
    Set_Zav_LineStyle(0);
    Set_Zav_FillPattern(ARROW_PATTERN);
    // Takes the sign of L, so head, shaft and text flip together. L = 2 gives a head of 0.3, a
    // shaft from y + 0.3 to y + 2 and the text at y + 2.45.
    double e = 0.15 * L;
    Draw_Zav_Line(x, y + e, x, y + L);
    double hx[3] = {x, x + e / 2, x - e / 2};
    double hy[3] = {y, y + e, y + e};
    Fill_Head(hx, hy);
    Text_Style(0.22);
    Draw_Zav_Textf(x, y + L + 1.5 * e, 4, 4, "%s", text ? text : "");
    End_Zav_Group();
}

void Draw_Zav_PointArrow_Horizontal(double x, double y, double L, const char* text)
{
    if (Get_Zav_GrafikState()->y_reversed) L = -L;
    Begin_Zav_Group();
    Print_To_Stream(Stream(), " 4 %d\n", 2);
    Set_Zav_LineStyle(0);
    Set_Zav_FillPattern(ARROW_PATTERN);
    double e = 0.15 * L;
    Draw_Zav_Line(x + e, y, x + L, y);
    double hx[3] = {x, x + e, x + e};
    double hy[3] = {y, y + e / 2, y - e / 2};
    Fill_Head(hx, hy);
    Text_Style(0.22);
    Draw_Zav_Textf(x + L + 1.5 * e, y, 2, 4, "%s", text ? text : "");
    End_Zav_Group();
}

void Draw_Zav_ArrowBand(double x1, double y1, double x2, double y2, double q, double h,
                        const char* text)
{
    if (std::fabs(x2 - x1) < 0.00001) return;
    if (text == nullptr) text = "";
    ZavGrafikState* g = Get_Zav_GrafikState();
    double smax = g->scale_max;
    // Five arrow spacings per scaled unit; the small addend keeps a product just below a whole
    // number from losing one. Length 2 at scale 1 gives 11 arrows 0.2 apart. Short bands, and
    // those with x2 below x1, get 3.
    int k = static_cast<int>((x2 - x1) * smax * 5 + 0.0001);
    int count = k < 2 ? 3 : k + 1;
    double dx = (x2 - x1) / (count - 1), dy = (y2 - y1) / (count - 1);
    double Q = g->y_reversed ? -q : q;

    Begin_Zav_Group();
    Print_To_Stream(g->stream, " 4 %d\n", 2);
    Set_Zav_LineStyle(0);
    Set_Zav_FillPattern(ARROW_PATTERN);
    Text_Style(h);
    double m = 0.15 * Q;
    for (int i = 0; i < count; i++)
        Draw_Zav_ArrowHead_Text(x1 + i * dx, y1 + i * dy, 3 * PI / 2, Q, m, m, 2, h, "");
    Draw_Zav_Line(x1, y1, x2, y2);
    Draw_Zav_Line(x1, y1 + Q, x2, y2 + Q);

    // The backing rectangle must come after the arrows and before the text, so that it covers the
    // shafts behind the letters. Eight characters of height 0.3 at scale 1 give 1.8 by 0.39.
    Set_Zav_FillPattern(0);
    double n = static_cast<double>(std::strlen(text));
    double cx = (x1 + x2) / 2, cy = (y1 + y2 + Q) / 2;
    Fill_Zav_Rect_Centered(cx, cy, n * h / smax * 0.75, 1.3 * h / smax);
    Set_Zav_TextAngle(0.0);
    Draw_Zav_Text(cx, cy, text);
    End_Zav_Group();
}
