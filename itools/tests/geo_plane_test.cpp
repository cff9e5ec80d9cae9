// Tests of the plane geometry: line angles, bisection, transforms, orientation, points in the
// frame of a line, circle overlap, and circles and rectangles.
#include <gtest/gtest.h>

#include <cmath>

#include "itools/geo_plane.h"
#include "juvlib/juv_heap_test.h"

namespace {

const double kPi = 3.14159265358979323846;

double Signed_Area(int n, const double* x, const double* y)
{
    return Calc_Signed_Area(n, x, y);
}

}  // namespace

TEST(GeoPlane, LineAngles)
{
    struct Case {
        double x1, y1, x2, y2, angle, angle_2pi;
    } cases[] = {
        {0, 0, 1, 1, kPi / 4, kPi / 4},
        {0, 0, -1, 1, 3 * kPi / 4, 3 * kPi / 4},
        {0, 0, 0.000001, 5, kPi / 2, kPi / 2},
        {0, 0, 0, -5, 3 * kPi / 2, 3 * kPi / 2},
        {1, 1, 1, 1, 3 * kPi / 2, 3 * kPi / 2},
        {0, 0, 1, -1, -kPi / 4, 7 * kPi / 4},
        {0, 0, -3, 0.000001, kPi + atan(0.000001 / -3.0), kPi},
        {0, 0, -1, -1, 5 * kPi / 4, 5 * kPi / 4},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(Calc_Line_Angle(c.x1, c.y1, c.x2, c.y2), c.angle)
            << c.x2 << "," << c.y2;
        EXPECT_DOUBLE_EQ(Calc_Line_Angle_2Pi(c.x1, c.y1, c.x2, c.y2), c.angle_2pi)
            << c.x2 << "," << c.y2;
    }
}

TEST(GeoPlane, AngleBetweenLines)
{
    EXPECT_DOUBLE_EQ(Calc_Angle_Between_Lines(0, 0, 1, 0, 0, 0, 0, 3), kPi / 2);
    EXPECT_DOUBLE_EQ(Calc_Angle_Between_Lines(0, 0, 1, 0, 5, 5, 2, 5), kPi);
    // Parallel directions whose cosine rounds just above 1 still give 0, not NaN.
    EXPECT_DOUBLE_EQ(Calc_Angle_Between_Lines(0, 0, 0.7, 0.1, 0, 0, 2.1, 0.3), 0.0);
    EXPECT_TRUE(std::isnan(Calc_Angle_Between_Lines(0, 0, 0, 0, 0, 0, 1, 0)));
}

TEST(GeoPlane, BisectAndNormalizeAngles)
{
    EXPECT_DOUBLE_EQ(Bisect_Angles_Deg(10, 350), 0.0);
    EXPECT_DOUBLE_EQ(Bisect_Angles_Deg(-90, 90), 180.0);
    EXPECT_DOUBLE_EQ(Bisect_Angles_Deg(30, 60), 45.0);
    EXPECT_DOUBLE_EQ(Bisect_Angles_Deg(-10, -30), 340.0);
    EXPECT_NEAR(Bisect_Angles_Rad(kPi / 6, kPi / 3), kPi / 4, 1e-15);

    EXPECT_DOUBLE_EQ(Normalize_Angle_Rad(-kPi / 2), 3 * kPi / 2);
    EXPECT_DOUBLE_EQ(Normalize_Angle_Rad(7.0), 7.0);  // only negatives are lifted
    EXPECT_DOUBLE_EQ(Normalize_Angle_Rad(-0.00004), -0.00004);  // 0 at 4 decimals
    // Values the plain loop would never finish.
    double far = Normalize_Angle_Rad(-1e30);
    EXPECT_GE(far, 0.0);
    EXPECT_LT(far, 2 * kPi);
    EXPECT_TRUE(std::isinf(Normalize_Angle_Rad(-INFINITY)));
    EXPECT_TRUE(std::isinf(Bisect_Angles_Deg(-INFINITY, 10)) ||
                std::isnan(Bisect_Angles_Deg(-INFINITY, 10)));
}

