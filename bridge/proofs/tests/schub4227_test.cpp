// Principal tensile stresses and stirrups after DIN 4227 on a rectangle 30 cm wide and 100 cm
// high (z downwards, top at 0): A = 3000 cm², I_y = 2.5e6 cm⁴, I_z = 225 000 cm⁴, no
// reinforcement layers, so d = 100 cm and z = 0.85 d = 85 cm. Forces kN, kNm, stresses MN/m².
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "bridge/proofs/brnach_schub4227.h"
#include "dozuriro/thin_walled/dwqb.h"
#include "bridge/proof_section/inpdaten.h"
#include "juvlib/juv_heap.h"
#include "bridge/testing/proof_fixture.h"
#include "bridge/proofs/qeltnchw.h"

namespace {

const double kPi = 3.14159265358979323846;

struct Steg {
    InpDatensatz inp;
    SchubErgebnis4227 erg;
    double y[4] = {0, 30, 30, 0}, z[4] = {0, 0, 100, 100};
    Steg()
    {
        std::memset(&inp, 0, sizeof inp);
        std::memset(&erg, 0, sizeof erg);
        NachweisQuerschnitt& nq = inp.querschnitt;
        for (int v = 0; v < 2; ++v) {
            NachweisWertesatz& w = nq.werte[v];
            nq.umriss[v] = {y, z, 4};
            w.typ = QUERSCHNITT_RECHTECK;
            NW_A(w, 1) = 0.3;      // m²
            NW_Iy(w, 1) = 250.0;   // 1e4 cm⁴
            NW_Iz(w, 1) = 22.5;
            NW_Ys(w, 1) = 15.0;
            NW_Zs(w, 1) = 50.0;
            w.hoehe = 100.0;
            w.wt = 50000.0;        // cm³
            w.ak = 2000.0;         // cm²
        }
        nq.material.stahl4227.streckgrenze = 500000.0;
    }
    ~Steg() { JUVFree(__FILE__, __LINE__, "Steg", erg.rows); }

