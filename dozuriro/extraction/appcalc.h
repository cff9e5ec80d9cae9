// Binary exchange files of the result engine and their generic writers.
//
// "sys2.xtr" (result points), "nwp2.xtr" (fixed-size records, one per section point) and
// "lfr2.xtr" / "lkr2.xtr" (results of every case at every point). All are little-endian with
// int32, float32 and float64 fields, no magic number, version or checksum; readers check only
// the counts. Every file is opened through Open_Prefixed_File (component id + name).
//
// A writer pulls every record through the callbacks of its descriptor. It returns 1 on success
// and 0 on failure: at once for a null name or descriptor, unusable counts or a file that cannot
// be opened; after a callback failure it closes the file and leaves the partial file on disk;
// otherwise it closes the file and returns 1 exactly when the stream showed no error.
#ifndef DZ_APPCALC_H
#define DZ_APPCALC_H

#include <cstdint>
#include <cstdio>

struct Nachweisliste;
struct Lastkollektiv;

// Bit 28 of the first word of "sys2.xtr" (flag word) and of an assignment value (export number).
enum { XTR_FLAG_BIT = 0x10000000 };
// Coordinates a point record of a writer carries at most.
enum { XTR_MAX_KOORDINATEN = 20 };
// Files of the collective result writer.
enum { XTR_MAX_ERGEBNISDATEIEN = 10 };
// Case ids: kind x XTR_ID_BASIS + number.
enum { XTR_ID_BASIS = 100000 };

// ---- Records on disk -------------------------------------------------------------------------

#pragma pack(push, 1)
// Header of "sys2.xtr" without the flag word.
struct XtrSystemKopf {
    int32_t stabAnzahl;    // member count M (< XTR_FLAG_BIT)
    int32_t punktAnzahl;   // section points P
    int32_t knotenTabelle; // capacity of the node-number table K
    int32_t knotenAnzahl;  // nodes Q
};
static_assert(sizeof(XtrSystemKopf) == 16, "four int32");

// Header of "lfr2.xtr" / "lkr2.xtr"; the id table (capacity int32) follows, the case blocks
// start at datenOffset.
struct XtrErgebnisKopf {
    int32_t fallAnzahl;   // cases present
    int32_t reserve;      // 0
    int32_t zeilen;       // rows R per case
    int32_t spalten;      // values V per row
    int32_t blockLaenge;  // doubles per case block, R x V
    int32_t datenOffset;  // 24 + 4 x capacity
};
static_assert(sizeof(XtrErgebnisKopf) == 24, "six int32");

// The proof-parameter record of one section point in "nwp2.xtr".
struct NachweisParameterSatz {
    int32_t ints[9];
    float floats[86];
    int32_t tail[5];
};
static_assert(sizeof(NachweisParameterSatz) == 400, "9 int32, 86 float32, 5 int32");
#pragma pack(pop)

// ---- Descriptors -----------------------------------------------------------------------------

// Point record of the point callback: member number (negative: marks the point) and the
// coordinates (as many as the descriptor's coordinates per point).
struct XtrPunktSatz {
    int32_t stab;
    double koordinaten[XTR_MAX_KOORDINATEN];
};
// Assignment pair: point index and value (detail number, or export number | XTR_FLAG_BIT).
struct XtrZuordnung {
    int32_t punkt;
    int32_t wert;
};
// Byte block of a point.
struct XtrBytes {
    int32_t laenge;
    const void* bytes;
};

typedef int (*XtrPunktFct)(int index, XtrPunktSatz* point);          // non-zero: success
typedef int (*XtrZuordnungFct)(int index, XtrZuordnung* pair);       // non-zero: success
typedef int (*XtrBytesFct)(int index, XtrBytes* block);              // non-zero: success
typedef const void* (*XtrSatzFct)(int index);                        // null: failure
typedef int32_t (*XtrFallIdFct)(int case_index);
typedef int32_t (*XtrFallArtFct)(int case_index);
typedef const double* (*XtrZeileFct)(int case_index, int row);       // null: failure
typedef int (*XtrKollektivRechneFct)(Lastkollektiv* collective, void* argument);
// Proof filter of the collective walks: non-zero accepts the proof type code.
typedef int (*XtrNachweisFilterFct)(int32_t proof_type_code);

struct XtrSystemSchreiber {
    int32_t stabAnzahl;          // first header word; below XTR_FLAG_BIT
    int32_t punktAnzahl;
    int32_t koordinatenJePunkt;  // must equal the reader's setting
    int32_t zuordnungAnzahl;
    XtrPunktFct punkt;
    XtrZuordnungFct zuordnung;
};

