// Shear and torsion design by the current codes against hand calculations: EN 1992-1-1 6.2.2 VRd,c,
// 6.2.3 VRd,max = αcw bw z ν1 fcd / (cot θ + tan θ) and Asw/s = VEd / (z fywd cot θ), the strut
// angle of the German annex cot θ = 1.2 / (1 - VRd,c / VEd) with VRd,c = 0.24 fck^(1/3) bw z,
// DIN 1045-1 10.3, and Bredt's thin-walled torsion of a box (q = T / 2 Ak). Units as in the record.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "stbnch/proofs/tests/schub_satz.h"

namespace {

const double kFywd = 500.0 / 1.15;

double Grad(double cot) { return std::atan(1.0 / cot) * 180.0 / M_PI; }

}  // namespace

TEST(SchubNeu, RectangleGermanAnnex)
{
    SchubSatz s;
    SchubbemessungRecord r = Rechteck_30_60(&s.m, 200.0);
    EXPECT_EQ(0, Calc_Schubbemessung(1, &r));
    // ρl = 10 / (30 · 55) = 0.606 %; VRd,c = 0.1 · 1.603 · (100 · 0.00606 · 30)^(1/3) · 300 · 550.
    EXPECT_NEAR(0.606, r.rho_l[0], 0.0005);
    EXPECT_NEAR(69.55, r.VRd_ct[0], 0.005);
    // z = 0.9 d; VRd,c of the strut = 0.24 · 30^(1/3) · 300 · 495 = 110.74 kN:
    // cot θ = 1.2 / (1 - 110.74 / 200) = 2.689, θ = 20.40°.
    EXPECT_NEAR(49.5, r.z, 1e-9);
    EXPECT_NEAR(20.40, r.theta, 0.005);
    // ν = 0.75 (1 - 30/250) = 0.66: VRd,max = 0.66 · 17 · 300 · 495 / (2.689 + 0.372) = 544.37 kN.
    EXPECT_NEAR(544.37, r.VRd_max, 0.01);
    // asw = 200 kN / (0.495 m · 434.78 N/mm² · 2.689) = 3.456 cm²/m.
    EXPECT_NEAR(3.456, r.asw[0], 0.0005);
    EXPECT_NEAR(268.9, r.dFtd, 0.05);  // 0.5 VEd cot θ
    EXPECT_EQ(2, r.bereich[0]);        // 0.3 VRd,max < VEd < 0.6 VRd,max
    EXPECT_EQ(0.0, r.TRd_max);
}

TEST(SchubNeu, RectangleRecommendedValuesOfTheEurocode)
{
    // EN 1992-1-1 with its recommended values: CRd,c 0.18 / γc, k1 0.15, ν = 0.6 (1 - fck/250),
    // cot θ ≤ 2.5. By hand: VRd,c = 0.12 · 1.603 · 2.6295 · 300 · 550 = 83.46 kN;
    // VRd,max = 300 · 495 · 0.528 · 17 / (2.5 + 0.4) = 459.63 kN;
    // Asw/s = 200 kN / (495 mm · 434.78 N/mm² · 2.5) = 0.3717 mm²/mm = 3.717 cm²/m.
    SchubSatz s(false);
    Init_NAD_EC2_Standard(s.m.Nad);
    SchubbemessungRecord r = Rechteck_30_60(&s.m, 200.0);
    EXPECT_EQ(0, Calc_Schubbemessung(1, &r));
    EXPECT_NEAR(83.46, r.VRd_ct[0], 83.46 * 0.005);
    EXPECT_NEAR(Grad(2.5), r.theta, 1e-9);
    EXPECT_NEAR(459.63, r.VRd_max, 459.63 * 0.005);
    EXPECT_NEAR(3.717, r.asw[0], 3.717 * 0.005);
    EXPECT_EQ(1, r.bereich[0]);
}

TEST(SchubNeu, RectangleOtherAnnexWithTheGermanValues)
{
    SchubSatz s(false);
    SchubbemessungRecord r = Rechteck_30_60(&s.m, 200.0);
    EXPECT_EQ(0, Calc_Schubbemessung(1, &r));
    // The largest cot θ 3: θ 18.43°, VRd,max = 0.66 · 17 · 300 · 495 / (3 + 1/3) = 499.85,
    // asw = 200 / (0.495 · 434.78 · 3) = 3.098.
    EXPECT_NEAR(18.43, r.theta, 0.005);
    EXPECT_NEAR(499.85, r.VRd_max, 0.01);
    EXPECT_NEAR(3.098, r.asw[0], 0.0005);
    EXPECT_EQ(1, r.bereich[0]);
}

