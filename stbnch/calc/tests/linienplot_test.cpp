// Stress-strain plot block of the listing and the plane stress transformation.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "stbnch/calc/linienplot.h"
#include "stbnch/section/querschnitt_kontext.h"

namespace {

std::vector<std::string> Plot_Zeilen(const BetonGesetz* b, const StahlGesetz* s, double lo, double hi)
{
    FILE* f = std::tmpfile();
    Plot_Spannungsdehnungslinie(f, 16.0, 3.0, 0.5, b, s, "Beton", lo, hi);
    std::string text;
    std::rewind(f);
    for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
    std::fclose(f);
    std::vector<std::string> zeilen;
    std::istringstream in(text);
    for (std::string z; std::getline(in, z);) zeilen.push_back(z);
    return zeilen;
}

const char* const MITTE[] = {"64 1", "0 2 2", " \xCC in MN/m\xCE/2\xCEr", " \xBE in \x89"};

TEST(Linienplot, ConcreteLawWithoutTension)
{
    // fcd 17 MN/m², εc2 -2 ‰, εcu -3.5 ‰, parabola n 2, no tension; range -4 ‰ .. 1 ‰.
    // Plotted -3.5 ‰ .. 0, step 0.01 · 0.0035 = 0.000035; samples -0.004 + k w up to 0.001:
    // k = 0 .. 142, so 142 intervals.
    BetonGesetz b = {};
    b.fc = 17000.0;
    b.eps_cu = -0.0035;
    b.eps_c2 = -0.002;
    b.form = 2.0;
    const std::vector<std::string> z = Plot_Zeilen(&b, nullptr, -0.004, 0.001);
    ASSERT_EQ(5u + 142 + 6 + 3 + 142, z.size());
    EXPECT_EQ("#SHOWXYPLOT", z[0]);
    EXPECT_EQ("0 1 0", z[1]);
    EXPECT_EQ(" Spannungsdehnungslinie Beton", z[2]);
    EXPECT_EQ("0 2.00 16.00 3.00", z[3]);
    EXPECT_EQ("142 -4.000000 1.000000", z[4]);
    EXPECT_EQ("-1 -4.000000 -1 -3.965000", z[5]);
    EXPECT_EQ("-1 0.935000 -1 0.970000", z[5 + 141]);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(MITTE[k], z[147 + k]);
    // Largest stress at the last sample in range, -0.00001: σ = -17 (1 - (1 - 0.005)²) = -0.169575.
    EXPECT_EQ(" min \xCC = -17.0", z[151]);
    EXPECT_EQ(" max \xCC = -0.2", z[152]);
    EXPECT_EQ("61 1 -17.000000 -0.169575", z[153]);
    EXPECT_EQ("0 0 0", z[154]);
    EXPECT_EQ("0", z[155]);
    const size_t s0 = 156;
    EXPECT_EQ("0.000000 0.000000", z[s0]);            // more than a step below εcu
    EXPECT_EQ("-17.000000 -17.000000", z[s0 + 14]);   // -3.51 ‰ lies within one step
    EXPECT_EQ("-0.169575 0.000000", z[s0 + 114]);     // -0.01 ‰ and 0.025 ‰ (no tension)
    EXPECT_EQ("0.000000 0.000000", z[s0 + 141]);      // beyond one step above 0
}

TEST(Linienplot, InvertedRangeAndSteelLaw)
{
    const std::vector<std::string> z = Plot_Zeilen(nullptr, nullptr, 0.001, -0.001);
    const std::vector<std::string> soll = {"#SHOWXYPLOT", "0 1 0", " Spannungsdehnungslinie Beton",
                                           "0 2.00 16.00 3.00", "-1 1.000000 -1.000000", "64 1", "0 2 2",
                                           " \xCC in MN/m\xCE/2\xCEr", " \xBE in \x89", " min \xCC = 0.0",
                                           " max \xCC = 0.0", "61 1 0.000000 0.000000", "0 0 0", "0"};
    EXPECT_EQ(soll, z);
    // A range of zero width has no step: one sample, no intervals.
    EXPECT_EQ("0 0.000000 0.000000", Plot_Zeilen(nullptr, nullptr, 0, 0)[4]);
    Plot_Spannungsdehnungslinie(nullptr, 16, 3, 0.5, nullptr, nullptr, "x", -1, 1);  // no stream: nothing

    // Elastic-plastic steel, fy 500 MN/m², Es 200000, εsu 25 ‰ (no hardening): over ±20 ‰ the
    // extremes are ∓500 MN/m²; step min(0.005, 0.01 · 0.04) = 0.0004, 100 intervals.
    StahlGesetz s = {};
    s.fy = s.fy_d = 500000.0;
    s.k = s.k_d = 1.0;
    s.eps_su = s.eps_su_d = 0.025;
    s.es = s.es_d = 2e8;
    const std::vector<std::string> t = Plot_Zeilen(nullptr, &s, -0.02, 0.02);
    EXPECT_EQ("100 -20.000000 20.000000", t[4]);
    EXPECT_EQ("61 1 -500.000000 500.000000", t[5 + 100 + 6]);
}

TEST(Linienplot, PlaneStress)
{
    // σ(α) = σx cos²α + σy sin²α + τxy sin 2α. An angle of -1e20° took the adding loop forever:
    // 10^20 ≡ 280 (mod 360) (≡ 0 mod 40, ≡ 1 mod 9), so -1e20° ≡ 80°: 10 cos²80° - 4 sin²80°
    // + 2.5 sin 160° = 0.301537 - 3.879385 + 0.855050 = -2.722798. -inf never ended: NaN.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Fall {
        double alpha, soll;
    } faelle[] = {{0, 10}, {-90, -4}, {45, 3 + 2.5}, {-315, 3 + 2.5}, {30, 10 * 0.75 - 4 * 0.25 + 2.5 * std::sqrt(3.0) / 2},
                  {-1e20, -2.722798}, {-inf, nan}, {inf, nan}, {nan, nan}};
    for (const Fall& c : faelle) {
        double s = 0;
        Calc_Ebenenspannung(&s, 10.0, -4.0, 2.5, c.alpha);
        if (std::isnan(c.soll)) {
            EXPECT_TRUE(std::isnan(s)) << c.alpha;
        } else {
            EXPECT_NEAR(c.soll, s, c.alpha < -1e10 ? 1e-6 : 1e-12) << c.alpha;
        }
    }
}

}  // namespace
