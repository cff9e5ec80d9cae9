// Fire design of a cross-section: the zone method of EN 1992-1-2 Annex B on prescribed fields
// (hand values), the isotherm depth, the governing temperatures, the store of fields through the
// registration, the guards, the grid-frame mapping, the field readers and the strain-equivalent
// temperature.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <functional>

#include "stbnch/proofs/brand.h"
#include "stbnch/proofs/brand_abminderung.h"
#include "juvlib/juv_heap.h"
#include "stbnch/testing/stbnch_testhilfen.h"
#include "dozuriro/section_model/xpluven.h"
#include "platform/zelkwin/zw_log.h"

namespace {

Temperaturfeld Gitter(int cols, int rows, double dy, double dz,
                      const std::function<double(double, double)>& T)
{
    return Test_Temperaturgitter(cols, rows, dy, dz, T);
}

// Fixture store: one field, handed out on every look-up; counts its calls.
struct Vorrat {
    Temperaturfeld feld{};
    int gefunden = 0, gespeichert = 0;
};
Vorrat g_vorrat;

int Vorrat_Finden(BrandRecord* r)
{
    if (g_vorrat.feld.pointCount < 1) return 0;
    const size_t n = g_vorrat.feld.pointCount * sizeof(TemperaturPunkt);
    r->field.points = (TemperaturPunkt*)(r->field.points ? JUV_REALLOC(r->field.points, n)
                                                         : JUV_CALLOC(1, n));
    std::memcpy(r->field.points, g_vorrat.feld.points, n);
    r->field.pointCount = g_vorrat.feld.pointCount;
    r->field.status = g_vorrat.feld.status;
    r->field.dy = g_vorrat.feld.dy;
    r->field.dz = g_vorrat.feld.dz;
    ++g_vorrat.gefunden;
    return 1;
}

int Vorrat_Speichern(const BrandRecord* r)
{
    Clear_Temperaturfeld(&g_vorrat.feld);
    g_vorrat.feld = r->field;
    const size_t n = r->field.pointCount * sizeof(TemperaturPunkt);
    g_vorrat.feld.points = (TemperaturPunkt*)JUV_CALLOC(1, n);
    std::memcpy(g_vorrat.feld.points, r->field.points, n);
    ++g_vorrat.gespeichert;
    return 1;
}

struct Brand : ::testing::Test {
    BrandRecord r{};
    void SetUp() override
    {
        Clear_Temperaturfeld(&g_vorrat.feld);
        g_vorrat = Vorrat{};
        BrandProfilspeicher = {Vorrat_Finden, Vorrat_Speichern};
        Clear_Brand_Ausschluss();
        Neu();
    }
    // A fresh case: a rectangle with the standard fire inputs.
    void Neu()
    {
        Free_Brand_Record(&r);
        r.field.status = -1;
        r.sectionKind = 0;
        r.zoneCount = 3;
        r.duration = 30;
        r.density = 2300;
        r.convection = 25;
        r.emissivity = 0.7;
        r.moisture = 1.5;
        r.isothermTemperature = 500;
    }
    void TearDown() override
    {
        Free_Brand_Record(&r);
        Clear_Temperaturfeld(&g_vorrat.feld);
        BrandProfilspeicher = {nullptr, nullptr};
    }
    // Rectangle b 30 × h 20 fired on its left face, the field falling linearly from 700 °C at
    // the face to 100 °C at y 30 (grid 7 × 5 at 5 cm).
    void Linker_Rand()
    {
        r.dimension1 = 30;
        r.dimension2 = 20;
        r.exposure = BRAND_SEITE_LINKS;
        g_vorrat.feld = Gitter(7, 5, 5, 5, [](double y, double) { return 700 - 20 * y; });
    }
    int Geschaedigt() const
    {
        int k = 0;
        for (int j = 0; j < r.field.pointCount; ++j) k += r.field.points[j].state == 2;
        return k;
    }
};

TEST_F(Brand, ZoneMethodOnALinearFieldGivesTheHandValues)
{
    // Simplified curve (EN 1992-1-2 Fig. B.5 form): kc = (1600 - θ)/1500 for 100..400 °C,
    // (900 - θ)/625 for 400..900 °C. Three zones of 10 cm on row z 10, θi at their middles y 5,
    // 15, 25: 600, 400, 200 °C, kc 0.48, 0.8, 0.93333, (B.10) kc,m = (1 - 0.2/3)/3 · 2.21333 =
    // 0.688593; θM at y 30 is 100 °C with kc 1; a_z = w (1 - kc,m/kc(θM)) = 30 · 0.311407 =
    // 9.3422 cm; θm = 900 - 625 kc,m = 469.630 °C.
    Linker_Rand();
    r.zoneCount = 1;  // raised to 3
    r.concreteModel = 2;
    r.method = 0;
    r.governingMode = -1;
    ASSERT_EQ(1, Calc_Brandbemessung(&r));
    EXPECT_EQ(3, r.zoneCount);
    EXPECT_EQ(0, r.field.orientation);
    const double kcm = (1.0 - 0.2 / 3) / 3 * (0.48 + 0.8 + 1400.0 / 1500);
    const double zt[3] = {600, 400, 200}, zr[3] = {0.48, 0.8, 1400.0 / 1500};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(zt[i], r.zoneTemperatures[i], 1e-9) << i;
        EXPECT_NEAR(zr[i], r.zoneReductions[i], 1e-9) << i;
    }
    EXPECT_DOUBLE_EQ(30, r.zoneLength);
    EXPECT_DOUBLE_EQ(10, r.levelM);
    EXPECT_NEAR(100, r.temperatureM, 1e-9);
    EXPECT_NEAR(1.0, r.reductionM, 1e-12);
    EXPECT_NEAR(30 * (1 - kcm), r.damagedDepth, 1e-9);
    EXPECT_NEAR(900 - 625 * kcm, r.zoneTemperature, 1e-9);
    EXPECT_NEAR(kcm, r.zoneReduction, 1e-9);
    EXPECT_NEAR(r.zoneTemperature, r.governingTemperature, 1e-12);
    // The columns y 0 and y 5 lie within 9.34 cm of the fired face: 2 × 5 points.
    EXPECT_EQ(10, Geschaedigt());
    EXPECT_EQ(1, g_vorrat.gefunden);
    EXPECT_EQ(0, g_vorrat.gespeichert);

