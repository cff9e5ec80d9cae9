// Read-only questions to the point tables (what a result point is, where its listing block
// stands, which point lies nearest), the load-case lookups of the module's hooks, two builders
// that turn rows of result matrices into result records, and two fixed-record packers.
//
// Window accessors take a window-relative index and give the failure value outside the window.
// Searches run over the whole system and give a whole-system index or -1.
#ifndef DZ_APPEXTR_LOOKUP_H
#define DZ_APPEXTR_LOOKUP_H

#include <cstdint>

#include "dozuriro/extraction/appextr_results.h"
#include "dozuriro/extraction/appresult.h"
#include "dozuriro/model/ergmatrix.h"

struct Lastfall;

// Coordinates the nearest-point search compares (0 or less: every candidate is at distance 0).
extern int32_t XtrVergleichsKoordinaten;

// ---- Load cases ------------------------------------------------------------------------------

// The load case with the id in AktuellerEinwirkungsbaum; null without a tree or match.
Lastfall* Find_Lastfall_Global(int32_t id);
// Static text: "%3d" with the id of the owning action, " --" without load case or owner.
const char* Format_Lastfall_Einwirkung(int32_t id);

// ---- Window accessors ------------------------------------------------------------------------

// 1 with the member (node) number and the point's coordinates; 0 with the outputs untouched
// when the index or the point's table entry is out of range. Null outputs are skipped.
int Get_Schnitt_Stab(int index, int32_t* member, float** coordinates);
int Get_Knoten_Nummer(int index, int32_t* node, float** coordinates);
// Detail / export number, -1 for none.
int Get_Schnitt_DetailNr(int index);
int Get_Knoten_DetailNr(int index);
int Get_Schnitt_ExportNr(int index);
int Get_Knoten_ExportNr(int index);
// Position of the point's block in the final listing: the running number of its detail
// (export) number in the sorted order list; -1 for none.
int Get_Schnitt_DetailFolge(int index);
int Get_Knoten_DetailFolge(int index);
int Get_Schnitt_ExportFolge(int index);
int Get_Knoten_ExportFolge(int index);
// The point's coordinates; null outside.
float* Get_Schnitt_Koordinaten(int index);
float* Get_Schnitt_Koordinaten2(int index);
float* Get_Knoten_Koordinaten(int index);
float* Get_Knoten_Koordinaten2(int index);
// The point's byte block; null outside or without one.
unsigned char* Get_Schnitt_Block(int index);
unsigned char* Get_Knoten_Block(int index);

// ---- Searches --------------------------------------------------------------------------------

// The section point of the member carrying a detail number (export number, either) nearest to
// the coordinates; on equal distances the first in order.
int Find_Schnitt_Detail(int32_t member, const float* coordinates);
int Find_Schnitt_Export(int32_t member, const float* coordinates);
int Find_Schnitt_Punkt(int32_t member, const float* coordinates);
// The first node with the number carrying a detail number (export number, either).
int Find_Knoten_Detail(int32_t node);
int Find_Knoten_Export(int32_t node);
int Find_Knoten_Punkt(int32_t node);

// ---- Record builders -------------------------------------------------------------------------

// A record of one collective with min(rows, first->zeilen) rows, flags_per_row flag ints and
// reals_per_row plain values per row (copied from flags / reals when given) and column_count
// values per row filled by the column descriptors: kinds 0 and 1 from the plain matrices
// (Build_Ergebnissatz2), kinds 2..5 and 9..12 from the extreme planes (Build_Ergebnissatz4).
// Values below 1e-30 in magnitude become 0, others are clamped to +-1e30; empty columns, and
// columns that name a value outside their matrix, stay 0. words go into the collective's
// number and its two further words (null: left as made). Null when the record cannot be made.
Ergebnissatz* Build_Ergebnissatz2(int art, int id, int rows, const int32_t* flags,
                                  int flags_per_row, const double* reals, int reals_per_row,
                                  const ErgebnisMatrix* first, const ErgebnisMatrix* second,
                                  const ErgebnisSpalte* columns, int column_count,
                                  const int32_t* words);
Ergebnissatz* Build_Ergebnissatz4(int art, int id, int rows, const int32_t* flags,
                                  int flags_per_row, const double* reals, int reals_per_row,
                                  const ErgebnisMatrix* first, const ErgebnisMatrix* second,
                                  const ErgebnisSpalte* columns, int column_count,
                                  const int32_t* words);

// ---- Fixed parameter records -----------------------------------------------------------------

#pragma pack(push, 4)
struct NachweisparameterA {
    int32_t ints[100];
    float werte[130];
    unsigned char bytes[20];
};
static_assert(sizeof(NachweisparameterA) == 940, "100 int32, 130 float32, 20 bytes");

struct NachweisparameterB {
    int32_t ints[10];
    float werte[230];
    unsigned char bytes[40];
};
static_assert(sizeof(NachweisparameterB) == 1000, "10 int32, 230 float32, 40 bytes");
#pragma pack(pop)

// Each area takes at most its size from its source (nothing for a null source or a count of 0
// or less); the rest is zeroed. 1, or 0 for a null target.
int Pack_Nachweisparameter_A(NachweisparameterA* target, const int32_t* ints, int int_count,
                             const float* values, int value_count, const unsigned char* bytes,
                             int byte_count);
int Pack_Nachweisparameter_B(NachweisparameterB* target, const int32_t* ints, int int_count,
                             const float* values, int value_count, const unsigned char* bytes,
                             int byte_count);

#endif
