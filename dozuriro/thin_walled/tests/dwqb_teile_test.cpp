// Thin-walled section of several separate parts, detailed model: the common shear centre, the
// ordinates referred to it, the section's warping constant and Wagner term, and the warping
// shear flow of the parts. Lengths in m, C_M in m^6, flows per unit warping torque.
#include <gtest/gtest.h>

#include <cmath>

#include "dozuriro/thin_walled/dwqb.h"
#include "dozuriro/thin_walled/dwqb_intern.h"

namespace {

struct Teile : testing::Test {
    void SetUp() override { Init_DWQB(); }
    void TearDown() override { Init_DWQB(); }
    static void Plate(int id, double y, double z0, double z1, double t)
    {
        Add_DWQB_Knoten(2 * id - 1, y, z0);
        Add_DWQB_Knoten(2 * id, y, z1);
        Add_DWQB_Linie_Dicke(id, 2 * id - 1, 2 * id, t);
    }
    static double Q(int id, int flow, double s)
    {
        return Dwqb_Sechs_Punkte_Wert(Find_DWQB_Linie(id)->ergebnis->fluss[flow], s);
    }
    static DwqbErgebnisGruppe* Part(int i)
    {
        return reinterpret_cast<DwqbErgebnisGruppe*>(Dwqb_Wurzel->kinder[i]);
    }
    // The ordinates about the pole are mean-free in every part.
    static void Expect_Mean_Free_Parts(double yM, double zM)
    {
        for (int p = 0; p < Dwqb_Wurzel->kopf.anzahl; ++p) {
            DwqbErgebnisGruppe* part = Part(p);
            double sum = 0.0;
            for (int i = 0; i < part->kopf.anzahl; ++i) {
                const DwqbLinie* l = Dwqb_Teil_Linie(part, i)->linie;
                double s[DWQB_GAUSS_MAX], w[DWQB_GAUSS_MAX];
                const int n = Dwqb_Gauss_Punkte(l, -1.0, 1.0, s, w);
                for (int k = 0; k < n; ++k) {
                    double v[5];
                    ASSERT_EQ(1, Calc_Linie_Torsion(l, s[k], 0, 0, yM, zM, v));
                    sum += v[0] * Dwqb_Linie_Dicke(l, s[k]) * w[k] * l->form.laenge / 2.0;
                }
            }
            EXPECT_NEAR(0.0, sum, 1e-12) << "part " << p;
        }
    }
};

TEST_F(Teile, SeparatePlatesTwistAboutTheirStiffnessWeightedCentre)
{
    // Vertical plates h = 2 at y1 = 0 (t1 = 0.1) and y2 = 3 (t2 = 0.2), plate 2 centred at z2:
    // y_M = (t1 y1 + t2 y2) / (t1 + t2) = 2; z_M has no stiffness to fix it and stays at the
    // centroid, (0.2 * 0 + 0.4 z2) / 0.6. omega_i = (y_i - y_M)(z - z_i) on each plate:
    // C_M = sum t_i h^3/12 (y_i - y_M)^2 = 0.4; Wagner term sum (y_i - y_M) 2 z_i I_i / C_M =
    // 16/3 * 0.2 z2 / 0.4 (0 when level, 8/3 for z2 = 4). The warping shear flow per unit
    // warping torque is q = -S_omega / C_M: plate resultants (y_i - y_M) I_i / C_M = -/+ 1/3, a
    // couple of arm 3 carrying torque 1 about the shear centre.
    const struct {
        double z2, zM, wagner;
    } cases[] = {{0.0, 0.0, 0.0}, {4.0, 8.0 / 3.0, 8.0 / 3.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.z2);
        Init_DWQB();
        Dwqb_Export.optionen = DWQB_OPT_DETAIL;
        Plate(1, 0.0, -1.0, 1.0, 0.1);
        Plate(2, 3.0, c.z2 - 1.0, c.z2 + 1.0, 0.2);
        ASSERT_EQ(0, Run_DWQB_Calculation());
        ASSERT_EQ(2, Dwqb_Wurzel->kopf.anzahl);
        const DwqbTorsionsKontext* m = Dwqb_Schubmittelpunkt();
        ASSERT_NE(nullptr, m);
        EXPECT_NEAR(2.0, m->a, 1e-9);
        EXPECT_NEAR(c.zM, m->b, 1e-9);
        EXPECT_NEAR(0.4, m->CM, 1e-12);
        EXPECT_NEAR(c.wagner, m->wagner, 1e-9);
        EXPECT_NEAR(2.0, Dwqb_Export.werte[DWQB_YM], 1e-9);
        EXPECT_NEAR(0.4, Dwqb_Export.werte[DWQB_CM], 1e-12);
        for (int id = 1; id <= 2; ++id) {
            EXPECT_NEAR(2.0, Find_DWQB_Linie(id)->ergebnis->linienWerte[DWQB_L_POL_Y], 1e-9);
            EXPECT_NEAR(c.zM, Find_DWQB_Linie(id)->ergebnis->linienWerte[DWQB_L_POL_Z], 1e-9);
        }
        Expect_Mean_Free_Parts(2.0, c.zM);
        EXPECT_NEAR(1.0, std::fabs(m->torsion), 1e-9);
        EXPECT_NEAR(0.0, m->resultanteZ, 1e-9);
        EXPECT_NEAR(1.0 / 3.0, std::fabs(Part(0)->werte[DWQB_E_SCHUBMITTE + 1]), 1e-9);
        EXPECT_NEAR(1.0 / 3.0, std::fabs(Part(1)->werte[DWQB_E_SCHUBMITTE + 1]), 1e-9);
        // Unit shear flows: V_y has no vertical resultant. Level plates (Iyz = 0) carry none of
        // V_y, on or off the origin, and share V_z as t_i h^3/12 over the sum, 1/3 and 2/3.
        EXPECT_NEAR(0.0, Part(0)->werte[DWQB_E_SCHUB + 2] + Part(1)->werte[DWQB_E_SCHUB + 2], 1e-12);
        if (c.z2 == 0.0) {
            for (int p = 0; p < 2; ++p) {
                EXPECT_NEAR(0.0, Part(p)->werte[DWQB_E_SCHUB + 2], 1e-12) << p;  // integral qy dz
                EXPECT_NEAR(0.0, Q(p + 1, DWQB_FLUSS_QY, 0.0), 1e-12) << p;
            }
            EXPECT_NEAR(1.0 / 3.0, Part(0)->werte[DWQB_E_SCHUB + 3], 1e-12);
            EXPECT_NEAR(2.0 / 3.0, Part(1)->werte[DWQB_E_SCHUB + 3], 1e-12);
        }
    }
    // The centre-line model takes only connected sections.
    Init_DWQB();
    Plate(1, 0.0, -1.0, 1.0, 0.1);
    Plate(2, 3.0, -1.0, 1.0, 0.2);
    EXPECT_EQ(DWQB_STATUS_TEILE, Run_DWQB_Calculation());
}

TEST_F(Teile, MirroredChannelsTwistAboutTheirSymmetryAxis)
{
    // Channels b = h = 1, t = 0.1, webs at y = -1 and y = 1, flanges pointing outwards, centred
    // at z = 1. Each channel: shear centre 3b^2/(6b + h) = 3/7 inside its web, so e = 4/7 from
    // the axis; own C = t b^3 h^2/12 (3b + 2h)/(6b + h) = 1/168; Iy = t h^3/12 + b t h^2/2 =
    // 7/120. Common centre (0, 1); C_M = 2 (C + e^2 Iy) = 2 (1/168 + 2/105) = 0.05. Each channel
    // carries the warping resultant e Iy / C_M = 2/3, and the couple 2/3 * 8/7 with the two own
    // shares C / C_M makes the unit torque. Wagner term 0 by the two symmetries.
    Dwqb_Export.optionen = DWQB_OPT_DETAIL;
    const double pts[8][2] = {{-2, 1.5}, {-1, 1.5}, {-1, 0.5}, {-2, 0.5},
                              {2, 1.5},  {1, 1.5},  {1, 0.5},  {2, 0.5}};
    for (int i = 0; i < 8; ++i) Add_DWQB_Knoten(i + 1, pts[i][0], pts[i][1]);
    for (int c = 0; c < 2; ++c)
        for (int i = 1; i <= 3; ++i) Add_DWQB_Linie_Dicke(3 * c + i, 4 * c + i, 4 * c + i + 1, 0.1);
    ASSERT_EQ(0, Run_DWQB_Calculation());
    ASSERT_EQ(2, Dwqb_Wurzel->kopf.anzahl);
    const DwqbTorsionsKontext* m = Dwqb_Schubmittelpunkt();
    ASSERT_NE(nullptr, m);
    EXPECT_NEAR(0.0, m->a, 1e-9);
    EXPECT_NEAR(1.0, m->b, 1e-9);
    EXPECT_NEAR(0.05, m->CM, 1e-12);
    EXPECT_NEAR(0.0, m->wagner, 1e-9);
    EXPECT_NEAR(0.05, Dwqb_Export.werte[DWQB_CM], 1e-12);
    EXPECT_NEAR(1.0, Dwqb_Export.werte[DWQB_ZM], 1e-9);
    Expect_Mean_Free_Parts(0.0, 1.0);
    EXPECT_NEAR(1.0, std::fabs(m->torsion), 1e-9);
    EXPECT_NEAR(0.0, m->resultanteZ, 1e-9);
    EXPECT_NEAR(0.0, m->resultanteY, 1e-9);
    EXPECT_NEAR(2.0 / 3.0, std::fabs(Part(0)->werte[DWQB_E_SCHUBMITTE + 1]), 1e-9);
    EXPECT_NEAR(2.0 / 3.0, std::fabs(Part(1)->werte[DWQB_E_SCHUBMITTE + 1]), 1e-9);
}

TEST_F(Teile, UnequalChannelsWeightTheirShearCentresByStiffness)
{
    // Channels b = h = 1 opening to +y, centred at z = 0, webs at y = 0 (t = 0.1) and y = 3
    // (t = 0.2). Own shear centres 3/7 behind the webs: -3/7 and 18/7; Iy = 7/120 and 7/60,
    // own C = 1/168 and 2/168. y_M = sum Iy_i y_M,i / sum Iy_i = 11/7; C_M = sum (C_i +
    // (y_M - y_M,i)^2 Iy_i) = 3/168 + 4 * 7/120 + 7/60 = 0.3678571.
    Dwqb_Export.optionen = DWQB_OPT_DETAIL;
    const double ts[2] = {0.1, 0.2};
    for (int c = 0; c < 2; ++c) {
        const double y = 3.0 * c;
        Add_DWQB_Knoten(4 * c + 1, y + 1, 0.5);
        Add_DWQB_Knoten(4 * c + 2, y, 0.5);
        Add_DWQB_Knoten(4 * c + 3, y, -0.5);
        Add_DWQB_Knoten(4 * c + 4, y + 1, -0.5);
        for (int i = 1; i <= 3; ++i) Add_DWQB_Linie_Dicke(3 * c + i, 4 * c + i, 4 * c + i + 1, ts[c]);
    }
    ASSERT_EQ(0, Run_DWQB_Calculation());
    const DwqbTorsionsKontext* m = Dwqb_Schubmittelpunkt();
    ASSERT_NE(nullptr, m);
    EXPECT_NEAR(11.0 / 7.0, m->a, 1e-9);
    EXPECT_NEAR(0.0, m->b, 1e-9);
    EXPECT_NEAR(3.0 / 168.0 + 4.0 * 7.0 / 120.0 + 7.0 / 60.0, m->CM, 1e-12);
    Expect_Mean_Free_Parts(11.0 / 7.0, 0.0);
    EXPECT_NEAR(1.0, std::fabs(m->torsion), 1e-9);
    EXPECT_NEAR(0.0, m->resultanteZ, 1e-9);
}

} // namespace
