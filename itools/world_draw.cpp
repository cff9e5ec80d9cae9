// Screen drawing in world coordinates: the process-wide transform, line width and style, and dots,
// lines, bars, boxes, circles, polygons, arrows, axes, dimension lines and texts.
#include "itools/world_draw.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "itools/geo_plane.h"
#include "juvlib/juv_heap.h"
#include "platform/msvcrt/msvcrt.h"
#include "itools/tool_progress.h"
#include "itools/tool_strings.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

// DEG_5 and CIRCLE_POINTS belong together: 72 steps of 5 degrees make one full turn. Changing one
// without the other leaves circles and dots open or overlapping.
constexpr double PI = 3.141592653589793;
constexpr double DEG_5 = 5.0 * PI / 180.0;
constexpr int CIRCLE_POINTS = 72;
constexpr int AXIS_FONT = 0x1000;
constexpr int BOLD_FONT_FLAG = 0x10000;

WorldTransform Start_Transform()
{
    WorldTransform t;
    t.x0 = t.y0 = 0.0;
    t.angle = 0.0;
    t.sx = t.sy = 1.0;
    t.width = 1;
    t.style = 0;
    return t;
}

// The one state behind all drawing here. The scales are divisors in Pixel_To_World and
// Draw_World_Dimension, so they must not be zero there; a negative scale flips its axis.
WorldTransform T = Start_Transform();

// The cast cuts towards zero, so the half is added with the sign of v: 2.5 gives 3 and -2.5 gives
// -3, where a plain + 0.5 would give -2.
int Round_Pixel(double v)
{
    return static_cast<int>(v < 0.0 ? v - 0.5 : v + 0.5);
}

// Moves the origin first, then turns by -T.angle, then scales. Pixel_To_World undoes these steps
// in reverse order, so the two must be changed together. x and y come in by value, which lets
// World_To_Pixel pass the same variables as input and output.
void Map(double x, double y, double* px, double* py)
{
    double dx = x - T.x0, dy = y - T.y0;
    double c = std::cos(T.angle), s = std::sin(T.angle);
    *px = (c * dx + s * dy) * T.sx;
    *py = (c * dy - s * dx) * T.sy;
}

void Map_Int(double x, double y, int* px, int* py)
{
    double fx, fy;
    Map(x, y, &fx, &fy);
    *px = Round_Pixel(fx);
    *py = Round_Pixel(fy);
}

// ---- Figures ----------------------------------------------------------------------------

void Line_Pixels(int x1, int y1, int x2, int y2)
{
    int w = T.width;
    if (w == 0) return;
    // T.style is not read here: a one-pixel line takes the style last handed to pxSLn, which is
    // why Set_Draw_Line_Style calls pxSLn at once.
    if (w == 1) {
        pxLine(x1, y1, x2, y2);
        return;
    }
    // From 4 pixels up the style is not used and the line goes to pxTkLn like an unstyled one.
    // Only widths 2 and 3 with a style reach the loop below.
    if (T.style == 0 || w >= 4) {
        pxTkLn(x1, y1, x2, y2, w);
        return;
    }
    bool shift_y = (x2 - x1) > (y2 - y1);
    // A styled wide line is built from w one-pixel lines side by side: width 2 uses the shifts 1
    // and 0, width 3 uses 1, 0 and -1.
    for (int k = 1; k >= 2 - w; k--) {
        pxSLn(T.style);
        if (shift_y)
            pxLine(x1, y1 + k, x2, y2 + k);
        else
            pxLine(x1 + k, y1, x2 + k, y2);
    }
}

