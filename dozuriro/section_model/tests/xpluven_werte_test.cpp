// Section values, mean prestrain, compression and tension resultants, neutral axis, point
// strains, extents and the transformations between coordinate systems. Lengths m, areas m2.
#include <gtest/gtest.h>

#include <cmath>

#include "dozuriro/section_model/xpluven.h"
#include "dozuriro/section_model/tests/xpluven_fixture.h"

namespace {

TEST(PluvenWerte, RectangleValuesAndPrincipalAxes)
{
    PluvenTestQuerschnitt t;
    t.Rechteck(t.Linie("B35"), 0, 0, 0.3, 0.5);
    PluvenQuerschnittswerte w;
    ASSERT_EQ(1, Pluven_Calc_Querschnittswerte(t.q, PLUVEN_WAHL_BETON, 2, &w));
    EXPECT_NEAR(0.15, w.A, 1e-15);
    EXPECT_NEAR(0.15, w.u_s, 1e-15);
    EXPECT_NEAR(0.25, w.w_s, 1e-15);
    EXPECT_NEAR(0.3 * 0.125 / 3, w.Iww, 1e-15);  // b h^3 / 3 about the origin
    EXPECT_NEAR(0.5 * 0.027 / 3, w.Iuu, 1e-15);
    EXPECT_NEAR(0.045 * 0.125, w.Iuw, 1e-15);  // (b^2 / 2)(h^2 / 2)
    EXPECT_NEAR(0.3 * 0.125 / 12, w.I1, 1e-15);
    EXPECT_NEAR(0.5 * 0.027 / 12, w.I2, 1e-15);
    EXPECT_DOUBLE_EQ(0.0, w.phi);
    EXPECT_DOUBLE_EQ(0.0, w.Ivv);

    ASSERT_EQ(1, Pluven_Calc_Querschnittswerte(t.q, PLUVEN_WAHL_BETON, 1, &w));
    EXPECT_NEAR(0.25, w.w_s, 1e-15);
    EXPECT_DOUBLE_EQ(0.0, w.Iww);
    EXPECT_DOUBLE_EQ(0.0, w.I1);
    ASSERT_EQ(1, Pluven_Calc_Querschnittswerte(t.q, PLUVEN_WAHL_STAHL_FEST, 2, &w));
    EXPECT_DOUBLE_EQ(0.0, w.A);

    // The rectangle turned by 0.4 about its centroid keeps its principal values.
    PluvenTestQuerschnitt g;
    const double c = std::cos(0.4), s = std::sin(0.4);
    std::vector<std::pair<double, double>> p;
    for (const auto& e :
         std::vector<std::pair<double, double>>{{-0.15, -0.25}, {0.15, -0.25}, {0.15, 0.25}, {-0.15, 0.25}})
        p.push_back({1.0 + c * e.first - s * e.second, 2.0 + s * e.first + c * e.second});
    g.Polygon(g.Linie("B35"), p);
    ASSERT_EQ(1, Pluven_Calc_Querschnittswerte(g.q, PLUVEN_WAHL_BETON, 0, &w));
    EXPECT_NEAR(0.15, w.A, 1e-14);
    EXPECT_NEAR(1.0, w.u_s, 1e-14);
    EXPECT_NEAR(2.0, w.w_s, 1e-14);
    EXPECT_NEAR(0.3 * 0.125 / 12, w.I1, 1e-14);
    EXPECT_NEAR(0.5 * 0.027 / 12, w.I2, 1e-14);
    EXPECT_NEAR(0.4, std::fabs(w.phi), 1e-12);

    // A square: equal principal values, angle 0.
    PluvenTestQuerschnitt q;
    q.Rechteck(q.Linie("B35"), 0, 0, 0.4, 0.4);
    Pluven_Calc_Querschnittswerte(q.q, PLUVEN_WAHL_BETON, 2, &w);
    EXPECT_NEAR(w.I1, w.I2, 1e-15);
    EXPECT_DOUBLE_EQ(0.0, w.phi);
}

TEST(PluvenWerte, MaterialSelectionWeightsAndKinds)
{
    PluvenTestQuerschnitt t;
    PluvenSpannungsdehnungslinie* beton = t.Linie("B35");
    PluvenSpannungsdehnungslinie* stahl = t.Linie("BSt 500 S");
    t.Rechteck(beton, 0, 0, 0.3, 0.5);
    PluvenQuerschnittsgruppe* fest = t.Punkt(stahl, 0.05, 0.05, 0.001);
    PluvenQuerschnittsgruppe* variabel = t.Punkt(stahl, 0.25, 0.45, 0.002);
    const PluvenGruppenHook h = {1, 0, 2.0};
    Pluven_Swap_Querschnittsgruppe_Hook(variabel, &h);
    t.Kreis(t.Linie(9, beton->par), 1.0, 0.0, 0.1);  // another material kind
    PluvenQuerschnittswerte w;
    Pluven_Calc_Querschnittswerte(t.q, PLUVEN_WAHL_STAHL_FEST, 2, &w);
    EXPECT_NEAR(0.001, w.A, 1e-15);
    EXPECT_NEAR(0.05, w.u_s, 1e-15);
    Pluven_Calc_Querschnittswerte(t.q, PLUVEN_WAHL_STAHL_VARIABEL, 2, &w);
    EXPECT_NEAR(0.004, w.A, 1e-15);  // the hook factor weighs the group
    EXPECT_NEAR(0.45, w.w_s, 1e-15);
    Pluven_Calc_Querschnittswerte(t.q, PLUVEN_WAHL_ANDERE, 1, &w);
    EXPECT_NEAR(M_PI * 0.01, w.A, 1e-15);
    EXPECT_NEAR(1.0, w.u_s, 1e-15);
    Pluven_Calc_Querschnittswerte(t.q, PLUVEN_WAHL_BETON | PLUVEN_WAHL_STAHL_FEST, 1, &w);
    EXPECT_NEAR(0.151, w.A, 1e-15);
    EXPECT_NEAR((0.15 * 0.25 + 0.001 * 0.05) / 0.151, w.w_s, 1e-15);
    (void)fest;

    // Value 10: the second moment of an active group prestrain ev = 2 + 3 y at the bar.
    Pluven_Set_Solver_Mode(PLUVEN_VORDEHNUNG_AKTIV);
    const PluvenVordehnung ev = {2.0, 3.0, 0.0, PLUVEN_VORDEHNUNG_AKTIV, 0};
    Pluven_Set_Querschnittsgruppe_Vordehnung(fest, &ev);
    Pluven_Calc_Querschnittswerte(t.q, PLUVEN_WAHL_STAHL_FEST, 3, &w);
    EXPECT_NEAR(0.001 * 2.15 * 2.15, w.Ivv, 1e-15);
    Pluven_Calc_Querschnittswerte(t.q, PLUVEN_WAHL_STAHL_FEST, 2, &w);
    EXPECT_DOUBLE_EQ(0.0, w.Ivv);
    EXPECT_EQ(0, Pluven_Calc_Querschnittswerte(nullptr, 1, 2, &w));
    EXPECT_EQ(0, Pluven_Calc_Querschnittswerte(t.q, 1, 2, nullptr));
}

TEST(PluvenWerte, MeanLinePrestrain)
{
    PluvenTestQuerschnitt t;
    PluvenLinienParameter p = Linear_Elastisch(1000);
    p.epsV = 2.0;
    PluvenSpannungsdehnungslinie* a = t.Linie(PLUVEN_STAHL, p);
    p.epsV = 6.0;
    PluvenSpannungsdehnungslinie* b = t.Linie(PLUVEN_STAHL, p);
    t.Punkt(a, 0.0, 0.0, 0.003);
    t.Punkt(b, 1.0, 0.0, 0.001);
    double m[4];
    ASSERT_EQ(1, Pluven_Calc_Mittlere_Vordehnung(t.q, PLUVEN_WAHL_STAHL_FEST, m));
    EXPECT_NEAR((0.003 * 2 + 0.001 * 6) / 0.004, m[1], 1e-12);
    // The first moment of the prestrain over the area: 0.001 x 6 x 1.0 / 0.004 along y.
    EXPECT_NEAR(0.006 / 0.004, m[2], 1e-12);
    EXPECT_NEAR(0.0, m[0], 1e-12);
    ASSERT_EQ(1, Pluven_Calc_Mittlere_Vordehnung(t.q, PLUVEN_WAHL_BETON, m));
    EXPECT_DOUBLE_EQ(0.0, m[1]);
    PluvenTestQuerschnitt leer;
    EXPECT_EQ(1, Pluven_Calc_Mittlere_Vordehnung(leer.q, 0xFFFF, m));
    EXPECT_EQ(0, Pluven_Calc_Mittlere_Vordehnung(nullptr, 1, m));
}

TEST(PluvenWerte, CompressionAndTensionResultants)
{
    // "B35" 0 <= y <= 0.5, 0 <= z <= 0.3 with a bar of 0.001 at (0.45, 0.15); -3.5 at y = 0 and
    // zero at x = 0.2: the bar at -3.5 + 17.5 x 0.45 = 4.375 yields (500000).
    PluvenTestQuerschnitt t;
    t.Rechteck(t.Linie("B35"), 0, 0, 0.5, 0.3);
    t.Punkt(t.Linie("BSt 500 S"), 0.45, 0.15, 0.001);
    const PluvenDehnungsvektor v = {0.0, -3.5, 3.5 / 0.2, 0.0};
    PluvenDruckZugResultanten dz;
    ASSERT_EQ(1, Pluven_Calc_Druck_Zug_Resultanten(t.q, &v, 1.0, &dz));
    EXPECT_NEAR(500.0, dz.N_z, 1e-9);
    EXPECT_NEAR(0.45, dz.y_z, 1e-12);
    EXPECT_NEAR(0.15, dz.z_z, 1e-12);
    EXPECT_NEAR(-17.0 / 21.0 * 0.3 * 0.2 * 23000, dz.N_d, 1e-9);
    EXPECT_NEAR(99.0 / 238.0 * 0.2, dz.y_d, 1e-12);
    EXPECT_NEAR(0.15, dz.z_d, 1e-12);
    // The full laws are back afterwards.
    PluvenResultanten r;
    Pluven_Calc_Resultanten(t.q, &v, 1.0, &r);
    EXPECT_NEAR(dz.N_z + dz.N_d, r.N, 1e-9);

    // Pure compression: no tension resultant, its point at the origin; the bar in its elastic
    // range belongs to the compression resultant.
    const PluvenDehnungsvektor d = {0.0, -1.0, 0.0, 0.0};
    Pluven_Calc_Druck_Zug_Resultanten(t.q, &d, 1.0, &dz);
    EXPECT_DOUBLE_EQ(0.0, dz.N_z);
    EXPECT_DOUBLE_EQ(0.0, dz.y_z);
    EXPECT_DOUBLE_EQ(0.0, dz.z_z);
    const double nc = -17250 * 0.15, ns = -500000 / 2.381 * 0.001;  // concrete and bar at -1
    EXPECT_NEAR(nc + ns, dz.N_d, 1e-9);
    EXPECT_NEAR((nc * 0.25 + ns * 0.45) / (nc + ns), dz.y_d, 1e-12);
}

TEST(PluvenWerte, NeutralAxisPointStrainAndExtents)
{
    PluvenTestQuerschnitt t;
    PluvenNulllinie n;
    PluvenDehnungszustand z = {0.0, -1.0, 0.5};
    ASSERT_EQ(1, Pluven_Calc_Nulllinie(t.q, &z, &n));
    EXPECT_DOUBLE_EQ(M_PI / 2, n.alpha);
    EXPECT_DOUBLE_EQ(2.0, n.y);  // -eps0 / kappa
    EXPECT_DOUBLE_EQ(0.0, n.z);
    z = {M_PI / 2, 1.0, 0.0};  // no curvature: the far branch
    Pluven_Calc_Nulllinie(t.q, &z, &n);
    EXPECT_NEAR(1e10, n.z, 1e-3);
    z = {0.0, 0.0, 0.0};  // the zero state takes the far branch too, never 0/0
    Pluven_Calc_Nulllinie(t.q, &z, &n);
    EXPECT_DOUBLE_EQ(1e10, n.y);
    z = {0.0, 1e12, 1e-3};  // far away on the side of the same signs
    Pluven_Calc_Nulllinie(t.q, &z, &n);
    EXPECT_DOUBLE_EQ(-1e10, n.y);
    z = {-2.0, 1.0, 1.0};
    Pluven_Calc_Nulllinie(t.q, &z, &n);
    EXPECT_DOUBLE_EQ(-2.0 + 2.5 * M_PI, n.alpha);
    EXPECT_EQ(0, Pluven_Calc_Nulllinie(t.q, nullptr, &n));

    double eps;
    z = {M_PI / 2, 1.0, 2.0};
    ASSERT_EQ(1, Pluven_Calc_Punktdehnung(&z, 5.0, 0.25, &eps));
    EXPECT_NEAR(1.5, eps, 1e-15);

    PluvenExtents e = {9, 9, 9, 9};
    EXPECT_EQ(1, Pluven_Calc_Querschnitt_Extents(t.q, &e, 0));
    EXPECT_DOUBLE_EQ(9, e.y_min);  // no nodes: unchanged
    t.Knoten(1, 2);
    t.Knoten(-3, 5);
    Pluven_Set_Koordinatensystem(t.q, 1, 0, 0, 0);
    Pluven_Update_Querschnitt(t.q, 0);
    Pluven_Calc_Querschnitt_Extents(t.q, &e, 0);
    EXPECT_DOUBLE_EQ(-3, e.y_min);
    EXPECT_DOUBLE_EQ(1, e.y_max);
    EXPECT_DOUBLE_EQ(2, e.z_min);
    EXPECT_DOUBLE_EQ(5, e.z_max);
    Pluven_Calc_Querschnitt_Extents(t.q, &e, 1);
    EXPECT_DOUBLE_EQ(-4, e.y_min);
    EXPECT_DOUBLE_EQ(0, e.y_max);
}

TEST(PluvenWerte, TransformationsBetweenSystems)
{
    // Strain vector into (1, 2, pi/2): eps0' = eps0 + kappa (y0 cos a + z0 sin a), a' = a - theta.
    const PluvenDehnungsvektor v = {0.3, 1.0, 2.0, 0.5};
    PluvenDehnungsvektor w;
    ASSERT_EQ(1, Pluven_Transform_Dehnungsvektor(&v, 1, 2, M_PI / 2, &w, 0));
    EXPECT_NEAR(1.0 + 2.0 * (std::cos(0.3) + 2 * std::sin(0.3)), w.eps0, 1e-14);
    EXPECT_NEAR(0.3 - M_PI / 2, w.alpha, 1e-15);
    EXPECT_DOUBLE_EQ(2.0, w.kappa);
    EXPECT_DOUBLE_EQ(0.5, w.lambda);
    Pluven_Transform_Dehnungsvektor(&v, 0, 0, 0, &w, 0);
    EXPECT_DOUBLE_EQ(v.eps0, w.eps0);
    EXPECT_DOUBLE_EQ(v.alpha, w.alpha);
    // The strain of a point is the same in both systems.
    const PluvenKoordinatensystem s = {1, 2, 0.7};
    Pluven_Transform_Dehnungsvektor_Record(&v, &s, &w, 0);
    const double y = 3.0, z = 4.0, c = std::cos(0.7), sn = std::sin(0.7);
    const double yp = c * (y - 1) + sn * (z - 2), zp = c * (z - 2) - sn * (y - 1);
    EXPECT_NEAR(v.eps0 + v.kappa * (y * std::cos(v.alpha) + z * std::sin(v.alpha)),
                w.eps0 + w.kappa * (yp * std::cos(w.alpha) + zp * std::sin(w.alpha)), 1e-13);
    // Into the system and back (into its inverse) gives the start; in place.
    w = v;
    Pluven_Transform_Dehnungsvektor_Record(&w, &s, &w, 0);
    Pluven_Transform_Dehnungsvektor_Record(&w, &s, &w, 1);
    EXPECT_NEAR(v.eps0, w.eps0, 1e-13);
    EXPECT_NEAR(v.alpha, w.alpha, 1e-15);
    // The inversion flag equals transforming into the inverse system.
    PluvenKoordinatensystem inv;
    Pluven_Copy_Koordinatensystem(&s, &inv, 1);
    PluvenDehnungsvektor a, b;
    Pluven_Transform_Dehnungsvektor_Record(&v, &s, &a, 1);
    Pluven_Transform_Dehnungsvektor_Record(&v, &inv, &b, 0);
    EXPECT_DOUBLE_EQ(a.eps0, b.eps0);
    EXPECT_DOUBLE_EQ(a.alpha, b.alpha);

    // Resultants: moments about the new origin, turned with the axes.
    const PluvenResultanten r = {10.0, 3.0, -4.0, 1.0};
    PluvenResultanten t;
    ASSERT_EQ(1, Pluven_Transform_Resultanten(&r, 0.5, 0.2, 0.0, &t, 0));
    EXPECT_DOUBLE_EQ(3.0 - 0.2 * 10.0, t.My);
    EXPECT_DOUBLE_EQ(-4.0 + 0.5 * 10.0, t.Mz);
    EXPECT_DOUBLE_EQ(1.0, t.R4);
    Pluven_Transform_Resultanten_Record(&r, &s, &t, 0);
    PluvenResultanten back;
    Pluven_Back_Transform_Resultanten_Record(&t, &s, &back, 0);
    EXPECT_NEAR(r.N, back.N, 1e-14);
    EXPECT_NEAR(r.My, back.My, 1e-14);
    EXPECT_NEAR(r.Mz, back.Mz, 1e-14);
    // The moment of a force N at (y, z): My = N z, Mz = -N y in both systems.
    const PluvenResultanten f = {10.0, 10.0 * z, -10.0 * y, 0.0};
    Pluven_Transform_Resultanten_Record(&f, &s, &t, 0);
    EXPECT_NEAR(10.0 * zp, t.My, 1e-13);
    EXPECT_NEAR(-10.0 * yp, t.Mz, 1e-13);
    EXPECT_EQ(0, Pluven_Transform_Resultanten_Record(&r, nullptr, &t, 0));

    PluvenResultanten sum;
    Pluven_Add_Resultanten(&r, nullptr, &sum);
    EXPECT_DOUBLE_EQ(-4.0, sum.Mz);
    Pluven_Add_Resultanten(nullptr, nullptr, &sum);
    EXPECT_DOUBLE_EQ(0.0, sum.N);
    PluvenResultantenMatrix ma = {}, ms;
    ma.k[2][3] = 1.5;
    ma.r.N = 2.0;
    Pluven_Add_Resultantenmatrizen(&ma, &ma, &ms);
    EXPECT_DOUBLE_EQ(3.0, ms.k[2][3]);
    EXPECT_DOUBLE_EQ(4.0, ms.r.N);
    EXPECT_EQ(0, Pluven_Add_Resultantenmatrizen(&ma, &ma, nullptr));
}

}  // namespace
