// String, number and array helpers: bits, angles, rounding, extremes, blanks, substrings, words,
// version tails, interpolation, the property-sheet callback stack, comparators and sorting.
#include "itools/tool_strings.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "juvlib/juv_heap.h"
#include "platform/zelkwin/zelkwin.h"
#include "platform/msvcrt/msvcrt.h"
#include "itools/tool_alloc.h"
#include "platform/zelkwin/zelkwin.h"

// ============================================================================
// Bits, angles, numbers
// ============================================================================

int Test_Bit(int word, int bit)
{
    // The mask keeps the shift within 0..31, so bit 33 addresses bit 1. The unsigned type makes
    // bit 31 an ordinary bit.
    return (static_cast<uint32_t>(word) >> (bit & 31)) & 1u ? 1 : 0;
}

// Works on the unsigned form so that setting bit 31 involves no signed shift. The bit number wraps
// at 32 as in Test_Bit, and the result is always 1, not the old state.
int Set_Bit(int* word, int bit)
{
    *word = static_cast<int>(static_cast<uint32_t>(*word) | (1u << (bit & 31)));
    return 1;
}

int Clear_Bit(int* word, int bit)
{
    *word = static_cast<int>(static_cast<uint32_t>(*word) & ~(1u << (bit & 31)));
    return 1;
}

int Put_Bit(int flag, int* word, int bit)
{
    if (flag)
        Set_Bit(word, bit);
    else
        Clear_Bit(word, bit);
    // Unlike the two setters, this returns the changed word.
    return *word;
}

double Normalize_Angle_360(double degrees)
{
    // fmod keeps the sign of its argument: -30 stays -30 and becomes 330 in the next line.
    double a = fmod(degrees, 360.0);
    if (a < 0.0) a += 360.0;
    if (a >= 360.0) a -= 360.0;  // a tiny negative angle rounds up to 360
    return a == 0.0 ? 0.0 : a;   // no -0
}

double Normalize_Angle_180(double degrees)
{
    double a = Normalize_Angle_360(degrees);
    // The range is -180 up to but not including 180: 270 gives -90 and 180 itself gives -180.
    return a >= 180.0 ? a - 360.0 : a;
}

// Infinity and NaN both count as not finite; an empty array passes with 1.
int All_Finite(const double* values, int n)
{
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(values[i])) return 0;
    return 1;
}

void Exchange_Doubles(double* a, double* b)
{
    double t = *a;
    *a = *b;
    *b = t;
}

void Swap_Doubles(double* a, double* b)
{
    double t = *a;
    *a = *b;
    *b = t;
}

void Fill_Doubles(int n, double* values, double value)
{
    for (int i = 0; i < n; ++i) values[i] = value;
}

int Find_Min_Max_Index(int n, const double* values, int* min_index, int* max_index)
{
    // On this exit the outputs stay unwritten. Either pointer alone may be null.
    if (n <= 0 || (min_index == nullptr && max_index == nullptr)) return 0;
    // Starting from the first element keeps values beyond +-1e200 in range.
    int imin = 0, imax = 0;
    for (int i = 1; i < n; ++i) {
        // Strict comparisons keep the first of several equal extremes.
        if (values[i] < values[imin]) imin = i;
        if (values[i] > values[imax]) imax = i;
    }
    if (min_index) *min_index = imin;
    if (max_index) *max_index = imax;
    return n;
}

double Find_Min_Double(const double* values, int n, int* index)
{
    int k = 0;
    // This value and index 0 are what an empty array returns. Index 0 therefore does not prove
    // that an element exists; callers have to check n.
    double v = 1e31;
    if (n > 0) {
        v = values[0];
        for (int i = 1; i < n; ++i)
            if (values[i] < v) {
                v = values[i];
                k = i;
            }
    }
    if (index) *index = k;
    return v;
}

double Find_Max_Double(const double* values, int n, int* index)
{
    int k = 0;
    // Mirror of Find_Min_Double: an empty array gives -1e31 and index 0, and the first of equal
    // maxima wins.
    double v = -1e31;
    if (n > 0) {
        v = values[0];
        for (int i = 1; i < n; ++i)
            if (values[i] > v) {
                v = values[i];
                k = i;
            }
    }
    if (index) *index = k;
    return v;
}

int Find_Extreme_Index(int n, const double* values, int largest)
{
    // A single element and an empty array both answer 0, so the caller must know that n is at
    // least 1 before using the index.
    if (n < 2) return 0;
    int k = 0;
    for (int i = 1; i < n; ++i)
        if (largest ? values[i] > values[k] : values[i] < values[k]) k = i;
    return k;
}

