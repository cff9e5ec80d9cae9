// The biaxial crack, fatigue and stress proofs through the entry: serviceability alone (kind 4)
// on the 30 x 50 cm rectangle of the entry tests, bottom groups 2 x 4 cm² at d = 45 cm, top
// groups without steel, My = 80 kNm, concrete linear with Ecm (C30/37 by DIN 1045-1:
// (0.8 + 0.2 fcm/88) 9500 fcm^(1/3) = 28309 MN/m², n = Es/Ecm = 7.065). Reference values of the
// transformed section in state II: x = 11.3 cm, σs = M/(As (d - x/3)) = 242.5 MN/m²,
// σc = -2 M/(b x (d - x/3)) = -11.47 MN/m². A proof of given reinforcement has its groups fixed
// (As,max = As,min); a design lets the bottom groups grow up to 100 cm². Units: cm, cm², kN,
// kNm; limits MN/m²; results kN/m².
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "stbnch/calc/calc21_nachweise.h"
#include "nad/nad_ec69.h"
#include "stbnch/calc/tests/rechteck21.h"
#include "material/stbmat.h"

namespace {

const double kB = 30.0, kD = 45.0, kD2 = 5.0, kEs = 200000.0;
const double kEcm = (0.8 + 0.2 * 38.0 / 88.0) * 9500.0 * std::cbrt(38.0);

// Transformed section in state II with the bottom steel As1 at d and the top steel As2 at d2
// (cm²): neutral axis from b x²/2 + n As2 (x - d2) = n As1 (d - x), I = b x³/3 + n As2 (x - d2)²
// + n As1 (d - x)²; stresses under M (kNm) in MN/m².
struct Zustand2 {
    double n = kEs / kEcm, x, I;
    Zustand2(double As1, double As2 = 0.0)
    {
        const double B = n * (As1 + As2), C = n * (As1 * kD + As2 * kD2);
        x = (-B + std::sqrt(B * B + 2.0 * kB * C)) / kB;
        I = kB * x * x * x / 3.0 + n * As2 * (x - kD2) * (x - kD2) + n * As1 * (kD - x) * (kD - x);
    }
    double Stahl(double M) const { return 1000.0 * n * M * (kD - x) / I; }
    double Beton(double M) const { return -1000.0 * M * x / I; }
};

double Sigma_s(double M, double As) { return Zustand2(As).Stahl(M); }

// The total bottom area at which f(As) falls to the target; f decreasing in As.
double Flaeche_Fuer(const std::function<double(double)>& f, double ziel)
{
    double lo = 1.0, hi = 100.0;
    for (int i = 0; i < 100; ++i) {
        const double m = 0.5 * (lo + hi);
        (f(m) > ziel ? lo : hi) = m;
    }
    return 0.5 * (lo + hi);
}

// The record of one case; `ok` false when it could not be set up.
struct Fall21 {
    std::unique_ptr<Calc21Record> r = std::make_unique<Calc21Record>();
    int variante = Get_Norm_Variante();
    bool ok = true;

