// Extremization engine: the direct path per object, the finish of a proof, the merges into the
// proof result and the hand-over to the group record.
#include "dozuriro/extraction/dz_engine.h"

#include "dozuriro/extraction/appextr_results.h"
#include "dozuriro/extraction/dz_punkte.h"
#include "dozuriro/model/loadnchw_super.h"

namespace {

// The proof being accumulated into the group record.
Nachweis* AktuellerNachweis = nullptr;

// The proof's userData is cast without a check, so it must point to a NachweisDaten record or be
// null. Daten_Of is the root of the accessors below: a null proof gives null data here, and the
// run, the output callbacks and the hook set are then looked up from that data.
NachweisDaten* Daten_Of(const Nachweis* proof)
{
    return proof ? static_cast<NachweisDaten*>(proof->userData) : nullptr;
}

NachweisGruppenLauf* Lauf_Of(const Nachweis* proof)
{
    return Get_Nachweis_Lauf(Daten_Of(proof));
}

// The callbacks are optional as a whole. Without a run record the result is null, so callers test
// the returned pointer before they test a single callback in it.
ErgebnisAusgabeCallbacks* Ausgabe_Of(const Nachweis* proof)
{
    const NachweisGruppenLauf* run = Lauf_Of(proof);
    return run ? run->ausgabe : nullptr;
}

// Gives the hook set that decides how states become proof values. It may be null, in which case
// the calculation functions still superpose and merge states but evaluate no proof values from
// them.
NachweisGruppe* Gruppe_Of(const Nachweis* proof)
{
    const NachweisGruppenLauf* run = Lauf_Of(proof);
    return run ? run->gruppe : nullptr;
}

// Value sources of a part index: the run record's for -1, else the part's.
ErgebnisQuellen* Quellen_Of(const Nachweis* proof, int index)
{
    const NachweisGruppenLauf* run = Lauf_Of(proof);
    if (!run)
        return nullptr;
    if (index < 0)
        return run->quellen;
    // An index at or beyond teilAnzahl, a missing part table and an empty slot all lead to null.
    // The calculation functions treat null sources as a failure of the object and still call its
    // exit callback.
    if (index < run->teilAnzahl && run->teile && run->teile[index])
        return run->teile[index]->quellen;
    return nullptr;
}

// Works for proofs, extremizations, collectives and groups alike because each is read through a
// JUVParamHeader at its start. A type passed here must keep that header as its first member. Null
// gives 0, so log calls can pass an object that was not found.
int32_t Id_Of(const void* object)
{
    return object ? static_cast<const JUVParamHeader*>(object)->id : 0;
}

// A one-row plain view of a vector of n values.
ErgebnisMatrix Vector_View(double* values, int32_t n)
{
    // Nothing is copied: the view points into values and is usable only as long as that memory
    // lives. Row distance equals n because there is just one row.
    return ErgebnisMatrix{values, 1, n, n, 0, 0};
}

// A view of src cut to the rows that dst holds.
ErgebnisMatrix Fit(const ErgebnisMatrix& src, const ErgebnisMatrix& dst)
{
    // Only the matrix header is copied, so lowering the row count leaves src itself unchanged.
    // With 10 source rows and 6 target rows the view has 6 rows; a negative count becomes 0, so
    // later loops do nothing.
    ErgebnisMatrix v = src;
    if (v.zeilen > dst.zeilen)
        v.zeilen = dst.zeilen;
    if (v.zeilen < 0)
        v.zeilen = 0;
    return v;
}

// The proof values of an evaluated state into the proof-value planes of row: set while the row
// flag is 0, merged afterwards; the provenance of the planes is the given source.
void Enter_Nachweiswerte(double* values, int32_t d, ErgebnisMatrix* planes, int32_t row,
                         int32_t row_flag, ExtrInfoGrid* grid, const ExtrInfoSource* source,
                         uint32_t kind)
{
    const ErgebnisMatrix src = Vector_View(values, d);
    if (grid) {
        // The same entry is handed over for the minimum and the maximum side, since one state can
        // become the extreme on either. Without a grid only the numbers are entered and no
        // provenance is kept.
        const ExtrInfoEntry entry{kind, 1.0f, 1.0f, const_cast<ExtrInfoSource*>(source), -1};
        // Row flag 0 means that no state has been entered in this row yet, so the planes are
        // overwritten rather than compared. Merging at this point would compare against contents
        // that are not results. The caller must therefore update the flag after this call, not
        // before.
        if (row_flag == 0)
            Init_Extrem_From_Rows_Info(&src, 0, d, planes, row, 0, 1.0, 1.0, &entry, &entry,
                                       grid);
        else
            Merge_Extrem_From_Rows_Info(&src, 0, d, planes, row, 0, 1.0, 1.0, &entry, &entry,
                                        grid);
    } else if (row_flag == 0) {
        Init_Extrem_From_Rows(&src, 0, d, planes, row, 0, 1.0, 1.0);
    } else {
        Merge_Extrem_From_Rows(&src, 0, d, planes, row, 0, 1.0, 1.0);
    }
}

// The extreme-state hook over the 2 x n extreme states of every selected row. The proof values
// of state (j, plane) lie at (2 j + plane) x d in the extreme proof-value area of the row.
void Evaluate_Extremzustaende(NachweisDaten* nd, NwExtremZustandFct hook, void* object,
                              ErgebnisMatrix* states, ExtrInfoGrid* state_grid,
                              ErgebnisMatrix* extreme_values, ErgebnisMatrix* planes,
                              int32_t* flags, ExtrInfoGrid* value_grid)
{
    const int32_t n = states->spalten;
    const int32_t d = planes->spalten;
    for (int32_t i = 0; i < states->zeilen; ++i) {
        // Unselected points are left out entirely: their proof-value planes stay untouched and
        // their flag gets no bits from here.
        if (!Is_Nachweispunkt_Ausgewaehlt(nd, i))
            continue;
        double* area = Get_Ergebnis_Zeile(extreme_values, i);
        for (int32_t j = 0; j < n; ++j) {
            for (int32_t plane = 0; plane < 2; ++plane) {
                double* row = plane ? Get_Ergebnis_MaxZeile(states, i)
                                    : Get_Ergebnis_MinZeile(states, i);
                // Each state has its own slot of d values, minimum before maximum for the same j.
                // With d = 3, j = 2 and plane = 1 the offset is (2 * 2 + 1) * 3 = 15. A row of
                // extreme_values must therefore hold at least 2 * n * d values.
                double* values = area + static_cast<int64_t>(2 * j + plane) * d;
                ExtrInfoCell* cell = Get_ExtrInfo_Cell(state_grid, i, j, plane);
                // The state passed to the hook is row j of the n x n block of the chosen plane, so
                // it starts at j * n; with n = 6 and j = 2 that is element 12. The cell lets the
                // hook work with the provenance of exactly this state.
                const int r = hook(nd, i, j, plane, row + static_cast<int64_t>(j) * n, values,
                                   object, cell);
                // A hook result of 0 means the state yields no proof values. It then neither
                // enters the extremes nor marks the row as started, so the next state that counts
                // is still the one that initializes the planes.
                if (!r)
                    continue;
                // The provenance of a proof value points back to its state through the cell, j and
                // plane. Without a state cell there is nothing to point to, so the value grid is
                // withheld below and only the numbers are entered.
                const ExtrInfoSource source{cell, j, plane, nullptr, nullptr, nullptr, nullptr};
                Enter_Nachweiswerte(values, d, planes, i, flags[i], cell ? value_grid : nullptr,
                                    &source, EXTRINFO_QUELLE);
                // The flag is raised only after the values are entered. Enter_Nachweiswerte has to
                // see the old flag to tell the first state of the row from later ones.
                flags[i] |= r;
            }
        }
    }
}

// The object's entry (indices j and plane) at the head of every extreme state cell, so that a
// label names the object before the terms of its state.
void Tag_Zustandszellen(ExtrInfoGrid* grid, uint32_t kind, void* object)
{
    if (!grid)
        return;
    // Callers run this just before the merge into the proof result, because the merge carries over
    // the chains as they are at that moment. An entry added to the source afterwards would not
    // reach the target.
    for (int32_t i = 0; i < grid->rows; ++i)
        for (int32_t j = 0; j < grid->extremeColumns; ++j)
            for (int32_t plane = 0; plane < 2; ++plane) {
                const ExtrInfoEntry entry{kind, static_cast<float>(j),
                                          static_cast<float>(plane), object, -1};
                Prepend_ExtrInfo_Entry(&entry, Get_ExtrInfo_Cell(grid, i, j, plane));
            }
}

// True when copying the state planes s (n columns) with their grid into the empty target
// grid would give every cell of the target the chain of the same cell of the source: both grids
// have the rows of s and its n columns, and every target cell is empty.
bool Copy_Is_Whole_Grid(const ErgebnisMatrix& s, int32_t n, const ExtrInfoGrid* source,
                        const ExtrInfoGrid* target)
{
    if (!source || !target || !source->cells || !target->cells || n <= 0 || s.zeilen <= 0 ||
        source->rows != s.zeilen || target->rows != s.zeilen || source->extremeColumns != n ||
        target->extremeColumns != n || source->plainColumns != 0 || target->plainColumns != 0)
        return false;
    // One cell with a chain is enough to refuse the exchange: a swap would move that old chain
    // into the source and lose it for the target, and it would not match a cell-by-cell copy.
    const int64_t cells = static_cast<int64_t>(target->rows) * target->cellsPerRow;
    for (int64_t c = 0; c < cells; ++c)
        if (target->cells[c].count != 0)
            return false;
    return true;
}

// Planes of an object's result into the proof result: copy into an empty target, else merge.
// With take_states (the source's state grid, released by the caller afterwards) a copy that
// covers the whole grid exchanges the grids instead: the chains are the same.
void Merge_Planes(const ErgebnisMatrix& states, const ExtrInfoGrid* state_grid,
                  const ErgebnisMatrix& values, const int32_t* flags,
                  const ExtrInfoGrid* value_grid, NachweisErgebnis* target,
                  ExtrInfoGrid* take_states = nullptr)
{
    // This must be read before hatWerte is set at the end. It decides for states and proof values
    // alike whether the target is overwritten or compared with, so both parts have to use the same
    // answer.
    const bool first = target->hatWerte == 0;
    const ErgebnisMatrix s = Fit(states, target->zustaende);
    const int32_t n = states.spalten;
    ExtrInfoGrid* tz = target->herkunftZustaende;
    if (state_grid && tz) {
        // The exchange needs take_states to be the very grid that describes the states; swapping
        // in another one would attach foreign chains to the copied numbers. Afterwards the source
        // holds the target's former empty chains, so its state provenance can no longer be read.
        if (first && take_states == state_grid && Copy_Is_Whole_Grid(s, n, state_grid, tz)) {
            Copy_Extrem_Planes(&s, 0, n, &target->zustaende, 0, 0, 1.0, 1.0);
            Swap_ExtrInfo(take_states, tz);
            // The statistic of the copy: the longest chain it made.
            tz->longestChain = 0;
            const int64_t cells = static_cast<int64_t>(tz->rows) * tz->cellsPerRow;
            for (int64_t c = 0; c < cells; ++c)
                if (tz->cells[c].count > tz->longestChain)
                    tz->longestChain = tz->cells[c].count;
        } else if (first)
            Copy_Extrem_Planes_Info(&s, 0, n, &target->zustaende, 0, 0, 1.0, 1.0, state_grid, tz);
        else
            Merge_Extrem_Planes_Info(&s, 0, n, &target->zustaende, 0, 0, 1.0, 1.0, state_grid,
                                     tz);
    } else if (first) {
        Copy_Extrem_Planes(&s, 0, n, &target->zustaende, 0, 0, 1.0, 1.0);
    } else {
        Merge_Extrem_Planes(&s, 0, n, &target->zustaende, 0, 0, 1.0, 1.0);
    }
    const ErgebnisMatrix v = Fit(values, target->nachweiswerte);
    const int32_t d = values.spalten;
    ExtrInfoGrid* tn = target->herkunftNachweis;
    // Proof values are carried over only when both sides have row flags, because the masked
    // functions use them to tell which rows hold values. Without them the states are still merged
    // and the target still counts as filled.
    if (flags && target->zeilenFlags) {
        if (value_grid && tn) {
            if (first)
                Copy_Extrem_Planes_Masked_Info(&v, 0, d, &target->nachweiswerte, 0, 0, flags,
                                               target->zeilenFlags, value_grid, tn);
            else
                Merge_Extrem_Planes_Masked_Info(&v, 0, d, &target->nachweiswerte, 0, 0, flags,
                                                target->zeilenFlags, value_grid, tn);
        } else if (first) {
            Copy_Extrem_Planes_Masked(&v, 0, d, &target->nachweiswerte, 0, 0, flags,
                                      target->zeilenFlags);
        } else {
            Merge_Extrem_Planes_Masked(&v, 0, d, &target->nachweiswerte, 0, 0, flags,
                                       target->zeilenFlags);
        }
    }
    target->hatWerte = 1;
}

// Superposition callbacks of a collective or group: only the window collective source when
// there is one, else the window load-case source.
void Kollektiv_Quellen(const ErgebnisQuellen* q, LastfallErgebnisFct* load_cases,
                       KollektivErgebnisFct* collectives)
{
    *load_cases = nullptr;
    *collectives = nullptr;
    // The two sources exclude each other: with a window collective source the load-case callback
    // stays null even if load cases exist too. With neither source both callbacks stay null.
    if (q->kollektive)
        *collectives = Call_ErgebnisQuelle_2;
    else if (q->lastfaelle)
        *load_cases = Call_ErgebnisQuelle_1;
}

bool Has_Finish(const NachweisGruppe* set)
{
    // True when at least one of the two finishing hooks exists. Callers ask this before reading
    // hooks from the set, so a null set is covered here.
    return set && (set->jeExtremZustand || set->jeZeile);
}

// Exit_Extremierung with its message; 1 when it passed.
int Exit_Extremierung_Call(ErgebnisAusgabeCallbacks* out, NachweisDaten* nd, Nachweis* proof,
                           Extremierung* ex, ExtremierungErgebnis* result, int index)
{
    // A missing callback counts as passed, so a run without output never fails here. This also
    // holds for the two sister functions for collectives and groups.
    if (!out || !out->exitExtremierung)
        return 1;
    // The result may be null: callers use this path as well when sources or result could not be
    // obtained, so that a successful init callback is still followed by its exit. The callback has
    // to cope with that. A return of 0 is logged and turns the calculation into a failure.
    if (out->exitExtremierung(nd, proof, ex, result, out->benutzer, index))
        return 1;
    Log_Extraktionsfehler("Exit_Extremierung: Nachweis %d, Extremierung %d", Id_Of(proof),
                          Id_Of(ex));
    return 0;
}

int Exit_Lastkollektiv_Call(ErgebnisAusgabeCallbacks* out, NachweisDaten* nd, Nachweis* proof,
                            Lastkollektiv* lk, LastkollektivErgebnis* result, int index)
{
    if (!out || !out->exitLastkollektiv)
        return 1;
    if (out->exitLastkollektiv(nd, proof, lk, result, out->benutzer, index))
        return 1;
    Log_Extraktionsfehler("Exit_Lastkollektiv: Nachweis %d, Lastkollektiv %d", Id_Of(proof),
                          Id_Of(lk));
    return 0;
}

int Exit_Gruppe_Call(ErgebnisAusgabeCallbacks* out, NachweisDaten* nd, Nachweis* proof,
                     LastkollektivGruppe* group, LastkollektivGruppeErgebnis* result, int index)
{
    if (!out || !out->exitGruppe)
        return 1;
    if (out->exitGruppe(nd, proof, group, result, out->benutzer, index))
        return 1;
    Log_Extraktionsfehler("Exit_LastkollektivGruppe: Nachweis %d, LastkollektivGruppe %d",
                          Id_Of(proof), Id_Of(group));
    return 0;
}

// The per-collective evaluation of a group that keeps every collective's state.
int Evaluate_Gruppenkollektive(Nachweis* proof, LastkollektivGruppe* group,
                               LastkollektivGruppeErgebnis* gres, int index)
{
    NachweisDaten* nd = Daten_Of(proof);
    NachweisGruppe* set = Gruppe_Of(proof);
    ErgebnisAusgabeCallbacks* out = Ausgabe_Of(proof);
    // A separate result per collective costs an extra record and copies, so it is made only when
    // the flag bit is set and at least one of the two collective callbacks exists. Otherwise
    // lk_res stays null and the loop works on the group result alone.
    const bool own_output = (gres->flags & 0x10000000) && out &&
                            (out->initGruppenLastkollektiv || out->exitGruppenLastkollektiv);
    LastkollektivErgebnis* lk_res = nullptr;
    if (own_output) {
        lk_res = Create_Lastkollektiv_Result(proof, index);
        if (!lk_res) {
            Log_Extraktionsfehler("Create_Lastkollektiv_Result: Nachweis %d: lk_result == NULL",
                                  Id_Of(proof));
            return 0;
        }
    }
    const int32_t n = gres->zustaende.spalten;
    const int32_t d = gres->nachweiswerte.spalten;
    int ok = 1;
    const int count = gres->kollektive;
    for (int h = 0; h < count; ++h) {
        Lastkollektiv* lk = Get_Gruppe_Lastkollektiv(group, h);
        // One lk_res record serves all collectives in turn. Flags and chains must be cleared for
        // each, or the callbacks of a collective would see leftovers of the one before it. An exit
        // callback therefore has to copy whatever it wants to keep.
        if (lk_res) {
            for (int32_t i = 0; i < lk_res->zustand.zeilen; ++i)
                lk_res->zeilenFlags[i] = 0;
            if (lk_res->herkunft)
                Reset_ExtrInfo(lk_res->herkunft);
            // The group stores the states of its collectives side by side in each row, n columns
            // apiece. With n = 6 the state of collective h = 2 starts at column 12 and lands at
            // column 0 of lk_res.
            Copy_Ergebnis_Rows(&gres->kollektivZustaende, h * n, n, &lk_res->zustand, 0, 0, 1.0);
            lk_res->hatWerte = 1;
            // A refusal by this init callback is not an error: the collective is skipped, its
            // values stay out of the group extremes, its exit callback is not called and ok keeps
            // its value.
            if (out->initGruppenLastkollektiv &&
                !out->initGruppenLastkollektiv(nd, proof, group, lk, out->benutzer, index))
                continue;
        }
        const ExtrInfoSource source{nullptr, h, 0, lk, nullptr, nullptr, nullptr};
        const ExtrInfoEntry entry{EXTRINFO_KOLLEKTIV_ALS_TERME, 1.0f, 1.0f,
                                  const_cast<ExtrInfoSource*>(&source), -1};
        for (int32_t i = 0; i < gres->zustaende.zeilen; ++i) {
            if (!Is_Nachweispunkt_Ausgewaehlt(nd, i))
                continue;
            // State and proof values of collective h are addressed in place, with different block
            // widths: h * n for states and h * d for proof values. For h = 2, n = 6 and d = 4
            // these are offsets 12 and 8.
            double* state = Get_Ergebnis_Zeile(&gres->kollektivZustaende, i) +
                            static_cast<int64_t>(h) * n;
            double* values = Get_Ergebnis_Zeile(&gres->kollektivNachweiswerte, i) +
                             static_cast<int64_t>(h) * d;
            ExtrInfoCell* cell = nullptr;
            if (lk_res && lk_res->herkunft) {
                cell = Get_ExtrInfo_PlainCell(lk_res->herkunft, i, 0);
                Set_ExtrInfo_Entry(&entry, cell);
            }
            int32_t flag = set->kollektivZeile(nd, i, state, values, lk, cell);
            // Only a nonzero flag lets the values into the extremes. The row flag is passed in
            // before this collective's bits are added, so the first contributing collective
            // initializes the planes and later ones are merged.
            if (flag) {
                Enter_Nachweiswerte(values, d, &gres->nachweiswerte, i, gres->zeilenFlags[i],
                                    gres->herkunftNachweis, &source, EXTRINFO_KOLLEKTIV_ALS_TERME);
                gres->zeilenFlags[i] |= flag;
            }
            // The values went into the extremes above, so anything this hook changes in them
            // reaches the collective's own values and lk_res only. The extreme planes get their
            // own pass of the same hook from Finish_Nachweis_Rows in the calling function.
            if (set->jeExtremZustand) {
                const int32_t more = set->jeExtremZustand(nd, i, &gres->zeilenFlags[i], values);
                gres->zeilenFlags[i] |= more;
                flag |= more;
            }
            // The collective's record gets the values even when flag is 0, and it gets only the
            // bits of this collective, whereas gres->zeilenFlags gathers the bits of all of them.
            if (lk_res) {
                ErgebnisMatrix src = Vector_View(values, d);
                Copy_Ergebnis_Rows(&src, 0, d, &lk_res->nachweiswerte, i, 0, 1.0);
                lk_res->zeilenFlags[i] = flag;
            }
        }
        // A refusing exit callback makes the whole evaluation fail but does not stop it: the
        // remaining collectives are still evaluated, and their values still enter the group
        // extremes.
        if (lk_res && out->exitGruppenLastkollektiv &&
            !out->exitGruppenLastkollektiv(nd, proof, group, lk, lk_res, out->benutzer, index)) {
            Log_Extraktionsfehler("Exit_LastkollektivGruppenLastkollektiv: Nachweis %d, "
                                  "LastkollektivGruppe %d, Lastkollektiv %d",
                                  Id_Of(proof), Id_Of(group), Id_Of(lk));
            ok = 0;
        }
    }
    Free_Lastkollektiv_Result(lk_res);
    return ok;
}

} // namespace

