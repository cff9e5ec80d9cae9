// Point tables of the system file, point windows and the section-maxima store.
#include "dozuriro/extraction/appextr_points.h"

#include <sys/types.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "dozuriro/extraction/appcalc.h"
#include "juvlib/juv_heap.h"

// Fills the point tables in XtrPunkte from the system stream and shows slices of them through
// windows, which are views into the same arrays. Read_Xtr_System drops the old tables, reads
// section points and then nodes into record sets, builds a sorted number table for each and
// finally opens both windows to the full range. The second half keeps running maxima per section
// point in XtrSchnittmaxima. Its segments come from the section window at setup, and single-point
// access adds the current window start to the index, so tables and window must be in place first.
// These globals are used without locking.
ExtraktionsVorgaben XtrVorgaben = {1, 5};
XtrPunktTabellen XtrPunkte = {};
int32_t ErsterStapelpunkt = 0;
Schnittmaxima XtrSchnittmaxima = {SCHNITTMAXIMA_LEER, 0, 0, nullptr, nullptr};

namespace {

// Largest block taken for one table (the heap keeps block sizes in 32 bits).
const int64_t kAllocMax = 0x7ffffff0;

// At least one element is requested, so n = 0 still gives a real block; null means a negative n, a
// block above kAllocMax or missing memory. The contents are not cleared, so each caller has to
// initialise them.
template <class T>
T* Alloc_Array(int64_t n)
{
    if (n < 0) return nullptr;
    const int64_t bytes = std::max<int64_t>(n, 1) * static_cast<int64_t>(sizeof(T));
    if (bytes > kAllocMax) return nullptr;
    return static_cast<T*>(JUV_MALLOC(static_cast<size_t>(bytes)));
}

// The stream with the bytes it can still deliver; every count is checked against them before
// it sizes anything.
struct Source {
    FILE* fp;
    int64_t left;

