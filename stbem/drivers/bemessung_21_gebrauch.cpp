// Serviceability proofs of the biaxial design driver: crack, stress and fatigue proofs with the
// input areas raised to the designed ones, their results and listing.
#include "bemessung_21.h"
#include "juv_notbuilt.h"

int Calc_Gebrauch_21(Bemessung21Fall*, Calc21Record*, int)
{
    JUV_NOT_YET_BUILT();
    return 1;
}
