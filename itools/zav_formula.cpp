// Single-line writers of the listing: formula, table and title lines, check lines with their
// relations, value lists, markup tests and the version line.
#include "itools/zav_formula.h"

#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

#include "platform/msvcrt/msvcrt.h"
#include "itools/tool_strings.h"
#include "itools/zav_format.h"
#include "itools/zav_grafik.h"
#include "itools/zav_para.h"
#include "itools/zav_text.h"
#include "platform/zelkgrft/zelkgrft.h"

namespace {

// Turns formatted text into single listing lines, written as paragraphs or, at older format
// levels, as short table blocks. The printf-like entries expand their arguments first; formula
// lines then pass through optional zero trimming and glyph replacement. Check lines build a
// comparison text, hand it to the formula writer and may add a failure mark. Settings, the last
// formula line, the comparison text and the open value list share one static object, so a call can
// influence later ones. A value list needs a Begin call before its values and an End call after
// them.
constexpr int PARAGRAPH_LEVEL = 335;     // from this format level on lines are paragraphs
constexpr char ARROW = '\x88';
constexpr char APPROX = '\xF7';
constexpr double FORMULA_MOVE_CM = -0.60113335;

struct ValueList {
    int count;
    int position;  // -1 outside a list
    // While this is 0, Print_Zav_Wert drops its values.
    int active;
    // Set when a list is begun while another is still active; the next value then ends the open
    // paragraph first.
    int restart;
    // Set when the first position is 0 at two places; the first value of a line is then written
    // without the tab markup.
    int skip_first_tab;
};

struct FormulaSettings {
    int formula_style = 7;
    int trim_zeros = 0;
    int list_style = 7;
    std::vector<char> buffer;  // the last processed formula line
    ValueList list = {0, -1, 0, 0, 0};
    char comparison[224] = {0};
};

FormulaSettings S;

// printf expansion into at most 255 characters.
std::string Expand(const char* format, va_list ap)
{
    char text[256];
    text[0] = '\0';
    // A null format or a negative result gives an empty text, so callers get a terminated string
    // in these cases too.
    if (format == nullptr || crt_vsnprintf(text, sizeof text, format, ap) < 0) text[0] = '\0';
    return text;
}

std::string Fixed(double value, int n)
{
    // The largest double has 309 digits before the point, so with sign, point and terminator there
    // is room for 88 decimals.
    char buf[400];
    crt_snprintf(buf, sizeof buf, "%.*f", n, value);
    return buf;
}

bool Ends_With_Line_End(const std::string& s)
{
    return !s.empty() && s.back() == '\n';
}

bool Has_Title_Markup(const char* text)
{
    return std::strstr(text, "\xCE_") != nullptr;
}

// Trailing zeros of decimal numbers dropped, in one scan from the left.
std::string Trim_Zeros(const std::string& in)
{
    std::string out;
    size_t i = 0, n = in.size();
    while (i < n) {
        char c = in[i];
        // The point must follow a digit and have a character behind it, so ".50" passes unchanged.
        bool decimal_point = c == '.' && i + 1 < n && i > 0 &&
                             std::isdigit(static_cast<unsigned char>(in[i - 1]));
        if (!decimal_point) {
            out += c;
            i++;
            continue;
        }
        size_t j = i + 1;
        while (j < n && std::isdigit(static_cast<unsigned char>(in[j]))) j++;
        // In "12.500 m" the digits "500" shrink to "5", which gives "12.5 m". In "3.00" nothing is
        // left, so the point goes as well and "3" remains.
        std::string digits = in.substr(i + 1, j - i - 1);
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
        if (!digits.empty()) out += "." + digits;
        i = j;
    }
    return out;
}

// One-line table block of the older format levels.
void Write_Short_Table(FILE* file, const char* counts, const std::string& text, double move)
{
    std::string line = text;
    // The text has to close its own line, otherwise the number record below would run on behind
    // it.
    if (!Ends_With_Line_End(line)) line += "\n";
    Print_To_Stream(file, "%s\n%s\n", ZAV_KW_SHOWTABLE, counts);
    Print_To_Stream(file, " %s", line.c_str());
    Print_To_Stream(file, " 0 0 0 0\n");
    ZAV_setYPositionCM(file, 1, move);
}

void Write_Paragraph_Line(FILE* file, int style, const std::string& text)
{
    Set_Zav_ParagraphStyle(style);
    Print_Zav_Text(file, "%s", text.c_str());
    if (!Ends_With_Line_End(text)) Print_Zav_Text(file, "\n");
    End_Zav_Paragraph(file);
}

// style serves the paragraph form, counts and move the table form. A caller gives all three and
// the format level decides at run time which are used.
void Line_Writer(FILE* file, int style, const char* counts, double move, const std::string& text)
{
    if (file == nullptr) return;
    if (Get_Zav_FormatLevel() >= PARAGRAPH_LEVEL)
        Write_Paragraph_Line(file, style, text);
    else
        Write_Short_Table(file, counts, text, move);
}

// Whether relation holds for x and y compared at n places; -1 for an unknown relation.
int Relation_Holds(const char* relation, double x, double y, int n)
{
    if (relation == nullptr) return -1;
    // The difference is rounded, not the two operands, so amounts below n places do not decide.
    // With n = 2, 1.004 against 1.0 gives d = 0.0: "<=" holds and ">" does not.
    double d = Round_Decimals(x - y, n);
    if (!std::strcmp(relation, "<=") || !std::strcmp(relation, "=<")) return d <= 0.0;
    if (!std::strcmp(relation, ">=") || !std::strcmp(relation, "=>")) return d >= 0.0;
    if (!std::strcmp(relation, "<")) return d < 0.0;
    if (!std::strcmp(relation, ">")) return d > 0.0;
    // Callers treat -1 differently: Format_Zav_Nachweis adds no limit text for it, while
    // Print_Zav_Nachweis counts it as not held.
    return -1;
}

std::string Comparison(double x, double y, int n)
{
    return Fixed(x, n) + " " + Get_Zav_Relation_Exact(x, y, n) + " " + Fixed(y, n);
}

// The mark is a formula line of its own, set at a temporary left margin that is put back because
// later lines share it. Since it runs through Print_Zav_Formel, S.buffer holds the mark afterwards
// and no longer the checked line.
void Failure_Mark(FILE* file)
{
    if (file == nullptr) return;
    ZAV_setYPositionCM(file, 1, -0.38);
    double left = Get_Zav_LeftMargin();
    Set_Zav_LeftMargin(file, 17.5);
    // The literal is split because 'b' is a hex digit and would otherwise be read as part of the
    // \xCE escape.
    Print_Zav_Formel(file, "%s", "\xCE" "b!!");
    Set_Zav_LeftMargin(file, left);
}

void Reset_List()
{
    S.list = {0, -1, 0, 0, 0};
}

}  // namespace

