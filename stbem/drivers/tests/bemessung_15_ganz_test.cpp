// The uniaxial design driver end to end through the calculation entry and core: a T-beam and a
// rectangle designed for bending, shear and torsion, their crack, stress and fatigue proofs after
// the check design, the fire resistance of a column with its print file, the hot design of a
// column section at given temperatures and on a computed temperature field, and the state-II
// request. Each listing block is compared line by line with the listing's printf formats, and
// its numbers with hand values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "stbem/drivers/bemessung_15.h"
#include "stbem/drivers/bemessung_15_anfrage.h"
#include "stbem/drivers/bemessung_dateien.h"
#include "stbem/drivers/bemessung_parameter.h"
#include "stbnch/proofs/brand_record.h"
#include "stbnch/calc/calc15_nachweise.h"
#include "stbem/drivers/tests/driver_fixtures.h"
#include "juvlib/juv_files.h"
#include "nad/nad_ec2.h"
#include "stbem/drivers/tests/parameter_hook.h"
#include "platform/msvcrt/zw_test_files.h"

#define MK "\xCE"

namespace {

const double X = std::numeric_limits<double>::quiet_NaN();  // a number not checked

// One expected listing line: its printf format with the text arguments written in, and the hand
// values of the numbers at its "%.Nf", "%.Nlf" and "%d" places (X: any number) within tol.
struct Zeile {
    std::string format;
    std::vector<double> werte;
    double tol = 0.011;
};

// Reads the number at a place of precision p (-1 for %d) from s at i; false when there is none.
bool Zahl(const std::string& s, size_t& i, int p, double* v)
{
    size_t j = i;
    if (j < s.size() && s[j] == '-') ++j;
    const size_t ziffern = j;
    while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) ++j;
    if (j == ziffern) return false;
    if (p >= 0) {
        if (p > 0) {
            if (j >= s.size() || s[j] != '.') return false;
            ++j;
        }
        const size_t nach = j;
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) ++j;
        if (static_cast<int>(j - nach) != p) return false;
    }
    *v = std::strtod(s.c_str() + i, nullptr);
    i = j;
    return true;
}

// "" when the line fits the format; else what does not fit.
std::string Passt(const std::string& zeile, const Zeile& z)
{
    const std::string& f = z.format;
    size_t i = 0, k = 0, n = 0;
    while (k < f.size()) {
        if (f[k] == '%' && k + 1 < f.size() && f[k + 1] == '%') {
            if (i >= zeile.size() || zeile[i] != '%') return "no % at " + std::to_string(i);
            ++i, k += 2;
            continue;
        }
        if (f[k] == '%') {
            int p = -1;
            size_t e = k + 1;
            if (f[e] == '.') p = f[e + 1] - '0', e += 2;
            if (f[e] == 'l') ++e;
            double v;
            if (!Zahl(zeile, i, p, &v)) return "no number at " + std::to_string(i);
            if (n < z.werte.size() && !std::isnan(z.werte[n]) && std::fabs(v - z.werte[n]) > z.tol)
                return "number " + std::to_string(n) + " is " + std::to_string(v) + ", hand " +
                       std::to_string(z.werte[n]);
            ++n, k = e + 1;
            continue;
        }
        if (i >= zeile.size() || zeile[i] != f[k]) return "differs at " + std::to_string(i);
        ++i, ++k;
    }
    return i == zeile.size() ? "" : "longer than the format";
}

std::vector<std::string> Zeilen_Von(const std::string& text)
{
    std::vector<std::string> v;
    std::istringstream in(text);
    for (std::string s; std::getline(in, s);) v.push_back(s);
    return v;
}

// The lines of text from the first line equal to erste on are the expected ones, in order.
void Block_Passt(const std::string& text, const std::vector<Zeile>& erwartet)
{
    const std::vector<std::string> z = Zeilen_Von(text);
    size_t a = 0;
    while (a < z.size() && z[a] != erwartet.at(0).format) ++a;
    ASSERT_LT(a, z.size()) << erwartet[0].format << "\n" << text;
    for (size_t k = 0; k < erwartet.size(); ++k) {
        ASSERT_LT(a + k, z.size()) << "missing: " << erwartet[k].format << "\n" << text;
        const std::string warum = Passt(z[a + k], erwartet[k]);
        EXPECT_EQ("", warum) << "line " << k << ": " << z[a + k] << "\nformat: " << erwartet[k].format;
    }
}

// Appends the lines b to a.
void Dazu(std::vector<Zeile>* a, const std::vector<Zeile>& b) { a->insert(a->end(), b.begin(), b.end()); }

// The number behind key in text.
double Zahl_Nach(const std::string& text, const std::string& key)
{
    const size_t p = text.find(key);
    return p == std::string::npos ? -9999.0 : std::strtod(text.c_str() + p + key.size(), nullptr);
}

int32_t* const Ints = TestParameter::Ints();
float* const Reals = TestParameter::Reals();

// State II of a rectangle b × d (cm) with As (cm²) under M (kNm), n = Es / Ecm = 6.667: the
// neutral axis x and the lever arm z (cm), the steel stress (MN/m²).
struct ZustandZwei {
    double x, z, sigma_s;
};
ZustandZwei Rechteck_II(double M, double As, double b, double d)
{
    const double n = 200000.0 / 30000.0, rho = As / (b * d);
    const double x = (-rho * n + std::sqrt(rho * n * rho * n + 2.0 * rho * n)) * d;
    const double z = d - x / 3.0;
    return {x, z, M / 1000.0 / (As * 1e-4 * z / 100.0)};
}

class Ganz : public testing::Test {
protected:
    // The annex as a run starts: no "_EC2.NAD", nothing read yet.
    Laufanhang anhang_{nullptr};
    void SetUp() override
    {
        hooks_ = XtrHooks;
        XtrHooks.nachweisParameter = TestParameter::Hook;
        std::memset(Ints, 0, sizeof(int32_t) * NW_PARAMETER_INTS);
        std::memset(Reals, 0, sizeof(float) * 1024);
        Ints[0] = 3;
        Reals[16] = 1;  // design switch
        Reals[24] = 1;  // arrangement: top and bottom
        Bemessung15_Rechnung = Calc_15_Nachweise;
        Hinweis_Einstellungen_Gezeigt = 1;
        Brand_Einstellungen = {};
        listing_ = std::tmpfile();
        detail_.Open();
    }
    void TearDown() override
    {
        detail_.Close();
        std::fclose(listing_);
        XtrHooks = hooks_;
        Hinweis_Einstellungen_Gezeigt = 0;
        Brand_Einstellungen = {};
        Brand_Nad = nullptr;
    }
    // Parameter n of the layout in the test record.
    void P(int n, float v)
    {
        if (!TestParameter::Setze(layout_, n, v)) ADD_FAILURE() << "no position for parameter " << n;
    }
    // User concrete fck 30 (α 0.85, ε_c2 -2 ‰, ε_cu -3.5 ‰, n 2, Ecm 30000, fctm 2.9 MN/m²,
    // normal weight) and user steel fyk = ftk = 500 MN/m², ε_uk 25 ‰, Es 200000 MN/m².
    void Materialien()
    {
        P(35, 40), P(86, 30), P(87, 0.85f), P(88, -2), P(89, -3.5f), P(90, 2), P(106, 30000);
        P(216, 2.9f), P(55, 2400);
        P(36, 13), P(91, 500), P(92, 500), P(93, 25), P(94, 200000);
    }
    // T-beam b_eff 100, h 60, b_w 30, h_f 15, axis distances 5 cm (d 55 cm).
    void T_Balken()
    {
        Ints[5] = 2;
        Reals[0] = 100, Reals[1] = 60, Reals[2] = 30, Reals[3] = 15, Reals[41] = 5, Reals[42] = 5;
    }
    // Rectangle b 30, h 50, axis distances 5 cm (d 45 cm).
    void Rechteck()
    {
        Ints[5] = 1;
        Reals[0] = 30, Reals[1] = 50, Reals[41] = 5, Reals[42] = 5;
    }
    // Element kind 6: circle r 20 cm, axis distance 4 cm (bars on the radius 16 cm), C25/30 and
    // BSt 420 (fyk 420, Es 210000 MN/m²) of the Eurocode family with the recommended annex.
    void Kreisstuetze()
    {
        layout_ = LAYOUT_40;
        Ints[5] = 4, Ints[7] = 6;
        Reals[0] = 20, Reals[1] = 0, Reals[42] = 4;
        P(35, 9), P(36, 1);
        Init_NAD_EC2_Standard(&nad_);
        Brand_Nad = &nad_;
    }
    // Hot design of the column section by calculation: R 90 of ISO fire on all sides, 10 zones,
    // siliceous concrete of 2300 kg/m³ with 1.5 % moisture, hot-rolled bars.
    void Heissbemessung()
    {
        Kreisstuetze();
        BrandEinstellungen& b = Brand_Einstellungen;
        b.Verfahren = 1;
        b.Dauer = 90;
        b.Seiten = 15;
        b.Zonen = 10;
        b.Feuchte = 1.5;
        b.Rohdichte = 2300;
        b.Grenztemperatur = 500;
    }
    // Shear design with links BSt 500 at 90° and θ 45°.
    void Schub() { Reals[20] = 1, Reals[37] = 2, Reals[104] = 45, Reals[115] = 90; }
    int Run(uint32_t code, Element& e, std::initializer_list<int32_t> o)
    {
        int k = 0;
        for (int32_t v : o) optionen_[k++] = v;
        fall_ = {code, faktoren_, optionen_};
        return Calc_Bemessung_15(&fall_, 0, e.List(), 0, listing_);
    }
    std::string Detail() { return detail_.Text(); }
    int layout_ = LAYOUT_30;
    double faktoren_[10] = {1.0, 1.75, 1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.4, 1.1};
    int32_t optionen_[7] = {};
    NadEC2Parameter nad_;
    Bemessungsfall fall_ = {};
    FILE* listing_ = nullptr;
    DetailDatei detail_;
    ExtraktionsHooks hooks_;
};

