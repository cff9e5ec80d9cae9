// Shear and torsion design by the current codes after the entry step: family values, link steel,
// section and lever arm, torsion section, strut angle, strut resistance, VRd,ct, links and minimum
// links, the joint, the flange connections and the torsion with its steepened repeat. Internally
// mm, N and N/mm²; resistances are stored in kN, TRd,max in kNm, links in cm²/m.
#include <algorithm>
#include <cmath>

#include "material/ctools.h"
#include "nad/nad_ec2.h"
#include "stbnch/section/param_querschnitt.h"
#include "stbnch/proofs/schub.h"
#include "stbnch/proofs/schub_intern.h"
#include "material/stbmat.h"
#include "material/stbmat_gesetze.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

const double kPi = 3.14159265358979323846;
const double kGrad = kPi / 180.0;

// Takes degrees. An angle of 0 would divide by zero, so callers pass a user angle only after
// testing it against 0.001.
double Cot(double grad) { return 1.0 / std::tan(grad * kGrad); }
// Inverse of Cot, again in degrees: c = 1 gives 45, c = 2.5 gives about 21.8.
double Grad_Aus_Cot(double c) { return std::atan(1.0 / c) / kGrad; }

// Cover c_v,l (cm) of the longitudinal bars in the compression zone: the given one, else 3 cm,
// or 1 cm less than an axis distance of the compression side below 4 cm.
double Deckung_Druckseite(const SchubbemessungRecord* r)
{
    if (r->c_vl > 0.001) return r->c_vl;
    if (std::fabs(r->M) < 0.001) return 3.0;
    // A negative moment puts the bottom in compression, so the axis distance is taken from the
    // side opposite to the tension steel.
    const double a = r->M < 0.0 ? r->rand_unten : r->rand_oben;
    // An axis distance of 3.5 cm gives 2.5 cm, and at 4 cm the rule meets the fixed 3 cm without a
    // jump. A very small distance can give a value at or below zero, for which Hebelarm leaves out
    // its cover limit.
    return a < 4.0 ? a - 1.0 : 3.0;
}

// Working values of one design.
struct Arbeit {
    SchubbemessungRecord* r;
    const MaterialSet* m;
    SchubFamilie fam;
    const NadEC2Parameter* n;
    // All in N/mm² except the factors. zug_grenze is the principal tension up to which the section
    // counts as uncracked, fctd_grenze caps the tensile strength in the state-I resistance, r1 and
    // r2 divide the shear ranges, and kappe caps the strut factor, with 0 meaning no cap.
    double fck, fctm, fcd, eta1, fctk, fctd, fctd_grenze, zug_grenze, c0, r1, r2, kappe;
    double gc, gs;
    bool leicht;
    // annex values (normal or lightweight, bridge where it applies)
    double k1, nu_v, nu_t, nu_1, alpha_cw, vmin_wert;
    // A modus of 1 means that the annex value is used as it stands. Otherwise it is a coefficient:
    // ν is still multiplied by 1 - fck/250, and vmin is worked out from k and fck.
    int vmin_modus, nu_modus, nu1_modus;
    double hochfest;
    // links
    double fywk, fywd, cot_a, sin_a, cos_a;
    bool gitter;
    // section (mm, N)
    double bw, h, d, Ac, sigma_cp, fV, fq, V_strebe, V_red, VEd_TV;
    double b_mittel;  // box: mean of the two outer widths (cm)
    // z_deckung records that the cover rule shortened z, which Fuge undoes for its own lever arm.
    // zone_innen says that the neutral axis lies inside the section.
    bool kreis, zug, druck, ungerissen, z_deckung, zone_innen;
    double z;
    // torsion (mm)
    bool torsion;
    double tef, Ak, uk;
    // strut
    double cot_min, cot_max, cot_t, faktor;
    // False once the user prescribes an angle. Strebe then does not steepen the strut, and
    // Gurtanschluss takes the web angle for the flanges too.
    bool theta_gewaehlt;
    double nu;  // ν of the strut resistance in this pass
    // Number of result slots in use: the web at index 0, then the top and the bottom flange.
    int teile;
};

double Kappe(const Arbeit& a, double f) { return a.kappe > 0.0 ? std::min(f, a.kappe) : f; }

double Strebenfaktor(const Arbeit& a, double cot_t)
{
    // Both forms agree at cot α = 0. With vertical links the factor peaks at 0.5 for cot θ = 1 and
    // falls to 0.345 at 2.5, so a cap of 0.7 can only bite with inclined links.
    if (a.cot_a >= 0.001) return Kappe(a, (cot_t + a.cot_a) / (1.0 + cot_t * cot_t));
    return Kappe(a, 1.0 / (cot_t + 1.0 / cot_t));
}

// A steeper strut is worth trying only while the factor is below its cap, since a capped factor
// cannot grow.
bool Unter_Kappe(const Arbeit& a, double f) { return a.kappe <= 0.0 || f < a.kappe; }

// Step 2: strengths and family values.
void Familienwerte(Arbeit& a)
{
    const BetonKlasse& b = a.m->Beton[0];
    const SchubFamilie& f = a.fam;
    a.fck = b.Fck;
    a.fctm = b.Fctm;
    a.fcd = b.Fcd;
    a.eta1 = b.Eta_1;
    a.fctk = 0.7 * a.fctm;
    a.gc = a.m->Gamma_C;
    a.gs = a.m->Gamma_S;
    a.leicht = b.Leichtbeton != 0;
    const NadEC2Parameter* n = a.n;
    // Without an annex record the coefficient is 0, and the annex fields further down keep the
    // zeros from the initialisation of Arbeit.
    const double crd = !n ? 0.0 : a.leicht ? n->C_lRd_c : f.bruecke ? n->C_Rd_c_Bruecke : n->C_Rd_c;
    a.kappe = 0.0;
    // Norm family 0 keeps this fctd and a tension limit of 0, because the branches below replace
    // the two only for other families. An uncracked section then practically needs to be free of
    // principal tension.
    if (a.m->Normfamilie == 0 || f.oenorm) {
        a.fctd = a.fctk / a.gc;
        a.zug_grenze = 0.0;
    }
    if (f.oenorm) {
        a.fctd_grenze = a.fctd;
        a.c0 = 0.0;
        a.r1 = 0.2;
        a.r2 = 2.0 / 3.0;
        a.kappe = 0.7;
    } else if (f.din) {
        // The recalculated safety factor g goes only into the tensile strengths. The coefficient
        // c0 further down still divides by the plain gc.
        const double g = f.nv0 ? Calc_Beton_Sicherheitsbeiwert(a.m->Bemessungssituation, a.fck,
                                                               a.gc)
                               : a.gc;
        if (a.m->Normfamilie != 0) {
            a.fctd = a.fctk / g;
            a.zug_grenze = 1.0;
        }
        a.fctd_grenze = 2.7 / g;
        a.c0 = f.nv0 ? crd / a.gc : 0.10;
        a.r1 = 0.3;
        a.r2 = 0.6;
    } else {
        if (a.m->Normfamilie != 0) {
            a.fctd = 0.85 * a.fctk / a.gc;
            a.zug_grenze = a.fctd;
        }
        // Setting the cap equal to fctd makes the minimum taken in the state-I formula have no
        // effect for this family.
        a.fctd_grenze = a.fctd;
        a.c0 = crd / a.gc;
        // Outside the German rules both limits are 1.0, so a force that stays below the strut
        // resistance falls into range 1.
        a.r1 = f.de ? 0.3 : 1.0;
        a.r2 = f.de ? 0.6 : 1.0;
    }
    if (n) {
        // Lightweight concrete takes precedence over the bridge values, and these over the normal
        // ones. ν for shear and for torsion has no bridge variant here, and α_cw has no
        // lightweight one.
        a.k1 = a.leicht ? n->K_l1 : f.bruecke ? n->K1_Querkraft_Bruecke : n->K1_Querkraft;
        a.nu_v = a.leicht ? n->Ny_l_V : n->Ny_V;
        a.nu_t = a.leicht ? n->Ny_l_T : n->Ny_T;
        a.nu_1 = a.leicht ? n->Ny_1l : f.bruecke ? n->Ny_1_Bruecke : n->Ny_1;
        a.alpha_cw = f.bruecke ? n->Alpha_cw_Bruecke : n->Alpha_cw;
        a.vmin_wert = a.leicht ? n->Ny_l_min : f.bruecke ? n->Ny_min_Bruecke : n->Ny_min;
        a.vmin_modus = a.leicht ? n->Form_Ny_l_min : f.bruecke ? n->Form_Ny_min_Bruecke
                                                                : n->Form_Ny_min;
        a.nu_modus = a.leicht ? n->Form_Ny_l : n->Form_Ny;
        a.nu1_modus = a.leicht ? n->Form_Ny_1l : f.bruecke ? n->Form_Ny_1_Bruecke : n->Form_Ny_1;
    }
    // The reduction starts at fck = 50, where 1.1 - 50/500 is exactly 1.0, so there is no jump. At
    // fck = 90 it is 0.92.
    a.hochfest = f.ec && !f.de && a.fck / 500.0 >= 0.1 ? 1.1 - a.fck / 500.0 : 1.0;
}

