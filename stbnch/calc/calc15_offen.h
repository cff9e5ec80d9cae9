// Stages of the uniaxial core that are not built yet: the serviceability proof chain with the
// totals per layer and the watertightness check by the depth of the compression zone, and the
// fire design of the section.
#ifndef CALC15_OFFEN_H
#define CALC15_OFFEN_H

#include "calc15_record.h"

struct QuerschnittKontext;

// The serviceability proofs of the case over its layers (crack, fatigue, stresses,
// watertightness): the increments per layer; 0, or the positive code of a proof routine.
int Calc_Gebrauchsnachweise_15(Calc15Record* r, QuerschnittKontext* ctx, int records_per_point,
                               int layers);
// The totals per layer and the total of all layers; 1 when a total is -1, else 0.
int Calc_Gesamtbewehrung_15(Calc15Record* r, int layers);
// The least and the largest depth of the compression zone over the force records (mm) into
// Druckzone_Min and Druckzone_Max.
void Calc_Druckzone_Dichtheit_15(Calc15Record* r, QuerschnittKontext* ctx, int records_per_point,
                                 int layers);
// The fire design of a rectangle, T-beam or circle in place of the bending stage: 0, 1 failure,
// 4 hot reinforcement insufficient, 10 cancelled by the user.
int Calc_Brandbemessung_Querschnitt_15(Calc15Record* r, QuerschnittKontext** ctx,
                                       int records_per_point, int layers);

#endif
