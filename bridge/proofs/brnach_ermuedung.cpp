// Fatigue proof of concrete, compression struts, reinforcing and prestressing steel (codes 342 and
// 542 step 1, 343 and 543 step 2 with damage-equivalence factors).
#include "bridge/proofs/brnach_ermuedung.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "bridge/materials/bridge_grades.h"
#include "bridge/proof_section/br_querschnitt.h"
#include "bridge/proof_section/br_zerlegung.h"
#include "bridge/proofs/brnach01.h"
#include "bridge/proofs/brnach_schub.h"
#include "bridge/proofs/brnach_spannungen.h"
#include "bridge/proofs/brnach_zeile.h"
#include "bridge/proof_section/brqinp.h"
#include "bridge/proofs/brzeilen.h"
#include "bridge/proofs/cal_spannung_ii.h"
#include "bridge/proof_section/inpdaten.h"
#include "juvlib/juv_heap.h"
#include "dozuriro/model/nchwdata.h"
#include "nachweise/proof_editor/nchw_codes.h"

namespace {

const double kPi = 3.14159265358979323846;

double Option(const MaterialTeil2& o, int byte)
{
    double v = 0.0;
    std::memcpy(&v, o.bytes + byte, sizeof v);
    return v;
}

int Lagenzahl(const NachweisQuerschnitt& nq) { return nq.anzLagen[0] + nq.anzLagen[1] + nq.anzLagen[2]; }
bool Ist_Ring(const InpDatensatz* inp) { return inp->querschnitt.werte[0].typ == QUERSCHNITT_KREISRING; }
// Reinforcement points: two per layer; a ring's outer ring's nodes at the even, its inner
// ring's at the odd places of 2 x BR_RING_KNOTEN, and never fewer than the listing's two per
// layer.
int Stahlpunkte(const InpDatensatz* inp)
{
    const int lagen = 2 * Lagenzahl(inp->querschnitt);
    return Ist_Ring(inp) && lagen < 2 * BR_RING_KNOTEN ? 2 * BR_RING_KNOTEN : lagen;
}

[[noreturn]] void Abbruch(const char* text, int element)
{
    Log_Nachweis_Message(6201, 3, text, element);
    std::exit(0);
}

double* Feld(int n, int element, const char* text)
{
    void* p = JUVCalloc(__FILE__, __LINE__, "Calc_Nachweis_Ermuedung", static_cast<size_t>(n > 0 ? n : 1), sizeof(double));
    if (!p) Abbruch(text, element);
    return static_cast<double*>(p);
}

// Bond factors of the reinforcement points under tension, applied to their stresses (none on a
// ring).
void Verbund(const InpDatensatz* inp, ErmuedungsZeile& z)
{
    if (Ist_Ring(inp)) return;
    const NachweisQuerschnitt& nq = inp->querschnitt;
    const Spannstahltabelle& sp = inp->spannstahl;
    double A = 0.0, Aeps = 0.0, Aphi = 0.0, xiA = 0.0;
    for (int k = 0; k < sp.anzahl; ++k) {
        const Spannstahltyp& t = sp.typen[k];
        const double a = sp.lagen[k].d7 * t.flaeche;
        if (!(sp.lagen[k].d7 > 0.0) || !(t.flaeche > 0.0) || !(z.sigma_p[k] > 0.0)) continue;
        A += a;
        if (t.eModul > 0.0) Aeps += a * z.sigma_p[k] / t.eModul;
        // Every layer enters with the same diameter rule; only bonded layers have a xi.
        const double phi = Spannglied_Durchmesser(t);
        if (!(phi > 1e-5)) continue;
        Aphi += a * phi;
        if (t.flaeche > 1e-5) xiA += Verbundbeiwert(t.flags[5], Stahlklasse(t)) * a;
    }
    if (!(A > 0.0) || !(Aphi > 0.0)) return;
    const double E_s = nq.material.stahl.E_s;
    double Aseps = 0.0;
    const int n = Lagenzahl(nq);
    for (int i = 0; i < n; ++i) {
        const double a = nq.lagen[i].flaeche[0];
        if (!(a > 0.0) || !(E_s > 0.0)) continue;
        Aseps += a * std::fabs((z.sigma_s[2 * i] + z.sigma_s[2 * i + 1]) / 2.0 / E_s * 1000.0);
    }
    const double r = xiA / Aphi;
    for (int i = 0; i < n; ++i) {
        const double phi_s = Stab_Durchmesser(nq.lagen[i].durchmesser);
        const double nenner = std::sqrt(r * phi_s) * Aeps + Aseps;
        if (!(std::fabs(nenner) > 1e-12)) continue;
        const double eta = (Aeps + Aseps) / nenner;
        for (int e = 0; e < 2; ++e)
            if (z.sigma_s[2 * i + e] > 0.0) {
                z.eta_bond[2 * i + e] = eta;
                z.sigma_s[2 * i + e] *= eta;
            }
    }
}

// The bound of compressed concrete under the least compression s_lo (>= 0): 0.5 + 0.45 s_lo / f,
// which 0.9 caps (the cap is no criterion of its own).
double Schranke(double s_lo, double f) { return Br_Min(0.5 + 0.45 * s_lo / f, 0.9); }

// Fatigue utilisation of compressed concrete from the largest and the least compression s_hi,
// s_lo (>= 0): s_hi / f against the bound.
double Beton_Ausnutzung(double s_hi, double s_lo, double f)
{
    if (std::isnan(f)) return f;
    if (!(f > 0.0)) return 0.0;
    return s_hi / (f * Schranke(s_lo, f));
}

}  // namespace

