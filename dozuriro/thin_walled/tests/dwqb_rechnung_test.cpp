// Thin-walled section, centre-line model: start checks, cells, section values, unit shear
// flows, torsion, shear centre, warping, and the exports. Lengths in m, areas m2, I m4, C_M m6.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "dozuriro/thin_walled/dwqb.h"
#include "dozuriro/thin_walled/dwqb_intern.h"

namespace {

struct Rechnung : testing::Test {
    void SetUp() override { Init_DWQB(); }
    void TearDown() override { Init_DWQB(); }
    static double W(int slot) { return Dwqb_Export.werte[slot]; }
    // Rectangle b x h (corners 1..4 counter-clockwise from (0, 0)), walls t.
    static void Box(double b, double h, double t)
    {
        Add_DWQB_Knoten(1, 0, 0);
        Add_DWQB_Knoten(2, b, 0);
        Add_DWQB_Knoten(3, b, h);
        Add_DWQB_Knoten(4, 0, h);
        Add_DWQB_Linie_Dicke(1, 1, 2, t);
        Add_DWQB_Linie_Dicke(2, 2, 3, t);
        Add_DWQB_Linie_Dicke(3, 3, 4, t);
        Add_DWQB_Linie_Dicke(4, 4, 1, t);
    }
    // Symmetric I: flanges 2 x 0.2 at z = +-1, web 0.1.
    static void Profile_I()
    {
        Add_DWQB_Knoten(1, -1, 1);
        Add_DWQB_Knoten(2, 0, 1);
        Add_DWQB_Knoten(3, 1, 1);
        Add_DWQB_Knoten(4, -1, -1);
        Add_DWQB_Knoten(5, 0, -1);
        Add_DWQB_Knoten(6, 1, -1);
        Add_DWQB_Linie_Dicke(1, 1, 2, 0.2);
        Add_DWQB_Linie_Dicke(2, 2, 3, 0.2);
        Add_DWQB_Linie_Dicke(3, 4, 5, 0.2);
        Add_DWQB_Linie_Dicke(4, 5, 6, 0.2);
        Add_DWQB_Linie_Dicke(5, 5, 2, 0.1);
    }
    // Signed integral of q/t ds around a cell given as lines with their running directions.
    static double Circulation(const int* ids, const int* dirs, int n, bool z)
    {
        double sum = 0.0;
        for (int i = 0; i < n; ++i) {
            const DwqbLinie* l = Find_DWQB_Linie(ids[i]);
            const double* q = z ? l->qz : l->qy;
            double s = q[0] + q[10];
            for (int k = 1; k < 10; ++k) s += (k % 2 ? 4.0 : 2.0) * q[k];
            sum += dirs[i] * l->laenge / (30.0 * l->t) * s;
        }
        return sum;
    }
};

TEST_F(Rechnung, StartChecksGiveTheirStatus)
{
    EXPECT_EQ(DWQB_STATUS_LEER, Run_DWQB_Calculation());
    Init_DWQB();
    Add_DWQB_Knoten(1, 0, 0);
    Add_DWQB_Knoten(2, 1, 0);
    Add_DWQB_Linie_Dicke(1, 1, 1, 0.1);  // from a node to itself
    EXPECT_EQ(DWQB_STATUS_LAENGE, Run_DWQB_Calculation());
    Init_DWQB();
    Add_DWQB_Knoten(1, 0, 0);
    Add_DWQB_Knoten(2, 1, 0);
    Add_DWQB_Linie_Dicke(1, 1, 2, 0.0);
    EXPECT_EQ(DWQB_STATUS_DICKE, Run_DWQB_Calculation());
    Init_DWQB();
    Add_DWQB_Knoten(1, 0, 0);
    Add_DWQB_Knoten(2, 1, 0);
    Add_DWQB_Knoten(3, 5, 5);  // joined by no line
    Add_DWQB_Linie_Dicke(1, 1, 2, 0.1);
    EXPECT_EQ(DWQB_STATUS_TEILE, Run_DWQB_Calculation());
    // A coordinate or a thickness that is no finite number is refused.
    const double nan = std::nan(""), inf = HUGE_VAL;
    const struct {
        double y2, z2, t;
        int status;
    } kUngueltig[] = {{nan, 0, 0.1, DWQB_STATUS_LAENGE},
                      {1, nan, 0.1, DWQB_STATUS_LAENGE},
                      {inf, 0, 0.1, DWQB_STATUS_LAENGE},
                      {1, 0, nan, DWQB_STATUS_DICKE},
                      {1, 0, inf, DWQB_STATUS_DICKE}};
    for (const auto& f : kUngueltig) {
        Init_DWQB();
        Add_DWQB_Knoten(1, 0, 0);
        Add_DWQB_Knoten(2, f.y2, f.z2);
        Add_DWQB_Knoten(3, 0, 1);
        Add_DWQB_Linie_Dicke(1, 1, 2, f.t);
        Add_DWQB_Linie_Dicke(2, 1, 3, 0.1);
        EXPECT_EQ(f.status, Run_DWQB_Calculation()) << f.y2 << " " << f.z2 << " " << f.t;
        EXPECT_EQ(f.status, Get_DWQB_Status());
    }
}

TEST_F(Rechnung, SingleLineKeepsStatusFiveAndCalculatesOnce)
{
    Add_DWQB_Knoten(1, 0, 0);
    Add_DWQB_Knoten(2, 1, 0);
    Add_DWQB_Linie_Dicke(1, 1, 2, 0.1);
    EXPECT_EQ(0, Run_DWQB_Calculation());
    EXPECT_EQ(DWQB_STATUS_TRAEGHEIT, Get_DWQB_Status());  // Iy = 0 without own stiffness
    EXPECT_NEAR(0.1, W(DWQB_A), 1e-12);
    EXPECT_NEAR(0.5, W(DWQB_YS), 1e-12);
    EXPECT_EQ(0.0, W(DWQB_ZS));
    EXPECT_NEAR(0.0, W(DWQB_Y_MIN), 1e-12);
    EXPECT_NEAR(1.0, W(DWQB_Y_MAX), 1e-12);
    EXPECT_NEAR(-0.05, W(DWQB_Z_MIN), 1e-12);
    EXPECT_NEAR(0.05, W(DWQB_Z_MAX), 1e-12);
    EXPECT_NEAR(0.001 / 3.0, W(DWQB_IT), 1e-15);  // t^3 L / 3
    EXPECT_EQ(0, Dwqb_Export.zellenAnzahl);
    const DwqbLinie* l = Find_DWQB_Linie(1);
    for (int k = 0; k < DWQB_PUNKTE; ++k) {
        EXPECT_EQ(0.0, l->qy[k]);
        EXPECT_EQ(0.0, l->qz[k]);
    }
    W(DWQB_A);
    Dwqb_Export.werte[DWQB_A] = 7.0;
    EXPECT_EQ(DWQB_STATUS_TRAEGHEIT, Run_DWQB_Calculation());  // at once, nothing recomputed
    EXPECT_EQ(7.0, W(DWQB_A));
}

TEST_F(Rechnung, ClosedRectangleIsOneBredtCell)
{
    // 2 x 1, t = 0.1: Omega = 2 x 2 = 4, q = 4 / (6 / 0.1) = 1/15, closed part 4 q = 4 A^2 t / u
    // = 4 x 4 x 0.1 / 6; open part 0.1^3 x 6 / 3.
    Box(2.0, 1.0, 0.1);
    ASSERT_EQ(0, Run_DWQB_Calculation());
    EXPECT_EQ(1, Dwqb_Export.zellenAnzahl);
    EXPECT_NEAR(0.002 + 1.6 / 6.0, W(DWQB_IT), 1e-12);
    EXPECT_NEAR(1.0, W(DWQB_YS), 1e-12);
    EXPECT_NEAR(0.5, W(DWQB_ZS), 1e-12);
    // Doubly symmetric: shear centre at the centroid.
    EXPECT_NEAR(1.0, W(DWQB_YM), 1e-9);
    EXPECT_NEAR(0.5, W(DWQB_ZM), 1e-9);
    // The corrected unit flows close around the cell: the integral of q/t ds is 0.
    const int ids[4] = {1, 2, 3, 4}, dirs[4] = {1, 1, 1, 1};
    EXPECT_NEAR(0.0, Circulation(ids, dirs, 4, true), 1e-9);
    EXPECT_NEAR(0.0, Circulation(ids, dirs, 4, false), 1e-9);
    // Under Vz the two webs carry equal flows of opposite running direction; their flows
    // integrate to 1/2 each. Web 2 runs up (2 -> 3), web 4 down (4 -> 1).
    const DwqbLinie *w2 = Find_DWQB_Linie(2), *w4 = Find_DWQB_Linie(4);
    for (int k = 0; k < DWQB_PUNKTE; ++k) EXPECT_NEAR(w2->qz[k], -w4->qz[10 - k], 1e-9);
    double s = w2->qz[0] + w2->qz[10];
    for (int k = 1; k < 10; ++k) s += (k % 2 ? 4.0 : 2.0) * w2->qz[k];
    EXPECT_NEAR(0.5, std::fabs(s / 30.0), 1e-9);
}

TEST_F(Rechnung, TwoCellsCoupleThroughTheSharedWeb)
{
    // Two unit squares sharing the web y = 1, t = 0.1 everywhere: each cell q (40 - 10) = 2,
    // q = 1/15, closed part 2 x 2 q = 4/15 (with +L/t coupling it would be 4/25); open part
    // 7 x 0.001 / 3.
    Add_DWQB_Knoten(1, 0, 0);
    Add_DWQB_Knoten(2, 1, 0);
    Add_DWQB_Knoten(3, 2, 0);
    Add_DWQB_Knoten(4, 2, 1);
    Add_DWQB_Knoten(5, 1, 1);
    Add_DWQB_Knoten(6, 0, 1);
    const int lines[7][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 1}, {2, 5}};
    for (int i = 0; i < 7; ++i) Add_DWQB_Linie_Dicke(i + 1, lines[i][0], lines[i][1], 0.1);
    ASSERT_EQ(0, Run_DWQB_Calculation());
    EXPECT_EQ(2, Dwqb_Export.zellenAnzahl);
    EXPECT_NEAR(0.007 / 3.0 + 4.0 / 15.0, W(DWQB_IT), 1e-12);
}