// Step 4: width, area, σcp and the resultant of two shear forces.
bool Querschnitt(Arbeit& a)
{
    SchubbemessungRecord* r = a.r;
    // Must be taken before Kasten_Stegbreite receives the record, because r->bw is read again
    // after that call as the web width.
    a.b_mittel = r->form == 4 ? (r->bw + r->b_oben) / 2.0 : r->bw;
    if (r->form == 4) {
        Kasten_Stegbreite(r);
        if (r->bw < 0.001) return false;
    }
    a.kreis = r->form == 3;
    a.bw = 10.0 * r->bw;
    a.h = 10.0 * r->h;
    a.d = 10.0 * r->d;
    // For the circle the two flange fields carry radii: hf_oben the outer one and hf_unten the
    // inner one, which is 0 for a solid section.
    const double ra = 10.0 * r->hf_oben, ri = 10.0 * r->hf_unten;
    a.Ac = a.kreis ? kPi * (ra * ra - ri * ri) : a.bw * a.h;
    a.sigma_cp = a.Ac > 0.0 ? 1000.0 * r->N / a.Ac : 0.0;
    // Compression is negative. The Eurocode families count at most 0.2 fcd of it, so with fcd = 20
    // the stress stops at -4 N/mm².
    if (a.fam.ec) a.sigma_cp = std::max(a.sigma_cp, -0.2 * a.fcd);
    a.fV = a.fq = 1.0;
    double V = std::fabs(r->VEd);
    if (r->form == 0 && std::fabs(r->VEd_2) > 0.001) {
        double q, ver;
        if (std::fabs(r->VEd) > 0.001) {
            ver = a.h / a.bw;
            // q measures how close the resultant is to the diagonal of the rectangle: 0 for one
            // direction alone, 1 along the diagonal. For 300 x 600 mm with forces of 100 and 50
            // kN, ver is 2 and q is 0.5 * 2 = 1.
            q = std::fabs(r->VEd_2 / r->VEd) * ver;
        } else {
            ver = a.bw / a.h;
            q = std::fabs(r->VEd / r->VEd_2) * ver;
            a.bw = a.h;
        }
        V = std::sqrt(r->VEd * r->VEd + r->VEd_2 * r->VEd_2);
        // Beyond the diagonal the second direction leads. q is inverted to stay within 0 to 1, and
        // width and side ratio are switched to the other direction.
        if (q > 1.0) {
            q = 1.0 / q;
            a.bw *= ver;
            ver = 1.0 / ver;
        }
        const double w = std::sqrt(q);
        // The width moves towards the smaller side as q grows. In the example with q = 1 it stays
        // 300 mm, the strut divisor fV becomes 5/3, and with s = 0.5 the link factor fq becomes
        // 2/√1.25 = 1.79.
        a.bw *= 1.0 + (std::min(ver, 1.0) - 1.0) * w;
        a.fV = std::min(1.0 + 2.0 / 3.0 * w, 5.0 / 3.0);
        const double s = 1.0 / ver < 1.0 ? 1.0 / ver : ver;
        a.fq = std::max(1.0, std::min(2.0, 1.0 + (2.0 / std::sqrt(s * s + 1.0) - 1.0) * w));
    }
    a.V_red = 1000.0 * std::fabs(r->VEd_red);
    a.V_strebe = std::max(1000.0 * V, a.V_red);
    return true;
}

// Step 5: lever arm, with the state-I check. 0, or the bits of a failed cover rule.
int32_t Hebelarm(Arbeit& a, int32_t& bits)
{
    SchubbemessungRecord* r = a.r;
    double xi = r->xi;
    // With neither a zone depth nor a lever arm factor given, the limiting depth of the
    // compression zone stands in, so x is then not zero merely because the input was left out.
    if (xi < 0.001 && r->zeta < 0.001) xi = Calc_Grenz_Druckzonenhoehe(a.m, 0.0);
    double x = xi * a.d;
    if (x < 0.001 * 10.0) x = 0.0;
    double H = r->hoehe_d ? a.d : a.h;
    // Snapping x to the full height keeps rounding from leaving a neutral axis just inside the
    // edge, which would count as a cracked section in bending.
    if (std::fabs(x - H) <= 0.01) x = H;
    double tiefe = a.h;
    double ra = 10.0 * r->hf_oben;
    const double ri = 10.0 * r->hf_unten;
    a.ungerissen = false;
    if (r->zustand_I) {
        double s1 = 0.0, s2 = 0.0, s3 = 0.0, s4 = 0.0;
        const int ok = a.kreis ? Calc_Hauptspannungen(3, r->h, 2.0 * r->hf_unten, 0, 0, 0, 0, r->N,
                                                      r->M, r->VEd, &s1, &s2, &s3, &s4)
                               : Calc_Hauptspannungen(0, r->h, r->bw, 0, 0, 0, 0, r->N, r->M,
                                                      r->VEd, &s1, &s2, &s3, &s4);
        // Without principal stresses the section goes on as cracked.
        if (ok && s1 < a.zug_grenze + 0.001) {
            // The major principal stress stays below the family's tension limit. This flag later
            // selects the state-I resistance and rules out designed links.
            a.ungerissen = true;
            bits |= SCHUB_UNGERISSEN;
            H = a.h;
            if (x > 0.0 && x < a.h - 0.01) {
                // Only the compressed depth x counts from here on. Because H becomes x as well,
                // the test for an inner neutral axis below fails, and a section under compression
                // gets the lever arm of a fully compressed one, z = 2/3 x.
                tiefe = H = x;
                if (a.kreis) {
                    const double rr = x / kPi < ri ? ra : x / kPi;
                    a.Ac = kPi * (rr * rr - ri * ri);
                    ra = rr;
                } else {
                    a.Ac = a.bw * x;
                }
                // The same axial force now acts on a smaller area, so the stress must be formed
                // and limited again.
                a.sigma_cp = 1000.0 * r->N / a.Ac;
                if (a.fam.ec) a.sigma_cp = std::max(a.sigma_cp, -0.2 * a.fcd);
                bits |= SCHUB_UNGERISSEN_TEIL;
            }
        }
    }
    const bool ohne_zone = x < 0.01 || x > H - 0.01;
    a.zone_innen = !ohne_zone;
    // Tension or compression member only if no neutral axis lies within the height. With N near
    // zero neither flag is set and the bending lever arm applies.
    a.zug = r->N > 0.001 && ohne_zone;
    a.druck = r->N < -0.001 && ohne_zone;
    a.z_deckung = false;
    double z;
    if (a.zug) {
        // With the whole section in tension the steel alone carries, so the rectangle uses the
        // distance between its two reinforcement layers.
        z = a.kreis ? 3.0 * kPi / 8.0 * (ra - 10.0 * r->rand_unten)
                    : tiefe - 10.0 * (r->rand_oben + r->rand_unten);
    } else if (a.druck) {
        // The elastic lever arm I/S: 2/3 h for a rectangle, thus 400 mm at h = 600, and 3π/8 r for
        // a solid circle. A ring whose inner radius reaches the outer one gets 0, which the caller
        // turns into an error.
        if (!a.kreis) z = 2.0 / 3.0 * tiefe;
        else if (ri <= 0.0) z = 3.0 * kPi / 8.0 * ra;
        else if (ra <= ri) z = 0.0;
        else z = 3.0 * kPi / 8.0 * (std::pow(ra, 4) - std::pow(ri, 4)) / (std::pow(ra, 3) - std::pow(ri, 3));
        // There is no tension steel in a compressed section, so the record is cleared and the
        // ratio for VRd,ct becomes zero.
        r->Asl = 0.0;
    } else {
        z = (r->zeta >= 0.001 ? r->zeta : 0.9) * a.d;
        // DIN 1045-1 10.3.4(2): z <= max(d - c_v,l - 30 mm; d - 2 c_v,l), under the rules of
        // DIN 1045-1 and of the Eurocode alike.
        const double cv = 10.0 * Deckung_Druckseite(r);
        if ((a.fam.din || a.fam.ec) && cv > 0.001) {
            // Subtracting the smaller of cover and 30 mm is the same as taking the larger of the
            // two limits. For d = 550 and a cover of 30 mm, z2 is 490 and replaces 0.9 d = 495.
            const double z2 = a.d - cv - std::min(cv, 30.0);
            if (z2 < 0.001) return 0x29;
            if (z2 < z) {
                z = z2;
                a.z_deckung = true;
            }
        }
    }
    a.z = z;
    r->z = z / 10.0;
    return 0;
}