double Verbundbeiwert(int bond, int klasse)
{
    static const double xi[2][4] = {{0.0, 0.6, 0.8, 1.0}, {0.4, 0.5, 0.7, 0.8}};
    if (bond != 1 && bond != 2) return 0.0;
    const int index = klasse == 4 ? 1 : klasse == 5 ? 4 : klasse == 3 ? 3 : 2;
    return xi[bond - 1][index - 1];
}

void Ermuedung_Betonquoten(ErmuedungsErgebnis* e)
{
    const double f = e->f_cd_fat, fa = e->nu * e->f_cd_fat;
    // sigma_c,min is the least, sigma_c,max the most compressive stress of the corner; a tensile
    // stress is no compression.
    for (int c = 0; c < 4; ++c) {
        e->c_quote[c] = Br_Max(0.0, -e->c_min[c]) / f;
        e->c_schranke[c] = Schranke(Br_Max(0.0, -e->c_max[c]), f);
    }
    e->v_quote = std::fabs(e->max_sigma_cV) / fa;
    e->v_schranke = Schranke(std::fabs(e->min_sigma_cV), fa);
}

int Stahlklasse(const Spannstahltyp& t) { return t.flags[7] == 1 ? 0 : t.flags[6]; }

double Spannglied_Durchmesser(const Spannstahltyp& t)
{
    const int k = Stahlklasse(t);
    if (k == 0) return 16.0 * std::sqrt(t.flaeche);
    return t.weitererWert * (k == 1 ? 1.75 : k == 2 ? 1.2 : 1.0);
}

const char* Ermuedung_Steg_Grund(int steg_fehler)
{
    switch (steg_fehler) {
    case 1: return "Stegbreite abzüglich der Hüllrohre < 5 cm";
    case 2: return "Stegbreite in der Nachweishöhe < 5 cm";
    case 3: return "kleinste Stegbreite < 5 cm";
    default: return nullptr;
    }
}

