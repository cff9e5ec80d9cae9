// Failure state along the force direction: the strain state at a prescribed utilisation whose
// resultants are parallel to the target, over the strain vector (utilisation as an equation)
// or over the failure-state family (direction, domain value), with the start estimate of the
// domain formulation and the basis that completes the target direction.
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "dozuriro/section_model/dz_hybrid.h"
#include "dozuriro/section_model/xpluven.h"
#include "dozuriro/section_model/xpluven_intern.h"

namespace {

inline double Punkt(const double* a, const double* b, int n)
{
    double s = 0.0;
#pragma GCC unroll 4
    for (int i = 0; i < n; ++i) s += a[i] * b[i];
    return s;
}

// Weights of the start estimates from the scale values.
void Skalen_Gewichte(const double* s)
{
    // A scale of zero or less gives weight 1 instead of a division by zero. Both moments share one
    // weight taken from their combined scale, so weighting leaves the direction of the moment
    // vector unchanged.
    double* w = Pluven_Kontext.w;
    const double m = std::sqrt(s[1] * s[1] + s[2] * s[2]);
    w[0] = s[0] > 0.0 ? 1.0 / s[0] : 1.0;
    w[1] = w[2] = m > 0.0 ? 1.0 / m : 1.0;
    w[3] = s[3] > 0.0 ? 1.0 / s[3] : 1.0;
}

// Context of a failure-state solve; the target is copied into t (R4 dropped without the
// fourth pair).
void Kontext_Setzen(PluvenQuerschnitt* q, const PluvenResultanten* target, double faktor, const double* skalen,
                    double y_r, double z_r, PluvenResultanten* t, int vier)
{
    // The context keeps a pointer to t, not a copy, so t must live until the solve has cleared
    // k.ziel. Clearing basis_gueltig makes the next residual call rebuild the basis for this
    // target.
    PluvenSolverKontext& k = Pluven_Kontext;
    *t = *target;
    if (!vier) t->R4 = 0.0;
    k.q = q;
    k.ziel = t;
    k.faktor = faktor;
    k.y_r = y_r;
    k.z_r = z_r;
    k.winkel_gewicht[0] = k.winkel_gewicht[1] = 1.0;
    k.basis_gueltig = 0;
    Skalen_Gewichte(skalen);
}

// Unit direction of m components of r (about the reference point); the fallback when it is 0.
inline double Einheit(const PluvenResultanten& r, int m, double ersatz, double* e)
{
    // Normalising happens after the moments are moved to the reference point. A zero resultant has
    // no direction, so e becomes plus or minus the N axis, and the returned length 0 tells the
    // tangent code not to divide by it.
    const PluvenResultanten b = Pluven_Bezug_Resultanten(&r);
    const double v[4] = {b.N, b.My, b.Mz, b.R4};
    const double len = std::sqrt(Punkt(v, v, m));
    for (int i = 0; i < 4; ++i) e[i] = 0.0;
    if (len == 0.0) {
        e[0] = ersatz;
        return 0.0;
    }
    for (int i = 0; i < m; ++i) e[i] = v[i] / len;
    return len;
}

void Abbruch_Pruefen(const double* f, int n, int* request)
{
    // Both sides are squared, so no root is needed. The value -1 asks the solver to stop, and this
    // stop is what the solve functions later recognise as success.
    if (Punkt(f, f, n) <= Pluven_Kontext.toleranz2) *request = -1;
}

// Utilisation of the state v, or the target utilisation when it cannot be computed.
double Ausnutzung_Von(const PluvenDehnungsvektor& v)
{
    double u;
    return Pluven_Ausnutzung(Pluven_Kontext.q, &v, &u) ? u : Pluven_Kontext.ziel_auslastung;
}

double Ausnutzung_Bei(const double* x, int n)
{
    double u;
    // Three variables try the direct evaluation first; if that declines, or with four variables,
    // the state vector is built and evaluated instead.
    if (n == 3 && Pluven_Ausnutzung_Variablen(Pluven_Kontext.q, x, &u)) return u;
    return Ausnutzung_Von(Pluven_Variablen_To_Vektor(x, n));
}

// The residual of three or four variables, the dimension fixed so that the short loops unroll.
template <int N>
void Bruchzustand_Residuum(const double* x, double* f, double* fjac, int ld, int* request)
{
    const int n = N;
    PluvenSolverKontext& k = Pluven_Kontext;
    if (*request != 1 && *request != 2) return;
    // The basis is built lazily on the first call after Kontext_Setzen, so k.ziel must already
    // point to the target about the reference point by then.
    if (!k.basis_gueltig) Pluven_Calc_Richtungsbasis();
    const int m = n == 4 ? 4 : 3;  // resultant components taking part
    const PluvenDehnungsvektor v = Pluven_Variablen_To_Vektor(x, n);
    if (*request == 1) {
        const double u = Ausnutzung_Bei(x, n);
        Pluven_Zaehle_Residuum();
        PluvenResultanten r;
#pragma GCC unroll 4
        // Zeros are written before the resultants are tried. If they cannot be computed, the early
        // return also skips the tolerance check, so these zeros do not trigger the stop request.
        for (int i = 0; i < n; ++i) f[i] = 0.0;
        if (!Pluven_Calc_Resultanten(k.q, &v, k.faktor, &r)) return;
        double e[4];
        Einheit(r, m, v.eps0 >= 0.0 ? 1.0 : -1.0, e);
#pragma GCC unroll 4
        // The unit resultant is projected onto the vectors perpendicular to the target, which
        // gives zero once the two are parallel. For a target of pure N the basis is the My and Mz
        // axes, so f[0] = My/len and f[1] = Mz/len.
        for (int i = 0; i < n - 1; ++i) f[i] = Punkt(k.basis[i], e, m);
        f[n - 1] = k.ziel_auslastung - u;
        Abbruch_Pruefen(f, n, request);
        return;
    }
    Pluven_Zaehle_Tangente();
    PluvenResultantenMatrix km;
    // fjac is stored by columns with leading dimension ld. It is cleared first because a failed
    // stiffness call or a zero resultant leaves direction entries unwritten.
    for (int i = 0; i < n * ld; ++i) fjac[i] = 0.0;
    if (!Pluven_Calc_Resultanten_Steifigkeit(k.q, &v, k.faktor, &km)) return;
    double e[4];
    const double len = Einheit(km.r, m, v.eps0 >= 0.0 ? 1.0 : -1.0, e);
    // The utilisation's differences at once where the section allows, else point by point.
    double um3[3], up3[3];
    // um3 and up3 hold values only when this is true. With four variables the call is skipped and
    // the utilisation row is differenced point by point below.
    const bool differenzen = n == 3 && Pluven_Ausnutzung_Variablen_Differenzen(k.q, x, 0.001, um3, up3);
    double xs[4];
#pragma GCC unroll 4
    for (int j = 0; j < n; ++j) {
        double* col = fjac + j * ld;
        if (len > 0.0) {
            const double* d = km.k[j];
            // The derivatives get the same shift to the reference point as the resultants: dMy -
            // z_r dN and dMz + y_r dN. Without it the tangent would not match the residual.
            const double dr[4] = {d[0], d[1] - k.z_r * d[0], d[2] + k.y_r * d[0], d[3]};
            const double p = Punkt(e, dr, m);
            double de[4] = {0.0, 0.0, 0.0, 0.0};
#pragma GCC unroll 4
            // Derivative of a normalised vector: the part of dr along e changes the length, not
            // the direction, and is removed. With e = (1,0,0), dr = (2,3,0) and len = 10, p is 2
            // and de = (0,0.3,0).
            for (int i = 0; i < m; ++i) de[i] = (dr[i] - e[i] * p) / len;
            // The first stiffness column is negated to turn it into a derivative by x[0]. The
            // utilisation row needs no such sign because it is differenced in x itself.
            const double s = j == 0 ? -1.0 : 1.0;
#pragma GCC unroll 4
            for (int i = 0; i < n - 1; ++i) col[i] = s * Punkt(k.basis[i], de, m);
        }
        if (differenzen) {
            // Central difference over 2 * 0.001, hence the factor 500. The order is lower minus
            // upper because the residual is target minus utilisation.
            col[n - 1] = (um3[j] - up3[j]) * 500.0;
            continue;
        }
#pragma GCC unroll 4
        for (int i = 0; i < n; ++i) xs[i] = x[i];
        xs[j] = x[j] - 0.001;
        const double um = Ausnutzung_Bei(xs, n);
        xs[j] = x[j] + 0.001;
        const double up = Ausnutzung_Bei(xs, n);
        col[n - 1] = (um - up) * 500.0;
    }
}

// Residuals of the domain formulation at (t, alpha): the unit resultant against b1 and b2,
// or the two angle residuals of the second variant; 0 when the resultants cannot be computed.
int Bereich_Residuen(double t, double alpha, bool winkel, double* f)
{
    const PluvenSolverKontext& k = Pluven_Kontext;
    f[0] = f[1] = 0.0;
    // Mind the order: the request holds alpha first and then t, while the solver's variables are t
    // first and then alpha.
    const PluvenBereichsAnfrage a = {alpha, t};
    PluvenResultanten r;
    if (!Pluven_Calc_Resultanten_Dehnungsbereich(k.q, &a, k.faktor, &r)) return 0;
    if (!winkel) {
        double e[4];
        Einheit(r, 3, t < 16.0 ? -1.0 : 1.0, e);
        f[0] = Punkt(k.basis[0], e, 3);
        f[1] = Punkt(k.basis[1], e, 3);
        return 1;
    }
    const PluvenResultanten b = Pluven_Bezug_Resultanten(&r);
    const double nw = b.N * k.w[0], myw = b.My * k.w[1], mzw = b.Mz * k.w[2];
    const double mw = std::sqrt(myw * myw + mzw * mzw);
    const PluvenResultanten& T = *k.ziel;
    const double mt = k.moment_norm;
    // The atan2 of sine and cosine of an angle difference gives that difference directly within
    // -pi to pi, with no wrap-around to handle. With nw = mw = 1 against T.N = 0 and mt = 1 it is
    // atan2(1, 1), or 45 degrees. moment_norm must belong to the current target.
    f[0] = k.winkel_gewicht[0] * std::atan2(mt * nw - mw * T.N, nw * T.N + mt * mw);
    f[1] = k.winkel_gewicht[1] * std::atan2(T.My * mzw - myw * T.Mz, T.Mz * mzw + myw * T.My);
    return 1;
}

// Step limitation: within the ellipse of half-axes L in t and 0.35 rad in alpha, L shrinking
// towards the ends of the domain range.
void Schritt_Begrenzen(double t, double* p)
{
    double L = 2.0;
    if (!(t > 3.0 && t < 30.0)) {
        // Outside the middle range L is half the distance to the nearer end, 0 or 33, but at least
        // 0.5. At t = 2 or t = 31 that gives L = 1; at t = 0.4 it gives 0.5.
        const double v = t <= 3.0 ? t : 33.0 - t;
        L = std::fmax(0.5, std::fmin(2.0, std::fabs(v) / 2.0));
    }
    // Both components are divided by the same factor, so the step gets shorter but keeps its
    // direction. With L = 2, p = (4, 0) gives s = 4, w = 2 and a step of (2, 0).
    const double s = (p[0] / L) * (p[0] / L) + (p[1] / 0.35) * (p[1] / 0.35);
    if (s > 1.0) {
        const double w = std::sqrt(s);
        p[0] /= w;
        p[1] /= w;
    }
}

void Bereich_Residuum(const double* x, double* f, double* fjac, int ld, int* request, bool winkel)
{
    PluvenSolverKontext& k = Pluven_Kontext;
    if (!k.basis_gueltig) Pluven_Calc_Richtungsbasis();
    const double t = x[0], alpha = x[1];
    if (*request == 1) {
        Pluven_Zaehle_Residuum();
        // A failed evaluation leaves f at zero, which would pass as converged, so the tolerance is
        // checked only after success.
        if (Bereich_Residuen(t, alpha, winkel, f)) Abbruch_Pruefen(f, 2, request);
    } else if (*request == 2) {
        Pluven_Zaehle_Tangente();
        // Differences: t backward, alpha central (the angle variant: forward, finer step).
        const double h = winkel ? 0.0001 : 0.001;
        double a[2], b[2], c[2], d[2];
        // The single & runs both evaluations regardless of the first result. If either fails, that
        // column of the Jacobian stays zero rather than being formed from a zeroed residual.
        const int ok_t = Bereich_Residuen(t, alpha, winkel, a) & Bereich_Residuen(t - h, alpha, winkel, b);
        const int ok_a = winkel ? Bereich_Residuen(t, alpha + h, winkel, c) & Bereich_Residuen(t, alpha, winkel, d)
                                : Bereich_Residuen(t, alpha + h, winkel, c) &
                                      Bereich_Residuen(t, alpha - h, winkel, d);
        // One step h lies between the points of the forward difference, two between those of the
        // central one: 0.5 / 0.001 = 500.
        const double qa = winkel ? 1.0 / h : 0.5 / h;
        for (int i = 0; i < 2; ++i) {
            fjac[i] = ok_t ? (a[i] - b[i]) / h : 0.0;
            fjac[i + ld] = ok_a ? (c[i] - d[i]) * qa : 0.0;
        }
    } else if (*request == 3) {
        // For this request f carries the solver's proposed step, which is shortened in place.
        Schritt_Begrenzen(t, f);
    }
}

// Cosine between the weighted resultants of (alpha, t) and the weighted target about (y_r, z_r).
double Richtungsguete(PluvenQuerschnitt* q, const PluvenResultanten& T, double faktor, double alpha, double t)
{
    // The weights come from the context, so they must be set before the call. The result lies
    // between -1 and 1; resultants that fail or vanish give 0, the same as a perpendicular
    // direction.
    const PluvenSolverKontext& k = Pluven_Kontext;
    PluvenResultanten r;
    if (!Pluven_Bereich_Resultanten(q, alpha, t, faktor, &r)) return 0.0;
    const PluvenResultanten b = Pluven_Bezug_Resultanten(&r), c = Pluven_Bezug_Resultanten(&T);
    const double u[3] = {b.N * k.w[0], b.My * k.w[1], b.Mz * k.w[2]};
    const double v[3] = {c.N * k.w[0], c.My * k.w[1], c.Mz * k.w[2]};
    const double nn = std::sqrt(Punkt(u, u, 3) * Punkt(v, v, 3));
    return nn > 0.0 ? Punkt(u, v, 3) / nn : 0.0;
}

}  // namespace

