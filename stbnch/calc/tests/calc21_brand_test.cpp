// Fire design of a biaxial rectangle: at a uniform 500 °C the hot values against EN 1992-1-2
// Table 3.1 (siliceous, kc = 0.60) and Table 3.2a (hot-rolled class N, ks = 0.78, kEs = 0.60)
// and the capacity of the designed areas in the hot state; on a temperature field handed in
// through the store of fields the steel points with their temperatures and reduced steel, the
// hot capacity of the bars by hand, the side reductions of the zone method and the mapping of
// the points' values to the groups. Units: cm, cm², N/mm², kN, kNm, °C.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "stbnch/proofs/brand.h"
#include "stbnch/calc/calc21_brand.h"
#include "stbnch/calc/calc21_kern.h"
#include "stbnch/section/calc21_modell.h"
#include "stbnch/calc/calc21_gebrauch.h"
#include "stbnch/section/calc21_record.h"
#include "nad/nad_ec2.h"
#include "material/pluven_material.h"
#include "material/stbmat.h"
#include "stbnch/testing/stbnch_testhilfen.h"
#include "platform/msvcrt/zw_test_files.h"
#include "platform/msvcrt/msvcrt.h"

namespace {

struct Brand21 {
    std::unique_ptr<Calc21Record> r = std::make_unique<Calc21Record>();
    Brand21(double As, double My)
    {
        Init_Calc21_Record(r.get());
        r->Querschnittstyp = Q21_RECHTECK;
        r->Hoehe = 50, r->Breite = 30;
        r->Achsabstand_Oben = r->Achsabstand_Unten = r->Achsabstand_YP = r->Achsabstand_YM = 5;
        r->Gruppen_Anzahl = 4;
        MaterialSet& m = r->Materialien;
        Create_Material_Set(&m, 1, 4);
        m.Normfamilie = 4;
        m.Normkennung_EC2 = 1;
        m.Beton[0].Fck = m.Beton[0].Fcd = 30.0;
        m.Beton[0].Ecm = 33000.0;
        m.Beton[0].Fctm = 2.9;
        m.Beton[0].Eps_c = -2.0, m.Beton[0].Eps_cu = -3.5, m.Beton[0].Exponent = 2.0;
        m.Beton[0].Klassenindex = BETON_FREI;
        for (int i = 0; i < 4; ++i) {
            MaterialKlasse& s = m.Stahl[i];
            s.Fyk = s.Fy = s.Fyd = s.Ftd = 500.0;
            s.Es = 200000.0;
            s.Eps_uk = s.Eps_s_lim = 25.0;
            s.Klassenindex = STAHL_FREI;
            r->Gruppen[i].Brandwert = 500.0;
            r->Gruppenwerte[i][0] = As;
        }
        r->Brandbemessung = 1;
        r->Brand_Verfahren = -1;
        r->Brand_Temperatur = 500.0;
        Alloc_Calc21_Schnittgroessen(&r->Schnittgroessen, 1);
        Calc21Schnittgroesse* k = Get_Calc21_Schnittgroessen(&r->Schnittgroessen);
        k[0].w[0] = 1.0, k[0].w[2] = My;
        Alloc_Calc21_Ergebnisse(&r->Ergebnisse, 1);
    }
    void Kraft(double N, double My) const
    {
        Calc21Schnittgroesse* k = Get_Calc21_Schnittgroessen(&r->Schnittgroessen);
        k[0].w[1] = N, k[0].w[2] = My;
    }
    const Calc21Ergebnis& Ergebnis() const { return r->Ergebnisse[0]; }
    ~Brand21()
    {
        for (double*& f : r->Brand_Ergebnis.feld) Free_Calc21_Feld(reinterpret_cast<void**>(&f));
        for (char*& p : r->Brand_Ergebnis.puffer) Free_Calc21_Feld(reinterpret_cast<void**>(&p));
        Free_Calc21_Schnittgroessen(&r->Schnittgroessen);
        Free_Calc21_Ergebnisse(&r->Ergebnisse);
        Free_Material_Set(&r->Materialien);
    }
};

}  // namespace