// ---- Proof lists and proofs --------------------------------------------------------------------

int Calc_Nachweis_Result(Nachweisliste* list, NachweisGruppenErgebnis* group, int index,
                         NachweisFilterFct filter, int user)
{
    if (!list)
        return 0;
    const int count = Count_Nachweisliste(list);
    // Null proofs and proofs rejected by the filter are passed over without an error. The first
    // proof that fails ends the list, so later proofs are not calculated, while the earlier ones
    // have already been added to the group record.
    for (int i = 0; i < count; ++i) {
        Nachweis* proof = Get_Nachweis(list, i);
        if (!proof || (filter && !filter(proof, user)))
            continue;
        if (!Calc_Einzelnachweis_Result(proof, group, index)) {
            Log_Extraktionsfehler("Calc_Nachweis_Result: Nachweis %d", Id_Of(proof));
            return 0;
        }
    }
    return 1;
}

// Owns the proof result from creation to release. The order is init callback, calculation, finish,
// exit callback, accumulation, release; the exit callback thus sees finished values, and the
// pointer it receives must not be kept. A null group is allowed and only drops the accumulation.
int Calc_Einzelnachweis_Result(Nachweis* proof, NachweisGruppenErgebnis* group, int index)
{
    if (!proof)
        return 0;
    NachweisDaten* nd = Daten_Of(proof);
    ErgebnisAusgabeCallbacks* out = Ausgabe_Of(proof);
    NachweisGruppe* set = Gruppe_Of(proof);
    const int32_t id = Id_Of(proof);
    // A refusal here returns at once, before anything has been allocated, and the exit callback is
    // not called.
    if (out && out->initNachweis && !out->initNachweis(nd, proof, out->benutzer, index)) {
        Log_Extraktionsfehler("Init_Nachweis: Nachweis %d", id);
        return 0;
    }
    NachweisErgebnis* result = nullptr;
    int ok = 1;
    // With an element hook the result comes from Fill_Nachweis_Node_Data, and the extremizations,
    // collectives and groups of the proof are not walked. Both paths meet again at the finish.
    if (set && set->element) {
        if (!Fill_Nachweis_Node_Data(proof, &result, index)) {
            Log_Extraktionsfehler("_Calc_Nachweis_Result_1: Nachweis %d", id);
            ok = 0;
        }
    } else {
        bool failed = false;
        const int n_ex = Count_Extremierungen(proof);
        for (int i = 0; i < n_ex; ++i) {
            Extremierung* ex = Get_Extremierung(proof, i);
            // The result is created with the first object that needs it and then shared by all
            // three loops, so every object merges into the same planes. A proof without objects
            // never gets one: finish and accumulation are skipped and the exit callback receives
            // null.
            if (!result)
                result = Create_Nachweis_Result(proof, index);
            if (!result || !Calc_Extremierung_Nachweis_Result(proof, ex, result, index)) {
                Log_Extraktionsfehler("Calc_Extremierung_Nachweis_Result: Nachweis %d, "
                                      "Extremierung %d",
                                      id, Id_Of(ex));
                // A failure ends only the loop over extremizations. Collectives and groups are
                // still calculated into the same result, and failed makes the proof return 0 in
                // the end.
                failed = true;
                break;
            }
        }
        bool stop = false;
        const int n_lk = Count_Lastkollektive(proof);
        const int n_gr = Count_LastkollektivGruppen(proof);
        for (int i = 0; i < n_lk; ++i) {
            Lastkollektiv* lk = Get_Lastkollektiv(proof, i);
            if (!result)
                result = Create_Nachweis_Result(proof, index);
            if (!result || !Calc_Lastkollektiv_Nachweis_Result(proof, lk, result, index)) {
                Log_Extraktionsfehler("Calc_Lastkollektiv_Nachweis_Result: Nachweis %d, "
                                      "Lastkollektiv %d",
                                      id, Id_Of(lk));
                failed = true;
                // When groups exist they are still calculated after a failed collective; stop is
                // raised only if there are none.
                stop = n_gr == 0;
                break;
            }
        }
        for (int i = 0; !stop && i < n_gr; ++i) {
            LastkollektivGruppe* gr = Get_LastkollektivGruppe(proof, i);
            if (!result)
                result = Create_Nachweis_Result(proof, index);
            if (!result || !Calc_LastkollektivGruppe_Nachweis_Result(proof, gr, result, index)) {
                Log_Extraktionsfehler("Calc_LastkollektivGruppe_Nachweis_Result: Nachweis %d, "
                                      "LastkollektivGruppe %d",
                                      id, Id_Of(gr));
                failed = true;
                break;
            }
        }
        if (failed) {
            Log_Extraktionsfehler("_Calc_Nachweis_Result_0: Nachweis %d", id);
            ok = 0;
        }
    }
    // Finish of both paths.
    if (result) {
        // Runs on the merged planes of the whole proof. Objects may have had a finish pass on
        // their own planes already, but the merge has since selected new extremes across objects,
        // so the hooks are applied to the final selection.
        if (Has_Finish(set))
            Finish_Nachweis_Rows(nd, result->zeilenFlags, &result->nachweiswerte,
                                 set->jeExtremZustand, set->jeZeile);
    }
    // Called after failures as well, so that each accepted init has its exit. It runs before the
    // accumulation, so changes it makes to the result still reach the group record.
    if (out && out->exitNachweis && !out->exitNachweis(nd, proof, result, out->benutzer, index)) {
        Log_Extraktionsfehler("Exit_Nachweis: Nachweis %d", id);
        ok = 0;
    }
    if (result) {
        // What has been merged is handed over even if ok is already 0. A proof that failed halfway
        // therefore still contributes its calculated part, and the caller learns of the failure
        // through the return value alone.
        if (group && !Accumulate_Nachweis_Gruppe(nd, proof, result, group,
                                                 set ? set->akkumulieren : nullptr))
            ok = 0;
        Free_Nachweis_Result(result);
    }
    return ok;
}

