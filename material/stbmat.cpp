// Material set of a reinforced-concrete design case: records, catalogue, life cycle.
#include "material/stbmat.h"

#include <cstring>

#include "juvlib/juv_heap.h"
#include "nad/nad_ec2.h"

namespace {

// name, fck, fck,cube, Ecm, fctm, n, εc1, εc1u, εc2, εc2u, εc3, βR, fck under the newer codes.
const BetonKatalogEintrag kBeton[BETON_KLASSEN] = {
    {" B15", 15, 15, 26000, 0, 2.0, -2.0, -3.5, -2.0, -3.5, -1.35, 10.5, 12},
    {" B25", 25, 25, 30000, 0, 2.0, -2.0, -3.5, -2.0, -3.5, -1.35, 17.5, 20},
    {" B35", 35, 35, 34000, 0, 2.0, -2.0, -3.5, -2.0, -3.5, -1.35, 23, 28},
    {" B45", 45, 45, 37000, 0, 2.0, -2.0, -3.5, -2.0, -3.5, -1.35, 27, 33},
    {" B55", 55, 55, 39000, 0, 2.0, -2.0, -3.5, -2.0, -3.5, -1.35, 30, 36},
    {" C12/15", 12, 15, 21800, 1.6, 2.0, -1.8, -3.5, -2.0, -3.5, -1.35, 0, 0},
    {" C16/20", 16, 20, 23400, 1.9, 2.0, -1.9, -3.5, -2.0, -3.5, -1.35, 0, 0},
    {" C20/25", 20, 25, 24900, 2.2, 2.0, -2.1, -3.5, -2.0, -3.5, -1.35, 0, 0},
    {" C25/30", 25, 30, 26700, 2.6, 2.0, -2.2, -3.5, -2.0, -3.5, -1.35, 0, 0},
    {" C30/37", 30, 37, 28300, 2.9, 2.0, -2.3, -3.5, -2.0, -3.5, -1.35, 0, 0},
    {" C35/45", 35, 45, 29900, 3.2, 2.0, -2.4, -3.5, -2.0, -3.5, -1.35, 0, 0},
    {" C40/50", 40, 50, 31400, 3.5, 2.0, -2.5, -3.5, -2.0, -3.5, -1.35, 0, 0},
    {" C45/55", 45, 55, 32800, 3.8, 2.0, -2.55, -3.5, -2.0, -3.5, -1.35, 0, 0},
    {" C50/60", 50, 60, 34300, 4.1, 2.0, -2.6, -3.5, -2.0, -3.5, -1.35, 0, 0},
    {" C55/67", 55, 67, 35700, 4.2, 2.0, -2.65, -3.4, -2.03, -3.1, -1.35, 0, 0},
    {" C60/75", 60, 75, 37000, 4.4, 1.9, -2.7, -3.3, -2.06, -2.7, -1.4, 0, 0},
    {" C70/85", 70, 85, 39700, 4.6, 1.8, -2.8, -3.2, -2.1, -2.5, -1.5, 0, 0},
    {" C80/95", 80, 95, 42300, 4.8, 1.7, -2.9, -3.1, -2.14, -2.4, -1.6, 0, 0},
    {" C90/105", 90, 105, 43800, 5.0, 1.6, -2.95, -3.0, -2.17, -2.3, -1.65, 0, 0},
    {" C100/115", 100, 115, 45200, 5.2, 1.55, -3.0, -3.0, -2.2, -2.2, -1.7, 0, 0},
    {" Ö-B15", 11.3, 15, 26000, 1.6, 2.0, -2.0, -3.5, -2.0, -3.5, -2.0, 0, 0},
    {" Ö-B20", 15, 20, 27500, 1.9, 2.0, -2.0, -3.5, -2.0, -3.5, -2.0, 0, 0},
    {" Ö-B25", 18.8, 25, 29000, 2.2, 2.0, -2.0, -3.5, -2.0, -3.5, -2.0, 0, 0},
    {" Ö-B30", 22.5, 30, 30500, 2.6, 2.0, -2.0, -3.5, -2.0, -3.5, -2.0, 0, 0},
    {" Ö-C30/37", 27.8, 37, 32000, 2.9, 2.0, -2.0, -3.5, -2.0, -3.5, -2.0, 0, 0},
    {" Ö-B40", 30, 40, 32500, 3.0, 2.0, -2.0, -3.5, -2.0, -3.5, -2.0, 0, 0},
    {" Ö-C35/45", 33.8, 45, 34000, 3.3, 2.0, -2.0, -3.5, -2.0, -3.5, -2.0, 0, 0},
    {" Ö-B50", 37.5, 50, 35000, 3.5, 2.0, -2.0, -3.5, -2.0, -3.5, -2.0, 0, 0},
    {" Ö-C45/55", 41.3, 55, 36000, 3.8, 2.0, -2.0, -3.5, -2.0, -3.5, -2.0, 0, 0},
    {" Ö-B60", 45, 60, 37000, 4.1, 2.0, -2.0, -3.5, -2.0, -3.5, -2.0, 0, 0},
};

// Columns after the name: fyk, the ratio ftk/fyk, εuk and Es. The row position is the
// Klassenindex, and the law set-up tests several grades by number (5, 6, 11, 12), so a row
// inserted in the middle would shift both stored sets and those cases.
const StahlKatalogEintrag kStahl[STAHL_SORTEN] = {
    {" BSt 220/340", 220, 1.0, 5, 210000}, {" BSt 420", 420, 1.0, 5, 210000},
    {" BSt 500", 500, 1.0, 5, 210000},     {" B500A", 500, 1.05, 25, 200000},
    {" B500B", 500, 1.08, 50, 200000},     {" ComBAR GFK", 870, 1.0, 7.25, 60000},
    {" Gitterträger", 420, 1.0, 25, 200000}, {" B550A", 550, 1.05, 25, 200000},
    {" B550B", 550, 1.08, 50, 200000},     {" B600A", 600, 1.05, 25, 200000},
    {" B600B", 600, 1.08, 50, 200000},     {" Ö-BSt 550", 550, 1.0, 20, 200000},
    {" Ö-BSt 600", 600, 1.0, 20, 200000},
};

// Takes the address of the pointer so that it can be set to null: a second call then does nothing,
// which lets Create_Material_Set start by freeing.
template <typename T>
void Freigeben(T** p)
{
    if (*p) JUV_FREE(*p);
    *p = nullptr;
}

// Null means either an empty request (n of 0 or less) or short memory; the caller has to tell them
// apart by the count.
template <typename T>
T* Nullfeld(int n)
{
    return n > 0 ? static_cast<T*>(JUV_CALLOC(static_cast<size_t>(n), sizeof(T))) : nullptr;
}

}  // namespace

