// The design by shear stresses of DIN 1045 (1988) against hand calculations: τ0 = V / (1.75 bw z)
// with z = 0.875 d, the shear ranges of the class table, links asw = τ bw / (βs / 1.75), torsion
// τT = T / WT and asw,T = T / (2 Ak βs / 1.75), members in compression by their state-I principal
// stresses, the unreinforced section; and the entry's checks of invalid input.
#include <gtest/gtest.h>

#include "stbnch/proofs/tests/schub_satz.h"

namespace {

// B 35 (class 2: τ012 1.0, τ02 2.4, τ03 4.0 N/mm²) under DIN 1045, BSt 500 links, force factor 1.
struct AltSatz {
    SchubSatz s;
    AltSatz()
    {
        s.m.Normfamilie = 0;
        s.m.Normkennung_EC2 = 0;
        s.m.Beton[0].Klassenindex = 2;
        s.m.Beton[0].Fck = 35.0;
        s.m.Beton[0].Fcd = 23.0;
    }
    SchubbemessungRecord rechteck(double V)
    {
        SchubbemessungRecord r = Rechteck_30_60(&s.m, V);
        r.Asl = 1.0;  // the force factor of this design
        return r;
    }
};

}  // namespace

TEST(SchubAlt, ShearRangesAndLinksOfABeam)
{
    struct Fall {
        double V;
        int abdeckung;
        double tau0, tau, grenze, asw;
        int bereich;
        int32_t bits;
    } faelle[] = {
        // τ0 = 100 / 1.75 / (30 · 48.125) · 10 = 0.3958 below τ012 1.0: range 1.
        {100, 0, 0.3958, 0.3958, 1.0, 4.156, 1, 0},
        // Reduced coverage in range 1: 0.4 τ0.
        {100, 1, 0.3958, 0.1583, 1.0, 1.662, 1, 0},
        // τ0 1.187 below τ02 2.4: range 2; mode 1: max(τ0² / τ02, 0.4 τ0) = 0.5875.
        {300, 0, 1.187, 1.187, 2.4, 12.47, 2, 0},
        {300, 1, 1.187, 0.5875, 2.4, 6.168, 2, 0},
        // τ0 3.166 below τ03 4.0: range 3, asw = 175 · 30 · 3.166 / 500 = 33.25.
        {800, 0, 3.166, 3.166, 4.0, 33.25, 3, 0},
    };
    AltSatz a;
    for (const Fall& f : faelle) {
        SchubbemessungRecord r = a.rechteck(f.V);
        r.mindestbuegel = f.abdeckung;
        EXPECT_EQ(f.bits, Calc_Schubbemessung(0, &r)) << f.V;
        EXPECT_NEAR(48.125, r.z, 1e-9);
        EXPECT_NEAR(48.125, r.Asl, 1e-9);
        EXPECT_NEAR(f.tau0, r.VRd_ct[0], 0.0005) << f.V;
        EXPECT_NEAR(f.tau, r.rho_l[0], 0.0005) << f.V;
        EXPECT_EQ(f.grenze, r.VRd_max) << f.V;
        EXPECT_NEAR(f.asw, r.asw[0], 0.005) << f.V;
        EXPECT_EQ(f.bereich, r.bereich[0]) << f.V;
    }
}

TEST(SchubAlt, ShallowMemberAboveTau02FailsInRange2)
{
    // h 25 cm, d 22: τ0 = 300 / 1.75 / (30 · 19.25) · 10 = 2.968 between τ02 and τ03.
    AltSatz a;
    SchubbemessungRecord r = a.rechteck(300);
    r.h = 25.0;
    r.d = r.d_2 = r.d_3 = 22.0;
    EXPECT_EQ(0x9, Calc_Schubbemessung(0, &r));
    EXPECT_NEAR(2.968, r.VRd_ct[0], 0.0005);
    EXPECT_EQ(2, r.bereich[0]);
    EXPECT_EQ(2.4, r.VRd_max);
}

