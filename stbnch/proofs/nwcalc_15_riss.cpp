// Uniaxial crack step: the restraint phase (the minimum reinforcement of each layer under the
// restraint force), the load phase over the crack combinations and the merge of both.
#include <algorithm>
#include <cmath>

#include "stbnch/section/calc15_record.h"
#include "stbnch/proofs/nwcalc_15.h"
#include "stbnch/proofs/nwcalc_15_intern.h"
#include "stbnch/proofs/riss.h"
#include "material/stbmat.h"
#include "material/stbmat_gesetze.h"

using namespace nw15;

namespace {

// Restraint force of every layer (kN).
double Zwangskraft(const Calc15Record* rec)
{
    // Restraint type 0 takes the force as entered. Otherwise it is the force that cracks the gross
    // concrete area: 0.3 m² at a strength of 2.9 N/mm² gives 1000 * 0.3 * 2.9 = 870 kN. A k_zt
    // below 0.001 counts as not set and becomes 1.0.
    const Calc15Nachweiswerte& w = rec->Nachweiswerte;
    if (w.zwangsart == 0) return w.N_zwang_15;
    const MaterialSet& m = rec->Materialien;
    const double k = w.k_zt < 0.001 ? 1.0 : w.k_zt;
    double f = k * m.Beton[0].Fctm;
    // The lower bound on the strength applies to the full tensile strength alone; a reduced k_zt
    // such as 0.5 skips it, otherwise the bound would undo the reduction.
    if (m.Normfamilie && !m.Normkennung_Oenorm && w.min_zugfestigkeit && k > 0.999)
        f = std::max(f, Get_Riss_Beiwert(m.Normfamilie, m.Beton[0].Leichtbeton));
    return 1000.0 * rec->Betonflaeche * f;
}

// Distances, bar diameters and covers of a direction.
void Richtung_Setzen(const Calc15Record* rec, int richtung, RissnachweisRecord* r)
{
    const Calc15Nachweiswerte& w = rec->Nachweiswerte;
    Abstaende(rec, richtung, &r->d2, &r->d1);
    r->grenz1 = richtung ? w.ds1_y : rec->Riss_Durchmesser_Unten;
    r->grenz2 = richtung ? w.ds2_y : rec->Riss_Durchmesser_Oben;
    // Cover in cm: the bar axis distance less half the diameter, where 0.05 halves it and turns mm
    // into cm. With d1 = 3.5 and a 16 mm bar this is 3.5 - 0.8 = 2.7; larger covers are cut at
    // 3.0.
    r->c1 = std::min(r->d1 - 0.05 * r->grenz1, 3.0);
    r->c2 = std::min(r->d2 - 0.05 * r->grenz2, 3.0);
}

void Zwang_Leeren(RissnachweisRecord* r)
{
    r->As_min1 = r->As_min2 = 0.0;
    r->A_ct1 = r->A_ct2 = r->A_ceff1 = r->A_ceff2 = r->k_c1 = r->k_c2 = 0.0;
    r->k_zwang = r->f_cteff_zwang = 0.0;
}

// A failed restraint minimum as the step's code: -3, or the minimum itself below -5.1.
double Zwang_Code(double minimum) { return minimum < -5.1 ? minimum : -3.0; }

// Results of one layer of the load phase (q 0 bottom, 1 top).
void Lage_Uebernehmen(Calc15Record* rec, const RissnachweisRecord& r, int q, int k, int index,
                      double* bewehrung, double* grenz)
{
    // Overwrites the layer without comparing, so the caller must first decide that this
    // combination governs. All values of the layer then stem from one combination.
    Calc15Nachweiswerte& w = rec->Nachweiswerte;
    bewehrung[k] = q ? r.As2 : r.As1;
    grenz[k] = q ? r.grenz2 : r.grenz1;
    w.s_max_15[k] = q ? r.s_max2 : r.s_max1;
    w.w_15[k] = q ? r.w2 : r.w1;
    w.sigma_s_riss_15[k] = q ? r.sigma_s2 : r.sigma_s1;
    w.sigma_sr_15[k] = q ? r.sigma_sr2 : r.sigma_sr1;
    w.eps_diff_15[k] = q ? r.eps_diff2 : r.eps_diff1;
    w.s_rmax_15[k] = q ? r.s_rmax2 : r.s_rmax1;
    rec->Riss_Massgebend[k] = index;
}

}  // namespace

