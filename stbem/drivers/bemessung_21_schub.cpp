// Shear and torsion pass of the biaxial design driver: after the bending write-back of a pass the
// force records are cut back to the loaded sections (the old code raises small moments at a zero
// crossing), the calculation runs with the shear design, and each section gets the stirrup and
// torsion results of its governing direction, its failure masks and its shear block in the detail
// listing; under a current code one recomputation with the strut angle of the section that needs
// the most stirrups follows, whose larger stirrups replace the stored ones.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "dozuriro/extraction/appextr_end.h"
#include "stbem/drivers/bemessung_15.h"
#include "stbem/drivers/bemessung_21.h"
#include "stbem/drivers/bemessung_abschnitte.h"
#include "stbem/drivers/bemessung_schub.h"
#include "stbem/drivers/bemessung_texte.h"
#include "record/detailtabellen.h"
#include "platform/msvcrt/msvcrt.h"

namespace {

// Direction offsets of the paired values of a result (y first, then z).
enum { RY = 0, RZ = 1 };

// What a section held before its first storing, so that the recomputation stores it afresh.
struct Vorher {
    // Stays false for a section that the first round passed over, and the recomputation then
    // leaves that section alone too.
    bool genommen;
    // The section's mask word before AB_SCHUB and the failure masks of the first round went in.
    // Putting it back keeps a mask raised only at the first strut angle from surviving the second
    // storing.
    int32_t bits;
    // Slot 4 is added to when torsion steel is stored, not overwritten. Without the old value a
    // second storing would count the torsion steel twice: 1.2 plus 0.4 would end at 2.0 instead of
    // 1.6.
    double grad;  // slot 4
};

// The section that needs the most stirrups so far.
struct Groesste {
    // False until the first section is stored, so that section is taken whatever its value, even
    // the -1.0 of a failed one.
    bool gesetzt;
    // Copies of slots 16 and 30 of that section. The stirrup value therefore already includes the
    // existing stirrups wherever the shear design did not fail.
    double asbQ, theta;
};

// Force words of record k, which belongs to the section at c->schnitte[k]. As the listing prints
// them, 1 is N, 2 and 3 are the moments for y and z, 9 and 10 the shear forces for y and z, and 11
// the torsion moment. Words 6 and 7 carry the zero-crossing marks of the old code.
const double* Kraefte(const Calc21Record* r, int k)
{
    return Get_Calc21_Schnittgroessen(&r->Schnittgroessen)[k].w;
}

// Current code: the governing direction into slots 18, 19, 20, 29 and 30.
void Richtung_Neu(const Calc21Ergebnis& e, const double* w, double* res)
{
    // Each direction is rated by its use of the strut capacity, and the more heavily used one
    // supplies all five slots, so that they describe one consistent direction. Only a tie mixes
    // the two.
    const double* s = e.schub;
    const double V[2] = {std::fabs(w[9]), std::fabs(w[10])};
    double c[2];
    // A direction without a strut capacity counts as unused, which avoids the division by zero and
    // lets the other direction govern. With V = 120 and a capacity of 400 the use is 0.3.
    for (int d : {RY, RZ}) c[d] = s[SCHUB21_VRDMAX_Y + d] > 0.001 ? V[d] / s[SCHUB21_VRDMAX_Y + d] : 0.0;
    const bool mark = (e.flags & E21_SCHUB) != 0;
    // With the mark set the stored force comes from the result's own values instead of the plain
    // shear forces. The choice of direction above still compares the plain forces.
    const double F[2] = {mark ? s[SCHUB21_VEDTV_Y] : V[RY], mark ? s[SCHUB21_VEDTV_Z] : V[RZ]};
    // Uses within 0.001 of each other count as equal. 0.310 against 0.300 picks that direction
    // alone, while 0.3005 against 0.300 falls through to the combined values below. A section
    // without shear in either direction lands there as well.
    if (c[RZ] > c[RY] + 0.001 || c[RY] > c[RZ] + 0.001) {
        const int d = c[RZ] > c[RY] ? RZ : RY;
        res[19] = s[SCHUB21_VRDCT_Y + d];
        res[29] = F[d];
        res[30] = s[SCHUB21_THETA_Y + d];
        res[18] = e.worte[SCHUB21_BEREICH_Y + d];
        res[20] = s[SCHUB21_VRDMAX_Y + d];
        return;
    }
    // In a tie each slot takes its own extreme, so the values can come from different directions.
    // The angle is the smaller of the two; if that is 0 and this section governs, Calc_Schub_21
    // does no recomputation.
    res[19] = std::max(s[SCHUB21_VRDCT_Y], s[SCHUB21_VRDCT_Z]);
    res[29] = std::max(F[RY], F[RZ]);
    res[30] = std::min(s[SCHUB21_THETA_Y], s[SCHUB21_THETA_Z]);
    res[18] = std::max(e.worte[SCHUB21_BEREICH_Y], e.worte[SCHUB21_BEREICH_Z]);
    res[20] = std::max(s[SCHUB21_VRDMAX_Y], s[SCHUB21_VRDMAX_Z]);
}

// Step 7: the results of record k into the section's slots and masks.
void Speichern(const Bemessung21Fall* c, Calc21Record* r, int k, Abschnitt* a, Groesste* g)
{
    // The record is changed as well as the section: failed values are set to -1.0 in e itself.
    // Block prints from the same record afterwards, so this has to run before it.
    Calc21Ergebnis& e = r->Ergebnisse[k];
    const double* w = Kraefte(r, k);
    double* s = e.schub;
    double* t = e.werte;
    double* res = a->nachweisWerte;
    const double a0 = r->Buegel_Bestand;
    if (c->neu) {
        // Bit 0x200 is the exceeded shear capacity. The -1.0 marks "no valid stirrups" and must
        // get past the maximum with the existing stirrups further down, which is why that step
        // tests against -0.1.
        if (e.flags & 0x200u) s[SCHUB21_BUEGEL] = -1.0;
        Richtung_Neu(e, w, res);
        res[16] = s[SCHUB21_BUEGEL];
        res[33] = a0;
        // The section keeps at least its existing stirrups, and slot 34 holds what must be added.
        // With 3.0 in place, a need of 5.2 gives 5.2 and 2.2, while a need of 2.0 gives 3.0 and 0.
        if (s[SCHUB21_BUEGEL] > -0.1) {
            res[16] = std::max(res[16], a0);
            res[34] = std::max(0.0, res[16] - a0);
        }
        // Only a strictly larger value replaces the current one, so among equal sections the first
        // supplies the angle for the recomputation.
        if (!g->gesetzt || res[16] > g->asbQ) *g = {true, res[16], res[30]};
    } else {
        // With both direction values at -1.0 the comparison below finds neither larger and falls
        // to y, so the slots are still filled from one direction.
        if (e.flags & 0x200u) s[SCHUB21_VEDTV_Y] = s[SCHUB21_VEDTV_Z] = s[SCHUB21_BUEGEL] = -1.0;
        // Under the old code this bit means a section wholly in compression, for which shear range
        // and design stress do not apply. The current code prints the same bit as minimum
        // reinforcement, so the test must stay in this branch.
        if (e.flags & 0x800u) {
            e.worte[SCHUB21_BEREICH_Y] = e.worte[SCHUB21_BEREICH_Z] = 0;
            s[SCHUB21_VRDMAX_Y] = s[SCHUB21_VRDMAX_Z] = 0.0;
        }
        // The old code picks the direction by the larger value itself, not by the use of a
        // capacity; equal values go to y.
        const int d = s[SCHUB21_VEDTV_Z] > s[SCHUB21_VEDTV_Y] ? RZ : RY;
        res[20] = s[SCHUB21_VRDMAX_Y + d];
        res[18] = e.worte[SCHUB21_BEREICH_Y + d];
        res[19] = s[SCHUB21_VRDCT_Y + d];
        // The old branch stores a fixed strut angle of 45 degrees and leaves the collector g
        // untouched, since only the current code recomputes with another angle.
        res[30] = 45.0;
        res[16] = s[SCHUB21_BUEGEL] > -0.1 ? std::max(s[SCHUB21_BUEGEL], a0) : s[SCHUB21_BUEGEL];
    }
    // Bit 0x400 is the failed torsion design. Both steel values become -1.0 before they are
    // copied, and the longitudinal one then also decides what happens to slot 4.
    if (e.flags & 0x400u) t[SCHUB21_BUEGEL_T] = t[SCHUB21_LAENGS_T] = -1.0;
    res[14] = t[SCHUB21_TORSION];
    res[17] = t[SCHUB21_BUEGEL_T];
    res[15] = t[SCHUB21_LAENGS_T];
    // Negative interaction values count as 0. The result goes to slot 32 under a current code but
    // to slot 29 under the old one, where the current code keeps the governing shear force
    // instead.
    const double U = std::max(0.0, std::max(t[SCHUB21_INTERAKTION_Y], t[SCHUB21_INTERAKTION_Z]));
    if (c->neu) {
        // Torsion moments below 0.002 are treated as numerical noise and stored as exactly 0.
        res[31] = std::fabs(w[11]) < 0.002 ? 0.0 : std::fabs(w[11]);
        res[32] = U;
    } else {
        res[29] = U;
    }
    // Slot 4 is a reinforcement ratio in percent. The torsion steel in cm² is divided by the
    // concrete area in m², with 0.01 joining the units: 6 cm² in a 30 by 50 cm section (0.15 m²)
    // adds 0.4. Failed torsion replaces the whole ratio by -1.0.
    if (t[SCHUB21_LAENGS_T] < -0.1)
        res[4] = -1.0;
    else if (r->Betonflaeche > 0.0)
        res[4] += t[SCHUB21_LAENGS_T] * 0.01 / r->Betonflaeche;
    // The test comes after the torsion steel is added, because that steel alone can push the
    // section to its limit. The limit mask takes precedence; the mask for exceeded shear, torsion
    // or interaction (0x200, 0x400, 0x4000) is set only when the ratio is within bounds.
    if (res[4] > r->Hoechstbewehrung - 0.001)
        Oder(a, AB_GRAD_GRENZE);
    else if (e.flags & 0x4600u)
        Oder(a, 0x14000080u);
}

// Current code, shear lines of a section.
void Querkraft_Neu(FILE* fp, const Bemessung21Fall* c, const Calc21Record* r, const Calc21Ergebnis& e,
                   const double* w)
{
    const double* s = e.schub;
    const double* t = e.werte;
    const uint32_t f = e.flags;
    // An exceeded capacity replaces the whole shear part by one line, because Speichern has
    // already turned the stirrup value into -1.0.
    if (f & 0x200u) {
        // Smaller of two capacities, where a value of 0 or less means "not determined" and is
        // swapped for 10000 so that it cannot win: 250 and 0 give 250.
        auto kleiner = [](double u, double v) {
            return std::min(u > 0.0 ? u : 10000.0, v > 0.0 ? v : 10000.0);
        };
        // Without reinforcement the concrete capacity is the limit that was exceeded; with
        // stirrups it is the strut capacity.
        if (c->unbewehrt)
            crt_fprintf(fp,
                        "%sQuerkraftbemessung:  maximale Tragfähigkeit überschritten (V" MK "\\Rdct" MK
                        "r = %.2f kN) !\n",
                        In, kleiner(s[SCHUB21_VRDCT_Y], s[SCHUB21_VRDCT_Z]));
        else
            crt_fprintf(fp,
                        "%sQuerkraftbemessung:  maximale Tragfähigkeit überschritten (V" MK "\\Rdmax" MK
                        "r = %.2f kN) !\n",
                        In, kleiner(s[SCHUB21_VRDMAX_Y], s[SCHUB21_VRDMAX_Z]));
        return;
    }
    if (s[SCHUB21_VEDTV_Y] <= 0.0 && s[SCHUB21_VEDTV_Z] <= 0.0) return;
    // A check of given reinforcement prints lever arm and compression zone instead of strut angle
    // and strut capacity, and gets no stirrup line.
    const bool sicherheit = r->Berechnungsart == B21_NACHWEIS;
    if (sicherheit) {
        crt_fprintf(fp,
                    "%sQuerkraftnachweis in %s-Richtung:  V" MK "\\Rdct" MK
                    "r = %.2f kN,  z = %.1f cm,  x = %.1f cm\n",
                    In, kY, s[SCHUB21_VRDCT_Y], t[SCHUB21_HEBEL_Y], t[SCHUB21_DRUCKZONE_Y]);
        crt_fprintf(fp,
                    "%s                     %s-Richtung:  V" MK "\\Rdct" MK
                    "r = %.2f kN,  z = %.1f cm,  x = %.1f cm\n",
                    In, kZ, s[SCHUB21_VRDCT_Z], t[SCHUB21_HEBEL_Z], t[SCHUB21_DRUCKZONE_Z]);
    } else if (f & E21_SCHUB) {
        // With the mark set there is one line for both directions: the force is the resultant (30
        // and 40 kN print as 50) and the capacities and angle are read from the z values.
        crt_fprintf(fp,
                    "%sQuerkraftbemessung:  V" MK "\\Ed" MK "r = %.2f kN,  V" MK "\\Rdct" MK
                    "r = %.2f kN,  %s = %.1f°,  V" MK "\\Rdmax" MK "r = %.2f kN\n",
                    In, std::sqrt(w[9] * w[9] + w[10] * w[10]), s[SCHUB21_VRDCT_Z], kTheta,
                    s[SCHUB21_THETA_Z], s[SCHUB21_VRDMAX_Z]);
    } else {
        crt_fprintf(fp,
                    "%sQuerkraftbemessung in %s-Richtung:  V" MK "\\Rdct" MK "r = %.2f kN,  %s = %.1f°,  V" MK
                    "\\Rdmax" MK "r = %.2f kN\n",
                    In, kY, s[SCHUB21_VRDCT_Y], kTheta, s[SCHUB21_THETA_Y], s[SCHUB21_VRDMAX_Y]);
        crt_fprintf(fp,
                    "%s                      %s-Richtung:  V" MK "\\Rdct" MK "r = %.2f kN,  %s = %.1f°,  V" MK
                    "\\Rdmax" MK "r = %.2f kN\n",
                    In, kZ, s[SCHUB21_VRDCT_Z], kTheta, s[SCHUB21_THETA_Z], s[SCHUB21_VRDMAX_Z]);
    }
    // This prints the calculated need itself, not slot 16, which Speichern may have raised to the
    // existing stirrups. The two numbers can therefore differ for the same section.
    if (!sicherheit && !c->unbewehrt) {
        crt_fprintf(fp, "%s %s  a" MK "\\sbQ" MK "r = %.2f cm" MK "/2" MK "r/m", In, kPfeil, s[SCHUB21_BUEGEL]);
        if (f & 0x4021800u) {
            crt_fprintf(fp, "(");
            if (f & 0x1000u) crt_fprintf(fp, " Querschnitt überzogen");
            if (f & 0x800u) crt_fprintf(fp, " Mindestbew.");
            if (f & 0x40000000u) crt_fprintf(fp, " min V" MK "\\Rdct" MK "r");
            if (f & E21_SCHUB) crt_fprintf(fp, " (P.Mark)");
            crt_fprintf(fp, " )");
        }
        crt_fprintf(fp, "\n");
    } else if (f & 0x8000000u) {
        crt_fprintf(fp, sicherheit ? "%s (" : "%s(", In);
        crt_fprintf(fp, " unbewehrt (Querschn.reduz.)");
        crt_fprintf(fp, " )\n");
    }
}

// Current code, torsion and interaction lines of a section.
void Torsion_Neu(FILE* fp, const Bemessung21Fall* c, const Calc21Record* r, const Calc21Ergebnis& e)
{
    const double* s = e.schub;
    const double* t = e.werte;
    const uint32_t f = e.flags;
    const double TRd = t[SCHUB21_TORSION];
    // Failed torsion ends the block here, since the steel values are -1.0 by now and the
    // interaction lines would follow from a design that did not succeed.
    if (f & 0x400u) {
        Print_Torsion_Versagt(fp, (f & 0x10000000u) != 0, TRd);
        return;
    }
    if (TRd <= 0.0) return;
    const bool mark = (f & E21_SCHUB) != 0;
    // The torsion capacity is printed for a direction only if that direction has a combined force;
    // otherwise the line shows 0.
    auto kapazitaet = [TRd](double summe) { return summe != 0.0 ? TRd : 0.0; };
    if (mark) {
        crt_fprintf(fp,
                    "%sTorsionsbemessung:  V" MK "\\EdT+V" MK "r = %.2f kN,  %s = %.1f°,  T" MK "\\Rdmax" MK
                    "r = %.2f kN\n",
                    In, s[SCHUB21_VEDTV_Z], kTheta, s[SCHUB21_THETA_Z], kapazitaet(s[SCHUB21_VEDTV_Z]));
    } else {
        crt_fprintf(fp,
                    "%sTorsionsbemessung in %s-Richtung:  V" MK "\\EdT+V" MK "r = %.2f kN,  %s = %.1f°,  T" MK
                    "\\Rdmax" MK "r = %.2f kN\n",
                    In, kY, s[SCHUB21_VEDTV_Y], kTheta, s[SCHUB21_THETA_Y], kapazitaet(s[SCHUB21_VEDTV_Y]));
        crt_fprintf(fp,
                    "%s                     %s-Richtung:  V" MK "\\EdT+V" MK "r = %.2f kN,  %s = %.1f°,  T" MK
                    "\\Rdmax" MK "r = %.2f kN\n",
                    In, kZ, s[SCHUB21_VEDTV_Z], kTheta, s[SCHUB21_THETA_Z], kapazitaet(s[SCHUB21_VEDTV_Z]));
    }
    crt_fprintf(fp,
                "%s %s  a" MK "\\sbT" MK "r = %.2f cm" MK "/2" MK "r/m,  A" MK "\\sT" MK "r = %.2f cm" MK
                "/2" MK "r\n",
                In, kPfeil, t[SCHUB21_BUEGEL_T], t[SCHUB21_LAENGS_T]);
    const double Uy = t[SCHUB21_INTERAKTION_Y], Uz = t[SCHUB21_INTERAKTION_Z];
    // When the interaction limit is exceeded a single line with the larger value stands in for the
    // formulas. With the mark set only the z value is used, as in the lines above.
    if (f & 0x4000u) {
        Print_Interaktion_Ueberschritten(fp, mark ? std::max(Uz, 0.0) : std::max(Uy, Uz));
        return;
    }
    const MaterialSet& m = r->Materialien;
    const char* hoch = (c->f40 || c->f90 || m.Normkennung_21) ? "" : "2";
    if (mark) {
        crt_fprintf(fp, "%sBemessung für Querkraft und Torsion:  ", In);
        Print_Interaktion_Formel(fp, hoch, std::max(Uz, 0.0));
        return;
    }
    crt_fprintf(fp, "%sBemessung für Querkraft und Torsion in %s-Richtung:  ", In, kY);
    Print_Interaktion_Formel(fp, hoch, std::max(Uy, 0.0));
    crt_fprintf(fp, "%s                                       %s-Richtung:  ", In, kZ);
    Print_Interaktion_Formel(fp, hoch, std::max(Uz, 0.0));
}

// Old code, the shear and torsion lines of a section.
void Block_Alt(FILE* fp, const Bemessung21Fall* c, const Calc21Record* r, const Calc21Ergebnis& e,
               const double* w, const double* res)
{
    // The branches are ordered by severity: exceeded shear, then torsion, then interaction, and
    // only after these the ordinary results. A section with several failure bits shows the first
    // that applies.
    const double* s = e.schub;
    const double* t = e.werte;
    const uint32_t f = e.flags;
    const int32_t* sb = e.worte;
    const char* const y_z[2] = {kY, kZ};
    const char* const kopf[2] = {"%sQuerkraftbemessung in %s-Richtung%s:  ",
                                 "%s                      %s-Richtung%s:  "};
    // Principal compressive stress of a compressed section; shear stresses otherwise.
    const double sigma2[2] = {t[SCHUB21_DRUCKZONE_Y], t[SCHUB21_DRUCKZONE_Z]};
    char grenze[32];
    // The limit is fetched as text because the compressed-section lines print it after a "<" sign.
    Get_Schub_Grenze_Alt(grenze, sizeof grenze, c->o[1] != 0);
    if (f & 0x200u) {
        crt_fprintf(fp, "%sQuerkraftbemessung:  Grenzspannungen überschritten ", In);
        if (f & 0x800u) {
            crt_fprintf(fp,
                        "(%s" MK "/II" MK "r" MK "\\2%s" MK "r = %.3f MN/m" MK "/2" MK "r, %s" MK "/II" MK
                        "r" MK "\\2%s" MK "r = %.3f MN/m" MK "/2" MK "r) !\n",
                        kSigma, kY, sigma2[RY], kSigma, kZ, sigma2[RZ]);
            crt_fprintf(fp, "%sQuerschnitt überdrückt !\n", In);
        } else {
            crt_fprintf(fp,
                        "(%s" MK "\\0%s" MK "r = %.3f MN/m" MK "/2" MK "r, %s" MK "\\0%s" MK
                        "r = %.3f MN/m" MK "/2" MK "r) !\n",
                        kTau, kY, s[SCHUB21_VRDCT_Y], kTau, kZ, s[SCHUB21_VRDCT_Z]);
            if (f & 0x1000u) crt_fprintf(fp, "%sQuerschnitt überzogen !\n", In);
        }
    } else if (f & 0x400u) {
        Print_Torsion_Alt_Ueberschritten(fp, t[SCHUB21_TORSION]);
    } else if (f & 0x4000u) {
        crt_fprintf(fp,
                    "%sQuerkraft- und Torsionsbemessung:  Grenzspannungen überschritten (U" MK "\\V+T" MK
                    "r = %.3lf) !\n",
                    In, std::max(t[SCHUB21_INTERAKTION_Y], t[SCHUB21_INTERAKTION_Z]));
    } else if (s[SCHUB21_VRDCT_Y] > 0.0 || s[SCHUB21_VRDCT_Z] > 0.0 || s[SCHUB21_VRDMAX_Y] > 0.0 ||
               s[SCHUB21_VRDMAX_Z] > 0.0) {
        const double gamma = w[8];
        // A compressed section that also has shear stresses shows its principal stresses in place
        // of the shear range and design stress, both of which Speichern has set to 0.
        if (f & 0x800u) {
            for (int d : {RY, RZ}) {
                crt_fprintf(fp, kopf[d], In, y_z[d], "");
                crt_fprintf(fp,
                            "%s" MK "/I" MK "r" MK "\\1" MK "r = %.3f MN/m" MK "/2" MK "r,  (%s" MK "/II" MK
                            "r" MK "\\2" MK "r = %.3f MN/m" MK "/2" MK "r < %s)\n",
                            kSigma, s[SCHUB21_VRDCT_Y + d], kSigma, std::max(sigma2[d], 0.0), grenze);
            }
            crt_fprintf(fp,
                        "%s %s  %s = %s" MK "/I" MK "r" MK "\\1" MK "r = %.3f MN/m" MK "/2" MK "r,  a" MK
                        "\\sbQ" MK "r = %.2f cm" MK "/2" MK "r/m",
                        In, kPfeil, kTau, kSigma, res[19], s[SCHUB21_BUEGEL]);
            Print_Schub_Gamma(fp, gamma);
            crt_fprintf(fp, "%sQuerschnitt überdrückt !\n", In);
        } else {
            for (int d : {RY, RZ}) {
                crt_fprintf(fp, kopf[d], In, y_z[d], "");
                crt_fprintf(fp,
                            "%s" MK "\\0" MK "r = %.3f MN/m" MK "/2" MK "r,  SB = %d,  %s = %.3f MN/m" MK
                            "/2" MK "r\n",
                            kTau, s[SCHUB21_VRDCT_Y + d], sb[SCHUB21_BEREICH_Y + d], kTau,
                            s[SCHUB21_VRDMAX_Y + d]);
            }
            // The summary line repeats the governing direction from the section's slots, so it
            // relies on Speichern having filled them. Slot 18 is a double and has to be cast,
            // since %d reads an int.
            crt_fprintf(fp,
                        "%s %s  %s" MK "\\0" MK "r = %.3f MN/m" MK "/2" MK "r,  SB = %d,  %s = %.3f MN/m" MK
                        "/2" MK "r,  a" MK "\\sbQ" MK "r = %.2f cm" MK "/2" MK "r/m",
                        In, kPfeil, kTau, res[19], static_cast<int>(res[18]), kTau, res[20], s[SCHUB21_BUEGEL]);
            Print_Schub_Gamma(fp, gamma);
            if (f & 0x1000u) crt_fprintf(fp, "%sQuerschnitt überzogen !\n", In);
        }
        // The moments raised at a zero crossing (marks in the second part's My and Mz).
        for (int d : {RY, RZ})
            if (w[6 + d] == 1.0)
                crt_fprintf(fp,
                            "%sMomentennulldurchgang - Fehlstelle in %s-Richtung: das Biegemoment wurde "
                            "vergrößert auf %.2lf kNm !\n",
                            In, y_z[d], w[2 + d]);
    } else if (f & 0x800u) {
        // Reached when the section is compressed and all shear stresses are 0: only the principal
        // compressive stress is left to compare with its limit, and no stirrup line follows.
        for (int d : {RY, RZ}) {
            crt_fprintf(fp, kopf[d], In, y_z[d], "");
            crt_fprintf(fp, "%s" MK "/II" MK "r" MK "\\2" MK "r = %.3f MN/m" MK "/2" MK "r < %s\n", kSigma,
                        sigma2[d], grenze);
        }
        crt_fprintf(fp, "%sQuerschnitt überdrückt !\n", In);
    }
    // This stands outside the chain above, so the torsion lines can follow any of its branches.
    if (t[SCHUB21_TORSION] > 0.0) {
        Print_Torsion_Alt(fp, t[SCHUB21_TORSION], t[SCHUB21_BUEGEL_T], t[SCHUB21_LAENGS_T]);
        const char* index = r->Hoehe < 30.0 ? "2" : "3";
        crt_fprintf(fp, "%sBemessung für Querkraft und Torsion in %s-Richtung:  ", In, kY);
        Print_Interaktion_Alt_Formel(fp, index, std::max(t[SCHUB21_INTERAKTION_Y], 0.0));
        crt_fprintf(fp, "%s                                       %s-Richtung:  ", In, kZ);
        Print_Interaktion_Alt_Formel(fp, index, std::max(t[SCHUB21_INTERAKTION_Z], 0.0));
    }
}

// Step 8: the shear block of section a with record k.
void Block(FILE* fp, const Bemessung21Fall* c, const Calc21Record* r, int k, const Abschnitt* a)
{
    // Record k and section a must belong together, and Speichern must have run for the pair: the
    // block mixes values of the record with slots of the section.
    const Calc21Ergebnis& e = r->Ergebnisse[k];
    const double* w = Kraefte(r, k);
    const double* res = a->nachweisWerte;
    const char* index = c->neu ? "Ed" : "";
    const char v = c->neu ? 'V' : 'Q';
    if (c->kind != 6) crt_fprintf(fp, "%sZweiachsige Schubbemessung:\n", In);
    crt_fprintf(fp,
                "%sBemessungsschnittgrößen:  %c" MK "\\%s%s" MK "r = %.2f kN,  %c" MK "\\%s%s" MK
                "r = %.2f kN,  T" MK "\\%s" MK "r = %.2f kNm\n",
                In, v, kY, index, w[9], v, kZ, index, w[10], index, w[11]);
    crt_fprintf(fp,
                "%s                          (N" MK "\\%s" MK "r = %.2f kN,  M" MK "\\%s%s" MK
                "r = %.2f kNm,  M" MK "\\%s%s" MK "r = %.2f kNm)\n",
                In, index, w[1], kY, index, w[2], kZ, index, w[3]);
    if (c->neu) {
        Querkraft_Neu(fp, c, r, e, w);
        Torsion_Neu(fp, c, r, e);
    } else {
        Block_Alt(fp, c, r, e, w, res);
    }
    // The closing result line is for a design only. It is left out after any exceeded limit, where
    // the stirrup or torsion values may be -1.0.
    if (r->Berechnungsart != B21_BEMESSUNG || (e.flags & 0x4600u)) return;
    Print_Schub_Ergebnis(fp, c->unbewehrt != 0, c->neu ? kRho : "\xC6", res[16], res[17], res[15], res[4]);
}

// Steps 7 and 8 over the loaded sections; the number taken. The recomputation takes again the
// sections of the first round, each from what it held before that round.
int Abschnitte(Bemessung21Fall* c, Calc21Record* r, bool wieder, std::vector<Vorher>* vorher, Groesste* g)
{
    int genommen = 0;
    for (size_t k = 0; k < c->schnitte.size(); ++k) {
        // Force record k, result record k and c->schnitte[k] describe the same section; the stored
        // index leads from there to its place in the full list.
        Abschnitt* a = &c->list->eintraege[c->schnitte[k].index];
        Vorher& v = (*vorher)[k];
        if (wieder) {
            // The bit test of the first round would not work here, because that round has itself
            // set AB_SCHUB. The remembered choice decides instead.
            if (!v.genommen) continue;
            a->zustand->bits = v.bits;
            a->nachweisWerte[4] = v.grad;
        } else {
            // A section that already carries both the bending and the shear bit is left as it is,
            // so its stored results are not overwritten.
            if ((Flags(a) & (AB_BIEGUNG | AB_SCHUB)) == (AB_BIEGUNG | AB_SCHUB)) continue;
            // The state has to be saved before the shear bit is set and the results are stored.
            v = {true, a->zustand->bits, a->nachweisWerte[4]};
        }
        ++genommen;
        Oder(a, AB_SCHUB);
        const int kk = static_cast<int>(k);
        // Storing comes before printing, since it writes the -1.0 marks and the slots that Block
        // reads.
        Speichern(c, r, kk, a, g);
        Oeffne_Abschnitt_Block(c->point, a);
        if (ErgebnisListing) Block(ErgebnisListing, c, r, kk, a);
    }
    return genommen;
}

}  // namespace

