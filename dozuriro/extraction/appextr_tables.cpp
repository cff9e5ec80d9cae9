// Load-case result table, factorization table, hook reset, state test and point mapping tables.
#include "dozuriro/extraction/appextr_tables.h"

#include <cstring>
#include <string>
#include <vector>

#include "dozuriro/thin_walled/imperfektion.h"
#include "juvlib/juv_heap.h"
#include "dozuriro/model/loadcase.h"
#include "dozuriro/model/loadnchw.h"
#include "platform/msvcrt/msvcrt.h"
#include "platform/zelkgrft/zelkgrft.h"

// ---- Load-case results of a point ------------------------------------------------------------

namespace {

// One entry per case number of the list, in list order, so an entry's index plus 1 is the list
// position that the value source expects.
struct Fall {
    int32_t id;
    Lastfall* lastfall;   // null when the tree has no such case
    // The grouping key: the owner of the case. It is null when the case was not found or has no
    // owner.
    Einwirkung* einwirkung;
};

// Resolves each number against the current action tree. A number the tree does not know, or a
// missing tree, still gives an entry, because dropping it would shift the positions of the cases
// after it. A null number array gives an empty result, whatever the count says.
std::vector<Fall> Faelle_Of(const XtrErgebnisDatei* list)
{
    std::vector<Fall> out;
    const int n = list->fallNummern ? list->faelle : 0;
    for (int i = 0; i < n; ++i) {
        Fall f;
        f.id = list->fallNummern[i];
        f.lastfall = AktuellerEinwirkungsbaum ? Find_Lastfall_ById(AktuellerEinwirkungsbaum, f.id)
                                              : nullptr;
        f.einwirkung = f.lastfall ? f.lastfall->owner : nullptr;
        out.push_back(f);
    }
    return out;
}


// Calls heading(first position of an action) and then item(position) for every case of that
// action; a false from item ends the walk (false returned).
template <typename Heading, typename Item>
bool Walk_By_Action(const std::vector<Fall>& faelle, Heading heading, Item item)
{
    // The done marks let the walk group without sorting. With actions A, B, A the calls are
    // heading(0), item(0), item(2), heading(1), item(1); index 2 is then skipped by the outer
    // loop. Cases without an action share the null key and so form one group of their own.
    std::vector<char> done(faelle.size(), 0);
    for (size_t i = 0; i < faelle.size(); ++i) {
        if (done[i]) continue;
        heading(i);
        for (size_t j = i; j < faelle.size(); ++j) {
            if (done[j] || faelle[j].einwirkung != faelle[i].einwirkung) continue;
            done[j] = 1;
            if (!item(j)) return false;
        }
    }
    return true;
}

} // namespace

int Print_Lastfallergebnisse_Tabelle(FILE* fp, int point, const XtrErgebnisDatei* list,
                                     LastfallKopfFct head, LastfallZeileFct row,
                                     LastfallWerteFct source, void* user)
{
    // The head writer runs last in this test, so it writes nothing when another argument is
    // missing. Its zero ends the call before any row or end mark is written.
    if (!fp || !list || !head || !row || !head(fp, user)) return 0;
    const std::vector<Fall> faelle = Faelle_Of(list);
    auto heading = [&](size_t i) {
        const Fall& f = faelle[i];
        // The literals are split after \xCE because a hex escape takes in every hex digit that
        // follows: joined with the "b" it would become a different escape.
        crt_fprintf(fp, " \xCE{\xCE" "R0xf00} \xCE" "b");
        if (Is_Imperfektion(f.lastfall)) {
            crt_fprintf(fp, "Imperfektionen");
        } else if (!f.einwirkung) {
            // Reached when the case is not in the tree, when there is no tree, or when the case
            // has no owner.
            crt_fprintf(fp, "Einwirkung ?????");
        } else {
            crt_fprintf(fp, "Einwirkung %d", f.einwirkung->header.number);
            const char* name = f.einwirkung->header.name;
            if (name && *name) crt_fprintf(fp, ": %s", name);
        }
        crt_fprintf(fp, "\xCE" "r\n");
    };
    auto item = [&](size_t j) {
        const Fall& f = faelle[j];
        double* values = nullptr;
        // A case without values is skipped and the walk goes on; only a zero from the row writer
        // stops it. The heading has been written by then, so an action whose cases all lack values
        // still shows its heading.
        if (!source || !source(f.id, static_cast<int>(j) + 1, point, 0, &values)) return true;
        const int32_t id = Is_Imperfektion(f.lastfall) ? Get_Imperfektion_Nummer(f.lastfall) : f.id;
        const char* name = f.lastfall && f.lastfall->header.name ? f.lastfall->header.name : "";
        return row(fp, user, id, name, values) != 0;
    };
    // The result is ignored on purpose of the contract: a table ended early by the row writer
    // still gets its end mark and counts as written.
    Walk_By_Action(faelle, heading, item);
    crt_fprintf(fp, "#END_OF_TEXT\n");
    return 1;
}