    Fall21()
    {
        ok = Setup_Rechteck_21(r.get());
        r->Berechnungsart = B21_GEBRAUCH;
        r->Materialien.Gesetz_Art = 2;
        for (int i = 0; i < 4; ++i) {
            Calc21Gruppe& g = r->Gruppen[i];
            g.Klasse = 0;
            g.As_min = g.As_max = i < 2 ? 4.0 : 0.0;
            g.Grenzdurchmesser = 16.0;
        }
        Liste(&r->Schnittgroessen, {{0, 80, 0}});
        ok = ok && Alloc_Calc21_Ergebnisse(&r->Ergebnisse, 1) == -1;
        ok = ok && Alloc_Calc21_Schnittgroessen(&r->Spannung_Schnittgroessen, 1) == -1;
    }
    ~Fall21()
    {
        for (Calc21Feld* f : {&r->Schnittgroessen, &r->Riss_Schnittgroessen, &r->Ermuedung_Schnittgroessen,
                              &r->Spannung_Schnittgroessen})
            Free_Calc21_Schnittgroessen(f);
        Free_Calc21_Ergebnisse(&r->Ergebnisse);
        Free_Material_Set(&r->Materialien);
        Set_Norm_Variante(variante);
    }
    // Force records {N, My, Mz[, Vy, Vz]} with factor 1.
    void Liste(Calc21Feld* f, const std::vector<std::vector<double>>& k)
    {
        ok = ok && Alloc_Calc21_Schnittgroessen(f, static_cast<int>(k.size())) == -1;
        Calc21Schnittgroesse* s = ok ? Get_Calc21_Schnittgroessen(f) : nullptr;
        for (size_t j = 0; s && j < k.size(); ++j) {
            s[j].w[0] = 1.0;
            for (size_t i = 0; i < k[j].size() && i < 5; ++i) s[j].w[i < 3 ? 1 + i : 6 + i] = k[j][i];
        }
    }
    // The bottom groups designed from their given areas up to 100 cm².
    void Wachsen()
    {
        for (int i = 0; i < 2; ++i) r->Gruppen[i].As_max = 100.0;
    }
    // The stress proof with its steel limit and its concrete limit (0: no check); both checks
    // need the second code flag.
    void Spannung(double stahl, double beton)
    {
        r->Materialien.Normkennung_Variante = 1;
        r->Spannungsnachweis = 1;
        r->Spannung_Optionen[SPANNUNG21_STAHL] = stahl > 0.0;
        r->Spannung_Optionen[SPANNUNG21_BETON] = beton > 0.0;
        r->Spannung_Stahl_Relativ = r->Spannung_Beton_Relativ = 1;
        r->Spannung_Stahl_Grenze = stahl, r->Spannung_Beton_Grenze = beton;
    }
    // The fatigue proof of the steel range (η = 1, γs,fat = 1) under the records given, against
    // the permissible range (MN/m²).
    void Ermuedung(const std::vector<std::vector<double>>& k, double grenze)
    {
        r->Ermuedungsnachweis = 2;
        Liste(&r->Ermuedung_Schnittgroessen, k);
        r->Ermuedung_Pruefen = 1, r->Ermuedung_Variante = 1;
        r->Schwingbreite_2 = grenze;
    }
    // The crack proof by the limiting diameter (w_k 0.3 mm, age factors 1) under the load of the
    // records and under a bending restraint.
    void Riss(const std::vector<std::vector<double>>& k)
    {
        r->Rissnachweis = 2;
        Liste(&r->Riss_Schnittgroessen, k);
        r->Riss_Verfahren = 1, r->Riss_Breite = 0.3, r->Riss_Option = 0;
        r->Riss_Worte[RISS21_LAST] = 1;
        r->Riss_Treiberwerte[RISS21_K_ZT] = r->Riss_Treiberwerte[RISS21_K_ZT0] = 1.0;
    }
    int Rechnen() { return ok ? Calc_21_Nachweise(r.get(), nullptr, 0) : -99; }
    // Final area of group i: design area and the extras of the proofs (cm²).
    double Flaeche(int i) const
    {
        const double* g = r->Gruppenwerte[i];
        return g[GRUPPE21_BEMESSUNG] + g[GRUPPE21_RISS] + g[GRUPPE21_ERMUEDUNG] + g[GRUPPE21_SPANNUNG];
    }
};

// The bottom groups of a design share the hand area As; the proofs stop at most one smallest
// step (0.1 cm²) above it (0.01 cm² for the model's numerics).
void Erwarte_Flaechen(const Fall21& k, double As)
{
    for (int i = 0; i < 2; ++i) {
        EXPECT_GE(k.Flaeche(i), As / 2.0 - 0.01) << i;
        EXPECT_LE(k.Flaeche(i), As / 2.0 + 0.1 + 0.01) << i;
    }
}

}  // namespace

TEST(Nachweise21Referenz, TransformedSection)
{
    EXPECT_NEAR(28309.0, kEcm, 1.0);
    const Zustand2 z(8.0);
    EXPECT_NEAR(11.27, z.x, 0.01);
    EXPECT_NEAR(242.5, z.Stahl(80.0), 0.1);
    EXPECT_NEAR(-11.47, z.Beton(80.0), 0.01);
    EXPECT_NEAR(80.0 / (8e-4 * (0.45 - z.x / 300.0)), 1000.0 * z.Stahl(80.0), 1e-6);
}

