// Table columns of the listing tables: column types, cell texts, markers, printed width, the
// footnote registry and the inline cell graphics.
#include "itools/zav_cells.h"

#include <cmath>
#include <cstring>
#include <string>

#include "juvlib/juv_heap.h"
#include "platform/msvcrt/msvcrt.h"
#include "itools/tool_alloc.h"
#include "itools/tool_strings.h"
#include "platform/zelkgrft/zelkgrft.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

// Holds the n of the latest Alloc_ZavTabelle_Spalten call, for whichever array that was; there is
// one counter, not one per array.
int allocated_columns = 0;

// The four arrays run in parallel: entry i of marks, texts, ids and used belong together. Only
// entries below count are filled; capacity is what each array has room for.
ZavTabelleFussnoten notes = {nullptr, nullptr, nullptr, nullptr, 0, 0};

// The order must match the ZAV_MARK_ constants and kMarkerTexts, because the index found here
// selects the text there.
const double kMarkerValues[6] = {-1e100, 1e100, 2e100, 3e100, -2e100, -3e100};
const char* const kMarkerTexts[6] = {"-\xEC  ", " \xEC  ", "n.e. ", "auto", "---", "    "};

// Bar diameters of the reinforcement choice, m.
const double kBarDiameters[10] = {0.006, 0.008, 0.010, 0.012, 0.014,
                                  0.016, 0.020, 0.025, 0.028, 0.032};

// Zero and negative counts give an empty string, so callers pass width differences without
// checking their sign.
std::string Blanks(int n)
{
    return n > 0 ? std::string(static_cast<size_t>(n), ' ') : std::string();
}

// The copy is cut by bytes and ends in a zero; a null out or a size of 0 or less is returned
// untouched.
char* Copy_Out(const std::string& text, char* out, int out_size)
{
    if (out == nullptr || out_size <= 0) return out;
    size_t n = text.size() < static_cast<size_t>(out_size - 1) ? text.size()
                                                               : static_cast<size_t>(out_size - 1);
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
    return out;
}

std::string Number_Text(double value, int flag, int width, int decimals)
{
    char buf[JUV_FORMAT_NUMBER_MAX + 8];
    formatNumber(value, flag, width, 0, decimals, buf);
    return buf;
}

double Clamp01(double v)
{
    return v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v);
}

// A pattern above 64 falls back to 0 before the mark is added, so marked with pattern 11 gives
// 0xF00 + 11 = 3851, and marked with 70 gives 3840.
int Pattern_Code(int marked, int pattern)
{
    if (pattern > 64) pattern = 0;
    return pattern + (marked ? 0xF00 : 0);
}

// The mark text of a footnote id: "\xCE/" mark "\xCEr"; counts the use.
std::string Footnote_Mark(const int* footnote_id)
{
    std::string mark = "\xCE/";
    // The first entry with the id wins: where several entries share an id, only that one's mark is
    // printed and counted. An unknown id leaves the mark empty between the two markup codes.
    for (int i = 0; i < notes.count; i++) {
        if (notes.ids[i] != *footnote_id) continue;
        notes.used[i]++;
        mark += notes.marks[i];
        break;
    }
    return mark + "\xCEr";
}

// Text cell of row `row`: two blanks, the text left-aligned in the field.
std::string Text_Cell(const void* data, int row, int cell_width, int width, int decimals)
{
    // The texts lie at fixed distances of the larger of the two numbers: width 20 with decimals 40
    // means row 3 starts at byte 120.
    int stride = decimals > width ? decimals : width;
    const char* text = static_cast<const char*>(data) + static_cast<long>(row) * stride;
    // A text without a terminator in its first 1000 bytes is replaced by question marks instead of
    // being read further.
    if (strnlen(text, 1000) >= 1000) return "?????";
    int field = decimals > width ? decimals : cell_width;
    // Two blanks plus field - 1 characters make field + 1 positions, as in a number cell. The
    // floor of 0 matters because printf ignores a negative precision and would print the whole
    // text.
    int n = field - 1 > 0 ? field - 1 : 0;
    char buf[1100];
    std::snprintf(buf, sizeof buf, "  %-*.*s", n, n, text);
    std::string cell = buf;
    // Makes up for the bytes that MT_String_Length does not count, so that a text with markup
    // still fills its field.
    cell += Blanks(static_cast<int>(cell.size()) - MT_String_Length(cell.c_str()));
    // The wider field is cut back to the cell: decimals 40 and cell_width 20 give 41 bytes for a
    // plain text, and removing 20 leaves 21, which is cell_width + 1.
    int cut = decimals > width ? decimals - cell_width : 0;
    if (cut > 0) cell.erase(cut < static_cast<int>(cell.size()) ? cell.size() - cut : 0);
    return cell;
}

