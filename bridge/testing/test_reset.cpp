// Every test starts with a fresh platform layer and a closed proof message log, outside a proof
// run; the annex blocks and the proof editor's object lists call up as after start-up. The rooms
// above add their own resets and services in the test_reset_<room>.cpp beside this file, the
// rooms on the engine its services in test_reset_engine.cpp.
#include "bridge/options/br_objektauswahl.h"
#include "nachweise/proof_editor/nchw_werte.h"
#include "dozuriro/model/nchwdata.h"
#include "platform/zelkwin/zw_test_reset.h"

namespace {
const bool kReset = ZW_Reset_Before_Each_Test(
    {Close_Nachweis_Message_Log, [] { Set_Nachweis_Berechnung_Laeuft(0); }});
const bool kDienste = (Register_Nachweis_Werte_NAD(), Register_Objektauswahl_Nachweise(), true);
}
