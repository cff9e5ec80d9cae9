// Curved shapes of the listing graphics: arcs, filled circles, sectors, rings and slots, filled
// sections with holes, boxed and circled texts, and the fill-pattern sample sheet.
#include "itools/zav_curves.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "itools/geo_plane.h"
#include "juvlib/juv_files.h"
#include "platform/msvcrt/msvcrt.h"
#include "itools/tool_strings.h"
#include "itools/zav_formula.h"
#include "itools/zav_grafik.h"
#include "itools/zav_plotfile.h"
#include "platform/zelkgrft/zelkgrft.h"

namespace {

constexpr double DEG_TO_RAD = 0.017453292519943295;
constexpr double PI = 3.141592653589793;
constexpr double TWO_PI = 6.283185307179586;
constexpr double FOUR_PI = 12.566370614359172;
// One step is 5.625 degrees here and 11.25 degrees for the coarse one; both divide the full circle
// evenly.
constexpr double STEP_FINE = 0.09817477042468103;   // pi/32
constexpr double STEP_COARSE = 0.19634954084936207; // pi/16
constexpr double ONE_OVER_PI = 0.3183098861837907;

ZavGrafikState& S()
{
    return *Get_Zav_GrafikState();
}

// The box is kept in coordinates before rotation, so callers widen it before they turn their
// points. It only grows here.
void Widen_Box(double x, double y)
{
    ZavGrafikState& g = S();
    if (x < g.box_xmin) g.box_xmin = x;
    if (x > g.box_xmax) g.box_xmax = x;
    if (y < g.box_ymin) g.box_ymin = y;
    if (y > g.box_ymax) g.box_ymax = y;
}

// The square of half-width d around the centre.
void Widen_Box_Square(double xc, double yc, double d)
{
    // The circle, sector and ring pass their full diameter as d, so the box reaches one radius
    // beyond the shape on each side.
    Widen_Box(xc - d, yc - d);
    Widen_Box(xc + d, yc + d);
}

// Rotates one point in place about the origin by the current rotation, without shift or scaling.
void Turn(double* x, double* y)
{
    Transform_Points_To_Local(x, y, 1, 0.0, 0.0, S().rotation, 1.0);
}

// Start and end angle in radians: the start made non-negative, the end not below it.
void Arc_Angles(double a0, double sweep, double* s, double* e)
{
    *s = a0 * DEG_TO_RAD;
    *e = *s + sweep * DEG_TO_RAD;
    while (*s < 0.0) *s += TWO_PI;
    while (*e < *s) *e += TWO_PI;
}

// Calls segment(P, Q) for the arc chain from s over the grid angles to e.
template <typename Segment>
void Walk_Arc(double xc, double yc, double r, double s, double e, double step, Segment segment)
{
    // P is the end of the last chord sent out, so consecutive chords share their end points
    // exactly.
    double px = xc + r * std::cos(s), py = yc + r * std::sin(s);
    // The grid starts at angle 0, not at s, so arcs of equal step share their inner vertices
    // wherever they begin. From 10 to 30 degrees in fine steps the chain is 10, 11.25, 16.875,
    // 22.5, 28.125, 30.
    double phi = 0.0;
    for (;;) {
        // The strict comparison with s keeps the start point from being sent twice.
        if (s < phi && phi <= e) {
            double qx = xc + r * std::cos(phi), qy = yc + r * std::sin(phi);
            segment(px, py, qx, qy);
            px = qx;
            py = qy;
        }
        // Rounding absorbs the error that builds up as steps are added, so a grid angle that is
        // meant to equal e ends the loop.
        if (Round_Decimals(phi - e, 5) >= 0.0) break;
        phi += step;
        // Bounds the walk at two turns, which is enough for a start below 360 degrees and a sweep
        // of up to 360.
        if (!(phi < FOUR_PI)) break;
    }
    // The last chord always runs to e itself, which need not lie on the grid; it has no length if
    // the grid already ended there.
    segment(px, py, xc + r * std::cos(e), yc + r * std::sin(e));
}

double Text_Length_Factor(const char* text)
{
    double length = (double)std::strlen(text ? text : "");
    // Longer texts count 0.8 per byte, a single character counts in full: 1 gives 1, 3 give 2.4.
    // An empty or null text gives 0.
    if (length > 1.1) length *= 0.8;
    return length;
}

void Write_Circle_Points(double xc, double yc, double r, bool round)
{
    ZavGrafikState& g = S();
    // Stops one step short of the full turn, so the first point is not repeated. The centre must
    // already be turned by the caller.
    for (int k = 0; k < 32; k++) {
        double a = k * PI / 16.0;
        double px = (xc + r * std::cos(a)) * g.sx;
        // With round set, the vertical offset uses the horizontal scale, so the shape stays a
        // circle when the scales differ. With r = 1, sx = 2 and sy = 4 the half axes are 2 and 2,
        // otherwise 2 and 4.
        double py = round ? yc * g.sy + r * std::sin(a) * g.sx : (yc + r * std::sin(a)) * g.sy;
        Print_To_Stream(g.stream, " %lf %lf", px, py);
    }
}

void Fill_Circle(double xc, double yc, double d, bool round)
{
    ZavGrafikState& g = S();
    double r = d / 2.0;
    Widen_Box_Square(xc, yc, d);
    Turn(&xc, &yc);
    // The count comes before the points and must equal the number of pairs that
    // Write_Circle_Points writes.
    Print_To_Stream(g.stream, " 18 %d", 32);
    Write_Circle_Points(xc, yc, r, round);
    Print_To_Stream(g.stream, "\n");
    Plot_Circle_Area(xc, yc, r);
}

}  // namespace