// The points mapped (rounded) into two int arrays from the tracked heap and filled.
void Fill_Mapped(int n, const double* x, const double* y)
{
    // A count of zero or less is handed on to pxFill with null arrays, so no allocation of zero or
    // negative size is tried.
    if (n <= 0) {
        pxFill(n, nullptr, nullptr);
        return;
    }
    int* xs = static_cast<int*>(JUV_MALLOC(sizeof(int) * n));
    int* ys = static_cast<int*>(JUV_MALLOC(sizeof(int) * n));
    // If either allocation fails nothing is filled, and the array that was obtained is still freed
    // below.
    if (xs != nullptr && ys != nullptr) {
        for (int i = 0; i < n; i++) Map_Int(x[i], y[i], &xs[i], &ys[i]);
        pxFill(n, xs, ys);
    }
    if (xs) JUV_FREE(xs);
    if (ys) JUV_FREE(ys);
}

// Writes 72 corners from 0 to 355 degrees without repeating the first, so the caller closes the
// outline. The corners are world points: with unequal scales the figure becomes an ellipse on
// screen.
void Circle_Points(double cx, double cy, double r, double* x, double* y)
{
    for (int i = 0; i < CIRCLE_POINTS; i++) {
        double t = i * DEG_5;
        x[i] = cx + r * std::cos(t);
        y[i] = cy + r * std::sin(t);
    }
}

}  // namespace

// Points to the live state and not to a snapshot, so later Set calls show through it.
const WorldTransform* Get_World_Transform(void)
{
    return &T;
}

void Reset_World_Transform(void)
{
    T = Start_Transform();
    pxSFA(0);
}

// Replaces origin, angle and scales only; line width and style stay as they were.
void Set_World_Transform(double x0, double y0, double angle, double sx, double sy)
{
    T.x0 = x0;
    T.y0 = y0;
    T.angle = angle;
    T.sx = sx;
    T.sy = sy;
}

double Get_World_Scale_X(void)
{
    return T.sx;
}

double Get_World_Scale_Y(void)
{
    return T.sy;
}

// With a single pointer the value is treated as a length: it is scaled, but neither shifted by the
// origin nor turned.
void World_To_Pixel(double* x, double* y)
{
    if (x != nullptr && y != nullptr) {
        Map(*x, *y, x, y);
    } else if (x != nullptr) {
        *x *= T.sx;
    } else if (y != nullptr) {
        *y *= T.sy;
    }
}

// Both pointers are needed. X and Y are computed before anything is written back, because each
// result depends on both inputs.
void Pixel_To_World(double* x, double* y)
{
    double c = std::cos(T.angle), s = std::sin(T.angle);
    double X = *x / T.sx, Y = *y / T.sy;
    *x = c * X - s * Y + T.x0;
    *y = c * Y + s * X + T.y0;
}

double Get_Pixel_Distance(double x1, double y1, double x2, double y2)
{
    double X1, Y1, X2, Y2;
    Map(x1, y1, &X1, &Y1);
    Map(x2, y2, &X2, &Y2);
    return std::hypot(X2 - X1, Y2 - Y1);
}

void Set_Draw_Line_Width(int width)
{
    T.width = width;
}

void Set_Draw_Line_Style(int style)
{
    T.style = style;
    pxSLn(style);
}

int Get_Draw_Line_Style(void)
{
    return T.style;
}

void Set_Fill_Pattern_Dots(void)
{
    int rows[16];
    for (int i = 0; i < 16; i++) rows[i] = (i % 2 == 0) ? 0x5555 : 0x0000;
    pxSUFA(rows);
}

// The four rows are repeated four times to fill the sixteen rows that pxSUFA is given.
void Set_Fill_Pattern_Arcs(void)
{
    static const int quad[4] = {0x0810, 0x0660, 0x9189, 0x6006};
    int rows[16];
    for (int i = 0; i < 16; i++) rows[i] = quad[i % 4];
    pxSUFA(rows);
}

void Set_Fill_Pattern_Stripes(void)
{
    int rows[16];
    for (int i = 0; i < 16; i++) rows[i] = 0x1111;
    pxSUFA(rows);
}

