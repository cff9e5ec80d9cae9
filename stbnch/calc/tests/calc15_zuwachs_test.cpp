// Strain state of a given reinforcement with added steel: the area at which the rectangle of the
// strain-state tests carries a moment against the parabola-rectangle block by hand, and the bound
// of the search when no steel can be added.
#include <gtest/gtest.h>

#include <cmath>

#include "stbnch/calc/calc15_biegung.h"
#include "stbnch/section/tests/rechteck.h"

namespace {

const double kDepths[2] = {0.45, 0.05};  // layer 1 bottom, layer 2 top (m)

TEST(Calc15Zuwachs, AddsBottomSteelUpToTheHandDesign)
{
    const QuerschnittKontext q = Rechteck(1.0);
    // M 150 kNm, N 0: α fc b x (d - ka x) = M gives x = 0.0879 m (εs 14.4 ‰, yielding), then
    // As = α fc b x / fyd = 8.34 cm².
    const double M = 150.0, d = 0.45, b = 0.3, fc = 17000.0, fyd = 500000.0 / 1.15;
    const double c = kBlockAlpha * fc * b;
    const double x = (d - std::sqrt(d * d - 4.0 * kBlockKa * M / c)) / (2.0 * kBlockKa);
    const double As = c * x / fyd;
    ASSERT_NEAR(8.34e-4, As, 0.01e-4);
    double areas[2] = {7e-4, 0.0};
    double t = 0, u = 0;
    bool mehr = false;
    EXPECT_EQ(0, Calc_Dehnung_Mit_Zuwachs_15(&q, areas, kDepths, 2, false, false, 0.0, M, &t, &u,
                                             &mehr));
    EXPECT_TRUE(mehr);
    EXPECT_GE(areas[0], As * 0.99);
    EXPECT_LE(areas[0], As * 1.01 + 0.00001);
    EXPECT_EQ(0.0, areas[1]);  // the compressed top gets nothing
    // Enough steel from the start: nothing is added.
    double genug[2] = {10e-4, 0.0};
    EXPECT_EQ(0, Calc_Dehnung_Mit_Zuwachs_15(&q, genug, kDepths, 2, false, false, 0.0, M, &t, &u,
                                             &mehr));
    EXPECT_FALSE(mehr);
    EXPECT_EQ(10e-4, genug[0]);
}

TEST(Calc15Zuwachs, StopsWhenNoSteelCanBeAdded)
{
    const QuerschnittKontext q = Rechteck(1.0);
    double t = 0, u = 0;
    bool mehr = true;
    // A net adds nothing: one attempt, the areas stay.
    double netz[2] = {7e-4, 0.0};
    EXPECT_EQ(1, Calc_Dehnung_Mit_Zuwachs_15(&q, netz, kDepths, 2, false, true, 0.0, 150.0, &t,
                                             &u, &mehr));
    EXPECT_FALSE(mehr);
    EXPECT_EQ(7e-4, netz[0]);
    // Crushing under 5000 kN (0.3 · 0.5 · 17000 = 2550 kN of concrete): both edges compressed,
    // no layer to add to.
    double druck[2] = {1e-4, 1e-4};
    EXPECT_EQ(1, Calc_Dehnung_Mit_Zuwachs_15(&q, druck, kDepths, 2, false, false, -5000.0, 0.0,
                                             &t, &u, &mehr));
    EXPECT_FALSE(mehr);
    EXPECT_EQ(1e-4, druck[0]);
    // A moment beyond the concrete's reach ends after the bounded number of additions.
    double gross[2] = {7e-4, 0.0};
    EXPECT_EQ(1, Calc_Dehnung_Mit_Zuwachs_15(&q, gross, kDepths, 2, false, false, 0.0, 5000.0,
                                             &t, &u, &mehr));
    EXPECT_NEAR(7e-4 + DEHNUNG_ZUWACHS_VERSUCHE * 0.00001, gross[0], 1e-12);
}

}  // namespace