void Draw_Zav_Arc(double xc, double yc, double d, double a0, double sweep)
{
    double r = d / 2.0, s, e;
    // Up to a half circle the fine step is used, beyond it the coarse one; a half circle and a
    // full circle both come to about 32 chords.
    double step = sweep <= 180.0 ? STEP_FINE : STEP_COARSE;
    Plot_Open_Group();
    Arc_Angles(a0, sweep, &s, &e);
    Walk_Arc(xc, yc, r, s, e, step,
             [](double x1, double y1, double x2, double y2) { Draw_Zav_Line(x1, y1, x2, y2); });
    Plot_Close_Group();
}

void Draw_Zav_Arc_Round(double xc, double yc, double d, double a0, double sweep)
{
    double r = d / 2.0, s, e;
    double step = sweep <= 180.0 ? STEP_FINE : STEP_COARSE;
    Plot_Open_Group();
    Arc_Angles(a0, sweep, &s, &e);
    // The centre is turned separately from the offsets, because in y the two are scaled
    // differently: the centre with sy, the offset with sx.
    double cx = xc, cy = yc;
    Turn(&cx, &cy);
    Walk_Arc(xc, yc, r, s, e, step, [&](double x1, double y1, double x2, double y2) {
        ZavGrafikState& g = S();
        Widen_Box(x1, y1);
        Widen_Box(x2, y2);
        double ox[2] = {x1 - xc, x2 - xc}, oy[2] = {y1 - yc, y2 - yc};
        // Rotation about the origin is linear, so the turned centre plus the turned offset equals
        // the turned point.
        Transform_Points_To_Local(ox, oy, 2, 0.0, 0.0, g.rotation, 1.0);
        Print_To_Stream(g.stream, " 1  %lf %lf %lf %lf\n", (cx + ox[0]) * g.sx,
                        cy * g.sy + oy[0] * g.sx, (cx + ox[1]) * g.sx, cy * g.sy + oy[1] * g.sx);
    });
    Plot_Close_Group();
}

void Fill_Zav_Circle(double xc, double yc, double d)
{
    Fill_Circle(xc, yc, d, false);
}

void Fill_Zav_Circle_Round(double xc, double yc, double d)
{
    Fill_Circle(xc, yc, d, true);
}

