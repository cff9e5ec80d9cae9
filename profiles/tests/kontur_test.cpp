// Contour store: the point-in-ring test, caller-built rings with their orientation and arcs,
// holes, the circle, the accessors, the listing graphics, the face file of an extruded member,
// and the contours of wall models against the areas of their shapes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "profiles/kontur.h"
#include "profiles/tests/profil_tabellen.h"
#include "profiles/kontur_umriss.h"
#include "profiles/profiles_intern.h"
#include "profiles/wandmodell.h"
#include "profiles/wandmodell_formen.h"
#include "platform/msvcrt/zw_test_files.h"

namespace {

const double kPi = 3.14159265358979323846;

struct Pt {
    double y, z, w;
};

void Ring(const std::vector<Pt>& pts, int orientation)
{
    Next_Kontur_Segment();
    for (const Pt& p : pts) Add_Kontur_Punkt(p.y, p.z, p.w);
    Close_Kontur_Segment(orientation);
}

// Area of ring r of contour k by the shoelace formula over its stored points.
double Polygonflaeche(int k, int r)
{
    const int n = Get_Kontur_Ring_Punktanzahl(k, r);
    std::vector<double> y(n), z(n);
    for (int i = 0; i < n; ++i) Get_Kontur_Punkt(k, r, i, &y[i], &z[i], nullptr);
    double a = 0;
    for (int i = 0; i < n; ++i) a += y[i] * z[(i + 1) % n] - y[(i + 1) % n] * z[i];
    return a / 2;
}

TEST(Kontur, PointInRingOfTheUnitSquare)
{
    KonturPunkt p[4] = {{0, 0, 0, nullptr, &p[1]}, {1, 0, 0, &p[0], &p[2]}, {1, 1, 0, &p[1], &p[3]},
                        {0, 1, 0, &p[2], nullptr}};
    struct Fall {
        double y, z;
        int inside;
    } const faelle[] = {{0.5, 0.5, 1},   {1.5, 0.5, 0},   {0.0005, 0.0005, 0},  // on the vertex
                        {-0.5, 0.5, 0},  {0.9985, 0.5, 1}, {0.5, 0.9985, 1},
                        {1.0, 1.0, 0},   {0.5, 1.5, 0}};
    for (const Fall& c : faelle) EXPECT_EQ(c.inside, Is_Punkt_In_Kontur(p, c.y, c.z)) << c.y << " " << c.z;
    EXPECT_EQ(0, Is_Punkt_In_Kontur(nullptr, 0.5, 0.5));
}

TEST(Kontur, ClockwiseRingClosedPositiveIsReversed)
{
    ASSERT_EQ(1, Begin_Kontur_Segmente(3, 2));
    Add_Kontur_Punkt(9, 9, 0);  // no ring open yet: ignored
    // Clockwise unit square whose first edge carries an arc height.
    Ring({{0, 0, 0.25}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}, 1);
    Close_Kontur_Segment(1);    // closed already: nothing
    Add_Kontur_Punkt(9, 9, 0);  // ignored as well
    Ring({{5, 5, 0}, {6, 5, 0}, {6, 6, 0}}, 0);  // a second contour, kept as given
    Ring({}, 1);                                 // no points: nothing
    ASSERT_EQ(2, Build_Konturen());
    const KonturSpeicher& s = Profiles_Kontur();
    EXPECT_GT(s.konturen[0].flaeche, 0.0);
    ASSERT_EQ(4, Get_Kontur_Ring_Punktanzahl(0, 0));
    double y[4], z[4], w[4];
    for (int i = 0; i < 4; ++i) ASSERT_EQ(1, Get_Kontur_Punkt(0, 0, i, &y[i], &z[i], &w[i]));
    // Reversed: (0,0) (1,0) (1,1) (0,1); the arc edge (0,0)->(0,1) is now (0,1)->(0,0), negated.
    EXPECT_EQ(1.0, y[1]);
    EXPECT_EQ(0.0, z[1]);
    EXPECT_EQ(0.0, w[0]);
    EXPECT_EQ(-0.25, w[3]);
    // A segment of chord 1 and height 0.25 (R = 0.625): R^2 asin(0.8) - 0.5 x 0.375.
    const double seg = 0.625 * 0.625 * std::asin(0.8) - 0.5 * 0.375;
    EXPECT_NEAR(1.0 + seg, s.konturen[0].flaeche, 1e-9);  // the arc bulges out of the square
    EXPECT_NEAR(0.5, s.konturen[1].flaeche, 1e-12);
    EXPECT_EQ(0, Get_Kontur_Punkt(0, 0, 4, &y[0], &z[0], &w[0]));  // index = point count
    EXPECT_EQ(0, Get_Kontur_Ring_Punktanzahl(0, 1));
    EXPECT_EQ(0, Get_Kontur_Lochanzahl(2));
    double a, b, c, d;
    ASSERT_EQ(1, Get_Kontur_Grenzen(&a, &b, &c, &d));
    EXPECT_EQ(6.0, b);
    Free_Kontur_Speicher();
    EXPECT_EQ(0, Get_Kontur_Anzahl());
    EXPECT_EQ(0, Get_Kontur_Grenzen(&a, &b, &c, &d));
}

TEST(Kontur, HalfCircleArcsAddOrRemoveTheirAreaAndAreResolvedByMode)
{
    // Square 2 x 2 whose bottom edge (0,0) -> (2,0) carries a half circle of radius 1.
    struct Fall {
        int mode;
        double w;
        int points;   // 4 + inserted points: 31 in mode 1, 13 in mode 0, none in mode 2
        double area;  // 4 -+ pi/2 (w > 0 bulges to the left of the edge, into the square)
    } const faelle[] = {{2, -1, 4, 4 + kPi / 2}, {2, 1, 4, 4 - kPi / 2}, {1, -1, 35, 4 + kPi / 2},
                        {0, -1, 17, 4 + kPi / 2}, {1, 1, 35, 4 - kPi / 2}};
    for (const Fall& c : faelle) {
        ASSERT_EQ(1, Begin_Kontur_Segmente(1, c.mode));
        Ring({{0, 0, c.w}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}, 1);
        ASSERT_EQ(1, Build_Konturen());
        EXPECT_EQ(c.points, Get_Kontur_Ring_Punktanzahl(0, 0)) << c.mode << " " << c.w;
        EXPECT_NEAR(c.area, Profiles_Kontur().konturen[0].flaeche, 1e-8) << c.mode;
        if (c.mode < 2) {
            // The straight edges that replace the arc keep its area (to 0.2 %) and lie just
            // outside the circle of radius 1 about (1, 0).
            EXPECT_NEAR(c.area, Polygonflaeche(0, 0), 0.002 * c.area) << c.mode << " " << c.w;
            double y, z, w;
            Get_Kontur_Punkt(0, 0, 1, &y, &z, &w);
            EXPECT_EQ(0.0, w);
            EXPECT_GT(std::hypot(y - 1, z), 1.0);
            EXPECT_LT(std::hypot(y - 1, z), 1.005);
            EXPECT_EQ(c.w < 0 ? 1 : 0, z < 0);
        }
    }
}

TEST(Kontur, CircleByMode)
{
    Set_Kontur_Kreis(2.0, 2);
    ASSERT_EQ(1, Get_Kontur_Anzahl());
    ASSERT_EQ(2, Get_Kontur_Ring_Punktanzahl(0, 0));
    double y, z, w;
    Get_Kontur_Punkt(0, 0, 1, &y, &z, &w);
    EXPECT_NEAR(-1.0, y, 1e-9);
    EXPECT_EQ(-1.0, w);
    EXPECT_NEAR(3.141592, Profiles_Kontur().konturen[0].flaeche, 1e-6);  // D^2 x 0.785398
    Set_Kontur_Kreis(2.0, 1);
    EXPECT_EQ(60, Get_Kontur_Ring_Punktanzahl(0, 0));
    Get_Kontur_Punkt(0, 0, 15, &y, &z, &w);
    EXPECT_NEAR(1.0, z, 1e-9);
    EXPECT_EQ(0.0, w);
    Set_Kontur_Kreis(2.0, 7);
    EXPECT_EQ(24, Get_Kontur_Ring_Punktanzahl(0, 0));
    double a, b, c, d;
    ASSERT_EQ(1, Get_Kontur_Grenzen(&a, &b, &c, &d));
    EXPECT_EQ(-1.0, a);
    EXPECT_EQ(1.0, d);
}

// Outer square 0..10 and a hole 4..6, given counter-clockwise and closed negative; with
// strays also a hole outside the square and a ring without area.
void Quadrat_Mit_Loch(bool strays)
{
    ASSERT_EQ(1, Begin_Kontur_Segmente(strays ? 4 : 2, 0));
    Ring({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, 1);
    Ring({{4, 4, 0}, {6, 4, 0}, {6, 6, 0}, {4, 6, 0}}, -1);
    if (!strays) return;
    Ring({{20, 20, 0}, {21, 20, 0}, {21, 21, 0}}, -1);
    Ring({{0, 0, 0}, {1, 1, 0}, {2, 2, 0}}, 0);
}

TEST(Kontur, HolesBelongToTheContourThatHoldsThem)
{
    Quadrat_Mit_Loch(true);
    ASSERT_EQ(1, Build_Konturen());
    EXPECT_EQ(1, Get_Kontur_Lochanzahl(0));
    EXPECT_EQ(4, Get_Kontur_Ring_Punktanzahl(0, 1));
    EXPECT_NEAR(96.0, Profiles_Kontur().flaeche, 1e-12);
    double y, z, w;
    Get_Kontur_Punkt(0, 1, 1, &y, &z, &w);
    EXPECT_EQ(4.0, y);  // reversed to clockwise: (4,4) (4,6) ...
    EXPECT_EQ(6.0, z);
}

TEST(Kontur, ListingGraphicsOfAContourWithAHole)
{
    Quadrat_Mit_Loch(false);
    Build_Konturen();
    File f(std::tmpfile());
    Write_Kontur_Grafik(f.get(), 0, 0, 5, 5);  // scale 0.5
    const std::vector<std::string> l = Zeilen(All_Of(f.get()));
    ASSERT_GE(l.size(), 30u);
    const std::vector<std::string> kopf = {" 4 2", " 61", " 50 104 156 104", " 59", " 20 33", " 60", " 18 4",
                                           " 5.000000 5.000000", " 0.000000 5.000000"};
    for (size_t i = 0; i < kopf.size(); ++i) EXPECT_EQ(kopf[i], l[i]) << i;
    EXPECT_EQ("1 5.000000 5.000000 0.000000 5.000000", l[14]);
    EXPECT_EQ(" 50 255 255 255", l[19]);
    EXPECT_EQ(" 20  0", l[21]);
    Free_Kontur_Speicher();
    File g(std::tmpfile());
    Write_Kontur_Grafik(g.get(), 0, 0, 5, 5);
    EXPECT_EQ("", All_Of(g.get()));
}

TEST(Kontur, FaceFileOfAnExtrudedContourWithAHole)
{
    Quadrat_Mit_Loch(false);
    Build_Konturen();
    File f(std::tmpfile());
    const double S[3] = {0, 0, 0}, E[3] = {1000, 0, 0}, frame[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    Write_Kontur_Volumen(nullptr, f.get(), 7, 0, S, E, frame);
    EXPECT_EQ(0, Get_Kontur_Anzahl());  // released
    const std::vector<std::string> l = Zeilen(All_Of(f.get()));
    // 8 side faces of 6 lines, then a start and an end face of 2 + 11 lines each (4 + 4 + 3).
    ASSERT_EQ(8u * 6 + 2 * 13, l.size());
    EXPECT_EQ("4 7 1", l[0]);
    EXPECT_EQ("0.00000 0.00000 -0.01000", l[1]);  // the bottom edge faces -z
    EXPECT_EQ(" 0 0.00000 0.00000 0.00000 0.00000 0.00000 0.00000", l[2]);
    EXPECT_EQ(" 0 0.00000 0.10000 0.00000 0.00000 0.00000 0.00000", l[3]);
    EXPECT_EQ(" 0 1000.00000 0.10000 0.00000 0.00000 0.00000 0.00000", l[4]);
    const size_t s = 48;
    EXPECT_EQ("11 7 0", l[s]);
    EXPECT_EQ("-0.01000 0.00000 0.00000", l[s + 1]);
    // Vertex normal 0.01 (-c X + c n) with c = 1/sqrt(2) for the edge that starts there.
    EXPECT_EQ(" 1 0.00000 0.00000 0.00000 -0.00707 0.00000 -0.00707", l[s + 2]);
    EXPECT_EQ(" 0 0.00000 0.00000 0.00000 0.00000 0.00000 0.00000", l[s + 6]);  // outer again
    EXPECT_EQ(" 999 0.00000 0.04000 0.04000 -0.00707 0.00707 0.00000", l[s + 7]);  // into the hole
    EXPECT_EQ(" 0 0.00000 0.04000 0.04000 0.00000 0.00000 0.00000", l[s + 11]);
    EXPECT_EQ(" 999 0.00000 0.00000 0.00000 0.00000 0.00000 0.00000", l[s + 12]);
    EXPECT_EQ("11 7 0", l[s + 13]);
    EXPECT_EQ("0.01000 0.00000 0.00000", l[s + 14]);
    EXPECT_EQ(" 1 1000.00000 0.00000 0.00000 0.00707 0.00000 -0.00707", l[s + 15]);
}

// Total area of the contours of a model and its contour and hole counts.
struct Umriss {
    int konturen, loecher;
    double flaeche;
};

Umriss Konturen_Von(ProfilWandmodell* m, int option)
{
    Umriss u = {Build_Kontur_Speicher_Modell(m, option), 0, Profiles_Kontur().flaeche};
    for (int k = 0; k < u.konturen; ++k) u.loecher += Get_Kontur_Lochanzahl(k);
    Free_Wandmodell(m);
    return u;
}

TEST(Kontur, ContoursOfWallModelsHaveTheAreaOfTheirShape)
{
    // Plate 100 x 10; closed rectangle 200 x 100, walls 10 and 8; welded I 300 high, flanges
    // 200 x 20 and 120 x 15, web 10; circular ring of outer diameter 100, wall 5.
    const Umriss blech = Konturen_Von(Build_Wandmodell_Blech(100, 10), 0);
    EXPECT_EQ(1, blech.konturen);
    EXPECT_EQ(0, blech.loecher);
    EXPECT_NEAR(1000.0, blech.flaeche, 1e-6);
    const Umriss rohr = Konturen_Von(Build_Wandmodell_Rechteckrohr(200, 100, 10, 8), 0);
    EXPECT_EQ(1, rohr.konturen);
    EXPECT_EQ(1, rohr.loecher);
    EXPECT_NEAR(200.0 * 100 - 180.0 * 84, rohr.flaeche, 1e-6);
    const Umriss i = Konturen_Von(Build_Wandmodell_I_Unsymmetrisch(300, 200, 120, 20, 15, 10), 0);
    EXPECT_EQ(1, i.konturen);
    EXPECT_EQ(0, i.loecher);
    EXPECT_NEAR(200.0 * 20 + 120.0 * 15 + 265.0 * 10, i.flaeche, 1e-6);
    const double ring = kPi / 4 * (100.0 * 100 - 90.0 * 90);
    for (int option : {0, 1, 2}) {
        const Umriss r = Konturen_Von(Build_Wandmodell_Ellipse(100, 100, 5), option);
        EXPECT_EQ(1, r.konturen) << option;
        EXPECT_EQ(1, r.loecher) << option;
        EXPECT_NEAR(ring, r.flaeche, 0.01 * ring) << option;
    }
    // Arcs stay arcs in mode 2 (points with arc heights), become chords otherwise.
    Build_Kontur_Speicher_Modell(Build_Wandmodell_Ellipse(100, 100, 5), 2);
    EXPECT_EQ(0, Build_Kontur_Speicher_Modell(nullptr, 0));
}

TEST(Kontur, ModelsAreReleasedByTheirCallerAndGiveTheirFaces)
{
    ProfilWandmodell* m = Build_Wandmodell_Rechteckrohr(200, 100, 10, 8);
    EXPECT_EQ(8, Calc_Wandmodell_Umrisssegmente(m, 0));
    File f(std::tmpfile());
    const double S[3] = {0, 0, 0}, E[3] = {0, 0, 500}, frame[9] = {0, 0, 1, 1, 0, 0, 0, 1, 0};
    Write_Kontur_Volumen(m, f.get(), 3, 0, S, E, frame);
    const std::vector<std::string> l = Zeilen(All_Of(f.get()));
    int seiten = 0, stirn = 0;
    for (const std::string& s : l) {
        seiten += s == "4 3 1";
        stirn += s.size() > 4 && s.compare(s.size() - 4, 4, " 3 0") == 0;
    }
    EXPECT_EQ(2, stirn);  // one start and one end face
    EXPECT_GE(seiten, 8);
    EXPECT_EQ(0, Get_Kontur_Anzahl());
    // Segments that do not belong to the model: the chaining gives up what does not close.
    ProfilWandmodell* blech = Build_Wandmodell_Blech(100, 10);
    ASSERT_EQ(2, Calc_Wandmodell_Umrisssegmente(blech, 0));
    EXPECT_EQ(0, Build_Kontur_Speicher_aus_Segmenten(m, 0));
    Free_Wandmodell(blech);
    ProfilWandmodell* leer = Create_Wandmodell(1, 0);
    EXPECT_EQ(0, Calc_Wandmodell_Umrisssegmente(leer, 0));
    Free_Wandmodell(leer);
    Free_Wandmodell(m);
}

} // namespace
