// Fire design record: clearing the field and the results frees every owned block.
#include <gtest/gtest.h>

#include "stbnch/proofs/brand_record.h"
#include "juvlib/juv_heap.h"
#include "juvlib/juv_heap_test.h"

namespace {

// Builds a record whose inputs, results and field all hold non-zero values, so that a test can
// tell a cleared member from a kept one. It owns three heap blocks (points, zone temperatures,
// zone reductions); returning it by value hands over the pointers, and the caller has to release
// them.
BrandRecord Filled_Record(void)
{
    BrandRecord r{};
    r.sectionKind = 2;
    r.duration = 90;
    r.dimension1 = 30;
    r.density = 2300;
    r.field.status = 1;
    r.field.pointCount = 4;
    r.field.points = static_cast<TemperaturPunkt*>(JUV_CALLOC(4, sizeof(TemperaturPunkt)));
    r.field.dy = 2.5;
    r.zoneCount = 3;
    r.zoneTemperatures = static_cast<double*>(JUV_CALLOC(3, sizeof(double)));
    r.zoneReductions = static_cast<double*>(JUV_CALLOC(3, sizeof(double)));
    r.damagedDepth = 1.5;
    r.governingTemperature = 480;
    return r;
}

TEST(BrandRecord, ClearingResultsKeepsTheInputs)
{
    // Taken before the record is filled, so the checks compare differences and blocks already on
    // the heap do not matter.
    const int32_t before = JUVHeap_Test_Count();
    BrandRecord r = Filled_Record();
    // One block per JUV_CALLOC in Filled_Record; without this check an allocation that went
    // uncounted would let the comparison after clearing pass unnoticed.
    ASSERT_EQ(before + 3, JUVHeap_Test_Count());
    Clear_Brand_Ergebnisse(&r);
    EXPECT_EQ(before, JUVHeap_Test_Count());
    EXPECT_EQ(nullptr, r.field.points);
    EXPECT_EQ(0, r.field.pointCount);
    EXPECT_EQ(0, r.field.status);
    EXPECT_DOUBLE_EQ(0, r.field.dy);
    EXPECT_EQ(nullptr, r.zoneTemperatures);
    EXPECT_DOUBLE_EQ(0, r.damagedDepth);
    EXPECT_DOUBLE_EQ(0, r.governingTemperature);
    EXPECT_EQ(2, r.sectionKind);
    EXPECT_EQ(90, r.duration);
    EXPECT_DOUBLE_EQ(2300, r.density);
    Clear_Brand_Ergebnisse(&r);  // twice is harmless
    EXPECT_EQ(before, JUVHeap_Test_Count());
}

TEST(BrandRecord, FreeingZeroesEverything)
{
    const int32_t before = JUVHeap_Test_Count();
    BrandRecord r = Filled_Record();
    Free_Brand_Record(&r);
    EXPECT_EQ(before, JUVHeap_Test_Count());
    // Unlike Clear_Brand_Ergebnisse, freeing resets the inputs too.
    EXPECT_EQ(0, r.sectionKind);
    EXPECT_EQ(0, r.duration);
    EXPECT_DOUBLE_EQ(0, r.dimension1);
    EXPECT_EQ(0, r.zoneCount);
    EXPECT_EQ(nullptr, r.field.points);
}

TEST(BrandRecord, ExclusionSelector)
{
    EXPECT_EQ(0, Get_Brand_Ausschluss());
    Set_Brand_Ausschluss(1);
    EXPECT_EQ(1, Get_Brand_Ausschluss());
    // The selector outlives the test, and the first check expects 0, so a repeated run in the same
    // process needs it reset.
    Set_Brand_Ausschluss(0);
}

}  // namespace
