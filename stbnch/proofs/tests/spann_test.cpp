// Stress proof against hand values: the cracked tie σs = N / (As1 + As2), the cracked rectangle
// σs = M / (z As) with k from the transformed section, the centric compression ε = -1 ‰ of the
// parabola (σc = -0.75 fcd), the uncracked section by its transformed second moment; the growth
// rules of the layers and the failures. Rectangle 30 × 60 cm, layers 5 cm from the edges, the
// plain laws of spann_satz.h.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "stbnch/proofs/tests/spann_satz.h"
#include "stbnch/proofs/spann.h"

namespace {

struct Fall {
    SpannSatz s;
    SpannungsnachweisRecord r;
    Fall()
    {
        Init_Spannungsnachweis_Record(&r);
        r.querschnittstyp = 0;
        r.b = 30.0;
        r.h = 60.0;
        r.d1 = r.d2 = 5.0;
        r.material_set = &s.m;
    }
    Fall& kraefte(double N, double M)
    {
        r.N_stahl = r.N_beton = N;
        r.M_stahl = r.M_beton = M;
        return *this;
    }
    Fall& bewehrung(double As1, double As2)
    {
        r.As1 = As1;
        r.As2 = As2;
        return *this;
    }
    Fall& grenzen(double zul_s, double zul_c, int modus)
    {
        r.zul_sigma_s = zul_s;
        r.zul_sigma_c = zul_c;
        r.bemessungsmodus = modus;
        return *this;
    }
    // Ring of outer radius 30 cm; inner radius 10 cm, both rings 5 cm from their edges.
    Fall& ring()
    {
        r.querschnittstyp = 3;
        r.h = 30.0;
        r.h_o = 10.0;
        return *this;
    }
    int run() { return Calc_Spannungsnachweis(0, &r); }
};

}  // namespace

TEST(Spannung, ResetOfTheRecord)
{
    SpannungsnachweisRecord r;
    std::memset(&r, 0x5a, sizeof r);
    Init_Spannungsnachweis_Record(&r);
    EXPECT_EQ(1, r.bemessungsmodus);
    EXPECT_EQ(nullptr, r.material_set);
    EXPECT_EQ(0.0, r.zul_sigma_s);
    EXPECT_EQ(0.0, r.sigma_c);
}

TEST(Spannung, NothingToProve)
{
    struct {
        double N, M, zul_s, zul_c, As1;
        int ergebnis;
    } faelle[] = {
        {200.0, 0.0, 0.0, 0.0, 5.0, 0},     // both limits off
        {0.0, 0.0, 100.0, 10.0, 5.0, 0},    // no steel pair
        {200.0, 0.0, 0.0, 0.0, -2.0, 1},    // an incoming failure stays one
    };
    for (const auto& c : faelle) {
        Fall f;
        f.kraefte(c.N, c.M).bewehrung(c.As1, 5.0).grenzen(c.zul_s, c.zul_c, 1);
        f.r.sigma_s1 = f.r.sigma_c = 7.0;
        EXPECT_EQ(c.ergebnis, f.run());
        EXPECT_EQ(c.ergebnis ? -1.0 : c.As1, f.r.As1);
        EXPECT_EQ(c.ergebnis ? -1.0 : 5.0, f.r.As2);
        EXPECT_EQ(0.0, f.r.sigma_s1);
        EXPECT_EQ(0.0, f.r.sigma_c);
    }
}

TEST(Spannung, CrackedTieAndBeam)
{
    // Tie N 200 kN on 5 + 5 cm²: σs = 200 / 10 = 20 kN/cm² = 200 MN/m² in both layers, no
    // concrete compression.
    Fall f;
    f.kraefte(200.0, 0.0).bewehrung(5.0, 5.0).grenzen(300.0, 10.0, 0);
    EXPECT_EQ(0, f.run());
    EXPECT_NEAR(200.0, f.r.sigma_s1, 0.01);
    EXPECT_NEAR(200.0, f.r.sigma_s2, 0.01);
    EXPECT_NEAR(0.0, f.r.sigma_c, 1e-9);
    EXPECT_EQ(5.0, f.r.As1);
    // Check mode without reinforcement, M 1 kNm: the tensile bottom gets 0.1 cm². Transformed
    // section with the parabola's initial modulus 2 fcd / |εc2| = 17000: n 11.765, ρ 6.061e-5,
    // k = √(2nρ + (nρ)²) - nρ = 0.03706, z = 55 (1 - k/3) = 54.32 cm, σs = 100 / (54.32 · 0.1)
    // = 184.1 MN/m².
    Fall g;
    g.kraefte(0.0, 1.0).grenzen(300.0, 0.0, 0);
    EXPECT_EQ(0, g.run());
    EXPECT_EQ(0.1, g.r.As1);
    EXPECT_EQ(0.0, g.r.As2);
    EXPECT_NEAR(184.1, g.r.sigma_s1, 184.1 * 0.005);
    // The circle starts with 1.0 cm² on its outer ring.
    Fall k;
    k.ring().kraefte(0.0, 1.0).grenzen(300.0, 0.0, 0);
    EXPECT_EQ(0, k.run());
    EXPECT_EQ(1.0, k.r.As1);
    EXPECT_EQ(0.0, k.r.As2);
    EXPECT_GT(k.r.sigma_s1, 0.0);
}

