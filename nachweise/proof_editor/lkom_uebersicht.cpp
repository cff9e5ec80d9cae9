// The load collectives of a proof as a matrix of factors per load case: the overview window, the
// table of the listing and the plain line-by-line table.
#include "nachweise/proof_editor/lkom_uebersicht.h"

#include <string>
#include <vector>

#include "nachweise/proof_editor/holz_liste.h"
#include "nachweise/proof_editor/lkom_regel.h"
#include "platform/msvcrt/msvcrt.h"
#include "nad/nad_ec5.h"
#include "nad/nad_registry.h"
#include "nachweise/actions/nchw_settings.h"
#include "nachweise/proof_editor/nchw_typ.h"
#include "itools/tool_progress.h"
#include "juvlib/txt_readers.h"
#include "nachweise/actions/ueberlagerung.h"
#include "itools/view_area.h"
#include "itools/view_items.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

// Turns the collectives of one proof into a matrix of factors, with a row per collective and a
// column per load case, and puts it out as a scrollable window or as text tables. Column_Ids fixes
// the column order from UeberlagerungsTabelle and Cell looks up each factor, so a column index
// below the load-case count means a load case and a higher one an imperfection. The window and the
// listing table show imperfections just for calculation mode 2, the line-by-line table whenever
// some exist. The window and the line-by-line table take the proof from the collective shown,
// while the listing table is handed its proof.
int32_t Case_Count() { return UeberlagerungsTabelle.lastfaelle ? UeberlagerungsTabelle.lastfallAnzahl : 0; }
int32_t Imp_Count() { return UeberlagerungsTabelle.imperfektionen ? UeberlagerungsTabelle.imperfektionAnzahl : 0; }
// A missing proof or type counts as mode 0 and so is shown without imperfections.
int Mode(const NachweisKnoten* p) { return p && p->typ ? p->typ->rechenmodus : 0; }

// The product of the collective's first row with that id, false when it has none.
bool Cell(const LastkollektivKnoten* k, int32_t id, double* value)
{
    // A later row with the same id is ignored. On false the value is left untouched, so callers
    // have to test the result; a row with factor 0 still counts as found and is shown as 0.00.
    for (int32_t i = 0; k->zeilen && i < k->zeilenAnzahl; ++i) {
        if (k->zeilen[i].id != id) continue;
        *value = k->zeilen[i].faktor;
        return true;
    }
    return false;
}

// The ids of the matrix columns in table order: load-case numbers, then negated imperfection
// numbers when asked for.
std::vector<int32_t> Column_Ids(bool imperfections)
{
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < Case_Count(); ++i) ids.push_back(UeberlagerungsTabelle.lastfaelle[i].nummer);
    // Imperfection 3 becomes -3, the form in which Cell searches the collective's rows. The sign
    // also keeps it apart from load case 3.
    for (int32_t i = 0; imperfections && i < Imp_Count(); ++i) ids.push_back(-UeberlagerungsTabelle.imperfektionen[i].id);
    return ids;
}

// The accidental test comes first, so a collective with both kinds of load case is marked A. Each
// text is two characters wide to keep the table columns aligned, and Print_Lkom_Tabelle picks γ_M
// by the first character.
const char* Situation(const LastkollektivKnoten* k)
{
    if (Has_Lkom_Sonderlast(k)) return "A ";
    if (Has_Lkom_Erdbeben(k)) return "E ";
    return "SV";
}

// ---- Overview window ------------------------------------------------------------------------

bool g_centre_known = false;
// Centre of the window in screen pixels, kept between calls so that it reopens where the user left
// it.
int g_centre_x = 0, g_centre_y = 0;
int g_blue = -1, g_red = -1, g_light = -1;

// The colours are looked up on first use; g_blue stands for all three, so it has to be set
// together with the others.
void Colours(void)
{
    if (g_blue >= 0) return;
    g_blue = Nearest_Color_Index(0, 0, 100);
    g_red = Nearest_Color_Index(200, 0, 0);
    g_light = Nearest_Color_Index(200, 200, 200);
}

