// Management window "Verwaltung der Einwirkungen": the button strip, new actions, folders,
// load cases and imperfections, the events of the property pages and the run of the editor.
#include "nachweise/actions/einwirk_fenster.h"

#include <cstdlib>

#include <cstring>

#include "nachweise/actions/assistent.h"
#include "nachweise/actions/assistent_schemata.h"
#include "nachweise/actions/einwirk.h"
#include "nachweise/actions/einwirk_baum.h"
#include "nachweise/actions/einwirk_bibl.h"
#include "nachweise/actions/einwirk_check.h"
#include "nachweise/actions/einwirk_extern.h"
#include "nachweise/actions/einwirk_publish.h"
#include "nachweise/actions/einwirk_seiten.h"
#include "nachweise/actions/einwirk_sort.h"
#include "nachweise/actions/einwirk_struktur.h"
#include "nachweise/actions/einwirk_typen.h"
#include "nachweise/actions/einwirk_uebersicht.h"
#include "nachweise/actions/nchw_names.h"
#include "platform/zelkgrft/zelkgrft.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

// Centre of the window. A negative g_mx means not set yet; the first Edit_Einwirkungen then puts
// in the screen centre.
int g_mx = -1, g_my = -1;
// Set once the eigenvalue hint has been shown, so it appears just once per program run, not once
// per window.
bool g_eigenwert_hinweis = false;
int g_keine_position = 0;  // action position remembered when "keine" is ticked

// One button of the strip: x is the offset from the window's left edge, code is the event that
// Edit_Prop_Sheet returns for it.
struct Knopf {
    int x, code;
    const char* tipp;
};
// Listed from left to right; the codes do not follow that order, so buttons are looked up by code
// through Knopf_Von. The size 16 is repeated in g_knopf and in the loops over both arrays and has
// to change with them.
const Knopf kKnoepfe[16] = {
    {11, 1, "speichern und laden"},
    {47, 2, "eine neue\nEinwirkung\nhinzufügen"},
    {83, 7, "einen neuen\nLastfallordner\nhinzufügen"},
    {119, 3, "einen neuen\nLastfall\nhinzufügen"},
    {155, 4, "eine neue\nImperfektion\nhinzufügen"},
    {202, 18, "benutzerdefinierte\nAnmerkungen"},
    {238, 5, "Objekt löschen"},
    {284, 17, "Darstellungseigenschaften\nder Einwirkungsattribute"},
    {320, 8, "aktuelle\nLastfalleigenschaften\nim Überblick"},
    {356, 6, "Objekte neu\ndurchnumerieren"},
    {392, 14, "Bezeichnungen der\nalternativen\nLastfallgruppen\nbearbeiten"},
    {428, 9, "Zustand überprüfen"},
    {476, 10, "Bearbeitung\nabbrechen"},
    {512, 11, "Hilfe"},
    {548, 12, "Bearbeitung\nbeenden"},
    {585, 13, "Lastfälle importieren"},
};
// Button handles, parallel to kKnoepfe. 0 marks a button that was not created, such as the import
// button without a callback.
int g_knopf[16];

// Gives 0 both for a code without a strip button and for a button that was not created.
int Knopf_Von(int code)
{
    for (int i = 0; i < 16; ++i)
        if (kKnoepfe[i].code == code) return g_knopf[i];
    return 0;
}

// Takes the caller's list when its flag is set, otherwise the default list. The caller's count is
// limited to 0 to EINWIRK_LISTE_MAX, so -3 becomes 0. The default count is not limited and must
// fit the target. A set flag with count 0 leaves an empty list, which later choices answer with
// -1.
void Liste_Uebernehmen(int* out, int* n, const int32_t* in, int32_t count, bool used,
                       const int* standard, int n_standard)
{
    if (!used) {
        std::memcpy(out, standard, sizeof(int) * (size_t)n_standard);
        *n = n_standard;
        return;
    }
    *n = count < 0 ? 0 : count > EINWIRK_LISTE_MAX ? EINWIRK_LISTE_MAX : count;
    for (int i = 0; i < *n; ++i) out[i] = in[i];
}

// Searches the whole list instead of trusting its last node or the count, since users can type
// numbers and leave gaps. Numbers 1, 2, 7 give 7 and the next action becomes 8; an empty list
// gives 0, so the first one becomes 1.
int Hoechste_Nummer_Einwirkung(void)
{
    int n = 0;
    for (EinwirkungsKnoten* a = EinwirkungsListen.einwirkungErster; a; a = a->nachfolger)
        if (a->nummer > n) n = a->nummer;
    return n;
}

int Hoechste_Nummer_Lastfall(void)
{
    int n = 0;
    for (LastfallKnoten* c = EinwirkungsListen.lastfallErster; c; c = c->nachfolger)
        if (c->nummer > n) n = c->nummer;
    return n;
}

int Hoechste_Nummer_Imperfektion(void)
{
    int n = 0;
    for (ImperfektionsKnoten* i = EinwirkungsListen.imperfektionErster; i; i = i->nachfolger)
        if (i->nummer > n) n = i->nummer;
    return n;
}

