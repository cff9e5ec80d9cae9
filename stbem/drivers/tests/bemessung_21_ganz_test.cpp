// Biaxial design driver through the real calculation entry: the shear and torsion pass, the
// stress, crack and fatigue proofs and the fire tables of a 30 x 50 cm rectangle (C30/37, BSt 500,
// axis distances 5 cm; DIN 1045-1 unless stated) and of a T-section, each result and listing line
// against hand values: the truss model with Bredt's thin-walled torsion, the transformed section
// in state II, the restraint minimum reinforcement and the limiting diameter, the stress range of
// two moment states, EN 1992-1-2 equation (5.7); the hot design with the plots of its laws and
// the figure of its model by the fire output's writers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "dozuriro/extraction/appextr_end.h"
#include "dozuriro/extraction/appextr_results.h"
#include "stbem/drivers/bemessung_15.h"
#include "stbem/drivers/bemessung_21.h"
#include "stbem/drivers/bemessung_abschnitte.h"
#include "stbem/drivers/bemessung_parameter.h"
#include "stbem/drivers/tests/biaxial_fixture.h"
#include "stbnch/calc/calc21_brand.h"
#include "stbnch/calc/calc21_gebrauch.h"
#include "stbnch/calc/calc21_nachweise.h"
#include "stbem/fire/dru_brand.h"
#include "stbem/drivers/tests/driver_fixtures.h"
#include "juvlib/juv_notbuilt.h"
#include "nad/nad_ec2.h"
#include "stbem/drivers/tests/parameter_hook.h"
#include "material/stbmat.h"
#include "platform/msvcrt/zw_test_files.h"

#define MK "\xCE"

