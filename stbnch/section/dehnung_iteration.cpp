// Strain-state searches for given forces: the solver's residual, the step-wise fallback and the
// further searches of the same problem.
#include "stbnch/section/dehnung_iteration.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/msvcrt/msvcrt.h"
#include "stbnch/section/schnittgroessen.h"
#include "itools/tool_strings.h"
#include "stbnch/section/traglast.h"

// Finds the edge strains of a uniaxial section whose resultants equal given N and M. The callback
// Dehnungszustand_Residuum takes its section and forces from the shared DehnungszustandEingabe,
// which must be filled before a solve and not be changed during it. The fallback, compass search,
// secant iteration and grid dump keep their state in a local Suche, whose counter grows with each
// plane evaluated. The fallback alternates scans of mean strain and half difference, polishes the
// plane with Korrigiere and ends with Pruefe_Grenzen; a failure is compared with the ultimate load
// factor.
DehnungszustandArgumente DehnungszustandEingabe = {};

namespace {

// Applied to rN and rM separately in the fallback and the secant iteration, but to the length of
// (rN, rM) in the compass search.
const double kToleranz = 0.0025;
// Loops test this between evaluations, so a search can run slightly past it.
const long kMaxAuswertungen = 100000;

// Strips the scan-direction bit; a nonzero rest selects steel law 2 for the whole section.
int Gesetzwahl(int flags) { return flags & ~DEHNUNG_LETZTER_WECHSEL; }

// Without a common law the larger limit is used, so that the search range covers both layers'
// steels.
double Esu_Max(const QuerschnittKontext* ctx, int gesetz)
{
    return gesetz ? ctx->stahl[2].eps_su : std::fmax(ctx->stahl[0].eps_su, ctx->stahl[1].eps_su);
}

// One search: the section, the forces and the evaluation count.
struct Suche {
    QuerschnittsLast last;
    long auswertungen;

    // Residuals of the plane; leer: the section carries nothing there (both resultants 0 to five
    // decimals).
    void Werte(double top, double bottom, double* rN, double* rM, bool* leer = nullptr)
    {
        ++auswertungen;
        double NR, MR;
        const QuerschnittsLast& l = last;
        Calc_Schnittgroessen_Dehnungsebene(l.ctx, l.areas, l.depths, l.n, top, bottom, l.gesetz, &NR,
                                           &MR);
        *rN = NR - l.N;
        *rM = MR - l.M;
        // Judged on the resultants and not on the residuals: where the section carries nothing, rN
        // is simply -N and tells nothing about the direction to go.
        if (leer) *leer = Round_Decimals(NR, 5) == 0.0 && Round_Decimals(MR, 5) == 0.0;
    }
    bool Erschoepft() const { return auswertungen > kMaxAuswertungen; }
};

// ---- Scans of the fallback -----------------------------------------------------------------

struct Punkt {
    double x, r, r2;  // parameter, scanned residual, the other residual
    bool leer;
};
// Neighbouring scan points with a sign change between them; a was scanned first, so a.x is the
// larger one in a downward scan.
struct Klammer {
    Punkt a, b;
};

// A scan over one parameter of the plane: phase 1 the mean strain (δ fixed), phase 2 the half
// difference (εm fixed); eps_top = εm + δ, eps_bottom = εm - δ.
struct Scan {
    // Shared with the other phases, so all scans draw on one evaluation budget.
    Suche* s;
    bool moment;   // phase 2
    double fest;   // δ in phase 1, εm in phase 2
    bool erster;   // take the first sign change, else the last
    bool feiner;   // refine where the section carries nothing

    // Puts the residual belonging to the scanned parameter in r and the other in r2: phase 1
    // brackets rN, phase 2 rM.
    Punkt Werte(double x)
    {
        const double em = moment ? fest : x, d = moment ? x : fest;
        Punkt p = {x, 0.0, 0.0, false};
        double rN, rM;
        s->Werte(em + d, em - d, &rN, &rM, &p.leer);
        p.r = moment ? rM : rN;
        p.r2 = moment ? rN : rM;
        return p;
    }

