// Numeric helpers of the reinforced-concrete proofs and the fire design.
#include "material/ctools.h"

#include <cmath>

#include "juvlib/juv_heap.h"

namespace {

// Plain geometry and number routines that work on the caller's values and keep no state between
// calls. Larger ones build on smaller ones: the look-up between two curves runs the checked
// interpolation up to three times, the segment intersection starts from the line intersection, and
// polygon area and offset take their orientation from one signed sum. Degenerate input such as
// parallel lines or a collapsed polygon mostly takes its own branch before a division. The 1e-6 is
// absolute, so it does not scale with the size of the figures.
const double kEps = 1e-6;

bool Gleich(double a, double b) { return std::fabs(a - b) < kEps; }

// Shoelace sum of the polygon, vertex i-1 to i with the last before the first.
double Umlaufsumme(int n, const double* xs, const double* ys)
{
    // Positive for a counter-clockwise order with y upwards: the unit square (0,0), (1,0), (1,1),
    // (0,1) gives +1, the reverse order -1.
    double s = 0.0;
    for (int i = 0; i < n; ++i) {
        const int p = i == 0 ? n - 1 : i - 1;
        s += (xs[p] * ys[i] - ys[p] * xs[i]) / 2.0;
    }
    return s;
}

double Vorzeichen(double x) { return x < 0.0 ? -1.0 : (x > 0.0 ? 1.0 : 0.0); }

// Takes a relative position, 0 at the start and 1 at the end of a segment; the slack lets a point
// on an end count as inside.
bool Zwischen(double p) { return p >= -1e-6 && p <= 1.000001; }

}  // namespace

int Interpolate_Linear_Checked(double x1, double y1, double x2, double y2, double x, double* y)
{
    double w;
    if (std::fabs(x2 - x1) >= kEps) {
        w = y1 + (y2 - y1) * (x - x1) / (x2 - x1);
    } else if (std::fabs(x - x1) < kEps) {
        // Both points share one x and x hits it: the mean stands for the jump, so 2 and 4 give 3.
        w = (y1 + y2) / 2.0;
    } else if (std::fabs(y2 - y1) >= kEps) {
        if (y) *y = 0.0;
        return 0;
    } else {
        w = y1 + (x - x1);
    }
    if (y) *y = w;
    // Without the slack the product is negative just when x lies outside the two points, whichever
    // is larger. The slack grows with the result: from 0 to 10 with w = 100, x = 10.0005 gives
    // -0.005 against the limit -0.01 and passes.
    return (x - x1) * (x2 - x) >= -0.0001 * std::fabs(w) ? 1 : 0;
}

int Interpolate_Linear_Checked_2(double x1, double y1, double x2, double y2, double x, double* y)
{
    return Interpolate_Linear_Checked(x1, y1, x2, y2, x, y);
}

int Interpolate_Between_Curves(double a, double b1, double b2, double c1, double c2, double f,
                               double g1, double g2, double l1, double l2, double o, double* y,
                               double* x, int mode)
{
    double wa = 0.0, wb = 0.0;
    if (mode == 1) {
        // Both curves are read at the same x, then the readings are interpolated over the curve
        // parameter: 2 at a = 0 and 4 at f = 10 give 3 at o = 5. A reading out of range returns
        // before y is written.
        const double at = x ? *x : 0.0;
        if (!Interpolate_Linear_Checked(b1, c1, b2, c2, at, &wa) ||
            !Interpolate_Linear_Checked(g1, l1, g2, l2, at, &wb))
            return 0;
        return Interpolate_Linear_Checked(a, wa, f, wb, o, y);
    }
    const double at = y ? *y : 0.0;
    if (!Interpolate_Linear_Checked(c1, b1, c2, b2, at, &wa) ||
        !Interpolate_Linear_Checked(l1, g1, l2, g2, at, &wb))
        return 0;
    return Interpolate_Linear_Checked(a, wa, f, wb, o, x);
}

int Sign_Tolerant(double x) { return x < -kEps ? -1 : (x > kEps ? 1 : 0); }

double Round_To_Step(double a, double step)
{
    const double s = step == 0.0 ? 1.0 : 1.0 / step;
    // Adding 5/9 before the cut moves the rounding limit to 4/9: with step 0.5, 7.23 becomes 14.46
    // steps and gives 7.5, while 7.2 becomes 14.4 steps and gives 7.0.
    const double r = std::trunc(s * std::fabs(a) + 0.5555555555555556) / s;
    return a < 0.0 ? -r : r;
}

double Calc_Square(double x) { return x * x; }

double Calc_Cube(double x) { return x * x * x; }

