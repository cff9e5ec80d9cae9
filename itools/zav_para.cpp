// Paragraph writer of the listing: paragraph formats, tab stops, texts, breaks and the graphics
// head, and small helpers (relation signs, a scratch format, text conversion).
#include "itools/zav_para.h"

#include <cmath>
#include <cstdarg>
#include <cstring>

#include "platform/msvcrt/cp850.h"
#include "platform/msvcrt/msvcrt.h"
#include "itools/zav_format.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

// Flag bits recomputed on every format write.
enum {
    // These bits serve several words. The hook, SPACE, PAIR, NUMBERS, FACTOR and MEASURE bits
    // announce optional records of a format; CONTINUE, BOTH_80, FORCE and SPACING go into the word
    // after the end of a text; HEAD_REALS belongs to the graphics head.
    FL_HOOK1 = 0x1,
    FL_HOOK2 = 0x2,
    FL_CONTINUE = 0x4,
    FL_SPACE = 0x10,
    FL_PAIR = 0x20,
    FL_HOOK3 = 0x40,
    FL_CALLER_80 = 0x80,
    FL_BOTH_80 = 0x100,
    FL_NUMBERS = 0x200,
    FL_FACTOR = 0x400,
    FL_MEASURE = 0x800,
    FL_SPACING = 0x1000,
    FL_FORCE = 0x2000,
    FL_HEAD_REALS = 0x10000
};

// CLOSED means no paragraph is open. LINE_START and IN_LINE both mean an open one; IN_LINE says
// that the current line has its leading blank but no newline yet. INIT must stay 0, because zeroed
// storage has to count as not set up.
enum { PHASE_INIT = 0, PHASE_CLOSED = 1, PHASE_LINE_START = 2, PHASE_IN_LINE = 3 };

// With count -1 only element 0 of both arrays is used; with a list, the elements below count.
struct TabStops {
    int count;  // 0 none, -1 one repeating distance, 1..100 a list
    double positions[ZAV_MAX_TABSTOPS];
    int units[ZAV_MAX_TABSTOPS];
};

// The setters edit current, while written holds the format last sent to the stream; Print_Zav_Text
// compares the two to decide on a break. The change counters cover what that comparison cannot
// see, such as new tab positions behind an unchanged hook pointer.
struct ParaWriter {
    int phase;
    ZavAbsatzFormat current;
    ZavAbsatzFormat written;
    int changes;
    int written_changes;
    TabStops tabs;
};

// One state for all streams: the phase is not tied to a FILE, so a paragraph must be finished on
// the stream it was opened on before another stream is used.
ParaWriter W;

// One formatted write through the host's stdio table, without one through the module's own
// printf (as the layout records do); negative on failure.
template <typename... Args>
int Put(FILE* f, const char* fmt, Args... args)
{
    if (f == nullptr) return -1;
    if (JUV_STDIO_FCT == nullptr || JUV_STDIO_FCT->fprintf == nullptr)
        return crt_fprintf(f, fmt, args...);
    return JUV_STDIO_FCT->fprintf(f, fmt, args...);
}

void Init_If_Needed()
{
    // Called by the setters and getters, so any of them may be the first call.
    if (W.phase != PHASE_INIT) return;
    W.current = Zav_Default_ParagraphFormat();
    W.written = W.current;
    W.tabs.count = 0;
    W.changes = 0;
    W.written_changes = 0;
    W.phase = PHASE_CLOSED;
}

bool Same_Double(double a, double b)
{
    // Two NaNs count as equal. Otherwise a NaN measure would make the formats differ for good, and
    // every text would start a new paragraph part.
    return a == b || (std::isnan(a) && std::isnan(b));
}

