#include "bridge_grades.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

TEST(BridgeGrades, ConcreteC25AndLightweight)
{
    BetonSorte b;
    std::memset(&b, 0, sizeof b);
    Init_Beton_C_Grade(&b, 3, 0, 1800.0);
    EXPECT_STREQ(b.name, "C25/30");
    EXPECT_DOUBLE_EQ(b.f_ck, 25000.0);
    EXPECT_DOUBLE_EQ(b.alpha, 0.85);
    EXPECT_DOUBLE_EQ(b.density, 2200.0);  // normal weight ignores the density given
    EXPECT_DOUBLE_EQ(b.eps_c1, -0.0022);
    EXPECT_DOUBLE_EQ(b.eps_c2u, -0.0035);
    EXPECT_EQ(b.e_automatic, 1);
    EXPECT_DOUBLE_EQ(b.E_cm, Calc_E_c_Tangent(25000.0));

    BetonSorte l;
    std::memset(&l, 0, sizeof l);
    Init_Beton_C_Grade(&l, 3, 1, 1800.0);
    EXPECT_STREQ(l.name, "LC25/28");
    EXPECT_DOUBLE_EQ(l.alpha, 0.80);
    EXPECT_DOUBLE_EQ(l.density, 1800.0);
    EXPECT_NEAR(l.E_cm, b.E_cm * (1800.0 / 2200.0) * (1800.0 / 2200.0), 1e-3);
    EXPECT_NEAR(l.eps_c1, -1.2 * 33000.0 / (9500000.0 * std::cbrt(33.0)), 1e-12);
    EXPECT_DOUBLE_EQ(l.eps_c1u, l.eps_c1);
}

TEST(BridgeGrades, ConcreteIndexAboveTableKeepsValues)
{
    BetonSorte b;
    std::memset(&b, 0, sizeof b);
    std::strcpy(b.name, "frei");
    b.f_ck = 1234.0;
    Init_Beton_C_Grade(&b, 20, 1, 1600.0);
    EXPECT_STREQ(b.name, "frei");
    EXPECT_DOUBLE_EQ(b.f_ck, 1234.0);
    EXPECT_EQ(b.lightweight, 1);
    EXPECT_DOUBLE_EQ(b.density, 1600.0);
}

TEST(BridgeGrades, TangentModulus)
{
    // C12/15: f_cm 20, alpha_i 0.8 + 20 / 440.
    EXPECT_NEAR(Calc_E_c_Tangent(12000.0), (0.8 + 20.0 / 440.0) * 9500000.0 * std::cbrt(20.0),
                1e-6);
    EXPECT_NEAR(Calc_E_c_Tangent(12000.0), 21.80e6, 0.01e6);
    // f_cm / 440 at or above 0.2: the factor is 1.
    EXPECT_DOUBLE_EQ(Calc_E_c_Tangent(90000.0), 9500000.0 * std::cbrt(98.0));
}

TEST(BridgeGrades, SteelBSt500)
{
    BetonstahlSorte s;
    std::memset(&s, 0, sizeof s);
    Init_Betonstahl_BSt500_Grade(&s, 1);
    EXPECT_STREQ(s.name, "BSt 500 (B)");
    EXPECT_DOUBLE_EQ(s.f_tk, 525000.0);
    EXPECT_DOUBLE_EQ(s.eps_su, 0.025);
    EXPECT_DOUBLE_EQ(s.E_s, 200000000.0);
    std::strcpy(s.name, "x");
    Init_Betonstahl_BSt500_Grade(&s, 2);
    EXPECT_STREQ(s.name, "x");
}

}  // namespace
