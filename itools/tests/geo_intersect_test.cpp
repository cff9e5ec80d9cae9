// Tests of the intersections of straight lines, circles and polylines and of parallel segment
// overlap.
#include <gtest/gtest.h>

#include <cmath>

#include "itools/geo_intersect.h"
#include "juvlib/juv_heap_test.h"
#include "itools/tool_alloc.h"

namespace {

// Runs the intersection functions on small figures whose meeting points can be worked out by hand,
// and checks return values, coordinates and the order of the points. Functions that allocate take
// the pointers xo and yo, which the tests hand from call to call: a result stays with the caller
// until it is freed, and a call that finds nothing leaves them null. Tests that use them compare
// the heap's block count at start and end, so a lost array shows up. The fixed variants write to
// arrays of the caller and stop near ten points.
const double kSqX[4] = {0, 1, 1, 0}, kSqY[4] = {0, 0, 1, 1};

// Alternates between the origin and points on a circle of radius 2, so every
// edge crosses the unit circle once.
void Make_Star(int n, double* x, double* y)
{
    for (int i = 0; i < n; ++i) {
        double r = i % 2 == 0 ? 0.0 : 2.0;
        x[i] = r * cos(0.4 * i);
        y[i] = r * sin(0.4 * i);
    }
}

}  // namespace

TEST(GeoIntersect, StraightLines)
{
    double x, y;
    // Four numbers give each line as two points. Here 0 means the lines meet and 1 that they do
    // not, the reverse of the segment functions below.
    EXPECT_EQ(Intersect_Lines_By_Slope(1, 0, 1, 5, 0, 0, 2, 2, &x, &y), 0);
    EXPECT_DOUBLE_EQ(x, 1.0);
    EXPECT_DOUBLE_EQ(y, 1.0);
    // The same pair swapped, so the vertical line is now the second one.
    EXPECT_EQ(Intersect_Lines_By_Slope(0, 0, 2, 2, 1, 0, 1, 5, &x, &y), 0);
    EXPECT_DOUBLE_EQ(x, 1.0);
    EXPECT_DOUBLE_EQ(y, 1.0);
    // The preset 9 shows that the failing call writes zeros.
    x = y = 9;
    EXPECT_EQ(Intersect_Lines_By_Slope(1, 0, 1, 5, 3, 0, 3, 1, &x, &y), 1);  // both vertical
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, 0.0);

    struct Case {
        // The two segments as x, y of start and end. The second row misses by 0.001 and returns 0,
        // yet x and y still hold the point where the extended lines meet; parallel lines give
        // zeros.
        double s[8];
        int result;
        double x, y;
    } cases[] = {
        {{0, 0, 1, 0, 1, 0, 1, 1}, 1, 1, 0},            // end point counts
        {{0, 0, 1, 0, 1.001, -1, 1.001, 1}, 0, 1.001, 0},
        {{0, 0, 1, 1, 0, 1, 1, 0}, 1, 0.5, 0.5},
        {{0, 0, 1, 0, 0.5, 0.000004, 0.5, 3}, 1, 0.5, 0},  // 5 decimals
        {{0, 0, 1, 0, 0, 1, 1, 1}, 0, 0, 0},            // parallel
    };
    for (const Case& c : cases) {
        const double* s = c.s;
        EXPECT_EQ(Intersect_Segments(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], &x, &y),
                  c.result)
            << s[4] << "," << s[5];
        EXPECT_NEAR(x, c.x, 1e-12);
        EXPECT_NEAR(y, c.y, 1e-12);
    }

    // The second point only sets the direction, so a hit at x = 5 counts although it lies beyond
    // (1, 0).
    EXPECT_EQ(Intersect_Ray_Segment(0, 0, 1, 0, 5, -1, 5, 1, &x, &y), 1);
    EXPECT_NEAR(x, 5.0, 1e-9);
    EXPECT_NEAR(y, 0.0, 1e-9);
    // The same line behind the start point gives no hit.
    EXPECT_EQ(Intersect_Ray_Segment(0, 0, 1, 0, -5, -1, -5, 1, &x, &y), 0);
    EXPECT_EQ(Intersect_Ray_Segment(0, 0, 1, 0, 5e6, -1, 5e6, 1, &x, &y), 1);  // reach grows

    const double lx[2] = {0, 2}, ly[2] = {0, 2};
    const double on_x[2] = {0, 1}, on_y[2] = {1, 0};
    const double off_x[2] = {3, 4}, off_y[2] = {0, -1};
    const double col_x[2] = {5, 6}, col_y[2] = {5, 6};
    const double par_x[2] = {1, 2}, par_y[2] = {0, 1};
    EXPECT_EQ(Intersect_Line_Segment(&x, &y, lx, ly, on_x, on_y), 1);
    EXPECT_NEAR(x, 0.5, 1e-12);
    // The first pair is an unbounded line, the second a segment. Its extension would meet y = x at
    // 1.5, but the segment starts at x = 3.
    EXPECT_EQ(Intersect_Line_Segment(&x, &y, lx, ly, off_x, off_y), 0);
    // Lying on the line has its own result, 2, with zeros as the point.
    EXPECT_EQ(Intersect_Line_Segment(&x, &y, lx, ly, col_x, col_y), 2);
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(Intersect_Line_Segment(&x, &y, lx, ly, par_x, par_y), 0);
}