int Walk_Lastfaelle_Nach_Einwirkung(void* a, int point, const XtrErgebnisDatei* list,
                                    LastfallBesuchFct visitor, LastfallWerteFct source, void* c)
{
    if (!a || !list || !visitor) return 0;
    const std::vector<Fall> faelle = Faelle_Of(list);
    // The heading does nothing here; only the grouping order is used. The visitor may receive a
    // null load case, since numbers the tree does not know stay in the list.
    Walk_By_Action(faelle, [](size_t) {}, [&](size_t j) {
        double* values = nullptr;
        if (!source || !source(faelle[j].id, static_cast<int>(j) + 1, point, 0, &values))
            return true;
        return visitor(a, c, point, faelle[j].lastfall, values) != 0;
    });
    return 1;
}

// ---- Factorization table -----------------------------------------------------------------------

namespace {

// Minima and maxima are read with a stride, plain values without one: index 3 with abstand 4 reads
// minWerte[12] but werte[3]. A missing array or an unknown kind gives 0.0, so the line is still
// printed.
double Wert_Of(const FaktorisierungsTabelle* t, const FaktorisierungsZeile& z)
{
    switch (z.art) {
    case FAKT_MINIMUM: return t->minWerte ? t->minWerte[z.index * t->abstand] : 0.0;
    case FAKT_MAXIMUM: return t->maxWerte ? t->maxWerte[z.index * t->abstand] : 0.0;
    case FAKT_WERT: return t->werte ? t->werte[z.index] : 0.0;
    default: return 0.0;
    }
}

// The grid is addressed with the plain index, without the stride that applies to the minimum and
// maximum arrays.
ExtrInfoCell* Zelle_Of(const FaktorisierungsTabelle* t, int row, const FaktorisierungsZeile& z)
{
    switch (z.art) {
    case FAKT_MINIMUM: return Get_ExtrInfo_Cell(t->herkunft, row, z.index, EXTRINFO_MIN);
    case FAKT_MAXIMUM: return Get_ExtrInfo_Cell(t->herkunft, row, z.index, EXTRINFO_MAX);
    case FAKT_WERT: return Get_ExtrInfo_PlainCell(t->herkunft, row, z.index);
    default: return nullptr;
    }
}

// The format must consume exactly one double, as that is the only argument passed.
std::string Format_Wert(const char* format, double value)
{
    char buf[256];
    crt_snprintf(buf, sizeof buf, format, value);
    return buf;
}

} // namespace

int Print_Faktorisierung_Tabelle(FILE* fp, int row, const FaktorisierungsTabelle* t)
{
    if (!fp || !t || t->zeilenAnzahl <= 0 || !t->zeilen || !t->formate || !t->herkunft)
        return 0;
    // A positive wertBreite is taken as it is. Otherwise a first pass formats every line to find
    // the widest text; lines with a null format are left out here as they are in the output.
    int m = t->wertBreite;
    if (m <= 0) {
        m = 0;
        for (int k = 0; k < t->zeilenAnzahl; ++k) {
            if (!t->formate[k]) continue;
            const int len = MT_String_Length(Format_Wert(t->formate[k], Wert_Of(t, t->zeilen[k])).c_str());
            if (len > m) m = len;
        }
    }
    // The larger of minBreite and m + 30. With m = 8 the table is at least 38 wide.
    const int w = t->minBreite > m + 29 ? t->minBreite : m + 30;
    if (!(t->flags & FAKT_NUR_ZEILEN))
        crt_fprintf(fp,
                    "\n#SHOWTABLE\n0 0 0\n1 0 -1 -1 0 %d\n \xCE" "b\xCE" "_Faktorisierung der "
                    "Nachweisergebnisse\xCE" "r\n",
                    w < 107 ? 1 : 2);
    const int einzug = (t->flags & FAKT_EINZUG) && t->einzug >= 0 ? t->einzug : 1;
    const std::string indent(static_cast<size_t>(einzug), ' ');
    // Continuation lines start below the label: indent, value column and the three blanks passed
    // as separator further down. Indent 1 and m = 8 give 12 blanks before the dots. The 3 here and
    // in the label width must change together with that separator.
    const std::string fortsetzung = std::string(static_cast<size_t>(einzug + m + 3), ' ') + "...";
    const int label_breite = w - einzug - m - 3;
    for (int k = 0; k < t->zeilenAnzahl; ++k) {
        if (!t->formate[k]) continue;
        const FaktorisierungsZeile& z = t->zeilen[k];
        const double value = Wert_Of(t, z);
        const std::string text = Format_Wert(t->formate[k], value);
        // Padding is printed separately through an empty string, so that it follows
        // MT_String_Length, the same measure that set the column width. It is held at 0 for a text
        // wider than a given wertBreite, because printf reads a negative width as left-justified
        // and would still pad.
        const int pad = m - MT_String_Length(text.c_str());
        crt_fprintf(fp, "%s%s%*s", indent.c_str(), text.c_str(), pad > 0 ? pad : 0, "");
        ExtrInfoCell* cell = Zelle_Of(t, row, z);
        // The comparison is with the exact value, not the printed text: 0.001 shown as 0.00 keeps
        // its label.
        if (cell && (value != 0.0 || !(t->flags & FAKT_NULL_OHNE_LABEL)))
            Print_ExtrInfo_Label(fp, cell, t->labelFlags, "   ", label_breite,
                                 fortsetzung.c_str(), label_breite, '.', t->namen);
        crt_fprintf(fp, "\n");
    }
    if (!(t->flags & FAKT_NUR_ZEILEN)) crt_fprintf(fp, "#END_OF_TEXT\n");
    return 1;
}