// The size comes from the line width in pixels, so a dot does not grow with the scales. Unlike a
// line, it is still drawn at width 0.
void Draw_World_Dot(double x, double y)
{
    double X, Y;
    Map(x, y, &X, &Y);
    // Widths up to 2 give r of 1 or less and end as a single pixel; width 3 gives 1.5, rounded to
    // 2, and is the first to be a filled disc.
    int r = Round_Pixel(T.width / 2.0);
    if (r <= 1) {
        // The single pixel is cut and not rounded: X = 10.7 lands on column 10.
        pxDot(static_cast<int>(X), static_cast<int>(Y));
        return;
    }
    int xs[CIRCLE_POINTS], ys[CIRCLE_POINTS];
    for (int i = 0; i < CIRCLE_POINTS; i++) {
        double t = i * DEG_5;
        xs[i] = Round_Pixel(X + r * std::cos(t));
        ys[i] = Round_Pixel(Y + r * std::sin(t));
    }
    pxFill(CIRCLE_POINTS, xs, ys);
}

void Draw_World_Line(double x1, double y1, double x2, double y2)
{
    int X1, Y1, X2, Y2;
    Map_Int(x1, y1, &X1, &Y1);
    Map_Int(x2, y2, &X2, &Y2);
    Line_Pixels(X1, Y1, X2, Y2);
}

// Builds the four corners by going half the width to each side, at right angles to the segment.
// For (0,0) to (10,0) and width 2 they are (0,1), (10,1), (10,-1), (0,-1), in order round the band
// so that the outline does not cross itself.
void Draw_World_Bar(double x1, double y1, double x2, double y2, double bar_width,
                    const int* pattern)
{
    double c, s;
    if (std::fabs(x2 - x1) >= 1e-5) {
        double phi = std::atan((y2 - y1) / (x2 - x1));
        c = std::cos(phi);
        s = std::sin(phi);
    } else {
        // A nearly vertical segment would divide by almost zero, so the cosine and sine of 90
        // degrees are set directly.
        c = 6.123233995736766e-17;
        s = 1.0;
    }
    double ox = s * bar_width / 2, oy = c * bar_width / 2;
    double x[4] = {x1 - ox, x2 - ox, x2 + ox, x1 + ox};
    double y[4] = {y1 + oy, y2 + oy, y2 - oy, y1 - oy};
    int xs[4], ys[4];
    for (int i = 0; i < 4; i++) Map_Int(x[i], y[i], &xs[i], &ys[i]);
    if (pattern != nullptr) pxSUFA(pattern);
    pxFill(4, xs, ys);
    // Goes back to fill 0 and not to a pattern chosen before the call; such a pattern has to be
    // set again.
    if (pattern != nullptr) pxSFA(0);
}

// Each side is mapped by itself, so the outline turns with T.angle.
void Draw_World_Box(double x1, double y1, double x2, double y2)
{
    Draw_World_Line(x1, y1, x2, y1);
    Draw_World_Line(x2, y1, x2, y2);
    Draw_World_Line(x2, y2, x1, y2);
    Draw_World_Line(x1, y2, x1, y1);
}

// Only two opposite corners are mapped, and pxRect is given no angle.
void Fill_World_Box(double x1, double y1, double x2, double y2)
{
    int X1, Y1, X2, Y2;
    Map_Int(x1, y1, &X1, &Y1);
    Map_Int(x2, y2, &X2, &Y2);
    pxRect(X1, Y1, X2, Y2);
}

void Clear_World_Box(double x1, double y1, double x2, double y2)
{
    // The current colour is read before it is changed, so that later drawing carries on in it.
    int colour = pxQFgc();
    pxFgc(-1);
    Fill_World_Box(x1, y1, x2, y2);
    pxFgc(colour);
}

void Draw_World_Box_Centred(double x, double y, double width, double height)
{
    double xa = x - width / 2, ya = y - height / 2;
    Draw_World_Box(xa, ya, xa + width, ya + height);
}

void Fill_World_Box_Centred(double x, double y, double width, double height)
{
    double xa = x - width / 2, ya = y - height / 2;
    Fill_World_Box(xa, ya, xa + width, ya + height);
}