namespace {

// Hand values at a uniform 500 °C of the 30 x 50 cm rectangle with equal areas A in its four
// corners (d = 45, d2 = 5 cm): the concrete at k_c f_ck (0.60 f_ck, EN 1992-1-2 Table 3.1,
// siliceous) by the curve of EN 1992-1-2 3.2.2 to εc1,θ = 15 per mille, straight down to zero at
// εcu1,θ = 32.5, no tension; or (the high-strength options 1 and 2) the parabola of degree 2 to
// εc1,θ with the plateau to εcu1,θ. Hot-rolled steel by EN 1992-1-2 Table 3.2a and Figure 3.3:
// f_y = 0.78 x 500 = 390, f_p = 0.36 x 500 = 180 MN/m², E_s = 0.60 x 200000, the elliptic branch
// up to 20 per mille, the limit at 50. The compression zone by own strip integration.
namespace heiss500 {
const double b = 0.30, d = 0.45, d2 = 0.05, e0 = 15.0, ecu = 32.5, esu = 50.0;
const double fy = 390.0, fp = 180.0, Es = 120000.0, ey = 20.0;

// The hot concrete: its strength (MN/m²) and whether it takes the parabola.
struct Beton {
    double fc;
    bool parabel;
    // Stress at the compressive strain e (per mille), compression positive.
    double Spannung(double e) const
    {
        if (e <= 0.0 || e > ecu) return 0.0;
        if (parabel) return e < e0 ? fc * (1.0 - (1.0 - e / e0) * (1.0 - e / e0)) : fc;
        const double k = e / e0;
        return k <= 1.0 ? 3.0 * k * fc / (2.0 + k * k * k) : fc * (ecu - e) / (ecu - e0);
    }
    // The compression zone of depth x (m) with the top strain ec: force (MN) and its moment
    // about the upper edge (MNm), 1000 strips.
    void Block(double ec, double x, double* C, double* M) const
    {
        const int n = 1000;
        *C = *M = 0.0;
        for (int i = 0; i < n; ++i) {
            const double y = (i + 0.5) / n * x, f = b * x / n * Spannung(ec * (1.0 - y / x));
            *C += f, *M += f * y;
        }
    }
};
const Beton kC30{0.60 * 30.0, false};

double Stahl(double e)  // per mille, MN/m², tension positive
{
    const double ep = fp / Es * 1000.0, a = std::fabs(e);
    const double c = (fy - fp) * (fy - fp) / ((ey - ep) / 1000.0 * Es - 2.0 * (fy - fp));
    const double A = std::sqrt((ey - ep) / 1000.0 * ((ey - ep) / 1000.0 + c / Es));
    const double B = std::sqrt(c * (ey - ep) / 1000.0 * Es + c * c);
    double s = fy;
    if (a <= ep) s = a / 1000.0 * Es;
    else if (a < ey) s = fp - c + B / A * std::sqrt(std::max(0.0, A * A - (ey - a) * (ey - a) * 1e-6));
    return e < 0.0 ? -s : s;
}

// N (tension positive, MN) and M about mid-height (MNm) of the failure state t with A (m²) per
// group: t < 1 the bottom steel at its limit, from 1 on the concrete at εcu1,θ.
void Zustand(const Beton& c, double t, double A, double* N, double* M)
{
    const double ec = t < 1.0 ? t * ecu : ecu, es = t < 1.0 ? esu : (2.0 - t) * esu;
    const double x = d * ec / (ec + es);
    double Cc, Ma;
    c.Block(ec, x, &Cc, &Ma);
    const double s1 = Stahl(es), s2 = Stahl(ec * (x - d2) / x);
    *N = 2.0 * A * s1 - Cc - 2.0 * A * s2;
    *M = 2.0 * A * s1 * d - Ma - 2.0 * A * s2 * d2 - *N * 0.25;
}

// The ultimate moment of A per group at the normal force N (MN, tension positive), in MNm.
double Moment(const Beton& c, double A, double N)
{
    double lo = 1e-6, hi = 1.999, n = 0.0, M = 0.0;
    for (int i = 0; i < 60; ++i) {
        const double t = 0.5 * (lo + hi);
        Zustand(c, t, A, &n, &M);
        (n > N ? lo : hi) = t;
    }
    return M;
}

// The area per group (cm²) whose ultimate moment at N (kN) is M (kNm).
double Flaeche(const Beton& c, double M, double N = 0.0)
{
    double lo = 1e-6, hi = 1e-2;
    for (int i = 0; i < 60; ++i) {
        const double A = 0.5 * (lo + hi);
        (Moment(c, A, N * 1e-3) < M * 1e-3 ? lo : hi) = A;
    }
    return 0.5 * (lo + hi) * 1e4;
}
}  // namespace heiss500

}  // namespace

