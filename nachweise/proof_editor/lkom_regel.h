// Load-collective tables filled from the code: for a superposition rule, a leading action (or the
// DIN 18800 main or secondary combination), a proof kind, a combination type and the γ_G pair,
// the rows of the selected load cases (and imperfections of nonlinear proof types) with the
// partial safety and combination factors of the factor store; the sheet
// "Programmgestütze Erzeugung von Lastkollektiv-Tabellen" that writes them into a collective;
// and the tests whether a collective holds an accidental or a seismic load case.
#ifndef LKOM_REGEL_H
#define LKOM_REGEL_H

#include "nachweise/proof_editor/nchw_records.h"

struct NachweisTyp;

// The collective whose rows are being built (the bridge rules read its proof's options); set by
// the sheet, may be set by other callers. Null: the bridge rules give no rows.
extern LastkollektivKnoten* LkomRegelKollektiv;

// Rows of the selected load cases for rule word (1, 2, 4, 8, 16, 32), leading value, proof-class
// word (1, 2), combination-kind word (1, 2, 4) and γ_G choice (0..2). Heap array (the caller
// frees it), null with count 0 for a choice outside the tables or nothing selected.
LastkollektivZeile* Calc_Lkom_Regelzeilen(const NachweisTyp* type, int* count, int rule,
                                          int leading, int kind, int combination, int choice);
// Calc_Lkom_Regelzeilen when bit 0 of the type's collective mask is set, else null.
LastkollektivZeile* Calc_Lkom_Regelzeilen_Modus(const NachweisTyp* type, int* count, int rule,
                                                int leading, int kind, int combination,
                                                int choice);
// The rows from the given γ and ψ rows; γ and the product are scaled. Imperfection rows follow
// for calculation mode 2 of the current type.
LastkollektivZeile* Build_Lkom_Regelzeilen(int rule, int leading, const double* gamma_inf,
                                           const double* gamma_sup, const double* psi_lead,
                                           const double* psi_acc, int* count, double scale);
// The rows of the bridge rules from the folder typing of each selected load case.
LastkollektivZeile* Build_Lkom_Brueckenzeilen(const NachweisTyp* type, int* count, int leading);

// 1 when a row of the collective names a load case of an accidental (99) / seismic (100) action.
int Has_Lkom_Sonderlast(const LastkollektivKnoten* collective);
int Has_Lkom_Erdbeben(const LastkollektivKnoten* collective);

// The sheet for the collective; on "erzeugen" its words and rows are replaced. 0.
int Edit_Lkom_Regeltabelle(const NachweisTyp* type, LastkollektivKnoten* collective);

#endif
