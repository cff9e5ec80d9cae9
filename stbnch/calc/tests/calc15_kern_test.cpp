// The uniaxial calculation core through its entry: the bending design of a rectangle against a
// hand design, the check of that reinforcement, the internal forces of a strain plane, the
// symmetric design of a compressed record, the failure sweep, the check-mode minimum, the
// strain state of a net that cannot be helped, and the small rules of the shear stage and the
// column fire check.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "stbnch/calc/calc15_kern.h"
#include "stbnch/calc/tests/calc15_fall.h"
#include "stbnch/calc/calc15_nachweise.h"
#include "stbnch/calc/calc15_schub.h"
#include "stbnch/section/dehnungszustand.h"
#include "juvlib/juv_heap.h"
#include "juvlib/juv_notbuilt.h"
#include "nad/nad_ec2.h"
#include "stbnch/section/querschnitt_kontext.h"
#include "stbnch/section/tests/rechteck.h"
#include "stbnch/section/schnittgroessen.h"
#include "material/stbmat_gesetze.h"
#include "stbnch/section/traglast.h"
#include "platform/msvcrt/zw_test_files.h"

namespace {

// C30/37 and B500B after DIN 1045-1 (partial factors 1.5 and 1.15): fcd = 0.85 · 30 / 1.5 = 17
// MN/m², fyd = 500 / 1.15 MN/m², ftd = 1.05 fyd at εud 25 ‰, Es 200000 MN/m².
const double kFcd = 17000.0;           // kN/m²
const double kFyd = 500000.0 / 1.15;   // kN/m²
const double kEs = 2e8;                // kN/m²
const double kEpsUd = 0.025;

// Steel stress (kN/m²) of the bilinear law with the hardening branch to k · fy at εud.
double Stahl(double eps, double fy = kFyd, double k = 1.05)
{
    const double ey = fy / kEs;
    if (eps <= ey) return kEs * eps;
    return fy + (k - 1.0) * fy * (eps - ey) / (kEpsUd - ey);
}

class Kern : public RechteckFall {
protected:
    void SetUp() override
    {
        RechteckFall::SetUp();  // d = 45 cm
        MaterialSet& m = r_->Materialien;
        m.Normfamilie = 1;
        m.Beton[0].Klassenindex = 9;  // C30/37
        m.Beton[0].Rohdichte = 2200.0;
        m.Stahl[0].Klassenindex = m.Stahl[1].Klassenindex = 4;  // B500B
        r_->Rissnachweis = r_->Ermuedungsnachweis = r_->Spannungsnachweis = 0;
        r_->Dichtheitsnachweis = 0;
    }
    void TearDown() override
    {
        RechteckFall::TearDown();
        for (double& v : Mindestbewehrung_Lagen) v = 0.0;
    }
    // One design force record (load factor 1) per pair of N (kN) and M (kNm).
    void Kraefte(std::initializer_list<std::pair<double, double>> nm)
    {
        const int n = static_cast<int>(nm.size());
        ASSERT_EQ(-1, Alloc_Calc15_Schnittgroessen(&r_->Schnittgroessen.Kraefte, n));
        ASSERT_EQ(-1, Alloc_Calc15_Ergebnisse(&r_->Ergebnisse, n));
        r_->Schnittgroessen.Anzahl = n;
        int i = 0;
        for (const auto& p : nm) {
            Calc15Kraft& k = r_->Schnittgroessen.Kraefte[i++];
            k.w[0] = 1.0;
            k.w[1] = p.first;
            k.w[2] = p.second;
        }
    }
};

// Bending without normal force by the parabola-rectangle block (εc2 -2 ‰, εcu -3.5 ‰, n 2).
// A compression zone x with the edge strain εc carries C = α fcd b x at ka x from the edge:
// with u = εc / εc2 ≤ 1, α = u - u²/3 and ka = 1 - (2u/3 - u²/4) / α; beyond εc2 the
// constants of the block with u = εc2 / εc. Domain 3 (εc = 3.5 ‰): M = C (d - ka x) is a
// quadratic in x; domain 2 (εs = εud, εc below 3.5 ‰): εc by bisection. As = C / σs.
struct Block {
    double alpha, ka;
};
Block Block_Von(double ec)
{
    if (ec <= 0.002) {
        const double u = ec / 0.002;
        const double a = u - u * u / 3.0;
        return {a, 1.0 - (2.0 * u / 3.0 - u * u / 4.0) / a};
    }
    const double u = 0.002 / ec;
    const double a = 1.0 - u / 3.0;
    return {a, ((1.0 - u) * (1.0 - u) / 2.0 + u * (2.0 / 3.0 - u * 5.0 / 12.0)) / a};
}
struct Handbemessung {
    double x, eps_s, As;  // m, -, cm²
};
Handbemessung Hand(double M, double b, double d, double fy = kFyd, double k = 1.05)
{
    Handbemessung h;
    const double c = M / (kBlockAlpha * kFcd * b);
    h.x = (d - std::sqrt(d * d - 4.0 * kBlockKa * c)) / (2.0 * kBlockKa);
    h.eps_s = 0.0035 * (d - h.x) / h.x;
    double alpha = kBlockAlpha;
    if (h.eps_s > kEpsUd) {
        double lo = 1e-6, hi = 0.0035;
        for (int i = 0; i < 200; ++i) {
            const double ec = 0.5 * (lo + hi);
            const Block B = Block_Von(ec);
            const double x = d * ec / (ec + kEpsUd);
            (B.alpha * kFcd * b * x * (d - B.ka * x) < M ? lo : hi) = ec;
        }
        h.eps_s = kEpsUd;
        h.x = d * lo / (lo + kEpsUd);
        alpha = Block_Von(lo).alpha;
    }
    h.As = alpha * kFcd * b * h.x / Stahl(h.eps_s, fy, k) * 1e4;
    return h;
}

TEST_F(Kern, BottomReinforcementOfARectangleAgreesWithTheHandDesign)
{
    // M 150 kNm: x ≈ 0.087 m, εs ≈ 14.6 ‰ (domain 3), As ≈ 8.1 cm².
    const Handbemessung h = Hand(150.0, 0.30, 0.45);
    ASSERT_LT(h.eps_s, kEpsUd);
    Kraefte({{0.0, 150.0}});
    Calc_15_Nachweise(r_.get(), nullptr);
    const Calc15Ergebnis& e = r_->Ergebnisse[0];
    EXPECT_EQ(0u, e.flags & 0x40);
    EXPECT_NEAR(h.As, e.As1, 0.01 * h.As);
    EXPECT_NEAR(0.0, e.As2, 1e-6);
    EXPECT_NEAR(h.As, r_->As_Biegung[0], 0.01 * h.As);
    EXPECT_NEAR(h.x / 0.45, e.xd, 0.01 * h.x / 0.45);
    EXPECT_NEAR(-3.5, e.eps_c_min, 0.01);
    EXPECT_NEAR(1000.0 * h.eps_s, e.eps_s_max, 0.01 * 1000.0 * h.eps_s);
    EXPECT_EQ(0, e.druckseite);
    EXPECT_NEAR(45.0, e.d, 1e-9);
    // z/d = 1 - ka x / d.
    EXPECT_NEAR(1.0 - kBlockKa * h.x / 0.45, e.zd, 0.002);

    // The same moment turned: the top layer.
    Kraefte({{0.0, -150.0}});
    Calc_15_Nachweise(r_.get(), nullptr);
    EXPECT_NEAR(h.As, r_->Ergebnisse[0].As2, 0.01 * h.As);
    EXPECT_NEAR(0.0, r_->Ergebnisse[0].As1, 1e-6);
    EXPECT_EQ(1, r_->Ergebnisse[0].druckseite);
}

// Ring r 30 cm, r_i 15 cm, both bar rings 5 cm inside its faces (radii 25 and 20 cm), C30/37 and
// B500B, N -800 kN, M 250 kNm. Own fibre design (6000 concrete strips, 32 bars per ring at
// k · 360°/32, the laws above, the ultimate planes of the strain domains, N balanced by bisection
// along them, the area by bisection on M_R = 250 kNm; the concrete at the bars not deducted,
// which would give 5.168): two equal rings need 5.145 cm² each, all of it on the outer ring
// 9.432 cm². Design mode 3 asks for the two rings; the core never set the share of the inner
// ring, so mode 3 came back as the one-ring design (9.43 + 0 cm²).
TEST_F(Kern, BarRingsOfARingAgainstAFibreDesign)
{
    struct Fall {
        int modus;
        double aussen, innen;  // cm²
    } faelle[] = {{3, 5.145, 5.145}, {2, 9.432, 0.0}};
    for (const Fall& f : faelle) {
        r_->Querschnittstyp = QT_KREIS;
        r_->Hoehe = 30.0, r_->Gurtdicke = 15.0;
        r_->Achsabstand_Oben = r_->Achsabstand_Unten = 5.0;
        r_->Betonflaeche = 3.141592653589793 * (0.30 * 0.30 - 0.15 * 0.15);
        r_->Bemessungsmodus = f.modus;
        Kraefte({{-800.0, 250.0}});
        ASSERT_EQ(0, Calc_15_Nachweise(r_.get(), nullptr)) << f.modus;
        const Calc15Ergebnis& e = r_->Ergebnisse[0];
        EXPECT_EQ(0u, e.flags & 0x40) << f.modus;
        EXPECT_NEAR(f.aussen, e.As1, 0.002 * f.aussen) << f.modus;
        EXPECT_NEAR(f.innen, e.As2, 0.002 * f.aussen) << f.modus;
    }
}

TEST_F(Kern, CheckOfTheHandDesignedReinforcementGivesTheFactorOne)
{
    const Handbemessung h = Hand(150.0, 0.30, 0.45);
    Kraefte({{0.0, 150.0}, {0.0, 75.0}});
    r_->Berechnungsart = BA_NACHWEIS;
    r_->Bewehrung_Vorgabe[1] = h.As;  // bottom
    EXPECT_EQ(0, Calc_15_Nachweise(r_.get(), nullptr));
    // The factor of M 150 is 1, that of half the moment about 2 (lever arm nearly constant).
    EXPECT_NEAR(1.0, r_->Ergebnisse[0].faktor, 0.01);
    EXPECT_GT(r_->Ergebnisse[1].faktor, 1.9);
    EXPECT_NEAR(1.0, r_->Sicherheit_Min, 0.01);

    // Two thirds of it fail the check: code 1.
    r_->Bewehrung_Vorgabe[1] = h.As * 2.0 / 3.0;
    EXPECT_EQ(1, Calc_15_Nachweise(r_.get(), nullptr));
    EXPECT_LT(r_->Ergebnisse[0].faktor, 0.995);
    EXPECT_TRUE(r_->Ergebnisse[0].flags & 0x200);
}

TEST_F(Kern, InternalForcesOfAGivenStrainPlane)
{
    // -3.5 ‰ at the top edge, x = 0.15 m: 8.1667 ‰ at the bottom edge, 7 ‰ at the bottom layer
    // (0.45 m) with 10 cm²; no top steel. N = -C + T, M about zs = 0.25 m = C (zs - ka x) +
    // T (d - zs).
    Kraefte({{0.0, 0.0}});
    r_->Berechnungsart = BA_SCHNITTGROESSEN;
    r_->Bewehrung_Vorgabe[1] = 10.0;
    r_->Dehnung_1_Am_Rand = r_->Dehnung_2_Am_Rand = 1;
    r_->Dehnung_Vorgabe_1 = -3.5;
    r_->Dehnung_Vorgabe_2 = 3.5 * 0.35 / 0.15;
    EXPECT_EQ(0, Calc_15_Nachweise(r_.get(), nullptr));
    const double C = kBlockAlpha * kFcd * 0.30 * 0.15, T = 10e-4 * Stahl(0.007);
    EXPECT_NEAR(-C + T, r_->Ergebnis_N, 0.002 * C);
    EXPECT_NEAR(C * (0.25 - kBlockKa * 0.15) + T * 0.20, r_->Ergebnis_M, 0.002 * C * 0.2);
}

TEST_F(Kern, CompressionWithSmallEccentricityIsDesignedSymmetrically)
{
    // N -2500 kN, M 75 kNm: e = |M / N| · 100 / h = 0.06 below k 0.30 of these codes.
    Kraefte({{-2500.0, 75.0}});
    Calc_15_Nachweise(r_.get(), nullptr);
    const Calc15Ergebnis& e = r_->Ergebnisse[0];
    EXPECT_EQ(0x4000002u, e.flags & 0x4000002u);
    EXPECT_TRUE(e.flags2 & 0x2000);
    EXPECT_GT(e.As1, 1.0);
    EXPECT_NEAR(e.As1, e.As2, 1e-9);
}

TEST_F(Kern, AFailedRecordMarksEverySummaryAndFails)
{
    // 2000 kNm on 30 × 50 cm needs far more than 9 %.
    Kraefte({{0.0, 150.0}, {0.0, 2000.0}});
    std::FILE* f = std::tmpfile();
    EXPECT_EQ(1, Calc_15_Nachweise(r_.get(), f));
    EXPECT_EQ(" Allgemeiner Fehler !\n !!! Programmabbruch !!!\n", All_Of(f));
    std::fclose(f);
    EXPECT_EQ(0u, r_->Ergebnisse[0].flags & 0x48);
    EXPECT_TRUE(r_->Ergebnisse[1].flags & (0x8 | 0x40));
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(-1.0, r_->As_Biegung[j]);
        EXPECT_EQ(-1.0, r_->As_Gesamt[j]);
    }
    EXPECT_EQ(-1.0, r_->As_Summe);
}

