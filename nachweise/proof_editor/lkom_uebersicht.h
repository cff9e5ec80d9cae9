// The load collectives of a proof as one matrix, one line per collective and one column per load
// case (and imperfection of nonlinear proof types), each cell the collective's factor of that
// load case: the overview window, the table of the listing and a plain line-by-line table.
#ifndef LKOM_UEBERSICHT_H
#define LKOM_UEBERSICHT_H

#include <cstdio>

#include "nachweise/proof_editor/nchw_records.h"

// The window for the proof that owns the shown collective; nothing without one or its owner.
void Show_Lkom_Uebersicht(void);
// The listing table of all collectives of the proof; with a rule only the heading names it. 1.
int Print_Lkom_Tabelle(const NachweisKnoten* proof, const GenerierungsvorschriftKnoten* rule, FILE* fp);
// The line-by-line table of the collectives of the shown collective's proof.
void Print_Lkom_Zeilenweise(FILE* fp);

#endif
