// Shear and torsion pass of the biaxial design driver, driven through a scripted calculation whose
// shear results are hand values of the truss model and of Bredt's thin-walled torsion on a
// 30 x 50 cm rectangle (C20/25, links BSt 500): the governing direction, the stirrups over the
// existing ones, the torsion share of the ratio, the failure masks, the listing lines, the
// strut-angle recomputation and its bound, the old code's raised moments, and the shear settings
// the set-up hands to the calculation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "dozuriro/extraction/appextr_end.h"
#include "dozuriro/extraction/appextr_results.h"
#include "stbem/drivers/bemessung_15.h"
#include "stbem/drivers/bemessung_21.h"
#include "stbem/drivers/bemessung_abschnitte.h"
#include "stbem/drivers/bemessung_parameter.h"
#include "stbem/drivers/tests/biaxial_fixture.h"
#include "stbnch/calc/calc21_nachweise.h"
#include "record/detailtabellen.h"
#include "stbem/drivers/tests/driver_fixtures.h"
#include "juvlib/juv_notbuilt.h"
#include "stbem/drivers/tests/parameter_hook.h"
#include "platform/msvcrt/zw_test_files.h"

#define MK "\xCE"

namespace {

int32_t* const Ints = TestParameter::Ints();
float* const Reals = TestParameter::Reals();

// ---- Hand values ---------------------------------------------------------------------------------
// C20/25: fcd = 0.85 × 20 / 1.5 = 11.333 MN/m², strut factor ν = 0.75; links BSt 500:
// fywd = 500 / 1.15 = 434.78 MN/m²; θ = 45° (cot θ = tan θ = 1).
// z direction: b_w = 30 cm, d = 45 cm, z = d - 2 × 3 cm = 39 cm; y direction: b_w = 50 cm,
// d = 25 cm, z = 19 cm.
const double fcd = 0.85 * 20.0 / 1.5, nu = 0.75, fywd = 500.0 / 1.15;  // MN/m²
// Links a_sw = V / (z fywd cot θ) (cm²/m) and the strut V_Rd,max = b z ν fcd / (cot θ + tan θ) (kN).
double Buegel(double V_kN, double z_m, double cot = 1.0) { return V_kN * 1e-3 / (z_m * fywd * cot) * 1e4; }
double Strebe(double b_m, double z_m) { return b_m * z_m * nu * fcd / 2.0 * 1e3; }
// V_Rd,ct = 0.10 κ (100 ρl fck)^(1/3) b d with κ = 1 + √(200 / d[mm]), As,l = 10 cm² (kN).
double Ohne(double b_cm, double d_cm)
{
    const double kappa = 1.0 + std::sqrt(200.0 / (10.0 * d_cm)), rho = 10.0 / (b_cm * d_cm);
    return 0.10 * kappa * std::cbrt(100.0 * rho * 20.0) * b_cm * d_cm * 1e-4 * 1e3;
}
// Bredt, T = 8 kNm on the walls t = 10 cm round the axis distances: A_k = 20 × 40 cm² = 0.08 m²,
// u_k = 1.2 m. a_sbT = T / (2 A_k fywd) = 1.15 cm²/m, A_sT = T u_k / (2 A_k fyd) = 1.38 cm²,
// T_Rd,max = 2 ν fcd A_k t sin θ cos θ = 68.0 kNm. Shear flow plus shear on the walls:
// y: T 0.2 / (2 A_k) + Vy t / 0.5 = 10 + 10 = 20 kN; z: T 0.4 / (2 A_k) + Vz t / 0.3 = 20 + 66.67 kN.
const double Ak = 0.08, uk = 1.2, tw = 0.10, T8 = 0.008;  // m², m, m, MNm
const double asbT = T8 / (2 * Ak * fywd) * 1e4, AsT = T8 * uk / (2 * Ak * fywd) * 1e4;
const double TRdmax = 2 * nu * fcd * Ak * tw * 0.5 * 1e3;

// One direction pair of shear results and the torsion results of a record.
struct Schub {
    double vrdct[2], theta[2], vrdmax[2], summe[2], asbQ;
    int32_t sb[2];
    double trdmax, asbt, ast, u[2];
    uint32_t flags;
};

void Setze(Calc21Ergebnis& e, const Schub& s)
{
    for (int d = 0; d < 2; ++d) {
        e.schub[SCHUB21_VRDCT_Y + d] = s.vrdct[d];
        e.schub[SCHUB21_THETA_Y + d] = s.theta[d];
        e.schub[SCHUB21_VRDMAX_Y + d] = s.vrdmax[d];
        e.schub[SCHUB21_VEDTV_Y + d] = s.summe[d];
        e.worte[SCHUB21_BEREICH_Y + d] = s.sb[d];
        e.werte[SCHUB21_INTERAKTION_Y + d] = s.u[d];
    }
    e.schub[SCHUB21_BUEGEL] = s.asbQ;
    e.werte[SCHUB21_TORSION] = s.trdmax;
    e.werte[SCHUB21_BUEGEL_T] = s.asbt;
    e.werte[SCHUB21_LAENGS_T] = s.ast;
    e.flags = s.flags;
}

// The section of the main example: Vy = 50 kN, Vz = 200 kN, T = 8 kNm, θ = 45° both ways.
Schub Beispiel()
{
    const double Vy = 50.0, Vz = 200.0, Tk = 8.0;
    Schub s = {};
    s.vrdct[0] = Ohne(50, 25), s.vrdct[1] = Ohne(30, 45);
    s.theta[0] = s.theta[1] = 45.0;
    s.vrdmax[0] = Strebe(0.50, 0.19), s.vrdmax[1] = Strebe(0.30, 0.39);
    s.summe[0] = T8 * 0.2 / (2 * Ak) * 1e3 + Vy * tw / 0.5;
    s.summe[1] = T8 * 0.4 / (2 * Ak) * 1e3 + Vz * tw / 0.3;
    s.asbQ = Buegel(Vz, 0.39);
    s.sb[0] = 1, s.sb[1] = 2;
    s.trdmax = TRdmax, s.asbt = asbT, s.ast = AsT;
    // (T / T_Rd,max)² + (V / V_Rd,max)²
    s.u[0] = std::pow(Tk / TRdmax, 2) + std::pow(Vy / s.vrdmax[0], 2);
    s.u[1] = std::pow(Tk / TRdmax, 2) + std::pow(Vz / s.vrdmax[1], 2);
    return s;
}

// One call of the calculation as the driver made it.
struct Aufruf {
    int32_t schub, verfahren, stahlklasse, optionen[8];
    double winkel, werte[3], wert_2, schub_wert;
    std::vector<Calc21Schnittgroesse> kraefte;
};
std::vector<Aufruf> Aufrufe;
// Fills the results of call number k.
std::function<void(Calc21Record*, int)> Ergebnis;

int Rechnung(Calc21Record* r, FILE*, int)
{
    Aufruf a = {};
    a.schub = r->Schubbemessung, a.verfahren = r->Schub_Verfahren, a.stahlklasse = r->Buegel_Stahlklasse;
    a.winkel = r->Schub_Winkel, a.wert_2 = r->Schub_Wert_2, a.schub_wert = r->Schub_Wert;
    std::memcpy(a.werte, r->Schub_Werte, sizeof a.werte);
    std::memcpy(a.optionen, r->Schub_Optionen, sizeof a.optionen);
    const Calc21Schnittgroesse* k = Get_Calc21_Schnittgroessen(&r->Schnittgroessen);
    a.kraefte.assign(k, k + r->Schnittgroessen.Anzahl);
    Aufrufe.push_back(a);
    if (Ergebnis) Ergebnis(r, static_cast<int>(Aufrufe.size()) - 1);
    return 0;
}

// Bending: every group 5 cm² (20 cm² on 0.15 m² = 1.333 %); shear: the scripted results by section.
std::function<void(Calc21Record*, int)> Mit_Schub(std::vector<Schub> s, std::vector<Schub> wieder = {})
{
    return [s, wieder](Calc21Record* r, int k) {
        for (int i = 0; i < r->Schnittgroessen.Anzahl; ++i) {
            Calc21Ergebnis& e = r->Ergebnisse[i];
            if (k == 0) {
                for (int g = 0; g < 4; ++g) e.As[g] = 5.0;
            } else {
                const std::vector<Schub>& v = (k == 1 || wieder.empty()) ? s : wieder;
                Setze(e, v.at(i));
            }
        }
    };
}

class Schubpass : public BiaxialFixture {
protected:
    Schubpass() : BiaxialFixture(Rechnung) { Gleiche_Situationen(); }
    void SetUp() override
    {
        BiaxialFixture::SetUp();
        Reals[20] = 1;  // shear design of a beam
        Reals[35] = 8;
        Reals[36] = 1;
        Aufrufe.clear();
        Ergebnis = nullptr;
    }
    // Code 31 (current) or 1 (old); option word 0 set asks for the shear design.
    int Run(uint32_t code, Element& e, std::initializer_list<int32_t> o = {1})
    {
        Neu();  // a fresh detail file and call list for each run
        Aufrufe.clear();
        return BiaxialFixture::Run(code, e, o);
    }
};

const std::string kCm2 = "cm" MK "/2" MK "r";

TEST_F(Schubpass, GoverningDirectionTorsionAndListing)
{
    Ergebnis = Mit_Schub({Beispiel()});
    Element e;
    e.Add({0, 50, 200, 8, 100, 0});
    EXPECT_EQ(0, Run(31, e));
    // Bending, shear, and the recomputation with θ = 45°, which needs no more.
    ASSERT_EQ(3u, Aufrufe.size());
    EXPECT_EQ(0, Aufrufe[0].schub);
    EXPECT_EQ(1, Aufrufe[1].schub);
    EXPECT_EQ(45.0, Aufrufe[2].winkel);
    EXPECT_EQ(AB_BIEGUNG | AB_SCHUB, e.Flags(0));
    // cz = 200 / 497.25 = 0.402 above cy = 50 / 403.75 = 0.124: z governs.
    EXPECT_NEAR(55.26, e.R(0, 19), 0.005);  // kN
    EXPECT_NEAR(497.25, e.R(0, 20), 1e-6);  // kN
    EXPECT_EQ(200.0, e.R(0, 29));           // kN
    EXPECT_EQ(45.0, e.R(0, 30));            // degrees
    EXPECT_EQ(2.0, e.R(0, 18));
    EXPECT_NEAR(11.795, e.R(0, 16), 0.001);  // cm²/m
    EXPECT_EQ(0.0, e.R(0, 33));
    EXPECT_NEAR(11.795, e.R(0, 34), 0.001);
    // Torsion: T_Rd,max, a_sbT, A_sT; |T|; the larger interaction 0.0138 + 0.1618.
    EXPECT_NEAR(68.0, e.R(0, 14), 1e-9);  // kNm
    EXPECT_NEAR(1.15, e.R(0, 17), 1e-9);  // cm²/m
    EXPECT_NEAR(1.38, e.R(0, 15), 1e-9);  // cm²
    EXPECT_EQ(8.0, e.R(0, 31));
    EXPECT_NEAR(0.1756, e.R(0, 32), 1e-4);
    // Ratio: (20 + 1.38) cm² on 0.15 m² = 1.4253 %.
    EXPECT_NEAR(1.4253, e.R(0, 4), 1e-4);

    const std::string y = "\xC1", z = "\xD3", th = "\xCA", ar = "\x88";
    Zeilen(Detail(),
           {"  " MK "bSchubbemessung:" MK "r\n",
            "   Eingangsbewehrung in " + kCm2 +
                ":  A" MK "\\s01" MK "r = 5.00,  A" MK "\\s02" MK "r = 5.00,  A" MK "\\s03" MK
                "r = 5.00,  A" MK "\\s04" MK "r = 5.00\n",
            "   Zweiachsige Schubbemessung:\n",
            "   Bemessungsschnittgrößen:  V" MK "\\" + y + "Ed" MK "r = 50.00 kN,  V" MK "\\" + z +
                "Ed" MK "r = 200.00 kN,  T" MK "\\Ed" MK "r = 8.00 kNm\n",
            "                             (N" MK "\\Ed" MK "r = 0.00 kN,  M" MK "\\" + y +
                "Ed" MK "r = 100.00 kNm,  M" MK "\\" + z + "Ed" MK "r = 0.00 kNm)\n",
            "   Querkraftbemessung in " + y + "-Richtung:  V" MK "\\Rdct" MK "r = 59.67 kN,  " + th +
                " = 45.0°,  V" MK "\\Rdmax" MK "r = 403.75 kN\n",
            "                         " + z + "-Richtung:  V" MK "\\Rdct" MK "r = 55.26 kN,  " + th +
                " = 45.0°,  V" MK "\\Rdmax" MK "r = 497.25 kN\n",
            "    " + ar + "  a" MK "\\sbQ" MK "r = 11.79 " + kCm2 + "/m\n",
            "   Torsionsbemessung in " + y + "-Richtung:  V" MK "\\EdT+V" MK "r = 20.00 kN,  " + th +
                " = 45.0°,  T" MK "\\Rdmax" MK "r = 68.00 kN\n",
            "                        " + z + "-Richtung:  V" MK "\\EdT+V" MK "r = 86.67 kN,  " + th +
                " = 45.0°,  T" MK "\\Rdmax" MK "r = 68.00 kN\n",
            "    " + ar + "  a" MK "\\sbT" MK "r = 1.15 " + kCm2 + "/m,  A" MK "\\sT" MK "r = 1.38 " + kCm2 +
                "\n",
            "   Bemessung für Querkraft und Torsion in " + y +
                "-Richtung:  (T" MK "\\Ed" MK "r/T" MK "\\Rdmax" MK "r)" MK "/2" MK "r+(V" MK "\\Ed" MK
                "r/V" MK "\\Rdmax" MK "r)" MK "/2" MK "r = 0.03\n",
            "                                          " + z +
                "-Richtung:  (T" MK "\\Ed" MK "r/T" MK "\\Rdmax" MK "r)" MK "/2" MK "r+(V" MK "\\Ed" MK
                "r/V" MK "\\Rdmax" MK "r)" MK "/2" MK "r = 0.18\n",
            "    " + ar + "  a" MK "\\sbQ" MK "r = 11.79 " + kCm2 + "/m,  a" MK "\\sbT" MK "r = 1.15 " +
                kCm2 + "/m,  A" MK "\\sT" MK "r = 1.38 " + kCm2 + ",  \xCB" MK "\\s" MK "r = 1.43%\n"});
}

TEST_F(Schubpass, DirectionChoice)
{
    // Slots 18, 19, 20, 29, 30 by the ratios |V| / V_Rd,max of the two directions.
    struct Fall {
        double Vy, Vz;
        double vrdmax[2], theta[2];
        uint32_t flags;
        double s18, s19, s20, s29, s30;
    } faelle[] = {
        // z: 200 / 497.25 = 0.40 > 50 / 403.75 = 0.12
        {50, 200, {403.75, 497.25}, {40, 30}, 0, 2, 55.26, 497.25, 200, 30},
        // y: 300 / 403.75 = 0.74 > 50 / 497.25 = 0.10
        {300, 50, {403.75, 497.25}, {40, 30}, 0, 1, 59.67, 403.75, 300, 40},
        // equal 100 / 400 both ways: larger capacity, force, bar count and V_Rd,max, smaller θ
        {100, 100, {400, 400}, {40, 30}, 0, 2, 59.67, 400, 100, 30},
        // biaxial shear designed as one (0x4000000): z governs with its shear-torsion sum
        {50, 200, {403.75, 497.25}, {40, 30}, 0x4000000u, 2, 55.26, 497.25, 86.67, 30},
    };
    for (const Fall& f : faelle) {
        Schub s = Beispiel();
        s.vrdct[0] = 59.67, s.vrdct[1] = 55.26;
        s.vrdmax[0] = f.vrdmax[0], s.vrdmax[1] = f.vrdmax[1];
        s.theta[0] = f.theta[0], s.theta[1] = f.theta[1];
        s.summe[0] = 20.0, s.summe[1] = 86.67;
        s.flags = f.flags;
        Ergebnis = Mit_Schub({s});
        Element e;
        e.Add({0, f.Vy, f.Vz, 8, 100, 0});
        Run(31, e);
        EXPECT_EQ(f.s18, e.R(0, 18)) << f.Vy;
        EXPECT_EQ(f.s19, e.R(0, 19)) << f.Vy;
        EXPECT_EQ(f.s20, e.R(0, 20)) << f.Vy;
        EXPECT_EQ(f.s29, e.R(0, 29)) << f.Vy;
        EXPECT_EQ(f.s30, e.R(0, 30)) << f.Vy;
    }
}

TEST_F(Schubpass, ExistingStirrupsAndFailureMasks)
{
    // a_sb0 = F180; the ratio of 20 cm² bending is 1.333 %; masks 0x14000080 for a status of
    // 0x200, 0x400 or 0x4000, 0x11000080 for the maximum ratio 8 %: A_sT = (8 - 1.333) % of
    // 0.15 m² = 100 cm² gives 8 % > 8 - 0.001.
    struct Fall {
        double asb0, asbQ, ast;
        uint32_t flags;
        double s16, s34, s15, s4;
        uint32_t mask;
    } faelle[] = {
        {5.0, 3.0, 0.0, 0, 5.0, 0.0, 0.0, 4.0 / 3.0, 0},
        {5.0, 11.795, 0.0, 0, 11.795, 6.795, 0.0, 4.0 / 3.0, 0},
        {5.0, 11.795, 0.0, 0x200u, -1.0, 0.0, 0.0, 4.0 / 3.0, 0x14000080u},
        {0.0, 11.795, 1.38, 0x400u, 11.795, 11.795, -1.0, -1.0, 0x14000080u},
        {0.0, 11.795, 1.38, 0x4000u, 11.795, 11.795, 1.38, 4.0 / 3.0 + 0.092, 0x14000080u},
        {0.0, 11.795, 100.0, 0, 11.795, 11.795, 100.0, 8.0, AB_GRAD_GRENZE},
    };
    for (const Fall& f : faelle) {
        Reals[180] = static_cast<float>(f.asb0);
        Schub s = Beispiel();
        s.asbQ = f.asbQ, s.ast = f.ast, s.flags = f.flags;
        Ergebnis = Mit_Schub({s});
        Element e;
        e.Add({0, 50, 200, 8, 100, 0});
        Run(31, e);
        EXPECT_NEAR(f.s16, e.R(0, 16), 1e-5) << f.asbQ << " " << std::hex << f.flags;
        EXPECT_NEAR(f.s34, e.R(0, 34), 1e-5) << f.asbQ << " " << std::hex << f.flags;
        EXPECT_NEAR(f.asb0, e.R(0, 33), 1e-6);
        EXPECT_NEAR(f.s15, e.R(0, 15), 1e-9) << std::hex << f.flags;
        EXPECT_NEAR(f.s4, e.R(0, 4), 1e-9) << std::hex << f.flags;
        EXPECT_EQ(AB_BIEGUNG | AB_SCHUB | f.mask, e.Flags(0)) << std::hex << f.flags;
    }
}

TEST_F(Schubpass, FailureLinesEndTheBlock)
{
    // V_Rd,max exceeded: the smaller of 403.75 and 497.25 kN; interaction exceeded; no closing line.
    Schub s = Beispiel();
    s.flags = 0x200u | 0x4000u;
    s.u[1] = 1.2;
    Ergebnis = Mit_Schub({s});
    Element e;
    e.Add({0, 50, 200, 8, 100, 0});
    Run(31, e);
    const std::string d = Detail();
    Zeilen(d, {"   Querkraftbemessung:  maximale Tragfähigkeit überschritten (V" MK "\\Rdmax" MK
               "r = 403.75 kN) !\n",
               "   Bemessung für Querkraft und Torsion:  maximale Tragfähigkeit überschritten (U" MK
               "\\V+T" MK "r = 1.200) !\n"});
    EXPECT_EQ(std::string::npos, d.find("a" MK "\\sbQ" MK "r = ")) << d;
}

TEST_F(Schubpass, ZeroShearIsDesignedWithTwoThousandthsKilonewton)
{
    Ergebnis = Mit_Schub({Schub{}});
    Element e;
    e.Add({0, 0, 0, 0, 100, 0});
    Run(31, e);
    ASSERT_EQ(2u, Aufrufe.size());
    for (const Aufruf& a : Aufrufe) {
        ASSERT_EQ(1u, a.kraefte.size());
        EXPECT_EQ(0.002, a.kraefte[0].w[9]);
        EXPECT_EQ(0.002, a.kraefte[0].w[10]);
        EXPECT_EQ(0.0, a.kraefte[0].w[11]);
    }
    EXPECT_EQ(0.0, e.R(0, 31));
}

TEST_F(Schubpass, FailedBendingStopsThePass)
{
    Ergebnis = [](Calc21Record* r, int) { r->Ergebnisse[0].flags = E21_KEINE_LOESUNG; };
    Element e;
    e.Add({0, 50, 200, 8, 100, 0});
    Run(31, e);
    EXPECT_EQ(1u, Aufrufe.size());
    EXPECT_EQ(AB_BIEGUNG | AB_SCHUB | 0x12000080u, e.Flags(0));
    Zeilen(Detail(), {"  " MK "bSchubbemessung:" MK "r\n",
                      "     Fehler bei der Biegebemessung ... keine Schubbemessung\n\n"});
}

TEST_F(Schubpass, StrutAngleCheckRecomputesOnce)
{
    // Section 1: 200 kN at θ = 45°, 11.795 cm²/m, the most; section 2: 250 kN at θ = 30°,
    // 14.744 / cot 30° = 8.512 cm²/m. With θ = 45° prescribed section 2 needs 14.744 cm²/m, more
    // than 11.795: the check line, and section 2 is stored anew (its torsion ratio added once).
    // The results of that run would ask again; there is no third shear run.
    auto satz = [](double theta2, double cot2) {
        Schub a = Beispiel(), b = Beispiel();
        b.asbQ = Buegel(250, 0.39, cot2);
        b.theta[0] = b.theta[1] = theta2;
        return std::vector<Schub>{a, b};
    };
    const double a30 = Buegel(250, 0.39, std::sqrt(3.0)), a45 = Buegel(250, 0.39);
    EXPECT_NEAR(8.512, a30, 0.001);
    EXPECT_NEAR(14.744, a45, 0.001);
    struct Fall {
        std::vector<Schub> wieder;
        bool kontrolle;
        double s16, s30;
    } faelle[] = {{satz(45.0, 1.0), true, a45, 45.0}, {satz(30.0, std::sqrt(3.0)), false, a30, 30.0}};
    for (const Fall& f : faelle) {
        Ergebnis = Mit_Schub(satz(30.0, std::sqrt(3.0)), f.wieder);
        Element e;
        e.Add({0, 50, 200, 8, 100, 0});
        e.Add({0, 50, 250, 8, 100, 0});
        Run(31, e);
        ASSERT_EQ(3u, Aufrufe.size()) << f.kontrolle;
        EXPECT_EQ(0.0, Aufrufe[1].winkel);
        EXPECT_EQ(45.0, Aufrufe[2].winkel);
        EXPECT_EQ(0.0, Calc21_Daten.Schub_Winkel);
        EXPECT_NEAR(f.s16, e.R(1, 16), 1e-9) << f.kontrolle;
        EXPECT_EQ(f.s30, e.R(1, 30)) << f.kontrolle;
        EXPECT_NEAR(4.0 / 3.0 + 0.092, e.R(1, 4), 1e-9) << f.kontrolle;
        EXPECT_EQ(AB_BIEGUNG | AB_SCHUB, e.Flags(1));
        const std::string d = Detail();
        const size_t p = d.find("   Kontrolle: Berechnung mit vorgegebenen Druckstebenwinkel \xCA = 45.0°\n");
        EXPECT_EQ(f.kontrolle, p != std::string::npos) << d;
        if (f.kontrolle) {
            EXPECT_NE(std::string::npos, d.find("  a" MK "\\sbQ" MK "r = 14.74 " + kCm2 + "/m\n", p)) << d;
        }
    }
}

TEST_F(Schubpass, OldCodeRaisesMomentsAtAZeroCrossing)
{
    // Old code on 60 x 40 cm: e = 0.005 × 40 = 0.2; a moment below e |V| + 0.001 becomes e |V|
    // when the bending result is in tension (first concrete strain above 0.001 per mille) or
    // fully compressed (steel strain below -0.001). Slot 30 is always 45.
    Rechteck(60, 40, 4);
    struct Fall {
        double Vy, Vz, My, Mz, eps0, eps2;
        double My_neu, Mz_neu;
        const char* zeile;
    } faelle[] = {
        {0, 100, 10, 0, 0.5, 5.0, 20, 0, "\xC1-Richtung: das Biegemoment wurde vergrößert auf 20.00 kNm !\n"},
        {0, 100, -10, 0, -3.5, -2.0, -20, 0,
         "\xC1-Richtung: das Biegemoment wurde vergrößert auf -20.00 kNm !\n"},
        {100, 0, 0, 5, 0.5, 5.0, 0, 20, "\xD3-Richtung: das Biegemoment wurde vergrößert auf 20.00 kNm !\n"},
        {0, 100, 10, 0, -3.5, 5.0, 10, 0, nullptr},
        {0, 100, 25, 0, 0.5, 5.0, 25, 0, nullptr},
    };
    for (const Fall& f : faelle) {
        // DIN 1045 (1988), b0 = 60 cm, z = 0.875 × 36 cm: τ0 = 0.100 MN / (0.60 × 0.315 m²)
        // = 0.529 MN/m² in shear region 2; τ = max(τ0² / τ02, 0.4 τ0) = 0.212 MN/m² (τ02 = 1.8);
        // a_sbQ = τ b0 / (500 / 1.75) = 4.44 cm²/m.
        const double tau0 = 0.1 / (0.60 * 0.315), tau = std::max(tau0 * tau0 / 1.8, 0.4 * tau0);
        Schub s = {};
        const int d = f.Vz > 0 ? 1 : 0;
        s.vrdct[d] = tau0, s.vrdmax[d] = tau, s.sb[d] = 2;
        s.summe[d] = 100.0;
        s.theta[0] = s.theta[1] = -1.0;
        s.asbQ = tau * 0.60 / (500.0 / 1.75) * 1e4;
        Ergebnis = [&f, s](Calc21Record* r, int k) {
            if (k == 0) {
                r->Ergebnisse[0].eps[0] = f.eps0, r->Ergebnisse[0].eps[2] = f.eps2;
                r->Ergebnisse[0].As[0] = 5.0;
            } else {
                Setze(r->Ergebnisse[0], s);
            }
        };
        Element e;
        e.Add({0, f.Vy, f.Vz, 0, f.My, f.Mz});
        Run(1, e);
        ASSERT_EQ(2u, Aufrufe.size()) << f.My;
        const double* w = Aufrufe[1].kraefte.at(0).w;
        EXPECT_EQ(f.My_neu, w[2]) << f.My;
        EXPECT_EQ(f.Mz_neu, w[3]) << f.Mz;
        EXPECT_EQ(f.My_neu != f.My ? 1.0 : 0.0, w[6]) << f.My;
        EXPECT_EQ(f.Mz_neu != f.Mz ? 1.0 : 0.0, w[7]) << f.Mz;
        EXPECT_EQ(45.0, e.R(0, 30));
        EXPECT_NEAR(tau0, e.R(0, 19), 1e-12);
        EXPECT_NEAR(tau, e.R(0, 20), 1e-12);
        EXPECT_EQ(2.0, e.R(0, 18));
        EXPECT_NEAR(4.444, e.R(0, 16), 0.001);
        const std::string text = Detail();
        const size_t p = text.find("   Momentennulldurchgang - Fehlstelle in ");
        if (f.zeile)
            EXPECT_NE(std::string::npos,
                      text.find(std::string("   Momentennulldurchgang - Fehlstelle in ") + f.zeile))
                << text;
        else
            EXPECT_EQ(std::string::npos, p) << text;
    }
    // The last listing: both direction lines and the governing line with the global factor.
    Zeilen(Detail(), {"   Querkraftbemessung in \xC1-Richtung:  \xD6" MK "\\0" MK "r = 0.000 MN/m" MK "/2" MK
                      "r,  SB = 0,  \xD6 = 0.000 MN/m" MK "/2" MK "r\n",
                      "                         \xD3-Richtung:  \xD6" MK "\\0" MK "r = 0.529 MN/m" MK "/2" MK
                      "r,  SB = 2,  \xD6 = 0.212 MN/m" MK "/2" MK "r\n",
                      "    \x88  \xD6" MK "\\0" MK "r = 0.529 MN/m" MK "/2" MK
                      "r,  SB = 2,  \xD6 = 0.212 MN/m" MK "/2" MK "r,  a" MK "\\sbQ" MK "r = 4.44 " +
                          kCm2 + "/m,  \xC0" MK "\\s" MK "r = 1.75\n"});
}

TEST_F(Schubpass, ShearSettingsOfTheSetUp)
{
    auto laufen = [this](uint32_t code, std::initializer_list<int32_t> o) {
        Element e;
        e.Add({0, 50, 200, 0, 100, 0});
        Run(code, e, o);
    };
    // The settings the shear run saw: shear options 1 to 8, method, link steel, the three values
    // and the two further ones.
    auto pruefe = [](const int32_t(&optionen)[8], int verfahren, int stahlklasse, double wert_2,
                     double schub_wert) {
        ASSERT_EQ(2u, Aufrufe.size());
        const Aufruf& a = Aufrufe[1];
        for (int j = 0; j < 8; ++j) EXPECT_EQ(optionen[j], a.optionen[j]) << j;
        EXPECT_EQ(verfahren, a.verfahren);
        EXPECT_EQ(stahlklasse, a.stahlklasse);
        EXPECT_EQ(35.0, a.winkel);
        EXPECT_EQ(0.0, a.werte[0]);
        EXPECT_EQ(-1.0, a.werte[1]);
        EXPECT_EQ(-1.0, a.werte[2]);
        EXPECT_EQ(wert_2, a.wert_2);
        EXPECT_EQ(schub_wert, a.schub_wert);
    };
    // Current code: P20 = 1 (beam) gives the method index 1 - 1 = 0, so shear option 1 is option
    // word 1; link steel P37 = 2 (BSt 500) is class 3; P104, P134, P203, P209 pass through.
    Reals[37] = 2, Reals[104] = 35, Reals[134] = 1, Reals[203] = 0.5f, Reals[209] = 4;
    laufen(31, {1, 1, 2});
    pruefe({1, 0, 0, 1, 2, 0, 1, 1}, 0, 3, 0.5, 4.0);
    // A slab (P20 = 2): index 2 - 1 = 1, no minimum-link option.
    Reals[20] = 2;
    laufen(31, {1, 1, 2});
    pruefe({0, 0, 0, 1, 2, 0, 1, 1}, 0, 3, 0.5, 4.0);
    // Without the shear switch the settings keep their reset values.
    laufen(31, {0, 1, 2});
    ASSERT_EQ(1u, Aufrufe.size());
    EXPECT_EQ(0.0, Aufrufe[0].winkel);
    EXPECT_EQ(0.0, Aufrufe[0].werte[1]);
    // Old code: F17 = 2 with F28 set keeps method 2; F29 = 1 gives 2 with it; F30 - 1; the bond
    // option F31 names the heading; option word 3 is shear option 6; F27 the link steel; the
    // strut angle F104 (read directly) as under a current code.
    Reals[20] = 1;
    Reals[17] = 2, Reals[28] = 1, Reals[29] = 1, Reals[30] = 3, Reals[31] = 1, Reals[27] = 2;
    laufen(1, {1, 1, 0, 1});
    pruefe({2, 2, 1, 1, 0, 1, 1, 0}, 2, 2, 0.0, 0.0);
    EXPECT_NE(std::string::npos, Detail().find("  " MK "bSchub- und Verbundbemessung:" MK "r\n"));
}

}  // namespace
