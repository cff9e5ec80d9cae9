// Plane geometry: local and world frames, polygon orientation, line angles, points in the frame of
// a line, distances, and constructions with circles and rectangles.
#include "itools/geo_plane.h"

#include <cmath>
#include <cstring>

#include "itools/tool_alloc.h"
#include "itools/tool_strings.h"

namespace {

// Turns plane points between frames and derives directions, distances and shapes from them,
// keeping no state between calls. Work relative to a line follows one chain: its direction angle
// gives the cosine and sine of a rotated frame, points become u along and v across the line, one
// of the two is changed, and the pair is rotated back. Winding is decided by the sign of the
// signed area. The tolerance for vertical lines sits in the angle functions, so everything built
// on the frame inherits it.
const double kPi = 3.14159265358979323846;

// Adds `turn` while `a` (rounded to `decimals`) is negative. A value far below
// zero is first reduced, and a value that is not finite is returned as it is:
// the plain loop would never end for them.
double Add_Turns_While_Negative(double a, double turn, int decimals)
{
    if (!std::isfinite(a)) return a;
    // fmod keeps the sign, so at most one turn is left to add: -400000 with turn 360 becomes -40,
    // and the loop makes it 320.
    if (a < -1000.0 * turn) a = std::fmod(a, turn);
    while (Round_Decimals(a, decimals) < 0.0) a += turn;
    // A tiny negative may come back as it is: -0.0004 at 3 decimals rounds to 0. Values of a full
    // turn or more are not reduced.
    return a;
}

// Needs n of at least 1, which both callers check. The copies are needed because writing from the
// front would destroy vertices still to be read.
void Reverse_Polygon(int n, double* x, double* y)
{
    size_t bytes = static_cast<size_t>(n) * sizeof(double);
    double* tx = static_cast<double*>(Tool_Realloc(nullptr, bytes));
    double* ty = static_cast<double*>(Tool_Realloc(nullptr, bytes));
    memcpy(tx, x, bytes);
    memcpy(ty, y, bytes);
    for (int i = 0; i < n; ++i) {
        x[i] = tx[n - 1 - i];
        y[i] = ty[n - 1 - i];
    }
    Free_And_Null(&tx);
    Free_And_Null(&ty);
}

int Round_Half_Away(double v)
{
    return v < 0.0 ? static_cast<int>(v - 0.5) : static_cast<int>(v + 0.5);
}

}  // namespace

// ---- frame of a line --------------------------------------------------------

GeoLineFrame Geo_Line_Frame(double x1, double y1, double x2, double y2)
{
    double a = Calc_Line_Angle(x1, y1, x2, y2);
    GeoLineFrame f;
    f.c = cos(a);
    f.s = sin(a);
    return f;
}

// The frame is rotated about the world origin, not moved to the line's first point. Points of one
// line therefore share the same v and differ only in u.
double Geo_Frame_U(const GeoLineFrame* f, double x, double y)
{
    return x * f->c + y * f->s;
}

double Geo_Frame_V(const GeoLineFrame* f, double x, double y)
{
    return y * f->c - x * f->s;
}

void Geo_Frame_To_World(const GeoLineFrame* f, double u, double v, double* x, double* y)
{
    *x = u * f->c - v * f->s;
    *y = u * f->s + v * f->c;
}

// For the unit square (0,0), (1,0), (1,1), (0,1) the terms are 0, 1, 1, 0, so the area is 1; the
// reverse order gives -1.
double Calc_Signed_Area(int n, const double* x, const double* y)
{
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        int j = i + 1 < n ? i + 1 : 0;
        sum += x[i] * y[j] - x[j] * y[i];
    }
    return 0.5 * sum;
}

// ---- transforms -------------------------------------------------------------

void Transform_Points_To_Local(double* x, double* y, int n, double x0, double y0, double angle,
                               double scale)
{
    if (n <= 0) return;
    double c = cos(angle), s = sin(angle);
    for (int i = 0; i < n; ++i) {
        // Both differences are taken before x[i] is overwritten, since the new y also needs the
        // old x.
        double dx = x[i] - x0, dy = y[i] - y0;
        x[i] = (dx * c + dy * s) * scale;
        y[i] = (dy * c - dx * s) * scale;
    }
}

