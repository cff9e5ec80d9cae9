// State-I principal stresses of a parametric section (its subsystem is not built yet).
#include "param_querschnitt.h"

#include "juv_notbuilt.h"

int Calc_Hauptspannungen(int, double, double, double, double, double, double, double, double,
                         double, double* sigma1_max, double* sigma2_min, double* tau_max,
                         double* summe_max)
{
    JUV_NOT_YET_BUILT();
    if (sigma1_max) *sigma1_max = 0.0;
    if (sigma2_min) *sigma2_min = 0.0;
    if (tau_max) *tau_max = 0.0;
    if (summe_max) *summe_max = 0.0;
    return 0;
}
