// Symmetric design of n layers of one area and steel law 3 by a step-wise search of the ultimate
// strain plane from the boundary planes of the strain domains. Works on BemessungsKontext.
#ifndef BEREICHSGRENZEN_H
#define BEREICHSGRENZEN_H

#include "stbnch/section/bemessung_zustand.h"

// 0 designed, -1 by the two-layer procedure made symmetric, -2 the best plane seen, 1 no design.
int Calc_Bemessung_Bereichsgrenzen(int n, BemessungsErgebnis* result, double N, double M,
                                   double gamma);

#endif
