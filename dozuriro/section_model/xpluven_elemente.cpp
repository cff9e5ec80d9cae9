// Section model elements: nodes, edges, groups and the four element lists of a section.
#include <cstring>

#include "juvlib/juv_heap.h"
#include "juvlib/juv_ptrarray.h"
#include "dozuriro/section_model/xpluven.h"

// The create functions index this table with their PLUVEN_TYP constant and store the address of
// the row in the element, so the order of the rows has to follow the values of those constants.
const PluvenElementTyp Pluven_Elementtypen[5] = {
    {"Spannungsdehnungslinie", "M", PLUVEN_TYP_LINIE},
    {"Querschnittsknoten", "N", PLUVEN_TYP_KNOTEN},
    {"Querschnittskante", "E", PLUVEN_TYP_KANTE},
    {"Querschnittsgruppe", "G", PLUVEN_TYP_GRUPPE},
    {"Querschnitt", "Q", PLUVEN_TYP_QUERSCHNITT},
};

// ---- element header -----------------------------------------------------------------------------

static PluvenElement* Kopf(void* e) { return static_cast<PluvenElement*>(e); }
// The cast keeps the address, so both overloads work only for structs that have the PluvenElement
// header as their first member.
static const PluvenElement* Kopf(const void* e) { return static_cast<const PluvenElement*>(e); }

void Pluven_Init_Element(void* e, const PluvenElementTyp* typ, int32_t id, int32_t referenzen)
{
    if (!e) return;
    Kopf(e)->typ = typ;
    Kopf(e)->id = id;
    // Number 0 marks an element as not yet numbered; Liste_Add replaces it when the element enters
    // a section list.
    Kopf(e)->nummer = 0;
    Kopf(e)->referenzen = referenzen;
}

// Copies the whole header, so the target also takes over the number and the reference count of the
// source. With a null pointer on either side nothing happens.
void Pluven_Copy_Element_Header(void* dst, const void* src)
{
    if (dst && src) *Kopf(dst) = *Kopf(src);
}

// The section is not known here, so its max_nummer stays as it is. A number set before the element
// is added is taken into account by Liste_Add.
void Pluven_Set_Element_Nummer(void* e, int32_t nummer)
{
    if (e) Kopf(e)->nummer = nummer;
}

// Null gives 0, the same answer as for an element that has no number yet.
int32_t Pluven_Get_Element_Nummer(const void* e) { return e ? Kopf(e)->nummer : 0; }
int32_t Pluven_Get_Element_Id(const void* e) { return e ? Kopf(e)->id : 0; }
const PluvenElementTyp* Pluven_Get_Element_Typ(const void* e) { return e ? Kopf(e)->typ : nullptr; }
int32_t Pluven_Get_Element_Referenzen(const void* e) { return e ? Kopf(e)->referenzen : 0; }

// The count only records how many edges, groups or entries point at the element. The free
// functions here do not consult it.
void Pluven_Ref_Element(void* e)
{
    if (e) ++Kopf(e)->referenzen;
}

// Nothing is freed when the count reaches 0; the element lives on until its own free function is
// called.
void Pluven_Unref_Element(void* e)
{
    if (e) --Kopf(e)->referenzen;
}

// Compares identity: the key is the element pointer itself, whereas the two matchers below expect
// the address of an int32_t.
int Pluven_Match_Element(const void* e, const void* key) { return e == key; }

int Pluven_Match_Element_Id(const void* e, const void* key)
{
    return e && key && Kopf(e)->id == *static_cast<const int32_t*>(key);
}

int Pluven_Match_Element_Nummer(const void* e, const void* key)
{
    return e && key && Kopf(e)->nummer == *static_cast<const int32_t*>(key);
}

// ---- nodes and edges -----------------------------------------------------------------------

PluvenQuerschnittsknoten* Pluven_Create_Querschnittsknoten(int32_t id, double y, double z)
{
    PluvenQuerschnittsknoten* k =
        static_cast<PluvenQuerschnittsknoten*>(JUV_CALLOC(1, sizeof(PluvenQuerschnittsknoten)));
    if (!k) return nullptr;
    Pluven_Init_Element(k, &Pluven_Elementtypen[PLUVEN_TYP_KNOTEN], id, 0);
    // The y_akt and z_akt pair starts out equal to the given coordinates.
    k->y = k->y_akt = y;
    k->z = k->z_akt = z;
    return k;
}