// Field-by-field comparison (padding bytes play no part).
bool Same_Format(const ZavAbsatzFormat& a, const ZavAbsatzFormat& b)
{
    // Hooks are compared by address only, so a hook that would now write something else goes
    // unnoticed unless the change counter moves as well.
    return a.flags == b.flags && a.hook1 == b.hook1 && a.hook2 == b.hook2 &&
           a.Textstil == b.Textstil && Same_Double(a.Zusatzabstand, b.Zusatzabstand) &&
           Same_Double(a.Einzelmass, b.Einzelmass) &&
           a.unitZusatzabstand == b.unitZusatzabstand && a.unitEinzelmass == b.unitEinzelmass &&
           Same_Double(a.Masspaar[0], b.Masspaar[0]) &&
           Same_Double(a.Masspaar[1], b.Masspaar[1]) && a.unitMasspaar[0] == b.unitMasspaar[0] &&
           a.unitMasspaar[1] == b.unitMasspaar[1] && Same_Double(a.Faktor, b.Faktor) &&
           a.Zahlenpaar[0] == b.Zahlenpaar[0] && a.Zahlenpaar[1] == b.Zahlenpaar[1] &&
           a.hook3 == b.hook3 && a.user == b.user;
}

// Closing / continuation word bits shared by a paragraph change and the end.
int Spacing_Word(int base, double space)
{
    int word = base;
    if (W.written.flags & FL_FORCE) word |= FL_FORCE;
    // The bit is set only if the part being ended and the current format both carry the caller's
    // 0x80.
    if ((W.written.flags & FL_CALLER_80) && (W.current.flags & FL_CALLER_80)) word |= FL_BOTH_80;
    if (space != 0.0) word |= FL_SPACING;
    return word;
}

int Write_Spacing_Word(FILE* f, int word, double space)
{
    if (Put(f, "0x%x\n", word) < 0) return -1;
    // The value line must appear exactly when FL_SPACING is set in the word, so callers pass the
    // same space here and to Spacing_Word.
    if (space != 0.0 && Put(f, "%d %.6g\n", 2, space) < 0) return -1;
    return 0;
}

void Tabs_Changed()
{
    // The hook makes the next format write emit the stops, and the counter makes the next text
    // notice the change. The hook stays after clearing, so an empty list "0x0 0" is then written.
    W.changes++;
    W.current.hook3 = Write_Zav_TabStops;
}

// Returns 1 on success and 0 on failure, as the format hooks do, unlike the 0 and -1 of the
// paragraph writers.
int Write_Tab_List(FILE* f, int unit_bits, const int* unit_array, const double* positions, int n)
{
    if (n < 0 || positions == nullptr) n = 0;
    if (Put(f, "0x%x %d\n", 0, n) < 0) return 0;
    for (int i = 0; i < n; i++) {
        // A unit array takes precedence over the common unit bits.
        int bits = unit_array ? unit_array[i] : unit_bits;
        if (Put(f, "%d %.6g\n", Zav_Unit_Code(bits), positions[i]) < 0) return 0;
    }
    return 1;
}

}  // namespace

// Measures of 0, a factor of 1 and null hooks are the values the format writer leaves out, so this
// format is written as just the flag word 0x0 and the style 4.
ZavAbsatzFormat Zav_Default_ParagraphFormat(void)
{
    ZavAbsatzFormat f;
    f.flags = 0;
    f.hook1 = nullptr;
    f.hook2 = nullptr;
    f.Textstil = 4;
    f.Zusatzabstand = 0.0;
    f.Einzelmass = 0.0;
    f.unitZusatzabstand = 2;
    f.unitEinzelmass = 2;
    f.Masspaar[0] = 0.0;
    f.Masspaar[1] = 0.0;
    f.unitMasspaar[0] = 2;
    f.unitMasspaar[1] = 2;
    f.Faktor = 1.0;
    f.Zahlenpaar[0] = 0;
    f.Zahlenpaar[1] = 0;
    f.hook3 = nullptr;
    f.user = nullptr;
    return f;
}

ZavGrafikKopf Zav_Default_GrafikKopf(void)
{
    ZavGrafikKopf h;
    h.flags = 0;
    h.caption1 = nullptr;
    h.caption2 = nullptr;
    h.kind = 1;
    h.x1 = 0.0;
    h.x2 = 10.0;
    h.y1 = 0.0;
    h.y2 = 5.0;
    h.extra = 50.0;
    for (double& r : h.reals) r = 0.0;
    h.user = nullptr;
    return h;
}

int Zav_Unit_Code(int unit_bits)
{
    // ZAV_UNIT_2 wins if both bits are set; with neither bit the code is 4.
    if (unit_bits & ZAV_UNIT_2) return 2;
    if (unit_bits & ZAV_UNIT_1) return 1;
    return 4;
}

