// Store of computed temperature fields: matching, storing and the text stream of the store.
#include "stbem/fire/temperaturprofile.h"

#include <cmath>
#include <cstring>

#include "stbnch/proofs/brand.h"
#include "stbnch/proofs/heat.h"
#include "juvlib/juv_heap.h"
#include "platform/msvcrt/msvcrt.h"
#include "itools/tool_strings.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

// Slots 0 to g_count - 1 are filled in order and searched. Slots at or above g_count can still own
// point arrays from an earlier round, so a slot is freed before reuse and clearing must visit the
// whole array.
BrandRecord g_slots[TEMPERATURPROFILE_MAX];
int g_count = 0;

// Both the count and the pointer are needed, since a field can carry a count of 0 or lack its
// array after a failed allocation.
bool Hat_Punkte(const Temperaturfeld& f) { return f.pointCount > 0 && f.points; }

// The arguments are not interchangeable: a is the request, s the stored record. Integer inputs
// must be equal, while real inputs may differ by less than a tolerance, because values that went
// through the text stream come back rounded.
bool Passt(const BrandRecord& a, const BrandRecord& s)
{
    if (a.sectionKind != s.sectionKind || a.exposure != s.exposure ||
        a.duration != s.duration || a.zoneCount != s.zoneCount || a.aggregate != s.aggregate ||
        a.conductivityLimit != s.conductivityLimit || a.concreteModel != s.concreteModel ||
        a.refinement != s.refinement || a.reserved != s.reserved ||
        a.conductivityMode != s.conductivityMode || a.strengthClass != s.strengthClass)
        return false;
    // Strictly less than: with tolerance 0.1, 300.0 matches 300.05 but not 300.2. A NaN on either
    // side makes the comparison false, so it matches nothing.
    auto nah = [](double x, double y, double tol) { return std::fabs(x - y) < tol; };
    if (!nah(a.dimension1, s.dimension1, 0.1) || !nah(a.dimension2, s.dimension2, 0.1) ||
        !nah(a.flangeWidth, s.flangeWidth, 0.1) ||
        !nah(a.flangeThickness, s.flangeThickness, 0.1))
        return false;
    if (!nah(a.density, s.density, 0.001) || !nah(a.convection, s.convection, 0.001) ||
        !nah(a.emissivity, s.emissivity, 0.001) || !nah(a.moisture, s.moisture, 0.001) ||
        !nah(a.conductivityFactor, s.conductivityFactor, 0.001))
        return false;
    // A negative status in the request accepts a stored field of any status; from 0 up it must be
    // equal.
    if (a.field.status >= 0 && a.field.status != s.field.status) return false;
    return Hat_Punkte(s.field);
}

// The inputs that determine a field.
void Copy_Eingaben(BrandRecord* d, const BrandRecord& s)
{
    // These are the same inputs that Passt compares and the text stream carries. A new input has
    // to be added here, in Passt and in both the writer and the reader, or different sections
    // would share one field.
    d->sectionKind = s.sectionKind;
    d->exposure = s.exposure;
    d->duration = s.duration;
    d->zoneCount = s.zoneCount;
    d->aggregate = s.aggregate;
    d->conductivityLimit = s.conductivityLimit;
    d->concreteModel = s.concreteModel;
    d->refinement = s.refinement;
    d->reserved = s.reserved;
    d->conductivityMode = s.conductivityMode;
    d->strengthClass = s.strengthClass;
    d->dimension1 = s.dimension1;
    d->dimension2 = s.dimension2;
    d->flangeWidth = s.flangeWidth;
    d->flangeThickness = s.flangeThickness;
    d->density = s.density;
    d->convection = s.convection;
    d->emissivity = s.emissivity;
    d->moisture = s.moisture;
    d->conductivityFactor = s.conductivityFactor;
}

// Values and points of a field into a destination whose array holds the source's points.
void Copy_Feld_Werte(Temperaturfeld* d, const Temperaturfeld& s)
{
    // The destination's pointer is left alone, so each side keeps its own array. The caller must
    // have sized that array beforehand, as nothing is checked here.
    d->status = s.status;
    d->pointCount = s.pointCount;
    d->dy = s.dy;
    d->dz = s.dz;
    d->timeStep = s.timeStep;
    d->orientation = s.orientation;
    if (Hat_Punkte(s)) std::memcpy(d->points, s.points, sizeof(TemperaturPunkt) * s.pointCount);
}