// Last step after creating an object: rebuilds and redraws the tree, then sends the next event to
// the given field with its text marked, so the user can type the name over the preset one at once.
void Neu_Anzeigen(void* node, int field)
{
    Build_Einwirk_Baum(0);
    redrawTreeView(EinwirkBaum);
    (void)node;
    Set_Forced_Next_Event_to_Prop_Sheet(field);
    Quick_Mark_Next_WinTextBuffer();
}

void Neue_Einwirkung(void)
{
    EinwirkungsKnoten* a = Create_EinwirkungsKnoten();
    if (!a) return;
    a->nummer = Hoechste_Nummer_Einwirkung() + 1;
    Set_Stored_Name(a->bezeichnung, EINWIRKUNG_NAME_LAENGE, "neue Einwirkung");
    a->id = ++EinwirkungsListen.einwirkungLetzteId;
    a->baumzustand = 2;
    // The count is read after the node was created: a count of 1 gives kategorie 1, any other
    // count 2.
    a->kategorie = EinwirkungsListen.einwirkungAnzahl == 1 ? 1 : 2;
    a->typ = EinwirkEditorEinstellungen.vorgabe_typ;
    Remove_Einwirk_Baumelemente(0);
    // The two -1 values deselect load case and imperfection, leaving the new action as the current
    // object.
    Set_Aktuelle_Einwirk_Auswahl(a->id, -1, -1);
    Build_Einwirk_Baum(0);
    Show_Einwirkung_Seite(a);
    Neu_Anzeigen(a, EinwirkSeiten.e_name);
}

void Neuer_Lastfall(void)
{
    EinwirkungsListenSatz& l = EinwirkungsListen;
    EinwirkungsKnoten* action = nullptr;
    LastfallordnerKnoten* folder = nullptr;
    // The new load case joins the place of the current object: under an action it gets no folder,
    // beside a load case it shares that one's folder and action, in a folder it takes the folder
    // and its action. With an imperfection or nothing current it starts without an action.
    if (l.einwirkungAktuell) action = l.einwirkungAktuell;
    else if (l.lastfallAktuell) {
        folder = l.lastfallAktuell->ordner;
        action = l.lastfallAktuell->einwirkung;
    } else if (l.ordnerAktuell) {
        folder = l.ordnerAktuell;
        action = folder->einwirkung;
    }
    LastfallKnoten* c = Create_LastfallKnoten();
    if (!c) return;
    c->nummer = Hoechste_Nummer_Lastfall() + 1;
    Set_Stored_Name(c->bezeichnung, EINWIRKUNG_NAME_LAENGE, "neuer Lastfall");
    c->id = ++l.lastfallLetzteId;
    c->einwirkung = action;
    c->ordner = folder;
    EinwirkEditorEinstellungenSatz& e = EinwirkEditorEinstellungen;
    const EinwirkFensterSatz& w = EinwirkFenster;
    // The last used type counts only if this run allows it. With allowed types {1} and a default
    // of 2 the new load case gets type 1; an empty list gives -1.
    c->typ = Index_In_Liste(w.lastfalltypen, w.n_lastfalltypen, e.vorgabe_lastfalltyp) >= 0
                 ? e.vorgabe_lastfalltyp
                 : w.n_lastfalltypen > 0 ? w.lastfalltypen[0] : -1;
    // Only type 2 takes over the remembered group. Both values are then stored as the next
    // defaults, so creating a load case of another type also sets the remembered group back to 1.
    c->gruppe = c->typ == 2 ? e.vorgabe_gruppe : 1;
    e.vorgabe_lastfalltyp = c->typ;
    e.vorgabe_gruppe = c->gruppe;
    Remove_Einwirk_Baumelemente(0);
    Set_Aktuelle_Einwirk_Auswahl(-1, c->id, -1);
    Build_Einwirk_Baum(0);
    Show_Lastfall_Seite(c);
    Neu_Anzeigen(c, EinwirkSeiten.l_name);
}

// Takes nothing from the current selection, unlike load cases and folders; it starts with fixed
// values that the user changes on the imperfection page.
void Neue_Imperfektion(void)
{
    ImperfektionsKnoten* i = Create_ImperfektionsKnoten();
    if (!i) return;
    i->nummer = Hoechste_Nummer_Imperfektion() + 1;
    Set_Stored_Name(i->bezeichnung, EINWIRKUNG_NAME_LAENGE, "neue Imperfektion");
    i->id = ++EinwirkungsListen.imperfektionLetzteId;
    i->typ = 1;
    i->kennzahl = 1;
    i->eigenform = 1;
    i->kriechzahl = 2.5;
    Remove_Einwirk_Baumelemente(0);
    Set_Aktuelle_Einwirk_Auswahl(-1, -1, i->id);
    Build_Einwirk_Baum(0);
    Show_Imperfektion_Seite(i);
    Neu_Anzeigen(i, EinwirkSeiten.i_name);
}