// The shear block of a beam section up to its link line, in the formats of its listing: the
// given bottom reinforcement As (cm²), V (kN), T and M (kNm), z (cm), V_Rd,max (kN), a_sw
// (cm²/m); V_Rd,ct is not checked.
std::vector<Zeile> Schubblock(double As, double V, double T, double M, double z, double VRd_max,
                              double a_sw)
{
    return {
        {"  " MK "bSchubbemessung:" MK "r", {}},
        {"   Eingangsbewehrung:  A" MK "\\s0o" MK "r = %.2f cm" MK "/2" MK "r,  A" MK "\\s0u" MK "r = %.2f cm" MK
         "/2" MK "r",
         {0, As}},
        {"  " MK "bLastkollektiv 1:" MK "r ", {}},
        {"   Bemessungsschnittgrößen:  V" MK "\\ËEd" MK "r = %.2f kN,  T" MK "\\Ed" MK "r = %.2f kNm  (M" MK
         "\\┴Ed" MK "r = %.2f kNm)",
         {V, T, M}},
        {"   Querkraftbemessung:  V" MK "\\Rdct" MK "r = %.2f kN (╦" MK "\\l" MK "r = 0 !),  ╩ = %.1f°,  z = %.1f cm,  V" MK
         "\\Rdmax" MK "r = %.2f kN",
         {X, 45.0, z, VRd_max}, 0.06},
        {"                        a" MK "\\sbQ" MK "r = %.2f cm" MK "/2" MK "r/m  ", {a_sw}},
    };
}

// The summary line of the shear block: links for V and T (cm²/m), A_sT (cm²), ratio (%).
Zeile Schubsumme(double a_sw, double a_swT, double AsT, double grad)
{
    return {"    ê  a" MK "\\sbQ" MK "r = %.2f cm" MK "/2" MK "r/m,  a" MK "\\sbT" MK "r = %.2f cm" MK "/2" MK
            "r/m,  A" MK "\\sT" MK "r = %.2f cm" MK "/2" MK "r,  ╦" MK "\\s" MK "r = %.2f%%",
            {a_sw, a_swT, AsT, grad}, 0.006};
}

TEST_F(Ganz, TBeamBendingByTheStressBlockAndLinksByTheTruss)
{
    // Code 31: fcd = 0.85 · 30 / 1.5 = 17.0, fyd = 500 / 1.15 = 434.78 MN/m². Parabola-rectangle
    // block at ε_c = -3.5 ‰: α_R = 17/21 = 0.8095, k_a = 99/238 = 0.4160. M = α_R b_eff x fcd
    // (d - k_a x) = 0.500 MNm with b_eff 1.0 m, d 0.55 m gives x = 6.974 cm < h_f = 15 cm (the
    // flange takes the compression), ε_s = 3.5 (55 - 6.974) / 6.974 = 24.10 ‰, at the bottom
    // edge 3.5 · 53.03 / 6.974 = 26.61 ‰; As = α_R b_eff x fcd / fyd = 22.07 cm², ratio
    // 22.07 / 2850 cm² = 0.77 %. Truss, θ 45°: z = d - k_a x = 52.10 cm bounded by DIN 1045-1
    // 10.3.4(2), z <= max(d - c_v,l - 3 cm, d - 2 c_v,l) = 49.0 cm with c_v,l 3 cm (no cover given,
    // axis distance 5 cm); a_sw = V / (z fywd) = 0.300 / (0.490 · 434.78) = 14.08 cm²/m, V_Rd,max =
    // b_w z α_c fcd / 2 = 0.30 · 0.490 · 0.75 · 17.0 / 2 = 937.1 kN.
    Materialien(), T_Balken(), Schub();
    Element e;
    e.Add({0, 0, 300, 0, 500, 0});
    EXPECT_EQ(0, Run(31, e, {1}));
    EXPECT_EQ(0x3u, e.Flags(0));
    EXPECT_NEAR(22.07 / 2, e.R(0, 0), 0.005);
    EXPECT_NEAR(22.07 / 2, e.R(0, 1), 0.005);
    EXPECT_NEAR(14.08, e.R(0, 16), 0.01);  // cm²/m
    EXPECT_NEAR(937.1, e.R(0, 20), 0.1);   // kN
    std::vector<Zeile> block = {
        {"  " MK "bBiegebemessung:" MK "r", {}},
        {"  " MK "bLastkollektiv 1:" MK "r ", {}},
        {"   Bemessungsschnittgrößen:  M" MK "\\┴Ed" MK "r = %.2f kNm  (V" MK "\\ËEd" MK "r = %.2f kN,  T" MK
         "\\Ed" MK "r = %.2f kNm)",
         {500, 300, 0}},
        {"   Materialsicherheitsbeiwerte:  └" MK "\\c" MK "r = %.2f,  └" MK "\\s" MK
         "r = %.2f  (ständige/vorübergehende Bemessungssituation)",
         {1.5, 1.15}},
        {"   Bemessungsfestigkeiten:  Beton f" MK "\\cd" MK "r = %.1f MN/m" MK "/2" MK "r,  Betonstahl f" MK
         "\\yd" MK "r = %.1f MN/m" MK "/2" MK "r  f" MK "\\td" MK "r = %.1f MN/m" MK "/2" MK "r",
         {17.0, 434.8, 434.8}, 0.06},
        {"   Biegebemessung:  A" MK "\\sbo" MK "r = %.2f cm" MK "/2" MK "r,  A" MK "\\sbu" MK "r = %.2f cm" MK
         "/2" MK "r",
         {0, 22.07}},
        {"   Dehnungen:  ¥" MK "\\c2u" MK "r = %.2fë,  ¥" MK "\\s1u" MK "r = %.2fë,  ¥" MK "\\c1u" MK
         "r = %.2fë",
         {-3.5, 24.10, 26.61}, 0.02},
        {"   einschl. Grundbewehrung:  A" MK "\\so" MK "r = %.2f cm" MK "/2" MK "r,  A" MK "\\su" MK
         "r = %.2f cm" MK "/2" MK "r,  ╦" MK "\\s" MK "r = %.2f%%",
         {0, 22.07, 0.77}},
        {"", {}},
    };
    const std::vector<Zeile> schub = Schubblock(22.07, 300, 0, 500, 49.0, 937.1, 14.08);
    Dazu(&block, schub);
    block.push_back(Schubsumme(14.08, 0, 0, 0.77));
    Block_Passt(Detail(), block);
}

