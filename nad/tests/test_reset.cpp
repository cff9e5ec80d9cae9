// Every test starts with a fresh platform layer; the annex blocks ask the proof editor as after
// start-up.
#include "nchw_werte.h"
#include "zw_test_reset.h"

namespace {
const bool kReset = ZW_Reset_Before_Each_Test();
const bool kDienste = (Register_Nachweis_Werte_NAD(), true);
}
