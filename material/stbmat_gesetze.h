// Material laws of a material set: the law set-up that completes every concrete and steel entry
// for its code family, the switch to other partial factors and law kinds for the proofs and back,
// the partial factors, and the formula functions of strengths, strains and moduli.
//
// Family numbers: 0 DIN 1045 (1988), 1 DIN 1045-1, 3 ÖNORM B 4700, 4 Eurocode 2; a negative number
// asks for the Eurocode 2 formulas, any other positive number for DIN 1045-1 without αi. Design-code
// numbers of the partial factors: 4 and 21 Eurocode 2, 0 none, others DIN 1045-1. Units as in
// stbmat.h.
#ifndef STBMAT_GESETZE_H
#define STBMAT_GESETZE_H

#include "material/stbmat.h"

struct NadEC2Parameter;

// Completes the set; 0, or 1 when a steel strain limit had to be lowered to εuk by more than
// 0.001 (the set is complete either way). With the annex flag a Eurocode set takes the block of
// the active annex.
int Calc_Materialgesetze(MaterialSet* set, int annex);
// 1 when the set has a concrete and a steel entry and every entry's law can carry: concrete with
// fcd > 0, εc and εcu below 0, steel with fyd, ftd, εuk and Es above 0, all finite (an entry
// the law set-up never completed has zeros); else 0.
int Check_Materialgesetze(const MaterialSet* set);
// User values: kind 0 concrete entry 0 (fck, α · fck, εc, εcu, n, Ecm, fctm), kind 1 steel entry
// index (fyk, ftk, -, εuk, Es). Entries outside the set are not written.
void Set_Material_Entry(MaterialSet* set, int kind, int index, double x1, double x2, double x3,
                        double x4, double x5, double x6, double x7);
// Keeps the laws and recomputes the design values with γc', γs' and the set's law kind for the
// switched state. 1, or 0 when a state is switched already or the save area is not obtained
// (the set unchanged).
int Switch_Material_Safety_Factors(MaterialSet* set, double gamma_c, double gamma_s, int mode);
// Puts the kept laws back and runs the law set-up; 1, or 0 when nothing is switched.
int Restore_Material_Safety_Factors(MaterialSet* set);

// Final partial factors of a design code for fck and the factor kind (γc in/out, γs out).
void Get_Sicherheitsbeiwerte(int code, double fck, int kind, double* gamma_c, double* gamma_s,
                             const NadEC2Parameter* block);
// γc of a special kind (0, 1, 2) for plain concrete.
double Calc_Beton_Sicherheitsbeiwert(int type, double fck, double x);
// Limit of x/d of the set's concrete; x when given and below the limit.
double Calc_Grenz_Druckzonenhoehe(const MaterialSet* set, double x);
double Calc_Fcm(int family, double fck, double rho);

// Peak and ultimate strains (negative) of the nonlinear, the parabola-rectangle and the bilinear
// law.
void Calc_Eps_c1(int family, int klasse, double fck, double rho, double* eps_c1, double* eps_c1u);
void Calc_Eps_c2(int family, int klasse, double fck, double rho, double* eps_c2, double* eps_c2u);
void Calc_Eps_c3(int family, int klasse, double fck, double rho, double* eps_c3, double* eps_c3u);
// Tangent modulus; secant modulus (tangent into the out value, may be null).
double Calc_Ec0(int family, int klasse, double fck, double rho);
double Calc_Ecm(int family, int klasse, double fck, double rho, double* tangent);
// k of the nonlinear law.
double Calc_Beton_K_Faktor(int family, int klasse, double fck, double rho, double fcm, double ecm);
// Mean tensile strength (given: the value kept where the code has no formula) and its 95 % value.
double Calc_Fctm(int family, int klasse, double fck, double rho, double given);
double Calc_Fctk_095(int family, int klasse, double fck, double rho, double given);
// Parabola exponent n.
double Calc_Beton_Exponent(int family, int klasse, double fck);
// Catalogue index 0 .. 23 (class - 5) of a strength, 24 when none.
int Find_Fck_Index(double fck);
// DIN 1045 class 0 .. 4 of a nominal cube strength.
int Find_Alte_Klasse(double beta_wn);
// αi for type 1, 1 / 1.05 for type 4, 1 otherwise.
double Calc_E_Verhaeltnis(int type, double fcm);
// Design shear stress value τd.
double Calc_Tau_Rechenwert(int klasse, double fck);
// Lower bound of the crack proofs' factor.
double Get_Riss_Beiwert(int selector, int lightweight);
// Class strength (newer codes: the strength taken for the old classes).
double Get_Klasse_Fck(int newer, int klasse);
// Unit weight in kN/m³.
double Calc_Wichte(int unreinforced, int from_density, double rho);

#endif