// A matrix column is 35 pixels wide: a text of 21 pixels starts 7 to the right of the column edge.
// The width is measured without naming a font, which is why Fill_Overview brackets its calls with
// Pop_RFont and Push_RFont.
void Centred(int area, int left, int y, const char* text, int font, int colour)
{
    Add_View_Text(area, left + (35 - Get_Text_Width(text)) / 2, y, text, font, colour, 0);
}

void Fill_Overview(int area, const NachweisKnoten* p)
{
    const int32_t n = Case_Count();
    const bool imp = Mode(p) == 2 && Imp_Count() > 0;
    const int32_t m = imp ? Imp_Count() : 0;
    Add_View_Text(area, 15, 35, "Faktoren", 0x1000, g_blue, 0);
    Pop_RFont(0x1000);
    int c = 0, k = 0;
    // The names are written first because the widest one decides where the matrix starts. With a
    // widest name of 80 pixels, 3 collectives and 4 load cases, x0 is 100, bottom 102 and right
    // 240. Without collectives one empty row is kept.
    for (const LastkollektivKnoten* l = p->lastkollektivErstes; l; l = l->nachfolger, ++k) {
        const char* name = Get_Trimmed_Copy(l->name);
        Add_View_Text(area, 10, 59 + 18 * k, name, 0x11000, BLACK_CI, 0);
        const int w = Get_Text_Width(name);
        if (w > c) c = w;
    }
    const int x0 = k > 0 ? c + 20 : 20;
    const int bottom = 48 + 18 * (k > 0 ? k : 1);
    const int right = x0 + 35 * (n + m);
    const int grey = Nearest_Color_Index(144, 144, 144);
    // The heading is left out for one or two load cases, whose columns are at most 70 pixels wide
    // together.
    if (n > 2) Add_View_Text(area, c + 33, 19, "Lastfälle ....", 0x11000, grey, 0);
    const std::vector<int32_t> ids = Column_Ids(imp);
    for (size_t j = 0; j < ids.size(); ++j) {
        const int left = x0 + 35 * static_cast<int>(j);
        const bool is_imp = ids[j] < 0;
        char head[16];
        crt_snprintf(head, sizeof head, "%d", ids[j]);
        Centred(area, left, 38, head, 0x11000, is_imp ? g_red : BLACK_CI);
        Add_View_Line(area, left + 35, 25, left + 35, bottom, BLACK_CI);
        int i = 0;
        for (const LastkollektivKnoten* l = p->lastkollektivErstes; l; l = l->nachfolger, ++i) {
            double v = 0;
            if (Cell(l, ids[j], &v)) {
                char cell[24];
                crt_snprintf(cell, sizeof cell, "%.2f", v);
                Centred(area, left, 59 + 18 * i, cell, 0x1000, g_blue);
            } else {
                // A short dash marks a load case that the collective does not contain, as distinct
                // from a factor of 0.00.
                Add_View_Line(area, left + 10, 55 + 18 * i, left + 25, 55 + 18 * i, g_light);
            }
        }
    }
    // Border between load cases and imperfections; without imperfections it coincides with the
    // right edge.
    const int after_cases = x0 + 35 * n;
    if (imp && n > 2) Add_View_Text(area, after_cases + 13, 19, "Imperfektionen ....", 0x11000, grey, 0);
    // Lines are drawn just between rows, because the double line at the bottom closes the last
    // one: 3 collectives give lines at 64 and 82.
    for (int i = 0; i + 1 < k; ++i) Add_View_Line(area, 10, 64 + 18 * i, right, 64 + 18 * i, g_light);
    Add_View_Line(area, x0, 25, right, 25, BLACK_CI);
    for (int yy : {43, 44, bottom, bottom + 1}) Add_View_Line(area, 10, yy, right, yy, BLACK_CI);
    for (int xx : {c + 19, c + 20, after_cases, after_cases + 1})
        Add_View_Line(area, xx, 10, xx, bottom, BLACK_CI);
    Add_View_Line(area, right, 25, right, bottom, BLACK_CI);
    Add_View_Line(area, right + 1, 25, right + 1, bottom, BLACK_CI);
    Push_RFont();
    // The rotated labels start 14 pixels below the last name line, at 109 for 3 collectives, and
    // so lie under the matrix.
    const int label_y = 59 + 18 * (k > 0 ? k - 1 : 0) + 14;
    for (size_t j = 0; j < ids.size(); ++j) {
        const bool is_imp = ids[j] < 0;
        const UeberlagerungsTabelleSatz& u = UeberlagerungsTabelle;
        // The imperfections follow the n load cases in ids, so j - n is their index in their own
        // table.
        const char* label = is_imp ? u.imperfektionen[j - n].etikett : u.lastfaelle[j].etikett;
        Add_View_Rotated_Text(area, x0 + 35 * static_cast<int>(j) + 15, label_y, label, 0x1000,
                              is_imp ? g_red : BLACK_CI, 270);
    }
}

}  // namespace

