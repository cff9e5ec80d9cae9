// Creep and shrinkage against hand calculations after EN 1992-1-1 Annex B and 3.1.4 and after
// DIN 1045-1 9.1.4, the strength development βcc(t) (EN 1992-1-1 3.1.2), and the dialog
// "Kriechzahl und Schwindmaß" driven through the event script. Case of the hand values: C30/37
// (fcm 38, fck 30 MN/m²), RH 50 %, h0 200 mm, cement 42.5 N (class N), t0 28 d, ts 7 d,
// t 25550 d; strains in per mille.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "material/kriechen.h"
#include "platform/zelkwin/zelkwin.h"
#include "platform/zelkwin/zw_test.h"

namespace {

// The code switch back to DIN 1045-1 after each test.
struct Norm {
    explicit Norm(int code) { Set_Kriech_Normtyp(code); }
    ~Norm() { Set_Kriech_Normtyp(1); }
};

}  // namespace

TEST(Kriechen, CreepCoefficientAfterAnnexB)
{
    // φRH = [1 + 0.5 / (0.1 · 200^(1/3)) · 0.944] · 0.984 = 1.7777, β(fcm) = 16.8 / √38,
    // β(t0) = 1 / (0.1 + 28^0.2) = 0.4884, βH = 1.5 · 200 + 250 · 0.9597 = 539.9,
    // βc = (25522 / 26062)^0.3: φ = 2.3516 (the engine's constant 16.76 lies 0.24 % below 16.8).
    const double phi = Calc_Kriechzahl(50, 2, 200, 28, 25550, 38);
    EXPECT_NEAR(2.3516, phi, 2.3516 * 0.005);
    EXPECT_NEAR(2.3516 * 16.76 / 16.8, phi, 1e-4);
    EXPECT_EQ(0.0, Calc_Kriechzahl(50, 2, 0, 28, 25550, 38));
    EXPECT_EQ(0.0, Calc_Kriechzahl(50, 2, 200, 28, 28, 38));
    // t0 1 d with cement 32.5 N (α = -1): 1 · (9/3 + 1)^-1 = 0.25 is raised to 0.5, so β(t0) =
    // 1 / (0.1 + 0.5^0.2); with 52.5 R (α = 1) the age becomes 4 d.
    const double r =
        Calc_Kriechzahl(50, 0, 200, 1, 25550, 38) / Calc_Kriechzahl(50, 3, 200, 1, 25550, 38);
    EXPECT_NEAR((0.1 + std::pow(4.0, 0.2)) / (0.1 + std::pow(0.5, 0.2)), r, 1e-12);
}

TEST(Kriechen, ShrinkageStrainEurocode)
{
    Norm n(4);
    // εcd,0 = 0.85 (220 + 110 · 4) exp(-0.12 · 3.8) · 1.55 (1 - 0.5³) · 10⁻⁶ = 482.2 · 10⁻⁶,
    // kh(200) 0.85, βds = 25543 / (25543 + 0.04 · 200^1.5): εcd 0.4081 ‰; εca = 2.5 · 20 · 10⁻⁶.
    EXPECT_NEAR(-0.45810, Calc_Schwinddehnung(50, 2, 200, 7, 25550, 38, 30), 0.4581 * 0.005);
    EXPECT_NEAR(-0.45810, Calc_Schwinddehnung(50, 2, 200, 7, 25550, 38, 30), 1e-5);
    // fck 10: no autogenous part; h0 800 uses kh 0.7, h0 300 kh 0.75 (drying complete, βds 1).
    const double e800 = Calc_Schwinddehnung(50, 2, 800, 7, 1e12, 38, 10);
    const double e300 = Calc_Schwinddehnung(50, 2, 300, 7, 1e12, 38, 10);
    EXPECT_NEAR(0.7 / 0.75, e800 / e300, 1e-6);
    EXPECT_NEAR(-0.4822 * 0.7, e800, 0.0005);
    EXPECT_EQ(0.0, Calc_Schwinddehnung(50, 2, 0, 7, 25550, 38, 30));
}

TEST(Kriechen, ShrinkageStrainDin1045_1)
{
    Norm n(1);
    // RH 99 with fcm 50: βs1 = (35/50)^0.1 = 0.965, 99 ≥ 99 βs1, so βRH = 0.25:
    // εcds = 660 · 10⁻³ exp(-0.012 · 50) · 0.25 · √(25543 / (0.035 · 200² + 25543)) = 0.08817 ‰,
    // εcas = 700 · 10⁻³ (50/110)^2.5 βas = 0.09751 ‰.
    EXPECT_NEAR(-0.18568, Calc_Schwinddehnung(99, 1, 200, 7, 25550, 50, 42), 1e-5);
    // RH 70: βRH = 1.55 (1 - 0.343).
    const double drying = 0.660 * std::exp(-0.6) * 1.55 * (1 - 0.343) *
                          std::sqrt(25543.0 / (1400.0 + 25543.0));
    EXPECT_NEAR(-0.09751 - drying, Calc_Schwinddehnung(70, 1, 200, 7, 25550, 50, 42), 1e-5);
}