// ---- Extremizations ----------------------------------------------------------------------------

int Calc_Extremierung_Nachweis_Result(Nachweis* proof, Extremierung* ex, NachweisErgebnis* result,
                                      int index)
{
    if (!proof || !ex)
        return 0;
    const int subs = Count_Sub_Extremierungen(ex);
    // An extremization without sub-extremizations goes straight into the proof result. The part
    // record is created by the callee but belongs to this function, so it is released on success
    // and on failure.
    if (subs == 0) {
        ExtremierungErgebnis* part = nullptr;
        const int ok = Calc_Teilextremierung_Result(proof, ex, result, &part, index);
        Free_Extremierung_Result(part);
        return ok;
    }
    NachweisDaten* nd = Daten_Of(proof);
    ErgebnisAusgabeCallbacks* out = Ausgabe_Of(proof);
    if (out && out->initExtremierungTotal &&
        !out->initExtremierungTotal(nd, proof, ex, out->benutzer, index)) {
        Log_Extraktionsfehler("Init_ExtremierungTotal: Nachweis %d, Extremierung %d",
                              Id_Of(proof), Id_Of(ex));
        return 0;
    }
    // The sub-extremizations are first gathered in a result of their own, so the exit callback can
    // see their combined extremes without those of other objects in the proof. Only then is the
    // total merged into the proof result.
    NachweisErgebnis* total = Create_Nachweis_Result(proof, index);
    int ok = total ? 1 : 0;
    // The first failing part ends the loop, but the parts before it stay in total and are still
    // merged below. If total could not be created, ok is 0 from the start and the exit callback
    // receives null.
    for (int i = 0; ok && i < subs; ++i) {
        ExtremierungErgebnis* part = nullptr;
        ok = Calc_Teilextremierung_Result(proof, Get_Sub_Extremierung(ex, i), total, &part, index);
        Free_Extremierung_Result(part);
    }
    if (out && out->exitExtremierungTotal &&
        !out->exitExtremierungTotal(nd, proof, ex, total, out->benutzer, index)) {
        Log_Extraktionsfehler("Exit_ExtremierungTotal: Nachweis %d, Extremierung %d",
                              Id_Of(proof), Id_Of(ex));
        ok = 0;
    }
    if (total) {
        Merge_Nachweis_Result(total, result);
        Free_Nachweis_Result(total);
    }
    return ok;
}

