// Small routines around the shear design: links' shear capacity, VRd,ct with and without
// reinforcement, minimum shear ratio and column links, the torsion table of a rectangle, the
// checked principal stresses; and the code family and link steel shared by the shear designs.
#include "stbnch/proofs/schub_hilfen.h"

#include <algorithm>
#include <cmath>

#include "material/ctools.h"
#include "nad/nad_ec2.h"
#include "nad/nad_ec69.h"
#include "stbnch/section/param_querschnitt.h"
#include "stbnch/proofs/schub.h"
#include "stbnch/proofs/schub_intern.h"
#include "material/stbmat.h"
#include "material/stbmat_gesetze.h"

namespace {
const double kPi = 3.14159265358979323846;
const double kWurzelHalb = 0.7071067811865476;
}  // namespace

// The ÖNORM flag wins over both Eurocode flags, and a set without any of them falls back to din,
// so exactly one of din, oenorm and ec is true. A null set also counts as din, with nad left null,
// so callers must test nad before reading it.
SchubFamilie Get_Schub_Familie(const MaterialSet* set)
{
    SchubFamilie f{};
    f.nv0 = Get_Norm_Variante() == 0;
    if (!set) {
        f.din = true;
        return f;
    }
    f.oenorm = set->Normkennung_Oenorm != 0;
    f.bruecke = set->Normkennung_21 != 0;
    f.ec = !f.oenorm && (set->Normkennung_EC2 != 0 || f.bruecke);
    f.din = !f.oenorm && !f.ec;
    f.variante_a = f.din && set->Normkennung_Variante != 0;
    f.nad = set->Nad;
    f.de = f.ec && f.nad && f.nad->Basis != 0;
    return f;
}

double Get_Buegel_Fywk(int grade, const MaterialSet* set)
{
    switch (grade) {
    case 0: return 220.0;
    case 1: return 420.0;
    case 2: case 3: case 4: return 500.0;
    case 5: return 870.0;
    case 6: return 420.0;
    case 7: case 8: case 11: return 550.0;
    case 9: case 10: case 12: return 600.0;
    case 13:
        // Multiplying fyd by γs gives a characteristic value, so a caller that divides every grade
        // by Gamma_S gets fyd back.
        if (set && set->Anzahl_Stahl > 0 && set->Stahl) return set->Stahl[0].Fyd * set->Gamma_S;
        return 0.0;
    default: return 0.0;
    }
}

bool Kasten_Vier_Waende(const SchubbemessungRecord* r)
{
    return r->form == 4 && r->wand[0] > 0.001 && r->wand[1] > 0.001 && r->wand[2] > 0.001 &&
           r->wand[3] > 0.001;
}

void Kasten_Stegbreite(SchubbemessungRecord* r)
{
    if (r->form != 4) return;
    if (Kasten_Vier_Waende(r)) {
        r->bw = r->wand[0] + r->wand[1];
        return;
    }
    // The bounds keep the result between the two widths, whichever is larger, even when ξ lies
    // outside 0 .. 1.
    const double lo = std::min(r->bw, r->b_oben), hi = std::max(r->bw, r->b_oben);
    r->bw = std::max(lo, std::min(hi, r->bw + (r->b_oben - r->bw) * (1.0 - r->xi)));
    for (double& w : r->wand) w = 0.0;
}

