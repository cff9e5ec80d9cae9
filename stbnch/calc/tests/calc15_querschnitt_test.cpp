// Section values, bar layouts of circles and rings, the net maxima, the old codes' safety factor
// and the variant of the bending design.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "stbnch/calc/calc15_biegung.h"
#include "stbnch/section/calc15_querschnitt.h"
#include "stbnch/section/calc15_record.h"
#include "stbnch/section/querschnitt_kontext.h"

namespace {

TEST(Calc15Querschnitt, SecondMomentsAndCentroids)
{
    auto r = std::make_unique<Calc15Record>();
    std::memset(r.get(), 0, sizeof *r);
    QuerschnittKontext q;
    Init_QuerschnittKontext(&q);
    // Rectangle 30 × 50: b h³/12 = 312500 cm⁴, stored × 1e-4; zs 25 cm, 0.25 m in the context.
    r->Querschnittstyp = QT_RECHTECK;
    r->Breite = 30.0, r->Hoehe = 50.0;
    Calc_Querschnittswerte_15(r.get(), &q);
    EXPECT_NEAR(31.25, r->Traegheitsmoment, 1e-12);
    EXPECT_EQ(25.0, r->Schwerpunktabstand);
    EXPECT_EQ(0.25, q.zs);
    // T-beam h 60, web 20, flange 100 × 15: zs 18.75 from the top, I 686250 cm⁴ (by hand).
    r->Querschnittstyp = QT_PLATTENBALKEN;
    r->Hoehe = 60.0, r->Breite = 20.0, r->Gurtbreite = 100.0, r->Gurtdicke = 15.0;
    Calc_Querschnittswerte_15(r.get(), &q);
    EXPECT_NEAR(18.75, r->Schwerpunktabstand, 1e-12);
    EXPECT_NEAR(68.625, r->Traegheitsmoment, 1e-9);
    EXPECT_NEAR(0.1875, q.zs, 1e-14);
    // A flange as high as the section leaves no web: 0.
    r->Gurtdicke = 60.0;
    Calc_Querschnittswerte_15(r.get(), &q);
    EXPECT_EQ(0.0, r->Traegheitsmoment);
    EXPECT_EQ(0.0, r->Schwerpunktabstand);
    // Ring R 30, ri 20: π/64 (60⁴ - 40⁴) cm⁴.
    r->Querschnittstyp = QT_KREIS;
    r->Hoehe = 30.0, r->Gurtdicke = 20.0;
    Calc_Querschnittswerte_15(r.get(), &q);
    EXPECT_NEAR(3.141592653589793 / 64.0 * (12960000.0 - 2560000.0) * 1e-4, r->Traegheitsmoment,
                1e-9);
    EXPECT_EQ(30.0, r->Schwerpunktabstand);
}

TEST(Calc15Querschnitt, BarsOfARing)
{
    double a[64], z[64];
    int m = -1;
    struct Fall {
        double As2;  // × As1
        bool ring;
        int ring2, bars;
    } faelle[] = {{0.5, true, 16, 48}, {0.99, true, 31, 63}, {2.0, true, 0, 32},
                  {0.5, false, 0, 32}, {0.0, true, 0, 32}};
    for (const Fall& f : faelle) {
        const double As1 = 0.0032;
        const int n = Setup_Kreis_Lagen_15(0.3, 0.25, 0.15, As1, f.As2 * As1, f.ring, a, z, &m);
        EXPECT_EQ(f.ring2, m) << f.As2;
        EXPECT_EQ(f.bars, n) << f.As2;
        double summe = 0.0;
        for (int i = 0; i < n; ++i) summe += a[i];
        EXPECT_NEAR(As1 + (m ? f.As2 * As1 : 0.0), summe, 1e-15);
        EXPECT_NEAR(0.1e-3, a[n - 1], 1e-15);  // ring 1: As1 / 32
        EXPECT_NEAR(0.3 + 0.25, z[n - 32 + 8], 1e-12);  // bar 8 of ring 1 at 90°
    }
    // No outer area beside a small inner one: one ring of 32 empty bars; a vanishing outer area
    // gives the full inner ring of 32, not a quotient cast beyond int.
    EXPECT_EQ(32, Setup_Kreis_Lagen_15(0.3, 0.25, 0.15, 0.0, 0.0005, true, a, z, &m));
    EXPECT_EQ(0, m);
    EXPECT_EQ(0.0, a[0]);
    EXPECT_EQ(64, Setup_Kreis_Lagen_15(0.3, 0.25, 0.15, 1e-300, 0.0005, true, a, z, &m));
    EXPECT_EQ(32, m);
    EXPECT_DOUBLE_EQ(0.0005 / 32.0, a[0]);
}

// The layers of a stress or fatigue run: a rectangle's two bars at the context's depths, a ring's
// bars around the centre with the context's edge depths at the outer bar circle.
TEST(Calc15Querschnitt, BarLayersOfAStressRun)
{
    QuerschnittKontext c;
    Init_QuerschnittKontext(&c);
    c.d_unten = 0.45, c.d_oben = 0.05;
    double a[64], z[64];
    int m = -1;
    EXPECT_EQ(2, Setup_Stab_Lagen_15(&c, false, 25.0, 10.0, 5.0, false, a, z, &m));
    EXPECT_EQ(0, m);
    EXPECT_DOUBLE_EQ(0.25, c.zs);  // 25 cm
    EXPECT_EQ(0.45, z[0]);
    EXPECT_EQ(0.05, z[1]);
    Set_Stab_Flaechen_15(false, 10.0, 5.0, 0, a);
    EXPECT_DOUBLE_EQ(10e-4, a[0]);  // 10 cm²
    EXPECT_DOUBLE_EQ(5e-4, a[1]);
    // Ring of 0.6 m, bar circles 0.25 and 0.15 m; As1 32 cm², As2 16 cm²: trunc(32 · 16 / 32) =
    // 16 inner bars of 1 cm², then 32 outer bars of 1 cm².
    c.h = 0.6, c.ring_aussen = 0.25, c.ring_innen = 0.15;
    EXPECT_EQ(48, Setup_Stab_Lagen_15(&c, true, 0.0, 32.0, 16.0, true, a, z, &m));
    EXPECT_EQ(16, m);
    EXPECT_NEAR(0.05, c.d_oben, 1e-12);  // 0.3 - 0.25 m
    EXPECT_NEAR(0.55, c.d_unten, 1e-12);
    EXPECT_NEAR(0.3 + 0.25, z[16 + 8], 1e-12);  // bar 8 of ring 1 at 90°
    Set_Stab_Flaechen_15(true, 32.0, 16.0, m, a);
    for (int k : {0, 15, 16, 47}) EXPECT_DOUBLE_EQ(1e-4, a[k]) << k;
}

TEST(Calc15Querschnitt, SecondaryDirectionOfANet)
{
    double m[4] = {10.0, 1.0, 1.0, 10.0};
    Merge_Netz_Maxima_15(m, 0.2);
    EXPECT_EQ(10.0, m[0]);
    EXPECT_EQ(2.0, m[2]);
    EXPECT_EQ(2.0, m[1]);
    EXPECT_EQ(10.0, m[3]);
    double n[4] = {10.0, 1.0, 1.0, 10.0};
    Merge_Netz_Maxima_15(n, 0.001);
    EXPECT_EQ(1.0, n[2]);
}

TEST(Calc15Biegung, SafetyFactorOfTheOldCodes)
{
    EXPECT_DOUBLE_EQ(1.75, Calc_Gamma_Stahldehnung(3.0));
    EXPECT_DOUBLE_EQ(2.1, Calc_Gamma_Stahldehnung(0.0));
    EXPECT_DOUBLE_EQ(2.1, Calc_Gamma_Stahldehnung(-0.5));
    EXPECT_DOUBLE_EQ(1.925, Calc_Gamma_Stahldehnung(1.5));
    EXPECT_DOUBLE_EQ(1.75, Calc_Gamma_Stahldehnung(5.0));
}

TEST(Calc15Biegung, VariantByEccentricity)
{
    // h 50 cm: e = |M/N| · 100 / h. N -1000 kN, M 100 kNm: e = 0.2 < k 0.35: symmetric.
    uint32_t f = 0, f2 = 0;
    int zw = 0;
    EXPECT_EQ(1, Select_Biege_Variante(0, -1000, 100, 50, 5, 5, 25, 0.35, &f, &f2, &zw));
    EXPECT_EQ(0x4000002u, f);
    EXPECT_EQ(0x2000u, f2);
    // e = 2 within 10 k: medium eccentricity, asymmetric unless mode 3.
    f = f2 = 0;
    EXPECT_EQ(0, Select_Biege_Variante(0, -100, 100, 50, 5, 5, 25, 0.35, &f, &f2, &zw));
    EXPECT_EQ(0u, f);
    EXPECT_EQ(0x2000u, f2);
    // Tension 500 kN at e = 10 cm below the centroid: between the layers.
    f = f2 = 0;
    EXPECT_EQ(0, Select_Biege_Variante(1, 500, 50, 50, 5, 5, 25, 0.35, &f, &f2, &zw));
    EXPECT_EQ(1, zw);
    EXPECT_EQ(0u, f | f2);
    EXPECT_EQ(1, Select_Biege_Variante(3, 500, 50, 50, 5, 5, 25, 0.35, &f, &f2, &zw));
    EXPECT_EQ(0, Select_Biege_Variante(2, -1000, 100, 50, 5, 5, 25, 0.35, &f, &f2, &zw));
}

// A beam with two designed records and the two reserved robustness records behind them.
struct Robustheit {
    std::unique_ptr<Calc15Record> r{new Calc15Record()};
    Calc15Kraft k[8]{};
    Calc15Ergebnis e[8]{};
    BetonKlasse beton{};

