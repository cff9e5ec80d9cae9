// The shear and serviceability stages of the biaxial core: the links of a rectangle under Vz
// against the truss model, a record without shear, the steel and concrete stresses of a cracked
// rectangle against the transformed section, the handover of the areas along the proof chain
// (with proofs of the test's own), the bounded repetition of the stress proof, a proof failure
// and the law plots. Units: record cm, cm², cm²/m; forces kN, kNm; stresses kN/m².
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "stbnch/calc/calc21_gebrauch.h"
#include "stbnch/section/calc21_modell.h"
#include "stbnch/calc/calc21_nachweise.h"
#include "stbnch/calc/tests/rechteck21.h"
#include "material/stbmat.h"
#include "material/stbmat_gesetze.h"
#include "platform/msvcrt/zw_test_files.h"
#include "platform/msvcrt/msvcrt.h"

namespace {

const double kGrad = 3.14159265358979323846 / 180.0;

// The rectangle of the entry tests (C30/37, B500B, DIN 1045-1), with the cover c_v,l 1 cm of the
// shear design: the lever-arm bound max(d - 1 - 3, d - 2) cm of DIN 1045-1 10.3.4(2) stays above
// the lever arms of the tests unless one gives its own.
class Gebrauch21 : public testing::Test {
protected:
    void SetUp() override
    {
        r_ = std::make_unique<Calc21Record>();
        ASSERT_TRUE(Setup_Rechteck_21(r_.get()));
        r_->Schub_Wert = 1.0;
        // The stress calculation for given forces works on one record of the stress proof.
        ASSERT_EQ(-1, Alloc_Calc21_Schnittgroessen(&r_->Spannung_Schnittgroessen, 1));
    }
    void TearDown() override
    {
        for (Calc21Feld* f : {&r_->Schnittgroessen, &r_->Spannung_Schnittgroessen}) Free_Calc21_Schnittgroessen(f);
        Free_Calc21_Ergebnisse(&r_->Ergebnisse);
        Free_Material_Set(&r_->Materialien);
    }
    // Force records {N, My, Mz, Vy, Vz, T} with factor 1.
    void Kraefte(std::vector<std::vector<double>> k)
    {
        const int n = static_cast<int>(k.size());
        ASSERT_EQ(-1, Alloc_Calc21_Schnittgroessen(&r_->Schnittgroessen, n));
        ASSERT_EQ(-1, Alloc_Calc21_Ergebnisse(&r_->Ergebnisse, n));
        Calc21Schnittgroesse* s = Get_Calc21_Schnittgroessen(&r_->Schnittgroessen);
        for (int j = 0; j < n; ++j) {
            s[j].w[0] = 1.0;
            for (int i = 0; i < 3; ++i) s[j].w[1 + i] = k[j][i], s[j].w[9 + i] = k[j][3 + i];
        }
    }
    std::unique_ptr<Calc21Record> r_;
};

}  // namespace

