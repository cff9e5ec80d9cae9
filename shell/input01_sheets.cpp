// The internal-force sheet and the tendon-layer sheet.
#include "shell/input01_sheets.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "bridge/bridge_dienste.h"
#include "bridge/materials/vspg2/glied.h"
#include "juvlib/juv_wortarten.h"
#include "juvlib/juv_heap.h"
#include "juvlib/juv_param.h"
#include "dozuriro/model/loadcase.h"
#include "shell/bauteil.h"
#include "platform/msvcrt/msvcrt.h"
#include "nad/nad_registry.h"
#include "dozuriro/model/nchwdata.h"
#include "shell/nwmodul.h"
#include "juvlib/txt_readers.h"
#include "record/modul_dienste.h"
#include "platform/zelkwin/zelkwin.h"


namespace {

const double kPi = 3.14159265358979323846;

// Top-left corner of a sheet of w × h pixels centred on the screen.
void Centre(int w, int h, int* x1, int* y1, int* x2, int* y2) {
    *x1 = (NPIXEL_X - w) / 2;
    *y1 = (NPIXEL_Y - h) / 2;
    *x2 = *x1 + w - 1;
    *y2 = *y1 + h - 1;
    // Both corners are inclusive: a sheet 766 wide on a screen of 1024 runs from 129 to 894. The
    // check gets the corners by address, so it has to run before a caller places controls relative
    // to them.
    Check_Prop_Sheet_Frames(x1, y1, x2, y2);
}

}  // namespace

// ---- Internal forces ---------------------------------------------------------------------------

void Rotate_Schnittgroessen(int direction, SchnittgroessenTabelle* table, double angle) {
    // A null table or an angle of practically zero leaves the values bit for bit as they were, in
    // both directions.
    if (!table || std::fabs(angle) < 0.00001) return;
    // A negative direction turns by minus the angle, everything else by plus the angle. A call
    // with -1 followed by one with +1 therefore brings back the old values, apart from rounding.
    double phi = angle * kPi / 180.0 * (direction < 0 ? -1.0 : 1.0);
    double c = std::cos(phi), s = std::sin(phi);
    for (int r = 0; r < table->zeilen; ++r) {
        double* v = table->werte[r];
        // Each new component needs both old ones, so the results are collected in the work arrays
        // and copied back afterwards. Writing VY at once would spoil VZ. With 90 degrees and
        // direction +1, VY = 10 and VZ = 0 become VY = 0 and VZ = 10. N and T do not change under
        // this rotation.
        table->arbeit[0][r] = c * v[SG_VY] - s * v[SG_VZ];
        table->arbeit[1][r] = s * v[SG_VY] + c * v[SG_VZ];
        table->arbeit[2][r] = c * v[SG_MY] - s * v[SG_MZ];
        table->arbeit[3][r] = s * v[SG_MY] + c * v[SG_MZ];
    }
    for (int r = 0; r < table->zeilen; ++r) {
        double* v = table->werte[r];
        v[SG_VY] = table->arbeit[0][r];
        v[SG_VZ] = table->arbeit[1][r];
        v[SG_MY] = table->arbeit[2][r];
        v[SG_MZ] = table->arbeit[3][r];
    }
}

namespace {

// A word longer than this is no number of a force file.
const size_t kImportWortMax = 63;

// One line of the file split into its words (at most kImportWortMax + 1 characters of each are
// kept, so a line without an end cannot grow without bound); false at the end of the file.
bool Next_Line(FILE* fp, std::vector<std::string>* words, bool* too_long) {
    words->clear();
    *too_long = false;
    int c = std::getc(fp);
    // Only a call that finds nothing left reports the end. A last line without a newline still
    // comes back with its words, and a blank line comes back as true with no words.
    if (c == EOF) return false;
    bool in_word = false;
    for (; c != EOF && c != '\n'; c = std::getc(fp)) {
        // The carriage return counts as white space too, so files with CR LF line ends give the
        // same words.
        if (std::isspace(c)) {
            in_word = false;
            continue;
        }
        if (!in_word) words->emplace_back();
        in_word = true;
        std::string& w = words->back();
        // The 64th character is still stored, because it is what lifts the size above
        // kImportWortMax and sets too_long. A word of exactly 63 characters passes.
        if (w.size() <= kImportWortMax) w += static_cast<char>(c);
        if (w.size() > kImportWortMax) {
            *too_long = true;
            return true;  // the rest of the line is not read
        }
    }
    return true;
}

}  // namespace

int Import_Schnittgroessen(const char* path, SchnittgroessenTabelle* table,
                           SchnittgroessenImport* info) {
    SchnittgroessenImport result = {0, 0, SG_IMPORT_VOLLSTAENDIG, 0, 0};
    // A folder or a device holds no forces (and a pipe or a terminal would wait for them, even
    // in the open): it is not read.
    struct stat st;
    // A null path or a failing stat counts as regular here, so that it ends in the -1 below. A
    // folder or device goes on without a stream and comes out as SG_IMPORT_LEER with 0 rows.
    const bool regular = !path || stat(path, &st) != 0 || S_ISREG(st.st_mode);
    FILE* fp = path && regular ? std::fopen(path, "r") : nullptr;
    if (!fp && regular) return -1;
    int line = 0, r = 0;
    bool any = false, too_long = false;
    std::vector<std::string> words;
    // The row limit is tested before Next_Line, so a full table does not swallow a line that the
    // count of surplus lines below still needs.
    while (regular && r < table->zeilen && Next_Line(fp, &words, &too_long)) {
        ++line;
        // Blank lines take no row but do count in the line number, so the number shown to the user
        // matches the one in an editor.
        if (words.empty()) continue;
        any = true;
        result.zahlen = (int)words.size();
        // Noted before the checks, so that each way out of the loop through an error already has
        // its line. A line that is taken resets it to 0.
        result.zeile = line;
        if (too_long) {
            result.grund = SG_IMPORT_WORT_ZU_LANG;
            break;
        }
        double v[6];
        int n = 0;
        for (const std::string& word : words) {
            char* end = nullptr;
            // Conversion stops at the first character that does not fit, so "1.5kN" ends at the k
            // and is refused as a whole instead of being read as 1.5.
            const double x = std::strtod(word.c_str(), &end);
            // The whole word: a NUL byte inside is no end of it.
            if (end == word.c_str() || end != word.c_str() + word.size()) {
                result.grund = SG_IMPORT_KEINE_ZAHL;
                break;
            }
            // strtod accepts words such as "nan" and "inf", and turns an overflow such as 1e999
            // into infinity. All of these are refused here.
            if (!std::isfinite(x)) {
                result.grund = SG_IMPORT_NICHT_ENDLICH;
                break;
            }
            // Numbers after the sixth are counted but not stored, since v has room for six. The
            // count is what later separates too few from too many.
            if (n < 6) v[n] = x;
            ++n;
        }
        // The count is judged only when every word was a number. Otherwise the reason found first
        // would be overwritten.
        if (result.grund == SG_IMPORT_VOLLSTAENDIG && n != 6)
            result.grund = n < 6 ? SG_IMPORT_UNVOLLSTAENDIG : SG_IMPORT_ZU_VIELE;
        if (result.grund != SG_IMPORT_VOLLSTAENDIG) break;
        // The order of the numbers in the line becomes the column order of the table, without any
        // sorting by name.
        std::memcpy(table->werte[r++], v, sizeof v);
        result.zeile = 0;
    }
    // Lines behind the last row are counted, not taken.
    if (regular && r == table->zeilen && result.grund == SG_IMPORT_VOLLSTAENDIG)
        while (Next_Line(fp, &words, &too_long))
            if (!words.empty()) ++result.uebrig;
    if (fp) std::fclose(fp);
    // Replaces the reason "complete" that an empty file would otherwise keep, because the loop
    // above never met a line to object to.
    if (!any) result.grund = SG_IMPORT_LEER;
    // Line and count describe the line that stopped the import. Without such a line they are
    // cleared, so a caller cannot mistake them for an error position.
    if (result.grund == SG_IMPORT_VOLLSTAENDIG || result.grund == SG_IMPORT_LEER)
        result.zeile = result.zahlen = 0;
    result.zeilen = r;
    if (info) *info = result;
    return r;
}

