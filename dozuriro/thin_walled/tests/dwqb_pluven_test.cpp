// Thin-walled section: nonlinear sections from outline segments, the two steel laws and the
// point queries. Lengths of the section in cm (nonlinear section in m), stresses kN/m2, strains
// mm/m.
#include <gtest/gtest.h>

#include <cmath>

#include "dozuriro/thin_walled/dwqb.h"
#include "dozuriro/thin_walled/dwqb_intern.h"
#include "dozuriro/section_model/xpluven.h"

namespace {

TEST(DwqbPluven, ClosedBoundaryOfNSegmentsGivesNPlusOneNodes)
{
    DwqbPluvenBau c = {};
    int element = 1;
    ASSERT_EQ(1, Create_Pluven_Teilquerschnitt(&element, &c));
    DwqbPluvenBau none = {};
    EXPECT_EQ(0, Create_Pluven_Teilquerschnitt(nullptr, &none));
    ASSERT_NE(nullptr, c.querschnitt);
    const double p[5][2] = {{0, 0}, {100, 0}, {100, 50}, {0, 50}, {0, 0}};
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(1, Add_Pluven_Segment(p[i][0], p[i][1], p[i + 1][0], p[i + 1][1], 0, 0, &c));
    EXPECT_EQ(5, Pluven_Count_Querschnittsknoten(c.querschnitt));  // the last is not merged
    EXPECT_EQ(4, Pluven_Count_Querschnittskanten(c.querschnitt));
    EXPECT_NEAR(0.0, c.letzter->y, 1e-12);  // back at the start, a node of its own
    EXPECT_NE(c.erster, c.letzter);
    Pluven_Release_Querschnitt(c.querschnitt);
}

TEST(DwqbPluven, PrestrainsScaleOnlyForDifferentValues)
{
    DwqbPluvenBau c = {};
    int element = 1;
    ASSERT_EQ(1, Create_Pluven_Teilquerschnitt(&element, &c));
    PluvenSpannungsdehnungslinie* l = Pluven_Find_Predefined_Spannungsdehnungslinie("S235");
    PluvenQuerschnittsgruppe* g = Pluven_Create_Querschnittsflaeche(1, l);
    ASSERT_NE(nullptr, g);
    ASSERT_TRUE(Pluven_Add_Querschnittsgruppe(c.querschnitt, g));
    const uint32_t mode = Pluven_Get_Solver_Mode();
    Pluven_Set_Solver_Mode(mode | 0x10000u);  // group prestrains active, as in the build
    PluvenVordehnung v = {1.0, 2.0, 3.0, 0x10000, 0};
    Pluven_Set_Querschnittsgruppe_Vordehnung(g, &v);
    c.wert_a = c.wert_b = 4.0;
    EXPECT_EQ(1, Skaliere_Pluven_Vordehnung(&element, &c));
    EXPECT_EQ(2.0, g->vordehnung.ey);
    c.wert_b = 1.0;  // f = sqrt(4 / 1) = 2
    EXPECT_EQ(1, Skaliere_Pluven_Vordehnung(&element, &c));
    EXPECT_NEAR(2.0, g->vordehnung.e0, 1e-12);
    EXPECT_NEAR(6.0, g->vordehnung.ez, 1e-12);
    EXPECT_EQ(0x10000, g->vordehnung.flags);
    Pluven_Set_Solver_Mode(mode);
    Pluven_Release_Querschnitt(c.querschnitt);
}

TEST(DwqbPluven, CallerAndGradeLaws)
{
    // fy 24 kN/cm2, E 21000 kN/cm2, limit 0, r 0: c = 150, B = 240000, D = 210000, G = 0,
    // H = 240000 / 210000.
    PluvenLinienParameter p;
    const double law[4] = {24.0, 21000.0, 0.0, 0.0};
    Calc_DWQB_Aufrufer_Gesetz(law, &p);
    EXPECT_EQ(150.0, p.epsu);
    EXPECT_EQ(0.0, p.steigung);
    EXPECT_NEAR(240000.0 / 210000.0, p.epsZ, 1e-12);
    EXPECT_NEAR(-1.142857142857, p.epsD, 1e-9);
    EXPECT_NEAR(240000.0, p.betaD, 1e-6);
    EXPECT_NEAR(240000.0, p.betaZ, 1e-6);

    // Grade: fy 240 N/mm2, E 210000: B = 2400000/11, G = B / 150000, H = (B - 150 G)/(D - G).
    Calc_DWQB_Stahl_Gesetz(240.0, 210000.0, &p);
    const double B = 2400000.0 / 11.0, G = B / 150000.0, H = (B - 150.0 * G) / (210000.0 - G);
    EXPECT_NEAR(G, p.steigung, 1e-12);
    EXPECT_NEAR(H, p.epsZ, 1e-12);
    EXPECT_NEAR(210000.0 * H, p.betaD, 1e-6);
    // The plastic stress (limit - yield) x slope + strength is B.
    EXPECT_NEAR(B, (p.epsu - p.epsZ) * p.steigung + p.betaZ, 1e-6);
}

TEST(DwqbPunkt, EquivalentStressAndPointSystems)
{
    DwqbPunktwerte p = {};
    const double A = 0.25;
    p.faktorN = 1.0 / A;
    p.faktorT = 3.0;
    double forces[8] = {10.0, 0, 0, 0, 0, 0, 0, 0}, out[3];
    ASSERT_EQ(1, Calc_DWQB_Vergleichsspannung(&p, forces, out));
    EXPECT_DOUBLE_EQ(40.0, out[0]);  // N / A
    EXPECT_EQ(0.0, out[1]);
    EXPECT_DOUBLE_EQ(40.0, out[2]);
    const double torque[8] = {0, 0, 0, 0, 0, -2.0, 0, 0};
    ASSERT_EQ(1, Calc_DWQB_Vergleichsspannung(&p, torque, out));
    EXPECT_EQ(0.0, out[0]);
    EXPECT_DOUBLE_EQ(std::sqrt(3.0) * 6.0, out[2]);  // sqrt(3) |T fT|
    p.flags = 0x2;
    ASSERT_EQ(1, Calc_DWQB_Vergleichsspannung(&p, torque, out));
    EXPECT_EQ(0.0, out[2]);
    EXPECT_EQ(0, Calc_DWQB_Vergleichsspannung(nullptr, forces, out));

    Init_DWQB();
    Dwqb_Export.werte[DWQB_YS] = 1.0;
    Dwqb_Export.werte[DWQB_ZM] = -2.0;
    double y, z;
    EXPECT_EQ(1, Transform_DWQB_Punkt(1, 0.5, 0.5, &y, &z));
    EXPECT_EQ(1.5, y);
    EXPECT_EQ(1, Transform_DWQB_Punkt(2, 0.5, 0.5, &y, &z));
    EXPECT_EQ(-1.5, z);
    EXPECT_EQ(0, Transform_DWQB_Punkt(3, 0.5, 0.7, &y, &z));
    EXPECT_EQ(0.5, y);  // still written
    EXPECT_EQ(0.7, z);
    Init_DWQB();
}

} // namespace

