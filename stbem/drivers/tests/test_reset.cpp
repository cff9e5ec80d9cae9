// Every test starts with a fresh platform layer and a closed proof message log; the engine glue
// forwards to the design drivers as after start-up.
#include "stbem/drivers/bemessung_objekt.h"
#include "dozuriro/model/nchwdata.h"
#include "platform/zelkwin/zw_test_reset.h"

namespace {
const bool kReset = ZW_Reset_Before_Each_Test({Close_Nachweis_Message_Log});
const bool kDienste = (Register_Bemessung_Objekt(), true);
}
