// Property pages of the actions editor: the controls of the action, folder, load-case and
// imperfection pages, showing and hiding them, and the dialogs for group texts and display options.
#include "nachweise/actions/einwirk_seiten.h"

#include <cstring>
#include <string>
#include <vector>

#include "nachweise/actions/einwirk_baum.h"
#include "nachweise/actions/einwirk_typen.h"
#include "platform/msvcrt/msvcrt.h"
#include "nachweise/actions/nchw_names.h"
#include "itools/tool_progress.h"
#include "juvlib/txt_readers.h"
#include "platform/zelkgrft/zelkgrft.h"
#include "platform/zelkwin/zelkwin.h"

// Starting values: no page shown, no protected objects (-1), and the lists of offered codes, each
// followed by its count, which must change together with the list. Code 999 ("aufteilen") is not
// among the load-case types and folder kinds offered at the start.
EinwirkFensterSatz EinwirkFenster = {0, 0, 0, {-1, -1, -1}, {0, 1, 2, 3, 4, 5}, 6, {1, 2}, 2,
                                     {0, 1, 2}, 3, SEITE_KEINE, 0, 0};
// Handles and edited values of all pages. The controls are given the addresses of these fields, so
// the record has to outlive them. The pages share nummer and name, which works because one page is
// shown at a time and each Show function refills them.
EinwirkSeitenSatz EinwirkSeiten;

// The index is the stored brueckentyp and also the position in the folder page's list. Reordering
// the texts would change the meaning of existing folders.
const char* const BrueckenOrdnerTypen[27] = {
    "Eigengewicht G1", "Eigengewicht G2", "Eigengewicht G3", "horizontaler Erddruck",
    "Vorspannung mit sofortigem Verbund", "Vorspannung mit nachträgl. Verbund",
    "wahrscheinliche Stützensenkung", "mögliche Stützensenkung", "Lagerwechsel",
    "alt. gleichmäßige Temperatur", "alt. ungleichmäßige Temperatur", "alternative Windlast",
    "Restflächenlast (p=3.0 kN/m2)", "Gehwegflächenlast (p=5.0 kN/m2)", "alternative Spur",
    "Hauptspur", "Flächenüberlast einer Hauptspur", "Tandem-Stellung einer Hauptspur",
    "alternative Erdbebenlast", "alternative Sonderlast", "Fahrzeug LM3",
    "alternative Eisenbahnlasttypen", "alternative UIC71-Stellungen",
    "alternative SW/0-Stellungen", "alternative SW/2-Stellungen", "verbundlose Vorspannung",
    "externe Vorspannung"};

namespace {

EinwirkSeitenSatz& S = EinwirkSeiten;
// Draw_Seiten_Text collects the handles here and Seitenflaeche_Loeschen switches them off when the
// page goes.
std::vector<int> g_texte;  // texts of the shown page
// Set by Add_Einwirkung_Seite alone but used by all pages for texts and clearing, so the other Add
// functions need the same x and y.
int g_x = 0, g_y = 0;      // offsets of the pages
// Folders listed in the load-case page's folder list, by position - 1.
std::vector<LastfallordnerKnoten*> g_lastfall_ordner;

// Activity 1 opens a control for input, 0 takes it off the page, and -1 marks one that belongs to
// the page but does not apply at the moment. The overload below does the same for a whole group of
// buttons.
void Aktivitaet(int handle, int activity) { Change_Activity_PS(handle, activity); }

template <size_t N>
void Aktivitaet(const int (&handles)[N], int activity)
{
    for (int h : handles) Change_Activity_PS(h, activity);
}

void Seitenflaeche_Loeschen(void)
{
    // The texts are switched off before the area is painted over, and the list is emptied so that
    // the next page starts with its own handles only.
    for (int h : g_texte) Change_Activity_PS(h, 0);
    g_texte.clear();
    pxFgc(GetJUVColor(-1));
    pxRect(g_x + 263, g_y + 73, g_x + 545, g_y + 518);
}

void Name_In_Feld(char* field, const char* stored)
{
    // Field size with the terminator: at most 30 characters of the stored name reach the page.
    Einwirk_Trim(stored, field, 31);
}

void Liste_Einwirkungen(int list)
{
    // Refills the list in the order of the actions, so that a list position equals the index from
    // Index_Of_Einwirkung, which the pages use as the selection.
    Truncate_Stringlist_of_PS(list, 0, 99);
    size_t total = 0;
    for (EinwirkungsKnoten* a = EinwirkungsListen.einwirkungErster; a; a = a->nachfolger) {
        char name[32], text[48];
        Einwirk_Trim(a->bezeichnung, name, sizeof name);
        // The buffer suffices: at most 11 characters of number, 2 of separator, 31 of name and the
        // terminator make 45 of 48.
        crt_sprintf(text, "%d: %s", a->nummer, name);
        total += std::strlen(text);
        // Caps the summed text length of the list. Stopping at the first action beyond it, instead
        // of skipping single ones, keeps the positions before it equal to the indices.
        if (total > 2950) break;
        Fill_Stringlist_of_PS(list, BLACK_CI, text);
    }
}

bool Unter_Ordner(const LastfallordnerKnoten* f, const LastfallordnerKnoten* outer)
{
    // Climbs from f through its parents; f itself counts as lying under outer. The guard ends the
    // climb after 10000 steps if the parent links form a ring.
    for (int guard = 0; f && guard < 10000; f = f->oberordner, ++guard)
        if (f == outer) return true;
    return false;
}

// Number and name of the shown object into their fields, both active.
void Kopf_Felder(int nummer_feld, int name_feld, int nummer, const char* name)
{
    // The values go into the shared fields first, because the controls read them from there when
    // they are refreshed.
    S.nummer = nummer;
    Name_In_Feld(S.name, name);
    for (int h : {nummer_feld, name_feld}) {
        Aktivitaet(h, 1);
        Refresh_Button_of_PS(h);
    }
}

void Setze_Loeschen(bool allowed) { EinwirkFenster.loeschen_erlaubt = allowed ? 1 : 0; }

}  // namespace

