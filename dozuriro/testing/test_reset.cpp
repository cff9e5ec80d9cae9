// Every test starts with a fresh platform layer and a closed proof message log; the annex blocks
// call up as after start-up.
#include "nchw_werte.h"
#include "nchwdata.h"
#include "zw_test_reset.h"

namespace {
const bool kReset = ZW_Reset_Before_Each_Test(
    {Close_Nachweis_Message_Log, [] { Set_Nachweis_Berechnung_Laeuft(0); }});
const bool kDienste = (Register_Nachweis_Werte_NAD(), true);
}