TEST(Calc21Brand, HotValuesAndCapacityAtUniformTemperature)
{
    // The designed areas scaled to what the fire forces need, whether more or less: 60 kNm on
    // 4 x 5 cm² needs 1.81 cm² per group (hand, strip integration), 80 kNm on the 2.2 cm² of a cold design needs
    // 2.45 cm² (for the bottom pair alone about 80 / (390 MN/m² x 0.425 m) = 4.8 cm²), 400 kNm
    // 12.66 cm². A compression of 10^9 kN, which needs more steel than the search of the request
    // allows (1e6 MN / 390 MN/m² = 2564 m²), has no hot design: code 4, every group -4.
    struct Fall {
        double As, N, My;  // cm² per group, kN, kNm
        int code;
    } faelle[] = {{5.0, 0, 60.0, 0}, {2.2, 0, 80.0, 0}, {5.0, 0, 400.0, 0}, {5.0, -1.0e9, 0, 4}};
    for (const Fall& f : faelle) {
        Brand21 b(f.As, f.My);
        b.Kraft(f.N, f.My);
        const int code = Calc_Kern_21_Brand(b.r.get(), nullptr, nullptr, nullptr);
        EXPECT_EQ(code, f.code) << f.My;
        EXPECT_NEAR(b.r->Brand_Ergebnis.werte[0], 0.60 * 30.0, 1e-9);   // N/mm²
        EXPECT_NEAR(b.r->Gruppenergebnisse[0].brand_stahl[0], 0.78 * 500.0, 1e-9);
        EXPECT_NEAR(b.r->Gruppenergebnisse[0].brand_stahl[1], 0.36 * 500.0, 1e-9);
        EXPECT_NEAR(b.r->Gruppenergebnisse[3].brand_stahl[2], 0.60 * 200000.0, 1e-6);
        const Calc21Ergebnis& e = b.r->Ergebnisse[0];
        const double soll = f.code ? -4.0 : heiss500::Flaeche(heiss500::kC30, f.My);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(e.As_brand[i], soll, 0.01 * std::fabs(soll)) << f.My << " " << i;
    }
}

namespace {

// What the test writers were handed: per plotted line its name, layout, strain range and its
// stresses (MN/m²) at -5, -25 and +25 per mille; per printed model its arguments.
std::string g_aufrufe;
double g_spannungen[8][3];
int g_linien = 0;

void Linie_Test(FILE* f, double w, double h, double spare, const PluvenSpannungsdehnungslinie* l, const char* name,
                double e0, double e1)
{
    char zeile[160];
    crt_snprintf(zeile, sizeof zeile, "%s %g %g %g %g %g\n", name, w, h, spare, e0, e1);
    std::fputs(zeile, f);
    g_aufrufe += zeile;
    const double e[3] = {-5.0, -25.0, 25.0};
    for (int k = 0; k < 3 && g_linien < 8; ++k) {
        double s = 0.0;
        Pluven_Calc_Spannung(l, e[k], &s);
        g_spannungen[g_linien][k] = s / 1000.0;
    }
    ++g_linien;
}

void Querschnitt_Test(FILE* f, const PluvenQuerschnitt* q, int ring, int staebe, int linien, int punkte,
                      const char* titel)
{
    char zeile[160];
    std::snprintf(zeile, sizeof zeile, "%s %d %d %d %d %d\n", titel, Pluven_Count_Querschnittsgruppen(q), ring, staebe,
                  linien, punkte);
    std::fputs(zeile, f);
    g_aufrufe += zeile;
}

}  // namespace

