// Result-viewer files: counters, names, heads, row writers, the proof index and the default
// end-of-object writers.
#include "dozuriro/extraction/appextr_viewer.h"

#include <cmath>
#include <cstring>

#include "dozuriro/extraction/appextr_end.h"
#include "dozuriro/extraction/appextr_points.h"
#include "dozuriro/extraction/dz_detail.h"
#include "juvlib/juv_files.h"
#include "dozuriro/model/loadnchw.h"
#include "platform/msvcrt/msvcrt.h"
#include "dozuriro/model/nchwdata.h"
#include "dozuriro/extraction/nwgncalc.h"

// Writes proof results as text files of point rows and lists the finished files in an index. An
// end-of-object function asks a hook for permission, takes the next counter name, opens the file,
// writes one or two rows for each point of the current window, closes it and adds an index entry.
// The window in XtrPunkte and the append mode in V decide together whether files are created or
// continued. Init_Ergebnisdateien_Modus resets the counters, Open_Kaldoren_Index must run before
// the objects to be listed, and Write_Nachweis_Ansicht closes the index.
FILE* XtrKollektivBlockDatei = nullptr;

namespace {

// File counters; the first four have a saved copy.
enum {
    ZAEHLER_NACHWEIS = 0,
    ZAEHLER_GRUPPE,
    ZAEHLER_KOLLEKTIV,
    ZAEHLER_EXTREMIERUNG,
    // This value also sizes V.gesichert and bounds the save and restore loops, so a counter placed
    // before it is saved and one placed after it is not.
    ZAEHLER_INDEX,
    ZAEHLER_ANZAHL
};

// Sections of the index file, in the order in which they are closed.
enum { ABSCHNITT_EXTREMIERUNG = 0, ABSCHNITT_KOLLEKTIV, ABSCHNITT_GRUPPE, ABSCHNITTE };

// State shared by the writers in this file. An entry of offen is set only while index is open,
// which lets Abschnitte_Schliessen write without testing the stream again.
struct ViewerZustand {
    int32_t anhaengen = 0;
    int32_t zaehler[ZAEHLER_ANZAHL] = {};
    int32_t gesichert[ZAEHLER_INDEX] = {};
    int32_t wertformat = 6;
    FILE* index = nullptr;
    int32_t offen[ABSCHNITTE] = {};
};
ViewerZustand V;

// Stands in a row for a column with a negative index, so the column keeps its place without a
// value being looked up.
constexpr char kLeer[] = " 0";
constexpr char kWert[] = " %.5le";
constexpr char kKennung[] = "KALDOREN";
constexpr int kVersion = 200;
// Enough for the longest name Format_Kaldoren_Name can build: letter, underscore, eleven
// characters of a negative int32, the four of the extension and the terminator make 18.
constexpr int kNameMax = 32;

const char* Text_Oder_Blank(const char* text)
{
    return text && text[0] ? text : " ";
}

// Asks slot 46; true when files of the kind are wanted.
bool Datei_Erlaubt(Nachweis* proof, int kind)
{
    // Bit 0 of the answer means refusal; other bits are ignored, and without a hook files are
    // allowed.
    return !XtrHooks.keineDatei || !(XtrHooks.keineDatei(proof, kind, 0) & 1);
}

// True only for the first window of both point and node tables outside append mode. Heads and the
// index are written under this condition alone, so a file continued by later windows gets them
// once.
bool Neue_Dateien(void)
{
    return !V.anhaengen && XtrPunkte.fensterStart == 0 && XtrPunkte.knotenFensterStart == 0;
}

// Yields "w" under exactly the condition of Neue_Dateien. The two must stay in step, otherwise a
// head would land in the middle of an appended file or a new file would lack it.
const char* Daten_Modus(void)
{
    if (V.anhaengen || XtrPunkte.fensterStart != 0) return "a";
    return XtrPunkte.knotenFensterStart == 0 ? "w" : "a";
}

// The next name of a counter's kind; the counter is taken and then incremented.
void Naechster_Name(char* name, char letter, int counter)
{
    Format_Kaldoren_Name(name, kNameMax, letter, V.zaehler[counter]++);
}

// Columns of slot 5 (sections) for the code and the proof type.
int Spalten(int code, int32_t proof_type, const ErgebnisSpalte** columns)
{
    int count = 0;
    *columns = nullptr;
    if (XtrHooks.schnittSpalten) XtrHooks.schnittSpalten(code, proof_type, &count, columns);
    // A missing hook, a missing column table or a negative count all end as zero columns; the row
    // writers accept a null table only with that count.
    if (!*columns || count < 0) count = 0;
    return count;
}

// Rows of all points before the window: 1 for a marked point, 2 otherwise.
int Zeilen_Vor_Fenster(void)
{
    const XtrPunktTabellen& t = XtrPunkte;
    int rows = 0;
    for (int i = 0; i < t.fensterStart && i < t.punktAnzahl; ++i)
        rows += t.stabSigned && t.stabSigned[i] < 0 ? 1 : 2;
    return rows;
}

// Takes an index within the window. The rule must match Zeilen_Vor_Fenster, where only a negative
// sign means a single row, or the row numbers of successive windows would overlap or leave gaps.
bool Doppelzeile(int i)
{
    return !XtrPunkte.fStabSigned || XtrPunkte.fStabSigned[i] >= 0;
}

// ---- Row pieces ------------------------------------------------------------------------------

void Zeilenkopf(FILE* fp, int count, int row, int32_t row_flags)
{
    int32_t f = V.wertformat;
    if (f & KALDOREN_SPALTENZAHL) crt_fprintf(fp, " %d", count);
    if (f & KALDOREN_ZEILENNUMMER) crt_fprintf(fp, " %d", row);
    if (f & KALDOREN_ZEILENFLAGS) crt_fprintf(fp, " %d", row_flags);
    // The head stands on its own line unless the single-line flag is set; with a format of 0 there
    // is no head and no line break.
    if (f != 0 && !(f & KALDOREN_EINZEILIG)) std::fputc('\n', fp);
}

// Also turns a negative zero into a plain one. A NaN fails the comparison and passes through
// unchanged.
double Klein_Null(double v)
{
    return std::fabs(v) < 1e-30 ? 0.0 : v;
}

// Leaves either zero or a magnitude from 1e-30 to 1e30; infinities become the matching limit,
// while a NaN passes all the comparisons.
double Begrenzt(double v)
{
    v = Klein_Null(v);
    if (v > 1e30) return 1e30;
    if (v < -1e30) return -1e30;
    return v;
}

// Written values of a row with a break after every tenth.
struct Zeilenende {
    int geschrieben = 0;
    // False right after a break, so that Zeile_Beenden adds no empty line. With 20 values the
    // breaks follow the 10th and 20th and nothing is added; with 23 the last three still need one.
    bool zeileHatWert = false;
};

void Wert_Schreiben(FILE* fp, double v, Zeilenende* z)
{
    crt_fprintf(fp, kWert, v);
    z->zeileHatWert = true;
    // The counter must advance even in single-line format, where no break is written, which is why
    // the increment stands first in the condition.
    if (++z->geschrieben % 10 == 0 && !(V.wertformat & KALDOREN_EINZEILIG)) {
        std::fputc('\n', fp);
        z->zeileHatWert = false;
    }
}

void Zeile_Beenden(FILE* fp, const Zeilenende& z)
{
    if (z.zeileHatWert) std::fputc('\n', fp);
}

// Kind 0 reads the first array and kind 1 the second, at the column's own index. Other kinds and a
// null array give 0.0. Callers sort out negative indexes beforehand.
double Wert2(const ErgebnisSpalte& c, const double* first, const double* second)
{
    const double* v = c.art == 0 ? first : c.art == 1 ? second : nullptr;
    return v ? v[c.index] : 0.0;
}

// Resolves a column against four planes, which Ebenen_Zeilen supplies as minimum and maximum of
// the states, then minimum and maximum of the proof values. An unknown kind or a plane without
// values gives 0.0.
double Wert4(const ErgebnisSpalte& c, const KaldorenEbene planes[4])
{
    int p;
    int64_t entry;
    if (c.art >= 2 && c.art <= 5) {
        p = c.art - 2;
        // Since abstand is the column count plus one, this walks the diagonal of a plane: with 6
        // columns the distance is 7, and index 2 gives entry 14, which is row 2, column 2.
        entry = static_cast<int64_t>(c.index) * planes[p].abstand;
    } else if (c.art >= 9 && c.art <= 12) {
        p = c.art - 9;
        // Here the index packs two 16-bit halves, the column above and the leading row below. With
        // distance 7, index 0x00020003 means column 2, row 3 and gives 2 + 3 * 6 = 20. Equal
        // halves hit the same entry as the diagonal form.
        int64_t column = (static_cast<uint32_t>(c.index) >> 16) & 0xFFFF;
        int64_t leading = static_cast<uint32_t>(c.index) & 0xFFFF;
        entry = column + leading * (planes[p].abstand - 1);
    } else {
        return 0.0;
    }
    return planes[p].werte ? planes[p].werte[entry] : 0.0;
}

// ---- Index file ------------------------------------------------------------------------------

const char* const kAbschnittText[ABSCHNITTE] = {"Extremierung", "Lastkollektiv",
                                                "Lastkollektivgruppe"};
// Kind numbers handed to the index number hook, in the order of the section enum and of
// kAbschnittText; the three lists must be changed together.
const int kAbschnittArt[ABSCHNITTE] = {1, 2, 4};

int Index_Nummer(int kind, NachweisDaten* nd)
{
    return XtrHooks.indexNummer ? XtrHooks.indexNummer(kind, nd) : 0;
}

// Writes the -1 that ends a section's entries. Index_Eintrag calls it before opening another
// section, so at most one is open at a time. V.index must be open if a flag is set.
void Abschnitte_Schliessen(void)
{
    for (int32_t& open : V.offen)
        if (open) {
            crt_fprintf(V.index, "-1\n");
            open = 0;
        }
}

// Entries of the same section follow each other under one heading. A change of section closes the
// old one first, so two extremizations and then a collective give: heading, entry, entry, -1,
// heading, entry. Returning to an earlier section writes its heading anew.
void Index_Eintrag(int section, NachweisDaten* nd, const char* name)
{
    if (!V.index) return;
    if (!V.offen[section]) {
        Abschnitte_Schliessen();
        crt_fprintf(V.index, "1\n%d «%s»\n", Index_Nummer(kAbschnittArt[section], nd),
                    kAbschnittText[section]);
        V.offen[section] = 1;
    }
    crt_fprintf(V.index, "0 «%s»\n", name);
}

// ---- Data files ------------------------------------------------------------------------------

struct Datei {
    FILE* fp = nullptr;
    char name[kNameMax] = "";
};

// Opens the next file of the kind when slot 46 allows it; the head into a new file.
bool Datei_Oeffnen(Datei* d, Nachweis* proof, void* object, int kind, char letter, int counter)
{
    // Permission is asked before a name is taken, so a refused file does not advance the counter.
    if (!Datei_Erlaubt(proof, kind)) return false;
    Naechster_Name(d->name, letter, counter);
    d->fp = Open_Prefixed_File(d->name, Daten_Modus());
    if (!d->fp) return false;
    // The result is not used: when no title is available, the rows follow without a head.
    if (Neue_Dateien()) Write_Kaldoren_Kopf(d->fp, object, kind);
    return true;
}

// Closes the file; its index entry only when the stream shows no error. True without error.
bool Datei_Schliessen(Datei* d, int section, NachweisDaten* nd)
{
    // The error state has to be read before fclose, after which the stream may no longer be
    // touched. The fclose result counts as well, because buffered data may only be written there.
    bool ok = !std::ferror(d->fp);
    if (std::fclose(d->fp) != 0) ok = false;
    d->fp = nullptr;
    // A section of -1 suppresses the entry for callers that write their own.
    if (ok && section >= 0) Index_Eintrag(section, nd, d->name);
    return ok;
}

void Fortschritt_Start(void)
{
    Step_Fortschritt(1);
    Show_Fortschritt_Schreiben();
    // The range covers the points of the window; the row loops then pass the point index to
    // Set_Fortschritt_Punkt.
    Set_Fortschritt_Bereich(2, 0.0f, static_cast<float>(XtrPunkte.fensterAnzahl));
}

void Fortschritt_Ende(void)
{
    Step_Fortschritt(1);
    Set_Fortschritt_Text(1, "");
}

// Planes of a point row of a matrix with minimum and maximum planes.
void Ebenen(const ErgebnisMatrix* m, int row, KaldorenEbene* min, KaldorenEbene* max)
{
    // The distance is set even without a matrix, where it becomes 1. The planes stay null then, as
    // they do for a row beyond the matrix, and Wert4 turns that into zeros, so the point still
    // gets its rows.
    min->abstand = max->abstand = (m ? m->spalten : 0) + 1;
    min->werte = max->werte = nullptr;
    if (!m || !m->werte || row >= m->zeilen) return;
    const double* r = m->werte + static_cast<int64_t>(row) * m->zeilenabstand;
    min->werte = r + m->minOffset;
    max->werte = r + m->maxOffset;
}

// Rows of a file of planes (extremizations, groups, proof summaries).
void Ebenen_Zeilen(FILE* fp, NachweisDaten* nd, Nachweis* proof, int code,
                   const ErgebnisMatrix* states, const ErgebnisMatrix* proof_values,
                   const int32_t* row_flags, const char* kind_word, int32_t object_id)
{
    const ErgebnisSpalte* columns = nullptr;
    int count = Spalten(code, nd ? nd->code : 0, &columns);
    // Numbering is global over all points, not per window, and starts at 1.
    int row = Zeilen_Vor_Fenster() + 1;
    for (int i = 0; i < XtrPunkte.fensterAnzahl; ++i) {
        Set_Fortschritt_Punkt(i);
        KaldorenEbene planes[4];
        Ebenen(states, i, &planes[0], &planes[1]);
        Ebenen(proof_values, i, &planes[2], &planes[3]);
        // Flags are read only for points that the states matrix has a row for; the others get 0
        // and are therefore never reported.
        int32_t flags = row_flags && states && i < states->zeilen ? row_flags[i] : 0;
        int rows = Doppelzeile(i) ? 2 : 1;
        // Both rows of a point carry the same flags and values and differ only in their number.
        for (int k = 0; k < rows; ++k) {
            // A caller passing a null kind_word gets the rows without any report. Otherwise a
            // flagged point is reported once per row, so twice for a double one.
            Write_Kaldoren_Zeile4(fp, row++, flags, columns, count, planes);
            if (kind_word && (flags & KALDOREN_ZEILE_MELDEN))
                Report_Kaldoren_Zeile(nd, proof, i, flags, kind_word, object_id);
        }
    }
}

// Copies block `number` of the collective block file into fp.
void Kollektiv_Block(FILE* fp, int32_t number)
{
    FILE* src = XtrKollektivBlockDatei;
    char start[16], end[16], line[200];
    // The marker is two characters plus ten digits, the 12 characters compared below. Block 42
    // begins at a line starting with "#{0000000042" and ends at "#}0000000042".
    crt_snprintf(start, sizeof start, "#{%010d", number);
    crt_snprintf(end, sizeof end, "#}%010d", number);
    // Each search starts at the top, so blocks may be requested in any order and repeatedly. A
    // number that is not found copies nothing.
    std::rewind(src);
    // Lines longer than the buffer arrive in pieces. Markers are tested only where line_start is
    // true, so marker text at the start of a later piece is copied as ordinary content.
    bool inside = false, line_start = true;
    while (std::fgets(line, sizeof line, src)) {
        bool marker = false;
        if (line_start) {
            if (!inside && std::strncmp(line, start, 12) == 0) {
                inside = true;
                marker = true;
            } else if (inside && std::strncmp(line, end, 12) == 0) {
                break;
            }
        }
        size_t n = std::strlen(line);
        if (inside && !marker) std::fputs(line, fp);
        // A marker line longer than one piece is skipped to its end.
        if (marker && n > 0 && line[n - 1] != '\n') {
            int c;
            while ((c = std::fgetc(src)) != EOF && c != '\n') {}
            line_start = true;
            continue;
        }
        line_start = n > 0 && line[n - 1] == '\n';
    }
}

// Both the point window and the node window must have reached the end of their tables. Text that
// belongs once at the end of a file waits for this.
bool Fenster_Am_Ende(void)
{
    const XtrPunktTabellen& t = XtrPunkte;
    return t.fensterStart + t.fensterAnzahl >= t.punktAnzahl &&
           t.knotenFensterStart + t.knotenFensterAnzahl >= t.knotenAnzahl;
}

// The planes file of an object: X, G or T.
void Ebenen_Datei(NachweisDaten* nd, Nachweis* proof, void* object, int kind, char letter,
                  int counter, int code, int section, const ErgebnisMatrix* states,
                  const ErgebnisMatrix* proof_values, const int32_t* row_flags,
                  const char* kind_word, int32_t object_id)
{
    Datei d;
    if (!Datei_Oeffnen(&d, proof, object, kind, letter, counter)) return;
    Ebenen_Zeilen(d.fp, nd, proof, code, states, proof_values, row_flags, kind_word, object_id);
    Datei_Schliessen(&d, section, nd);
}

// The object must begin with a JUVParamHeader, since the pointer is read as one without any check
// of its type. Null gives 0.
int32_t Objekt_Id(const void* object)
{
    return object ? static_cast<const JUVParamHeader*>(object)->id : 0;
}

} // namespace

