// Tests of the not-yet-built reports: one line per function on standard error, every call
// counted, and the reset.
#include <gtest/gtest.h>

#include <string>

#include "juvlib/juv_notbuilt.h"

namespace {

int Placeholder_A() {
    JUV_NOT_YET_BUILT();
    return 0;
}

int Placeholder_B() {
    JUV_NOT_YET_BUILT();
    return 0;
}

}  // namespace

TEST(NotYetBuilt, ReportedOncePerFunction) {
    Reset_Not_Yet_Built_Reports();
    testing::internal::CaptureStderr();
    for (int i = 0; i < 3; ++i) {
        Placeholder_A();
        Placeholder_B();
    }
    Placeholder_A();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "Placeholder_A: not yet built\nPlaceholder_B: not yet built\n");
    EXPECT_EQ(Count_Not_Yet_Built("Placeholder_A"), 4);  // every call counted
    EXPECT_EQ(Count_Not_Yet_Built("Placeholder_B"), 3);
    Reset_Not_Yet_Built_Reports();
    EXPECT_EQ(Count_Not_Yet_Built("Placeholder_A"), 0);
    testing::internal::CaptureStderr();
    Placeholder_B();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Placeholder_B: not yet built\n");
}
