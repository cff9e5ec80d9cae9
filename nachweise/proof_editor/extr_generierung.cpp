// User-defined extreme-value rules: the engine that picks the factor rows of the store, the
// selection list of actions, load cases and imperfections shared with the collective dialogs,
// and the window "Generierung benutzerdefinierter Extremierungsvorschriften".
#include "nachweise/proof_editor/extr_generierung.h"

#include <cstdlib>
#include <vector>

#include "nachweise/actions/einwirk_publish.h"
#include "nachweise/proof_editor/fenster_platz.h"
#include "nachweise/proof_editor/kombi_bruecke.h"
#include "platform/msvcrt/msvcrt.h"
#include "nachweise/actions/nchw_settings.h"
#include "nachweise/proof_editor/nchw_typ.h"
#include "nachweise/proof_editor/nchw_werte.h"
#include "itools/tool_progress.h"
#include "juvlib/txt_readers.h"
#include "nachweise/actions/ueberlagerung.h"
#include "platform/zelkwin/zelkwin.h"

int32_t ExtremierungLeise = 0;
int32_t ExtremierungSonderschnee = 0;
int32_t AuswahlBasis = 0;
int32_t AuswahlFilter = 0;
int32_t AuswahlListenModus = 0;
int32_t AuswahlRegelIndex = 0;

