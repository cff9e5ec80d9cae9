// The symbol legend and the literature list of a listing: collecting the entries and printing them.
#include "itools/zav_legend.h"

#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

#include "platform/msvcrt/msvcrt.h"
#include "itools/tool_strings.h"
#include "itools/zav_text.h"
#include "platform/zelkgrft/zelkgrft.h"

namespace {

// Both stores are fixed arrays that live as long as the program. Only entries below count are
// valid, so clearing or rolling back just lowers count and leaves the old bytes behind it.
ZavLegende legend;
ZavLiteratur literature;

// printf expansion; false on a format error or a text too long for any entry.
bool Expand(std::string* out, const char* format, va_list ap)
{
    out->clear();
    if (format == nullptr) return true;
    char buf[1024];
    int n = crt_vsnprintf(buf, sizeof buf, format, ap);
    // A result of exactly 1024 characters is refused too, because the terminator would no longer
    // fit.
    if (n < 0 || n >= static_cast<int>(sizeof buf)) return false;
    out->assign(buf, static_cast<size_t>(n));
    return true;
}

std::string Expand_Int(const char* format, int n)
{
    char buf[512];
    if (format == nullptr || crt_snprintf(buf, sizeof buf, format, n) < 0) return std::string();
    return buf;
}

int Add_Entry(const char* key, const char* format, va_list ap)
{
    if (key == nullptr) return -1;
    // The duplicate test comes before the capacity test, so a key already collected gives 0 even
    // when the store is full. The first text stored for a key stays.
    for (int i = 0; i < legend.count; i++)
        if (std::strcmp(legend.keys[i], key) == 0) return 0;
    if (legend.count >= ZAV_LEGEND_ENTRIES || std::strlen(key) >= ZAV_LEGEND_KEY_SIZE) return -1;
    std::string text;
    if (!Expand(&text, format, ap)) return -1;
    // The key is text, never part of a format.
    std::string entry = std::string(key) + "\xCEr - " + text + "\xCEr";
    // The separators add 7 bytes (5 before the text, 2 after it), so key and text together may
    // have at most 142 characters: 142 + 7 = 149.
    if (entry.size() >= ZAV_LEGEND_TEXT_SIZE) return -1;
    std::memcpy(legend.keys[legend.count], key, std::strlen(key) + 1);
    std::memcpy(legend.texts[legend.count], entry.c_str(), entry.size() + 1);
    legend.count++;
    // The length is at least 7 because of the separators, so it cannot be mistaken for the 0 of a
    // duplicate key.
    return static_cast<int>(entry.size());
}

// Packs ordinary arguments into a va_list, so that the functions that build their format at run
// time go through the same checks in Add_Entry.
int Add_Entry_Args(const char* key, const char* format, ...)
{
    va_list ap;
    va_start(ap, format);
    int r = Add_Entry(key, format, ap);
    va_end(ap);
    return r;
}

int Round_Half(double x)
{
    // Halves are rounded away from zero: 2.5 gives 3 and -2.5 gives -3.
    return static_cast<int>(x >= 0 ? std::floor(x + 0.5) : std::ceil(x - 0.5));
}

}  // namespace

const ZavLegende* Get_Zav_Legende(void)
{
    return &legend;
}

const ZavLiteratur* Get_Zav_Literatur(void)
{
    return &literature;
}

void Clear_Zav_Legend(void)
{
    legend.count = 0;
}

int Add_Zav_Legend(const char* key, const char* format, ...)
{
    va_list ap;
    va_start(ap, format);
    int r = Add_Entry(key, format, ap);
    va_end(ap);
    return r;
}

int Add_Zav_Legend_Indexed(const char* key_format, const char* text_format, int n)
{
    std::string key = Expand_Int(key_format, n);
    return Add_Entry_Args(key.c_str(), text_format, n);
}

int Add_Zav_Legend_Literatur(const char* key, const char* text_format, const char* work)
{
    // The work is registered before the legend entry is tried, so it keeps its number in the
    // literature list even if the entry is then refused or its key is a duplicate.
    int number = Add_Zav_Literatur(work);
    if (number == 0) return -1;
    // First pass: with number 3, "[%d] %%s" becomes "[3] %s", and the second pass puts the work in
    // place of %s. Percent signs inside the work stay text because it is passed as an argument.
    std::string text = Expand_Int(text_format, number);
    return Add_Entry_Args(key, text.c_str(), work);
}