// Given reinforcement under the steel and concrete checks: σs 242.5 against 300 and σc -11.47
// against 18 MN/m² hold, and the proof of fixed groups passes without extras; σs above 200, or
// σc beyond 10 MN/m², cannot be mended by fixed groups.
TEST(Nachweise21, StressProofOfGivenReinforcement)
{
    struct Fall {
        double stahl, beton;
        int ergebnis;
    };
    const Fall faelle[] = {{300.0, 0.0, 0}, {300.0, 18.0, 0}, {200.0, 0.0, 1}, {0.0, 10.0, 1}};
    for (const Fall& f : faelle) {
        Fall21 k;
        k.Spannung(f.stahl, f.beton);
        ASSERT_EQ(f.ergebnis, k.Rechnen()) << f.stahl << " " << f.beton;
        if (f.ergebnis != 0) continue;
        const double ss = 1000.0 * Sigma_s(80.0, 8.0);
        EXPECT_NEAR(ss, k.r->Gruppenergebnisse[0].sigma_s_max, 0.001 * ss);
        EXPECT_NEAR(1000.0 * Zustand2(8.0).Beton(80.0), k.r->sigma_c_min, 11.0);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(0.0, k.r->Gruppenwerte[i][GRUPPE21_SPANNUNG]) << i;
        EXPECT_EQ(8.0, k.r->Summenwerte[SUMME21_GESAMT]);
    }
}

// Steel limit 210 MN/m²: the bottom groups grow until σs(As) = 210, at As = 9.293 cm² of the
// transformed section; the proof stops within its smallest step of 0.1 cm² per group above it.
TEST(Nachweise21, StressProofRaisesTheSteelToItsLimit)
{
    Fall21 k;
    k.Wachsen();
    k.Spannung(210.0, 0.0);
    ASSERT_EQ(0, k.Rechnen());
    const double As = Flaeche_Fuer([](double A) { return Sigma_s(80.0, A); }, 210.0);
    EXPECT_NEAR(9.293, As, 0.001);
    Erwarte_Flaechen(k, As);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(4.0, k.r->Gruppenwerte[i][GRUPPE21_BEMESSUNG]) << i;
        EXPECT_LE(k.r->Gruppenergebnisse[i].sigma_s_max, 210000.0 * 1.0000002) << i;
        EXPECT_GT(k.r->Gruppenergebnisse[i].sigma_s_max, 205000.0) << i;
    }
    EXPECT_EQ(0.0, k.Flaeche(2));
}

// A maximum reached by the last raise is judged by the next pass: bottom groups limited to
// 4.655 cm², within the smallest step (0.1 cm²) above the 9.293/2 = 4.646 cm² that the steel
// limit of 210 needs, hold at 2 x 4.655 cm² with σs = 209.6 MN/m².
TEST(Nachweise21, StressProofSteelMaximumReachedByTheLastRaise)
{
    Fall21 k;
    k.Wachsen();
    for (int i = 0; i < 2; ++i) k.r->Gruppen[i].As_max = 4.655;
    k.Spannung(210.0, 0.0);
    ASSERT_EQ(0, k.Rechnen());
    EXPECT_NEAR(209.6, Sigma_s(80.0, 9.31), 0.05);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(4.655, k.Flaeche(i), 1e-9) << i;
        EXPECT_NEAR(1000.0 * Sigma_s(80.0, 9.31), k.r->Gruppenergebnisse[i].sigma_s_max, 30.0) << i;
    }
}

// The same for the concrete limit 11.30 MN/m² (σc -11.47 without top steel): the top groups grow
// by steps of 0.1 cm² and stop at their maximum of 0.59 cm², where 2 x 0.59 cm² at d2 = 5 cm
// give σc = -11.29 MN/m² (2 x 0.5 cm²: -11.32).
TEST(Nachweise21, StressProofConcreteMaximumReachedByTheLastRaise)
{
    Fall21 k;
    for (int i = 2; i < 4; ++i) k.r->Gruppen[i].As_max = 0.59;
    k.Spannung(300.0, 11.30);
    ASSERT_EQ(0, k.Rechnen());
    const Zustand2 z(8.0, 1.18);
    EXPECT_NEAR(-11.29, z.Beton(80.0), 0.005);
    EXPECT_LT(Zustand2(8.0, 1.0).Beton(80.0), -11.30 * 1.001);
    EXPECT_NEAR(1000.0 * z.Beton(80.0), k.r->sigma_c_min, 2.0);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(i < 2 ? 4.0 : 0.59, k.Flaeche(i), 1e-9) << i;
}