std::string Char_Cell(const void* data, int row, int cell_width)
{
    char c = static_cast<const char*>(data)[row];
    if (cell_width < 1) return std::string(" ") + c;
    std::string cell = " " + Blanks(cell_width);
    // Centres the character behind the leading blank: a width of 5 puts it at index 3 of the 6
    // bytes.
    cell[1 + cell_width / 2] = c;
    return cell;
}

std::string Reinforcement_Cell(const void* data, int row, int cell_width)
{
    ZavBewehrungWahl w;
    // Copying the record out means that data needs no particular alignment.
    std::memcpy(&w, static_cast<const char*>(data) + static_cast<long>(row) * sizeof w, sizeof w);
    std::string value;
    char buf[200];
    // A negative count prints dashes, while a count of 0 leaves value empty and so yields a blank
    // cell.
    if (w.count < 0) {
        value = "---  ";
    } else if (w.count > 0) {
        if (w.diameter < 0 || w.diameter > 9) {
            value = "???";  // no bar of that index
        } else {
            double mm = kBarDiameters[w.diameter] * 1000.0;
            // The bundle size is named only from 2 upwards. The literals are split before the b
            // because it is a hex digit and would otherwise be read as part of the escape.
            if (w.bundle >= 2)
                crt_snprintf(buf, sizeof buf, " \xCE" "b%s%d %s %.0f %der Bnd.\xCEr", "\xCEu",
                             w.count, "\x8C", mm, w.bundle);
            else
                crt_snprintf(buf, sizeof buf, " \xCE" "b%s%d %s %.0f\xCEr", "\xCEu", w.count,
                             "\x8C", mm);
            value = buf;
        }
    }
    // Right-aligns by printed length, so markup bytes take no room. A value wider than the cell
    // gets no padding and is not cut.
    return Blanks(cell_width - MT_String_Length(value.c_str()) + 1) + value;
}

// Cells of row numbers and numbers, with decorations; `tabelle` adds bold
// and the footnote mark.
std::string Cell(const char* type, const void* data, int row, int cell_width, int width,
                 int decimals, double factor, int underline, int bold, const int* footnote_id,
                 bool tabelle)
{
    // An empty type counts as a number column, and the unit search further down needs a valid
    // string.
    if (type == nullptr) type = "";
    std::string mark;
    if (tabelle && footnote_id != nullptr) mark = Footnote_Mark(footnote_id);
    ZavSpaltenArt art = Get_ZavSpalten_Art(type);
    // Row numbers are made from row alone, so they are the one column type that prints without
    // data.
    if (data == nullptr && art != ZAV_SPALTE_ZZ) return Blanks(cell_width + 1);
    // These three types return here, so underline, bold and footnote marks have no effect on them.
    switch (art) {
        case ZAV_SPALTE_TXT: return Text_Cell(data, row, cell_width, width, decimals);
        case ZAV_SPALTE_CHAR: return Char_Cell(data, row, cell_width);
        case ZAV_SPALTE_GEW: return Reinforcement_Cell(data, row, cell_width);
        default: break;
    }

    std::string number;
    bool is_marker = false;
    if (art == ZAV_SPALTE_ZZ) {
        // Here decimals holds the first row number, at least 1: with 5, row 0 prints 5 and row 1
        // prints 6.
        number = Number_Text(row + (decimals < 1 ? 1 : decimals), 16, cell_width, 0);
    } else {
        double v;
        std::memcpy(&v, static_cast<const char*>(data) + static_cast<long>(row) * sizeof v,
                    sizeof v);
        number = Number_Text(v * factor, decimals == 0 ? 16 : 0, cell_width, decimals);
        // In columns whose unit contains this text, a value within 1e-8 of zero shows as a single
        // dash in the middle of an otherwise blank field of the same length.
        if (std::strstr(type, "cm\xCE/2") != nullptr && v > -1e-8 && v < 1e-8) {
            number.assign(number.size(), ' ');
            if (!number.empty()) number[number.size() / 2] = '-';
        }
        // The test uses v before the factor, since a scaled marker would no longer match. A hit
        // replaces the number formatted above.
        int m = Get_Zav_Marker(v, 2);
        if (m >= 0) {
            std::string text = kMarkerTexts[m];
            number = Blanks(cell_width - static_cast<int>(text.size())) + text;
            is_marker = true;
        }
    }

    std::string cell;
    // Markers are tested first, so they are never underlined, though they can be bold. For
    // ordinary numbers underline takes precedence over bold.
    if (is_marker)
        cell = (tabelle && bold) ? " \xCE" "b" + number + "\xCEr" : " " + number;
    else if (underline)
        cell = " \xCEu" + number + "\xCEr";
    else if (tabelle && bold)
        cell = " \xCE" "b" + number + "\xCEr";
    else
        cell = " " + number;

    if (tabelle && footnote_id != nullptr) {
        int m = Get_ZavTabelle_Fussnoten_MarkWidth();
        cell.erase(0, m < static_cast<int>(cell.size()) ? m : cell.size());
        cell += mark;
        // Pads to the widest registered mark: at a width of 3, a mark of one position is followed
        // by two blanks, which keeps the rows aligned.
        cell += Blanks(m - MT_String_Length(mark.c_str()));
    }
    return cell;
}

}  // namespace

