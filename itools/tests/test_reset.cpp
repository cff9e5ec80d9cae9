// Every test starts with a fresh platform layer; the base library's records keep their texts in
// the toolkit's text blocks as after start-up.
#include "itools/txt_blocks.h"
#include "platform/zelkwin/zw_test_reset.h"

namespace {
const bool kReset = ZW_Reset_Before_Each_Test();
const bool kDienste = (Register_Text_Bloecke(), true);
}
