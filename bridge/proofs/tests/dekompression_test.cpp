// Decompression and concrete tensile stress at the edge nearest to the tendons. Stresses MN/m².
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "bridge/proofs/brnach_dekompression.h"
#include "bridge/proofs/brzeilen.h"
#include "bridge/proof_section/brqinp.h"
#include "bridge/proof_section/inpdaten.h"
#include "juvlib/juv_heap.h"
#include "nad/nad_ec2.h"
#include "nad/nad_registry.h"

namespace {

struct Dekompression {
    InpDatensatz inp;
    DekompressionsErgebnis erg;
    explicit Dekompression(double f_ck = 35000.0, int kante = 2)
    {
        std::memset(&inp, 0, sizeof inp);
        std::memset(&erg, 0, sizeof erg);
        inp.querschnitt.material.beton.f_ck = f_ck;
        inp.spannstahl.naechsteSeite = kante;
        NachweisGlobaleinstellungen.werte.brueckenTyp = 0;
    }
    ~Dekompression()
    {
        JUVFree(__FILE__, __LINE__, "test", erg.rows);
        NachweisGlobaleinstellungen.werte.brueckenTyp = 0;
    }
    const DekompressionsZeile& Letzte() const { return erg.rows[erg.count - 1]; }
};

// The annex's basis for one test: 1 the German annex, 0 the recommended values.
struct Anhang {
    int32_t alt;
    explicit Anhang(int32_t basis) : alt(Get_NAD_EC2()->Basis) { Get_NAD_EC2()->Basis = basis; }
    ~Anhang() { Get_NAD_EC2()->Basis = alt; }
};

TEST(Dekompression, EdgeOfTheCornersAndInvalidEdge)
{
    const double s[4] = {1.0, 2.0, 3.0, 4.0};
    const double erwartet[4][2] = {{2, 1}, {3, 2}, {4, 3}, {4, 1}};   // corners 1-2, 2-3, 3-4, 1-4
    for (int k = 0; k < 4; ++k) {
        double out[4] = {}, mx = 0, mn = 0;
        EXPECT_EQ(0, Calc_Randspannung_Kante(k, s, out, &mx, &mn));
        EXPECT_EQ(erwartet[k][0], mx);
        EXPECT_EQ(erwartet[k][1], mn);
        EXPECT_EQ(3.0, out[2]);
    }
    double out[4] = {9, 9, 9, 9}, mx = 7, mn = 7;
    EXPECT_EQ(1, Calc_Randspannung_Kante(4, s, out, &mx, &mn));
    EXPECT_EQ(9.0, out[0]);
    EXPECT_EQ(7.0, mx);
}

TEST(Dekompression, RulesAndGradeTable)
{
    struct {
        double sigma, u;
    } regel[] = {{0.0, 1.0}, {-1.0, 1.0 / 1.2}, {0.5, 1.5}, {-50.0, std::pow(1.2, -50.0)}, {-50.5, 0.0}};
    for (const auto& r : regel) EXPECT_NEAR(r.u, Dekompression_Ausnutzung(r.sigma), 1e-12) << r.sigma;
    struct {
        double f_ck, zul;
    } sorte[] = {{30, 4.0}, {31, 4.0}, {29, 4.0}, {35, 5.0}, {40, 5.5}, {45, 6.0}, {49, 6.5},
                 {100, 6.5}, {25, 0.0}, {37, 0.0}, {47, 0.0}};
    for (const auto& s : sorte) EXPECT_EQ(s.zul, Zul_Zugspannung_Betonsorte(s.f_ck)) << s.f_ck;
}

TEST(Dekompression, FinalStateAndConstructionStage)
{
    // Bottom edge (corners 3, 4): sigma_max = -1 -> 1.2^-1.
    const double s[4] = {-8.0, -7.0, -1.0, -2.0};
    Dekompression d;
    EXPECT_EQ(0, Calc_Nachweis_Dekompression(&d.inp, 1, 1, nullptr, 3, 1, 5, &d.erg, s));
    EXPECT_EQ(-1.0, d.Letzte().sigma_max);
    EXPECT_NEAR(1.0 / 1.2, d.Letzte().eta, 1e-12);
    EXPECT_EQ(0.0, d.erg.sigma_zul);
    EXPECT_EQ(0, d.erg.bauzustand);
    EXPECT_NE(nullptr, std::strstr(d.Letzte().label, "B"));
    // Construction stage: C35 f_ctk;0.05 = 0.7 x 3.2 = 2.24, sigma_zul = 0.85 x 2.24 = 1.904.
    const double t[4] = {-8.0, -7.0, 0.952, -2.0};
    EXPECT_EQ(0, Calc_Nachweis_Dekompression(&d.inp, 2, 1, nullptr, 3, 1, 5, &d.erg, t));
    EXPECT_NEAR(1.904, d.erg.sigma_zul, 1e-9);
    EXPECT_NEAR(0.5, d.Letzte().eta, 1e-9);
    EXPECT_EQ(1, d.erg.bauzustand);
    EXPECT_EQ(0, d.erg.governing);       // 0.8333 of the first row stays governing
    EXPECT_EQ(-1.0, d.erg.sigma_max);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(t[k], d.Letzte().sigma_ein[k]);
}

TEST(Dekompression, GoverningRowIsTheFirstOfTheLargest)
{
    Dekompression d;
    const double a[4] = {-8.0, -7.0, 0.0, -2.0}, b[4] = {-8.0, -7.0, -3.0, 0.0};
    Calc_Nachweis_Dekompression(&d.inp, 1, 0, nullptr, 3, 1, 5, &d.erg, a);
    Calc_Nachweis_Dekompression(&d.inp, 1, 0, nullptr, 3, 1, 5, &d.erg, b);
    EXPECT_EQ(2, d.erg.count);
    EXPECT_EQ(1.0, d.erg.eta_max);
    EXPECT_EQ(0, d.erg.governing);
}

TEST(Dekompression, InvalidEdgeKeepsNoStressAndNoUtilisation)
{
    Dekompression d(35000.0, -1);
    const double s[4] = {3.0, 3.0, 3.0, 3.0};
    Calc_Nachweis_Dekompression(&d.inp, 1, 0, nullptr, 3, 1, 5, &d.erg, s);
    EXPECT_EQ(0.0, d.Letzte().sigma_max);
    EXPECT_EQ(0.0, d.Letzte().eta);
}

// Rectangle 60 x 120 cm (web 1 corners top left, top right, bottom right, bottom left), one
// tendon at y = 40 cm: at z = 100 cm it is 20 cm from the right face and from the soffit.
TEST(Dekompression, EquallyNearEdgesAreAllChecked)
{
    // P = 1000 kN at e_y = 10 cm, e_z = 40 cm and M_y = 600 kNm; A = 7200 cm²,
    // I_y = 60 x 120³/12 = 8.64e6 cm⁴, I_z = 120 x 60³/12 = 2.16e6 cm⁴ (kN/cm² x 10 = MN/m²):
    // -P/A = -1.3889, P e_z 60/I_y = 2.7778, P e_y 30/I_z = 1.3889, M 60/I_y = 4.1667 MN/m².
    const double pa = 10.0 / 7.2, pz = 2.0 * pa, py = pa, m = 3.0 * pa;
    const double s[4] = {-pa + pz + py - m, -pa + pz - py - m, -pa - pz - py + m, -pa - pz + py + m};
    // Right face (corners 2, 3): -1.3889; soffit (corners 3, 4): +1.3889 MN/m².
    ASSERT_NEAR(-1.3889, s[2], 1e-4);
    ASSERT_NEAR(1.3889, s[3], 1e-4);
    struct Fall {
        double z_p;
        int seiten;
        double sigma_max;
    } faelle[] = {
        {100.0, 2 | 4, pa},    // 20 cm from both: the soffit governs
        {100.05, 2 | 4, pa},   // 0.5 mm nearer to the soffit: still both
        {99.85, 2, -pa},       // 1.5 mm nearer to the right face: that face alone
        {100.15, 4, pa},       // 1.5 mm nearer to the soffit: the soffit alone
    };
    for (const Fall& f : faelle) {
        Dekompression d(35000.0, f.z_p > 100.0 ? 2 : 1);  // the side the loader names
        const double y[4] = {0.0, 60.0, 60.0, 0.0}, z[4] = {0.0, 0.0, 120.0, 120.0};
        for (int k = 0; k < 4; ++k) {
            d.inp.querschnitt.stege.steg[0][STEG_Y + k] = y[k];
            d.inp.querschnitt.stege.steg[0][STEG_Z + k] = z[k];
        }
        Spannstahllage lage = {};
        Spannstahltyp typ = {};
        d.inp.spannstahl.anzahl = d.inp.spannstahl.allokiert = 1;
        d.inp.spannstahl.lagen = &lage;
        d.inp.spannstahl.typen = &typ;
        d.inp.spannstahl.yp = 40.0;
        d.inp.spannstahl.zp = f.z_p;
        EXPECT_EQ(f.seiten, Spannstahl_Naechste_Seiten(&d.inp)) << f.z_p;
        Calc_Nachweis_Dekompression(&d.inp, 1, 0, nullptr, 3, 1, 5, &d.erg, s);
        EXPECT_NEAR(f.sigma_max, d.Letzte().sigma_max, 1e-12) << f.z_p;
        // Decompression: u = 1 + sigma for tension, 1.2^sigma for compression.
        EXPECT_NEAR(f.sigma_max > 0.0 ? 1.0 + pa : std::pow(1.2, -pa), d.Letzte().eta, 1e-12) << f.z_p;
        d.inp.spannstahl.lagen = nullptr;
        d.inp.spannstahl.typen = nullptr;
    }
    // Without tendons only the loaded side counts.
    Dekompression leer(35000.0, 3);
    EXPECT_EQ(8, Spannstahl_Naechste_Seiten(&leer.inp));
}

TEST(Dekompression, SituationsOfTheEurocodeCodes)
{
    const Anhang deutsch(1);
    // Bottom edge sigma_max = 1.0 MN/m². C35: grade table 5.0; 0.85 f_ctk;0.05 = 1.904.
    const double s[4] = {-8.0, -7.0, 1.0, 0.5};
    struct Fall {
        double f_ck;
        int code, situation, bahn;
        double zul, eta;
    } faelle[] = {
        {35000, 571, 1, 0, 0.0, 2.0},           // decompression: 1 + 1
        {35000, 571, 2, 0, 1.904, 1.0 / 1.904}, // construction stage: 0.85 f_ctk;0.05
        {35000, 571, 2, 1, 1.904, 1.0 / 1.904}, // on a railway bridge the same
        {35000, 571, 3, 0, 5.0, 0.2},
        {35000, 571, 4, 0, 5.0, 0.2},
        {35000, 571, 4, 1, 0.0, 2.0},           // railway: decompression
        {35000, 571, 5, 0, 0.0, -1.0},          // no such situation
        {35000, 572, 1, 0, 0.0, 2.0},
        {35000, 572, 2, 0, 0.0, 2.0},
        {35000, 572, 5, 0, 0.0, 2.0},
        {35000, 572, 3, 0, 1.904, 1.0 / 1.904},
        {35000, 572, 4, 0, 5.0, 0.2},
        {35000, 572, 6, 0, 0.0, -1.0},
        {37000, 572, 4, 0, 0.0, -1.0},          // grade without a permissible tensile stress
    };
    for (const Fall& f : faelle) {
        Dekompression d(f.f_ck);
        NachweisGlobaleinstellungen.werte.brueckenTyp = f.bahn ? 2 : 0;
        EXPECT_EQ(0, Calc_Nachweis_Dekompression_EC2(&d.inp, f.code, f.situation, nullptr, 3, 1, 5, &d.erg, s));
        EXPECT_NEAR(f.zul, d.erg.sigma_zul, 1e-9) << f.code << " " << f.situation;
        EXPECT_NEAR(f.eta, d.Letzte().eta, 1e-9) << f.code << " " << f.situation;
        EXPECT_EQ(f.code, d.erg.bauzustand);
        EXPECT_EQ(f.situation, d.erg.situation);
        EXPECT_NEAR(f.eta, d.erg.eta_max, 1e-9);
    }
}

// A construction stage (DIN FB 102 mode 2, 571 situation 2, 572 situation 3) checks the edge in
// tension against 0.85 f_ctk;0.05 = 0.85 x 0.7 x 3.2 = 1.904 MN/m2 (C35/45, EN 1992-1-1 Table
// 3.1), whichever edge that is: prestress at transfer puts the top edge (corners 1, 2) in tension,
// +0.68, while the bottom next to the tendons is at -10.28. The decompression of the final state
// stays at the tendons' edge.
TEST(Dekompression, ConstructionStageChecksTheEdgeInTension)
{
    const double s[4] = {0.68, 0.68, -10.28, -10.28};
    const double zul = 0.85 * 0.7 * 3.2;
    struct Fall {
        int code, situation;  // code 0: DIN FB 102 with mode `situation`
        double sigma;
        int rand;
        double eta;
    } faelle[] = {
        {0, 2, 0.68, 0, 0.68 / zul},
        {571, 2, 0.68, 0, 0.68 / zul},
        {572, 3, 0.68, 0, 0.68 / zul},
        {0, 1, -10.28, 2, std::pow(1.2, -10.28)},
        {571, 1, -10.28, 2, std::pow(1.2, -10.28)},
    };
    for (const Fall& f : faelle) {
        for (int bahn : {0, 1}) {
            Dekompression d;
            NachweisGlobaleinstellungen.werte.brueckenTyp = bahn ? 2 : 0;
            if (f.code == 0)
                Calc_Nachweis_Dekompression(&d.inp, f.situation, 2, nullptr, 3, 1, 5, &d.erg, s);
            else
                Calc_Nachweis_Dekompression_EC2(&d.inp, f.code, f.situation, nullptr, 3, 1, 5, &d.erg, s);
            const std::string wo = std::to_string(f.code) + " " + std::to_string(f.situation) + " " + std::to_string(bahn);
            EXPECT_NEAR(f.sigma, d.Letzte().sigma_max, 1e-12) << wo;
            EXPECT_EQ(f.rand, d.Letzte().rand) << wo;
            EXPECT_NEAR(f.eta, d.Letzte().eta, 1e-9) << wo;
            if (f.rand == 0) {
                EXPECT_NEAR(zul, d.erg.sigma_zul, 1e-9) << wo;
                EXPECT_EQ(DEKOMPRESSION_ZUG, Dekompression_Regel(&d.erg)) << wo;
            }
        }
    }
}

// The construction stage's limit takes the concrete at its age t0 at prestressing (the creep
// sheet's), in every family that has it: 0.85 f_ctk;0.05(t0) with f_ctk;0.05(t) = beta_cc(t)
// f_ctk;0.05 below 28 days (EN 1992-1-1 3.1.2 (9), alpha = 1; f_ctk;0.05 = 0.7 f_ctm, Table 3.1),
// beta_cc(t) = exp(s (1 - sqrt(28 / t))) with s = 0.38, 0.25, 0.20 for the cement classes SL, N/R,
// RS (3.1.2 (6)); from 28 days on the 28-day value. C35/45: f_ctm = 3.2 MN/m2. The record names
// the age its limit takes.
TEST(Dekompression, ConstructionStageTakesTheStrengthAtPrestressing)
{
    const Anhang deutsch(1);
    const double s[4] = {1.0, 1.0, -8.0, -8.0};
    const double s_zement[4] = {0.0, 0.38, 0.25, 0.20};
    const int codes[][2] = {{0, 2}, {571, 2}, {572, 3}};  // code 0: DIN FB 102 with mode 2
    for (const auto& c : codes)
        for (int zement : {1, 2, 3})
            for (double t0 : {3.0, 10.0, 27.0, 28.0, 90.0}) {
                Dekompression d;
                d.inp.querschnitt.kriechenEC2.t0 = t0;
                d.inp.querschnitt.kriechenEC2.zementKlasse = zement;
                if (c[0] == 0)
                    Calc_Nachweis_Dekompression(&d.inp, c[1], 2, nullptr, 3, 1, 5, &d.erg, s);
                else
                    Calc_Nachweis_Dekompression_EC2(&d.inp, c[0], c[1], nullptr, 3, 1, 5, &d.erg, s);
                const double beta = t0 < 28.0 ? std::exp(s_zement[zement] * (1.0 - std::sqrt(28.0 / t0))) : 1.0;
                const double zul = 0.85 * beta * 0.7 * 3.2;
                const std::string wo = std::to_string(c[0]) + " cement " + std::to_string(zement) + " t0 " + std::to_string(t0);
                EXPECT_NEAR(zul, d.erg.sigma_zul, 1e-9) << wo;
                EXPECT_NEAR(1.0 / zul, d.Letzte().eta, 1e-9) << wo;
                EXPECT_EQ(t0, d.erg.alter) << wo;
            }
    // Prestressed at 3 days with cement N,R: beta_cc = exp(0.25 (1 - 3.055)) = 0.5983, 0.85 x 0.5983 x
    // 2.24 = 1.139 MN/m2.
    EXPECT_NEAR(1.139, 0.85 * std::exp(0.25 * (1.0 - std::sqrt(28.0 / 3.0))) * 2.24, 5e-4);
    // The final state's decompression has no age.
    Dekompression d;
    d.inp.querschnitt.kriechenEC2.t0 = 3.0;
    Calc_Nachweis_Dekompression(&d.inp, 1, 2, nullptr, 3, 1, 5, &d.erg, s);
    EXPECT_EQ(-1.0, d.erg.alter);
}

TEST(Dekompression, RecommendedValuesDecompressThePrestressedMember)
{
    // EN 1992-2 Table 7.101N: a member with bonded tendons is decompressed (exposure classes XD,
    // XS; XC2 to XC4 under the quasi-permanent combination); a reinforced member only limits its
    // crack width, so no tensile stress of its concrete can be checked (utilisation -1). The
    // construction stages keep their rule. Bottom edge sigma_max = 1.0 MN/m²: decompression
    // 1 + 1 = 2, grade table of C35 5.0, 0.85 f_ctk;0.05 = 0.85 x 0.7 x 3.2 = 1.904.
    const Anhang empfohlen(0);
    const double s[4] = {-8.0, -7.0, 1.0, 0.5};
    struct Fall {
        int code, situation, bahn;
        int regel;
        double zul, eta;
    } faelle[] = {
        {571, 1, 0, DEKOMPRESSION_RAND, 0.0, 2.0},
        {571, 1, 1, DEKOMPRESSION_RAND, 0.0, 2.0},
        {571, 4, 0, DEKOMPRESSION_RAND, 0.0, 2.0},  // transverse with prestress, road too
        {571, 4, 1, DEKOMPRESSION_RAND, 0.0, 2.0},
        {571, 3, 0, DEKOMPRESSION_UNBEKANNT, 0.0, -1.0},  // transverse without prestress
        {571, 3, 1, DEKOMPRESSION_UNBEKANNT, 0.0, -1.0},
        {571, 2, 0, DEKOMPRESSION_ZUG, 1.904, 1.0 / 1.904},  // construction stage as before
        {571, 2, 1, DEKOMPRESSION_ZUG, 1.904, 1.0 / 1.904},
        {572, 1, 0, DEKOMPRESSION_RAND, 0.0, 2.0},
        {572, 2, 1, DEKOMPRESSION_RAND, 0.0, 2.0},
        {572, 5, 0, DEKOMPRESSION_RAND, 0.0, 2.0},
        {572, 4, 0, DEKOMPRESSION_UNBEKANNT, 0.0, -1.0},
        {572, 3, 0, DEKOMPRESSION_ZUG, 1.904, 1.0 / 1.904},
        {572, 6, 0, DEKOMPRESSION_UNBEKANNT, 0.0, -1.0},
    };
    for (const Fall& f : faelle) {
        Dekompression d;
        NachweisGlobaleinstellungen.werte.brueckenTyp = f.bahn ? 2 : 0;
        EXPECT_EQ(0, Calc_Nachweis_Dekompression_EC2(&d.inp, f.code, f.situation, nullptr, 3, 1, 5, &d.erg, s));
        EXPECT_EQ(f.regel, Dekompression_Regel(&d.erg)) << f.code << " " << f.situation << " " << f.bahn;
        EXPECT_NEAR(f.zul, d.erg.sigma_zul, 1e-9) << f.code << " " << f.situation;
        EXPECT_NEAR(f.eta, d.Letzte().eta, 1e-9) << f.code << " " << f.situation;
    }
    // The German annex keeps the grade table for the road's transverse situations.
    const Anhang deutsch(1);
    Dekompression d;
    Calc_Nachweis_Dekompression_EC2(&d.inp, 571, 4, nullptr, 3, 1, 5, &d.erg, s);
    EXPECT_EQ(DEKOMPRESSION_SORTE, Dekompression_Regel(&d.erg));
}

}  // namespace

