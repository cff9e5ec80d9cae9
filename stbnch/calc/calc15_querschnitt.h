// Section values and reinforcement layers of the uniaxial core: the second moment and centroid of
// each shape, the bar layout of a circle or ring on one or two bar circles, and the merge of the
// per-layer maxima of a reinforcement net with its secondary-direction factor.
#ifndef CALC15_QUERSCHNITT_H
#define CALC15_QUERSCHNITT_H

#include "calc15_record.h"

struct QuerschnittKontext;

enum { KREIS_STAEBE = 32 };  // bars of a ring

// Traegheitsmoment (cm⁴ · 1e-4) and Schwerpunktabstand (cm from the top edge) of the record's
// shape, the centroid depth (m) into the context when one is given (not for circles); a T- or
// I-section without a positive part gets 0. Shape 4 computes nothing.
void Calc_Querschnittswerte_15(Calc15Record* r, QuerschnittKontext* ctx);

// Bars of a circle or ring (m², m from the top edge) around the centre depth zc with the bar
// circles r1 (ring 1, 32 bars of As1 / 32) and r2 (ring 2, m = trunc(32 · As2 / As1) ≤ 32 bars
// of As2 / m, placed first). One ring when solid, As2 ≤ 0.00001, As1 ≤ As2 - 0.001 or m = 0.
// The bar count; *m_out the bars of ring 2.
int Setup_Kreis_Lagen_15(double zc, double r1, double r2, double As1, double As2, bool ring,
                         double* areas, double* depths, int* m_out);

// Layer maxima [1, 2, 3, 4] of a net: with f > 0.001 each layer of a pair (1, 3), (2, 4) is
// raised to f times the other direction's.
void Merge_Netz_Maxima_15(double* maxima, double f);

#endif