// Runs the window modally: the loop further down returns when Edit_Prop_Sheet gives 1. Without a
// shown collective or its owner nothing opens.
void Show_Lkom_Uebersicht(void)
{
    const LastkollektivKnoten* shown = GezeigtesLastkollektiv;
    const NachweisKnoten* p = shown ? shown->owner : nullptr;
    if (!p) return;
    Colours();
    if (!g_centre_known) {
        g_centre_known = true;
        g_centre_x = NPIXEL_X / 2;
        g_centre_y = NPIXEL_Y / 2;
    }
    int k = 0;
    for (const LastkollektivKnoten* l = p->lastkollektivErstes; l; l = l->nachfolger) ++k;
    // Eight load cases give 430, which is raised to 550; nine give 465, which stays. Imperfection
    // columns are added after this minimum, and the screen size caps the result, the rest being
    // reached by scrolling.
    int width = 35 * Case_Count() + 150;
    if (width <= 449) width = 550;
    if (Mode(p) == 2) width += 35 * Imp_Count();
    if (width > NPIXEL_X - 15) width = NPIXEL_X - 15;
    // lastfallBreite reserves room for the rotated labels, and each collective adds its 18-pixel
    // row.
    int height = UeberlagerungsTabelle.lastfallBreite + 18 * k + 135;
    if (height > NPIXEL_Y - 15) height = NPIXEL_Y - 15;
    int x1 = g_centre_x - width / 2, y1 = g_centre_y - height / 2;
    int x2 = x1 + width - 1, y2 = y1 + height - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    // Check_Prop_Sheet_Frames may have moved the corners, so the centre is taken from them again.
    g_centre_x = (x1 + x2) / 2;
    g_centre_y = (y1 + y2) / 2;
    std::string title = "Übersicht über die generierten Lastkollektive entspr. der aktuellen Einstellungen";
    if (p->nummer >= 1) title = std::string("Übersicht über alle Lastkollektive zum Nachweis: ") + Get_Trimmed_Copy(p->name);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, title.c_str(), 10, 1);
    const int area = Create_Scrollable_View_Area(x1 + 8, y1 + 40, x2 - 8, y2 - 8, 1, 1);
    Set_Windows_Break_Button(1);
    // A negative handle means there is no view area; the sheet still opens and closes, but nothing
    // is filled, updated or deleted.
    if (area >= 0) Fill_Overview(area, p);
    Activate_Prop_Sheet();
    if (area >= 0) Update_Scrollable_View_Area(area);
    while (Edit_Prop_Sheet() != 1) {
    }
    int dx = 0, dy = 0;
    // The displacement is read while the sheet still exists and is added to the centre for the
    // next opening.
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    g_centre_x += dx;
    g_centre_y += dy;
    if (area >= 0) Delete_Scrollable_View_Area(area);
    Undefine_Prop_Sheet();
}

// ---- Listing tables ---------------------------------------------------------------------------

