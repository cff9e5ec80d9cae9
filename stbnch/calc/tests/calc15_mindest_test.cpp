// Minimum reinforcement rules of the uniaxial design against hand values (cm², kN, MN/m²).
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "stbnch/calc/calc15_mindest.h"
#include "nad/nad_ec2.h"
#include "nad/nad_ec69.h"
#include "stbnch/section/querschnitt_kontext.h"

namespace {

const double kFyd = 500.0 / 1.15;  // MN/m²

// Rectangle 30 × 50 cm (A 0.15 m², zs 25 cm, d 45 cm), fctm 2.9, fcd 17, fyd 500/1.15, the
// recommended annex values (0.26 fctm/fyd ≥ 0.0013 for beams, 0.10 NEd/fyd ≥ 0.002 Ac for
// compression members).
struct Fall {
    std::unique_ptr<Calc15Record> r{new Calc15Record()};
    BetonKlasse beton{};
    MaterialKlasse stahl{};
    NadEC2Parameter nad{};
    Calc15Ergebnis e{};
    int alte_variante = Get_Norm_Variante();

    Fall()
    {
        std::memset(r.get(), 0, sizeof *r);
        Init_NAD_EC2_Standard(&nad);
        beton.Fctm = 2.9, beton.Fcd = 17.0, beton.Klassenindex = 8;
        stahl.Fyd = kFyd;
        MaterialSet& m = r->Materialien;
        m.Normfamilie = 1;
        m.Anzahl_Beton = m.Anzahl_Stahl = 1;
        m.Beton = &beton, m.Stahl = &stahl, m.Nad = &nad;
        r->Querschnittstyp = QT_RECHTECK;
        r->Hoehe = 50.0, r->Breite = 30.0, r->Schwerpunktabstand = 25.0;
        r->Betonflaeche = 0.15;
        e.d = 45.0;
        Set_Norm_Variante(0);
    }
    ~Fall() { Set_Norm_Variante(alte_variante); }
    void Lagen(double As1, double As2) { e.As1 = As1, e.As2 = As2; }
};

TEST(Calc15Mindest, BendingRuleOfTheEurocode)
{
    Fall f;
    f.r->Materialien.Normkennung_EC2 = 1;
    f.r->Mindestbewehrung_Regel = 1;
    // 0.26 · 2.9 / 434.78 = 0.0017342 > 0.0013; · 30 · 45 = 2.3412 cm².
    f.Lagen(1.0, 0.005);
    Apply_Mindestbewehrung_15(f.r.get(), nullptr, 1, 1, 0.0, 100.0, &f.e);
    EXPECT_NEAR(2.3412, f.e.As1, 1e-4);
    EXPECT_NEAR(2.3412, f.e.As1_min, 1e-4);
    EXPECT_NEAR(2.3412, f.e.As2_min, 1e-4);
    EXPECT_EQ(0.005, f.e.As2);  // 0.01 and below stays
    EXPECT_EQ(0x4u, f.e.flags);
    // A failed layer is never raised; with the switch 1 the factor is the minimum itself.
    f.nad.Form_As_min_Balken = 1;
    f.e = Calc15Ergebnis{};
    f.Lagen(-1.0, 0.1);
    Apply_Mindestbewehrung_15(f.r.get(), nullptr, 2, 1, 0.0, 100.0, &f.e);
    EXPECT_EQ(-1.0, f.e.As1);
    EXPECT_NEAR(0.26, f.e.As2, 1e-12);
}

TEST(Calc15Mindest, BendingRuleOfTheOenorm)
{
    Fall f;
    f.r->Materialien.Normkennung_Oenorm = 1;
    f.r->Mindestbewehrung_Regel = 1;
    struct {
        int klasse;     // cube strength 30 → factor 1, 50 → 1.15
        double faktor;
    } faelle[] = {{8, 1.0}, {11, 1.15}, {3, 1.075}};  // old class 3: 45 → 1.075
    for (const auto& k : faelle) {
        f.beton.Klassenindex = k.klasse;
        f.e = Calc15Ergebnis{};
        f.Lagen(0.5, 0.5);
        // Positive moment: z = h - zs = 25 cm, w 30 cm; ρ' = 1.22 / 434.78 = 0.0028060.
        Apply_Mindestbewehrung_15(f.r.get(), nullptr, 1, 1, 0.0, 50.0, &f.e);
        EXPECT_NEAR(750.0 * 0.0028060 * k.faktor, f.e.As1, 1e-5) << k.klasse;
    }
    // T-beam h 60, web 20, flange 100 × 15, zs 18.75 under a negative moment: width of the part
    // above the centroid (100 · 15 + 20 · 3.75) / 18.75 = 84 cm, z = zs.
    f.beton.Klassenindex = 8;
    f.r->Querschnittstyp = QT_PLATTENBALKEN;
    f.r->Hoehe = 60.0, f.r->Breite = 20.0, f.r->Gurtbreite = 100.0, f.r->Gurtdicke = 15.0;
    f.r->Schwerpunktabstand = 18.75;
    f.e = Calc15Ergebnis{};
    f.Lagen(0.5, 0.5);
    Apply_Mindestbewehrung_15(f.r.get(), nullptr, 1, 1, 0.0, -50.0, &f.e);
    EXPECT_NEAR(84.0 * 18.75 * 0.0028060, f.e.As2, 1e-4);
}

TEST(Calc15Mindest, CompressionMemberRule)
{
    Fall f;
    // N -2000 kN, small eccentricity. Eurocode: 0.10 · 2000 kN / 43.478 kN/cm² = 4.6 cm² >
    // 0.002 · 1500 cm² = 3 cm², half per layer.
    f.r->Materialien.Normkennung_EC2 = 1;
    f.e.flags2 = 0x2000;
    f.Lagen(1.0, -1.0);
    Apply_Mindestbewehrung_15(f.r.get(), nullptr, 1, 1, -2000.0, 10.0, &f.e);
    EXPECT_NEAR(2.3, f.e.As1, 1e-12);
    EXPECT_NEAR(2.3, f.e.As2_min, 1e-12);
    EXPECT_EQ(-1.0, f.e.As2);
    EXPECT_EQ(0x2000u, f.e.flags2);
    EXPECT_EQ(0x200000u, f.e.flags);
    // The lower limit governs at N -500: 3 cm², 1.5 per layer.
    f.e = Calc15Ergebnis{};
    f.e.flags2 = 0x2000;
    Apply_Mindestbewehrung_15(f.r.get(), nullptr, 1, 1, -500.0, 10.0, &f.e);
    EXPECT_NEAR(1.5, f.e.As1, 1e-12);
    // Partial factors without annex: 0.15 · 2000 / 43.478 = 6.9 cm²; with the variant flag at
    // least 0.3 % of A = 4.5 cm² (N -1000: 3.45 → 4.5).
    f.r->Materialien.Normkennung_EC2 = 0;
    f.e = Calc15Ergebnis{};
    f.e.flags2 = 0x2000;
    Apply_Mindestbewehrung_15(f.r.get(), nullptr, 1, 1, -2000.0, 10.0, &f.e);
    EXPECT_NEAR(3.45, f.e.As1, 1e-12);
    EXPECT_NEAR(3.45, f.e.As2, 1e-12);
    f.r->Materialien.Normkennung_Variante = 1;
    f.e = Calc15Ergebnis{};
    Apply_Mindestbewehrung_15(f.r.get(), nullptr, 3, 1, -1000.0, 10.0, &f.e);
    EXPECT_NEAR(2.25, f.e.As1, 1e-12);
    // A full circle puts the whole value into layer 1.
    f.r->Materialien.Normkennung_Variante = 0;
    f.r->Querschnittstyp = QT_KREIS;
    f.e = Calc15Ergebnis{};
    Apply_Mindestbewehrung_15(f.r.get(), nullptr, 3, 1, -2000.0, 10.0, &f.e);
    EXPECT_NEAR(6.9, f.e.As1, 1e-12);
    EXPECT_EQ(0.0, f.e.As2_min);
}

TEST(Calc15Mindest, ColumnRuleOfTheNets)
{
    Fall f;
    f.r->Querschnittstyp = QT_SCHEIBE;
    f.r->Betonflaeche = 0.2;
    // 15 · A = 3 cm² below 300 · A · fcd = 1020.
    f.Lagen(0.0, 0.0);
    Apply_Mindestbewehrung_15(f.r.get(), nullptr, 3, 1, -500.0, 0.0, &f.e);
    EXPECT_NEAR(1.5, f.e.As1, 1e-12);
    EXPECT_NEAR(1.5, f.e.As2, 1e-12);
    struct {
        int variante, f1, f2;
        double N, lage;  // per layer
    } faelle[] = {
        {0, 0, 0, -3000.0, 3.0},   // 1.5 · 3000 / 434.78 = 10.35, limited to 30 · A = 6
        {0, 0, 0, -1100.0, 1.8975},  // 1.5 · 1100 / 434.78 = 3.795 > 3
        {1, 0, 0, -3000.0, 3.0},   // national variant: 30 · A
        {1, 1, 0, -3000.0, 1.5},   // with the variant flag: 15 · A
        {0, 0, 1, -3000.0, 2.8},   // ÖNORM: 28 · A
    };
    for (const auto& k : faelle) {
        Set_Norm_Variante(k.variante);
        f.r->Materialien.Normkennung_Variante = k.f1;
        f.r->Materialien.Normkennung_Oenorm = k.f2;
        f.e = Calc15Ergebnis{};
        Apply_Mindestbewehrung_15(f.r.get(), nullptr, 3, 1, k.N, 0.0, &f.e);
        EXPECT_NEAR(k.lage, f.e.As1_min, 1e-3) << k.N << " " << k.variante;
    }
}

TEST(Calc15Mindest, LayerSelectionAndTheOldCodes)
{
    Fall f;
    f.r->Materialien.Normkennung_EC2 = 1;
    f.r->Mindestbewehrung_Regel = 1;
    f.r->Lagenauswahl = 2;
    f.Lagen(1.0, 1.0);
    Apply_Mindestbewehrung_15(f.r.get(), nullptr, 1, 1, 0.0, 100.0, &f.e);
    EXPECT_EQ(1.0, f.e.As1);
    EXPECT_EQ(0.0, f.e.As1_min);
    Apply_Mindestbewehrung_15(f.r.get(), nullptr, 1, 2, 0.0, 100.0, &f.e);
    EXPECT_NEAR(2.3412, f.e.As1, 1e-4);
    // Old codes: with a design ratio in the context both layers at least the given 3 cm².
    Fall alt;
    alt.r->Materialien.Normfamilie = 0;
    alt.r->Mindestbewehrung_Option = 3.0;
    QuerschnittKontext q;
    Init_QuerschnittKontext(&q);
    q.mindestbewehrung = 0.5;
    alt.Lagen(4.0, 1.0);
    Apply_Mindestbewehrung_15(alt.r.get(), &q, 0, 1, 0.0, 100.0, &alt.e);
    EXPECT_EQ(4.0, alt.e.As1);
    EXPECT_EQ(3.0, alt.e.As2);
    EXPECT_EQ(0x4u, alt.e.flags);
}

}  // namespace
