// The window "Verwaltung der Nachweise": its button bar, the start page, the events of the
// object pages, the extra buttons registered by the module, and the run of the editor.
#include "nachweise/proof_editor/nchw_fenster.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "nachweise/actions/einwirk.h"
#include "nachweise/proof_editor/extr_generierung.h"
#include "itools/ui_comment.h"
#include "nachweise/proof_editor/lkom.h"
#include "nachweise/proof_editor/lkom_seite.h"
#include "platform/msvcrt/msvcrt.h"
#include "nachweise/proof_editor/lkom_dialog.h"
#include "nachweise/proof_editor/lkom_regel.h"
#include "nachweise/proof_editor/lkom_uebersicht.h"
#include "nachweise/proof_editor/nchw_zustand.h"
#include "nad/nad_ec0.h"
#include "nachweise/proof_editor/nchw_baum.h"
#include "nachweise/proof_editor/nchw_einstellungen.h"
#include "nachweise/actions/nchw_names.h"
#include "nachweise/proof_editor/nchw_neu.h"
#include "nachweise/proof_editor/nchw_optionen.h"
#include "nachweise/actions/nchw_settings.h"
#include "nachweise/proof_editor/nchw_typ.h"
#include "nachweise/proof_editor/nchw_werte.h"
#include "juvlib/txt_readers.h"
#include "nachweise/actions/ueberlagerung.h"
#include "platform/zelkgrft/zelkgrft.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

// Runs a modal window whose state lives in globals shared with the tree, page and dialog modules.
// Edit_Nachweise builds the button bar, opens the tree and then loops: tree codes go to the tree,
// bar codes are handled in the loop itself, and the remaining codes go to Seitenereignis, which
// acts on whichever Gezeigte... object is set. Handlers that change a number or name re-sort the
// list, store the number in the matching Gemerkte... variable and rebuild the tree. Extra buttons
// have to be registered before the window opens, because the bar is built once per run. On
// leaving, the option word and the editor arguments are put back.
enum { kBreite = 692, kHoehe = 439, kExtraMax = 4 };

// One registered extra button. The texts are copied into the fixed fields, so the caller's strings
// need not outlive the registration. The function may be null; the event loop tests it before the
// call.
struct ExtraKnopf {
    char bild[51];
    char tipp[88];
    void (*fct)(void);
};
ExtraKnopf g_extra[kExtraMax];
// Only the first g_extra_n entries of g_extra are in use. The index of an entry is also its event
// code minus NCHW_EXTRA.
int g_extra_n = 0;

// Centre of the window in pixels. A negative g_mx means not yet set; the first run takes the
// middle of the screen and later runs keep it.
int g_mx = -1, g_my = -1;

struct Knopf {
    int x, code;
    const char* tipp;
};
// The bar from left to right, with x counted from the window's left edge. The row index ties an
// entry to its handle in g_knopf, so both arrays need the same length and order; the code is what
// Edit_Prop_Sheet returns for the button.
const Knopf kKnoepfe[11] = {
    {11, 1, "einen neuen\nNachweis erzeugen"},
    {47, 2, "eine neue\nExtremierungsvorschrift\nhinzufügen"},
    {83, 3, "ein neues\nLastkollektiv\nhinzufügen"},
    {119, 5, "Lastkollektive generieren"},
    {166, 14, "benutzerdefinierte\nAnmerkungen"},
    {202, 6, "aktuelles Objekt\nlöschen"},
    {249, 4, "allgemeine Nachweiseinstellungen"},
    {285, 7, "aktuellen\nZustand\nüberprüfen"},
    {332, 8, "Nachweisbearbeitung\nabbrechen"},
    {368, 10, "Hilfe"},
    {404, 11, "Ende Nachweise"},
};
// Button handles of the current run, filled by Edit_Nachweise in the order of kKnoepfe.
int g_knopf[11];