TEST_F(Kern, MinimumOfTheCheckMode)
{
    struct Fall {
        double a, b;
        int code;
        double minimum;
    } faelle[] = {
        {0.9995, 3.0, 0, 1.0},       // from 0.999 up to 1 it counts as 1
        {1.25, 2.0, 0, 1.25},
        {0.5, 2.0, 1, 0.5},
        {0.0005, -1.0, 1, 1000000.0},  // no factor above 0.001
    };
    Kraefte({{0.0, 1.0}, {0.0, 1.0}});
    for (const Fall& c : faelle) {
        r_->Ergebnisse[0].faktor = c.a;
        r_->Ergebnisse[1].faktor = c.b;
        EXPECT_EQ(c.code, Calc_Sicherheit_Min_15(r_.get())) << c.a;
        EXPECT_DOUBLE_EQ(c.minimum, r_->Sicherheit_Min) << c.a;
    }
}

TEST_F(Kern, StrainStateOfANetThatCannotCarryItTriesOnce)
{
    // A membrane (two directions, two records per point) in the strain-state mode with a
    // moment far beyond its 1 cm² layers: the net adds no steel, so one search per record.
    r_->Querschnittstyp = QT_SCHEIBE;
    r_->Breite = 100.0;
    r_->Hoehe = 20.0;
    r_->Betonflaeche = 0.2;
    r_->Achsabstand_Oben_2 = r_->Achsabstand_Unten_2 = 5.0;
    r_->Berechnungsart = BA_DEHNUNG;
    ASSERT_EQ(0, Calc_Materialgesetze(&r_->Materialien, 0));
    Kraefte({{0.0, 900.0}, {0.0, 900.0}});
    for (double& a : r_->Bewehrung_Lage) a = 1e-4;
    auto* ctx = static_cast<QuerschnittKontext*>(
        JUVCalloc("test", __LINE__, __func__, 1, sizeof(QuerschnittKontext)));
    Init_QuerschnittKontext(ctx);
    ASSERT_EQ(1, Setup_QuerschnittKontext(ctx, 0, 20, 100, 0, 0, 0, 0, 5, 5, -1.0,
                                          &r_->Materialien));
    ctx->zs = 0.1;
    // The cost of one failed search on this section.
    const double areas[2] = {1e-4, 1e-4}, depths[2] = {0.15, 0.05};
    double et, eb;
    const long vor = SchnittgroessenAuswertungen;
    ASSERT_NE(0, Calc_Dehnungszustand(ctx, areas, depths, 2, 0.0, 900.0, 0, &et, &eb));
    const long eine = SchnittgroessenAuswertungen - vor;

    const long start = SchnittgroessenAuswertungen;
    EXPECT_EQ(0, Calc_Kern_15(r_.get(), 0, &ctx, 2, 4));
    EXPECT_LE(SchnittgroessenAuswertungen - start, 2 * eine + 10);
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(r_->Ergebnisse[i].flags & 0x40) << i;
    EXPECT_DOUBLE_EQ(1e-4, r_->Bewehrung_Lage[0]);  // nothing was added
    JUVFree("test", __LINE__, __func__, ctx);
}

