// Eurocode 1 block of a national annex: reading the shape of the "WUSL" tables and their values
// per annex, comparison and copy, and saving the values of a user annex.
#include "nad/nad_ec1.h"

#include <cmath>
#include <cstring>

#include "juvlib/juv_heap.h"
#include "platform/msvcrt/msvcrt.h"
#include "nad/nad_util.h"

namespace {

// Builds the tables' shapes from the definition file, then fills them from records picked by annex
// name. Read_WUSL_Tabs_Def has to run before any load, because values for an undefined table are
// skipped. Matching records are applied in file order to the same block, so a later one overrides
// an earlier one and anything a record leaves out keeps its state. The flag hatWerte says whether
// a table's numbers count; copying and writing go by it. Save_WUSL_NAD writes the section layout
// that Read_Sections parses.
enum { DEF_ZEILE = 199, WERT_ZEILE = 300, WUSL_MAX_WERTE = 1000000 };

const char* const WERTE_STANDARD = "NAD/WUSL-Tabs.val";
const char* const WERTE_BENUTZER = "WUSL-NADs.def";

// Strips the whole run of line ends, so a title from a file with CRLF ends carries no '\r' into a
// record written later.
void Drop_Line_End(char* text) {
    size_t n = std::strlen(text);
    while (n > 0 && (text[n - 1] == '\n' || text[n - 1] == '\r')) text[--n] = '\0';
}

void Free_Text(char** text) {
    if (*text) JUV_FREE(*text);
    *text = nullptr;
}

// Each pointer is tested before it is freed, so a table with some of its texts or values
// unallocated can be passed too.
void Free_Tabelle(WuslTabelle* t) {
    if (!t) return;
    Free_Text(&t->titel1);
    Free_Text(&t->titel2);
    Free_Text(&t->wertTitel);
    Free_Text(&t->art);
    if (t->werte) JUV_FREE(t->werte);
    JUV_FREE(t);
}

// The old text is freed before the copy is made, so value must not point into it.
void Set_Text(char** text, const char* value) {
    Free_Text(text);
    *text = JUV_STRDUP(value);
}

// A prefix test, as lines still carry their line end: the name "Deutschland" also matches a line
// "Deutschland 2".
bool Begins(const char* line, const char* word) {
    return std::strncmp(line, word, std::strlen(word)) == 0;
}

// The number after "#TAB" or "~TAB" (blanks allowed), or 0.
int Tab_Number(const char* line) {
    // Skipping four characters relies on the caller having matched "#TAB" or "~TAB" first.
    // "~TAB99" gives 99 and "#TAB 3" gives 3; the 0 for a missing number falls outside the range
    // both callers accept.
    int n = 0;
    return std::sscanf(line + 4, "%d", &n) == 1 ? n : 0;
}

// One definition after its "#TAB" line; null when it is incomplete.
WuslTabelle* Read_Definition(FILE* fp) {
    // The width in %198s below is the size of art less its terminator; change both together.
    char t1[DEF_ZEILE], t2[DEF_ZEILE], art[DEF_ZEILE];
    int32_t l[NAD_WUSL_LAYOUT];
    int spalten = 0, zeilen = 0;
    if (!crt_fgets_line(t1, sizeof t1, fp) || !crt_fgets_line(t2, sizeof t2, fp)) return nullptr;
    if (std::fscanf(fp, "%d%d%d%d", &l[0], &l[1], &l[2], &l[3]) != 4 ||
        std::fscanf(fp, "%d%d%d%d", &l[4], &l[5], &l[6], &l[7]) != 4 ||
        std::fscanf(fp, "%d%d%198s", &spalten, &zeilen, art) != 3)
        return nullptr;
    // A size that cannot be allocated counts as an incomplete definition.
    if (spalten < 0 || zeilen < 0 || (spalten > 0 && zeilen > WUSL_MAX_WERTE / spalten))
        return nullptr;
    // Allocated after the checks, so the early returns have nothing to free. The zeroed memory
    // means no value title and hatWerte 0 until a record is read.
    auto* t = static_cast<WuslTabelle*>(JUV_CALLOC(1, sizeof(WuslTabelle)));
    if (!t) return nullptr;
    Drop_Line_End(t1);
    Drop_Line_End(t2);
    t->titel1 = JUV_STRDUP(t1);
    t->titel2 = JUV_STRDUP(t2);
    t->art = JUV_STRDUP(art);
    t->spalten = spalten;
    t->zeilen = zeilen;
    for (int i = 0; i < NAD_WUSL_LAYOUT; ++i) t->layout[i] = l[i];
    // The fifth and sixth numbers are kept relative to the first and second: 3 as the first and 12
    // as the fifth are stored as 3 and 9.
    t->layout[4] -= l[0];
    t->layout[5] -= l[1];
    // The size check keeps this product at 1,000,000 or less (3 columns allow 333333 rows), so the
    // int products of the same two fields elsewhere cannot overflow.
    const size_t n = static_cast<size_t>(spalten) * static_cast<size_t>(zeilen);
    // A table without rows or columns still gets one double, so werte does not hinge on what an
    // allocation of size 0 returns.
    t->werte = static_cast<double*>(JUV_CALLOC(n > 0 ? n : 1, sizeof(double)));
    return t;
}

// The sections of one record, up to the next "#NAD" line (left in line) or the end of the file.
// True when a "#NAD" line ended it.
bool Read_Sections(FILE* fp, NadWuslTabellen* b, char* line, int size) {
    while (crt_fgets_line(line, size, fp)) {
        if (Begins(line, "#NAD")) return true;
        if (Begins(line, "~DATA")) {
            int first, o1, o2;
            // Both options change together or not at all; the first number is read past and
            // dropped.
            if (std::fscanf(fp, "%d%d%d", &first, &o1, &o2) == 3) {
                b->option1 = o1;
                b->option2 = o2;
            }
        } else if (Begins(line, "~TAB")) {
            const int n = Tab_Number(line);
            if (n == 99) {
                int count = 0, ignored = 0;
                if (std::fscanf(fp, "%d%d", &count, &ignored) != 2) continue;
                // Surplus numbers stay in the file and pass through the loop as a line without a
                // marker.
                if (count > NAD_WUSL_TABELLEN) count = NAD_WUSL_TABELLEN;
                for (int i = 0; i < count; ++i)
                    if (!Scan_NAD_Int(fp, &b->liste[i])) break;
            } else if (n >= 1 && n <= NAD_WUSL_TABELLEN && b->tabellen[n - 1]) {
                // The array was sized by the definition, so the count to read comes from there and
                // not from the value file.
                WuslTabelle* t = b->tabellen[n - 1];
                char titel[WERT_ZEILE];
                if (!crt_fgets_line(titel, sizeof titel, fp)) continue;
                Drop_Line_End(titel);
                Set_Text(&t->wertTitel, titel);
                if (Scan_NAD_Reals(fp, t->werte, t->spalten * t->zeilen)) t->hatWerte = 1;
            }
        }
    }
    return false;
}

// The numbers stay in werte; clearing the flag is what makes them not count. A later record can
// fill the table again.
void Drop_Values(WuslTabelle* t) {
    if (!t) return;
    Free_Text(&t->wertTitel);
    t->hatWerte = 0;
}

}  // namespace

