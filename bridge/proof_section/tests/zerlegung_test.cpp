// Decomposition of the proof section: integrals, extent, cut outlines of the effective widths,
// flange parts, web values, torsion moduli and core (lengths cm, areas cm² or m² as stated).
#include "br_zerlegung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "proof_fixture.h"

namespace {

const double kPi = 3.14159265358979323846;

// The proof section of a default library section, outline in all three variants.
struct Zerlegung {
    Bibliotheksquerschnitt lib;
    InpDatensatz inp;
    NachweisQuerschnitt& nq = inp.querschnitt;
    explicit Zerlegung(int shape) : lib(shape)
    {
        Setup_Proof_Section(&inp, lib.q);
        for (int k = 0; k < 4; ++k) nq.stege.steg[0][STEG_RAND + k] = 5.0;
        Calc_Nachweis_Eckpunkte(&inp, &lib.q);
    }
    ~Zerlegung() { Free_NachweisQuerschnitt(&inp); }
    void Breiten(std::initializer_list<double> b_eff) { Set_Stored_Widths(&nq, b_eff); }
    int Run(bool breiten = true)
    {
        return Decompose_NachweisQuerschnitt(nq.umriss, nq.werte, 0, breiten ? nq.mitwBreite : nullptr,
                                             &nq.stege);
    }
};

}  // namespace

TEST(Decomposition, EmptyOutlineGivesTheSentinelExtent)
{
    Zerlegung z(QUERSCHNITT_RECHTECK);
    for (NachweisUmriss& u : z.nq.umriss) u.anzahl = 0;
    EXPECT_EQ(z.Run(), 3);
    for (const NachweisWertesatz& w : z.nq.werte) {
        EXPECT_EQ(w.hoehe, -2e11);
        EXPECT_EQ(w.breite, -2e11);
        EXPECT_EQ(w.sy, 0.0);
        EXPECT_EQ(w.werte[0][1], 0.0);
    }
}

TEST(Decomposition, RectangleIntegralsWebAndTorsion)
{
    // 80 x 120 cm from the origin: A = 0.96 m², Sy = 80 120²/2 = 576 000 cm³, Sz = 120 80²/2 =
    // 384 000 cm³, Iy = 80 120³/3 = 46 080 000 cm⁴, Iz = 120 80³/3 = 20 480 000 cm⁴ about the origin.
    Zerlegung z(QUERSCHNITT_RECHTECK);
    z.Run(false);
    for (const NachweisWertesatz& w : z.nq.werte) {
        EXPECT_NEAR(NW_A(w, 1), 0.96, 1e-12);
        EXPECT_NEAR(w.sy, 0.576, 1e-12);
        EXPECT_NEAR(w.sz, 0.384, 1e-12);
        EXPECT_NEAR(w.werte[0][1], 0.4608, 1e-12);
        EXPECT_NEAR(w.werteZ[0][0], 0.2048, 1e-12);
        EXPECT_EQ(NW_Ys(w, 1), 40.0);
        EXPECT_EQ(NW_Zs(w, 1), 60.0);
        EXPECT_EQ(w.umfang, 400.0);
        EXPECT_EQ(w.hoehe, 120.0);
        EXPECT_EQ(w.anzKragarme, 0);
        // W_T of the rectangle 120 x 80: r = 1.5, k = 1 - 0.63/1.5 + 0.052/1.5⁵ = 0.5868477,
        // eta = 1 - 0.65/4.375 = 0.8514286, W = k 120 80² / (3 eta) = 176 448.18 cm³.
        EXPECT_NEAR(w.wt, 176448.18, 0.01);
        // Core with 5 cm all round: 70 x 110, A_k 7700, u_k 360, d 70, t_k 70/6, W 7700 70/3.
        EXPECT_EQ(w.ak, 7700.0);
        EXPECT_EQ(w.uk, 360.0);
        EXPECT_NEAR(w.tk, 70.0 / 6.0, 1e-12);
        EXPECT_NEAR(w.wtk, 179666.6667, 1e-3);
    }
    const double* s = z.nq.stege.steg[0];
    EXPECT_EQ(z.nq.stege.anzahl, 1);
    EXPECT_NEAR(s[STEG_FLAECHE], 0.96, 1e-12);
    EXPECT_EQ(s[STEG_BREITE], 80.0);
    EXPECT_EQ(s[STEG_HOEHE], 120.0);
    EXPECT_EQ(s[STEG_UMFANG], 400.0);
    double iy = 0, iz = 0, sy = 0, sz = 0, a = 0;
    EXPECT_EQ(Calc_Polygon_Integrals(z.lib.q.konturY, z.lib.q.konturZ, 4, &iy, &iz, &sy, &sz, &a), 1);
    EXPECT_NEAR(a, 0.96, 1e-12);
    EXPECT_NEAR(iz, 0.2048, 1e-12);
}

