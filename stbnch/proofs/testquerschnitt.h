// The test section of the nonlinear model: concrete corner stresses and the stresses of up to
// four corner bars of the substitute rectangle of a biaxial design section under one force
// triple, on a temporary section that exists only during the call.
#ifndef TESTQUERSCHNITT_H
#define TESTQUERSCHNITT_H

struct Calc21Record;
struct PluvenQuerschnitt;

// N kN, My and Mz kNm about the rectangle's top-edge midpoint; areas in cm² (bar count 1 to 4).
// Out: four concrete corner stresses and one stress per bar, kN/m² (values below 1.19e-7 in
// magnitude as 0). 1 success, 0 failure (nothing written). The caller's section is current again
// afterwards with its reference mode; the name is not read.
int Create_Pluven_Test_Querschnitt(double N, double My, double Mz, const double* flaechen,
                                   const Calc21Record* record, PluvenQuerschnitt* aufrufer, int bezug,
                                   const char* name, int stabzahl, double* beton_spannungen,
                                   double* stab_spannungen);

#endif