// Fatigue of the steel between My = 20 and 80 kNm: the range of the bottom steel is
// σs(80) - σs(20) = 0.75 x 242.5 = 181.9 MN/m² (linear in M in state II); given reinforcement
// holds against ΔσRsk = 195 MN/m², and against 150 MN/m² the bottom groups grow until the range
// is 150, at As = 2 x 4.889 cm² of the transformed section (within the smallest step 0.1 cm²).
TEST(Nachweise21, FatigueRangeOfTheSteel)
{
    const std::vector<std::vector<double>> zyklus = {{0, 20, 0}, {0, 80, 0}};
    Fall21 k;
    k.Ermuedung(zyklus, 195.0);
    ASSERT_EQ(0, k.Rechnen());
    const double smax = 1000.0 * Sigma_s(80.0, 8.0), smin = 1000.0 * Sigma_s(20.0, 8.0);
    EXPECT_NEAR(181.9, 0.001 * (smax - smin), 0.05);
    for (int i = 0; i < 2; ++i) {
        const Calc21Gruppenergebnis& e = k.r->Gruppenergebnisse[i];
        EXPECT_NEAR(smax, e.sigma_fat_max, 0.001 * smax) << i;
        EXPECT_NEAR(smin, e.sigma_fat_min, 0.001 * smin) << i;
        EXPECT_EQ(0.0, k.r->Gruppenwerte[i][GRUPPE21_ERMUEDUNG]) << i;
    }

    Fall21 d;
    d.Wachsen();
    d.Ermuedung(zyklus, 150.0);
    ASSERT_EQ(0, d.Rechnen());
    const double As = Flaeche_Fuer([](double A) { return Sigma_s(80.0, A) - Sigma_s(20.0, A); }, 150.0);
    EXPECT_NEAR(9.778, As, 0.001);
    Erwarte_Flaechen(d, As);
    for (int i = 0; i < 2; ++i) {
        const Calc21Gruppenergebnis& e = d.r->Gruppenergebnisse[i];
        EXPECT_LE(e.sigma_fat_max - e.sigma_fat_min, 150000.0 * 1.0000002) << i;
        EXPECT_GT(e.sigma_fat_max - e.sigma_fat_min, 146000.0) << i;
    }
}

// The links of the fatigue proof (a_sw 10 cm²/m given, θ 40° given, Vz 100 and 200 kN) follow
// the truss with the fatigue strut tan θfat = √tan 40° = 0.9160 (EN 1992-1-1 (6.65)):
// σsw = 1000 Vz tan θfat / (z a_sw), z = 0.9 d = 40.5 cm under the bound max(d - c - 3 cm,
// d - 2 c) of DIN 1045-1 10.3.4(2): with the cover c 3 cm (and the settings' rule) 39 cm; with
// c 1 cm (without the rule) the bound 43 cm leaves 40.5 cm, whatever the switch of biaxial shear
// says.
TEST(Nachweise21, FatigueLinksWithTheLeverArmRuleOfTheShearSettings)
{
    struct Fall {
        int regel, zweiachsig;
        double c, z;
    };
    for (const Fall& f : {Fall{1, 0, 3.0, 39.0}, Fall{0, 1, 1.0, 40.5}}) {
        Fall21 k;
        k.Ermuedung({{0, 20, 0, 0, 100}, {0, 80, 0, 0, 200}}, 195.0);
        k.r->Ermuedung_Option = 0;
        k.r->Ermuedung_Querkraft = 1, k.r->Schwingbreite_Q2 = 1000.0;
        k.r->Buegel_Bestand = 10.0;
        k.r->Schub_Winkel = 40.0, k.r->Buegel_Stahlklasse = 4;
        k.r->Schub_Optionen[4] = f.regel, k.r->Schub_Wert = f.c;
        k.r->Schub_Schalter = f.zweiachsig;
        ASSERT_EQ(0, k.Rechnen()) << f.regel;
        const double t = std::sqrt(std::tan(40.0 * 3.14159265358979323846 / 180.0));
        EXPECT_NEAR(0.9160, t, 1e-4);
        EXPECT_NEAR(1000.0 * 200.0 * t / (f.z * 10.0), k.r->sigma_sw_z_max_21, 1e-6) << f.regel;
        EXPECT_NEAR(1000.0 * 100.0 * t / (f.z * 10.0), k.r->sigma_sw_z_min_21, 1e-6) << f.regel;
        EXPECT_EQ(10.0, k.r->a_sw_fat_21);
    }
}