namespace {

// ---- Engine ---------------------------------------------------------------------------------

struct Quellen {
    const double* sup;
    const double* inf;
    const double* lead;
    const double* acc;
};

enum Meldung { KEINE, MELDUNG_A, MELDUNG_A2, MELDUNG_E, MELDUNG_K, WARNUNG_1, WARNUNG_2, WARNUNG_3 };

void Show(Meldung m, bool block)
{
    if (m == KEINE || ExtremierungLeise) return;
    Init_Message();
    const char* many = "Sonderlastfälle";
    switch (m) {
    case MELDUNG_A:
    case MELDUNG_A2:
        Fill_Message("Einwirkungen vom Typ \"Sonderlast\" bewirken");
        Fill_Message("eine \"außergewöhnliche Bemessungssituation\"!");
        break;
    case MELDUNG_E:
        Fill_Message("Einwirkungen vom Typ \"Erdbeben\" bewirken");
        Fill_Message("eine \"Erdbeben-Bemessungssituation\"!");
        many = "Erdbebenlastfälle";
        break;
    case MELDUNG_K:
        Fill_Message("Einwirkungen vom Typ \"Sonderlast\" bewirken");
        Fill_Message("eine \"außergewöhnliche Kombination\"!");
        break;
    case WARNUNG_1:
        Set_Message_Title("Warnung");
        Fill_Message("Sonderlasten werden beim");
        Fill_Message("Gebrauchstauglichkeitsnachweis");
        Fill_Message("i.d.R. nicht angesetzt!");
        break;
    case WARNUNG_2:
    case WARNUNG_3:
        Set_Message_Title("Warnung");
        Fill_Message("Sonder- und Erdbebenlasten werden");
        Fill_Message(m == WARNUNG_2 ? "beim Gebrauchstauglichkeitsnachweis" : "beim Ermüdungsnachweis");
        Fill_Message("i.d.R. nicht angesetzt!");
        break;
    default:
        break;
    }
    if (block && m >= MELDUNG_A && m <= MELDUNG_K) {
        Fill_Message(" ");
        Fill_Message("------- WARNUNG: -------");
        Fill_Message(m == MELDUNG_A2 ? "Es sind mehr als eine" : "Es sind mehrere");
        Fill_Message(m == MELDUNG_A2 ? "Sonderlasteinwirkung" : many);
        Fill_Message("ausgewählt !?!");
        Fill_Message("-----------------------------");
    }
    Draw_Message();
}

const double* Snow(const double* plain, const double* snow)
{
    return UeberNN1000m == 1 ? snow : plain;
}

// The γ rows of DIN 1055-100 by the choice of the γ_G pair; false for a choice outside 0..2.
bool Din_Gamma(int choice, bool accidental, Quellen* q)
{
    const NachweisWerteSatz& w = NachweisWerte;
    if (choice < 0 || choice > 2) return false;
    const double* const sup[2][3] = {
        {w.DIN1045_gamma_sup1_linear_norm, w.DIN1045_gamma_sup1_linear_nor1, w.DIN1045_gamma_sup1_linear_nor2},
        {w.DIN1045_gamma_sup1_linear_spec, w.DIN1045_gamma_sup1_linear_spe1, w.DIN1045_gamma_sup1_linear_spe2}};
    const double* const inf[2][3] = {
        {w.DIN1045_gamma_inf1_linear_norm, w.DIN1045_gamma_inf1_linear_nor1, w.DIN1045_gamma_inf1_linear_nor2},
        {w.DIN1045_gamma_inf1_linear_spec, w.DIN1045_gamma_inf1_linear_spe1, w.DIN1045_gamma_inf1_linear_spe2}};
    q->sup = sup[accidental][choice];
    q->inf = inf[accidental][choice];
    return true;
}

bool Service_Psi(int comb, const double* X, const double* p0, const double* p1,
                 const double* p2, Quellen* q)
{
    return Serviceability_Psi_Rows(comb, X, p0, p1, p2, &q->lead, &q->acc);
}

// The source rows for the choice; false when it matches no row of the tables.
bool Choose(const NachweisTyp* t, int basis, int nA, int nE, int rule, int kind, int comb,
            int choice, Quellen* q, Meldung* m, bool* block, bool* fatigue)
{
    const NachweisWerteSatz& w = NachweisWerte;
    const double* psi0 = Snow(w.DIN1045_psi_0, w.DIN1045_psi_0snow);
    const double* psi1 = Snow(w.DIN1045_psi_1, w.DIN1045_psi_1snow);
    const double* psi2 = Snow(w.DIN1045_psi_2, w.DIN1045_psi_2snow);
    const int type = t->typnummer;
    const bool snow_rule = ExtremierungSonderschnee && basis == 0;
    *m = KEINE;
    *block = false;
    *fatigue = false;
    if (snow_rule) nA = nE = 0;
    if (rule == 1 && kind == 1) {
        if (snow_rule || nA > 0) {
            *m = MELDUNG_A;
            *block = nA > 1;
            q->lead = psi1, q->acc = psi2;
            return Din_Gamma(choice, true, q);
        }
        if (nE > 0) {
            *m = MELDUNG_E;
            *block = nE > 1;
            q->lead = psi2, q->acc = psi2;
            return Din_Gamma(choice, true, q);
        }
        if (t->kombinationsart == 1) {
            *q = {w.DIN1045_gamma_sup1_linear_mued, w.DIN1045_gamma_inf1_linear_mued,
                  w.DIN1045_psi_mued, w.DIN1045_psi_mued};
            return true;
        }
        if (type == 71 || type == 72 || type == 124) {
            *q = {w.DIN1045_gamma_sup1_linear_spec, w.DIN1045_gamma_inf1_linear_spec, psi1, psi2};
            return true;
        }
        if (type == 81 || type == 82) {
            *q = {w.DIN1045_gamma_sup1_linear_spec, w.DIN1045_gamma_inf1_linear_spec, psi2, psi2};
            return true;
        }
        q->lead = w.DIN1045_psi_X, q->acc = psi0;
        return Din_Gamma(choice, false, q);
    }
    if (rule == 1 && kind == 2) {
        if (snow_rule || nA > 0) *m = WARNUNG_1;
        q->sup = w.gamma_sup_gebrauch, q->inf = w.gamma_inf_gebrauch;
        return Service_Psi(comb, w.DIN1045_psi_X, psi0, psi1, psi2, q);
    }
    if (rule == 2 && kind == 1) {
        if (type == 43) {
            if (snow_rule || nA + nE > 0) *m = WARNUNG_3;
            *q = {w.Eurocode_gamma_sup1_gebrauch, w.Eurocode_gamma_inf1_gebrauch, w.Eurocode_psi_1,
                  w.Eurocode_psi_2};
            *fatigue = true;
            return true;
        }
        if (snow_rule || nA > 0) {
            *m = MELDUNG_A2;
            *block = nA > 1;
            *q = {w.Eurocode_gamma_sup1_spec, w.Eurocode_gamma_inf1_spec, w.Eurocode_psi_1,
                  w.Eurocode_psi_2};
            return true;
        }
        if (nE > 0) {
            *m = MELDUNG_E;
            *block = nE > 1;
            *q = {w.Eurocode_gamma_sup1_erdbeben, w.Eurocode_gamma_inf1_erdbeben,
                  w.Eurocode_psi_2_erdbeben, w.Eurocode_psi_2_erdbeben};
            return true;
        }
        if (type == 71 || type == 72 || type == 124 || type == 81 || type == 82 || type == 224) {
            *q = {w.Eurocode_gamma_sup1_spec, w.Eurocode_gamma_inf1_spec, w.Eurocode_psi_1,
                  w.Eurocode_psi_2};
            return true;
        }
        *q = {w.Eurocode_gamma_sup1_norm, w.Eurocode_gamma_inf1_norm, w.Eurocode_psi_X,
              w.Eurocode_psi_0};
        return true;
    }
    if (rule == 2 && kind == 2) {
        if (snow_rule || nA + nE > 0) *m = WARNUNG_2;
        q->sup = w.Eurocode_gamma_sup1_gebrauch, q->inf = w.Eurocode_gamma_inf1_gebrauch;
        return Service_Psi(comb, w.Eurocode_psi_X, w.Eurocode_psi_0, w.Eurocode_psi_1,
                           w.Eurocode_psi_2, q);
    }
    if (rule == 4) {
        if (snow_rule || nA > 0) {
            *m = MELDUNG_K;
            *block = nA > 1;
            *q = {w.DIN18800_gamma_sup1_spec, w.DIN18800_gamma_inf1_spec, w.DIN18800_psi_H,
                  w.DIN18800_psi_H};
        } else {
            *q = {w.DIN18800_gamma_sup1_norm, w.DIN18800_gamma_inf1_norm, w.DIN18800_psi_N,
                  w.DIN18800_psi_H};
        }
        return true;
    }
    if (rule == 8) {
        *q = {type == 1   ? w.gamma_altenorm_NCHW001_sup
              : type == 2 ? w.gamma_altenorm_NCHW002_sup
                          : w.gamma_altenorm_sup,
              w.gamma_altenorm_inf, w.DIN1045_psi_X, w.DIN1045_psi_X};
        return true;
    }
    return false;
}

}  // namespace

