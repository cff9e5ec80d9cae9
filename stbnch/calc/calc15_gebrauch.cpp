// Serviceability stage of the uniaxial core: the minimum per layer, the proof chain with its
// increments, the totals, and the depth of the compression zone under the totals.
#include "stbnch/calc/calc15_gebrauch.h"

#include <algorithm>
#include <cmath>

#include "stbnch/calc/calc15_biegung.h"
#include "stbnch/section/calc15_querschnitt.h"
#include "stbnch/section/dehnungszustand.h"
#include "stbnch/proofs/nwcalc_15.h"
#include "stbnch/section/querschnitt_kontext.h"
#include "material/stbmat_gesetze.h"

namespace {

const double kPi = 3.14159265358979323846;

// The initialiser is positional, so its order must follow the members of Calc15Nachweiskette. The
// fatigue and watertightness steps have the same signature; exchanging those two would still
// compile.
const Calc15Nachweiskette kSchritte = {Calc_Rissnachweis_15, Calc_Ermuedungsnachweis_15,
                                       Calc_Spannungsnachweis_15, Calc_Dichtheitsnachweis_15};

// The values fix the run order: the chain loops from RISS upwards, and each step builds on the
// increments of the steps with a smaller value. NACHWEISE is the loop bound, not a proof.
enum { RISS, ERMUEDUNG, SPANNUNG, DICHTHEIT, NACHWEISE };

// Returns the record's own array, so writes through the pointer change the stored increments. A
// value outside the first three falls to the watertightness array.
double* Zuwachs(Calc15Record* r, int p)
{
    switch (p) {
    case RISS: return r->As_Zuwachs_Riss;
    case ERMUEDUNG: return r->As_Zuwachs_Ermuedung;
    case SPANNUNG: return r->As_Zuwachs_Spannung;
    default: return r->As_Zuwachs_Dichtheit;
    }
}

// Watertightness has a second condition: with any Dichtheit_Variante other than 1 the step is left
// out of the chain.
bool Aktiv(const Calc15Record* r, int p)
{
    switch (p) {
    case RISS: return r->Rissnachweis != 0;
    case ERMUEDUNG: return r->Ermuedungsnachweis != 0;
    case SPANNUNG: return r->Spannungsnachweis != 0;
    default: return r->Dichtheitsnachweis != 0 && r->Dichtheit_Variante == 1;
    }
}

// Arguments that stay the same for the whole chain. Rufen adds the load set and the vector of the
// single proof.
struct Kette {
    Calc15Record* r;
    const Calc15Nachweiskette* k;
    int c, lagen;
    double b, h, ri;
    double* kraft;
    double* kraft_2;
    void* austausch;
};

// Runs proof p on the vector v; the routine's answer.
int Rufen(const Kette& k, int p, double* v)
{
    // The routines take their input reinforcement in v and answer the needed reinforcement in the
    // same array. Edge strains, limits, restraint and load values land in local arrays and are
    // dropped, so v and the return code are what the chain sees.
    Calc15Record* r = k.r;
    double e_oben = 0.0, e_unten = 0.0;
    double grenz[4] = {0.0, 0.0, 0.0, 0.0}, zwang[4] = {0.0, 0.0, 0.0, 0.0},
           last[4] = {0.0, 0.0, 0.0, 0.0};
    switch (p) {
    case RISS:
        return k.k->riss(r, &r->Lastsatz_Riss, k.b, k.h, k.ri, &e_oben, &e_unten, k.c, k.lagen, v,
                         grenz, zwang, last, k.kraft, k.kraft_2, k.austausch);
    case ERMUEDUNG:
        return k.k->ermuedung(r, &r->Lastsatz_Ermuedung, k.b, k.h, &e_oben, &e_unten, k.c, k.lagen,
                              v, k.kraft, k.kraft_2, k.austausch);
    case SPANNUNG:
        return k.k->spannung(r, &r->Lastsatz_Spannung, k.b, k.h, &e_oben, &e_unten, 0, k.c,
                             k.lagen, v, k.kraft, k.kraft_2, k.austausch);
    default:
        return k.k->dichtheit(r, &r->Lastsatz_Dichtheit, k.b, k.h, &e_oben, &e_unten, k.c, k.lagen,
                              v, k.kraft, k.kraft_2, k.austausch);
    }
}

// The crack settings of the record as the crack step reads them: restraint option and kind,
// loading duration, exposure row, bond, the proof under loads, minimum tensile strength, slow
// hardening, the two age factors and the crack widths.
void Riss_Optionen(Calc15Record* r)
{
    // These fields are overwritten at the start of a chain with the crack proof, so changes must
    // be made in the Riss_ members of the record, not in Nachweiswerte.
    Calc15Nachweiswerte& w = r->Nachweiswerte;
    w.zwang_aussen = r->Riss_Option;
    w.zwangsart = r->Riss_Kombination;
    w.kurzzeitig = r->Riss_Parameter_1;
    w.umweltbedingung = r->Riss_Klasse;
    w.verbund = r->Riss_Parameter_2;
    w.riss_lastnachweis = r->Riss_Stahlspannung_Pruefen;
    w.min_zugfestigkeit = r->Riss_Elementoption;
    w.langsam_erhaertend = r->Riss_Parameter_3;
    w.k_zt = r->Riss_Faktor;
    w.k_zt0 = r->Riss_Faktor_Max;
    w.wk2 = r->Rissbreite;
    w.wk1 = r->Rissbreite_Vorgabe;
}

}  // namespace

