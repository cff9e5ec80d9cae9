// The collective-list group type: a load-collective group whose user data is a plain list of
// load collectives, with its handler table and the text form of the list.
//
// Text form:
//   n /                                          the number of collectives, rest of line ignored
//   id flags N 'name' F                          per collective; F: follow flags (missing: 0)
//   [parameter vector when F bit 0] [one more line when F != 0]
//   id f2 f1 /                                   N entry lines; the factors in reverse order
// Flags: 0x100 and 0x200 give the type bits 0x100000 and 0x200000; any other bit set: the
// entries name actions, none: load cases (a negative id names an imperfection by its number).
#ifndef DZ_NWGNCALC_LISTS_H
#define DZ_NWGNCALC_LISTS_H

#include <cstdint>
#include <cstdio>

#include "dozuriro/model/dz_objlist.h"
#include "juvlib/juv_ptrarray.h"
#include "dozuriro/model/loadcase.h"
#include "dozuriro/model/loadnchw.h"

struct LastkollektivListe {
    int32_t typeCode;          // 0 for every list made here
    JUVPtrArray* collectives;  // Lastkollektiv*, owned
};

// Handler table of the group type (code 0): create, free, read, write, then drop references,
// count, get and flags (answers 0). The template of the default group type.
extern ObjDataOps LastkollektivListenOps;

// Create slot: an empty list of type 0; null for a null object or no memory.
void* Create_LastkollektivListe(void* object);
LastkollektivListe* Create_LastkollektivListe_Size(int capacity);
// Frees the collectives from the last to the first, the array and the list; 0 for null, else 1.
int Free_LastkollektivListe(LastkollektivListe* list);
// Free slot: when the table's code differs from the list's type code only the list record goes.
void Free_LastkollektivListe_Typed(void* list, const ObjDataOps* ops);

// Reads the text form into a new list: collective numbers from the group's number on, owner the
// group's owner proof, group link the group. Null (message shown) on any fault.
LastkollektivListe* Read_LastkollektivListe(FILE* fp, LastkollektivGruppe* group,
                                            Einwirkungsbaum* tree);
void* Read_LastkollektivListe_Handler(FILE* fp, LastkollektivGruppe* group, Einwirkungsbaum* tree);

// Writes the group's collectives (through the group's own handlers); 0 when a collective or an
// entry is missing, else 1 when the stream shows no error.
int Write_LastkollektivListe(FILE* fp, LastkollektivGruppe* group);
int Write_LastkollektivListe_Handler(FILE* fp, LastkollektivGruppe* group, void* data,
                                     const ObjDataOps* ops);
int Write_LastkollektivGruppe_Export(FILE* fp, LastkollektivGruppe* group);

// Type-specific slots. Count and get answer only when the group's user data is a list of the
// table's type code.
int Drop_Listen_Referenzen(LastkollektivGruppe* group, void* target, const ObjDataOps* ops);
int Count_Listen_Lastkollektive(LastkollektivGruppe* group, const ObjDataOps* ops);
Lastkollektiv* Get_Listen_Lastkollektiv(LastkollektivGruppe* group, int index,
                                        const ObjDataOps* ops);
int Get_Listen_Flags(LastkollektivGruppe* group, const ObjDataOps* ops);

int Count_LastkollektivListe(const LastkollektivListe* list);
Lastkollektiv* Get_LastkollektivListe_Item(const LastkollektivListe* list, int index);

// Appends to the list of a group of this type; the collective's owner becomes the group's owner.
// 1 on success, else 0.
int Add_Gruppe_Lastkollektiv(LastkollektivGruppe* group, Lastkollektiv* collective);

#endif