namespace {

int32_t* const Ints = TestParameter::Ints();
float* const Reals = TestParameter::Reals();

// ---- Hand values -------------------------------------------------------------------------------
// C30/37: fcd = 0.85 × 30 / 1.5 = 17.0 MN/m²; BSt 500: fyd = fywd = 500 / 1.15 = 434.78 MN/m².
const double fck = 30.0, fcd = 0.85 * fck / 1.5, fywd = 500.0 / 1.15;  // MN/m²
const double kPi = 3.14159265358979323846;

// Truss model: links a_sw = V / (z fywd cot θ) (cm²/m); strut V_Rd,max = b_w z αc fcd /
// (cot θ + tan θ) with αc = 0.75 (kN). V in kN, lengths in m.
double Buegel(double V, double z, double cot) { return V * 1e-3 / (z * fywd * cot) * 1e4; }
double Strebe(double bw, double z, double cot) { return bw * z * 0.75 * fcd / (cot + 1.0 / cot) * 1e3; }
// V_Rd,ct without longitudinal tension steel: the lower bound v_min = κ1 / γc √(κ³ fck) with
// κ1 = 0.0525 (d ≤ 600 mm), κ = 1 + √(200 / d[mm]); V_Rd,ct = v_min b_w d (kN).
double Vmin(double bw, double d)
{
    const double k = 1.0 + std::sqrt(0.2 / d);
    return 0.0525 / 1.5 * std::sqrt(k * k * k * fck) * bw * d * 1e3;
}

// State II of the 30 x 50 cm rectangle under M (kNm), concrete linear with Ecm, no tension:
// tension steel As1 at d = 45 cm, compression steel As2 at 5 cm (cm²); αe = Es / Ecm with
// Ecm = αi Ec0m, Ec0m = 9500 (fck + 8)^(1/3), αi = 0.8 + 0.2 fcm / 88 (DIN 1045-1 table 9:
// 28 300 MN/m²). The neutral axis from b x²/2 + αe As2 (x - d2) = αe As1 (d - x); stresses MN/m².
struct Zustand2 {
    double x, sigma_c, sigma_s1, sigma_s2;
};
Zustand2 Rechteck_II(double As1, double As2, double M)
{
    const double b = 0.30, d = 0.45, d2 = 0.05, fcm = fck + 8.0;
    const double Ecm = 9500.0 * std::cbrt(fcm) * (0.8 + 0.2 * fcm / 88.0);
    const double ae = 200000.0 / Ecm, A1 = As1 * 1e-4, A2 = As2 * 1e-4;
    const double p = ae * (A1 + A2), q = ae * (A1 * d + A2 * d2);
    const double x = (-p + std::sqrt(p * p + 2.0 * b * q)) / b;
    const double I = b * x * x * x / 3.0 + ae * A2 * (x - d2) * (x - d2) + ae * A1 * (d - x) * (d - x);
    const double k = M * 1e-3 / I;
    return {x, -k * x, ae * k * (d - x), -ae * k * (x - d2)};
}

// One number in the listing's format.
std::string Text(const char* format, double v)
{
    char s[64];
    std::snprintf(s, sizeof s, format, v);
    return s;
}

std::vector<int> Arten;  // calculation kind of every call of the entry

int Rechnung(Calc21Record* r, FILE* fehler, int option)
{
    Arten.push_back(r->Berechnungsart);
    return Calc_21_Nachweise(r, fehler, option);
}

// The element's point 0 with its parameter record: a rectangle 30 x 50 cm of element kind 2,
// C30/37 and BSt 500 (30-family numbering), every axis distance 5 cm; its detail file; the
// partial factors 1.5 and 1.15 in every situation; standard error left as it is.
class Durchgang21 : public BiaxialFixture {
protected:
    Durchgang21() : BiaxialFixture(Rechnung)
    {
        stderr_fangen_ = false;
        Gleiche_Situationen();
    }
    void SetUp() override
    {
        BiaxialFixture::SetUp();
        Reals[35] = 10;  // C30/37
        Reals[36] = 2;   // BSt 500
        Arten.clear();
    }
    void TearDown() override
    {
        // The entry sized the steel entries to the section's groups: the next test finds the 63
        // the driver creates at the start of a run.
        Create_Material_Set(&Calc21_Daten.Materialien, 1, CALC21_MAX_GRUPPEN - 1);
        Rissnachweis_Kraftfaktor_21 = 0.7;
        Bemessung_Analyseart = 0;
        std::memset(Calc21_Daten.Summenwerte, 0, sizeof Calc21_Daten.Summenwerte);
        BiaxialFixture::TearDown();
    }
};

const char* const kPfeilZeile = "    \x88  ";

// ---- Shear and torsion --------------------------------------------------------------------------

// Shear design switch (o0, P20), links BSt 500 (P37), θ prescribed 45° (P104). Without bending
// forces the lever arm is z = 0.9 d bounded by max(d - c_v,l - 3 cm, d - 2 c_v,l) (DIN 1045-1
// 10.3.4(2), c_v,l 3 cm without a cover given: d - 6 cm); the core designs the resultant shear
// once and sets 0x4000000, so each section is listed in the two-direction form with V_Ed =
// √(Vy² + Vz²) (Vy: the 0.002 kN the driver puts for a missing shear force).
// Section 1: Vz = 200 kN. d = 45 cm, z = min(40.5, 39) = 39 cm: a_sw = 0.200 / (0.39 × 434.78) =
// 11.795 cm²/m, V_Rd,max = 0.30 × 0.39 × 0.75 × 17.0 / 2 = 745.88 kN, V_Rd,ct = v_min b d = 55.68
// kN.
// Section 2: the same with T = 8 kNm. Bredt on the thin-walled substitute: t_ef = 2 × 5 = 10 cm,
// A_k = (30 - 10)(50 - 10) = 800 cm², u_k = 2 (20 + 40) = 120 cm; T_Rd,max = 0.7 αc fcd 2 A_k t_ef /
// (cot θ + tan θ) = 0.525 × 17 × 2 × 0.08 × 0.10 / 2 = 71.40 kNm; a_sbT = T / (2 A_k fywd cot θ) =
// 1.15 cm²/m, A_sT = a_sbT u_k cot θ = 1.38 cm²; the wall of the web: V_Ed,T+V = T h_k / (2 A_k) +
// V t_ef / b_w = 20 + 66.67 = 86.67 kN; interaction (T / T_Rd,max)² + (V / V_Rd,max)² = 0.0845.
TEST_F(Durchgang21, ShearAndTorsionOfARectangleByTheTruss)
{
    Reals[20] = 1, Reals[37] = 2, Reals[104] = 45;
    Element e;
    e.Add({0, 0, 200, 0, 0, 0});
    e.Add({0, 0, 200, 8, 0, 0});
    EXPECT_EQ(0, Run(31, e, {1})) << Listing();
    // Bending, shear, and the recomputation with the 45° of the largest links.
    EXPECT_EQ((std::vector<int>{B21_BEMESSUNG, B21_BEMESSUNG, B21_BEMESSUNG}), Arten);

    const double z = 0.39, asw = Buegel(200, z, 1.0), vmax = Strebe(0.30, z, 1.0), vct = Vmin(0.30, 0.45);
    const double Ak = 0.20 * 0.40, uk = 1.20, tef = 0.10, T = 0.008;  // m², m, m, MNm
    const double trd = 0.7 * 0.75 * fcd * 2.0 * Ak * tef / 2.0 * 1e3;  // kNm
    const double asbT = T / (2.0 * Ak * fywd) * 1e4, AsT = asbT * uk;
    const double vtv = T * 0.40 / (2.0 * Ak) * 1e3 + 200.0 * tef / 0.30;
    const double U = std::pow(8.0 / trd, 2) + std::pow(200.0 / vmax, 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(AB_BIEGUNG | AB_SCHUB, e.Flags(i)) << i;
        EXPECT_NEAR(asw, e.R(i, 16), 0.005) << i;   // cm²/m
        EXPECT_NEAR(asw, e.R(i, 34), 0.005) << i;   // no existing links
        EXPECT_NEAR(vmax, e.R(i, 20), 0.05) << i;   // kN
        EXPECT_NEAR(vct, e.R(i, 19), 0.05) << i;    // kN
        EXPECT_NEAR(45.0, e.R(i, 30), 1e-9) << i;   // degrees
    }
    EXPECT_NEAR(200.0, e.R(0, 29), 1e-6);  // the governing force: the resultant with 0.002 kN
    EXPECT_NEAR(vtv, e.R(1, 29), 0.01);    // with 0x4000000: the shear-torsion sum
    EXPECT_EQ(0.0, e.R(0, 14));
    EXPECT_NEAR(trd, e.R(1, 14), 0.01);    // kNm
    EXPECT_NEAR(asbT, e.R(1, 17), 0.005);  // cm²/m
    EXPECT_NEAR(AsT, e.R(1, 15), 0.005);   // cm²
    EXPECT_EQ(8.0, e.R(1, 31));
    EXPECT_NEAR(U, e.R(1, 32), 1e-4);
    // A_sT adds to the ratio of the longitudinal steel: 1.38 cm² on 0.15 m².
    const double laengs = (e.R(1, 0) + e.R(1, 1) + e.R(1, 2) + e.R(1, 3)) * 0.01 / 0.15;
    EXPECT_NEAR(AsT * 0.01 / 0.15, e.R(1, 4) - laengs, 1e-4);

    const std::string y = "\xC1", zz = "\xD3", cm2 = "cm" MK "/2" MK "r";
    const std::string kopf = "   Querkraftbemessung:  V" MK "\\Ed" MK "r = 200.00 kN,  V" MK "\\Rdct" MK "r = " +
                             Text("%.2f", vct) + " kN,  \xCA = 45.0°,  V" MK "\\Rdmax" MK "r = " + Text("%.2f", vmax) +
                             " kN\n";
    const std::string buegel = kPfeilZeile + std::string("a" MK "\\sbQ" MK "r = ") + Text("%.2f", asw) + " " + cm2 +
                               "/m( min V" MK "\\Rdct" MK "r (P.Mark) )\n";
    Zeilen(Detail(),
           {"  " MK "bSchubbemessung:" MK "r\n", "   Zweiachsige Schubbemessung:\n",
            "   Bemessungsschnittgrößen:  V" MK "\\" + y + "Ed" MK "r = 0.00 kN,  V" MK "\\" + zz +
                "Ed" MK "r = 200.00 kN,  T" MK "\\Ed" MK "r = 0.00 kNm\n",
            kopf, buegel,
            kPfeilZeile + std::string("a" MK "\\sbQ" MK "r = ") + Text("%.2f", asw) + " " + cm2 + "/m,  a" MK
                "\\sbT" MK "r = 0.00 " + cm2 + "/m,  A" MK "\\sT" MK "r = 0.00 " + cm2 + ",  \xCB" MK "\\s" MK "r = " +
                Text("%.2f", e.R(0, 4)) + "%\n",
            "   Zweiachsige Schubbemessung:\n",
            "   Bemessungsschnittgrößen:  V" MK "\\" + y + "Ed" MK "r = 0.00 kN,  V" MK "\\" + zz +
                "Ed" MK "r = 200.00 kN,  T" MK "\\Ed" MK "r = 8.00 kNm\n",
            kopf, buegel,
            "   Torsionsbemessung:  V" MK "\\EdT+V" MK "r = " + Text("%.2f", vtv) + " kN,  \xCA = 45.0°,  T" MK
                "\\Rdmax" MK "r = " + Text("%.2f", trd) + " kN\n",
            kPfeilZeile + std::string("a" MK "\\sbT" MK "r = ") + Text("%.2f", asbT) + " " + cm2 + "/m,  A" MK
                "\\sT" MK "r = " + Text("%.2f", AsT) + " " + cm2 + "\n",
            "   Bemessung für Querkraft und Torsion:  (T" MK "\\Ed" MK "r/T" MK "\\Rdmax" MK "r)" MK "/2" MK
                "r+(V" MK "\\Ed" MK "r/V" MK "\\Rdmax" MK "r)" MK "/2" MK "r = " + Text("%.2f", U) + "\n",
            kPfeilZeile + std::string("a" MK "\\sbQ" MK "r = ") + Text("%.2f", asw) + " " + cm2 + "/m,  a" MK
                "\\sbT" MK "r = " + Text("%.2f", asbT) + " " + cm2 + "/m,  A" MK "\\sT" MK "r = " +
                Text("%.2f", AsT) + " " + cm2 + ",  \xCB" MK "\\s" MK "r = " + Text("%.2f", e.R(1, 4)) + "%\n"});
    // The core designed the resultant: no listing by direction.
    EXPECT_EQ(std::string::npos, Detail().find("-Richtung")) << Detail();
}

// θ = 45° prescribed, the truss on the web of the section (kN, cm²/m): a rectangle and a
// T-section 100 / 30 cm wide, 60 cm high with a 15 cm flange (the web carries the shear,
// d = 55 cm); z = min(0.9 d, d - 6 cm) as above: 39 cm and 49 cm.
TEST_F(Durchgang21, ShearOfTheWebOfRectangleAndTSection)
{
    struct Fall {
        int form;
        float f0, f1, f2, f3;  // F[0] .. F[3]
        double V, bw, d;       // kN, m, m
    } faelle[] = {
        {1, 30, 50, 0, 0, 200, 0.30, 0.45},
        {2, 100, 60, 30, 15, 300, 0.30, 0.55},
    };
    for (const Fall& f : faelle) {
        Ints[5] = f.form;
        Reals[0] = f.f0, Reals[1] = f.f1, Reals[2] = f.f2, Reals[3] = f.f3;
        Reals[20] = 1, Reals[37] = 2, Reals[104] = 45;
        Element e;
        e.Add({0, 0, f.V, 0, 0, 0});
        EXPECT_EQ(0, Run(31, e, {1})) << f.form;
        const double z = std::min(0.9 * f.d, f.d - 0.06);
        EXPECT_NEAR(Buegel(f.V, z, 1.0), e.R(0, 16), 0.005) << f.form;
        EXPECT_NEAR(Strebe(f.bw, z, 1.0), e.R(0, 20), 0.05) << f.form;
        EXPECT_NEAR(Vmin(f.bw, f.d), e.R(0, 19), 0.05) << f.form;
    }
}

// The strut angle of DIN 1045-1 (10.3.4) with z = 39 cm as above: V_Rd,c = 0.24 fck^(1/3) b_w z =
// 0.24 × 3.1072 × 0.30 × 0.39 = 87.25 kN; cot θ = 1.2 / (1 - V_Rd,c / V_Ed), within 0.58 .. 3.0.
// V = 200 kN: cot θ = 2.129, θ = 25.16°; V = 100 kN: cot θ = 9.41 -> 3.0, θ = 18.43°. The
// recomputation with the 25.16° of the larger links needs no more than the 200 kN section already
// had: the first results stay.
TEST_F(Durchgang21, StrutAngleOfTheCodeAndItsCheck)
{
    Reals[20] = 1, Reals[37] = 2;
    Element e;
    e.Add({0, 0, 200, 0, 0, 0});
    e.Add({0, 0, 100, 0, 0, 0});
    EXPECT_EQ(0, Run(31, e, {1}));
    const double z = 0.39, vrdc = 0.24 * std::cbrt(fck) * 0.30 * z * 1e3;
    const double cot[2] = {1.2 / (1.0 - vrdc / 200.0), 3.0};
    const double V[2] = {200.0, 100.0};
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(std::atan(1.0 / cot[i]) * 180.0 / kPi, e.R(i, 30), 0.01) << i;  // degrees
        EXPECT_NEAR(Buegel(V[i], z, cot[i]), e.R(i, 16), 0.005) << i;              // cm²/m
        EXPECT_NEAR(Strebe(0.30, z, cot[i]), e.R(i, 20), 0.05) << i;               // kN
    }
    EXPECT_EQ(std::string::npos, Detail().find("Kontrolle")) << Detail();
}

