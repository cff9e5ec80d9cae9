// Serviceability stage of the uniaxial core: the minimum per layer, the chain of the crack,
// fatigue, stress and watertightness proofs over the reinforcement layers with the increment that
// each proof adds per layer, the totals per layer, and the watertightness check by the depth of
// the compression zone over the internal-force records. Reinforcement in cm², depths in mm.
#ifndef CALC15_GEBRAUCH_H
#define CALC15_GEBRAUCH_H

#include "stbnch/section/calc15_record.h"

struct QuerschnittKontext;

// The proof routines of the chain (the uniaxial proof steps, or a caller's own).
typedef int (*Calc15_Rissschritt)(Calc15Record*, const Calc15Lastsatz*, double, double, double,
                                  double*, double*, int, int, double*, double*, double*, double*,
                                  double*, const double*, void*);
typedef int (*Calc15_Nachweisschritt)(Calc15Record*, const Calc15Lastsatz*, double, double,
                                      double*, double*, int, int, double*, double*, const double*,
                                      void*);
typedef int (*Calc15_Spannungsschritt)(Calc15Record*, const Calc15Lastsatz*, double, double,
                                       double*, double*, int, int, int, double*, double*,
                                       const double*, void*);
struct Calc15Nachweiskette {
    Calc15_Rissschritt riss;
    Calc15_Nachweisschritt ermuedung;
    Calc15_Spannungsschritt spannung;
    Calc15_Nachweisschritt dichtheit;
};

// The chain of the uniaxial proof steps.
const Calc15Nachweiskette* Calc15_Nachweiskette_Schritte();

// Calculation modes 0 and 4: each layer's bending As (As_Biegung) is kept in As_Biegung_Vorher,
// raised to mindestbewehrung[j] when not negative and added to As_Summe; then the proofs that the
// record switches on run in the order crack, fatigue, stress, watertightness (the last only with
// Dichtheit_Variante 1), each on the reinforcement found so far, storing its increments per layer
// (below 0.001 as 0; a failing layer ends the chain: its answer becomes the first layer's
// increment of that proof, -5 that of every later active proof); with a partial-factor set the
// material safety factors are 1.0 during the chain. Then the totals. The force vectors and the
// exchange block go to the proofs unchanged; kette null: the uniaxial proof steps. 0; 1 when a
// total is -1; a positive code of a proof routine that answers no failed layer.
int Calc_Gebrauchsnachweise_15(Calc15Record* r, int pro_punkt, int lagen,
                               const double* mindestbewehrung, double* kraftvektor,
                               double* kraftvektor_2, void* austausch,
                               const Calc15Nachweiskette* kette);

// As_Gesamt per layer: As_Biegung plus the four increments, -1 when any part is at or below -0.1.
// 1 when a total is -1, else 0.
int Calc_Gesamtbewehrung_15(Calc15Record* r, int lagen);

// Depth of the compression zone (mm) of the edge strains e_top, e_bottom on a section of height
// h_k (m): the whole height without strain or wholly compressed, 0 wholly in tension.
double Calc_Druckzonenhoehe_15(double e_top, double e_bottom, double h_k);

// Druckzone_Min and Druckzone_Max over the internal-force records (with a partial-factor set
// without the last `robustheit` records) under the totals per layer: N = γ N + f2 N2, M alike
// (f2 0 with a partial-factor set), records without forces skipped; a strain state not found
// makes both -1. The context's concrete strain limit is restored.
void Calc_Druckzone_Dichtheit_15(Calc15Record* r, QuerschnittKontext* ctx, int pro_punkt,
                                 int lagen, int robustheit);

#endif