TEST(SchubAlt, TorsionOfTheRectangle)
{
    AltSatz a;
    // TEd 10: τT = 10 / 1.75 / WT, WT = 0.246 · 30² · 60 = 13284 cm³: 0.430 N/mm² ≤ τ02 / 4:
    // no torsion links; interaction τT / τ02 + τ0 / τ03 = 0.179 + 0.099 = 0.278.
    SchubbemessungRecord r = a.rechteck(100);
    r.TEd = 10.0;
    EXPECT_EQ(0x10, Calc_Schubbemessung(0, &r));
    EXPECT_NEAR(0.430, r.VEd_TV[0], 0.0005);
    EXPECT_EQ(0.0, r.asw_T[0]);
    EXPECT_NEAR(0.278, r.interaktion[0], 0.0005);
    // TEd 40: core 20 × 50 cm (tef 2 · 5 cm), asw,T = 40 kNm / (2 · 1000 cm² · 500 N/mm²)
    // = 4.0 cm²/m, Asl,T = 4.0 · 140 cm / 100 = 5.6 cm².
    r = a.rechteck(100);
    r.TEd = 40.0;
    EXPECT_EQ(0, Calc_Schubbemessung(0, &r));
    EXPECT_NEAR(4.0, r.asw_T[0], 1e-9);
    EXPECT_NEAR(5.6, r.Asl_T[0], 1e-9);
    EXPECT_NEAR(10.0, r.t_ef, 1e-12);
    // TEd 58 with VEd 1: τT = 2.495 above τ02 2.4: no torsion steel, no interaction.
    r = a.rechteck(1);
    r.TEd = 58.0;
    EXPECT_EQ(0x61, Calc_Schubbemessung(0, &r));
    EXPECT_NEAR(2.495, r.VEd_TV[0], 0.0005);
    EXPECT_EQ(0.0, r.asw_T[0]);
    EXPECT_EQ(0.0, r.interaktion[0]);
    // The joint lowers τ02 to 0.7 τ012 = 0.7, for torsion too: τT 1.72 fails.
    r = a.rechteck(100);
    r.TEd = 40.0;
    r.fuge = 1;
    EXPECT_EQ(0x61, Calc_Schubbemessung(0, &r));
    EXPECT_EQ(1, r.bereich[0]);  // range 2 of the lowered limits, lowered by one
}

TEST(SchubAlt, MemberInCompression)
{
    // Compression zone over the whole depth: z = ⅔ h = 40 cm, τ0 = 10 V' / (bw z) with
    // V' = 100 / 1.75 = 57.14 kN: 0.4762 N/mm², range 0, τ = max(σI, 0.4 τ0). State-I stresses of
    // the 30 × 60 cm rectangle at mid-depth (N in kN, V' in kN, A 1800 cm²): σN = 10 N / A,
    // τ = 1.5 · 10 V' / A = 0.4762, σI,II = σN / 2 ± √(σN² / 4 + τ²), sum |σI| + |σII| = √(σN² + 4τ²).
    struct Fall {
        double N;
        double tau, asw, summe;
    } faelle[] = {
        // N -500: σN -2.778, σI 0.079 below 0.4 τ0 = 0.1905: asw = 175 · 30 · 0.1905 / 500 = 2.0;
        // sum 2.937 capped at 2.9 τ0 = 1.381.
        {-500.0, 0.1905, 2.0, 1.381},
        // N -50: σN -0.278, σI 0.3571 governs: asw = 175 · 30 · 0.3571 / 500 = 3.750 cm²/m;
        // sum 0.9921 below the cap.
        {-50.0, 0.3571, 3.750, 0.9921},
    };
    AltSatz a;
    for (const Fall& f : faelle) {
        SchubbemessungRecord r = a.rechteck(100);
        r.N = f.N;
        EXPECT_EQ(0x2, Calc_Schubbemessung(0, &r)) << f.N;
        EXPECT_NEAR(40.0, r.z, 1e-9);
        EXPECT_NEAR(0.4762, r.VRd_ct[0], 0.0001);
        EXPECT_NEAR(f.tau, r.rho_l[0], 0.0001) << f.N;
        EXPECT_NEAR(f.asw, r.asw[0], 0.001) << f.N;
        EXPECT_NEAR(f.summe, r.dFtd, 0.0005) << f.N;
        EXPECT_EQ(8.0, r.VRd_max);  // 2 τ03
        EXPECT_EQ(0, r.bereich[0]);
        EXPECT_EQ(0.0, r.theta);
    }
}

TEST(SchubAlt, PrestressedMemberInCompression)
{
    // Strut angle from q = σI / τmax, tan θ = (1 - 0.6 τ02 / τmax) q, against 0.25 fck = 8.75.
    // The shear is V' = V / 1.75, the normal force enters as given.
    struct Fall {
        double N, V;
        double theta, strebe;
        int32_t bits;
    } faelle[] = {
        // N -500, V 300: τmax = τ0 = 1.4286, σI 0.6036, q 0.4225, tan θ = -0.0034 < 0.4 and
        // q ≥ 0.4: tan θ 0.4 (21.80°), strut 1.4286 / 0.3448 = 4.143 N/mm².
        {-500.0, 300.0, 21.80140948635181, 4.143, 0x2},
        // N -2000, V 600: σN -11.11, τmax = τ0 = 2.857, σI 0.6916, q 0.2421 < 0.4: tan θ = q,
        // θ 13.61°, strut 2.857 · (1 + q²) / q = 12.49 above 8.75.
        {-2000.0, 600.0, 13.608, 12.49, 0xb},
    };
    AltSatz a;
    for (const Fall& f : faelle) {
        SchubbemessungRecord r = a.rechteck(f.V);
        r.N = f.N;
        r.bewehrungsmodus = 1;
        EXPECT_EQ(f.bits, Calc_Schubbemessung(0, &r)) << f.N;
        EXPECT_NEAR(f.theta, r.theta, 0.0005) << f.N;
        EXPECT_NEAR(f.strebe, r.dFtd, 0.005) << f.N;
        EXPECT_EQ(8.75, r.VRd_max);
    }
}

