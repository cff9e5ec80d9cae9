// Callback vectors of the result engine, the load-case result reader and small shared helpers.
//
// The engine is generic: everything application-specific reaches it through the output
// callbacks (ErgebnisAusgabeCallbacks, called at the start and end of every proof,
// extremization, load collective and group) and the hook table XtrHooks (titles, flags, detail
// and export blocks of single points, a few questions). An empty slot selects the library's
// default behaviour; hooks return non-zero for success unless stated otherwise.
//
// Load-case result files ("lfr2.xtr", "lkr2.xtr"): an XtrErgebnisDatei holds the open file,
// its case ids and a window of consecutive rows of every case; the views handed to the engine
// point into that window and become invalid with the next load or the close.
#ifndef DZ_APPEXTR_RESULTS_H
#define DZ_APPEXTR_RESULTS_H

#include <cstdint>
#include <cstdio>

#include "dozuriro/model/ergmatrix.h"
#include "dozuriro/model/extrinfo.h"
#include "dozuriro/extraction/dz_calcinput.h"

struct NachweisDaten;
struct Nachweisliste;
struct Nachweis;
struct Extremierung;
struct Lastkollektiv;
struct LastkollektivGruppe;
struct ExtremierungErgebnis;
struct LastkollektivErgebnis;
struct LastkollektivGruppeErgebnis;

// Tail block of the proof-parameter record as the reader hands it out: the five tail ints and
// a text that the file does not carry.
struct NachweisParameterAnhang {
    int32_t ints[5];
    char text[20];
};
static_assert(sizeof(NachweisParameterAnhang) == 40, "5 int32 and 20 characters");

enum { NW_PARAMETER_INTS = 9, NW_PARAMETER_FLOATS = 86 };

// Column of a viewer file or record builder: kinds 0/1 plain vector 1/2; 2/3 minimum/maximum
// diagonal entry of the first matrix, 4/5 of the second; 9..12 the same four planes with index
// = (column << 16) | leading value. An index below 0 is an empty column.
struct ErgebnisSpalte {
    int32_t art;
    int32_t index;
};

// ---- Output callbacks ----------------------------------------------------------------------
// Every call gets the proof's data record first and the user word (slot 10) and the part
// index (-1) last; a result record is null when it is missing.

typedef int (*AusgabeNachweisFct)(NachweisDaten* nd, Nachweis* proof, void* user, int part);
typedef int (*AusgabeExtremierungFct)(NachweisDaten* nd, Nachweis* proof, Extremierung* ex,
                                      void* user, int part);
typedef int (*AusgabeExtremierungEndeFct)(NachweisDaten* nd, Nachweis* proof, Extremierung* ex,
                                          ExtremierungErgebnis* result, void* user, int part);
typedef int (*AusgabeKollektivFct)(NachweisDaten* nd, Nachweis* proof, Lastkollektiv* lk,
                                   void* user, int part);
typedef int (*AusgabeKollektivEndeFct)(NachweisDaten* nd, Nachweis* proof, Lastkollektiv* lk,
                                       LastkollektivErgebnis* result, void* user, int part);
typedef int (*AusgabeGruppeFct)(NachweisDaten* nd, Nachweis* proof, LastkollektivGruppe* group,
                                void* user, int part);
typedef int (*AusgabeGruppenKollektivFct)(NachweisDaten* nd, Nachweis* proof,
                                          LastkollektivGruppe* group, Lastkollektiv* lk,
                                          void* user, int part);
typedef int (*AusgabeGruppenKollektivEndeFct)(NachweisDaten* nd, Nachweis* proof,
                                              LastkollektivGruppe* group, Lastkollektiv* lk,
                                              LastkollektivErgebnis* result, void* user,
                                              int part);
typedef int (*AusgabeGruppeEndeFct)(NachweisDaten* nd, Nachweis* proof,
                                    LastkollektivGruppe* group,
                                    LastkollektivGruppeErgebnis* result, void* user, int part);
typedef int (*AusgabeNachweisEndeFct)(NachweisDaten* nd, Nachweis* proof,
                                      NachweisErgebnis* result, void* user, int part);
typedef int (*AusgabeTotalEndeFct)(NachweisDaten* nd, Nachweis* proof, Extremierung* ex,
                                   NachweisErgebnis* total, void* user, int part);

