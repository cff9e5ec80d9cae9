// The effective-width pages, the section-value page with its torsion check and recomputation,
// and the small sheets of the library sheet: web coordinates, reinforcement layer and presets.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bridge/sections/tests/quer_seiten_fixture.h"
#include "bridge/testing/sheet_clicks.h"

namespace {

const double kPi = 3.14159265358979323846;

struct Blaetter : Seiten {
    // The working outline of the shape's edit values; the layers of its working record.
    BewehrungsKopf& Umriss(int type)
    {
        EXPECT_EQ(Alloc_Arbeitsumriss(type), 0);
        Init_Bewehrung_Page(type, 0, 0, 665, 508);
        return QuerschnittEditor.arbeitskopie[type].bewehrung;
    }
    void TearDown() override
    {
        End_Clicks();
        Free_Arbeitsumriss();
        Seiten::TearDown();
    }
};

std::vector<int> Float_Aktivitaeten(void)
{
    std::vector<int> a;
    for (const ZWItemInfo& i : ZW_Sheet_Items())
        if (i.kind == "float") a.push_back(i.activity);
    return a;
}

// ---- Effective-width pages --------------------------------------------------------------------

TEST_F(Blaetter, ModeOneTakesTheWidthsFromTheGeometry)
{
    Open(QUERSCHNITT_PLATTENBALKEN);
    QuerschnittEditorZustand& e = QuerschnittEditor;
    e.modus1075 = 1;
    e.b1075[0] = e.b1075[1] = 1.0;
    Show_Mitwirkende_Breiten_DIN1075(QUERSCHNITT_PLATTENBALKEN, 0);
    // Left overhang with its haunch y7 - y9, right y2 - y4.
    EXPECT_DOUBLE_EQ(e.b1075[0], G(1, 385) + G(1, 387));
    EXPECT_DOUBLE_EQ(e.b1075[1], G(1, 386) + G(1, 388));
    EXPECT_GT(e.bm1075[0], 0.0);
    EXPECT_LE(e.bm1075[0], e.b1075[0]);
    EXPECT_EQ(Aktiv(392), -2);
    EXPECT_EQ(Aktiv(393), -2);
    EXPECT_EQ(Aktiv(455), 0);  // the EC 2 page's field
    EXPECT_EQ(Aktiv(374 + 5), 0);  // a geometry field (379)
    EXPECT_EQ(Zaehle("MWB_1075_"), 1);

    // Mode 2: the entered width stays and is editable; the result follows it.
    e.modus1075 = 2;
    e.b1075[0] = 123.0;
    Show_Mitwirkende_Breiten_DIN1075(QUERSCHNITT_PLATTENBALKEN, 0);
    EXPECT_EQ(e.b1075[0], 123.0);
    EXPECT_EQ(Aktiv(392), 1);
    EXPECT_EQ(Aktiv(393), -2);
    EXPECT_LE(e.bm1075[0], 123.0);

    // Mode 3: the entered results stay, are editable, and nothing is annotated.
    ZW_Clear_Call_Log();
    e.modus1075 = 3;
    e.bm1075[0] = 77.0;
    Show_Mitwirkende_Breiten_DIN1075(QUERSCHNITT_PLATTENBALKEN, 0);
    EXPECT_EQ(e.bm1075[0], 77.0);
    EXPECT_EQ(Aktiv(393), 1);
    EXPECT_EQ(Aktiv(392), -2);
    EXPECT_EQ(Zaehle("MWB_1075_"), 0);
    EXPECT_EQ(Zaehle("pxText("), 0);

    e.listenAnzahl = 0;
    Show_Mitwirkende_Breiten_DIN1075(QUERSCHNITT_PLATTENBALKEN, 0);
    for (int id : {392, 393, 390, 391, 131, 132, 134, 295}) EXPECT_EQ(Aktiv(id), -1) << id;
}

TEST_F(Blaetter, BoxGirderSecondHalfOnTheEC2Page)
{
    Open(QUERSCHNITT_HOHLKASTEN);
    QuerschnittEditorZustand& e = QuerschnittEditor;
    e.modusEC2 = 1;
    Show_Mitwirkende_Breiten_EC2(QUERSCHNITT_HOHLKASTEN, 3);
    const int t = QUERSCHNITT_HOHLKASTEN;
    EXPECT_DOUBLE_EQ(e.bEC2[3], G(t, 381) + G(t, 460));
    EXPECT_DOUBLE_EQ(e.bEC2[4], G(t, 380) + G(t, 382));
    EXPECT_DOUBLE_EQ(e.bEC2[5], G(t, 457));  // EC 2 takes the bottom overhang alone
    EXPECT_EQ(Aktiv(579), -2);
    EXPECT_EQ(Aktiv(575), 0);   // first half hidden
    EXPECT_EQ(Aktiv(618), 1);
    EXPECT_EQ(Aktiv(621), 0);
    EXPECT_EQ(Aktiv(297), 1);
    EXPECT_EQ(Aktiv(298), 0);
    EXPECT_EQ(Zaehle("quer04_2_2.bmp"), 1);
    EXPECT_EQ(Zaehle("MWB_FB102_"), 1);
    e.modus1075 = 1;
    Show_Mitwirkende_Breiten_DIN1075(QUERSCHNITT_HOHLKASTEN, 3);
    EXPECT_DOUBLE_EQ(e.b1075[5], G(t, 456) + G(t, 384));
}

// ---- Section-value page -------------------------------------------------------------------------

TEST_F(Blaetter, TorsionCheckCodes)
{
    Open(QUERSCHNITT_RECHTECK);
    QuerschnittEditorZustand& e = QuerschnittEditor;
    struct Fall {
        double t1, t2, it, red;
        int code;
    };
    const Fall faelle[] = {{10, 10, 25, 0.5, 0},  {0, 10, 25, 0.5, 1},    {10, -1, 25, 0.5, 10},
                           {10, 10, 0, 0.5, 100}, {10, 10, 25, 0, 1000}, {0, 0, 0, 0, 1111}};
    for (const Fall& f : faelle) {
        e.t1 = f.t1, e.t2 = f.t2, e.itDm4 = f.it, e.abminderung = f.red;
        EXPECT_EQ(Check_Torsionswerte(), f.code);
        EXPECT_EQ(Farbe(498), f.code % 10 ? warn : -8);
        EXPECT_EQ(Farbe(503), f.code >= 1000 ? warn : -8);
    }
}

TEST_F(Blaetter, RowsAndButtonsByCodeFamilyAndApplication)
{
    QuerschnittEditorZustand& e = QuerschnittEditor;
    setenv("ZW_CUROB_APPNR", "53", 1);
    Open(QUERSCHNITT_HOHLKASTEN);
    e.t2Gesetzt = 1;
    e.itDm4 = 25.0, e.abminderung = 0.5;
    Draw_Querschnittswerte_Seite(QUERSCHNITT_HOHLKASTEN, 3);
    EXPECT_EQ(Zaehle(",\"DIN 4227\",0x1000,1)"), 1);  // the row label grey
    EXPECT_EQ(Zaehle(",\"EC 2\",0x1000,2)"), 1);
    EXPECT_EQ(Aktiv(625), -1);
    EXPECT_EQ(Aktiv(626), 1);
    EXPECT_EQ(Aktiv(514), -1);
    EXPECT_EQ(Aktiv(498), -1);
    EXPECT_EQ(Aktiv(515), -1);
    EXPECT_EQ(Aktiv(533), 1);
    EXPECT_EQ(Aktiv(537), 1);
    EXPECT_EQ(Aktiv(543), -2);
    EXPECT_EQ(Aktiv(502), -2);
    EXPECT_EQ(Aktiv(503), 1);
    EXPECT_EQ(Aktiv(597), 1);
    EXPECT_EQ(Aktiv(596), 1);
    EXPECT_DOUBLE_EQ(e.itCalDm4, 12.5);  // 25.000 dm⁴ x 0.5
    e.symmetrisch = 1;
    Draw_Querschnittswerte_Seite(QUERSCHNITT_HOHLKASTEN, 3);
    EXPECT_EQ(Aktiv(597), -1);
    EXPECT_EQ(Aktiv(596), 1);
    // DIN 4227 under application 10: both rows and both creep buttons.
    setenv("ZW_CUROB_APPNR", "10", 1);
    Draw_Querschnittswerte_Seite(QUERSCHNITT_HOHLKASTEN, 0);
    for (int id : {625, 626, 514, 533}) EXPECT_EQ(Aktiv(id), 1) << id;
    // DIN 4227 under another application: only its row and button.
    setenv("ZW_CUROB_APPNR", "67", 1);
    Draw_Querschnittswerte_Seite(QUERSCHNITT_HOHLKASTEN, 0);
    EXPECT_EQ(Aktiv(625), 1);
    EXPECT_EQ(Aktiv(626), -1);
    EXPECT_EQ(Aktiv(533), -1);
}

TEST_F(Blaetter, BoxGirderTorsionModuli)
{
    Open(QUERSCHNITT_HOHLKASTEN);
    QuerschnittEditorZustand& e = QuerschnittEditor;
    e.t1Gesetzt = e.t2Gesetzt = 0;
    e.t1 = e.t2 = 1.0;
    Recalc_Torsion_Edit(QUERSCHNITT_HOHLKASTEN, QUERSCHNITT_HOHLKASTEN);
    // The thinnest wall of the default box is the deck, z35 - z0 = 28 cm (bottom slab 40 cm).
    EXPECT_DOUBLE_EQ(e.t1, 28.0);
    EXPECT_DOUBLE_EQ(e.t2, 28.0);
    EXPECT_DOUBLE_EQ(e.wt1, e.wt2);
    const double w_min = e.wt1;  // 2 A_k x 28 cm
    // t = 30 cm given in the DIN 4227 row: W_T = 2 A_k x 30 = W_T(t_min) x 30 / 28.
    e.t1Gesetzt = 1, e.t1 = 30.0;
    Recalc_Torsion_Edit(QUERSCHNITT_HOHLKASTEN, QUERSCHNITT_HOHLKASTEN);
    EXPECT_NEAR(e.wt1, w_min * 30.0 / 28.0, 1e-6 * w_min);
    EXPECT_DOUBLE_EQ(e.wt2, w_min);
    EXPECT_DOUBLE_EQ(e.t1, 30.0);
    // The record is not changed by the recomputation.
    const double im_record = e.arbeitskopie[3].werte.torsionsWiderstandDIN;
    EXPECT_NE(im_record, e.wt1);
}

TEST_F(Blaetter, RectangleTorsionModuliFromTheGivenThickness)
{
    Open(QUERSCHNITT_RECHTECK);
    QuerschnittEditorZustand& e = QuerschnittEditor;
    G(0, 375) = 100.0, G(0, 374) = 50.0;
    e.t1Gesetzt = e.t2Gesetzt = 1;
    e.t1 = e.t2 = 10.0;
    Recalc_Torsion_Edit(QUERSCHNITT_RECHTECK, QUERSCHNITT_RECHTECK);
    // Insets t / 2 = 5 cm: core 90 x 40 cm, A_k = 3600 cm², d = 40 cm.
    // DIN 4227 row: W_T = A_k d / 3 = 3600 x 40 / 3 = 48 000 cm³.
    // EC 2 row: t_ef = 2 x 5 = 10 cm, W_T = 2 A_k t_ef = 72 000 cm³.
    EXPECT_NEAR(e.wt1, 48000.0, 1e-6);
    EXPECT_NEAR(e.wt2, 72000.0, 1e-6);
}

// ---- Web coordinates sheet ----------------------------------------------------------------------

// Left web corners of the default box girder (hand intersections of its outline lines, cm):
// deck z = 0 with the outer web line 12-13 (-250, 291)-(-293, 91): y = -250 - 43 x 291 / 200;
// deck with the inner line 25-26 (-230, 91)-(-200, 251): y = -230 - 30 x 91 / 160; bottom
// z = 311 with the inner line: y = -230 + 30 x 220 / 160; bottom with the outer line:
// y = -250 + 43 x 20 / 200.
const double kStegY[4] = {-312.565, -247.0625, -188.75, -245.7};
const double kStegZ[4] = {0.0, 0.0, 311.0, 311.0};

TEST_F(Blaetter, AutomaticWebCornersAreComputedAndLocked)
{
    const BrueckenQuerschnitt& q = QuerschnittEditor.arbeitskopie[3];
    double y[4] = {1, 2, 3, 4}, z[4] = {5, 6, 7, 8};
    int flag = 1;
    static std::vector<int> gesehen;
    gesehen.clear();
    Define_Call_Allways_Function([] {
        if (gesehen.empty()) gesehen = Float_Aktivitaeten();
    });
    Activate_Call_Allways_Function(1);
    ZW_Push_Event("button 12");
    EXPECT_EQ(Edit_Stegkoordinaten(0, q.konturY, q.konturZ, q.anzPunkte, y, z, &flag), 1);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(y[i], kStegY[i], 1e-9) << i;
        EXPECT_NEAR(z[i], kStegZ[i], 1e-9) << i;
    }
    EXPECT_EQ(flag, 1);
    ASSERT_EQ(gesehen.size(), 8u);
    for (int a : gesehen) EXPECT_EQ(a, -2);
}

