// Point-wise proof evaluation.
#include "dozuriro/extraction/dz_punkte.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "dozuriro/extraction/appextr_results.h"
#include "dozuriro/extraction/dz_engine.h"
#include "juvlib/juv_files.h"
#include "juvlib/juv_heap.h"
#include "dozuriro/model/loadnchw_super.h"

// Evaluates one proof point by point in two phases. Phase 1 superposes the proof's extremizations,
// collectives and groups for each window point into a record, lets the element hook work on
// selected points, and writes and keeps the records that got values. Phase 2 goes object by object
// over the kept records, builds each object's result, calls the output hooks and merges into the
// proof result. Both phases share one slot plan, so the proof's objects and the value counts must
// not change in between. In a slot, status[0] marks state values and status[1] carries the proof
// flags.
static_assert(sizeof(double) == 8 && sizeof(int32_t) == 4, "record layout");

namespace {

const char* const TEMP_DATEI = "temp.xtr";
// The stream buffer of "temp.xtr": a record is tens of kilobytes, written a chunk of 8 KB at a
// time; without a buffer of its own the stream moves them 4 KB a call.
const size_t TEMP_PUFFER = 64 * 1024;

// Sizes of a record: values per state, proof values per state, slot and grid counts.
struct Groessen {
    int64_t n = 0;
    int64_t d = 0;
    int64_t slots = 0;
    int64_t gitter = 0;
};

// Slot layout of a proof: first slot and first value of every object.
struct Plan {
    int64_t n = 0;
    int64_t d = 0;
    std::vector<int64_t> exSlot, exWert;           // extremizations
    std::vector<int64_t> lkSlot, lkWert;           // collectives
    std::vector<int64_t> grSlot, grWert, grLk;     // groups (grLk: its collective count)
    int64_t slots = 0;
    // Doubles of all objects together. Each object adds n + d per slot, so this equals slots * (n
    // + d), a fact Slot_Of uses to find the status area.
    int64_t werte = 0;
};

// Lays the objects out one after the other. With n = 3 and d = 2, one extremization takes 6 slots
// and 30 values, one collective 1 slot and 5 values, and a group of two collectives 8 slots and 40
// values: 15 slots and 75 values in all, the group starting at slot 7 and value 35.
Plan Make_Plan(Nachweis* proof, int64_t n, int64_t d)
{
    Plan p;
    p.n = n;
    p.d = d;
    const int64_t s = n + d;
    for (int i = 0; i < Count_Extremierungen(proof); ++i) {
        p.exSlot.push_back(p.slots);
        p.exWert.push_back(p.werte);
        p.slots += 2 * n;
        p.werte += 2 * n * s;
    }
    for (int i = 0; i < Count_Lastkollektive(proof); ++i) {
        p.lkSlot.push_back(p.slots);
        p.lkWert.push_back(p.werte);
        p.slots += 1;
        p.werte += s;
    }
    for (int i = 0; i < Count_LastkollektivGruppen(proof); ++i) {
        const int64_t b = Count_Gruppe_Lastkollektive(Get_LastkollektivGruppe(proof, i));
        p.grSlot.push_back(p.slots);
        p.grWert.push_back(p.werte);
        p.grLk.push_back(b);
        p.slots += 2 * n + b;
        p.werte += (2 * n + b) * s;
    }
    return p;
}

NachweisDaten* Daten_Of(const Nachweis* proof)
{
    return proof ? static_cast<NachweisDaten*>(proof->userData) : nullptr;
}

// gitterAnzahl counts only grids that were initialised, so after a preparation that broke off half
// way just those are exited before the array is freed.
void Release_Gitter(PunktDaten* r)
{
    if (r->gitter) {
        for (int32_t i = 0; i < r->gitterAnzahl; ++i)
            Exit_ExtrInfo(&r->gitter[i]);
        JUV_FREE(r->gitter);
    }
    r->gitter = nullptr;
    r->gitterAnzahl = 0;
}

// Prepare_Sized ends here on each of its failures: pointers, capacities and counts go back to zero
// together, so the record can be prepared again. The point number is left as it is.
void Release_All(PunktDaten* r)
{
    Release_Gitter(r);
    JUV_FREE(r->slots);
    JUV_FREE(r->werteBlock);
    r->slots = nullptr;
    r->werteBlock = nullptr;
    r->slotKapazitaet = 0;
    r->werteKapazitaet = 0;
    r->slotAnzahl = 0;
    r->werteAnzahl = 0;
    r->statusAnzahl = 0;
}

// Null while the record has no grids, that is when provenance is switched off, and for an index
// past the initialised ones.
ExtrInfoGrid* Gitter(PunktDaten* r, int64_t i)
{
    return r->gitter && i < r->gitterAnzahl ? &r->gitter[i] : nullptr;
}

PunktDatenSlot Slot_Of(PunktDaten* r, const Plan& p, int64_t slot, int64_t wert_state,
                       int64_t wert_proof, int32_t j, int32_t plane, void* object,
                       ExtrInfoCell* cell)
{
    PunktDatenSlot s;
    s.spalte = j;
    s.ebene = plane;
    s.kollektivId = -1;
    s.kollektivNummer = -1;
    // The status words lie behind all the values of the block, two int32_t per slot. With 15 slots
    // of 3 + 2 values they start after 75 doubles, and slot 4 owns words 8 and 9. slotAnzahl must
    // therefore be set before any slot is built.
    s.status = reinterpret_cast<int32_t*>(r->werteBlock + (p.n + p.d) * r->slotAnzahl) + 2 * slot;
    s.zustand = r->werteBlock + wert_state;
    s.nachweiswerte = r->werteBlock + wert_proof;
    s.objekt = object;
    s.herkunft = cell;
    return s;
}

// The slots of the plan; grids (when present) in the order extremizations, groups,
// collectives, collectives of the groups, the further grid.
void Fill_Slots(Nachweis* proof, PunktDaten* r, const Plan& p)
{
    const int64_t n = p.n, d = p.d;
    const int64_t ne = static_cast<int64_t>(p.exSlot.size());
    const int64_t nl = static_cast<int64_t>(p.lkSlot.size());
    const int64_t ng = static_cast<int64_t>(p.grSlot.size());
    for (int64_t e = 0; e < ne; ++e) {
        Extremierung* ex = Get_Extremierung(proof, static_cast<int>(e));
        ExtrInfoGrid* g = Gitter(r, e);
        const int64_t w = p.exWert[e];
        // Slots alternate minimum and maximum per column, while the states lie plane by plane and
        // the proof values follow them in slot order. With n = 3 and d = 2, column 1 of the
        // maximum plane is slot 3 of the object, its state starts at w + 9 + 3 and its proof
        // values at w + 18 + 6.
        for (int32_t j = 0; j < n; ++j)
            for (int32_t plane = 0; plane < 2; ++plane)
                r->slots[p.exSlot[e] + 2 * j + plane] =
                    Slot_Of(r, p, p.exSlot[e] + 2 * j + plane, w + plane * n * n + j * n,
                            w + 2 * n * n + (2 * j + plane) * d, j, plane, ex,
                            Get_ExtrInfo_Cell(g, 0, j, plane));
    }
    for (int64_t c = 0; c < nl; ++c) {
        Lastkollektiv* lk = Get_Lastkollektiv(proof, static_cast<int>(c));
        ExtrInfoGrid* g = Gitter(r, ne + ng + c);
        r->slots[p.lkSlot[c]] = Slot_Of(r, p, p.lkSlot[c], p.lkWert[c], p.lkWert[c] + n, -1, -1,
                                        lk, Get_ExtrInfo_PlainCell(g, 0, 0));
    }
    // The grids of the group collectives are numbered on across all groups, so this counter must
    // not restart per group.
    int64_t group_grid = ne + ng + nl;
    for (int64_t k = 0; k < ng; ++k) {
        LastkollektivGruppe* group = Get_LastkollektivGruppe(proof, static_cast<int>(k));
        ExtrInfoGrid* g = Gitter(r, ne + k);
        const int64_t w = p.grWert[k], b = p.grLk[k];
        // A group's block holds the extreme states, the collective states, then the proof values
        // in the same order. With n = 3, d = 2 and two collectives, proof_at is w + 24. The second
        // collective has its state at w + 21 and its proof values at w + 24 + 12 + 2 = w + 38, the
        // last two of the 40.
        const int64_t proof_at = w + 2 * n * n + b * n;
        for (int32_t j = 0; j < n; ++j)
            for (int32_t plane = 0; plane < 2; ++plane)
                r->slots[p.grSlot[k] + 2 * j + plane] =
                    Slot_Of(r, p, p.grSlot[k] + 2 * j + plane, w + plane * n * n + j * n,
                            proof_at + (2 * j + plane) * d, j, plane, group->extremization,
                            Get_ExtrInfo_Cell(g, 0, j, plane));
        for (int64_t h = 0; h < b; ++h) {
            const int64_t slot = p.grSlot[k] + 2 * n + h;
            r->slots[slot] = Slot_Of(r, p, slot, w + 2 * n * n + h * n,
                                     proof_at + 2 * n * d + h * d, -1, -1,
                                     Get_Gruppe_Lastkollektiv(group, static_cast<int>(h)),
                                     Get_ExtrInfo_PlainCell(Gitter(r, group_grid++), 0, 0));
        }
    }
}

// Sizes the record for n values and d proof values per state.
int Prepare_Sized(Nachweis* proof, PunktDaten* r, int64_t n, int64_t d)
{
    Release_Gitter(r);
    const Plan p = Make_Plan(proof, n, d);
    const int64_t bytes = p.werte * 8 + p.slots * 8;
    // Both sizes are computed in 64 bits and checked before they are narrowed to int32_t further
    // down. The 8 bytes per slot are its two status words.
    if (bytes > NW_ERGEBNIS_MAX_BYTES ||
        p.slots * static_cast<int64_t>(sizeof(PunktDatenSlot)) > NW_ERGEBNIS_MAX_BYTES) {
        Release_All(r);
        return 0;
    }
    if (bytes > r->werteKapazitaet || !r->werteBlock) {
        JUV_FREE(r->werteBlock);
        // At least 8 bytes are requested even for an empty plan, so that a null pointer means a
        // failed allocation and nothing else.
        r->werteBlock = static_cast<double*>(JUV_MALLOC(bytes > 0 ? bytes : 8));
        r->werteKapazitaet = r->werteBlock ? static_cast<int32_t>(bytes) : 0;
    }
    if (p.slots > r->slotKapazitaet || !r->slots) {
        JUV_FREE(r->slots);
        const int64_t count = p.slots > 0 ? p.slots : 1;
        r->slots = static_cast<PunktDatenSlot*>(JUV_MALLOC(count * sizeof(PunktDatenSlot)));
        r->slotKapazitaet = r->slots ? static_cast<int32_t>(p.slots) : 0;
    }
    if (!r->werteBlock || !r->slots) {
        Release_All(r);
        return 0;
    }
    // The counts have to be in place before Fill_Slots and Clear_Punktdaten, which take the
    // position of the status area and the length to clear from them.
    r->slotAnzahl = static_cast<int32_t>(p.slots);
    r->werteAnzahl = static_cast<int32_t>(p.werte);
    r->statusAnzahl = static_cast<int32_t>(2 * p.slots);
    r->punkt = 0;
    if (ExtremHerkunftAktiv) {
        const int64_t ne = static_cast<int64_t>(p.exSlot.size());
        const int64_t nl = static_cast<int64_t>(p.lkSlot.size());
        const int64_t ng = static_cast<int64_t>(p.grSlot.size());
        int64_t nb = 0;
        for (int64_t b : p.grLk)
            nb += b;
        const int64_t count = ne + ng + nl + nb + 1;
        r->gitter = static_cast<ExtrInfoGrid*>(JUV_CALLOC(count, sizeof(ExtrInfoGrid)));
        if (!r->gitter) {
            Release_All(r);
            return 0;
        }
        int ok = 1;
        for (int64_t i = 0; ok && i < count; ++i) {
            // Extremizations, groups and the last grid get n extreme columns, the collectives one
            // plain cell. With one extremization, one group of two collectives and one single
            // collective there are 6 grids: 0, 1 and 5 are extreme, 2 to 4 plain.
            const bool extreme = i < ne + ng || i == count - 1;
            ok = Init_ExtrInfo(1, extreme ? static_cast<int32_t>(n) : 0, extreme ? 0 : 1,
                               &r->gitter[i]);
            // Raised only after a successful initialisation, so that the release below does not
            // touch a grid that was not set up.
            if (ok)
                r->gitterAnzahl = static_cast<int32_t>(i + 1);
        }
        if (!ok) {
            Release_All(r);
            return 0;
        }
    }
    // Comes after the blocks and grids because the slots store addresses into them. The clearing
    // that follows is needed as well: the blocks are uninitialised or hold an earlier point, and
    // phase 2 reads the status of every slot.
    Fill_Slots(proof, r, p);
    Clear_Punktdaten(r);
    return 1;
}

// A record for the next point of the window, its grids with room for as many entries as those of
// the last point's record took (the points of a window come to chains of like lengths).
int Prepare_Like(Nachweis* proof, PunktDaten* r, const Plan& p, const PunktDaten& last)
{
    if (!Prepare_Sized(proof, r, p.n, p.d))
        return 0;
    // The reservation only provides room ahead of time, so its outcome is not checked. The grids
    // pair up by index because both records follow the same plan.
    for (int32_t i = 0; i < r->gitterAnzahl && i < last.gitterAnzahl; ++i)
        Reserve_ExtrInfo_Block(&r->gitter[i], last.gitter[i].poolSize);
    return 1;
}

// Sizes of the index: values per state of its sources, proof values of the evaluation set, and
// its point count.
struct Lauf {
    NachweisDaten* nd = nullptr;
    NachweisGruppenLauf* run = nullptr;
    ErgebnisQuellen* quellen = nullptr;
    NachweisGruppe* set = nullptr;
    ErgebnisAusgabeCallbacks* out = nullptr;
    int32_t punkte = 0;
};

// A negative index means the whole window, any other one a part of it. Without a run all fields
// stay null. For an index past the parts, or a null part, the sources stay null and the point
// count 0, so callers have to test run and quellen before using them.
Lauf Lauf_Of(Nachweis* proof, int index)
{
    Lauf l;
    l.nd = Daten_Of(proof);
    l.run = Get_Nachweis_Lauf(l.nd);
    if (!l.run)
        return l;
    l.set = l.run->gruppe;
    l.out = l.run->ausgabe;
    if (index < 0) {
        l.quellen = l.run->quellen;
        l.punkte = l.run->fenster.punkte;
    } else if (index < l.run->teilAnzahl && l.run->teile && l.run->teile[index]) {
        l.quellen = l.run->teile[index]->quellen;
        l.punkte = l.run->teile[index]->punkte;
    }
    if (l.punkte < 0)
        l.punkte = 0;
    return l;
}

// Missing sources or a negative count become 0, which keeps the sizes in Make_Plan from going
// negative.
int64_t Werte_Je_Zustand(const ErgebnisQuellen* q)
{
    return q && q->werteJeZeile > 0 ? q->werteJeZeile : 0;
}

int64_t Nachweiswerte_Je_Zustand(const NachweisGruppe* set)
{
    return set && set->anzahl > 0 ? set->anzahl : 0;
}

// ---- Phase 1 ---------------------------------------------------------------------------------

void Set_Has_Values(PunktDaten* r, int64_t first, int64_t count)
{
    for (int64_t s = first; s < first + count; ++s)
        r->slots[s].status[0] = 1;
}

// Superposes every object of the proof for point p into the record; true when any produced
// values.
bool Superpose_Point(Nachweis* proof, PunktDaten* r, const Plan& p, const Lauf& l, int32_t point)
{
    // Handed to the source callbacks as user data. It lives on the stack, so it is good only for
    // the calls made from here.
    ErgebnisQuellenPunkt pair{point, l.quellen};
    const ErgebnisQuellen* q = l.quellen;
    const int32_t n = static_cast<int32_t>(p.n);
    const LastfallErgebnisFct lf_point = q->lastfallPunkt ? Call_ErgebnisQuelle_4 : nullptr;
    const EinwirkungErgebnisFct ew_point = q->einwirkungPunkt ? Call_ErgebnisQuelle_6 : nullptr;
    // Collectives read finished collective results where the sources have them.
    const bool by_collective = q->kollektive != nullptr;
    bool any = false;

    for (size_t e = 0; e < p.exSlot.size(); ++e) {
        PunktDatenSlot& first = r->slots[p.exSlot[e]];
        ExtremierungsPuffer b{};
        b.loadCaseResult = lf_point;
        b.actionResult = ew_point;
        b.userData = &pair;
        // One row over the object's whole state block: minimum plane at offset 0, maximum plane at
        // n * n. For n = 3 that is 18 doubles with the maximum states from the tenth on. The first
        // slot points to the start of this block.
        b.result = ErgebnisMatrix{first.zustand, 1, n, 2 * n * n, 0, n * n};
        b.provenance = first.herkunft ? first.herkunft->grid : nullptr;
        Calc_Extremierung_Superposition(static_cast<Extremierung*>(first.objekt), &b);
        if (b.filled) {
            Set_Has_Values(r, p.exSlot[e], 2 * p.n);
            any = true;
        }
    }
    for (size_t c = 0; c < p.lkSlot.size(); ++c) {
        PunktDatenSlot& s = r->slots[p.lkSlot[c]];
        Lastkollektiv* lk = static_cast<Lastkollektiv*>(s.objekt);
        if (!lk)
            continue;
        // Id and number are written per point because every fresh record starts with -1 in both.
        s.kollektivId = lk->header.id;
        s.kollektivNummer = lk->header.number;
        KollektivPuffer b{};
        b.loadCaseResult = by_collective ? nullptr : lf_point;
        b.collectiveResult = by_collective ? Call_ErgebnisQuelle_5 : nullptr;
        b.userData = &pair;
        b.result = ErgebnisMatrix{s.zustand, 1, n, n, 0, 0};
        b.provenance = s.herkunft ? s.herkunft->grid : nullptr;
        Calc_Lastkollektiv_Superposition(lk, &b);
        if (b.filled) {
            s.status[0] = 1;
            any = true;
        }
    }
    for (size_t k = 0; k < p.grSlot.size(); ++k) {
        LastkollektivGruppe* group = Get_LastkollektivGruppe(proof, static_cast<int>(k));
        if (!group)
            continue;
        const int flags = Get_Gruppe_Flags(group);
        const int64_t base = p.grSlot[k], count = p.grLk[k];
        PunktDatenSlot& first = r->slots[base];
        GruppenPuffer b{};
        b.options = flags;
        b.loadCaseResult = by_collective ? nullptr : lf_point;
        b.collectiveResult = by_collective ? Call_ErgebnisQuelle_5 : nullptr;
        b.actionResult = ew_point;
        b.userData = &pair;
        b.rows = 1;
        b.columns = n;
        b.result = ErgebnisMatrix{first.zustand, 1, n, 2 * n * n, 0, n * n};
        b.provenance = first.herkunft ? first.herkunft->grid : nullptr;
        if (count > 0) {
            // The states of the group's collectives lie back to back, so the first one's pointer
            // and a stride of n * count describe them all. Without collectives this slot would lie
            // past the group, hence the check on count.
            b.collectiveValues = r->slots[base + 2 * p.n].zustand;
            b.collectiveStride = static_cast<int32_t>(p.n * count);
        }
        for (int64_t h = 0; h < count; ++h) {
            PunktDatenSlot& s = r->slots[base + 2 * p.n + h];
            const Lastkollektiv* lk = static_cast<const Lastkollektiv*>(s.objekt);
            s.kollektivId = lk ? lk->header.id : -1;
            s.kollektivNummer = lk ? lk->header.number : -1;
        }
        Calc_LastkollektivGruppe_Superposition(group, &b);
        if (!b.filled)
            continue;
        any = true;
        // The group's flag decides which of its slots count as filled: the collectives or the 2 x
        // n extreme states, not both. Phase 2 makes the same choice from the flags of the group's
        // result.
        if (flags & GRUPPE_MIT_KOLLEKTIVWERTEN) {
            Set_Has_Values(r, base + 2 * p.n, count);
            for (int64_t h = 0; h < count; ++h) {
                PunktDatenSlot& s = r->slots[base + 2 * p.n + h];
                if (!s.herkunft)
                    continue;
                // Names the collective and its group as the origin of the slot's state, so that
                // entries made from this slot in phase 2 lead back to them.
                const ExtrInfoSource src{nullptr, 0, 0, static_cast<Lastkollektiv*>(s.objekt),
                                         nullptr, group, nullptr};
                const ExtrInfoEntry entry{EXTRINFO_KOLLEKTIV_ALS_TERME, 1.0f, 1.0f,
                                          const_cast<ExtrInfoSource*>(&src), -1};
                Set_ExtrInfo_Entry(&entry, s.herkunft);
            }
        } else {
            Set_Has_Values(r, base, 2 * p.n);
        }
    }
    return any;
}

// ---- Phase 2 ---------------------------------------------------------------------------------

// The point records of the window, in window order: those phase 1 wrote to the file, kept in
// memory with their grids, so that phase 2 reads them without the file.
using Punktsaetze = std::vector<PunktDaten>;

// Calls f with each record and its point, which is the row in the results. Points that gave no
// values have no record, so their rows are not touched. The limit keeps points beyond the result's
// rows out.
template <typename F>
void For_Each_Record(const Punktsaetze& saetze, int32_t punkte, F f)
{
    for (const PunktDaten& r : saetze)
        if (r.punkt >= 0 && r.punkt < punkte)
            f(r, r.punkt);
}

void Free_Punktsaetze(Punktsaetze* saetze)
{
    for (PunktDaten& r : *saetze)
        Free_Punktdaten(&r);
    saetze->clear();
}

ErgebnisMatrix Row_View(double* values, int32_t n)
{
    return ErgebnisMatrix{values, 1, n, n, 0, 0};
}

// The composite entry that names a slot's cell with a column and plane.
struct SlotEintrag {
    ExtrInfoSource source;
    ExtrInfoEntry entry;
};

// The entry points to the source inside the same struct. A SlotEintrag must therefore stay where
// it was filled: a copy would still point into the old one.
void Make_Eintrag(SlotEintrag* e, const PunktDatenSlot& s, int32_t index1, int32_t index2)
{
    e->source = ExtrInfoSource{s.herkunft, index1, index2, nullptr, nullptr, nullptr, nullptr};
    e->entry = ExtrInfoEntry{EXTRINFO_QUELLE, 1.0f, 1.0f, &e->source, -1};
}

// A plain vector into the planes of a row: set while first, else merged.
void Enter_Planes(const double* values, int32_t n, ErgebnisMatrix* planes, int32_t row,
                  bool first, const ExtrInfoEntry* entry, ExtrInfoGrid* grid)
{
    const ErgebnisMatrix src = Row_View(const_cast<double*>(values), n);
    if (grid) {
        if (first)
            Init_Extrem_From_Rows_Info(&src, 0, n, planes, row, 0, 1.0, 1.0, entry, entry, grid);
        else
            Merge_Extrem_From_Rows_Info(&src, 0, n, planes, row, 0, 1.0, 1.0, entry, entry, grid);
    } else if (first) {
        Init_Extrem_From_Rows(&src, 0, n, planes, row, 0, 1.0, 1.0);
    } else {
        Merge_Extrem_From_Rows(&src, 0, n, planes, row, 0, 1.0, 1.0);
    }
}

// Used to limit plan sizes to the dimensions of a result, so that copies stay inside both.
int32_t Smaller(int64_t a, int64_t b)
{
    return static_cast<int32_t>(a < b ? a : b);
}

// The per-extreme-state hook ORed into the row flag of every selected row.
void Per_Row_Hook(const Lauf& l, LastkollektivErgebnis* res)
{
    if (!l.set || !l.set->jeExtremZustand)
        return;
    const int32_t rows = Smaller(l.punkte, res->zustand.zeilen);
    for (int32_t i = 0; i < rows; ++i) {
        if (!Is_Nachweispunkt_Ausgewaehlt(l.nd, i))
            continue;
        res->zeilenFlags[i] |=
            l.set->jeExtremZustand(l.nd, i, &res->zeilenFlags[i],
                                   Get_Ergebnis_Zeile(&res->nachweiswerte, i));
    }
}

void Finish_Rows(const Lauf& l, int32_t* flags, ErgebnisMatrix* values)
{
    if (l.set && (l.set->jeExtremZustand || l.set->jeZeile))
        Finish_Nachweis_Rows(l.nd, flags, values, l.set->jeExtremZustand, l.set->jeZeile);
}

// A collective result from one collective slot of every record.
void Fill_Collective(const Punktsaetze& saetze, const Plan& p, const Lauf& l, int64_t slot,
                     int32_t position, LastkollektivErgebnis* res)
{
    const int32_t n = Smaller(p.n, res->zustand.spalten);
    const int32_t d = Smaller(p.d, res->nachweiswerte.spalten);
    For_Each_Record(saetze, Smaller(l.punkte, res->zustand.zeilen), [&](const PunktDaten& r,
                                                                         int32_t pt) {
        const PunktDatenSlot& s = r.slots[slot];
        if (!s.status[0])
            return;
        memcpy(Get_Ergebnis_Zeile(&res->zustand, pt), s.zustand, sizeof(double) * n);
        if (res->herkunft && s.herkunft) {
            SlotEintrag e;
            Make_Eintrag(&e, s, position, s.ebene);
            Set_ExtrInfo_Entry(&e.entry, Get_ExtrInfo_PlainCell(res->herkunft, pt, 0));
        }
        // Stays 0 unless the element hook set it in phase 1, as for points that are not selected.
        // Such a row gets its state but no proof values and no flag.
        if (s.status[1]) {
            if (d > 0)
                memcpy(Get_Ergebnis_Zeile(&res->nachweiswerte, pt), s.nachweiswerte,
                       sizeof(double) * d);
            res->zeilenFlags[pt] |= s.status[1];
        }
        res->hatWerte = 1;
    });
    // Runs after all rows are filled, since the hook is given a row's flag and its finished proof
    // values.
    Per_Row_Hook(l, res);
}

// The chains of the 2 x n extreme slots from slot `first` on into the empty cells of target row
// pt. Where every slot has values and names its cell of one grid of n extreme columns, the
// grid's pool is handed over or its chains copied in one sweep; else slot by slot. The grid is
// left without chains where it hands them over: nothing reads them after the proof values have.
void State_Chains(const PunktDaten& r, int64_t first, int32_t n, ExtrInfoGrid* target,
                  int32_t pt)
{
    const ExtrInfoCell* c0 = r.slots[first].herkunft;
    ExtrInfoGrid* g = c0 ? c0->grid : nullptr;
    // The sweep over a whole row needs a grid with exactly n extreme columns. If the result has
    // fewer columns than the plan, the slots are entered one by one.
    bool whole = g && g->extremeColumns == n && Fits_ExtrInfo_Extreme_Row(g, 0, target, pt);
    for (int32_t j = 0; whole && j < n; ++j)
        for (int32_t plane = 0; plane < 2; ++plane) {
            const PunktDatenSlot& s = r.slots[first + 2 * j + plane];
            // A single unfilled slot, or one whose cell lies elsewhere, rules out the sweep: it
            // would bring chains for states that are not there or put them in the wrong cell.
            if (!s.status[0] || s.herkunft != Get_ExtrInfo_Cell(g, 0, j, plane))
                whole = false;
        }
    // Handing the pool over is tried first, copying the chains only when that is refused. If both
    // fail, the loop below still enters every filled slot.
    if (whole && (Move_ExtrInfo_Extreme_Row(g, 0, target, pt) ||
                  Copy_ExtrInfo_Extreme_Row(g, 0, target, pt, 1.0f)))
        return;
    for (int32_t j = 0; j < n; ++j)
        for (int32_t plane = 0; plane < 2; ++plane) {
            const PunktDatenSlot& s = r.slots[first + 2 * j + plane];
            if (!s.status[0] || !s.herkunft)
                continue;
            SlotEintrag entry;
            Make_Eintrag(&entry, s, j, plane);
            Set_ExtrInfo_Entry(&entry.entry, Get_ExtrInfo_Cell(target, pt, j, plane));
        }
}

struct Phase2 {
    Nachweis* proof;
    // The const covers the vector and the fields of its records, not what they point to:
    // State_Chains can still take the chains out of their grids.
    const Punktsaetze& saetze;
    PunktDaten* r;  // the slot layout (objects of the slots)
    const Plan& p;
    const Lauf& l;
    NachweisErgebnis* target;
    int index;
    // Set when an exit hook answers 0. The remaining objects are still processed, but the proof as
    // a whole then counts as failed.
    bool failed;
};

// 0 when the proof is to stop (an Init_ hook answered 0).
int Extremierungen(Phase2& x)
{
    const ErgebnisAusgabeCallbacks* out = x.l.out;
    void* user = out ? out->benutzer : nullptr;
    for (size_t e = 0; e < x.p.exSlot.size(); ++e) {
        Extremierung* ex = Get_Extremierung(x.proof, static_cast<int>(e));
        if (out && out->initExtremierung &&
            !out->initExtremierung(x.l.nd, x.proof, ex, user, x.index))
            return 0;
        ExtremierungErgebnis* res = Create_Extremierung_Result(x.proof, x.index);
        if (!res) {
            // The init hook has already run, so the exit hook is called here too, with a null
            // result, to keep the two paired.
            if (out && out->exitExtremierung &&
                !out->exitExtremierung(x.l.nd, x.proof, ex, nullptr, user, x.index)) {
                Log_Extraktionsfehler("Exit_Extremierung: Nachweis %d, Extremierung %d",
                                      x.proof->header.id, ex ? ex->header.id : 0);
                x.failed = true;
            }
            continue;
        }
        const int32_t n = Smaller(x.p.n, res->zustaende.spalten);
        const int32_t d = Smaller(x.p.d, res->nachweiswerte.spalten);
        For_Each_Record(x.saetze, Smaller(x.l.punkte, res->zustaende.zeilen), [&](const PunktDaten& r,
                                                                                 int32_t pt) {
            double* row = Get_Ergebnis_Zeile(&res->zustaende, pt);
            double* proof_row = Get_Ergebnis_Zeile(&res->extremNachweiswerte, pt);
            for (int32_t j = 0; j < n; ++j) {
                for (int32_t plane = 0; plane < 2; ++plane) {
                    const PunktDatenSlot& s = r.slots[x.p.exSlot[e] + 2 * j + plane];
                    if (!s.status[0])
                        continue;
                    // State j of a plane starts j * n values into it. With n = 3, column 2 of the
                    // maximum plane goes to maxOffset + 6.
                    memcpy(row + (plane ? res->zustaende.maxOffset : res->zustaende.minOffset) +
                               j * n,
                           s.zustand, sizeof(double) * n);
                    SlotEintrag entry;
                    Make_Eintrag(&entry, s, j, plane);
                    if (s.status[1] && d > 0) {
                        double* v = proof_row + (2 * j + plane) * d;
                        memcpy(v, s.nachweiswerte, sizeof(double) * d);
                        // A row flag of 0 means that no proof values have entered this row yet.
                        // With status[1] of 0, 1 and 4 in three slots, the first is skipped, the
                        // second sets the planes and the third merges, leaving the flag at 5. The
                        // flag must be raised only after this call, or the first vector would
                        // merge into planes nobody had set.
                        Enter_Planes(v, d, &res->nachweiswerte, pt, res->zeilenFlags[pt] == 0,
                                     &entry.entry, res->herkunftNachweis);
                    }
                    res->zeilenFlags[pt] |= s.status[1];
                    res->hatWerte = 1;
                }
            }
            // The state chains after the point's proof values, which read them.
            if (res->herkunftZustaende)
                State_Chains(r, x.p.exSlot[e], n, res->herkunftZustaende, pt);
        });
        Finish_Rows(x.l, res->zeilenFlags, &res->nachweiswerte);
        if (out && out->exitExtremierung &&
            !out->exitExtremierung(x.l.nd, x.proof, ex, res, user, x.index)) {
            Log_Extraktionsfehler("Exit_Extremierung: Nachweis %d, Extremierung %d",
                                  x.proof->header.id, ex ? ex->header.id : 0);
            x.failed = true;
        }
        // Taking may move the state provenance out of the result, so nothing may read it between
        // this call and the release.
        Take_Extremierung_Result(res, x.target);
        Free_Extremierung_Result(res);
    }
    return 1;
}

// Works as Extremierungen does, except that the exit hook is called in one place for both
// outcomes, with a null result if none could be created.
int Kollektive(Phase2& x)
{
    const ErgebnisAusgabeCallbacks* out = x.l.out;
    void* user = out ? out->benutzer : nullptr;
    for (size_t c = 0; c < x.p.lkSlot.size(); ++c) {
        Lastkollektiv* lk = Get_Lastkollektiv(x.proof, static_cast<int>(c));
        if (out && out->initLastkollektiv &&
            !out->initLastkollektiv(x.l.nd, x.proof, lk, user, x.index))
            return 0;
        LastkollektivErgebnis* res = Create_Lastkollektiv_Result(x.proof, x.index);
        if (res)
            Fill_Collective(x.saetze, x.p, x.l, x.p.lkSlot[c], 0, res);
        if (out && out->exitLastkollektiv &&
            !out->exitLastkollektiv(x.l.nd, x.proof, lk, res, user, x.index)) {
            Log_Extraktionsfehler("Exit_Lastkollektiv: Nachweis %d, Lastkollektiv %d",
                                  x.proof->header.id, lk ? lk->header.id : 0);
            x.failed = true;
        }
        if (res) {
            Merge_Lastkollektiv_Result(res, x.target);
            Free_Lastkollektiv_Result(res);
        }
    }
    return 1;
}

// The collectives of a group with their own output calls.
void Gruppen_Kollektive(Phase2& x, size_t k, LastkollektivGruppe* group)
{
    const ErgebnisAusgabeCallbacks* out = x.l.out;
    void* user = out->benutzer;
    for (int64_t h = 0; h < x.p.grLk[k]; ++h) {
        const int64_t slot = x.p.grSlot[k] + 2 * x.p.n + h;
        Lastkollektiv* lk = static_cast<Lastkollektiv*>(x.r->slots[slot].objekt);
        // A 0 here skips just this collective, whereas from the other init hooks it stops the
        // proof.
        if (out->initGruppenLastkollektiv &&
            !out->initGruppenLastkollektiv(x.l.nd, x.proof, group, lk, user, x.index))
            continue;
        LastkollektivErgebnis* res = Create_Lastkollektiv_Result(x.proof, x.index);
        if (res)
            Fill_Collective(x.saetze, x.p, x.l, slot, static_cast<int32_t>(h), res);
        if (out->exitGruppenLastkollektiv &&
            !out->exitGruppenLastkollektiv(x.l.nd, x.proof, group, lk, res, user, x.index)) {
            Log_Extraktionsfehler("Exit_LastkollektivGruppenLastkollektiv: Nachweis %d, "
                                  "LastkollektivGruppe %d, Lastkollektiv %d",
                                  x.proof->header.id, group->header.id, lk ? lk->header.id : 0);
            x.failed = true;
        }
        Free_Lastkollektiv_Result(res);
    }
}

int Gruppen(Phase2& x)
{
    const ErgebnisAusgabeCallbacks* out = x.l.out;
    void* user = out ? out->benutzer : nullptr;
    for (size_t k = 0; k < x.p.grSlot.size(); ++k) {
        LastkollektivGruppe* group = Get_LastkollektivGruppe(x.proof, static_cast<int>(k));
        // A null group still owns its entry in the plan, so skipping it does not shift the slots
        // of the groups after it.
        if (!group)
            continue;
        if (out && out->initGruppe && !out->initGruppe(x.l.nd, x.proof, group, user, x.index))
            return 0;
        LastkollektivGruppeErgebnis* res = Create_LastkollektivGruppe_Result(group, x.index);
        if (!res) {
            if (out && out->exitGruppe &&
                !out->exitGruppe(x.l.nd, x.proof, group, nullptr, user, x.index)) {
                Log_Extraktionsfehler("Exit_LastkollektivGruppe: Nachweis %d, "
                                      "LastkollektivGruppe %d",
                                      x.proof->header.id, group->header.id);
                x.failed = true;
            }
            continue;
        }
        const int flags = res->flags;
        const bool per_collective = (flags & GRUPPE_MIT_KOLLEKTIVWERTEN) != 0;
        const int64_t count = x.p.grLk[k];
        if (per_collective && (flags & 0x10000000) && count > 0 && out &&
            (out->initGruppenLastkollektiv || out->exitGruppenLastkollektiv))
            Gruppen_Kollektive(x, k, group);

        // With n = 3, two collectives and a group starting at slot 7, collective values are read
        // from slots 13 and 14, extreme states from slots 7 to 12.
        const int64_t first = per_collective ? x.p.grSlot[k] + 2 * x.p.n : x.p.grSlot[k];
        const int64_t slots = per_collective ? count : 2 * x.p.n;
        const int32_t n = Smaller(x.p.n, res->zustaende.spalten);
        const int32_t d = Smaller(x.p.d, res->nachweiswerte.spalten);
        // Vectors of the result's collective area (collectives, or the 2 x n extreme states).
        const int64_t area = res->kollektive < slots ? res->kollektive : slots;
        For_Each_Record(x.saetze, Smaller(x.l.punkte, res->zustaende.zeilen), [&](const PunktDaten& r,
                                                                                 int32_t pt) {
            // Kept apart from the row flag because a slot can have a state without proof values.
            // The state planes are set by the first filled slot, the proof planes by the first one
            // with a nonzero status[1].
            bool first_state = true;
            for (int64_t i = 0; i < slots; ++i) {
                const PunktDatenSlot& s = r.slots[first + i];
                if (!s.status[0])
                    continue;
                if (per_collective && i < area)
                    memcpy(Get_Ergebnis_Zeile(&res->kollektivZustaende, pt) + i * n, s.zustand,
                           sizeof(double) * n);
                SlotEintrag entry;
                // Column and plane come from the slot: -1 and -1 for a collective, the real pair
                // for an extreme state.
                Make_Eintrag(&entry, s, s.spalte, s.ebene);
                Enter_Planes(s.zustand, n, &res->zustaende, pt, first_state, &entry.entry,
                             s.herkunft ? res->herkunftZustaende : nullptr);
                first_state = false;
                if (s.status[1] && d > 0) {
                    double* v = Get_Ergebnis_Zeile(&res->kollektivNachweiswerte, pt) + i * d;
                    // Vectors beyond the collective area are not stored one by one, yet still
                    // enter the planes, then straight from the record.
                    if (i < area)
                        memcpy(v, s.nachweiswerte, sizeof(double) * d);
                    else
                        v = s.nachweiswerte;
                    Enter_Planes(v, d, &res->nachweiswerte, pt, res->zeilenFlags[pt] == 0,
                                 &entry.entry, res->herkunftNachweis);
                }
                res->zeilenFlags[pt] |= s.status[1];
                res->hatWerte = 1;
            }
        });
        Finish_Rows(x.l, res->zeilenFlags, &res->nachweiswerte);
        if (out && out->exitGruppe && !out->exitGruppe(x.l.nd, x.proof, group, res, user, x.index)) {
            Log_Extraktionsfehler("Exit_LastkollektivGruppe: Nachweis %d, LastkollektivGruppe %d",
                                  x.proof->header.id, group->header.id);
            x.failed = true;
        }
        Merge_LastkollektivGruppe_Result(res, x.target);
        Free_LastkollektivGruppe_Result(res);
    }
    return 1;
}

} // namespace