// TXT and GEW match by prefix because more text may follow them, CHAR and ZZ only as a whole.
// Whatever else is passed, null included, is a number column.
ZavSpaltenArt Get_ZavSpalten_Art(const char* type)
{
    if (type == nullptr) return ZAV_SPALTE_ZAHL;
    if (std::strncmp(type, "TXT", 3) == 0) return ZAV_SPALTE_TXT;
    if (std::strncmp(type, "GEW", 3) == 0) return ZAV_SPALTE_GEW;
    if (std::strcmp(type, "CHAR") == 0) return ZAV_SPALTE_CHAR;
    if (std::strcmp(type, "ZZ") == 0) return ZAV_SPALTE_ZZ;
    return ZAV_SPALTE_ZAHL;
}

// Doubles near 1e100 lie about 2e84 apart, so a difference is either exactly 0 or far too large to
// round to 0.
int Get_Zav_Marker(double v, int decimals)
{
    for (int m = 0; m < 6; m++)
        if (Round_Decimals(std::fabs(v - kMarkerValues[m]), decimals) == 0.0) return m;
    return -1;
}

int Is_Zav_Marker_Excluded(double v)
{
    int m = Get_Zav_Marker(v, 2);
    // The two infinities are not in this list and so stay in the search.
    return m == ZAV_MARK_NE || m == ZAV_MARK_AUTO || m == ZAV_MARK_DASHES || m == ZAV_MARK_BLANK;
}

// The -1 that Get_Zav_Marker returns for ordinary numbers may be passed on; it gives 0.0 here and
// an empty text in Get_Zav_Marker_Text.
double Get_Zav_Marker_Value(int marker)
{
    return marker >= 0 && marker < 6 ? kMarkerValues[marker] : 0.0;
}

const char* Get_Zav_Marker_Text(int marker)
{
    return marker >= 0 && marker < 6 ? kMarkerTexts[marker] : "";
}

// *array must be null or a block of the tracked heap, since it is reallocated or freed there.
// Records that existed before are reset too, so their settings do not survive a resize.
void Alloc_ZavTabelle_Spalten(int n, ZavTabelleSpalte** array)
{
    if (array == nullptr) return;
    if (n <= 0) {
        if (*array != nullptr) JUV_FREE(*array);
        *array = nullptr;
        allocated_columns = 0;
        return;
    }
    ZavTabelleSpalte* a = Check_Allocated(static_cast<ZavTabelleSpalte*>(
        JUV_REALLOC(*array, static_cast<size_t>(n) * sizeof(ZavTabelleSpalte))));
    for (int i = 0; i < n; i++) {
        ZavTabelleSpalte& c = a[i];
        // Zeroing clears the texts, counts and pointers; only the defaults that differ from zero
        // are set after it.
        std::memset(&c, 0, sizeof c);
        std::strcpy(c.header, "Nr");
        std::strcpy(c.type, "ZZ");
        c.width = 4;
        c.stride = -1;
        c.factor = 1.0;
    }
    *array = a;
    allocated_columns = n;
}

int Get_ZavTabelle_Spalten_Allocated(void)
{
    return allocated_columns;
}

int Is_ZavTabelle_Zahlenspalte(const ZavTabelleSpalte* column)
{
    if (column == nullptr) return 0;
    return Get_ZavSpalten_Art(column->type) == ZAV_SPALTE_ZAHL ? 1 : 0;
}

char* Format_ZavTabelle_Zelle(const char* type, const void* data, int row, int cell_width,
                              int width, int decimals, double factor, int underline, int bold,
                              char* out, int out_size, const int* footnote_id)
{
    return Copy_Out(Cell(type, data, row, cell_width, width, decimals, factor, underline, bold,
                         footnote_id, true),
                    out, out_size);
}

char* Format_ZavWerte_Zelle(const char* type, const void* data, int row, int cell_width, int width,
                            int decimals, double factor, int underline, char* out, int out_size)
{
    return Copy_Out(
        Cell(type, data, row, cell_width, width, decimals, factor, underline, 0, nullptr, false),
        out, out_size);
}