TEST_F(Blaetter, TypedWebCornersCancelledOrConfirmed)
{
    const BrueckenQuerschnitt& q = QuerschnittEditor.arbeitskopie[3];
    double y[4] = {1, 2, 3, 4}, z[4] = {5, 6, 7, 8};
    int flag = 0;
    Click_Through({{"float", 1, "77"}}, 10);
    EXPECT_EQ(Edit_Stegkoordinaten(0, q.konturY, q.konturZ, q.anzPunkte, y, z, &flag), 0);
    EXPECT_EQ(y[0], 1.0);
    EXPECT_EQ(flag, 0);
    Click_Through({{"float", 1, "77"}, {"float", 8, "300"}}, 12);
    EXPECT_EQ(Edit_Stegkoordinaten(0, q.konturY, q.konturZ, q.anzPunkte, y, z, &flag), 1);
    EXPECT_EQ(y[0], 77.0);
    EXPECT_EQ(z[3], 300.0);
    EXPECT_EQ(flag, 0);
    // Switching "Automatisch" on replaces the typed values at once.
    Click_Through({{"float", 2, "55"}, {"choice", 13, nullptr}}, 12);
    EXPECT_EQ(Edit_Stegkoordinaten(0, q.konturY, q.konturZ, q.anzPunkte, y, z, &flag), 1);
    EXPECT_EQ(flag, 1);
    EXPECT_NEAR(y[1], kStegY[1], 1e-9);
}