// ---- Small services ----------------------------------------------------------------------------

int Nachweis_Hat_Mehrere_Zustaende(int mode, int, Nachweis* proof)
{
    // Tested before the proof, so mode 1 gives 1 even for a null proof. The second parameter has
    // no influence.
    if (mode == 1) return 1;
    if (!proof) return 0;
    if (Count_Nachweis_Objects(proof, NW_COUNT_EXTREMIERUNGEN | NW_COUNT_LASTKOLLEKTIVE |
                                          NW_COUNT_GRUPPEN | NW_COUNT_EXTRA_ROWS) > 1)
        return 1;
    // Sums over all groups, so a single group holding three collectives is enough for 1.
    int collectives = 0;
    for (int i = 0, n = Count_LastkollektivGruppen(proof); i < n; ++i)
        collectives += Count_Gruppe_Lastkollektive(Get_LastkollektivGruppe(proof, i));
    return collectives > 1;
}

int Nachweis_Hat_Mehrere_Zustaende2(int mode, int kind, Nachweis* proof)
{
    return Nachweis_Hat_Mehrere_Zustaende(mode, kind, proof);
}

void Reset_Extraktions_Hooks(void)
{
    // These two hooks are saved by name across the clearing of the whole table. Another hook that
    // has to survive a reset needs the same treatment here.
    const auto schnittExportLaufblock = XtrHooks.schnittExportLaufblock;
    const auto schnittDetailLaufblock = XtrHooks.schnittDetailLaufblock;
    XtrHooks = {};
    XtrHooks.schnittExportLaufblock = schnittExportLaufblock;
    XtrHooks.schnittDetailLaufblock = schnittDetailLaufblock;
}

// ---- Point mapping registry --------------------------------------------------------------------

