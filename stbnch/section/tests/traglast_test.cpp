// Strain domains and the ultimate load factor: the steps along the domain boundary, and the load
// factor of a reinforced rectangle against the closed form of the parabola-rectangle block.
#include <gtest/gtest.h>

#include <cmath>

#include "stbnch/section/querschnitt_kontext.h"
#include "stbnch/section/tests/rechteck.h"
#include "stbnch/section/schnittgroessen.h"
#include "stbnch/section/traglast.h"

namespace {

const double kFyd = 500000.0 / 1.15;

// Resistance with εcu at the top and the bottom steel yielding, for a normal force N (kN): the
// compression depth from equilibrium and the moment about zs = 0.25 m.
void Spannungsblock(double As, double N, double* x, double* MR)
{
    const double Fs = As * kFyd;
    const double Fc = Fs - N;  // magnitude of the concrete force
    *x = Fc / (kBlockAlpha * 0.3 * 17000.0);
    *MR = Fc * (0.25 - kBlockKa * *x) + Fs * (0.45 - 0.25);
}

TEST(Traglast, StepsAlongTheDomainBoundary)
{
    // Side with compression at the top: za 0, zb 0.5, steel level 0.45, pivot (1 - 2/3.5) · 0.5.
    const double za = 0.0, zb = 0.5, zs = 0.45, zc = (1.0 - 2.0 / 3.5) * 0.5;
    double a = 0.025, b = 0.025;
    EXPECT_EQ(BRUCH_ZUG_GRENZE, Step_Dehnungsebene_Bruch(&a, &b, za, zs, zb, zc, 0.025, -0.002, -0.0035, 0.001));
    EXPECT_EQ(0.025, a);
    EXPECT_EQ(0.025, b);
    a = b = -0.002;
    EXPECT_EQ(BRUCH_DRUCK_GRENZE, Step_Dehnungsebene_Bruch(&a, &b, za, zs, zb, zc, 0.025, -0.002, -0.0035, -0.001));
    EXPECT_EQ(-0.002, a);
    // Domain 5 with the pivot strain off εc2: on no branch, unchanged.
    a = -0.003;
    b = -0.001;
    EXPECT_EQ(BRUCH_KEIN_RAND, Step_Dehnungsebene_Bruch(&a, &b, za, zs, zb, zc, 0.025, -0.002, -0.0035, -0.001));
    EXPECT_EQ(-0.003, a);
    EXPECT_EQ(-0.001, b);
    // Rotation about the steel level: the steel stays at εsu.
    a = 0.0;
    b = 0.025 / 0.9 * 1.0;
    ASSERT_EQ(BRUCH_BEWEGT, Step_Dehnungsebene_Bruch(&a, &b, za, zs, zb, zc, 0.025, -0.002, -0.0035, -0.001));
    EXPECT_NEAR(-0.0009, a, 1e-15);
    EXPECT_NEAR(0.025, a + (b - a) * 0.9, 1e-15);
    // Domain 3/4: εcu at the top, the bottom edge at 0.02; a step of 0.01 pushes the steel past
    // εsu, so the plane goes on in domain 2 with the excess moved to the compressed edge.
    a = -0.0035;
    b = 0.02;
    ASSERT_EQ(BRUCH_BEWEGT, Step_Dehnungsebene_Bruch(&a, &b, za, zs, zb, zc, 0.025, -0.002, -0.0035, 0.01));
    const double b_neu = -0.0035 + (0.025 + 0.0035) / 0.9;
    EXPECT_NEAR(b_neu, b, 1e-15);
    EXPECT_NEAR(-0.0035 + (0.03 - b_neu), a, 1e-15);
}

TEST(Traglast, NoLoadGivesAnUnreachableFactorWithoutEvaluating)
{
    const QuerschnittKontext q = Rechteck(1.0);
    TraglastKandidaten.anzahl = 7;
    const long auswertungen = SchnittgroessenAuswertungen;
    double l, t, b;
    EXPECT_EQ(TRAGLAST_OK, Calc_Traglastfaktor(&q, nullptr, nullptr, 0, 0.0, 0.0, 0, &l, &t, &b));
    EXPECT_EQ(auswertungen, SchnittgroessenAuswertungen);
    EXPECT_EQ(1e100, l);
    EXPECT_EQ(0.0, t);
    EXPECT_EQ(0.0, b);
    EXPECT_EQ(7, TraglastKandidaten.anzahl);  // no search started
}

TEST(Traglast, BendingWithNormalForceAgainstTheStressBlock)
{
    const QuerschnittKontext q = Rechteck(1.0);
    const double areas[2] = {0.0, 0.001}, depths[2] = {0.05, 0.45};
    double x, MR;
    Spannungsblock(0.001, -200.0, &x, &MR);
    // The block's steel strain 3.5 ‰ · (0.45 - x) / x lies between yield and εsu.
    ASSERT_GT(0.0035 * (0.45 - x) / x, kFyd / 2e8);
    ASSERT_LT(0.0035 * (0.45 - x) / x, 0.025);
    // A load 1/1.25 of that resistance: λ = 1.25 with εcu at the top.
    double l, t, b;
    ASSERT_EQ(TRAGLAST_OK, Calc_Traglastfaktor(&q, areas, depths, 2, -200.0 / 1.25, MR / 1.25, 0,
                                               &l, &t, &b));
    EXPECT_NEAR(1.25, l, 1.25 * 0.005);
    EXPECT_NEAR(-0.0035, t, 1e-6);
    const double b_block = 0.0035 * (0.5 - x) / x;
    EXPECT_NEAR(b_block, b, b_block * 0.005);
    // Twice the load, half the factor.
    double l2, t2, b2;
    ASSERT_EQ(TRAGLAST_OK, Calc_Traglastfaktor(&q, areas, depths, 2, -400.0 / 1.25, 2.0 * MR / 1.25,
                                               0, &l2, &t2, &b2));
    EXPECT_NEAR(l / 2.0, l2, 1e-6 * l);
    // The plane's resistance points along the load.
    double NR, MRp;
    Calc_Schnittgroessen_Dehnungsebene(&q, areas, depths, 2, t, b, 0, &NR, &MRp);
    EXPECT_NEAR(-200.0 / 1.25 * l, NR, 0.5);
}

TEST(Traglast, UltimateMomentOfAReinforcedRectangle)
{
    // Pure bending: the closed form M = As fyd (d - ka x) with x = As fyd / (α b fcd).
    const QuerschnittKontext q = Rechteck(1.0);
    const double areas[2] = {0.0, 0.0012}, depths[2] = {0.05, 0.45};
    const double x = 0.0012 * kFyd / (kBlockAlpha * 0.3 * 17000.0);
    const double MRd = 0.0012 * kFyd * (0.45 - kBlockKa * x);  // 209.67 kNm
    double l, t, b;
    ASSERT_EQ(TRAGLAST_OK, Calc_Traglastfaktor(&q, areas, depths, 2, 0.0, 100.0, 0, &l, &t, &b));
    EXPECT_NEAR(MRd, 100.0 * l, MRd * 0.005);
    EXPECT_NEAR(-0.0035, t, 1e-5);
    // A negative moment on the mirrored reinforcement gives the same moment.
    const double oben[2] = {0.0012, 0.0};
    ASSERT_EQ(TRAGLAST_OK, Calc_Traglastfaktor(&q, oben, depths, 2, 0.0, -100.0, 0, &l, &t, &b));
    EXPECT_NEAR(MRd, 100.0 * l, MRd * 0.005);
    EXPECT_NEAR(-0.0035, b, 1e-5);
}

TEST(Traglast, PureNormalForce)
{
    const QuerschnittKontext q = Rechteck(1.0);
    const double areas[2] = {0.001, 0.001}, depths[2] = {0.05, 0.45};
    double l, t, b;
    // Compression: uniform εc2, the steel elastic at 2 ‰ (400 MN/m²).
    const double NRd = -(17000.0 * 0.15 + 0.002 * 0.002 * 2e8);
    ASSERT_EQ(TRAGLAST_OK, Calc_Traglastfaktor(&q, areas, depths, 2, -1000.0, 0.0, 0, &l, &t, &b));
    EXPECT_NEAR(NRd / -1000.0, l, 1e-4);
    EXPECT_NEAR(-0.002, t, 1e-9);
    EXPECT_NEAR(-0.002, b, 1e-9);
    // Tension: both layers at their limit, As fyd.
    ASSERT_EQ(TRAGLAST_OK, Calc_Traglastfaktor(&q, areas, depths, 2, 500.0, 0.0, 0, &l, &t, &b));
    EXPECT_NEAR(0.002 * kFyd / 500.0, l, 1e-4);
}

TEST(Traglast, WithoutDesignLayersTheFixedLayersCarry)
{
    QuerschnittKontext q = Rechteck(1.0);
    q.feste_lagen = 2;
    q.feste_flaeche[0] = 0.001;
    q.feste_tiefe[0] = 0.45;
    q.feste_flaeche[1] = 0.0;
    q.feste_tiefe[1] = 0.05;
    double x, MR;
    Spannungsblock(0.001, -200.0, &x, &MR);
    double l, t, b;
    ASSERT_EQ(TRAGLAST_OK, Calc_Traglastfaktor_Querschnitt(&q, -200.0 / 1.25, MR / 1.25, 0, &l, &t, &b));
    EXPECT_NEAR(1.25, l, 1.25 * 0.005);
}

TEST(Traglast, MoreThan64LayersAreRefused)
{
    const QuerschnittKontext q = Rechteck(1.0);
    double areas[65] = {}, depths[65] = {};
    double l = 1, t = 1, b = 1;
    EXPECT_EQ(TRAGLAST_KEIN_START, Calc_Traglastfaktor(&q, areas, depths, 65, -100.0, 10.0, 0, &l, &t, &b));
    EXPECT_EQ(0.0, l);
}

}  // namespace