// ---- Stress, crack and fatigue proofs -----------------------------------------------------------

// Stress proof (code 34) of the given areas 5 + 5 cm² at the bottom, 0.5 + 0.5 cm² at the top
// under My = 80 kNm, the concrete linear with Ecm (o3 = 2), limits σc 18, σs 400 MN/m², no design:
// x = 12.28 cm, σs1 = 195.66, σs2 = -43.50, σc = -10.39 MN/m² (transformed section). The driver
// sets the analysis kind by which the proof forms its linear law of state I.
TEST_F(Durchgang21, StressProofInStateTwo)
{
    Reals[23] = 1, Reals[57] = 18, Reals[58] = 400;
    Vorgabe(5, 5, 0.5, 0.5);
    Element e;
    e.Add({0, 0, 0, 0, 80, 0});
    Bemessung_Analyseart = 0;
    EXPECT_EQ(0, Run(34, e, {1, 1, 0, 2}));
    EXPECT_EQ(2, Bemessung_Analyseart);
    const Zustand2 s = Rechteck_II(10.0, 1.0, 80.0);
    EXPECT_EQ(0x620u, e.Flags(0));
    EXPECT_NEAR(s.sigma_s1, e.R(0, 14), 0.01);  // MN/m²
    EXPECT_NEAR(s.sigma_s1, e.R(0, 15), 0.01);
    EXPECT_NEAR(s.sigma_s2, e.R(0, 16), 0.01);
    EXPECT_NEAR(s.sigma_s2, e.R(0, 17), 0.01);
    EXPECT_NEAR(s.sigma_c, e.R(0, 18), 0.01);
    for (int j = 5; j <= 8; ++j) EXPECT_EQ(0.0, e.R(0, j)) << j;  // within both limits
    Zeilen(Detail(), {"   aus Eingangsbew.:  \xCC" MK "\\s01" MK "r = " + Text("%.2f", s.sigma_s1) + ",  \xCC" MK
                      "\\s02" MK "r = " + Text("%.2f", s.sigma_s1) + ",  \xCC" MK "\\s03" MK "r = " +
                      Text("%.2f", s.sigma_s2) + ",  \xCC" MK "\\s04" MK "r = " + Text("%.2f", s.sigma_s2) +
                      ",  \xCC" MK "\\c0" MK "r = " + Text("%.2f", s.sigma_c) + "\n"});
}

