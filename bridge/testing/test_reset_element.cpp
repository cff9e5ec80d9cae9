// Every test of the element run starts with no proof noted as not proven or governing.
#include "bridge/element/qeltnchw_element.h"
#include "platform/zelkwin/zw_test_reset.h"

namespace {
const bool kReset = ZW_Reset_Before_Each_Test({Reset_Bruecke_Nicht_Gefuehrt});
}