double Calc_Buegel_Tragfaehigkeit(SchubbemessungRecord* r, double a, int fuge)
{
    const MaterialSet* m = r ? r->material : nullptr;
    if (!m || m->Normfamilie == 0 || m->Normkennung_Oenorm) return -1.0;
    if (std::fabs(a) < 0.001) return 0.0;
    double fywd;
    // Grade 13 takes fyd directly, so unlike the other grades it needs no positive Gamma_S here.
    if (r->buegelstahl == 13) {
        if (m->Anzahl_Stahl < 1 || !m->Stahl) return -1.0;
        fywd = m->Stahl[0].Fyd;
    } else {
        const double fywk = Get_Buegel_Fywk(r->buegelstahl, m);
        if (fywk <= 0.0 || m->Gamma_S <= 0.0) return -1.0;
        fywd = fywk / m->Gamma_S;
    }
    double cot_a, sin_a, cos_a;
    if (r->alpha > 89.0 || r->alpha < 0.001) {
        if (r->alpha < 0.001) r->alpha = 90.0;
        cot_a = 0.0;
        sin_a = 1.0;
        cos_a = 0.0;
    } else if (r->alpha < 45.0) {
        r->alpha = 45.0;
        cot_a = 1.0;
        sin_a = cos_a = kWurzelHalb;
    } else {
        const double w = r->alpha * kPi / 180.0;
        sin_a = std::sin(w);
        cos_a = std::cos(w);
        cot_a = cos_a / sin_a;
    }
    if (!fuge) {
        // θ must already be set and non-zero, since its tangent is the divisor.
        const double cot_t = 1.0 / std::tan(r->theta * kPi / 180.0);
        // With a in cm²/m, fywd in N/mm² and z in cm, the division by 1000 yields kN. Vertical
        // links of 10 cm²/m at 435 N/mm², z = 50 cm and θ = 45° carry 217.5 kN.
        return a / 1000.0 * fywd * r->z * sin_a * (cot_t + cot_a);
    }
    const SchubFamilie f = Get_Schub_Familie(m);
    // Tensile force of the links per metre of joint in kN/m: 10 cm²/m at 435 N/mm² give 435.
    const double q = a / 10.0 * fywd;
    // The clamp keeps the roughness a valid index into the four friction values read here. Without
    // an annex μ is 0, and in the friction formulas only the cosine part of inclined links
    // remains.
    const int k = std::max(0, std::min(3, static_cast<int>(r->fuge_rauigkeit)));
    const double my = f.nad ? f.nad->Fuge_My[k] : 0.0;
    if ((f.din && f.nv0) || f.de) return q * (cos_a + 1.2 * my * sin_a);
    if (f.din) {
        const double cot_j = 1.0 / std::tan(r->fuge_winkel * kPi / 180.0);
        return q * sin_a * (cot_j + cot_a);
    }
    return q * (cos_a + my * sin_a);
}

double Calc_VRd_ct(const MaterialSet* set, int vmin_ein, double d, double bw, double Asl,
                   double sigma_cp, double faktor, int32_t* wort)
{
    if (wort) *wort = 0;
    if (!set || set->Anzahl_Beton < 1 || !set->Beton || d <= 0.0 || bw <= 0.0) return 0.0;
    const BetonKlasse& b = set->Beton[0];
    const SchubFamilie f = Get_Schub_Familie(set);
    const double rho = std::max(0.0, std::min(0.02, Asl / (bw * d)));
    // The size factor reaches its cap of 2 at d = 200 mm and falls with depth, for example to 1.5
    // at d = 800 mm.
    const double k = std::min(2.0, 1.0 + std::sqrt(200.0 / d));
    if (f.oenorm) {
        const double tau = Calc_Tau_Rechenwert(b.Klassenindex, b.Fck);
        // This branch returns early, so neither the minimum value nor the factor affects the ÖNORM
        // result, and the word stays 0.
        return std::max(0.0, ((40.0 * rho + 1.2) * tau - 0.15 * sigma_cp) * bw * d / 1000.0);
    }
    const NadEC2Parameter* n = f.nad;
    const double gc = set->Gamma_C;
    double c0 = 0.0, vmin_wert = 0.0, k1 = 0.0;
    int modus = 2;
    if (n) {
        if (f.bruecke) {
            c0 = n->C_Rd_c_Bruecke / gc;
            vmin_wert = n->Ny_min_Bruecke;
            modus = n->Form_Ny_min_Bruecke;
            k1 = n->K1_Querkraft_Bruecke;
        } else {
            c0 = n->C_Rd_c / gc;
            vmin_wert = n->Ny_min;
            modus = n->Form_Ny_min;
            k1 = n->K1_Querkraft;
        }
    }
    // Must follow the annex block, because it replaces the c0 derived there. The 0.1 is not
    // divided by γc again.
    if (f.din && !f.nv0) c0 = 0.1;
    double v = c0 * k * std::cbrt(100.0 * rho * b.Fck);
    if (vmin_ein) {
        const double kf = std::pow(k, 1.5) * std::sqrt(b.Fck);
        double vmin;
        // Form 1 takes the annex value as the finished stress, so neither γc nor the depth factor
        // is applied to it.
        if (modus == 1) {
            vmin = vmin_wert;
        } else if (f.ec) {
            vmin = vmin_wert / gc * kf;
        } else if (!f.nv0) {
            vmin = 0.0525 / gc * kf;
        } else {
            // The coefficient stays at 0.0525 up to d = 600 mm, falls linearly and is held at
            // 0.0375 from 800 mm on. At d = 700 mm it is 0.0525 - 0.0075 = 0.045.
            double vb = 0.0525 + std::min(0.0, (600.0 - d) * 7.5e-5);
            if (vb - 0.0525 < -0.015) vb = 0.0375;
            vmin = vb / gc * kf;
        }
        if (vmin > v) {
            v = vmin;
            if (wort) *wort |= SCHUB_VMIN;
        }
    }
    // Compression is negative, so subtracting k1 · σcp raises the resistance. Large tension could
    // turn the sum negative, hence the floor at 0. Eta_1 scales only the concrete term, the factor
    // the whole result.
    return std::max(0.0, (b.Eta_1 * v - k1 * sigma_cp) * bw * d * faktor / 1000.0);
}