// Crack proof by DIN 1045-1, fct,eff = fctm = 0.30 fck^(2/3) = 2.897 MN/m², w_k = 0.3 mm, bars
// 16 mm:
// - load: ds* = 18 Es w_k/σs² = 18.37 mm at σs = 242.5 MN/m², lim ds = ds* σs As/(4 (h - d) b fct0)
//   = 18.37 x 242.5 x 8/(4 x 5 x 30 x 3.0) = 19.80 mm above the bars' 16 mm;
// - bending restraint of every edge: As,min = kc k fct,eff Act/σs with kc 0.4, k 0.8 (smaller side
//   30 cm), Act = b h/2 = 750 cm² and σs = √(18 Es w_k/ds*) = 255.3 MN/m² at ds* = 16 x 3.0/2.897
//   = 16.57 mm: 2.723 cm², half of it (1.362 cm²) to each corner group of the edge, which raises
//   the top groups from nothing.
// With bars of 25 mm at the bottom the bottom groups grow until lim ds = 600 As/σs(As) = 25 mm, at
// As = 2 x 4.506 cm² (σs 216.3 MN/m²).
TEST(Nachweise21, CrackProofOfTheLimitingDiameterAndTheRestraint)
{
    const double fct = 0.3 * std::pow(30.0, 2.0 / 3.0);
    EXPECT_NEAR(2.897, fct, 0.001);
    const double zwang = 0.4 * 0.8 * fct * 750.0 / std::sqrt(18.0 * kEs * 0.3 / (16.0 * 3.0 / fct)) / 2.0;
    EXPECT_NEAR(1.362, zwang, 0.001);
    Fall21 k;
    k.Riss({{0, 80, 0}});
    ASSERT_EQ(0, k.Rechnen());
    const double ss = Sigma_s(80.0, 8.0), ds = 18.0 * kEs * 0.3 / (ss * ss);
    EXPECT_NEAR(18.37, ds, 0.005);
    for (int i = 0; i < 4; ++i) {
        const Calc21Gruppenergebnis& e = k.r->Gruppenergebnisse[i];
        if (i < 2) {
            EXPECT_NEAR(ss, e.sigma_s_riss, 0.001 * ss) << i;
            EXPECT_NEAR(ds * ss * 8.0 / (4.0 * 5.0 * 30.0 * 3.0), e.lim_d_s, 0.02) << i;
        }
        EXPECT_NEAR(zwang, k.r->Gruppenwerte[i][GRUPPE21_ZWANG], 1e-6) << i;
        EXPECT_NEAR(i < 2 ? 4.0 : zwang, k.Flaeche(i), 1e-6) << i;
    }
    EXPECT_NEAR(fct, k.r->Summenwerte[SUMME21_F_CTEFF_ZWANG], 1e-9);

    Fall21 d;
    d.Wachsen();
    for (int i = 0; i < 2; ++i) d.r->Gruppen[i].Grenzdurchmesser = 25.0;
    d.Riss({{0, 80, 0}});
    ASSERT_EQ(0, d.Rechnen());
    const double As = Flaeche_Fuer([](double A) { return Sigma_s(80.0, A) / (600.0 * A); }, 1.0 / 25.0);
    EXPECT_NEAR(9.012, As, 0.001);
    Erwarte_Flaechen(d, As);
    for (int i = 0; i < 2; ++i) EXPECT_LE(25.0, d.r->Gruppenergebnisse[i].lim_d_s * 1.0000002) << i;
    EXPECT_NEAR(zwang, d.Flaeche(2), 1e-6);
}