void Reset_Zav_Paragraph_Writer(void)
{
    // An open paragraph is forgotten without its closing records being written.
    std::memset(&W, 0, sizeof W);
    W.phase = PHASE_INIT;
}

// ---- Format setters -------------------------------------------------------------

void Begin_Zav_Paragraph(void)
{
    Init_If_Needed();
    // The phase is kept: if a paragraph is still open, the raised counter makes the next text
    // continue it with a break and the fresh format.
    W.current = Zav_Default_ParagraphFormat();
    W.tabs.count = 0;
    W.changes++;
}

void Force_Zav_ParagraphFormat(void)
{
    Init_If_Needed();
    // The mark goes into written, not current. The two then differ unless current carries the bit
    // too, so the next text in an open paragraph writes a break. Opening a paragraph overwrites
    // written, so a mark set before that is lost.
    W.written.flags |= FL_FORCE;
}

void Set_Zav_ParagraphStyle(int style)
{
    Init_If_Needed();
    W.current.Textstil = style;
}

int Get_Zav_ParagraphStyle(void)
{
    Init_If_Needed();
    return W.current.Textstil;
}

void Add_Zav_ParagraphSpace(double space)
{
    Init_If_Needed();
    // Space adds up until a text or the paragraph end uses it: 0.2 and then 0.3 give 0.5. The
    // other measures are replaced when set.
    W.current.Zusatzabstand += space;
}

void Set_Zav_ParagraphMeasure(double x)
{
    Init_If_Needed();
    W.current.Einzelmass = x;
}

double Get_Zav_ParagraphMeasure(void)
{
    Init_If_Needed();
    return W.current.Einzelmass;
}

void Set_Zav_ParagraphFactor(double x)
{
    Init_If_Needed();
    W.current.Faktor = x;
}

double Get_Zav_ParagraphFactor(void)
{
    Init_If_Needed();
    return W.current.Faktor;
}

void Set_Zav_ParagraphPair1(double x)
{
    Init_If_Needed();
    W.current.Masspaar[0] = x;
}

void Set_Zav_ParagraphPair2(double x)
{
    Init_If_Needed();
    W.current.Masspaar[1] = x;
}

double Get_Zav_ParagraphPair1(void)
{
    Init_If_Needed();
    return W.current.Masspaar[0];
}

double Get_Zav_ParagraphPair2(void)
{
    Init_If_Needed();
    return W.current.Masspaar[1];
}

void Set_Zav_ParagraphFlags(int bits)
{
    Init_If_Needed();
    // Only the caller's bits are exchanged; the remaining bits of the format are kept.
    W.current.flags = (W.current.flags & ~ZAV_PARA_CALLER_BITS) | (bits & ZAV_PARA_CALLER_BITS);
}

// ---- Tab stops ---------------------------------------------------------------------

void Clear_Zav_TabStops(void)
{
    Init_If_Needed();
    // Without stops there is nothing to change, and counting a change would force a needless
    // break.
    if (W.tabs.count == 0) return;
    W.tabs.count = 0;
    Tabs_Changed();
}

void Set_Zav_TabStops(int unit_bits, const int* unit_array, const double* positions, int n)
{
    Init_If_Needed();
    if (n > 0 && positions != nullptr) {
        // Stops beyond the capacity are dropped from the end of the list.
        if (n > ZAV_MAX_TABSTOPS) n = ZAV_MAX_TABSTOPS;
        for (int i = 0; i < n; i++) {
            W.tabs.positions[i] = positions[i];
            W.tabs.units[i] = unit_array ? unit_array[i] : unit_bits;
        }
        W.tabs.count = n;
    } else {
        if (W.tabs.count == 0) return;
        W.tabs.count = 0;
    }
    Tabs_Changed();
}

void Set_Zav_TabDistance(int unit_bits, double distance)
{
    Init_If_Needed();
    // Zero, negative and NaN distances fail this test and clear the stops.
    if (distance > 0.0) {
        W.tabs.count = -1;
        W.tabs.positions[0] = distance;
        W.tabs.units[0] = unit_bits;
    } else {
        if (W.tabs.count == 0) return;
        W.tabs.count = 0;
    }
    Tabs_Changed();
}