TEST_F(Rechnung, ChannelShearCentreAndSymmetricIWarping)
{
    // Channel, web y = 0 from z = -0.5 to 0.5, flanges of b = 1 to +y, t = 0.1: shear centre
    // e = b^2 h^2 t / (4 Iy) = 3 b^2 / (6 b + h) = 3/7 behind the web.
    Add_DWQB_Knoten(1, 1, 0.5);
    Add_DWQB_Knoten(2, 0, 0.5);
    Add_DWQB_Knoten(3, 0, -0.5);
    Add_DWQB_Knoten(4, 1, -0.5);
    Add_DWQB_Linie_Dicke(1, 1, 2, 0.1);
    Add_DWQB_Linie_Dicke(2, 2, 3, 0.1);
    Add_DWQB_Linie_Dicke(3, 3, 4, 0.1);
    ASSERT_EQ(0, Run_DWQB_Calculation());
    EXPECT_NEAR(-3.0 / 7.0, W(DWQB_YM), 1e-9);
    EXPECT_NEAR(0.0, W(DWQB_ZM), 1e-12);
    // Static moments vanish at both free ends.
    EXPECT_NEAR(0.0, Find_DWQB_Linie(1)->Sa[0], 1e-12);
    EXPECT_NEAR(0.0, Find_DWQB_Linie(3)->Sa[10], 1e-12);

    // Symmetric I: centroid and shear centre at the origin, C_M = t_f h^2 b^3 / 24 =
    // 0.2 x 4 x 8 / 24.
    Init_DWQB();
    Profile_I();
    ASSERT_EQ(0, Run_DWQB_Calculation());
    EXPECT_NEAR(0.0, W(DWQB_YM), 1e-12);
    EXPECT_NEAR(0.0, W(DWQB_ZM), 1e-12);
    EXPECT_NEAR(0.8 / 3.0, W(DWQB_CM), 1e-9);
    EXPECT_EQ(0, Dwqb_Export.zellenAnzahl);
}