void Free_Ermuedung_Arrays(ErmuedungsErgebnis* erg)
{
    for (int i = 0; i < erg->count && erg->rows; ++i) {
        ErmuedungsZeile& z = erg->rows[i];
        JUVFree(__FILE__, __LINE__, "Free_Ermuedung_Arrays", z.sigma_p);
        JUVFree(__FILE__, __LINE__, "Free_Ermuedung_Arrays", z.sigma_s);
        JUVFree(__FILE__, __LINE__, "Free_Ermuedung_Arrays", z.eta_bond);
        JUVFree(__FILE__, __LINE__, "Free_Ermuedung_Arrays", z.state2);
        z.sigma_p = z.sigma_s = z.eta_bond = nullptr;
        z.state2 = nullptr;
    }
    for (double** p : {&erg->s_range, &erg->s_min, &erg->s_max, &erg->s_bond_min, &erg->s_bond_max, &erg->s_eta}) {
        JUVFree(__FILE__, __LINE__, "Free_Ermuedung_Arrays", *p);
        *p = nullptr;
    }
}

int Calc_Nachweis_Ermuedung(InpDatensatz* inp, int code, int state, const Abschnitt* row,
                            ErmuedungsErgebnis* erg, int criterion, int minmax, int element,
                            const double* sigma, double N, double T, double My, double Mz,
                            double Vy, double Vz, double winkel, MaterialTeil2 rumpf, double t)
{
    NachweisQuerschnitt& nq = inp->querschnitt;
    const Spannstahltabelle& sp = inp->spannstahl;
    if (Ist_Ring(inp)) state = 2;
    if (state != 1 && state != 2) return 10;
    const bool stufe1 =
        code == NWCODE_FB_ERMUEDUNG_VEREINFACHT || code == NWCODE_EC_ERMUEDUNG_VEREINFACHT;
    const int ns = Stahlpunkte(inp);
    const int np = sp.anzahl < BR_SPANNLAGEN_MAX ? sp.anzahl : BR_SPANNLAGEN_MAX;

    if (erg->count < 0) Abbruch("Ermüdungsnachweis 001 %d", element);
    if (!erg->s_range) {
        double** felder[6] = {&erg->s_range, &erg->s_min, &erg->s_max, &erg->s_bond_min, &erg->s_bond_max, &erg->s_eta};
        for (double** f : felder) {
            void* p = JUVCalloc(__FILE__, __LINE__, "Calc_Nachweis_Ermuedung", static_cast<size_t>(ns > 0 ? ns : 1), sizeof(double));
            if (!p) {
                Log_Nachweis_Message(9901, 3, "%s %s ", "", "Ermüdungsnachweisinitialisierung");
                std::exit(0);
            }
            *f = static_cast<double*>(p);
        }
    }
    ErmuedungsZeile& z = Append_Ergebnis_Zeile(&erg->rows, &erg->count, row, criterion, minmax, element,
                                               "Ermüdungsnachweis 001 %d", "Ermüdungsnachweis 002 %d",
                                               "Calc_Nachweis_Ermuedung");
    z.sigma_s = Feld(ns, element, "Ermüdungsnachweis 003 %d");
    z.eta_bond = Feld(ns, element, "Ermüdungsnachweis 003 %d");
    for (int i = 0; i < ns; ++i) z.eta_bond[i] = 1.0;
    // A ring's tendon layer on its circle keeps the stress of every node.
    const int kn = Spannstahl_Knoten_Je_Lage(inp);
    if (sp.anzahl > 0) z.sigma_p = Feld(sp.anzahl * kn, element, "Ermüdungsnachweis 003 %d");
    erg->state = state;
    erg->punkte = ns;

    // More tendon layers than the record holds: not determinable, nothing written past 50.
    if (sp.anzahl > BR_SPANNLAGEN_MAX) {
        z.wert = -1;
        erg->eta_max = -1.0;
        erg->nicht_gefuehrt = ERMUEDUNG_NICHT_GEFUEHRT_SPANNLAGEN;
        return 0;
    }

    const BrueckenGlobaleinstellungen& g = NachweisGlobaleinstellungen.werte;
    const double f_ck = 0.001 * nq.material.beton.f_ck;
    // beta_cc(t0) at the start of the cyclic loading, the traffic opening (the creep sheet's
    // first time row; the age at loading while that row is empty), with s of the section's
    // cement (1 SL, 2 N/R, 3 RS; the fixed 0.21 without one).
    const KuSParameterEC2& kus = nq.kriechenEC2;
    erg->t0 = kus.anzZeilen >= 1 && kus.t[0] > 0.0 ? kus.t[0] : kus.t0;
    erg->beta_cc = Calc_Beta_cc(erg->t0, kus.zementKlasse);
    // f_cd as the bending proof's concrete line takes it, with the high-strength factor.
    erg->f_cd = g.gammaBeton[2] > 0.0 ? 0.85 * f_ck / (g.gammaBeton[2] * Calc_Hochfest_Faktor(nq.material.beton.f_ck)) : 0.0;
    erg->f_cd_fat = (1.0 - 0.004 * f_ck) * erg->f_cd * erg->beta_cc;
    erg->nu = 0.75;

    int ret = 0, steg_fehler = 0;
    if (state == 1) {
        for (int k = 0; k < 4; ++k) z.sigma_c[k] = sigma[k];
        for (int k = 0; k < sp.anzahl; ++k)
            z.sigma_p[k] = Calc_Stahlspannung_Zustand_I(inp, sigma, sp.lagen[k].d1, sp.lagen[k].d2, sp.typen[k].eModul);
        const double E_s = 0.001 * nq.material.stahl.E_s;
        for (int i = 0; i < Lagenzahl(nq); ++i) {
            const NachweisBewehrungslage& l = nq.lagen[i];
            if (!(l.flaeche[0] > 0.0)) continue;
            z.sigma_s[2 * i] = Calc_Stahlspannung_Zustand_I(inp, sigma, l.y1[0], l.z1[0], E_s);
            z.sigma_s[2 * i + 1] = Calc_Stahlspannung_Zustand_I(inp, sigma, l.y2[0], l.z2[0], E_s);
        }
    } else {
        int32_t n = 0;
        const int a = Append_Nachweis_Row(&z.state2, row, &n, element, -1, -1, 1, nq.werte[0].hoehe);
        if (a != 0) Abbruch(a == 1 ? "Ermüdungsnachweis 004 %d" : "Ermüdungsnachweis 005 %d", element);
        ret = Calc_Spannungen_Zustand_II_Lagen(inp, N, My, Mz, winkel, z.sigma_c, z.sigma_s, z.sigma_p);
        if (ret == 3) erg->state2_failed = 0x80;
    }
    if (sp.anzahl > 0) Verbund(inp, z);

    // Prestress share of the tendons.
    double faktoren[3] = {0.0, 0.0, 0.0};
    if (Read_Br_Record(BR_DATEI_FAKP, faktoren, sizeof faktoren, Get_Absolute_Element_Index(element)) != 0)
        faktoren[1] = 0.0;
    for (int k = 0; k < sp.anzahl; ++k) {
        erg->p_anteil[k] = sp.lagen[k].d10 * faktoren[1];
        for (int j = 0; j < kn; ++j) z.sigma_p[k * kn + j] += erg->p_anteil[k];
    }

    if (!stufe1) {
        const double a_s = Option(rumpf, 148), b_s = Option(rumpf, 156);
        const double a_p = Option(rumpf, 164), b_p = Option(rumpf, 172);
        erg->lambda_s = a_s + (b_s - a_s) * t;
        erg->lambda_p = a_p + (b_p - a_p) * t;
        // A ring's points are its rings' nodes: every one is a bar.
        if (Ist_Ring(inp))
            for (int p = 0; p < ns; ++p) z.sigma_s[p] *= erg->lambda_s;
        for (int i = 0; i < Lagenzahl(nq) && !Ist_Ring(inp); ++i)
            if (nq.lagen[i].flaeche[0] > 0.0) z.sigma_s[2 * i] *= erg->lambda_s, z.sigma_s[2 * i + 1] *= erg->lambda_s;
        for (int k = 0; k < sp.anzahl * kn; ++k) z.sigma_p[k] *= erg->lambda_p;
    } else {
        // Compression struts from shear and torsion.
        double my, mz, vy, vz;
        Drehe_Momente(winkel, My, Mz, &my, &mz);
        Drehe_Momente(winkel, Vy, Vz, &vy, &vz);
        const double h = nq.werte[0].hoehe;
        const double s_oben = (z.sigma_c[0] + z.sigma_c[1]) / 2.0, s_unten = (z.sigma_c[2] + z.sigma_c[3]) / 2.0;
        double x = s_unten < 0.0 || s_unten == s_oben ? 1.0 : s_unten * h / (s_unten - s_oben);
        if (x > h) x = h - 1.0;
        double b3 = 0.0, hebel;
        const bool oben = s_unten <= s_oben;
        hebel = 0.9 * cal_d_Schub(inp, oben ? 0 : 1, 0);
        // The shear force spreads over the widths of all webs at that level (two of a box). A
        // web narrower than 5 cm leaves the struts unproved; concrete and steel go on.
        const int stege = nq.stege.anzahl == 2 ? 2 : 1;
        for (int steg = 0; steg < stege; ++steg) {
            double w1 = 0.0, w2 = 0.0, w3 = 0.0;
            const int r = Calc_Stegbreiten(inp, steg, 0, oben ? h - x : x, 0.0, 0.0, &w1, &w2, &w3);
            if (r != 0 && steg_fehler == 0) steg_fehler = r;
            b3 += w3;
        }
        if (steg_fehler != 0 && erg->steg_fehler == 0) erg->steg_fehler = steg_fehler;
        const double theta = Option(rumpf, 104);
        // The torsion walls of the shear and torsion proof of the family.
        TorsionsWandmodell modell;
        Calc_Torsion_Wandmodell(nq, Is_Eurocode_Code(code) ? 2 : 1, &modell);
        const double t_eff = modell.t_eff;
        erg->A_k = modell.A_k;
        erg->t_eff = t_eff;
        erg->b_w = b3;
        erg->z = hebel;
        erg->theta = theta;
        const double V_z = Calc_Querkraft_Reduziert(my, vz, N, 0.01 * hebel, nq.steigungen[0], nq.steigungen[2]);
        z.V = std::hypot(vy, V_z);
        z.T = std::fabs(T);
        const double tn = std::tan(theta * kPi / 180.0);
        const double summe = tn > 1e-5 ? 1.0 / tn + tn : 0.0;
        z.sigma_cV = steg_fehler == 0 && b3 * hebel > 1e-5 ? z.V * 10.0 / (b3 * hebel) * summe : 0.0;
        z.sigma_cT = erg->A_k * t_eff > 1e-5 ? z.T * 500.0 / (erg->A_k * t_eff) * summe : 0.0;

        erg->max_sigma_cV = -1e30;
        erg->min_sigma_cV = 1e30;
        for (int i = 0; i < erg->count; ++i) {
            const double s = erg->rows[i].sigma_cV + erg->rows[i].sigma_cT;
            if (Br_Groesser(s, erg->max_sigma_cV)) erg->max_sigma_cV = s;
            if (Br_Kleiner(s, erg->min_sigma_cV)) erg->min_sigma_cV = s;
        }
        erg->eta_strut = erg->state2_failed ? 5.0
                         : erg->steg_fehler ? -1.0
                                            : Beton_Ausnutzung(erg->max_sigma_cV, erg->min_sigma_cV, 0.75 * erg->f_cd_fat);

        // Concrete corners.
        double beste = -1.0;
        for (int k = 0; k < 4; ++k) {
            erg->c_max[k] = erg->c_min[k] = erg->rows[0].sigma_c[k];
            for (int i = 1; i < erg->count; ++i) {
                erg->c_max[k] = Br_Max(erg->c_max[k], erg->rows[i].sigma_c[k]);
                erg->c_min[k] = Br_Min(erg->c_min[k], erg->rows[i].sigma_c[k]);
            }
            // Compression negative: a tensile corner stress is no compression (0).
            erg->c_eta[k] = erg->state2_failed ? 5.0
                            : Beton_Ausnutzung(Br_Max(0.0, -erg->c_min[k]),
                                               Br_Max(0.0, -erg->c_max[k]), erg->f_cd_fat);
            if (Br_Groesser(erg->c_eta[k], beste)) beste = erg->c_eta[k], erg->governing_corner = k;
        }
    }

    // Tendon ranges: a layer's range is the largest range of its nodes.
    erg->governing_tendon = 0;
    for (int k = 0; k < np; ++k) {
        erg->delta_sigma_p_allowed[k] = sp.typen[k].ermuedung[stufe1 ? 0 : 1];
        for (int j = 0; j < kn; ++j) {
            const int p = k * kn + j;
            double hi = erg->rows[0].sigma_p[p], lo = hi;
            for (int i = 1; i < erg->count; ++i) {
                hi = Br_Max(hi, erg->rows[i].sigma_p[p]);
                lo = Br_Min(lo, erg->rows[i].sigma_p[p]);
            }
            if (j == 0 || Br_Groesser(hi - lo, erg->p_range[k]))
                erg->p_max[k] = hi, erg->p_min[k] = lo, erg->p_range[k] = hi - lo;
        }
        // A tendon type without a permissible range cannot be proved (-1).
        erg->p_eta[k] = !(erg->delta_sigma_p_allowed[k] > 0.0) ? -1.0
                        : erg->state2_failed ? 5.0 : erg->p_range[k] / erg->delta_sigma_p_allowed[k];
        if (Br_Groesser(erg->p_eta[k], erg->p_eta[erg->governing_tendon])) erg->governing_tendon = k;
    }

    // Reinforcing-steel ranges.
    const double gs = g.gammaStahl[2];
    erg->delta_sigma_s_allowed = stufe1 ? 70.0 : gs > 0.0 ? 175.0 / gs : 175.0;
    erg->governing_point = 0;
    for (int p = 0; p < ns; ++p) {
        int i_max = 0, i_min = 0;
        for (int i = 1; i < erg->count; ++i) {
            if (Br_Groesser(erg->rows[i].sigma_s[p], erg->rows[i_max].sigma_s[p])) i_max = i;
            if (Br_Kleiner(erg->rows[i].sigma_s[p], erg->rows[i_min].sigma_s[p])) i_min = i;
        }
        erg->s_max[p] = erg->rows[i_max].sigma_s[p];
        erg->s_min[p] = erg->rows[i_min].sigma_s[p];
        erg->s_bond_max[p] = erg->rows[i_max].eta_bond[p];
        erg->s_bond_min[p] = erg->rows[i_min].eta_bond[p];
        erg->s_range[p] = erg->s_max[p] - erg->s_min[p];
        erg->s_eta[p] = erg->state2_failed ? 5.0 : erg->s_range[p] / erg->delta_sigma_s_allowed;
        if (Br_Groesser(erg->s_eta[p], erg->s_eta[erg->governing_point])) erg->governing_point = p;
    }
    // The layer of the governing point, and on a ring the node of its ring (1 to
    // BR_RING_KNOTEN; 0 otherwise).
    const bool ring = Ist_Ring(inp) && erg->governing_point < 2 * BR_RING_KNOTEN;
    erg->governing_layer = ring ? erg->governing_point % 2 + 1 : erg->governing_point / 2 + 1;
    erg->governing_node = ring ? erg->governing_point / 2 + 1 : 0;
    erg->ringe = !Ist_Ring(inp) ? 0 : Br_Min(nq.anzLagen[0], nq.werte[0].innenDurchmesser < 2.0 ? 1 : 2);

    Ermuedung_Betonquoten(erg);
    double eta = ns > 0 ? erg->s_eta[erg->governing_point] : 0.0;
    if (np > 0) eta = Br_Max(eta, erg->p_eta[erg->governing_tendon]);
    eta = Br_Max(eta, Br_Max(erg->c_eta[erg->governing_corner], erg->eta_strut));
    erg->eta_max = eta;
    if (ret == 3) erg->eta_strut = erg->eta_max = -1.0;
    return ret != 0 || steg_fehler == 0 ? ret : 10 + steg_fehler;
}
