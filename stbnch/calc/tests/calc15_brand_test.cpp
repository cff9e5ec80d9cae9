// Fire design of the section of a uniaxial case on a prescribed field (handed in through the
// store of fields): the layer temperatures from each layer's own bars, the hot steel values of
// the copy whatever the net geometry, the T-beam's fire record, the given temperatures, the
// cancel and failure values and the choice of the hot distribution.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "stbnch/proofs/brand.h"
#include "stbnch/calc/calc15_brand.h"
#include "stbnch/section/calc15_record.h"
#include "juvlib/juv_heap.h"
#include "material/stbmat.h"
#include "stbnch/testing/stbnch_testhilfen.h"

namespace {

// The field every look-up hands out: a regular grid with T(y, z).
Temperaturfeld g_feld{};

void Feld(int cols, int rows, double d, const std::function<double(double, double)>& T)
{
    Clear_Temperaturfeld(&g_feld);
    g_feld = Test_Temperaturgitter(cols, rows, d, d, T);
}

int Finden(BrandRecord* r)
{
    const size_t n = g_feld.pointCount * sizeof(TemperaturPunkt);
    if (r->field.points) JUV_FREE(r->field.points);
    r->field.points = (TemperaturPunkt*)JUV_CALLOC(1, n);
    std::memcpy(r->field.points, g_feld.points, n);
    r->field.pointCount = g_feld.pointCount;
    r->field.status = 1;
    r->field.dy = g_feld.dy;
    r->field.dz = g_feld.dz;
    return 1;
}

struct Brand15 : ::testing::Test {
    Calc15Record r{};
    Calc15Kraft kraft{};
    void SetUp() override
    {
        BrandProfilspeicher = {Finden, nullptr};
        Fill_Test_Materialsatz(&r.Materialien, 2);
        // Rectangle b 30, h 60, axis distances 5, fired from below for 90 min, zone method.
        r.Querschnittstyp = QT_RECHTECK;
        r.Breite = 30;
        r.Hoehe = 60;
        r.Achsabstand_Oben = r.Achsabstand_Unten = r.Achsabstand_Seite = 5;
        r.Brandbemessung = 1;
        r.Brand_Verfahren = 0;
        r.Brand_Seiten = 8;
        r.Brand_Dauer = 90;
        r.Brand_Zonen = 3;
        r.Brand_Rohdichte = 2300;
        r.Waermeuebergang = 25;
        r.Emissivitaet = 0.7;
        r.Feuchte = 1.5;
        r.Brand_Grenztemperatur = 500;
    }
    void TearDown() override
    {
        BrandProfilspeicher = {nullptr, nullptr};
        Clear_Temperaturfeld(&g_feld);
        for (double*& f : r.Brand_Ergebnisse.feld)
            if (f) JUV_FREE(f), f = nullptr;
        Free_Material_Set(&r.Materialien);
    }
};

TEST_F(Brand15, LayerTemperaturesFromEachLayersOwnBarsAndHotSteelForEveryNet)
{
    // Fired from below the section is turned by 90°: grid y' = h/2 - z runs up from the fired
    // face. The field 800 - 10 y' puts the bottom bars (z 25) at y' 5: 750 °C, the top bars
    // (z -25) at y' 55: 250 °C. Reinforcing steel class N (EN 1992-1-2 Table 3.2a, curve):
    // ks(750) = 0.1 (1200 - 750)/500 = 0.09, ks(250) = 0.7 + 0.3 (400 - 250)/300 = 0.85.
    Feld(13, 7, 5, [](double y, double) { return 800 - 10 * y; });
    r.Netzgeometrie = 2;
    r.Brand_Heissbemessung = 1;
    kraft.w[0] = 1.0;
    kraft.w[2] = 50.0;
    r.Schnittgroessen.Anzahl = 1;
    r.Schnittgroessen.Kraefte = &kraft;
    const int code = Calc_Brandbemessung_15(&r);
    EXPECT_TRUE(code == 0 || code == 1 || code == 4) << code;
    EXPECT_EQ(90, Get_Brand_Record_15()->field.orientation);
    const Calc15Brandergebnis& e = r.Brand_Ergebnisse;
    EXPECT_NEAR(750, e.lagentemperatur[0], 1e-9);
    EXPECT_NEAR(250, e.lagentemperatur[1], 1e-9);
    EXPECT_EQ(20, e.stab_anzahl);
    EXPECT_EQ(101, e.stab_id[0]);
    EXPECT_EQ(111, e.stab_id[10]);
    EXPECT_NEAR(0.09 * 500, e.fy_1[0], 1e-9);
    EXPECT_NEAR(0.85 * 500, e.fy_1[1], 1e-9);
    const MaterialSet* kopie = Get_Brand_Material_15();
    ASSERT_NE(nullptr, kopie);
    EXPECT_NEAR(0.09 * 500, kopie->Stahl[0].Fyk, 1e-9);
    EXPECT_NEAR(0.85 * 500, kopie->Stahl[1].Fyk, 1e-9);
    EXPECT_EQ(STAHL_FREI, kopie->Stahl[0].Klassenindex);
    EXPECT_EQ(50.0, kopie->Stahl[1].Eps_uk);
    EXPECT_EQ(1.0, kopie->Gamma_C);
    // The reduced section: the fired bottom loses the damaged depth.
    EXPECT_NEAR(60 - Get_Brand_Record_15()->damagedDepth, e.hoehe, 1e-9);
    EXPECT_NEAR(30, e.breite, 1e-9);
    r.Schnittgroessen.Kraefte = nullptr;
}

TEST_F(Brand15, TBeamFireRecords)
{
    Feld(13, 13, 5, [](double, double) { return 300.0; });
    // Flange 60 over a web 20 with 10 cells: kind 2, cells 10 · (60/2)/20 = 15, code 4 for the
    // top; a flange narrower than the web: a rectangle of the flange width, code 7 for the top.
    r.Querschnittstyp = QT_PLATTENBALKEN;
    r.Breite = 20;
    r.Gurtbreite = 60;
    r.Gurtdicke = 15;
    r.Hoehe = 50;
    r.Brand_Zonen = 10;
    r.Brand_Seiten = 4;
    EXPECT_EQ(0, Calc_Brandbemessung_15(&r));
    const BrandRecord* b = Get_Brand_Record_15();
    EXPECT_EQ(2, b->sectionKind);
    EXPECT_EQ(15, b->zoneCount);
    EXPECT_EQ(4, b->exposure);
    r.Breite = 40;
    r.Gurtbreite = 25;
    EXPECT_EQ(0, Calc_Brandbemessung_15(&r));
    EXPECT_EQ(0, b->sectionKind);
    EXPECT_DOUBLE_EQ(25, b->dimension1);
    EXPECT_EQ(7, b->exposure);
    EXPECT_EQ(10, b->zoneCount);
}

TEST_F(Brand15, GivenTemperaturesAndTheHotConcrete)
{
    // Concrete at 500 °C, siliceous tables (EN 1992-1-2 Table 3.1): kc 0.60, so fc = 18 MN/m²
    // and the stiffness term 0.36 Ecm; steel layers at 400 and 600 °C, curves: 0.7 and
    // 0.1 + 0.47 (700 - 600)/200 = 0.335.
    r.Brand_Verfahren = -1;
    r.Brand_Betontemperatur = 500;
    r.Brand_Stahltemperatur[0] = 400;
    r.Brand_Stahltemperatur[1] = 600;
    r.Brand_Schaedigungstiefe[0] = 2;
    r.Brand_Schaedigungstiefe[1] = 3;
    EXPECT_EQ(0, Calc_Brandbemessung_15(&r));
    const Calc15Brandergebnis& e = r.Brand_Ergebnisse;
    EXPECT_NEAR(0.60, e.betonfaktor, 1e-12);
    EXPECT_NEAR(18.0, e.fc, 1e-9);
    EXPECT_NEAR(0.36 * 33000, e.steifigkeit, 1e-6);
    EXPECT_NEAR(0.7 * 500, e.fy_1[0], 1e-9);
    EXPECT_NEAR(0.335 * 500, e.fy_1[1], 1e-9);
    EXPECT_NEAR(60 - 5, e.hoehe, 1e-12);
    EXPECT_NEAR(30 - 2 * 3, e.breite, 1e-12);
}

TEST_F(Brand15, HotBarsOfAPureMomentByHand)
{
    // 30 x 50 cm at 500 °C throughout, the bottom damaged by 1 cm (so each layer has its two
    // mirrored bars; the width loses the larger depth at both sides): 28 x 49 cm, bars at d = 45 and
    // 5 cm from the top. Concrete C30/37, Table 3.1 siliceous: fc,θ = 0.60 · 30 = 18 MN/m²,
    // εc1,θ = 15 ‰, εcu1,θ = 32.5 ‰, the curve of 3.2.2 without tension; steel by the curve
    // 0.57 at 500 °C: 285 MN/m², Es 0.60 · 200000. The bottom bars at their 50 ‰ limit: a block
    // at fc,θ gives T (0.45 - T / (2 · 0.28 · 18)) = M, for 100 kNm T = 0.2343 MN, As = 8.22 cm²;
    // the 3.2.2 curve integrated over the depth (strips of 0.16 mm) gives 8.36 cm², with the top
    // layer equal to the bottom 8.48 cm² each, and 4.09 cm² for 50 kNm.
    r.Hoehe = 50;
    r.Brand_Verfahren = -1;
    r.Brand_Betontemperatur = 500;
    r.Brand_Stahltemperatur[0] = r.Brand_Stahltemperatur[1] = 500;
    r.Brand_Schaedigungstiefe[1] = 1;
    r.Brand_Heissbemessung = 1;
    r.Hoechstbewehrungsgrad = 4;
    struct Fall {
        double M;
        int vorgabe;
        double As1, As2;
    } faelle[] = {{100, 0, 8.36, 0}, {50, 0, 4.09, 0}, {100, 3, 8.48, 8.48}};
    for (const Fall& f : faelle) {
        r.Bewehrung_Vorgabeart = f.vorgabe;
        kraft.w[0] = 1.0;
        kraft.w[2] = f.M;
        Calc15Ergebnis erg[1];
        Reset_Calc15_Ergebnis(&erg[0]);
        r.Ergebnisse = erg;
        r.Schnittgroessen.Anzahl = 1;
        r.Schnittgroessen.Kraefte = &kraft;
        EXPECT_EQ(0, Calc_Brandbemessung_15(&r)) << f.M << " " << f.vorgabe;
        EXPECT_NEAR(28, r.Brand_Ergebnisse.breite, 1e-12);
        EXPECT_NEAR(f.As1, erg[0].As1_heiss, 0.02 * f.As1) << f.M << " " << f.vorgabe;
        EXPECT_NEAR(f.As2, erg[0].As2_heiss, 0.02 * f.As2 + 1e-9) << f.M << " " << f.vorgabe;
        EXPECT_NEAR(erg[0].As1_heiss + erg[0].As2_heiss, r.As_Summe, 1e-9);
    }
    r.Ergebnisse = nullptr;
    r.Schnittgroessen.Kraefte = nullptr;
}

TEST_F(Brand15, FailedFieldMarksTheHotResults)
{
    // A T-beam fired from neither top nor bottom gives no field: code 1, values -1.
    r.Querschnittstyp = QT_PLATTENBALKEN;
    r.Breite = 20;
    r.Gurtbreite = 60;
    r.Gurtdicke = 15;
    r.Brand_Seiten = 1;
    Calc15Ergebnis erg[1];
    Reset_Calc15_Ergebnis(&erg[0]);
    r.Ergebnisse = erg;
    r.Schnittgroessen.Anzahl = 1;
    EXPECT_EQ(1, Calc_Brandbemessung_15(&r));
    EXPECT_EQ(-1.0, erg[0].As1_heiss);
    EXPECT_EQ(-1.0, r.As_Heiss[1]);
    EXPECT_EQ(-1.0, r.As_Gesamt[0]);
    EXPECT_EQ(-1.0, r.As_Summe);
    r.Ergebnisse = nullptr;
}

TEST(Brand15Verteilung, ChoiceOfTheHotDistribution)
{
    struct Fall {
        int a[3];
        double v1, v2, v3;
        int wahl, code;
    } faelle[] = {
        {{0, 0, 0}, 3, 4, 5, 0, 0},   // V1's As2 below both
        {{0, 0, 0}, 4, 4, 5, 2, 0},   // ties: V3
        {{0, 0, 0}, 5, 4, 6, 1, 0},   // V3 and V1 above V2's As1: V2
        {{0, 0, 7}, 3, 4, 5, 1, 0},   // V2 passes, V3 fails
        {{0, 6, 0}, 3, 4, 5, 0, 0},   // V2 fails: V1
        {{3, 7, 0}, 3, 4, 5, 2, 0},   // then V3
        {{7, 3, 7}, 3, 4, 5, -1, 4},  // none, V3 insufficient
        {{7, 3, 6}, 3, 4, 5, -1, 1},  // none, model failure
    };
    for (const Fall& f : faelle) {
        int code = -9;
        EXPECT_EQ(f.wahl, Choose_Brand_Verteilung(f.a, f.v1, f.v2, f.v3, &code)) << f.a[0] << f.a[1] << f.a[2];
        EXPECT_EQ(f.code, code);
    }
}

}  // namespace