// Links of the truss model a_sw = V / (z fywd cot θ) with θ = 40° given (cot θ = 1.1918, below the
// cot θ that DIN 1045-1 would allow here), fywd = 500 / 1.15 = 43.48 kN/cm², minimum links off:
// - Vz = 150 kN alone: no bending result, z = 0.9 d with d = 50 - 5 = 45 cm: 7.148 cm²/m;
// - My = 100 kNm with Vz = 150 kN: z of the bending result of the record; the bottom groups form
//   the tension chord;
// - My = 80 kNm without shear keeps the flags it has without the shear switch.
TEST_F(Gebrauch21, LinksOfTheTrussModelAndARecordWithoutShear)
{
    Kraefte({{0, 0, 0, 0, 150, 0}, {0, 100, 0, 0, 150, 0}, {0, 80, 0, 0, 0, 0}});
    ASSERT_EQ(0, Calc_21_Nachweise(r_.get(), nullptr, 0));
    const uint32_t ohne_schub = r_->Ergebnisse[2].flags;

    r_->Schubbemessung = 1;
    r_->Buegel_Stahlklasse = 4;  // B500: fywk 500
    r_->Schub_Winkel = 40.0;
    ASSERT_EQ(0, Calc_21_Nachweise(r_.get(), nullptr, 0));
    const double fywd = 50.0 / 1.15, cot = 1.0 / std::tan(40.0 * kGrad);  // kN/cm²
    const Calc21Ergebnis* e = r_->Ergebnisse;
    for (int j = 0; j < 2; ++j) {
        EXPECT_NE(0u, e[j].flags & E21_SCHUB) << j;
        EXPECT_EQ(0u, e[j].flags & (E21_SCHUB_STREBE | E21_SCHUB_MINDEST)) << j;
        EXPECT_NEAR(40.0, e[j].schub[SCHUB21_THETA_Z], 1e-9) << j;
    }
    EXPECT_NEAR(0.9 * 45.0, e[0].werte[SCHUB21_HEBEL_Z], 1e-9);
    EXPECT_NEAR(150.0 / (0.9 * 0.45 * fywd * cot), e[0].schub[SCHUB21_BUEGEL], 1e-6);
    EXPECT_NEAR(7.148, e[0].schub[SCHUB21_BUEGEL], 0.001);
    EXPECT_EQ(0u, e[0].flags & E21_ZUGGURT);

    ASSERT_GT(e[1].z, 30.0);
    ASSERT_LT(e[1].z, 45.0);
    EXPECT_NEAR(e[1].z, e[1].werte[SCHUB21_HEBEL_Z], 1e-9);
    EXPECT_NEAR(150.0 / (e[1].z * 0.01 * fywd * cot), e[1].schub[SCHUB21_BUEGEL], 1e-6);
    EXPECT_NE(0u, e[1].flags & E21_ZUGGURT);
    EXPECT_NEAR(std::max(e[0].schub[SCHUB21_BUEGEL], e[1].schub[SCHUB21_BUEGEL]), r_->a_sw_schub, 1e-12);
    EXPECT_EQ(0.0, r_->schub_status);

    EXPECT_EQ(ohne_schub, e[2].flags);
    EXPECT_EQ(0u, e[2].flags & E21_SCHUB);
    EXPECT_EQ(-1.0, e[2].schub[SCHUB21_THETA_Z]);
    EXPECT_EQ(0.0, e[2].schub[SCHUB21_BUEGEL]);
}

// A record without bending forces takes the section in the direction of its shear, θ = 45° given,
// DIN 1045-1 (αc = 0.75, fcd = 0.85 x 30 / 1.5 = 17 MN/m², fywd = 43.48 kN/cm²), truss model
// a_sw = V / (z fywd), V_Rd,max = b_w z αc fcd / 2:
// - Vz = 200 kN: b_w = 30 cm, d = 50 - 5 = 45 cm, z = 40.5 cm: 11.36 cm²/m, 774.6 kN;
// - Vy = 200 kN: b_w = 50 cm, d = 30 - 5 = 25 cm, z = 22.5 cm: 20.44 cm²/m, 717.2 kN.
TEST_F(Gebrauch21, ShearSectionFollowsTheDirectionOfTheShear)
{
    struct Fall {
        double Vy, Vz, bw, d;  // kN, m
    } faelle[] = {{0, 200, 0.30, 0.45}, {200, 0, 0.50, 0.25}};
    for (const Fall& f : faelle) {
        TearDown();  // each case on a fresh fixture
        SetUp();
        Kraefte({{0, 0, 0, f.Vy, f.Vz, 0}});
        r_->Schubbemessung = 1;
        r_->Buegel_Stahlklasse = 4;
        r_->Schub_Winkel = 45.0;
        ASSERT_EQ(0, Calc_21_Nachweise(r_.get(), nullptr, 0));
        const Calc21Ergebnis& e = r_->Ergebnisse[0];
        const double z = 0.9 * f.d, fywd = 50.0 / 1.15, fcd = 0.85 * 30.0 / 1.5;
        EXPECT_NEAR(z * 100.0, e.werte[SCHUB21_HEBEL_Z], 1e-9) << f.Vy;                         // cm
        EXPECT_NEAR(200.0 / (z * 100.0 * fywd) * 100.0, e.schub[SCHUB21_BUEGEL], 1e-6) << f.Vy;  // cm²/m
        EXPECT_NEAR(f.bw * z * 0.75 * fcd / 2.0 * 1e3, e.schub[SCHUB21_VRDMAX_Z], 0.05) << f.Vy;  // kN
    }
}