bool Serviceability_Psi_Rows(int combination, const double* X, const double* psi0,
                             const double* psi1, const double* psi2, const double** lead,
                             const double** acc)
{
    if (combination == 1) *lead = X, *acc = psi0;
    else if (combination == 2) *lead = psi1, *acc = psi2;
    else if (combination == 4) *lead = psi2, *acc = psi2;
    else return false;
    return true;
}

LastfallFaktorZeile* Build_Extremierung_Faktor_Rows(int basis, const NachweisKnoten* proof,
                                                    int* count, int rule, int kind,
                                                    int combination, int choice)
{
    if (count) *count = 0;
    const NachweisTyp* t = proof ? proof->typ : nullptr;
    if (!t) return nullptr;
    if (t->kombinationsregel == 16 || t->kombinationsregel == 32)
        return Build_Bruecken_Faktor_Rows(proof, count, 1);
    const UeberlagerungsTabelleSatz& u = UeberlagerungsTabelle;
    int nA = 0, nE = 0;
    if (basis == 0) {
        for (int32_t i = 0; u.einwirkungen && i < u.einwirkungAnzahl; ++i) {
            if (!u.einwirkungen[i].ausgewaehlt) continue;
            nA += u.einwirkungen[i].typcode == 99;
            nE += u.einwirkungen[i].typcode == 100;
        }
    } else {
        for (int32_t i = 0; u.lastfaelle && i < u.lastfallAnzahl; ++i) {
            const EinwirkungsZeile* a = u.lastfaelle[i].einwirkungZeile;
            if (!u.lastfaelle[i].ausgewaehlt || !a) continue;
            nA += a->typcode == 99;
            nE += a->typcode == 100;
        }
    }
    Quellen q;
    Meldung m;
    bool block, fatigue;
    if (!Choose(t, basis, nA, nE, rule, kind, combination, choice, &q, &m, &block, &fatigue))
        return nullptr;
    Show(m, block);
    int n = 0;
    LastfallFaktorZeile* rows =
        Build_Lastfall_Faktor_Rows(basis != 0, q.inf, q.sup, q.lead, q.acc, &n, 1);
    if (fatigue) {
        for (int i = 0; rows && i < n; ++i) {
            const EinwirkungsZeile* a = Find_Zeilen_Einwirkung(basis, rows[i].id);
            if (a && a->ermuedungsrelevant) rows[i].psiDom = rows[i].psiSub = 1.0;
        }
    } else if (t->typnummer == 81 || t->typnummer == 82 || t->typnummer == 224) {
        Apply_NAD_Psi_Auswahl(basis, rows, n);
    }
    if (count) *count = n;
    return rows;
}

// ---- Selection list ------------------------------------------------------------------------