int32_t Calc_VRd_ct_Zustand_I(SchubbemessungRecord* r)
{
    if (!r || !r->material || r->material->Anzahl_Beton < 1 || !r->material->Beton) return 9;
    if (r->Asl * 100.0 < -0.1 || r->Asl * 100.0 > 0.001) return 9;
    const MaterialSet* m = r->material;
    const BetonKlasse& b = m->Beton[0];
    const SchubFamilie f = Get_Schub_Familie(m);
    const double fctk = 0.7 * b.Fctm;
    double fctd, grenze, zugelassen;
    // Each family sets a design strength, a cap on it and the first principal stress up to which
    // the section counts as uncracked. Here that limit is practically zero, so almost any tension
    // ends in 9.
    if (m->Normfamilie == 0 || f.oenorm) {
        fctd = fctk / m->Gamma_C;
        grenze = fctd;
        zugelassen = 0.001;
    } else if (f.din) {
        const double g = f.nv0 ? Calc_Beton_Sicherheitsbeiwert(m->Bemessungssituation, b.Fck,
                                                               m->Gamma_C)
                               : m->Gamma_C;
        fctd = fctk / g;
        // The cap governs once fctk exceeds 2.7. With fctm = 4.1 and g = 1.5, fctk is 2.87 and
        // fctd 1.91, which is then held at 1.8.
        grenze = 2.7 / g;
        zugelassen = 1.001;
    } else {
        fctd = 0.85 * fctk / m->Gamma_C;
        grenze = fctd;
        zugelassen = fctk / m->Gamma_C + 0.001;
    }
    const bool kreis = r->form == 3;
    // For a circle the two flange fields carry the outer and inner radius. Other forms do not use
    // these values.
    const double ra = r->hf_oben, ri = r->hf_unten;
    double s1 = 0.0, s2 = 0.0, s3 = 0.0, s4 = 0.0;
    const int ok = kreis ? Calc_Hauptspannungen(3, r->h, 2.0 * ri, 0, 0, 0, 0, r->N, r->M, r->VEd,
                                                &s1, &s2, &s3, &s4)
                         : Calc_Hauptspannungen(0, r->h, r->bw, 0, 0, 0, 0, r->N, r->M, r->VEd,
                                                &s1, &s2, &s3, &s4);
    // Without principal stresses the section cannot be shown to be uncracked.
    if (!ok || s1 > zugelassen) return 9;
    int32_t bits = 0;
    double hoehe = r->h, rk = ra;
    const double x = r->xi * r->d;
    // Only a compression zone ending inside the section reduces it. A circle is then replaced by
    // one of radius x / π, but not below the inner radius; if that bound governs, the area becomes
    // 0 and the result is 9.
    if (x > 0.001 && x < r->h - 0.001) {
        hoehe = x;
        rk = std::max(x / kPi, ri);
        bits = SCHUB_UNGERISSEN_TEIL;
    }
    const double Ac = kreis ? kPi * (rk * rk - ri * ri) : r->bw * hoehe;
    if (Ac <= 0.0) return 9;
    const double sigma_cp = 10.0 * r->N / Ac;
    // The lever arm is the second moment of area over the first moment of half the section, which
    // ties V to the peak shear stress. A rectangle 60 cm high gives 40 cm.
    double z;
    if (!kreis) {
        z = 2.0 / 3.0 * hoehe;
    } else if (ri <= 0.0) {
        z = 3.0 * kPi / 8.0 * rk;
    } else {
        z = 3.0 * kPi / 8.0 * (std::pow(rk, 4) - std::pow(ri, 4)) / (std::pow(rk, 3) - std::pow(ri, 3));
    }
    if (m->Normfamilie == 0 || f.oenorm || f.din) {
        const double fd = std::min(fctd, grenze);
        // The root is the shear stress at which the principal tension just reaches fd under σcp.
        // With fd = 1 and σcp = -2 it is √3, so z = 40 cm and bw = 30 cm carry about 208 kN.
        r->VRd_ct[0] = std::sqrt(std::max(0.0, (fd - sigma_cp) * fd)) * z * 10.0 * r->bw * 10.0 /
                       1000.0;
        r->z = z;
        r->fctd = fd;
        return bits;
    }
    const double fcd = b.Fcd;
    const double s_lim = fcd - 2.0 * std::sqrt((fcd + fctd) * fctd);
    double fcvd2 = (fctd - sigma_cp) * fctd;
    // Compression beyond the limit stress lowers the shear strength again. For fcd = 16 and fctd =
    // 1 the limit is 7.75, so σcp = -10 reduces the square from 11 to about 9.74.
    if (s_lim < -sigma_cp) fcvd2 -= Calc_Square((-sigma_cp - s_lim) / 2.0);
    double kp = f.nad ? f.nad->K_p : 1.0;
    // This factor equals Ac / (z · bw), so Ac cancels below and the resistance becomes stress
    // times z times bw. For a full rectangle it is 1.5.
    if (f.de) kp = 100.0 * Ac / (z * 10.0 * r->bw * 10.0);
    r->VRd_ct[0] = kp > 0.0 ? std::sqrt(std::max(0.0, fcvd2)) * Ac / (10.0 * kp) : 0.0;
    r->z = 0.0;
    r->fctd = fctd;
    return bits;
}

