// Uniaxial proof steps against hand values: ties of two layers (σs = N / (As1 + As2), the layers
// needed for a permissible stress As ≥ N / (2 σ)), the cracked rectangle's compression zone
// x = k d with k = √(2nρ + (nρ)²) − nρ, and the fatigue strength
// fcd,fat = k1 βcc(t0) fck / γc (1 − fck / 250) of EN 1992-1-1 (6.76); the directions and
// blocks of plate sections, the governing items and the failure codes. Rectangle 30 × 60 cm with
// layers 5 cm from the edges and the plain laws of spann_satz.h; stresses of the steps in kN/m².
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "stbnch/section/calc15_record.h"
#include "nad/nad_ec2.h"
#include "stbnch/proofs/nwcalc_15.h"
#include "stbnch/proofs/tests/spann_satz.h"

namespace {

struct Schritt {
    SpannSatz s;
    std::unique_ptr<Calc15Record> rec{new Calc15Record()};
    std::vector<Calc15Kraft> kraefte;
    Calc15Lastsatz liste{};
    double bew[4] = {5.0, 5.0, 0.0, 0.0};
    Schritt()
    {
        Calc15Record* r = rec.get();
        Init_Calc15_Record(r);
        r->Querschnittstyp = QT_RECHTECK;
        r->Breite = 30.0;
        r->Hoehe = 60.0;
        r->Achsabstand_Oben = r->Achsabstand_Unten = 5.0;
        r->Betonflaeche = 0.18;
        Clear_Material_Set(&r->Materialien);
        Copy_Material_Set(&s.m, &r->Materialien);
    }
    ~Schritt() { Free_Material_Set(&rec->Materialien); }
    // Items {N, M, V} of the list passed to the steps.
    void lasten(const std::vector<std::vector<double>>& items)
    {
        kraefte.assign(items.size(), Calc15Kraft{});
        for (size_t i = 0; i < items.size(); ++i) {
            kraefte[i].w[0] = 1.0;
            kraefte[i].w[1] = items[i][0];
            kraefte[i].w[2] = items[i][1];
            if (items[i].size() > 2) kraefte[i].w[7] = items[i][2];
        }
        liste.Anzahl = static_cast<int>(kraefte.size());
        liste.Kraefte = kraefte.data();
    }
    void spannung(double zul_s)
    {
        rec->Spannungsnachweis = 2;
        rec->Spannung_Stahl = 1;
        rec->Stahlgrenze = zul_s;
    }
    int spann(int c = 1, int lagen = 2)
    {
        double f[2] = {0.0, 0.0};
        return Calc_Spannungsnachweis_15(rec.get(), &liste, 30.0, 60.0, nullptr, nullptr, 0, c,
                                         lagen, bew, f, nullptr, nullptr);
    }
};

}  // namespace

TEST(Nachweisschritte, StressOfTheIncomingReinforcement)
{
    // Ties 100 and 200 kN on 5 + 5 cm²: 100 and 200 MN/m², within 300: no design.
    Schritt s;
    s.lasten({{100.0, 0.0}, {200.0, 0.0}});
    s.spannung(300.0);
    EXPECT_EQ(0, s.spann());
    const Calc15Nachweiswerte& w = s.rec->Nachweiswerte;
    EXPECT_NEAR(200000.0, w.sigma_s_max_15[0], 10.0);
    EXPECT_NEAR(100000.0, w.sigma_s_min_15[0], 10.0);
    EXPECT_NEAR(200000.0, w.sigma_s_max0_15[1], 10.0);
    EXPECT_EQ(5.0, s.bew[0]);
    EXPECT_EQ(5.0, s.bew[1]);
    // The record's stress settings are back after the nested single-pair runs.
    EXPECT_EQ(2, s.rec->Spannungsnachweis);
    EXPECT_EQ(300.0, s.rec->Stahlgrenze);
}