TEST(Spannung, BarsOfTheRing)
{
    // Tie on the ring: uniform strain, σs = N / (area of the bars represented).
    struct {
        double N, As1, As2, sigma;
    } faelle[] = {
        {320.0, 10.0, 0.0, 320.0},      // outer ring alone
        {320.0, 10.0, 5.0, 213.333},    // 16 inner bars: 320 / 15
        {320.0, 10.0, 0.25, 320.0},     // As2 / As1 = 1/40: no inner bar
        {160.0, 5.0, 10.0, 320.0},      // inner ring larger than the outer: not represented
    };
    for (const auto& c : faelle) {
        Fall f;
        f.ring().kraefte(c.N, 0.0).bewehrung(c.As1, c.As2).grenzen(400.0, 0.0, 0);
        EXPECT_EQ(0, f.run());
        EXPECT_NEAR(c.sigma, f.r.sigma_s1, 0.01) << c.As1 << " " << c.As2;
        EXPECT_EQ(0.0, f.r.sigma_s2);
    }
}

TEST(Spannung, SteelGrowth)
{
    // Tie N 200 kN, 5 + 5 cm², 100 MN/m² permitted: ratio 2 on the first pass raises by 1.1,
    // not √2.
    Fall f;
    f.kraefte(200.0, 0.0).bewehrung(5.0, 5.0).grenzen(100.0, 0.0, 2);
    EXPECT_EQ(0, f.run());
    EXPECT_NEAR(5.5, f.r.As1, 1e-9);
    EXPECT_NEAR(5.5, f.r.As2, 1e-9);
    EXPECT_NEAR(200.0, f.r.sigma_s1, 0.01);
    // Iterated: 200 / (2 As) ≤ 100 needs As ≥ 10 cm² per layer; the last step adds at most 0.1.
    Fall g;
    g.kraefte(200.0, 0.0).bewehrung(5.0, 5.0).grenzen(100.0, 0.0, 1);
    EXPECT_EQ(0, g.run());
    EXPECT_GE(g.r.As1, 10.0 - 1e-6);
    EXPECT_LT(g.r.As1, 10.1);
    EXPECT_NEAR(g.r.As1, g.r.As2, 1e-9);
    EXPECT_LE(g.r.sigma_s1, 100.0 * 1.0000001);
    EXPECT_GT(g.r.sigma_s1, 99.0);
}

TEST(Spannung, LaterPassGrowth)
{
    // Tie N 400 kN from no reinforcement: the solver fails until the layers carry it (ftd 460:
    // 4.4 cm² each), so the stress check runs on a later pass with r = σs / 100 ≈ 4.5. The area
    // before the growth is N / (2 σs) by equilibrium. 30 × 60: above 0.1 % of Ac (1.8 cm²) the
    // factor is 1.5; 100 × 100: below 0.1 % (10 cm²) it is √r.
    struct {
        double b, h;
        bool gross;
    } faelle[] = {{30.0, 60.0, true}, {100.0, 100.0, false}};
    for (const auto& c : faelle) {
        Fall f;
        f.r.b = c.b;
        f.r.h = c.h;
        f.kraefte(400.0, 0.0).grenzen(100.0, 0.0, 2);
        EXPECT_EQ(0, f.run());
        const double A = 400.0 / (2.0 * f.r.sigma_s1 * 0.1);  // cm²
        const double r = f.r.sigma_s1 / 100.0;
        EXPECT_GT(r, 4.0);
        EXPECT_NEAR(c.gross ? 1.5 : std::sqrt(r), f.r.As1 / A, 1e-6) << c.b;
        EXPECT_NEAR(f.r.As1, f.r.As2, 1e-9);
    }
}

TEST(Spannung, SymmetricLayers)
{
    // M 100 kNm on 5 + 5 cm²: the bottom layer (σs ≈ 100 / (0.9 · 55 · 5) · 10 ≈ 400 MN/m²)
    // grows by 1.1 on the first pass; the compressed top layer only when symmetric.
    for (int sym = 0; sym < 2; ++sym) {
        Fall f;
        f.kraefte(0.0, 100.0).bewehrung(5.0, 5.0).grenzen(100.0, 0.0, 2);
        f.r.symmetrisch = sym;
        EXPECT_EQ(0, f.run());
        EXPECT_NEAR(5.5, f.r.As1, 1e-9);
        EXPECT_NEAR(sym ? 5.5 : 5.0, f.r.As2, 1e-9);
        EXPECT_LT(f.r.sigma_s2, 0.0);
    }
}