TEST_F(Ganz, RectangleWithTorsionByBredt)
{
    // Code 31, M 100 kNm, V 100 kN, T 20 kNm. Bending at ε_c = -3.5 ‰: x = 5.681 cm, ε_s =
    // 24.22 ‰, As = 5.39 cm², z = 45 - 0.416 · 5.681 = 42.64 cm bounded by d - 2 c_v,l = 39.0 cm
    // (DIN 1045-1 10.3.4(2), c_v,l 3 cm); links for V: 0.100 / (0.390 · 434.78) = 5.90 cm²/m,
    // V_Rd,max = 0.30 · 0.390 · 0.75 · 17 / 2 = 745.9 kN. Torsion, thin-
    // walled box with t_eff = 2 · 5 = 10 cm: A_k = 20 · 40 = 800 cm², u_k = 120 cm;
    // a_sw,T = T / (2 A_k fyd) = 0.020 / (2 · 0.08 · 434.78) = 2.875 cm²/m per leg, A_sl =
    // T u_k / (2 A_k fyd) = 3.45 cm², T_Rd,max = 0.7 α_c fcd 2 A_k t_eff / 2 = 0.525 · 17 · 0.08 ·
    // 0.10 = 71.40 kNm; V_Ed,T+V = T (h - t_eff) / (2 A_k) + V t_eff / b_w = 50 + 33.33 kN;
    // (T/T_Rd,max)² + (V/V_Rd,max)² = 0.0785 + 0.0180 = 0.0964; ratio (5.39 + 3.45) / 1500 = 0.59 %.
    Materialien(), Rechteck(), Schub();
    Element e;
    e.Add({0, 0, 100, 20, 100, 0});
    EXPECT_EQ(0, Run(31, e, {1}));
    EXPECT_NEAR(2.875, e.R(0, 17), 0.001);   // cm²/m
    EXPECT_NEAR(3.45, e.R(0, 15), 0.001);    // cm²
    EXPECT_NEAR(71.40, e.R(0, 14), 0.01);    // kNm
    EXPECT_NEAR(0.0964, e.R(0, 32), 0.0005);
    std::vector<Zeile> block = Schubblock(5.39, 100, 20, 100, 39.0, 745.9, 5.90);
    const std::vector<Zeile> torsion = {
        {"   Torsionsbemessung:  V" MK "\\EdT+V" MK "r = %.2f kN,  ╩ = %.1f°,  T" MK "\\Rdmax" MK
         "r = %.2f kN,  a" MK "\\sbT" MK "r = %.2f cm" MK "/2" MK "r/m,  A" MK "\\sT" MK "r = %.2f cm" MK "/2" MK "r",
         {83.33, 45.0, 71.40, 2.875, 3.45}, 0.006},
        {"   Bemessung für Querkraft und Torsion:  (T" MK "\\Ed" MK "r/T" MK "\\Rdmax" MK "r)" MK "/2" MK
         "r+(V" MK "\\Ed" MK "r/V" MK "\\Rdmax" MK "r)" MK "/2" MK "r = %.2f",
         {0.10}},
    };
    Dazu(&block, torsion);
    block.push_back(Schubsumme(5.90, 2.875, 3.45, 0.59));
    Block_Passt(Detail(), block);
}

// The check design of the proofs runs with γc = γs = 1.0: fcd = 0.85 · 30 = 25.5, fy = 500
// MN/m². Under M 100 kNm on the rectangle the steel strain limit governs: ε_s = 25 ‰ and the
// parabola-rectangle block with ε_c = 2.508 ‰ (α_R = 0.6013) gives x = 4.103 cm and As =
// α_R b x fcd / fy = 4.609 cm², so each bottom layer starts at 4.609 / 2 + 0.002 cm².
const double kPruefRechteck = 4.6088 + 0.004;

// The head of a crack or stress proof summary after the check design: the section's force line
// (M in kNm), the heading and the reinforcement the proof started from (bottom, cm²).
std::vector<Zeile> Nachweiskopf(double M, double start)
{
    return {
        {"  " MK "bLastkollektiv 1:" MK "r ", {}},
        {"   Nachweisschnittgrößen:  M" MK "\\┴Ed" MK "r = %.2f kNm", {M}},
        {"  " MK "bGebrauchsfähigkeitsnachweis:" MK "r", {}},
        {"  " MK "bEingangsbewehrung:" MK "r", {}},
        {"   A" MK "\\s0o" MK "r = %.2f cm" MK "/2" MK "r,  A" MK "\\s0u" MK "r = %.2f cm" MK "/2" MK
         "r (aus Kontrollbemessung !)",
         {0, start}},
    };
}

// The increase and the resulting reinforcement of a proof summary with the layer letter s behind
// the "s" of the subscript: top (X: not checked), bottom increase and bottom total (cm²).
std::vector<Zeile> Zuwachsblock(const std::string& s, double oben, double zuwachs, double As)
{
    return {
        {"  " MK "bBewehrungszuwachs:" MK "r", {}},
        {"   úA" MK "\\s" + s + "o" MK "r = %.2f cm" MK "/2" MK "r,  úA" MK "\\s" + s + "u" MK "r = %.2f cm" MK "/2" MK "r",
         {oben, zuwachs}},
        {"  " MK "bBewehrung:" MK "r", {}},
        {"   A" MK "\\s" + s + "o" MK "r = %.2f cm" MK "/2" MK "r,  A" MK "\\s" + s + "u" MK "r = %.2f cm" MK "/2" MK "r",
         {oben, As}},
    };
}

TEST_F(Ganz, CrackProofAfterTheCheckDesign)
{
    // Given 2 + 2 cm² at the bottom; the direct crack width of the DIN 1045-1 family (o0 4) with
    // w_k 0.3 mm and bars of 16 mm (see the driver test's hand values: A_c,eff 375 cm², k_t 0.4,
    // φ_lim = w_k 3.6 ρ_eff Es / (ε_sm - ε_cm) Es). From 4.613 cm² state II gives σs = 514.7
    // MN/m² and φ_lim = 6.44 mm < 16 mm; φ_lim reaches 16 mm at As = 7.30 cm² (σs 330.2 MN/m²).
    Materialien(), Rechteck();
    Reals[48] = 4;
    P(21, 1), P(59, 0.3f), P(60, 16), P(62, 16), P(117, 1);
    Element e;
    e.Add({0, 0, 0, 0, 100, 0});
    EXPECT_EQ(0, Run(32, e, {4, 1, 0, 1, 2}));
    const double As = e.R(0, 0) + e.R(0, 1);
    EXPECT_GE(As, 7.30);
    EXPECT_LE(As, 7.30 * 1.05);
    const ZustandZwei z = Rechteck_II(100, As, 30, 45);
    const double rho = As / 375.0, F = 2.9 / rho * (1.0 + 200000.0 / 30000.0 * rho);
    const double phi = 0.3 * 3.6 * rho * 200000.0 / std::max(z.sigma_s - 0.4 * F, 0.6 * z.sigma_s);
    std::vector<Zeile> block = Nachweiskopf(100, kPruefRechteck);
    Dazu(&block, {
        {"  " MK "bMaximale Stahlspannungen:" MK "r", {}},
        {"   infolge A" MK "\\sr" MK "r:  ╠" MK "\\ro" MK "r = %.2f MN/m" MK "/2" MK "r,  ╠" MK "\\ru" MK
         "r = %.2f MN/m" MK "/2" MK "r",
         {0, z.sigma_s}, 0.05},
        {"  " MK "bGrenzdurchmesser:" MK "r", {}},
        {"   infolge A" MK "\\sr" MK "r:  lim d" MK "\\sro" MK "r = %.1f mm < 16 mm,  lim d" MK "\\sru" MK
         "r = %.1f mm > 16 mm",
         {0, phi}, 0.06},
    });
    Dazu(&block, Zuwachsblock("r", 0, As - kPruefRechteck, As));
    Block_Passt(Detail(), block);
}

