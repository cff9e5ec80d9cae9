// Load and proof model: the records and operations of loadcase.h and loadnchw.h, and the text
// forms and the collective-list group type that other modules of the model provide.
#ifndef DZ_MODEL_H
#define DZ_MODEL_H

#include <cstdint>
#include <cstdio>

#include "dozuriro/model/dz_objlist.h"
#include "dozuriro/model/loadcase.h"
#include "dozuriro/model/loadcase_text.h"
#include "dozuriro/model/loadnchw.h"
#include "dozuriro/model/loadnchw_text.h"
#include "dozuriro/model/nwgncalc_lists.h"

#endif
