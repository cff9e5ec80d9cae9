// Crack width per place from the cracked-state steel stress, the effective tension area and the
// bond of the tendons in it. Stresses MN/m², lengths cm, diameters and widths mm.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "bridge/proofs/brnach_rissbreite.h"
#include "bridge/proofs/qeltnchw.h"
#include "bridge/proof_section/brqinp.h"
#include "bridge/options/br_global.h"
#include "dozuriro/section_model/xpluven.h"
#include "bridge/proof_section/inpdaten.h"
#include "juvlib/juv_heap.h"
#include "bridge/proofs/tests/riss_fixture.h"

namespace {

// Rectangle 100 x 50 cm. C35: f_ctm = 3.2 (k_zt 1), E_cm = 33000, E_s = 200000, E_p = 195000.
// Top bars (layer 0) and bottom bars (layer 2) 10 cm² of 16 mm, 5 cm from their face:
// h_c,ef = 2.5 x 5 = 12.5 cm, A_c,eff = 1250 cm². No forces: the cracked-state steel stresses
// are 0.
struct Rechteck {
    InpDatensatz inp;
    RissbreitenErgebnis erg;
    double y[4] = {0, 100, 100, 0}, z[4] = {0, 0, 50, 50};
    NachweisBewehrungslage lagen[3];
    Spannstahllage slage;
    Spannstahltyp styp;
    Rechteck()
    {
        std::memset(&inp, 0, sizeof inp);
        std::memset(&erg, 0, sizeof erg);
        std::memset(lagen, 0, sizeof lagen);
        std::memset(&slage, 0, sizeof slage);
        std::memset(&styp, 0, sizeof styp);
        NachweisQuerschnitt& nq = inp.querschnitt;
        Set_Riss_Querschnitt(&nq, y, z, 4, QUERSCHNITT_RECHTECK, 50.0, 0.5, 25.0);
        nq.material.beton.E_cm = 33000000.0;
        nq.anzLagen[0] = 3;
        Lage(0, 5.0);
        Lage(2, 45.0);
        nq.lagen = lagen;
        inp.spannstahl.eModul = 195000.0;
    }
    ~Rechteck()
    {
        Free_Rissbreiten_Zeilen(&erg);
        JUVFree(__FILE__, __LINE__, "test", erg.rows);
    }
    void Lage(int i, double z_lage) { Set_Riss_Lage(&lagen[i], 10.0, 5, z_lage, z_lage); }
    // Two bonded tendons of 1 cm² (bundle: phi_p 16 mm), bond kind 2, steel class 3 (xi 0.7) at
    // z = 40, 10 cm above the bottom.
    void Spannglied()
    {
        slage.d1 = 50.0, slage.d2 = 40.0, slage.d7 = 2.0;
        styp.flaeche = 1.0;
        styp.flags[5] = 2, styp.flags[6] = 3, styp.flags[7] = 1;
        inp.spannstahl.anzahl = inp.spannstahl.allokiert = 1;
        inp.spannstahl.lagen = &slage;
        inp.spannstahl.typen = &styp;
    }
    int Zeile(int klasse, double N = 0.0, double My = 0.0)
    {
        return Calc_Nachweis_Rissbreite(&inp, klasse, nullptr, 1.0, N, My, 0.0, 0.0, &erg, 10, 1, 4, nullptr);
    }
};

// Linear laws in service (EC2 family): concrete E_cm 33000, bars E_s 200000, tendons E_p 195000
// (f_p0.1k 1500, gamma 1), the gross centroid at (50, 25) cm.
struct Linear {
    NachweisGlobaleinstellungenSatz alt = NachweisGlobaleinstellungen;
    explicit Linear(Rechteck& t)
    {
        NachweisGlobaleinstellungen.werte.spannungsDehnungslinie = 3;
        NachweisGlobaleinstellungen.werte.alphaVorgabe = 1;
        NachweisGlobaleinstellungen.werte.gammaBeton[0] = NachweisGlobaleinstellungen.werte.gammaStahl[0] = 1.0;
        t.inp.norm = 3;
        NachweisMaterial& m = t.inp.querschnitt.material;
        m.beton.eps_c2u = -0.0035;
        m.stahl.f_yk = 500000.0, m.stahl.f_tk = 550000.0;
        for (NachweisWertesatz& w : t.inp.querschnitt.werte) NW_Ys(w, 1) = 50.0;
        t.styp.eModul = 195000.0, t.styp.fp01k = 1500.0, t.styp.fpk = 1770.0;
    }
    ~Linear() { NachweisGlobaleinstellungen = alt; }
};

void Modelle_Frei(Rechteck& t)
{
    for (PluvenQuerschnitt*& q : t.inp.querschnitt.modelle) {
        Pluven_Release_Querschnitt(q);
        q = nullptr;
    }
}

TEST(Rissbreite, TendonsInTheEffectiveAreaRaiseTheSteelStress)
{
    // Tension N = 300 kN at the stiffness centroid of the steel, z_c = (E_s (10 x 5 + 10 x 45)
    // + E_p 2 x 40) / (E_s 20 + E_p 2) = 26.333 cm (My = N (z_c - 25) = 4.0 kNm about the gross
    // centroid): the cracked section strains uniformly, eps = N / (E_s A_s + E_p A_p) =
    // 0.3 / (400 + 39) = 6.8337e-4, sigma_s,II = 136.67 MN/m² in both layers.
    // Bottom (EN 1992-1-1 7.3.4 (2) with the German annex, NCI: tendons in A_c,eff):
    // A_s 10, A_p 2, sum xi phi_s / phi_p A_p = 0.7 x 2 = 1.4; rho_eff = 11.4 / 1250 = 0.00912,
    // rho_tot = 12 / 1250 = 0.0096; sigma_s = sigma_s,II + 0.4 x 3.2 (1 / 0.00912 - 1 / 0.0096);
    // E = (2 x 195000 + 10 x 200000) / 12 = 199166.7; alpha_e = E / 33000;
    // eps = max((sigma_s - 0.4 x 3.2 / rho_eff (1 + alpha_e rho_eff)) / E, 0.6 sigma_s / E);
    // s_r,max = min(16 / (3.6 rho_eff), 16 sigma_s / (3.6 x 3.2)).
    Rechteck t;
    t.Spannglied();
    Linear lin(t);
    const double eps_II = 0.3 / (200000.0 * 20e-4 + 195000.0 * 2e-4);
    const double s_II = 200000.0 * eps_II;
    const double z_c = (200000.0 * 500.0 + 195000.0 * 80.0) / (200000.0 * 20.0 + 195000.0 * 2.0);
    EXPECT_NEAR(136.67, s_II, 0.01);
    const int ret = t.Zeile(2, 300.0, 300.0 * (z_c - 25.0) / 100.0);
    Modelle_Frei(t);
    ASSERT_EQ(0, ret);
    ASSERT_EQ(1, t.erg.count);
    EXPECT_EQ(2, t.erg.places);
    EXPECT_NEAR(0.2, t.erg.w_zul, 1e-12);
    EXPECT_NEAR(3.2, t.erg.f_ct_eff, 1e-12);
    const RissbreitenZeile& r = t.erg.rows[0];
    ASSERT_NE(nullptr, r.state2);
    EXPECT_EQ(-1, r.gelistet);
    EXPECT_NEAR(s_II, r.sigma_haupt[1], 1e-3);
    const Rissbreitenort& u = r.orte[1];
    EXPECT_STREQ("Unten            ", u.name);
    const double rho_eff = 11.4 / 1250.0, rho_tot = 12.0 / 1250.0;
    const double sigma_s = r.sigma_haupt[1] + 0.4 * 3.2 * (1.0 / rho_eff - 1.0 / rho_tot);
    const double E = (2.0 * 195000.0 + 10.0 * 200000.0) / 12.0;
    const double eps = std::fmax((sigma_s - 0.4 * 3.2 / rho_eff * (1.0 + E / 33000.0 * rho_eff)) / E, 0.6 * sigma_s / E);
    const double s_r = std::fmin(16.0 / (3.6 * rho_eff), 16.0 * sigma_s / (3.6 * 3.2));
    EXPECT_NEAR(12.5, u.h_c_ef, 1e-12);
    EXPECT_NEAR(16.0, u.phi_s, 1e-12);
    EXPECT_NEAR(rho_eff, u.rho_eff, 1e-12);
    EXPECT_NEAR(rho_tot, u.rho_tot, 1e-12);
    EXPECT_NEAR(sigma_s, u.sigma_s, 1e-9);
    EXPECT_NEAR(eps, u.eps_diff, 1e-15);
    EXPECT_NEAR(s_r, u.s_r_max, 1e-9);
    EXPECT_NEAR(s_r * eps, u.w_k, 1e-15);
    EXPECT_NEAR(s_r * eps / 0.2, u.eta, 1e-12);
    // Top: no tendons, rho_eff = rho_tot = 0.008 and sigma_s = sigma_s,II.
    const Rissbreitenort& o = r.orte[0];
    EXPECT_NEAR(0.008, o.rho_eff, 1e-12);
    EXPECT_NEAR(0.008, o.rho_tot, 1e-12);
    EXPECT_NEAR(r.sigma_haupt[0], o.sigma_s, 1e-12);
    EXPECT_NEAR(s_II, o.sigma_s, 1e-3);
    EXPECT_NEAR(std::fmax(u.eta, o.eta), r.eta_max, 1e-12);
    EXPECT_NEAR(s_r * eps, t.erg.max_w_k[1], 1e-15);
}

// The crack width is that of a cracked section (EN 1992-1-1 7.3.4 (1), (2); DIN FB 102
// II-4.4.2.4): where the steel of a place has no tension in the cracked state there is no crack,
// and the tendons' bond term 0.4 f_ct,eff (1 / rho_eff - 1 / rho_tot) is no steel stress of its
// own. No forces, and a compression N = -3000 kN with the section in compression throughout
// (sigma = -3 / 0.5 = -6 MN/m²), give every place w_k = 0, no tensile sigma_s and eta 0 (the
// bond term used to print sigma_s = +7.0 MN/m² and a crack width beside the tendons).
TEST(Rissbreite, NoCrackWhereTheSteelHasNoTension)
{
    for (double N : {0.0, -3000.0}) {
        Rechteck t;
        t.Spannglied();
        Linear lin(t);
        const int ret = t.Zeile(2, N, 0.0);
        Modelle_Frei(t);
        ASSERT_EQ(0, ret) << N;
        const RissbreitenZeile& r = t.erg.rows[0];
        for (int i = 0; i < 2; ++i) {
            EXPECT_LE(r.orte[i].sigma_s, 0.0) << N << " " << i;
            EXPECT_EQ(0.0, r.orte[i].w_k) << N << " " << i;
            EXPECT_EQ(0.0, r.orte[i].eta) << N << " " << i;
        }
        EXPECT_EQ(0.0, t.erg.eta_max) << N;
    }
}

// Ring D 180 / 130 (R = 90, r = 65), outer ring 40 cm² of 16 mm 5 cm below the outer edge
// (radius 85), inner ring 20 cm²; no forces. Both places at the outer face (EN 1992-1-1 7.3.2
// (3), 7.3.4 (2): rho_p,eff = (A_s + xi1² A_p) / A_c,eff) take h_c,ef = 2.5 x 5 = 12.5 cm,
// A_c,eff = the ring segment of depth 12.5 = 773.889 cm² and the outer ring's arc within it,
// half angle acos(77.5 / 85) = 0.42324: A_s = 40 x 0.42324 / pi = 5.3888 cm², rho = 0.6963 %
// at the top as at the bottom (the top used to take A_c,eff of depth 167.5 cm: 0.047 %).
TEST(Rissbreite, RingPlacesShareTheirEffectiveArea)
{
    Rechteck t;
    double y[3] = {90, 0, 0}, z[3] = {180, 0, 0};
    NachweisQuerschnitt& nq = t.inp.querschnitt;
    Set_Riss_Querschnitt(&nq, y, z, 3, QUERSCHNITT_KREISRING, 180.0, 1.2174, 90.0);
    for (NachweisWertesatz& w : nq.werte) w.innenDurchmesser = 130.0;
    std::memset(t.lagen, 0, sizeof t.lagen);
    for (int v = 0; v < NW_VARIANTEN; ++v) t.lagen[0].flaeche[v] = 40.0, t.lagen[1].flaeche[v] = 20.0;
    t.lagen[0].randabstand = t.lagen[1].randabstand = 5.0;
    t.lagen[0].durchmesser = t.lagen[1].durchmesser = 5;
    nq.anzLagen[0] = 2;
    ASSERT_EQ(0, t.Zeile(2));
    const RissbreitenZeile& r = t.erg.rows[0];
    const double A_s = 40.0 * std::acos(77.5 / 85.0) / M_PI;
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(12.5, r.orte[i].h_c_ef, 1e-12) << i;
        EXPECT_NEAR(16.0, r.orte[i].phi_s, 1e-12) << i;
        EXPECT_NEAR(A_s / 773.889, r.orte[i].rho_eff, 1e-7) << i;
        EXPECT_NEAR(A_s / 773.889, r.orte[i].rho_tot, 1e-7) << i;
        EXPECT_EQ(0.0, r.orte[i].w_k) << i;
    }
}