    // Walks k equal intervals from von to bis and stores the bracket of a sign change in out.
    // Without erster a later bracket overwrites an earlier one, so the last remains.
    bool Laufen(double von, double bis, int k, int tiefe, Klammer* out)
    {
        Punkt p = Werte(von);
        bool gefunden = false;
        for (int i = 1; i <= k && !s->Erschoepft(); ++i) {
            // Computed from von each time, so rounding errors do not add up over the steps.
            const Punkt q = Werte(von + (bis - von) * i / k);
            bool fein = false;
            // A narrow load-bearing range can lie hidden inside an interval that starts at an
            // empty point. It is rescanned ten times finer, up to three levels deep: 10, 100,
            // 1000, then 10000 intervals.
            if (feiner && p.leer && tiefe < 3) {
                Klammer sub = {};
                if (Laufen(p.x, q.x, k * 10, tiefe + 1, &sub)) {
                    *out = sub;
                    // fein keeps the coarse pair p, q from replacing the finer bracket just found.
                    gefunden = fein = true;
                    if (erster) return true;
                }
            }
            // Zero counts as positive: -1 to 0 is a sign change, 0 to 1 is not.
            if (!fein && (p.r < 0.0) != (q.r < 0.0)) {
                *out = {p, q};
                gefunden = true;
                if (erster) return true;
            }
            p = q;
        }
        return gefunden;
    }

    // Scans [von, bis] and narrows the bracket until its better end meets the tolerance; the
    // parameter found, or false without a sign change.
    bool Suchen(double von, double bis, double* x)
    {
        Klammer k = {};
        if (!Laufen(von, bis, 10, 0, &k)) return false;
        for (;;) {
            // The reference points into k, so it must not be used after k is replaced below.
            const Punkt& best = std::fabs(k.a.r) < std::fabs(k.b.r) ? k.a : k.b;
            *x = best.x;
            // The demand is loosened while the other residual is large, as the next phase shifts
            // this one anyway: with r2 = 100 a residual below 0.5 is enough.
            if (std::fabs(best.r) < std::fmax(kToleranz, 0.005 * std::fabs(best.r2))) return true;
            // Ends the narrowing where the residual jumps across zero and no point meets the
            // tolerance. True therefore means only that a sign change was found; the caller must
            // evaluate the plane again.
            if (s->Erschoepft() || std::fabs(k.b.x - k.a.x) <= 1e-15 * std::fmax(1.0, std::fabs(*x)))
                return true;
            Klammer neu = {};
            // Without a new bracket, the best end of the previous one stays in *x.
            if (!Laufen(k.a.x, k.b.x, 10, 0, &neu)) return true;
            k = neu;
        }
    }
};

// Limits of the plane: the steel strains at the two layer levels and the concrete strains of the
// compressed edge, the pivot and the other edge. 0 met, 3 violated.
int Pruefe_Grenzen(const QuerschnittKontext* ctx, int gesetz, double top, double bottom)
{
    const double h = ctx->h, ecu = ctx->beton.eps_cu, ec2 = ctx->beton.eps_c2;
    const double grenze_oben = gesetz ? ctx->stahl[2].eps_su : ctx->stahl[0].eps_su;
    const double grenze_unten = gesetz ? ctx->stahl[2].eps_su : ctx->stahl[1].eps_su;
    const double e_oben = Calc_Dehnung_Tiefe(ctx->d_oben, top, bottom, h);
    const double e_unten = Calc_Dehnung_Tiefe(ctx->d_unten, top, bottom, h);
    // Rounding to 8 decimals forgives an excess below 5e-9, so a plane lying on the limit passes.
    if (Round_Decimals(e_oben - grenze_oben, 8) > 0.0) return DEHNUNG_GRENZE;
    if (Round_Decimals(e_unten - grenze_unten, 8) > 0.0) return DEHNUNG_GRENZE;
    double z_rand, z_dreh, z_andere;
    // The edge on the side of the less stretched layer level counts as the compressed one. The
    // pivot lies (1 - ec2/ecu)·h away from it: with ec2 = -2 ‰ and ecu = -3.5 ‰ that is 3/7 h, or
    // a depth of 4/7 h when the bottom is compressed.
    if (e_unten <= e_oben) {
        z_rand = h, z_dreh = ec2 / ecu * h, z_andere = 0.0;
    } else {
        z_rand = 0.0, z_dreh = (1.0 - ec2 / ecu) * h, z_andere = h;
    }
    if (Round_Decimals(Calc_Dehnung_Tiefe(z_rand, top, bottom, h) - ecu, 8) < 0.0)
        return DEHNUNG_GRENZE;
    // A line from ecu to 0 at the other edge passes the pivot at exactly ec2, so the pivot becomes
    // decisive only when the whole depth is compressed.
    if (Round_Decimals(Calc_Dehnung_Tiefe(z_dreh, top, bottom, h) - ec2, 8) < 0.0 ||
        Round_Decimals(Calc_Dehnung_Tiefe(z_andere, top, bottom, h) - ec2, 8) < 0.0)
        return DEHNUNG_GRENZE;
    return DEHNUNG_GEFUNDEN;
}

// Phase 3: shifts and rotations about zs until both residuals are within the tolerance; false
// when the evaluations are used up.
bool Korrigiere(Suche& s, double* top, double* bottom)
{
    const double h = s.last.ctx->h, zs = s.last.ctx->zs;
    double rN, rM;
    s.Werte(*top, *bottom, &rN, &rM);
    // The rotation can disturb rN again, so both corrections repeat until one plane satisfies both
    // residuals.
    while (!(std::fabs(rN) < kToleranz && std::fabs(rM) < kToleranz)) {
        if (s.Erschoepft()) return false;
        // Step of 4e-5 strain per kN, capped at 0.0015 from 37.5 kN upwards.
        double t = std::fmin(0.0015, 4e-5 * std::fabs(rN));
        while (std::fabs(rN) > kToleranz && !s.Erschoepft()) {
            // Stretching the whole plane raises NR, so a negative residual calls for a positive
            // shift.
            const double r = rN, d = rN <= 0.0 ? t : -t;
            *top += d;
            *bottom += d;
            s.Werte(*top, *bottom, &rN, &rM);
            // After overshooting, the step shrinks to the share lying beyond zero: from r = -3 to
            // rN = 1 the next step is t/4, the way back if the residual is linear.
            if ((r < 0.0) != (rN < 0.0)) t = t * std::fabs(rN) / (std::fabs(r) + std::fabs(rN));
        }
        t = std::fmin(0.0015, 4e-5 * std::fabs(rM));
        // The two edge changes cancel at depth zs, so the strain there stays as the normal force
        // correction left it.
        while (std::fabs(rM) > kToleranz && !s.Erschoepft()) {
            const double r = rM, v = rM <= 0.0 ? 1.0 : -1.0;
            *top -= v * zs / h * t;
            *bottom += v * (h - zs) / h * t;
            s.Werte(*top, *bottom, &rN, &rM);
            if ((r < 0.0) != (rM < 0.0)) t = t * std::fabs(rM) / (std::fabs(r) + std::fabs(rM));
        }
    }
    return true;
}

}  // namespace

