// Section resultants and tangent matrix against hand calculations. Units: m, mm/m, kN/m2 ->
// N in kN, My, Mz in kNm; My = int sigma z dA, Mz = -int sigma y dA.
#include <gtest/gtest.h>

#include <cmath>

#include "dozuriro/section_model/xpluven.h"
#include "dozuriro/section_model/tests/xpluven_fixture.h"

namespace {

// Rectangle 0 <= y <= 0.4, 0 <= z <= 0.6: A = 0.24, Sy = int y = 0.048, Sz = int z = 0.072,
// Iyy = int y^2 = 0.0128, Izz = int z^2 = 0.0288, Iyz = int y z = 0.0144.
const double A = 0.24, SY = 0.048, SZ = 0.072, IYY = 0.0128, IZZ = 0.0288, IYZ = 0.0144;
const double E = 1000.0;  // kN/m2 per mm/m

struct Elastisch : PluvenTestQuerschnitt {
    PluvenSpannungsdehnungslinie* l;
    Elastisch()
    {
        l = Linie(PLUVEN_STAHL, Linear_Elastisch(E));
        Rechteck(l, 0, 0, 0.4, 0.6);
    }
};

PluvenResultanten Resultanten(PluvenQuerschnitt* q, double alpha, double eps0, double kappa, double x = 1.0)
{
    const PluvenDehnungsvektor v = {alpha, eps0, kappa, 0.0};
    PluvenResultanten r;
    EXPECT_EQ(1, Pluven_Calc_Resultanten(q, &v, x, &r));
    return r;
}

TEST(PluvenResultanten, LinearElasticRectangleByHand)
{
    Elastisch t;
    // eps = 1 + 2 y: N = E (A + 2 Sy), My = E (Sz + 2 Iyz), Mz = -E (Sy + 2 Iyy).
    PluvenResultanten r = Resultanten(t.q, 0.0, 1.0, 2.0);
    EXPECT_NEAR(336.0, r.N, 1e-9);
    EXPECT_NEAR(100.8, r.My, 1e-9);
    EXPECT_NEAR(-73.6, r.Mz, 1e-9);
    // eps = 1 + 2 z: the section is integrated in the turned system.
    r = Resultanten(t.q, M_PI / 2, 1.0, 2.0);
    EXPECT_NEAR(384.0, r.N, 1e-9);
    EXPECT_NEAR(129.6, r.My, 1e-9);
    EXPECT_NEAR(-76.8, r.Mz, 1e-9);
    // Any direction: eps = 1 + 2 (y cos a + z sin a).
    const double a = 0.7, c = std::cos(a), s = std::sin(a);
    r = Resultanten(t.q, a, 1.0, 2.0);
    EXPECT_NEAR(E * (A + 2 * (c * SY + s * SZ)), r.N, 1e-9);
    EXPECT_NEAR(E * (SZ + 2 * (c * IYZ + s * IZZ)), r.My, 1e-9);
    EXPECT_NEAR(-E * (SY + 2 * (c * IYY + s * IYZ)), r.Mz, 1e-9);
    // A negative curvature is the plane turned by pi; a turn by 2 pi changes nothing.
    const PluvenResultanten n = Resultanten(t.q, a, 1.0, -2.0), p = Resultanten(t.q, a + M_PI, 1.0, 2.0);
    EXPECT_NEAR(p.N, n.N, 1e-9);
    EXPECT_NEAR(p.My, n.My, 1e-9);
    EXPECT_NEAR(p.Mz, n.Mz, 1e-9);
    const PluvenResultanten w = Resultanten(t.q, a + 2 * M_PI, 1.0, 2.0);
    EXPECT_NEAR(r.N, w.N, 1e-9);
    EXPECT_NEAR(r.My, w.My, 1e-9);
    EXPECT_NEAR(r.Mz, w.Mz, 1e-9);
    // The section's system is left as it was found; the nodes keep the turned coordinates until
    // the update brings them back.
    EXPECT_DOUBLE_EQ(0.0, t.q->system.theta);
    ASSERT_EQ(1, Pluven_Update_Querschnitt(t.q, 0));
    EXPECT_DOUBLE_EQ(0.4, Pluven_Get_Querschnittsknoten(t.q, 1)->y_akt);
}

TEST(PluvenResultanten, TangentMatrixOfTheLinearLaw)
{
    Elastisch t;
    // Rows: d/d(eps0, ky, kz) of (N, My, Mz), the same in every direction for a linear law.
    const double K[3][3] = {{A, SZ, -SY}, {SY, IYZ, -IYY}, {SZ, IZZ, -IYZ}};
    for (double a : {0.0, 0.7, 2.0}) {
        const PluvenDehnungsvektor v = {a, 0.5, 3.0, 0.0};
        PluvenResultantenMatrix m;
        ASSERT_EQ(1, Pluven_Calc_Resultanten_Steifigkeit(t.q, &v, 1.0, &m));
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) EXPECT_NEAR(E * K[i][j], m.k[i][j], 1e-9) << a << " " << i << j;
        PluvenResultanten r;
        Pluven_Calc_Resultanten(t.q, &v, 1.0, &r);
        EXPECT_NEAR(r.N, m.r.N, 1e-9);
        EXPECT_NEAR(r.Mz, m.r.Mz, 1e-9);
    }