// ---- Reinforcement layer and presets sheets --------------------------------------------------------

Bewehrungslage Lage(double laenge)
{
    Bewehrungslage l{};
    l.laenge = laenge;
    l.abstand = 10.0;
    l.durchmesser = 3;  // 12 mm, 1.13 cm²
    l.modus = 1;
    l.randabstand = 5.0;
    l.reserviert2 = 7.5;
    l.lagenFlaeche = 11.3;
    return l;
}

TEST_F(Blaetter, LayerSheetLimitsSpacingAndCover)
{
    struct Fall {
        const char* feld_a;
        const char* feld_c;
        double a, as, c;
    };
    // b = 100 cm, 12 mm bars (1.13 cm²): As = b / a x 1.13.
    const Fall faelle[] = {{"0.5", "60", 5.0, 22.6, 50.0},    // a < 1 -> 5; c > 50 -> 50
                           {"150", "0.2", 100.0, 1.13, 0.5},  // a > b -> b; c < 0.5 -> 0.5
                           {"20", "7", 20.0, 5.65, 7.0}};
    for (const Fall& f : faelle) {
        Bewehrungslage l = Lage(100.0);
        Click_Through({{"float", 10, f.feld_a}, {"float", 12, f.feld_c}}, 3);
        EXPECT_EQ(Edit_Bewehrungslage(&l, 50.0), 1);
        EXPECT_DOUBLE_EQ(l.abstand, f.a) << f.feld_a;
        EXPECT_NEAR(l.lagenFlaeche, f.as, 1e-9) << f.feld_a;
        EXPECT_DOUBLE_EQ(l.randabstand, f.c) << f.feld_c;
        EXPECT_EQ(l.reserviert2, 7.5);  // kept
        EXPECT_EQ(l.modus, 1);
    }
    Bewehrungslage l = Lage(100.0);
    Click_Through({{"float", 10, "20"}}, 1);
    EXPECT_EQ(Edit_Bewehrungslage(&l, 50.0), 0);
    EXPECT_EQ(l.abstand, 10.0);
    EXPECT_EQ(l.lagenFlaeche, 11.3);
    l = Lage(2.9);
    EXPECT_EQ(Edit_Bewehrungslage(&l, 50.0), 0);  // too short: not edited, no area
    EXPECT_EQ(l.lagenFlaeche, 0.0);
    EXPECT_EQ(ZW_Sheet_Depth(), 0);
}