void Dehnungszustand_Residuum(const int*, const double* x, double* r, int* stop)
{
    DehnungszustandArgumente& a = DehnungszustandEingabe;
    double NR, MR;
    // Positive x[1] stretches the bottom edge, opposite to the sign of δ in Scan.
    Calc_Schnittgroessen_Dehnungsebene(a.ctx, a.areas, a.depths, a.n, x[0] - x[1], x[0] + x[1],
                                       Gesetzwahl(a.flags), &NR, &MR);
    r[0] = NR - a.N;
    r[1] = MR - a.M;
    ++a.auswertungen;
    // Tested before the limit, so a hit on the last permitted evaluation still counts as found.
    if (r[0] * r[0] + r[1] * r[1] <= a.toleranz2)
        *stop = -1;
    else if (a.max_auswertungen > 0 && a.auswertungen >= a.max_auswertungen)
        *stop = -2;
}

int Iterate_Dehnungszustand(const QuerschnittKontext* ctx, const double* areas,
                            const double* depths, int n, double N, double M, int flags,
                            double* eps_top, double* eps_bottom)
{
    *eps_top = *eps_bottom = 0.0;
    if (n < 0 || n > QS_LAGEN) return DEHNUNG_ZU_VIELE;
    const int gesetz = Gesetzwahl(flags);
    Suche s = {{ctx, areas, depths, n, N, M, gesetz}, 0};
    double summe = 0.0;
    for (int i = 0; i < n; ++i) summe += areas[i];
    // Practically no steel: the scans then refine empty intervals and take the first sign change
    // whatever the flag says.
    const bool ohne = Round_Decimals(std::fabs(summe), 7) == 0.0;
    const bool erster = !(flags & DEHNUNG_LETZTER_WECHSEL) || ohne;

    const double h = ctx->h, ecu = ctx->beton.eps_cu, esu = Esu_Max(ctx, gesetz);
    // Lever arm from the bottom edge to the farther layer level. With ecu at that edge and esu at
    // the layer, the line reaches ecu + (esu - ecu)·h/d at the opposite edge; the scan range spans
    // ten times these limits. For -3.5 ‰, 25 ‰, h = 0.5 and d = 0.45 this gives 28.17 ‰, hence
    // oben = 281.7 ‰.
    const double d = std::fmax(h - ctx->d_unten, h - ctx->d_oben);
    const double unten = 10.0 * ecu;
    double oben;
    if (d != 0.0)
        oben = 10.0 * (ecu + (esu - ecu) * h / d);
    else
        oben = esu == ecu ? 10.0 * ecu : (h >= 0.0 ? 1e101 : -1e101);

    int ergebnis = DEHNUNG_GEFUNDEN;
    double em = 0.0, delta = 0.0, rN = 0.0, rM = 0.0;
    bool geloest = false;
    for (int runde = 0;; ++runde) {
        // Phase 1: the mean strain for the normal force; the edge strains stay within the range.
        Scan p1 = {&s, false, delta, erster, ohne};
        // Narrowing the range by |delta| keeps both edges between unten and oben; in the first
        // round delta is 0.
        if (!p1.Suchen(unten + std::fabs(delta), oben - std::fabs(delta), &em)) {
            ergebnis = DEHNUNG_KEIN_WECHSEL;
            break;
        }
        // Phase 2: the half difference for the moment.
        const double w = std::fmin(em - unten, oben - em);
        Scan p2 = {&s, true, em, erster, ohne};
        // For M >= 0 the scan starts with the bottom edge stretched most, for M < 0 with the top
        // edge, so "first sign change" means the same for both bending directions.
        if (!(M >= 0.0 ? p2.Suchen(-w, w, &delta) : p2.Suchen(w, -w, &delta))) {
            ergebnis = DEHNUNG_KEIN_WECHSEL;
            break;
        }
        s.Werte(em + delta, em - delta, &rN, &rM);
        if (std::fabs(rN) < kToleranz && std::fabs(rM) < kToleranz) {
            geloest = true;
            break;
        }
        if (s.Erschoepft()) break;
        // With steel two rounds are enough before Korrigiere takes over. Without steel the scans
        // go on up to half the budget, which leaves the other half for the corrections.
        if (ohne ? s.auswertungen >= 50000 : runde >= 1) break;
    }
    double top = em + delta, bottom = em - delta;
    if (ergebnis == DEHNUNG_GEFUNDEN && !geloest && !Korrigiere(s, &top, &bottom))
        ergebnis = DEHNUNG_ZU_VIELE;
    if (ergebnis == DEHNUNG_GEFUNDEN) ergebnis = Pruefe_Grenzen(ctx, gesetz, top, bottom);
    // top and bottom are handed over for writing, so the strains returned with a nonzero result
    // are those left by this call. A factor within 0.5 % of 1 turns the failure into
    // DEHNUNG_BRUCHRAND.
    if (ergebnis != DEHNUNG_GEFUNDEN) {
        double lambda;
        const int t = Calc_Traglastfaktor(ctx, areas, depths, n, N, M, gesetz, &lambda, &top,
                                          &bottom);
        if (t == TRAGLAST_OK && lambda > 0.995 && lambda < 1.005) ergebnis = DEHNUNG_BRUCHRAND;
    }
    *eps_top = Round_Decimals(top, 10);
    *eps_bottom = Round_Decimals(bottom, 10);
    return ergebnis;
}

