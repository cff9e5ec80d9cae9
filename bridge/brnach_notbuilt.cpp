#include "brnach_notbuilt.h"

#include "juv_notbuilt.h"

int Calc_Nachweis_Mindestbewehrung(InpDatensatz*, int, const Abschnitt*, double, double, double, const double*, MindestbewehrungsErgebnis*, int, int, int)
{
    JUV_NOT_YET_BUILT();
    return 0;
}

int Calc_Nachweis_Rissbreite(InpDatensatz*, int, const Abschnitt*, double, double, double, double, double, RissbreitenErgebnis*, int, int, int)
{
    JUV_NOT_YET_BUILT();
    return 0;
}

int Calc_Nachweis_Riss_4227(InpDatensatz*, const Abschnitt*, double, const double*, RissnachweisErgebnis4227*, int, int, int)
{
    JUV_NOT_YET_BUILT();
    return 0;
}
