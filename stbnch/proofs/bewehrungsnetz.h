// Membrane forces of an element reinforced by a net of bars in two directions (orthogonal or
// skew): transformation of n_x, n_y, n_xy into the forces of the two bar directions and the
// concrete strut, with the choice between the solution with bars in tension and the one for
// forces of opposite sign. Forces per unit length (kN/m), tension positive. Direction 1 makes
// the angle α with the x axis, direction 2 the angle α + β.
#ifndef BEWEHRUNGSNETZ_H
#define BEWEHRUNGSNETZ_H

// α, β in degrees. mode 1: case distinction (f1, f2, n_c tension solution; g1, g2, n_c' the
// solution for forces of opposite sign); mode 0: f = n ± T, g = f, n_c' = n_c.
void Transform_Netz_Kraefte(double nx, double ny, double nxy, double alpha, double beta,
                            double* f1, double* f2, double* g1, double* g2, double* nc,
                            double* nc2, int mode);
// The same results through the coefficient table.
void Transform_Netz_Kraefte_Min(double nx, double ny, double nxy, double alpha, double beta,
                                double* f1, double* f2, double* g1, double* g2, double* nc,
                                double* nc2, int mode);
// Two force sets a and b: the sixteen combinations n ± T and the struts, in their fixed order
// (out holds 16 values).
void Transform_Netz_Kraefte_2Lagen(double nxa, double nya, double nxya, double nxb, double nyb,
                                   double nxyb, double alpha, double beta, double* out);
// Coefficients (9 values) of directions α1 and α2 in radians, all 0 when they coincide.
void Calc_Netz_Koeffizienten(double alpha1, double alpha2, double* c);
// n_1, n_2 and T = |t| of the oblique system from the coefficients.
void Apply_Netz_Koeffizienten(const double* c, double nx, double ny, double nxy, double* n1,
                              double* n2, double* T);
// Force pairs of an orthogonal net for two force sets (out holds 8 values): n_x1 ± n_xy1,
// n_x2 ± n_xy2, n_xy1 + n_y1, n_y1 - n_xy1, n_xy2 + n_y2, n_y2 - n_xy2.
void Calc_Orthogonal_Netz_Kraefte(double nx1, double ny1, double nxy1, double nx2, double ny2,
                                  double nxy2, double* out);

#endif