TEST(Nachweisschritte, StressDesignKeepsTheGoverningItem)
{
    // 200 kN against 100 MN/m² needs 10 cm² per layer; item 1 governs both layers.
    Schritt s;
    s.lasten({{100.0, 0.0}, {200.0, 0.0}});
    s.spannung(100.0);
    EXPECT_EQ(0, s.spann());
    for (int k = 0; k < 2; ++k) {
        EXPECT_GE(s.bew[k], 10.0 - 1e-6);
        EXPECT_LT(s.bew[k], 10.1);
        EXPECT_EQ(1, s.rec->Spannung_Massgebend[k]);
    }
    const Calc15Nachweiswerte& w = s.rec->Nachweiswerte;
    EXPECT_NEAR(200000.0, w.sigma_s_max0_15[0], 10.0);
    EXPECT_LE(w.sigma_s_max_15[0], 100000.0 * 1.0000001);
    EXPECT_GT(w.sigma_s_max_15[0], 99000.0);
}

TEST(Nachweisschritte, StressCheckThatNeverHoldsEndsAfterElevenPasses)
{
    // The tie needs 10 cm² per layer; the compression item (-2000 kN) keeps its steel above
    // 100 MN/m² in magnitude, which the design (signed stresses) never raises: the last check
    // pass stands with result 0.
    Schritt s;
    s.lasten({{200.0, 0.0}, {-2000.0, 0.0}});
    s.spannung(100.0);
    EXPECT_EQ(0, s.spann());
    EXPECT_GE(s.bew[0], 10.0 - 1e-6);
    EXPECT_LT(s.bew[0], 10.1);
    EXPECT_LT(s.rec->Nachweiswerte.sigma_s_min_15[0], -100000.0);
}

TEST(Nachweisschritte, StressOfAPlateByDirection)
{
    // Plate 100 × 30 cm, blocks of c = 2: items 0 and 2 belong to direction 1 (100, 200 kN),
    // items 1 and 3 to direction 2 (300, 50 kN, layers 7 cm from the edges). 100 MN/m²:
    // direction 1 needs 10 cm² per layer from block 1, direction 2 15 cm² from block 0.
    Schritt s;
    Calc15Record* r = s.rec.get();
    r->Querschnittstyp = QT_PLATTE;
    r->Breite = 100.0;
    r->Hoehe = 30.0;
    r->Achsabstand_Oben_2 = r->Achsabstand_Unten_2 = 7.0;
    s.bew[2] = s.bew[3] = 5.0;
    s.lasten({{100.0, 0.0}, {300.0, 0.0}, {200.0, 0.0}, {50.0, 0.0}});
    s.spannung(100.0);
    EXPECT_EQ(0, s.spann(2, 4));
    const double soll[4] = {10.0, 10.0, 15.0, 15.0};
    const int block[4] = {1, 1, 0, 0};
    for (int k = 0; k < 4; ++k) {
        EXPECT_GE(s.bew[k], soll[k] - 1e-6) << k;
        EXPECT_LT(s.bew[k], soll[k] + 0.1) << k;
        EXPECT_EQ(block[k], r->Spannung_Massgebend[k]) << k;
    }
    EXPECT_NEAR(300000.0, r->Nachweiswerte.sigma_s_max0_15[2], 10.0);
}

TEST(Nachweisschritte, StressesOfOnePair)
{
    // 200 kN on 5 + 5 cm² of direction 1; the areas passed stay as they are.
    Schritt s;
    s.rec->Spannungsnachweis = 1;
    const double bew[2] = {5.0, 5.0};
    double sc[2] = {1.0, 1.0}, ss[2] = {0.0, 0.0};
    EXPECT_EQ(0, Calc_Spannungen_Schnittgroessen_15(200.0, 0.0, 0, bew, s.rec.get(), 30.0, 60.0, 1,
                                                    2, nullptr, nullptr, nullptr, sc, ss));
    EXPECT_NEAR(200000.0, ss[0], 10.0);
    EXPECT_NEAR(200000.0, ss[1], 10.0);
    EXPECT_NEAR(0.0, sc[0], 1e-6);
    EXPECT_EQ(1, s.rec->Spannungsnachweis);
    // A failed pair: reinforcement as large as the section.
    const double voll[2] = {1000.0, 800.0};
    EXPECT_EQ(1, Calc_Spannungen_Schnittgroessen_15(200.0, 0.0, 0, voll, s.rec.get(), 30.0, 60.0,
                                                    1, 2, nullptr, nullptr, nullptr, sc, ss));
}