TEST_F(Ganz, StressProofOfTheTBeamAfterTheCheckDesign)
{
    // M 250 kNm, check design with the steel strain limit: ε_c = 1.537 ‰, x = 3.185 cm, As =
    // 9.286 cm² (given 2 + 2 cm²). State II of the T-beam with the flange in compression and n
    // 6.667: from 9.290 cm² σs = 513.1 MN/m², above fyk, so the steel yields at 500 MN/m². The
    // limit σs 400 MN/m² (the concrete limit 20 MN/m² holds) is reached at As = 11.99 cm²
    // (x = 8.61 cm < h_f, σc = -11.14 MN/m²).
    Materialien(), T_Balken();
    Reals[48] = 4;
    P(23, 1), P(57, 20), P(58, 400);
    Element e;
    e.Add({0, 0, 0, 0, 250, 0});
    EXPECT_EQ(0, Run(34, e, {1, 1, 1, 2}));
    const double As = e.R(0, 0) + e.R(0, 1);
    EXPECT_GE(As, 11.99);
    EXPECT_LE(As, 11.99 * 1.05);
    const double start = 9.2856 + 0.004;
    // With x below h_f the T-beam is a rectangle of width b_eff in state II.
    const ZustandZwei z = Rechteck_II(250, As, 100, 55);
    const double sc = -2.0 * 0.250 / (1.0 * z.x / 100.0 * z.z / 100.0);
    std::vector<Zeile> block = Nachweiskopf(250, start);
    Dazu(&block, {
        {"  " MK "bMaximale Stahlzugspannungen, minimale Betondruckspannungen:" MK "r", {}},
        {"   aus Eingangsbew.:    ╠" MK "\\s0o" MK "r = %.2f MN/m" MK "/2" MK "r,  ╠" MK "\\s0u" MK
         "r = %.2f MN/m" MK "/2" MK "r,  ╠" MK "\\c0" MK "r = %.2f MN/m" MK "/2" MK "r",
         {X, 500.0, X}},
        {"   aus erf. Bewehrung:  ╠" MK "\\so" MK "r = %.2f < %.1f MN/m" MK "/2" MK "r,  ╠" MK "\\su" MK
         "r = %.2f < %.1f MN/m" MK "/2" MK "r,  ╠" MK "\\c" MK "r = %.2f > %.1f MN/m" MK "/2" MK "r",
         {X, 400.0, z.sigma_s, 400.0, sc, -20.0}, 0.2},
    });
    Dazu(&block, Zuwachsblock("", X, As - start, As));
    Block_Passt(Detail(), block);
    EXPECT_LE(z.sigma_s, 400.0);
}

TEST_F(Ganz, FatigueProofAfterTheCheckDesign)
{
    // Two collectives, M 100 and 40 kNm, on the rectangle: the check design for 100 kNm as for
    // the crack proof. State II from 4.613 cm²: σs(40) = 205.87 MN/m², σs(100) = 514.7 MN/m²
    // above fyk, 500. Limit Δσ_Rsk / γs,fat = 175 / 1.15 = 152.17 MN/m²; σs(100) - σs(40) =
    // 60 kNm / (As z) reaches it at As = 9.61 cm² (253.62 - 101.45 MN/m²).
    Materialien(), Rechteck();
    Reals[48] = 4;
    P(22, 1), P(56, 175);
    Element e;
    e.Add({0, 0, 0, 0, 100, 0});
    e.Add({0, 0, 0, 0, 40, 0});
    EXPECT_EQ(0, Run(33, e, {1, 1, 0, 2}));
    const double As = e.R(0, 0) + e.R(0, 1);
    EXPECT_GE(As, 9.61);
    EXPECT_LE(As, 9.61 * 1.05);
    const double s_hoch = Rechteck_II(100, As, 30, 45).sigma_s, s_tief = Rechteck_II(40, As, 30, 45).sigma_s;
    const double s0 = Rechteck_II(40, kPruefRechteck, 30, 45).sigma_s;
    std::vector<Zeile> block = {
        {"  " MK "bLastkollektiv 1:" MK "r ", {}},
        {"   Nachweisschnittgrößen:  M" MK "\\┴Ed" MK "r = %.2f kNm  (V" MK "\\ËEd" MK "r = %.2f kN)", {100, 0}},
        {"  " MK "bLastkollektiv 2:" MK "r ", {}},
        {"   Nachweisschnittgrößen:  M" MK "\\┴Ed" MK "r = %.2f kNm  (V" MK "\\ËEd" MK "r = %.2f kN)", {40, 0}},
        {"  " MK "bTragfähigkeitsnachweis:" MK "r", {}},
        {"   Materialsicherheitsbeiwerte:  └" MK "\\c,fat" MK "r = %.2f,  └" MK "\\s,fat" MK "r = %.2f", {1.5, 1.15}},
        {"  " MK "bEingangsbewehrung:" MK "r", {}},
        {"   A" MK "\\s0o" MK "r = %.2f cm" MK "/2" MK "r,  A" MK "\\s0u" MK "r = %.2f cm" MK "/2" MK
         "r (aus Kontrollbemessung !)",
         {0, kPruefRechteck}},
        {"  " MK "bErmüdungsnachweis für Stahl:" MK "r", {}},
        {"   Materialgrenzwert:  ú╠" MK "\\s,fat" MK "r = %.2f MN/m" MK "/2" MK "r", {152.17}},
        {"  " MK "bMaximale Stahlspannungsdifferenz:" MK "r", {}},
        {"   aus Eingangsbew.:    ú╠" MK "\\0o" MK "r = %.2f - %.2f = %.2f MN/m" MK "/2" MK "r,  ú╠" MK "\\0u" MK
         "r = %.2f - %.2f = %.2f MN/m" MK "/2" MK "r",
         {0, 0, 0, 500.0, s0, 500.0 - s0}, 0.02},
        {"   aus erf. Bewehrung:  ú╠" MK "\\o" MK "r = %.2f - %.2f = %.2f MN/m" MK "/2" MK "r,  ú╠" MK "\\u" MK
         "r = %.2f - %.2f = %.2f MN/m" MK "/2" MK "r",
         {0, 0, 0, s_hoch, s_tief, s_hoch - s_tief}, 0.05},
    };
    Dazu(&block, Zuwachsblock("s", 0, As - kPruefRechteck, As));
    Block_Passt(Detail(), block);
}

