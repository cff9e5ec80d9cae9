// Minimum reinforcement of a designed internal-force record of the uniaxial core: the column
// rule, the compression-member rule and the bending rule of the code families, chosen by the
// case's rule selector, the shape and the record's eccentricity class, and the given minimum of
// the old codes; each raises the record's layers and stores the per-layer minimum.
#ifndef CALC15_MINDEST_H
#define CALC15_MINDEST_H

#include "stbnch/section/calc15_record.h"

struct QuerschnittKontext;

// Cube strength (MN/m²) of a concrete class index: old classes 0 .. 4, newer 5 .. 16; 0 beyond.
double Beton_Wuerfelfestigkeit_15(int klasse);

// Raises As1 (bottom) and As2 (top) of the result e of a record of direction richtung (1 or 2)
// under the design forces N_d (kN) and M_d (kNm) to the minimum reinforcement (cm²) of the
// record's code family; T is the minimum-reinforcement type of the case (0 none). Writes As1_min
// and As2_min and the flags 0x200000 (column and compression-member rules) and 0x4 (bending rule,
// given minimum of the old codes). The context's design ratio input is read for the old codes
// (ctx may be null). A failed record must not be passed.
void Apply_Mindestbewehrung_15(const Calc15Record* r, const QuerschnittKontext* ctx, int T,
                               int richtung, double N_d, double M_d, Calc15Ergebnis* e);

#endif