// The strain-state mode on a circle (radius 50 cm) whose laws were never completed (f_y = E_s =
// ε_su = 0, ε_cu = 0): the capacity search started with the step (ε_su - ε_cu) / 2 = 0, every walk
// used up its 100 000 steps, and the search with added steel tried 1000 times (more than a minute
// of CPU). The entry refuses the set; the core on its own ends: the search refuses the laws
// before any integration (code 1), the record is marked failed after its 1000 tries of some 42
// evaluations each (bounded here by 100 000 against the 200 000 of one walk pair before).
TEST_F(Kern, StrainStateOfACircleWithEmptyLawsEnds)
{
    r_->Querschnittstyp = QT_KREIS;
    r_->Berechnungsart = BA_DEHNUNG;
    r_->Materialien.Normfamilie = 0;  // the entry takes the set as it stands
    Kraefte({{-176.0, 35.7}});
    r_->Bewehrung_Vorgabe[0] = r_->Bewehrung_Vorgabe[1] = 10.0;
    File listing(std::tmpfile());
    EXPECT_EQ(1, Calc_15_Nachweise(r_.get(), listing.get()));
    EXPECT_EQ(" Fehler bei der Materialzuordnung !\n", All_Of(listing.get()));

    auto* ctx = static_cast<QuerschnittKontext*>(JUVCalloc("test", __LINE__, __func__, 1, sizeof(QuerschnittKontext)));
    Init_QuerschnittKontext(ctx);
    ASSERT_EQ(1, Setup_QuerschnittKontext(ctx, QT_KREIS, 50, 30, 0, 0, 0, 0, 5, 5, -1.0, &r_->Materialien));
    const double areas[2] = {1e-3, 1e-3}, depths[2] = {0.05, 0.95};
    double lambda, et, eb;
    long vor = SchnittgroessenAuswertungen;
    EXPECT_EQ(TRAGLAST_KEIN_START, Calc_Traglastfaktor(ctx, areas, depths, 2, -176.0, 35.7, 0, &lambda, &et, &eb));
    EXPECT_EQ(1, Calc_Traglastfaktor_Grenzfall(ctx, areas, depths, 2, -176.0, 0.0, 0, &lambda, &et, &eb));
    EXPECT_EQ(vor, SchnittgroessenAuswertungen);

    vor = SchnittgroessenAuswertungen;
    for (double& a : r_->Bewehrung_Lage) a = 1e-3;
    EXPECT_EQ(0, Calc_Kern_15(r_.get(), 0, &ctx, 1, 2));
    EXPECT_TRUE(r_->Ergebnisse[0].flags & 0x40);
    EXPECT_LE(SchnittgroessenAuswertungen - vor, 100000) << SchnittgroessenAuswertungen - vor;
    JUVFree("test", __LINE__, __func__, ctx);
}