int Write_Zav_TabStops(FILE* stream, void* /*user*/)
{
    Init_If_Needed();
    // Runs as hook3 and reads the writer's present stops, not anything in the format being
    // written. A format kept from earlier therefore prints the stops in force now.
    if (W.tabs.count == -1) return Write_Zav_TabDistance(stream, W.tabs.units[0], W.tabs.positions[0]);
    int n = W.tabs.count < 0 ? 0 : W.tabs.count;
    return Write_Tab_List(stream, 0, W.tabs.units, W.tabs.positions, n);
}

int Write_Zav_TabList(FILE* stream, int unit_bits, const int* unit_array, const double* positions,
                      int n)
{
    return Write_Tab_List(stream, unit_bits, unit_array, positions, n);
}

int Write_Zav_TabDistance(FILE* stream, int unit_bits, double distance)
{
    // The leading word 0x2 marks a repeating distance; a list starts with 0x0 and its count.
    if (Put(stream, "0x%x\n", 2) < 0) return 0;
    if (Put(stream, "%d %.6g\n", Zav_Unit_Code(unit_bits), distance) < 0) return 0;
    return 1;
}

// ---- Format write -------------------------------------------------------------------

int Write_Zav_ParagraphFormat(FILE* stream, const ZavAbsatzFormat* format, int with_keyword)
{
    if (stream == nullptr) return -1;
    ZavAbsatzFormat def;
    if (format == nullptr) {
        def = Zav_Default_ParagraphFormat();
        format = &def;
    }
    const ZavAbsatzFormat& f = *format;

    if (with_keyword && Put(stream, "\n%s\n", ZAV_KW_SHOWPARA) < 0) return -1;

    // Bits that announce optional records are cleared and derived again from the data, so a stale
    // one cannot promise a line that does not follow. An extra space of 0.5 and a factor of 1.2,
    // for example, give 0x10 | 0x400 = 0x410.
    int flags = f.flags & ~(FL_HOOK1 | FL_HOOK2 | FL_SPACE | FL_PAIR | FL_HOOK3 | FL_NUMBERS |
                            FL_FACTOR | FL_MEASURE);
    if (f.hook1) flags |= FL_HOOK1;
    if (f.hook2) flags |= FL_HOOK2;
    if (f.Zusatzabstand != 0.0) flags |= FL_SPACE;
    if (f.Masspaar[0] != 0.0 || f.Masspaar[1] != 0.0) flags |= FL_PAIR;
    if (f.hook3) flags |= FL_HOOK3;
    if (f.Zahlenpaar[0] != 0 || f.Zahlenpaar[1] != 0) flags |= FL_NUMBERS;
    if (f.Faktor != 1.0) flags |= FL_FACTOR;
    if (f.Einzelmass != 0.0) flags |= FL_MEASURE;
    if (Put(stream, "0x%x\n", flags) < 0) return -1;

    // The records follow a fixed order that is not the order of the bits: the number pair has bit
    // 0x200 but comes last. A hook reports failure with 0, which ends the write with records
    // already on the stream.
    if ((flags & FL_HOOK1) && !f.hook1(stream, f.user)) return -1;
    if ((flags & FL_HOOK2) && !f.hook2(stream, f.user)) return -1;
    if (Put(stream, "%d\n", f.Textstil) < 0) return -1;
    if ((flags & FL_SPACE) &&
        Put(stream, "%d %.6g\n", Zav_Unit_Code(f.unitZusatzabstand), f.Zusatzabstand) < 0)
        return -1;
    // One nonzero value is enough to write both.
    if ((flags & FL_PAIR) &&
        Put(stream, "%d %.6g %d %.6g\n", Zav_Unit_Code(f.unitMasspaar[0]), f.Masspaar[0],
            Zav_Unit_Code(f.unitMasspaar[1]), f.Masspaar[1]) < 0)
        return -1;
    if ((flags & FL_HOOK3) && !f.hook3(stream, f.user)) return -1;
    if ((flags & FL_FACTOR) && Put(stream, "%.6g\n", f.Faktor) < 0) return -1;
    if ((flags & FL_MEASURE) &&
        Put(stream, "%d %.6g\n", Zav_Unit_Code(f.unitEinzelmass), f.Einzelmass) < 0)
        return -1;
    if ((flags & FL_NUMBERS) && Put(stream, "%d %d\n", f.Zahlenpaar[0], f.Zahlenpaar[1]) < 0)
        return -1;
    return 0;
}

