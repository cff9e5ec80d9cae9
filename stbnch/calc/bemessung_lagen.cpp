// Two-layer design by strain domains: direct tension, the compression scan over strain domains 4
// and 5, the bending case, and the areas of the two layers for a given strain plane.
#include "stbnch/calc/bemessung_lagen.h"

#include <cmath>

#include "stbnch/calc/biegung.h"
#include "stbnch/section/brent.h"
#include "stbnch/section/schnittgroessen.h"
#include "stbnch/section/traglast.h"

namespace {

// Turns a force pair N, M into steel areas for an upper and a lower layer by assuming strain
// planes and solving equilibrium on each. Calc_Bemessung_Lagen locates the resultant and picks
// direct tension, or else tries compression and bending in turn until one succeeds;
// Calc_Bemessung_Minimal instead walks the ultimate planes for the smallest total.
// Calc_Bewehrung_Dehnungen supplies the areas for both the compression scan and that walk.
// BemessungsKontext must be filled beforehand, and it, the mirrored copy and the bending records
// are shared state, so designs must not overlap. Compressive strains and forces are negative.
enum { GESPIEGELT = 1 };  // flag of BemessungsKontext.vorbereitet: mirrored copy built

// Kept between calls and reused while the GESPIEGELT bit is set in BemessungsKontext.vorbereitet.
// Code that changes the section has to clear that bit, or Druckfall goes on working with the old
// mirror.
QuerschnittKontext Gespiegelt;
ZugLagenSatz BiegungSatzA, BiegungSatzB;
BiegungErgebnis BiegungResultat;

// Straight line through (z1, e1) and (z2, e2), evaluated at z, also beyond the two points. When
// both depths coincide but the strains differ, the line is vertical and ±1e100 stands for the side
// on which z lies.
double Linie(double z1, double e1, double z2, double e2, double z)
{
    if (z1 == z2) {
        if (e1 == e2) return e2;
        return z >= z1 ? 1e100 : -1e100;
    }
    return e1 + (e2 - e1) * (z - z1) / (z2 - z1);
}

// The section turned upside down.
void Spiegeln(const QuerschnittKontext* q, QuerschnittKontext* m)
{
    *m = *q;
    const double h = q->h;
    const int n = q->streifen;
    for (int i = 0; i < n; ++i) {
        // Strips must stay ordered from top to bottom, so the last becomes the first and its edges
        // swap: with h = 0.5 a strip from 0.1 to 0.3 becomes one from 0.2 to 0.4.
        const int j = n - 1 - i;
        m->oben[i] = h - q->unten[j];
        m->unten[i] = h - q->oben[j];
        m->breite_oben[i] = q->breite_unten[j];
        m->breite_unten[i] = q->breite_oben[j];
        m->steigung[i] = -q->steigung[j];
        // The strip's line achse + steigung * z is rewritten for z = h - z': the slope changes
        // sign and the constant grows by steigung * h.
        m->achse[i] = q->achse[j] + q->steigung[j] * h;
    }
    m->zs = h - q->zs;
    m->d_oben = h - q->d_unten;
    m->d_unten = h - q->d_oben;
    m->stahl[0] = q->stahl[1];
    m->stahl[1] = q->stahl[0];
    // Only the depths change here; feste_flaeche came over with the struct copy at the same index,
    // so each area keeps its layer.
    for (int i = 0; i < q->feste_lagen && i < QS_FESTE_LAGEN; ++i)
        m->feste_tiefe[i] = h - q->feste_tiefe[i];
    // The struct copy also took over the flags of the source; they don't describe the mirrored
    // section.
    m->vorbereitet = 0;
}

// Packs one steel law and one depth into the layer set the bending design expects, with only entry
// 0 in use. That design counts strain in per mille, so the moduli are divided by 1000: 200000 at
// 0.002 and 200 at 2.0 both give 400.
void Satz_Fuellen(ZugLagenSatz* s, const StahlGesetz& law, double tiefe)
{
    s->anzahl = 1;
    s->fy = law.fy;
    s->es = law.es / 1000.0;
    s->k = law.k;
    s->fy_c = law.fy_d;
    s->es_c = law.es_d / 1000.0;
    s->k_c = law.k_d;
    for (int i = 0; i < BIEGUNG_LAGEN; ++i) {
        s->zaehler[i] = 1000000000;
        s->werte[i] = 0.1;
        s->tiefe[i] = 0.0;
        s->kapazitaet[i] = 0.0;
    }
    s->tiefe[0] = tiefe;
    s->kapazitaet[0] = 7853980.0;
}

// Areas of one plane for γN, γM and whether both are admissible.
struct Ebene {
    double A1, A2, Fc, Mc;
    bool zulaessig;
};

Ebene Flaechen(const QuerschnittKontext* ctx, double gN, double gM, double e1, double e2)
{
    Ebene e;
    Calc_Bewehrung_Dehnungen(ctx, gM, gN, e1, e2, &e.Fc, &e.Mc, &e.A1, &e.A2);
    // The small negative tolerance keeps planes whose area is zero apart from round-off.
    e.zulaessig = e.A1 > -1e-6 && e.A2 > -1e-6;
    return e;
}

void Schreibe_Ebene(const QuerschnittKontext* ctx, double et, double eb, BemessungsErgebnis* r)
{
    r->eps_oben = et;
    r->eps_unten = eb;
    r->eps_lage1 = Linie(0.0, et, ctx->h, eb, ctx->d_oben);
    r->eps_lage2 = Linie(0.0, et, ctx->h, eb, ctx->d_unten);
}

// Scan geometry: the plane for a parameter v of domain 4 (v the layer-2 strain) or 5 (v the
// bottom strain); top and bottom strain.
void Plane(const QuerschnittKontext* ctx, int fall, double v, double* et, double* eb)
{
    const double h = ctx->h, cu = ctx->beton.eps_cu, c2 = ctx->beton.eps_c2;
    const double z2 = ctx->d_unten;
    // Domain 4 holds the top edge at eps_cu and turns the plane through the layer-2 strain,
    // extending the line from z2 to the bottom edge.
    if (fall == 4) {
        *et = cu;
        *eb = v + (v - cu) / z2 * (h - z2);
    } else {
        // Domain 5 turns about the depth where the strain stays eps_c2. With c2 = -0.002 and cu =
        // -0.0035 that is 3/7 of h: v = 0 gives a top strain of cu, joining domain 4, and v = c2
        // gives uniform compression. The fmax stops round-off from pushing the top edge past cu.
        const double c = (1.0 - c2 / cu) * h;
        *eb = v;
        *et = std::fmax(cu, Linie(h, v, c, c2, 0.0));
    }
}

}  // namespace

