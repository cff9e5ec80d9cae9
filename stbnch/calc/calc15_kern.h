// The uniaxial calculation core's module storage and its stages: the layers handed to the
// section solver, the minimum reinforcement per layer of the case, the eccentricity limits, the
// bending stage per internal-force record (design, check, strain state of a given
// reinforcement), the failure values of a record and the column fire check. The core itself is
// Calc_Kern_15 (calc15_nachweise.h). Not reentrant: one calculation at a time.
#ifndef CALC15_KERN_H
#define CALC15_KERN_H

#include "stbnch/section/calc15_record.h"

struct QuerschnittKontext;

// The case's minimum reinforcement of the layers 1 .. 4 (cm², bottom, top, bottom 2, top 2).
extern double Mindestbewehrung_Lagen[4];
// Tension eccentricity limit (0.2 until the driver sets it).
extern double Exzentrizitaet_Zug_Grenze;

// The failure values of a result: flag 0x40, As1 = As2 = x/d = z/d = -1, strains and d 0; the
// load factor stays.
void Set_Ergebnis_Fehler_15(Calc15Ergebnis* e);

// The step (cm²) by which the column fire check raises the reinforcement for the utilisation u
// and the limit L: 0.1 up to 1.1 · L, else 1.0.
double Calc_Brand_Schritt_15(double u, double L);

// The minimum safety factor of the check mode over the results (factors above 0.001) into
// Sicherheit_Min (1 000 000 without one; 0.999 up to 1 becomes 1): 0, or 1 when none was found
// or the minimum is below 0.999.
int Calc_Sicherheit_Min_15(Calc15Record* r);

// Share of the design forces under which the column fire check of the tabulated methods takes
// its utilisation: the fire load factor η times the factor t (1 when below 0.001).
double Get_Brand_Lastanteil_15(const Calc15Record* r);

// The column fire check of a design: the utilisation of every force record (before erster: the
// robustness records are left out under the partial-factor codes) under the fire load with the
// case's totals per layer, which the tabulated methods raise until the table's limit holds;
// the largest utilisation into Sicherheit_Min.
void Calc_Stuetzen_Brand_15(Calc15Record* r, QuerschnittKontext* ctx, int records_per_point,
                            int layers, int erster);

#endif