TEST(SchubNeu, TorsionOfTheRectangle)
{
    SchubSatz s;
    s.m.Nad->Ny_T = 0.525;  // German annex: ν of torsion struts 0.525
    SchubbemessungRecord r = Rechteck_30_60(&s.m, 200.0);
    r.TEd = 30.0;
    EXPECT_EQ(0, Calc_Schubbemessung(1, &r));
    // tef = 5 + 5 cm, core 20 × 50 cm, Ak 1000 cm²: wall shear 30 kNm · 0.5 m / (2 · 0.1 m²)
    // = 75 kN, plus VEd tef / bw = 66.67 kN.
    EXPECT_NEAR(10.0, r.t_ef, 1e-12);
    EXPECT_NEAR(50.0, r.kern, 1e-12);
    EXPECT_NEAR(141.67, r.VEd_TV[0], 0.005);
    EXPECT_NEAR(31.64, r.theta, 0.005);
    // TRd,max = 2 ν fcd tef Ak sin θ cos θ with ν = 0.525 · 0.88.
    EXPECT_NEAR(70.15, r.TRd_max, 0.005);
    // asw,T = T / (2 Ak fywd cot θ), Asl,T = T uk cot θ / (2 Ak fywd).
    const double cot = 1.0 / std::tan(r.theta * M_PI / 180.0);
    EXPECT_NEAR(30e6 / (2 * 1e5 * kFywd * cot) * 10, r.asw_T[0], 1e-6);
    EXPECT_NEAR(2.126, r.asw_T[0], 0.0005);
    EXPECT_NEAR(30e6 * 1400 * cot / (2 * 1e5 * kFywd) / 100, r.Asl_T[0], 1e-6);
    EXPECT_NEAR(7.838, r.Asl_T[0], 0.0005);
    EXPECT_NEAR(0.2551, r.interaktion[0], 0.00005);

    // TEd 75: the strut is steepened to carry it (θ 36.37°), the repeated pass with ν of torsion
    // gives VRd,max 556.88 kN and the interaction 1 + (200 / 556.88)² = 1.129.
    r = Rechteck_30_60(&s.m, 200.0);
    r.TEd = 75.0;
    EXPECT_EQ(0x241, Calc_Schubbemessung(1, &r));
    EXPECT_NEAR(36.37, r.theta, 0.005);
    EXPECT_NEAR(75.0, r.TRd_max, 1e-9);
    EXPECT_NEAR(556.88, r.VRd_max, 0.01);
    EXPECT_NEAR(1.129, r.interaktion[0], 0.0005);
    // TEd 80 exceeds TRd,max even at 45°: links of the first pass, no torsion steel.
    r = Rechteck_30_60(&s.m, 200.0);
    r.TEd = 80.0;
    EXPECT_EQ(0x21, Calc_Schubbemessung(1, &r));
    EXPECT_GT(r.asw[0], 0.0);
    EXPECT_EQ(0.0, r.asw_T[0]);
}

TEST(SchubNeu, BoxGirderByBredt)
{
    // Box 100 × 80 cm with four walls of 20 cm, tef 20 cm, recommended values (cot θ 2.5):
    // Ak = 80 · 60 cm = 0.48 m², uk = 2.8 m. Bredt: q = T / (2 Ak) = 400 / 0.96 = 416.7 kN/m, the
    // web shear q · 0.6 m = 250 kN; asw,T = q / (fywd cot θ) = 3.833 cm²/m; ΣAsl = q uk cot θ / fywd
    // = 67.08 cm².
    SchubSatz s(false);
    Init_NAD_EC2_Standard(s.m.Nad);
    SchubbemessungRecord r = Rechteck_30_60(&s.m, 0.0);
    r.form = 4;
    r.bw = r.b_oben = 100.0;
    r.h = 80.0;
    r.d = r.d_2 = r.d_3 = 75.0;
    for (double& w : r.wand) w = 20.0;
    r.t_ef = 20.0;
    r.TEd = 400.0;
    EXPECT_EQ(0, Calc_Schubbemessung(1, &r));
    EXPECT_EQ(40.0, r.bw);  // the two webs
    EXPECT_NEAR(250.0, r.VEd_TV[0], 1e-6);
    EXPECT_NEAR(60.0, r.kern, 1e-12);
    EXPECT_NEAR(416.67 / kFywd / 2.5 * 10 / 1.0, r.asw_T[0], 0.001);
    EXPECT_NEAR(3.833, r.asw_T[0], 0.0005);
    EXPECT_NEAR(67.08, r.Asl_T[0], 0.005);
    // TRd,max = 2 ν fcd tef Ak / (cot θ + tan θ) = 2 · 0.528 · 17 · 200 · 4.8e5 / 2.9 = 594.3 kNm;
    // a box with four walls interacts linearly: 400 / 594.3 + 0.
    EXPECT_NEAR(594.3, r.TRd_max, 0.05);
    EXPECT_NEAR(400.0 / 594.3, r.interaktion[0], 0.0001);
}

