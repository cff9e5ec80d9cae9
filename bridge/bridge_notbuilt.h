// Bridge cross-section records and sheets, member proof-option sheets, global settings sheet
// and input-file sections: what the module shell calls of them. The sheets and services
// declared here report that they are not built yet and return their failure value.
#ifndef BRIDGE_NOTBUILT_H
#define BRIDGE_NOTBUILT_H

#include <cstdint>
#include <cstdio>

#include "br_dat01.h"
#include "br_quer_edit.h"
#include "br_faktorsaetze.h"
#include "br_global.h"
#include "br_global_inp.h"
#include "br_optionen.h"
#include "brnach02.h"
#include "br_querschnitt.h"
#include "brqinp.h"

struct Einwirkungsbaum;
struct Nachweisliste;
struct InpDatensatz;


#endif