namespace {

// Codes that Edit_Prop_Sheet hands back for the controls of the two sheets. The cells are numbered
// upwards from SG_ID_ZELLE, six to a row, so row index 21 and column index 3 give 1000 + 126 + 3 =
// 1129. Button codes must stay below that range.
enum {
    SG_ID_HAUPTACHSEN = 326,
    SG_ID_GLOBAL = 328,
    SG_ID_ABBRUCH = 342,
    SG_ID_OK = 344,
    SG_ID_IMPORT = 350,
    SG_ID_ZURUECK = 360,  // the previous 20 rows
    SG_ID_WEITER = 361,   // the next 20 rows
    SG_ID_ZELLE = 1000,
    SG_SICHTBAR = 20,
    IMP_ID_SUCHEN = 3,
    IMP_ID_LADEN = 11,
    IMP_ID_ABBRUCH = 12,
    IMP_ID_NAME = 13,
    IMP_NAME_MAX = 260,
    IMP_NAME_SICHTBAR = 27
};

// What stands beside the forces in a row. The number is a double because the sheet shows it
// through a float field, and the name holds 24 characters and the terminator.
struct SgZeile {
    double nummer;
    char name[25];
};

// State of the internal-force sheet while it is open. The controls are given addresses inside it,
// so it has to outlive the defined sheet.
struct SgSheet {
    SchnittgroessenTabelle tabelle;
    // Runs parallel to the rows of tabelle: the same index means the same load case.
    std::vector<SgZeile> zeilen;
    // Bound to the two radio buttons. Which system the numbers are really in is kept separately by
    // Edit_Schnittgroessen.
    int system;
    int erste;  // first visible row
};

// The name used at the last load, without the padding blanks. It is offered again when the import
// sheet is next opened in the same run.
char g_import_name[IMP_NAME_MAX + 1] = "";

// Callback of Visit_Schnittgroessen that copies the forces of one load case into its table row.
// Store_Row is the way back, and both rely on the visit giving a load case the same row number
// each time.
void Fill_Row(Lastfall* lf, int row, double* forces, void* user) {
    SgSheet* s = static_cast<SgSheet*>(user);
    if (row < 0 || row >= s->tabelle.zeilen) return;
    std::memcpy(s->tabelle.werte[row], forces, 6 * sizeof(double));
    // A row without a load case is numbered by its position, starting at 1.
    s->zeilen[row].nummer = lf ? lf->header.id : row + 1;
    const char* name = lf && lf->header.name ? lf->header.name : "";
    crt_snprintf(s->zeilen[row].name, sizeof s->zeilen[row].name, "%-24.24s", name);
}

// Writes a table row back into the forces of its load case. The table must be in the global system
// again by then, because Fill_Row's values are treated as global too.
void Store_Row(Lastfall*, int row, double* forces, void* user) {
    SgSheet* s = static_cast<SgSheet*>(user);
    if (row >= 0 && row < s->tabelle.zeilen)
        std::memcpy(forces, s->tabelle.werte[row], 6 * sizeof(double));
}

// Advance of one character in `font` (the fonts are fixed-width).
int Zeichenbreite(int font) {
    // The difference between two characters and one cancels any fixed margin in the measured
    // width: 17 and 9 pixels give an advance of 8. The two font calls form a pair and must stay
    // balanced.
    int left = 0, one = 0, two = 0;
    Pop_RFont(font);
    pxQTxX("XX", 2, &left, &two);
    pxQTxX("X", 1, &left, &one);
    Push_RFont();
    return two - one;
}

// The headings stand over the columns (16 characters apart, the pitch of the fields); each
// subscript of the system follows its letter V or M.
void Sg_Headings(int x, int y, int system) {
    const char* kopf[2] = {"N               V               V", "T               M               M"};
    // The second group starts 240 pixels after the first, which is three fields of 80 pixels, the
    // column spacing used in Define_Sg_Sheet.
    const int kx[2] = {x + 60, x + 300};
    Draw_Funny_Text_to_PS(x, y, "Nr", 0x1000, 0);
    for (int k = 0; k < 2; ++k) Draw_Funny_Text_to_PS(kx[k], y, kopf[k], 0x1000, 0);
    Draw_Funny_Text_to_PS(x + 530, y, "Bezeichnnung", 0x1000, 0);
    const char* sub = system == SG_SYSTEM_HAUPTACHSEN ? "┴                    Ë" : "y                    z";
    const char zeichen[2][2] = {{sub[0], '\0'}, {sub[std::strlen(sub) - 1], '\0'}};
    const int a = Zeichenbreite(0x1000);
    for (int k = 0; k < 2; ++k)
        for (int s = 0; s < 2; ++s)
            Draw_Funny_Text_to_PS(kx[k] + (17 + 16 * s) * a, y + 3, zeichen[s], 0x1002, 0);
}

// Builds the whole sheet from the state in s. Nothing is updated in place: a change of page,
// system or table contents is shown by undefining the sheet and calling this again. The fields
// point straight into the table and the rows, so neither may be reallocated while the sheet is
// defined.
void Define_Sg_Sheet(SgSheet* s) {
    int x1, y1, x2, y2;
    Centre(766, 471, &x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 0, 0, "SCHNITTGRÖSSEN", 0, 0);
    Set_Comment_to_Button_PS(Add_Help_to_PS(x2 - 34, y1 + 30, 0, 0, 0, "SCHNITTEIN"), "Hilfe");
    Draw_Funny_Text_to_PS(x1 + 10, y1 + 45, "Koordinatensytem für Schnittgrößen", 0x1000, 0);
    char text[120];
    crt_snprintf(text, sizeof text, "┴/Ë-Koordinaten (Hauptachsen) mit %s = %.3lf °", "\xBA",
                 SchnittgroessenWinkel);
    int b = Add_Alternativ_Button_to_PS(x1 + 10, y1 + 55, RADIO_BUTTON_LAYOUT, SG_ID_HAUPTACHSEN,
                                        SG_SYSTEM_HAUPTACHSEN, &s->system);
    Add_Aligned_Connected_Text_to_Button_of_PS(b, x1 + 30, y1 + 66, text, 0x1000, 0);
    b = Add_Alternativ_Button_to_PS(x1 + 10, y1 + 75, RADIO_BUTTON_LAYOUT, SG_ID_GLOBAL,
                                    SG_SYSTEM_GLOBAL, &s->system);
    Add_Aligned_Connected_Text_to_Button_of_PS(b, x1 + 30, y1 + 86,
                                               "y/z-Koordinaten (Globales System)", 0x1000, 0);
    // "statisch unbestimmten" set off in bold after "nur den ".
    Draw_Funny_Text_to_PS(x1 + 480, y1 + 50, "Bei Vorspannungslastfällen", 0x1000, 0);
    Draw_Funny_Text_to_PS(x1 + 480, y1 + 66, "nur den", 0x1000, 0);
    Draw_Funny_Text_to_PS(x1 + 480 + 8 * Zeichenbreite(0x1000), y1 + 66, "statisch unbestimmten",
                          0x11000, 0);
    Draw_Funny_Text_to_PS(x1 + 480, y1 + 82, "Anteil der Schnittgrößen eingeben!", 0x1000, 0);

    // 20 rows between the headings and the buttons.
    Sg_Headings(x1 + 10, y1 + 104, s->system);
    int top = y1 + 112;
    for (int i = 0; i < SG_SICHTBAR; ++i) {
        // On the last page there may be fewer rows than places: with 45 load cases and erste = 40
        // the loop stops after five.
        int r = s->erste + i;
        if (r >= s->tabelle.zeilen) break;
        int y = top + i * 16;
        Add_Float_to_PS(x1 + 10, y, 3, "%#3.0f", -2, 0, &s->zeilen[r].nummer);
        for (int c = 0; c < 6; ++c)
            Add_Float_to_PS(x1 + 50 + c * 80, y, 8, "%8.2f", 1, SG_ID_ZELLE + r * 6 + c,
                            &s->tabelle.werte[r][c]);
        Add_Text_to_PS(x1 + 540, y + 12, s->zeilen[r].name);
    }
    // The paging buttons exist only when there is a page in that direction, so 20 load cases or
    // fewer show neither.
    if (s->erste > 0) Add_Single_Button_to_PS(x2 - 50, top, 0, SG_ID_ZURUECK, "\x1E", nullptr, 0);
    if (s->erste + SG_SICHTBAR < s->tabelle.zeilen)
        Add_Single_Button_to_PS(x2 - 50, top + 280, 0, SG_ID_WEITER, "\x1F", nullptr, 0);

    Add_Cancel_Button_to_PS(x1 + 10, y2 - 32, SG_ID_ABBRUCH);
    Set_Comment_to_Button_PS(Add_OK_Button_to_PS(x2 - 50, y2 - 32, SG_ID_OK),
                             "Bestätigen und\nVerlassen");
    Set_Comment_to_Button_PS(
        Add_Single_Button_to_PS(x1 + 300, y2 - 32, 0, SG_ID_IMPORT, "Import   ", nullptr, 0),
        "Schnittgrößen aus\nDatei importieren");
    Activate_Prop_Sheet();
}

// The import sheet; fills rows of the table from the file named there.
// The host's file dialog; a file that opens is put into the name field, padded with blanks.
void Search_Import_File(char* name) {
    char chosen[IMP_NAME_MAX + 1] = "";
    JUVFileNameEx dialog;
    InitJUVGetFileNameEx(&dialog, 4105, "Import-Dateiname", "C:", "ASCII-Datei (*.txt)", chosen,
                         (int)sizeof chosen);
    // After a cancelled dialog the name field keeps what it held.
    if (!JUVGetFileNameEx(&dialog)) return;
    // The file is opened only to see whether it can be, and is closed again at once. The reading
    // happens later, in Import_Schnittgroessen.
    FILE* fp = std::fopen(chosen, "r");
    if (!fp) {
        Init_Message();
        Fill_Message("Die Datei");
        Fill_Message(chosen);
        Fill_Message("kann nicht geöffnet  werden !?!");
        Draw_Message();
        return;
    }
    std::fclose(fp);
    // Padded to the full 260 characters, the form in which the field edit and Draw_Import_Name
    // expect it. The buffer behind name must hold IMP_NAME_MAX + 1 characters.
    crt_snprintf(name, IMP_NAME_MAX + 1, "%-*.*s", IMP_NAME_MAX, IMP_NAME_MAX, chosen);
}

// The file-name field with the visible start of the name, in the box the field edit uses.
void Draw_Import_Name(int x, int y, const char* name) {
    const int a = Zeichenbreite(0x1000);
    Pop_RFont(0x1000);
    // The width must agree with the escape area in Run_Import_Sheet, or clicks would miss part of
    // the box. Characters of 8 pixels make it 27 * 8 + 8 = 224 pixels.
    const int x2 = x + IMP_NAME_SICHTBAR * a + 8, y2 = y + RFONT_HEIGHT + 6;
    pxFgc(WHITE_CI);
    pxRect(x, y, x2, y2);
    pxFgc(BLACK_CI);
    pxLine(x, y, x2, y);
    pxLine(x, y2, x2, y2);
    pxLine(x, y, x, y2);
    pxLine(x2, y, x2, y2);
    // Exactly 27 characters are drawn, whatever the length of the name, so a short name has to be
    // padded with blanks.
    pxText(x + 4, y + 13, name, IMP_NAME_SICHTBAR);
    Push_RFont();
}

// An import that stopped at a line which does not read, or a file without forces: the box
// (and standard error) names the line, the reason and the rows taken.
void Show_Import_Abbruch(const SchnittgroessenImport& info, int rows) {
    char text[3][120];
    if (info.grund == SG_IMPORT_VOLLSTAENDIG) {
        // With no surplus lines there is nothing to report. This also covers a file with fewer
        // lines than load cases, whose remaining rows simply keep their values.
        if (info.uebrig <= 0) return;
        Init_Message();
        Fill_Message("Schnittgrößen-Import:");
        crt_snprintf(text[0], sizeof text[0], "%d von %d Zeilen übernommen; %d weitere Zeile%s",
                     info.zeilen, rows, info.uebrig, info.uebrig == 1 ? "" : "n");
        Fill_Message(text[0]);
        Fill_Message("der Datei haben keinen Lastfall und sind nicht übernommen.");
        Draw_Message();
        return;
    }
    // Counts the lines of the box. Past this point exactly three are filled: the line number, the
    // reason and the rows taken, which is the size of text.
    int n = 0;
    Init_Message();
    if (info.grund == SG_IMPORT_LEER) {
        Fill_Message("Schnittgrößen-Import:");
        crt_snprintf(text[0], sizeof text[0],
                     "0 von %d Zeilen übernommen: die Datei hält keine Schnittgrößen.", rows);
        Fill_Message(text[0]);
        Draw_Message();
        return;
    }
    crt_snprintf(text[n++], sizeof text[0],
                 "Schnittgrößen-Import: Zeile %d der Datei ist nicht lesbar,", info.zeile);
    switch (info.grund) {
    case SG_IMPORT_NICHT_ENDLICH:
        crt_snprintf(text[n++], sizeof text[0], "sie hält eine Zahl, die nicht endlich ist (nan, inf).");
        break;
    case SG_IMPORT_KEINE_ZAHL:
        crt_snprintf(text[n++], sizeof text[0], "sie hält ein Wort, das keine Zahl ist.");
        break;
    case SG_IMPORT_WORT_ZU_LANG:
        crt_snprintf(text[n++], sizeof text[0], "sie hält ein Wort von mehr als %d Zeichen.",
                     (int)kImportWortMax);
        break;
    // Too few and too many numbers share this message, since the count itself tells them apart: 5
    // or 7 instead of six.
    default:
        crt_snprintf(text[n++], sizeof text[0],
                     "sie hält %d Zahl%s statt sechs (eine Zeile je Lastfall).", info.zahlen,
                     info.zahlen == 1 ? "" : "en");
        break;
    }
    crt_snprintf(text[n++], sizeof text[0], "%d von %d Zeilen übernommen, die übrigen unverändert.",
                 info.zeilen, rows);
    for (int i = 0; i < n; ++i) Fill_Message(text[i]);
    Draw_Message();
}

// Runs the import sheet on top of the force sheet, which stays defined meanwhile. Editing or
// searching for a name keeps the sheet open, while loading or cancelling ends it. The caller
// rebuilds the force sheet in either case, as the table may have changed.
void Run_Import_Sheet(SgSheet* s) {
    int x1, y1, x2, y2;
    Centre(307, 275, &x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 0, 0, "Schnittgrößen aus Datei importieren", 0, 0);
    Add_Text_to_PS(x1 + 10, y1 + 45, "Dateiname");
    int fx = x1 + 10, fy = y1 + 52;
    Add_Escape_Area_to_PS(fx, fy, fx + IMP_NAME_SICHTBAR * Zeichenbreite(0x1000) + 8, fy + 19,
                          IMP_ID_NAME);
    // The pattern of the file: each heading centred over its column of numbers.
    Add_Text_to_PS(x1 + 10, y1 + 95, "Die Schnittgrößen werden zeilen-");
    Add_Text_to_PS(x1 + 10, y1 + 109, "weise im ASCII-Format erwartet:");
    static const char* const kKopf[6] = {"N", "Qy", "Qz", "T", "My", "Mz"};
    const int a = Zeichenbreite(0x1000);
    for (int c = 0; c < 6; ++c) {
        const int x = x1 + 10 + 46 * c;
        // Shifts the heading by half of the characters it lacks to the four of "#.##". At 8 pixels
        // per character "N" moves 12 pixels and "Qy" moves 8.
        Add_Text_to_PS(x + (4 - (int)std::strlen(kKopf[c])) * a / 2, y1 + 123, kKopf[c]);
        for (int r = 0; r < 4; ++r) Add_Text_to_PS(x, y1 + 137 + r * 14, "#.##");
    }
    Add_Text_to_PS(x1 + 10, y1 + 193, "u.s.w.");
    Add_Single_Button_to_PS(x1 + 10, y2 - 40, 0, IMP_ID_SUCHEN, "Datei\nsuchen", nullptr, 0);
    Add_Single_Button_to_PS(x1 + 110, y2 - 40, 0, IMP_ID_LADEN, "Datei laden", nullptr, 0);
    Add_Cancel_Button_to_PS(x2 - 68, y2 - 34, IMP_ID_ABBRUCH);
    Activate_Prop_Sheet();
    char name[IMP_NAME_MAX + 1];
    // Editing works on a padded copy. The remembered name changes only when a file is loaded, so a
    // cancelled sheet leaves it alone.
    crt_snprintf(name, sizeof name, "%-*.*s", IMP_NAME_MAX, IMP_NAME_MAX, g_import_name);
    Draw_Import_Name(fx, fy, name);
    for (;;) {
        int code = Edit_Prop_Sheet();
        if (code == IMP_ID_NAME) {
            Set_Short_Edit_Text_Scrollmode(IMP_NAME_MAX);
            Short_Edit_Text(fx, fy, name, IMP_NAME_SICHTBAR, 0);
            Draw_Import_Name(fx, fy, name);
        } else if (code == IMP_ID_SUCHEN) {
            Search_Import_File(name);
            Draw_Import_Name(fx, fy, name);
        } else if (code == IMP_ID_LADEN) {
            // The sheet is taken down before the import, so the message boxes that may follow do
            // not appear over it.
            Undefine_Prop_Sheet();
            char* trimmed = Get_Trimmed_Copy(name);
            if (trimmed) {
                // Remembered before the file is read, so a mistyped name comes back for correction
                // the next time.
                crt_snprintf(g_import_name, sizeof g_import_name, "%s", trimmed);
                SchnittgroessenImport info;
                // The numbers go into the table unrotated, so they count as given in the
                // coordinate system the force sheet shows at that moment. A result of 0 rows
                // belongs to this branch as well, and only -1 means the file did not open.
                if (Import_Schnittgroessen(trimmed, &s->tabelle, &info) >= 0) {
                    Show_Import_Abbruch(info, s->tabelle.zeilen);
                } else {
                    // A name that opens no file gets its box as a folder or a device does.
                    char kurz[80];
                    // A long path is cut to 60 characters, with dots to mark the cut, so that it
                    // fits the box.
                    crt_snprintf(kurz, sizeof kurz, "%.60s%s", trimmed,
                                 std::strlen(trimmed) > 60 ? "..." : "");
                    Init_Message();
                    Fill_Message("Die Datei");
                    Fill_Message(kurz);
                    Fill_Message("kann nicht geöffnet  werden !?!");
                    Draw_Message();
                }
            }
            return;
        } else if (code == IMP_ID_ABBRUCH) {
            Undefine_Prop_Sheet();
            return;
        }
    }
}

}  // namespace