void Einwirk_Trim(const char* text, char* out, size_t size)
{
    // Removes blanks only, not tabs, at both ends. Null text gives an empty string. A longer text
    // is cut to size - 1 characters: "  Wind " with size 4 becomes "Win". Since out is cleared
    // before text is read, the two must be different buffers.
    if (!out || size == 0) return;
    out[0] = '\0';
    if (!text) return;
    while (*text == ' ') ++text;
    size_t n = std::strlen(text);
    while (n > 0 && text[n - 1] == ' ') --n;
    if (n >= size) n = size - 1;
    std::memcpy(out, text, n);
    out[n] = '\0';
}

const char* Ordnerart_Listentext(int art)
{
    // Short texts for the selection list; the listing uses the longer ones of Get_Ordnerart_Text.
    // Both know the same codes 0, 1, 2 and 999.
    switch (art) {
    case 0: return "allgemein additiv";
    case 1: return "allgemein alternativ";
    case 2: return "brückenbauspezifisch";
    case 999: return "aufteilen";
    default: return "?????";
    }
}

const char* Lastfalltyp_Listentext(int typ)
{
    switch (typ) {
    case 1: return "additiv";
    case 2: return "alternativ";
    case 999: return "aufteilen";
    default: return "?????";
    }
}

int Index_In_Liste(const int* list, int n, int code)
{
    for (int i = 0; i < n; ++i)
        if (list[i] == code) return i;
    // -1 means the code is not offered; the callers then fall back to the first entry.
    return -1;
}

void Draw_Seiten_Text(int x, int y, const char* text, int font, int state)
{
    // Page texts have to go through here. A text drawn directly would not be known to
    // Seitenflaeche_Loeschen and would stay active on the next page.
    g_texte.push_back(Draw_Funny_Text_to_PS(x, y, text, font, state));
}

// ---- controls ------------------------------------------------------------------------------

void Add_Einwirkung_Seite(int x, int y)
{
    // The offsets are kept for the Show functions, which place their texts relative to them.
    g_x = x;
    g_y = y;
    S.e_nummer = Add_Float_to_PS(x + 271, y + 101, 3, "%3.0f", 1, 19, &S.nummer);
    S.e_name = Add_Text_to_PS(x + 329, y + 101, EINWIRKUNG_NAME_LAENGE, 20, S.name);
    // Vertical offsets of the seven category and eleven type buttons. The button values are index
    // + 1, so kategorie runs from 1 to 7 and typ from 1 to 11.
    static const int ky[7] = {140, 155, 170, 185, 200, 215, 230};
    static const int ty[11] = {259, 273, 287, 304, 318, 332, 349, 366, 383, 400, 417};
    // Called before the labels are created, because they take their texts from
    // EinwirkungstypTexte: entries 0 to 6 for the categories, 7 to 17 for the types.
    Set_Einwirkungstyp_Texte(0);
    for (int k = 0; k < 7; ++k) {
        S.e_kategorie[k] = Add_Alternativ_Button_to_PS(x + 281, y + ky[k], RADIO_BUTTON_LAYOUT, 21,
                                                       k + 1, &S.kategorie);
        S.e_kat_text[k] = Add_Connected_Text_to_Button_of_PS(
            S.e_kategorie[k], x + 372 - 70, y + ky[k] + 11, EinwirkungstypTexte[k],
            k == 0 || k == 1 || k == 5 || k == 6);
    }
    for (int t = 0; t < 11; ++t) {
        S.e_typ[t] = Add_Alternativ_Button_to_PS(x + 281, y + ty[t], RADIO_BUTTON_LAYOUT, 22,
                                                 t + 1, &S.typ);
        S.e_typ_text[t] = Add_Connected_Text_to_Button_of_PS(
            S.e_typ[t], x + 372 - 70, y + ty[t] + 11, EinwirkungstypTexte[7 + t], t >= 6);
    }
    const EinwirkEditorEinstellungenSatz& e = EinwirkEditorEinstellungen;
    // Row for the next optional control. The load-duration controls move up to 453 when the
    // fatigue switch is absent and stand at 479 when it is present.
    int ey = 453;
    // 0 marks a control that was not created. Hide_Einwirkung_Seite and Show_Einwirkung_Seite test
    // for it before they touch these handles.
    S.e_ermuedung = S.e_ermuedung_info = S.e_kled_auto = S.e_kled = S.e_kled_info = 0;
    if (e.ermuedung_anzeigen) {
        S.e_ermuedung = Add_Logical_Button_to_PS(x + 281, y + 453, 23, &S.ermuedung);
        Add_Connected_Text_to_Button_of_PS(S.e_ermuedung, x + 300, y + 464,
                                           "Schwingungserzeugend nach EC2", 1);
        S.e_ermuedung_info = Add_Single_Button_to_PS(x + 500, y + 452, 0, 33, "i", nullptr, 0);
        Change_Activity_PS(S.e_ermuedung_info, -1);
        ey = 479;
    }
    if (e.kled_anzeigen) {
        S.e_kled_auto = Add_Logical_Button_to_PS(x + 331, y + ey, 42, &S.kled_auto);
        S.e_kled = Add_Stringlist_to_PS(x + 384, y + ey - 2, 37, 7, 5, &S.kled);
        // The list position is the stored kled value, so the order of KLED_Texte must match it.
        for (const char* k : KLED_Texte) Fill_Stringlist_of_PS(S.e_kled, BLACK_CI, k);
        S.e_kled_info = Add_Single_Button_to_PS(x + 500, y + ey - 1, 0, 38, "i", nullptr, 0);
        Change_Activity_PS(S.e_kled_info, -1);
    }
}