double Round_Decimals(double x, int n)
{
    static const double kPow10[19] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,
                                      1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13,
                                      1e14, 1e15, 1e16, 1e17, 1e18};
    if (n < 0) n = 0;
    if (n <= 13) {
        double p = kPow10[n];
        // Halves go upwards, not away from zero: with n = 0, 2.5 becomes 3 and -2.5 becomes -2.
        // With n = 2, 1.2345 becomes 123.95, then 123, then 1.23.
        return floor(x * p + 0.5) / p;
    }
    // Beyond 13 places the product would lose digits: round through the text form, written and
    // read in the C number format whatever the locale.
    char text[512];
    const std::to_chars_result w =
        std::to_chars(text, text + sizeof text, x + pow(10.0, -(n + 6)), std::chars_format::fixed, n);
    // Writing fails if the digits do not fit the buffer, for example with several hundred places;
    // x is then returned unrounded.
    if (w.ec != std::errc()) return x;
    // Starts as x because from_chars leaves its target alone when it fails.
    double r = x;
    std::from_chars(text, w.ptr, r);
    return r;
}

double Pow_NonNegative(double x, double y)
{
    // Zero and negative bases give 0 whatever the exponent, even for y = 0, where pow would give
    // 1.
    if (x <= 0.0) return 0.0;
    if (y == 2.0) return x * x;
    return pow(x, y);
}

void Trapezoid_From_Resultant(double* start, double* end, double resultant, double distance,
                              double length)
{
    // A length near zero would blow up the divisions below, so both ordinates become 0.
    if (fabs(length) < 1e-5) {
        *start = 0.0;
        *end = 0.0;
        return;
    }
    // Solves for a linear load with the given resultant, its distance counted from the start.
    // Resultant 12, length 6 and distance 2 give end = 4 * (1 - 1) = 0 and start = 4, a triangle;
    // distance 3 gives 2 at both ends.
    double e = (2.0 * resultant / length) * (3.0 * distance / length - 1.0);
    *end = e;
    *start = 2.0 * resultant / length - e;
}

// ============================================================================
// Texts
// ============================================================================

int Trim_Trailing_Blanks(char* text)
{
    // Only the blank character is removed; tabs and line ends stay. The result is the number of
    // characters cut off.
    if (text == nullptr) return 0;
    size_t len = strlen(text), k = len;
    while (k > 0 && text[k - 1] == ' ') --k;
    text[k] = '\0';
    return static_cast<int>(len - k);
}

int Trim_Line_End(char* text)
{
    if (text == nullptr) return -1;
    size_t k = strlen(text);
    while (k > 0 && (text[k - 1] == ' ' || text[k - 1] == '\n' || text[k - 1] == '\r')) --k;
    text[k] = '\0';
    // Index of the last character kept, so "ab" followed by a blank and a line end gives 1. An
    // emptied text gives -1, the same as null.
    return static_cast<int>(k) - 1;
}

int Protect_Blanks(char* text)
{
    if (text == nullptr) return 0;
    int n = 0;
    // Each blank becomes the byte 0xFE until Restore_Blanks turns it back. Every 0xFE is turned
    // back there, so the text must not use that byte itself. Both functions return the text
    // length, not the number of changes.
    for (; text[n]; ++n)
        if (text[n] == ' ') text[n] = '\xFE';
    return n;
}

int Restore_Blanks(char* text)
{
    if (text == nullptr) return 0;
    int n = 0;
    for (; text[n]; ++n)
        if (text[n] == '\xFE') text[n] = ' ';
    return n;
}

// The cast is required: isspace is undefined for negative values, which a plain char above 127 can
// be.
static bool Is_White(char c)
{
    return isspace(static_cast<unsigned char>(c)) != 0;
}

char* Collapse_Whitespace(char* text)
{
    if (text == nullptr) return nullptr;
    // Works in place: out never overtakes in, since each step writes one character and reads at
    // least one. A run at the start or end shrinks to one blank but is not removed.
    char* out = text;
    for (const char* in = text; *in;) {
        if (Is_White(*in)) {
            *out++ = ' ';
            while (Is_White(*in)) ++in;
        } else {
            *out++ = *in++;
        }
    }
    *out = '\0';
    return text;
}

// The copy comes from malloc and belongs to the caller, who releases it with free. Null means
// either null input or no memory.
char* Copy_Collapse_Whitespace(const char* text)
{
    if (text == nullptr) return nullptr;
    char* copy = static_cast<char*>(malloc(strlen(text) + 1));
    if (copy == nullptr) return nullptr;
    strcpy(copy, text);
    return Collapse_Whitespace(copy);
}

char* Replace_Char_By_String(char* text, const char* character, const char* replacement,
                             int* count)
{
    int n = 0;
    // Only the first character of the string counts. A null or empty one matches nothing.
    char c = character ? character[0] : '\0';
    if (text != nullptr && c != '\0')
        for (const char* p = text; *p; ++p)
            if (*p == c) ++n;
    if (count) *count = n;
    // Without a match the caller gets the very pointer passed in, otherwise a new malloc block,
    // and the input is not freed. Compare the two pointers before freeing the result.
    if (n == 0) return text;
    if (replacement == nullptr) replacement = "";
    size_t rlen = strlen(replacement);
    // Every match drops one character and adds rlen: "a,b,c" with each comma replaced by two
    // characters needs 5 - 2 + 4 = 7, plus the terminator.
    size_t len = strlen(text) - static_cast<size_t>(n) + static_cast<size_t>(n) * rlen;
    char* out = static_cast<char*>(malloc(len + 1));
    if (out == nullptr) return nullptr;
    char* q = out;
    for (const char* p = text; *p; ++p) {
        if (*p == c) {
            memcpy(q, replacement, rlen);
            q += rlen;
        } else {
            *q++ = *p;
        }
    }
    *q = '\0';
    return out;
}

