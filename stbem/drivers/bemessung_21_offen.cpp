// Steps of the biaxial design driver that are not built yet: the fire settings and evaluation,
// the shear and torsion pass and the serviceability proofs.
#include "bemessung_21.h"
#include "juv_notbuilt.h"

void Setup_Brand_21(Bemessung21Fall*, Calc21Record*) { JUV_NOT_YET_BUILT(); }

void Check_Brand_21(Bemessung21Fall*, Calc21Record*, int, Abschnitt*) { JUV_NOT_YET_BUILT(); }

void Calc_Schub_21(Bemessung21Fall*, Calc21Record*) { JUV_NOT_YET_BUILT(); }

int Calc_Gebrauch_21(Bemessung21Fall*, Calc21Record*, int)
{
    JUV_NOT_YET_BUILT();
    return 1;
}