    // Scale factors {2, 1, 1, 1}: N doubled, row 0 and column 0 doubled, (0, 0) four times.
    const PluvenDehnungsvektor v = {0.3, 0.5, 3.0, 0.0};
    PluvenResultantenMatrix m0, m1;
    Pluven_Calc_Resultanten_Steifigkeit(t.q, &v, 1.0, &m0);
    const double s[4] = {2, 1, 1, 1};
    Pluven_Set_Solver_Scale_Factors(s);
    ASSERT_NE(nullptr, Pluven_Get_Solver_Scale_Factors());
    Pluven_Calc_Resultanten_Steifigkeit(t.q, &v, 1.0, &m1);
    PluvenResultanten r;
    Pluven_Calc_Resultanten(t.q, &v, 1.0, &r);
    Pluven_Set_Solver_Scale_Factors(nullptr);
    EXPECT_EQ(nullptr, Pluven_Get_Solver_Scale_Factors());
    EXPECT_NEAR(2 * m0.r.N, m1.r.N, 1e-9);
    EXPECT_NEAR(2 * m0.r.N, r.N, 1e-9);
    EXPECT_NEAR(m0.r.My, m1.r.My, 1e-9);
    EXPECT_NEAR(4 * m0.k[0][0], m1.k[0][0], 1e-9);
    for (int i = 1; i < 3; ++i) {
        EXPECT_NEAR(2 * m0.k[0][i], m1.k[0][i], 1e-9);
        EXPECT_NEAR(2 * m0.k[i][0], m1.k[i][0], 1e-9);
        EXPECT_NEAR(m0.k[i][i], m1.k[i][i], 1e-9);
    }
    // A zero factor on a conjugate resultant leaves 1e-6 on its element.
    const double z[4] = {1, 1, 0, 0};
    Pluven_Set_Solver_Scale_Factors(z);
    Pluven_Calc_Resultanten_Steifigkeit(t.q, &v, 1.0, &m1);
    Pluven_Set_Solver_Scale_Factors(nullptr);
    EXPECT_DOUBLE_EQ(1e-6, m1.k[1][2]);
    EXPECT_DOUBLE_EQ(1e-6, m1.k[3][3]);
    EXPECT_DOUBLE_EQ(0.0, m1.k[1][0]);
}

