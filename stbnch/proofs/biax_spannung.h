// Biaxial stress proof on the current section of the nonlinear model: the steel stresses of the
// reinforcement groups and the smallest concrete stress over a list of combinations, and in
// design mode the growth of the groups' areas until the permissible stresses hold; the stresses
// of the section under one force triple.
#ifndef BIAX_SPANNUNG_H
#define BIAX_SPANNUNG_H

struct Calc21Record;
struct Calc21Feld;
struct PluvenQuerschnittsgruppe;
struct PluvenRequestErgebnis;

// Areas n doubles in cm², read and overwritten (the first carries a failure code: -1 no strain
// state, -2 area limit or 1000 passes, -4 no further growth, -6 state I exceeded); `anfrage` six
// doubles. 0 success, 1 failure, 4 a strain-state query failed, 6 a design query failed.
int Calc_Spannungsnachweis_21(Calc21Record* r, Calc21Feld* liste, int weitere, int extra,
                              PluvenQuerschnittsgruppe** gruppen, double* flaechen, double* anfrage,
                              PluvenRequestErgebnis* antwort);
// Stresses under (N, My, Mz): smallest concrete stress and the largest steel stress of each group
// (kN/m²); the record is left as it was. 0 success, 1 failure (outputs 0, areas kept).
int Calc_Spannungen_Schnittgroessen_21(double N, double My, double Mz, double* flaechen, Calc21Record* r,
                                       int weitere, int extra, PluvenQuerschnittsgruppe** gruppen,
                                       double* anfrage, PluvenRequestErgebnis* antwort, double* sigma_c,
                                       double* sigma_s);

#endif
