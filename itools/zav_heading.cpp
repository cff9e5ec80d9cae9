// Headings of listing chapters: level counters, numbers, spacing and bookmarks, written as
// graphics blocks or as paragraphs by format level.
#include "itools/zav_heading.h"

#include <cstdarg>
#include <cstring>
#include <string>

#include "platform/msvcrt/msvcrt.h"
#include "itools/tool_strings.h"
#include "itools/zav_grafik.h"
#include "itools/zav_para.h"
#include "itools/zav_text.h"
#include "platform/zelkgrft/zelkgrft.h"

namespace {

constexpr int PARAGRAPH_LEVEL = 335;  // from this format level on headings are paragraphs
// Id of the second bookmark call, made with an empty text after the heading's own bookmark.
constexpr int BOOKMARK_END = 15;

// One state serves the whole process, so headings written to different files share the counters.
// Index i of each array belongs to level i + 1.
struct HeadingState {
    int counters[ZAV_HEADING_LEVELS];
    int deepest;
    int bookmark_depth;
    int styles[ZAV_HEADING_LEVELS];
    double spacings[ZAV_HEADING_LEVELS];
    int number_as_text;
    int unnumbered;
    char last_number[100];
};

// The spacings start at 0 and get their real values in Init_Zav_Headings or
// Set_Zav_HeadingSpacing. Until then the text position at depth 3 is just 0.3.
const HeadingState kStart = {{0, 0, 0, 0, 0, 0}, 3, 2, {1, 1, 1, 1, 1, 1},
                             {0, 0, 0, 0, 0, 0}, 0, 0, "???"};
HeadingState H = kStart;

int Clamp_Level(int level)
{
    return level < 1 ? 1 : (level > ZAV_HEADING_LEVELS ? ZAV_HEADING_LEVELS : level);
}

double Spacing_Of(int style)
{
    return style == 1 ? 0.28 : 0.48;
}

// Counts a heading of `level`; returns the level in force (1..6).
int Count(int level)
{
    int L = Clamp_Level(level);
    if (H.deepest < 1) H.deepest = 1;
    // A deeper heading raises the depth for good, which moves the text position of later headings
    // too. After depth 3, a level 4 heading makes Get_Zav_HeadingTextPosition add four spacings
    // instead of three.
    if (L > H.deepest) H.deepest = L;
    H.counters[L - 1]++;
    // Index L is the level below the counted one. After 1.2.3. a level 2 heading gives 1.3. and
    // the next level 3 heading starts again at 1.3.1.
    for (int i = L; i < ZAV_HEADING_LEVELS; i++) H.counters[i] = 0;
    return L;
}

// "1.2." for the levels 1..L.
std::string Number_Text(int L)
{
    std::string s;
    char buf[32];
    // A skipped level shows as 0: a level 3 heading directly after the first level 1 heading is
    // numbered "1.0.1.".
    for (int i = 0; i < L; i++) {
        crt_snprintf(buf, sizeof buf, "%d.", H.counters[i]);
        s += buf;
    }
    return s;
}

void Set_Last_Number(const std::string& number)
{
    // Numbers longer than 99 characters are cut, and the text stays terminated.
    std::snprintf(H.last_number, sizeof H.last_number, "%s", number.c_str());
}

// Bold is made by writing the same text four times, shifted by 0.01 in x, in y and in both.
void Text_Item(FILE* file, double x, double y, const std::string& text, bool bold)
{
    Print_To_Stream(file, " 2 %lf %lf \xAE%s\xAF\n", x, y, text.c_str());
    if (!bold) return;
    Print_To_Stream(file, " 2 %lf %lf \xAE%s\xAF\n", x + 0.01, y, text.c_str());
    Print_To_Stream(file, " 2 %lf %lf \xAE%s\xAF\n", x, y + 0.01, text.c_str());
    Print_To_Stream(file, " 2 %lf %lf \xAE%s\xAF\n", x + 0.01, y + 0.01, text.c_str());
}

// Common path of the three print functions. A null file or a negative level returns before
// anything is counted, whereas the two layout functions count even for a null file.
void Heading(FILE* file, int level, int bookmark, int id, const char* format, va_list ap)
{
    if (file == nullptr || level < 0) return;
    char text[256];
    text[0] = '\0';
    // A null format or a negative result gives an empty text, but the heading is still counted and
    // numbered.
    if (format == nullptr || crt_vsnprintf(text, sizeof text, format, ap) < 0) text[0] = '\0';
    if (level == 0) {
        // Level 0 borrows style 4 for one line and puts the caller's style back. It touches
        // neither the counters nor the left margin.
        int style = Get_Zav_ParagraphStyle();
        ZAV_setYPositionCM(file, 1, 0.114);
        Set_Zav_ParagraphStyle(4);
        Print_Zav_Text(file, "\xCEH%s\xCEr\n", text);
        End_Zav_Paragraph(file);
        if (style != 4) Set_Zav_ParagraphStyle(style);
        return;
    }
    if (Get_Zav_FormatLevel() < PARAGRAPH_LEVEL)
        Write_Zav_Heading_Grafik(file, level, text, bookmark, id);
    else
        Write_Zav_Heading_Absatz(file, level, text, bookmark, id);
    // This comes on top of the layout's own last move, -0.6 for graphics or 0.1 for the paragraph.
    if (level == 1) ZAV_setYPositionCM(file, 1, -0.19);
}

}  // namespace