// The values must stay equal to the initialisers of FormulaSettings. A registered ZavVersionDienst
// is not touched.
void Reset_Zav_Formula_State(void)
{
    S.formula_style = 7;
    S.trim_zeros = 0;
    S.list_style = 7;
    S.buffer.clear();
    Reset_List();
    S.comparison[0] = '\0';
}

// ---- Settings ----------------------------------------------------------------------

void Set_Zav_Formel_Style(int style) { S.formula_style = style; }
int Get_Zav_Formel_Style(void) { return S.formula_style; }
void Set_Zav_TrimZeros(int on) { S.trim_zeros = on; }
int Get_Zav_TrimZeros(void) { return S.trim_zeros; }
void Set_Zav_Werteliste_Style(int style) { S.list_style = style; }
int Get_Zav_Werteliste_Style(void) { return S.list_style; }

// ---- Markup ------------------------------------------------------------------------

int Is_Zav_InMarkup(const char* text, const char* code, int position)
{
    if (text == nullptr || code == nullptr || code[0] == '\0' || code[1] == '\0') return 0;
    int n = static_cast<int>(std::strlen(text));
    // A position behind the end means the end of the text, which keeps both scans inside the
    // string.
    if (position > n) position = n;
    int last = -1;
    // Both bytes of the code must lie before position. In the four bytes 'a', 0xCE, 'b', 'x' the
    // bold code counts from position 3 on, not yet at 2.
    for (int i = 0; i + 1 < position; i++)
        if (text[i] == code[0] && text[i + 1] == code[1]) last = i;
    if (last < 0) return 0;
    // The scan for a reset starts behind the last opening, so resets that closed earlier openings
    // of the same code do not count.
    for (int i = last + 1; i + 1 < position; i++)
        if (static_cast<unsigned char>(text[i]) == ZAV_ESC && text[i + 1] == ZAV_MU_RESET) return 0;
    return 1;
}