void Fill_Zav_Sector(double xc, double yc, double d, double a0, double sweep)
{
    ZavGrafikState& g = S();
    double r = d / 2.0, s, e;
    Arc_Angles(a0, sweep, &s, &e);
    Widen_Box_Square(xc, yc, d);
    // The points are collected first because their number, which depends on the angles, has to be
    // written ahead of them.
    std::vector<double> x, y;
    x.push_back(xc);
    y.push_back(yc);
    x.push_back(xc + r * std::cos(s));
    y.push_back(yc + r * std::sin(s));
    // 64 coarse steps make two full turns, which covers an end angle past 360 degrees. A sector
    // from 0 to 80 degrees gets 7 grid points, 10 points with the centre and both ends.
    for (int k = 0; k <= 64; k++) {
        double phi = k * STEP_COARSE;
        if (s < phi && phi <= e) {
            x.push_back(xc + r * std::cos(phi));
            y.push_back(yc + r * std::sin(phi));
        }
    }
    x.push_back(xc + r * std::cos(e));
    y.push_back(yc + r * std::sin(e));
    Plot_Open_Group();
    Print_To_Stream(g.stream, " 18 %d", (int)x.size());
    for (size_t i = 0; i < x.size(); i++)
        Print_To_Stream(g.stream, " %lf %lf", x[i] * g.sx, y[i] * g.sy);
    Print_To_Stream(g.stream, "\n");
    Plot_Close_Group();
}

void Fill_Zav_Ring(double xc, double yc, double d_outer, double d_inner)
{
    ZavGrafikState& g = S();
    Widen_Box_Square(xc, yc, d_outer);
    Turn(&xc, &yc);
    // Both circles form one outline of 2 x 33 points. Each returns to angle 0, so the edge from
    // the outer to the inner circle and the closing edge back lie on top of each other and leave
    // no gap.
    Print_To_Stream(g.stream, " 18 %d", 66);
    for (int ring = 0; ring < 2; ring++) {
        double r = (ring == 0 ? d_outer : d_inner) / 2.0;
        for (int k = 0; k <= 32; k++) {
            double a = k * PI / 16.0;
            Print_To_Stream(g.stream, " %lf %lf", (xc + r * std::cos(a)) * g.sx,
                            (yc + r * std::sin(a)) * g.sy);
        }
    }
    Print_To_Stream(g.stream, "\n");
    Plot_Ring_Area(xc, yc, d_outer / 2.0, d_inner / 2.0);
}

void Draw_Zav_Slot(double xc, double yc, double w, double h)
{
    // w is the whole length including the round ends, so x1 and x2 are the centres of the end
    // arcs: w = 6 and h = 2 around 0 give -2 and 2. w must be at least h for x1 not to lie right
    // of x2.
    double x1 = xc - w / 2 + h / 2, x2 = xc + w / 2 - h / 2;
    double r = h / 2, top = yc + h / 2, bottom = yc - h / 2;
    Draw_Zav_Line(x1, top, x2, top);
    Draw_Zav_Line(x2, bottom, x1, bottom);
    for (int half = 0; half < 2; half++) {
        double cx = half == 0 ? x1 : x2;
        // The left arc runs from 90 to 270 degrees and the right one from 270 to 450, each in 16
        // chords of 11.25 degrees.
        double start = half == 0 ? 90.0 : 270.0;
        for (int k = 0; k < 16; k++) {
            double a = (start + k * 11.25) * DEG_TO_RAD;
            double b = (start + (k + 1) * 11.25) * DEG_TO_RAD;
            Draw_Zav_Line(cx + r * std::cos(a), yc + r * std::sin(a), cx + r * std::cos(b),
                          yc + r * std::sin(b));
        }
    }
}

void Fill_Zav_Slot(double xc, double yc, double w, double h)
{
    ZavGrafikState& g = S();
    double x1 = xc - w / 2 + h / 2, x2 = xc + w / 2 - h / 2;
    double r = h / 2;
    Widen_Box(x1, yc - h / 2);
    Widen_Box(x2, yc + h / 2);
    // Each semicircle with both of its end points: 2 x 17 points.
    Print_To_Stream(g.stream, " 18 %d", 34);
    for (int half = 0; half < 2; half++) {
        double cx = half == 0 ? x1 : x2;
        double start = half == 0 ? 90.0 : 270.0;
        // The left arc ends at the bottom and the right one starts there, so the step between them
        // forms the lower side and closing the outline forms the upper one.
        for (int k = 0; k <= 16; k++) {
            double a = (start + k * 11.25) * DEG_TO_RAD;
            Print_To_Stream(g.stream, " %lf %lf", (cx + r * std::cos(a)) * g.sx,
                            (yc + r * std::sin(a)) * g.sy);
        }
    }
    Print_To_Stream(g.stream, "\n");
}