double Calc_Bewehrung_Dehnungen(const QuerschnittKontext* ctx, double M, double N, double eps1,
                                double eps2, double* Fc, double* Mc, double* A1, double* A2)
{
    const double z1 = ctx->d_oben, z2 = ctx->d_unten, zs = ctx->zs;
    double Nf = N, Mf = M;
    // Fixed layers have known areas, so their forces and moments about zs are taken off N and M
    // first. What remains is for the concrete and the two unknown layers.
    for (int i = 0; i < ctx->feste_lagen && i < QS_FESTE_LAGEN; ++i) {
        const double e = Linie(z1, eps1, z2, eps2, ctx->feste_tiefe[i]);
        const double F = Calc_Stahlspannung(&ctx->stahl[3], &ctx->beton, e) * ctx->feste_flaeche[i];
        Nf -= F;
        Mf -= F * (ctx->feste_tiefe[i] - zs);
    }
    double s1 = Calc_Stahlspannung(&ctx->stahl[0], &ctx->beton, eps1);
    double s2 = Calc_Stahlspannung(&ctx->stahl[1], &ctx->beton, eps2);
    if (s1 == 0.0) s1 = 1e-10;
    if (s2 == 0.0) s2 = 1e-10;
    double F = 0.0, S = 0.0;
    if (z2 > 0.0)
        Calc_Beton_Resultierende(&ctx->beton, ctx->streifen, ctx->oben, ctx->unten, ctx->steigung,
                                 ctx->achse, eps1, eps2, z1, z2, &F, &S);
    // S is the first moment of the concrete force about depth 0, so w is the depth at which that
    // force acts; without a concrete force the depth has no effect.
    const double w = F != 0.0 ? S / F : 0.0;
    // Moments about layer 2 leave A1 as the only unknown, and moments about layer 1 leave A2, so
    // z1 and z2 must differ. With z1 = 0.05, z2 = 0.45, M = 0.1 and no N or concrete force, the
    // layers carry -0.25 and +0.25; at a stress of 500 in layer 2 that makes A2 = 0.0005.
    const double a = zs - z1, b = z2 - zs;
    *A1 = (Mf - b * Nf + F * (b + zs - w)) / (-(a + b) * s1);
    *A2 = (-a * Nf - Mf + (a - (zs - w)) * F) / (-(a + b) * s2);
    *Fc = F;
    *Mc = S - zs * F;
    return *A2 == 0.0 ? 1e10 : *A1 / *A2;
}

