// The stages of the uniaxial core that are not built yet; each reports and fails.
#include "calc15_offen.h"

#include "juv_notbuilt.h"

int Calc_Gebrauchsnachweise_15(Calc15Record*, QuerschnittKontext*, int, int)
{
    JUV_NOT_YET_BUILT();
    return 1;
}

int Calc_Gesamtbewehrung_15(Calc15Record*, int)
{
    JUV_NOT_YET_BUILT();
    return 1;
}

void Calc_Druckzone_Dichtheit_15(Calc15Record*, QuerschnittKontext*, int, int)
{
    JUV_NOT_YET_BUILT();
}

int Calc_Brandbemessung_Querschnitt_15(Calc15Record*, QuerschnittKontext**, int, int)
{
    JUV_NOT_YET_BUILT();
    return 1;
}
