// Tests of the concrete and reinforcing-steel grades: the grade tables, the older grades and their
// conversion, the material formulas and the round trip of the text form.
#include "bridge/materials/bridge_grades.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "itools/tool_datafile.h"

namespace {

TEST(BridgeGrades, ConcreteC25AndLightweight)
{
    BetonSorte b;
    std::memset(&b, 0, sizeof b);
    Init_Beton_C_Grade(&b, 3, 0, 1800.0);
    EXPECT_STREQ(b.name, "C25/30");
    EXPECT_DOUBLE_EQ(+b.f_ck, 25000.0);
    EXPECT_DOUBLE_EQ(+b.alpha, 0.85);
    EXPECT_DOUBLE_EQ(+b.density, 2200.0);  // normal weight ignores the density given
    EXPECT_DOUBLE_EQ(+b.eps_c1, -0.0022);
    EXPECT_DOUBLE_EQ(+b.eps_c2u, -0.0035);
    EXPECT_EQ(+b.e_automatic, 1);
    EXPECT_DOUBLE_EQ(+b.E_cm, Calc_E_c_Tangent(25000.0));

    BetonSorte l;
    std::memset(&l, 0, sizeof l);
    Init_Beton_C_Grade(&l, 3, 1, 1800.0);
    EXPECT_STREQ(l.name, "LC25/28");
    EXPECT_DOUBLE_EQ(+l.alpha, 0.80);
    EXPECT_DOUBLE_EQ(+l.density, 1800.0);
    EXPECT_NEAR(l.E_cm, b.E_cm * (1800.0 / 2200.0) * (1800.0 / 2200.0), 1e-3);
    EXPECT_NEAR(l.eps_c1, -1.2 * 33000.0 / (9500000.0 * std::cbrt(33.0)), 1e-12);
    EXPECT_DOUBLE_EQ(+l.eps_c1u, l.eps_c1);
}

TEST(BridgeGrades, ModulusOfTheCodeFamily)
{
    // E_cm in MN/m²: EN 1992-1-1 Table 3.1, 22000 (f_cm / 10)^0.3, gives 32837 for C30/37
    // (f_cm 38; the table rounds to 33 GPa) and 37278 for C50/60 (f_cm 58; 37 GPa); DIN 1045-1
    // Table 9, (0.8 + f_cm / 440) 9500 f_cm^(1/3), gives 28309 for C30/37 (28.3 GPa).
    struct {
        int index, norm;
        double E;
    } faelle[] = {{4, 3, 32836.57}, {4, 2, 32836.57}, {8, 3, 37277.87},
                  {4, 1, 28309.36}, {4, 0, 28309.36}};
    for (const auto& f : faelle) {
        BetonSorte b;
        std::memset(&b, 0, sizeof b);
        Init_Beton_C_Grade_Norm(&b, f.index, 0, 2200.0, f.norm);
        EXPECT_NEAR(b.E_cm / 1000.0, f.E, 0.01) << f.index << " " << f.norm;
        EXPECT_EQ(+b.e_automatic, 1);
    }
    EXPECT_NEAR(Calc_E_cm_EC2(30000.0) / 1000.0, 32836.57, 0.01);
    // Lightweight LC30/33 of 1800 kg/m³ under Eurocode: eta_E = (1800 / 2200)² (EN 1992-1-1 11.3.2).
    BetonSorte l;
    std::memset(&l, 0, sizeof l);
    Init_Beton_C_Grade_Norm(&l, 4, 1, 1800.0, 3);
    EXPECT_NEAR(l.E_cm / 1000.0, 32836.57 * (1800.0 / 2200.0) * (1800.0 / 2200.0), 0.01);
    // Above the table nothing but the weight flag and the density changes.
    BetonSorte frei;
    std::memset(&frei, 0, sizeof frei);
    frei.E_cm = 12345.0;
    Init_Beton_C_Grade_Norm(&frei, 20, 0, 2200.0, 3);
    EXPECT_EQ(+frei.E_cm, 12345.0);
}

// The parabola-rectangle of the code family: Eurocode after EN 1992-1-1 Table 3.1 (also under
// the German annex), for f_ck > 50 eps_c2 = 2.0 + 0.085 (f_ck - 50)^0.53, eps_cu2 = 2.6 + 35
// ((90 - f_ck) / 100)^4 per mille, n = 1.4 + 23.4 ((90 - f_ck) / 100)^4, within the rounding of
// the table's rows (eps_c2 2.2 2.3 2.4 2.5 2.6, eps_cu2 3.1 2.9 2.7 2.6 2.6, n 1.75 1.6 1.45 1.4 1.4
// for C55 C60 C70 C80 C90); C100/115 lies beyond the table and takes the German annex's row
// (DIN EN 1992-1-1/NA Table 3.1: 2.6, 2.6, 1.4, C90/105's end; the recommended values have no
// C100/115, its proofs are not made there). DIN FB 102 and DIN 4227 keep DIN 1045-1 Table 9
// (C70/85: 2.1, 2.5, 1.8).
TEST(BridgeGrades, ParabolaOfTheCodeFamily)
{
    const struct {
        int index;
        double f_ck, tab_c2, tab_cu2, tab_n, din_c2, din_cu2, din_n;
    } faelle[] = {{4, 30, 2.0, 3.5, 2.0, 2.0, 3.5, 2.0},     {8, 50, 2.0, 3.5, 2.0, 2.0, 3.5, 2.0},
                  {9, 55, 2.2, 3.1, 1.75, 2.03, 3.1, 2.0},   {10, 60, 2.3, 2.9, 1.6, 2.06, 2.7, 1.9},
                  {11, 70, 2.4, 2.7, 1.45, 2.1, 2.5, 1.8},   {12, 80, 2.5, 2.6, 1.4, 2.14, 2.4, 1.7},
                  {13, 90, 2.6, 2.6, 1.4, 2.17, 2.3, 1.6},   {14, 90, 2.6, 2.6, 1.4, 2.2, 2.2, 1.55}};
    for (const auto& f : faelle) {
        const double q = std::pow((90.0 - f.f_ck) / 100.0, 4.0);
        const double c2 = f.f_ck <= 50.0 ? 2.0 : 2.0 + 0.085 * std::pow(f.f_ck - 50.0, 0.53);
        const double cu2 = f.f_ck <= 50.0 ? 3.5 : 2.6 + 35.0 * q, n = f.f_ck <= 50.0 ? 2.0 : 1.4 + 23.4 * q;
        for (int norm : {2, 3}) {
            BetonSorte b;
            std::memset(&b, 0, sizeof b);
            Init_Beton_C_Grade_Norm(&b, f.index, 0, 2200.0, norm);
            EXPECT_NEAR(-0.001 * c2, b.eps_c2, 1e-12) << b.name;
            EXPECT_NEAR(-0.001 * cu2, b.eps_c2u, 1e-12) << b.name;
            EXPECT_NEAR(n, b.n, 1e-12) << b.name;
            EXPECT_NEAR(f.tab_c2, -1000.0 * b.eps_c2, 0.05) << b.name;
            EXPECT_NEAR(f.tab_cu2, -1000.0 * b.eps_c2u, 0.05) << b.name;
            EXPECT_NEAR(f.tab_n, b.n, 0.05) << b.name;
        }
        for (int norm : {0, 1}) {
            BetonSorte b;
            std::memset(&b, 0, sizeof b);
            Init_Beton_C_Grade_Norm(&b, f.index, 0, 2200.0, norm);
            EXPECT_NEAR(-0.001 * f.din_c2, b.eps_c2, 1e-12) << b.name;
            EXPECT_NEAR(-0.001 * f.din_cu2, b.eps_c2u, 1e-12) << b.name;
            EXPECT_NEAR(f.din_n, b.n, 1e-12) << b.name;
        }
    }
    // C70/85: 1.44, -2.42, -2.66 per mille.
    double c2, cu2, n;
    Get_Parabel_EC2(70000.0, &c2, &cu2, &n);
    EXPECT_NEAR(1.4374, n, 1e-4);
    EXPECT_NEAR(-2.4159e-3, c2, 1e-7);
    EXPECT_NEAR(-2.656e-3, cu2, 1e-9);
}

TEST(BridgeGrades, ConcreteIndexAboveTableKeepsValues)
{
    BetonSorte b;
    std::memset(&b, 0, sizeof b);
    std::strcpy(b.name, "frei");
    b.f_ck = 1234.0;
    Init_Beton_C_Grade(&b, 20, 1, 1600.0);
    EXPECT_STREQ(b.name, "frei");
    EXPECT_DOUBLE_EQ(+b.f_ck, 1234.0);
    EXPECT_EQ(+b.lightweight, 1);
    EXPECT_DOUBLE_EQ(+b.density, 1600.0);
}

TEST(BridgeGrades, TangentModulus)
{
    // C12/15: f_cm 20, alpha_i 0.8 + 20 / 440.
    EXPECT_NEAR(Calc_E_c_Tangent(12000.0), (0.8 + 20.0 / 440.0) * 9500000.0 * std::cbrt(20.0),
                1e-6);
    EXPECT_NEAR(Calc_E_c_Tangent(12000.0), 21.80e6, 0.01e6);
    // f_cm / 440 at or above 0.2: the factor is 1.
    EXPECT_DOUBLE_EQ(Calc_E_c_Tangent(90000.0), 9500000.0 * std::cbrt(98.0));
}

TEST(BridgeGrades, SteelBSt500)
{
    BetonstahlSorte s;
    std::memset(&s, 0, sizeof s);
    Init_Betonstahl_BSt500_Grade(&s, 1);
    EXPECT_STREQ(s.name, "BSt 500 (B)");
    EXPECT_DOUBLE_EQ(+s.f_tk, 525000.0);
    EXPECT_DOUBLE_EQ(+s.eps_su, 0.025);
    EXPECT_DOUBLE_EQ(+s.E_s, 200000000.0);
    std::strcpy(s.name, "x");
    Init_Betonstahl_BSt500_Grade(&s, 2);
    EXPECT_STREQ(s.name, "x");
}

TEST(BridgeGrades, OlderGradesAndTheirConversion)
{
    BetonSorteAlt a;
    Init_Beton_B_Grade(&a, 7);  // above the table: B55
    EXPECT_STREQ(a.name, "B55");
    EXPECT_EQ(+a.rechenfestigkeit, 30000.0);
    EXPECT_EQ(+a.E, 39000000.0);
    BetonstahlSorteAlt st;
    Init_Betonstahl_BSt_Grade(&st, 0);
    EXPECT_STREQ(st.name, "BSt 220/340");
    EXPECT_EQ(+st.faktor, 1.01);
    EXPECT_EQ(+st.grenzdehnung, 0.005);

    BetonSorte b;
    std::memset(&b, 0, sizeof b);
    Init_Beton_B_Grade_Converted(&b, 1);
    EXPECT_STREQ(b.name, "B25 (nicht mehr genormt!)");
    EXPECT_EQ(+b.f_ck, 19531.25);  // 0.78125 * 25000
    EXPECT_EQ(+b.E_cm, 30000000.0);
    // Between C16/20 and C20/25: t = 3531.25 / 4000.
    EXPECT_NEAR(b.eps_c1, -0.0019 + 3531.25 / 4000 * -0.0002, 1e-12);
    BetonstahlSorte s;
    Init_Betonstahl_BSt_Grade_Converted(&s, 1);
    EXPECT_STREQ(s.name, "BSt 420 S (nicht mehr genormt!)");
    EXPECT_EQ(+s.f_tk, 420000.0);
    EXPECT_EQ(+s.E_s, 210000000.0);
    EXPECT_EQ(Write_BetonSorteAlt(), 1);
}

TEST(BridgeGrades, MaterialFormulas)
{
    // 0.30 * 30^(2/3) = 2.896 -> 2.9 MN/m²; 0.7 of the rounded value for the fractile.
    EXPECT_NEAR(Calc_f_ctm(30000, 2200), 2900.0, 1e-9);
    EXPECT_NEAR(Calc_f_ctk005(30000, 2200), 2030.0, 1e-9);
    // C55/67: 2.12 ln(1 + 63/10) = 4.214 -> 4.2; lightweight 1800: factor 0.4 + 0.6 * 1800/2200.
    EXPECT_NEAR(Calc_f_ctm(55000, 2200), 4200.0, 1e-9);
    EXPECT_NEAR(Calc_f_ctm(30000, 1800), 2900.0 * (0.4 + 0.6 * 1800 / 2200), 1e-9);
    // C12/15: 0.84545 * 9500 * 20^(1/3) MN/m² and 9500 * 20^(1/3) MN/m².
    EXPECT_NEAR(Calc_E_cm_DIN1045(12000), 21.80e6, 0.005e6);
    EXPECT_NEAR(Calc_E_cm(12000), 25.79e6, 0.005e6);
    EXPECT_EQ(Calc_E_c_Tangent(40000), Calc_E_cm_DIN1045(40000));
    double e1 = 0, e1u = 0;
    Get_Beton_Dehnungen(&e1, &e1u, 52500);  // halfway between C50/60 and C55/67
    EXPECT_NEAR(e1, -0.002625, 1e-12);
    EXPECT_NEAR(e1u, -0.00345, 1e-12);
    Get_Beton_Dehnungen(&e1, &e1u, 120000);
    EXPECT_EQ(e1, -0.003);
    EXPECT_EQ(Calc_Beta_cc(28, 4), 1.0);
    EXPECT_EQ(Calc_Beta_cc(0.5, 1), 1.0);
    EXPECT_NEAR(Calc_Beta_cc(7, 1), std::exp(-0.38), 1e-12);
    EXPECT_NEAR(Calc_Beta_cc(7, 4), std::exp(-0.21), 1e-12);  // class 4 of the bridge proofs
    EXPECT_NEAR(Calc_Gamma_c(60000, 2), 1.5 / (1.1 - 0.12), 1e-12);
    EXPECT_EQ(Calc_Gamma_c(30000, 1), 1.3);
    EXPECT_EQ(Get_Betonstahl_Gamma_s(2), 1.15);
    EXPECT_EQ(Count_Decimal_Digits(7), 1);
    EXPECT_EQ(Count_Decimal_Digits(10), 2);
    EXPECT_EQ(Count_Decimal_Digits(12345), 5);
}

std::string Read_All(FILE* fp)
{
    std::string s;
    std::rewind(fp);
    for (int c; (c = std::fgetc(fp)) != EOF;) s += static_cast<char>(c);
    return s;
}

TEST(BridgeGrades, TextFormRoundTripAndOldRecords)
{
    BetonSorte b;
    std::memset(&b, 0, sizeof b);
    Init_Beton_C_Grade(&b, 4, 0, 0);
    std::strcpy(b.name, "Mein C30/37");
    FILE* fp = std::tmpfile();
    ASSERT_NE(fp, nullptr);
    ASSERT_EQ(Write_Data_Version(fp, 1.0), 0);
    ASSERT_EQ(Write_BetonSorte(&b), 0);
    BetonstahlSorte s;
    Init_Betonstahl_BSt500_Grade(&s, 0);
    ASSERT_EQ(Write_BetonstahlSorte(&s), 0);
    const std::string text = Read_All(fp);
    EXPECT_NE(+text.find(" 1.200000 # Strukturversionsnummer"), std::string::npos);
    EXPECT_NE(+text.find(" 3.000000e+04 "), std::string::npos);  // two-digit exponent
    EXPECT_NE(+text.find("Mein\x8C" "C30/37"), std::string::npos);

    std::rewind(fp);
    ASSERT_EQ(Open_Data_Version(fp, 1.0), 0);
    BetonSorte r;
    std::memset(&r, 0, sizeof r);
    ASSERT_EQ(Read_BetonSorte(&r), 0);
    EXPECT_STREQ(r.name, "Mein C30/37");
    EXPECT_EQ(+r.f_ck, 30000.0);
    EXPECT_EQ(+r.e_automatic, 1);
    EXPECT_NEAR(r.E_cm, b.E_cm, 1e-6 * b.E_cm);
    BetonstahlSorte rs;
    ASSERT_EQ(Read_BetonstahlSorte(&rs), 0);
    EXPECT_STREQ(rs.name, "BSt 500 (A)");
    EXPECT_EQ(+rs.f_tk, 525000.0);
    std::fclose(fp);

    // A record without structure version, reals with three exponent digits and a name longer
    // than the field: the name is cut to its 55 characters, E_cm computed, E automatic 1.
    FILE* old = std::tmpfile();
    std::string name(70, 'X');
    std::fprintf(old, "1.0\n%s 2.500000e+004 0.85 -0.002 -0.0035 2 0 1800 0\n", name.c_str());
    std::rewind(old);
    ASSERT_EQ(Open_Data_Version(old, 1.0), 0);
    BetonSorte o;
    std::memset(&o, 0, sizeof o);
    EXPECT_EQ(Read_BetonSorte(&o), 1);  // a word longer than the field fails ...
    EXPECT_LT(std::strlen(o.name), sizeof o.name);  // ... without running past it
    std::fclose(old);
    FILE* old2 = std::tmpfile();
    std::fprintf(old2, "1.0\nAlt 2.500000e+004 0.85 -0.002 -0.0035 2 0 1800 0\n");
    std::rewind(old2);
    ASSERT_EQ(Open_Data_Version(old2, 1.0), 0);
    ASSERT_EQ(Read_BetonSorte(&o), 0);
    EXPECT_EQ(+o.f_ck, 25000.0);
    EXPECT_EQ(+o.density, 2200.0);  // normal weight
    EXPECT_EQ(+o.e_automatic, 1);
    EXPECT_NEAR(o.E_cm, Calc_E_cm_DIN1045(25000), 1e-6);
    std::fclose(old2);
}

}  // namespace