TEST_F(Kern, RobustnessRecordIsDesignedForTheCrackingMomentWithTheCharacteristicStrength)
{
    // Robustness reinforcement: M_cr = fctm · W with fctm = 0.3 · 30^(2/3) MN/m² and
    // W = 0.3 · 0.5² / 6 m³ (36.2 kNm), designed with fyk 500 MN/m² (no hardening); only the
    // positive record stays, as no record needs a negative moment.
    const double Mcr = 300.0 * std::pow(30.0, 2.0 / 3.0) * 0.3 * 0.25 / 6.0;
    r_->Mindestbewehrung_Option = 1.0;
    Kraefte({{0.0, 20.0}});
    Calc_15_Nachweise(r_.get(), nullptr);
    ASSERT_EQ(2, r_->Schnittgroessen.Anzahl);
    EXPECT_NEAR(Mcr, r_->Schnittgroessen.Kraefte[1].w[2], 1e-9);
    const Calc15Ergebnis& e = r_->Ergebnisse[1];
    EXPECT_TRUE(e.flags & 0x4);
    const Handbemessung h = Hand(Mcr, 0.30, 0.45, 500000.0, 1.0);
    EXPECT_NEAR(h.As, e.As1_bemessung, 0.01 * h.As);
    EXPECT_GE(r_->As_Biegung[0], h.As * 0.99);
    // The 20 kNm record (domain 2) with the design laws.
    const Handbemessung h20 = Hand(20.0, 0.30, 0.45);
    EXPECT_NEAR(h20.As, r_->Ergebnisse[0].As1_bemessung, 0.01 * h20.As);
}

