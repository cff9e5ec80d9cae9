// The strain-dependent safety factor and the start and failure forms of a design result.
#include <gtest/gtest.h>

#include "stbnch/section/bemessung_zustand.h"

namespace {

// The factor is 1.75 from a strain of 0.003 upwards, 2.1 at zero and below, and linear between:
// 0.0015 lies halfway, so 2.1 - 0.35 / 2 = 1.925.
TEST(BemessungZustand, SafetyFactorOverTheSteelStrain)
{
    struct Fall {
        double eps, gamma;
    } faelle[] = {
        {0.003, 1.75}, {0.02, 1.75}, {-0.0001, 2.1}, {0.0, 2.1}, {0.0015, 1.925}, {0.001, 1.75 + 0.35 * 2 / 3},
    };
    for (const Fall& f : faelle) EXPECT_NEAR(f.gamma, Calc_Gamma_Dehnung(f.eps), 1e-12) << f.eps;
    // A given factor this close to zero, of either sign, counts as not given and the strain
    // decides; 1.5 is passed through unchanged.
    EXPECT_NEAR(1.925, Select_Gamma(9e-6, 0.0015), 1e-12);
    EXPECT_NEAR(1.925, Select_Gamma(-9e-6, 0.0015), 1e-12);
    EXPECT_EQ(1.5, Select_Gamma(1.5, 0.0015));
}

TEST(BemessungZustand, ResultAtTheStartAndAfterAFailure)
{
    BemessungsErgebnis r;
    // Non-zero values first, so that a zero afterwards proves the reset wrote the field.
    r.eps_oben = r.hebelarm = r.flaeche = r.ring_anteil = 3.0;
    r.flags = 3;
    r.feste_lagen = 2;
    Reset_BemessungsErgebnis(&r);
    EXPECT_EQ(0.0, r.eps_oben);
    EXPECT_EQ(0.0, r.hebelarm);
    EXPECT_EQ(0.0, r.ring_anteil);
    EXPECT_EQ(0, r.flags);
    EXPECT_EQ(2, r.feste_lagen);  // not among the cleared fields
    r.eps_unten = 0.01;
    r.sicherheit = 1.75;
    // The failure form marks depth, lever arm and areas with -1, but sets strains and safety
    // factor to 0.
    Clear_BemessungsErgebnis(&r);
    EXPECT_EQ(0.0, r.eps_unten);
    EXPECT_EQ(-1.0, r.z_druck);
    EXPECT_EQ(-1.0, r.hebelarm);
    EXPECT_EQ(-1.0, r.flaeche1);
    EXPECT_EQ(-1.0, r.flaeche);
    EXPECT_EQ(0.0, r.sicherheit);
}

}  // namespace