TEST(SchubNeu, SteepenedStrutForALargeShear)
{
    SchubSatz s;
    SchubbemessungRecord r = Rechteck_30_60(&s.m, 600.0);
    r.VEd_red = 150.0;
    EXPECT_EQ(0x200, Calc_Schubbemessung(1, &r));
    // sin 2θ = 2 VEd / (ν fcd bw z) = 1200 / 1666.2: θ = 23.04°; VRd,max = VEd.
    EXPECT_NEAR(23.04, r.theta, 0.005);
    EXPECT_NEAR(600.0, r.VRd_max, 1e-9);
    const double cot = 1.0 / std::tan(r.theta * M_PI / 180.0);
    EXPECT_NEAR(150e3 / (495 * kFywd * cot) * 10, r.asw[0], 1e-6);
}

TEST(SchubNeu, StrutAngleRules)
{
    SchubSatz s;
    // Compression keeps σcp at -0.2 fcd: VRd,ct = (0.4215 + 0.12 · 3.4) · 165000 = 136.87 kN.
    SchubbemessungRecord r = Rechteck_30_60(&s.m, 200.0);
    r.N = -5000.0;
    r.zeta = 0.9;
    r.xi = 0.5;
    Calc_Schubbemessung(1, &r);
    EXPECT_NEAR(136.87, r.VRd_ct[0], 0.005);
    // Tension member (N 300 kN, no compression zone): z = 60 - 5 - 5 cm, σcp 1.667 N/mm²,
    // VRd,c = 0.24 · 30^(1/3) (1 + 1.2 · 1.667/17) · 300 · 500 = 125 kN.
    struct Fall {
        double V, theta;
        int32_t zugbit;
    } faelle[] = {{50.0, 60.0, 0x4}, {200.0, Grad((1.2 - 1.4 * 300 / 1800.0 * 10 / 17) /
                                                  (1 - 125.0 / 200)), 0}};
    for (const Fall& f : faelle) {
        r = Rechteck_30_60(&s.m, f.V);
        r.N = 300.0;
        r.zeta = 0.9;
        const int32_t bits = Calc_Schubbemessung(1, &r);
        EXPECT_EQ(f.zugbit, bits & 0x4) << f.V;
        EXPECT_NEAR(50.0, r.z, 1e-9);
        EXPECT_NEAR(f.theta, r.theta, 0.01) << f.V;
    }
    // A given θ may be steeper than the chosen one, not flatter.
    r = Rechteck_30_60(&s.m, 200.0);
    r.theta_vorgabe = 20.0;
    Calc_Schubbemessung(1, &r);
    EXPECT_NEAR(20.40, r.theta, 0.005);
    r = Rechteck_30_60(&s.m, 200.0);
    r.theta_vorgabe = 30.0;
    Calc_Schubbemessung(1, &r);
    EXPECT_NEAR(30.0, r.theta, 1e-9);
    // The simplified strut: cot θ 1.2.
    r = Rechteck_30_60(&s.m, 200.0);
    r.theta_vereinfacht = 1;
    Calc_Schubbemessung(1, &r);
    EXPECT_NEAR(39.8055710922652, r.theta, 1e-9);
    // Link angles: 30° is designed as 45°, 0 as 90°.
    r = Rechteck_30_60(&s.m, 200.0);
    r.alpha = 30.0;
    Calc_Schubbemessung(1, &r);
    EXPECT_EQ(45.0, r.alpha);
    r.alpha = 0.0;
    Calc_Schubbemessung(1, &r);
    EXPECT_EQ(90.0, r.alpha);
    // An unknown link grade.
    r = Rechteck_30_60(&s.m, 200.0);
    r.buegelstahl = 14;
    EXPECT_EQ(0x29, Calc_Schubbemessung(1, &r));
}

