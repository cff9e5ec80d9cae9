// Principal tensile stresses of box girders: the thin-walled box and the shear stresses of the
// shear forces in its webs. Lengths m, forces kN, stresses MN/m2.
#include <gtest/gtest.h>

#include <cmath>

#include <cstring>

#include "bridge/proofs/brnach01.h"
#include "dozuriro/thin_walled/dwqb.h"
#include "bridge/proof_section/inpdaten.h"
#include "juvlib/juv_heap.h"
#include "bridge/testing/proof_fixture.h"

namespace {

// Box 2 m wide and 2 m high between the wall axes, cantilevers of 1 m; web 1 on the left.
const double kY[6] = {-1, 1, 1, -1, -2, 2};
const double kZ[6] = {1, 1, -1, -1, 1, 1};

void Levels(double* z)
{
    for (int i = 0; i < HAUPTZUG_NIVEAUS; ++i) z[i] = kZ[3] - i * (kZ[3] - kZ[0]) / 30.0;
}

TEST(Hauptzug, SymmetricBoxSharesTheShearForceEquallyBetweenItsWebs)
{
    const HauptzugKastenDicken t = {0.25, 0.4, 0.2, 0.4, 0.25, 0.25};
    ASSERT_EQ(0, Build_Hauptzug_Kastenmodell(kY, kZ, t));
    EXPECT_EQ(10, Dwqb_Export.knotenAnzahl);
    EXPECT_EQ(10, Dwqb_Export.linienAnzahl);
    EXPECT_EQ(1, Dwqb_Export.zellenAnzahl);
    double z[HAUPTZUG_NIVEAUS], tau1[HAUPTZUG_NIVEAUS], tau2[HAUPTZUG_NIVEAUS];
    Levels(z);
    const double Qz = 1000.0;
    Calc_Hauptzug_Steg_Schub(0, z, 0.0, Qz, tau1);
    Calc_Hauptzug_Steg_Schub(1, z, 0.0, Qz, tau2);
    double sum = 0.0;  // Simpson of tau t dz over web 1, h = 2/30
    for (int i = 0; i < HAUPTZUG_NIVEAUS; ++i) {
        EXPECT_NEAR(tau1[i], tau2[i], 1e-9);
        sum += (i == 0 || i == 30 ? 1.0 : i % 2 ? 4.0 : 2.0) * tau1[i] * 0.4;
    }
    sum *= (2.0 / 30.0) / 3.0;
    // Each web carries Qz / 2 = 500 kN = 0.5 MN (the shear flow keeps one sign over the web).
    EXPECT_NEAR(0.5, sum, 1e-6);
    // The largest shear stress lies near the centroid, not at the flanges.
    EXPECT_GT(tau1[15], tau1[0]);
    EXPECT_GT(tau1[15], tau1[30]);
    Init_DWQB();
}

TEST(Hauptzug, LevelsOutsideAWebGetNoShear)
{
    const HauptzugKastenDicken t = {0.25, 0.4, 0.2, 0.4, 0.25, 0.25};
    ASSERT_EQ(0, Build_Hauptzug_Kastenmodell(kY, kZ, t));
    double z[HAUPTZUG_NIVEAUS], tau[HAUPTZUG_NIVEAUS];
    for (int i = 0; i < HAUPTZUG_NIVEAUS; ++i) z[i] = 2.0 + i;
    Calc_Hauptzug_Steg_Schub(0, z, 100.0, 100.0, tau);
    for (double v : tau) EXPECT_EQ(0.0, v);
    Init_DWQB();
}

// ---- Levels, web centres, cut widths and static moments (cm) -----------------------------------

// T-beam 700 x 160 cm with an unsymmetric right haunch (point 3 at y = 600 instead of 560).
double kTy[10] = {0, 700, 700, 600, 450, 425, 275, 250, 140, 0};
double kTz[10] = {0, 0, 30, 30, 60, 160, 160, 60, 30, 30};

// Outline of a ring D = 80 cm around (40, 40), from its bottom point.
void Ring_80(double* y, double* z)
{
    for (int k = 0; k < 32; ++k) {
        y[k] = 40.0 + 40.0 * std::cos(M_PI / 2 + k * M_PI / 16);
        z[k] = 40.0 + 40.0 * std::sin(M_PI / 2 + k * M_PI / 16);
    }
}

TEST(Hauptzug, WebCentreFollowsTheFacesOfTheLevel)
{
    InpDatensatz inp;
    std::memset(&inp, 0, sizeof inp);
    NachweisQuerschnitt& nq = inp.querschnitt;
    nq.umriss[2] = {kTy, kTz, 10};
    nq.werte[2].typ = QUERSCHNITT_PLATTENBALKEN;
    nq.werte[2].hoehe = 160.0;
    double y[BR_NIVEAUS], z[BR_NIVEAUS];
    Calc_Stegmitte_Niveaus(&inp, 2, y, z);
    // z_i = 160 - 160 i / 30.
    EXPECT_DOUBLE_EQ(160.0, z[0]);
    EXPECT_NEAR(0.0, z[30], 1e-12);
    struct { int i; double z, y; } cases[] = {
        // below the haunches: faces 4-5 and 6-7, (433 + 267) / 2
        {6, 128.0, 350.0},
        // in the haunches: faces 3-4 at y = 600 - 2/30 x 150 = 590 and 7-8 at 140 + 2/30 x 110
        {24, 32.0, (590.0 + 140.0 + 2.0 / 30.0 * 110.0) / 2.0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.z, z[c.i], 1e-9) << c.i;
        EXPECT_NEAR(c.y, y[c.i], 1e-9) << c.i;
    }

    // Ring D = 80 cm (outline from its bottom point): depths i D / 30 from the top, centre y 40.
    double ry[32], rz[32];
    Ring_80(ry, rz);
    nq.umriss[2] = {ry, rz, 32};
    nq.werte[2].typ = QUERSCHNITT_KREISRING;
    nq.werte[2].hoehe = 80.0;
    Calc_Stegmitte_Niveaus(&inp, 2, y, z);
    EXPECT_NEAR(0.0, z[0], 1e-12);
    EXPECT_NEAR(40.0, z[15], 1e-12);
    EXPECT_NEAR(80.0, z[30], 1e-12);
    EXPECT_NEAR(40.0, y[15], 1e-12);
}

TEST(Hauptzug, CutWidthsAndStaticMomentsOfThePartBeyondTheCut)
{
    double niveaus[BR_NIVEAUS], b[BR_NIVEAUS], Sy[BR_NIVEAUS], Sz[BR_NIVEAUS];
    for (int i = 0; i < BR_NIVEAUS; ++i) niveaus[i] = 160.0 - i * 160.0 / 30.0;
    Calc_Schnittbreiten_Statische_Momente(QUERSCHNITT_PLATTENBALKEN, kTy, kTz, 0.0, 0.0, niveaus, b, Sy, Sz,
                                          160.0, 0.0);
    // Level 6 (z = 128): web 433 - 267 = 166 cm; the trapezoid below (166 / 150 cm, 32 cm high)
    // has A = 5056 cm2 and its centroid 32 (166 + 300) / (3 x 316) = 15.730 cm below the cut.
    EXPECT_NEAR(166.0, b[6], 1e-9);
    EXPECT_NEAR(5056.0 * (128.0 + 32.0 * 466.0 / 948.0), Sy[6], 1e-6);
    EXPECT_NEAR(5056.0 * 350.0, Sz[6], 1e-6);
    // The bottom edge: width 150, nothing below.
    EXPECT_NEAR(150.0, b[0], 1e-9);
    EXPECT_NEAR(0.0, Sy[0], 1e-9);

    // Full disc D = 80 cm about its centre: at the centre b = D and S = -(2/3) r3 (upper half
    // above the centre, z downwards); at 20 cm depth b = 2 sqrt(40^2 - 20^2).
    double d[BR_NIVEAUS];
    for (int i = 0; i < BR_NIVEAUS; ++i) d[i] = i * 80.0 / 30.0;
    Calc_Schnittbreiten_Statische_Momente(QUERSCHNITT_KREISRING, nullptr, nullptr, 40.0, 40.0, d, b, Sy, Sz,
                                          80.0, 0.0);
    EXPECT_NEAR(80.0, b[15], 1e-9);
    EXPECT_NEAR(-2.0 / 3.0 * 64000.0, Sy[15], 1e-6);
    EXPECT_NEAR(0.0, Sz[15], 1e-9);
    EXPECT_NEAR(2.0 * std::sqrt(1600.0 - 4.0 / 9.0 * 1600.0), b[5], 1e-9);  // 26.67 cm above the centre
    EXPECT_EQ(0.0, b[0]);
    EXPECT_EQ(0.0, b[30]);
}

// ---- The proof ---------------------------------------------------------------------------------

// Rectangle b = 30 cm, h = 50 cm, C30/37 (f_ctk;0.05 = 0.7 x 0.30 x 30^(2/3) = 2.9 x 0.7 =
// 2.03 MN/m2); value set 1: A = 0.15 m2, I_y = 312500 cm4, I_z = 112500 cm4 (stored x 1e-4),
// W_T = 10000 cm3.
struct Rechteck {
    InpDatensatz inp;
    double y[4] = {0, 30, 30, 0}, z[4] = {0, 0, 50, 50};
    HauptzugErgebnis erg;
    Rechteck()
    {
        std::memset(&inp, 0, sizeof inp);
        std::memset(&erg, 0, sizeof erg);
        NachweisQuerschnitt& nq = inp.querschnitt;
        for (int v = 0; v < NW_VARIANTEN; ++v) {
            nq.umriss[v] = {y, z, 4};
            NachweisWertesatz& w = nq.werte[v];
            w.typ = QUERSCHNITT_RECHTECK;
            w.hoehe = 50.0;
            w.wt = 10000.0;
            NW_A(w, 1) = 0.15;
            NW_Iy(w, 1) = 31.25;
            NW_Iz(w, 1) = 11.25;
            NW_Ys(w, 1) = 15.0;
            NW_Zs(w, 1) = 25.0;
        }
        nq.material.beton.f_ck = 30000.0;
        nq.stege.anzahl = 1;
    }
    ~Rechteck() { JUVFree(__FILE__, __LINE__, "test", erg.rows); }
    HauptzugZeile& Lauf(double N, double T, double My, double Qy, double Qz, double winkel = 0.0)
    {
        EXPECT_EQ(0, Calc_Nachweis_Hauptzugspannungen(&inp, nullptr, 1, 3, 1, 7, N, T, My, 0.0, Qy, Qz, winkel,
                                                      &erg));
        return erg.rows[erg.count - 1];
    }
};

TEST(HauptzugNachweis, RectangleTakesShearAndNormalStressesAtItsLevels)
{
    // tau_max = 1.5 Q / (b h) = 1.5 x 100 kN / 0.15 m2 = 1.0 MN/m2 at the centroid (level 15);
    // at level 5 (h / 3 from the centroid) 1 - (2/3)^2 = 5/9 of it.
    struct { const char* name; double N, T, My, Qy, Qz, winkel; int level; double sigma; } cases[] = {
        {"Qz", 0, 0, 0, 0, 100, 0, 15, 1.0},
        {"Qz at h/3", 0, 0, 0, 0, 100, 0, 5, 5.0 / 9.0},
        {"Qz at the bottom", 0, 0, 0, 0, 100, 0, 0, 0.0},
        {"angle pi/2 turns Qy into Qz", 0, 0, 0, 10, 0, M_PI / 2, 15, 0.1},
        // N = -1500 kN: sigma = -10 MN/m2; sigma_1 = -5 + sqrt(25 + 1)
        {"compression", -1500, 0, 0, 0, 100, 0, 15, -5.0 + std::sqrt(26.0)},
        // My = 100 kNm: sigma = 100 x 0.25 / 0.003125 = 8000 kN/m2 at the bottom, -8 at the top
        {"bending bottom", 0, 0, 100, 0, 0, 0, 0, 8.0},
        {"bending top", 0, 0, 100, 0, 0, 0, 30, 0.0},
        // T = 10 kNm: tau_T = 10 x 1000 / 10000 = 1 MN/m2 at every level
        {"torsion", 0, 10, 0, 0, 0, 0, 0, 1.0},
        {"torsion and Qz", 0, 10, 0, 0, 100, 0, 15, 2.0},
    };
    for (const auto& c : cases) {
        Rechteck r;
        HauptzugZeile& z = r.Lauf(c.N, c.T, c.My, c.Qy, c.Qz, c.winkel);
        EXPECT_NEAR(c.sigma, z.sigma_1[0][c.level], 1e-9) << c.name;
        EXPECT_NEAR(2.03, r.erg.f_ctk005, 1e-12) << c.name;
        EXPECT_NEAR(z.steg[0].sigma_1 / 2.03, z.eta_hz, 1e-12) << c.name;
    }
    // The governing level of Qz alone: the centroid with its cut values.
    Rechteck r;
    HauptzugZeile& z = r.Lauf(0, 0, 0, 0, 100);
    EXPECT_EQ(-1, z.gelistet);
    EXPECT_EQ(3, z.leitgroesse);
    EXPECT_EQ(1, z.maximum);
    EXPECT_NEAR(1.0, z.steg[0].sigma_1, 1e-9);
    EXPECT_NEAR(25.0, z.steg[0].niveau, 1e-9);
    EXPECT_NEAR(30.0, z.steg[0].breite, 1e-9);
    EXPECT_NEAR(30.0 * 25.0 * 12.5, z.steg[0].S_y, 1e-6);  // 9375 cm3
    EXPECT_NEAR(-1.0, z.steg[0].tau, 1e-9);
    EXPECT_NEAR(50.0, r.erg.niveaus[0], 1e-12);
    EXPECT_EQ(0.0, z.steg_massgebend);
}

TEST(HauptzugNachweis, EveryCallAddsARowAndTheLargestUtilisationGoverns)
{
    Rechteck r;
    r.Lauf(0, 0, 0, 0, 100);
    r.Lauf(0, 0, 0, 0, 200);
    r.Lauf(0, 0, 0, 0, 50);
    ASSERT_EQ(3, r.erg.count);
    EXPECT_EQ(1, r.erg.governing);
    EXPECT_NEAR(2.0 / 2.03, r.erg.eta_max, 1e-12);
    EXPECT_NEAR(0.5 / 2.03, r.erg.rows[2].eta_hz, 1e-12);

    // Without tensile strength the utilisations stay as they were.
    Rechteck k;
    k.inp.querschnitt.material.beton.f_ck = 0.0;
    HauptzugZeile& z = k.Lauf(0, 0, 0, 0, 100);
    EXPECT_EQ(0.0, z.eta_hz);
    EXPECT_EQ(0.0, k.erg.eta_max);
}

TEST(HauptzugNachweis, SolidDiscTakesFourThirdsOfTheMeanShear)
{
    // D = 0.8 m: tau = 4/3 Q / A = 4/3 x 100 / 0.50265 = 265.26 kN/m2 at the centre.
    Rechteck r;
    double ry[32], rz[32];
    Ring_80(ry, rz);
    for (int v = 0; v < NW_VARIANTEN; ++v) {
        NachweisWertesatz& w = r.inp.querschnitt.werte[v];
        r.inp.querschnitt.umriss[v] = {ry, rz, 32};
        w.typ = QUERSCHNITT_KREISRING;
        w.hoehe = 80.0;
        NW_A(w, 1) = M_PI * 0.16;
        NW_Iy(w, 1) = NW_Iz(w, 1) = M_PI * std::pow(80.0, 4) / 64.0 * 1e-4;
        NW_Ys(w, 1) = NW_Zs(w, 1) = 40.0;
    }
    HauptzugZeile& z = r.Lauf(0, 0, 0, 0, 100);
    EXPECT_NEAR(4.0 / 3.0 * 100.0 / (M_PI * 0.16) * 0.001, z.sigma_1[0][15], 1e-9);
    EXPECT_NEAR(40.0, z.steg[0].niveau, 1e-9);
}

// Box: vertical webs 40 cm wide at y = -120..-80 (web 1) and 80..120 (web 2), 200 cm high;
// top flange 25 cm, bottom flange 20 cm, cantilever tips at y = -300 and 300.
struct Kasten : Rechteck {
    double uy[17] = {}, uz[17] = {};
    Kasten()
    {
        NachweisQuerschnitt& nq = inp.querschnitt;
        uy[4] = uy[5] = 300.0, uz[5] = 25.0;
        uy[15] = uy[16] = -300.0, uz[15] = 25.0;
        for (int v = 0; v < NW_VARIANTEN; ++v) {
            nq.umriss[v] = {uy, uz, 17};
            NachweisWertesatz& w = nq.werte[v];
            w.typ = QUERSCHNITT_HOHLKASTEN;
            w.hoehe = 200.0;
            w.wt = 0.0;
            NW_Ys(w, 1) = 0.0;
            NW_Zs(w, 1) = 100.0;
            w.teilDicke[1] = w.teilDicke[3] = 25.0;
            w.teilDicke[2] = w.teilDicke[5] = 20.0;
            w.teilDicke[0] = w.teilDicke[4] = 25.0;
        }
        const double ecken[2][8] = {{-120, -80, -80, -120, 0, 0, 200, 200}, {80, 120, 120, 80, 0, 0, 200, 200}};
        for (int s = 0; s < 2; ++s)
            for (int i = 0; i < 8; ++i) nq.stege.steg[s][i] = ecken[s][i];
        nq.stege.anzahl = 2;
    }
    ~Kasten() { Init_DWQB(); }
};

TEST(HauptzugNachweis, BoxWebsTakeTheShearOfTheThinWalledModel)
{
    Kasten k;
    HauptzugZeile& z = k.Lauf(0, 0, 0, 0, 1000);
    // Nodes on the wall axes (m): web 1 at y = -1.0, top flange axis 0.125, bottom 1.9.
    ASSERT_EQ(10, Dwqb_Export.knotenAnzahl);
    const double ky[6] = {-1.0, 1.0, 1.0, -1.0, -3.0, 3.0}, kz[6] = {0.125, 0.125, 1.9, 1.9, 0.125, 0.125};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(ky[i], Dwqb_Export.knotenY[i], 1e-6) << i;
        EXPECT_NEAR(kz[i], Dwqb_Export.knotenZ[i], 1e-6) << i;
    }
    EXPECT_NEAR(0.4f, Dwqb_Export.linienDicke[5], 1e-6);
    EXPECT_NEAR(0.25f, Dwqb_Export.linienDicke[0], 1e-6);
    EXPECT_NEAR(0.2f, Dwqb_Export.linienDicke[4], 1e-6);
    // Levels from the bottom flange axis up to the top one.
    EXPECT_NEAR(190.0, k.erg.niveaus[0], 1e-9);
    EXPECT_NEAR(12.5, k.erg.niveaus[30], 1e-9);
    // No normal stress: sigma_1 = |tau|; both webs alike, and Simpson of tau t dz over one web
    // carries Qz / 2 = 0.5 MN.
    double sum = 0.0;
    for (int i = 0; i < BR_NIVEAUS; ++i) {
        EXPECT_NEAR(z.sigma_1[0][i], z.sigma_1[1][i], 1e-9) << i;
        sum += (i == 0 || i == 30 ? 1.0 : i % 2 ? 4.0 : 2.0) * z.sigma_1[0][i] * 0.4;
    }
    EXPECT_NEAR(0.5, sum * (1.775 / 30.0) / 3.0, 1e-3);
    EXPECT_NEAR(40.0, z.steg[0].breite, 1e-9);
    EXPECT_EQ(0.0, z.steg[0].S_y);
    EXPECT_GT(z.steg[0].sigma_1, 0.0);
    EXPECT_NEAR(z.steg[0].sigma_1 / 2.03, z.eta_hz, 1e-12);
    EXPECT_EQ(0.0, z.steg_massgebend);  // web 1 on ties
}

