// Tests of point in polygon, path length inside and overlap of polygons, cutting by a line and the
// in-place polygon editing.
#include <gtest/gtest.h>

#include <cmath>

#include "itools/geo_clip.h"
#include "juvlib/juv_heap_test.h"
#include "itools/tool_alloc.h"

namespace {

const double kSqX[4] = {0, 1, 1, 0}, kSqY[4] = {0, 0, 1, 1};
// L-shape, counter-clockwise, reflex vertex at (1, 1).
const double kLX[6] = {0, 4, 4, 1, 1, 0}, kLY[6] = {0, 0, 1, 1, 4, 4};
const double kDiamondX[4] = {1, 2, 1, 0}, kDiamondY[4] = {0, 1, 2, 1};

}  // namespace

TEST(GeoClip, PointInPolygon)
{
    struct Case {
        int n;
        const double* x;
        const double* y;
        double px, py;
        int result;
    } cases[] = {
        {4, kSqX, kSqY, 0.5, 0.5, 1},   // first ray runs through (0,0) and (1,1)
        {4, kSqX, kSqY, 2, 0.5, 0},
        {4, kSqX, kSqY, 1, 0.5, 2},     // vertical ray along the edge
        {4, kSqX, kSqY, 0, 0.5, 2},
        {4, kSqX, kSqY, 0.5, 0, 2},
        {4, kSqX, kSqY, 0.5, 1, 2},
        {4, kSqX, kSqY, 1, 1, 2},       // vertices
        {4, kSqX, kSqY, 0, 0, 2},
        {4, kSqX, kSqY, 1, 2, 0},
        {4, kSqX, kSqY, -0.5, 0.5, 0},
        {4, kSqX, kSqY, 0.5, 1.5, 0},
        {4, kSqX, kSqY, 0.999995, 0.5, 1},
        {6, kLX, kLY, 2, 2, 0},          // in the notch
        {6, kLX, kLY, 0.5, 3, 1},
        {6, kLX, kLY, 3, 0.5, 1},
        {6, kLX, kLY, 2, 1, 2},
        {4, kDiamondX, kDiamondY, 1, 1, 1},
        {4, kDiamondX, kDiamondY, 0.2, 0.2, 0},
        {4, kDiamondX, kDiamondY, 1.5, 0.5, 2},
        {0, kSqX, kSqY, 0.5, 0.5, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Classify_Point_In_Polygon(c.n, c.x, c.y, c.px, c.py), c.result)
            << c.px << "," << c.py;

    // Large coordinates: the ray through (5,5) towards (20,20) meets the corners.
    const double bx[4] = {0, 10, 10, 0}, by[4] = {0, 0, 10, 10};
    EXPECT_EQ(Classify_Point_In_Polygon(4, bx, by, 5, 5), 1);
    EXPECT_EQ(Classify_Point_In_Polygon(4, bx, by, 10, 10), 2);
    EXPECT_EQ(Classify_Point_In_Polygon(4, bx, by, 15, 15), 0);

    // A T-beam 782.5 cm wide and 160 cm high: the ray from (368, 152) towards twice the largest
    // coordinates (1565, 320) runs through the web's corner (425, 160) (8 / 57 = 168 / 1197),
    // whose meeting points with the two edges there come out a rounding away from it: the ray
    // still counts as one through a vertex, and the point, inside the web, is inside.
    const double ty[10] = {0, 782.5, 782.5, 600.5, 457.5, 425, 275, 250, 140, 0};
    const double tz[10] = {0, 0, 39, 39, 78, 160, 160, 60, 30, 30};
    EXPECT_EQ(Classify_Point_In_Polygon(10, ty, tz, 368, 152), 1);
    EXPECT_EQ(Classify_Point_In_Polygon(10, ty, tz, 392, 152), 1);
    EXPECT_EQ(Classify_Point_In_Polygon(10, ty, tz, 500, 152), 0);
}

TEST(GeoClip, LengthInsidePolygon)
{
    int blocks = JUVHeap_Test_Count();
    // A two-point path runs there and back.
    const double px[2] = {-1, 2}, py[2] = {0.5, 0.5};
    EXPECT_NEAR(Calc_Length_Inside_Polygon(2, px, py, 4, kSqX, kSqY), 2.0, 1e-12);
    const double hx[2] = {0.5, 3}, hy[2] = {0.5, 0.5};
    EXPECT_NEAR(Calc_Length_Inside_Polygon(2, hx, hy, 4, kSqX, kSqY), 1.0, 1e-12);
    const double ix[2] = {0.2, 0.8}, iy[2] = {0.5, 0.5};
    EXPECT_NEAR(Calc_Length_Inside_Polygon(2, ix, iy, 4, kSqX, kSqY), 1.2, 1e-12);
    const double ox[2] = {-2, -1}, oy[2] = {0.5, 0.5};
    EXPECT_EQ(Calc_Length_Inside_Polygon(2, ox, oy, 4, kSqX, kSqY), 0.0);
    // Through two vertices of a diamond: each vertex is met on two edges.
    const double dx[2] = {-1, 3}, dy[2] = {1, 1};
    EXPECT_NEAR(Calc_Length_Inside_Polygon(2, dx, dy, 4, kDiamondX, kDiamondY), 4.0, 1e-12);
    // Into the L-shape's notch through its reflex vertex.
    const double lx[2] = {0.5, 3.5}, ly[2] = {0.5, 3.5};
    EXPECT_NEAR(Calc_Length_Inside_Polygon(2, lx, ly, 6, kLX, kLY), 2 * sqrt(0.5), 1e-12);
    // From inside one arm of a U across the other: the outline yields the
    // meeting points in its edge order, far end first.
    const double ux[8] = {0, 4, 4, 3, 3, 2, 2, 0}, uy[8] = {0, 0, 3, 3, 1, 1, 3, 3};
    const double ax[2] = {1, 5}, ay[2] = {2, 2};
    EXPECT_NEAR(Calc_Length_Inside_Polygon(2, ax, ay, 8, ux, uy), 4.0, 1e-12);
    EXPECT_EQ(JUVHeap_Test_Count(), blocks);
}

TEST(GeoClip, SampledOverlap)
{
    double a, w, h;
    EXPECT_EQ(Calc_Polygon_Overlap_Sampled(4, kSqX, kSqY, 4, kSqX, kSqY, &a, &w, &h), 1);
    EXPECT_NEAR(a, 1.0, 1e-9);
    EXPECT_NEAR(w, 0.99, 1e-9);
    EXPECT_NEAR(h, 0.99, 1e-9);

    const double fx[4] = {2, 3, 3, 2};
    EXPECT_EQ(Calc_Polygon_Overlap_Sampled(4, kSqX, kSqY, 4, fx, kSqY, &a, &w, &h), 0);
    EXPECT_EQ(a, 0.0);
    EXPECT_EQ(w, 0.0);
    EXPECT_EQ(Calc_Polygon_Overlap_Area(4, kSqX, kSqY, 4, fx, kSqY), 0.0);

    const double ax[4] = {0, 2, 2, 0}, ay[4] = {0, 0, 2, 2};
    const double bx[4] = {1, 3, 3, 1};
    EXPECT_NEAR(Calc_Polygon_Overlap_Area(4, ax, ay, 4, bx, ay), 2.0, 0.03);
    // A thin strip: the longer side's cells are capped at 200.
    const double sx[4] = {0, 10, 10, 0}, sy[4] = {0, 0, 0.1, 0.1};
    EXPECT_NEAR(Calc_Polygon_Overlap_Area(4, sx, sy, 4, sx, sy), 1.0, 1e-9);
    // No extent at all: no grid, no area.
    const double zx[2] = {1, 1}, zy[2] = {1, 1};
    EXPECT_EQ(Calc_Polygon_Overlap_Sampled(2, zx, zy, 2, zx, zy, &a, &w, &h), 0);
    EXPECT_EQ(Calc_Polygon_Overlap_Sampled(0, zx, zy, 4, kSqX, kSqY, &a, &w, &h), 0);
}

TEST(GeoClip, ClipByLine)
{
    int blocks = JUVHeap_Test_Count();
    double* xo = nullptr;
    double* yo = nullptr;
    int n = -1;
    const double up_x[2] = {0.5, 0.5}, up_y[2] = {0, 1};
    Clip_Polygon_By_Line(4, kSqX, kSqY, up_x, up_y, &n, &xo, &yo);
    ASSERT_EQ(n, 4);
    const double ex[4] = {0, 0.5, 0.5, 0}, ey[4] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(xo[i], ex[i], 1e-12) << i;
        EXPECT_NEAR(yo[i], ey[i], 1e-12) << i;
    }
    const double down_x[2] = {0.5, 0.5}, down_y[2] = {1, 0};
    Clip_Polygon_By_Line(4, kSqX, kSqY, down_x, down_y, &n, &xo, &yo);
    ASSERT_EQ(n, 4);
    const double rx[4] = {0.5, 1, 1, 0.5}, ry[4] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(xo[i], rx[i], 1e-12) << i;
        EXPECT_NEAR(yo[i], ry[i], 1e-12) << i;
    }

    // Every edge crosses the line: 4 kept vertices and 8 points, more than n + 2.
    double zx[8], zy[8];
    for (int i = 0; i < 8; ++i) {
        zx[i] = i;
        zy[i] = i % 2 == 0 ? 1 : -1;
    }
    const double axis_x[2] = {0, 1}, axis_y[2] = {0, 0};
    Clip_Polygon_By_Line(8, zx, zy, axis_x, axis_y, &n, &xo, &yo);
    ASSERT_EQ(n, 12);
    EXPECT_EQ(xo[0], 0.0);
    EXPECT_EQ(yo[0], 1.0);
    EXPECT_NEAR(xo[1], 0.5, 1e-12);
    EXPECT_NEAR(xo[11], 3.5, 1e-12);  // the closing edge from (7,-1) to (0,1)
    EXPECT_NEAR(yo[11], 0.0, 1e-12);

    const double far_x[2] = {0, 1}, far_y[2] = {5, 5};
    Clip_Polygon_By_Line(4, kSqX, kSqY, far_x, far_y, &n, &xo, &yo);  // all on the right
    EXPECT_EQ(n, 0);
    EXPECT_EQ(xo, nullptr);
    EXPECT_EQ(yo, nullptr);
    EXPECT_EQ(JUVHeap_Test_Count(), blocks);
}