// Crack proof (code 32) by the limiting diameter (o0 = 1), bars of 12 mm, w_k = 0.3 mm, no design.
// DIN 1045-1 11.2: ds* = 3.6e6 w_k / σs² (the basis of table 20), fct,eff = fctm = 0.30 fck^(2/3)
// = 2.8965 MN/m².
// Restraint, central tension (o2, P100 = 1) without the external loads (o3 = 0): ds = ds* fct,eff /
// 3.0 gives σs = √(3.6e6 × 0.3 × 2.8965 / (3.0 × 12)) = 294.78 MN/m²; As = kc k fct,eff Act / σs
// with kc = 1.0, k = 0.8 (smaller dimension 30 cm), Act = 1500 / 2 cm² per layer: 5.896 cm² per
// side, half of it in each corner: 2.948 cm².
TEST_F(Durchgang21, CrackProofRestraintMinimum)
{
    Reals[21] = 1, Reals[100] = 1, Reals[59] = 0.3f;
    Reals[62] = Reals[63] = Reals[61] = Reals[60] = 12;
    Vorgabe(5, 5, 0.5, 0.5);
    Element e;
    e.Add({0, 0, 0, 0, 80, 0});
    EXPECT_EQ(0, Run(32, e, {1, 0, 1, 0}));
    const double fct = 0.30 * std::pow(fck, 2.0 / 3.0);
    const double sigma = std::sqrt(3.6e6 * 0.3 * fct / (3.0 * 12.0));
    const double ecke = 1.0 * 0.8 * fct * 750.0 / sigma / 2.0;  // cm²
    EXPECT_EQ(0x204u, e.Flags(0));
    const double vorgabe[4] = {5, 5, 0.5, 0.5};
    for (int j = 0; j < 4; ++j) {
        EXPECT_NEAR(ecke, e.R(0, 14 + j), 0.002) << j;                                // min A_sr
        EXPECT_NEAR(std::max(0.0, ecke - vorgabe[j]), e.R(0, 5 + j), 0.002) << j;    // increment
        EXPECT_NEAR(std::max(ecke, vorgabe[j]), e.R(0, j), 0.002) << j;              // total
    }
    const std::string m = Text("%.2f", ecke), zu = Text("%.2f", ecke - 0.5);
    Zeilen(Detail(),
           {"   Nachweisschnittgrößen:  N" MK "\\Ed" MK "r = 0.00 kN,  M" MK "\\\xC1" "Ed" MK "r = 0.00 kNm,  M" MK
            "\\\xD3" "Ed" MK "r = 0.00 kNm\n",
            "  " MK "bMindestbewehrung (Zwang) in cm" MK "/2" MK "r/m:" MK "r",
            "   min A" MK "\\sr1" MK "r = " + m + ",  min A" MK "\\sr2" MK "r = " + m + ",  min A" MK "\\sr3" MK
                "r = " + m + ",  min A" MK "\\sr4" MK "r = " + m + "\n",
            "   \xA3" "A" MK "\\sr1" MK "r = 0.00 cm" MK "/2" MK "r,  \xA3" "A" MK "\\sr2" MK "r = 0.00 cm" MK "/2" MK
                "r,  \xA3" "A" MK "\\sr3" MK "r = " + zu + " cm" MK "/2" MK "r,  \xA3" "A" MK "\\sr4" MK "r = " + zu +
                " cm" MK "/2" MK "r\n",
            "   A" MK "\\sr1" MK "r = 5.00,  A" MK "\\sr2" MK "r = 5.00,  A" MK "\\sr3" MK "r = " + m + ",  A" MK
                "\\sr4" MK "r = " + m + "\n"});
}

