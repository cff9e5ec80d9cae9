// The verdicts of the bridge proofs: comparisons on the printed numbers, the ratios a block's
// verdicts note, the sequence a writer reads them in, and the stirrups of the ultimate-state block of code 317 (DIN 4227-1 12.4).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "bridge/proofs/br_urteil.h"

TEST(Verdikt, RoundedAsPrinted)
{
    EXPECT_EQ(Br_Gedruckt(216.574, 2), 216.57);
    EXPECT_EQ(Br_Gedruckt(14.04, 1), 14.0);
    EXPECT_TRUE(Br_Urteil(14.04, 2, 14.0, 1, BR_HOECHSTENS).erfuellt == false);  // 14.04 > 14.0
    EXPECT_TRUE(Br_Urteil(14.004, 2, 14.0, 1, BR_HOECHSTENS).erfuellt);          // 14.00 <= 14.0
    EXPECT_STREQ(Br_Urteil(-16.0, 2, -16.0, 1, BR_MINDESTENS).zeichen, "\xF2");
    EXPECT_STREQ(Br_Urteil(-16.01, 2, -16.0, 1, BR_MINDESTENS).zeichen, "<");
    EXPECT_FALSE(Br_Urteil(std::nan(""), 2, 1.0, 0, BR_HOECHSTENS).erfuellt);
    EXPECT_STREQ(Br_Urteil(std::nan(""), 2, 1.0, 0, BR_HOECHSTENS).zeichen, ">");
}

// One verdict into a fresh block: the ratio it notes (acting over resisting, required over
// provided; a passing verdict at most 1, a failing one above 1) and whether it fails.
TEST(Verdikt, RatioNotedPerVerdict)
{
    struct Fall {
        double wert;
        int stellen_wert;
        double grenze;
        int stellen_grenze;
        int art;
        bool erfuellt;
        double quote;
    } const faelle[] = {
        {0.50, 2, 1.00, 2, BR_HOECHSTENS, true, 0.50},      // 0.50 / 1.00
        {1.004, 2, 1.00, 2, BR_HOECHSTENS, true, 1.0},      // printed 1.00 <= 1.00: at most 1
        {1.006, 2, 1.00, 2, BR_HOECHSTENS, false, 1.006},   // printed 1.01 > 1.00
        {0.996, 2, 0.9999, 4, BR_HOECHSTENS, false, 1.00 / 0.9999},  // 1.00 > 0.9999 as printed
        {2.00, 2, 1.00, 2, BR_MINDESTENS, true, 0.50},      // required 1.00 of 2.00 provided
        {0.30, 2, 0.00, 2, BR_HOECHSTENS, false, 1.30},     // against 0: 1 + value
        {-8.0, 1, -16.0, 1, BR_MINDESTENS, true, 0.50},     // compression as magnitudes 8 / 16
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wert);
        BrVerdikte v{};
        const BrUrteil u = Br_Verdikt_In(&v, f.wert, f.stellen_wert, f.grenze, f.stellen_grenze, f.art,
                                         "Pruefung", nullptr);
        EXPECT_EQ(u.erfuellt, f.erfuellt);
        EXPECT_EQ(v.anzahl, 1);
        EXPECT_EQ(v.nicht_erfuellt, !f.erfuellt);
        EXPECT_FALSE(v.ohne_quote);
        EXPECT_NEAR(v.quote, f.quote, 1e-12);
        EXPECT_STREQ(v.pruefung, "Pruefung");
    }
}

// A block's verdicts: the largest ratio with its check, the largest per row, a failing verdict
// without a ratio, and values that are no numbers left to their row.
TEST(Verdikt, BlockCollectsTheLargestRatioPerRow)
{
    const int zeile[2] = {0, 0};
    BrVerdikte v{};
    Br_Verdikt_In(&v, 0.40, 2, 1.00, 2, BR_HOECHSTENS, "a", &zeile[0]);
    Br_Verdikt_In(&v, 0.70, 2, 1.00, 2, BR_HOECHSTENS, "b", &zeile[1]);
    Br_Verdikt_In(&v, 0.60, 2, 1.00, 2, BR_HOECHSTENS, "c", &zeile[0]);
    Br_Verdikt_In(&v, std::nan(""), 2, 1.00, 2, BR_HOECHSTENS, "d", &zeile[0]);
    Br_Verdikt_Ohne_Quote_In(&v, false, "e");
    // Without a block the calls only judge.
    EXPECT_FALSE(Br_Verdikt_In(nullptr, 2.0, 2, 1.0, 2, BR_HOECHSTENS, "f", &zeile[0]).erfuellt);
    EXPECT_EQ(v.anzahl, 4);
    EXPECT_TRUE(v.nicht_erfuellt);
    EXPECT_TRUE(v.ohne_quote);
    EXPECT_DOUBLE_EQ(v.quote, 0.70);
    EXPECT_STREQ(v.pruefung, "b");
    ASSERT_EQ(v.zeilen.size(), 2u);
    EXPECT_EQ(v.zeilen[0].first, &zeile[0]);
    EXPECT_DOUBLE_EQ(v.zeilen[0].second, 0.60);
    EXPECT_EQ(v.zeilen[1].first, &zeile[1]);
    EXPECT_DOUBLE_EQ(v.zeilen[1].second, 0.70);
}

