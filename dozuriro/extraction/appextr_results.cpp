// Callback vectors, progress defaults, titles, group references and the load-case reader.
#include "dozuriro/extraction/appextr_results.h"

#include <cstring>

#include "dozuriro/extraction/appcalc.h"
#include "dozuriro/extraction/appextr_end.h"
#include "dozuriro/extraction/appextr_points.h"
#include "dozuriro/extraction/appextr_viewer.h"
#include "juvlib/juv_files.h"
#include "juvlib/juv_heap.h"
#include "dozuriro/model/loadnchw.h"
#include "platform/msvcrt/msvcrt.h"
#include "dozuriro/model/nchwdata.h"
#include "dozuriro/extraction/nwgncalc.h"

// Supplies the default output callbacks with their progress texts, titles and small helpers, and
// reads load-case results from a binary file. For results, a record is opened first, which reads
// the header and case list; then Load_Xtr_Ergebnisfenster or Alloc_Xtr_Ergebnisfenster lays out
// one block holding a range of rows for all cases. Get_Lastfall_Ergebnis and its point form hand
// out views into that block without copying, so a view lasts only until the window is replaced,
// freed or the record closed. XtrHooks starts empty, and the functions here test a hook before
// calling it.
ExtraktionsHooks XtrHooks = {};

namespace {

// Fills its slot in the table below with a callback that does nothing and reports 1.
int Gruppe_Standard(NachweisDaten*, Nachweis*, LastkollektivGruppe*, void*, int)
{
    return 1;
}

} // namespace

// The entries are matched to the structure's members by position, so any change of member order
// must be repeated here. One slot is null and has to be tested before a call.
const ErgebnisAusgabeCallbacks ErgebnisAusgabeStandard = {
    Init_Nachweis_Ausgabe,
    Init_Extremierung_Fortschritt,
    Exit_Extremierung_Ausgabe,
    Init_Lastkollektiv_Fortschritt,
    Exit_Lastkollektiv_Ausgabe,
    Gruppe_Standard,
    Init_GruppenLastkollektiv_Fortschritt,
    Exit_GruppenLastkollektiv_Ausgabe,
    Exit_LastkollektivGruppe_Ausgabe,
    Exit_Nachweis_Ausgabe,
    nullptr,
    Init_ExtremierungTotal_Fortschritt,
    Exit_ExtremierungTotal_Ausgabe,
};

// ---- Progress defaults -----------------------------------------------------------------------

namespace {

enum { TEXT_MAX = 256 };

// Upper end of the progress range; without data or description it is 0, giving an empty range.
float Window_Points(const NachweisDaten* nd)
{
    return nd && nd->beschreibung ? static_cast<float>(nd->beschreibung->punkte) : 0.0f;
}

// "<word> %d: %s", or "<word> %d" for an empty name, appended at text + used.
void Name_Text(char* text, int size, const char* word, const JUVParamHeader& header)
{
    // Appends rather than overwrites, so text must already be terminated. With no room left beyond
    // the terminator, the text stays as it is.
    int used = static_cast<int>(std::strlen(text));
    if (used >= size - 1) return;
    if (header.name && header.name[0])
        crt_snprintf(text + used, size - used, "%s %d: %s", word, header.id, header.name);
    else
        crt_snprintf(text + used, size - used, "%s %d", word, header.id);
}

// A null ex gives an empty text, but range and text are still set, which replaces those of the
// step before.
void Extremierung_Text(NachweisDaten* nd, Extremierung* ex)
{
    char text[TEXT_MAX] = "";
    if (ex) Name_Text(text, TEXT_MAX, "Extremierung", ex->header);
    Set_Fortschritt_Bereich(2, 0.0f, Window_Points(nd));
    Set_Fortschritt_Text(1, text);
}

} // namespace

int Init_Extremierung_Fortschritt(NachweisDaten* nd, Nachweis*, Extremierung* ex, void*, int)
{
    // An Extremierung with a parent leaves the progress display unchanged.
    if (ex && ex->parent) return 1;
    Extremierung_Text(nd, ex);
    return 1;
}

