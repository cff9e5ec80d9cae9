// Listing of the proofs editor (the load-structure listing is einwirk_print.h). Not built yet: each call reports that and
// returns its failure value.
#ifndef NACHWEISE_PRINT_NOTBUILT_H
#define NACHWEISE_PRINT_NOTBUILT_H

#include <cstdio>

#include "einwirk_print.h"

// The listing of all proofs of the proofs editor's list.
void Print_Nachweise(FILE* fp);

#endif
