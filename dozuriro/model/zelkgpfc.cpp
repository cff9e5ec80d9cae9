// Handler tables of the generated load-collective group type and of the proof-list parameters.
#include "dozuriro/model/zelkgpfc.h"

#include "dozuriro/model/nwgncalc_lists.h"
#include "dozuriro/model/nwgnzelk.h"

namespace {

// Supplies the handler tables for load-collective groups and for the proof-list parameters. The
// group lookup answers by type code: the generated-group table, a modified copy of
// LastkollektivListenOps for code 0, or null. The tables have static storage, so callers share
// them and must not free them.
int Flags_Counted_One_By_One(LastkollektivGruppe*, const ObjDataOps*)
{
    return LKOM_GRUPPEN_FLAGS;
}

// The extra functions have differing signatures and are stored under one pointer type; a caller
// has to cast each back to its real signature. Their position in the list is what selects them.
ObjDataOps kLkomOps = {
    LKOM_TYP_CODE,
    Create_LkomVorschrift,
    Free_LkomVorschrift,
    reinterpret_cast<void* (*)(FILE*, void*)>(reinterpret_cast<ObjDataFct>(Read_LkomVorschrift)),
    reinterpret_cast<int (*)(FILE*, void*, const ObjDataOps*)>(
        reinterpret_cast<ObjDataFct>(Write_LkomVorschrift)),
    {reinterpret_cast<ObjDataFct>(Drop_LkomGruppe_Referenzen),
     reinterpret_cast<ObjDataFct>(Count_LkomGruppe_Lastkollektive),
     reinterpret_cast<ObjDataFct>(Get_LkomGruppe_Lastkollektiv),
     reinterpret_cast<ObjDataFct>(Get_LkomGruppe_Flags), nullptr}};

ObjDataOps kParameterOps = {LKOM_TYP_CODE,
                            Create_NachweislistenParameter,
                            Free_NachweislistenParameter,
                            Read_NachweislistenParameter,
                            Write_NachweislistenParameter,
                            {}};

} // namespace

ObjDataOps* Get_LastkollektivGruppe_TypeOps(int32_t code)
{
    if (code == LKOM_TYP_CODE)
        return &kLkomOps;
    if (code != 0)
        return nullptr;
    static ObjDataOps list_ops;
    static bool made = false;
    // The copy is taken once, on the first request for code 0. Only its flags slot differs, and
    // LastkollektivListenOps itself stays unchanged.
    if (!made) {
        list_ops = LastkollektivListenOps;
        GruppeFlagsFct flags = Flags_Counted_One_By_One;
        list_ops.extra[GRUPPE_SLOT_FLAGS] = reinterpret_cast<ObjDataFct>(flags);
        made = true;
    }
    return &list_ops;
}

ObjDataOps* Get_NachweislistenParameter_Ops(void)
{
    return &kParameterOps;
}
