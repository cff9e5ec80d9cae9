// Eurocode 6 and 9 blocks, the use counts and the norm variant.
#include "nad/nad_ec69.h"

#include <gtest/gtest.h>

#include "nad/tests/nad_test_util.h"

namespace {

TEST(NadEC6, RoundTripAndEquality) {
    NadEC6Parameter d, back;
    Init_NAD_EC6_Deutschland(&d);
    File f(std::tmpfile());
    Write_NAD_EC6(f.get(), &d);
    EXPECT_EQ(" 1\n 1\n 1.500000 1.300000 1.200000 1.000000\n", All_Of(f.get()));
    std::rewind(f.get());
    Read_NAD_EC6(f.get(), &back);
    EXPECT_EQ(1, Equal_NAD_EC6(&d, &back));
    back.GammaM_A = 1.3 + 0.00005;
    EXPECT_EQ(1, Equal_NAD_EC6(&d, &back));
    back.GammaM_A = 1.3 + 0.0002;
    EXPECT_EQ(0, Equal_NAD_EC6(&d, &back));
    EXPECT_EQ(0, Equal_NAD_EC6(&d, nullptr));
    EXPECT_EQ(nullptr, Init_NAD_EC6_Deutschland(nullptr));
}

TEST(NadEC6, VersionZeroAndShortTextsLeaveZeros) {
    NadEC6Parameter b;
    File zero(Stream_Of(" 0 1 1.5 1.5 1.5 1.0\n"));
    Read_NAD_EC6(zero.get(), &b);
    EXPECT_EQ(1, b.Basis);
    EXPECT_DOUBLE_EQ(0.0, b.GammaM_ST);
    File shortened(Stream_Of(" 1 0 1.4 x"));
    Read_NAD_EC6(shortened.get(), &b);
    EXPECT_DOUBLE_EQ(1.4, b.GammaM_ST);
    EXPECT_DOUBLE_EQ(0.0, b.GammaM_A);
}

TEST(NadEC9, VersionOneReadsThreeFactors) {
    NadEC9Parameter b;
    File f(Stream_Of(" 1\n 1\n 1.2 1.3 1.4 9 9 9\n"));
    Read_NAD_EC9(f.get(), &b);
    EXPECT_EQ(1, b.Version);
    EXPECT_EQ(1, b.Basis);
    const double expected[8] = {1.2, 1.3, 1.4, 1.25, 1.1, 1.25, 3.0, 1.0};
    for (int i = 0; i < 8; ++i) EXPECT_DOUBLE_EQ(expected[i], b.GammaM[i]) << i;
    // Round trip of the current text; Equal ignores the version.
    NadEC9Parameter d, back;
    Init_NAD_EC9_Deutschland(&d);
    d.GammaM[7] = 1.05;
    File g(std::tmpfile());
    Write_NAD_EC9(g.get(), &d);
    std::rewind(g.get());
    Read_NAD_EC9(g.get(), &back);
    EXPECT_EQ(2, back.Version);
    back.Version = 0;
    EXPECT_EQ(1, Equal_NAD_EC9(&d, &back));
    // A text without its version keeps the defaults and version 2.
    File bad(Stream_Of("x"));
    Read_NAD_EC9(bad.get(), &back);
    EXPECT_EQ(2, back.Version);
    EXPECT_DOUBLE_EQ(1.0, back.GammaM[7]);
}

TEST(NadCounts, NoActiveProofsAndTheNormVariant) {
    EXPECT_EQ(0, Count_EC3_Nachweise());
    EXPECT_EQ(0, Count_EC6_Nachweise());
    EXPECT_EQ(1, Get_Norm_Variante());
    EXPECT_EQ(0, Set_Norm_Variante(0));
    EXPECT_EQ(0, Get_Norm_Variante());
    Set_Norm_Variante(1);
    int mark = 0;
    EXPECT_EQ(&mark, Set_Vornorm_Brandfall(&mark));
    EXPECT_EQ(&mark, Get_Vornorm_Brandfall());
    Set_Vornorm_Brandfall(nullptr);
}

}  // namespace
