// The two older shear designs on the design record: the design by shear stresses of DIN 1045
// (1988, global safety factor 1.75) with the principal-stress rules of members in compression, and
// the check of an unreinforced section. Some record fields carry other meanings here: Asl is the
// force factor in and the lever arm out, VRd,ct holds τ0 per part, ρl the design shear stress τ,
// VRd,max the governing limit, ΔFtd the principal-stress value, VEd,T+V the torsional stress τT.
#include <algorithm>
#include <cmath>

#include "stbnch/section/param_querschnitt.h"
#include "stbnch/proofs/schub.h"
#include "stbnch/proofs/schub_hilfen.h"
#include "stbnch/proofs/schub_intern.h"
#include "material/stbmat.h"

namespace {

const double kPi = 3.14159265358979323846;
const double kGlobal = 1.75;

// Shear stresses (N/mm²) of an old concrete class.
struct Tau {
    // Beams and flanges are judged by t012, t02 and t03, slabs by t02_platte and a lower limit
    // that is t011_zweite for bauteilart 1 and t011_platte from 2 on.
    double t012, t02, t03, t011_zweite, t02_platte, t011_platte;
};
const Tau kTauTabelle[6] = {
    {0.5, 1.2, 2.0, 0.35, 1.2, 0.25},  {0.75, 1.8, 3.0, 0.5, 1.8, 0.35},
    {1.0, 2.4, 4.0, 0.6, 2.4, 0.4},    {1.1, 2.7, 4.5, 0.7, 2.7, 0.5},
    {1.25, 3.0, 5.0, 0.8, 3.0, 0.55},  {0.0, 0.0, 1e100, 1.0, 0.0, 0.0},
};

// The class row for the call; the joint option lowers its limits.
Tau Tau_Zeile(int klasse, bool fuge)
{
    // The index is clamped, so a negative class reads the first row and one above 5 the last.
    // Calc_Schubbemessung already turns away classes from 5 up before this design.
    Tau t = kTauTabelle[std::max(0, std::min(5, klasse))];
    if (fuge) {
        // The copy is needed because t012 and t02 are overwritten before their old values are
        // read. Row 1 becomes t02 = 0.7 * 0.75 = 0.525, t03 = 1.8 and t02_platte = 0.7 * 0.5 =
        // 0.35, with the three lower limits at 0.
        const Tau o = t;
        t.t012 = 0.0;
        t.t02 = 0.7 * o.t012;
        t.t03 = o.t02;
        t.t011_zweite = 0.0;
        t.t02_platte = 0.7 * o.t011_zweite;
        t.t011_platte = 0.0;
    }
    return t;
}

// A value above its limit fails unless it lies less than 0.01 above (then it is the limit).
bool Ueber_Grenze(double* wert, double grenze)
{
    // With a limit of 3.0, a value of 3.005 is set to 3.0 and passes, while 3.02 stays as it is
    // and fails. A value that is not a number fails both comparisons and counts as above the
    // limit.
    if (*wert <= grenze) return false;
    if (*wert - grenze < 0.01) {
        *wert = grenze;
        return false;
    }
    return true;
}

// One part (web or flange) of the torsion split: width, depth and its torsion values.
struct Teil {
    double breite, tiefe, WT, IT;
};

}  // namespace

// Compares one principal stress under the full, undivided shear with a concrete limit. It reads
// Beton[0] unchecked and so relies on the checks in Calc_Schubbemessung. The result 9 is
// SCHUB_FEHLER with SCHUB_STREBE.
int32_t Calc_Schub_Unbewehrt(SchubbemessungRecord* r)
{
    const MaterialSet* m = r->material;
    double s1 = 0.0, s2 = 0.0, s3 = 0.0, s4 = 0.0;
    const int ok = Calc_Hauptspannungen(r->form, r->h, r->bw, r->hf_oben, r->b_oben, 0.0, 0.0,
                                        r->N, r->M, std::fabs(r->VEd), &s1, &s2, &s3, &s4);
    // The sign is turned so that a negative s2 is measured against the positive limit.
    double sigma = -s2;
    const BetonKlasse& b = m->Beton[0];
    const double grenze = m->Normfamilie == 0 ? b.Fcd / 2.1 : b.Eta_1 * b.Fcd * r->unbewehrt_faktor;
    // Stored before the test of ok, so the limit is reported even when the stresses could not be
    // found; dFtd then keeps the -1 set by the entry.
    r->VRd_max = grenze;
    // Without the principal stresses the section is not shown to hold.
    if (!ok) return 9;
    const bool ueber = Ueber_Grenze(&sigma, grenze);
    r->dFtd = sigma;
    return ueber ? 9 : 0;
}

