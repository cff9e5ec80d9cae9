// The design drivers, the thin-walled section's steel grades and the profile section values call
// up as after start-up (test programs of the rooms that link the reinforced-concrete engine).
#include "stbem/drivers/bemessung_objekt.h"
#include "profiles/profil.h"
#include "profiles/stguete.h"

namespace {
const bool kEngine = (Register_Bemessung_Objekt(), Register_Stahlgueten_DWQB(),
                      Register_Profil_Querschnittswerte(), true);
}
