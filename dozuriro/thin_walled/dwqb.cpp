// The one thin-walled section: node and line lists with their free lists, the status word, the
// interface record, lookups and the profile parameter record with its cache.
#include "dozuriro/thin_walled/dwqb.h"

#include <cmath>
#include <cstring>

#include "dozuriro/thin_walled/dwqb_intern.h"
#include "juvlib/juv_heap.h"
#include "dozuriro/section_model/xpluven.h"

DwqbExportFelder Dwqb_Export = {};
int32_t DwqbSteuerung[2] = {0, 0};
// Up to two sections held for this module; Reset_DWQB releases them and clears their error values.
PluvenQuerschnitt* Dwqb_Pluven[2] = {nullptr, nullptr};
int32_t Dwqb_Pluven_Fehler[2] = {0, 0};
ProfilParameter ProfilCache = {PROFIL_CACHE_UNGUELTIG, 0, {}, 0, 0, 0, {}, {}, 0, 0, 0, nullptr};
// A second name for the key inside the cache record: writing it changes ProfilCache itself.
int32_t& ProfilCacheSchluessel = ProfilCache.schluessel;

namespace {

const char kSource[] = "dwqb.cpp";

// Holds all nodes and lines. Released records wait in the free lists for reuse, and the last two
// fields remember the line found most recently by Lookup.
struct Liste {
    DwqbKnoten* ersterKnoten = nullptr;
    DwqbKnoten* letzterKnoten = nullptr;
    DwqbKnoten* freieKnoten = nullptr;
    DwqbLinie* ersteLinie = nullptr;
    DwqbLinie* letzteLinie = nullptr;
    DwqbLinie* freieLinien = nullptr;
    int32_t status = 0;
    int32_t cacheId = 0;
    DwqbLinie* cacheLinie = nullptr;
} g;

// A cleared record from the free list or the heap; null (status 7) without memory.
template <typename T>
T* Take_Record(T** free_list, const char* function)
{
    T* r = *free_list;
    if (r) {
        *free_list = r->next;
    } else {
        r = static_cast<T*>(JUVMalloc(kSource, __LINE__, function, sizeof(T)));
        if (!r) {
            g.status = DWQB_STATUS_SPEICHER;
            return nullptr;
        }
    }
    // A reused record still holds its old values and list pointers. The free list has already
    // moved on, so clearing next does no harm.
    std::memset(r, 0, sizeof(T));
    return r;
}

// Sets the start values of a line. It also wipes prev and next, so it has to run before the line
// is appended.
void Clear_Line(DwqbLinie* l)
{
    std::memset(l, 0, sizeof *l);
    l->form.toleranz = 0.001;
    l->form.cos_sehne = 1.0;
    for (DwqbUmrissStueck& u : l->umriss) u.flags = DWQB_STUECK_NEU;
}

// Appends a record to a doubly linked list.
template <typename T>
void Append(T* r, T** first, T** last)
{
    // The record's next must already be null, as Take_Record leaves it; otherwise the list would
    // have no end.
    r->prev = *last;
    if (*last)
        (*last)->next = r;
    else
        *first = r;
    *last = r;
}

// Reads both end nodes without a check, so the caller makes sure that they exist.
void Build_Shape(DwqbLinie* l)
{
    Init_Linien_Geometrie(&l->form, l->anfang->y, l->anfang->z, l->ende->y, l->ende->z,
                          l->form.stich, l->t1, l->t2, 0.001);
}

// Finds the first line with this id and remembers it. A failed search is not remembered and leaves
// the earlier entry in place.
DwqbLinie* Lookup(int32_t id)
{
    // The pointer is tested as well, because the empty cache has id 0 and a search for 0 would
    // otherwise return null without looking.
    if (g.cacheLinie && g.cacheId == id) return g.cacheLinie;
    for (DwqbLinie* l = g.ersteLinie; l; l = l->next) {
        if (l->id == id) {
            g.cacheId = id;
            g.cacheLinie = l;
            return l;
        }
    }
    return nullptr;
}

} // namespace

int32_t Get_DWQB_Status(void)
{
    return g.status;
}

void Set_DWQB_Status(int32_t status)
{
    g.status = status;
}

DwqbKnoten* Get_DWQB_Knoten(void)
{
    return g.ersterKnoten;
}

DwqbLinie* Get_DWQB_Linien(void)
{
    return g.ersteLinie;
}