TEST(PluvenResultanten, ConcreteAndSteelWithLinkAndWeights)
{
    PluvenTestQuerschnitt t;
    PluvenSpannungsdehnungslinie* beton = t.Linie("B35");
    PluvenSpannungsdehnungslinie* stahl = t.Linie("BSt 500 S");
    PluvenQuerschnittsgruppe* s = t.Punkt(stahl, 0.1, 0.2, 0.01);
    // Zero strain: no stress in any predefined law.
    PluvenResultanten r = Resultanten(t.q, 0.4, 0.0, 0.0);
    EXPECT_DOUBLE_EQ(0.0, r.N);
    // Uniform -1: the steel stress -500000 / 2.381; linked to the concrete with -1 the concrete
    // stress -17250 over the bar is taken off: N = A (sigma_s - sigma_c).
    const double ss = -500000 / 2.381, sc = -17250;
    r = Resultanten(t.q, 0.0, -1.0, 0.0);
    EXPECT_NEAR(0.01 * ss, r.N, 1e-9);
    Pluven_Link_Spannungsdehnungslinie(stahl, beton, -1.0);
    r = Resultanten(t.q, 0.0, -1.0, 0.0);
    EXPECT_NEAR(0.01 * (ss - sc), r.N, 1e-9);
    EXPECT_NEAR(0.01 * (ss - sc) * 0.2, r.My, 1e-9);
    EXPECT_NEAR(-0.01 * (ss - sc) * 0.1, r.Mz, 1e-9);

    // Weights: the hook factor, times the reinforcement factor only for marked steel.
    PluvenGruppenHook h = {0, 0, 0.5};
    Pluven_Swap_Querschnittsgruppe_Hook(s, &h);
    EXPECT_NEAR(0.005 * (ss - sc), Resultanten(t.q, 0.0, -1.0, 0.0, 3.0).N, 1e-9);
    h = {1, 0, 0.5};
    Pluven_Swap_Querschnittsgruppe_Hook(s, &h);
    EXPECT_NEAR(0.015 * (ss - sc), Resultanten(t.q, 0.0, -1.0, 0.0, 3.0).N, 1e-9);
    h = {0, 0, 0.0};
    Pluven_Swap_Querschnittsgruppe_Hook(s, &h);
    EXPECT_DOUBLE_EQ(0.0, Resultanten(t.q, 0.0, -1.0, 0.0).N);

    PluvenResultanten leer;
    const PluvenDehnungsvektor v = {0, 0, 0, 0};
    EXPECT_EQ(0, Pluven_Calc_Resultanten(nullptr, &v, 1.0, &leer));
    EXPECT_EQ(0, Pluven_Calc_Resultanten(t.q, nullptr, 1.0, &leer));
    EXPECT_EQ(0, Pluven_Calc_Resultanten(t.q, &v, 1.0, nullptr));
}

TEST(PluvenResultanten, StressBlockOfARectangle)
{
    // B35 over 0 <= y <= 0.5 (depth), 0 <= z <= 0.3, -3.5 at y = 0 and zero at x = 0.2: the
    // parabola-rectangle block gives N = -(17/21) b x fc, acting 99/238 x from the edge.
    PluvenTestQuerschnitt t;
    t.Rechteck(t.Linie("B35"), 0, 0, 0.5, 0.3);
    const double x = 0.2, b = 0.3, fc = 23000;
    const PluvenResultanten r = Resultanten(t.q, 0.0, -3.5, 3.5 / x);
    const double N = -17.0 / 21.0 * b * x * fc;
    EXPECT_NEAR(N, r.N, 1e-9);
    EXPECT_NEAR(-N * 99.0 / 238.0 * x, r.Mz, 1e-9);
    EXPECT_NEAR(N * b / 2, r.My, 1e-9);
}