// Works on copies of all load-case forces and writes them back only on OK, so Cancel also undoes
// imports and changes of system. The stored forces are treated as global. The principal-axis view
// is a rotation of the copy, which is turned back before storing.
int Edit_Schnittgroessen(void) {
    SgSheet s;
    int n = Count_Lastfaelle();
    s.tabelle.zeilen = n;
    s.zeilen.assign(static_cast<size_t>(n), SgZeile{0.0, ""});
    // Six spare numbers keep the storage from being empty when there are no load cases. The flat
    // block is then used as rows of six, so the vector must not be resized afterwards.
    std::vector<double> werte(static_cast<size_t>(n) * 6 + 6, 0.0);
    s.tabelle.werte = reinterpret_cast<double(*)[6]>(werte.data());
    bool ok = true;
    for (double*& a : s.tabelle.arbeit) {
        // One element more than needed, so that with no load cases a null pointer still means only
        // that memory ran out.
        a = static_cast<double*>(JUV_CALLOC(static_cast<size_t>(n) + 1, sizeof(double)));
        // The loop goes on after a failure, so every pointer is set, to memory or to null, before
        // the loop at the end frees them.
        ok = ok && a;
    }
    if (ok) {
        Visit_Schnittgroessen(Fill_Row, &s);
        // Any value other than the principal-axis system is taken as global.
        s.system = SchnittgroessenKoordinatensystem == SG_SYSTEM_HAUPTACHSEN
                       ? SG_SYSTEM_HAUPTACHSEN
                       : SG_SYSTEM_GLOBAL;
        s.erste = 0;
        // The table was just filled with global values and has to be turned once to match the
        // system shown at the start.
        if (s.system == SG_SYSTEM_HAUPTACHSEN)
            Rotate_Schnittgroessen(-1, &s.tabelle, SchnittgroessenWinkel);
        // The system the numbers in the table are in. It cannot be read from s.system, which the
        // radio buttons are bound to and which may already hold the new choice.
        int shown = s.system;
        Define_Sg_Sheet(&s);
        for (;;) {
            int code = Edit_Prop_Sheet();
            if (code == SG_ID_OK || code == SG_ID_ABBRUCH) {
                Undefine_Prop_Sheet();
                if (code == SG_ID_OK) {
                    // Storing must happen in global components, so a principal-axis view is turned
                    // back first. Without this each OK would leave the forces rotated by the
                    // angle.
                    if (shown == SG_SYSTEM_HAUPTACHSEN)
                        Rotate_Schnittgroessen(+1, &s.tabelle, SchnittgroessenWinkel);
                    Visit_Schnittgroessen(Store_Row, &s);
                    SchnittgroessenKoordinatensystem = shown;
                }
                break;
            }
            bool rebuild = false;
            if (code == SG_ID_HAUPTACHSEN || code == SG_ID_GLOBAL) {
                int wanted = code == SG_ID_HAUPTACHSEN ? SG_SYSTEM_HAUPTACHSEN : SG_SYSTEM_GLOBAL;
                s.system = wanted;
                // Pressing the button of the system already shown must not rotate a second time.
                if (wanted != shown)
                    Rotate_Schnittgroessen(wanted == SG_SYSTEM_HAUPTACHSEN ? -1 : +1, &s.tabelle,
                                           SchnittgroessenWinkel);
                shown = wanted;
                rebuild = true;
            } else if (code == SG_ID_IMPORT) {
                Run_Import_Sheet(&s);
                rebuild = true;
            } else if (code == SG_ID_ZURUECK && s.erste > 0) {
                s.erste -= SG_SICHTBAR;
                rebuild = true;
            } else if (code == SG_ID_WEITER && s.erste + SG_SICHTBAR < n) {
                s.erste += SG_SICHTBAR;
                rebuild = true;
            }
            // Fields, headings and paging buttons depend on the state just changed, so the old
            // sheet is removed before the new one is defined.
            if (rebuild) {
                Undefine_Prop_Sheet();
                Define_Sg_Sheet(&s);
            }
        }
    }
    for (double* a : s.tabelle.arbeit)
        if (a) JUV_FREE(a);
    return 0;
}