void Fill_Zav_Section(int n, const double* x, const double* y, int holes, const int* counts,
                      const double* hx, const double* hy, int bars, const double* bx,
                      const double* by, const double* areas)
{
    // Without an outline nothing is drawn. Missing arrays for holes or bars drop only that part,
    // and the outline is still filled.
    if (n < 1 || x == nullptr || y == nullptr) return;
    if (holes < 0 || counts == nullptr || hx == nullptr || hy == nullptr) holes = 0;
    if (bars < 0 || bx == nullptr || by == nullptr || areas == nullptr) bars = 0;
    ZavGrafikState& g = S();

    double xmin, ymin, xmax, ymax;
    Calc_Bounding_Box(n, x, y, &xmin, &ymin, &xmax, &ymax);
    Widen_Box(xmin, ymin);
    Widen_Box(xmax, ymax);
    // The input is const and the rotation works in place, so it is done on copies.
    std::vector<double> px(x, x + n), py(y, y + n);
    Transform_Points_To_Local(px.data(), py.data(), n, 0.0, 0.0, g.rotation, 1.0);
    Print_To_Stream(g.stream, " 18 %d", n);
    for (int i = 0; i < n; i++) Print_To_Stream(g.stream, " %lf %lf", px[i] * g.sx, py[i] * g.sy);
    Print_To_Stream(g.stream, " \n");

    // Must follow the outline, which is filled with the pattern chosen by the caller; the holes
    // and bars are then laid over it in pattern 0. That pattern is still set on return.
    Set_Zav_FillPattern(0);

    int total = 0;
    // The holes lie one after another in hx and hy: counts of 4 and 3 make a total of 7, and the
    // second hole starts at index 4. A negative count is taken as 0 here and in the loop below.
    for (int i = 0; i < holes; i++) total += counts[i] > 0 ? counts[i] : 0;
    std::vector<double> qx(hx, hx + total), qy(hy, hy + total);
    Transform_Points_To_Local(qx.data(), qy.data(), total, 0.0, 0.0, g.rotation, 1.0);
    int offset = 0;
    for (int i = 0; i < holes; i++) {
        int m = counts[i] > 0 ? counts[i] : 0;
        Print_To_Stream(g.stream, " 18 %d", m);
        for (int k = 0; k < m; k++)
            Print_To_Stream(g.stream, " %lf %lf", qx[offset + k] * g.sx, qy[offset + k] * g.sy);
        Print_To_Stream(g.stream, " \n");
        offset += m;
    }

    std::vector<double> cx(bx, bx + bars), cy(by, by + bars), radius(bars);
    for (int j = 0; j < bars; j++) {
        // The radius of the circle with the bar's area, r = sqrt(A / pi): an area of 0.000314
        // gives about 0.01.
        radius[j] = std::sqrt(areas[j] * ONE_OVER_PI);
        Turn(&cx[j], &cy[j]);
        Print_To_Stream(g.stream, " 18 %d", 32);
        Write_Circle_Points(cx[j], cy[j], radius[j], false);
        Print_To_Stream(g.stream, "\n");
    }
    // The plot call gets the turned coordinates without sx and sy, unlike the values written to
    // the stream.
    Plot_Section_Area(n, px.data(), py.data(), holes, counts, qx.data(), qy.data(), bars,
                      cx.data(), cy.data(), radius.data());
}

// ---- Labelled marks ------------------------------------------------------------------

namespace {

void Boxed(double x, double y, double e, const char* text)
{
    if (text == nullptr) text = "";
    double half_width = Text_Length_Factor(text) * e;
    // The filled box covers what lies below it and must come before the frame and the text, which
    // it would otherwise hide.
    Set_Zav_FillPattern(0);
    Fill_Zav_Rect(x - half_width, y - e, x + half_width, y + e);
    Draw_Zav_Rect(x - half_width, y - e, x + half_width, y + e);
    Draw_Zav_Text(x, y, text);
    // Closes the group that the caller opened, so each caller has to begin one before calling
    // Boxed.
    End_Zav_Group();
}

}  // namespace

