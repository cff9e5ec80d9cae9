// Part areas within a depth, the polygon difference and the reinforcement within a depth.
// Lengths cm, areas cm²; z downwards from the top edge.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "bridge/proof_section/br_teilflaeche.h"
#include "bridge/proof_section/brqinp.h"
#include "bridge/proof_section/inpdaten.h"
#include "juvlib/juv_files.h"
#include "dozuriro/model/nchwdata.h"
#include "platform/msvcrt/zw_test_files.h"

namespace {

// One outline for all three variants of the proof section.
struct Schnitt {
    InpDatensatz inp;
    std::vector<double> y, z;
    NachweisBewehrungslage lagen[36];
    Schnitt(int typ, std::vector<double> yy, std::vector<double> zz, double hoehe) : y(yy), z(zz)
    {
        std::memset(&inp, 0, sizeof inp);
        std::memset(lagen, 0, sizeof lagen);
        NachweisQuerschnitt& nq = inp.querschnitt;
        for (int v = 0; v < NW_VARIANTEN; ++v) {
            nq.umriss[v] = {y.data(), z.data(), static_cast<int32_t>(y.size())};
            nq.werte[v].typ = typ;
            nq.werte[v].hoehe = hoehe;
        }
        nq.lagen = lagen;
        nq.anzLagen[0] = 36;
    }
    void Teil(int k, double a)
    {
        for (int v = 0; v < NW_VARIANTEN; ++v) inp.querschnitt.werte[v].teilFlaeche[k] = a;
    }
    void Steg(const double yy[4], const double zz[4])
    {
        for (int i = 0; i < 4; ++i) {
            inp.querschnitt.stege.steg[0][STEG_Y + i] = yy[i];
            inp.querschnitt.stege.steg[0][STEG_Z + i] = zz[i];
        }
    }
    double Flaeche(int code, double x, int v = 1) { return Calc_Part_Area_at_Depth(&inp, code, x, v); }
};

Schnitt Rechteck() { return Schnitt(QUERSCHNITT_RECHTECK, {0, 80, 80, 0}, {0, 0, 120, 120}, 120); }

// The default T-beam: flange overhangs 0..250 and 450..700, 30 deep with a haunch to z = 60.
Schnitt Plattenbalken()
{
    Schnitt s(QUERSCHNITT_PLATTENBALKEN, {0, 700, 700, 560, 450, 425, 275, 250, 140, 0},
              {0, 0, 30, 30, 60, 160, 160, 60, 30, 30}, 160);
    // 250 x 30 + haunch triangle 110 x 30 / 2 = 7500 + 1650.
    s.Teil(0, 9150.0);
    s.Teil(1, 9150.0);
    return s;
}

// The default box girder (outer ring 0-20, cell 21-35).
Schnitt Hohlkasten()
{
    Schnitt s(QUERSCHNITT_HOHLKASTEN,
              {0,    230,  293,  500,  575, 575,  353,  293,  250,  220, 0,    -220,
               -250, -293, -353, -575, -575, -500, -293, -230, 0,    0,    -100, -230,
               -230, -230, -200, -180, 0,   180,  200,  230,  230,  230,  100,  0},
              {0,   0,   0,   0,   1,   21,  44,  91,  291, 311, 311, 311,
               291, 91,  44,  21,  1,   0,   0,   0,   0,   28,  28,  45,
               45,  91,  251, 271, 271, 271, 251, 91,  45,  45,  28,  28},
              311);
    return s;
}

// The default box with its bottom slab cut at y -100 and +50 (39 points): the haunch ends 27
// and 32, the cuts 28-29 (left) and 30-31 (right), the former cell points 30-35 at 33-38.
Schnitt Geschnittener_Hohlkasten()
{
    Schnitt s(QUERSCHNITT_HOHLKASTEN,
              {0,    230,  293,  500,  575,  575,  353,  293,  250,  220, 0,    -220, -250,
               -293, -353, -575, -575, -500, -293, -230, 0,    0,    -100, -230, -230, -230,
               -200, -180, -100, -100, 50,   50,   180,  200,  230,  230,  230,  100,  0},
              {0,   0,   0,   0,   1,   21,  44,  91,  291, 311, 311, 311, 291,
               91,  44,  21,  1,   0,   0,   0,   0,   28,  28,  45,  45,  91,
               251, 271, 271, 311, 311, 271, 271, 251, 91,  45,  45,  28,  28},
              311);
    return s;
}

}  // namespace