TEST(Decomposition, TBeamOverhangWithoutWidthVanishes)
{
    // Default T-beam: flange 0..700 x 30, haunches to the web faces at 250 and 450 (z 60), web
    // 275..425 at z 160. Left b_eff 0, right 100: the cut at y 550 lies on the haunch 3-4, where
    // z = 30 + 30 (560 - 550)/110 = 32.727.
    Zerlegung z(QUERSCHNITT_PLATTENBALKEN);
    z.Breiten({0.0, 100.0});
    z.Run();
    for (int v = 1; v < 3; ++v) {
        const NachweisUmriss& u = z.nq.umriss[v];
        ASSERT_EQ(u.anzahl, 10);
        EXPECT_EQ(u.y[0], 250.0);
        EXPECT_EQ(u.z[0], 0.0);
        for (int p : {8, 9}) {
            EXPECT_EQ(u.y[p], 250.0) << p;  // down the web face line
            EXPECT_EQ(u.z[p], 60.0) << p;
        }
        EXPECT_NEAR(u.y[1], 550.0, 1e-9);
        EXPECT_NEAR(u.y[2], 550.0, 1e-9);
        EXPECT_NEAR(u.z[2], 32.727272727, 1e-6);
        EXPECT_NEAR(u.z[3], u.z[2], 1e-12);  // the haunch start at the cut point
        // 200 x 60 + (200 + 150)/2 x 100 + 100 x 32.727 + 100 x 27.273 / 2 = 34 136.36 cm².
        EXPECT_NEAR(NW_A(z.nq.werte[v], 1), 3.413636, 1e-5);
        EXPECT_EQ(z.nq.werte[v].teilFlaeche[0], 0.0);
    }
    // Variant 0 keeps both 250 cm flanges: area 700 30 + haunches + web.
    EXPECT_EQ(z.nq.umriss[0].y[0], 0.0);
    EXPECT_GT(z.nq.werte[0].teilFlaeche[0], 0.0);
}

TEST(Decomposition, ISectionAndBoxOverhangsWithoutWidthStay)
{
    Zerlegung i(QUERSCHNITT_DOPPELT);
    i.Breiten({0.0, -5.0, 0.0, 0.0});
    i.Run();
    // 300 x 30 twice and a 100 x 70 web: 2.5 m² in every variant.
    for (const NachweisWertesatz& w : i.nq.werte) EXPECT_NEAR(NW_A(w, 1), 2.5, 1e-12);
    EXPECT_EQ(i.nq.umriss[1].y[0], 0.0);
    // A 50 cm top-left width cuts 50 x 30 off: 2.35 m².
    i.Breiten({50.0, 0.0, 0.0, 0.0});
    i.Run();
    EXPECT_NEAR(NW_A(i.nq.werte[1], 1), 2.35, 1e-12);
    EXPECT_EQ(i.nq.umriss[1].y[11], 50.0);

    Zerlegung b(QUERSCHNITT_HOHLKASTEN);
    b.Breiten({0.0, 0.0, 0.0, 0.0, 0.0, 0.0});
    b.Run();
    EXPECT_EQ(b.nq.umriss[1].anzahl, 36);
    EXPECT_EQ(NW_A(b.nq.werte[1], 1), NW_A(b.nq.werte[0], 1));  // cm² for the box
    EXPECT_EQ(b.nq.werte[0].wt, 0.0);
    EXPECT_EQ(b.nq.stege.anzahl, 2);
}

