// Sections of a member: defaults by shape, texts, split, and the geometric queries of a frame
// model on outlines whose values are worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bridge/sections/br_dat01.h"
#include "bridge/options/br_optionen.h"
#include "bridge/proof_section/br_querschnitt.h"
#include "bridge/sections/br_stab_querschnitt.h"
#include "juvlib/juv_notbuilt.h"
#include "itools/view_area.h"
#include "platform/zelkwin/zelkwin.h"
#include "platform/zelkwin/zw_log.h"
#include "platform/zelkwin/zw_test.h"

namespace {

struct StabQuerschnitt : testing::Test {
    MaterialNachweisOptionen m{};
    void SetUp() override {
        Free_BrueckenQuerschnitte();
        ZW_Reset_Layer();
    }
    void TearDown() override { Free_BrueckenQuerschnitte(); }
    // Appends a section of the shape with the given outline (cm) and centroid; its id.
    int Add(int shape, const std::vector<double>& y, const std::vector<double>& z, double ys,
            double zs, const char* name = "S") {
        EXPECT_EQ(Append_BrueckenQuerschnitt(shape, name), 0);
        BrueckenQuerschnitt& q = BrueckenQuerschnitte[BrueckenQuerschnittAnzahl - 1];
        if (!y.empty()) {
            EXPECT_LE(y.size(), static_cast<size_t>(q.anzPunkte));
            std::copy(y.begin(), y.end(), q.konturY);
            std::copy(z.begin(), z.end(), q.konturZ);
            q.anzPunkte = static_cast<int>(y.size());
        }
        q.werte.ys = ys;
        q.werte.zs = zs;
        return q.id;
    }
};

TEST_F(StabQuerschnitt, OnlyMissingShapesGetDefaultsInShapeOrder) {
    Append_BrueckenQuerschnitt(3, "Kasten 1");
    Append_BrueckenQuerschnitt(3, "Kasten 2");
    Create_Default_BrueckenQuerschnitte();
    ASSERT_EQ(BrueckenQuerschnittAnzahl, 6);
    const char* names[4] = {"Voreinstellung RE   ", "Voreinstellung PB   ",
                            "Voreinstellung DT   ", "Voreinstellung KR   "};
    const int shapes[4] = {0, 1, 2, 4};
    for (int i = 0; i < 4; ++i) {
        EXPECT_STREQ(BrueckenQuerschnitte[2 + i].name, names[i]);
        EXPECT_EQ(BrueckenQuerschnitte[2 + i].typ, shapes[i]);
    }
    Create_Default_BrueckenQuerschnitte();
    EXPECT_EQ(BrueckenQuerschnittAnzahl, 6);  // every shape there: unchanged
}

TEST_F(StabQuerschnitt, OutlineAndEdgeCounts) {
    m.querschnittId[0] = m.querschnittId[1] = Add(4, {}, {}, 40, 40);
    BrueckenQuerschnitte[0].werte.innenDurchmesser = 0.0;
    EXPECT_EQ(Get_Umriss_Anzahl(4, &m), 1);
    BrueckenQuerschnitte[0].werte.innenDurchmesser = 30.0;
    EXPECT_EQ(Get_Umriss_Anzahl(4, &m), 2);
    EXPECT_EQ(Get_Umriss_Anzahl(3, &m), 2);
    EXPECT_EQ(Get_Umriss_Anzahl(1, &m), 1);
    const int box = Add(3, {}, {}, 0, 0);
    m.querschnittId[0] = box;
    const struct {
        int shape, outline, edges;
    } cases[] = {{3, 0, 15}, {3, 1, 13}, {3, 2, 0}, {0, 0, 4}, {1, 0, 4} /* no T-beam id */,
                 {5, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(Get_Kanten_Anzahl(c.shape, c.outline, &m), c.edges) << c.shape << c.outline;
    int v = -1, h = -1;
    const int counts[5][2] = {{2, 2}, {4, 4}, {6, 6}, {4, 6}, {4, 4}};
    for (int s = 0; s < 5; ++s) {
        EXPECT_EQ(Get_Randpunkt_Anzahl(s, &v, &h), 1);
        EXPECT_EQ(v, counts[s][0]);
        EXPECT_EQ(h, counts[s][1]);
    }
    v = h = -7;
    Get_Randpunkt_Anzahl(7, &v, &h);
    EXPECT_EQ(v + h, -14);
    EXPECT_EQ(Get_Konstante_Vier(), 4);
}

// T-beam outline (cm): flange 0..100 wide, 20 deep; web 40..60 to z = 80; the web faces are
// inclined: point 3 (60, 20) -> point 4 (70, 80): dy = 10, dz = 60, L = sqrt(3700).
const std::vector<double> kTy = {0, 100, 100, 60, 70, 30, 40, 0, 0, 0};
const std::vector<double> kTz = {0, 0, 20, 20, 80, 80, 20, 20, 20, 0};

TEST_F(StabQuerschnitt, EdgeNormalsFixedComputedAndAveraged) {
    m.querschnittId[0] = m.querschnittId[1] = Add(1, kTy, kTz, 50, 25);
    double n[3] = {9, 9, 9};
    // Fixed normals.
    ASSERT_EQ(Get_Kanten_Normale(1, &m, 0, 1, n), 1);
    EXPECT_EQ(n[0], 0.0);
    EXPECT_EQ(n[1], 1.0);
    EXPECT_EQ(n[2], 0.0);
    ASSERT_EQ(Get_Kanten_Normale(1, &m, 0, 5, n), 1);
    EXPECT_EQ(n[2], 1.0);
    EXPECT_EQ(Get_Kanten_Normale(1, &m, 0, 11, n), 0);
    // Edge 3: (dz / L, -dy / L) = (60, -10) / 60.8276.
    const double l = std::sqrt(3700.0);
    ASSERT_EQ(Get_Kanten_Normale(1, &m, 0, 3, n), 1);
    EXPECT_NEAR(n[1], 60.0 / l, 1e-12);
    EXPECT_NEAR(n[2], -10.0 / l, 1e-12);
    // A degenerate edge of the end section counts as (0, 0): half the start normal.
    std::vector<double> ey = kTy, ez = kTz;
    ey[4] = ey[3];
    ez[4] = ez[3];
    m.querschnittId[1] = Add(1, ey, ez, 50, 25);
    ASSERT_EQ(Get_Kanten_Normale(1, &m, 0, 3, n), 1);
    EXPECT_NEAR(n[1], 30.0 / l, 1e-12);
    EXPECT_NEAR(n[2], -5.0 / l, 1e-12);
    // Rectangle and unknown start section: the rectangle's fixed normals.
    m.querschnittId[0] = 99;
    ASSERT_EQ(Get_Kanten_Normale(1, &m, 0, 3, n), 1);
    EXPECT_EQ(n[1], -1.0);
    EXPECT_EQ(n[2], 0.0);
    EXPECT_EQ(Get_Kanten_Normale(0, &m, 0, 4, n), 1);
    EXPECT_EQ(n[2], -1.0);
    EXPECT_EQ(Get_Kanten_Normale(0, &m, 0, 5, n), 0);
}

TEST_F(StabQuerschnitt, RingInnerNormalPointsIntoTheHole) {
    m.querschnittId[0] = m.querschnittId[1] = Add(4, {}, {}, 40, 40);
    BrueckenQuerschnitte[0].werte.hoehe = 80.0;
    BrueckenQuerschnitte[0].werte.innenDurchmesser = 40.0;
    double outer[3], inner[3];
    // The same edge of the outer and the inner circle: its normal and the inner one's relative
    // to the centre (40, 40) point outward and inward.
    ASSERT_EQ(Get_Kanten_Normale(4, &m, 0, 40, outer), 1);  // 40 counts as 8
    ASSERT_EQ(Get_Kanten_Normale(4, &m, 1, 8, inner), 1);
    EXPECT_NEAR(std::hypot(outer[1], outer[2]), 1.0, 1e-12);
    const BrueckenQuerschnitt& q = BrueckenQuerschnitte[0];
    const double my = (q.konturY[8] + q.konturY[9]) / 2 - 40, mz = (q.konturZ[8] + q.konturZ[9]) / 2 - 40;
    EXPECT_GT(outer[1] * my + outer[2] * mz, 0.0);
    EXPECT_LT(inner[1] * my + inner[2] * mz, 0.0);
}

TEST_F(StabQuerschnitt, CornerDirections) {
    int orient = 9;
    double off[3] = {9, 9, 9}, dir[3] = {9, 9, 9};
    // Rectangle 100 x 60 cm: corner 2 at (50, 30) from the centroid, diagonal (+, +).
    m.querschnittId[0] = m.querschnittId[1] = Add(0, {0, 100, 100, 0}, {0, 0, 60, 60}, 50, 30);
    ASSERT_EQ(Get_Ecken_Richtung(0, &m, 0, 2, 0, &orient, off, dir), 1);
    EXPECT_EQ(orient, 1);
    EXPECT_EQ(off[1], 50.0);
    EXPECT_EQ(off[2], 30.0);
    EXPECT_EQ(dir[1], 0.707106781);
    EXPECT_EQ(dir[2], 0.707106781);
    ASSERT_EQ(Get_Ecken_Richtung(0, &m, 0, 4, 0, &orient, off, dir), 1);
    EXPECT_EQ(off[1], -50.0);
    EXPECT_EQ(off[2], -30.0);
    EXPECT_EQ(Get_Ecken_Richtung(0, &m, 0, 5, 0, &orient, off, dir), 0);
    // Section missing: 80 x 120 cm.
    m.querschnittId[0] = 77;
    ASSERT_EQ(Get_Ecken_Richtung(1, &m, 0, 1, 0, &orient, off, dir), 1);
    EXPECT_EQ(off[1], 40.0);
    EXPECT_EQ(off[2], -60.0);

    // T-beam corner 3 at (60, 20): previous point 2 (100, 20) lies right (+y), next point 4
    // (70, 80) below-right. Angles atan2(dy, dz): prev atan2(40, 0) = pi/2, next
    // atan2(10, 60) = 0.16515; mean 0.86797; direction (sin, cos) = (0.76301, 0.64639).
    m.querschnittId[0] = Add(1, kTy, kTz, 50, 25);
    ASSERT_EQ(Get_Ecken_Richtung(1, &m, 0, 3, 0, &orient, off, dir), 1);
    EXPECT_EQ(off[1], 10.0);
    EXPECT_EQ(off[2], -5.0);
    const double w = (M_PI / 2 + std::atan2(10.0, 60.0)) / 2;
    EXPECT_NEAR(dir[1], std::sin(w), 1e-12);
    EXPECT_NEAR(dir[2], std::cos(w), 1e-12);
    EXPECT_NEAR(dir[1], 0.76301, 1e-5);
    // Corner 10 is point 0 with the fixed (-, -) diagonal; above 10 nothing.
    ASSERT_EQ(Get_Ecken_Richtung(1, &m, 0, 10, 0, &orient, off, dir), 1);
    EXPECT_EQ(off[1], -50.0);
    EXPECT_EQ(dir[1], -0.707106781);
    EXPECT_EQ(dir[2], -0.707106781);
    dir[1] = dir[2] = 5.0;
    EXPECT_EQ(Get_Ecken_Richtung(1, &m, 0, 11, 0, &orient, off, dir), 0);
    EXPECT_EQ(dir[1] + dir[2], 10.0);  // not written
    EXPECT_EQ(off[1], 0.0);            // offset cleared
}

TEST_F(StabQuerschnitt, EdgePointDistancesInMetres) {
    // Rectangle 80 x 120 cm, centroid (40, 60): vertical z1 = 0, z2 = 120 -> -0.6, +0.6 m.
    m.querschnittId[0] = Add(0, {0, 80, 80, 0}, {0, 0, 120, 120}, 40, 60);
    m.querschnittId[1] = Add(0, {0, 80, 80, 0}, {0, 0, 100, 100}, 40, 50);
    double a = 0, e = 0;
    int flag = -1;
    ASSERT_EQ(Get_Randpunkt_Abstand(0, &m, 0, 0, &a, &e, &flag), 1);
    EXPECT_DOUBLE_EQ(a, -0.6);
    EXPECT_DOUBLE_EQ(e, -0.5);
    EXPECT_EQ(flag, 1);
    ASSERT_EQ(Get_Randpunkt_Abstand(0, &m, 1, 1, &a, &e, &flag), 1);
    EXPECT_DOUBLE_EQ(a, 0.4);
    EXPECT_EQ(Get_Randpunkt_Abstand(0, &m, 0, 2, &a, &e, &flag), 0);

    // T-beam: horizontal point 1 is the larger of y6 = 40 and y7 = 0 -> (40 - 50) / 100;
    // vertical point 1 is z3 with flag 0.
    m.querschnittId[0] = m.querschnittId[1] = Add(1, kTy, kTz, 50, 25);
    ASSERT_EQ(Get_Randpunkt_Abstand(1, &m, 1, 1, &a, &e, &flag), 1);
    EXPECT_DOUBLE_EQ(a, -0.1);
    ASSERT_EQ(Get_Randpunkt_Abstand(1, &m, 1, 2, &a, &e, &flag), 1);
    EXPECT_DOUBLE_EQ(a, -0.2);  // smaller of y4 = 70, y5 = 30
    ASSERT_EQ(Get_Randpunkt_Abstand(1, &m, 0, 1, &a, &e, &flag), 1);
    EXPECT_DOUBLE_EQ(a, -0.05);
    EXPECT_EQ(flag, 0);

    // Ring D = 80, Di = 40 cm: radii in m, -0.4, -0.2, 0.2, 0.4; horizontal -0.4, 0.2, -0.2.
    m.querschnittId[0] = m.querschnittId[1] = Add(4, {}, {}, 40, 40);
    BrueckenQuerschnitt& r = BrueckenQuerschnitte[BrueckenQuerschnittAnzahl - 1];
    r.werte.hoehe = 80.0;
    r.werte.innenDurchmesser = 40.0;
    const double vert[4] = {-0.4, -0.2, 0.2, 0.4}, hor[4] = {-0.4, 0.2, -0.2, 0.4};
    for (int p = 0; p < 4; ++p) {
        ASSERT_EQ(Get_Randpunkt_Abstand(4, &m, 0, p, &a, &e, &flag), 1);
        EXPECT_DOUBLE_EQ(a, vert[p]);
        ASSERT_EQ(Get_Randpunkt_Abstand(4, &m, 1, p, &a, &e, &flag), 1);
        EXPECT_DOUBLE_EQ(e, hor[p]);
    }
}

TEST_F(StabQuerschnitt, ShortOutlinesGiveNoValueInsteadOfReadingPastThem) {
    m.querschnittId[0] = m.querschnittId[1] = Add(1, kTy, kTz, 50, 25);
    BrueckenQuerschnitte[0].anzPunkte = 4;  // points 0-3 only
    double n[3] = {9, 9, 9};
    ASSERT_EQ(Get_Kanten_Normale(1, &m, 0, 3, n), 1);  // edge 3 -> 4: point 4 missing
    EXPECT_EQ(n[1], 0.0);
    EXPECT_EQ(n[2], 0.0);
    double a = 7, e = 7;
    int flag = 7;
    EXPECT_EQ(Get_Randpunkt_Abstand(1, &m, 0, 2, &a, &e, &flag), 0);  // z8
    EXPECT_EQ(a + e, 14.0);
    int orient;
    double off[3], dir[3];
    EXPECT_EQ(Get_Ecken_Richtung(1, &m, 0, 5, 0, &orient, off, dir), 0);
}

std::vector<std::string> Area_Texts(int area) {
    std::vector<std::string> out;
    for (ScrollViewItem* it = View_Area_Record(area)->first; it; it = it->next)
        if (it->text) out.push_back(std::to_string(it->y) + ":" + it->text);
    return out;
}

TEST_F(StabQuerschnitt, SectionTextsOnlyWhenBothSectionsExist) {
    m.querschnittId[0] = Add(2, {}, {}, 0, 0, "Stuetze");
    m.querschnittId[1] = Add(2, {}, {}, 0, 0, "Feld");
    const int area = Create_Scrollable_View_Area(10, 10, 300, 200, 0, 1);
    ASSERT_GE(area, 0);
    int y = 20;
    Add_Stab_Querschnitt_Texts(area, &y, 2, &m);
    EXPECT_EQ(y, 48);
    const std::vector<std::string> t = Area_Texts(area);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0], "20:Doppel-T");
    // Names padded to 20 characters.
    EXPECT_EQ(t[1], "34:Anfang Stuetze" + std::string(13, ' '));
    EXPECT_EQ(t[2], "48:Ende   Feld" + std::string(16, ' '));
    Clear_Scrollable_View_Area(area);
    m.querschnittId[1] = 123;
    y = 20;
    Add_Stab_Querschnitt_Texts(area, &y, 2, &m);
    EXPECT_EQ(y, 20);
    EXPECT_TRUE(Area_Texts(area).empty());
    Delete_Scrollable_View_Area(area);
}

TEST_F(StabQuerschnitt, SplitInterpolatesTheEccentricities) {
    MaterialNachweisOptionen next{};
    m.querschnittId[0] = 1, m.querschnittId[1] = 2;
    next.querschnittId[0] = 3, next.querschnittId[1] = 4;
    m.exzentrizitaetM[0] = 2.0, next.exzentrizitaetM[1] = 12.0;
    m.exzentrizitaetN[0] = -1.0, next.exzentrizitaetN[1] = 4.0;
    m.bezugspunkt[1] = next.bezugspunkt[0] = 5;
    // h = 4 / 10: m = 2 + 0.4 (12 - 2) = 6 cm, n = -1 + 0.4 (4 + 1) = 1 cm. The library has no
    // sections of the ids 1 and 4, so no section is made and the split keeps the start section.
    EXPECT_EQ(Split_Stab_Querschnitt(10.0, 4.0, &m, &next), 1);
    // The member record is packed: its doubles are copied before they are compared.
    const double m_end = m.exzentrizitaetM[1], m_next = next.exzentrizitaetM[0],
                 n_next = next.exzentrizitaetN[0];
    EXPECT_DOUBLE_EQ(m_end, 6.0);
    EXPECT_DOUBLE_EQ(m_next, 6.0);
    EXPECT_DOUBLE_EQ(n_next, 1.0);
    EXPECT_EQ(m.querschnittId[1], 1);
    EXPECT_EQ(next.querschnittId[0], 1);
    EXPECT_EQ(m.bezugspunkt[1] + next.bezugspunkt[0], 0);
    // Length 0: nothing interpolated.
    m.exzentrizitaetM[1] = 99.0;
    next.querschnittId[0] = 7;
    EXPECT_EQ(Split_Stab_Querschnitt(0.0, 0.0, &m, &next), 1);
    const double unchanged = m.exzentrizitaetM[1];
    EXPECT_EQ(unchanged, 99.0);
}

TEST_F(StabQuerschnitt, SymbolsColourTablesAndTheGuardedRead) {
    ZW_Clear_Call_Log();
    Fill_Querschnitt_Symbole(55);
    EXPECT_EQ(ZW_Count_Calls("Fill_Symbollist_of_PS"), 4);
    EXPECT_EQ(ZW_Count_Calls("Add_Colored_Mask_to_Symbollist_of_PS"), 8);
    EXPECT_EQ(ZW_Last_Call("Fill_Symbollist_of_PS"),
              "Fill_Symbollist_of_PS(55 8 5 48 48 6 " + std::to_string(BLACK_CI) + ")");
    const std::string grey = std::to_string(Nearest_Color_Index(176, 176, 176));
    EXPECT_EQ(ZW_Last_Call("Add_Colored_Mask_to_Symbollist_of_PS"),
              "Add_Colored_Mask_to_Symbollist_of_PS(55 3 " + grey + ")");

    const QuerschnittZeichnung* z = Get_Querschnitt_Farbtabelle(0);
    ASSERT_NE(z, nullptr);
    ASSERT_EQ(z->anzahl, 5);
    EXPECT_EQ(z->farben[0], Nearest_Color_Index(0, 0, 0));
    EXPECT_EQ(z->farben[3], -1);
    EXPECT_EQ(z->farben[4], Nearest_Color_Index(255, 255, 255));
    ASSERT_NE(Get_Querschnitt_Farbtabelle(3), nullptr);
    EXPECT_EQ(Get_Querschnitt_Farbtabelle(3)->anzahl, 3);
    EXPECT_EQ(Get_Querschnitt_Farbtabelle(4), nullptr);
    Free_Block(nullptr);

    const std::string text = "BRIDGE_QUERSCHNITTS_LIB 5\n2 2\nkaputt\n";
    FILE* f = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
    ZW_Push_Event("key 13");
    Read_Querschnitte(f);
    std::fclose(f);
    const std::vector<std::string> lines = ZW_Message_Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "Fehler beim Einlesen der Querschnittsdaten");
}

}  // namespace