TEST(Rissbreite, PermittedWidthByClassAndTheDepthLimit)
{
    for (int klasse : {0, 1, 4, 5}) {
        Rechteck t;
        t.Zeile(klasse);
        EXPECT_NEAR(klasse >= 5 ? 0.3 : 0.2, t.erg.w_zul, 1e-12) << klasse;
    }
    // Bottom bars 20 cm above the bottom: 2.5 x 20 = 50 is limited to h / 2 = 25.
    Rechteck t;
    t.Lage(2, 30.0);
    t.Zeile(2);
    EXPECT_NEAR(25.0, t.erg.rows[0].orte[1].h_c_ef, 1e-12);
    EXPECT_NEAR(12.5, t.erg.rows[0].orte[0].h_c_ef, 1e-12);
    // Without bars the place keeps w_k = 0.
    for (int v = 0; v < NW_VARIANTEN; ++v) t.lagen[2].flaeche[v] = 0.0;
    t.Zeile(2);
    EXPECT_EQ(0.0, t.erg.rows[1].orte[1].w_k);
    EXPECT_EQ(0.0, t.erg.rows[1].orte[1].h_c_ef);
}

TEST(Rissbreite, CrackedSectionBeyondItsCapacityStaysNotDeterminable)
{
    // Outline variant 0 is empty: no cracked section can be built, the calculation reports 3.
    Rechteck t;
    t.Spannglied();
    {
        Linear lin(t);
        EXPECT_EQ(0, t.Zeile(2, 300.0, 4.0));
        Modelle_Frei(t);
    }
    EXPECT_GT(t.erg.eta_max, 0.0);
    t.inp.querschnitt.umriss[0] = {nullptr, nullptr, 0};
    EXPECT_EQ(3, t.Zeile(2, 100.0, 50.0));
    ASSERT_EQ(2, t.erg.count);
    EXPECT_EQ(-1.0, t.erg.eta_max);
    for (int r = 0; r < 2; ++r) {
        EXPECT_EQ(-1.0, t.erg.rows[r].eta_max) << r;
        EXPECT_EQ(-1.0, t.erg.rows[r].orte[1].eta) << r;
    }
    // From then on every row is not determinable, even one without forces.
    t.inp.querschnitt.umriss[0] = {t.y, t.z, 4};
    EXPECT_EQ(0, t.Zeile(2));
    EXPECT_EQ(-1.0, t.erg.rows[2].eta_max);
    EXPECT_EQ(-1.0, t.erg.eta_max);
}