TEST(Decomposition, CutBottomSlabGivesThe37PointBox)
{
    // Default box: bottom slab 40 cm (z 271..311), its left half from the haunch start at -200 to
    // the axis. A width of 100 cuts at y -100 on the slab top (27-28): the strip 100 x 40 leaves,
    // and the outline runs 26 -> T' and T'' -> old 30, past the haunch ends (-180, 271) and
    // (180, 271): the triangles (-200,251) (-180,271) (-100,271) of 800 cm² and (0,271) (180,271)
    // (200,251) of 1800 cm² stay concrete.
    Zerlegung b(QUERSCHNITT_HOHLKASTEN);
    b.Breiten({0.0, 0.0, 100.0, 0.0, 0.0, 0.0});
    b.Run();
    const NachweisUmriss& u = b.nq.umriss[1];
    ASSERT_EQ(u.anzahl, 37);
    EXPECT_NEAR(u.y[27], -100.0, 1e-9);
    EXPECT_NEAR(u.z[27], 271.0, 1e-9);
    EXPECT_NEAR(u.y[28], -100.0, 1e-9);
    EXPECT_NEAR(u.z[28], 311.0, 1e-9);
    EXPECT_EQ(u.y[29], 0.0);  // the right half is not cut: point 10 and point 28
    EXPECT_EQ(u.z[29], 311.0);
    EXPECT_EQ(u.z[30], 271.0);
    for (int p = 30; p <= 35; ++p) {
        EXPECT_EQ(u.y[p + 1], b.lib.q.konturY[p]) << p;
        EXPECT_EQ(u.z[p + 1], b.lib.q.konturZ[p]) << p;
    }
    const NachweisWertesatz &w0 = b.nq.werte[0], &w1 = b.nq.werte[1];
    EXPECT_NEAR(NW_A(w1, 1), NW_A(w0, 1) - 4000.0 + 800.0 + 1800.0, 1e-6);
    // Part 3 (top slab, right half) reads the former points 33-35 at 34-36: 230 x 28 plus the
    // haunch triangle 130 x 17 / 2 = 7545 cm², depth 45, as in the uncut variant.
    EXPECT_NEAR(w0.teilFlaeche[3], 7545.0, 1e-9);
    EXPECT_NEAR(w1.teilFlaeche[3], 7545.0, 1e-9);
    EXPECT_EQ(w1.teilTiefe[3], 45.0);
    EXPECT_EQ(w1.teilBreite[3], 230.0);
    // The core takes the 15 cell points 21-35: what the section loses the cell gains, so
    // (A_cell + A) and the core area stay those of the uncut box.
    EXPECT_NEAR(w1.ak, w0.ak, 1e-6);
}

TEST(Decomposition, CircularRingValuesAndCore)
{
    // D = 80, d_i = 0: A = pi 40² = 0.502655 m², u = 80 pi; W_T = pi 20² 80 = 100 530.96 cm³; core
    // with c = 5: pi (35² - 5²) = 3769.91, u_k = 70 pi, d = 70, W_T,k = 3769.91 70 / 3.
    Zerlegung z(QUERSCHNITT_KREISRING);
    const double* s = z.nq.stege.steg[0];
    // The web square of side (40 - 0) 1.772453851 about the centre (40, 40).
    EXPECT_NEAR(s[STEG_BREITE], 70.898154, 1e-6);
    EXPECT_NEAR(s[STEG_Y + 0], 40.0 - 35.449077, 1e-6);
    z.Run();
    const NachweisWertesatz& w = z.nq.werte[0];
    EXPECT_NEAR(NW_A(w, 1), 0.50265482, 1e-8);
    EXPECT_NEAR(w.umfang, 80.0 * kPi, 1e-9);
    EXPECT_EQ(NW_Ys(w, 1), 40.0);
    EXPECT_EQ(w.hoehe, 80.0);
    EXPECT_NEAR(w.wt, 100530.96, 0.01);
    EXPECT_NEAR(w.ak, 3769.911184, 1e-5);
    EXPECT_NEAR(w.uk, 70.0 * kPi, 1e-9);
    EXPECT_NEAR(w.wtk, 87964.594, 1e-3);
    // The web keeps the centre and square side of the corners step.
    EXPECT_EQ(s[STEG_YS], 40.0);
    EXPECT_NEAR(s[STEG_HOEHE], 70.898154, 1e-6);
    EXPECT_EQ(s[STEG_RAND + 0], s[STEG_RAND + 1]);

    // A type outside 0..4: no type values and no torsion.
    for (NachweisWertesatz& x : z.nq.werte) x.typ = 7;
    z.Run();
    EXPECT_EQ(z.nq.werte[0].wt, 0.0);
    EXPECT_EQ(z.nq.werte[0].tk, 0.0);
    EXPECT_EQ(z.nq.werte[0].wtk, 0.0);
}
