// Strain state of a uniaxial section for given forces and its limit checks.
#include "stbnch/section/dehnungszustand.h"

#include <cmath>

#include "stbnch/section/dehnung_iteration.h"
#include "dozuriro/section_model/dz_hybrid.h"
#include "stbnch/section/schnittgroessen.h"
#include "itools/tool_strings.h"
#include "stbnch/section/traglast.h"

namespace {

// x scaled by target / actual; for an actual value 0 it stays 0, else ±1e100 by the target.
double Skaliere(double x, double soll, double ist)
{
    // Assumes x and its resultant are proportional: a target of 200 against an actual 100 doubles
    // x.
    if (ist != 0.0) return x * soll / ist;
    if (x == 0.0) return 0.0;
    return soll >= 0.0 ? 1e100 : -1e100;
}

// Index of the upper layer of a pair (layer 1 when both lie at one depth).
int Obere_Lage(const double* depths) { return depths[0] < depths[1] ? 0 : 1; }

// The limit of the steel at the governing level: the law of the layer that lies there.
double Stahlgrenze(const QuerschnittKontext* ctx, const double* depths, int n, int gesetz,
                   int lage, bool unten)
{
    // Separate top and bottom laws exist only for two layers, or for none, where the context's own
    // levels apply; other counts share law 2.
    if (gesetz || (n > 0 && n != 2)) return ctx->stahl[2].eps_su;
    if (n == 0) return ctx->stahl[unten ? 1 : 0].eps_su;
    return ctx->stahl[lage == Obere_Lage(depths) ? 0 : 1].eps_su;
}

// 0, or 2 when a limit is exceeded by more than 0.1 %.
int Pruefe(const QuerschnittKontext* ctx, const double* depths, int n, int gesetz, double et,
           double eb)
{
    const double h = ctx->h, ecu = ctx->beton.eps_cu, ec2 = ctx->beton.eps_c2;
    const double emax = std::fmax(et, eb), emin = std::fmin(et, eb);
    const bool unten = eb > et;  // the bottom edge is the more stretched one
    // Stays -1 without layers; Stahlgrenze then returns before it looks at lage or depths.
    int lage = -1;
    double zs, c;
    if (unten) {
        if (n > 0) lage = Find_Extreme_Index(n, depths, 1);
        zs = n > 0 ? depths[lage] : ctx->d_unten;
        // Pivot depth measured from the top: 3/7 h for ec2/ecu = 4/7 with the top compressed, 4/7
        // h in the other branch.
        c = (1.0 - ec2 / ecu) * h;
    } else {
        if (n > 0) lage = Find_Extreme_Index(n, depths, 0);
        zs = n > 0 ? depths[lage] : ctx->d_oben;
        c = ec2 / ecu * h;
    }
    bool ueber = false;
    if (emax > ec2) {
        // With the 0.1 % margin a limit of -3.5 ‰ is exceeded only below -3.5035 ‰.
        ueber = emin < 1.001 * ecu;
    } else {
        // The line through the less compressed edge and the pivot, at the more compressed edge.
        const double z_weniger = unten ? h : 0.0, z_mehr = unten ? 0.0 : h;
        double grenze;
        // Avoids dividing by zero when the pivot falls on the less compressed edge, as for ec2 =
        // 0. The huge positive limit makes any ordinary strain count as exceeded.
        if (c == z_weniger)
            grenze = emax == ec2 ? 1.001 * ec2 : 1.001e100;
        else
            grenze = 1.001 * (emax + (ec2 - emax) * (z_mehr - z_weniger) / (c - z_weniger));
        ueber = emin < grenze;
    }
    const double es = Calc_Dehnung_Tiefe(zs, et, eb, h);
    if (es > 1.001 * Stahlgrenze(ctx, depths, n, gesetz, lage, unten)) ueber = true;
    return ueber ? DEHNUNGSZUSTAND_GRENZE : DEHNUNGSZUSTAND_OK;
}

}  // namespace

