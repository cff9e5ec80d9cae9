// The biaxial record's arrays, the section model of the parametric shapes and the design classes
// of the reinforcement groups, against hand values. Units: record cm, model m, stresses kN/m².
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "stbnch/section/calc21_modell.h"
#include "stbnch/section/calc21_record.h"
#include "juvlib/juv_heap_test.h"

namespace {

struct Modell {
    PluvenQuerschnitt* q = nullptr;
    PluvenQuerschnittsgruppe* slots[CALC21_MAX_SLOTS] = {};
    ~Modell() { Pluven_Release_Querschnitt(q); }
};

PluvenSpannungsdehnungslinie* Kopie(const char* name)
{
    return Pluven_Clone_Spannungsdehnungslinie(Pluven_Find_Predefined_Spannungsdehnungslinie(name));
}

// 30 x 50 cm with 5 cm axis distances on every side.
std::unique_ptr<Calc21Record> Rechteck(int anordnung)
{
    auto r = std::make_unique<Calc21Record>();
    Init_Calc21_Record(r.get());
    r->Querschnittstyp = Q21_RECHTECK;
    r->Bewehrungsanordnung = anordnung;
    r->Hoehe = 50;
    r->Breite = 30;
    r->Achsabstand_Oben = r->Achsabstand_Unten = r->Achsabstand_YP = r->Achsabstand_YM = 5;
    return r;
}

void Bauen(Modell& m, const Calc21Record* r, int n)
{
    PluvenSpannungsdehnungslinie* s[8] = {};
    for (int i = 0; i < n; ++i) s[i] = Kopie("BSt 500 S");
    m.q = Create_Calc21_Querschnittsmodell(r, Kopie("B35"), s, n, m.slots);
    ASSERT_NE(nullptr, m.q);
}

PluvenQuerschnittswerte Werte(PluvenQuerschnitt* q, int wahl)
{
    PluvenQuerschnittswerte w = {};
    Pluven_Calc_Querschnittswerte(q, wahl, 1, &w);
    return w;
}

}  // namespace

// What the biaxial proofs read of the section: corner reinforcement and the smaller width.
TEST(Calc21Record, CornerReinforcementAndSmallestWidth)
{
    struct Fall {
        int typ, anordnung;
        bool ecke;
        double breite;  // cm
    } faelle[] = {{Q21_RECHTECK, 0, true, 30}, {Q21_RECHTECK, 1, true, 30}, {Q21_RECHTECK, 2, false, 30},
                  {Q21_RECHTECK, 3, false, 30}, {Q21_PLATTENBALKEN, 0, false, 30}, {Q21_PLATTENBALKEN, 1, true, 30},
                  {Q21_I, 1, true, 20}, {Q21_POLYGON, 0, false, 30}};
    for (const Fall& f : faelle) {
        auto r = std::make_unique<Calc21Record>();
        Init_Calc21_Record(r.get());
        r->Querschnittstyp = f.typ, r->Bewehrungsanordnung = f.anordnung;
        r->Breite = 30.0, r->Flanschbreite_Oben = 120.0, r->Flanschbreite_Unten = 20.0;
        EXPECT_EQ(f.ecke, Is_Calc21_Eckbewehrung(r.get())) << f.typ << " " << f.anordnung;
        EXPECT_EQ(f.breite, Get_Calc21_Kleinste_Breite(r.get())) << f.typ;
    }
    auto r = std::make_unique<Calc21Record>();
    Init_Calc21_Record(r.get());
    r->Gruppenergebnisse[5].w = 0.2, r->Gruppenergebnisse[5].massgebend_riss = 2;
    r->a_sw_fat_21 = 3.0, r->sigma_sw_z_min_21 = -4.0;
    r->Meldungen_2.Anzahl = 1;
    Reset_Calc21_Nachweisergebnisse(r.get());
    EXPECT_EQ(0.0, r->Gruppenergebnisse[5].w);
    EXPECT_EQ(-1, r->Gruppenergebnisse[5].massgebend_riss);
    EXPECT_EQ(-1, r->Gruppenergebnisse[63].massgebend_spannung);
    EXPECT_EQ(0.0, r->a_sw_fat_21);
    EXPECT_EQ(0.0, r->sigma_sw_z_min_21);
    EXPECT_EQ(1, r->Meldungen_2.Anzahl);  // the messages stay
}

