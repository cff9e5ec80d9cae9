// Eurocode 3 block: text form, old sub-block versions, the old record layouts and the comparison.
#include "nad/nad_ec3.h"

#include <gtest/gtest.h>

#include "nad/tests/nad_test_util.h"

namespace {

NadEC3Parameter Read(const std::string& text, int section_mode) {
    NadEC3Parameter b;
    File f(Stream_Of(text));
    Read_NAD_EC3(f.get(), &b, section_mode);
    return b;
}

TEST(NadEC3, SectionRoundTrip) {
    NadEC3Parameter d;
    Init_NAD_EC3_Deutschland(&d);
    d.EC3_8.Eta = 1.0;
    d.EC3_1.Version = 0;  // the current versions are written whatever the fields hold
    File f(std::tmpfile());
    Write_NAD_EC3(f.get(), &d);
    const std::string text = All_Of(f.get());
    EXPECT_EQ(" EC3-1 Parameter\n 2 1.000000 1.100000 1.250000 1.000000 1.000000 1.150000 1\n"
              " EC3-8 Parameter\n 4 1.250000 1.000000 1.000000 1.000000 1.100000 1.100000\n"
              " 3 1.000000\n 1.000000 1.150000 1.150000 1.350000\n 1.000000\n",
              text);
    NadEC3Parameter back = Read(text, 1);
    EXPECT_EQ(0, back.Basis);  // from the header, not the section
    EXPECT_EQ(2, back.EC3_1.Version);
    EXPECT_EQ(4, back.EC3_8.Version);
    EXPECT_DOUBLE_EQ(1.1, back.EC3_1.GammaM[1]);
    EXPECT_DOUBLE_EQ(1.15, back.EC3_1.GammaM_A[2]);
    EXPECT_EQ(1, back.EC3_1.ChiLT_f);
    EXPECT_DOUBLE_EQ(1.0, back.EC3_8.Eta);
    back.Basis = 1;
    d.EC3_1.Version = 2;
    EXPECT_EQ(0, Compare_NAD_EC3(&d, &back));
}

TEST(NadEC3, OldSubBlockVersionsKeepTheirDefaults) {
    // EN 1993-1-1 of version 0: three factors only.
    NadEC3Parameter b = Read(" EC3-1 Parameter\n 0 1.05 1.1 1.3\n", 1);
    EXPECT_EQ(0, b.EC3_1.Version);
    EXPECT_DOUBLE_EQ(1.3, b.EC3_1.GammaM[2]);
    EXPECT_DOUBLE_EQ(1.0, b.EC3_1.GammaM_A[0]);
    EXPECT_DOUBLE_EQ(1.0, b.EC3_1.GammaM_A[1]);
    EXPECT_DOUBLE_EQ(1.25, b.EC3_1.GammaM_A[2]);
    EXPECT_EQ(0, b.EC3_1.ChiLT_f);
    EXPECT_EQ(0, b.EC3_8.Version);  // no " EC3-8 Parameter" line: defaults, version 0
    EXPECT_DOUBLE_EQ(1.25, b.EC3_8.GammaM3);
    // EN 1993-1-8 of version 1: the six joint factors.
    b = Read(" EC3-1 Parameter\n 2 1 1 1.25 1 1 1.25 0\n EC3-8 Parameter\n 1 1.3 1 1 1 1.2 1.2\n",
             1);
    EXPECT_EQ(1, b.EC3_8.Version);
    EXPECT_DOUBLE_EQ(1.3, b.EC3_8.GammaM3);
    EXPECT_EQ(3, b.EC3_8.Schubverzerrung_Anmerkung);
    EXPECT_DOUBLE_EQ(1.2, b.EC3_8.Eta);
    EXPECT_DOUBLE_EQ(1.35, b.EC3_8.GammaMf[3]);
    EXPECT_DOUBLE_EQ(1.0, b.EC3_8.GammaMser);
    // A broken 1-8 text leaves version 0.
    b = Read(" EC3-1 Parameter\n 2 1 1 1.25 1 1 1.25 0\n EC3-8 Parameter\n 4 1.3 x\n", 1);
    EXPECT_EQ(0, b.EC3_8.Version);
    EXPECT_DOUBLE_EQ(1.3, b.EC3_8.GammaM3);
}

TEST(NadEC3, OldRecordLayouts) {
    // " EC3 Parameter" with the basis, then the titled sub-blocks; the seek stops at "#NAD".
    NadEC3Parameter b =
        Read(" EC3 Parameter\n 1\n EC3-1 Parameter\n 1 1 1.1 1.25 1 1 1.15\n#NAD\n", 0);
    EXPECT_EQ(1, b.Basis);
    EXPECT_EQ(1, b.EC3_1.Version);
    EXPECT_DOUBLE_EQ(1.15, b.EC3_1.GammaM_A[2]);
    EXPECT_EQ(0, b.EC3_8.Version);
    // " EC3-8 Parameter" alone: basis, EN 1993-1-1 without title, six reals.
    b = Read(" EC5 Parameter\n EC3-8 Parameter\n 1\n 0 1 1.1 1.2\n 1.3 1.4 1.5 1.6 1.7 1.8\n", 0);
    EXPECT_EQ(1, b.Basis);
    EXPECT_DOUBLE_EQ(1.2, b.EC3_1.GammaM[2]);
    EXPECT_DOUBLE_EQ(1.3, b.EC3_8.GammaM3);
    EXPECT_DOUBLE_EQ(1.8, b.EC3_8.GammaM3ser);
    EXPECT_EQ(0, b.EC3_8.Version);
    // Neither, or only behind the next record: the defaults, and the stream where it stood.
    File f(Stream_Of(" 1 2 3\n#NAD\n EC3-8 Parameter\n 1\n"));
    NadEC3Parameter c;
    Read_NAD_EC3(f.get(), &c, 0);
    EXPECT_EQ(0, c.Basis);
    EXPECT_DOUBLE_EQ(1.0, c.EC3_1.GammaM[1]);
    EXPECT_EQ(0, std::ftell(f.get()));
}

TEST(NadEC3, Comparison) {
    NadEC3Parameter a, b;
    Init_NAD_EC3_Standard(&a);
    b = a;
    b.EC3_1.GammaM_A[2] = 1.15;  // not compared
    b.EC3_1.ChiLT_f = 1;
    EXPECT_EQ(0, Compare_NAD_EC3(&a, &b));
    b.EC3_1.GammaM[1] = 1.1;
    EXPECT_EQ(1, Compare_NAD_EC3(&a, &b));
    b.EC3_1.Version = 1;  // below version 2 the EN 1993-1-1 factors never differ
    EXPECT_EQ(0, Compare_NAD_EC3(&a, &b));
    b = a;
    b.EC3_8.GammaMf[1] = 1.15 + 0.00005;
    EXPECT_EQ(0, Compare_NAD_EC3(&a, &b));
    b.EC3_8.GammaMf[1] = 1.2;
    EXPECT_EQ(1, Compare_NAD_EC3(&a, &b));
    b.EC3_8.Version = 0;  // never read: equal
    EXPECT_EQ(0, Compare_NAD_EC3(&a, &b));
    b = a;
    b.EC3_8.Schubverzerrung_Anmerkung = 2;
    EXPECT_EQ(1, Compare_NAD_EC3(&a, &b));
    b = a;
    b.Basis = 1;
    EXPECT_EQ(1, Compare_NAD_EC3(&a, &b));
    // Copy: EN 1993-1-1 factors and the 1-8 block without its version; not the basis.
    NadEC3Parameter d;
    Init_NAD_EC3_Deutschland(&d);
    d.EC3_8.Version = 1;
    Copy_NAD_EC3(&a, &d);
    EXPECT_EQ(0, a.Basis);
    EXPECT_DOUBLE_EQ(1.1, a.EC3_1.GammaM[1]);
    EXPECT_DOUBLE_EQ(1.25, a.EC3_1.GammaM_A[2]);
    EXPECT_EQ(4, a.EC3_8.Version);
}

}  // namespace
