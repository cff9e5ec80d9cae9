/*
 * Ignores the type code and returns null as the handler table.
 */
#include "zelkgpfc_notbuilt.h"

#include "juv_notbuilt.h"

ObjDataOps* Get_LastkollektivGruppe_TypeOps(int32_t)
{
    JUV_NOT_YET_BUILT();
    return nullptr;
}