int Calc_Bemessung_Druck(const QuerschnittKontext* ctx, double N, double M, double gamma,
                         BemessungsErgebnis* r)
{
    const double h = ctx->h, zs = ctx->zs, z2 = ctx->d_unten;
    const double c2 = ctx->beton.eps_c2;
    // True when the resultant acts inside the section depth; ohne_bewehrung tries the plain
    // section only then.
    const bool innen = N != 0.0 && zs + M / N > 0.0 && zs + M / N < h;
    const bool gegeben = std::fabs(gamma) >= 1e-5;
    // Practically central force: one uniform plane at eps_c2 replaces the scan. If either area
    // comes out negative, no steel is set and the safety becomes the concrete force over N, for
    // example -3 / -1 = 3.
    if (std::fabs(M) < 1e-5) {
        r->eps_oben = r->eps_unten = r->eps_lage1 = r->eps_lage2 = c2;
        const double g = gegeben ? gamma : 2.1;
        r->sicherheit = g;
        const Ebene e = Flaechen(ctx, g * N, g * M, c2, c2);
        if (e.A1 >= 0.0 && e.A2 >= 0.0) {
            r->flaeche1 = e.A1;
            r->flaeche2 = e.A2;
            r->flaeche = e.A1 + e.A2;
        } else {
            r->flaeche1 = r->flaeche2 = r->flaeche = 0.0;
            r->sicherheit = e.Fc / N;
        }
        return 0;
    }
    // Without a given factor, domain 4 takes it from the layer-2 strain while domain 5 uses the
    // constant 2.1. It therefore varies from plane to plane and has to be found before the forces
    // are factored.
    auto gamma_von = [&](int fall, double e2) {
        return gegeben ? gamma : (fall == 4 ? Calc_Gamma_Dehnung(e2) : 2.1);
    };
    // Total area of the plane v of a case; false when inadmissible.
    auto bewerte = [&](int fall, double v, Ebene* e, double* g) {
        double et, eb;
        Plane(ctx, fall, v, &et, &eb);
        const double e1 = Linie(0.0, et, h, eb, ctx->d_oben);
        const double e2 = Linie(0.0, et, h, eb, z2);
        *g = gamma_von(fall, e2);
        *e = Flaechen(ctx, *g * N, *g * M, e1, e2);
        return e->zulaessig;
    };
    bool geprueft = false;
    // Plain section: true when it carries the load alone (result written, *rc its code).
    auto ohne_bewehrung = [&](const Ebene& e, double g, int* rc) {
        // Compression is negative, so Fc <= g * N means the concrete takes at least the factored
        // force: -2.4 passes against -2.1.
        if (geprueft || !innen || !(e.Fc <= g * N) || !(e.Mc >= g * M)) return false;
        // Set before the load factor is known, so this costly search runs at most once per design,
        // whatever its outcome.
        geprueft = true;
        double J, et, eb;
        const int code = Calc_Traglastfaktor_Querschnitt(ctx, N, M, 0, &J, &et, &eb);
        Schreibe_Ebene(ctx, et, eb, r);
        r->sicherheit = J;
        // The strains just written are needed here for the required factor. If it exceeds J the
        // scan goes on, and a plane found later overwrites them.
        const double noetig = gegeben ? gamma : Calc_Gamma_Dehnung(r->eps_lage2);
        if (noetig > J) return false;
        r->flaeche1 = r->flaeche2 = r->flaeche = 0.0;
        *rc = code == TRAGLAST_OK ? 0 : 1;
        return true;
    };
    double best = 1e10, best_v = 0.0;
    int best_fall = 0;
    int rc = 0;
    // One plane of a scan: kept when admissible and smaller; true when the plain section ends
    // the design.
    auto pruefe = [&](int fall, double v) {
        Ebene e;
        double g;
        // An admissible plane never ends the scan, since a later one may need less steel; only an
        // inadmissible one leads to the plain-section test.
        if (bewerte(fall, v, &e, &g)) {
            if (e.A1 + e.A2 < best) {
                best = e.A1 + e.A2;
                best_v = v;
                best_fall = fall;
            }
            return false;
        }
        return ohne_bewehrung(e, g, &rc);
    };
    // Walks from the layer-2 limit strain towards compression until the bottom edge is no longer
    // in tension, where domain 5 takes over.
    for (double e2 = ctx->stahl[1].eps_su;; e2 -= 0.0001) {
        double et, eb;
        Plane(ctx, 4, e2, &et, &eb);
        if (!(eb > 0.0)) break;
        if (pruefe(4, e2)) return rc;
    }
    // The half-step margin keeps the last plane in despite accumulated round-off: for c2 = -0.002
    // the loop visits 21 planes, from 0 to -0.002.
    for (double eb = 0.0; eb > c2 - 0.00005; eb -= 0.0001)
        if (pruefe(5, eb)) return rc;
    if (best_fall == 0) {
        r->flaeche = r->flaeche1 + r->flaeche2;
        return 1;
    }
    // Inadmissible neighbours get a value far above the best total, so the refinement turns away
    // from them.
    auto summe = [&](double v) {
        Ebene e;
        double g;
        return bewerte(best_fall, v, &e, &g) ? e.A1 + e.A2 : best + 999.0;
    };
    const double links = summe(best_v - 0.00001), rechts = summe(best_v + 0.00001);
    // Refines with a tenth of the scan step: goes to the better side of the best plane and on
    // while the total still falls, for at most 100 steps.
    if (std::fmin(links, rechts) < best) {
        const double schritt = links < rechts ? -0.00001 : 0.00001;
        double v = best_v + schritt, wert = std::fmin(links, rechts);
        for (int i = 0; i < 100; ++i) {
            const double naechst = summe(v + schritt);
            if (!(naechst < wert)) break;
            wert = naechst;
            v += schritt;
        }
        best_v = v;
    }
    double et, eb;
    Plane(ctx, best_fall, best_v, &et, &eb);
    Schreibe_Ebene(ctx, et, eb, r);
    // The scan kept only the case and its parameter, so factor and areas are worked out again for
    // the refined plane.
    const double g = gamma_von(best_fall, r->eps_lage2);
    const Ebene e = Flaechen(ctx, g * N, g * M, r->eps_lage1, r->eps_lage2);
    r->flaeche1 = e.A1;
    r->flaeche2 = e.A2;
    r->flaeche = e.A1 + e.A2;
    r->sicherheit = g;
    return 0;
}

