// Equilibrium solve from a start state: the strain state whose resultants equal the target,
// by the hybrid method on the weighted equilibrium equations about the centroid, with the
// start estimate used when the caller gives none.
#include <cmath>
#include <cstring>

#include "dozuriro/section_model/dz_hybrid.h"
#include "juvlib/juv_ptrarray.h"
#include "dozuriro/section_model/xpluven.h"
#include "dozuriro/section_model/xpluven_intern.h"

namespace {

// Weighted residual of the resultants against the scaled target (n equations); 0 when the
// resultants cannot be computed (then all residuals are 0).
inline int Gleichgewicht_Residuen(int n, const double* x, double* f)
{
    const PluvenSolverKontext& k = Pluven_Kontext;
    const PluvenDehnungsvektor v = Pluven_Variablen_To_Vektor(x, n);
    PluvenResultanten r;
#pragma GCC unroll 4
    // Cleared first, so that a failed computation leaves defined values behind.
    for (int i = 0; i < n; ++i) f[i] = 0.0;
    if (!Pluven_Calc_Resultanten(k.q, &v, k.faktor, &r)) return 0;
    const PluvenResultanten b = Pluven_Bezug_Resultanten(&r);
    // Reads the target as an array, which needs N, My, Mz and R4 to be consecutive doubles in this
    // order.
    const double* t = &k.ziel->N;
    const double werte[4] = {b.N, b.My, b.Mz, b.R4};
#pragma GCC unroll 4
    // The target already carries the weights, so only the resultants are scaled here. With b.N =
    // 90, weight 0.01 and target 1.0 the residual is -0.1.
    for (int i = 0; i < n; ++i) f[i] = werte[i] * k.w[i] - t[i];
    return 1;
}

// Jacobian columns: row j of the tangent matrix transformed like the residual, column 0 negated
// (x0 = -eps0); all 0 when the matrix cannot be computed.
inline void Gleichgewicht_Jacobi(int n, const double* x, double* fjac, int ld)
{
    const PluvenSolverKontext& k = Pluven_Kontext;
    const PluvenDehnungsvektor v = Pluven_Variablen_To_Vektor(x, n);
    PluvenResultantenMatrix m;
    const int ok = Pluven_Calc_Resultanten_Steifigkeit(k.q, &v, k.faktor, &m);
#pragma GCC unroll 4
    for (int j = 0; j < n; ++j) {
        // Column-major storage: the derivative of residual i by variable j lands in fjac[i + j *
        // ld].
        double* col = fjac + j * ld;
        const double* d = m.k[j];
        const double s = j == 0 ? -1.0 : 1.0;
        // Moves the moments to the centroid with the axial term: d[0] = 100, d[1] = 30 and z_r =
        // 0.2 give 30 - 20 = 10.
        const double werte[4] = {d[0], d[1] - k.z_r * d[0], d[2] + k.y_r * d[0], d[3]};
#pragma GCC unroll 4
        for (int i = 0; i < n; ++i) col[i] = ok ? s * werte[i] * k.w[i] : 0.0;
    }
}

// The residual of three or four variables, the dimension fixed so that the short loops unroll.
template <int N>
__attribute__((flatten)) void Residuum(const double* x, double* f, double* fjac, int ld, int* request)
{
    const int n = N;
    if (*request == 1) {
        Pluven_Zaehle_Residuum();
        // Leaving here keeps the all-zero residuals of a failed computation from passing as
        // convergence below.
        if (!Gleichgewicht_Residuen(n, x, f)) return;
        double s = 0.0;
#pragma GCC unroll 4
        for (int i = 0; i < n; ++i) s += f[i] * f[i];
        // The sum of squares is compared with the squared tolerance, which saves a root. The value
        // -1 tells the solver to stop.
        if (s <= Pluven_Kontext.toleranz2) *request = -1;
    } else if (*request == 2) {
        Pluven_Zaehle_Tangente();
        Gleichgewicht_Jacobi(n, x, fjac, ld);
    }
}

}  // namespace

// The dimension is fixed by the function, not by n, so the caller has to pair it with a system of
// three variables.
void Pluven_Residuum_Gleichgewicht(const int* n, const double* x, double* f, double* fjac, const int* ld,
                                   int* request)
{
    (void)n;
    Residuum<3>(x, f, fjac, *ld, request);
}

void Pluven_Residuum_Gleichgewicht_4(const int* n, const double* x, double* f, double* fjac, const int* ld,
                                     int* request)
{
    (void)n;
    Residuum<4>(x, f, fjac, *ld, request);
}