namespace {

// The steel grades as the profile library answers grade 5 up to 40 mm: fy 240 N/mm2, E 210000
// N/mm2 (another grade or thickness has none).
double Festigkeit_Grade_5(int32_t code, double t) { return code == 5 && t <= 40.0 ? 240.0 : 0.0; }
double E_Modul_Grade_5(int32_t code) { return code == 5 ? 210000.0 : 0.0; }

struct DwqbPluvenSection : testing::Test {
    void SetUp() override
    {
        Init_DWQB();
        Dwqb_Export.optionen = DWQB_OPT_DETAIL;
        // Web 1 x 20 cm along z.
        Add_DWQB_Knoten(1, 0, -50);
        Add_DWQB_Knoten(2, 0, 50);
        Add_DWQB_Linie_Dicke(1, 1, 2, 1.0);
    }
    void TearDown() override { Init_DWQB(); }
};

TEST_F(DwqbPluvenSection, CallerLawSectionIsBuiltOnceAndReleasedByReset)
{
    const double law[4] = {24.0, 21000.0, 0.0, 0.0};
    EXPECT_EQ(nullptr, Get_DWQB_Pluven_Querschnitt(law));  // not calculated yet
    ASSERT_EQ(0, Run_DWQB_Calculation());
    EXPECT_EQ(nullptr, Get_DWQB_Pluven_Querschnitt(nullptr));
    PluvenQuerschnitt* q = Get_DWQB_Pluven_Querschnitt(law);
    ASSERT_NE(nullptr, q);
    EXPECT_EQ(q, Get_DWQB_Pluven_Querschnitt(law));
    // fy 24 kN/cm2, E 21000 kN/cm2: c 150, B 240000, D 210000, G 0, H = 240000/210000.
    ASSERT_EQ(1, Pluven_Count_Spannungsdehnungslinien(q));
    const PluvenLinienParameter& p = Pluven_Get_Spannungsdehnungslinie(q, 0)->par;
    EXPECT_NEAR(240000.0, p.betaD, 1e-6);
    EXPECT_NEAR(240000.0 / 210000.0, p.epsZ, 1e-12);
    EXPECT_EQ(150.0, p.epsu);
    EXPECT_EQ(0.0, p.steigung);
    // One area group bounded by the outline of the wall: 1 x 100 cm = 0.01 m2 in m.
    ASSERT_EQ(1, Pluven_Count_Querschnittsgruppen(q));
    EXPECT_GE(Pluven_Count_Querschnittskanten(q), 4);
    PluvenQuerschnittswerte v = {};
    ASSERT_EQ(1, Pluven_Calc_Gruppe_Querschnittswerte(q, 0, Pluven_Get_Querschnittsgruppe(q, 0), &v));
    EXPECT_NEAR(0.01, std::fabs(v.A), 1e-12);
    EXPECT_EQ(q, Dwqb_Pluven[1]);
    Reset_DWQB();
    EXPECT_EQ(nullptr, Dwqb_Pluven[0]);
    EXPECT_EQ(nullptr, Dwqb_Pluven[1]);
}

TEST_F(DwqbPluvenSection, PlasticStatesNeedTheDetailedModel)
{
    DwqbStahlgueten = {Festigkeit_Grade_5, E_Modul_Grade_5};
    DwqbPlastischeZustaende r;
    EXPECT_EQ(0, Calc_DWQB_Plastische_Zustaende(nullptr));
    Dwqb_Export.optionen = 0;
    ASSERT_EQ(0, Run_DWQB_Calculation());
    EXPECT_EQ(0, Calc_DWQB_Plastische_Zustaende(&r));
    EXPECT_EQ(-1.0, r.block[0][0]);
    EXPECT_EQ(nullptr, Dwqb_Pluven[0]);

    // Detailed: the section is built once; the four directions start from the centroid (0, 0)
    // at the angles 0, pi/2, a, a + pi/2 (a = 0 for the upright web).
    Init_DWQB();
    SetUp();
    ASSERT_EQ(0, Run_DWQB_Calculation());
    ASSERT_EQ(1, Calc_DWQB_Plastische_Zustaende(&r));
    PluvenQuerschnitt* q = Dwqb_Pluven[0];
    ASSERT_NE(nullptr, q);
    const double angle[4] = {0.0, M_PI / 2, 0.0, M_PI / 2};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(0.0, r.block[2 * i][0], 1e-12) << i;
        EXPECT_NEAR(angle[i], r.block[2 * i + 1][2], 1e-12) << i;
    }
    ASSERT_EQ(1, Calc_DWQB_Plastische_Zustaende(&r));
    EXPECT_EQ(q, Dwqb_Pluven[0]);