TEST(GeoClip, ScaleAndGrowAboutCentroid)
{
    double x[4] = {0, 1, 1, 0}, y[4] = {0, 0, 1, 1};
    Scale_Polygon_About_Centroid(4, x, y, 2.0);
    const double sx[4] = {-0.5, 1.5, 1.5, -0.5}, sy[4] = {-0.5, -0.5, 1.5, 1.5};
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(x[i], sx[i]);
        EXPECT_DOUBLE_EQ(y[i], sy[i]);
    }

    double dx[4] = {1, 2, 1, 0}, dy[4] = {0, 1, 2, 1};
    Grow_Polygon_About_Centroid(4, dx, dy, 1.0, 0.5);
    const double gx[4] = {1, 3, 1, -1}, gy[4] = {-0.5, 1, 2.5, 1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(dx[i], gx[i]);
        EXPECT_DOUBLE_EQ(dy[i], gy[i]);
    }
}

TEST(GeoClip, OffsetVerticesAndPolylines)
{
    int blocks = JUVHeap_Test_Count();
    double x[4] = {0, 1, 1, 0}, y[4] = {0, 0, 1, 1};
    Offset_Polygon_Vertices(4, x, y, 0.1);
    double a = 0.1 / sqrt(2.0);
    const double ox[4] = {-a, 1 + a, 1 + a, -a}, oy[4] = {-a, -a, 1 + a, 1 + a};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(x[i], ox[i], 1e-12) << i;
        EXPECT_NEAR(y[i], oy[i], 1e-12) << i;
    }
    EXPECT_EQ(JUVHeap_Test_Count(), blocks);

    // Open: edges move to their left.
    double px[3] = {0, 1, 1}, py[3] = {0, 0, 1};
    Offset_Polyline(px, py, -3, 0.1);
    const double qx[3] = {0, 0.9, 0.9}, qy[3] = {0.1, 0.1, 1};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(px[i], qx[i], 1e-12) << i;
        EXPECT_NEAR(py[i], qy[i], 1e-12) << i;
    }
    // Closed counter-clockwise square: it shrinks.
    double cx[4] = {0, 1, 1, 0}, cy[4] = {0, 0, 1, 1};
    Offset_Polyline(cx, cy, 4, 0.1);
    const double rx[4] = {0.1, 0.9, 0.9, 0.1}, ry[4] = {0.1, 0.1, 0.9, 0.9};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(cx[i], rx[i], 1e-12) << i;
        EXPECT_NEAR(cy[i], ry[i], 1e-12) << i;
    }
    // Straight on: the middle vertex is the midpoint of the moved ends.
    double lx[3] = {0, 1, 2}, ly[3] = {0, 0, 0};
    Offset_Polyline(lx, ly, -3, 1.0);
    EXPECT_NEAR(lx[1], 1.0, 1e-12);
    EXPECT_NEAR(ly[1], 1.0, 1e-12);
    EXPECT_NEAR(ly[0], 1.0, 1e-12);

    double ux[100], uy[100];
    for (int i = 0; i < 100; ++i) {
        ux[i] = i;
        uy[i] = i * i;
    }
    const int counts[] = {1, -1, 0, 100, -100};
    for (int k : counts) {
        Offset_Polyline(ux, uy, k, 1.0);
        EXPECT_EQ(ux[0], 0.0) << k;
        EXPECT_EQ(uy[1], 1.0) << k;
        EXPECT_EQ(uy[99], 99.0 * 99.0) << k;
    }
}

