// Decomposition of the proof section: integrals, extent, cut outlines of the effective widths,
// flange parts, web values, torsion moduli and core (lengths cm, areas cm² or m² as stated).
#include "bridge/proof_section/br_zerlegung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "bridge/proof_section/br_geometrie.h"
#include "bridge/testing/proof_fixture.h"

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

TEST(Decomposition, TBeamWebOfHeightZeroKeepsItsBottomWidthForTheCore)
{
    // The default T-beam with its web ending at the haunches' foot (z 60): the faces 4-5 and
    // 6-7 horizontal. The torsion core (DIN 4227 12.3.2, Bild 9) is the web's rectangle of its
    // bottom width y5 - y6 over the height 60 less 5 cm all round; a web narrower than the
    // 10 cm of the bars leaves no core.
    const struct {
        double y5, y6, ak, uk, d;
    } kFaelle[] = {
        {425.0, 275.0, 140.0 * 50.0, 2.0 * (140.0 + 50.0), 50.0},  // 150 wide: 140 x 50, d 50
        {354.0, 346.0, 0.0, 0.0, 0.0},                             // 8 wide: none
    };
    for (const auto& f : kFaelle) {
        Zerlegung z(QUERSCHNITT_PLATTENBALKEN);
        NachweisUmriss& u = z.nq.umriss[0];
        u.y[5] = f.y5, u.y[6] = f.y6;
        u.z[5] = u.z[6] = 60.0;
        z.Run(false);
        const NachweisWertesatz& w = z.nq.werte[0];
        EXPECT_EQ(w.hoehe, 60.0);
        EXPECT_NEAR(w.ak, f.ak, 1e-9) << f.y5;
        EXPECT_NEAR(w.uk, f.uk, 1e-9) << f.y5;
        EXPECT_NEAR(w.tk, f.d / 6.0, 1e-12) << f.y5;
        EXPECT_NEAR(w.wtk, f.ak * f.d / 3.0, 1e-6) << f.y5;
        EXPECT_TRUE(std::isfinite(w.wt) && w.wt > 0.0) << f.y5;
    }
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

TEST(Decomposition, CutBottomSlabKeepsTheHaunchEnds)
{
    // Default box: bottom slab 40 cm (z 271..311), lower haunches (-200,251)-(-180,271) and
    // (180,271)-(200,251). A width of 100 cuts the left half at y -100 on the slab top (27-28):
    // the outline keeps the haunch end 27, goes from the cut down to the bottom face, along it
    // to the axis (the right half is not cut: points 10 and 28) and on past the haunch end 29.
    Zerlegung b(QUERSCHNITT_HOHLKASTEN);
    b.Breiten({0.0, 0.0, 100.0, 0.0, 0.0, 0.0});
    b.Run();
    const NachweisUmriss& u = b.nq.umriss[1];
    ASSERT_EQ(u.anzahl, 39);
    const double erwartet[6][2] = {{-180, 271}, {-100, 271}, {-100, 311},
                                   {0, 311},    {0, 271},    {180, 271}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(u.y[27 + i], erwartet[i][0], 1e-9) << 27 + i;
        EXPECT_NEAR(u.z[27 + i], erwartet[i][1], 1e-9) << 27 + i;
    }
    for (int p = 30; p <= 35; ++p) {
        EXPECT_EQ(u.y[p + 3], b.lib.q.konturY[p]) << p;
        EXPECT_EQ(u.z[p + 3], b.lib.q.konturZ[p]) << p;
    }
    // Only the strip 100 x 40 leaves: the gross 90 611 cm² (shoelace sum of the integer
    // outline) less 4000.
    const NachweisWertesatz &w0 = b.nq.werte[0], &w1 = b.nq.werte[1];
    EXPECT_NEAR(NW_A(w0, 1), 90611.0, 1e-6);
    EXPECT_NEAR(NW_A(w1, 1), 90611.0 - 4000.0, 1e-6);
    // Part 3 (top slab, right half) reads the former points 33-35 at 36-38: 230 x 28 plus the
    // haunch triangle 130 x 17 / 2 = 7545 cm², depth 45, as in the uncut variant.
    EXPECT_NEAR(w0.teilFlaeche[3], 7545.0, 1e-9);
    EXPECT_NEAR(w1.teilFlaeche[3], 7545.0, 1e-9);
    EXPECT_EQ(w1.teilTiefe[3], 45.0);
    EXPECT_EQ(w1.teilBreite[3], 230.0);
    // The core takes the cell points 21-38: what the section loses the cell gains, so the core
    // area stays that of the uncut box; its perimeter runs along the slab top, not down the cut.
    EXPECT_NEAR(w1.ak, w0.ak, 1e-6);
    EXPECT_NEAR(w1.uk, w0.uk, 1e-9);
    EXPECT_NEAR(w1.tk, w0.tk, 1e-12);
}

TEST(Decomposition, CutBottomSlabIsTheGrossSectionLessTheClippedStrip)
{
    // Gross default box (shoelace sums of its integer outline, cm): A = 90 611, S = int z dA =
    // 10 969 362, int z² dA = 2 490 099 572.83 about z = 0, int y dA = 0 (the issue lists
    // 90 611 cm² and 116 215 dm⁴ about the centroid). The cut removes, below the cell (z 271..311):
    // - widths 100 and 150, cuts at y -100 and +50 on the level slab top: the rectangle
    //   -100..50: A 6000, S 6000 x 291, int z² = 150 (311³ - 271³)/3 = 508 886 000,
    //   int y = 6000 x (-25);
    // - width 10, cut at y -190 within the haunch (its line z = y + 451, cut point (-190, 261)):
    //   the rectangle -190..0 (A 7600, S 2 211 600, int z² = 190 (311³ - 271³)/3, int y =
    //   7600 x (-95)) and the haunch corner (-190,261) (-180,271) (-190,271) (A 50, centroid
    //   (-186.667, 267.667), int z² = 3 582 550).
    const double gA = 90611.0, gS = 10969362.0, gI = 14940597437.0 / 6.0;
    const double streifen = (311.0 * 311 * 311 - 271.0 * 271 * 271) / 3.0;
    const struct {
        double links, rechts;
        double A, S, I, Sz;
        double voute_y, voute_z;  // point 27
    } kFaelle[] = {
        {100.0, 150.0, gA - 6000.0, gS - 6000.0 * 291, gI - 150.0 * streifen, 6000.0 * 25, -180, 271},
        {10.0, 0.0, gA - 7650.0, gS - 2211600.0 - 50.0 * 803 / 3, gI - 190.0 * streifen - 3582550.0,
         7600.0 * 95 + 50.0 * 560 / 3, -190, 261},
    };
    for (const auto& f : kFaelle) {
        Zerlegung b(QUERSCHNITT_HOHLKASTEN);
        b.Breiten({0.0, 0.0, f.links, 0.0, 0.0, f.rechts});
        b.Run();
        ASSERT_EQ(b.nq.umriss[2].anzahl, 39);
        EXPECT_NEAR(b.nq.umriss[2].y[27], f.voute_y, 1e-9) << f.links;
        EXPECT_NEAR(b.nq.umriss[2].z[27], f.voute_z, 1e-9) << f.links;
        for (int v = 1; v < 3; ++v) {
            const NachweisWertesatz& w = b.nq.werte[v];
            EXPECT_NEAR(NW_A(w, 1), f.A, 1e-6) << f.links;            // cm²
            EXPECT_NEAR(w.sy * 1e6, f.S, 1e-3) << f.links;            // m³ to cm³
            EXPECT_NEAR(NW_Iy(w, 1) * 1e8, f.I, 1.0) << f.links;      // m⁴ to cm⁴, about z = 0
            EXPECT_NEAR(w.sz * 1e6, f.Sz, 1e-3) << f.links;
            EXPECT_NEAR(NW_Zs(w, 1), f.S / f.A, 1e-9) << f.links;
        }
    }
}

TEST(Decomposition, EffectiveBoxIsNeverLargerThanTheGrossOne)
{
    // The DIN 1075 widths of the default section (span 3000, field centre) cut the cantilevers
    // and all four slab halves, the bottom halves close to the axis (196 of 200 cm); the EC2
    // widths keep the whole section. Cutting only removes concrete: area, second moment about
    // the centroid (I = int z² dA - S²/A) and the parts stay at most those of the full section.
    Zerlegung b(QUERSCHNITT_HOHLKASTEN);
    Set_Nachweis_Mitw_Breiten(&b.nq, b.lib.q);
    b.Run();
    auto iy = [](const NachweisWertesatz& w) { return NW_Iy(w, 1) * 1e8 - w.sy * w.sy * 1e12 / NW_A(w, 1); };
    const NachweisWertesatz& w0 = b.nq.werte[0];
    EXPECT_NEAR(iy(w0), 1162149294.3, 1.0);  // 116 215 dm⁴ from the shoelace sums above
    EXPECT_EQ(b.nq.umriss[1].anzahl, 39);
    EXPECT_LT(NW_A(b.nq.werte[1], 1), NW_A(w0, 1) - 320.0);  // at least the strip 8 x 40
    EXPECT_LT(iy(b.nq.werte[1]), iy(w0));
    for (int v = 1; v < 3; ++v) {
        const NachweisWertesatz& w = b.nq.werte[v];
        EXPECT_LE(NW_A(w, 1), NW_A(w0, 1) + 1e-6) << v;
        EXPECT_LE(iy(w), iy(w0) + 1.0) << v;
        for (int k = 0; k < 6; ++k) EXPECT_LE(w.teilFlaeche[k], w0.teilFlaeche[k] + 1e-9) << v << " " << k;
        EXPECT_GT(w.teilFlaeche[2], 0.0) << v;  // the bottom slab halves keep their parts
        EXPECT_GT(w.teilFlaeche[5], 0.0) << v;
    }
}

TEST(Decomposition, BottomSlabPartsOfTheCutLayout)
{
    // Cuts at y -100 and +50 (widths 100 and 150): the left half is (-200,251) (-180,271)
    // (-100,271) (-100,311) (-200,311): 100 x 40 + the haunch triangle 20 x 20 / 2 = 4200 cm²;
    // the right half 150 x 40 + 200 = 6200 cm². Depth at the web z10 - z26 = 60 on both sides.
    Zerlegung b(QUERSCHNITT_HOHLKASTEN);
    b.Breiten({0.0, 0.0, 100.0, 0.0, 0.0, 150.0});
    b.Run();
    const NachweisWertesatz& w = b.nq.werte[1];
    EXPECT_NEAR(w.teilFlaeche[2], 4200.0, 1e-9);
    EXPECT_NEAR(w.teilFlaeche[5], 6200.0, 1e-9);
    EXPECT_EQ(w.teilBreite[2], 100.0);
    EXPECT_EQ(w.teilBreite[5], 150.0);
    EXPECT_EQ(w.teilTiefe[2], 60.0);
    EXPECT_EQ(w.teilTiefe[5], 60.0);
    EXPECT_NEAR(w.teilDicke[2], 42.0, 1e-12);
    // Centroid of the left half: (4000 (-150, 291) + 200 (-193.333, 264.333)) / 4200.
    EXPECT_NEAR(w.teilYs[2], (4000.0 * -150 + 200.0 * (-580.0 / 3)) / 4200, 1e-9);
    EXPECT_NEAR(w.teilZs[2], (4000.0 * 291 + 200.0 * (793.0 / 3)) / 4200, 1e-9);
    // Uncut: 200 x 40 + 200 on each side.
    EXPECT_NEAR(b.nq.werte[0].teilFlaeche[2], 8200.0, 1e-9);
    EXPECT_NEAR(b.nq.werte[0].teilFlaeche[5], 8200.0, 1e-9);
}

TEST(Decomposition, CircularRingWithHoleTakesBothDiameters)
{
    // D = 100, d_i = 60 around (50, 50): A = pi (100² - 60²)/4 = 5026.548 cm², first moments
    // A x 50 = 251 327.4 cm³, second moment about the origin pi (100⁴ - 60⁴)/64 + A 50² =
    // 4 272 566.0 + 12 566 370.6 cm⁴ (the outer 32-gon alone would give 7803 cm²).
    Bibliotheksquerschnitt lib(QUERSCHNITT_KREISRING);
    lib.q.werte.hoehe = 100.0;
    lib.q.werte.innenDurchmesser = 60.0;
    Create_Circle_Polygon(32, 100.0, 50.0, 50.0, lib.q.konturY, lib.q.konturZ);
    InpDatensatz inp;
    Setup_Proof_Section(&inp, lib.q);
    NachweisQuerschnitt& nq = inp.querschnitt;
    Calc_Nachweis_Eckpunkte(&inp, &lib.q);
    Decompose_NachweisQuerschnitt(nq.umriss, nq.werte, 0, nq.mitwBreite, &nq.stege);
    const double A = kPi * (1e4 - 3600.0) / 4.0, I = kPi * (1e8 - 1.296e7) / 64.0;
    for (const NachweisWertesatz& w : nq.werte) {
        EXPECT_NEAR(NW_A(w, 1), A * 1e-4, 1e-9);
        EXPECT_NEAR(w.sy, A * 50.0 * 1e-6, 1e-9);
        EXPECT_NEAR(w.sz, A * 50.0 * 1e-6, 1e-9);
        EXPECT_NEAR(NW_Iy(w, 1), (I + A * 2500.0) * 1e-8, 1e-9);
        EXPECT_NEAR(NW_Iz(w, 1), (I + A * 2500.0) * 1e-8, 1e-9);
    }
    Free_NachweisQuerschnitt(&inp);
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

// Torsion core of the default box (EN 1992-1-1 6.3.2(1), DIN 4227 12.3: the area inside the
// walls' centre-lines). Left web: outer face (-293, 91)-(-250, 291), inner face (-230, 91)-(-200,
// 251), as lines from z 0 to 311: top edge -312.565 .. -247.0625, bottom edge -245.7 .. -188.75;
// its centre line from (-279.81375, 0) to (-217.225, 311), slope 0.20125; the right web mirrors
// it. Top slab 0 .. 28 (mid-plane z 14), bottom slab 271 .. 311 (mid-plane z 291): the centre
// line lies at y -276.99625 (z 14) and -221.25 (z 291), A_k = 277 (553.9925 + 442.5) / 2 =
// 138 014.21 cm², larger than the cell itself (103 170 cm²).
TEST(Decomposition, BoxCoreIsTheAreaInsideTheWallsCentreLines)
{
    Zerlegung b(QUERSCHNITT_HOHLKASTEN);
    b.Run(false);
    const double oben = 2.0 * (279.81375 - 14.0 * 0.20125), unten = 2.0 * (279.81375 - 291.0 * 0.20125);
    EXPECT_NEAR(oben, 553.9925, 1e-9);
    EXPECT_NEAR(unten, 442.5, 1e-9);
    for (const NachweisWertesatz& w : b.nq.werte) EXPECT_NEAR(w.ak, 277.0 * (oben + unten) / 2.0, 1e-6);
}

// u_k is the perimeter of the A_k polygon above: the two widths and the two centre lines of the
// webs, each sqrt(277² + ((553.9925 - 442.5) / 2)²) = 282.5538 long: u_k = 1561.60 cm.
TEST(Decomposition, BoxCorePerimeterIsThatOfTheCorePolygon)
{
    Zerlegung b(QUERSCHNITT_HOHLKASTEN);
    b.Run(false);
    const double steg = std::hypot(277.0, (553.9925 - 442.5) / 2.0);
    EXPECT_NEAR(steg, 282.5538, 1e-4);
    for (const NachweisWertesatz& w : b.nq.werte) EXPECT_NEAR(w.uk, 553.9925 + 442.5 + 2.0 * steg, 1e-6);
}

// The torsion walls of the shear and torsion proofs per family, bars 5 cm inside every face.
// DIN FB 102 4.3.3.1 (as DIN 1045-1 10.4.1): t_eff = 2 x 5 = 10 cm, the wall thickness the
// bound; A_k and u_k of the centre-lines of those walls, 5 cm inside the outer faces.
// EN 1992-1-1 6.3.2(1): t_ef = A/u of the outline, at least 2 x 5 cm; of a hollow section at
// most the wall's thickness; A_k and u_k of the centre-lines of those walls.
// - Box, outer faces: top z = 0, webs through (+-312.565, 0) and (+-250, 291) (slope 43/200),
//   chamfers to (+-220, 311), soffit z = 311. DIN FB 102: each face 5 cm inwards, the corners
//   (+-306.3757, 5), (+-245.5382, 287.9653), (+-218.4861, 306): A_k = 164 541.03 cm²,
//   u_k = 1693.61 cm. EN 1992-1-1: A/u = 173 106.4 / 1732.54 = 99.9 cm above every wall (top
//   slab 28, webs 60.0, bottom slab 40 cm): t_ef = 28 cm and the walls' centre-lines, A_k =
//   138 014.21 cm², u_k = 1561.60 cm (the tests above).
// - Rectangle 80 x 120: DIN FB 102 t 10, A_k 70 x 110 = 7700, u_k 360; EN 1992-1-1 A/u = 9600 /
//   400 = 24 cm: A_k 56 x 96 = 5376, u_k 2 (56 + 96) = 304.
// - Solid circle D = 80 (wall 40): DIN FB 102 t 10, A_k pi 35², u_k 70 pi; EN 1992-1-1 A/u =
//   R/2 = 20 cm: A_k pi 30², u_k 60 pi.
TEST(Decomposition, TorsionWallsOfEachFamily)
{
    struct Fall {
        int shape, familie;
        double t_eff, A_k, u_k;
    };
    const Fall faelle[] = {
        {QUERSCHNITT_HOHLKASTEN, 1, 10.0, 164541.03, 1693.61},
        {QUERSCHNITT_HOHLKASTEN, 2, 28.0, 138014.21, 1561.60},
        {QUERSCHNITT_RECHTECK, 1, 10.0, 7700.0, 360.0},
        {QUERSCHNITT_RECHTECK, 2, 24.0, 5376.0, 304.0},
        {QUERSCHNITT_KREISRING, 1, 10.0, kPi * 35.0 * 35.0, 70.0 * kPi},
        {QUERSCHNITT_KREISRING, 2, 20.0, kPi * 30.0 * 30.0, 60.0 * kPi},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "shape " << f.shape << ", family " << f.familie);
        Zerlegung z(f.shape);
        for (int k = 0; k < 4; ++k) z.nq.stege.steg[1][STEG_RAND + k] = 5.0;
        z.Run(false);
        TorsionsWandmodell m;
        ASSERT_EQ(Calc_Torsion_Wandmodell(z.nq, f.familie, &m), 1);
        EXPECT_NEAR(m.t_eff, f.t_eff, 0.01);
        EXPECT_NEAR(m.A_k, f.A_k, 0.01);
        EXPECT_NEAR(m.u_k, f.u_k, 0.01);
    }
}

// A chosen wall thickness replaces the family's rule: DIN FB 102 with t = 28 cm on the box puts
// every face's line 14 cm inside it; the top one at z = 14 as the centre-line model has it.
TEST(Decomposition, ChosenTorsionWallThicknessReplacesTheRule)
{
    Zerlegung z(QUERSCHNITT_HOHLKASTEN);
    z.Run(false);
    z.nq.stege.wanddickeDINManuell = 1;
    z.nq.stege.wanddickeDIN = 28.0;
    TorsionsWandmodell m;
    ASSERT_EQ(Calc_Torsion_Wandmodell(z.nq, 1, &m), 1);
    EXPECT_EQ(m.t_eff, 28.0);
    // Top width between the webs' lines 14 cm inside their outer faces at z = 14:
    // 2 (312.565 - 14 x 0.215 - 14 sqrt(1 + 0.215²)) = 2 (309.555 - 14.31997) = 590.4701 cm.
    EXPECT_NEAR(m.wand[0], 590.4701, 1e-3);
}
