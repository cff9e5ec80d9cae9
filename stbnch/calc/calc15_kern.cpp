// The uniaxial calculation core: set-up, section values and layers, the bending stage per
// internal-force record (design, check, strain state), the robustness and net maxima, the shear
// stage, the failure sweep, the minimum per layer, the serviceability chain and the column fire
// check.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "stbnch/calc/biegebemessung.h"
#include "stbnch/calc/calc15_biegung.h"
#include "stbnch/calc/calc15_kern.h"
#include "stbnch/calc/calc15_mindest.h"
#include "stbnch/calc/calc15_nachweise.h"
#include "stbnch/calc/calc15_brand.h"
#include "stbnch/calc/calc15_gebrauch.h"
#include "stbnch/section/calc15_querschnitt.h"
#include "stbnch/calc/calc15_schub.h"
#include "stbnch/section/dehnungszustand.h"
#include "stbnch/proofs/feuerwiderstand.h"
#include "juvlib/juv_heap.h"
#include "stbnch/section/param_querschnitt.h"
#include "stbnch/calc/querschnitt_dienste.h"
#include "stbnch/section/querschnitt_kontext.h"

// Minimum areas per layer in cm²: bottom and top of the first direction, then of the second. The
// design in mode 2 uses them as fixed layers, and the serviceability stage uses them as lower
// bounds.
double Mindestbewehrung_Lagen[4] = {0.0, 0.0, 0.0, 0.0};
double Exzentrizitaet_Zug_Grenze = 0.2;