// Unlike Init_Extremierung_Fortschritt it does not look at the parent, so the display is set in
// each case.
int Init_ExtremierungTotal_Fortschritt(NachweisDaten* nd, Nachweis*, Extremierung* ex, void*,
                                       int)
{
    Extremierung_Text(nd, ex);
    return 1;
}

int Init_Lastkollektiv_Fortschritt(NachweisDaten* nd, Nachweis*, Lastkollektiv* lk, void*, int)
{
    char text[TEXT_MAX] = "";
    if (lk) Name_Text(text, TEXT_MAX, "Lastkollektiv", lk->header);
    Set_Fortschritt_Bereich(2, 0.0f, Window_Points(nd));
    Set_Fortschritt_Text(1, text);
    return 1;
}

// Builds one line from both names, such as "Lastkollektivgruppe 3: A, Lk 7: B". Without a group
// the text is empty, even if lk is given.
int Init_GruppenLastkollektiv_Fortschritt(NachweisDaten* nd, Nachweis*,
                                          LastkollektivGruppe* group, Lastkollektiv* lk, void*,
                                          int)
{
    char text[TEXT_MAX] = "";
    if (group) {
        Name_Text(text, TEXT_MAX, "Lastkollektivgruppe", group->header);
        if (lk) {
            int used = static_cast<int>(std::strlen(text));
            crt_snprintf(text + used, TEXT_MAX - used, ", ");
            Name_Text(text, TEXT_MAX, "Lk", lk->header);
        }
    }
    Set_Fortschritt_Bereich(2, 0.0f, Window_Points(nd));
    Set_Fortschritt_Text(1, text);
    return 1;
}

// ---- Titles ----------------------------------------------------------------------------------

int Get_Ergebnis_Titel(void* object, int kind, int* number, const char** title,
                       const char** subtitle)
{
    // Shared by all calls: a title of kind 5 is overwritten by the next request of that kind, so
    // callers that keep it must copy it. Other titles are literals or the object's own name.
    static char proof_title[TEXT_MAX];
    // Only kind 0 works without an object. On a refusal the output arguments are not written.
    if (kind < 0 || kind > 5 || (!object && kind != 0)) return 0;
    // Every object of the proof model begins with its parameter header.
    const JUVParamHeader* header = static_cast<const JUVParamHeader*>(object);
    int n = 0;
    const char* t = "";
    const char* sub = "";
    // The summaries have a fixed title and keep number 0 and an empty subtitle.
    if (kind == 0 || kind == 3) {
        t = "Zusammenfassung";
    } else if (kind == 5) {
        // Kind 5 puts the number into the title and moves the name to the subtitle; kinds 1, 2 and
        // 4 use the name as title.
        crt_snprintf(proof_title, sizeof proof_title, "Nachweis %d", header->id);
        t = proof_title;
        n = header->id;
        sub = header->name ? header->name : "";
    } else {
        t = header->name ? header->name : "";
        n = header->id;
    }
    if (number) *number = n;
    if (title) *title = t;
    if (subtitle) *subtitle = sub;
    return 1;
}

// ---- Small shared functions ------------------------------------------------------------------

int Call_Ergebnis_Hook(Nachweis* proof)
{
    // Without a filter every proof is accepted.
    return XtrHooks.nachweisFilter ? XtrHooks.nachweisFilter(proof) : 1;
}

int Compare_Int_Asc(const void* a, const void* b)
{
    int32_t x = *static_cast<const int32_t*>(a);
    int32_t y = *static_cast<const int32_t*>(b);
    // Two comparisons instead of x - y, because the difference of, say, 2000000000 and -2000000000
    // does not fit in an int.
    return (x > y) - (x < y);
}

int Compare_Int_Asc2(const void* a, const void* b)
{
    return Compare_Int_Asc(a, b);
}

int Return_One_Ergebnis_Hook(void)
{
    return 1;
}

int Return_One_Ergebnis_Hook2(void)
{
    return 1;
}

void Do_Nothing_Ergebnis_Hook(void) {}

// Counts points of the whole system as of the last Read_Xtr_System; moving the window does not
// change it.
int Get_Schnitt_ExportAnzahl(void)
{
    return XtrPunkte.schnittExportAnzahl;
}

int Get_Knoten_ExportAnzahl(void)
{
    return XtrPunkte.knotenExportAnzahl;
}