int Is_Zav_InSubscript(const char* text, int position) { return Is_Zav_InMarkup(text, "\xCE\\", position); }
int Is_Zav_InSuperscript(const char* text, int position) { return Is_Zav_InMarkup(text, "\xCE/", position); }
int Is_Zav_InMarkup_Underscore(const char* text, int position) { return Is_Zav_InMarkup(text, "\xCE_", position); }
int Is_Zav_InBold(const char* text, int position) { return Is_Zav_InMarkup(text, "\xCE" "b", position); }
int Is_Zav_InMarkup_S(const char* text, int position) { return Is_Zav_InMarkup(text, "\xCEs", position); }

char* Replace_Zav_Glyph(char* text, char glyph, const char* replacement, int size)
{
    if (text == nullptr || size <= 0) return text;
    // The replacement may end with a markup reset, which would also close what was open around the
    // glyph. These codes are therefore written again behind it: a raised text stays raised after
    // its 0xFD has become a raised 2.
    static const char* const reopen[6] = {"\xCE\\", "\xCE/", "\xCE_", "\xCEu", "\xCE" "b", "\xCEs"};
    if (replacement == nullptr) replacement = "";
    std::string out;
    int n = static_cast<int>(std::strlen(text));
    for (int i = 0; i < n; i++) {
        if (text[i] != glyph) {
            out += text[i];
            continue;
        }
        out += replacement;
        // The test looks at the original text, which stays unchanged until the final copy, so
        // index i remains valid while out grows. The replacement itself is not searched for
        // glyphs.
        for (const char* code : reopen)
            if (Is_Zav_InMarkup(text, code, i)) out += code;
    }
    if (static_cast<int>(out.size()) > size - 1) out.resize(size - 1);
    std::memcpy(text, out.c_str(), out.size() + 1);
    return text;
}

// ---- Relations and comparisons ---------------------------------------------------------

char Get_Zav_Relation_Exact(double a, double b, int n)
{
    if (Round_Decimals(std::fabs(a - b), n) == 0.0) return '=';
    return Round_Decimals(a - b, n) < 0.0 ? '<' : '>';
}

char Get_Zav_Relation(double a, double b, int n, double tolerance)
{
    if (Round_Decimals(std::fabs(a - b), n) == 0.0) return '=';
    // The tolerance is relative and it is enough that one of the two ratios meets it. Each
    // division is guarded by its divisor being non-zero at 5 places. For a = 100, b = 98 and
    // tolerance 0.03, |1 - 0.98| = 0.02 gives the approximately sign; tolerance 0 never does.
    if ((Round_Decimals(std::fabs(a), 5) != 0.0 && tolerance > std::fabs(1.0 - b / a)) ||
        (Round_Decimals(std::fabs(b), 5) != 0.0 && tolerance > std::fabs(1.0 - a / b)))
        return APPROX;
    return Round_Decimals(a - b, n) < 0.0 ? '<' : '>';
}

const char* Format_Zav_Vergleich(double a, double b, int n, double tolerance, int kind,
                                 const char* name, const char* unit)
{
    char relation = Get_Zav_Relation(a, b, n, tolerance);
    std::string text;
    if (unit)
        text = Fixed(a, n) + " " + unit + " " + relation + " " + Fixed(b, n) + " " + unit;
    else
        text = Fixed(a, n) + " " + relation + " " + Fixed(b, n);
    if (name) {
        // The tolerance plays no part here, so the name can also follow a comparison shown with
        // the approximately sign.
        double d = Round_Decimals(a - b, n);
        bool add = false;
        double value = a;
        // Kinds 2 and 3 report the larger value, 2 when it is a and 3 when it is b. Kind 4 and the
        // default report the smaller one, b or a. With a = 5, b = 3 and kind 4 the text ends in
        // "name = 3"; with kind 3 nothing is added.
        switch (kind) {
        case 2: add = d > 0.0; value = a; break;
        case 3: add = d < 0.0; value = b; break;
        case 4: add = d > 0.0; value = b; break;
        default: add = d < 0.0; value = a; break;
        }
        if (add)
            text += std::string("  ") + ARROW + " " + name + " = " + Fixed(value, n) + " " +
                    (unit ? unit : "");
    }
    size_t max = sizeof S.comparison - 1;
    if (text.size() > max) text.resize(max);
    std::memcpy(S.comparison, text.c_str(), text.size() + 1);
    return S.comparison;
}

