// The minimum reinforcement for restraint, not built yet: it reports that and marks every layer's
// minimum as failed (-3). The definition is weak, so the module's own takes its place once it is
// linked.
#include "juv_notbuilt.h"
#include "riss.h"

__attribute__((weak)) int Calc_Mindestbewehrung_Riss(MindestbewehrungRecord* r)
{
    JUV_NOT_YET_BUILT();
    for (int i = 0; r && r->As_min && i < r->lagen; ++i) r->As_min[i] = -3.0;
    return 1;
}
