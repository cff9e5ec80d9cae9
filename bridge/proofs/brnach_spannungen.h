// Stress proofs in service: the state decision of an element from its corner stresses (state I
// uncracked, state II cracked) and the permissible concrete, reinforcing-steel and tendon
// stresses. Stresses MN/m² (compression negative); the section's strengths are kN/m².
#ifndef BRNACH_SPANNUNGEN_H
#define BRNACH_SPANNUNGEN_H

#include "bridge/proofs/br_ergebnisse.h"

struct InpDatensatz;
struct Abschnitt;

// Appends one row with the four corner stresses `sigma` and refreshes state, tension and the
// maxima of the record against f_ctm; stores the context word and the code: 0. A damaged record
// or a failed allocation ends the process (message 6201).
int Calc_Randspannung_Zustand(InpDatensatz* inp, int kontext, int code, const Abschnitt* row,
                              RandspannungsErgebnis* erg, int criterion, int minmax, int element,
                              const double* sigma);



// One row of the permissible-stress proof of codes 360-364 and 561-564 in the element's state
// (corner stresses `sigma` for state 1; N kN, My, Mz kNm, angle radians for state 2): 1 when the
// state is neither 1 nor 2 (nothing appended) or after a state-1 row, else the result of the
// cracked-state calculation (3: the cracked section cannot carry the load). A damaged record or
// a failed allocation ends the process (message 6201).
int Calc_Nachweis_Spannungen(InpDatensatz* inp, int code, int state, const Abschnitt* row,
                             SpannungsberechnungErgebnis* erg, int criterion, int minmax,
                             int element, const double* sigma, double N, double My, double Mz,
                             double winkel);
// State-I stress of steel with modulus E (MN/m²) at (y, z): the modular ratio E / E_c (E_c of
// the section) times the concrete stress of the plane through the first three corner points of
// outline variant 0 and their stresses `sigma`; 0 with a message when E_c is 0.
double Calc_Stahlspannung_Zustand_I(const InpDatensatz* inp, const double* sigma, double y, double z,
                                    double E);

// Releases the cracked-state rows the record's rows own (not the row array itself).
void Free_Spannungsberechnung_Zeilen(SpannungsberechnungErgebnis* erg);

#endif