void Add_Lastfall_Seite(int x, int y)
{
    // The three lists stay empty here, as their content depends on the load case, its action and
    // the offered types; Show_Lastfall_Seite fills them on each call.
    S.l_nummer = Add_Float_to_PS(x + 272, y + 101, 4, "%4.0f", 1, 29, &S.nummer);
    S.l_name = Add_Text_to_PS(x + 328, y + 101, EINWIRKUNG_NAME_LAENGE, 30, S.name);
    S.l_einwirkung = Add_Stringlist_to_PS(x + 272, y + 164, 31, 29, 10, &S.l_einwirkung_wahl);
    S.l_keine = Add_Logical_Button_to_PS(x + 488, y + 145, 32, &S.l_keine_wert);
    S.l_ordner = Add_Stringlist_to_PS(x + 272, y + 210, 36, 29, 10, &S.l_ordner_wahl);
    S.l_typ = Add_Stringlist_to_PS(x + 350, y + 257, 34, 10, 10, &S.l_typ_wahl);
    // Button values 1 to 10 correspond to the stored gruppe. The labels show the whole slot with
    // its leading characters, unlike the dialog for the group texts, which skips them.
    for (int g = 0; g < 10; ++g) {
        S.l_gruppe[g] = Add_Alternativ_Button_to_PS(x + 276, y + 308 + 16 * g, RADIO_BUTTON_LAYOUT,
                                                    35, g + 1, &S.l_gruppe_wert);
        S.l_gruppe_text[g] = Add_Connected_Text_to_Button_of_PS(
            S.l_gruppe[g], x + 294, y + 319 + 16 * g, AlternativGruppenTexte[g], 1);
    }
}

void Add_Ordner_Seite(int x, int y)
{
    S.o_name = Add_Text_to_PS(x + 272, y + 101, ORDNER_NAME_LAENGE, 24, S.name);
    S.o_einwirkung = Add_Stringlist_to_PS(x + 272, y + 150, 25, 29, 6, &S.o_einwirkung_wahl);
    S.o_oberordner = Add_Stringlist_to_PS(x + 272, y + 250, 27, 29, 6, &S.o_oberordner_wahl);
    S.o_art = Add_Stringlist_to_PS(x + 272, y + 350, 26, 20, 4, &S.o_art_wahl);
    S.o_brueckentyp = Add_Stringlist_to_PS(x + 272, y + 400, 28, 29, 13, &S.o_brueckentyp_wahl);
    // The bridge types never change and are filled once; the other three lists of the page are
    // rebuilt for each folder.
    for (const char* t : BrueckenOrdnerTypen) Fill_Stringlist_of_PS(S.o_brueckentyp, BLACK_CI, t);
}

void Add_Imperfektion_Seite(int x, int y)
{
    S.i_nummer = Add_Float_to_PS(x + 272, y + 101, 4, "%4.0f", 1, 39, &S.nummer);
    S.i_name = Add_Text_to_PS(x + 328, y + 101, EINWIRKUNG_NAME_LAENGE, 40, S.name);
    // The values 1 and 2 are the stored typ. Value 2 opens the eigenform, eccentricity, creep and
    // table inputs in Show_Imperfektion_Seite.
    S.i_typ[0] = Add_Alternativ_Button_to_PS(x + 276, y + 150, RADIO_BUTTON_LAYOUT, 41, 1, &S.i_typ_wert);
    Add_Connected_Text_to_Button_of_PS(S.i_typ[0], x + 294, y + 161, "manuell", 1);
    S.i_typ[1] = Add_Alternativ_Button_to_PS(x + 276, y + 166, RADIO_BUTTON_LAYOUT, 41, 2, &S.i_typ_wert);
    Add_Connected_Text_to_Button_of_PS(S.i_typ[1], x + 294, y + 177, "Eigenwert", 1);
    S.i_eigenform = Add_Float_to_PS(x + 480, y + 220, 5, "%5.0f", 1, 44, &S.eigenform);
    S.i_ausmitte = Add_Float_to_PS(x + 480, y + 250, 5, "%5.2f", 1, 45, &S.ausmitte);
    S.i_kriechzahl = Add_Float_to_PS(x + 480, y + 270, 5, "%5.2f", 1, 46, &S.kriechzahl);
    S.i_tabelle = Add_Tabel_to_PS(8, 99);
    S.i_spalte_lastfall = Add_Doub_Column_to_Tabel(S.i_tabelle, x + 280, y + 320, 4, "%4.0f");
    S.i_spalte_faktor = Add_Doub_Column_to_Tabel(S.i_tabelle, x + 330, y + 320, 5, "%5.3f");
    // Both columns report the same code, so an edit in either one is handled alike.
    Set_Tabel_Column_ReturnCode(S.i_spalte_lastfall, 47);
    Set_Tabel_Column_ReturnCode(S.i_spalte_faktor, 47);
}

void Refresh_Einwirkung_Labels(void)
{
    // The label handles are only usable while the window exists. Has to run after each change of
    // the type or group texts, as Edit_AlternativGruppenTexte does.
    if (!EinwirkFenster.offen) return;
    for (int k = 0; k < 7; ++k) Set_Connected_Text_of_Button_PS(S.e_kat_text[k], EinwirkungstypTexte[k]);
    for (int t = 0; t < 11; ++t)
        Set_Connected_Text_of_Button_PS(S.e_typ_text[t], EinwirkungstypTexte[7 + t]);
    for (int g = 0; g < 10; ++g)
        Set_Connected_Text_of_Button_PS(S.l_gruppe_text[g], AlternativGruppenTexte[g]);
}

// ---- hiding --------------------------------------------------------------------------------