char* Format_Zav_Nachweis(const char* name, double x, const char* relation, double y, int n,
                          char* out, int size)
{
    if (out == nullptr || size <= 0) return out;
    std::string text = Comparison(x, y, n);
    // The relation asked for is tested here, while the sign in the text shows how x and y really
    // stand. For 5 "<=" 3 the text reads "5 > 3" followed by the limit 3.
    if (Relation_Holds(relation, x, y, n) == 0)
        text += std::string("  ") + ARROW + "  " + (name ? name : "") + " = " + Fixed(y, n);
    if (static_cast<int>(text.size()) > size - 1) text.resize(size - 1);
    std::memcpy(out, text.c_str(), text.size() + 1);
    return out;
}

int Print_Zav_Nachweis(FILE* file, const char* label, double x, const char* relation, double y,
                       int n, const char* unit, const char* ok_text, const char* fail_text)
{
    int ok = Relation_Holds(relation, x, y, n) == 1;
    // The reset behind the comparison keeps the unit in normal type, so bold has to be opened a
    // second time for the closing text.
    const char* bold = ok ? "" : "\xCE" "b";
    std::string cmp = Comparison(x, y, n);
    const char* tail = ok ? ok_text : fail_text;
    Print_Zav_Formel(file, "%s %s%s\xCEr %s %s%s", label ? label : "", bold, cmp.c_str(),
                     unit ? unit : "", bold, tail ? tail : "");
    // Without a fail text a failed check is still bold but gets no mark.
    if (!ok && fail_text != nullptr && file != nullptr) Failure_Mark(file);
    return ok;
}

// ---- Line writers ----------------------------------------------------------------------

void Print_Zav_Formel(FILE* file, const char* format, ...)
{
    va_list ap;
    va_start(ap, format);
    std::string text = Expand(format, ap);
    va_end(ap);

    // The size is taken before trimming, so dropped zeros give extra room. Replacing one glyph
    // adds four bytes plus any reopened markups; a result longer than size - 1 is cut at its end.
    int size = static_cast<int>(text.size()) + 20;
    if (S.trim_zeros) text = Trim_Zeros(text);
    S.buffer.assign(size, '\0');
    std::memcpy(S.buffer.data(), text.c_str(), text.size() + 1);
    Replace_Zav_Glyph(S.buffer.data(), '\xFD', "\xCE/2\xCEr", size);
    Replace_Zav_Glyph(S.buffer.data(), '\xFA', "\xCE/3\xCEr", size);
    // This test comes after the processing, so the buffer is filled for a null file as well.
    if (file == nullptr) return;

    std::string line = S.buffer.data();
    if (Get_Zav_FormatLevel() >= PARAGRAPH_LEVEL) {
        Write_Paragraph_Line(file, S.formula_style, line);
        return;
    }
    if (!Ends_With_Line_End(line)) line += "\n";
    // Title markup needs an extra blank line inside the block and a further move behind it; both
    // depend on this one flag.
    bool title = Has_Title_Markup(line.c_str());
    Print_To_Stream(file, "%s\n 0 0 0\n 0 0 -1 -1\n", ZAV_KW_SHOWTABLE);
    Print_To_Stream(file, " %s", line.c_str());
    if (title) Print_To_Stream(file, " \n");
    Print_To_Stream(file, "%s\n", ZAV_KW_END_OF_TEXT);
    if (title) ZAV_setYPositionCM(file, 1, -0.38);
    ZAV_setYPositionCM(file, 1, FORMULA_MOVE_CM);
}

void Print_Zav_Formel_Mark(FILE* file, const char* text, int status)
{
    Print_Zav_Formel(file, "%s", text ? text : "");
    if (status == 0) Failure_Mark(file);
}

// Works through the paragraph writer at any format level. No tab markup is put before the text,
// unlike in Print_Zav_Wert, and the stop is cleared again so that it does not reach later
// paragraphs.
void Print_Zav_TabValue(FILE* file, double x, const char* text)
{
    if (file == nullptr) return;
    Set_Zav_ParagraphStyle(S.formula_style);
    Set_Zav_TabStops(50, nullptr, &x, 1);
    Print_Zav_Text(file, "%s", text ? text : "");
    Clear_Zav_TabStops();
    End_Zav_Paragraph(file);
}