namespace {

// The compression scan assumes the top edge is the more compressed one, hence M >= 0. A negative
// moment is solved on the mirrored section with -M, and the layer and edge results are swapped
// back.
int Druckfall(double N, double M, double gamma, BemessungsErgebnis* r)
{
    QuerschnittKontext* ctx = &BemessungsKontext;
    if (M >= 0.0) return Calc_Bemessung_Druck(ctx, N, M, gamma, r);
    if (!(ctx->vorbereitet & GESPIEGELT)) {
        Spiegeln(ctx, &Gespiegelt);
        ctx->vorbereitet |= GESPIEGELT;
    }
    BemessungsErgebnis s = *r;
    const int rc = Calc_Bemessung_Druck(&Gespiegelt, N, -M, gamma, &s);
    r->eps_oben = s.eps_unten;
    r->eps_unten = s.eps_oben;
    r->eps_lage1 = s.eps_lage2;
    r->eps_lage2 = s.eps_lage1;
    r->flaeche1 = s.flaeche2;
    r->flaeche2 = s.flaeche1;
    r->flaeche = s.flaeche;
    r->sicherheit = s.sicherheit;
    return rc;
}

// Hands the section to the bending design and converts its per mille strains back. Unlike the
// functions here, that design reports failure with 0.
int Biegefall(double N, double M, double gamma, double e, BemessungsErgebnis* r)
{
    const QuerschnittKontext* ctx = &BemessungsKontext;
    const double g = std::fabs(gamma) > 1e-5 ? gamma : 1.75;
    r->sicherheit = g;
    const int oben = M >= 0.0 ? 1 : 0;
    // The tension side follows the sign of M: the lower layer's law for M >= 0, otherwise the
    // upper one's. It decides whose limit strains enter the bounds below.
    const StahlGesetz& zug = ctx->stahl[oben ? 1 : 0];
    const StahlGesetz& druck = ctx->stahl[oben ? 0 : 1];
    Satz_Fuellen(&BiegungSatzA, ctx->stahl[0], ctx->d_oben);
    Satz_Fuellen(&BiegungSatzB, ctx->stahl[1], ctx->d_unten);
    const BiegungGrenzen grenzen = {ctx->beton.eps_ct_grenze * 1000.0,
                                    ctx->beton.eps_ct_spitze * 1000.0,
                                    ctx->beton.eps_cu * 1000.0,
                                    ctx->beton.eps_c2 * 1000.0,
                                    zug.eps_su * 1000.0,
                                    druck.eps_su_d * 1000.0,
                                    zug.eps_s_lim * 1000.0};
    BiegungErgebnis& b = BiegungResultat;
    const int rc = Calc_Bemessung_Biegung(
        ctx->streifen, ctx->h, ctx->oben, ctx->unten, ctx->breite_oben, ctx->breite_unten,
        ctx->steigung, ctx->achse, ctx->zs, &BiegungSatzA, &BiegungSatzB, &grenzen, &ctx->beton,
        &ctx->stahl[0], &ctx->stahl[1], e > ctx->d_oben ? 1 : 0, N, M, g, ctx->feste_lagen,
        ctx->feste_flaeche, ctx->feste_tiefe, &b);
    if (rc == 0) return 1;
    double A1 = b.flaeche_a[0], A2 = b.flaeche_b[0];
    // Round-off below zero is cleared so that it doesn't reach the result as a negative area.
    if (A1 >= -1e-6 && A1 < 0.0) A1 = 0.0;
    if (A2 >= -1e-6 && A2 < 0.0) A2 = 0.0;
    // A negative area that outweighs the other, such as -0.0004 against 0.0003, is reported as no
    // reinforcement needed. The load factor search then serves only to find the strain plane;
    // sicherheit stays at g.
    if ((A1 < -1e-6 && -A1 > A2) || (A2 < -1e-6 && -A2 > A1)) {
        double J, et, eb;
        if (Calc_Traglastfaktor_Querschnitt(ctx, N, M, 0, &J, &et, &eb) != TRAGLAST_OK) {
            // If the plain section gives no plane, the search is repeated with both layers, at
            // areas of at least 1e-6.
            const double areas[2] = {std::fmax(A1, 1e-6), std::fmax(A2, 1e-6)};
            const double depths[2] = {ctx->d_oben, ctx->d_unten};
            if (Calc_Traglastfaktor(ctx, areas, depths, 2, N, M, 0, &J, &et, &eb) != TRAGLAST_OK)
                return 1;
        }
        Schreibe_Ebene(ctx, et, eb, r);
        r->flaeche1 = r->flaeche2 = r->flaeche = 0.0;
        return 0;
    }
    const double h = ctx->h;
    // The bending design returns the strain at the compressed edge and at the tension layer. The
    // far edge is extrapolated from these two, and the layer strain is then set directly rather
    // than left as interpolated.
    if (b.oben_gedrueckt) {
        const double et = b.eps_rand / 1000.0, e2 = b.eps_zug / 1000.0;
        Schreibe_Ebene(ctx, et, Linie(0.0, et, ctx->d_unten, e2, h), r);
        r->eps_lage2 = e2;
    } else {
        const double eb = b.eps_rand / 1000.0, e1 = b.eps_zug / 1000.0;
        Schreibe_Ebene(ctx, Linie(h, eb, ctx->d_oben, e1, 0.0), eb, r);
        r->eps_lage1 = e1;
    }
    r->flaeche1 = A1;
    r->flaeche2 = A2;
    r->flaeche = A1 + A2;
    return 0;
}

// Tension with a small eccentricity: both layers at their limit strains, the lever rule.
int Zugfall(BemessungsErgebnis* r, double N, double M, double gamma)
{
    const QuerschnittKontext* ctx = &BemessungsKontext;
    const double z1 = ctx->d_oben, z2 = ctx->d_unten, zs = ctx->zs;
    const double g = std::fabs(gamma) > 1e-5 ? gamma : 1.75;
    r->sicherheit = g;
    const StahlGesetz& l1 = ctx->stahl[0];
    const StahlGesetz& l2 = ctx->stahl[1];
    r->eps_oben = r->eps_lage1 = l1.eps_su;
    r->eps_unten = r->eps_lage2 = l2.eps_su;
    const double s1 = Calc_Stahlspannung(&l1, &ctx->beton, l1.eps_su);
    const double s2 = Calc_Stahlspannung(&l2, &ctx->beton, l2.eps_su);
    double Fe = 0.0, Me = 0.0;
    const double s4 = Calc_Stahlspannung(&ctx->stahl[3], &ctx->beton, ctx->stahl[3].eps_su);
    for (int i = 0; i < ctx->feste_lagen && i < QS_FESTE_LAGEN; ++i) {
        Fe += s4 * ctx->feste_flaeche[i];
        Me += s4 * ctx->feste_flaeche[i] * (ctx->feste_tiefe[i] - zs);
    }
    const double Nr = g * N - Fe;
    const double er = Nr != 0.0 ? (g * M - Me) / Nr + zs : 99999999.0;
    // Each layer's share grows as the force moves closer to it: with layers at 0.05 and 0.45 and
    // the force at 0.15, layer 1 takes 0.3 / 0.4 = 75 %.
    r->flaeche1 = Nr / s1 * (z2 - er) / (z2 - z1);
    r->flaeche2 = Nr / s2 * (er - z1) / (z2 - z1);
    r->flaeche = r->flaeche1 + r->flaeche2;
    return 0;
}

}  // namespace

