// Section integration: concrete blocks against the closed forms of the parabola-rectangle and
// the tension branch, the internal forces with layers, the balancing layer area and the lever arm.
#include <gtest/gtest.h>

#include <cmath>

#include "stbnch/section/bemessung_zustand.h"
#include "stbnch/section/querschnitt_kontext.h"
#include "stbnch/section/tests/rechteck.h"
#include "stbnch/section/schnittgroessen.h"

namespace {

const double kPi = 3.141592653589793;

QuerschnittKontext Vorgabe()
{
    QuerschnittKontext q;
    Init_QuerschnittKontext(&q);
    return q;
}

TEST(Schnittgroessen, UniformCompressionOfARectangle)
{
    const QuerschnittKontext q = Vorgabe();
    double N, M;
    ASSERT_EQ(1, Calc_Schnittgroessen_Dehnungsebene(&q, nullptr, nullptr, 0, -0.002, -0.002, 0, &N, &M));
    EXPECT_NEAR(-17500.0 * 0.2, N, 1e-9);  // kN
    EXPECT_NEAR(0.0, M, 1e-9);             // about zs = 0.1 m
    // About the top edge.
    Calc_Beton_Resultierende(&q.beton, q.streifen, q.oben, q.unten, q.steigung, q.achse, -0.002,
                             -0.002, 0.0, q.h, &N, &M);
    EXPECT_NEAR(-3500.0 * 0.1, M, 1e-9);
    Calc_Beton_Resultierende(&q.beton, q.streifen, q.oben, q.unten, q.steigung, q.achse, -0.002,
                             -0.002, 0.0, 0.0, &N, &M);
    EXPECT_EQ(0.0, N);
}

TEST(Schnittgroessen, ParabolaRectangleBlockInBothDirections)
{
    const QuerschnittKontext q = Vorgabe();
    double N, M;
    // 0 at the top, εcu at the bottom (κ < 0): the block at the bottom.
    Calc_Beton_Resultierende(&q.beton, q.streifen, q.oben, q.unten, q.steigung, q.achse, 0.0,
                             -0.0035, 0.0, q.h, &N, &M);
    EXPECT_NEAR(-kBlockAlpha * 17500.0 * 0.2, N, 1e-6);
    EXPECT_NEAR(2833.3, std::fabs(N), 0.05);
    EXPECT_NEAR(N * (0.2 - kBlockKa * 0.2), M, 1e-6);
    // εcu at the top, tension below a neutral axis at 0.08 m: the block of depth 0.08 m.
    Calc_Beton_Resultierende(&q.beton, q.streifen, q.oben, q.unten, q.steigung, q.achse, -0.0035,
                             0.0035 * 0.12 / 0.08, 0.0, q.h, &N, &M);
    EXPECT_NEAR(-kBlockAlpha * 17500.0 * 0.08, N, 1e-6);
    EXPECT_NEAR(N * kBlockKa * 0.08, M, 1e-6);
}

TEST(Schnittgroessen, TensionBranchCurveThenPlateau)
{
    QuerschnittKontext q = Vorgabe();
    q.beton.fct = 2000.0;
    q.beton.eps_ct_spitze = 0.0001;
    q.beton.eps_ct_grenze = 0.00015;
    double N, M;
    // 0 at the top to 0.0002 at the bottom: parabola up to z = 0.1 (2/3 fct), plateau to 0.15.
    Calc_Beton_Resultierende(&q.beton, q.streifen, q.oben, q.unten, q.steigung, q.achse, 0.0,
                             0.0002, 0.0, q.h, &N, &M);
    EXPECT_NEAR(2000.0 * 0.1 * 2.0 / 3.0 + 2000.0 * 0.05, N, 1e-6);
    // Moment about the top: parabola centroid at 5/8 of its length from z = 0, plateau at 0.125.
    EXPECT_NEAR(2000.0 * 0.1 * 2.0 / 3.0 * 0.0625 + 100.0 * 0.125, M, 1e-6);
    // The same block turned over (κ < 0).
    Calc_Beton_Resultierende(&q.beton, q.streifen, q.oben, q.unten, q.steigung, q.achse, 0.0002,
                             0.0, 0.0, q.h, &N, &M);
    EXPECT_NEAR(233.333333, N, 1e-5);
    // Without a tension limit a stretched depth carries nothing.
    q.beton.eps_ct_grenze = 0.0;
    Calc_Beton_Resultierende(&q.beton, q.streifen, q.oben, q.unten, q.steigung, q.achse, 0.0,
                             0.0002, 0.0, q.h, &N, &M);
    EXPECT_EQ(0.0, N);
}

TEST(Schnittgroessen, CircleUnderUniformCompression)
{
    QuerschnittKontext q = Vorgabe();
    Setup_Kreis_Streifen(&q, 0.25, 0.0);
    double N, M;
    Calc_Schnittgroessen_Dehnungsebene(&q, nullptr, nullptr, 0, -0.003, -0.003, 0, &N, &M);
    EXPECT_NEAR(-17500.0 * kPi * 0.0625, N, 1e-6);
    EXPECT_NEAR(0.0, M, 1e-9);
    // εcu at the top edge down to 0 at the bottom: curved strips, a resultant above the centre.
    Calc_Schnittgroessen_Dehnungsebene(&q, nullptr, nullptr, 0, -0.0035, 0.0, 0, &N, &M);
    EXPECT_LT(N, 0.0);
    EXPECT_GT(M, 0.0);
}

TEST(Schnittgroessen, LayersFixedLayersAndTheLawOfEachLayer)
{
    QuerschnittKontext q = Vorgabe();
    q.stahl[0].fy = q.stahl[0].fy_d = 300000.0;  // law 1 differs, so that its use shows
    const double areas[2] = {0.001, 0.002};
    const double gleich[2] = {0.16, 0.16};
    double N, M;
    // Uniform 0.01: layer 1 (the upper of two at one depth) law 1, layer 0 law 2.
    Calc_Schnittgroessen_Dehnungsebene(&q, areas, gleich, 2, 0.01, 0.01, 0, &N, &M);
    EXPECT_NEAR(0.002 * 300000.0 + 0.001 * 500000.0, N, 1e-6);
    EXPECT_NEAR(N * (0.16 - 0.1), M, 1e-6);
    // All layers law 3.
    Calc_Schnittgroessen_Dehnungsebene(&q, areas, gleich, 2, 0.01, 0.01, 1, &N, &M);
    EXPECT_NEAR(0.003 * 500000.0, N, 1e-6);
    // Fixed layers with law 4, strain from the plane.
    q.feste_lagen = 1;
    q.feste_flaeche[0] = 0.001;
    q.feste_tiefe[0] = 0.2;
    Calc_Schnittgroessen_Dehnungsebene(&q, nullptr, nullptr, 0, 0.0, 0.001, 0, &N, &M);
    EXPECT_NEAR(0.001 * 210000.0, N, 1e-9);
    EXPECT_NEAR(210.0 * 0.1, M, 1e-9);
}

TEST(Schnittgroessen, MoreThan64LayersAreRefused)
{
    const QuerschnittKontext q = Vorgabe();
    double areas[65] = {}, depths[65] = {};
    double N = 1.0, M = 1.0;
    EXPECT_EQ(0, Calc_Schnittgroessen_Dehnungsebene(&q, areas, depths, 65, -0.002, -0.002, 0, &N, &M));
    EXPECT_EQ(0.0, N);
    EXPECT_EQ(0.0, M);
    EXPECT_EQ(1, Calc_Schnittgroessen_Dehnungsebene(&q, areas, depths, 64, -0.002, -0.002, 0, &N, &M));
}

TEST(Schnittgroessen, BalancingAreaOfALayerGroup)
{
    const QuerschnittKontext q = Vorgabe();
    const StahlGesetz laws[2] = {q.stahl[2], q.stahl[2]};
    const double depths[2] = {0.15, 0.17};
    double S0, S1, S2, Nc, Mc, M, As;
    // εcu at the top, 0.01 at the bottom: both layers yield (500000 kN/m²); As balances N = 0.
    double r = Calc_Lagenkraefte(&q, laws, depths, 2, 0.0, -0.0035, 0.01, &S0, &S1, &S2, &Nc, &Mc,
                                 &M, &As);
    EXPECT_NEAR(1e6, S0, 1e-6);
    EXPECT_NEAR(500000.0 * (0.05 + 0.07), S1, 1e-6);
    EXPECT_NEAR(-Nc / 1e6, As, 1e-12);
    EXPECT_NEAR(0.0, r, 1e-9);
    EXPECT_NEAR(As * S1 + Mc, M, 1e-9);
    // Layers without stress (a law of modulus 0): As 0, the residual is the target minus Nc.
    StahlGesetz leer[2] = {q.stahl[2], q.stahl[2]};
    for (StahlGesetz& g : leer) g.es = g.es_d = 0.0;
    r = Calc_Lagenkraefte(&q, leer, depths, 2, 100.0, -0.0035, 0.01, &S0, &S1, &S2, &Nc, &Mc, &M, &As);
    EXPECT_NEAR(0.0, S0, 1e-6);
    EXPECT_EQ(0.0, As);
    EXPECT_NEAR(100.0 - Nc, r, 1e-6);
}

TEST(Schnittgroessen, LeverArmOfTheTensionLayers)
{
    BemessungsLagen.anzahl = 3;
    const QuerschnittKontext q = Vorgabe();
    const double tiefe[3] = {0.03, 0.15, 0.17};
    for (int i = 0; i < 3; ++i) BemessungsLagen.lage[i] = {q.stahl[2], 0.001, tiefe[i]};
    KreisRadiusZuschlag = 0.0;
    // The top layer is compressed: the two equal tension forces act at 0.16.
    EXPECT_NEAR(0.16, Calc_Hebelarm(3, q.beton, -0.0035, 0.01, 0.2), 1e-12);
    EXPECT_EQ(-1.0, Calc_Hebelarm(3, q.beton, -0.002, -0.001, 0.2));
    EXPECT_EQ(-1.0, Calc_Hebelarm(0, q.beton, -0.0035, 0.01, 0.2));
    BemessungsLagen.anzahl = 0;
}

}  // namespace
