// Result records filled from the writer descriptors, and views of a record as a result file.
#include "dozuriro/extraction/appcalc_mem.h"

#include <cstring>

#include "juvlib/juv_heap.h"

namespace {

// The products are formed in 64 bits, so a large record cannot overflow the offset. With a stride
// of 40 and 4 values per row, row 3 of collective 2 starts at 2 * 40 + 3 * 4 = 92.
double* Zeile(Ergebnissatz* r, int collective, int row)
{
    return r->kollektivDaten + static_cast<int64_t>(collective) * r->kollektivAbstand +
           static_cast<int64_t>(row) * r->kollektivWerte;
}

// Rows of case `index` into the collective; columns and rows the descriptor lacks stay zero.
int Copy_Fall(Ergebnissatz* r, int collective, const XtrErgebnisSchreiber* cases, int index)
{
    const int32_t rows = r->zeilen < cases->zeilen ? r->zeilen : cases->zeilen;
    const int32_t n = r->kollektivWerte < cases->spalten ? r->kollektivWerte : cases->spalten;
    // With no rows or no columns to copy, a missing row callback is no error and the case counts
    // as copied.
    if (rows > 0 && n > 0 && !cases->zeile) return 0;
    for (int32_t row = 0; row < rows && n > 0; ++row) {
        const double* values = cases->zeile(index, row);
        // Rows before the failing one are already in the record. Build_Ergebnissatz frees the
        // record then.
        if (!values) return 0;
        std::memcpy(Zeile(r, collective, row), values, sizeof(double) * static_cast<size_t>(n));
    }
    return 1;
}

// This also forgets ersteZeile, so a view that stays in use needs Undo_Offset first; otherwise the
// way back to row 0 is lost.
void Clear_Window_Fields(XtrErgebnisDatei* v)
{
    v->spalten = 0;
    v->fensterFaelle = 0;
    v->fensterZeilen = 0;
    v->zeilenAbstand = 0;
    v->fallAbstand = 0;
    v->ersteZeile = 0;
    v->fensterGroesse = 0;
}

// The buffer back at the record's first row.
void Undo_Offset(XtrErgebnisDatei* v)
{
    // ersteZeile = 3 with 4 values per row takes the pointer back 12 doubles. Zeroing ersteZeile
    // afterwards makes a second call harmless.
    if (v->fenster) v->fenster -= static_cast<int64_t>(v->ersteZeile) * v->werte;
    v->ersteZeile = 0;
}

} // namespace

Ergebnissatz* Build_Ergebnissatz_Punkte(int art, int wert, const XtrSystemSchreiber* points,
                                        const XtrErgebnisSchreiber* cases)
{
    if (!points || !cases) return nullptr;
    Ergebnissatz* r = Create_Ergebnissatz(art, wert, cases->zeilen, 0, points->koordinatenJePunkt,
                                          cases->spalten, cases->fallAnzahl);
    if (!r) return nullptr;
    const int32_t coords =
        r->werteAnzahl < XTR_MAX_KOORDINATEN ? r->werteAnzahl : XTR_MAX_KOORDINATEN;
    if (points->punkt)
        for (int32_t i = 0; i < r->zeilen; ++i) {
            XtrPunktSatz point = {};
            // A point that cannot be delivered does not fail the build, unlike a missing result
            // row; its coordinates are just not copied.
            if (!points->punkt(i, &point)) continue;
            std::memcpy(r->werte + static_cast<int64_t>(i) * r->werteAnzahl, point.koordinaten,
                        sizeof(double) * static_cast<size_t>(coords));
        }
    for (int32_t k = 0; k < r->kollektive; ++k) {
        if (cases->id) r->kollektivNummern[k] = cases->id(k);
        if (cases->art) r->kollektivA[k] = cases->art(k);
    }
    return r;
}

Ergebnissatz* Build_Ergebnissatz(int art, int wert, const XtrSystemSchreiber* points,
                                 const XtrErgebnisSchreiber* cases)
{
    Ergebnissatz* r = Build_Ergebnissatz_Punkte(art, wert, points, cases);
    if (!r) return nullptr;
    for (int32_t k = 0; k < r->kollektive; ++k)
        if (!Copy_Fall(r, k, cases, k)) {
            Free_Ergebnissatz(r);
            return nullptr;
        }
    return r;
}