int Write_Zav_Paragraph_Head(FILE* stream, const ZavAbsatzFormat* format)
{
    return Write_Zav_ParagraphFormat(stream, format, 1);
}

// ---- Text ------------------------------------------------------------------------------

int Print_Zav_Text(FILE* stream, const char* format, ...)
{
    if (stream == nullptr || format == nullptr) return -1;
    char text[1000];
    va_list ap;
    va_start(ap, format);
    int n = crt_vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    // Formatting is finished before any state or output is touched, so a failed or overlong text
    // leaves the writer as it was.
    if (n < 0 || n > 999) return -1;

    Init_If_Needed();
    // The first text opens the paragraph, even an empty one. The extra space has gone out with
    // this format and is set to 0 so that a later break does not write it again; equal counters
    // keep the change test below from firing at once.
    if (W.phase == PHASE_CLOSED) {
        if (Write_Zav_ParagraphFormat(stream, &W.current, 1) < 0) return -1;
        if (Put(stream, "%d\n", -1) < 0) return -1;
        W.current.Zusatzabstand = 0.0;
        W.written = W.current;
        W.changes = 0;
        W.written_changes = 0;
        W.phase = PHASE_LINE_START;
    }

    // A change inside an open paragraph ends the text and continues with a new format, without the
    // opening keyword. Going from style 4 to 5 with nothing else set writes the end keyword, 0x4,
    // 0x0, 5 and -1.
    if (!Same_Format(W.written, W.current) || W.changes != W.written_changes) {
        if (W.phase == PHASE_IN_LINE) {
            if (Put(stream, "\n") < 0) return -1;
            W.phase = PHASE_LINE_START;
        }
        double s = W.current.Zusatzabstand;
        // At a break the space travels in the spacing word, so it is taken out of the format
        // first; otherwise it would be written twice.
        W.current.Zusatzabstand = 0.0;
        if (Put(stream, "%s\n", ZAV_KW_END_OF_TEXT) < 0) return -1;
        if (Write_Spacing_Word(stream, Spacing_Word(FL_CONTINUE, s), s) < 0) return -1;
        if (Write_Zav_ParagraphFormat(stream, &W.current, 0) < 0) return -1;
        if (Put(stream, "%d\n", -1) < 0) return -1;
        W.written = W.current;
        W.written_changes = W.changes;
    }

    char* p = text;
    while (*p) {
        char* nl = std::strchr(p, '\n');
        if (nl) *nl = '\0';
        // The leading blank is written once per output line, even when several calls build that
        // line. "ab\ncd" gives " ab", a newline and " cd", and the next call continues after "cd".
        if (W.phase != PHASE_IN_LINE) {
            if (Put(stream, " ") < 0) return -1;
            W.phase = PHASE_IN_LINE;
        }
        // The text is passed as an argument because its percent signs must not be read as a format
        // again.
        if (Put(stream, "%s", p) < 0) return -1;
        if (nl == nullptr) break;
        if (Put(stream, "\n") < 0) return -1;
        W.phase = PHASE_LINE_START;
        p = nl + 1;
    }
    return 0;
}

int End_Zav_Paragraph(FILE* stream)
{
    if (W.phase == PHASE_INIT) {
        Init_If_Needed();
        W.changes = 1;
        return -1;
    }
    int result = -1;
    // Without an open paragraph or without a stream the result stays -1, but the reset below still
    // takes place.
    if ((W.phase == PHASE_LINE_START || W.phase == PHASE_IN_LINE) && stream != nullptr) {
        result = 0;
        double s = W.current.Zusatzabstand;
        if (W.phase == PHASE_IN_LINE && Put(stream, "\n") < 0) result = -1;
        if (result == 0 && Put(stream, "%s\n", ZAV_KW_END_OF_TEXT) < 0) result = -1;
        // Base 0 leaves out FL_CONTINUE, which is what tells an end from a break. Space added
        // after the last text is written here as closing space.
        if (result == 0 && Write_Spacing_Word(stream, Spacing_Word(0, s), s) < 0) result = -1;
        if (result == 0 && Put(stream, "%d\n", -1) < 0) result = -1;
    }
    // Done even after a failed write, so the next paragraph starts from the defaults and not from
    // a half-closed one.
    W.current = Zav_Default_ParagraphFormat();
    W.changes++;
    W.tabs.count = 0;
    W.phase = PHASE_CLOSED;
    return result;
}