TemperaturPunkt* Resize_Punkte(TemperaturPunkt* p, int n)
{
    // The result may be null. Callers check it before overwriting their own pointer, so that the
    // old array is not lost.
    return static_cast<TemperaturPunkt*>(JUV_REALLOC(p, sizeof(TemperaturPunkt) * n));
}

// Besides the indices 0 to n - 1, the value -1 is admitted. With n = 4, 3 passes and 4 is refused.
bool Nachbar_Gueltig(int k, int n) { return k >= -1 && k < n; }

void Verwerfen(Temperaturfeld* field)
{
    // Pointer and count are reset together, so Hat_Punkte turns false and a second call frees
    // nothing.
    if (field->points) JUV_FREE(field->points);
    field->points = nullptr;
    field->pointCount = 0;
}

}  // namespace

int Find_Temperaturprofil(BrandRecord* record)
{
    if (!record) return 0;
    // The first match wins. The record keeps its own inputs, even where they differ within the
    // tolerances, and receives only the field, including the stored status.
    for (int i = 0; i < g_count; ++i) {
        const BrandRecord& s = g_slots[i];
        if (!Passt(*record, s)) continue;
        // The caller gets its own copy of the points, so later reuse of the slot does not touch
        // it. A failed allocation is reported like a missing match and leaves the record's field
        // as it was.
        TemperaturPunkt* p = Resize_Punkte(record->field.points, s.field.pointCount);
        if (!p) return 0;
        record->field.points = p;
        Copy_Feld_Werte(&record->field, s.field);
        return 1;
    }
    return 0;
}

int Store_Temperaturprofil(const BrandRecord* record)
{
    if (!record || !Hat_Punkte(record->field)) return 0;
    // A full store starts again at slot 0. With the count back at 0, the older records are no
    // longer found, although their arrays stay with their slots until reuse or clearing.
    if (g_count >= TEMPERATURPROFILE_MAX) g_count = 0;
    BrandRecord* slot = &g_slots[g_count];
    Free_Brand_Record(slot);
    Copy_Eingaben(slot, *record);
    const Temperaturfeld& f = record->field;
    slot->field.points =
        static_cast<TemperaturPunkt*>(JUV_CALLOC(f.pointCount, sizeof(TemperaturPunkt)));
    if (slot->field.points) {
        Copy_Feld_Werte(&slot->field, f);
    } else {
        // Without memory for the points, the slot keeps the inputs and the scalar field values but
        // gets a point count of 0. It still counts as an entry, yet Passt never matches it.
        Temperaturfeld leer = f;
        leer.pointCount = 0;
        leer.points = nullptr;
        Copy_Feld_Werte(&slot->field, leer);
    }
    ++g_count;
    return 1;
}

int Find_Or_Store_Temperaturprofil(BrandRecord* record)
{
    // The return value is 0 when a stored field was found and 1 otherwise, also when the record is
    // null or has no points and nothing is stored.
    if (Find_Temperaturprofil(record)) return 0;
    if (record && Hat_Punkte(record->field)) Store_Temperaturprofil(record);
    return 1;
}

int Get_Temperaturprofil_Status(void)
{
    // -1 stands for an empty store as well as for mixed statuses; otherwise the status shared by
    // all entries is returned.
    if (g_count <= 0) return -1;
    const int status = g_slots[0].field.status;
    for (int i = 1; i < g_count; ++i)
        if (g_slots[i].field.status != status) return -1;
    return status;
}

int Get_Temperaturprofil_Anzahl(void) { return g_count; }

void Clear_Temperaturprofile(void)
{
    for (BrandRecord& slot : g_slots) Free_Brand_Record(&slot);
    g_count = 0;
}

