// Watertightness proof: the uncracked check by hand (flexural tensile strength
// (1 + 0.13 √(100/h)) 0.7 fctm against M zs / I), the closed cases of a section wholly in
// compression or tension, and the growth of the tension reinforcement. Slab strip b 100 cm,
// h 30 cm, layers 5 cm from the edges, C30/37 (fctm 2.9 MN/m²) and B500 of the shear tests.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "stbnch/proofs/dicht.h"
#include "stbnch/proofs/tests/schub_satz.h"

namespace {

struct Fall {
    SchubSatz s;
    DichtheitsnachweisRecord r;
    Fall(double N, double M, double x_erf)
    {
        Init_Dichtheitsnachweis_Record(&r);
        r.N = N;
        r.M = M;
        r.b = 100.0;
        r.h = 30.0;
        r.d2 = r.d1 = 5.0;
        r.material_set = &s.m;
        r.x_erf = x_erf;
        r.gamma = 1.0;
        r.As1 = 5.0;
        r.bemessen = 1;
    }
    int run() { return Calc_Dichtheitsnachweis(0, &r); }
};

}  // namespace

TEST(Dichtheit, ResetOfTheRecord)
{
    DichtheitsnachweisRecord r;
    std::memset(&r, 0x5a, sizeof r);
    Init_Dichtheitsnachweis_Record(&r);
    EXPECT_EQ(1, r.bemessungsmodus);
    EXPECT_EQ(nullptr, r.material_set);
    EXPECT_EQ(0.0, r.x_erf);
}

TEST(Dichtheit, NothingRequiredOrNoForces)
{
    Fall f(0.0, 50.0, 0.0);
    EXPECT_EQ(0, f.run());
    EXPECT_EQ(0.0, f.r.x);
    Fall g(0.0, 0.0, 30.0);
    EXPECT_EQ(0, g.run());
    EXPECT_EQ(-1.0, g.r.x);
}

TEST(Dichtheit, UncrackedCheck)
{
    // f_fl = (1 + 0.13 √(100/30)) · 0.7 · 2900 = 2511.8 kN/m²; M zs / I with I = 100 · 30³ / 12:
    // M 20 kNm gives 20 · 0.15 / 0.00225 / 2511.8 = 0.5308.
    Fall f(0.0, 20.0, 100.0);
    f.r.x_erf_bezogen = 1;
    f.r.ungerissen_nachweis = 1;
    EXPECT_EQ(0, f.run());
    EXPECT_NEAR(0.5308, f.r.ausnutzung, 0.0001);
    EXPECT_EQ(300.0, f.r.x);
    EXPECT_EQ(300.0, f.r.x_0);
    // M 37.696 kNm is 1.0005 of it: counted as 1.0, still uncracked.
    Fall g(0.0, 37.69604, 100.0);
    g.r.x_erf_bezogen = 1;
    g.r.ungerissen_nachweis = 1;
    EXPECT_EQ(0, g.run());
    EXPECT_EQ(1.0, g.r.ausnutzung);
    EXPECT_EQ(300.0, g.r.x);
    // Without the check: 2.0.
    Fall h(-500.0, 0.0, 100.0);
    EXPECT_EQ(0, h.run());
    EXPECT_EQ(2.0, h.r.ausnutzung);
}

TEST(Dichtheit, WhollyCompressedOrInTension)
{
    // Compression throughout: the full depth 300 mm; a required depth above it is reduced to it.
    Fall f(-500.0, 0.0, 400.0);
    EXPECT_EQ(0, f.run());
    EXPECT_EQ(300.0, f.r.x);
    EXPECT_EQ(300.0, f.r.x_erf);
    // Tension throughout: no compression zone, a failure unless allowed.
    Fall g(200.0, 0.0, 50.0);
    g.r.As2 = 5.0;
    EXPECT_EQ(1, g.run());
    EXPECT_EQ(0.0, g.r.x);
    EXPECT_EQ(-1.0, g.r.As1);
    Fall h(200.0, 0.0, 50.0);
    h.r.As2 = 5.0;
    h.r.x_null_zulassen = 1;
    EXPECT_EQ(0, h.run());
    EXPECT_EQ(5.0, h.r.As1);
}

TEST(Dichtheit, GrowthOfTheTensionReinforcement)
{
    // The zone of the cracked strip under M 50 kNm with 5 cm² at the bottom.
    Fall f(0.0, 50.0, 290.0);
    f.r.bemessungsmodus = 0;
    EXPECT_EQ(1, f.run());  // check only: too shallow
    EXPECT_EQ(-1.0, f.r.As1);
    const double x = f.r.x;
    ASSERT_GT(x, 10.0);
    ASSERT_LT(x, 150.0);
    // The zone of a bottom area a, by a check-only call.
    auto zone = [](double a) {
        Fall c(0.0, 50.0, 290.0);
        c.r.As1 = a;
        c.r.bemessungsmodus = 0;
        c.run();
        return c.r.x;
    };
    // The design raises the bottom by √(x_erf / x) while that ratio is 1.21 or more, else by 1.1,
    // until the zone is deep enough; the top (compressed) stays without steel.
    for (double verhaeltnis : {1.5, 1.1}) {
        const double x_erf = verhaeltnis * x;
        double a = 5.0;
        for (double xa = x; xa < x_erf; xa = zone(a)) {
            const double q = x_erf / xa;
            a *= q >= 1.21 ? std::sqrt(q) : 1.1;
        }
        Fall g(0.0, 50.0, x_erf);
        EXPECT_EQ(0, g.run()) << verhaeltnis;
        EXPECT_NEAR(a, g.r.As1, 1e-9) << verhaeltnis;
        EXPECT_GE(g.r.x, x_erf);
        EXPECT_NEAR(x, g.r.x_0, 1e-9);
        EXPECT_EQ(0.0, g.r.As2);
    }
    // One design step leaves the zone too shallow: the proof reports the failure.
    Fall k(0.0, 50.0, 1.5 * x);
    k.r.bemessungsmodus = 2;
    EXPECT_EQ(1, k.run());
    EXPECT_EQ(-1.0, k.r.As1);
    // Symmetric: both layers grow and stay equal.
    Fall m(0.0, 50.0, 1.5 * x);
    m.r.symmetrisch = 1;
    EXPECT_EQ(0, m.run());
    EXPECT_GT(m.r.As1, 5.0);
    EXPECT_EQ(m.r.As1, m.r.As2);
}