// The lever arm z <= max(d - c - 3 cm, d - 2 c) of DIN 1045-1 10.3.4(2) for every record, d =
// 45 cm, a record without bending (0.9 d = 40.5 cm) and one with its bending result (z 42.59 cm):
// - the settings' rule (z = 0.9 d for the bending record too) with c = 3 cm: 39 cm for both,
//   a_sw = 150 / (0.39 x 43.48 x 1.1918) = 7.42 cm²/m;
// - without the rule, c = 2 cm: bound 41 cm, 40.5 cm and 41 cm (the bending result's 42.59 cm
//   above the bound), a_sw = 150 / (0.41 x 43.48 x 1.1918) = 7.06 cm²/m.
TEST_F(Gebrauch21, LeverArmRuleAndTheCoverBound)
{
    struct Fall {
        int regel;
        double c, z0, z1;
    } faelle[] = {{1, 3.0, 39.0, 39.0}, {0, 2.0, 40.5, 41.0}};
    for (const Fall& f : faelle) {
        TearDown();
        SetUp();
        Kraefte({{0, 0, 0, 0, 150, 0}, {0, 100, 0, 0, 150, 0}});
        r_->Schubbemessung = 1;
        r_->Buegel_Stahlklasse = 4;
        r_->Schub_Winkel = 40.0;
        r_->Schub_Optionen[4] = f.regel;
        r_->Schub_Wert = f.c;
        ASSERT_EQ(0, Calc_21_Nachweise(r_.get(), nullptr, 0));
        const Calc21Ergebnis* e = r_->Ergebnisse;
        ASSERT_NEAR(45.0, e[1].d, 1e-6);
        ASSERT_GT(e[1].z, 42.0);  // the bending result's lever arm lies above both bounds
        EXPECT_NEAR(f.z0, e[0].werte[SCHUB21_HEBEL_Z], 1e-9) << f.regel;
        EXPECT_NEAR(f.z1, e[1].werte[SCHUB21_HEBEL_Z], 1e-9) << f.regel;
        const double fywd = 50.0 / 1.15, cot = 1.0 / std::tan(40.0 * kGrad);
        EXPECT_NEAR(150.0 / (f.z1 * 0.01 * fywd * cot), e[1].schub[SCHUB21_BUEGEL], 1e-6) << f.regel;
    }
    EXPECT_NEAR(7.06, 150.0 / (0.41 * 50.0 / 1.15 / std::tan(40.0 * kGrad)), 0.005);
    EXPECT_NEAR(7.42, 150.0 / (0.39 * 50.0 / 1.15 / std::tan(40.0 * kGrad)), 0.005);
}

// Serviceability alone (kind 4), bottom groups 2 x 4 cm² at d = 45 cm, top groups without steel,
// My = 80 kNm, concrete linear with Ecm (C30/37 by DIN 1045-1: αi · 9500 (fck + 8)^(1/3) with
// αi = 0.8 + 0.2 fcm / 88, 28309 MN/m²), no tension. Transformed section: b x²/2 = n As (d - x)
// with n = Es / Ecm = 7.06 gives x = 11.3 cm, σs = M / (As (d - x/3)) = 242.5 MN/m²,
// σc = -2 M / (b x (d - x/3)) = -11.5 MN/m².
TEST_F(Gebrauch21, StressesOfACrackedRectangleAgainstTheTransformedSection)
{
    Kraefte({{0, 80, 0, 0, 0, 0}});
    r_->Berechnungsart = B21_GEBRAUCH;
    r_->Spannungsnachweis = 1;
    r_->Materialien.Gesetz_Art = 2;
    for (int i = 0; i < 4; ++i) r_->Gruppen[i].Klasse = 0;
    for (int i = 0; i < 2; ++i) r_->Gruppen[i].As_min = r_->Gruppen[i].As_max = 4.0;
    for (int i = 2; i < 4; ++i) r_->Gruppen[i].As_min = r_->Gruppen[i].As_max = 0.0;
    ASSERT_EQ(0, Calc_21_Nachweise(r_.get(), nullptr, 0));

    const double Ecm = r_->Materialien.Beton[0].Ecm, Es = r_->Materialien.Stahl[0].Es;
    EXPECT_NEAR((0.8 + 0.2 * 38.0 / 88.0) * 9500.0 * std::cbrt(38.0), Ecm, 1.0);
    EXPECT_EQ(200000.0, Es);
    const double n = Es / Ecm, As = 8.0, b = 30.0, d = 45.0, M = 80.0;
    const double x = (-n * As + std::sqrt(n * As * n * As + 2.0 * b * n * As * d)) / b;  // cm
    const double sigma_s = M / (As * 1e-4 * (d - x / 3.0) * 0.01);                      // kN/m²
    const double sigma_c = -2.0 * M / (b * 0.01 * x * 0.01 * (d - x / 3.0) * 0.01);
    EXPECT_NEAR(242500.0, sigma_s, 100.0);
    EXPECT_NEAR(-11470.0, sigma_c, 10.0);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(sigma_s, r_->Gruppenergebnisse[i].sigma_s_max, 0.001 * sigma_s) << i;
        EXPECT_NEAR(sigma_s, r_->Gruppenergebnisse[i].sigma_s_min, 0.001 * sigma_s) << i;
    }
    EXPECT_NEAR(sigma_c, r_->sigma_c_min, 0.001 * std::fabs(sigma_c));
    // The given areas are the design areas; the proof adds nothing.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(i < 2 ? 4.0 : 0.0, r_->Gruppenwerte[i][GRUPPE21_BEMESSUNG]) << i;
        EXPECT_EQ(0.0, r_->Gruppenwerte[i][GRUPPE21_SPANNUNG]) << i;
    }
    EXPECT_EQ(8.0, r_->Summenwerte[SUMME21_GESAMT]);
}

