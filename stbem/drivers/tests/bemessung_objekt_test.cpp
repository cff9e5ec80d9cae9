// Output options of a result point and the driver entries that are not built yet.
#include <gtest/gtest.h>

#include <string>

#include "dozuriro/extraction/appdump.h"
#include "stbem/drivers/bemessung_objekt.h"
#include "juvlib/juv_notbuilt.h"

namespace {

TEST(BemessungObjekt, OptionsAreKeptForTheLastPoint)
{
    const Detailpunkt gesichert = SchnittDetailVorgabe;
    Reset_Bemessung_Object_Flags();
    SchnittDetailVorgabe.worte[11] = 1;
    SchnittDetailVorgabe.worte[12] = 1;
    SchnittDetailVorgabe.worte[13] = 0;
    SchnittDetailVorgabe.worte[14] = 4;
    SchnittDetailVorgabe.worte[18] = 1;
    const BemessungsFlags* b = Get_Bemessung_Object_Flags(3);
    EXPECT_EQ(3, b->punkt);
    EXPECT_EQ(3, b->tabellen);
    EXPECT_EQ(0x10000, b->flags);
    EXPECT_EQ(4, b->modus);
    // The same point asked again: the kept record, the detail record is not read again.
    SchnittDetailVorgabe.worte[11] = 0;
    b = Get_Bemessung_Object_Flags(3);
    EXPECT_EQ(3, b->tabellen);
    EXPECT_EQ(0x10000, b->flags);
    // Another point, or the same one after the detail records were read anew, reads it.
    b = Get_Bemessung_Object_Flags(4);
    EXPECT_EQ(4, b->punkt);
    EXPECT_EQ(0, b->tabellen);
    EXPECT_EQ(0, b->flags);
    EXPECT_EQ(4, b->modus);
    SchnittDetailVorgabe.worte[11] = 1;
    Reset_Bemessung_Object_Flags();
    EXPECT_EQ(3, Get_Bemessung_Object_Flags(4)->tabellen);
    SchnittDetailVorgabe = gesichert;
    Reset_Bemessung_Object_Flags();
}

TEST(BemessungObjekt, TheBiaxialDriverIgnoresANullCase)
{
    EXPECT_EQ(0, Calc_Bemessung_21(nullptr, 0, nullptr, nullptr));
}

}  // namespace
