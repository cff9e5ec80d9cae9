// Handler tables of the generated load-collective group types, not built yet.
#ifndef ZELKGPFC_NOTBUILT_H
#define ZELKGPFC_NOTBUILT_H

#include <cstdint>

struct ObjDataOps;

// The handler table of a group type code (100 generated, 0 collective list); null for others.
ObjDataOps* Get_LastkollektivGruppe_TypeOps(int32_t code);

#endif