struct ErgebnisAusgabeCallbacks {
    AusgabeNachweisFct initNachweis;                             // 0
    AusgabeExtremierungFct initExtremierung;                     // 1
    AusgabeExtremierungEndeFct exitExtremierung;                 // 2
    AusgabeKollektivFct initLastkollektiv;                       // 3
    AusgabeKollektivEndeFct exitLastkollektiv;                   // 4
    AusgabeGruppeFct initGruppe;                                 // 5
    AusgabeGruppenKollektivFct initGruppenLastkollektiv;         // 6: 0 skips the collective
    AusgabeGruppenKollektivEndeFct exitGruppenLastkollektiv;     // 7
    AusgabeGruppeEndeFct exitGruppe;                             // 8
    AusgabeNachweisEndeFct exitNachweis;                         // 9
    void* benutzer;                                              // 10: user word
    AusgabeExtremierungFct initExtremierungTotal;                // 11
    AusgabeTotalEndeFct exitExtremierungTotal;                   // 12
};
static_assert(sizeof(ErgebnisAusgabeCallbacks) == 13 * sizeof(void*), "13 slots");

// The library's defaults, which applications copy into their own vector; slots 2, 4, 7, 8 and 12
// write the viewer files (appextr_viewer.h).
extern const ErgebnisAusgabeCallbacks ErgebnisAusgabeStandard;

// ---- Hook table ----------------------------------------------------------------------------
// "Section" is a section point of the current window, "node" a node; point indexes are
// window-relative. u and x are the user word and part index of the output callback.

typedef int (*HookKnotenTitelFct)(char* text, int size, int node, int number, int node_number,
                                  const float* coordinates);
typedef int (*HookSchnittTitelFct)(char* text, int size, int section, int number, int member,
                                   float s);
typedef int (*HookGruppenlaufFct)(NachweisGruppenErgebnis* record);
typedef int (*HookSpaltenFct)(int code, int32_t proof_type, int* count,
                              const ErgebnisSpalte** columns);
typedef int (*HookPunktFct)(int point);
typedef int (*HookPunktStartFct)(int point, NachweisDaten* nd, Nachweis* proof, void* u, int x);
typedef int (*HookPunktEndeFct)(int point, const ErgebnisMatrix* values, Nachweis* proof,
                                ExtrInfoGrid* provenance);
typedef int (*HookSchnittExportEndeFct)(int section, const ErgebnisMatrix* values,
                                        Nachweis* proof, ExtrInfoGrid* provenance, void* u,
                                        int x);
typedef int (*HookKnotenGruppeFct)(int node, double value, int plane, const double* values,
                                   LastkollektivGruppe* group, ExtrInfoCell* cell);
typedef int (*HookKnotenKollektivFct)(int node, const double* values, Lastkollektiv* lk,
                                      ExtrInfoCell* cell);
typedef const char* (*HookKriteriumFct)(int code, int maximum, Extremierung* ex);
typedef int (*HookLaufblockFct)(int section, int row_flag, const double* values,
                                ExtrInfoGrid* provenance);
typedef int (*HookPunktWerteFct)(int section, NachweisDaten* nd, Nachweis* proof, void* u,
                                 int x, int row_flag, int n1, const double* minimum,
                                 const double* maximum, int d1, const double* proof_minimum,
                                 const double* proof_maximum, ExtrInfoGrid* provenance);
typedef int32_t (*HookKollektivNummerFct)(Lastkollektiv* lk);
typedef int (*HookZeilenMeldungFct)(int member, float* coordinates, int flags, int proof_id,
                                    const char* kind, int object_id);
typedef int (*HookIndexNummerFct)(int kind, NachweisDaten* nd);
typedef int (*HookNachweisFct)(Nachweis* proof);
typedef int (*HookTitelFct)(void* object, int kind, int* number, const char** title,
                            const char** subtitle);
typedef int (*HookDateiFct)(Nachweis* proof, int kind, int zero);
typedef int (*HookParameterFct)(int section, int32_t** ints, float** reals,
                                NachweisParameterAnhang** tail);