void Reset_Zav_Headings(void)
{
    H = kStart;
}

// Starts a new numbering, but keeps the bookmark depth and the last number text. A depth below 1
// is stored as given and raised to 1 by the first counted heading.
void Init_Zav_Headings(int depth, int style, int flags)
{
    for (int& c : H.counters) c = 0;
    H.deepest = depth > ZAV_HEADING_LEVELS ? ZAV_HEADING_LEVELS : depth;
    for (int i = 0; i < ZAV_HEADING_LEVELS; i++) {
        H.styles[i] = style;
        H.spacings[i] = Spacing_Of(style);
    }
    H.number_as_text = (flags & ZAV_HEADING_NUMBER_AS_TEXT) ? 1 : 0;
    H.unnumbered = (flags & ZAV_HEADING_UNNUMBERED) ? 1 : 0;
}

void Set_Zav_BookmarkDepth(int n)
{
    H.bookmark_depth = n;
}

int Get_Zav_HeadingCounter(int level)
{
    return H.counters[Clamp_Level(level) - 1];
}

// Headings count before they are written, so a counter set to 4 makes the next heading of that
// level number 5.
void Set_Zav_HeadingCounter(int level, int n)
{
    H.counters[Clamp_Level(level) - 1] = n;
}

// Unlike a printed heading, this leaves the deeper counters and the deepest level as they are.
void Inc_Zav_HeadingCounter(int level)
{
    H.counters[Clamp_Level(level) - 1]++;
}

// The array must hold at least as many entries as the deepest level, up to six. With null only the
// spacings are recomputed from the stored styles.
void Set_Zav_HeadingSpacing(const int* styles)
{
    if (styles != nullptr)
        for (int i = 0; i < H.deepest && i < ZAV_HEADING_LEVELS; i++) H.styles[i] = styles[i];
    for (int i = 0; i < ZAV_HEADING_LEVELS; i++) H.spacings[i] = Spacing_Of(H.styles[i]);
}

const char* Get_Zav_HeadingNumber(void)
{
    return H.last_number;
}

// Depends on the deepest level and not on the heading's own, so texts of all levels start in one
// column. Depth 3 with narrow spacing gives 3 * 0.28 + 0.3 = 1.14.
double Get_Zav_HeadingTextPosition(void)
{
    const double* s = H.spacings;
    switch (H.deepest <= 0 ? 0 : (H.deepest >= 6 ? 6 : H.deepest)) {
        case 0: return 0.35;
        case 1: return s[0] + 0.35;
        case 2: return s[0] + s[1] + 0.35;
        case 3: return s[0] + s[1] + s[2] + 0.3;
        case 4: return s[0] + s[1] + s[2] + s[3] + 0.2;
        case 5: return s[0] + s[1] + s[2] + s[3] + s[4] + 0.35;
        default: return s[0] + s[1] + s[2] + s[3] + s[4] + s[5] + 0.35;
    }
}

void Print_Zav_Heading(FILE* file, int level, const char* format, ...)
{
    va_list ap;
    va_start(ap, format);
    Heading(file, level, 1, level == 1 ? 3 : 0, format, ap);
    va_end(ap);
}

void Print_Zav_Heading_NoBookmark(FILE* file, int level, const char* format, ...)
{
    va_list ap;
    va_start(ap, format);
    Heading(file, level, 0, 0, format, ap);
    va_end(ap);
}

