// Adding proofs, extreme-value rules and load collectives in the proofs management window,
// deleting the object whose page is shown, and the check of the collective limit. A new proof
// gets its first extreme-value rule (or, when its type admits none, a standard generation rule)
// at once.
#ifndef NCHW_NEU_H
#define NCHW_NEU_H

#include "nachweise/proof_editor/nchw_records.h"

// 1 when a proof was created, else 0.
int New_Nachweis_Dialog(void);
// One load collective or extreme-value rule for a chosen proof; 1 when created.
int Add_Lastkollektiv_Dialog(void);
int Add_Extremierung_Dialog(void);
// Deletes the proof, rule, collective or generation rule whose page is shown, after a question;
// 1 when deleted.
int Delete_Current_Object(void);

// The collective limit (negative: none) and the program named in its warning.
void Set_LastkollektivGrenze(int limit, const char* program);
// Count of collectives the limit weighs: per proof its collectives, the collectives of its
// generation rules (a rule stored as -n, "more than n", counts n + 1) and 1.
int Count_LastkollektivGrenze(void);
// The warning when the count exceeds a set limit; 1 when it was shown.
int Check_LastkollektivGrenze(void);
void Set_Generierung_Fuer_Neue_Nachweise(int value);

// The proof's admission of extreme-value rules and load collectives (bit 0 of its type's masks).
int Nachweis_Erlaubt_Extremierungen(const NachweisKnoten* proof);
int Nachweis_Erlaubt_Lastkollektive(const NachweisKnoten* proof);
// The first rule of a new proof: "Standardkombination", number 1, factor mode 1, the proof's
// standard rows; null when it cannot be made.
ExtremierungsKnoten* Create_Standard_Extremierung(NachweisKnoten* proof);

#endif