void Pluven_Calc_Richtungsbasis(void)
{
    PluvenSolverKontext& k = Pluven_Kontext;
    const PluvenResultanten* z = k.ziel;
    // A missing or zero target is replaced by the N axis, so the basis is defined in that case
    // too.
    double tu[4] = {z ? z->N : 0.0, z ? z->My : 0.0, z ? z->Mz : 0.0, z ? z->R4 : 0.0};
    const double len = std::sqrt(Punkt(tu, tu, 4));
    if (len > 0.0) {
        for (int i = 0; i < 4; ++i) tu[i] /= len;
    } else {
        tu[0] = 1.0;
        tu[1] = tu[2] = tu[3] = 0.0;
    }
    // Leave out the axis most aligned with the target (later axes on ties, axis 1 only strictly).
    int weg = 0;
    // The axis nearest the target has the shortest remainder once its part along the target is
    // removed; leaving it out keeps the other three well apart. With R4 = 0 the R4 axis is kept
    // and comes last, so the first two vectors suffice for three components.
    for (int a = 1; a < 4; ++a)
        if (std::fabs(1.0 - tu[a] * tu[a]) <= std::fabs(1.0 - tu[weg] * tu[weg])) weg = a;
    int i = 0;
    for (int a = 0; a < 4; ++a) {
        if (a == weg) continue;
        double* b = k.basis[i];
        // Gram-Schmidt: remove the part along the target, then the parts along the vectors already
        // built, then normalise. For tu = (0.6, 0.8, 0, 0) axis 1 is left out, and axis 0 gives
        // (0.64, -0.48, 0, 0), normalised to (0.8, -0.6, 0, 0).
        for (int c = 0; c < 4; ++c) b[c] = (c == a ? 1.0 : 0.0) - tu[a] * tu[c];
        for (int j = 0; j < i; ++j) {
            const double p = Punkt(b, k.basis[j], 4);
            for (int c = 0; c < 4; ++c) b[c] -= p * k.basis[j][c];
        }
        const double l = std::sqrt(Punkt(b, b, 4));
        for (int c = 0; c < 4; ++c) b[c] = l > 1e-12 ? b[c] / l : (c == i ? 1.0 : 0.0);
        ++i;
    }
    k.basis_gueltig = 1;
}