// ---- Point data record -----------------------------------------------------------------------

void Init_Punktdaten(PunktDaten* record)
{
    if (record)
        memset(record, 0, sizeof *record);
}

// Values and status words are one block and are zeroed in one go. Slot pointers, collective ids
// and the point number stay, so the record can take the next point without a new preparation.
void Clear_Punktdaten(PunktDaten* record)
{
    if (!record)
        return;
    if (record->werteBlock)
        memset(record->werteBlock, 0,
               sizeof(double) * record->werteAnzahl + sizeof(int32_t) * record->statusAnzahl);
    for (int32_t i = 0; record->gitter && i < record->gitterAnzahl; ++i)
        Reset_ExtrInfo(&record->gitter[i]);
}

void Free_Punktdaten(PunktDaten* record)
{
    if (record)
        Release_All(record);
}

// Sized for the whole window (index -1), also when the proof is computed in parts. The record must
// be initialised beforehand.
int Prepare_Punktdaten(Nachweis* proof, PunktDaten* record)
{
    const Lauf l = Lauf_Of(proof, -1);
    if (!l.run)
        return 0;
    return Prepare_Sized(proof, record, Werte_Je_Zustand(l.quellen),
                         Nachweiswerte_Je_Zustand(l.set));
}

int Create_Punktdaten(Nachweis* proof, PunktDaten* record)
{
    if (!proof || !record)
        return 0;
    return Prepare_Punktdaten(proof, record);
}