TEST(GeoClip, RemoveVertices)
{
    double x[6], y[6];
    for (int i = 0; i < 6; ++i) {
        x[i] = kLX[i];
        y[i] = kLY[i];
    }
    ASSERT_EQ(Remove_Reflex_Vertices(6, x, y), 5);
    const double kx[5] = {0, 4, 4, 1, 0}, ky[5] = {0, 0, 1, 4, 4};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(x[i], kx[i]);
        EXPECT_EQ(y[i], ky[i]);
    }
    double cwx[4] = {0, 0, 1, 1}, cwy[4] = {0, 1, 1, 0};
    EXPECT_EQ(Remove_Reflex_Vertices(4, cwx, cwy), 0);
    EXPECT_EQ(cwx[1], 0.0);  // nothing kept: arrays as they were
    EXPECT_EQ(cwy[1], 1.0);

    double dx[6] = {0, 1, 1, 1.000001, 0, 0}, dy[6] = {0, 0, 1, 1, 1, 0};
    ASSERT_EQ(Remove_Duplicate_Vertices(6, dx, dy), 4);
    const double ex[4] = {0, 1, 1.000001, 0}, ey[4] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(dx[i], ex[i]);
        EXPECT_EQ(dy[i], ey[i]);
    }
    double sx[3] = {2, 2, 2}, sy[3] = {3, 3, 3};
    EXPECT_EQ(Remove_Duplicate_Vertices(3, sx, sy), 0);
}