TEST(Teilflaeche, RectangleIsWidthTimesDepth)
{
    Schnitt s = Rechteck();
    EXPECT_DOUBLE_EQ(2400.0, s.Flaeche(0, 30.0));     // 80 x 30
    EXPECT_DOUBLE_EQ(2400.0, s.Flaeche(5, 30.0, 2));  // any code, either variant
    EXPECT_DOUBLE_EQ(0.0, s.Flaeche(0, 0.0));
}

TEST(Teilflaeche, TBeamFlangesInClosedForm)
{
    Schnitt s = Plattenbalken();
    const struct {
        int code;
        double x, a;
    } kFaelle[] = {
        {2, 20.0, 5000.0},   // above the underside: 250 x 20
        {6, 20.0, 5000.0},
        {3, 20.0, 5000.0},
        {2, 45.0, 8737.5},   // 9150 - (250 - 195) (60 - 45) / 2, haunch line at z 45: y 195
        {3, 45.0, 8737.5},   // mirror: y 505
        {2, 60.0, 9150.0},   // the stored part area from the root depth on
        {7, 200.0, 9150.0},
        {2, 0.0, 0.0},
        {4, 45.0, 0.0},
        {5, 45.0, 0.0},
    };
    for (const auto& f : kFaelle) EXPECT_NEAR(f.a, s.Flaeche(f.code, f.x), 1e-9) << f.code << " " << f.x;
    s.y[9] = 245.5;  // left overhang 4.5 wide
    EXPECT_EQ(0.0, s.Flaeche(2, 20.0));
    EXPECT_EQ(0.0, s.Flaeche(2, 100.0));
}

TEST(Teilflaeche, WebAboveTheDepthAgreesWithItsMirrorImage)
{
    Schnitt s = Plattenbalken();
    // Web 20 wide at its top, right face widening by 10 over 100: at x = 50 it is 25 wide,
    // area 50 (20 + 25) / 2 = 1125; the mirrored web has the same area.
    const double z[4] = {0, 0, 100, 100};
    const double rechts[4] = {0, 20, 30, 0}, links[4] = {-20, 0, 0, -30};
    s.Steg(rechts, z);
    EXPECT_NEAR(1125.0, s.Flaeche(0, 50.0), 1e-9);
    s.Steg(links, z);
    EXPECT_NEAR(1125.0, s.Flaeche(0, 50.0), 1e-9);
    // Second formula: x/2 [(Y1 + Y2) - (Y0 + Y3) + x (Y1 - Y2)/(Z2 - Z1) - x (Y3 - Y0)/(Z3 - Z0)]
    // for a web 20 wide at the top and 30 at the bottom, symmetric: 25 x (50 - 0.05 x + 0.05 x).
    const double sym[4] = {-10, 10, 15, -15};
    s.Steg(sym, z);
    EXPECT_NEAR(1250.0, s.Flaeche(1, 50.0), 1e-9);
    const double flach[4] = {0, 0, 0, 0};
    s.Steg(sym, flach);
    EXPECT_EQ(0.0, s.Flaeche(0, 50.0));
}

