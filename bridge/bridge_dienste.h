// The bridge headers the module shell uses: cross-section records and sheets, member options,
// global settings with their factor sets and input-file sections, the proof cross-section.
#ifndef BRIDGE_DIENSTE_H
#define BRIDGE_DIENSTE_H

#include <cstdint>
#include <cstdio>

#include "bridge/sections/br_dat01.h"
#include "bridge/sections/br_quer_edit.h"
#include "bridge/options/br_faktorsaetze.h"
#include "bridge/options/br_global.h"
#include "bridge/options/br_global_inp.h"
#include "bridge/options/br_optionen.h"
#include "bridge/proofs/brnach02.h"
#include "bridge/proof_section/br_querschnitt.h"
#include "bridge/proof_section/brqinp.h"

#endif