void Pluven_Residuum_Bruchzustand(const int* n, const double* x, double* f, double* fjac, const int* ld,
                                  int* request)
{
    (void)n;
    // The dimension is fixed by the template argument, so n is not read; the signature is the one
    // the solver calls.
    Bruchzustand_Residuum<3>(x, f, fjac, *ld, request);
}

void Pluven_Residuum_Bruchzustand_4(const int* n, const double* x, double* f, double* fjac, const int* ld,
                                    int* request)
{
    (void)n;
    Bruchzustand_Residuum<4>(x, f, fjac, *ld, request);
}

void Pluven_Residuum_Dehnungsbereich(const int* n, const double* x, double* f, double* fjac, const int* ld,
                                     int* request)
{
    (void)n;
    Bereich_Residuum(x, f, fjac, *ld, request, false);
}

void Pluven_Residuum_Dehnungsbereich_Winkel(const int* n, const double* x, double* f, double* fjac,
                                            const int* ld, int* request)
{
    (void)n;
    Bereich_Residuum(x, f, fjac, *ld, request, true);
}

void Pluven_Estimate_Dehnungsbereich(const PluvenResultanten* target, double faktor, double y_r, double z_r,
                                     PluvenBereichsAnfrage* out)
{
    // Section and weights are read from the context, so Kontext_Setzen has to run first. The
    // reference point is replaced for the duration of the estimate and put back at the end.
    PluvenSolverKontext& k = Pluven_Kontext;
    PluvenQuerschnitt* q = k.q;
    const double y_alt = k.y_r, z_alt = k.z_r;
    k.y_r = y_r;
    k.z_r = z_r;
    const double n = target->N, my = target->My - z_r * n, mz = target->Mz + y_r * n;
    const double m = std::sqrt(my * my + mz * mz);
    double t0 = 16.0;
    if (n != 0.0 || m != 0.0) {
        // Since m is not negative, theta runs from -15 to 15. Pure bending gives t0 = 16, n = -m
        // gives 16 - 7.5 = 8.5, pure negative N gives 1, and anything above 4 is set to 20.
        const double theta = 30.0 / M_PI * std::atan2(n, m);
        t0 = theta > 4.0 ? 20.0 : 16.0 + theta;
    }

    // Moment response to the two curvature components at t0.
    double c[2] = {1.0, 0.0}, d[2] = {0.0, 1.0};
    const double richtung[2] = {mz < 0.0 ? 0.0 : M_PI, my < 0.0 ? -M_PI / 2.0 : M_PI / 2.0};
    for (int p = 0; p < 2; ++p) {
        const PluvenBereichsAnfrage a = {richtung[p], t0};
        PluvenResultanten r;
        PluvenDehnungsvektor s;
        if (!Pluven_Calc_Resultanten_Dehnungsbereich(q, &a, faktor, &r) ||
            !Pluven_Calc_Dehnungszustand_Dehnungsbereich(q, &a, &s))
            continue;
        // Signed curvature component of the probe. Dividing by it gives moments per unit of
        // curvature, whichever of the two opposite directions was probed.
        const double teiler = (p == 0 ? std::cos(richtung[p]) : std::sin(richtung[p])) * s.kappa;
        if (teiler == 0.0) continue;
        const PluvenResultanten b = Pluven_Bezug_Resultanten(&r);
        double* ziel = p == 0 ? c : d;
        ziel[0] = b.My / teiler;
        ziel[1] = b.Mz / teiler;
    }
    const double det = c[0] * d[1] - c[1] * d[0];
    double alpha0 = 0.0;
    if (det == 0.0) {
        if (m != 0.0) alpha0 = std::atan2(mz, my) + M_PI / 2.0;
    } else {
        // Cramer's rule for a1 * c + a2 * d = (my, mz). The angle of (a1, a2) is the curvature
        // direction expected to produce the target moments, which differs from the moment
        // direction when the two responses are coupled or unequal.
        const double a1 = (d[1] * my - d[0] * mz) / det, a2 = (mz * c[0] - my * c[1]) / det;
        if (a1 != 0.0 || a2 != 0.0) alpha0 = std::atan2(a2, a1);
    }

    double t_best = t0;
    double c_best = Richtungsguete(q, *target, faktor, alpha0, t0);
    // A cosine below 0.5 means more than 60 degrees off the target. The residuals also vanish for
    // an opposed resultant, so the start should lie on the target's side.
    if (c_best < 0.5) {
        // Walk in steps of 0.5 towards the better neighbour while the direction improves.
        const double erster = n > 0.0 ? 0.5 : -0.5;
        double schritt = 0.0, g_schritt = c_best;
        for (const double h : {erster, -erster}) {
            const double t = t0 + h;
            if (t < 0.0 || t > 33.0) continue;
            const double g = Richtungsguete(q, *target, faktor, alpha0, t);
            // The strict comparison favours the first neighbour on a tie, which is the one on the
            // side of the sign of n. If neither improves, t0 is kept.
            if (g > g_schritt) {
                schritt = h;
                g_schritt = g;
            }
        }
        if (schritt != 0.0) {
            t_best = t0 + schritt;
            c_best = g_schritt;
            // The walk ends at the first step that brings no gain or at the range limits 0 and 33,
            // so it finds the nearest peak, not necessarily the highest.
            for (double t = t_best + schritt; t >= 0.0 && t <= 33.0; t += schritt) {
                const double g = Richtungsguete(q, *target, faktor, alpha0, t);
                if (g <= c_best) break;
                c_best = g;
                t_best = t;
            }
        }
    }
    *out = PluvenBereichsAnfrage{alpha0, t_best};
    k.y_r = y_alt;
    k.z_r = z_alt;
}