struct XtrSystemSchreiberEx {
    int32_t blockFlag;           // non-zero: every point carries a byte block
    int32_t stabAnzahl;
    int32_t punktAnzahl;
    int32_t koordinatenJePunkt;
    int32_t detailAnzahl;
    int32_t exportAnzahl;
    XtrPunktFct punkt;
    XtrBytesFct block;
    XtrZuordnungFct detail;      // needed when detailAnzahl > 0
    XtrZuordnungFct export_;     // needed when exportAnzahl > 0
};

struct XtrSatzSchreiber {
    int32_t satzAnzahl;
    int32_t satzLaenge;          // bytes
    XtrSatzFct satz;
};

struct XtrErgebnisSchreiber {
    int32_t fallAnzahl;          // cases; for the incremental writers the capacity
    int32_t zeilen;              // rows per case (result points)
    int32_t spalten;             // values per row
    XtrFallIdFct id;
    XtrFallArtFct art;           // used only by the in-memory form
    XtrZeileFct zeile;
};

struct XtrLastkollektivSchreiber {
    int32_t dateiAnzahl;         // at most XTR_MAX_ERGEBNISDATEIEN
    XtrErgebnisSchreiber* dateien[XTR_MAX_ERGEBNISDATEIEN];  // null entries are skipped
    XtrKollektivRechneFct rechne;
    void* argument;
};

// ---- Little-endian words -------------------------------------------------------------------
// Each returns 1 when the whole word was written or read, else 0.
int Put_Xtr_Int32(FILE* fp, int32_t value);
int Put_Xtr_Float(FILE* fp, float value);
int Put_Xtr_Double(FILE* fp, double value);
int Get_Xtr_Int32(FILE* fp, int32_t* value);
int Get_Xtr_Float(FILE* fp, float* value);
int Get_Xtr_Double(FILE* fp, double* value);

// ---- Writers ---------------------------------------------------------------------------------

// M, P, 0, 0; per point the member number and the coordinates as float32; the assignment count
// and the pairs.
int Write_Xtr_System(const char* name, const XtrSystemSchreiber* desc);
// First word blockFlag | XTR_FLAG_BIT, then M, P, 0, 0; per point as above and, when the first
// word carries a block flag, the block length and its bytes; the assignment count (details +
// exports), the detail pairs and the export pairs (values with XTR_FLAG_BIT).
int Write_Xtr_System_Ex(const char* name, const XtrSystemSchreiberEx* desc);
// The records one after another; record i at byte i x length.
int Write_Xtr_Records(const char* name, const XtrSatzSchreiber* desc);
// Header {n, 0, R, V, R x V, 24 + 4n}, the n ids, then per case and row the V doubles.
int Write_Xtr_Results(const char* name, const XtrErgebnisSchreiber* desc);

// Incremental result file: header {0, 0, R, V, R x V, 24 + 4 x capacity} and capacity ids of -1;
// the open stream ("w+b"), null on failure (the file closed).
FILE* Create_Xtr_Ergebnisdatei(const char* name, const XtrErgebnisSchreiber* desc);
// Writes case `index` (id and R rows) into such a file and raises word 0 to index + 1; 0 and the
// file unchanged for an index outside the capacity, rows or columns other than the header's, a
// block length other than R x V or an id slot that would reach the data.
int Write_Xtr_Ergebnisfall(FILE* fp, int index, const XtrErgebnisSchreiber* desc);
// Closes the file; 1 when the close succeeded.
int Finish_Xtr_Ergebnisdatei(FILE* fp);

// One incremental file per non-null descriptor entry and name; the cases are the collectives of
// the active proofs the filter (null: all) accepts, per proof its own collectives, then those of
// its groups, in that order. Per collective the compute callback runs once, then the case is
// written into every file. 0 (all files closed) when a file cannot be made, a group or
// collective is missing, the callback is absent or fails, or a case cannot be written.
int Write_Xtr_Lastkollektiv_Ergebnisse(const char* const names[],
                                       const XtrLastkollektivSchreiber* desc,
                                       Nachweisliste* list, XtrNachweisFilterFct filter);
// Cases of that walk (0 for a null list): the capacity a caller gives the descriptors.
int Count_Xtr_Lastkollektive(Nachweisliste* list, XtrNachweisFilterFct filter);
// Case index of the first collective of the walk with the number of `collective`; -1 when none
// or a proof or collective is missing.
int Find_Xtr_Lastkollektiv_Index(Nachweisliste* list, XtrNachweisFilterFct filter,
                                 const Lastkollektiv* collective);

// For every collective of every active proof (own collectives, then those of its groups) an
// empty block "#{%010d" / "0 0 0 0 0 0 0 0 0" / "0" / "#}%010d", numbered by the collective-number
// hook of XtrHooks (slot 41, the number the viewer looks the block up by; 0 without a hook). 0
// for a null argument or a missing proof, group or collective; else 1 when the stream shows no
// error.
int Write_Xtr_Lastkollektiv_Bloecke(FILE* fp, Nachweisliste* list);

#endif
