// Powell's hybrid method: QR factorisation of the Jacobian, dogleg steps inside a trust region,
// Broyden rank-one updates between Jacobian evaluations. The iteration limit counts accepted
// steps, the analytic form lets the callback shorten every step, and a callback that stops the
// solve at a trial point leaves that point as the result.
#include <cfloat>
#include <cmath>

#include "dozuriro/section_model/dz_hybrid.h"

// Loops over the dimension: unrolled completely where it is known at compile time (up to 4).
#define HYBRID_ENTROLLEN _Pragma("GCC unroll 4")

namespace {

const double EPSMCH = DBL_EPSILON;
const double GIANT = DBL_MAX;

const double RDWARF = 3.834e-20, RGIANT = 1.304e19;

// Euclidean norm without destructive underflow or overflow, the scaled sums of the small and
// the large components.
__attribute__((noinline)) double Norm_Skaliert(int n, const double* x)
{
    const double rdwarf = RDWARF, rgiant = RGIANT;
    double s1 = 0.0, s2 = 0.0, s3 = 0.0, x1max = 0.0, x3max = 0.0;
    const double agiant = rgiant / n;
    HYBRID_ENTROLLEN
    for (int i = 0; i < n; ++i) {
        const double xabs = std::fabs(x[i]);
        if (xabs > rdwarf && xabs < agiant) {
            s2 += xabs * xabs;
        } else if (xabs <= rdwarf) {
            if (xabs > x3max) {
                const double r = x3max / xabs;
                s3 = 1.0 + s3 * r * r;
                x3max = xabs;
            } else if (xabs != 0.0) {
                const double r = xabs / x3max;
                s3 += r * r;
            }
        } else if (xabs > x1max) {
            const double r = x1max / xabs;
            s1 = 1.0 + s1 * r * r;
            x1max = xabs;
        } else {
            const double r = xabs / x1max;
            s1 += r * r;
        }
    }
    if (s1 != 0.0) return x1max * std::sqrt(s1 + (s2 / x1max) / x1max);
    if (s2 != 0.0) {
        if (s2 >= x3max) return std::sqrt(s2 * (1.0 + (x3max / s2) * (x3max * s3)));
        return std::sqrt(x3max * ((s2 / x3max) + (x3max * s3)));
    }
    return x3max * std::sqrt(s3);
}

// Euclidean norm: the plain sum of squares while every component is zero or of middle size
// (the scaled sums then hold nothing and give the same value), else the scaled sums.
inline double Norm(int n, const double* x)
{
    const double agiant = RGIANT / n;
    double s2 = 0.0;
    HYBRID_ENTROLLEN
    for (int i = 0; i < n; ++i) {
        const double xabs = std::fabs(x[i]);
        if (xabs > RDWARF && xabs < agiant)
            s2 += xabs * xabs;
        else if (xabs != 0.0)
            return Norm_Skaliert(n, x);
    }
    return std::sqrt(s2);
}

// Householder QR of the n x n matrix a (no pivoting): R above the diagonal of a, its diagonal
// in rdiag, the reflectors below.
void Qr_Faktor(int n, double* a, int lda, double* rdiag)
{
    HYBRID_ENTROLLEN
    for (int j = 0; j < n; ++j) {
        double* aj = a + j * lda;
        double ajnorm = Norm(n - j, aj + j);
        if (ajnorm != 0.0) {
            if (aj[j] < 0.0) ajnorm = -ajnorm;
            HYBRID_ENTROLLEN
            for (int i = j; i < n; ++i) aj[i] /= ajnorm;
            aj[j] += 1.0;
            HYBRID_ENTROLLEN
            for (int k = j + 1; k < n; ++k) {
                double* ak = a + k * lda;
                double sum = 0.0;
                HYBRID_ENTROLLEN
                for (int i = j; i < n; ++i) sum += aj[i] * ak[i];
                const double temp = sum / aj[j];
                HYBRID_ENTROLLEN
                for (int i = j; i < n; ++i) ak[i] -= temp * aj[i];
            }
        }
        rdiag[j] = -ajnorm;
    }
}

// The orthogonal factor Q accumulated in place from the reflectors.
void Q_Bilden(int n, double* q, int ldq, double* wa)
{
    HYBRID_ENTROLLEN
    for (int j = 1; j < n; ++j) {
        HYBRID_ENTROLLEN
        for (int i = 0; i < j; ++i) q[i + j * ldq] = 0.0;
    }
    HYBRID_ENTROLLEN
    for (int l = 0; l < n; ++l) {
        const int k = n - 1 - l;
        double* qk = q + k * ldq;
        HYBRID_ENTROLLEN
        for (int i = k; i < n; ++i) {
            wa[i] = qk[i];
            qk[i] = 0.0;
        }
        qk[k] = 1.0;
        if (wa[k] == 0.0) continue;
        HYBRID_ENTROLLEN
        for (int j = k; j < n; ++j) {
            double* qj = q + j * ldq;
            double sum = 0.0;
            HYBRID_ENTROLLEN
            for (int i = k; i < n; ++i) sum += qj[i] * wa[i];
            const double temp = sum / wa[k];
            HYBRID_ENTROLLEN
            for (int i = k; i < n; ++i) qj[i] -= temp * wa[i];
        }
    }
}

// Dogleg step x for the packed upper triangle r (rows) and qtb within the bound delta (the
// variables unscaled).
void Dogleg(int n, const double* r, const double* qtb, double delta, double* x, double* wa1,
            double* wa2)
{
    // Gauss-Newton direction.
    int jj = n * (n + 1) / 2;
    HYBRID_ENTROLLEN
    for (int k = 1; k <= n; ++k) {
        const int j = n - k;
        jj -= k;
        int l = jj + 1;
        double sum = 0.0;
        HYBRID_ENTROLLEN
        for (int i = j + 1; i < n; ++i) sum += r[l++] * x[i];
        double temp = r[jj];
        if (temp == 0.0) {
            l = j;
            HYBRID_ENTROLLEN
            for (int i = 0; i <= j; ++i) {
                temp = std::fmax(temp, std::fabs(r[l]));
                l += n - i - 1;
            }
            temp *= EPSMCH;
            if (temp == 0.0) temp = EPSMCH;
        }
        x[j] = (qtb[j] - sum) / temp;
    }
    HYBRID_ENTROLLEN
    for (int j = 0; j < n; ++j) wa1[j] = 0.0;
    const double qnorm = Norm(n, x);
    if (qnorm <= delta) return;

    // Scaled gradient direction.
    int l = 0;
    HYBRID_ENTROLLEN
    for (int j = 0; j < n; ++j) {
        const double temp = qtb[j];
        HYBRID_ENTROLLEN
        for (int i = j; i < n; ++i) wa1[i] += r[l++] * temp;
    }
    const double gnorm = Norm(n, wa1);
    double sgnorm = 0.0;
    double alpha = delta / qnorm;
    if (gnorm != 0.0) {
        HYBRID_ENTROLLEN
        for (int j = 0; j < n; ++j) wa1[j] = wa1[j] / gnorm;
        l = 0;
        HYBRID_ENTROLLEN
        for (int j = 0; j < n; ++j) {
            double sum = 0.0;
            HYBRID_ENTROLLEN
            for (int i = j; i < n; ++i) sum += r[l++] * wa1[i];
            wa2[j] = sum;
        }
        const double temp = Norm(n, wa2);
        sgnorm = (gnorm / temp) / temp;
        alpha = 0.0;
        if (sgnorm < delta) {
            // The point along the dogleg at which the quadratic is minimised.
            const double bnorm = Norm(n, qtb);
            const double dq = delta / qnorm, sd = sgnorm / delta;
            double t = (bnorm / gnorm) * (bnorm / qnorm) * sd;
            t = t - dq * sd * sd + std::sqrt((t - dq) * (t - dq) + (1.0 - dq * dq) * (1.0 - sd * sd));
            alpha = dq * (1.0 - sd * sd) / t;
        }
    }
    const double temp = (1.0 - alpha) * std::fmin(sgnorm, delta);
    HYBRID_ENTROLLEN
    for (int j = 0; j < n; ++j) x[j] = temp * wa1[j] + alpha * x[j];
}

// Givens rotation (cos, sin) that eliminates b against a, with the value that recovers it.
void Rotation(double a, double b, double* c, double* s, double* tau)
{
    if (std::fabs(a) < std::fabs(b)) {
        const double cotan = a / b;
        *s = 0.5 / std::sqrt(0.25 + 0.25 * cotan * cotan);
        *c = *s * cotan;
        *tau = 1.0;
        if (std::fabs(*c) * GIANT > 1.0) *tau = 1.0 / *c;
    } else {
        const double tan = b / a;
        *c = 0.5 / std::sqrt(0.25 + 0.25 * tan * tan);
        *s = *c * tan;
        *tau = *s;
    }
}

// R + u v^T brought back to upper triangular form by Givens rotations; v and w receive the
// information of the two rotation sets.
void R1_Update(int n, double* s, const double* u, double* v, double* w)
{
    int jj = n * (n + 1) / 2 - 1;
    w[n - 1] = s[jj];
    HYBRID_ENTROLLEN
    for (int nmj = 1; nmj < n; ++nmj) {
        const int j = n - 1 - nmj;
        jj -= n - j;
        w[j] = 0.0;
        if (v[j] == 0.0) continue;
        double c, sn, tau;
        Rotation(v[n - 1], v[j], &c, &sn, &tau);
        v[n - 1] = sn * v[j] + c * v[n - 1];
        v[j] = tau;
        int l = jj;
        HYBRID_ENTROLLEN
        for (int i = j; i < n; ++i, ++l) {
            const double temp = c * s[l] - sn * w[i];
            w[i] = sn * s[l] + c * w[i];
            s[l] = temp;
        }
    }
    HYBRID_ENTROLLEN
    for (int i = 0; i < n; ++i) w[i] += v[n - 1] * u[i];
    HYBRID_ENTROLLEN
    for (int j = 0; j < n - 1; ++j) {
        if (w[j] != 0.0) {
            double c, sn, tau;
            Rotation(s[jj], w[j], &c, &sn, &tau);
            int l = jj;
            HYBRID_ENTROLLEN
            for (int i = j; i < n; ++i, ++l) {
                const double temp = c * s[l] + sn * w[i];
                w[i] = -sn * s[l] + c * w[i];
                s[l] = temp;
            }
            w[j] = tau;
        }
        jj += n - j;
    }
    s[jj] = w[n - 1];
}

void Zurueck_Rotation(double t, double* c, double* s)
{
    if (std::fabs(t) > 1.0) {
        *c = 1.0 / t;
        *s = std::sqrt(1.0 - *c * *c);
    } else {
        *s = t;
        *c = std::sqrt(1.0 - *s * *s);
    }
}

// One recorded rotation applied to the columns j and n-1 of the n x n matrix a and to the
// entries j and n-1 of the vector b.
inline void Drehen(int n, double* aj, double* an, double* bj, double* bn, double c, double s)
{
    HYBRID_ENTROLLEN
    for (int i = 0; i < n; ++i) {
        const double temp = c * aj[i] - s * an[i];
        an[i] = s * aj[i] + c * an[i];
        aj[i] = temp;
    }
    const double temp = c * *bj - s * *bn;
    *bn = s * *bj + c * *bn;
    *bj = temp;
}

// a (n x n) and the row vector b times the rotations recorded in v and w, each rotation
// recovered once for both.
void R1_Mal_Q(int n, double* a, int lda, double* b, const double* v, const double* w)
{
    double* an = a + (n - 1) * lda;
    HYBRID_ENTROLLEN
    for (int nmj = 1; nmj < n; ++nmj) {
        const int j = n - 1 - nmj;
        double c, s;
        Zurueck_Rotation(v[j], &c, &s);
        Drehen(n, a + j * lda, an, b + j, b + n - 1, c, s);
    }
    HYBRID_ENTROLLEN
    for (int j = 0; j < n - 1; ++j) {
        double c, s;
        Zurueck_Rotation(w[j], &c, &s);
        Drehen(n, a + j * lda, an, b + j, b + n - 1, c, -s);
    }
}

// The two callback forms behind one interface.
struct Funktion {
    HybridJacobiCallback jacobi;
    HybridDifferenzenCallback differenzen;
    double epsfcn;
};

int Werte(const Funktion& f, int n, const double* x, double* fv, double* fjac, int ld, int request)
{
    if (f.jacobi)
        f.jacobi(&n, x, fv, fjac, &ld, &request);
    else
        f.differenzen(&n, x, fv, &request);
    return request;
}

// Jacobian at x: analytic, or forward differences with request 2 (x is restored).
int Jacobi(const Funktion& f, int n, double* x, double* fvec, double* fjac, int ld, double* wa)
{
    if (f.jacobi) return Werte(f, n, x, fvec, fjac, ld, 2);
    const double eps = std::sqrt(std::fmax(f.epsfcn, EPSMCH));
    HYBRID_ENTROLLEN
    for (int j = 0; j < n; ++j) {
        const double temp = x[j];
        double h = eps * std::fabs(temp);
        if (h == 0.0) h = eps;
        x[j] = temp + h;
        const int request = Werte(f, n, x, wa, nullptr, ld, 2);
        x[j] = temp;
        if (request < 0) return request;
        HYBRID_ENTROLLEN
        for (int i = 0; i < n; ++i) fjac[i + j * ld] = (wa[i] - fvec[i]) / h;
    }
    return 2;
}

struct Arbeit {
    double *qtf, *wa1, *wa2, *wa3, *wa4, *r;
};

// The hybrid iteration (variables unscaled, no printing); returns the published result code.
int Hybrid(const Funktion& f, int n, double* x, double* fvec, double* fjac, int ld, double xtol, int maxiter,
           double factor, const Arbeit& w, int* iter)
{
    double* qtf = w.qtf;
    double* wa1 = w.wa1;
    double* wa2 = w.wa2;
    double* wa3 = w.wa3;
    double* wa4 = w.wa4;
    double* r = w.r;
    *iter = 0;
    int request = Werte(f, n, x, fvec, fjac, ld, 1);
    if (request < 0) return request;
    double fnorm = Norm(n, fvec);
    int zaehler = 1, ncsuc = 0, ncfail = 0, nslow1 = 0, nslow2 = 0;
    double delta = 0.0, xnorm = 0.0;
    for (;;) {  // outer loop: a new Jacobian
        bool jeval = true;
        request = Jacobi(f, n, x, fvec, fjac, ld, wa1);
        if (request < 0) return request;
        Qr_Faktor(n, fjac, ld, wa1);
        if (zaehler == 1) {
            xnorm = Norm(n, x);
            delta = factor * xnorm;
            if (delta == 0.0) delta = factor;
        }
        HYBRID_ENTROLLEN
        for (int i = 0; i < n; ++i) qtf[i] = fvec[i];
        HYBRID_ENTROLLEN
        for (int j = 0; j < n; ++j) {
            const double* fj = fjac + j * ld;
            if (fj[j] == 0.0) continue;
            double sum = 0.0;
            HYBRID_ENTROLLEN
            for (int i = j; i < n; ++i) sum += fj[i] * qtf[i];
            const double temp = -sum / fj[j];
            HYBRID_ENTROLLEN
            for (int i = j; i < n; ++i) qtf[i] += fj[i] * temp;
        }
        HYBRID_ENTROLLEN
        for (int j = 0; j < n; ++j) {
            int l = j;
            HYBRID_ENTROLLEN
            for (int i = 0; i < j; ++i) {
                r[l] = fjac[i + j * ld];
                l += n - i - 1;
            }
            r[l] = wa1[j];
        }
        Q_Bilden(n, fjac, ld, wa1);

        for (;;) {  // inner loop: steps with rank-one updates
            Dogleg(n, r, qtf, delta, wa1, wa2, wa3);
            HYBRID_ENTROLLEN
            for (int j = 0; j < n; ++j) wa1[j] = -wa1[j];
            if (f.jacobi) {
                request = Werte(f, n, x, wa1, fjac, ld, 3);
                if (request < 0) return request;
            }
            HYBRID_ENTROLLEN
            for (int j = 0; j < n; ++j) wa2[j] = x[j] + wa1[j];
            const double pnorm = Norm(n, wa1);
            if (zaehler == 1) delta = std::fmin(delta, pnorm);

            request = Werte(f, n, wa2, wa4, fjac, ld, 1);
            if (request < 0) {
                // Stopped at the trial point: it is the result.
                HYBRID_ENTROLLEN
                for (int j = 0; j < n; ++j) {
                    x[j] = wa2[j];
                    fvec[j] = wa4[j];
                }
                *iter = zaehler;
                return request;
            }
            const double fnorm1 = Norm(n, wa4);
            double actred = -1.0;
            if (fnorm1 < fnorm) actred = 1.0 - (fnorm1 / fnorm) * (fnorm1 / fnorm);
            int l = 0;
            HYBRID_ENTROLLEN
            for (int i = 0; i < n; ++i) {
                double sum = 0.0;
                HYBRID_ENTROLLEN
                for (int j = i; j < n; ++j) sum += r[l++] * wa1[j];
                wa3[i] = qtf[i] + sum;
            }
            const double temp = Norm(n, wa3);
            double prered = 0.0;
            if (temp < fnorm) prered = 1.0 - (temp / fnorm) * (temp / fnorm);
            const double ratio = prered > 0.0 ? actred / prered : 0.0;

            if (ratio < 0.1) {
                ncsuc = 0;
                ++ncfail;
                delta *= 0.5;
            } else {
                ncfail = 0;
                ++ncsuc;
                if (ratio >= 0.5 || ncsuc > 1) delta = std::fmax(delta, pnorm / 0.5);
                if (std::fabs(ratio - 1.0) <= 0.1) delta = pnorm / 0.5;
            }
            if (ratio >= 1e-4) {  // accepted
                HYBRID_ENTROLLEN
                for (int j = 0; j < n; ++j) {
                    x[j] = wa2[j];
                    fvec[j] = wa4[j];
                }
                xnorm = Norm(n, x);
                fnorm = fnorm1;
                ++zaehler;
                *iter = zaehler - 1;
            }
            ++nslow1;
            if (actred >= 0.001) nslow1 = 0;
            if (jeval) ++nslow2;
            if (actred >= 0.1) nslow2 = 0;

            if (delta <= xtol * xnorm || fnorm == 0.0) return 1;
            int info = 0;
            if (zaehler >= maxiter) info = 2;
            if (0.1 * std::fmax(0.1 * delta, pnorm) <= EPSMCH * xnorm) info = 3;
            if (nslow2 == 5) info = 4;
            if (nslow1 == 10) info = 5;
            if (info != 0) return info;

            if (ncfail == 2) break;  // recompute the Jacobian
            HYBRID_ENTROLLEN
            for (int j = 0; j < n; ++j) {
                const double* fj = fjac + j * ld;
                double sum = 0.0;
                HYBRID_ENTROLLEN
                for (int i = 0; i < n; ++i) sum += fj[i] * wa4[i];
                wa2[j] = (sum - wa3[j]) / pnorm;
                wa1[j] = wa1[j] / pnorm;
                if (ratio >= 1e-4) qtf[j] = sum;
            }
            R1_Update(n, r, wa1, wa2, wa3);
            R1_Mal_Q(n, fjac, ld, qtf, wa2, wa3);
            jeval = false;
        }
    }
}

// The iteration with the dimension and the leading dimension known at compile time: every
// helper inlined, its loops unrolled (the same operations in the same order).
template <int N>
__attribute__((flatten)) int Hybrid_N(const Funktion& f, double* x, double* fvec, double* fjac, double xtol,
                                      int maxiter, double factor, const Arbeit& w, int* iter)
{
    return Hybrid(f, N, x, fvec, fjac, N, xtol, maxiter, factor, w, iter);
}

int Hybrid_Dim(const Funktion& f, int n, double* x, double* fvec, double* fjac, int ld, double xtol, int maxiter,
               double factor, const Arbeit& w, int* iter)
{
    if (ld == n) {
        switch (n) {
        case 2: return Hybrid_N<2>(f, x, fvec, fjac, xtol, maxiter, factor, w, iter);
        case 3: return Hybrid_N<3>(f, x, fvec, fjac, xtol, maxiter, factor, w, iter);
        case 4: return Hybrid_N<4>(f, x, fvec, fjac, xtol, maxiter, factor, w, iter);
        default: break;
        }
    }
    return Hybrid(f, n, x, fvec, fjac, ld, xtol, maxiter, factor, w, iter);
}

// The workspace: five vectors, then the packed triangle (the published size keeps the room of a
// scaling vector, which is 1 throughout and not stored).
Arbeit Aufteilen(double* wa, int n)
{
    return Arbeit{wa, wa + n, wa + 2 * n, wa + 3 * n, wa + 4 * n, wa + 5 * n};
}

}  // namespace

