// Crack-width proof (codes 351-355, 551): w_k per place of the section from the steel stress of
// the cracked state at the place's main reinforcement, against the permissible width.
#include "bridge/proofs/brnach_rissbreite.h"

#include <cmath>
#include <cstdlib>

#include "bridge/proof_section/br_querschnitt.h"
#include "bridge/proof_section/br_teilflaeche.h"
#include "bridge/proofs/brnach_mindestbewehrung.h"
#include "bridge/proofs/brnach_robustheit.h"
#include "bridge/proofs/brnach_zeile.h"
#include "bridge/proof_section/brqinp.h"
#include "bridge/proofs/brzeilen.h"
#include "bridge/proofs/cal_spannung_ii.h"
#include "bridge/proofs/qeltnchw.h"
#include "bridge/proof_section/inpdaten.h"
#include "juvlib/juv_heap.h"
#include "dozuriro/model/nchwdata.h"

namespace {

const double kTol = 1e-5;

// Main reinforcement layers of a place (-1 ends a list); the box girder webs use their edge
// distance and the ring its layer's.
const int kHauptlagen[4][8][2] = {
    {{0, 4}, {2, 5}},
    {{1, 12}, {7, 13}, {0, -1}, {2, -1}},
    {{1, 16}, {9, 17}, {0, -1}, {2, -1}, {10, -1}, {9, -1}},
    {{16, -1}, {19, -1}, {10, -1}, {0, -1}, {3, -1}, {9, -1}, {-1, -1}, {-1, -1}}};

int Lagenzahl(const NachweisQuerschnitt& nq) { return nq.anzLagen[0] + nq.anzLagen[1] + nq.anzLagen[2]; }

// Depth d1 (cm) of the place's main reinforcement below its face: area-weighted over the layers'
// mean end depths of layer value set 2; 0 without reinforcement.
double Hauptlagen_Tiefe(const NachweisQuerschnitt& nq, int typ, int ort)
{
    if (typ == QUERSCHNITT_KREISRING) return Lagenzahl(nq) > 0 && nq.lagen ? nq.lagen[0].randabstand : 0.0;
    if (typ == QUERSCHNITT_HOHLKASTEN && ort >= 6)
        return nq.stege.steg[ort - 6][STEG_RAND + (ort == 6 ? 3 : 1)];
    if (typ < 0 || typ > 3 || ort >= 8 || !nq.lagen) return 0.0;
    const UmrissRahmen r = Calc_Umriss_Rahmen(nq.umriss[2]);
    const bool oben = Rissort_Oben(typ, ort);
    double a = 0.0, m = 0.0;
    for (int i : kHauptlagen[typ][ort]) {
        if (i < 0 || i >= Lagenzahl(nq)) continue;
        const NachweisBewehrungslage& l = nq.lagen[i];
        const double z = (l.z1[2] + l.z2[2]) / 2.0;
        a += l.flaeche[2];
        m += l.flaeche[2] * (oben ? z - r.z_min : r.z_max - z);
    }
    return std::fabs(a) < kTol ? 0.0 : m / a;
}

// All utilisations of the record not determinable.
void Nicht_Bestimmbar(RissbreitenErgebnis* erg)
{
    for (int r = 0; r < erg->count; ++r) {
        RissbreitenZeile& z = erg->rows[r];
        z.eta_max = -1.0;
        for (Rissbreitenort& o : z.orte) o.eta = -1.0;
    }
    erg->eta_max = -1.0;
}

// The row's four corner stresses of the uncracked section (its combination, each load case on
// its own section values) are all compressions or 0.
bool Ecken_Gedrueckt(const Abschnitt* row)
{
    if (!row || !row->werte) return false;
    for (int k = 0; k < 4; ++k)
        if (!(row->werte[ZEILE_SIGMA1 + k] <= 0.0)) return false;
    return true;
}

}  // namespace

