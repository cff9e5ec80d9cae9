// Extremization engine: computes the proofs of a list over the points of the current window,
// object by object (direct path) or point by point (dz_punkte.h), merges the objects' results
// into the proof result and hands it to the group record of the batch.
#ifndef DZ_ENGINE_H
#define DZ_ENGINE_H

#include <cstdint>

#include "dozuriro/extraction/dz_calcinput.h"

// Proof filter of Calc_Nachweis_Result: nonzero computes the proof.
typedef int (*NachweisFilterFct)(Nachweis* proof, int user);

// Every proof of the list that passes the filter (null: all). 1 when all passed (also for an
// empty list), 0 for a null list or at the first proof that failed.
int Calc_Nachweis_Result(Nachweisliste* list, NachweisGruppenErgebnis* group, int index,
                         NachweisFilterFct filter, int user);
// One proof; 1 on success.
int Calc_Einzelnachweis_Result(Nachweis* proof, NachweisGruppenErgebnis* group, int index);

// Direct path per object; 1 on success.
int Calc_Extremierung_Nachweis_Result(Nachweis* proof, Extremierung* ex, NachweisErgebnis* result,
                                      int index);
int Calc_Teilextremierung_Result(Nachweis* proof, Extremierung* ex, NachweisErgebnis* target,
                                 ExtremierungErgebnis** result, int index);
int Calc_Lastkollektiv_Nachweis_Result(Nachweis* proof, Lastkollektiv* lk,
                                       NachweisErgebnis* result, int index);
int Calc_LastkollektivGruppe_Nachweis_Result(Nachweis* proof, LastkollektivGruppe* group,
                                             NachweisErgebnis* result, int index);
int Calc_LastkollektivGruppe_Nachweis_Entry(Nachweis* proof, LastkollektivGruppe* group,
                                            NachweisErgebnis* result, int index);

// Merges of an object's result into a proof result: 0 for a null argument, else 1; nothing
// happens when the source has no values.
int Merge_Lastkollektiv_Result(const LastkollektivErgebnis* source, NachweisErgebnis* target);
int Merge_Extremierung_Result(const ExtremierungErgebnis* source, NachweisErgebnis* target);
// As Merge_Extremierung_Result for a source that is released right after: into an empty proof
// result the source's state provenance is handed over instead of copied (same chains), which
// leaves the source's state grid with the target's former, empty one.
int Take_Extremierung_Result(ExtremierungErgebnis* source, NachweisErgebnis* target);
int Merge_LastkollektivGruppe_Result(const LastkollektivGruppeErgebnis* source,
                                     NachweisErgebnis* target);
int Merge_Nachweis_Result(const NachweisErgebnis* source, NachweisErgebnis* target);

// Hands a proof result to the group record through the accumulate hook; 1 on success.
int Accumulate_Nachweis_Gruppe(NachweisDaten* nd, Nachweis* proof, NachweisErgebnis* result,
                               NachweisGruppenErgebnis* group, NwAkkumulierFct hook);
// Finishing pass over the minimum and maximum proof-value planes of every selected row.
void Finish_Nachweis_Rows(NachweisDaten* nd, int32_t* row_flags, ErgebnisMatrix* values,
                          NwExtremZeileFct per_state, NwZeileFct per_row);

// Nonzero when window point `point` takes part in the proof's evaluation (member selection).
int Is_Nachweispunkt_Ausgewaehlt(const NachweisDaten* nd, int32_t point);

// The proof being accumulated into the group record, or null.
Nachweis* Get_Aktueller_Nachweis(void);
// Sets the grid's plain cell (row, column) from source (see the accumulate hook); 0 when an
// argument or the cell is missing or an operation fails.
int Copy_Nachweis_ExtrInfo(const ExtrInfoCell* source, ExtrInfoGrid* grid, int32_t row,
                           int32_t column);

// Design situation bits of the object a context record names (0x100000 accidental, 0x200000
// seismic); 0 for a null context or object.
int Is_Aussergewoehnliche_Situation(const void* context);
int Is_Erdbeben_Situation(const void* context);

// Walks of a proof list: the table's entries are called in walk order (null entries skipped);
// a zero from any entry ends the walk with 0, else 1.
struct NachweisBesucher {
    int (*nachweisBeginn)(Nachweisliste* list, Nachweis* proof, void* user);
    int (*extremierung)(Nachweis* proof, Extremierung* ex, void* user);
    int (*lastkollektiv)(Nachweis* proof, Lastkollektiv* lk, void* user);
    int (*gruppeBeginn)(Nachweis* proof, LastkollektivGruppe* group, void* user);
    int (*gruppenKollektiv)(Nachweis* proof, LastkollektivGruppe* group, Lastkollektiv* lk,
                            void* user);
    int (*gruppeEnde)(Nachweis* proof, LastkollektivGruppe* group, void* user);
    int (*nachweisEnde)(Nachweisliste* list, Nachweis* proof, void* user);
    void* benutzer;
};
// Every proof that passes the filter (null: all); per proof its extremizations, collectives
// and groups with their collectives. 0 for a null list or table.
int Visit_Nachweisliste(Nachweisliste* list, const NachweisBesucher* visitor,
                        NachweisFilterFct filter, int user);
int Visit_Nachweis(Nachweisliste* list, Nachweis* proof, const NachweisBesucher* visitor);
int Visit_LastkollektivGruppe(Nachweisliste* list, Nachweis* proof, LastkollektivGruppe* group,
                              const NachweisBesucher* visitor);

// Row-wise evaluation of a group record: the hook's flag word is ORed into each row's flag and
// the record is marked as having values. 0 for a null argument, else 1.
typedef int32_t (*ErgebnisZeilenFct)(NachweisGruppenErgebnis* record, int32_t row, void* user);
int Evaluate_Ergebnis_Rows(NachweisGruppenErgebnis* record, ErgebnisZeilenFct hook, void* user);
// The same over the rows of source into target from target row `start` on (rows beyond the
// target are left out), with no current proof meanwhile.
typedef int32_t (*ErgebnisFensterFct)(const NachweisGruppenErgebnis* source, int32_t row,
                                      NachweisGruppenErgebnis* target, int32_t target_row);
int Evaluate_Ergebnis_Window(const NachweisGruppenErgebnis* source,
                             NachweisGruppenErgebnis* target, int32_t start,
                             ErgebnisFensterFct hook);

#endif