TEST(Kriechen, StrengthDevelopment)
{
    for (int k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(1.0, Calc_Beta_cc_Norm(k, 28));
    EXPECT_NEAR(std::exp(-0.2), Calc_Beta_cc_Norm(0, 7), 1e-12);  // DIN 1045-1
    Norm n(21);
    EXPECT_NEAR(std::exp(-0.38), Calc_Beta_cc_Norm(0, 7), 1e-12);  // class S: s 0.38
    EXPECT_NEAR(std::exp(-0.25), Calc_Beta_cc_Norm(1, 7), 1e-12);
    EXPECT_NEAR(std::exp(-0.20), Calc_Beta_cc_Norm(5, 7), 1e-12);
    EXPECT_DOUBLE_EQ(1.0, Calc_Beta_cc_Norm(3, 28));
}

namespace {

struct Dialog {
    double phi = 0, eps = 0, RH = 50, A = 1800, u = 180, h0 = -1, t0 = 28, v = 1;
    int kriechen = 1, schwinden = 1, zement = 2;
    int run(int mode)
    {
        return Edit_Kriech_Schwind_Dialog(mode, &phi, &eps, &kriechen, &schwinden, &zement, &RH,
                                          &A, &u, &h0, &t0, &v, 38, 30);
    }
};

std::vector<ZWItemInfo> Gesehen;

void Sieh_Blatt(void)
{
    if (Gesehen.empty()) Gesehen = ZW_Sheet_Items();
}

}  // namespace

TEST(KriechDialog, OkComputesTheFinalValuesFromAreaAndPerimeter)
{
    Norm n(4);
    ZW_Reset_Layer();
    Dialog d;
    ZW_Push_Event("button 3");
    EXPECT_EQ(1, d.run(0));
    // h0 = 2 · 1800 / 180 = 20 cm = 200 mm: φ(25550, 28) as by hand above; εcs with βas = 1 and
    // t - ts = 25550: 0.85 · 482.2 · 10⁻⁶ · 25550 / (25550 + 113.1) + 50 · 10⁻⁶.
    EXPECT_NEAR(2.3516, d.phi, 2.3516 * 0.005);
    EXPECT_NEAR(-0.45810, d.eps, 0.0001);
    EXPECT_EQ(-1.0, d.h0);
    EXPECT_EQ(1800.0, d.A);
    EXPECT_EQ(180.0, d.u);
    EXPECT_EQ(1, d.kriechen);
}

TEST(KriechDialog, LimitsHumidityAndAge)
{
    ZW_Reset_Layer();
    Dialog d;
    d.RH = 30;
    d.t0 = 30000;
    d.v = 0.5;
    ZW_Push_Event("button 3");
    EXPECT_EQ(1, d.run(0));
    EXPECT_EQ(40.0, d.RH);
    // t0 counts as 25550 = t: no creep.
    EXPECT_EQ(0.0, d.phi);
    // A given h0 selects the second choice; the ratio scales φ.
    Dialog e;
    e.h0 = 20.0;
    e.v = 0.5;
    ZW_Push_Event("button 3");
    EXPECT_EQ(2, e.run(1));
    EXPECT_NEAR(0.5 * Calc_Kriechzahl(50, 2, 200, 28, 25550, 38), e.phi, 1e-12);
    EXPECT_EQ(20.0, e.h0);
}

TEST(KriechDialog, MissingSectionDataKeepsTheSheetOpen)
{
    ZW_Reset_Layer();
    Dialog d;
    d.A = -1.0;  // not given
    ZW_Push_Event("button 3");
    ZW_Push_Event("key enter");
    ZW_Push_Event("button 1");
    EXPECT_EQ(0, d.run(0));
    const std::vector<std::string> zeilen = ZW_Message_Lines();
    ASSERT_FALSE(zeilen.empty());
    EXPECT_EQ("Querschnittsangaben überprüfen !", zeilen[0]);
    // Cancel stores nothing.
    EXPECT_EQ(-1.0, d.A);
    EXPECT_EQ(0.0, d.phi);
}

TEST(KriechDialog, TitleAndActiveBoxesOfTheModes)
{
    ZW_Reset_Layer();
    Define_Call_Allways_Function(Sieh_Blatt);
    Activate_Call_Allways_Function(1);
    struct Fall {
        int mode;
        const char* titel;
        int kriechen, schwinden;
    } faelle[] = {{0, "Kriechzahl und Schwindmaß", 1, 1}, {1, "Endkriechzahl", 1, -1},
                  {2, "Endschwindmaß", -1, 1}};
    for (const Fall& f : faelle) {
        Gesehen.clear();
        Dialog d;
        ZW_Push_Event("button 1");
        EXPECT_EQ(0, d.run(f.mode));
        ASSERT_FALSE(Gesehen.empty());
        EXPECT_EQ(f.titel, Gesehen[0].text);
        auto aktiv = [](int code) {
            for (const ZWItemInfo& i : Gesehen)
                if (i.kind == "choice" && i.code == code) return i.activity;
            return 99;
        };
        EXPECT_EQ(f.kriechen, aktiv(10)) << f.mode;
        EXPECT_EQ(f.schwinden, aktiv(11)) << f.mode;
        bool hilfe = false;
        for (const ZWItemInfo& i : Gesehen) hilfe |= i.kind == "help" && i.text == "CALC_MATERIAL";
        EXPECT_TRUE(hilfe);
    }
    Activate_Call_Allways_Function(0);
    Define_Call_Allways_Function(nullptr);
}
