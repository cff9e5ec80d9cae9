// Text form of the Eurocode 2 block: the current layout and the upgrades of older bodies.
#include "nad/nad_ec2.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nad/tests/nad_test_util.h"

namespace {

// The 30 lines of a body as the writer gives them, so a test can change single lines.
std::vector<std::string> Lines_Of(const NadEC2Parameter& b) {
    File f(std::tmpfile());
    Write_NAD_EC2(f.get(), &b);
    return Lines_Of_Text(All_Of(f.get()));
}

// Lines 1 .. n of the layout, with the version line (8) replaced.
std::string Body(const std::vector<std::string>& lines, int version, size_t n) {
    std::string s;
    for (size_t i = 0; i < n && i < lines.size(); ++i)
        s += i == 7 ? " " + std::to_string(version) + "\n" : lines[i];
    return s;
}

NadEC2Parameter Read(const std::string& text) {
    NadEC2Parameter b;
    File f(Stream_Of(text));
    Read_NAD_EC2(f.get(), &b);
    return b;
}

NadEC2Parameter Sample(void) {
    NadEC2Parameter b;
    Init_NAD_EC2_Standard(&b);
    b.Ny_min = 0.035;
    b.Ny_V = 0.7;
    b.Ny_T = 0.55;
    b.Gamma_c_GZG = 1.2;
    b.Cot_Theta_max_Bruecke = 2.0;
    b.R_sup_sofort = 1.1;
    b.Theta_0_Nenner = 150;
    b.K_m = 0.9;
    return b;
}

TEST(NadEC2File, WriteAndReadBackGiveTheSameBlock) {
    NadEC2Parameter b = Sample();
    const std::vector<std::string> lines = Lines_Of(b);
    ASSERT_EQ(30u, lines.size());
    EXPECT_EQ(" 18\n", lines[7]);
    EXPECT_EQ(" 0.600000  0.450000  0.800000  1.000000 0.650000\n", lines[26]);
    NadEC2Parameter back = Read(Body(lines, 18, 30));
    EXPECT_EQ(18, back.Version);
    back.Version = b.Version;
    EXPECT_EQ(0, std::memcmp(&b, &back, sizeof b));
}

TEST(NadEC2File, VersionZeroBodyIsUpgraded) {
    const NadEC2Parameter b = Sample();
    const NadEC2Parameter back = Read(Body(Lines_Of(b), 0, 8));
    NadEC2Parameter standard;
    Init_NAD_EC2_Standard(&standard);
    EXPECT_EQ(0, back.Version);
    EXPECT_DOUBLE_EQ(0.035 * 1.5, back.Ny_min);  // the old coefficient without gamma_c
    EXPECT_DOUBLE_EQ(0.7, back.Ny_T);              // takes Ny_V
    EXPECT_DOUBLE_EQ(standard.Ny_l_V, back.Ny_l_T);
    EXPECT_DOUBLE_EQ(1.0, back.Gamma_c_GZG);
    EXPECT_DOUBLE_EQ(2.5, back.Cot_Theta_max_Bruecke);  // standard bridge values with basis 0
    EXPECT_DOUBLE_EQ(1.2, back.Gamma_c_Bruecke[3]);
    EXPECT_DOUBLE_EQ(1.0, back.R_sup_sofort);  // scatter factors 1.0 with basis 0
    EXPECT_DOUBLE_EQ(200, back.Theta_0_Nenner);
}

TEST(NadEC2File, VersionTwelveSkipsItsBrokenTokens) {
    std::vector<std::string> lines = Lines_Of(Sample());
    lines[3] = " 0.5 1.0 2.5 xx 0.6 1.0 0.4 0.85 3.4 0.425\n";  // Reserve_2 not a number
    lines[8] = " 2 0.5 yy\n";                                // Reserve_1
    lines[14] = " 0.15 0.5 1.0 0.25 ab cd 0.002 0.0013\n";    // the two GZG factors
    const NadEC2Parameter back = Read(Body(lines, 12, 24));
    EXPECT_EQ(12, back.Version);
    EXPECT_DOUBLE_EQ(0.0, back.Reserve_2);
    EXPECT_DOUBLE_EQ(0.0, back.Reserve_1);
    EXPECT_DOUBLE_EQ(1.0, back.Gamma_c_GZG);
    EXPECT_DOUBLE_EQ(1.0, back.Gamma_s_GZG);
    EXPECT_DOUBLE_EQ(0.0013, back.Untergrenze_As_min_Balken);  // read past the skipped tokens
    // The same tokens in another version are a failure.
    EXPECT_EQ(0, Read(Body(lines, 13, 24)).Version);
}

TEST(NadEC2File, GermanBasisOfAnOldBodyGivesTheGermanBridgeValues) {
    std::vector<std::string> lines = Lines_Of(Sample());
    lines[16] = " 0 1\n";  // Auswahl_Zusatz, Basis
    const NadEC2Parameter back = Read(Body(lines, 10, 22));
    EXPECT_EQ(10, back.Version);
    EXPECT_EQ(1, back.Basis);
    EXPECT_DOUBLE_EQ(1.75, back.Cot_Theta_max_Bruecke);
    EXPECT_DOUBLE_EQ(0.003, back.Untergrenze_As_min_Stuetze_Bruecke);
    EXPECT_EQ(1, back.Form_Ny_1_Bruecke);
    EXPECT_DOUBLE_EQ(1.3, back.Gamma_c_Bruecke[3]);
    EXPECT_DOUBLE_EQ(1.05, back.R_sup_sofort);
    EXPECT_DOUBLE_EQ(0.90, back.R_inf_nachtraeglich);
    EXPECT_DOUBLE_EQ(0.6, back.K1_Spannung);
    // K_m 0.9 was read in line 22; the check makes it 1.0 under the German basis.
    EXPECT_DOUBLE_EQ(1.0, back.K_m);
    EXPECT_DOUBLE_EQ(1.0, back.K_Querschnittsreduktion);
}

TEST(NadEC2File, ServiceabilityFactorsAreKeptFromVersionFourteen) {
    const std::vector<std::string> lines = Lines_Of(Sample());  // Gamma_c_GZG 1.2 in line 15
    EXPECT_DOUBLE_EQ(1.0, Read(Body(lines, 13, 24)).Gamma_c_GZG);
    EXPECT_DOUBLE_EQ(1.2, Read(Body(lines, 14, 24)).Gamma_c_GZG);
}

TEST(NadEC2File, WordStopsTheReadingWithVersionZero) {
    std::vector<std::string> lines = Lines_Of(Sample());
    lines[2] = " 0.7 0.8 wort 0.18\n";
    const NadEC2Parameter back = Read(Body(lines, 18, 30));
    EXPECT_EQ(0, back.Version);
    EXPECT_DOUBLE_EQ(0.6, back.Ny_T);          // line 3: standard
    EXPECT_DOUBLE_EQ(0.0525, back.Ny_min);     // no upgrade step
    EXPECT_DOUBLE_EQ(2.5, back.Cot_Theta_max_Bruecke);
    EXPECT_DOUBLE_EQ(1.05, back.R_sup_sofort);
    // An empty stream fails as well.
    EXPECT_EQ(0, Read("").Version);
}

TEST(NadEC2File, NewerVersionReadsTheCurrentLayout) {
    const NadEC2Parameter b = Sample();
    const NadEC2Parameter back = Read(Body(Lines_Of(b), 25, 30));
    EXPECT_EQ(25, back.Version);
    EXPECT_DOUBLE_EQ(150, back.Theta_0_Nenner);
    EXPECT_DOUBLE_EQ(1.1, back.R_sup_sofort);
}

TEST(NadEC2File, VerboseLineOnStandardOutput) {
    const std::vector<std::string> lines = Lines_Of(Sample());
    testing::internal::CaptureStdout();
    Read(Body(lines, 18, 30));
    EXPECT_EQ("", testing::internal::GetCapturedStdout());  // off by default
    Set_NAD_Verbose(1);
    testing::internal::CaptureStdout();
    Read(Body(lines, 9, 21));
    Read("1 2");
    Set_NAD_Verbose(0);
    EXPECT_EQ(" EC2: version= 9  (ok)\n EC2:              (failed)\n",
              testing::internal::GetCapturedStdout());
}

}  // namespace
