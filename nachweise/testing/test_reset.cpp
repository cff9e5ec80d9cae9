// Every test starts with a fresh platform layer; the annex blocks ask the proof editor and the
// proof editor the object selection as after start-up.
#include "bridge/options/br_objektauswahl.h"
#include "nachweise/proof_editor/nchw_werte.h"
#include "platform/zelkwin/zw_test_reset.h"

namespace {
const bool kReset = ZW_Reset_Before_Each_Test();
const bool kDienste = (Register_Nachweis_Werte_NAD(), Register_Objektauswahl_Nachweise(), true);
}