TEST(Rissbreite, BendingOfACrackedRectangle)
{
    // Linear concrete law in service (E_cm 33000), no concrete in tension, bottom bars only:
    // the transformed section of a singly reinforced rectangle b = 100, d = 45 cm with
    // alpha = 200000 / 33000, rho = 10 / 4500: x/d = -alpha rho + sqrt((alpha rho)² + 2 alpha rho),
    // sigma_s = M / (A_s (d - x/3)) = 100 kNm / (10 cm² x 42.73 cm) = 234.0 MN/m².
    const double a = 200000.0 / 33000.0 * 10.0 / 4500.0;
    const double x = 45.0 * (-a + std::sqrt(a * a + 2.0 * a));
    const double sigma_II = 100.0 / (10e-4 * (0.45 - 0.01 * x / 3.0)) * 0.001;
    EXPECT_NEAR(234.0, sigma_II, 0.05);
    NachweisGlobaleinstellungenSatz alt = NachweisGlobaleinstellungen;
    NachweisGlobaleinstellungen.werte.spannungsDehnungslinie = 3;
    NachweisGlobaleinstellungen.werte.alphaVorgabe = 1;
    Rechteck t;
    t.inp.norm = 3;
    NachweisMaterial& m = t.inp.querschnitt.material;
    m.beton.eps_c2u = -0.0035;
    m.stahl.f_yk = 500000.0, m.stahl.f_tk = 550000.0;
    for (int v = 0; v < NW_VARIANTEN; ++v) t.lagen[0].flaeche[v] = 0.0;
    const int ret = Calc_Nachweis_Rissbreite(&t.inp, 2, nullptr, 0.5, 0.0, 100.0, 0.0, 0.0, &t.erg, 10, 1, 4, nullptr);
    for (PluvenQuerschnitt*& q : t.inp.querschnitt.modelle) {
        Pluven_Release_Querschnitt(q);
        q = nullptr;
    }
    NachweisGlobaleinstellungen = alt;
    ASSERT_EQ(0, ret);
    const RissbreitenZeile& r = t.erg.rows[0];
    EXPECT_NEAR(sigma_II, r.sigma_haupt[1], 0.002 * sigma_II);
    // k_zt 0.5: f_ct,eff = 1.6; rho_eff = rho_tot = 10 / 1250 = 0.008, sigma_s = sigma_II;
    // eps = (sigma_s - 0.4 x 1.6 / 0.008 (1 + alpha_e 0.008)) / E_s governs over 0.6 sigma_s / E_s;
    // s_r,max = min(16 / (3.6 x 0.008), 16 sigma_s / (3.6 x 1.6)) = 555.6 mm.
    const double s = r.sigma_haupt[1];
    const double eps = (s - 0.4 * 1.6 / 0.008 * (1.0 + 200000.0 / 33000.0 * 0.008)) / 200000.0;
    EXPECT_GT(eps, 0.6 * s / 200000.0);
    const double s_r = 16.0 / (3.6 * 0.008);
    const Rissbreitenort& u = r.orte[1];
    EXPECT_NEAR(s, u.sigma_s, 1e-12);
    EXPECT_NEAR(eps, u.eps_diff, 1e-12);
    EXPECT_NEAR(s_r, u.s_r_max, 1e-9);
    EXPECT_NEAR(s_r * eps, u.w_k, 1e-9);   // about 0.42 mm
    EXPECT_NEAR(s_r * eps / 0.2, t.erg.eta_max, 1e-9);
}

}  // namespace