int Put_Ergebnissatz_Fall(Ergebnissatz* record, int collective, int32_t number, int32_t kind,
                          const XtrErgebnisSchreiber* cases, int case_index)
{
    if (!record || !cases) return 0;
    if (collective < 0 || collective >= record->kollektive) return 0;
    if (case_index < 0 || case_index >= cases->fallAnzahl) return 0;
    // Number and kind change only after all rows have arrived, so a failed copy leaves the old
    // ones in place.
    if (!Copy_Fall(record, collective, cases, case_index)) return 0;
    record->kollektivNummern[collective] = number;
    record->kollektivA[collective] = kind;
    return 1;
}

int Open_Ergebnissatz_Ansicht(const Ergebnissatz* record, XtrErgebnisDatei* view)
{
    if (!view) return 0;
    // The old contents are overwritten, not freed, so a view still open must go through
    // Close_Ergebnissatz_Ansicht first.
    std::memset(view, 0, sizeof *view);
    if (!record) return 1;
    const int64_t cells = static_cast<int64_t>(record->zeilen) * record->kollektivWerte;
    if (record->kollektivAbstand < cells) return 0;
    const int32_t cases = record->kollektive;
    view->werte = view->werte2 = record->kollektivWerte;
    view->zeilen = record->zeilen;
    view->blockLaenge = record->kollektivAbstand;
    view->faelle = view->dateiFaelle = cases;
    // The largest of one row, one collective's cells and all case blocks: 4 values, 10 rows,
    // stride 40 and 3 cases give 4, 40 and 120, so 120.
    int64_t largest = view->werte;
    if (cells > largest) largest = cells;
    if (static_cast<int64_t>(cases) * view->blockLaenge > largest)
        largest = static_cast<int64_t>(cases) * view->blockLaenge;
    view->groessterBlock = largest;
    // One allocation holds both arrays, numbers in the first half and kinds in the second; only
    // fallNummern may be freed.
    if (cases > 0) {
        view->fallNummern =
            static_cast<int32_t*>(JUV_CALLOC(2 * static_cast<size_t>(cases), sizeof(int32_t)));
        if (!view->fallNummern) {
            std::memset(view, 0, sizeof *view);
            return 0;
        }
        view->fallArten = view->fallNummern + cases;
        for (int32_t k = 0; k < cases; ++k) {
            // The kind is the quotient of the collective's number, not its kind word in
            // kollektivA.
            view->fallNummern[k] = record->kollektivNummern[k] % XTR_ID_BASIS;
            view->fallArten[k] = record->kollektivNummern[k] / XTR_ID_BASIS;
        }
    }
    view->fenster = record->kollektivDaten;
    return 1;
}

int Set_Ergebnissatz_Fenster(int columns, int first, int count, XtrErgebnisDatei* view)
{
    if (!view) return 0;
    // The previous offset goes first, so `first` counts from the record's first row and successive
    // windows do not add up.
    Undo_Offset(view);
    Clear_Window_Fields(view);
    // By now the old window is gone, so a refused range leaves an empty one. With 10 rows, first 8
    // and count 2 passes, count 3 does not.
    if (first < 0 || count < 0 || columns < 0 ||
        static_cast<int64_t>(first) + count > view->zeilen || columns > view->werte)
        return 0;
    if (view->fenster) view->fenster += static_cast<int64_t>(first) * view->werte;
    view->spalten = columns;
    view->fensterFaelle = view->faelle;
    view->fensterZeilen = count;
    // The rows stay where the record has them, so the step is the full row width even when fewer
    // columns were requested.
    view->zeilenAbstand = view->werte;
    view->fallAbstand = view->blockLaenge;
    view->ersteZeile = first;
    // Counts only the values of the window's rows, without the rows skipped between cases: 2 rows
    // of 4 values in 3 cases give 24.
    view->fensterGroesse = static_cast<int64_t>(count) * view->werte * view->faelle;
    return 1;
}

void Reset_Ergebnissatz_Fenster(XtrErgebnisDatei* view)
{
    if (!view) return;
    Undo_Offset(view);
    Clear_Window_Fields(view);
}

void Close_Ergebnissatz_Ansicht(XtrErgebnisDatei* view)
{
    if (!view) return;
    Clear_Window_Fields(view);
    // The values belong to the record, so the pointer is dropped and not freed.
    view->fenster = nullptr;
    if (view->fallNummern) JUV_FREE(view->fallNummern);
    std::memset(view, 0, sizeof *view);
}