TEST_F(Ganz, ColumnFireResistanceWithThePrintFile)
{
    // Element kind 6, circle r 20 cm, axis distance 4 cm, C25/30 and BSt 420 of the Eurocode
    // family with the recommended annex (γc 1.5, γs 1.15, α_cc 1.0): fcd = 16.67, fyd = 365.2
    // N/mm². Tabular check by EN 1992-1-2 (5.7) for R 120 with l0,fi 3 m: A_c = π 400²/4 =
    // 125664 mm², b' = 400 mm, R_a = 1.6 (40 - 30) = 16, R_l = 9.6 (5 - 3) = 19.2, R_b = 0.09 ·
    // 400 = 36, R_n = 12 (32 bars); ω and R_ηfi from the reinforcement and μ_fi = η_fi · U =
    // 0.7 · U (5.3.2(3), 2.4.2(3)), R = 120 (ΣR / 120)^1.8. Without bars U is at least 1500 /
    // (A_c fcd) = 1500 / 2094 = 0.716, μ_fi at least 0.501, R_ηfi at most 83 (1 - 0.501 / 0.85) =
    // 34.1 and R at most 120 (117.3 / 120)^1.8 = 115 min: the check has to add bars.
    Kreisstuetze();
    Brand_Einstellungen.Verfahren = 1;
    Brand_Einstellungen.Klasse = 3;
    Brand_Einstellungen.Knicklaenge = 3.0;
    Brand_Einstellungen.Bauteilcode = 12;  // bars of the circle in the table check
    TempDir dir;
    Set_File_Prefix((dir.path + "/F").c_str());
    ASSERT_GT(Open_Bem_Zav(7, "Stütze"), 0);
    Element e;
    e.Add({-1500, 0, 0, 0, 20, 0});
    EXPECT_EQ(0, Run(81, e, {3}));
    Close_Bem_Zav();
    const std::string zav = All_Of(std::fopen(Get_Bem_Zav_Name(7, 0), "rb"));
    Remove_Bem_Zav();
    Set_File_Prefix("");
    // Class R 120 (index 3) in slot 30; the reinforcement the check raised to.
    EXPECT_NEAR(3.1, e.R(0, 30), 1e-9);
    const double As = e.R(0, 0);  // cm²
    ASSERT_GT(As, 0.0);
    const std::string d = Detail();
    // μ_fi: the load level the check reached (slot 13 is μ_fi over the allowed 0.7).
    const double mu = 0.7 * e.R(0, 13);
    EXPECT_NEAR(0.7 * e.R(0, 32), mu, 1e-9);  // η_fi times the utilisation U
    EXPECT_NEAR(mu, Zahl_Nach(d, "ã" MK "\\fi" MK "r = "), 0.006);
    const double omega = As * 100.0 * 365.217 / (125663.7 * 16.6667);
    const double R_eta = 83.0 * (1.0 - mu * (1.0 + omega) / (0.85 + omega));
    const double R = 120.0 * std::pow((R_eta + 16.0 + 19.2 + 36.0 + 12.0) / 120.0, 1.8);
    const std::vector<Zeile> gl57 = {
        {"   zul. Feuerwiderstandsdauer: zul R = %.0f min", {120}},
        {"   " MK "HFeuerwiderstandsdauer (EC 2-1-2, 5.3.2(4), Gl. (5.7)):", {}},
        {"   Kreis: î = %.0lf mm, d" MK "\\1" MK "r = %.0lf mm, l" MK "\\0,fi" MK "r = %.2lf m, A" MK "\\s" MK
         "r = %.0lf mm², ã" MK "\\fi" MK "r = %.2lf",
         {400, 40, 3.0, As * 100.0, mu}, 0.6},
        {"   Voraussetzungen: d" MK "\\1" MK "r ‗ 25 mm, l" MK "\\0,fi" MK "r ¾ %.0lf m, b' ‗ 200 mm, A" MK "\\s" MK
         "r ¾ 0.04" MK "/." MK "rA" MK "\\c" MK "r, ã" MK "\\fi" MK "r ¾ 1",
         {6}},
        {"   A" MK "\\c" MK "r = ╔" MK "/." MK "rî²/4 = %.0lf mm², b' = î = %.0lf mm", {125664, 400}, 0.6},
        {"   ð = (A" MK "\\s" MK "r" MK "/." MK "rf" MK "\\yd" MK "r)/(A" MK "\\c" MK "r" MK "/." MK "rf" MK "\\cd" MK
         "r) = %.3lf mit f" MK "\\yd" MK "r = %.1lf N/mm², f" MK "\\cd" MK "r = %.2lf N/mm²",
         {omega, 365.2, 16.67}, 0.06},
        {"   R" MK "\\┴,fi" MK "r = 83" MK "/." MK "r(1-ã" MK "\\fi" MK "r" MK "/." MK "r(1+ð)/((0.85/║" MK "\\cc" MK
         "r)+ð)) = %.2lf, ║" MK "\\cc" MK "r = %.2lf",
         {R_eta, 1.0}, 0.06},
        {"   R" MK "\\a" MK "r = 1.6" MK "/." MK "r(d" MK "\\1" MK "r-30) = %.2lf, R" MK "\\l" MK "r = 9.6" MK "/." MK
         "r(5-l" MK "\\0,fi" MK "r) = %.2lf, R" MK "\\b" MK "r = 0.09" MK "/." MK "rb' = %.2lf, R" MK "\\n" MK
         "r = %.0lf für n > 4 Stäbe",
         {16, 19.2, 36, 12}},
        {"   Feuerwiderstandsdauer R = 120" MK "/." MK "r((R" MK "\\┴,fi" MK "r+R" MK "\\a" MK "r+R" MK "\\l" MK "r+R" MK
         "\\b" MK "r+R" MK "\\n" MK "r)/120)" MK "/1.8" MK "r = %.0lf min",
         {R}, 0.6},
        {"    ê  Feuerwiderstandsklasse  R 120 ", {}},
        {"   vorh. Feuerwiderstandsdauer: vorh R = %.0f min  ‗  zul R = %.2f min  ê  Nachweis erfüllt !",
         {R, 120}, 0.6},
    };
    std::vector<Zeile> block = {
        {"   Einachsige Biegebemessung:", {}},
        {"   Bemessungsschnittgrößen:  N" MK "\\Ed" MK "r = %.2f kN,  M" MK "\\Ed" MK "r = %.2f kNm  (V" MK "\\Ed" MK
         "r = %.2f kN,  T" MK "\\Ed" MK "r = %.2f kNm)",
         {-1500, 20, 0, 0}},
        {"   tabellarischer Brandschutznachweis:  A" MK "\\s,fi,a" MK "r = %.2f cm" MK "/2" MK "r", {As}},
        {"   Brandschutz maßgebend !", {}},
    };
    Dazu(&block, gl57);
    block.push_back({"   Bewehrungserhöhung erforderlich !", {}});
    Block_Passt(d, block);
    // The print file: its head, the governing section with the same fire lines, the end.
    std::vector<Zeile> datei = {
        {"#SHOWTABLE", {}},
        {" 1 0 0", {}},
        {" Stütze", {}},
        {" 0 0 -1 -1", {}},
        {"   " MK "HAbschnitt %d bei x = %.2f m:", {X, X}},
        {"   Bewehrung: A" MK "\\s,fi,a" MK "r = %.2lf cm²", {As}},
    };
    Dazu(&datei, gl57);
    datei.push_back({"   Bewehrungserhöhung erforderlich (s. A" MK "\\s,fi" MK "r) !", {}});
    datei.push_back({"#END_OF_TEXT", {}});
    Block_Passt(zav, datei);
    EXPECT_EQ(datei.size(), Zeilen_Von(zav).size()) << zav;
}

// ---- Hot design of the column section: EN 1992-1-2 values and a hand model of the hot circle ----

// EN 1992-1-2 at θ = 20, 100, 200, …, 1200 °C: Table 3.1 (siliceous) kc, εc1 and εcu1 (‰),
// Table 3.2a (hot-rolled) Es,θ / Es; linear between.
const double kTheta[13] = {20, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200};
const double kKc[13] = {1.00, 1.00, 0.95, 0.85, 0.75, 0.60, 0.45, 0.30, 0.15, 0.08, 0.04, 0.01, 0.0};
const double kEpsC1[13] = {2.5, 4.0, 5.5, 7.0, 10.0, 15.0, 25.0, 25.0, 25.0, 25.0, 25.0, 25.0, 25.0};
const double kEpsCu1[13] = {20.0, 22.5, 25.0, 27.5, 30.0, 32.5, 35.0, 37.5, 40.0, 42.5, 45.0, 47.5, 47.5};
const double kEs[13] = {1.00, 1.00, 0.90, 0.80, 0.70, 0.60, 0.31, 0.13, 0.09, 0.07, 0.04, 0.02, 0.0};

double Tabelle(const double* t, double theta)
{
    if (theta <= kTheta[0]) return t[0];
    for (int i = 1; i < 13; ++i)
        if (theta <= kTheta[i])
            return t[i - 1] + (t[i] - t[i - 1]) * (theta - kTheta[i - 1]) / (kTheta[i] - kTheta[i - 1]);
    return t[12];
}

