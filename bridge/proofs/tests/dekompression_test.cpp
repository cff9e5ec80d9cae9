// Decompression and concrete tensile stress at the edge nearest to the tendons. Stresses MN/m².
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "bridge/proofs/brnach_dekompression.h"
#include "bridge/proof_section/brqinp.h"
#include "bridge/proof_section/inpdaten.h"
#include "juvlib/juv_heap.h"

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

TEST(Dekompression, SituationsOfTheEurocodeCodes)
{
    // Bottom edge sigma_max = 1.0 MN/m². C35: grade table 5.0; 0.85 f_ctk;0.05 = 1.904.
    const double s[4] = {-8.0, -7.0, 1.0, 0.5};
    struct Fall {
        double f_ck;
        int code, situation, bahn;
        double zul, eta;
    } faelle[] = {
        {35000, 571, 1, 0, 0.0, 2.0},           // decompression: 1 + 1
        {35000, 571, 2, 0, 5.0, 0.2},           // grade table
        {35000, 571, 2, 1, 1.904, 1.0 / 1.904}, // railway: 0.85 f_ctk;0.05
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

}  // namespace