namespace {

enum EntryKind { E_ACTION, E_CASE, E_IMPERFECTION, E_HEADING };

struct Entry {
    EntryKind kind;
    int row;
    int slot;  // column * 14 + line
};

const int kFont = 0x1002;
int g_bg = -1, g_sel = -1, g_grey = -1;
int g_offset = 0;  // the area's scroll offset at its last painting
int g_left = 0, g_top = 0, g_right = 0, g_bottom = 0;
int g_width_override = 0;  // the window's column width, 0 the kind's own

std::vector<Entry> Layout(void)
{
    const UeberlagerungsTabelleSatz& u = UeberlagerungsTabelle;
    std::vector<Entry> out;
    int slot = 0;
    if (AuswahlBasis == 0) {
        for (int32_t i = 0; u.einwirkungen && i < u.einwirkungAnzahl; ++i) {
            const int code = u.einwirkungen[i].typcode;
            if (AuswahlFilter == 1 && (code < 2 || code > 4)) continue;
            out.push_back({E_ACTION, i, slot++});
        }
        return out;
    }
    for (int32_t i = 0; u.lastfaelle && i < u.lastfallAnzahl; ++i)
        out.push_back({E_CASE, i, slot++});
    if (AuswahlListenModus == 2 && u.imperfektionen && u.imperfektionAnzahl > 0) {
        const int line = slot % AUSWAHL_ZEILEN;
        if (slot > 0 && (line == 0 || line >= 10))
            slot = (slot + AUSWAHL_ZEILEN - 1) / AUSWAHL_ZEILEN * AUSWAHL_ZEILEN;
        else if (slot > 0)
            ++slot;  // the empty line
        out.push_back({E_HEADING, 0, slot++});
        for (int32_t i = 0; i < u.imperfektionAnzahl; ++i)
            out.push_back({E_IMPERFECTION, i, slot++});
    }
    return out;
}

int32_t* Selected(const Entry& e)
{
    UeberlagerungsTabelleSatz& u = UeberlagerungsTabelle;
    switch (e.kind) {
    case E_ACTION: return &u.einwirkungen[e.row].ausgewaehlt;
    case E_CASE: return &u.lastfaelle[e.row].ausgewaehlt;
    case E_IMPERFECTION: return &u.imperfektionen[e.row].ausgewaehlt;
    default: return nullptr;
    }
}

const char* Label(const Entry& e)
{
    const UeberlagerungsTabelleSatz& u = UeberlagerungsTabelle;
    switch (e.kind) {
    case E_ACTION: return u.einwirkungen[e.row].etikett;
    case E_CASE: return u.lastfaelle[e.row].etikett;
    case E_IMPERFECTION: return u.imperfektionen[e.row].etikett;
    default: return "Imperfektionen:";
    }
}

// A selected load case of a permanent action shows whether it acts unfavourably.
bool Has_Symbol(const Entry& e)
{
    if (e.kind != E_CASE || AuswahlListenModus <= 0 || AuswahlRegelIndex == 3 ||
        AuswahlRegelIndex == 4)
        return false;
    const LastfallZeile& c = UeberlagerungsTabelle.lastfaelle[e.row];
    return c.ausgewaehlt && c.einwirkungZeile && c.einwirkungZeile->typcode == 1;
}

void Colours(void)
{
    if (g_bg >= 0) return;
    g_bg = Nearest_Color_Index(255, 251, 240);
    g_sel = Nearest_Color_Index(160, 224, 128);
    g_grey = Nearest_Color_Index(144, 144, 144);
}

bool Touches(int x1, int y1, int x2, int y2, int cx1, int cy1, int cx2, int cy2)
{
    return x1 <= cx2 && cx1 <= x2 && y1 <= cy2 && cy1 <= y2;
}

void Box(int x, int y, bool ticked, int colour)
{
    pxFgc(WHITE_CI);
    pxRect(x, y, x + 11, y + 11);
    pxFgc(colour);
    pxLine(x, y, x + 11, y);
    pxLine(x, y + 11, x + 11, y + 11);
    pxLine(x, y, x, y + 11);
    pxLine(x + 11, y, x + 11, y + 11);
    if (ticked) {
        pxLine(x + 2, y + 2, x + 9, y + 9);
        pxLine(x + 2, y + 9, x + 9, y + 2);
    }
}

}  // namespace

int Get_Auswahl_Spaltenbreite(void)
{
    if (g_width_override > 0) return g_width_override;
    const UeberlagerungsTabelleSatz& u = UeberlagerungsTabelle;
    const int label = AuswahlBasis == 0 ? u.einwirkungBreite : u.lastfallBreite;
    return label + (AuswahlListenModus > 0 ? 40 : 30);
}