TEST(GeoPlane, TransformsRoundTripAndRound)
{
    double x[3] = {1.0, -2.5, 4.0}, y[3] = {0.0, 3.0, -1.25};
    double x0[3], y0[3];
    for (int i = 0; i < 3; ++i) {
        x0[i] = x[i];
        y0[i] = y[i];
    }
    Transform_Points_To_Local(x, y, 3, 0.5, -1.0, 0.7, 2.5);
    Transform_Points_To_Global(x, y, 3, 0.5, -1.0, 0.7, 2.5);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(x[i], x0[i], 1e-12);
        EXPECT_NEAR(y[i], y0[i], 1e-12);
    }

    // A quarter turn: +x becomes -y in the local frame, scaled.
    double px[1] = {1.0}, py[1] = {0.0};
    Transform_Points_To_Local(px, py, 1, 0, 0, kPi / 2, 2.0);
    EXPECT_NEAR(px[0], 0.0, 1e-15);
    EXPECT_DOUBLE_EQ(py[0], -2.0);

    double ix[4] = {2.5, -2.5, -0.4, 1.49}, iy[4] = {0, 0, 0, 0};
    int xi[4], yi[4];
    Transform_Points_To_Local_Int(ix, iy, 4, 0, 0, 0, 1, xi, yi);
    EXPECT_EQ(xi[0], 3);
    EXPECT_EQ(xi[1], -3);
    EXPECT_EQ(xi[2], 0);
    EXPECT_EQ(xi[3], 1);

    double untouched[1] = {7.0};
    Transform_Points_To_Local(untouched, untouched, 0, 1, 1, 1, 3);
    EXPECT_EQ(untouched[0], 7.0);
}

TEST(GeoPlane, Orientation)
{
    int blocks = JUVHeap_Test_Count();
    double x[4] = {0, 0, 1, 1}, y[4] = {0, 1, 1, 0};  // clockwise
    Make_Polygon_Counterclockwise(4, x, y);
    EXPECT_GT(Signed_Area(4, x, y), 0.0);
    EXPECT_EQ(x[3], 0.0);  // first vertex now last
    EXPECT_EQ(y[3], 0.0);
    EXPECT_EQ(x[0], 1.0);
    EXPECT_EQ(y[0], 0.0);
    Make_Polygon_Counterclockwise(4, x, y);  // already: unchanged
    EXPECT_EQ(x[0], 1.0);
    Make_Polygon_Clockwise(4, x, y);
    EXPECT_LT(Signed_Area(4, x, y), 0.0);

    double lx[3] = {0, 1, 2}, ly[3] = {0, 1, 2};  // area 0
    Make_Polygon_Clockwise(3, lx, ly);
    Make_Polygon_Counterclockwise(3, lx, ly);
    EXPECT_EQ(lx[0], 0.0);
    EXPECT_EQ(lx[2], 2.0);

    double sx[4] = {0, 1, 1, 0}, sy[4] = {0, 0, 1, 1}, mx[4], my[4];
    Mirror_Polygon_Y(4, sx, sy, 5.0, mx, my);
    EXPECT_DOUBLE_EQ(Signed_Area(4, mx, my), 1.0);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(my[i] == 5.0 || my[i] == 4.0);
    EXPECT_EQ(JUVHeap_Test_Count(), blocks);
}

TEST(GeoPlane, PointsInTheFrameOfALine)
{
    double x, y;
    Point_Along_Line(0, 0, 3, 4, 5, 0, &x, &y);
    EXPECT_NEAR(x, 3.0, 1e-12);
    EXPECT_NEAR(y, 4.0, 1e-12);
    Point_Along_Line(0, 0, 3, 4, 1, 1, &x, &y);
    EXPECT_NEAR(x, 3.6, 1e-12);
    EXPECT_NEAR(y, 4.8, 1e-12);
    // Leftwards lines keep "positive d goes towards the end point".
    Point_Along_Line(4, 1, 0, 1, 1, 0, &x, &y);
    EXPECT_NEAR(x, 3.0, 1e-12);
    EXPECT_NEAR(y, 1.0, 1e-12);

    EXPECT_EQ(Point_Beyond_Segment(0, 0, 3, 4, 6, &x, &y), 1);
    EXPECT_NEAR(x, 3.6, 1e-12);
    EXPECT_NEAR(y, 4.8, 1e-12);
    EXPECT_EQ(Point_Beyond_Segment(0, 0, 3, 4, -1, &x, &y), 0);
    EXPECT_NEAR(x, 2.4, 1e-12);
    EXPECT_NEAR(y, 3.2, 1e-12);

    double x1 = 0, y1 = 0, x2 = 2, y2 = 0;
    Shift_Segment_Normal(&x1, &y1, &x2, &y2, 1.0);
    EXPECT_NEAR(x1, 0.0, 1e-12);
    EXPECT_NEAR(y1, 1.0, 1e-12);
    EXPECT_NEAR(x2, 2.0, 1e-12);
    EXPECT_NEAR(y2, 1.0, 1e-12);

    double px[2] = {1, -3}, py[2] = {5, -2};
    Project_Points_Onto_Line(2, px, py, 0, 1, 2, 1);
    EXPECT_NEAR(px[0], 1.0, 1e-12);
    EXPECT_NEAR(py[0], 1.0, 1e-12);
    EXPECT_NEAR(px[1], -3.0, 1e-12);
    EXPECT_NEAR(py[1], 1.0, 1e-12);

    EXPECT_NEAR(Calc_Point_Line_Distance(1, 5, 0, 0, 2, 0), 5.0, 1e-12);
    EXPECT_NEAR(Calc_Point_Line_Distance(0, 0, 0, 1, 1, 0), sqrt(0.5), 1e-12);
    EXPECT_NEAR(Calc_Point_Line_Distance(3, 2, 1, 0, 1, 7), 2.0, 1e-12);

    double sx[4] = {0, 1, 1, 0}, sy[4] = {0, 0, 1, 1};
    EXPECT_DOUBLE_EQ(Calc_Extent_In_Direction(4, sx, sy, 0.0), 1.0);
    EXPECT_NEAR(Calc_Extent_In_Direction(4, sx, sy, kPi / 4), sqrt(2.0), 1e-12);
    EXPECT_EQ(Calc_Extent_In_Direction(0, sx, sy, 0.0), 2e100);
}