// ks(θ) of reinforcing steel by the curve of EN 1992-1-2 4.2.4.3 (Figure 4.2a, curve 3).
double Ks(double theta)
{
    if (theta <= 100) return 1.0;
    if (theta <= 400) return 0.7 - 0.3 * (theta - 400) / 300;
    if (theta <= 500) return 0.57 - 0.13 * (theta - 500) / 100;
    if (theta <= 700) return 0.1 - 0.47 * (theta - 700) / 200;
    return 0.1 * (1200 - theta) / 500;
}

// Free thermal strains (‰): siliceous concrete by EN 1992-1-2 (3.3), steel by (3.5).
double Dehnung_Beton(double theta)
{
    if (theta < 20) return 0.0;
    return theta < 700 ? (-1.8e-4 + 9e-6 * theta + 2.3e-11 * theta * theta * theta) * 1000 : 14.0;
}
double Dehnung_Stahl(double theta) { return (-2.416e-4 + 1.2e-5 * theta + 0.4e-8 * theta * theta) * 1000; }

// The hot circle of the hand model: radii of the concrete and of the 32 bars (m); fc,θ (MN/m²)
// with εc1,θ and εcu1,θ (‰); fy,θ and Es,θ of the bars (MN/m²); the free thermal strains of
// concrete and bars (‰), which shift the stresses (not the limit strains).
struct HeisserKreis {
    double r, r_s, fc, eps_c1, eps_cu1, fy, Es, th_c, th_s;
};

// The concrete curve of EN 1992-1-2 3.2.2, straight to 0 at εcu1, without tension (compression
// negative).
double Beton_Heiss(const HeisserKreis& h, double eps)
{
    const double e = -eps;
    if (e <= 0.0 || e >= h.eps_cu1) return 0.0;
    if (e > h.eps_c1) return -h.fc * (h.eps_cu1 - e) / (h.eps_cu1 - h.eps_c1);
    const double x = e / h.eps_c1;
    return -h.fc * 3.0 * x / (2.0 + x * x * x);
}

// N (kN) and M (kNm, compression on top positive) of the plane ε(z) = e0 - k z (‰, z in m up)
// with As (cm²) in the 32 bars; the circle in 300 strips.
void Kreis_Kraefte(const HeisserKreis& h, double e0, double k, double As, double* N, double* M)
{
    const int n = 300;
    double s_n = 0.0, s_m = 0.0;
    for (int i = 0; i < n; ++i) {
        const double z = -h.r + (i + 0.5) * 2.0 * h.r / n;
        const double dA = 2.0 * std::sqrt(h.r * h.r - z * z) * 2.0 * h.r / n;
        const double s = Beton_Heiss(h, e0 - k * z - h.th_c);
        s_n += s * dA, s_m -= s * dA * z;
    }
    for (int j = 0; j < 32; ++j) {
        const double z = h.r_s * std::sin(2.0 * M_PI * j / 32);
        const double s = std::max(-h.fy, std::min(h.fy, h.Es * (e0 - k * z - h.th_s) / 1000.0));
        s_n += s * As / 32 * 1e-4, s_m -= s * As / 32 * 1e-4 * z;
    }
    *N = s_n * 1000.0, *M = s_m * 1000.0;
}

// The largest load factor of (N, M) on the limit states: the concrete edge at -εcu1, the fully
// compressed planes on the line from uniform -εc1 to -εcu1 at the top with 0 at the bottom, the
// bars within ±50 ‰. The compressed and the tensioned end of the admissible planes are traced
// over the curvature; the factor is taken where the force ray crosses them.
double Kreis_Lastfaktor(const HeisserKreis& h, double As, double N, double M)
{
    std::vector<double> dn, dm, zn, zm;
    const int schritte = 400;
    const double k_max = (50.0 + h.eps_cu1) / (h.r + h.r_s);
    for (int i = 0; i <= schritte; ++i) {
        const double k = k_max * i / schritte, kr = k * h.r;
        double druck = std::max(-h.eps_cu1 + kr, -50.0 + k * h.r_s);
        if (kr < h.eps_cu1 / 2) druck = std::max(druck, -h.eps_c1 + (2.0 * h.eps_c1 / h.eps_cu1 - 1.0) * kr);
        const double zug = 50.0 - k * h.r_s;
        if (druck > zug) break;
        double n, m;
        Kreis_Kraefte(h, druck, k, As, &n, &m);
        dn.push_back(n), dm.push_back(m);
        Kreis_Kraefte(h, zug, k, As, &n, &m);
        zn.push_back(n), zm.push_back(m);
    }
    dn.insert(dn.end(), zn.rbegin(), zn.rend());
    dm.insert(dm.end(), zm.rbegin(), zm.rend());
    double faktor = 0.0;
    for (size_t i = 0; i + 1 < dn.size(); ++i) {
        const double a = dn[i] * M - dm[i] * N, b = dn[i + 1] * M - dm[i + 1] * N;
        if (a == b || (a < 0) == (b < 0)) continue;
        const double t = a / (a - b);
        const double n = dn[i] + t * (dn[i + 1] - dn[i]), m = dm[i] + t * (dm[i + 1] - dm[i]);
        if (n * N + m * M > 0) faktor = std::max(faktor, std::hypot(n, m) / std::hypot(N, M));
    }
    return faktor;
}

// The reinforcement (cm²) at which the load factor reaches 1.
double Kreis_As(const HeisserKreis& h, double N, double M)
{
    double a = 0.0, b = 200.0;
    for (int i = 0; i < 36; ++i) {
        const double c = 0.5 * (a + b);
        (Kreis_Lastfaktor(h, c, N, M) >= 1.0 ? b : a) = c;
    }
    return b;
}

// The block of a hot-designed column section: the forces, the fire lines of a computed field
// (reduced radius r_a in cm, prestrains of concrete and bars in ‰; none at given temperatures)
// and the hot area (cm²).
std::vector<Zeile> Heissblock(double N, double M, bool feld, double r_a, double eps_c, double eps_s,
                              double As)
{
    std::vector<Zeile> z = {
        {"   Einachsige Biegebemessung:", {}},
        {"   Bemessungsschnittgrößen:  N" MK "\\Ed" MK "r = %.2f kN,  M" MK "\\Ed" MK "r = %.2f kNm  (V" MK "\\Ed" MK
         "r = %.2f kN,  T" MK "\\Ed" MK "r = %.2f kNm)",
         {N, M, 0, 0}},
    };
    if (feld)
        Dazu(&z, {
            {"   reduzierter Querschnittsradius:  r" MK "\\a" MK "r = %.2lf cm", {r_a}},
            {"   Vordehnung, Vorkrümmung des Betons:  ¥" MK "\\cV" MK "r = %.3lfë,  ║" MK "\\cV" MK "r = %.1lf°,  ı" MK
             "\\cV" MK "r = %.3lf 1/m",
             {eps_c, 0, 0}, 0.0015},
            {"   Vordehnung der Bewehrung:  ¥" MK "\\sVa" MK "r = %.3lfë", {eps_s}, 0.0015},
        });
    z.push_back({"   Heißbemessung:  A" MK "\\s\xB0" "a" MK "r = %.2f cm" MK "/2" MK "r", {As}, 0.002 * As + 0.006});
    return z;
}