TEST(Teilflaeche, BoxGirderPartsByPolygonDifference)
{
    Schnitt s = Hohlkasten();
    s.Teil(0, 12345.0);
    s.Teil(2, 777.0);
    const struct {
        int code;
        double x, a;
    } kFaelle[] = {
        // Left cantilever above z 10: the edge (-575,1)-(-500,0) gives 207 + 75/2 for z 0..1,
        // then 282 wide for z 1..10: 244.5 + 2538.
        {0, 10.0, 2782.5},
        {4, 10.0, 2782.5},   // the right cantilever, mirrored
        {0, 91.0, 12345.0},  // from z13 - z0 on the stored area, no polygon
        {0, 150.0, 12345.0},
        // Bottom slab, left half, from the bottom: 30 deep below the cell: 200 x 30.
        {2, 30.0, 6000.0},
        // 50 deep: 200 x 40 below the cell plus the corner wedge z 261..271, width z - 251: 150.
        {2, 50.0, 8150.0},
        {2, 60.0, 777.0},    // z11 - z26 = 60
        {0, 0.0, 0.0},
        {1, -5.0, 0.0},
        {8, 10.0, 0.0},
    };
    for (const auto& f : kFaelle) EXPECT_NEAR(f.a, s.Flaeche(f.code, f.x), 1e-6) << f.code << " " << f.x;
    s.inp.querschnitt.stege.steg[1][STEG_FLAECHE] = 4321.0;
    EXPECT_EQ(4321.0, s.Flaeche(7, 1.0));
}

TEST(Teilflaeche, BoxPartsReadTheLayoutOfTheirOutline)
{
    // Bottom slab halves from the bottom face (z 311), the slab 40 thick below the cell, the
    // lower haunches rising 20 over 20 to the webs' inner faces at -200 and 200, so that the
    // haunch corner between z 261 and 271 adds (z - 251) dz: 150. Top slab right half from the
    // top: 230 x 28, then the haunch (100,28)-(230,45) leaves 130 (1 - (z - 28)/17) up to z 35:
    // 130 (7 - 49/34) = 722.647.
    const struct {
        bool geschnitten;
        int code;
        double x, a;
    } kFaelle[] = {
        {true, 2, 30.0, 100.0 * 30},   // -200..-100
        {true, 2, 50.0, 4150.0},
        {true, 2, 60.0, 1111.0},       // from z11 - z26 = 60 on the stored area
        {true, 5, 30.0, 150.0 * 30},   // 50..200
        {true, 5, 50.0, 6150.0},
        {true, 5, 60.0, 2222.0},       // from z9 - z30 = 60, the mirror of part 2
        {true, 3, 35.0, 6440.0 + 24570.0 / 34},
        {true, 3, 45.0, 3333.0},
        {false, 5, 50.0, 8150.0},      // uncut: 200 x 40 + 150, as part 2 below
        {false, 2, 50.0, 8150.0},
        {false, 3, 35.0, 6440.0 + 24570.0 / 34},
    };
    for (const auto& f : kFaelle) {
        Schnitt s = f.geschnitten ? Geschnittener_Hohlkasten() : Hohlkasten();
        s.Teil(2, 1111.0);
        s.Teil(5, 2222.0);
        s.Teil(3, 3333.0);
        EXPECT_NEAR(f.a, s.Flaeche(f.code, f.x), 1e-6) << f.geschnitten << " " << f.code << " " << f.x;
    }
}