// The order of the tests decides between flags set together: a Normfamilie of 0 beats every flag,
// and an Eurocode 2 flag beats the ÖNORM flag. Variant A has no family of its own and yields 1.
int Get_Material_Normfamilie(const MaterialSet* set)
{
    if (!set || set->Normfamilie <= 0) return 0;
    if (set->Normkennung_EC2 || set->Normkennung_21) return 4;
    if (set->Normkennung_Oenorm) return 3;
    return 1;
}

// The pointers are overwritten, so a set that still owns arrays must go through Free_Material_Set
// first. They have to be null before Init_Material_Set runs, because that function clears through
// any pointer it finds.
void Clear_Material_Set(MaterialSet* set)
{
    if (!set) return;
    set->Anzahl_Beton = set->Anzahl_Stahl = 0;
    set->Beton = nullptr;
    set->Stahl = nullptr;
    set->Nad = nullptr;
    Init_Material_Set(set);
}

// Frees first, so the pointers must be valid or null on entry; memory never initialised needs
// Clear_Material_Set before this call. Negative counts are taken as 0.
int Create_Material_Set(MaterialSet* set, int concrete_count, int steel_count)
{
    if (!set) return 1;
    Free_Material_Set(set);
    set->Anzahl_Beton = concrete_count > 0 ? concrete_count : 0;
    set->Anzahl_Stahl = steel_count > 0 ? steel_count : 0;
    set->Beton = Nullfeld<BetonKlasse>(set->Anzahl_Beton);
    set->Stahl = Nullfeld<MaterialKlasse>(set->Anzahl_Stahl);
    set->Nad = Nullfeld<NadEC2Parameter>(1);
    // A null array is an error just when its count is above 0; a set without concrete or without
    // steel is allowed.
    if ((set->Anzahl_Beton && !set->Beton) || (set->Anzahl_Stahl && !set->Stahl) || !set->Nad)
        return 1;
    Init_EC2_Sicherheitsbeiwerte(1, set->Nad);
    Init_Material_Set(set);
    return 0;
}