// Sets the text to exactly n characters. The buffer must have room for n + 1 bytes, as nothing
// here can check it. "abc" with n = 5 gets two blanks; "abcdef" with n = 4 is cut to "abcd".
char* Pad_String(char* text, int n)
{
    if (text == nullptr) return nullptr;
    if (n < 0) n = 0;
    size_t len = strlen(text);
    for (size_t i = len; i < static_cast<size_t>(n); ++i) text[i] = ' ';
    text[n] = '\0';
    return text;
}

int Find_Substring_From(int offset, const char* text, const char* pattern)
{
    if (text == nullptr || pattern == nullptr) return -1;
    if (offset < 0) offset = 0;
    size_t len = strlen(text);
    // A start beyond the end gives 0, not -1. A start exactly at the end is still searched and
    // finds only an empty pattern.
    if (static_cast<size_t>(offset) > len) return 0;
    const char* p = strstr(text + offset, pattern);
    // The position counts from the beginning of text, not from the offset.
    return p ? static_cast<int>(p - text) : -1;
}

int Count_Words(const char* text)
{
    if (text == nullptr) return 0;
    int n = 0;
    bool in_word = false;
    for (const char* p = text; *p; ++p) {
        bool white = Is_White(*p);
        // A word is counted at its first character, so runs of whitespace and blanks at either end
        // add nothing.
        if (!white && !in_word) ++n;
        in_word = !white;
    }
    return n;
}

int Split_Words(const char* text, int* count, char*** words)
{
    // Outputs are cleared first, so each failure leaves a count of 0 and a null list.
    if (count) *count = 0;
    if (words) *words = nullptr;
    // Counting and splitting use the same whitespace test, so the list sized here holds exactly
    // the words found below. On success the caller frees each word and then the list with free.
    int n = Count_Words(text);
    if (n == 0 || words == nullptr) return 0;
    char** list = static_cast<char**>(malloc(static_cast<size_t>(n) * sizeof(char*)));
    if (list == nullptr) return 0;
    int k = 0;
    for (const char* p = text; *p;) {
        while (*p && Is_White(*p)) ++p;
        if (!*p) break;
        const char* b = p;
        while (*p && !Is_White(*p)) ++p;
        size_t wl = static_cast<size_t>(p - b);
        char* w = static_cast<char*>(malloc(wl + 1));
        if (w == nullptr) {
            // All or nothing: the words made so far are released, and the caller never sees a
            // partial list.
            for (int i = 0; i < k; ++i) free(list[i]);
            free(list);
            return 0;
        }
        memcpy(w, b, wl);
        w[wl] = '\0';
        list[k++] = w;
    }
    if (count) *count = k;
    *words = list;
    return 1;
}

// ---- ring of result strings -------------------------------------------------

namespace {

struct RingSlot {
    char* text;
    size_t size;
    bool fresh;  // the last use had to allocate the buffer anew
};

// Eight results can be alive at once; the ninth store reuses the slot of the first. A caller that
// keeps a result longer has to copy it.
RingSlot g_ring[8];
int g_ring_cursor = 0;

[[noreturn]] void Ring_Assert_Failed()
{
    fputs("Assertion failed: NULL != strings[i]\n", stderr);
    abort();
}

// Copies n characters of src into the next slot and terminates them. All three substring functions
// return their results through here, so they share the same eight slots.
char* Ring_Store(const char* src, size_t n)
{
    int i = g_ring_cursor;
    g_ring_cursor = (g_ring_cursor + 1) % 8;
    RingSlot& s = g_ring[i];
    // size includes the terminator. A buffer made for 6 characters has size 7 and takes a later
    // text of 3 without a new allocation; buffers only grow here.
    if (s.text != nullptr && s.size >= n + 1) {
        s.fresh = false;
    } else {
        s.text = static_cast<char*>(Tool_Realloc(s.text, n + 1));
        if (s.text == nullptr) Ring_Assert_Failed();
        s.size = n + 1;
        s.fresh = true;
    }
    memcpy(s.text, src, n);
    s.text[n] = '\0';
    return s.text;
}

}  // namespace

char* Left_String(const char* text, int n)
{
    // Null counts as an empty text, and a negative n as 0, so this function returns a string, not
    // null.
    if (text == nullptr) text = "";
    size_t len = strlen(text);
    size_t k = n < 0 ? 0 : static_cast<size_t>(n);
    if (k > len) k = len;
    return Ring_Store(text, k);
}

