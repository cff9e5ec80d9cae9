// Symmetric design by strain-plane search (not built yet).
#include "bereichsgrenzen.h"

#include "juv_notbuilt.h"

int Calc_Bemessung_Bereichsgrenzen(int, BemessungsErgebnis*, double, double, double)
{
    JUV_NOT_YET_BUILT();
    return 1;
}