    // Exponent 4/3 of the zone method for walls and slabs in EN 1992-1-2 (B.12).
    Neu();
    r.dimension1 = 30;
    r.dimension2 = 20;
    r.exposure = BRAND_SEITE_LINKS;
    r.concreteModel = 2;
    r.zoneExponent = 1;
    r.governingMode = 1;
    ASSERT_EQ(1, Calc_Brandbemessung(&r));
    EXPECT_NEAR(30 * (1 - std::pow(kcm, 4.0 / 3.0)), r.damagedDepth, 1e-9);
    EXPECT_NEAR(100, r.governingTemperature, 1e-9);  // θM
    EXPECT_NEAR(1.0, r.governingReduction, 1e-12);

    // A curved field θ = 700 - 0.5 y²: the middles of the zones (687.5, 587.5, 387.5 °C, kc 0.34,
    // 0.5, 0.80833), not their means (679.2, 579.2, 379.2 °C); kc,m = 0.93333/3 · 1.64833 =
    // 0.512815, θM = 250 °C with kc 0.9, a_z = 30 (1 - 0.512815/0.9) = 12.906 cm.
    Neu();
    Linker_Rand();
    g_vorrat.feld = Gitter(7, 5, 5, 5, [](double y, double) { return 700 - 0.5 * y * y; });
    r.concreteModel = 2;
    r.method = 0;
    r.governingMode = -1;
    ASSERT_EQ(1, Calc_Brandbemessung(&r));
    const double mitte[3] = {687.5, 587.5, 387.5};
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(mitte[i], r.zoneTemperatures[i], 1e-9) << i;
    EXPECT_NEAR(12.906173, r.damagedDepth, 1e-6);

