// Biaxial crack proof on the fixture rectangle (30 × 50 cm, corner groups 5 cm² at the bottom,
// a = 5 cm): limiting diameters of DIN 1045-1 and of the Eurocode's direct calculation against
// hand values, the stress limit of the Eurocode table, sections it does not prove, an
// unclassified state and the class strength of lightweight concrete.
#include <gtest/gtest.h>

#include <cmath>

#include "stbnch/proofs/biax_riss.h"
#include "stbnch/proofs/tests/biax_satz.h"
#include "nad/nad_ec2.h"

namespace {

// My (kNm) that gives the bottom bars of the fixture (2 × 5 cm², d = 45 cm) the steel stress σ
// (MN/m²) in the cracked state: M = σ I / (n (d - x)).
double Moment_Fuer(double sigma)
{
    const ZustandII z(0.30, 0.45, 10e-4, 10000.0, 200000.0);
    return sigma * 1000.0 * z.I / (z.n * (0.45 - z.x));
}

struct Riss : BiaxSatz {
    double A[4] = {5, 5, 0, 0}, zwang[4] = {}, last[4] = {};
    explicit Riss(double fyd = 435.0) : BiaxSatz(30.0, 50.0, 5.0, fyd)
    {
        Calc21Record& c = *r;
        c.Riss_Worte[RISS21_LAST] = 1, c.Rissnachweis = 2, c.Riss_Option = 2, c.Riss_Worte[RISS21_BEMESSUNGSMODUS] = 0;
        c.Riss_Treiberwerte[RISS21_K_ZT0] = 1.0, c.Riss_Breite = 0.3;
    }
    void Eurocode()
    {
        r->Materialien.Normkennung_EC2 = 1;
        r->Materialien.Nad->Basis = 0;  // recommended rules, k3 3.4, k4 0.425
        r->Materialien.Nad->K3_Riss = 3.4, r->Materialien.Nad->K4_Riss = 0.425;
    }
    int Lauf() { return Calc_Rissnachweis_21(r.get(), &r->Spannung_Schnittgroessen, 0, 0, gruppen.data(), A, zwang, last, anfrage, &antwort); }
};

TEST(BiaxRiss, LimitingDiameterOfDin10451)
{
    // Method 1, family 1, w_k 0.3 mm, Es 200000, σs 300 MN/m²: ds* = 18·200000·0.3/300² = 12 mm.
    // Bending, My only: A_eff = b/2 · min(2.4 a, h) = 15 · 12 = 180 cm²; with k_t 0.4 the factor
    // max(fct,eff 2.9, 5/180 · 0.6 · 300 = 5.0)/3 gives ds = 12 · 5/3 = 20 mm.
    Riss s;
    s.r->Riss_Verfahren = 1;
    s.Last(0, 0.0, Moment_Fuer(300.0), 0.0);
    ASSERT_EQ(0, s.Lauf());
    const Calc21Gruppenergebnis& e = s.r->Gruppenergebnisse[0];
    EXPECT_NEAR(300.0, e.sigma_s_riss, 1e-3);
    EXPECT_NEAR(20.0, e.lim_d_s, 1e-4);
    EXPECT_NEAR(2.9, s.r->Summenwerte[SUMME21_F_CTEFF_RISS], 1e-12);
    EXPECT_EQ(0.0, s.r->Gruppenergebnisse[2].lim_d_s);  // groups without area are not proved
    EXPECT_DOUBLE_EQ(5.0, s.A[0]);               // proof only

    // 25 mm bars: u = 25/20 = 1.25 above 1.21 in the first pass: one raise by 1.1 (mode 2).
    Riss d;
    d.r->Riss_Verfahren = 1, d.r->Riss_Worte[RISS21_BEMESSUNGSMODUS] = 2;
    for (int i = 0; i < 4; ++i) d.r->Gruppen[i].Grenzdurchmesser = 25.0;
    d.Last(0, 0.0, Moment_Fuer(300.0), 0.0);
    ASSERT_EQ(0, d.Lauf());
    EXPECT_DOUBLE_EQ(5.5, d.A[0]);
    EXPECT_DOUBLE_EQ(5.5, d.A[1]);
    EXPECT_DOUBLE_EQ(5.5, d.last[0]);
    EXPECT_EQ(0.0, d.A[2]);
}

TEST(BiaxRiss, DirectCalculationOfTheEurocodeMatches734)
{
    // Method 4, family 4, recommended rules, σs 200 MN/m², bending (k2 = 0.5), good bond
    // (k1 0.8), fct,eff 2.9, αe = 200000/10000 = 20, ρp,eff = 5/180.
    // EN 1992-1-1 (7.9): εsm - εcm = max(σs - k_t·2.9/ρ·(1 + 20ρ), 0.6·σs)/Es: long-term (k_t
    // 0.4) at σs 200 MN/m² 135.04/200000; short-term (k_t 0.6) at σs 240 MN/m² 142.56 lies below
    // the floor 144 (the floor (1 - k_t)·240 = 96 let 142.56 stand).
    // Cover c = min((5 + 5)/2 - 0.05·16, 3.0) = 3.0 cm. (7.11): sr,max = 3.4·30 + 0.8·0.5·0.425·φ/ρ;
    // w = 0.3 mm is reached at φ = (0.3·200000/Δσ - 102)·ρ/0.17: 55.93 mm long-term, 51.42 mm
    // short-term (52.10 with the old floor); long-term the 16 mm bars give sr,max = 199.9 mm and
    // w = 0.135 mm.
    const double rho = 5.0 / 180.0;
    struct {
        int kurz;
        double sigma, dsig, phi;
    } faelle[] = {{0, 200.0, 135.04, 55.93}, {1, 240.0, 144.0, 51.42}};
    for (const auto& f : faelle) {
        Riss s;
        s.Eurocode();
        s.r->Riss_Verfahren = 4;
        s.r->Riss_Worte[RISS21_KURZZEITIG] = f.kurz;
        s.Last(0, 0.0, Moment_Fuer(f.sigma), 0.0);
        ASSERT_EQ(0, s.Lauf());
        const double kt = f.kurz ? 0.6 : 0.4;
        const double dsig = std::max(f.sigma - kt * 2.9 / rho * (1.0 + 20.0 * rho), 0.6 * f.sigma);
        EXPECT_NEAR(f.dsig, dsig, 0.01);
        const double phi = (0.3 * 200000.0 / dsig - 3.4 * 30.0) * rho / (0.8 * 0.5 * 0.425);
        EXPECT_NEAR(f.phi, phi, 0.01);
        const Calc21Gruppenergebnis& e = s.r->Gruppenergebnisse[0];
        EXPECT_NEAR(phi, e.lim_d_s, 1e-3) << f.kurz;
        EXPECT_NEAR(1000.0 * dsig / 200000.0, e.eps_diff, 1e-6) << f.kurz;
        EXPECT_LT(16.0, e.lim_d_s);  // so the bars hold
    }
    const double w16 = (3.4 * 30.0 + 0.8 * 0.5 * 0.425 * 16.0 / rho) * 135.04 / 200000.0;
    EXPECT_NEAR(0.135, w16, 0.001);
}

TEST(BiaxRiss, EurocodeTableAbove450RaisesTheAreaWithinTheAreaCheck)
{
    // σs 500 MN/m² (steel fyd 600): the area is raised by 500/450 before any diameter; the
    // restart applies the area check: 10000·A_c = 10.5 cm² lies between the 10 cm² of the first
    // pass and the 10.6 cm² after the raise, so the proof ends with -2 and the raise stays
    // visible in the second group (the first has no bar diameter and is not proved).
    Riss s(600.0);
    s.Eurocode();
    s.r->Riss_Verfahren = 1;
    s.r->Gruppen[0].Grenzdurchmesser = 0.0;
    s.r->Betonflaeche = 0.00105;
    s.Last(0, 0.0, Moment_Fuer(500.0), 0.0);
    EXPECT_EQ(1, s.Lauf());
    EXPECT_EQ(-2.0, s.A[0]);
    EXPECT_NEAR(5.0 * 500.0 / 450.0, s.A[1], 1e-5);
}

// Restraint minimum of the four edges, DIN 1045-1 (11.4), method 1, k_zt 1, fct,eff 2.9 MN/m²,
// bars 16 mm, w_k 0.3 mm: ds* = 16 · 3.0/2.9 = 16.552 mm, σs = √(18 · 200000 · 0.3/16.552) =
// 255.44 MN/m², k = 0.8 (smaller side 30 cm). Each edge's minimum is split between its two
// corner groups; a group takes the larger half of its two edges.
// Bending restraint (N 0): A_ct = h/2 · b = 750 cm² on every edge, k_c 0.4:
//   As = 0.4 · 0.8 · 2.9 · 750/255.44 = 2.7247 cm², per group 1.3624 cm².
// Central tension N = 1000 · 0.15 m² · 2.9 = 435 kN (σ0 = f_ct): A_ct = b h/2 = 750 cm², k_c 1,
//   k k_c f_ct A_ct/σs = 6.8117 cm², at most max(A_eff f_ct/σs(ds), k f_ct A_ct/fyd = 4.0):
//   edges along b (30 cm, A_eff = 30 · 3.0 · 5 = 450 cm²): 450 · 2.9/255.44 = 5.1088 cm²;
//   edges along h (50 cm, A_eff = 50 · 2.6 · 5 = 650 cm²): 7.3794, so 6.8117 cm², per group 3.4059.
TEST(BiaxRiss, RestraintMinimumOfTheEdges)
{
    struct Fall {
        int zwangsart;
        double zwang, k_c;
    } faelle[] = {{0, 2.7247 / 2.0, 0.4}, {1, 6.8117 / 2.0, 1.0}};
    for (const Fall& f : faelle) {
        Riss s;
        Calc21Record& r = *s.r;
        r.Riss_Verfahren = 1, r.Riss_Option = f.zwangsart;
        s.Last(0, 0.0, Moment_Fuer(300.0), 0.0);
        ASSERT_EQ(0, s.Lauf()) << f.zwangsart;
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(f.zwang, s.zwang[i], 1e-3) << f.zwangsart << " " << i;
            EXPECT_NEAR(750.0, r.Gruppenergebnisse[i].A_ct, 1e-9) << f.zwangsart << " " << i;
            EXPECT_NEAR(f.k_c, r.Gruppenergebnisse[i].k_c, 1e-12) << f.zwangsart << " " << i;
        }
        EXPECT_NEAR(2.9, r.Summenwerte[SUMME21_F_CTEFF_ZWANG], 1e-12);
        EXPECT_DOUBLE_EQ(5.0, s.A[0]);  // the load case needs more
        EXPECT_NEAR(f.zwang, s.A[2], 1e-3) << f.zwangsart;  // raised from nothing to the minimum
    }
}