// Gives 0 for a code without a bar button, such as 9, 12 or 13. The event loop relies on this to
// let such codes pass its activity check.
int Knopf_Von(int code)
{
    for (int i = 0; i < 11; ++i)
        if (kKnoepfe[i].code == code) return g_knopf[i];
    return 0;
}

// The button calls take 1 for active and -1 for inactive, so a plain bool, whose false is 0, can't
// be handed over directly.
int Aktiv(bool on) { return on ? 1 : -1; }

void Box(std::initializer_list<const char*> lines)
{
    Init_Message();
    for (const char* l : lines) Fill_Message(l);
    Draw_Message();
}

// The first object shown decides, and a set bit in modus locks its kind: 0x2 proofs, 0x4 rules,
// 0x8 collectives, 0x800 generation rules. With modus 0x4 a shown proof can be deleted but a shown
// rule can't. With nothing shown there is nothing to delete. The delete key asks here too, so
// button and key follow the same rule.
bool Loeschen_Erlaubt(void)
{
    const int32_t f = NachweisEditorArgs.modus;
    if (GezeigterNachweis) return !(f & 0x2);
    if (GezeigteExtremierung) return !(f & 0x4);
    if (GezeigtesLastkollektiv) return !(f & 0x8);
    if (GezeigteGenerierungsvorschrift) return !(f & 0x800);
    return false;
}

// Called before each wait for an event, because the last event may have changed the shown object.
// Only the delete and notes buttons depend on it; the others get their state once, when the bar is
// built.
void Knoepfe_Setzen(void)
{
    Change_Activity_PS(Knopf_Von(6), Aktiv(Loeschen_Erlaubt()));
    Change_Activity_PS(Knopf_Von(14), Aktiv(GezeigterNachweis && NachweisAnmerkungenAnbieten));
}

// Draws the hint directly into the window whose corner is x, y. The eight lines are 13 pixels
// apart, from y + 305 to y + 396, which fits the standard height of 439. Pop_RFont and Push_RFont
// enclose the text, so keep them as a pair.
void Start_Info(int x, int y)
{
    pxDrawTransparentDIB("infospot.bmp", x + 275, y + 300, x + 307, y + 332, 0, 0, 192, 192, 192);
    static const char* const t[] = {"Da den einzelnen Nachweisen Extremierungen",
                                    "und Lastkollektive zugeordnet werden müssen,",
                                    "die auf bestehende Einwirkungen und Lastfälle",
                                    "Bezug nehmen, ist es unbedingt sinnvoll,",
                                    "zunächst Einwirkungen und Lastfälle komplett",
                                    "zu beschreiben.",
                                    "Weitere Informationen zu diesem Themenbereich:",
                                    "siehe Online-Hilfe"};
    Pop_RFont(0x1000);
    pxFgc(BLACK_CI);
    for (int i = 0; i < 8; ++i) pxText(x + 315, y + 305 + 13 * i, t[i], -1);
    Push_RFont();
}

// Closes the object pages before the start page is shown, so the hint isn't drawn over an open
// page. The corner comes from NachweisSeiteX and NachweisSeiteY because x1 and y1 are local to
// Edit_Nachweise.
void Start_Seite(void)
{
    Close_Nachweis_Seiten();
    Show_Start_Seite();
    GemerkteGenerierungsvorschrift = -1;
    Start_Info(NachweisSeiteX, NachweisSeiteY);
}

// Passes 0 to Build_Nachweis_Tree, whereas the first build on opening passes 1. NachweisBaum is
// tested only afterwards, since the build may leave no tree.
void Baum_Neu(void)
{
    Build_Nachweis_Tree(0);
    if (NachweisBaum) redrawTreeView(NachweisBaum);
}

// A changed name from the page field: apostrophes replaced, stored; true when it changed.
bool Name_Uebernehmen(char* field, int width, char* text)
{
    // The apostrophes are replaced in the page field itself, before the comparison. Both sides are
    // trimmed, so a name that differs only in outer blanks counts as unchanged and the caller can
    // spare the tree rebuild.
    Replace_Apostrophes(text);
    const std::string old = Get_Trimmed_Copy(field);  // one static buffer: copied first
    const char* neu = Get_Trimmed_Copy(text);
    if (old == neu) return false;
    Set_Stored_Name(field, width, neu);
    return true;
}

