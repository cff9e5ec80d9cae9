// Every test of the model and the extraction starts with a fresh platform layer and a closed
// proof message log; the records' text blocks, the export format and the annex blocks call up as
// after start-up. The steel grades and the profile library stay unregistered: a test that needs
// them registers a stand-in of its own.
#include "dozuriro/model/dz_export.h"
#include "nachweise/proof_editor/nchw_werte.h"
#include "dozuriro/model/nchwdata.h"
#include "itools/txt_blocks.h"
#include "platform/zelkwin/zw_test_reset.h"

namespace {
const bool kReset = ZW_Reset_Before_Each_Test(
    {Close_Nachweis_Message_Log, [] { Set_Nachweis_Berechnung_Laeuft(0); }});
const bool kDienste = (Register_Text_Bloecke(), Register_JUVExport_Modell(),
                       Register_Nachweis_Werte_NAD(), true);
}
