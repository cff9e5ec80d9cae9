// Handler tables of the generated load-collective group type and of the proof-list parameters.
#ifndef ZELKGPFC_H
#define ZELKGPFC_H

#include <cstdint>

#include "dozuriro/model/dz_objlist.h"

// 100: the table of generated groups; 0: a process-wide copy, made on first use, of the
// collective-list group table whose flags slot answers 0x10000001; null for other codes.
ObjDataOps* Get_LastkollektivGruppe_TypeOps(int32_t code);

// The table of the proof-list parameters {100, create, free, read, write}.
ObjDataOps* Get_NachweislistenParameter_Ops(void);

#endif
