// Strain state of a uniaxial section for a given normal force and moment: the plane (strains at
// the top and the bottom edge) whose internal forces equal the pair, found by the hybrid solver
// with a step-wise fallback, and whether it keeps the ultimate strain limits.
#ifndef DEHNUNGSZUSTAND_H
#define DEHNUNGSZUSTAND_H

#include "stbnch/section/querschnitt_kontext.h"

enum {
    DEHNUNGSZUSTAND_OK = 0,
    DEHNUNGSZUSTAND_KEIN = 1,    // the fallback iteration found no state
    DEHNUNGSZUSTAND_GRENZE = 2   // a limit is exceeded by more than 0.1 %
};

// Layers: n areas (m²) and depths (m), n 0 .. 64; flags: 0 laws 1 and 2 for a pair of layers,
// other values law 3 (bit 0x10000 goes to the fallback). Both strains are written in every case.
int Calc_Dehnungszustand(const QuerschnittKontext* ctx, const double* areas, const double* depths,
                         int n, double N, double M, int flags, double* eps_top,
                         double* eps_bottom);

#endif