// An existing *result is reused and a null one is filled with a new record. In both cases the
// caller owns it and must release it even when 0 is returned. A null target is allowed: the part
// is then calculated but merged nowhere.
int Calc_Teilextremierung_Result(Nachweis* proof, Extremierung* ex, NachweisErgebnis* target,
                                 ExtremierungErgebnis** result, int index)
{
    if (!proof || !ex || !result)
        return 0;
    NachweisDaten* nd = Daten_Of(proof);
    ErgebnisAusgabeCallbacks* out = Ausgabe_Of(proof);
    NachweisGruppe* set = Gruppe_Of(proof);
    if (out && out->initExtremierung &&
        !out->initExtremierung(nd, proof, ex, out->benutzer, index)) {
        Log_Extraktionsfehler("Init_Extremierung: Nachweis %d, Extremierung %d", Id_Of(proof),
                              Id_Of(ex));
        return 0;
    }
    ErgebnisQuellen* q = Quellen_Of(proof, index);
    if (!q) {
        Exit_Extremierung_Call(out, nd, proof, ex, *result, index);
        return 0;
    }
    if (!*result)
        *result = Create_Extremierung_Result(proof, index);
    ExtremierungErgebnis* res = *result;
    if (!res) {
        Exit_Extremierung_Call(out, nd, proof, ex, nullptr, index);
        return 0;
    }
    ExtremierungsPuffer buffer{};
    // Each callback is set only where its source exists, so a null pointer tells the superposition
    // that this kind of result is not available. All of them receive q as their user data.
    buffer.loadCaseResult = q->lastfaelle ? Call_ErgebnisQuelle_1 : nullptr;
    buffer.actionResult = q->einwirkungen ? Call_ErgebnisQuelle_3 : nullptr;
    buffer.userData = q;
    // The buffer takes over the result's matrix header and grid pointer, so the superposition
    // writes directly into the planes of res and no copy back is needed.
    buffer.result = res->zustaende;
    buffer.provenance = res->herkunftZustaende;
    int ok = Calc_Extremierung_Superposition(ex, &buffer);
    // The superposition can succeed without producing states. Then filled is 0, hatWerte is not
    // set here, and the part has nothing of its own to merge.
    if (ok && buffer.filled) {
        // Proof values are evaluated only for index -1, the run record's own sources. For a part
        // index the result carries the superposed states alone.
        if (index == -1 && set && set->extremZustand) {
            Evaluate_Extremzustaende(nd, set->extremZustand, ex, &res->zustaende,
                                     res->herkunftZustaende, &res->extremNachweiswerte,
                                     &res->nachweiswerte, res->zeilenFlags,
                                     res->herkunftNachweis);
            if (Has_Finish(set))
                Finish_Nachweis_Rows(nd, res->zeilenFlags, &res->nachweiswerte,
                                     set->jeExtremZustand, set->jeZeile);
        }
        res->hatWerte = 1;
    }
    // The exit callback comes before tagging and merging. It sees the provenance without the
    // extremization's own entry, and changes it makes to the planes still reach the target. A
    // refusal sets ok to 0 but does not prevent the merge.
    if (!Exit_Extremierung_Call(out, nd, proof, ex, res, index))
        ok = 0;
    if (target && res->hatWerte) {
        Tag_Zustandszellen(res->herkunftZustaende, EXTRINFO_EXTREMIERUNG, ex);
        Merge_Extremierung_Result(res, target);
    }
    return ok;
}

