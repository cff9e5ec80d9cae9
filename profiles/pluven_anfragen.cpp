// Design requests of the nonlinear section model: not built yet; each call reports that and
// returns its failure value.
#include "pluven_anfragen.h"

#include "juv_notbuilt.h"

int Pluven_Calc_Request_Richtung(PluvenQuerschnitt*, const double*, int, double*)
{
    JUV_NOT_YET_BUILT();
    return 0;
}

int Pluven_Calc_Request_Richtung_Resultanten(PluvenQuerschnitt*, const double*, int, double*)
{
    JUV_NOT_YET_BUILT();
    return 0;
}

int Pluven_Calc_Request_Schnittgroessen(PluvenQuerschnitt*, const double*, double*)
{
    JUV_NOT_YET_BUILT();
    return 0;
}

int Pluven_Calc_Request_Schnittgroessen_Gerissen(PluvenQuerschnitt*, const double*, double*)
{
    JUV_NOT_YET_BUILT();
    return 0;
}

int Pluven_Calc_Request_Traglast(PluvenQuerschnitt*, const double*, const double*, double*)
{
    JUV_NOT_YET_BUILT();
    return 0;
}