void Hide_Einwirkung_Seite(void)
{
    // Called through Hide_Einwirk_Seiten, which also resets the page number; called directly,
    // seite would still name this page.
    Aktivitaet(S.e_nummer, 0);
    Aktivitaet(S.e_name, 0);
    Aktivitaet(S.e_kategorie, 0);
    Aktivitaet(S.e_typ, 0);
    // The optional controls may not exist, and a handle of 0 must not be passed on.
    for (int h : {S.e_ermuedung, S.e_ermuedung_info, S.e_kled_auto, S.e_kled, S.e_kled_info})
        if (h) Aktivitaet(h, 0);
    Seitenflaeche_Loeschen();
    // The current pointer is non-null only while its page is shown; the dialogs below use this to
    // decide whether to redraw.
    EinwirkungsListen.einwirkungAktuell = nullptr;
}

void Hide_Ordner_Seite(void)
{
    for (int h : {S.o_name, S.o_einwirkung, S.o_oberordner, S.o_art, S.o_brueckentyp}) Aktivitaet(h, 0);
    Seitenflaeche_Loeschen();
    EinwirkungsListen.ordnerAktuell = nullptr;
}

void Hide_Lastfall_Seite(void)
{
    for (int h : {S.l_nummer, S.l_name, S.l_einwirkung, S.l_keine, S.l_ordner, S.l_typ}) Aktivitaet(h, 0);
    // The group buttons are a separate array and take the overload for groups; their connected
    // texts are not switched here.
    Aktivitaet(S.l_gruppe, 0);
    Seitenflaeche_Loeschen();
    EinwirkungsListen.lastfallAktuell = nullptr;
}

void Hide_Imperfektion_Seite(void)
{
    for (int h : {S.i_nummer, S.i_name, S.i_eigenform, S.i_ausmitte, S.i_kriechzahl, S.i_tabelle})
        Aktivitaet(h, 0);
    Aktivitaet(S.i_typ, 0);
    Seitenflaeche_Loeschen();
    EinwirkungsListen.imperfektionAktuell = nullptr;
}

void Hide_Einwirk_Seiten(void)
{
    // The page number selects the one page that is shown. Without a page the area is still
    // cleared, so leftover texts go in that case too.
    switch (EinwirkFenster.seite) {
    case SEITE_EINWIRKUNG: Hide_Einwirkung_Seite(); break;
    case SEITE_ORDNER: Hide_Ordner_Seite(); break;
    case SEITE_LASTFALL: Hide_Lastfall_Seite(); break;
    case SEITE_IMPERFEKTION: Hide_Imperfektion_Seite(); break;
    default: Seitenflaeche_Loeschen(); break;
    }
    EinwirkFenster.seite = SEITE_KEINE;
}

// ---- action page ---------------------------------------------------------------------------

void Show_Einwirkung_Seite(EinwirkungsKnoten* a)
{
    if (!a) return;
    // Hiding comes first: it clears the current pointer of the old page, which may be the same
    // kind of page, so the new pointer has to be set afterwards.
    Hide_Einwirk_Seiten();
    EinwirkungsListen.einwirkungAktuell = a;
    EinwirkFenster.seite = SEITE_EINWIRKUNG;
    Set_Aktuelle_Einwirk_Auswahl(a->id, -1, -1);
    // Copies of the action's values for the bound controls; an edit changes these copies, not the
    // action itself.
    S.kategorie = a->kategorie;
    S.typ = a->typ;
    S.ermuedung = a->ermuedungsrelevant;
    S.kled_auto = a->kled_automatisch;
    S.kled = a->kled;
    Kopf_Felder(S.e_nummer, S.e_name, a->nummer, a->bezeichnung);
    const int norm = EinwirkungsListen.darstellungsnorm;
    const int k = a->kategorie;
    // Categories 1 and 2 are open in every display. Display 5 adds 5 and 6 and takes the rest off
    // the page. Display 0 opens all seven, 1 and 2 add category 6, 3 adds category 4, and 4 adds
    // none; there the others stay visible but closed.
    for (int i = 1; i <= 7; ++i) {
        int act;
        if (i <= 2) act = 1;
        else if (norm == 5) act = i == 5 || i == 6 ? 1 : 0;
        else if (i == 3 || i == 5 || i == 7) act = norm == 0 ? 1 : -1;
        else if (i == 4) act = norm == 0 || norm == 3 ? 1 : -1;
        else act = norm <= 2 ? 1 : -1;
        Aktivitaet(S.e_kategorie[i - 1], act);
    }
    // The types depend on display and category. In display 0 category 2 opens all eleven, while
    // category 4 opens only 9 to 11. Display 1 opens 1, 2, 3, 7, 8 and 11 unless the category is 1
    // or 6. Display 5 takes all types off the page, the remaining displays close them.
    for (int t = 1; t <= 11; ++t) {
        int act;
        if (norm == 5) act = 0;
        else if (norm == 0) act = (t <= 8 ? k == 2 : (k == 2 || k == 4)) ? 1 : -1;
        else if (norm == 1) {
            const bool offered = t == 1 || t == 2 || t == 3 || t == 7 || t == 8 || t == 11;
            act = offered && k != 1 && k != 6 ? 1 : -1;
        } else act = -1;
        Aktivitaet(S.e_typ[t - 1], act);
    }
    if (S.e_ermuedung) {
        Aktivitaet(S.e_ermuedung, 1);
        Aktivitaet(S.e_ermuedung_info, 1);
    }
    if (S.e_kled_auto) {
        Aktivitaet(S.e_kled_auto, 1);
        // The duration class can be chosen by hand only while the automatic one is off.
        Aktivitaet(S.e_kled, S.kled_auto ? -1 : 1);
        Aktivitaet(S.e_kled_info, 1);
    }
    const int x = g_x, y = g_y;
    Draw_Seiten_Text(x + 271, y + 90, "Einwirkung   (Nummer und Bezeichnung)", 0x1000, 0);
    Draw_Seiten_Text(x + 271, y + 132, "Einwirkung", 0x11000, 0);
    // The bridge explanation stands where the type buttons were, which display 5 has taken off the
    // page above.
    if (norm == 5) {
        static const char* const t[] = {"Bei den Nachweisen im Brückenbau",
                                        "nach EC2-2, FB101/102 und DIN 1072/4227",
                                        "werden die überlagerungstechnischen",
                                        "Eigenschaften der Lastfälle allein",
                                        "über die Lastfallordner und deren",
                                        "brückenbauspezifischen Typisierungen", "gesteuert."};
        for (int i = 0; i < 7; ++i) Draw_Seiten_Text(x + 281, y + 300 + 15 * i, t[i], 0x1000, 0);
    } else if (norm == 0) {
        // The headings follow the buttons beneath them: state 0 when the category opens the types,
        // 1 when it does not.
        Draw_Seiten_Text(x + 281, y + 252, "Nutzlast:", 0x1000, k == 2 ? 0 : 1);
        Draw_Seiten_Text(x + 281, y + 300, "Verkehrslast:", 0x1000, k == 2 ? 0 : 1);
    } else if (norm == 1) {
        Draw_Seiten_Text(x + 281, y + 252, "Nutzlast", 0x1000, k == 1 || k == 6 ? 1 : 0);
        Draw_Seiten_Text(x + 281, y + 440, "nicht gekennzeichnete", 0x1000, 0);
    }
    // Deletion needs both: the flag that forbids it is clear and the action is not the protected
    // one. The slots of geschuetzt are 0 for the action, 1 for the load case and 2 for the
    // imperfection.
    Setze_Loeschen(!(EinwirkFenster.flags & 0x2) && a->id != EinwirkFenster.geschuetzt[0]);
}

