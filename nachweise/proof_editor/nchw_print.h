// Listing of the proof definitions: the symbol legend and, per active proof, its type, notes,
// option graphic, extreme-value rules, load collectives, generation rules and proof objects.
// The load-structure listing is einwirk_print.h.
#ifndef NCHW_PRINT_H
#define NCHW_PRINT_H

#include <cstdio>

#include "nachweise/actions/einwirk_print.h"
#include "nachweise/proof_editor/nchw_records.h"

// Writes the listing; nothing without proofs or when the three main switches are 0.
void Print_Nachweise(FILE* fp);
// Switches (all 1 by default): the options graphic, the rules (with collectives and generation
// rules), the objects; the compact table of collectives of proofs with generation rules;
// bookmarks with the title prefix of the numbered proofs.
void Set_Listing_Optionen(int options_graphic, int rules, int objects);
void Set_Listing_Kompakt(int flag);
void Set_Listing_Bookmarks(int flag, const char* prefix);

#endif