// Creates a folder below the current place in the tree. A folder needs an action, so an empty
// action list ends in a message and nothing is created.
void Neuer_Ordner(void)
{
    EinwirkungsListenSatz& l = EinwirkungsListen;
    if (!l.einwirkungErster) {
        Init_Message();
        Fill_Message("Erzeugen Sie bitte zunächst eine Einwirkung");
        Draw_Message();
        return;
    }
    EinwirkungsKnoten* action = nullptr;
    LastfallordnerKnoten* parent = nullptr;
    // An action as current object gives a top-level folder, a folder becomes the parent, and a
    // load case passes on its own folder, which may be null. A load case without an action falls
    // through to the first action, as does an empty selection.
    if (l.einwirkungAktuell) action = l.einwirkungAktuell;
    else if (l.ordnerAktuell) {
        parent = l.ordnerAktuell;
        action = parent->einwirkung;
    } else if (l.lastfallAktuell && l.lastfallAktuell->einwirkung) {
        parent = l.lastfallAktuell->ordner;
        action = l.lastfallAktuell->einwirkung;
    } else {
        action = l.einwirkungErster;
    }
    LastfallordnerKnoten* f = Create_LastfallordnerKnoten();
    if (!f) return;
    Set_Stored_Name(f->bezeichnung, ORDNER_NAME_LAENGE, "Ordner für Lastfälle");
    f->einwirkung = action;
    f->oberordner = parent;
    const EinwirkFensterSatz& w = EinwirkFenster;
    const int vorgabe = EinwirkEditorEinstellungen.vorgabe_ordnerart;
    // Same rule as for load case types: the remembered kind if allowed, else the first allowed
    // one, else -1.
    f->art = Index_In_Liste(w.ordnerarten, w.n_ordnerarten, vorgabe) >= 0
                 ? vorgabe
                 : w.n_ordnerarten > 0 ? w.ordnerarten[0] : -1;
    // Under norm 5 the folder becomes art 2 whatever the default or the allowed list says, so this
    // has to follow the choice above.
    if (l.darstellungsnorm == 5) f->art = 2;
    f->baumzustand = 2;
    Remove_Einwirk_Baumelemente(0);
    Build_Einwirk_Baum(0);
    Show_Ordner_Seite(f);
    // The selection triple has no slot for folders, so the new one is brought up through its tree
    // element, provided the rebuild created one.
    if (f->baumelement) showTreeViewElement(EinwirkBaum, static_cast<TreeViewElement*>(f->baumelement));
    Neu_Anzeigen(f, EinwirkSeiten.o_name);
}

// Has to follow each change of a name, a number or an assignment, since the tree is built from the
// lists and does not follow them by itself.
void Baum_Neu(void)
{
    Remove_Einwirk_Baumelemente(0);
    Build_Einwirk_Baum(0);
    redrawTreeView(EinwirkBaum);
}

// A changed name from the page's buffer: apostrophes replaced, stored, tree rebuilt.
void Name_Uebernehmen(char* field, int width)
{
    // The stored name is trimmed before the comparison, and the apostrophes in the entry are
    // already replaced by then. An entry that matches the stored name after both steps changes
    // nothing and saves the rebuild.
    char old[40];
    Einwirk_Trim(field, old, sizeof old);
    char* text = EinwirkSeiten.name;
    Replace_Apostrophes(text);
    if (std::strcmp(old, text) == 0) return;
    Set_Stored_Name(field, width, text);
    Baum_Neu();
}

// A number field: 0 or less puts the old number back; true when a new number was stored.
bool Nummer_Uebernehmen(int32_t* nummer, int field)
{
    const int n = static_cast<int>(EinwirkSeiten.nummer);
    if (n == *nummer) return false;
    // With an old number of 5 an entry of -2 is dropped and the field shows 5 again. A number that
    // another object already has is accepted.
    if (n <= 0) {
        EinwirkSeiten.nummer = *nummer;
        Refresh_Button_of_PS(field);
        return false;
    }
    *nummer = n;
    return true;
}

// Message box with symbol 1; title may be null, and lines must hold at least n entries.
void Hinweis(const char* title, const char* const* lines, int n)
{
    Init_Message();
    if (title) Set_Message_Title(title);
    Set_Message_Symbol(1);
    for (int i = 0; i < n; ++i) Fill_Message(lines[i]);
    Draw_Message();
}

// Applies the suggested duration class after a change of category or type, but only while the
// automatic setting is on. Node and page buffer are set together so the display matches, and the
// field is locked because the value is not the user's.
void KLED_Folgen(EinwirkungsKnoten* a)
{
    if (!a->kled_automatisch) return;
    a->kled = Get_KLED_Vorschlag(a->kategorie, a->typ);
    EinwirkSeiten.kled = a->kled;
    if (EinwirkSeiten.e_kled) Change_Activity_PS(EinwirkSeiten.e_kled, -1);
}