// ---- Load collectives --------------------------------------------------------------------------

int Calc_Lastkollektiv_Nachweis_Result(Nachweis* proof, Lastkollektiv* lk,
                                       NachweisErgebnis* result, int index)
{
    if (!proof || !lk)
        return 0;
    NachweisDaten* nd = Daten_Of(proof);
    ErgebnisAusgabeCallbacks* out = Ausgabe_Of(proof);
    NachweisGruppe* set = Gruppe_Of(proof);
    if (out && out->initLastkollektiv &&
        !out->initLastkollektiv(nd, proof, lk, out->benutzer, index)) {
        Log_Extraktionsfehler("Init_Lastkollektiv: Nachweis %d, Lastkollektiv %d", Id_Of(proof),
                              Id_Of(lk));
        return 0;
    }
    ErgebnisQuellen* q = Quellen_Of(proof, index);
    // Sources and result are checked together, so res being non-null implies that q is too; later
    // uses of q rely on this.
    LastkollektivErgebnis* res = q ? Create_Lastkollektiv_Result(proof, index) : nullptr;
    if (!res) {
        Exit_Lastkollektiv_Call(out, nd, proof, lk, nullptr, index);
        return 0;
    }
    KollektivPuffer buffer{};
    Kollektiv_Quellen(q, &buffer.loadCaseResult, &buffer.collectiveResult);
    buffer.userData = q;
    buffer.result = res->zustand;
    buffer.provenance = res->herkunft;
    int ok = Calc_Lastkollektiv_Superposition(lk, &buffer);
    if (ok) {
        // The collective has a single state per row instead of 2 x n extreme ones, so the hook
        // runs once per selected point and writes its values directly into the result row. As
        // elsewhere, only index -1 is evaluated.
        if (buffer.filled && index == -1 && set && set->kollektivZeile) {
            for (int32_t l = 0; l < res->zustand.zeilen; ++l) {
                if (!Is_Nachweispunkt_Ausgewaehlt(nd, l))
                    continue;
                double* values = Get_Ergebnis_Zeile(&res->nachweiswerte, l);
                res->zeilenFlags[l] |=
                    set->kollektivZeile(nd, l, Get_Ergebnis_Zeile(&res->zustand, l), values, lk,
                                        Get_ExtrInfo_PlainCell(res->herkunft, l, 0));
                // The per-state hook is called directly because there are no minimum and maximum
                // planes yet for Finish_Nachweis_Rows to walk. The per-row hook needs both planes
                // and is therefore left to the finish of the whole proof.
                if (set->jeExtremZustand)
                    res->zeilenFlags[l] |=
                        set->jeExtremZustand(nd, l, &res->zeilenFlags[l], values);
            }
        }
        res->hatWerte = 1;
    }
    if (!Exit_Lastkollektiv_Call(out, nd, proof, lk, res, index))
        ok = 0;
    if (result && res->hatWerte) {
        // The collective is put at the head of its chains unless the window's collective source
        // supplied the state. It must happen before the merge, which carries the chains into the
        // proof result.
        if (res->herkunft && !q->kollektive) {
            const ExtrInfoEntry entry{EXTRINFO_LASTKOLLEKTIV, 1.0f, 1.0f, lk, -1};
            for (int32_t l = 0; l < res->herkunft->rows; ++l)
                Prepend_ExtrInfo_Entry(&entry, Get_ExtrInfo_PlainCell(res->herkunft, l, 0));
        }
        Merge_Lastkollektiv_Result(res, result);
    }
    Free_Lastkollektiv_Result(res);
    return ok;
}

// ---- Load-collective groups --------------------------------------------------------------------

