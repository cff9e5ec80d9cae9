// The bridge headers the module shell uses: cross-section records and sheets, member options,
// global settings with their factor sets and input-file sections, the proof cross-section.
#ifndef BRIDGE_DIENSTE_H
#define BRIDGE_DIENSTE_H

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

#endif
