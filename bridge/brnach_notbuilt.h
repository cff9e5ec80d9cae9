// Proof routines of the bridge proofs that the element driver calls and that are not built yet:
// each reports so, appends no row and answers 0.
#ifndef BRNACH_NOTBUILT_H
#define BRNACH_NOTBUILT_H

#include "br_ergebnisse.h"
#include "br_optionen.h"

struct InpDatensatz;
struct Abschnitt;

#endif