TEST(SchubNeu, Din1045_1StrutFailure)
{
    // DIN 1045-1: ν = 0.75; even at 45° VRd,max = 0.5 · 0.75 · 17 · 300 · 495 = 946.7 kN < 1000.
    SchubSatz s;
    s.din();
    SchubbemessungRecord r = Rechteck_30_60(&s.m, 1000.0);
    EXPECT_EQ(0x9, Calc_Schubbemessung(1, &r));
    EXPECT_EQ(-1.0, r.VRd_ct[0]);
    EXPECT_EQ(-1.0, r.rho_l[0]);
    EXPECT_EQ(0.0, r.asw[0]);
    EXPECT_EQ(0, r.bereich[0]);
    // With TEd 10 kNm the torsion links are still designed, without an interaction value.
    r = Rechteck_30_60(&s.m, 1000.0);
    r.TEd = 10.0;
    EXPECT_EQ(0x9, Calc_Schubbemessung(1, &r));
    EXPECT_NEAR(0.860, r.asw_T[0], 0.0005);
    EXPECT_EQ(0.0, r.interaktion[0]);
}

TEST(SchubNeu, Oenorm)
{
    // ÖNORM B 4700: ν = 0.7 - 0.0075 · 17 = 0.5725; the cot θ range interpolated at 300 N/mm²:
    // 0.4 + 0.2 · 300/434.78 = 0.538 to 2.5 - 0.9 · 300/434.78 = 1.879.
    SchubSatz s;
    s.m.Normkennung_EC2 = 0;
    s.m.Normkennung_Oenorm = 1;
    SchubbemessungRecord r = Rechteck_30_60(&s.m, 200.0);
    Calc_Schubbemessung(1, &r);
    const double cmax = 2.5 - 0.9 * 300 / kFywd;
    EXPECT_NEAR(Grad(cmax), r.theta, 1e-9);
    EXPECT_NEAR(28.02, r.theta, 0.005);
    EXPECT_NEAR(599.40, r.VRd_max, 0.01);
    EXPECT_NEAR(4.946, r.asw[0], 0.0005);
    struct Fall {
        double bereich, TEd, cot;
    } faelle[] = {{0.0, 0.0, 5.0 / 3.0}, {300.0, 1.0, 5.0 / 3.0}, {-1.0, 0.0, 2.5}};
    for (const Fall& f : faelle) {
        r = Rechteck_30_60(&s.m, 200.0);
        r.strebe_bereich = f.bereich;
        r.TEd = f.TEd;
        Calc_Schubbemessung(1, &r);
        EXPECT_NEAR(Grad(f.cot), r.theta, 1e-9) << f.bereich;
    }
}

TEST(SchubNeu, BoxWithThreeWallsTakesTheInterpolatedWidth)
{
    SchubSatz s;
    SchubbemessungRecord r = Rechteck_30_60(&s.m, 200.0);
    r.form = 4;
    r.bw = 30.0;
    r.b_oben = 50.0;
    r.xi = 0.25;
    r.zeta = 0.9;
    r.wand[0] = r.wand[1] = r.wand[2] = 15.0;
    Calc_Schubbemessung(1, &r);
    EXPECT_NEAR(30.0 + 20.0 * 0.75, r.bw, 1e-12);
    for (double w : r.wand) EXPECT_EQ(0.0, w);
}

TEST(SchubNeu, JointResistanceAfterEn1992Clause625)
{
    // Joint of roughness class 1 (c 0.2 of the annex's "rough" row here, μ 0.7), β 1, no normal
    // force, German annex: vEdi = VEd / z = 200 kN / 495 mm = 404.04 N/mm; vRdi = c fctd bi with
    // fctd = 0.85 · 0.7 · 2.9 / 1.5 = 1.150 N/mm².
    SchubSatz s;
    s.m.Nad->Fuge_c[1] = 0.2;
    s.m.Nad->Fuge_My[1] = 0.7;
    s.m.Nad->Fuge_Ny[1] = 0.5;
    SchubbemessungRecord r = Rechteck_30_60(&s.m, 200.0);
    r.fuge = 1;
    r.fuge_rauigkeit = 1;
    EXPECT_EQ(0, Calc_Schubbemessung(1, &r) & ~0x80000);
    const double fctd = 0.85 * 0.7 * 2.9 / 1.5;
    EXPECT_NEAR(200e3 / 495, r.vEdi, 1e-9);
    EXPECT_NEAR(0.2 * fctd * 300, r.vRdi, 1e-9);
    EXPECT_NEAR(0.5 * 0.5 * 17 * 300, r.vRdi_max, 1e-9);
    // asi = (vEdi - vRdi) / (1.2 μ fywd) for vertical links.
    EXPECT_NEAR(10 * (200e3 / 495 - 0.2 * fctd * 300) / (1.2 * 0.7 * kFywd), r.fuge_bewehrung, 1e-9);
}

