// Brent's scalar methods of the strain-state solver: the minimum of a function of one variable on
// an interval (golden section with parabolic interpolation) and the root of a bracketed function
// (bisection, secant and inverse quadratic interpolation). The user value is passed through.
#ifndef BRENT_H
#define BRENT_H

typedef double (*BrentFunktion)(double x, void* user);

// Minimum on [min(a, b), max(a, b)] (tolerance 0 or less: 1e-6). Status 0 converged, 2 iteration
// limit, 1 no function (x the midpoint, value 0). 1 when the interval criterion was met. Every out
// pointer may be null.
int Find_Minimum_Brent(BrentFunktion f, void* user, double a, double b, double tolerance,
                       int max_iterations, double* x, double* fx, double* width, int* iterations,
                       int* status);
// Root between a and b. Status -3 no sign change (result 0), -2 iteration limit (0), -1 interval
// criterion (the best point), k > 0 |f| within the function tolerance at iteration k.
double Find_Nullstelle_Brent(double a, double b, BrentFunktion f, int max_iterations,
                             double x_tolerance, double f_tolerance, void* user, int* status);
// The same with the end values given.
double Find_Nullstelle_Brent_Werte(double a, double fa, double b, double fb, BrentFunktion f,
                                   int max_iterations, double x_tolerance, double f_tolerance,
                                   void* user, int* status);

#endif