// Empties the section without giving the memory of nodes and lines back to the heap: each record
// moves to the front of its free list. Pointers to nodes, lines or their outline pieces must not
// be used afterwards.
void Reset_DWQB(void)
{
    g.status = DWQB_STATUS_OK;
    while (g.ersteLinie) {
        DwqbLinie* l = g.ersteLinie;
        // The successor is read before next is reused for the free list, or the rest of the list
        // would be lost.
        g.ersteLinie = l->next;
        l->next = g.freieLinien;
        g.freieLinien = l;
    }
    while (g.ersterKnoten) {
        DwqbKnoten* k = g.ersterKnoten;
        g.ersterKnoten = k->next;
        k->next = g.freieKnoten;
        g.freieKnoten = k;
    }
    g.letzteLinie = nullptr;
    g.letzterKnoten = nullptr;
    g.cacheId = 0;
    // The remembered line is now in the free list, so Lookup must not return it any more.
    g.cacheLinie = nullptr;
    Dwqb_Wurzel = nullptr;  // the result tree refers to the released lines
    for (int i = 0; i < 2; ++i) {
        if (Dwqb_Pluven[i]) Pluven_Release_Querschnitt(Dwqb_Pluven[i]);
        Dwqb_Pluven[i] = nullptr;
        Dwqb_Pluven_Fehler[i] = 0;
    }
}

// Resets the section and puts the interface record into its start state, with a single blank as
// name and -1 for the key and both references.
void Init_DWQB(void)
{
    Reset_DWQB();
    DwqbExportFelder& x = Dwqb_Export;
    std::memset(x.name, 0, sizeof x.name);
    x.name[0] = ' ';
    x.schluessel = -1;
    x.bezug[0] = x.bezug[1] = -1;
    x.optionen = 0;
    x.linienAnzahl = x.knotenAnzahl = 0;
    x.zellenAnzahl = 0;
    std::memset(x.werte, 0, sizeof x.werte);
}

// Ids are not checked for duplicates. Nodes have to be added before the lines that use them,
// because a line looks up its ends only when it is created.
DwqbKnoten* Add_DWQB_Knoten(int32_t id, double y, double z)
{
    DwqbKnoten* k = Take_Record(&g.freieKnoten, "Add_DWQB_Knoten");
    if (!k) return nullptr;
    k->id = id;
    k->y = y;
    k->z = z;
    Append(k, &g.ersterKnoten, &g.letzterKnoten);
    return k;
}

// Appends a line and links it to its end nodes. The values are the two end thicknesses, the rise
// and then the parameters; without them all stay zero. Null comes back only when memory runs out.
DwqbLinie* Add_DWQB_Linie(int32_t id, int32_t kind, int32_t start, int32_t end,
                          const double values[DWQB_LINIE_WERTE])
{
    DwqbLinie* l = Take_Record(&g.freieLinien, "Add_DWQB_Linie");
    if (!l) return nullptr;
    Clear_Line(l);
    Append(l, &g.ersteLinie, &g.letzteLinie);
    l->id = id;
    l->art = kind;
    if (values) {
        l->t1 = values[0];
        l->t2 = values[1];
        l->form.stich = values[2];
        for (int i = 0; i < DWQB_LINIE_PARAMETER; ++i) l->parameter[i] = values[3 + i];
    }
    // The mean thickness: ends of 6 and 10 give 8.
    l->t = (l->t1 + l->t2) / 2.0;
    // The loop does not stop at a match. If two nodes share an id, the line takes the later one
    // and both count an end. A line that starts and ends at the same node counts two there.
    for (DwqbKnoten* k = g.ersterKnoten; k; k = k->next) {
        if (k->id == start) {
            l->anfang = k;
            k->linienEnden++;
        }
        if (k->id == end) {
            l->ende = k;
            k->linienEnden++;
        }
    }
    // A line with a missing end node stays in the list and is returned without a built shape; only
    // the status tells of it.
    if (l->anfang && l->ende)
        Build_Shape(l);
    else
        g.status = DWQB_STATUS_KNOTEN;
    return l;
}

DwqbLinie* Add_DWQB_Linie_Dicke(int32_t id, int32_t start, int32_t end, double thickness)
{
    // The remaining values are zero, so the line has equal ends and no rise.
    const double values[DWQB_LINIE_WERTE] = {thickness, thickness};
    return Add_DWQB_Linie(id, 0, start, end, values);
}