// Step 6: the torsion section. Sets bit 0x20 when the core has no area.
void Torsionsquerschnitt(Arbeit& a, int32_t& bits)
{
    SchubbemessungRecord* r = a.r;
    const SchubFamilie& f = a.fam;
    a.torsion = std::fabs(r->TEd) > 0.001;
    if (!a.torsion) {
        // Without torsion the wall is the web itself: full width and full shear force, so that the
        // strut angle can read the same fields in both cases.
        a.VEd_TV = a.V_red;
        a.tef = a.bw;
        r->VEd_TV[0] = a.VEd_TV / 1000.0;
        r->t_ef = a.tef / 10.0;
        return;
    }
    const double ra = 10.0 * r->hf_oben, ri = 10.0 * r->hf_unten;
    double tef;
    // A given thickness comes first. The German rules take twice the axis distance of the bars,
    // the last branch takes area over perimeter: 300 x 600 mm gives 180000/1800 = 100 mm.
    if (r->t_ef > 0.001) tef = 10.0 * r->t_ef;
    else if (f.din || f.bruecke || f.de)
        tef = a.kreis ? 2.0 * 10.0 * r->rand_unten : 10.0 * (r->rand_oben + r->rand_unten);
    else if (f.oenorm) tef = a.kreis ? ra / 3.0 : std::min(a.bw, a.h) / 6.0;
    else tef = a.kreis ? ra / 2.0 : a.bw * a.h / (2.0 * (a.bw + a.h));
    double hoehe;
    if (a.kreis) {
        // The effective wall of a ring cannot be thicker than the real one.
        if (ri > 0.0) tef = std::min(tef, ra - ri);
        if (f.din && tef > ra) tef = 2.0 * ra - tef;
        const double rk = ra - tef / 2.0;
        a.Ak = kPi * rk * rk;
        a.uk = 2.0 * kPi * rk;
        r->kern = 2.0 * rk / 10.0;
        hoehe = kPi * rk;
    } else {
        const double b = r->form == 4 ? 10.0 * a.b_mittel : a.bw;
        if (Kasten_Vier_Waende(r)) {
            // The thinnest of the four walls governs, since the shear flow runs round through all
            // of them.
            double tmin = r->wand[0];
            for (double w : r->wand) tmin = std::min(tmin, w);
            tef = std::min(tef, 10.0 * tmin);
        }
        double bk = b - tef, hk = a.h - tef;
        if (f.din && tef > std::min(b, a.h) / 2.0) {
            // The core line moves to the other side of the smaller side.
            if (b <= a.h) bk = tef;
            else hk = tef;
            tef = std::min(b, a.h) - tef;
        }
        a.Ak = bk * hk;
        a.uk = 2.0 * (bk + hk);
        r->kern = hk / 10.0;
        hoehe = hk;
    }
    a.tef = tef;
    r->t_ef = tef / 10.0;
    if (a.Ak < 0.001 || a.uk < 0.001) {
        bits |= SCHUB_TORSION_FEHLER;
        // The substitute area only serves the division for VEd_TV below. Torsion ends on the error
        // bit before it would use Ak.
        a.Ak = a.bw * tef;
    }
    const double T = 1e6 * std::fabs(r->TEd);
    // T/(2 Ak) is the shear flow, and multiplied by the wall height it is a force. 20 kNm with Ak
    // = 100000 mm² and 500 mm height gives 50 kN, to which the wall's share of the shear force is
    // added.
    a.VEd_TV = T * hoehe / (2.0 * a.Ak) + a.V_red * tef / a.bw;
    r->VEd_TV[0] = a.VEd_TV / 1000.0;
}

// Step 7: the strut angle.
void Strebenwinkel(Arbeit& a, int32_t& bits)
{
    SchubbemessungRecord* r = a.r;
    const SchubFamilie& f = a.fam;
    const NadEC2Parameter* n = a.n;
    // Without an annex both limits are 1.0, which fixes the strut at 45 degrees.
    a.cot_min = n ? (f.bruecke ? n->Cot_Theta_min_Bruecke : n->Cot_Theta_min) : 1.0;
    a.cot_max = n ? (f.bruecke ? n->Cot_Theta_max_Bruecke : n->Cot_Theta_max) : 1.0;
    if (f.variante_a) {
        a.cot_min = 0.5714285714285714;
        a.cot_max = 1.75;
    }
    if (f.de && r->alpha < 89.0) a.cot_min = 0.5773503;
    if (f.oenorm) {
        const double s = r->strebe_bereich;
        if (std::fabs(s) < 1e-12 || s >= a.fywd - 0.001 || a.torsion) {
            a.cot_min = 0.625;
            a.cot_max = 1.6666666666666667;
        } else if (s < 0.0) {
            a.cot_min = 0.4;
            a.cot_max = 2.5;
        } else {
            // Between zero and the design stress of the links the limits close in linearly. At
            // half of fywd cot θ may run from 0.5 to 2.05.
            Interpolate_Linear_Checked(0.0, 0.4, a.fywd, 0.6, s, &a.cot_min);
            Interpolate_Linear_Checked(0.0, 2.5, a.fywd, 1.6, s, &a.cot_max);
        }
    }
    if (a.leicht && f.ec && f.de) a.cot_max = 2.0;
    const bool vorgabe = r->theta_vorgabe > 0.001;
    a.theta_gewaehlt = !vorgabe;
    bool zug_bit = false;
    double c;
    if (a.gitter) {
        c = vorgabe ? std::min(Cot(r->theta_vorgabe), a.cot_max) : a.cot_max;
        if (c < 1.0) c = 1.0;
    } else if (r->theta_vereinfacht && !(r->theta_vorgabe >= 2.0)) {
        c = 1.2;
        if (a.zug) {
            c = 1.0;
            zug_bit = true;
        }
    } else if (f.din || f.bruecke || f.de) {
        const double b = a.torsion ? a.tef : a.bw;
        // Share of the shear force carried by concrete friction, on the torsion wall or the web.
        // For fck = 30, η1 = 1, no axial force, b = 300 and z = 500 mm it is about 112 kN.
        double vrdc = std::max(0.0, 0.24 * a.eta1 * std::cbrt(a.fck) *
                                        (1.0 + 1.2 * a.sigma_cp / a.fcd) * b * a.z);
        if (a.m->Bemessungssituation == 1 && a.gs > 0.0) vrdc *= 1.5 / a.gs;
        if (a.VEd_TV > vrdc + 1.0) {
            // The condition above keeps the denominator positive. With 300 kN against those 112 kN
            // cot θ becomes 1.2/0.627 = 1.91, then it is held within the limits. A force below the
            // concrete share takes the flattest strut, or the steepest in a tension member.
            c = (1.2 - 1.4 * a.sigma_cp / a.fcd) / (1.0 - vrdc / a.VEd_TV);
            c = std::max(a.cot_min, std::min(a.cot_max, c));
        } else if (a.zug) {
            c = a.cot_min;
            zug_bit = true;
        } else {
            c = a.cot_max;
        }
    } else if (f.ec && a.zug) {
        c = a.cot_min;
        zug_bit = true;
    } else {
        c = a.cot_max;
    }
    // A prescribed angle can only steepen the strut: a computed 1.9 drops to 1.0 for 45 degrees
    // but stays 1.9 for 20 degrees. Where the tension rule has fixed the angle, the prescription
    // is ignored.
    if (vorgabe && !zug_bit) c = std::max(a.cot_min, std::min(c, Cot(r->theta_vorgabe)));
    if (zug_bit) bits |= SCHUB_ZUGGLIED;
    a.cot_t = c;
    r->theta = Grad_Aus_Cot(c);
}