    // The law of the plastic states is grade 5 at the wall's 1 (<= 40) from the registered
    // grades: fy 240 N/mm2, E 210000 N/mm2, so B = 240 x 10000 / 11, G = B / 150000,
    // H = (B - 150 G) / (210000 - G).
    const double B = 2400000.0 / 11.0, G = B / 150000.0, H = (B - 150.0 * G) / (210000.0 - G);
    ASSERT_EQ(1, Pluven_Count_Spannungsdehnungslinien(q));
    const PluvenLinienParameter& p = Pluven_Get_Spannungsdehnungslinie(q, 0)->par;
    EXPECT_NEAR(210000.0 * H, p.betaZ, 1e-6);
    EXPECT_NEAR(H, p.epsZ, 1e-12);
    EXPECT_NEAR(G, p.steigung, 1e-12);
    EXPECT_EQ(150.0, p.epsu);
    DwqbStahlgueten = {nullptr, nullptr};
}

TEST_F(DwqbPluvenSection, WallReachesItsPlasticMomentUnderPureBending)
{
    // Steel line of the test: fy 24 kN/cm2, E 21000 kN/cm2, limit strain 150 mm/m, no
    // hardening (yield strain 1.142857 mm/m). Web t = 1, h = 100 (cm). Target moment a = fy in
    // kN/m2, so the load factor is M / fy in m3 and index 3 (x 1e6) the plastic modulus in cm3:
    // W_pl = t h^2 / 4 (1 - (eps_y / eps_u)^2 / 3), the elastic core at the limit strain
    // included: 2500 cm3 (x 0.9999807) about y, 25 cm3 (x the same) about z. Both faces reach
    // the limit strain: curvature 2 x 150 / h (mm/m per m), 300 and 30000.
    const double law[4] = {24.0, 21000.0, 0.0, 0.0};
    ASSERT_EQ(0, Run_DWQB_Calculation());
    PluvenQuerschnitt* q = Get_DWQB_Pluven_Querschnitt(law);
    ASSERT_NE(nullptr, q);
    const double ratio = (240000.0 / 210000.0) / 150.0, core = 1.0 - ratio * ratio / 3.0;
    struct Fall {
        double angle, Wpl, kappa, y, z;  // (y, z): where the plastic neutral axis is reported
    } const cases[] = {{0.0, 1.0 * 100.0 * 100.0 / 4.0 * core, 300.0, 3.0, 0.0},
                       {M_PI / 2, 100.0 * 1.0 / 4.0 * core, 30000.0, 0.0, 0.0}};
    for (const Fall& c : cases) {
        double r0[11], r1[11];
        // Origin (3, 0) off the wall: with N = 0 the moment does not depend on it.
        Calc_Plastische_Zustaende(q, r0, r1, 240000.0, 3.0, 0.0, c.angle);
        for (const double* r : {r0, r1}) {
            EXPECT_NEAR(c.Wpl, r[3], 1e-7 * c.Wpl) << c.angle;
            EXPECT_NEAR(c.kappa, r[9], 1e-5 * c.kappa) << c.angle;
            EXPECT_NEAR(0.0, r[7], 1e-6 * c.Wpl) << c.angle;  // no moment about the other axis
            // The plastic neutral axis runs through the centroid (0, 0): the horizontal one is
            // cut with the vertical y = 3 through the origin, the vertical one with z = 0.
            EXPECT_NEAR(c.y, r[4], 1e-4) << c.angle;  // cm
            EXPECT_NEAR(c.z, r[5], 1e-4) << c.angle;
        }
    }
}

} // namespace
