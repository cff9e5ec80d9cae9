// Shear and torsion pass of the uniaxial design driver: after the bending write-back of a pass the
// force records are cut back to the collected sections (old codes raise a small moment at a zero
// crossing), the calculation runs with the shear design, and each section gets its link, torsion
// and joint results and its shear block in the detail listing; under new codes a strut-angle
// check repeats the calculation once with the angle found.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "dozuriro/extraction/appextr_end.h"
#include "stbem/drivers/bemessung_15.h"
#include "stbem/drivers/bemessung_abschnitte.h"
#include "stbem/drivers/bemessung_schub.h"
#include "stbem/drivers/bemessung_texte.h"
#include "stbnch/calc/calc15_schub.h"
#include "record/detailtabellen.h"
#include "platform/msvcrt/msvcrt.h"
#include "itools/zav_para.h"

namespace {

// Shear and torsion values of one section as written back and listed.
struct Schubwerte {
    // Working copy of the result's flag word. As the listing reads it, 0x1000 is a failed shear
    // design, 0x2000 failed torsion and 0x20000 a failed combination of both. 0x8000 marks a
    // section fully in tension. 0x4000 depends on the code generation: minimum reinforcement under
    // new codes, a section fully in compression under old ones.
    uint32_t flags, flags2;
    double V, M, N, T;
    // Reinforcement values use -1 as the mark of a failed design, so the code tests against -0.1
    // and not against zero; 0 is a valid result meaning that nothing is required.
    double asbQ, asqf, VRdct, VRdmax, theta, z, rho;
    int SB;
    bool fuge;      // listed in the joint form
    bool erhoeht;   // moment raised at a zero crossing
    // Old codes
    double tau0, tau, sigma2, tauT;
};

// Gathers one section from three sources that share index k. N, V and T come from the collected
// section, but M comes from the force record, because step 3 of Calc_Schub_15 may have raised it
// there. The rest comes from the result record, whose slots are read differently for old and new
// codes.
Schubwerte Werte_Von(const Bemessung15Fall* c, const Calc15Record* r, int k,
                     const Bemessung15Schnitt& s)
{
    const Calc15Ergebnis& e = r->Ergebnisse[k];
    const Calc15Kraft& f = r->Schnittgroessen.Kraefte[k];
    Schubwerte w = {};
    w.flags = e.flags, w.flags2 = e.flags2;
    w.N = s.N, w.M = f.w[2], w.T = s.T;
    w.erhoeht = f.w[5] == 1.0;
    // The sign is dropped and anything below 0.002 counts as no shear, so the listing blocks can
    // test for V > 0.
    w.V = std::fabs(s.V) < 0.002 ? 0.0 : std::fabs(s.V);
    w.asbQ = e.schub_1[SB1_BUEGEL];
    w.asqf = e.schub_2[SB2_FUGE];
    w.VRdct = e.schub_1[10];
    w.VRdmax = e.schub_2[SB2_STREBE];
    w.theta = e.schub_1[11];
    w.z = e.schub_1[12];
    w.rho = e.schub_1[SB1_RHO_L];
    w.SB = e.schub_codes[0];
    // Under old codes slots 10 and SB1_RHO_L of schub_1 hold stresses, so they are read a second
    // time here under their other meaning. The joint is not considered on this path.
    if (!c->neu) {
        w.tau0 = e.schub_1[10];
        w.tau = e.schub_1[SB1_RHO_L];
        w.sigma2 = e.schub_1[13];
        w.tauT = e.schub_2[SB2_TOR];
        if (w.flags & 0x1000u) w.tau = w.asbQ = -1.0;
        // With the compression flag set, tau0 is cleared, so Block_Alt enters its normal shear
        // branch only if tau is positive; otherwise it falls through to the short compression
        // message.
        if (w.flags & 0x4000u) w.SB = 0, w.tau0 = 0.0;
        return w;
    }
    // A failed shear design takes precedence over the joint: the section keeps the plain shear
    // form even when the joint check is on.
    if (w.flags & 0x1000u) {
        w.asbQ = -1.0;
    } else if (r->Fugennachweis && (w.asqf < -0.1 || w.asqf > w.asbQ)) {
        // The joint governs when it failed (below -0.1) or needs more links than the shear design.
        // Its forces are stored per metre of lever arm while zj is in cm, hence the factor 0.01:
        // zj = 45 and a stored -200 give f1 = 0.45 and V = 90 kN.
        const double zj = e.schub_3[10], f1 = 0.01 * zj;
        w.V = std::fabs(f1 * e.schub_3[6]);
        w.VRdct = f1 * e.schub_3[7];
        w.VRdmax = f1 * e.schub_3[9];
        w.asbQ = w.asqf;
        w.theta = e.schub_3[8];
        w.z = zj;
        w.SB = e.schub_codes[3];
        w.rho = 0.0;
        // A joint failure is turned into the general failure flag 0x1000. Zurueckschreiben copies
        // these flags back into the result record, so the section's status and the listing both
        // see it.
        if (w.flags2 & 0x4u) {
            w.asbQ = -1.0;
            w.flags |= 0x1000u;
        } else if (w.asbQ < -0.1) {
            w.flags |= 0x1000u;
        }
        w.fuge = true;
    }
    return w;
}

// The layers raised by the longitudinal reinforcement of the shear design; slots 0 to 8 anew.
void Laengsbewehrung(Bemessung15Fall* c, Calc15Record* r, const Calc15Ergebnis& e, double* res)
{
    // Each side's steel is split evenly over two of the slots 21 to 24, and the mode decides which
    // two. As2 goes to 21 and 24 in mode 1, otherwise to 23 and 24; As1 takes the remaining pair.
    // The slots are only ever raised, so a larger bending requirement stands.
    const double l2 = e.As2 / 2.0, l1 = e.As1 / 2.0;
    const int von2[2] = {c->mode == 1 ? 21 : 23, 24};
    const int von1[2] = {c->mode == 1 ? 22 : 21, c->mode == 1 ? 23 : 22};
    for (int j : von2) res[j] = std::max(res[j], l2);
    for (int j : von1) res[j] = std::max(res[j], l1);
    // This raises the given reinforcement in the shared record, not just in this section, so the
    // higher value stays there after the section is done.
    r->Bewehrung_Vorgabe[0] = std::max(r->Bewehrung_Vorgabe[0], e.As2);
    r->Bewehrung_Vorgabe[1] = std::max(r->Bewehrung_Vorgabe[1], e.As1);
    double summe = 0.0;
    for (int j = 0; j < 4; ++j) {
        // Slots 5 to 8 hold what is needed beyond the given layer L, slots 0 to 3 the total. With
        // L = 3 and a requirement of 5 the extra is 2 and the total 5; with a requirement of 2 the
        // extra is 0 and the total stays 3.
        res[5 + j] = std::max(0.0, res[21 + j] - c->L[j]);
        res[j] = c->L[j] + res[5 + j];
        summe += res[j];
    }
    // Reinforcement ratio in percent, 0 if there is no concrete area: a sum of 20 over an area of
    // 0.25 gives 80 * 0.01 = 0.8.
    res[4] = r->Betonflaeche > 0.0 ? summe / r->Betonflaeche * 0.01 : 0.0;
}

// Write-back of one section; the largest slot-16 value and its θ are recorded.
void Zurueckschreiben(Bemessung15Fall* c, Calc15Record* r, int k, Abschnitt* a,
                      const Schubwerte& w, double* max_asbQ, double* max_theta)
{
    Calc15Ergebnis& e = r->Ergebnisse[k];
    // This has to come first: the tests on e.flags further down must also see the failure flag
    // that Werte_Von may have added for the joint.
    e.flags = w.flags;
    double* res = a->nachweisWerte;
    const double vorgabe = r->Buegel_Vorgabe;
    // The meaning of several slots depends on the code generation. Slot 29 is the shear force
    // under new codes but the combined shear and torsion value under old ones, and slots 19 and 20
    // hold resistances or stresses. A reader of these slots must know c->neu.
    if (c->neu) {
        res[19] = w.VRdct;
        res[29] = w.V;
        res[18] = w.SB;
        res[20] = w.VRdmax;
        res[30] = w.theta;
        // Slot 16 is never less than the given links, and slot 34 is the part beyond them. With
        // 2.0 given, a need of 3.5 yields 3.5 and 1.5, a need of 1.2 yields 2.0 and 0. A failure
        // mark passes through unchanged, and slot 34 is then not written.
        res[16] = w.asbQ > -0.1 ? std::max(w.asbQ, vorgabe) : w.asbQ;
        res[33] = vorgabe;
        if (w.asbQ > -0.1) res[34] = std::max(0.0, res[16] - vorgabe);
        if (r->Fugennachweis) res[35] = w.asqf;
    } else {
        res[18] = w.SB;
        res[19] = w.tau;
        res[20] = w.tau0;
        // Old codes have no variable strut angle here, so a fixed 45 degrees is stored.
        res[30] = 45.0;
        res[16] = w.asbQ > -0.1 && w.asbQ < vorgabe ? vorgabe : w.asbQ;
    }
    // The small tolerance keeps the angle of the first section when several need practically the
    // same links.
    if (res[16] > *max_asbQ + 1e-9) *max_asbQ = res[16], *max_theta = res[30];
    // Must run before the torsion part, because it recomputes the ratio in slot 4, to which the
    // torsion steel is then added.
    if (e.flags & 0x800000u) Laengsbewehrung(c, r, e, res);
    // Torsion.
    double asbT = e.schub_1[SB1_BUEGEL_T], AsT = e.schub_1[SB1_LAENGS_T];
    if (e.flags & 0x2000u) asbT = AsT = -1.0;
    if (c->neu) {
        res[31] = std::fabs(w.T) < 0.002 ? 0.0 : std::fabs(w.T);
        res[14] = e.schub_2[6];
        res[32] = e.schub_3[0];
    } else {
        res[14] = w.tauT;
        res[29] = e.schub_3[0];
    }
    res[17] = asbT;
    res[15] = AsT;
    // Failed torsion turns the ratio itself into the failure mark. Otherwise the torsion steel is
    // added to a valid ratio: AsT = 5 over an area of 0.25 adds 0.2 percent. A ratio already
    // marked as failed is left alone.
    if (AsT < -0.1)
        res[4] = -1.0;
    else if (res[4] > -0.1 && r->Betonflaeche > 0.0)
        res[4] += AsT / r->Betonflaeche * 0.01;
    // Exceeding the maximum reinforcement takes precedence over the other failures, so a section
    // gets one of the two status patterns, not both. The margin of 0.001 means that a ratio just
    // reaching the limit counts as exceeding it.
    if (res[4] > r->Hoechstbewehrung - 0.001)
        Oder(a, 0x11000080u);
    else if (e.flags & (0x1000u | 0x2000u | 0x20000u))
        Oder(a, 0x14000080u);
}

// Glyphs of the listing.
struct Achsen {
    const char *achse, *andere, *index;
    char v;
};

// The moment is labelled with achse and the shear force with andere, since bending about one axis
// goes with shear along the other; the mode swaps the two. Kinds 3 and 7 are printed without axis
// letters.
Achsen Achsen_Von(const Bemessung15Fall* c)
{
    const bool ohne = c->kind == 3 || c->kind == 7;
    Achsen t;
    t.achse = ohne ? "" : (c->mode == 0 ? "\xC1" : "\xD3");
    t.andere = ohne ? "" : (c->mode == 0 ? "\xD3" : "\xC1");
    t.index = c->neu ? "Ed" : "";
    t.v = c->neu ? 'V' : 'Q';
    return t;
}

// Prints the design forces. V is the value from Werte_Von, so it is the joint's force where the
// joint governs. The bracket leaves out N for kind 0 and M for kind 1, and the comma appears only
// when both are printed.
void Kraftzeile(FILE* fp, const Bemessung15Fall* c, const Schubwerte& w)
{
    const Achsen t = Achsen_Von(c);
    const bool kreis = c->form == 4;
    const bool torsion = c->kind == 0 || Platten_Art(c->kind);
    if (kreis) {
        if (Platten_Art(c->kind)) crt_fprintf(fp, "%sEinachsige Schubbemessung:\n", In);
        crt_fprintf(fp, "%sBemessungsschnittgrößen:  %c" MK "\\%s" MK "r = %.2f kN", In, t.v,
                    t.index, w.V);
    } else {
        if (Platten_Art(c->kind))
            crt_fprintf(fp, "%sEinachsige Schubbemessung bei Biegung um %s:\n", In, t.achse);
        crt_fprintf(fp, "%sBemessungsschnittgrößen:  %c" MK "\\%s%s" MK "r = %.2f kN", In, t.v,
                    t.andere, t.index, w.V);
    }
    if (torsion) crt_fprintf(fp, ",  T" MK "\\%s" MK "r = %.2f kNm", t.index, w.T);
    crt_fprintf(fp, "  (");
    if (c->kind != 0) {
        crt_fprintf(fp, "N" MK "\\%s" MK "r = %.2f kN", t.index, w.N);
        if (c->kind != 1) crt_fprintf(fp, ",  ");
    }
    if (c->kind != 1) {
        if (kreis)
            crt_fprintf(fp, "M" MK "\\%s" MK "r = %.2f kNm", t.index, w.M);
        else
            crt_fprintf(fp, "M" MK "\\%s%s" MK "r = %.2f kNm", t.achse, t.index, w.M);
    }
    crt_fprintf(fp, ")\n");
}

void Erhoeht(FILE* fp, const Schubwerte& w)
{
    if (w.erhoeht)
        crt_fprintf(fp,
                    "%sMomentennulldurchgang - Fehlstelle: das Biegemoment wurde vergrößert auf "
                    "%.2lf kNm !\n",
                    In, w.M);
}

void Unbewehrt_Zeile(FILE* fp, const Schubwerte& w)
{
    if (w.flags2 & 0x8u) crt_fprintf(fp, "%s (%s%s", In, " unbewehrt (Querschn.reduz.)", " )\n");
}

// Lists shear and torsion under new codes. The two parts are independent: a failed shear design
// does not suppress the torsion lines. A section without shear force and without links gets no
// shear lines at all.
void Block_Neu(FILE* fp, const Bemessung15Fall* c, const Calc15Record* r, const Calc15Ergebnis& e,
               const Schubwerte& w)
{
    if (w.flags & 0x1000u) {
        Erhoeht(fp, w);
        crt_fprintf(fp, "%sQuerkraftbemessung:  ", In);
        if (w.fuge) {
            crt_fprintf(fp, "Fuge: V" MK "\\Ed" MK "r = %.2f kN,  z = %.1f cm,  ", w.V, w.z);
            // In the joint form a negative angle is a mark, not an angle: the method itself is not
            // permitted for this section, so no resistance is quoted.
            if (w.theta < -0.1)
                crt_fprintf(fp, "zul cot %s < 1  %s  Verfahren nicht zulässig !\n", kTheta, kPfeil);
            else
                crt_fprintf(fp, "max. Tragf. überschritten (V" MK "\\Rdmax" MK "r = %.2f kN) !\n",
                            w.VRdmax);
        } else if (c->unbewehrt) {
            crt_fprintf(fp, "maximale Tragfähigkeit überschritten (V" MK "\\Rdct" MK "r = %.2f kN) !\n",
                        w.VRdct);
        } else {
            crt_fprintf(fp, "maximale Tragfähigkeit überschritten (V" MK "\\Rdmax" MK "r = %.2f kN) !\n",
                        w.VRdmax);
        }
    } else if (w.V > 0.0 || w.asbQ > 0.001) {
        Erhoeht(fp, w);
        // A pure check lists only the resistance without links, the lever arm and the depth of the
        // compression zone, which is the relative depth xd times d. Angle and link area belong to
        // the design branch.
        if (r->Berechnungsart == BA_NACHWEIS) {
            crt_fprintf(fp,
                        "%sQuerkraftnachweis:  V" MK "\\Rdct" MK "r = %.2f kN,  z = %.1f cm,  x = %.1f cm\n",
                        In, w.VRdct, w.z, e.xd * e.d);
            Unbewehrt_Zeile(fp, w);
        } else {
            crt_fprintf(fp, "%sQuerkraftbemessung:  %s", In, w.fuge ? "Fuge: " : "");
            char grad[64] = "";
            if (!w.fuge) {
                // The ratio is held in percent and printed in per mille, so 0.45 appears as 4.50.
                // Without either flag a reinforced section gets the note that the ratio is 0; the
                // joint form gets no note.
                if (w.flags & (0x8000000u | 0x10000000u))
                    crt_snprintf(grad, sizeof grad, " (%s" MK "\\l" MK "r = %.2lf%s)", kRho,
                                 w.rho * 10.0, kPromille);
                else if (!c->unbewehrt)
                    crt_snprintf(grad, sizeof grad, " (%s" MK "\\l" MK "r = 0 !)", kRho);
            }
            crt_fprintf(fp,
                        "V" MK "\\Rdct" MK "r = %.2f kN%s,  %s = %.1f°,  z = %.1f cm,  V" MK
                        "\\Rdmax" MK "r = %.2f kN\n",
                        w.VRdct, grad, kTheta, w.theta, w.z, w.VRdmax);
            if (c->unbewehrt) {
                Unbewehrt_Zeile(fp, w);
            } else {
                crt_fprintf(fp, "%s                     ", In);
                if (w.fuge) crt_fprintf(fp, "a" MK "\\sqf" MK "r = %.2f cm" MK "/2" MK "r/m,  ", w.asqf);
                crt_fprintf(fp, "a" MK "\\sbQ" MK "r = %.2f cm" MK "/2" MK "r/m  ", w.asbQ);
                if (w.fuge && (w.flags & 0x80000000u)) {
                    crt_fprintf(fp, "(%s%s", " nur Verbundbew.", " )");
                } else if (w.flags & (0x4000u | 0x8000u | 0x1000000u)) {
                    crt_fprintf(fp, "(");
                    if (w.flags & 0x8000u) crt_fprintf(fp, " Querschnitt überzogen");
                    if (w.flags & 0x4000u) crt_fprintf(fp, " Mindestbewehrung");
                    // This note depends on flags2 but is reached only if one of the three flags
                    // tested above has opened the bracket.
                    if (w.flags2 & 0x100u) crt_fprintf(fp, " min V" MK "\\Rdct" MK "r");
                    crt_fprintf(fp, " )");
                }
                crt_fprintf(fp, "\n");
            }
        }
        if (w.flags & 0x800000u)
            crt_fprintf(fp, "%s%sZuglängsbewehrung erhöht (A" MK "\\sl" MK "r = %.2f cm" MK "/2" MK "r) !\n",
                        In, w.fuge ? "Querkraftbemessung: " : "",
                        std::max(e.schub_1[SB1_AL_UNTEN], e.schub_1[SB1_AL_OBEN]));
    }
    // Torsion.
    if (w.flags & 0x2000u) {
        // From here on schub_2[6] is the torsional resistance; a value above zero is what tells
        // that there is a torsion result to list.
        Print_Torsion_Versagt(fp, (w.flags2 & 0x10u) != 0, e.schub_2[6]);
    } else if (e.schub_2[6] > 0.0) {
        crt_fprintf(fp,
                    "%sTorsionsbemessung:  V" MK "\\EdT+V" MK "r = %.2f kN,  %s = %.1f°,  T" MK
                    "\\Rdmax" MK "r = %.2f kN",
                    In, e.schub_2[SB2_TOR], kTheta, w.theta, e.schub_2[6]);
        crt_fprintf(fp,
                    ",  a" MK "\\sbT" MK "r = %.2f cm" MK "/2" MK "r/m,  A" MK "\\sT" MK "r = %.2f cm" MK
                    "/2" MK "r\n",
                    e.schub_1[SB1_BUEGEL_T], e.schub_1[SB1_LAENGS_T]);
        if (w.flags & 0x20000u) {
            Print_Interaktion_Ueberschritten(fp, e.schub_3[0]);
        } else {
            crt_fprintf(fp, "%sBemessung für Querkraft und Torsion:  ", In);
            Print_Interaktion_Formel(fp, (c->f40 || c->f90) ? "" : "2", e.schub_3[0]);
        }
    }
}

void Gamma_Zeile(FILE* fp, const Calc15Record* r, int k)
{
    Print_Schub_Gamma(fp, r->Schnittgroessen.Kraefte[k].w[6]);
}

// Lists shear and torsion under old codes. The order of the branches is a ranking: failed shear,
// failed torsion, failed combination, then the normal result, and last a compressed section
// without shear stress. The first match decides the shear text; the torsion stress is listed
// separately below.
void Block_Alt(FILE* fp, const Bemessung15Fall* c, const Calc15Record* r, int k,
               const Calc15Ergebnis& e, const Schubwerte& w)
{
    const char* const zeile2 = "%s" MK "/II" MK "r" MK "\\2" MK "r = %.3f MN/m" MK "/2" MK "r";
    if (w.flags & 0x1000u) {
        Erhoeht(fp, w);
        crt_fprintf(fp, "%sQuerkraftbemessung:  Grenzspannungen überschritten ", In);
        if (w.flags & 0x4000u) {
            crt_fprintf(fp, "(");
            crt_fprintf(fp, zeile2, kSigma, w.sigma2);
            crt_fprintf(fp, ") !\n%sQuerschnitt überdrückt !\n", In);
        } else {
            crt_fprintf(fp, "(%s" MK "\\0" MK "r = %.3f MN/m" MK "/2" MK "r) !\n", kTau, w.tau0);
            if (w.flags & 0x8000u) crt_fprintf(fp, "%sQuerschnitt überzogen !\n", In);
        }
    } else if (w.flags & 0x2000u) {
        Print_Torsion_Alt_Ueberschritten(fp, w.tauT);
    } else if (w.flags & 0x20000u) {
        crt_fprintf(fp, "%sQuerkraft- und Torsionsbemessung:  Grenzspannungen überschritten !\n", In);
    } else if (w.tau0 > 0.0 || w.tau > 0.0) {
        Erhoeht(fp, w);
        crt_fprintf(fp, "%sQuerkraftbemessung%s:  ", In, "");
        if (w.flags & 0x4000u) {
            char grenze[32];
            Get_Schub_Grenze_Alt(grenze, sizeof grenze, c->o[1] != 0);
            crt_fprintf(fp,
                        "%s = %s" MK "/I" MK "r" MK "\\1" MK "r = %.3f MN/m" MK "/2" MK "r,  a" MK
                        "\\sbQ" MK "r = %.2f cm" MK "/2" MK "r/m  (",
                        kTau, kSigma, w.tau, w.asbQ);
            // A negative principal stress is shown as 0 here, so the printed comparison with the
            // limit never starts from a negative number.
            crt_fprintf(fp, zeile2, kSigma, std::max(w.sigma2, 0.0));
            crt_fprintf(fp, " < %s)", grenze);
            Gamma_Zeile(fp, r, k);
            crt_fprintf(fp, "%sQuerschnitt überdrückt !\n", In);
        } else {
            crt_fprintf(fp,
                        "%s" MK "\\0" MK "r = %.3f MN/m" MK "/2" MK "r,  SB = %d,  %s = %.3f MN/m" MK
                        "/2" MK "r,  a" MK "\\sbQ" MK "r = %.2f cm" MK "/2" MK "r/m",
                        kTau, w.tau0, w.SB, kTau, w.tau, w.asbQ);
            Gamma_Zeile(fp, r, k);
            if (w.flags & 0x8000u) crt_fprintf(fp, "%sQuerschnitt überzogen !\n", In);
        }
    } else if (w.flags & 0x4000u) {
        char grenze[32];
        Get_Schub_Grenze_Alt(grenze, sizeof grenze, c->o[1] != 0);
        crt_fprintf(fp, "%sQuerkraftbemessung%s:  ", In, "");
        crt_fprintf(fp, zeile2, kSigma, w.sigma2);
        crt_fprintf(fp, " < %s\n%sQuerschnitt überdrückt !\n", grenze, In);
    }
    if (!(w.flags & 0x2000u) && w.tauT > 0.0) {
        Print_Torsion_Alt(fp, w.tauT, e.schub_1[SB1_BUEGEL_T], e.schub_1[SB1_LAENGS_T]);
        // For the circular form Hoehe is doubled before the comparison with 30: a value of 16
        // counts as 32 and takes the other formula. Below 30 the plain sum of the stress ratios is
        // listed against 1.3.
        const double h = c->form == 4 ? 2.0 * r->Hoehe : r->Hoehe;
        const double u = e.schub_3[0];
        crt_fprintf(fp, "%sBemessung für Querkraft und Torsion:  ", In);
        if (h < 30.0)
            crt_fprintf(fp, "(%s" MK "\\T" MK "r+%s" MK "\\0" MK "r)/%s" MK "\\02" MK "r = %.2f %s 1.3\n", kTau,
                        kTau, kTau, u, Get_Relation_Sign_LE(static_cast<float>(u), 1.3f));
        else
            Print_Interaktion_Alt_Formel(fp, "3", u);
    }
}

// Closing line, left out for kinds 3 and 7, for any other calculation type than 0 and for failed
// sections. It reads slots 4, 15, 16 and 17, so Zurueckschreiben must have run for the section.
void Summe(FILE* fp, const Bemessung15Fall* c, const Calc15Record* r, const double* res,
           const Schubwerte& w)
{
    if (c->kind == 3 || c->kind == 7 || r->Berechnungsart != 0) return;
    if (w.flags & (0x1000u | 0x2000u | 0x20000u)) return;
    Print_Schub_Ergebnis(fp, c->unbewehrt != 0, c->neu ? "\xCB" : "\xC6", w.asbQ, res[17], res[15],
                         res[4]);
    if (c->unbewehrt) return;
    // The line above shows the calculated links, this one the value including the given ones: with
    // 2.0 given and 1.2 needed they read 1.20 and 2.00.
    if (r->Buegel_Vorgabe > 0.01)
        crt_fprintf(fp, "%seinschl. Grundbewehrung:  a" MK "\\sbQ" MK "r = %.2f cm" MK "/2" MK "r/m\n",
                    In, res[16]);
}

// Step 5: the sections of the pass not designed yet; the number taken.
int Abschnitte(Bemessung15Fall* c, Calc15Record* r, double* max_asbQ, double* max_theta)
{
    int genommen = 0;
    for (size_t k = 0; k < c->schnitte.size(); ++k) {
        // The position k in schnitte also addresses the force and result records, while s.index
        // finds the entry in the section list. The two must not be mixed up.
        const Bemessung15Schnitt& s = c->schnitte[k];
        Abschnitt* a = &c->list->eintraege[s.index];
        // Both low bits set mean the section is finished. It is not counted, and a return value of
        // 0 tells Calc_Schub_15 that nothing was left to do.
        if ((Flags(a) & 0x3u) == 0x3u) continue;
        ++genommen;
        Oder(a, c->neu && r->Fugennachweis ? 0x2002u : AB_SCHUB);
        const int kk = static_cast<int>(k);
        const Schubwerte w = Werte_Von(c, r, kk, s);
        Zurueckschreiben(c, r, kk, a, w, max_asbQ, max_theta);
        Oeffne_Abschnitt_Block(c->point, a);
        FILE* fp = ErgebnisListing;
        // Without an open listing only the printing is skipped; flags and result slots have been
        // written by then.
        if (!fp) continue;
        const Calc15Ergebnis& e = r->Ergebnisse[kk];
        Kraftzeile(fp, c, w);
        if (c->neu)
            Block_Neu(fp, c, r, e, w);
        else
            Block_Alt(fp, c, r, kk, e, w);
        Summe(fp, c, r, a->nachweisWerte, w);
    }
    return genommen;
}

}  // namespace