// A row of the Eurocode proofs names its load situation after the criterion's label, whole: the
// longest, "längs mit Vorspannung Endzustand", was cut to "längs mit Vorspannung Endzu".
TEST(Dekompression, RowNamesItsLoadSituationWhole)
{
    const double s[4] = {0.68, 0.68, -10.28, -10.28};
    const struct {
        int code, situation;
        const char* text;
    } faelle[] = {
        {571, 1, "längs mit Vorspannung Endzustand"}, {571, 2, "längs mit Vorspannung Bauzustand"},
        {571, 3, "quer ohne Vorspannung"},            {571, 4, "quer mit Vorspannung"},
        {572, 1, "längs statisch unbestimmt"},        {572, 2, "längs statisch bestimmt"},
        {572, 3, "längs Bauzustand"},                 {572, 4, "quer ohne Vorspannung"},
        {572, 5, "quer mit Vorspannung"},
    };
    for (int criterion = 0; criterion <= 8; ++criterion)
        for (const auto& f : faelle) {
            Dekompression d;
            NachweisGlobaleinstellungen.werte.brueckenTyp = 0;
            Calc_Nachweis_Dekompression_EC2(&d.inp, f.code, f.situation, nullptr, criterion, 1, 5, &d.erg, s);
            char kriterium[BR_LABEL_LAENGE] = "";
            Format_Extremierung_Label(criterion, 1, kriterium);
            EXPECT_EQ(std::string(kriterium) + " " + f.text, d.Letzte().label) << f.code << " " << f.situation;
        }
}
