// Two-layer design by strain domains: the upper layer with steel law 1 at the top layer depth, the
// lower with law 2 at the bottom layer depth, for a factored pair of forces. Tension with a small
// eccentricity directly, compression between the layers by a scan over strain domains 4 and 5,
// the rest by the bending design that fills tension layers. Works on BemessungsKontext.
#ifndef BEMESSUNG_LAGEN_H
#define BEMESSUNG_LAGEN_H

#include "stbnch/section/bemessung_zustand.h"

// 0 designed, 1 no design. gamma within ±1e-5: γ(ε) or the case's default.
int Calc_Bemessung_Lagen(BemessungsErgebnis* result, double N, double M, double gamma);
// Compression with the force between the layers (strain domains 4 and 5): 0 designed (also
// without reinforcement), 1 no admissible plane.
int Calc_Bemessung_Druck(const QuerschnittKontext* ctx, double N, double M, double gamma,
                         BemessungsErgebnis* result);
// Areas of the two layers for the plane through (z1, eps1) and (z2, eps2) and the factored M, N;
// concrete force and its moment about the reference depth. A1 / A2, or 1e10 when A2 is 0.
double Calc_Bewehrung_Dehnungen(const QuerschnittKontext* ctx, double M, double N, double eps1,
                                double eps2, double* Fc, double* Mc, double* A1, double* A2);

// The alternative two-layer design (not selected in this module): the ultimate plane of the
// smallest total |A1| + |A2|; codes as Calc_Bemessung_Lagen.
int Calc_Bemessung_Minimal(BemessungsErgebnis* result, double N, double M, double gamma);

// Objective record of the minimal design: the start plane at the compressed edge za and the
// opposite edge zb, the orientation, the given safety factor (or 0), N and M.
struct MinimalParameter {
    double eps_a, eps_b;
    const QuerschnittKontext* ctx;
    int oben;  // 1 top edge compressed
    double gamma, N, M;
    double za, zb, zt, zc, eps_su;
};
// |A1| + |A2| of the start plane advanced by x along the ultimate planes.
double Calc_Bewehrungssumme_Schritt(double x, void* record);

#endif
