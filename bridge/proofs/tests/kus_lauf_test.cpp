// The loss run of the creep pass on the computed prestress load cases of one row of the
// load-case window (three cases of 16 values: 0 the source, 1 and 2 targets). Rectangle 80 x
// 120 cm as in the corner-stress tests (sigma = N / 960 + M_y / 11520 (z - 60) + M_z / 5120
// (y - 40)), one tendon layer at (40, 100): the prestress of stage 0 is N -292.5 kN and
// M_y -117 kNm.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "bridge/proofs/tests/kus_lauf.h"
#include "dozuriro/model/nchwdata.h"
#include "record/laufzustand.h"

namespace {

void Erwarte_Spannungen(const double* z, double s12, double s34)
{
    EXPECT_NEAR(z[12], s12, 1e-9);
    EXPECT_NEAR(z[13], s12, 1e-9);
    EXPECT_NEAR(z[14], s34, 1e-9);
    EXPECT_NEAR(z[15], s34, 1e-9);
}

TEST(LossRun, OtherKindsLeaveTheColumnUntouched)
{
    KuSLauf k;
    k.zeilen[ZEILE_WERTE + 12] = 5.0;
    k.eintrag.header.type = 100000;
    k.eintrag.art = 2;
    EXPECT_EQ(Calc_KuS_Spannkraftverluste(0, &k.eintrag, k.zeilen, 48, 16, 3), 0);
    EXPECT_EQ(k.zeilen[ZEILE_WERTE + 12], 5.0);
    EXPECT_EQ(k.zeilen[ZEILE_WERTE + ZEILE_N], 99.0);
    double f[3];
    EXPECT_FALSE(k.Faktoren(f));
}

TEST(LossRun, FactorsOutsideTheRangeBecomeOneInColumnAndFile)
{
    // Given losses: first time 10 % (0.9), second time 95 % (0.05 -> 1.0).
    KuSLauf k;
    k.zeilen[12] = 7.0;
    k.Lauf(100002, 1);
    double f[3];
    ASSERT_TRUE(k.Faktoren(f));
    EXPECT_EQ(f[0], 1.0);
    EXPECT_EQ(f[1], 1.0);
    EXPECT_NEAR(f[2], 0.9, 1e-12);
    EXPECT_EQ(k.Ziel()[ZEILE_N], -960.0);  // scaled by 1.0
    Erwarte_Spannungen(k.Ziel(), -1.0, -1.0);
    // Selector 2 scales by 0.9, the stresses included before they are recomputed.
    k.Lauf(100002, 2);
    EXPECT_NEAR(k.Ziel()[ZEILE_N], -864.0, 1e-9);
    Erwarte_Spannungen(k.Ziel(), -0.9, -0.9);
    EXPECT_NEAR(k.Ziel()[0], 99.0, 1e-12);
}

TEST(LossRun, SelectorZeroAddsThePrestressOnlyToKind100001)
{
    KuSLauf k;
    // Kind 100002, selector 0: nothing scaled, the stresses recomputed from the forces.
    k.Lauf(100002, 0);
    EXPECT_EQ(k.Ziel()[ZEILE_N], -960.0);
    EXPECT_EQ(k.Ziel()[ZEILE_MY], 0.0);
    Erwarte_Spannungen(k.Ziel(), -1.0, -1.0);
    // Kind 100001, selector 0 (and no selector): the prestress of stage 0 is added.
    // N -1252.5, M_y -117: -1252.5 / 960 -/+ 117 / 11520 60.
    for (int wahl : {0, 3}) {
        k.Lauf(100001, wahl);
        EXPECT_NEAR(k.Ziel()[ZEILE_N], -1252.5, 1e-9);
        EXPECT_NEAR(k.Ziel()[ZEILE_MY], -117.0, 1e-9);
        Erwarte_Spannungen(k.Ziel(), -1252.5 / 960.0 + 117.0 / 192.0, -1252.5 / 960.0 - 117.0 / 192.0);
    }
    // Forces below 1e-5: four zero stresses.
    k.Kraefte(0, 0.000009, 0.0, -0.000009);
    k.Lauf(100002, 0);
    Erwarte_Spannungen(k.Ziel(), 0.0, 0.0);
}

// The tendon layer at (30, 100) of the 80 x 120 rectangle, 40 cm below and 10 cm left of the
// centroid (40, 60): P = 292.5 kN gives M_y = -292.5 * 0.40 = -117 kNm and
// M_z = 292.5 * 0.10 = 29.25 kNm about the section's y and z axes, the axes of the row's forces.
// "P zu LF" (kind 100001, selector 0) holds the row plus exactly these, whatever the force angle
// the hook turns the forces by for the stresses.
TEST(LossRun, PrestressForcesAddInTheRowsAxesAtAnyForceAngle)
{
    for (double winkel : {0.0, 0.000638, 0.01, M_PI / 2}) {
        KuSLauf k;
        ElementLauf::Spannglied(30.0, 100.0);
        ElementLauf::reals[PARAM_WINKEL] = static_cast<float>(winkel);
        k.Kraefte(0, -960.0, 100.0, 0.0);
        k.Lauf(100001, 0);
        EXPECT_NEAR(k.Ziel()[ZEILE_N], -1252.5, 1e-9) << winkel;
        EXPECT_NEAR(k.Ziel()[ZEILE_MY], 100.0 - 117.0, 1e-9) << winkel;
        EXPECT_NEAR(k.Ziel()[ZEILE_MZ], 29.25, 1e-9) << winkel;
        if (winkel != 0.0) continue;
        // sigma at (0, 0) and (80, 120) in MN/m2: -1252.5 / 960 - (-17) 60 / 11520 -/+ 29.25 40 / 5120.
        EXPECT_NEAR(k.Ziel()[12], -1252.5 / 960.0 + 17.0 * 60.0 / 11520.0 - 29.25 * 40.0 / 5120.0, 1e-9);
        EXPECT_NEAR(k.Ziel()[14], -1252.5 / 960.0 - 17.0 * 60.0 / 11520.0 + 29.25 * 40.0 / 5120.0, 1e-9);
    }
}

// The rectangle's outline crossing itself (third corner at (-40, 120): edges 2-3 and 4-1 cut) is no
// member: the prestress case the run computes gets its forces, N = -960 - 292.5 kN, and no
// corner stresses, as the load cases of that section.
TEST(LossRun, SelfCuttingOutlineGivesTheForcesButNoStresses)
{
    KuSLauf k;
    BrueckenQuerschnitt& q = k.bibs[QUERSCHNITT_RECHTECK]->q;
    q.konturY[2] = -40.0;
    k.Write_Files();
    k.Lauf(100001, 0);
    EXPECT_NEAR(k.Ziel()[ZEILE_N], -1252.5, 1e-9);
    Erwarte_Spannungen(k.Ziel(), 0.0, 0.0);
}

TEST(LossRun, KernelByApplicationNumber)
{
    // 10 EC2 (10 %, 95 % given), 11 DIN 4227 (20 %, 30 % given), 53 and 67 by the code family,
    // any other number none.
    struct Fall {
        const char* app;
        int family;
        double second, first;
    };
    const Fall faelle[] = {{"10", 0, 1.0, 0.9},  {"11", 3, 0.7, 0.8}, {"53", 3, 1.0, 0.9},
                           {"67", 1, 1.0, 0.9},  {"53", 0, 0.7, 0.8}, {"67", 2, 1.0, 1.0},
                           {"1", 3, 1.0, 1.0}};
    for (const Fall& c : faelle) {
        KuSLauf k(c.family);
        setenv("ZW_CUROB_APPNR", c.app, 1);
        k.Lauf(100002, 0);
        double f[3];
        ASSERT_TRUE(k.Faktoren(f)) << c.app;
        EXPECT_EQ(f[0], 1.0);
        EXPECT_NEAR(f[1], c.second, 1e-12) << c.app << " " << c.family;
        EXPECT_NEAR(f[2], c.first, 1e-12) << c.app << " " << c.family;
    }
}

TEST(LossRun, ListingsOfKuSTmpOpenInTurn)
{
    // Element 12 twice; a name of another form and one longer than 18 characters are not taken.
    KuSLauf k;
    k.bibs[0]->q.kriechenEC2.modus[0] = 1;  // computed: the kernel runs with the listing
    k.Write_Files();
    k.Put("BR12KuS.tmp", " 12 ../x.KuS\n 12 0012.KuS\n 3 0123456789012345678.KuS\n 12 0013.KuS\n");
    k.Lauf(100002, 0, 3);
    k.Lauf(100002, 0, 12);
    EXPECT_TRUE(k.Has("BR120012.KuS"));
    EXPECT_FALSE(k.Has("BR120013.KuS"));
    k.Lauf(100002, 0, 12);
    EXPECT_TRUE(k.Has("BR120013.KuS"));
    EXPECT_FALSE(k.Has("BR12../x.KuS"));
    // The table is read once: a new file counts only after the reset of a new calculation.
    k.Put("BR12KuS.tmp", " 12 0014.KuS\n");
    k.Lauf(100002, 0, 12);
    EXPECT_FALSE(k.Has("BR120014.KuS"));
    Reset_KuS_Listentabelle();
    k.Lauf(100002, 0, 12);
    EXPECT_TRUE(k.Has("BR120014.KuS"));
}

TEST(LossRun, WithoutTendonsTheFactorsAreOne)
{
    KuSLauf k;
    std::remove("BR12BrAp.tmp");
    k.Lauf(100002, 2);
    double f[3];
    ASSERT_TRUE(k.Faktoren(f));
    EXPECT_EQ(f[2], 1.0);
    EXPECT_EQ(k.Ziel()[ZEILE_N], -960.0);
}

TEST(LossRun, UndefinedCreepCaseStopsTheCalculation)
{
    KuSLauf k;
    k.eintrag.zielLastfall = k.Fall(2, 108, k.Ordner(100002, k.Ordner(3)));
    Set_Nachweis_Berechnung_Laeuft(1);
    try {
        k.Lauf(100002, 0);
        ADD_FAILURE() << "no stop";
    } catch (const NachweisAbbruch& a) {
        EXPECT_EQ(a.nummer, 9903);
        EXPECT_NE(std::string(a.text).find("Unzul\x84ssiger_Lasttyp"), std::string::npos);
    }
}

}  // namespace

