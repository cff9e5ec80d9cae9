// Forces of the bar directions of an orthogonal or skew reinforcement net from the membrane forces
// of an element (not built yet: the routines report so and give zero forces). Angles in degrees,
// forces per unit length, tension positive.
#ifndef NETZKRAEFTE_H
#define NETZKRAEFTE_H

// Direction 1 at alpha to x, direction 2 at alpha + beta: bar forces f1, f2 of the tension
// solution, g1, g2 of the opposite sign, struts nc and nc2; mode 1 with the case distinction.
void Transform_Netz_Kraefte(double nx, double ny, double nxy, double alpha, double beta,
                            double* f1, double* f2, double* g1, double* g2, double* nc,
                            double* nc2, int mode);
void Transform_Netz_Kraefte_Min(double nx, double ny, double nxy, double alpha, double beta,
                                double* f1, double* f2, double* g1, double* g2, double* nc,
                                double* nc2, int mode);
// Two force sets a and b at once: sixteen values into out[0..15].
void Transform_Netz_Kraefte_2Lagen(double nxa, double nya, double nxya, double nxb, double nyb,
                                   double nxyb, double alpha, double beta, double* out);

#endif