namespace {

const double kEps = 1.1920928955078125e-07;

// Module work storage of the core.
struct KernSpeicher {
    // One instance serves all calls: the stages pass the current layers through it instead of
    // through arguments. Any routine that needs layers must have them set up for its own record
    // first, and two calculations must not run at the same time.
    double flaeche[QS_LAGEN];  // m²
    double tiefe[QS_LAGEN];    // m from the top edge
    int n;
    double kraft[10];   // N, M, 0, load factor, 0, maximum ratio
    double kraft2[10];  // strain state angle, edge, steel, 2.0
    int32_t austausch[1070];  // exchange block of the proof routines, handed on unchanged
    double druck_grenze;  // compression eccentricity limit k
    bool genullt;
};
// Keeps its contents between calls; the core clears it once, on its first call.
KernSpeicher K;

// What the stages of one call share.
struct Fall {
    Calc15Record* r;
    QuerschnittKontext* ctx;
    int typ;
    bool kreis, netz, P;
    double h, b;  // cm; a circle's h and b its diameter
    int rpp, lagen, richtungen;
    int T;
    bool robust;
    // Equals the number of records when there are no robustness records, so comparisons with it
    // need no extra case.
    int erster;  // first robustness record
    // The concrete strain limit before any record changed it. Set_Zentrischer_Druck_15 gets it for
    // each record, so the reduction for one record does not carry over to the next.
    double eps_c2;
    Umschnuerung15 um;
    bool umschnuert;
    double maxima[4];
    // Owned by the call and released in Ende.
    BemessungsErgebnis* w;
};

// Relies on the net types being numbered without a gap by other types between QT_PLATTE and
// QT_SCHALE.
bool Ist_Netz(int typ) { return typ >= QT_PLATTE && typ <= QT_SCHALE; }

int Richtung(const Fall& f, int i)
{
    // Records of a net point come in blocks, one per direction. With 8 records per point and two
    // directions the block is 4, so record 13 has position 5 and belongs to direction 2. Other
    // sections have direction 1 alone.
    if (!f.netz || f.richtungen < 2) return 1;
    const int je = f.rpp / f.richtungen;
    return je > 0 && i % f.rpp >= je ? 2 : 1;
}

// Axis distances (cm) of the record's direction: bottom, top.
void Achsabstaende(const Fall& f, int richtung, double* d_b, double* d_t)
{
    const Calc15Record* r = f.r;
    if (f.kreis) {
        *d_b = *d_t = r->Achsabstand_Unten;
    } else if (richtung == 2) {
        *d_b = r->Achsabstand_Unten_2;
        *d_t = r->Achsabstand_Oben_2;
    } else {
        *d_b = r->Achsabstand_Unten;
        *d_t = r->Achsabstand_Oben;
    }
}

// The layers of the direction with the areas As_b, As_t (m²) into the module storage.
void Setup_Lagen(Fall& f, int richtung, double As_b, double As_t)
{
    QuerschnittKontext* ctx = f.ctx;
    if (f.kreis) {
        const double r1 = ctx->ring_aussen, r2 = ctx->ring_innen;
        // A circle becomes a set of single bars on one or two rings, each with its area and depth;
        // As_b goes to the outer ring and As_t to the inner one.
        K.n = Setup_Kreis_Lagen_15(ctx->zs, r1, r2, As_b, As_t, f.r->Gurtdicke > 0.0, K.flaeche,
                                   K.tiefe, nullptr);
        ctx->d_unten = ctx->zs + r1;
        ctx->d_oben = ctx->zs - r1;
        return;
    }
    // The two directions of a net have different axis distances, so the depths in the context are
    // renewed here for every record. The fixed layers must lie at the same depths. For other
    // sections the depths already in the context hold.
    if (f.netz) {
        double d_b, d_t;
        Achsabstaende(f, richtung, &d_b, &d_t);
        ctx->d_unten = (f.h - d_b) * 0.01;
        ctx->d_oben = d_t * 0.01;
        ctx->feste_tiefe[0] = ctx->d_unten;
        ctx->feste_tiefe[1] = ctx->d_oben;
    }
    // Index 0 is the bottom layer and index 1 the top one; the given reinforcement and the results
    // use the same order.
    K.n = 2;
    K.flaeche[0] = As_b;
    K.tiefe[0] = ctx->d_unten;
    K.flaeche[1] = As_t;
    K.tiefe[1] = ctx->d_oben;
}

void Setup_Gegebene_Lagen(Fall& f, int richtung)
{
    // Bewehrung_Lage is already in m², so no conversion is made, unlike the areas of the results
    // in cm².
    const double* L = f.r->Bewehrung_Lage;
    const int o = richtung == 2 ? 2 : 0;
    Setup_Lagen(f, richtung, L[o], L[o + 1]);
}

// Summary strains of the record (per mille) from the result.
void Set_Summen_Dehnungen(Calc15Record* r, double et, double eb, const Calc15Ergebnis& e)
{
    r->Dehnung_Oben = et * 1000.0;
    r->Dehnung_Unten = eb * 1000.0;
    // The layer strains are known only as largest and smallest. If the strain grows downwards, the
    // smallest belongs to the top layer, otherwise to the bottom one.
    if (et < eb) {
        r->Dehnung_Lage_Oben = e.eps_s_min;
        r->Dehnung_Lage_Unten = e.eps_s_max;
    } else {
        r->Dehnung_Lage_Oben = e.eps_s_max;
        r->Dehnung_Lage_Unten = e.eps_s_min;
    }
}

// The compressed chord width of a circle or ring handed to the shear stage (cm, into the
// result's shear block).
void Set_Kreis_Breite(const Fall& f, Calc15Ergebnis* e)
{
    const double D = f.h, dr = f.r->Achsabstand_Unten, ri = f.r->Gurtdicke;
    // Chord of the circle at depth y: D = 60 and y = 10 give 2·√(10·50) = 44.7 cm. The clamp keeps
    // the root defined for a y outside the circle.
    auto sehne = [D](double y) { return 2.0 * std::sqrt(std::max(y * (D - y), 0.0)); };
    // xd and zd are related to d, so both are turned back into cm before they are compared with D
    // and the axis distance.
    const double x = e->xd * e->d, z = e->zd * e->d;
    double w;
    // The cases follow the depth of the compression zone: past the lower bars, between the bars,
    // or above the upper bars. In the last case the chord at the lower end of the lever arm is
    // used if it lies between the bars; else the chord at the bar depth, marked by the flag.
    if (x > D - dr) {
        w = sehne(e->a);
    } else if (x >= dr) {
        w = f.P ? std::min(sehne(e->a), sehne(D - z)) : sehne(std::min(std::max(x, 0.0), D));
    } else if (e->a + z >= dr && e->a + z <= D - dr) {
        w = sehne(e->a + z);
    } else {
        w = sehne(dr);
        e->flags |= 0x40000000;
    }
    // For a ring the width is capped at D - 2 · Gurtdicke: D = 100 and Gurtdicke = 30 allow at
    // most 40 cm.
    if (ri > 0.001) w = std::min(w, D - 2.0 * ri);
    e->schub_1[SB1_BREITE] = w;
}

// Strains of the layers for the edge strains (plain numbers); the state of a given
// reinforcement for the result.
BiegeZustand15 Zustand_Gegeben(const Fall& f, double et, double eb)
{
    BiegeZustand15 z{};
    z.eps_oben = et;
    z.eps_unten = eb;
    const double hk = f.ctx->h;
    // The order of the layers is not assumed: the deepest and the shallowest bar are searched,
    // which also works for the bars of a circle.
    double tief = -1.0, hoch = 1e100;
    for (int i = 0; i < K.n; ++i) {
        // Plane section: with -2 ‰ at the top, 8 ‰ at the bottom and a height of 0.5 m, a layer at
        // 0.45 m has 0.45 · 10/0.5 - 2 = 7 ‰. A section without height takes the top strain.
        const double e = hk > 0.0 ? K.tiefe[i] * (eb - et) / hk + et : et;
        if (K.tiefe[i] > tief) tief = K.tiefe[i], z.eps_lage_unten = e;
        if (K.tiefe[i] < hoch) hoch = K.tiefe[i], z.eps_lage_oben = e;
    }
    double F = 0.0, Mo = 0.0;
    const QuerschnittKontext* c = f.ctx;
    Calc_Betondruck_Resultierende(&c->beton, c->streifen, c->oben, c->unten, c->steigung, c->achse,
                                  et, eb, 0.0, 0.0, c->h, &F, &Mo);
    // The quotient of moment and force locates the compression resultant. A section wholly in
    // tension has no such force, hence the test.
    z.a = std::fabs(F) > 0.0 ? Mo / F : 0.0;
    z.d = -1.0;
    z.As_unten = K.n > 0 ? K.flaeche[0] : 0.0;
    z.As_oben = K.n > 1 ? K.flaeche[1] : 0.0;
    return z;
}

// Largest and smallest layer strain (per mille) of the edge strains; without layers the float
// extremes.
void Lagen_Extreme(const Fall& f, double et, double eb, Calc15Ergebnis* e)
{
    const double hk = f.ctx->h;
    // The start values are the float limits times 1000, because the strains compared with them are
    // in per mille.
    double mx = -3.4028234663852886e+41, mn = 3.4028234663852886e+41;
    for (int i = 0; i < K.n; ++i) {
        const double s = (hk > 0.0 ? K.tiefe[i] * (eb - et) / hk + et : et) * 1000.0;
        mx = std::max(mx, s);
        mn = std::min(mn, s);
    }
    e->eps_s_max = mx;
    e->eps_s_min = mn;
}

// Strains, geometry and relative values of a given reinforcement (check and strain state).
void Ergebnis_Gegeben(Fall& f, int richtung, double et, double eb, Calc15Ergebnis* e)
{
    double d_b, d_t;
    Achsabstaende(f, richtung, &d_b, &d_t);
    // The order matters: Lagen_Extreme fills the layer strains that Set_Summen_Dehnungen reads at
    // the end, and the circle's width needs the geometry values xd, zd and d to be in place.
    Set_Biege_Dehnungen_15(Zustand_Gegeben(f, et, eb), f.h, d_b, d_t, f.kreis, e);
    Lagen_Extreme(f, et, eb, e);
    Set_Relative_Werte_15(f.r, f.h, e);
    if (f.kreis) Set_Kreis_Breite(f, e);
    Set_Summen_Dehnungen(f.r, et, eb, *e);
}

// Characteristic steel strengths for a robustness record: the design strengths times γs,
// hardening 1.0; the laws before are kept in alt.
void Stahl_Charakteristisch(Fall& f, StahlGesetz* alt)
{
    // Changes the laws in the context itself, so the caller must copy alt back before anything
    // else uses them. For example, a design strength of 435 with γs = 1.15 becomes 500.
    const MaterialSet& m = f.r->Materialien;
    for (int j = 0; j < 4; ++j) {
        StahlGesetz& g = f.ctx->stahl[j];
        alt[j] = g;
        g.fy *= m.Gamma_S;
        g.fy_d *= m.Gamma_S;
        g.k = g.k_d = 1.0;
    }
}

// Mode 0: the design of record i. False when it failed.
bool Bemessen(Fall& f, int i, Calc15Ergebnis* e)
{
    Calc15Record* r = f.r;
    const Calc15Kraft& k = r->Schnittgroessen.Kraefte[i];
    const int richtung = Richtung(f, i);
    const bool robust = f.robust && i >= f.erster;
    const double gr = k.w[0], N = k.w[1], M = k.w[2];
    const double f2 = f.P ? 0.0 : k.w[3];
    const double N2 = k.w[4], M2 = k.w[5];
    const double dN = f.umschnuert ? Calc_Umschnuerung_Zuschlag_15(r, f.um, k) : 0.0;
    double d_b, d_t;
    Achsabstaende(f, richtung, &d_b, &d_t);
    // Zero areas: the design needs just the depths here, as the areas are what it looks for.
    Setup_Lagen(f, richtung, 0.0, 0.0);
    const int modus = r->Bemessungsmodus;
    const MaterialSet& m = r->Materialien;
    const double rho_max = r->Hoechstbewehrungsgrad;
    const double rho_0 = f.P ? 0.0 : r->Mindestbewehrungsgrad;
    BemessungsErgebnis& w = *f.w;

    // A prescribed factor above 0.001 is used as it is; otherwise 1.75 is the start value of the
    // iteration.
    double gamma = gr > 0.001 ? gr : 1.75;
    // The old codes' global factor depends on the steel strain: the design finds it.
    const bool gamma_frei = !f.P && gr <= 0.001;
    double Ns = 0.0, Ms = 0.0, gamma_a = gamma;
    bool ok = false;
    // Ns and Ms depend on the factor if the record has a second part, and the factor found by the
    // design depends on Ns and Ms. The design is therefore repeated until the factor settles, at
    // most ten times.
    for (int it = 0; it < 10; ++it) {
        e->lastfaktor = gamma;
        if (gamma < kEps) return false;
        // The second part already carries its own factor f2, so it is divided by gamma to survive
        // the later multiplication unchanged. N = -100, N2 = -50, f2 = 1 and gamma = 2 give Ns =
        // -125, and 2 · -125 = -250 is the full design force.
        Ns = (N2 * f2 + (N + dN) * gamma) / gamma;
        Ms = (M2 * f2 + M * gamma) / gamma;
        // Leaves the forces of the last design in the module storage; the serviceability stage
        // hands this vector on to its proofs.
        K.kraft[0] = Ns, K.kraft[1] = Ms, K.kraft[3] = gamma, K.kraft[5] = rho_max;
        if (m.Anzahl_Stahl > 0 && m.Stahl)
            K.kraft2[2] = modus == 1 ? m.Stahl[0].Eps_uk : m.Stahl[0].Eps_s_lim;
        int variante;
        if (f.kreis) {
            variante = modus == 3 && r->Gurtdicke > 0.001 ? 3 : 2;
        } else {
            int zwischen = 0;
            // Design mode 4 chooses its variant like mode 0. The call may set flags and reports an
            // intermediate case through zwischen, in which mode 1 goes back to the ordinary steel
            // strain limit.
            variante = Select_Biege_Variante(modus == 4 ? 0 : modus, Ns, Ms, f.h, d_t, d_b,
                                             r->Schwerpunktabstand, K.druck_grenze, &e->flags,
                                             &e->flags2, &zwischen);
            if (zwischen && modus == 1 && m.Anzahl_Stahl > 0 && m.Stahl)
                K.kraft2[2] = m.Stahl[0].Eps_s_lim;
        }
        // In design mode 2 the given minimum areas enter as fixed layers, so the design looks for
        // the additional steel alone. They are added to its answer below.
        const bool vorgabe = modus == 2 && !robust && f.P && !f.kreis;
        QuerschnittKontext* ctx = f.ctx;
        if (vorgabe) {
            const int o = richtung == 2 ? 2 : 0;
            ctx->feste_flaeche[0] = Mindestbewehrung_Lagen[o] * 1e-4;
            ctx->feste_flaeche[1] = Mindestbewehrung_Lagen[o + 1] * 1e-4;
        }
        const bool charakteristisch = f.P && robust && f.typ != QT_SCHEIBE;
        StahlGesetz alt[4];
        if (charakteristisch) Stahl_Charakteristisch(f, alt);
        std::memset(&w, 0, sizeof w);
        int rc = Calc_Biegebemessung(ctx, Ns, Ms, gamma_frei ? 0.0 : gamma, variante, &w);
        // The design strengths come back straight after the design, before any return, so that a
        // failed robustness record cannot leave characteristic values behind for the next one.
        if (charakteristisch)
            for (int j = 0; j < 4; ++j) ctx->stahl[j] = alt[j];
        double As_t = w.flaeche1, As_b = w.flaeche2, summe = w.flaeche;
        if (vorgabe) {
            const double fb = w.feste_lagen > 0 ? w.feste_flaeche[0] : 0.0;
            const double ft = w.feste_lagen > 1 ? w.feste_flaeche[1] : 0.0;
            // Marks that the fixed areas carry the record without additional steel; the test must
            // precede the adding of the fixed areas.
            if (rc <= 0 && As_b + As_t < kEps) e->flags |= 0x80000;
            As_b += fb, As_t += ft, summe += fb + ft;
            // Cleared before the failure test below, as the context is used again for the next
            // record, which may belong to the other direction.
            ctx->feste_flaeche[0] = ctx->feste_flaeche[1] = 0.0;
        }
        if (rc > 0) return false;
        if (rc == BIEGUNG_ZWEILAGIG) {
            e->flags |= 0x400;
            // Both layers take the larger area: 3 and 5 cm² become 5 and 5, in total 10. The
            // strains of the design no longer fit these areas, so the strain state is solved again
            // under the factored forces.
            As_b = As_t = std::max(As_b, As_t);
            summe = 2.0 * As_b;
            Setup_Lagen(f, richtung, As_b, As_t);
            const double g = gamma_frei ? w.sicherheit : gamma;
            if (Calc_Dehnungszustand(ctx, K.flaeche, K.tiefe, K.n, g * Ns, g * Ms, 0,
                                     &w.eps_oben, &w.eps_unten) > 0)
                return false;
            w.eps_lage1 = w.eps_oben + (w.eps_unten - w.eps_oben) * ctx->d_oben / ctx->h;
            w.eps_lage2 = w.eps_oben + (w.eps_unten - w.eps_oben) * ctx->d_unten / ctx->h;
        }
        // An unreinforced section fails as soon as the design asks for any steel.
        if (rc == BIEGUNG_MINDEST_OFFEN || (Unbewehrt && summe > kEps)) return false;
        w.flaeche1 = As_t, w.flaeche2 = As_b, w.flaeche = summe;
        const double rho = r->Betonflaeche > 0.0 ? summe / r->Betonflaeche * 100.0 : 0.0;
        if (w.flags & BEMESSUNG_MINDESTBEWEHRUNG) e->flags |= 0x4;
        gamma_a = gamma_frei ? w.sicherheit : (gr > 0.001 ? gamma : w.sicherheit);
        // The iteration may stop when the ratio has reached its upper bound or lies at the lower
        // one, when the factor no longer moves, or when there is no second part. In that last case
        // gamma cancels out of Ns and Ms, and another pass would give the same forces.
        if (rho > rho_max - 0.001 || rho < rho_0 + 0.001 || std::fabs(gamma_a - gamma) < 0.001 ||
            f2 < kEps) {
            ok = true;
            break;
        }
        gamma = gamma_a;
    }
    if (!ok) {
        e->flags |= 0x800;
        return false;
    }

    e->lastfaktor = gr > 0.001 ? gr : gamma_a;
    // Converts m² to cm², but values at or below zero pass unscaled, so a negative mark keeps its
    // value: 0.0012 becomes 12, while -1 stays -1.
    auto skaliert = [](double a) { return a < kEps ? a : a * 1e4; };
    if (f.kreis) {
        // ring_anteil is the inner area divided by the outer one. A total of 30 cm² gives 15 and
        // 15 for a share of 1, and 30 and 0 for a share of 0.
        const double q = w.ring_anteil;
        e->As1 = w.flaeche / (q + 1.0) * 1e4;
        e->As2 = e->As1 * q;
    } else {
        e->As1 = skaliert(w.flaeche2);
        e->As2 = skaliert(w.flaeche1);
    }
    BiegeZustand15 z{w.eps_oben, w.eps_unten, w.eps_lage1, w.eps_lage2, w.z_druck, w.hebelarm,
                     w.flaeche1, w.flaeche2};
    Set_Biege_Dehnungen_15(z, f.h, d_b, d_t, f.kreis, e);
    Set_Exzentrizitaet_15(Ns, Ms, f.h, K.druck_grenze, Exzentrizitaet_Zug_Grenze, e);

    // Closing steps: design copies, minimum reinforcement, maxima and marks.
    e->As1_bemessung = e->As1;
    e->As2_bemessung = e->As2;
    Apply_Mindestbewehrung_15(r, f.ctx, f.T, richtung, gamma_a * Ns, gamma_a * Ms, e);
    // Recomputed because the minimum may have raised the areas. Reaching the highest ratio sets a
    // flag that the sweep counts as a failure, although this function returns true.
    const double rho = r->Betonflaeche > 0.0 ? (e->As1 + e->As2) * 1e-4 / r->Betonflaeche * 100.0
                                             : 0.0;
    if (rho > rho_max - 0.001) e->flags |= 0x8;
    Set_Druckbewehrung_15(r, Ns, Ms, f.b, f.h, e);
    Set_Relative_Werte_15(r, f.h, e);
    if (f.kreis) Set_Kreis_Breite(f, e);
    Set_Summen_Dehnungen(r, w.eps_oben, w.eps_unten, *e);
    // For plain concrete, marks a zero-strain line beyond the centroid as seen from the compressed
    // edge, that is, a compression zone that includes the centroid. Equal edge strains have no
    // such line and are left out.
    if (Unbewehrt && std::fabs(w.eps_oben - w.eps_unten) > 0.0) {
        const double x = w.eps_oben / (w.eps_oben - w.eps_unten) * f.h;
        const double zs = r->Schwerpunktabstand;
        if ((w.eps_oben < w.eps_unten && x > zs) || (w.eps_oben > w.eps_unten && x < zs))
            e->flags |= 0x80;
    }
    return true;
}

// Mode 1: the check of the given reinforcement for record i; false when it failed.
bool Nachweisen(Fall& f, int i, Calc15Ergebnis* e)
{
    Calc15Record* r = f.r;
    const Calc15Kraft& k = r->Schnittgroessen.Kraefte[i];
    const int richtung = Richtung(f, i);
    const double gr = k.w[0], N = k.w[1], M = k.w[2];
    const double f2 = f.P ? 0.0 : k.w[3];
    const double dN = f.umschnuert ? Calc_Umschnuerung_Zuschlag_15(r, f.um, k) : 0.0;
    Setup_Gegebene_Lagen(f, richtung);
    double gamma = gr > 0.001 ? gr : 1.75;
    double s = 0.0, et = 0.0, eb = 0.0;
    // Without a prescribed factor the global factor follows from the steel strain, which in turn
    // depends on the factored forces. Ten passes without agreement count as failure.
    for (int it = 0;; ++it) {
        if (it == 10) {
            e->flags |= 0x800;
            e->faktor = -1.0;
            return false;
        }
        const double Nd = (N + dN) * gamma + k.w[4] * f2, Md = M * gamma + k.w[5] * f2;
        // No load means nothing to check; the record passes and its faktor keeps the reset value.
        if (std::fabs(Nd) < kEps && std::fabs(Md) < kEps) return true;
        if (Unbewehrt) {
            // Plain concrete needs a compressive force with an eccentricity of at most half the
            // height. For h = 50 cm, M = 10 and N = -100 the value is 100/50 · 0.1 = 0.2. The
            // principal tensile stress must then also stay within 0.3.
            bool zugelassen = Nd < -0.001 && 100.0 / f.h * std::fabs(Md / Nd) <= 0.5;
            double s1 = 0.0, s2, tau, sum;
            if (zugelassen)
                zugelassen = Calc_Hauptspannungen(f.typ > 3 ? 0 : f.typ, r->Hoehe, r->Breite,
                                                  r->Gurtdicke, r->Gurtbreite, r->Untergurtdicke,
                                                  r->Untergurtbreite, Nd, Md, 0.0, &s1, &s2, &tau,
                                                  &sum) &&
                             s1 <= 0.3;
            if (!zugelassen) {
                e->faktor = -1.0;
                return false;
            }
        }
        if (Calc_Sicherheitsfaktor(f.ctx, K.flaeche, K.tiefe, K.n, Nd, Md, 0, &s, &et, &eb) > 0 ||
            s <= 0.001) {
            e->faktor = -1.0;
            return false;
        }
        Lagen_Extreme(f, et, eb, e);
        if (gr > 0.001) {
            e->lastfaktor = gr;
            break;
        }
        // The factor for the largest layer strain just found is compared with the one used. A
        // difference below 0.009 ends the search; otherwise the forces are formed again with the
        // new factor.
        const double neu = Calc_Gamma_Stahldehnung(e->eps_s_max);
        e->lastfaktor = neu;
        if (std::fabs(neu - gamma) < 0.009) break;
        gamma = neu;
    }
    e->faktor = s;
    // Too little safety is a result, not a failed calculation: the flag is set, but strains and
    // geometry are still filled in and the function returns true.
    if (s < 0.995) e->flags |= 0x200;
    Ergebnis_Gegeben(f, richtung, et, eb, e);
    return true;
}

// Mode 2: the strain state of the given reinforcement for record i; false when it failed.
bool Dehnung(Fall& f, int i, Calc15Ergebnis* e)
{
    Calc15Record* r = f.r;
    const Calc15Kraft& k = r->Schnittgroessen.Kraefte[i];
    // Without a load factor the forces of the strain state are not defined, so the check runs
    // instead and finds the factor from the steel strain.
    if (k.w[0] < 0.001) return Nachweisen(f, i, e);
    const int richtung = Richtung(f, i);
    const double gr = k.w[0];
    const double f2 = f.P ? 0.0 : k.w[3];
    const double dN = f.umschnuert ? Calc_Umschnuerung_Zuschlag_15(r, f.um, k) : 0.0;
    const double Nd = (k.w[1] + dN) * gr + k.w[4] * f2, Md = k.w[2] * gr + k.w[5] * f2;
    e->lastfaktor = gr;
    if (std::fabs(Nd) < kEps && std::fabs(Md) < kEps) return true;
    Setup_Gegebene_Lagen(f, richtung);
    double et = 0.0, eb = 0.0;
    bool zuwachs = false;
    if (Calc_Dehnung_Mit_Zuwachs_15(f.ctx, K.flaeche, K.tiefe, K.n, f.kreis, f.netz, Nd, Md, &et,
                                    &eb, &zuwachs) != 0)
        return false;
    // The solver had to enlarge the layers to find equilibrium. The new areas are written back to
    // the record so that they match the strains reported, and later records of the same direction
    // start from them.
    if (zuwachs) {
        const int o = richtung == 2 ? 2 : 0;
        double unten = K.flaeche[0], oben = K.n > 1 ? K.flaeche[1] : 0.0;
        if (f.kreis) {
            unten = 0.0;
            // The last KREIS_STAEBE entries are summed into the first value; the second keeps what
            // the record held.
            for (int j = std::max(0, K.n - KREIS_STAEBE); j < K.n; ++j) unten += K.flaeche[j];
            oben = r->Bewehrung_Lage[o + 1];
        }
        r->Bewehrung_Lage[o] = unten;
        r->Bewehrung_Lage[o + 1] = oben;
        // Bewehrung_Vorgabe runs top, bottom.
        r->Bewehrung_Vorgabe[o + 1] = unten * 1e4;
        r->Bewehrung_Vorgabe[o] = oben * 1e4;
    }
    Ergebnis_Gegeben(f, richtung, et, eb, e);
    return true;
}

// The bending stage over all records (modes 0, 1, 2).
void Biegestufe(Fall& f)
{
    Calc15Record* r = f.r;
    const int modus = r->Berechnungsart;
    for (int i = 0; i < r->Schnittgroessen.Anzahl; ++i) {
        // The robustness records stand at the end. Pruning waits until the ordinary records are
        // designed and may shorten the list, so the count is read again before the record is used.
        if (f.robust && i == f.erster) {
            Prune_Robustheit_15(r, f.T, f.erster, f.lagen, f.rpp);
            if (i >= r->Schnittgroessen.Anzahl) break;
        }
        const Calc15Kraft& k = r->Schnittgroessen.Kraefte[i];
        Calc15Ergebnis* e = &r->Ergebnisse[i];
        const double f2 = f.P ? 0.0 : k.w[3];
        // Nothing to carry: the result stays as reset.
        if (std::fabs(k.w[1] + k.w[4] * f2) < kEps && std::fabs(k.w[2] + k.w[5] * f2) < kEps)
            continue;
        const bool robust = f.robust && i >= f.erster;
        e->flags = 0;
        if (!f.P && k.w[0] > 0.001) e->flags |= 0x10;
        if (f.P && robust) e->flags |= 0x4;
        e->flags2 = 0;
        e->druckseite = -1;
        e->zd = 1.0;
        // Comes before the design because it may change the concrete strain limit in the context
        // for this record.
        Set_Zentrischer_Druck_15(r, f.ctx, f.eps_c2, k.w[1], k.w[2], f.h, e);
        bool ok;
        if (modus == BA_BEMESSUNG) {
            ok = Bemessen(f, i, e);
            // Old codes, the minimum ratio governs: without compression the record is designed
            // again without it; with the shear design only its strains and geometry are renewed.
            const bool ohne_druck = ok && !f.P && (e->flags & 0x4) && e->eps_c_min >= 0.0;
            const bool schub = ok && !f.P && (e->flags & 0x4) && !ohne_druck && r->Schubnachweis;
            if ((ohne_druck || schub) && f.ctx->mindestbewehrung > 0.0) {
                const double mb = f.ctx->mindestbewehrung;
                // The first result is saved because the second design starts from a reset one.
                // With the shear design, areas, minimum values and load factor are copied back
                // afterwards, leaving the new strains and geometry; without compression the new
                // areas stand.
                const Calc15Ergebnis vorher = *e;
                f.ctx->mindestbewehrung = 0.0;
                Reset_Calc15_Ergebnis(e);
                // Removes the mark of the governing minimum along with 0x400000, since the second
                // run designs without that minimum.
                e->flags = ohne_druck ? vorher.flags & ~0x400004u : vorher.flags;
                e->flags2 = vorher.flags2;
                e->druckseite = -1;
                e->zd = 1.0;
                ok = Bemessen(f, i, e);
                // Restored whatever the second design answered; the next record needs the minimum
                // ratio again.
                f.ctx->mindestbewehrung = mb;
                if (schub && ok) {
                    e->flags = vorher.flags | (e->flags & 0x400000u);
                    e->As1 = vorher.As1, e->As2 = vorher.As2;
                    e->As1_bemessung = vorher.As1_bemessung;
                    e->As2_bemessung = vorher.As2_bemessung;
                    e->As1_min = vorher.As1_min, e->As2_min = vorher.As2_min;
                    e->lastfaktor = vorher.lastfaktor;
                }
            }
            // Robustness records stay out of the maxima here; Merge_Robustheit_15 brings them in
            // after the loop.
            if (ok && !(f.robust && i >= f.erster))
                Raise_Lagen_Maxima_15(f.maxima, Richtung(f, i), e->As1, e->As2);
        } else if (modus == BA_NACHWEIS) {
            ok = Nachweisen(f, i, e);
        } else {
            ok = Dehnung(f, i, e);
        }
        if (!ok) Set_Ergebnis_Fehler_15(e);
    }
}

// The marks that fail a case: 0x8 highest ratio reached, 0x40 calculation failed, 0x200 safety too
// small, 0x800 no convergence of the load factor.
bool Fehlerflag(const Calc15Ergebnis& e) { return (e.flags & (0x8 | 0x40 | 0x200 | 0x800)) != 0; }

// Phase 9: the ratio check of net points and the sweep; true when a record failed.
bool Fehler_Sweep(Fall& f)
{
    Calc15Record* r = f.r;
    const int n = r->Schnittgroessen.Anzahl;
    // The single records of a net point were tested on their own, but the highest ratio applies to
    // both directions together. The largest area of each layer over the point is therefore summed
    // and tested once more.
    if (f.netz && f.rpp > 0 && r->Betonflaeche > 0.0) {
        for (int p = 0; p + f.rpp <= n; p += f.rpp) {
            bool gescheitert = false;
            double mx[4] = {0.0, 0.0, 0.0, 0.0};
            for (int i = p; i < p + f.rpp; ++i) {
                const Calc15Ergebnis& e = r->Ergebnisse[i];
                if (e.flags & 0x40) gescheitert = true;
                Raise_Lagen_Maxima_15(mx, Richtung(f, i), e.As1, e.As2);
            }
            // A failed record carries -1 for its areas, so the sum of such a point would mean
            // nothing; it fails through its own flag anyway.
            if (gescheitert) continue;
            // Areas in cm² over the concrete area in m² times 100 give per cent: 40 cm² on 0.2 m²
            // is 40/20 = 2 %.
            if ((mx[0] + mx[1] + mx[2] + mx[3]) / (r->Betonflaeche * 100.0) >
                r->Hoechstbewehrungsgrad - 0.001)
                for (int i = p; i < p + f.rpp; ++i) r->Ergebnisse[i].flags |= 0x8;
        }
        // Runs before the sweep, so that flags set in the shear calculation of the net points are
        // counted too.
        if (r->Schubnachweis) Calc_Schub_Netzpunkte_15(r, f.rpp, f.richtungen);
    }
    bool fehler = false;
    for (int i = 0; i < n; ++i)
        if (Fehlerflag(r->Ergebnisse[i])) fehler = true;
    if (!fehler) return false;
    // One failed record voids the reinforcement of the whole case. Increments are marked for the
    // proofs that are switched on; the others keep their values.
    for (int j = 0; j < 4; ++j) {
        r->As_Biegung_Vorher[j] = r->As_Biegung[j] = -1.0;
        if (r->Rissnachweis) r->As_Zuwachs_Riss[j] = -1.0;
        if (r->Ermuedungsnachweis) r->As_Zuwachs_Ermuedung[j] = -1.0;
        if (r->Spannungsnachweis) r->As_Zuwachs_Spannung[j] = -1.0;
        if (r->Dichtheitsnachweis) r->As_Zuwachs_Dichtheit[j] = -1.0;
        r->As_Heiss[j] = r->As_Gesamt[j] = -1.0;
    }
    r->As_Summe = -1.0;
    return true;
}

// The shape, heights and layering of a call.
Fall Neuer_Fall(Calc15Record* r, QuerschnittKontext* ctx, int records_per_point, int layers)
{
    Fall f{};
    f.r = r;
    f.ctx = ctx;
    f.typ = r->Querschnittstyp;
    f.kreis = f.typ == QT_KREIS;
    f.netz = Ist_Netz(f.typ);
    f.P = r->Materialien.Normfamilie != 0;
    f.rpp = std::max(records_per_point, 1);
    // The count is held between 2 and 4 because the layers are handled in pairs of bottom and top;
    // a net with four layers thus has two directions.
    f.lagen = std::min(std::max(layers, 2), 4);
    f.richtungen = f.netz ? f.lagen / 2 : 1;
    // Hoehe of a circle is its radius, so the diameter is formed here once for the stages. For a
    // T-beam the smaller of the two widths is taken as the web.
    f.h = f.kreis ? 2.0 * r->Hoehe : r->Hoehe;
    f.b = f.kreis ? f.h
                  : (f.typ == QT_PLATTENBALKEN ? std::min(r->Breite, r->Gurtbreite) : r->Breite);
    f.erster = r->Schnittgroessen.Anzahl;
    if (ctx) f.eps_c2 = ctx->beton.eps_c2;
    return f;
}

void Feuerwiderstand(Fall& f);

int Ende(Fall& f, int code)
{
    // The work result is allocated in Calc_Kern_15; after that, returns must go through here or
    // the block is lost.
    if (f.w) JUVFree("calc_15", __LINE__, __func__, f.w);
    f.w = nullptr;
    return code;
}

}  // namespace