char* Right_String(const char* text, int n)
{
    if (text == nullptr) text = "";
    size_t len = strlen(text);
    size_t k = n < 0 ? 0 : static_cast<size_t>(n);
    if (k > len) k = len;
    // Start is counted back from the end: "abcdef" with n = 2 copies from index 4 and gives "ef".
    return Ring_Store(text + (len - k), k);
}

char* Mid_String(const char* text, int position, int n)
{
    // Unlike its two neighbours, this one answers null for a null text or a start outside it, and
    // then uses up no slot. An empty text has no valid position at all.
    if (text == nullptr || position < 0) return nullptr;
    size_t len = strlen(text);
    if (static_cast<size_t>(position) >= len) return nullptr;
    size_t k = n < 0 ? 0 : static_cast<size_t>(n);
    size_t rest = len - static_cast<size_t>(position);
    // Cuts a count that runs past the end: position 4 and n = 10 in "abcdef" give "ef".
    if (k > rest) k = rest;
    return Ring_Store(text + position, k);
}

void Free_Ring_String(char* text)
{
    if (text == nullptr) return;
    for (RingSlot& s : g_ring) {
        if (s.text == text) {
            // A buffer is released only if its latest store allocated it; a reused one stays with
            // the ring. Pointers that match no slot are ignored, so strings from elsewhere are not
            // freed here.
            if (s.fresh) {
                Free_And_Null(&s.text);
                s.size = 0;
                s.fresh = false;
            }
            return;
        }
    }
}

// ---- number words and version tails -------------------------------------------

const char* Get_Number_Word(int number)
{
    static const char* const kWords[10] = {"keiner", "einer",  "zwei", "drei", "vier",
                                           "fünf",   "sechs",  "sieben", "acht", "neun"};
    // One static buffer for all calls: the next call overwrites the previous result, so two of
    // them cannot be used in one expression.
    static char buffer[16];
    if (number >= 0 && number <= 9)
        crt_snprintf(buffer, sizeof buffer, "%s", kWords[number]);
    else
        crt_snprintf(buffer, sizeof buffer, "%d", number);
    return buffer;
}

int Parse_Version_Tail(const char* text, int* first, int* second, char* tag)
{
    int a = 0, b = 0;
    char t[5] = "";
    int fields = 0;
    const char* word = nullptr;
    if (text != nullptr) {
        int len = static_cast<int>(strlen(text));
        // Looks backwards for the last blank. Starting at len - 2 skips a blank at the very end,
        // and stopping at 1 means a blank at index 0 separates nothing.
        for (int i = len - 2; i >= 1; --i)
            if (text[i] == ' ') {
                word = text + i + 1;
                break;
            }
    }
    if (word == nullptr) {
        // A text without a tail yields zeros, this tag and 0 fields, so callers can compare it
        // like any other.
        strcpy(t, "???");
    } else {
        char c1, c2;
        // A tail "7.12-abc" gives 7, 12, "abc" and 5 fields; the two separators may be any
        // character and are dropped. The limit of 4 fits t with its terminator, and the caller's
        // tag needs 5 bytes as well.
        fields = sscanf(word, "%d%c%d%c%4s", &a, &c1, &b, &c2, t);
        // sscanf reports EOF as a negative number when the word is empty; callers get 0 instead.
        if (fields < 0) fields = 0;
    }
    if (first) *first = a;
    if (second) *second = b;
    if (tag) memcpy(tag, t, sizeof t);
    return fields;
}

int Compare_Version_Tails(const char* a, const char* b)
{
    int a1, a2, b1, b2;
    char ta[5], tb[5];
    Parse_Version_Tail(a, &a1, &a2, ta);
    Parse_Version_Tail(b, &b1, &b2, tb);
    // The second number weighs more than the first: "2.3.a" ranks above "9.1.a" because 3 > 1. The
    // tag decides only when both numbers agree, and then strcmp's value is passed on, which need
    // not be 1 or -1.
    if (a2 != b2) return a2 > b2 ? 1 : -1;
    if (a1 != b1) return a1 > b1 ? 1 : -1;
    return strcmp(ta, tb);
}

int Print_To_Stream(FILE* stream, const char* format, ...)
{
    if (stream == nullptr || format == nullptr) return 0;
    va_list ap;
    va_start(ap, format);
    int n = crt_vfprintf_columns(stream, format, ap);
    va_end(ap);
    return n;
}

// ---- replacement in a file ----------------------------------------------------

static bool Read_Line(FILE* f, std::string& line, bool& had_end)
{
    // had_end separates a last line without a line end from a complete one, so that the writer
    // adds none. The result is false only when nothing at all was read; an empty line is still a
    // line.
    line.clear();
    had_end = false;
    int c;
    bool any = false;
    while ((c = fgetc(f)) != EOF) {
        any = true;
        if (c == '\n') {
            had_end = true;
            break;
        }
        line.push_back(static_cast<char>(c));
    }
    // Drops the carriage return of a two-character line end, but only when the line really ended.
    if (had_end && !line.empty() && line.back() == '\r') line.pop_back();
    return any;
}