TEST_F(Kern, LinksOfTheShearStageAgreeWithTheTrussModel)
{
    // V 200 kN at M 150 kNm, strut angle given 30°: z = d - ka x of the bending design, bounded
    // by d - 2 c_v,l = 0.39 m (DIN 1045-1 10.3.4(2), c_v,l 3 cm from the axis distance 5 cm
    // without a cover given), asw = V / (z fywd cot θ); the links then carry V again.
    const Handbemessung h = Hand(150.0, 0.30, 0.45);
    ASSERT_GT(0.45 - kBlockKa * h.x, 0.39);  // the bound governs
    const double z = 0.39;
    const double asw = 200.0 / (z * kFyd * std::sqrt(3.0)) * 1e4;  // cm²/m
    Kraefte({{0.0, 150.0}});
    r_->Schnittgroessen.Kraefte[0].w[7] = 200.0;
    r_->Schubnachweis = 1;
    r_->Druckstrebenwinkel = 30.0;
    r_->Buegelstahl_Index = 4;  // B500
    Calc_15_Nachweise(r_.get(), nullptr);
    const Calc15Ergebnis& e = r_->Ergebnisse[0];
    EXPECT_NEAR(asw, e.schub_1[SB1_BUEGEL], 0.01 * asw);
    EXPECT_NEAR(200.0, e.schub_2[SB2_KAPAZITAET], 2.0);
    EXPECT_NEAR(asw, r_->Schub_Maxima[0], 0.01 * asw);
    EXPECT_NEAR(30.0, e.schub_1[11], 1e-9);  // θ

    // A record without shear keeps its block as reset.
    Kraefte({{0.0, 150.0}, {0.0, 2000.0}});
    r_->Schnittgroessen.Kraefte[1].w[7] = 200.0;
    Calc_15_Nachweise(r_.get(), nullptr);
    EXPECT_EQ(0.0, r_->Ergebnisse[0].schub_1[SB1_BUEGEL]);
    EXPECT_EQ(-1.0, r_->Ergebnisse[0].schub_3[15]);
    // The second exceeds the maximum ratio: its block reads -1.
    EXPECT_TRUE(r_->Ergebnisse[1].flags & 0x8);
    EXPECT_EQ(-1.0, r_->Ergebnisse[1].schub_1[SB1_BUEGEL]);
    EXPECT_EQ(-1, r_->Ergebnisse[1].schub_codes[0]);
}

