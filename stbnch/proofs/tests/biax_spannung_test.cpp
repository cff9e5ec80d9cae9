// Biaxial stress proof: stresses of a cracked rectangle against the transformed section, the
// rescue of bars without area, state I, one raise in mode 2, iteration to the limit, the growth
// rules and a proof without combinations.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "stbnch/proofs/biax_hilfen.h"
#include "stbnch/proofs/tests/biax_satz.h"
#include "stbnch/proofs/biax_spannung.h"

namespace {

TEST(BiaxSpannung, StressesOfOneTripleMatchTheTransformedSection)
{
    // As the test section: 2 × 5 cm² at d = 45 cm of a 30 × 50 cm rectangle, My = 50 kNm.
    BiaxSatz s;
    const ZustandII z(0.30, 0.45, 10e-4, 10000.0, 200000.0);
    s.Last(0, 0.0, 0.0, 0.0);
    double A[4] = {5.0, 5.0, 0.0, 0.0}, sc = 0, ss[4] = {};
    ASSERT_EQ(0, Calc_Spannungen_Schnittgroessen_21(0.0, 50.0, 0.0, A, s.r.get(), 0, 0, s.gruppen.data(),
                                                    s.anfrage, &s.antwort, &sc, ss));
    EXPECT_NEAR(z.Beton(50.0, 0.0), sc, 1e-4 * 4594.0);
    EXPECT_NEAR(z.Stahl(50.0, 0.45), ss[0], 1e-4 * 129000.0);
    EXPECT_NEAR(z.Stahl(50.0, 0.45), ss[1], 1e-4 * 129000.0);
    EXPECT_EQ(0.0, ss[2]);  // a group without area keeps its cleared result
    // The record is left as it was.
    EXPECT_EQ(0, s.r->Spannungsnachweis);
    EXPECT_EQ(0.0, s.lasten[0].w[2]);
    EXPECT_EQ(0.0, s.r->Gruppenergebnisse[0].sigma_s_max);
}

TEST(BiaxSpannung, PureTensionOnBarsWithoutAreaIsRescuedToTheSmallestStep)
{
    // N = 10 kN at the centroid, which is the bars' centroid, on four bars raised to 0.1 cm²
    // each: σs = 10 / 0.4e-4 = 250000 kN/m².
    BiaxSatz s;
    s.Last(0, 0.0, 0.0, 0.0);
    double A[4] = {0, 0, 0, 0}, sc = 1, ss[4] = {};
    ASSERT_EQ(0, Calc_Spannungen_Schnittgroessen_21(10.0, 0.0, 0.0, A, s.r.get(), 0, 0, s.gruppen.data(),
                                                    s.anfrage, &s.antwort, &sc, ss));
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(0.1, A[i]);
        EXPECT_NEAR(250000.0, ss[i], 1.0);
    }
    EXPECT_EQ(0.0, sc);
}

TEST(BiaxSpannung, StateIAboveTheLimitFailsAndRestoresTheLaws)
{
    BiaxSatz s;
    Calc21Record& r = *s.r;
    r.Spannungsnachweis = 2, r.Spannung_Optionen[SPANNUNG21_ZUSTAND_I] = 1, r.Spannung_Optionen[SPANNUNG21_ZUSTAND_I_QUERSCHNITT] = 2;
    r.Spannung_Optionen[SPANNUNG21_STAHL] = 1, r.Spannung_Stahl_Grenze = 10.0;
    s.Last(0, 0.0, 50.0, 0.0);
    const PluvenLinienParameter vorher = s.gruppen[0]->linie->par;
    double A[4] = {5, 5, 5, 5};
    EXPECT_EQ(1, Calc_Spannungsnachweis_21(&r, &r.Spannung_Schnittgroessen, 0, 0, s.gruppen.data(), A, s.anfrage, &s.antwort));
    EXPECT_EQ(-6.0, A[0]);
    EXPECT_EQ(0, std::memcmp(&vorher, &s.gruppen[0]->linie->par, sizeof vorher));
    // In state I the uncracked concrete carries tension: a bottom bar sees less than n σ of the
    // cracked state.
    EXPECT_GT(r.Gruppenergebnisse[0].sigma_s_max, 0.0);
    EXPECT_LT(r.Gruppenergebnisse[0].sigma_s_max, 129000.0);
}