// The result is a plain ratio, not a percentage: 0.16 · 2.9 / 500 = 0.00093. Without an annex the
// factor is 0, so every family except 3 yields 0.
double Calc_Min_Schubbewehrungsgrad(int familie, double fck, double fctm, double fyk,
                                    const NadEC2Parameter* nad)
{
    if (familie == 0 || fyk < 0.001) return 0.0;
    if (familie == 3) return 0.15 * fctm / fyk;
    const double faktor = nad ? nad->Rho_w_min : 0.0;
    if (familie == 4 || familie == 21) {
        if (nad && nad->Basis != 0) return 0.16 * fctm / fyk;
        return faktor * std::sqrt(fck) / fyk;
    }
    return faktor * fctm / fyk;
}

double Calc_Min_Buegel_Stuetze(double ds, int buendel, double b, double h, int form, double e)
{
    double dm, ds_abstand = ds;
    if (ds < 12.0) {
        dm = 6.0;
        ds_abstand = 12.0;
    } else {
        dm = std::max(6.0, ds / 4.0);
        if (buendel && ds > 28.001 && ds / 4.0 < 12.0) dm = 12.0;
    }
    const double A = kPi / 2.0 * Calc_Square(dm / 10.0);
    const double seite = form == 3 ? h : std::min(b, h);
    const double seite_max = form == 3 ? h : std::max(b, h);
    double s = std::min(std::min(std::max(12.0 * ds_abstand / 10.0, 14.4), seite), 30.0);
    // Closer to a beam or slab than the larger side, the spacing shrinks to 60 %, so 24 cm becomes
    // 14.4 cm and the required links grow by two thirds.
    if (100.0 * e < seite_max + 0.001) s *= 0.6;
    return s > 0.0 ? A / (s / 100.0) : 0.0;
}

void Calc_Torsion_Rechteck_Tabelle(double b, double h, double* WT, double* IT)
{
    static const double kTab[8][3] = {{1.0, 0.14, 0.208},  {1.25, 0.171, 0.221},
                                      {1.5, 0.196, 0.231}, {2.0, 0.229, 0.246},
                                      {3.0, 0.263, 0.267}, {4.0, 0.281, 0.282},
                                      {6.0, 0.299, 0.299}, {10.0, 0.313, 0.313}};
    const double n = b > 0.0 ? h / b : 0.0;
    double alpha = kTab[0][1], beta = kTab[0][2];
    if (n >= 10.0) {
        alpha = beta = 0.333;
    } else if (n > 1.0) {
        for (int i = 1; i < 8; ++i) {
            if (n <= kTab[i][0]) {
                const double t = (n - kTab[i - 1][0]) / (kTab[i][0] - kTab[i - 1][0]);
                alpha = kTab[i - 1][1] + t * (kTab[i][1] - kTab[i - 1][1]);
                beta = kTab[i - 1][2] + t * (kTab[i][2] - kTab[i - 1][2]);
                break;
            }
        }
    }
    if (WT) *WT = beta * b * b * h;
    if (IT) *IT = alpha * b * b * b * h;
}

int Calc_Hauptspannungen_Geprueft(int form, double w1, double w2, double w3, double w4, double,
                                  double, double, double, double, double, double, double,
                                  double N, double M, double V, double* out1, double* out2,
                                  double* out3, double* out4)
{
    double a = 0.0, b = 0.0, c = 0.0, d = 0.0;
    if (out1) *out1 = 0.0;
    if (out2) *out2 = 0.0;
    if (out3) *out3 = 0.0;
    if (out4) *out4 = 0.0;
    // The sign of V is dropped before the call. Results go to locals first, so each output pointer
    // may be null.
    const int ok = Calc_Hauptspannungen(form, w1, w2, w3, w4, 0.0, 0.0, N, M, std::fabs(V), &a,
                                        &b, &c, &d);
    if (out1) *out1 = a;
    if (out4) *out4 = b;
    if (out3) *out3 = c;
    if (out2) *out2 = d;
    return ok ? 1 : 0;
}
