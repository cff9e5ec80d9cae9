// Line and polygon geometry of the section outlines (lengths in cm).
#include "bridge/proof_section/br_geometrie.h"
#include "bridge/proof_section/br_querschnitt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// The default T-beam outline.
const double kTy[10] = {0, 700, 700, 560, 450, 425, 275, 250, 140, 0};
const double kTz[10] = {0, 0, 30, 30, 60, 160, 160, 60, 30, 30};

TEST(BridgeGeometry, IntersectLinesParallelCollinearAndCrossing)
{
    const double ay[2] = {0, 10}, az[2] = {0, 0};
    const double py[2] = {0, 10}, pz[2] = {1, 1};   // parallel at distance 1
    const double cy[2] = {5, 15}, cz[2] = {0, 0};   // overlapping, same line
    double y = 7.0, z = 7.0;
    EXPECT_EQ(Intersect_Lines(&y, &z, ay, az, py, pz), 0);
    EXPECT_EQ(Intersect_Lines(&y, &z, ay, az, cy, cz), -1);
    EXPECT_EQ(y, 7.0);  // outputs untouched
    EXPECT_EQ(z, 7.0);

    // Diagonals of the square 10 x 10 meet at (5, 5), halfway along both.
    const double d1y[2] = {0, 10}, d1z[2] = {0, 10}, d2y[2] = {0, 10}, d2z[2] = {10, 0};
    double f1 = 0, f2 = 0;
    ASSERT_EQ(Intersect_Lines_Params(&y, &z, d1y, d1z, d2y, d2z, &f1, &f2), 1);
    EXPECT_NEAR(y, 5.0, 1e-12);
    EXPECT_NEAR(z, 5.0, 1e-12);
    EXPECT_NEAR(f1, 0.5, 1e-12);
    EXPECT_NEAR(f2, 0.5, 1e-12);

    // Point (3, 4) lies 4 from the y axis line.
    EXPECT_NEAR(Calc_Line_Point_Distance(0, 0, 10, 0, 3, 4), 4.0, 1e-12);
}

TEST(BridgeGeometry, SplitSquareByLine)
{
    std::vector<double> y = {0, 0, 2, 2, 0, 0, 0, 0}, z = {1, -1, -1, 1, 0, 0, 0, 0};
    double ly[2] = {-1, 3}, lz[2] = {0, 0};
    int parts = 0, counts[40] = {0}, index[32] = {0};
    ASSERT_EQ(Split_Polygon_by_Line(4, 8, y.data(), z.data(), ly, lz, &parts, counts, index), 0);
    ASSERT_EQ(parts, 2);
    EXPECT_EQ(counts[0], -4);
    EXPECT_EQ(counts[1], 4);
    // Negative side: crossing (0,0), points 1 and 2, crossing (2,0); then the positive side.
    const int expected[8] = {4, 1, 2, 5, 4, 0, 3, 5};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(index[i], expected[i]) << i;
    EXPECT_NEAR(y[4], 0.0, 1e-12);
    EXPECT_NEAR(z[4], 0.0, 1e-12);
    EXPECT_NEAR(y[5], 2.0, 1e-12);
    EXPECT_NEAR(z[5], 0.0, 1e-12);
    EXPECT_NEAR(z[0], 1.0, 1e-12);  // back in the caller's frame

    // Fewer than 3 points or no room: 1; a polygon above the line: 3.
    EXPECT_EQ(Split_Polygon_by_Line(4, 4, y.data(), z.data(), ly, lz, &parts, counts, index), 1);
    std::vector<double> uy = {0, 1, 1, 0, 0, 0}, uz = {1, 1, 2, 2, 0, 0};
    EXPECT_EQ(Split_Polygon_by_Line(4, 6, uy.data(), uz.data(), ly, lz, &parts, counts, index), 3);
}

TEST(BridgeGeometry, SplitStopsAtTheTwentyFirstCrossing)
{
    // 22 points alternating above and below the line: 22 crossings with the closing edge.
    const int n = 22;
    std::vector<double> y(60, 0.0), z(60, 0.0);
    for (int i = 0; i < n; ++i) {
        y[i] = i;
        z[i] = i % 2 ? -1.0 : 1.0;
    }
    double ly[2] = {-1, 30}, lz[2] = {0, 0};
    int parts = 0, counts[40] = {0}, index[240] = {0};
    EXPECT_EQ(Split_Polygon_by_Line(n, 60, y.data(), z.data(), ly, lz, &parts, counts, index), 2);
    EXPECT_EQ(parts, 0);
    // No room behind the points for a crossing.
    std::vector<double> sy = {0, 0, 2, 2, 0}, sz = {1, -1, -1, 1, 0};
    double my[2] = {-1, 3}, mz[2] = {0, 0};
    EXPECT_EQ(Split_Polygon_by_Line(4, 5, sy.data(), sz.data(), my, mz, &parts, counts, index), 2);
}