void Calc_Schnittgroessen_Zweilagig(const QuerschnittKontext* ctx, double area_top,
                                   double area_bottom, double eps_top, double eps_bottom,
                                   int all_law3, double* N, double* M)
{
    const double areas[2] = {area_top, area_bottom};
    const double depths[2] = {ctx->d_oben, ctx->d_unten};
    Calc_Schnittgroessen_Dehnungsebene(ctx, areas, depths, 2, eps_top, eps_bottom, all_law3, N, M);
}

int Suche_Dehnungszustand_Muster(const QuerschnittKontext* ctx, const double* areas,
                                 const double* depths, int n, double N, double M, int all_law3,
                                 double* eps_top, double* eps_bottom)
{
    Suche s = {{ctx, areas, depths, n, N, M, all_law3}, 0};
    const double r = Esu_Max(ctx, all_law3) - ctx->beton.eps_cu;
    // First steps of 1 % and 2 % of the strain range: for -3.5 ‰ to 25 ‰ these are 0.285 ‰ and
    // 0.57 ‰.
    double sm = 0.01 * r, sd = 0.02 * r, em = 0.0, d = 0.0;
    auto norm = [&](double m, double dd) {
        double rN, rM;
        s.Werte(m - dd, m + dd, &rN, &rM);
        return std::sqrt(rN * rN + rM * rM);
    };
    double aktuell = norm(em, d);
    int ergebnis = 0;
    while (aktuell > kToleranz) {
        if (s.Erschoepft()) {
            ergebnis = 1;
            break;
        }
        // Built anew in each pass because sm and sd shrink.
        const double zuege[4][2] = {{sm, 0.0}, {0.0, sd}, {-sm, 0.0}, {0.0, -sd}};
        int beste = -1;
        double wert = aktuell;
        for (int i = 0; i < 4; ++i) {
            const double v = norm(em + zuege[i][0], d + zuege[i][1]);
            // Only a strict improvement is accepted, so the residual length falls with every move
            // and the search cannot circle.
            if (v < wert) wert = v, beste = i;
        }
        if (beste >= 0) {
            em += zuege[beste][0];
            d += zuege[beste][1];
            aktuell = wert;
        } else {
            // No neighbour is better: stay at the point and look closer around it.
            sm /= 2.0;
            sd /= 2.0;
        }
    }
    *eps_top = em - d;
    *eps_bottom = em + d;
    return ergebnis;
}