TEST(Calc21Record, InitResetAndArrays)
{
    auto r = std::make_unique<Calc21Record>();
    Init_Calc21_Record(r.get());
    EXPECT_EQ(1.0, r->Gruppen[63].Startgewicht);
    EXPECT_EQ(1, r->Riss_Worte[3]);
    EXPECT_EQ(1, r->Ermuedung_Option);
    EXPECT_EQ(1, r->Spannung_Option);
    EXPECT_EQ(-1, r->gruppe_verdraengt);  // no displaced-concrete groups

    // Reset keeps the polygon model, the material set, the force and result arrays.
    PluvenQuerschnitt* modell = Pluven_Create_Querschnitt(1, 0);
    r->Polygonmodell = modell;
    r->Materialien.Anzahl_Beton = 1;
    ASSERT_EQ(-1, Alloc_Calc21_Schnittgroessen(&r->Schnittgroessen, 0));  // one record at least
    EXPECT_EQ(1, r->Schnittgroessen.Anzahl);
    ASSERT_EQ(-1, Alloc_Calc21_Ergebnisse(&r->Ergebnisse, -3));
    EXPECT_EQ(-1.0, r->Ergebnisse[0].schub[2]);
    EXPECT_EQ(0.0, r->Ergebnisse[0].schub[0]);
    r->Ergebnisse[0].As[5] = 7.0;
    r->Hoehe = 60;
    r->Gruppen[3].Startgewicht = 0.5;
    r->Summenwerte[2] = 3.0;
    Reset_Calc21_Record(r.get());
    EXPECT_EQ(modell, r->Polygonmodell);
    EXPECT_EQ(1, r->Materialien.Anzahl_Beton);
    EXPECT_NE(nullptr, r->Schnittgroessen.Daten);
    EXPECT_EQ(0.0, r->Hoehe);
    EXPECT_EQ(1.0, r->Gruppen[3].Startgewicht);
    EXPECT_EQ(3.0, r->Summenwerte[2]);

    // A failed result allocation keeps the previous array.
    Calc21Ergebnis* vorher = r->Ergebnisse;
    JUVHeap_Test_Fail_Next_Allocations(1);
    EXPECT_EQ(1, Alloc_Calc21_Ergebnisse(&r->Ergebnisse, 10));
    EXPECT_EQ(vorher, r->Ergebnisse);
    EXPECT_EQ(7.0, r->Ergebnisse[0].As[5]);
    Free_Calc21_Ergebnisse(&r->Ergebnisse);
    Free_Calc21_Schnittgroessen(&r->Schnittgroessen);
    EXPECT_EQ(nullptr, r->Ergebnisse);
    EXPECT_EQ(0, r->Schnittgroessen.Anzahl);
    Pluven_Release_Querschnitt(modell);
}

