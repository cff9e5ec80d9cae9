// Every test starts with a fresh platform layer; the annex blocks ask the proof editor and the
// proof editor the object selection as after start-up.
#include "br_objektauswahl.h"
#include "nchw_werte.h"
#include "zw_test_reset.h"

namespace {
const bool kReset = ZW_Reset_Before_Each_Test();
const bool kDienste = (Register_Nachweis_Werte_NAD(), Register_Objektauswahl_Nachweise(), true);
}