TEST(GeoIntersect, ParallelSegmentOverlap)
{
    double sx, sy, ex, ey;
    // The second segment runs backwards, yet the overlap comes out from 1 to 2.
    EXPECT_EQ(Calc_Parallel_Segment_Overlap(0, 0, 2, 0, 3, 0, 1, 0, &sx, &sy, &ex, &ey), 1);
    EXPECT_EQ(sx, 1.0);
    EXPECT_EQ(ex, 2.0);
    EXPECT_EQ(sy, 0.0);
    EXPECT_EQ(ey, 0.0);
    // Parallel but one unit apart, so nothing is shared.
    EXPECT_EQ(Calc_Parallel_Segment_Overlap(0, 1, 2, 1, 1, 2, 3, 2, &sx, &sy, &ex, &ey), 0);
    // The vertical case, where y has to order the points because x is equal throughout.
    EXPECT_EQ(Calc_Parallel_Segment_Overlap(0, 0, 0, 2, 0, 3, 0, 1, &sx, &sy, &ex, &ey), 1);
    EXPECT_EQ(sx, 0.0);
    EXPECT_EQ(sy, 1.0);
    EXPECT_EQ(ey, 2.0);
    // On one diagonal, but the first ends at 2 and the second begins at 3.
    EXPECT_EQ(Calc_Parallel_Segment_Overlap(0, 0, 2, 2, 3, 3, 5, 5, &sx, &sy, &ex, &ey), 0);
    EXPECT_EQ(Calc_Parallel_Segment_Overlap(0, 0, 2, 2, 1, 0, 3, 0, &sx, &sy, &ex, &ey), 0);
}