// ---- Tendon layers -----------------------------------------------------------------------------

double Calc_Spannstahl_Pzul(const Spannstahltyp* type, double n, int norm) {
    // The admissible force of n tendons, with the single value chosen by the standard. A stored
    // 2.5 and 4 tendons give 10000, in the unit in which forces are entered.
    double one = norm == NORM_DIN4227 ? type->zulKraft4227 : type->zulKraftFB;
    return one * n * 1000.0;
}

// Turns an entered value into the strain, which is the form the layers are stored in. A
// utilisation is first made a force by multiplying it by the admissible force, so both take the
// same path. An unknown mode returns the value as a strain.
double Spannstahl_Dehnung_aus_Wert(double value, int mode, const Spannstahltyp* t, double n,
                                   int norm) {
    double g = Get_Spannstahl_Gamma(norm);
    double na = n * t->flaeche;
    switch (mode) {
        case SPANNSTAHL_KRAFT:
            return Calc_Dehnung_aus_Kraft(value, t->eModul, t->fp01k, t->fpk, g, na);
        case SPANNSTAHL_AUSNUTZUNG:
            return Calc_Dehnung_aus_Kraft(value * Calc_Spannstahl_Pzul(t, n, norm), t->eModul,
                                          t->fp01k, t->fpk, g, na);
        case SPANNSTAHL_SPANNUNG:
            // Without steel area there is no meaningful stress, and the strain is set to 0. A
            // stress typed for a layer with no tendons is therefore lost at the next conversion.
            if (std::fabs(na) < 0.00001) return 0.0;
            return Calc_Dehnung_aus_Spannung(value, t->eModul, t->fp01k, t->fpk, g);
        default:
            return value;
    }
}

