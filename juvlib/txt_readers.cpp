// Text-file keyword and line readers, trimmed and padded copies, small string converters.
#include "juvlib/txt_readers.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "platform/zelkwin/zelkwin.h"

namespace {

// The static buffers in this file have kCopyMax + 1 bytes, and Copy_Limited relies on that size
// for its terminator. Umlauts_To_Html_Entities has its own stop value that must be adjusted if
// this limit gets smaller.
const int kCopyMax = 511;      // characters of a returned copy
const int kPieceMax = 510;     // characters of one keyword-line piece
// Callers supply the buffer for this text, so raising the limit would require larger buffers at
// every call.
const int kGuillemetMax = 255; // characters of a text between guillemets

// White space between the items of a text file; a CR is the first half of a Windows line end.
bool Is_Blank_Char(int c)
{
    // EOF is not in the set, so the loops that skip white space end at the end of the file.
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Copies at most kCopyMax characters of text (null: empty) into buf[kCopyMax + 1].
void Copy_Limited(char* buf, const char* text)
{
    int n = 0;
    if (text)
        while (n < kCopyMax && text[n] != '\0') {
            buf[n] = text[n];
            ++n;
        }
    // n is at most kCopyMax here, so the terminator fits; longer text is cut without any report.
    buf[n] = '\0';
}

} // namespace

int Find_Keyword_Line(const char* keyword, FILE* fp, int* number)
{
    if (!keyword || !fp)
        return 0;
    // Besides moving to the start, rewind clears the end-of-file and error state that an earlier
    // unsuccessful search leaves behind.
    rewind(fp);
    const size_t len = strlen(keyword);
    char piece[kPieceMax + 1];
    // fgets leaves one byte for the terminator, hence 510 characters per piece. The rest of a
    // longer line arrives as a further piece and is compared like the start of a line.
    while (fgets(piece, sizeof piece, fp)) {
        // Only the length of the keyword is compared, so longer words beginning with it match too,
        // and an empty keyword matches the first piece.
        if (strncmp(piece, keyword, len) != 0)
            continue;
        if (number) {
            const char* start = piece + len;
            char* end = nullptr;
            // strtol sets errno on overflow but does not reset it on success, so an old value
            // would make a valid number look out of range.
            errno = 0;
            long value = strtol(start, &end, 10);
            // Stored only if digits were found and the value fits an int. For "KEY 12abc" 12 is
            // stored; for "KEY 99999999999" the caller's value stays, and the result is still 1.
            if (end != start && errno == 0 && value >= INT_MIN && value <= INT_MAX)
                *number = static_cast<int>(value);
        }
        return 1;
    }
    return 0;
}

int Read_Guillemet_String(FILE* fp, char* buf)
{
    if (!fp || !buf)
        return -1;
    // An int, so that EOF stays distinct from the byte 0xFF.
    int c;
    do
        c = fgetc(fp);
    while (Is_Blank_Char(c));
    // End of file also ends up here, so -1 does not tell a missing text from a wrong character.
    if (c != 0xAE)
        return -1;
    int n = 0;
    // The count is tested before the next fgetc. After 255 characters the following one therefore
    // stays in the stream.
    while (n < kGuillemetMax) {
        c = fgetc(fp);
        // A missing closing guillemet is no error: the end of the file closes the text as well.
        // Line ends within the text are stored like other characters.
        if (c == EOF || c == 0xAF)
            break;
        buf[n++] = static_cast<char>(c);
    }
    buf[n] = '\0';
    return n;
}

int Skip_Blanks(FILE* fp)
{
    if (!fp)
        return -1;
    int c;
    do
        c = fgetc(fp);
    while (Is_Blank_Char(c));
    // The standard only promises that EOF is negative; this fixes the result to -1.
    return c == EOF ? -1 : c;
}

char* Read_Text_Line(char* buf, int size, FILE* fp)
{
    if (!buf || size <= 0 || !fp)
        return nullptr;
    if (!fgets(buf, size, fp))
        return nullptr;
    size_t n = strlen(buf);
    // Only a line that fitted completely has its LF here. The CR is removed only together with an
    // LF, so a CR standing alone remains part of the text.
    if (n > 0 && buf[n - 1] == '\n') {
        buf[--n] = '\0';
        if (n > 0 && buf[n - 1] == '\r')
            buf[--n] = '\0';
    }
    return buf;
}

char* Get_Trimmed_Copy(const char* text)
{
    static char buf[kCopyMax + 1];
    // The cut to 511 characters comes before trimming, so leading blanks use up part of that
    // limit.
    Copy_Limited(buf, text);
    char* first = buf;
    while (*first == ' ')
        ++first;
    size_t n = strlen(first);
    while (n > 0 && first[n - 1] == ' ')
        first[--n] = '\0';
    // Points at the first non-blank inside the buffer, not necessarily at its start; the caller
    // must not free it.
    return first;
}

int Get_Trimmed_Length(const char* text)
{
    if (!text)
        return 0;
    // Measures the original text, so the limit of 511 does not apply, and leading blanks count: "
    // ab " gives 4.
    int n = static_cast<int>(strlen(text));
    while (n > 0 && text[n - 1] == ' ')
        --n;
    return n;
}

char* Get_Padded_Copy(const char* text, int width)
{
    static char buf[kCopyMax + 1];
    // Both clamps are needed before width serves as loop limit and as index of the terminator: 700
    // becomes 511, -3 becomes 0.
    if (width > kCopyMax)
        width = kCopyMax;
    if (width < 0)
        width = 0;
    int n = 0;
    // A null text is padded like an empty one and gives width blanks.
    if (text)
        while (n < width && text[n] != '\0') {
            buf[n] = text[n];
            ++n;
        }
    while (n < width)
        buf[n++] = ' ';
    buf[width] = '\0';
    return buf;
}

int Blanks_To_Question_Marks(char* text)
{
    if (!text)
        return 0;
    int n = 0;
    // Replaces one character by another in the caller's memory, so the length stays the same and
    // the text must be writable.
    for (; text[n] != '\0'; ++n)
        if (text[n] == ' ')
            text[n] = '?';
    return n;
}

int Question_Marks_To_Blanks(char* text)
{
    if (!text)
        return 0;
    int n = 0;
    for (; text[n] != '\0'; ++n)
        if (text[n] == '?')
            text[n] = ' ';
    return n;
}

namespace {

// The seven German letters: Windows-1252, code page 850, HTML name.
struct Umlaut {
    // Unsigned, because these codes lie above 0x7F and would not compare equal to a negative plain
    // char.
    unsigned char ansi;
    unsigned char oem;
    const char* html;
};

const Umlaut kUmlauts[] = {
    {0xC4, 0x8E, "&Auml;"}, {0xD6, 0x99, "&Ouml;"}, {0xDC, 0x9A, "&Uuml;"},
    {0xE4, 0x84, "&auml;"}, {0xF6, 0x94, "&ouml;"}, {0xFC, 0x81, "&uuml;"},
    {0xDF, 0xE1, "&szlig;"},
};

// Copies text into buf and maps the German letters to code page 850 or back.
void Map_Umlauts(char* buf, const char* text, bool toOem)
{
    Copy_Limited(buf, text);
    for (char* p = buf; *p; ++p) {
        // The original byte is looked up, not the replaced one, so a character is mapped at most
        // once. Bytes that are not in the table stay as they are.
        const unsigned char c = static_cast<unsigned char>(*p);
        for (const Umlaut& u : kUmlauts)
            if (c == (toOem ? u.ansi : u.oem)) {
                *p = static_cast<char>(toOem ? u.oem : u.ansi);
                break;
            }
    }
}

} // namespace

char* Ansi_To_Oem_Umlauts(const char* text)
{
    static char buf[kCopyMax + 1];
    Map_Umlauts(buf, text, true);
    return buf;
}

char* Oem_To_Ansi_Umlauts(const char* text)
{
    static char buf[kCopyMax + 1];
    Map_Umlauts(buf, text, false);
    return buf;
}

char* Umlauts_To_Html_Entities(const char* text)
{
    static char buf[kCopyMax + 1];
    size_t n = 0;
    for (const char* p = text ? text : ""; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        const char* entity = nullptr;
        // Searches the code page 850 column only; Windows-1252 text has to go through
        // Ansi_To_Oem_Umlauts first.
        for (const Umlaut& u : kUmlauts)
            if (c == u.oem) {
                entity = u.html;
                break;
            }
        if (entity) {
            const size_t len = strlen(entity);
            memcpy(buf + n, entity, len);
            n += len;
        } else {
            buf[n++] = *p;
        }
        // At most 503 characters are present before a step, and the longest entity adds 7. The
        // text therefore ends at 510 at the latest, and the terminator still fits into the 512
        // bytes.
        if (n > 503)
            break;
    }
    buf[n] = '\0';
    return buf;
}

char* Apostrophes_To_Acute(const char* text)
{
    static char buf[kCopyMax + 1];
    Copy_Limited(buf, text);
    for (char* p = buf; *p; ++p)
        if (*p == '\'')
            *p = static_cast<char>(0xB4);
    return buf;
}

int Check_File_Name(const char* name, int show)
{
    if (!name)
        return 0;
    // An empty name is accepted and a null one refused, so callers that require a name must test
    // for the empty one themselves.
    if (name[0] == '\0')
        return 1;
    const char* refusal = nullptr;
    // Only the exact names are refused here; ".a" or "..." passes both tests.
    if (strcmp(name, ".") == 0 || strcmp(name, "..") == 0)
        refusal = "Eine Datei darf weder '.' noch '..' heißen!";
    else if (strpbrk(name, "\\/:*?\"<>|"))
        refusal = "Unzulässige Zeichen (\\/:*?\"<>|) im Dateinamen!";
    if (!refusal)
        return 1;
    // The result does not depend on show; the flag only decides whether the reason is displayed.
    if (show) {
        Init_Message();
        Fill_Message(refusal);
        Draw_Message();
    }
    return 0;
}

int Get_Sign(double x)
{
    // Comparisons with NaN are false, which sends NaN to the -1 branch.
    return x >= 0 ? 1 : -1;
}