// A ring's tendon layer lies evenly round the ring's centre, so its loss is that of the mean
// concrete stress, the stress at the centre: the loss factors (DIN 4227, φ 2.0, ε_s −30·10⁻⁵ at
// 100 days) are those of the layer put at the centre itself, whatever point its y and z give.
TEST(LossRun, RingLayerLosesAtTheRingsCentre)
{
    double f[2][3];
    for (int i = 0; i < 2; ++i) {
        KuSLauf k(0, QUERSCHNITT_KREISRING);
        BrueckenQuerschnitt& q = k.bibs[QUERSCHNITT_KREISRING]->q;
        q.normFamilie = 0;
        KuSParameter4227& d = q.kriechen4227;
        for (int t = 0; t < 2; ++t) {
            d.modus[t] = 3;
            d.t[t] = 100.0;
            d.phiT[t] = 2.0;
            d.epsST[t] = -30.0;
        }
        d.t0[0] = 28.0;
        k.Write_Files();
        const double c = q.werte.ys;  // the centre (R, R)
        ElementLauf::Spannglied(i == 0 ? 0.0 : c, i == 0 ? 10.0 : c);
        k.Kraefte(0, -960.0, 400.0, 0.0);
        k.Lauf(100002, 0);
        ASSERT_TRUE(k.Faktoren(f[i]));
        EXPECT_LT(f[i][2], 1.0);
    }
    for (int t = 0; t < 3; ++t) EXPECT_NEAR(f[0][t], f[1][t], 1e-12) << t;
}