// Layout: id in bits 0 to 17, group in bits 18 to 30, and bit 31 as the mark that makes the result
// negative. Group 3 and id 5 give 3 * 262144 + 5 = 786437 plus the mark, which is -2146697211.
// Nothing is masked, so id must lie in 0 to 262143 and group in 0 to 8191, or the fields run into
// each other.
int32_t Pack_Gruppen_Referenz(int32_t group, int32_t id)
{
    uint32_t packed = static_cast<uint32_t>(id) | (static_cast<uint32_t>(group) << 18) |
                      0x80000000u;
    return static_cast<int32_t>(packed);
}

int Unpack_Gruppen_Referenz(int32_t packed, int32_t* group, int32_t* id)
{
    int32_t g = 0;
    int32_t i = packed;
    // The sign alone tells the forms apart: a non-negative value is a plain id with group 0, and
    // any negative one is taken as packed. -2146697211 gives group 3 and id 5 again.
    int was_packed = packed < 0;
    if (was_packed) {
        uint32_t bits = static_cast<uint32_t>(packed);
        g = static_cast<int32_t>((bits >> 18) & 0x1FFFu);
        i = static_cast<int32_t>(bits & 0x3FFFFu);
    }
    if (group) *group = g;
    if (id) *id = i;
    return was_packed;
}

int Get_Schnitt_Nachweisparameter(int section, int32_t** ints, float** reals,
                                  NachweisParameterAnhang** tail)
{
    // Without the hook the result is 0 with no message, and the output arguments are not written.
    if (!XtrHooks.nachweisParameter) return 0;
    int32_t* i = nullptr;
    float* f = nullptr;
    NachweisParameterAnhang* t = nullptr;
    int ok = XtrHooks.nachweisParameter(section, &i, &f, &t);
    // The pointers are passed on even when the hook fails; they refer to the hook's memory, not to
    // a copy.
    if (ints) *ints = i;
    if (reals) *reals = f;
    if (tail) *tail = t;
    if (!ok) {
        // After a failure the hook's blocks are zeroed in place, so a caller that ignores the
        // result finds zeros instead of half-read parameters.
        if (i) std::memset(i, 0, NW_PARAMETER_INTS * sizeof(int32_t));
        if (f) std::memset(f, 0, NW_PARAMETER_FLOATS * sizeof(float));
        if (t) std::memset(t, 0, sizeof *t);
        Log_Nachweis_Message(0, NW_MELDUNG_FEHLER,
                             "Fehler beim Lesen der Nachweisparameter (Punkt %d) !!!",
                             section + XtrPunkte.fensterStart + 1);
    }
    return ok;
}

// ---- Load-case result reader -----------------------------------------------------------------

