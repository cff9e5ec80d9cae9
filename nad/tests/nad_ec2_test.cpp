// Eurocode 2 block: defaults of both columns, copy, comparison and the range check.
#include "nad/nad_ec2.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sys/stat.h>

#include "nad/nad_ec69.h"
#include "nad/tests/nad_test_util.h"

namespace {

TEST(NadEC2, FamiliesFourAndTwentyOneGiveTheStandardBlock) {
    NadEC2Parameter standard, block;
    Init_NAD_EC2_Standard(&standard);
    for (int family : {4, 21}) {
        std::memset(&block, 0x5A, sizeof block);
        Init_EC2_Sicherheitsbeiwerte(family, &block);
        EXPECT_EQ(0, std::memcmp(&standard, &block, sizeof block)) << family;
    }
    // Spot values of the recommended column (EN 1992-1-1 2.4.2.4, 6.2.2, 6.2.3).
    EXPECT_DOUBLE_EQ(1.2, standard.Gamma_c[3]);
    EXPECT_DOUBLE_EQ(0.18, standard.C_Rd_c);
    EXPECT_DOUBLE_EQ(2.5, standard.Cot_Theta_max);
    EXPECT_STREQ("XC2", standard.Expositionsklasse[3]);
    EXPECT_STREQ("außergewöhnlich", standard.Bemessungssituation[3]);
    EXPECT_EQ(1, standard.Version);
    EXPECT_EQ(2, standard.Form_K2);
    EXPECT_EQ(1, standard.Form_Lambda_c);
}

TEST(NadEC2, NationalVariantFollowsTheNormVariantAndKeepsStressAndScatterFactors) {
    NadEC2Parameter b;
    Init_NAD_EC2_Standard(&b);
    b.K1_Spannung = 0.55;
    b.R_sup_sofort = 1.2;
    b.R_inf_nachtraeglich = 0.8;
    Init_EC2_Sicherheitsbeiwerte(1, &b);
    EXPECT_DOUBLE_EQ(0.55, b.K1_Spannung);  // not part of the national variant
    EXPECT_DOUBLE_EQ(1.2, b.R_sup_sofort);
    EXPECT_DOUBLE_EQ(0.8, b.R_inf_nachtraeglich);
    EXPECT_DOUBLE_EQ(0.85, b.Alpha_cc);
    EXPECT_DOUBLE_EQ(1.3, b.Gamma_c[3]);
    EXPECT_DOUBLE_EQ(1.0 / 3.6, b.K4_Riss);
    EXPECT_EQ(1, b.Form_K2);
    // Bridge values from the building values just written.
    EXPECT_DOUBLE_EQ(b.Cot_Theta_max, b.Cot_Theta_max_Bruecke);
    EXPECT_DOUBLE_EQ(3.0, b.Cot_Theta_max_Bruecke);
    EXPECT_DOUBLE_EQ(0.15, b.Faktor_As_min_Stuetze_Bruecke);
    EXPECT_EQ(b.Form_Ny_1, b.Form_Ny_1_Bruecke);
    EXPECT_DOUBLE_EQ(1.0, b.K1_Ermuedung_Bruecke);
    // Joints: norm variant 1 (the start value) and 0.
    const double c1[4] = {2.4, 2.0, 1.4, 0}, my1[4] = {1.0, 0.7, 0.6, 0.5};
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(c1[i], b.Fuge_c[i]) << i;
        EXPECT_DOUBLE_EQ(my1[i], b.Fuge_My[i]) << i;
        EXPECT_DOUBLE_EQ(0.75, b.Fuge_Ny[i]) << i;
    }
    Set_Norm_Variante(0);
    Init_EC2_Sicherheitsbeiwerte(1, &b);
    Set_Norm_Variante(1);
    const double c0[4] = {0.5, 0.4, 0.2, 0}, ny0[4] = {0.7, 0.5, 0.2, 0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(c0[i], b.Fuge_c[i]) << i;
        EXPECT_DOUBLE_EQ(ny0[i], b.Fuge_Ny[i]) << i;
    }
    EXPECT_STREQ("sehr glatt", b.Fugenart[3]);
}