// Takes the number from the page into the proof. Anything below 1 becomes 1, and the field is
// refreshed so that the page shows the corrected value. Sorting and rebuilding happen even when
// the number is unchanged, because the name handler also ends here and the tree must show the new
// name.
void Nachweis_Nummer(NachweisKnoten* p)
{
    NachweisSeitenWerte& F = NachweisSeitenFelder;
    if (F.nummer < 1) {
        F.nummer = 1;
        Refresh_Button_of_PS(NachweisSeitenKnoepfe.nNummer);
    }
    const int n = static_cast<int>(F.nummer);
    if (n != p->nummer) p->nummer = n;
    Sort_Nachweise();
    GemerkterNachweis = p->nummer;
    Baum_Neu();
}

// Returns a rule's factor table to the standard rows of its proof. The mode is set to 1 first; if
// the rows already match there is no question, otherwise the user is asked and a refusal puts the
// mode to 2. A rule already in mode 1 is left alone. The fresh rows are either handed to the rule
// or freed, on each path exactly once.
void Standard_Zeilen(ExtremierungsKnoten* e)
{
    if (e->faktormodus == 1) return;
    e->faktormodus = 1;
    int n = 0, regel = 0, basis = 0, klasse = 0, kombination = 0;
    LastfallFaktorZeile* rows = Build_Nachweis_Faktor_Rows(e->owner, &n, &regel, &basis, &klasse, &kombination);
    // Without rows the count must be 0, or the comparison would read through a null pointer.
    if (!rows) n = 0;
    if (Compare_Faktor_Rows(rows, n, e->zeilen, e->zeilen ? e->zeilenAnzahl : 0) == 0) {
        std::free(rows);
        Show_Extremierung_Page(e);
        return;
    }
    Init_Message();
    Set_Message_Symbol(2);
    Fill_Message("Soll der Tabelleninhalt auf");
    Fill_Message("\"Standard\"");
    Fill_Message("zurückgesetzt werden?");
    if (Answer_is_Yes(1)) {
        // The old rows are released only after the user agreed; from here on the rule owns the new
        // ones. Both entries of each word pair get the same value, so the rule starts with
        // matching pairs.
        std::free(e->zeilen);
        e->zeilen = rows;
        e->zeilenAnzahl = n;
        e->regel[0] = e->regel[1] = regel;
        e->basis[0] = e->basis[1] = basis;
        e->klasse[0] = e->klasse[1] = klasse;
        e->kombination[0] = e->kombination[1] = kombination;
        e->teilfaktorwahl[0] = e->teilfaktorwahl[1] = 0;
    } else {
        e->faktormodus = 2;
        std::free(rows);
    }
    Show_Extremierung_Page(e);
}