namespace {

// Proofs of the test: each notes the areas it is handed and answers the areas set for it.
struct Protokoll {
    std::vector<double> riss_ein, ermuedung_ein, spannung_ein;
    std::vector<double> riss_aus, ermuedung_aus, spannung_aus, zwang, last;
    int riss_code = 0, spannung_laeufe = 0;
    double sigma_s = 0.0;  // stress answered by the stress calculation, kN/m²
} P;

void Antwort(double* A, const std::vector<double>& aus, std::vector<double>* ein, int n)
{
    ein->assign(A, A + n);
    for (int i = 0; i < n && i < static_cast<int>(aus.size()); ++i) A[i] = aus[i];
}

int Riss_Test(Calc21Record* r, Calc21Feld*, int, int, PluvenQuerschnittsgruppe**, double* A, double* zwang,
              double* last, double*, PluvenRequestErgebnis*)
{
    Antwort(A, P.riss_aus, &P.riss_ein, r->Gruppen_Anzahl);
    for (int i = 0; i < r->Gruppen_Anzahl && i < static_cast<int>(P.zwang.size()); ++i)
        zwang[i] = P.zwang[i], last[i] = P.last[i];
    return P.riss_code;
}

int Ermuedung_Test(Calc21Record* r, Calc21Feld*, int, int, PluvenQuerschnittsgruppe**, double* A, double*,
                   PluvenRequestErgebnis*)
{
    Antwort(A, P.ermuedung_aus, &P.ermuedung_ein, r->Gruppen_Anzahl);
    return 0;
}

int Spannung_Test(Calc21Record* r, Calc21Feld*, int, int, PluvenQuerschnittsgruppe**, double* A, double*,
                  PluvenRequestErgebnis*)
{
    if (P.spannung_laeufe++ == 0) Antwort(A, P.spannung_aus, &P.spannung_ein, r->Gruppen_Anzahl);
    return 0;
}

int Spannungen_Test(double, double, double, double*, Calc21Record* r, int, int, PluvenQuerschnittsgruppe**, double*,
                    PluvenRequestErgebnis*, double* sigma_c, double* sigma_s)
{
    *sigma_c = -1000.0;
    for (int i = 0; i < r->Gruppen_Anzahl; ++i) sigma_s[i] = P.sigma_s;
    return 0;
}

const Calc21Nachweiskette kTest = {Riss_Test, Ermuedung_Test, Spannung_Test, Spannungen_Test};

// Two groups with the design areas 2 and 3 cm², one force record; old code (no law switch).
struct Kette21 {
    std::unique_ptr<Calc21Record> r = std::make_unique<Calc21Record>();
    Kette21()
    {
        Init_Calc21_Record(r.get());
        r->Gruppen_Anzahl = 2;
        r->Gruppenwerte[0][GRUPPE21_BEMESSUNG] = 2.0;
        r->Gruppenwerte[1][GRUPPE21_BEMESSUNG] = 3.0;
        r->Rissnachweis = r->Ermuedungsnachweis = r->Spannungsnachweis = 1;
        Alloc_Calc21_Schnittgroessen(&r->Schnittgroessen, 1);
        Get_Calc21_Schnittgroessen(&r->Schnittgroessen)[0].w[2] = 10.0;
        P = Protokoll{};
        P.riss_aus = {5.0, 2.5}, P.zwang = {0.1, 0.2}, P.last = {4.0, 4.5};
        P.ermuedung_aus = {6.0, 4.0};
        P.spannung_aus = {7.0, 4.0};
    }
    ~Kette21() { Free_Calc21_Schnittgroessen(&r->Schnittgroessen); }
    int Rechnen() { return Calc_Gebrauchsnachweise_21(r.get(), nullptr, &kTest); }
};

}  // namespace