namespace {

const XtrZusatzFaelle kKeineZusatzFaelle = {"rb", 0, nullptr};

// The largest block the tracked heap hands out.
constexpr int64_t kMaxBytes = 0x7ffffff0;

// Drops only the block and its layout; the open file and the case list stay, so another window can
// be loaded.
void Clear_Window(XtrErgebnisDatei* f)
{
    if (f->fenster) JUV_FREE(f->fenster);
    f->fenster = nullptr;
    f->spalten = 0;
    f->fensterFaelle = 0;
    f->fensterZeilen = 0;
    f->zeilenAbstand = 0;
    f->fallAbstand = 0;
    f->ersteZeile = 0;
    f->fensterGroesse = 0;
}

// fallArten points into the block of fallNummern and is therefore cleared but not freed on its
// own.
void Clear_Record(XtrErgebnisDatei* f)
{
    Clear_Window(f);
    if (f->fallNummern) JUV_FREE(f->fallNummern);
    if (f->datei) std::fclose(f->datei);
    std::memset(f, 0, sizeof *f);
}

// Layout of a window; 0 when the arguments do not fit the file or the heap.
int Plan_Window(int columns, int first, int count, XtrErgebnisDatei* f)
{
    // The requested rows must lie within the file; the sum is formed in 64 bits so that it cannot
    // wrap.
    if (first < 0 || count < 0 || columns < 0) return 0;
    if (static_cast<int64_t>(first) + count > f->zeilen) return 0;
    // A row is as wide as the larger of file values and requested columns. With 6 values, 8
    // columns, 10 rows and 3 cases the row stride is 8, the case stride 80 and the size 240
    // doubles.
    int32_t stride = f->werte > columns ? f->werte : columns;
    int64_t case_stride = static_cast<int64_t>(count) * stride;
    // With no case at all, the size is still that of one case, and the next two lines raise it to
    // at least one row of columns and one double.
    int64_t size = f->faelle < 2 ? case_stride : case_stride * f->faelle;
    if (size < columns) size = columns;
    if (size < 1) size = 1;
    if (size > kMaxBytes / static_cast<int64_t>(sizeof(double))) return 0;
    f->spalten = columns;
    f->fensterFaelle = f->faelle;
    f->fensterZeilen = count;
    f->zeilenAbstand = stride;
    f->fallAbstand = case_stride;
    f->ersteZeile = first;
    f->fensterGroesse = size;
    return 1;
}

// n little-endian doubles from offset on; 0 when the file ends first (the doubles read whole
// before are kept, the bytes of a partial one are not defined: the caller drops the window).
int Read_Doubles(FILE* fp, int64_t offset, double* out, int64_t n)
{
    if (n <= 0) return 1;
    if (std::fseek(fp, static_cast<long>(offset), SEEK_SET) != 0) return 0;
    // The file holds little-endian doubles: on a little-endian host they are read in place.
    const int64_t got = static_cast<int64_t>(std::fread(out, 8, static_cast<size_t>(n), fp));
#if !(defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__)
    // Needed when the host is not known to be little-endian. Each value is rebuilt from its bytes,
    // lowest first, which gives the right number under either byte order; memcpy avoids reading a
    // double through an integer pointer.
    for (int64_t i = 0; i < got; ++i) {
        unsigned char bytes[8];
        std::memcpy(bytes, out + i, 8);
        uint64_t v = 0;
        for (int b = 0; b < 8; ++b) v |= static_cast<uint64_t>(bytes[b]) << (8 * b);
        std::memcpy(out + i, &v, 8);
    }
#endif
    return got == n ? 1 : 0;
}

int Read_Window(XtrErgebnisDatei* f)
{
    const int64_t v = f->werte;
    const int64_t rows = f->fensterZeilen;
    const int64_t d = f->datenOffset;
    const int64_t first = f->ersteZeile;
    // If no extra columns are wanted, rows lie as densely in the window as in the file, so a case
    // can be read in one piece.
    if (f->spalten <= f->werte) {
        // Equal distances mean that the cases also follow each other without gaps, so one read
        // covers them all. As a file block holds at least all rows of a case, this is a window
        // over the full row range.
        if (f->blockLaenge == f->fallAbstand)
            return Read_Doubles(f->datei, d + 8 * (v * first), f->fenster,
                                static_cast<int64_t>(f->dateiFaelle) * rows * v);
        for (int32_t k = 0; k < f->dateiFaelle; ++k) {
            // Offsets count doubles and are then scaled by 8. With data at 100, 6 values per row,
            // first row 2 and a block length of 60, case 1 starts at 100 + 8 * (12 + 60) = 676.
            int64_t offset = d + 8 * (v * first + static_cast<int64_t>(f->blockLaenge) * k);
            if (!Read_Doubles(f->datei, offset, f->fenster + k * f->fallAbstand, rows * v))
                return 0;
        }
        return 1;
    }
    // The window rows are wider than the file rows, so each is read alone. The surplus columns
    // keep the zeros from the allocation, as do the cases added beyond those in the file.
    for (int32_t k = 0; k < f->dateiFaelle; ++k)
        for (int64_t r = 0; r < rows; ++r) {
            int64_t offset =
                d + 8 * (v * (first + r) + static_cast<int64_t>(f->blockLaenge) * k);
            double* row = f->fenster + k * f->fallAbstand + r * f->zeilenAbstand;
            if (!Read_Doubles(f->datei, offset, row, v)) return 0;
        }
    return 1;
}

// Closes the file and frees the case list, so a failed open leaves an empty record.
int Fail_Open(XtrErgebnisDatei* f)
{
    Clear_Record(f);
    return 0;
}

} // namespace