TEST(SchubNeu, TensionAcrossTheJointIsFlaggedExceptInApplication50)
{
    SchubSatz s;
    struct Fall {
        const char* anwendung;
        int32_t bit;
    } faelle[] = {{nullptr, 0x80000}, {"50", 0}, {"53", 0x80000}};
    for (const Fall& f : faelle) {
        if (f.anwendung) setenv("ZW_CUROB_APPNR", f.anwendung, 1);
        else unsetenv("ZW_CUROB_APPNR");
        SchubbemessungRecord r = Rechteck_30_60(&s.m, 200.0);
        r.fuge = 1;
        r.fuge_n = 50.0;  // kN/m tension across the joint
        EXPECT_EQ(f.bit, Calc_Schubbemessung(1, &r) & 0x80000) << (f.anwendung ? f.anwendung : "-");
        // Tension: no normal stress and no adhesion term in the Eurocode families.
        EXPECT_EQ(0.0, r.vRdi);
    }
    unsetenv("ZW_CUROB_APPNR");
}

TEST(SchubNeu, StateICheckFindsTheUncrackedSection)
{
    // DIN 1045-1, C30/37 (fctd 0.7 · 2.9 / 1.5 = 1.3533 N/mm²), 30 × 60 cm without Asl,
    // N -500 kN (σcp -2.778). Principal tension at mid-depth σI = σcp / 2 + √(σcp² / 4 + τ²) with
    // τ = 1.5 · 10 V / 1800.
    SchubSatz s;
    s.din();
    auto satz = [&](double V, double M, double xi) {
        SchubbemessungRecord r = Rechteck_30_60(&s.m, V);
        r.Asl = 0.0;
        r.N = -500.0;
        r.M = M;
        r.xi = xi;
        r.zustand_I = 1;
        return r;
    };
    // V 120, compression zone over the whole depth (x = h): σI 0.3225 below 1.0: uncracked,
    // z = ⅔ · 60 = 40 cm, VRd,ct = √((1.3533 + 2.778) · 1.3533) · 300 · 400 / 1000 = 283.74 kN
    // > 120: no links.
    const double ganz = 60.0 / 55.0;
    SchubbemessungRecord r = satz(120.0, 0.0, ganz);
    EXPECT_EQ(0x8000, Calc_Schubbemessung(1, &r));
    EXPECT_NEAR(40.0, r.z, 1e-9);
    EXPECT_NEAR(283.74, r.VRd_ct[0], 0.01);
    EXPECT_EQ(0.0, r.asw[0]);
    // x = 27.5 cm with M 50 kNm: cut at x, z = ⅔ · 27.5 = 18.33 cm,
    // VRd,ct = √((1.3533 + 6.061) · 1.3533) · 300 · 183.3 / 1000 = 174.22 kN.
    r = satz(120.0, 50.0, 0.5);
    EXPECT_EQ(0xa000, Calc_Schubbemessung(1, &r));
    EXPECT_NEAR(18.333, r.z, 0.001);
    EXPECT_NEAR(174.22, r.VRd_ct[0], 0.01);
    // V 300: σI 1.471 above 1.0: designed as cracked.
    r = satz(300.0, 0.0, ganz);
    const int32_t bits = Calc_Schubbemessung(1, &r);
    EXPECT_EQ(0, bits & 0xa000);
    EXPECT_GT(r.asw[0], 0.0);
    // Without the check the same section is not taken as uncracked.
    r = satz(120.0, 0.0, ganz);
    r.zustand_I = 0;
    EXPECT_EQ(0, Calc_Schubbemessung(1, &r) & 0x8000);
}