namespace {

PluvenDehnungsvektor Mal(const PluvenDehnungsvektor& v, double a)
{
    // alpha is not scaled; a negative factor reverses the curvature through the sign of kappa.
    return PluvenDehnungsvektor{v.alpha, a * v.eps0, a * v.kappa, a * v.lambda};
}

// Start with the fourth pair: least-squares combinations of the current state and the previous
// one (first a pure group-prestrain state), each brought to the target utilisation.
void Start_Verfeinern(PluvenQuerschnitt* q, const PluvenResultanten& T, double faktor, double u_t,
                      PluvenDehnungsvektor* start)
{
    PluvenDehnungsvektor s2 = {0.0, 0.0, 0.0, T.R4 >= 0.0 ? -10.0 : 10.0};
    double u;
    // Scaling assumes that utilisation grows in proportion to the strain: with u = 0.5 and u_t =
    // 1, lambda doubles from 10 to 20 in magnitude.
    if (Pluven_Ausnutzung(q, &s2, &u) && u > 0.0) s2.lambda *= u_t / u;
    PluvenResultanten r2;
    Pluven_Calc_Resultanten(q, &s2, faktor, &r2);
    PluvenDehnungsvektor s1 = *start;
    const double t[4] = {T.N, T.My, T.Mz, T.R4};
    for (int pass = 0; pass < 10; ++pass) {
        if (!Pluven_Ausnutzung(q, &s1, &u) || u <= 0.0) break;
        s1 = Mal(s1, u_t / u);
        PluvenResultanten r1;
        Pluven_Calc_Resultanten(q, &s1, faktor, &r1);
        // The resultants are read as an array, which requires N, My, Mz and R4 to be consecutive
        // doubles in this order.
        const double* a = &r1.N;
        const double* b = &r2.N;
        const double aa = Punkt(a, a, 4), ab = Punkt(a, b, 4), bb = Punkt(b, b, 4);
        // Determinant of the normal equations for ka * r1 + kb * r2 closest to the target. It is
        // zero when the two resultants are parallel; the pair then offers no second direction and
        // the loop stops.
        const double det = aa * bb - ab * ab;
        if (det == 0.0) break;
        const double at = Punkt(a, t, 4), bt = Punkt(b, t, 4);
        const double ka = (bb * at - ab * bt) / det, kb = (aa * bt - ab * at) / det;
        const PluvenDehnungsvektor sa = Mal(s1, ka), sb = Mal(s2, kb);
        // sa and sb must be formed before this shift, since s2 and r2 are overwritten here. The
        // new s1 is brought to the target utilisation at the start of the next pass.
        s2 = s1;
        r2 = r1;
        Pluven_Add_Dehnungsvektoren(&sa, &sb, &s1);
    }
    *start = s1;
}

double Restnorm(const double* f, int n) { return std::sqrt(Punkt(f, f, n)); }

}  // namespace