void Transform_Points_To_Global(double* x, double* y, int n, double x0, double y0, double angle,
                                double scale)
{
    if (n <= 0) return;
    double c = cos(angle), s = sin(angle);
    // Undoes the local transform in reverse order: unscale, rotate back, then shift. The scale
    // must not be 0.
    double inv = 1.0 / scale;
    for (int i = 0; i < n; ++i) {
        double u = x[i] * inv, v = y[i] * inv;
        x[i] = u * c - v * s + x0;
        y[i] = u * s + v * c + y0;
    }
}

void Transform_Points_To_Local_Int(double* x, double* y, int n, double x0, double y0,
                                   double angle, double scale, int* xi, int* yi)
{
    if (n <= 0) return;
    // x and y are overwritten too and keep the unrounded local coordinates.
    Transform_Points_To_Local(x, y, n, x0, y0, angle, scale);
    for (int i = 0; i < n; ++i) {
        xi[i] = Round_Half_Away(x[i]);
        yi[i] = Round_Half_Away(y[i]);
    }
}

// ---- orientation ------------------------------------------------------------

void Make_Polygon_Counterclockwise(int n, double* x, double* y)
{
    if (n < 1) return;
    // A reversal moves the last vertex to index 0, so vertex indices held by the caller no longer
    // match.
    if (Calc_Signed_Area(n, x, y) < 0.0) Reverse_Polygon(n, x, y);
}

void Make_Polygon_Clockwise(int n, double* x, double* y)
{
    if (n < 1) return;
    if (Calc_Signed_Area(n, x, y) > 0.0) Reverse_Polygon(n, x, y);
}

void Mirror_Polygon_Y(int n, const double* x, const double* y, double h, double* xo, double* yo)
{
    for (int i = 0; i < n; ++i) {
        xo[i] = x[i];
        yo[i] = h - y[i];
    }
    // Mirroring flips the winding, so a counter-clockwise input gets its copy reversed, and xo[i]
    // then no longer belongs to x[i].
    Make_Polygon_Counterclockwise(n, xo, yo);
}

// ---- angles -----------------------------------------------------------------

double Calc_Line_Angle(double x1, double y1, double x2, double y2)
{
    double dx = x2 - x1;
    if (dx >= GEO_VERTICAL_TOL || dx <= -GEO_VERTICAL_TOL) {
        // atan covers only the right half plane, so leftward lines get pi added: (0,0) to (-1,1)
        // gives -pi/4 + pi = 3pi/4. A line down to the right stays negative.
        double a = atan((y2 - y1) / dx);
        if (x2 < x1) a += kPi;
        return a;
    }
    return y2 > y1 ? kPi / 2.0 : 3.0 * kPi / 2.0;
}

double Calc_Line_Angle_2Pi(double x1, double y1, double x2, double y2)
{
    double dx = x2 - x1, dy = y2 - y1;
    if (fabs(dx) < GEO_VERTICAL_TOL) return dy > 0.0 ? kPi / 2.0 : 3.0 * kPi / 2.0;
    // Without this snap, a rightward line with a tiny negative dy would give nearly 2pi instead of
    // 0.
    if (fabs(dy) < GEO_VERTICAL_TOL) return dx <= 0.0 ? kPi : 0.0;
    double a = atan2(dy, dx);
    if (a < 0.0) a += 2.0 * kPi;
    return a;
}

double Calc_Angle_Between_Lines(double x1, double y1, double x2, double y2, double x3, double y3,
                                double x4, double y4)
{
    double ax = x2 - x1, ay = y2 - y1;
    double bx = x4 - x3, by = y4 - y3;
    double c = (ax * bx + ay * by) / sqrt((bx * bx + by * by) * (ax * ax + ay * ay));
    // Rounding can carry |c| just past 1 for parallel directions.
    double q = 1.0 - c * c;
    if (q < 0.0) q = 0.0;
    // Equals acos(c), but stays defined when rounding lifts c just above 1.
    return atan2(sqrt(q), c);
}

double Bisect_Angles_Deg(double a, double b)
{
    a = Add_Turns_While_Negative(a, 360.0, 3);
    b = Add_Turns_While_Negative(b, 360.0, 3);
    double l = a > b ? a : b;
    double s = a > b ? b : a;
    double m = s + (l - s) / 2.0;
    // Past 180 degrees the mean lies on the larger arc and is turned to the opposite side: 300 and
    // 10 give 155, then -25, and finally 335.
    if (Round_Decimals((l - s) - 180.0, 3) > 0.0) m -= 180.0;
    return Add_Turns_While_Negative(m, 360.0, 3);
}

