// Collective tables, the generation dialog, the overview of generated collectives, the timber
// rule listings and the proof state check of the proofs editor, as its window and its listing
// call them. Not built yet: each call reports so and does nothing.
#ifndef NACHWEISE_LKOM_NOTBUILT_H
#define NACHWEISE_LKOM_NOTBUILT_H

#include <cstdint>
#include <cstdio>

#include "nchw_records.h"
#include "nchw_typ.h"

// The sheet that fills the collective's rows from the code's factors for the proof type.
void Edit_Lkom_Regeltabelle(const NachweisTyp* type, LastkollektivKnoten* collective);
// The generation dialog for a stored generation rule, or without one.
void Edit_Lkom_Generierung(GenerierungsvorschriftKnoten* rule);
// The overview of the collectives of the shown collective's proof.
void Show_Lkom_Uebersicht(void);
// The matrix table of all collectives of the proof (the rule named in the heading): 1; 0 here.
int Print_Lkom_Tabelle(const NachweisKnoten* proof, const GenerierungsvorschriftKnoten* rule, FILE* fp);
// The state check window of the proofs.
void Show_Nachweis_Zustandspruefung(void);
// Timber rule listings: the grouped k_mod rows, the deflection and creep tables.
void Print_Kmod_Gruppen_DIN1052(FILE* fp, const ExtremierungsKnoten* rule);
void Print_Kmod_Gruppen_EC5(FILE* fp, const ExtremierungsKnoten* rule);
void Print_Holz_Durchbiegung_DIN1052(FILE* fp, const ExtremierungsKnoten* rule, int proof_number);
void Print_Holz_Kriech_DIN1052(FILE* fp, const ExtremierungsKnoten* rule, int proof_number);
void Print_Holz_Durchbiegung_EC5(FILE* fp, const ExtremierungsKnoten* rule, int proof_number,
                                 const int32_t* options);

#endif
