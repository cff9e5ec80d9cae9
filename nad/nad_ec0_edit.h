// Editor view and listing of the EC0 load factors: "Faktoren für den Hochbau" and "Faktoren für
// den Brückenbau", each shown when the current application uses it (rows 0 and 1 of EC0).
#ifndef NAD_EC0_EDIT_H
#define NAD_EC0_EDIT_H

#include <cstdio>

#include "nad/nad_ec0.h"

// Fills the view area with number fields on the slots of the block (editable unless editable
// is 0); 1 when the area exists.
int Edit_NAD_Lastfaktoren(int area, NadLastfaktoren* block, int editable);
// The EC0 listing of the active annex; 0 for a null file.
int Print_NAD_Lastfaktoren(FILE* fp);

#endif