struct ExtraktionsHooks {
    HookKnotenTitelFct knotenTitel;             // 0
    HookSchnittTitelFct schnittTitel;           // 1
    HookGruppenlaufFct gruppenlaufStart;        // 2
    HookGruppenlaufFct gruppenlaufEnde;         // 3
    HookSpaltenFct knotenSpalten;               // 4
    HookSpaltenFct schnittSpalten;              // 5
    HookPunktFct schnittExportobjekt;           // 6
    HookPunktFct schnittExportFlags;            // 7
    HookPunktStartFct knotenExportStart;        // 8
    HookPunktEndeFct knotenExportEnde;          // 9
    HookKnotenGruppeFct knotenExportGruppe;     // 10
    HookKnotenGruppeFct knotenExportGruppeNw;   // 11
    HookKnotenKollektivFct knotenExportKollektiv;  // 12
    HookPunktFct knotenExportNachObjekt;        // 13
    HookPunktFct knotenExportLauf;              // 14
    HookKriteriumFct exportKriterium;           // 15
    HookLaufblockFct schnittExportLaufblock;    // 16
    HookPunktWerteFct schnittExportWerte;       // 17
    HookPunktStartFct schnittExportKopf;        // 18
    HookPunktStartFct schnittExportStart;       // 19
    HookPunktStartFct schnittExportStartInit;   // 20
    HookSchnittExportEndeFct schnittExportEnde; // 21
    HookPunktFct schnittExportNachObjekt;       // 22
    HookPunktFct schnittExportLauf;             // 23
    HookPunktFct schnittDetailFlags;            // 24
    HookPunktStartFct knotenDetailStart;        // 25
    HookPunktEndeFct knotenDetailEnde;          // 26
    HookKnotenGruppeFct knotenDetailGruppe;     // 27
    HookKnotenGruppeFct knotenDetailGruppeNw;   // 28
    HookKnotenKollektivFct knotenDetailKollektiv;  // 29
    HookPunktFct knotenDetailNachKopf;          // 30
    HookPunktFct knotenDetailLauf;              // 31
    HookKriteriumFct detailKriterium;           // 32
    HookLaufblockFct schnittDetailLaufblock;    // 33
    HookPunktWerteFct schnittDetailWerte;       // 34
    HookPunktStartFct schnittDetailKopf;        // 35
    HookPunktStartFct schnittDetailStart;       // 36
    HookPunktStartFct schnittDetailStartInit;   // 37
    HookPunktEndeFct schnittDetailEnde;         // 38
    HookPunktFct schnittDetailNachKopf;         // 39
    HookPunktFct schnittDetailLauf;             // 40
    HookKollektivNummerFct kollektivBlock;      // 41: negative: no block
    HookZeilenMeldungFct zeilenMeldung;         // 42
    HookIndexNummerFct indexNummer;             // 43
    HookNachweisFct nachweisFilter;             // 44
    HookTitelFct ergebnisTitel;                 // 45
    HookDateiFct keineDatei;                    // 46: bit 0 set: no viewer file
    HookParameterFct nachweisParameter;         // 47
};
static_assert(sizeof(ExtraktionsHooks) == 48 * sizeof(void*), "48 slots");

// All slots null at load; the application fills the whole table at start-up (the module:
// Register_Nachweis_Lauf of the shell).
extern ExtraktionsHooks XtrHooks;

// ---- Default output callbacks --------------------------------------------------------------

// Slots 1, 3, 6, 11: range of progress bar 2 := 0 .. the window's point count (first word of
// nd's type description), progress text 1 names the object ("Extremierung %d: %s", without
// ": %s" for an empty name; empty for a missing object; slot 1 does nothing for a
// sub-extremization). All return 1.
int Init_Extremierung_Fortschritt(NachweisDaten* nd, Nachweis* proof, Extremierung* ex,
                                  void* user, int part);
int Init_Lastkollektiv_Fortschritt(NachweisDaten* nd, Nachweis* proof, Lastkollektiv* lk,
                                   void* user, int part);
int Init_GruppenLastkollektiv_Fortschritt(NachweisDaten* nd, Nachweis* proof,
                                          LastkollektivGruppe* group, Lastkollektiv* lk,
                                          void* user, int part);
int Init_ExtremierungTotal_Fortschritt(NachweisDaten* nd, Nachweis* proof, Extremierung* ex,
                                       void* user, int part);

// Default titles of slot 45. Kinds 0 and 3: "Zusammenfassung", number 0; 5: "Nachweis %d"
// (static text), number the id, subtitle the name; 1, 2, 4: the object's name and id; the
// subtitle is "" except for kind 5. 0 for a null object with a kind other than 0, or a kind
// outside 0..5.
int Get_Ergebnis_Titel(void* object, int kind, int* number, const char** title,
                       const char** subtitle);

// ---- Small shared functions ----------------------------------------------------------------