void Draw_World_Circle(double x, double y, double radius)
{
    double px[CIRCLE_POINTS], py[CIRCLE_POINTS];
    Circle_Points(x, y, radius, px, py);
    for (int i = 0; i < CIRCLE_POINTS; i++) {
        // The index wraps from 71 to 0, which draws the closing side.
        int j = (i + 1) % CIRCLE_POINTS;
        Draw_World_Line(px[i], py[i], px[j], py[j]);
    }
}

void Fill_World_Circle(double x, double y, double radius)
{
    double px[CIRCLE_POINTS], py[CIRCLE_POINTS];
    Circle_Points(x, y, radius, px, py);
    Fill_Mapped(CIRCLE_POINTS, px, py);
}

// The last line closes the figure, so the first point need not be repeated. One point gives a line
// onto itself, and two points give the same line there and back.
void Draw_World_Polygon(int n, const double* x, const double* y)
{
    if (n <= 0) return;
    for (int i = 0; i + 1 < n; i++) Draw_World_Line(x[i], y[i], x[i + 1], y[i + 1]);
    Draw_World_Line(x[n - 1], y[n - 1], x[0], y[0]);
}

void Fill_World_Polygon(int n, const double* x, const double* y)
{
    Fill_Mapped(n, x, y);
}

void Draw_World_Arrow(double x1, double y1, double x2, double y2, double head_length,
                      double head_width, int kind)
{
    double length = std::hypot(x2 - x1, y2 - y1);
    // The head is never longer than the arrow nor wider than it is long: with length 5, a head of
    // 10 by 8 becomes 5 by 5.
    double L = std::fmin(head_length, length);
    double B = std::fmin(head_width, L);
    double phi = Calc_Line_Angle(x1, y1, x2, y2);
    // All three points start at the tip. Turned by phi the shaft lies along the local x axis, so
    // the base corners are just L back and B / 2 to each side; the turn by -phi brings them back
    // to world coordinates.
    double px[3] = {x2, x2, x2};
    double py[3] = {y2, y2, y2};
    Transform_Points_To_Local(px, py, 3, 0.0, 0.0, phi, 1.0);
    double tx = px[0], ty = py[0];
    px[1] = tx - L;
    py[1] = ty - B / 2;
    px[2] = tx - L;
    py[2] = ty + B / 2;
    Transform_Points_To_Local(px, py, 3, 0.0, 0.0, -phi, 1.0);

    Draw_World_Line(x1, y1, x2, y2);
    if (kind == 1) {
        Fill_Mapped(3, px, py);
    } else {
        Draw_World_Line(px[1], py[1], x2, y2);
        Draw_World_Line(px[2], py[2], x2, y2);
    }
}

void Draw_World_Axes(double x0, double y0, const char* x_label, const char* y_label,
                     double x_length, double y_length, double angle, double scale)
{
    // Lengths and head size are divided by scale, which must not be zero: at scale 2 an x_length
    // of 100 gives 50 world units and the head length h is 5.
    double k = 1.0 / scale;
    double h = 10.0 * k;
    double px[2] = {0.0, x_length * k};
    double py[2] = {0.0, y_length * k};
    Transform_Points_To_Global(px, py, 2, x0, y0, angle, 1.0);
    double Px = px[0], Py = py[0], Qx = px[1], Qy = py[1];
    Draw_World_Arrow(Px, Py, Qx, Py, h, 0.8 * h, 1);
    Draw_World_Arrow(Px, Py, Px, Qy, h, 0.8 * h, 1);
    Draw_World_Text(Px + 0.6 * h, Qy, y_label, AXIS_FONT);
    Draw_World_Text(Qx, Py - 0.6 * h, x_label, AXIS_FONT);
}