TEST(Nachweisschritte, FatigueOfATie)
{
    // States 100 and 300 kN on 5 + 5 cm²: range 200 / 10 = 200 MN/m² against 100 (γs,fat 1):
    // 10 cm² per layer; the incoming stresses 300 and 100 MN/m².
    Schritt s;
    Calc15Record* r = s.rec.get();
    r->Ermuedungsnachweis = 2;
    r->Ermuedung_Pruefen = 1;
    r->Ermuedung_Variante = 1;
    r->Ermuedung_Teilsicherheit_Stahl = 1.0;
    r->Ermuedung_Teilsicherheit_Beton = 1.5;
    r->Schwingbreite_Gewaehlt = 100.0;
    s.lasten({{100.0, 0.0}, {300.0, 0.0}});
    EXPECT_EQ(0, Calc_Ermuedungsnachweis_15(r, &s.liste, 30.0, 60.0, nullptr, nullptr, 1, 2, s.bew,
                                            nullptr, nullptr, nullptr));
    EXPECT_GE(s.bew[0], 10.0 - 1e-6);
    EXPECT_LT(s.bew[0], 10.2);
    const Calc15Nachweiswerte& w = r->Nachweiswerte;
    EXPECT_NEAR(300000.0, w.sigma_fat_max0_15[0], 10.0);
    EXPECT_NEAR(100000.0, w.sigma_fat_min0_15[0], 10.0);
    EXPECT_LE(w.sigma_fat_max_15[0] - w.sigma_fat_min_15[0], 100000.0 * 1.0000001);
    // The set's factors are restored.
    EXPECT_EQ(1.15, r->Materialien.Gamma_S);
    EXPECT_EQ(1.5, r->Materialien.Gamma_C);
    // One state only: no usable combination.
    Schritt e;
    e.rec->Ermuedungsnachweis = 2;
    e.rec->Ermuedung_Pruefen = 1;
    e.lasten({{300.0, 0.0}});
    EXPECT_EQ(0, Calc_Ermuedungsnachweis_15(e.rec.get(), &e.liste, 30.0, 60.0, nullptr, nullptr, 1,
                                            2, e.bew, nullptr, nullptr, nullptr));
    EXPECT_EQ(-3.0, e.bew[0]);
}

TEST(Nachweisschritte, FatigueStrengthOfTheConcrete)
{
    // fck 30, t0 28 days (βcc 1), k1 0.85, α 1.0, γc,fat 1.5:
    // 0.85 · 1 · (1 − 30/250) · 1.0 · 30 / 1.5 = 14.96 MN/m².
    Schritt s;
    Calc15Record* r = s.rec.get();
    r->Materialien.Gesetz_Art = 1;
    r->Materialien.Nad->K1_Ermuedung = 0.85;
    r->Materialien.Nad->Alpha_cc = 1.0;
    r->Ermuedungsnachweis = 2;
    r->Ermuedung_Beton = 1;
    r->Ermuedung_Teilsicherheit_Beton = 1.5;
    s.lasten({{100.0, 0.0}, {300.0, 0.0}});
    Calc_Ermuedungsnachweis_15(r, &s.liste, 30.0, 60.0, nullptr, nullptr, 1, 2, s.bew, nullptr,
                               nullptr, nullptr);
    EXPECT_NEAR(14.96, r->Ermuedung_fcd, 1e-9);
}