int Read_WUSL_Tabs_Def(NadWuslTabellen* b) {
    if (!b) return 0;
    // Frees what the block holds, so its table pointers must be null or valid on entry, never
    // uninitialised.
    Free_WUSL_Tabellen(b);
    for (int32_t& v : b->liste) v = 0;
    char path[NAD_PFAD_LAENGE];
    if (!Build_NAD_Path("DATA", "NAD/WUSL-Tabs.def", path, sizeof path)) return 0;
    FILE* fp = std::fopen(path, "r");
    if (!fp) return 0;
    int defined = 0;
    char line[DEF_ZEILE];
    while (crt_fgets_line(line, sizeof line, fp)) {
        if (!Begins(line, "#TAB")) continue;
        const int n = Tab_Number(line);
        if (n < 1 || n > NAD_WUSL_TABELLEN) continue;
        WuslTabelle* t = Read_Definition(fp);
        // An incomplete definition ends the reading, but the tables defined before it stay.
        if (!t) break;
        Free_Tabelle(b->tabellen[n - 1]);
        b->tabellen[n - 1] = t;
        ++defined;
    }
    std::fclose(fp);
    return defined;
}

void Free_WUSL_Tabellen(NadWuslTabellen* b) {
    if (!b) return;
    for (WuslTabelle*& t : b->tabellen) {
        Free_Tabelle(t);
        t = nullptr;
    }
}

int Find_WUSL_NAD_Record(const char* path, const char* name, NadWuslTabellen* b) {
    if (!path || !name || !b) return 0;
    FILE* fp = std::fopen(path, "r");
    if (!fp) return 0;
    char line[WERT_ZEILE];
    // Set when line already holds the "#NAD" that ended the previous record. Reading another line
    // then would lose the start of the next record.
    bool at_record = false;
    while (at_record || crt_fgets_line(line, sizeof line, fp)) {
        at_record = false;
        if (!Begins(line, "#NAD")) continue;
        if (!crt_fgets_line(line, sizeof line, fp)) break;
        if (!Begins(line, name)) {
            at_record = Begins(line, "#NAD");
            continue;
        }
        int version = 0;
        if (std::fscanf(fp, "%d", &version) == 1) b->version = version;
        at_record = Read_Sections(fp, b, line, sizeof line);
    }
    std::fclose(fp);
    // Tells that the file could be opened, not that a record matched.
    return 1;
}

void Load_NAD_EC1_Standard(NadWuslTabellen* b) {
    if (!b) return;
    // Set before reading, so 2 and 2 stand if the file or a complete "~DATA" section is missing.
    b->option1 = 2;
    b->option2 = 2;
    char path[NAD_PFAD_LAENGE];
    if (Build_NAD_Path("DATA", WERTE_STANDARD, path, sizeof path))
        Find_WUSL_NAD_Record(path, "EC-Standardparameter", b);
}