int Calc_LastkollektivGruppe_Nachweis_Result(Nachweis* proof, LastkollektivGruppe* group,
                                             NachweisErgebnis* result, int index)
{
    if (!proof || !group)
        return 0;
    NachweisDaten* nd = Daten_Of(proof);
    // The checks up to and including the init callback return without calling the exit callback.
    // Every return after it passes through Exit_Gruppe_Call, with a null result if none could be
    // made.
    if (!nd) {
        Log_Extraktionsfehler("Calc_LastkollektivGruppe_Nachweis_Result: Nachweis %d: "
                              "nwdata->param == NULL",
                              Id_Of(proof));
        return 0;
    }
    if (!Lauf_Of(proof)) {
        Log_Extraktionsfehler("Calc_LastkollektivGruppe_Nachweis_Result: Nachweis %d: "
                              "nwdata == NULL",
                              Id_Of(proof));
        return 0;
    }
    ErgebnisAusgabeCallbacks* out = Ausgabe_Of(proof);
    NachweisGruppe* set = Gruppe_Of(proof);
    if (out && out->initGruppe && !out->initGruppe(nd, proof, group, out->benutzer, index)) {
        Log_Extraktionsfehler("Init_LastkollektivGruppe: Nachweis %d, LastkollektivGruppe %d",
                              Id_Of(proof), Id_Of(group));
        return 0;
    }
    ErgebnisQuellen* q = Quellen_Of(proof, index);
    if (!q) {
        Log_Extraktionsfehler("Calc_LastkollektivGruppe_Nachweis_Result: Nachweis %d: "
                              "get_result == NULL",
                              Id_Of(proof));
        Exit_Gruppe_Call(out, nd, proof, group, nullptr, index);
        return 0;
    }
    LastkollektivGruppeErgebnis* res = Create_LastkollektivGruppe_Result(group, index);
    if (!res) {
        Log_Extraktionsfehler("Calc_LastkollektivGruppe_Nachweis_Result: "
                              "Create_LastkollektivGruppe_Result == NULL");
        Exit_Gruppe_Call(out, nd, proof, group, nullptr, index);
        return 0;
    }
    // This one flag selects the whole mode of the group: whether the superposition also delivers
    // each collective's state, which hook evaluates the states and whether the state cells are
    // tagged before the merge.
    const bool keeps_collectives = (res->flags & GRUPPE_MIT_KOLLEKTIVWERTEN) != 0;
    GruppenPuffer buffer{};
    buffer.options = res->flags;
    Kollektiv_Quellen(q, &buffer.loadCaseResult, &buffer.collectiveResult);
    buffer.actionResult = q->einwirkungen ? Call_ErgebnisQuelle_3 : nullptr;
    buffer.userData = q;
    if (keeps_collectives) {
        // The collective states go straight into the result's rows.
        buffer.collectiveValues = res->kollektivZustaende.werte;
        // The stride is the row distance of the result matrix, so the superposition places its
        // rows exactly where Evaluate_Gruppenkollektive later reads them at offset h * n.
        buffer.collectiveStride = res->kollektivZustaende.zeilenabstand;
    }
    buffer.rows = res->zustaende.zeilen;
    buffer.columns = res->zustaende.spalten;
    buffer.result = res->zustaende;
    buffer.provenance = res->herkunftZustaende;
    int ok = Calc_LastkollektivGruppe_Superposition(group, &buffer);
    if (!ok) {
        Log_Extraktionsfehler("Calc_LastkollektivGruppeResults: Nachweis %d, "
                              "LastkollektivGruppe %d",
                              Id_Of(proof), Id_Of(group));
    } else {
        // The two evaluations exclude each other. Kept collectives are evaluated one by one with
        // kollektivZeile, otherwise the extreme states are evaluated with extremZustand. If the
        // matching hook is missing, nothing is evaluated and the finish is skipped, as there are
        // no proof values to finish.
        bool evaluated = false;
        if (buffer.filled && index == -1 && set) {
            if (keeps_collectives && set->kollektivZeile) {
                if (!Evaluate_Gruppenkollektive(proof, group, res, index))
                    ok = 0;
                evaluated = true;
            } else if (!keeps_collectives && set->extremZustand) {
                // In this mode kollektivNachweiswerte serves as the work area for the extreme
                // states, so its rows need 2 * n * d values; with n = 3 and d = 3 that is 18.
                Evaluate_Extremzustaende(nd, set->extremZustand, group->extremization,
                                         &res->zustaende, res->herkunftZustaende,
                                         &res->kollektivNachweiswerte, &res->nachweiswerte,
                                         res->zeilenFlags, res->herkunftNachweis);
                evaluated = true;
            }
        }
        if (evaluated && Has_Finish(set))
            Finish_Nachweis_Rows(nd, res->zeilenFlags, &res->nachweiswerte, set->jeExtremZustand,
                                 set->jeZeile);
        res->hatWerte = 1;
    }
    if (!Exit_Gruppe_Call(out, nd, proof, group, res, index))
        ok = 0;
    if (result && res->hatWerte) {
        // Only without kept collectives does the group itself become the head of each state chain.
        // In the other mode the chains go into the proof result as the superposition left them.
        if (!keeps_collectives)
            Tag_Zustandszellen(res->herkunftZustaende, EXTRINFO_GRUPPE, group);
        Merge_LastkollektivGruppe_Result(res, result);
    }
    Free_LastkollektivGruppe_Result(res);
    return ok;
}

// Entry point that logs which argument is missing. The function behind it returns 0 silently in
// these cases.
int Calc_LastkollektivGruppe_Nachweis_Entry(Nachweis* proof, LastkollektivGruppe* group,
                                            NachweisErgebnis* result, int index)
{
    if (!proof) {
        Log_Extraktionsfehler("Calc_LastkollektivGruppe_Nachweis_Result: nachw == NULL");
        return 0;
    }
    if (!group) {
        Log_Extraktionsfehler("Calc_LastkollektivGruppe_Nachweis_Result: Nachweis %d: "
                              "lgrp == NULL",
                              Id_Of(proof));
        return 0;
    }
    return Calc_LastkollektivGruppe_Nachweis_Result(proof, group, result, index);
}

// ---- Merges ------------------------------------------------------------------------------------

int Merge_Lastkollektiv_Result(const LastkollektivErgebnis* source, NachweisErgebnis* target)
{
    if (!source || !target)
        return 0;
    // A source without values is a success that changes nothing. The target keeps its hatWerte, so
    // the next source with values is still treated as the first one.
    if (!source->hatWerte)
        return 1;
    const bool first = target->hatWerte == 0;
    const ErgebnisMatrix s = Fit(source->zustand, target->zustaende);
    const int32_t n = source->zustand.spalten;
    ExtrInfoGrid* tz = target->herkunftZustaende;
    // A collective has one vector per row, so the functions that build extremes from rows are used
    // here, not those that take planes over from planes. Its single grid describes both the state
    // and the proof values derived from it, which is why source->herkunft is used again below.
    if (source->herkunft && tz) {
        if (first)
            Init_Extrem_From_Rows_InfoGrid(&s, 0, n, &target->zustaende, 0, 0, 1.0, 1.0,
                                           source->herkunft, tz);
        else
            Merge_Extrem_From_Rows_InfoGrid(&s, 0, n, &target->zustaende, 0, 0, 1.0, 1.0,
                                            source->herkunft, tz);
    } else if (first) {
        Init_Extrem_From_Rows(&s, 0, n, &target->zustaende, 0, 0, 1.0, 1.0);
    } else {
        Merge_Extrem_From_Rows(&s, 0, n, &target->zustaende, 0, 0, 1.0, 1.0);
    }
    const ErgebnisMatrix v = Fit(source->nachweiswerte, target->nachweiswerte);
    const int32_t d = source->nachweiswerte.spalten;
    ExtrInfoGrid* tn = target->herkunftNachweis;
    // As in Merge_Planes, proof values need row flags on both sides. The mask keeps rows without
    // an evaluated collective from entering the extremes.
    if (source->zeilenFlags && target->zeilenFlags) {
        if (source->herkunft && tn) {
            if (first)
                Init_Extrem_From_Rows_Masked_Info(&v, 0, d, &target->nachweiswerte, 0, 0,
                                                  source->zeilenFlags, target->zeilenFlags,
                                                  source->herkunft, tn);
            else
                Merge_Extrem_From_Rows_Masked_Info(&v, 0, d, &target->nachweiswerte, 0, 0,
                                                   source->zeilenFlags, target->zeilenFlags,
                                                   source->herkunft, tn);
        } else if (first) {
            Init_Extrem_From_Rows_Masked(&v, 0, d, &target->nachweiswerte, 0, 0,
                                         source->zeilenFlags, target->zeilenFlags);
        } else {
            Merge_Extrem_From_Rows_Masked(&v, 0, d, &target->nachweiswerte, 0, 0,
                                          source->zeilenFlags, target->zeilenFlags);
        }
    }
    target->hatWerte = 1;
    return 1;
}