TEST(GeoIntersect, LineAndCircle)
{
    double xo[2] = {7, 7}, yo[2] = {7, 7};
    const double hx[2] = {-5, 5}, hy[2] = {1, 1};
    // The line y = 1 passes through the centre (1, 1), so the points are 1 - 2 and 1 + 2, in the
    // direction of the line.
    ASSERT_EQ(Intersect_Line_Circle(1, 1, 2, hx, hy, xo, yo), 2);
    EXPECT_NEAR(xo[0], -1.0, 1e-12);
    EXPECT_NEAR(xo[1], 3.0, 1e-12);
    EXPECT_NEAR(hypot(xo[1] - xo[0], yo[1] - yo[0]), 4.0, 1e-12);
    // Downwards through the centre: the first point is the higher one.
    const double vx[2] = {1, 1}, vy[2] = {5, -5};
    ASSERT_EQ(Intersect_Line_Circle(1, 1, 2, vx, vy, xo, yo), 2);
    EXPECT_NEAR(yo[0], 3.0, 1e-12);
    EXPECT_NEAR(yo[1], -1.0, 1e-12);
    EXPECT_NEAR(xo[0], 1.0, 1e-12);

    const double tx[2] = {-5, 5}, ty[2] = {3.000001, 3.000001};
    // The line passes 0.000001 above the circle and still counts as a tangent. The single point
    // keeps the line's y and fills both slots.
    ASSERT_EQ(Intersect_Line_Circle(1, 1, 2, tx, ty, xo, yo), 1);
    EXPECT_NEAR(xo[0], 1.0, 1e-12);
    EXPECT_NEAR(yo[0], 3.000001, 1e-12);
    EXPECT_EQ(xo[1], xo[0]);
    EXPECT_EQ(yo[1], yo[0]);
    const double fx[2] = {-5, 5}, fy[2] = {3.1, 3.1};
    // A marker, to show that a miss leaves the arrays alone; the segment version below writes
    // zeros instead.
    xo[0] = 7;
    EXPECT_EQ(Intersect_Line_Circle(1, 1, 2, fx, fy, xo, yo), 0);
    EXPECT_EQ(xo[0], 7.0);  // untouched

    // Segments: a tangent gives nothing; only points on the segment stay.
    const double tan_x[2] = {-1, 1}, tan_y[2] = {2, 2};
    EXPECT_EQ(Intersect_Segment_Circle(0, 0, 2, tan_x, tan_y, xo, yo), 0);
    EXPECT_EQ(xo[0], 0.0);
    const double out_x[2] = {0, 5}, out_y[2] = {0, 0};
    // The full line would meet the circle at -2 and 2, but the segment starts at 0, so one point
    // stays and the unused slot is 0.
    ASSERT_EQ(Intersect_Segment_Circle(0, 0, 2, out_x, out_y, xo, yo), 1);
    EXPECT_NEAR(xo[0], 2.0, 1e-12);
    EXPECT_EQ(xo[1], 0.0);
    // A segment starting on the circle: the end point is dropped unless it counts.
    const double end_x[2] = {2, -3}, end_y[2] = {0, 0};
    // The flag after the end points decides whether a hit on an end of the segment counts: with 1
    // both (2, 0) and (-2, 0) are kept.
    EXPECT_EQ(Intersect_Segment_Circle_Ex(0, 0, 2, end_x, end_y, 1, xo, yo), 2);
    ASSERT_EQ(Intersect_Segment_Circle_Ex(0, 0, 2, end_x, end_y, 0, xo, yo), 1);
    EXPECT_NEAR(xo[0], -2.0, 1e-12);
    // Both ends on the circle: both dropped.
    const double chord_x[2] = {-2, 2}, chord_y[2] = {0, 0};
    EXPECT_EQ(Intersect_Segment_Circle_Ex(0, 0, 2, chord_x, chord_y, 0, xo, yo), 0);

    const double rx[2] = {0, 1}, ry[2] = {0, 0};
    // The circle lies beyond the ray's second point at x = 1, and the nearer hit comes first.
    ASSERT_EQ(Intersect_Ray_Circle(10, 0, 1, rx, ry, xo, yo), 2);
    EXPECT_NEAR(xo[0], 9.0, 1e-9);
    EXPECT_NEAR(xo[1], 11.0, 1e-9);
    const double back_x[2] = {0, -1}, back_y[2] = {0, 0};
    EXPECT_EQ(Intersect_Ray_Circle(10, 0, 1, back_x, back_y, xo, yo), 0);
}

TEST(GeoIntersect, PolylinesAndCircles)
{
    int blocks = JUVHeap_Test_Count();
    double* xo = nullptr;
    double* yo = nullptr;
    const double px[3] = {-3, 0, 3}, py[3] = {0, 0, 0};
    // One hit on each of the two edges, in edge order.
    ASSERT_EQ(Intersect_Polyline_Circle(3, px, py, 0, 0, 2, &xo, &yo), 2);
    ASSERT_NE(xo, nullptr);
    EXPECT_NEAR(xo[0], -2.0, 1e-12);
    EXPECT_NEAR(xo[1], 2.0, 1e-12);
    // Nothing found: the arrays are released.
    EXPECT_EQ(Intersect_Polyline_Circle(3, px, py, 0, 10, 2, &xo, &yo), 0);
    EXPECT_EQ(xo, nullptr);
    EXPECT_EQ(yo, nullptr);

    double sx[25], sy[25];
    Make_Star(25, sx, sy);
    EXPECT_EQ(Intersect_Polyline_Circle(25, sx, sy, 0, 0, 1, &xo, &yo), 24);
    for (int i = 0; i < 24; ++i) EXPECT_NEAR(hypot(xo[i], yo[i]), 1.0, 1e-9);
    // The result belongs to the caller and must be freed before the block count is compared.
    Free_And_Null(&xo);
    Free_And_Null(&yo);
    double fx[11], fy[11];
    EXPECT_EQ(Intersect_Polyline_Circle_Fixed(25, sx, sy, 0, 0, 1, fx, fy), 10);
    // Two points per edge: the edge that passes 10 is finished (11 points).
    const double zx[8] = {0, 3, -3, 3, -3, 3, -3, 3}, zy[8] = {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7};
    // The first edge gives one hit and each later one two, so the count runs 1, 3, 5, 7, 9, 11. It
    // passes 10 in the middle of an edge, which is why fx and fy need eleven slots.
    EXPECT_EQ(Intersect_Polyline_Circle_Fixed(8, zx, zy, 0, 0, 2, fx, fy), 11);
    // Without the limit it is 1 + 6 * 2 = 13.
    EXPECT_EQ(Intersect_Polyline_Circle(8, zx, zy, 0, 0, 2, &xo, &yo), 13);
    Free_And_Null(&xo);
    Free_And_Null(&yo);
    EXPECT_EQ(JUVHeap_Test_Count(), blocks);
}