// Changes only y and z; y_akt and z_akt keep the values they had.
int Pluven_Set_Querschnittsknoten_Koordinaten(PluvenQuerschnittsknoten* k, double y, double z)
{
    if (!k) return 0;
    k->y = y;
    k->z = z;
    return 1;
}

// The reference count is not checked. Edges, point entries and circles hold plain pointers to
// nodes and write to them when they are freed, so they have to go first.
void Pluven_Free_Querschnittsknoten(PluvenQuerschnittsknoten* k) { JUV_FREE(k); }

PluvenQuerschnittskante* Pluven_Create_Querschnittskante(int32_t id, PluvenQuerschnittsknoten* anfang,
                                                         PluvenQuerschnittsknoten* ende, double stich)
{
    // Tested before the allocation, so a created edge has both ends and the code below can use
    // them without further checks.
    if (!anfang || !ende) return nullptr;
    PluvenQuerschnittskante* e =
        static_cast<PluvenQuerschnittskante*>(JUV_CALLOC(1, sizeof(PluvenQuerschnittskante)));
    if (!e) return nullptr;
    Pluven_Init_Element(e, &Pluven_Elementtypen[PLUVEN_TYP_KANTE], id, 0);
    e->anfang = anfang;
    e->ende = ende;
    // Each end counts separately: an edge that starts and ends at the same node adds 2 to it, and
    // freeing the edge takes both back.
    Pluven_Ref_Element(anfang);
    Pluven_Ref_Element(ende);
    Pluven_Set_Querschnittskante_Stich(e, stich);
    return e;
}

int Pluven_Set_Querschnittskante_Stich(PluvenQuerschnittskante* e, double stich)
{
    if (!e) return 0;
    e->stich = stich;
    // The flag is derived from the rise by an exact comparison: 0.0 gives 0, while 0.05 and -0.05
    // both give 1. Change stich through this function, or the two fields drift apart.
    e->bogen = stich != 0.0 ? 1 : 0;
    return 1;
}

int Pluven_Set_Querschnittskante_Anfang(PluvenQuerschnittskante* e, PluvenQuerschnittsknoten* k)
{
    if (!e || !k) return 0;
    // The same node again is a success and leaves its count alone.
    if (e->anfang == k) return 1;
    Pluven_Unref_Element(e->anfang);
    e->anfang = k;
    Pluven_Ref_Element(k);
    return 1;
}

// Writes to both end nodes, so they must still exist. The nodes themselves are not freed, since an
// edge only refers to them.
void Pluven_Free_Querschnittskante(PluvenQuerschnittskante* e)
{
    if (!e) return;
    Pluven_Unref_Element(e->anfang);
    Pluven_Unref_Element(e->ende);
    JUV_FREE(e);
}

// ---- groups ---------------------------------------------------------------------------------

static PluvenQuerschnittsgruppe* Neue_Gruppe(int32_t id, int32_t art, PluvenSpannungsdehnungslinie* l)
{
    PluvenQuerschnittsgruppe* g =
        static_cast<PluvenQuerschnittsgruppe*>(JUV_CALLOC(1, sizeof(PluvenQuerschnittsgruppe)));
    if (!g) return nullptr;
    Pluven_Init_Element(g, &Pluven_Elementtypen[PLUVEN_TYP_GRUPPE], id, 0);
    g->art = art;
    // The zeroed block would leave this factor at 0, so the neutral value is set explicitly.
    g->hook.faktor = 1.0;
    // A circle is described by centre and radius alone; its entry list stays null, and the
    // functions that add or read entries turn it away by its kind.
    if (art != PLUVEN_KREIS) {
        g->eintraege = Create_JUVPtrArray(0);
        if (!g->eintraege) {
            // No reference has been taken yet at this point, so freeing the group is all there is
            // to undo.
            JUV_FREE(g);
            return nullptr;
        }
    }
    // The line may be null; the group then has no material line, and the reference call ignores
    // it.
    g->linie = l;
    Pluven_Ref_Element(l);
    return g;
}

// The kind given here fixes what the entry list holds. For points each item is a separately
// allocated PluvenPunktEintrag that the group owns.
PluvenQuerschnittsgruppe* Pluven_Create_Querschnittspunktgruppe(int32_t id, PluvenSpannungsdehnungslinie* l)
{
    return Neue_Gruppe(id, PLUVEN_PUNKTE, l);
}