// ν of the strut in a pass: the shear value, or in the EC families' repeated pass the torsion value.
double Nu_Strebe(const Arbeit& a, bool torsion_pass)
{
    const SchubFamilie& f = a.fam;
    // Falls with the design strength: fcd = 20 gives 0.55, and the floor of 0.5 is reached from
    // about 26.7 on.
    if (f.oenorm) return std::max(0.5, 0.7 - 0.0075 * a.fcd);
    if (f.din) return a.nu_1 * a.alpha_cw;
    if (torsion_pass) {
        double nt = a.nu_t;
        if (a.nu_modus != 1) nt *= 1.0 - a.fck / 250.0;
        return nt * a.alpha_cw * a.hochfest;
    }
    double n1 = a.nu_1;
    // With a coefficient of 0.6 and fck = 30 this gives 0.6 * 0.88 = 0.528.
    if (a.nu1_modus != 1) n1 *= 1.0 - a.fck / 250.0;
    return a.alpha_cw * n1 * a.hochfest;
}

double VRd_max_Von(const Arbeit& a, double faktor, double nu)
{
    double v = faktor * nu * a.eta1 * a.fcd * a.bw * a.z / a.fV;
    const SchubbemessungRecord* r = a.r;
    if (a.fam.oenorm && r->N < 0.0 && !a.zone_innen && a.Ac > 0.0) {
        // Numerator and denominator are both in units of 100 N, hence the factor 10 on kN, the
        // bare cm² of As2 and the division by 100. The compression steel relieves the concrete,
        // and the reduction acts only below 1.
        const double g = 1.67 * (1.0 - (-10.0 * r->N - a.fywd * r->As2) / (a.fcd * a.Ac / 100.0));
        if (g < 1.0) v *= g;
    }
    return v;
}

// WEITER goes on to the links, or asks for a repeat when Torsion returns it. ZUR_FUGE skips the
// links, ZUR_TORSION skips links, joint and flanges, and ENDE stops the design.
enum Weiter { WEITER, ZUR_FUGE, ZUR_TORSION, ENDE };

// Step 8: strut resistance, shear check, ΔFtd and range.
Weiter Strebe(Arbeit& a, int32_t& bits, bool torsion_pass)
{
    SchubbemessungRecord* r = a.r;
    if (r->ohne_querkraft) {
        r->asw[0] = r->VRd_ct[0] = r->rho_l[0] = r->dFtd = r->VRd_max = 0.0;
        bits |= SCHUB_OHNE_BUEGEL;
        // ν and the strut factor are still needed without shear, because joint, flanges and
        // torsion read them from Arbeit.
        a.nu = Nu_Strebe(a, torsion_pass);
        a.faktor = Strebenfaktor(a, a.cot_t);
        return ZUR_FUGE;
    }
    a.faktor = Strebenfaktor(a, a.cot_t);
    if (a.fam.ec && !torsion_pass) {
        double nv = a.nu_v;
        if (a.nu_modus != 1) nv *= 1.0 - a.fck / 250.0;
        nv *= a.hochfest;
        // This bound uses d and does not depend on the strut angle, so no steepening is tried when
        // it is exceeded.
        const double grenze = 0.5 * nv * a.bw * a.d * a.fcd;
        if (a.V_strebe > grenze) {
            r->VRd_max = grenze / 1000.0;
            bits |= SCHUB_STREBE;
            a.faktor = 0.0;
            a.nu = nv;
            return ZUR_TORSION;
        }
    }
    a.nu = Nu_Strebe(a, torsion_pass);
    double vrd = VRd_max_Von(a, a.faktor, a.nu);
    r->VRd_max = vrd / 1000.0;
    if (a.V_strebe > vrd + 1.0) {
        bool neu = false;
        if (a.theta_gewaehlt && a.cot_a < 0.001 && a.cot_t > 1.2 && Unter_Kappe(a, a.faktor)) {
            const double basis = a.nu * a.eta1 * a.fcd * a.bw * a.z / a.fV;
            // With vertical links the factor equals sin(2θ)/2, so the needed angle follows
            // directly. V = 400 kN against a basis of 1000 kN gives q = 0.8, 2θ = 53.1 degrees and
            // cot θ = 2.0, whose factor 0.4 carries exactly 400 kN. Above q = 1 even 45 degrees is
            // too little, and the check below rejects it.
            const double q = 2.0 * a.V_strebe / basis;
            const double c = q > 1.0 ? 1.0 : 1.0 / std::tan(0.5 * std::asin(q));
            const double fn = Strebenfaktor(a, c);
            const double vn = VRd_max_Von(a, fn, a.nu);
            if (c <= a.cot_max && vn >= a.V_strebe - 1e-6 && (a.kappe <= 0.0 || fn <= a.kappe)) {
                a.cot_t = c;
                a.faktor = fn;
                bits |= SCHUB_STEILER;
                r->theta = Grad_Aus_Cot(c);
                r->VRd_max = a.V_strebe / 1000.0;
                neu = true;
            }
        }
        if (!neu) {
            bits |= SCHUB_STREBE;
            return ZUR_TORSION;
        }
    }
    // Extra force in the tension chord. It must follow the steepening, as it uses the final angle:
    // 200 kN at cot θ = 2 with vertical links gives 200 kN. Links flatter than the strut would
    // make it negative, hence the floor of 0.
    r->dFtd = std::max(0.0, 0.5 * a.V_red * (a.cot_t - a.cot_a)) / 1000.0;
    const double vmax = 1000.0 * r->VRd_max;
    // With limits of 0.3 and 0.6 and VRd,max = 500 kN, a force of 200 kN lies between 150 and 300
    // and is in range 2.
    r->bereich[0] = a.V_red < a.r1 * vmax + 1.0 ? 1 : a.V_red > a.r2 * vmax + 1.0 ? 3 : 2;
    return WEITER;
}