// The reverse of Spannstahl_Dehnung_aus_Wert with the same safety factor and area. Both functions
// must treat the modes alike, or switching to and fro would change the values.
double Spannstahl_Wert_aus_Dehnung(double eps, int mode, const Spannstahltyp* t, double n,
                                   int norm) {
    double g = Get_Spannstahl_Gamma(norm);
    double na = n * t->flaeche;
    switch (mode) {
        case SPANNSTAHL_KRAFT:
            return Calc_Spannkraft(eps, t->eModul, t->fp01k, t->fpk, g, na);
        case SPANNSTAHL_SPANNUNG:
            return Calc_Spannstahlspannung(eps, t->eModul, t->fp01k, t->fpk, g);
        case SPANNSTAHL_AUSNUTZUNG: {
            double pzul = Calc_Spannstahl_Pzul(t, n, norm);
            // A type with no admissible force, or a layer without tendons, shows a utilisation of
            // 0 instead of dividing by zero.
            return pzul != 0.0 ? Calc_Spannkraft(eps, t->eModul, t->fp01k, t->fpk, g, na) / pzul
                               : 0.0;
        }
        default:
            return eps;
    }
}

// Converts the values in place, row by row, always by way of the strain, so each mode needs only
// its two conversions to and from it. Types and counts must have at least as many entries as rows.
void Convert_Spannstahl_Eingabeart(int from, int to, int rows, double* values,
                                   const Spannstahltyp* types, const double* counts, int norm) {
    // An unchanged mode skips the trip through the strain, which could alter the last digits.
    if (from == to) return;
    for (int i = 0; i < rows; ++i) {
        double eps = Spannstahl_Dehnung_aus_Wert(values[i], from, &types[i], counts[i], norm);
        values[i] = Spannstahl_Wert_aus_Dehnung(eps, to, &types[i], counts[i], norm);
    }
}