TEST(GeoIntersect, PolylinesAndLines)
{
    int blocks = JUVHeap_Test_Count();
    double* xo = nullptr;
    double* yo = nullptr;
    const double mid_x[2] = {-1, 2}, mid_y[2] = {0.5, 0.5};
    // Points follow the polyline's edges and not the line: the right side is edge 1, the left side
    // the closing edge, so x = 1 comes before x = 0.
    ASSERT_EQ(Intersect_Polyline_Line(4, kSqX, kSqY, 1, mid_x, mid_y, &xo, &yo), 2);
    EXPECT_NEAR(xo[0], 1.0, 1e-12);
    EXPECT_NEAR(xo[1], 0.0, 1e-12);
    // Flag 0 leaves out the closing edge, and the hit at x = 0 goes with it.
    EXPECT_EQ(Intersect_Polyline_Line(4, kSqX, kSqY, 0, mid_x, mid_y, &xo, &yo), 1);  // open
    // Through the vertex (1, 0): found on two edges, stored once.
    const double v_x[2] = {0, 2}, v_y[2] = {0.5, -0.5};
    ASSERT_EQ(Intersect_Polyline_Line(4, kSqX, kSqY, 1, v_x, v_y, &xo, &yo), 2);
    EXPECT_NEAR(xo[0], 1.0, 1e-12);
    EXPECT_NEAR(yo[0], 0.0, 1e-12);
    EXPECT_NEAR(xo[1], 0.0, 1e-12);
    EXPECT_NEAR(yo[1], 0.5, 1e-12);
    const double far_x[2] = {-1, 2}, far_y[2] = {5, 5};
    EXPECT_EQ(Intersect_Polyline_Line(4, kSqX, kSqY, 1, far_x, far_y, &xo, &yo), 0);
    EXPECT_EQ(xo, nullptr);

    double fx[10], fy[10];
    EXPECT_EQ(Intersect_Polyline_Line_Fixed(4, kSqX, kSqY, 1, v_x, v_y, fx, fy), 2);
    double zx[14], zy[14];
    for (int i = 0; i < 14; ++i) {
        zx[i] = i;
        zy[i] = i % 2 == 0 ? -1 : 1;
    }
    const double axis_x[2] = {0, 1}, axis_y[2] = {0, 0};
    // Each of the 13 edges crosses the axis once, so the fixed variant stops at 10, exactly the
    // size of its arrays.
    EXPECT_EQ(Intersect_Polyline_Line_Fixed(14, zx, zy, 0, axis_x, axis_y, fx, fy), 10);
    EXPECT_EQ(Intersect_Polyline_Line(14, zx, zy, 0, axis_x, axis_y, &xo, &yo), 13);
    // Crossings lie at 0.5, 1.5 and so on; from 2 to 7 these are 2.5 to 6.5, five in number.
    EXPECT_EQ(Intersect_Polyline_Segment(14, zx, zy, 0, 2, 0, 7, 0, &xo, &yo), 5);
    EXPECT_EQ(Intersect_Polyline_Segment_Fixed(14, zx, zy, 0, -1, 0, 20, 0, fx, fy), 10);

    // The segment ends inside the square, so it meets the left side alone.
    ASSERT_EQ(Intersect_Polyline_Segment(4, kSqX, kSqY, 1, -1, 0.5, 0.5, 0.5, &xo, &yo), 1);
    EXPECT_NEAR(xo[0], 0.0, 1e-12);
    EXPECT_NEAR(yo[0], 0.5, 1e-12);
    // No duplicate filter: a vertex on the segment comes from both of its edges.
    EXPECT_EQ(Intersect_Polyline_Segment(4, kSqX, kSqY, 1, 0.5, -0.5, 1.5, 0.5, &xo, &yo), 2);
    Free_And_Null(&xo);
    Free_And_Null(&yo);
    EXPECT_EQ(JUVHeap_Test_Count(), blocks);
}