// The result keeps its other flags, so the cause set earlier remains readable next to 0x40. Areas
// and relative values become -1 and strains 0, which keeps old numbers out of the output.
void Set_Ergebnis_Fehler_15(Calc15Ergebnis* e)
{
    e->flags |= 0x40;
    e->As1 = e->As2 = e->xd = e->zd = -1.0;
    e->eps_c_min = e->eps_c_max = e->eps_s_max = e->eps_s_min = 0.0;
    e->d = 0.0;
}

// Step in cm² by which the fire check raises a layer. Far from the limit it moves in steps of 1.0,
// close to it in steps of 0.1: for L = 1.0, u = 1.5 gives 1.0 and u = 1.05 gives 0.1.
double Calc_Brand_Schritt_15(double u, double L) { return u <= 1.1 * L ? 0.1 : 1.0; }

int Calc_Sicherheit_Min_15(Calc15Record* r)
{
    double mn = 1000000.0;
    bool gefunden = false;
    for (int i = 0; i < r->Schnittgroessen.Anzahl; ++i) {
        const double s = r->Ergebnisse[i].faktor;
        // Factors at or below 0.001 are not taken as a safety. Without any usable factor the
        // minimum stays at 1000000 and the answer is 1.
        if (s > 0.001 && s < mn) mn = s, gefunden = true;
    }
    // Evens out rounding: 0.9995 is reported as 1.0, while 0.998 stays and answers 1.
    if (gefunden && mn >= 0.999 && mn < 1.0) mn = 1.0;
    r->Sicherheit_Min = mn;
    return !gefunden || mn < 0.999 ? 1 : 0;
}

