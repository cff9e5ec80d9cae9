// Working state shared by the reinforcement designs of the uniaxial engine: the design result
// record, the strain-dependent safety factor γ(ε), the working copy of the section, the layer
// table (read by the lever arm of the section integration too), the ring layout and two scratch
// results. Module-level: the designs are not reentrant.
#ifndef BEMESSUNG_ZUSTAND_H
#define BEMESSUNG_ZUSTAND_H

#include <cstdint>

#include "stbnch/section/querschnitt_kontext.h"

enum {
    BEMESSUNG_MINDESTBEWEHRUNG = 1,  // the minimum reinforcement governs
    BEMESSUNG_ERSATZVERFAHREN = 2    // a fallback design was used
};

struct BemessungsErgebnis {
    double eps_oben, eps_unten;    // edge strains of the ultimate state
    double eps_lage1, eps_lage2;   // strains at the top and bottom layer depths
    double z_druck;                // depth of the concrete compression resultant
    double hebelarm;               // Calc_Hebelarm of the final state, -1 without tension
    double flaeche1, flaeche2;     // upper and lower layer (0 in the ring modes)
    double flaeche;                // total area
    double sicherheit;             // safety factor of the design
    double ring_anteil;            // ring modes: bars of the inner ring / 32
    int32_t feste_lagen;
    double feste_flaeche[QS_FESTE_LAGEN];
    double feste_tiefe[QS_FESTE_LAGEN];
    int32_t flags;
};

struct BemessungsLage {
    StahlGesetz gesetz;
    double flaeche;
    double tiefe;
};
struct BemessungsLagenTabelle {
    int32_t anzahl;
    BemessungsLage lage[QS_LAGEN];
};

extern QuerschnittKontext BemessungsKontext;
extern BemessungsLagenTabelle BemessungsLagen;
extern int32_t BemessungsRingStaebe;
extern double BemessungsRingAnteil;
extern BemessungsErgebnis BemessungsZwischenergebnis[2];

// γ(ε): 2.1 for a negative steel strain, 1.75 from 0.003 on, linear in between.
double Calc_Gamma_Dehnung(double eps);
// The given factor, or γ(ε) when it lies within ±1e-5.
double Select_Gamma(double gamma, double eps);

// Geometry of the ultimate strain planes of one orientation: compressed edge za, opposite edge
// zb, tension layer zs, the other layer zo, the pivot zc of the fully compressed domain.
struct BemessungsSeite {
    double za, zb, zs, zo, zc;
};
// oben 1: compression at the top (tension layer the bottom layer depth), 0: at the bottom.
BemessungsSeite Calc_Bemessung_Seite(const QuerschnittKontext* ctx, int oben);

// Start of a design: the first eleven fields and the flags 0.
void Reset_BemessungsErgebnis(BemessungsErgebnis* r);
// A failed design: strains 0, depth, lever arm and areas -1, safety factor 0.
void Clear_BemessungsErgebnis(BemessungsErgebnis* r);

#endif