// Slot 44 with the proof; 1 when the slot is empty.
int Call_Ergebnis_Hook(Nachweis* proof);
// qsort comparators of int32: negative, 0, positive as first < = > second.
int Compare_Int_Asc(const void* a, const void* b);
int Compare_Int_Asc2(const void* a, const void* b);
int Return_One_Ergebnis_Hook(void);
int Return_One_Ergebnis_Hook2(void);
void Do_Nothing_Ergebnis_Hook(void);
// Section points / nodes that carry an export number.
int Get_Schnitt_ExportAnzahl(void);
int Get_Knoten_ExportAnzahl(void);

// Group references: id | group << 18 | 0x80000000. Unpack: 1 for a packed (negative) id, with
// group = bits 18..30 and id = bits 0..17; otherwise group 0, the id itself and 0.
int32_t Pack_Gruppen_Referenz(int32_t group, int32_t id);
int Unpack_Gruppen_Referenz(int32_t packed, int32_t* group, int32_t* id);

// Proof parameters of a section point through slot 47: the hook's result; 0 without the hook
// (the out arguments untouched). When the hook fails, the buffers it handed out are zeroed and
// an error is logged, so that no caller goes on with the record of another point.
int Get_Schnitt_Nachweisparameter(int section, int32_t** ints, float** reals,
                                  NachweisParameterAnhang** tail);

// ---- Load-case result reader ---------------------------------------------------------------

// Extra computed cases appended after the file's cases; their window blocks stay zero for the
// caller to fill.
struct XtrZusatzFaelle {
    const char* modus;  // fopen mode, null: "rb"
    int32_t anzahl;
    const int32_t* ids;
};

struct XtrErgebnisDatei {
    FILE* datei;             // owned
    double* fenster;         // window buffer, owned
    int32_t* fallNummern;    // id % 100000 per case; one block with fallArten
    int32_t* fallArten;      // id / 100000
    int32_t spalten;         // requested columns per window row
    int32_t fensterFaelle;   // cases in the window
    int32_t fensterZeilen;   // rows in the window
    int32_t zeilenAbstand;   // max(V, requested columns)
    int64_t fallAbstand;     // rows x row stride
    int32_t ersteZeile;      // first row of the window
    int64_t fensterGroesse;  // doubles
    int32_t datenOffset;     // D
    int32_t werte;           // V
    int32_t faelle;          // file cases + extra cases
    int32_t reserve;         // 0
    int32_t zeilen;          // R
    int32_t werte2;          // V again
    int32_t blockLaenge;     // B
    int64_t groessterBlock;  // max(V, R x V, cases x B)
    int32_t dateiFaelle;     // n
};

// Row callback of a load: (case position, window row, the row's values); 0 fails the load.
typedef int (*XtrZeilenFct)(int case_position, int row, double* values);

// 1 opened, or the file is missing (the record then stays empty); 0 on a null argument, a bad
// header, a short id table or missing memory (record cleared, file closed).
int Open_Xtr_Ergebnisdatei_Ex(const char* name, const XtrZusatzFaelle* extra,
                              XtrErgebnisDatei* file);
int Open_Xtr_Ergebnisdatei(const char* name, XtrErgebnisDatei* file);
// Replaces the window by rows first .. first + count - 1 of every case, each row zero-filled to
// `columns`. 1 (also without an open file), 0 for a window outside the file, a failed seek or
// read, a refused row or missing memory (window cleared).
int Load_Xtr_Ergebnisfenster(int columns, int first, int count, XtrErgebnisDatei* file,
                             XtrZeilenFct row_fct);
// A zeroed window without reading; 1 or 0. Free releases the window.
int Alloc_Xtr_Ergebnisfenster(int columns, int first, int count, XtrErgebnisDatei* file);
void Free_Xtr_Ergebnisfenster(XtrErgebnisDatei* file);
void Close_Xtr_Ergebnisdatei(XtrErgebnisDatei* file);

// View of `rows` window rows (point form: one row) of the case at the 1-based position, which
// must carry the case number; `columns` of them per row. rows <= 0 gives an empty view and 1.
// A position, number, row or column count outside the window is reported (kind 3) and gives 0.
int Get_Lastfall_Ergebnis(int case_number, int position, XtrErgebnisDatei* file, int rows,
                          int columns, ErgebnisMatrix* view);
int Get_Lastfall_Ergebnis_Punkt(int case_number, int position, int row, XtrErgebnisDatei* file,
                                int rows, int columns, ErgebnisMatrix* view);
// "Fehler beim Lesen der Lastfallergebnisse (LF %d) !!!" as an error; 0 if it returns.
int Report_Lastfallergebnis_Error(int case_number);

#endif
