// Proof-type callbacks: the handler table of a proof's user data and the proof parameter table.
//
// Every proof of the module carries a proof data record (NachweisDaten) with ten reals and ten
// ints; its benutzer word holds an NwfcTabelle. The table keeps, per extremization and per load
// collective of the proof, the values of the proofs editor's lines that the proof model has no
// fields for: row j belongs to the extremization in slot j, row nE + j to the load collective in
// slot j (nE extremization slots); a collective's row has a run of entry pairs
// {target number, value}, one per entry.
//
// Text form of a proof data record ("%d" ints, "%lf" reals):
//   nInts  i1 i2 ...
//   nReals r1 r2 ...
//   rows 12            (then each used row on a line of its own: 12 values)
//   pairs 2            (then each used pair on a line of its own)
// A null record is "0", "0", "0 0", "0 0"; a record without table ends with "0 0" and "0 0".
// The read handler fails (null, the proof keeps no user data) when the text ends early, when
// rows or pairs are announced without columns, or when their count exceeds NWFC_ZEILEN_MAX
// (NWFC_EINTRAEGE_MAX) or what the rest of the file can hold.
#ifndef ZELKNWFC_H
#define ZELKNWFC_H

#include <cstdint>
#include <cstdio>

#include "dozuriro/model/dz_objlist.h"
#include "dozuriro/model/nchwdata.h"

enum { NWFC_ZEILE_WERTE = 12, NWFC_EINTRAG_WERTE = 2 };
enum { NWFC_REALS = 10, NWFC_INTS = 10 };
enum { NWFC_ZEILEN_MAX = 100000, NWFC_EINTRAEGE_MAX = 1000000 };

// [0] id of the extremization or load collective, [1] start of its run of entry pairs (-1 for
// none), [2] to [11] the ten values of its editor line. A new row is ten -1 and two 0.
struct NwfcZeile {
    int32_t werte[NWFC_ZEILE_WERTE];
};
static_assert(sizeof(NwfcZeile) == 48, "twelve int32");

// Entry pair; a new one is {-1, 1}.
struct NwfcEintrag {
    int32_t nummer;  // target number
    int32_t wert;
};
static_assert(sizeof(NwfcEintrag) == 8, "two int32");

struct NwfcTabelle {
    int32_t zeilenBenutzt;      // rows in use
    int32_t zeilenAngelegt;     // rows allocated
    NwfcZeile* zeilen;
    int32_t eintraegeBenutzt;   // entry pairs in use
    int32_t eintraegeAngelegt;  // entry pairs allocated
    NwfcEintrag* eintraege;
};

// The proof handler table {0, create, free, read, write}; static, never freed. create and read
// take the proof (Nachweis*); read stores the new record as the proof's user data (the one it
// had is freed through the proof's table).
ObjDataOps* Get_Nwfc_Ops(void);

// The table of a proof data record, or null.
NwfcTabelle* Get_NachweisDaten_Tabelle(const NachweisDaten* data);

NwfcTabelle* Create_Nwfc_Tabelle(void);  // empty; null without memory
int Free_Nwfc_Tabelle(NwfcTabelle* table);  // with its arrays; 0
// At least n rows (pairs) allocated, new ones default; the used count stays. 1, or 0 for no
// table or no memory (the table is then unchanged).
int Reserve_Nwfc_Zeilen(NwfcTabelle* table, int n);
int Reserve_Nwfc_Eintraege(NwfcTabelle* table, int n);
// The row, allocating index + 10 rows when needed; the used count becomes index + 1. Null for
// no table, a negative index or no memory.
NwfcZeile* Get_Nwfc_Zeile_Grow(NwfcTabelle* table, int index);
// The row's run of pairs: a row without a run gets n pairs behind the used ones. A row that has
// a run keeps it, whatever n is; the allocation then still holds n pairs from its start. Null as
// Get_Nwfc_Zeile_Grow.
NwfcEintrag* Get_Nwfc_Zeile_Eintrag_Grow(NwfcTabelle* table, int index, int n);
// Read access: the row, or the static default row for no table or an index outside the used
// rows; the row's run, or null when it has none or its start is not among the used pairs.
const NwfcZeile* Get_Nwfc_Zeile(const NwfcTabelle* table, int index);
const NwfcEintrag* Get_Nwfc_Zeile_Eintrag(const NwfcTabelle* table, int index);

// The handler table of a load-collective group type (forwards to the group types).
ObjDataOps* Get_Gruppen_Typ_Ops(int32_t code);

#endif