TEST(Teilflaeche, BoxPartsWithADimensionOfZero)
{
    // A width or depth of 0 leaves a part's outline with a spike (it runs down a face and back
    // up) or without area. The spike goes, a part without area counts 0.
    const struct {
        const char* was;
        void (*setze)(Schnitt&);
        int code;
        double x, a;
    } kFaelle[] = {
        // No haunch under the left cantilever (490): 14 below 18 at y -293. The part is the
        // trapezoid under the line (-575, 21)-(-293, 44), 282 (21 + 44) / 2, less the corner
        // (-575, 0)-(-575, 1)-(-500, 0) of 37.5: 9127.5; within z 30 less the triangle below
        // z 30 with the base 282 - 9 x 282/23 and the height 14.
        {"490", [](Schnitt& s) { s.y[14] = -293; }, 0, 30.0, 9127.5 - (282.0 - 9 * 282.0 / 23) * 14 / 2},
        {"490", [](Schnitt& s) { s.y[14] = -293; }, 0, 60.0, 9127.5},
        // No top slab at the axis (553): 21, 22 on the top face, the haunch (-230, 0)-(-100, 0)-
        // (-230, 17) left; within z 10: 130 (10 - 10² / (2 x 17)).
        {"553", [](Schnitt& s) { s.z[21] = s.z[22] = 0, s.z[23] = 17; }, 1, 10.0, 130.0 * (10 - 100.0 / 34)},
        // The right half without its haunch as well (33, 34, 35 on the top face): no area.
        {"553", [](Schnitt& s) { s.z[33] = s.z[34] = s.z[35] = 0; }, 3, 10.0, 0.0},
    };
    for (const auto& f : kFaelle) {
        Schnitt s = Hohlkasten();
        f.setze(s);
        EXPECT_NEAR(f.a, s.Flaeche(f.code, f.x), 1e-6) << f.was << " part " << f.code << " x " << f.x;
        EXPECT_EQ(0, Find_Hohlkasten_Teil_Fehler(s.inp.querschnitt.umriss[1], nullptr, 0)) << f.was;
    }
}

// The left cantilever crossing itself: its tip (-575, 1) moved to z 60 below the edge 14-15.
void Verdrehter_Kragarm(Schnitt* s) { s->z[16] = 60; }

TEST(Teilflaeche, BoxPartThatIsNoPolygonIsNamed)
{
    Schnitt s = Hohlkasten();
    EXPECT_EQ(0, Find_Hohlkasten_Teil_Fehler(s.inp.querschnitt.umriss[1], nullptr, 0));
    Verdrehter_Kragarm(&s);
    char text[120] = "";
    EXPECT_EQ(1, Find_Hohlkasten_Teil_Fehler(s.inp.querschnitt.umriss[1], text, sizeof text));
    EXPECT_STREQ("Teilfläche Kragarm links ist kein einfaches Vieleck", text);
}

TEST(Teilflaeche, FailedDifferenceEndsTheCalculationWithMessage9902)
{
    Schnitt s = Hohlkasten();
    Verdrehter_Kragarm(&s);
    TempDir dir;  // the message log goes there
    Set_File_Prefix((dir.path + "/T").c_str());
    Set_Nachweis_Berechnung_Laeuft(1);
    int nummer = 0;
    try {
        s.Flaeche(0, 10.0);
    } catch (const NachweisAbbruch& a) {
        nummer = a.nummer;
    }
    Set_Nachweis_Berechnung_Laeuft(0);
    Close_Nachweis_Message_Log();
    Set_File_Prefix("");
    EXPECT_EQ(9902, nummer);
}

TEST(Teilflaeche, PolygonDifferenceRefusesBadRings)
{
    const double by[4] = {-100, 100, 100, -100}, bz[4] = {5, 5, 100, 100};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        int n;
        double y[4], z[4];
    } kFaelle[] = {
        {4, {0, 10, 10, 0}, {0, 10, 0, 10}},    // bow tie
        {2, {0, 10}, {0, 0}},                   // too few points
        {4, {0, 10, 10, 10}, {0, 0, 0, 0}},     // no area
        {4, {0, 0, 0, 0}, {1, 1, 1, 1}},        // one point
        {4, {0, 10, nan, 0}, {0, 0, 10, 10}},   // not finite
    };
    for (const auto& f : kFaelle) {
        double y[4], z[4], a = 5.0;
        std::memcpy(y, f.y, sizeof y);
        std::memcpy(z, f.z, sizeof z);
        EXPECT_EQ(-1, Polygon_Difference(f.n, y, z, 16, 4, by, bz, &a)) << f.n << " " << f.y[1];
        EXPECT_EQ(0.0, a);
    }
    // A valid square whose result ring (5 points with the closing one) exceeds the capacity.
    double y[8] = {0, 10, 10, 0}, z[8] = {0, 0, 10, 10};
    EXPECT_EQ(-1, Polygon_Difference(4, y, z, 4, 4, by, bz, nullptr));
    EXPECT_EQ(10.0, y[1]);
    double a = 0.0;
    EXPECT_EQ(5, Polygon_Difference(4, y, z, 8, 4, by, bz, &a));  // 10 x 5 left
    EXPECT_NEAR(50.0, a, 1e-9);
    // The whole square inside B: empty.
    double y2[8] = {0, 10, 10, 0}, z2[8] = {10, 10, 20, 20};
    EXPECT_EQ(0, Polygon_Difference(4, y2, z2, 8, 4, by, bz, &a));
    EXPECT_EQ(0.0, a);
}