void Draw_Auswahl_Liste(int x, int y, int cx1, int cy1, int cx2, int cy2)
{
    Colours();
    const bool clicked = !(cx1 == -1 && cy1 == -1 && cx2 == -1 && cy2 == -1);
    const int width = Get_Auswahl_Spaltenbreite();
    const std::vector<Entry> entries = Layout();
    Pop_RFont(kFont);
    bool symbols = false;
    int columns = 0;
    for (const Entry& e : entries) {
        const int x0 = x + (e.slot / AUSWAHL_ZEILEN) * width;
        const int y0 = y + (e.slot % AUSWAHL_ZEILEN) * AUSWAHL_ZEILENHOEHE;
        columns = e.slot / AUSWAHL_ZEILEN + 1;
        const char* label = Label(e);
        const int lw = Get_Text_Width(label);
        if (e.kind == E_HEADING) {
            pxFgc(BLACK_CI);
            pxText(x0 + 4, y0 + 12, label, -1);
            pxText(x0 + 5, y0 + 12, label, -1);
            continue;
        }
        int32_t* selected = Selected(e);
        if (clicked) {
            const int end = x0 + 20 + lw;
            if (Has_Symbol(e) && Touches(end + 4, y0, end + 16, y0 + 15, cx1, cy1, cx2, cy2) &&
                cx1 == cx2 && cy1 == cy2) {
                LastfallZeile& c = UeberlagerungsTabelle.lastfaelle[e.row];
                c.aktiv = c.aktiv ? 0 : 1;
            } else if (Touches(x0 + 4, y0, end, y0 + 15, cx1, cy1, cx2, cy2)) {
                *selected = *selected ? 0 : 1;
            }
        }
        const bool on = *selected != 0;
        pxFgc(on ? g_sel : g_bg);
        pxRect(x0 + 2, y0, x0 + width - 4, y0 + 15);
        Box(x0 + 4, y0 + 2, on, on ? BLACK_CI : g_grey);
        pxFgc(on ? BLACK_CI : g_grey);
        pxText(x0 + 20, y0 + 12, label, -1);
        if (Has_Symbol(e)) {
            symbols = true;
            const bool unfavourable = UeberlagerungsTabelle.lastfaelle[e.row].aktiv != 0;
            pxFgc(unfavourable ? RED_CI : GREEN_CI);
            pxText(x0 + 24 + lw, y0 + 12, unfavourable ? "\x18" : "\x19", -1);
        }
    }
    if (symbols) {
        static const char* kText[] = {"Das Symbol hinter den", "Eigengewichtslastfällen",
                                      "bedeutet:", "ungünstig wirkend", "günstig wirkend",
                                      "Sie können den aktuellen", "Zustand des Symbols durch",
                                      "Anklicken verändern."};
        const int tx = x + columns * width + 10;
        pxFgc(BLACK_CI);
        for (int i = 0; i < 8; ++i) pxText(tx, y + 12 + i * 14, kText[i], -1);
    }
    Push_RFont();
}

void Paint_Auswahl_Bereich(int value, int sx, int sy, int left, int top, int right, int bottom,
                           void* user)
{
    Colours();
    int v1, v2, v3, v4;
    pxQVwp(&v1, &v2, &v3, &v4);
    pxView(left, top, right, bottom);
    pxFgc(g_bg);
    pxRect(left, top, right, bottom);
    Draw_Auswahl_Liste(left - sx, top, -1, -1, -1, -1);
    pxView(v1, v2, v3, v4);
    g_offset = sx;
    g_left = left, g_top = top, g_right = right, g_bottom = bottom;
}

void Redraw_Auswahl_Liste(int left, int top, int right, int bottom)
{
    Paint_Auswahl_Bereich(0, g_offset, 0, left, top, right, bottom, nullptr);
}

void Select_Auswahl_Rechteck(int left, int top, int right, int bottom)
{
    const int x = M_XPOS, y = M_YPOS;
    int x2 = x, y2 = y;
    Drag_Rubber_Rectangle(x, y, &x2, &y2);
    int cx1 = x < x2 ? x : x2, cx2 = x < x2 ? x2 : x;
    int cy1 = y < y2 ? y : y2, cy2 = y < y2 ? y2 : y;
    if (cx2 - cx1 < 9 && cy2 - cy1 < 9) cx1 = cx2 = x, cy1 = cy2 = y;
    Colours();
    int v1, v2, v3, v4;
    pxQVwp(&v1, &v2, &v3, &v4);
    pxView(left, top, right, bottom);
    Draw_Auswahl_Liste(left - g_offset, top, cx1, cy1, cx2, cy2);
    pxView(v1, v2, v3, v4);
    Redraw_Auswahl_Liste(left, top, right, bottom);
}

