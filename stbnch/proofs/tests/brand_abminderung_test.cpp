// Concrete and steel at elevated temperature against EN 1992-1-2: Table 3.1 (concrete), Table
// 3.2a (reinforcing steel), the thermal strains of 3.3.1 and 3.4, the tensile reduction of
// 3.2.2.2 and the simplified curves of 4.2.4.
#include <gtest/gtest.h>

#include "stbnch/proofs/brand_abminderung.h"

namespace {

TEST(BrandAbminderung, ConcreteTableValuesOfTheStandard)
{
    // Table 3.1, siliceous and calcareous normal-weight concrete, fc,θ/fck, εc1,θ, εcu1,θ.
    struct Fall {
        double theta, silikat, kalk, eps_c1, eps_cu1;
    } faelle[] = {
        {300, 0.85, 0.91, 7.0, 27.5},
        {500, 0.60, 0.74, 15.0, 32.5},
        {700, 0.30, 0.43, 25.0, 37.5},
    };
    for (const Fall& f : faelle) {
        double fc = 0, eps_c1 = 0, eps_cu1 = 0;
        Calc_Beton_Abminderung(f.theta, 0, 0, 0, &fc, nullptr, &eps_c1, &eps_cu1, nullptr);
        EXPECT_NEAR(f.silikat, fc, 1e-12) << f.theta;
        EXPECT_NEAR(f.eps_c1, eps_c1, 1e-9) << f.theta;  // per mille
        EXPECT_NEAR(f.eps_cu1, eps_cu1, 1e-9) << f.theta;
        EXPECT_NEAR(f.kalk, Get_Betonabminderung(1, 0, 0, f.theta), 1e-12) << f.theta;
    }
    // Between the rows linear: 350 °C siliceous (0.85 + 0.75)/2.
    EXPECT_NEAR(0.80, Get_Betonabminderung(0, 0, 0, 350), 1e-12);
    // Outside the rows: the end values.
    EXPECT_DOUBLE_EQ(1.0, Get_Betonabminderung(0, 0, 0, 0));
    EXPECT_DOUBLE_EQ(0.0, Get_Betonabminderung(0, 0, 0, 1500));
    // High-strength class 3 at 400 °C: 0.45; an unknown class gives 0.
    EXPECT_NEAR(0.45, Get_Betonabminderung(0, 3, 0, 400), 1e-12);
    EXPECT_DOUBLE_EQ(0.0, Get_Betonabminderung(0, 4, 0, 400));
}

TEST(BrandAbminderung, ReinforcingSteelTableValuesOfTheStandard)
{
    // Table 3.2a, hot-rolled: fsy,θ/fyk, fsp,θ/fyk, Es,θ/Es.
    struct Fall {
        double theta, fy, fp, es;
    } faelle[] = {
        {400, 1.00, 0.42, 0.70},
        {500, 0.78, 0.36, 0.60},
        {600, 0.47, 0.18, 0.31},
    };
    for (const Fall& f : faelle) {
        double fy = 0, fp = 0, es = 0;
        Calc_Stahl_Abminderung(f.theta, 0, 0, 0, 0, &fy, &fp, &es, nullptr);
        EXPECT_NEAR(f.fy, fy, 1e-12) << f.theta;
        EXPECT_NEAR(f.fp, fp, 1e-12) << f.theta;
        EXPECT_NEAR(f.es, es, 1e-12) << f.theta;
    }
    // Cold-worked fsy at 500 °C: 0.67; class X at 400 °C: 0.90.
    double fy = 0;
    Calc_Stahl_Abminderung(500, 1, 0, 0, 0, &fy, nullptr, nullptr, nullptr);
    EXPECT_NEAR(0.67, fy, 1e-12);
    Calc_Stahl_Abminderung(400, 0, 0, 0, 1, &fy, nullptr, nullptr, nullptr);
    EXPECT_NEAR(0.90, fy, 1e-12);
    // 1150 °C lies halfway between 0.02 (1100) and 0 (1200).
    Calc_Stahl_Abminderung(1150, 0, 0, 0, 0, &fy, nullptr, nullptr, nullptr);
    EXPECT_NEAR(0.01, fy, 1e-12);
}

TEST(BrandAbminderung, TemperatureOfAReduction)
{
    const double* t = Brand_Tabelle_Beton_Silikat;
    EXPECT_DOUBLE_EQ(20, Get_Temperatur_Zur_Abminderung(t, 1.01));
    EXPECT_DOUBLE_EQ(100, Get_Temperatur_Zur_Abminderung(t, 1.0));  // end of the plateau
    EXPECT_NEAR(500, Get_Temperatur_Zur_Abminderung(t, 0.60), 1e-9);
    EXPECT_NEAR(550, Get_Temperatur_Zur_Abminderung(t, 0.525), 1e-9);
    EXPECT_DOUBLE_EQ(1200, Get_Temperatur_Zur_Abminderung(t, 0.0));
}

TEST(BrandAbminderung, ThermalStrainsByTheClosedForms)
{
    // 3.3.1 siliceous at 500 °C: -1.8e-4 + 9e-6·500 + 2.3e-11·500³ = 0.007195; plateau 14e-3.
    EXPECT_NEAR(0.007195, Calc_Temperaturdehnung_Beton(500, 0), 1e-12);
    EXPECT_NEAR(0.014, Calc_Temperaturdehnung_Beton(900, 0), 1e-15);
    // Calcareous at 400 °C: -1.2e-4 + 2.4e-3 + 1.4e-11·6.4e7 = 0.003176; plateau 12e-3.
    EXPECT_NEAR(0.003176, Calc_Temperaturdehnung_Beton(400, 1), 1e-12);
    EXPECT_NEAR(0.012, Calc_Temperaturdehnung_Beton(805, 1), 1e-15);
    EXPECT_DOUBLE_EQ(0.0, Calc_Temperaturdehnung_Beton(10, 0));
    double eps = 0;
    Calc_Beton_Abminderung(500, 0, 0, 0, nullptr, nullptr, nullptr, nullptr, &eps);
    EXPECT_NEAR(7.195, eps, 1e-9);  // per mille
    Calc_Beton_Abminderung(120, 2, 0, 0, nullptr, nullptr, nullptr, nullptr, &eps);
    EXPECT_NEAR(0.8, eps, 1e-12);  // lightweight: 8e-6 per K over 100 K
    // 3.4 reinforcing steel at 500 °C: -2.416e-4 + 6e-3 + 0.4e-8·2.5e5 = 0.0067584; 11e-3
    // between 750 and 860 °C; 2e-5·1000 - 6.2e-3 = 0.0138 at 1000 °C.
    struct Fall {
        double theta, eps;
    } stahl[] = {{500, 6.7584}, {800, 11.0}, {1000, 13.8}, {20, 0.0}};
    for (const Fall& f : stahl) {
        Calc_Stahl_Abminderung(f.theta, 0, 0, 0, 0, nullptr, nullptr, nullptr, &eps);
        EXPECT_NEAR(f.eps, eps, 1e-9) << f.theta;
    }
}

TEST(BrandAbminderung, TensileStrengthAndAlternativeStrains)
{
    // 3.2.2.2: 1 up to 100 °C, 1 - (θ - 100)/500 above, never negative.
    double fct = 0, eps_c1 = 0;
    Calc_Beton_Abminderung(350, 0, 0, 0, nullptr, &fct, nullptr, nullptr, nullptr);
    EXPECT_NEAR(0.5, fct, 1e-12);
    Calc_Beton_Abminderung(80, 0, 0, 0, nullptr, &fct, nullptr, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(1.0, fct);
    Calc_Beton_Abminderung(700, 0, 0, 0, nullptr, &fct, nullptr, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(0.0, fct);
    // Alternative εc1: 2.5 per mille below 20 °C, 0 from 1200 °C, the table between.
    Calc_Beton_Abminderung(10, 0, 0, 1, nullptr, nullptr, &eps_c1, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(2.5, eps_c1);
    Calc_Beton_Abminderung(1200, 0, 0, 1, nullptr, nullptr, &eps_c1, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(0.0, eps_c1);
    Calc_Beton_Abminderung(500, 0, 0, 1, nullptr, nullptr, &eps_c1, nullptr, nullptr);
    EXPECT_NEAR(9.5, eps_c1, 1e-9);
}

TEST(BrandAbminderung, SimplifiedCurves)
{
    // 4.2.4.2 (class N): (1600 - θ)/1500 from 100 to 400 °C, (900 - θ)/625 up to 900 °C.
    EXPECT_DOUBLE_EQ(1.0, Get_Betonabminderung(0, 0, 2, 90));
    EXPECT_NEAR(0.9, Get_Betonabminderung(0, 0, 2, 250), 1e-12);
    EXPECT_NEAR(0.64, Get_Betonabminderung(0, 0, 2, 500), 1e-12);
    EXPECT_DOUBLE_EQ(0.0, Get_Betonabminderung(0, 0, 2, 950));
    // 4.2.4.3 reinforcing steel in tension: 0.57 + 0.13·(500 - 450)/100 = 0.635 at 450 °C,
    // 0.1 + 0.47·100/200 = 0.335 at 600 °C; prestressing steel (8300 - 12·500)·0.0002 = 0.46.
    struct Fall {
        double theta;
        int kind;
        double ks;
    } faelle[] = {{450, 0, 0.635}, {600, 0, 0.335}, {250, 0, 0.85}, {500, 1, 0.46},
                  {300, 1, 0.8}, {900, 1, 300.0 / 5500}, {1300, 0, 0.0}};
    for (const Fall& f : faelle) {
        double fy = -1, fp = -1;
        Calc_Stahl_Abminderung(f.theta, 0, f.kind, 1, 0, &fy, &fp, nullptr, nullptr);
        EXPECT_NEAR(f.ks, fy, 1e-12) << f.theta;
        EXPECT_NEAR(f.ks, fp, 1e-12) << f.theta;
    }
    // Only one of the two asked: both left as they are.
    double fy = -1, fp = -1;
    Calc_Stahl_Abminderung(450, 0, 0, 1, 0, &fy, nullptr, nullptr, nullptr);
    Calc_Stahl_Abminderung(450, 0, 0, 1, 0, nullptr, &fp, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(-1, fy);
    EXPECT_DOUBLE_EQ(-1, fp);
}

}  // namespace