// Runs before each wait for an event, since the last event may have changed the selection or the
// lists. 1 makes a button active, -1 inactive.
void Knoepfe_Setzen(void)
{
    const EinwirkungsListenSatz& l = EinwirkungsListen;
    const EinwirkFensterSatz& w = EinwirkFenster;
    // Flag 0x4 forbids new load cases altogether and wins over 0x80, which allows them only while
    // an action, load case or folder is current.
    int lf = 1;
    if (w.flags & 0x4) lf = -1;
    else if (w.flags & 0x80) lf = l.einwirkungAktuell || l.lastfallAktuell || l.ordnerAktuell ? 1 : -1;
    Change_Activity_PS(Knopf_Von(3), lf);
    Change_Activity_PS(Knopf_Von(7), w.flags & 0x400 ? -1 : 1);
    Change_Activity_PS(Knopf_Von(5), w.loeschen_erlaubt ? 1 : -1);
    Change_Activity_PS(Knopf_Von(8), l.lastfallErster ? 1 : -1);
    Change_Activity_PS(Knopf_Von(9), l.lastfallErster ? 1 : -1);
    Change_Activity_PS(Knopf_Von(6),
                       l.lastfallErster || l.einwirkungErster || l.imperfektionErster ? 1 : -1);
    Change_Activity_PS(Knopf_Von(18), -1);
}

// Moves the tree selection by one element, -1 up and 1 down, and shows its page. Without a
// selection, or at the end of the tree, nothing happens.
void Pfeil(int direction)
{
    TreeViewElement* sel = getTreeViewSelection(EinwirkBaum);
    TreeViewElement* next = sel ? getTreeViewNeighbour(EinwirkBaum, sel, direction) : nullptr;
    if (!next) return;
    setTreeViewSelection(EinwirkBaum, next);
    Show_Baumelement_Seite(next);
    redrawTreeView(EinwirkBaum);
}