// Runs after the bending results of the pass are in r. It overwrites the record count, under the
// old code possibly also moments in the force records, and lets the calculation replace the
// results, so whatever is needed from the bending run must be saved beforehand. Only the strut
// angle is put back at the end.
void Calc_Schub_21(Bemessung21Fall* c, Calc21Record* r)
{
    // Steps 1 to 3: heading, a failed bending design, the given reinforcement.
    FILE* fp = Begin_Schub_Detail(
        c->point, !c->neu && r->Schub_Optionen[2] ? "Schub- und Verbundbemessung:" : "Schubbemessung:");
    // Leaves before the force records are touched and without running the shear design.
    if (c->biegung_versagt) {
        Stop_Schub_Nach_Biegung(fp, c->list, c->modus, c->kind);
        return;
    }
    if (fp && c->neu) {
        crt_fprintf(fp, "%sEingangsbewehrung in cm" MK "/2" MK "r:  ", In);
        for (int g = 0; g < r->Gruppen_Anzahl; ++g)
            crt_fprintf(fp, "%sA" MK "\\s0%d" MK "r = %.2f", g ? ",  " : "", g + 1, r->Gruppen[g].As_min);
        crt_fprintf(fp, "\n");
    }
    // Step 4: the loaded records only.
    const int n = static_cast<int>(c->schnitte.size());
    // The records of the loaded sections come first, so setting the count to n is enough to limit
    // the calculation to them.
    r->Schnittgroessen.Anzahl = n;
    // Step 5: the old code's moments at a zero crossing.
    if (!c->neu) {
        // The eccentricity is half a percent of the smaller side: 0.15 for a section of 30 by 50.
        const double ex = 0.005 * std::min(r->Breite, r->Hoehe);
        Calc21Schnittgroesse* kraefte = Get_Calc21_Schnittgroessen(&r->Schnittgroessen);
        for (int k = 0; k < n; ++k) {
            const Calc21Ergebnis& e = r->Ergebnisse[k];
            // These strains are still those of the bending run, as the calculation further down
            // has not replaced them yet. The loop therefore has to stay ahead of it.
            if (!(e.eps[2] < -0.001 || e.eps[0] > 0.001)) continue;
            double* w = kraefte[k].w;
            // Each moment is paired with the shear force of the other axis: the z force with word
            // 2, the y force with word 3. The 1.0 in word 6 or 7 makes Block_Alt report the raised
            // moment.
            if (Raise_Schub_Moment(ex, w[10], &w[2])) w[6] = 1.0;
            if (Raise_Schub_Moment(ex, w[9], &w[3])) w[7] = 1.0;
        }
    }
    // Step 6: the calculation with the shear design; its code does not change the result.
    Bemessung21_Rechnung(r, c->listing, 0);
    // Steps 7 to 9.
    std::vector<Vorher> vorher(c->schnitte.size(), Vorher{false, 0, 0.0});
    Groesste g = {false, 0.0, 0.0};
    // The calculation has run by now, but every loaded section was already finished, so only a
    // short note is printed and no recomputation is tried.
    if (!Abschnitte(c, r, false, &vorher, &g)) {
        if (ErgebnisListing && c->kind != 6)
            crt_fprintf(ErgebnisListing, "%skeine weiteren Ergebnisse\n", In);
        return;
    }
    // The old code works with its fixed angle, and an angle of 0 means that the governing section
    // gave none to recompute with.
    if (!c->neu || g.theta <= 0.001) return;
    // The strut-angle check: one recomputation with the angle of the section that needs the most
    // stirrups; when it needs more somewhere, its results are stored instead.
    const double vorgabe = r->Schub_Winkel;
    // No return may be placed between here and the line that restores the given angle, or later
    // calculations with this record would run with the angle of one section.
    r->Schub_Winkel = g.theta;
    r->Schnittgroessen.Anzahl = n;
    Bemessung21_Rechnung(r, c->listing, 0);
    bool mehr = false;
    // The new need is compared with a value that includes the existing stirrups. With 3.0 in
    // place, a rise from 2.0 to 2.8 does not count, and the first results stay.
    for (int k = 0; k < n; ++k) mehr = mehr || r->Ergebnisse[k].schub[SCHUB21_BUEGEL] > g.asbQ;
    if (mehr) {
        if (ErgebnisListing) Print_Schub_Kontrolle(ErgebnisListing, g.theta);
        // A collector of its own keeps g unchanged. Its angle is not used, so the search ends
        // after one recomputation.
        Groesste zweite = {false, 0.0, 0.0};
        Abschnitte(c, r, true, &vorher, &zweite);
    }
    r->Schub_Winkel = vorgabe;
}