// Copies a collective within its proof. The new number is one above the highest in use, not the
// first gap: with 1, 2 and 5 present the copy gets 6 and the name "Lastkollektiv 6".
void Duplizieren(LastkollektivKnoten* k)
{
    NachweisKnoten* p = k->owner;
    if (!p) return;
    int max = 0;
    for (LastkollektivKnoten* c = p->lastkollektivErstes; c; c = c->nachfolger)
        if (c->nummer > max) max = c->nummer;
    // The rows are copied before the node is appended, so a failed allocation leaves the proof's
    // list untouched. The copy needs its own rows, as both nodes would otherwise share one block.
    LastkollektivZeile* rows = nullptr;
    if (k->zeilenAnzahl > 0) {
        rows = static_cast<LastkollektivZeile*>(std::calloc(static_cast<size_t>(k->zeilenAnzahl), sizeof *rows));
        if (!rows) return;
        std::memcpy(rows, k->zeilen, sizeof *rows * static_cast<size_t>(k->zeilenAnzahl));
    }
    LastkollektivKnoten* d = Append_LastkollektivKnoten(p);
    if (!d) {
        std::free(rows);
        return;
    }
    d->nummer = max + 1;
    char name[40];
    crt_snprintf(name, sizeof name, "Lastkollektiv %d", d->nummer);
    Set_Stored_Name(d->name, KIND_NAME_LAENGE, name);
    for (int i = 0; i < 2; ++i) {
        d->regel[i] = k->regel[i];
        d->hauptkombination[i] = k->hauptkombination[i];
        d->klasse[i] = k->klasse[i];
        d->kombination[i] = k->kombination[i];
        d->teilfaktorwahl[i] = k->teilfaktorwahl[i];
    }
    d->zeilen = rows;
    d->zeilenAnzahl = k->zeilenAnzahl;
    // Sorting may move the first and last node, hence the addresses of both list ends.
    Sort_Lastkollektive(&p->lastkollektivErstes, &p->lastkollektivLetztes);
    Show_Lastkollektiv_Page(d);
    Baum_Neu();
}

// Lists the collectives a generation rule would produce without adding them to the proof here.
// They are generated into GenerierungsNachweis, and the overview is shown as if the first of them
// were the selected collective.
void Auflisten(GenerierungsvorschriftKnoten* g)
{
    NachweisKnoten* p = g->owner;
    if (!p) return;
    LkomNachweisIndex = Index_Of_Nachweis(p);
    // The rule and the factor rows are loaded before Do_Generate_Lkoms, which gets no arguments
    // and so works on shared state. The rule's own factors are loaded after the rows were built,
    // since they belong to those rows.
    Load_Generierungsvorschrift(g);
    Build_Lkom_Faktor_Zeilen();
    Load_Lkom_Faktoren(g);
    Do_Generate_Lkoms();
    // The shown objects are exchanged only for the overview. Afterwards the pointer into
    // GenerierungsNachweis is cleared before that proof is reset, so no shown object refers to it
    // any longer.
    GezeigteGenerierungsvorschrift = nullptr;
    GezeigtesLastkollektiv = GenerierungsNachweis.lastkollektivErstes;
    Show_Lkom_Uebersicht();
    GezeigtesLastkollektiv = nullptr;
    GezeigteGenerierungsvorschrift = g;
    Reset_Generierungs_Nachweis();
}

// Moves the selection by one element, -1 up and 1 down. It sends the same select event as the run
// does on opening, so the page changes along with the tree. At the end of the tree, or with
// nothing selected, it does nothing.
void Pfeil(int direction)
{
    TreeViewElement* sel = NachweisBaum ? getTreeViewSelection(NachweisBaum) : nullptr;
    TreeViewElement* next = sel ? getTreeViewNeighbour(NachweisBaum, sel, direction) : nullptr;
    if (!next) return;
    Nachweis_Tree_Event(NachweisBaum, next, TREEVIEW_EVENT_SELECT, 0);
}