int Pluven_Solve_Bruchzustand(PluvenQuerschnitt* q, const PluvenResultanten* target,
                              const PluvenIterationsVorgabe* vorgabe, double faktor, const double* skalen,
                              double y_r, double z_r, PluvenIterationsErgebnis* erg, int flags, double u_t)
{
    if (!erg) return 0;
    // Status is set to failed before the other arguments are checked, so an early return leaves a
    // defined result.
    erg->status = 1;
    if (!q || !target || !skalen) return 0;
    PluvenSolverKontext& k = Pluven_Kontext;
    const double u_alt = k.ziel_auslastung;
    k.ziel_auslastung = u_t;
    double tol;
    int maxit;
    Pluven_Vorgabe(vorgabe, &tol, &maxit);
    k.toleranz2 = tol * tol;
    const int vier = Pluven_Vierte_Komponente(q);
    PluvenResultanten t;
    Kontext_Setzen(q, target, faktor, skalen, y_r, z_r, &t, vier);

    // With PLUVEN_MIT_START, erg->v is an input and serves as the start state; otherwise it is
    // overwritten by the estimate, or stays zero if no strain state can be computed for it.
    if (!(flags & PLUVEN_MIT_START)) {
        k.w[2] = k.w[1];
        erg->v = PluvenDehnungsvektor{0.0, 0.0, 0.0, 0.0};
        PluvenBereichsAnfrage a;
        Pluven_Estimate_Dehnungsbereich(&t, faktor, y_r, z_r, &a);
        PluvenDehnungsvektor s;
        if (Pluven_Calc_Dehnungszustand_Dehnungsbereich(q, &a, &s))
            erg->v = PluvenDehnungsvektor{s.alpha, s.eps0, s.kappa, 0.0};
        if (vier && t.R4 != 0.0) Start_Verfeinern(q, t, faktor, u_t, &erg->v);
    }

    // The scale weights were for the estimate; the iteration runs with unit weights.
    k.w[0] = k.w[1] = k.w[2] = k.w[3] = 1.0;
    const PluvenResultanten tb = Pluven_Bezug_Resultanten(&t);
    // The residuals normalise resultants about the reference point, so the target has to be
    // expressed there too. This must happen before the solver starts, because the first residual
    // call builds the basis from k.ziel.
    k.ziel = &tb;
    // The workspace is n(n + 13)/2: 3 * 16 / 2 = 24 and 4 * 17 / 2 = 34. The arrays below are
    // sized for four variables.
    const int n = vier ? 4 : 3, lwa = vier ? 34 : 24;
    double x[4], f[4] = {0.0, 0.0, 0.0, 0.0}, fjac[16], wa[34];
    Pluven_Vektor_To_Variablen(&erg->v, n, x);
    const double xtol = 0.001 * tol;
    int info = 0, iter = 0;
    Solve_Hybrid_Jacobi(vier ? Pluven_Residuum_Bruchzustand_4 : Pluven_Residuum_Bruchzustand, &n, x, f, fjac, &n,
                        &xtol, &maxit, &info, wa, &lwa, &iter);

    erg->v = Pluven_Variablen_To_Vektor(x, n);
    // Success is status 0, which means info = -1, the stop requested by the residual when it meets
    // the tolerance. Any other way out of the solver is reported as failure, though the last state
    // is still returned.
    erg->status = info + 1;
    Pluven_Calc_Resultanten(q, &erg->v, faktor, &erg->r);
    // The load factor compares against t, not tb, because erg->r is not shifted to the reference
    // point.
    erg->lastfaktor = Pluven_Lastfaktor(&t, &erg->r, 4);
    erg->iterationen = iter;
    erg->residuum = Restnorm(f, n);
    erg->auslastung = u_t;
    // ziel points to a local variable, so it must not outlive this call. The previous target
    // utilisation is restored as well.
    k.q = nullptr;
    k.ziel = nullptr;
    k.ziel_auslastung = u_alt;
    return erg->status == 0;
}

