// Uniaxial proof steps: the load lists and directions shared by the steps, the fatigue step with
// its fatigue strength of the concrete, the stress step with its incoming, design and check
// passes and the single-pair stresses, and the watertightness step.
#include "stbnch/proofs/nwcalc_15.h"

#include <algorithm>
#include <cmath>

#include "stbnch/section/calc15_record.h"
#include "stbnch/proofs/dicht.h"
#include "juvlib/juv_heap.h"
#include "material/kriechen.h"
#include "nad/nad_ec2.h"
#include "stbnch/proofs/nwcalc_15_intern.h"
#include "stbnch/proofs/spann.h"
#include "material/stbmat.h"
#include "stbnch/proofs/swing.h"

double Rissnachweis_Kraftfaktor_15 = 0.7;

namespace nw15 {

// Mode 1 takes the record's own list and sets *bemessung, which lets Kraft add the extra pair;
// mode 2 takes the caller's list. weitere admits one more mode for the caller's list: the stress
// step passes 3, the other two pass 0. Other modes give null, which Anzahl turns into zero items.
const Calc15Lastsatz* Liste(const Calc15Record* rec, const Calc15Lastsatz* lasten, int modus,
                            int weitere, bool* bemessung)
{
    *bemessung = modus == 1;
    if (modus == 1) return &rec->Schnittgroessen;
    if (modus == 2 || (weitere > 0 && modus == weitere)) return lasten;
    return nullptr;
}

// Null list, null array and a count of zero or less all read as 0, so loops bounded by this value
// need no further test before Kraft indexes the array.
int Anzahl(const Calc15Lastsatz* l) { return l && l->Kraefte && l->Anzahl > 0 ? l->Anzahl : 0; }

// The index must lie below Anzahl(l), as nothing is checked here. V may be null where the step has
// no use for it.
void Kraft(const Calc15Record* rec, const Calc15Lastsatz* l, int i, bool bemessung, double* N,
           double* M, double* V)
{
    const double* w = l->Kraefte[i].w;
    *N = w[1];
    *M = w[2];
    // The second pair w[4], w[5] is added only for the record's own list with Berechnungsart 4 and
    // w[3] above 0.001. With w[1] = -100 and w[4] = -20 the result is N = -120; from the caller's
    // list the same item gives -100.
    if (bemessung && rec->Berechnungsart == 4 && w[3] > 0.001) {
        *N += w[4];
        *M += w[5];
    }
    if (V) *V = w[7];
}

bool Zwei_Richtungen(const Calc15Record* rec, int anzahl_lagen)
{
    return rec->Querschnittstyp >= 5 && rec->Querschnittstyp <= 7 && anzahl_lagen >= 4;
}

// Items come in groups of c, and the first half of a group belongs to direction 0. With c = 8 and
// four layers c / 2 = 4, so items 0 to 3 and 8 to 11 give 0, items 4 to 7 give 1. The result r
// selects layers 2r and 2r + 1 throughout the steps. The test c < 1 keeps the modulo from dividing
// by zero.
int Richtung(const Calc15Record* rec, int i, int c, int anzahl_lagen)
{
    if (!Zwei_Richtungen(rec, anzahl_lagen) || c < 1) return 0;
    return i % c < c / (anzahl_lagen / 2) ? 0 : 1;
}

void Abstaende(const Calc15Record* rec, int richtung, double* d2, double* d1)
{
    *d2 = richtung ? rec->Achsabstand_Oben_2 : rec->Achsabstand_Oben;
    *d1 = richtung ? rec->Achsabstand_Unten_2 : rec->Achsabstand_Unten;
}

}  // namespace nw15

using namespace nw15;

