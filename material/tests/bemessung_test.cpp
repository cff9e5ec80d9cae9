// Design switches of a result point from its detail record.
#include <gtest/gtest.h>

#include "appdump.h"
#include "bemessung.h"

namespace {

struct Fall {
    int w11, w12, w13, w14, w18;
    // tabellen adds 1, 2 and 4 for nonzero words 11, 12 and 13, so 1, 0, 1 gives 5; flags depends
    // on word 18, and modus is word 14 itself.
    int tabellen, flags, modus;
};

TEST(Bemessung, SwitchesFromTheDetailWords) {
    // The loop overwrites words of this global record; the copy taken here is what the last line
    // writes back.
    const Detailpunkt gesichert = SchnittDetailVorgabe;
    const Fall faelle[] = {
        {0, 1, 1, 3, 1, 0, 0x10000, 3},  // word 11 off: no tables, whatever 12 and 13 say
        {1, 0, 0, 0, 0, 1, 0, 0},
        {1, 1, 0, 2, 0, 3, 0, 2},
        {1, 0, 1, 0, 0, 5, 0, 0},
        {5, 7, 9, 1, 2, 7, 0x10000, 1},  // any nonzero word switches
    };
    for (const Fall& f : faelle) {
        SchnittDetailVorgabe.worte[11] = f.w11;
        SchnittDetailVorgabe.worte[12] = f.w12;
        SchnittDetailVorgabe.worte[13] = f.w13;
        SchnittDetailVorgabe.worte[14] = f.w14;
        SchnittDetailVorgabe.worte[18] = f.w18;
        const BemessungsFlags* b = Get_Bemessung_Flags(0);
        ASSERT_NE(nullptr, b);
        EXPECT_EQ(0, b->punkt);
        EXPECT_EQ(f.tabellen, b->tabellen) << f.w11 << f.w12 << f.w13;
        EXPECT_EQ(f.flags, b->flags);
        EXPECT_EQ(f.modus, b->modus);
    }
    // A negative point index gives a null pointer, no default flags.
    EXPECT_EQ(nullptr, Get_Bemessung_Flags(-1));
    SchnittDetailVorgabe = gesichert;
}

}  // namespace