// v of VRd,ct at ρl, with vmin when asked (bit 0x10000 into vmin_bit).
double Vct_Spannung(const Arbeit& a, double rho, bool* vmin_bit)
{
    const SchubFamilie& f = a.fam;
    const double k = std::min(2.0, 1.0 + std::sqrt(200.0 / a.d));
    // rho is a plain ratio, not per cent. With c0 = 0.10, d = 500 mm, ratio 0.01 and fck = 30, k
    // is 1.63 and v about 0.51 N/mm².
    double v = a.c0 * k * std::cbrt(100.0 * rho * a.fck);
    if (vmin_bit) *vmin_bit = false;
    if (a.r->mindest_vrdct) {
        double vmin;
        if (a.vmin_modus == 1 && !f.din) {
            vmin = a.vmin_wert;
        } else {
            double vb;
            if (f.ec && !f.de) {
                vb = a.vmin_wert;
            } else if (f.de) {
                Interpolate_Linear_Checked(600.0, 0.0525, 800.0, 0.0375, a.d, &vb);
                // The ends are set explicitly so that nothing depends on interpolating outside 600
                // to 800 mm. At d = 700 the value is 0.045, the same as the nv0 branch gives.
                if (a.d <= 600.0) vb = 0.0525;
                if (a.d > 800.0) vb = 0.0375;
            } else if (f.nv0) {
                const double k2 = std::min(0.0, (600.0 - a.d) * 7.5e-5);
                vb = k2 < -0.015 ? 0.0375 : 0.0525 + k2;
            } else {
                vb = 0.0525;
            }
            vmin = vb / a.gc * std::pow(k, 1.5) * std::sqrt(a.fck);
        }
        if (vmin > v) {
            v = vmin;
            if (vmin_bit) *vmin_bit = true;
        }
    }
    return v;
}

double VRd_ct_Von(const Arbeit& a, double rho, bool* vmin_bit)
{
    // This branch leaves vmin_bit untouched, so callers must set it to false first. Compression is
    // negative and therefore raises the resistance here and in the formula below.
    if (a.fam.oenorm) {
        const double tau = Calc_Tau_Rechenwert(a.m->Beton[0].Klassenindex, a.fck);
        return ((1.2 + 40.0 * rho) * tau - 0.15 * a.sigma_cp) * a.bw * a.d;
    }
    return (Vct_Spannung(a, rho, vmin_bit) * a.eta1 - a.k1 * a.sigma_cp) * a.bw * a.d;
}

// Step 9: VRd,ct; sets keine_buegel when the section needs no links.
Weiter Querkraft_Ohne_Buegel(Arbeit& a, int32_t& bits, bool& keine_buegel)
{
    SchubbemessungRecord* r = a.r;
    // Asl is in cm², hence the factor 100: 10 cm² on 300 x 500 mm is 0.0067. More than 2 % does
    // not count. The record stores per cent.
    double rho = std::max(0.0, std::min(0.02, 100.0 * r->Asl / (a.bw * a.d)));
    r->rho_l[0] = 100.0 * rho;
    bool vmin = false;
    double vrdct;
    if (a.ungerissen && !a.fam.oenorm) {
        if (a.fam.din || (a.fam.bruecke && !a.fam.de)) {
            const double fd = std::min(a.fctd, a.fctd_grenze);
            // The shear stress at which the principal tension reaches fd. With fd = 1 and a
            // compressive stress of 3 N/mm² it is √(4 * 1) = 2 N/mm².
            vrdct = std::sqrt(std::max(0.0, (fd - a.sigma_cp) * fd)) * a.bw * a.z;
        } else {
            const double s_lim = a.fcd - 2.0 * std::sqrt(a.fctd * (a.fctd + a.fcd));
            double fcvd2 = a.fctd * a.fctd - a.sigma_cp * a.fctd;
            if (-a.sigma_cp > s_lim) fcvd2 -= Calc_Square((s_lim + a.sigma_cp) / 2.0);
            double kp = a.n ? a.n->K_p : 1.0;
            // With this shape factor the area cancels out, and the resistance is the shear stress
            // times bw times z.
            if (a.fam.de) kp = a.Ac / (a.bw * a.z);
            vrdct = kp > 0.0 ? std::sqrt(std::max(0.0, fcvd2)) * a.Ac / kp : 0.0;
        }
    } else {
        vrdct = VRd_ct_Von(a, rho, &vmin);
    }
    vrdct = std::min(std::max(0.0, vrdct), 1000.0 * r->VRd_max);
    if (vmin) bits |= SCHUB_VMIN;
    r->VRd_ct[0] = vrdct / 1000.0;
    keine_buegel = false;
    if (a.V_red < vrdct + 1.0) {
        keine_buegel = true;
        for (int i = 0; i < a.teile; ++i) r->asw[i] = 0.0;
        // An uncracked section that carries the force alone goes straight to torsion, without
        // minimum links, joint or flanges.
        if (a.ungerissen) return ZUR_TORSION;
        return WEITER;
    }
    if (a.ungerissen) {
        bits |= SCHUB_STREBE;
        return ENDE;
    }
    if (r->bewehrungsmodus > 0 && r->bauteilart >= 1 && !a.zug) {
        const double k = std::min(2.0, 1.0 + std::sqrt(200.0 / a.d));
        double rn;
        if (a.fam.oenorm) {
            const double tau = Calc_Tau_Rechenwert(a.m->Beton[0].Klassenindex, a.fck);
            rn = ((a.V_red / (a.bw * a.d) + 0.15 * a.sigma_cp) / tau - 1.2) / 40.0;
        } else {
            // Solves VRd,ct for the steel ratio. A needed 0.6 N/mm² with c0 = 0.10, k = 1.63, fck
            // = 30 and no axial stress gives 3.68³/3000, about 1.66 %.
            rn = Calc_Cube((a.V_red / (a.bw * a.d) + a.k1 * a.sigma_cp) / (a.c0 * k)) /
                 (100.0 * a.fck);
        }
        rn = std::max(0.0, std::min(0.02, rn));
        bool vm = false;
        // The clamp to 2 % and the strut limit can leave the solved ratio short, so the resistance
        // is calculated anew. If it does not reach the force, the record keeps its values and
        // links are designed.
        const double vn = std::min(std::max(0.0, VRd_ct_Von(a, rn, &vm)), 1000.0 * r->VRd_max);
        if (vn >= a.V_red - 1e-6) {
            r->rho_l[0] = 100.0 * rn;
            r->VRd_ct[0] = vn / 1000.0;
            if (vm) bits |= SCHUB_VMIN;
            keine_buegel = true;
            for (int i = 0; i < a.teile; ++i) r->asw[i] = 0.0;
            bits |= SCHUB_LAENGS_ERHOEHT;
        }
    }
    return WEITER;
}

// Step 10: the links.
void Buegel(Arbeit& a, int32_t& bits)
{
    SchubbemessungRecord* r = a.r;
    const double kc = r->kreis_faktor >= 0.1 && r->kreis_faktor <= 1.0 ? r->kreis_faktor : 1.0;
    // The factor 10 turns mm²/mm into cm²/m: 200 kN, z = 500 mm, fywd = 435 and cot θ = 2 give 4.6
    // cm²/m. A circle factor outside 0.1 to 1.0 counts as 1.
    const double asw = 10.0 * a.fq * a.V_red / ((a.cot_t + a.cot_a) * a.z * a.fywd * kc * a.sin_a);
    r->asw[0] = asw;
    if (r->asw_vorh > asw && asw > 0.001 && a.theta_gewaehlt && a.cot_a < 0.001 &&
        Unter_Kappe(a, a.faktor)) {
        // More links than needed allow a steeper strut at the same force: needed 4, present 6 and
        // cot θ = 2 give 1.33. Only VRd,max in the record changes, which the joint and the
        // interaction read later; the design angle stays.
        const double c = asw * a.cot_t / r->asw_vorh;
        const double fn = Strebenfaktor(a, c);
        r->VRd_max = VRd_max_Von(a, fn, a.nu) / 1000.0;
        bits |= SCHUB_STREBE_VORHANDEN;
    }
}