// ---- Counters and format ---------------------------------------------------------------------

int Init_Ergebnisdateien_Modus(int flag)
{
    for (int32_t& c : V.zaehler) c = 0;
    for (int32_t& c : V.gesichert) c = 0;
    // A nonzero flag asks for new files, 0 for appending; the return value is the opposite, 1
    // meaning append.
    V.anhaengen = !flag;
    return V.anhaengen;
}

int32_t Set_Kaldoren_Wertformat(int32_t flags)
{
    V.wertformat = flags;
    return flags;
}

int32_t Get_Kaldoren_Wertformat(void)
{
    return V.wertformat;
}

// After Restore_Ergebnisdatei_Zaehler the names handed out since this call are given again, so a
// further pass over the same objects reaches the same files. The index counter is left out of
// both.
void Save_Ergebnisdatei_Zaehler(void)
{
    for (int k = 0; k < ZAEHLER_INDEX; ++k) V.gesichert[k] = V.zaehler[k];
}

void Restore_Ergebnisdatei_Zaehler(void)
{
    for (int k = 0; k < ZAEHLER_INDEX; ++k) V.zaehler[k] = V.gesichert[k];
}

char* Format_Kaldoren_Name(char* name, int size, char letter, int32_t counter)
{
    static const char digits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // Below 46656 the counter is written as three base-36 digits: 46 is 0, 1, 10 and gives
    // "N01A.QKV" for the letter N. A negative or larger counter falls back to decimal with an
    // underscore, such as "N_46656.QKV".
    if (counter >= 0 && counter < 36 * 36 * 36)
        crt_snprintf(name, size, "%c%c%c%c.QKV", letter, digits[counter / 1296],
                     digits[counter / 36 % 36], digits[counter % 36]);
    else
        crt_snprintf(name, size, "%c_%d.QKV", letter, counter);
    return name;
}

