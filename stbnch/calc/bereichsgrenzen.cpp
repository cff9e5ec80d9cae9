// Symmetric design by strain-plane search: starts from the boundary planes of the strain domains,
// the plane walked along the domain boundary by a moment step (the layer area balancing the
// factored normal force) or a force step, until the carried moment meets the factored one.
#include "stbnch/calc/bereichsgrenzen.h"

#include <cmath>

#include "stbnch/calc/biegebemessung.h"
#include "stbnch/section/schnittgroessen.h"
#include "stbnch/section/traglast.h"

namespace {

// Finds one common steel area for n layers by moving a strain plane until the section carries the
// factored N and M. Reihenfolge chooses the start planes, Start builds them, and Auswerten returns
// the force residual, the moment error and the area for each plane. The main loop first removes
// the force residual, then steps on the moment, and Ergebnis writes the accepted plane. Laws and
// depths lie in file-level arrays that are filled on entry, so calls must not overlap.
StahlGesetz BereichGesetze[QS_LAGEN];
double BereichTiefen[QS_LAGEN];

struct Ebene {
    double ea, eb;  // strains at the compressed edge za and the opposite edge zb
};

struct Suche {
    const QuerschnittKontext* ctx;
    int n;
    // Unfactored forces and the given safety factor; Auswerten applies the factor that belongs to
    // each plane.
    double N, M, gamma;
    int seite;  // 1 top compressed
    double za, zb, zt, zc;  // compressed edge, opposite edge, tension layer, pivot
};

double Linie(double z1, double e1, double z2, double e2, double z)
{
    // Coinciding depths return the second strain, which avoids a division by zero.
    if (z1 == z2) return e2;
    return e1 + (e2 - e1) * (z - z1) / (z2 - z1);
}

// Edges, tension layer and pivot all depend on the orientation, so this has to run before Start or
// a step whenever the side changes.
void Seite_Setzen(Suche* s, int seite)
{
    const BemessungsSeite g = Calc_Bemessung_Seite(s->ctx, seite);
    s->seite = seite;
    s->za = g.za;
    s->zb = g.zb;
    s->zt = g.zs;
    s->zc = g.zc;
}

Ebene Start(const Suche* s, int index)
{
    const QuerschnittKontext* c = s->ctx;
    const double su = c->stahl[2].eps_su, cu = c->beton.eps_cu, c2 = c->beton.eps_c2;
    // Yield strain, for example 500 / 200000 = 0.0025; without a modulus the limit strain takes
    // its place.
    const double ey = c->stahl[2].es > 0.0 ? c->stahl[2].fy / c->stahl[2].es : su;
    // Start planes are set by the strain at the compressed edge and at the tension layer; the
    // opposite edge is extrapolated.
    auto bis_rand = [&](double ea, double et) { return Ebene{ea, Linie(s->za, ea, s->zt, et, s->zb)}; };
    switch (index) {
    case 0: return {su, su};
    case 1: return bis_rand(0.0, su);
    case 2: return bis_rand(0.5 * cu, su);
    case 3: return {cu, 0.0};
    case 4: return bis_rand(cu, ey);
    default: return {c2, c2};
    }
}

struct Wert {
    double gamma, rN, Mc, As, Nc, Mbeton, rel;
};

Wert Auswerten(const Suche* s, const Ebene& p)
{
    Wert w;
    w.gamma = Select_Gamma(s->gamma, Linie(s->za, p.ea, s->zb, p.eb, s->zt));
    // Calc_Lagenkraefte wants top and bottom strains, so the edge pair is turned back according to
    // the orientation.
    const double top = s->seite ? p.ea : p.eb, bottom = s->seite ? p.eb : p.ea;
    double S0, S1, S2;
    w.rN = Calc_Lagenkraefte(s->ctx, BereichGesetze, BereichTiefen, s->n, w.gamma * s->N, top,
                             bottom, &S0, &S1, &S2, &w.Nc, &w.Mbeton, &w.Mc, &w.As);
    const double gM = w.gamma * s->M;
    // A relative error can't be formed for M = 0; there a plane counts as exact or as hopeless,
    // depending on whether its own moment vanishes.
    if (s->M == 0.0)
        w.rel = std::fabs(w.Mc) < 1e-5 ? 0.0 : 1e100;
    else
        w.rel = std::fabs((gM - w.Mc) / gM);
    return w;
}

void Ergebnis(const Suche* s, const Ebene& p, const Wert& w, BemessungsErgebnis* r)
{
    const QuerschnittKontext* c = s->ctx;
    r->eps_oben = s->seite ? p.ea : p.eb;
    r->eps_unten = s->seite ? p.eb : p.ea;
    r->eps_lage1 = Linie(0.0, r->eps_oben, c->h, r->eps_unten, c->d_oben);
    r->eps_lage2 = Linie(0.0, r->eps_oben, c->h, r->eps_unten, c->d_unten);
    r->hebelarm = 0.0;
    // As is the area of one layer, so n = 2 with 0.0005 gives a total of 0.001.
    r->flaeche1 = r->flaeche2 = w.As;
    r->flaeche = w.As * s->n;
    r->sicherheit = w.gamma;
}

void Reihenfolge(const QuerschnittKontext* c, double N, double M, int* order)
{
    static const int kFolgen[7][3] = {{3, 2, 4}, {5, 4, 3}, {3, 5, 4}, {4, 3, 5},
                                      {2, 1, 3}, {1, 0, 2}, {0, 1, 2}};
    // N = 0 puts the resultant far outside the section and so selects row 0, the case of dominant
    // bending.
    const double e = N != 0.0 ? c->zs + M / N : 1e100;
    const double oben = c->streifen > 0 ? c->oben[0] : 0.0;
    const double unten = c->streifen > 0 ? c->unten[c->streifen - 1] : c->h;
    const double h = c->h;
    int f;
    if (e < oben || e > unten)
        f = 0;
    else if (N <= 0.0)
        f = std::fabs(M) < 1e-5 ? 1 : (std::fabs(M / N) < 0.05 ? 2 : 3);
    else if (std::fabs(M / (N * h)) > 0.01)
        f = std::fmin(e - oben, unten - e) <= 0.3 * h ? 4 : 5;
    else
        f = 6;
    // The three starts are written twice, since the second half is run with the other edge
    // compressed.
    for (int i = 0; i < 6; ++i) order[i] = kFolgen[f][i % 3];
}

}  // namespace