// Crack proof under My = 80 kNm with the limiting diameter (o3, P117), concrete linear with Ecm
// (o4 = 2): σs = 195.66 MN/m² (state II as the stress proof); ds* = 3.6e6 × 0.3 / σs² = 28.21 mm,
// ds = ds* σs As / (4 (h - d) b × 3.0) = 28.21 × 195.66 × 10 / (4 × 5 × 30 × 3.0) = 30.67 mm
// (at least ds* fct,eff / 3.0); the top groups carry no tension and keep their 12 mm.
TEST_F(Durchgang21, CrackProofLimitingDiameterUnderTheLoads)
{
    Reals[21] = 1, Reals[100] = 2, Reals[59] = 0.3f, Reals[117] = 1;
    Reals[62] = Reals[63] = Reals[61] = Reals[60] = 12;
    Vorgabe(5, 5, 0.5, 0.5);
    Element e;
    e.Add({0, 0, 0, 0, 80, 0});
    EXPECT_EQ(0, Run(32, e, {1, 0, 0, 1, 2}));
    const double s = Rechteck_II(10.0, 1.0, 80.0).sigma_s1, fct = 0.30 * std::pow(fck, 2.0 / 3.0);
    const double ds_stern = 3.6e6 * 0.3 / (s * s);
    const double ds = ds_stern * std::max(fct, s * 10.0 / (4.0 * 5.0 * 30.0)) / 3.0;
    EXPECT_EQ(0x404u, e.Flags(0));
    EXPECT_NEAR(ds, e.R(0, 18), 0.01);  // mm
    EXPECT_NEAR(ds, e.R(0, 19), 0.01);
    EXPECT_EQ(12.0, e.R(0, 20));
    EXPECT_EQ(12.0, e.R(0, 21));
    const std::string sg = Text("%.2f", s), d = Text("%.1f", ds);
    Zeilen(Detail(), {"   \xCC" MK "\\r1" MK "r = " + sg + ",  \xCC" MK "\\r2" MK "r = " + sg + ",  \xCC" MK "\\r3" MK
                      "r = 0.00,  \xCC" MK "\\r4" MK "r = 0.00\n",
                      "   lim d" MK "\\sr1" MK "r = " + d + " > 12,  lim d" MK "\\sr2" MK "r = " + d + " > 12,  lim d" MK
                      "\\sr3" MK "r = 12.0 \xF2 12,  lim d" MK "\\sr4" MK "r = 12.0 \xF2 12\n"});
}

// Fatigue proof (code 33) of the longitudinal steel (o1) over two sections with My = 40 and
// 80 kNm, concrete linear (o3 = 2): the stresses are proportional to M, Δσs = σs(80) / 2 = 97.83
// MN/m² at the bottom, (-21.75) - (-43.50) = 21.75 MN/m² at the top, below the limit
// Δσ_Rsk / γs,fat = 175 / 1.15 = 152.17 MN/m².
TEST_F(Durchgang21, FatigueOfTheLongitudinalSteelUnderTwoMoments)
{
    Reals[22] = 1, Reals[56] = 175;
    Vorgabe(5, 5, 0.5, 0.5);
    Element e;
    e.Add({0, 0, 0, 0, 40, 0});
    e.Add({0, 0, 0, 0, 80, 0});
    EXPECT_EQ(0, Run(33, e, {0, 1, 0, 2}));
    const Zustand2 s = Rechteck_II(10.0, 1.0, 80.0);
    const double mx[4] = {s.sigma_s1, s.sigma_s1, s.sigma_s2 / 2, s.sigma_s2 / 2};
    const double mi[4] = {s.sigma_s1 / 2, s.sigma_s1 / 2, s.sigma_s2, s.sigma_s2};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(0x208u, e.Flags(i)) << i;
        for (int j = 0; j < 4; ++j) {
            EXPECT_NEAR(mx[j] - mi[j], e.R(i, 14 + j), 0.01) << j;  // MN/m²
            EXPECT_NEAR(mx[j], e.R(i, 24 + j), 0.01) << j;
            EXPECT_NEAR(mi[j], e.R(i, 19 + j), 0.01) << j;
            EXPECT_EQ(0.0, e.R(i, 5 + j)) << j;
        }
    }
    auto paar = [](int k, double a, double b) {
        const std::string t = "\xA3\xCC" MK "\\0" + std::to_string(k) + MK "r = ";
        auto klammer = [](double v) { return v < 0.0 ? "(" + Text("%.2f", v) + ")" : Text("%.2f", v); };
        return t + klammer(a) + " - " + klammer(b) + " = " + Text("%.2f", a - b);
    };
    Zeilen(Detail(), {"   Materialsicherheitsbeiwerte:  \xC0" MK "\\c,fat" MK "r = 1.50,  \xC0" MK "\\s,fat" MK
                      "r = 1.15\n",
                      "   Materialgrenzwert:  \xA3\xCC" MK "\\s,fat" MK "r = " + Text("%.2f", 175.0 / 1.15) +
                          " MN/m" MK "/2" MK "r\n",
                      "   aus Eingangsbew.:  " + paar(1, mx[0], mi[0]) + ",  " + paar(2, mx[1], mi[1]) + "\n",
                      "                      " + paar(3, mx[2], mi[2]) + ",  " + paar(4, mx[3], mi[3]) + "\n"});
    EXPECT_EQ(std::string::npos, Detail().find("aus erf. Bewehrung")) << Detail();
}

// The safety proof of the given areas before a serviceability proof (o2, the calculation switch
// of the stress proof): the core takes the load factor 1.0 as each record's safety factor and
// gives the section's smallest capacity factor in its summary value 3. A section whose given
// 0.5 cm² per group carry only 16 % of the forces is designed first, and the proof starts from
// the designed 3.0 cm² + 0.002; one that carries them is not.
double Kapazitaet = 0.0;  // the summary value the scripted safety proof gives

