// Every test starts with a fresh platform layer; the glue forwards to the design drivers as after
// start-up.
#include "bemessung_objekt.h"
#include "zw_test_reset.h"

namespace {
const bool kReset = ZW_Reset_Before_Each_Test();
const bool kDienste = (Register_Bemessung_Objekt(), true);
}