// A number that is not finite is invalid input: the design refuses it with the failure bit (and
// the bit of the shear or torsion given, a NaN one counting as given), no links and no strut
// resistance. The same record with finite values designs (RectangleGermanAnnex).
TEST(SchubNeu, NonFiniteInputIsRefused)
{
    const double nan = std::nan(""), inf = HUGE_VAL;
    struct Fall {
        const char* was;
        double SchubbemessungRecord::*feld;
        double wert;
        double fck;
        int32_t bits;
    } faelle[] = {
        {"V_Ed NaN", &SchubbemessungRecord::VEd, nan, 30.0, SCHUB_FEHLER | SCHUB_STREBE},
        {"N NaN", &SchubbemessungRecord::N, nan, 30.0, SCHUB_FEHLER | SCHUB_STREBE},
        {"b_w NaN", &SchubbemessungRecord::bw, nan, 30.0, SCHUB_FEHLER | SCHUB_STREBE},
        {"T_Ed NaN", &SchubbemessungRecord::TEd, nan, 30.0,
         SCHUB_FEHLER | SCHUB_STREBE | SCHUB_TORSION_FEHLER | SCHUB_INTERAKTION},
        {"M inf", &SchubbemessungRecord::M, inf, 30.0, SCHUB_FEHLER | SCHUB_STREBE},
        {"f_ck NaN", &SchubbemessungRecord::N, 0.0, nan, SCHUB_FEHLER | SCHUB_STREBE},
    };
    for (const Fall& f : faelle) {
        SchubSatz s;
        s.m.Beton[0].Fck = f.fck;
        SchubbemessungRecord r = Rechteck_30_60(&s.m, 200.0);
        r.*f.feld = f.wert;
        EXPECT_EQ(f.bits, Calc_Schubbemessung(1, &r)) << f.was;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(0.0, r.asw[i]) << f.was;
            EXPECT_EQ(0.0, r.asw_T[i]) << f.was;
        }
        EXPECT_EQ(-1.0, r.VRd_max) << f.was;
    }
}

// The lever arm of the bending branch is bounded by z <= max(d - c_v,l - 30 mm, d - 2 c_v,l)
// (DIN 1045-1 10.3.4(2), the German annex to EN 1992-1-1 6.2.3(1)) under every DIN 1045-1 and
// Eurocode rule, not only when the caller asks for it; ÖNORM keeps its z. Rectangle 30 × 60 cm,
// d = 550 mm, the bending result's z = 0.985 d = 541.75 mm, M 100 kNm (compression at the top),
// θ 45° given, V 200 kN: a_sw = V / (z fywd), so z = 490 mm gives 200e3 / (490 · 434.78) · 10 =
// 9.388 cm²/m (8.491 at 541.75 mm: 11 % low), V_Rd,max of DIN 1045-1 = 0.75 · 17 · 300 · z / 2 =
// 937.1 kN (1036.1 at 541.75 mm).
// - no cover given, top distance 5 cm: c_v,l = 3 cm, z = 550 - 60 = 490 mm;
// - cover 4 cm: max(550 - 40 - 30, 550 - 80) = 480 mm;
// - no cover given, top distance 3 cm: c_v,l = 3 - 1 = 2 cm, max(500, 510) = 510 mm.
TEST(SchubNeu, LeverArmBoundOfTheCover)
{
    struct Fall {
        const char* was;
        int regel;  // 0 DIN 1045-1, 1 Eurocode (recommended values), 2 ÖNORM
        double c_vl, rand_oben, z;
    } faelle[] = {
        {"DIN, no cover", 0, 0.0, 5.0, 49.0},   {"EC, no cover", 1, 0.0, 5.0, 49.0},
        {"DIN, cover 4", 0, 4.0, 5.0, 48.0},    {"EC, top 3 cm", 1, 0.0, 3.0, 51.0},
        {"ONORM", 2, 0.0, 5.0, 0.985 * 55.0},
    };
    for (const Fall& f : faelle) {
        SchubSatz s(f.regel != 1);
        if (f.regel == 0) s.din();
        if (f.regel == 1) Init_NAD_EC2_Standard(s.m.Nad);
        if (f.regel == 2) s.m.Normkennung_EC2 = 0, s.m.Normkennung_Oenorm = 1;
        SchubbemessungRecord r = Rechteck_30_60(&s.m, 200.0);
        r.zeta = 0.985;
        r.M = 100.0;
        r.c_vl = f.c_vl;
        r.rand_oben = f.rand_oben;
        r.theta_vorgabe = 45.0;
        Calc_Schubbemessung(1, &r);
        EXPECT_NEAR(f.z, r.z, 1e-9) << f.was;
        EXPECT_NEAR(200e3 / (10.0 * f.z * kFywd) * 10, r.asw[0], 1e-6) << f.was;
        if (f.regel == 0) {
            EXPECT_NEAR(0.75 * 17.0 * 300.0 * 10.0 * f.z / 2.0 / 1000.0, r.VRd_max, 0.01) << f.was;
        }
    }
}