namespace {

bool Typ_5_bis_7(const Calc15Record* rec)
{
    return rec->Querschnittstyp >= 5 && rec->Querschnittstyp <= 7;
}

// The section of the record in a work record with the fields b, h, b_o, h_o, b_u, h_u.
template <typename R>
void Querschnitt(const Calc15Record* rec, R* r)
{
    r->b = rec->Breite;
    r->h = rec->Hoehe;
    r->b_o = rec->Gurtbreite;
    r->h_o = rec->Gurtdicke;
    r->b_u = rec->Untergurtbreite;
    r->h_u = rec->Untergurtdicke;
}

// ---------------------------------------------------------------------------------------------
// Stress step

struct Extreme {
    double s_max[4], s_min[4], c_min[2];
    bool belegt[2];
    void reset()
    {
        for (int k = 0; k < 4; ++k) s_max[k] = s_min[k] = 0.0;
        c_min[0] = c_min[1] = 0.0;
        belegt[0] = belegt[1] = false;
    }
    // s is indexed by the absolute layer number, so the caller fills the two entries of this
    // direction in an array of four.
    void take(int richtung, const double* s, double c)
    {
        const int k0 = 2 * richtung;
        // The first item seeds the extremes instead of being compared with the zeros of reset.
        // Otherwise steel stresses of -50 and -30 would report a maximum of 0 rather than -30. A
        // direction that receives no item keeps its zeros.
        if (!belegt[richtung]) {
            belegt[richtung] = true;
            for (int k = k0; k < k0 + 2; ++k) s_max[k] = s_min[k] = s[k];
            c_min[richtung] = c;
            return;
        }
        for (int k = k0; k < k0 + 2; ++k) {
            s_max[k] = std::max(s_max[k], s[k]);
            s_min[k] = std::min(s_min[k], s[k]);
        }
        c_min[richtung] = std::min(c_min[richtung], c);
    }
};

// Mode 3: the module in check mode under the first item of the list.
int Spannung_Einzeln(Calc15Record* rec, const Calc15Lastsatz* l, SpannungsnachweisRecord* sr,
                     double* bewehrung)
{
    Calc15Nachweiswerte& w = rec->Nachweiswerte;
    sr->zustand_I = w.spann_zustand_I;
    sr->zustand_I_querschnitt = w.spann_zustand_I_querschnitt;
    sr->bemessungsmodus = 0;
    sr->zul_sigma_s = rec->Stahlgrenze;
    sr->zul_sigma_c = rec->Betongrenze;
    sr->N_stahl = sr->N_beton = l->Kraefte[0].w[1];
    sr->M_stahl = sr->M_beton = l->Kraefte[0].w[2];
    sr->d2 = rec->Achsabstand_Oben;
    sr->d1 = rec->Achsabstand_Unten;
    sr->As1 = bewehrung[0];
    sr->As2 = bewehrung[1];
    Calc_Spannungsnachweis(rec->Materialien.Normfamilie, sr);
    // Written before the test so that a negative code from the module reaches the caller through
    // bewehrung[0].
    bewehrung[0] = sr->As1;
    if (sr->As1 < -0.1) return 1;
    // Stored stresses are 1000 times the module's unit, while the permissible stresses stay in the
    // module's unit. Comparisons elsewhere in this step therefore multiply the stored value by
    // 0.001.
    w.sigma_s_max_15[0] = 1000.0 * sr->sigma_s1;
    if (sr->As2 < -0.1) {
        bewehrung[0] = sr->As2;
        return 1;
    }
    bewehrung[1] = sr->As2;
    w.sigma_s_max_15[1] = 1000.0 * sr->sigma_s2;
    w.sigma_c_15[0] = 1000.0 * sr->sigma_c;
    return 0;
}

// Stresses of one pair for the layer pair of a direction with the given two areas: the step in
// mode 3 on a one-item list with unlimited permissible stresses; the record is restored.
bool Einzelpaar(Calc15Record* rec, double N, double M, int richtung, double As1, double As2,
                double b, double h, int c, int anzahl_lagen, double* kraefte,
                const double* kraefte_2, void* austausch, double* s1, double* s2, double* sc)
{
    // Everything changed below is saved first, because the inner call gets its mode, limits and
    // distances from the record. The inner call leaves through Spannung_Einzeln before the design
    // loop, so the recursion is one level deep.
    const int modus = rec->Spannungsnachweis;
    const double zs = rec->Stahlgrenze, zc = rec->Betongrenze;
    const double d2 = rec->Achsabstand_Oben, d1 = rec->Achsabstand_Unten;
    rec->Spannungsnachweis = 3;
    rec->Stahlgrenze = rec->Betongrenze = 3.4028234663852886e35;
    if (richtung) {
        // The inner call reads only the distances of direction 0, so those of direction 1 are
        // placed there for its duration.
        rec->Achsabstand_Oben = rec->Achsabstand_Oben_2;
        rec->Achsabstand_Unten = rec->Achsabstand_Unten_2;
    }
    Calc15Kraft k = {};
    k.w[1] = N;
    k.w[2] = M;
    Calc15Lastsatz paar = {1, &k, 0, nullptr};
    // A local copy takes whatever the inner call writes back, so the caller's areas stay as they
    // are even when the module returns an error code.
    double bew[4] = {As1, As2, 0.0, 0.0};
    const int fehler = Calc_Spannungsnachweis_15(rec, &paar, b, h, nullptr, nullptr, 0, c, 2, bew,
                                                 kraefte, kraefte_2, austausch);
    Calc15Nachweiswerte& w = rec->Nachweiswerte;
    *s1 = w.sigma_s_max_15[0];
    *s2 = w.sigma_s_max_15[1];
    *sc = w.sigma_c_15[0];
    // The first result slots served as the return channel and are left at zero. The inner call has
    // cleared the minima of layers 0 and 1 as well. Final stresses must therefore be stored after
    // the last Einzelpaar call, as the stress step does.
    w.sigma_s_max_15[0] = w.sigma_s_max_15[1] = w.sigma_c_15[0] = 0.0;
    rec->Spannungsnachweis = modus;
    rec->Stahlgrenze = zs;
    rec->Betongrenze = zc;
    rec->Achsabstand_Oben = d2;
    rec->Achsabstand_Unten = d1;
    (void)anzahl_lagen;
    return fehler == 0 && bew[0] >= -0.1;
}

// A pass over the items with the given reinforcement: the extremes per layer and direction; on a
// failure the item index, else -1. pruefen: the index of the first item that breaks a switched-on
// permissible stress is reported in *verletzt.
int Spannung_Durchlauf(Calc15Record* rec, const Calc15Lastsatz* l, bool bemessung,
                       const double* bewehrung, double b, double h, int c, int anzahl_lagen,
                       double* kraefte, const double* kraefte_2, void* austausch, Extreme* e,
                       bool* verletzt)
{
    const int n = Anzahl(l);
    const double zul_s = rec->Spannung_Stahl ? rec->Stahlgrenze : 0.0;
    const double zul_c = rec->Spannung_Beton ? rec->Betongrenze : 0.0;
    e->reset();
    if (verletzt) *verletzt = false;
    for (int i = 0; i < n; ++i) {
        double N, M;
        Kraft(rec, l, i, bemessung, &N, &M, nullptr);
        const int r = Richtung(rec, i, c, anzahl_lagen);
        double s[4] = {0.0, 0.0, 0.0, 0.0}, sc = 0.0;
        if (!Einzelpaar(rec, N, M, r, bewehrung[2 * r], bewehrung[2 * r + 1], b, h, c, anzahl_lagen,
                        kraefte, kraefte_2, austausch, &s[2 * r], &s[2 * r + 1], &sc))
            return i;
        e->take(r, s, sc);
        // With verletzt given, the pass stops at the first broken limit and *e then covers only
        // the items up to it, so the extremes are complete only if *verletzt is still false. Both
        // this stop and a normal end return -1; only a failed item returns its index.
        if (verletzt) {
            // Steel is compared by magnitude, concrete only in compression. With Stahlgrenze 0.4 a
            // stored stress of -410 becomes 0.41 and breaks the limit. A switched-off check cannot
            // report a violation here.
            const bool stahl = rec->Spannung_Stahl && (std::fabs(s[2 * r]) * 0.001 > zul_s ||
                                                       std::fabs(s[2 * r + 1]) * 0.001 > zul_s);
            const bool beton = rec->Spannung_Beton && sc * 0.001 < -zul_c;
            if (stahl || beton) {
                *verletzt = true;
                return -1;
            }
        }
    }
    return -1;
}

void Spannung_Fehler(Calc15Record* rec, int richtung, double* bewehrung)
{
    Calc15Nachweiswerte& w = rec->Nachweiswerte;
    for (int k = 2 * richtung; k < 2 * richtung + 2; ++k)
        w.sigma_s_max_15[k] = w.sigma_s_min_15[k] = w.sigma_s_max0_15[k] = w.sigma_s_min0_15[k] = 0.0;
    w.sigma_c_15[richtung] = w.sigma_c0_15[richtung] = 0.0;
    // The code goes into slot 0 even when direction 1 failed, because the steps test bewehrung[0]
    // for their return value.
    bewehrung[0] = -1.0;
}

// ---------------------------------------------------------------------------------------------
// Fatigue step

// The fatigue strength of the concrete (MN/m²) with the partial factor in force.
double Fatigue_Festigkeit(const Calc15Record* rec)
{
    const MaterialSet& m = rec->Materialien;
    if (m.Normfamilie == 0) return 1.0;
    const BetonKlasse& b = m.Beton[0];
    const NadEC2Parameter* n = m.Nad;
    double alpha = b.Alpha_cc;
    // For Gesetz_Art 0 the coefficient of the concrete class stands. Otherwise the norm decides,
    // with the national parameter set supplying the value and 0.85 as fallback when that set is
    // null.
    if (m.Gesetz_Art != 0) {
        if (m.Normkennung_Oenorm)
            alpha = 1.0;
        else if (m.Normkennung_EC2)
            alpha = n ? (b.Leichtbeton ? n->Alpha_lcc : n->Alpha_cc) : 0.85;
        else if (m.Normkennung_21)
            alpha = n ? n->Alpha_cc_Bruecke : 0.85;
        else
            alpha = 0.85;
    }
    const int t0 = rec->Nachweiswerte.t0_fat > 0 ? rec->Nachweiswerte.t0_fat : 28;
    const double k1 = n ? (m.Normkennung_21 ? n->K1_Ermuedung_Bruecke : n->K1_Ermuedung) : 0.85;
    const double gc = m.Gamma_C > 0.0 ? m.Gamma_C : 1.0;
    // The factor 1 - 0.004 fck is 1 - fck/250. With an age factor of 1, k1 = 0.85, alpha = 0.85,
    // fck = 30 and gc = 1.5 the result is 0.85 * 0.88 * 0.85 * 30 / 1.5 = 12.7 MN/m².
    return Calc_Beta_cc_Norm(0, t0) * k1 * (1.0 - 0.004 * b.Fck) * alpha * b.Fck / gc;
}

// Takes over the steel values of a layer from the module.
void Fatigue_Stahl(Calc15Nachweiswerte& w, int k, double As, double smax, double smin,
                   double* bewehrung)
{
    bewehrung[k] = As;
    w.sigma_fat_max_15[k] = 1000.0 * smax;
    w.sigma_fat_min_15[k] = 1000.0 * smin;
}

// Without alle the pair max_sigma_cd_min and max_sigma_cd_max keeps what an earlier combination
// stored; the other values are replaced.
void Fatigue_Beton(Calc15Nachweiswerte& w, int r, const ErmuedungsnachweisRecord& e, bool alle)
{
    w.U_c_15[r] = e.U_c;
    w.E_cd_max_15[r] = e.E_cd_max;
    w.grenze_c_15[r] = e.grenze_c;
    w.sigma_cd_min_15[r] = 1000.0 * e.sigma_cd_min;
    w.sigma_cd_max_15[r] = 1000.0 * e.sigma_cd_max;
    if (alle) {
        w.max_sigma_cd_min_15[r] = 1000.0 * e.max_sigma_cd_min;
        w.max_sigma_cd_max_15[r] = 1000.0 * e.max_sigma_cd_max;
    }
}

// alle is false for a tie in U_v: the utilisation already stored stays and only the strut stresses
// and resistances are exchanged.
void Fatigue_Strebe(Calc15Nachweiswerte& w, int r, const ErmuedungsnachweisRecord& e, bool alle)
{
    if (alle) {
        w.U_v_15[r] = e.U_v;
        w.E_v_15[r] = e.E_v;
        w.grenze_v_15[r] = e.grenze_v;
    }
    w.strebe_min_15[r] = e.strebe_min;
    w.strebe_max_15[r] = e.strebe_max;
    w.V_Rdct_min_15[r] = e.V_Rdct_min;
    w.V_Rdct_max_15[r] = e.V_Rdct_max;
}

// ---------------------------------------------------------------------------------------------
// Watertightness step

void Dicht_Lage(Calc15Nachweiswerte& w, int k, double As, int index, const DichtheitsnachweisRecord& d,
                double* bewehrung)
{
    bewehrung[k] = As;
    w.dicht_index_15[k] = index;
    w.x_15[k] = d.x;
    w.ausnutzung_15[k] = d.ausnutzung;
}

}  // namespace

