// Every test starts with a fresh platform layer, a closed proof message log, the loss run's
// listing table unread and no proof noted as not proven or governing; the annex blocks, the run
// state, the thin-walled section, the profile section values, the grade sheets and the proof
// editor's object lists call up as after start-up.
#include "stbem/drivers/bemessung_objekt.h"
#include "bridge/options/br_objektauswahl.h"
#include "bridge/materials/bridge_grades.h"
#include "nachweise/proof_editor/nchw_werte.h"
#include "dozuriro/model/nchwdata.h"
#include "profiles/profil.h"
#include "bridge/proofs/qeltnchw.h"
#include "profiles/stguete.h"
#include "platform/zelkwin/zw_test_reset.h"

namespace {
const bool kReset = ZW_Reset_Before_Each_Test(
    {Close_Nachweis_Message_Log, [] { Set_Nachweis_Berechnung_Laeuft(0); },
     Reset_KuS_Listentabelle, Reset_Bruecke_Nicht_Gefuehrt});
const bool kDienste = (Register_Nachweis_Werte_NAD(), Register_Bemessung_Objekt(),
                          Register_Stahlgueten_DWQB(), Register_Profil_Querschnittswerte(),
                          Register_Grade_Sheets(), Register_Objektauswahl_Nachweise(), true);
}
