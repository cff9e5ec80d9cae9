// Numeric helpers: rounding to a step, the drawing scale, interpolation, quadratic roots,
// Simpson's rule, point tests, polygon area and offset, and intersections.
#include <gtest/gtest.h>

#include <cmath>

#include "material/ctools.h"

namespace {

TEST(CTools, RoundToStepRoundsUpFromFourNinths)
{
    struct Fall {
        double a, step, expected;
    } faelle[] = {
        {0.44, 1, 0}, {0.45, 1, 1}, {-2.5, 1, -3}, {2.4, 0, 2}, {2.45, 0, 3},
        {0.0123, 0.001, 0.012}, {0.01245, 0.001, 0.013}, {-7.3, 2.0, -8},
    };
    for (const Fall& f : faelle)
        EXPECT_NEAR(f.expected, Round_To_Step(f.a, f.step), 1e-12) << f.a << " step " << f.step;
}

TEST(CTools, DrawingScale)
{
    // Needed reduction A = 100 · extent / paper, rounded up: 7 → 1:10, 31 → 1:35, exact 1:7.
    EXPECT_DOUBLE_EQ(100.0 / 10.0, Calc_Massstab(7.0, 1.0, 100.0, 100.0, 0));
    EXPECT_DOUBLE_EQ(100.0 / 35.0, Calc_Massstab(31.0, 0.0, 100.0, 100.0, 0));
    EXPECT_DOUBLE_EQ(100.0 / 7.0, Calc_Massstab(7.0, 1.0, 100.0, 100.0, 1));
    EXPECT_DOUBLE_EQ(100.0 / 3.0, Calc_Massstab(2.5, 5.9, 100.0, 200.0, 0));  // 2.95 → 3
    // Nothing to draw: full size, never infinite.
    EXPECT_DOUBLE_EQ(100.0, Calc_Massstab(0.0, 0.0, 100.0, 100.0, 1));
    EXPECT_DOUBLE_EQ(100.0, Calc_Massstab(5.0, 5.0, 0.5, 0.5, 0));
}

TEST(CTools, InterpolationWithPositionCheck)
{
    double y = 0;
    EXPECT_EQ(1, Interpolate_Linear_Checked(1, 10, 3, 30, 2, &y));
    EXPECT_DOUBLE_EQ(20, y);
    EXPECT_EQ(0, Interpolate_Linear_Checked(1, 10, 3, 30, 4, &y));  // extrapolated
    EXPECT_DOUBLE_EQ(40, y);
    EXPECT_EQ(1, Interpolate_Linear_Checked(1, 10, 1, 30, 1, &y));  // one point: the mean
    EXPECT_DOUBLE_EQ(20, y);
    EXPECT_EQ(0, Interpolate_Linear_Checked(1, 10, 1, 30, 2, &y));
    EXPECT_DOUBLE_EQ(0, y);
    EXPECT_EQ(1, Interpolate_Linear_Checked_2(0, 0, 10, 5, 4, &y));
    EXPECT_DOUBLE_EQ(2, y);

    // Curve A (parameter 0) from (0, 0) to (10, 10), curve B (parameter 1) from (0, 10) to
    // (10, 30): at x 5 and parameter 0.25, 5 + 0.25 · (20 - 5).
    double x = 5;
    EXPECT_EQ(1, Interpolate_Between_Curves(0, 0, 10, 0, 10, 1, 0, 10, 10, 30, 0.25, &y, &x, 1));
    EXPECT_DOUBLE_EQ(8.75, y);
    x = 12;
    EXPECT_EQ(0, Interpolate_Between_Curves(0, 0, 10, 0, 10, 1, 0, 10, 10, 30, 0.25, &y, &x, 1));
    // Inverted: x at y 10 on both curves (10 and 0) at parameter 0.5.
    y = 10;
    EXPECT_EQ(1, Interpolate_Between_Curves(0, 0, 10, 0, 10, 1, 0, 10, 10, 30, 0.5, &y, &x, 2));
    EXPECT_DOUBLE_EQ(5, x);
}

TEST(CTools, SmallFormulas)
{
    EXPECT_EQ(-1, Sign_Tolerant(-2e-6));
    EXPECT_EQ(0, Sign_Tolerant(9e-7));
    EXPECT_EQ(1, Sign_Tolerant(2e-6));
    EXPECT_EQ(9.0, Calc_Square(-3.0));
    EXPECT_EQ(-27.0, Calc_Cube(-3.0));
    EXPECT_EQ(5.0, Calc_Abstand(1, 1, 4, 5));
    EXPECT_EQ(0.0, Calc_Abstand(1, 1, 1, 1));
    double r1, r2;
    EXPECT_EQ(0, Solve_Quadratic(0.0, -1.0, &r1, &r2));
    EXPECT_EQ(1.0, r1);
    EXPECT_EQ(-1.0, r2);
    EXPECT_EQ(1, Solve_Quadratic(0.0, 1.0, &r1, &r2));
    EXPECT_EQ(0.0, r1);
    const double lin[3] = {0, 1, 2};  // 2x over [0, 1]
    EXPECT_DOUBLE_EQ(1.0, Integrate_Simpson(0, 1, 3, lin));
    const double kub[5] = {0, 1.0 / 64, 1.0 / 8, 27.0 / 64, 1};  // x³ over [0, 1]: exact
    EXPECT_DOUBLE_EQ(0.25, Integrate_Simpson(0, 1, 5, kub));
    EXPECT_DOUBLE_EQ(0.25, Integrate_Simpson(0, 1, 6, kub));  // only the first five used
    EXPECT_EQ(0.0, Integrate_Simpson(1, 1, 3, lin));
    EXPECT_EQ(0.5, Integrate_Simpson(0, 1, 2, lin));
}

TEST(CTools, PointTests)
{
    const double xs[4] = {0, 1, 1, 0}, ys[4] = {0, 0, 1, 1};
    EXPECT_EQ(1, Punkt_In_Polygon(4, xs, ys, 0.5, 0.5, 1e-6));
    EXPECT_EQ(1, Punkt_In_Polygon(4, xs, ys, 1.0, 0.5, 1e-6));  // on an edge
    EXPECT_EQ(1, Punkt_In_Polygon(4, xs, ys, 0.5, 0.0, 1e-6));  // on a horizontal edge
    EXPECT_EQ(0, Punkt_In_Polygon(4, xs, ys, 1.5, 0.5, 1e-6));
    EXPECT_EQ(0, Punkt_In_Polygon(4, xs, ys, 0.5, 1.5, 1e-6));
    EXPECT_EQ(1, Punkt_Auf_Gerade(0, 0, 2, 2, 5, 5, 1e-3));
    EXPECT_EQ(0, Punkt_Auf_Gerade(0, 0, 2, 2, 5, 5.1, 1e-3));
    EXPECT_EQ(1, Punkt_Auf_Gerade(1, 0, 1, 2, 1, 7, 1e-3));  // vertical
    EXPECT_EQ(1, Punkt_In_Strecke(0, 0, 2, 2, 1, 1, 1e-3));
    EXPECT_EQ(0, Punkt_In_Strecke(0, 0, 2, 2, 3, 3, 1e-3));
    EXPECT_EQ(0, Punkt_In_Strecke(0, 0, 2, 2, 0, 0, 1e-3));  // an end
    EXPECT_NEAR(std::sqrt(0.5), Abstand_Punkt_Strecke(0, 0, 2, 2, 1, 0), 1e-12);
    EXPECT_NEAR(std::sqrt(2.0), Abstand_Punkt_Strecke(0, 0, 2, 2, 3, 3), 1e-12);
}

TEST(CTools, PolygonAreaAndCentroidInEitherOrientation)
{
    const double xs[4] = {0, 1, 1, 0}, ys[4] = {0, 0, 1, 1};
    const double rx[4] = {0, 0, 1, 1}, ry[4] = {0, 1, 1, 0};
    double a, x, y;
    Calc_Polygon_Flaeche(4, xs, ys, &a, &x, &y);
    EXPECT_DOUBLE_EQ(1.0, a);
    EXPECT_DOUBLE_EQ(0.5, x);
    EXPECT_DOUBLE_EQ(0.5, y);
    Calc_Polygon_Flaeche(4, rx, ry, &a, &x, &y);
    EXPECT_DOUBLE_EQ(1.0, a);
    EXPECT_DOUBLE_EQ(0.5, x);
    EXPECT_DOUBLE_EQ(0.5, y);
    // Right triangle 3 × 4: area 6, centroid (1, 4/3).
    const double tx[3] = {0, 3, 0}, ty[3] = {0, 0, 4};
    Calc_Polygon_Flaeche(3, tx, ty, &a, nullptr, &y);
    EXPECT_DOUBLE_EQ(6.0, a);
    EXPECT_NEAR(4.0 / 3.0, y, 1e-12);
}

TEST(CTools, PolygonOffset)
{
    // The corners of a square move by exactly d along the bisector.
    double xs[4] = {0, 1, 1, 0}, ys[4] = {0, 0, 1, 1};
    ASSERT_EQ(0, Offset_Polygon_Ecken(4, xs, ys, 0.1));
    const double s = 0.1 / std::sqrt(2.0);
    EXPECT_NEAR(std::fabs(xs[0]), s, 1e-12);
    EXPECT_NEAR(std::fabs(ys[0]), s, 1e-12);
    EXPECT_NEAR(std::hypot(xs[2] - 1, ys[2] - 1), 0.1, 1e-12);
    EXPECT_NEAR(xs[0] + xs[2], 1.0, 1e-12);  // symmetric about the centre
    // A closed ring (first vertex repeated last) follows the same rule.
    double cx[5] = {0, 1, 1, 0, 0}, cy[5] = {0, 0, 1, 1, 0};
    ASSERT_EQ(0, Offset_Polygon_Ecken(5, cx, cy, 0.1));
    EXPECT_EQ(cx[0], cx[4]);
    EXPECT_NEAR(xs[1], cx[1], 1e-12);
    // More than 50 vertices: nothing changes, status 0.
    double bx[51], by[51];
    for (int i = 0; i < 51; ++i) bx[i] = std::cos(i * 0.1), by[i] = std::sin(i * 0.1);
    const double b0 = bx[0];
    EXPECT_EQ(0, Offset_Polygon_Ecken(51, bx, by, 0.1));
    EXPECT_EQ(b0, bx[0]);
    // No area: unchanged, status 1.
    double lx[3] = {0, 1, 2}, ly[3] = {0, 0, 0};
    EXPECT_EQ(1, Offset_Polygon_Ecken(3, lx, ly, 0.1));
    EXPECT_EQ(1.0, lx[1]);
}

TEST(CTools, Intersections)
{
    double x, y;
    EXPECT_EQ(0, Schnitt_Geraden(0, 0, 2, 2, 0, 2, 2, 0, &x, &y));
    EXPECT_DOUBLE_EQ(1.0, x);
    EXPECT_DOUBLE_EQ(1.0, y);
    EXPECT_EQ(1, Schnitt_Geraden(0, 0, 1, 0, 0, 1, 1, 1, &x, &y));
    EXPECT_EQ(0.0, x);
    EXPECT_EQ(0, Schnitt_Strecken(0, 0, 2, 2, 0, 2, 2, 0, &x, &y));
    // They meet only in the extension of the second segment.
    EXPECT_EQ(-1, Schnitt_Strecken(0, 0, 2, 2, 0, 2, 0.5, 1.5, &x, &y));
    EXPECT_EQ(0.0, x);
    EXPECT_EQ(1, Schnitt_Strecken(0, 0, 1, 0, 0, 1, 1, 1, &x, &y));
}

}  // namespace
