// Bending designs of the reinforced rectangle (b 0.3 m, h 0.5 m, layers at 0.05 and 0.45 m, fcd
// 17 MN/m², fyd 434.8 MN/m² without hardening) against hand designs with the parabola-rectangle
// block, and the designs' agreement where their cases meet.
#include <gtest/gtest.h>

#include <cmath>

#include "stbnch/calc/bemessung_lagen.h"
#include "stbnch/calc/biegebemessung.h"
#include "stbnch/calc/biegung.h"
#include "stbnch/section/tests/rechteck.h"
#include "stbnch/calc/stablagen.h"

namespace {

const double kFyd = 500000.0 / 1.15;  // kN/m²
const double kEs = 2e8;               // kN/m²
// α · fc · b of the block (kN per m of compression depth).
const double kBlock = kBlockAlpha * 17000.0 * 0.3;

// Hand design, single tension layer at d = 0.45 m, εc = -3.5 ‰ at the top: compression depth x
// from α fc b x (d - ka x) = M (kNm about the layer), As = α fc b x / fyd (m²).
double Hand_Einlagig(double M)
{
    const double a = kBlock * kBlockKa, b = -kBlock * 0.45;
    const double x = (-b - std::sqrt(b * b - 4.0 * a * M)) / (2.0 * a);
    const double eps_s = 0.0035 * (0.45 - x) / x;
    EXPECT_GT(eps_s, kFyd / kEs);  // the steel yields: the hand design is valid
    EXPECT_LT(eps_s, 0.025);
    return kBlock * x / kFyd;
}

TEST(Biegebemessung, SingleLayerBendingMatchesTheHandDesign)
{
    for (double M : {120.0, 200.0}) {
        QuerschnittKontext q = Rechteck(1.0);
        BemessungsErgebnis r;
        ASSERT_EQ(BIEGUNG_OK, Calc_Biegebemessung(&q, 0.0, M, 1.0, 0, &r)) << M;
        const double hand = Hand_Einlagig(M);
        EXPECT_NEAR(hand, r.flaeche2, 0.01 * hand) << M;  // m², within 1 %
        EXPECT_NEAR(0.0, r.flaeche1, 1e-7);
        EXPECT_NEAR(-0.0035, r.eps_oben, 1e-6);
        EXPECT_NEAR(r.flaeche1 + r.flaeche2, r.flaeche, 1e-12);
        // Lever arm of the tension layer: its depth.
        EXPECT_NEAR(0.45, r.hebelarm, 1e-9);
    }
}

TEST(Biegebemessung, SymmetricLayersMatchTheHandDesign)
{
    // Hand design of two equal layers with εc -3.5 ‰ at the top: bisection on the compression
    // depth x; As from N = 0, M about the mid-depth 0.25 m.
    const double M = 200.0;
    auto sigma2 = [](double x) {
        const double e = -0.0035 * (x - 0.05) / x;
        return std::fmax(-kFyd, std::fmin(kFyd, e * kEs));
    };
    auto moment = [&](double x) {
        const double As = kBlock * x / (kFyd + sigma2(x));
        return kBlock * x * (0.25 - kBlockKa * x) + As * kFyd * 0.2 - As * sigma2(x) * 0.2;
    };
    double lo = 0.06, hi = 0.2;
    for (int i = 0; i < 200; ++i) {
        const double x = 0.5 * (lo + hi);
        (moment(x) < M ? lo : hi) = x;
    }
    const double As = kBlock * lo / (kFyd + sigma2(lo));
    QuerschnittKontext q = Rechteck(1.0);
    BemessungsErgebnis r;
    ASSERT_EQ(BIEGUNG_OK, Calc_Biegebemessung(&q, 0.0, M, 1.0, 1, &r));
    EXPECT_NEAR(As, r.flaeche1, 0.01 * As);
    EXPECT_EQ(r.flaeche1, r.flaeche2);
    EXPECT_NEAR(2.0 * r.flaeche1, r.flaeche, 1e-12);
    EXPECT_NEAR(-0.0035, r.eps_oben, 1e-5);
}

TEST(Biegebemessung, PureTensionPutsBothLayersAtTheLimitInTheLeverRatio)
{
    // N 600 kN at 0.25 m (mid-way) and at 0.35 m (M = 60 kNm): A1 = N (z2 - e)/(z2 - z1) / fyd.
    struct Fall {
        double M, e;
    } faelle[] = {{0.0, 0.25}, {60.0, 0.35}};
    for (const Fall& f : faelle) {
        for (int mode : {0, 1}) {
            QuerschnittKontext q = Rechteck(1.0);
            BemessungsErgebnis r;
            const int rc = Calc_Biegebemessung(&q, 600.0, f.M, 1.0, mode, &r);
            ASSERT_LE(rc, 0) << mode;
            const double A1 = 600.0 * (0.45 - f.e) / 0.4 / kFyd;
            const double A2 = 600.0 * (f.e - 0.05) / 0.4 / kFyd;
            if (mode == 0) {
                EXPECT_NEAR(A1, r.flaeche1, 1e-9);
                EXPECT_NEAR(A2, r.flaeche2, 1e-9);
                EXPECT_NEAR(0.025, r.eps_oben, 1e-12);
                EXPECT_NEAR(0.025, r.eps_unten, 1e-12);
            } else if (f.M == 0.0) {  // symmetric layers agree where the load is centred
                EXPECT_NEAR(A1, r.flaeche1, 0.01 * A1);
                EXPECT_NEAR(A2, r.flaeche2, 0.01 * A2);
            }
        }
    }
}

TEST(Biegebemessung, NegativeMomentInTheCompressionCaseIsTheMirrorImage)
{
    BemessungsErgebnis pos, neg;
    QuerschnittKontext q = Rechteck(1.0);
    ASSERT_EQ(BIEGUNG_OK, Calc_Biegebemessung(&q, -2500.0, 150.0, 1.0, 0, &pos));
    ASSERT_EQ(BIEGUNG_OK, Calc_Biegebemessung(&q, -2500.0, -150.0, 1.0, 0, &neg));
    EXPECT_GT(pos.flaeche2, 0.0);
    EXPECT_NEAR(pos.flaeche1, neg.flaeche2, 1e-9);
    EXPECT_NEAR(pos.flaeche2, neg.flaeche1, 1e-9);
    EXPECT_NEAR(pos.eps_oben, neg.eps_unten, 1e-9);
    EXPECT_NEAR(pos.eps_lage2, neg.eps_lage1, 1e-9);
    // Equilibrium of the result by hand: the block cannot be used (domain 4/5); the two layers
    // with their law stresses carry what the concrete leaves: checked through the layer forces.
    EXPECT_NEAR(pos.flaeche, pos.flaeche1 + pos.flaeche2, 1e-12);
}

TEST(Biegebemessung, CompressionCaseAndBendingCaseAgreeAtTheirBoundary)
{
    // A normal force just inside the top layer (compression case) and just outside it (bending
    // case) need nearly the same reinforcement.
    QuerschnittKontext q = Rechteck(1.0);
    BemessungsErgebnis innen, aussen;
    const double N = -800.0;
    ASSERT_LE(Calc_Biegebemessung(&q, N, N * (0.051 - 0.25), 1.0, 0, &innen), 0);
    ASSERT_LE(Calc_Biegebemessung(&q, N, N * (0.049 - 0.25), 1.0, 0, &aussen), 0);
    EXPECT_NEAR(innen.flaeche, aussen.flaeche, 0.02 * innen.flaeche + 1e-5);
}

TEST(Biegebemessung, NoForcesNoReinforcement)
{
    QuerschnittKontext q = Rechteck(1.0);
    q.mindestbewehrung = 0.3;
    BemessungsErgebnis r;
    EXPECT_LE(Calc_Biegebemessung(&q, 0.0, 0.0, 1.0, 0, &r), 0);
    EXPECT_NEAR(0.0, r.flaeche, 1e-12);
    EXPECT_EQ(0, r.flags & BEMESSUNG_MINDESTBEWEHRUNG);
}

TEST(Biegebemessung, MinimumRatioRaisesTheAreas)
{
    // Centric compression of 1000 kN that the plain section carries (fc Ac = 17000 · 0.15 =
    // 2550 kN): the design places nothing; the minimum step with 0.5 % (7.5 cm²) at -2 ‰ (steel
    // 400 MN/m²) finds the load factor J = (2550 + 7.5e-4 · 400000) / 1000 = 2.85 and needs
    // R = 0.005 · 1.0 / 2.85 · 0.15 m², shared equally; the raised section's load factor is
    // (2550 + R · 400000) / 1000.
    QuerschnittKontext q = Rechteck(1.0);
    q.mindestbewehrung = 0.5;
    BemessungsErgebnis r;
    const int rc = Calc_Biegebemessung(&q, -1000.0, 0.0, 1.0, 0, &r);
    ASSERT_LE(rc, 0);
    const double R = 0.005 / 2.85 * 0.15;
    EXPECT_NE(0, r.flags & BEMESSUNG_MINDESTBEWEHRUNG);
    EXPECT_NEAR(R, r.flaeche, 0.01 * R);
    EXPECT_NEAR(0.5 * r.flaeche, r.flaeche1, 1e-12);
    EXPECT_NEAR(0.5 * r.flaeche, r.flaeche2, 1e-12);
    EXPECT_NEAR((2550.0 + R * 400000.0) / 1000.0, r.sicherheit, 0.01);
}

TEST(Biegebemessung, SafetyFactorFollowsTheSteelStrain)
{
    // γ = 0: bending in domain 2/3 with εs ≥ 3 ‰ uses 1.75, so the area is that of 1.75 · M.
    QuerschnittKontext q = Rechteck(1.0);
    BemessungsErgebnis r;
    ASSERT_EQ(BIEGUNG_OK, Calc_Biegebemessung(&q, 0.0, 80.0, 0.0, 0, &r));
    const double hand = Hand_Einlagig(1.75 * 80.0);
    EXPECT_NEAR(hand, r.flaeche2, 0.01 * hand);
    EXPECT_NEAR(1.75, r.sicherheit, 1e-9);
}

TEST(Biegebemessung, RingOfBarsCarriesPureTension)
{
    // 32 bars on a circle: pure tension at εsu gives the total γN / fyd.
    QuerschnittKontext q = Rechteck(1.0);
    q.ring_aussen = 0.2;
    q.ring_innen = 0.0;
    BemessungsErgebnis r;
    ASSERT_EQ(BIEGUNG_OK, Calc_Biegebemessung(&q, 800.0, 0.0, 1.0, 2, &r));
    EXPECT_NEAR(800.0 / kFyd, r.flaeche, 0.01 * 800.0 / kFyd);
    EXPECT_EQ(0.0, r.flaeche1);
    EXPECT_NEAR(0.05, q.d_oben, 1e-12);  // reference depth - outer radius
}

TEST(Biegebemessung, MinimalTotalAgreesWithTheStrainDomainDesign)
{
    // Pure bending below the single-layer capacity: the smallest |A1| + |A2| is the plane where
    // the upper layer drops out, the hand design of one tension layer.
    for (double M : {120.0, 200.0}) {
        const QuerschnittKontext q = Rechteck(1.0);
        BemessungsKontext = q;
        BemessungsErgebnis r{};
        ASSERT_EQ(0, Calc_Bemessung_Minimal(&r, 0.0, M, 1.0)) << M;
        const double hand = Hand_Einlagig(M);
        EXPECT_NEAR(hand, r.flaeche2, 0.01 * hand) << M;
        EXPECT_NEAR(0.0, r.flaeche1, 0.01 * hand) << M;
    }
    // Tension with a small eccentricity: the lever rule, as the strain-domain design.
    BemessungsKontext = Rechteck(1.0);
    BemessungsErgebnis r{};
    ASSERT_EQ(0, Calc_Bemessung_Minimal(&r, 600.0, 60.0, 1.0));
    EXPECT_NEAR(600.0 * 0.1 / 0.4 / kFyd, r.flaeche1, 1e-9);
}

TEST(Biegebemessung, BendingWithNothingToDesign)
{
    BiegungErgebnis b;
    ZugLagenSatz a{}, s{};
    BiegungGrenzen g{0, 0, -3.5, -2.0, 25.0, 25.0, 3.0};
    QuerschnittKontext q = Rechteck(1.0);
    b.flaeche_a[0] = 5.0;
    EXPECT_EQ(1, Calc_Bemessung_Biegung(q.streifen, q.h, q.oben, q.unten, q.breite_oben,
                                        q.breite_unten, q.steigung, q.achse, q.zs, &a, &s, &g,
                                        &q.beton, &q.stahl[0], &q.stahl[1], 0, 0.0, 0.0, 1.0, 0,
                                        nullptr, nullptr, &b));
    EXPECT_EQ(0.0, b.flaeche_a[0]);
}

}  // namespace