TEST(SchubAlt, UnreinforcedSection)
{
    // 30 × 60 cm under N -100 kN, M 20 kNm (A 1800 cm², Iy 540000 cm⁴): the compressed edge
    // carries σ = 10 · 100 / 1800 + 1000 · 20 · 30 / 540000 = 0.556 + 1.111 = 1.667 N/mm² with
    // no shear there; at mid-depth (τ 1.5 · 10 · 50 / 1800 = 0.417) |σII| is only 0.778.
    struct Fall {
        int familie;
        double faktor;
        double grenze, sigma;
        int32_t bits;
    } faelle[] = {
        {0, 1.0, 23.0 / 2.1, 1.667, 0},  // DIN 1045: fcd / 2.1 = 10.95
        {1, 1.0, 17.0, 1.667, 0},        // η1 fcd = 17
        // 17 · 0.098 = 1.666: less than 0.01 above the limit counts as the limit.
        {1, 0.098, 1.666, 1.666, 0},
        {1, 0.09, 1.53, 1.667, 9},
    };
    for (const Fall& f : faelle) {
        SchubSatz s;
        s.m.Normfamilie = f.familie;
        s.m.Beton[0].Fcd = f.familie == 0 ? 23.0 : 17.0;
        SchubbemessungRecord r = Rechteck_30_60(&s.m, 50);
        r.bewehrungsmodus = -1;
        r.N = -100.0;
        r.M = 20.0;
        r.unbewehrt_faktor = f.faktor;
        // Whatever the new-codes flag.
        for (int neu = 0; neu <= 1; ++neu) {
            SchubbemessungRecord k = r;
            EXPECT_EQ(f.bits, Calc_Schubbemessung(neu, &k)) << f.faktor;
            EXPECT_NEAR(f.grenze, k.VRd_max, 1e-9) << f.faktor;
            EXPECT_NEAR(f.sigma, k.dFtd, 0.0005) << f.faktor;
        }
    }
}

TEST(SchubEntry, InvalidInput)
{
    AltSatz a;
    SchubbemessungRecord r = a.rechteck(10);
    r.bw = 0.0005;
    EXPECT_EQ(0x9, Calc_Schubbemessung(1, &r));
    EXPECT_EQ(-1.0, r.VRd_max);
    EXPECT_EQ(-1.0, r.theta);
    r.TEd = 5.0;
    EXPECT_EQ(0x69, Calc_Schubbemessung(1, &r));
    r.VEd = 0.0;
    EXPECT_EQ(0x21, Calc_Schubbemessung(1, &r));
    // A new concrete class in the older design.
    r = a.rechteck(10);
    a.s.m.Beton[0].Klassenindex = 9;
    EXPECT_EQ(0x9, Calc_Schubbemessung(0, &r));
    // No material set.
    r = a.rechteck(10);
    r.material = nullptr;
    EXPECT_EQ(0x9, Calc_Schubbemessung(1, &r));
    // A circle needs no upper edge distance, another shape does.
    a.s.m.Beton[0].Klassenindex = 2;
    r = a.rechteck(0);
    r.rand_oben = 0.0;
    EXPECT_EQ(0x1, Calc_Schubbemessung(0, &r));
}

TEST(SchubEntry, TBeamWithTheWebWiderThanTheFlangeIsMirrored)
{
    AltSatz a;
    SchubbemessungRecord r = a.rechteck(100);
    r.form = 1;
    r.bw = 60.0;
    r.b_oben = 30.0;
    r.hf_oben = 15.0;
    r.z_bezug = 20.0;
    r.rand_oben = 4.0;
    r.rand_unten = 6.0;
    r.wand[0] = 1.0;
    r.wand[2] = 3.0;
    Calc_Schubbemessung(0, &r);
    EXPECT_EQ(30.0, r.bw);
    EXPECT_EQ(60.0, r.b_oben);
    EXPECT_EQ(45.0, r.hf_oben);
    EXPECT_EQ(40.0, r.z_bezug);
    EXPECT_EQ(6.0, r.rand_oben);
    EXPECT_EQ(4.0, r.rand_unten);
    EXPECT_EQ(1.0, r.wand[1]);
    EXPECT_EQ(3.0, r.wand[3]);
}