// Events of the page controls; each acts on the current object of its page.
void Seitenereignis(int code)
{
    EinwirkungsListenSatz& l = EinwirkungsListen;
    EinwirkSeitenSatz& S = EinwirkSeiten;
    EinwirkEditorEinstellungenSatz& e = EinwirkEditorEinstellungen;
    EinwirkungsKnoten* a = l.einwirkungAktuell;
    LastfallordnerKnoten* f = l.ordnerAktuell;
    LastfallKnoten* c = l.lastfallAktuell;
    ImperfektionsKnoten* imp = l.imperfektionAktuell;
    // Each case tests its object first, because the pointer is null while an object of another
    // kind is current.
    switch (code) {
    case 19:
        // Sorting comes before the rebuild so that the tree shows the action at its new position.
        // Load cases and imperfections follow the same order.
        if (a && Nummer_Uebernehmen(&a->nummer, S.e_nummer)) {
            Sort_Einwirkungen_Nach_Nummer();
            Baum_Neu();
        }
        break;
    case 20:
        if (a) Name_Uebernehmen(a->bezeichnung, EINWIRKUNG_NAME_LAENGE);
        break;
    case 24:
        if (f) Name_Uebernehmen(f->bezeichnung, ORDNER_NAME_LAENGE);
        break;
    case 30:
        if (c) Name_Uebernehmen(c->bezeichnung, EINWIRKUNG_NAME_LAENGE);
        break;
    case 40:
        if (imp) Name_Uebernehmen(imp->bezeichnung, EINWIRKUNG_NAME_LAENGE);
        break;
    case 21:
        // The category also drives the suggested duration class and the page layout, so both are
        // renewed before the hints. The hints for categories 6 and 7 appear only for norms up to
        // 2.
        if (a && S.kategorie != a->kategorie) {
            a->kategorie = S.kategorie;
            KLED_Folgen(a);
            Show_Einwirkung_Seite(a);
            if (l.darstellungsnorm <= 2 && a->kategorie == 6) {
                static const char* const t[] = {
                    "Sonderlasten sind der Untersuchung", "von Katastrophenzuständen vorbehalten!", " ",
                    "Werden Sonderlasten bei Lastkollektiven", "oder Extremalbildungsvorschriften auf-",
                    "geführt, so bewirken sie bei Anwendung", "der neuen Normen automatisch eine",
                    "außergewöhnliche Bemessungssituation!"};
                Hinweis(nullptr, t, 8);
            } else if (l.darstellungsnorm <= 2 && a->kategorie == 7) {
                static const char* const t[] = {
                    "Erdbebenlasten sind der Untersuchung", "von Erdbeben vorbehalten!", " ",
                    "Werden Erdbebenlasten bei Lastkollektiven", "oder Extremalbildungsvorschriften auf-",
                    "geführt, so bewirken sie bei Anwendung", "der neuen Normen automatisch eine",
                    "Erdbebenbemessungssituation!"};
                Hinweis(nullptr, t, 8);
            }
        }
        break;
    case 22:
        if (a && S.typ != a->typ) {
            a->typ = S.typ;
            // Kept as the type that the next new action starts with.
            e.vorgabe_typ = S.typ;
            KLED_Folgen(a);
        }
        break;
    case 23:
        if (a) a->ermuedungsrelevant = S.ermuedung;
        break;
    case 33: {
        static const char* const t[] = {"Die Festlegung ist nur für den Ermüdungsnachweis",
                                        "nach Eurocode 2 (EN 1992-1) relevant!", " ",
                                        "Aktivieren Sie das Kontrollkästchen, wenn die",
                                        "aktuell ausgewählte Einwirkung zu den zyklischen,",
                                        "zur Ermüdung führenden Einwirkungen gehört."};
        Hinweis("Ermüdungsrelevanz nach Eurocode 2", t, 6);
        break;
    }
    case 37:
        // Only classes 0 to 4 are stored; any other page value leaves the action unchanged.
        if (a && S.kled >= 0 && S.kled <= 4) a->kled = S.kled;
        break;
    case 42:
        if (a) {
            // Ticking takes the suggestion at once and locks the field. Unticking keeps the class
            // reached so far and opens the field for editing.
            a->kled_automatisch = S.kled_auto;
            if (a->kled_automatisch) KLED_Folgen(a);
            else if (S.e_kled) Change_Activity_PS(S.e_kled, 1);
        }
        break;
    case 38: {
        static const char* const t[] = {"Die Festlegung ist nur für den Tragfähigkeitsnachweis",
                                        "nach EC5 bzw. DIN 1052:2008-12 (Holzbau) relevant!", " ",
                                        "Ordnen Sie der aktuell ausgewählten Einwirkung die",
                                        "Klasse der Lasteinwirkungsdauer (KLED) zu."};
        Hinweis("Klasse der Lasteinwirkungsdauer", t, 5);
        break;
    }
    case 25:
        if (f) {
            EinwirkungsKnoten* neu = Get_Einwirkung_At(S.o_einwirkung_wahl);
            if (neu && neu != f->einwirkung) {
                f->einwirkung = neu;
                // The old parent belongs to the previous action, so the folder moves to the top
                // level of the new one.
                f->oberordner = nullptr;
                Set_Ordner_Einwirkung(f);
                Baum_Neu();
                Show_Ordner_Seite(f);
            }
        }
        break;
    case 26:
        if (f) {
            const EinwirkFensterSatz& w = EinwirkFenster;
            const int i = S.o_art_wahl;
            // The page returns a position in the allowed list, not the kind itself: with allowed
            // kinds {0, 2} position 1 means art 2. A position outside the list gives 0.
            f->art = i >= 0 && i < w.n_ordnerarten ? w.ordnerarten[i] : 0;
            e.vorgabe_ordnerart = f->art;
            Show_Ordner_Seite(f);
        }
        break;
    case 27:
        if (f) {
            // The choice carries the folder's laufnummer. 0 or less means no parent, and a number
            // that is not found has the same effect.
            LastfallordnerKnoten* neu = S.o_oberordner_wahl > 0 ? Find_Ordner_By_Laufnummer(S.o_oberordner_wahl) : nullptr;
            if (neu != f->oberordner) {
                f->oberordner = neu;
                Baum_Neu();
                Show_Ordner_Seite(f);
            }
        }
        break;
    case 28:
        if (f && S.o_brueckentyp_wahl >= 0 && S.o_brueckentyp_wahl <= 26) f->brueckentyp = S.o_brueckentyp_wahl;
        break;
    case 29:
        if (c && Nummer_Uebernehmen(&c->nummer, S.l_nummer)) {
            Sort_Lastfaelle_Nach_Nummer();
            Baum_Neu();
        }
        break;
    case 31:
        if (c) {
            EinwirkungsKnoten* neu = Get_Einwirkung_At(S.l_einwirkung_wahl);
            if (neu && neu != c->einwirkung) {
                c->einwirkung = neu;
                // A folder belongs to one action, so the load case leaves its folder when it
                // changes to another action.
                c->ordner = nullptr;
                Baum_Neu();
                Show_Lastfall_Seite(c);
            }
        }
        break;
    case 32:
        if (c) {
            if (S.l_keine_wert) {
                // The position must be taken before the assignment is cleared, as it serves to
                // bring the action back when the tick is removed.
                g_keine_position = Index_Of_Einwirkung(c->einwirkung);
                c->einwirkung = nullptr;
                c->ordner = nullptr;
                static const char* const t[] = {"Ein Lastfall ohne", "Einwirkungszuordnung",
                                                "kann bei den Nachweisen", "nicht berücksichtigt werden!"};
                Hinweis("Warnung", t, 4);
            } else {
                // Unticking restores the action at the remembered position, or the page's choice
                // if there is none at that position any more. The folder is not restored. The
                // position is shared by all load cases, not kept for each one.
                EinwirkungsKnoten* neu = Get_Einwirkung_At(g_keine_position);
                c->einwirkung = neu ? neu : Get_Einwirkung_At(S.l_einwirkung_wahl);
            }
            Show_Lastfall_Seite(c);
            Baum_Neu();
        }
        break;
    case 34:
        if (c) {
            const EinwirkFensterSatz& w = EinwirkFenster;
            const int i = S.l_typ_wahl;
            // Translates the list position into a type, as for folder kinds; a position outside
            // the list gives 0.
            const int typ = i >= 0 && i < w.n_lastfalltypen ? w.lastfalltypen[i] : 0;
            if (typ != c->typ) {
                c->typ = typ;
                e.vorgabe_lastfalltyp = typ;
                Show_Lastfall_Seite(c);
            }
        }
        break;
    case 35:
        if (c && S.l_gruppe_wert != c->gruppe) {
            c->gruppe = S.l_gruppe_wert;
            e.vorgabe_gruppe = c->gruppe;
        }
        break;
    case 36:
        if (c) {
            // The choice is a position on the page, which Lastfall_Ordner_An turns into a folder.
            // A null result takes the load case out of its folder.
            LastfallordnerKnoten* neu = Lastfall_Ordner_An(S.l_ordner_wahl);
            if (neu != c->ordner) {
                c->ordner = neu;
                Baum_Neu();
                Show_Lastfall_Seite(c);
            }
        }
        break;
    case 39:
        if (imp && Nummer_Uebernehmen(&imp->nummer, S.i_nummer)) {
            Sort_Imperfektionen_Nach_Nummer();
            Baum_Neu();
        }
        break;
    case 41:
        if (imp) {
            imp->typ = S.i_typ_wert;
            Show_Imperfektion_Seite(imp);
            // The flag is set before the message is drawn and never reset, so choosing type 2
            // again stays quiet.
            if (imp->typ == 2 && !g_eigenwert_hinweis) {
                g_eigenwert_hinweis = true;
                static const char* const t[] = {
                    "Hinweis zum Imperfektionstyp \"Eigenwert\" bei Stahlbetonnachweisen:", " ",
                    "Beim Imperfektionstyp \"Eigenwert\" wird eine Vorverformung ermittelt,",
                    "mit der die Auswirkung des Kriechens beim Knicknachweis berücksichtigt",
                    "werden kann. Wir empfehlen stattdessen, Kriechen über die Modifikation",
                    "der Spannungs-Dehnungslinie (entspr. EC 2, 3.1.4) zu berücksichtigen.", " ",
                    "Zur Aktivierung siehe Stabbezogene Bemessungsoptionen, Register Eurocode 2,",
                    "Schalttafel \"Kriechen und Schwinden\". Diese gilt dann auch für die",
                    "Gebrauchtstauglichkeitsnachweise und berücksichtigt zudem den Schwindeinfluss.", " ",
                    "Auf keinen Fall sollten beide Ansätze gleichzeitig verwendet werden!"};
                Init_Message();
                for (const char* line : t) Fill_Message(line);
                Draw_Message();
            }
        }
        break;
    case 44:
        if (imp) imp->eigenform = static_cast<int>(S.eigenform);
        break;
    case 45:
        if (imp) imp->ausmitte = S.ausmitte;
        break;
    case 46:
        if (imp) imp->kriechzahl = S.kriechzahl;
        break;
    case 47:
        if (imp) Imperfektion_Tabelle_Uebernehmen(imp);
        break;
    default: break;
    }
}

}  // namespace

