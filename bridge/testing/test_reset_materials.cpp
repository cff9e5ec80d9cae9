// The grade sheets call up as after start-up (test programs of the materials and above).
#include "bridge/materials/bridge_grades.h"

namespace {
const bool kSorten = (Register_Grade_Sheets(), true);
}