// ---- Block writers ----------------------------------------------------------------------

int Write_Zav_Paragraph_Break(FILE* stream, const ZavAbsatzUmbruch* brk,
                              const ZavAbsatzFormat* format)
{
    // Works on its arguments alone and does not move the phase of the shared writer. FL_SPACING is
    // forced to agree with the value line: a value of 0.5 with flags 0 gives 0x1004 and a second
    // line, a value of 0 clears the bit.
    if (stream == nullptr) return -1;
    if (brk == nullptr) {
        if (Put(stream, "0x%x\n", FL_CONTINUE) < 0) return -1;
    } else if (brk->value != 0.0) {
        if (Put(stream, "0x%x\n", brk->flags | FL_SPACING | FL_CONTINUE) < 0) return -1;
        if (Put(stream, "%d %.6g\n", Zav_Unit_Code(brk->unit), brk->value) < 0) return -1;
    } else {
        if (Put(stream, "0x%x\n", (brk->flags & ~FL_SPACING) | FL_CONTINUE) < 0) return -1;
    }
    return Write_Zav_ParagraphFormat(stream, format, 0);
}

int Write_Zav_Paragraph_Close(FILE* stream, const ZavAbsatzUmbruch* brk)
{
    if (stream == nullptr) return -1;
    if (brk == nullptr) {
        if (Put(stream, "0x%x\n", 0) < 0) return -1;
    } else if (brk->value != 0.0) {
        // As for a break, but FL_CONTINUE is removed even if the caller set it: a value of 0.5
        // with flags 0 gives 0x1000.
        if (Put(stream, "0x%x\n", (brk->flags & ~FL_CONTINUE) | FL_SPACING) < 0) return -1;
        if (Put(stream, "%d %.6g\n", Zav_Unit_Code(brk->unit), brk->value) < 0) return -1;
    } else {
        if (Put(stream, "0x%x\n", brk->flags & ~(FL_CONTINUE | FL_SPACING)) < 0) return -1;
    }
    return Put(stream, "%d\n", -1) < 0 ? -1 : 0;
}

int Write_Zav_GrafikHead_Stdio(FILE* stream, const ZavGrafikKopf* head)
{
    if (stream == nullptr) return -1;
    ZavGrafikKopf def;
    if (head == nullptr) {
        def = Zav_Default_GrafikKopf();
        head = &def;
    }
    const ZavGrafikKopf& h = *head;
    if (Put(stream, "\n\n%s\n", ZAV_KW_SHOWGRAFIC) < 0) return -1;
    // Each caption takes its place in the block, either from its hook or as the line "0 0 0". The
    // hooks return 0 on failure.
    if (h.caption1) {
        if (!h.caption1(stream, h.user)) return -1;
    } else if (Put(stream, "0 0 0\n") < 0) {
        return -1;
    }
    if (h.caption2) {
        if (!h.caption2(stream, h.user)) return -1;
    } else if (Put(stream, "0 0 0\n") < 0) {
        return -1;
    }
    // The flags precede the kind on the same line and are left out when 0: flags 0x10000 with kind
    // 1 give "-999 65536 1", no flags just "1".
    if (h.flags != 0 && Put(stream, "-999 %d ", h.flags) < 0) return -1;
    if (Put(stream, "%d\n", h.kind) < 0) return -1;
    if ((h.flags & FL_HEAD_REALS) &&
        Put(stream, "%.6g %.6g %.6g %.6g\n", h.reals[0], h.reals[1], h.reals[2], h.reals[3]) < 0)
        return -1;
    if (Put(stream, "%.6g %.6g %.6g %.6g\n", h.x1, h.x2, h.y1, h.y2) < 0) return -1;
    if (h.kind == 3 && Put(stream, "%.6g\n", h.extra) < 0) return -1;
    return 0;
}

int Write_Zav_ZeroLine_Stdio(FILE* stream)
{
    return Put(stream, "0\n\n") < 0 ? -1 : 0;
}

int Write_Zav_MinusOne_Stdio(FILE* stream)
{
    return Put(stream, "-1\n") < 0 ? -1 : 0;
}