// The laws of the hot model at 500 °C go to the plot file: the concrete, then each of the four
// steel groups, strains -50 to 50 per mille; the file is closed afterwards. The concrete takes the
// curve of EN 1992-1-2 3.2.2 (fc = k_c f_ck, εc1,θ = 15, εcu1,θ = 32.5 per mille, Table 3.1):
// σ(-5) = -3 (1/3) fc / (2 + 1/27) = -0.4909 fc, σ(-25) = -fc (32.5 - 25) / 17.5 = -0.4286 fc, no
// tension (also for fck 30 with class 1 of the annex, which counts only above 54.9); with the
// high-strength option 1 (fck 60 above 54.9, class 1 of EN 1992-1-2 Table 6.1N,
// k_c = 0.60 at 500 °C as for siliceous concrete) the parabola of degree 2 of the design family:
// σ(-5) = -(1 - (2/3)²) fc = -0.5556 fc, σ(-25) = -fc. Hot steel plateau k_s f_yk = 0.78 x 500 =
// 390 MN/m² at ±25 per mille.
TEST(Calc21Brand, HotLawsPlottedIntoThePlotFile)
{
    struct Fall {
        double fck;
        int klasse;  // high-strength class of the annex
        double fc;
        bool parabel;
    } faelle[] = {{30.0, 1, 18.0, false}, {60.0, 0, 36.0, false}, {60.0, 1, 36.0, true}};
    for (const Fall& f : faelle) {
        Brand21 b(5.0, 60.0);
        b.r->Brand_Flags = 1;  // no offset strains
        b.r->Materialien.Beton[0].Fck = f.fck;
        b.r->Materialien.Nad->Hochfest_Klasse = f.klasse;
        TempDir dir;
        g_aufrufe.clear();
        g_linien = 0;
        Open_Calc21_Plotdatei(std::fopen((dir.path + "/plot").c_str(), "w"), Linie_Test);
        EXPECT_EQ(Calc_Kern_21_Brand(b.r.get(), nullptr, nullptr, nullptr), 0) << f.klasse;
        const std::string stahl = "Stahl 16 3 0.5 -50 50\n";
        const std::string soll = "Beton 16 3 0.5 -50 50\n" + stahl + stahl + stahl + stahl;
        EXPECT_EQ(soll, g_aufrufe) << f.klasse;
        EXPECT_EQ(nullptr, Get_Calc21_Plotdatei());
        EXPECT_EQ(soll, dir.Read("plot")) << f.klasse;
        const heiss500::Beton c{f.fc, f.parabel};
        EXPECT_NEAR(g_spannungen[0][0], -c.Spannung(5.0), 1e-9) << f.klasse;
        EXPECT_NEAR(g_spannungen[0][0], (f.parabel ? -0.5556 : -0.4909) * f.fc, 1e-3 * f.fc) << f.klasse;
        EXPECT_NEAR(g_spannungen[0][1], (f.parabel ? -1.0 : -0.4286) * f.fc, 1e-3 * f.fc) << f.klasse;
        EXPECT_EQ(g_spannungen[0][2], 0.0) << f.klasse;
        for (int i = 1; i <= 4; ++i) {
            EXPECT_NEAR(g_spannungen[i][1], -390.0, 1e-9) << i;
            EXPECT_NEAR(g_spannungen[i][2], 390.0, 1e-9) << i;
        }
    }
    // Without a plot file nothing is plotted.
    Brand21 b(5.0, 60.0);
    g_aufrufe.clear();
    EXPECT_EQ(Calc_Kern_21_Brand(b.r.get(), nullptr, nullptr, nullptr), 0);
    EXPECT_EQ("", g_aufrufe);
}