TEST(PluvenResultanten, LineAndGroupPrestrains)
{
    // A line prestrain of 0.5 adds to every strain; the prestrain factor scales it.
    Elastisch t;
    PluvenLinienParameter p = t.l->par;
    p.epsV = 0.5;
    Pluven_Set_Linienparameter(t.q, t.l, &p);
    EXPECT_NEAR(E * 1.5 * A, Resultanten(t.q, 0.0, 1.0, 0.0).N, 1e-9);
    Pluven_Vordehnungsfaktor = 0.5;
    EXPECT_NEAR(E * 1.25 * A, Resultanten(t.q, 0.0, 1.0, 0.0).N, 1e-9);
    Pluven_Vordehnungsfaktor = 1.0;
    EXPECT_DOUBLE_EQ(0.5, t.l->gesetz.vordehnung.eps0);  // the law is left as found
    // A prestrain curvature along y: eps = 1 + (2 + 1) y.
    p.epsV = 0.0;
    p.vd_kappa = 1.0;
    Pluven_Set_Linienparameter(t.q, t.l, &p);
    PluvenResultanten r = Resultanten(t.q, 0.0, 1.0, 2.0);
    EXPECT_NEAR(E * (A + 3 * SY), r.N, 1e-9);
    EXPECT_NEAR(-E * (SY + 3 * IYY), r.Mz, 1e-9);
    // Option 0x1000 ignores the lines' own planes.
    const PluvenRechenoptionen ohne = {PLUVEN_OPT_OHNE_LINIENVORDEHNUNG, 0, 0.0};
    Pluven_Set_Querschnitt_Rechenoptionen(t.q, &ohne);
    EXPECT_NEAR(E * (A + 2 * SY), Resultanten(t.q, 0.0, 1.0, 2.0).N, 1e-9);

    // Group prestrain ev = 1 + 2 y at a bar in (0.1, 0.2): strain eps0 - lambda ev.
    PluvenTestQuerschnitt g;
    PluvenQuerschnittsgruppe* bar = g.Punkt(g.Linie(PLUVEN_STAHL, Linear_Elastisch(E)), 0.1, 0.2, 0.01);
    const PluvenRechenoptionen mit = {PLUVEN_OPT_GRUPPENVORDEHNUNG, 0, 0.0};
    Pluven_Set_Querschnitt_Rechenoptionen(g.q, &mit);
    Pluven_Set_Solver_Mode(PLUVEN_VORDEHNUNG_AKTIV);
    const PluvenVordehnung ev = {1.0, 2.0, 0.0, PLUVEN_VORDEHNUNG_AKTIV, 0};
    Pluven_Set_Querschnittsgruppe_Vordehnung(bar, &ev);
    const PluvenDehnungsvektor v = {0.0, 2.0, 0.0, 0.5};
    PluvenResultantenMatrix m;
    ASSERT_EQ(1, Pluven_Calc_Resultanten_Steifigkeit(g.q, &v, 1.0, &m));
    const double sigma = E * (2.0 - 0.5 * 1.2);
    EXPECT_NEAR(0.01 * sigma, m.r.N, 1e-9);
    EXPECT_NEAR(0.01 * sigma * 1.2, m.r.R4, 1e-9);
    EXPECT_NEAR(0.01 * sigma * 0.2, m.r.My, 1e-9);
    EXPECT_NEAR(-0.01 * E * 1.2, m.k[3][0], 1e-9);
    EXPECT_NEAR(-0.01 * E * 1.44, m.k[3][3], 1e-9);
    EXPECT_NEAR(0.01 * E * 1.2 * 0.1, m.k[1][3], 1e-9);
    // Without the mode bit (or the option) the group prestrain is ignored.
    Pluven_Set_Solver_Mode(0);
    PluvenResultanten ohne_modus;
    Pluven_Calc_Resultanten(g.q, &v, 1.0, &ohne_modus);
    EXPECT_NEAR(0.01 * E * 2.0, ohne_modus.N, 1e-9);
    EXPECT_DOUBLE_EQ(0.0, ohne_modus.R4);
}

TEST(PluvenResultanten, StrainVectorForms)
{
    const double k[4] = {1.0, -3.0, 4.0, 0.5};
    PluvenDehnungsvektor p;
    ASSERT_EQ(1, Pluven_Dehnungsvektor_To_Polar(k, &p));
    EXPECT_DOUBLE_EQ(5.0, p.kappa);
    EXPECT_NEAR(std::atan2(4.0, -3.0), p.alpha, 1e-15);
    const double n[4] = {1.0, 0.0, -1.0, 0.0};
    Pluven_Dehnungsvektor_To_Polar(n, &p);
    EXPECT_NEAR(1.5 * M_PI, p.alpha, 1e-15);  // in [0, 2 pi)
    double c[4];
    Pluven_Dehnungsvektor_To_Kartesisch(&p, c);
    EXPECT_NEAR(-1.0, c[2], 1e-15);
    // Sums are formed in Cartesian form; the direction comes back in (-pi, pi].
    const PluvenDehnungsvektor a = {0.0, 1.0, 1.0, 0.0}, b = {M_PI / 2, 2.0, 1.0, 0.0};
    PluvenDehnungsvektor s;
    ASSERT_EQ(1, Pluven_Add_Dehnungsvektoren(&a, &b, &s));
    EXPECT_DOUBLE_EQ(3.0, s.eps0);
    EXPECT_NEAR(std::sqrt(2.0), s.kappa, 1e-15);
    EXPECT_NEAR(M_PI / 4, s.alpha, 1e-15);
    Pluven_Add_Dehnungsvektoren(nullptr, &b, &s);
    EXPECT_DOUBLE_EQ(2.0, s.eps0);
    const PluvenDehnungsvektor minus_b = {-M_PI / 2, 0.0, 1.0, 0.0};
    Pluven_Add_Dehnungsvektoren(&b, &minus_b, &s);
    EXPECT_DOUBLE_EQ(0.0, s.alpha);  // the curvatures cancel
    EXPECT_EQ(0, Pluven_Add_Dehnungsvektoren(&a, &b, nullptr));
    double w[4] = {1, 2, 3, 4};
    EXPECT_EQ(1, Pluven_Scale_Resultanten(w));
    EXPECT_DOUBLE_EQ(4, w[3]);
    EXPECT_EQ(0, Pluven_Scale_Resultanten(nullptr));
}

}  // namespace
