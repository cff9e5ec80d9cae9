// Biaxial crack proof on the current section of the nonlinear model: crack control of a
// rectangle, T-beam or circle with four corner groups under biaxial bending with normal force by
// the permissible steel strain, the limiting bar diameter, Schießl, Noakowski or the direct
// crack width, the growth of the groups' areas in design mode, and the restraint minimum of
// each edge split between its two corner groups.
#ifndef BIAX_RISS_H
#define BIAX_RISS_H

struct Calc21Record;
struct Calc21Feld;
struct PluvenQuerschnittsgruppe;
struct PluvenRequestErgebnis;

// Areas n doubles in cm², in and out (the first carries a failure code: -1 no strain state or an
// unclassified state, -2 area limit or 1000 passes, -4 no further growth, -6 a limit not
// reached); restraint minimum and load-case areas out (n doubles each, cleared by the caller).
// 0 success, 1 failure, 4 a strain-state query failed, 6 a design query failed.
int Calc_Rissnachweis_21(Calc21Record* r, Calc21Feld* liste, int weitere, int extra,
                         PluvenQuerschnittsgruppe** gruppen, double* flaechen, double* zwang_min,
                         double* last_flaechen, double* anfrage, PluvenRequestErgebnis* antwort);

#endif