int Merge_Extremierung_Result(const ExtremierungErgebnis* source, NachweisErgebnis* target)
{
    if (!source || !target)
        return 0;
    if (source->hatWerte)
        Merge_Planes(source->zustaende, source->herkunftZustaende, source->nachweiswerte,
                     source->zeilenFlags, source->herkunftNachweis, target);
    return 1;
}

// Same numbers as Merge_Extremierung_Result, but the state grid may change hands instead of being
// copied. The source is therefore not const, and its state provenance must not be used after this
// call. Whenever the conditions for an exchange are not met, the normal copy or merge takes place.
int Take_Extremierung_Result(ExtremierungErgebnis* source, NachweisErgebnis* target)
{
    if (!source || !target)
        return 0;
    if (source->hatWerte)
        Merge_Planes(source->zustaende, source->herkunftZustaende, source->nachweiswerte,
                     source->zeilenFlags, source->herkunftNachweis, target,
                     source->herkunftZustaende);
    return 1;
}

int Merge_LastkollektivGruppe_Result(const LastkollektivGruppeErgebnis* source,
                                     NachweisErgebnis* target)
{
    if (!source || !target)
        return 0;
    if (source->hatWerte)
        Merge_Planes(source->zustaende, source->herkunftZustaende, source->nachweiswerte,
                     source->zeilenFlags, source->herkunftNachweis, target);
    return 1;
}

int Merge_Nachweis_Result(const NachweisErgebnis* source, NachweisErgebnis* target)
{
    if (!source || !target)
        return 0;
    // Merging a result into itself is skipped and reported as success, since its extremes could
    // not change.
    if (source->hatWerte && source != target)
        Merge_Planes(source->zustaende, source->herkunftZustaende, source->nachweiswerte,
                     source->zeilenFlags, source->herkunftNachweis, target);
    return 1;
}

// ---- Finish and hand-over ----------------------------------------------------------------------

void Finish_Nachweis_Rows(NachweisDaten* nd, int32_t* row_flags, ErgebnisMatrix* values,
                          NwExtremZeileFct per_state, NwZeileFct per_row)
{
    // Missing flags, values or hooks make this a silent no-op, so callers need not check for them.
    if (!row_flags || !values || !values->werte || (!per_state && !per_row))
        return;
    const int32_t d = values->spalten;
    for (int32_t i = 0; i < values->zeilen; ++i) {
        if (!Is_Nachweispunkt_Ausgewaehlt(nd, i))
            continue;
        double* minimum = Get_Ergebnis_MinZeile(values, i);
        double* maximum = Get_Ergebnis_MaxZeile(values, i);
        if (per_state) {
            // Each plane of a row is a block of d states with d values, so state k starts at k *
            // d; with d = 4 and k = 2 that is element 8. All minimum states are visited before the
            // maximum states.
            for (int32_t k = 0; k < d; ++k)
                row_flags[i] |= per_state(nd, i, &row_flags[i], minimum + static_cast<int64_t>(k) * d);
            for (int32_t k = 0; k < d; ++k)
                row_flags[i] |= per_state(nd, i, &row_flags[i], maximum + static_cast<int64_t>(k) * d);
        }
        // Comes last because it looks at the row as a whole: it must see both planes after the
        // per-state hook has worked on all 2 * d states. Bits are only added to the row flag here,
        // so those from earlier steps survive unless a hook clears them.
        if (per_row)
            row_flags[i] |= per_row(nd, i, &row_flags[i], d, minimum, maximum);
    }
}

int Accumulate_Nachweis_Gruppe(NachweisDaten* nd, Nachweis* proof, NachweisErgebnis* result,
                               NachweisGruppenErgebnis* group, NwAkkumulierFct hook)
{
    if (!result || !group)
        return 0;
    // A proof without values is not an error. The group's hatWerte stays as it is, so the next
    // proof with values still starts the record.
    if (!result->hatWerte)
        return 1;
    // The proof is published for the duration of the hooks, so that Copy_Nachweis_ExtrInfo can put
    // it at the head of the chains it writes. The old value is restored at the end, which keeps
    // nested calls correct. The pointer is a plain static, so two accumulations must not run at
    // the same time.
    Nachweis* previous = AktuellerNachweis;
    AktuellerNachweis = proof;
    ErgebnisMatrix* values = &result->nachweiswerte;
    const int32_t d = values->spalten;
    // Rows beyond the proof result have no values to hand over.
    const int32_t rows = group->zeilen < values->zeilen ? group->zeilen : values->zeilen;
    const bool grids = result->herkunftNachweis && group->herkunft;
    for (int32_t i = 0; i < rows; ++i) {
        if (!hook || !Is_Nachweispunkt_Ausgewaehlt(nd, i))
            continue;
        double* record_row = group->werte + static_cast<int64_t>(i) * group->zeilenabstand;
        // Despite its name, first is 0 for the state that opens the row and 1 afterwards. The
        // group's hatWerte is raised only after all rows, so in the first proof every row starts
        // with 0. With d = 3 the hook runs 6 times per row, and only the first of these calls
        // receives 0.
        int32_t first = group->hatWerte;
        int32_t flag = group->zeilenFlags[i];
        for (int32_t plane = 0; plane < 2; ++plane) {
            double* block = plane ? Get_Ergebnis_MaxZeile(values, i)
                                  : Get_Ergebnis_MinZeile(values, i);
            for (int32_t k = 0; k < d; ++k) {
                // The cell belongs to the state being handed over. It is passed only if proof
                // result and group record both keep provenance, because a chain needs a source as
                // well as a destination.
                ExtrInfoCell* cell =
                    grids ? Get_ExtrInfo_Cell(result->herkunftNachweis, i, k, plane) : nullptr;
                flag |= hook(first, nd, i, block + static_cast<int64_t>(k) * d, record_row, cell,
                             group->herkunft);
                first = 1;
            }
        }
        group->zeilenFlags[i] = flag;
    }
    // The flags of the proof rows are added independently of the loop above, so they also reach
    // the group when there is no hook or the point is not selected.
    if (result->zeilenFlags)
        for (int32_t i = 0; i < rows; ++i)
            group->zeilenFlags[i] |= result->zeilenFlags[i];
    group->hatWerte = 1;
    AktuellerNachweis = previous;
    return 1;
}

// The order of the checks matters. No data means not selected, but data without a member index
// means every point is selected, even without a range check on point. A point outside the range is
// rejected, while a point whose member number is out of range is accepted.
int Is_Nachweispunkt_Ausgewaehlt(const NachweisDaten* nd, int32_t point)
{
    if (!nd)
        return 0;
    const NachweisDatenBeschreibung* desc = nd->beschreibung;
    if (!desc || !desc->stabIndex)
        return 1;
    if (point < 0 || point >= desc->punkte)
        return 0;
    const int32_t member = desc->stabIndex[point];
    if (member < 0 || member >= desc->staebe)
        return 1;
    // Bit 0 of the member's extra integer decides. A value of 3 selects the point, since 3 & 1 =
    // 1, and a value of 2 does not. Without the integer table, no point with a valid member is
    // selected.
    return nd->zusatzInts && (nd->zusatzInts[member] & 1) ? 1 : 0;
}

