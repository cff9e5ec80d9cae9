// Steps of the uniaxial design driver whose parts are not built yet: the shear and torsion pass
// and the tabular fire resistance check with its lines.
#include "bemessung_15.h"
#include "juv_notbuilt.h"

void Calc_Schub_15(Bemessung15Fall*, Calc15Record*) { JUV_NOT_YET_BUILT(); }

void Check_Feuerwiderstand_15(Bemessung15Fall*, Calc15Record*, int, Abschnitt*)
{
    JUV_NOT_YET_BUILT();
}

void Print_Brand_15(const Bemessung15Fall*, const Calc15Record*, int, FILE*, int)
{
    JUV_NOT_YET_BUILT();
}