void Calc_Schub_15(Bemessung15Fall* c, Calc15Record* r)
{
    // 1. Heading, a failed bending pass, the given reinforcement.
    char text[80];
    crt_snprintf(text, sizeof text, "%s%s:",
                 r->Fugennachweis ? "Schub- und Verbundbemessung" : "Schubbemessung",
                 !Platten_Art(c->kind) ? "" : (c->mode == 0 ? " (\xC1-Richtung)" : " (\xD3-Richtung)"));
    FILE* fp = Begin_Schub_Detail(c->point, text);
    // Leaves before the force records are cut or changed, since the shear design builds on the
    // results of the bending pass.
    if (c->biegung_versagt) {
        Stop_Schub_Nach_Biegung(fp, c->list, c->art, c->kind);
        return;
    }
    if (fp && c->neu) {
        const double* v = r->Bewehrung_Vorgabe;
        if (c->form == 4) {
            // The order of the two values depends on the form: for the circular one entry 1 is the
            // outer layer and entry 0 the inner, listed only if there is a wall thickness;
            // otherwise entry 0 is the top and entry 1 the bottom.
            crt_fprintf(fp, "%sEingangsbewehrung:  A" MK "\\s0a" MK "r = %.2f cm" MK "/2" MK "r", In, v[1]);
            if (r->Gurtdicke > 0.001)
                crt_fprintf(fp, ",  A" MK "\\s0i" MK "r = %.2f cm" MK "/2" MK "r\n", v[0]);
            else
                crt_fprintf(fp, "\n");
        } else {
            crt_fprintf(fp,
                        "%sEingangsbewehrung:  A" MK "\\s0o" MK "r = %.2f cm" MK "/2" MK "r,  A" MK
                        "\\s0u" MK "r = %.2f cm" MK "/2" MK "r\n",
                        In, v[0], v[1]);
        }
    }
    // 2. The collected records only.
    const int n = static_cast<int>(c->schnitte.size());
    // Cuts the record to the collected sections, so that record k belongs to schnitte[k] in the
    // calculation and in Abschnitte. The shorter count and any raised moments remain in the record
    // on return.
    r->Schnittgroessen.Anzahl = n;
    // 3. Old codes: the moment at a zero crossing.
    if (!c->neu) {
        // The strains read here still come from the preceding calculation, so this loop has to run
        // before step 4 overwrites them. Only sections wholly in compression or wholly in tension
        // are considered. L is the smaller side, and 40 gives a factor of 0.2. The mark in w[5] is
        // what Werte_Von later reads to print the note on the raised moment.
        const double L = c->form == 4 ? r->Hoehe : std::min(r->Hoehe, r->Breite);
        for (int k = 0; k < n; ++k) {
            const Calc15Ergebnis& e = r->Ergebnisse[k];
            Calc15Kraft& f = r->Schnittgroessen.Kraefte[k];
            const bool gedrueckt = e.eps_s_max < -0.001;
            const bool gezogen = std::min(e.eps_c_min, e.eps_c_max) > 0.001;
            if (!gedrueckt && !gezogen) continue;
            if (Raise_Schub_Moment(L * 0.005, f.w[7], &f.w[2])) f.w[5] = 1.0;
        }
    }
    // 4. The calculation with the shear design.
    if (Bemessung15_Rechnung(r, c->listing) < 0) return;
    // 5. and 6. The sections, and the strut-angle check.
    double max_asbQ = -1e300, max_theta = 0.0;
    const int genommen = Abschnitte(c, r, &max_asbQ, &max_theta);
    if (!genommen) {
        if (Platten_Art(c->kind) && ErgebnisListing)
            crt_fprintf(ErgebnisListing, "%skeine weiteren Ergebnisse\n", In);
        return;
    }
    if (!c->neu || max_theta <= 0.001) return;
    const double frei = r->Druckstrebenwinkel;
    // Sections may have been designed with different angles. The calculation is repeated with the
    // angle of the section needing the most links, to see whether another section needs more at
    // that angle.
    r->Druckstrebenwinkel = max_theta;
    if (Bemessung15_Rechnung(r, c->listing) >= 0) {
        bool mehr = false;
        for (int k = 0; k < r->Schnittgroessen.Anzahl && k < n; ++k)
            if (r->Ergebnisse[k].schub_1[SB1_BUEGEL] > max_asbQ + 0.001) mehr = true;
        if (mehr) {
            if (ErgebnisListing) Print_Schub_Kontrolle(ErgebnisListing, max_theta);
            Abschnitte(c, r, &max_asbQ, &max_theta);
        }
    }
    // Restored whether or not the repeat succeeded, so the angle found here does not become a
    // fixed input for later calculations with this record.
    r->Druckstrebenwinkel = frei;
}
