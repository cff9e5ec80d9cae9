// Thin-walled section: line shapes, building the section, the winged-edge graph, the wall
// outlines and the plate chains. Units: lengths in m (any consistent unit), angles in rad.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "dozuriro/thin_walled/dwqb.h"
#include "dozuriro/thin_walled/dwqb_intern.h"
#include "juvlib/juv_heap_test.h"
#include "dozuriro/section_model/xpluven.h"

namespace {

const double kPi = 3.14159265358979323846;

struct Dwqb : testing::Test {
    void SetUp() override { Init_DWQB(); }
    void TearDown() override { Init_DWQB(); }
    static DwqbLinie* Line(int32_t id) { return Find_DWQB_Linie(id); }
    // Runs f with standard output captured and returns what it printed.
    template <typename F>
    static std::string Printed(F f)
    {
        testing::internal::CaptureStdout();
        f();
        return testing::internal::GetCapturedStdout();
    }
};

// ---- Line shape --------------------------------------------------------------------------------

TEST(DwqbForm, NearlyStraightAndHalfCircleShapes)
{
    DwqbLinienGeometrie g;
    // |f| = 0.0005 <= 0.001 x L: straight.
    Init_Linien_Geometrie(&g, 0, 0, 1, 0, 0.0005, 0.1, 0.1, 0.001);
    EXPECT_EQ(0, g.segmente);
    EXPECT_DOUBLE_EQ(0.5, g.halbe_sehne);
    EXPECT_EQ(0.0, g.halber_winkel);
    EXPECT_DOUBLE_EQ(1.0, g.laenge);

    // Half circle on the chord (0,0)-(2,0), f = L/2 = 1: phi = pi/2, R = 1, centre at the
    // midpoint, 2 round(0.7854/0.07746) = 20 chords, length pi.
    Init_Linien_Geometrie(&g, 0, 0, 2, 0, 1.0, 0.2, 0.2, 0.001);
    EXPECT_NEAR(kPi / 2, g.halber_winkel, 1e-12);
    EXPECT_NEAR(1.0, g.radius, 1e-12);
    EXPECT_NEAR(1.0, g.mitte_y, 1e-12);
    EXPECT_NEAR(0.0, g.mitte_z, 1e-12);
    EXPECT_EQ(20, g.segmente);
    EXPECT_EQ(0.0, g.halbe_sehne);
    EXPECT_NEAR(kPi, g.laenge, 1e-12);
    double y, z;
    Calc_Linien_Punkt(&g, 0.0, 0.0, &y, &z);  // apex
    EXPECT_NEAR(1.0, y, 1e-12);
    EXPECT_NEAR(1.0, z, 1e-12);
    Calc_Linien_Punkt(&g, 0.0, 1.0, &y, &z);  // left face outside, R + t/2
    EXPECT_NEAR(1.1, z, 1e-12);
    Calc_Linien_Punkt(&g, 1.0, 0.0, &y, &z);
    EXPECT_NEAR(2.0, y, 1e-12);
    EXPECT_NEAR(0.0, z, 1e-12);
    double dy, dz;
    Calc_Linien_Tangente(&g, -1.0, 0.0, &dy, &dz);  // leaves the start straight up, R phi
    EXPECT_NEAR(0.0, dy, 1e-12);
    EXPECT_NEAR(kPi / 2, dz, 1e-12);

    // Negative f: phi and R negative; the left face (+1) still lies on the +z side.
    Init_Linien_Geometrie(&g, 0, 0, 2, 0, -1.0, 0.2, 0.2, 0.001);
    EXPECT_LT(g.halber_winkel, 0.0);
    EXPECT_LT(g.radius, 0.0);
    Calc_Linien_Punkt(&g, 0.0, 1.0, &y, &z);
    EXPECT_NEAR(-0.9, z, 1e-12);
    Calc_Linien_Punkt(&g, 0.0, -1.0, &y, &z);
    EXPECT_NEAR(-1.1, z, 1e-12);

    // A zero chord: angle 0, cos 1, sin 0, straight with length 0.
    Init_Linien_Geometrie(&g, 3, 4, 3, 4, 0.5, 0.1, 0.1, 0.001);
    EXPECT_EQ(0.0, g.sehnenwinkel);
    EXPECT_EQ(1.0, g.cos_sehne);
    EXPECT_EQ(0.0, g.sin_sehne);
    EXPECT_EQ(0.0, g.laenge);
    EXPECT_EQ(0, g.segmente);
    Calc_Linien_Punkt(nullptr, 0.3, 1.0, &y, &z);
    EXPECT_EQ(0.0, y);
    EXPECT_EQ(0.0, z);
}

TEST(DwqbForm, ParameterInvertsTheFacePointAndSegmentsWalkTheArc)
{
    DwqbLinienGeometrie g;
    Init_Linien_Geometrie(&g, 1, 2, 4, 6, 0.0, 0.1, 0.3, 0.001);  // tapered straight line
    double y, z, s, e;
    Calc_Linien_Punkt(&g, 0.3, 0.7, &y, &z);
    Calc_Linien_Parameter(&g, y, z, &s, &e);
    EXPECT_NEAR(0.3, s, 1e-12);
    EXPECT_NEAR(0.7, e, 1e-12);
    // Half thickness at s = 0.3: (0.1 + 0.3)/4 + 0.05 x 0.3 = 0.115, normal (-0.8, 0.6).
    EXPECT_NEAR(1 + 0.65 * 3 - 0.7 * 0.115 * 0.8, y, 1e-12);

    Init_Linien_Geometrie(&g, 0, 0, 2, 0, 1.0, 0.2, 0.2, 0.001);
    struct Walk {
        int calls = 0;
        double length = 0.0, s_last = -1.0;
        bool joined = true;
    } w;
    auto cb = [](double ya, double za, double yb, double zb, double sa, double sb, void* u) {
        Walk* x = static_cast<Walk*>(u);
        x->joined = x->joined && std::fabs(sa - x->s_last) < 1e-12;
        x->s_last = sb;
        x->length += std::hypot(yb - ya, zb - za);
        return ++x->calls < 100 ? 1 : 0;
    };
    EXPECT_EQ(1, For_Linien_Segmente(&g, -1, cb, &w));
    EXPECT_EQ(20, w.calls);
    EXPECT_TRUE(w.joined);
    EXPECT_DOUBLE_EQ(1.0, w.s_last);
    // 20 chords of the unit half circle: 40 sin(pi/40).
    EXPECT_NEAR(40 * std::sin(kPi / 40), w.length, 1e-12);
    Walk one;
    EXPECT_EQ(1, For_Linien_Segmente(&g, 0, cb, &one));  // at least one chord
    EXPECT_EQ(1, one.calls);
    EXPECT_NEAR(2.0, one.length, 1e-12);
    EXPECT_EQ(0, For_Linien_Segmente(&g, 3, [](double, double, double, double, double, double,
                                               void*) { return 0; }, nullptr));
    EXPECT_EQ(0, For_Linien_Segmente(nullptr, 3, cb, &one));
}

// ---- Section interface -------------------------------------------------------------------------

TEST_F(Dwqb, InitSetsTheDefaultsAndRunInvalidatesTheProfileCache)
{
    Dwqb_Export.optionen = 0x1234;
    Dwqb_Export.werte[17] = 5.0;
    Dwqb_Export.zellenAnzahl = 3;
    Set_DWQB_Status(4);
    Init_DWQB();
    EXPECT_STREQ(" ", Dwqb_Export.name);
    EXPECT_EQ(-1, Dwqb_Export.schluessel);
    EXPECT_EQ(-1, Dwqb_Export.bezug[0]);
    EXPECT_EQ(-1, Dwqb_Export.bezug[1]);
    EXPECT_EQ(0u, Dwqb_Export.optionen);
    EXPECT_EQ(0, Dwqb_Export.zellenAnzahl);
    EXPECT_EQ(0.0, Dwqb_Export.werte[17]);
    EXPECT_EQ(0, Get_DWQB_Status());
    EXPECT_EQ(nullptr, Get_DWQB_Knoten());

    ProfilCacheSchluessel = 7;
    EXPECT_EQ(DWQB_STATUS_LEER, Run_DWQB_Calculation());  // no node, no line
    EXPECT_EQ(99999, ProfilCacheSchluessel);
}

TEST(ProfilCache, InvalidateSetsTheKey)
{
    ProfilCacheSchluessel = 3;
    Invalidate_Profil_Cache();
    EXPECT_EQ(99999, ProfilCacheSchluessel);
}

TEST_F(Dwqb, NodesAndLinesAttachByIdAndUnknownNodesStick)
{
    Add_DWQB_Knoten(1, 0.0, 0.0);
    DwqbLinie* early = Add_DWQB_Linie_Dicke(9, 1, 2, 0.2);  // node 2 does not exist yet
    EXPECT_EQ(DWQB_STATUS_KNOTEN, Get_DWQB_Status());
    Add_DWQB_Knoten(2, 3.0, 4.0);
    EXPECT_EQ(DWQB_STATUS_KNOTEN, Get_DWQB_Status());  // not repaired
    EXPECT_EQ(nullptr, early->ende);
    EXPECT_EQ(0.0, early->form.laenge);
    EXPECT_EQ(1.0, early->form.cos_sehne);

    Init_DWQB();
    Add_DWQB_Knoten(1, 0.0, 0.0);
    DwqbKnoten* a = Add_DWQB_Knoten(2, 1.0, 0.0);
    DwqbKnoten* b = Add_DWQB_Knoten(2, 3.0, 4.0);  // same id: the later one is kept
    const double values[DWQB_LINIE_WERTE] = {0.1, 0.3, 0.0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6};
    DwqbLinie* l = Add_DWQB_Linie(5, 1, 1, 2, values);
    EXPECT_EQ(0, Get_DWQB_Status());
    EXPECT_EQ(b, l->ende);
    EXPECT_EQ(1, a->linienEnden);
    EXPECT_EQ(1, b->linienEnden);
    EXPECT_EQ(1, l->art);
    EXPECT_DOUBLE_EQ(0.2, l->t);
    EXPECT_DOUBLE_EQ(0.6, l->parameter[DWQB_RADIUS_RECHTS_ENDE]);
    EXPECT_DOUBLE_EQ(0.1, l->parameter[DWQB_SCHNITT_ANFANG]);
    EXPECT_DOUBLE_EQ(5.0, l->form.laenge);
    EXPECT_DOUBLE_EQ(0.05, l->form.halbe_dicke_steigung);
    EXPECT_EQ(DWQB_STUECK_NEU, l->umriss[7].flags);
    EXPECT_EQ(nullptr, l->ergebnis);

    DwqbLinie* zero = Add_DWQB_Linie_Dicke(6, 1, 2, 0.0);
    EXPECT_EQ(0.0, zero->t);
    DwqbLinie* loop = Add_DWQB_Linie_Dicke(7, 1, 1, 0.1);
    EXPECT_EQ(loop->anfang, loop->ende);
    EXPECT_EQ(4, Get_DWQB_Knoten()->linienEnden);  // lines 5, 6 and both ends of 7

    EXPECT_EQ(zero, Find_DWQB_Linie(6));
    EXPECT_EQ(zero, Find_DWQB_Linie(6));  // from the cache
    EXPECT_EQ(l->umriss, Get_DWQB_Linie_Result(5));
    EXPECT_EQ(nullptr, Find_DWQB_Linie(8));
    l->omegaAnfang = 2.5;
    l->omegaEnde = -1.5;
    double s = 0, e = 0;
    EXPECT_EQ(1, Get_DWQB_Linie_Omega(5, &s, &e));
    EXPECT_EQ(2.5, s);
    EXPECT_EQ(-1.5, e);
    EXPECT_EQ(0, Get_DWQB_Linie_Omega(8, &s, &e));
}

TEST_F(Dwqb, RecordsComeBackFromTheFreeListsAndMissingMemoryIsAStatus)
{
    DwqbKnoten* k = Add_DWQB_Knoten(1, 0, 0);
    DwqbLinie* l = Add_DWQB_Linie_Dicke(1, 1, 1, 0.1);
    Init_DWQB();
    EXPECT_EQ(l, Add_DWQB_Linie_Dicke(1, 1, 1, 0.1));  // reused, and cleared
    EXPECT_EQ(nullptr, l->anfang);
    EXPECT_EQ(k, Add_DWQB_Knoten(1, 2, 3));
    EXPECT_EQ(0, k->linienEnden);
    EXPECT_EQ(2.0, k->y);

    // With the free lists used up, a failed allocation is a status, not a write.
    Init_DWQB();
    for (int i = 0; i < 1000; ++i) Add_DWQB_Knoten(i, 0, 0);
    for (int i = 0; i < 1000; ++i) Add_DWQB_Linie_Dicke(i, 0, 1, 0.1);
    ASSERT_EQ(0, Get_DWQB_Status());
    JUVHeap_Test_Fail_Next_Allocations(1);
    EXPECT_EQ(nullptr, Add_DWQB_Knoten(5000, 0, 0));
    EXPECT_EQ(DWQB_STATUS_SPEICHER, Get_DWQB_Status());
    Set_DWQB_Status(0);
    JUVHeap_Test_Fail_Next_Allocations(1);
    EXPECT_EQ(nullptr, Add_DWQB_Linie_Dicke(5000, 0, 1, 0.1));
    EXPECT_EQ(DWQB_STATUS_SPEICHER, Get_DWQB_Status());
    int n = 0;
    for (DwqbLinie* x = Get_DWQB_Linien(); x; x = x->next) ++n;
    EXPECT_EQ(1000, n);
}

TEST_F(Dwqb, ResetReleasesTheNonlinearSections)
{
    Dwqb_Pluven[0] = Pluven_Create_Querschnitt(1, 0);
    Dwqb_Pluven[1] = Pluven_Create_Querschnitt(2, 0);
    Dwqb_Pluven_Fehler[1] = 1;
    ASSERT_NE(nullptr, Dwqb_Pluven[0]);
    const int32_t before = JUVHeap_Test_Count();
    Reset_DWQB();
    EXPECT_EQ(nullptr, Dwqb_Pluven[0]);
    EXPECT_EQ(nullptr, Dwqb_Pluven[1]);
    EXPECT_EQ(0, Dwqb_Pluven_Fehler[1]);
    EXPECT_LT(JUVHeap_Test_Count(), before);
}

TEST_F(Dwqb, TransformMovesTurnsAndRebuildsTheShapes)
{
    Add_DWQB_Knoten(1, 0.0, 0.0);
    Add_DWQB_Knoten(2, 2.0, 0.0);
    const double values[DWQB_LINIE_WERTE] = {0.1, 0.3, 1.0};  // tapered half circle
    DwqbLinie* l = Add_DWQB_Linie(1, 0, 1, 2, values);
    const double move[3] = {1.0, 0.0, kPi / 2};
    EXPECT_EQ(1, Transform_DWQB_Knoten(move));
    // (0,0) + (1,0) turned a quarter: (0, 1); (2,0) -> (3,0) -> (0, 3).
    EXPECT_NEAR(0.0, l->anfang->y, 1e-12);
    EXPECT_NEAR(1.0, l->anfang->z, 1e-12);
    EXPECT_NEAR(3.0, l->ende->z, 1e-12);
    EXPECT_NEAR(1.0, l->form.stich, 1e-12);
    EXPECT_NEAR(kPi / 2, l->form.sehnenwinkel, 1e-12);
    EXPECT_NEAR(0.05, l->form.halbe_dicke_steigung, 1e-12);
    EXPECT_NEAR(0.1, l->form.halbe_dicke, 1e-12);
    double y, z;
    Calc_Linien_Mittelpunkt(&l->form, 0.0, &y, &z);  // the apex turned with the nodes
    EXPECT_NEAR(-1.0, y, 1e-12);
    EXPECT_NEAR(2.0, z, 1e-12);
}

// ---- Winged-edge structure ---------------------------------------------------------------------

// Nodes 1..n at the given points.
void Nodes(std::initializer_list<std::pair<double, double>> points)
{
    int id = 1;
    for (const auto& p : points) Add_DWQB_Knoten(id++, p.first, p.second);
}

int Cells()
{
    int n = 0;
    for (DwqbLinie* l = Get_DWQB_Linien(); l; l = l->next) {
        n += l->left_outline == l && (l->left_flags & WE_CELL);
        n += l->right_outline == l && (l->right_flags & WE_CELL);
    }
    return n;
}

TEST_F(Dwqb, OneLineIsOnePartWithoutCell)
{
    Nodes({{0, 0}, {1, 0}});
    DwqbLinie* l = Add_DWQB_Linie_Dicke(1, 1, 2, 0.1);
    EXPECT_EQ("", Printed(_Winged_Edge_Structure));  // 2 + 0 - 1 - 1 = 0
    EXPECT_EQ(l, l->part);
    EXPECT_EQ(l, l->left_outline);
    EXPECT_EQ(l, l->right_outline);  // the left walk turned round at both free ends
    EXPECT_TRUE(l->left_flags & WE_OUTSIDE);
    EXPECT_TRUE(l->right_flags & WE_OUTSIDE);
    EXPECT_EQ(0, Cells());
    EXPECT_EQ(nullptr, l->start_next);

    Add_DWQB_Knoten(3, 5, 5);  // a node without line forms no part
    EXPECT_EQ("_Winged_Edge_Structure: n_nodes + n_cells - n_lines - n_parts = 3 + 0 - 1 - 1 = 1 "
              "!= 0\n",
              Printed(_Winged_Edge_Structure));
}

TEST_F(Dwqb, ClosedRectanglesHaveCellsInsideAndOutsideAround)
{
    // Counter-clockwise square: the left sides are inside.
    Nodes({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    for (int i = 1; i <= 4; ++i) Add_DWQB_Linie_Dicke(i, i, i % 4 + 1, 0.1);
    EXPECT_EQ("", Printed(_Winged_Edge_Structure));  // 4 + 1 - 4 - 1
    EXPECT_EQ(1, Cells());
    for (int i = 1; i <= 4; ++i) {
        EXPECT_TRUE(Line(i)->left_flags & WE_CELL) << i;
        EXPECT_TRUE(Line(i)->right_flags & WE_OUTSIDE) << i;
        EXPECT_EQ(Line(1), Line(i)->part);
        EXPECT_EQ(Line(1), Line(i)->left_outline);
    }
    EXPECT_EQ(Line(4), Line(1)->start_prev);
    EXPECT_EQ(Line(2), Line(1)->end_prev);

    // A second square on the wall 2-3 (line 2): two cells, the shared wall a cell on both sides.
    Add_DWQB_Knoten(5, 2, 0);
    Add_DWQB_Knoten(6, 2, 1);
    Add_DWQB_Linie_Dicke(5, 2, 5, 0.1);
    Add_DWQB_Linie_Dicke(6, 5, 6, 0.1);
    Add_DWQB_Linie_Dicke(7, 6, 3, 0.1);
    EXPECT_EQ("", Printed(_Winged_Edge_Structure));  // 6 + 2 - 7 - 1
    EXPECT_EQ(2, Cells());
    EXPECT_TRUE(Line(2)->left_flags & WE_CELL);
    EXPECT_TRUE(Line(2)->right_flags & WE_CELL);
    EXPECT_TRUE(Line(6)->right_flags & WE_OUTSIDE);
    EXPECT_TRUE(Line(6)->left_flags & WE_CELL);
}

TEST_F(Dwqb, EqualDirectionsAtANodeKeepTheLineOrder)
{
    // Lines 1 and 2 leave node 1 in the same direction, line 3 upwards.
    for (int order = 0; order < 2; ++order) {
        Init_DWQB();
        Nodes({{0, 0}, {1, 0}, {2, 0}, {0, 1}});
        const int first = order == 0 ? 1 : 2, second = order == 0 ? 2 : 1;
        Add_DWQB_Linie_Dicke(first, 1, first + 1, 0.1);
        Add_DWQB_Linie_Dicke(second, 1, second + 1, 0.1);
        Add_DWQB_Linie_Dicke(3, 1, 4, 0.1);
        Printed(_Winged_Edge_Structure);
        EXPECT_EQ(Line(second), Line(first)->start_next) << order;
        EXPECT_EQ(Line(3), Line(first)->start_prev) << order;
        EXPECT_EQ(Line(3), Line(second)->start_next) << order;
    }
}

TEST(DwqbMomente, SegmentMomentsOfTheUnitSquare)
{
    double w[DWQB_MOMENTE + 4] = {};
    int32_t init = 0;
    const double p[5][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
    for (int i = 0; i < 4; ++i) Add_Segment_Momente(w, &init, p[i][0], p[i][1], p[i + 1][0], p[i + 1][1]);
    // Integrals of y^m z^n over the unit square: 1/((m+1)(n+1)).
    const double expected[DWQB_MOMENTE] = {1, 0.5, 0.5, 1.0 / 3, 0.25, 1.0 / 3, 0.25, 1.0 / 6,
                                           1.0 / 6, 0.25};
    for (int i = 0; i < DWQB_MOMENTE; ++i) EXPECT_NEAR(expected[i], w[i], 1e-15) << i;
    EXPECT_EQ(0.0, w[10]);
    EXPECT_EQ(1.0, w[11]);
    EXPECT_EQ(0.0, w[12]);
    EXPECT_EQ(1.0, w[13]);
    EXPECT_EQ(1, init);
    // Clockwise the area is negative.
    EXPECT_NEAR(-0.5, Calc_Segment_Moment(0, 0, 0, 0, 0, 1) + Calc_Segment_Moment(0, 0, 0, 1, 1, 1) +
                          Calc_Segment_Moment(0, 0, 1, 1, 0, 0), 1e-15);

    DwqbSchubKonstanten c = {};
    c.linie = 4;
    c.werte[0] = 1.5;
    testing::internal::CaptureStdout();
    Apply_Init_Line_Shear_Constants(0, 0, 1, 0, -1, 0, &c);
    Apply_Init_Line_Shear_Constants(1, 0, 1, 1, 0, 1, &c);
    Apply_Init_Line_Shear_Constants(2, 1, 2, 2, 1, 2, &c);  // jumps by 1
    EXPECT_EQ("Apply_Init_Line_Shear_Constants(4, 1.50): Sprung (1.00e+00)\n"
              "    vor (1.00: 2.00,1.00) --> (2.00: 2.00,2.00)\n",
              testing::internal::GetCapturedStdout());
    EXPECT_NEAR(0.0 + 0.5 + 1.0, c.werte[4], 1e-15);  // (y1 z2 - y2 z1)/2 of the three chords
}

// ---- Outlines -----------------------------------------------------------------------------------

void Expect_Piece(const DwqbUmrissStueck& p, double ya, double za, double yb, double zb, int index)
{
    EXPECT_NEAR(ya, p.y_a, 1e-9) << index;
    EXPECT_NEAR(za, p.z_a, 1e-9) << index;
    EXPECT_NEAR(yb, p.y_b, 1e-9) << index;
    EXPECT_NEAR(zb, p.z_b, 1e-9) << index;
    EXPECT_TRUE(p.flags & DWQB_STUECK_BERECHNET) << index;
    EXPECT_EQ(static_cast<uint32_t>(index), p.flags & DWQB_STUECK_INDEX);
}

TEST_F(Dwqb, SquareEndedLineHasEndCutsAndTwoFaces)
{
    Nodes({{0, 0}, {4, 0}});
    DwqbLinie* l = Add_DWQB_Linie_Dicke(1, 1, 2, 0.2);
    EXPECT_EQ("", Printed([] {
                  _Winged_Edge_Structure();
                  _Set_Line_Outlines();
              }));
    const DwqbUmrissStueck* u = l->umriss;
    Expect_Piece(u[0], 0, 0, 0, -0.1, 0);  // end cut at the start, right half
    Expect_Piece(u[1], 0, -0.1, 0, -0.1, 1);
    Expect_Piece(u[2], 0, -0.1, 4, -0.1, 2);  // right face
    Expect_Piece(u[3], 4, -0.1, 4, -0.1, 3);
    Expect_Piece(u[4], 4, -0.1, 4, 0, 4);
    Expect_Piece(u[5], 4, 0, 4, 0.1, 5);
    Expect_Piece(u[6], 4, 0.1, 4, 0.1, 6);
    Expect_Piece(u[7], 4, 0.1, 0, 0.1, 7);  // left face, end to start
    Expect_Piece(u[8], 0, 0.1, 0, 0.1, 8);
    Expect_Piece(u[9], 0, 0.1, 0, 0, 9);
    EXPECT_EQ(l, u[2].linie);
    EXPECT_EQ(l, u[7].linie);
    EXPECT_EQ(nullptr, u[0].linie);
    EXPECT_FALSE(u[0].flags & DWQB_STUECK_KNOTEN);
    EXPECT_TRUE(u[1].flags & DWQB_STUECK_NEU);   // first piece of its corner
    EXPECT_FALSE(u[0].flags & DWQB_STUECK_NEU);
    EXPECT_DOUBLE_EQ(-1.0, u[2].s_a);
    EXPECT_DOUBLE_EQ(-1.0, u[2].e_a);
    EXPECT_DOUBLE_EQ(1.0, u[7].e_b);
}

TEST_F(Dwqb, EndCutAngleSlantsTheEnd)
{
    Nodes({{0, 0}, {4, 0}});
    const double values[DWQB_LINIE_WERTE] = {0.2, 0.2, 0, 0, kPi / 4};
    DwqbLinie* l = Add_DWQB_Linie(1, 0, 1, 2, values);
    _Winged_Edge_Structure();
    EXPECT_EQ("", Printed(_Set_Line_Outlines));
    // Cut through (4, 0) along (-sin 45, cos 45): the right face ends at (4.1, -0.1), the
    // left face at (3.9, 0.1).
    Expect_Piece(l->umriss[4], 4.1, -0.1, 4, 0, 4);
    Expect_Piece(l->umriss[5], 4, 0, 3.9, 0.1, 5);
    EXPECT_NEAR(4.1, l->umriss[2].y_b, 1e-9);
}

TEST_F(Dwqb, CornerOfTwoWallsMeetsInOnePointOrInAFillet)
{
    // Two walls leaving node 1: along y (line 1) and along z (line 2), t = 0.2.
    Nodes({{0, 0}, {4, 0}, {0, 4}});
    double v1[DWQB_LINIE_WERTE] = {0.2, 0.2};
    double v2[DWQB_LINIE_WERTE] = {0.2, 0.2};
    Add_DWQB_Linie(1, 0, 1, 2, v1);
    Add_DWQB_Linie(2, 0, 1, 3, v2);
    _Winged_Edge_Structure();
    EXPECT_EQ("", Printed(_Set_Line_Outlines));
    // Inner corner (0.1, 0.1): end of line 1's piece 8 and start of line 2's pieces.
    EXPECT_NEAR(0.1, Line(1)->umriss[8].y_b, 1e-9);
    EXPECT_NEAR(0.1, Line(1)->umriss[8].z_b, 1e-9);
    Expect_Piece(Line(2)->umriss[0], 0, 0, 0.1, 0.1, 0);
    EXPECT_NEAR(0.1, Line(1)->umriss[7].y_b, 1e-9);  // the left face starts at the corner
    // Outer corner (-0.1, -0.1) where the right face of 1 meets the left face of 2.
    Expect_Piece(Line(1)->umriss[0], 0, 0, -0.1, -0.1, 0);
    Expect_Piece(Line(2)->umriss[9], -0.1, -0.1, 0, 0, 9);
    EXPECT_TRUE(Line(1)->umriss[0].flags & DWQB_STUECK_KNOTEN);

    // Fillet r = 0.5 in the inner corner: centre (0.6, 0.6), tangent points (0.6, 0.1) and
    // (0.1, 0.6), the arc split at its midpoint (0.6, 0.6) - 0.5 (1, 1)/sqrt 2.
    v1[3 + DWQB_RADIUS_LINKS_ANFANG] = 0.5;
    v2[3 + DWQB_RADIUS_RECHTS_ANFANG] = 0.5;
    for (double r2 : {0.5, 0.7}) {
        Init_DWQB();
        Nodes({{0, 0}, {4, 0}, {0, 4}});
        v2[3 + DWQB_RADIUS_RECHTS_ANFANG] = r2;
        Add_DWQB_Linie(1, 0, 1, 2, v1);
        Add_DWQB_Linie(2, 0, 1, 3, v2);
        _Winged_Edge_Structure();
        const std::string out = Printed(_Set_Line_Outlines);
        const double r = (0.5 + r2) / 2;
        if (r2 == 0.5) {
            EXPECT_EQ("", out);
        } else {
            EXPECT_EQ("_Line_Outline(1->2): rad_l = 0.500 != rad_r = 0.700\n", out);
        }
        const double c = 0.1 + r, m = c - r / std::sqrt(2.0);
        const DwqbUmrissStueck& a = Line(1)->umriss[8];
        const DwqbUmrissStueck& b = Line(2)->umriss[1];
        Expect_Piece(a, c, 0.1, m, m, 8);
        Expect_Piece(b, m, m, 0.1, c, 1);
        Expect_Piece(Line(2)->umriss[0], 0, 0, m, m, 0);
        EXPECT_NEAR(c, Line(1)->umriss[7].y_b, 1e-9);  // the face ends at the tangent point
        for (const DwqbUmrissStueck* p : {&a, &b}) {
            EXPECT_TRUE(p->flags & DWQB_STUECK_BOGEN);
            EXPECT_GE(p->segmente, 20);
            // The piece's arc has the fillet's centre and radius.
            DwqbLinienGeometrie g;
            Init_Linien_Geometrie(&g, p->y_a, p->z_a, p->y_b, p->z_b, p->stich, 0, 0, 0.001);
            EXPECT_NEAR(r, std::fabs(g.radius), 1e-9);
            EXPECT_NEAR(c, g.mitte_y, 1e-9);
            EXPECT_NEAR(c, g.mitte_z, 1e-9);
        }
    }
}

TEST_F(Dwqb, CollinearWallsAreCutAlongTheBisector)
{
    Nodes({{0, 0}, {2, 0}, {4, 0}});
    Add_DWQB_Linie_Dicke(1, 1, 2, 0.2);
    Add_DWQB_Linie_Dicke(2, 2, 3, 0.4);
    _Winged_Edge_Structure();
    EXPECT_EQ("", Printed(_Set_Line_Outlines));
    // The joint at node 2 is cut square: each face ends at y = 2.
    Expect_Piece(Line(1)->umriss[4], 2, -0.1, 2, 0, 4);
    Expect_Piece(Line(2)->umriss[0], 2, 0, 2, -0.2, 0);
    Expect_Piece(Line(2)->umriss[9], 2, 0.2, 2, 0, 9);
}

// ---- Chains --------------------------------------------------------------------------------------

TEST_F(Dwqb, ChainsGiveLengthsThicknessAndEndConditions)
{
    // A plate between two free ends.
    Nodes({{0, 0}, {3, 0}});
    Add_DWQB_Linie_Dicke(1, 1, 2, 0.1);
    EXPECT_EQ(1, Calc_Wandketten(0, 0));
    EXPECT_EQ(0, Line(1)->randbedingung);
    EXPECT_DOUBLE_EQ(3.0, Line(1)->gruppenLaenge);
    EXPECT_DOUBLE_EQ(0.1, Line(1)->gruppenDicke);

    // Two collinear lines between two corners, and the two legs at the corners.
    Init_DWQB();
    Nodes({{0, 0}, {1, 0}, {3, 0}, {0, 1}, {3, 1}});
    Add_DWQB_Linie_Dicke(1, 1, 2, 0.1);
    Add_DWQB_Linie_Dicke(2, 2, 3, 0.2);
    Add_DWQB_Linie_Dicke(3, 1, 4, 0.1);
    Add_DWQB_Linie_Dicke(4, 3, 5, 0.1);
    EXPECT_EQ(3, Calc_Wandketten(0, 0));
    EXPECT_EQ(Line(1)->gruppe, Line(2)->gruppe);
    EXPECT_EQ(3, Line(1)->randbedingung);
    EXPECT_EQ(-3, Line(2)->randbedingung);  // the second line of the chain
    for (int i : {1, 2}) {
        EXPECT_DOUBLE_EQ(3.0, Line(i)->gruppenLaenge);
        EXPECT_NEAR((0.1 * 1 + 0.2 * 2) / 3, Line(i)->gruppenDicke, 1e-15);
        EXPECT_EQ(0, Line(i)->indexAnfang);
        EXPECT_EQ(1, Line(i)->indexEnde);
    }
    EXPECT_EQ(1, Line(3)->randbedingung);  // supported at the corner, free at its end
    EXPECT_EQ(1, Line(4)->randbedingung);

    // An I: the web between the flanges is supported at both ends, each flange half at one.
    Init_DWQB();
    Nodes({{-1, 1}, {0, 1}, {1, 1}, {-1, -1}, {0, -1}, {1, -1}});
    Add_DWQB_Linie_Dicke(1, 1, 2, 0.2);
    Add_DWQB_Linie_Dicke(2, 2, 3, 0.2);
    Add_DWQB_Linie_Dicke(3, 4, 5, 0.2);
    Add_DWQB_Linie_Dicke(4, 5, 6, 0.2);
    Add_DWQB_Linie_Dicke(5, 2, 5, 0.1);
    EXPECT_EQ(5, Calc_Wandketten(0, 0));
    EXPECT_EQ(3, Line(5)->randbedingung);
    EXPECT_EQ(2, Line(1)->randbedingung);
    EXPECT_EQ(1, Line(2)->randbedingung);
}

TEST_F(Dwqb, ReducedChainLosesTheJointWithItsOwnThickness)
{
    // A T: flange at z = 0 (t = 0.2), tapered web downwards, 0.1 at the joint, 0.3 at its end.
    Nodes({{-1, 0}, {0, 0}, {1, 0}, {0, -2}});
    Add_DWQB_Linie_Dicke(1, 1, 2, 0.2);
    Add_DWQB_Linie_Dicke(2, 2, 3, 0.2);
    const double web[DWQB_LINIE_WERTE] = {0.1, 0.3};
    Add_DWQB_Linie(3, 0, 2, 4, web);
    _Winged_Edge_Structure();
    EXPECT_EQ("", Printed(_Set_Line_Outlines));
    Calc_Wandketten(1, 0);
    // The web's faces end at the flange face z = -0.1: f = 0.05, 0.1 of its 2 removed, where
    // it is 0.1 to 0.11 thick: (0.4 - 0.1 x 0.105)/1.9.
    const DwqbLinie* w = Line(3);
    EXPECT_EQ(1, w->randbedingung);
    EXPECT_NEAR(1.9, w->gruppenLaenge, 1e-9);
    EXPECT_NEAR(0.05, w->abzugAnfang, 1e-9);
    EXPECT_EQ(0.0, w->abzugEnde);
    EXPECT_NEAR((0.4 - 0.1 * 0.105) / 1.9, w->gruppenDicke, 1e-9);
}

} // namespace
