// Brent's minimum and root searches of one variable.
#include "stbnch/section/brent.h"

#include <cmath>
#include <utility>

namespace {

// Two derivative-free searches drive a callback that gets an opaque user pointer. The minimum
// search shrinks an interval [lo, hi] that holds its best point x and keeps the next candidates w
// and v for fitting a parabola. The root search keeps its best point b and a point c across the
// sign change. Both try a fast interpolated step first and fall back to golden section or
// bisection when that step is too long or leaves the interval. No state outlives a call.
const double kGold = 0.3819660112501051;  // (3 - √5) / 2
const double kWurzelEps = 1.4901161193847656e-08;  // 2^-26

// Zero counts as positive, so a minimum step of tol1 keeps its full length even when the direction
// value is 0.
double Mit_Vorzeichen(double betrag, double von) { return von >= 0.0 ? std::fabs(betrag) : -std::fabs(betrag); }

template <typename T>
void Setze(T* p, T v)
{
    if (p) *p = v;
}

}  // namespace

int Find_Minimum_Brent(BrentFunktion f, void* user, double a, double b, double tolerance,
                       int max_iterations, double* x_out, double* fx_out, double* width,
                       int* iterations, int* status)
{
    double lo = a < b ? a : b, hi = a < b ? b : a;
    if (tolerance <= 0.0) tolerance = 1e-6;
    Setze(iterations, 0);
    if (!f) {
        Setze(x_out, (a + b) / 2.0);
        Setze(fx_out, 0.0);
        Setze(width, hi - lo);
        Setze(status, 1);
        return 0;
    }
    // Start: the midpoint and the lower end, then a golden-section point towards the better end.
    double px[4], pf[4];
    int k = 0;
    const double m = (lo + hi) / 2.0;
    px[k] = m, pf[k++] = f(m, user);
    px[k] = lo, pf[k++] = f(lo, user);
    // With the lower end better than the midpoint, hi is not evaluated: on [0, 1] the third point
    // is 0.5 - 0.5 · 0.382 = 0.309. Each branch yields at least three points, which x, w and v
    // need.
    if (pf[1] < pf[0]) {
        px[k] = m + (lo - m) * kGold, pf[k] = f(px[k], user), ++k;
    } else {
        px[k] = hi, pf[k] = f(hi, user), ++k;
        if (pf[2] < pf[0]) px[k] = m + (hi - m) * kGold, pf[k] = f(px[k], user), ++k;
    }
    // The best three become x, w and v.
    for (int i = 1; i < k; ++i)
        for (int j = i; j > 0 && pf[j] < pf[j - 1]; --j) {
            std::swap(pf[j], pf[j - 1]);
            std::swap(px[j], px[j - 1]);
        }
    double x = px[0], fx = pf[0], w = px[1], fw = pf[1], v = px[2], fv = pf[2];
    // e holds the step before last; starting at 0 it makes the first pass a golden-section step.
    double d = 0.0, e = 0.0;
    int it = 0, st = 2;
    for (; it < max_iterations; ++it) {
        const double xm = (lo + hi) / 2.0;
        const double tol1 = tolerance / 3.0 + std::fabs(x) * kWurzelEps, tol2 = 2.0 * tol1;
        // Equivalent to x lying within 2 · tol1 of both interval ends. The part of tol1 relative
        // to |x| keeps the test reachable when the tolerance is below the resolution of a large x.
        if (4.0 * tol1 >= (hi - lo) + 2.0 * std::fabs(x - xm)) {
            st = 0;
            break;
        }
        bool gold = true;
        if (std::fabs(e) > tol1) {
            const double r = (x - w) * (fx - fv);
            double q = (x - v) * (fx - fw);
            double p = (x - v) * q - (x - w) * r;
            q = 2.0 * (q - r);
            if (q > 0.0) p = -p;
            q = std::fabs(q);
            const double vorletzter = e;
            e = d;
            // The parabola's vertex counts only if the step is shorter than half the step before
            // last and lands strictly inside (lo, hi). This also rejects q = 0, so the division is
            // defined.
            if (std::fabs(p) < std::fabs(0.5 * q * vorletzter) && p > q * (lo - x) && p < q * (hi - x)) {
                d = p / q;
                const double u = x + d;
                if (u - lo < tol2 || hi - u < tol2) d = Mit_Vorzeichen(tol1, xm - x);
                gold = false;
            }
        }
        if (gold) {
            // Goes into the larger part of the interval: for x = 0.5 in [0, 1], e = -0.5, d =
            // -0.191 and the next point is 0.309.
            e = x >= xm ? lo - x : hi - x;
            d = kGold * e;
        }
        const double u = std::fabs(d) >= tol1 ? x + d : x + Mit_Vorzeichen(tol1, d);
        const double fu = f(u, user);
        // A tie moves x to the new point. The old x then becomes an interval end; otherwise u
        // does, so x stays within [lo, hi].
        if (fu <= fx) {
            if (u >= x) lo = x; else hi = x;
            v = w, fv = fw;
            w = x, fw = fx;
            x = u, fx = fu;
        } else {
            if (u < x) lo = u; else hi = u;
            if (fu <= fw || w == x) {
                v = w, fv = fw;
                w = u, fw = fu;
            } else if (fu <= fv || v == x || v == w) {
                v = u, fv = fu;
            }
        }
    }
    Setze(x_out, x);
    Setze(fx_out, fx);
    Setze(width, hi - lo);
    Setze(iterations, it);
    Setze(status, st);
    return st == 0 ? 1 : 0;
}