TEST(BiaxSpannung, DesignModesRaiseOnceOrUntilTheLimitHolds)
{
    // σs 129 MN/m² against 100: ratio 1.29 in pass 0 gives the factor 1.1 (5 → 5.5 cm²).
    for (int modus : {2, 1}) {
        BiaxSatz s;
        Calc21Record& r = *s.r;
        r.Spannungsnachweis = 2, r.Spannung_Option = modus;
        r.Spannung_Optionen[SPANNUNG21_STAHL] = 1, r.Spannung_Stahl_Grenze = 100.0;
        s.Last(0, 0.0, 50.0, 0.0);
        double A[4] = {5, 5, 0, 0};
        ASSERT_EQ(0, Calc_Spannungsnachweis_21(&r, &r.Spannung_Schnittgroessen, 0, 0, s.gruppen.data(), A, s.anfrage,
                                               &s.antwort))
            << modus;
        EXPECT_NEAR(129000.0, r.Gruppenergebnisse[0].sigma_s_max_eingang, 100.0);
        EXPECT_EQ(0.0, A[2]);  // compressed groups are not raised by the steel step
        if (modus == 2) {
            EXPECT_DOUBLE_EQ(5.5, A[0]);
            EXPECT_DOUBLE_EQ(5.5, A[1]);
        } else {
            EXPECT_LE(r.Gruppenergebnisse[0].sigma_s_max, 100000.0 * BIAX_GRENZE);
            EXPECT_GT(A[0], 5.5);
            EXPECT_EQ(0, r.Gruppenergebnisse[0].massgebend_spannung);
        }
    }
}

TEST(BiaxSpannung, GrowthRules)
{
    struct Fall {
        bool stahl;
        double A, r;
        int p;
        double A_min, soll;
    };
    const Fall faelle[] = {
        {true, 5.0, 2.0, 0, 1.5, 5.5},     // pass 0, ratio 2: 1.1, not √2
        {true, 5.0, 4.0, 3, 1.5, 7.5},     // ratio 4, area above 0.1 % of Ac: 1.5
        {true, 1.0, 4.0, 3, 1.5, 2.0},     // ... with a smaller area: √4
        {true, 5.0, 1.01, 3, 1.5, 5.1},    // √r below the smallest step 1 + 0.1/A
        {true, 0.0, 9.0, 0, 1.5, 0.1},     // no area: the smallest step
        {false, 10.0, 1.05, 3, 1.5, 10.5}, // later pass, ratio 1.05, f0 = 1.01: × 1.05
        {false, 10.0, 1.3, 0, 1.5, 11.0},  // pass 0, ratio 1.3: 1.1
        {false, 10.0, 3.0, 3, 1.5, 15.0},  // ratio 3 above 1.5: 1.5
        {false, 1.0, 3.0, 3, 1.5, 3.0},    // area at most A_min: the ratio
    };
    for (const Fall& f : faelle) {
        const double a = f.stahl ? Biax_Wachstum_Stahl(f.A, f.r, f.p, f.A_min) : Biax_Wachstum_Beton(f.A, f.r, f.p, f.A_min);
        EXPECT_NEAR(f.soll, a, 1e-12) << f.stahl << " " << f.A << " " << f.r;
    }
}

TEST(BiaxSpannung, WithoutCombinationsNothingChanges)
{
    BiaxSatz s;
    Calc21Record& r = *s.r;
    r.Gruppenergebnisse[1].sigma_s_max = 99.0;
    double A[4] = {1, 2, 3, 4};
    for (double& w : s.antwort.werte) w = 9.0;  // no query may write the answer
    for (int art : {0, 2}) {
        r.Spannungsnachweis = art;
        EXPECT_EQ(0, Calc_Spannungsnachweis_21(&r, &r.Spannung_Schnittgroessen, 0, 0, s.gruppen.data(), A, s.anfrage, &s.antwort));
        EXPECT_EQ(2.0, A[1]);
        EXPECT_EQ(0.0, r.Gruppenergebnisse[1].sigma_s_max);
    }
    EXPECT_EQ(9.0, s.antwort.werte[3]);
}

}  // namespace