TEST_F(Rechnung, ChannelGivesTheSameValuesInEveryUnit)
{
    // Channel h 0.3 m, flanges b 0.1 m to +y, t 0.01 m throughout (web y = 0, z -h/2..h/2).
    // Centre-line closed forms: A = t (h + 2b); Iy = t h² (h + 6b)/12; centroid y_s = b²/(h + 2b);
    // Iz = h t y_s² + 2 (t b³/12 + b t (b/2 - y_s)²); shear centre e = 3 b²/(h + 6b) behind the
    // web; warping constant C_M = t b³ h² (3b + 2h) / (12 (6b + h)). In metres: A 0.005 m²,
    // Iy 6.75e-5 m⁴, Iz 4.6667e-6 m⁴, e 0.033333 m, C_M 7.5e-8 m⁶; each scaled by its power of
    // the unit in cm and mm.
    const double kEinheiten[] = {1.0, 100.0, 1000.0};
    for (double f : kEinheiten) {
        Init_DWQB();
        const double h = 0.3 * f, b = 0.1 * f, t = 0.01 * f;
        Add_DWQB_Knoten(1, b, h / 2);
        Add_DWQB_Knoten(2, 0, h / 2);
        Add_DWQB_Knoten(3, 0, -h / 2);
        Add_DWQB_Knoten(4, b, -h / 2);
        Add_DWQB_Linie_Dicke(1, 1, 2, t);
        Add_DWQB_Linie_Dicke(2, 2, 3, t);
        Add_DWQB_Linie_Dicke(3, 3, 4, t);
        ASSERT_EQ(0, Run_DWQB_Calculation()) << f;
        EXPECT_EQ(0, Get_DWQB_Status()) << f;
        const double f2 = f * f, f4 = f2 * f2, f6 = f4 * f2;
        EXPECT_NEAR(W(DWQB_A), 0.005 * f2, 1e-12 * f2) << f;
        EXPECT_NEAR(W(DWQB_YS), 0.02 * f, 1e-12 * f) << f;
        EXPECT_NEAR(W(DWQB_I1), 6.75e-5 * f4, 1e-15 * f4) << f;
        EXPECT_NEAR(W(DWQB_I2), 1.4e-5 / 3.0 * f4, 1e-15 * f4) << f;
        EXPECT_NEAR(W(DWQB_YM), -0.1 / 3.0 * f, 1e-12 * f) << f;
        EXPECT_NEAR(W(DWQB_CM), 7.5e-8 * f6, 1e-18 * f6) << f;
        // The moduli of the weak axis: I2 over the flange tips at b - y_s and the web at -y_s.
        EXPECT_NEAR(W(DWQB_W2P), 1.4e-5 / 3.0 / 0.08 * f2 * f, 1e-14 * f2 * f) << f;
    }
}