// Measures the texts, brings screen values to world coordinates, lays out ten points in a frame
// along the line, then maps and draws them.
void Draw_World_Dimension(int mode, double x1, double y1, double x2, double y2,
                          const char* main_text, const char* small_text, double extension)
{
    pxExpF(0.7);
    pxSpac(0.1);
    // Height and orientation are set before measuring, because each text must be measured at the
    // height it is drawn with, 12 for the main text and 8.4 for the small one. W is the sum of
    // both widths.
    pxChH(12.0);
    double W = 0.0, extent = 0.0;
    pxOrnt(0.0);
    if (main_text != nullptr) {
        pxQGTX(main_text, &extent, nullptr);
        W += extent;
    }
    pxChH(8.4);
    if (small_text != nullptr) {
        pxQGTX(small_text, &extent, nullptr);
        W += extent;
    }

    double c = std::cos(T.angle), s = std::sin(T.angle);
    // The screen values are brought back to world coordinates, since all that follows is mapped
    // again. At angle 0 with sy = 2 and y0 = 5, a y1 of 20 becomes 15.
    if (mode == 0) {
        double t = y1 / T.sy;
        y1 = t * c + T.y0;
        y2 = (y2 / T.sy) * c + T.y0 + ((T.x0 - t * s) / T.sx) * s;
    } else if (mode == 1) {
        double t = x1 / T.sx;
        x1 = t * c + T.x0;
        x2 = (x2 / T.sx) * c + T.x0 - ((t * s + T.y0) / T.sy) * s;
    }

    double phi = Calc_Line_Angle(x1, y1, x2, y2);
    double lx[2] = {x1, x2}, ly[2] = {y1, y2};
    Transform_Points_To_Local(lx, ly, 2, 0.0, 0.0, phi, 1.0);
    double s1 = lx[0], t1 = ly[0], s2 = lx[1], t2 = ly[1];
    // Pixel sizes are divided by the absolute scales, so a flipped axis does not change the sign
    // of the offsets.
    double asx = std::fabs(T.sx), asy = std::fabs(T.sy);
    double e = extension / asy, d = 5.0 / asx;
    double sigma = 1.0, dd = d;
    // If the second end has the smaller local x, dd changes sign, so that the line still runs 5
    // pixels outwards past both ends.
    if (s2 - s1 < 0) {
        sigma = -1.0;
        dd = -d;
    }
    double px[10], py[10];
    px[0] = s1; py[0] = t1;
    px[1] = s2; py[1] = t2;
    px[2] = s1; py[2] = t1 - d;
    px[3] = s1 - dd; py[3] = t1;
    px[4] = s1; py[4] = t1 + e;
    px[5] = s2; py[5] = t2 - d;
    px[6] = s2 + dd; py[6] = t2;
    px[7] = s2; py[7] = t2 + e;
    px[8] = (s1 + s2) / 2; py[8] = t1 + 10.0 / asy;
    px[9] = px[8] - sigma * (W / 2) / asx; py[9] = py[8] + sigma * e / 2;
    Transform_Points_To_Local(px, py, 10, 0.0, 0.0, -phi, 1.0);
    int X[10], Y[10];
    for (int i = 0; i < 10; i++) Map_Int(px[i], py[i], &X[i], &Y[i]);

    // Points 3 and 6 end the dimension line; 2 to 4 and 5 to 7 are the cross lines at its ends.
    // They go straight to pxLine, so T.width has no effect on them.
    pxLine(X[3], Y[3], X[6], Y[6]);
    pxLine(X[2], Y[2], X[4], Y[4]);
    pxLine(X[5], Y[5], X[7], Y[7]);

    pxOrnt(PI - phi);
    if (main_text != nullptr && main_text[0] != '\0') {
        pxChH(12.0);
        // The box has no size, so the text is placed about the point itself. 210 is the code
        // Draw_World_Text_Aligned uses for horizontal 4 and vertical 4.
        pxGBTt(X[8], Y[8], X[8], Y[8], main_text, 210);
    }
    if (small_text != nullptr && small_text[0] != '\0') {
        pxChH(8.4);
        pxGBTt(X[9], Y[9], X[9], Y[9], small_text, 210);
    }
}

