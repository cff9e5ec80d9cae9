// Section values of the thin-walled centre-line model, against thin-walled closed forms.
// Units: m, m^2, m^4, m^6.
#include <gtest/gtest.h>

#include <cmath>

#include "dozuriro/thin_walled/dwqb.h"
#include "dozuriro/thin_walled/dwqb_intern.h"

namespace {

const double kPi = 3.14159265358979323846;

// What the main calculation sets before these steps: line lengths and areas, area, centroid.
void Prepare(uint32_t options = 0)
{
    DwqbRechenwerte& r = Dwqb_Rechnung;
    r = DwqbRechenwerte{};
    r.optionen = options;
    double A = 0, Sy = 0, Sz = 0;
    for (DwqbLinie* l = Get_DWQB_Linien(); l; l = l->next) {
        l->laenge = std::hypot(l->ende->y - l->anfang->y, l->ende->z - l->anfang->z);
        l->flaeche = l->t * l->laenge;
        A += l->flaeche;
        Sy += l->flaeche * (l->anfang->y + l->ende->y) / 2;
        Sz += l->flaeche * (l->anfang->z + l->ende->z) / 2;
    }
    r.A = A;
    r.yS = Sy / A;
    r.zS = Sz / A;
    Dwqb_Export.werte[DWQB_A] = A;
    Dwqb_Export.werte[DWQB_YS] = r.yS;
    Dwqb_Export.werte[DWQB_ZS] = r.zS;
    Dwqb_Zellen.anzahl = -1;
}

// Doubly symmetric I: flanges b = 2, t = 0.2 at z = +-1 (h = 2), web t = 0.1.
void Build_I()
{
    Init_DWQB();
    const double p[6][2] = {{-1, 1}, {0, 1}, {1, 1}, {-1, -1}, {0, -1}, {1, -1}};
    for (int i = 0; i < 6; ++i) Add_DWQB_Knoten(i + 1, p[i][0], p[i][1]);
    Add_DWQB_Linie_Dicke(1, 1, 2, 0.2);
    Add_DWQB_Linie_Dicke(2, 2, 3, 0.2);
    Add_DWQB_Linie_Dicke(3, 4, 5, 0.2);
    Add_DWQB_Linie_Dicke(4, 5, 6, 0.2);
    Add_DWQB_Linie_Dicke(5, 2, 5, 0.1);
}

struct DwqbWerte : testing::Test {
    void TearDown() override
    {
        Init_DWQB();
        Dwqb_Rechnung = DwqbRechenwerte{};
    }
    const double* w = Dwqb_Export.werte;
};

TEST_F(DwqbWerte, SymmetricIHasItsClosedFormValues)
{
    Build_I();
    Prepare();
    Calc_Traegheitsmomente();
    // Iy = 2 (b t)(h/2)^2 + t_w h^3/12 = 0.8 + 0.0666667; Iz = 2 t b^3/12 = 0.2666667.
    EXPECT_NEAR(0.8 + 0.8 / 12, w[DWQB_IY], 1e-12);
    EXPECT_NEAR(3.2 / 12, w[DWQB_IZ], 1e-12);
    EXPECT_LT(std::fabs(w[DWQB_IYZ]), 1e-6 * (w[DWQB_IY] + w[DWQB_IZ]));
    EXPECT_EQ(0.0, w[DWQB_ALPHA]);
    EXPECT_DOUBLE_EQ(w[DWQB_IY], w[DWQB_I1]);
    EXPECT_DOUBLE_EQ(w[DWQB_IY] + w[DWQB_IZ], w[DWQB_IP]);
    EXPECT_DOUBLE_EQ(w[DWQB_IY], w[DWQB_IY0]);  // centroid at the origin
    EXPECT_NEAR(w[DWQB_I1], w[DWQB_W1P], 1e-12);  // extreme distances +-1
    EXPECT_NEAR(-w[DWQB_I1], w[DWQB_W1N], 1e-12);
    EXPECT_NEAR(w[DWQB_I2], w[DWQB_W2P], 1e-12);
    EXPECT_NEAR(0.0, w[DWQB_R1], 1e-12);  // symmetric: no Wagner terms
    EXPECT_EQ(0, Get_DWQB_Status());

    // Open-section warping, pole at the centroid = shear centre: omega = +-(h/2)(b/2) at the
    // flange tips, C_M = t_f h^2 b^3/24 = 0.2666667.
    Calc_Woelbordinaten();
    EXPECT_NEAR(0.2 * 4 * 8 / 24, w[DWQB_CM], 1e-12);
    EXPECT_NEAR(-1.0, w[DWQB_OMEGA_MIN], 1e-12);
    EXPECT_NEAR(1.0, w[DWQB_OMEGA_MAX], 1e-12);
    EXPECT_NEAR(0.0, w[DWQB_IOMEGA_Y], 1e-12);
    EXPECT_NEAR((w[DWQB_I1] + w[DWQB_I2]) / 1.0, w[DWQB_IP2], 1e-12);  // A = 0.8 + 0.2
    EXPECT_NEAR(w[DWQB_CM], w[DWQB_CM_S], 1e-12);

    // Equal-area axes through the centre; plastic modulus about y: 2 b t h/2 + t_w h^2/4.
    Calc_Plastische_Achsen(1.0, 0.0, 0.0);
    EXPECT_NEAR(0.0, w[DWQB_YPL], 1e-9);
    EXPECT_NEAR(0.0, w[DWQB_ZPL], 1e-9);
    EXPECT_NEAR(0.8 + 0.1, w[DWQB_WPL_2], 1e-9);
}

TEST_F(DwqbWerte, GivenWarpingConstantScalesTheOrdinates)
{
    Build_I();
    Prepare(DWQB_OPT_WOELB);
    Calc_Traegheitsmomente();
    Dwqb_Export.werte[DWQB_CM] = 4 * 0.2666666666666667;
    Calc_Woelbordinaten();
    EXPECT_NEAR(4 * 0.2666666666666667, w[DWQB_CM], 1e-12);
    EXPECT_NEAR(2.0, w[DWQB_OMEGA_MAX], 1e-12);  // sqrt(4)
}

TEST_F(DwqbWerte, OwnStiffnessAddsTheWallsOwnMoments)
{
    Build_I();
    Prepare(DWQB_OPT_EIGENSTEIFIGKEIT);
    Calc_Traegheitsmomente();
    // Four flange halves 1 x 0.2 about y: 4 (0.2 + 0.2^3/12), web 0.1 x 2: 2^3 0.1/12.
    EXPECT_NEAR(4 * (0.2 + 0.008 / 12) + 0.8 / 12, w[DWQB_IY], 1e-12);
    // The wall corners widen the extreme distance to 1.1.
    EXPECT_NEAR(w[DWQB_I1] / 1.1, w[DWQB_W1P], 1e-12);

    double a, b, c;
    Calc_Rechteck_Momente(0, 0, 2, 0, 0.2, &a, &b, &c);  // 2 x 0.2 strip along y
    EXPECT_NEAR(12 * 2 * 0.008 / 12, a, 1e-15);
    EXPECT_NEAR(12 * 0.2 * 8 / 3, b, 1e-12);
    EXPECT_NEAR(12 * 0.4 * 1 * 0, c, 1e-15);
    Calc_Rechteck_Momente(1, 1, 1, 1, 0.2, &a, &b, &c);
    EXPECT_EQ(0.0, a + b + c);
}

TEST_F(DwqbWerte, EqualLegAngleHasItsPrincipalAxesAtFortyFiveDegrees)
{
    Init_DWQB();
    Add_DWQB_Knoten(1, 1, 0);
    Add_DWQB_Knoten(2, 0, 0);
    Add_DWQB_Knoten(3, 0, 1);
    Add_DWQB_Linie_Dicke(1, 1, 2, 0.1);
    Add_DWQB_Linie_Dicke(2, 2, 3, 0.1);
    Prepare();
    Calc_Traegheitsmomente();
    // Centroid (0.25, 0.25): Iy = Iz = 0.0208333, Iyz = -0.0125; principal 0.0333, 0.00833.
    EXPECT_NEAR(0.0208333333, w[DWQB_IY], 1e-9);
    EXPECT_NEAR(-0.0125, w[DWQB_IYZ], 1e-12);
    EXPECT_NEAR(kPi / 4, std::fabs(w[DWQB_ALPHA]), 1e-9);
    EXPECT_NEAR(0.0333333333 + 0.0083333333, w[DWQB_I1] + w[DWQB_I2], 1e-9);
    EXPECT_NEAR(0.0333333333, std::max(w[DWQB_I1], w[DWQB_I2]), 1e-9);
    EXPECT_EQ(0, Get_DWQB_Status());
    EXPECT_NE(0.0, w[DWQB_R1]);
}

TEST_F(DwqbWerte, FlatSectionHasZeroModuliAndStatusFive)
{
    Init_DWQB();
    Add_DWQB_Knoten(1, 0, 0);
    Add_DWQB_Knoten(2, 1, 0);
    Add_DWQB_Linie_Dicke(1, 1, 2, 0.1);
    Prepare();
    Calc_Traegheitsmomente();
    EXPECT_EQ(DWQB_STATUS_TRAEGHEIT, Get_DWQB_Status());
    EXPECT_EQ(0.0, w[DWQB_W1P]);  // distances within 0.001
    EXPECT_EQ(0.0, w[DWQB_W1N]);
    EXPECT_NEAR(0.1 / 12 / 0.5, w[DWQB_W2P], 1e-12);
}

TEST_F(DwqbWerte, PlasticAxisOfATeeHalvesTheArea)
{
    // Flange 1 x 0.1 at z = 1, web 0.2 x 1 below: the axis lies in the web at
    // z = (0.1 + 0.2)/(2 x 0.2) = 0.75; W = 0.1 x 0.25 + 0.05 x 0.125 + 0.15 x 0.375 = 0.0875.
    Init_DWQB();
    Add_DWQB_Knoten(1, -0.5, 1);
    Add_DWQB_Knoten(2, 0, 1);
    Add_DWQB_Knoten(3, 0.5, 1);
    Add_DWQB_Knoten(4, 0, 0);
    Add_DWQB_Linie_Dicke(1, 1, 2, 0.1);
    Add_DWQB_Linie_Dicke(2, 2, 3, 0.1);
    Add_DWQB_Linie_Dicke(3, 2, 4, 0.2);
    Prepare();
    Calc_Plastische_Achsen(0.3, Dwqb_Rechnung.yS, Dwqb_Rechnung.zS);
    EXPECT_NEAR(0.75, w[DWQB_ZPL], 1e-3);  // the search stops at a bracket of 0.001
    EXPECT_NEAR(0.0875, w[DWQB_WPL_2], 1e-4);
    EXPECT_NEAR(0.0, w[DWQB_YPL], 1e-9);
}

TEST_F(DwqbWerte, LinePieceValuesOfAStraightTaperAndOfAHalfCircle)
{
    Init_DWQB();
    Add_DWQB_Knoten(1, 0, 0);
    Add_DWQB_Knoten(2, 2, 0);
    const double taper[DWQB_LINIE_WERTE] = {0.1, 0.3};
    DwqbLinie* l = Add_DWQB_Linie(1, 0, 1, 2, taper);
    double A, Sy, Sz, Iyy, Izz, Iyz;
    Calc_Linienstueck_Werte(l, 1.0, &A, &Sy, &Sz, &Iyy, &Izz, &Iyz);
    // t = 0.1 + 0.1 y on [0, 2]: A = 0.4, int y t = 0.2 + 0.2667, int y^2 t = 0.2667 + 0.4.
    EXPECT_NEAR(0.4, A, 1e-15);
    EXPECT_NEAR(0.2 + 0.8 / 3, Sy, 1e-15);
    EXPECT_NEAR(0.8 / 3 + 0.4, Iyy, 1e-15);
    EXPECT_NEAR(0.0, Sz + Izz + Iyz, 1e-15);
    Calc_Linienstueck_Werte(l, 0.0, &A, &Sy, nullptr, &Iyy, nullptr, nullptr);  // to y = 1
    EXPECT_NEAR(0.15, A, 1e-15);                   // int_0^1 (0.1 + 0.1 y)
    EXPECT_NEAR(0.05 + 0.1 / 3, Sy, 1e-15);
    EXPECT_NEAR(0.1 / 3 + 0.025, Iyy, 1e-15);
    Calc_Linienstueck_Werte(nullptr, 0.0, &A, &Sy, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(0.0, A + Sy);

    // Half circle of radius 1 above (0,0)-(2,0), t = 0.1: A = 0.1 pi, centroid height 2/pi,
    // int (y - 1)^2 dA = 0.1 pi/2, int z^2 dA = 0.1 pi/2.
    const double arc[DWQB_LINIE_WERTE] = {0.1, 0.1, 1.0};
    DwqbLinie* a = Add_DWQB_Linie(2, 0, 1, 2, arc);
    Calc_Linienstueck_Werte(a, 1.0, &A, &Sy, &Sz, &Iyy, &Izz, &Iyz);
    EXPECT_NEAR(0.1 * kPi, A, 1e-12);
    EXPECT_NEAR(0.1 * kPi * 1.0, Sy, 1e-12);
    EXPECT_NEAR(0.1 * 2.0, Sz, 1e-12);
    EXPECT_NEAR(0.1 * kPi / 2 + 0.1 * kPi, Iyy, 1e-12);  // about y = 0: + A 1^2
    EXPECT_NEAR(0.1 * kPi / 2, Izz, 1e-12);
    EXPECT_NEAR(0.1 * 2.0, Iyz, 1e-12);  // symmetric about y = 1: Sz x 1
    // The first quarter: A = 0.1 pi/2, int z dA = 0.1, int y dA = 0.1 (pi/2 - 1).
    Calc_Linienstueck_Werte(a, 0.0, &A, &Sy, &Sz, nullptr, nullptr, nullptr);
    EXPECT_NEAR(0.1 * kPi / 2, A, 1e-12);
    EXPECT_NEAR(0.1, Sz, 1e-12);
    EXPECT_NEAR(0.1 * (kPi / 2 - 1), Sy, 1e-12);
    // A piece near s = -1 takes the series: it tends to the start point.
    Calc_Linienstueck_Werte(a, -1.0 + 1e-9, &A, &Sy, &Sz, nullptr, nullptr, nullptr);
    EXPECT_NEAR(0.0, Sy / A, 1e-6);
    EXPECT_NEAR(0.0, Sz / A, 1e-6);
}

} // namespace