// ---- Head and rows ---------------------------------------------------------------------------

int Write_Kaldoren_Kopf(FILE* fp, void* object, int kind)
{
    int number = 0;
    const char* title = nullptr;
    const char* subtitle = nullptr;
    // A title hook replaces the built-in title function entirely; it is not consulted as a second
    // choice when the hook declines.
    HookTitelFct titles = XtrHooks.ergebnisTitel ? XtrHooks.ergebnisTitel : Get_Ergebnis_Titel;
    if (!fp || !titles(object, kind, &number, &title, &subtitle)) return 0;
    crt_fprintf(fp, "%s %d\n«%d»\n«%s»\n", kKennung, kVersion, number, Text_Oder_Blank(title));
    // A null subtitle drops the line, whereas an empty one still writes a line holding a blank.
    if (subtitle) crt_fprintf(fp, "«%s»\n", Text_Oder_Blank(subtitle));
    return std::ferror(fp) ? 0 : 1;
}

// The simple form of a row: one array, the column's kind ignored, no break after ten values and no
// limit at 1e30. A null array writes 0.0 for the columns that have an index.
void Write_Kaldoren_Zeile(FILE* fp, int row, int32_t row_flags, const ErgebnisSpalte* columns,
                          int count, const double* values)
{
    if (!fp || (count > 0 && !columns)) return;
    Zeilenkopf(fp, count, row, row_flags);
    for (int k = 0; k < count; ++k) {
        if (columns[k].index < 0)
            crt_fprintf(fp, kLeer);
        else
            crt_fprintf(fp, kWert, values ? Klein_Null(values[columns[k].index]) : 0.0);
    }
    std::fputc('\n', fp);
}