// Filled by the embedding program. The callback starts as null, and the editor tests it before
// each call.
EinwirkNachweisDienste EinwirkNachweis = {nullptr};

// Replaces the collective of an imperfection with the rows of the page's table. The old entries
// are freed first and pointer and count cleared, so an empty table or a failed allocation leaves
// an empty collective instead of a count without data.
void Imperfektion_Tabelle_Uebernehmen(ImperfektionsKnoten* imp)
{
    EinwirkSeitenSatz& S = EinwirkSeiten;
    const int n = Re_Check_Tabel(S.i_tabelle);
    std::free(imp->eintraege);
    imp->eintraege = nullptr;
    imp->anzahl = 0;
    if (n <= 0) return;
    imp->eintraege = static_cast<KollektivEintrag*>(std::calloc((size_t)n, sizeof(KollektivEintrag)));
    if (!imp->eintraege) return;
    for (int r = 0; r < n; ++r) {
        // The table delivers load case numbers as floating-point columns; the cast turns them into
        // integers.
        imp->eintraege[r].lastfall = static_cast<int32_t>(Get_Doub_Column_of_Tabel(S.i_spalte_lastfall, r));
        imp->eintraege[r].faktor = Get_Doub_Column_of_Tabel(S.i_spalte_faktor, r);
    }
    // Set last, so the count covers entries that are already filled.
    imp->anzahl = n;
}