// Shifts all nodes by the first two values, then turns them about the origin by the third.
// Example: a shift of (1, 0) and a quarter turn take (0, 0) to (1, 0) and on to (0, 1). Without a
// move nothing changes and the result is still 1.
int Transform_DWQB_Knoten(const double move[3])
{
    if (!move) return 1;
    const double c = std::cos(move[2]), s = std::sin(move[2]);
    for (DwqbKnoten* k = g.ersterKnoten; k; k = k->next) {
        // Both new coordinates need both shifted ones, so these are kept aside before the node is
        // overwritten.
        const double y = k->y + move[0], z = k->z + move[1];
        k->y = y * c - z * s;
        k->z = y * s + z * c;
    }
    // The shapes are rebuilt only after all nodes have moved, since a line needs both ends in
    // their new place.
    for (DwqbLinie* l = g.ersteLinie; l; l = l->next) {
        if (!l->anfang || !l->ende) continue;
        const DwqbLinienGeometrie& f = l->form;
        // The end thicknesses are recovered from the shape: a half thickness of 4 with a slope of
        // 1 gives 6 at the start and 10 at the end.
        Init_Linien_Geometrie(&l->form, l->anfang->y, l->anfang->z, l->ende->y, l->ende->z, f.stich,
                              2.0 * (f.halbe_dicke - f.halbe_dicke_steigung),
                              2.0 * (f.halbe_dicke + f.halbe_dicke_steigung), 0.001);
    }
    return 1;
}

DwqbLinie* Find_DWQB_Linie(int32_t id)
{
    return Lookup(id);
}

// The pointer leads into the line's own record and is valid until the next reset.
DwqbUmrissStueck* Get_DWQB_Linie_Result(int32_t id)
{
    DwqbLinie* l = Lookup(id);
    return l ? l->umriss : nullptr;
}

// Searches the list itself and leaves the remembered line alone. Either output may be null; for an
// unknown id both stay unchanged.
int Get_DWQB_Linie_Omega(int32_t id, double* start, double* end)
{
    for (DwqbLinie* l = g.ersteLinie; l; l = l->next) {
        if (l->id != id) continue;
        if (start) *start = l->omegaAnfang;
        if (end) *end = l->omegaEnde;
        return 1;
    }
    return 0;
}

int Run_DWQB_Calculation(void)
{
    const int result = _Init_Result_Buffer();
    // The cached profile values belong to the state before this run, so they are dropped whatever
    // the result was.
    Invalidate_Profil_Cache();
    return result;
}

// ---- Profile parameter record ----------------------------------------------------------------

int Compare_DWQB_Parameter(const ProfilParameter* a, const ProfilParameter* b)
{
    // Two null records are equal, and a null one sorts before any other.
    if (!a || !b) return a == b ? 0 : (a ? 1 : -1);
    int c = std::memcmp(a, b, PROFIL_PARAMETER_BLOCK);
    // Once the blocks are equal the lengths are too, so one length serves for both data buffers.
    // The result is reduced to -1, 0 or 1.
    if (c != 0 || a->laenge <= 0) return c < 0 ? -1 : (c > 0 ? 1 : 0);
    if (!a->daten || !b->daten) return a->daten == b->daten ? 0 : (a->daten ? 1 : -1);
    c = std::memcmp(a->daten, b->daten, static_cast<size_t>(a->laenge));
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int Copy_DWQB_Parameter(ProfilParameter* destination, const ProfilParameter* source)
{
    if (!destination || !source) return 0;
    if (destination == source) return 1;
    // The block brings the new length along but has to end before kapazitaet and daten, because
    // the target keeps its own buffer.
    std::memcpy(destination, source, PROFIL_PARAMETER_BLOCK);
    if (destination->laenge <= 0) return 1;
    // The buffer only grows: one of 100 bytes is kept for 60 bytes of data.
    if (destination->kapazitaet < destination->laenge || !destination->daten) {
        void* grown = JUVRealloc(kSource, __LINE__, "Copy_DWQB_Parameter", destination->daten,
                                 static_cast<size_t>(destination->laenge));
        if (!grown) {
            // Without memory the length becomes 0, so the record does not claim data it has not
            // received. The block itself has already been copied.
            destination->laenge = 0;
            return 0;
        }
        destination->daten = grown;
        destination->kapazitaet = destination->laenge;
    }
    // A source that states a length but has no data gives zero bytes.
    if (source->daten)
        std::memcpy(destination->daten, source->daten, static_cast<size_t>(destination->laenge));
    else
        std::memset(destination->daten, 0, static_cast<size_t>(destination->laenge));
    return 1;
}

// Frees the data but not the record. The result is 0 on each path and tells nothing. The length
// stays as it was; Copy_DWQB_Parameter can fill the record again.
int Free_DWQB_Parameter(ProfilParameter* record)
{
    if (!record || !record->daten) return 0;
    JUVFree(kSource, __LINE__, "Free_DWQB_Parameter", record->daten);
    record->daten = nullptr;
    record->kapazitaet = 0;
    return 0;
}

void Invalidate_Profil_Cache(void)
{
    // Only the key is reset, so the data buffer stays allocated.
    ProfilCacheSchluessel = PROFIL_CACHE_UNGUELTIG;
}
