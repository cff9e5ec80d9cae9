// Shear support routines against hand values: EN 1992-1-1 6.2.2 VRd,c, the links' capacity
// VRd,s = Asw/s z fywd cot θ (6.8), the minimum ratios, column links and the torsion table.
#include <gtest/gtest.h>

#include <cmath>

#include "stbnch/proofs/schub_hilfen.h"
#include "stbnch/proofs/tests/schub_satz.h"

TEST(SchubHilfen, VRdCtAfterEn1992Clause622)
{
    SchubSatz s;
    int32_t wort = -1;
    // d 550 mm, bw 300 mm, Asl 1000 mm², no axial force, CRd,c / γc = 0.15 / 1.5:
    // k = 1 + √(200/550) = 1.6030, ρl = 0.00606, v = 0.1 · 1.6030 · (100 · 0.00606 · 30)^(1/3)
    // = 0.4215 N/mm², VRd,c = 0.4215 · 300 · 550 = 69.55 kN.
    EXPECT_NEAR(69.55, Calc_VRd_ct(&s.m, 1, 550, 300, 1000, 0.0, 1.0, &wort), 0.01);
    EXPECT_EQ(0, wort);
    // The recommended values CRd,c 0.18, k1 0.15, vmin 0.035 k^1.5 fck^0.5 under 2 N/mm² of
    // compression: (0.12 · 1.6030 · 2.6295 + 0.15 · 2) · 300 · 550 = 132.96 kN (vmin 0.389 does
    // not govern).
    s.m.Nad->Basis = 0;
    s.m.Nad->C_Rd_c = 0.18;
    s.m.Nad->K1_Querkraft = 0.15;
    s.m.Nad->Ny_min = 0.0525;
    s.m.Nad->Form_Ny_min = 2;
    EXPECT_NEAR(132.96, Calc_VRd_ct(&s.m, 1, 550, 300, 1000, -2.0, 1.0, &wort), 0.01);
    EXPECT_EQ(0, wort);
    // Asl 100 mm², σcp -2, annex vmin 0.035 / γc: vmin = 0.02333 · 1.6030^1.5 · √30 = 0.2594
    // governs over 0.1956; (0.2594 + 0.12 · 2) · 165000 = 82.40 kN.
    s.m.Nad->C_Rd_c = 0.15;
    s.m.Nad->K1_Querkraft = 0.12;
    s.m.Nad->Ny_min = 0.035;
    EXPECT_NEAR(82.40, Calc_VRd_ct(&s.m, 1, 550, 300, 100, -2.0, 1.0, &wort), 0.01);
    EXPECT_EQ(0x10000, wort);
    // Without the vmin flag the plain formula, times the factor.
    EXPECT_NEAR(0.5 * (0.1 * 1.6030227 * std::cbrt(100 * 100.0 / 165000 * 30) + 0.24) * 165,
                Calc_VRd_ct(&s.m, 0, 550, 300, 100, -2.0, 0.5, nullptr), 1e-3);
}

TEST(SchubHilfen, LinkCapacityAndJointResistance)
{
    SchubSatz s;
    SchubbemessungRecord r = Rechteck_30_60(&s.m, 200.0);
    r.z = 49.5;
    r.theta = 20.40064;
    // VRd,s = asw z fywd cot θ = 3.456 cm²/m · 0.495 m · 434.78 N/mm² · 2.689 / 10 = 200.0 kN.
    EXPECT_NEAR(200.0, Calc_Buegel_Tragfaehigkeit(&r, 3.456, 0), 0.05);
    // Joint, German annex: a fywd (cos α + 1.2 μ sin α) with μ 0.7 (roughness class 1):
    // 0.3456 · 434.78 · 0.84 = 126.2 N/mm.
    r.fuge_rauigkeit = 1;
    EXPECT_NEAR(126.2, Calc_Buegel_Tragfaehigkeit(&r, 3.456, 1), 0.05);
    EXPECT_EQ(0.0, Calc_Buegel_Tragfaehigkeit(&r, 0.0005, 0));
    // α 30° is used and written back as 45°: sin α (cot θ + cot α) = 0.7071 · 3.689.
    r.alpha = 30.0;
    EXPECT_NEAR(3.456 / 1000 * (500 / 1.15) * 49.5 * 0.70710678 * (1 / std::tan(20.40064 * M_PI / 180) + 1),
                Calc_Buegel_Tragfaehigkeit(&r, 3.456, 0), 1e-3);
    EXPECT_EQ(45.0, r.alpha);
    r.buegelstahl = 14;
    EXPECT_EQ(-1.0, Calc_Buegel_Tragfaehigkeit(&r, 3.456, 0));
    r.buegelstahl = 4;
    s.m.Normkennung_Oenorm = 1;
    EXPECT_EQ(-1.0, Calc_Buegel_Tragfaehigkeit(&r, 3.456, 0));
    s.m.Normkennung_Oenorm = 0;
    s.m.Normfamilie = 0;
    EXPECT_EQ(-1.0, Calc_Buegel_Tragfaehigkeit(&r, 3.456, 0));
}

