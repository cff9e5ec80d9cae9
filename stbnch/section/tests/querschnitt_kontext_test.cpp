// Section context: defaults, the concrete and steel laws, the strips of the parametric shapes and
// of circles, and the set-up from a material set.
#include <gtest/gtest.h>

#include <cmath>

#include "stbnch/section/querschnitt_kontext.h"
#include "material/stbmat.h"
#include "material/stbmat_gesetze.h"

namespace {

const double kPi = 3.141592653589793;

// Area of the strips (trapezoids between their edge widths), m².
double Streifenflaeche(const QuerschnittKontext& q)
{
    double a = 0.0;
    for (int i = 0; i < q.streifen; ++i)
        a += (q.unten[i] - q.oben[i]) * (q.breite_oben[i] + q.breite_unten[i]) / 2.0;
    return a;
}

TEST(QuerschnittKontext, DefaultIsAOneMetreWideRectangle)
{
    QuerschnittKontext q;
    Init_QuerschnittKontext(&q);
    EXPECT_EQ(1, q.streifen);
    EXPECT_DOUBLE_EQ(0.2, q.h);
    EXPECT_DOUBLE_EQ(0.1, q.zs);
    EXPECT_DOUBLE_EQ(1.0, q.achse[0]);
    EXPECT_DOUBLE_EQ(0.03, q.d_oben);
    EXPECT_DOUBLE_EQ(0.16, q.d_unten);
    EXPECT_DOUBLE_EQ(17500.0, q.beton.fc);
    EXPECT_DOUBLE_EQ(-0.0035, q.beton.eps_cu);
    for (const StahlGesetz& s : q.stahl) {
        EXPECT_DOUBLE_EQ(500000.0, s.fy);
        EXPECT_DOUBLE_EQ(210000000.0, s.es_d);
    }
    EXPECT_EQ(0, q.feste_lagen);
}

TEST(QuerschnittKontext, ConcreteLawOfTheDefaults)
{
    QuerschnittKontext q;
    Init_QuerschnittKontext(&q);
    // kN/m²: parabola -fc (1 - (1 - ε/εc2)²), the plateau beyond εc2 (no cut at εcu), no tension.
    EXPECT_DOUBLE_EQ(-13125.0, Calc_Betonspannung(&q.beton, -0.001));
    EXPECT_DOUBLE_EQ(-17500.0, Calc_Betonspannung(&q.beton, -0.004));
    EXPECT_DOUBLE_EQ(0.0, Calc_Betonspannung(&q.beton, 0.0001));
    EXPECT_DOUBLE_EQ(0.0, Calc_Betonspannung(&q.beton, 0.0));

    q.beton.fct = 2000.0;
    q.beton.eps_ct_spitze = 0.0001;
    q.beton.eps_ct_grenze = 0.00015;
    EXPECT_DOUBLE_EQ(2000.0, Calc_Betonspannung(&q.beton, 0.00012));
    EXPECT_DOUBLE_EQ(0.0, Calc_Betonspannung(&q.beton, 0.0002));
    EXPECT_DOUBLE_EQ(2000.0 * 0.75, Calc_Betonspannung(&q.beton, 0.00005));

    q.beton.typ = 1;  // Sargin with k 2 is the parabola of exponent 2
    q.beton.form = 2.0;
    EXPECT_DOUBLE_EQ(-13125.0, Calc_Betonspannung(&q.beton, -0.001));
}

TEST(QuerschnittKontext, SteelLawOfTheDefaults)
{
    QuerschnittKontext q;
    Init_QuerschnittKontext(&q);
    const StahlGesetz& s = q.stahl[0];
    EXPECT_DOUBLE_EQ(210000.0, Calc_Stahlspannung(&s, nullptr, 0.001));
    EXPECT_DOUBLE_EQ(-210000.0, Calc_Stahlspannung(&s, nullptr, -0.001));
    EXPECT_DOUBLE_EQ(500000.0, Calc_Stahlspannung(&s, nullptr, 0.01));
    EXPECT_DOUBLE_EQ(-500000.0, Calc_Stahlspannung(&s, nullptr, -0.01));
    // An excess below 0.005 kN/m² is no yielding.
    const double eps_y = 500000.0 / 210000000.0;
    EXPECT_DOUBLE_EQ(210000000.0 * (eps_y + 1e-11), Calc_Stahlspannung(&s, nullptr, eps_y + 1e-11));

    // Hardening k 1.08, not cut at εsu: 500000 + 40000 (0.01 - εy) / (0.005 - εy).
    StahlGesetz h = s;
    h.k = 1.08;
    EXPECT_NEAR(616363.64, Calc_Stahlspannung(&h, nullptr, 0.01), 0.01);
    // A vertical hardening line: unreachable.
    h.eps_su = eps_y;
    EXPECT_DOUBLE_EQ(1e100, Calc_Stahlspannung(&h, nullptr, 0.01));

    // Deducting the concrete: the bar's area displaces concrete at its strain.
    StahlGesetz d = s;
    d.betonabzug = 1;
    EXPECT_DOUBLE_EQ(-210000.0 + 13125.0, Calc_Stahlspannung(&d, &q.beton, -0.001));
    EXPECT_DOUBLE_EQ(-210000.0, Calc_Stahlspannung(&d, nullptr, -0.001));
}

TEST(QuerschnittKontext, CircleBecomesAnEqualAreaPolygonOf64Strips)
{
    QuerschnittKontext q;
    Init_QuerschnittKontext(&q);
    ASSERT_EQ(1, Setup_Kreis_Streifen(&q, 0.5, 0.0));
    const double phi = 2.0 * kPi / 128.0;
    const double R = 0.5 * std::sqrt(phi / std::sin(phi));
    EXPECT_EQ(64, q.streifen);
    EXPECT_NEAR(1.00020083, q.h, 1e-8);
    EXPECT_DOUBLE_EQ(R, q.zs);
    EXPECT_NEAR(R - 0.5, KreisRadiusZuschlag, 1e-15);
    EXPECT_NEAR(kPi * 0.25, Streifenflaeche(q), 1e-12);
    EXPECT_DOUBLE_EQ(q.h, q.unten[63]);
    EXPECT_DOUBLE_EQ(0.0, q.breite_unten[63]);
    // The width inside a strip follows intercept + slope · z.
    const double z = (q.oben[10] + q.unten[10]) / 2.0;
    EXPECT_NEAR((q.breite_oben[10] + q.breite_unten[10]) / 2.0, q.achse[10] + q.steigung[10] * z,
                1e-12);

    // A ring of 0.5 m and 0.3 m: the hole is cut at the breakpoints; π (R² - r²) within the
    // chords' error.
    Setup_Kreis_Streifen(&q, 0.5, 0.3);
    EXPECT_NEAR(kPi * (0.25 - 0.09), Streifenflaeche(q), 0.002);
}

TEST(QuerschnittKontext, ShapesFromAMaterialSet)
{
    MaterialSet m;
    Clear_Material_Set(&m);
    ASSERT_EQ(0, Create_Material_Set(&m, 1, 2));
    m.Normfamilie = 1;
    m.Gamma_C = 1.5;
    m.Gamma_S = 1.15;
    m.Beton[0].Klassenindex = 9;  // C30/37
    m.Beton[0].Rohdichte = 2200.0;
    m.Stahl[0].Klassenindex = 4;  // B500B
    m.Stahl[1].Klassenindex = 2;  // BSt 500 for the upper layer
    ASSERT_EQ(0, Calc_Materialgesetze(&m, 0));

    QuerschnittKontext q;
    Init_QuerschnittKontext(&q);
    // T-beam 60 cm deep, web 30, flange 100 × 15, axis distances 5 cm (cm in, m out).
    ASSERT_EQ(1, Setup_QuerschnittKontext(&q, 1, 60, 30, 15, 100, 0, 0, 5, 5, 20, &m));
    EXPECT_EQ(2, q.streifen);
    EXPECT_DOUBLE_EQ(0.15, q.unten[0]);
    EXPECT_DOUBLE_EQ(1.0, q.achse[0]);
    EXPECT_DOUBLE_EQ(0.3, q.achse[1]);
    EXPECT_DOUBLE_EQ(0.6, q.h);
    EXPECT_DOUBLE_EQ(0.2, q.zs);
    EXPECT_DOUBLE_EQ(0.05, q.d_oben);
    EXPECT_DOUBLE_EQ(0.55, q.d_unten);
    EXPECT_EQ(2, q.feste_lagen);
    EXPECT_DOUBLE_EQ(0.55, q.feste_tiefe[0]);
    EXPECT_DOUBLE_EQ(0.05, q.feste_tiefe[1]);
    // fcd 0.85 · 30 / 1.5 = 17 MN/m², εc2 -2 ‰, εcu -3.5 ‰; B500B fyd 500 / 1.15, ftk 1.05 fyk.
    EXPECT_NEAR(17000.0, q.beton.fc, 1e-9);
    EXPECT_DOUBLE_EQ(-0.002, q.beton.eps_c2);
    EXPECT_DOUBLE_EQ(-0.0035, q.beton.eps_cu);
    EXPECT_DOUBLE_EQ(0.0, q.beton.eps_ct_grenze);
    EXPECT_NEAR(500000.0 / 1.15, q.stahl[1].fy, 1e-6);
    EXPECT_NEAR(1.05, q.stahl[3].k, 1e-12);
    EXPECT_DOUBLE_EQ(0.025, q.stahl[2].eps_su);
    EXPECT_DOUBLE_EQ(2e8, q.stahl[1].es);
    EXPECT_DOUBLE_EQ(0.005, q.stahl[0].eps_su);  // BSt 500 of the second entry
    EXPECT_DOUBLE_EQ(2.1e8, q.stahl[0].es);

    // The centroid of the T: (100·15·7.5 + 30·45·37.5) / (1500 + 1350) cm.
    EXPECT_NEAR((1500.0 * 7.5 + 1350.0 * 37.5) / 2850.0 * 0.01, Calc_Streifen_Schwerpunkt(&q), 1e-12);

    // I-section and circle.
    ASSERT_EQ(1, Setup_QuerschnittKontext(&q, 2, 80, 20, 15, 60, 20, 40, 5, 6, 40, &m));
    EXPECT_EQ(3, q.streifen);
    EXPECT_DOUBLE_EQ(0.6, q.oben[2]);
    EXPECT_DOUBLE_EQ(0.4, q.achse[2]);
    EXPECT_DOUBLE_EQ(0.74, q.d_unten);
    ASSERT_EQ(1, Setup_QuerschnittKontext(&q, 3, 40, 0, 10, 0, 0, 0, 4, 5, 0, &m));
    EXPECT_EQ(-1.0, q.kreis);
    EXPECT_DOUBLE_EQ(0.35, q.ring_aussen);
    EXPECT_DOUBLE_EQ(0.14, q.ring_innen);
    EXPECT_DOUBLE_EQ(0.0, q.d_oben);
    EXPECT_GT(KreisRadiusZuschlag, 0.0);
    ASSERT_EQ(1, Setup_QuerschnittKontext(&q, 0, 50, 30, 0, 0, 0, 0, 5, 5, 25, &m));
    EXPECT_EQ(0.0, KreisRadiusZuschlag);

    const QuerschnittKontext vorher = q;
    EXPECT_EQ(0, Setup_QuerschnittKontext(&q, 4, 50, 30, 0, 0, 0, 0, 5, 5, 25, &m));
    EXPECT_EQ(vorher.h, q.h);
    EXPECT_EQ(vorher.streifen, q.streifen);
    Free_Material_Set(&m);
}

TEST(QuerschnittKontext, TBeamStripsWithTheirCentroid)
{
    QuerschnittKontext q;
    Init_QuerschnittKontext(&q);
    Setup_Plattenbalken_Streifen(&q, 0.6, 0.15, 1.0, 0.3);
    EXPECT_NEAR((0.135 * 0.375 + 0.15 * 0.075) / 0.285, q.zs, 1e-12);
    Setup_Plattenbalken_Streifen(&q, 0.0, 0.0, 1.0, 0.3);
    EXPECT_EQ(0.0, q.zs);
}

}  // namespace
