// Shear and torsion design by the current codes (follows in the next change).
#include "schub.h"
#include "schub_intern.h"

int32_t Calc_Schub_Neu(SchubbemessungRecord*) { return SCHUB_FEHLER; }