// Writes the point number, the value block with its status words, then the grids in order. No
// sizes are stored, so the data can only be read into a record prepared for the same proof with
// the same value counts and grids.
int Write_Punktdaten(FILE* fp, const PunktDaten* record)
{
    if (!fp || !record || (!record->werteBlock && record->werteAnzahl + record->statusAnzahl > 0))
        return 0;
    const int32_t point = record->punkt;
    const size_t bytes =
        sizeof(double) * record->werteAnzahl + sizeof(int32_t) * record->statusAnzahl;
    if (fwrite(&point, sizeof point, 1, fp) != 1)
        return 0;
    if (bytes > 0 && fwrite(record->werteBlock, 1, bytes, fp) != bytes)
        return 0;
    for (int32_t i = 0; record->gitter && i < record->gitterAnzahl; ++i)
        if (!Write_ExtrInfo(fp, &record->gitter[i]))
            return 0;
    return 1;
}

// Reads in place, so the slot pointers stay valid. The point number is taken over only when
// everything was read. After a failure the values may already be partly overwritten.
int Read_Punktdaten(FILE* fp, PunktDaten* record)
{
    if (!fp || !record || (!record->werteBlock && record->werteAnzahl + record->statusAnzahl > 0))
        return 0;
    int32_t point = 0;
    const size_t bytes =
        sizeof(double) * record->werteAnzahl + sizeof(int32_t) * record->statusAnzahl;
    if (fread(&point, sizeof point, 1, fp) != 1)
        return 0;
    if (bytes > 0 && fread(record->werteBlock, 1, bytes, fp) != bytes)
        return 0;
    for (int32_t i = 0; record->gitter && i < record->gitterAnzahl; ++i)
        if (!Read_ExtrInfo(fp, &record->gitter[i]))
            return 0;
    record->punkt = point;
    return 1;
}

