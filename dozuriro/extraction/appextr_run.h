// Proof-group result run: the frame of the batches of a result run (progress window, detail
// and export output, end-of-run writers) and the optional list of result triples.
#ifndef APPEXTR_RUN_H
#define APPEXTR_RUN_H

#include <cstdint>

#include "dozuriro/extraction/appextr_results.h"
#include "dozuriro/extraction/nwgncalc.h"

struct Nachweisliste;

// Once before the first batch / once per batch over the current windows / after the last one.
void Init_Ergebnisausgabe(int batches);
int Calc_NachweisGruppe_Result(void);
void Exit_Ergebnisausgabe(void);

// A progress window kept open over several runs; texts null: the default texts.
int Open_Berechnungsfortschritt(void);
int Open_Berechnungsfortschritt_Texte(const FortschrittVorgaben* texts);
void Close_Berechnungsfortschritt(void);

// Width of the group record of every batch (doubles per row).
void Set_Gruppenergebnis_Breite(int32_t width);

// ---- Result triples ----------------------------------------------------------------------------
// Recording := on & 1, count := 0.
void Set_Tripel_Aufzeichnung(int on);
// Grows the array to n entries while recording; 0 only when the growth fails.
int Reserve_Tripel(int n);
// Appends {number, group, kind} while recording (grows by 10 when full); with `unique` an equal
// triple already there gives 1 and nothing is added. 0 when recording is off or growth fails.
int Add_Tripel(int number, int group, int kind, int unique);

// 1-based index in the whole system of a window point: index + window start + 1.
int Get_Schnitt_Laufnummer(int index);
int Get_Knoten_Laufnummer(int index);

// Default group end: the run summary when the record holds values; 1.
int Exit_Gruppe_Standard(NachweisGruppenErgebnis* record);

// Second entries of the end-of-run writers; the listing one returns 1.
int Write_Nachweis_Listing_Teil_Kopie(void);
int Write_Extremwert_Export_Kopie(void);

// ---- Object references of result records ------------------------------------------------------

// One reference: the proof id, the object id (kind 11: possibly packed with a group, see
// Pack_Gruppen_Referenz) and the object once found (null until then).
struct ErgebnisReferenz {
    int32_t nachweisId;
    int32_t objektId;
    void* objekt;
};

// The references of a result record; art % 100 tells what they name: 5 the proof list, 7 an
// extremization, 11 a load collective, 15 a proof, 21 a load-collective group.
struct ErgebnisReferenzen {
    int32_t art;
    int32_t anzahl;
    ErgebnisReferenz* eintraege;
};

// Resolves every unresolved entry in the list (first matching proof wins); a found object's
// id replaces the entry's object id (kind 11: the unpacked id). Resolved entries are left
// alone, unknown kinds untouched. 1.
int Resolve_Ergebnis_Referenzen(Nachweisliste* list, ErgebnisReferenzen* record);
int Resolve_Ergebnis_Referenzen2(Nachweisliste* list, ErgebnisReferenzen* record);

#endif
