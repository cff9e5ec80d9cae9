// Strains, depths, relative values and the eccentricity class of a record's bending result,
// against hand values of a 50 cm section with axis distances of 5 cm (strains per mille, cm), and
// the confined compression member of the old codes.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "stbnch/calc/calc15_biegung.h"
#include "stbnch/section/querschnitt_kontext.h"

namespace {

TEST(Calc15Ergebnis, StrainsAndDepthsOfEachStrainCase)
{
    struct Fall {
        const char* name;
        BiegeZustand15 z;
        double c_min, c_max, s_max, s_min, d, a, xd, zd;
        int seite;
    } faelle[] = {
        // εc -3.5, εs 16 at the edges: x = 3.5 / 19.5 · 50 = 8.974 cm, x/d = 0.19943,
        // z/d = (45 - 3.66) / 45 = 0.91867.
        {"top", {-0.0035, 0.016, -0.00155, 0.01405, 0.0366, 0.45, 0.0, 5e-4},
         -3.5, 16.0, 14.05, -1.55, 45.0, 3.66, 0.19943, 0.91867, 0},
        // The mirror: d and a measured from the bottom edge.
        {"bottom", {0.016, -0.0035, 0.01405, -0.00155, 0.4634, 0.05, 5e-4, 0.0},
         -3.5, 16.0, 14.05, -1.55, 45.0, 3.66, 0.19943, 0.91867, 1},
        // Both edges stretched: d = h - 10, a 0, the compression side by the larger layer,
        // x/d 0 (negative), z/d 1; the top layer is the larger: side 1.
        {"tension", {0.002, 0.010, 0.0028, 0.0092, 0.0, 0.45, 5e-4, 2e-4},
         2.0, 10.0, 9.2, 2.8, 40.0, 0.0, 0.0, 1.0, 1},
        // No strain: d = h - 5; equal edges without steel strain give x/d = h / d.
        {"none", {0, 0, 0, 0, 0, 0, 0, 0}, 0, 0, 0, 0, 45.0, 0.0, 50.0 / 45.0, 1.0, 0},
        // Fully compressed -2 / -1: no stretched steel, the depth of the zero line 100 cm is
        // capped at h; x/d = 2, lever arm assumed 2/3 h.
        {"compressed", {-0.002, -0.001, -0.0019, -0.0011, 0.2, -1.0, 1e-4, 1e-4},
         -2.0, -1.0, -1.1, -1.9, 50.0, 20.0, 2.0, 2.0 / 3.0, 0},
    };
    auto r = std::make_unique<Calc15Record>();
    std::memset(r.get(), 0, sizeof *r);
    for (const Fall& f : faelle) {
        Calc15Ergebnis e{};
        Set_Biege_Dehnungen_15(f.z, 50.0, 5.0, 5.0, false, &e);
        Set_Relative_Werte_15(r.get(), 50.0, &e);
        EXPECT_NEAR(f.c_min, e.eps_c_min, 1e-9) << f.name;
        EXPECT_NEAR(f.c_max, e.eps_c_max, 1e-9) << f.name;
        EXPECT_NEAR(f.s_max, e.eps_s_max, 1e-9) << f.name;
        EXPECT_NEAR(f.s_min, e.eps_s_min, 1e-9) << f.name;
        EXPECT_NEAR(f.d, e.d, 1e-9) << f.name;
        EXPECT_NEAR(f.a, e.a, 1e-9) << f.name;
        EXPECT_NEAR(f.xd, e.xd, 1e-5) << f.name;
        EXPECT_NEAR(f.zd, e.zd, 1e-5) << f.name;
        EXPECT_EQ(f.seite, e.druckseite) << f.name;
        EXPECT_EQ(std::string(f.name) == "compressed" ? 0x400000u : 0u, e.flags) << f.name;
    }
}

TEST(Calc15Ergebnis, RelativeValuesAtTheirLimits)
{
    auto r = std::make_unique<Calc15Record>();
    std::memset(r.get(), 0, sizeof *r);
    // x/d at the prescribed limit 0.45 of a partial-factor code: εc -3.5, εs at the edge 3.5 · 50
    // / 22.5 - 3.5 = 4.2778 puts the zero line at 22.5 cm = 0.45 · 50 cm (d = 50).
    r->Materialien.Normfamilie = 1;
    r->Materialien.Grenz_xd = 0.45;
    r->Grenz_Druckzonenhoehe = 0.45;
    Calc15Ergebnis e{};
    e.eps_c_min = -3.5, e.eps_c_max = 3.5 * 50.0 / 22.5 - 3.5, e.eps_s_max = 1.0, e.d = 50.0;
    Set_Relative_Werte_15(r.get(), 50.0, &e);
    EXPECT_NEAR(0.45, e.xd, 1e-12);
    EXPECT_EQ(0x1u, e.flags);
    // Beyond 99 the value is clamped; the membrane takes the assumed lever arm without the flag.
    r->Querschnittstyp = QT_SCHEIBE;
    e = Calc15Ergebnis{};
    e.eps_c_min = -2.0, e.eps_c_max = -1.99999, e.eps_s_max = -1.0, e.d = 45.0;
    Set_Relative_Werte_15(r.get(), 50.0, &e);
    EXPECT_EQ(99.0, e.xd);
    EXPECT_NEAR(2.0 / 3.0 * 50.0 / 45.0, e.zd, 1e-12);
    EXPECT_EQ(0u, e.flags);
    // A compressed solid circle r 30 (d 60): lever arm 3π/8 · r / d.
    r->Querschnittstyp = QT_KREIS;
    e = Calc15Ergebnis{};
    e.eps_c_min = -2.0, e.eps_c_max = -1.0, e.eps_s_max = -1.0, e.d = 60.0;
    Set_Relative_Werte_15(r.get(), 60.0, &e);
    EXPECT_NEAR(3.0 * 3.141592653589793 / 8.0 * 30.0 / 60.0, e.zd, 1e-12);
    EXPECT_EQ(0x400000u, e.flags);
}

TEST(Calc15Ergebnis, EccentricityClass)
{
    struct {
        double N, M;
        uint32_t flags, flags2;
    } faelle[] = {
        {-1000.0, 50.0, 0x4000000, 0x2000},  // e = 100 / 50 · 0.05 = 0.1 < 0.35
        {-1000.0, 200.0, 0, 0x2000},         // 0.4: within 3.5
        {-1000.0, 2000.0, 0, 0},             // 4.0
        {500.0, 10.0, 0x20000000, 0},        // 0.04 < 0.2
        {500.0, 100.0, 0, 0},                // 0.4
        {0.0, 100.0, 0, 0},                  // no normal force: 10
    };
    for (const auto& f : faelle) {
        Calc15Ergebnis e{};
        Set_Exzentrizitaet_15(f.N, f.M, 50.0, 0.35, 0.2, &e);
        EXPECT_EQ(f.flags, e.flags) << f.N << " " << f.M;
        EXPECT_EQ(f.flags2, e.flags2) << f.N << " " << f.M;
    }
}

TEST(Calc15Ergebnis, ConfinedCompressionMember)
{
    // Circle r 25 cm (A = π · 0.25² = 0.19635 m²), l 3 m: λ = 200 · 3 / 25 = 24 → 20; class 2:
    // k1 = 1.7 · 0.05 · 10 = 0.85. Core radius 20 cm: Ak = π · 0.2² = 0.125664 m². Spiral ø16
    // at 4 cm, steel 420: 201.06 mm² · π · 0.4 m / 0.04 m · 420 MN/m² = 2652.95 kN.
    auto r = std::make_unique<Calc15Record>();
    std::memset(r.get(), 0, sizeof *r);
    BetonKlasse beton{};
    beton.Klassenindex = 2, beton.Fcd = 17.5;
    r->Materialien.Anzahl_Beton = 1, r->Materialien.Beton = &beton;
    r->Querschnittstyp = QT_KREIS;
    r->Hoehe = 25.0, r->Betonflaeche = 0.19634954084936207;
    r->Untergurtdicke = 3.0, r->Breite = 20.0, r->Gurtbreite = 16.0, r->Untergurtbreite = 4.0;
    r->Buegelstahl_Index = 1;
    const Umschnuerung15 u = Calc_Umschnuerung_15(r.get());
    EXPECT_NEAR(0.85, u.k1, 1e-12);
    EXPECT_NEAR(0.125664, u.Ak, 1e-6);
    EXPECT_NEAR(2652.95, r->Umschnuerung_Werte[0], 0.01);
    // 0.39 · 17.5e3 · (2.3 · 0.19635 - 1.4 · 0.125664) = 1881.49; 420e3 · 0.39.
    EXPECT_NEAR(1881.49, r->Umschnuerung_Werte[1], 0.01);
    EXPECT_NEAR(163800.0, r->Umschnuerung_Werte[2], 1e-9);
    // N -1000, M 10: 2.1 N = -2100, 8 e = 8 · 21 / 2100 = 0.08 m < 0.4 m; ΔN = 0.8 · (0.85 ·
    // 2652.95 - 0.070686 · 17500) / 2.1 = 387.8 kN. A larger moment (8 e 0.48 m) or tension: 0.
    Calc15Kraft k{};
    k.w[1] = -1000.0, k.w[2] = 10.0;
    EXPECT_NEAR(387.8, Calc_Umschnuerung_Zuschlag_15(r.get(), u, k), 0.05);
    k.w[2] = 60.0;
    EXPECT_EQ(0.0, Calc_Umschnuerung_Zuschlag_15(r.get(), u, k));
    k.w[1] = 1000.0, k.w[2] = 0.0;
    EXPECT_EQ(0.0, Calc_Umschnuerung_Zuschlag_15(r.get(), u, k));
}

TEST(Calc15Ergebnis, CentricCompressionAndCompressionReinforcement)
{
    auto r = std::make_unique<Calc15Record>();
    std::memset(r.get(), 0, sizeof *r);
    BetonKlasse beton{};
    r->Materialien.Normfamilie = 1;
    r->Materialien.Anzahl_Beton = 1, r->Materialien.Beton = &beton;
    QuerschnittKontext q;
    Init_QuerschnittKontext(&q);
    q.beton.eps_c2 = -0.002;
    Calc15Ergebnis e{};
    // N -1000 kN, M 0.1 kNm on h 50 cm: 1e-4 m / 50 < 0.001: εc2 -2.2 per mille.
    EXPECT_TRUE(Set_Zentrischer_Druck_15(r.get(), &q, -0.002, -1000.0, 0.1, 50.0, &e));
    EXPECT_EQ(0x100000u, e.flags);
    EXPECT_EQ(-0.0022, q.beton.eps_c2);
    // M 100 kNm: 0.1 m / 50 = 0.002, not centric: the start value comes back.
    e = Calc15Ergebnis{};
    EXPECT_FALSE(Set_Zentrischer_Druck_15(r.get(), &q, -0.002, -1000.0, 100.0, 50.0, &e));
    EXPECT_EQ(0u, e.flags);
    EXPECT_EQ(-0.002, q.beton.eps_c2);
    // ÖNORM and lightweight concrete leave the limit alone.
    q.beton.eps_c2 = -0.0022;
    r->Materialien.Normkennung_Oenorm = 1;
    EXPECT_FALSE(Set_Zentrischer_Druck_15(r.get(), &q, -0.002, -1000.0, 100.0, 50.0, &e));
    EXPECT_EQ(-0.0022, q.beton.eps_c2);
    r->Materialien.Normkennung_Oenorm = 0, beton.Leichtbeton = 1;
    EXPECT_FALSE(Set_Zentrischer_Druck_15(r.get(), &q, -0.002, -1000.0, 0.1, 50.0, &e));
    EXPECT_EQ(0u, e.flags);
    // The Eurocode and the bridge rules keep εc2 = -2.0 ‰ for a concentric section (EN 1992-1-1
    // 6.1(5)); the annex block holds no switch that would raise it.
    beton.Leichtbeton = 0;
    for (int32_t MaterialSet::*flagge : {&MaterialSet::Normkennung_EC2, &MaterialSet::Normkennung_21}) {
        r->Materialien.*flagge = 1;
        q.beton.eps_c2 = -0.002;
        e = Calc15Ergebnis{};
        EXPECT_FALSE(Set_Zentrischer_Druck_15(r.get(), &q, -0.002, -1000.0, 0.1, 50.0, &e));
        EXPECT_EQ(0u, e.flags);
        EXPECT_EQ(-0.002, q.beton.eps_c2);
        r->Materialien.*flagge = 0;
    }

    // Compression reinforcement on 30 × 50 cm (1 % of b h = 15 cm²), top compressed.
    struct {
        int familie, typ;
        double As1, As2, N, M;
        uint32_t flags;
    } faelle[] = {
        {1, QT_RECHTECK, 2.0, 3.0, -100.0, 50.0, 0x20},   // top needs more than the bottom
        {1, QT_RECHTECK, 3.0, 2.0, -100.0, 50.0, 0},
        {0, QT_RECHTECK, 20.0, 16.0, -100.0, 50.0, 0x20}, // old codes: 16 > 15, e/h 0.01
        {0, QT_RECHTECK, 20.0, 16.0, -100.0, 0.1, 0},     // e/h 2e-5
        {1, QT_RECHTECK, 20.0, 16.0, -100.0, 50.0, 0},
        {1, QT_KREIS, 2.0, 3.0, -100.0, 50.0, 0},
    };
    for (const auto& f : faelle) {
        r->Materialien.Normfamilie = f.familie;
        r->Querschnittstyp = f.typ;
        e = Calc15Ergebnis{};
        e.As1 = f.As1, e.As2 = f.As2;
        Set_Druckbewehrung_15(r.get(), f.N, f.M, 30.0, 50.0, &e);
        EXPECT_EQ(f.flags, e.flags) << f.familie << " " << f.As2 << " " << f.M;
    }
    // Bottom compressed: the bottom layer is the compressed one.
    r->Materialien.Normfamilie = 1, r->Querschnittstyp = QT_RECHTECK;
    e = Calc15Ergebnis{};
    e.druckseite = 1, e.As1 = 3.0, e.As2 = 2.0;
    Set_Druckbewehrung_15(r.get(), -100.0, -50.0, 30.0, 50.0, &e);
    EXPECT_EQ(0x20u, e.flags);
}

}  // namespace