// Rectangle 30 x 50: area 0.15 m²; corner bars at y = ±0.10, z = 0.05 and 0.45 m, 1 cm² each.
TEST(Calc21Modell, RectangleCornersLinesAndSingleBars)
{
    auto r = Rechteck(0);
    Modell m;
    Bauen(m, r.get(), 4);
    EXPECT_NEAR(0.15, Werte(m.q, PLUVEN_WAHL_BETON).A, 1e-12);
    EXPECT_NEAR(0.25, Werte(m.q, PLUVEN_WAHL_BETON).w_s, 1e-12);
    const double ecken[4][2] = {{0.10, 0.45}, {-0.10, 0.45}, {-0.10, 0.05}, {0.10, 0.05}};
    for (int k = 0; k < 4; ++k) {
        const PluvenQuerschnittsgruppe* g = m.slots[k + 1];
        ASSERT_NE(nullptr, g);
        EXPECT_EQ(k + 2, g->kopf.id);
        const PluvenPunktEintrag* p = Pluven_Get_Querschnittspunkt(g, 0);
        EXPECT_NEAR(ecken[k][0], p->knoten->y, 1e-12);
        EXPECT_NEAR(ecken[k][1], p->knoten->z, 1e-12);
        EXPECT_EQ(0.0001, p->flaeche);
    }

    // Edge lines E1-E2 (0.20 m), E2-E3 (0.40 m), ...: each carries 1 cm².
    auto r2 = Rechteck(2);
    Modell l;
    Bauen(l, r2.get(), 4);
    for (int k = 0; k < 4; ++k) {
        const PluvenLinienEintrag* e = Pluven_Get_Querschnittslinie(l.slots[k + 1], 0);
        ASSERT_NE(nullptr, e);
        const double laenge = k % 2 == 0 ? 0.20 : 0.40;
        EXPECT_NEAR(0.0001 / laenge, e->dicke, 1e-15) << k;
    }

    // Single bars: z from mid-height, grouped by their numbers.
    auto r3 = Rechteck(3);
    r3->Stab_Anzahl = 3;
    r3->Staebe[0] = {2, 10.0, 20.0, 2.0};
    r3->Staebe[1] = {1, -10.0, -20.0, 2.0};
    r3->Staebe[2] = {2, -10.0, 20.0, 2.0};
    Modell s;
    Bauen(s, r3.get(), 2);
    EXPECT_EQ(1, Pluven_Count_Querschnittspunkte(s.slots[1]));
    ASSERT_EQ(2, Pluven_Count_Querschnittspunkte(s.slots[2]));
    EXPECT_NEAR(0.05, Pluven_Get_Querschnittspunkt(s.slots[1], 0)->knoten->z, 1e-12);
    EXPECT_NEAR(0.45, Pluven_Get_Querschnittspunkt(s.slots[2], 1)->knoten->z, 1e-12);
}

// I-section h 80, web 20, upper flange 100 x 15, lower flange 60 x 20 (cm):
// A = 1.0 x 0.15 + 0.2 x 0.45 + 0.6 x 0.2 = 0.36 m²; groups of 2, 2, 4, 4 points.
TEST(Calc21Modell, ISectionOutlineAndGroupPoints)
{
    auto r = Rechteck(0);
    r->Querschnittstyp = Q21_I;
    r->Hoehe = 80;
    r->Breite = 20;
    r->Flanschdicke_Oben = 15;
    r->Flanschbreite_Oben = 100;
    r->Flanschdicke_Unten = 20;
    r->Flanschbreite_Unten = 60;
    Modell m;
    Bauen(m, r.get(), 4);
    EXPECT_NEAR(0.36, Werte(m.q, PLUVEN_WAHL_BETON).A, 1e-12);
    const int punkte[4] = {2, 2, 4, 4};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(punkte[k], Pluven_Count_Querschnittspunkte(m.slots[k + 1]));
        EXPECT_EQ(punkte[k], Get_Calc21_Gruppenpunkte(r.get(), k + 1));
    }
    // Group 3: the upper flange's lower bars at z1 - a0 = 0.10, the lower flange's at z2 + ah = 0.65.
    EXPECT_NEAR(0.10, Pluven_Get_Querschnittspunkt(m.slots[3], 0)->knoten->z, 1e-12);
    EXPECT_NEAR(0.65, Pluven_Get_Querschnittspunkt(m.slots[3], 2)->knoten->z, 1e-12);
    r->Bewehrungsanordnung = 1;
    EXPECT_EQ(1, Get_Calc21_Gruppenpunkte(r.get(), 3));
}

