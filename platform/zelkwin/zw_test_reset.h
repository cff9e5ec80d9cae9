// Test binaries: a reset before every test, so that no test depends on the tests that ran
// before it in the same process. One source of a test binary registers it once:
//   const bool kReset = ZW_Reset_Before_Each_Test({Close_Nachweis_Message_Log});
// Before each test the layer is reset (ZW_Reset_Layer), the call log held in memory and cleared,
// and the given resets of the libraries under test run in order.
#ifndef ZW_TEST_RESET_H
#define ZW_TEST_RESET_H

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "platform/zelkwin/zw_log.h"
#include "platform/zelkwin/zw_test.h"

inline bool ZW_Reset_Before_Each_Test(std::initializer_list<void (*)(void)> resets = {}) {
    struct Reset : testing::EmptyTestEventListener {
        std::vector<void (*)(void)> resets;
        void OnTestStart(const testing::TestInfo&) override {
            ZW_Reset_Layer();
            ZW_Hold_Call_Log(true);
            ZW_Clear_Call_Log();
            for (void (*reset)(void) : resets) reset();
        }
    };
    Reset* listener = new Reset;
    listener->resets.assign(resets);
    testing::UnitTest::GetInstance()->listeners().Append(listener);  // gtest owns it
    return true;
}

#endif