// Scales the target to length 1, so the tolerance acts relative to the load. For N = 10 alone and
// A = 4, a is 0.25, s is 25 and the first weight 0.1, which gives a weighted N of 1.
void Pluven_Calc_Residuum_Gewichte(const PluvenResultanten* target, const PluvenQuerschnittswerte* werte)
{
    PluvenSolverKontext& k = Pluven_Kontext;
    const PluvenQuerschnittswerte& w = *werte;
    const double my = target->My - w.w_s * target->N, mz = target->Mz + w.u_s * target->N;
    const double a = w.A > 0.0 ? 1.0 / w.A : 1.0;
    const double i = std::sqrt(w.I1 * w.I1 + w.I2 * w.I2);
    const double b = i > 0.0 ? 1.0 / i : 1.0;
    const double c = w.Ivv > 0.0 ? w.Ivv : 1.0;
    const double s = a * target->N * target->N + b * (my * my + mz * mz) + c * target->R4 * target->R4;
    // A zero target has no size to relate to, so the residuals are then measured unscaled.
    if (s <= 0.0) {
        k.w[0] = k.w[1] = k.w[2] = k.w[3] = 1.0;
        return;
    }
    k.w[0] = std::sqrt(a / s);
    // Both moments share one weight, so their combined size does not depend on how the axes are
    // turned.
    k.w[1] = k.w[2] = std::sqrt(b / s);
    k.w[3] = std::sqrt(c / s);
}

// Reads the section from the context, so Pluven_Gewichtetes_Ziel or an equivalent setup has to run
// first.
void Pluven_Calc_Startzustand(const PluvenResultanten* target, const PluvenQuerschnittswerte* werte,
                              PluvenDehnungsvektor* out)
{
    PluvenSolverKontext& k = Pluven_Kontext;
    PluvenQuerschnitt* q = k.q;
    *out = PluvenDehnungsvektor{0.0, 0.0, 0.0, 0.0};
    double dn = target->N, dmy = target->My, dmz = target->Mz;
    PluvenQuerschnittswerte w;
    if (werte)
        w = *werte;
    else
        Pluven_Calc_Querschnittswerte(q, PLUVEN_WAHL_ALLE, 2, &w);
    PluvenSolverSettings s;
    Pluven_Get_Solver_Settings(&s);

    bool begonnen = false;
    if (s.s2 != 0.0 || s.s3 != 0.0) {
        double p[4];
        Pluven_Mittlere_Vordehnung_Flaeche(q, PLUVEN_WAHL_ALLE, &w.A, p);
        // The prestrain is used only if a scaled strain or curvature remains; p[0] alone would not
        // start a state.
        if (-s.s2 * p[1] != 0.0 || -s.s3 * p[2] != 0.0) {
            *out = PluvenDehnungsvektor{p[0], -s.s2 * p[1], -s.s3 * p[2], 0.0};
            begonnen = true;
        }
    }
    if (s.s0 != 0.0 || s.s1 != 0.0) {
        bool gefunden = false;
        double lo = 0.0, hi = 0.0;
        const int n = Pluven_Count_Querschnittsgruppen(q);
        for (int i = 0; i < n; ++i) {
            const PluvenQuerschnittsgruppe* g = Pluven_Get_Querschnittsgruppe(q, i);
            const int art = g ? Pluven_Material_Art(g->linie) : 0;
            if (art != PLUVEN_BETON && art != PLUVEN_STAHL) continue;
            const double e = g->linie->gesetz.vordehnung.eps0;
            // The first accepted group sets both bounds, so the initial zeros never count as a
            // strain.
            if (!gefunden || e < lo) lo = e;
            if (!gefunden || e > hi) hi = e;
            gefunden = true;
        }
        // With s0 = s1 = 0.5, lo = 0 and hi = 0.004 the shift is 0.002, which is subtracted from
        // eps0.
        const double shift = s.s0 * lo + s.s1 * hi;
        if (shift != 0.0) {
            out->eps0 -= shift;
            begonnen = true;
        }
    }
    // A start state that is not zero already carries part of the load; only the remainder goes
    // into the elastic step.
    if (begonnen) {
        Pluven_Zaehle_Residuum();
        PluvenResultanten r;
        Pluven_Calc_Resultanten(q, out, 1.0, &r);
        dn -= r.N;
        dmy -= r.My;
        dmz -= r.Mz;
    }
    // Applied before the early return, so a purely axial target through the centroid without
    // prestrain starts at -0.0001.
    out->eps0 -= 0.0001;

    // Elastic curvature of the residual moments in principal axes.
    const double my = dmy - w.w_s * dn, mz = dmz + w.u_s * dn;
    const double c = std::cos(w.phi), sn = std::sin(w.phi);
    const double k1 = (mz * sn + my * c) / (w.I1 > 0.0 ? w.I1 : 1.0);
    const double k2 = (mz * c - my * sn) / (w.I2 > 0.0 ? w.I2 : 1.0);
    if (k1 == 0.0 && k2 == 0.0) return;
    // k1 belongs to the curvature along w, k2 to minus the curvature along u.
    const double beta = std::atan2(k1, -k2) + w.phi;
    const double r = std::sqrt(w.I1 * w.I1 + w.I2 * w.I2) / (w.A > 0.0 ? w.A : 1.0);
    // The moments decide only the direction; the size comes from the section. For r = 0.04 the
    // curvature is 0.01 / 0.2 = 0.05.
    const double kd = r >= 0.0001 ? 0.01 / std::sqrt(r) : 1.0;
    // The second component cancels the curvature's share at the centroid, so the added plane turns
    // about that point.
    const PluvenDehnungsvektor ebene = {beta, -kd * (w.u_s * std::cos(beta) + w.w_s * std::sin(beta)), kd, 0.0};
    Pluven_Add_Dehnungsvektoren(out, &ebene, out);
}