double Bisect_Angles_Rad(double a, double b)
{
    return Bisect_Angles_Deg(a * 180.0 / kPi, b * 180.0 / kPi) * kPi / 180.0;
}

double Normalize_Angle_Rad(double a)
{
    return Add_Turns_While_Negative(a, 2.0 * kPi, 4);
}

// ---- points in the frame of a line -----------------------------------------

void Point_Along_Line(double x1, double y1, double x2, double y2, double d, int from_end,
                      double* x, double* y)
{
    GeoLineFrame f = Geo_Line_Frame(x1, y1, x2, y2);
    double v = Geo_Frame_V(&f, x1, y1);
    // d counts in the direction P1 to P2 from either end, so a positive d with from_end set lands
    // beyond P2.
    double u = from_end ? Geo_Frame_U(&f, x2, y2) : Geo_Frame_U(&f, x1, y1);
    Geo_Frame_To_World(&f, u + d, v, x, y);
}

int Point_Beyond_Segment(double x1, double y1, double x2, double y2, double d, double* x,
                         double* y)
{
    // For a segment of length 10, d = 3 lies 3 from P1 and d = -3 lies 7 from P1.
    Point_Along_Line(x1, y1, x2, y2, d, d > 0.0 ? 0 : 1, x, y);
    double dx = x2 - x1, dy = y2 - y1;
    return sqrt(dx * dx + dy * dy) < fabs(d) ? 1 : 0;
}

void Shift_Segment_Normal(double* x1, double* y1, double* x2, double* y2, double d)
{
    // The frame is fixed before either end is written, so both ends move by the same vector.
    GeoLineFrame f = Geo_Line_Frame(*x1, *y1, *x2, *y2);
    double u1 = Geo_Frame_U(&f, *x1, *y1), v1 = Geo_Frame_V(&f, *x1, *y1);
    double u2 = Geo_Frame_U(&f, *x2, *y2), v2 = Geo_Frame_V(&f, *x2, *y2);
    Geo_Frame_To_World(&f, u1, v1 + d, x1, y1);
    Geo_Frame_To_World(&f, u2, v2 + d, x2, y2);
}

double Calc_Extent_In_Direction(int n, const double* x, const double* y, double angle)
{
    if (n < 1) return 2e100;
    double c = cos(angle), s = sin(angle);
    double lo = 1e100, hi = -1e100;
    for (int i = 0; i < n; ++i) {
        double p = x[i] * c + y[i] * s;
        if (p > hi) hi = p;
        if (p < lo) lo = p;
    }
    return fabs(hi - lo);
}

void Project_Points_Onto_Line(int n, double* x, double* y, double x1, double y1, double x2,
                              double y2)
{
    GeoLineFrame f = Geo_Line_Frame(x1, y1, x2, y2);
    double v = Geo_Frame_V(&f, x1, y1);
    for (int i = 0; i < n; ++i) {
        double u = Geo_Frame_U(&f, x[i], y[i]);
        Geo_Frame_To_World(&f, u, v, &x[i], &y[i]);
    }
}

double Calc_Point_Line_Distance(double px, double py, double x1, double y1, double x2, double y2)
{
    GeoLineFrame f = Geo_Line_Frame(x1, y1, x2, y2);
    // This is the difference of the v values of the point and P2.
    return fabs((py - y2) * f.c - (px - x2) * f.s);
}

// ---- circles and rectangles -------------------------------------------------

