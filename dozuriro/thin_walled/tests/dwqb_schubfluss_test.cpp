// Thin-walled section, detailed model: unit shear flows with the cell correction, the cell
// torsion term, shear centre, warping constant and warping shear flow. Lengths in m, flows per
// unit force (1/m), torsion constants m4, C_M m6.
#include <gtest/gtest.h>

#include <cmath>

#include "dozuriro/thin_walled/dwqb.h"
#include "dozuriro/thin_walled/dwqb_intern.h"

namespace {

struct Schubfluss : testing::Test {
    void SetUp() override
    {
        Init_DWQB();
        Dwqb_Export.optionen = DWQB_OPT_DETAIL;
    }
    void TearDown() override { Init_DWQB(); }
    static DwqbLinienErgebnis* R(int id) { return Find_DWQB_Linie(id)->ergebnis; }
    static double Q(int id, int flow, double s)
    {
        return Dwqb_Sechs_Punkte_Wert(R(id)->fluss[flow], s);
    }
    static void Line(int id, int a, int b, double t) { Add_DWQB_Linie_Dicke(id, a, b, t); }
    // Rectangle b x h from (y0, z0), corners counter-clockwise, walls t.
    static void Box(double y0, double z0, double b, double h, double t)
    {
        Add_DWQB_Knoten(1, y0, z0);
        Add_DWQB_Knoten(2, y0 + b, z0);
        Add_DWQB_Knoten(3, y0 + b, z0 + h);
        Add_DWQB_Knoten(4, y0, z0 + h);
        for (int i = 1; i <= 4; ++i) Line(i, i, i % 4 + 1, t);
    }
    // Symmetric I with its centroid at (yc, zc): flanges b, height h, all walls t.
    static void Profile_I(double yc, double zc, double b, double h, double t)
    {
        Add_DWQB_Knoten(1, yc - b / 2, zc + h / 2);
        Add_DWQB_Knoten(2, yc, zc + h / 2);
        Add_DWQB_Knoten(3, yc + b / 2, zc + h / 2);
        Add_DWQB_Knoten(4, yc - b / 2, zc - h / 2);
        Add_DWQB_Knoten(5, yc, zc - h / 2);
        Add_DWQB_Knoten(6, yc + b / 2, zc - h / 2);
        Line(1, 1, 2, t);
        Line(2, 2, 3, t);
        Line(3, 4, 5, t);
        Line(4, 5, 6, t);
        Line(5, 5, 2, t);
    }
};

TEST_F(Schubfluss, SingleWebCarriesTheParabolicFlow)
{
    // Web h = 2, t = 0.2 along z: q = V S / I vanishes at both ends, 1.5 V / h = 0.75 at mid,
    // its resultant is 1 and A x integral q^2 / t ds = 1.2.
    Add_DWQB_Knoten(1, 0, -1);
    Add_DWQB_Knoten(2, 0, 1);
    Line(1, 1, 2, 0.2);
    ASSERT_EQ(0, Run_DWQB_Calculation());
    EXPECT_NEAR(0.0, Q(1, DWQB_FLUSS_QZ, -1.0), 1e-12);
    EXPECT_NEAR(0.0, Q(1, DWQB_FLUSS_QZ, 1.0), 1e-12);
    EXPECT_NEAR(0.75, std::fabs(Q(1, DWQB_FLUSS_QZ, 0.0)), 1e-12);
    EXPECT_NEAR(0.0, Q(1, DWQB_FLUSS_QY, 0.3), 1e-12);
    const double* w = Dwqb_Wurzel->werte;
    EXPECT_NEAR(1.0, w[DWQB_E_SCHUB + 3], 1e-12);  // integral qz dz
    EXPECT_NEAR(0.0, w[DWQB_E_SCHUB + 1], 1e-12);  // integral qz dy
    EXPECT_NEAR(1.2, w[DWQB_E_SCHUBVERFORMUNG + 2], 1e-9);
    EXPECT_EQ(0, Dwqb_Wurzel->kopf.zellenAnzahl);
}

TEST_F(Schubfluss, ClosedRectangleHasOneBredtCell)
{
    // Box 2 x 1, t = 0.1: Omega = 4, sum L/t = 60, q = 1/15 per unit twist, closed term
    // Omega q = 16/60 = 4 A^2 t / u; open part 6 x 0.1^3 / 3.
    Box(0, 0, 2, 1, 0.1);
    ASSERT_EQ(0, Run_DWQB_Calculation());
    EXPECT_EQ(1, Dwqb_Wurzel->kopf.zellenAnzahl);
    EXPECT_NEAR(16.0 / 60.0, Dwqb_Wurzel->werte[DWQB_E_BREDT], 1e-12);
    DwqbQuerschnittswerte v;
    ASSERT_EQ(1, Get_DWQB_Querschnittswerte(&v));
    EXPECT_EQ(1, v.zellen);
    EXPECT_NEAR(0.002, Dwqb_Slot(v, 71), 1e-12);
    EXPECT_NEAR(16.0 / 60.0, Dwqb_Slot(v, 72), 1e-12);
    EXPECT_NEAR(0.002 + 16.0 / 60.0, Dwqb_Export.werte[DWQB_IT], 1e-12);
    // Per unit torque the cell flow is T / (2 A) = 1/4 in every wall.
    for (int id = 1; id <= 4; ++id)
        EXPECT_NEAR(0.25, std::fabs(R(id)->linienWerte[DWQB_L_TORSION]), 1e-12) << id;
    // The corrected unit flows close: the circulation of q/t around the cell is 0, and the two
    // webs share V_z equally.
    double cy = 0.0, cz = 0.0, ct = 0.0;
    for (int id = 1; id <= 4; ++id) {
        cy += R(id)->linienWerte[DWQB_L_QY_T];
        cz += R(id)->linienWerte[DWQB_L_QZ_T];
        ct += R(id)->linienWerte[DWQB_L_QT_T];
    }
    EXPECT_NEAR(0.0, cy, 1e-12);
    EXPECT_NEAR(0.0, cz, 1e-12);
    EXPECT_NEAR(0.0, ct, 1e-12);  // the warping shear flow too
    EXPECT_NEAR(0.5, std::fabs(R(2)->werte[DWQB_E_SCHUB + 3]), 1e-9);
    EXPECT_NEAR(0.5, std::fabs(R(4)->werte[DWQB_E_SCHUB + 3]), 1e-9);
    EXPECT_NEAR(1.0, Dwqb_Wurzel->werte[DWQB_E_SCHUB + 3], 1e-9);
    EXPECT_NEAR(1.0, Dwqb_Wurzel->werte[DWQB_E_SCHUB + 0], 1e-9);
    // The shear centre of the doubly symmetric box is its centroid.
    const DwqbTorsionsKontext* m = Dwqb_Schubmittelpunkt();
    ASSERT_NE(nullptr, m);
    EXPECT_NEAR(1.0, m->a, 1e-9);
    EXPECT_NEAR(0.5, m->b, 1e-9);
}

TEST_F(Schubfluss, TwoCellsSharingAWebCoupleNegatively)
{
    // Two unit cells, t = 0.1: Bredt term 4/15 (a +L/t coupling would give 4/25).
    Add_DWQB_Knoten(1, 0, 0);
    Add_DWQB_Knoten(2, 1, 0);
    Add_DWQB_Knoten(3, 2, 0);
    Add_DWQB_Knoten(4, 2, 1);
    Add_DWQB_Knoten(5, 1, 1);
    Add_DWQB_Knoten(6, 0, 1);
    Line(1, 1, 2, 0.1);
    Line(2, 2, 3, 0.1);
    Line(3, 3, 4, 0.1);
    Line(4, 4, 5, 0.1);
    Line(5, 5, 6, 0.1);
    Line(6, 6, 1, 0.1);
    Line(7, 2, 5, 0.1);
    ASSERT_EQ(0, Run_DWQB_Calculation());
    EXPECT_EQ(2, Dwqb_Wurzel->kopf.zellenAnzahl);
    EXPECT_NEAR(4.0 / 15.0, Dwqb_Wurzel->werte[DWQB_E_BREDT], 1e-12);
    EXPECT_NEAR(0.0, R(7)->linienWerte[DWQB_L_TORSION], 1e-12);  // the middle web of the twins
}

TEST_F(Schubfluss, ShearCentreAndWarpingConstantOfOpenSections)
{
    // Doubly symmetric I, b = h = 2, t = 0.1, centroid at (3, 1): shear centre there,
    // C_M = t h^2 b^3 / 24 = 0.13333.
    Profile_I(3, 1, 2, 2, 0.1);
    ASSERT_EQ(0, Run_DWQB_Calculation());
    const DwqbTorsionsKontext* m = Dwqb_Schubmittelpunkt();
    ASSERT_NE(nullptr, m);
    EXPECT_NEAR(3.0, m->a, 1e-9);
    EXPECT_NEAR(1.0, m->b, 1e-9);
    EXPECT_NEAR(0.1 * 4.0 * 8.0 / 24.0, m->CM, 1e-9);
    // Mean-free ordinates.
    EXPECT_NEAR(0.0, Dwqb_Wurzel->werte[DWQB_E_WOELB], 1e-12);
    // The warping shear flow vanishes at the flange tips and its resultants are 0.
    EXPECT_NEAR(0.0, Q(1, DWQB_FLUSS_TORSION, -1.0), 1e-9);
    EXPECT_NEAR(0.0, Dwqb_Wurzel->werte[DWQB_E_SCHUBMITTE], 1e-9);

    // Channel b = h = 1, t = 0.1, web on y = 0: shear centre at y = -b^2 h^2 t / (4 Iy) = -3/7.
    Init_DWQB();
    Dwqb_Export.optionen = DWQB_OPT_DETAIL;
    Add_DWQB_Knoten(1, 1, 0.5);
    Add_DWQB_Knoten(2, 0, 0.5);
    Add_DWQB_Knoten(3, 0, -0.5);
    Add_DWQB_Knoten(4, 1, -0.5);
    Line(1, 1, 2, 0.1);
    Line(2, 2, 3, 0.1);
    Line(3, 3, 4, 0.1);
    ASSERT_EQ(0, Run_DWQB_Calculation());
    m = Dwqb_Schubmittelpunkt();
    ASSERT_NE(nullptr, m);
    EXPECT_NEAR(-3.0 / 7.0, m->a, 1e-9);
    EXPECT_NEAR(0.0, m->b, 1e-9);

    // A cross of thin plates meeting in one point has no warping constant.
    Init_DWQB();
    Dwqb_Export.optionen = DWQB_OPT_DETAIL;
    Add_DWQB_Knoten(1, 0, 0);
    Add_DWQB_Knoten(2, 1, 0);
    Add_DWQB_Knoten(3, 0, 1);
    Add_DWQB_Knoten(4, -1, 0);
    Add_DWQB_Knoten(5, 0, -1);
    for (int i = 1; i <= 4; ++i) Line(i, 1, i + 1, 0.1);
    ASSERT_EQ(0, Run_DWQB_Calculation());
    ASSERT_NE(nullptr, Dwqb_Schubmittelpunkt());
    EXPECT_EQ(0.0, Dwqb_Schubmittelpunkt()->CM);
    EXPECT_EQ(0.0, Q(1, DWQB_FLUSS_TORSION, 0.0));
}

TEST_F(Schubfluss, WarpingIntegralsOfAStraightLineInClosedForm)
{
    // I with b = h = 2, t = 0.1, centroid (0, 0). Flange line 1 from (-1, 1) to (0, 1) carries
    // omega = -w0 y with w0 = omega at the tip = +-(h/2)(b/2) = +-1, so over y in [-1, 0] (m):
    // int w t = t w0/2, int w y t = -t w0/3, int w z t = t w0/2, int w^2 t = t/3,
    // int w y^2 t = t w0/4, int w y z t = -t w0/3, int w z^2 t = t w0/2 (m^3 .. m^6).
    Profile_I(0, 0, 2, 2, 0.1);
    ASSERT_EQ(0, Run_DWQB_Calculation());
    const DwqbLinienErgebnis* r = R(1);
    const double w0 = Calc_Linie_Woelbordinate(Find_DWQB_Linie(1), -1.0);
    ASSERT_NEAR(1.0, std::fabs(w0), 1e-9);
    EXPECT_NEAR(0.0, Calc_Linie_Woelbordinate(Find_DWQB_Linie(1), 1.0), 1e-9);
    const double t = 0.1;
    const double expect[7] = {t * w0 / 2, -t * w0 / 3, t * w0 / 2, t / 3,
                              t * w0 / 4, -t * w0 / 3, t * w0 / 2};
    for (int k = 0; k < 7; ++k) EXPECT_NEAR(expect[k], r->werte[DWQB_E_WOELB + k], 1e-12) << k;
}

TEST_F(Schubfluss, FilletsAddTheirJunctionTermToTheStVenantConstant)
{
    // Lengths in mm, torsion constants in mm^4. Line values: t1, t2, sagitta, two cut angles,
    // radii left/right at the start, left/right at the end.
    auto line = [](int id, int a, int b, double t, double rla, double rra, double rle, double rre) {
        const double v[DWQB_LINIE_WERTE] = {t, t, 0, 0, 0, rla, rra, rle, rre};
        Add_DWQB_Linie(id, 0, a, b, v);
    };
    auto it = [] {
        testing::internal::CaptureStdout();
        const int rc = Run_DWQB_Calculation();
        EXPECT_EQ("", testing::internal::GetCapturedStdout());
        EXPECT_EQ(0, rc);
        EXPECT_NEAR(Dwqb_Wurzel->werte[DWQB_E_ST_VENANT], Dwqb_Export.werte[DWQB_IT], 1e-9);
        return Dwqb_Export.werte[DWQB_IT];
    };
    // Rolled I 300 x 150, t_f 10.7, t_w 7.1, r 15: centre line L t^3/3 = 4 x 75 x 10.7^3/3 +
    // 289.3 x 7.1^3/3 = 157018 (15.7 cm4); each T node adds 0.15 (7.1/10.7) D^4 with
    // D = ((10.7 + 15)^2 + 7.1 (15 + 7.1/4)) / (30 + 10.7) = 19.1546: IT = 18.4 cm4.
    const double tf = 10.7, tw = 7.1, h = 300.0 - tf;
    const double open_I = 4.0 * 75.0 * std::pow(tf, 3) / 3.0 + h * std::pow(tw, 3) / 3.0;
    const double D_T = ((tf + 15.0) * (tf + 15.0) + tw * (15.0 + tw / 4.0)) / (30.0 + tf);
    const double fillets_I = 2.0 * 0.15 * (tw / tf) * std::pow(D_T, 4);
    // Angle 100 x 100 x 10, r 12 at the inner corner: D = 2 ((36 + 20) - sqrt(2 x 34 x 34))
    // = 15.833, adds 0.07 D^4; the same radius on the outer (convex) side adds nothing.
    const double D_L = 2.0 * ((36.0 + 20.0) - std::sqrt(2.0 * 34.0 * 34.0));
    const double open_L = 2.0 * 95.0 * 1000.0 / 3.0;
    struct Fall {
        const char* name;
        int profil;  // 0 I, 1 angle
        double r;
        bool inside;
        double IT;
    } const cases[] = {
        {"I with fillets", 0, 15.0, true, open_I + fillets_I},
        {"I without fillets", 0, 0.0, true, open_I},
        {"angle, inner fillet", 1, 12.0, true, open_L + 0.07 * std::pow(D_L, 4)},
        {"angle, outer rounding", 1, 12.0, false, open_L},
    };
    ASSERT_NEAR(19.155, D_T, 5e-4);
    ASSERT_NEAR(18.4e4, open_I + fillets_I, 0.05e4);
    ASSERT_NEAR(15.833, D_L, 5e-4);
    for (const Fall& c : cases) {
        Init_DWQB();
        Dwqb_Export.optionen = DWQB_OPT_DETAIL;
        const double r = c.r;
        if (c.profil == 0) {
            Add_DWQB_Knoten(1, -75, h / 2);
            Add_DWQB_Knoten(2, 0, h / 2);
            Add_DWQB_Knoten(3, 75, h / 2);
            Add_DWQB_Knoten(4, -75, -h / 2);
            Add_DWQB_Knoten(5, 0, -h / 2);
            Add_DWQB_Knoten(6, 75, -h / 2);
            line(1, 1, 2, tf, 0, 0, 0, r);  // the web lies right of the top flange
            line(2, 2, 3, tf, 0, r, 0, 0);
            line(3, 4, 5, tf, 0, 0, r, 0);  // and left of the bottom flange
            line(4, 5, 6, tf, r, 0, 0, 0);
            line(5, 5, 2, tw, r, r, r, r);
        } else {
            // Legs along -y and +z from the corner (0, 0): the inner corner is right of both.
            Add_DWQB_Knoten(1, 95, 0);
            Add_DWQB_Knoten(2, 0, 0);
            Add_DWQB_Knoten(3, 0, 95);
            line(1, 1, 2, 10.0, 0, 0, c.inside ? 0 : r, c.inside ? r : 0);
            line(2, 2, 3, 10.0, c.inside ? 0 : r, c.inside ? r : 0, 0, 0);
        }
        EXPECT_NEAR(c.IT, it(), 1e-6 * c.IT) << c.name;
        if (c.profil == 1) {  // the rounding is drawn on either side: line 1's piece 3 or 6
            EXPECT_TRUE(Find_DWQB_Linie(1)->umriss[c.inside ? 3 : 6].flags & DWQB_STUECK_BOGEN);
        }
    }
}

TEST_F(Schubfluss, DetailedTablesTakeFacePointsOnTheFillets)
{
    // Angle 100 x 100 x 10 (mm), legs 95 along the centre lines from the corner (0, 0), inner
    // fillet r = 12: centre (17, 17), tangent points (17, 5) and (5, 17), halves split at
    // 45 degrees. Line 1 runs from (95, 0) to (0, 0); its right face point at s = 0.8
    // (y = 9.5) lies on the fillet half from (17, 5) (y = 17) to the corner parameter (y = 5),
    // at u = 0.25, i.e. 0.625 of the half's 45 degrees from the tangent point.
    const double v1[DWQB_LINIE_WERTE] = {10, 10, 0, 0, 0, 0, 0, 0, 12};
    const double v2[DWQB_LINIE_WERTE] = {10, 10, 0, 0, 0, 0, 12, 0, 0};
    Add_DWQB_Knoten(1, 95, 0);
    Add_DWQB_Knoten(2, 0, 0);
    Add_DWQB_Knoten(3, 0, 95);
    Add_DWQB_Linie(1, 0, 1, 2, v1);
    Add_DWQB_Linie(2, 0, 2, 3, v2);
    ASSERT_EQ(0, Run_DWQB_Calculation());
    ASSERT_EQ(0, Export_DWQB_Querschnittswerte());
    const DwqbExportFelder& x = Dwqb_Export;
    const double a = 1.5 * M_PI - 0.625 * M_PI / 4.0;
    struct Punkt {
        int linie, k, pos;  // export position, point, 0 centre / 1 left / 2 right face
        double y, z;
    } const cases[] = {
        {0, 9, 2, 17.0 + 12.0 * std::cos(a), 17.0 + 12.0 * std::sin(a)},  // (11.343, 6.417)
        {0, 10, 2, 17.0, 5.0},   // past the fillet: the end of the face
        {0, 5, 2, 47.5, 5.0},    // mid-face
        {0, 10, 1, 0.0, -5.0},   // outer face at the node
        {0, 10, 0, 0.0, 0.0},    // the node
        {1, 1, 2, 17.0 + 12.0 * std::sin(a), 17.0 + 12.0 * std::cos(a)},  // mirrored on line 2
    };
    for (const Punkt& c : cases) {
        EXPECT_NEAR(c.y, x.y[c.linie][c.k][c.pos], 1e-6) << c.linie << " " << c.k << " " << c.pos;
        EXPECT_NEAR(c.z, x.z[c.linie][c.k][c.pos], 1e-6) << c.linie << " " << c.k << " " << c.pos;
    }
}

TEST_F(Schubfluss, LinesNotReachedByTheWarpingSweepAreReported)
{
    Add_DWQB_Knoten(1, 0, 0);
    Add_DWQB_Knoten(2, 1, 0);
    Line(1, 1, 2, 0.1);
    ASSERT_EQ(0, Run_DWQB_Calculation());
    DwqbErgebnisGruppe* part = reinterpret_cast<DwqbErgebnisGruppe*>(Dwqb_Wurzel->kinder[0]);
    // A second item whose line has no node known to the sweep.
    DwqbItem items[2] = {part->items[0], {0, Find_DWQB_Linie(1)}};
    DwqbLinie other = *Find_DWQB_Linie(1);
    DwqbKnoten a = *other.anfang, e = *other.ende;
    other.anfang = &a;
    other.ende = &e;
    items[1].linie = &other;
    DwqbItem* own = part->items;
    part->items = items;
    part->kopf.itemAnzahl = 2;
    testing::internal::CaptureStdout();
    _Calc_Part_Warping(part);
    EXPECT_EQ("_Calc_Part_Warping: mlines(=1) != nlines(=2)\n", testing::internal::GetCapturedStdout());
    part->kopf.itemAnzahl = 1;
    part->items = own;
}

TEST_F(Schubfluss, ValueRecordAndTablesCarryShearAndWarping)
{
    // Web 0.2 x 2 along z, centroid at the origin: I1 = 0.2 x 8 / 12, principal extents
    // xi +-0.1, zeta +-1; shear deformation 1.2, shear area A / 1.2; open wall: torsion face
    // factors -+t/IT.
    Add_DWQB_Knoten(1, 0, -1);
    Add_DWQB_Knoten(2, 0, 1);
    Line(1, 1, 2, 0.2);
    ASSERT_EQ(0, Run_DWQB_Calculation());
    DwqbQuerschnittswerte v;
    ASSERT_EQ(1, Get_DWQB_Querschnittswerte(&v));
    const double I1 = 0.2 * 8.0 / 12.0, A = 0.4;
    EXPECT_NEAR(I1, Dwqb_Slot(v, 41), 1e-12);
    EXPECT_NEAR(-0.1, Dwqb_Slot(v, 9), 1e-12);
    EXPECT_NEAR(0.1, Dwqb_Slot(v, 10), 1e-12);
    EXPECT_NEAR(1.0, Dwqb_Slot(v, 12), 1e-12);
    EXPECT_NEAR(2.0, Dwqb_Slot(v, 16), 1e-12);
    EXPECT_NEAR(I1, Dwqb_Slot(v, 48), 1e-12);  // I1 / zeta max
    EXPECT_NEAR(1.2, Dwqb_Slot(v, 74), 1e-9);
    EXPECT_NEAR(A / 1.2, Dwqb_Slot(v, 77), 1e-9);
    EXPECT_NEAR(A, Dwqb_Slot(v, 76), 1e-12);  // no y term: the area itself
    EXPECT_NEAR(std::sqrt(I1 / A), Dwqb_Slot(v, 45), 1e-12);
    EXPECT_NEAR(1.2, Dwqb_Export.werte[DWQB_SCHUB_Z], 1e-9);
    ASSERT_EQ(0, Export_DWQB_Querschnittswerte());
    const double IT = Dwqb_Export.werte[DWQB_IT];
    EXPECT_NEAR(2.0 * 0.008 / 3.0, IT, 1e-12);
    EXPECT_NEAR(0.0, Dwqb_Export.faktorT[0][5][0], 1e-12);
    EXPECT_NEAR(-0.2 / IT, Dwqb_Export.faktorT[0][5][1], 1e-9);
    EXPECT_NEAR(0.2 / IT, Dwqb_Export.faktorT[0][5][2], 1e-9);
    EXPECT_NEAR(0.75, std::fabs(Dwqb_Export.qz[0][5]), 1e-12);
    EXPECT_NEAR(0.75 / 0.2, std::fabs(Dwqb_Export.faktorV2[0][5][0]), 1e-12);  // along zeta
    EXPECT_NEAR(0.0, Dwqb_Export.faktorV1[0][5][0], 1e-12);

    // Box 2 x 1, t = 0.1: shear centre at the centroid (1, 0.5), polar moment I1 + I2.
    Init_DWQB();
    Dwqb_Export.optionen = DWQB_OPT_DETAIL;
    Box(0, 0, 2, 1, 0.1);
    ASSERT_EQ(0, Run_DWQB_Calculation());
    ASSERT_EQ(1, Get_DWQB_Querschnittswerte(&v));
    EXPECT_NEAR(1.0, Dwqb_Slot(v, 54), 1e-9);
    EXPECT_NEAR(0.5, Dwqb_Slot(v, 55), 1e-9);
    EXPECT_NEAR(0.0, Dwqb_Slot(v, 56), 1e-9);
    EXPECT_NEAR(Dwqb_Slot(v, 43), Dwqb_Slot(v, 44), 1e-9);
    EXPECT_NEAR(1.0, Dwqb_Export.werte[DWQB_YM], 1e-9);
    ASSERT_EQ(0, Export_DWQB_Querschnittswerte());
    EXPECT_NEAR(0.25, std::fabs(Dwqb_Export.bredt[0]), 1e-12);
    EXPECT_NEAR(2.5, std::fabs(Dwqb_Export.faktorT[0][5][0]), 1e-12);  // 0.25 / t

    // I with b = h = 2, t = 0.1, centroid (0, 0): omega at a flange tip is (h/2)(b/2) = 1,
    // bimoment factor omega / C_M = 7.5; 0 on the web.
    Init_DWQB();
    Dwqb_Export.optionen = DWQB_OPT_DETAIL;
    Profile_I(0, 0, 2, 2, 0.1);
    ASSERT_EQ(0, Run_DWQB_Calculation());
    ASSERT_EQ(1, Get_DWQB_Querschnittswerte(&v));
    EXPECT_NEAR(0.4 / 3.0, Dwqb_Slot(v, 61), 1e-9);
    EXPECT_NEAR(1.0, Dwqb_Slot(v, 66), 1e-9);
    EXPECT_NEAR(-1.0, Dwqb_Slot(v, 65), 1e-9);
    ASSERT_EQ(0, Export_DWQB_Querschnittswerte());
    EXPECT_NEAR(7.5, std::fabs(Dwqb_Export.faktorB[0][0][0]), 1e-9);
    EXPECT_NEAR(1.0, std::fabs(Dwqb_Export.omegaAnfang[0]), 1e-9);
    EXPECT_NEAR(0.0, Dwqb_Export.faktorB[4][3][0], 1e-9);
}

TEST_F(Schubfluss, PointQueriesOfTheDetailedModel)
{
    // Web 0.2 x 2 along z from (0, -1): A = 0.4, I1 = 0.13333.
    Add_DWQB_Knoten(1, 0, -1);
    Add_DWQB_Knoten(2, 0, 1);
    Line(1, 1, 2, 0.2);
    ASSERT_EQ(0, Run_DWQB_Calculation());
    const double A = 0.4, I1 = 0.2 * 8.0 / 12.0, IT = 2.0 * 0.008 / 3.0;
    double f[3];
    // N at the centroid, moment about the principal axis: sigma = N/A + M z / I1.
    ASSERT_EQ(1, Calc_DWQB_Normalspannung_Faktoren(0.0, 0.5, 0, 0.0, 0.0, 0, 0.0, f));
    EXPECT_NEAR(1.0 / A, f[0], 1e-12);
    EXPECT_NEAR(0.5 / I1, f[1], 1e-12);
    EXPECT_NEAR(0.0, f[2], 1e-9);
    // N acting 0.5 above the centroid adds its moment: 1/A - 0.5 x 0.5 / I1 at z = 0.5.
    ASSERT_EQ(1, Calc_DWQB_Normalspannung_Faktoren(0.0, 0.5, 1, 0.0, 0.5, 0, 0.0, f));
    EXPECT_NEAR(1.0 / A - 0.5 / I1, f[0], 1e-12);
    // Axes turned by pi/2: the factors swap (f1' = f2, f2' = -f1).
    ASSERT_EQ(1, Calc_DWQB_Normalspannung_Faktoren(0.0, 0.5, 0, 0.0, 0.0, 0, M_PI / 2, f));
    EXPECT_NEAR(-0.5 / I1, f[2], 1e-12);
    double lo[5], hi[5];
    ASSERT_EQ(1, Get_DWQB_Normalspannung_Extremwerte(0, 0.0, 0.0, 0, 0.0, lo, hi));
    EXPECT_NEAR(-1.0 / I1, lo[1], 1e-9);  // the faces z = -+1
    EXPECT_NEAR(1.0 / I1, hi[1], 1e-9);
    ASSERT_EQ(1, Get_DWQB_Schubspannung_Extremwerte(0, 0.0, 11, lo, hi));
    EXPECT_NEAR(0.75 / 0.2, std::max(std::fabs(lo[1]), std::fabs(hi[1])), 1e-12);

    // The point record at mid-height on the left face: shear 1.5 V / (h t), open torsion
    // -t/IT; N alone gives N/A, T alone sqrt(3) |T fT|.
    DwqbPunktwerte p;
    ASSERT_EQ(1, Calc_DWQB_Punktwerte(1, -0.1, 0.0, 0, 0, 0.0, 0, 0, 0.0, 0.0, &p));
    EXPECT_NEAR(1.0, p.e, 1e-12);  // left of the upward web
    EXPECT_NEAR(0.0, p.s, 1e-12);
    EXPECT_NEAR(0.1, p.halbeDicke, 1e-12);
    EXPECT_NEAR(10.0, p.zweiDurchDicke, 1e-12);
    EXPECT_NEAR(1.0 / A, p.faktorN, 1e-12);
    EXPECT_NEAR(3.75, std::fabs(p.faktorVz), 1e-12);
    EXPECT_NEAR(-0.2 / IT, p.faktorT, 1e-9);
    const double N[8] = {10, 0, 0, 0, 0, 0, 0, 0}, T[8] = {0, 0, 0, 0, 0, 2, 0, 0};
    double out[3];
    ASSERT_EQ(1, Calc_DWQB_Vergleichsspannung(&p, N, out));
    EXPECT_NEAR(10.0 / A, out[0], 1e-12);
    EXPECT_EQ(0.0, out[1]);
    EXPECT_NEAR(10.0 / A, out[2], 1e-12);
    ASSERT_EQ(1, Calc_DWQB_Vergleichsspannung(&p, T, out));
    EXPECT_EQ(0.0, out[0]);
    EXPECT_NEAR(std::sqrt(3.0) * 2.0 * 0.2 / IT, out[2], 1e-9);
    // System 3 is unknown: 0, and the point is written as given.
    double y = 0.0, z = 0.0;
    EXPECT_EQ(0, Transform_DWQB_Punkt(3, 1.5, 2.5, &y, &z));
    EXPECT_EQ(1.5, y);
    EXPECT_EQ(2.5, z);
    // An unknown line: 0, unless neither shear nor torsion is asked for.
    EXPECT_EQ(0, Calc_DWQB_Punktwerte(9, 0.0, 0.0, 0, 0, 0.0, 0, 0, 0.0, 0.0, &p));
    EXPECT_EQ(1, Calc_DWQB_Punktwerte(9, 0.0, 0.5, 0x6, 0, 0.0, 0, 0, 0.0, 0.0, &p));
    EXPECT_NEAR(0.5 / I1, p.faktorMy, 1e-12);
    EXPECT_EQ(0, Calc_DWQB_Punktwerte(1, 0.0, 0.0, 0, 0, 0.0, 0, 0, 0.0, 0.0, nullptr));
    int32_t found = -1;
    EXPECT_EQ(3001, Get_DWQB_Linie_Position(1, &found));  // first and last of its chain
    EXPECT_EQ(1, found);
    EXPECT_EQ(0, Get_DWQB_Linie_Position(9, &found));
    EXPECT_EQ(0, found);

    // I with b = h = 2, t = 0.1: at a flange tip omega / C_M = 7.5 about the shear centre; the
    // torsion extremes of omega are -+1.
    Init_DWQB();
    Dwqb_Export.optionen = DWQB_OPT_DETAIL;
    Profile_I(0, 0, 2, 2, 0.1);
    ASSERT_EQ(0, Run_DWQB_Calculation());
    double tor[5];
    ASSERT_EQ(1, Get_DWQB_Linie_Torsion_Schubmittelpunkt(Find_DWQB_Linie(1), -1.0, tor));
    EXPECT_NEAR(7.5, std::fabs(tor[0]), 1e-9);
    ASSERT_EQ(1, Get_DWQB_Torsion_Extremwerte(2, 0.0, 0.0, 11, lo, hi));
    EXPECT_NEAR(-1.0, lo[0], 1e-9);
    EXPECT_NEAR(1.0, hi[0], 1e-9);
    ASSERT_EQ(1, Calc_DWQB_Punktwerte(1, -1.0, 1.0, 0, 0, 0.0, 0, 0, 0.0, 0.0, &p));
    EXPECT_NEAR(7.5, std::fabs(p.faktorB), 1e-9);
    EXPECT_NEAR(0.0, p.faktorTw, 1e-9);  // free flange tip
}

} // namespace
