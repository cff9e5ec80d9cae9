// Entry of the uniaxial calculation (Calc_15_Nachweise): checks one design case against its code
// family and section type, corrects or switches off what does not fit (a line into the listing
// for each decision), completes materials, creep and shrinkage, transforms the forces of plate,
// membrane and shell elements, converts the given reinforcement into layer areas and runs the
// calculation core on a fresh section context, then turns the core's code into a message.
#ifndef CALC15_NACHWEISE_H
#define CALC15_NACHWEISE_H

#include <cstdio>

#include "stbnch/section/calc15_record.h"

struct QuerschnittKontext;

// 1 while the current case checks unreinforced concrete (read by the core).
extern int32_t Unbewehrt;

// 0 when the core ran and succeeded, 1 when a check failed or the core reported an error, -1
// when the user aborted inside the core. The listing may be null.
int Calc_15_Nachweise(Calc15Record* r, FILE* listing);

// Notional size h0 (cm) of the concrete entry for creep and shrinkage: a given Wirksame_Dicke of
// 0.001 or more, else 2 · Flaeche / Umfang with the area from Betonflaeche and the perimeter of
// the section exposed to drying (stored in Umfang); 0 without a perimeter.
double Calc_Wirksame_Dicke_15(Calc15Record* r);

// The listing lines and the return value of a core result: 0 only for 0, -1 for the user abort,
// 1 for every other code.
int Map_Kern_Ergebnis_15(int code, FILE* listing);

// The uniaxial calculation core (calc15_kern.cpp): designs, checks or finds the strain state of
// every internal-force record, then the shear, serviceability and fire stages. 0 success, 1
// failure, 2 out of memory, 4 hot reinforcement insufficient, 10 cancelled by the user, or the
// positive code of a proof routine. The context is adjusted, not freed.
int Calc_Kern_15(Calc15Record* r, int unused, QuerschnittKontext** ctx, int records_per_point,
                 int layers);

#endif