Nachweis* Get_Aktueller_Nachweis(void)
{
    // Non-null only while Accumulate_Nachweis_Gruppe is running its hooks with a proof;
    // Evaluate_Ergebnis_Window sets it to null for its own hooks.
    return AktuellerNachweis;
}

int Copy_Nachweis_ExtrInfo(const ExtrInfoCell* source, ExtrInfoGrid* grid, int32_t row,
                           int32_t column)
{
    if (!source || !grid)
        return 0;
    ExtrInfoCell* cell = Get_ExtrInfo_PlainCell(grid, row, column);
    if (!cell)
        return 0;
    // Without a current proof the chain is copied unchanged. This is the case during
    // Evaluate_Ergebnis_Window.
    if (!AktuellerNachweis)
        return Copy_ExtrInfo_Chain(source, cell, 1.0f);
    const ExtrInfoEntry entry{EXTRINFO_NACHWEIS, 1.0f, 1.0f, AktuellerNachweis, -1};
    // If source and destination are the same cell, the entry has to be prepended in place: setting
    // it first, as below, would erase the chain that is still to be added.
    if (source == cell)
        return Prepend_ExtrInfo_Entry(&entry, cell);
    // The cell is replaced by the proof entry, then the source chain is appended, so the result
    // reads proof first and then the terms. The order cannot be reversed, because setting the
    // entry discards what the cell held.
    if (!Set_ExtrInfo_Entry(&entry, cell))
        return 0;
    return Add_ExtrInfo_Chain(source, cell, 1.0f);
}

// ---- Design situations -------------------------------------------------------------------------

namespace {

// Leading fields of the section record of the reinforced-concrete engine; only the object
// pointer is read.
struct AbschnittKopf {
    // The members before kollektiv exist to place that pointer at the right offset, because the
    // record is reached through an untyped pointer. Their types and order must match the leading
    // part of the real record.
    int32_t abschnittstyp;
    int32_t extremwertart;
    double position;
    void* status;
    double* schnittgroessen;
    double* ergebnisse;
    void* kollektiv;  // Lastkollektiv or Extremierung: both begin with their parameter header
};

int Situation_Bits(const void* context, int32_t bit)
{
    if (!context)
        return 0;
    // A missing context or object answers 0, the same as an object whose type lacks the bit, so
    // callers cannot tell the two cases apart.
    const void* object = static_cast<const AbschnittKopf*>(context)->kollektiv;
    if (!object)
        return 0;
    return (static_cast<const JUVParamHeader*>(object)->type & bit) ? 1 : 0;
}

} // namespace

int Is_Aussergewoehnliche_Situation(const void* context)
{
    return Situation_Bits(context, NW_AUSSERGEWOEHNLICH);
}

int Is_Erdbeben_Situation(const void* context)
{
    return Situation_Bits(context, NW_ERDBEBEN);
}

// ---- Walks and row-wise evaluation --------------------------------------------------------

int Visit_LastkollektivGruppe(Nachweisliste*, Nachweis* proof, LastkollektivGruppe* group,
                              const NachweisBesucher* v)
{
    if (!v || !group)
        return 0;
    // Missing callbacks are skipped and count as consent. A callback that returns 0 ends the walk
    // immediately, and the end callback is then not called, so it cannot be relied on for cleaning
    // up.
    if (v->gruppeBeginn && !v->gruppeBeginn(proof, group, v->benutzer))
        return 0;
    for (int i = 0, n = Count_Gruppe_Lastkollektive(group); i < n; ++i) {
        Lastkollektiv* lk = Get_Gruppe_Lastkollektiv(group, i);
        if (v->gruppenKollektiv && !v->gruppenKollektiv(proof, group, lk, v->benutzer))
            return 0;
    }
    return !v->gruppeEnde || v->gruppeEnde(proof, group, v->benutzer) ? 1 : 0;
}

int Visit_Nachweis(Nachweisliste* list, Nachweis* proof, const NachweisBesucher* v)
{
    if (!v || !proof)
        return 0;
    if (v->nachweisBeginn && !v->nachweisBeginn(list, proof, v->benutzer))
        return 0;
    // The order is fixed: extremizations, then single collectives, then groups with their own
    // collectives. It is the order in which Calc_Einzelnachweis_Result calculates them.
    for (int i = 0, n = Count_Extremierungen(proof); i < n; ++i)
        if (v->extremierung && !v->extremierung(proof, Get_Extremierung(proof, i), v->benutzer))
            return 0;
    for (int i = 0, n = Count_Lastkollektive(proof); i < n; ++i)
        if (v->lastkollektiv &&
            !v->lastkollektiv(proof, Get_Lastkollektiv(proof, i), v->benutzer))
            return 0;
    for (int i = 0, n = Count_LastkollektivGruppen(proof); i < n; ++i)
        if (!Visit_LastkollektivGruppe(list, proof, Get_LastkollektivGruppe(proof, i), v))
            return 0;
    return !v->nachweisEnde || v->nachweisEnde(list, proof, v->benutzer) ? 1 : 0;
}

int Visit_Nachweisliste(Nachweisliste* list, const NachweisBesucher* v, NachweisFilterFct filter,
                        int user)
{
    if (!list || !v)
        return 0;
    for (int i = 0, n = Count_Nachweisliste(list); i < n; ++i) {
        Nachweis* proof = Get_Nachweis(list, i);
        if (filter && !filter(proof, user))
            continue;
        // A 0 from any callback passes up through Visit_Nachweis and ends the whole list, whereas
        // a proof rejected by the filter is only passed over.
        if (!Visit_Nachweis(list, proof, v))
            return 0;
    }
    return 1;
}

int Evaluate_Ergebnis_Rows(NachweisGruppenErgebnis* record, ErgebnisZeilenFct hook, void* user)
{
    if (!record || !hook)
        return 0;
    // Every row goes to the hook, with no test for selected points; a hook that wants to leave
    // rows out must do so itself. Its bits are added to the existing row flags, not written over
    // them.
    for (int32_t i = 0; i < record->zeilen; ++i) {
        const int32_t flag = hook(record, i, user);
        if (record->zeilenFlags)
            record->zeilenFlags[i] |= flag;
    }
    record->hatWerte = 1;
    return 1;
}

int Evaluate_Ergebnis_Window(const NachweisGruppenErgebnis* source,
                             NachweisGruppenErgebnis* target, int32_t start,
                             ErgebnisFensterFct hook)
{
    if (!source || !target || !hook || start < 0)
        return 0;
    // The rows come from a finished record, not from a proof being accumulated. Clearing the
    // current proof keeps Copy_Nachweis_ExtrInfo from putting a proof in front of chains copied
    // here. The previous value returns afterwards.
    Nachweis* previous = AktuellerNachweis;
    AktuellerNachweis = nullptr;
    // Source row i goes to target row start + i, and the shorter side ends the loop. With 5 source
    // rows, start = 10 and 12 target rows only source rows 0 and 1 are handed over, to rows 10 and
    // 11.
    for (int32_t i = 0; i < source->zeilen && start + i < target->zeilen; ++i) {
        const int32_t flag = hook(source, i, target, start + i);
        if (target->zeilenFlags)
            target->zeilenFlags[start + i] |= flag;
    }
    target->hatWerte = 1;
    AktuellerNachweis = previous;
    return 1;
}