// With the print flag the hot model goes to an open fire listing with the ring flag 0 (a
// rectangle), its steel groups (four corners: five groups with the concrete) and the caption;
// the listing is then closed, so a later model is not printed. Without the flag the listing stays
// open; the core builds with the flag.
TEST(Calc21Brand, HotModelPrintedIntoTheFireListing)
{
    const std::string zeile = "'heißer' Querschnitt: 5 0 4 0 0\n";
    Brand21 b(5.0, 60.0);
    TempDir dir;
    g_aufrufe.clear();
    Open_Calc21_Brandliste(std::fopen((dir.path + "/liste").c_str(), "w"), Querschnitt_Test);
    const double red[4] = {};
    PluvenQuerschnittsgruppe* slots[CALC21_MAX_SLOTS] = {};
    int n = 0;
    for (int druck : {0, 1, 1}) {
        PluvenQuerschnitt* q =
            Build_Brand_Querschnitt(b.r.get(), &b.r->Materialien, red, nullptr, 0, slots, &n, nullptr, nullptr, druck);
        ASSERT_NE(q, nullptr);
        Pluven_Release_Querschnitt(q);
        if (druck) {
            EXPECT_EQ(nullptr, Get_Calc21_Brandliste());
        } else {
            EXPECT_NE(nullptr, Get_Calc21_Brandliste());
        }
    }
    EXPECT_EQ(zeile, g_aufrufe);
    EXPECT_EQ(zeile, dir.Read("liste"));

    g_aufrufe.clear();
    Open_Calc21_Brandliste(std::fopen((dir.path + "/kern").c_str(), "w"), Querschnitt_Test);
    EXPECT_EQ(Calc_Kern_21_Brand(b.r.get(), nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(zeile, g_aufrufe);
    EXPECT_EQ(nullptr, Get_Calc21_Brandliste());
    EXPECT_EQ(zeile, dir.Read("kern"));
}

TEST(Calc21Brand, HotModelOnlyForRectangles)
{
    Brand21 b(5.0, 60.0);
    const double red[4] = {1, 1, 1, 1};
    PluvenQuerschnittsgruppe* slots[135] = {};
    int n = -1;
    b.r->Querschnittstyp = Q21_PLATTENBALKEN;
    EXPECT_EQ(Build_Brand_Querschnitt(b.r.get(), &b.r->Materialien, red, nullptr, 0, slots, &n, nullptr, nullptr, 0),
              nullptr);
    EXPECT_EQ(n, 0);
    // With the field flag a missing or empty field gives no model.
    b.r->Querschnittstyp = Q21_RECHTECK;
    const Temperaturfeld leer{};
    EXPECT_EQ(Build_Brand_Querschnitt(b.r.get(), &b.r->Materialien, red, nullptr, 1, slots, &n, nullptr, nullptr, 0),
              nullptr);
    EXPECT_EQ(Build_Brand_Querschnitt(b.r.get(), &b.r->Materialien, red, &leer, 1, slots, &n, nullptr, nullptr, 0),
              nullptr);
}

TEST(Calc21Brand, HotSteelKeepsItsYieldPlateauInTension)
{
    // 4 x 5 cm² at 500 °C in pure tension carry 20 cm² x 0.78 x 500 N/mm² = 780 kN, however
    // much the cold steel would harden (ftk 540): 3 % below each group is scaled to 0.97 x 5 cm²,
    // 3 % above to 1.03 x 5 cm².
    for (const double k : {0.97, 1.03}) {
        Brand21 b(5.0, 0.0);
        for (int i = 0; i < 4; ++i) b.r->Materialien.Stahl[i].Ftd = 540.0;
        b.Kraft(k * 780.0, 0.0);
        EXPECT_EQ(Calc_Kern_21_Brand(b.r.get(), nullptr, nullptr, nullptr), 0) << k;
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(b.Ergebnis().As_brand[i], k * 5.0, 0.02) << k;
    }
}

TEST(Calc21Brand, PointValuesToGroups)
{
    // Eight points on four groups: the means of consecutive pairs; four: the values; two: the
    // last two groups without a point.
    const double p[8] = {1, 3, 5, 7, 2, 2, 0, 10};
    struct Fall {
        int punkte;
        bool alle;
        double gruppen[4];
    } faelle[] = {{8, true, {2, 6, 2, 5}}, {4, true, {1, 3, 5, 7}}, {2, false, {1, 3, -1, -1}}};
    for (const Fall& f : faelle) {
        double g[4] = {};
        EXPECT_EQ(Map_Brand_Punktwerte(p, f.punkte, g, 4), f.alle) << f.punkte;
        for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(g[i], f.gruppen[i]) << f.punkte << " " << i;
    }
}

namespace {

// The field every look-up of the store hands out.
Temperaturfeld g_feld{};

int Finden(BrandRecord* r) { return Copy_Test_Temperaturfeld(g_feld, r); }

// The 30 x 50 rectangle fired on all four faces lies in the grid unturned: y' = 15 - y,
// z' = 50 - z (z from the upper edge), grid points every 5 cm.
struct BrandFeld21 : ::testing::Test {
    void SetUp() override { BrandProfilspeicher = {Finden, nullptr}; }
    void TearDown() override
    {
        BrandProfilspeicher = {nullptr, nullptr};
        Clear_Temperaturfeld(&g_feld);
    }
    static void Feld(const std::function<double(double, double)>& T)
    {
        Clear_Temperaturfeld(&g_feld);
        g_feld = Test_Temperaturgitter(7, 11, 5, 5, T);
    }
    // Zone method with the zone option, fired all round, no offset strains.
    static void Feldverfahren(Calc21Record* r)
    {
        r->Brand_Verfahren = 2;
        r->Brand_Zonenoption = 1;
        r->Brand_Seiten = 15;
        r->Brand_Zonen = 3;
        r->Brand_Dauer = 90;
        r->Brand_Flags = 1;
    }
};

// Symmetric about mid-height: 640 °C at the bar rows z' = 5 and 45, 400 °C on the middle row.
double Symmetrisch(double, double z) { return 400.0 + 12.0 * std::fabs(z - 25.0); }

}  // namespace

TEST_F(BrandFeld21, EdgesBecomeTenPointsWithTheirOwnReducedSteel)
{
    // Edge lines E1 (10, 45) -> E2 (-10, 45) -> E3 (-10, 5) -> E4 (10, 5) -> E1 on the field
    // T = 20 + 20 z'. Hot-rolled class N, EN 1992-1-2 Table 3.2a, linear between the rows:
    //   point 1 of edge 1 at 0.05: (y', z') = (6, 5), 120 °C: ks 1.0, kEs 1.0 - 0.2 x 0.10 = 0.98
    //   point 5 of edge 2 at 0.45: (25, 23), 480 °C: ks 1.0 - 0.8 x 0.22 = 0.824, kEs 0.62
    //   point 1 of edge 3 at 0.05: (24, 45), 920 °C: ks 0.06 - 0.2 x 0.02 = 0.056, kEs 0.064
    //   point 1 of edge 4 at 0.05: (5, 43), 880 °C: ks 0.11 - 0.8 x 0.05 = 0.07, kEs 0.074
    //   point 10 of edge 4 at 0.95: (5, 7), 160 °C: ks 1.0, kEs 1.0 - 0.6 x 0.10 = 0.94
    Feld([](double, double z) { return 20.0 + 20.0 * z; });
    Brand21 b(5.0, 0.0);
    b.r->Bewehrungsanordnung = 2;
    MaterialSet f{};
    Clear_Material_Set(&f);
    Copy_Material_Set(&b.r->Materialien, &f);
    const double red[4] = {};
    PluvenQuerschnittsgruppe* slots[135] = {};
    Calc21Brandpunkt p[CALC21_MAX_STAEBE];
    int n = 0, np = 0;
    PluvenQuerschnitt* q = Build_Brand_Querschnitt(b.r.get(), &f, red, &g_feld, 1, slots, &n, p, &np, 0);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(n, 40);
    EXPECT_EQ(np, 40);
    EXPECT_EQ(f.Anzahl_Stahl, 40);
    struct Punkt {
        int j;
        double y, z, T, ks, kEs;
    } punkte[] = {{0, 6, 5, 120, 1.0, 0.98},     {14, 25, 23, 480, 0.824, 0.62}, {20, 24, 45, 920, 0.056, 0.064},
                  {30, 5, 43, 880, 0.07, 0.074}, {39, 5, 7, 160, 1.0, 0.94}};
    for (const Punkt& t : punkte) {
        EXPECT_EQ(p[t.j].nummer, t.j + 1);
        EXPECT_NEAR(p[t.j].y, t.y, 1e-9) << t.j;
        EXPECT_NEAR(p[t.j].z, t.z, 1e-9) << t.j;
        EXPECT_NEAR(p[t.j].temperatur, t.T, 1e-9) << t.j;
        EXPECT_NEAR(f.Stahl[t.j].Fyk, t.ks * 500.0, 1e-9) << t.j;
        EXPECT_NEAR(f.Stahl[t.j].Fyd, t.ks * 500.0, 1e-9) << t.j;
        EXPECT_NEAR(f.Stahl[t.j].Es, t.kEs * 200000.0, 1e-6) << t.j;
        // The point in the model (m, y across, z down) with a tenth of the unit of 1 cm².
        const PluvenPunktEintrag* e = Pluven_Get_Querschnittspunkt(slots[t.j + 1], 0);
        ASSERT_NE(e, nullptr);
        EXPECT_NEAR(e->knoten->y, (15.0 - t.y) / 100, 1e-12) << t.j;
        EXPECT_NEAR(e->knoten->z, (50.0 - t.z) / 100, 1e-12) << t.j;
        EXPECT_DOUBLE_EQ(e->flaeche, 1e-5);
    }
    // Weighted with their group's area the ten points of an edge carry that area.
    const double A[4] = {2, 3, 4, 5};
    double gewichte[40];
    for (int j = 0; j < 40; ++j) gewichte[j] = A[j / 10];
    Set_Pluven_Bewehrungsflaechen(gewichte, q);
    for (int k = 0; k < 4; ++k) {
        double summe = 0.0;
        for (int i = 0; i < 10; ++i) {
            const PluvenQuerschnittsgruppe* g = slots[1 + 10 * k + i];
            summe += Pluven_Get_Querschnittspunkt(g, 0)->flaeche * Pluven_Get_Querschnittsgruppe_Hook(g).faktor;
        }
        EXPECT_NEAR(summe * 1e4, A[k], 1e-12) << k;
    }
    Pluven_Release_Querschnitt(q);
    Free_Material_Set(&f);
}

TEST_F(BrandFeld21, HotCapacityOfTheBarsOnTheField)
{
    // All four corner bars at 640 °C: ks = 0.47 - 0.4 x 0.24 = 0.374, kp = 0.18 - 0.4 x 0.11 =
    // 0.136, kEs = 0.31 - 0.4 x 0.18 = 0.238 (Table 3.2a); the concrete at the governing 400 °C
    // of point M on the middle row: kc = 0.75 (Table 3.1), fc = 22.5 N/mm²; the middle row is
    // uniform, so the three zones are as hot as point M: kc,m = (1 - 0.2/3) kc(θM) (EN 1992-1-2
    // (B.10)) and a_z = 15 (1 - (14/15)^(4/3)) = 1.318 cm on the four fired faces.
    // Tension: 20 cm² x 0.374 x 500 = 374 kN. Bending, top bars negligible: T = 10 cm² x 187 =
    // 187 kN at d = 45 cm; the curve of EN 1992-1-2 3.2.2 (εc1,θ = 10 ‰, εcu1,θ = 30 ‰) balances
    // it with the steel at its 50 ‰ limit for εc ≈ 7.1 ‰, x ≈ 5.6 cm, resultant 1.9 cm below the
    // top of the full section (own strip integration): z ≈ 43.1 cm, M ≈ 187 x 0.431 = 80.6 kNm;
    // the damaged top lowers the resultant by a_z, z ≈ 41.8 cm. 3 % or 5 % less or more scale the
    // designed areas by as much (the lever arm hardly changes).
    Feld(Symmetrisch);
    struct Fall {
        double N, My, oben, k;
    } faelle[] = {{0.97 * 374.0, 0.0, 5.0, 0.97},
                  {1.03 * 374.0, 0.0, 5.0, 1.03},
                  {0.0, 0.95 * 80.6, 0.01, 0.95},
                  {0.0, 1.05 * 80.6, 0.01, 1.05}};
    for (const Fall& f : faelle) {
        Brand21 b(5.0, 0.0);
        Feldverfahren(b.r.get());
        b.r->Gruppenwerte[2][0] = b.r->Gruppenwerte[3][0] = f.oben;
        b.Kraft(f.N, f.My);
        EXPECT_EQ(Calc_Kern_21_Brand(b.r.get(), nullptr, nullptr, nullptr), 0) << f.N << " " << f.My;
        const Calc21Brandergebnis& e = b.r->Brand_Ergebnis;
        EXPECT_NEAR(e.werte[BW21_FC], 22.5, 1e-9);
        EXPECT_NEAR(e.werte[BW21_TEMPERATUR], 400.0, 1e-9);
        const double az = 15.0 * (1.0 - std::pow(14.0 / 15.0, 4.0 / 3.0));
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(e.abminderung[k], az, 1e-9);
        EXPECT_NEAR(e.werte[BW21_BREITE], 30.0 - 2 * az, 1e-9);
        EXPECT_NEAR(e.werte[BW21_HOEHE], 50.0 - 2 * az, 1e-9);
        EXPECT_EQ(e.anzahl[0], 77);
        ASSERT_EQ(e.anzahl[2], 4);
        const Calc21Brandpunkt* p = reinterpret_cast<const Calc21Brandpunkt*>(e.puffer[0]);
        for (int k = 0; k < 4; ++k) {
            EXPECT_NEAR(p[k].temperatur, 640.0, 1e-9);
            const double* s = b.r->Gruppenergebnisse[k].brand_stahl;
            EXPECT_NEAR(s[GW21_FY], 0.374 * 500.0, 1e-9);
            EXPECT_NEAR(s[GW21_FP], 0.136 * 500.0, 1e-9);
            EXPECT_NEAR(s[GW21_ES], 0.238 * 200000.0, 1e-6);
            EXPECT_EQ(s[GW21_OFFSET], 0.0);
        }
        const Calc21Ergebnis& r = b.Ergebnis();
        if (f.N > 0.0) {
            for (int i = 0; i < 4; ++i) EXPECT_NEAR(r.As_brand[i], f.k * 5.0, 0.02) << f.k << " " << i;
        } else {
            const double As = f.k * 5.0 * 43.1 / (43.1 - az);
            for (int i = 0; i < 2; ++i) EXPECT_NEAR(r.As_brand[i], As, 0.02 * As) << f.k << " " << i;
        }
    }
}

TEST_F(BrandFeld21, ZoneOptionReducesTheFiredFaces)
{
    // Fired on both sides and from below (1 | 2 | 8), b/2 <= h: the grid stays unturned, zone
    // length w = 15 cm, point M at (15, 50). The field T = 700 - 40 min(y', 30 - y') puts the
    // three zones of the middle row at 600, 400 and 200 °C at their middles: kc,m = (1 - 0.2/3) ·
    // (0.45 + 0.75 + 0.95) / 3 (EN 1992-1-2 (B.10)), point M at 100 °C with kc = 1. Damaged depth
    // az = w (1 - kc,m^(4/3)) at the two sides and the bottom, nothing at the top. The concrete at the governing 100 °C keeps its 30 N/mm².
    // Method 3 takes the offset as the mean free strain of the middle row, siliceous
    // εc(θ) = -1.8e-4 + 9e-6 θ + 2.3e-11 θ³ (14e-3 from 700 °C): the row 700, 500, 300, 100, 300,
    // 500, 700 °C gives (2 x 14.0 + 2 x 7.195 + 2 x 3.141 + 0.743) / 7 = 7.059 ‰.
    Feld([](double y, double) { return 700.0 - 40.0 * std::fmin(y, 30.0 - y); });
    const double az = 15.0 * (1.0 - std::pow((1.0 - 0.2 / 3.0) * 2.15 / 3.0, 4.0 / 3.0));
    for (int verfahren : {2, 3}) {
        Brand21 b(5.0, 0.0);
        Feldverfahren(b.r.get());
        b.r->Brand_Seiten = 1 | 2 | 8;
        b.r->Brand_Verfahren = verfahren;
        b.r->Brand_Flags = verfahren == 3 ? 2 : 1;
        b.Kraft(0.0, 0.0);
        EXPECT_EQ(Calc_Kern_21_Brand(b.r.get(), nullptr, nullptr, nullptr), 0);
        const Calc21Brandergebnis& e = b.r->Brand_Ergebnis;
        EXPECT_NEAR(e.abminderung[BA21_TIEFE], az, 1e-9);
        const double red[4] = {0.0, az, az, az};
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(e.abminderung[k], red[k], 1e-9) << k;
        EXPECT_NEAR(e.werte[BW21_BREITE], 30.0 - 2 * az, 1e-9);
        EXPECT_NEAR(e.werte[BW21_HOEHE], 50.0 - az, 1e-9);
        EXPECT_NEAR(e.werte[BW21_FC], 30.0, 1e-9);
        if (verfahren == 3) {
            EXPECT_NEAR(e.werte[BW21_OFFSET], -7.059, 0.01);
        }
    }
}

TEST_F(BrandFeld21, SingleBarsOfFewerModelGroupsThanGroups)
{
    // Bars of groups 1 and 2 only (two steel entries) against four groups: the groups 3 and 4
    // get -1 and the record the flag 0x10. Group 1 holds a bar at z' 5 (640 °C) and one at
    // z' 15 (520 °C): its steel is reduced at the hotter, ks(640) x 500 = 187 N/mm².
    Feld(Symmetrisch);
    Brand21 b(5.0, 20.0);
    Feldverfahren(b.r.get());
    Calc21Record* r = b.r.get();
    r->Bewehrungsanordnung = 3;
    r->Stab_Anzahl = 3;
    r->Staebe[0] = Calc21Stab{1, 10.0, 20.0, 1.6};
    r->Staebe[1] = Calc21Stab{1, -10.0, 10.0, 1.6};
    r->Staebe[2] = Calc21Stab{2, 0.0, -20.0, 1.6};
    r->Materialien.Anzahl_Stahl = 2;
    EXPECT_EQ(Calc_Kern_21_Brand(r, nullptr, nullptr, nullptr), 0);
    const Calc21Ergebnis& e = b.Ergebnis();
    EXPECT_GT(e.As_brand[0], 0.0);
    EXPECT_EQ(e.As_brand[2], -1.0);
    EXPECT_EQ(e.As_brand[3], -1.0);
    EXPECT_TRUE(e.flags & E21_KEINE_LOESUNG);
    EXPECT_NEAR(r->Gruppenergebnisse[0].brand_stahl[GW21_FY], 0.374 * 500.0, 1e-9);
    EXPECT_NEAR(r->Gruppenergebnisse[1].brand_stahl[GW21_FY], 0.374 * 500.0, 1e-9);
    EXPECT_EQ(r->Gruppenergebnisse[2].brand_stahl[GW21_FY], -1.0);
    ASSERT_EQ(r->Brand_Ergebnis.anzahl[2], 3);
    const Calc21Brandpunkt* p = reinterpret_cast<const Calc21Brandpunkt*>(r->Brand_Ergebnis.puffer[0]);
    const double T[3] = {640, 520, 640};
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(p[k].temperatur, T[k], 1e-9) << k;
    EXPECT_NEAR(p[0].y, 5.0, 1e-9);
    EXPECT_NEAR(p[0].z, 5.0, 1e-9);
}

TEST_F(BrandFeld21, NoFieldOrFailedFieldLeavesTheFireSlotsFailed)
{
    // An empty field gives no hot model: the fire slot and the areas stay -1, the core goes on.
    // A method the fire design does not know fails the case with code 1.
    struct Fall {
        bool leer;
        int verfahren, code;
    } faelle[] = {{true, 2, 0}, {false, 5, 1}};
    for (const Fall& f : faelle) {
        if (f.leer) {
            Clear_Temperaturfeld(&g_feld);
        } else {
            Feld(Symmetrisch);
        }
        Brand21 b(5.0, 20.0);
        Feldverfahren(b.r.get());
        b.r->Brand_Verfahren = f.verfahren;
        EXPECT_EQ(Calc_Kern_21_Brand(b.r.get(), nullptr, nullptr, nullptr), f.code) << f.verfahren;
        EXPECT_EQ(b.Ergebnis().brand_ausnutzung, -1.0);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(b.Ergebnis().As_brand[i], -1.0) << f.verfahren;
    }
}
