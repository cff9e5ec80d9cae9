// Powell's hybrid (dogleg) method for small systems of nonlinear equations F(x) = 0, with an
// analytic Jacobian or a forward-difference one. All arguments are passed by address; arrays are
// column-major with a leading dimension. The caller provides the workspace, nothing is
// allocated and no state is kept between calls.
//
// Result codes (info): negative = the callback set its request code negative (that code),
// 0 improper input, 1 the relative change of x is at most the tolerance, 2 the iteration limit
// was reached, 3 the tolerance is too small for further improvement, 4 no good progress.
//
// The iteration counter is 1 at the start and grows by one per accepted step; the solve ends
// with code 2 when it reaches maxiter. iter returns the accepted steps. A callback that stops
// the solve while its trial point x + p is evaluated stops it at that point: x and fvec then
// hold the trial point and its residual, which counts as an accepted step.
#ifndef DZ_HYBRID_H
#define DZ_HYBRID_H

// Analytic form. Request 1: F(x) into fvec (fjac untouched); 2: the Jacobian at x into fjac
// (fvec untouched); 3: the proposed step stands in fvec and may be shortened in place (fjac
// holds the solver's data and must not be touched). A negative request ends the solve.
typedef void (*HybridJacobiCallback)(const int* n, const double* x, double* fvec, double* fjac,
                                     const int* ldfjac, int* request);
// Difference form: requests 1 and 2 (2 during the difference Jacobian) both ask for F(x).
typedef void (*HybridDifferenzenCallback)(const int* n, const double* x, double* fvec, int* request);

// Workspace at least n(n+13)/2. maxiter below 1 becomes 200 (written back).
void Solve_Hybrid_Jacobi(HybridJacobiCallback fcn, const int* n, double* x, double* fvec, double* fjac,
                         const int* ldfjac, const double* tol, int* maxiter, int* info, double* wa,
                         const int* lwa, int* iter);
// Workspace at least n(3n+13)/2. maxiter as above; a negative epsfcn becomes 0 (written back).
void Solve_Hybrid_Differenzen(HybridDifferenzenCallback fcn, const int* n, double* x, double* fvec,
                              const double* tol, int* maxiter, double* epsfcn, int* info, double* wa,
                              const int* lwa, int* iter);

#endif