// The list of an area holds the edge pointers themselves, without an entry struct around them.
PluvenQuerschnittsgruppe* Pluven_Create_Querschnittsflaeche(int32_t id, PluvenSpannungsdehnungslinie* l)
{
    return Neue_Gruppe(id, PLUVEN_FLAECHE, l);
}

// Each item is an owned PluvenLinienEintrag, which pairs an edge with its thickness.
PluvenQuerschnittsgruppe* Pluven_Create_Querschnittsliniengruppe(int32_t id, PluvenSpannungsdehnungslinie* l)
{
    return Neue_Gruppe(id, PLUVEN_LINIEN, l);
}

PluvenQuerschnittsgruppe* Pluven_Create_Querschnittskreis(int32_t id, PluvenSpannungsdehnungslinie* l,
                                                          PluvenQuerschnittsknoten* mitte, double radius)
{
    if (!mitte) return nullptr;
    PluvenQuerschnittsgruppe* g = Neue_Gruppe(id, PLUVEN_KREIS, l);
    if (!g) return nullptr;
    g->mitte = mitte;
    // The centre is referenced only once the group exists, so a failed creation leaves its count
    // unchanged.
    Pluven_Ref_Element(mitte);
    g->radius = radius;
    return g;
}

int Pluven_Set_Querschnittskreis_Radius(PluvenQuerschnittsgruppe* g, double radius)
{
    // Other kinds are refused. The value itself is not checked, so 0 or a negative radius is
    // stored as given.
    if (!g || g->art != PLUVEN_KREIS) return 0;
    g->radius = radius;
    return 1;
}

// Appends an item to the entry list: 1 when it became the last item.
static int Anhaengen(JUVPtrArray* a, void* item)
{
    // The index equal to the count is the slot just past the end: with 3 items the new one goes to
    // index 3. Success is read back from the list, which must then have 4 items with this one
    // last.
    const int n = Get_JUVPtrArray_Count(a);
    Set_JUVPtrArray_Item(a, n, item);
    return Get_JUVPtrArray_Count(a) == n + 1 && Get_JUVPtrArray_Item(a, n) == item;
}

namespace {

// A new entry {element, value} at the end of a group of the given kind, holding one reference.
template <class Eintrag, class Element>
Eintrag* Neuer_Eintrag(PluvenQuerschnittsgruppe* g, int32_t art, Element* element, double wert)
{
    // The kind check keeps all items of a list in one layout. The readers and the free function
    // rely on it when they cast an item by the kind of its group.
    if (!g || !element || g->art != art) return nullptr;
    Eintrag* p = static_cast<Eintrag*>(JUV_CALLOC(1, sizeof(Eintrag)));
    if (!p) return nullptr;
    *p = Eintrag{element, wert};
    // From here on the group owns the entry; if appending fails, it is still ours and is freed at
    // once.
    if (!Anhaengen(g->eintraege, p)) {
        JUV_FREE(p);
        return nullptr;
    }
    // Counted last, so none of the failure paths above has a reference to give back.
    Pluven_Ref_Element(element);
    return p;
}

}  // namespace

// The returned entry belongs to the group and is freed with it. Callers may keep the pointer that
// long, for instance to change the area through Pluven_Set_Eintrag_Wert.
PluvenPunktEintrag* Pluven_Add_Querschnittspunkt(PluvenQuerschnittsgruppe* g, PluvenQuerschnittsknoten* k,
                                                 double flaeche)
{
    return Neuer_Eintrag<PluvenPunktEintrag>(g, PLUVEN_PUNKTE, k, flaeche);
}

// Edges are appended in call order and duplicates are not filtered. An edge added twice appears
// twice and holds two references, which match the two releases when the group is freed.
int Pluven_Add_Querschnittsflaeche_Kante(PluvenQuerschnittsgruppe* g, PluvenQuerschnittskante* e)
{
    if (!g || !e || g->art != PLUVEN_FLAECHE) return 0;
    if (!Anhaengen(g->eintraege, e)) return 0;
    Pluven_Ref_Element(e);
    return 1;
}

PluvenLinienEintrag* Pluven_Add_Querschnittslinie(PluvenQuerschnittsgruppe* g, PluvenQuerschnittskante* e,
                                                  double dicke)
{
    return Neuer_Eintrag<PluvenLinienEintrag>(g, PLUVEN_LINIEN, e, dicke);
}

