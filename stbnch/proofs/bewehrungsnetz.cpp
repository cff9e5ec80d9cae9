// Skew reinforcement nets: oblique components of membrane forces and the bar and strut forces.
#include "stbnch/proofs/bewehrungsnetz.h"

#include <cmath>

namespace {

const double kGrad = 3.14159265358979323846 / 180.0;

struct Schief {
    double n1, n2, t, T;
};

Schief Komponenten(double nx, double ny, double nxy, double alpha, double beta)
{
    Schief k{0, 0, 0, 0};
    const double s = std::sin(beta * kGrad);
    if (s == 0.0) return k;
    const double f = 1.0 / (s * s);
    const double a = alpha * kGrad, p = (alpha + beta) * kGrad;
    const double sa = std::sin(a), ca = std::cos(a), sp = std::sin(p), cp = std::cos(p);
    k.n1 = f * (nx * sp * sp + ny * cp * cp - 2 * nxy * sp * cp);
    k.n2 = f * (nx * sa * sa + ny * ca * ca - 2 * nxy * sa * ca);
    k.t = f * (nx * sa * sp + ny * ca * cp - nxy * std::sin(a + p));
    k.T = std::fabs(k.t);
    return k;
}

void Verteilen(const Schief& k, double nx, double ny, double* f1, double* f2, double* g1,
               double* g2, double* nc, double* nc2, int mode)
{
    const double S = nx + ny;
    if (mode != 1) {
        *f1 = k.n1 + k.T < 0 ? k.n1 - k.T : k.n1 + k.T;
        *f2 = k.n2 + k.T < 0 ? k.n2 - k.T : k.n2 + k.T;
        *g1 = *f1;
        *g2 = *f2;
        *nc = S - (k.n1 + k.T) - (k.n2 + k.T);
        *nc2 = *nc;
        return;
    }
    // p the component of larger magnitude (direction 2 on equal magnitudes), q the other.
    const bool p_ist_1 = std::fabs(k.n2) < std::fabs(k.n1);
    double p = p_ist_1 ? k.n1 : k.n2, q = p_ist_1 ? k.n2 : k.n1;
    const bool negiert = p < 0;
    if (negiert) {
        p = -p;
        q = -q;
    }
    const double T = k.T, t2 = k.t * k.t;
    double Ap, Aq, Dp, Dq;
    if (q < -T) {
        Ap = p + t2 / std::fabs(q);
        Aq = 0;
    } else {
        Ap = p + T;
        Aq = q + T;
    }
    if (p <= T) {
        Dp = T - p;
        Dq = T - q;
    } else {
        Dp = 0;
        Dq = std::fmax(0.0, t2 / p - q);
    }
    const double fp = negiert ? Dp : Ap, fq = negiert ? Dq : Aq;
    const double gp = negiert ? Ap : Dp, gq = negiert ? Aq : Dq;
    *f1 = p_ist_1 ? fp : fq;
    *f2 = p_ist_1 ? fq : fp;
    *g1 = p_ist_1 ? gp : gq;
    *g2 = p_ist_1 ? gq : gp;
    *nc = S - *f1 - *f2;
    *nc2 = -S - *g1 - *g2;
}

}  // namespace

void Transform_Netz_Kraefte(double nx, double ny, double nxy, double alpha, double beta,
                            double* f1, double* f2, double* g1, double* g2, double* nc,
                            double* nc2, int mode)
{
    Verteilen(Komponenten(nx, ny, nxy, alpha, beta), nx, ny, f1, f2, g1, g2, nc, nc2, mode);
}

void Transform_Netz_Kraefte_Min(double nx, double ny, double nxy, double alpha, double beta,
                                double* f1, double* f2, double* g1, double* g2, double* nc,
                                double* nc2, int mode)
{
    double c[9];
    Calc_Netz_Koeffizienten(alpha * kGrad, (alpha + beta) * kGrad, c);
    Schief k{0, 0, 0, 0};
    Apply_Netz_Koeffizienten(c, nx, ny, nxy, &k.n1, &k.n2, &k.T);
    k.t = k.T;
    Verteilen(k, nx, ny, f1, f2, g1, g2, nc, nc2, mode);
}

void Transform_Netz_Kraefte_2Lagen(double nxa, double nya, double nxya, double nxb, double nyb,
                                   double nxyb, double alpha, double beta, double* out)
{
    const Schief a = Komponenten(nxa, nya, nxya, alpha, beta);
    const Schief b = Komponenten(nxb, nyb, nxyb, alpha, beta);
    const double Sa = nxa + nya, Sb = nxb + nyb;
    const double v[16] = {a.n1 + a.T,
                          a.n1 - a.T,
                          b.n1 + b.T,
                          a.n2 + a.T,
                          a.n2 - a.T,
                          b.n2 + b.T,
                          a.n1 + a.T,
                          a.n1 - a.T,
                          -(b.n1 - b.T),
                          a.n2 + a.T,
                          a.n2 - a.T,
                          -(b.n2 - b.T),
                          Sa - (a.n1 + a.T) - (a.n2 + a.T),
                          Sb - (b.n1 + b.T) - (b.n2 + b.T),
                          Sa - (a.n1 - a.T) - (a.n2 - a.T),
                          -(Sb - (b.n1 - b.T) - (b.n2 - b.T))};
    for (int i = 0; i < 16; ++i) out[i] = v[i];
}

void Calc_Netz_Koeffizienten(double a1, double a2, double* c)
{
    const double s = std::sin(a2 - a1);
    if (s == 0.0) {
        for (int i = 0; i < 9; ++i) c[i] = 0.0;
        return;
    }
    const double k = 1.0 / (s * s);
    const double s1 = std::sin(a1), c1 = std::cos(a1), s2 = std::sin(a2), c2 = std::cos(a2);
    c[0] = k * s2 * s2;
    c[1] = k * s1 * s1;
    c[2] = -k * s2 * s1;
    c[3] = k * c2 * c2;
    c[4] = k * c1 * c1;
    c[5] = -k * c2 * c1;
    c[6] = -k * std::sin(2 * a2);
    c[7] = -k * std::sin(2 * a1);
    c[8] = k * std::sin(a1 + a2);
}

void Apply_Netz_Koeffizienten(const double* c, double nx, double ny, double nxy, double* n1,
                              double* n2, double* T)
{
    *n1 = c[0] * nx + c[3] * ny + c[6] * nxy;
    *n2 = c[1] * nx + c[4] * ny + c[7] * nxy;
    *T = std::fabs(c[2] * nx + c[5] * ny + c[8] * nxy);
}

void Calc_Orthogonal_Netz_Kraefte(double nx1, double ny1, double nxy1, double nx2, double ny2,
                                  double nxy2, double* out)
{
    out[0] = nx1 + nxy1;
    out[1] = nx1 - nxy1;
    out[2] = nx2 + nxy2;
    out[3] = nx2 - nxy2;
    out[4] = nxy1 + ny1;
    out[5] = ny1 - nxy1;
    out[6] = nxy2 + ny2;
    out[7] = ny2 - nxy2;
}