int Open_Xtr_Ergebnisdatei_Ex(const char* name, const XtrZusatzFaelle* extra,
                              XtrErgebnisDatei* file)
{
    if (!name || !file) return 0;
    if (!extra) extra = &kKeineZusatzFaelle;
    int32_t extra_count = extra->ids && extra->anzahl > 0 ? extra->anzahl : 0;
    FILE* fp = Open_Prefixed_File(name, extra->modus ? extra->modus : "rb");
    // Releases what the record held before, so it must be zeroed or come from an earlier open;
    // uninitialised pointers would be freed here.
    Clear_Record(file);
    // A file that cannot be opened is not an error: the result is 1 and the record is empty.
    // Callers tell the difference by datei being null.
    if (!fp) return 1;
    file->datei = fp;

    int32_t header[6];
    for (int32_t& word : header)
        if (!Get_Xtr_Int32(fp, &word)) return Fail_Open(file);
    int32_t n = header[0], reserved = header[1], r = header[2], v = header[3], b = header[4];
    // The block length must cover all rows of a case, otherwise one case would reach into the
    // next. It may be larger, which leaves a gap after the rows.
    if (n < 0 || reserved < 0 || r < 0 || v < 0 || b < static_cast<int64_t>(r) * v)
        return Fail_Open(file);
    file->dateiFaelle = n;
    file->reserve = 0;
    file->zeilen = r;
    file->werte = v;
    file->werte2 = v;
    file->blockLaenge = b;
    file->datenOffset = header[5];

    // Added cases come after those of the file. They get numbers and window space, but no data is
    // read for them.
    int64_t cases = static_cast<int64_t>(n) + extra_count;
    if (cases > 0x3fffffff || 2 * cases * 4 > kMaxBytes) return Fail_Open(file);
    file->faelle = static_cast<int32_t>(cases);
    if (cases > 0) {
        // One block holds two lists of equal length, numbers in the first half and kinds in the
        // second.
        file->fallNummern =
            static_cast<int32_t*>(JUV_CALLOC(static_cast<size_t>(2 * cases), sizeof(int32_t)));
        if (!file->fallNummern) return Fail_Open(file);
        file->fallArten = file->fallNummern + cases;
        for (int32_t k = 0; k < n; ++k)
            if (!Get_Xtr_Int32(fp, &file->fallNummern[k])) return Fail_Open(file);
        for (int32_t k = 0; k < extra_count; ++k) file->fallNummern[n + k] = extra->ids[k];
        // A stored id combines both parts: the quotient by XTR_ID_BASIS is the kind, the remainder
        // the number. Added ids are split in the same way, so they must be given in the combined
        // form.
        for (int64_t k = 0; k < cases; ++k) {
            int32_t id = file->fallNummern[k];
            file->fallArten[k] = id / XTR_ID_BASIS;
            file->fallNummern[k] = id % XTR_ID_BASIS;
        }
    }
    // Measured in doubles, not bytes: the largest of one row, all rows of a case, and all cases
    // with their gaps.
    int64_t largest = v;
    if (static_cast<int64_t>(r) * v > largest) largest = static_cast<int64_t>(r) * v;
    if (cases * b > largest) largest = cases * b;
    file->groessterBlock = largest;
    return 1;
}

int Open_Xtr_Ergebnisdatei(const char* name, XtrErgebnisDatei* file)
{
    return Open_Xtr_Ergebnisdatei_Ex(name, &kKeineZusatzFaelle, file);
}

int Load_Xtr_Ergebnisfenster(int columns, int first, int count, XtrErgebnisDatei* file,
                             XtrZeilenFct row_fct)
{
    if (!file) return 0;
    Clear_Window(file);
    // Follows the rule for a file that could not be opened: success, but without a window, so a
    // later request for a non-empty view fails.
    if (!file->datei) return 1;
    if (!Plan_Window(columns, first, count, file)) {
        // Plan_Window checks before it writes, and any failure here leaves the record open without
        // a window.
        Clear_Window(file);
        return 0;
    }
    file->fenster = static_cast<double*>(
        JUV_CALLOC(static_cast<size_t>(file->fensterGroesse), sizeof(double)));
    if (!file->fenster || !Read_Window(file)) {
        Clear_Window(file);
        return 0;
    }
    // Called for cases from the file only, with case and row both counted from 0 and the row
    // relative to the window. Returning 0 stops the pass and drops the whole window.
    if (row_fct)
        for (int32_t k = 0; k < file->dateiFaelle; ++k)
            for (int32_t r = 0; r < file->fensterZeilen; ++r)
                if (!row_fct(k, r,
                             file->fenster + k * file->fallAbstand +
                                 static_cast<int64_t>(r) * file->zeilenAbstand)) {
                    Clear_Window(file);
                    return 0;
                }
    return 1;
}

