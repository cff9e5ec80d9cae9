// The load-case table of the member's detail point with the corner stresses of the load cases
// (slot 39 of the module's hook table).
#ifndef NWDETAIL_H
#define NWDETAIL_H

#include "record/detailtabellen.h"

// Slot 39: the load-case table (and the corner stresses of the load cases); 1.
int Write_Detailpunkt_Lastfaelle(int point);

#endif