TEST(BridgeGeometry, CutWidthAndAreaOfTheDefaultTBeam)
{
    double y[12], z[12], w = 0;
    ASSERT_EQ(Calc_Cut_Width(1, 100.0, kTy, kTz, y, z, &w), 4);
    // Web sides at z = 100: left 250 + 25 * 40/100 = 260, right 450 - 10 = 440.
    const double ey[4] = {260, 440, 425, 275}, ez[4] = {100, 100, 160, 160};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(y[i], ey[i], 1e-9) << i;
        EXPECT_NEAR(z[i], ez[i], 1e-9) << i;
    }
    EXPECT_NEAR(w, 180.0, 1e-9);
    EXPECT_EQ(Calc_Cut_Width(1, 0.0, kTy, kTz, y, z, &w), 1);
    EXPECT_NEAR(w, 700.0, 1e-12);
    EXPECT_EQ(Calc_Cut_Width(1, 160.0, kTy, kTz, y, z, &w), 1);
    EXPECT_NEAR(w, 150.0, 1e-12);
    EXPECT_NEAR(y[0], 425.0, 1e-12);
    EXPECT_EQ(Calc_Cut_Width(1, 170.0, kTy, kTz, y, z, &w), 0);
    // Trapezoid (180 + 150) / 2 * 60 = 9900 cm².
    EXPECT_NEAR(Calc_Cut_Area(1, 100.0, kTy, kTz), 9900.0, 1e-6);
    EXPECT_EQ(Calc_Cut_Area(1, 0.0, kTy, kTz), 0.0);
    EXPECT_EQ(Calc_Cut_Area(3, 100.0, kTy, kTz), 0.0);
}

// The part below a level within a band of y: area, static moment and cut width.
TEST(BridgeGeometry, PartBelowALevelOfARectangleAndOfBR12sBox)
{
    // Rectangle 60 x 120 centred on y = 0: S = b h²/8 = 60 x 120² / 8 = 108000 cm³ at mid-depth.
    const double ry[4] = {-30, 30, 30, -30}, rz[4] = {0, 0, 120, 120};
    double a = 0, S = 0, b = 0;
    Calc_Polygon_Below_Level(ry, rz, 4, 60.0, -1e9, 1e9, 60.0, &a, &S, &b);
    EXPECT_NEAR(a, 3600.0, 1e-9);
    EXPECT_NEAR(S, 108000.0, 1e-6);
    EXPECT_NEAR(b, 60.0, 1e-12);
    Calc_Polygon_Below_Level(ry, rz, 4, 60.0, 0.0, 1e9, 60.0, &a, &S, &b);  // the right half
    EXPECT_NEAR(S, 54000.0, 1e-6);
    EXPECT_NEAR(b, 30.0, 1e-12);

    // BR12's box with its effective widths (cm): top slab cut at |y| < 12.65, bottom slab at
    // |y| < 8 between z = 271 and 311; outer web face (293, 91)-(250, 291), inner (230, 91)-(200, 251),
    // soffit chamfer (250, 291)-(220, 311). Centroid of value set 1: z_s = 122.065 cm.
    const std::vector<double> y = {12.65, 230, 293, 500, 549.197, 549.197, 353, 293, 250, 220, 0, -220, -250,
                                   -293, -353, -549.197, -549.197, -500, -293, -230, -12.65, -12.65, -100, -230,
                                   -230, -230, -200, -180, -8, -8, 8, 8, 180, 200, 230, 230, 230, 100, 12.65};
    const std::vector<double> z = {0, 0, 0, 0, 0.656, 23.673, 44, 91, 291, 311, 311, 311, 291, 91, 44, 23.673,
                                   0.656, 0, 0, 0, 0, 28, 28, 45, 45, 91, 251, 271, 271, 311, 311, 271, 271,
                                   251, 91, 45, 45, 28, 28};
    const double zs = 122.065;
    // Right half below z = 290.5: the strip 8 .. 220 x 20.5 (4346 cm², centroid 300.75), the
    // chamfer strip 220 .. 250 with depths 20.5 .. 0.5 (315 cm², moment about 290.5
    // (20.5³ - 0.5³) / 4 = 2153.75 cm³) and the sliver at the outer face 0.1075 x 0.5 / 2.
    const double sliver = 0.1075 * 0.5 / 2.0;
    const double S_hand = 4346.0 * (300.75 - zs) + 315.0 * (290.5 - zs) + 2153.75 + sliver * (290.5 + 0.5 / 3.0 - zs);
    Calc_Polygon_Below_Level(y.data(), z.data(), 39, 290.5, 0.0, 1e9, zs, &a, &S, &b);
    EXPECT_NEAR(a, 4346.0 + 315.0 + sliver, 1e-6);
    EXPECT_NEAR(S, S_hand, 1e-3);  // 831 780 cm³ = 831.78 dm³
    EXPECT_NEAR(b, 250.1075 - 8.0, 1e-9);
    double S_links = 0;
    Calc_Polygon_Below_Level(y.data(), z.data(), 39, 290.5, -1e9, 0.0, zs, &a, &S_links, &b);
    EXPECT_NEAR(S_links, S_hand, 1e-3);
    // At z = 150 the cut crosses the web alone: outer face 293 - 59 x 43/200 = 280.315, inner
    // face 230 - 59 x 30/160 = 218.9375.
    Calc_Polygon_Below_Level(y.data(), z.data(), 39, 150.0, 0.0, 1e9, zs, &a, &S, &b);
    EXPECT_NEAR(b, 280.315 - 218.9375, 1e-9);
}

