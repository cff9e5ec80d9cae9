// The component's input record: the proof cross-section (its value blocks carry the shape
// index), the code family and the tendon table. The module shell owns the one global instance;
// the proof side loads one element into a record of its own.
#ifndef INPDATEN_H
#define INPDATEN_H

#include <cstdint>

#include "bridge/proof_section/brqinp.h"
#include "bridge/materials/spannstahl.h"

struct InpDatensatz {
    NachweisQuerschnitt querschnitt;
    int32_t norm;  // code family: 0 DIN 4227, 1 DIN Fachbericht 102, 3 Eurocode
    Spannstahltabelle spannstahl;
};

#endif