// The counts serve as array lengths here, so they must match what was allocated. A cleared entry
// is not an invalid one: Klassenindex 0 is the first catalogue class or grade.
void Init_Material_Set(MaterialSet* set)
{
    if (!set) return;
    set->Normfamilie = set->Normkennung_Variante = set->Normkennung_Oenorm = 0;
    set->Normkennung_EC2 = set->Normkennung_21 = 0;
    set->Bemessungssituation = set->Reserve_1 = set->Betonabzug = 0;
    set->Gamma_C = set->Gamma_S = 0.0;
    set->Gesetz_Art = 0;
    set->Wertigkeit = 0.0;
    set->Nichtlinear = 0;
    set->Grenz_xd = 0.0;
    if (set->Beton) std::memset(set->Beton, 0, sizeof(BetonKlasse) * set->Anzahl_Beton);
    if (set->Stahl) std::memset(set->Stahl, 0, sizeof(MaterialKlasse) * set->Anzahl_Stahl);
}

// Afterwards the counts still show the old numbers while the pointers are null, so the entries
// must not be looped over until the set is created or cleared again.
void Free_Material_Set(MaterialSet* set)
{
    if (!set) return;
    Freigeben(&set->Beton);
    Freigeben(&set->Stahl);
    Freigeben(&set->Nad);
}

void Copy_Material_Set(const MaterialSet* source, MaterialSet* target)
{
    // A set copied onto itself would free its own arrays before reading them.
    if (!source || !target || source == target) return;
    // When memory is short the header values of the source are not taken over either.
    if (Create_Material_Set(target, source->Anzahl_Beton, source->Anzahl_Stahl)) return;
    // The struct assignment below replaces the target's pointers with those of the source. Without
    // parking them here the new arrays would be lost and both sets would own, and later free, the
    // same memory.
    BetonKlasse* beton = target->Beton;
    MaterialKlasse* stahl = target->Stahl;
    NadEC2Parameter* nad = target->Nad;
    *target = *source;
    target->Beton = beton;
    target->Stahl = stahl;
    target->Nad = nad;
    // The source arrays must be as long as its counts say, so a source that was freed but kept its
    // counts cannot be copied.
    if (beton) std::memcpy(beton, source->Beton, sizeof(BetonKlasse) * source->Anzahl_Beton);
    if (stahl) std::memcpy(stahl, source->Stahl, sizeof(MaterialKlasse) * source->Anzahl_Stahl);
    // The target is the first argument here, the reverse of Copy_Material_Set.
    Copy_EC2_Parameter(nad, source->Nad);
}

// A plain assignment is a full copy because the entry holds its name inline and owns no memory.
void Copy_Material_Class(const MaterialKlasse* source, MaterialKlasse* target)
{
    if (source && target) *target = *source;
}

// The null for BETON_FREI is relied on: the law set-up recognises a user concrete by it when it
// picks the name.
const BetonKatalogEintrag* Get_Beton_Katalog(int klasse)
{
    return klasse >= 0 && klasse < BETON_KLASSEN ? &kBeton[klasse] : nullptr;
}

const StahlKatalogEintrag* Get_Stahl_Katalog(int sorte)
{
    return sorte >= 0 && sorte < STAHL_SORTEN ? &kStahl[sorte] : nullptr;
}

double Get_Stahl_Fyk(int sorte)
{
    const StahlKatalogEintrag* s = Get_Stahl_Katalog(sorte);
    return s ? s->fyk : 0.0;
}

// The ratio is applied to the fyk passed in, not to the catalogue's: grade 4 with 500 gives 1.08 ·
// 500 = 540 and εuk 50. For a user grade fyk comes back unchanged and *eps_uk is not written, so
// the caller must preset it.
double Get_Stahl_Ftk(int sorte, double fyk, double* eps_uk)
{
    if (sorte >= 0 && sorte <= 2) {
        if (eps_uk) *eps_uk = 5.0;
        return fyk;
    }
    const StahlKatalogEintrag* s = Get_Stahl_Katalog(sorte);
    if (!s) return fyk;
    if (eps_uk) *eps_uk = s->eps_uk;
    return s->ftk_fyk * fyk;
}

double Get_Stahl_Es(int sorte)
{
    const StahlKatalogEintrag* s = Get_Stahl_Katalog(sorte);
    return s ? s->es : 0.0;
}
