// Every test of the section rooms starts with a fresh platform layer; the section model and the
// thin-walled section use no registered service.
#include "platform/zelkwin/zw_test_reset.h"

namespace {
const bool kReset = ZW_Reset_Before_Each_Test();
}
