/*
 * Holds the constant default proof-list parameters, and rule operations that only report
 * themselves and return null or 0.
 */
#include "nwgnzelk_notbuilt.h"

#include "juv_notbuilt.h"

// Filled by position, so the order must match the struct: the leading 0 is schnee, the lone 1 is
// mehr.
const NachweislistenParameter NachweislistenParameterStandard = {
    0,
    {4, 1},
    {1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15},
    {0, 1, 1, 1},
    {1.3, 1.3, 1.0, 0.6},
    {0.6, 0.7, 0.8, 0.9, 1.1},
    1,
    {300, 150, 200, 100, 200, 100},
};

LkomVorschrift* Make_LkomVorschrift(int32_t, int32_t, int32_t, int32_t)
{
    JUV_NOT_YET_BUILT();
    return nullptr;
}

int Resize_LkomVorschrift(LkomVorschrift*, int32_t, int32_t, int32_t, int32_t)
{
    JUV_NOT_YET_BUILT();
    return 0;
}

void Free_LkomVorschrift_Direct(LkomVorschrift*)
{
    JUV_NOT_YET_BUILT();
}
