// Member sections: the intermediate section of a haunched member, the reference point of a
// member end, the member of a section, layers outside an outline and the member sheet.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bridge/sections/br_dat01.h"
#include "bridge/options/br_optionen.h"
#include "bridge/sections/br_quer_stab.h"
#include "platform/zelkwin/zelkwin.h"
#include "platform/zelkwin/zw_log.h"
#include "platform/zelkwin/zw_test.h"

namespace {

// The five default sections (positions 0 .. 4 = shapes 0 .. 4, ids 0 .. 4).
struct Stab : ::testing::Test {
    void SetUp() override
    {
        Free_BrueckenQuerschnitte();
        Create_Default_BrueckenQuerschnitte();
    }
    void TearDown() override
    {
        Free_BrueckenQuerschnitte();
        unsetenv("ZW_CUROB_APPNR");
    }
    BrueckenQuerschnitt& Q(int i) { return BrueckenQuerschnitte[i]; }
};

TEST_F(Stab, IntermediateSectionInterpolatesTheOutlineAlongTheMember)
{
    ASSERT_EQ(Append_BrueckenQuerschnitt(1, "Voreinstellung PB"), 0);  // end section, position 5
    const int n = Q(1).anzPunkte;
    for (int i = 0; i < n; ++i) {
        Q(5).konturY[i] = Q(1).konturY[i] + 10;
        Q(5).konturZ[i] = Q(1).konturZ[i] * 1.5;
    }
    Q(1).bewehrung.bewehrungslagen[0].abstand = 11;
    Q(1).bewehrung.bewehrungslagen[0].modus = 2;
    Q(5).bewehrung.bewehrungslagen[0].abstand = 22;

    struct Fall {
        double x;
        int c;
        double fy, fz;  // y = y_a + fy * 10, z = z_a * (1 + fz * 0.5)
        double spacing;
    };
    const Fall faelle[] = {{0, 1, 0, 0, 11}, {2000, 2, 1, 1, 22}, {500, 1, 0.25, 0.25, 11}};
    for (const Fall& f : faelle) {
        const int vorher = BrueckenQuerschnittAnzahl;
        int neu = -2;
        ZW_Push_Event("button 4");
        EXPECT_EQ(Create_Intermediate_Querschnitt(&neu, 1, 5, 2000, f.x, f.c), 0);
        ASSERT_EQ(neu, vorher);
        ASSERT_EQ(BrueckenQuerschnittAnzahl, vorher + 1);
        const BrueckenQuerschnitt& q = Q(neu);
        // "Voreinstellung PB" (17) + " l=" fills the 20 characters: the position is cut away.
        EXPECT_STREQ(q.name, "Voreinstellung PB l=") << f.x;
        EXPECT_EQ(q.typ, 1);
        for (int i = 0; i < n; ++i) {
            EXPECT_NEAR(q.konturY[i], Q(1).konturY[i] + f.fy * 10, 1e-9) << f.x << " point " << i;
            EXPECT_NEAR(q.konturZ[i], Q(1).konturZ[i] * (1 + f.fz * 0.5), 1e-9) << f.x << " point " << i;
        }
        EXPECT_EQ(q.bewehrung.bewehrungslagen[0].abstand, f.spacing);
        EXPECT_EQ(q.bewehrung.bewehrungslagen[0].modus, 1);
        const double flaeche = q.werte.flaeche;  // packed block
        EXPECT_GT(flaeche, 0);
    }

    // A short end name: "%s l=%5.2lfm" without a line end, padded to 20 characters.
    std::memcpy(Q(5).name, "Ende                ", 21);
    int neu = -2;
    ZW_Push_Event("button 4");
    Create_Intermediate_Querschnitt(&neu, 1, 5, 2000, 12.5, 1);
    ASSERT_GE(neu, 0);
    EXPECT_STREQ(Q(neu).name, "Ende l=12.50m       ");
}

TEST_F(Stab, ReferencePointOffsetsFromTheCentroid)
{
    const double y[4] = {0, 100, 100, 0}, z[4] = {0, 0, 50, 50};
    std::memcpy(Q(0).konturY, y, sizeof y);
    std::memcpy(Q(0).konturZ, z, sizeof z);
    Q(0).werte.ys = 50;
    Q(0).werte.zs = 25;
    MaterialNachweisOptionen m{};
    m.querschnittId[0] = Q(0).id;
    m.exzentrizitaetL[0] = 7;
    m.exzentrizitaetM[0] = 3;
    m.exzentrizitaetN[0] = 4;
    struct Fall {
        int code;
        double dy, dz;  // -m or -m + ys - y_k, -n or -n + zs - z_k (cm)
    };
    const Fall rechteck[] = {{1, 47, 21},  {2, -3, 21},  {3, -53, 21}, {4, -53, -29},
                             {5, -3, -29}, {6, 47, -29}, {0, -3, -4},  {7, -3, -4}};
    for (const Fall& f : rechteck) {
        m.bezugspunkt[0] = f.code;
        double r = 0, dy = 0, dz = 0;
        Calc_Querschnitt_Bezugspunkt(0, &m, 0, &r, &dy, &dz);
        EXPECT_EQ(r, 7);
        EXPECT_DOUBLE_EQ(dy, f.dy) << f.code;
        EXPECT_DOUBLE_EQ(dz, f.dz) << f.code;
    }
    // Ring D = 80 at the member end: codes 1 .. 4 move by D / 2 = 40.
    Q(4).werte.hoehe = 80;
    m.querschnittId[1] = Q(4).id;
    m.exzentrizitaetM[1] = 1;
    m.exzentrizitaetN[1] = 2;
    const Fall ring[] = {{1, -1, 38}, {2, -41, -2}, {3, -1, -42}, {4, 39, -2}, {5, -1, -2}};
    for (const Fall& f : ring) {
        m.bezugspunkt[1] = f.code;
        double r = 0, dy = 0, dz = 0;
        Calc_Querschnitt_Bezugspunkt(4, &m, 1, &r, &dy, &dz);
        EXPECT_DOUBLE_EQ(dy, f.dy) << f.code;
        EXPECT_DOUBLE_EQ(dz, f.dz) << f.code;
    }
}

TEST_F(Stab, MemberOfASectionAndLayersOutsideTheOutline)
{
    setenv("ZW_CUROB_APPNR", "53", 1);
    EXPECT_EQ(Find_Stab_Of_Querschnitt(3), 0);
    setenv("ZW_CUROB_APPNR", "67", 1);
    EXPECT_EQ(Find_Stab_Of_Querschnitt(3), 0);
    setenv("ZW_CUROB_APPNR", "10", 1);
    EXPECT_EQ(Find_Stab_Of_Querschnitt(3), -1);

    const double y[4] = {0, 100, 100, 0}, z[4] = {0, 0, 50, 50};
    Bewehrungslage l[3] = {};
    l[0].lageY1 = 10, l[0].lageZ1 = 10;   // inside
    l[1].lageY1 = 150, l[1].lageZ1 = 10;  // right of the outline
    l[2].lageY1 = 50, l[2].lageZ1 = 60;   // below it
    BewehrungsKopf k{};
    k.anzRandlagen = 2;
    k.anzZusatzlagen = 1;
    k.bewehrungslagen = l;
    EXPECT_EQ(Count_Lagen_Outside_Umriss(y, z, 4, &k), 2);
    EXPECT_EQ(Count_Lagen_Outside_Umriss(y, z, 2, &k), 3);  // no polygon: every layer counts
}

// ---- Member sheet -------------------------------------------------------------------------------

bool Logged(const char* text)
{
    for (const std::string& line : ZW_Get_Call_Log())
        if (line.find(text) != std::string::npos) return true;
    return false;
}

// What the sheet shows before the first event: activity of the end fields and of the spots.
struct Stand {
    int endFeld = 0, startFeld = 0;
    int endSpot = 0;
    std::vector<int> spotCodes;
};
Stand g_stand;
bool g_gesehen = false;

void Merke_Stand(void)
{
    if (g_gesehen) return;
    g_gesehen = true;
    Stand s;
    int floats = 0;
    for (const ZWItemInfo& it : ZW_Sheet_Items()) {
        if (it.kind == "float") {
            if (floats == 0) s.startFeld = it.activity;
            if (floats == 3) s.endFeld = it.activity;
            ++floats;
        }
        if (it.kind == "escape" && it.code >= 37 && it.code <= 53) {
            s.spotCodes.push_back(it.code);
            if (it.code == 47) s.endSpot = it.activity;
        }
    }
    g_stand = s;
}

struct StabBlatt : Stab {
    void SetUp() override
    {
        Stab::SetUp();
        g_gesehen = false;
        ZW_Clear_Call_Log();
        Define_Call_Allways_Function(Merke_Stand);
        Activate_Call_Allways_Function(1);
    }
    void TearDown() override
    {
        Activate_Call_Allways_Function(0);
        Define_Call_Allways_Function(nullptr);
        Stab::TearDown();
    }
    // Sheet corner: the sheet opens at the screen centre.
    int X() const { return NPIXEL_X / 2 - 209; }
    int Y() const { return NPIXEL_Y / 2 - 240; }
    void Press(int dx, int dy)
    {
        ZW_Push_Event(("click " + std::to_string(X() + dx) + " " + std::to_string(Y() + dy)).c_str());
    }
};

TEST_F(StabBlatt, EqualEndsOpenPrismaticAndTheEndFollowsTheStart)
{
    int ids[2] = {0, 0}, points[2] = {1, 1}, bew = 1;
    double l[2] = {10, 10}, m[2] = {2, 2}, n[2] = {3, 3};
    Press(30, 133);  // start l
    ZW_Push_Event("value 20");
    Press(30, 150);  // start m
    ZW_Push_Event("value 5");
    Press(219 + 119 + 5, 41 + 7 + 5);  // start spot 3 (top right)
    ZW_Push_Event("button 3");
    EXPECT_EQ(Edit_Stab_Querschnitte(0, ids, points, l, m, n, &bew), 1);
    EXPECT_EQ(g_stand.startFeld, 1);
    EXPECT_EQ(g_stand.endFeld, -1);  // "gevoutet" off: the end area is inactive
    EXPECT_EQ(g_stand.endSpot, -1);
    EXPECT_EQ(ids[0], 0);
    EXPECT_EQ(ids[1], 0);
    EXPECT_EQ(l[0], 20);
    EXPECT_EQ(l[1], 10);  // l keeps its end value
    EXPECT_EQ(m[0], 5);
    EXPECT_EQ(m[1], 5);   // m, n and the reference point follow the start
    EXPECT_EQ(n[1], 3);
    EXPECT_EQ(points[0], 3);
    EXPECT_EQ(points[1], 3);
    EXPECT_TRUE(Logged("RECHTECK"));
    EXPECT_TRUE(Logged("tigen und"));
    EXPECT_FALSE(Logged("Best,tigen"));
}

TEST_F(StabBlatt, SwitchingTheHaunchOffSetsTheEndSectionAtOnceEvenBeforeCancel)
{
    ASSERT_EQ(Append_BrueckenQuerschnitt(0, "Zweiter"), 0);  // id 5
    int ids[2] = {0, 5}, points[2] = {1, 2}, bew = 2;
    double l[2] = {10, 11}, m[2] = {2, 4}, n[2] = {3, 6};
    Press(16, 356);  // "gevoutet" off
    ZW_Push_Event("button 1");
    EXPECT_EQ(Edit_Stab_Querschnitte(0, ids, points, l, m, n, &bew), 0);
    EXPECT_EQ(g_stand.endFeld, 1);  // different ends: "gevoutet" on
    EXPECT_EQ(ids[0], 0);
    EXPECT_EQ(ids[1], 0);
    EXPECT_EQ(points[1], 2);
    EXPECT_EQ(m[1], 4);
    EXPECT_EQ(l[1], 11);
    EXPECT_EQ(bew, 2);

    // Haunched: exchanging the rows swaps the two sections on confirm.
    int ids2[2] = {0, 5};
    ZW_Push_Event("button 8");
    ZW_Push_Event("button 3");
    EXPECT_EQ(Edit_Stab_Querschnitte(0, ids2, points, l, m, n, &bew), 1);
    EXPECT_EQ(ids2[0], 5);
    EXPECT_EQ(ids2[1], 0);
}

TEST_F(StabBlatt, BoxGirderAndRingOfferFiveSpots)
{
    struct Fall {
        int shape, spots;
        const char* title;
    };
    const Fall faelle[] = {{0, 7, "RECHTECK"}, {1, 7, "PLATTENBALKEN"}, {2, 7, "DOPPEL-T"},
                           {3, 5, "HOHLKASTEN"}, {4, 5, "KREISRING"}};
    for (const Fall& f : faelle) {
        g_gesehen = false;
        ZW_Clear_Call_Log();
        int ids[2] = {f.shape, f.shape}, points[2] = {0, 0}, bew = 1;
        double l[2] = {0, 0}, m[2] = {0, 0}, n[2] = {0, 0};
        ZW_Push_Event("button 1");
        EXPECT_EQ(Edit_Stab_Querschnitte(f.shape, ids, points, l, m, n, &bew), 0);
        std::vector<int> expected;
        for (int i = 0; i < f.spots; ++i) expected.push_back(37 + i);
        for (int i = 0; i < f.spots; ++i) expected.push_back(47 + i);
        EXPECT_EQ(g_stand.spotCodes, expected) << f.shape;
        EXPECT_TRUE(Logged(f.title)) << f.shape;
    }
}

TEST_F(StabBlatt, ShapePopupOpensTheLibrarySheetOrNothing)
{
    ZW_Push_Event("button 99");  // a click beside the popup
    Select_BrueckenQuerschnitt_Typ();
    EXPECT_FALSE(Logged("CKENBAUQUERSCHNITTE"));
    ZW_Clear_Call_Log();
    ZW_Push_Event("button 3");  // I-sections
    ZW_Push_Event("button 1");  // the library sheet is cancelled
    Select_BrueckenQuerschnitt_Typ();
    EXPECT_TRUE(Logged("CKENBAUQUERSCHNITTE"));
    EXPECT_EQ(ZW_Sheet_Depth(), 0);
}

}  // namespace
