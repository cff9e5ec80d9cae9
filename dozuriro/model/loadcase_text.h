// Text form of the load model, and the copy of a whole action tree with other handlers.
//
// Every object begins with its header line (juv_param.h). Then:
//   tree:       "%d\n" action count, the actions
//   action:     header, "%d %d %d %d %d\n" table code, kind, attribute, flags, codeBits,
//               user data, "%d\n" group count and the groups, "%d\n" load-case count and the
//               load cases
//   group:      header, "%d\n" parent number (-1 none), "%d %d\n" table code and attribute,
//               user data
//   load case:  header, "%d\n" group number (-1 none), "%d" table code, " %d" parameter kind
//               when not 0, "\n", user data, the parameter vector for kind 2, "%d\n" item count,
//               per item "%d\n" table code and its user data
// Code 0 stands for an object without table (no user data follows). User data is written by
// the table's write and read back by its read; a read answering null fails the object.
// Numbers are read with " %d", so line breaks inside an object do not matter, except that the
// numbers after an action's and a load case's table code are read from the rest of that line.
#ifndef DZ_LOADCASE_TEXT_H
#define DZ_LOADCASE_TEXT_H

#include <cstdio>

#include "dozuriro/model/loadcase.h"

// Writers: 1 on success; 0 at the first failed print, failed user-data write, null slot or
// parameter kind outside 0..2 (or 2 without vector); the stream keeps what was written.
// While LoadModelWriteOpsFactory is set, each object's table is that factory's answer for the
// code of the object's own table (no getter of the kind: written as without table).
int Write_Einwirkungsbaum(FILE* fp, Einwirkungsbaum* tree);
// The same with the factory (when not null) as the writers' factory for the call.
int Write_Einwirkungsbaum_WithOps(FILE* fp, Einwirkungsbaum* tree,
                                  const LoadModelOpsFactory* factory);
int Write_Einwirkung(FILE* fp, Einwirkung* action);
int Write_Lastfallgruppe(FILE* fp, Lastfallgruppe* group);
int Write_Lastfall(FILE* fp, Lastfall* load_case);
int Write_LastfallDaten(FILE* fp, LastfallDaten* item);

// Readers: the new records, or null with everything read so far freed. Tables come from the
// current factory. Groups and load cases name groups by number; a number the action does not
// hold fails the read.
Einwirkungsbaum* Read_Einwirkungsbaum(FILE* fp);
// The same with the factory (when not null) as the current factory for the call.
Einwirkungsbaum* Read_Einwirkungsbaum_WithOps(FILE* fp, const LoadModelOpsFactory* factory);
Einwirkung* Read_Einwirkung(FILE* fp);
// One group, owner set but not linked into the owner; its parent looked up among the owner's
// groups at once.
Lastfallgruppe* Read_Lastfallgruppe(FILE* fp, Einwirkung* owner);
// One load case with its items, owner set but not linked.
Lastfall* Read_Lastfall(FILE* fp, Einwirkung* owner);
LastfallDaten* Read_LastfallDaten(FILE* fp, Lastfall* owner);

// ---- Copy ------------------------------------------------------------------------------------

// User data of a copied record: (source user data, source table, the copy factory's table for
// the source code or null without factory). Null lets the new record's table create it.
typedef void* (*LoadModelCopyFct)(void* source_data, const ObjDataOps* source_ops,
                                  ObjDataOps* target_ops);

struct LoadModelCopyCallbacks {
    LoadModelCopyFct einwirkung;
    LoadModelCopyFct lastfallgruppe;
    LoadModelCopyFct lastfall;
    LoadModelCopyFct lastfalldaten;
};

enum {
    LM_COPY_NICHTS = 0x1,             // the result is an empty tree
    LM_COPY_OHNE_GRUPPEN = 0x2,       // no groups; load cases without group
    LM_COPY_OHNE_LASTFAELLE = 0x4,    // no load cases
    LM_COPY_OHNE_DATEN = 0x8,         // no data items
    LM_COPY_EIGENE_DATEN = 0x10,      // with 0x20: own items after the sub-action's
    LM_COPY_UNTEREINWIRKUNG = 0x20,   // a load case with a sub-action gets its items
    LM_COPY_STAENDIGE = 0x40,         // with 0x80: permanent actions after the summary too
    LM_COPY_SUMME = 0x80,             // the summary action is copied
    LM_COPY_OHNE_IMPERFEKTIONEN = 0x100
};

// New records throughout, with tables from the factory (when not null, installed for the call).
// Null on failure (nothing left allocated).
Einwirkungsbaum* Copy_Einwirkungsbaum(const Einwirkungsbaum* source,
                                      const LoadModelOpsFactory* factory,
                                      const LoadModelCopyCallbacks* callbacks, int flags);

#endif