TEST(GeoIntersect, PolylinesAgainstPolylines)
{
    int blocks = JUVHeap_Test_Count();
    double* xo = nullptr;
    double* yo = nullptr;
    const double ax[4] = {0, 2, 2, 0}, ay[4] = {0, 0, 2, 2};
    const double bx[4] = {1, 3, 3, 1}, by[4] = {1, 1, 3, 3};
    // The flag after each polyline closes it. Points come in the edge order of the first: its
    // right side at (2, 1), then its top at (1, 2).
    ASSERT_EQ(Intersect_Polylines(4, ax, ay, 1, 4, bx, by, 1, &xo, &yo), 2);
    EXPECT_NEAR(xo[0], 2.0, 1e-12);
    EXPECT_NEAR(yo[0], 1.0, 1e-12);
    EXPECT_NEAR(xo[1], 1.0, 1e-12);
    EXPECT_NEAR(yo[1], 2.0, 1e-12);
    // The first polyline's vertex on the second: not stored again by the next edge.
    const double ox[3] = {0, 1, 2}, oy[3] = {0, 0, 0};
    const double sx[2] = {1, 1}, sy[2] = {-1, 1};
    EXPECT_EQ(Intersect_Polylines(3, ox, oy, 0, 2, sx, sy, 0, &xo, &yo), 1);
    EXPECT_EQ(Intersect_Polylines(3, ox, oy, 0, 2, sx, sy, 0, &xo, &yo), 1);  // reuses arrays
    const double fx[2] = {5, 5}, fy[2] = {-1, 1};
    EXPECT_EQ(Intersect_Polylines(3, ox, oy, 0, 2, fx, fy, 0, &xo, &yo), 0);
    EXPECT_EQ(xo, nullptr);
    // No freeing is needed here, since the last call found nothing and released the arrays.
    EXPECT_EQ(JUVHeap_Test_Count(), blocks);

    const double bow_x[4] = {0, 1, 0, 1}, bow_y[4] = {0, 0, 1, 1};
    // The closing edge from (1, 1) to (0, 0) crosses the edge from (1, 0) to (0, 1) at (0.5, 0.5).
    EXPECT_EQ(Count_Self_Intersections(4, bow_x, bow_y, 1), 1);
    EXPECT_EQ(Count_Self_Intersections(4, bow_x, bow_y, 0), 0);  // the crossing edge closes it
    // Neighbouring edges share a vertex, which is not counted as a crossing.
    EXPECT_EQ(Count_Self_Intersections(4, kSqX, kSqY, 1), 0);
    const double z_x[4] = {0, 2, 2, 0}, z_y[4] = {0, 2, 0, 2};
    EXPECT_EQ(Count_Self_Intersections(4, z_x, z_y, 0), 1);
    // Touching the first edge's end point is no crossing.
    const double t_x[4] = {0, 2, 3, 1}, t_y[4] = {0, 0, 1, -1};
    // The last edge, from (3, 1) to (1, -1), passes through (2, 0), where the first edge ends.
    EXPECT_EQ(Count_Self_Intersections(4, t_x, t_y, 0), 0);
    // On the later edge's end point it counts.
    const double u_x[4] = {0, 4, 5, 2}, u_y[4] = {0, 0, 1, 0};
    // Here the last edge ends at (2, 0), in the middle of the first.
    EXPECT_EQ(Count_Self_Intersections(4, u_x, u_y, 0), 1);
}