TEST(Spannung, ConcreteGrowth)
{
    // Centric compression at ε = -1 ‰: parabola σc = -17 (1 - 0.5²) = -12.75 MN/m², steel
    // -200 MN/m²: N = -(0.18 · 12750 + 0.001 · 200000) = -2495 kN. Ratio 1.05 raises both layers
    // by 1.1, ratio 3 by 1.5.
    struct {
        double zul_c, faktor;
    } faelle[] = {{12.75 / 1.05, 1.1}, {12.75 / 3.0, 1.5}};
    for (const auto& c : faelle) {
        Fall f;
        f.kraefte(-2495.0, 0.0).bewehrung(5.0, 5.0).grenzen(0.0, c.zul_c, 2);
        EXPECT_EQ(0, f.run());
        EXPECT_NEAR(-12.75, f.r.sigma_c, 0.01);
        EXPECT_NEAR(5.0 * c.faktor, f.r.As1, 1e-9);
        EXPECT_NEAR(5.0 * c.faktor, f.r.As2, 1e-9);
    }
    // Check mode leaves the areas.
    Fall g;
    g.kraefte(-2495.0, 0.0).bewehrung(5.0, 5.0).grenzen(0.0, 4.25, 0);
    EXPECT_EQ(0, g.run());
    EXPECT_EQ(5.0, g.r.As1);
}

TEST(Spannung, NegativeBendingAlwaysRaisesTheBottomLayer)
{
    // 2 + 2 cm², M ±50 kNm: the yielded tension layer (≈ 88 kN) balances a compression zone of
    // about 2 cm, so the compression-side layer 5 cm from the edge lies in tension while the edge
    // is compressed beyond 1 ‰. Positive bending then raises only As1; the mirrored negative
    // bending raises As2 and, by the rule without a counterpart, As1 as well.
    Fall f;
    f.kraefte(0.0, 50.0).bewehrung(2.0, 2.0).grenzen(0.0, 0.5, 2);
    EXPECT_EQ(0, f.run());
    EXPECT_NEAR(3.0, f.r.As1, 1e-9);
    EXPECT_NEAR(2.0, f.r.As2, 1e-9);
    Fall g;
    g.kraefte(0.0, -50.0).bewehrung(2.0, 2.0).grenzen(0.0, 0.5, 2);
    EXPECT_EQ(0, g.run());
    EXPECT_NEAR(3.0, g.r.As1, 1e-9);
    EXPECT_NEAR(3.0, g.r.As2, 1e-9);
    EXPECT_NEAR(f.r.sigma_c, g.r.sigma_c, 1e-6);
}

TEST(Spannung, UncrackedSection)
{
    // M 100 kNm, 10 + 10 cm² at 25 cm from the centroid, n = 200000 / 33000 = 6.0606:
    // ideal I = 540000 + 2 · 10 · (n - 1) · 625 = 603258 cm⁴, net 540000 - 12500 = 527500,
    // gross 540000; σs1 = n M 25 / I, σc = -M 30 / I.
    struct {
        int art;
        double I;
    } faelle[] = {{2, 603257.6}, {1, 527500.0}, {0, 540000.0}};
    const double n = 200000.0 / 33000.0;
    for (const auto& c : faelle) {
        Fall f;
        f.kraefte(0.0, 100.0).bewehrung(10.0, 10.0).grenzen(300.0, 20.0, 0);
        f.r.zustand_I = 1;
        f.r.zustand_I_querschnitt = c.art;
        EXPECT_EQ(0, f.run());
        const double s1 = n * 10000.0 * 25.0 / c.I * 10.0;
        EXPECT_NEAR(s1, f.r.sigma_s1, s1 * 0.001) << c.art;
        EXPECT_NEAR(-s1, f.r.sigma_s2, s1 * 0.001) << c.art;
        EXPECT_NEAR(-10000.0 * 30.0 / c.I * 10.0, f.r.sigma_c, 0.005) << c.art;
    }
}

TEST(Spannung, Failures)
{
    // A limit exceeded in the uncracked state while designing; reinforcement as large as the
    // section (30 · 60 = 1800 cm²); a shape the context rejects.
    Fall f;
    f.kraefte(0.0, 100.0).bewehrung(10.0, 10.0).grenzen(10.0, 0.0, 1);
    f.r.zustand_I = 1;
    f.r.zustand_I_querschnitt = 2;
    Fall g;
    g.kraefte(0.0, 100.0).bewehrung(1000.0, 800.0).grenzen(300.0, 0.0, 1);
    Fall k;
    k.kraefte(0.0, 100.0).bewehrung(10.0, 10.0).grenzen(300.0, 0.0, 1);
    k.r.querschnittstyp = 4;
    for (Fall* x : {&f, &g, &k}) {
        EXPECT_EQ(1, x->run());
        EXPECT_EQ(-1.0, x->r.As1);
        EXPECT_EQ(-1.0, x->r.As2);
        EXPECT_EQ(0.0, x->r.sigma_s1);
        EXPECT_EQ(0.0, x->r.sigma_s2);
        EXPECT_EQ(0.0, x->r.sigma_c);
    }
}