TEST(BridgeGeometry, OffsetsOfSegmentsAndPolygons)
{
    double sy[2] = {0, 10}, sz[2] = {0, 0};
    Offset_Segment(sy, sz, 1e-6);
    EXPECT_EQ(sz[0], 0.0);
    double zy[2] = {3, 3}, zz[2] = {4, 4};
    Offset_Segment(zy, zz, 2.0);  // zero length: along y
    EXPECT_EQ(zy[0], 5.0);
    EXPECT_EQ(zz[0], 4.0);
    double a = 3, b = 4, c = 3, d = 4;
    Offset_Segment_Points(&a, &b, &c, &d, 2.0);  // zero length: along z
    EXPECT_EQ(a, 3.0);
    EXPECT_EQ(b, 6.0);

    // Square of side 10, clockwise on screen: the left normals point inwards -> side 8.
    double y[4] = {0, 10, 10, 0}, z[4] = {0, 0, 10, 10};
    Offset_Polygon(y, z, 4, 1.0);
    const double iy[4] = {1, 9, 9, 1}, iz[4] = {1, 1, 9, 9};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(y[i], iy[i], 1e-9);
        EXPECT_NEAR(z[i], iz[i], 1e-9);
    }
    double ry[4] = {0, 0, 10, 10}, rz[4] = {0, 10, 10, 0};  // other orientation -> side 12
    Offset_Polygon(ry, rz, 4, 1.0);
    EXPECT_NEAR(ry[0], -1.0, 1e-9);
    EXPECT_NEAR(rz[0], -1.0, 1e-9);
    EXPECT_NEAR(ry[2], 11.0, 1e-9);
    // Open polyline: the ends move only along their own edges' normals.
    double oy[4] = {0, 10, 10, 0}, oz[4] = {0, 0, 10, 10};
    Offset_Polygon(oy, oz, -4, 1.0);
    EXPECT_NEAR(oy[0], 0.0, 1e-9);
    EXPECT_NEAR(oz[0], 1.0, 1e-9);
    EXPECT_NEAR(oy[3], 0.0, 1e-9);
    EXPECT_NEAR(oz[3], 9.0, 1e-9);

    // A repeated point gets the position of its twin; all flags set.
    double py[5] = {0, 10, 10, 10, 0}, pz[5] = {0, 0, 0, 10, 10}, dist[5] = {1, 1, 1, 1, 1};
    int flags[5] = {0};
    Offset_Polygon_Per_Edge(py, pz, 5, dist, flags);
    EXPECT_NEAR(py[1], 9.0, 1e-9);
    EXPECT_NEAR(pz[1], 1.0, 1e-9);
    EXPECT_NEAR(py[2], 9.0, 1e-9);
    EXPECT_NEAR(pz[2], 1.0, 1e-9);
    EXPECT_NEAR(py[4], 1.0, 1e-9);
    for (int f : flags) EXPECT_EQ(f, 1);
}