// A writer is handed a block's verdicts one after the other, each by its check: a check that is
// not the next verdict's is handed a failing verdict without a ratio and marks the sequence, a
// check the block made no verdict of here is handed none.
TEST(Verdikt, WriterIsHandedTheVerdictsInTheirOrder)
{
    BrVerdikte v{};
    Br_Verdikt_In(&v, 0.40, 2, 1.00, 2, BR_HOECHSTENS, "a", nullptr);
    Br_Verdikt_In(&v, 16.5, 2, 16.0, 1, BR_HOECHSTENS, "b", nullptr);
    v.marken = {{true, "m"}};
    BrVerdiktFolge f = {&v, 0, false, 0};
    EXPECT_EQ(nullptr, Br_Naechster_Verdikt_Falls(&f, "b"));
    const BrVerdikt& a = Br_Naechster_Verdikt(&f, "a");
    EXPECT_TRUE(a.erfuellt);
    EXPECT_EQ(0.40, a.wert);
    EXPECT_STREQ("\xF3", Br_Zeichen(a));
    const BrVerdikt* b = Br_Naechster_Verdikt_Falls(&f, "b");
    ASSERT_NE(nullptr, b);
    EXPECT_FALSE(b->erfuellt);
    EXPECT_STREQ(">", Br_Zeichen(*b));
    EXPECT_EQ(2u, f.gedruckt);
    EXPECT_FALSE(f.abweichend);
    const BrVerdikt& keiner = Br_Naechster_Verdikt(&f, "a");
    EXPECT_FALSE(keiner.erfuellt);
    EXPECT_TRUE(f.abweichend);
    EXPECT_EQ(2u, f.gedruckt);
    EXPECT_TRUE(Br_Marke(&f, 0).erfuellt);
    EXPECT_FALSE(Br_Marke(&f, 1).erfuellt);  // a mark the block did not make fails
}

// The stirrups of code 317 (cm²/m, two-legged): with the principal tensile stresses within the
// limits below which no shear reinforcement is designed (DIN 4227-1 12.4) the web minimum; above
// them the row of the largest total, its torsion stirrups and the rest of max(erf, min) as shear
// stirrups; not determinable when a row's total is none.
TEST(Schubbruch4227Buegel, MinimumOrTheGoverningRow)
{
    struct Fall {
        double sigma_qt;      // largest principal tensile stress from Q + T, MN/m²
        double a_summe[2];    // required total per row
        double a_T;           // torsion stirrups of row 1 (the governing one)
        int ergebnis;
        double a_sQ, a_sT;
    } const faelle[] = {
        {2.40, {3.0, 5.0}, 1.5, 1, 2.0, 0.0},            // 2.40 <= 2.40: the minimum 2.0
        {2.41, {3.0, 5.0}, 1.5, 0, 5.0 - 1.5, 1.5},      // above: 5.0 - 1.5 shear stirrups
        {2.41, {0.5, 1.0}, 0.4, 0, 2.0 - 0.4, 0.4},      // total below the minimum: max(1.0, 2.0)
        {2.41, {std::nan(""), 5.0}, 1.5, 0, -1.0, -1.0}, // a row without a total
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sigma_qt);
        std::vector<SchubZeile4227> rows(2);
        for (int i = 0; i < 2; ++i) {
            rows[i] = SchubZeile4227{};
            rows[i].max[SCHUB4227_ZUG_Q].wert = 1.0;
            rows[i].max[SCHUB4227_ZUG_T].wert = 1.0;
            rows[i].max[SCHUB4227_ZUG_QT].wert = i == 1 ? f.sigma_qt : 1.0;
            rows[i].a_summe = f.a_summe[i];
        }
        rows[1].a_T = f.a_T;
        SchubErgebnis4227 e{};
        e.count = 2;
        e.rows = rows.data();
        e.zeile_zug_art[0] = e.zeile_zug_art[1] = 0;
        e.zeile_zug_art[2] = 1;
        e.zeile_buegel = 1;
        e.T3 = e.T3b = 1.8;
        e.T2 = 2.4;
        e.min_buegel = 2.0;
        double a_sQ = 0.0, a_sT = 0.0;
        EXPECT_EQ(Get_Schubbruch_4227_Buegel(&e, &a_sQ, &a_sT), f.ergebnis);
        EXPECT_DOUBLE_EQ(a_sQ, f.a_sQ);
        EXPECT_DOUBLE_EQ(a_sT, f.a_sT);
    }
    SchubErgebnis4227 leer{};
    double a_sQ = 0.0, a_sT = 0.0;
    EXPECT_EQ(Get_Schubbruch_4227_Buegel(&leer, &a_sQ, &a_sT), -1);
    EXPECT_EQ(a_sQ, -1.0);
    EXPECT_EQ(a_sT, -1.0);
}