TEST_F(Rechnung, GivenAreaAndCentroidStayWhileFlowsUseTheComputedOnes)
{
    Profile_I();
    Dwqb_Export.optionen = DWQB_OPT_HAUPTWERTE;
    Dwqb_Export.werte[DWQB_A] = 5.0;
    Dwqb_Export.werte[DWQB_YS] = 0.3;
    Dwqb_Export.werte[DWQB_ZS] = 0.4;
    Dwqb_Export.werte[DWQB_I1] = 2.6 / 3.0;  // the section's own principal values
    Dwqb_Export.werte[DWQB_I2] = 0.8 / 3.0;
    ASSERT_EQ(0, Run_DWQB_Calculation());
    EXPECT_EQ(5.0, W(DWQB_A));
    EXPECT_EQ(0.3, W(DWQB_YS));
    EXPECT_NEAR(1.5, W(DWQB_SY), 1e-12);
    EXPECT_NEAR(2.0, W(DWQB_SZ), 1e-12);
    // The shear centre follows the computed centroid (0, 0) of the symmetric I.
    EXPECT_NEAR(0.0, W(DWQB_YM), 1e-9);
    EXPECT_NEAR(0.0, W(DWQB_ZM), 1e-9);
    EXPECT_NEAR(0.0, Dwqb_Rechnung.yS, 1e-12);
}