TEST(NadEC2, CompareUsesTheToleranceAndSkipsBlocksNeverRead) {
    NadEC2Parameter a, b;
    Init_NAD_EC2_Standard(&a);
    b = a;
    EXPECT_EQ(0, Compare_NAD_EC2(&a, &a));
    b.C_min_dur[3] += 0.00005;  // XC2, within 0.0001
    EXPECT_EQ(0, Compare_NAD_EC2(&a, &b));
    b.C_min_dur[3] = a.C_min_dur[3] + 0.0002;
    EXPECT_EQ(1, Compare_NAD_EC2(&a, &b));
    b.Version = 0;  // never read in full: equal to any block
    EXPECT_EQ(0, Compare_NAD_EC2(&a, &b));
    b = a;
    b.R_inf_nachtraeglich = 0.8;  // the last real of the run
    EXPECT_EQ(1, Compare_NAD_EC2(&a, &b));
    b = a;
    b.Form_Ny_1_Bruecke = 1;  // the last switch
    EXPECT_EQ(1, Compare_NAD_EC2(&a, &b));
    b = a;
    b.Reserve_1 = 5;  // reserves, names and Version are not compared
    std::strcpy(b.Fugenart[0], "x");
    b.Version = 18;
    EXPECT_EQ(0, Compare_NAD_EC2(&a, &b));
    EXPECT_EQ(1, Compare_NAD_EC2(&a, nullptr));
}

TEST(NadEC2, CheckCountsAndFixesSwitches) {
    NadEC2Parameter b;
    Init_NAD_EC2_Standard(&b);
    b.Form_K2 = 3;
    b.Hochfest_Klasse = 0;
    EXPECT_EQ(2, Check_NAD_EC2(&b, 0));
    EXPECT_EQ(3, b.Form_K2);
    EXPECT_EQ(0, b.Hochfest_Klasse);
    EXPECT_EQ(2, Check_NAD_EC2(&b, 1));
    EXPECT_EQ(2, b.Form_K2);
    EXPECT_EQ(1, b.Hochfest_Klasse);
    EXPECT_EQ(0, Check_NAD_EC2(&b, 1));
    // Negative values are out of range; Auswahl_Zusatz is reset to 1, Betonstahl_Klasse to 0.
    b.Auswahl_Zusatz = -1;
    b.Betonstahl_Klasse = 2;
    b.Form_Lambda_c = 7;  // not tested
    EXPECT_EQ(2, Check_NAD_EC2(&b, 1));
    EXPECT_EQ(1, b.Auswahl_Zusatz);
    EXPECT_EQ(0, b.Betonstahl_Klasse);
    EXPECT_EQ(7, b.Form_Lambda_c);
    // With the German basis the fire factors become 1.0 even without fix.
    b.Basis = 1;
    EXPECT_DOUBLE_EQ(0.95, b.K_m);
    EXPECT_EQ(0, Check_NAD_EC2(&b, 0));
    EXPECT_DOUBLE_EQ(1.0, b.K_m);
    EXPECT_DOUBLE_EQ(1.0, b.K_Querschnittsreduktion);
}

TEST(NadEC2, CopyKeepsVersionAndReserves) {
    NadEC2Parameter src, dst;
    Init_NAD_EC2_Standard(&src);
    Init_EC2_Sicherheitsbeiwerte(1, &dst);
    src.Basis = 1;
    src.Auswahl_Zusatz = 2;
    src.Reserve_1 = 4;
    src.Version = 18;
    dst.Version = 3;
    dst.Reserve_2 = 9;
    Copy_EC2_Parameter(&dst, &src);
    EXPECT_EQ(3, dst.Version);
    EXPECT_DOUBLE_EQ(0.0, dst.Reserve_1);
    EXPECT_DOUBLE_EQ(9.0, dst.Reserve_2);
    EXPECT_EQ(1, dst.Basis);
    EXPECT_EQ(2, dst.Auswahl_Zusatz);
    EXPECT_DOUBLE_EQ(1.0, dst.Alpha_cc);
    EXPECT_EQ(0, Compare_NAD_EC2(&dst, &src));
}

// The annex "Deutschland" is read once per process: the first call decides for every later one.
TEST(NadEC2, LoadTakesTheGermanAnnexOnce) {
    TempDir data;
    EnvGuard guard("DATA", data.path.c_str());
    NadEC2Parameter target;
    std::memset(&target, 0, sizeof target);
    target.Version = 7;
    Load_EC2_Parameter(&target);
    // Without the file: the standard parameters.
    NadEC2Parameter standard;
    Init_NAD_EC2_Standard(&standard);
    EXPECT_EQ(0, target.Basis);
    EXPECT_DOUBLE_EQ(1.0, target.Alpha_cc);
    EXPECT_EQ(7, target.Version);
    target.Version = 1;
    EXPECT_EQ(0, Compare_NAD_EC2(&standard, &target));
    // The file appears later: not looked for again.
    std::string dir = data.path + "/NAD";
    ASSERT_EQ(0, mkdir(dir.c_str(), 0777));
    data.Put("NAD/Deutschland.NAD", Written_NAD(Deutschland_Record()).c_str());
    Load_EC2_Parameter(&target);
    EXPECT_DOUBLE_EQ(1.0, target.Alpha_cc);
}

}  // namespace
