// Bending design of a uniaxial section for one pair of design forces: two free layers (mode 0),
// two symmetric layers (1), a ring of 32 bars (2) or a ring with a growing inner ring (3); the
// minimum reinforcement ratio, the compression resultant depth and the lever arm of the result.
// Module-level working state (BemessungsKontext, BemessungsLagen): not reentrant.
#ifndef BIEGEBEMESSUNG_H
#define BIEGEBEMESSUNG_H

#include "stbnch/section/bemessung_zustand.h"

// Return codes of Calc_Biegebemessung.
enum {
    BIEGUNG_OK = 0,
    BIEGUNG_ZWEILAGIG = -1,      // mode 1 designed by the two-layer fallback
    BIEGUNG_BESTE_EBENE = -2,    // mode 1: the best plane of the strain-plane search
    BIEGUNG_OHNE_FESTE = -3,     // designed only without the fixed layers
    BIEGUNG_MINDEST_OFFEN = -4,  // the minimum-reinforcement step found no load factor
    BIEGUNG_KEINE = 1,           // no design; result cleared
    BIEGUNG_INNENRING_VOLL = 2,  // mode 3: the inner ring would need more than 32 bars
    BIEGUNG_SICHERHEIT = 3       // the safety reached is short by more than 0.005
};

// N tension positive (kN), M positive stretching the bottom edge (kNm about the reference depth);
// gamma within ±1e-5 selects γ(ε). ctx is changed only by the ring layout of modes 2 and 3.
int Calc_Biegebemessung(QuerschnittKontext* ctx, double N, double M, double gamma, int mode,
                        BemessungsErgebnis* result);
// The two-layer procedure of mode 0 on a working copy of a context.
int Calc_Bemessung_Zweilagig(const QuerschnittKontext* ctx, BemessungsErgebnis* result, double N,
                             double M, double gamma);
// Raises the n layer areas to the minimum ratio of ctx; 0, or 1 without a load factor.
int Check_Mindestbewehrung(const QuerschnittKontext* ctx, double* areas, const double* depths,
                           int oben, int unten, int n, double N, double M, int mode, double gamma,
                           BemessungsErgebnis* result);

#endif