int Sicherheit_Skript(Calc21Record* r, FILE*, int)
{
    Arten.push_back(r->Berechnungsart);
    // As the entry does: working values and proof results cleared.
    std::memset(r->Summenwerte, 0, sizeof r->Summenwerte);
    std::memset(r->Gruppenwerte, 0, sizeof r->Gruppenwerte);
    Reset_Calc21_Nachweisergebnisse(r);
    for (int k = 0; k < r->Schnittgroessen.Anzahl; ++k) {
        Calc21Ergebnis& e = r->Ergebnisse[k];
        Reset_Calc21_Ergebnis(&e);
        if (r->Berechnungsart == B21_NACHWEIS) {
            e.gamma = 1.0;
            e.t = Kapazitaet >= 1.0 ? Kapazitaet : 0.16;
            e.flags = Kapazitaet >= 1.0 ? 0u : static_cast<uint32_t>(E21_FAKTOR_KLEIN);
        } else if (r->Berechnungsart == B21_BEMESSUNG) {
            for (int g = 0; g < 4; ++g) e.As[g] = 3.0;
        }
    }
    if (r->Berechnungsart == B21_NACHWEIS) r->Summenwerte[3] = Kapazitaet;
    return 0;
}

TEST_F(Durchgang21, GivenAreasThatFailTheSafetyProofAreDesignedFirst)
{
    struct Fall {
        double kapazitaet;
        std::vector<int> arten;
        double flaeche;  // proof area of every group, cm²
    } faelle[] = {
        {0.16, {B21_NACHWEIS, B21_BEMESSUNG, B21_GEBRAUCH}, 3.002},
        {1.4, {B21_NACHWEIS, B21_GEBRAUCH}, 0.5},
    };
    Reals[23] = 1, Reals[57] = 18, Reals[58] = 400;
    Vorgabe(0.5, 0.5, 0.5, 0.5);
    Bemessung21_Rechnung = Sicherheit_Skript;
    for (const Fall& f : faelle) {
        Kapazitaet = f.kapazitaet;
        Arten.clear();
        Element e;
        e.Add({0, 0, 0, 0, 150, 0});
        EXPECT_EQ(0, Run(34, e, {1, 1, 1, 2})) << f.kapazitaet;
        EXPECT_EQ(f.arten, Arten) << f.kapazitaet;
        for (int j = 0; j < 4; ++j) EXPECT_NEAR(f.flaeche, e.R(0, j), 1e-9) << f.kapazitaet << " " << j;
    }
}

// The same through the real core: 0.5 cm² per corner carry some 21 kNm of the 150 kNm (hand:
// both layers yield, 43.5 kN each at 0.44 m and 0.04 m from the concrete resultant), a capacity
// factor of about 0.14: the check design runs before the stress proof, whose bottom areas are
// the designed ones (at most the 8.0 cm² of the bottom pair alone, some of the moment taken by
// the top groups). 10 cm² per corner carry it: no design, the proof keeps them.
TEST_F(Durchgang21, GivenAreasThatFailTheRealSafetyProofAreDesignedFirst)
{
    struct Fall {
        float flaeche;  // cm² per group
        std::vector<int> arten;
    } faelle[] = {
        {0.5f, {B21_NACHWEIS, B21_BEMESSUNG, B21_GEBRAUCH}},
        {10.0f, {B21_NACHWEIS, B21_GEBRAUCH}},
    };
    Reals[23] = 1, Reals[57] = 18, Reals[58] = 400;
    for (const Fall& f : faelle) {
        Vorgabe(f.flaeche, f.flaeche, f.flaeche, f.flaeche);
        Arten.clear();
        Element e;
        e.Add({0, 0, 0, 0, 150, 0});
        EXPECT_EQ(0, Run(34, e, {1, 1, 1, 2})) << f.flaeche << Listing();
        EXPECT_EQ(f.arten, Arten) << f.flaeche;
        const double unten = e.R(0, 0) + e.R(0, 1);
        if (f.flaeche < 1.0f) {
            EXPECT_GT(unten, 4.0);
            EXPECT_LT(unten, 8.2);
        } else {
            EXPECT_NEAR(20.0, unten, 1e-9);
        }
    }
}

// ---- National annex -----------------------------------------------------------------------------

// Partial factors of the first (persistent) pass and the annex block of the material set.
struct Beiwerte {
    double gamma_c, gamma_s, nad_gamma_c;
};
std::vector<Beiwerte> Gesehen;

int Beiwerte_Merken(Calc21Record* r, FILE* fehler, int option)
{
    const MaterialSet& m = r->Materialien;
    Gesehen.push_back({m.Gamma_C, m.Gamma_S, m.Nad ? m.Nad->Gamma_c[0] : -1.0});
    return Calc_21_Nachweise(r, fehler, option);
}

// Element kind 6 (EC2, code 41) whose owner gives no annex, as the first case of a run: it takes
// the annex of the run, "_EC2.NAD" (the recommended γc 1.5, γs 1.15 against the case's 1.0), or
// without the file the case's own 1.5 and 1.15; a later case of element kind 2 finds the same.
// An owner's annex (γc 1.4, γs 1.1) serves its own case only.
TEST_F(Durchgang21, Kind6WithoutTheOwnersAnnexTakesTheAnnexOfTheRun)
{
    NadEC2Parameter empfohlen, eigen;
    Init_NAD_EC2_Standard(&empfohlen);
    Init_NAD_EC2_Standard(&eigen);
    eigen.Gamma_c[0] = 1.4, eigen.Gamma_s[0] = 1.1;
    struct Schritt {
        int kind;
        NadEC2Parameter* eigener;
        double gamma_c, gamma_s;
    };
    struct Fall {
        bool datei;
        std::vector<Schritt> schritte;
    } faelle[] = {
        {true, {{6, nullptr, 1.5, 1.15}, {2, nullptr, 1.5, 1.15}}},
        {false, {{6, nullptr, 1.5, 1.15}, {2, nullptr, 1.5, 1.15}}},
        {true, {{2, nullptr, 1.5, 1.15}, {6, &eigen, 1.4, 1.1}, {2, nullptr, 1.5, 1.15}}},
    };
    Reals[119] = 10, Reals[120] = 2;  // C30/37, BSt 500 in the 40-family layout
    Bemessung21_Rechnung = Beiwerte_Merken;
    for (const Fall& f : faelle) {
        Laufanhang lauf(f.datei ? &empfohlen : nullptr);
        faktoren_[2] = f.datei ? 1.0 : 1.5, faktoren_[3] = f.datei ? 1.0 : 1.15;
        int i = 0;
        for (const Schritt& t : f.schritte) {
            Ints[7] = t.kind;
            Externer_Querschnitt = {};
            Externer_Querschnitt.Anhang = t.eigener;
            Gesehen.clear();
            Element e;
            e.Add({0, 0, 0, 0, 80, 0});
            EXPECT_EQ(0, Run(41, e, {1})) << f.datei << " " << i << Listing();
            ASSERT_FALSE(Gesehen.empty()) << f.datei << " " << i;
            EXPECT_DOUBLE_EQ(t.gamma_c, Gesehen[0].gamma_c) << f.datei << " " << i;
            EXPECT_DOUBLE_EQ(t.gamma_s, Gesehen[0].gamma_s) << f.datei << " " << i;
            EXPECT_DOUBLE_EQ(t.gamma_c, Gesehen[0].nad_gamma_c) << f.datei << " " << i;
            EXPECT_GT(e.R(0, 0) + e.R(0, 1), 0.0) << f.datei << " " << i;
            ++i;
        }
    }
}