TEST_F(Blaetter, LayerSheetAreaModeGivesTheSpacing)
{
    Bewehrungslage l = Lage(100.0);
    l.modus = 2;
    // As = 4.52 cm² of 12 mm bars on 100 cm: a = 100 x 1.13 / 4.52 = 25 cm.
    Click_Through({{"float", 11, "4.52"}}, 3);
    EXPECT_EQ(Edit_Bewehrungslage(&l, 50.0), 1);
    EXPECT_NEAR(l.abstand, 25.0, 1e-9);
    EXPECT_DOUBLE_EQ(l.lagenFlaeche, 4.52);
}

TEST_F(Blaetter, PresetsSetEveryLayerAndKeepTheirTenthValue)
{
    Load_Querschnitt_Editwerte(0);
    G(0, 375) = 100.0, G(0, 374) = 50.0;
    BewehrungsKopf& b = Umriss(QUERSCHNITT_RECHTECK);
    b.vorgabeDurchmesser = 3;
    for (int i = 0; i < 4; ++i) b.bewehrungslagen[i].reserviert2 = 3.25;
    // Spacing 0.5 -> 5, 40 -> 30, then 25; cover 20 -> 15, 0.2 -> 0.5, then 4.
    Click_Through({{"float", 10, "0.5"}, {"float", 10, "40"}, {"float", 12, "20"},
                   {"float", 12, "0.2"}, {"float", 10, "25"}, {"float", 12, "4"}},
                  3);
    EXPECT_EQ(Edit_Bewehrung_Vorgabe(QUERSCHNITT_RECHTECK, &b, 4, 50.0, 0.0), 1);
    EXPECT_EQ(b.vorgabeAbstand, 25.0);
    EXPECT_EQ(b.vorgabeRandabstand, 4.0);
    // Layer lines 4 cm inside the 100 x 50 cm outline: 92 cm top and bottom, 42 cm at the sides;
    // As = 1.13 / 25 x length: 4.1584 and 1.8984 cm².
    const double as[4] = {4.1584, 1.8984, 4.1584, 1.8984};
    for (int i = 0; i < 4; ++i) {
        const Bewehrungslage& l = b.bewehrungslagen[i];
        EXPECT_EQ(l.abstand, 25.0);
        EXPECT_EQ(l.durchmesser, 3);
        EXPECT_EQ(l.modus, 1);
        EXPECT_EQ(l.randabstand, 4.0);
        EXPECT_NEAR(l.lagenFlaeche, as[i], 1e-9) << i;
        EXPECT_EQ(l.reserviert2, 3.25) << i;
    }
}