void Print_Zav_Heading_Bookmark(FILE* file, int level, int id, const char* format, ...)
{
    va_list ap;
    va_start(ap, format);
    Heading(file, level, 1, id, format, ap);
    va_end(ap);
}

void Write_Zav_Heading_Grafik(FILE* file, int level, const char* text, int bookmark, int id)
{
    int L = Count(level);
    if (file == nullptr) return;
    std::string heading = text ? text : "";
    int size = L == 1 ? 5 : 4;
    double height = L == 1 ? 0.8 : 0.7;
    double y = L == 1 ? 0.2 : 0.1;
    bool bold = L == 2 || L == 3;
    // Has to follow Count, which may have raised the deepest level.
    double T = Get_Zav_HeadingTextPosition();

    Set_Zav_LeftMargin(file, 0);
    ZAV_reserveSpaceCM(file, 3);
    // The block is written directly and not through Begin_Zav_Grafik, so scale, rotation and
    // stream of the drawing state stay untouched.
    Print_To_Stream(file, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
    Print_To_Stream(file, "%d\n", -1);
    Print_To_Stream(file, " %lf %lf %lf %lf\n", 0.0, 17.0, 0.0, height);
    Print_To_Stream(file, " 7 %d\n", size);
    std::string written = heading;
    if (H.unnumbered) {
        Text_Item(file, 0.0, y, heading, bold);
    } else if (H.number_as_text) {
        std::string number = Number_Text(L);
        Set_Last_Number(number);
        written = number + " " + heading;
        Text_Item(file, 0.0, y, written, bold);
    } else {
        char buf[32];
        for (int i = 0; i < L; i++) {
            crt_snprintf(buf, sizeof buf, "%d.", H.counters[i]);
            // Each part of the number is a text of its own. With narrow spacing the parts of
            // "1.2.3." stand at 0, 0.28 and 0.56.
            Text_Item(file, i * H.spacings[i], y, buf, bold);
        }
        Text_Item(file, T, y, heading, bold);
    }
    Print_To_Stream(file, " -1\n");
    // The bookmark carries the number only when the number is part of the text; otherwise it holds
    // the heading alone.
    if (bookmark && L <= H.bookmark_depth) {
        ZAV_setBookmark(file, id, written.c_str());
        ZAV_setBookmark(file, BOOKMARK_END, "");
    }
    ZAV_setYPositionCM(file, 1, -0.6);
    // Text after the heading lines up with the heading's text, which starts at 0 when no separate
    // number column exists.
    Set_Zav_LeftMargin(file, (H.number_as_text || H.unnumbered) ? 0.0 : T);
}

void Write_Zav_Heading_Absatz(FILE* file, int level, const char* text, int bookmark, int id)
{
    int L = Count(level);
    if (file == nullptr) return;
    int style = L == 1 ? 5 : 4;
    double space = L == 1 ? 0.1 : 0.0;
    bool positioned = !H.unnumbered && !H.number_as_text;
    double T = Get_Zav_HeadingTextPosition();

    Set_Zav_LeftMargin(file, 0);
    ZAV_setYPositionCM(file, 1, 0.254);
    ZAV_reserveSpaceCM(file, 3);
    std::string line = "\xCE@";
    if (!H.unnumbered) {
        line += Number_Text(L);
        Set_Last_Number(line);
        line += H.number_as_text ? " " : "\xCEt";
    }
    line += text ? text : "";
    if (bookmark && L <= H.bookmark_depth) ZAV_setBookmark(file, id, line.c_str());
    Set_Zav_ParagraphStyle(style);
    // The tab stop at T is the target of the tab code put between number and text above, so it is
    // needed only for a separate number column.
    if (positioned) Set_Zav_TabStops(17, nullptr, &T, 1);
    // The finished line goes through "%s", so a percent sign in the heading is not taken as a
    // format.
    Print_Zav_Text(file, L == 1 ? "%s\n" : "\xCEH%s\xCEr\n", line.c_str());
    if (L == 1) Add_Zav_ParagraphSpace(0.1);
    End_Zav_Paragraph(file);
    if (bookmark && (L == 1 || L <= H.bookmark_depth)) ZAV_setBookmark(file, BOOKMARK_END, "");
    if (space > 0) ZAV_setYPositionCM(file, 1, space);
    Set_Zav_LeftMargin(file, positioned ? T : 0.0);
}
