// Operations of the load and proof model and of the result side that are not built yet; each
// reports itself and answers its failure value.
#include "dz_model.h"

#include "juv_notbuilt.h"

// The unnamed parameter cannot be read, so null and a real tree are treated alike; with a void
// result the caller gets no failure value.
void Free_Einwirkungsbaum(Einwirkungsbaum*)
{
    JUV_NOT_YET_BUILT();
}

// The callback is unnamed and therefore not called; the 0 says nothing about what the tree holds.
int Visit_Einwirkungen(Einwirkungsbaum*, EinwirkungVisitFct, void*)
{
    JUV_NOT_YET_BUILT();
    return 0;
}

int Visit_Lastfaelle(Einwirkungsbaum*, LastfallVisitFct, void*)
{
    JUV_NOT_YET_BUILT();
    return 0;
}

// No record goes to the stream through this call, and 0 is the failure value.
int Write_Einwirkungsbaum_WithOps(FILE*, Einwirkungsbaum*, const LoadModelOpsFactory*)
{
    JUV_NOT_YET_BUILT();
    return 0;
}

// Null means no tree was created, so the caller has nothing to free.
Einwirkungsbaum* Read_Einwirkungsbaum_WithOps(FILE*, const LoadModelOpsFactory*)
{
    JUV_NOT_YET_BUILT();
    return nullptr;
}

Einwirkung* Get_Lastfall_Einwirkung(const Lastfall*)
{
    JUV_NOT_YET_BUILT();
    return nullptr;
}

void Free_Nachweisliste(Nachweisliste*)
{
    JUV_NOT_YET_BUILT();
}

int Visit_Nachweise(Nachweisliste*, NachweisVisitFct, void*)
{
    JUV_NOT_YET_BUILT();
    return 0;
}

int Write_Nachweisliste_WithOps(FILE*, Nachweisliste*, const NachweisOpsFactory*)
{
    JUV_NOT_YET_BUILT();
    return 0;
}

Nachweisliste* Read_Nachweisliste_WithOps(FILE*, Einwirkungsbaum*, const NachweisOpsFactory*)
{
    JUV_NOT_YET_BUILT();
    return nullptr;
}

// 0 is also the count of an empty proof: a loop over i < count runs zero times and does not reach
// Get_Extremierung.
int Count_Extremierungen(const Nachweis*)
{
    JUV_NOT_YET_BUILT();
    return 0;
}

// Null comes back for every index, not just for one out of range.
Extremierung* Get_Extremierung(const Nachweis*, int)
{
    JUV_NOT_YET_BUILT();
    return nullptr;
}

int Count_Lastkollektive(const Nachweis*)
{
    JUV_NOT_YET_BUILT();
    return 0;
}

Lastkollektiv* Get_Lastkollektiv(const Nachweis*, int)
{
    JUV_NOT_YET_BUILT();
    return nullptr;
}

int Count_LastkollektivGruppen(const Nachweis*)
{
    JUV_NOT_YET_BUILT();
    return 0;
}

LastkollektivGruppe* Get_LastkollektivGruppe(const Nachweis*, int)
{
    JUV_NOT_YET_BUILT();
    return nullptr;
}

int Count_Sub_Extremierungen(const Extremierung*)
{
    JUV_NOT_YET_BUILT();
    return 0;
}

Extremierung* Get_Sub_Extremierung(const Extremierung*, int)
{
    JUV_NOT_YET_BUILT();
    return nullptr;
}

// Null here is no proof that the extremization is a top-level one.
Extremierung* Get_Extremierung_Parent(const Extremierung*)
{
    JUV_NOT_YET_BUILT();
    return nullptr;
}

LastkollektivGruppe* Get_Lastkollektiv_Gruppe(const Lastkollektiv*)
{
    JUV_NOT_YET_BUILT();
    return nullptr;
}

int Count_Gruppe_Lastkollektive(LastkollektivGruppe*)
{
    JUV_NOT_YET_BUILT();
    return 0;
}

Lastkollektiv* Get_Gruppe_Lastkollektiv(LastkollektivGruppe*, int)
{
    JUV_NOT_YET_BUILT();
    return nullptr;
}

// Callers must test for null before they reach for a handler through the result.
ObjDataOps* Get_Default_Gruppe_TypeOps(void)
{
    JUV_NOT_YET_BUILT();
    return nullptr;
}

int Write_LastkollektivGruppe_Export(FILE*, LastkollektivGruppe*)
{
    JUV_NOT_YET_BUILT();
    return 0;
}