void Ask_Clear_Temperaturprofile(void)
{
    if (g_count <= 0) return;
    char line[96];
    crt_snprintf(line, sizeof line, "Es befinden sich %d Temperaturprofile im Programmspeicher.",
                 g_count);
    Init_Message();
    Fill_Message(line);
    Fill_Message("Sollen alle gespeicherten Temperaturprofile gelöscht werden?");
    if (Answer_is_Yes(0)) Clear_Temperaturprofile();
}

int Write_Temperaturprofile(FILE* stream)
{
    if (!stream) return 1;
    // Asked before the count is written: a yes empties the store, and the count in the stream must
    // agree with the records that follow. The question comes from 6 entries on.
    if (g_count > 5) Ask_Clear_Temperaturprofile();
    if (crt_fprintf(stream, " %d\n", g_count) < 0) return 0;
    int result = 0;
    for (int i = 0; i < g_count; ++i) {
        char token[32];
        crt_snprintf(token, sizeof token, "#TEMP_%d", i);
        if (crt_fprintf(stream, "%s\n", token) < 0) return result;
        result = Write_Temperaturprofil(stream, &g_slots[i]);
    }
    return result;
}

int Read_Temperaturprofile(FILE* stream)
{
    if (!stream) return 1;
    int count = 0;
    if (std::fscanf(stream, "%d", &count) != 1) return 0;
    // The count is bounded by the store size before any record is read.
    if (count < 0 || count > TEMPERATURPROFILE_MAX) return 0;
    int result = count == 0 ? 1 : 0;
    BrandRecord scratch{};
    for (int i = 0; i < count; ++i) {
        char token[64];
        if (std::fscanf(stream, "%63s", token) != 1) break;
        if (token[0] != '#') continue;
        Free_Brand_Record(&scratch);
        result = Read_Temperaturprofil(stream, &scratch);
        // Entries are added to those already in memory, and one that matches a stored field is
        // skipped. Storing makes a copy, so scratch keeps its own array and must be freed each
        // round and at the end.
        if (result == 1 && !Find_Temperaturprofil(&scratch)) Store_Temperaturprofil(&scratch);
    }
    Free_Brand_Record(&scratch);
    return result;
}

int Write_Temperaturprofil(FILE* stream, const BrandRecord* r)
{
    if (!r) return 0;
    if (!stream) return 1;
    // The order of values is the file format and must stay in step with Read_Temperaturprofil. Six
    // decimals are written, so 0.1234567 returns as 0.123457, well within the tolerances of Passt.
    if (crt_fprintf(stream, " %d %lf %lf %d %d %lf %d %lf %lf %lf %d %d %d %d %d\n",
                    r->sectionKind, r->dimension1, r->dimension2, r->zoneCount, r->exposure,
                    r->moisture, r->duration, r->density, r->convection, r->emissivity,
                    r->aggregate, r->conductivityLimit, r->concreteModel, r->refinement,
                    r->strengthClass) < 0)
        return 0;
    if (crt_fprintf(stream, " %d %lf %d", r->conductivityMode, r->conductivityFactor,
                    r->reserved) < 0)
        return 0;
    if (crt_fprintf(stream, " %lf %lf\n", r->flangeWidth, r->flangeThickness) < 0) return 0;
    return Write_Temperaturfeld(stream, &r->field);
}

int Read_Temperaturprofil(FILE* stream, BrandRecord* r)
{
    if (!r) return 0;
    if (!stream) return 1;
    if (std::fscanf(stream, " %d %lf %lf %d %d %lf %d %lf %lf %lf %d %d %d %d %d",
                    &r->sectionKind, &r->dimension1, &r->dimension2, &r->zoneCount,
                    &r->exposure, &r->moisture, &r->duration, &r->density, &r->convection,
                    &r->emissivity, &r->aggregate, &r->conductivityLimit, &r->concreteModel,
                    &r->refinement, &r->strengthClass) != 15)
        return 0;
    if (std::fscanf(stream, " %d %lf %d", &r->conductivityMode, &r->conductivityFactor,
                    &r->reserved) != 3)
        return 0;
    if (std::fscanf(stream, " %lf %lf", &r->flangeWidth, &r->flangeThickness) != 2) return 0;
    // A NaN or an infinite value would match no section and heat nothing right: refused.
    const double werte[9] = {r->dimension1, r->dimension2,         r->moisture,    r->density,        r->convection,
                             r->emissivity, r->conductivityFactor, r->flangeWidth, r->flangeThickness};
    // Needed because scanf accepts words such as nan and inf as valid numbers.
    if (!All_Finite(werte, 9)) return 0;
    return Read_Temperaturfeld(stream, &r->field);
}

