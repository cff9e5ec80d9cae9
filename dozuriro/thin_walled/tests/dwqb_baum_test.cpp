// Result tree visitors and sums, segment extents, flow extremes, and the cell systems.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "dozuriro/thin_walled/dwqb.h"
#include "dozuriro/thin_walled/dwqb_intern.h"
#include "juvlib/juv_heap_test.h"

namespace {

// A root with one part of the given line results.
struct Baum {
    DwqbErgebnisGruppe root = {}, part = {};
    std::vector<DwqbLinienErgebnis> lines;
    std::vector<DwqbErgebnisKopf*> root_children, part_children;
    std::vector<DwqbItem> items;
    explicit Baum(int n) : lines(n)
    {
        root.kopf = {DWQB_GRUPPE, 1, 0, 0};
        part.kopf = {DWQB_GRUPPE, n, n, 0};
        root_children.push_back(&part.kopf);
        root.kinder = root_children.data();
        for (auto& l : lines) {
            l = DwqbLinienErgebnis{};
            l.kopf = {DWQB_ERGEBNIS_LINIE, 1, 0, 0};
            part_children.push_back(&l.kopf);
            items.push_back({DWQB_ITEM_VORWAERTS, nullptr});
        }
        part.kinder = part_children.data();
        part.items = items.data();
        Dwqb_Wurzel = &root;
    }
    ~Baum() { Dwqb_Wurzel = nullptr; }
};

struct Zaehler {
    std::string calls;
};

int Root_Cb(DwqbErgebnisGruppe*, void* u)
{
    static_cast<Zaehler*>(u)->calls += "R";
    return 1;
}
int Part_Cb(DwqbErgebnisGruppe*, void* u)
{
    static_cast<Zaehler*>(u)->calls += "P";
    return 1;
}
int Line_Cb(DwqbLinie*, int32_t kind, void* u)
{
    static_cast<Zaehler*>(u)->calls += std::to_string(kind);
    return 1;
}
int Item_Cb(DwqbItem*, void* u)
{
    static_cast<Zaehler*>(u)->calls += "i";
    return 1;
}

TEST(DwqbBaum, VisitorsRunInTreeOrderAndStopOnFalse)
{
    Zaehler z;
    DwqbBaumVisitor v = {Root_Cb, Part_Cb, Line_Cb, Item_Cb, Part_Cb, Root_Cb, {&z, &z, &z, &z}};
    EXPECT_EQ(0, Visit_Ergebnisbaum(&v));  // no root
    {
        Baum b(2);
        b.lines[1].kopf.art = DWQB_ERGEBNIS_OHNE_UMRISS;
        EXPECT_EQ(1, Visit_Ergebnisbaum(&v));
        EXPECT_EQ("RP12iiPR", z.calls);
        z.calls.clear();
        EXPECT_EQ(1, Visit_Teil(&b.part, &v));
        EXPECT_EQ("P12iiP", z.calls);
        EXPECT_EQ(0, Visit_Teil(reinterpret_cast<DwqbErgebnisGruppe*>(&b.lines[0]), &v));

        // A part entry that is no group stops the visit.
        b.root_children[0] = &b.lines[0].kopf;
        z.calls.clear();
        EXPECT_EQ(0, Visit_Ergebnisbaum(&v));
        EXPECT_EQ("R", z.calls);

        // A root without parts runs only its own callbacks and returns the end's result.
        b.root.kopf.anzahl = 0;
        z.calls.clear();
        v.wurzelEnde = [](DwqbErgebnisGruppe*, void*) { return 0; };
        EXPECT_EQ(0, Visit_Ergebnisbaum(&v));
        EXPECT_EQ("R", z.calls);
        v.wurzelEnde = nullptr;
        EXPECT_EQ(1, Visit_Ergebnisbaum(&v));
    }
}

TEST(DwqbBaum, GroupSumsSkipTheOutlineOfLinesWithout)
{
    Baum b(3);
    for (int i = 0; i < 3; ++i) {
        double* w = b.lines[i].werte;
        w[DWQB_E_UMRISS] = 1.0 + i;
        w[DWQB_E_MITTE] = 10.0 * (i + 1);
        w[DWQB_E_SUMMEN + 3] = 0.5;
        w[DWQB_E_YMIN] = -1.0 - i;
        w[DWQB_E_YMAX] = 1.0 + i;
        w[DWQB_E_TMIN] = 0.1 * (i + 1);
        w[DWQB_E_TMAX] = 0.1 * (i + 1);
        w[DWQB_E_WOELB + 6] = 2.0;
    }
    b.lines[2].kopf.art = DWQB_ERGEBNIS_OHNE_UMRISS;
    b.root.werte[DWQB_E_UMRISS] = 99.0;  // cleared first
    Sum_Gruppen_Werte(&b.root);
    EXPECT_EQ(3.0, b.root.werte[DWQB_E_UMRISS]);  // lines 1 and 2 only
    EXPECT_EQ(60.0, b.root.werte[DWQB_E_MITTE]);
    EXPECT_EQ(1.5, b.root.werte[DWQB_E_SUMMEN + 3]);
    EXPECT_EQ(-2.0, b.root.werte[DWQB_E_YMIN]);
    EXPECT_EQ(2.0, b.root.werte[DWQB_E_YMAX]);
    EXPECT_DOUBLE_EQ(0.1, b.part.werte[DWQB_E_TMIN]);
    EXPECT_DOUBLE_EQ(0.2, b.part.werte[DWQB_E_TMAX]);
    b.root.werte[DWQB_E_WOELB + 6] = 1.0;  // not cleared: added to
    EXPECT_EQ(&b.root, Sum_Gruppen_Woelbwerte(&b.root));
    EXPECT_EQ(6.0, b.part.werte[DWQB_E_WOELB + 6]);
    EXPECT_EQ(7.0, b.root.werte[DWQB_E_WOELB + 6]);

    // Only lines without outline: the extents stay 0.
    for (auto& l : b.lines) l.kopf.art = DWQB_ERGEBNIS_OHNE_UMRISS;
    Sum_Gruppen_Werte(&b.part);
    EXPECT_EQ(0.0, b.part.werte[DWQB_E_YMIN]);
    EXPECT_EQ(0.0, b.part.werte[DWQB_E_TMAX]);
}

TEST(DwqbBaum, SegmentExtentsAndLengths)
{
    double x[8];
    DwqbAusdehnungKontext c = {x, 0, 1, 1.0, 0.0, 0.0, 1.0, {1, 0}, {0, 1}};  // turn by 90 deg
    EXPECT_EQ(1, Segment_Ausdehnung_Callback(1, 0, 3, 2, 0, 0, &c));
    Add_Segment_Ausdehnung(&c, 0, -1, 1, 0);
    const double expected[8] = {-1, 2, -1, 2, -2, 1, -1, 2};  // u, v, turned y (-dz), z (dy)
    for (int i = 0; i < 8; ++i) EXPECT_DOUBLE_EQ(expected[i], x[i]) << i;
    double sum = 1.0;
    Segment_Laenge_Callback(0, 0, 3, 4, 0, 0, &sum);
    EXPECT_DOUBLE_EQ(6.0, sum);
    EXPECT_EQ(1, Segment_Laenge_Callback(0, 0, 3, 4, 0, 0, nullptr));
}

TEST(DwqbBaum, SixPointFlowsAndTheirExtremes)
{
    double v[DWQB_FLUSS_WERTE] = {1.0, 3.0, 0.4, -0.2, 0.1, 0.3};
    const double s[6] = {-1, 1, -0.6, -0.2, 0.2, 0.6};
    for (int i = 0; i < 6; ++i) {
        const double line = (1 - s[i]) / 2 * 1.0 + (1 + s[i]) / 2 * 3.0;
        EXPECT_NEAR(line + (i >= 2 ? v[i] : 0.0), Dwqb_Sechs_Punkte_Wert(v, s[i]), 1e-12) << i;
    }

    Init_DWQB();
    Add_DWQB_Knoten(1, 0, 0);
    Add_DWQB_Knoten(2, 4, 0);
    DwqbLinie* l = Add_DWQB_Linie_Dicke(1, 1, 2, 2.0);
    Baum b(1);
    b.lines[0].linie = l;
    l->ergebnis = &b.lines[0];
    double* qy = b.lines[0].fluss[DWQB_FLUSS_QY];
    qy[DWQB_F_ANFANG] = -1.0;  // linear from -1 to 3
    qy[DWQB_F_ENDE] = 3.0;
    b.lines[0].linienWerte[DWQB_L_TORSION] = 0.5;
    b.lines[0].werte[DWQB_E_TORSION_LINIE] = 8.0;
    b.root.werte[DWQB_E_ST_VENANT] = 1.0;
    b.root.werte[DWQB_E_BREDT] = 1.0;
    double lo[5], hi[5];
    EXPECT_EQ(1, Get_Linien_Extremwerte(0, 1, 0, 0.0, lo, hi));
    EXPECT_DOUBLE_EQ(-1.0, lo[0]);
    EXPECT_DOUBLE_EQ(3.0, hi[0]);
    EXPECT_DOUBLE_EQ(0.5, hi[2]);
    EXPECT_DOUBLE_EQ(8.0 / (2.0 * 4.0), hi[3]);  // torsion term / (T x length)
    EXPECT_DOUBLE_EQ(0.5, hi[4]);
    // Stresses: flows over t = 2; turned by 90 degrees qy becomes -qz'.
    Get_Linien_Extremwerte(0, 11, 1, 1.5707963267948966, lo, hi);
    EXPECT_NEAR(-1.5, lo[1], 1e-12);
    EXPECT_NEAR(0.5, hi[1], 1e-12);
    EXPECT_NEAR(1.0, hi[3], 1e-12);  // t/T
    l->ergebnis = nullptr;
    Init_DWQB();
}

// ---- Cells ---------------------------------------------------------------------------------------

struct DwqbZellen : testing::Test {
    void SetUp() override
    {
        Free_DWQB_Zellenpuffer();
        Init_DWQB();
    }
    void TearDown() override
    {
        Free_DWQB_Zellenpuffer();
        for (DwqbLinie* l = Get_DWQB_Linien(); l; l = l->next) l->ergebnis = nullptr;
        Init_DWQB();
        Dwqb_Zellen = DwqbZellentabelle{-1, {}, {}, nullptr, -1};
    }
};

TEST_F(DwqbZellen, BufferGrowsInStepsOfTenCells)
{
    for (int i = 1; i <= 10; ++i) ASSERT_EQ(1, REALLOC_DWQB_CELLS_BUFFER(nullptr, 0x10));
    EXPECT_EQ(10, Dwqb_Zellenpuffer.kapazitaet);
    ASSERT_EQ(1, REALLOC_DWQB_CELLS_BUFFER(nullptr, 0x20));  // the 11th
    EXPECT_EQ(20, Dwqb_Zellenpuffer.kapazitaet);
    EXPECT_EQ(11, Dwqb_Zellenpuffer.anzahl);
    EXPECT_EQ(11 * 11 + 33, Dwqb_Zellenpuffer.loeschen);
    EXPECT_EQ(Dwqb_Zellenpuffer.block + 121 + 22, Dwqb_Zellenpuffer.vektor[2]);
    EXPECT_EQ(0x20u, Dwqb_Zellenpuffer.tabelle[10].flags);
    for (int i = 12; i <= 20; ++i) REALLOC_DWQB_CELLS_BUFFER(nullptr, 0);
    testing::internal::CaptureStdout();
    JUVHeap_Test_Fail_Next_Allocations(1);
    EXPECT_EQ(0, REALLOC_DWQB_CELLS_BUFFER(nullptr, 0));  // the 21st, without memory
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(std::string::npos,
              out.find("REALLOC_DWQB_CELLS_BUFFER: ncells = 21, Speicherfehler !!!\n"));
    EXPECT_EQ(20, Dwqb_Zellenpuffer.anzahl);
    EXPECT_EQ(20, Dwqb_Zellenpuffer.kapazitaet);
}

TEST_F(DwqbZellen, SolverSkipsZeroDiagonalsAndSolvesUpToThreeLoads)
{
    // One cell: x = b/A.
    double a1[1] = {4.0}, b1[1] = {2.0};
    Solve_Zellen_System_1(a1, b1, 1);
    EXPECT_DOUBLE_EQ(0.5, b1[0]);
    // [[4, -1, 0], [-1, 3, 0], [0, 0, 0]]: the third variable takes no part.
    double A[9] = {4, -1, 0, -1, 3, 0, 0, 0, 0};
    double x[3] = {3, 2, 7}, y[3] = {4, -1, 1}, z[3] = {1, 1, 1};
    Solve_Zellen_System(A, x, y, z, 3, 2);
    // 4a - b = 3, -a + 3b = 2: a = 1, b = 1; 4a - b = 4, -a + 3b = -1: a = 1, b = 0.
    EXPECT_NEAR(1.0, x[0], 1e-15);
    EXPECT_NEAR(1.0, x[1], 1e-15);
    EXPECT_EQ(0.0, x[2]);
    EXPECT_NEAR(1.0, y[0], 1e-15);
    EXPECT_NEAR(0.0, y[1], 1e-15);
    EXPECT_EQ(1.0, z[0]);  // kind 2 leaves the third vector alone
}

TEST_F(DwqbZellen, TwoCellsSharingAWallCoupleThroughIt)
{
    // Two unit squares side by side, t = 0.1 (outer) and 0.2 (shared wall line 2).
    const double p[6][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {2, 0}, {2, 1}};
    for (int i = 0; i < 6; ++i) Add_DWQB_Knoten(i + 1, p[i][0], p[i][1]);
    const int ends[7][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {2, 5}, {5, 6}, {6, 3}};
    for (int i = 0; i < 7; ++i) Add_DWQB_Linie_Dicke(i + 1, ends[i][0], ends[i][1], i == 1 ? 0.2 : 0.1);
    _Winged_Edge_Structure();
    Baum b(7);
    int i = 0;
    for (DwqbLinie* l = Get_DWQB_Linien(); l; l = l->next, ++i) {
        b.lines[i].linie = l;
        l->ergebnis = &b.lines[i];
        b.lines[i].linienWerte[DWQB_L_NACHGIEBIGKEIT] = 1.0 / l->t;  // L/t, L = 1
        b.lines[i].linienWerte[DWQB_L_QY_T] = 1.0;
        b.items[i].linie = l;
    }
    DwqbZellenVisitor collect = {};
    collect.ende = [](DwqbLinie* rep, uint32_t flags, void*) {
        return REALLOC_DWQB_CELLS_BUFFER(rep, flags);
    };
    ASSERT_EQ(1, For_Teil_Zellen(&b.part, &collect));
    ASSERT_EQ(2, Dwqb_Zellenpuffer.anzahl);
    DwqbZellenPuffer& z = Dwqb_Zellenpuffer;
    for (int k = 0; k < z.loeschen; ++k) z.matrix[k] = 0.0;
    DwqbBaumVisitor v = {};
    v.linie = [](DwqbLinie* l, int32_t, void*) { return Add_Zellen_Schubgleichungen(l); };
    ASSERT_EQ(1, Visit_Teil(&b.part, &v));
    // Each cell: three outer walls 1/0.1 plus the shared 1/0.2 = 35; coupled by -5.
    EXPECT_DOUBLE_EQ(35.0, z.matrix[0]);
    EXPECT_DOUBLE_EQ(35.0, z.matrix[3]);
    EXPECT_DOUBLE_EQ(-5.0, z.matrix[1]);
    EXPECT_DOUBLE_EQ(-5.0, z.matrix[2]);
    // Right-hand sides: -1 for a line with the cell on its left, +1 on its right. The left
    // square has all four walls with it on their left (-4); the right square three (-3) and
    // the shared wall with it on its right (+1).
    const int left = z.vektor[0][0] == -4.0 ? 0 : 1;
    EXPECT_DOUBLE_EQ(-4.0, z.vektor[0][left]);
    EXPECT_DOUBLE_EQ(-2.0, z.vektor[0][1 - left]);

    // Lines of one cell, each with the flags of its side in that cell.
    struct Count {
        int lines = 0;
    } n;
    DwqbZellenVisitor each = {};
    each.linie = [](DwqbLinie*, DwqbLinie*, uint32_t flags, void* u) {
        static_cast<Count*>(u)->lines += (flags & WE_CELL) ? 1 : 0;
        return 1;
    };
    each.benutzer[1] = &n;
    EXPECT_EQ(1, For_Zellen_Linien(b.part.kinder, 7, z.tabelle[0].linie, z.tabelle[0].flags, &each));
    EXPECT_EQ(4, n.lines);

    // Solved flows go back with -1 for the right side's cell and +1 for the left side's.
    z.vektor[0][left] = 2.0;
    z.vektor[0][1 - left] = 3.0;
    Apply_Zellen_Schubfluesse(Find_DWQB_Linie(2));
    const DwqbLinie* shared = Find_DWQB_Linie(2);
    const double expected = -3.0 + 2.0;  // right side: the right square
    EXPECT_DOUBLE_EQ(expected, shared->ergebnis->fluss[DWQB_FLUSS_QY][DWQB_F_ANFANG]);
    EXPECT_DOUBLE_EQ(expected, shared->ergebnis->fluss[DWQB_FLUSS_QY][DWQB_F_ENDE]);
}

TEST_F(DwqbZellen, CellLineIteratorFollowsTheBoundaryLists)
{
    Add_DWQB_Knoten(1, 0, 0);
    Add_DWQB_Knoten(2, 1, 0);
    Add_DWQB_Knoten(3, 1, 1);
    DwqbLinie* a = Add_DWQB_Linie_Dicke(1, 1, 2, 0.1);
    DwqbLinie* b = Add_DWQB_Linie_Dicke(2, 2, 3, 0.1);
    DwqbKnoten* k1 = Get_DWQB_Knoten();
    DwqbKnoten* k2 = k1->next;
    DwqbKnoten* k3 = k2->next;
    DwqbZellenKante e2 = {k3, k2, b, nullptr, nullptr};  // b passed from its end
    DwqbZellenKante e1 = {k1, k2, a, nullptr, &e2};
    DwqbZellenKante c0 = {k2, k3, b, nullptr, nullptr};  // cell 0 passes b from its start
    Dwqb_Zellen.kanten[0] = &c0;
    Dwqb_Zellen.position = &e1;
    Dwqb_Zellen.auswahl = -1;
    int d = 0;
    EXPECT_EQ(a, Next_Zellen_Linie(&d));
    EXPECT_EQ(1, d);
    EXPECT_EQ(b, Next_Zellen_Linie(&d));
    EXPECT_EQ(-1, d);
    EXPECT_EQ(nullptr, Next_Zellen_Linie(&d));
    Dwqb_Zellen.position = &e1;
    Dwqb_Zellen.auswahl = 0;  // only lines of cell 0, direction relative to its own pass
    EXPECT_EQ(b, Next_Zellen_Linie(&d));
    EXPECT_EQ(-1, d);
    EXPECT_EQ(nullptr, Next_Zellen_Linie(&d));
}

} // namespace
