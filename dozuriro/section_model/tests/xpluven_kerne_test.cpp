// Integration kernels against closed forms. The kernels work in the current coordinates u = y,
// w = z (no system set): N = int sigma dA, M1 = int sigma w dA, M2 = -int sigma u dA.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "dozuriro/section_model/xpluven.h"
#include "dozuriro/section_model/tests/xpluven_fixture.h"

namespace {

PluvenResultantenMatrix Null()
{
    PluvenResultantenMatrix m;
    std::memset(&m, 0, sizeof m);
    return m;
}

// Law with the effective plane eps0 + kappa u: stress -1 up to strain 0, nothing above.
PluvenGesetz Starr_Plastisch(double eps0, double kappa)
{
    PluvenGesetz g = {};
    g.ebene = PluvenDehnungsvektor{0.0, eps0, kappa, 0.0};
    g.anzahl = 2;
    g.segmente[0] = PluvenSegment{0, 0.0, 1, 0, -1.0, 0, 1, 0, 0};
    g.segmente[1] = PluvenSegment{0, PLUVEN_MAX, 0, 0, 0, 0, 1, 0, -1};
    return g;
}

TEST(PluvenKerne, RectangleUnderUnitStress)
{
    // b = 0.4 (along y), h = 0.6: N = b h, M1 = b h^2 / 2, M2 = -b^2 h / 2.
    PluvenTestQuerschnitt t;
    PluvenQuerschnittsgruppe* ccw = t.Rechteck(nullptr, 0, 0, 0.4, 0.6, true);
    PluvenQuerschnittsgruppe* cw = t.Rechteck(nullptr, 0, 0, 0.4, 0.6, false);
    PluvenResultantenMatrix m = Null();
    EXPECT_EQ(
        1, Pluven_Integriere_Flaeche(&Pluven_Einheitsgesetz, ccw, 1.0, &m, PLUVEN_MIT_RESULTANTEN, nullptr));
    EXPECT_NEAR(0.24, m.r.N, 1e-14);
    EXPECT_NEAR(0.072, m.r.My, 1e-14);
    EXPECT_NEAR(-0.048, m.r.Mz, 1e-14);
    m = Null();
    Pluven_Integriere_Flaeche(&Pluven_Einheitsgesetz, cw, 2.0, &m, PLUVEN_MIT_RESULTANTEN, nullptr);
    EXPECT_NEAR(-0.48, m.r.N, 1e-14);  // clockwise subtracts (and the factor counts)
    EXPECT_NEAR(-0.144, m.r.My, 1e-14);
    EXPECT_NEAR(0.096, m.r.Mz, 1e-14);

    // The linear law (stress u): N = int u = b^2 h / 2, -M2 = int u^2 = b^3 h / 3, and the tangent 1
    // gives the area and static moments in the matrix.
    m = Null();
    Pluven_Integriere_Flaeche(&Pluven_Lineargesetz, ccw, 1.0, &m, PLUVEN_MIT_RESULTANTEN | PLUVEN_MIT_MATRIX,
                              nullptr);
    EXPECT_NEAR(0.048, m.r.N, 1e-14);
    EXPECT_NEAR(0.0128, -m.r.Mz, 1e-14);
    EXPECT_NEAR(0.0144, m.r.My, 1e-14);  // int u w = (b^2/2)(h^2/2)
    EXPECT_NEAR(0.24, m.k[0][0], 1e-14);
    EXPECT_NEAR(0.072, m.k[0][1], 1e-14);
    EXPECT_NEAR(-0.048, m.k[0][2], 1e-14);
    EXPECT_NEAR(0.0144, m.k[1][1], 1e-14);
    EXPECT_NEAR(-0.0128, m.k[1][2], 1e-14);
    EXPECT_NEAR(0.0288, m.k[2][1], 1e-14);  // int w^2 = b h^3 / 3
    EXPECT_DOUBLE_EQ(0.0, m.k[3][3]);       // no prestrain, no fourth row
}

TEST(PluvenKerne, PathsAreCutAtTheSegmentBounds)
{
    // Plane u - 0.2: the strip 0 <= u <= 0.2 carries -1, the rest nothing.
    PluvenTestQuerschnitt t;
    PluvenQuerschnittsgruppe* r = t.Rechteck(nullptr, 0, 0, 0.4, 0.6);
    const PluvenGesetz g = Starr_Plastisch(-0.2, 1.0);
    PluvenResultantenMatrix m = Null();
    Pluven_Integriere_Flaeche(&g, r, 1.0, &m, PLUVEN_MIT_RESULTANTEN, nullptr);
    EXPECT_NEAR(-0.12, m.r.N, 1e-14);
    EXPECT_NEAR(-0.036, m.r.My, 1e-14);  // -(0.2 x 0.6^2 / 2)
    EXPECT_NEAR(0.012, m.r.Mz, 1e-14);   // +(0.2^2 x 0.6 / 2)

    // A disc of radius 0.5 about the origin, plane u: the compressed half carries -1,
    // N = -pi r^2 / 2 and its centroid lies at -4 r / (3 pi): M2 = -(2/3) r^3.
    PluvenQuerschnittsgruppe* k = t.Kreis(nullptr, 0, 0, 0.5);
    const PluvenGesetz h = Starr_Plastisch(0.0, 1.0);
    m = Null();
    Pluven_Integriere_Kreis(&h, k, 1.0, &m, PLUVEN_MIT_RESULTANTEN, nullptr);
    EXPECT_NEAR(-M_PI * 0.25 / 2, m.r.N, 1e-14);
    EXPECT_NEAR(-2.0 / 3.0 * 0.125, m.r.Mz, 1e-14);
    EXPECT_NEAR(0.0, m.r.My, 1e-14);

    // A line from (0, 0.1) to (0.4, 0.4) with thickness 0.01: the part up to u = 0.2, of length
    // 0.25, carries -1 about its midpoint (0.1, 0.175).
    PluvenQuerschnittsgruppe* l = t.Linienzug(nullptr, 0.4, 0.4, 0.0, 0.1, 0.01);
    const PluvenGesetz s = Starr_Plastisch(-0.2, 1.0);
    m = Null();
    Pluven_Integriere_Linien(&s, l, 1.0, &m, PLUVEN_MIT_RESULTANTEN, nullptr);
    EXPECT_NEAR(-0.0025, m.r.N, 1e-15);
    EXPECT_NEAR(-0.0025 * 0.175, m.r.My, 1e-15);
    EXPECT_NEAR(0.0025 * 0.1, m.r.Mz, 1e-15);
}

TEST(PluvenKerne, AConstantStrainOnABoundStaysInTheLowerSegment)
{
    // -1 up to strain 0, +2 above: a uniform strain of exactly 0 gives -1 everywhere, as the
    // point evaluation does, whatever the kind.
    PluvenTestQuerschnitt t;
    PluvenGesetz g = Starr_Plastisch(0.0, 0.0);
    g.segmente[1] = PluvenSegment{0, PLUVEN_MAX, 0, 0, 2.0, 0, 1, 0, 0};
    PluvenResultantenMatrix m = Null();
    Pluven_Integriere_Flaeche(&g, t.Rechteck(nullptr, 0, 0, 0.4, 0.6), 1.0, &m, PLUVEN_MIT_RESULTANTEN,
                              nullptr);
    Pluven_Integriere_Kreis(&g, t.Kreis(nullptr, 2, 0, 0.5), 1.0, &m, PLUVEN_MIT_RESULTANTEN, nullptr);
    Pluven_Integriere_Linien(&g, t.Linienzug(nullptr, 0, 0, 3, 4, 0.02), 1.0, &m, PLUVEN_MIT_RESULTANTEN,
                             nullptr);
    Pluven_Integriere_Punkte(&g, t.Punkt(nullptr, 1, 1, 0.01), 1.0, &m, PLUVEN_MIT_RESULTANTEN, nullptr);
    EXPECT_NEAR(-(0.24 + M_PI * 0.25 + 0.1 + 0.01), m.r.N, 1e-14);
}

TEST(PluvenKerne, CirclesAndHoles)
{
    PluvenTestQuerschnitt t;
    const double r = 0.3, uc = 1.0, wc = 2.0;
    PluvenQuerschnittsgruppe* k = t.Kreis(nullptr, uc, wc, r);
    PluvenResultantenMatrix m = Null();
    Pluven_Integriere_Kreis(&Pluven_Einheitsgesetz, k, 1.0, &m, PLUVEN_MIT_RESULTANTEN, nullptr);
    EXPECT_NEAR(M_PI * r * r, m.r.N, 1e-14);
    EXPECT_NEAR(wc * M_PI * r * r, m.r.My, 1e-14);
    EXPECT_NEAR(-uc * M_PI * r * r, m.r.Mz, 1e-14);
    Pluven_Set_Querschnittskreis_Radius(k, -r);
    m = Null();
    Pluven_Integriere_Kreis(&Pluven_Einheitsgesetz, k, 1.0, &m, PLUVEN_MIT_RESULTANTEN, nullptr);
    EXPECT_NEAR(-M_PI * r * r, m.r.N, 1e-14);
    EXPECT_NEAR(-wc * M_PI * r * r, m.r.My, 1e-14);
    Pluven_Set_Querschnittskreis_Radius(k, 0.0);
    m = Null();
    Pluven_Integriere_Kreis(&Pluven_Einheitsgesetz, k, 1.0, &m, PLUVEN_MIT_RESULTANTEN, nullptr);
    EXPECT_DOUBLE_EQ(0.0, m.r.N);
    // Linear stress u over the disc: N = uc pi r^2 (five-point rule in the angle).
    Pluven_Set_Querschnittskreis_Radius(k, r);
    m = Null();
    Pluven_Integriere_Kreis(&Pluven_Lineargesetz, k, 1.0, &m, PLUVEN_MIT_RESULTANTEN | PLUVEN_MIT_MATRIX,
                            nullptr);
    EXPECT_NEAR(uc * M_PI * r * r, m.r.N, 1e-4 * m.r.N);
    EXPECT_NEAR(m.k[0][0] * wc, m.k[0][1], 1e-14);
}

TEST(PluvenKerne, PointsLinesEdgesAndMasks)
{
    PluvenTestQuerschnitt t;
    // One segment up to strain 1 with stress 5: a point at strain 2 contributes nothing.
    PluvenGesetz g = {};
    g.ebene = PluvenDehnungsvektor{0.0, 0.0, 1.0, 0.0};
    g.anzahl = 1;
    g.segmente[0] = PluvenSegment{0, 1.0, 0, 0, 5.0, 0, 1, 0, 0};
    PluvenQuerschnittsgruppe* p = t.Punkt(nullptr, 2.0, 0.0, 0.01);
    Pluven_Add_Querschnittspunkt(p, t.Knoten(0.5, 3.0), 0.02);
    PluvenResultantenMatrix m = Null();
    Pluven_Integriere_Punkte(&g, p, 1.0, &m, PLUVEN_MIT_RESULTANTEN, nullptr);
    EXPECT_DOUBLE_EQ(5.0 * 0.02, m.r.N);
    EXPECT_DOUBLE_EQ(5.0 * 0.02 * 3.0, m.r.My);
    EXPECT_DOUBLE_EQ(-5.0 * 0.02 * 0.5, m.r.Mz);

    // A vertical boundary edge carries nothing, whatever its length.
    PluvenQuerschnittsgruppe* f = Pluven_Create_Querschnittsflaeche(50, nullptr);
    PluvenQuerschnittskante* e = Pluven_Create_Querschnittskante(51, t.Knoten(1, 0), t.Knoten(1, 7), 0.0);
    Pluven_Add_Querschnittskante(t.q, e);
    Pluven_Add_Querschnittsflaeche_Kante(f, e);
    Pluven_Add_Querschnittsgruppe(t.q, f);
    m = Null();
    Pluven_Integriere_Flaeche(&Pluven_Einheitsgesetz, f, 1.0, &m, PLUVEN_MIT_RESULTANTEN, nullptr);
    EXPECT_DOUBLE_EQ(0.0, m.r.N);

    // A line of length 5 and thickness 0.02 in a constant stress 1: N = t l at the midpoint.
    PluvenQuerschnittsgruppe* l = t.Linienzug(nullptr, 0, 0, 3, 4, 0.02);
    m = Null();
    Pluven_Integriere_Linien(&Pluven_Einheitsgesetz, l, 1.0, &m, PLUVEN_MIT_RESULTANTEN, nullptr);
    EXPECT_NEAR(0.1, m.r.N, 1e-15);
    EXPECT_NEAR(0.1 * 2.0, m.r.My, 1e-15);
    EXPECT_NEAR(-0.1 * 1.5, m.r.Mz, 1e-15);

    // Mask 2 leaves the resultants alone, mask 1 the matrix.
    m = Null();
    Pluven_Integriere_Linien(&Pluven_Lineargesetz, l, 1.0, &m, PLUVEN_MIT_MATRIX, nullptr);
    EXPECT_DOUBLE_EQ(0.0, m.r.N);
    EXPECT_NEAR(0.1, m.k[0][0], 1e-15);
    m = Null();
    Pluven_Integriere_Linien(&Pluven_Lineargesetz, l, 1.0, &m, PLUVEN_MIT_RESULTANTEN, nullptr);
    EXPECT_NEAR(0.1 * 1.5, m.r.N, 1e-15);  // int u dl = t l u_mid
    EXPECT_DOUBLE_EQ(0.0, m.k[0][0]);
}

TEST(PluvenKerne, GroupPrestrainFillsTheFourthRowAndColumn)
{
    PluvenTestQuerschnitt t;
    Pluven_Set_Solver_Mode(PLUVEN_VORDEHNUNG_AKTIV);
    const PluvenVordehnung v = {1.0, 2.0, 3.0, PLUVEN_VORDEHNUNG_AKTIV, 0};
    // Point (0.2, 0.3), area 0.01, stress u: ev = 1 + 0.4 + 0.9 = 2.3.
    PluvenQuerschnittsgruppe* p = t.Punkt(nullptr, 0.2, 0.3, 0.01);
    const int mask = PLUVEN_MIT_RESULTANTEN | PLUVEN_MIT_MATRIX;
    PluvenResultantenMatrix m = Null();
    Pluven_Integriere_Punkte(&Pluven_Lineargesetz, p, 1.0, &m, mask, &v);
    EXPECT_NEAR(0.2 * 0.01 * 2.3, m.r.R4, 1e-15);
    EXPECT_NEAR(0.01 * 2.3, m.k[0][3], 1e-15);
    EXPECT_NEAR(-0.01 * 2.3, m.k[3][0], 1e-15);
    EXPECT_NEAR(-0.01 * 2.3 * 0.3, m.k[3][1], 1e-15);
    EXPECT_NEAR(0.01 * 2.3 * 0.2, m.k[3][2], 1e-15);
    EXPECT_NEAR(-0.01 * 2.3 * 2.3, m.k[3][3], 1e-15);

    // Over the rectangle b = 0.4, h = 0.6 with ev = 1 + 2 u: R4 = int u + 2 int u^2, and
    // -K33 = int ev^2 = A + 4 int u + 4 int u^2.
    PluvenQuerschnittsgruppe* r = t.Rechteck(nullptr, 0, 0, 0.4, 0.6);
    const PluvenVordehnung ev = {1.0, 2.0, 0.0, PLUVEN_VORDEHNUNG_AKTIV, 0};
    m = Null();
    Pluven_Integriere_Flaeche(&Pluven_Lineargesetz, r, 1.0, &m, mask, &ev);
    EXPECT_NEAR(0.048 + 2 * 0.0128, m.r.R4, 1e-14);
    EXPECT_NEAR(-(0.24 + 4 * 0.048 + 4 * 0.0128), m.k[3][3], 1e-14);

    // Without the mode bit the plane does not count.
    Pluven_Set_Solver_Mode(0);
    m = Null();
    Pluven_Integriere_Punkte(&Pluven_Lineargesetz, p, 1.0, &m, mask, &v);
    EXPECT_DOUBLE_EQ(0.0, m.r.R4);
    EXPECT_DOUBLE_EQ(0.0, m.k[0][3]);
}

}  // namespace