TEST(SchubHilfen, MinimumShearRatios)
{
    NadEC2Parameter n{};
    n.Basis = 1;
    n.Rho_w_min = 0.08;
    struct Fall {
        int familie, basis;
        double erwartet;
    } faelle[] = {
        {3, 1, 0.15 * 2.9 / 500},          // ÖNORM 0.00087
        {4, 1, 0.16 * 2.9 / 500},          // German annex 0.000928
        {4, 0, 0.08 * std::sqrt(30.0) / 500},  // EN 1992-1-1 (9.5N) 0.000876
        {21, 0, 0.08 * std::sqrt(30.0) / 500},
        {1, 0, 0.08 * 2.9 / 500},
        {0, 0, 0.0},
    };
    for (const Fall& f : faelle) {
        n.Basis = f.basis;
        EXPECT_NEAR(f.erwartet, Calc_Min_Schubbewehrungsgrad(f.familie, 30, 2.9, 500, &n), 1e-9)
            << f.familie;
    }
    EXPECT_NEAR(0.00087, Calc_Min_Schubbewehrungsgrad(3, 30, 2.9, 500, &n), 1e-8);
    EXPECT_EQ(0.0, Calc_Min_Schubbewehrungsgrad(4, 30, 2.9, 0.0005, &n));
}

TEST(SchubHilfen, ColumnLinks)
{
    // ds 16: link 6 mm (two legs 0.5655 cm²), s = min(12 · 1.6, 40, 30) = 19.2 cm: 2.945 cm²/m.
    EXPECT_NEAR(2.945, Calc_Min_Buegel_Stuetze(16, 0, 40, 50, 0, 1.0), 0.0005);
    // Within 0.4 m of a slab (below the larger side 50 cm) the spacing is 0.6 · 19.2 cm.
    EXPECT_NEAR(2.945 / 0.6, Calc_Min_Buegel_Stuetze(16, 0, 40, 50, 0, 0.4), 0.001);
    // ds 10: link 6 mm, spacing from 12 mm bars 14.4 cm.
    EXPECT_NEAR(M_PI / 2 * 0.36 / 0.144, Calc_Min_Buegel_Stuetze(10, 0, 40, 50, 0, 1.0), 1e-9);
    // Bundles of 32 mm bars take 12 mm links: π/2 · 1.44 cm² over min(38.4, 40, 30) = 30 cm.
    EXPECT_NEAR(M_PI / 2 * 1.44 / 0.30, Calc_Min_Buegel_Stuetze(32, 1, 40, 50, 0, 1.0), 1e-9);
}

TEST(SchubHilfen, TorsionTableOfARectangle)
{
    double WT = 0, IT = 0;
    // h/b = 2: α 0.229, β 0.246: WT = 0.246 · 30² · 60, IT = 0.229 · 30³ · 60.
    Calc_Torsion_Rechteck_Tabelle(30, 60, &WT, &IT);
    EXPECT_NEAR(13284.0, WT, 1e-6);
    EXPECT_NEAR(370980.0, IT, 1e-6);
    // h/b 20 beyond the table: 1/3 (0.333) for both.
    Calc_Torsion_Rechteck_Tabelle(10, 200, &WT, &IT);
    EXPECT_NEAR(6660.0, WT, 1e-6);
    // Between rows: h/b 2.5 gives β (0.246 + 0.267) / 2.
    Calc_Torsion_Rechteck_Tabelle(20, 50, &WT, &IT);
    EXPECT_NEAR(0.2565 * 400 * 50, WT, 1e-9);
    // A square below the first row.
    Calc_Torsion_Rechteck_Tabelle(30, 30, &WT, &IT);
    EXPECT_NEAR(0.208 * 27000, WT, 1e-9);
    EXPECT_NEAR(0.14 * 810000, IT, 1e-9);
}

