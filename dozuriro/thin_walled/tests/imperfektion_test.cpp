// Imperfection ids and numbers in the load-case number space.
#include <gtest/gtest.h>

#include "dozuriro/thin_walled/imperfektion.h"
#include "juvlib/juv_param.h"

namespace {

TEST(Imperfektion, IdsAboveTheOffsetOnly) {
    JUVParamHeader h = {0, 50007, 50000, nullptr, nullptr};
    EXPECT_EQ(0, Is_Imperfektion(&h));  // 50000 is still a load case
    EXPECT_EQ(-1, Get_Imperfektion_Nummer(&h));
    EXPECT_EQ(-1, Get_Imperfektion_Nummer_B(&h));
    h.id = 50001;
    EXPECT_EQ(1, Is_Imperfektion(&h));
    EXPECT_EQ(1, Get_Imperfektion_Nummer(&h));
    EXPECT_EQ(7, Get_Imperfektion_Nummer_B(&h));  // the number once the id qualified
    EXPECT_EQ(0, Is_Imperfektion(nullptr));
    EXPECT_EQ(-1, Get_Imperfektion_Nummer(nullptr));
    EXPECT_EQ(50000, Get_Imperfektion_Id(0));
    EXPECT_EQ(49999, Get_Imperfektion_Id_B(-1));
}

}  // namespace