// Returns 0 when a plane meets both tolerances, -1 when the two-layer design stepped in, -2 for
// the best balanced plane and 1 when nothing was found; a positive code of the two-layer design is
// passed on.
int Calc_Bemessung_Bereichsgrenzen(int n, BemessungsErgebnis* r, double N, double M,
                                   double gamma)
{
    const QuerschnittKontext* c = &BemessungsKontext;
    if (n < 1) n = 1;
    if (n > QS_LAGEN) n = QS_LAGEN;
    for (int i = 0; i < n; ++i) {
        // The depths must already be in BemessungsLagen; its steel laws are overwritten with law 3
        // for every layer used.
        BemessungsLagen.lage[i].gesetz = c->stahl[2];
        BereichGesetze[i] = c->stahl[2];
        BereichTiefen[i] = BemessungsLagen.lage[i].tiefe;
    }
    const double su = c->stahl[2].eps_su, cu = c->beton.eps_cu, c2 = c->beton.eps_c2;
    Suche s{c, n, N, M, gamma, 1, 0, 0, 0, 0};
    Seite_Setzen(&s, M >= 0.0 ? 1 : 0);

    if (std::fabs(M) < 1e-5) {  // pure normal force
        // A central force needs a uniform plane: at the concrete limit in compression, at the
        // steel limit in tension.
        const double e = N < 0.0 ? c2 : (N > 0.0 ? su : 0.0);
        const double g = std::fabs(gamma) >= 1e-5 ? gamma : (N < 0.0 ? 2.1 : 1.75);
        Suche p = s;
        p.gamma = g;
        p.M = 0.0;
        const Ebene ebene{e, e};
        const Wert w = Auswerten(&p, ebene);
        if (std::fabs(w.Mc) < 1e-5) {
            Ergebnis(&p, ebene, w, r);
            if (std::fabs(w.rN) <= 1e-5) return 0;
            // The concrete alone is enough: Nc = -4.2 against g * N = 2.1 * -1.5 = -3.15 gives no
            // steel and a safety of 2.8.
            if (N < 0.0 && w.Nc <= g * N) {
                r->flaeche1 = r->flaeche2 = r->flaeche = 0.0;
                r->sicherheit = w.Nc / N;
                return 0;
            }
            return 1;
        }
        // The uniform plane produces a moment of its own, so the general search has to find a
        // tilted plane that carries none.
        M = 0.0;
        s.M = 0.0;
    }

    int order[6];
    Reihenfolge(c, N, M, order);
    const int starts = n == 1 ? 3 : 6;
    bool beste_da = false;
    Ebene beste{0, 0};
    Wert beste_w{};
    int beste_seite = 1;
    double beste_rel = 1e100;
    bool richtung_pruefen = N < 0.0 && c->zs + M / N > 0.0 && c->zs + M / N < c->h;
    for (int k = 0; k < starts; ++k) {
        // The first three starts compress the side the moment asks for, the others the opposite
        // one; a single layer gets only the first three.
        Seite_Setzen(&s, (k < 3) == (M >= 0.0) ? 1 : 0);
        Ebene p = Start(&s, order[k]);
        double schritt_m = 0.0001, schritt_n = 0.0001, f = 0.1, richtung = 1.0;
        double rel_vor = 1e100, rel_roh_vor = 0.0, rN_vor = 0.0;
        bool momentschritt_vor = false;  // the previous step was a moment step
        for (int it = 0; it < 1000; ++it) {
            // After half the iterations a step that has shrunk too far is revived, then capped by
            // a limit that falls from 5e-5 to 1e-7 and forces the plane to settle.
            if (it == 500) {
                schritt_m = std::fmax(schritt_m, 0.0001);
                schritt_n = std::fmax(schritt_n, 0.0001);
            }
            if (it >= 500) {
                const double grenze = (1000 - it) * 1e-7;
                schritt_m = std::fmin(schritt_m, grenze);
                schritt_n = std::fmin(schritt_n, grenze);
            }
            const Wert w = Auswerten(&s, p);
            if (w.rel <= 0.0025 && std::fabs(w.rN) <= 0.0025) {
                Ergebnis(&s, p, w, r);
                return 0;
            }
            // Keeps the balanced plane with the smallest moment error over all starts, as the
            // fallback for -2.
            if (std::fabs(w.rN) <= 0.0025 && w.rel < beste_rel) {
                beste_da = true;
                beste = p;
                beste_w = w;
                beste_rel = w.rel;
                beste_seite = s.seite;
            }
            if (richtung_pruefen) {
                const double gN = w.gamma * N, gM = w.gamma * M;
                // Angle between the required pair (gN, gM) and the carried pair, from their cross
                // and dot products. Below 15° the plane is close enough to try the section without
                // reinforcement.
                const double winkel = std::fabs(std::atan2(gN * w.Mc - gM * (gN - w.rN),
                                                           gN * (gN - w.rN) + gM * w.Mc));
                if (winkel < 15.0 * M_PI / 180.0) {
                    double J, et, eb;
                    const int rc = Calc_Traglastfaktor_Querschnitt(c, N, M, 1, &J, &et, &eb);
                    const double e2 = Linie(0.0, et, c->h, eb, s.seite ? c->d_unten : c->d_oben);
                    if (rc != TRAGLAST_OK || Select_Gamma(gamma, e2) <= J) {
                        const Ebene q = s.seite ? Ebene{et, eb} : Ebene{eb, et};
                        Wert w0 = w;
                        w0.As = 0.0;
                        w0.gamma = J;
                        Ergebnis(&s, q, w0, r);
                        return 0;
                    }
                    // The plain section was not enough: k = -1 makes the loop restart at the first
                    // plane, and the cleared flag keeps this from happening twice.
                    richtung_pruefen = false;
                    k = -1;
                    break;
                }
            }
            // Stagnation in strain domain 1 (the whole section in tension).
            const bool bereich1 = p.ea >= 0.0 && p.eb >= 0.0;
            if (n == 2 && std::fabs(w.rN) < 1e-9 && bereich1 && it > 500 &&
                std::fabs(w.rel - rel_vor) < 1e-5) {
                const int rc = Calc_Bemessung_Zweilagig(c, r, N, M, gamma);
                if (rc > 0) return rc;
                // The larger area goes into both layers to keep the design symmetric: 0.0003 and
                // 0.0005 become twice 0.0005.
                const double a = std::fmax(r->flaeche1, r->flaeche2);
                r->flaeche1 = r->flaeche2 = a;
                r->flaeche = 2.0 * a;
                return -1;
            }
            double delta;
            if (std::fabs(w.rN) < 1e-9) {  // balanced (up to round-off)
                const double gM = w.gamma * M;
                const double roh = gM - w.Mc;  // signed moment residual
                // The residual changed sign, so the last step overshot the target; step and gain
                // are both halved. Without a sign change but with no gain, the direction is
                // reversed instead.
                if (momentschritt_vor && (roh < 0.0) != (rel_roh_vor < 0.0)) {
                    schritt_m *= 0.5;
                    f *= 0.5;
                } else if (momentschritt_vor && w.rel >= rel_vor) {
                    richtung = -richtung;
                    schritt_m *= 0.75;
                }
                // A carried moment short of the factored one moves towards compression.
                if (std::fabs(w.Mc) < 1e-5 || M == 0.0) {
                    delta = std::fabs(w.Mc) < std::fabs(gM) ? -schritt_m : schritt_m;
                } else {
                    // The step follows the moment error and the curvature, held between a tenth of
                    // schritt_m and all of it. With gM = 0.2, Mc = 0.16, a strain difference of
                    // 0.02, h = 0.5 and f = 0.1, d is 0.001 and is cut to 0.0001.
                    const double d = (gM / w.Mc - 1.0) * std::fabs(p.ea - p.eb) / c->h * f;
                    const double betrag =
                        std::fmax(0.1 * schritt_m, std::fmin(schritt_m, std::fabs(d)));
                    delta = d > 0.0 ? -betrag : betrag;
                }
                delta *= richtung;
                rel_roh_vor = roh;
                momentschritt_vor = true;
            } else {
                // A force step changes the moment as well, so the next moment step must not be
                // judged against the older residual.
                momentschritt_vor = false;
                if (it > 0 && rN_vor != 0.0 && (w.rN < 0.0) != (rN_vor < 0.0)) schritt_n *= 0.5;
                // A positive residual means too little tension is carried, so the plane moves
                // towards tension; a change of sign has already halved the step.
                delta = w.rN > 0.0 ? schritt_n : -schritt_n;
            }
            rel_vor = w.rel;
            rN_vor = w.rN;
            Step_Dehnungsebene_Bruch(&p.ea, &p.eb, s.za, s.zt, s.zb, s.zc, su, c2, cu, delta);
        }
    }
    if (beste_da) {
        // The last start may have used the other orientation, and Ergebnis needs the right one to
        // assign the edges to top and bottom.
        Seite_Setzen(&s, beste_seite);
        Ergebnis(&s, beste, beste_w, r);
        return -2;
    }
    return 1;
}
