// Design of n reinforcement layers of one common area (layer lists, bar rings) for a pair of
// forces with a fixed or the strain-dependent safety factor: a walk of the strain plane along the
// strain domains with a root search of the moment residual. Works on BemessungsKontext and the
// depths of BemessungsLagen; module-level state, not reentrant.
#ifndef STABLAGEN_H
#define STABLAGEN_H

#include "stbnch/section/bemessung_zustand.h"

// 0 a plane was found, 1 none (the result then holds the last plane tried). N, M unfactored (kN,
// kNm about the reference depth); gamma within ±1e-5 selects γ(ε) at the tension steel level.
int Calc_Bemessung_Stablagen(int n, BemessungsErgebnis* result, double N, double M, double gamma);
// Root function: the moment residual of the base plane moved by x; params a StablagenParameter.
double Calc_Momentenrest_Gamma(double x, void* params);

struct StablagenParameter {
    double eps_a, eps_b;  // base plane at za and zb
    const QuerschnittKontext* ctx;
    const StahlGesetz* gesetze;
    int n;
    const double* tiefen;
    double gamma;  // the caller's factor (within ±1e-5: γ(ε))
    double N, M;
    int seite;  // 1: M >= 0 (compression at the top), 0: M < 0
};

#endif
