// Listing tables of the result engine (load-case results of a point grouped by action, the
// factorization of a result row with its provenance), the reset of the hook table, a test
// whether a proof has more than one state, and a registry of point mapping tables.
// The proof-parameter accessor Get_Schnitt_Nachweisparameter is in appextr_results.h.
#ifndef DZ_APPEXTR_TABLES_H
#define DZ_APPEXTR_TABLES_H

#include <cstdint>
#include <cstdio>

#include "dozuriro/extraction/appextr_results.h"
#include "dozuriro/model/extrinfo.h"

struct Lastfall;
struct Nachweis;

// ---- Load-case results of a point ------------------------------------------------------------

typedef int (*LastfallKopfFct)(FILE* fp, void* user);
// id: the case id, for an imperfection its imperfection number.
typedef int (*LastfallZeileFct)(FILE* fp, void* user, int32_t id, const char* name,
                                double* values);
// Values of the case at the point; position is 1-based in the list. Non-zero when there are.
typedef int (*LastfallWerteFct)(int32_t id, int position, int point, int zero, double** values);
typedef int (*LastfallBesuchFct)(void* a, void* c, int point, Lastfall* load_case,
                                 double* values);

// The cases of the list grouped by their action in the current action tree (actions in the
// order of their first case, each with all its cases in list order), a heading per action and
// a row per case with values. A zero from the row writer ends the table. 0 when file, list,
// head or row writer is missing or the head writer fails; else 1.
int Print_Lastfallergebnisse_Tabelle(FILE* fp, int point, const XtrErgebnisDatei* list,
                                     LastfallKopfFct head, LastfallZeileFct row,
                                     LastfallWerteFct source, void* user);
// The same walk without writing: the visitor gets every case with values; a zero ends the
// walk. 1, or 0 when a, the list or the visitor is missing.
int Walk_Lastfaelle_Nach_Einwirkung(void* a, int point, const XtrErgebnisDatei* list,
                                    LastfallBesuchFct visitor, LastfallWerteFct source, void* c);

// ---- Factorization table -----------------------------------------------------------------------

enum {
    FAKT_NUR_ZEILEN = 0x1,     // no "#SHOWTABLE" head and no "#END_OF_TEXT"
    FAKT_EINZUG = 0x2,         // indent by einzug spaces (else 1)
    FAKT_NULL_OHNE_LABEL = 0x4 // no provenance label for a value that is exactly 0
};
enum { FAKT_WERT = 1, FAKT_MINIMUM = 4, FAKT_MAXIMUM = 5 };

struct FaktorisierungsZeile {
    int32_t art;    // FAKT_WERT, FAKT_MINIMUM, FAKT_MAXIMUM
    int32_t index;
};

struct FaktorisierungsTabelle {
    int32_t flags;
    int32_t labelFlags;             // EXTRINFO_OHNE_* / EXTRINFO_MIT_NAMEN
    double* minWerte;               // value k at k x abstand
    double* maxWerte;
    int32_t abstand;
    double* werte;                  // indexed directly
    ExtrInfoGrid* herkunft;
    const FaktorisierungsZeile* zeilen;
    const char* const* formate;     // one per line; null skips the line
    int32_t zeilenAnzahl;
    int32_t wertBreite;             // <= 0: the widest formatted value
    int32_t minBreite;
    int32_t einzug;
    const char* const* namen;
};

// "Faktorisierung der Nachweisergebnisse": per line the value and the provenance label of its
// cell in row `row` of the grid. 1 when written; 0 for a missing file or table, no lines, or
// missing lines, formats or grid.
int Print_Faktorisierung_Tabelle(FILE* fp, int row, const FaktorisierungsTabelle* table);

// ---- Small services ----------------------------------------------------------------------------