// ---- Hot design ------------------------------------------------------------------------------

// Hot design (code 81 with o0 = 0) of the 30 x 50 cm rectangle at a given uniform 500 °C under
// My = 80 kNm, which needs more steel than the cold design of its four equal groups: hot, the
// steel yields at k_s f_yk = 0.78 x 500 = 390 MN/m² (hot-rolled, EN 1992-1-2 Table 3.2a, f_p =
// 0.36 f_yk, E_s 0.60 E_s,20) and the concrete reaches k_c f_ck = 0.60 x 30 = 18 MN/m² at
// εc1,θ = 15 per mille (siliceous, Table 3.1) on the curve of EN 1992-1-2 3.2.2. With the bottom
// steel at its 50 per mille limit the concrete and the top bars (elastic at 1.22 per mille,
// 146 MN/m²) balance the bottom pair at εc = 7.6 per mille, x = 6.0 cm (own strip integration):
// 2.45 cm² per group (for the bottom pair alone about 0.080 / (390 x 0.425) = 4.8 cm²). The
// sections get these hot-design areas; none is failed.
TEST_F(Durchgang21, HotDesignThatNeedsMoreSteelGivesTheHotAreas)
{
    Reals[119] = 10, Reals[120] = 2;  // C30/37, BSt 500 in the 40-family layout
    Brand_Einstellungen.Verfahren = 1;
    Brand_Einstellungen.Temperaturen_Gegeben = 1;
    Brand_Einstellungen.Betontemperatur = Brand_Einstellungen.Stahltemperatur = 500.0;
    Element e;
    e.Add({0, 0, 0, 0, 80, 0});
    EXPECT_EQ(0, Run(81, e, {0})) << Listing();
    EXPECT_EQ(AB_BIEGUNG, e.Flags(0));
    for (int j = 0; j < 4; ++j) EXPECT_NEAR(2.45, e.R(0, j), 0.01) << j;  // cm²
    EXPECT_EQ(std::string::npos, Detail().find("Abbruch")) << Detail();
}

// The same hot design with the plot file and the fire listing open on the writers of the fire
// output: five plots (the concrete, which carries no tension, and the four steel groups up to
// their hot plateau of 0.78 x 500 = 390 MN/m²) and the figure of the hot model under its caption
// with its four corner bars (two records each); both files are closed afterwards.
TEST_F(Durchgang21, HotDesignPlotsItsLawsAndPrintsItsModel)
{
    Reals[119] = 10, Reals[120] = 2;
    Brand_Einstellungen.Verfahren = 1;
    Brand_Einstellungen.Temperaturen_Gegeben = 1;
    Brand_Einstellungen.Betontemperatur = Brand_Einstellungen.Stahltemperatur = 500.0;
    TempDir dir;
    Open_Calc21_Plotdatei(std::fopen((dir.path + "/plot").c_str(), "w"), Print_Spannungsdehnungslinie);
    Open_Calc21_Brandliste(std::fopen((dir.path + "/liste").c_str(), "w"), Print_Brand_Querschnitt);
    Element e;
    e.Add({0, 0, 0, 0, 80, 0});
    EXPECT_EQ(0, Run(81, e, {0})) << Listing();
    EXPECT_EQ(nullptr, Get_Calc21_Plotdatei());
    EXPECT_EQ(nullptr, Get_Calc21_Brandliste());
    auto zaehlen = [](const std::string& text, const std::string& was) {
        int n = 0;
        for (size_t p = text.find(was); p != std::string::npos; p = text.find(was, p + 1)) ++n;
        return n;
    };
    const std::string plot = dir.Read("plot");
    EXPECT_EQ(5, zaehlen(plot, "#SHOWXYPLOT\n0 1 0\n Spannungsdehnungslinie "));
    EXPECT_EQ(1, zaehlen(plot, " Spannungsdehnungslinie Beton\n")) << plot;
    EXPECT_EQ(4, zaehlen(plot, " Spannungsdehnungslinie Stahl\n"));
    EXPECT_EQ(1, zaehlen(plot, " max \xCC = 0.0\n")) << plot;
    EXPECT_EQ(4, zaehlen(plot, " max \xCC = 390.0\n")) << plot;
    const std::string liste = dir.Read("liste");
    EXPECT_EQ(0u, liste.find("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n 'heißer' Querschnitt:\n#END_OF_TEXT\n")) << liste;
    EXPECT_EQ(1, zaehlen(liste, "#SHOWGRAFIC\n"));
    EXPECT_EQ(8, zaehlen(liste, "\n 19 "));
}

// ---- Fire tables ------------------------------------------------------------------------------