// Step 11: minimum links.
void Mindestbuegel(Arbeit& a, int32_t& bits)
{
    SchubbemessungRecord* r = a.r;
    if (!r->mindestbuegel) return;
    const SchubFamilie& f = a.fam;
    const double b1 = a.bw * a.sin_a;
    double rho;
    if (f.oenorm) rho = 0.15 * a.fctm / a.fywd;
    else if (f.din) rho = (a.n ? a.n->Rho_w_min : 0.0) * a.fctm / a.fywk;
    else if (f.de) rho = 0.16 * a.fctm / a.fywk;
    else rho = (a.n ? a.n->Rho_w_min : 0.0) * std::sqrt(a.fck) / a.fywk;
    const double vrdct = 1000.0 * r->VRd_ct[0];
    const double bh = a.bw / a.h;
    const bool ueber = a.V_red > vrdct;
    double faktor = 1.0;
    if (r->bauteilart == 1 && !f.oenorm) {
        if (bh < 4.0) faktor = 1.0;
        else if (bh <= 5.0) Interpolate_Linear_Checked(4.0, 1.0, 5.0, ueber ? 0.6 : 0.0, bh, &faktor);
        else faktor = ueber ? 1.0 : 0.0;
    } else if (r->bauteilart >= 2) {
        if (a.V_red < vrdct) {
            faktor = 0.0;
            if (!f.variante_a && !f.oenorm && a.V_red > 1.0 && bh < 5.0) bits |= SCHUB_PLATTE_OHNE;
        } else {
            faktor = 0.6;
        }
    }
    // Ratio times width gives mm²/mm, the 10 makes it cm²/m: 0.001 on 300 mm is 3 cm²/m.
    const double amin = 10.0 * rho * b1 * faktor;
    r->asw_min = amin;
    // Keeps the amount before the minimum is applied, so this must stay ahead of the replacement
    // below.
    r->asw_vor_min = r->asw[0];
    if (r->asw[0] < amin) {
        r->asw[0] = amin;
        bits |= SCHUB_MINDESTBUEGEL;
    }
}

// Step 12: the joint.
void Fuge(Arbeit& a, int32_t& bits)
{
    SchubbemessungRecord* r = a.r;
    if (!r->fuge) return;
    const SchubFamilie& f = a.fam;
    const double bi = r->fuge_breite > 0.001 ? std::min(10.0 * r->fuge_breite, a.bw) : a.bw;
    // The cover rule is not applied to the joint: where it shortened z, the arm goes back to 0.9
    // d.
    const double hebel = a.z_deckung ? 0.9 * a.d : a.z;
    r->fuge_hebelarm = hebel / 10.0;
    r->fuge_anteil = std::max(0.0, std::min(1.0, r->fuge_anteil));
    const double beta = r->fuge_anteil;
    const double nj = r->fuge_n;  // kN/m = N/mm
    const double vmax_v = 1000.0 * r->VRd_max;
    auto bereich_von = [&](double v, double vmax) {
        if (vmax < 0.0) return -1;
        return v < a.r1 * vmax + 0.001 ? 1 : v > a.r2 * vmax + 0.001 ? 3 : 2;
    };
    if (!f.oenorm) {
        r->fuge_rauigkeit = std::max(0, std::min(3, static_cast<int>(r->fuge_rauigkeit)));
        const int k = r->fuge_rauigkeit;
        // In this branch the action and the resistances are forces per length over the joint
        // width, N/mm or kN/m: 200 kN over 500 mm gives 400. The ÖNORM branch further down works
        // with stresses instead.
        const double vEdi = hebel > 0.0 ? beta * a.V_red / hebel : 0.0;
        r->vEdi = vEdi;
        // fuge_n is positive in tension while sn is positive in compression. Tension gives no
        // friction, so sn is set to zero.
        double sn = -nj / bi;
        if (sn < 0.0) {
            sn = 0.0;
            if (CurOb_Application_Number() != 50) bits |= SCHUB_FUGE_ZUG;
        }
        sn = std::min(sn, 0.6 * a.fcd);
        // Tension across the joint takes the adhesion of entry 3 whatever the roughness. The
        // Eurocode families then drop it altogether below.
        const int kc = nj > 0.001 ? 3 : k;
        const double c = a.n ? a.n->Fuge_c[kc] : 0.0;
        const double my = a.n ? a.n->Fuge_My[k] : 0.0;
        const double nyj = a.n ? a.n->Fuge_Ny[k] : 0.0;
        double haft = c * a.eta1 * a.fctd * bi;
        if (f.din && !f.nv0) haft = 0.042 * a.eta1 * c * std::cbrt(a.fck) * bi;
        if (r->fuge_ohne_haftung) haft = f.ec && !f.de ? 0.5 * haft : 0.0;
        if (f.ec && nj > 0.001) haft = 0.0;
        const double vRdi = haft + my * sn * bi;
        r->vRdi = vRdi;
        // Adhesion and friction suffice, so no joint steel is needed and the angle, steel and
        // maximum fields are cleared.
        if (vRdi >= vEdi - 0.001) {
            r->fuge_bereich = 1;
            r->fuge_winkel = r->fuge_bewehrung = r->vRdi_max = 0.0;
            return;
        }
        double cot_j = a.cot_t;
        if (!a.gitter) {
            cot_j = r->fuge_buegelwinkel > 0.001 ? Cot(r->fuge_buegelwinkel) : a.cot_t;
            // Apart from the gitter case the joint strut is kept at 45 degrees or steeper, even if
            // the web strut is flatter.
            cot_j = std::min(std::min(cot_j, a.cot_max), 1.0);
            if (f.din && !f.nv0) {
                const double grenze =
                    1.2 * my / (1.0 - 0.042 * a.eta1 * c * std::cbrt(a.fck) * bi / vEdi);
                if (grenze < 0.995) bits |= SCHUB_FUGE_GRENZE;
                cot_j = std::min(cot_j, grenze);
            }
        }
        r->fuge_winkel = Grad_Aus_Cot(cot_j);
        double vmax;
        if (f.din && !f.nv0) {
            vmax = (cot_j + a.cot_a) / (1.0 + cot_j * cot_j) * a.nu * a.eta1 * a.fcd * bi;
        } else if (f.ec && !f.de) {
            vmax = 0.5 * a.nu * a.eta1 * a.fcd * bi;
        } else {
            vmax = 0.5 * nyj * a.eta1 * a.fcd * bi * a.hochfest;
            // Here the joint may not carry more than the strut of the member itself, converted to
            // a force per length by the lever arm.
            if (f.din && f.nv0 && hebel > 0.0 && vmax > vmax_v / hebel) {
                vmax = vmax_v / hebel;
                bits |= SCHUB_FUGE_VRDMAX;
            }
        }
        r->vRdi_max = vmax;
        if (vEdi > vmax + 0.001) {
            // A steel amount of -1 marks a joint whose strut fails, since no reinforcement can
            // help there.
            r->fuge_bewehrung = -1.0;
        } else if ((f.de || (f.din && f.nv0))) {
            // Only the part beyond vRdi goes to the steel. With 400 against 150 N/mm, μ = 0.7,
            // vertical bars and fywd = 435 it is 6.8 cm²/m. The next branch lacks the factor 1.2
            // and gives 8.2.
            r->fuge_bewehrung = 10.0 * (vEdi - vRdi) / ((1.2 * my * a.sin_a + a.cos_a) * a.fywd);
        } else if (f.ec) {
            r->fuge_bewehrung = 10.0 * (vEdi - vRdi) / ((my * a.sin_a + a.cos_a) * a.fywd);
        } else {
            r->fuge_bewehrung =
                10.0 * (vEdi - my * sn * bi) / ((cot_j + a.cot_a) * a.fywd * a.sin_a);
        }
        r->fuge_bereich = bereich_von(vEdi, vmax);
        if (r->fuge_bewehrung > 0.0 && r->asw[0] < 0.001) bits |= SCHUB_OHNE_BUEGEL;
        return;
    }
    // ÖNORM: stresses.
    static const double kOe[3][5] = {
        {0.4, 1.0, 1.0, 0.5, 2.0}, {0.3, 0.7, 1.1, 0.5, 0.0}, {0.2, 0.5, 1.5, 0.0, 0.0}};
    r->fuge_rauigkeit = std::max(0, std::min(2, static_cast<int>(r->fuge_rauigkeit)));
    const int k = r->fuge_rauigkeit;
    const double vEdi = hebel > 0.0 && bi > 0.0 ? beta * a.V_red / (hebel * bi) : 0.0;
    r->vEdi = vEdi;
    const BetonKlasse& b = a.m->Beton[0];
    double fk;
    if (b.Klassenindex >= 0 && b.Klassenindex <= 4) fk = Get_Klasse_Fck(3, b.Klassenindex);
    else if (b.Klassenindex >= 5 && b.Klassenindex <= 29) fk = Get_Klasse_Fck(1, b.Klassenindex);
    else fk = b.Fck;
    if (fk < 20.0) {
        r->fuge_winkel = r->fuge_bewehrung = -1.0;
        return;
    }
    // The columns of kOe are, by their use: strut factor, friction, dowel factor on √(fywd fcd),
    // share of fywd that clamps the joint, and multiplier of tau for adhesion. The row is the
    // roughness.
    double my = kOe[k][1];
    if (fk < 40.0 && k == 0) my = 0.8;
    const double sn = -nj / bi;
    const double tau = Calc_Tau_Rechenwert(b.Klassenindex, a.fck);
    const double haft = nj > 0.001 ? 0.0 : kOe[k][4];
    const double vRdi = my * sn + haft * tau;
    r->vRdi = vRdi;
    // The angle field carries the friction coefficient under these rules. It is cleared again if
    // no joint steel is needed.
    r->fuge_winkel = my;
    if (vEdi <= vRdi + 0.001) {
        r->fuge_bewehrung = r->fuge_winkel = r->vRdi_max = 0.0;
        return;
    }
    const double vmax = kOe[k][0] * a.nu * a.fcd;
    r->vRdi_max = vmax;
    if (vEdi >= vmax - 0.001) {
        r->fuge_bewehrung = -1.0;
        return;
    }
    // The demand left after adhesion and friction, divided by the stress that one unit of steel
    // ratio contributes through dowel action and clamping.
    const double rho = (vEdi - haft * tau - my * sn) /
                       (kOe[k][2] * std::sqrt(a.fywd * a.fcd) * a.sin_a +
                        kOe[k][3] * a.fywd * (my * a.sin_a + a.cos_a));
    const double widerstand = haft * tau + my * sn +
                              rho * (kOe[k][2] * std::sqrt(a.fywd * a.fcd) * a.sin_a +
                                     kOe[k][3] * a.fywd * (my * a.sin_a + a.cos_a));
    r->fuge_bewehrung = vmax >= widerstand ? 10.0 * bi * rho : -1.0;
    r->fuge_bereich = bereich_von(vEdi, vmax);
}