// 1 for mode 1; 0 for a null proof; else 1 when the proof has more than one extremization,
// collective, group or sub-extremization in all, or its groups more than one collective.
int Nachweis_Hat_Mehrere_Zustaende(int mode, int kind, Nachweis* proof);
int Nachweis_Hat_Mehrere_Zustaende2(int mode, int kind, Nachweis* proof);

// Slots 0-15, 17-32 and 34-47 of XtrHooks := null (16 and 33 stay).
void Reset_Extraktions_Hooks(void);

// ---- Point mapping registry --------------------------------------------------------------------

enum { PA_MAX_DIMENSIONEN = 3 };

// mode 0: ints are the five ints of Call_Punktabbildung (target 0, no coordinates, value 0);
// modes 1 and 2: the target, the mapped coordinates, three ints and the value of a point.
typedef int (*PunktabbildungFct)(int mode, int target, const float* coordinates,
                                 const int32_t* ints, int32_t value, void* user);

struct PunktabbildungVorgabe {
    int32_t id;
    int32_t dimensionen;  // 1 to 3
    int32_t wert1;        // stored only
    int32_t wert2;
    PunktabbildungFct callback;
    void* user;
};

struct AbbildungsElement {
    int32_t index;
    int32_t ziel;  // -1 free
    float offset[PA_MAX_DIMENSIONEN];
    float faktor[PA_MAX_DIMENSIONEN];
    int32_t wert;
};

struct AbbildungsPunkt {
    int32_t index;         // -1 free
    int32_t element;
    int32_t ziel;
    float eingabe[PA_MAX_DIMENSIONEN];
    float abgebildet[PA_MAX_DIMENSIONEN];
    int32_t wert;
};

struct Punktabbildung {
    int32_t elementKapazitaet;
    int32_t punktKapazitaet;
    int32_t id;
    int32_t dimensionen;
    int32_t wert1;
    int32_t wert2;
    PunktabbildungFct callback;
    void* user;
    AbbildungsElement* elemente;
    AbbildungsPunkt* punkte;
};

// Releases all tables and makes count empty ones; 0 for a null descriptor array (or no memory).
int Init_Punktabbildungen(int count, const PunktabbildungVorgabe* descriptors);
void Free_Punktabbildungen(void);
Punktabbildung* Find_Punktabbildung(int32_t id);
// The table's callback (0, the five ints, user); 0 without table or callback.
int Call_Punktabbildung(int32_t id, int a, int b, int c, int d, int e);
// Element index maps x to x x scale + offset per dimension onto target; the table grows to
// index + 500 elements. 1, or 0 without table, for a negative index or without memory.
int Set_Abbildung_Element(int32_t id, int index, int32_t target, const float* offsets,
                          const float* scales, int32_t value);
// The mapped coordinates (dimension count of them) of an element whose target is 0 or more;
// 0 otherwise.
int Map_Abbildung_Punkt(int32_t id, int element, const float* coordinates, int32_t* target,
                        float* mapped, int32_t* value);
// Maps and calls the callback (1, target, mapped coordinates, the three ints, value): its
// result, 0 when the point does not map or there is no callback.
int Map_Abbildung_Punkt_Call(int32_t id, int element, const float* coordinates, int a, int b,
                             int c);
// Stores point `point` with its element's target (-1 when the element does not map), the input
// and the mapped coordinates; the point table grows to point + 1000. 1, or 0 without table,
// for a negative index or without memory.
int Add_Abbildung_Punkt(int32_t id, int element, int point, const float* coordinates,
                        int32_t value);
// The stored target, mapped coordinates and value; 0 for a point not stored.
int Get_Abbildung_Punkt(int32_t id, int point, int32_t* target, float* mapped, int32_t* value);
// Calls the callback (2, target, mapped coordinates, the three ints, value) of a stored point.
int Call_Abbildung_Punkt(int32_t id, int point, int a, int b, int c);
// The same on the current table (the one the last call with an id found).
int Call_Abbildung_Punkt_Aktuell(int point, int a, int b, int c);

#endif