TEST_F(Kern, ColumnFireCheckOfTheHandDesignedReinforcementIsFullyUtilised)
{
    // Method 0: u = 1 / s under the design forces with the case's totals; the hand-designed
    // 8.1 cm² under 150 kNm gives u = 1, half the moment about 0.5; nothing is added.
    const Handbemessung h = Hand(150.0, 0.30, 0.45);
    r_->Materialien.Gamma_C = 1.5;
    r_->Materialien.Gamma_S = 1.15;
    ASSERT_EQ(0, Calc_Materialgesetze(&r_->Materialien, 0));
    Kraefte({{0.0, 150.0}, {0.0, 75.0}});
    r_->Feuerwiderstand_Nachweis = 1;
    r_->Feuerwiderstand_Verfahren = 0;
    r_->As_Gesamt[0] = h.As;
    r_->As_Summe = h.As;
    QuerschnittKontext ctx;
    Init_QuerschnittKontext(&ctx);
    ASSERT_EQ(1, Setup_QuerschnittKontext(&ctx, 0, 50, 30, 0, 0, 0, 0, 5, 5, 25,
                                          &r_->Materialien));
    Calc_Stuetzen_Brand_15(r_.get(), &ctx, 1, 2, 2);
    EXPECT_NEAR(1.0, r_->Ergebnisse[0].brand_ausnutzung, 0.01);
    EXPECT_NEAR(0.5, r_->Ergebnisse[1].brand_ausnutzung, 0.03);
    EXPECT_NEAR(1.0, r_->Sicherheit_Min, 0.01);
    EXPECT_EQ(h.As, r_->As_Gesamt[0]);
    EXPECT_EQ(0u, r_->Ergebnisse[0].flags2 & 0x1);
}

TEST_F(Kern, NetPointBelowTheMinimumLinksIsRaisedToIt)
{
    // A plate point (four records, two directions) with links per direction: the minimum is
    // 60 · b · ρw,min with ρw,min = ρ-factor · fctm / fyk (B500 links, α 90°). Half of it in
    // the point: every link doubles and gets 0x4000.
    MaterialSet& m = r_->Materialien;
    m.Beton[0].Fctm = 2.9;
    m.Nad->Rho_w_min = 1.0;
    r_->Querschnittstyp = QT_PLATTE;
    r_->Breite = 100.0;
    r_->Buegel_Je_Richtung = 1;
    r_->Buegel_Variante = 1;
    r_->Buegelwinkel = 90.0;
    r_->Buegelstahl_Index = 2;
    const double minimum = 60.0 * 100.0 * 2.9 / 500.0;  // cm²/m
    Kraefte({{0, 1}, {0, 1}, {0, 1}, {0, 1}});
    const double links[4] = {minimum / 4.0, minimum / 8.0, minimum / 4.0, 0.0};
    for (int i = 0; i < 4; ++i) r_->Ergebnisse[i].schub_1[SB1_BUEGEL] = links[i];
    Calc_Schub_Netzpunkte_15(r_.get(), 4, 2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(2.0 * links[i], r_->Ergebnisse[i].schub_1[SB1_BUEGEL], 1e-9) << i;
        EXPECT_TRUE(r_->Ergebnisse[i].flags & 0x4000) << i;
    }
    EXPECT_EQ(0.0, r_->Ergebnisse[3].schub_1[SB1_BUEGEL]);
    EXPECT_NEAR(minimum, r_->Schub_Maxima[0], 1e-9);
    EXPECT_NEAR(minimum, r_->Schub_Maxima_2[0], 1e-9);
}