int Replace_In_File(const char* path, const char* pattern, const char* replacement)
{
    // An empty pattern would match at every position, so it is refused.
    if (path == nullptr || pattern == nullptr || *pattern == '\0') return 0;
    if (replacement == nullptr) replacement = "";
    FILE* in = fopen(path, "r");
    if (in == nullptr) return 0;

    // The temporary file lies beside the file: "_" before its name.
    std::string tmp = path;
    size_t slash = tmp.find_last_of('/');
    tmp.insert(slash == std::string::npos ? 0 : slash + 1, "_");
    FILE* out = fopen(tmp.c_str(), "w");
    if (out == nullptr) {
        fclose(in);
        return 0;
    }

    int count = 0;
    size_t plen = strlen(pattern), rlen = strlen(replacement);
    std::string line;
    bool had_end;
    // Works line by line, without the line end, so a pattern that contains a line break finds
    // nothing.
    while (Read_Line(in, line, had_end)) {
        size_t pos = 0;
        while ((pos = line.find(pattern, pos)) != std::string::npos) {
            line.replace(pos, plen, replacement);
            // Continues behind the inserted text. Replacing "a" by "aa" would otherwise find its
            // own result again and never finish.
            pos += rlen;
            ++count;
        }
        fputs(line.c_str(), out);
        if (had_end) fputc('\n', out);
    }
    fclose(in);
    // Closing flushes the buffered output, so a write error can show up only here. The original is
    // still untouched at this point and stays in place.
    bool ok = fclose(out) == 0;
    if (!ok) {
        remove(tmp.c_str());
        return 0;
    }
    // The old file goes first because rename does not replace an existing file on Windows. This
    // happens even if nothing was replaced.
    remove(path);
    rename(tmp.c_str(), path);
    return count;
}

int Is_Section_Program_Installed(void)
{
    // The answer is looked up once per run: -1 means not asked yet. Later changes to the
    // environment or the disk go unnoticed.
    static int known = -1;
    if (known < 0) {
        known = 0;
        const char* exec = JUVGetEnv("EXEC");
        if (exec != nullptr) {
            std::string p = exec;
            if (!p.empty() && p.back() != '/' && p.back() != '\\') p += '/';
            p += "7J-TIRL/T.exe";
            // Mode 0 asks only whether the file exists.
            known = crt_access(p.c_str(), 0) == 0 ? 1 : 0;
        }
    }
    return known;
}

// ============================================================================
// Sorting
// ============================================================================

namespace {

typedef int (*Comparator)(const void*, const void*);

// A comparator receives just two element pointers, so the index comparators find their values
// through these two. Only the pointer is kept: the array must outlive the sort, and two sorts must
// not overlap.
const double* g_sort_values = nullptr;
const int* g_sort_ints = nullptr;

// Stable merge sort with a qsort-style comparator. The tolerant comparators are
// not transitive; this sort never leaves the array whatever they answer. Small
// arrays (the solvers' candidate lists) are merged on the stack, without the heap.
void Stable_Sort(void* base, size_t n, size_t size, Comparator cmp)
{
    if (n < 2) return;
    char* a = static_cast<char*>(base);
    char klein[512];
    // Heap memory is taken only above 512 bytes, that is beyond 128 four-byte ints or 64 doubles;
    // otherwise the vector stays empty.
    std::vector<char> gross(n * size > sizeof klein ? n * size : 0);
    char* b = n * size > sizeof klein ? gross.data() : klein;
    // Merges neighbouring runs of width 1, 2, 4 and so on; five elements take three passes.
    for (size_t width = 1; width < n; width *= 2) {
        for (size_t lo = 0; lo < n; lo += 2 * width) {
            // Both ends are limited to n. For n = 5, width 2 and lo = 4, mid and hi are both 5:
            // the right run is empty and the last element is simply copied.
            size_t mid = lo + width < n ? lo + width : n;
            size_t hi = lo + 2 * width < n ? lo + 2 * width : n;
            size_t i = lo, j = mid, k = lo;
            while (i < mid && j < hi) {
                // Only a strictly smaller right element goes first. On equality the left one is
                // taken, which is what makes the sort stable.
                if (cmp(a + j * size, a + i * size) < 0) {
                    memcpy(b + k * size, a + j * size, size);
                    ++j;
                } else {
                    memcpy(b + k * size, a + i * size, size);
                    ++i;
                }
                ++k;
            }
            // At most one of the two runs has elements left. k has to move past the rest of the
            // left run before the right one is copied.
            if (i < mid) memcpy(b + k * size, a + i * size, (mid - i) * size);
            k += mid - i;
            if (j < hi) memcpy(b + k * size, a + j * size, (hi - j) * size);
        }
        // Each pass ends with the result back in the caller's array, so no pass needs to know
        // which buffer is current.
        memcpy(a, b, n * size);
    }
}

int Sign_Compare(double x, double y)
{
    return x < y ? -1 : (x > y ? 1 : 0);
}

// Equality within 1e-5 does not carry over: 0 equals 0.000006 and that equals 0.000012, yet 0 is
// less than 0.000012. Hence the need for a sort that tolerates such answers.
int Tolerant_Compare(double x, double y)
{
    double d = x - y;
    if (d > 1e-5) return 1;
    if (d < -1e-5) return -1;
    return 0;
}

}  // namespace