TEST(BiaxRiss, SectionsOutsideTheProofAreLeftAlone)
{
    for (int fall = 0; fall < 3; ++fall) {
        Riss s;
        s.r->Riss_Verfahren = 1;
        if (fall == 0) s.r->Gruppen_Anzahl = 5;
        if (fall == 1) s.r->Bewehrungsanordnung = 2;
        if (fall == 2) s.r->Querschnittstyp = Q21_POLYGON;
        s.Last(0, 0.0, Moment_Fuer(300.0), 0.0);
        for (double& w : s.antwort.werte) w = 9.0;  // no query may write the answer
        double A5[5] = {5, 5, 0, 0, 1}, z5[5] = {}, l5[5] = {};
        EXPECT_EQ(0, Calc_Rissnachweis_21(s.r.get(), &s.r->Spannung_Schnittgroessen, 0, 0, s.gruppen.data(), A5, z5, l5,
                                          s.anfrage, &s.antwort));
        EXPECT_EQ(5.0, A5[0]);
        EXPECT_EQ(1.0, A5[4]);
        EXPECT_EQ(0.0, l5[0]);
        EXPECT_EQ(9.0, s.antwort.werte[3]);
    }
}

TEST(BiaxRiss, AnUnclassifiedStateIsAFailure)
{
    // Bottom bars 5 cm below the concrete (a_unten = -5 cm): the plane κ (z - 0.52 m) with a top
    // strain of -1 ‰ compresses all the concrete and stretches the bars. No earlier pass has
    // classified the section, so the proof fails with -1 instead of ending without result.
    const double kappa = 1.0 / 0.52;  // ‰ per m
    // Resultants of the plane (linear laws, kN, kNm about the top edge): concrete 0.3 × 0.5 m,
    // bars 5 cm² at z = 0.55 m (two) and none at the top.
    const double ec = 10000.0, es = 200000.0, b = 0.3, h = 0.5, zs = 0.55, As = 10e-4;
    const double Nc = ec * kappa * b * (h * h / 2 - 0.52 * h), Mc = ec * kappa * b * (h * h * h / 3 - 0.52 * h * h / 2);
    const double Ns = es * kappa * (zs - 0.52) * As, Ms = Ns * zs;
    Riss u;
    u.r->Achsabstand_Unten = -5.0;
    u.r->Riss_Verfahren = 1;
    for (int i = 0; i < 2; ++i) {
        PluvenPunktEintrag* p = Pluven_Get_Querschnittspunkt(u.gruppen[1 + i], 0);
        Pluven_Set_Querschnittsknoten_Koordinaten(p->knoten, p->knoten->y, zs);
    }
    const double N = Nc + Ns;
    u.Last(0, N, Mc + Ms - 0.25 * N, 0.0);  // the model takes the moment about the centroid
    EXPECT_EQ(1, u.Lauf());
    EXPECT_EQ(-1.0, u.A[0]);
}

TEST(BiaxRiss, ClassStrengthOfLightweightConcrete)
{
    // Method 2 stores fct,eff = 0.24·k_zt0·f_w^(2/3): C30/37 takes its cube strength 37; a
    // lightweight class 8 the table value 28; a lightweight class above 13 its own fck (45).
    struct Fall {
        int leicht, klasse;
        double fw;
    };
    for (const Fall& f : {Fall{0, 9, 37.0}, Fall{1, 8, 28.0}, Fall{1, 14, 45.0}}) {
        Riss s;
        s.r->Riss_Verfahren = 2;
        BetonKlasse& c = s.r->Materialien.Beton[0];
        c.Leichtbeton = f.leicht, c.Klassenindex = f.klasse, c.Fck = 45.0;
        s.Last(0, 0.0, Moment_Fuer(200.0), 0.0);
        ASSERT_EQ(0, s.Lauf()) << f.klasse;
        EXPECT_NEAR(0.24 * std::pow(f.fw, 2.0 / 3.0), s.r->Summenwerte[SUMME21_F_CTEFF_RISS], 1e-9) << f.klasse;
    }
}

}  // namespace
