// Small numeric helpers of the reinforced-concrete proofs and the fire design: interpolation with
// a position check and between two curves, rounding to a step, powers and distances, the drawing
// scale, quadratic roots, Simpson's rule, point tests, polygon area and centroid, a polygon
// offset, and line and segment intersections. Equality within 1e-6; "between two values" with a
// slack of 0.0001 · |result|.
#ifndef CTOOLS_H
#define CTOOLS_H

// y on the line through (x1, y1) and (x2, y2) at x (extrapolated too); 1 when x lies between x1
// and x2.
int Interpolate_Linear_Checked(double x1, double y1, double x2, double y2, double x, double* y);
int Interpolate_Linear_Checked_2(double x1, double y1, double x2, double y2, double x, double* y);
// Between curve A from (b1, c1) to (b2, c2) at parameter a and curve B from (g1, l1) to (g2, l2)
// at parameter f, at parameter o. Mode 1: y wanted at the given x; other modes: x at the given y.
// 1 when both look-ups and the position between the curves are in range.
int Interpolate_Between_Curves(double a, double b1, double b2, double c1, double c2, double f,
                               double g1, double g2, double l1, double l2, double o, double* y,
                               double* x, int mode);
// -1 below -1e-6, 1 above 1e-6, else 0.
int Sign_Tolerant(double x);
// |a| rounded to a multiple of the step (0 counts as 1) with fractions from 4/9 of a step up
// rounding up; the sign of a kept.
double Round_To_Step(double a, double step);
double Calc_Square(double x);
double Calc_Cube(double x);
double Calc_Abstand(double x1, double y1, double x2, double y2);
// Scale factor 100 / B of a drawing of extent a × b on paper c × d (B a round figure of at least
// the needed 100 · extent / paper; exact: the needed figure itself).
double Calc_Massstab(double a, double b, double c, double d, int exact);
// x² + p·x + q = 0: 0 with the two real roots, 1 without (both 0).
int Solve_Quadratic(double p, double q, double* x1, double* x2);
// Simpson's rule over n values equally spaced on [a, b].
double Integrate_Simpson(double a, double b, int n, const double* v);
// 1 inside or on the boundary (within t), 0 outside.
int Punkt_In_Polygon(int n, const double* xs, const double* ys, double x, double y, double t);
int Punkt_Auf_Gerade(double x1, double y1, double x2, double y2, double x, double y, double t);
// 1 on the segment and more than t away from both ends.
int Punkt_In_Strecke(double x1, double y1, double x2, double y2, double x, double y, double t);
// Area and centroid of a polygon in either orientation (any pointer may be null).
void Calc_Polygon_Flaeche(int n, const double* xs, const double* ys, double* area, double* xc,
                          double* yc);
// Moves every vertex by d along the bisector normal (at most 50 vertices: more give 0 and change
// nothing); 0 after a full pass, 1 when left unchanged.
int Offset_Polygon_Ecken(int n, double* xs, double* ys, double d);
// Intersection of the lines through 1-2 and 3-4: 0, or 1 for parallel lines (both 0).
int Schnitt_Geraden(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                    double y4, double* x, double* y);
// 0 inside both segments, 1 parallel or collinear, -1 outside a segment (both 0).
int Schnitt_Strecken(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                     double y4, double* x, double* y);
double Abstand_Punkt_Strecke(double x1, double y1, double x2, double y2, double x, double y);

#endif