int Calc_Kern_15(Calc15Record* r, int, QuerschnittKontext** ctxp, int records_per_point,
                 int layers)
{
    Fall f = Neuer_Fall(r, *ctxp, records_per_point, layers);
    const MaterialSet& m = r->Materialien;
    const int modus = r->Berechnungsart;

    // Set-up.
    K.druck_grenze = m.Normkennung_EC2 || m.Normkennung_21 ? 0.35 : 0.30;
    // The minimum reinforcement option applies to the design of reinforced sections under a
    // partial-factor set; 0 switches the steps that depend on it off.
    f.T = f.P && modus == BA_BEMESSUNG && !Unbewehrt && r->Mindestbewehrung_Option > 0.001
              ? static_cast<int>(r->Mindestbewehrung_Option)
              : 0;
    // If Breite is the larger width of the T-beam, the joint variants 1 and 2 change places. The
    // change is made in the record itself, so later stages read the exchanged value.
    if (r->Schubnachweis && f.typ == QT_PLATTENBALKEN && r->Breite > r->Gurtbreite + 0.001) {
        if (r->Fuge_Variante == 2)
            r->Fuge_Variante = 1;
        else if (r->Fuge_Variante == 1)
            r->Fuge_Variante = 2;
    }
    if (!K.genullt) {
        std::memset(&K, 0, sizeof K);
        // The clearing above also wipes the eccentricity limit set a moment earlier, so it is set
        // again.
        K.druck_grenze = m.Normkennung_EC2 || m.Normkennung_21 ? 0.35 : 0.30;
        K.genullt = true;
    }

    // The section fire design in place of the design.
    if (r->Brandbemessung && modus == BA_BEMESSUNG) {
        if (f.typ == QT_RECHTECK || f.typ == QT_PLATTENBALKEN || f.kreis) {
            // Replaces the cold design completely. Any code other than 0 ends the core here;
            // nothing has been allocated yet, so a plain return is enough. Sections of other types
            // skip this step and go straight to the fire check.
            const int code = Calc_Brandbemessung_15(r);
            if (code != 0) return code;
        }
        if (!f.ctx) return 1;
        Feuerwiderstand(f);
        Calc_Druckzone_Dichtheit_15(r, f.ctx, records_per_point, layers, 0);
        return 0;
    }

    f.eps_c2 = f.ctx->beton.eps_c2;
    f.w = static_cast<BemessungsErgebnis*>(
        JUVCalloc("calc_15", __LINE__, __func__, 1, sizeof(BemessungsErgebnis)));
    // Code 2 stands for a failed allocation and is the one return after the request that has
    // nothing to free.
    if (!f.w) return 2;

    // Section values, layers, robustness records, the second force vector.
    Calc_Querschnittswerte_15(r, f.ctx);
    // The share of the inner bar ring of a ring: design mode 3 puts as many bars on it as on the
    // outer ring, every other mode none.
    if (f.kreis) f.ctx->kernwert = r->Bemessungsmodus == 3 && r->Gurtdicke > 0.001 ? 1.0 : 0.0;
    // The older codes take the minimum ratio from the record; with a partial-factor set the value
    // in the context is left as it is.
    if (!f.P) f.ctx->mindestbewehrung = r->Mindestbewehrungsgrad;
    f.robust = Robustheit_Aktiv_15(r, f.T) && modus == BA_BEMESSUNG &&
               r->Schnittgroessen.Anzahl >= f.lagen;
    // The last records of the list, one per layer, are reserved for robustness: of 12 records with
    // 4 layers, record 8 is the first. Setup_Robustheit_15 prepares them before the bending stage.
    f.erster = f.robust ? r->Schnittgroessen.Anzahl - f.lagen : r->Schnittgroessen.Anzahl;
    if (f.robust) Setup_Robustheit_15(r, f.lagen);
    K.kraft2[0] = r->Dehnungszustand_Winkel;
    K.kraft2[1] = r->Dehnungszustand_Rand;
    K.kraft2[2] = r->Dehnungszustand_Stahl;
    K.kraft2[3] = 2.0;

    if (modus == BA_SCHNITTGROESSEN) {
        Setup_Gegebene_Lagen(f, 1);
        double N = 0.0, M = 0.0;
        // Here the answer 0 means that no forces were found, unlike the strain and safety
        // routines, where a positive value is the failure. The failure shows as a flag in the
        // first result; the code is 0 either way.
        if (Calc_Schnittgroessen_aus_Dehnung(f.ctx, K.flaeche, K.tiefe, K.n,
                                             r->Dehnung_Oben * 0.001, r->Dehnung_Unten * 0.001, 0,
                                             &N, &M) == 0) {
            if (r->Ergebnisse) r->Ergebnisse[0].flags |= 0x40;
        } else {
            r->Ergebnis_N = N;
            r->Ergebnis_M = M;
        }
        return Ende(f, 0);
    }

    if (modus != BA_GEBRAUCH) {
        f.umschnuert = f.kreis && !f.P && r->Umschnuert && modus == BA_BEMESSUNG;
        if (f.umschnuert) f.um = Calc_Umschnuerung_15(r);
        // A check without records has no safety to report; the value 1000000 is the same as when
        // no record gave a factor.
        if (modus == BA_NACHWEIS && r->Schnittgroessen.Anzahl < 1) {
            r->Sicherheit_Min = 1000000.0;
            return Ende(f, 1);
        }
        Biegestufe(f);
        if (modus == BA_NACHWEIS) return Ende(f, Calc_Sicherheit_Min_15(r));

        // Robustness is merged first, so that the merging of the net's layers works on maxima that
        // already include it.
        if (f.robust) Merge_Robustheit_15(r, f.erster, f.maxima);
        if (f.netz) Merge_Netz_Maxima_15(f.maxima, r->Netz_Schubanteil);
        // The maxima become the bending reinforcement on which the serviceability chain and the
        // totals build.
        for (int j = 0; j < 4; ++j) r->As_Biegung[j] = f.maxima[j];
        if (modus == BA_DEHNUNG) {
            Calc_Gesamtbewehrung_15(r, f.lagen);
            return Ende(f, 0);
        }
        if (r->Schubnachweis) Calc_Schubstufe_15(r, f.ctx, f.rpp, f.lagen, f.erster);
        // Stops before the serviceability chain, which would otherwise add increments to areas
        // that have just been marked as failed.
        if (Fehler_Sweep(f)) return Ende(f, 1);
    }

    // Minimum per layer, the serviceability chain, the totals.
    r->As_Summe = 0.0;
    const int code = Calc_Gebrauchsnachweise_15(r, f.rpp, f.lagen, Mindestbewehrung_Lagen,
                                                K.kraft, K.kraft2, K.austausch, nullptr);
    if (code != 0) return Ende(f, code);
    if (modus == BA_GEBRAUCH) return Ende(f, 0);

    // Needs the finished totals, because it starts from As_Gesamt and As_Summe and may raise both.
    // The compression zone comes after it so that its depth belongs to the final reinforcement.
    Feuerwiderstand(f);
    Calc_Druckzone_Dichtheit_15(r, f.ctx, f.rpp, f.lagen,
                                f.robust ? r->Schnittgroessen.Anzahl - f.erster : 0);
    return Ende(f, 0);
}