// Events of the page controls; each acts on the shown object of its page.
void Seitenereignis(int code)
{
    NachweisSeitenWerte& F = NachweisSeitenFelder;
    NachweisKnoten* p = GezeigterNachweis;
    ExtremierungsKnoten* e = GezeigteExtremierung;
    LastkollektivKnoten* k = GezeigtesLastkollektiv;
    GenerierungsvorschriftKnoten* g = GezeigteGenerierungsvorschrift;
    LastkollektivSeiteSatz& ls = LastkollektivSeite;
    switch (code) {
    case 13:
        if (p) Nachweis_Nummer(p);
        break;
    case 15:
        // Whether the name changed doesn't matter here: Nachweis_Nummer rebuilds the tree in
        // either case.
        if (p) {
            Name_Uebernehmen(p->name, NACHWEIS_NAME_LAENGE, F.name);
            Nachweis_Nummer(p);
        }
        break;
    case 16:
        if (p) {
            // Only bit 0 carries the activation; the other bits of flags must survive.
            p->flags = (p->flags & ~1) | (F.aktiviert ? 1 : 0);
            Show_Nachweis_Eigenschaften();
        }
        break;
    case 17:
        if (p && p->typ) Helpview(p->typ->hilfethema);
        break;
    case 18: Edit_Nachweis_Optionen(); break;
    case 19: case 20: case 21: Set_Nachweis_Slot_Modus(code); break;
    case 22: case 23: case 24: Select_Nachweis_Slot_Objekte(code); break;
    case 25:
        // An unchanged number is ignored, which spares the sorting and the rebuild. The owner is
        // needed because the sorted list hangs on the proof.
        if (e && static_cast<int>(F.nummer) != e->nummer && e->owner) {
            e->nummer = static_cast<int>(F.nummer);
            Sort_Extremierungen(&e->owner->extremierungErste, &e->owner->extremierungLetzte);
            GemerkteExtremierung = e->nummer;
            Baum_Neu();
        }
        break;
    case 26:
        if (e && Name_Uebernehmen(e->name, KIND_NAME_LAENGE, F.name)) Baum_Neu();
        break;
    case 27:
        if (e) Standard_Zeilen(e);
        break;
    case 28:
        // Switching to mode 2 keeps the present rows, so the user goes on from the table as it
        // stands.
        if (e && e->faktormodus != 2) {
            e->faktormodus = 2;
            Show_Extremierung_Page(e);
        }
        break;
    case 29:
        if (e && e->owner && e->owner->typ) {
            Edit_Extremierung_Generierung(e->owner, e);
            Show_Extremierung_Page(e);
        }
        break;
    case 30: Read_Extremierung_Tabelle(); break;
    case 31:
    case 32:
        if (!k || !k->owner) break;
        if (code == 32) Name_Uebernehmen(k->name, KIND_NAME_LAENGE, ls.name);
        // A name event passes even with an equal number, so that the tree shows the new name. A
        // pure number event has to bring a different number.
        if (static_cast<int>(ls.nummer) != k->nummer || code == 32) {
            k->nummer = static_cast<int>(ls.nummer);
            Sort_Lastkollektive(&k->owner->lastkollektivErstes, &k->owner->lastkollektivLetztes);
            GemerktesLastkollektiv = k->nummer;
            Baum_Neu();
        }
        break;
    case 33: Show_Nachbar_Lastkollektiv(1); break;
    case 34: Show_Nachbar_Lastkollektiv(0); break;
    case 35:
        if (k) Duplizieren(k);
        break;
    case 36: Show_Lkom_Uebersicht(); break;
    case 37: case 39: case 40: case 41:
        // Code 37 gives mode 0, and 39, 40 and 41 give 1, 2 and 3. Code 38 lies between them but
        // opens the rule table, hence the special case.
        LastkollektivTabellenModus = code == 37 ? 0 : code - 38;
        if (k) Show_Lastkollektiv_Page(k);
        break;
    case 38:
        if (k && k->owner && k->owner->typ) {
            Edit_Lkom_Regeltabelle(k->owner->typ, k);
            Show_Lastkollektiv_Page(k);
        }
        break;
    case 42: Read_Lastkollektiv_Tabelle(); break;
    case 43:
        if (g && g->owner && static_cast<int>(F.nummer) != g->nummer) {
            g->nummer = static_cast<int>(F.nummer);
            Sort_Generierungsvorschriften(&g->owner->generierungErste, &g->owner->generierungLetzte);
            GemerkteGenerierungsvorschrift = g->nummer;
            Baum_Neu();
        }
        break;
    case 44:
        if (g && Name_Uebernehmen(g->name, KIND_NAME_LAENGE, F.name)) Baum_Neu();
        break;
    case 45:
        if (g) Auflisten(g);
        break;
    case 46:
        if (g) Edit_Lkom_Generierung(g);
        break;
    default: break;
    }
}

}  // namespace

// ---- extra buttons -----------------------------------------------------------------------------