namespace {

// The element's stress state of the rare combination as the edge-stress proof stores it.
RandspannungsErgebnis Zustand(int state, double sigma_max)
{
    RandspannungsErgebnis r{};
    r.state = state, r.f_ctm = 3.2, r.sigma_max = sigma_max;
    return r;
}

}  // namespace

// A section the rare combination leaves uncracked (sigma_max 3.12 <= f_ctm 3.2 MN/m2, state I)
// has no crack: under the My = 100 kNm that cracks the rectangle above (w_k 0.42 mm in state II)
// no place gets a steel stress or a width, and the record keeps the state with its numbers.
// Every section type: the rectangle, the ring and the box.
TEST(Rissbreite, UncrackedSectionHasNoCrackWidth)
{
    NachweisGlobaleinstellungenSatz alt = NachweisGlobaleinstellungen;
    NachweisGlobaleinstellungen.werte.spannungsDehnungslinie = 3;
    NachweisGlobaleinstellungen.werte.alphaVorgabe = 1;
    const RandspannungsErgebnis zustand_I = Zustand(1, 3.12), zustand_II = Zustand(2, 4.23);
    for (const RandspannungsErgebnis* z : {&zustand_I, &zustand_II}) {
        Rechteck t;
        t.inp.norm = 3;
        t.inp.querschnitt.material.beton.eps_c2u = -0.0035;
        t.inp.querschnitt.material.stahl.f_yk = 500000.0, t.inp.querschnitt.material.stahl.f_tk = 550000.0;
        for (int v = 0; v < NW_VARIANTEN; ++v) t.lagen[0].flaeche[v] = 0.0;
        ASSERT_EQ(0, Calc_Nachweis_Rissbreite(&t.inp, 2, nullptr, 0.5, 0.0, 100.0, 0.0, 0.0, &t.erg, 10, 1, 4, z));
        Modelle_Frei(t);
        const RissbreitenZeile& r = t.erg.rows[0];
        EXPECT_EQ(z->state, t.erg.zustand);
        EXPECT_EQ(3.2, t.erg.f_ctm);
        EXPECT_EQ(z->sigma_max, t.erg.sigma_max);
        EXPECT_EQ(z->state == 1 ? 1 : 0, r.zustand_I);
        EXPECT_NEAR(12.5, r.orte[1].h_c_ef, 1e-12);  // the place and its bars are still named
        EXPECT_NEAR(16.0, r.orte[1].phi_s, 1e-12);
        if (z->state == 1) {
            EXPECT_EQ(0.0, r.sigma_haupt[1]);
            for (int i = 0; i < 2; ++i) {
                EXPECT_EQ(0.0, r.orte[i].sigma_s) << i;
                EXPECT_EQ(0.0, r.orte[i].w_k) << i;
                EXPECT_EQ(0.0, r.orte[i].eta) << i;
            }
            EXPECT_EQ(0.0, t.erg.eta_max);
        } else {
            EXPECT_GT(r.orte[1].w_k, 0.4);
        }
    }
    NachweisGlobaleinstellungen = alt;

    // The box's six places and its webs, the ring's two: none in state I.
    SpiegelKasten k;
    RissbreitenErgebnis kasten{};
    ASSERT_EQ(0, Calc_Nachweis_Rissbreite(&k.inp, 2, nullptr, 1.0, 0.0, 5000.0, 0.0, 0.0, &kasten, 10, 1, 4,
                                          &zustand_I));
    EXPECT_GE(kasten.places, 6);
    for (int i = 0; i < kasten.places; ++i) EXPECT_EQ(0.0, kasten.rows[0].orte[i].w_k) << i;
    EXPECT_EQ(1, kasten.rows[0].zustand_I);
    Free_Rissbreiten_Zeilen(&kasten);
    JUVFree(__FILE__, __LINE__, "test", kasten.rows);
    Rechteck t;
    double y[3] = {90, 0, 0}, z[3] = {180, 0, 0};
    Set_Riss_Querschnitt(&t.inp.querschnitt, y, z, 3, QUERSCHNITT_KREISRING, 180.0, 1.2174, 90.0);
    for (NachweisWertesatz& w : t.inp.querschnitt.werte) w.innenDurchmesser = 130.0;
    ASSERT_EQ(0, Calc_Nachweis_Rissbreite(&t.inp, 2, nullptr, 1.0, 0.0, 500.0, 0.0, 0.0, &t.erg, 10, 1, 4,
                                          &zustand_I));
    for (int i = 0; i < t.erg.places; ++i) EXPECT_EQ(0.0, t.erg.rows[0].orte[i].w_k) << i;
    EXPECT_EQ(0.0, t.erg.eta_max);
}