double Find_Nullstelle_Brent(double a, double b, BrentFunktion f, int max_iterations,
                             double x_tolerance, double f_tolerance, void* user, int* status)
{
    // Checked here because f is called before the inner function can test it. The two end
    // evaluations are arguments of one call, so their order is unspecified.
    if (!f) {
        Setze(status, -3);
        return 0.0;
    }
    return Find_Nullstelle_Brent_Werte(a, f(a, user), b, f(b, user), f, max_iterations,
                                       x_tolerance, f_tolerance, user, status);
}

double Find_Nullstelle_Brent_Werte(double a, double fa, double b, double fb, BrentFunktion f,
                                   int max_iterations, double x_tolerance, double f_tolerance,
                                   void* user, int* status)
{
    if (!f || (fa > 0.0 && fb > 0.0) || (fa < 0.0 && fb < 0.0)) {
        Setze(status, -3);
        return 0.0;
    }
    double c = a, fc = fa, d = b - a, e = d;
    for (int it = 1; it <= max_iterations; ++it) {
        if ((fb > 0.0 && fc > 0.0) || (fb < 0.0 && fc < 0.0)) {
            c = a, fc = fa;
            d = e = b - a;
        }
        // Makes b the end with the smaller |f|; a then equals c, which selects the secant formula
        // below.
        if (std::fabs(fc) < std::fabs(fb)) {
            a = b, fa = fb;
            b = c, fb = fc;
            c = a, fc = fa;
        }
        if (std::fabs(fb) <= f_tolerance) {
            Setze(status, it);
            return b;
        }
        const double tol1 = 2e-12 * std::fabs(b) + x_tolerance / 2.0;
        const double xm = (c - b) / 2.0;
        if (std::fabs(xm) <= tol1) {
            Setze(status, -1);
            return b;
        }
        if (std::fabs(e) >= tol1 && std::fabs(fa) > std::fabs(fb)) {
            const double s = fb / fa;
            double p, q;
            if (a == c) {
                p = 2.0 * xm * s;
                q = 1.0 - s;
            } else {
                const double qa = fa / fc, r = fb / fc;
                p = s * (2.0 * xm * qa * (qa - r) - (b - a) * (r - 1.0));
                q = (qa - 1.0) * (r - 1.0) * (s - 1.0);
            }
            if (p > 0.0) q = -q;
            p = std::fabs(p);
            // Accepts the interpolation only if it stays within about three quarters of the way to
            // c and is under half the step before last. Example: f(0) = -1, f(1) = 0.5 gives p =
            // 0.5, q = -1.5, so b moves from 1 to 0.667.
            if (2.0 * p < std::fmin(3.0 * xm * q - std::fabs(tol1 * q), std::fabs(e * q))) {
                e = d;
                d = p / q;
            } else {
                d = e = xm;
            }
        } else {
            d = e = xm;
        }
        a = b, fa = fb;
        b += std::fabs(d) > tol1 ? d : Mit_Vorzeichen(tol1, xm);
        fb = f(b, user);
    }
    // The 0 returned here could also be a genuine root, so only the status tells the two apart.
    Setze(status, -2);
    return 0.0;
}
