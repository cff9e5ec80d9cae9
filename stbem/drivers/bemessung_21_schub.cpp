// Shear and torsion pass of the biaxial design driver: the design run with the shear switch,
// the stirrup and torsion results of the sections, their listing and the strut-angle check.
#include "bemessung_21.h"
#include "juv_notbuilt.h"

void Calc_Schub_21(Bemessung21Fall*, Calc21Record*) { JUV_NOT_YET_BUILT(); }
