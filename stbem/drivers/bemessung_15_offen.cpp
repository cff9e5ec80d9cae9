// Steps of the uniaxial design driver whose parts are not built yet: the shear and torsion pass,
// the tabular fire resistance check with its lines, the serviceability proofs and the design
// request.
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

int Calc_Gebrauch_15(Bemessung15Fall*, Calc15Record*)
{
    JUV_NOT_YET_BUILT();
    return 1;
}

int Calc_Anfrage_15(Bemessung15Fall*, Calc15Record*)
{
    JUV_NOT_YET_BUILT();
    return 1;
}

int Get_Anfrage_Parameter_15(const int32_t** ints, const float** reals)
{
    JUV_NOT_YET_BUILT();
    *ints = nullptr;
    *reals = nullptr;
    return 0;
}
