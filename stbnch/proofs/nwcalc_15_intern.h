// Pieces shared by the uniaxial proof steps: the load list of a proof mode, the forces of an item,
// the reinforcement direction of an item and the distances of a direction.
#ifndef NWCALC_15_INTERN_H
#define NWCALC_15_INTERN_H

#include "stbnch/section/calc15_record.h"

namespace nw15 {

const double kGross = 3.4028234663852886e38;

// The list of a proof mode: 1 the record's design forces (bemessung set), 2 and `weitere` the
// list passed; null for any other mode.
const Calc15Lastsatz* Liste(const Calc15Record* rec, const Calc15Lastsatz* lasten, int modus,
                            int weitere, bool* bemessung);
int Anzahl(const Calc15Lastsatz* l);
// N, M and V of item i; the design forces add ΔN and ΔM under calculation mode 4 when the item's
// switch value exceeds 0.001.
void Kraft(const Calc15Record* rec, const Calc15Lastsatz* l, int i, bool bemessung, double* N,
           double* M, double* V);
// Section types 5 to 7 with four layer values.
bool Zwei_Richtungen(const Calc15Record* rec, int anzahl_lagen);
// Direction 0 or 1 of item i in its block of c items.
int Richtung(const Calc15Record* rec, int i, int c, int anzahl_lagen);
// Top and bottom distances (cm) of a direction.
void Abstaende(const Calc15Record* rec, int richtung, double* d2, double* d1);

}  // namespace nw15

#endif
