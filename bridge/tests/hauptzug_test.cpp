// Principal tensile stresses of box girders: the thin-walled box and the shear stresses of the
// shear forces in its webs. Lengths m, forces kN, stresses MN/m2.
#include <gtest/gtest.h>

#include <cmath>

#include "brnach01.h"
#include "dwqb.h"

namespace {

// Box 2 m wide and 2 m high between the wall axes, cantilevers of 1 m; web 1 on the left.
const double kY[6] = {-1, 1, 1, -1, -2, 2};
const double kZ[6] = {1, 1, -1, -1, 1, 1};

void Levels(double* z)
{
    for (int i = 0; i < HAUPTZUG_NIVEAUS; ++i) z[i] = kZ[3] - i * (kZ[3] - kZ[0]) / 30.0;
}

TEST(Hauptzug, SymmetricBoxSharesTheShearForceEquallyBetweenItsWebs)
{
    const HauptzugKastenDicken t = {0.25, 0.4, 0.2, 0.4, 0.25, 0.25};
    ASSERT_EQ(0, Build_Hauptzug_Kastenmodell(kY, kZ, t));
    EXPECT_EQ(10, Dwqb_Export.knotenAnzahl);
    EXPECT_EQ(10, Dwqb_Export.linienAnzahl);
    EXPECT_EQ(1, Dwqb_Export.zellenAnzahl);
    double z[HAUPTZUG_NIVEAUS], tau1[HAUPTZUG_NIVEAUS], tau2[HAUPTZUG_NIVEAUS];
    Levels(z);
    const double Qz = 1000.0;
    Calc_Hauptzug_Steg_Schub(0, z, 0.0, Qz, tau1);
    Calc_Hauptzug_Steg_Schub(1, z, 0.0, Qz, tau2);
    double sum = 0.0;  // Simpson of tau t dz over web 1, h = 2/30
    for (int i = 0; i < HAUPTZUG_NIVEAUS; ++i) {
        EXPECT_NEAR(tau1[i], tau2[i], 1e-9);
        sum += (i == 0 || i == 30 ? 1.0 : i % 2 ? 4.0 : 2.0) * tau1[i] * 0.4;
    }
    sum *= (2.0 / 30.0) / 3.0;
    // Each web carries Qz / 2 = 500 kN = 0.5 MN (the shear flow keeps one sign over the web).
    EXPECT_NEAR(0.5, sum, 1e-6);
    // The largest shear stress lies near the centroid, not at the flanges.
    EXPECT_GT(tau1[15], tau1[0]);
    EXPECT_GT(tau1[15], tau1[30]);
    Init_DWQB();
}

TEST(Hauptzug, LevelsOutsideAWebGetNoShear)
{
    const HauptzugKastenDicken t = {0.25, 0.4, 0.2, 0.4, 0.25, 0.25};
    ASSERT_EQ(0, Build_Hauptzug_Kastenmodell(kY, kZ, t));
    double z[HAUPTZUG_NIVEAUS], tau[HAUPTZUG_NIVEAUS];
    for (int i = 0; i < HAUPTZUG_NIVEAUS; ++i) z[i] = 2.0 + i;
    Calc_Hauptzug_Steg_Schub(0, z, 100.0, 100.0, tau);
    for (double v : tau) EXPECT_EQ(0.0, v);
    Init_DWQB();
}

} // namespace