// The overload is chosen by the entry type: a point entry takes the value as its area, a line
// entry as its thickness.
int Pluven_Set_Eintrag_Wert(PluvenPunktEintrag* p, double wert)
{
    if (!p) return 0;
    p->flaeche = wert;
    return 1;
}

int Pluven_Set_Eintrag_Wert(PluvenLinienEintrag* p, double wert)
{
    if (!p) return 0;
    p->dicke = wert;
    return 1;
}

static int Zahl(const PluvenQuerschnittsgruppe* g, int32_t art)
{
    // A group of another kind counts as empty, so a loop over points does nothing when handed an
    // area. The test also keeps a circle's null list from being read.
    return g && g->art == art ? Get_JUVPtrArray_Count(g->eintraege) : 0;
}

static void* Eintrag(const PluvenQuerschnittsgruppe* g, int32_t art, int i)
{
    // The kind is tested before the item leaves as an untyped pointer, which is what makes the
    // casts in the three getters below valid.
    return g && g->art == art ? Get_JUVPtrArray_Item(g->eintraege, i) : nullptr;
}

int Pluven_Count_Querschnittspunkte(const PluvenQuerschnittsgruppe* g) { return Zahl(g, PLUVEN_PUNKTE); }

PluvenPunktEintrag* Pluven_Get_Querschnittspunkt(const PluvenQuerschnittsgruppe* g, int i)
{
    return static_cast<PluvenPunktEintrag*>(Eintrag(g, PLUVEN_PUNKTE, i));
}

int Pluven_Count_Querschnittsflaeche_Kanten(const PluvenQuerschnittsgruppe* g)
{
    return Zahl(g, PLUVEN_FLAECHE);
}

PluvenQuerschnittskante* Pluven_Get_Querschnittsflaeche_Kante(const PluvenQuerschnittsgruppe* g, int i)
{
    return static_cast<PluvenQuerschnittskante*>(Eintrag(g, PLUVEN_FLAECHE, i));
}

int Pluven_Count_Querschnittslinien(const PluvenQuerschnittsgruppe* g) { return Zahl(g, PLUVEN_LINIEN); }

PluvenLinienEintrag* Pluven_Get_Querschnittslinie(const PluvenQuerschnittsgruppe* g, int i)
{
    return static_cast<PluvenLinienEintrag*>(Eintrag(g, PLUVEN_LINIEN, i));
}

// Gives back every reference the group took: those of its entries, of the centre and of the line.
// All these elements must still exist when this runs.
void Pluven_Free_Querschnittsgruppe(PluvenQuerschnittsgruppe* g)
{
    if (!g) return;
    const int n = Get_JUVPtrArray_Count(g->eintraege);
    for (int i = 0; i < n; ++i) {
        void* item = Get_JUVPtrArray_Item(g->eintraege, i);
        if (g->art == PLUVEN_PUNKTE) {
            PluvenPunktEintrag* p = static_cast<PluvenPunktEintrag*>(item);
            // The reference is released before the entry is freed, because the entry holds the
            // only pointer to the node used here.
            if (p) Pluven_Unref_Element(p->knoten);
            JUV_FREE(p);
        } else if (g->art == PLUVEN_LINIEN) {
            PluvenLinienEintrag* p = static_cast<PluvenLinienEintrag*>(item);
            if (p) Pluven_Unref_Element(p->kante);
            JUV_FREE(p);
        } else {
            // An area item is the edge itself, so it is only released; freeing it here would
            // destroy an edge that belongs to the section.
            Pluven_Unref_Element(item);
        }
    }
    if (g->art == PLUVEN_KREIS) Pluven_Unref_Element(g->mitte);
    Destroy_JUVPtrArray(g->eintraege);
    Pluven_Unref_Element(g->linie);
    JUV_FREE(g);
}

// ---- section --------------------------------------------------------------------------------