// Crack: extras max(0, {5, 2.5} - {2, 3}) = {3, 0}. Fatigue on {5, 3}: max(0, {6, 4} - design -
// crack extra) = {1, 1}. Stress on design + both extras {6, 4}: {7, 4} gives {1, 0}. Total
// 2 + 3 + 3 + 1 + 1 + 1 = 11 cm². Without the crack proof its column is neither read nor written.
TEST(Gebrauchskette21, AreasHandedOnAlongTheChain)
{
    Kette21 k;
    ASSERT_EQ(0, k.Rechnen());
    const double(*g)[8] = k.r->Gruppenwerte;
    EXPECT_EQ((std::vector<double>{2.0, 3.0}), P.riss_ein);
    EXPECT_EQ(0.1, g[0][GRUPPE21_ZWANG]);
    EXPECT_EQ(4.5, g[1][GRUPPE21_RISS_LAST]);
    EXPECT_EQ(3.0, g[0][GRUPPE21_RISS]);
    EXPECT_EQ(0.0, g[1][GRUPPE21_RISS]);
    EXPECT_EQ((std::vector<double>{5.0, 3.0}), P.ermuedung_ein);
    EXPECT_EQ(1.0, g[0][GRUPPE21_ERMUEDUNG]);
    EXPECT_EQ(1.0, g[1][GRUPPE21_ERMUEDUNG]);
    EXPECT_EQ((std::vector<double>{6.0, 4.0}), P.spannung_ein);
    EXPECT_EQ(1.0, g[0][GRUPPE21_SPANNUNG]);
    EXPECT_EQ(0.0, g[1][GRUPPE21_SPANNUNG]);
    EXPECT_EQ(11.0, k.r->Summenwerte[SUMME21_GESAMT]);
    EXPECT_EQ(1, P.spannung_laeufe);

    Kette21 ohne;
    ohne.r->Rissnachweis = 0;
    ohne.r->Gruppenwerte[0][GRUPPE21_RISS] = ohne.r->Gruppenwerte[1][GRUPPE21_RISS] = 9.0;
    ASSERT_EQ(0, ohne.Rechnen());
    EXPECT_TRUE(P.riss_ein.empty());
    EXPECT_EQ((std::vector<double>{2.0, 3.0}), P.ermuedung_ein);
    EXPECT_EQ(9.0, ohne.r->Gruppenwerte[0][GRUPPE21_RISS]);
    // fatigue extras max(0, {6, 4} - {2, 3}) = {4, 1}, the stress proof on {6, 4}
    EXPECT_EQ((std::vector<double>{6.0, 4.0}), P.spannung_ein);
    EXPECT_EQ(4.0, ohne.r->Gruppenwerte[0][GRUPPE21_ERMUEDUNG]);
}

// A steel stress beyond the limit after every run (600 against 400 MN/m²) runs the stress proof
// again at most ten times; within the limit it runs once.
TEST(Gebrauchskette21, RepeatedStressProofIsBounded)
{
    for (const double sigma : {600000.0, 300000.0}) {
        Kette21 k;
        k.r->Rissnachweis = k.r->Ermuedungsnachweis = 0;
        k.r->Spannung_Stahl_Grenze = 400.0;
        P.sigma_s = sigma;
        ASSERT_EQ(0, k.Rechnen());
        EXPECT_EQ(sigma > 400000.0 ? 11 : 1, P.spannung_laeufe) << sigma;
        EXPECT_EQ(sigma, k.r->Gruppenergebnisse[1].sigma_s_max);
        EXPECT_EQ(-1000.0, k.r->sigma_c_min);
    }
}

// A crack proof answering code 6 ends the chain with it; a negative first area of the stress
// proof stays as the mark of its column.
TEST(Gebrauchskette21, ProofCodeEndsTheChainAndANegativeAreaIsAMark)
{
    Kette21 k;
    P.riss_code = 6;
    EXPECT_EQ(6, k.Rechnen());
    EXPECT_TRUE(P.ermuedung_ein.empty());
    EXPECT_EQ(0, P.spannung_laeufe);
    EXPECT_EQ(0.0, k.r->Gruppenwerte[0][GRUPPE21_RISS]);

    Kette21 m;
    P.spannung_aus = {-2.0, 8.0};
    ASSERT_EQ(0, m.Rechnen());
    EXPECT_EQ(-2.0, m.r->Gruppenwerte[0][GRUPPE21_SPANNUNG]);
    EXPECT_EQ(0.0, m.r->Gruppenwerte[1][GRUPPE21_SPANNUNG]);
}

