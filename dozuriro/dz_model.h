// Load and proof model: the records, the handler factories and the operations other parts of
// the system call on them.
//
// Every record begins with a JUVParamHeader (type, number, id, name, text); the operations of
// dz_objlist.h work on any of them. The record layouts belong to the model itself.
#ifndef DZ_MODEL_H
#define DZ_MODEL_H

#include <cstdint>
#include <cstdio>

#include "dz_objlist.h"

// Load model.
struct Einwirkungsbaum;  // action tree
struct Einwirkung;       // action
struct Lastfallgruppe;   // load-case group
struct Lastfall;         // load case
// Proof model.
struct Nachweisliste;        // proof list
struct Nachweis;             // proof
struct Extremierung;         // extremization (also a sub-extremization)
struct Lastkollektiv;        // load collective
struct LastkollektivGruppe;  // load-collective group

// The module's current action tree and proof list (those of the component's code family).
extern Einwirkungsbaum* AktuellerEinwirkungsbaum;
extern Nachweisliste* AktuelleNachweisliste;

// Handler factories: type code -> handler table, or null for none.
typedef ObjDataOps* (*ObjDataOpsGetter)(int32_t code);

struct LoadModelOpsFactory {
    ObjDataOpsGetter einwirkung;
    ObjDataOpsGetter lastfallgruppe;
    ObjDataOpsGetter lastfall;
    ObjDataOpsGetter lastfalldaten;
};

struct NachweisOpsFactory {
    ObjDataOpsGetter nachweisliste;
    ObjDataOpsGetter nachweis;
    ObjDataOpsGetter gruppe;
};

// The write slot of a load-collective group's table has this form (stored cast to the generic
// slot type and cast back before the call).
typedef int (*GruppeDataWriteFct)(FILE* fp, LastkollektivGruppe* group, void* data,
                                  const ObjDataOps* ops);

// Walk callbacks: (record, pointer to the running index, user data). A result 0 stops the walk,
// -1 removes and releases the record, any other value goes on.
typedef int (*EinwirkungVisitFct)(Einwirkung* action, int* index, void* user);
typedef int (*LastfallVisitFct)(Lastfall* load_case, int* index, void* user);
typedef int (*NachweisVisitFct)(Nachweis* proof, int* index, void* user);

// ---- Load model ------------------------------------------------------------------------------

void Free_Einwirkungsbaum(Einwirkungsbaum* tree);
// The last callback result; 0 for a null tree or callback.
int Visit_Einwirkungen(Einwirkungsbaum* tree, EinwirkungVisitFct callback, void* user);
int Visit_Lastfaelle(Einwirkungsbaum* tree, LastfallVisitFct callback, void* user);
// Text form with the factory installed for the call; 1 on success.
int Write_Einwirkungsbaum_WithOps(FILE* fp, Einwirkungsbaum* tree,
                                  const LoadModelOpsFactory* factory);
// The new tree, or null (nothing left allocated).
Einwirkungsbaum* Read_Einwirkungsbaum_WithOps(FILE* fp, const LoadModelOpsFactory* factory);
// The action whose load-case list holds the load case.
Einwirkung* Get_Lastfall_Einwirkung(const Lastfall* load_case);

// ---- Proof model -----------------------------------------------------------------------------

void Free_Nachweisliste(Nachweisliste* list);
int Visit_Nachweise(Nachweisliste* list, NachweisVisitFct callback, void* user);
int Write_Nachweisliste_WithOps(FILE* fp, Nachweisliste* list, const NachweisOpsFactory* factory);
// Entries are resolved against tree; the new list, or null.
Nachweisliste* Read_Nachweisliste_WithOps(FILE* fp, Einwirkungsbaum* tree,
                                          const NachweisOpsFactory* factory);

int Count_Extremierungen(const Nachweis* proof);
Extremierung* Get_Extremierung(const Nachweis* proof, int index);
int Count_Lastkollektive(const Nachweis* proof);
Lastkollektiv* Get_Lastkollektiv(const Nachweis* proof, int index);
int Count_LastkollektivGruppen(const Nachweis* proof);
LastkollektivGruppe* Get_LastkollektivGruppe(const Nachweis* proof, int index);
int Count_Sub_Extremierungen(const Extremierung* extremization);
Extremierung* Get_Sub_Extremierung(const Extremierung* extremization, int index);
// The extremization whose sub-extremization this is; null at the top.
Extremierung* Get_Extremierung_Parent(const Extremierung* extremization);
// The group whose collective this is; null for a collective of the proof itself.
LastkollektivGruppe* Get_Lastkollektiv_Gruppe(const Lastkollektiv* collective);
// The collectives a group's type supplies.
int Count_Gruppe_Lastkollektive(LastkollektivGruppe* group);
Lastkollektiv* Get_Gruppe_Lastkollektiv(LastkollektivGruppe* group, int index);
// Process-wide handler table of the default group type (ten slots).
ObjDataOps* Get_Default_Gruppe_TypeOps(void);

// ---- Result side -----------------------------------------------------------------------------

// The group's load collectives in export text form; 1 when no write error occurred.
int Write_LastkollektivGruppe_Export(FILE* fp, LastkollektivGruppe* group);

#endif
