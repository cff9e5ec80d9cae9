// Every test starts with a fresh platform layer, a closed proof message log, the loss run's
// listing table unread and no proof noted as not proven or governing.
#include "nchwdata.h"
#include "qeltnchw.h"
#include "zw_test_reset.h"

namespace {
const bool kReset = ZW_Reset_Before_Each_Test(
    {Close_Nachweis_Message_Log, [] { Set_Nachweis_Berechnung_Laeuft(0); },
     Reset_KuS_Listentabelle, Reset_Bruecke_Nicht_Gefuehrt});
}