int Print_Lkom_Tabelle(const NachweisKnoten* p, const GenerierungsvorschriftKnoten* rule, FILE* fp)
{
    // Returns 1 in every case, also when nothing is written. The generation rule affects just the
    // caption.
    if (!p || !fp) return 1;
    const int type = Get_Nachweis_Typnummer(p);
    const bool timber = type == 121 || type == 125 || type == 221 || type == 225;
    const bool bs = timber || type == 31 || type == 39;
    const bool din1052 = type == 121 || type == 125;
    const int32_t n = Case_Count();
    const bool imp = Mode(p) == 2 && Imp_Count() > 0;
    const int32_t a = n + (imp ? Imp_Count() : 0);
    // Too many columns switch to a list. The limit is lower where extra columns are needed: 25
    // columns become a list for types with a BS column, but stay a matrix for the rest.
    const bool rows_layout = timber ? a >= 23 : bs ? a >= 25 : a >= 26;
    crt_fprintf(fp, "#SHOWTABLE\n0 1 %d\n", bs ? 2 : 1);
    if (rule)
        crt_fprintf(fp, " \xCEHLastkollektive der Generierungsvorschrift %d zum Nachweis %d\xCEr\n", rule->nummer,
                    p->nummer);
    else
        crt_fprintf(fp, " \xCEHLastkollektive zum Nachweis %d\xCEr\n", p->nummer);
    crt_fprintf(fp, " Faktorisierung der Lastfälle. Negative Lastfallnummern beziehen sich auf Imperfektionen\n");
    if (bs) crt_fprintf(fp, " BS=Bemessungssituation, SV=ständig und vorübergehend, A=außergewöhnlich, E=Erdbeben\n");
    const AllgemeineNachweiseinstellungenSatz& s = AllgemeineNachweiseinstellungen;
    // Stays null for other types and so doubles as the flag for the EC5 values below.
    const NadEC5Parameter* ec5 = type == 221 || type == 225 ? Get_NAD_EC5() : nullptr;
    if (rows_layout) {
        crt_fprintf(fp, "1 0 -1 -1 3\n0.0 4.0 10.0\n  LF  Fakt.\n");
        for (const LastkollektivKnoten* k = p->lastkollektivErstes; k; k = k->nachfolger) {
            crt_fprintf(fp, " \xCE{\xCER0xf00} \xCE" "bLK %d:", k->nummer);
            if (bs) crt_fprintf(fp, " (%s)", Situation(k));
            crt_fprintf(fp, "\xCEr\n");
            if (din1052 || ec5)
                crt_fprintf(fp, " \xCE{\xCER0xf00} kmod=%.2f\xCEr\n",
                            din1052 ? Max_Kmod_DIN1052(k->zeilenAnzahl, k->zeilen)
                                    : Max_Kmod_EC5(k->zeilenAnzahl, k->zeilen));
            // The list prints the rows as stored, including repeated ids, of which the matrix
            // shows the first.
            for (int32_t i = 0; k->zeilen && i < k->zeilenAnzahl; ++i)
                crt_fprintf(fp, " %3d %5.2f\n", k->zeilen[i].id, k->zeilen[i].faktor);
        }
        crt_fprintf(fp, "#END_OF_TEXT\n\n");
        return 1;
    }
    const bool three = bs && imp;
    crt_fprintf(fp, "1 0 -1 -1 %d", three ? 3 : 2);
    if (a > 17) crt_fprintf(fp, " 0 0 0 0 0 0 0 2");
    // Each factor column takes 5 characters, so 10 load cases put the ruler at 56.7; with 2
    // imperfections and a BS column the next one is at 68.0.
    crt_fprintf(fp, "\n6.0 %.1f", 5.0 * n + 6.7);
    if (three) crt_fprintf(fp, " %.1f", 5.0 * a + 8);
    crt_fprintf(fp, "\n  LK  ");
    const std::vector<int32_t> ids = Column_Ids(imp);
    for (size_t j = 0; j < ids.size(); ++j) {
        // One blank separates load cases from imperfections; the rows below repeat it to stay
        // under their headings.
        if (static_cast<int32_t>(j) == n) crt_fprintf(fp, " ");
        crt_fprintf(fp, "%4d ", ids[j]);
    }
    if (timber) crt_fprintf(fp, "   BS  k\xCE\\mod\xCEr  \xC0\xCE\\M\xCEr");
    else if (bs) crt_fprintf(fp, "   BS");
    crt_fprintf(fp, "\n");
    for (const LastkollektivKnoten* k = p->lastkollektivErstes; k; k = k->nachfolger) {
        crt_fprintf_columns(fp, "%5d  ", k->nummer);
        for (size_t j = 0; j < ids.size(); ++j) {
            if (static_cast<int32_t>(j) == n) crt_fprintf_columns(fp, " ");
            double v = 0;
            if (Cell(k, ids[j], &v)) crt_fprintf_columns(fp, "%5.2f", v);
            else crt_fprintf_columns(fp, "     ");
        }
        const char* bs_text = Situation(k);
        if (bs) crt_fprintf_columns(fp, "  %s", bs_text);
        if (din1052) {
            // Accidental takes index 2, seismic index 1 and everything else index 0.
            const double gm = bs_text[0] == 'A' ? s.gammaM[2] : bs_text[0] == 'E' ? s.gammaM[1] : s.gammaM[0];
            crt_fprintf_columns(fp, "  %.2f %.2f", Max_Kmod_DIN1052(k->zeilenAnzahl, k->zeilen), gm);
        } else if (ec5) {
            // Seismic collectives share the value of the SV case here; just accidental ones
            // differ.
            const double gm = bs_text[0] == 'A' ? ec5->GammaM_Aussergewoehnlich : ec5->GammaM_Vollholz;
            crt_fprintf_columns(fp, "  %.2f %.2f", Max_Kmod_EC5(k->zeilenAnzahl, k->zeilen), gm);
        }
        crt_fprintf(fp, "\n");
    }
    crt_fprintf(fp, "#END_OF_TEXT\n\n");
    return 1;
}