namespace {

std::string g_plots;

void Plot_Test(FILE* f, double w, double h, double spare, const PluvenSpannungsdehnungslinie* l, const char* name,
               double e0, double e1)
{
    char zeile[160];
    crt_snprintf(zeile, sizeof zeile, "%s %g %g %g %g %g %g\n", name, w, h, spare, e0, e1, l->par.betaD);
    std::fputs(zeile, f);
    g_plots += zeile;
}

}  // namespace

// Current code: during the chain the groups carry the serviceability laws (γ = 1, α = 1: concrete
// βD = 30 MN/m² for C30/37, steel 500 MN/m²), which the plot file shows before it is closed;
// afterwards the design laws (0.85 x 30 / 1.5 = 17 and 500 / 1.15 = 434.8 MN/m²) are back, also
// after a failed proof, and the set can be switched again.
TEST(Gebrauchskette21, ServiceabilityLawsPlottedAndRestoredAfterAFailure)
{
    Kette21 k;
    Calc21Record* r = k.r.get();
    ASSERT_EQ(0, Create_Material_Set(&r->Materialien, 1, 4));
    MaterialSet& m = r->Materialien;
    m.Normfamilie = 1;
    m.Beton[0].Klassenindex = 9;
    for (int i = 0; i < 4; ++i) m.Stahl[i].Klassenindex = 4;
    m.Gamma_C = 1.5, m.Gamma_S = 1.15;
    ASSERT_EQ(0, Calc_Materialgesetze(&m, 0));
    r->Querschnittstyp = Q21_RECHTECK;
    r->Hoehe = 50, r->Breite = 30;
    r->Achsabstand_Oben = r->Achsabstand_Unten = r->Achsabstand_YP = r->Achsabstand_YM = 5;
    r->Gruppe_Beton = 0, r->Gruppe_Betonteile = 1, r->Gruppe_Punktstahl = 1, r->Gruppe_Linienstahl = 5;
    r->Gruppe_Zusatzbeton = r->Gruppe_Ende = 5;
    r->Gruppen_Anzahl = 4;
    PluvenQuerschnittsgruppe* slots[CALC21_MAX_SLOTS] = {};
    PluvenSpannungsdehnungslinie* s[4];
    for (auto& l : s) l = Pluven_Clone_Spannungsdehnungslinie(Pluven_Find_Predefined_Spannungsdehnungslinie("BSt 500 S"));
    PluvenQuerschnitt* q = Create_Calc21_Querschnittsmodell(
        r, Pluven_Clone_Spannungsdehnungslinie(Pluven_Find_Predefined_Spannungsdehnungslinie("C30/37")), s, 4, slots);
    ASSERT_NE(nullptr, q);

    TempDir dir;
    g_plots.clear();
    Open_Calc21_Plotdatei(std::fopen((dir.path + "/plot").c_str(), "w"), Plot_Test);
    P.riss_code = 6;
    EXPECT_EQ(6, Calc_Gebrauchsnachweise_21(r, slots, &kTest));
    EXPECT_EQ("Beton 16 3 0.5 -50 50 30000\nStahl 16 3 0.5 -50 50 500000\n", g_plots);
    EXPECT_EQ(nullptr, Get_Calc21_Plotdatei());
    EXPECT_NE(std::string::npos, dir.Read("plot").find("30000\n#SETYPOS\n1 -0.5\nStahl"));
    EXPECT_NEAR(17000.0, slots[0]->linie->par.betaD, 1e-6);
    EXPECT_NEAR(500000.0 / 1.15, slots[1]->linie->par.betaZ, 1e-6);
    ASSERT_NE(0, Switch_Material_Safety_Factors(&m, 1.0, 1.0, 1));
    Restore_Material_Safety_Factors(&m);

    // Without an open plot file nothing is plotted.
    g_plots.clear();
    P.riss_code = 0;
    EXPECT_EQ(0, Calc_Gebrauchsnachweise_21(r, slots, &kTest));
    EXPECT_EQ("", g_plots);
    Pluven_Release_Querschnitt(q);
    Free_Material_Set(&m);
}