TEST_F(Rechnung, TablesBeyondTheirLimitsAreStatusFour)
{
    // A ladder of 100 cells.
    for (int i = 0; i <= 100; ++i) {
        Add_DWQB_Knoten(2 * i + 1, i, 0);
        Add_DWQB_Knoten(2 * i + 2, i, 1);
    }
    int id = 1;
    for (int i = 0; i <= 100; ++i) Add_DWQB_Linie_Dicke(id++, 2 * i + 1, 2 * i + 2, 0.1);
    for (int i = 0; i < 100; ++i) {
        Add_DWQB_Linie_Dicke(id++, 2 * i + 1, 2 * i + 3, 0.1);
        Add_DWQB_Linie_Dicke(id++, 2 * i + 2, 2 * i + 4, 0.1);
    }
    EXPECT_EQ(DWQB_STATUS_TEILE, Run_DWQB_Calculation());

    // 51 walls leaving one node: 51 children of one tree entry.
    Init_DWQB();
    Add_DWQB_Knoten(0, 0, 0);
    for (int i = 1; i <= 51; ++i) {
        const double a = 2.0 * 3.14159265358979 * i / 51;
        Add_DWQB_Knoten(i, std::cos(a), std::sin(a));
        Add_DWQB_Linie_Dicke(i, 0, i, 0.1);
    }
    EXPECT_EQ(DWQB_STATUS_TEILE, Run_DWQB_Calculation());
    Init_DWQB();
    Add_DWQB_Knoten(0, 0, 0);
    for (int i = 1; i <= 50; ++i) {
        const double a = 2.0 * 3.14159265358979 * i / 50;
        Add_DWQB_Knoten(i, std::cos(a), std::sin(a));
        Add_DWQB_Linie_Dicke(i, 0, i, 0.1);
    }
    EXPECT_EQ(0, Run_DWQB_Calculation());
}

// ---- Exports -----------------------------------------------------------------------------------

TEST_F(Rechnung, GeometryExportStopsAtOneHundred)
{
    for (int i = 0; i < 100; ++i) Add_DWQB_Knoten(i + 1, i, 0);
    for (int i = 0; i < 99; ++i) Add_DWQB_Linie_Dicke(i + 1, i + 1, i + 2, 0.1);
    Add_DWQB_Linie_Dicke(100, 100, 777, 0.1);  // its end node is missing
    EXPECT_EQ(0, Export_DWQB_Geometrie());
    EXPECT_EQ(100, Dwqb_Export.knotenAnzahl);
    EXPECT_EQ(100, Dwqb_Export.linienAnzahl);
    EXPECT_EQ(99, Dwqb_Export.linienAnfang[99]);
    EXPECT_EQ(-1, Dwqb_Export.linienEnde[99]);
    EXPECT_EQ(98.0f, Dwqb_Export.knotenY[98]);
    Add_DWQB_Knoten(101, 0, 0);
    EXPECT_EQ(1, Export_DWQB_Geometrie());
    EXPECT_EQ(100, Dwqb_Export.knotenAnzahl);
    EXPECT_EQ(0, Dwqb_Export.linienAnzahl);
}