TEST(BridgeGeometry, DuplicatesAndTheNinetyNinePointLimit)
{
    const double y[3] = {0, 0.000001, 0.000002}, z[3] = {0, 0, 0};
    double oy[3] = {-1, -1, -1}, oz[3] = {-1, -1, -1};
    int n = 0;
    Remove_Duplicate_Points(y, z, 3, oy, oz, &n);
    EXPECT_EQ(n, 1);
    std::vector<double> big(100, 1.0), out(100, -7.0), out2(100, -7.0);
    Remove_Duplicate_Points(big.data(), big.data(), 100, out.data(), out2.data(), &n);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(out[0], -7.0);  // nothing copied
    std::vector<double> wy(100), wz(100);
    for (int i = 0; i < 100; ++i) {
        wy[i] = i;
        wz[i] = i % 2;
    }
    std::vector<double> keep = wy;
    Offset_Polygon(wy.data(), wz.data(), 100, 1.0);
    EXPECT_EQ(wy, keep);  // above 99 points nothing is touched
    EXPECT_EQ(Calc_Polygon_Perimeter(wy.data(), wz.data(), 100), 0.0);
}

TEST(BridgeGeometry, PolygonAreaCentroidPointInside)
{
    const double y[4] = {0, 80, 80, 0}, z[4] = {0, 0, 120, 120};
    const double ry[4] = {0, 0, 80, 80}, rz[4] = {0, 120, 120, 0};
    for (const double* py : {y, ry}) {
        const double* pz = py == y ? z : rz;
        double ys = 0, zs = 0, a = 0;
        EXPECT_EQ(Calc_Polygon_Area_Centroid(py, pz, 4, &ys, &zs, &a), 1);
        EXPECT_NEAR(a, 9600.0, 1e-9);
        EXPECT_NEAR(ys, 40.0, 1e-9);
        EXPECT_NEAR(zs, 60.0, 1e-9);
    }
    EXPECT_NEAR(Calc_Polygon_Perimeter(y, z, 4), 400.0, 1e-12);
    const double sy[4] = {0, 10, 10, 0}, sz[4] = {0, 0, 10, 10};
    EXPECT_EQ(Point_In_Polygon(sy, sz, 4, 5, 5), 1);
    EXPECT_EQ(Point_In_Polygon(sy, sz, 4, 20, 5), 0);
    EXPECT_EQ(Point_In_Polygon(sy, sz, 2, 5, 5), -1);
}

TEST(BridgeGeometry, CirclesAndInterpolation)
{
    double y[32], z[32];
    ASSERT_EQ(Create_Circle_Polygon(32, 80, 40, 40, y, z), 1);
    EXPECT_NEAR(y[0], 40.0, 1e-12);
    EXPECT_NEAR(z[0], 80.0, 1e-12);
    EXPECT_NEAR(y[8], 0.0, 1e-9);  // a quarter turn on: (40 - 40, 40)
    EXPECT_EQ(Create_Circle_Polygon(2, 80, 40, 40, y, z), 0);
    // Half of a disc of radius 10: area pi 100 / 2, chord 20, centroid 4 R / (3 pi) from the centre.
    double a = 0, b = 0, e = 0;
    ASSERT_EQ(Calc_Circle_Segment(10.0, 0.0, 10.0, &a, &b, &e), 1);
    EXPECT_NEAR(a, 157.0796327, 1e-6);
    EXPECT_NEAR(b, 20.0, 1e-9);
    EXPECT_NEAR(e, 4.244131816, 1e-6);
    EXPECT_EQ(Calc_Circle_Segment(10.0, 0.0, 20.0, &a, &b, &e), 0);
    EXPECT_EQ(a, 0.0);
}

}  // namespace

namespace {

// The automatic left web of the default box girder (BR16's listing, "Stegkoordinaten"): corners
// 1, 2 on the deck, 3, 4 at the soffit z = 311 cm.
const double kStegY[4] = {-312.565, -247.0625, -188.75, -245.7};
const double kStegZ[4] = {0.0, 0.0, 311.0, 311.0};

}  // namespace