double Calc_Abstand(double x1, double y1, double x2, double y2)
{
    const double s = (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
    return s > 0.0 ? std::sqrt(s) : 0.0;
}

double Calc_Massstab(double a, double b, double c, double d, int exact)
{
    // A paper side of 0.999 or less asks for no reduction, which also keeps the divisor away from
    // zero.
    const double v = c > 0.999 ? 100.0 * a / c : 0.0;
    const double w = d > 0.999 ? 100.0 * b / d : 0.0;
    // An empty drawing needs no reduction: at least 1, so that the scale stays finite.
    int bedarf = static_cast<int>((v > w ? v : w) + 0.999);
    if (bedarf < 1) bedarf = 1;
    if (exact) return 100.0 / bedarf;
    // The first entry that covers the need wins, so the table must stay ascending: a need of 17
    // takes 20 and gives the scale 5.
    static const int kStufen[] = {1, 2, 3, 4, 5, 10, 15, 20, 25, 30};
    int stufe = 0;
    for (int s : kStufen)
        if (s >= bedarf) {
            stufe = s;
            break;
        }
    // Past the table the need goes up to the next multiple of 5: 32 becomes 36 / 5 * 5 = 35 in
    // integer arithmetic.
    if (!stufe) stufe = (bedarf + 4) / 5 * 5;
    return 100.0 / stufe;
}

int Solve_Quadratic(double p, double q, double* x1, double* x2)
{
    // For p = -5 and q = 6, d is 0.25 and the roots are 3 and 2, the larger first.
    const double d = p * p / 4.0 - q;
    if (d < 0.0) {
        *x1 = *x2 = 0.0;
        return 1;
    }
    *x1 = -p / 2.0 + std::sqrt(d);
    *x2 = -p / 2.0 - std::sqrt(d);
    return 0;
}

double Integrate_Simpson(double a, double b, int n, const double* v)
{
    if (b == a || n < 1) return 0.0;
    if (n == 1) return v[0];
    if (n == 2) return (v[0] + v[1]) / 2.0;
    // m counts the double intervals. Five values 0, 1, 4, 9, 16 on [0, 4] give m = 2, h = 1,
    // weights 1, 4, 2, 4, 1 and the sum 64, hence 64 / 3.
    const int m = (n - 1) / 2;
    const double h = (b - a) / (2.0 * m);
    double s = v[0] + 4.0 * v[1] + v[2 * m];
    for (int k = 1; k < m; ++k) s += 2.0 * v[2 * k] + 4.0 * v[2 * k + 1];
    return h / 3.0 * s;
}

int Punkt_In_Polygon(int n, const double* xs, const double* ys, double x, double y, double t)
{
    // The state starts at outside and changes sign with each edge counted as crossed.
    int zustand = -1;
    for (int i = 0; i < n; ++i) {
        const int s = i == 0 ? n - 1 : i - 1;  // the edge runs from vertex s to vertex i
        if (std::fabs(ys[s] - y) <= t) {
            if (std::fabs(ys[i] - y) <= t) {
                const double lo = xs[s] < xs[i] ? xs[s] : xs[i];
                const double hi = xs[s] < xs[i] ? xs[i] : xs[s];
                if (x >= lo - t && x <= hi + t) return 1;
            } else if (std::fabs(xs[s] - x) <= t) {
                return 1;
            }
            continue;
        }
        const int lo = ys[s] < ys[i] ? s : i;
        const int up = lo == s ? i : s;
        if (y <= ys[lo] + t || y > ys[up] + t) continue;
        // k is positive for an edge to the right of the point and negative for one to its left;
        // only the left ones flip the state. Close to zero the point lies on the edge itself.
        const double k = (xs[lo] - x) * (ys[up] - y) + (ys[lo] - y) * (x - xs[up]);
        if (k < -kEps)
            zustand = -zustand;
        else if (k <= kEps)
            return 1;
    }
    return zustand == 1 ? 1 : 0;
}

int Punkt_Auf_Gerade(double x1, double y1, double x2, double y2, double x, double y, double t)
{
    if (std::fabs(x2 - x1) < t) return std::fabs(x - x1) < t && std::fabs(y2 - y1) >= t;
    if (std::fabs(y2 - y1) < t) return std::fabs(y - y1) < t;
    // Compares the relative positions in x and y, so the tolerance is a share of the line's extent
    // and not a distance.
    return std::fabs((x - x1) / (x2 - x1) - (y - y1) / (y2 - y1)) < 0.01 * t;
}

int Punkt_In_Strecke(double x1, double y1, double x2, double y2, double x, double y, double t)
{
    const double d = Calc_Abstand(x1, y1, x, y);
    // Both ends are excluded by the distance from the first one. With a positive t this also
    // rejects any segment up to 2t long, so the divisors below are not zero.
    if (d <= t || d >= Calc_Abstand(x1, y1, x2, y2) - t) return 0;
    if (std::fabs(x2 - x1) < t) return std::fabs(x - x1) < t && Zwischen((y - y1) / (y2 - y1));
    if (std::fabs(y2 - y1) < t) return std::fabs(y - y1) < t && Zwischen((x - x1) / (x2 - x1));
    const double px = (x - x1) / (x2 - x1), py = (y - y1) / (y2 - y1);
    return std::fabs(px - py) < 0.01 * t && Zwischen(px) && Zwischen(py);
}

void Calc_Polygon_Flaeche(int n, const double* xs, const double* ys, double* area, double* xc,
                          double* yc)
{
    double a = 0.0, cx = 0.0, cy = 0.0;
    // One extra place holds the first vertex again, so the loop over the edges needs no
    // wrap-around.
    double* x = n > 0 ? static_cast<double*>(JUV_CALLOC(n + 1, sizeof(double))) : nullptr;
    double* y = n > 0 ? static_cast<double*>(JUV_CALLOC(n + 1, sizeof(double))) : nullptr;
    if (x && y) {
        const bool umkehren = Umlaufsumme(n, xs, ys) > 0.0;
        for (int i = 0; i < n; ++i) {
            x[i] = umkehren ? xs[n - 1 - i] : xs[i];
            y[i] = umkehren ? ys[n - 1 - i] : ys[i];
        }
        x[n] = x[0];
        y[n] = y[0];
        double s = 0.0, sx = 0.0, sy = 0.0;
        for (int k = 0; k < n; ++k) {
            const double q = x[k] * y[k + 1] - x[k + 1] * y[k];
            s += q / 2.0;
            sx += (x[k] + x[k + 1]) * q;
            sy += (y[k] + y[k + 1]) * q;
        }
        a = std::fabs(s);
        // Signed s and signed moments cancel their signs in the centroid. Below this area the
        // division would blow up, and the centroid stays 0.
        if (a > kEps) {
            cx = sx / (6.0 * s);
            cy = sy / (6.0 * s);
        }
    }
    if (x) JUV_FREE(x);
    if (y) JUV_FREE(y);
    if (area) *area = a;
    if (xc) *xc = cx;
    if (yc) *yc = cy;
}

int Offset_Polygon_Ecken(int n, double* xs, double* ys, double d)
{
    enum { kMax = 50 };
    if (n > kMax) return 0;
    if (n < 1) return 1;
    const double summe = Umlaufsumme(n, xs, ys);
    if (std::fabs(summe) <= kEps) return 1;
    // With this sign a positive d moves the vertices of a convex polygon outwards in either
    // orientation.
    const double g = -Vorzeichen(summe);
    auto gleich = [&](int i, int j) { return Gleich(xs[i], xs[j]) && Gleich(ys[i], ys[j]); };
    // Leading vertices equal to the last one, as in a closed outline, are passed over here and get
    // its moved position after the loop.
    int start = 0;
    while (start < n - 1 && gleich(start, n - 1)) ++start;
    if (start == n - 1) return 1;  // every vertex is the last one

    double nx[kMax], ny[kMax];
    for (int i = start; i < n; ++i) {
        if (i > start && gleich(i, i - 1)) {  // a repeated vertex follows the moved one
            nx[i] = nx[i - 1];
            ny[i] = ny[i - 1];
            continue;
        }
        int p = i, s = i;
        // Coincident neighbours are skipped, because a leg of zero length has no direction.
        do p = (p + n - 1) % n; while (p != i && gleich(p, i));
        do s = (s + 1) % n; while (s != i && gleich(s, i));
        double ax = xs[p] - xs[i], ay = ys[p] - ys[i];
        double bx = xs[s] - xs[i], by = ys[s] - ys[i];
        const double la = std::sqrt(ax * ax + ay * ay), lb = std::sqrt(bx * bx + by * by);
        // Legs of equal length make the chord perpendicular to the angle bisector; with unequal
        // legs the vertex would drift towards one side.
        if (la > lb && la > 0.0) {
            ax *= lb / la;
            ay *= lb / la;
        } else if (lb > la && lb > 0.0) {
            bx *= la / lb;
            by *= la / lb;
        }
        const double dx = bx - ax, dy = by - ay;  // chord from predecessor to successor
        double vx, vy;
        if (std::fabs(dx) < kEps && std::fabs(dy) < kEps) return 1;
        if (std::fabs(dx) < kEps) {
            vx = -g * Vorzeichen(dy) * d;
            vy = 0.0;
        } else if (std::fabs(dy) < kEps) {
            vx = 0.0;
            vy = g * Vorzeichen(dx) * d;
        } else {
            // The shift has the length d itself. At a right-angled corner each adjoining edge
            // therefore moves by only d / √2.
            const double m = -dy / dx, l = std::sqrt(m * m + 1.0);
            vx = m / l * g * Vorzeichen(dx) * d;
            vy = 1.0 / l * g * Vorzeichen(dx) * d;
        }
        nx[i] = xs[i] + vx;
        ny[i] = ys[i] + vy;
    }
    for (int i = 0; i < start; ++i) {
        nx[i] = nx[n - 1];
        ny[i] = ny[n - 1];
    }
    // Written back only now, since every step above needs the original neighbours and an early
    // return must leave the polygon unchanged.
    for (int i = 0; i < n; ++i) {
        xs[i] = nx[i];
        ys[i] = ny[i];
    }
    return 0;
}

int Schnitt_Geraden(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                    double y4, double* x, double* y)
{
    // Determinant of the two directions. The diagonals (0,0)-(2,2) and (0,2)-(2,0) give v = -8 and
    // the point (1, 1).
    const double v = (y2 - y1) * (x3 - x4) + (x2 - x1) * (y4 - y3);
    if (std::fabs(v) < kEps) {
        *x = *y = 0.0;
        return 1;
    }
    *x = ((x4 - x3) * (y1 * x2 - y2 * x1) + (x2 - x1) * (x3 * y4 - y3 * x4)) / v;
    *y = ((y1 - y2) * (y3 * x4 - x3 * y4) + (y3 - y4) * (y2 * x1 - y1 * x2)) / v;
    return 0;
}

int Schnitt_Strecken(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                     double y4, double* x, double* y)
{
    if (Schnitt_Geraden(x1, y1, x2, y2, x3, y3, x4, y4, x, y)) return 1;
    // Position of the point along a segment from its non-degenerate coordinate; false for a
    // segment of no length.
    auto lage = [&](double xa, double ya, double xb, double yb, double* p) {
        if (std::fabs(xb - xa) >= kEps) {
            *p = (*x - xa) / (xb - xa);
            return true;
        }
        if (std::fabs(yb - ya) >= kEps) {
            *p = (*y - ya) / (yb - ya);
            return true;
        }
        return false;
    };
    double p1 = 0.0, p2 = 0.0;
    if (!lage(x1, y1, x2, y2, &p1) || !lage(x3, y3, x4, y4, &p2)) return 1;
    // Touching at an end still counts as an intersection. For (0,0)-(1,1) and (0,4)-(4,0) the
    // lines meet at (2, 2), position 2 on the first, so the answer is -1.
    if (!Zwischen(p1) || !Zwischen(p2)) {
        *x = *y = 0.0;
        return -1;
    }
    return 0;
}

double Abstand_Punkt_Strecke(double x1, double y1, double x2, double y2, double x, double y)
{
    const double dx = x2 - x1, dy = y2 - y1;
    const double l2 = dx * dx + dy * dy;
    // The nearer end is the answer whenever the foot of the perpendicular does not fall inside the
    // segment.
    const double ende = std::fmin(Calc_Abstand(x1, y1, x, y), Calc_Abstand(x2, y2, x, y));
    if (l2 <= 0.0) return ende;
    const double l = std::sqrt(l2);
    const double t = ((x - x1) * dx + (y - y1) * dy) / l2;
    const double fx = x1 + t * dx, fy = y1 + t * dy;
    const double s2 = (fx - x1) * (fx - x1) + (fy - y1) * (fy - y1);
    // Catches a foot at the first point or about a length or more away from it; one a little
    // behind the first point is caught by the position test below.
    if (s2 < 1e-6 || std::sqrt(s2) >= l - 0.001) return ende;
    double p;
    if (std::fabs(dx) < 0.001) {
        p = (fy - y1) / dy;
    } else if (std::fabs(dy) < 0.001) {
        p = (fx - x1) / dx;
    } else {
        const double px = (fx - x1) / dx, py = (fy - y1) / dy;
        if (std::fabs(px - py) >= 0.00001) return ende;
        p = px;
    }
    if (!Zwischen(p)) return ende;
    // Cross product over length is the perpendicular distance: from (4, 3) to (0,0)-(10,0) it is
    // 30 / 10 = 3.
    return std::fabs(dy * (x - x1) - dx * (y - y1)) / l;
}