int Get_Zav_PrintedWidth(const char* text)
{
    if (text == nullptr) return 0;
    bool sub = false, sup = false;
    int k = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; p++) {
        if (*p == 0xCE) {
            // A lone markup byte at the end stops the scan; stepping over it would land on the
            // terminator and the loop would read on behind it.
            if (p[1] == '\0') break;
            p++;
            if (*p == '\\') sub = true;
            else if (*p == '/') sup = true;
            else if (*p == 'r') sub = sup = false;
            continue;
        }
        if (sub || sup) k++;
    }
    // The factor lies just below 0.2 and the cast truncates, so 5 small characters save nothing, 6
    // save one position and 11 save two.
    return MT_String_Length(text) - static_cast<int>(k * 0.19999999999999996);
}

// ---- Footnotes ----------------------------------------------------------------

void Add_ZavTabelle_Fussnote(const char* mark, const char* text, int id)
{
    // All four arrays grow together by 5 entries, and capacity is raised only after the last of
    // them has its new size.
    if (notes.count >= notes.capacity) {
        int cap = notes.capacity + 5;
        notes.marks = static_cast<char(*)[ZAV_FOOTNOTE_MARK_SIZE]>(
            Check_Allocated(Tool_Realloc(notes.marks, cap * sizeof *notes.marks)));
        notes.texts = static_cast<char(*)[ZAV_FOOTNOTE_TEXT_SIZE]>(
            Check_Allocated(Tool_Realloc(notes.texts, cap * sizeof *notes.texts)));
        notes.ids = static_cast<int*>(Check_Allocated(Tool_Realloc(notes.ids, cap * sizeof(int))));
        notes.used = static_cast<int*>(Check_Allocated(Tool_Realloc(notes.used, cap * sizeof(int))));
        notes.capacity = cap;
    }
    int i = notes.count;
    std::snprintf(notes.marks[i], ZAV_FOOTNOTE_MARK_SIZE, "%s", mark ? mark : "");
    std::snprintf(notes.texts[i], ZAV_FOOTNOTE_TEXT_SIZE, "%s", text ? text : "");
    notes.ids[i] = id;
    notes.used[i] = 0;
    notes.count++;
}

int Get_ZavTabelle_Fussnoten_Count(void)
{
    return notes.count;
}

void Clear_ZavTabelle_Fussnoten(void)
{
    Free_And_Null(&notes.marks);
    Free_And_Null(&notes.texts);
    Free_And_Null(&notes.ids);
    Free_And_Null(&notes.used);
    notes.count = 0;
    // The capacity must drop to 0 with the arrays, or the next Add_ZavTabelle_Fussnote would skip
    // the allocation and write through released pointers.
    notes.capacity = 0;
}

// The pointer itself stays valid, but adding a footnote can move the arrays inside, so pointers to
// them should not be kept across an add.
const ZavTabelleFussnoten* Get_ZavTabelle_Fussnoten(void)
{
    return &notes;
}

int Get_ZavTabelle_Fussnoten_MarkWidth(void)
{
    int m = 0;
    for (int i = 0; i < notes.count; i++) {
        int n = MT_String_Length(notes.marks[i]);
        if (n > m) m = n;
    }
    return m;
}

// ---- Inline cell graphics ----------------------------------------------------------

void Write_Zav_CellLineXY(FILE* file, double a1, double a2, double b1, double b2)
{
    // Only b1 and b2 are limited to 0..1. The other two go out as given, because other cell
    // graphics write -1 in these places and a clamp would turn that into 0.
    Print_To_Stream(file, " \xCE{\xCEL 0 %f %f %f %f } ", a1, a2, Clamp01(b1), Clamp01(b2));
}

void Write_Zav_CellLine(FILE* file, double y)
{
    y = Clamp01(y);
    Print_To_Stream(file, " \xCE{\xCEL 0 -1 -1 %f %f }", y, y);
}

void Write_Zav_CellDoubleLine(FILE* file, double y)
{
    // The limit applies to the middle of the pair, not to the lines: 0.5 gives lines at 0.4 and
    // 0.6, and 1 gives 0.9 and 1.1.
    y = Clamp01(y);
    Print_To_Stream(file, " \xCE{\xCEL 0 -1 -1 %f %f } ", y - 0.1, y - 0.1);
    Print_To_Stream(file, " \xCE{\xCEL 0 -1 -1 %f %f } ", y + 0.1, y + 0.1);
}

void Write_Zav_CellRect(FILE* file, int marked, int pattern, double a1, double a2, double b1,
                        double b2)
{
    b1 = Clamp01(b1);
    b2 = Clamp01(b2);
    // b1 and b2 are written in ascending order whichever way the caller passed them; a1 and a2
    // keep theirs.
    Print_To_Stream(file, " \xCE{\xCER %d %f %f %f %f } ", Pattern_Code(marked, pattern), a1, a2,
                    b1 < b2 ? b1 : b2, b1 < b2 ? b2 : b1);
}

void Write_Zav_CellFill(FILE* file, int marked, int pattern)
{
    Print_To_Stream(file, " \xCE{\xCER %d -1 -1 -1 -1} ", Pattern_Code(marked, pattern));
}