TEST_F(Blaetter, PresetsOfTheRingUseItsDiameters)
{
    Load_Querschnitt_Editwerte(4);
    G(4, 370) = 100.0, G(4, 371) = 40.0;
    BewehrungsKopf& b = Umriss(QUERSCHNITT_KREISRING);
    b.vorgabeDurchmesser = 3, b.vorgabeAbstand = 25.0, b.vorgabeRandabstand = 4.0;
    ZW_Push_Event("button 3");
    EXPECT_EQ(Edit_Bewehrung_Vorgabe(QUERSCHNITT_KREISRING, &b, 2, 100.0, 40.0), 1);
    // Outer layer pi (D - 2c) = pi x 92 cm, inner pi (d + 2c) = pi x 48 cm; As = 1.13 / 25 x L.
    EXPECT_NEAR(b.bewehrungslagen[0].laenge, kPi * 92.0, 1e-9);
    EXPECT_NEAR(b.bewehrungslagen[1].laenge, kPi * 48.0, 1e-9);
    EXPECT_NEAR(b.bewehrungslagen[1].lagenFlaeche, 1.13 / 25.0 * kPi * 48.0, 1e-9);
}

TEST_F(Blaetter, LayerSymbolsAlongTheLine)
{
    EXPECT_EQ(Draw_Lage_Symbole(-1, 0, 0, 50, 0, 0), -1);
    EXPECT_EQ(Zaehle("Bew1_"), 0);
    // n = 4 on 50 px: dx = 50 div 5 = 10, symbols at 10, 20, 30, 40 besides both ends.
    EXPECT_EQ(Draw_Lage_Symbole(4, 0, 0, 50, 0, 1), 0);
    EXPECT_EQ(Zaehle("Bew1_1.bmp"), 6);
    for (const char* at : {"Bew1_1.bmp\",0,0,-1,-1,10,0,15,5,", "Bew1_1.bmp\",0,0,-1,-1,40,0,45,5,",
                           "Bew1_1.bmp\",0,0,-1,-1,50,0,55,5,"})
        EXPECT_EQ(Zaehle(at), 1) << at;
}