namespace {

// One unknown of the secant iteration.
struct Sekante {
    double x, x_alt, r_alt;
    bool hat_alt;
    // Takes a secant step only if the residual shrank; otherwise goes half way back to the
    // previous point. From x_alt = 0, r_alt = -4 to x = 1, r = -2 the step leads to 2; with r = -5
    // it leads to 0.5.
    void Schritt(double r)
    {
        double neu;
        if (!hat_alt)  // no previous point yet: half way towards 0
            neu = 0.5 * x;
        else if (std::fabs(r) < std::fabs(r_alt) && r != r_alt)
            neu = x - r * (x - x_alt) / (r - r_alt);
        else
            neu = x - 0.5 * (x - x_alt);
        x_alt = x;
        r_alt = r;
        hat_alt = true;
        x = neu;
    }
};

}  // namespace

int Iterate_Dehnungszustand_Sekante(const QuerschnittKontext* ctx, const double* areas,
                                    const double* depths, int n, double N, double M,
                                    int all_law3, double* eps_top, double* eps_bottom)
{
    Suche s = {{ctx, areas, depths, n, N, M, all_law3}, 0};
    const double h = ctx->h, ecu = ctx->beton.eps_cu, ec2 = ctx->beton.eps_c2;
    const double esu = Esu_Max(ctx, all_law3);
    double rN, rM;
    Sekante m = {0.0, 0.0, 0.0, false}, k = {0.0, 0.0, 0.0, false};
    if (N > 0.0) {
        // Evaluates uniform strain at the steel limit and scales it linearly: N = 200 against NR =
        // 1000 starts at esu/5. The evaluated plane serves as the previous secant point.
        s.Werte(esu, esu, &rN, &rM);
        const double nr = rN + N;
        m = {nr > 0.0 ? N * esu / nr : 0.001 * (esu - ecu), esu, rN, true};
    } else if (N < 0.0) {
        s.Werte(ecu, ecu, &rN, &rM);
        const double nr = rN + N;
        m = {nr != 0.0 ? 0.5 * (ecu + ec2) * N / nr : ecu, ecu, rN, true};
    } else {
        m.x = -0.001 * (esu - ecu);
        s.Werte(m.x, m.x, &rN, &rM);
        // Supplies a previous point at strain 0 with the opposite residual, since Schritt needs
        // one to compare with.
        m.x_alt = 0.0;
        m.r_alt = -rN;
        m.hat_alt = true;
    }
    if (M != 0.0 && h > 0.0) {
        // Starts from the plane with ecu at the compressed edge and esu at the outermost layer,
        // then scales its curvature by M over its moment.
        double z = ctx->d_unten, top = ecu, bottom;
        if (n > 0) z = depths[Find_Extreme_Index(n, depths, M > 0.0)];
        if (M > 0.0) {
            bottom = z > 0.0 ? ecu + (esu - ecu) * h / z : esu;
        } else {
            if (n == 0) z = ctx->d_oben;
            bottom = ecu;
            top = h - z > 0.0 ? ecu + (esu - ecu) * h / (h - z) : esu;
        }
        s.Werte(top, bottom, &rN, &rM);
        const double mr = rM + M;
        k.x = mr != 0.0 ? M * ((bottom - top) / h) / mr : 0.0;
    } else {
        // Not 0 when h > 0: Schritt halves a value without a predecessor, so a start at 0 would
        // never move.
        k.x = h > 0.0 ? -2.0 * 0.001 * (esu - ecu) / h : 0.0;
    }
    for (int i = 0; i <= 10000; ++i) {
        const double top = m.x - k.x * h / 2.0, bottom = m.x + k.x * h / 2.0;
        s.Werte(top, bottom, &rN, &rM);
        if (std::fabs(rN) < kToleranz && std::fabs(rM) < kToleranz) {
            *eps_top = top;
            *eps_bottom = bottom;
            return 0;
        }
        // Each unknown follows its own residual only; the coupling between them is settled by
        // repeating.
        if (std::fabs(rN) > kToleranz) m.Schritt(rN);
        if (std::fabs(rM) > kToleranz) {
            const double mr = rM + M;
            // Scales the curvature as if the moment were proportional to it: M = 50 against MR =
            // 40 gives a factor of 1.25.
            if (M != 0.0 && mr != 0.0)
                k.x *= M / mr;
            else
                k.Schritt(rM);
        }
    }
    *eps_top = m.x - k.x * h / 2.0;
    *eps_bottom = m.x + k.x * h / 2.0;
    return 1;
}

