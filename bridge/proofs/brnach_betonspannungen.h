// Concrete stresses under service loads after DIN 4227 (codes 321-324) against the permissible
// stresses of Table 9: corners, mid-edges, centroid, the precompressed tensile zone and the
// flanges. Stresses MN/m², compression negative; corners 1-4 top left, top right, bottom right,
// bottom left.
#ifndef BRNACH_BETONSPANNUNGEN_H
#define BRNACH_BETONSPANNUNGEN_H

#include "bridge/proofs/br_ergebnisse.h"

struct InpDatensatz;
struct Abschnitt;

// Table 9 row of the centric compression (the centric row of the group of rows 2-4).
enum { TAB9_MITTIG_DRUCK = 1 };

// One row of the proof with Table 9 column `spalte` (1-4); `volle_vorspannung` non-zero takes
// the tension rows without permissible tension (utilisation 1.2^sigma). The record's maxima are
// refreshed. A damaged record or a failed allocation ends the process (message 6201).
void Calc_Nachweis_Betonspannungen_4227(InpDatensatz* inp, int code, const Abschnitt* row,
                                        int criterion, int minmax, int element,
                                        SpannungsnachweisErgebnis* erg, const double* sigma,
                                        int spalte, int volle_vorspannung);

#endif
