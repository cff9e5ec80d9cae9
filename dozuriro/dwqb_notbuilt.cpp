// Thin-walled section: the stand-ins of the calculation and its exports until they are built.
#include <initializer_list>

#include "dwqb.h"
#include "juv_notbuilt.h"

int _Init_Result_Buffer(void)
{
    JUV_NOT_YET_BUILT();
    return 1;
}

int Calc_DWQB_Outline_Extents(double* y_min, double* y_max, double* z_min, double* z_max)
{
    JUV_NOT_YET_BUILT();
    for (double* v : {y_min, y_max, z_min, z_max})
        if (v) *v = 0.0;
    return 0;
}

int Export_DWQB_Querschnittswerte(void)
{
    JUV_NOT_YET_BUILT();
    return 10;
}

int Export_DWQB_Linien_Results(void)
{
    JUV_NOT_YET_BUILT();
    return 11;
}