    // Four zones of 7.5 cm on the linear field: middles y 3.75 … 26.25 between the grid points,
    // θi = 625, 475, 325, 175 °C, kc 0.44, 0.68, 0.85, 0.95, kc,m = 0.95/4 · 2.92 = 0.6935,
    // a_z = 30 · 0.3065 = 9.195 cm.
    Neu();
    Linker_Rand();
    r.zoneCount = 4;
    r.concreteModel = 2;
    r.method = 0;
    r.governingMode = -1;
    ASSERT_EQ(1, Calc_Brandbemessung(&r));
    const double vier[4] = {625, 475, 325, 175};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(vier[i], r.zoneTemperatures[i], 1e-9) << i;
    EXPECT_NEAR(30 * (1 - 0.95 / 4 * 2.92), r.damagedDepth, 1e-9);
}

TEST_F(Brand, IsothermDepthIsInterpolatedAndScaledForHighStrength)
{
    // 550 °C lies between 600 °C at y 5 and 500 °C at y 10: depth 7.5 cm; class 1 with k 1.1:
    // 8.25 cm.
    struct Fall {
        int klasse;
        double faktor, tiefe;
    } faelle[] = {{0, 1.1, 7.5}, {1, 1.1, 8.25}};
    for (const Fall& f : faelle) {
        Neu();
        Linker_Rand();
        r.method = 1;
        r.isothermTemperature = 550;
        r.strengthClass = f.klasse;
        r.strengthClassFactor = f.faktor;
        r.governingMode = 1;
        ASSERT_EQ(1, Calc_Brandbemessung(&r));
        EXPECT_NEAR(f.tiefe, r.damagedDepth, 1e-9) << f.klasse;
        EXPECT_NEAR(100, r.governingTemperature, 1e-9);
        Clear_Temperaturfeld(&g_vorrat.feld);
    }
}

TEST_F(Brand, GoverningTemperatureOfMethodsTwoAndThreeHasItsFloor)
{
    // A uniform field at 50 °C: θM 50. Method 2 reports at least 75 °C with the code tables
    // (kc 1) and 100 °C otherwise (alternative siliceous table: 0.95); method 3 at least 100.
    struct Fall {
        int methode, modell;
        double theta, kc;
    } faelle[] = {{2, 0, 75, 1.0}, {2, 1, 100, 0.95}, {3, 0, 100, 1.0}};
    for (const Fall& f : faelle) {
        Neu();
        r.dimension1 = 30;
        r.dimension2 = 20;
        r.exposure = BRAND_SEITE_LINKS;
        r.method = f.methode;
        r.concreteModel = f.modell;
        g_vorrat.feld = Gitter(7, 5, 5, 5, [](double, double) { return 50.0; });
        ASSERT_EQ(1, Calc_Brandbemessung(&r));
        EXPECT_NEAR(50, r.temperatureM, 1e-9);
        EXPECT_NEAR(20, r.zoneTemperature, 1e-12);  // no point above 100 °C
        EXPECT_NEAR(f.theta, r.governingTemperature, 1e-12) << f.methode << f.modell;
        EXPECT_NEAR(f.kc, r.governingReduction, 1e-12) << f.methode << f.modell;
        Clear_Temperaturfeld(&g_vorrat.feld);
    }
}

TEST_F(Brand, StoredFieldIsReusedAndWithoutAStoreComputedEachTime)
{
    // Rectangle 20 × 20 cm fired on all four sides for 30 min.
    auto Fall = [this]() {
        Neu();
        r.dimension1 = 20;
        r.dimension2 = 20;
        r.exposure = 0x0F;
        r.governingMode = 1;
        return Calc_Brandbemessung(&r);
    };
    ASSERT_EQ(1, Fall());
    EXPECT_EQ(1, ZW_Count_Calls("Init_Message"));
    EXPECT_EQ(1, g_vorrat.gespeichert);
    EXPECT_EQ(0, g_vorrat.gefunden);
    const double theta = r.temperatureM, tiefe = r.damagedDepth;
    // Fired from four sides the core of a 20 cm section has warmed but stays well below the
    // 500 °C isotherm, and the zone method damages a few centimetres.
    EXPECT_GT(theta, 20.0);
    EXPECT_LT(theta, 500.0);
    EXPECT_GT(tiefe, 0.0);
    EXPECT_LT(tiefe, 10.0);

    ASSERT_EQ(1, Fall());
    EXPECT_EQ(1, ZW_Count_Calls("Init_Message"));  // no second computation
    EXPECT_EQ(1, g_vorrat.gefunden);
    EXPECT_EQ(1, g_vorrat.gespeichert);
    EXPECT_DOUBLE_EQ(theta, r.temperatureM);
    EXPECT_DOUBLE_EQ(tiefe, r.damagedDepth);

    BrandProfilspeicher = {nullptr, nullptr};
    ASSERT_EQ(1, Fall());
    ASSERT_EQ(1, Fall());
    EXPECT_EQ(3, ZW_Count_Calls("Init_Message"));
    EXPECT_DOUBLE_EQ(theta, r.temperatureM);
}

