// Every test starts with a fresh platform layer; the annex blocks ask the proof editor as after
// start-up. The object selection of the bridge options stays unregistered: a test that needs it
// registers a stand-in of its own.
#include "nachweise/proof_editor/nchw_werte.h"
#include "platform/zelkwin/zw_test_reset.h"

namespace {
const bool kReset = ZW_Reset_Before_Each_Test();
const bool kDienste = (Register_Nachweis_Werte_NAD(), true);
}