int Calc_Nachweis_Rissbreite(InpDatensatz* inp, int klasse, const Abschnitt* row, double k_zt,
                             double N, double My, double Mz, double winkel,
                             RissbreitenErgebnis* erg, int criterion, int minmax, int element,
                             const RandspannungsErgebnis* zustand)
{
    NachweisQuerschnitt& nq = inp->querschnitt;
    const int typ = nq.werte[0].typ;
    RissbreitenZeile& z = Append_Rissort_Zeile(erg, typ, row, criterion, minmax, element,
                                               "Rissnachweis 003 %d", "Rissnachweis 004 %d",
                                               "Calc_Nachweis_Rissbreite");
    const int orte = erg->places;
    erg->w_zul = klasse >= 5 ? 0.3 : 0.2;
    const double f = Calc_f_ct_eff(inp, k_zt);
    erg->f_ct_eff = f;
    erg->k_zt = k_zt;
    erg->zustand = zustand ? zustand->state : 0;
    erg->f_ctm = zustand ? zustand->f_ctm : 0.0;
    erg->sigma_max = zustand ? zustand->sigma_max : 0.0;

    int32_t n = 0;
    const int a = Append_Nachweis_Row(&z.state2, row, &n, element, criterion, minmax, 1, nq.werte[0].hoehe);
    if (a != 0) {
        Log_Nachweis_Message(6201, 3, a == 1 ? "Rissnachweis 005 %d" : "Rissnachweis 006 %d", element);
        std::exit(0);
    }
    // Uncracked under the rare combination, or a row whose corner stresses of the uncracked
    // section are all compressions: no crack, no steel stress of the cracked state.
    z.zustand_I = erg->zustand == 1 || Ecken_Gedrueckt(row) ? 1 : 0;
    const bool endlich = std::isfinite(N) && std::isfinite(My) && std::isfinite(Mz) && std::isfinite(winkel);
    const int ret = z.zustand_I ? 0
                                : Calc_Stahlspannungen_Zustand_II_Riss(inp, N, My, Mz, winkel, 0, 0, z.sigma_haupt,
                                                                       z.sigma_zonen);
    if (ret == 3 || std::fabs(erg->eta_max + 1.0) <= kTol) {
        Nicht_Bestimmbar(erg);
        return ret;
    }

    const NachweisWertesatz& w = nq.werte[2];
    const double h = w.hoehe;
    const double E_s = 0.001 * nq.material.stahl.E_s, E_c = 0.001 * nq.material.beton.E_cm;
    const double E_p = inp->spannstahl.eModul;
    for (int i = 0; i < orte; ++i) {
        Rissbreitenort& o = z.orte[i];
        const double d1 = Hauptlagen_Tiefe(nq, typ, i);
        o.h_c_ef = Br_Min(2.5 * d1, h / 2.0);
        const double A_c_eff = Calc_Part_Area_at_Depth(inp, i, o.h_c_ef, 2);
        RissbereichBewehrung b;
        Sum_Bewehrung_Rissbereich(inp, i, o.h_c_ef, &b, 2, 1);
        o.phi_s = b.phi_s;
        if (z.zustand_I) {
            // Forces that are no numbers give no width, not the uncracked state's none: the place fails.
            if (!endlich) o.w_k = o.eta = std::nan("");
            continue;
        }
        const double sigma_II = typ == QUERSCHNITT_HOHLKASTEN ? (i < 6 ? z.sigma_zonen[i] : z.sigma_haupt[i - 6])
                                : i < 2                        ? z.sigma_haupt[i]
                                                               : z.sigma_zonen[i - 2];
        o.sigma_s = sigma_II;
        // A steel stress that is no number gives a crack width that is none: the place fails.
        if (std::isnan(sigma_II)) {
            o.w_k = o.eta = sigma_II;
            continue;
        }
        const double A = b.A_s + b.A_p;
        if (std::fabs(A) < kTol || !(A_c_eff > kTol) || std::fabs(b.phi_s) < kTol) continue;
        const double E = (b.A_p * E_p + E_s * b.A_s) / A;
        o.rho_eff = (b.A_s + b.xi_A_p) / A_c_eff;
        o.rho_tot = A / A_c_eff;
        // Steel without tension in the cracked state: the place has no crack, and the tendons'
        // bond term is no steel stress of its own.
        if (!(sigma_II > 0.0)) continue;
        if (!(o.rho_eff > 0.0) || !(E > 0.0)) continue;
        o.sigma_s = sigma_II + 0.4 * f * (1.0 / o.rho_eff - 1.0 / o.rho_tot);
        const double alpha_e = E_c > 0.0 ? E / E_c : 0.0;
        const double eps = Br_Max((o.sigma_s - 0.4 * f / o.rho_eff * (1.0 + alpha_e * o.rho_eff)) / E,
                                     0.6 * o.sigma_s / E);
        o.eps_diff = Br_Max(eps, 0.0);
        double s_r = o.phi_s * 0.2777777777777778 / o.rho_eff;
        if (f > 0.0) s_r = Br_Min(s_r, o.phi_s * 0.2777777777777778 * o.sigma_s / f);
        o.s_r_max = Br_Max(s_r, 0.0);
        o.w_k = o.s_r_max * o.eps_diff;
        o.eta = o.w_k / erg->w_zul;
    }

    Summarize_Rissorte(erg, &Rissbreitenort::w_k, erg->max_w_k);
    return ret;
}

void Free_Rissbreiten_Zeilen(RissbreitenErgebnis* erg)
{
    for (int i = 0; i < erg->count && erg->rows; ++i) {
        JUVFree(__FILE__, __LINE__, "Free_Rissbreiten_Zeilen", erg->rows[i].state2);
        erg->rows[i].state2 = nullptr;
    }
}