    explicit Robustheit(int typ, int n)
    {
        std::memset(r.get(), 0, sizeof *r);
        r->Querschnittstyp = typ;
        r->Schnittgroessen.Anzahl = n;
        r->Schnittgroessen.Kraefte = k;
        r->Ergebnisse = e;
        beton.Fctm = 2.9;
        r->Materialien.Anzahl_Beton = 1;
        r->Materialien.Beton = &beton;
    }
    // Designed record i: moment M (kNm), As1 and As2 (cm²), largest steel strain 5 per mille.
    void Bemessen(int i, double M, double As = 2.0)
    {
        k[i].w[2] = M;
        e[i].As1 = e[i].As2 = As;
        e[i].eps_s_max = 5.0;
    }
};

TEST(Calc15Querschnitt, RobustnessRecordsCarryTheCrackingMoments)
{
    // Rectangle 30 × 50, fctm 2.9 MN/m²: W = 30 · 50² / 6 = 12500 cm³, M = 2.9e3 kN/m² · 0.0125
    // m³ = 36.25 kNm on either side.
    Robustheit f(QT_RECHTECK, 4);
    f.r->Hoehe = 50.0, f.r->Breite = 30.0;
    Calc_Querschnittswerte_15(f.r.get(), nullptr);
    f.k[2].w[0] = f.k[3].w[0] = 1.0;
    f.k[2].w[1] = 7.0;
    Setup_Robustheit_15(f.r.get(), 2);
    EXPECT_NEAR(36.25, f.k[2].w[2], 1e-12);
    EXPECT_NEAR(-36.25, f.k[3].w[2], 1e-12);
    EXPECT_EQ(0.0, f.k[2].w[1]);
    EXPECT_EQ(1.0, f.k[3].w[0]);
    // T-beam h 60 (zs 18.75, I 686250 cm⁴): 2.9 · 10 · 68.625 / 41.25 and / 18.75.
    Robustheit t(QT_PLATTENBALKEN, 2);
    t.r->Hoehe = 60.0, t.r->Breite = 20.0, t.r->Gurtbreite = 100.0, t.r->Gurtdicke = 15.0;
    Calc_Querschnittswerte_15(t.r.get(), nullptr);
    Setup_Robustheit_15(t.r.get(), 2);
    EXPECT_NEAR(48.245, t.k[0].w[2], 1e-3);
    EXPECT_NEAR(-106.14, t.k[1].w[2], 1e-2);
    // The plate's third and fourth reserved records repeat the pair for direction 2.
    Robustheit p(QT_PLATTE, 8);
    p.r->Hoehe = 50.0, p.r->Breite = 30.0;
    Calc_Querschnittswerte_15(p.r.get(), nullptr);
    Setup_Robustheit_15(p.r.get(), 4);
    EXPECT_NEAR(36.25, p.k[6].w[2], 1e-12);
    EXPECT_NEAR(-36.25, p.k[7].w[2], 1e-12);
}

TEST(Calc15Querschnitt, RobustnessRecordsFollowTheDesignedMoments)
{
    struct Fall {
        double M0, M1;
        int T, anzahl;
        double erster;  // moment of the first reserved record after the pruning
    } faelle[] = {
        {50.0, 60.0, 1, 3, 36.25},     // only positive moments: the positive record stays
        {-50.0, -60.0, 1, 3, -36.25},  // only negative: it takes the first reserved place
        {50.0, -60.0, 1, 4, 36.25},    // both stay
        {0.0, 0.0, 1, 4, 36.25},       // a moment of 0 needs both sides
    };
    for (const Fall& c : faelle) {
        Robustheit f(QT_RECHTECK, 4);
        f.Bemessen(0, c.M0), f.Bemessen(1, c.M1);
        f.k[2].w[2] = 36.25, f.k[3].w[2] = -36.25;
        Prune_Robustheit_15(f.r.get(), c.T, 2, 2, 1);
        EXPECT_EQ(c.anzahl, f.r->Schnittgroessen.Anzahl) << c.M0;
        EXPECT_EQ(c.erster, f.k[2].w[2]) << c.M0;
    }
    // Records raised to the minimum, with no reinforcement or (type 1) of small eccentricity do
    // not count; type 2 counts the small eccentricity.
    Robustheit f(QT_RECHTECK, 5);
    f.Bemessen(0, 50.0), f.Bemessen(1, 50.0, 0.004), f.Bemessen(2, -50.0);
    f.e[0].flags = 0x200000;
    f.e[2].flags = 0x4000002;
    Prune_Robustheit_15(f.r.get(), 1, 3, 2, 1);
    EXPECT_EQ(3, f.r->Schnittgroessen.Anzahl);
    f.r->Schnittgroessen.Anzahl = 5;
    f.k[3].w[2] = 36.25, f.k[4].w[2] = -36.25;
    Prune_Robustheit_15(f.r.get(), 2, 3, 2, 1);
    EXPECT_EQ(4, f.r->Schnittgroessen.Anzahl);
    EXPECT_EQ(-36.25, f.k[3].w[2]);
    // No designed record: all reserved records go.
    Robustheit leer(QT_RECHTECK, 2);
    Prune_Robustheit_15(leer.r.get(), 1, 0, 2, 1);
    EXPECT_EQ(0, leer.r->Schnittgroessen.Anzahl);
}

TEST(Calc15Querschnitt, RobustnessOfANetPerDirection)
{
    // Plate point of 4 records: 0, 1 direction 1 (positive moments), 2, 3 direction 2 (negative).
    Robustheit f(QT_PLATTE, 8);
    f.Bemessen(0, 10.0), f.Bemessen(1, 20.0), f.Bemessen(2, -10.0), f.Bemessen(3, -20.0);
    for (int i = 4; i < 8; ++i) f.k[i].w[2] = i % 2 == 0 ? 36.25 : -36.25;
    Prune_Robustheit_15(f.r.get(), 1, 4, 4, 4);
    EXPECT_EQ(8, f.r->Schnittgroessen.Anzahl);
    const double erwartet[4] = {36.25, 0.0, 0.0, -36.25};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(erwartet[i], f.k[4 + i].w[2]) << i;

    // Merge: the robustness results raise the maxima of their direction; with a secondary
    // factor only those of the main direction (maxima 10/1 for layer 1, 1/10 for layer 2).
    for (int i = 4; i < 8; ++i) f.e[i].As1 = f.e[i].As2 = 5.0;
    struct {
        double f;
        double maxima[4];
    } faelle[] = {{0.0, {10.0, 5.0, 5.0, 10.0}}, {0.2, {10.0, 1.0, 1.0, 10.0}}};
    for (const auto& c : faelle) {
        f.r->Netz_Schubanteil = c.f;
        double m[4] = {10.0, 1.0, 1.0, 10.0};
        Merge_Robustheit_15(f.r.get(), 4, m);
        for (int j = 0; j < 4; ++j) EXPECT_EQ(c.maxima[j], m[j]) << c.f << " " << j;
    }
    // A beam: layers 1 and 2, and the maxima of a design record.
    Robustheit b(QT_RECHTECK, 2);
    b.e[0].As1 = 3.0, b.e[1].As2 = 4.0;
    double mb[4] = {1.0, 1.0, 0.0, 0.0};
    Raise_Lagen_Maxima_15(mb, 1, 2.0, 0.5);
    EXPECT_EQ(2.0, mb[0]);
    Merge_Robustheit_15(b.r.get(), 0, mb);
    EXPECT_EQ(3.0, mb[0]);
    EXPECT_EQ(4.0, mb[1]);
    EXPECT_EQ(0.0, mb[2]);
}

}  // namespace