// Step 13: the flange connections of T-beams and I-sections.
void Gurtanschluss(Arbeit& a, int32_t& bits)
{
    SchubbemessungRecord* r = a.r;
    if (r->form != 1 && r->form != 2) return;
    if (r->delta_x <= 0.001 || std::fabs(r->delta_M) <= 0.001) return;
    for (int i = 1; i < 3; ++i) r->asw[i] = r->VRd_ct[i] = r->rho_l[i] = r->VEd_TV[i] = 0.0;
    // Change of the chord force over the length dx: 50 kNm over a lever arm of 500 mm gives 100
    // kN.
    const double dF = 1e6 * r->delta_M / a.z;  // N
    const double dx = 1000.0 * r->delta_x;     // mm
    const double bw = 10.0 * r->bw;
    for (int i = 1; i <= (r->form == 2 ? 2 : 1); ++i) {
        const double breite = 10.0 * (i == 1 ? r->b_oben : r->b_unten);
        const double hf = 10.0 * (i == 1 ? r->hf_oben : r->hf_unten);
        const double ueber = std::max(0.0, (breite - bw) / 2.0);
        double& anteil = i == 1 ? r->anteil_oben : r->anteil_unten;
        // A negative moment pulls the top flange, a positive one the bottom flange. A member
        // wholly in tension or compression overrides the sign.
        const bool zug = a.zug || (a.zone_innen && (i == 1 ? r->M < -0.001 : r->M > 0.001));
        const bool druck = a.druck || (i == 1 ? r->M > 0.001 : r->M < -0.001);
        double teil;
        if (zug) {
            // A negative share asks for the default of 0.3, or 0 without an overhang. As anteil is
            // a reference, the choice is written back to the record.
            if (anteil < -0.001) anteil = ueber > 0.0 ? 0.3 : 0.0;
            teil = anteil;
        } else if (druck) {
            // One overhang's share of the compressed width: 1000 mm with a 300 mm web leaves 350
            // on each side, a share of 0.35.
            teil = ueber / (2.0 * ueber + bw);
        } else {
            continue;
        }
        const double dFd = std::fabs(dF) * teil;
        // The Eurocode families relate both force and resistance to the cut area hf by dx, the
        // others store kN. Both values use the same divisor and stay comparable.
        const double flaeche = a.fam.ec ? hf * dx * 1e-4 : 1000.0;
        r->VEd_TV[i] = dFd / flaeche;
        // The concrete alone carries the connection up to this limit. The steel then remains at
        // the zero set above, and only the acting value is stored.
        if (dFd <= (a.n ? a.n->K_Anschluss : 0.0) * a.fctd * hf * dx) continue;
        double cot_f = !a.theta_gewaehlt ? a.cot_t
                       : zug ? (a.n ? a.n->Cot_Theta_f_Zuggurt : 1.0)
                             : (a.n ? a.n->Cot_Theta_f_Druckgurt : 1.0);
        if (cot_f <= 0.0) cot_f = 1.0;
        const double FRd = a.nu * a.eta1 * a.fcd * hf * dx / (cot_f + 1.0 / cot_f);
        if (dFd > FRd + 1.0) {
            r->asw[i] = -1.0;
            bits |= SCHUB_GURT_STREBE;
        } else {
            r->asw[i] = 10.0 * dFd / (a.fywd * dx * cot_f);
        }
        r->VRd_ct[i] = FRd / flaeche;
        // For the flanges this field holds the cotangent of the strut angle, not a steel ratio as
        // it does for the web.
        r->rho_l[i] = cot_f;
    }
}