TEST_F(Brand, RefusedCasesComputeNoField)
{
    struct Fall {
        int kind, exposure, method;
        double bw, bf;
    } faelle[] = {{2, BRAND_SEITE_OBEN, 0, 30, 20},     // flange narrower than the web
                  {2, BRAND_SEITE_LINKS, 0, 30, 60},    // neither top nor bottom
                  {0, BRAND_SEITE_LINKS, 4, 30, 0},     // method
                  {3, BRAND_SEITE_LINKS, 0, 30, 0}};    // kind
    for (const Fall& f : faelle) {
        Neu();
        r.sectionKind = f.kind;
        r.exposure = f.exposure;
        r.method = f.method;
        r.dimension1 = f.bw;
        r.dimension2 = 50;
        r.flangeWidth = f.bf;
        r.flangeThickness = 15;
        EXPECT_EQ(0, Calc_Brandbemessung(&r)) << f.kind << f.exposure << f.method;
    }
    // A time of fire not above 0 or beyond R 360 and values that are not numbers: no field, not
    // even a stored one (before, a duration of 0 was "computed" without damage).
    struct Wert {
        const char* was;
        void (*setze)(BrandRecord&);
    } werte[] = {{"duration 0", [](BrandRecord& b) { b.duration = 0; }},
                 {"duration -30", [](BrandRecord& b) { b.duration = -30; }},
                 {"duration 1e5", [](BrandRecord& b) { b.duration = 100000; }},
                 {"density NaN", [](BrandRecord& b) { b.density = std::nan(""); }},
                 {"density 0", [](BrandRecord& b) { b.density = 0.0; }},
                 {"b NaN", [](BrandRecord& b) { b.dimension1 = std::nan(""); }},
                 {"moisture NaN", [](BrandRecord& b) { b.moisture = std::nan(""); }}};
    for (const Wert& w : werte) {
        Neu();
        Linker_Rand();
        w.setze(r);
        EXPECT_EQ(0, Calc_Brandbemessung(&r)) << w.was;
        EXPECT_EQ(nullptr, r.field.points) << w.was;
    }
    EXPECT_EQ(0, g_vorrat.gefunden + g_vorrat.gespeichert);
    EXPECT_EQ(0, ZW_Count_Calls("Init_Message"));
}

TEST_F(Brand, AllFourSidesWithAWideSectionTurnsIt)
{
    // b 60 > h 30: turned by 90°, grid 30 × 60, w = h/2 = 15 cm.
    r.dimension1 = 60;
    r.dimension2 = 30;
    r.exposure = 0x0F;
    r.governingMode = 1;
    g_vorrat.feld = Gitter(7, 13, 5, 5, [](double, double) { return 300.0; });
    ASSERT_EQ(1, Calc_Brandbemessung(&r));
    EXPECT_EQ(90, r.field.orientation);
    EXPECT_DOUBLE_EQ(15, r.zoneLength);
    EXPECT_DOUBLE_EQ(30, r.levelM);  // zM = b/2 of the turned grid
}

TEST(BrandPunkt, GridFrameOfTheFourOrientations)
{
    // Section b 30, h 60, point (5, 10).
    struct Fall {
        int winkel, zentriert;
        double y, z;
    } faelle[] = {{0, 0, 10, 50},  {0, 1, 10, 20},  {90, 0, 50, 20},  {90, 1, 20, 20},
                  {180, 0, 20, 10}, {180, 1, 20, 40}, {270, 0, 10, 10}, {270, 1, 40, 10},
                  {45, 0, 5, 10}};
    for (const Fall& f : faelle) {
        double y = 5, z = 10;
        Transform_Brand_Punkt(&y, &z, f.winkel, f.zentriert, 30, 60);
        EXPECT_DOUBLE_EQ(f.y, y) << f.winkel << f.zentriert;
        EXPECT_DOUBLE_EQ(f.z, z) << f.winkel << f.zentriert;
    }
}