void Write_Kaldoren_Zeile2(FILE* fp, int row, int32_t row_flags, const ErgebnisSpalte* columns,
                           int count, const double* first, const double* second)
{
    if (!fp || (count > 0 && !columns)) return;
    Zeilenkopf(fp, count, row, row_flags);
    Zeilenende z;
    for (int k = 0; k < count; ++k) {
        if (columns[k].index < 0)
            crt_fprintf(fp, kLeer);
        else
            Wert_Schreiben(fp, Begrenzt(Wert2(columns[k], first, second)), &z);
    }
    Zeile_Beenden(fp, z);
}

void Write_Kaldoren_Zeile4(FILE* fp, int row, int32_t row_flags, const ErgebnisSpalte* columns,
                           int count, const KaldorenEbene planes[4])
{
    if (!fp || (count > 0 && !columns)) return;
    Zeilenkopf(fp, count, row, row_flags);
    Zeilenende z;
    for (int k = 0; k < count; ++k) {
        if (columns[k].index < 0)
            crt_fprintf(fp, kLeer);
        else
            Wert_Schreiben(fp, Begrenzt(Wert4(columns[k], planes)), &z);
    }
    Zeile_Beenden(fp, z);
}

void Select_Kaldoren_Werte2(double* out, const ErgebnisSpalte* columns, int count,
                            const double* first, const double* second)
{
    // Entries with a negative column index keep what out already held, so the caller has to preset
    // them. Values are passed on without the rounding to zero and the limits used for the files.
    for (int k = 0; k < count; ++k)
        if (columns[k].index >= 0) out[k] = Wert2(columns[k], first, second);
}

