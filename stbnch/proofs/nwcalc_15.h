// Uniaxial proof steps of the reinforced-concrete engine: the crack, fatigue, stress and
// watertightness proofs of one section of a uniaxial calculation record, each run once per load
// combination of its list (and per reinforcement direction of plate, membrane and shell
// sections), keeping per layer the largest reinforcement that any combination needs with the
// combination that governs it; and the stresses of the section under one force pair.
//
// Layers: arrays of anzahl_lagen (2 or 4) values, 0 bottom, 1 top (circle: outer and inner ring),
// 2 and 3 the bottom and top layer of the second direction of section types 5 to 7. Load lists:
// the record's design forces (proof mode 1) or the list passed (mode 2); c items form one
// combination block. Reinforcement in cm², forces in kN and kNm; stresses written back in kN/m².
// Every step returns 1 when the first reinforcement entry ends below -0.1 (a failure code), else 0.
// Arguments named unused are accepted for the calculation core and not read.
#ifndef NWCALC_15_H
#define NWCALC_15_H

struct Calc15Record;
struct Calc15Lastsatz;

// Factor on N and M of the design forces in the crack step; set by the uniaxial design driver per
// design case (0.7 until set).
extern double Rissnachweis_Kraftfaktor_15;

// Crack proof with the restraint minimum. Out per layer: limiting diameter (mm), restraint
// minimum and the reinforcement of the load phase; forces: N and M of the combination in work.
int Calc_Rissnachweis_15(Calc15Record* rec, const Calc15Lastsatz* lasten, double b, double h,
                         double ri, double* eps_oben, double* eps_unten, int c, int anzahl_lagen,
                         double* bewehrung, double* grenzdurchmesser, double* zwang_minimum,
                         double* last_bewehrung, double* kraefte, const double* unused_kraefte,
                         void* unused_austausch);

// Fatigue proof of the longitudinal steel, the concrete and the links over the states of each
// combination.
int Calc_Ermuedungsnachweis_15(Calc15Record* rec, const Calc15Lastsatz* lasten, double b,
                               double h, double* eps_oben, double* eps_unten, int c,
                               int anzahl_lagen, double* bewehrung, double* unused_kraefte,
                               const double* unused_kraefte_2, void* unused_austausch);

// Stress proof: the stresses of the incoming reinforcement, then design and check passes until
// every combination keeps the permissible stresses (at most eleven design passes).
int Calc_Spannungsnachweis_15(Calc15Record* rec, const Calc15Lastsatz* lasten, double b, double h,
                              double* eps_oben, double* eps_unten, int unused_null, int c,
                              int anzahl_lagen, double* bewehrung, double* kraefte,
                              const double* kraefte_2, void* austausch);

// Stresses under one pair for the layer pair from k0 (0 or 2); bewehrung is not changed.
// sigma_c[k0 / 2] and sigma_s[k0], sigma_s[k0 + 1] in kN/m². 0 on success, else 1.
int Calc_Spannungen_Schnittgroessen_15(double N, double M, int k0, const double* bewehrung,
                                       Calc15Record* rec, double b, double h, int c,
                                       int anzahl_lagen, double* kraefte, const double* kraefte_2,
                                       void* austausch, double* sigma_c, double* sigma_s);

// Watertightness proof by the depth of the compression zone (rectangles, types 0 and 5 to 7).
int Calc_Dichtheitsnachweis_15(Calc15Record* rec, const Calc15Lastsatz* lasten, double b,
                               double h, double* eps_oben, double* eps_unten, int c,
                               int anzahl_lagen, double* bewehrung, double* unused_kraefte,
                               const double* unused_kraefte_2, void* unused_austausch);

#endif