TEST(BrandPunkt, TemperatureIsBilinearAndMirroredBeyondTheGrid)
{
    // T = 20 + 10 y + 5 z is reproduced exactly by bilinear interpolation.
    Temperaturfeld f = Gitter(6, 5, 2, 3, [](double y, double z) { return 20 + 10 * y + 5 * z; });
    struct Fall {
        double y, z, t;
    } faelle[] = {{3.3, 2.7, 66.5}, {0, 0, 20}, {10, 12, 180},
                  {12, 13, 155},     // mirrored at (10, 12): (8, 11)
                  {-1, 5, 0}, {4, -0.5, 0}};
    for (const Fall& c : faelle)
        EXPECT_NEAR(c.t, Get_Brand_Temperatur(c.y, c.z, f.pointCount, f.points), 1e-9)
            << c.y << " " << c.z;
    EXPECT_EQ(0.0, Get_Brand_Temperatur(1, 1, 0, f.points));
    Clear_Temperaturfeld(&f);
}

TEST(BrandPunkt, SteelTemperaturesOfTheModelBars)
{
    // Bar at (0.05, 0.10) m of a section b 30, h 60 at angle 0: grid point (10, 50) cm, where
    // T = 20 + 10 y + 5 z = 370 °C; the concrete group is passed over; maxCount bounds the list.
    Temperaturfeld f = Gitter(7, 7, 5, 10, [](double y, double z) { return 20 + 10 * y + 5 * z; });
    PluvenQuerschnitt* q = Pluven_Create_Querschnitt(1, 0);
    PluvenLinienParameter par{};
    PluvenSpannungsdehnungslinie* beton = Pluven_Create_Spannungsdehnungslinie(1, PLUVEN_BETON, "C", &par);
    PluvenSpannungsdehnungslinie* stahl = Pluven_Create_Spannungsdehnungslinie(2, PLUVEN_STAHL, "S", &par);
    Pluven_Add_Spannungsdehnungslinie(q, beton);
    Pluven_Add_Spannungsdehnungslinie(q, stahl);
    PluvenQuerschnittsgruppe* gb = Pluven_Create_Querschnittspunktgruppe(1, beton);
    PluvenQuerschnittsgruppe* gs = Pluven_Create_Querschnittspunktgruppe(2, stahl);
    PluvenQuerschnittsknoten* k0 = Pluven_Create_Querschnittsknoten(1, 0.0, 0.0);
    PluvenQuerschnittsknoten* k1 = Pluven_Create_Querschnittsknoten(2, 0.05, 0.10);
    PluvenQuerschnittsknoten* k2 = Pluven_Create_Querschnittsknoten(3, -0.05, 0.20);
    for (PluvenQuerschnittsknoten* k : {k0, k1, k2}) Pluven_Add_Querschnittsknoten(q, k);
    Pluven_Add_Querschnittspunkt(gb, k0, 0.01);
    Pluven_Add_Querschnittspunkt(gs, k1, 0.0001);
    Pluven_Add_Querschnittspunkt(gs, k2, 0.0001);
    Pluven_Add_Querschnittsgruppe(q, gb);
    Pluven_Add_Querschnittsgruppe(q, gs);
    double t[3] = {-1, -1, -1};
    EXPECT_EQ(2, Calc_Brand_Stahltemperaturen(30, 60, q, f.pointCount, f.points, 0, 0, 3, t));
    EXPECT_NEAR(370, t[0], 1e-9);
    EXPECT_NEAR(20 + 10 * 20 + 5 * 40, t[1], 1e-9);  // (-0.05, 0.20) m → (20, 40) cm
    EXPECT_EQ(1, Calc_Brand_Stahltemperaturen(30, 60, q, f.pointCount, f.points, 0, 0, 1, t));
    Pluven_Release_Querschnitt(q);
    Clear_Temperaturfeld(&f);
}

