// Fire design of a biaxial case: the hot values of concrete and steel at the given temperature,
// the hot model of a rectangle with the designed areas and its capacity for every force record,
// and the tabulated fire methods with the capacity check at the load level they give.
// Record units cm, cm², °C; model m; forces kN, kNm.
#ifndef CALC21_BRAND_H
#define CALC21_BRAND_H

#include "calc21_record.h"
#include "stbmat.h"
#include "xpluven.h"

// The hot model of the record's rectangle (Querschnittstyp 0 only): the rectangle reduced by the
// four side reductions (cm: top, bottom, +y, -y), the concrete line of the fire set and one unit
// steel line per reinforcement group; slots as for the normal model. Null for another type, a
// missing temperature field with the field flag, or a line not obtained.
PluvenQuerschnitt* Build_Brand_Querschnitt(const Calc21Record* r, const MaterialSet* brand,
                                           const double reduktion[4], const double* feld, int feld_flag,
                                           PluvenQuerschnittsgruppe** slots);

#endif