// A web's corners: sound as computed; a bottom corner moved onto the deck (the quadrilateral
// becomes a triangle along the deck), corners crossed over (a bow tie), a corner beyond the
// section's height and a corner that is no number are named.
TEST(BridgeGeometry, WebCornersThatAreNoWebAreNamed)
{
    char text[160] = "";
    EXPECT_EQ(0, Find_Steg_Fehler(kStegY, kStegZ, 0.0, 311.0, text, sizeof text)) << text;
    struct Fall {
        int punkt;
        double y, z;
        const char* nennt;
    };
    const Fall faelle[] = {{2, -188.75, 0.0, "Punkt 3 (z = 0.0 cm) liegt nicht unter Punkt 1"},
                           {3, -150.0, 311.0, "Kanten"},
                           {3, -245.7, 320.0, "Punkt 4 (y = -245.7 cm, z = 320.0 cm) liegt außerhalb"},
                           {0, std::nan(""), 0.0, "Punkt 1 ist keine endliche Zahl"}};
    for (const Fall& f : faelle) {
        double y[4], z[4];
        for (int k = 0; k < 4; ++k) y[k] = kStegY[k], z[k] = kStegZ[k];
        y[f.punkt] = f.y, z[f.punkt] = f.z;
        EXPECT_EQ(1, Find_Steg_Fehler(y, z, 0.0, 311.0, text, sizeof text)) << f.nennt;
        EXPECT_NE(nullptr, std::strstr(text, f.nennt)) << text;
    }
}

// A box web's corners are the meets of its slab faces and web faces; where a web face has turned
// parallel to its slab face (the left outer face (-250, 291)-(-293, 91) laid flat at z = 291, as
// a left web height of 0 lays it) the corner is the face's end nearest to the slab face, here
// (-250, 291) for the top and the bottom corner alike, whatever the arrays held before. Such a
// web is no quadrilateral and is named.
TEST(BridgeGeometry, BoxWebCornersAreSetWhereTheFacesDoNotMeet)
{
    double y[36], z[36];
    const double p[36][2] = {
        {0, 0},      {230, 0},    {293, 0},    {500, 0},    {575, 1},    {575, 21},   {353, 44},   {293, 91},
        {250, 291},  {220, 311},  {0, 311},    {-220, 311}, {-250, 291}, {-293, 91},  {-353, 44},  {-575, 21},
        {-575, 1},   {-500, 0},   {-293, 0},   {-230, 0},   {0, 0},      {0, 28},     {-100, 28},  {-230, 45},
        {-230, 45},  {-230, 91},  {-200, 251}, {-180, 271}, {0, 271},    {180, 271},  {200, 251},  {230, 91},
        {230, 45},   {230, 45},   {100, 28},   {0, 28}};
    for (int i = 0; i < 36; ++i) y[i] = p[i][0], z[i] = p[i][1];
    z[13] = 291.0;
    double erste_y[4], erste_z[4];
    for (double vorher : {std::nan(""), 1e9}) {
        double ey[4], ez[4];
        for (int k = 0; k < 4; ++k) ey[k] = ez[k] = vorher;
        Calc_Steg_Coordinates(0, y, z, 36, ey, ez);
        for (int k = 0; k < 4; ++k) {
            ASSERT_TRUE(std::isfinite(ey[k]) && std::isfinite(ez[k])) << k;
            if (vorher == 1e9) {
                EXPECT_EQ(erste_y[k], ey[k]) << k;
                EXPECT_EQ(erste_z[k], ez[k]) << k;
            }
            erste_y[k] = ey[k], erste_z[k] = ez[k];
        }
    }
    for (int k : {0, 3}) {
        EXPECT_EQ(-250.0, erste_y[k]) << k;
        EXPECT_EQ(291.0, erste_z[k]) << k;
    }
    // The inner corners still meet: the deck's top z = 0 and the soffit z = 311 with the inner
    // face (-230, 91)-(-200, 251) extended, y = -230 + 30 (z - 91) / 160.
    EXPECT_NEAR(-230.0 - 30.0 * 91.0 / 160.0, erste_y[1], 1e-9);
    EXPECT_NEAR(-230.0 + 30.0 * 220.0 / 160.0, erste_y[2], 1e-9);
    char text[160] = "";
    EXPECT_EQ(1, Find_Steg_Fehler(erste_y, erste_z, 0.0, 311.0, text, sizeof text));
    EXPECT_STREQ("Punkt 4 (z = 291.0 cm) liegt nicht unter Punkt 1 (z = 291.0 cm)", text);
}