int Register_Nachweis_Button(const char* picture, const char* text, void (*action)(void))
{
    if (g_extra_n >= kExtraMax) return 0;
    ExtraKnopf& b = g_extra[g_extra_n++];
    crt_snprintf(b.bild, sizeof b.bild, "%s", picture ? picture : "");
    // The picture path is rewritten in the copy, so the caller's string stays as it is.
    for (char* c = b.bild; *c; ++c)
        if (*c == '\\') *c = '/';
    crt_snprintf(b.tipp, sizeof b.tipp, "%s", text ? text : "");
    b.fct = action;
    return 1;
}

int Count_Nachweis_Buttons(void) { return g_extra_n; }

void Clear_Nachweis_Buttons(void)
{
    // The count alone would disable the buttons; clearing the array also drops the old function
    // pointers.
    g_extra_n = 0;
    std::memset(g_extra, 0, sizeof g_extra);
}

void Set_Nachweis_Anmerkungen_Schalter(int value) { NachweisAnmerkungenAnbieten = value; }

// ---- the window ----------------------------------------------------------------------------------

int Edit_Nachweise_Std(void) { return Edit_Nachweise(nullptr); }

int Edit_Nachweise(NachweisArgs* args)
{
    // The proof definitions have to be present before the window can work. This return comes
    // before any global is changed, so there is nothing to restore.
    if (!Nachweis_Def_Geladen() && !Read_Nachweis_Def()) return 0;
    NachweisEditorArgs = args ? *args : NachweisArgsStandard;
    const int32_t flags = NachweisEditorArgs.modus;
    // The option word is kept because the next line may narrow it for this run; it is written back
    // at the end. With 0x40 only the bits 0x2 to 0x10 remain, so 0x13 becomes 0x12.
    const int32_t optionen = NachweisEditorOptionen;
    if (flags & 0x40) NachweisEditorOptionen &= 0x2 | 0x4 | 0x8 | 0x10;

    if (g_mx < 0) {
        g_mx = NPIXEL_X / 2;
        g_my = NPIXEL_Y / 2;
    }
    // Without 0x1000 the window has its fixed size around the centre. On a screen of 1920 by 1080
    // the centre is 960, 540, which gives x1 = 614, y1 = 321, x2 = 1305 and y2 = 759. The frame
    // check gets the corners by address and may move them, so later positions must be derived from
    // x1 to y2.
    int x1 = g_mx - kBreite / 2, y1 = g_my - kHoehe / 2, x2 = x1 + kBreite - 1, y2 = y1 + kHoehe - 1;
    if (flags & 0x1000) {
        x1 = y1 = 0;
        x2 = NPIXEL_X - 1;
        y2 = NPIXEL_Y - 1;
    } else {
        Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    }
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Verwaltung der Nachweise", 10, 1);
    for (int i = 0; i < 11; ++i) {
        const Knopf& k = kKnoepfe[i];
        g_knopf[i] = Add_Single_Button_to_PS(x1 + k.x, y1 + 32, 0, k.code, nullptr, nullptr, 0);
        Set_Comment_to_Button_PS(g_knopf[i], k.tipp);
        int act = 1;
        // The bits that lock deletion also lock creation of the same kind. The settings button
        // depends on the narrowed option word, as the sheet has nothing to show when it is 0.
        switch (k.code) {
        case 1: act = Aktiv(!(flags & 0x2)); break;
        case 2: act = Aktiv(!(flags & 0x4)); break;
        case 3: act = Aktiv(!(flags & 0x8)); break;
        case 5: act = Aktiv(!(flags & 0x20)); break;
        case 4: act = Aktiv(NachweisEditorOptionen != 0); break;
        default: break;
        }
        Change_Activity_PS(g_knopf[i], act);
    }
    int extra[kExtraMax] = {0};
    // The extra buttons end at the right edge, 36 pixels apiece. With x2 = 1305 and two buttons,
    // left is 1223 and they stand at 1223 and 1259.
    const int left = x2 - 10 - 36 * g_extra_n;
    for (int i = 0; i < g_extra_n; ++i) {
        extra[i] = Add_Single_Button_to_PS(left + 36 * i, y1 + 32, 0, NCHW_EXTRA + i, nullptr, nullptr, 0);
        Set_Comment_to_Button_PS(extra[i], g_extra[i].tipp);
    }
    Layout_Nachweis_Seiten(x1, y1);
    Set_Windows_Break_Button(NCHW_ABBRECHEN);
    Set_MoveButton_ReturnCode(NCHW_BEWEGT);
    Set_KeyboardBreakEvent_to_PS(NCHW_TASTE);
    Set_ShortKeyOK_Returnvalue(NCHW_ENDE);
    Activate_Prop_Sheet();
    // The button faces: the bar's picture and the extra buttons' own, kept by the buttons.
    pxDrawTransparentDIB("nchwbuts.bmp", x1 + 5, y1 + 30, x1 + 440, y1 + 66, 0, 0, 192, 192, 192);
    for (int b : g_knopf) Snap_Colored_Layout_of_Single_Button(b);
    if (g_extra_n > 0) Draw_Funny_Line_to_PS(left - 6, y1 + 32, left - 6, y1 + 60, MENUE_SHAD_CI);
    for (int i = 0; i < g_extra_n; ++i) {
        const int x = left + 36 * i;
        pxDrawTransparentDIB(g_extra[i].bild, x + 2, y1 + 34, x + 30, y1 + 62, 0, 0, 192, 192, 192);
        Snap_Colored_Layout_of_Single_Button(extra[i]);
    }
    Start_Info(x1, y1);

    // -1 keeps the window running, 0 ends it without and 1 with acceptance. Without actions or
    // load cases it becomes 0 at once: the loop is skipped, but the closing steps below still run
    // for the sheet that is already on screen.
    int ende = -1;
    const UeberlagerungsTabelleSatz& u = UeberlagerungsTabelle;
    if (u.einwirkungAnzahl <= 0) {
        Box({"Es sind aktuell", "(noch) keine", "Einwirkungen", "definiert!"});
        ende = 0;
    } else if (u.lastfallAnzahl <= 0) {
        Box({"Es sind aktuell", "(noch) keine", "Lastfälle", "definiert!"});
        ende = 0;
    }
    if (ende < 0) {
        NachweisVerwaltungOffen = 1;
        NachweisBaumErlaubt = 1;
        // The numbers to be selected are set before the tree is built, and the tree's selection is
        // read only after that.
        GemerkterNachweis = NachweisEditorArgs.nachweis;
        GemerkteExtremierung = NachweisEditorArgs.extremierung;
        GemerktesLastkollektiv = NachweisEditorArgs.lastkollektiv;
        GemerkteGenerierungsvorschrift = NachweisEditorArgs.gruppe;
        Build_Nachweis_Tree(1);
        if (NachweisBaum) {
            setTreeViewEventFct(NachweisBaum, Nachweis_Tree_Event);
            setTreeViewArea(NachweisBaum, x1 + 11, y1 + 71, x1 + 255, y2 - 10, Nearest_Color_Index(255, 251, 240));
            activateTreeView(NachweisBaum, NACHWEIS_BAUM_CODE);
        }
        TreeViewElement* sel = NachweisBaum ? getTreeViewSelection(NachweisBaum) : nullptr;
        // A selected element with an object is opened through the ordinary select event, so its
        // page is set up as after a click. Otherwise the start page is shown.
        if (sel && getTreeViewItem(sel)->object) Nachweis_Tree_Event(NachweisBaum, sel, TREEVIEW_EVENT_SELECT, 0);
        else Start_Seite();
        if (NachweisBaum) redrawTreeView(NachweisBaum);
    }

    while (ende < 0) {
        Knoepfe_Setzen();
        const int code = Edit_Prop_Sheet();
        // Tree codes lie above those of the bar and the pages, so they are separated first. The
        // tree answers through Nachweis_Tree_Event, registered above.
        if (code >= NACHWEIS_BAUM_CODE) {
            if (NachweisBaum) checkTreeViewEvent(NachweisBaum, code);
            continue;
        }
        const int knopf = code <= 14 ? Knopf_Von(code) : 0;
        // An inactive button's code is dropped here whatever raised it. Codes without a bar button
        // have handle 0 and go on to the switch.
        if (knopf && ActivState_of_Button_PS(knopf) != 1) continue;
        switch (code) {
        case NCHW_NEU: New_Nachweis_Dialog(); break;
        case NCHW_EXTREMIERUNG: Add_Extremierung_Dialog(); break;
        case NCHW_LASTKOLLEKTIV: Add_Lastkollektiv_Dialog(); break;
        case NCHW_EINSTELLUNGEN:
            Edit_Allgemeine_Nachweiseinstellungen();
            // The load factors are applied again after the settings sheet, and likewise after an
            // extra button's function, since both can change what the factors depend on.
            Apply_NAD_Lastfaktoren();
            break;
        case NCHW_GENERIEREN: Edit_Lkom_Generierung(nullptr); break;
        case NCHW_LOESCHEN: Delete_Current_Object(); break;
        case NCHW_PRUEFEN: Show_Nachweis_Zustandspruefung(); break;
        case NCHW_ABBRECHEN:
        case NCHW_ENDE:
            // Both endings run the limit check; they differ in the result, and with it in whether
            // the caller's numbers are updated.
            Check_LastkollektivGrenze();
            ende = code == NCHW_ENDE ? 1 : 0;
            break;
        case NCHW_TASTE: {
            const int key = getkey();
            if (key == ZW_KEY_DEL && Loeschen_Erlaubt()) Delete_Current_Object();
            else if (key == ZW_KEY_UP) Pfeil(-1);
            else if (key == ZW_KEY_DOWN) Pfeil(1);
            break;
        }
        case NCHW_HILFE: Helpview(NachweisHilfe); break;
        case NCHW_BEWEGT:
            if (NachweisBaum) redrawTreeView(NachweisBaum);
            break;
        case NCHW_ANMERKUNGEN:
            if (NachweisKnoten* p = GezeigterNachweis) {
                char title[96];
                crt_snprintf(title, sizeof title, "Anmerkungen zum Nachweis %d: %s", p->nummer,
                             Get_Trimmed_Copy(p->name));
                // The editor takes the old note and returns the one to keep, so the result must be
                // stored back.
                p->anmerkung = Edit_User_Comment(p->anmerkung, title);
            }
            break;
        default:
            if (code >= NCHW_EXTRA && code < NCHW_EXTRA + kExtraMax) {
                // Code 48, for example, gives i = 1. The count is tested again because a function
                // called earlier in this run may have cleared the registrations.
                const int i = code - NCHW_EXTRA;
                if (i < g_extra_n && g_extra[i].fct) g_extra[i].fct();
                Apply_NAD_Lastfaktoren();
            } else {
                Seitenereignis(code);
            }
            break;
        }
    }

    // Copied before the pages and the tree are taken down, so that the closing calls can't alter
    // what goes back to the caller.
    const int32_t nummern[3] = {GemerkterNachweis, GemerkteExtremierung, GemerktesLastkollektiv};
    Close_Nachweis_Seiten();
    Delete_Nachweis_Tree();
    NachweisBaumErlaubt = 0;
    Delete_Nachweis_Eigenschaften();
    Undefine_Prop_Sheet();
    if (args && ende == 1) {
        args->nachweis = nummern[0];
        args->extremierung = nummern[1];
        args->lastkollektiv = nummern[2];
    }
    // Undoes the narrowing by 0x40 and clears the arguments, so a later run starts from its own.
    NachweisEditorOptionen = optionen;
    NachweisEditorArgs = NachweisArgs{};
    NachweisVerwaltungOffen = 0;
    return ende;
}