// Must be called before Compare_Index_Ascending or its descending twin is used. The index sorts
// below call it themselves and leave it pointing at their own array.
void Set_Sort_Context(const double* values)
{
    g_sort_values = values;
}

void Set_Sort_Context_Ints(const int* values)
{
    g_sort_ints = values;
}

int Compare_Doubles_Ascending(const void* a, const void* b)
{
    return Sign_Compare(*static_cast<const double*>(a), *static_cast<const double*>(b));
}

int Compare_Doubles_Descending(const void* a, const void* b)
{
    // Negating keeps 0 as 0, so equal elements hold their order in a descending sort too. The
    // other descending comparators work the same way.
    return -Compare_Doubles_Ascending(a, b);
}

int Compare_Pairs_Second_Ascending(const void* a, const void* b)
{
    // An element here is two adjacent doubles, and the element size given to the sort must cover
    // both. The first one has no influence.
    return Sign_Compare(static_cast<const double*>(a)[1], static_cast<const double*>(b)[1]);
}

int Compare_Pairs_Second_Descending(const void* a, const void* b)
{
    return -Compare_Pairs_Second_Ascending(a, b);
}

int Compare_Doubles_Tolerant_Ascending(const void* a, const void* b)
{
    return Tolerant_Compare(*static_cast<const double*>(a), *static_cast<const double*>(b));
}

int Compare_Doubles_Tolerant_Descending(const void* a, const void* b)
{
    return -Compare_Doubles_Tolerant_Ascending(a, b);
}

int Compare_Index_Ascending(const void* a, const void* b)
{
    // The sorted elements are int indexes; what is compared are the values they point to, within
    // the 1e-5 tolerance.
    return Tolerant_Compare(g_sort_values[*static_cast<const int*>(a)],
                            g_sort_values[*static_cast<const int*>(b)]);
}

int Compare_Index_Descending(const void* a, const void* b)
{
    return -Compare_Index_Ascending(a, b);
}

int Compare_Int_Index_Ascending(const void* a, const void* b)
{
    int x = g_sort_ints[*static_cast<const int*>(a)];
    int y = g_sort_ints[*static_cast<const int*>(b)];
    // Compared rather than subtracted, since the difference of two distant ints could overflow.
    return x < y ? -1 : (x > y ? 1 : 0);
}

int Compare_Int_Index_Descending(const void* a, const void* b)
{
    return -Compare_Int_Index_Ascending(a, b);
}

void Sort_Index_Ascending(const double* values, int* index, int n)
{
    Sort_Index_By_Values(n, values, index, 1);
}

void Sort_Index_By_Values(int n, const double* values, int* index, int ascending)
{
    if (n <= 0) return;
    // The index array is pure output, whatever it held before, and the values stay in place. For
    // 3, 1, 2 ascending it becomes 1, 2, 0: the smallest value is at position 1.
    for (int i = 0; i < n; ++i) index[i] = i;
    Set_Sort_Context(values);
    Stable_Sort(index, static_cast<size_t>(n), sizeof(int),
                ascending ? Compare_Index_Ascending : Compare_Index_Descending);
}

void Sort_Index_By_Ints(int n, const int* values, int* index, int ascending)
{
    if (n <= 0) return;
    for (int i = 0; i < n; ++i) index[i] = i;
    // Same method as for doubles, but with its own context pointer and an exact comparison.
    Set_Sort_Context_Ints(values);
    Stable_Sort(index, static_cast<size_t>(n), sizeof(int),
                ascending ? Compare_Int_Index_Ascending : Compare_Int_Index_Descending);
}

// Values closer than 1e-5 keep their original order, so the result may be out of order by less
// than that.
void Sort_Doubles_Tolerant(int n, double* values, int ascending)
{
    if (n < 2) return;
    Stable_Sort(values, static_cast<size_t>(n), sizeof(double),
                ascending ? Compare_Doubles_Tolerant_Ascending : Compare_Doubles_Tolerant_Descending);
}

