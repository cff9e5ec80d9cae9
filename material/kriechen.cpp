// Creep coefficient and shrinkage strain (not built yet).
#include "kriechen.h"

#include "juv_notbuilt.h"

void Set_Kriech_Normtyp(int) { JUV_NOT_YET_BUILT(); }

double Calc_Kriechzahl(double, int, double, double, double, double)
{
    JUV_NOT_YET_BUILT();
    return 0.0;
}

double Calc_Schwinddehnung(double, int, double, double, double, double, double)
{
    JUV_NOT_YET_BUILT();
    return 0.0;
}