void Select_Kaldoren_Werte4(double* out, const ErgebnisSpalte* columns, int count,
                            const KaldorenEbene planes[4])
{
    for (int k = 0; k < count; ++k)
        if (columns[k].index >= 0) out[k] = Wert4(columns[k], planes);
}

void Report_Kaldoren_Zeile(NachweisDaten*, Nachweis* proof, int point, int32_t row_flags,
                           const char* kind, int32_t object_id)
{
    const XtrPunktTabellen& t = XtrPunkte;
    int32_t proof_id = proof ? proof->header.id : 0;
    if (XtrHooks.zeilenMeldung) {
        bool inside = point >= 0 && point < t.fensterAnzahl;
        // The sign only marks single-row points, so it is removed before the member number is
        // handed on. A point outside the window is reported with member 0 and no coordinates.
        int member = inside && t.fStabSigned ? t.fStabSigned[point] : 0;
        if (member < 0) member = -member;
        float* coordinates =
            inside && t.fenster.koordinaten
                ? t.fenster.koordinaten + static_cast<int64_t>(point) * t.koordinatenJePunkt
                : nullptr;
        // A nonzero answer means the hook has dealt with the row; with 0, or without a hook, the
        // warning below is logged.
        if (XtrHooks.zeilenMeldung(member, coordinates, row_flags, proof_id, kind, object_id))
            return;
    }
    // The message shows the flags without the report bit, which is set in every row that the
    // writers report; the hook gets them complete. The point is its index within the window.
    Log_Nachweis_Message(6999, NW_MELDUNG_WARNUNG, "%d %s %d %d %d", proof_id, kind, object_id,
                         point, row_flags & ~KALDOREN_ZEILE_MELDEN);
}