const Calc15Nachweiskette* Calc15_Nachweiskette_Schritte() { return &kSchritte; }

int Calc_Gesamtbewehrung_15(Calc15Record* r, int lagen)
{
    int ergebnis = 0;
    for (int j = 0; j < lagen && j < 4; ++j) {
        // With bending 4.0 and increments 0.5, 0, 0.2 and 0 the layer total is 4.7.
        const double teile[5] = {r->As_Biegung[j], r->As_Zuwachs_Riss[j],
                                 r->As_Zuwachs_Ermuedung[j], r->As_Zuwachs_Spannung[j],
                                 r->As_Zuwachs_Dichtheit[j]};
        double summe = 0.0;
        bool gescheitert = false;
        for (double t : teile) {
            // The bound -0.1 lets tiny negative rounding residues enter the sum but catches the
            // failure marks -1 and -5. One such part voids the layer, whatever the others hold.
            gescheitert = gescheitert || t <= -0.1;
            summe += t;
        }
        r->As_Gesamt[j] = gescheitert ? -1.0 : summe;
        if (gescheitert) ergebnis = 1;
    }
    return ergebnis;
}

int Calc_Gebrauchsnachweise_15(Calc15Record* r, int pro_punkt, int lagen,
                               const double* mindestbewehrung, double* kraftvektor,
                               double* kraftvektor_2, void* austausch,
                               const Calc15Nachweiskette* kette)
{
    // The work vectors and the record's layer arrays are used with four places, so the count is
    // clamped before any of them is indexed.
    lagen = std::max(1, std::min(4, lagen));
    for (int j = 0; j < lagen; ++j) {
        r->As_Biegung_Vorher[j] = r->As_Biegung[j];
        // A negative area is a failure mark. Raising it to the minimum would turn the failure into
        // a plausible result, so it is left as it is and stays out of As_Summe. A zero layer does
        // pass and gets the minimum.
        if (r->As_Biegung[j] > -1.1920928955078125e-07) {
            if (mindestbewehrung) r->As_Biegung[j] = std::max(r->As_Biegung[j], mindestbewehrung[j]);
            r->As_Summe += r->As_Biegung[j];
        }
    }
    MaterialSet& m = r->Materialien;
    // The answer is kept because the factors must be restored only if they were really switched.
    // Without a partial-factor set the switch is not called.
    const bool umgeschaltet = m.Normfamilie != 0 && Switch_Material_Safety_Factors(&m, 1.0, 1.0, 1);
    // Mode 4 takes the stirrup reinforcement for the fatigue proof under shear from the record's
    // Buegelbewehrung.
    if (r->Berechnungsart == 4 && r->Ermuedungsnachweis && r->Ermuedung_Querkraft)
        r->Schub_Maxima[0] = r->Schub_Maxima_2[0] = r->Buegelbewehrung;

    Kette k{r, kette ? kette : &kSchritte, pro_punkt, lagen, r->Breite, r->Hoehe, 0.0,
            kraftvektor, kraftvektor_2, austausch};
    if (r->Querschnittstyp == QT_KREIS) {
        const double D = 2.0 * r->Hoehe;
        k.b = k.h = std::sqrt(kPi * D * D);
        k.ri = r->Gurtdicke;
    }
    if (r->Rissnachweis) Riss_Optionen(r);
    int code = 0;
    for (int p = 0; p < NACHWEISE; ++p) {
        if (!Aktiv(r, p)) continue;
        double ein[4] = {0.0, 0.0, 0.0, 0.0}, v[4] = {0.0, 0.0, 0.0, 0.0};
        for (int j = 0; j < lagen; ++j) {
            // The input of a step is bending plus the increments stored for the earlier steps.
            // With bending 5.0, crack 1.2 and fatigue 0 the stress proof starts at 6.2; if it
            // answers 6.9, its increment is 0.7. Negative marks are not added.
            ein[j] = r->As_Biegung[j];
            for (int q = 0; q < p; ++q)
                if (Zuwachs(r, q)[j] > -0.001) ein[j] += Zuwachs(r, q)[j];
            v[j] = ein[j];
        }
        const int antwort = Rufen(k, p, v);
        double* z = Zuwachs(r, p);
        bool gescheitert = false;
        for (int j = 0; j < lagen && !gescheitert; ++j) {
            if (v[j] < 0.0) {
                // The mark goes to the first layer whichever layer failed, so the total of that
                // layer becomes -1 for the usual marks. Later active proofs get -5 because they
                // were not run.
                z[0] = v[j];
                for (int q = p + 1; q < NACHWEISE; ++q)
                    if (Aktiv(r, q)) Zuwachs(r, q)[0] = -5.0;
                gescheitert = true;
                break;
            }
            const double d = v[j] - ein[j];
            // An answer below the input counts as no increment, so a later proof cannot take away
            // steel that an earlier one needed.
            z[j] = d < 0.001 ? 0.0 : d;
            if (d >= 0.001) r->As_Summe += d;
        }
        if (gescheitert) break;
        // Reached when no layer failed: the increments are already stored, but the code ends the
        // chain and the totals are not formed. After a failed layer the answer comes from the
        // totals instead.
        if (antwort > 0) {
            code = antwort;
            break;
        }
    }
    // Stands before both returns, so the caller gets its material factors back on the error path
    // as well.
    if (umgeschaltet) Restore_Material_Safety_Factors(&m);
    if (code > 0) return code;
    return Calc_Gesamtbewehrung_15(r, lagen);
}