PluvenQuerschnitt* Pluven_Create_Querschnitt(int32_t id, int32_t zusatz_groesse)
{
    // A negative size is treated as 0, which also prevents the conversion to size_t from turning
    // it into a huge number.
    if (zusatz_groesse < 0) zusatz_groesse = 0;
    // Section and extra block share one zeroed allocation, so the extra block starts as zeros and
    // needs no free of its own.
    PluvenQuerschnitt* q = static_cast<PluvenQuerschnitt*>(
        JUV_CALLOC(1, sizeof(PluvenQuerschnitt) + static_cast<size_t>(zusatz_groesse)));
    if (!q) return nullptr;
    Pluven_Init_Element(q, &Pluven_Elementtypen[PLUVEN_TYP_QUERSCHNITT], id, 0);
    q->zusatz_groesse = zusatz_groesse;
    q->knoten = Create_JUVPtrArray(0);
    q->kanten = Create_JUVPtrArray(0);
    q->linien = Create_JUVPtrArray(0);
    q->gruppen = Create_JUVPtrArray(0);
    // The flags are still 0 from the zeroed allocation, so the keep flag cannot stop this release.
    if (!q->knoten || !q->kanten || !q->linien || !q->gruppen) {
        Pluven_Release_Querschnitt(q);
        return nullptr;
    }
    return q;
}

void Pluven_Release_Querschnitt(PluvenQuerschnitt* q)
{
    // With PLUVEN_F_BEHALTEN set the call does nothing at all, and the section stays fully usable.
    if (!q || (q->flags & PLUVEN_F_BEHALTEN)) return;
    // Users go before what they use. Groups write to the counts of lines, edges and nodes, so they
    // are freed first.
    int n = Get_JUVPtrArray_Count(q->gruppen);
    for (int i = 0; i < n; ++i)
        Pluven_Free_Querschnittsgruppe(
            static_cast<PluvenQuerschnittsgruppe*>(Get_JUVPtrArray_Item(q->gruppen, i)));
    Destroy_JUVPtrArray(q->gruppen);
    // Links are dropped before any line is freed: a line may link to one earlier in the list.
    n = Get_JUVPtrArray_Count(q->linien);
    for (int i = 0; i < n; ++i)
        Pluven_Link_Spannungsdehnungslinie(
            static_cast<PluvenSpannungsdehnungslinie*>(Get_JUVPtrArray_Item(q->linien, i)), nullptr, -1.0);
    for (int i = 0; i < n; ++i)
        Pluven_Free_Spannungsdehnungslinie(
            static_cast<PluvenSpannungsdehnungslinie*>(Get_JUVPtrArray_Item(q->linien, i)));
    Destroy_JUVPtrArray(q->linien);
    // Edges come before nodes, since freeing an edge lowers the counts of its two end nodes.
    n = Get_JUVPtrArray_Count(q->kanten);
    for (int i = 0; i < n; ++i)
        Pluven_Free_Querschnittskante(
            static_cast<PluvenQuerschnittskante*>(Get_JUVPtrArray_Item(q->kanten, i)));
    Destroy_JUVPtrArray(q->kanten);
    n = Get_JUVPtrArray_Count(q->knoten);
    for (int i = 0; i < n; ++i)
        Pluven_Free_Querschnittsknoten(
            static_cast<PluvenQuerschnittsknoten*>(Get_JUVPtrArray_Item(q->knoten, i)));
    Destroy_JUVPtrArray(q->knoten);
    JUV_FREE(q->huelle);
    JUV_FREE(q);
}

void* Pluven_Get_Querschnitt_Zusatzblock(PluvenQuerschnitt* q)
{
    if (!q || q->zusatz_groesse <= 0) return nullptr;
    // The extra block begins directly behind the struct. It is valid until the section is released
    // and must not be freed separately.
    return reinterpret_cast<char*>(q) + sizeof(PluvenQuerschnitt);
}

int Pluven_Clear_Querschnitt_Flags(PluvenQuerschnitt* q, uint32_t mask)
{
    if (!q) return 0;
    // Bits outside PLUVEN_F_STALE_MASKE survive whatever the caller passes as mask.
    q->flags &= ~(mask & PLUVEN_F_STALE_MASKE);
    return 1;
}

// ---- element lists --------------------------------------------------------------------------

static int Liste_Add(PluvenQuerschnitt* q, JUVPtrArray* liste, void* e)
{
    if (!q || !liste || !e) return 0;
    PluvenElement* k = Kopf(e);
    // With max_nummer 5, an unnumbered element becomes 6. One that arrives with 9 keeps it and
    // raises the maximum to 9, so the next automatic number is 10. One with 3 changes nothing, and
    // whether 3 is already in use is not checked.
    if (k->nummer <= 0)
        k->nummer = ++q->max_nummer;
    else if (q->max_nummer < k->nummer)
        q->max_nummer = k->nummer;
    return Anhaengen(liste, e);
}

