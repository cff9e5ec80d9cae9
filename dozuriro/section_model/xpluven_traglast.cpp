// Capacity search over the reinforcement factor: the factor on the variable steel groups at
// which the load factor of the limit state equals the required safety factor (given, or the
// DIN 1045 rule on the largest steel strain). Regula falsi in the Illinois form on the load
// factor, with a direct four-variable solve where the function behaves linearly.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "dozuriro/section_model/dz_hybrid.h"
#include "dozuriro/section_model/xpluven.h"
#include "dozuriro/section_model/xpluven_intern.h"

namespace {

// A positive vorgabe comes back unchanged; zero or less makes the factor follow from the steel
// strain at v, so it has to be evaluated anew for each strain state.
double Gamma(PluvenQuerschnitt* q, const PluvenDehnungsvektor* v, double vorgabe)
{
    double g = vorgabe;
    Pluven_Calc_Sicherheitsbeiwert(q, v, vorgabe, &g, nullptr);
    return g;
}

// The limits come from the shared context, which Pluven_Calc_Traglast fills before the direct
// solve starts.
double Log_Bereich(double lnx)
{
    const PluvenSolverKontext& k = Pluven_Kontext;
    return std::min(std::max(lnx, k.ln_min), k.ln_max);
}

// Resultants at (strain vector, factor) about the reference point, weighted.
int Gewichtete_Resultanten(const PluvenDehnungsvektor& v, double x, double* r)
{
    const PluvenSolverKontext& k = Pluven_Kontext;
    PluvenResultanten res;
    const int ok = Pluven_Calc_Resultanten(k.q, &v, x, &res);
    const PluvenResultanten b = Pluven_Bezug_Resultanten(&res);
    r[0] = b.N * k.w[0];
    r[1] = b.My * k.w[1];
    r[2] = b.Mz * k.w[2];
    return ok;
}

// Without a utilisation the value 1.0 makes the fourth residual zero, so the other three equations
// alone decide.
double Ausnutzung_Oder_1(const PluvenDehnungsvektor& v)
{
    double u;
    return Pluven_Ausnutzung(Pluven_Kontext.q, &v, &u) ? u : 1.0;
}

double Ausnutzung_Oder_1(const double* x)
{
    return Ausnutzung_Oder_1(Pluven_Variablen_To_Vektor(x, 3));
}

// Strain states of the bracket interpolated with weights (1 - t) and t; lambda 0.
PluvenDehnungsvektor Mischung(const PluvenDehnungsvektor& a, const PluvenDehnungsvektor& b, double t)
{
    // The mixing runs on Cartesian components because angles cannot be averaged: 3.1 and -3.1 are
    // nearly the same direction, but their mean 0 points the opposite way.
    double ka[4], kb[4], k[4];
    Pluven_Dehnungsvektor_To_Kartesisch(&a, ka);
    Pluven_Dehnungsvektor_To_Kartesisch(&b, kb);
    for (int i = 0; i < 3; ++i) k[i] = (1.0 - t) * ka[i] + t * kb[i];
    k[3] = 0.0;
    PluvenDehnungsvektor v;
    Pluven_Dehnungsvektor_To_Polar(k, &v);
    return v;
}

// Direct solve over (strain, ln x) from a start state; 1 when converged by the residual test.
int Direkt(PluvenQuerschnitt* q, const PluvenResultanten* target, const PluvenIterationsVorgabe* vorgabe,
           const PluvenDehnungsvektor& start, double xn, PluvenIterationsErgebnis* erg)
{
    PluvenSolverKontext& k = Pluven_Kontext;
    erg->v = start;
    erg->traglastfaktor = xn;
    erg->status = 1;
    double tol;
    int maxit;
    Pluven_Vorgabe(vorgabe, &tol, &maxit);
    PluvenResultanten t = *target;
    t.R4 = 0.0;
    k.toleranz2 = tol * tol;
    const PluvenResultanten ts = Pluven_Gewichtetes_Ziel(q, &t);
    k.ziel = &ts;

    const int n = 4, lwa = 34;
    double x[4], f[4] = {0.0, 0.0, 0.0, 0.0}, fjac[16], wa[34];
    Pluven_Vektor_To_Variablen(&start, 3, x);
    x[3] = Log_Bereich(std::log(std::max(xn, 1e-10)));
    const double xtol = 0.001 * tol;
    int info = 0, iter = 0;
    Solve_Hybrid_Jacobi(Pluven_Residuum_Traglast, &n, x, f, fjac, &n, &xtol, &maxit, &info, wa, &lwa, &iter);

    // The same clamp as in the residual, so the reported factor is the one evaluated there even if
    // x[3] has left the range.
    const double xf = std::exp(Log_Bereich(x[3]));
    erg->traglastfaktor = xf;
    erg->suchergebnis = PLUVEN_TRAGLAST_GEFUNDEN;
    erg->v = Pluven_Variablen_To_Vektor(x, 3);
    erg->iterationen = iter;
    erg->residuum = std::sqrt(f[0] * f[0] + f[1] * f[1] + f[2] * f[2] + f[3] * f[3]);
    Pluven_Calc_Resultanten(q, &erg->v, xf, &erg->r);
    const double tt = t.N * t.N + t.My * t.My + t.Mz * t.Mz;
    // Projection of the resultants on the target: N = -100, My = 50 against resultants -175 and
    // 87.5 gives 21875 / 12500 = 1.75. A zero target has no direction and gives 0.
    erg->lastfaktor = tt == 0.0 ? 0.0 : (t.N * erg->r.N + t.My * erg->r.My + t.Mz * erg->r.Mz) / tt;
    // The residual stops the solver with request -1, which arrives as info -1 and becomes status
    // 0. Any other ending, a small step included, counts as not converged.
    erg->status = info + 1;
    k.q = nullptr;
    // ts is local to this call, so the context must not keep its address.
    k.ziel = nullptr;
    return erg->status == 0;
}

// Limit state at factor x, first from the state in erg when `mit_start`, then without start.
int Loese(PluvenQuerschnitt* q, const PluvenResultanten* target, double x, const PluvenIterationsVorgabe* vorgabe,
          PluvenIterationsErgebnis* erg, bool mit_start, int32_t* iterationen)
{
    // The start state is read from erg and overwritten by the attempt. The iterations of a failed
    // attempt stay in the total.
    if (mit_start) {
        const int ok = Pluven_Solve_Dehnungszustand(q, target, x, vorgabe, erg, PLUVEN_MIT_START);
        *iterationen += erg->iterationen;
        if (ok) return 1;
    }
    const int ok = Pluven_Solve_Dehnungszustand(q, target, x, vorgabe, erg, 0);
    *iterationen += erg->iterationen;
    return ok;
}

}  // namespace