TEST(Nachweisschritte, WatertightnessByTheCompressionZone)
{
    // Slab strip 100 × 30 cm, As1 5 cm² at d 25 cm, M 5 kNm: ρ 0.002, n = 200000 / 17000
    // (initial modulus of the parabola) = 11.765, k = √(2nρ + (nρ)²) − nρ = 0.1947,
    // x = 48.7 mm. Only the bottom layer takes a depth under a positive moment.
    Schritt s;
    Calc15Record* r = s.rec.get();
    r->Breite = 100.0;
    r->Hoehe = 30.0;
    r->Materialien.Normfamilie = 1;
    r->Dichtheitsnachweis = 2;
    r->Dichtheit_Druckzone = 10.0;
    s.bew[1] = 0.0;
    s.lasten({{0.0, 5.0}});
    EXPECT_EQ(0, Calc_Dichtheitsnachweis_15(r, &s.liste, 100.0, 30.0, nullptr, nullptr, 1, 2,
                                            s.bew, nullptr, nullptr, nullptr));
    const Calc15Nachweiswerte& w = r->Nachweiswerte;
    EXPECT_NEAR(48.7, w.x_15[0], 48.7 * 0.015);
    EXPECT_EQ(-1.0, w.x_15[1]);
    EXPECT_EQ(w.x_15[0], w.x_min_15);
    EXPECT_EQ(w.x_15[0], w.x_max_15);
    EXPECT_EQ(5.0, s.bew[0]);
    // Designed for 60 mm: the bottom layer grows, item 0 governs, the zone reaches 60 mm.
    r->Nachweiswerte.dicht_bemessen = 1;
    r->Dichtheit_Druckzone = 60.0;
    EXPECT_EQ(0, Calc_Dichtheitsnachweis_15(r, &s.liste, 100.0, 30.0, nullptr, nullptr, 1, 2,
                                            s.bew, nullptr, nullptr, nullptr));
    EXPECT_GT(s.bew[0], 5.0);
    EXPECT_EQ(0, w.dicht_index_15[0]);
    EXPECT_EQ(-1, w.dicht_index_15[1]);
    EXPECT_GE(w.x_15[0], 60.0);
    // A T-beam is not proved.
    r->Querschnittstyp = QT_PLATTENBALKEN;
    s.bew[0] = 5.0;
    EXPECT_EQ(0, Calc_Dichtheitsnachweis_15(r, &s.liste, 100.0, 30.0, nullptr, nullptr, 1, 2,
                                            s.bew, nullptr, nullptr, nullptr));
    EXPECT_EQ(5.0, s.bew[0]);
}

namespace {

// The crack tests' set: Eurocode 2 with the recommended rules, fctm 2.9, Ecm 33000, Es 200000.
void Eurocode_Empfohlen(Calc15Record* r)
{
    MaterialSet& m = r->Materialien;
    Init_EC2_Sicherheitsbeiwerte(4, m.Nad);
    m.Nad->Basis = 0;
    m.Beton[0].Fctm = 2.9;
    r->Riss_Schalter = 0;
    r->Nachweiswerte.k_zt = r->Nachweiswerte.k_zt0 = 1.0;
    r->Nachweiswerte.wk1 = r->Nachweiswerte.wk2 = 0.3;
}

int Riss(Schritt& s, double* grenz, double* zwang, double* last)
{
    double f[2] = {0.0, 0.0};
    return Calc_Rissnachweis_15(s.rec.get(), &s.liste, 30.0, 60.0, 0.0, nullptr, nullptr, 1, 2,
                                s.bew, grenz, zwang, last, f, nullptr, nullptr);
}

}  // namespace