TEST_F(Blaetter, LayerInformationBoxWaitsOnItsHotSpot)
{
    Open(QUERSCHNITT_RECHTECK);
    G(0, 375) = 100.0, G(0, 374) = 50.0;
    BewehrungsKopf& b = Umriss(QUERSCHNITT_RECHTECK);
    for (int i = 0; i < 4; ++i) b.bewehrungslagen[i].randabstand = 4.0;
    const Bewehrungslage vorher = b.bewehrungslagen[0];
    // Moving inside and then out: the box (top layer 100 - 2 x 4 = 92 cm) and no change.
    ZW_Push_Event("move 150 150");
    ZW_Push_Event("move 500 500");
    EXPECT_EQ(Show_Bewehrungslage_Info(QUERSCHNITT_RECHTECK, 50.0, 0.0, &b, 0, 100, 100, 200, 200), 0);
    EXPECT_EQ(Zaehle("\"Position 1, b = 92.0 cm\",-1)"), 1);
    EXPECT_EQ(Zaehle("quer01_4_00.bmp"), 1);
    EXPECT_EQ(b.bewehrungslagen[0].abstand, vorher.abstand);
    EXPECT_EQ(ZW_Queued_Events(), 0);
    // A click opens the layer sheet; its OK is the box's result.
    ZW_Push_Event("move 150 150");
    ZW_Push_Event("press 150 150");
    ZW_Push_Event("button 3");
    EXPECT_EQ(Show_Bewehrungslage_Info(QUERSCHNITT_RECHTECK, 50.0, 0.0, &b, 0, 100, 100, 200, 200), 1);
    EXPECT_EQ(Zaehle("BEWEHRUNG, b = 92.00 cm"), 1);
    // Covers of 48.6 cm on both sides leave 100 - 97.2 = 2.8 cm: the one-line box.
    b.bewehrungslagen[1].randabstand = b.bewehrungslagen[3].randabstand = 48.6;
    ZW_Push_Event("move 500 500");
    EXPECT_EQ(Show_Bewehrungslage_Info(QUERSCHNITT_RECHTECK, 50.0, 0.0, &b, 0, 100, 100, 200, 200), 0);
    EXPECT_EQ(Zaehle("\"Position 1, b = 2.8 < 3.0 cm\",-1)"), 1);
}