// A 30 x 30 cm column of element kind 6 (EC2, code 81) by the tables (o0 = 3: EN 1992-1-2
// equation (5.7)), axis distance 40 mm, l0,fi = 3 m, R 90 required, N = -600 kN, My = 10 kNm. The
// concrete alone carries the design (Ac fcd = 0.09 × 20 = 1.8 MN): no reinforcement. The terms of
// (5.7) that do not depend on μfi: R_a = 1.6 (40 - 30) = 16.0, R_l = 9.6 (5 - 3) = 19.2, R_b =
// 0.09 b' = 0.09 × 300 = 27.0 with b' = 2 Ac / (b + h) = 300 mm, R_n = 0 for four bars.
TEST_F(Durchgang21, ColumnFireTablesOfEquationFiveSeven)
{
    Ints[7] = 6;
    Reals[0] = 30, Reals[1] = 30;
    for (int k = 41; k <= 44; ++k) Reals[k] = 4;
    Reals[119] = 10, Reals[120] = 2;  // C30/37, BSt 500 in the 40-family layout
    NadEC2Parameter anhang;
    Init_NAD_EC2_Standard(&anhang);
    Externer_Querschnitt.Anhang = &anhang;
    Brand_Einstellungen.Verfahren = 1, Brand_Einstellungen.Klasse = 2;
    Brand_Einstellungen.Knicklaenge = 3.0, Brand_Einstellungen.Bauteilcode = 4;
    Element e;
    e.Add({-600, 0, 0, 0, 10, 0});
    EXPECT_EQ(0, Run(81, e, {3})) << Listing();
    EXPECT_EQ(0x4001u, e.Flags(0) & 0x4001u);
    for (int j = 0; j < 4; ++j) EXPECT_LT(e.R(0, 21 + j), 0.01) << j;  // cm²
    Zeilen(Detail(), {"   zul. Feuerwiderstandsdauer: zul R = 90 min\n",
                      "   Rechteck: b = 300 mm, h = 300 mm, d" MK "\\1" MK "r = 40 mm, l" MK "\\0,fi" MK
                      "r = 3.00 m, A" MK "\\s" MK "r = 0 mm²,",
                      "   R" MK "\\a" MK "r = 1.6" MK "/." MK "r(d" MK "\\1" MK "r-30) = 16.00, R" MK "\\l" MK
                      "r = 9.6" MK "/." MK "r(5-l" MK "\\0,fi" MK "r) = 19.20, R" MK "\\b" MK "r = 0.09" MK "/." MK
                      "rb' = 27.00, R" MK "\\n" MK "r = 0 für n \xF3 4 Stäbe\n"});
}

// The same column under centric N alone: the concrete carries R_d = Ac fcd = 0.09 m² x 20 MN/m²
// = 1800 kN, the core hands over U = 0.7 E / R_d (the fire load η_fi E of EN 1992-1-2 2.4.2(3))
// and the driver takes μfi = η_fi E / R_d = U (5.3.2(3)). With ω = 0 and αcc = 1.0: R_ηfi = 83
// (1 - μfi / 0.85), R = 120 ((R_ηfi + 62.2) / 120)^1.8. N = -600 kN: μfi = 0.2333, R_ηfi = 60.22,
// R = 124 min, R 120 reached (class 3, R 90 required); N = -1200 kN: μfi = 0.4667, R_ηfi = 37.43,
// R = 86 min, R 90 missed. Slot 13 is μfi over the allowed 0.7 when the class is reached, else U.
TEST_F(Durchgang21, ColumnFireResistanceFromTheUtilisationOfTheCore)
{
    struct Fall {
        double N;      // kN
        double klasse;  // slot 30
        std::string urteil;
    } faelle[] = {
        {-600, 3.1, "  \xF2  zul R = 90.00 min  "},
        {-1200, -1.1, "  <  zul R = 90 min  "},
    };
    // The engine's annex record of the run, which the owner's annex of element kind 6 replaces
    // (an earlier case may have found no "_EC2.NAD" and switched the annex off).
    NadEC2Parameter* const vorher = Bemessung_Nad;
    NadEC2Parameter lauf;
    Init_NAD_EC2_Standard(&lauf);
    Bemessung_Nad = &lauf;
    Ints[7] = 6;
    Reals[0] = 30, Reals[1] = 30;
    for (int k = 41; k <= 44; ++k) Reals[k] = 4;
    Reals[119] = 10, Reals[120] = 2;
    NadEC2Parameter anhang;
    Init_NAD_EC2_Standard(&anhang);
    Externer_Querschnitt.Anhang = &anhang;
    Brand_Einstellungen.Verfahren = 1, Brand_Einstellungen.Klasse = 2;
    Brand_Einstellungen.Knicklaenge = 3.0, Brand_Einstellungen.Bauteilcode = 4;
    for (const Fall& f : faelle) {
        Element e;
        e.Add({f.N, 0, 0, 0, 0, 0});
        EXPECT_EQ(0, Run(81, e, {3})) << Listing();
        const double U = 0.7 * -f.N / 1800.0, mu = U;
        const double Reta = 83.0 * (1.0 - mu / 0.85);
        const double R = 120.0 * std::pow((Reta + 16.0 + 19.2 + 27.0) / 120.0, 1.8);
        EXPECT_NEAR(f.klasse, e.R(0, 30), 1e-9) << f.N;
        EXPECT_NEAR(f.klasse > 0 ? mu / 0.7 : U, e.R(0, 13), 0.001) << f.N;
        EXPECT_NEAR(U, e.R(0, 32), 0.001) << f.N;
        Zeilen(Detail(), {"A" MK "\\s" MK "r = 0 mm², ã" MK "\\fi" MK "r = " + Text("%.2f", mu) + "\n",
                          " = " + Text("%.2f", Reta) + ", ║" MK "\\cc" MK "r = 1.00\n",
                          ")/120)" MK "/1.8" MK "r = " + Text("%.0f", R) + " min\n",
                          "   vorh. Feuerwiderstandsdauer: vorh R = " + Text("%.0f", R) + " min" + f.urteil});
    }
    Bemessung_Nad = vorher;
}

}  // namespace