TEST_F(Kern, GoverningShearResultOfANetPoint)
{
    // Old codes: links within 0.001 count as equal, then the larger design shear wins; the
    // governing block goes to every record of the point.
    r_->Materialien.Normfamilie = 0;
    r_->Querschnittstyp = QT_SCHEIBE;
    Kraefte({{0, 1}, {0, 1}});
    Calc15Ergebnis* e = r_->Ergebnisse;
    e[0].schub_1[SB1_BUEGEL] = 4.0005, e[0].schub_2[SB2_TOR] = 100.0;
    e[1].schub_1[SB1_BUEGEL] = 4.0, e[1].schub_2[SB2_TOR] = 120.0;
    Calc_Schub_Netzpunkte_15(r_.get(), 2, 2);
    EXPECT_EQ(4.0, e[0].schub_1[SB1_BUEGEL]);
    EXPECT_EQ(120.0, e[0].schub_2[SB2_TOR]);
    // A clearly larger link value wins.
    e[0].schub_1[SB1_BUEGEL] = 4.01;
    Calc_Schub_Netzpunkte_15(r_.get(), 2, 2);
    EXPECT_EQ(4.01, e[1].schub_1[SB1_BUEGEL]);
}

TEST_F(Kern, EmptyRecordsAndTheMinimumPerLayerOfTheServiceabilityMode)
{
    // A record without forces stays as reset, without a failure flag.
    Kraefte({{0.0, 150.0}, {0.0, 0.0}});
    Calc_15_Nachweise(r_.get(), nullptr);
    EXPECT_EQ(0u, r_->Ergebnisse[1].flags);
    EXPECT_EQ(0.0, r_->Ergebnisse[1].lastfaktor);
    EXPECT_EQ(0.0, r_->Ergebnisse[1].As1);

    // Serviceability mode: a layer whose bending As is -1 keeps it; the other is raised to the
    // case's minimum and counted in the total.
    r_->Berechnungsart = BA_GEBRAUCH;
    r_->As_Biegung[0] = -1.0;
    r_->As_Biegung[1] = 2.0;
    Mindestbewehrung_Lagen[0] = Mindestbewehrung_Lagen[1] = 3.0;
    QuerschnittKontext ctx;
    Init_QuerschnittKontext(&ctx);
    ASSERT_EQ(1, Setup_QuerschnittKontext(&ctx, 0, 50, 30, 0, 0, 0, 0, 5, 5, -1.0,
                                          &r_->Materialien));
    QuerschnittKontext* p = &ctx;
    Calc_Kern_15(r_.get(), 0, &p, 1, 2);
    EXPECT_EQ(-1.0, r_->As_Biegung_Vorher[0]);
    EXPECT_EQ(-1.0, r_->As_Biegung[0]);
    EXPECT_EQ(2.0, r_->As_Biegung_Vorher[1]);
    EXPECT_EQ(3.0, r_->As_Biegung[1]);
    EXPECT_EQ(3.0, r_->As_Summe);
}

TEST_F(Kern, GivenMinimumOfDesignModeTwo)
{
    // The given bottom reinforcement is designed with: 4 cm² are topped up to the hand design's
    // total, 10 cm² suffice alone (0x80000).
    const Handbemessung h = Hand(150.0, 0.30, 0.45);
    Kraefte({{0.0, 150.0}});
    r_->Bemessungsmodus = 2;
    r_->Bewehrung_Vorgabe[1] = 4.0;
    Calc_15_Nachweise(r_.get(), nullptr);
    EXPECT_NEAR(h.As, r_->Ergebnisse[0].As1, 0.01 * h.As);
    EXPECT_EQ(0u, r_->Ergebnisse[0].flags & 0x80000);
    r_->Bewehrung_Vorgabe[1] = 10.0;
    Calc_15_Nachweise(r_.get(), nullptr);
    EXPECT_NEAR(10.0, r_->Ergebnisse[0].As1, 1e-6);
    EXPECT_TRUE(r_->Ergebnisse[0].flags & 0x80000);
}