void Dump_Dehnungszustand_Raster(const QuerschnittKontext* ctx, const double* areas,
                                 const double* depths, int n, double N, double M, int all_law3)
{
    const char* temp = std::getenv("TEMP");
    const std::string ordner = temp && *temp ? std::string(temp) + "/" : std::string();
    FILE* f1 = std::fopen((ordner + "f2.dat").c_str(), "w");
    FILE* f2 = f1 ? std::fopen((ordner + "f2b.dat").c_str(), "w") : nullptr;
    if (!f1 || !f2) {
        if (f1) std::fclose(f1);
        return;
    }
    Suche s = {{ctx, areas, depths, n, N, M, all_law3}, 0};
    const double h = ctx->h, ecu = ctx->beton.eps_cu, esu = Esu_Max(ctx, all_law3);
    double z_unten = ctx->d_unten, z_oben = ctx->d_oben;
    if (n > 0) {
        z_unten = depths[Find_Extreme_Index(n, depths, 1)];
        z_oben = depths[Find_Extreme_Index(n, depths, 0)];
    }
    // Bottom strain reached with the top edge at ecu and the lowest layer at esu; et_max mirrors
    // this for the top edge.
    const double eb_max = z_unten > 0.0 ? ecu + (esu - ecu) * h / z_unten : ecu;
    const double et_max = h - z_oben > 0.0 ? ecu + (esu - ecu) * h / (h - z_oben) : ecu;
    const double schritt = 0.01 * (eb_max - ecu);
    double mn[3] = {1e100, 1e100, 1e100}, mx[3] = {-1e100, -1e100, -1e100};
    // With a step of 0 the loops below would never end.
    if (schritt > 0.0) {
        // The margin of 1e-12 keeps the last grid line from being lost to rounding.
        for (int i = 0; ecu + i * schritt <= eb_max + 1e-12; ++i) {
            const double bottom = ecu + i * schritt;
            for (int j = 0; ecu + j * schritt <= et_max + 1e-12; ++j) {
                const double top = ecu + j * schritt;
                double rN, rM;
                s.Werte(top, bottom, &rN, &rM);
                // Mean strain and edge difference in per mille, the latter not divided by h: top
                // -1 ‰ and bottom 3 ‰ give 1 and 4.
                const double w[3] = {(top + bottom) * 500.0, (bottom - top) * 1000.0,
                                     std::sqrt(rN * rN + rM * rM)};
                crt_fprintf(f1, "%f %f %f\n", w[0], w[1], w[2]);
                crt_fprintf(f2, "%f %f %f\n", top * 1000.0, bottom * 1000.0, w[2]);
                for (int c = 0; c < 3; ++c) {
                    mn[c] = std::fmin(mn[c], w[c]);
                    mx[c] = std::fmax(mx[c], w[c]);
                }
            }
        }
    }
    std::fclose(f1);
    std::fclose(f2);
    crt_printf("epsm (min/max)    %f   %f\n", mn[0], mx[0]);
    crt_printf("kappa (min/max)   %f   %f\n", mn[1], mx[1]);
    crt_printf("f2 (min/max)      %f   %f\n", mn[2], mx[2]);
    std::fflush(nullptr);
}