TEST(Teilflaeche, SeveralResultPolygonsSumTheirAreas)
{
    // A U (legs 10 wide from z 0 to 20, base z 20..30 across 30) minus z > 15: two legs 10 x 15.
    double y[16] = {0, 10, 10, 20, 20, 30, 30, 0}, z[16] = {0, 0, 20, 20, 0, 0, 30, 30};
    const double by[4] = {-100, 100, 100, -100}, bz[4] = {15, 15, 100, 100};
    double a = 0.0;
    EXPECT_GT(Polygon_Difference(8, y, z, 16, 4, by, bz, &a), 0);
    EXPECT_NEAR(2 * 10 * 15, a, 1e-9);
}

TEST(Teilflaeche, ReinforcementWithinDepth)
{
    Schnitt s = Rechteck();
    for (int v = 0; v < NW_VARIANTEN; ++v) {
        s.lagen[0].flaeche[v] = 5.0;
        s.lagen[4].flaeche[v] = 3.0;
        s.lagen[2].flaeche[v] = 0.001;  // too small to count
        s.lagen[5].flaeche[v] = 2.0;
    }
    s.lagen[0].randabstand = 5.0;
    s.lagen[4].randabstand = 12.0;
    s.lagen[5].randabstand = 8.0;
    const struct {
        int side;
        double x, area, pos;
    } kFaelle[] = {
        {0, 10.0, 5.0, 5.0},                        // layer 4 beyond x
        {0, 20.0, 8.0, (5 * 5.0 + 3 * 12.0) / 8.0},  // both: 61 / 8
        {2, 20.0, 2.0, 8.0},                        // layer 2 skipped
        {4, 20.0, 0.0, 0.0},
        {1, 20.0, 0.0, 0.0},
    };
    for (const auto& f : kFaelle) {
        double a = -1.0, p = -1.0;
        Sum_Bewehrung_within_Depth(&s.inp, f.side, 0, f.x, &a, &p);
        EXPECT_NEAR(f.area, a, 1e-12) << f.side << " " << f.x;
        EXPECT_NEAR(f.pos, p, 1e-12) << f.side << " " << f.x;
    }
}

TEST(Teilflaeche, BoxWebsAndRingReinforcement)
{
    Schnitt k = Hohlkasten();
    for (int v = 0; v < NW_VARIANTEN; ++v) k.lagen[25].flaeche[v] = k.lagen[12].flaeche[v] = 4.0;
    k.lagen[25].randabstand = k.lagen[12].randabstand = 5.0;
    double a = 0.0, p = 0.0;
    Sum_Bewehrung_within_Depth(&k.inp, 1, 0, 20.0, &a, &p);  // first web, side 1: layer 25
    EXPECT_EQ(4.0, a);
    Sum_Bewehrung_within_Depth(&k.inp, 3, 2, 20.0, &a, &p);  // both webs, side 3: 25 and 12
    EXPECT_EQ(8.0, a);
    Sum_Bewehrung_within_Depth(&k.inp, 3, 1, 20.0, &a, &p);  // second web, side 3: layer 30
    EXPECT_EQ(0.0, a);

    // Ring R = 40, layer 0: 20 cm² at 5 from the face. u = sqrt(15 / 70) = 0.46291,
    // alpha = 4 asin u = 1.92510; area 20 alpha / 2 pi = 6.12779; position
    // 35 x 2 sin(alpha / 2) x 20 / 2 pi / area = 29.8403, whatever the depth.
    Schnitt r(QUERSCHNITT_KREISRING, {40, 0, 0}, {80, 0, 0}, 80);
    r.lagen[0].flaeche[0] = 20.0;
    r.lagen[0].randabstand = 5.0;
    for (double x : {0.0, 10.0, 500.0}) {
        Sum_Bewehrung_within_Depth(&r.inp, 0, 0, x, &a, &p);
        EXPECT_NEAR(6.12779, a, 1e-5);
        EXPECT_NEAR(29.8403, p, 1e-4);
    }
}

