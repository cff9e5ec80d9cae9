// Closed-formula section values of basic shapes and rolled profiles, against hand calculations
// (units of the dimensions; code 99 in cm).
#include <gtest/gtest.h>

#include <cmath>

#include "dozuriro/thin_walled/dwqb.h"

namespace {

const double kPi = 3.14159265358979323846;

TEST(Grundform, RectangleTorsionUsesItsTwoCoefficients)
{
    double v[17];
    const float square[2] = {1, 1};
    ASSERT_EQ(0, Calc_Grundform_Querschnittswerte(1, square, v, 17));
    EXPECT_NEAR(0.208, v[1], 1e-12);                              // W_T = alpha l s^2
    EXPECT_NEAR((1 - 0.63 + 0.052) / 3, v[10], 1e-12);           // I_T = beta l s^3, 0.1407
    EXPECT_NEAR(1.0 / 12, v[8], 1e-12);
    EXPECT_NEAR(1.0 / 6, v[2], 1e-12);                            // I/(h/2)
    EXPECT_NEAR(-1.0 / 6, v[3], 1e-12);
    EXPECT_NEAR(2.0 / 3, v[6], 1e-12);
    EXPECT_NEAR(-0.5, v[13], 1e-12);
    EXPECT_NEAR(1.0, v[16], 1e-12);

    // 1 x 4: m = 4 takes the formula (1 - 0.63/4)/3 = 0.28083 for alpha.
    const float slab[2] = {1, 4};
    Calc_Grundform_Querschnittswerte(1, slab, v, 17);
    EXPECT_NEAR(0.2808333333 * 4, v[1], 1e-9);
    EXPECT_NEAR((1 - 0.63 / 4 + 0.052 / 1024) / 3 * 4, v[10], 1e-12);
    // m = 1.6 between the tabled 1.5 and 1.7: 0.231 + 0.006/2.
    const float r16[2] = {1.6f, 1};
    Calc_Grundform_Querschnittswerte(1, r16, v, 17);
    EXPECT_NEAR(0.234 * 1.6, v[1], 1e-6);
}

TEST(Grundform, CountDecidesWhatIsWritten)
{
    const float rect[2] = {2, 3};
    double v[20];
    struct Case {
        int n;
        int last_written;  // index of the last value written, -1 none
    } cases[] = {{1, 0}, {12, 11}, {17, 16}, {20, 19}, {0, -1}};
    for (const Case& c : cases) {
        for (double& x : v) x = 7.0;
        Calc_Grundform_Querschnittswerte(1, rect, v, c.n);
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(i > c.last_written, v[i] == 7.0) << c.n << " " << i;
        if (c.n >= 12) {
            EXPECT_EQ(0.0, v[11]);
        }
    }
    Calc_Grundform_Querschnittswerte(1, rect, v, 20);
    EXPECT_EQ(0.0, v[17]);
    EXPECT_DOUBLE_EQ(6.0, v[0]);
    EXPECT_DOUBLE_EQ(3.0, v[16]);

    // Other codes only convert SI values, four of them whatever the count.
    const float si[4] = {0.01f, 0.0f, 2e-4f, 3e-4f};
    for (double& x : v) x = 7.0;
    Calc_Grundform_Querschnittswerte(5, si, v, 1);
    EXPECT_NEAR(100.0, v[0], 1e-3);
    EXPECT_EQ(0.0, v[1]);
    EXPECT_NEAR(300.0, v[2], 1e-3);
    EXPECT_NEAR(200.0, v[3], 1e-3);
    EXPECT_EQ(7.0, v[4]);
    Calc_Grundform_Querschnittswerte(0, si, v, 6);
    EXPECT_EQ(0.0, v[5]);
}

TEST(Grundform, TeeISectionCircleAndGivenValues)
{
    double v[17];
    // T: b = 1, h_w = 1, t_w = 0.2, t_f = 0.2: z_s = 0.4, I_y = 0.0533333, e_lo = 0.8.
    const float tee[4] = {1, 1, 0.2f, 0.2f};
    Calc_Grundform_Querschnittswerte(2, tee, v, 17);
    EXPECT_NEAR(0.4, v[0], 1e-6);
    EXPECT_NEAR(0.4, v[12], 1e-6);
    EXPECT_NEAR(0.0533333, v[8], 1e-6);
    EXPECT_NEAR(0.0533333 / 0.8, v[2], 1e-6);
    EXPECT_NEAR(-0.0533333 / 0.4, v[3], 1e-6);
    EXPECT_NEAR(1.2, v[16], 1e-6);

    // Symmetric I as code 3: t = 0.2 flanges 1 wide, web 1 x 0.1: z_s = 0.7 (half of 1.4).
    const float beam[6] = {0.2f, 1, 1, 0.1f, 0.2f, 1};
    Calc_Grundform_Querschnittswerte(3, beam, v, 17);
    EXPECT_NEAR(0.5, v[0], 1e-6);
    EXPECT_NEAR(0.7, v[12], 1e-6);
    // 2 x 0.2 (0.6^2 + 0.04/12) + 0.1/12.
    EXPECT_NEAR(0.4 * (0.36 + 0.04 / 12) + 0.1 / 12, v[8], 1e-6);
    EXPECT_NEAR(0.5, v[14], 1e-6);

    const float solid[2] = {2, 0}, ring[2] = {2, 1};
    Calc_Grundform_Querschnittswerte(4, solid, v, 17);
    EXPECT_NEAR(kPi, v[0], 1e-12);
    EXPECT_NEAR(2.0 * kPi / 3, v[6], 1e-12);
    EXPECT_NEAR(kPi / 2, v[10], 1e-12);  // I_T = 2 I = pi r^4/2
    EXPECT_NEAR(kPi / 4, v[2], 1e-12);
    Calc_Grundform_Querschnittswerte(4, ring, v, 17);
    EXPECT_NEAR(0.75 * kPi / 2, v[7], 1e-12);

    // Given SI values, moduli 0: the edges at +-h/2, +-b/2 (cm).
    float si[13] = {0.01f, 2e-4f, 1e-4f, 5e-5f, 0.2f, 0.4f};
    Calc_Grundform_Querschnittswerte(99, si, v, 17);
    EXPECT_NEAR(100.0, v[0], 1e-3);
    EXPECT_NEAR(20000.0, v[8], 1e-1);
    EXPECT_NEAR(20000.0 / 20.0, v[2], 1e-2);
    EXPECT_NEAR(-20000.0 / 20.0, v[3], 1e-2);
    EXPECT_NEAR(10000.0 / 10.0, v[4], 1e-2);
    EXPECT_NEAR(5000.0, v[10], 1e-2);
    EXPECT_EQ(0.0, v[1]);
    si[9] = 1e-3f;  // W_y,top: e = 20000e-6/1e-3 = 20 cm
    Calc_Grundform_Querschnittswerte(99, si, v, 17);
    EXPECT_NEAR(1000.0, v[2], 1e-2);
}

TEST(Profilform, FamiliesWithoutRuleAndFlagZero)
{
    ProfilQuerschnittswerte o;
    const float v[6] = {20, 10, 1, 2, 3, 4};
    EXPECT_EQ(0, Calc_Profilform_Querschnittswerte(1, v, 6, nullptr));
    for (int code : {0, 8, 12}) {
        o.A = 5;
        EXPECT_EQ(0, Calc_Profilform_Querschnittswerte(code, v, 6, &o)) << code;
        EXPECT_EQ(0.0, o.A);
    }
    EXPECT_EQ(0, Calc_Profilform_Querschnittswerte(1, nullptr, 6, &o));
    EXPECT_EQ(1, Calc_Profilform_Querschnittswerte(1, v, 0, &o));
    EXPECT_EQ(0, o.inhalt);
    EXPECT_EQ(0.0, o.A);
    EXPECT_EQ(0.0, o.I_T);
}

TEST(Profilform, ISectionChannelAndAngle)
{
    ProfilQuerschnittswerte o;
    const float i[4] = {20, 10, 1, 2};  // h, b, t_w, t_f
    ASSERT_EQ(1, Calc_Profilform_Querschnittswerte(1, i, 6, &o));
    EXPECT_EQ(6, o.inhalt);
    EXPECT_NEAR(56.0, o.A, 1e-12);
    EXPECT_NEAR((10 * 8000 - 9 * 4096) / 12.0, o.I_1, 1e-9);
    EXPECT_NEAR(2 * 2 * 1000 / 12.0 + 16 / 12.0, o.I_2, 1e-9);
    EXPECT_NEAR(o.I_1 / 10, o.W_1p, 1e-9);
    EXPECT_NEAR(-o.I_1 / 10, o.W_1n, 1e-9);
    EXPECT_EQ(0.0, o.phi);
    // 2 x 0.0725 x 2.125^4 + (2 (10 - 1.26) 8 + 16)/3.
    EXPECT_NEAR(0.145 * std::pow(2.125, 4) + (2 * 8.74 * 8 + 16) / 3, o.I_T, 1e-9);

    const float c[4] = {20, 10, 1, 2};
    Calc_Profilform_Querschnittswerte(3, c, 2, &o);
    EXPECT_GT(o.y_s, 0.0);  // towards the web
    EXPECT_NEAR(0.0, o.z_s, 1e-12);
    // Flanges centred at 0, web (16) at 4.5: y_s = 16 x 4.5/56.
    EXPECT_NEAR(16 * 4.5 / 56, o.y_s, 1e-12);

    // Equal-leg angle 10 x 10 x 1: principal axes at 45 degrees, moduli from the turned corners.
    const float l[4] = {10, 10, 1, 1};
    Calc_Profilform_Querschnittswerte(5, l, 2, &o);
    EXPECT_NEAR(kPi / 4, std::fabs(o.phi), 1e-9);
    EXPECT_NEAR(19.0, o.A, 1e-12);
    EXPECT_GT(o.I_1, 0.0);
    EXPECT_NE(o.I_1, o.I_2);
    EXPECT_NE(0.0, o.W_1p);
    EXPECT_NE(0.0, o.W_2n);
}

TEST(Profilform, HollowSections)
{
    ProfilQuerschnittswerte o;
    const float chs[4] = {4, 0, 2, 0};  // t = D/2: solid
    Calc_Profilform_Querschnittswerte(7, chs, 6, &o);
    EXPECT_NEAR(kPi * 4, o.A, 1e-12);           // pi D^2/4
    EXPECT_NEAR(kPi * 256 / 32, o.I_T, 1e-12);  // pi D^4/32
    EXPECT_NEAR(kPi * 256 / 64, o.I_1, 1e-12);
    EXPECT_NEAR(o.I_1 / 2, o.W_1p, 1e-12);
    EXPECT_EQ(4.0, o.b);

    // Square box 10 x 10, walls 1: Bredt 4 A_m^2 t/u = 4 x 81^2/36 = 729.
    const float rhs[4] = {10, 10, 1, 1};
    Calc_Profilform_Querschnittswerte(4, rhs, 6, &o);
    EXPECT_NEAR(729.0, o.I_T, 1e-9);
    EXPECT_NEAR(36.0, o.A, 1e-12);
    EXPECT_NEAR((10000 - 8 * 512) / 12.0, o.I_1, 1e-9);

    // Unequal flanges: h 20, t_o 2, t_u 1, t_w 1, b_o 10, b_u 6.
    const float u[6] = {20, 2, 1, 1, 10, 6};
    Calc_Profilform_Querschnittswerte(13, u, 2, &o);
    EXPECT_EQ(10.0, o.b);
    // Areas 20 at -9, 6 at 9.5, 17 at 0.5: z_s = (-180 + 57 + 8.5)/43.
    EXPECT_NEAR((-180 + 57 + 8.5) / 43, o.z_s, 1e-12);
    EXPECT_NEAR(o.I_2 / 5, o.W_2p, 1e-12);
}

} // namespace