// ---- Through the library sheet ---------------------------------------------------------------------

struct Lauf : Blaetter {
    void SetUp() override
    {
        Blaetter::SetUp();
        // The sheet makes its own working copy.
        QuerschnittEditorZustand& e = QuerschnittEditor;
        for (int i = 0; i < e.arbeitsAnzahl; ++i) Free_Querschnitt_Arrays(&e.arbeitskopie[i]);
        JUV_FREE(e.arbeitskopie);
        e.arbeitskopie = nullptr;
        e.arbeitsAnzahl = 0;
        e.mitteGesetzt = 0;
        setenv("ZW_CUROB_APPNR", "10", 1);
    }
};

TEST_F(Lauf, BoxGirderStripsChangeTheView)
{
    // From view 0 the left strip is hidden and "Breitenmaße" keeps the view; the right strip
    // goes to view 2.
    Click_Through({{"choice", 479, nullptr}, {"escape", 617, nullptr}}, 1);
    EXPECT_EQ(Edit_BrueckenQuerschnitte(QUERSCHNITT_HOHLKASTEN, 3, 3, 3, 8), 0);
    EXPECT_GE(Zaehle("\"quer04_1.bmp\""), 2);  // opening and after "Breitenmaße"
    EXPECT_EQ(Zaehle("\"quer04_1_2.bmp\""), 1);
    EXPECT_EQ(Zaehle("\"quer04_1_4.bmp\""), 0);
}

TEST_F(Lauf, ISectionFlangeWidthRecomputesTheTorsionConstant)
{
    static double vorher, nachher;
    vorher = nachher = 0.0;
    static bool erst;
    erst = true;
    Define_Call_Allways_Function([] {
        if (ZW_Queued_Events() > 0 || ZW_Sheet_Depth() == 0) return;
        if (erst) {
            vorher = QuerschnittEditor.itDm4;
            const ZWItemInfo i = Item_Of("float", 459);
            const std::string at = std::to_string((i.x1 + i.x2) / 2) + " " + std::to_string((i.y1 + i.y2) / 2);
            ZW_Push_Event(("press " + at).c_str());
            ZW_Push_Event(("release " + at).c_str());
            ZW_Push_Event("value 150");
            erst = false;
            return;
        }
        nachher = QuerschnittEditor.itDm4;
        ZW_Push_Event("button 1");
    });
    Activate_Call_Allways_Function(1);
    EXPECT_EQ(Edit_BrueckenQuerschnitte(QUERSCHNITT_DOPPELT, 2, 2, 3, 8), 0);
    EXPECT_GT(vorher, 0.0);
    // A wider top flange overhang adds its torsion share.
    EXPECT_GT(nachher, vorher);
    EXPECT_EQ(Zaehle("\"quer03_1.bmp\""), 2);
}