namespace {

// Column fire check: the utilisation of every record under the fire load with the case's total
// reinforcement, raised step by step with the tabulated methods. There the utilisation u is
// taken under γ·η times the record's forces and scaled by t, so the load level of the tables is
// μfi = η_fi · u / (η · t); the table's largest μfi for the class bounds u. A table that no
// reinforcement satisfies fails the whole check: every record and the case get -1.
void Feuerwiderstand(Fall& f)
{
    Calc15Record* r = f.r;
    const int verfahren = r->Feuerwiderstand_Verfahren;
    // Method 2 has no check here. Method 0 evaluates without raising the reinforcement, while 1
    // and 3 use the tables and may raise it.
    if (!r->Feuerwiderstand_Nachweis || verfahren == 2) return;
    const bool tabelle = verfahren == 1 || verfahren == 3;
    const double mu = verfahren == 0 ? 1.0
                                     : (r->Brand_Ausnutzung < 0.001 ? 1.0 : r->Brand_Ausnutzung);
    const double t = r->Brand_Faktor < 0.001 ? 1.0 : r->Brand_Faktor;
    // Turns a table's μfi into a bound on u. With a load factor of 0.6, t = 1 and η_fi = 0.7 the
    // ratio is 0.857, so an answer of 0.5 bounds u at 0.43.
    const double u_je_mu = Get_Brand_Lastanteil_15(r) / Get_Brand_Eta_fi();
    const MaterialSet& m = r->Materialien;
    const double fyd = m.Anzahl_Stahl > 0 && m.Stahl ? m.Stahl[0].Fyd : 0.0;
    const double fcd = m.Anzahl_Beton > 0 && m.Beton ? m.Beton[0].Fcd : 0.0;
    const double acc = m.Anzahl_Beton > 0 && m.Beton ? m.Beton[0].Alpha_cc : 0.0;
    const bool symmetrisch = r->Bemessungsmodus == 3;
    // A solid circle has one ring of bars, so the second area must not grow with the first.
    const bool voll = f.kreis && r->Gurtdicke <= 0.1;
    // With a partial-factor set the robustness records at the end are not checked for fire.
    const int n_alle = f.P ? f.erster : r->Schnittgroessen.Anzahl;
    const int n = std::min(n_alle, r->Schnittgroessen.Anzahl);

    double summe[4], gesamt = 0.0;
    for (int j = 0; j < 4; ++j) summe[j] = r->As_Gesamt[j];
    gesamt = r->As_Summe;
    // The table methods run twice over the records: the first pass raises the areas, and the
    // second evaluates the utilisation with the final totals. Method 0 needs the second kind of
    // pass alone.
    bool erhoehen = tabelle;
    for (;;) {
        double groesste = 0.0;
        double pass_max[4] = {0.0, 0.0, 0.0, 0.0};
        bool tabelle_fehler = false;
        for (int i = 0; i < n; ++i) {
            const Calc15Kraft& k = r->Schnittgroessen.Kraefte[i];
            Calc15Ergebnis& e = r->Ergebnisse[i];
            const double gamma = k.w[0];
            const double f2 = f.P ? 0.0 : k.w[3];
            const int richtung = Richtung(f, i);
            const int o = richtung == 2 ? 2 : 0;
            // Every record starts from the case totals, not from the areas raised for the record
            // before; the largest need per layer is gathered in pass_max.
            double As[2] = {summe[o], summe[o + 1]};
            Set_Zentrischer_Druck_15(r, f.ctx, f.eps_c2, k.w[1], k.w[2], f.h, &e);
            // The layers, the table bound and the utilisation are recomputed after each step,
            // since all three may depend on the area. The limit of 1000 steps ends the search in
            // any case.
            for (int schritt = 0; schritt < 1000; ++schritt) {
                Setup_Lagen(f, richtung, As[0] * 1e-4, As[1] * 1e-4);
                double phi = gamma, L = mu;
                if (tabelle) {
                    phi = gamma * r->Brand_Lastfaktor;
                    double b_gross, b_klein, achse;
                    int code, art;
                    if (f.kreis) {
                        code = 1, art = 12;
                        b_gross = b_klein = 2.0 * r->Hoehe;
                        achse = r->Achsabstand_Unten;
                    } else if (f.netz) {
                        code = 2, art = 12;
                        b_gross = std::max(r->Breite, r->Hoehe);
                        b_klein = std::min(r->Breite, r->Hoehe);
                        // The smallest axis distance of both directions is used for the net, as
                        // one value must stand for the whole section.
                        achse = std::min(std::min(r->Achsabstand_Unten, r->Achsabstand_Oben),
                                         std::min(r->Achsabstand_Unten_2, r->Achsabstand_Oben_2));
                    } else {
                        code = 0, art = 4;
                        const double b = f.typ == QT_PLATTENBALKEN
                                             ? std::min(r->Breite, r->Gurtbreite)
                                             : r->Breite;
                        b_gross = std::max(b, r->Hoehe);
                        b_klein = std::min(b, r->Hoehe);
                        achse = std::min(r->Achsabstand_Unten, r->Achsabstand_Oben);
                    }
                    const double as_summe = As[0] + As[1];
                    double antwort;
                    // The method of equation 57 takes cm like the rest of the record, whereas the
                    // table check takes width and axis distance in mm, hence the factor 10.
                    if (r->Feuerwiderstand_Tabelle == 57)
                        antwort = Calc_Feuerwiderstand_Gl57(code == 1 ? 1 : 0, b_klein, b_gross,
                                                            achse, r->Brand_Knicklaenge, art,
                                                            as_summe, fyd, fcd, acc,
                                                            r->Feuerwiderstand_Klasse);
                    else
                        antwort = Check_Brand_Mindestwerte(
                            r->Brand_Faktor > 0.001, r->Feuerwiderstand_Tabelle, code,
                            r->Brand_Knicklaenge, as_summe, r->Betonflaeche * 1e4, art,
                            b_klein * 10.0, achse * 10.0, r->Feuerwiderstand_Klasse);
                    if (antwort < 0.0) {
                        tabelle_fehler = true;
                        break;
                    }
                    L = antwort * u_je_mu;
                }
                const double Nf = phi * k.w[1] + f2 * k.w[4], Mf = phi * k.w[2] + f2 * k.w[5];
                if (std::fabs(Nf) < 0.001 && std::fabs(Mf) < 0.001) {
                    e.brand_ausnutzung = 0.0;
                    break;
                }
                double s = 0.0, et = 0.0, eb = 0.0;
                if (Calc_Sicherheitsfaktor(f.ctx, K.flaeche, K.tiefe, K.n, Nf, Mf, 0, &s, &et,
                                           &eb) > 0 ||
                    s < -0.001) {
                    e.brand_ausnutzung = -1.0;
                    // The -1 is sticky for this pass: later records cannot raise it, so the case
                    // reports the failure.
                    groesste = -1.0;
                    break;
                }
                // Utilisation is the reciprocal of the safety factor; a factor near zero becomes
                // 99 instead of a division by almost nothing.
                double u = s < 0.001 ? 99.0 : 1.0 / s;
                if (tabelle && (u > 0.001 || s < 0.001)) u *= t;
                if (!erhoehen || u <= 0.001) {
                    e.brand_ausnutzung = u;
                    if (groesste != -1.0) groesste = std::max(groesste, u);
                    break;
                }
                if (u <= L + 0.001) break;
                const double d = Calc_Brand_Schritt_15(u, L);
                // Steel goes where it helps: to both layers for symmetric reinforcement or a
                // nearly uniform strain, otherwise to the side with the larger strain, bottom or
                // top. A ring raises both of its rings.
                if (symmetrisch || f.kreis) {
                    As[0] += d;
                    if (!voll) As[1] += d;
                } else if (std::fabs(eb - et) < 0.001) {
                    As[0] += d, As[1] += d;
                } else if (eb >= et) {
                    As[0] += d;
                } else {
                    As[1] += d;
                }
                // Marks that this record needed more steel for fire; the test after the loop uses
                // the mark to take its areas into the layer maxima.
                e.flags2 |= 0x1;
            }
            if (tabelle_fehler) break;
            if (e.flags2 & 0x3) {
                pass_max[o] = std::max(pass_max[o], As[0]);
                pass_max[o + 1] = std::max(pass_max[o + 1], As[1]);
            }
        }
        if (tabelle_fehler) {
            for (int i = 0; i < n; ++i) {
                r->Ergebnisse[i].brand_ausnutzung = -1.0;
                r->Ergebnisse[i].flags2 &= ~0x1u;
            }
            r->Sicherheit_Min = -1.0;
            return;
        }
        if (erhoehen) {
            for (int j = 0; j < 4; ++j)
                if (summe[j] < pass_max[j]) {
                    // The sum grows by the difference alone: a layer of 10.0 with needs of 11.0
                    // and 12.3 rises to 12.3 and adds 2.3.
                    gesamt += pass_max[j] - summe[j];
                    summe[j] = pass_max[j];
                }
            erhoehen = false;
            continue;
        }
        // The totals are written back at the very end, so a table failure leaves the reinforcement
        // in the record as it was before the check.
        for (int j = 0; j < 4; ++j) r->As_Gesamt[j] = summe[j];
        r->As_Summe = gesamt;
        // After this check the member holds the largest utilisation, where a small value is good,
        // and no longer a smallest safety factor.
        r->Sicherheit_Min = groesste;
        return;
    }
}

}  // namespace

double Get_Brand_Lastanteil_15(const Calc15Record* r)
{
    // Load factor times t, with an unset Brand_Faktor counting as 1. The table branch of the fire
    // check applies the same two factors separately, one to the forces and one to u.
    return r->Brand_Lastfaktor * (r->Brand_Faktor < 0.001 ? 1.0 : r->Brand_Faktor);
}

void Calc_Stuetzen_Brand_15(Calc15Record* r, QuerschnittKontext* ctx, int records_per_point,
                            int layers, int erster)
{
    // Runs the fire check on its own. The record must already hold the totals and the context the
    // section values, since neither is calculated here. The given erster takes effect with a
    // partial-factor set, where it limits the records checked.
    Fall f = Neuer_Fall(r, ctx, records_per_point, layers);
    f.erster = erster;
    Feuerwiderstand(f);
}