// ---- Object files ----------------------------------------------------------------------------

int Write_Lastkollektiv_Ansicht(NachweisDaten* nd, Nachweis* proof, Lastkollektiv* lk,
                                LastkollektivErgebnis* result, int file_flag)
{
    Fortschritt_Start();
    Datei d;
    // With file_flag 0 only the progress display runs: no name is taken, no index entry is made
    // and no row is reported.
    if (file_flag && Datei_Oeffnen(&d, proof, lk, KALDOREN_LASTKOLLEKTIV, 'N',
                                   ZAEHLER_KOLLEKTIV)) {
        const ErgebnisSpalte* columns = nullptr;
        int count = Spalten(KALDOREN_SPALTEN_LASTKOLLEKTIV, nd ? nd->code : 0, &columns);
        int row = Zeilen_Vor_Fenster() + 1;
        for (int i = 0; i < XtrPunkte.fensterAnzahl; ++i) {
            Set_Fortschritt_Punkt(i);
            const double* states = nullptr;
            const double* values = nullptr;
            // State and proof values are tested separately, so one may be missing and is then
            // written as zeros while the other keeps its values.
            if (result && result->zustand.werte && i < result->zustand.zeilen)
                states = result->zustand.werte +
                         static_cast<int64_t>(i) * result->zustand.zeilenabstand;
            if (result && result->nachweiswerte.werte && i < result->nachweiswerte.zeilen)
                values = result->nachweiswerte.werte +
                         static_cast<int64_t>(i) * result->nachweiswerte.zeilenabstand;
            int32_t flags = states && result->zeilenFlags ? result->zeilenFlags[i] : 0;
            int rows = Doppelzeile(i) ? 2 : 1;
            for (int k = 0; k < rows; ++k) {
                Write_Kaldoren_Zeile2(d.fp, row++, flags, columns, count, states, values);
                if (flags & KALDOREN_ZEILE_MELDEN)
                    Report_Kaldoren_Zeile(nd, proof, i, flags, "Lastkollektiv", Objekt_Id(lk));
            }
        }
        // The block is copied in the last window only, after the final rows and before the file is
        // closed. Otherwise each appended window would repeat it.
        if (XtrKollektivBlockDatei && Fenster_Am_Ende()) {
            // Without a hook block 0 is used; a negative number from the hook means the collective
            // has no block to copy.
            int32_t number = XtrHooks.kollektivBlock ? XtrHooks.kollektivBlock(lk) : 0;
            if (number >= 0) Kollektiv_Block(d.fp, number);
        }
        Datei_Schliessen(&d, ABSCHNITT_KOLLEKTIV, nd);
    }
    Fortschritt_Ende();
    return 1;
}

// Writes into a file that the caller opened and must close, without head or index entry. The last
// parameter has no effect. Returns 0 for a missing file or a stream error.
int Write_Extremierung_Werte(FILE* fp, NachweisDaten* nd, Nachweis* proof, Extremierung* ex,
                             const ErgebnisMatrix* states, const ErgebnisMatrix* proof_values,
                             const int32_t* row_flags, int)
{
    if (!fp) return 0;
    Ebenen_Zeilen(fp, nd, proof, KALDOREN_SPALTEN_EXTREMIERUNG, states, proof_values, row_flags,
                  "Extremierung", Objekt_Id(ex));
    return std::ferror(fp) ? 0 : 1;
}

namespace {

void Extremierung_Datei(NachweisDaten* nd, Nachweis* proof, Extremierung* ex,
                        const ErgebnisMatrix* states, const ErgebnisMatrix* proof_values,
                        const int32_t* row_flags)
{
    Fortschritt_Start();
    Datei d;
    if (Datei_Oeffnen(&d, proof, ex, KALDOREN_EXTREMIERUNG, 'X', ZAEHLER_EXTREMIERUNG)) {
        Write_Extremierung_Werte(d.fp, nd, proof, ex, states, proof_values, row_flags, -1);
        Datei_Schliessen(&d, ABSCHNITT_EXTREMIERUNG, nd);
    }
    Fortschritt_Ende();
}

} // namespace

int Exit_Extremierung_Ausgabe(NachweisDaten* nd, Nachweis* proof, Extremierung* ex,
                              ExtremierungErgebnis* result, void*, int)
{
    // An extremization with a parent gets no file of its own and uses up no name, yet the call
    // counts as done.
    if (ex && ex->parent) return 1;
    Extremierung_Datei(nd, proof, ex, result ? &result->zustaende : nullptr,
                       result ? &result->nachweiswerte : nullptr,
                       result ? result->zeilenFlags : nullptr);
    return 1;
}