namespace {

// Codes of the tendon sheet's controls. The row buttons count visible places, 300 to 307, while
// the cells count table rows, four to each: the value in row index 9 is 1000 + 36 + 2 = 1038. More
// visible rows must not push the button range up to 360.
enum {
    SP_ID_OK = 180,
    SP_ID_ABBRUCH = 165,
    SP_ID_MODUS1 = 187,
    SP_ID_MODUS2 = 188,
    SP_ID_MODUS3 = 213,
    SP_ID_MODUS4 = 216,
    SP_ID_ZURUECK = 360,
    SP_ID_WEITER = 361,
    SP_ID_TYP = 300,  // row buttons, one per visible row
    SP_ID_ZELLE = 1000,
    SP_SICHTBAR = 8
};

// One editable layer. The field wert is in the unit of the mode shown, not necessarily a strain,
// and therefore means nothing without that mode.
struct SpRow {
    double y, z, wert, anzahl;
};

struct SpSheet {
    std::vector<SpRow> zeilen;        // the rows plus one empty row to append
    // Owned by Edit_Spannstahllagen, which frees it at the end. The empty last row need not have a
    // record, so an index must be checked against Row_Count first.
    SpannverfahrenAuswahl* auswahl;   // one working record per row (tracked heap)
    int auswahlPlaetze;               // records allocated
    // Bound to the four radio buttons, which may change it before the values have been converted.
    int modus;
    int erste;
    int norm;
    // Set for module 4: the y column is left out and the z field is headed h.
    int ring;
    double hoehe;  // section height (cm), 0 when no section is given
};

// A subscript right after character `after` of a text drawn at x in font 0x1000.
void Draw_Index(int x, int y, int after, const char* index) {
    Draw_Funny_Text_to_PS(x + (after + 1) * Zeichenbreite(0x1000), y + 4, index, 0x1000, 0);
}

void Draw_Spannstahl_Spaltenkopf(int x, int y, int modus) {
    switch (modus) {
        case SPANNSTAHL_KRAFT:
            Draw_Funny_Text_to_PS(x, y, "Spannkraft P", 0x1000, 0);
            // Characters are counted from 0, so P is character 11 and the subscript starts at
            // position 12.
            Draw_Index(x, y, 11, "0");
            Draw_Funny_Text_to_PS(x, y + 14, "KN", 0x1000, 0);
            break;
        case SPANNSTAHL_SPANNUNG:
            Draw_Funny_Text_to_PS(x, y, "Spannung Õ", 0x1000, 0);
            Draw_Index(x, y, 9, "v0");
            Draw_Funny_Text_to_PS(x, y + 14, "N/mm²", 0x1000, 0);
            break;
        case SPANNSTAHL_AUSNUTZUNG:
            Draw_Funny_Text_to_PS(x, y, "P  / P", 0x1000, 0);
            // One string serves both letters: the 0 lands at position 1 after the first P, and
            // "zul" at position 6 after the P at position 5.
            Draw_Index(x, y, 0, "0    zul");
            Draw_Funny_Text_to_PS(x, y + 14, "-", 0x1000, 0);
            break;
        default:
            Draw_Funny_Text_to_PS(x, y, "Vordehnung ¥", 0x1000, 0);
            Draw_Funny_Text_to_PS(x, y + 14, "ë", 0x1000, 0);
            break;
    }
}

// The empty row at the end is not a layer: two layers are held as three rows. This needs the empty
// row to exist, even in a table without layers.
int Row_Count(const SpSheet* s) { return static_cast<int>(s->zeilen.size()) - 1; }

// Copies a name of at most size - 1 characters from a field of the same size; the rest of
// the field is zero.
void Copy_Name(char* to, size_t size, const char* from) {
    std::memset(to, 0, size);
    // The length is bounded by the field, so a source without a terminator is not read past its
    // end, and the last byte stays zero.
    std::memcpy(to, from, strnlen(from, size - 1));
}

// A stored type as a working record. The type keeps the layer and the classes of maker and
// procedure in its procedure integers, the reserve and class of the duct and the tendon type
// and duct shape in its duct integers, and the wire diameter as its further procedure value.
void Typ_to_Auswahl(const Spannstahltyp& t, SpannverfahrenAuswahl* a) {
    std::memset(a, 0, sizeof *a);
    a->herstellerIndex = t.kopf[0];
    a->verfahrenIndex = t.kopf[1];
    a->huellrohrIndex = t.kopf[2];
    Copy_Name(a->herstellerName, sizeof a->herstellerName, t.kopfName);
    a->lage = t.verfahren[0];
    a->herstellerKlasse = t.verfahren[1];
    a->verfahrenKlasse = t.verfahren[2];
    std::memcpy(a->ganzzahlen, t.flags, sizeof a->ganzzahlen);
    // The positions must match those in Auswahl_to_Typ. Entry 6 has no counterpart in the stored
    // type, so it is 0 here and is dropped on the way back.
    const double werte[8] = {t.zulKraft4227, t.zulKraftFB, t.eModul, t.fp01k,
                             t.fpk,          t.flaeche,   0.0,      t.weitererWert};
    std::memcpy(a->werte, werte, sizeof a->werte);
    Copy_Name(a->verfahrenName, sizeof a->verfahrenName, t.typName);
    a->huellrohrReserve = t.hullrohr[0];
    a->huellrohrKlasse = t.hullrohr[1];
    a->spanngliedTyp = t.hullrohr2[0];
    a->huellrohrForm = t.hullrohr2[1];
    std::memcpy(a->huellrohrWerte, t.hullrohrWerte, sizeof a->huellrohrWerte);
    Copy_Name(a->huellrohrName, sizeof a->huellrohrName, t.hullrohrName);
}

// A working record as a type to store: names padded with blanks to 16, 18 and 10
// characters; the fatigue ranges are left to the caller.
void Auswahl_to_Typ(const SpannverfahrenAuswahl& a, Spannstahltyp* t) {
    // Clears the fatigue ranges as well, so whoever stores the type has to work them out
    // afterwards, as Store_Rows does.
    std::memset(t, 0, sizeof *t);
    t->kopf[0] = a.herstellerIndex;
    t->kopf[1] = a.verfahrenIndex;
    t->kopf[2] = a.huellrohrIndex;
    crt_snprintf(t->kopfName, sizeof t->kopfName, "%-16.*s", (int)sizeof a.herstellerName - 1,
                 a.herstellerName);
    t->verfahren[0] = a.lage;
    t->verfahren[1] = a.herstellerKlasse;
    t->verfahren[2] = a.verfahrenKlasse;
    crt_snprintf(t->typName, sizeof t->typName, "%-18.*s", (int)sizeof a.verfahrenName - 1,
                 a.verfahrenName);
    t->zulKraft4227 = a.werte[0];
    t->zulKraftFB = a.werte[1];
    t->eModul = a.werte[2];
    t->fp01k = a.werte[3];
    t->fpk = a.werte[4];
    t->flaeche = a.werte[5];
    t->weitererWert = a.werte[7];
    std::memcpy(t->flags, a.ganzzahlen, sizeof t->flags);
    t->hullrohr[0] = a.huellrohrReserve;
    t->hullrohr[1] = a.huellrohrKlasse;
    t->hullrohr2[0] = a.spanngliedTyp;
    t->hullrohr2[1] = a.huellrohrForm;
    crt_snprintf(t->hullrohrName, sizeof t->hullrohrName, "%-10.*s",
                 (int)sizeof a.huellrohrName - 1, a.huellrohrName);
    std::memcpy(t->hullrohrWerte, a.huellrohrWerte, sizeof t->hullrohrWerte);
}

// Room for `rows` working records; out of memory ends the process with message 9901.
void Resize_Auswahl(SpSheet* s, int rows) {
    // The block only grows. Rows never disappear while the sheet is open, so there is no
    // shrinking.
    if (rows <= s->auswahlPlaetze) return;
    // The result goes into a separate pointer first, as a failed reallocation leaves the old block
    // valid and still owned by s.
    void* p = JUV_REALLOC(s->auswahl, static_cast<size_t>(rows) * sizeof(SpannverfahrenAuswahl));
    if (!p) {
        Log_Nachweis_Message(9901, NW_MELDUNG_FEHLER, "%s", "Spannstahltyp");
        return;
    }
    s->auswahl = static_cast<SpannverfahrenAuswahl*>(p);
    // Reallocated memory is not cleared, so the new records are zeroed by hand. The first
    // allocation gets its zeros from calloc.
    std::memset(s->auswahl + s->auswahlPlaetze, 0,
                static_cast<size_t>(rows - s->auswahlPlaetze) * sizeof(SpannverfahrenAuswahl));
    s->auswahlPlaetze = rows;
}

// A row appended by editing the empty row: its working record is a copy of the row above
// (a first row: the first database entries), filled from the database; 1 tendon.
void Poll_Spannstahl_Tabelle(SpSheet* s, int edited_row) {
    // Only the empty row can become a new layer, and only below the maximum. At the limit the row
    // stays empty and is not counted.
    if (edited_row != Row_Count(s) || Row_Count(s) >= SPANNSTAHL_ZEILEN_MAX) return;
    Resize_Auswahl(s, edited_row + 1);
    // Should the resize come back without room, no row is appended, which keeps records and rows
    // in step.
    if (edited_row >= s->auswahlPlaetze) return;
    // Taken only after the resize, because the reallocation may move the records.
    SpannverfahrenAuswahl& a = s->auswahl[edited_row];
    if (edited_row > 0) {
        a = s->auswahl[edited_row - 1];
    } else {
        std::memset(&a, 0, sizeof a);
        a.herstellerIndex = a.verfahrenIndex = a.huellrohrIndex = 1;
        a.lage = 1;
    }
    Fill_Spannverfahren_Selection(&a);
    // The count becomes 1 even when the count field was the one edited. The other cells keep what
    // was typed.
    s->zeilen[static_cast<size_t>(edited_row)].anzahl = 1.0;
    // Restores the rule that one empty row stands at the end, and by that makes the edited row
    // count as a layer. The vector may move its rows here, so the sheet's fields must be defined
    // again afterwards.
    s->zeilen.push_back(SpRow{0.0, 0.0, 0.0, 0.0});
}

// The count of tendons of a layer rounded to a whole one within the word kind's range: true
// when it changed.
bool Ganze_Spanngliedanzahl(double* anzahl) {
    const Wortart& a = Wortarten[WA_SPANNGLIEDER_JE_LAGE];
    // Halves round away from zero, so 2.5 tendons become 3 before the limits apply. A value that
    // is not finite becomes the smallest allowed one.
    double n = std::isfinite(*anzahl) ? std::round(*anzahl) : a.kleinste;
    n = std::min(std::max(n, a.kleinste), a.groesste);
    if (n == *anzahl) return false;
    *anzahl = n;
    return true;
}

// Builds the tendon sheet from the state in s, in the same way as the force sheet: after each
// structural change it is undefined and built again. The row loop includes the empty row, which
// can be typed into but has neither a type name nor an active type button.
void Define_Sp_Sheet(SpSheet* s) {
    int x1, y1, x2, y2;
    Centre(529, 384, &x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 0, 0, "SPANNSTAHL", 0, 0);
    Add_Help_to_PS(x2 - 34, y1 + 30, 0, 0, 0, "SPANNSTAHL_INPUT");
    const int hy = y1 + 180;
    Draw_Funny_Text_to_PS(x1 + 10, hy, "Lage", 0x1000, 0);
    if (!s->ring) Draw_Funny_Text_to_PS(x1 + 60, hy, "y", 0x1000, 0);
    Draw_Funny_Text_to_PS(x1 + 120, hy, s->ring ? "h" : "z", 0x1000, 0);
    Draw_Funny_Text_to_PS(x1 + 60, hy + 14, "cm", 0x1000, 0);
    Draw_Spannstahl_Spaltenkopf(x1 + 180, hy, s->modus);
    Draw_Funny_Text_to_PS(x1 + 290, hy, "Anzahl", 0x1000, 0);
    Draw_Funny_Text_to_PS(x1 + 350, hy, "Spanngliedtyp", 0x1000, 0);
    const int ids[4] = {SP_ID_MODUS1, SP_ID_MODUS2, SP_ID_MODUS3, SP_ID_MODUS4};
    const char* texts[4] = {"Vordehnung ¥    vorgeben", "Spannkraft P  vorgeben",
                            "Stahlspannung Õ   vorgeben", "P  / P      vorgeben"};
    for (int i = 0; i < 4; ++i) {
        int b = Add_Alternativ_Button_to_PS(x1 + 300, y1 + 40 + i * 22, RADIO_BUTTON_LAYOUT,
                                            ids[i], i + 1, &s->modus);
        Add_Aligned_Connected_Text_to_Button_of_PS(b, x1 + 320, y1 + 51 + i * 22, texts[i],
                                                   0x1000, 0);
    }
    // The subscripts in the room the texts leave for them.
    Draw_Index(x1 + 320, y1 + 51 + 22, 11, "0");
    Draw_Index(x1 + 320, y1 + 51 + 44, 14, "v0");
    Draw_Index(x1 + 320, y1 + 51 + 66, 0, "0    zul");
    // The fields keep addresses into this array after the function returns, hence static. The
    // extra element is for the number of the empty row.
    static double nummern[SPANNSTAHL_ZEILEN_MAX + 1];
    const int top = hy + 22;
    for (int i = 0; i < SP_SICHTBAR; ++i) {
        int r = s->erste + i;
        if (r > Row_Count(s)) break;
        int y = top + i * 18;
        int act = 1;
        SpRow& z = s->zeilen[static_cast<size_t>(r)];
        nummern[r] = r + 1;
        Add_Float_to_PS(x1 + 10, y, 3, "%3.0f", -2, 0, &nummern[r]);
        if (!s->ring) Add_Float_to_PS(x1 + 50, y, 6, "%6.1f", act, SP_ID_ZELLE + r * 4, &z.y);
        Add_Float_to_PS(x1 + 110, y, 6, "%6.1f", act, SP_ID_ZELLE + r * 4 + 1, &z.z);
        Add_Float_to_PS(x1 + 180, y, 8, "%8.2f", act, SP_ID_ZELLE + r * 4 + 2, &z.wert);
        Add_Float_to_PS(x1 + 290, y, 5, "%5.1f", act, SP_ID_ZELLE + r * 4 + 3, &z.anzahl);
        int b = Add_Single_Button_to_PS(x1 + 436, y, 0, SP_ID_TYP + i, "...", nullptr, 0);
        Set_Comment_to_Button_PS(b, "Spannverfahren\nwählen");
        // The empty row has no working record to read a name from, so the name is drawn for real
        // layers only.
        if (r < Row_Count(s)) {
            char name[16];
            crt_snprintf(name, sizeof name, "%-15.15s", s->auswahl[r].verfahrenName);
            Add_Text_to_PS(x1 + 350, y + 12, name);
        } else
            Change_Activity_PS(b, -1);
    }
    if (s->erste > 0) Add_Single_Button_to_PS(x2 - 50, top, 0, SP_ID_ZURUECK, "\x1E", nullptr, 0);
    // The comparison includes equality because the empty row needs a place too: with exactly 8
    // layers it stands alone on the second page.
    if (s->erste + SP_SICHTBAR <= Row_Count(s))
        Add_Single_Button_to_PS(x2 - 50, top + 110, 0, SP_ID_WEITER, "\x1F", nullptr, 0);
    Add_Cancel_Button_to_PS(x1 + 10, y2 - 32, SP_ID_ABBRUCH);
    Add_OK_Button_to_PS(x2 - 50, y2 - 32, SP_ID_OK);
    Activate_Prop_Sheet();
}

// Converts the values of all layers, without the empty row, from one mode to another. The caller
// must name the mode the values are really in, since s->modus may already hold the new one.
void Convert_Rows(SpSheet* s, int from, int to) {
    int n = Row_Count(s);
    std::vector<double> values(static_cast<size_t>(n)), counts(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        values[static_cast<size_t>(i)] = s->zeilen[static_cast<size_t>(i)].wert;
        counts[static_cast<size_t>(i)] = s->zeilen[static_cast<size_t>(i)].anzahl;
    }
    std::vector<Spannstahltyp> types(static_cast<size_t>(n));
    // The types come from the working records, not from the stored table, so a procedure chosen a
    // moment ago already counts.
    for (int i = 0; i < n; ++i) Auswahl_to_Typ(s->auswahl[i], &types[static_cast<size_t>(i)]);
    Convert_Spannstahl_Eingabeart(from, to, n, values.data(), types.data(), counts.data(),
                                  s->norm);
    for (int i = 0; i < n; ++i)
        s->zeilen[static_cast<size_t>(i)].wert = values[static_cast<size_t>(i)];
}

// With the annex flag the fatigue ranges follow from the annex's fatigue factor of the
// prestressing steel: 120 and 71.3 N/mm² (185 and 110 with flag B) divided by it.
void Apply_Annex_Ermuedung(Spannstahltyp* type) {
    // The annex values apply only to types carrying this flag. Without it, without annex data or
    // with a factor that is not positive, the ranges from Calc_Spannstahl_Ermuedung remain.
    if (type->flags[4] != 1) return;
    const NadEC2Parameter* ec2 = Get_NAD_EC2();
    if (!ec2) return;
    const double g = ec2->Gamma_s_Bruecke[1];  // fatigue situation
    if (!(g > 0.0)) return;
    const bool b = type->flags[6] != 0;
    // A factor of 1.15, for example, gives 120 / 1.15 = 104.3 and 71.3 / 1.15 = 62.0 N/mm².
    type->ermuedung[0] = (b ? 185.0 : 120.0) / g;
    type->ermuedung[1] = (b ? 110.0 : 71.3) / g;
}

// Replaces the stored tendon table by the rows of the sheet. The values are first brought back to
// strains, then the old layers are saved, the table is allocated anew and each layer and type is
// written.
void Store_Rows(SpSheet* s, int mode_shown) {
    Convert_Rows(s, mode_shown, SPANNSTAHL_DEHNUNG);
    Spannstahltabelle* t = &InpDaten.spannstahl;
    // Rows are only appended, so row i is stored layer i. The values the sheet does not show
    // stay; the depth h follows z (section height minus z) where the section is given.
    std::vector<Spannstahllage> vorher;
    // Copied before the table is freed. The count is limited to the allocated layers, and a
    // negative one gives an empty copy.
    if (t->lagen) vorher.assign(t->lagen, t->lagen + std::max(0, std::min(t->anzahl, t->allokiert)));
    Free_Spannstahllagen(t);
    t->anzahl = t->allokiert = Row_Count(s);
    Alloc_Spannstahllagen(t);
    for (int i = 0; i < t->anzahl; ++i) {
        const SpRow& z = s->zeilen[static_cast<size_t>(i)];
        Spannstahllage& l = t->lagen[i];
        // Brings back the values the sheet does not show. A newly appended layer has no
        // predecessor and keeps what the allocation gave it.
        if (static_cast<size_t>(i) < vorher.size()) l = vorher[static_cast<size_t>(i)];
        l.index = i;
        l.d7 = z.anzahl;
        l.d2 = z.z;
        l.d8 = z.wert;
        l.d1 = s->ring ? 0.0 : z.y;
        // In the ring module the entered value is the depth itself. Otherwise a section 200 high
        // with z = 12 gives 188. Without a section height the former depth stays.
        if (s->ring) l.d3 = z.z;
        else if (s->hoehe > 0.0) l.d3 = s->hoehe - z.z;
        crt_snprintf(l.name, sizeof l.name, "%-15.15s", "");
        char name[16];
        crt_snprintf(name, sizeof name, "Lage %d", i + 1);
        crt_snprintf(l.name, sizeof l.name, "%-15.15s", name);
        Auswahl_to_Typ(s->auswahl[i], &t->typen[i]);
        // The order matters: the conversion to a type has just cleared the fatigue ranges, this
        // call fills them, and the annex may then replace them.
        Calc_Spannstahl_Ermuedung(&t->typen[i]);
        Apply_Annex_Ermuedung(&t->typen[i]);
        const Spannstahltyp& ty = t->typen[i];
        // Written as a negated comparison so that a value that is not a number is reported too.
        // The layer is stored all the same.
        if (!(ty.flaeche > 0.0) || !(ty.eModul > 0.0))
            Log_Nachweis_Message(0, NW_MELDUNG_WARNUNG,
                                 "Spannglied %s hat Fäche = %.2lf und E-Modul = %.1lf",
                                 ty.typName, ty.flaeche, ty.eModul);
    }
    // The mode is remembered only for the next opening. The stored values themselves are strains
    // whatever it says.
    t->eingabeModus = s->modus;
    SpannstahlAnzahl = t->anzahl;
}

}  // namespace

