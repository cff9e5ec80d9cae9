// The calculation input reader: builds a fresh action tree and a fresh proof list from the
// calculation input "NWIN.TMP"; the engine's run record and value sources that the proofs read
// refer to; the engine's diagnostic table "ZELKNWER.TMP"; the engine's result records.
//
// Numbering of one reader call: load cases 1, 2, ... over "LOADCASES" then "ADDLOADS" (a line
// with action 0 uses up a number, a negative action takes none), so a load case's number is its
// position in the load-case result file; proofs, extremizations and collectives consecutively
// from 1, sub-extremizations from 1000001, collectives of a proof whose value sources have no
// collective source from 1000001.
#ifndef DZ_CALCINPUT_H
#define DZ_CALCINPUT_H

#include <cstdint>
#include <cstdio>

#include "dozuriro/model/ergmatrix.h"
#include "dozuriro/model/extrinfo.h"
#include "dozuriro/model/loadcase.h"
#include "dozuriro/model/loadnchw.h"
#include "dozuriro/model/nchwdata.h"

struct ErgebnisAusgabeCallbacks;  // the engine's output hooks

// ---- Run record ------------------------------------------------------------------------------

// Value sources: nonzero with the view filled, 0 when there is none. The matrix sources see the
// rows of the current window, the point sources one point.
typedef int (*ErgebnisQuelleFct)(int32_t id, int32_t number, void* user, ErgebnisMatrix* out);
typedef int (*ErgebnisPunktQuelleFct)(int32_t id, int32_t number, int32_t point, void* user,
                                      ErgebnisMatrix* out);

struct ErgebnisQuellen {
    int32_t werteJeZeile;  // values per state
    ErgebnisQuelleFct lastfaelle;
    ErgebnisQuelleFct kollektive;
    ErgebnisQuelleFct einwirkungen;
    ErgebnisPunktQuelleFct lastfallPunkt;
    ErgebnisPunktQuelleFct kollektivPunkt;
    ErgebnisPunktQuelleFct einwirkungPunkt;
    void* benutzer;  // passed to every source
};

// Hooks of an evaluation set; nd is the proof's data record. Flag words are ORed into the row
// flags of the object's result.
typedef int (*NwElementFct)(NachweisDaten* nd, int32_t point, void* point_data);
typedef int (*NwExtremZustandFct)(NachweisDaten* nd, int32_t row, int32_t j, int32_t plane,
                                  const double* state, double* values, void* object,
                                  ExtrInfoCell* cell);
typedef int32_t (*NwKollektivZeileFct)(NachweisDaten* nd, int32_t row, const double* state,
                                       double* values, Lastkollektiv* collective,
                                       ExtrInfoCell* cell);
typedef int32_t (*NwAkkumulierFct)(int32_t first, NachweisDaten* nd, int32_t row,
                                   const double* values, double* group_row, ExtrInfoCell* cell,
                                   ExtrInfoGrid* group_grid);
typedef int32_t (*NwExtremZeileFct)(NachweisDaten* nd, int32_t row, int32_t* flags,
                                    double* values);
typedef int32_t (*NwZeileFct)(NachweisDaten* nd, int32_t row, int32_t* flags, int32_t d,
                              double* minimum, double* maximum);

// Evaluation set of a proof class.
struct NachweisGruppe {
    int32_t anzahl;  // proof values per state
    NwElementFct element;
    NwExtremZustandFct extremZustand;
    NwKollektivZeileFct kollektivZeile;
    NwAkkumulierFct akkumulieren;
    NwExtremZeileFct jeExtremZustand;
    NwZeileFct jeZeile;
};

// A part of the window with its own points and sources.
struct NachweisTeilLauf {
    int32_t punkte;
    ErgebnisQuellen* quellen;
};

// Run record of a proof type. Its leading words are the description the proof data record keeps
// (NachweisDaten::beschreibung points at fenster).
struct NachweisGruppenLauf {
    NachweisDatenBeschreibung fenster;  // points of the window, member index per point, members
    int32_t* stabNummern;               // member numbers ascending (staebe of them)
    int32_t* stabReihenfolge;           // passed through
    ErgebnisQuellen* quellen;
    NachweisGruppe* gruppe;
    ErgebnisAusgabeCallbacks* ausgabe;
    int32_t teilAnzahl;
    NachweisTeilLauf** teile;
};

// Run record of a proof type code, or null.
typedef NachweisGruppenLauf* (*NachweisLaufFct)(int32_t code);

// The run record a proof data record names; null without.
NachweisGruppenLauf* Get_Nachweis_Lauf(const NachweisDaten* data);

// ---- Reader ----------------------------------------------------------------------------------