int Calc_Spannungsnachweis_15(Calc15Record* rec, const Calc15Lastsatz* lasten, double b, double h,
                              double*, double*, int, int c, int anzahl_lagen, double* bewehrung,
                              double* kraefte, const double* kraefte_2, void* austausch)
{
    if (!rec || !bewehrung) return 0;
    Calc15Nachweiswerte& w = rec->Nachweiswerte;
    // Clamped to 2 to 4 because the result arrays and the local arrays hold four layers, and the
    // loops touch at least the first pair.
    const int lagen = std::max(2, std::min(4, anzahl_lagen));
    const int richtungen = lagen / 2;
    for (int k = 0; k < lagen; ++k) w.sigma_s_max_15[k] = w.sigma_s_min_15[k] = 0.0;
    for (int r = 0; r < richtungen; ++r) w.sigma_c_15[r] = 0.0;
    bool bemessung = false;
    const Calc15Lastsatz* l = Liste(rec, lasten, rec->Spannungsnachweis, 3, &bemessung);
    const int n = Anzahl(l);
    if (n == 0) return 0;
    SpannungsnachweisRecord sr;
    Init_Spannungsnachweis_Record(&sr);
    sr.querschnittstyp = rec->Querschnittstyp;
    sr.symmetrisch = rec->Bemessungsmodus == 3;
    Querschnitt(rec, &sr);
    sr.material_set = &rec->Materialien;
    // Mode 3 leaves before the incoming stresses are cleared below. The check passes re-enter
    // through this branch and would otherwise wipe the max0 and min0 values stored after the first
    // pass.
    if (rec->Spannungsnachweis == 3) return Spannung_Einzeln(rec, l, &sr, bewehrung);

    for (int k = 0; k < lagen; ++k) w.sigma_s_max0_15[k] = w.sigma_s_min0_15[k] = 0.0;
    for (int r = 0; r < richtungen; ++r) w.sigma_c0_15[r] = 0.0;
    const double zul_s = rec->Spannung_Stahl ? rec->Stahlgrenze : 0.0;
    const double zul_c = rec->Spannung_Beton ? rec->Betongrenze : 0.0;
    sr.zul_sigma_s = zul_s;
    sr.zul_sigma_c = zul_c;
    sr.bemessungsmodus = rec->Spannung_Schalter;
    // arbeit is the starting reinforcement of a design pass and moves on with each round; bezug
    // keeps the incoming areas for the final test whether a layer was raised.
    double arbeit[4] = {0.0, 0.0, 0.0, 0.0}, bezug[4] = {0.0, 0.0, 0.0, 0.0};
    for (int k = 0; k < lagen; ++k) arbeit[k] = bezug[k] = bewehrung[k];

    // Incoming reinforcement.
    Extreme e;
    int fehler = Spannung_Durchlauf(rec, l, bemessung, bewehrung, b, h, c, lagen, kraefte,
                                    kraefte_2, austausch, &e, nullptr);
    if (fehler >= 0) {
        Spannung_Fehler(rec, Richtung(rec, fehler, c, lagen), bewehrung);
        return 1;
    }
    bool noetig = false;
    for (int k = 0; k < lagen; ++k) {
        w.sigma_s_max0_15[k] = e.s_max[k];
        w.sigma_s_min0_15[k] = e.s_min[k];
        // A switched-off check has the limit 0 here, so any tension, or any compression in the
        // concrete line below, is enough to start the design passes.
        if (e.s_max[k] * 0.001 > zul_s) noetig = true;
    }
    for (int r = 0; r < richtungen; ++r) {
        w.sigma_c0_15[r] = e.c_min[r];
        if (e.c_min[r] * 0.001 < -zul_c) noetig = true;
    }
    // The incoming reinforcement is sufficient: its stresses become the final ones and neither the
    // areas nor Spannung_Massgebend are touched.
    if (!noetig) {
        for (int k = 0; k < lagen; ++k) {
            w.sigma_s_max_15[k] = w.sigma_s_max0_15[k];
            w.sigma_s_min_15[k] = w.sigma_s_min0_15[k];
        }
        for (int r = 0; r < richtungen; ++r) w.sigma_c_15[r] = w.sigma_c0_15[r];
        return bewehrung[0] < -0.1 ? 1 : 0;
    }

    // Design and check alternate because the areas are an envelope over separately designed items,
    // and an item may break a limit under the combined areas. Each new round designs from the
    // envelope of the round before.
    for (int durchgang = 0;; ++durchgang) {
        // Design pass.
        bool belegt[2] = {false, false};
        for (int i = 0; i < n; ++i) {
            double N, M;
            Kraft(rec, l, i, bemessung, &N, &M, nullptr);
            if (kraefte) kraefte[0] = N, kraefte[1] = M;
            const int r = Richtung(rec, i, c, lagen);
            const int k0 = 2 * r;
            sr.N_stahl = sr.N_beton = N;
            sr.M_stahl = sr.M_beton = M;
            Abstaende(rec, r, &sr.d2, &sr.d1);
            // Every item starts from arbeit, not from the result of the item before it, so the
            // areas within one pass do not depend on such carry-over.
            sr.As1 = arbeit[k0];
            sr.As2 = arbeit[k0 + 1];
            Calc_Spannungsnachweis(rec->Materialien.Normfamilie, &sr);
            // The step ends at once with the module's code in slot 0 and the failing item's index
            // in Spannung_Massgebend[0]. Layers handled earlier may already hold new areas.
            if (sr.As1 < -0.1 || sr.As2 < -0.1) {
                bewehrung[0] = sr.As1 < -0.1 ? sr.As1 : sr.As2;
                rec->Spannung_Massgebend[0] = i;
                return 1;
            }
            const double neu[2] = {sr.As1, sr.As2};
            for (int j = 0; j < 2; ++j) {
                const int k = k0 + j;
                // The first item of a direction replaces the area even if it is smaller; later
                // ones must exceed it by more than 0.001. After 5.0, a value of 5.0005 keeps the
                // area but moves the governing index to the later item, 5.2 replaces both, and 4.9
                // changes nothing.
                if (!belegt[r] || neu[j] > bewehrung[k] + 0.001) {
                    bewehrung[k] = neu[j];
                    rec->Spannung_Massgebend[k] = i;
                } else if (std::fabs(neu[j] - bewehrung[k]) < 0.001) {
                    rec->Spannung_Massgebend[k] = i;
                }
            }
            belegt[r] = true;
        }
        for (int k = 0; k < lagen; ++k) arbeit[k] = bewehrung[k];
        // Check pass.
        bool verletzt = false;
        // From durchgang 10 on no violation is asked for, so verletzt stays false and the loop
        // ends after at most eleven rounds. That last pass also runs through the whole list, which
        // gives complete extremes.
        fehler = Spannung_Durchlauf(rec, l, bemessung, bewehrung, b, h, c, lagen, kraefte,
                                    kraefte_2, austausch, &e, durchgang < 10 ? &verletzt : nullptr);
        if (fehler >= 0) {
            Spannung_Fehler(rec, Richtung(rec, fehler, c, lagen), bewehrung);
            return 1;
        }
        if (!verletzt) break;
    }
    for (int k = 0; k < lagen; ++k) {
        w.sigma_s_max_15[k] = e.s_max[k];
        w.sigma_s_min_15[k] = e.s_min[k];
        // Turns the item index into the number of its group: item 17 with c = 8 gives 2. This must
        // precede the next line, because -1 / 8 would become 0 and point to the first group.
        if (Typ_5_bis_7(rec) && c > 0) rec->Spannung_Massgebend[k] /= c;
        // -1 marks a layer whose area was not raised by at least 0.001 above the incoming one, so
        // no item governs it.
        if (bewehrung[k] < bezug[k] + 0.001) rec->Spannung_Massgebend[k] = -1;
    }
    for (int r = 0; r < richtungen; ++r) w.sigma_c_15[r] = e.c_min[r];
    return bewehrung[0] < -0.1 ? 1 : 0;
}

