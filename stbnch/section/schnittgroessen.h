// Section integration of the uniaxial engine: the normal force and moment that the concrete strips
// and the reinforcement carry for a plane strain distribution, the common area of a layer group
// that balances a normal force, and the depth of the resultant of the steel tension forces.
// Concrete plateaus are integrated exactly, curved branches by 3- or 5-point Gauss rules; nothing
// is allocated.
#ifndef SCHNITTGROESSEN_H
#define SCHNITTGROESSEN_H

#include "stbnch/section/querschnitt_kontext.h"

// Adds the integrals of σ·(c + s·z) and σ·(c + s·z)·z over u..v to N and M, with the per-mille
// strain e0 + κ·z and σ = curve(f, param, |e / eps_ref|) (Sargin for law type 1, else parabola).
void Calc_Gauss_Streifenanteil(int law_type, double* N, double* M, double c, double s, double u,
                               double v, double e0, double kappa, double f, double eps_ref,
                               double param);
// Adds the concrete force and its moment about the top edge of all strips for the plane through
// (z1, eps1) and (z2, eps2).
void Calc_Betonkraft(const BetonGesetz* law, int n, const double* top, const double* bottom,
                     const double* slope, const double* intercept, double eps1, double eps2,
                     double z1, double z2, double* N, double* M);
// N and M set to 0, then Calc_Betonkraft when z2 > 0.
void Calc_Beton_Resultierende(const BetonGesetz* law, int n, const double* top,
                              const double* bottom, const double* slope, const double* intercept,
                              double eps1, double eps2, double z1, double z2, double* N, double* M);
// Internal forces of the section for eps_top at z = 0 and eps_bottom at z = h: fixed layers,
// concrete and the n design layers (two layers get laws 1 and 2 by depth unless all_law3; else all
// law 3); M about the reference depth. 1, or 0 with N = M = 0 for a layer count outside 0 .. 64.
int Calc_Schnittgroessen_Dehnungsebene(const QuerschnittKontext* ctx, const double* areas,
                                       const double* depths, int n, double eps_top,
                                       double eps_bottom, int all_law3, double* N, double* M);
// The common area As of n layers (each with its own law) that balances n_target for the plane;
// the remaining normal-force difference (0 unless As was clipped at 0).
double Calc_Lagenkraefte(const QuerschnittKontext* ctx, const StahlGesetz* laws,
                         const double* depths, int n, double n_target, double eps_top,
                         double eps_bottom, double* S0, double* S1, double* S2, double* Nc,
                         double* Mc, double* M, double* As);
// Depth of the resultant of the tensile forces of the first n layers of BemessungsLagen minus
// KreisRadiusZuschlag; -1 when none is in tension.
double Calc_Hebelarm(int n, BetonGesetz beton, double eps_top, double eps_bottom, double h);

// A section with its design layers and a pair of forces, as the searches take them; gesetz is the
// law selection of Calc_Schnittgroessen_Dehnungsebene.
struct QuerschnittsLast {
    const QuerschnittKontext* ctx;
    const double* areas;
    const double* depths;
    int n;
    double N, M;
    int gesetz;
};

// Calls of Calc_Schnittgroessen_Dehnungsebene since the start (read by the benchmark).
extern long SchnittgroessenAuswertungen;

// Strain of the plane at depth z (h 0: eps_top for a uniform plane, else ±1e100 by the side of z).
double Calc_Dehnung_Tiefe(double z, double eps_top, double eps_bottom, double h);

#endif