// Changes just what the annex's records contain; for standard values elsewhere, call
// Load_NAD_EC1_Standard first.
void Load_NAD_EC1(int number, const char* name, NadWuslTabellen* b) {
    char path[NAD_PFAD_LAENGE];
    const bool user = number != 0;
    if (Build_NAD_Path(user ? "DRAM" : "DATA", user ? WERTE_BENUTZER : WERTE_STANDARD, path,
                       sizeof path))
        Find_WUSL_NAD_Record(path, name, b);
}

void Adjust_NAD_EC1_Tables(NadWuslTabellen* b, int basis) {
    if (!b) return;
    b->version = basis != 0 ? 2 : 1;
    // Index 8 is table 9 and index 7 is table 8. The other table is left alone, so switching the
    // basis back does not restore dropped values; that takes a new load.
    Drop_Values(b->tabellen[basis != 0 ? 8 : 7]);
}

int Compare_NAD_EC1(const NadWuslTabellen* a, const NadWuslTabellen* b) {
    if (!a || !b) return 1;
    for (int i = 0; i < NAD_WUSL_TABELLEN; ++i) {
        const WuslTabelle* x = a->tabellen[i];
        const WuslTabelle* y = b->tabellen[i];
        if (!x || !y) continue;
        if (x->hatWerte != y->hatWerte) return 1;
        const int nx = x->spalten * x->zeilen, ny = y->spalten * y->zeilen;
        // With different sizes the leading numbers both tables have are compared, in storage
        // order.
        for (int k = 0; k < (nx < ny ? nx : ny); ++k)
            if (std::fabs(x->werte[k] - y->werte[k]) > 0.0001) return 1;
    }
    for (int i = 0; i < NAD_WUSL_TABELLEN; ++i)
        if (a->liste[i] != b->liste[i]) return 1;
    return a->option1 != b->option1 || a->option2 != b->option2 ? 1 : 0;
}

// Shapes are not copied, so dst needs its own definitions beforehand; its version stays too.
void Copy_NAD_EC1(NadWuslTabellen* dst, const NadWuslTabellen* src) {
    if (!dst || !src) return;
    for (int i = 0; i < NAD_WUSL_TABELLEN; ++i) {
        WuslTabelle* d = dst->tabellen[i];
        const WuslTabelle* s = src->tabellen[i];
        if (!d || !s) continue;
        if (s->hatWerte) {
            const int nd = d->spalten * d->zeilen, ns = s->spalten * s->zeilen;
            for (int k = 0; k < nd && k < ns; ++k) d->werte[k] = s->werte[k];
            // The copy gets this fixed title in place of the source's, and Write_WUSL_Values later
            // saves it.
            Set_Text(&d->wertTitel, "benutzerdefiniert, editierbar");
            d->hatWerte = 1;
        } else {
            d->hatWerte = 0;
        }
    }
    for (int i = 0; i < NAD_WUSL_TABELLEN; ++i) dst->liste[i] = src->liste[i];
    dst->option1 = src->option1;
    dst->option2 = src->option2;
}

void Write_WUSL_Values(FILE* fp, const NadWuslTabellen* b) {
    if (!fp || !b) return;
    crt_fprintf(fp, "~DATA\n");
    crt_fprintf(fp, "%d %d %d\n\n", 1, b->option1, b->option2);
    for (int i = 0; i < NAD_WUSL_TABELLEN; ++i) {
        const WuslTabelle* t = b->tabellen[i];
        if (!t || !t->hatWerte) continue;
        crt_fprintf(fp, "~TAB%d\n", i + 1);
        // Written even when empty: the reader takes the line after "~TAB" as the title and would
        // otherwise swallow the first row.
        crt_fprintf(fp, "%s\n", t->wertTitel ? t->wertTitel : "");
        // Row by row: with 4 columns, row 2 and column 1, counted from 0, is element 9. Three
        // decimals are kept, so 0.6667 is written as 0.667.
        for (int r = 0; r < t->zeilen; ++r) {
            for (int c = 0; c < t->spalten; ++c)
                crt_fprintf(fp, " %6.3f", t->werte[r * t->spalten + c]);
            crt_fprintf(fp, "\n");
        }
        crt_fprintf(fp, "\n");
    }
    // The count and the 0 match the two numbers the reader expects ahead of the list.
    crt_fprintf(fp, "~TAB99\n %d 0", NAD_WUSL_TABELLEN);
    for (int32_t v : b->liste) crt_fprintf(fp, " %d", v);
    crt_fprintf(fp, "\n\n");
}

int Save_WUSL_NAD(int append, const char* name, const NadWuslTabellen* b) {
    char path[NAD_PFAD_LAENGE];
    if (!b || !Build_NAD_Path("DRAM", WERTE_BENUTZER, path, sizeof path)) return 0;
    // To save several annexes, pass append 0 for the first and non-zero for the rest, since "w"
    // empties the file.
    FILE* fp = std::fopen(path, append ? "a" : "w");
    if (!fp) return 0;
    crt_fprintf(fp, "#NAD\n");
    crt_fprintf(fp, "%s\n", name ? name : "");
    crt_fprintf(fp, "%d\n\n", b->version);
    Write_WUSL_Values(fp, b);
    std::fclose(fp);
    return 1;
}