TEST(Calc21Modell, ClassesByModeWithoutStresses)
{
    struct Fall {
        int typ, anordnung, modus;
        double My, Mz;
        int32_t vorher[4], nachher[4];
        int modus_nachher;
    } faelle[] = {
        {Q21_RECHTECK, 0, 0, 10, 10, {1, 2, 0, 3}, {1, 1, 0, 1}, 0},
        {Q21_RECHTECK, 0, 2, 0, 10, {5, 5, 5, 0}, {2, 1, 1, 0}, 2},
        {Q21_RECHTECK, 0, 2, 0, -10, {5, 5, 5, 5}, {1, 2, 2, 1}, 2},
        {Q21_RECHTECK, 0, 1, -10, 0, {5, 5, 5, 5}, {2, 2, 1, 1}, 1},
        {Q21_PLATTENBALKEN, 0, 1, 10, 0, {5, 5, 5, 5}, {1, 2, 3, 3}, 1},
        {Q21_PLATTENBALKEN, 0, 3, 10, 0, {5, 0, 5, 5}, {1, 0, 1, 1}, 0},  // mode limit 1
        {Q21_RECHTECK, 0, 4, 10, 0, {5, 5, 5, 5}, {1, 1, 1, 1}, 0},
        {Q21_POLYGON, 0, 4, 10, 0, {5, 5, 5, 5}, {5, 5, 5, 5}, 4},
        {Q21_RECHTECK, 0, -1, 10, 0, {5, 5, 5, 5}, {5, 5, 5, 5}, -1},
    };
    for (const Fall& f : faelle) {
        int32_t k[4] = {f.vorher[0], f.vorher[1], f.vorher[2], f.vorher[3]};
        int modus = f.modus;
        Classify_Bewehrungsgruppen(f.typ, f.anordnung, nullptr, 1, 5, 0, f.My, f.Mz, &modus, 4, k, 0.15, 1, 1, 0,
                                   0.25, nullptr);
        EXPECT_EQ(f.modus_nachher, modus) << f.typ << " " << f.modus;
        for (int i = 0; i < 4; ++i) EXPECT_EQ(f.nachher[i], k[i]) << f.typ << " " << f.modus << " " << i;
    }
}

// Mode 3 on the 30 x 50 rectangle: Iy = 0.3 x 0.5³ / 12 = 0.003125 m⁴, Iz = 0.5 x 0.3³ / 12 =
// 0.001125 m⁴. My = 100 kNm: ±0.2 x 100 / Iy = ±6400 kN/m² at the bottom and top bars; Mz = 50 kNm
// adds ∓0.1 x 50 / Iz = ∓4444.4 at y = ±0.1.
TEST(Calc21Modell, ClassesByStateOneStress)
{
    auto r = Rechteck(0);
    Modell m;
    Bauen(m, r.get(), 4);
    const double Iy = 0.3 * 0.125 / 12, Iz = 0.5 * 0.027 / 12;
    struct Fall {
        double N, My, Mz;
        int32_t klassen[4];
        double groesste;
        int modus;
    } faelle[] = {
        {0, 100, 0, {1, 1, 3, 3}, 6400.0, 3},  // equal stresses share the better class
        {0, 100, 50, {2, 1, 3, 4}, 6400.0 + 0.1 * 50 / Iz, 3},
        {0, 0, 0, {1, 1, 1, 1}, 0.0, 0},  // no stress: mode 0
        {-60, 0, 0, {1, 1, 1, 1}, 0.0, 0},  // 400 kN/m² everywhere stays below 500
    };
    for (const Fall& f : faelle) {
        int32_t k[4] = {5, 5, 5, 5};
        int modus = 3;
        double groesste = -1.0;
        Classify_Bewehrungsgruppen(Q21_RECHTECK, 0, m.slots, 1, 5, f.N, f.My, f.Mz, &modus, 4, k, 0.15, Iy, Iz, 0.0,
                                   0.25, &groesste);
        EXPECT_EQ(f.modus, modus) << f.My << " " << f.Mz;
        EXPECT_NEAR(f.groesste, groesste, 0.01);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(f.klassen[i], k[i]) << f.My << " " << f.Mz << " " << i;
    }
    int32_t k[4] = {5, 0, 5, 5};
    int modus = 3;
    Classify_Bewehrungsgruppen(Q21_RECHTECK, 0, m.slots, 1, 5, 0, 100, 50, &modus, 4, k, 0.15, Iy, Iz, 0, 0.25,
                               nullptr);
    EXPECT_EQ(0, k[1]);  // class 0 stays 0
    double groesste = 7.0;
    modus = 3;
    Classify_Bewehrungsgruppen(Q21_RECHTECK, 0, m.slots, 1, 5, 0, 100, 50, &modus, 0, k, 0.15, Iy, Iz, 0, 0.25,
                               &groesste);
    EXPECT_EQ(0, modus);
    EXPECT_EQ(0.0, groesste);
}