// k0 is the first layer of the pair, 0 or 2, and selects both the areas read and the output slots.
// sigma_c and sigma_s may be null; on failure neither is written. The call uses the record's
// stress fields as scratch space, so results of the stress step must be read beforehand.
int Calc_Spannungen_Schnittgroessen_15(double N, double M, int k0, const double* bewehrung,
                                       Calc15Record* rec, double b, double h, int c,
                                       int anzahl_lagen, double* kraefte, const double* kraefte_2,
                                       void* austausch, double* sigma_c, double* sigma_s)
{
    if (!rec || !bewehrung || (k0 != 0 && k0 != 2)) return 1;
    double s1 = 0.0, s2 = 0.0, sc = 0.0;
    if (!Einzelpaar(rec, N, M, k0 / 2, bewehrung[k0], bewehrung[k0 + 1], b, h, c, anzahl_lagen,
                    kraefte, kraefte_2, austausch, &s1, &s2, &sc))
        return 1;
    if (sigma_c) sigma_c[k0 / 2] = sc;
    if (sigma_s) {
        sigma_s[k0] = s1;
        sigma_s[k0 + 1] = s2;
    }
    return 0;
}

int Calc_Ermuedungsnachweis_15(Calc15Record* rec, const Calc15Lastsatz* lasten, double, double,
                               double*, double*, int c, int anzahl_lagen, double* bewehrung,
                               double*, const double*, void*)
{
    if (!rec || !bewehrung) return 0;
    MaterialSet& m = rec->Materialien;
    Calc15Nachweiswerte& w = rec->Nachweiswerte;
    if (m.Anzahl_Beton < 1 || !m.Beton) return 0;
    const int lagen = std::max(2, std::min(4, anzahl_lagen));
    const int richtungen = lagen / 2;
    const bool zwei = Zwei_Richtungen(rec, lagen);
    // c is the step width of the state loop and a divisor; zero would make that loop endless.
    if (c < 1) c = 1;

    const double gc = m.Gamma_C, gs = m.Gamma_S, alpha = m.Beton[0].Alpha_cc;
    // The fatigue factors replace those of the material set for the duration of the step, since
    // the strength and the module both work from this set. A factor not above 0.001 counts as 1.0.
    m.Gamma_C = rec->Ermuedung_Teilsicherheit_Beton > 0.001 ? rec->Ermuedung_Teilsicherheit_Beton : 1.0;
    m.Gamma_S = rec->Ermuedung_Teilsicherheit_Stahl > 0.001 ? rec->Ermuedung_Teilsicherheit_Stahl : 1.0;
    rec->Ermuedung_fcd = Fatigue_Festigkeit(rec);
    // From here on every return must pass through ende, or the fatigue factors would remain in the
    // shared material set for later proofs.
    auto ende = [&](int ergebnis) {
        m.Gamma_C = gc;
        m.Gamma_S = gs;
        m.Beton[0].Alpha_cc = alpha;
        return ergebnis;
    };

    for (int k = 0; k < 4; ++k)
        w.sigma_fat_max_15[k] = w.sigma_fat_min_15[k] = w.sigma_fat_max0_15[k] =
            w.sigma_fat_min0_15[k] = 0.0;
    for (int r = 0; r < 2; ++r) {
        w.sigma_cd_min_15[r] = w.sigma_cd_max_15[r] = w.max_sigma_cd_min_15[r] =
            w.max_sigma_cd_max_15[r] = 0.0;
        w.U_c_15[r] = w.E_cd_max_15[r] = w.grenze_c_15[r] = 0.0;
        w.a_sw_fat_15[r] = w.sigma_sw_max_15[r] = w.sigma_sw_min_15[r] = 0.0;
        w.strebe_min_15[r] = w.strebe_max_15[r] = w.V_Rdct_min_15[r] = w.V_Rdct_max_15[r] = 0.0;
        w.U_v_15[r] = w.E_v_15[r] = w.grenze_v_15[r] = 0.0;
    }
    if (m.Normfamilie != 0 && !rec->Ermuedung_Pruefen && !rec->Ermuedung_Beton) return ende(0);
    bool bemessung = false;
    const Calc15Lastsatz* l = Liste(rec, lasten, rec->Ermuedungsnachweis, 0, &bemessung);
    const int n = Anzahl(l);
    // A stress range needs two states. With two directions each of the c combinations needs them,
    // so c = 8 asks for at least 16 items.
    if (!l || n < 2 || (zwei && n < 2 * c)) {
        bewehrung[0] = -3.0;
        return ende(0);
    }
    for (int k = 0; k < lagen; ++k) {
        // Start values that the first result replaces in the max and min below; layers still
        // holding them at the end are set to 0.
        w.sigma_fat_max0_15[k] = -kGross;
        w.sigma_fat_min0_15[k] = kGross;
    }
    double eingang[4] = {0.0, 0.0, 0.0, 0.0};
    for (int k = 0; k < lagen; ++k) eingang[k] = bewehrung[k];

    ErmuedungsnachweisRecord er;
    Init_Ermuedungsnachweis_Record(&er);
    // n entries are enough for one combination, and the buffers are refilled for each. A failed
    // allocation leaves speicher false, which skips both loops.
    double* NN = static_cast<double*>(JUVCalloc(__FILE__, __LINE__, __func__, n, sizeof(double)));
    double* MM = static_cast<double*>(JUVCalloc(__FILE__, __LINE__, __func__, n, sizeof(double)));
    double* VV = static_cast<double*>(JUVCalloc(__FILE__, __LINE__, __func__, n, sizeof(double)));
    const bool speicher = NN && MM && VV;
    er.querschnittstyp = rec->Querschnittstyp;
    er.symmetrisch = rec->Bemessungsmodus == 3;
    Querschnitt(rec, &er);
    er.material_set = &m;
    er.vereinfacht = rec->Ermuedung_Variante;
    er.stahl_nachweis = rec->Ermuedung_Pruefen;
    er.beton_nachweis = rec->Ermuedung_Beton;
    er.bemessungsmodus = rec->Ermuedung_Schalter;
    // Divides by the fatigue factor set above, not by the factor the record came in with.
    er.delta_sigma_Rsk = rec->Schwingbreite_Gewaehlt / m.Gamma_S;
    er.delta_sigma_Rsk_buegel = rec->Schwingbreite_Querkraft_Gewaehlt / m.Gamma_S;
    er.f_cd_fat = rec->Ermuedung_fcd;
    const int kombis = zwei ? c : 1;

    // The states of combination j; false when it has not two.
    auto zustaende = [&](int j) {
        int z = 0;
        for (int i = j; i < n; i += c) {
            Kraft(rec, l, i, bemessung, &NN[z], &MM[z], &VV[z]);
            ++z;
        }
        er.anzahl = z;
        er.N = NN;
        er.M = MM;
        er.V = VV;
        return z > 1;
    };

    // Longitudinal steel.
    bool fehler = false;
    bool belegt[2] = {false, false};
    for (int j = 0; speicher && j < kombis && !fehler; ++j) {
        if (!zustaende(j)) continue;
        const int r = Richtung(rec, j, c, lagen);
        const int k0 = 2 * r;
        Abstaende(rec, r, &er.d2, &er.d1);
        er.As1 = eingang[k0];
        er.As2 = eingang[k0 + 1];
        // Links are left out here, because they are checked in the second loop once the
        // longitudinal areas are final.
        er.buegel_nachweis = 0;
        er.a_sw = 0.0;
        Calc_Ermuedungsnachweis(m.Normfamilie, &er);
        const double As[2] = {er.As1, er.As2};
        const double smax[2] = {er.sigma_s1_max, er.sigma_s2_max};
        const double smin[2] = {er.sigma_s1_min, er.sigma_s2_min};
        const double smax0[2] = {er.sigma_s1_max_0, er.sigma_s2_max_0};
        const double smin0[2] = {er.sigma_s1_min_0, er.sigma_s2_min_0};
        for (int q = 0; q < 2 && !fehler; ++q) {
            // The code goes to slot 0, and the stresses under the incoming reinforcement are kept
            // for the failing layer. Both loops then end.
            if (As[q] < -0.1) {
                bewehrung[0] = As[q];
                w.sigma_fat_max0_15[k0 + q] = 1000.0 * smax0[q];
                w.sigma_fat_min0_15[k0 + q] = 1000.0 * smin0[q];
                fehler = true;
            }
        }
        if (fehler) break;
        for (int q = 0; q < 2; ++q) {
            const int k = k0 + q;
            w.sigma_fat_max0_15[k] = std::max(w.sigma_fat_max0_15[k], 1000.0 * smax0[q]);
            w.sigma_fat_min0_15[k] = std::min(w.sigma_fat_min0_15[k], 1000.0 * smin0[q]);
            // The largest area governs, and the first combination of a direction replaces the
            // incoming value. At equal area the wider range is reported: with 10.0 twice and
            // ranges of 80 and 95, the stresses of the second are kept.
            if (!belegt[r] || As[q] > bewehrung[k] + 0.001) {
                Fatigue_Stahl(w, k, As[q], smax[q], smin[q], bewehrung);
            } else if (std::fabs(As[q] - bewehrung[k]) < 0.001 &&
                       1000.0 * (smax[q] - smin[q]) >
                           w.sigma_fat_max_15[k] - w.sigma_fat_min_15[k]) {
                w.sigma_fat_max_15[k] = 1000.0 * smax[q];
                w.sigma_fat_min_15[k] = 1000.0 * smin[q];
            }
        }
        belegt[r] = true;
    }

    // Concrete, links and struts.
    const int typ = rec->Querschnittstyp;
    bool erste_beton[2] = {true, true}, erste_buegel[2] = {true, true}, erste_strebe[2] = {true, true};
    // Runs after the steel loop has finished, so that all combinations are checked with the same
    // final areas.
    for (int j = 0; speicher && !fehler && m.Normfamilie != 0 && j < kombis; ++j) {
        if (!zustaende(j)) continue;
        const int r = Richtung(rec, j, c, lagen);
        const int k0 = 2 * r;
        Abstaende(rec, r, &er.d2, &er.d1);
        er.As1 = bewehrung[k0];
        er.As2 = bewehrung[k0 + 1];
        // A negative Buegelbewehrung turns the link check off for the module; the area handed over
        // below is then cut to 0.
        er.buegel_nachweis = rec->Buegelbewehrung > -0.001 ? rec->Ermuedung_Querkraft : 0;
        double asw = typ == 6 ? 0.01 : rec->Buegelbewehrung;
        if (typ == 5 || typ == 7) asw *= 0.5;
        er.a_sw = std::max(0.0, asw);
        // Positive kinds are all passed on as 2; zero and negative ones go through unchanged.
        er.bauteilart = w.schub_bauteilart > 0 ? 2 : w.schub_bauteilart;
        er.alpha_buegel = rec->Buegelwinkel;
        er.buegelstahl = rec->Buegelstahl_Index;
        // The cast drops the fraction: 39.8 becomes 39.
        er.theta_vorgabe = static_cast<int>(rec->Druckstrebenwinkel);
        er.c_vl = rec->Deckung_Drucklaengsbewehrung > 0.001 ? rec->Deckung_Drucklaengsbewehrung
                  : w.c_vl_schalter >= 1                   ? 3.0
                                                           : 0.0;
        Calc_Ermuedungsnachweis(m.Normfamilie, &er);
        // Once an error code below -0.1 is stored, later combinations can no longer overwrite it.
        // The same lock guards the link area and the strut utilisation below.
        if (w.U_c_15[r] >= -0.1) {
            if (erste_beton[r] || er.U_c < -0.1) {
                Fatigue_Beton(w, r, er, true);
            } else if (er.U_c > w.U_c_15[r] + 0.001) {
                // A clearly higher utilisation replaces the stored state. At a tie within 0.001
                // the new stresses are taken only if their range encloses the stored one.
                Fatigue_Beton(w, r, er, false);
            } else if (std::fabs(er.U_c - w.U_c_15[r]) < 0.001 &&
                       1000.0 * er.sigma_cd_min <= w.sigma_cd_min_15[r] &&
                       1000.0 * er.sigma_cd_max >= w.sigma_cd_max_15[r]) {
                w.sigma_cd_min_15[r] = 1000.0 * er.sigma_cd_min;
                w.sigma_cd_max_15[r] = 1000.0 * er.sigma_cd_max;
            }
            erste_beton[r] = false;
        }
        if (rec->Ermuedung_Querkraft && w.a_sw_fat_15[r] >= -0.1) {
            const double breite = er.sigma_sw_max - er.sigma_sw_min;
            // Brought back to the module's unit, because breite comes directly from the work
            // record.
            const double alt = (w.sigma_sw_max_15[r] - w.sigma_sw_min_15[r]) * 0.001;
            if (erste_buegel[r] || er.a_sw < -0.1 || er.a_sw > w.a_sw_fat_15[r] + 0.001 ||
                (std::fabs(er.a_sw - w.a_sw_fat_15[r]) < 0.001 && breite > alt)) {
                // At a tie the stresses may change while the area must not shrink: stored 5.0 and
                // new 4.9995 with a wider range keep 5.0 and take the new stresses.
                w.a_sw_fat_15[r] = erste_buegel[r] || er.a_sw < -0.1
                                       ? er.a_sw
                                       : std::max(w.a_sw_fat_15[r], er.a_sw);
                w.sigma_sw_max_15[r] = 1000.0 * er.sigma_sw_max;
                w.sigma_sw_min_15[r] = 1000.0 * er.sigma_sw_min;
            }
            erste_buegel[r] = false;
        }
        if (rec->Ermuedung_Querkraft && w.U_v_15[r] >= -0.1) {
            if (erste_strebe[r] || er.U_v < -0.1 || er.U_v > w.U_v_15[r] + 0.001)
                Fatigue_Strebe(w, r, er, true);
            else if (std::fabs(er.U_v - w.U_v_15[r]) < 0.001 &&
                     er.strebe_min > w.strebe_min_15[r] - 0.001 &&
                     er.strebe_max < w.strebe_max_15[r] + 0.001)
                Fatigue_Strebe(w, r, er, false);
            erste_strebe[r] = false;
        }
    }
    for (double* p : {NN, MM, VV})
        if (p) JUVFree(__FILE__, __LINE__, __func__, p);
    // Extremes of the incoming reinforcement that no combination reached read 0.
    for (int k = 0; k < lagen; ++k) {
        if (w.sigma_fat_max0_15[k] == -kGross) w.sigma_fat_max0_15[k] = 0.0;
        if (w.sigma_fat_min0_15[k] == kGross) w.sigma_fat_min0_15[k] = 0.0;
    }
    (void)richtungen;
    // Only the longitudinal reinforcement decides the return value. Error codes for concrete,
    // links or struts show up solely in U_c_15, a_sw_fat_15 and U_v_15.
    return ende(bewehrung[0] < -0.1 ? 1 : 0);
}