// ---- folder page ---------------------------------------------------------------------------

void Show_Ordner_Seite(LastfallordnerKnoten* f)
{
    if (!f) return;
    Hide_Einwirk_Seiten();
    EinwirkungsListen.ordnerAktuell = f;
    EinwirkFenster.seite = SEITE_ORDNER;
    Set_Aktuelle_Einwirk_Auswahl(f->einwirkung ? f->einwirkung->id : -1, -1, -1);
    Name_In_Feld(S.name, f->bezeichnung);
    Aktivitaet(S.o_name, 1);
    Refresh_Button_of_PS(S.o_name);
    Liste_Einwirkungen(S.o_einwirkung);
    // Fits the list because Liste_Einwirkungen fills it in index order.
    S.o_einwirkung_wahl = Index_Of_Einwirkung(f->einwirkung);
    Aktivitaet(S.o_einwirkung, 1);
    // Parents: none, then every folder of the same action outside this folder's subtree.
    Truncate_Stringlist_of_PS(S.o_oberordner, 0, 99);
    Fill_Stringlist_of_PS(S.o_oberordner, Nearest_Color_Index(0, 170, 0), "kein Lastfallordner");
    // Position 0 is the entry for no parent and stays selected unless the parent turns up in the
    // loop.
    S.o_oberordner_wahl = 0;
    int pos = 0;
    size_t total = 0;
    for (LastfallordnerKnoten* o = EinwirkungsListen.ordnerErster; o; o = o->nachfolger) {
        // laufnummer serves here as the list position, 0 for folders that are not listed. It
        // replaces the numbering used for publication, which Publish_Einwirkungen therefore
        // renews.
        o->laufnummer = 0;
        // Leaving out the folder itself and everything below it keeps the user from closing a ring
        // of parents.
        if (o->einwirkung != f->einwirkung || Unter_Ordner(o, f)) continue;
        char name[32];
        Einwirk_Trim(o->bezeichnung, name, sizeof name);
        total += std::strlen(name);
        if (total > 2950) continue;
        o->laufnummer = ++pos;
        Fill_Stringlist_of_PS(S.o_oberordner, BLACK_CI, name);
        if (o == f->oberordner) S.o_oberordner_wahl = pos;
    }
    Aktivitaet(S.o_oberordner, 1);
    Truncate_Stringlist_of_PS(S.o_art, 0, 10);
    const EinwirkFensterSatz& w = EinwirkFenster;
    for (int i = 0; i < w.n_ordnerarten; ++i)
        Fill_Stringlist_of_PS(S.o_art, BLACK_CI, Ordnerart_Listentext(w.ordnerarten[i]));
    // A kind that is not offered shows as the first offered one, for example 999 as "allgemein
    // additiv" with the starting list. The folder keeps its stored art; only the page values are
    // set.
    int chosen = Index_In_Liste(w.ordnerarten, w.n_ordnerarten, f->art);
    if (chosen < 0) chosen = 0;
    int art = w.n_ordnerarten > 0 ? w.ordnerarten[chosen] : f->art;
    S.o_art_wahl = chosen;
    if (EinwirkungsListen.darstellungsnorm == 5) {
        // The kind is fixed: its text stands in the list's place, the list takes no input.
        art = 2;
        Aktivitaet(S.o_art, 0);
        Draw_Seiten_Text(g_x + 272, g_y + 362, "brückenbauspezifisch", 0x1000, 0);
    } else {
        Aktivitaet(S.o_art, 1);
    }
    // A type outside 0 to 26 would select a missing list entry, so the first one is shown instead.
    S.o_brueckentyp_wahl = f->brueckentyp >= 0 && f->brueckentyp <= 26 ? f->brueckentyp : 0;
    // The bridge type only matters for kind 2, either chosen or imposed by display 5.
    Aktivitaet(S.o_brueckentyp, art == 2 ? 1 : 0);
    Draw_Seiten_Text(g_x + 272, g_y + 90, "Lastfallordnerbezeichnung", 0x1000, 0);
    Draw_Seiten_Text(g_x + 272, g_y + 140, "gehört zur Einwirkung", 0x1000, 0);
    Draw_Seiten_Text(g_x + 272, g_y + 240, "in Lastfallordner", 0x1000, 0);
    // The same rule as in the listing: within a parent folder the parent decides the
    // superposition, so the page refers to it by name; without a parent the folder is additive.
    if (f->oberordner) {
        char name[32];
        Einwirk_Trim(f->oberordner->bezeichnung, name, sizeof name);
        Draw_Seiten_Text(g_x + 272, g_y + 500, "siehe", 0x1000, 0);
        Draw_Seiten_Text(g_x + 310, g_y + 500, name, 0x1000, 0);
    } else {
        Draw_Seiten_Text(g_x + 272, g_y + 500, "additiv", 0x1000, 0);
    }
    // Folders have no protected id, so the flag alone decides.
    Setze_Loeschen(!(EinwirkFenster.flags & 0x400));
}