int Pluven_Calc_Sicherheitsbeiwert(PluvenQuerschnitt* q, const PluvenDehnungsvektor* v, double gamma_vorgabe,
                                   double* gamma, PluvenExtremwerte* ex)
{
    if (!q || !v) {
        if (gamma) *gamma = gamma_vorgabe;
        return 0;
    }
    PluvenExtremwerte eigen;
    PluvenExtremwerte* e = ex ? ex : &eigen;
    int ok = 1;
    // The strains are needed only for the rule or when the caller asks for them; a given factor
    // without ex skips the work.
    if (ex || gamma_vorgabe <= 0.0) ok = Pluven_Calc_Extreme_Dehnungen(q, v, e);
    double g = gamma_vorgabe;
    if (gamma_vorgabe <= 0.0) {
        // Linear from 2.1 at strain 0 down to 1.75 at strain 3, constant outside: stahl_max = 1.5
        // gives s = 0.175 and g = 1.925.
        const double s = e->stahl_max * 0.35 / 3.0;
        g = s > 0.35 ? 1.75 : s < 0.0 ? 2.1 : 2.1 - s;
    }
    if (gamma) *gamma = g;
    return ok;
}

// Solver callback: request 1 fills f, request 2 fills fjac. The unknowns are three strain
// variables and ln x; the equations set the weighted resultants equal to gamma times the target
// and the utilisation equal to 1.
void Pluven_Residuum_Traglast(const int* n, const double* x, double* f, double* fjac, const int* ld, int* request)
{
    (void)n;
    const PluvenSolverKontext& k = Pluven_Kontext;
    if (*request != 1 && *request != 2) return;
    const PluvenDehnungsvektor v = Pluven_Variablen_To_Vektor(x, 3);
    const double xf = std::exp(Log_Bereich(x[3]));
    const double gamma = Gamma(k.q, &v, k.gamma);
    // Reads N, My and Mz as an array, so these members must stay adjacent and in this order.
    const double* ts = &k.ziel->N;
    if (*request == 1) {
        Pluven_Zaehle_Residuum();
        double r[3];
        Gewichtete_Resultanten(v, xf, r);
        double s = 0.0;
        for (int i = 0; i < 3; ++i) {
            f[i] = r[i] - gamma * ts[i];
            s += f[i] * f[i];
        }
        f[3] = 1.0 - Ausnutzung_Oder_1(v);
        s += f[3] * f[3];
        if (s <= k.toleranz2) *request = -1;
        return;
    }
    Pluven_Zaehle_Tangente();
    const int m = *ld;
    PluvenResultantenMatrix km;
    const int ok = Pluven_Calc_Resultanten_Steifigkeit(k.q, &v, xf, &km);
    for (int j = 0; j < 3; ++j) {
        const double* d = km.k[j];
        const double s = j == 0 ? -1.0 : 1.0;
        // Moves the moment derivatives to the reference point before weighting, to match the
        // residual. Storage is by columns: row i is the equation, column j the variable.
        const double werte[3] = {d[0], d[1] - k.z_r * d[0], d[2] + k.y_r * d[0]};
        for (int i = 0; i < 3; ++i) fjac[i + j * m] = ok ? s * werte[i] * k.w[i] : 0.0;
    }
    // Per unit of ln x: a forward difference over the step 0.1 x.
    double r0[3], r1[3];
    const int ok0 = Gewichtete_Resultanten(v, xf, r0), ok1 = Gewichtete_Resultanten(v, 1.1 * xf, r1);
    for (int i = 0; i < 3; ++i) fjac[i + 3 * m] = ok0 && ok1 ? (r1[i] - r0[i]) / std::log(1.1) : 0.0;
    double xs[4];
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 4; ++i) xs[i] = x[i];
        xs[j] = x[j] - 0.001;
        const double um = Ausnutzung_Oder_1(xs);
        xs[j] = x[j] + 0.001;
        const double up = Ausnutzung_Oder_1(xs);
        // Central difference of f[3] = 1 - u over a width of 0.002, hence the reversed order and
        // the factor 500: um = 0.98 and up = 1.02 give -20.
        fjac[3 + j * m] = (um - up) * 500.0;
    }
    // The utilisation depends on the strain state alone, not on the factor.
    fjac[3 + 3 * m] = 0.0;
}