void Solve_Hybrid_Jacobi(HybridJacobiCallback fcn, const int* n, double* x, double* fvec, double* fjac,
                         const int* ldfjac, const double* tol, int* maxiter, int* info, double* wa,
                         const int* lwa, int* iter)
{
    *info = 0;
    *iter = 0;
    const int nn = *n;
    if (!fcn || nn < 1 || *ldfjac < nn || *tol < 0.0 || *lwa < nn * (nn + 13) / 2) return;
    if (*maxiter < 1) *maxiter = 200;
    const Funktion f = {fcn, nullptr, 0.0};
    *info = Hybrid_Dim(f, nn, x, fvec, fjac, *ldfjac, *tol, *maxiter, 100.0, Aufteilen(wa, nn), iter);
    if (*info == 5) *info = 4;
}

void Solve_Hybrid_Differenzen(HybridDifferenzenCallback fcn, const int* n, double* x, double* fvec,
                              const double* tol, int* maxiter, double* epsfcn, int* info, double* wa,
                              const int* lwa, int* iter)
{
    *info = 0;
    *iter = 0;
    const int nn = *n;
    if (!fcn || nn < 1 || *tol < 0.0 || *lwa < nn * (3 * nn + 13) / 2) return;
    if (*maxiter < 1) *maxiter = 200;
    if (*epsfcn < 0.0) *epsfcn = 0.0;
    const Funktion f = {nullptr, fcn, *epsfcn};
    // The full Jacobian follows the packed triangle in the workspace.
    double* fjac = wa + 6 * nn + nn * (nn + 1) / 2;
    *info = Hybrid_Dim(f, nn, x, fvec, fjac, nn, *tol, *maxiter, 100.0, Aufteilen(wa, nn), iter);
    if (*info == 5) *info = 4;
}