int Exit_ExtremierungTotal_Ausgabe(NachweisDaten* nd, Nachweis* proof, Extremierung* ex,
                                   NachweisErgebnis* total, void*, int)
{
    // Shares the X counter and the index section with the single extremizations, so its file is
    // numbered in the same sequence. There is no test for a parent here.
    Extremierung_Datei(nd, proof, ex, total ? &total->zustaende : nullptr,
                       total ? &total->nachweiswerte : nullptr,
                       total ? total->zeilenFlags : nullptr);
    return 1;
}

int Exit_Lastkollektiv_Ausgabe(NachweisDaten* nd, Nachweis* proof, Lastkollektiv* lk,
                               LastkollektivErgebnis* result, void*, int)
{
    return Write_Lastkollektiv_Ansicht(nd, proof, lk, result, 1);
}

int Exit_GruppenLastkollektiv_Ausgabe(NachweisDaten* nd, Nachweis* proof, LastkollektivGruppe*,
                                      Lastkollektiv* lk, LastkollektivErgebnis* result, void*,
                                      int)
{
    // The 0 keeps collectives inside a group from getting their own files; the group's results are
    // written by Exit_LastkollektivGruppe_Ausgabe.
    return Write_Lastkollektiv_Ansicht(nd, proof, lk, result, 0);
}

int Exit_LastkollektivGruppe_Ausgabe(NachweisDaten* nd, Nachweis* proof,
                                     LastkollektivGruppe* group,
                                     LastkollektivGruppeErgebnis* result, void*, int)
{
    Fortschritt_Start();
    Ebenen_Datei(nd, proof, group, KALDOREN_GRUPPE, 'G', ZAEHLER_GRUPPE,
                 KALDOREN_SPALTEN_GRUPPE, ABSCHNITT_GRUPPE,
                 result ? &result->zustaende : nullptr,
                 result ? &result->nachweiswerte : nullptr,
                 result ? result->zeilenFlags : nullptr, "Lastkollektivgruppe",
                 Objekt_Id(group));
    Fortschritt_Ende();
    return 1;
}

// ---- Proof index and proof summary -----------------------------------------------------------

void Close_Kaldoren_Index(void)
{
    if (!V.index) return;
    Abschnitte_Schliessen();
    // A further -1, standing where the 1 of another section would be, ends the list of sections.
    // It must come after the open section has been closed.
    crt_fprintf(V.index, "-1\n");
    std::fclose(V.index);
    V.index = nullptr;
}

int Open_Kaldoren_Index(NachweisDaten*, Nachweis* proof)
{
    Close_Kaldoren_Index();
    // Later windows and append mode open no index, because their data goes into files continued
    // under existing names. The test precedes the naming, so the A counter does not move either.
    if (!Datei_Erlaubt(proof, KALDOREN_INDEX) || !Neue_Dateien()) return 0;
    char name[kNameMax];
    Naechster_Name(name, 'A', ZAEHLER_INDEX);
    FILE* fp = Open_Prefixed_File(name, "w");
    if (!fp) return 0;
    int number = 0;
    const char* title = nullptr;
    const char* subtitle = nullptr;
    HookTitelFct titles = XtrHooks.ergebnisTitel ? XtrHooks.ergebnisTitel : Get_Ergebnis_Titel;
    if (!titles(proof, KALDOREN_INDEX, &number, &title, &subtitle)) {
        // A declining title function may have filled some of the outputs already, so all three are
        // set again: the proof's id as number and blanks as texts.
        number = proof ? proof->header.id : 0;
        title = subtitle = nullptr;
    }
    crt_fprintf(fp, "%s %d\n0\n%d «%s» «%s»\n", kKennung, kVersion, number,
                Text_Oder_Blank(title), Text_Oder_Blank(subtitle));
    V.index = fp;
    for (int32_t& open : V.offen) open = 0;
    return 1;
}

int Write_Nachweis_Ansicht(NachweisDaten* nd, Nachweis* proof, NachweisErgebnis* result)
{
    // The summary is written as a section of its own, so a section left open by the last object
    // has to end first, whether or not the summary file gets written.
    if (V.index) Abschnitte_Schliessen();
    Datei d;
    if (Datei_Oeffnen(&d, proof, proof, KALDOREN_NACHWEIS, 'T', ZAEHLER_NACHWEIS)) {
        Ebenen_Zeilen(d.fp, nd, proof, KALDOREN_SPALTEN_NACHWEIS,
                      result ? &result->zustaende : nullptr,
                      result ? &result->nachweiswerte : nullptr,
                      result ? result->zeilenFlags : nullptr, nullptr, 0);
        // The -1 passes over the normal entry. Heading, file name and closing -1 are written in
        // one go instead, so V.offen stays untouched and Close_Kaldoren_Index adds only the end of
        // the list.
        if (Datei_Schliessen(&d, -1, nd) && V.index)
            crt_fprintf(V.index, "1\n%d «Zusammenfassung Nachweis»\n0 «%s»\n-1\n",
                        Index_Nummer(KALDOREN_NACHWEIS, nd), d.name);
    }
    Step_Fortschritt(0);
    for (int k = 0; k < 3; ++k) Set_Fortschritt_Text(k, "");
    Close_Kaldoren_Index();
    return 1;
}

