// Records of the fire design: clearing a field, a design case and its results.
#include "stbnch/proofs/brand_record.h"

#include "juvlib/juv_heap.h"

namespace {

// Releases the heap blocks owned by the fire design records and zeroes their values.
// Free_Brand_Record goes through Clear_Brand_Ergebnisse, which goes through Clear_Temperaturfeld.
// A record must be zeroed before its first clearing, since a pointer that is not null gets freed.
int g_ausschluss = 0;

void Free_Block(void* p)
{
    if (p) JUV_FREE(p);
}

}  // namespace

void Clear_Temperaturfeld(Temperaturfeld* field)
{
    if (!field) return;
    Free_Block(field->points);
    *field = Temperaturfeld{};
}

void Clear_Brand_Ergebnisse(BrandRecord* record)
{
    if (!record) return;
    Clear_Temperaturfeld(&record->field);
    Free_Block(record->zoneTemperatures);
    Free_Block(record->zoneReductions);
    // Nulling the pointers lets the record be cleared twice without a double free.
    record->zoneTemperatures = nullptr;
    record->zoneReductions = nullptr;
    record->damagedDepth = record->zoneReduction = record->zoneTemperature = 0.0;
    record->zoneLength = record->levelM = record->temperatureM = record->reductionM = 0.0;
    record->governingTemperature = record->governingReduction = 0.0;
}

void Free_Brand_Record(BrandRecord* record)
{
    if (!record) return;
    // Must come before the reset, which overwrites the pointers.
    Clear_Brand_Ergebnisse(record);
    *record = BrandRecord{};
}

int Get_Brand_Ausschluss(void) { return g_ausschluss; }

void Set_Brand_Ausschluss(int selector) { g_ausschluss = selector; }