// Ring D 180 / 130 (R = 90, r = 65): the part of a place within depth x of its own face, the
// top (code 0) as the bottom (code 1), is the ring segment of depth x (EN 1992-1-1 7.3.2 (2),
// 7.3.4 (2): A_ct, A_c,eff lie at the face in tension). Segment of a disc:
// R² acos((R - x) / R) - (R - x) sqrt(2 R x - x²). x = 12.5 stays in the wall: 8100 x 0.533345
// - 77.5 x 45.7575 = 773.889 cm²; x = 40 reaches 15 cm into the void: 4210.642 - 851.945 =
// 3358.697 cm². The top used to take the segment of depth H - x (for x = 12.5 nearly the whole
// ring, 11 400 cm²).
TEST(Teilflaeche, RingPartAtDepthFromEitherFace)
{
    std::vector<double> y = {90, 0, 0}, z = {180, 0, 0};
    Schnitt r(QUERSCHNITT_KREISRING, y, z, 180);
    for (NachweisWertesatz& w : r.inp.querschnitt.werte) w.innenDurchmesser = 130.0;
    for (int v : {1, 2})
        for (int code : {0, 1}) {
            EXPECT_NEAR(773.889, r.Flaeche(code, 12.5, v), 1e-3) << code << " " << v;
            EXPECT_NEAR(3358.697, r.Flaeche(code, 40.0, v), 1e-3) << code << " " << v;
        }
}

namespace {

// A box of rectangles: top slab 800 x 20 (cantilevers 100 beyond the webs' outer faces at
// +-300), webs 50 thick down to z 200, cell y -250..250, z 20..170, bottom slab 30.
// Area 800 x 20 + 600 x 180 - 500 x 150 = 49000 cm².
Schnitt Rechteckkasten()
{
    return Schnitt(QUERSCHNITT_HOHLKASTEN,
                   {0,    250,  300,  400,  400,  400,  300,  300,  300,  300, 0,    -300,
                    -300, -300, -300, -400, -400, -400, -300, -250, 0,    0,    -100, -250,
                    -250, -250, -250, -250, 0,    250,  250,  250,  250,  250,  100,  0},
                   {0,   0,   0,   0,   0,   20,  20,  20,  200, 200, 200, 200,
                    200, 20,  20,  20,  0,   0,   0,   0,   0,   20,  20,  20,
                    20,  170, 170, 170, 170, 170, 170, 170, 20,  20,  20,  20},
                   200);
}

// Signed area of an outline closed implicitly (cm²).
double Umlaufflaeche(const double* y, const double* z, int n)
{
    double a = 0.0;
    for (int i = 0; i < n; ++i) a += y[i] * z[(i + 1) % n] - y[(i + 1) % n] * z[i];
    return a / 2.0;
}

struct Ziel {
    double y[40], z[40];
    NachweisUmriss u;
    Ziel() : u{y, z, -7}
    {
        for (int i = 0; i < 40; ++i) y[i] = z[i] = 12345.0;
    }
    double Flaeche() const { return Umlaufflaeche(y, z, u.anzahl); }
};

}  // namespace

