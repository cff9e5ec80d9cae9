// Load and proof model: the records and operations of loadcase.h and loadnchw.h, and the text
// forms and the collective-list group type that other modules of the model provide.
#ifndef DZ_MODEL_H
#define DZ_MODEL_H

#include <cstdint>
#include <cstdio>

#include "dz_objlist.h"
#include "loadcase.h"
#include "loadcase_text.h"
#include "loadnchw.h"
#include "loadnchw_text.h"
#include "nwgncalc_lists.h"

#endif
