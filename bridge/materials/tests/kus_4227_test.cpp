// Creep and shrinkage after DIN 4227 part 1 (Ac mm², u mm, d_ef cm, ages days, eps in 10⁻⁵).
#include "bridge/materials/br_kus.h"

#include <gtest/gtest.h>

#include <cstring>

#include "bridge/testing/sheet_clicks.h"
#include "platform/zelkwin/zw_test.h"

namespace {

// Ac = 1 m², u = 4 m: 2 Ac / u = 50 cm.
const double kAc = 1e6, kU = 4000.0;

KuSParameter4227 Vorgabe(void)
{
    KuSParameter4227 b;
    std::memset(&b, 0, sizeof b);
    Init_KuS_Parameter_4227(&b);
    return b;
}

TEST(BridgeCreep4227, DefaultsAndTheEffectiveThickness)
{
    KuSParameter4227 b;
    std::memset(&b, 0x5A, sizeof b);
    double k_ef;
    std::memcpy(&k_ef, reinterpret_cast<unsigned char*>(&b) + 36, 8);
    Init_KuS_Parameter_4227(&b);
    double nach;
    std::memcpy(&nach, reinterpret_cast<unsigned char*>(&b) + 36, 8);
    EXPECT_EQ(std::memcmp(&k_ef, &nach, 8), 0);  // offset 36 is not written
    EXPECT_EQ(+b.lage, 2);
    EXPECT_EQ(+b.anzSpalten, 2);
    EXPECT_EQ(+b.epsS0, -32.0);
    EXPECT_EQ(+b.t0[4], 14.0);
    EXPECT_EQ(+b.t[1], 36500.0);
    EXPECT_EQ(+b.phiT[2], 3.43);
    EXPECT_EQ(+b.epsST[0], -28.19);

    // Outdoors k_ef = 1.5: d_ef = 1.5 * 2 * 10⁶ / 4000 / 10 = 75 cm.
    const KuSParameter4227 v = Vorgabe();
    Get_KuS_Spalte_4227(&v, kAc, kU, 0);
    EXPECT_NEAR(KuSArbeit4227.dEf, 75.0, 1e-12);
    EXPECT_EQ(+KuSArbeit4227.lage, 3);
    EXPECT_EQ(+KuSArbeit4227.kEf, 1.5);
}

TEST(BridgeCreep4227, CoefficientTables)
{
    // Age 14, group 0: 40 cm curve 0.34 + 4/40 * 0.22 = 0.362, 80 cm 0.292 + 0.1 * 0.158 = 0.3078;
    // at 75 cm 0.362 + 35/40 (0.3078 - 0.362).
    EXPECT_NEAR(Get_Kf_Beiwert(14, 0, 75), 0.314575, 1e-9);
    EXPECT_EQ(Get_Kf_Beiwert(20000, 1, 20), Get_Kf_Beiwert(10000, 1, 20));  // held at 10000 days
    EXPECT_NEAR(Get_Kf_Beiwert(100, 2, 200), 0.499, 1e-12);  // held at the 160 cm curve
    EXPECT_NEAR(Get_Ks_Beiwert(365, 75), 0.38075 + 0.875 * (0.186 - 0.38075), 1e-9);
    EXPECT_EQ(Get_Ks_Beiwert(3, 2), Get_Ks_Beiwert(3, 5));
    EXPECT_EQ(Get_Kv_Beiwert(0.2), 0.296);
    EXPECT_EQ(Get_Kv_Beiwert(2500), 1.0);
    EXPECT_NEAR(Get_Kv_Beiwert(351), 0.838 + 151.0 / 200 * 0.082, 1e-12);
    // Age factor at 28 days: 0.75 on curve 0, 0.75 + 14/31 * 0.07 = 0.7816 on 1 and 2, else 0.8.
    EXPECT_NEAR(Get_Betonalter_Factor(28, 0), 0.75, 1e-12);
    EXPECT_NEAR(Get_Betonalter_Factor(28, 1), 0.781613, 1e-6);
    EXPECT_NEAR(Get_Betonalter_Factor(28, 2), 0.781613, 1e-6);
    EXPECT_EQ(Get_Betonalter_Factor(28, 5), 0.8);
    EXPECT_EQ(Get_Betonalter_Factor(-3, 0), 0.556);
    EXPECT_EQ(Get_Betonalter_Factor(1000, 1), 0.9);
    // Between two table points, and the mean of equal keys.
    EXPECT_EQ(Interpolate_Linear(5, 3, 10, 3, 10), 10.0);
    EXPECT_EQ(Interpolate_Linear(2, 0, 0, 4, 8), 4.0);
}

TEST(BridgeCreep4227, ColumnComputation)
{
    KuSParameter4227 b = Vorgabe();
    Get_KuS_Spalte_4227(&b, kAc, kU, 0);
    KuSArbeit4227.t0 = 0.5;
    KuSArbeit4227.t = 0.3;
    Calc_KuS_Spalte_4227(kAc, kU);
    // Both ages become 1 day: k_f and k_s differences vanish, k_v(0) = 0.296.
    EXPECT_EQ(+KuSArbeit4227.t0, 1.0);
    EXPECT_EQ(+KuSArbeit4227.t, 1.0);
    EXPECT_NEAR(KuSArbeit4227.kV, 0.296, 1e-12);
    EXPECT_NEAR(KuSArbeit4227.phiT, 0.1184, 1e-12);

    // The defaults, column 1 (t0 14, t 365, d_ef 75, group 0):
    // phi_t = 2.0 (0.700377 - 0.314575) + 0.4 * 0.89991, eps = -32 (0.2103437 - 0.013775).
    KuSArbeit4227.anzSpalten = 2;
    Calc_KuS_Spalten_4227(&b, kAc, kU);
    EXPECT_NEAR(b.phiT[0], 1.131568, 1e-5);
    EXPECT_NEAR(b.epsST[0], -6.290198, 1e-5);
    EXPECT_NEAR(b.dEf, 75.0, 1e-12);
    EXPECT_EQ(+b.kEf, 1.5);

    // Modes 3 and 4 keep their values; no perimeter leaves the column as it was.
    b.modus[1] = 3;
    b.phiT[1] = 4.4;
    Calc_KuS_Spalten_4227(&b, kAc, kU);
    EXPECT_EQ(+b.phiT[1], 4.4);
    KuSParameter4227 c = Vorgabe();
    KuSArbeit4227.anzSpalten = 2;
    Calc_KuS_Spalten_4227(&c, kAc, 0.0);
    EXPECT_EQ(+c.phiT[0], 3.43);
}

TEST(BridgeCreep4227Sheet, ModeTwoKeepsTheEnteredCoefficient)
{
    ZW_Reset_Layer();
    KuSParameter4227 b = Vorgabe();
    b.modus[1] = 2;  // the basic values are shared: both columns on entered values
    Click_Through({{"choice", 188, nullptr}, {"float", 200, "3"}}, 3);
    EXPECT_EQ(Edit_KuS_Parameter_4227(&b, kAc, kU), 1);
    End_Clicks();
    EXPECT_EQ(+b.modus[0], 2);
    EXPECT_EQ(+b.kEf, 3.0);
    // d_ef = 0.2 * 3 * 10⁶ / 4000 = 150 cm, as the sheet showed it.
    EXPECT_NEAR(b.dEf, 150.0, 1e-12);
    Get_KuS_Spalte_4227(&b, kAc, kU, 0);
    EXPECT_EQ(+KuSArbeit4227.kEf, 3.0);
    const double kf = Get_Kf_Beiwert(365, 0, 150) - Get_Kf_Beiwert(14, 0, 150);
    EXPECT_NEAR(b.phiT[0], 2.0 * kf + 0.4 * Get_Kv_Beiwert(351), 1e-12);
}

TEST(BridgeCreep4227Sheet, CancelRestoresAndOkSharesTheSituation)
{
    ZW_Reset_Layer();
    KuSParameter4227 b = Vorgabe();
    KuSParameter4227 vorher;
    std::memcpy(&vorher, &b, sizeof b);
    Click_Through({{"choice", 157, nullptr}, {"choice", 256, nullptr}, {"float", 180, "700"}}, 1);
    EXPECT_EQ(Edit_KuS_Parameter_4227(&b, kAc, kU), 0);
    End_Clicks();
    EXPECT_EQ(std::memcmp(&b, &vorher, sizeof b), 0);

    // In water: eps_s0 +10, phi_f0 0.8, k_ef 30 for both columns.
    Click_Through({{"choice", 157, nullptr}}, 3);
    EXPECT_EQ(Edit_KuS_Parameter_4227(&b, kAc, kU), 1);
    End_Clicks();
    EXPECT_EQ(+b.lage, 0);
    EXPECT_EQ(+b.kEf, 30.0);
    EXPECT_EQ(+b.epsS0, 10.0);
    EXPECT_NEAR(b.dEf, 30.0 * 50.0, 1e-9);
    EXPECT_GT(+b.epsST[1], 0.0);  // swelling in water
}

}  // namespace
