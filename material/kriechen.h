// Creep and shrinkage of concrete: the creep coefficient φ(t, t0) after EN 1992-1-1 Annex B, the
// shrinkage strain εcs(t, ts) of Eurocode 2 (3.1.4) or DIN 1045-1, the strength development βcc(t),
// the switch of the code whose rules apply, and the dialog "Kriechzahl und Schwindmaß". RH in %,
// h0 in mm (the dialog: cm), ages in days, strengths in MN/m², strains in per mille (negative for
// shortening). Cement classes 0 .. 5: 32.5 N, 32.5 R, 42.5 N, 42.5 R, 52.5 N, 52.5 R.
#ifndef KRIECHEN_H
#define KRIECHEN_H

// 4 and 21 select the Eurocode 2 rules, any other code those of DIN 1045-1 (1 at start).
int Set_Kriech_Normtyp(int code);
// 0 when h0 is not above 0.001.
double Calc_Kriechzahl(double RH, int zementklasse, double h0, double t0, double t, double fcm);
// 0 when h0 is not above 0.001.
double Calc_Schwinddehnung(double RH, int zementklasse, double h0, double ts, double t,
                           double fcm, double fck);
double Calc_Beta_cc_Norm(int zementklasse, double t);

// Mode 0 both values, 1 the final creep coefficient, 2 the final shrinkage strain. A and u in cm²
// and cm, h0 in cm (-1: from A and u). 0 cancelled, 1 accepted with h0 from A and u (or nothing
// computed), 2 accepted with h0 entered.
int Edit_Kriech_Schwind_Dialog(int mode, double* phi, double* eps_cs, int* kriechen,
                               int* schwinden, int* zementklasse, double* RH, double* A,
                               double* u, double* h0, double* t0, double* lastverhaeltnis,
                               double fcm, double fck);

#endif
