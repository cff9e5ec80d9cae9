// In-memory exchange of load-case results: the writer descriptors of the exchange files fill a
// result record instead of a file, and a result-file reader record can be opened on such a
// record as a view, so that results are read through the usual window without disk access.
//
// A view borrows the record's values: its window buffer points into the record, which must
// outlive it. Use only the functions below on a view (the file reader's window and close
// functions would free the borrowed buffer).
#ifndef DZ_APPCALC_MEM_H
#define DZ_APPCALC_MEM_H

#include <cstdint>

#include "dozuriro/extraction/appcalc.h"
#include "dozuriro/extraction/appextr_results.h"
#include "dozuriro/extraction/appresult.h"

// A record of cases->fallAnzahl collectives of cases->zeilen rows with points->koordinatenJePunkt
// plain values (the point's coordinates, where the point callback succeeds) and cases->spalten
// values per row; collective k numbered by the id callback, its kind word (first further word)
// from the kind callback. Null for a missing descriptor or without memory.
Ergebnissatz* Build_Ergebnissatz_Punkte(int art, int wert, const XtrSystemSchreiber* points,
                                        const XtrErgebnisSchreiber* cases);
// The same with every case's rows filled by the row callback; null (record freed) when a row
// cannot be delivered.
Ergebnissatz* Build_Ergebnissatz(int art, int wert, const XtrSystemSchreiber* points,
                                 const XtrErgebnisSchreiber* cases);
// The rows of the descriptor's case into the record's collective, then its number and kind
// word. 0 for a missing record or descriptor, an index outside the record's collectives or the
// descriptor's cases, or a failed row. Columns (rows) beyond those the descriptor delivers stay
// zero.
int Put_Ergebnissatz_Fall(Ergebnissatz* record, int collective, int32_t number, int32_t kind,
                          const XtrErgebnisSchreiber* cases, int case_index);

// Clears the view and fills its header from the record: columns kollektivWerte, rows zeilen,
// case block the collective stride, one case per collective with its number split into number
// and kind. 1 (also for a null record: an empty view); 0 without memory or when the collective
// stride is too small for rows x columns (view cleared).
int Open_Ergebnissatz_Ansicht(const Ergebnissatz* record, XtrErgebnisDatei* view);
// Moves the window to rows [first, first + count) with `columns` requested columns, without
// copying. 1, or 0 and an empty window for a range outside the record.
int Set_Ergebnissatz_Fenster(int columns, int first, int count, XtrErgebnisDatei* view);
// Takes the window offset back and clears the window fields.
void Reset_Ergebnissatz_Fenster(XtrErgebnisDatei* view);
// Forgets the buffer, frees the case arrays and clears the view; the record stays.
void Close_Ergebnissatz_Ansicht(XtrErgebnisDatei* view);

#endif
