// Partial safety factors of the proof types ("_BOP.EIN"), the result records of the library and
// the class of an object's type code.
#ifndef DZ_APPRESULT_H
#define DZ_APPRESULT_H

#include <cstdint>

#include "dozuriro/model/ergmatrix.h"

// ---- Partial safety factors ------------------------------------------------------------------

enum { TEILSICHERHEITEN = 10 };

// Fills out (10 doubles, null: only reads) for the proof type: above 30 two 1.0 and the four
// pairs (concrete, steel) of the design situations; types 1 and 9: 0.0, 1.75 and eight 1.0; all
// others ten 1.0. The pairs come from the prefixed work file "_BOP.EIN" (defaults 1.5/1.15,
// 1.3/1.0, 1.5/1.15, 1.5/1.15 without it), read on the first call after start or after
// Reset_Teilsicherheitsbeiwerte. 0 when this call read them, else 1.
int Get_Teilsicherheitsbeiwerte(int proof_type, double* out);
// Restores the default pairs and lets the next Get_Teilsicherheitsbeiwerte read "_BOP.EIN"
// again. The calculation pass calls it before its runs, so changed factors take effect.
void Reset_Teilsicherheitsbeiwerte(void);
// The same from a data record (an array of pointers) whose ninth pointer names a block of
// doubles holding, from its third double on, the pairs 1, 2, 4, 3; the defaults without record
// or block. 0 for a null out, else 1.
int Get_Teilsicherheitsbeiwerte_Aus_Satz(const void* const* record, int proof_type, double* out);

// ---- Result records --------------------------------------------------------------------------

struct Ergebnissatz {
    int32_t nummer;  // running number over the process, from 1
    int32_t art;
    int32_t wert;
    void* block;                // one allocation holding all arrays below
    int32_t* flags;             // per collective, per row, flagAnzahl words
    double* werte;              // werteAnzahl per row, two planes
    double* kollektivDaten;     // per collective zeilen x kollektivWerte
    int32_t* kollektivNummern;  // 1, 2, ...
    int32_t* kollektivA;        // per collective, 0
    int32_t* kollektivB;        // per collective, 0
    int32_t* kombiFlags;        // per collective flagAnzahl words
    int32_t flagAnzahl;
    int32_t werteAnzahl;
    int32_t kollektivWerte;
    int32_t kollektive;
    int32_t zeilen;
    int32_t kollektivAbstand;  // kollektivWerte x zeilen
    Ergebnissatz* vorher;
    Ergebnissatz* naechster;
};

struct Ergebnisliste {
    Ergebnissatz* kopf;
    Ergebnissatz* ende;
};

// 0 stops a walk, a negative result frees the record and the walk goes on.
typedef int (*ErgebnissatzFct)(Ergebnissatz* record, void* user);

// New record with a zeroed block, appended to the global list; null without memory. Negative
// counts count as 0.
Ergebnissatz* Create_Ergebnissatz(int art, int wert, int rows, int flags_per_row,
                                  int plain_values, int collective_values, int collectives);
void Free_Ergebnissatz(Ergebnissatz* record);
void Free_Alle_Ergebnissaetze(void);
int Count_Ergebnissaetze(void);
int Count_Ergebnis_Kollektive(void);
// The last visitor result made positive (1 for an empty list); 0 when a visitor stopped.
int For_Each_Ergebnissatz(ErgebnissatzFct visitor, void* user);
// Per collective the flag words of all rows ORed into the combined flags.
void Combine_Ergebnissatz_Flags(Ergebnissatz* record);
// Views of a collective (index from 0) or one of its rows: plain, or the extreme form with the
// first half of the values as the minimum plane and the second as the maximum plane. 0 and a
// zeroed view out of range.
int Get_Ergebnissatz_Kollektiv(const Ergebnissatz* record, int collective, ErgebnisMatrix* out);
int Get_Ergebnissatz_Kollektiv_Extrem(const Ergebnissatz* record, int collective,
                                      ErgebnisMatrix* out);
int Get_Ergebnissatz_Zeile(const Ergebnissatz* record, int collective, int row,
                           ErgebnisMatrix* out);
int Get_Ergebnissatz_Zeile_Extrem(const Ergebnissatz* record, int collective, int row,
                                  ErgebnisMatrix* out);

// The global list to the caller (the global list becomes empty) / the global list freed and
// the given one installed (empty for null).
void Save_Ergebnisliste(Ergebnisliste* out);
void Restore_Ergebnisliste(const Ergebnisliste* list);
// 0 when the record is not in the list.
int Remove_Ergebnissatz(Ergebnisliste* list, Ergebnissatz* record);
void Free_Ergebnisliste(Ergebnisliste* list);
// The source's chain behind (in front of) the record of the target, its tail (head) for null;
// the source becomes empty. 0 when the record is not in the target.
int Splice_Ergebnisliste_Nach(Ergebnisliste* target, Ergebnisliste* source,
                              Ergebnissatz* record);
int Splice_Ergebnisliste_Vor(Ergebnisliste* target, Ergebnisliste* source,
                             Ergebnissatz* record);
int For_Each_In_Ergebnisliste(Ergebnisliste* list, ErgebnissatzFct visitor, void* user);
// Records with selector > 0 move into the returned list, < 0 are freed, 0 stay.
Ergebnisliste Filter_Ergebnisliste(Ergebnisliste* list, ErgebnissatzFct selector, void* user);

// ---- Object labels ---------------------------------------------------------------------------

// Label bits: the owning proof as "Nachweis %d" and its name; object numbers and names.
enum {
    LABEL_NACHWEIS = 0x1,
    LABEL_NACHWEIS_NAME = 0x2,
    LABEL_NUMMERN = 0x10,
    LABEL_NAMEN = 0x20
};

// Label of a load case (2), the summary (5), an extremization (6..9), load collective (10..13),
// proof (14..17), load-collective group (20..23) or action (60), by the type code modulo 100:
// the proof part and the object part joined by ": ", names trimmed, cut to size bytes with the
// terminator. 1 when text was written, 0 for an empty text or another type code.
int Format_Objekt_Label(char* buffer, int size, int flags, int type_code, const void* object);
// Short form of the same objects ("NW3/EX5", "E2/L7", "I4", ...); 1 when text was written.
int Format_Objekt_Kurzlabel(char* buffer, int size, int type_code, const void* object);

// ---- Object classes --------------------------------------------------------------------------

// The type code modulo 100: 6..9 give 7, 10..13 give 11, 14..17 give 15, 20..23 give 21, any
// other the code itself.
int Get_Objekt_Klasse(int type_code);

#endif
