// Hybrid solver front ends: input checks, defaults written back, the iteration limit on accepted
// steps, the callback's stop and step limitation, and the solution of small systems.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "dozuriro/section_model/dz_hybrid.h"

namespace {

// Calls seen by the callbacks, per request code.
struct Protokoll {
    int aufrufe[4];
    int stopp_bei;  // stop (request -1) at this residual evaluation (1-based), 0 never
    double toleranz;  // own convergence test on the sum of squares, 0 none
    bool halbieren;
    double x_alt[4], schritt[4];  // point and shortened step of the last request 3
    bool schritt_offen;
    int abweichungen;  // trial points that were not x + shortened step
    std::vector<std::vector<double>> punkte;
};
Protokoll g_p;

void Zuruecksetzen()
{
    g_p = Protokoll();
}

// F = (10 (x1 - x0^2), 1 - x0): root (1, 1).
void Rosenbrock(const double* x, double* f)
{
    f[0] = 10.0 * (x[1] - x[0] * x[0]);
    f[1] = 1.0 - x[0];
}

void Rosenbrock_Jacobi(const int* n, const double* x, double* f, double* fjac, const int* ld, int* request)
{
    ++g_p.aufrufe[*request];
    if (*request == 1) {
        Rosenbrock(x, f);
        if (g_p.schritt_offen) {
            for (int i = 0; i < *n; ++i)
                if (std::fabs(x[i] - (g_p.x_alt[i] + g_p.schritt[i])) > 1e-15) ++g_p.abweichungen;
            g_p.schritt_offen = false;
        }
        g_p.punkte.push_back({x[0], x[1]});
        if (g_p.stopp_bei && g_p.aufrufe[1] == g_p.stopp_bei) *request = -1;
        if (g_p.toleranz > 0.0 && f[0] * f[0] + f[1] * f[1] <= g_p.toleranz * g_p.toleranz) *request = -1;
    } else if (*request == 2) {
        fjac[0] = -20.0 * x[0];
        fjac[1] = -1.0;
        fjac[*ld] = 10.0;
        fjac[*ld + 1] = 0.0;
    } else if (*request == 3 && g_p.halbieren) {
        for (int i = 0; i < *n; ++i) {
            f[i] *= 0.5;
            g_p.x_alt[i] = x[i];
            g_p.schritt[i] = f[i];
        }
        g_p.schritt_offen = true;
    }
}

void Rosenbrock_Differenzen(const int* n, const double* x, double* f, int* request)
{
    (void)n;
    ++g_p.aufrufe[*request];
    Rosenbrock(x, f);
}

// Linear 4 x 4 system A x = b with the solution (1, 2, 3, 4).
const double A4[4][4] = {{4, 1, 0, 0}, {1, 5, 1, 0}, {0, 1, 6, 1}, {0, 0, 1, 7}};
void Linear4(const int* n, const double* x, double* f, double* fjac, const int* ld, int* request)
{
    ++g_p.aufrufe[*request];
    for (int i = 0; i < *n; ++i) {
        double s = 0.0, b = 0.0;
        for (int j = 0; j < *n; ++j) {
            s += A4[i][j] * x[j];
            b += A4[i][j] * (j + 1);
            if (*request == 2) fjac[i + j * *ld] = A4[i][j];
        }
        if (*request == 1) f[i] = s - b;
    }
}

// x^2 + 1 = 0 has no root.
void Ohne_Nullstelle(const int* n, const double* x, double* f, double* fjac, const int* ld, int* request)
{
    (void)n;
    (void)ld;
    ++g_p.aufrufe[*request];
    if (*request == 1) f[0] = x[0] * x[0] + 1.0;
    if (*request == 2) fjac[0] = 2.0 * x[0];
}

// Broyden's tridiagonal system f_i = ((3 - 2 x_i) x_i - x_(i-1) - 2 x_(i+1) + 1) times a scale, for
// any n; every trial point is recorded.
double g_skala = 1.0;
std::vector<std::vector<double>> g_versuche;
void Broyden(const int* n, const double* x, double* f, double* fjac, const int* ld, int* request)
{
    const int m = *n;
    if (*request == 1) {
        g_versuche.emplace_back(x, x + m);
        for (int i = 0; i < m; ++i) {
            const double links = i > 0 ? x[i - 1] : 0.0, rechts = i + 1 < m ? x[i + 1] : 0.0;
            f[i] = g_skala * ((3.0 - 2.0 * x[i]) * x[i] - links - 2.0 * rechts + 1.0);
        }
    } else if (*request == 2) {
        for (int j = 0; j < m; ++j)
            for (int i = 0; i < m; ++i)
                fjac[i + j * *ld] = g_skala * (i == j ? 3.0 - 4.0 * x[i] : i == j + 1 ? -1.0 : j == i + 1 ? -2.0 : 0.0);
    }
}

struct Lauf {
    int info = -99, iter = -99, maxiter = 100;
    double x[4] = {-1.2, 1.0, 0.0, 0.0}, f[4] = {0, 0, 0, 0}, fjac[20], wa[64];
    void Jacobi(HybridJacobiCallback cb, int n, int lwa, double tol = 1e-10, int ld = -1)
    {
        if (ld < 0) ld = n;
        Solve_Hybrid_Jacobi(cb, &n, x, f, fjac, &ld, &tol, &maxiter, &info, wa, &lwa, &iter);
    }
};

TEST(HybridSolver, ImproperInputCallsNothing)
{
    struct Fall {
        int n, ld, lwa;
        double tol;
    };
    // n(n+13)/2 is 15 for n = 2.
    const Fall faelle[] = {{2, 2, 14, 1e-10}, {0, 2, 15, 1e-10}, {2, 1, 15, 1e-10}, {2, 2, 15, -1.0}};
    for (const Fall& c : faelle) {
        Zuruecksetzen();
        Lauf l;
        l.Jacobi(Rosenbrock_Jacobi, c.n, c.lwa, c.tol, c.ld);
        EXPECT_EQ(0, l.info) << c.n << " " << c.ld << " " << c.lwa;
        EXPECT_EQ(0, l.iter);
        EXPECT_EQ(0, g_p.aufrufe[1] + g_p.aufrufe[2] + g_p.aufrufe[3]);
    }
}

TEST(HybridSolver, SolvesTwoAndFourVariablesWithTheSmallestWorkspace)
{
    Zuruecksetzen();
    Lauf l;
    l.Jacobi(Rosenbrock_Jacobi, 2, 15);
    EXPECT_EQ(1, l.info);  // relative change of x within the tolerance
    EXPECT_NEAR(1.0, l.x[0], 1e-9);
    EXPECT_NEAR(1.0, l.x[1], 1e-9);
    EXPECT_GT(l.iter, 0);
    EXPECT_GT(g_p.aufrufe[3], 0);  // the step is offered before each trial point

    Zuruecksetzen();
    Lauf m;
    for (double& v : m.x) v = 0.0;
    m.Jacobi(Linear4, 4, 34);  // 4 (4 + 13) / 2 = 34
    EXPECT_EQ(1, m.info);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(i + 1.0, m.x[i], 1e-9);
    Zuruecksetzen();
    Lauf k;
    k.Jacobi(Linear4, 4, 33);
    EXPECT_EQ(0, k.info);
}

// The solves of two to four variables with a packed Jacobian (leading dimension n) run in forms of
// their own; with a larger leading dimension they take the general one. Both try the same points
// bit for bit, also when the residuals are too large for the plain sum of squares.
TEST(HybridSolver, FixedSizeSolvesTryTheGeneralPoints)
{
    struct Fall {
        int n;
        double skala;
    };
    const Fall faelle[] = {{2, 1.0}, {3, 1.0}, {4, 1.0}, {3, 1e25}};
    for (const Fall& c : faelle) {
        g_skala = c.skala;
        std::vector<std::vector<double>> versuche[2];
        Lauf l[2];
        for (int k = 0; k < 2; ++k) {
            g_versuche.clear();
            for (double& v : l[k].x) v = -1.0;
            l[k].Jacobi(Broyden, c.n, 64, 1e-12, c.n + k);
            versuche[k] = g_versuche;
        }
        EXPECT_EQ(1, l[0].info) << c.n;
        EXPECT_EQ(l[1].info, l[0].info);
        EXPECT_EQ(l[1].iter, l[0].iter);
        EXPECT_GT(versuche[0].size(), 3u);
        EXPECT_TRUE(versuche[0] == versuche[1]) << c.n << " " << c.skala;
        double f[4];
        int n = c.n, ld = c.n, eins = 1;
        Broyden(&n, l[0].x, f, nullptr, &ld, &eins);
        for (int i = 0; i < c.n; ++i) EXPECT_NEAR(0.0, f[i] / c.skala, 1e-9) << c.n << " " << i;
    }
    g_skala = 1.0;
}

TEST(HybridSolver, DefaultIterationLimitIsWrittenBack)
{
    Zuruecksetzen();
    Lauf l;
    l.maxiter = 0;
    l.Jacobi(Rosenbrock_Jacobi, 2, 15);
    EXPECT_EQ(200, l.maxiter);
    EXPECT_EQ(1, l.info);
}

TEST(HybridSolver, LimitCountsAcceptedSteps)
{
    Zuruecksetzen();
    Lauf l;
    l.maxiter = 3;  // the counter starts at 1: two accepted steps reach it
    l.Jacobi(Rosenbrock_Jacobi, 2, 15);
    EXPECT_EQ(2, l.info);
    EXPECT_EQ(2, l.iter);
    // Every accepted point is one of the evaluated trial points; x holds the last of them.
    bool gefunden = false;
    for (const auto& p : g_p.punkte) gefunden |= p[0] == l.x[0] && p[1] == l.x[1];
    EXPECT_TRUE(gefunden);
}

TEST(HybridSolver, CallbackStopEndsTheSolve)
{
    // At the very first evaluation: code -1, no step.
    Zuruecksetzen();
    g_p.stopp_bei = 1;
    Lauf l;
    l.Jacobi(Rosenbrock_Jacobi, 2, 15);
    EXPECT_EQ(-1, l.info);
    EXPECT_EQ(0, l.iter);
    EXPECT_EQ(0, g_p.aufrufe[2]);
    EXPECT_DOUBLE_EQ(-1.2, l.x[0]);

    // The callback's own residual test: the point it stopped at is the result.
    Zuruecksetzen();
    g_p.toleranz = 1e-6;
    Lauf m;
    m.Jacobi(Rosenbrock_Jacobi, 2, 15, 0.0);
    EXPECT_EQ(-1, m.info);
    double f[2];
    Rosenbrock(m.x, f);
    EXPECT_LE(f[0] * f[0] + f[1] * f[1], 1e-12);
    EXPECT_DOUBLE_EQ(f[0], m.f[0]);
    EXPECT_DOUBLE_EQ(f[1], m.f[1]);
    EXPECT_EQ(m.x[0], g_p.punkte.back()[0]);
}

TEST(HybridSolver, ShortenedStepsAreTheOnesTried)
{
    Zuruecksetzen();
    g_p.halbieren = true;
    Lauf l;
    l.Jacobi(Rosenbrock_Jacobi, 2, 15);
    EXPECT_EQ(1, l.info);
    EXPECT_NEAR(1.0, l.x[0], 1e-8);
    EXPECT_GT(g_p.aufrufe[3], 2);
    EXPECT_EQ(0, g_p.abweichungen);  // every trial point was x + the halved step
}

TEST(HybridSolver, NoRootIsReportedAsNoProgress)
{
    Zuruecksetzen();
    Lauf l;
    l.x[0] = 3.0;
    l.Jacobi(Ohne_Nullstelle, 1, 7);
    EXPECT_EQ(4, l.info);
    EXPECT_NEAR(0.0, l.x[0], 1e-3);  // the minimum of x^2 + 1
}

TEST(HybridSolver, DifferenceForm)
{
    Zuruecksetzen();
    int n = 2, lwa = 19, maxiter = 0, info = -9, iter = -9;  // 2 (6 + 13) / 2 = 19
    double tol = 1e-10, epsfcn = -1.0, x[2] = {-1.2, 1.0}, f[2], wa[19];
    Solve_Hybrid_Differenzen(Rosenbrock_Differenzen, &n, x, f, &tol, &maxiter, &epsfcn, &info, wa, &lwa, &iter);
    EXPECT_EQ(1, info);
    EXPECT_EQ(200, maxiter);
    EXPECT_EQ(0.0, epsfcn);
    EXPECT_NEAR(1.0, x[0], 1e-7);
    EXPECT_NEAR(1.0, x[1], 1e-7);
    EXPECT_GT(iter, 0);
    EXPECT_EQ(0, g_p.aufrufe[3]);
    EXPECT_EQ(0, g_p.aufrufe[2] % 2);  // two evaluations per difference Jacobian

    Zuruecksetzen();
    lwa = 18;
    Solve_Hybrid_Differenzen(Rosenbrock_Differenzen, &n, x, f, &tol, &maxiter, &epsfcn, &info, wa, &lwa, &iter);
    EXPECT_EQ(0, info);
    EXPECT_EQ(0, g_p.aufrufe[1] + g_p.aufrufe[2]);
}

}  // namespace