// Same layout as loading, but zero-filled and without reading. There is no shortcut for a record
// without a file: it has zero rows, so only an empty row range fits.
int Alloc_Xtr_Ergebnisfenster(int columns, int first, int count, XtrErgebnisDatei* file)
{
    if (!file) return 0;
    Clear_Window(file);
    if (!Plan_Window(columns, first, count, file)) {
        Clear_Window(file);
        return 0;
    }
    file->fenster = static_cast<double*>(
        JUV_CALLOC(static_cast<size_t>(file->fensterGroesse), sizeof(double)));
    if (!file->fenster) {
        Clear_Window(file);
        return 0;
    }
    return 1;
}

void Free_Xtr_Ergebnisfenster(XtrErgebnisDatei* file)
{
    if (file) Clear_Window(file);
}

void Close_Xtr_Ergebnisdatei(XtrErgebnisDatei* file)
{
    if (file) Clear_Record(file);
}

namespace {

int View_Of(int case_number, int position, int row, XtrErgebnisDatei* file, int rows,
            int columns, ErgebnisMatrix* view)
{
    if (!view) return 0;
    // An empty request succeeds before anything else is checked, even with file null.
    if (rows <= 0) {
        view->werte = nullptr;
        view->zeilen = 0;
        view->spalten = 0;
        view->zeilenabstand = 0;
        return 1;
    }
    // Positions count from 1. The case number must also match the list at that position, so a list
    // in a different order is reported instead of giving another case's values.
    int p = position - 1;
    bool ok = file && file->fenster && p >= 0 && p < file->fensterFaelle && columns >= 0 &&
              columns <= file->zeilenAbstand && row >= 0 &&
              static_cast<int64_t>(row) + rows <= file->fensterZeilen &&
              (!file->fallNummern || file->fallNummern[p] == case_number);
    // The view is not written on failure.
    if (!ok) return Report_Lastfallergebnis_Error(case_number);
    // Position 2 and row 3 with a case stride of 80 and a row stride of 8 start at double 80 + 24
    // = 104. Callers must step by zeilenabstand, which can be wider than columns.
    view->werte = file->fenster + p * file->fallAbstand +
                  static_cast<int64_t>(row) * file->zeilenAbstand;
    view->zeilen = rows;
    view->spalten = columns;
    view->zeilenabstand = file->zeilenAbstand;
    return 1;
}

} // namespace

// Starts at the first row of the window, not of the file.
int Get_Lastfall_Ergebnis(int case_number, int position, XtrErgebnisDatei* file, int rows,
                          int columns, ErgebnisMatrix* view)
{
    return View_Of(case_number, position, 0, file, rows, columns, view);
}

int Get_Lastfall_Ergebnis_Punkt(int case_number, int position, int row, XtrErgebnisDatei* file,
                                int rows, int columns, ErgebnisMatrix* view)
{
    // The point form always hands out one row.
    return View_Of(case_number, position, row, file, rows > 0 ? 1 : rows, columns, view);
}

// Always returns 0 so that a failing caller can report and return in one statement. A number of 0
// or less counts as unknown and is left out of the message.
int Report_Lastfallergebnis_Error(int case_number)
{
    if (case_number <= 0)
        Log_Nachweis_Message(0, NW_MELDUNG_FEHLER, "Fehler beim Lesen der Lastfallergebnisse !!!");
    else
        Log_Nachweis_Message(0, NW_MELDUNG_FEHLER,
                             "Fehler beim Lesen der Lastfallergebnisse (LF %d) !!!", case_number);
    return 0;
}
