// Shear and torsion design: the reset of the design record.
#include <gtest/gtest.h>

#include <cstring>

#include "stbnch/proofs/schub.h"

TEST(SchubRecord, ResetWritesTheDefaultsOverOldValues)
{
    SchubbemessungRecord r;
    std::memset(&r, 0x5a, sizeof r);
    EXPECT_EQ(&r, Init_Schubbemessung_Record(&r));
    EXPECT_EQ(90.0, r.alpha);
    EXPECT_EQ(300.0, r.strebe_bereich);
    EXPECT_EQ(2, r.fuge_rauigkeit);
    EXPECT_EQ(1, r.mindest_vrdct);
    EXPECT_EQ(1.0, r.fuge_anteil);
    EXPECT_EQ(1.0, r.kreis_faktor);
    EXPECT_EQ(1.0, r.unbewehrt_faktor);
    EXPECT_EQ(nullptr, r.material);
    EXPECT_EQ(0.0, r.bw);
    EXPECT_EQ(0.0, r.theta_vorgabe);
    EXPECT_EQ(0, r.fuge);
    EXPECT_EQ(0, r.fuge_bereich);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(0.0, r.asw[i]);
        EXPECT_EQ(0, r.bereich[i]);
    }
    EXPECT_EQ(nullptr, Init_Schubbemessung_Record(nullptr));
}