TEST(BrandDehnung, EquivalentTemperatureAndTheInitialTemperatureForNoExpansion)
{
    // Siliceous concrete, EN 1992-1-2 (3.1): εc(400) = -1.8e-4 + 9e-6·400 + 2.3e-11·400³
    // = 4.892 per mille; a uniform 400 °C field is equivalent to 400 °C (to the 0.01 search).
    Temperaturfeld f = Gitter(5, 5, 2, 2, [](double, double) { return 400.0; });
    double e = -1;
    EXPECT_NEAR(400, Calc_Dehnungsaequivalente_Temperatur(f.pointCount, f.points, 0, -1, -1, 9, 9, 0, &e),
                0.011);
    EXPECT_NEAR(4.892, e, 0.001);
    // No point inside: 0 with strain 0.
    EXPECT_EQ(0.0, Calc_Dehnungsaequivalente_Temperatur(f.pointCount, f.points, 0, 20, 20, 30, 30, 0, &e));
    EXPECT_EQ(0.0, e);
    // A section below 20 °C or of an unknown aggregate has no free strain: 20 °C.
    for (int j = 0; j < f.pointCount; ++j) f.points[j].temperature = 15;
    EXPECT_DOUBLE_EQ(20, Calc_Dehnungsaequivalente_Temperatur(f.pointCount, f.points, 0, -1, -1, 9, 9, 0, &e));
    EXPECT_EQ(0.0, e);
    for (int j = 0; j < f.pointCount; ++j) f.points[j].temperature = 400;
    EXPECT_DOUBLE_EQ(20, Calc_Dehnungsaequivalente_Temperatur(f.pointCount, f.points, 0, -1, -1, 9, 9, 3, &e));
    // The mean over the whole field, and state-2 points left out with the exclusion selector.
    EXPECT_NEAR(4.892, Calc_Mittlere_Temperaturdehnung(f.pointCount, f.points, 0, 0, 0), 0.001);
    f.points[0].temperature = 1000;
    f.points[0].state = 2;
    Set_Brand_Ausschluss(1);
    EXPECT_NEAR(4.892, Calc_Mittlere_Temperaturdehnung(f.pointCount, f.points, 0, 0, 0), 0.001);
    Clear_Brand_Ausschluss();
    EXPECT_EQ(0, Get_Brand_Ausschluss());
    Clear_Temperaturfeld(&f);
}

TEST(BrandDehnung, SectionStrainAndCurvatureDirection)
{
    // Uniform 400 °C: mean 4.892 per mille, no curvature.
    Temperaturfeld f = Gitter(5, 5, 2, 2, [](double, double) { return 400.0; });
    double m = 0, k = 1, d = 1;
    Calc_Brand_Querschnittswerte(f.pointCount, f.points, 0, 0, &m, &k, &d);
    EXPECT_NEAR(4.892, m, 0.001);
    EXPECT_EQ(0.0, k);
    EXPECT_EQ(0.0, d);
    Clear_Temperaturfeld(&f);
    // Hotter towards the grid top: at angle 0 the grid top is the section's top (z' = h - z),
    // so the strain grows towards smaller section z: direction -90°; at angle 90 the grid z
    // runs with the section y: direction 0°.
    f = Gitter(5, 5, 2, 2, [](double, double z) { return 100 + 50 * z; });
    Calc_Brand_Querschnittswerte(f.pointCount, f.points, 0, 0, &m, &k, &d);
    EXPECT_GT(k, 0.0);
    EXPECT_NEAR(-M_PI / 2, d, 1e-12);
    Calc_Brand_Querschnittswerte(f.pointCount, f.points, 90, 0, &m, &k, &d);
    EXPECT_NEAR(0.0, d, 1e-12);
    Calc_Brand_Querschnittswerte(f.pointCount, f.points, 45, 0, &m, &k, &d);
    EXPECT_EQ(0.0, k);
    Clear_Temperaturfeld(&f);
    EXPECT_DOUBLE_EQ(-0.002 * 500, Calc_Offset_02(500));
    EXPECT_EQ(0.0, Calc_Offset_02(-3));
}

}  // namespace