int Calc_Bemessung_Lagen(BemessungsErgebnis* r, double N, double M, double gamma)
{
    const QuerschnittKontext* ctx = &BemessungsKontext;
    const double z1 = ctx->d_oben, z2 = ctx->d_unten, zs = ctx->zs;
    // Depth of the resultant: zs = 0.25, N = -1 and M = 0.1 give 0.15. Pure bending has none, so
    // it is placed far outside on the side given by the sign of M.
    const double e = N != 0.0 ? zs + M / N : (M >= 0.0 ? 1e100 : -1e100);
    if (N > 0.0 && z1 <= e && e <= z2) return Zugfall(r, N, M, gamma);
    const bool druck_zuerst = N < 0.0 && z1 <= e && e <= z2;
    for (int versuch = 0; versuch < 2; ++versuch) {
        // The first attempt is compression exactly when druck_zuerst holds, and the second is the
        // other method, so each runs at most once.
        const bool druck = (versuch == 0) == druck_zuerst;
        if (druck ? Druckfall(N, M, gamma, r) == 0 : Biegefall(N, M, gamma, e, r) == 0) return 0;
    }
    return 1;
}

// ---- Two-layer design by minimum total area --------------------------------------------------

namespace {

// Geometry of an orientation for the walk: compressed edge za, opposite edge zb, tension layer
// zt, pivot zc.
void Minimal_Seite(const QuerschnittKontext* c, int oben, MinimalParameter* p)
{
    const BemessungsSeite g = Calc_Bemessung_Seite(c, oben);
    p->oben = oben;
    p->za = g.za;
    p->zb = g.zb;
    // In BemessungsSeite, zs is the tension layer, not the reference depth that bears this name in
    // the section context.
    p->zt = g.zs;
    p->zc = g.zc;
    p->eps_su = c->stahl[oben ? 1 : 0].eps_su;
}

// Strains at z1 and z2 and the safety factor of the plane (εa at za, εb at zb).
void Minimal_Ebene(const MinimalParameter* p, double ea, double eb, double* e1, double* e2,
                   double* g)
{
    // The safety factor follows the strain of the layer on the tension side, which is layer 2 only
    // when the top edge is compressed.
    const QuerschnittKontext* c = p->ctx;
    *e1 = Linie(p->za, ea, p->zb, eb, c->d_oben);
    *e2 = Linie(p->za, ea, p->zb, eb, c->d_unten);
    *g = Select_Gamma(p->gamma, p->oben ? *e2 : *e1);
}

}  // namespace