// Step 14: torsion. ENDE, or WEITER to repeat the design with a steepened strut.
Weiter Torsion(Arbeit& a, int32_t& bits, bool wiederholt)
{
    SchubbemessungRecord* r = a.r;
    const SchubFamilie& f = a.fam;
    auto leeren = [&]() {
        for (int i = 0; i < 3; ++i) r->asw_T[i] = r->Asl_T[i] = r->interaktion[i] = 0.0;
    };
    if (!a.torsion) {
        leeren();
        r->TRd_max = 0.0;
        return ENDE;
    }
    // The core has no area, so Ak is only a substitute and must not be used for a torsion
    // resistance.
    if (bits & SCHUB_TORSION_FEHLER) return ENDE;
    double nt;
    if (f.ec) {
        nt = a.nu_t;
        if (a.nu_modus != 1) nt *= 1.0 - a.fck / 250.0;
        nt *= a.alpha_cw * a.hochfest;
    } else {
        nt = Nu_Strebe(a, false);
        if (f.din) nt *= 0.7;
    }
    const double T = 1e6 * std::fabs(r->TEd);
    const double basis = 2.0 * nt * a.eta1 * a.fcd * a.tef * a.Ak;
    double trd = a.faktor * basis;
    r->TRd_max = trd * 1e-6;
    const double vrdct = 1000.0 * r->VRd_ct[0];
    if (!(bits & SCHUB_STREBE) && !f.oenorm) {
        bool ohne;
        const double bw_m = r->bw / 100.0;
        if (f.din || f.de) {
            // Small torsion goes without reinforcement if both limits hold. With bw = 0.3 m, V =
            // 60 kN and T = 3 kNm, T stays below 60 * 0.3/4.5 = 4, and 60 + 45 = 105 kN must not
            // exceed VRd,ct.
            ohne = r->VEd_red > 0.001 && std::fabs(r->TEd) < r->VEd_red * bw_m / 4.5 + 0.001 &&
                   r->VEd_red + 4.5 * std::fabs(r->TEd) / bw_m < r->VRd_ct[0] + 0.001;
        } else {
            const double trdc = 2.0 * a.Ak * a.tef * a.fctd;
            // The other families add the two utilisations linearly against the cracking torque and
            // VRd,ct.
            ohne = trdc > 0.0 && vrdct > 0.0 && T / trdc + a.V_red / vrdct < 1.001;
        }
        if (ohne) {
            leeren();
            bits |= SCHUB_TORSION_OHNE;
            return ENDE;
        }
    }
    if (a.ungerissen) {
        bits |= SCHUB_TORSION_FEHLER | SCHUB_TORSION_UNGERISSEN;
        return ENDE;
    }
    if (T <= trd + 0.01) {
        const double t_ref = T > trd ? trd : T;
        // Steel for one wall, from the shear flow T/(2 Ak). 20 kNm, Ak = 100000 mm², cot θ = 1 and
        // fywd = 435 give 2.3 cm²/m.
        r->asw_T[0] = 10.0 * T / (2.0 * a.Ak * a.cot_t * a.fywd);
        // The longitudinal steel is spread over the core perimeter and grows with cot θ, while the
        // links shrink. The example with a perimeter of 1400 mm gives 3.2 cm².
        r->Asl_T[0] = r->asw_T[0] * a.cot_t * a.cot_t * a.uk / 1000.0;
        if (!(bits & (SCHUB_STREBE | SCHUB_TORSION_FEHLER))) {
            const bool ring = a.kreis && r->hf_unten > 0.0;
            const bool kasten = Kasten_Vier_Waende(r);
            const bool quadrat = (f.din || f.de) && !ring && !kasten;
            const double vmax = 1000.0 * r->VRd_max;
            for (int i = 0; i < a.teile; ++i) {
                if (vmax <= 1.0 || trd <= 0.001 * 1e6) {
                    r->interaktion[i] = -1.0;
                    continue;
                }
                const double t = t_ref / trd, v = a.V_red / vmax;
                // Compact sections under the German rules add squares, rings and four-walled boxes
                // add linearly. Utilisations of 0.6 and 0.7 give 0.85 in the first case and 1.3 in
                // the second.
                double w = quadrat ? t * t + v * v : t + v;
                if (w > 1.0) {
                    // An excess below 1 % is taken as rounding and reported as exactly 1.
                    if (w < 1.01) w = 1.0;
                    else bits |= SCHUB_INTERAKTION;
                }
                r->interaktion[i] = w;
            }
        }
        return ENDE;
    }
    if (!wiederholt && a.cot_t > 1.2 && Unter_Kappe(a, a.faktor)) {
        // Same solution for the angle as in Strebe, now with the torque. Links, chord force and
        // joint depend on the angle, so the whole design is repeated. The flag wiederholt limits
        // this to one repeat.
        const double q = 2.0 * T / basis;
        const double c = q > 1.0 ? 1.0 : 1.0 / std::tan(0.5 * std::asin(q));
        const double fn = Strebenfaktor(a, c);
        if (c <= a.cot_max && fn * basis >= T - 0.01 && (a.kappe <= 0.0 || fn <= a.kappe)) {
            a.cot_t = c;
            bits |= SCHUB_STEILER;
            r->theta = Grad_Aus_Cot(c);
            r->TRd_max = std::fabs(r->TEd);
            return WEITER;
        }
    }
    bits |= SCHUB_TORSION_FEHLER;
    return ENDE;
}

}  // namespace

int32_t Calc_Schub_Neu(SchubbemessungRecord* r)
{
    Arbeit a{};
    a.r = r;
    a.m = r->material;
    a.fam = Get_Schub_Familie(a.m);
    a.n = a.fam.nad;
    Familienwerte(a);
    r->fctd = a.fctd;

    // Step 3: link steel and angle.
    a.fywk = Get_Buegel_Fywk(r->buegelstahl, a.m);
    if (a.fywk <= 0.0 || a.gs <= 0.0) return 0x29;
    a.fywd = a.fywk / a.gs;
    a.gitter = r->buegelstahl == 6;
    if (r->alpha > 89.0 || r->alpha < 0.001) {
        // Angles above 89 degrees or left at zero become exactly vertical, so cot α is a true 0 in
        // the later tests. Flatter links than 45 degrees are raised to 45, and the record shows
        // the angle used.
        r->alpha = 90.0;
        a.cot_a = 0.0;
        a.sin_a = 1.0;
        a.cos_a = 0.0;
    } else {
        if (r->alpha < 45.0) r->alpha = 45.0;
        a.sin_a = std::sin(r->alpha * kGrad);
        a.cos_a = std::cos(r->alpha * kGrad);
        a.cot_a = a.cos_a / a.sin_a;
    }
    if (a.gitter) {
        r->fuge_ohne_haftung = 0;
        r->fuge_anteil = 1.0;
        r->fuge_n = 0.0;
        // Must follow Familienwerte, which sets r1 for the family. The limit is 0.25 below 55
        // degrees, 0.3 at 55 and about 0.35 at 65.
        a.r1 = r->alpha < 55.0 ? 0.25 : 0.3 * (1.0 + std::sin((r->alpha - 55.0) * kGrad));
    }

    if (!Querschnitt(a)) return 0x29;
    a.teile = r->form == 1 ? 2 : r->form == 2 ? 3 : 1;
    int32_t bits = 0;
    const int32_t hebel = Hebelarm(a, bits);
    if (hebel) return hebel;
    if (a.z < 0.001) return 0x29;
    // The order matters: the wall force from the torsion section and the lever arm are both inputs
    // of the strut angle.
    Torsionsquerschnitt(a, bits);
    Strebenwinkel(a, bits);

    bool wiederholt = false, keine_buegel = false;
    for (;;) {
        Weiter w = Strebe(a, bits, wiederholt && a.fam.ec);
        // The repeat leaves out the check without links, since VRd,ct does not depend on the strut
        // angle through the truss. The first pass's keine_buegel and VRd,ct stay in force.
        if (w == WEITER && !wiederholt) w = Querkraft_Ohne_Buegel(a, bits, keine_buegel);
        if (w == ENDE) break;
        if (w == WEITER) {
            if (!keine_buegel) Buegel(a, bits);
            Mindestbuegel(a, bits);
        }
        if (w == WEITER || w == ZUR_FUGE) {
            Fuge(a, bits);
            Gurtanschluss(a, bits);
        }
        if (Torsion(a, bits, wiederholt) != WEITER) break;
        wiederholt = true;
    }
    // Strut, torsion and interaction failures are gathered in one bit. Failures of the joint or a
    // flange show only in their own results and bits.
    if (bits & (SCHUB_STREBE | SCHUB_TORSION_FEHLER | SCHUB_INTERAKTION)) bits |= SCHUB_FEHLER;
    return bits;
}