void Draw_Zav_Text_Boxed(double x, double y, double h, const char* text)
{
    Print_To_Stream(S().stream, " 13 %lf\n", h);
    Begin_Zav_Group();
    // Dividing by the scale turns the text height into drawing units: h = 0.5 and sy = 2 give a
    // half height of 0.2. The scaled variant below divides by its own argument instead.
    Boxed(x, y, 0.8 * h / S().sy, text);
}

void Draw_Zav_Number_Boxed(double x, double y, double h, int number)
{
    char text[16];
    crt_snprintf(text, sizeof text, "%d", number);
    Draw_Zav_Text_Boxed(x, y, h, text);
}

void Draw_Zav_Text_Boxed_Scaled(double x, double y, double h, double scale, const char* text)
{
    Print_To_Stream(S().stream, " 4 %d\n", 2);
    Begin_Zav_Group();
    Boxed(x, y, 0.8 * h / scale, text);
}

void Draw_Zav_Text_Circled(double x, double y, double h, double scale, const char* text)
{
    if (text == nullptr) text = "";
    Begin_Zav_Group();
    Print_To_Stream(S().stream, " 38 %d %s %d\n", 0, " ", 0);
    Set_Zav_FillPattern(0);
    Print_To_Stream(S().stream, " 4 %d\n", 2);
    // The circle grows with the text: h = 0.5, scale 1 and two digits give 0.5 * 1.9 * 1.6 = 1.52.
    // An empty text gives a diameter of 0.
    double d = (h / scale) * 1.9 * Text_Length_Factor(text);
    // Area, outline and text follow in this order so that the fill does not cover the other two.
    Fill_Zav_Circle(x, y, d);
    Draw_Zav_Arc(x, y, d, 0.0, 360.0);
    Draw_Zav_Text(x, y, text);
    End_Zav_Group();
}

void Draw_Zav_Number_Circled(double x, double y, double h, double scale, int number)
{
    char text[16];
    crt_snprintf(text, sizeof text, "%d", number);
    Draw_Zav_Text_Circled(x, y, h, scale, text);
}

// ---- Fill-pattern sample sheet ----------------------------------------------------------

void Write_Zav_FillPattern_Sheet(FILE* stream)
{
    Print_Zav_Formel(stream, "%s",
                     "\xCE" "bAuswahl an Füllmustern zur Schichtdarstelllung im Ausdruck:");
    Begin_Zav_Grafik_Plain(stream, 0, 26, 15, 0, 1, 1);
    double x = 0.0, y = 0.0;
    for (int i = 0; i <= 64; i++) {
        Set_Zav_FillPattern(i);
        Fill_Zav_Rect(x, y, x + 2.5, y + 2);
        Draw_Zav_Rect(x, y, x + 2.5, y + 2);
        // A small field in pattern 0 goes behind the number, so it is not printed on top of the
        // sample's pattern.
        Set_Zav_FillPattern(0);
        Fill_Zav_Rect(x + 1, y + 0.75, x + 1.5, y + 1.25);
        char number[16];
        crt_snprintf(number, sizeof number, "%d", i);
        Draw_Zav_Text_Horizontal(x + 1.25, y + 1, number);
        // Six samples of 2.5 fill a row of 15, then the next row starts 2 higher in y. The 65
        // patterns take 11 rows, the last with five samples, up to y = 22.
        if (x >= 12.5) {
            x = 0.0;
            y += 2.0;
        } else {
            x += 2.5;
        }
    }
    Print_To_Stream(stream, " -1\n");
}

void Show_Zav_FillPattern_Sheet(void)
{
    FILE* f = Open_Prefixed_File(".TMP", "w");
    if (f == nullptr) return;
    Write_Zav_FillPattern_Sheet(f);
    // The file has to be closed before the viewer is started, so that buffered output is on disk
    // when it reads the file.
    std::fclose(f);
    const char* name = Get_Prefixed_Name(".TMP");
    if (name) Quick_ZAV_View(Get_File_Prefix(), name);
}