// Frees *tree and sets it null; builds a new tree from "EINWIRK", "LOADBOXES", "LOADCASES" and
// "ADDLOADS". 1 with the tree stored; 0 for a null argument or on a fault (message shown, nothing
// left allocated).
int Read_Einwirkungsbaum_Input(FILE* fp, Einwirkungsbaum** tree);

// Flags of the proof readers.
enum {
    NW_LESEN_ALLE_OBJEKTE = 0x1,  // every member of every proof read is selected
    NW_LESEN_ANHAENGEN = 0x2      // the list passed in is kept and the proofs appended
};

// One proof section (keyword null: "#NACHWEISE"); kinds filter the member lines (null or count
// 0: all). Without NW_LESEN_ANHAENGEN the list passed in is freed (its proof data records first)
// and a new one made. A missing section is no fault. 1 with the list stored; 0 on a fault (a new
// list is freed, a kept one keeps the proofs read so far).
int Read_Nachweise_Section(FILE* fp, Einwirkungsbaum* tree, Nachweisliste** list,
                           NachweisLaufFct lookup, const char* keyword, const int32_t* kinds,
                           int n_kinds, int flags);
int Read_Nachweise_Input(FILE* fp, Einwirkungsbaum* tree, Nachweisliste** list,
                         NachweisLaufFct lookup, const char* keyword, int32_t kind, int flags);
// The tree, then "#NACHWEISE" without a kind filter; 1 with both stored, else 0 and nothing kept.
int Read_Nachweis_Eingabe(FILE* fp, Einwirkungsbaum** tree, Nachweisliste** list,
                          NachweisLaufFct lookup);

// Frees the proof data record of every proof and clears the pointer.
void Free_Nachweis_Daten_All(Nachweisliste* list);
// Bit 0 in every member selection word; 0 without record, words or run record, else 1.
int Select_All_Nachweisobjekte(NachweisDaten* data);
// Binary search in an ascending array: the index of key, or -1 (also for a null array).
int Find_Sorted_Int_Index(int32_t key, const int32_t* array, int count);

// Group walk visitor: links the parent whose number user gives for the group's number
// (LastfallgruppenEltern); always continues.
struct LastfallgruppenEltern {
    int32_t anzahl;
    const int32_t* eltern;  // parent number per group number - 1; 0 for none
};
int Link_Lastfallgruppe_Parent(Lastfallgruppe* group, int* index, void* user);

// ---- Diagnostic table ------------------------------------------------------------------------

// States: off (initial), on and not yet opened, open, failed.
enum { EXTRFEHLER_AUS = -1, EXTRFEHLER_AN = 0, EXTRFEHLER_OFFEN = 1, EXTRFEHLER_GESTOERT = 2 };

// One line (a blank, the text, a line end) while the table is on; 1 when written.
int Log_Extraktionsfehler(const char* format, ...) __attribute__((format(printf, 1, 2)));
int Is_Extraktionsfehler_Aktiv(void);
// Closes and removes a written table and switches it on.
void Reset_Extraktionsfehler(void);
// Ends the table and shows it when anything was written; the viewer's result, else 0.
int Show_Extraktionsfehler(void);

// ---- Value-source adapters -------------------------------------------------------------------

// Slots 1 to 3: user is the run record's ErgebnisQuellen; slots 4 to 6 a point pair.
struct ErgebnisQuellenPunkt {
    int32_t punkt;
    ErgebnisQuellen* quellen;
};
int Call_ErgebnisQuelle_1(Lastfall* load_case, void* user, ErgebnisMatrix* out);
int Call_ErgebnisQuelle_2(Lastkollektiv* collective, void* user, ErgebnisMatrix* out);
int Call_ErgebnisQuelle_3(Einwirkung* action, void* user, ErgebnisMatrix* out);
int Call_ErgebnisQuelle_4(Lastfall* load_case, void* user, ErgebnisMatrix* out);
int Call_ErgebnisQuelle_5(Lastkollektiv* collective, void* user, ErgebnisMatrix* out);
int Call_ErgebnisQuelle_6(Einwirkung* action, void* user, ErgebnisMatrix* out);

// One row of a source: the hook fills the view (hook(number, argument, user, view)), which is
// then narrowed to `row` (one row, values advanced by row x stride). A row outside the view or a
// failing hook empties the view and gives 0. The short view has the first four words of a
// matrix.
struct ErgebnisAnsicht {
    double* werte;
    int32_t zeilen;
    int32_t spalten;
    int32_t zeilenabstand;
};
int Get_Quelle_Zeile(ErgebnisQuelleFct hook, void* user, int32_t number, int32_t row,
                     int32_t argument, ErgebnisAnsicht* out);