TEST(Calc15Kern, StepOfTheColumnFireCheck)
{
    // Limit L 1.0: up to 1.1 · L the step is 0.1 cm², above it 1.0 cm².
    EXPECT_DOUBLE_EQ(0.1, Calc_Brand_Schritt_15(1.05, 1.0));
    EXPECT_DOUBLE_EQ(0.1, Calc_Brand_Schritt_15(1.1, 1.0));
    EXPECT_DOUBLE_EQ(1.0, Calc_Brand_Schritt_15(1.2, 1.0));
}

TEST(Calc15Kern, FindingsOfTheShearDesignAsResultFlags)
{
    struct Fall {
        int32_t antwort;
        bool netz;
        uint32_t flags, flags2;
    } faelle[] = {
        {0x2, false, 0x4000, 0},
        {0x8 | 0x20, false, 0x1000 | 0x2000, 0},
        {0x400, false, 0x1000000, 0},
        {0x400, true, 0, 0},  // not for nets
        {0x800, false, 0x80000000u, 0},
        {0x200 | 0x1000 | 0x80000, false, 0, 0x200 | 0x4 | 0x4000},
        {0x1 | 0x80 | 0x100, false, 0, 0},  // maxima and the longitudinal reinforcement: elsewhere
    };
    for (const Fall& c : faelle) {
        uint32_t f = 0, f2 = 0;
        Map_Schub_Bits_15(c.antwort, c.netz, &f, &f2);
        EXPECT_EQ(c.flags, f) << std::hex << c.antwort;
        EXPECT_EQ(c.flags2, f2) << std::hex << c.antwort;
    }
}

// T-beam h 50 cm, web 30 cm, flange 60 x 25 cm, d 45 cm, d2 5 cm, x/d limited to 0.45, M 700 kNm.
// Hand design with the parabola-rectangle block at εc 3.5 ‰ (α 0.80952, ka 0.41597): x = 0.2025 m
// lies in the flange, C = α fcd beff x = 1672.06 kN at z = d - ka x = 0.365766 m carries
// 611.58 kNm; the rest 88.42 kNm over d - d2 = 0.40 m needs F_s2 = 221.05 kN at εs2 =
// 3.5 (x - d2) / x = 2.636 ‰ (σ 435.22 MN/m²): A_s2 = 5.079 cm²; εs1 = 3.5 (d - x) / x =
// 4.278 ‰ (σ 436.79): A_s1 = (C + F_s2) / σ = 43.342 cm². The record carries 0x1 (x/d at the
// limit) but not 0x20: under the partial-factor codes 0x20 marks a compression layer larger
// than the tension layer (the listing's "Druckbewehrung überprüfen"); DIN 1045-1 and EN 1992-1-1
// set no rule on compression reinforcement that is smaller than the tension reinforcement. With
// N -3000 kN the compression layer is the larger one and the record is marked.
TEST_F(Kern, CompressionReinforcementOfATBeamAtTheLimitOfTheCompressionZone)
{
    struct Fall {
        double N, As1, As2;  // kN; cm², -1 not checked
        uint32_t marke;
    } faelle[] = {{0.0, 43.342, 5.079, 0u}, {-3000.0, -1.0, -1.0, 0x20u}};
    for (const Fall& f : faelle) {
        r_->Querschnittstyp = QT_PLATTENBALKEN;
        r_->Gurtdicke = 25.0, r_->Gurtbreite = 60.0;
        r_->Betonflaeche = 0.225;
        r_->Grenz_Druckzonenhoehe = 0.45;
        Kraefte({{f.N, 700.0}});
        ASSERT_EQ(0, Calc_15_Nachweise(r_.get(), nullptr)) << f.N;
        const Calc15Ergebnis& e = r_->Ergebnisse[0];
        EXPECT_NEAR(0.45, e.xd, 1e-6) << f.N;
        EXPECT_TRUE(e.flags & 0x1u) << f.N;
        EXPECT_EQ(f.marke, e.flags & 0x20u) << f.N;
        if (f.As1 > 0.0) {
            EXPECT_NEAR(f.As1, e.As1, 0.002 * f.As1);
            EXPECT_NEAR(f.As2, e.As2, 0.002 * f.As2);
        } else {
            EXPECT_GT(e.As2, e.As1 + 0.001);
        }
    }
}

}  // namespace