PluvenResultanten Pluven_Gewichtetes_Ziel(PluvenQuerschnitt* q, const PluvenResultanten* target,
                                          PluvenQuerschnittswerte* werte)
{
    PluvenSolverKontext& k = Pluven_Kontext;
    k.q = q;
    PluvenQuerschnittswerte w;
    Pluven_Calc_Querschnittswerte(q, PLUVEN_WAHL_ALLE, 3, &w);
    if (werte) *werte = w;
    // The reference point must be in the context before the target is transformed, and the
    // Jacobian uses it later.
    k.y_r = w.u_s;
    k.z_r = w.w_s;
    Pluven_Calc_Residuum_Gewichte(target, &w);
    const PluvenResultanten b = Pluven_Bezug_Resultanten(target);
    return PluvenResultanten{b.N * k.w[0], b.My * k.w[1], b.Mz * k.w[2], b.R4 * k.w[3]};
}

int Pluven_Solve_Gleichgewicht(PluvenQuerschnitt* q, const PluvenResultanten* target,
                               const PluvenIterationsVorgabe* vorgabe, double faktor,
                               PluvenGleichgewichtsErgebnis* erg, int flags)
{
    if (!erg) return 0;
    if (!q || !target) {
        erg->status = 1;
        return 0;
    }
    PluvenSolverKontext& k = Pluven_Kontext;
    const int n = Pluven_Vierte_Komponente(q) ? 4 : 3;
    double tol;
    int maxit;
    Pluven_Vorgabe(vorgabe, &tol, &maxit);
    k.toleranz2 = tol * tol;

    PluvenResultanten ungewichtet = *target;
    // Without a fourth variable R4 cannot be met; left in, it would enlarge s and shrink the other
    // weights.
    if (n == 3) ungewichtet.R4 = 0.0;
    k.faktor = faktor;
    PluvenQuerschnittswerte werte;
    const PluvenResultanten t = Pluven_Gewichtetes_Ziel(q, &ungewichtet, &werte);
    // Points at a local variable, which is why the context is cleared before returning.
    k.ziel = &t;
    // With PLUVEN_MIT_START the caller's erg->v is the start and must be filled in beforehand.
    if (!(flags & PLUVEN_MIT_START)) Pluven_Calc_Startzustand(&ungewichtet, &werte, &erg->v);

    // f starts at zero so that f[3] adds nothing to the norm when only three variables are solved.
    double x[4], f[4] = {0.0, 0.0, 0.0, 0.0}, fjac[16], wa[34];
    Pluven_Vektor_To_Variablen(&erg->v, n, x);
    const int lwa = n == 4 ? 34 : 24;
    const double xtol = 0.001 * tol;
    int info = 0, iter = 0;
    Solve_Hybrid_Jacobi(n == 4 ? Pluven_Residuum_Gleichgewicht_4 : Pluven_Residuum_Gleichgewicht, &n, x, f, fjac,
                        &n, &xtol, &maxit, &info, wa, &lwa, &iter);

    erg->v = Pluven_Variablen_To_Vektor(x, n);
    erg->residuum = std::sqrt(f[0] * f[0] + f[1] * f[1] + f[2] * f[2] + f[3] * f[3]);
    erg->iterationen = iter;
    // Status 0 needs info = -1, the value Residuum sets when the tolerance is met; any other end
    // of the solver counts as failure.
    erg->status = info + 1;
    k.q = nullptr;
    k.ziel = nullptr;
    return erg->status == 0;
}