// ---- load-case page ------------------------------------------------------------------------

void Show_Lastfall_Seite(LastfallKnoten* c)
{
    if (!c) return;
    Hide_Einwirk_Seiten();
    EinwirkungsListen.lastfallAktuell = c;
    EinwirkFenster.seite = SEITE_LASTFALL;
    Set_Aktuelle_Einwirk_Auswahl(c->einwirkung ? c->einwirkung->id : -1, c->id, -1);
    const EinwirkFensterSatz& w = EinwirkFenster;
    const int norm = EinwirkungsListen.darstellungsnorm;
    Kopf_Felder(S.l_nummer, S.l_name, c->nummer, c->bezeichnung);
    Liste_Einwirkungen(S.l_einwirkung);
    // Without an action the selection rests on the first entry while the list is closed; the
    // switch for "keine" tells the two cases apart.
    S.l_einwirkung_wahl = c->einwirkung ? Index_Of_Einwirkung(c->einwirkung) : 0;
    Aktivitaet(S.l_einwirkung, c->einwirkung ? 1 : -1);
    S.l_keine_wert = c->einwirkung ? 0 : 1;
    // With flag 0x80 a load case that has an action cannot be detached here, whereas one without
    // an action can still be assigned.
    Aktivitaet(S.l_keine, (w.flags & 0x80) && c->einwirkung ? -1 : 1);
    Truncate_Stringlist_of_PS(S.l_ordner, 0, 99);
    Fill_Stringlist_of_PS(S.l_ordner, Nearest_Color_Index(0, 170, 0), "kein Lastfallordner");
    // Filled in step with the list, so that Lastfall_Ordner_An can turn a position back into a
    // folder. Positions start at 1 because 0 is the entry for no folder.
    g_lastfall_ordner.clear();
    S.l_ordner_wahl = 0;
    for (LastfallordnerKnoten* o = EinwirkungsListen.ordnerErster; o; o = o->nachfolger) {
        // All folders of the load case's action are offered, nested ones included; without an
        // action the list has only its first entry.
        if (!c->einwirkung || o->einwirkung != c->einwirkung) continue;
        char name[32];
        Einwirk_Trim(o->bezeichnung, name, sizeof name);
        Fill_Stringlist_of_PS(S.l_ordner, BLACK_CI, name);
        g_lastfall_ordner.push_back(o);
        if (o == c->ordner) S.l_ordner_wahl = (int)g_lastfall_ordner.size();
    }
    Aktivitaet(S.l_ordner, !c->einwirkung || (w.flags & 0x400) ? -1 : 1);
    Truncate_Stringlist_of_PS(S.l_typ, 0, 10);
    // Stays at the first offered type when the stored typ is not in the list.
    S.l_typ_wahl = 0;
    for (int i = 0; i < w.n_lastfalltypen; ++i) {
        Fill_Stringlist_of_PS(S.l_typ, BLACK_CI, Lastfalltyp_Listentext(w.lastfalltypen[i]));
        const int t = w.lastfalltypen[i];
        if (t == c->typ && (t == 1 || t == 2 || t == 999)) S.l_typ_wahl = i;
    }
    // Follows the type displayed, not the stored one: typ 999 with the offered types 1 and 2 shows
    // "additiv", and the group buttons stay closed.
    const int typ = w.n_lastfalltypen > 0 ? w.lastfalltypen[S.l_typ_wahl] : c->typ;
    const bool im_ordner = c->einwirkung && c->ordner;
    // Inside a folder the folder's kind replaces the load case's type, and in display 5 only
    // folders count, so both cases take the type list off the page.
    Aktivitaet(S.l_typ, norm == 5 || im_ordner ? 0 : c->einwirkung ? 1 : -1);
    S.l_gruppe_wert = c->gruppe;
    // The groups need an alternative load case directly under an action. Without an action they
    // are closed, in a folder or in display 5 they leave the page.
    int g_act;
    if (!c->einwirkung) g_act = norm == 5 ? 0 : -1;
    else if (im_ordner || norm == 5) g_act = 0;
    else g_act = typ == 2 ? 1 : -1;
    Aktivitaet(S.l_gruppe, g_act);
    const int x = g_x, y = g_y;
    Draw_Seiten_Text(x + 272, y + 90, "Lastfall   (Nummer und Bezeichnung)", 0x1000, 0);
    Draw_Seiten_Text(x + 272, y + 132, "Lastfall", 0x11000, 0);
    Draw_Seiten_Text(x + 272, y + 158, "gehört zur Einwirkung", 0x1000, 0);
    Draw_Seiten_Text(x + 272, y + 204, "in Lastfallordner", 0x1000, 0);
    Draw_Seiten_Text(x + 505, y + 156, "keine", 0x1000, 0);
    // Three cases: in a folder the page names it as the source of the type; otherwise display 5
    // warns that the load case is not considered, and the other displays label the type and group
    // controls.
    if (!c->einwirkung || !c->ordner) {
        if (norm == 5) {
            static const char* const t[] = {"Ein Lastfall, der keinem brückenbau-",
                                            "spezifischen Lastfallordner zugeordnet",
                                            "ist, kann bei den Nachweisen nicht",
                                            "berücksichtigt werden!"};
            for (int i = 0; i < 4; ++i) Draw_Seiten_Text(x + 272, y + 280 + 15 * i, t[i], 0x1000, 0);
        } else {
            Draw_Seiten_Text(x + 272, y + 300, "Gruppenzuordnung", 0x1000, 0);
            Draw_Seiten_Text(x + 272, y + 268, "Lastfalltyp:", 0x1000, 0);
        }
    } else {
        char name[32];
        Einwirk_Trim(c->ordner->bezeichnung, name, sizeof name);
        Draw_Seiten_Text(x + 272, y + 268, "Lastfalltyp siehe Ordner", 0x1000, 0);
        Draw_Seiten_Text(x + 300, y + 284, name, 0x1000, 0);
    }
    Setze_Loeschen(!(w.flags & 0x4) && c->id != w.geschuetzt[1]);
}