    static MaterialTeil1 Kopf(int spalte, int vorspannung = 1, double alpha = kPi / 2)
    {
        MaterialTeil1 k = {};
        std::memcpy(k.bytes, &vorspannung, 4);
        std::memcpy(k.bytes + 28, &alpha, 8);
        std::memcpy(k.bytes + 40, &spalte, 4);
        return k;
    }
    const SchubZeile4227& Gebrauch(const MaterialTeil1& k, double Qz, double T = 0.0, double N = 0.0)
    {
        Calc_Nachweis_Schub_4227(&inp, nullptr, SCHUB4227_GEBRAUCH, 0, ZEILE_QZ, 1, 7, k, N, T, 0.0,
                                 0.0, 0.0, Qz, 0.0, &erg, 1);
        return erg.rows[erg.count - 1];
    }
    const SchubZeile4227& Bruch(const MaterialTeil1& k, double rand, double Qz, double T = 0.0)
    {
        Calc_Nachweis_Schubbruch_4227(&inp, nullptr, ZEILE_QZ, 1, 7, k, rand, 0.0, 0.0, T, 0.0, 0.0,
                                      0.0, Qz, 0.0, &erg);
        return erg.rows[erg.count - 1];
    }
};

// sin(theta) cos(theta) for tan(theta) = 0.4.
const double kSinCos04 = 0.4 / 1.16;

TEST(Schub4227, ServiceShearStressOfTheRectangle)
{
    // tau_max = 1.5 Q / (b h) = 1.5 x 300 kN / (0.30 x 1.00 m²) = 1.5 MN/m² at mid-depth, where
    // S_y = 30 x 50 x 25 = 37 500 cm³. Full prestressing, column 2: permissible 1.2 MN/m².
    Steg s;
    const SchubZeile4227& r = s.Gebrauch(Steg::Kopf(2), 300.0);
    EXPECT_NEAR(-1.5, r.tau[15], 1e-9);
    const SchubMaximum4227& q = r.max[SCHUB4227_ZUG_Q];
    EXPECT_NEAR(1.5, q.wert, 1e-9);
    EXPECT_NEAR(50.0, q.z, 1e-9);
    EXPECT_NEAR(30.0, q.b, 1e-9);
    EXPECT_NEAR(37500.0, q.S[0], 1e-6);
    EXPECT_EQ(0.0, r.max[SCHUB4227_ZUG_T].wert);  // no torsion: X + |X| = 0
    EXPECT_NEAR(1.5, r.max[SCHUB4227_ZUG_QT].wert, 1e-9);
    EXPECT_NEAR(85.0, r.z, 1e-9);
    EXPECT_NEAR(300.0, r.Q, 1e-9);
    EXPECT_EQ(1.2, s.erg.grenze_gebrauch);
    EXPECT_NEAR(1.25, s.erg.eta_zug_art[0], 1e-9);
    EXPECT_EQ(0.0, s.erg.eta_zug_art[1]);
    EXPECT_NEAR(1.25, s.erg.eta_zug, 1e-9);
    EXPECT_EQ(0, s.erg.zeile_zug);
    // Minimum stirrups of the web, B 35: 2 x 30 cm x 0.09 % x 100 cm = 5.4 cm²/m.
    EXPECT_NEAR(5.4, s.erg.min_buegel, 1e-9);
    // The service state leaves the ultimate-state fields of the row at 0.
    EXPECT_EQ(0.0, r.a_Q);
    EXPECT_EQ(0.0, r.a_T);
    EXPECT_EQ(0.0, r.a_summe);
    EXPECT_EQ(0.0, r.eta);
    EXPECT_EQ(0.0, r.h);
    EXPECT_EQ(0.0, r.rand);
}

TEST(Schub4227, PrincipalStressesWithNormalForceAndTorsion)
{
    // N = -900 kN: sigma_x = -3 MN/m², X = -1.5; at mid-depth with tau = 1.5:
    // sigma_1 = -1.5 + sqrt(1.5² + 1.5²) = 0.62132. T = 75 kNm on W_T = 50 000 cm³:
    // tau_T = 0.075 MNm / 0.05 m³ = 1.5, sigma_T = 0.62132 on every level; combined at mid-depth
    // -1.5 + sqrt(1.5² + 3²) = 1.85410.
    Steg s;
    const SchubZeile4227& r = s.Gebrauch(Steg::Kopf(2), 300.0, 75.0, -900.0);
    EXPECT_NEAR(1.5, r.tau_T, 1e-9);
    EXPECT_NEAR(-1.5 + std::sqrt(4.5), r.max[SCHUB4227_ZUG_Q].wert, 1e-9);
    EXPECT_NEAR(-3.0, r.max[SCHUB4227_ZUG_Q].normal[0], 1e-9);
    EXPECT_NEAR(-1.5 + std::sqrt(4.5), r.max[SCHUB4227_ZUG_T].wert, 1e-9);
    EXPECT_NEAR(-1.5 + std::sqrt(11.25), r.max[SCHUB4227_ZUG_QT].wert, 1e-9);
    EXPECT_NEAR(50.0, r.max[SCHUB4227_ZUG_QT].z, 1e-9);
    // Without torsion sigma_T = X + |X|: N = +600 kN, sigma_x = 2, so 2 on every level.
    const SchubZeile4227& t = s.Gebrauch(Steg::Kopf(2), 300.0, 0.0, 600.0);
    for (int i : {0, 15, 30}) EXPECT_NEAR(2.0, t.sigma_T[i], 1e-9) << i;
}

TEST(Schub4227, LimitsByColumnAndPrestressing)
{
    const struct {
        int spalte, vorspannung;
        double gebrauch, T2, T3, T1, zone;
    } cases[] = {
        {1, 0, 2.5, 1.8, 1.4, 11.0, 2.5}, {2, 1, 1.2, 2.4, 1.8, 16.0, 2.8},
        {3, 0, 3.2, 2.7, 2.0, 20.0, 3.2}, {4, 1, 1.5, 3.0, 2.2, 25.0, 3.5},
        {4, 2, 0.0, 3.0, 2.2, 25.0, 3.5},  // neither limited nor full prestressing
        {0, 1, 0.0, 0.0, 0.0, 0.0, 0.0},  {5, 0, 0.0, 0.0, 0.0, 0.0, 0.0},
    };
    for (const auto& c : cases) {
        Steg s;
        s.Bruch(Steg::Kopf(c.spalte, c.vorspannung), -1.0, 300.0);
        EXPECT_EQ(c.gebrauch, s.erg.grenze_gebrauch) << c.spalte << " " << c.vorspannung;
        EXPECT_EQ(c.T2, s.erg.T2) << c.spalte;
        EXPECT_EQ(c.T3, s.erg.T3) << c.spalte;
        EXPECT_EQ(c.T3, s.erg.T3b) << c.spalte;
        EXPECT_EQ(c.T1, s.erg.T1) << c.spalte;
        EXPECT_EQ(c.zone, s.erg.zonengrenze) << c.spalte;
        if (c.T1 == 0.0) {
            // No limits: no utilisation, the required stirrups still follow.
            EXPECT_EQ(0.0, s.erg.eta_zug);
            EXPECT_EQ(0.0, s.erg.eta_druck);
            EXPECT_EQ(0.0, s.erg.rows[0].eta);
            EXPECT_GT(s.erg.rows[0].a_Q, 0.0);
        }
    }
    // Other columns keep the zone limit the record holds.
    Steg s;
    s.erg.zonengrenze = 3.2;
    EXPECT_EQ(1, s.Bruch(Steg::Kopf(0), 3.2, 300.0).zone_b);
    EXPECT_EQ(3.2, s.erg.zonengrenze);
}

TEST(Schub4227, UltimateStirrupsAndUtilisationInZoneA)
{
    // Column 4 (T3 = 2.2, T1 = 25), vertical stirrups, beta_S = 500 000 kN/m².
    Steg s;
    const MaterialTeil1 k = Steg::Kopf(4);
    // Q = 200 kN: |tau|max = 1.0; 1 - 0.6 x 2.2 / 1.0 < 0.4, so tan theta = 0.4 and
    // a_sQ = 100000 x 1.0 x 30 x 0.4 / 500000 = 2.4 cm²/m (tau b tan theta / beta_S, 2 legs).
    const SchubZeile4227& r1 = s.Bruch(k, 1.0, 200.0);
    EXPECT_EQ(0, r1.zone_b);
    EXPECT_EQ(1.0, r1.rand);
    EXPECT_EQ(100.0, r1.h);
    EXPECT_NEAR(1.0, r1.tau_max, 1e-9);
    EXPECT_NEAR(std::atan(0.4), r1.theta, 1e-12);
    EXPECT_NEAR(2.4, r1.a_Q, 1e-9);
    EXPECT_EQ(0.0, r1.a_T);
    EXPECT_NEAR(2.4, r1.a_summe, 1e-9);
    // Vertical stirrups: tau_bue_Q = |tau| / (cos theta sin theta).
    EXPECT_NEAR(1.0 / kSinCos04, r1.max[SCHUB4227_BUE_Q].wert, 1e-9);
    EXPECT_NEAR(1.0 / kSinCos04 / 25.0, r1.eta, 1e-9);

    // Q = 10000/29 kN: |tau|max = 50/29 and the largest stirrup design value is
    // (50/29) x 1.16 / 0.4 = 5 MN/m², so the row's utilisation is 5 / 25 = 0.2.
    const SchubZeile4227& r2 = s.Bruch(k, 1.0, 10000.0 / 29.0);
    EXPECT_NEAR(5.0, r2.max[SCHUB4227_BUE_SUMME].wert, 1e-9);
    EXPECT_NEAR(0.2, r2.eta, 1e-12);
    EXPECT_EQ(1, s.erg.zeile_buegel);
    EXPECT_EQ(1, s.erg.zeile_druck_art[0]);
    EXPECT_NEAR(0.2, s.erg.eta_druck, 1e-12);
    EXPECT_EQ(s.erg.eta_druck, s.erg.eta_druck2);
    EXPECT_EQ(s.erg.zeile_druck, s.erg.zeile_druck2);
    // Principal tensile stress from shear against T3: (50/29) / 2.2.
    EXPECT_NEAR(50.0 / 29.0 / 2.2, s.erg.eta_zug_art[0], 1e-9);

    // Q = 600 kN: tau = 3, tan theta = 1 - 0.6 x 2.2 / 3 = 0.56, tau_bue = 3 (1 + 0.56²) / 0.56.
    const SchubZeile4227& r3 = s.Bruch(k, 1.0, 600.0);
    EXPECT_NEAR(std::atan(0.56), r3.theta, 1e-12);
    EXPECT_NEAR(3.0 * 1.3136 / 0.56, r3.max[SCHUB4227_BUE_Q].wert, 1e-9);
    EXPECT_NEAR(100000.0 * 3.0 * 30.0 * 0.56 / 500000.0, r3.a_Q, 1e-9);

    // Stirrups at 45 degrees: tau_bue_Q = tau sin a / (sin(a + theta) sin theta) at theta = atan 0.4.
    Steg t;
    const SchubZeile4227& r4 = t.Bruch(Steg::Kopf(4, 1, kPi / 4), 1.0, 200.0, 75.0);
    const double th = std::atan(0.4);
    const double erwartet = std::sin(kPi / 4) / (std::sin(kPi / 4 + th) * std::sin(th));
    EXPECT_NEAR(erwartet, r4.max[SCHUB4227_BUE_Q].wert, 1e-9);
    // 2 |tau_T| sin a / (sin a + cos a) = |tau_T| at 45 degrees.
    EXPECT_NEAR(1.5, r4.max[SCHUB4227_BUE_T].wert, 1e-9);
    EXPECT_NEAR(100000.0 * 1.0 * 30.0 * std::sin(th) / (500000.0 * std::sin(th + kPi / 4)), r4.a_Q, 1e-9);
}

TEST(Schub4227, ZoneBTakesTheShearForceOverWidthAndLeverArm)
{
    // Column 1: zone limit 2.5. An edge stress of 2.5 reaches it: tau = Q / (b z) =
    // 300 kN / (0.30 x 0.85 m²) = 1.17647 MN/m² on every level, and the principal stresses
    // become tau itself.
    Steg s;
    const MaterialTeil1 k = Steg::Kopf(1);
    const SchubZeile4227& b = s.Bruch(k, 2.5, 300.0);
    EXPECT_EQ(1, b.zone_b);
    const double tau = 300.0 / (0.30 * 0.85) * 0.001;
    for (int i : {0, 15, 30}) {
        EXPECT_NEAR(tau, b.tau[i], 1e-9) << i;
        EXPECT_NEAR(tau, b.sigma_Q[i], 1e-9) << i;
        EXPECT_NEAR(tau, b.tau_bue_Q[i], 1e-9) << i;
    }
    // Cracked in bending, the shear stress takes the place of the principal tensile stress in
    // the row's maximum too (not the state-I value 1.5 at mid-depth).
    EXPECT_NEAR(tau, b.max[SCHUB4227_ZUG_Q].wert, 1e-9);
    EXPECT_NEAR(tau, b.max[SCHUB4227_BUE_SUMME].wert, 1e-9);
    EXPECT_NEAR(tau / 11.0, b.eta, 1e-12);
    const SchubZeile4227& a = s.Bruch(k, 2.49, 300.0);
    EXPECT_EQ(0, a.zone_b);
    EXPECT_NEAR(1.5, a.max[SCHUB4227_ZUG_Q].wert, 1e-9);
}

// Box of thin walls: webs 40 cm wide with their axes at y = -100 and 100 cm, 200 cm high; top
// flange 25 cm with cantilevers to y = -300 and 300, bottom flange 20 cm. The centre-line model
// (m): top walls 6.0 x 0.25 at z 0.125, bottom 2.0 x 0.2 at z 1.9, webs 1.775 x 0.4 each:
// A = 1.5 + 0.4 + 1.42 = 3.32, z_s = 2.38525 / 3.32 = 0.718449, I_y = 1.5 x 0.593449^2 +
// 0.4 x 1.181551^2 + 1.42 x 0.294051^2 + 2 x 0.4 x 1.775^3 / 12 = 1.582304 m⁴. Q_z = 1000 kN:
// the shear flow is 0 on the axis of symmetry, so at the centroid of a web
// S = 0.75 x 0.593449 + 0.4 x 0.593449^2 / 2 = 0.515523 m³ and tau = Q S / (I t) = 0.81451 MN/m².
// A box 200 cm deep: deck 600 x 25 cm, webs 40 cm at |y| = 80 .. 120, bottom slab 20 cm. Its
// solid outline (variants 1 and 2, the cell joined to the deck along y = 0): A = 15 000 + 14 000 +
// 3 200 = 32 200 cm², z_s = (15 000 x 12.5 + 14 000 x 112.5 + 3 200 x 190) / 32 200 = 73.6180 cm.
const double kKastenZs = 2370500.0 / 32200.0;
double Kasten_Iy()
{
    auto teil = [](double b, double h, double z) { return b * h * h * h / 12.0 + b * h * (z - kKastenZs) * (z - kKastenZs); };
    return teil(600, 25, 12.5) + 2.0 * teil(40, 175, 112.5) + teil(160, 20, 190);  // 15 715.7 dm⁴
}

struct Kastensteg : Steg {
    double uy[17] = {}, uz[17] = {};
    double vy[16] = {0, 300, 300, 120, 120, -120, -120, -300, -300, 0, 0, -80, -80, 80, 80, 0};
    double vz[16] = {0, 0, 25, 25, 200, 200, 25, 25, 0, 0, 25, 25, 180, 180, 25, 25};
    Kastensteg()
    {
        NachweisQuerschnitt& nq = inp.querschnitt;
        uy[4] = uy[5] = 300.0, uz[5] = 25.0;
        uy[15] = uy[16] = -300.0, uz[15] = 25.0;
        for (int v = 0; v < NW_VARIANTEN; ++v) {
            nq.umriss[v] = v == 0 ? NachweisUmriss{uy, uz, 17} : NachweisUmriss{vy, vz, 16};
            NachweisWertesatz& w = nq.werte[v];
            w.typ = QUERSCHNITT_HOHLKASTEN;
            w.hoehe = 200.0;
            NW_Iy(w, 1) = Kasten_Iy() * 1e-4;  // 1e4 cm⁴
            NW_Zs(w, 1) = kKastenZs;
            w.teilDicke[1] = w.teilDicke[3] = w.teilDicke[0] = w.teilDicke[4] = 25.0;
            w.teilDicke[2] = w.teilDicke[5] = 20.0;
        }
        const double ecken[2][8] = {{-120, -80, -80, -120, 0, 0, 200, 200},
                                    {80, 120, 120, 80, 0, 0, 200, 200}};
        for (int k = 0; k < 2; ++k)
            for (int i = 0; i < 8; ++i) nq.stege.steg[k][i] = ecken[k][i];
        nq.stege.anzahl = 2;
    }
    ~Kastensteg() { Init_DWQB(); }
};

TEST(Schub4227, BoxGirderWebTakesQSOverBIOfItsHalf)
{
    Kastensteg k;
    const SchubZeile4227& r = k.Gebrauch(Steg::Kopf(2), 1000.0);
    // Levels from the bottom flange axis (190 cm) up to the top one (12.5 cm); level 20 at
    // z = 71.67 cm is a third of the web, next to the centroid.
    EXPECT_NEAR(190.0, k.erg.z[0], 1e-9);
    EXPECT_NEAR(12.5, k.erg.z[30], 1e-9);
    EXPECT_NEAR(40.0, k.erg.b[20], 1e-9);
    // The half below z = 190 - 20 x 177.5 / 30: the web 40 x 128.33 cm at z 135.83 and half the
    // bottom slab 80 x 20 cm at z 190: S = 5133.3 x 62.215 + 1600 x 116.382 = 505 582 cm³;
    // tau = Q S / (b I) = 1000 kN x S / (40 cm x I) x 10 = 0.8043 MN/m².
    const double z20 = 190.0 - 20.0 * 177.5 / 30.0;
    const double S = 40.0 * (200.0 - z20) * ((z20 + 200.0) / 2.0 - kKastenZs) + 1600.0 * (190.0 - kKastenZs);
    const double tau = 1000.0 * S / (40.0 * Kasten_Iy()) * 10.0;
    EXPECT_NEAR(0.8043, tau, 1e-4);
    EXPECT_NEAR(tau, r.sigma_Q[20], 1e-9);
    EXPECT_NEAR(r.sigma_Q[20], r.max[SCHUB4227_ZUG_Q].wert, 1e-12);
    EXPECT_NEAR(S, r.max[SCHUB4227_ZUG_Q].S[0], 1e-6);
    // At the bottom flange axis the level cuts the slab: b is its half, 120 cm.
    EXPECT_NEAR(120.0, k.erg.b[0], 1e-9);
    // Column 2, full prestressing: permissible 1.2 MN/m².
    EXPECT_NEAR(r.max[SCHUB4227_ZUG_QT].wert / 1.2, k.erg.eta_zug, 1e-12);
}

TEST(Schub4227, TorsionStirrupsAndMissingSectionData)
{
    // T = 100 kNm: tau_T = 2.0 MN/m²; Bredt with two legs: a_sT = T / (A_k beta_S) =
    // 0.1 MNm / (0.2 m² x 500 MN/m²) = 10 cm²/m; vertical stirrups: tau_bue_T = 2 |tau_T| = 4.
    const struct {
        double ak, beta_S, T, a_T, a_summe;
    } cases[] = {
        {2000.0, 500000.0, 100.0, 10.0, 10.0},
        {0.0, 500000.0, 100.0, -1.0, -1.0},   // torsion without a core area
        {2000.0, 0.0, 100.0, -1.0, -1.0},     // torsion without a yield strength
        {0.0, 500000.0, 0.0, 0.0, 0.0},       // no torsion
    };
    for (const auto& c : cases) {
        Steg s;
        s.inp.querschnitt.werte[1].ak = c.ak;
        s.inp.querschnitt.material.stahl4227.streckgrenze = c.beta_S;
        const SchubZeile4227& r = s.Bruch(Steg::Kopf(4), 1.0, 0.0, c.T);
        EXPECT_NEAR(c.T / 50.0, r.tau_T, 1e-12) << c.ak << " " << c.beta_S;
        EXPECT_NEAR(2.0 * r.tau_T, r.max[SCHUB4227_BUE_T].wert, 1e-12);
        EXPECT_NEAR(c.a_T, r.a_T, 1e-9) << c.ak << " " << c.beta_S;
        EXPECT_NEAR(c.a_summe, r.a_summe, 1e-9) << c.ak << " " << c.beta_S;
        EXPECT_EQ(0.0, r.a_Q);
    }
}

TEST(Schub4227, TiesGoToTorsionAndToTheFirstRow)
{
    // Shear alone: sigma_Q = 1.5 in row 0; torsion alone: sigma_T = sigma_QT = 1.5 in row 1.
    Steg s;
    const MaterialTeil1 k = Steg::Kopf(2);
    s.Gebrauch(k, 300.0);
    s.Gebrauch(k, 0.0, 75.0);
    EXPECT_NEAR(1.25, s.erg.eta_zug_art[0], 1e-9);
    EXPECT_NEAR(1.25, s.erg.eta_zug_art[1], 1e-9);
    EXPECT_EQ(1, s.erg.zeile_zug_art[1]);
    EXPECT_EQ(0, s.erg.zeile_zug_art[2]);  // the combined value of row 0 came first
    EXPECT_EQ(1, s.erg.zeile_zug);         // torsion, the combined one is not larger
    s.Gebrauch(k, 300.0);
    EXPECT_EQ(0, s.erg.zeile_zug_art[0]);
}

TEST(Schub4227, DegenerateSectionValuesGiveNoShearStress)
{
    Steg s;
    NW_Iy(s.inp.querschnitt.werte[1], 1) = 0.0;
    const SchubZeile4227& r = s.Gebrauch(Steg::Kopf(2), 300.0);
    for (int i = 0; i < BR_HZ_NIVEAUS; ++i) EXPECT_EQ(0.0, r.tau[i]) << i;
    EXPECT_EQ(0.0, r.max[SCHUB4227_ZUG_Q].wert);
    EXPECT_EQ(0.0, s.erg.eta_zug);
}

TEST(Schub4227, NormalStressThatIsNoNumberReachesThePrincipalCompression)
{
    // Zone a takes the strut angle from the principal tensile stress: a normal force that is no
    // number (a prestress of a tendon without modulus) leaves the angle undetermined, so the
    // stirrup design values and the principal compression of the row are no numbers either and
    // the compression verdict cannot pass on the default angle tan theta = 0.4.
    Steg s;
    Calc_Nachweis_Schubbruch_4227(&s.inp, nullptr, ZEILE_QZ, 1, 7, Steg::Kopf(4), 1.0, 0.0, std::nan(""),
                                  0.0, 0.0, 0.0, 0.0, 600.0, 0.0, &s.erg);
    const SchubZeile4227& r = s.erg.rows[s.erg.count - 1];
    EXPECT_EQ(0, r.zone_b);
    EXPECT_FALSE(std::isfinite(r.max[SCHUB4227_BUE_Q].wert));
    EXPECT_FALSE(std::isfinite(r.max[SCHUB4227_BUE_SUMME].wert));
    EXPECT_FALSE(std::isfinite(s.erg.eta_druck));
}

TEST(Schub4227DeathTest, DamagedRecordEndsTheProcess)
{
    ProofDir dir;  // the message log is written into the work folder
    Steg s;
    s.erg.count = -1;
    EXPECT_EXIT(s.Gebrauch(Steg::Kopf(2), 300.0), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(s.Bruch(Steg::Kopf(2), 1.0, 300.0), ::testing::ExitedWithCode(0), "");
    s.erg.count = 0;
}

}  // namespace

// DIN 4227 12.2, 12.3: the principal tensile stresses from shear are those of the web, not the
// bending stress of an extreme fibre (there S = 0 and tau_Q = 0). Q_z = 30 kN, M_y = +-15 kNm
// on the 30 x 100 rectangle: the edge in tension carries sigma_x = 1500 / 50 000 x 10 = 0.3 MN/m²
// and no shear stress, so sigma_1 = 0.3 there. The next level, 3.333 cm inside: sigma_x = 0.3 x
// 46.667 / 50 = 0.28, S = 30 x 3.3333 x 48.3333 = 4833.33 cm³, tau = 30 x 4833.33 / (30 x 2.5e6)
// x 10 = 0.019333, sigma_1 = 0.14 + sqrt(0.14² + 0.019333²) = 0.281329 MN/m², the largest of
// the web's levels; the centroid z = 50 is one of them.
TEST(Schub4227, PrincipalTensileStressesOfTheWebLeaveTheExtremeFibres)
{
    for (double My : {15.0, -15.0}) {
        SCOPED_TRACE(My);
        Steg s;
        Calc_Nachweis_Schub_4227(&s.inp, nullptr, SCHUB4227_GEBRAUCH, 0, ZEILE_QZ, 1, 7, Steg::Kopf(2), 0.0,
                                 0.0, My, 0.0, 0.0, 30.0, 0.0, &s.erg, 1);
        const SchubZeile4227& r = s.erg.rows[0];
        EXPECT_NEAR(0.3, std::max(r.sigma_Q[0], r.sigma_Q[30]), 1e-9);  // computed, not proved
        const SchubMaximum4227& q = r.max[SCHUB4227_ZUG_Q];
        EXPECT_NEAR(0.281329, q.wert, 1e-6);
        EXPECT_NEAR(4833.33, q.S[0], 0.01);
        EXPECT_NEAR(30.0, q.b, 1e-9);
        EXPECT_TRUE(std::fabs(q.z - 3.3333) < 1e-3 || std::fabs(q.z - 96.6667) < 1e-3) << q.z;
        bool schwerpunkt = false;
        for (double z : s.erg.z) schwerpunkt = schwerpunkt || std::fabs(z - 50.0) < 1e-9;
        EXPECT_TRUE(schwerpunkt);
    }
}

// A T-beam's levels: the one nearest to the junction of web and flange (the haunch ends on the
// web faces at z = 25) is moved onto it, 0.01 cm inside the web, the one nearest to the centroid
// (z_s = 41) onto that; levels in the flange (z < 25) are not the web's and hold no maximum of
// the principal tensile stresses, also where the flange's bending stress is the largest.
TEST(Schub4227, TBeamWebLevelsRunFromTheFlangeJunction)
{
    Steg s;
    double y[10] = {0, 100, 100, 65, 60, 60, 40, 40, 35, 0};
    double z[10] = {0, 0, 20, 20, 25, 100, 100, 25, 20, 20};
    for (int v = 0; v < 2; ++v) {
        NachweisWertesatz& w = s.inp.querschnitt.werte[v];
        s.inp.querschnitt.umriss[v] = {y, z, 10};
        w.typ = QUERSCHNITT_PLATTENBALKEN;
        NW_Ys(w, 1) = 50.0;
        NW_Zs(w, 1) = 41.0;
    }
    // Tension at the top: the flange's levels carry the largest sigma_x.
    Calc_Nachweis_Schub_4227(&s.inp, nullptr, SCHUB4227_GEBRAUCH, 0, ZEILE_QZ, 1, 7, Steg::Kopf(2), 300.0,
                             0.0, -30.0, 0.0, 0.0, 30.0, 0.0, &s.erg, 1);
    bool anschnitt = false, schwerpunkt = false;
    for (double zi : s.erg.z) {
        anschnitt = anschnitt || std::fabs(zi - 25.01) < 1e-9;
        schwerpunkt = schwerpunkt || std::fabs(zi - 41.0) < 1e-9;
    }
    EXPECT_TRUE(anschnitt);
    EXPECT_TRUE(schwerpunkt);
    const SchubZeile4227& r = s.erg.rows[0];
    for (int k : {SCHUB4227_ZUG_Q, SCHUB4227_ZUG_T, SCHUB4227_ZUG_QT}) {
        EXPECT_GE(r.max[k].z, 25.01 - 1e-9) << k;
        EXPECT_LT(r.max[k].z, 100.0) << k;
        EXPECT_NEAR(20.0, r.max[k].b, 1e-6) << k;  // the web's width
    }
}

// A T-beam whose web has no height (its haunches reach the soffit at z = 60): no level lies
// below the junction, so the levels of the section with a width and a static moment are the
// web's. Flange 100 x 20 cm, haunch 30 cm wide at z = 20 and 20 cm at z = 60. Section values
// of the outline by its polygon; Q_z = 300 kN gives at a level tau = Q S / (b I) with S the
// static moment below it: the largest of them is the maximum, a level's value, never the
// start value of the search.
TEST(Schub4227, TBeamWithoutWebHeightTakesItsLevelsWithWidth)
{
    Steg s;
    double y[10] = {0, 100, 100, 65, 60, 60, 40, 40, 35, 0};
    double z[10] = {0, 0, 20, 20, 60, 60, 60, 60, 20, 20};
    double A = 0.0, Sy = 0.0, Iyy = 0.0;  // about z = 0, by the polygon's edges
    for (int i = 0; i < 10; ++i) {
        const int j = (i + 1) % 10;
        const double c = y[i] * z[j] - y[j] * z[i];
        A += c / 2.0;
        Sy += c * (z[i] + z[j]) / 6.0;
        Iyy += c * (z[i] * z[i] + z[i] * z[j] + z[j] * z[j]) / 12.0;
    }
    A = std::fabs(A), Sy = std::fabs(Sy), Iyy = std::fabs(Iyy);
    const double zs = Sy / A, Iy = Iyy - A * zs * zs;
    EXPECT_NEAR(3000.0, A, 1e-9);           // 100 x 20 + 40 x (30 + 20) / 2
    EXPECT_NEAR(58666.0 / 3000.0, zs, 1e-3);
    for (int v = 0; v < 2; ++v) {
        NachweisWertesatz& w = s.inp.querschnitt.werte[v];
        s.inp.querschnitt.umriss[v] = {y, z, 10};
        w.typ = QUERSCHNITT_PLATTENBALKEN;
        w.hoehe = 60.0;
        NW_A(w, 1) = A * 1e-4;
        NW_Iy(w, 1) = Iy * 1e-4;
        NW_Ys(w, 1) = 50.0;
        NW_Zs(w, 1) = zs;
    }
    const SchubZeile4227& r = s.Gebrauch(Steg::Kopf(2), 300.0);
    const SchubMaximum4227& q = r.max[SCHUB4227_ZUG_Q];
    EXPECT_TRUE(std::isfinite(q.wert));
    EXPECT_GT(q.wert, 0.0);
    EXPECT_GT(q.b, 0.0);
    EXPECT_GT(q.z, 0.0);
    EXPECT_LT(q.z, 60.0);
    EXPECT_NEAR(300.0 * std::fabs(q.S[0]) / (q.b * Iy) * 10.0, q.wert, 1e-9);
    double groesster = 0.0;
    for (int i = 0; i < BR_HZ_NIVEAUS; ++i) groesster = std::max(groesster, std::fabs(r.tau[i]));
    EXPECT_NEAR(groesster, q.wert, 1e-9);
    EXPECT_GT(s.erg.eta_zug, 0.0);
}