TEST_F(Ganz, ColumnHotDesignAtGivenTemperatures)
{
    // The temperatures given (code 81, o0 0): concrete 300 °C, bars 500 °C, damaged edge 2 cm, so
    // the hot circle has r = 18 cm with the bars still on 16 cm. Table 3.1: kc 0.85, fc,θ =
    // 21.25 MN/m², εc1 7.0 ‰, εcu1 27.5 ‰; the bars by the curve: ks 0.57, fy,θ = 239.4 MN/m², Es,θ
    // 0.60 · 210000 = 126000 MN/m². Free thermal strains (o2 0): concrete 3.141 ‰, bars 6.758 ‰.
    // Centric N = 2600 kN at uniform εc1 (all bars yield): As = (N - π r² fc,θ) / fy,θ =
    // (2600 - 2163.0) / 23.94 = 18.25 cm². With moments the hand model by strain compatibility:
    // M 80 kNm alone needs 24.03 cm² (top edge at 15.3 ‰, the bottom bar at 50 ‰, neutral axis
    // 8.0 cm deep: concrete 251 kN, tension bars 414 kN); N 1500 kN with M 60 kNm 33.24 cm², at
    // the top edge's limit strain, where the curve has fallen to 0 (a plane short of the limit
    // strains carries these forces with some 2 cm²).
    Heissbemessung();
    BrandEinstellungen& b = Brand_Einstellungen;
    b.Temperaturen_Gegeben = 1;
    b.Betontemperatur = 300;
    b.Stahltemperatur = 500;
    b.Schaedigungstiefe = 2;
    const HeisserKreis ohne = {0.18, 0.16, 21.25, 7.0, 27.5, 239.4, 126000, 0, 0};
    HeisserKreis gedehnt = ohne;
    gedehnt.th_c = Dehnung_Beton(300), gedehnt.th_s = Dehnung_Stahl(500);
    EXPECT_NEAR(3.141, gedehnt.th_c, 0.0005);
    EXPECT_NEAR(6.7584, gedehnt.th_s, 0.00005);
    struct Fall {
        double N, M;
        uint32_t o2;  // 1: without the free thermal strains
        double As;    // hand value, cm²
    } faelle[] = {
        {-2600, 0, 1, (2600 - M_PI * 0.18 * 0.18 * 21250) / (0.57 * 42.0)},
        {0, 80, 1, Kreis_As(ohne, 0, 80)},
        {-1500, 60, 1, Kreis_As(ohne, -1500, 60)},
        {0, 80, 0, Kreis_As(gedehnt, 0, 80)},
    };
    EXPECT_NEAR(18.25, faelle[0].As, 0.005);
    EXPECT_NEAR(24.03, faelle[1].As, 0.02);
    EXPECT_NEAR(33.24, faelle[2].As, 0.03);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "N " << f.N << ", M " << f.M << ", o2 " << f.o2);
        Element e;
        e.Add({f.N, 0, 0, 0, f.M, 0});
        EXPECT_EQ(0, Run(81, e, {0, 0, static_cast<int32_t>(f.o2), 0}));
        EXPECT_NEAR(f.As, e.R(0, 21), 0.002 * f.As);
        EXPECT_NEAR(f.As, e.R(0, 0), 0.002 * f.As);
        const Calc15Brandergebnis& h = Calc15_Daten.Brand_Ergebnisse;
        EXPECT_NEAR(18.0, h.breite, 1e-12);
        EXPECT_NEAR(21.25, h.fc, 1e-9);
        EXPECT_NEAR(7.0, h.eps_c1, 1e-9);
        EXPECT_NEAR(27.5, h.eps_cu1, 1e-9);
        EXPECT_NEAR(239.4, h.fy_1[0], 1e-9);
        EXPECT_NEAR(126000, h.es[0], 1e-6);
        EXPECT_NEAR(f.o2 ? 0.0 : -3.141, h.vordehnung, 0.0005);
        EXPECT_NEAR(f.o2 ? 0.0 : -6.7584, h.vordehnung_stahl[0], 0.00005);
        Block_Passt(Detail(), Heissblock(f.N, f.M, false, 0, 0, 0, f.As));
        detail_.Close();
        detail_.Open();
    }
}

// The temperature at which the free thermal strain of siliceous concrete reaches eps (‰).
double Temperatur_Zur_Dehnung(double eps)
{
    double a = 20.0, b = 700.0;
    for (int i = 0; i < 60; ++i) {
        const double c = 0.5 * (a + b);
        (Dehnung_Beton(c) < eps ? a : b) = c;
    }
    return 0.5 * (a + b);
}

// The mean free thermal strain (‰) of the active points of a field within |z - z0| <= dz (all
// points for a large dz).
double Mittlere_Dehnung(const TemperaturPunkt* p, int n, double z0, double dz)
{
    double s = 0.0;
    int k = 0;
    for (int i = 0; i < n; ++i) {
        if (p[i].state == 0 || std::fabs(p[i].z - z0) > dz) continue;
        s += Dehnung_Beton(p[i].temperature);
        ++k;
    }
    return k ? s / k : 0.0;
}

TEST_F(Ganz, ColumnHotDesignOnAComputedFieldByTheZoneMethod)
{
    // R 90 on all sides, the field computed (o1 0: zone method, o3 0), N 300 kN with M 60 kNm.
    // From the field's zone temperatures θi (10 zones over w = r = 20 cm, θi at their middles)
    // and θM at the centre: kc,m = (1 - 0.2/10) Σ kc(θi) / 10 (EN 1992-1-2 (B.10)) and a_z = w (1 -
    // (kc,m / kc(θM))^(4/3)), so r_a = 20 - a_z (the exponent 4/3 a little above the 1.3 of
    // EN 1992-1-2 B.2 for columns gives a_z a little larger). The hot concrete at the temperature
    // whose free thermal strain is the field's mean (Table 3.1); the bars at the hottest bar's
    // temperature (the curve, Table 3.2a), the concrete's prestrain the mean free thermal strain
    // on the centre line, the bars' their own at that temperature (o2 0). The reinforcement by the
    // hand model of the hot circle.
    Heissbemessung();
    TempDir dir;
    Set_File_Prefix((dir.path + "/F").c_str());
    ASSERT_GT(Open_Bem_Zav(7, "Stütze"), 0);
    for (uint32_t o2 : {1u, 0u}) {
        SCOPED_TRACE(testing::Message() << "o2 " << o2);
        Element e;
        e.Add({-300, 0, 0, 0, 60, 0});
        EXPECT_EQ(0, Run(81, e, {0, 0, static_cast<int32_t>(o2), 0}));
        const Calc15Brandergebnis& h = Calc15_Daten.Brand_Ergebnisse;
        // The reduced section.
        ASSERT_EQ(10, h.anzahl[1]);
        double kcm = 0.0;
        for (int i = 0; i < 10; ++i) kcm += (1.0 - 0.2 / 10) * Tabelle(kKc, h.feld[1][i]) / 10;
        const double a_z = 20.0 * (1.0 - std::pow(kcm / Tabelle(kKc, h.temperatur_M), 4.0 / 3.0));
        EXPECT_GT(a_z, 3.0);
        EXPECT_LT(a_z, 6.0);
        EXPECT_NEAR(20.0 - a_z, h.breite, 1e-6);
        // The hot concrete.
        const TemperaturPunkt* p = reinterpret_cast<const TemperaturPunkt*>(h.feld[0]);
        const int n = h.anzahl[0];
        ASSERT_GT(n, 100);
        double z_min = p[0].z, z_max = p[0].z;
        for (int i = 0; i < n; ++i) z_min = std::min(z_min, p[i].z), z_max = std::max(z_max, p[i].z);
        const double theta_c = Temperatur_Zur_Dehnung(Mittlere_Dehnung(p, n, 0.0, 1e9));
        EXPECT_NEAR(theta_c, h.betontemperatur, 0.02);
        EXPECT_NEAR(25.0 * Tabelle(kKc, theta_c), h.fc, 0.001);
        EXPECT_NEAR(Tabelle(kEpsC1, theta_c), h.eps_c1, 0.001);
        EXPECT_NEAR(Tabelle(kEpsCu1, theta_c), h.eps_cu1, 0.001);
        // The bars.
        ASSERT_EQ(32, h.stab_anzahl);
        double theta_s = 0.0;
        for (int i = 0; i < 32; ++i) theta_s = std::max(theta_s, h.stab_temperatur[i]);
        EXPECT_NEAR(420.0 * Ks(theta_s), h.fy_1[0], 1e-9);
        EXPECT_NEAR(210000.0 * Tabelle(kEs, theta_s), h.es[0], 1e-6);
        // The prestrains.
        const double eps_c = o2 ? 0.0 : Mittlere_Dehnung(p, n, (z_max - z_min) / 2, 0.01);
        const double eps_s = o2 ? 0.0 : Dehnung_Stahl(theta_s);
        EXPECT_NEAR(-eps_c, h.vordehnung, 0.0002);  // the strain of the 0.01 °C search
        EXPECT_NEAR(-eps_s, h.vordehnung_stahl[0], 1e-9);
        const HeisserKreis k = {(20.0 - a_z) / 100,          0.16, 25.0 * Tabelle(kKc, theta_c),
                                Tabelle(kEpsC1, theta_c),    Tabelle(kEpsCu1, theta_c),
                                420.0 * Ks(theta_s),         210000.0 * Tabelle(kEs, theta_s),
                                eps_c,                       eps_s};
        const double As = Kreis_As(k, -300, 60);
        EXPECT_NEAR(As, e.R(0, 21), 0.002 * As);
        Block_Passt(Detail(), Heissblock(-300, 60, true, 20.0 - a_z, eps_c, eps_s, As));
        detail_.Close();
        detail_.Open();
    }
    // The print file belongs to the tabular check: the hot design leaves it without a section.
    Close_Bem_Zav();
    const std::string zav = All_Of(std::fopen(Get_Bem_Zav_Name(7, 0), "rb"));
    Remove_Bem_Zav();
    Set_File_Prefix("");
    EXPECT_EQ(std::string::npos, zav.find("Abschnitt")) << zav;
    EXPECT_NE(std::string::npos, zav.find("#END_OF_TEXT")) << zav;
}

