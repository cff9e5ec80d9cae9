/*
 * Reports itself as not built and answers 2, the code for an array that cannot grow; rows and
 * count stay unchanged.
 */
#include "brzeilen_notbuilt.h"

#include "juv_notbuilt.h"

int Append_Nachweis_Row(NachweisZeile**, const void*, int32_t*, int, int, int, int, double)
{
    JUV_NOT_YET_BUILT();
    return 2;
}
