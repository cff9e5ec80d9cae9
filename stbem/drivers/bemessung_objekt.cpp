// Output options of a result point for the reinforced-concrete engine, from the point's detail
// record, and the entries of the design drivers that are not built yet.
#include "bemessung_objekt.h"

#include <initializer_list>

#include "appdump.h"
#include "juv_notbuilt.h"

namespace {

BemessungsFlags Satz = {-1, 0, 0, 0};

}  // namespace

const BemessungsFlags& BemessungObjektFlags = Satz;

// The detail records of a window index change with the window and with every reading of the
// detail points, so the record is filled at every question rather than kept per point.
const BemessungsFlags* Get_Bemessung_Object_Flags(int point)
{
    const Detailpunkt* d = Get_Schnitt_Detailpunkt(point);
    Satz.punkt = point;
    Satz.tabellen = 0;
    Satz.flags = 0;
    if (d->worte[11]) {
        Satz.tabellen = d->worte[12] ? 3 : 1;
        if (d->worte[13]) Satz.tabellen |= 4;
        if (d->worte[18]) Satz.flags = 0x10000;
    }
    Satz.modus = d->worte[14];
    return &Satz;
}

int Calc_Stahlbeton_Bemessung(Bemessungsfall*, int, AbschnittsListe*)
{
    JUV_NOT_YET_BUILT();
    return -1;
}

int Clear_Failed_Bemessung_Results(const int32_t*, int, int32_t*, double*)
{
    JUV_NOT_YET_BUILT();
    return 1;
}

int Calc_Bewehrungsgrad(const int32_t*, int, int32_t*, int, double*, double*)
{
    JUV_NOT_YET_BUILT();
    return 0;
}

int Print_Bewehrung_Section(int, NachweisDaten*, Nachweis*, void*, int, int, int, const double*,
                            const double*, int, const double*, const double*, ExtrInfoGrid*)
{
    JUV_NOT_YET_BUILT();
    return 0;
}

int Print_Gesamtbewehrung(int, int, const double*, ExtrInfoGrid*)
{
    JUV_NOT_YET_BUILT();
    return 0;
}

int Calc_Eckspannungen(double, double, double, const int32_t*, const NachweisParameterAnhang*,
                       const float*, PluvenQuerschnitt*, double* s1, double* s2, double* s3,
                       double* s4)
{
    JUV_NOT_YET_BUILT();
    for (double* s : {s1, s2, s3, s4})
        if (s) *s = 0.0;
    return 0;
}
