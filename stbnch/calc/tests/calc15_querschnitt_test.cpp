// Section values, bar layouts of circles and rings, the net maxima, the old codes' safety factor
// and the variant of the bending design.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "calc15_biegung.h"
#include "calc15_querschnitt.h"
#include "querschnitt_kontext.h"

namespace {

TEST(Calc15Querschnitt, SecondMomentsAndCentroids)
{
    auto r = std::make_unique<Calc15Record>();
    std::memset(r.get(), 0, sizeof *r);
    QuerschnittKontext q;
    Init_QuerschnittKontext(&q);
    // Rectangle 30 × 50: b h³/12 = 312500 cm⁴, stored × 1e-4; zs 25 cm, 0.25 m in the context.
    r->Querschnittstyp = QT_RECHTECK;
    r->Breite = 30.0, r->Hoehe = 50.0;
    Calc_Querschnittswerte_15(r.get(), &q);
    EXPECT_NEAR(31.25, r->Traegheitsmoment, 1e-12);
    EXPECT_EQ(25.0, r->Schwerpunktabstand);
    EXPECT_EQ(0.25, q.zs);
    // T-beam h 60, web 20, flange 100 × 15: zs 18.75 from the top, I 686250 cm⁴ (by hand).
    r->Querschnittstyp = QT_PLATTENBALKEN;
    r->Hoehe = 60.0, r->Breite = 20.0, r->Gurtbreite = 100.0, r->Gurtdicke = 15.0;
    Calc_Querschnittswerte_15(r.get(), &q);
    EXPECT_NEAR(18.75, r->Schwerpunktabstand, 1e-12);
    EXPECT_NEAR(68.625, r->Traegheitsmoment, 1e-9);
    EXPECT_NEAR(0.1875, q.zs, 1e-14);
    // A flange as high as the section leaves no web: 0.
    r->Gurtdicke = 60.0;
    Calc_Querschnittswerte_15(r.get(), &q);
    EXPECT_EQ(0.0, r->Traegheitsmoment);
    EXPECT_EQ(0.0, r->Schwerpunktabstand);
    // Ring R 30, ri 20: π/64 (60⁴ - 40⁴) cm⁴.
    r->Querschnittstyp = QT_KREIS;
    r->Hoehe = 30.0, r->Gurtdicke = 20.0;
    Calc_Querschnittswerte_15(r.get(), &q);
    EXPECT_NEAR(3.141592653589793 / 64.0 * (12960000.0 - 2560000.0) * 1e-4, r->Traegheitsmoment,
                1e-9);
    EXPECT_EQ(30.0, r->Schwerpunktabstand);
}

TEST(Calc15Querschnitt, BarsOfARing)
{
    double a[64], z[64];
    int m = -1;
    struct Fall {
        double As2;  // × As1
        bool ring;
        int ring2, bars;
    } faelle[] = {{0.5, true, 16, 48}, {0.99, true, 31, 63}, {2.0, true, 0, 32},
                  {0.5, false, 0, 32}, {0.0, true, 0, 32}};
    for (const Fall& f : faelle) {
        const double As1 = 0.0032;
        const int n = Setup_Kreis_Lagen_15(0.3, 0.25, 0.15, As1, f.As2 * As1, f.ring, a, z, &m);
        EXPECT_EQ(f.ring2, m) << f.As2;
        EXPECT_EQ(f.bars, n) << f.As2;
        double summe = 0.0;
        for (int i = 0; i < n; ++i) summe += a[i];
        EXPECT_NEAR(As1 + (m ? f.As2 * As1 : 0.0), summe, 1e-15);
        EXPECT_NEAR(0.1e-3, a[n - 1], 1e-15);  // ring 1: As1 / 32
        EXPECT_NEAR(0.3 + 0.25, z[n - 32 + 8], 1e-12);  // bar 8 of ring 1 at 90°
    }
}

TEST(Calc15Querschnitt, SecondaryDirectionOfANet)
{
    double m[4] = {10.0, 1.0, 1.0, 10.0};
    Merge_Netz_Maxima_15(m, 0.2);
    EXPECT_EQ(10.0, m[0]);
    EXPECT_EQ(2.0, m[2]);
    EXPECT_EQ(2.0, m[1]);
    EXPECT_EQ(10.0, m[3]);
    double n[4] = {10.0, 1.0, 1.0, 10.0};
    Merge_Netz_Maxima_15(n, 0.001);
    EXPECT_EQ(1.0, n[2]);
}

TEST(Calc15Biegung, SafetyFactorOfTheOldCodes)
{
    EXPECT_DOUBLE_EQ(1.75, Calc_Gamma_Stahldehnung(3.0));
    EXPECT_DOUBLE_EQ(2.1, Calc_Gamma_Stahldehnung(0.0));
    EXPECT_DOUBLE_EQ(2.1, Calc_Gamma_Stahldehnung(-0.5));
    EXPECT_DOUBLE_EQ(1.925, Calc_Gamma_Stahldehnung(1.5));
    EXPECT_DOUBLE_EQ(1.75, Calc_Gamma_Stahldehnung(5.0));
}

TEST(Calc15Biegung, VariantByEccentricity)
{
    // h 50 cm: e = |M/N| · 100 / h. N -1000 kN, M 100 kNm: e = 0.2 < k 0.35: symmetric.
    uint32_t f = 0, f2 = 0;
    int zw = 0;
    EXPECT_EQ(1, Select_Biege_Variante(0, -1000, 100, 50, 5, 5, 25, 0.35, &f, &f2, &zw));
    EXPECT_EQ(0x4000002u, f);
    EXPECT_EQ(0x2000u, f2);
    // e = 2 within 10 k: medium eccentricity, asymmetric unless mode 3.
    f = f2 = 0;
    EXPECT_EQ(0, Select_Biege_Variante(0, -100, 100, 50, 5, 5, 25, 0.35, &f, &f2, &zw));
    EXPECT_EQ(0u, f);
    EXPECT_EQ(0x2000u, f2);
    // Tension 500 kN at e = 10 cm below the centroid: between the layers.
    f = f2 = 0;
    EXPECT_EQ(0, Select_Biege_Variante(1, 500, 50, 50, 5, 5, 25, 0.35, &f, &f2, &zw));
    EXPECT_EQ(1, zw);
    EXPECT_EQ(0u, f | f2);
    EXPECT_EQ(1, Select_Biege_Variante(3, 500, 50, 50, 5, 5, 25, 0.35, &f, &f2, &zw));
    EXPECT_EQ(0, Select_Biege_Variante(2, -1000, 100, 50, 5, 5, 25, 0.35, &f, &f2, &zw));
}

}  // namespace