TEST(Teilflaeche, ShapeVariantsSkipTheFlangeSizesAndTakeTheGivenBlock)
{
    Schnitt t = Plattenbalken();
    t.y[9] = 245.5;  // left overhang 4.5 wide
    NachweisWertesatz block = t.inp.querschnitt.werte[1];
    block.teilFlaeche[0] = 1234.0;
    EXPECT_EQ(0.0, t.Flaeche(2, 20.0));
    // Above the flange underside 4.5 x 20; from the root depth 60 on the given block's area.
    EXPECT_NEAR(90.0, Calc_Plattenbalken_Part_Area_at_Depth(&t.inp, 2, 20.0, 1, &block), 1e-9);
    EXPECT_EQ(1234.0, Calc_Plattenbalken_Part_Area_at_Depth(&t.inp, 6, 80.0, 1, &block));
    EXPECT_NEAR(5000.0, Calc_Plattenbalken_Part_Area_at_Depth(&t.inp, 3, 20.0, 2, &block), 1e-9);
    EXPECT_EQ(0.0, Calc_Plattenbalken_Part_Area_at_Depth(&t.inp, 4, 20.0, 1, &block));
    const double z[4] = {0, 0, 100, 100}, sym[4] = {-10, 10, 15, -15};
    t.Steg(sym, z);
    EXPECT_NEAR(1250.0, Calc_Plattenbalken_Part_Area_at_Depth(&t.inp, 1, 50.0, 0, &block), 1e-9);
    EXPECT_EQ(0.0, Calc_Plattenbalken_Part_Area_at_Depth(&t.inp, 2, 20.0, 3, &block));
    EXPECT_EQ(0.0, Calc_Plattenbalken_Part_Area_at_Depth(&t.inp, 2, 20.0, 1, nullptr));

    // I-section with a top flange 5 deep: the checked branch gives 0, the variant 100 x 3.
    Schnitt i(QUERSCHNITT_DOPPELT, {0, 300, 300, 200, 200, 300, 300, 0, 0, 100, 100, 0},
              {0, 0, 5, 5, 100, 100, 130, 130, 100, 100, 5, 5}, 130);
    i.Teil(0, 500.0);
    EXPECT_EQ(0.0, i.Flaeche(2, 3.0));
    EXPECT_NEAR(300.0, Calc_Doppel_T_Part_Area_at_Depth(&i.inp, 2, 3.0, 1, &i.inp.querschnitt.werte[1]), 1e-9);
    EXPECT_EQ(500.0, Calc_Doppel_T_Part_Area_at_Depth(&i.inp, 2, 8.0, 1, &i.inp.querschnitt.werte[1]));
    // Bottom right flange 30 deep: 100 x 10 from the bottom.
    EXPECT_NEAR(1000.0, Calc_Doppel_T_Part_Area_at_Depth(&i.inp, 5, 10.0, 1, &i.inp.querschnitt.werte[1]), 1e-9);
    i.inp.querschnitt.umriss[1].anzahl = 11;  // too short for an I-section
    EXPECT_EQ(0.0, Calc_Doppel_T_Part_Area_at_Depth(&i.inp, 2, 3.0, 1, &i.inp.querschnitt.werte[1]));

    // Box: left cantilever 100 x 20 within 5 → 500; bottom slab half 250 wide, 10 from the
    // bottom → 2500; from its full depth 30 on the given block's area.
    Schnitt k = Rechteckkasten();
    NachweisWertesatz kb = k.inp.querschnitt.werte[0];
    kb.teilFlaeche[2] = 7777.0;
    EXPECT_NEAR(500.0, Calc_Hohlkasten_Part_Area_at_Depth(&k.inp, 0, 5.0, 0, &kb), 1e-6);
    EXPECT_NEAR(500.0, Calc_Hohlkasten_Part_Area_at_Depth(&k.inp, 4, 5.0, 0, &kb), 1e-6);
    EXPECT_NEAR(2500.0, Calc_Hohlkasten_Part_Area_at_Depth(&k.inp, 2, 10.0, 0, &kb), 1e-6);
    EXPECT_EQ(7777.0, Calc_Hohlkasten_Part_Area_at_Depth(&k.inp, 2, 40.0, 0, &kb));
    EXPECT_EQ(0.0, Calc_Hohlkasten_Part_Area_at_Depth(&k.inp, 2, 0.0, 0, &kb));
}

