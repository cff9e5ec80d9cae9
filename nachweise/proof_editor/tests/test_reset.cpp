// The annex blocks ask the proof editor as after start-up. The object selection of the bridge
// options stays unregistered: a test that needs it registers a stand-in of its own.
#include "nachweise/proof_editor/nchw_werte.h"

namespace {
const bool kDienste = (Register_Nachweis_Werte_NAD(), true);
}
