// Crack width (codes 351-355, 551): per place of the section the crack width
// w_k = s_r,max (eps_sm - eps_cm) from the steel stress of the cracked state at the place's
// reinforcement, against 0.2 mm (0.3 mm for class E). Places as for the minimum reinforcement;
// stresses MN/m², lengths cm, bar diameters, crack spacing and width mm.
#ifndef BRNACH_RISSBREITE_H
#define BRNACH_RISSBREITE_H

#include "bridge/proofs/br_ergebnisse.h"

struct InpDatensatz;
struct Abschnitt;

// One row for the forces N (kN), My, Mz (kNm) at the force angle (rad) after requirement class
// `klasse` (1-5 for A-E, 0 Eurocode): the result of the cracked-state calculation; 3 (the
// cracked section cannot carry the load) makes every utilisation of the record -1, as does
// every later call once the record holds -1. A damaged record or a failed allocation ends the
// process (message 6201). `zustand` the element's stress state of the rare combination (null:
// none given, the section cracks): in state I the section has no cracks, and the row's places
// get no steel stress and w_k = 0; the record keeps the state with its f_ctm and sigma_max. So
// does a row whose four corner stresses of the uncracked section (row->werte) are all at most 0.
int Calc_Nachweis_Rissbreite(InpDatensatz* inp, int klasse, const Abschnitt* row, double k_zt,
                             double N, double My, double Mz, double winkel,
                             RissbreitenErgebnis* erg, int criterion, int minmax, int element,
                             const RandspannungsErgebnis* zustand);
// Releases the cracked-state rows the record's rows own (not the row array itself).
void Free_Rissbreiten_Zeilen(RissbreitenErgebnis* erg);

#endif
