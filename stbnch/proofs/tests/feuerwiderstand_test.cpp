// Fire resistance: equation (5.7) of EN 1992-1-2 by hand, its listing and error texts, the
// search for the largest μfi, the tabulated classes and the walk over μfi.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "stbnch/proofs/feuerwiderstand.h"

namespace {

std::string Inhalt(FILE* f)
{
    std::rewind(f);
    std::string s;
    int c;
    while ((c = std::fgetc(f)) != EOF) s += static_cast<char>(c);
    return s;
}

// Column 30 × 30 cm, a 4 cm, l0,fi 3 m, 8 bars, As 20 cm², fyd 435, fcd 20 N/mm², αcc 1.
// By hand (EN 1992-1-2 (5.7)): Ac 90000 mm², b' = 2·Ac/(b + h) = 300 mm,
// ω = 435·2000/(20·90000) = 0.48333, Rηfi = 83·(1 - 0.5·1.48333/(0.85 + 0.48333)) = 36.831,
// Ra = 1.6·(40 - 30) = 16, Rl = 9.6·(5 - 3) = 19.2, Rb = 0.09·300 = 27, Rn = 12,
// R = 120·(111.031/120)^1.8 = 104.34 min → R 90.
TEST(Feuerwiderstand, EquationFivePointSevenByHand)
{
    int klasse = -7;
    const double R = Print_Feuerwiderstand_Gl57(0, 30, 30, 4, 3, 8, 20, 435, 20, 1.0, 0.5, &klasse,
                                                nullptr, nullptr);
    EXPECT_NEAR(104.341, R, 0.001);
    EXPECT_EQ(2, klasse);
    // Four bars: Rn = 0, S = 99.031, R = 120·(99.031/120)^1.8 = 84.88 → R 60.
    EXPECT_NEAR(120 * std::pow(99.03125 / 120, 1.8),
                Print_Feuerwiderstand_Gl57(0, 30, 30, 4, 3, 4, 20, 435, 20, 1.0, 0.5, &klasse,
                                           nullptr, nullptr),
                1e-9);
    EXPECT_EQ(1, klasse);
    // l0,fi below 2 m counts as 2 m.
    EXPECT_DOUBLE_EQ(Print_Feuerwiderstand_Gl57(0, 30, 30, 4, 2, 8, 20, 435, 20, 1, 0.5, nullptr,
                                                nullptr, nullptr),
                     Print_Feuerwiderstand_Gl57(0, 30, 30, 4, 1.5, 8, 20, 435, 20, 1, 0.5,
                                                nullptr, nullptr, nullptr));
    // Circle d 40 cm: Ac = π·400²/4, b' = 400; a 3.5 → Ra 8; R = 120·(S/120)^1.8.
    const double Ac = 3.14159265358979 * 400 * 400 / 4;
    const double w = 435 * 3000 / (20 * Ac);
    const double S = 83 * (1 - 0.4 * (1 + w) / (0.85 / 0.85 + w)) + 8 + 9.6 * 1 + 36 + 12;
    EXPECT_NEAR(120 * std::pow(S / 120, 1.8),
                Print_Feuerwiderstand_Gl57(1, 40, 0, 3.5, 4, 6, 30, 435, 20, 0.85, 0.4, &klasse,
                                           nullptr, nullptr),
                1e-9);
}

TEST(Feuerwiderstand, ListingOfTheEquation)
{
    FILE* f = std::tmpfile();
    int klasse = -1;
    Print_Feuerwiderstand_Gl57(0, 30, 30, 4, 3, 8, 20, 435, 20, 1.0, 0.5, &klasse, f, "  ");
    const std::string m = "\xCE/.\xCEr";
    const std::string erwartet =
        "  \xCEHFeuerwiderstandsdauer (EC 2-1-2, 5.3.2(4), Gl. (5.7)):\n"
        "  Rechteck: b = 300 mm, h = 300 mm, d\xCE\\1\xCEr = 40 mm, l\xCE\\0,fi\xCEr = 3.00 m, "
        "A\xCE\\s\xCEr = 2000 mm², ã\xCE\\fi\xCEr = 0.50\n"
        "  Voraussetzungen: d\xCE\\1\xCEr ‗ 25 mm, l\xCE\\0,fi\xCEr ¾ 6 m, b' ‗ 200 mm, "
        "A\xCE\\s\xCEr ¾ 0.04" + m + "A\xCE\\c\xCEr, ã\xCE\\fi\xCEr ¾ 1\n"
        "  A\xCE\\c\xCEr = b" + m + "h = 90000 mm², b' = 2" + m +
        "A\xCE\\c\xCEr/(b+h) = 300 mm mit h ¾ 1.5" + m + "b, b ¾ 1.5" + m + "h\n"
        "  ð = (A\xCE\\s\xCEr" + m + "f\xCE\\yd\xCEr)/(A\xCE\\c\xCEr" + m +
        "f\xCE\\cd\xCEr) = 0.483 mit f\xCE\\yd\xCEr = 435.0 N/mm², f\xCE\\cd\xCEr = 20.00 N/mm²\n"
        "  R\xCE\\┴,fi\xCEr = 83" + m + "(1-ã\xCE\\fi\xCEr" + m +
        "(1+ð)/((0.85/║\xCE\\cc\xCEr)+ð)) = 36.83, ║\xCE\\cc\xCEr = 1.00\n"
        "  R\xCE\\a\xCEr = 1.6" + m + "(d\xCE\\1\xCEr-30) = 16.00, R\xCE\\l\xCEr = 9.6" + m +
        "(5-l\xCE\\0,fi\xCEr) = 19.20, R\xCE\\b\xCEr = 0.09" + m +
        "b' = 27.00, R\xCE\\n\xCEr = 12 für n > 4 Stäbe\n"
        "  Feuerwiderstandsdauer R = 120" + m +
        "((R\xCE\\┴,fi\xCEr+R\xCE\\a\xCEr+R\xCE\\l\xCEr+R\xCE\\b\xCEr+R\xCE\\n\xCEr)/120)"
        "\xCE/1.8\xCEr = 104 min\n"
        "   ê  Feuerwiderstandsklasse  R 90  \n";
    EXPECT_EQ(erwartet, Inhalt(f));
    std::fclose(f);
}

TEST(Feuerwiderstand, ErrorsOfTheEquation)
{
    struct Fall {
        const char* what;
        double b, h, a, l0, As, mu;
        std::string text;
    } faelle[] = {
        {"a' 20 mm", 30, 30, 2, 3, 20, 0.5, "> \xCEHFehler:\xCEr d\xCE\\1\xCEr < 25 mm !!\n"},
        {"l0,fi 7 m", 30, 30, 4, 7, 20, 0.5, "> \xCEHFehler:\xCEr l\xCE\\0,fi\xCEr > 6 m !!\n"},
        {"b' 150 mm", 15, 15, 4, 3, 2, 0.5, "> \xCEHFehler:\xCEr b' < 200 mm !!\n"},
        {"As 40 cm2", 30, 30, 4, 3, 40, 0.5,
         "> \xCEHFehler:\xCEr A\xCE\\s\xCEr = 4000.0 mm² > 0.04\xCE/.\xCErA\xCE\\c\xCEr = 3600.0 "
         "mm² !!\n"},
        {"mu 1.2", 30, 30, 4, 3, 20, 1.2, "> \xCEHFehler:\xCEr ã\xCE\\fi\xCEr > 1 !!\n"},
        {"R below 30", 20, 20, 2.5, 6, 1, 1.0, "> \xCEHFehler:\xCEr R < 30 min !!\n"},
    };
    for (const Fall& c : faelle) {
        FILE* f = std::tmpfile();
        int klasse = 3;
        EXPECT_DOUBLE_EQ(-1, Print_Feuerwiderstand_Gl57(0, c.b, c.h, c.a, c.l0, 4, c.As, 435, 20,
                                                        1, c.mu, &klasse, f, "> "))
            << c.what;
        EXPECT_EQ(-1, klasse) << c.what;
        EXPECT_EQ(c.text, Inhalt(f)) << c.what;
        std::fclose(f);
        EXPECT_DOUBLE_EQ(-1, Print_Feuerwiderstand_Gl57(0, c.b, c.h, c.a, c.l0, 4, c.As, 435, 20,
                                                        1, c.mu, nullptr, nullptr, nullptr));
    }
    // A long prefix is cut to the buffer.
    FILE* f = std::tmpfile();
    const std::string lang(300, '.');
    Print_Feuerwiderstand_Gl57(0, 30, 30, 2, 3, 8, 20, 435, 20, 1, 0.5, nullptr, f, lang.c_str());
    EXPECT_EQ(std::string(FEUER_PREFIX_MAX - 1, '.') +
                  "\xCEHFehler:\xCEr d\xCE\\1\xCEr < 25 mm !!\n",
              Inhalt(f));
    std::fclose(f);
}

// Input the equation cannot take gives no class: each row is the valid column above (R 104 min,
// R 90) with one value not finite or out of range. Before, a NaN axis distance gave R 180, a NaN
// μfi or l0,fi and fcd 0 gave R 30, μfi -0.5 gave R 240.
TEST(Feuerwiderstand, EquationRefusesInvalidInput)
{
    const double nan = std::nan("");
    const double inf = HUGE_VAL;
    struct Fall {
        const char* what;
        double b, h, a, l0, As, fyd, fcd, acc, mu;
    } faelle[] = {
        {"a NaN", 30, 30, nan, 3, 20, 435, 20, 1, 0.5},   {"mu NaN", 30, 30, 4, 3, 20, 435, 20, 1, nan},
        {"l0 NaN", 30, 30, 4, nan, 20, 435, 20, 1, 0.5},  {"fcd 0", 30, 30, 4, 3, 20, 435, 0, 1, 0.5},
        {"mu -0.5", 30, 30, 4, 3, 20, 435, 20, 1, -0.5},  {"b NaN", nan, 30, 4, 3, 20, 435, 20, 1, 0.5},
        {"h inf", 30, inf, 4, 3, 20, 435, 20, 1, 0.5},    {"As -1", 30, 30, 4, 3, -1, 435, 20, 1, 0.5},
        {"fyd NaN", 30, 30, 4, 3, 20, nan, 20, 1, 0.5},   {"acc 0", 30, 30, 4, 3, 20, 435, 20, 0, 0.5},
        {"l0 -3", 30, 30, 4, -3, 20, 435, 20, 1, 0.5},    {"fcd inf", 30, 30, 4, 3, 20, 435, inf, 1, 0.5},
    };
    for (const Fall& c : faelle) {
        FILE* f = std::tmpfile();
        int klasse = 3;
        EXPECT_DOUBLE_EQ(-1, Print_Feuerwiderstand_Gl57(0, c.b, c.h, c.a, c.l0, 8, c.As, c.fyd, c.fcd,
                                                        c.acc, c.mu, &klasse, f, "> "))
            << c.what;
        EXPECT_EQ(-1, klasse) << c.what;
        EXPECT_EQ("> \xCEHFehler:\xCEr ungültige Eingabe !!\n", Inhalt(f)) << c.what;
        std::fclose(f);
        // The search over μfi finds none either (the μfi rows have no μfi input there).
        if (!std::isnan(c.mu) && c.mu >= 0.0) {
            EXPECT_DOUBLE_EQ(-1, Calc_Feuerwiderstand_Gl57(0, c.b, c.h, c.a, c.l0, 8, c.As, c.fyd,
                                                           c.fcd, c.acc, 2))
                << c.what;
        }
    }
    // The circle does not read h.
    EXPECT_LT(0, Print_Feuerwiderstand_Gl57(1, 40, nan, 4, 3, 8, 20, 435, 20, 1, 0.5, nullptr,
                                            nullptr, nullptr));
}

TEST(Feuerwiderstand, LargestLoadLevelOfAClass)
{
    // Same column: R(μ) = 120·((83·(1 - 1.1125·μ) + 74.2)/120)^1.8 reaches 90 min up to
    // μ = (1 - 28.075/83)/1.1125 = 0.5948 → 0.594 on the 0.001 grid.
    EXPECT_NEAR(0.594, Calc_Feuerwiderstand_Gl57(0, 30, 30, 4, 3, 8, 20, 435, 20, 1, 2), 1e-12);
    // R 30 is reached by every μ up to the start of the search: 0.709.
    EXPECT_NEAR(0.709, Calc_Feuerwiderstand_Gl57(0, 30, 30, 4, 3, 8, 20, 435, 20, 1, 0), 1e-12);
    EXPECT_DOUBLE_EQ(0.7, Calc_Feuerwiderstand_Gl57(0, 30, 30, 4, 3, 8, 20, 435, 20, 1, 6));
    // R 240 needs S = 120·2^(1/1.8) = 176.4 but μ 0 gives only 157.2: no μfi, never a negative one.
    EXPECT_DOUBLE_EQ(-1, Calc_Feuerwiderstand_Gl57(0, 30, 30, 4, 3, 8, 20, 435, 20, 1, 5));
    // Invalid section: no μfi.
    EXPECT_DOUBLE_EQ(-1, Calc_Feuerwiderstand_Gl57(0, 30, 30, 2, 3, 8, 20, 435, 20, 1, 0));
    EXPECT_DOUBLE_EQ(-1, Calc_Feuerwiderstand_Gl57(2, 30, 30, 4, 3, 8, 20, 435, 20, 1, 0));
}

TEST(Feuerwiderstand, TabulatedClasses)
{
    struct Fall {
        const char* what;
        int flag, code;
        double mu;
        int group;
        double second, dim, axis;
        int klasse;
        double req_dim, req_axis;
        const char* name;
    } faelle[] = {
        {"wall 541", 0, 541, 0.5, 0, 0, 130, 22, 1, 119, 10, "REI 60 "},
        {"slab 59", 0, 59, 0, 0, 0, 200, 25, 1, 180, 15, "REI 60 "},
        {"column 521 300", 0, 521, 0.5, 0, 2, 300, 45, 1, 200, 36, " R 60  "},
        {"column 521 350", 0, 521, 0.5, 0, 2, 350, 45, 2, 300, 45, " R 90  "},
        {"column 522 rows not rising", 0, 522, 0.5, 0, 2, 400, 45, 1, 300, 31, " R 60  "},
        {"slab 912", 0, 912, 0, 0, 0, 130, 30, 3, 120, 30, "---"},
        {"beam 35", 0, 35, 0.5, 0, 0, 130, 25, 2, 120, 20, "F 90-A "},
        {"too thin", 0, 58, 0, 0, 0, 60, 40, -1, 60, 10, "---"},
        {"axis too small", 0, 58, 0, 0, 0, 200, 5, -1, 60, 10, "---"},
        {"column 31 flag", 1, 31, 0.5, 0, 0, 230, 45, 3, 225, 40, "F 120-A"},
        {"column 31 lower limit", 0, 31, 0.2, 0, 2, 200, 40, 3, 180, 37, " R 120 "},
        {"refused code", 0, 77, 0.5, 0, 0, 300, 50, -1, 0, 0, "---"},
    };
    for (const Fall& c : faelle) {
        double d = -1, a = -1;
        char name[8] = "xxxxxxx";
        EXPECT_EQ(c.klasse, Find_Feuerwiderstandsklasse(c.flag, c.code, c.mu, c.group, c.second,
                                                        10, 900, 8, c.dim, c.axis, &d, &a, name))
            << c.what;
        EXPECT_DOUBLE_EQ(c.req_dim, d) << c.what;
        EXPECT_DOUBLE_EQ(c.req_axis, a) << c.what;
        EXPECT_STREQ(c.name, name) << c.what;
    }
}

TEST(Feuerwiderstand, TableLookups)
{
    double d[6], a[6];
    // 541 at μfi 0.6 between its columns 0.35 and 0.7: 100 + 20·0.25/0.35 = 114.29.
    ASSERT_EQ(0, Interpolate_Brand_Tabelle(0, 541, 0.6, 0, 0, 0, 1, 8, d, a, 6));
    EXPECT_NEAR(114.2857, d[0], 1e-4);
    EXPECT_DOUBLE_EQ(10, a[0]);
    EXPECT_EQ(1, Interpolate_Brand_Tabelle(0, 541, 0.8, 0, 0, 0, 1, 8, d, a, 6));
    EXPECT_DOUBLE_EQ(0, d[0]);  // cleared
    EXPECT_EQ(1, Interpolate_Brand_Tabelle(0, 541, -0.1, 0, 0, 0, 1, 8, d, a, 6));
    EXPECT_EQ(1, Get_Brand_Tabellenwerte(0, 1234, 0, 0.5, 0, 0, 1, 8, d, a, 6));
    // Columns: l0,fi above the group's limit, too much steel, μfi above 0.7.
    EXPECT_EQ(1, Get_Brand_Tabellenwerte(0, 521, 0, 0.5, 3.5, 10, 900, 8, d, a, 6));
    EXPECT_EQ(1, Get_Brand_Tabellenwerte(0, 521, 0, 0.5, 2, 40, 900, 8, d, a, 6));
    EXPECT_EQ(1, Get_Brand_Tabellenwerte(0, 521, 0, 0.75, 2, 10, 900, 8, d, a, 6));
    // 521 with at most 7 bars: R 180 and R 240 (first column) or R 120 on (others) unreachable.
    ASSERT_EQ(0, Get_Brand_Tabellenwerte(0, 521, 0, 0.1, 2, 10, 900, 6, d, a, 6));
    EXPECT_DOUBLE_EQ(250, d[3]);
    EXPECT_DOUBLE_EQ(1000, d[4]);
    ASSERT_EQ(0, Get_Brand_Tabellenwerte(0, 521, 0, 0.5, 2, 10, 900, 6, d, a, 6));
    EXPECT_DOUBLE_EQ(300, d[2]);
    EXPECT_DOUBLE_EQ(1000, d[3]);
    // Code 31 without the flag: group 0 at its upper limit 3 and μfi 0.2 gives that row;
    // halfway (2.5) lies halfway between the limit rows; group 3 at 1.5 its own row.
    ASSERT_EQ(0, Get_Brand_Tabellenwerte(0, 31, 0, 0.2, 3, 10, 900, 8, d, a, 5));
    EXPECT_DOUBLE_EQ(252.5, d[4]);
    EXPECT_DOUBLE_EQ(37.75, a[4]);
    ASSERT_EQ(0, Get_Brand_Tabellenwerte(0, 31, 0, 0.2, 2.5, 10, 900, 8, d, a, 5));
    EXPECT_NEAR((240 + 252.5) / 2, d[4], 1e-9);
    ASSERT_EQ(0, Get_Brand_Tabellenwerte(0, 31, 3, 0.2, 1.5, 10, 900, 8, d, a, 5));
    EXPECT_DOUBLE_EQ(284.12, d[4]);
    // 0.35 between the columns 0.2 and 0.5 at the lower limit: (150 + 200)/2.
    ASSERT_EQ(0, Get_Brand_Tabellenwerte(0, 31, 2, 0.35, 0, 10, 900, 8, d, a, 5));
    EXPECT_NEAR(175, d[2], 1e-9);
    EXPECT_EQ(1, Get_Brand_Tabellenwerte(0, 31, 0, 0.5, 1.5, 10, 900, 8, d, a, 5));  // below 2
    EXPECT_EQ(1, Get_Brand_Tabellenwerte(0, 31, 4, 0.5, 1.5, 10, 900, 8, d, a, 5));
    // Code 31 with the flag: 0.5 halfway between 0.3 and 0.7.
    ASSERT_EQ(0, Get_Brand_Tabellenwerte(1, 31, 0, 0.5, 0, 0, 1, 8, d, a, 5));
    EXPECT_NEAR(225, d[3], 1e-9);
    EXPECT_EQ(1, Get_Brand_Tabellenwerte(1, 31, 0, 1.1, 0, 0, 1, 8, d, a, 5));
}

TEST(Feuerwiderstand, LargestLoadLevelOfTheTables)
{
    // Column 521, group 0, l0,fi 2 m, As 10 cm², Ac 900 cm², 8 bars, 300 mm / 45 mm.
    struct Fall {
        int klasse;
        double mu;
    } faelle[] = {{0, 0.7}, {1, 0.68}, {2, 0.497}, {3, 0.347}, {4, -1}};
    for (const Fall& c : faelle)
        EXPECT_NEAR(c.mu, Check_Brand_Mindestwerte(0, 521, 0, 2, 10, 900, 8, 300, 45, c.klasse),
                    1e-9)
            << c.klasse;
    // Beam 35 with 130 mm / 25 mm.
    const Fall balken[] = {{0, 1.0}, {1, 0.995}, {2, 0.745}, {3, 0.232}};
    for (const Fall& c : balken)
        EXPECT_NEAR(c.mu, Check_Brand_Mindestwerte(0, 35, 0, 0, 0, 1, 8, 130, 25, c.klasse), 1e-9)
            << c.klasse;
    EXPECT_DOUBLE_EQ(0, Check_Brand_Mindestwerte(0, 58, 0, 0, 0, 1, 8, 300, 50, 2));
    EXPECT_DOUBLE_EQ(0, Check_Brand_Mindestwerte(0, 912, 0, 0, 0, 1, 8, 300, 50, 2));
    // Wall 541, 130 mm / 22 mm: REI 90 needs 120 + 20·t + 0.1 mm and 20 + 5·t - 0.01 mm at
    // t = (μ - 0.35)/0.35, so it holds up to μ 0.35 + 0.35·2.01/5 = 0.4907 (step 0.0035 → 0.49);
    // the wall's single segment gives that value.
    EXPECT_NEAR(0.49, Check_Brand_Mindestwerte(0, 541, 0, 0, 0, 1, 8, 130, 22, 2), 1e-9);
    // REI 60: 130 ≥ 110 + 20·t + 0.1 up to t 0.995, μ 0.69825 → 0.6965 on the walk.
    EXPECT_NEAR(0.6965, Check_Brand_Mindestwerte(0, 541, 0, 0, 0, 1, 8, 130, 22, 1), 1e-9);
    EXPECT_DOUBLE_EQ(-1, Check_Brand_Mindestwerte(0, 541, 0, 0, 0, 1, 8, 130, 22, 3));
}

}  // namespace
