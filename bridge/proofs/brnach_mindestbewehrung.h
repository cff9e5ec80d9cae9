// Minimum reinforcement for crack control (codes 351-355, 551): per place of the section the
// reinforcement A_s,min = k_c k f_ct,eff A_ct / sigma_s - sum xi1 A_p that the place needs when the
// concrete cracks, against the reinforcement present; and the reinforcement and bonded tendons of
// one place within a depth, which the crack proofs share. Stresses MN/m², lengths cm, areas cm²,
// bar diameters mm.
//
// Places are numbered from 0 in the order of the section type (the codes of the part areas):
// rectangle and ring 0 top, 1 bottom; T-beam 0 web top, 1 web bottom, 2 and 3 the flanges;
// I-section as the T-beam, 4 and 5 the lower flanges; box girder 0 left cantilever, 1 and 2 the
// left slab top and bottom, 3 the right slab top, 4 the right cantilever, 5 the right slab
// bottom, 6 and 7 the webs.
#ifndef BRNACH_MINDESTBEWEHRUNG_H
#define BRNACH_MINDESTBEWEHRUNG_H

#include "bridge/proofs/br_ergebnisse.h"
#include "bridge/proofs/brnach_zeile.h"

struct InpDatensatz;
struct Abschnitt;

// Places of a section type (0 for an unknown type) and the 17-character name of place `ort`
// (null beyond the places).
int Rissorte_Anzahl(int typ);
const char* Rissort_Name(int typ, int ort);
// Places on the top of the section (their depths count from the top face).
bool Rissort_Oben(int typ, int ort);

// Size factor k of A_s,min by the dimension h (cm) and the Zwangsursache. The recommended values
// (`empfohlen`: Eurocode without the German annex) 1.0 up to 30 cm, 0.65 from 80 cm, whatever the
// cause; else restraint in the member 0.8 up to 30 cm, 0.5 from 80 cm, restraint from outside
// 1.0; linear between.
double Mindestbewehrung_Dickenbeiwert(bool empfohlen, int zwang, double h);

// f_ct,eff = k_zt f_ctm of the section's concrete (MN/m²).
double Calc_f_ct_eff(const InpDatensatz* inp, double k_zt);

// One more row of a crack proof record with the place names of section type `typ`; the record's
// place count becomes the type's.
template <typename Ergebnis>
auto& Append_Rissort_Zeile(Ergebnis* erg, int typ, const void* row, int criterion, int minmax,
                           int element, const char* zaehler, const char* speicher, const char* funktion)
{
    auto& z = Append_Ergebnis_Zeile(&erg->rows, &erg->count, row, criterion, minmax, element, zaehler,
                                    speicher, funktion);
    erg->places = Rissorte_Anzahl(typ);
    for (int i = 0; i < erg->places; ++i) z.orte[i].name = Rissort_Name(typ, i);
    return z;
}

// The last row's largest place utilisation, the record's largest utilisation with its row (the
// first on ties) and per place the largest value of `feld` over all rows into `max`.
template <typename Ergebnis, typename Ort>
void Summarize_Rissorte(Ergebnis* erg, double Ort::*feld, double* max)
{
    auto& z = erg->rows[erg->count - 1];
    z.eta_max = 0.0;
    for (int i = 0; i < erg->places; ++i)
        if (Br_Groesser(z.orte[i].eta, z.eta_max)) z.eta_max = z.orte[i].eta;
    if (Br_Groesser(z.eta_max, erg->eta_max)) {
        erg->eta_max = z.eta_max;
        erg->governing = erg->count - 1;
    }
    for (int i = 0; i < erg->places; ++i) {
        max[i] = 0.0;
        for (int r = 0; r < erg->count; ++r)
            if (Br_Groesser(erg->rows[r].orte[i].*feld, max[i])) max[i] = erg->rows[r].orte[i].*feld;
    }
}

// Reinforcement of a place within a depth: equivalent bar diameter Sum phi² / Sum phi, A_s with
// its centroid (distance from the place's edge), the bonded tendon area A_p with its centroid,
// Sum xi1 A_p (xi1 = sqrt(xi phi_s / phi_p)) and Sum (xi phi_s / phi_p) A_p.
struct RissbereichBewehrung {
    double phi_s, A_s, e_s, A_p, xi1_A_p, xi_A_p, e_p;
};
// Layers of place `ort` (T-beam flanges also as 6, 7, I-section flanges as 6-9) within `tiefe`
// of its edge, areas and positions of layer value set `satz` (0-2); with `spannglieder` 1 a
// tendon counts only within 30 cm of the centroid of A_s. Tendons count at places 0 and 1: 1.
int Sum_Bewehrung_Rissbereich(InpDatensatz* inp, int ort, double tiefe, RissbereichBewehrung* out,
                              int satz, int spannglieder);

// Permitted steel stress by the equivalent bar diameter from the table of the largest diameters
// (w_k 0.3 mm when `breit`, else 0.2 mm): 160 above the first diameter, 450 at or below the last,
// linear between.
double Zul_Stahlspannung_Durchmesser(double phi_s, bool breit);

// One row of the proof after requirement class `klasse` (1-5 for A-E, 0 Eurocode) with the
// normal force N (kN), the factor k_zt, a given k_c (used when in [0, 1]) and the four corner
// stresses: 0. A damaged record or a failed allocation ends the process (message 6201).
int Calc_Nachweis_Mindestbewehrung(InpDatensatz* inp, int klasse, const Abschnitt* row, double N,
                                   double k_zt, double k_c, const double* sigma,
                                   MindestbewehrungsErgebnis* erg, int criterion, int minmax,
                                   int element);

#endif