void Register_Spannglied_Eingabe(void) { SpanngliedEingabe = {Edit_Spannstahllagen}; }

// Edits the layers on working copies and lets Store_Rows write them on OK, so Cancel leaves
// InpDaten as it was. The stored strains are converted to the last used mode for display.
int Edit_Spannstahllagen(BrueckenQuerschnitt* section) {
    const char* dram = JUVGetEnv("DRAM");
    // Without the environment variable DRAM the whole process ends here, before any layer has been
    // read.
    if (!dram || !*dram) std::exit(0);
    Read_Spannverfahren_Database();
    SpSheet s;
    const Spannstahltabelle* t = &InpDaten.spannstahl;
    s.norm = section ? section->normFamilie : InpDaten.norm;
    s.ring = ModulIndex == 4;
    s.hoehe = section ? section->werte.hoehe : 0.0;
    // A stored mode outside 1 to 4 falls back to 1, so that one of the four radio buttons is set.
    s.modus = t->eingabeModus >= 1 && t->eingabeModus <= 4 ? t->eingabeModus : 1;
    s.erste = 0;
    // Layers are taken over only when both arrays exist, and never more than were allocated.
    int stored = t->lagen && t->typen ? std::min(t->anzahl, t->allokiert) : 0;
    if (stored < 0) stored = 0;
    // At least one record, so that an empty table does not ask for zero bytes, where a null
    // pointer would look like lack of memory.
    s.auswahlPlaetze = std::max(stored, 1);
    s.auswahl = static_cast<SpannverfahrenAuswahl*>(
        JUV_CALLOC(static_cast<size_t>(s.auswahlPlaetze), sizeof(SpannverfahrenAuswahl)));
    if (!s.auswahl) {
        Log_Nachweis_Message(9901, NW_MELDUNG_FEHLER, "%s", "Spannstahltypen");
        return 0;
    }
    for (int i = 0; i < stored; ++i) {
        const Spannstahllage& l = t->lagen[i];
        s.zeilen.push_back(SpRow{l.d1, l.d2, l.d8, l.d7});
        Typ_to_Auswahl(t->typen[i], &s.auswahl[i]);
        // The three database indices just taken from the stored type are replaced by the mark for
        // "not chosen". The names and values of the type stay in force until a procedure is
        // picked.
        s.auswahl[i].herstellerIndex = s.auswahl[i].verfahrenIndex =
            s.auswahl[i].huellrohrIndex = SPANNVERFAHREN_NICHT_GEWAEHLT;
    }
    // The empty row has to be there before the conversion below, because Row_Count subtracts it.
    // Without it the last layer would stay unconverted.
    s.zeilen.push_back(SpRow{0.0, 0.0, 0.0, 0.0});
    Convert_Rows(&s, SPANNSTAHL_DEHNUNG, s.modus);
    int shown = s.modus;
    int result = -1;
    Define_Sp_Sheet(&s);
    for (;;) {
        int code = Edit_Prop_Sheet();
        if (code == SP_ID_ABBRUCH) {
            Undefine_Prop_Sheet();
            result = 0;
            break;
        }
        if (code == SP_ID_OK) {
            Undefine_Prop_Sheet();
            Store_Rows(&s, shown);
            result = 1;
            break;
        }
        bool rebuild = false;
        const int ids[4] = {SP_ID_MODUS1, SP_ID_MODUS2, SP_ID_MODUS3, SP_ID_MODUS4};
        for (int i = 0; i < 4; ++i)
            if (code == ids[i]) {
                // The source is the mode the values are in, not s.modus, which the button may have
                // changed already. Pressing the active button converts nothing.
                Convert_Rows(&s, shown, i + 1);
                s.modus = shown = i + 1;
                rebuild = true;
            }
        if (code >= SP_ID_TYP && code < SP_ID_TYP + SP_SICHTBAR) {
            int row = s.erste + code - SP_ID_TYP;
            if (row < Row_Count(&s)) {
                // The value in the row stays as typed in the shown mode. The new type takes effect
                // when that value is next converted, at the latest on OK.
                Edit_Spannverfahren_Selection(&s.auswahl[row]);
                rebuild = true;
            }
        } else if (code >= SP_ID_ZELLE && code < SP_ID_ZELLE + 4 * (SPANNSTAHL_ZEILEN_MAX + 1)) {
            int row = (code - SP_ID_ZELLE) / 4;
            if (row == Row_Count(&s)) {
                // May move the rows in memory, so the sheet is rebuilt afterwards whether or not a
                // row was added. That gives the fields their new addresses.
                Poll_Spannstahl_Tabelle(&s, row);
                rebuild = true;
            }
            // The tendons of a layer: a whole count, as the input file holds it.
            if ((code - SP_ID_ZELLE) % 4 == 3 && row < Row_Count(&s))
                rebuild = Ganze_Spanngliedanzahl(&s.zeilen[static_cast<size_t>(row)].anzahl) || rebuild;
        } else if (code == SP_ID_ZURUECK && s.erste > 0) {
            s.erste -= SP_SICHTBAR;
            rebuild = true;
        } else if (code == SP_ID_WEITER) {
            // Needs no limit of its own, because Define_Sp_Sheet offers this button only when
            // another page follows.
            s.erste += SP_SICHTBAR;
            rebuild = true;
        }
        if (rebuild) {
            Undefine_Prop_Sheet();
            Define_Sp_Sheet(&s);
        }
    }
    // Store_Rows has copied what it needs out of the working records by now, so they are released
    // after OK and Cancel alike.
    JUV_FREE(s.auswahl);
    return result;
}