double Calc_Bewehrungssumme_Schritt(double x, void* record)
{
    const MinimalParameter* p = static_cast<const MinimalParameter*>(record);
    const QuerschnittKontext* c = p->ctx;
    // Local copies are moved, so the record keeps its start plane and each x is measured from the
    // same place. Negative areas count by their size in the sum.
    double ea = p->eps_a, eb = p->eps_b;
    Step_Dehnungsebene_Bruch(&ea, &eb, p->za, p->zt, p->zb, p->zc, p->eps_su, c->beton.eps_c2,
                             c->beton.eps_cu, x);
    double e1, e2, g, Fc, Mc, A1, A2;
    Minimal_Ebene(p, ea, eb, &e1, &e2, &g);
    Calc_Bewehrung_Dehnungen(c, g * p->M, g * p->N, e1, e2, &Fc, &Mc, &A1, &A2);
    return std::fabs(A1) + std::fabs(A2);
}

int Calc_Bemessung_Minimal(BemessungsErgebnis* r, double N, double M, double gamma)
{
    const QuerschnittKontext* c = &BemessungsKontext;
    const double z1 = c->d_oben, z2 = c->d_unten;
    const double e = N != 0.0 ? c->zs + M / N : (M >= 0.0 ? 1e100 : -1e100);
    if (N > 0.0 && z1 <= e && e <= z2) return Zugfall(r, N, M, gamma);
    const double cu = c->beton.eps_cu, c2 = c->beton.eps_c2;
    MinimalParameter p{};
    p.ctx = c;
    p.gamma = gamma;
    p.N = N;
    p.M = M;
    // The side the moment compresses is tried first; with M = 0, compression starts from the top
    // edge and tension from the bottom.
    const int erste = M > 0.0 || (M == 0.0 && N < 0.0) ? 1 : 0;
    long schritte_gesamt = 0;
    for (int versuch = 0; versuch < 2; ++versuch) {
        if (versuch == 1 && c->streifen < 2) break;
        Minimal_Seite(c, versuch == 0 ? erste : 1 - erste, &p);
        // Path from uniform tension to uniform compression along the domain boundary.
        const double rand = Linie(p.za, cu, p.zt, p.eps_su, p.zb);
        // The length is negative because steps towards compression are negative. With c2 = -0.002,
        // cu = -0.0035 and rand = 0.028 it is 1.11 * -0.0615, about -0.068.
        const double laenge = 1.11 * (c2 + cu - 2.0 * rand);
        // The walk is repeated ten times finer, from 5 up to 500000 steps, only while no minimum
        // has turned up. The total step count is shared by both orientations and caps the run
        // time.
        for (int n = 5; n <= 500000 && schritte_gesamt <= 1500000; n *= 10) {
            const double schritt = laenge / n;
            double ea = p.eps_su, eb = p.eps_su;
            p.eps_a = ea;
            p.eps_b = eb;
            double vor2 = 1e300, vor = Calc_Bewehrungssumme_Schritt(0.0, &p);
            for (int k = 0; k < n + 1 && schritte_gesamt <= 1500000; ++k, ++schritte_gesamt) {
                const int rc = Step_Dehnungsebene_Bruch(&ea, &eb, p.za, p.zt, p.zb, p.zc,
                                                        p.eps_su, c2, cu, schritt);
                p.eps_a = ea;
                p.eps_b = eb;
                const double jetzt = Calc_Bewehrungssumme_Schritt(0.0, &p);
                // The total fell and now rises again, so a minimum lies behind the current plane.
                // The first one found ends the design; it isn't compared with later ones.
                if (vor < vor2 && jetzt > vor) {
                    // Bracketed between the plane before the previous one and this one: refine
                    // over the two steps back.
                    double x = 0.0, fx = 0.0;
                    // The record already holds the current plane, so positive x leads back towards
                    // tension, as schritt is negative.
                    Find_Minimum_Brent(Calc_Bewehrungssumme_Schritt, &p, -2.0 * schritt, 0.0,
                                       1e-10 / n, 1000, &x, &fx, nullptr, nullptr, nullptr);
                    double ra = ea, rb = eb;
                    Step_Dehnungsebene_Bruch(&ra, &rb, p.za, p.zt, p.zb, p.zc, p.eps_su, c2, cu,
                                             x);
                    double e1, e2, g, Fc, Mc, A1, A2;
                    Minimal_Ebene(&p, ra, rb, &e1, &e2, &g);
                    Calc_Bewehrung_Dehnungen(c, g * M, g * N, e1, e2, &Fc, &Mc, &A1, &A2);
                    r->eps_oben = p.oben ? ra : rb;
                    r->eps_unten = p.oben ? rb : ra;
                    r->eps_lage1 = e1;
                    r->eps_lage2 = e2;
                    r->flaeche1 = A1;
                    r->flaeche2 = A2;
                    r->flaeche = A1 + A2;
                    r->sicherheit = g;
                    return 0;
                }
                vor2 = vor;
                vor = jetzt;
                // Tested after the comparison, so the plane at the compression limit can still
                // close a bracket.
                if (rc == BRUCH_DRUCK_GRENZE) break;
            }
        }
    }
    return 1;
}
