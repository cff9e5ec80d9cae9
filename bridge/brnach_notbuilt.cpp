#include "brnach_notbuilt.h"

#include "juv_notbuilt.h"

int Calc_Nachweis_Riss_4227(InpDatensatz*, const Abschnitt*, double, const double*, RissnachweisErgebnis4227*, int, int, int)
{
    JUV_NOT_YET_BUILT();
    return 0;
}