void Print_Lkom_Zeilenweise(FILE* fp)
{
    const NachweisKnoten* p = GezeigtesLastkollektiv ? GezeigtesLastkollektiv->owner : nullptr;
    if (!p || !fp) return;
    const UeberlagerungsTabelleSatz& u = UeberlagerungsTabelle;
    const int32_t n = Case_Count(), m = Imp_Count();
    // The load-case block is at least 24 characters wide to fit its heading. Three load cases give
    // b 24 and pad 9, eight give b 41 and pad 1, so pad is at least 1.
    const int b = n < 5 ? 24 : 5 * n + 1;
    const int pad = b - 5 * n;
    crt_fprintf(fp, "#SHOWTABLE\n0 1 0\n generierte Lastkollektive (zeilenweise)\n2 0 -1 -1 2\n");
    crt_fprintf(fp, "6.0 %f\n", n < 5 ? 30.0 : b + 6.0);
    crt_fprintf(fp, " Last-  Faktoren der Lastfälle  ");
    if (m > 0) {
        // Moves the second heading along with the block: 17 blanks for eight load cases.
        if (n >= 5) crt_fprintf(fp, "%*s", 5 * n - 23, "");
        crt_fprintf(fp, "Imperfekt.\n");
    } else {
        crt_fprintf(fp, "\n");
    }
    crt_fprintf(fp, " koll.");
    for (int32_t i = 0; i < n; ++i) crt_fprintf_columns(fp, "%5d", u.lastfaelle[i].nummer);
    if (pad > 0) crt_fprintf_columns(fp, "%*s", pad, "");
    // The heading shows the imperfection number as stored, while the lookup below uses the negated
    // id.
    for (int32_t i = 0; i < m; ++i) crt_fprintf_columns(fp, "%5d", u.imperfektionen[i].id);
    crt_fprintf(fp, "\n");
    int running = 0;
    for (const LastkollektivKnoten* k = p->lastkollektivErstes; k; k = k->nachfolger) {
        // Collectives are counted from 1 in list order; their own number is not printed.
        crt_fprintf(fp, "%5d  ", ++running);
        const std::vector<int32_t> ids = Column_Ids(true);
        for (size_t j = 0; j < ids.size(); ++j) {
            // The gap goes before the first imperfection. Without imperfections this test is not
            // reached, and the line after the loop adds the gap instead, so both kinds of row fill
            // the block.
            if (static_cast<int32_t>(j) == n && pad > 0) crt_fprintf(fp, "%*s", pad, "");
            double v = 0;
            if (Cell(k, ids[j], &v)) crt_fprintf(fp, " %.2f", v);
            else crt_fprintf(fp, "  -  ");
        }
        if (ids.size() == static_cast<size_t>(n) && pad > 0) crt_fprintf(fp, "%*s", pad, "");
        crt_fprintf(fp, "\n");
    }
    crt_fprintf(fp, "#END_OF_TEXT\n\n");
}