int Calc_Dehnungszustand(const QuerschnittKontext* ctx, const double* areas, const double* depths,
                         int n, double N, double M, int flags, double* eps_top,
                         double* eps_bottom)
{
    *eps_top = *eps_bottom = 0.0;
    if (n < 0 || n > QS_LAGEN) return DEHNUNGSZUSTAND_KEIN;
    const int gesetz = flags & ~DEHNUNG_LETZTER_WECHSEL;
    const double ecu = ctx->beton.eps_cu;
    double x0, x1;
    // The start is 1 % of a limit strain, bent in the direction of M: ecu = -3.5 ‰ and M > 0 give
    // x0 = -0.035 ‰ and x1 = 0.07 ‰, so the bottom edge is stretched.
    if (N > 0.0 && M == 0.0) {
        x0 = 0.01 * (gesetz ? ctx->stahl[2].eps_su
                            : std::fmax(ctx->stahl[0].eps_su, ctx->stahl[1].eps_su));
        x1 = 0.0;
    } else {
        x0 = 0.01 * ecu;
        x1 = M > 0.0 ? -0.02 * ecu : (M < 0.0 ? 0.02 * ecu : 0.0);
    }
    DehnungszustandArgumente& a = DehnungszustandEingabe;
    // 6.25e-6 is 0.0025 squared. The flags go in unmasked because the residual function strips the
    // direction bit itself.
    a = {ctx, areas, depths, n, flags, N, M, 6.25e-6, 0, 1000};

    int ergebnis = DEHNUNGSZUSTAND_OK;
    double faktor = 1.0;
    for (int wiederholung = 0;;) {
        // Copied afresh for each solve, since the solver works in x while the retries need the
        // start values.
        double x[2] = {x0, x1}, r[2], arbeit[19];
        const int zwei = 2, umfang = 19;
        const double xtol = 2.5e-6;
        int iterationen = 1000, status = 0, schritte = 0;
        double eps = faktor * 1e-8;
        // The limit of 1000 evaluations applies to each solve, not to their sum.
        a.auswertungen = 0;
        Solve_Hybrid_Differenzen(Dehnungszustand_Residuum, &zwei, x, r, &xtol, &iterationen, &eps,
                                 &status, arbeit, &umfang, &schritte);
        // Only the residual function's own stop counts as a solution, so the force tolerance is
        // certain to be met.
        if (status == -1) {
            *eps_top = x[0] - x[1];
            *eps_bottom = x[0] + x[1];
            break;
        }
        // Only status 4 is retried, at most five times; other results, including the used-up limit
        // -2, go straight to the fallback.
        bool rueckfall = status != 4 || wiederholung >= 5;
        if (!rueckfall) {
            ++wiederholung;
            if (wiederholung == 1) {
                double Ns, Ms;
                Calc_Schnittgroessen_Dehnungsebene(ctx, areas, depths, n, x0 - x1, x0 + x1, gesetz,
                                                   &Ns, &Ms);
                x0 = Skaliere(x0, N, Ns);
                x1 = Skaliere(x1, M, Ms);
            } else if (wiederholung == 2) {
                double J, et, eb;
                Calc_Traglastfaktor(ctx, areas, depths, n, N, M, gesetz, &J, &et, &eb);
                // Divides the ultimate plane by the load factor: J = 2 with et = -3 ‰ and eb = 5 ‰
                // starts at x0 = 0.5 ‰, x1 = 2 ‰.
                if (J > 0.0) {
                    x0 = (et + eb) / (2.0 * J);
                    x1 = (eb - et) / (2.0 * J);
                } else {
                    rueckfall = true;
                }
            } else {
                // Retries three to five keep the second retry's start and widen only the
                // difference step, up to 1e-5.
                faktor *= 10.0;
            }
        }
        if (rueckfall) {
            const int r_it = Iterate_Dehnungszustand(ctx, areas, depths, n, N, M, flags, eps_top,
                                                     eps_bottom);
            // The negative DEHNUNG_BRUCHRAND passes as a result; the positive codes mean no strain
            // state.
            ergebnis = r_it > 0 ? DEHNUNGSZUSTAND_KEIN : DEHNUNGSZUSTAND_OK;
            break;
        }
    }
    // Also runs after a failed fallback, so an exceeded limit replaces DEHNUNGSZUSTAND_KEIN.
    if (Pruefe(ctx, depths, n, gesetz, *eps_top, *eps_bottom) == DEHNUNGSZUSTAND_GRENZE)
        ergebnis = DEHNUNGSZUSTAND_GRENZE;
    return ergebnis;
}