int Sort_Unique_Doubles(int n, double* values, int ascending, int decimals)
{
    if (n <= 0) return 0;
    size_t bytes = static_cast<size_t>(n) * sizeof(double);
    double* work = static_cast<double*>(Check_Allocated(JUV_MALLOC(bytes)));
    // Sorts a copy, because the results are written back into values while neighbours are still
    // being compared.
    memcpy(work, values, bytes);
    Sort_Doubles_Tolerant(n, work, ascending);
    int kept = 0;
    // Each element is compared with its sorted predecessor, not with the last one kept. With one
    // decimal, 0, 0.04 and 0.08 collapse to 0, since each step rounds to 0 although 0.08 alone
    // would round to 0.1.
    for (int i = 0; i < n; ++i)
        if (i == 0 || Round_Decimals(work[i] - work[i - 1], decimals) != 0.0)
            values[kept++] = work[i];
    JUV_FREE(work);
    // Only the first kept elements are valid; the ones behind them still hold old contents.
    return kept;
}

void Sort_Pairs_By_Key(int n, double* keys, int ascending, double* second, int subsort,
                       int decimals)
{
    if (n < 2) return;
    size_t bytes = static_cast<size_t>(n) * sizeof(double);
    double* k = static_cast<double*>(Tool_Realloc(nullptr, bytes));
    double* s = static_cast<double*>(Tool_Realloc(nullptr, bytes));
    int* idx = static_cast<int*>(Tool_Realloc(nullptr, static_cast<size_t>(n) * sizeof(int)));
    memcpy(k, keys, bytes);
    memcpy(s, second, bytes);
    // Sorts by key first. This also makes k the sort context, which is why the second pass has to
    // set s afterwards.
    Sort_Index_By_Values(n, k, idx, ascending);

    if (subsort > 0) {
        Set_Sort_Context(s);
        int start = 0;
        // Runs one step past the last index to close the final group; i == n is tested first, so
        // idx[n] is not read. Keys 2, 1, 2 with 5, 9, 3 give the order 1, 0, 2, and sorting the
        // group of equal keys turns it into 1, 2, 0: keys 1, 2, 2 with 9, 3, 5.
        for (int i = 1; i <= n; ++i) {
            bool run_ends = i == n || Round_Decimals(k[idx[i]] - k[idx[i - 1]], decimals) != 0.0;
            if (run_ends) {
                // Groups are always ordered by ascending second value, even if the keys descend.
                if (i - start >= 2)
                    Stable_Sort(idx + start, static_cast<size_t>(i - start), sizeof(int),
                                Compare_Index_Ascending);
                start = i;
            }
        }
    }
    for (int i = 0; i < n; ++i) {
        // Reads from the copies, as writing in place would destroy values that are still needed.
        keys[i] = k[idx[i]];
        second[i] = s[idx[i]];
    }
    Free_And_Null(&k);
    Free_And_Null(&s);
    Free_And_Null(&idx);
}

// ============================================================================
// Interpolation
// ============================================================================

double Interpolate_Unsorted(int n, const double* keys, const double* values, double x)
{
    if (n < 1) return 0.0;
    if (n == 1) return values[0];
    int* idx = static_cast<int*>(Tool_Realloc(nullptr, static_cast<size_t>(n) * sizeof(int)));
    Sort_Index_Ascending(keys, idx, n);
    // Neighbouring keys that agree to four decimals are put back into input order, so the order of
    // the input decides which side of a step comes first.
    for (int i = 0; i + 1 < n; ++i)
        if (Round_Decimals(keys[idx[i + 1]] - keys[idx[i]], 4) == 0.0 && idx[i] > idx[i + 1]) {
            int t = idx[i];
            idx[i] = idx[i + 1];
            idx[i + 1] = t;
        }

    // The last two points serve as the default, used when x lies beyond the largest key: the line
    // is extended, not cut. Keys 0, 10 with values 5, 25 give 29 at x = 12.
    int a = idx[n - 2], b = idx[n - 1];
    if (x <= keys[idx[0]]) {
        a = idx[0];
        b = idx[1];
    } else {
        for (int i = 0; i + 1 < n; ++i)
            if (keys[idx[i]] <= x && x <= keys[idx[i + 1]]) {
                a = idx[i];
                b = idx[i + 1];
                break;
            }
    }
    JUV_FREE(idx);

    double ka = keys[a], kb = keys[b], va = values[a], vb = values[b];
    if (ka != kb) return va + (vb - va) / (kb - ka) * (x - ka);
    // Two different values at one key have no finite slope; the sign of x picks the sign of the
    // huge result.
    if (va != vb) return x >= 0.0 ? 1e100 : -1e100;
    return va;
}

namespace {

// Interval [i, i+1] of monotonic keys key(0..count-1) for x, and whether x
// lies beyond the first (-1) or last (+1) key by more than 1e-5.
template <typename Key>
int Find_Interval(int count, Key key, double x, int* beyond)
{
    // Needs at least two keys; the direction is read from the first and the last.
    bool ascending = key(count - 1) > key(0);
    int i = 0;
    while (i < count - 2 && !(ascending ? x <= key(i + 1) : x >= key(i + 1))) ++i;
    *beyond = 0;
    // Flips the sign for descending keys, so one pair of tests serves both directions. For keys 0,
    // 10, 20, x = 25 gives interval 1 and beyond = 1, while x = 15 gives interval 1 and 0.
    double dir = ascending ? 1.0 : -1.0;
    if ((x - key(count - 1)) * dir > 1e-5)
        *beyond = 1;
    else if ((key(0) - x) * dir > 1e-5)
        *beyond = -1;
    return i;
}

double Interpolate_Pair(double x, double k0, double k1, double v0, double v1)
{
    // Nearly equal values return at once, which also covers equal keys with equal values before
    // any division.
    if (fabs(v1 - v0) < 1e-5) return v0;
    if (k0 != k1) return v0 + (v1 - v0) / (k1 - k0) * (x - k0);
    if (v0 == v1) return v1;
    return x >= 0.0 ? 1e100 : -1e100;
}

}  // namespace