int Calc_Dichtheitsnachweis_15(Calc15Record* rec, const Calc15Lastsatz* lasten, double, double,
                               double*, double*, int c, int anzahl_lagen, double* bewehrung,
                               double*, const double*, void*)
{
    if (!rec || !bewehrung) return 0;
    const MaterialSet& m = rec->Materialien;
    const int typ = rec->Querschnittstyp;
    // For these norms and section types the step does not apply: it returns before any result
    // field or area is changed.
    if (m.Normfamilie == 0 || m.Normkennung_Oenorm || !(typ == 0 || Typ_5_bis_7(rec))) return 0;
    Calc15Nachweiswerte& w = rec->Nachweiswerte;
    const int lagen = std::max(2, std::min(4, anzahl_lagen));
    if (c < 1) c = 1;
    for (int k = 0; k < 4; ++k) w.x_0_15[k] = w.x_15[k] = w.ausnutzung_15[k] = 0.0;
    w.x_min_15 = kGross;
    w.x_max_15 = 0.0;
    bool bemessung = false;
    const Calc15Lastsatz* l = Liste(rec, lasten, rec->Dichtheitsnachweis, 0, &bemessung);
    if (!l) return 0;
    const int n = Anzahl(l);
    // Types 5 to 7 need at least one full group of c items, so that both halves of the group are
    // present.
    if (n == 0 || (Typ_5_bis_7(rec) && n < c)) {
        bewehrung[0] = -3.0;
        return 0;
    }
    DichtheitsnachweisRecord d;
    Init_Dichtheitsnachweis_Record(&d);
    d.material_set = &rec->Materialien;
    d.b = rec->Breite;
    d.h = rec->Hoehe;
    d.symmetrisch = rec->Bemessungsmodus == 3;
    d.bemessen = w.dicht_bemessen;
    d.x_erf_bezogen = w.dicht_bezogen;
    d.bemessungsmodus = rec->Dichtheit_Schalter;
    d.x_null_zulassen = w.dicht_x_null;
    d.ungerissen_nachweis = w.dicht_ungerissen;
    // A related requirement is the product of Druckzone and the first coefficient, with the second
    // as factor: 5.0 and 1.2 give x_erf = 6.0. Otherwise Druckzone is used directly and the factor
    // is 1.
    if (w.dicht_bezogen == 1) {
        d.x_erf = rec->Dichtheit_Druckzone * rec->Dichtheit_Beiwert_1;
        d.gamma = rec->Dichtheit_Beiwert_2;
    } else {
        d.x_erf = rec->Dichtheit_Druckzone;
        d.gamma = 1.0;
    }
    double eingang[4] = {0.0, 0.0, 0.0, 0.0};
    for (int k = 0; k < lagen; ++k) eingang[k] = bewehrung[k];
    // Runs one item with the given areas and returns its direction. The results stay in the shared
    // record d and are overwritten by the next call, so they must be read right away.
    auto lauf = [&](int i, const double* As, double* M) {
        double N;
        Kraft(rec, l, i, bemessung, &N, M, nullptr);
        const int r = Richtung(rec, i, c, lagen);
        d.N = N;
        d.M = *M;
        Abstaende(rec, r, &d.d2, &d.d1);
        d.As1 = As[2 * r];
        d.As2 = As[2 * r + 1];
        Calc_Dichtheitsnachweis(m.Normfamilie, &d);
        return r;
    };
    bool fehler = false;
    if (w.dicht_bemessen == 1) {
        bool belegt[2] = {false, false};
        for (int i = 0; i < n; ++i) {
            double M = 0.0;
            // Each item is designed from the incoming areas; the envelope over the items forms in
            // bewehrung.
            const int r = lauf(i, eingang, &M);
            const int k0 = 2 * r;
            if (d.As1 < -0.1) {
                bewehrung[0] = d.As1;
                w.dicht_index_15[0] = i / c;
                fehler = true;
                break;
            }
            const double As[2] = {d.As1, d.As2};
            for (int q = 0; q < 2; ++q)
                if (!belegt[r] || As[q] > bewehrung[k0 + q])
                    Dicht_Lage(w, k0 + q, As[q], i / c, d, bewehrung);
            belegt[r] = true;
            // The sign of M selects the layer: positive fills the first of the pair, negative the
            // second, and the other gets 0. Within ±0.001 of zero both are filled.
            w.x_0_15[k0] = M > -0.001 ? d.x_0 : 0.0;
            w.x_0_15[k0 + 1] = M < 0.001 ? d.x_0 : 0.0;
        }
    }
    // The design loop stored depths belonging to single items. They are discarded and determined
    // again under the final areas, which may differ from those of any one item.
    if (!fehler) {
        for (int k = 0; k < 4; ++k) {
            w.x_15[k] = kGross;
            w.ausnutzung_15[k] = 0.0;
        }
        for (int i = 0; i < n; ++i) {
            double M = 0.0;
            const int k0 = 2 * lauf(i, bewehrung, &M);
            // Negative depths are codes, not lengths, and must not win the search for the minimum.
            // If a zero depth is permitted, depths below 0.001 are left out as well.
            if (d.x < -0.1 || (w.dicht_x_null && d.x < 0.001)) continue;
            for (int q = 0; q < 2; ++q) {
                const bool seite = q == 0 ? M > -0.001 : M < 0.001;
                // The smallest depth governs: two items with positive M and depths of 6.2 and 5.1
                // leave 5.1 in the first layer, together with the utilisation of that item.
                if (seite && d.x < w.x_15[k0 + q]) {
                    w.x_15[k0 + q] = d.x;
                    w.ausnutzung_15[k0 + q] = d.ausnutzung;
                }
            }
        }
    }
    for (int k = 0; k < lagen; ++k) {
        // -1 means that no item gave a depth for this layer; such layers stay out of the overall
        // minimum and maximum.
        if (w.x_15[k] == kGross) {
            w.x_15[k] = -1.0;
        } else if (w.x_15[k] > -0.1) {
            w.x_min_15 = std::min(w.x_min_15, w.x_15[k]);
            w.x_max_15 = std::max(w.x_max_15, w.x_15[k]);
        }
        // As in the stress step, -1 stands for a layer the design did not raise. This is also the
        // result when no design was requested.
        if (bewehrung[k] < eingang[k] + 0.001) w.dicht_index_15[k] = -1;
    }
    if (w.x_min_15 == kGross) w.x_min_15 = -1.0;
    return bewehrung[0] < -0.1 ? 1 : 0;
}