void Draw_World_Dimension_Length(int mode, double x1, double y1, double x2, double y2,
                                 double extension)
{
    double L = Round_Decimals(std::hypot(x2 - x1, y2 - y1), 3);
    if (L < 0.01) return;
    double c = 100.0 * L;
    // The small addition protects whole hundredths from binary rounding: 0.29 * 100 is just under
    // 29 and would otherwise be cut to 28.
    int k = static_cast<int>(c + 0.0001);
    double f = c - k;
    double q = Round_Decimals(f, 2);
    // A rest from 0.25 up to about 0.75 of a hundredth is shown as a small 5. So 0.125 gives "12"
    // with "5", while 0.128 gives 12.8 and prints as "13".
    bool half = q >= 0.25 && q < 0.74999;
    char main_text[64];
    const char* small_text = half ? "5" : "";
    if (L < 1.0) {
        if (half)
            crt_snprintf(main_text, sizeof main_text, "%d", k);
        else
            crt_snprintf(main_text, sizeof main_text, "%.0f", c);
    } else {
        // From 1.0 up the rest is rounded by hand: 1.238 leaves 0.8, so k goes from 123 to 124 and
        // the label is "1.24".
        if (Round_Decimals(f - 0.75, 2) >= 0) k += 1;
        crt_snprintf(main_text, sizeof main_text, "%.2f", k * 0.01);
    }
    Draw_World_Dimension(mode, x1, y1, x2, y2, main_text, small_text, extension);
}

void Draw_World_Text(double x, double y, const char* text, int font)
{
    if (text == nullptr) text = "";
    int X, Y;
    Map_Int(x, y, &X, &Y);
    // Pop_RFont before the output and Push_RFont after it form a pair in each text function here;
    // an early return between them would break it.
    Pop_RFont(font);
    pxText(X, Y, text, static_cast<int>(std::strlen(text)));
    Push_RFont();
}

void Draw_World_Text_Bold(double x, double y, const char* text, int font)
{
    if (text == nullptr) text = "";
    int X, Y;
    Map_Int(x, y, &X, &Y);
    int n = static_cast<int>(std::strlen(text));
    Pop_RFont(font);
    pxText(X, Y, text, n);
    // Bold is made by drawing the text a second time, one pixel to the right.
    pxText(X + 1, Y, text, n);
    Push_RFont();
}

void Draw_World_Text_Emph(double x, double y, const char* text, int font, int bold)
{
    if (bold)
        Draw_World_Text_Bold(x, y, text, font);
    else
        Draw_World_Text(x, y, text, font);
}

void Draw_World_Text_Right(double x, double y, const char* text, int font)
{
    if (text == nullptr) text = "";
    int X, Y;
    Map_Int(x, y, &X, &Y);
    Pop_RFont(font);
    // The width is measured without the bold flag. With X = 100 and a width of 40, the text starts
    // at 60 when the flag is set and at 62 when it is not.
    int width = Get_Text_Width_In_Font(text, font & ~BOLD_FONT_FLAG);
    int start = (font & BOLD_FONT_FLAG) ? X - width : X - (width - 2);
    pxText(start, Y, text, static_cast<int>(std::strlen(text)));
    Push_RFont();
}

void Draw_World_Text_Aligned(double x, double y, const char* text, int font, int horizontal,
                             int vertical)
{
    if (text == nullptr) text = "";
    // Rows follow horizontal (0, 4, other) and columns follow vertical (1, 4, other), so
    // horizontal 0 with vertical 1 picks 204.
    static const int codes[3][3] = {{204, 202, 201}, {212, 210, 209}, {228, 226, 225}};
    int h = horizontal == 0 ? 0 : horizontal == 4 ? 1 : 2;
    int v = vertical == 1 ? 0 : vertical == 4 ? 1 : 2;
    int X, Y;
    Map_Int(x, y, &X, &Y);
    Pop_RFont(font);
    pxBTxt(X - 5, Y - 5, X + 5, Y + 5, text, codes[h][v]);
    Push_RFont();
}