namespace {

// Owns the element and point arrays through raw pointers that are freed only by Release. The
// vector grows only while Init_Punktabbildungen fills it, which keeps g_cache valid between two
// initializations.
std::vector<Punktabbildung> g_tabellen;
Punktabbildung* g_cache = nullptr;
int32_t g_cache_id = 0;
// Remembered as an id, apart from the cache: a failed lookup clears g_cache but leaves the current
// table as it was. The id counts only while g_aktuell is set.
int32_t g_aktuell_id = 0;
bool g_aktuell = false;

// Setting the capacities to 0 makes the range checks of Element_Of and Punkt_Of refuse every index
// afterwards.
void Release(Punktabbildung& t)
{
    if (t.elemente) JUV_FREE(t.elemente);
    if (t.punkte) JUV_FREE(t.punkte);
    t.elemente = nullptr;
    t.punkte = nullptr;
    t.elementKapazitaet = t.punktKapazitaet = 0;
}

// Clamps the stored count to 1 to 3, since the offset, factor and coordinate arrays have three
// places. A descriptor with 0 works as one-dimensional, one with 5 as three-dimensional.
int Dims(const Punktabbildung* t)
{
    if (t->dimensionen < 1) return 1;
    return t->dimensionen > PA_MAX_DIMENSIONEN ? PA_MAX_DIMENSIONEN : t->dimensionen;
}

// The element of the table that maps, or null.
const AbbildungsElement* Element_Of(const Punktabbildung* t, int element)
{
    if (!t || element < 0 || element >= t->elementKapazitaet) return nullptr;
    const AbbildungsElement* e = &t->elemente[element];
    return e->ziel >= 0 ? e : nullptr;
}

// Scales first, then shifts: input 2 with factor 3 and offset 1 gives 7. Only the dimensions in
// use are written to out.
void Map(const Punktabbildung* t, const AbbildungsElement* e, const float* in, float* out)
{
    for (int d = 0; d < Dims(t); ++d) out[d] = in[d] * e->faktor[d] + e->offset[d];
}

// A free slot holds index -1 and cannot equal a point number that passed the range check, so the
// comparison tells stored points from gaps.
const AbbildungsPunkt* Punkt_Of(const Punktabbildung* t, int point)
{
    if (!t || point < 0 || point >= t->punktKapazitaet) return nullptr;
    const AbbildungsPunkt* p = &t->punkte[point];
    return p->index == point ? p : nullptr;
}

// A stored point whose element did not map is still passed on, with target -1 and zero
// coordinates. A result of 0 may come from the callback itself or mean that it was not called.
int Call_Punkt(const Punktabbildung* t, int point, int a, int b, int c)
{
    const AbbildungsPunkt* p = Punkt_Of(t, point);
    if (!p || !t->callback) return 0;
    const int32_t ints[3] = {a, b, c};
    return t->callback(2, p->ziel, p->abgebildet, ints, p->wert, t->user);
}

} // namespace

int Init_Punktabbildungen(int count, const PunktabbildungVorgabe* descriptors)
{
    // Runs before the descriptor test, so a null array also empties the registry. Table pointers
    // obtained earlier are invalid after this call.
    Free_Punktabbildungen();
    if (!descriptors) return 0;
    for (int i = 0; i < count; ++i) {
        Punktabbildung t = {};
        t.id = descriptors[i].id;
        t.dimensionen = descriptors[i].dimensionen;
        t.wert1 = descriptors[i].wert1;
        t.wert2 = descriptors[i].wert2;
        t.callback = descriptors[i].callback;
        t.user = descriptors[i].user;
        // The copy is harmless for ownership because both arrays are still null; they are
        // allocated on first use.
        g_tabellen.push_back(t);
    }
    return 1;
}

void Free_Punktabbildungen(void)
{
    for (Punktabbildung& t : g_tabellen) Release(t);
    g_tabellen.clear();
    g_cache = nullptr;
    g_cache_id = 0;
    g_aktuell = false;
}

// The search does not stop at the first hit, so with duplicate ids the last table wins. Every
// successful lookup, also one made by the other functions here, makes its table the current one.
Punktabbildung* Find_Punktabbildung(int32_t id)
{
    if (!g_cache || g_cache_id != id) {
        g_cache = nullptr;
        for (Punktabbildung& t : g_tabellen)
            if (t.id == id) g_cache = &t;
        if (g_cache) g_cache_id = id;
    }
    if (g_cache) {
        g_aktuell_id = id;
        g_aktuell = true;
    }
    return g_cache;
}

int Call_Punktabbildung(int32_t id, int a, int b, int c, int d, int e)
{
    Punktabbildung* t = Find_Punktabbildung(id);
    if (!t || !t->callback) return 0;
    const int32_t ints[5] = {a, b, c, d, e};
    return t->callback(0, 0, nullptr, ints, 0, t->user);
}

int Set_Abbildung_Element(int32_t id, int index, int32_t target, const float* offsets,
                          const float* scales, int32_t value)
{
    Punktabbildung* t = Find_Punktabbildung(id);
    // The upper bound keeps index + 500 within int.
    if (!t || index < 0 || index > 0x7fffffff - 500) return 0;
    if (index >= t->elementKapazitaet) {
        // Index 0 allocates 500 elements, index 500 then grows the table to 1000. If the growth
        // fails, pointer and capacity keep their old values.
        const int cap = index + 500;
        void* grown = JUV_REALLOC(t->elemente, static_cast<size_t>(cap) * sizeof(AbbildungsElement));
        if (!grown) return 0;
        t->elemente = static_cast<AbbildungsElement*>(grown);
        for (int k = t->elementKapazitaet; k < cap; ++k) {
            t->elemente[k] = AbbildungsElement{};
            t->elemente[k].index = k;
            // New elements must be marked as free: the zero from the initialization would be a
            // valid target.
            t->elemente[k].ziel = -1;
        }
        t->elementKapazitaet = cap;
    }
    AbbildungsElement& e = t->elemente[index];
    e.index = index;
    e.ziel = target;
    for (int d = 0; d < PA_MAX_DIMENSIONEN; ++d) {
        // Missing offsets and scales, and the dimensions not in use, get the identity mapping of
        // offset 0 and factor 1.
        e.offset[d] = offsets && d < Dims(t) ? offsets[d] : 0.0f;
        e.faktor[d] = scales && d < Dims(t) ? scales[d] : 1.0f;
    }
    e.wert = value;
    return 1;
}

