// Layer-list design with the strain-dependent safety factor.
#include "stbnch/calc/stablagen.h"

#include <cmath>

#include "stbnch/section/brent.h"
#include "stbnch/section/schnittgroessen.h"
#include "itools/tool_strings.h"
#include "stbnch/section/traglast.h"

namespace {

// Refilled by each Calc_Bemessung_Stablagen call; StablagenParameter only points to these arrays,
// so a nested call would change the layers under a running search.
StahlGesetz StablagenGesetze[QS_LAGEN];
double StablagenTiefen[QS_LAGEN];



// Strain at depth z on the line through two points, also beyond them: -0.0035 at 0 and 0.025 at
// 0.45 give 0.0282 at 0.5. Points at one depth with different strains have no finite slope, hence
// ±1e100.
double Linie(double z1, double e1, double z2, double e2, double z)
{
    if (z1 == z2) {
        if (e1 == e2) return e2;
        return z >= z1 ? 1e100 : -1e100;
    }
    return e1 + (e2 - e1) * (z - z1) / (z2 - z1);
}

double Gamma_Ebene(const StablagenParameter* p, const BemessungsSeite& s, double ea, double eb)
{
    return Select_Gamma(p->gamma, Linie(s.za, ea, s.zb, eb, s.zs));
}

// Residuals of the plane (εa at za, εb at zb) for γ·N and γ·M; As the common layer area.
struct Auswertung {
    double gamma, rN, rM, As, Nc, Mc;
};

// γ comes first because it depends on the plane and scales both forces. ea belongs to za and eb to
// zb, so for seite 0 they are swapped to get the top and bottom strains.
Auswertung Auswerten(const StablagenParameter* p, const BemessungsSeite& s, double ea, double eb)
{
    Auswertung a;
    a.gamma = Gamma_Ebene(p, s, ea, eb);
    const double top = p->seite == 1 ? ea : eb, bottom = p->seite == 1 ? eb : ea;
    double S0, S1, S2, Mr;
    a.rN = Calc_Lagenkraefte(p->ctx, p->gesetze, p->tiefen, p->n, a.gamma * p->N, top, bottom,
                             &S0, &S1, &S2, &a.Nc, &a.Mc, &Mr, &a.As);
    a.rM = Mr - a.gamma * p->M;
    return a;
}

// Zero counts as positive: 0 against -1 is a change, 0 against 1 is not.
bool Vorzeichenwechsel(double a, double b) { return (a < 0.0) != (b < 0.0); }

void Ergebnis_Schreiben(const QuerschnittKontext* ctx, const BemessungsSeite& s, int seite, double ea,
                        double eb, double As, int n, double sicherheit, BemessungsErgebnis* r)
{
    r->eps_oben = seite == 1 ? ea : eb;
    r->eps_unten = seite == 1 ? eb : ea;
    r->eps_lage1 = Linie(s.za, ea, s.zb, eb, ctx->d_oben);
    r->eps_lage2 = Linie(s.za, ea, s.zb, eb, ctx->d_unten);
    r->hebelarm = -1.0;
    r->flaeche1 = r->flaeche2 = As;
    r->flaeche = As * n;
    r->sicherheit = sicherheit;
}

// The concrete nearly carries the load alone: the smallest total k · 5e-7 m² (k = 0 .. 100) whose
// load factor reaches the safety the ultimate plane requires. true with the result written.
bool Kleine_Flaeche(const StablagenParameter* p, int n, BemessungsErgebnis* r)
{
    const QuerschnittKontext* ctx = p->ctx;
    double areas[QS_LAGEN];
    for (int k = 0; k <= 100; ++k) {
        const double As = k * 5e-7 / n;
        for (int i = 0; i < n; ++i) areas[i] = As;
        double lambda, et, eb;
        // k = 0 passes no layers at all, which tests the plain section; a failed load factor only
        // moves on to the next area.
        if (Calc_Traglastfaktor(ctx, areas, p->tiefen, k == 0 ? 0 : n, p->N, p->M, 1, &lambda,
                                &et, &eb) != TRAGLAST_OK)
            continue;
        const int seite = p->seite;
        const BemessungsSeite s = Calc_Bemessung_Seite(ctx, seite);
        // The load factor call returns top and bottom strains; they are put into za/zb order,
        // which Gamma_Ebene and Ergebnis_Schreiben expect.
        const double ea = seite == 1 ? et : eb, eb2 = seite == 1 ? eb : et;
        const double noetig = Gamma_Ebene(p, s, ea, eb2);
        // Compared to two decimals, so a load factor 0.003 short of the required γ still passes.
        if (Round_Decimals(lambda - noetig, 2) >= 0.0) {
            Ergebnis_Schreiben(ctx, s, seite, ea, eb2, As, n, lambda, r);
            return true;
        }
    }
    return false;
}

}  // namespace