TEST(HauptzugNachweis, MoreThanTwoWebsCountAsTwo)
{
    // Mz = 1000 kNm with I_z = 1 m4 (stored 1e4): sigma = 1000 x 1.0 m / 1 m4 = 1 MN/m2 at the
    // centre of web 2 (y = 100 cm), -1 in web 1; My = 500 kNm adds 500 x 0.9 / 1 = 0.45 at the
    // bottom level z = 190 cm.
    for (int stege : {2, 3}) {
        Kasten k;
        k.inp.querschnitt.stege.anzahl = stege;
        for (NachweisWertesatz& w : k.inp.querschnitt.werte) {
            NW_Iy(w, 1) = NW_Iz(w, 1) = 1e4;
            NW_A(w, 1) = 1.0;
        }
        EXPECT_EQ(0, Calc_Nachweis_Hauptzugspannungen(&k.inp, nullptr, 1, 3, 1, 7, 0, 0, 500, 1000, 0, 0, 0,
                                                      &k.erg));
        HauptzugZeile& z = k.erg.rows[0];
        EXPECT_NEAR(1.45, z.sigma_1[1][0], 1e-9) << stege;
        EXPECT_NEAR(0.0, z.sigma_1[0][0], 1e-9) << stege;  // -0.55 compression
        EXPECT_NEAR(1.45 / 2.03, z.eta_hz, 1e-12) << stege;
        EXPECT_EQ(1.0, z.steg_massgebend) << stege;
    }
}

TEST(HauptzugNachweisDeathTest, DamagedRecordEndsTheProcess)
{
    ProofDir dir;  // the message log is written into the work folder
    Rechteck r;
    r.erg.count = -1;
    EXPECT_EXIT(Calc_Nachweis_Hauptzugspannungen(&r.inp, nullptr, 1, 3, 1, 7, 0, 0, 0, 0, 0, 100, 0, &r.erg),
                ::testing::ExitedWithCode(0), "");
    r.erg.count = 0;
}

} // namespace