int Map_Abbildung_Punkt(int32_t id, int element, const float* coordinates, int32_t* target,
                        float* mapped, int32_t* value)
{
    const Punktabbildung* t = Find_Punktabbildung(id);
    const AbbildungsElement* e = Element_Of(t, element);
    if (!e || !coordinates) return 0;
    if (mapped) Map(t, e, coordinates, mapped);
    if (target) *target = e->ziel;
    if (value) *value = e->wert;
    return 1;
}

int Map_Abbildung_Punkt_Call(int32_t id, int element, const float* coordinates, int a, int b,
                             int c)
{
    int32_t target = 0, value = 0;
    // Zeroed because the mapping fills only the dimensions in use, while the callback is handed
    // the full array.
    float mapped[PA_MAX_DIMENSIONEN] = {};
    if (!Map_Abbildung_Punkt(id, element, coordinates, &target, mapped, &value)) return 0;
    // Needs no null test: the mapping above succeeded only because this id was found.
    const Punktabbildung* t = Find_Punktabbildung(id);
    if (!t->callback) return 0;
    const int32_t ints[3] = {a, b, c};
    return t->callback(1, target, mapped, ints, value, t->user);
}

int Add_Abbildung_Punkt(int32_t id, int element, int point, const float* coordinates,
                        int32_t value)
{
    Punktabbildung* t = Find_Punktabbildung(id);
    if (!t || point < 0 || point > 0x7fffffff - 1000 || !coordinates) return 0;
    if (point >= t->punktKapazitaet) {
        const int cap = point + 1000;
        void* grown = JUV_REALLOC(t->punkte, static_cast<size_t>(cap) * sizeof(AbbildungsPunkt));
        if (!grown) return 0;
        t->punkte = static_cast<AbbildungsPunkt*>(grown);
        for (int k = t->punktKapazitaet; k < cap; ++k) {
            t->punkte[k] = AbbildungsPunkt{};
            t->punkte[k].index = -1;
            t->punkte[k].ziel = -1;
        }
        t->punktKapazitaet = cap;
    }
    AbbildungsPunkt& p = t->punkte[point];
    // Storing a number again replaces the old point completely, leaving no mapped coordinates
    // behind if the new element does not map.
    p = AbbildungsPunkt{};
    p.index = point;
    p.element = element;
    p.wert = value;
    for (int d = 0; d < Dims(t); ++d) p.eingabe[d] = coordinates[d];
    // The mapping is evaluated now and stored. Changing the element later does not update the
    // point, so elements have to be set before their points are added.
    const AbbildungsElement* e = Element_Of(t, element);
    p.ziel = e ? e->ziel : -1;
    if (e) Map(t, e, coordinates, p.abgebildet);
    return 1;
}

int Get_Abbildung_Punkt(int32_t id, int point, int32_t* target, float* mapped, int32_t* value)
{
    const Punktabbildung* t = Find_Punktabbildung(id);
    const AbbildungsPunkt* p = Punkt_Of(t, point);
    // Tests only whether the point is stored. One whose element did not map also gives 1, with
    // target -1 and zeros as coordinates.
    if (!p) return 0;
    if (target) *target = p->ziel;
    if (mapped)
        for (int d = 0; d < Dims(t); ++d) mapped[d] = p->abgebildet[d];
    if (value) *value = p->wert;
    return 1;
}

int Call_Abbildung_Punkt(int32_t id, int point, int a, int b, int c)
{
    return Call_Punkt(Find_Punktabbildung(id), point, a, b, c);
}

int Call_Abbildung_Punkt_Aktuell(int point, int a, int b, int c)
{
    // After Free_Punktabbildungen there is no current table, and this gives 0 until a lookup
    // succeeds again.
    return g_aktuell ? Call_Abbildung_Punkt(g_aktuell_id, point, a, b, c) : 0;
}
