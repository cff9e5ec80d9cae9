// The editor exchange and the module's settings of the proof component moved to zelknchw_edit.h.
#ifndef DZ_ZELKNCHW_NOTBUILT_H
#define DZ_ZELKNCHW_NOTBUILT_H

#include "zelknchw_edit.h"

#endif
