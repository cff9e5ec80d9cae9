// Generated load-collective groups and proof-list parameters.
//
// A group of type code 100 holds a generation rule (LkomVorschrift) instead of a list of
// collectives. The first time its collectives are counted or fetched the rule is handed to the
// proofs editor's generator, which writes them into the work file "LGRP.TMP"; they are read back
// as a collective list and kept with the rule until it is freed.
//
// Rule text form (values separated by blanks):
//   version gen rows a b c s1 s2 s3 s4 s5     (version 4; older: no s5, 0)
//   r1 r2 r3 r4                               per rule row
//   m1 m2 w1 w2 m3                            (version 2: no m3, 0; version 1: no line at all)
//   i1 i2 f1 f2 f3 f4                         per factor row, m1 + m2 + m3 of them ("%.4f")
//
// Parameter text form: "2"; snow flag; two ints and eight reals (written in the order 1, 2, 3,
// 4, 7, 8, 5, 6); four ints, four reals and five reals; one int and six reals. Version 1 ends
// after the eight reals.
#ifndef NWGNZELK_H
#define NWGNZELK_H

#include <cstdint>
#include <cstdio>

#include "dozuriro/model/dz_objlist.h"
#include "dozuriro/model/loadcase.h"
#include "dozuriro/model/loadnchw.h"

struct LastkollektivListe;
struct LkomEditorRegel;

enum { LKOM_TYP_CODE = 100, LKOM_VERSION = 4, LKOM_SCHALTER = 5 };
enum {
    LKOM_GENERIERT = 0x1,             // state bit: the collectives have been generated
    LKOM_GRUPPEN_FLAGS = 0x10000001   // flags slot of the type-100 table
};

// Work file of a generation, named with the file-name prefix.
extern const char LkomArbeitsDatei[];

// One factor row of a generation rule.
struct LkomFaktorZeile {
    int32_t wert1;
    int32_t wert2;
    float faktoren[4];
};
static_assert(sizeof(LkomFaktorZeile) == 24, "two int32, four float");

// Generation rule: the user data of a group of type code 100.
struct LkomVorschrift {
    int32_t typCode;          // 100
    int32_t version;          // 4
    int32_t zustand;          // LKOM_GENERIERT; not saved
    int32_t anzahlGeneriert;  // generated collectives
    int32_t regelZeilen;      // rule rows
    int32_t optionA;
    int32_t optionB;
    int32_t optionC;
    int32_t schalter[LKOM_SCHALTER];
    int32_t* regeln;          // regelZeilen x 4, owned
    int32_t m1, m2, m3;       // factor rows of the three sections
    int32_t wert1, wert2;
    LkomFaktorZeile* faktoren;  // m1 + m2 + m3 rows, owned
    LastkollektivListe* generiert;  // owned, not saved
};

// ---- Rule records ------------------------------------------------------------------------------

// Create slot: an empty rule (options -1, switches 0 0 0 1 0, values 1 1); null for a null group.
void* Create_LkomVorschrift(void* group);
// An empty rule with room for the rule rows and the factor rows (zeroed); negative sizes count as
// 0. Null on failure.
LkomVorschrift* Make_LkomVorschrift(int32_t rows, int32_t m1, int32_t m2, int32_t m3);
// New sizes; the leading rows of the rule rows and of each section that fit stay, new rows are
// zero. 1, or 0 on failure (the rule is then unchanged).
int Resize_LkomVorschrift(LkomVorschrift* rule, int32_t rows, int32_t m1, int32_t m2, int32_t m3);
// Free slot: arrays and generated list only when the type codes agree, the record always.
void Free_LkomVorschrift(void* rule, const ObjDataOps* ops);
// Frees arrays, generated list and record.
void Free_LkomVorschrift_Direct(LkomVorschrift* rule);
// Read slot: a new rule from the text form (state 0, version 4); null on any fault.
void* Read_LkomVorschrift(FILE* fp, LastkollektivGruppe* group, Einwirkungsbaum* tree);
// Write slot: 0 for a missing file, rule or table or differing type codes, else 1 when the
// stream shows no error.
int Write_LkomVorschrift(FILE* fp, LastkollektivGruppe* group, void* rule, const ObjDataOps* ops);

// ---- Type-specific slots -------------------------------------------------------------------------

int Drop_LkomGruppe_Referenzen(LastkollektivGruppe* group, void* target, const ObjDataOps* ops);
// Generate when not yet generated, then the generated count (collective at an index, null
// outside); 0 (null) when the group has no rule or its type code differs from the table's.
int Count_LkomGruppe_Lastkollektive(LastkollektivGruppe* group, const ObjDataOps* ops);
Lastkollektiv* Get_LkomGruppe_Lastkollektiv(LastkollektivGruppe* group, int index,
                                            const ObjDataOps* ops);
int Get_LkomGruppe_Flags(LastkollektivGruppe* group, const ObjDataOps* ops);

// Runs the generation of group's rule through the editors and "LGRP.TMP"; with all = 1 also
// the rules of the current proof list that are not generated yet. 1, or 0 on failure (the work
// file is removed either way).
int Generate_Gruppe_Lastkollektive(LastkollektivGruppe* group, LkomVorschrift* rule, int all);

// ---- Groups ------------------------------------------------------------------------------------

// The rule of a group of type code 100, else null.
LkomVorschrift* Get_LkomVorschrift(const LastkollektivGruppe* group);
// A group of type code 100 whose rule comes from the editor's description (null: the default
// description). Null on failure.
LastkollektivGruppe* Create_LkomGruppe(int32_t type, int32_t id, int32_t number, const char* name,
                                       const LkomEditorRegel* editor_rule);
// The same, appended to the proof with the proof as owner.
LastkollektivGruppe* Create_LkomGruppe_In(Nachweis* proof, int32_t type, int32_t id,
                                          int32_t number, const char* name,
                                          const LkomEditorRegel* editor_rule);

// ---- Proof-list parameters ---------------------------------------------------------------------

// Global proof parameters: the user data of a proof list whose table has type code 100.
struct NachweislistenParameter {
    int32_t schnee;       // snow flag
    int32_t para[2];
    double paraWerte[8];
    int32_t holz[4];
    double holzWerte[4];
    double holzWeitere[5];
    int32_t mehr;
    double mehrWerte[6];
};

// The values of a new record.
extern const NachweislistenParameter NachweislistenParameterStandard;

// Slots of the parameter table. Create: a copy of the standard record (null without memory).
void* Create_NachweislistenParameter(void* list);
void Free_NachweislistenParameter(void* params, const ObjDataOps* ops);
// A new record from the text form; null on a fault or an unknown version.
void* Read_NachweislistenParameter(FILE* fp, void* list);
// A null record writes the standard values. 0 for a null file, else 1 when no error shows.
int Write_NachweislistenParameter(FILE* fp, void* params, const ObjDataOps* ops);

#endif