LastfallordnerKnoten* Lastfall_Ordner_An(int position)
{
    // Position 0, "kein Lastfallordner", and positions beyond the list give null. The answer comes
    // from the last call of Show_Lastfall_Seite, so after a change to the folders the page has to
    // be shown again first.
    return position >= 1 && position <= (int)g_lastfall_ordner.size()
               ? g_lastfall_ordner[(size_t)position - 1]
               : nullptr;
}

// ---- imperfection page ---------------------------------------------------------------------

void Show_Imperfektion_Seite(ImperfektionsKnoten* imp)
{
    if (!imp) return;
    Hide_Einwirk_Seiten();
    EinwirkungsListen.imperfektionAktuell = imp;
    EinwirkFenster.seite = SEITE_IMPERFEKTION;
    Set_Aktuelle_Einwirk_Auswahl(-1, -1, imp->id);
    S.i_typ_wert = imp->typ;
    S.eigenform = imp->eigenform;
    S.ausmitte = imp->ausmitte;
    S.kriechzahl = imp->kriechzahl;
    Kopf_Felder(S.i_nummer, S.i_name, imp->nummer, imp->bezeichnung);
    // Bit mask of the permitted types: 1 opens "manuell", 2 opens "Eigenwert", 3 both.
    const int erlaubt = EinwirkEditorEinstellungen.zulaessige_imperfektionstypen;
    Aktivitaet(S.i_typ[0], erlaubt & 1 ? 1 : -1);
    Aktivitaet(S.i_typ[1], erlaubt & 2 ? 1 : -1);
    const bool eigenwert = imp->typ == 2;
    for (int h : {S.i_eigenform, S.i_ausmitte, S.i_kriechzahl, S.i_tabelle}) {
        Aktivitaet(h, eigenwert ? 1 : -1);
        // The table is left out of the refresh, since its content is not bound to a field but
        // written row by row below.
        if (h != S.i_tabelle) Refresh_Button_of_PS(h);
    }
    // Emptied first, or rows of a longer imperfection shown before would remain below the new
    // ones.
    Destroy_Tabel_Contents(S.i_tabelle);
    for (int r = 0; r < imp->anzahl; ++r) {
        Fill_Doub_Column_of_Tabel(S.i_spalte_lastfall, r, imp->eintraege[r].lastfall);
        Fill_Doub_Column_of_Tabel(S.i_spalte_faktor, r, imp->eintraege[r].faktor);
    }
    const int x = g_x, y = g_y;
    Draw_Seiten_Text(x + 272, y + 90, "Imperfektion   (Nummer und Bezeichnung)", 0x1000, 0);
    Draw_Seiten_Text(x + 272, y + 132, "Imperfektion", 0x11000, 0);
    Draw_Seiten_Text(x + 272, y + 145, "Imperfektionstyp", 0x1000, 0);
    static const char* const t[] = {"Knickform zur Berücksichtigung", "des Kriechens im Stahlbetonbau",
                                    "ausgewählte Eigenform  . . . . . . .", "zusätzliche Ausmitte für",
                                    "Knickfigur in m  . . . . . . . . . . . . . .",
                                    "Kriechzahl für Dauerlast . . . . . . .", "Lastfall", "Faktor",
                                    "Lastkollektiv, das", "die kriecherzeugende",
                                    "Dauerlast repräsentiert"};
    // The texts belong to the eigenvalue inputs and are drawn in state 1 when those are closed.
    for (int i = 0; i < 11; ++i)
        Draw_Seiten_Text(x + 272, y + 200 + 14 * i, t[i], 0x1000, eigenwert ? 0 : 1);
    Setze_Loeschen(!(EinwirkFenster.flags & 0x8) && imp->id != EinwirkFenster.geschuetzt[2]);
}

// ---- dialogs -------------------------------------------------------------------------------

namespace {
// -1 marks a dialog that has not been opened yet; each dialog keeps its own centre.
int g_gruppen_mx = -1, g_gruppen_my = -1, g_optionen_mx = -1, g_optionen_my = -1;
}  // namespace

void Einwirk_Blatt_Rahmen(int* mx, int* my, int w, int h, int* x1, int* y1, int* x2, int* y2)
{
    // Only mx is tested, my is set along with it. With a screen 1280 wide and w = 386 the centre
    // is 640 and the frame runs from 447 to 833.
    if (*mx < 0) {
        *mx = NPIXEL_X / 2;
        *my = NPIXEL_Y / 2;
    }
    *x1 = *mx - w / 2;
    *y1 = *my - h / 2;
    *x2 = *x1 + w;
    *y2 = *y1 + h;
    Check_Prop_Sheet_Frames(x1, y1, x2, y2);
}

