// Gross section values, edge stresses and principal stresses of the parametric shapes, against
// hand calculations (cm, cm², cm⁴; kN, kNm; MN/m²).
#include <gtest/gtest.h>

#include <cmath>

#include "stbnch/section/param_querschnitt.h"

namespace {

const double kPi = 3.141592653589793;

struct Werte {
    double A, Iy, zs, Iz, fifth;
};

Werte Werte_Von(int shape, double h, double b, double hf = 0, double bf = 0, double hu = 0,
                double bu = 0, int* result = nullptr)
{
    Werte w = {9, 9, 9, 9, 9};
    const int r = Calc_Param_Querschnittswerte(shape, h, b, hf, bf, hu, bu, &w.A, &w.Iy, &w.zs,
                                               &w.Iz, &w.fifth);
    if (result) *result = r;
    return w;
}

TEST(ParamQuerschnitt, ValuesOfTheShapes)
{
    struct Fall {
        int shape;
        double h, b, hf, bf, hu, bu;
        double A, Iy, zs, Iz;
    } faelle[] = {
        // 20 × 40: b h³/12 = 320000/3, h b³/12 = 80000/3
        {0, 40, 20, 0, 0, 0, 0, 800, 320000.0 / 3, 20, 80000.0 / 3},
        // flange 100 × 15 on a web 20 × 45: zs = (1500·7.5 + 900·37.5) / 2400 = 18.75,
        // Iy = 28125 + 1500·11.25² + 151875 + 900·18.75² = 686250
        {1, 60, 20, 15, 100, 0, 0, 2400, 686250, 18.75, 1280000},
        // no flange: the rectangle of the web
        {1, 40, 20, 0, 100, 0, 0, 800, 320000.0 / 3, 20, 80000.0 / 3},
        // symmetric I: flanges 40 × 10 around a web 10 × 40: zs 30,
        // Iy = 2·(40·1000/12 + 400·25²) + 10·40³/12
        {2, 60, 10, 10, 40, 10, 40, 1200, 2 * (40000.0 / 12 + 400 * 625) + 640000.0 / 12, 30,
         2 * 10 * 64000.0 / 12 + 40 * 1000.0 / 12},
        // ring R 30, r 20: π (900 - 400), π/4 (30⁴ - 20⁴)
        {3, 30, 0, 20, 0, 0, 0, 500 * kPi, 162500 * kPi, 30, 162500 * kPi},
        {9, 30, 20, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Fall& f : faelle) {
        int r = -1;
        const Werte w = Werte_Von(f.shape, f.h, f.b, f.hf, f.bf, f.hu, f.bu, &r);
        EXPECT_EQ(1, r);
        EXPECT_NEAR(f.A, w.A, 1e-9 * f.A + 1e-12) << f.shape;
        EXPECT_NEAR(f.Iy, w.Iy, 1e-9 * f.Iy + 1e-12) << f.shape;
        EXPECT_NEAR(f.zs, w.zs, 1e-12) << f.shape;
        EXPECT_NEAR(f.Iz, w.Iz, 1e-9 * f.Iz + 1e-12) << f.shape;
        EXPECT_EQ(0.0, w.fifth);
    }
    int r = -1;
    const Werte w = Werte_Von(4, 40, 20, 0, 0, 0, 0, &r);
    EXPECT_EQ(0, r);
    EXPECT_EQ(0.0, w.A + w.Iy + w.zs + w.Iz);
    // A T-section whose flange takes the whole height has no web: its values are the flange's.
    EXPECT_DOUBLE_EQ(40.0 * 100.0, Werte_Von(1, 40, 20, 40, 100).A);
}

TEST(ParamQuerschnitt, EdgeStressOfBothMomentsAndTheNormalForce)
{
    // Rectangle b 20 × h 40 cm. My 20 kNm at the bottom edge: Wy = b h²/6 = 5333.3 cm³,
    // σ = 0.020 MNm / 5.3333e-3 m³ = 3.75 MN/m². Mz 10 kNm at y = 10 cm: Wz = h b²/6 =
    // 2666.7 cm³, σ = -0.010 / 2.6667e-3 = -3.75 MN/m². N -800 kN: -0.8 MN / 0.08 m² = -10.
    struct Fall {
        double N, My, Mz, y, z, sigma;
    } faelle[] = {
        {0, 20, 0, 0, 40, 3.75},   {0, 20, 0, 0, 0, -3.75},   {0, 0, 10, 10, 20, -3.75},
        {0, 0, 10, -10, 0, 3.75},  {-800, 0, 0, 5, 5, -10.0}, {-800, 20, 10, 10, 40, -10.0},
    };
    for (const Fall& f : faelle) {
        double s = 99.0;
        EXPECT_EQ(1, Calc_Param_Randspannung(0, 40, 20, 0, 0, 0, 0, f.N, f.My, f.Mz, f.y, f.z, &s));
        EXPECT_NEAR(f.sigma, s, 1e-9) << f.N << " " << f.My << " " << f.Mz;
    }
    double s = 99.0;
    EXPECT_EQ(0, Calc_Param_Randspannung(4, 40, 20, 0, 0, 0, 0, 1, 1, 1, 1, 1, &s));
    EXPECT_EQ(0.0, s);
}

TEST(ParamQuerschnitt, PrincipalStressesOfARectangle)
{
    double s1, s2, tau, sum;
    // Shear only, V 100 kN on 20 × 40: τmax = 1.5 V / A = 1.5 · 0.1 MN / 0.08 m² = 1.875 MN/m²
    // at mid-depth, where σ1 = τ and σ2 = -τ.
    ASSERT_EQ(1, Calc_Hauptspannungen(0, 40, 20, 0, 0, 0, 0, 0, 0, 100, &s1, &s2, &tau, &sum));
    EXPECT_NEAR(1.875, tau, 1e-9);
    EXPECT_NEAR(1.875, s1, 1e-9);
    EXPECT_NEAR(-1.875, s2, 1e-9);
    EXPECT_NEAR(3.75, sum, 1e-9);
    // Bending only, My 20 kNm: edges ±3.75 MN/m², no shear.
    ASSERT_EQ(1, Calc_Hauptspannungen(0, 40, 20, 0, 0, 0, 0, 0, 20, 0, &s1, &s2, &tau, &sum));
    EXPECT_NEAR(3.75, s1, 1e-9);
    EXPECT_NEAR(-3.75, s2, 1e-9);
    EXPECT_EQ(0.0, tau);
    // A T-section without flange behaves as the rectangle of its web.
    double t1, t2, tt, ts;
    Calc_Hauptspannungen(1, 40, 20, 0, 80, 0, 0, -100, 5, 100, &t1, &t2, &tt, &ts);
    Calc_Hauptspannungen(0, 40, 20, 0, 0, 0, 0, -100, 5, 100, &s1, &s2, &tau, &sum);
    EXPECT_NEAR(s1, t1, 1e-9);
    EXPECT_NEAR(s2, t2, 1e-9);
    EXPECT_NEAR(tau, tt, 1e-9);
    EXPECT_EQ(0, Calc_Hauptspannungen(4, 40, 20, 0, 0, 0, 0, 0, 0, 100, &s1, &s2, &tau, &sum));
    EXPECT_EQ(0.0, s1 + s2 + tau + sum);
}

TEST(ParamQuerschnitt, ShearOfAFlangedSection)
{
    // T 60 × web 20, flange 100 × 15 (zs 18.75, Iy 686250 cm⁴), V 100 kN. At the web just
    // below the flange the first moment is 1500 · 11.25 = 16875 cm³; the largest τ is at the
    // centroid: S = 16875 + 20 · 3.75 · 1.875 = 17015.625 cm³, τ = V S / (b Iy) =
    // 100 · 17015.625 / (20 · 686250) kN/cm² = 1.2397 MN/m² — the 11 depths step 6 cm and
    // pass 18 cm: S(18) = 16875 + 20 · 3 · (18.75 - 16.5) = 17010, τ = 1.23934 MN/m².
    double s1, s2, tau, sum;
    Calc_Hauptspannungen(1, 60, 20, 15, 100, 0, 0, 0, 0, 100, &s1, &s2, &tau, &sum);
    EXPECT_NEAR(100.0 * 17010.0 / (20.0 * 686250.0) * 10.0, tau, 1e-9);
}

}  // namespace