int Get_Quelle_Zeile_Matrix(ErgebnisQuelleFct hook, void* user, int32_t number, int32_t row,
                            int32_t argument, ErgebnisMatrix* out);

// Copies the detail blocks (id, group, kind) of source into target, without the marker lines.
int Copy_Detail_Block(FILE* source, FILE* target, int id, int group, int kind);

// ---- Result records --------------------------------------------------------------------------

// While 1 the result records get provenance grids.
extern int ExtremHerkunftAktiv;

// Blocks larger than this are refused (sizes are computed in 64 bits).
enum { NW_ERGEBNIS_MAX_BYTES = 2147483640 };

// Views have the minimum and maximum offsets 0.
struct LastkollektivErgebnis {
    int32_t hatWerte;
    ErgebnisMatrix zustand;        // {block, r, n, S}
    ErgebnisMatrix nachweiswerte;  // {block + n, r, d, S}
    int32_t* zeilenFlags;
    ExtrInfoGrid* herkunft;        // r rows, one plain column
};

struct ExtremierungErgebnis {
    int32_t hatWerte;
    ErgebnisMatrix zustaende;           // planes of n vectors of n values
    ErgebnisMatrix extremNachweiswerte; // view: d values of each of the 2n extreme states
    ErgebnisMatrix nachweiswerte;       // planes of d vectors of d values
    int32_t* zeilenFlags;
    ExtrInfoGrid* herkunftZustaende;    // (r, n, 0)
    ExtrInfoGrid* herkunftNachweis;     // (r, d, 0)
};

struct NachweisErgebnis {
    int32_t hatWerte;
    ErgebnisMatrix zustaende;
    ErgebnisMatrix nachweiswerte;
    int32_t* zeilenFlags;
    ExtrInfoGrid* herkunftZustaende;
    ExtrInfoGrid* herkunftNachweis;
};

struct LastkollektivGruppeErgebnis {
    int32_t hatWerte;
    int32_t flags;                         // Get_Gruppe_Flags
    int32_t kollektive;                    // k
    ErgebnisMatrix kollektivZustaende;     // view: the k collective states
    ErgebnisMatrix zustaende;
    ErgebnisMatrix kollektivNachweiswerte; // view: the k proof-value vectors
    ErgebnisMatrix nachweiswerte;
    int32_t* zeilenFlags;
    ExtrInfoGrid* herkunftZustaende;
    ExtrInfoGrid* herkunftNachweis;
};

struct NachweisGruppenErgebnis {
    int32_t hatWerte;
    double* werte;
    int32_t zeilen;
    int32_t breite;
    int32_t zeilenabstand;
    int32_t* zeilenFlags;
    ExtrInfoGrid* herkunft;  // rows x width plain cells
};

// Index -1: the whole window of the proof's run record; k >= 0: part k. Null when the block is
// too large or memory runs out; the group constructor also without proof, data or run record.
LastkollektivErgebnis* Create_Lastkollektiv_Result(const Nachweis* proof, int index);
ExtremierungErgebnis* Create_Extremierung_Result(const Nachweis* proof, int index);
NachweisErgebnis* Create_Nachweis_Result(const Nachweis* proof, int index);
LastkollektivGruppeErgebnis* Create_LastkollektivGruppe_Result(LastkollektivGruppe* group,
                                                               int index);
NachweisGruppenErgebnis* Create_NachweisGruppe_Result(int32_t rows, int32_t width);
// 0 for null, else 1.
int Free_Lastkollektiv_Result(LastkollektivErgebnis* result);
int Free_Extremierung_Result(ExtremierungErgebnis* result);
int Free_Nachweis_Result(NachweisErgebnis* result);
int Free_LastkollektivGruppe_Result(LastkollektivGruppeErgebnis* result);
int Free_NachweisGruppe_Result(NachweisGruppenErgebnis* result);

// ---- Number lists and selections -------------------------------------------------------------

struct Nummernliste {
    int32_t frei;  // left 0
    int32_t anzahl;
    int32_t* nummern;  // 1 .. anzahl
};
// 1, or 0 with an emptied record.
int Init_Nummernliste(int32_t n, Nummernliste* list);
void Free_Nummernliste(Nummernliste* list);

struct Auswahl {
    int32_t m;
    int32_t* flags;    // m zeroed words
    int32_t n;
    int32_t* nummern;  // 1 .. n
    int32_t* indizes;  // 0 .. n-1
};
int Init_Auswahl(int32_t m, int32_t n, Auswahl* selection);
void Free_Auswahl(Auswahl* selection);

#endif