static int Liste_Index(const JUVPtrArray* liste, const void* e)
{
    if (!liste || !e) return -1;
    int i = -1;
    // The result of the search only tells whether the pointer was found; the position comes back
    // through i.
    return Find_JUVPtrArray_Index(liste, e, Pluven_Match_Element, &i) ? i : -1;
}

static void* Liste_Suche(const JUVPtrArray* liste, int32_t key, JUVPtrArrayMatch match)
{
    int i = 0;
    // The key is passed by address because the id and number matchers read an int32_t through it.
    return liste ? Find_JUVPtrArray_Index(liste, &key, match, &i) : nullptr;
}

// The seven accessors of one list (`feld` names the section's list).
#define PLUVEN_LISTE(Typ, feld, Add, Remove, Count, Index, Get, ById, ByNr)                            \
    int Add(PluvenQuerschnitt* q, Typ* e) { return q ? Liste_Add(q, q->feld, e) : 0; }                 \
    Typ* Remove(PluvenQuerschnitt* q, int i)                                                           \
    {                                                                                                  \
        return q ? static_cast<Typ*>(Remove_JUVPtrArray_Item(q->feld, i)) : nullptr;                   \
    }                                                                                                  \
    int Count(const PluvenQuerschnitt* q) { return q ? Get_JUVPtrArray_Count(q->feld) : 0; }           \
    int Index(const PluvenQuerschnitt* q, const Typ* e) { return q ? Liste_Index(q->feld, e) : -1; }   \
    Typ* Get(const PluvenQuerschnitt* q, int i)                                                        \
    {                                                                                                  \
        return q ? static_cast<Typ*>(Get_JUVPtrArray_Item(q->feld, i)) : nullptr;                      \
    }                                                                                                  \
    Typ* ById(const PluvenQuerschnitt* q, int32_t id)                                                  \
    {                                                                                                  \
        return q ? static_cast<Typ*>(Liste_Suche(q->feld, id, Pluven_Match_Element_Id)) : nullptr;     \
    }                                                                                                  \
    Typ* ByNr(const PluvenQuerschnitt* q, int32_t nr)                                                  \
    {                                                                                                  \
        return q ? static_cast<Typ*>(Liste_Suche(q->feld, nr, Pluven_Match_Element_Nummer)) : nullptr; \
    }

// Each use below defines the accessors for one element type. Add takes no reference, and the
// section frees whatever is still listed when it is released. Remove neither frees the element nor
// changes its count, so the caller then has to look after it; max_nummer is not lowered either.
PLUVEN_LISTE(PluvenQuerschnittsknoten, knoten, Pluven_Add_Querschnittsknoten,
             Pluven_Remove_Querschnittsknoten, Pluven_Count_Querschnittsknoten,
             Pluven_Find_Querschnittsknoten_Index, Pluven_Get_Querschnittsknoten,
             Pluven_Find_Querschnittsknoten_Id, Pluven_Find_Querschnittsknoten_Nummer)
PLUVEN_LISTE(PluvenQuerschnittskante, kanten, Pluven_Add_Querschnittskante, Pluven_Remove_Querschnittskante,
             Pluven_Count_Querschnittskanten, Pluven_Find_Querschnittskante_Index,
             Pluven_Get_Querschnittskante, Pluven_Find_Querschnittskante_Id,
             Pluven_Find_Querschnittskante_Nummer)
PLUVEN_LISTE(PluvenSpannungsdehnungslinie, linien, Pluven_Add_Spannungsdehnungslinie,
             Pluven_Remove_Spannungsdehnungslinie, Pluven_Count_Spannungsdehnungslinien,
             Pluven_Find_Spannungsdehnungslinie_Index, Pluven_Get_Spannungsdehnungslinie,
             Pluven_Find_Spannungsdehnungslinie_Id, Pluven_Find_Spannungsdehnungslinie_Nummer)
PLUVEN_LISTE(PluvenQuerschnittsgruppe, gruppen, Pluven_Add_Querschnittsgruppe,
             Pluven_Remove_Querschnittsgruppe, Pluven_Count_Querschnittsgruppen,
             Pluven_Find_Querschnittsgruppe_Index, Pluven_Get_Querschnittsgruppe,
             Pluven_Find_Querschnittsgruppe_Id, Pluven_Find_Querschnittsgruppe_Nummer)
