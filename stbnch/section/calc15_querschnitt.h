// Section values and reinforcement layers of the uniaxial core: the second moment and centroid of
// each shape, the bar layout of a circle or ring on one or two bar circles, the robustness records
// (cracking moments, pruned by the signs of the designed moments, merged into the layer maxima)
// and the merge of the per-layer maxima of a reinforcement net with its secondary-direction
// factor.
#ifndef CALC15_QUERSCHNITT_H
#define CALC15_QUERSCHNITT_H

#include "stbnch/section/calc15_record.h"

struct QuerschnittKontext;

enum { KREIS_STAEBE = 32 };  // bars of a ring

// Traegheitsmoment (cm⁴ · 1e-4) and Schwerpunktabstand (cm from the top edge) of the record's
// shape, the centroid depth (m) into the context when one is given (not for circles); a T- or
// I-section without a positive part gets 0. Shape 4 computes nothing.
void Calc_Querschnittswerte_15(Calc15Record* r, QuerschnittKontext* ctx);

// Bars of a circle or ring (m², m from the top edge) around the centre depth zc with the bar
// circles r1 (ring 1, 32 bars of As1 / 32) and r2 (ring 2, m = trunc(32 · As2 / As1) ≤ 32 bars
// of As2 / m, placed first). One ring when solid, As2 ≤ 0.00001, As1 ≤ 0, As1 ≤ As2 - 0.001 or
// m = 0.
// The bar count; *m_out the bars of ring 2.
int Setup_Kreis_Lagen_15(double zc, double r1, double r2, double As1, double As2, bool ring,
                         double* areas, double* depths, int* m_out);

// Bar layers of a uniaxial stress or fatigue run: a rectangle's two bars at d_unten and d_oben of
// the context (its centroid from zs_cm, cm), a circle's bars by Setup_Kreis_Lagen_15 around the
// centre, with d_oben and d_unten at the outer bar circle. The bar count; *n_innen the bars of
// ring 2.
int Setup_Stab_Lagen_15(QuerschnittKontext* c, bool kreis, double zs_cm, double As1, double As2,
                        bool ring, double* areas, double* depths, int* n_innen);

// Bar areas (m²) of those layers from As1 and As2 (cm²): the two bars of a rectangle, or As2 over
// the n_innen bars of ring 2 followed by As1 over the 32 bars of ring 1.
void Set_Stab_Flaechen_15(bool kreis, double As1, double As2, int n_innen, double* areas);

// Layer maxima [1, 2, 3, 4] of a net: with f > 0.001 each layer of a pair (1, 3), (2, 4) is
// raised to f times the other direction's.
void Merge_Netz_Maxima_15(double* maxima, double f);

// Raises the maxima [1, 2, 3, 4] of direction richtung (1 or 2) with As1 and As2 (cm²).
void Raise_Lagen_Maxima_15(double* maxima, int richtung, double As1, double As2);

// True when the case designs robustness records: minimum-reinforcement type T 1 or 2, neither
// an Eurocode flag nor the ÖNORM flag set (T is already 0 outside the partial-factor codes, mode 0
// and the column mode).
bool Robustheit_Aktiv_15(const Calc15Record* r, int T);

// The last nLagen force records get N 0 and the cracking moments fctm · 10 · I / (h - zs) and
// -fctm · 10 · I / zs (kNm; fctm MN/m², I cm⁴ · 1e-4, h zs cm; a circle's h is its diameter); the
// nets 5 and 7 the same pair for direction 2. Needs the section values of the record.
void Setup_Robustheit_15(Calc15Record* r, int nLagen);

// At the first reserved record (index erster): drops the robustness records whose moment sign
// no record designed so far needs (T the minimum-reinforcement type, pro_punkt the records per
// design point). Beams lower the count of force records; nets 5 and 7 set the moment of each
// record not needed in its direction to 0; without designed records all reserved records go.
void Prune_Robustheit_15(Calc15Record* r, int T, int erster, int nLagen, int pro_punkt);

// Merges the robustness results from index erster to the end of the force records into the
// layer maxima; a net with a secondary-direction factor raises only its main direction's layers.
void Merge_Robustheit_15(const Calc15Record* r, int erster, double* maxima);

#endif