// bereich needs four entries: lower limit, upper limit, one not read here, and the required safety
// factor. The return value tells whether the state in erg converged; suchergebnis tells how the
// search ended, so a too small upper limit can still return 1.
int Pluven_Calc_Traglast(PluvenQuerschnitt* q, const PluvenResultanten* target, const double* bereich,
                         const PluvenIterationsVorgabe* vorgabe, PluvenIterationsErgebnis* erg)
{
    if (!erg) return 0;
    erg->status = 1;
    if (!q || !target || !bereich) return 0;
    PluvenSolverKontext& k = Pluven_Kontext;
    const double x_min = std::max(bereich[0], 0.0), x_max = std::max(x_min, bereich[1]);
    k.x_min = x_min;
    k.x_max = x_max;
    // The floor keeps the logarithm finite when a limit is 0.
    k.ln_min = std::log(std::max(x_min, 1e-10));
    k.ln_max = std::log(std::max(x_max, 1e-10));
    k.gamma = bereich[3];

    int32_t iterationen = 0;
    int code = PLUVEN_TRAGLAST_GEFUNDEN;
    double x_ergebnis = x_max;
    if (!Loese(q, target, x_max, vorgabe, erg, false, &iterationen)) {
        code = PLUVEN_TRAGLAST_FEHLER;
    } else {
        // Relative surplus over the required safety: load factor 2.1 with gamma 1.75 gives 0.2. A
        // surplus at the upper limit means a smaller factor may do.
        double fa = erg->lastfaktor / Gamma(q, &erg->v, k.gamma) - 1.0, xa = x_max;
        if (fa < -0.001) {
            code = PLUVEN_TRAGLAST_ZU_KLEIN;
        } else if (fa > 0.001) {
            PluvenIterationsErgebnis ba = *erg, bb = ba;
            // The end at factor 0 is assumed, not solved: load factor 0, so f = -1, with the
            // strain state borrowed from the upper limit.
            double xb = 0.0, fb = -1.0, f_vorher = -1.0, streuung = 3.0;
            for (;;) {
                // Absolute near zero and relative for large factors: 0.001 at x_low = 0, 0.01 at
                // x_low = 9.
                const double x_low = std::min(xa, xb), tol_x = 0.001 * (x_low + 1.0);
                if (std::fabs(xa - xb) <= tol_x) {
                    *erg = xa >= xb ? ba : bb;
                    x_ergebnis = std::max(xa, xb);
                    break;
                }
                const double xh = std::max(xa, xb);
                const PluvenIterationsErgebnis& bh = xa >= xb ? ba : bb;
                if (xh <= x_min + tol_x) {
                    // The lower limit governs.
                    code = PLUVEN_TRAGLAST_UNTERGRENZE;
                    const PluvenIterationsErgebnis h = bh;
                    x_ergebnis = xh;
                    // Both ends lie below the lower limit, so the state is solved again at x_min;
                    // if that fails, the larger end is kept with its own factor.
                    if (xh < x_min - tol_x) {
                        erg->v = h.v;
                        if (Loese(q, target, x_min, vorgabe, erg, true, &iterationen))
                            x_ergebnis = x_min;
                        else
                            *erg = h;
                    } else {
                        *erg = h;
                    }
                    break;
                }
                // fa and fb always differ in sign, so t lies between 0 and 1. First round with xa
                // = 6, fa = 0.2, fb = -1: t = 1/6, xn = 5.
                const double t = fa / (fa - fb), xn = t * xb + (1.0 - t) * xa;
                const PluvenDehnungsvektor start = Mischung(ba.v, bb.v, t);
                // Close function values suggest linear behaviour. Each failed direct solve halves
                // the threshold, 3 to 1.5 and so on, which makes further attempts rarer.
                if (std::fabs(fa - f_vorher) < streuung) {
                    const int ok = Direkt(q, target, vorgabe, start, xn, erg);
                    iterationen += erg->iterationen;
                    if (ok) {
                        erg->iterationen = iterationen;
                        return 1;
                    }
                    streuung *= 0.5;
                }
                // Restores the start, which a failed direct solve has overwritten.
                erg->v = start;
                if (!Loese(q, target, xn, vorgabe, erg, true, &iterationen)) {
                    code = PLUVEN_TRAGLAST_FEHLER;
                    x_ergebnis = xn;
                    break;
                }
                const double fn = erg->lastfaktor / Gamma(q, &erg->v, k.gamma) - 1.0;
                if (std::fabs(fn) <= 0.001) {
                    x_ergebnis = xn;
                    break;
                }
                // A sign change puts the root between xn and xa, so xa becomes the other end.
                if ((fn < 0.0) != (fa < 0.0)) {
                    bb = ba;
                    xb = xa;
                    fb = fa;
                    f_vorher = fa;
                } else {
                    // The other end stays and its value shrinks, pulling the next point towards
                    // it: fa = 0.2, fn = 0.05 scales fb by 0.75. The sign of fb is kept.
                    fb *= fn / fa < 1.0 ? 1.0 - fn / fa : 0.5;
                }
                ba = *erg;
                xa = xn;
                fa = fn;
            }
        }
    }
    erg->suchergebnis = code;
    erg->traglastfaktor = x_ergebnis;
    erg->iterationen = iterationen;
    return erg->status == 0;
}