namespace {

void Set_All(int mode)  // 1 all, 0 none, -1 invert
{
    for (const Entry& e : Layout())
        if (int32_t* s = Selected(e)) *s = mode < 0 ? !*s : mode;
    if (g_right > g_left) Redraw_Auswahl_Liste(g_left, g_top, g_right, g_bottom);
}

}  // namespace

void Auswahl_Alle(void) { Set_All(1); }
void Auswahl_Keine(void) { Set_All(0); }
void Auswahl_Invertieren(void) { Set_All(-1); }

void Show_Nicht_Erlaubt(const char* proof_name)
{
    Init_Message();
    Fill_Message("Rot dargestellte Listenelemente");
    Fill_Message("sind im aktuellen Nachweis");
    Fill_Message(Get_Trimmed_Copy(proof_name ? proof_name : ""));
    Fill_Message("nicht erlaubt!");
    Draw_Message();
}

// ---- Window --------------------------------------------------------------------------------

namespace {

enum {
    kRegel = 1, kBasis = 2, kKlasse = 3, kKombination = 4, kListe = 5, kWahl = 6,
    kStandard = 20, kAbbrechen = 30, kHilfe = 31, kErzeugen = 32
};
const int kWinW = 592, kWinH = 344;
FensterPlatz g_platz = {};

const char* kRegeln[6] = {"DIN 1055-100", "Eurocode", "DIN 18800", "alte Norm", "DIN 1072",
                          "Brückenbau"};
const char* kBasen[2] = {"Einwirkungen", "Lastfälle"};
const char* kKlassen[2] = {"Tragfähigkeit", "Gebrauchstauglichkeit"};
const char* kKombinationen[3] = {"selten", "häufig", "quasiständig"};
const char* kWahlen[3] = {"\xC0(G) = 1.00 / 1.35", "\xC0(G) = 0.90 / 1.10", "\xC0(G) = 0.95 / 1.05"};

int Index_Of_Bit(int word)
{
    for (int i = 0; i < 6; ++i)
        if (word == (1 << i)) return i;
    return 0;
}

struct Fenster {
    const NachweisTyp* t;
    int regel, basis, klasse, kombination, wahl;
    int listen[5];
    int text_liste;  // "Auswahl der ..." label
    int area;
    int al, at, ar, ab;  // the area on the screen
};

bool Rule_Offered(const NachweisTyp* t, int i)
{
    const bool bridge_type = t->kombinationsregel == 16 || t->kombinationsregel == 32;
    if (i >= 4 && !bridge_type) return false;
    return (t->kombinationsregeln & (1 << i)) != 0;
}

bool Kind_Offered(const NachweisTyp* t, int i) { return (t->nachweisklassen & (1 << i)) != 0; }
bool Comb_Offered(const NachweisTyp* t, int i) { return (t->kombinationsarten & (1 << i)) != 0; }

void Presets(Fenster& f, const ExtremierungsKnoten* rule)
{
    f.regel = Index_Of_Bit(rule->regel[0]);
    f.basis = rule->basis[0] ? 1 : 0;
    f.klasse = rule->klasse[0] == 2 ? 1 : 0;
    f.kombination = rule->kombination[0] == 4 ? 2 : rule->kombination[0] == 2 ? 1 : 0;
    f.wahl = rule->teilfaktorwahl[0] >= 0 && rule->teilfaktorwahl[0] <= 2 ? rule->teilfaktorwahl[0] : 0;
}

void Activities(const Fenster& f)
{
    const bool din_or_ec = f.regel == 0 || f.regel == 1;
    const bool bridge = (f.t->kombinationsregeln & 48) != 0;
    Change_Activity_PS(f.listen[1], bridge ? -1 : 1);
    Change_Activity_PS(f.listen[2], din_or_ec ? 1 : -1);
    Change_Activity_PS(f.listen[3], din_or_ec && f.klasse == 1 ? 1 : -1);
    Change_Activity_PS(f.listen[4], f.regel == 0 && f.klasse == 0 ? 1 : -1);
}

void Select_Rule_Rows(const ExtremierungsKnoten* rule, int basis)
{
    UeberlagerungsTabelleSatz& u = UeberlagerungsTabelle;
    auto in_rule = [rule](int32_t number) {
        for (int32_t k = 0; rule->zeilen && k < rule->zeilenAnzahl; ++k)
            if (rule->zeilen[k].id == number) return true;
        return false;
    };
    for (int32_t i = 0; u.einwirkungen && i < u.einwirkungAnzahl; ++i)
        u.einwirkungen[i].ausgewaehlt = basis == 0 && in_rule(u.einwirkungen[i].nummer);
    for (int32_t i = 0; u.lastfaelle && i < u.lastfallAnzahl; ++i) {
        LastfallZeile& c = u.lastfaelle[i];
        c.ausgewaehlt = basis != 0 ? in_rule(c.nummer)
                                   : c.einwirkungZeile && c.einwirkungZeile->ausgewaehlt;
    }
}

void List_Heading(Fenster& f, int x, int y)
{
    if (f.text_liste) Change_Activity_PS(f.text_liste, 0);
    f.text_liste = Draw_Funny_Text_to_PS(
        x, y,
        f.basis ? "Auswahl der an der Extremierung beteiligten Lastfälle"
                : "Auswahl der an der Extremierung beteiligten Einwirkungen",
        0x11000, 0);
}

void Redraw_List(Fenster& f)
{
    AuswahlBasis = f.basis;
    const int entries = static_cast<int>(Layout().size());
    const int columns = (entries + AUSWAHL_ZEILEN - 1) / AUSWAHL_ZEILEN;
    Resize_Origin_of_Scrollable_Area_PS(f.area, columns * Get_Auswahl_Spaltenbreite() + 200, f.ab - f.at);
    Redraw_Auswahl_Liste(f.al, f.at, f.ar, f.ab);
}

}  // namespace