// Each call starts again from eps_a and eps_b, so x is the whole distance from the base plane and
// not an increment. The caller must set both strains before the root search.
double Calc_Momentenrest_Gamma(double x, void* params)
{
    const StablagenParameter* p = static_cast<const StablagenParameter*>(params);
    const BemessungsSeite s = Calc_Bemessung_Seite(p->ctx, p->seite);
    double ea = p->eps_a, eb = p->eps_b;
    const BetonGesetz& b = p->ctx->beton;
    Step_Dehnungsebene_Bruch(&ea, &eb, s.za, s.zs, s.zb, s.zc, p->gesetze[0].eps_su, b.eps_c2,
                             b.eps_cu, x);
    return Auswerten(p, s, ea, eb).rM;
}

int Calc_Bemessung_Stablagen(int n, BemessungsErgebnis* result, double N, double M, double gamma)
{
    const QuerschnittKontext* ctx = &BemessungsKontext;
    if (n < 0) n = 0;
    if (n > QS_LAGEN) n = QS_LAGEN;
    const double h = ctx->h;
    // Relative tolerances with a cap from the section size and a floor of 0.003: h 0.5 and M 200
    // give min(0.00625, 0.2) = 0.00625 for the moment.
    const double tolN = std::fmax(0.003, std::fmin(0.005 * h, 0.001 * N));
    const double tolM = std::fmax(0.003, std::fmin(0.025 * h * h, 0.001 * M));
    for (int i = 0; i < n; ++i) {
        StablagenGesetze[i] = ctx->stahl[2];
        StablagenTiefen[i] = BemessungsLagen.lage[i].tiefe;
    }
    const double eps_su = ctx->stahl[2].eps_su;
    const double eps_c2 = ctx->beton.eps_c2, eps_cu = ctx->beton.eps_cu;
    // True when the force acts within the depth: zs 0.25, N -1000, M 100 put it at 0.15. Only then
    // can the concrete-alone check in the walk apply.
    const bool innen = N != 0.0 && ctx->zs + M / N > 0.0 && ctx->zs + M / N < h;

    StablagenParameter p{eps_su, eps_su, ctx, StablagenGesetze, n, StablagenTiefen, gamma, N, M,
                         M >= 0.0 ? 1 : 0};
    bool andere_versucht = false;
    for (;;) {  // one side
        const BemessungsSeite s = Calc_Bemessung_Seite(ctx, p.seite);
        double e;
        if (s.zs == s.za)
            e = eps_su == eps_cu ? eps_cu : (s.zb >= s.za ? 1e100 : -1e100);
        else
            e = Linie(s.za, eps_cu, s.zs, eps_su, s.zb);
        // e is the strain at zb when za is at eps_cu and zs at eps_su. With eps_c2 -0.002, eps_cu
        // -0.0035 and e 0.0282 the walk length is about -0.068; the sign makes the steps run from
        // tension towards compression.
        const double P = 1.1 * (eps_c2 + eps_cu - 2.0 * e);
        double start_a = eps_su, start_b = eps_su, laenge = P;
        int schritte = 5;
        double ea = eps_su, eb = eps_su;
        // The walk starts at uniform strain eps_su, and this plane is tested itself because the
        // loop below only accepts planes after a step.
        Auswertung a = Auswerten(&p, s, ea, eb);
        if (std::fabs(a.rN) < tolN && std::fabs(a.rM) < tolM) {
            Ergebnis_Schreiben(ctx, s, p.seite, ea, eb, a.As, n, a.gamma, result);
            return 0;
        }
        int auswertungen = 1;
        bool klein_versucht = false;
        bool seite_wechseln = false;
        // Each pass uses ten times the steps of the one before. After a bracket without a solution
        // it covers only that bracket: P/5 is then cut into 50 steps of P/250. Without a bracket
        // the same stretch is walked again, finer.
        while (!seite_wechseln) {  // one pass
            const double delta = laenge / schritte;
            ea = start_a;
            eb = start_b;
            a = Auswerten(&p, s, ea, eb);
            double naechst_a = start_a, naechst_b = start_b, naechst_laenge = laenge;
            bool gemerkt = false;
            double weg = 0.0;
            for (;;) {
                const double pa = ea, pb = eb;
                const Auswertung vor = a;
                const int rc = Step_Dehnungsebene_Bruch(&ea, &eb, s.za, s.zs, s.zb, s.zc, eps_su,
                                                        eps_c2, eps_cu, delta);
                weg += delta;
                a = Auswerten(&p, s, ea, eb);
                // The count runs over all passes of one side and bounds the search. The first
                // overrun switches to the other side if the section has at least two strips;
                // otherwise the last plane is written and 1 returned.
                if (++auswertungen > 5000) {
                    if (andere_versucht || ctx->streifen < 2) {
                        Ergebnis_Schreiben(ctx, s, p.seite, ea, eb, a.As, n, a.gamma, result);
                        return 1;
                    }
                    seite_wechseln = true;
                    break;
                }
                // The normal force residual decides the bracket while it is nonzero at both ends
                // of the step; once it vanishes at either end, the moment residual does.
                const bool beide = std::fabs(a.rN) >= 1e-5 && std::fabs(vor.rN) >= 1e-5;
                const bool klammer = (Vorzeichenwechsel(a.rM, vor.rM) && !beide) ||
                                     (Vorzeichenwechsel(a.rN, vor.rN) && beide);
                if (klammer) {
                    if (std::fabs(a.rN) < tolN && std::fabs(a.rM) < tolM) {
                        Ergebnis_Schreiben(ctx, s, p.seite, ea, eb, a.As, n, a.gamma, result);
                        return 0;
                    }
                    // The base is the plane before the step, so the root is sought for x between 0
                    // and delta.
                    p.eps_a = pa;
                    p.eps_b = pb;
                    int status = 0;
                    const double x = Find_Nullstelle_Brent(0.0, delta, Calc_Momentenrest_Gamma,
                                                           1000, 1e-20, 0.1 * tolM, &p, &status);
                    bool fertig = false;
                    if (status > 0) {
                        double xa = pa, xb = pb;
                        Step_Dehnungsebene_Bruch(&xa, &xb, s.za, s.zs, s.zb, s.zc, eps_su, eps_c2,
                                                 eps_cu, x);
                        // The root search only looks at the moment, so the plane found is
                        // evaluated again and must meet both tolerances.
                        const Auswertung f = Auswerten(&p, s, xa, xb);
                        if (std::fabs(f.rN) < tolN && std::fabs(f.rM) < tolM) {
                            Ergebnis_Schreiben(ctx, s, p.seite, xa, xb, f.As, n, f.gamma, result);
                            fertig = true;
                        }
                    }
                    if (fertig) return 0;
                    // Keeps the bracketed step for the next pass; a later bracket in the same pass
                    // replaces it.
                    naechst_a = pa;
                    naechst_b = pb;
                    naechst_laenge = delta;
                    gemerkt = true;
                }
                if (innen) {
                    const double gN = a.gamma * N, gM = a.gamma * M;
                    // Angle between the factored load (γN, γM) and the concrete's share (Nc, Mc),
                    // from cross and dot product. The concrete counts as nearly sufficient in
                    // compression with 95 % of both magnitudes and less than 15° between them.
                    const double winkel =
                        std::fabs(std::atan2(gN * a.Mc - gM * a.Nc, gN * a.Nc + gM * a.Mc));
                    const bool beton_allein = gN < 1e-5 && a.Nc < 1e-5 &&
                                              std::fabs(0.95 * gN) <= std::fabs(a.Nc) &&
                                              std::fabs(0.95 * gM) <= std::fabs(a.Mc) &&
                                              winkel < 15.0 * M_PI / 180.0;
                    if (!beton_allein) {
                        // Leaving the region rearms the check, so the costly area search runs once
                        // per stretch of such planes and not at each step.
                        klein_versucht = false;
                    } else if (!klein_versucht) {
                        if (Kleine_Flaeche(&p, n, result)) return 0;
                        klein_versucht = true;
                    }
                }
                // Magnitudes are compared because delta and laenge are usually negative.
                if (rc == BRUCH_DRUCK_GRENZE || std::fabs(weg) >= std::fabs(laenge)) break;
            }
            if (seite_wechseln) break;
            if (!gemerkt) {
                naechst_a = start_a;
                naechst_b = start_b;
                naechst_laenge = laenge;
            }
            start_a = naechst_a;
            start_b = naechst_b;
            laenge = naechst_laenge;
            // Finer passes that never advance (a section without strength) end the search.
            if (schritte > 1000000) {
                Ergebnis_Schreiben(ctx, s, p.seite, ea, eb, a.As, n, a.gamma, result);
                return 1;
            }
            schritte *= 10;
        }
        andere_versucht = true;
        // The flipped side takes effect at the top of the loop, where reference depths, walk
        // length, step count and evaluation count are all set anew.
        p.seite = 1 - p.seite;
    }
}
