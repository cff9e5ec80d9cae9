// The section solver's services as the uniaxial core calls them: the factor by which a pair of
// forces can grow until the section fails, the internal forces of a given strain plane and the
// force and moment of the concrete compression zone. Units as in querschnitt_kontext.h (m, m²,
// kN, kNm, strains as plain numbers; depths from the top edge).
#ifndef QUERSCHNITT_DIENSTE_H
#define QUERSCHNITT_DIENSTE_H

#include "stbnch/section/querschnitt_kontext.h"

// The factor by which N and M can grow until the n layers (areas m², depths m) fail, with the
// edge strains at failure; flags 0: laws 1 and 2 for a pair of layers, else law 3. 0 found,
// above 0 not found.
int Calc_Sicherheitsfaktor(const QuerschnittKontext* ctx, const double* areas,
                           const double* depths, int n, double N, double M, int flags,
                           double* factor, double* eps_top, double* eps_bottom);

// N and M (about the reference depth) of the section for eps_top and eps_bottom at its edges;
// flags as above. 1 success, 0 failure (a layer count outside 0 .. 64).
int Calc_Schnittgroessen_aus_Dehnung(const QuerschnittKontext* ctx, const double* areas,
                                     const double* depths, int n, double eps_top,
                                     double eps_bottom, int flags, double* N, double* M);

// Force (negative: compression) and moment about the top edge of the concrete compression zone
// (no concrete tension) of the strips of law for the plane through eps_top at z_top and
// eps_bottom at height h; both 0 when h is not positive. reserve is not read.
void Calc_Betondruck_Resultierende(const BetonGesetz* law, int n, const double* top,
                                   const double* bottom, const double* slope,
                                   const double* intercept, double eps_top, double eps_bottom,
                                   double z_top, double reserve, double h, double* F, double* M);

#endif
