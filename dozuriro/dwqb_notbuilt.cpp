// Thin-walled section calculation: stand-ins until it is built, and the parameter record.
#include "dwqb_notbuilt.h"

#include <cstring>
#include <initializer_list>

#include "juv_heap.h"
#include "juv_notbuilt.h"

namespace {

const char kSource[] = "dwqb_notbuilt.cpp";

DwqbProtokoll g_protokoll = {};

} // namespace

int Compare_DWQB_Parameter(const ProfilParameter* a, const ProfilParameter* b)
{
    if (!a || !b) return a == b ? 0 : (a ? 1 : -1);
    int c = std::memcmp(a, b, PROFIL_PARAMETER_BLOCK);
    if (c != 0 || a->laenge <= 0) return c < 0 ? -1 : (c > 0 ? 1 : 0);
    if (!a->daten || !b->daten) return a->daten == b->daten ? 0 : (a->daten ? 1 : -1);
    c = std::memcmp(a->daten, b->daten, static_cast<size_t>(a->laenge));
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int Copy_DWQB_Parameter(ProfilParameter* destination, const ProfilParameter* source)
{
    if (!destination || !source) return 0;
    if (destination == source) return 1;
    std::memcpy(destination, source, PROFIL_PARAMETER_BLOCK);
    if (destination->laenge <= 0) return 1;
    if (destination->kapazitaet < destination->laenge || !destination->daten) {
        void* grown = JUVRealloc(kSource, __LINE__, "Copy_DWQB_Parameter", destination->daten,
                                 static_cast<size_t>(destination->laenge));
        if (!grown) {
            destination->laenge = 0;
            return 0;
        }
        destination->daten = grown;
        destination->kapazitaet = destination->laenge;
    }
    if (source->daten)
        std::memcpy(destination->daten, source->daten, static_cast<size_t>(destination->laenge));
    else
        std::memset(destination->daten, 0, static_cast<size_t>(destination->laenge));
    return 1;
}

int Free_DWQB_Parameter(ProfilParameter* record)
{
    if (!record || !record->daten) return 0;
    JUVFree(kSource, __LINE__, "Free_DWQB_Parameter", record->daten);
    record->daten = nullptr;
    record->kapazitaet = 0;
    return 0;
}

void Init_DWQB(void)
{
    JUV_NOT_YET_BUILT();
    g_protokoll.inits++;
    g_protokoll.knotenAnzahl = g_protokoll.linienAnzahl = g_protokoll.transformAnzahl = 0;
}

void* Add_DWQB_Knoten(int32_t id, double y, double z)
{
    JUV_NOT_YET_BUILT();
    if (g_protokoll.knotenAnzahl < DWQB_PROTOKOLL_MAX)
        g_protokoll.knoten[g_protokoll.knotenAnzahl++] = {id, y, z};
    return nullptr;
}

void* Add_DWQB_Linie(int32_t id, int32_t kind, int32_t start, int32_t end,
                     const double values[DWQB_LINIE_WERTE])
{
    JUV_NOT_YET_BUILT();
    if (g_protokoll.linienAnzahl < DWQB_PROTOKOLL_MAX) {
        DwqbProtokollLinie& l = g_protokoll.linien[g_protokoll.linienAnzahl++];
        l = {id, kind, start, end, {}};
        if (values) std::memcpy(l.werte, values, sizeof l.werte);
    }
    return nullptr;
}

void* Add_DWQB_Linie_Dicke(int32_t id, int32_t start, int32_t end, double thickness)
{
    const double values[DWQB_LINIE_WERTE] = {thickness, thickness};
    return Add_DWQB_Linie(id, 0, start, end, values);
}

int Transform_DWQB_Knoten(const double move[3])
{
    JUV_NOT_YET_BUILT();
    if (move && g_protokoll.transformAnzahl < 4)
        std::memcpy(g_protokoll.transform[g_protokoll.transformAnzahl], move, 3 * sizeof(double));
    if (move) g_protokoll.transformAnzahl++;
    return 0;
}

int Calc_DWQB_Outline_Extents(double* y_min, double* y_max, double* z_min, double* z_max)
{
    JUV_NOT_YET_BUILT();
    for (double* v : {y_min, y_max, z_min, z_max})
        if (v) *v = 0.0;
    return 0;
}

int Run_DWQB_Calculation(void)
{
    JUV_NOT_YET_BUILT();
    g_protokoll.laeufe++;
    return 1;
}

int Export_DWQB_Querschnittswerte(void)
{
    JUV_NOT_YET_BUILT();
    return 10;
}

int Export_DWQB_Linien_Results(void)
{
    JUV_NOT_YET_BUILT();
    return 11;
}

int Calc_Grundform_Querschnittswerte(int32_t, const float*, double* values, int count)
{
    JUV_NOT_YET_BUILT();
    for (int i = 0; values && i < count; ++i) values[i] = 0.0;
    return -1;
}

int Calc_Profilform_Querschnittswerte(int32_t, const float*, int32_t, ProfilQuerschnittswerte* out)
{
    JUV_NOT_YET_BUILT();
    if (out) *out = ProfilQuerschnittswerte{};
    return 0;
}

const DwqbProtokoll* Get_DWQB_Protokoll(void)
{
    return &g_protokoll;
}

void Clear_DWQB_Protokoll(void)
{
    g_protokoll = DwqbProtokoll{};
}
