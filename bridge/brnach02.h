// Bridge proofs after DIN Fachbericht 102 and Eurocode 2: the material partial safety factors
// by combination kind.
#ifndef BRNACH02_H
#define BRNACH02_H

#include "br_global.h"

// Combination kinds: 0 characteristic, 1 persistent and transient, 2 accidental, 3 as 1,
// 4 fatigue, 5 concrete only with 1.8, any other kind earthquake.
enum {
    KOMBINATION_CHARAKTERISTISCH = 0, KOMBINATION_GRUND = 1, KOMBINATION_AUSSERGEWOEHNLICH = 2,
    KOMBINATION_ERMUEDUNG = 4, KOMBINATION_NUR_BETON = 5
};

// gamma_s of reinforcing and prestressing steel from the given settings.
double Get_Gamma_s(int kind, BrueckenGlobaleinstellungen settings);
// gamma_c from the proof run's copy of the settings.
double Get_Gamma_c(int kind);

#endif