// ---- Proof computation -----------------------------------------------------------------------

int Fill_Nachweis_Node_Data(Nachweis* proof, NachweisErgebnis** result, int index)
{
    if (!proof || !result)
        return 0;
    const Lauf l = Lauf_Of(proof, index);
    // Sources without values per state give no states to superpose.
    if (!l.run || !l.quellen || l.quellen->werteJeZeile <= 0)
        return 0;
    const Plan p = Make_Plan(proof, Werte_Je_Zustand(l.quellen), Nachweiswerte_Je_Zustand(l.set));

    PunktDaten record;
    Init_Punktdaten(&record);
    if (!Prepare_Sized(proof, &record, p.n, p.d)) {
        Log_Extraktionsfehler("Fill_Nachweis_Node_Data: Nachweis %d", proof->header.id);
        return 0;
    }
    // The file of the last proof is written over and cut to this proof's records: its pages
    // are used again. One that cannot be written over is removed and made anew.
    FILE* fp = Open_Prefixed_File(TEMP_DATEI, "r+b");
    if (!fp) {
        Remove_Prefixed_File(TEMP_DATEI);
        fp = Open_Prefixed_File(TEMP_DATEI, "w+b");
    }
    if (!fp) {
        Free_Punktdaten(&record);
        return 0;
    }
    char* puffer = static_cast<char*>(JUV_MALLOC(TEMP_PUFFER));
    // setvbuf has to come before the first write. If it is refused, the stream goes on with its
    // own buffer.
    if (puffer && std::setvbuf(fp, puffer, _IOFBF, TEMP_PUFFER) != 0) {
        JUV_FREE(puffer);
        puffer = nullptr;
    }
    // Every record written is kept for phase 2 and the next point takes a fresh one; the memory
    // is that of the window's points.
    Punktsaetze saetze;
    bool ok = true;
    bool frisch = true;
    for (int32_t pt = 0; ok && pt < l.punkte; ++pt) {
        const int selected = Is_Nachweispunkt_Ausgewaehlt(l.nd, pt);
        // A record that was just prepared is already clear. One left over from a point without
        // values is reused and must lose its status words and chains first.
        if (!frisch)
            Clear_Punktdaten(&record);
        frisch = false;
        record.punkt = pt;
        // No record is kept for such a point, and the same one serves the next.
        if (!Superpose_Point(proof, &record, p, l, pt))
            continue;
        // The hook gets the superposed states and is the place where proof values and status[1]
        // can be entered. Points that are not selected are still kept, with their states only.
        if (selected && l.set && l.set->element)
            l.set->element(l.nd, pt, &record);
        ok = Write_Punktdaten(fp, &record) != 0;
        if (!ok)
            break;
        // The vector takes a shallow copy and with it the blocks. Initialising record again right
        // away leaves them a single owner. The slot pointers stay valid when the vector grows, as
        // they lead into the heap blocks and not into the struct.
        saetze.push_back(record);
        Init_Punktdaten(&record);
        frisch = true;
        if (!Prepare_Like(proof, &record, p, saetze.back())) {
            Log_Extraktionsfehler("Fill_Nachweis_Node_Data: Nachweis %d", proof->header.id);
            ok = false;
        }
    }
    // The flush must come first, because ftruncate works on the descriptor and does not see
    // buffered data. If the last proof left 900 KB and this one wrote 500, the cut removes the
    // remaining 400.
    if (ok && (fflush(fp) != 0 || ftruncate(fileno(fp), ftello(fp)) != 0))
        ok = false;
    if (ok && !*result) {
        *result = Create_Nachweis_Result(proof, index);
        ok = *result != nullptr;
    }
    if (ok) {
        // A record prepared for a point that gave no values gives its blocks back (the grids of
        // the results take them up) and a kept one shows the slot layout.
        PunktDaten* layout = &record;
        // frisch is still set here when the last point gave values, or when the window has no
        // points. In the second case saetze is empty and record itself serves as the layout. No
        // more records are added from here on, so the pointer to the first one holds.
        if (frisch && !saetze.empty()) {
            Free_Punktdaten(&record);
            layout = &saetze.front();
        }
        Phase2 x{proof, saetze, layout, p, l, *result, index, false};
        // Stops at the first of the three that answers 0. What was merged into the result up to
        // then stays there.
        ok = Extremierungen(x) && Kollektive(x) && Gruppen(x) && !x.failed;
    }
    // The stream uses puffer until it is closed, so the buffer may be freed only afterwards.
    fclose(fp);
    JUV_FREE(puffer);
    Free_Punktsaetze(&saetze);
    Free_Punktdaten(&record);
    return ok ? 1 : 0;
}
