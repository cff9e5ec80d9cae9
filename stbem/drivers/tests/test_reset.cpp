// Every test starts with a fresh platform layer and a closed proof message log.
#include "nchwdata.h"
#include "zw_test_reset.h"

namespace {
const bool kReset = ZW_Reset_Before_Each_Test({Close_Nachweis_Message_Log});
}