int Edit_Extremierung_Generierung(NachweisKnoten* proof, ExtremierungsKnoten* rule)
{
    if (!proof || !proof->typ || !rule) return 0;
    Fenster f = {};
    f.t = proof->typ;
    Presets(f, rule);
    int x1, y1, x2, y2;
    Get_Fenster_Rahmen(&g_platz, kWinW, kWinH, &x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Generierung benutzerdefinierter Extremierungsvorschriften",
                      10, 1);
    const int ax = x1 + 10, bx = x1 + 140;
    Draw_Funny_Text_to_PS(ax, y1 + 40, "Überlagerungsregel:", 0x1000, 0);
    Draw_Funny_Text_to_PS(ax, y1 + 165, "Überlagerungsbasis:", 0x1000, 0);
    Draw_Funny_Text_to_PS(ax, y1 + 225, "Nachweistyp:", 0x1000, 0);
    Draw_Funny_Text_to_PS(bx, y1 + 40, "Kombinationstyp:", 0x1000, 0);
    Draw_Funny_Text_to_PS(bx, y1 + 200, "alle Einstellungen", 0x1000, 0);
    Draw_Funny_Text_to_PS(bx, y1 + 214, "auf Standard setzen", 0x1000, 0);
    f.listen[0] = Add_Stringlist_to_PS(ax, y1 + 45, kRegel, 12, 6, &f.regel);
    for (int i = 0; i < 6; ++i)
        Fill_Stringlist_of_PS(f.listen[0], Rule_Offered(f.t, i) ? BLACK_CI : RED_CI, kRegeln[i]);
    f.listen[1] = Add_Stringlist_to_PS(ax, y1 + 170, kBasis, 12, 2, &f.basis);
    for (int i = 0; i < 2; ++i) Fill_Stringlist_of_PS(f.listen[1], BLACK_CI, kBasen[i]);
    f.listen[2] = Add_Stringlist_to_PS(ax, y1 + 230, kKlasse, 12, 2, &f.klasse);
    for (int i = 0; i < 2; ++i)
        Fill_Stringlist_of_PS(f.listen[2], Kind_Offered(f.t, i) ? BLACK_CI : RED_CI, kKlassen[i]);
    f.listen[3] = Add_Stringlist_to_PS(bx, y1 + 45, kKombination, 12, 3, &f.kombination);
    for (int i = 0; i < 3; ++i)
        Fill_Stringlist_of_PS(f.listen[3], Comb_Offered(f.t, i) ? BLACK_CI : RED_CI,
                              kKombinationen[i]);
    f.listen[4] = Add_Stringlist_to_PS(bx, y1 + 120, kWahl, 12, 3, &f.wahl);
    for (int i = 0; i < 3; ++i) Fill_Stringlist_of_PS(f.listen[4], BLACK_CI, kWahlen[i]);
    Add_Single_Button_to_PS(bx, y1 + 222, 0, kStandard, "Standard", nullptr, 0);
    Add_Single_Button_to_PS(ax, y2 - 34, 0, kAbbrechen, "abbrechen", nullptr, 0);
    Set_Windows_Break_Button(kAbbrechen);
    Add_Help_to_PS(ax + 90, y2 - 34, 0, 0, 0, "XNCHW_UDEFEXTR");
    const int go = Add_Single_Button_to_PS(ax + 130, y2 - 34, 0, kErzeugen, "erzeugen", nullptr, 0);
    Set_Comment_to_Button_PS(go, "Extremierungstabelle\nentsprechend der\naktuellen Einstellungen\nerzeugen");
    const int lx1 = x1 + 280, ly1 = y1 + 50, lx2 = x2 - 10, ly2 = y2 - 30;
    List_Heading(f, lx1, y1 + 40);
    AuswahlBasis = f.basis;
    AuswahlListenModus = 0;
    const UeberlagerungsTabelleSatz& u = UeberlagerungsTabelle;
    g_width_override = (u.einwirkungBreite > u.lastfallBreite ? u.einwirkungBreite : u.lastfallBreite) + 30;
    Select_Rule_Rows(rule, f.basis);
    Add_Escape_Area_to_PS(lx1, ly1, lx2, ly2, kListe);
    f.area = Add_Scrollable_Area_to_PS(lx1, ly1, lx2, ly2, 0, 0, 0, 0, Paint_Auswahl_Bereich, nullptr, 0);
    f.al = lx1, f.at = ly1, f.ar = lx2, f.ab = ly2;
    Add_HSlider_to_Scrollable_Area(f.area, 0, 0, 0, 0);
    Activities(f);
    Activate_Prop_Sheet();
    Redraw_List(f);

    int previous_rule = f.regel, previous_kind = f.klasse, previous_comb = f.kombination;
    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == kAbbrechen) break;
        if (code == kRegel || code == kKlasse || code == kKombination) {
            int& value = code == kRegel ? f.regel : code == kKlasse ? f.klasse : f.kombination;
            int& previous = code == kRegel ? previous_rule : code == kKlasse ? previous_kind : previous_comb;
            const bool offered = code == kRegel   ? Rule_Offered(f.t, value)
                                 : code == kKlasse ? Kind_Offered(f.t, value)
                                                   : Comb_Offered(f.t, value);
            if (!offered) {
                Show_Nicht_Erlaubt(proof->name);
                value = previous;
            }
            previous = value;
            Activities(f);
            continue;
        }
        if (code == kBasis || code == kStandard) {
            if (code == kStandard) {
                Presets(f, rule);
                previous_rule = f.regel, previous_kind = f.klasse, previous_comb = f.kombination;
                UeberlagerungsTabelleSatz& t = UeberlagerungsTabelle;
                for (int32_t i = 0; t.einwirkungen && i < t.einwirkungAnzahl; ++i)
                    t.einwirkungen[i].ausgewaehlt = t.einwirkungen[i].typcode < 99;
                Activities(f);
            }
            List_Heading(f, lx1, y1 + 40);
            Redraw_List(f);
            continue;
        }
        if (code == kListe) {
            Select_Auswahl_Rechteck(f.al, f.at, f.ar, f.ab);
            continue;
        }
        if (code == kErzeugen) {
            if (!Rule_Offered(f.t, f.regel)) {
                Show_Nicht_Erlaubt(proof->name);
                continue;
            }
            rule->regel[0] = 1 << f.regel;
            rule->basis[0] = f.basis;
            rule->klasse[0] = f.klasse + 1;
            rule->kombination[0] = f.kombination == 0 ? 1 : 2 * f.kombination;
            rule->teilfaktorwahl[0] = f.wahl;
            std::free(rule->zeilen);
            rule->zeilen = nullptr;
            int n = 0;
            rule->zeilen = Build_Extremierung_Faktor_Rows(f.basis, proof, &n, rule->regel[0],
                                                          rule->klasse[0], rule->kombination[0],
                                                          f.wahl);
            rule->zeilenAnzahl = n;
            break;
        }
    }
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    g_platz.x = x1 + dx;
    g_platz.y = y1 + dy;
    g_width_override = 0;
    Undefine_Prop_Sheet();
    return 0;
}