double Interpolate_Table_Column(const double* table, int rows, int stride, double x, int key_column,
                                int value_column, int extrapolate)
{
    if (table == nullptr || rows < 1) return 0.0;
    // Rows lie one after another, each stride doubles long; widening r first keeps the product out
    // of int range trouble.
    auto key = [&](int r) { return table[static_cast<size_t>(r) * stride + key_column]; };
    auto val = [&](int r) { return table[static_cast<size_t>(r) * stride + value_column]; };
    if (rows == 1) return val(0);
    int beyond;
    int i = Find_Interval(rows, key, x, &beyond);
    // Without extrapolation, x outside the table takes the value of the nearest end row. With it,
    // the first or last interval is extended as a straight line.
    if (!extrapolate) {
        if (beyond > 0) return val(rows - 1);
        if (beyond < 0) return val(0);
    }
    return Interpolate_Pair(x, key(i), key(i + 1), val(i), val(i + 1));
}

double Interpolate_Table_2D(const double* table, int rows, int columns, double row_key,
                            double column_key, int extrapolate)
{
    if (table == nullptr || rows < 1 || columns < 1) return 0.0;
    // The table starts with a row of an unused corner and the column keys; every later row holds
    // its key and then its values. With 3 columns the keys are table[1] to table[3] and the body
    // starts at table + 4. rows does not count that first row.
    const double* body = table + columns + 1;
    int stride = columns + 1;
    auto ckey = [&](int c) { return table[1 + c]; };
    // First interpolates along the rows inside one column. Two neighbouring columns treated this
    // way are then joined by their column keys, so the result is linear in both directions.
    auto column_value = [&](int c) {
        return Interpolate_Table_Column(body, rows, stride, row_key, 0, c + 1, extrapolate);
    };
    if (columns == 1) return column_value(0);
    int beyond;
    int j = Find_Interval(columns, ckey, column_key, &beyond);
    if (!extrapolate) {
        if (beyond > 0) return column_value(columns - 1);
        if (beyond < 0) return column_value(0);
    }
    double v0 = column_value(j);
    double v1 = column_value(j + 1);
    return Interpolate_Pair(column_key, ckey(j), ckey(j + 1), v0, v1);
}

// ============================================================================
// Property-sheet callback stack
// ============================================================================

namespace {

// The installed callback is normally the top entry, g_cb_stack[g_cb_depth - 1]. The depth never
// exceeds the size, and the memory is kept for reuse.
CallSometimesFunc* g_cb_stack = nullptr;
int g_cb_size = 0;
int g_cb_depth = 0;

void Install_Callback(CallSometimesFunc f)
{
    Set_CallSometimesFunc_to_PS(f);
}

}  // namespace

void Push_CallSometimesFunc(CallSometimesFunc callback)
{
    // Grows ten entries at a time, before the write, so the slot used below exists.
    if (g_cb_depth + 1 > g_cb_size) {
        g_cb_size += 10;
        g_cb_stack = static_cast<CallSometimesFunc*>(
            Tool_Realloc(g_cb_stack, static_cast<size_t>(g_cb_size) * sizeof(CallSometimesFunc)));
    }
    // A null callback is stored like any other: it switches calls off until its own pop, so every
    // push needs one pop.
    g_cb_stack[g_cb_depth++] = callback;
    Install_Callback(callback);
}

void Pop_CallSometimesFunc(void)
{
    if (g_cb_depth > 0) --g_cb_depth;
    // Reinstalls the callback below, or none if the stack is empty. An extra pop does no more than
    // install null.
    Install_Callback(g_cb_depth > 0 ? g_cb_stack[g_cb_depth - 1] : nullptr);
}

void Suspend_CallSometimesFunc(void)
{
    // The stack is left as it is, so Resume_CallSometimesFunc can bring back the top entry.
    // Suspending twice still needs just one resume.
    Install_Callback(nullptr);
}

void Resume_CallSometimesFunc(void)
{
    Install_Callback(g_cb_depth > 0 ? g_cb_stack[g_cb_depth - 1] : nullptr);
}

void Clear_CallSometimesFunc(void)
{
    // Forgets all entries but keeps the allocated block; pops still to come then find an empty
    // stack.
    g_cb_depth = 0;
    Install_Callback(nullptr);
}