TEST_F(Ganz, StateTwoRequestAnswersTheStrains)
{
    // Deformations in state II (code 38) for element kind 3 with the linear law (o1 2): the
    // rectangle with 10 cm² at the bottom under M 50 kNm: x = 12.093 cm, z = 40.97 cm, σc =
    // -2 M / (b x z) = -6.728 MN/m², ε_top = σc / Ecm = -0.2243 ‰, ε_bottom = -ε_top (h - x) / x =
    // 0.7029 ‰; the given reinforcement comes back, the height in m.
    Materialien(), Rechteck();
    Ints[7] = 3;
    Bemessung_Anfrage = {};
    Bemessung_Anfrage.kennzahlen = Ints;
    Bemessung_Anfrage.parameter = Reals;
    Bemessung_Anfrage.As_1 = 10, Bemessung_Anfrage.As_2 = 0;
    Bemessung_Anfrage.M = 50;
    Element e;
    EXPECT_EQ(0, Run(38, e, {0, 2}));
    const ZustandZwei z = Rechteck_II(50, 10, 30, 45);
    const double oben = -2.0 * 0.050 / (0.30 * z.x / 100.0 * z.z / 100.0) / 30000.0 * 1000.0;
    EXPECT_NEAR(-0.2243, oben, 0.0001);
    EXPECT_NEAR(oben, Bemessung_Anfrage.Dehnung_Oben, 0.0005);
    EXPECT_NEAR(-oben * (50.0 - z.x) / z.x, Bemessung_Anfrage.Dehnung_Unten, 0.0005);
    EXPECT_EQ(10.0, Bemessung_Anfrage.Ergebnis_As_1);
    EXPECT_EQ(0.0, Bemessung_Anfrage.Ergebnis_As_2);
    EXPECT_NEAR(0.5, Bemessung_Anfrage.Hoehe, 1e-12);
    Bemessung_Anfrage = {};
    // The request's own partial factors end with it: a stress proof of the same rectangle (no
    // longer a request) finds σs = 0.050 / (0.001 · 0.4097) = 122.04 MN/m² in state II at γ 1.0.
    Ints[7] = 0;
    Reals[48] = 10;
    P(23, 1), P(57, 15), P(58, 400);
    Element f;
    f.Add({0, 0, 0, 0, 50, 0});
    EXPECT_EQ(0, Run(34, f, {1, 1, 0, 2}));
    EXPECT_NEAR(z.sigma_s, f.R(0, 14), 0.05);  // MN/m²
}

}  // namespace

// The tabular check of a column by EN 1992-1-2 Table 5.2a for R 120: element kind 6, circle D 30
// cm (r 15), axis distance 4 cm, C25/30 and BSt 420 with the recommended annex: fcd = 25 / 1.5 =
// 16.67, fyd = 420 / 1.15 = 365.2 N/mm²; l0,fi 3 m. R 120 asks for 250 mm / 40 mm at μfi 0.2 and
// 350 mm / 45 mm at 0.5, so D 300 mm with a = 40 mm holds up to μfi 0.2. Centric N: U = N /
// (A_c fcd + As fyd) with A_c fcd = 706.86 cm² x 1.6667 kN/cm² = 1178.1 kN, μfi = η_fi U = 0.7 U
// (5.3.2(3), 2.4.2(3)). The check adds 1 cm² while U > 1.1 L and 0.1 cm² up to U <= L + 0.001,
// L = 0.2 / 0.7 = 0.2857.
TEST_F(Ganz, ColumnFireTableOfACircle)
{
    struct Fall {
        double N, M;    // kN, kNm
        double klasse;  // slot 30
        double As;      // cm², slot 0
        double U;       // slot 13: μfi / 0.7
        const char* hat;
        const char* nicht;
    } faelle[] = {
        // At most 0.04 A_c = 28.3 cm² of bars: N_Rd <= 1178.1 + 28.3 x 36.52 = 2211 kN (M 5 kNm
        // lowers it), μfi >= 0.7 x 900 / 2211 = 0.285 > 0.2: no reinforcement reaches R 120.
        {-900, 5, -1.0, 0.0, -1.0, "   tabellarischer Brandschutznachweis:  A" MK "\\s,fi,a" MK "r = 0.00 cm" MK
         "/2" MK "r\n     \x88  Feuerwiderstand nicht gewährleistet !\n", "erforderlich"},
        // U = 200 / 1178.1 = 0.1698, μfi = 0.119: R 120 without bars.
        {-200, 0, 3.1, 0.0, 0.1698, "   vorh. Ausnutzungsfaktor: vorh \xC6" MK "\\fi" MK "r = 0.12  ¾  zul \xC6" MK
         "\\fi" MK "r = 0.70  \x88  Nachweis erfüllt !\n", "erforderlich"},
        // U = 400 / 1178.1 = 0.3395 > 1.1 L: +1 cm² three times (U 0.3106 at 3 cm²), then 0.1 cm²
        // until 400 / (1178.1 + 36.52 As) <= 0.2867, As >= 5.94: As = 6.0 cm², U = 0.2863, μfi 0.20.
        {-400, 0, 3.1, 6.0, 0.2863, "   vorh. Ausnutzungsfaktor: vorh \xC6" MK "\\fi" MK "r = 0.20  ¾  zul \xC6" MK
         "\\fi" MK "r = 0.70  \x88  Nachweis erfüllt !\n   Bewehrungserhöhung erforderlich !\n", "gewährleistet"},
    };
    for (const Fall& f : faelle) {
        Kreisstuetze();
        Reals[0] = 15;
        Brand_Einstellungen.Verfahren = 1;
        Brand_Einstellungen.Klasse = 3;
        Brand_Einstellungen.Knicklaenge = 3.0;
        Brand_Einstellungen.Bauteilcode = 12;
        Element e;
        e.Add({f.N, 0, 0, 0, f.M, 0});
        EXPECT_EQ(0, Run(81, e, {2}));
        EXPECT_NEAR(f.klasse, e.R(0, 30), 1e-9) << f.N;
        EXPECT_NEAR(f.As, e.R(0, 0), 1e-9) << f.N;
        EXPECT_NEAR(f.U, e.R(0, 13), 2e-4) << f.N;
        const std::string d = Detail();
        EXPECT_NE(std::string::npos, d.find(f.hat)) << f.N << d;
        EXPECT_EQ(std::string::npos, d.find(f.nicht)) << f.N << d;
        detail_.Close();
        detail_.Open();
    }
}
