// The record of one uniaxial design case: initialisation, reset between cases and the arrays of
// force, element and result records on the tracked heap.
#include "stbnch/section/calc15_record.h"

#include <cstddef>
#include <cstring>
#include <initializer_list>

#include "juvlib/juv_heap.h"

namespace {

const char kQuelle[] = "calc_15";

// Zeroes the fields from `from` up to (not including) `to`.
void Null(Calc15Record* r, size_t from, size_t to)
{
    std::memset(reinterpret_cast<char*>(r) + from, 0, to - from);
}

void Leeren(Calc15Lastsatz* s)
{
    s->Anzahl = 0;
    s->Kraefte = nullptr;
    s->Anzahl_Elemente = 0;
    s->Elementkraefte = nullptr;
}

// The inputs from Umschnuert to Vorgabe_Alte_Norm and the proof steps' values, except the material set, the main force set and
// the proof force sets, with the driver's three fields kept.
void Eingaben_Zuruecksetzen(Calc15Record* r)
{
    const double buegelwinkel = r->Buegelwinkel;
    const int32_t betongrenze = r->Betongrenze_Absolut;
    Null(r, offsetof(Calc15Record, Umschnuert), offsetof(Calc15Record, Materialien));
    Null(r, offsetof(Calc15Record, Berechnungsart), offsetof(Calc15Record, Lastsatz_Riss));
    Null(r, offsetof(Calc15Record, Dehnung_Vorgabe_1), offsetof(Calc15Record, Mindestbewehrungsgrad));
    r->Buegelwinkel = buegelwinkel;
    r->Betongrenze_Absolut = betongrenze;
    r->Riss_Schalter = r->Ermuedung_Schalter = r->Spannung_Schalter = r->Dichtheit_Schalter = 1;
    std::memset(&r->Nachweiswerte, 0, sizeof r->Nachweiswerte);
}

template <typename T>
int Alloc(T** p, int n, int line)
{
    if (*p) JUVFree(kQuelle, line, __func__, *p);
    *p = static_cast<T*>(JUVCalloc(kQuelle, line, __func__, n > 1 ? n : 1, sizeof(T)));
    return *p ? -1 : 1;
}

template <typename T>
int Free(T** p, int line)
{
    if (!*p) return 0;
    JUVFree(kQuelle, line, __func__, *p);
    *p = nullptr;
    return 0;
}

}  // namespace

int Is_Leere_Kraft(const Calc15Kraft* k)
{
    for (int i : {1, 2, 4, 5, 7, 8})
        if (k->w[i] != 0.0) return 0;
    return 1;
}

void Reset_Calc15_Ergebnis(Calc15Ergebnis* e)
{
    std::memset(e, 0, sizeof *e);
    e->schub_3[13] = e->schub_3[14] = e->schub_3[15] = -1.0;
}

void Init_Calc15_Record(Calc15Record* r)
{
    Eingaben_Zuruecksetzen(r);
    for (Calc15Lastsatz* s : {&r->Lastsatz_Riss, &r->Lastsatz_Ermuedung, &r->Lastsatz_Spannung,
                              &r->Lastsatz_Dichtheit, &r->Lastsatz_Brand})
        Leeren(s);
}

void Reset_Calc15_Record(Calc15Record* r) { Eingaben_Zuruecksetzen(r); }

int Alloc_Calc15_Schnittgroessen(Calc15Kraft** p, int n) { return Alloc(p, n, __LINE__); }
int Free_Calc15_Schnittgroessen(Calc15Kraft** p) { return Free(p, __LINE__); }
int Alloc_Calc15_Elementkraefte(Calc15Elementkraft** p, int n) { return Alloc(p, n, __LINE__); }
int Free_Calc15_Elementkraefte(Calc15Elementkraft** p) { return Free(p, __LINE__); }

int Alloc_Calc15_Ergebnisse(Calc15Ergebnis** p, int n)
{
    const int count = n > 1 ? n : 1;
    auto* neu = static_cast<Calc15Ergebnis*>(
        JUVCalloc(kQuelle, __LINE__, __func__, count, sizeof(Calc15Ergebnis)));
    if (!neu) return 1;
    for (int i = 0; i < count; ++i) Reset_Calc15_Ergebnis(&neu[i]);
    if (*p) JUVFree(kQuelle, __LINE__, __func__, *p);
    *p = neu;
    return -1;
}

int Free_Calc15_Ergebnisse(Calc15Ergebnis** p) { return Free(p, __LINE__); }

int Free_Calc15_Lastsatz(Calc15Lastsatz* set)
{
    Free(&set->Elementkraefte, __LINE__);
    Free(&set->Kraefte, __LINE__);
    set->Anzahl = 0;
    set->Anzahl_Elemente = 0;
    return 0;
}