TEST(Nachweisschritte, CrackRestraintMinimumRaisesALayer)
{
    // Slab strip 100 × 30 cm, bending restraint, wk 0.3 mm: EN 1992-1-1 (7.1) with kc 0.4, k 1,
    // Act 1500 cm² and Table 7.2N at ds* = ds · 2 · 5 / (0.4 · 15) by (7.6N) (12 mm: 20 mm at
    // 222.22, 14 mm: 23.33 mm at 207.41 MN/m²): 7.83 and 8.389 cm². The bottom layer (3 cm²) is
    // raised to its minimum with item 0, the top (9 cm²) keeps its area.
    Schritt s;
    Calc15Record* r = s.rec.get();
    Eurocode_Empfohlen(r);
    r->Breite = 100.0;
    r->Hoehe = 30.0;
    r->Betonflaeche = 0.3;
    r->Rissnachweis = 2;
    r->Riss_Verfahren = 1;
    r->Riss_Durchmesser_Unten = 12.0;
    r->Riss_Durchmesser_Oben = 14.0;
    r->Nachweiswerte.zwangsart = 0;
    s.bew[0] = 3.0;
    s.bew[1] = 9.0;
    s.lasten({{0.0, 0.0}});
    double grenz[2], zwang[2], last[2];
    EXPECT_EQ(0, Riss(s, grenz, zwang, last));
    EXPECT_NEAR(0.4 * 2.9 * 1500.0 / (240.0 - 4.0 / 9.0 * 40.0), s.bew[0], 1e-9);
    EXPECT_EQ(9.0, s.bew[1]);
    EXPECT_NEAR(0.4 * 2.9 * 1500.0 / (240.0 - (70.0 / 3.0 - 16.0) / 9.0 * 40.0), r->As_Riss_Minimum[1], 1e-9);
    EXPECT_EQ(0, r->Riss_Massgebend[0]);
    EXPECT_EQ(-1, r->Riss_Massgebend[1]);
    EXPECT_NEAR(1500.0, r->Nachweiswerte.A_ct_15[0], 1e-9);
}

TEST(Nachweisschritte, CrackWidthOfATieFromTheDesignForces)
{
    // Tie 30 × 50 cm, 10 + 10 cm², 16 mm bars, N 400 kN after the crack force factor 0.7
    // (design force 571.43 kN): σs 200 MN/m², ρeff 10 / 375, cover min(5 - 0.8, 3) = 3 cm;
    // EN 1992-1-1 (7.11) sr,max = 3.4 · 30 + 0.425 · 0.8 · 1.0 · 16 / ρ = 306 mm, (7.9)
    // εsm − εcm = (200 − 0.4 · 2.9 / ρ · (1 + 6.06 ρ)) / 200000 = 149.47 / 200000, w = 0.2287 mm.
    Schritt s;
    Calc15Record* r = s.rec.get();
    Eurocode_Empfohlen(r);
    r->Hoehe = 50.0;
    r->Rissnachweis = 1;
    r->Riss_Verfahren = 4;
    r->Riss_Durchmesser_Unten = r->Riss_Durchmesser_Oben = 16.0;
    r->Nachweiswerte.zwangsart = 2;
    r->Nachweiswerte.riss_lastnachweis = 1;
    Calc15Kraft k = {};
    k.w[0] = 1.0;
    k.w[1] = 400.0 / 0.7;
    r->Schnittgroessen.Anzahl = 1;
    r->Schnittgroessen.Kraefte = &k;
    s.bew[0] = s.bew[1] = 10.0;
    Rissnachweis_Kraftfaktor_15 = 0.7;
    double grenz[2], zwang[2], last[2];
    EXPECT_EQ(0, Riss(s, grenz, zwang, last));
    r->Schnittgroessen.Anzahl = 0;
    r->Schnittgroessen.Kraefte = nullptr;
    const Calc15Nachweiswerte& w = r->Nachweiswerte;
    EXPECT_NEAR(200.0, w.sigma_s_riss_15[0], 1e-3);
    EXPECT_NEAR(306.0, w.s_rmax_15[0], 1e-6);
    EXPECT_NEAR(306.0 * 149.470 / 200000.0, w.w_15[0], 1e-4);
    EXPECT_NEAR(w.w_15[0], w.w_15[1], 1e-9);
    EXPECT_EQ(10.0, s.bew[0]);
    EXPECT_EQ(-1, r->Riss_Massgebend[0]);
    // Both bar diameters below 0.001: the combination is skipped.
    Schritt t;
    Eurocode_Empfohlen(t.rec.get());
    t.rec->Rissnachweis = 2;
    t.rec->Riss_Verfahren = 4;
    t.rec->Nachweiswerte.zwangsart = 2;
    t.rec->Nachweiswerte.riss_lastnachweis = 1;
    t.lasten({{400.0, 0.0}});
    EXPECT_EQ(0, Riss(t, grenz, zwang, last));
    EXPECT_EQ(0.0, t.rec->Nachweiswerte.w_15[0]);
    EXPECT_EQ(5.0, t.bew[0]);
}
