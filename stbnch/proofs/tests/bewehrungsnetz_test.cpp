// Skew reinforcement nets: the oblique components against an independent decomposition of the
// membrane force tensor, the case distinction on an orthogonal net, the two-set and orthogonal
// helpers.
#include <gtest/gtest.h>

#include <cmath>

#include "stbnch/proofs/bewehrungsnetz.h"

namespace {

struct Ergebnis {
    double f1, f2, g1, g2, nc, nc2;
};

Ergebnis Netz(double nx, double ny, double nxy, double alpha, double beta, int mode, bool min)
{
    Ergebnis e{};
    (min ? Transform_Netz_Kraefte_Min : Transform_Netz_Kraefte)(
        nx, ny, nxy, alpha, beta, &e.f1, &e.f2, &e.g1, &e.g2, &e.nc, &e.nc2, mode);
    return e;
}

TEST(Bewehrungsnetz, OrthogonalNetCaseDistinction)
{
    struct Fall {
        double nx, ny, nxy;
        Ergebnis e;
    } faelle[] = {
        {100, 50, 30, {130, 80, 0, 0, -60, -150}},
        {100, -50, 30, {118, 0, 0, 59, -68, -109}},
        {10, 5, 30, {40, 35, 20, 25, -60, -60}},
        {-100, -50, 30, {0, 0, 130, 80, -150, -60}},
        {0, 0, 30, {30, 30, 30, 30, -60, -60}},   // pure shear
        {100, 50, 0, {100, 50, 0, 0, 0, -150}},  // no shear
        {50, 100, -30, {80, 130, 0, 0, -60, -150}},  // p in direction 2
    };
    for (bool min : {false, true})
        for (const Fall& c : faelle) {
            const Ergebnis e = Netz(c.nx, c.ny, c.nxy, 0, 90, 1, min);
            EXPECT_NEAR(c.e.f1, e.f1, 1e-9) << c.nx << " " << c.ny << " " << min;
            EXPECT_NEAR(c.e.f2, e.f2, 1e-9) << c.nx << " " << c.ny << " " << min;
            EXPECT_NEAR(c.e.g1, e.g1, 1e-9) << c.nx << " " << c.ny << " " << min;
            EXPECT_NEAR(c.e.g2, e.g2, 1e-9) << c.nx << " " << c.ny << " " << min;
            EXPECT_NEAR(c.e.nc, e.nc, 1e-9) << c.nx << " " << c.ny << " " << min;
            EXPECT_NEAR(c.e.nc2, e.nc2, 1e-9) << c.nx << " " << c.ny << " " << min;
        }
}

TEST(Bewehrungsnetz, SkewNetAgainstTheTensorDecomposition)
{
    // N = n1·e1⊗e1 + n2·e2⊗e2 + t·(e1⊗e2 + e2⊗e1), e1 at 10°, e2 at 70° (β 60°): with n1 80,
    // n2 40, t 15 the plain rule gives f = n + |t| = (95, 55) and the strut
    // tr N - f1 - f2 = (80 + 40 + 2·15·cos 60°) - 150 = -15.
    const double g = 3.14159265358979323846 / 180;
    const double a = 10 * g, p = 70 * g, n1 = 80, n2 = 40, t = 15;
    const double nx = n1 * std::cos(a) * std::cos(a) + n2 * std::cos(p) * std::cos(p) +
                      2 * t * std::cos(a) * std::cos(p);
    const double ny = n1 * std::sin(a) * std::sin(a) + n2 * std::sin(p) * std::sin(p) +
                      2 * t * std::sin(a) * std::sin(p);
    const double nxy = n1 * std::cos(a) * std::sin(a) + n2 * std::cos(p) * std::sin(p) +
                       t * (std::cos(a) * std::sin(p) + std::sin(a) * std::cos(p));
    for (bool min : {false, true}) {
        const Ergebnis e = Netz(nx, ny, nxy, 10, 60, 0, min);
        EXPECT_NEAR(95, e.f1, 1e-9) << min;
        EXPECT_NEAR(55, e.f2, 1e-9) << min;
        EXPECT_NEAR(-15, e.nc, 1e-9) << min;
        EXPECT_DOUBLE_EQ(e.f1, e.g1);
        EXPECT_DOUBLE_EQ(e.nc, e.nc2);
    }
    double c[9], m1, m2, T;
    Calc_Netz_Koeffizienten(a, p, c);
    Apply_Netz_Koeffizienten(c, nx, ny, nxy, &m1, &m2, &T);
    EXPECT_NEAR(n1, m1, 1e-9);
    EXPECT_NEAR(n2, m2, 1e-9);
    EXPECT_NEAR(t, T, 1e-9);
    // Plain rule: a component whose n + T stays negative takes n - T.
    const Ergebnis d = Netz(-100, 20, 10, 0, 90, 0, false);
    EXPECT_NEAR(-110, d.f1, 1e-9);
    EXPECT_NEAR(30, d.f2, 1e-9);
    EXPECT_NEAR(-80 - (-90) - 30, d.nc, 1e-9);  // always with the + T values
}

TEST(Bewehrungsnetz, CoincidingDirections)
{
    for (bool min : {false, true}) {
        const Ergebnis e = Netz(100, 50, 30, 20, 0, 1, min);
        EXPECT_DOUBLE_EQ(0, e.f1);
        EXPECT_DOUBLE_EQ(0, e.f2);
        EXPECT_DOUBLE_EQ(0, e.g1);
        EXPECT_DOUBLE_EQ(0, e.g2);
        EXPECT_DOUBLE_EQ(150, e.nc);
        EXPECT_DOUBLE_EQ(-150, e.nc2);
        const Ergebnis p = Netz(100, 50, 30, 20, 0, 0, min);
        EXPECT_DOUBLE_EQ(150, p.nc);
        EXPECT_DOUBLE_EQ(150, p.nc2);
    }
    double c[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    Calc_Netz_Koeffizienten(0.5, 0.5, c);
    for (double v : c) EXPECT_DOUBLE_EQ(0, v);
}

TEST(Bewehrungsnetz, TwoForceSets)
{
    // Orthogonal net: set a (100, 50, 30) gives n1 100, n2 50, T 30; set b (-20, 40, 10) gives
    // n1 -20, n2 40, T 10.
    double o[16];
    Transform_Netz_Kraefte_2Lagen(100, 50, 30, -20, 40, 10, 0, 90, o);
    const double erwartet[16] = {130, 70, -10, 80, 20, 50, 130, 70,
                                 30, 80, 20, -30, 150 - 210, 20 - 40, 150 - 90, -(20 - 0)};
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(erwartet[i], o[i], 1e-9) << i + 1;
    double q[8];
    Calc_Orthogonal_Netz_Kraefte(100, 50, 30, -20, 40, 10, q);
    const double paare[8] = {130, 70, -10, -30, 80, 20, 50, 30};
    for (int i = 0; i < 8; ++i) EXPECT_DOUBLE_EQ(paare[i], q[i]) << i;
}

}  // namespace