TEST(Teilflaeche, BoxOutlineCutToItsWidths)
{
    Schnitt k = Rechteckkasten();
    const struct {
        double w[6];
        double flaeche;
    } kFaelle[] = {
        {{0, 0, 0, 0, 0, 0}, 49000.0},
        {{60, 0, 0, 0, 0, 0}, 49000.0 - 40 * 20},      // left cantilever from -360 on
        {{0, 0, 0, 0, 30, 0}, 49000.0 - 70 * 20},      // right cantilever beyond 330
        {{0, 100, 0, 0, 0, 0}, 49000.0 - 150 * 20},    // top slab -150..0 opens the cell
        {{0, 0, 0, 80, 0, 0}, 49000.0 - 170 * 20},     // top slab 0..170
        {{0, 0, 50, 0, 0, 0}, 49000.0 - 200 * 30},     // bottom slab -200..0
        {{0, 0, 0, 0, 0, 120}, 49000.0 - 130 * 30},    // bottom slab 0..130
        {{0, 100, 0, 80, 0, 0}, 49000.0 - 320 * 20},   // both top halves, nothing left between
        {{60, 100, 50, 80, 30, 120}, 30500.0},         // two pieces
        {{400, 300, 300, 300, 150, 300}, 49000.0},     // widths reaching the edge or the axis
        {{-5, -1, 0, -2, -3, -4}, 49000.0},
    };
    for (const auto& f : kFaelle) {
        Ziel z;
        ASSERT_EQ(0, Cut_Hohlkasten_Outline(k.y.data(), k.z.data(), 36, &z.u, f.w)) << f.flaeche;
        EXPECT_LE(z.u.anzahl, 36);
        // The orientation of the given outline: a positive sum for the outer ring.
        EXPECT_NEAR(f.flaeche, z.Flaeche(), 1e-6) << f.w[0] << " " << f.w[1] << " " << f.w[5];
    }
    EXPECT_GT(Umlaufflaeche(k.y.data(), k.z.data(), 21), 0.0);

    // The default box girder keeps its area (outer ring minus cell) uncut.
    Schnitt d = Hohlkasten();
    const double keine[6] = {0, 0, 0, 0, 0, 0};
    Ziel z;
    ASSERT_EQ(0, Cut_Hohlkasten_Outline(d.y.data(), d.z.data(), 36, &z.u, keine));
    EXPECT_NEAR(Umlaufflaeche(d.y.data(), d.z.data(), 36), z.Flaeche(), 1e-6);
}

TEST(Teilflaeche, BoxOutlineCutRefusesBadOutlines)
{
    const double w[6] = {60, 0, 0, 0, 0, 0};
    Schnitt k = Rechteckkasten();
    Ziel z;
    EXPECT_EQ(-1, Cut_Hohlkasten_Outline(k.y.data(), k.z.data(), 35, &z.u, w));
    EXPECT_EQ(-1, Cut_Hohlkasten_Outline(k.y.data(), k.z.data(), 36, nullptr, w));
    k.z[28] = 260.0;  // the cell reaches below the bottom
    EXPECT_EQ(-1, Cut_Hohlkasten_Outline(k.y.data(), k.z.data(), 36, &z.u, w));
    k = Rechteckkasten();
    k.y[5] = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(-1, Cut_Hohlkasten_Outline(k.y.data(), k.z.data(), 36, &z.u, w));
    EXPECT_EQ(-7, z.u.anzahl);
    EXPECT_EQ(12345.0, z.y[0]);
}
