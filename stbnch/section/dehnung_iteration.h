// Strain-state searches for given forces (N, M) on a uniaxial section: the residual function of
// the hybrid solver behind Calc_Dehnungszustand with its module-wide arguments, the step-wise
// fallback iteration, and further searches of the same problem (two-layer resultants, a compass
// search, a secant iteration, a diagnostic grid dump). Residuals rN = NR - N, rM = MR - M (MR
// about the reference depth); the force tolerance is 0.0025 kN and kNm.
#ifndef DEHNUNG_ITERATION_H
#define DEHNUNG_ITERATION_H

#include <cstdint>

#include "stbnch/section/querschnitt_kontext.h"

// Bit of the fallback's flags that takes the last sign change of a scan instead of the first.
enum { DEHNUNG_LETZTER_WECHSEL = 0x10000 };

// Results of Iterate_Dehnungszustand.
enum {
    DEHNUNG_GEFUNDEN = 0,
    DEHNUNG_ZU_VIELE = 1,      // more than 100000 evaluations
    DEHNUNG_KEIN_WECHSEL = 2,  // a scan found no sign change
    DEHNUNG_GRENZE = 3,        // the plane found violates a strain limit
    DEHNUNG_BRUCHRAND = -1     // not found, but the forces lie on the ultimate boundary
};

// Arguments of the residual function, set by Calc_Dehnungszustand before each solve.
struct DehnungszustandArgumente {
    const QuerschnittKontext* ctx;
    const double* areas;
    const double* depths;
    int32_t n;
    int32_t flags;
    double N, M;
    double toleranz2;          // squared residual length that stops the solver
    int32_t auswertungen;      // residual evaluations of the current solve
    int32_t max_auswertungen;  // the solve stops with -2 beyond them (0: no limit)
};
extern DehnungszustandArgumente DehnungszustandEingabe;

// Residual for the solver: eps_top = x0 - x1, eps_bottom = x0 + x1; stop -1 when r0² + r1² is
// within the stored tolerance, -2 when the evaluation limit is used up.
void Dehnungszustand_Residuum(const int* n, const double* x, double* r, int* stop);
// Step-wise search (scans of the mean strain and the half difference, then local corrections).
int Iterate_Dehnungszustand(const QuerschnittKontext* ctx, const double* areas,
                            const double* depths, int n, double N, double M, int flags,
                            double* eps_top, double* eps_bottom);
// Two design layers at the context's top and bottom layer depths.
void Calc_Schnittgroessen_Zweilagig(const QuerschnittKontext* ctx, double area_top,
                                   double area_bottom, double eps_top, double eps_bottom,
                                   int all_law3, double* N, double* M);
// Compass search in (εm, δ); 0 found, 1 more than 100000 evaluations.
int Suche_Dehnungszustand_Muster(const QuerschnittKontext* ctx, const double* areas,
                                 const double* depths, int n, double N, double M, int all_law3,
                                 double* eps_top, double* eps_bottom);
// Secant iteration in (εm, κ); 0 found, 1 none within 10001 iterations.
int Iterate_Dehnungszustand_Sekante(const QuerschnittKontext* ctx, const double* areas,
                                    const double* depths, int n, double N, double M,
                                    int all_law3, double* eps_top, double* eps_bottom);
// Residual over a grid of planes into "f2.dat" and "f2b.dat" of the temporary directory (TEMP,
// else the current one) and a summary on standard output; nothing when a file does not open.
void Dump_Dehnungszustand_Raster(const QuerschnittKontext* ctx, const double* areas,
                                 const double* depths, int n, double N, double M, int all_law3);

#endif
