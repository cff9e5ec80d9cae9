// The register pages of the library sheet: geometry fields, symmetry, mirror and views; the
// value checks with their field colours; the effective-width pages; the section-value page with
// its torsion check and recomputation; the web coordinates, layer and presets sheets.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bridge/sections/br_dat01.h"
#include "bridge/sections/br_quer_edit.h"
#include "bridge/sections/br_quer_seiten.h"
#include "juvlib/juv_heap.h"
#include "platform/zelkwin/zelkwin.h"
#include "platform/zelkwin/zw_log.h"
#include "platform/zelkwin/zw_test.h"

#include "bridge/sections/tests/quer_seiten_fixture.h"

namespace {

// ---- Geometry checks --------------------------------------------------------------------------

TEST_F(Seiten, RingAndRectangleTestsMarkTheirFields)
{
    // Ring: D < 10 cm and d_i > D - 5 cm are faults; rectangle: sides below 11 cm.
    struct Fall {
        double d, di;
        int count;
        bool d_bad, di_bad;
    };
    const Fall ringe[] = {{8.0, 4.0, 2, true, true},     // 8 < 10; 4 > 8 - 5 = 3
                          {10.0, 5.0, 0, false, false},  // 10 not below 10; 5 = 10 - 5
                          {40.0, 35.1, 1, false, true}}; // 35.1 > 35
    Open(QUERSCHNITT_KREISRING);
    for (const Fall& f : ringe) {
        G(4, 370) = f.d, G(4, 371) = f.di;
        EXPECT_EQ(Check_Geometrie_Kreisring(), f.count) << f.d << " " << f.di;
        EXPECT_EQ(Farbe(370), f.d_bad ? warn : -8);
        EXPECT_EQ(Farbe(371), f.di_bad ? warn : -8);
    }
    G(0, 374) = 10.9, G(0, 375) = 11.0;
    EXPECT_EQ(Check_Geometrie_Rechteck(), 1);
}

TEST_F(Seiten, TBeamRightDepthBeyondTheLeftIsOneFault)
{
    Open(QUERSCHNITT_PLATTENBALKEN);
    const int t = QUERSCHNITT_PLATTENBALKEN;
    // Right slab 30 + haunch 40 = 70 cm against left 30 + 30 + 5 = 65 cm.
    G(t, 380) = 30, G(t, 382) = 30, G(t, 384) = 5, G(t, 381) = 30, G(t, 383) = 40;
    int duenn = -1;
    EXPECT_EQ(Check_Geometrie_Plattenbalken(&duenn), 1);
    EXPECT_EQ(duenn, 0);  // both slab edges 30 cm
    EXPECT_EQ(Farbe(381), warn);
    EXPECT_EQ(Farbe(383), warn);
    EXPECT_EQ(Farbe(380), -8);
    // 65 against 65: no fault; a 14.9 cm left slab edge is thin; a negative width counts.
    G(t, 383) = 35, G(t, 380) = 14.9, G(t, 382) = 45.1, G(t, 387) = -1.0;
    EXPECT_EQ(Check_Geometrie_Plattenbalken(&duenn), 1);
    EXPECT_EQ(duenn, 1);
    EXPECT_EQ(Farbe(387), warn);
    EXPECT_EQ(Farbe(381), -8);
}

TEST_F(Seiten, ISectionDepthAndThinFlanges)
{
    Open(QUERSCHNITT_DOPPELT);
    const int t = QUERSCHNITT_DOPPELT;
    for (int id : {380, 381, 382, 383, 384, 386, 388, 456, 457}) G(t, id) = 20.0;
    int duenn = -1;
    // Right 4 x 20 = 80 cm against left 5 x 20 = 100 cm; every flange edge 20 cm.
    EXPECT_EQ(Check_Geometrie_DoppelT(&duenn), 0);
    EXPECT_EQ(duenn, 0);
    G(t, 386) = 47.0;  // right 20 + 20 + 47 + 14 = 101 > 100
    G(t, 388) = 14.0;  // bottom right flange edge thin
    EXPECT_EQ(Check_Geometrie_DoppelT(&duenn), 1);
    EXPECT_EQ(duenn, 1);
    for (int id : {381, 383, 388, 386}) EXPECT_EQ(Farbe(id), warn) << id;
}

TEST_F(Seiten, BoxGirderShortInnerCornerEdges)
{
    Open(QUERSCHNITT_HOHLKASTEN);
    const int t = QUERSCHNITT_HOHLKASTEN;
    // Left side: dy = (494 + 495 + 496 + 497) - (492 + 493), dz = 552 - (557 + 556 + 554 + 555).
    struct Fall {
        double dy, dz;
        int seiten;
    };
    const Fall faelle[] = {{0.5, 0.0, 1}, {0.0, 0.0, 0}, {1.0, 0.0, 0}, {0.5, 0.5, 1},
                           {1.5, 0.0, 0}};  // 0.25 + 0.25 < 1
    QuerschnittEditor.symmetrisch = 1;      // only the left side
    for (const Fall& f : faelle) {
        for (int id : {494, 495, 496, 497}) G(t, id) = 10.0;
        G(t, 492) = 20.0, G(t, 493) = 20.0 - f.dy;
        G(t, 552) = 100.0 + f.dz;
        for (int id : {557, 556, 554, 555}) G(t, id) = 25.0;
        G(t, 386) = 0.7;  // right side would be short, but is not tested
        EXPECT_EQ(Check_Geometrie_Hohlkasten(), f.seiten) << f.dy << " " << f.dz;
        EXPECT_EQ(Farbe(492), f.seiten ? warn : -8);
    }
    // Right side: dy = (386 + 383 + 384 + 456) - (380 + 382) = 0.5, dz = 552 - (566 + 565 + 559
    // + 564) = 0.
    QuerschnittEditor.symmetrisch = 0;
    G(t, 493) = 20.0, G(t, 552) = 100.0;  // left corner points coincide: no fault
    G(t, 386) = 10, G(t, 383) = 10, G(t, 384) = 10, G(t, 456) = 10, G(t, 380) = 20,
    G(t, 382) = 19.5;
    for (int id : {566, 565, 559, 564}) G(t, id) = 25.0;
    EXPECT_EQ(Check_Geometrie_Hohlkasten(), 1);
    EXPECT_EQ(Farbe(559), warn);
    EXPECT_EQ(Farbe(492), -8);
}

TEST_F(Seiten, SpanAndLocationOfTheFirstEffectiveWidthCase)
{
    Open(QUERSCHNITT_PLATTENBALKEN);
    QuerschnittEditorZustand& e = QuerschnittEditor;
    struct Fall {
        double l, s;
        int ort, kurz, negativ;
    };
    const Fall faelle[] = {{1000.0, 1000.0, 0, 0, 0}, {1000.0, 1000.1, 1, 0, 0},
                           {199.9, 50.0, 0, 1, 0},    {200.0, 50.0, 0, 0, 0},
                           {-10.0, 0.0, 1, 1, 1},     {500.0, -0.1, 1, 0, 0}};
    for (const Fall& f : faelle) {
        e.spannweite = f.l, e.stelle = f.s;
        MitwirkendeBreitenBefund n{};
        Check_Mitwirkende_Breiten(QUERSCHNITT_PLATTENBALKEN, &n);
        EXPECT_EQ(n.ortFehler, f.ort) << f.l << " " << f.s;
        EXPECT_EQ(n.kurzeStuetzweite, f.kurz) << f.l;
        EXPECT_EQ(n.negativ, f.negativ) << f.l;
        EXPECT_EQ(Farbe(132), f.ort ? warn : -8);
    }
    // An EC 2 effective width beyond the geometric overhang 385 + 387 is the flange note; a
    // negative DIN 1075 b_i counts as a negative input.
    e.spannweite = 1000.0, e.stelle = 500.0;
    e.beffiEC2[0] = G(1, 385) + G(1, 387) + 0.1;
    e.b1075[1] = -1.0;
    MitwirkendeBreitenBefund n{};
    EXPECT_EQ(Check_Mitwirkende_Breiten(QUERSCHNITT_PLATTENBALKEN, &n), 1);
    EXPECT_EQ(n.breiteFehler, 1);
    EXPECT_EQ(Farbe(390), warn);
    EXPECT_EQ(Check_Mitwirkende_Breiten(QUERSCHNITT_HOHLKASTEN, &n), 0);
}

// ---- Geometry page: activity, symmetry, mirror, views ---------------------------------------------

TEST_F(Seiten, SymmetricTBeamDisablesTheRightFields)
{
    Open(QUERSCHNITT_PLATTENBALKEN);
    QuerschnittEditor.symmetrisch = 1;
    Draw_Geometrie_Seite(QUERSCHNITT_PLATTENBALKEN, 0);
    for (int id : {381, 383, 386, 388, 395}) EXPECT_EQ(Aktiv(id), -1) << id;
    for (int id : {379, 380, 382, 384, 385, 387, 394}) EXPECT_EQ(Aktiv(id), 1) << id;
    EXPECT_EQ(Aktiv(398), 1);
    EXPECT_EQ(Aktiv(392), 0);  // a field of the width page stays hidden
    EXPECT_EQ(Zaehle("quer02_1.bmp"), 1);
    QuerschnittEditor.symmetrisch = 0;
    QuerschnittEditor.listenAnzahl = 0;
    Draw_Geometrie_Seite(QUERSCHNITT_PLATTENBALKEN, 0);
    for (int id : {379, 381, 385, 395}) EXPECT_EQ(Aktiv(id), -1) << id;
}

TEST_F(Seiten, SymmetryCopiesTheLeftValuesOfEachShape)
{
    QuerschnittEditor.symmetrisch = 1;
    for (int id = 379; id <= 395; ++id) G(1, id) = id;
    Set_Symmetrie_Editwerte(QUERSCHNITT_PLATTENBALKEN);
    const int pb[5][2] = {{386, 385}, {395, 394}, {388, 387}, {381, 380}, {383, 382}};
    for (const auto& p : pb) EXPECT_EQ(G(1, p[0]), p[1]) << p[0];
    for (int id = 379; id <= 566; ++id) G(3, id) = id;
    Set_Symmetrie_Editwerte(QUERSCHNITT_HOHLKASTEN);
    EXPECT_EQ(G(3, 380), 493);
    EXPECT_EQ(G(3, 458), 486);
    EXPECT_EQ(G(3, 566), 557);
    EXPECT_EQ(G(3, 486), 486);  // left values unchanged
    QuerschnittEditor.symmetrisch = 0;
    G(3, 380) = 1.0;
    Set_Symmetrie_Editwerte(QUERSCHNITT_HOHLKASTEN);  // off: nothing copied
    EXPECT_EQ(G(3, 380), 1.0);
}

TEST_F(Seiten, MirroringTwiceRestoresEveryValue)
{
    const int t = QUERSCHNITT_PLATTENBALKEN;
    // Left 20 + 10 + 100 = 130 cm deep at the web; right slab 25, haunch 15.
    const double pb[][2] = {{379, 40}, {380, 20}, {381, 25}, {382, 10}, {383, 15}, {384, 100},
                            {385, 150}, {386, 120}, {387, 30}, {388, 45}, {394, 5}, {395, 8}};
    for (const auto& v : pb) G(t, static_cast<int>(v[0])) = v[1];
    Mirror_Querschnitt_Editwerte(t);
    // 384 := 100 + 20 - 25 - 15 + 10 = 90, so the new left depth 25 + 15 + 90 = 130 again.
    EXPECT_DOUBLE_EQ(G(t, 384), 90.0);
    EXPECT_EQ(G(t, 380), 25.0);
    EXPECT_EQ(G(t, 385), 120.0);
    EXPECT_EQ(G(t, 395), 5.0);
    Mirror_Querschnitt_Editwerte(t);
    for (const auto& v : pb) EXPECT_DOUBLE_EQ(G(t, static_cast<int>(v[0])), v[1]) << v[0];

    const int d = QUERSCHNITT_DOPPELT;
    const double dt[][2] = {{379, 30}, {380, 20}, {381, 22}, {382, 8},  {383, 9},
                            {384, 150}, {386, 12}, {388, 26}, {394, 60}, {395, 70},
                            {456, 11}, {457, 24}, {458, 35}, {459, 80}, {460, 90}};
    for (const auto& v : dt) G(d, static_cast<int>(v[0])) = v[1];
    Mirror_Querschnitt_Editwerte(d);
    // 384 := 150 + 24 + 11 + 8 - 26 - 12 - 9 - 22 + 20 = 144; the total height 20 + 8 + 150 +
    // 11 + 24 = 213 = 22 + 9 + 144 + 12 + 26 after the exchange.
    EXPECT_DOUBLE_EQ(G(d, 384), 144.0);
    EXPECT_DOUBLE_EQ(G(d, 380) + G(d, 382) + G(d, 384) + G(d, 456) + G(d, 457), 213.0);
    Mirror_Querschnitt_Editwerte(d);
    for (const auto& v : dt) EXPECT_DOUBLE_EQ(G(d, static_cast<int>(v[0])), v[1]) << v[0];

    G(0, 375) = 80.0;
    Mirror_Querschnitt_Editwerte(QUERSCHNITT_RECHTECK);
    EXPECT_EQ(G(0, 375), 80.0);
}

TEST_F(Seiten, BoxGirderViewControls)
{
    struct Fall {
        int von, control, nach;
    };
    const Fall faelle[] = {{0, 617, 2}, {0, 616, 0}, {0, 479, 0}, {0, 480, 0}, {2, 479, 1},
                           {1, 480, 2}, {3, 480, 4}, {4, 479, 3}, {4, 616, 2}, {3, 616, 1},
                           {2, 617, 4}, {3, 617, 3}};
    for (const Fall& f : faelle) {
        int v = f.von;
        Change_Geometrie_Ansicht(f.control, &v);
        EXPECT_EQ(v, f.nach) << f.von << " " << f.control;
    }
}

TEST_F(Seiten, BoxGirderViewsShowTheirFields)
{
    Open(QUERSCHNITT_HOHLKASTEN);
    Draw_Geometrie_Seite(QUERSCHNITT_HOHLKASTEN, 0);
    EXPECT_EQ(Zaehle("quer04_1.bmp"), 1);
    for (int id : {380, 486, 545, 558}) EXPECT_EQ(Aktiv(id), 0) << id;
    EXPECT_EQ(Aktiv(617), 1);
    EXPECT_EQ(Aktiv(616), 0);
    Draw_Geometrie_Seite(QUERSCHNITT_HOHLKASTEN, 2);
    EXPECT_EQ(Zaehle("quer04_1_2.bmp"), 1);
    for (int id : {545, 550, 557}) EXPECT_EQ(Aktiv(id), 1) << id;
    EXPECT_EQ(Aktiv(486), 0);
    QuerschnittEditor.symmetrisch = 1;
    Draw_Geometrie_Seite(QUERSCHNITT_HOHLKASTEN, 4);
    for (int id : {558, 566}) EXPECT_EQ(Aktiv(id), -1) << id;  // right values follow the left
    EXPECT_EQ(Aktiv(616), 1);
    EXPECT_EQ(Aktiv(617), 0);
    EXPECT_EQ(Aktiv(545), 0);
}

TEST_F(Seiten, EveryGeometryFieldRefreshesThePage)
{
    for (int id : {370, 375, 379, 388, 394, 395, 456, 460, 486, 497, 545, 566})
        EXPECT_TRUE(Ist_Geometrie_Feld(id)) << id;
    for (int id : {376, 377, 378, 389, 398, 461, 498, 567}) EXPECT_FALSE(Ist_Geometrie_Feld(id)) << id;
}

}  // namespace