// Goes from lever arm to shear stresses, then links, then torsion, then both together. The record
// must be prepared again before a second call: Asl comes back as the lever arm and would be read
// as the force factor, and automatic flange shares and t_ef come back filled in. Results not
// written on a path keep the entry's reset values.
int32_t Calc_Schub_Schubspannungen(SchubbemessungRecord* r)
{
    const MaterialSet* m = r->material;
    const BetonKlasse& beton = m->Beton[0];
    double beta_s;
    // The code 0x29 for an unusable steel joins SCHUB_FEHLER, SCHUB_STREBE and
    // SCHUB_TORSION_FEHLER, whichever forces are present.
    if (r->buegelstahl == 0) beta_s = 220.0;
    else if (r->buegelstahl == 1) beta_s = 420.0;
    else if (r->buegelstahl >= 2 && r->buegelstahl <= 12) beta_s = 500.0;
    else if (r->buegelstahl == 13 && m->Anzahl_Stahl > 0 && m->Stahl) beta_s = m->Stahl[0].Fyd;
    else return 0x29;
    if (beta_s <= 0.0) return 0x29;

    const bool fuge = r->fuge != 0;
    const Tau tau = Tau_Zeile(beton.Klassenindex, fuge);
    const double f = r->Asl;
    // Forces are brought to the level of the permissible stresses: VEd = 175 kN with f = 1 gives V
    // = 100 kN, and f = 1.75 leaves VEd unchanged.
    const double V = std::fabs(r->VEd) * f / kGlobal;
    const double Vred = std::fabs(r->VEd_red) * f / kGlobal;
    // Ranges are chosen with the full shear, but the links are scaled by this ratio: 150 kN
    // reduced from 200 kN gives 0.75. A reduced shear of 0 means none was given, hence 1.
    const double ratio = std::fabs(r->VEd_red) > 0.0 && V > 0.0 ? Vred / V : 1.0;
    const double T = std::fabs(r->TEd) * f / kGlobal;
    int32_t bits = 0;

    if (r->form == 4) {
        // The web width is tested only after this call, and every later stress uses the bw found
        // then. Without a usable width the design stops before the lever arm is set.
        Kasten_Stegbreite(r);
        if (r->bw < 0.001) {
            bits = SCHUB_FEHLER | SCHUB_STREBE;
            if (std::fabs(r->VEd) > 0.001 && std::fabs(r->TEd) > 0.001) bits |= 0x60;
            else if (std::fabs(r->TEd) > 0.001) bits |= 0x20;
            return bits;
        }
    }
    const bool kreis = r->form == 3;
    const double ra = r->hf_oben, ri = r->hf_unten;
    const int teile = r->form == 1 ? 2 : r->form == 2 ? 3 : 1;

    // Lever arm.
    const double x = r->xi * r->d;
    double tiefe = r->h;
    if (r->hoehe_d) tiefe = r->h - (r->M >= 0.0 ? r->rand_oben : r->rand_unten);
    const double zeta_z = r->zeta >= 0.001 && r->zeta <= 0.999 ? r->zeta * r->d : 0.875 * r->d;
    // A compression zone of zero depth also counts as not inside, so xi = 0 with a compressive N
    // leads to the rules for members in compression.
    const bool zone_innen = x > 0.0 && x < tiefe;
    const bool gedrueckt = !zone_innen && r->N < -0.001;
    double z;
    if (zone_innen || std::fabs(r->N) <= 0.001) {
        z = zeta_z;
    } else if (r->N > 0.001) {
        // In tension the arm is the distance between the two reinforcement layers, for a circle
        // the outer radius.
        z = kreis ? ra : r->h - r->rand_oben - r->rand_unten;
        bits |= SCHUB_ZUGGLIED;
    } else if (!kreis) {
        // Second moment of area over first moment of the half section: 2/3 h for a rectangle, 3π/8
        // of the radius for a solid circle (50 cm gives 58.9 cm), and the same quotient for a
        // ring.
        z = 2.0 / 3.0 * r->h;
    } else if (ri <= 0.0) {
        z = 3.0 * kPi / 8.0 * ra;
    } else {
        z = 3.0 * kPi / 8.0 * (std::pow(ra, 4) - std::pow(ri, 4)) / (std::pow(ra, 3) - std::pow(ri, 3));
    }
    r->z = z;
    r->Asl = z;

    // Without shear the stresses, links and limits become 0 and the ranges 1, and torsion is still
    // designed below. The zeros in VRd_ct also matter there as the shear part.
    if (V < 0.001 || f < 0.001) {
        for (int i = 0; i < 3; ++i) {
            r->VRd_ct[i] = r->rho_l[i] = r->asw[i] = 0.0;
            r->bereich[i] = 1;
        }
        r->VRd_max = r->dFtd = r->theta = 0.0;
    } else {
        // Shear stresses of the parts: web, upper and lower flange.
        double tau0[3] = {0.0, 0.0, 0.0};
        double hf[3] = {0.0, r->hf_oben, r->hf_unten};
        // The factor 10 turns kN/cm² into N/mm²: 100 kN on bw = 30 and z = 50 gives 0.67.
        tau0[0] = z > 0.0 ? 10.0 * V / (r->bw * z) : 0.0;
        for (int i = 1; i < teile; ++i) {
            const double b2 = i == 1 ? r->b_oben : r->b_unten;
            const double ueber = std::max(0.0, (b2 - r->bw) / 2.0);
            double& anteil = i == 1 ? r->anteil_oben : r->anteil_unten;
            // The upper flange is compressed for M of 0 or more, the lower for negative M; in a
            // tension member neither is.
            const bool druck = !(bits & SCHUB_ZUGGLIED) && (i == 1 ? r->M >= 0.0 : r->M < 0.0);
            if (hf[i] <= 0.0 || b2 <= 0.0) continue;
            if (druck) {
                const double xz = zone_innen ? x : r->h;
                // The flange takes the share of the compression force that lies in one overhang.
                // With tau0 = 1, bw = 30, b2 = 150, hf = 15 and an overhang of 60, a zone within
                // the flange gives 1 * 30 / 15 * 60 / 150 = 0.8. A zone of 25 cm reaches into the
                // web, which takes its part, and leaves 0.71.
                if (xz <= hf[i]) tau0[i] = tau0[0] * r->bw / hf[i] * ueber / b2;
                else
                    tau0[i] = tau0[0] * r->bw * hf[i] * ueber /
                              (hf[i] * b2 + (xz - hf[i]) * r->bw) / hf[i];
            } else {
                // The automatic share is written back to the record: 0.3, or 0 when the flange
                // does not project beyond the web.
                if (anteil < -0.001) anteil = ueber > 0.0 ? 0.3 : 0.0;
                tau0[i] = anteil * tau0[0] * r->bw / hf[i];
            }
        }
        double t[3] = {0.0, 0.0, 0.0};
        // Kept for the interaction at the end, which reads the unreduced stresses back from
        // VRd_ct.
        for (int i = 0; i < teile; ++i) r->VRd_ct[i] = tau0[i];
        const int modus = r->mindestbuegel;
        const bool platte = r->form == 0 && r->bauteilart >= 1;
        double grenze = 0.0;
        if (gedrueckt) {
            // Members in compression: the principal stresses decide, under the shear V' and the
            // normal force and moment as given (a prestress is not divided by the global factor).
            bits |= SCHUB_MINDESTBUEGEL;
            double s1 = 0.0, s2 = 0.0, tmax = 0.0, summe = 0.0;
            Calc_Hauptspannungen(r->form, r->h, r->bw, r->hf_oben, r->b_oben, 0.0, 0.0, r->N, r->M,
                                 V, &s1, &s2, &tmax, &summe);
            // Only the web is designed in this branch; t stays 0 for the flanges, and so do their
            // links.
            r->bereich[0] = 0;
            t[0] = ratio * std::max(s1, 0.4 * tau0[0]);
            if (platte) {
                // The given θ serves here only as a switch between two depth factors. For h = 40
                // cm the first gives 20 / 40 + 0.33 = 0.83, the second 12 / 40 + 0.6 = 0.9.
                const double k = std::round(r->theta_vorgabe) == 0.0
                                     ? std::min(1.0, std::max(0.5, 20.0 / r->h + 0.33))
                                     : std::min(1.0, std::max(0.7, 12.0 / r->h + 0.6));
                const double lim = k * (r->bauteilart == 1 ? tau.t011_zweite : tau.t011_platte);
                if (tau0[0] < lim) t[0] = 0.0;
            }
            double wert;
            if (r->bewehrungsmodus == 1) {
                const double q = tmax > 0.001 ? std::fabs(s1) / tmax : 0.0;
                // With tmax = 4, s1 = 3 and t02 = 1.8 this is (1 - 0.27) * 0.75 = 0.55, a strut of
                // 28.7°. A result below 0.4 is replaced by q if q itself is below 0.4, otherwise
                // by 0.4.
                double tan_t = tmax > 0.001 ? (1.0 - 0.6 * tau.t02 / tmax) * q : 0.0;
                double sc;
                if (tmax > 0.001 && tan_t >= 0.4) {
                    sc = tan_t / (1.0 + tan_t * tan_t);
                } else if (tmax > 0.001 && q > 0.001 && q < 0.4) {
                    tan_t = q;
                    sc = tan_t / (1.0 + tan_t * tan_t);
                } else {
                    tan_t = 0.4;
                    // This is 0.4 / (1 + 0.4²), the product of sine and cosine at tan θ = 0.4.
                    sc = 0.3448275862068965;
                }
                r->theta = std::atan(tan_t) * 180.0 / kPi;
                grenze = 0.25 * beton.Fck;
                if (sc <= 0.001) {
                    bits |= SCHUB_STREBE | SCHUB_MINDESTBUEGEL;
                    wert = 0.0;
                } else {
                    wert = ratio * tau0[0] / sc;
                }
            } else {
                r->theta = 0.0;
                // The cap of 2.9 tau0 equals the strut stress at tan θ = 0.4, since 1 / 0.3448 =
                // 2.9.
                wert = ratio * std::min(summe, 2.9 * tau0[0]);
                grenze = 2.0 * tau.t03;
            }
            if (Ueber_Grenze(&wert, grenze)) bits |= SCHUB_STREBE;
            r->dFtd = wert;
            r->VRd_max = grenze;
        } else {
            r->theta = 0.0;
            for (int i = 0; i < teile; ++i) {
                const double t0 = tau0[i];
                int bereich;
                double lim;
                if (i > 0) {
                    // Flanges: ranges 1 and 2.
                    if (t0 < tau.t012) {
                        bereich = 1;
                        // In range 1 any non-zero link mode lowers the stress to 0.4 of its value;
                        // in range 2 only mode 1 does so.
                        t[i] = modus ? 0.4 * ratio * t0 : ratio * t0;
                    } else if (t0 < tau.t02) {
                        bereich = 2;
                        // For t0 = 1.2 and t02 = 1.8 the reduced stress is 0.8. The floor of 0.4
                        // t0 can govern only with a joint, because otherwise t012 lies above 0.4
                        // t02 in the rows that have a range 2.
                        t[i] = modus == 1 ? ratio * std::max(t0 * t0 / tau.t02, 0.4 * t0)
                                          : ratio * t0;
                    } else {
                        bereich = 2;
                        // The -1 marks the overloaded flange and is carried into rho_l and asw.
                        // SCHUB_GURT_STREBE alone does not set SCHUB_FEHLER at the end.
                        t[i] = -1.0;
                        bits |= SCHUB_GURT_STREBE;
                    }
                    // With a joint the lower limit is 0, so range 1 is never met and the ranges
                    // are renumbered from 2 and 3 to 1 and 2.
                    if (fuge && bereich > 1) --bereich;
                    r->bereich[i] = bereich;
                    continue;
                }
                if (platte) {
                    const double k = std::round(r->theta_vorgabe) == 0.0
                                         ? std::min(1.0, std::max(0.5, 20.0 / r->h + 0.33))
                                         : std::min(1.0, std::max(0.7, 12.0 / r->h + 0.6));
                    const double l1 = k * (r->bauteilart == 1 ? tau.t011_zweite : tau.t011_platte);
                    if (t0 < l1) {
                        bereich = 1;
                        lim = l1;
                        // A slab below its lower limit needs no links at all, where a beam still
                        // gets 0.4 of the stress.
                        t[0] = modus ? 0.0 : ratio * t0;
                    } else if (t0 <= tau.t02_platte) {
                        bereich = 2;
                        lim = tau.t02_platte;
                        t[0] = modus == 1 ? ratio * std::max(t0 * t0 / tau.t02_platte, 0.4 * t0)
                                          : ratio * t0;
                    } else if (fuge && t0 < tau.t02 + 0.001) {
                        // For a joint t02 lies above t02_platte, in row 1 at 0.525 against 0.35.
                        // Between the two the slab still holds, but with links for the full
                        // stress.
                        bereich = 2;
                        lim = tau.t02;
                        t[0] = ratio * t0;
                    } else {
                        bereich = 2;
                        lim = tau.t02_platte;
                        t[0] = ratio * t0;
                        bits |= SCHUB_STREBE;
                    }
                } else if (t0 < tau.t012) {
                    bereich = 1;
                    lim = tau.t012;
                    t[0] = modus ? 0.4 * ratio * t0 : ratio * t0;
                } else if (t0 < tau.t02) {
                    bereich = 2;
                    lim = tau.t02;
                    t[0] = modus == 1 ? ratio * std::max(t0 * t0 / tau.t02, 0.4 * t0)
                                      : ratio * t0;
                } else if (t0 < tau.t03) {
                    t[0] = ratio * t0;
                    // Range 3 is open only to sections at least 30 cm deep that are not tension
                    // members; for others t02 is already the final limit.
                    if (r->h < 30.0 || (bits & (SCHUB_ZUGGLIED | SCHUB_MINDESTBUEGEL))) {
                        bereich = 2;
                        lim = tau.t02;
                        bits |= SCHUB_STREBE;
                    } else {
                        bereich = 3;
                        lim = tau.t03;
                    }
                } else {
                    bereich = 3;
                    lim = tau.t03;
                    t[0] = ratio * t0;
                    bits |= SCHUB_STREBE;
                }
                if (fuge && bereich > 1) --bereich;
                r->bereich[0] = bereich;
                // Set by the web alone, since flanges leave the pass earlier; VRd_max is therefore
                // never a flange limit.
                grenze = lim;
            }
            r->VRd_max = grenze;
            r->dFtd = 0.0;
        }
        for (int i = 0; i < teile; ++i) r->rho_l[i] = t[i];
        // The factor 175 is 100 cm per metre times the global factor 1.75 on the steel side: bw =
        // 30, t = 1 and 500 N/mm² give 10.5 cm²/m.
        r->asw[0] = 175.0 * r->bw * t[0] / beta_s;
        for (int i = 1; i < teile; ++i)
            r->asw[i] = t[i] < 0.0 ? -1.0 : 175.0 * hf[i] * t[i] / beta_s;
    }

    // Torsion.
    if (T >= 0.001) {
        const double tef = r->t_ef > 0.001 ? r->t_ef : 2.0 * std::min(r->rand_oben, r->rand_unten);
        r->t_ef = tef;
        Teil teil[3] = {};
        double tauT[3] = {0.0, 0.0, 0.0}, anteil[3] = {1.0, 0.0, 0.0};
        double Ak[3] = {0.0, 0.0, 0.0}, uk[3] = {0.0, 0.0, 0.0};
        if (r->form == 0 || r->form == 1 || r->form == 2) {
            const double hw = r->form == 0 ? r->h
                              : r->form == 1 ? r->h - r->hf_oben / 2.0
                                             : r->h - r->hf_oben / 2.0 - r->hf_unten / 2.0;
            teil[0] = {r->bw, hw, 0.0, 0.0};
            if (teile > 1) teil[1] = {r->b_oben, r->hf_oben, 0.0, 0.0};
            if (teile > 2) teil[2] = {r->b_unten, r->hf_unten, 0.0, 0.0};
            double summe = 0.0;
            for (int i = 0; i < teile; ++i) {
                // The smaller side goes first. Torsion is then shared by stiffness IT, so a web
                // with 3 of 4 parts carries 0.75 of T.
                Calc_Torsion_Rechteck_Tabelle(std::min(teil[i].breite, teil[i].tiefe),
                                              std::max(teil[i].breite, teil[i].tiefe), &teil[i].WT,
                                              &teil[i].IT);
                summe += teil[i].IT;
            }
            for (int i = 0; i < teile; ++i) {
                anteil[i] = summe > 0.0 ? teil[i].IT / summe : 0.0;
                tauT[i] = teil[i].WT > 0.0 ? 1000.0 * T * anteil[i] / teil[i].WT : 0.0;
                const double bk = teil[i].breite - tef;
                const double hk = i == 0   ? r->h - r->rand_oben - r->rand_unten
                                  : i == 1 ? r->hf_oben - 2.0 * r->rand_oben
                                           : r->hf_unten - 2.0 * r->rand_unten;
                // Both sides are tested singly because two negative ones would give a positive
                // area and pass the later test of Ak.
                if (bk < 0.001 || hk < 0.001) bits |= SCHUB_TORSION_FEHLER;
                Ak[i] = bk * hk;
                uk[i] = 2.0 * (bk + hk);
            }
        } else if (kreis) {
            const double p = kPi / 2.0 * (std::pow(ra, 4) - std::pow(ri, 4));
            tauT[0] = p > 0.0 ? 1000.0 * T * ra / p : 0.0;
            const double rk = ra - r->rand_unten;
            if (rk < 0.001) bits |= SCHUB_TORSION_FEHLER;
            Ak[0] = kPi * rk * rk;
            uk[0] = 2.0 * kPi * rk;
        } else {
            double tmin = tef;
            // A closed tube has its highest stress in the thinnest wall; walls given as 0 are
            // passed over.
            for (double w : r->wand)
                if (w > 0.001) tmin = std::min(tmin, w);
            const double bk = r->bw - tef, hk = r->h - r->rand_oben - r->rand_unten;
            if (bk < 0.001 || hk < 0.001) bits |= SCHUB_TORSION_FEHLER;
            Ak[0] = bk * hk;
            uk[0] = 2.0 * (bk + hk);
            tauT[0] = Ak[0] > 0.0 && tmin > 0.0 ? 1000.0 * T / (2.0 * Ak[0] * tmin) : 0.0;
        }
        for (int i = 0; i < teile; ++i) {
            if (Ak[i] < 0.001) bits |= SCHUB_TORSION_FEHLER;
            // The stresses are stored before the limit test, so they can be read even when torsion
            // fails.
            r->VEd_TV[i] = tauT[i];
        }
        if (!(bits & SCHUB_TORSION_FEHLER)) {
            for (int i = 0; i < teile; ++i)
                if (tauT[i] > tau.t02) bits |= SCHUB_TORSION_FEHLER;
        }
        if (!(bits & SCHUB_TORSION_FEHLER)) {
            for (int i = 0; i < teile; ++i) {
                // A quarter of t02, 0.45 for 1.8, is carried without reinforcement. The bit is set
                // as soon as one part meets this, even if another still needs links.
                if (tauT[i] <= tau.t02 / 4.0) {
                    bits |= SCHUB_TORSION_OHNE;
                    r->asw_T[i] = r->Asl_T[i] = 0.0;
                    continue;
                }
                // The undivided moment is used with the full steel strength, since 1.75 cancels.
                // With f = 1.75, TEd = 20, Ak = 1000, a share of 1 and 500 N/mm² this is 3.5
                // cm²/m; a perimeter of 130 cm makes 4.55 cm² of longitudinal steel.
                r->asw_T[i] = 5e4 * f * std::fabs(r->TEd) * anteil[i] / (Ak[i] * beta_s);
                r->Asl_T[i] = r->asw_T[i] * uk[i] / 100.0;
            }
        }
        // Shear and torsion together.
        if (V >= 0.001) {
            if (bits & (SCHUB_STREBE | SCHUB_TORSION_FEHLER)) {
                bits |= SCHUB_INTERAKTION;
            } else {
                for (int i = 0; i < teile; ++i) {
                    const double t0 = r->VRd_ct[i];
                    // For h of 30 or more, tauT = 0.6 and t0 = 1.2 against 1.8 and 3.0 give 0.33 +
                    // 0.4 = 0.73. Sums up to 1.3 pass, those below 1.31 are stored as 1.3, and
                    // larger ones are kept and set the bit.
                    double w = r->h < 30.0 ? (tauT[i] + t0) / tau.t02
                                           : tauT[i] / tau.t02 + t0 / tau.t03;
                    if (w > 1.3) {
                        if (w < 1.31) w = 1.3;
                        else bits |= SCHUB_INTERAKTION;
                    }
                    r->interaktion[i] = w;
                }
            }
        }
    }
    if (bits & (SCHUB_STREBE | SCHUB_TORSION_FEHLER | SCHUB_INTERAKTION)) bits |= SCHUB_FEHLER;
    return bits;
}