void Print_Zav_TabValuef(FILE* file, double x, const char* format, ...)
{
    va_list ap;
    va_start(ap, format);
    std::string text = Expand(format, ap);
    va_end(ap);
    // The finished text is passed on as data and printed with "%s", so percent signs in it are not
    // expanded a second time.
    Print_Zav_TabValue(file, x, text.c_str());
}

void Print_Zav_TableLine(FILE* file, const char* format, ...)
{
    va_list ap;
    va_start(ap, format);
    std::string text = Expand(format, ap);
    va_end(ap);
    Line_Writer(file, 3, " 0 0 1", -0.85, text);
}

void Print_Zav_TitleLine(FILE* file, const char* format, ...)
{
    va_list ap;
    va_start(ap, format);
    std::string text = Expand(format, ap);
    va_end(ap);
    Line_Writer(file, 5, " 1 0 0", -0.9, text);
}

ZavVersionsQuelle ZavVersionDienst = {nullptr};

void Print_Zav_Version(FILE* file, const char* program)
{
    if (program == nullptr) return;
    std::string text;
    const char* version = ZavVersionDienst.lesen ? ZavVersionDienst.lesen(program) : nullptr;
    if (version == nullptr) {
        for (const char* p = program; *p; p++)
            text += static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
        text += " Version: ???";
    } else {
        text.assign(version, std::min<size_t>(std::strlen(version), 99));
        if (text.empty()) return;
    }
    double left = Get_Zav_LeftMargin();
    // Shifts the line so that its end stays near one place whatever its length, at 0.13333 for
    // each character. A text of 30 characters takes about 4.0, so the margin moves by 12.5.
    Set_Zav_LeftMargin(file, left + 16.5 - text.size() * 0.13333);
    Print_Zav_TableLine(file, "%s", text.c_str());
    Set_Zav_LeftMargin(file, left);
}

// ---- Value lists ----------------------------------------------------------------------------

void Begin_Zav_Werteliste(int count, const double* positions)
{
    // Invalid input switches the list off, and the values that follow are ignored instead of being
    // set at old stops.
    if (count <= 0 || positions == nullptr) {
        S.list.active = 0;
        return;
    }
    S.list.count = count;
    if (Round_Decimals(positions[0], 2) != 0.0) {
        // From here on stop i belongs to value i; in the other branch the first value has no stop
        // and the rest move up by one.
        Set_Zav_TabStops(2, nullptr, positions, count);
    } else {
        Set_Zav_TabStops(2, nullptr, positions + 1, count - 1);
        S.list.skip_first_tab = 1;
    }
    // The old paragraph cannot be ended here, as no file is given; the flag leaves that to the
    // next value.
    if (S.list.active) S.list.restart = 1;
    S.list.active = 1;
    S.list.position = 0;
}

void Begin_Zav_Werteliste2(double p1, double p2)
{
    double p[2] = {p1, p2};
    Begin_Zav_Werteliste(2, p);
}

void Begin_Zav_Werteliste3(double p1, double p2, double p3)
{
    double p[3] = {p1, p2, p3};
    Begin_Zav_Werteliste(3, p);
}

int Print_Zav_Wert(FILE* file, const char* format, ...)
{
    if (!S.list.active) return S.list.position;
    va_list ap;
    va_start(ap, format);
    std::string text = Expand(format, ap);
    va_end(ap);

    Set_Zav_ParagraphStyle(S.list_style);
    if (S.list.restart) {
        // A list begun over an open one: the open paragraph ends and the list with it.
        End_Zav_Paragraph(file);
        Reset_List();
        Set_Zav_ParagraphStyle(S.list_style);
        Print_Zav_Text(file, "%s%s\n", "\xCEt", text.c_str());
        // Reset_List has set the position to -1 and the list to inactive, so further values are
        // dropped until the next Begin call.
        return S.list.position;
    }
    bool last = S.list.position >= S.list.count - 1;
    const char* end = last ? "\n" : "";
    if (S.list.position == 0 && S.list.skip_first_tab)
        Print_Zav_Text(file, "%s%s", text.c_str(), end);
    else
        Print_Zav_Text(file, "%s%s%s", "\xCEt", text.c_str(), end);
    // After the last value the count starts again for a new line under the same stops. A list of
    // three returns 1, 2 and 0.
    S.list.position = last ? 0 : S.list.position + 1;
    return S.list.position;
}

void End_Zav_Werteliste(FILE* file)
{
    End_Zav_Paragraph(file);
    Reset_List();
}