int Pluven_Solve_Bruchzustand_Dehnungsbereich(PluvenQuerschnitt* q, const PluvenResultanten* target,
                                              const PluvenIterationsVorgabe* vorgabe, double faktor,
                                              const double* skalen, double y_r, double z_r,
                                              PluvenDehnungsbereichErgebnis* erg, int flags)
{
    if (!erg) return 0;
    erg->status = 1;
    if (!q || !target || !skalen) return 0;
    PluvenSolverKontext& k = Pluven_Kontext;
    double tol;
    int maxit;
    Pluven_Vorgabe(vorgabe, &tol, &maxit);
    k.toleranz2 = tol * tol;
    PluvenResultanten t;
    Kontext_Setzen(q, target, faktor, skalen, y_r, z_r, &t, Pluven_Vierte_Komponente(q));
    // With the start flag, erg->t and erg->alpha are read as the start values, so the caller must
    // have filled them.
    if (!(flags & PLUVEN_MIT_START)) {
        k.w[2] = k.w[1];
        PluvenBereichsAnfrage a;
        Pluven_Estimate_Dehnungsbereich(&t, faktor, y_r, z_r, &a);
        erg->alpha = a.alpha;
        erg->t = a.bereich;
    }

    k.w[0] = k.w[1] = k.w[2] = k.w[3] = 1.0;
    const PluvenResultanten tb = Pluven_Bezug_Resultanten(&t);
    k.ziel = &tb;
    // The angle variant of the residual reads this norm, so it has to be taken from the shifted
    // target.
    k.moment_norm = std::sqrt(tb.My * tb.My + tb.Mz * tb.Mz);
    const int n = 2, lwa = 15;
    double x[2] = {erg->t, erg->alpha}, f[2] = {0.0, 0.0}, fjac[4], wa[15];
    const double xtol = 0.001 * tol;
    int info = 0, iter = 0;
    Solve_Hybrid_Jacobi(Pluven_Residuum_Dehnungsbereich, &n, x, f, fjac, &n, &xtol, &maxit, &info, wa, &lwa, &iter);

    erg->status = info + 1;
    erg->t = x[0];
    // The iteration may leave alpha at any turn; it is normalised first, and the resultants are
    // then computed from the stored value.
    erg->alpha = Pluven_Winkel_Positiv(x[1]);
    Pluven_Bereich_Resultanten(q, erg->alpha, erg->t, faktor, &erg->r);
    // Compares three components; R4 does not enter the load factor here.
    erg->lastfaktor = Pluven_Lastfaktor(&t, &erg->r, 3);
    erg->iterationen = iter;
    erg->residuum = Restnorm(f, n);
    k.q = nullptr;
    k.ziel = nullptr;
    return erg->status == 0;
}

int Pluven_Solve_Bruchzustand_Skaliert(PluvenQuerschnitt* q, const PluvenResultanten* target, double faktor,
                                       const PluvenIterationsVorgabe* vorgabe, PluvenDehnungsbereichErgebnis* erg,
                                       int flags)
{
    if (!erg) return 0;
    erg->status = 1;
    if (!q || !target) return 0;
    PluvenResultanten t = *target;
    if (!Pluven_Vierte_Komponente(q)) t.R4 = 0.0;
    const PluvenSkalierung sk = Pluven_Schaetze_Skalierung(q, &t, faktor);
    // One common factor for all four components keeps the target's direction, and with it the
    // failure state being sought.
    const PluvenResultanten ts = {t.N * sk.s, t.My * sk.s, t.Mz * sk.s, t.R4 * sk.s};
    const int ok = Pluven_Solve_Bruchzustand_Dehnungsbereich(q, &ts, vorgabe, faktor, sk.werte, Pluven_Kontext.y_r,
                                                             Pluven_Kontext.z_r, erg, flags);
    // The solver's factor refers to the scaled target. With s = 0.5 and a factor of 3, the
    // resultants are 3 * 0.5 = 1.5 times the original target.
    erg->lastfaktor *= sk.s;
    return ok;
}