int Write_Temperaturfeld(FILE* stream, const Temperaturfeld* f)
{
    if (!f) return 0;
    if (!stream) return 1;
    // A field without its array is written with count 0, so the header never announces points that
    // do not follow.
    const int n = Hat_Punkte(*f) ? f->pointCount : 0;
    if (crt_fprintf(stream, " %d %d %d %lf %lf %lf\n", f->status, n, f->orientation, f->dy, f->dz,
                    f->timeStep) < 0)
        return 0;
    for (int i = 0; i < n; ++i) {
        const TemperaturPunkt& p = f->points[i];
        if (crt_fprintf(stream, " %d %d %d %lf %lf %lf %d %d %d %d\n", p.number, p.flags, p.state,
                        p.y, p.z, p.temperature, p.left, p.right, p.up, p.down) < 0)
            return 0;
    }
    return 1;
}

int Read_Temperaturfeld(FILE* stream, Temperaturfeld* f)
{
    if (!f) return 0;
    if (!stream) return 1;
    int n = 0;
    if (std::fscanf(stream, " %d %d %d %lf %lf %lf", &f->status, &n, &f->orientation, &f->dy,
                    &f->dz, &f->timeStep) != 6)
        return 0;
    // The old points go as soon as the new header is read, so they never stand beside new step
    // values.
    Verwerfen(f);
    const double schritte[3] = {f->dy, f->dz, f->timeStep};
    if (!All_Finite(schritte, 3)) return 0;
    if (n < 1) return 1;
    if (n > TEMPERATURFELD_MAX_PUNKTE) return 0;
    f->points = static_cast<TemperaturPunkt*>(JUV_CALLOC(n, sizeof(TemperaturPunkt)));
    TemperaturPunkt dummy;
    for (int i = 0; i < n; ++i) {
        // If the allocation failed, the points are still read into dummy, which leaves the stream
        // at the start of the next record. The field then ends without points and the result is
        // still 1.
        TemperaturPunkt& p = f->points ? f->points[i] : dummy;
        if (std::fscanf(stream, " %d %d %d %lf %lf %lf %d %d %d %d", &p.number, &p.flags,
                        &p.state, &p.y, &p.z, &p.temperature, &p.left, &p.right, &p.up,
                        &p.down) != 10 ||
            !std::isfinite(p.y) || !std::isfinite(p.z) || !std::isfinite(p.temperature) ||
            (f->points && !(Nachbar_Gueltig(p.left, n) && Nachbar_Gueltig(p.right, n) &&
                            Nachbar_Gueltig(p.up, n) && Nachbar_Gueltig(p.down, n)))) {
            Verwerfen(f);
            return 0;
        }
    }
    // The count is set only after all points have passed, so a partly read array is never visible
    // as a valid field.
    if (f->points) f->pointCount = n;
    return 1;
}

int Copy_Temperaturfeld(Temperaturfeld* d, const Temperaturfeld* s)
{
    if (!d || !s) return 0;
    // The array grows only when needed: 50 points fit into one holding 80. The destination's
    // pointCount serves as its known capacity, so after that copy it counts as 50.
    if (Hat_Punkte(*s) && (!d->points || d->pointCount < s->pointCount)) {
        TemperaturPunkt* p = Resize_Punkte(d->points, s->pointCount);
        if (!p) return 0;
        d->points = p;
    }
    Copy_Feld_Werte(d, *s);
    return 1;
}

void Register_Temperaturprofilspeicher(void)
{
    // The order is find, then store. Calls through BrandProfilspeicher then work on the same slots
    // as direct calls.
    BrandProfilspeicher = {Find_Temperaturprofil, Store_Temperaturprofil};
}