TEST_F(Rechnung, OpenWallFactorsAndAMissingLine)
{
    // Vertical wall (0, -1) -> (0, 1), t = 0.1, own stiffness: I1 = 0.1 x 8 / 12.
    Add_DWQB_Knoten(1, 0, -1);
    Add_DWQB_Knoten(2, 0, 1);
    Add_DWQB_Linie_Dicke(1, 1, 2, 0.1);
    Dwqb_Export.optionen = DWQB_OPT_EIGENSTEIFIGKEIT;
    ASSERT_EQ(0, Run_DWQB_Calculation());
    ASSERT_EQ(0, Export_DWQB_Geometrie());
    ASSERT_EQ(0, Export_DWQB_Querschnittswerte());
    const DwqbExportFelder& x = Dwqb_Export;
    const double IT = 0.001 * 2.0 / 3.0, I1 = 0.8 / 12.0;
    EXPECT_NEAR(IT, W(DWQB_IT), 1e-15);
    EXPECT_EQ(33, x.punktEintraege);
    for (int k : {0, 5, 10}) {
        EXPECT_NEAR(0.0, x.faktorT[0][k][0], 1e-12);
        EXPECT_NEAR(-0.1 / IT, x.faktorT[0][k][1], 1e-4);  // left face (t in single precision)
        EXPECT_NEAR(0.1 / IT, x.faktorT[0][k][2], 1e-4);
        EXPECT_NEAR(1.0 / 0.2, x.faktorN[0][k][0], 1e-12);
    }
    EXPECT_NEAR(-1.0 / I1, x.faktorM1[0][0][0], 1e-9);  // z = -1 at the start
    EXPECT_NEAR(1.0 / I1, x.faktorM1[0][10][0], 1e-9);
    EXPECT_NEAR(-0.05, x.y[0][0][1], 1e-7);  // the left face of an upward wall lies at -y

    // I1 = 0 gives a zero column, not an infinite one.
    Dwqb_Export.werte[DWQB_I1] = 0.0;
    ASSERT_EQ(0, Export_DWQB_Querschnittswerte());
    EXPECT_EQ(0.0, x.faktorM1[0][10][0]);

    Dwqb_Export.linienId[0] = 42;
    EXPECT_EQ(10, Export_DWQB_Querschnittswerte());
    EXPECT_EQ(11, Export_DWQB_Linien_Results());
}

TEST_F(Rechnung, PlateTablesFollowTheChains)
{
    Profile_I();
    ASSERT_EQ(0, Run_DWQB_Calculation());
    ASSERT_EQ(0, Export_DWQB_Geometrie());
    ASSERT_EQ(0, Export_DWQB_Linien_Results());
    const DwqbExportFelder& x = Dwqb_Export;
    for (int i = 0; i < 5; ++i) {
        const DwqbLinie* l = Find_DWQB_Linie(x.linienId[i]);
        const int expected = l->randbedingung == 2 ? 0 : l->randbedingung == 1 ? 1
                             : l->randbedingung == 3 ? 2 : -2;
        EXPECT_EQ(expected, x.plattenTyp[i]);
    }
    // The web (line 5) is held at both ends: internal plate, slenderness 2 / 0.1.
    EXPECT_EQ(2, x.plattenTyp[4]);
    EXPECT_NEAR(20.0, x.plattenSchlankheit[4], 1e-9);
}

TEST_F(Rechnung, OutlineExtentsAfterInitAreComputed)
{
    double e[4];
    EXPECT_EQ(1, Calc_DWQB_Outline_Extents(&e[0], &e[1], &e[2], &e[3]));  // no lines
    for (double v : e) EXPECT_EQ(0.0, v);
    Add_DWQB_Knoten(1, 0, 0);
    Add_DWQB_Knoten(2, 3, 4);
    Add_DWQB_Linie_Dicke(1, 1, 2, 0.5);
    // Faces offset by t/2 along the normal (-0.8, 0.6): |dz| t / 2L = 0.2, |dy| t / 2L = 0.15.
    EXPECT_EQ(1, Calc_DWQB_Outline_Extents(&e[0], &e[1], &e[2], &e[3]));
    EXPECT_NEAR(-0.2, e[0], 1e-12);   // y min
    EXPECT_NEAR(-0.15, e[1], 1e-12);  // z min
    EXPECT_NEAR(3.2, e[2], 1e-12);
    EXPECT_NEAR(4.15, e[3], 1e-12);
    Dwqb_Export.werte[DWQB_Y_MIN] = -1;
    Dwqb_Export.werte[DWQB_Y_MAX] = 1;
    Dwqb_Export.werte[DWQB_Z_MIN] = -2;
    Dwqb_Export.werte[DWQB_Z_MAX] = 2;
    EXPECT_EQ(0, Calc_DWQB_Outline_Extents(&e[0], &e[1], &e[2], &e[3]));
    EXPECT_EQ(-2.0, e[1]);
    EXPECT_EQ(1.0, e[2]);
}

} // namespace