TEST(SchubHilfen, UncrackedResistance)
{
    // DIN 1045-1, C30/37: fctd = 0.7 · 2.9 / 1.5 = 1.3533 N/mm² (below 2.7 / 1.5), accepted
    // principal tension 1.0. Rectangle 30 × 60 cm without Asl under N -500 kN: σcp = -2.778.
    // State-I principal tension at mid-depth: τ = 1.5 · 10 V / 1800, σI = σcp / 2 + √(σcp² / 4 + τ²).
    SchubSatz s;
    s.din();
    struct Fall {
        double V, M, xi;
        int32_t bits;
        double z, VRd_ct;
    } faelle[] = {
        // V 120: σI 0.3225 uncracked; z = ⅔ · 60 = 40 cm,
        // VRd,ct = √((1.3533 + 2.778) · 1.3533) · 300 · 400 / 1000 = 283.74 kN.
        {120.0, 0.0, 0.0, 0, 40.0, 283.74},
        // x = 0.5 · 55 = 27.5 cm with M 50 kNm (σI stays below 0.37): the section is cut at x,
        // Ac 825 cm², σcp -6.061, z 18.33 cm, VRd,ct = √(7.414 · 1.3533) · 300 · 183.3 / 1000
        // = 174.22 kN.
        {120.0, 50.0, 0.5, 0x2000, 18.333, 174.22},
        // V 300: σI 1.471 above 1.0, cracked.
        {300.0, 0.0, 0.0, 9, 0.0, 0.0},
    };
    for (const Fall& f : faelle) {
        SchubbemessungRecord r = Rechteck_30_60(&s.m, f.V);
        r.Asl = 0.0;
        r.N = -500.0;
        r.M = f.M;
        r.xi = f.xi;
        EXPECT_EQ(f.bits, Calc_VRd_ct_Zustand_I(&r)) << f.V << " " << f.M;
        if (f.bits == 9) continue;
        EXPECT_NEAR(f.z, r.z, 0.001) << f.M;
        EXPECT_NEAR(f.VRd_ct, r.VRd_ct[0], 0.01) << f.M;
        EXPECT_NEAR(1.35333, r.fctd, 1e-5);
    }
    // A reinforced section is never taken as uncracked.
    SchubbemessungRecord r = Rechteck_30_60(&s.m, 120.0);
    r.N = -500.0;
    EXPECT_EQ(9, Calc_VRd_ct_Zustand_I(&r));
}

TEST(SchubHilfen, CheckedPrincipalStressesExchangeTheSecondAndFourthOutput)
{
    // 30 × 60 cm, N -100 kN, V -50 kN: σN -0.5556, τmax 1.5 · 10 · 50 / 1800 = 0.4167 at
    // mid-depth, √(σN² + 4τ²) = 1.0015: σI 0.2230, σII -0.7785.
    double a = 1, b = 1, c = 1, d = 1;
    EXPECT_EQ(1, Calc_Hauptspannungen_Geprueft(0, 60, 30, 0, 0, 7, 7, 7, 7, 7, 7, 7, 7, -100, 0,
                                               -50, &a, &b, &c, &d));
    EXPECT_NEAR(0.2230, a, 0.0001);
    EXPECT_NEAR(1.0015, b, 0.0001);  // the largest sum of magnitudes
    EXPECT_NEAR(0.4167, c, 0.0001);
    EXPECT_NEAR(-0.7785, d, 0.0001);  // the smallest principal stress
    // The general section has no principal stresses: 0, outputs cleared.
    EXPECT_EQ(0, Calc_Hauptspannungen_Geprueft(4, 60, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -100, 0,
                                               -50, &a, &b, &c, &d));
    EXPECT_EQ(0.0, std::fabs(a) + std::fabs(b) + std::fabs(c) + std::fabs(d));
}