int Calc_Rissnachweis_15(Calc15Record* rec, const Calc15Lastsatz* lasten, double, double, double,
                         double*, double*, int c, int anzahl_lagen, double* bewehrung,
                         double* grenzdurchmesser, double* zwang_minimum, double* last_bewehrung,
                         double* kraefte, const double*, void*)
{
    if (!rec || !bewehrung) return 0;
    Calc15Nachweiswerte& w = rec->Nachweiswerte;
    MaterialSet& m = rec->Materialien;
    // Fewer than two layers are raised to two, so every array passed in must hold at least two
    // values.
    const int lagen = std::max(2, std::min(4, anzahl_lagen));
    if (c < 1) c = 1;
    double grenz_lokal[4], zwang_lokal[4], last_lokal[4];
    // Local arrays take the place of outputs the caller left out, so the phases below can write
    // without null checks.
    double* grenz = grenzdurchmesser ? grenzdurchmesser : grenz_lokal;
    double* zwang = zwang_minimum ? zwang_minimum : zwang_lokal;
    double* last = last_bewehrung ? last_bewehrung : last_lokal;
    for (int k = 0; k < 4; ++k) {
        if (k < lagen) grenz[k] = zwang[k] = last[k] = 0.0;
        w.A_ct_15[k] = w.k_c_15[k] = w.A_ceff_15[k] = 0.0;
        w.sigma_s_riss_15[k] = w.sigma_sr_15[k] = w.w_15[k] = 0.0;
    }
    w.k_zwang_15 = w.f_cteff_zwang_15 = w.f_cteff_15 = 0.0;
    if (m.Anzahl_Beton < 1 || !m.Beton) return bewehrung[0] < -0.1 ? 1 : 0;
    bool bemessung = false;
    const Calc15Lastsatz* l = Liste(rec, lasten, rec->Rissnachweis, 0, &bemessung);

    RissnachweisRecord r;
    Init_Rissnachweis_Record(&r);
    const int typ = rec->Querschnittstyp;
    r.querschnittstyp = typ;
    r.symmetrisch = rec->Bemessungsmodus == 3;
    r.b = rec->Breite;
    r.h = rec->Hoehe;
    r.b_o = rec->Gurtbreite;
    r.h_o = rec->Gurtdicke;
    r.b_u = rec->Untergurtbreite;
    r.h_u = rec->Untergurtdicke;
    r.material_set = &m;
    r.verfahren = rec->Riss_Verfahren;
    // The restraint check runs with method 1 where the load check uses method 4; the other methods
    // serve both.
    r.verfahren_zwang = rec->Riss_Verfahren == 4 ? 1 : rec->Riss_Verfahren;
    r.bemessungsmodus = rec->Riss_Schalter;
    r.zwang_aussen = w.zwang_aussen;
    r.zwangsart = w.zwangsart;
    r.umweltbedingung = w.umweltbedingung;
    r.verbund = w.verbund;
    r.kurzzeitig = w.kurzzeitig;
    r.min_zugfestigkeit = w.min_zugfestigkeit;
    r.langsam_erhaertend = w.langsam_erhaertend;
    r.k_zt = w.k_zt;
    r.k_zt0 = w.k_zt0;
    r.wk1 = w.wk1;
    r.wk2 = w.wk2;
    // A rectangle counts as a plate when it is wider than four times its depth: 1.0 m by 0.2 m
    // does, 0.8 m by 0.2 m does not.
    r.flaechentragwerk = (typ >= 5 && typ <= 7) || (typ == 0 && rec->Breite > 4.0 * rec->Hoehe);
    // The section values the module may narrow; each run starts from the record's.
    const RissnachweisRecord vorlage = r;
    // Every combination starts from the incoming reinforcement, not from what an earlier one
    // needed, so the results can be compared and don't depend on the order of the list. bezug
    // serves at the end to tell whether a layer grew.
    double start[4] = {0.0, 0.0, 0.0, 0.0}, bezug[4] = {0.0, 0.0, 0.0, 0.0};
    for (int k = 0; k < lagen; ++k) start[k] = bezug[k] = bewehrung[k];

    // Restraint phase.
    const bool zwangsphase = w.zwangsart < 2 && rec->Riss_Verfahren > 0;
    if (zwangsphase) {
        const double N_zwang = Zwangskraft(rec);
        bool belegt[4] = {false, false, false, false};
        for (int k = 0; k < lagen; ++k) {
            const int richtung = k / 2;
            r = vorlage;
            // With N and M zero, Calc_Rissnachweis skips its load loop and computes nothing but
            // the restraint minimum.
            r.N = r.M = 0.0;
            r.As1 = r.As2 = 0.0;
            r.N_zwang = N_zwang;
            Richtung_Setzen(rec, richtung, &r);
            Calc_Rissnachweis(m.Normfamilie, &r);
            const int k0 = 2 * richtung;
            if (r.f_cteff_zwang > 0.001) {
                w.f_cteff_zwang_15 = r.f_cteff_zwang;
                w.k_zwang_15 = r.k_zwang;
                w.A_ct_15[k0] = r.A_ct1;
                w.k_c_15[k0] = r.k_c1;
                w.A_ceff_15[k0] = r.A_ceff1;
                w.A_ct_15[k0 + 1] = r.A_ct2;
                w.k_c_15[k0 + 1] = r.k_c2;
                w.A_ceff_15[k0 + 1] = r.A_ceff2;
            }
            const double minimum[2] = {r.As_min1, r.As_min2};
            for (int q = 0; q < 2; ++q) {
                const int kk = k0 + q;
                // A failure code stays: no later run may replace a negative minimum with a valid
                // area.
                if (zwang[kk] < -0.1) continue;
                if (minimum[q] < -0.1 || !belegt[kk])
                    zwang[kk] = minimum[q];
                else
                    zwang[kk] = std::max(zwang[kk], minimum[q]);
                belegt[kk] = true;
            }
        }
    }

    // Load phase.
    const bool lastphase = w.riss_lastnachweis != 0;
    bool ende = false;
    // Without the load phase the loop has no items, and the incoming reinforcement goes straight
    // to the merge with the restraint minimum.
    const int n = lastphase ? Anzahl(l) : 0;
    bool belegt[2] = {false, false};
    for (int i = 0; i < n && !ende; ++i) {
        double N, M;
        Kraft(rec, l, i, bemessung, &N, &M, nullptr);
        if (bemessung) {
            N *= Rissnachweis_Kraftfaktor_15;
            M *= Rissnachweis_Kraftfaktor_15;
        }
        // A circle resists both moment directions alike; the positive sign puts the tension on the
        // bottom side.
        if (typ == 3) M = std::fabs(M);
        if (kraefte) kraefte[0] = N, kraefte[1] = M;
        const int richtung = Richtung(rec, i, c, lagen);
        const int k0 = 2 * richtung;
        r = vorlage;
        r.N = N;
        r.M = M;
        r.N_zwang = 0.0;
        r.As1 = start[k0];
        r.As2 = start[k0 + 1];
        Richtung_Setzen(rec, richtung, &r);
        Zwang_Leeren(&r);
        // A diameter of zero switches the check of a layer off, so with both at zero the item has
        // nothing to prove.
        if (r.grenz1 < 0.001 && r.grenz2 < 0.001) continue;
        Calc_Rissnachweis(m.Normfamilie, &r);
        if (r.As1 < -0.1 || r.As2 < -0.1) {
            const double code = r.As1 < -0.1 ? r.As1 : r.As2;
            // The first failing item ends the load phase. The code goes to entry 0 whatever the
            // direction, because the return value is read there, and a failed restraint minimum of
            // layer 0 takes precedence over the load code.
            if (zwangsphase && zwang[0] < -0.1) {
                bewehrung[0] = Zwang_Code(zwang[0]);
            } else {
                bewehrung[0] = code;
                last[0] = code;
            }
            rec->Riss_Massgebend[0] = i;
            ende = true;
            break;
        }
        for (int q = 0; q < 2; ++q) {
            const int k = k0 + q;
            const double As = q ? r.As2 : r.As1, sigma = q ? r.sigma_s2 : r.sigma_s1;
            // The first item of a direction is taken as it is, since bewehrung still holds the
            // incoming value. Later items need at least 0.001 cm² more, or an equal area at a
            // higher steel stress: after 5.0 at 210 N/mm², 5.0004 at 230 governs, while 4.9 does
            // not.
            bool nehmen = !belegt[richtung];
            if (!nehmen && sigma > 0.001) {
                if (As >= bewehrung[k] + 0.001)
                    nehmen = true;
                else if (std::fabs(As - bewehrung[k]) < 0.001 && sigma > w.sigma_s_riss_15[k])
                    nehmen = true;
            }
            if (nehmen) Lage_Uebernehmen(rec, r, q, k, i, bewehrung, grenz);
        }
        // Must run before belegt is set, as the strength is kept from the first item of a
        // direction.
        if (!belegt[richtung] && r.f_cteff > 0.001) w.f_cteff_15 = r.f_cteff;
        belegt[richtung] = true;
    }

    // Merge with the restraint minimum.
    if (!ende && zwangsphase) {
        for (int k = 0; k < lagen; ++k) {
            // Saves the area of the load phase before the restraint minimum can raise it, so that
            // both parts can be reported separately.
            if (lastphase) last[k] = bewehrung[k];
            if (zwang[k] < -0.1) {
                bewehrung[k] = Zwang_Code(zwang[k]);
                break;
            }
            if (bewehrung[k] >= -0.1 && zwang[k] > bewehrung[k]) {
                bewehrung[k] = zwang[k];
                rec->Riss_Massgebend[k] = 0;
            }
        }
    }

    // Results per layer.
    for (int k = 0; k < lagen; ++k) {
        w.grenz_15[k] = std::min(grenz[k], 99.0);
        rec->As_Riss_Minimum[k] = zwang[k];
        w.As_last_15[k] = last[k];
        // Items come in blocks of c per combination, so the division turns an item index into a
        // combination index: with c = 2, item 5 belongs to combination 2.
        if (typ >= 5 && typ <= 7) rec->Riss_Massgebend[k] /= c;
        // A layer that did not grow by at least 0.001 cm² over its incoming area has no governing
        // combination and is marked -1.
        if (bewehrung[k] < bezug[k] + 0.001) rec->Riss_Massgebend[k] = -1;
    }
    return bewehrung[0] < -0.1 ? 1 : 0;
}