// A section the rare combination cracks (state II) has no crack in a row whose corner stresses
// of the uncracked section are all compressions (the crack is closed): the row is in state I,
// without a steel stress of the cracked state, whatever the summed forces on one section give.
// One corner in tension and the same forces crack the rectangle (w_k above 0.4 mm, above).
TEST(Rissbreite, RowCompressedInStateIHasNoCrackWidth)
{
    NachweisGlobaleinstellungenSatz alt = NachweisGlobaleinstellungen;
    NachweisGlobaleinstellungen.werte.spannungsDehnungslinie = 3;
    NachweisGlobaleinstellungen.werte.alphaVorgabe = 1;
    const RandspannungsErgebnis zustand_II = Zustand(2, 4.23);
    const struct {
        double ecken[4];  // MN/m2, compression negative
        bool zustand_I;
    } faelle[] = {{{-0.63, -0.63, -6.4, -6.4}, true},
                  {{0.0, 0.0, 0.0, 0.0}, true},
                  {{-0.63, 0.01, -6.4, -6.4}, false},
                  {{-0.63, -0.63, -6.4, 0.5}, false}};
    for (const auto& f : faelle) {
        Rechteck t;
        t.inp.norm = 3;
        t.inp.querschnitt.material.beton.eps_c2u = -0.0035;
        t.inp.querschnitt.material.stahl.f_yk = 500000.0, t.inp.querschnitt.material.stahl.f_tk = 550000.0;
        for (int v = 0; v < NW_VARIANTEN; ++v) t.lagen[0].flaeche[v] = 0.0;
        double werte[ZEILE_WERTE] = {};
        werte[ZEILE_MY] = 100.0;
        for (int k = 0; k < 4; ++k) werte[ZEILE_SIGMA1 + k] = f.ecken[k];
        Abschnitt a{};
        a.werte = werte;
        ASSERT_EQ(0, Calc_Nachweis_Rissbreite(&t.inp, 2, &a, 0.5, 0.0, 100.0, 0.0, 0.0, &t.erg, 10, 1, 4,
                                              &zustand_II));
        Modelle_Frei(t);
        const RissbreitenZeile& r = t.erg.rows[0];
        EXPECT_EQ(2, t.erg.zustand);
        EXPECT_EQ(f.zustand_I ? 1 : 0, r.zustand_I) << f.ecken[1];
        if (f.zustand_I) {
            for (int i = 0; i < 2; ++i) {
                EXPECT_EQ(0.0, r.orte[i].sigma_s) << i;
                EXPECT_EQ(0.0, r.orte[i].w_k) << i;
            }
        } else {
            EXPECT_GT(r.orte[1].w_k, 0.4);
        }
    }
    NachweisGlobaleinstellungen = alt;
}
