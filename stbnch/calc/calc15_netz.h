// Internal forces of plate, membrane and shell elements in the directions of their reinforcement
// net: the element records of a force set become nRichtungen internal-force records each (plate 4,
// membrane 2, shell 8), with the principal values, the resultant transverse shear and the
// compression values of the transformation written back into the element records.
#ifndef CALC15_NETZ_H
#define CALC15_NETZ_H

#include "stbnch/section/calc15_record.h"

// Purposes of a transformation.
enum {
    NETZ_HAUPTSATZ = 0,   // main force set: with shear, the result records reallocated
    NETZ_NACHWEIS = 1,    // proof force sets: no shear
    NETZ_ERMUEDUNG = 2    // fatigue force set: with shear
};

// -1 when an allocation failed; else 1 when a derived force reached 0.001 in magnitude, 0
// otherwise (0 also for a set without element records, which keeps its records).
int Transform_Netzkraefte_Lastsatz(Calc15Record* r, Calc15Lastsatz* set, int nRichtungen,
                                   int nSaetze, int purpose);

#endif
