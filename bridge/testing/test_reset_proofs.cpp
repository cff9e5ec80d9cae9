// Every test of the proofs and above starts with the loss run's listing table unread.
#include "bridge/proofs/qeltnchw.h"
#include "platform/zelkwin/zw_test_reset.h"

namespace {
const bool kReset = ZW_Reset_Before_Each_Test({Reset_KuS_Listentabelle});
}