TEST(GeoPlane, CircleOverlap)
{
    double a, d, c;
    EXPECT_EQ(Calc_Circle_Overlap(1, 1, 2, &a, &d, &c), 1);  // touching
    EXPECT_NEAR(a, 0.0, 1e-12);
    EXPECT_NEAR(d, 0.0, 1e-12);
    EXPECT_EQ(Calc_Circle_Overlap(1, 1, 3, &a, &d, &c), 0);
    EXPECT_EQ(a, 0.0);
    EXPECT_EQ(d, 0.0);
    EXPECT_EQ(c, 0.0);

    EXPECT_EQ(Calc_Circle_Overlap(1, 1, 1, &a, &d, &c), 1);  // lens
    EXPECT_NEAR(a, 2 * kPi / 3 - sqrt(3.0) / 2, 1e-12);
    EXPECT_NEAR(c, sqrt(3.0), 1e-12);
    EXPECT_NEAR(d, 1.0, 1e-12);

    // Small circle inside: its own area, depth and chord its diameter; also
    // when its centre lies farther out than its own radius.
    const double inner_d[] = {0.5, 1.5, 2.0};
    for (double dist : inner_d) {
        EXPECT_EQ(Calc_Circle_Overlap(1, 3, dist, &a, &d, &c), 1) << dist;
        EXPECT_DOUBLE_EQ(a, kPi) << dist;
        EXPECT_DOUBLE_EQ(d, 2.0) << dist;
        EXPECT_DOUBLE_EQ(c, 2.0) << dist;
        EXPECT_DOUBLE_EQ(Calc_Circle_Overlap_Area(3, 1, dist), kPi) << dist;
    }
    // Centre of the small circle inside the big one, the lens beyond it.
    double big = Calc_Circle_Overlap_Area(2, 1, 1.5);
    EXPECT_GT(big, kPi / 2);
    EXPECT_LT(big, kPi);
    EXPECT_DOUBLE_EQ(Calc_Circle_Overlap_Area(1, 2, 1.5), big);
}

TEST(GeoPlane, CirclesAndRectangles)
{
    EXPECT_EQ(Classify_Point_Circle(2, 0, 2, 0, 0), 2);
    EXPECT_EQ(Classify_Point_Circle(2.000001, 0, 2, 0, 0), 2);
    EXPECT_EQ(Classify_Point_Circle(1, 1, 2, 0, 0), 1);
    EXPECT_EQ(Classify_Point_Circle(5, 5, 2, 3, 3), 0);
    EXPECT_EQ(Classify_Point_Circle(3, 3.5, 2, 3, 3), 1);

    double x[6], y[6];
    Make_Equal_Area_Polygon(2.0, 1.0, -1.0, 6, x, y);
    EXPECT_NEAR(Signed_Area(6, x, y), kPi * 4.0, 1e-12);
    EXPECT_DOUBLE_EQ(y[0], -1.0);
    EXPECT_GT(x[0], 3.0);

    double rx[4], ry[4];
    Make_Rectangle_Polygon(4, 2, 1, 1, rx, ry);
    const double ex[4] = {-1, 3, 3, -1}, ey[4] = {0, 0, 2, 2};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(rx[i], ex[i]);
        EXPECT_EQ(ry[i], ey[i]);
    }
    double x0, y0, x1, y1;
    Calc_Bounding_Box(4, rx, ry, &x0, &y0, &x1, &y1);
    EXPECT_EQ(x0, -1.0);
    EXPECT_EQ(y0, 0.0);
    EXPECT_EQ(x1, 3.0);
    EXPECT_EQ(y1, 2.0);
    Calc_Bounding_Box(0, rx, ry, &x0, &y0, &x1, &y1);
    EXPECT_EQ(x0, 1e100);
    EXPECT_EQ(x1, -1e100);
    EXPECT_EQ(Mirror_Value(1.0, 3.0), 5.0);
}
