// Tests of the polygon section properties: both orientations, triangle moments, empty and
// zero-area polygons and the equivalent rectangle.
#include <gtest/gtest.h>

#include <cmath>

#include "itools/geo_polygon.h"

namespace {

const double kPi = 3.14159265358979323846;

}  // namespace

TEST(GeoPolygon, UnitSquareBothOrientations)
{
    const double ccw_x[4] = {0, 1, 1, 0}, ccw_y[4] = {0, 0, 1, 1};
    const double cw_x[4] = {0, 0, 1, 1}, cw_y[4] = {0, 1, 1, 0};
    struct Case {
        const double* x;
        const double* y;
        double sign;
    } cases[] = {{ccw_x, ccw_y, 1.0}, {cw_x, cw_y, -1.0}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(Calc_Polygon_Area(4, c.x, c.y), 1.0);
        EXPECT_DOUBLE_EQ(Calc_Polygon_Perimeter(4, c.x, c.y), 4.0);
        double xs, ys;
        EXPECT_EQ(Calc_Polygon_Centroid(4, c.x, c.y, &xs, &ys), 0);
        EXPECT_DOUBLE_EQ(xs, 0.5);
        EXPECT_DOUBLE_EQ(ys, 0.5);
        GeoPoint p = Calc_Polygon_Centroid_Pair(4, c.x, c.y);
        EXPECT_DOUBLE_EQ(p.x, 0.5);
        EXPECT_DOUBLE_EQ(p.y, 0.5);
        EXPECT_DOUBLE_EQ(Calc_Polygon_Static_Moment_X(4, c.x, c.y), 0.5 * c.sign);
        EXPECT_DOUBLE_EQ(Calc_Polygon_Static_Moment_Y(4, c.x, c.y), 0.5 * c.sign);
        EXPECT_DOUBLE_EQ(Calc_Polygon_Inertia_X(4, c.x, c.y), c.sign / 3.0);
        EXPECT_DOUBLE_EQ(Calc_Polygon_Inertia_Y(4, c.x, c.y), c.sign / 3.0);
        EXPECT_DOUBLE_EQ(Calc_Polygon_Product_Moment(4, c.x, c.y), 0.25 * c.sign);
    }
}

TEST(GeoPolygon, TriangleMoments)
{
    // Right triangle with legs 3 on the axes: the textbook integrals.
    const double x[3] = {0, 3, 0}, y[3] = {0, 0, 3};
    EXPECT_DOUBLE_EQ(Calc_Polygon_Area(3, x, y), 4.5);
    EXPECT_DOUBLE_EQ(Calc_Polygon_Perimeter(3, x, y), 6.0 + sqrt(18.0));
    GeoPoint c = Calc_Polygon_Centroid_Pair(3, x, y);
    EXPECT_DOUBLE_EQ(c.x, 1.0);
    EXPECT_DOUBLE_EQ(c.y, 1.0);
    EXPECT_DOUBLE_EQ(Calc_Polygon_Static_Moment_X(3, x, y), 4.5);
    EXPECT_DOUBLE_EQ(Calc_Polygon_Inertia_X(3, x, y), 3.0 * 27.0 / 12.0);
    EXPECT_DOUBLE_EQ(Calc_Polygon_Inertia_Y(3, x, y), 3.0 * 27.0 / 12.0);
    EXPECT_DOUBLE_EQ(Calc_Polygon_Product_Moment(3, x, y), 81.0 / 24.0);
}

TEST(GeoPolygon, EmptyAndZeroAreaPolygons)
{
    const double x[3] = {0, 1, 3}, y[3] = {0, 0, 0};
    EXPECT_EQ(Calc_Polygon_Area(0, x, y), 0.0);
    EXPECT_EQ(Calc_Polygon_Perimeter(0, x, y), 0.0);
    EXPECT_EQ(Calc_Polygon_Inertia_X(0, x, y), 0.0);
    EXPECT_EQ(Calc_Polygon_Product_Moment(-1, x, y), 0.0);
    double xs, ys;
    Calc_Polygon_Centroid(0, x, y, &xs, &ys);
    EXPECT_TRUE(std::isnan(xs));
    EXPECT_TRUE(std::isnan(ys));

    // No area: the centroid is the mean of the vertices, never a division by 0.
    const double px[1] = {3.0}, py[1] = {4.0};
    EXPECT_EQ(Calc_Polygon_Area(1, px, py), 0.0);
    EXPECT_EQ(Calc_Polygon_Perimeter(1, px, py), 0.0);
    GeoPoint c = Calc_Polygon_Centroid_Pair(1, px, py);
    EXPECT_DOUBLE_EQ(c.x, 3.0);
    EXPECT_DOUBLE_EQ(c.y, 4.0);
    c = Calc_Polygon_Centroid_Pair(3, x, y);
    EXPECT_DOUBLE_EQ(c.x, 4.0 / 3.0);
    EXPECT_DOUBLE_EQ(c.y, 0.0);
    // A figure of eight whose halves cancel.
    const double ex[4] = {0, 2, 2, 0}, ey[4] = {0, 2, 0, 2};
    c = Calc_Polygon_Centroid_Pair(4, ex, ey);
    EXPECT_DOUBLE_EQ(c.x, 1.0);
    EXPECT_DOUBLE_EQ(c.y, 1.0);
}

TEST(GeoPolygon, EquivalentRectangle)
{
    double x[4] = {0, 4, 4, 0}, y[4] = {0, 0, 2, 2};
    double w, h, a;
    EXPECT_EQ(Calc_Polygon_Equivalent_Rectangle(4, x, y, &w, &h, &a), 0);
    EXPECT_DOUBLE_EQ(w, 4.0);
    EXPECT_DOUBLE_EQ(h, 2.0);
    EXPECT_DOUBLE_EQ(a, 0.0);
    const double ex[4] = {-2, 2, 2, -2}, ey[4] = {-1, -1, 1, 1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(x[i], ex[i]);
        EXPECT_DOUBLE_EQ(y[i], ey[i]);
    }

    // The same rectangle turned by 30 degrees counter-clockwise about a far
    // point: the angle 0.5 atan(2 Ixy / (Ix - Iy)) reads it as -30 degrees.
    double t = kPi / 6, c = cos(t), s = sin(t);
    const double bx[4] = {0, 4, 4, 0}, by[4] = {0, 0, 2, 2};
    double rx[4], ry[4];
    for (int i = 0; i < 4; ++i) {
        rx[i] = 10 + bx[i] * c - by[i] * s;
        ry[i] = 20 + bx[i] * s + by[i] * c;
    }
    Calc_Polygon_Equivalent_Rectangle(4, rx, ry, &w, &h, &a);
    EXPECT_NEAR(a, -t, 1e-12);
    EXPECT_NEAR(w, 4.0, 1e-12);
    EXPECT_NEAR(h, 2.0, 1e-12);

    double sx[4] = {0, 1, 1, 0}, sy[4] = {0, 0, 1, 1};
    Calc_Polygon_Equivalent_Rectangle(4, sx, sy, &w, &h, &a);
    EXPECT_TRUE(std::isnan(w));
    EXPECT_TRUE(std::isnan(h));
    EXPECT_DOUBLE_EQ(sx[0], -0.5);

    Calc_Polygon_Equivalent_Rectangle(0, sx, sy, &w, &h, &a);
    EXPECT_TRUE(std::isnan(w) && std::isnan(h) && std::isnan(a));
}