TEST_F(Lauf, RingPresetsTakeTheSectionsDiameters)
{
    // Inner diameter 40 cm, reinforcement page, presets button, OK there, confirm the sheet.
    static int schritt;
    schritt = 0;
    Define_Call_Allways_Function([] {
        if (ZW_Queued_Events() > 0 || ZW_Sheet_Depth() == 0) return;
        const char* s[] = {nullptr, nullptr, "button 399", "button 3", "button 3"};
        if (schritt < 2) {
            const ZWItemInfo i = schritt == 0 ? Item_Of("float", 371) : Item_Of("member", 10004);
            const std::string at = std::to_string((i.x1 + i.x2) / 2) + " " + std::to_string((i.y1 + i.y2) / 2);
            ZW_Push_Event(("press " + at).c_str());
            ZW_Push_Event(("release " + at).c_str());
            if (schritt == 0) ZW_Push_Event("value 40");
        } else if (schritt < 5) {
            ZW_Push_Event(s[schritt]);
        }
        ++schritt;
    });
    Activate_Call_Allways_Function(1);
    EXPECT_EQ(Edit_BrueckenQuerschnitte(QUERSCHNITT_KREISRING, 4, 4, 3, 8), 1);
    const BrueckenQuerschnitt* q = nullptr;
    for (int i = 0; i < BrueckenQuerschnittAnzahl; ++i)
        if (BrueckenQuerschnitte[i].typ == QUERSCHNITT_KREISRING) q = &BrueckenQuerschnitte[i];
    ASSERT_NE(q, nullptr);
    const BewehrungsKopf& b = q->bewehrung;
    const double d = q->werte.innenDurchmesser, c = b.vorgabeRandabstand;
    ASSERT_EQ(d, 40.0);
    // Inner layer pi (d + 2c); its preset area A_bar / a x that length.
    const double soll = Stabflaechen[b.vorgabeDurchmesser] / b.vorgabeAbstand * kPi * (d + 2.0 * c);
    EXPECT_NEAR(b.bewehrungslagen[1].lagenFlaeche, soll, 1e-9);
    EXPECT_EQ(Zaehle("BEWEHRUNG VORBELEGEN"), 1);
}

// Each reinforcement layer's area on its page has a place the pointer reaches: one that no
// active item above it (added later) covers. The box girder's vertical edges of its cantilever
// tips lie within the areas of the slopes beside them; its left layers show on the left views,
// the right ones on the right views.
TEST_F(Blaetter, EveryLayerAreaHasAPlaceThePointerReaches)
{
    for (int type = 0; type < 5; ++type)
        for (int view : {0, 3}) {
            if (view == 3 && type != QUERSCHNITT_HOHLKASTEN) continue;
            Open(type);
            Activate_Bewehrung_Bereiche(type, view);
            const std::vector<ZWItemInfo> items = ZW_Sheet_Items();
            int flaechen = 0;
            for (size_t i = 0; i < items.size(); ++i) {
                const ZWItemInfo& a = items[i];
                if (a.kind != "escape" || a.code < 400 || a.code > 434 || a.activity != 1) continue;
                ++flaechen;
                bool erreicht = false;
                for (int x = a.x1; x <= a.x2 && !erreicht; ++x)
                    for (int y = a.y1; y <= a.y2 && !erreicht; ++y) {
                        bool frei = true;
                        for (size_t j = i + 1; j < items.size() && frei; ++j) {
                            const ZWItemInfo& b = items[j];
                            if (b.activity != 1 || b.kind == "text" || b.kind == "label" || b.kind == "area") continue;
                            frei = x < b.x1 || x > b.x2 || y < b.y1 || y > b.y2;
                        }
                        erreicht = frei;
                    }
                EXPECT_TRUE(erreicht) << "shape " << type << ", view " << view << ": layer " << a.code - 400;
            }
            EXPECT_GT(flaechen, 3) << type;
            while (ZW_Sheet_Depth() > 0) Undefine_Prop_Sheet();
        }
}

}  // namespace