int Calc_Circle_Overlap(double r1, double r2, double d, double* area, double* depth,
                        double* chord)
{
    *area = 0.0;
    *depth = 0.0;
    *chord = 0.0;
    if (r1 + r2 - d < 0.0) return 0;
    *depth = r1 + r2 - d;

    // A circle inside the other, wherever its centre lies (a centre outside the
    // smaller radius would otherwise reach the lens formula with no lens).
    if (r1 + d <= r2) {
        *area = kPi * r1 * r1;
        *depth = *chord = 2.0 * r1;
        return 1;
    }
    if (r2 + d <= r1) {
        *area = kPi * r2 * r2;
        *depth = *chord = 2.0 * r2;
        return 1;
    }

    // d cannot be 0 here, because one of the containment tests above would then have held; the
    // division by d relies on that.
    double s = (r1 + r2 + d) / 2.0;
    // Heron's formula for the triangle with sides r1, r2 and d; its height over d is half the
    // chord. Radii 5 and 5 with d = 6 give 144, so c = 4 / 6 * 12 = 8.
    double heron = s * (s - r1) * (s - r2) * (s - d);
    if (heron < 0.0) heron = 0.0;
    double c = (4.0 / d) * sqrt(heron);
    double q1 = c / (2.0 * r1), q2 = c / (2.0 * r2);
    double w1 = 1.0 - q1 * q1, w2 = 1.0 - q2 * q2;
    // The root is not negative, so the angle never exceeds pi and A1 and A2 start as the smaller
    // segments cut off by the chord.
    double a1 = 2.0 * atan2(q1, sqrt(w1 > 0.0 ? w1 : 0.0));
    double a2 = 2.0 * atan2(q2, sqrt(w2 > 0.0 ? w2 : 0.0));
    double A1 = r1 * r1 / 2.0 * (a1 - sin(a1));
    double A2 = r2 * r2 / 2.0 * (a2 - sin(a2));

    double e = sqrt(d * d + c * c / 4.0);
    // True when the smaller circle's centre lies on the same side of the chord as the larger
    // one's. More than half of the smaller circle is then in the lens, so its area is the full
    // circle minus the smaller segment.
    if (r2 < r1 && e < r1) {
        double t = sin(a1 / 4.0);
        *depth = 2.0 * r1 * t * t + r2;
        A2 = kPi * r2 * r2 - A2;
    } else if (r1 < r2 && e < r2) {
        double t = sin(a2 / 4.0);
        *depth = 2.0 * r2 * t * t + r1;
        A1 = kPi * r1 * r1 - A1;
    }
    *area = A1 + A2;
    *chord = c;
    return 1;
}

double Calc_Circle_Overlap_Area(double r1, double r2, double d)
{
    // The outputs are zeroed before the first return, so separate circles give 0 here.
    double area, depth, chord;
    Calc_Circle_Overlap(r1, r2, d, &area, &depth, &chord);
    return area;
}

int Classify_Point_Circle(double px, double py, double r, double cx, double cy)
{
    double dx = px - cx, dy = py - cy;
    double e = sqrt(dy * dy + dx * dx) - r;
    // Tested first, as a point on the circle would otherwise be reported as outside.
    if (Round_Decimals(fabs(e), 5) == 0.0) return 2;
    return Round_Decimals(e, 5) < 0.0 ? 1 : 0;
}

void Make_Equal_Area_Polygon(double r, double cx, double cy, int n, double* x, double* y)
{
    if (n < 1) return;
    double f = 2.0 * kPi / n;
    // Solves n / 2 * R^2 * sin f = pi r^2 for R; n = 4 gives about 1.2533 r. The formula holds
    // from n = 3 on, where sin f is positive.
    double R = r * sqrt(f / sin(f));
    for (int i = 0; i < n; ++i) {
        x[i] = cx + R * cos(i * f);
        y[i] = cy + R * sin(i * f);
    }
}

void Make_Rectangle_Polygon(double w, double h, double cx, double cy, double* x, double* y)
{
    x[0] = cx - w / 2.0;
    y[0] = cy - h / 2.0;
    x[1] = cx + w / 2.0;
    y[1] = cy - h / 2.0;
    x[2] = cx + w / 2.0;
    y[2] = cy + h / 2.0;
    x[3] = cx - w / 2.0;
    y[3] = cy + h / 2.0;
}

void Calc_Bounding_Box(int n, const double* x, const double* y, double* min_x, double* min_y,
                       double* max_x, double* max_y)
{
    *min_x = *min_y = 1e100;
    *max_x = *max_y = -1e100;
    // With no points the box stays inverted, its minima above its maxima, which a caller can test
    // for.
    for (int i = 0; i < n; ++i) {
        if (x[i] < *min_x) *min_x = x[i];
        if (y[i] < *min_y) *min_y = y[i];
        if (x[i] > *max_x) *max_x = x[i];
        if (y[i] > *max_y) *max_y = y[i];
    }
}

double Mirror_Value(double a, double b)
{
    return 2.0 * b - a;
}