void Edit_AlternativGruppenTexte(void)
{
    int x1, y1, x2, y2;
    Einwirk_Blatt_Rahmen(&g_gruppen_mx, &g_gruppen_my, 386, 236, &x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Bezeichnungen der alternativen Gruppen", 10, 1);
    const int table = Add_Tabel_to_PS(10, 10);
    const int letters = Add_Text_Column_to_Tabel(table, x1 + 10, y1 + 30, 2);
    const int texts = Add_Text_Column_to_Tabel(table, x1 + 40, y1 + 30, 40);
    Set_Tabel_Column_ReturnCode(texts, 3);
    for (int g = 0; g < 10; ++g) {
        char letter[2] = {static_cast<char>('A' + g), 0};
        Fill_Text_Column_of_Tabel(letters, g, letter);
        // The dialog shows the text without the three leading characters of the slot, which are
        // not for editing.
        Fill_Text_Column_of_Tabel(texts, g, AlternativGruppenTexte[g] + 3);
    }
    const int cancel = Add_Cancel_Button_to_PS(x1 + 10, y2 - 34, 2);
    Add_Help_to_PS(x1 + 180, y2 - 34, 0, 0, 0, "XEINW_ALTGROUPTEXT");
    Add_OK_Button_to_PS(x2 - 50, y2 - 34, 1);
    Set_Windows_Break_Button(2);
    Activate_Prop_Sheet();
    Move_Mouse_Cursor_to_Button_of_PS(cancel);
    int code;
    // Edits in the text column return 3 and keep the dialog running; only OK (1) and cancel or the
    // window's break button (2) leave it.
    while ((code = Edit_Prop_Sheet()) != 1 && code != 2) {
    }
    // The table has to be read before Undefine_Prop_Sheet removes it. After cancel the stored
    // texts are untouched.
    if (code == 1) {
        for (int g = 0; g < 10; ++g) {
            char text[64];
            Einwirk_Trim(Get_Text_Column_of_Tabel(texts, g), text, ALTERNATIV_TEXT_MAX + 1);
            Set_Alternativ_Gruppen_Text(g, text);
            // The whole slot must fit into 250 pixels of the small font.
            char* slot = AlternativGruppenTexte[g];
            // Shortens from the end one character at a time. The three leading characters count
            // towards the width but are never cut, so the text after them can at worst become
            // empty.
            int n = (int)std::strlen(slot);
            while (n > 3 && Get_Text_Width_In_Font(slot, 0x1002) > 250) slot[--n] = '\0';
        }
    }
    Undefine_Prop_Sheet();
    // The page behind is updated only once the dialog is gone. Passing the current load case is
    // possible although the page is hidden first: the pointer is handed over by value before
    // hiding clears it.
    if (code == 1) {
        Refresh_Einwirkung_Labels();
        if (EinwirkungsListen.lastfallAktuell) Show_Lastfall_Seite(EinwirkungsListen.lastfallAktuell);
    }
}

void Edit_Darstellungsoptionen(void)
{
    int x1, y1, x2, y2;
    Einwirk_Blatt_Rahmen(&g_optionen_mx, &g_optionen_my, 254, 189, &x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Darstellungsoptionen", 10, 1);
    Draw_Funny_Text_to_PS(x1 + 10, y1 + 35, "Die Eigenschaften der Einwirkungen", 0x1000, 0);
    Draw_Funny_Text_to_PS(x1 + 10, y1 + 50, "werden dargestellt, wie sie nach", 0x1000, 0);
    const EinwirkFensterSatz& w = EinwirkFenster;
    // chosen is a position in the offered list, not a display code; a display that is not offered
    // starts at the first entry.
    int chosen = Index_In_Liste(w.darstellungen, w.n_darstellungen, EinwirkungsListen.darstellungsnorm);
    if (chosen < 0) chosen = 0;
    const int list = Add_Stringlist_to_PS(x1 + 10, y1 + 60, 3, 28, 4, &chosen);
    static const char* const names[6] = {"DIN 1055-100 bzw. Eurocode", "Eurocode", "DIN 18800",
                                         "DIN 1045 (1988)", "DIN 1052 (1988)",
                                         "DIN 1072 bzw. Brückenbau"};
    for (int i = 0; i < w.n_darstellungen; ++i) {
        const int c = w.darstellungen[i];
        // The names are indexed by the code, so a code outside 0 to 5 gets the question marks.
        Fill_Stringlist_of_PS(list, BLACK_CI, c >= 0 && c <= 5 ? names[c] : "?????");
    }
    Draw_Funny_Text_to_PS(x1 + 10, y1 + 140, "berücksichtigt werden.", 0x1000, 0);
    const int cancel = Add_Cancel_Button_to_PS(x1 + 10, y2 - 34, 2);
    Add_Help_to_PS(x1 + 110, y2 - 34, 0, 0, 0, "XEINW_VIEW");
    Add_OK_Button_to_PS(x2 - 50, y2 - 34, 1);
    Set_Windows_Break_Button(2);
    Activate_Prop_Sheet();
    Move_Mouse_Cursor_to_Button_of_PS(cancel);
    int code;
    while ((code = Edit_Prop_Sheet()) != 1 && code != 2) {
    }
    // Removed on both ways out, since the list control refers to the local variable chosen.
    Undefine_Prop_Sheet();
    if (code != 1) return;
    // Translates the position back into a code: with the offered codes 1 and 5, position 1 gives
    // 5. A position outside the list gives display 0.
    EinwirkungsListen.darstellungsnorm =
        chosen >= 0 && chosen < w.n_darstellungen ? w.darstellungen[chosen] : 0;
    Set_Einwirkungstyp_Texte(1);
    // The action page is built again because the display decides which categories and types are
    // open.
    if (EinwirkungsListen.einwirkungAktuell) Show_Einwirkung_Seite(EinwirkungsListen.einwirkungAktuell);
}