    // `left` shrinks only after a successful read, which keeps it in step with the stream
    // position. After the first failure the readers give up and do not touch the stream again.
    int Int(int32_t* v)
    {
        if (left < 4 || !Get_Xtr_Int32(fp, v)) return 0;
        left -= 4;
        return 1;
    }
    int Float(float* v)
    {
        if (left < 4 || !Get_Xtr_Float(fp, v)) return 0;
        left -= 4;
        return 1;
    }
    int Bytes(unsigned char* buf, int32_t n)
    {
        // The byte budget is tested first, so a length beyond the end of the stream fails before
        // fread starts. n must not be negative; Read_Records calls this only for lengths above 0.
        if (left < n || std::fread(buf, 1, n, fp) != static_cast<size_t>(n)) return 0;
        left -= n;
        return 1;
    }
    // Room for `count` items of at least `bytes` bytes each.
    bool Fits(int64_t count, int64_t bytes) const { return count >= 0 && count * bytes <= left; }
};

// Measures the rest of the stream by seeking to its end and back. A stream that cannot be
// positioned gets INT64_MAX, so the budget never limits it and only the reads themselves can fail.
int64_t Bytes_Left(FILE* fp)
{
    const off_t here = ftello(fp);
    if (here < 0 || fseeko(fp, 0, SEEK_END) != 0) return INT64_MAX;
    const off_t end = ftello(fp);
    // If the old position cannot be restored, a budget of 0 makes the next read fail instead of
    // reading from the wrong place.
    if (fseeko(fp, here, SEEK_SET) != 0) return 0;
    return end >= here ? static_cast<int64_t>(end - here) : 0;
}

// The byte blocks go first because their addresses are held in f->bloecke. `count` must be the
// number of complete records, and f must be the owning set, not a window view. Zeroing at the end
// leaves no stale pointers behind.
void Free_Felder(XtrPunktFelder* f, int32_t count)
{
    if (f->bloecke)
        for (int32_t i = 0; i < count; ++i) JUV_FREE(f->bloecke[i]);
    JUV_FREE(f->stabIndex);
    JUV_FREE(f->detailNr);
    JUV_FREE(f->detailPos);
    JUV_FREE(f->exportNr);
    JUV_FREE(f->exportPos);
    JUV_FREE(f->koordinaten);
    JUV_FREE(f->bloecke);
    JUV_FREE(f->blockLaenge);
    std::memset(f, 0, sizeof *f);
}

// Window view of the arrays: every pointer advanced by start (coordinates by start x coords).
void Shift_Felder(XtrPunktFelder* view, const XtrPunktFelder& all, int32_t start, int32_t coords)
{
    // Null arrays stay null instead of becoming small invalid addresses. The view owns nothing and
    // goes stale as soon as the underlying tables are freed or read again.
    auto at = [start](auto* p) { return p ? p + start : p; };
    view->stabIndex = at(all.stabIndex);
    view->detailNr = at(all.detailNr);
    view->detailPos = at(all.detailPos);
    view->exportNr = at(all.exportNr);
    view->exportPos = at(all.exportPos);
    view->koordinaten =
        all.koordinaten ? all.koordinaten + static_cast<int64_t>(start) * coords : nullptr;
    view->bloecke = at(all.bloecke);
    view->blockLaenge = at(all.blockLaenge);
}

// Window (start, count) of n points by the window rule.
void Window_Of(int first, int count, int32_t n, int32_t* start, int32_t* size)
{
    // Held in 64 bits so that first + count cannot overflow. With n = 10: (-3, 5) gives start 0
    // and size 2, (8, 5) gives start 8 and size 2, (12, 5) gives start 10 and size 0.
    const int64_t c = std::max(count, 0);
    if (first < 0) {
        *start = 0;
        *size = static_cast<int32_t>(std::max<int64_t>(std::min<int64_t>(n, first + c), 0));
    } else if (first < n) {
        *start = first;
        *size = static_cast<int32_t>(std::min<int64_t>(c, static_cast<int64_t>(n) - first));
    } else {
        *start = n;
        *size = 0;
    }
}

// One set of records (section points or nodes) as it is read.
struct RecordSet {
    // done never exceeds count. The public tables later take done as their length, so a record
    // counts only once all its parts have been read.
    int32_t count = 0;     // announced
    int32_t done = 0;      // complete records
    int32_t coords = 0;
    int32_t capacity = 0;  // runs that may be recorded
    XtrPunktFelder f = {};
    int32_t* numbers = nullptr;                     // number as read
    std::vector<std::pair<int32_t, int32_t>> runs;  // (number, run position)
};

// Allocates the arrays of n records: detail and export -1, no blocks.
int Alloc_Records(RecordSet* s)
{
    const int64_t n = s->count;
    s->numbers = Alloc_Array<int32_t>(n);
    s->f.stabIndex = Alloc_Array<int32_t>(n);
    s->f.detailNr = Alloc_Array<int32_t>(n);
    s->f.detailPos = Alloc_Array<int32_t>(n);
    s->f.exportNr = Alloc_Array<int32_t>(n);
    s->f.exportPos = Alloc_Array<int32_t>(n);
    // The extra float keeps the array non-empty when coords is 0.
    s->f.koordinaten = Alloc_Array<float>(n * s->coords + 1);
    s->f.bloecke = Alloc_Array<unsigned char*>(n);
    s->f.blockLaenge = Alloc_Array<int32_t>(n);
    if (!s->numbers || !s->f.stabIndex || !s->f.detailNr || !s->f.detailPos || !s->f.exportNr ||
        !s->f.exportPos || !s->f.koordinaten || !s->f.bloecke || !s->f.blockLaenge)
        return 0;
    // The -1 values matter beyond reading: points without an assignment keep them, and so does
    // stabIndex when Finish_Records cannot build its table.
    for (int64_t i = 0; i < n; ++i) {
        s->numbers[i] = 0;
        s->f.stabIndex[i] = -1;
        s->f.detailNr[i] = s->f.detailPos[i] = -1;
        s->f.exportNr[i] = s->f.exportPos[i] = -1;
        s->f.bloecke[i] = nullptr;
        s->f.blockLaenge[i] = 0;
    }
    std::memset(s->f.koordinaten, 0, sizeof(float) * static_cast<size_t>(n * s->coords + 1));
    return 1;
}

// Records, then (for count > 0) the assignment list. `absolute` keys the runs by the absolute
// value of the number (section points); nodes use it as read.
int Read_Records(Source* src, RecordSet* s, bool blocks, bool absolute)
{
    // Smallest size of one record: number, coordinates and, with blocks, a length word. One
    // coordinate plus blocks gives 4 + 4 + 4 = 12 bytes. Testing count against this before
    // allocating stops a damaged count from requesting huge arrays.
    const int64_t min_bytes = 4 + 4 * static_cast<int64_t>(s->coords) + (blocks ? 4 : 0);
    if (!src->Fits(s->count, min_bytes)) return 0;
    // An empty set ends here, before the assignment list: the stream then holds no pair count for
    // it.
    if (s->count == 0) return 1;
    if (!Alloc_Records(s)) return 0;
    bool have_prev = false;
    int32_t prev = 0;
    for (int32_t i = 0; i < s->count; ++i) {
        int32_t nr;
        if (!src->Int(&nr)) return 0;
        // Negating INT32_MIN would overflow, so such a number ends the read before the key is
        // formed.
        if (absolute && nr == INT32_MIN) return 0;  // a number without an absolute value
        const int32_t key = absolute ? (nr < 0 ? -nr : nr) : nr;
        float* xyz = s->f.koordinaten + static_cast<int64_t>(i) * s->coords;
        for (int32_t c = 0; c < s->coords; ++c)
            if (!src->Float(&xyz[c])) return 0;
        if (blocks) {
            int32_t len;
            if (!src->Int(&len)) return 0;
            if (len > 0) {
                if (!src->Fits(len, 1)) return 0;
                unsigned char* b = Alloc_Array<unsigned char>(len);
                if (!b) return 0;
                if (!src->Bytes(b, len)) {
                    JUV_FREE(b);
                    return 0;
                }
                s->f.bloecke[i] = b;
                s->f.blockLaenge[i] = len;
            }
        }
        s->numbers[i] = nr;
        // A new run starts whenever the key differs from the previous record's. Absolute keys for
        // 3, -3, 5, 3 give the runs (3,0), (5,1), (3,2): neighbours collapse, but a number that
        // returns later gets another entry. Once capacity is reached, further runs are not
        // recorded.
        if ((!have_prev || key != prev) && static_cast<int32_t>(s->runs.size()) < s->capacity)
            s->runs.emplace_back(key, static_cast<int32_t>(s->runs.size()));
        have_prev = true;
        prev = key;
        // Raised only after number, coordinates and block are all stored. A failure later in the
        // assignment list therefore still leaves every record usable, although the read reports 0.
        s->done = i + 1;
    }
    int32_t pairs;
    // Each pair takes 8 bytes, an index and a value; a negative pair count fails in Fits as well.
    if (!src->Int(&pairs) || !src->Fits(pairs, 8)) return 0;
    for (int32_t k = 0; k < pairs; ++k) {
        int32_t index, value;
        if (!src->Int(&index) || !src->Int(&value)) return 0;
        // Pairs for unknown records are skipped without failing, but k still advances, so stored
        // positions remain those of the list in the file.
        if (index < 0 || index >= s->count) continue;
        // The flag bit decides between export and detail number, so one record can carry both. If
        // several pairs of the same kind name one record, the last one wins.
        if (value & XTR_FLAG_BIT) {
            s->f.exportNr[index] = value & ~XTR_FLAG_BIT;
            s->f.exportPos[index] = k;
        } else {
            s->f.detailNr[index] = value;
            s->f.detailPos[index] = k;
        }
    }
    return 1;
}

// Sorted table of the recorded runs and each complete record's index in it.
int Finish_Records(RecordSet* s, bool absolute, int32_t** table_numbers, int32_t** table_order,
                   int32_t* table_count)
{
    // The stable sort keeps equal numbers in run order. The runs (3,0), (5,1), (3,2) become the
    // numbers 3, 3, 5 with the run positions 0, 2, 1.
    std::stable_sort(s->runs.begin(), s->runs.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    const int32_t m = static_cast<int32_t>(s->runs.size());
    *table_numbers = Alloc_Array<int32_t>(m);
    *table_order = Alloc_Array<int32_t>(m);
    // Both arrays or neither: the caller never sees a table with numbers but no order.
    if (!*table_numbers || !*table_order) {
        JUV_FREE(*table_numbers);
        JUV_FREE(*table_order);
        *table_numbers = *table_order = nullptr;
        *table_count = 0;
        return 0;
    }
    for (int32_t j = 0; j < m; ++j) {
        (*table_numbers)[j] = s->runs[j].first;
        (*table_order)[j] = s->runs[j].second;
    }
    *table_count = m;
    // Runs over complete records only, so a partly read set still gets valid indices.
    for (int32_t i = 0; i < s->done; ++i) {
        const int32_t nr = s->numbers[i];
        const int32_t key = absolute ? (nr < 0 ? -nr : nr) : nr;
        const int32_t* begin = *table_numbers;
        const int32_t* end = begin + m;
        // lower_bound finds the first of equal numbers, so each record of member 3 in the table 3,
        // 3, 5 gets index 0 and member 5 gets index 2. A number whose run was not recorded for
        // lack of capacity gets -1.
        const int32_t* hit = std::lower_bound(begin, end, key);
        s->f.stabIndex[i] = (hit != end && *hit == key) ? static_cast<int32_t>(hit - begin) : -1;
    }
    return 1;
}

// Counts records, not pairs: a record named by several pairs of one kind adds 1.
void Count_Assignments(const XtrPunktFelder& f, int32_t n, int32_t* details, int32_t* exports)
{
    *details = *exports = 0;
    for (int32_t i = 0; i < n; ++i) {
        if (f.detailNr[i] >= 0) ++*details;
        if (f.exportNr[i] >= 0) ++*exports;
    }
}

} // namespace

// The element counts are needed to release the byte blocks, so the structure is zeroed last.
// fStabSigned and the two window sets are views into these arrays and are only cleared, not freed.
void Free_Xtr_System(void)
{
    XtrPunktTabellen& t = XtrPunkte;
    Free_Felder(&t.punkte, t.punktAnzahl);
    Free_Felder(&t.knoten, t.knotenAnzahl);
    JUV_FREE(t.stabSigned);
    JUV_FREE(t.stabNummern);
    JUV_FREE(t.stabReihenfolge);
    JUV_FREE(t.knotenNummern);
    JUV_FREE(t.knotenReihenfolge);
    std::memset(&t, 0, sizeof t);
}

int Read_Xtr_System(FILE* fp)
{
    // Freeing first means the old tables are gone even if the new read fails, and pointers taken
    // from them become invalid.
    Free_Xtr_System();
    XtrPunktTabellen& t = XtrPunkte;
    RecordSet points, nodes;
    points.coords = std::max(XtrVorgaben.KoordinatenJePunkt, 0);
    nodes.coords = std::max(XtrVorgaben.KoordinatenJeKnoten, 0);
    int ok = 0;
    bool blocks = false;
    if (fp) {
        Source src = {fp, Bytes_Left(fp)};
        int32_t first, m = 0, k = 0;
        ok = src.Int(&first);
        // The first word has two forms. With the flag bit set, its other bits tell whether records
        // carry byte blocks and the member count follows in the next word; without it, the word is
        // the member count itself and there are no blocks.
        if (ok && (first & XTR_FLAG_BIT)) {
            blocks = (first & ~XTR_FLAG_BIT) != 0;
            ok = src.Int(&m);
        } else {
            m = first;
        }
        ok = ok && src.Int(&points.count) && src.Int(&k) && src.Int(&nodes.count);
        ok = ok && m >= 0 && k >= 0 && points.count >= 0 && nodes.count >= 0;
        if (ok) {
            // A table never needs more entries than there are records to fill it.
            points.capacity = std::min(m, points.count);
            nodes.capacity = std::min(k, nodes.count);
            ok = Read_Records(&src, &points, blocks, true);
        }
        // Nodes follow the points in the same stream, so they can be read only if the points ended
        // cleanly.
        if (ok) ok = Read_Records(&src, &nodes, blocks, false);
    }
    // Runs after a failed read too, because the complete records still need their sorted table and
    // indices. For an empty set it makes an empty table.
    if (!Finish_Records(&points, true, &t.stabNummern, &t.stabReihenfolge, &t.stabAnzahl)) ok = 0;
    if (!Finish_Records(&nodes, false, &t.knotenNummern, &t.knotenReihenfolge, &t.knotenTabAnzahl))
        ok = 0;
    // Records not read completely are dropped with their blocks.
    for (RecordSet* s : {&points, &nodes})
        if (s->f.bloecke)
            for (int32_t i = s->done; i < s->count; ++i) {
                JUV_FREE(s->f.bloecke[i]);
                s->f.bloecke[i] = nullptr;
            }
    t.punktAnzahl = points.done;
    t.koordinatenJePunkt = points.coords;
    // Ownership of the arrays passes from the record sets to XtrPunkte here. The signed numbers of
    // section points are kept because the sorted table holds only absolute values and would lose
    // the mark.
    t.stabSigned = points.numbers;
    t.punkte = points.f;
    t.knotenAnzahl = nodes.done;
    t.koordinatenJeKnoten = nodes.coords;
    // Node numbers are keyed as read, so the node table already holds them unchanged and the
    // separate list can go.
    JUV_FREE(nodes.numbers);
    t.knoten = nodes.f;
    if (t.punkte.detailNr)
        Count_Assignments(t.punkte, t.punktAnzahl, &t.schnittDetailAnzahl,
                          &t.schnittExportAnzahl);
    if (t.knoten.detailNr)
        Count_Assignments(t.knoten, t.knotenAnzahl, &t.knotenDetailAnzahl, &t.knotenExportAnzahl);
    // Comes last because the windows are computed from the counts and array pointers just stored.
    Set_Schnitt_Fenster(0, t.punktAnzahl);
    Set_Knoten_Fenster(0, t.knotenAnzahl);
    return ok;
}

// Moves the view without copying data. ErsterStapelpunkt must always equal fensterStart, and the
// maxima store also finds its rows through this start, so moving the window changes which row an
// index means.
void Set_Schnitt_Fenster(int first, int count)
{
    XtrPunktTabellen& t = XtrPunkte;
    Window_Of(first, count, t.punktAnzahl, &t.fensterStart, &t.fensterAnzahl);
    Shift_Felder(&t.fenster, t.punkte, t.fensterStart, t.koordinatenJePunkt);
    t.fStabSigned = t.stabSigned ? t.stabSigned + t.fensterStart : nullptr;
    ErsterStapelpunkt = t.fensterStart;
}

// Leaves ErsterStapelpunkt and the maxima rows alone, since both follow the section window only.
void Set_Knoten_Fenster(int first, int count)
{
    XtrPunktTabellen& t = XtrPunkte;
    Window_Of(first, count, t.knotenAnzahl, &t.knotenFensterStart, &t.knotenFensterAnzahl);
    Shift_Felder(&t.knotenFenster, t.knoten, t.knotenFensterStart, t.koordinatenJeKnoten);
}

// ---- Section-maxima store ----------------------------------------------------------------------

namespace {

Schnittmaxima& Store()
{
    return XtrSchnittmaxima;
}

// The value array, made zeroed on first use; 0 (and the store broken) without memory.
int Ensure_Values(void)
{
    Schnittmaxima& s = Store();
    // Each access to the values goes through this test, so a store that is not set up or has
    // failed answers 0 everywhere.
    if (s.zustand != SCHNITTMAXIMA_BEREIT) return 0;
    if (s.werte) return 1;
    const int64_t n = static_cast<int64_t>(s.zeilen) * s.werteJeZeile;
    s.werte = Alloc_Array<double>(n);
    if (!s.werte) {
        // The error state lasts until Reset_Schnittmaxima; later calls do not try the allocation
        // again.
        s.zustand = SCHNITTMAXIMA_FEHLER;
        return 0;
    }
    std::fill(s.werte, s.werte + std::max<int64_t>(n, 1), 0.0);
    return 1;
}

// Row of the store for a window index, -1 outside.
int64_t Row_Of(int index)
{
    // With the window starting at 100, index 4 means row 104. The sum is formed in 64 bits before
    // the range test.
    const int64_t row = static_cast<int64_t>(XtrPunkte.fensterStart) + index;
    return row >= 0 && row < Store().zeilen ? row : -1;
}

// Because the values start at 0.0, negative input is never stored: 3, 0 merged with 2, 5 gives 3,
// 5, and -4 against 0 leaves 0. A NaN compares false and is ignored.
void Merge_Row(double* stored, const double* given, int64_t n)
{
    for (int64_t k = 0; k < n; ++k)
        if (given[k] > stored[k]) stored[k] = given[k];
}

} // namespace

int Init_Schnittmaxima(int rows, int values_per_row)
{
    Schnittmaxima& s = Store();
    // A store in the error state also counts as set up here, so the result is 1 although the
    // access functions still return 0.
    if (s.zustand != SCHNITTMAXIMA_LEER) return 1;
    rows = std::max(rows, 0);
    values_per_row = std::max(values_per_row, 0);
    if (static_cast<int64_t>(rows) * values_per_row * 8 > kAllocMax) {
        s.zustand = SCHNITTMAXIMA_FEHLER;
        return 0;
    }
    s.segment = Alloc_Array<int32_t>(rows);
    if (!s.segment) {
        s.zustand = SCHNITTMAXIMA_FEHLER;
        return 0;
    }
    // Segments are taken once, from the window as it stands now, and do not follow later moves.
    // Entry i belongs to window point i, while Row_Of counts from the start of the system; the two
    // agree when the window starts at 0.
    const XtrPunktTabellen& t = XtrPunkte;
    int32_t counter = -1;
    bool open = false;
    for (int i = 0; i < rows; ++i) {
        // Rows beyond the window belong to no segment. They form a tail of -1 after the ascending
        // numbers.
        if (i >= t.fensterAnzahl || !t.fStabSigned) {
            s.segment[i] = -1;
            continue;
        }
        // Marked points open and close in turn, and only opening raises the counter. The numbers
        // 4, -4, 4, -4, 4, -4 give the segments -1, 0, 0, 0, 0, 1: points after a closing mark
        // keep the old segment until the next opening.
        if (t.fStabSigned[i] < 0) {
            if (!open) ++counter;
            open = !open;
        }
        s.segment[i] = counter;
    }
    s.zeilen = rows;
    s.werteJeZeile = values_per_row;
    s.werte = nullptr;
    s.zustand = SCHNITTMAXIMA_BEREIT;
    return 1;
}

int Get_Schnittmaxima(int index, double* out, int count)
{
    if (!out || !Ensure_Values()) return 0;
    const Schnittmaxima& s = Store();
    const int64_t row = Row_Of(index);
    const int n = std::max(count, 0);
    // A point outside copies nothing, so the second loop zeroes its whole output. If the store is
    // not ready, out is left untouched.
    const int copied = row < 0 ? 0 : std::min(s.werteJeZeile, n);
    for (int k = 0; k < copied; ++k) out[k] = s.werte[row * s.werteJeZeile + k];
    for (int k = copied; k < n; ++k) out[k] = 0.0;
    return 1;
}

// Same as Get_Schnittmaxima with arguments by address; out is tested there.
int Get_Schnittmaxima_Ref(const int* index, double* out, const int* count)
{
    if (!index || !count) return 0;
    return Get_Schnittmaxima(*index, out, *count);
}

int Update_Schnittmaxima(int index, const double* values, int count)
{
    if (!Ensure_Values()) return 0;
    const Schnittmaxima& s = Store();
    const int64_t row = Row_Of(index);
    // Null values are accepted like a point outside: nothing changes and the result is 1.
    if (row < 0 || !values) return 1;
    Merge_Row(s.werte + row * s.werteJeZeile, values, std::min(s.werteJeZeile, std::max(count, 0)));
    return 1;
}

int Get_Segment_Schnittmaxima(int segment, double* out, int width, int max_rows, int* written)
{
    if (written) *written = 0;
    if (segment < 0 || !Ensure_Values()) return 0;
    const Schnittmaxima& s = Store();
    width = std::max(width, 0);
    int points = 0, rows = 0;
    for (int32_t i = 0; i < s.zeilen; ++i) {
        // Segment numbers only rise along the rows until the -1 tail, so the first larger one ends
        // the search.
        if (s.segment[i] > segment) break;
        if (s.segment[i] != segment) continue;
        // Counted before the output limits apply, so a call with out null yields the number of
        // rows needed. Seven points with max_rows 5 return 7 and set *written to 5.
        ++points;
        if (!out || rows >= max_rows) continue;
        double* dst = out + static_cast<int64_t>(rows) * width;
        const int copied = std::min(s.werteJeZeile, width);
        for (int k = 0; k < copied; ++k) dst[k] = s.werte[static_cast<int64_t>(i) * s.werteJeZeile + k];
        for (int k = copied; k < width; ++k) dst[k] = 0.0;
        ++rows;
    }
    if (written) *written = rows;
    return points;
}

int Get_Segment_Schnittmaxima_Ref(const int* segment, double* out, const int* width,
                                  const int* max_rows, int* written)
{
    if (!segment || !width || !max_rows) return 0;
    return Get_Segment_Schnittmaxima(*segment, out, *width, *max_rows, written);
}

// The state stays ready and the segments remain, so the next access starts again from zeros.
void Free_Schnittmaxima_Werte(void)
{
    JUV_FREE(Store().werte);
    Store().werte = nullptr;
}

// Also clears the error state, after which Init_Schnittmaxima can set the store up anew from the
// current window.
void Reset_Schnittmaxima(void)
{
    Schnittmaxima& s = Store();
    JUV_FREE(s.werte);
    JUV_FREE(s.segment);
    s = Schnittmaxima{SCHNITTMAXIMA_LEER, 0, 0, nullptr, nullptr};
}

SchnittmaximaKopie* Export_Schnittmaxima(void)
{
    const Schnittmaxima& s = Store();
    SchnittmaximaKopie* copy = Alloc_Array<SchnittmaximaKopie>(1);
    if (!copy) return nullptr;
    // Values not yet made count as none: the copy then carries the dimensions with anzahl 0 and a
    // null array.
    const int64_t n = s.werte ? static_cast<int64_t>(s.zeilen) * s.werteJeZeile : 0;
    copy->werteJeZeile = s.werteJeZeile;
    copy->zeilen = s.zeilen;
    copy->zustand = s.zustand;
    copy->anzahl = static_cast<int32_t>(n);
    copy->werte = nullptr;
    if (n > 0) {
        // The values are a second allocation, which is why the copy must be released with
        // Free_Schnittmaxima_Kopie and not as a single block.
        copy->werte = Alloc_Array<double>(n);
        if (!copy->werte) {
            JUV_FREE(copy);
            return nullptr;
        }
        std::copy(s.werte, s.werte + n, copy->werte);
    }
    return copy;
}

int Import_Schnittmaxima(const SchnittmaximaKopie* copy)
{
    // The store must be set up before merging; even an empty copy gives 0 otherwise.
    if (!copy || !Ensure_Values()) return 0;
    const Schnittmaxima& s = Store();
    if (!copy->werte || copy->werteJeZeile <= 0) return 1;
    // Rows are limited by both row counts and by the values really present. A copy of 12 values, 3
    // per row, supplies at most 4 rows; a store with 2 values per row merges only the first 2 of
    // each.
    const int64_t rows = std::min<int64_t>({copy->zeilen, s.zeilen,
                                            copy->anzahl / copy->werteJeZeile});
    const int64_t width = std::min(copy->werteJeZeile, s.werteJeZeile);
    for (int64_t r = 0; r < rows; ++r)
        Merge_Row(s.werte + r * s.werteJeZeile, copy->werte + r * copy->werteJeZeile, width);
    return 1;
}

void Free_Schnittmaxima_Kopie(SchnittmaximaKopie* copy)
{
    if (!copy) return;
    JUV_FREE(copy->werte);
    JUV_FREE(copy);
}