double Calc_Druckzonenhoehe_15(double e_top, double e_bottom, double h_k)
{
    // Compression is negative. Strains within this single-precision epsilon count as zero.
    const double g = 1.1920928955078125e-07;
    if (std::fabs(e_top) < g && std::fabs(e_bottom) < g) return 1000.0 * h_k;
    if (e_top < -g && e_bottom < -g) return 1000.0 * h_k;
    if (e_top > g && e_bottom > g) return 0.0;
    // Linear strain over the height: -2 at the top and +3 at the bottom on 0.5 m give 500 · 2/5 =
    // 200 mm. The next line mirrors this for compression at the bottom.
    if (e_top <= e_bottom) return 1000.0 * h_k * e_top / (e_top - e_bottom);
    return 1000.0 * h_k * e_bottom / (e_bottom - e_top);
}

void Calc_Druckzone_Dichtheit_15(Calc15Record* r, QuerschnittKontext* ctx, int pro_punkt,
                                 int lagen, int robustheit)
{
    double groesste = 0.0, kleinste = 3.4028234663852886e+38;
    const MaterialSet& m = r->Materialien;
    const bool P = m.Normfamilie != 0;
    const bool kreis = r->Querschnittstyp == QT_KREIS;
    // The second direction has its own layers 2 and 3, so a net is treated as such only with four
    // layers.
    const bool netz = r->Querschnittstyp >= QT_PLATTE && r->Querschnittstyp <= QT_SCHALE && lagen >= 4;
    const double h = kreis ? 2.0 * r->Hoehe : r->Hoehe;
    const double eps_c2 = ctx->beton.eps_c2;
    double flaechen[2 * KREIS_STAEBE], tiefen[2 * KREIS_STAEBE];
    int n_lagen = 2;
    if (kreis) {
        int m_innen = 0;
        n_lagen = Setup_Kreis_Lagen_15(ctx->zs, ctx->ring_aussen, ctx->ring_innen,
                                       r->As_Gesamt[0] * 1e-4, r->As_Gesamt[1] * 1e-4,
                                       r->Gurtdicke > 0.0, flaechen, tiefen, &m_innen);
    }
    int n = r->Schnittgroessen.Kraefte ? r->Schnittgroessen.Anzahl : 0;
    if (P) n = std::max(0, n - std::max(0, robustheit));
    for (int i = 0; i < n; ++i) {
        const double* w = r->Schnittgroessen.Kraefte[i].w;
        const double f2 = P ? 0.0 : w[3];
        const double N = w[0] * w[1] + f2 * w[4], M = w[0] * w[2] + f2 * w[5];
        Calc15Ergebnis frei;
        // The centric-compression step may lower the concrete strain limit in the context and
        // writes to a result; a throwaway one keeps the stored results unchanged. The original
        // limit is passed in anew for each record.
        Reset_Calc15_Ergebnis(&frei);
        Set_Zentrischer_Druck_15(r, ctx, eps_c2, N, M, h, &frei);
        if (std::fabs(N) < 0.001 && std::fabs(M) < 0.001) continue;
        if (!kreis) {
            int richtung = 0;
            // With 8 records per point and 4 layers, records 0 to 3 of a point belong to the first
            // direction and 4 to 7 to the second.
            if (netz && pro_punkt > 0) richtung = i % pro_punkt < pro_punkt / (lagen / 2) ? 0 : 1;
            if (netz) {
                const double d2 = richtung ? r->Achsabstand_Oben_2 : r->Achsabstand_Oben;
                const double d1 = richtung ? r->Achsabstand_Unten_2 : r->Achsabstand_Unten;
                ctx->d_unten = (r->Hoehe - d1) * 0.01;
                ctx->d_oben = d2 * 0.01;
            }
            flaechen[0] = r->As_Gesamt[2 * richtung] * 1e-4;
            flaechen[1] = r->As_Gesamt[2 * richtung + 1] * 1e-4;
            tiefen[0] = ctx->d_unten;
            tiefen[1] = ctx->d_oben;
        }
        double et = 0.0, eb = 0.0;
        if (Calc_Dehnungszustand(ctx, flaechen, tiefen, n_lagen, N, M, kreis ? 1 : 0, &et, &eb) !=
            DEHNUNGSZUSTAND_OK) {
            // The -1 is sticky: the tests below refuse to overwrite it, so one record without a
            // strain state marks both depths.
            groesste = kleinste = -1.0;
            continue;
        }
        // Nearly equal strains would put the zero line at the quotient of two rounding errors.
        // Their mean makes the section uniformly strained, which the depth function answers
        // without dividing.
        if (std::fabs(et - eb) < 2.384185791015625e-07) et = eb = (et + eb) / 2.0;
        const double x = Calc_Druckzonenhoehe_15(et, eb, ctx->h);
        if (groesste != -1.0 && x >= -0.001 && x > groesste) groesste = x;
        if (kleinste != -1.0 && x >= -0.001 && x < kleinste) kleinste = x;
    }
    ctx->beton.eps_c2 = eps_c2;
    // If no record gave a depth, the start values remain: the float maximum here and 0 for
    // Druckzone_Max.
    r->Druckzone_Min = kleinste;
    r->Druckzone_Max = groesste;
}