// ---- Summary of a group run ------------------------------------------------------------------

int Write_Gruppenlauf_Zusammenfassung(NachweisGruppenErgebnis* record)
{
    if (!record) return 0;
    const XtrPunktTabellen& t = XtrPunkte;
    if (Datei_Erlaubt(nullptr, KALDOREN_LAUF)) {
        // The fixed name needs no counter: the first window creates the file and later windows
        // append to the same one.
        FILE* fp = Open_Prefixed_File("BEMS.QKV", Daten_Modus());
        if (fp && Neue_Dateien()) Write_Kaldoren_Kopf(fp, nullptr, KALDOREN_LAUF);
        Step_Fortschritt(0);
        Set_Fortschritt_Text(0, "Zusammenfassung");
        if (fp) {
            const ErgebnisSpalte* columns = nullptr;
            int count = Spalten(KALDOREN_SPALTEN_LAUF, 0, &columns);
            int row = Zeilen_Vor_Fenster() + 1;
            for (int i = 0; i < t.fensterAnzahl; ++i) {
                const double* values =
                    record->werte && i < record->zeilen
                        ? record->werte + static_cast<int64_t>(i) * record->zeilenabstand
                        : nullptr;
                int32_t flags =
                    record->zeilenFlags && i < record->zeilen ? record->zeilenFlags[i] : 0;
                int rows = Doppelzeile(i) ? 2 : 1;
                for (int k = 0; k < rows; ++k)
                    Write_Kaldoren_Zeile(fp, row++, flags, columns, count, values);
            }
            std::fclose(fp);
        }
    }

    const ErgebnisausgabeZustand& z = XtrAusgabe;
    // Limited to the points that both the window and the record hold, so the flag and value rows
    // read below exist in the record.
    const int rows = t.fensterAnzahl < record->zeilen ? t.fensterAnzahl : record->zeilen;
    if (!(z.detailLaufFlags & AUSGABE_KEINE_ZUSAMMENFASSUNG) && Get_NWDP_File() &&
        t.schnittDetailAnzahl + t.knotenDetailAnzahl > 0 && t.fenster.detailNr) {
        for (int i = 0; i < rows; ++i) {
            int32_t flags = record->zeilenFlags ? record->zeilenFlags[i] : 0;
            // A negative number marks a point without detail output. Zero flags skip the point
            // too, so a record without a flag table produces no blocks.
            if (t.fenster.detailNr[i] < 0 || flags == 0) continue;
            Begin_NWDP_Block(t.fenster.detailNr[i], 0, NW_BLOCK_SCHNITT);
            if (XtrHooks.schnittDetailLaufblock)
                XtrHooks.schnittDetailLaufblock(
                    i, flags, record->werte + static_cast<int64_t>(i) * record->zeilenabstand,
                    record->herkunft);
        }
    }
    if (!(z.exportLaufFlags & AUSGABE_KEINE_ZUSAMMENFASSUNG) && Get_NWEP_File() &&
        t.schnittExportAnzahl + t.knotenExportAnzahl > 0 && t.fenster.exportNr) {
        for (int i = 0; i < rows; ++i) {
            int32_t flags = record->zeilenFlags ? record->zeilenFlags[i] : 0;
            if (t.fenster.exportNr[i] < 0 || flags == 0) continue;
            // Same selection as for the details, but the block carries the group number where the
            // detail block has 0. The block is begun before the hook, which supplies its content.
            Begin_NWEP_Block(t.fenster.exportNr[i], z.gruppenNummer, NW_BLOCK_SCHNITT);
            if (XtrHooks.schnittExportLaufblock)
                XtrHooks.schnittExportLaufblock(
                    i, flags, record->werte + static_cast<int64_t>(i) * record->zeilenabstand,
                    record->herkunft);
        }
    }
    return 1;
}

// ---- Load-case sources -----------------------------------------------------------------------

namespace {

int Quelle_Aufrufen(Lastfall* load_case, void* source, ErgebnisMatrix* row, bool second)
{
    // The untyped pointer must really be a LastfallQuelle, as nothing here can verify it. A null
    // source, a null load case or an unset function gives 0 and leaves row untouched.
    LastfallQuelle* q = static_cast<LastfallQuelle*>(source);
    if (!q || !load_case) return 0;
    LastfallQuelleFct fct = second ? q->zweite : q->erste;
    return fct ? fct(load_case->header.id, load_case->header.number, q->benutzer, row) : 0;
}

} // namespace

int Call_Lastfall_Quelle(Lastfall* load_case, void* source, ErgebnisMatrix* row)
{
    return Quelle_Aufrufen(load_case, source, row, false);
}

int Call_Lastfall_Quelle2(Lastfall* load_case, void* source, ErgebnisMatrix* row)
{
    return Quelle_Aufrufen(load_case, source, row, true);
}
