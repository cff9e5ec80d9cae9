// The record of one biaxial design case: initialisation, reset between cases and the arrays of
// force and result records on the tracked heap.
#include "stbnch/section/calc21_record.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "juvlib/juv_heap.h"

namespace {

const char kQuelle[] = "calc_21";

// Zeroes the fields from `from` up to (not including) `to`.
void Null(Calc21Record* r, size_t from, size_t to)
{
    // Works on bytes between two member offsets, so the declaration order in Calc21Record decides
    // what is cleared: a new field placed inside a range is zeroed with it.
    std::memset(reinterpret_cast<char*>(r) + from, 0, to - from);
}

// Sets the defaults that are not zero, so it has to run after the clearing. The displaced group
// starts at -1 because 0 is a valid slot.
void Vorgaben(Calc21Record* r)
{
    for (Calc21Gruppe& g : r->Gruppen) g.Startgewicht = 1.0;
    r->Riss_Worte[3] = 1;
    r->Ermuedung_Option = 1;
    r->Spannung_Option = 1;
    r->gruppe_verdraengt = -1;
}

}  // namespace

// Both variables are shared by all records and keep their value from case to case until they are
// set again.
double Rissnachweis_Kraftfaktor_21 = 0.7;
int32_t Bemessung_Analyseart = 0;

bool Is_Calc21_Eckbewehrung(const Calc21Record* r)
{
    if (r->Querschnittstyp == Q21_RECHTECK) return r->Bewehrungsanordnung == 0 || r->Bewehrungsanordnung == 1;
    if (r->Querschnittstyp == Q21_PLATTENBALKEN || r->Querschnittstyp == Q21_I) return r->Bewehrungsanordnung != 0;
    return false;
}

// Flange widths are read only for types that have them; otherwise an unused width of 0 would
// become the minimum.
double Get_Calc21_Kleinste_Breite(const Calc21Record* r)
{
    double b = r->Breite;
    if (r->Querschnittstyp == Q21_PLATTENBALKEN || r->Querschnittstyp == Q21_I) b = std::min(b, r->Flanschbreite_Oben);
    if (r->Querschnittstyp == Q21_I) b = std::min(b, r->Flanschbreite_Unten);
    return b;
}

int Get_Calc21_Verdraengt(const Calc21Record* r, int n)
{
    const int erster = r->gruppe_verdraengt;
    // The whole run of n slots must fit: with n = 4 the first may be at most 131, which occupies
    // 131 to 134.
    return erster >= 0 && erster <= CALC21_MAX_SLOTS - std::max(n, 0) ? erster : -1;
}

void Reset_Calc21_Nachweisergebnisse(Calc21Record* r)
{
    for (Calc21Gruppenergebnis& g : r->Gruppenergebnisse) {
        std::memset(&g, 0, sizeof g);
        g.massgebend_spannung = g.massgebend_riss = -1;
    }
    // Clears everything from sigma_c_min to the end of the record, so the proof results must
    // remain its last fields.
    Null(r, offsetof(Calc21Record, sigma_c_min), sizeof *r);
}

void Reset_Calc21_Ergebnis(Calc21Ergebnis* e)
{
    if (!e) return;
    std::memset(e, 0, sizeof *e);
    e->schub[2] = e->schub[3] = -1.0;
}

// Overwrites the pointers without freeing anything; a record that still owns arrays must release
// them first.
void Init_Calc21_Record(Calc21Record* r)
{
    std::memset(r, 0, sizeof *r);
    Vorgaben(r);
}

// The gaps between the four ranges are what survives, mainly pointers and the arrays they own. The
// end of each range is exclusive and names the first field kept. The proof results in the tail
// need Reset_Calc21_Nachweisergebnisse.
void Reset_Calc21_Record(Calc21Record* r)
{
    Null(r, offsetof(Calc21Record, Querschnittstyp), offsetof(Calc21Record, Polygonmodell));
    Null(r, offsetof(Calc21Record, Reserve_Querschnitt), offsetof(Calc21Record, Materialien));
    Null(r, offsetof(Calc21Record, Berechnungsart), offsetof(Calc21Record, Riss_Schnittgroessen));
    Null(r, offsetof(Calc21Record, Bewehrungsgrad_Min), offsetof(Calc21Record, Ergebnisse));
    Vorgaben(r);
}

int Free_Calc21_Feld(void** slot)
{
    if (!slot) return 0;
    JUVFree(kQuelle, __LINE__, __func__, *slot);
    *slot = nullptr;
    return 0;
}

int Alloc_Calc21_Schnittgroessen(Calc21Feld* f, int n)
{
    const int anzahl = n > 1 ? n : 1;
    // The old records go first, so they are lost even if the allocation fails; the count is then
    // 0. Success and failure are both nonzero, so callers must compare the value.
    Free_Calc21_Feld(&f->Daten);
    f->Daten = JUVCalloc(kQuelle, __LINE__, __func__, anzahl, sizeof(Calc21Schnittgroesse));
    f->Anzahl = f->Daten ? anzahl : 0;
    return f->Daten ? -1 : 1;
}

int Alloc_Calc21_Ergebnisse(Calc21Ergebnis** slot, int n)
{
    const int anzahl = n > 1 ? n : 1;
    auto* neu = static_cast<Calc21Ergebnis*>(JUVCalloc(kQuelle, __LINE__, __func__, anzahl, sizeof(Calc21Ergebnis)));
    if (!neu) return 1;
    // Zeroed memory is not enough here, because the strut angles have to start at -1.
    for (int i = 0; i < anzahl; ++i) Reset_Calc21_Ergebnis(&neu[i]);
    // The old array is freed only once the new one is ready, so a failure leaves the slot as it
    // was.
    if (*slot) JUVFree(kQuelle, __LINE__, __func__, *slot);
    *slot = neu;
    return -1;
}

// Pointer and count are cleared together; the kind word Art stays.
void Free_Calc21_Schnittgroessen(Calc21Feld* f)
{
    Free_Calc21_Feld(&f->Daten);
    f->Anzahl = 0;
}

void Free_Calc21_Ergebnisse(Calc21Ergebnis** slot)
{
    if (*slot) JUVFree(kQuelle, __LINE__, __func__, *slot);
    *slot = nullptr;
}

Calc21Schnittgroesse* Get_Calc21_Schnittgroessen(const Calc21Feld* f)
{
    return static_cast<Calc21Schnittgroesse*>(f->Daten);
}