int Write_Zav_EndOfText_Stdio(FILE* stream)
{
    return Put(stream, "%s\n", ZAV_KW_END_OF_TEXT) < 0 ? -1 : 0;
}

// ---- Small helpers -------------------------------------------------------------------------

const char* Get_Relation_Sign_LE(float a, float b)
{
    // Reports how a and b really compare, so 5 and 3 give ">". Equal values, and a NaN on either
    // side, reach the combined sign.
    if (a < b) return "<";
    if (a > b) return ">";
    return "\xF3";
}

const char* Get_Relation_Sign_GE(float a, float b)
{
    if (a > b) return ">";
    if (a < b) return "<";
    return "\xF2";
}

const char* Format_Zav_Temp(const char* format, ...)
{
    // The result is valid until the next call, which overwrites the same buffer. Two calls within
    // one argument list would therefore both show the later text. At most 100 characters fit.
    static char buffer[101];
    buffer[0] = '\0';
    if (format == nullptr) return buffer;
    va_list ap;
    va_start(ap, format);
    int n = crt_vsnprintf(buffer, sizeof buffer, format, ap);
    va_end(ap);
    if (n < 0) buffer[0] = '\0';
    return buffer;
}

namespace {

// Windows-1252 byte of a code point, 0 when it has none.
unsigned char Unicode_To_Cp1252(unsigned cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<unsigned char>(cp);
    static const unsigned short high[32] = {
        0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
        0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    // The index is the offset from 0x80: 0x2019 stands at 18 and gives 0x92. Zeros mark bytes
    // without a character and are skipped.
    for (int i = 0; i < 32; i++)
        if (high[i] != 0 && high[i] == cp) return static_cast<unsigned char>(0x80 + i);
    return 0;
}

unsigned char Cp850_To_Cp1252(unsigned char c)
{
    // These cases must come before the general path: 0x0F, 0x14 and 0x15 would otherwise be
    // returned unchanged as bytes below 0x80. Box-drawing characters are approximated by '+', '-'
    // and a broken bar.
    switch (c) {
    case 0x0F: return 0xA4;
    case 0x14: return 0xB6;
    case 0x15: return 0xA7;
    case 0xB0: case 0xB1: case 0xB2: case 0xDB: case 0xDC: case 0xF2: case 0xFE: return '_';
    case 0xB3: case 0xB4: case 0xB9: case 0xBA: case 0xCC: return 0xA6;
    case 0xBB: case 0xBC: case 0xBF: case 0xC0: case 0xC3: case 0xC5: case 0xC8: case 0xC9:
    case 0xCE: case 0xD9: case 0xDA: return '+';
    case 0xC1: case 0xC2: case 0xC4: case 0xCA: case 0xCB: case 0xCD: return '-';
    case 0xD5: return 'i';
    case 0xDF: return 0xB7;
    case 0xFF: return ' ';
    default: break;
    }
    if (c < 0x80) return c;
    unsigned char w = Unicode_To_Cp1252(Cp850_To_Unicode(c));
    // A character without a counterpart keeps its byte, so a nonzero byte never turns into a
    // terminator.
    return w != 0 ? w : c;
}

}  // namespace

char* Convert_Zav_Text(char* text, int strip, int translate)
{
    if (text == nullptr) return nullptr;
    // Works in place, since the output never gets ahead of the reading position. It has to run
    // before the translation, which could change the escape and code bytes it looks for.
    if (strip) {
        char* out = text;
        const char* p = text;
        while (*p) {
            if (static_cast<unsigned char>(*p) != ZAV_ESC) {
                *out++ = *p++;
                continue;
            }
            p++;                   // the escape byte
            if (*p == '\0') break;  // an escape at the very end
            // An escape takes the one code byte after it along. For a cell start the content up to
            // the cell end goes too; without an end mark the skipping stops at the newline, which
            // is kept.
            char code = *p++;
            if (code == ZAV_MU_CELL_BEGIN) {
                while (*p && *p != ZAV_MU_CELL_END && *p != '\n') p++;
                if (*p == ZAV_MU_CELL_END) p++;
            }
        }
        *out = '\0';
    }
    if (translate) {
        for (char* p = text; *p; p++)
            *p = static_cast<char>(Cp850_To_Cp1252(static_cast<unsigned char>(*p)));
    }
    return text;
}