// Runs the editor and returns 1 when it was ended with code 12, 0 when it was cancelled with code
// 10. Null args select the standard arguments. The lists are edited in place: cancelling restores
// nothing here, it just leaves the ids in args as they were.
int Edit_Einwirkungen(EinwirkArgs* args)
{
    const EinwirkArgs& r = args ? *args : EinwirkArgsStandard;
    EinwirkFensterSatz& w = EinwirkFenster;
    EinwirkungsListenSatz& l = EinwirkungsListen;
    Set_Aktuelle_Einwirk_Auswahl(r.einwirkung_id, r.lastfall_id, r.imperfektion_id);
    w.flags = r.flags;
    // The protected ids count only with flag 0x200; otherwise all three are -1, which protects
    // nothing.
    const bool geschuetzt = (r.flags & 0x200) != 0;
    w.geschuetzt[0] = geschuetzt ? r.geschuetzte_einwirkung_id : -1;
    w.geschuetzt[1] = geschuetzt ? r.geschuetzter_lastfall_id : -1;
    w.geschuetzt[2] = geschuetzt ? r.geschuetzte_imperfektion_id : -1;
    static const int kDarst[6] = {0, 1, 2, 3, 4, 5}, kTypen[2] = {1, 2}, kArten[3] = {0, 1, 2};
    // Flags 0x20, 0x40 and 0x800 decide whether the caller's lists of norms, load case types and
    // folder kinds replace the defaults.
    Liste_Uebernehmen(w.darstellungen, &w.n_darstellungen, r.kategorien, r.kategorieAnzahl,
                      (r.flags & 0x20) != 0, kDarst, 6);
    Liste_Uebernehmen(w.lastfalltypen, &w.n_lastfalltypen, r.lastfallArten, r.lastfallArtAnzahl,
                      (r.flags & 0x40) != 0, kTypen, 2);
    Liste_Uebernehmen(w.ordnerarten, &w.n_ordnerarten, r.ordnerArten, r.ordnerArtAnzahl,
                      (r.flags & 0x800) != 0, kArten, 3);
    // The current norm must be among the allowed ones: with {3, 5} allowed, norm 1 changes to 3.
    // An empty list gives -1.
    if (Index_In_Liste(w.darstellungen, w.n_darstellungen, l.darstellungsnorm) < 0)
        l.darstellungsnorm = w.n_darstellungen > 0 ? w.darstellungen[0] : -1;

    if (g_mx < 0) {
        g_mx = NPIXEL_X / 2;
        g_my = NPIXEL_Y / 2;
    }
    // A window of 630 by 530 pixels around the centre. On a 1920 by 1080 screen the centre is 960,
    // 540, so x runs from 646 to 1275 and y from 276 to 805.
    int x1 = g_mx - 314, y1 = g_my - 264, x2 = x1 + 629, y2 = y1 + 529;
    // Flag 0x1000 fills the whole screen. Otherwise the frame check may still shift the edges, so
    // buttons, pages and tree have to be placed from x1 and y1 after this step.
    if (r.flags & 0x1000) {
        x1 = 0;
        y1 = 0;
        x2 = NPIXEL_X - 1;
        y2 = NPIXEL_Y - 1;
        pxCls();
    } else {
        Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    }
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Verwaltung der Einwirkungen", 10, 1);
    w.x = x1;
    w.y = y1;
    w.offen = 1;
    w.seite = SEITE_KEINE;
    pxDrawTransparentDIB("Einwbuts.bmp", x1 + 5, y1 + 30, x2 - 5, y1 + 66, 0, 0, 192, 192, 192);
    const EinwirkEditorEinstellungenSatz& e = EinwirkEditorEinstellungen;
    for (int i = 0; i < 16; ++i) {
        const Knopf& k = kKnoepfe[i];
        g_knopf[i] = 0;
        // Without an import callback the button is left out and its handle stays 0.
        if (k.code == 13 && !e.lastfall_import_callback) continue;
        g_knopf[i] = Add_Single_Button_to_PS(x1 + k.x, y1 + 32, 0, k.code, nullptr, nullptr, 0);
        Set_Comment_to_Button_PS(g_knopf[i], k.tipp);
        int act = 1;
        // Starting state from the flags. Knoepfe_Setzen sets buttons 3, 5, 6, 7, 8, 9 and 18 again
        // before the first event, while 1, 2, 4 and 17 keep the state given here for the whole
        // run.
        switch (k.code) {
        case 1: act = r.flags & 0x1 ? -1 : 1; break;
        case 2: act = r.flags & 0x2 ? -1 : 1; break;
        case 7: act = r.flags & 0x400 ? -1 : 1; break;
        case 3: act = r.flags & 0x4 ? -1 : 1; break;
        // New imperfections need both: flag 0x8 not set and at least one allowed imperfection
        // type.
        case 4: act = !(r.flags & 0x8) && e.zulaessige_imperfektionstypen ? 1 : -1; break;
        case 18: act = -1; break;
        case 17: act = w.n_darstellungen >= 2 ? 1 : -1; break;
        default: break;
        }
        Change_Activity_PS(g_knopf[i], act);
    }
    const int px = x1 + 70, py = y1 - 2;
    // All four pages are laid out at the same place and hidden at once; later the page of the
    // selected object is shown there.
    Add_Einwirkung_Seite(px, py);
    Add_Lastfall_Seite(px, py);
    Add_Ordner_Seite(px, py);
    Add_Imperfektion_Seite(px, py);
    Hide_Einwirkung_Seite();
    Hide_Lastfall_Seite();
    Hide_Ordner_Seite();
    Hide_Imperfektion_Seite();
    Build_Einwirk_Baum(1);
    if (EinwirkBaum) {
        setTreeViewEventFct(EinwirkBaum, Einwirk_Baum_Ereignis);
        setTreeViewArea(EinwirkBaum, x1 + 11, y1 + 71, x1 + 324, y2 - 10, Nearest_Color_Index(255, 251, 240));
    }
    Update_Lastbilder();
    // These calls assign the codes the loop below reacts to: 10 for closing, 15 for moving the
    // window, 16 for a key and 12 for the confirming short key.
    Set_Windows_Break_Button(10);
    Set_MoveButton_ReturnCode(15);
    Set_KeyboardBreakEvent_to_PS(16);
    Set_ShortKeyOK_Returnvalue(12);
    Activate_Prop_Sheet();
    if (EinwirkBaum) activateTreeView(EinwirkBaum, EINWIRK_BAUM_CODE);
    if (EinwirkNachweis.anzahl_nachweise && EinwirkNachweis.anzahl_nachweise() > 0) {
        pxDrawTransparentDIB("infospot.bmp", x1 + 20, y2 - 120, x1 + 52, y2 - 88, 0, 0, 192, 192, 192);
        static const char* const t[] = {"Wenn Sie bei den Einwirkungen und", "Lastfällen strukturelle oder inhaltliche",
                                        "Änderungen vornehmen, sollten Sie die", "Extremalbildungsvorschriften und",
                                        "Lastkollektive der bereits beschriebenen", "Nachweise überprüfen."};
        Draw_Funny_Text_to_PS(x1 + 340, y2 - 110, "Es sind bereits Nachweise definiert!", 0x11000, 0);
        for (int i = 0; i < 6; ++i) Draw_Funny_Text_to_PS(x1 + 340, y2 - 95 + 13 * i, t[i], 0x1000, 0);
    }
    TreeViewElement* sel = EinwirkBaum ? getTreeViewSelection(EinwirkBaum) : nullptr;
    if (sel) Show_Baumelement_Seite(sel);
    else Show_Wurzel_Seite();
    // Without any action the load assistant starts first. The switch that leaves out imperfections
    // is set just around this call, so later runs of the assistant start without it. The type
    // texts and labels are renewed afterwards.
    if (!l.einwirkungErster) {
        AssistentOhneImperfektionen = (r.flags & 0x8) != 0;
        Run_Lastassistent();
        AssistentOhneImperfektionen = 0;
        Set_Einwirkungstyp_Texte(0);
        Refresh_Einwirkung_Labels();
    }
    Update_KLED_Vorschlaege();

    int code = 0;
    for (;;) {
        Knoepfe_Setzen();
        code = Edit_Prop_Sheet();
        // 47 is the highest code of the page controls; anything above goes to the tree. A new
        // control needs a code up to 47, or its events never reach Seitenereignis.
        if (code > 47) {
            checkTreeViewEvent(EinwirkBaum, code);
            continue;
        }
        if (code == 10 || code == 12) break;
        // A button of the strip that is not active takes no event.
        const int knopf = code <= 18 ? Knopf_Von(code) : 0;
        // Codes 15 and 16 have no strip button, so knopf is 0 and they pass, as do the page codes
        // above 18. Keys such as Del therefore need their own permission test below.
        if (knopf && ActivState_of_Button_PS(knopf) != 1) continue;
        switch (code) {
        case 1: Edit_Einwirk_Bibliothek(); break;
        case 2: Neue_Einwirkung(); break;
        case 3: Neuer_Lastfall(); break;
        case 4: Neue_Imperfektion(); break;
        case 5: Delete_Einwirk_Objekt(x1 + 238, y1 + 60); break;
        case 6: Renumber_Einwirk_Objekte(); break;
        case 7: Neuer_Ordner(); break;
        case 8: Show_Lastfall_Uebersicht(); break;
        case 9: Show_Zustandspruefung(); break;
        case 11: Helpview(e.hilfethema); break;
        case 13:
            if (e.lastfall_import_callback) e.lastfall_import_callback();
            // The import may have added load cases, so the tree is rebuilt whatever the callback
            // did.
            Baum_Neu();
            break;
        case 14: Edit_AlternativGruppenTexte(); break;
        case 15: redrawTreeView(EinwirkBaum); break;
        case 16: {
            const int key = getkey();
            // Same condition as for the delete button, as the key does not go through the button
            // test.
            if (key == ZW_KEY_DEL && w.loeschen_erlaubt) Delete_Einwirk_Objekt(x1 + 238, y1 + 60);
            else if (key == ZW_KEY_UP) Pfeil(-1);
            else if (key == ZW_KEY_DOWN) Pfeil(1);
            break;
        }
        case 17: Edit_Darstellungsoptionen(); break;
        default: Seitenereignis(code); break;
        }
    }
    Check_Lastfall_Grenze();
    int ids[3];
    // The ids are saved before pages and tree are taken down and set again afterwards, so the
    // selection survives closing. A current action's own id takes precedence in the first slot.
    Get_Aktuelle_Einwirk_Auswahl(&ids[0], &ids[1], &ids[2]);
    if (EinwirkungsListen.einwirkungAktuell) ids[0] = EinwirkungsListen.einwirkungAktuell->id;
    Hide_Einwirk_Seiten();
    Delete_Einwirk_Baum();
    Set_Aktuelle_Einwirk_Auswahl(ids[0], ids[1], ids[2]);
    w.offen = 0;
    Undefine_Prop_Sheet();
    // Only a confirmed end writes the ids back; after cancelling the caller keeps the ids it
    // passed in.
    if (args && code == 12) {
        args->einwirkung_id = ids[0];
        args->lastfall_id = ids[1];
        args->imperfektion_id = ids[2];
    }
    // The window state is global, so flags, deletion right and protected ids are reset to keep
    // them from reaching code that runs after the window has closed.
    w.flags = 0;
    w.loeschen_erlaubt = 0;
    w.geschuetzt[0] = w.geschuetzt[1] = w.geschuetzt[2] = -1;
    return code == 12 ? 1 : 0;
}

int Edit_Einwirkungen_Standard(void) { return Edit_Einwirkungen(nullptr); }