int Add_Zav_Legend_Indexed_Literatur(const char* key_format, const char* text_format, int n,
                                     const char* work)
{
    std::string key = Expand_Int(key_format, n);
    int number = Add_Zav_Literatur(work);
    if (number == 0) return -1;
    std::string text = Expand_Int(text_format, number);
    // The second pass takes n first and work second, so the text format must hold its "%%d" for n
    // before the "%%s" for the work.
    return Add_Entry_Args(key.c_str(), text.c_str(), n, work);
}

void Save_Zav_Legend_Count(void)
{
    // There is one save slot, not a stack: a second save replaces the first.
    legend.saved_count = legend.count;
}

void Restore_Zav_Legend_Count(void)
{
    legend.count = legend.saved_count;
}

void Remove_Zav_Legend_Last(int n)
{
    // A negative n would raise the count, hence the upper limit as well as the lower one.
    legend.count -= n;
    if (legend.count < 0) legend.count = 0;
    if (legend.count > ZAV_LEGEND_ENTRIES) legend.count = ZAV_LEGEND_ENTRIES;
}

void Print_Zav_Legend(FILE* file)
{
    if (file == nullptr || legend.count <= 0) return;
    // Line width in characters, scaled to the space right of the margin: margin 0 gives 160,
    // margin 2.125 gives 140.
    int W = Round_Half((17.0 - Get_Zav_LeftMargin()) * 160.0 / 17.0);
    std::vector<std::string> lines(1);
    int e = 0;
    for (int i = 0; i < legend.count; i++) {
        const char* text = legend.texts[i];
        int len = static_cast<int>(std::strlen(text));
        // A running width budget, not the line's length: a text of 30 characters adds 34 here,
        // while 35 characters reach the line. That is why the line's real size is tested
        // separately below.
        e += len + 4;
        std::string& line = lines.back();
        // A new line when the counted width is exceeded or the text would not
        // fit into the line store.
        if (W < e || (!line.empty() && static_cast<int>(line.size()) + len > ZAV_LEGEND_LINE_MAX)) {
            if (lines.size() >= ZAV_LEGEND_LINES) break;  // the rest is refused
            // Drops three of the five trailing blanks. The size test keeps the subtraction from
            // wrapping when the line is still empty, as happens when the first text alone exceeds
            // W.
            line.erase(line.size() >= 3 ? line.size() - 3 : 0);
            // The fit test leaves out the five blanks appended after a text, so a line can still
            // be too long here. What is cut off is only blanks.
            if (line.size() > ZAV_LEGEND_LINE_MAX) line.resize(ZAV_LEGEND_LINE_MAX);
            lines.emplace_back();
            e = len + 4;
        }
        lines.back() += text;
        lines.back() += "     ";
    }
    if (lines.back().size() > ZAV_LEGEND_LINE_MAX) lines.back().resize(ZAV_LEGEND_LINE_MAX);

    ZAV_setYPositionCM(file, 1, 0.2);
    // The head announces the number of lines, so exactly that many must follow.
    Print_To_Stream(file, "#SHOWTABLE\n 0 0 %d\n", static_cast<int>(lines.size()));
    for (const std::string& line : lines) Print_To_Stream(file, " %s\n", line.c_str());
    Print_To_Stream(file, "0 0 -1 -1\n");
    Print_To_Stream(file, "#END_OF_TEXT\n");
    ZAV_setYPositionCM(file, 1, -0.4);
}

void Clear_Zav_Literatur(void)
{
    literature.count = 0;
}

int Add_Zav_Literatur(const char* work)
{
    if (work == nullptr) return 0;
    // The position in the list is the citation number. Entries are only appended, so a number
    // handed out stays right until the list is cleared.
    for (int i = 0; i < literature.count; i++)
        if (std::strcmp(literature.texts[i], work) == 0) return i + 1;
    size_t len = std::strlen(work);
    if (literature.count >= ZAV_LITERATUR_ENTRIES || len >= ZAV_LITERATUR_TEXT_SIZE) return 0;
    std::memcpy(literature.texts[literature.count], work, len + 1);
    return ++literature.count;
}

void Print_Zav_Literatur(FILE* file)
{
    if (file == nullptr || literature.count < 1) return;
    Print_To_Stream(file, "#SHOWTABLE\n 0 1 %d\n Literatur und Normen:\n", literature.count);
    for (int i = 0; i < literature.count; i++)
        Print_To_Stream(file, "  [%d] %s\n", i + 1, literature.texts[i]);
    Print_To_Stream(file, "0 0 -1 -1\n");
    Print_To_Stream(file, "#END_OF_TEXT\n");
}
