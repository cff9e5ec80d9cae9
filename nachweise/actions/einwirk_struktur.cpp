// Renumbering and deletion of the actions editor's objects, with the folder-subtree operations
// they use: deleting a folder's contents and passing its action down to its subtree.
#include "nachweise/actions/einwirk_struktur.h"

#include "platform/msvcrt/msvcrt.h"

#include <cstdlib>

#include "nachweise/actions/einwirk_baum.h"
#include "nachweise/actions/einwirk_seiten.h"
#include "nachweise/actions/einwirk_sort.h"
#include "nachweise/actions/nchw_hooks.h"
#include "nachweise/actions/nchw_list.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

// Builds a yes/no message box from n text lines and returns true for yes. A null title sets no
// title, and the warning symbol is set only on request.
bool Frage(const char* const* lines, int n, bool symbol, const char* title)
{
    Init_Message();
    if (title) Set_Message_Title(title);
    if (symbol) Set_Message_Symbol(1);
    for (int i = 0; i < n; ++i) Fill_Message(lines[i]);
    return Answer_is_Yes(0) != 0;
}

// Centre of the renumbering sheet, handed to Einwirk_Blatt_Rahmen. The negative start value makes
// the first call take the screen centre; later calls reuse what is stored here.
int g_mx = -1, g_my = -1;

}  // namespace

// Removes a load case from the list and releases it with what it owns. The current pointer is
// cleared first so it can't dangle, and unlinking has to come before the free because it needs the
// node's neighbours. Walking callers must fetch the successor beforehand.
void Free_Lastfall_Knoten(LastfallKnoten* c)
{
    EinwirkungsListenSatz& l = EinwirkungsListen;
    if (l.lastfallAktuell == c) l.lastfallAktuell = nullptr;
    Unlink(c, l.lastfallErster, l.lastfallLetzter);
    --l.lastfallAnzahl;
    Free_Lastfall_Extra(c);
    std::free(c->anmerkung);
    std::free(c);
}

// Releases the folder node alone. Subfolders and load cases that name it keep their pointers, so
// callers run Delete_Ordner_Inhalt on it first.
void Free_Ordner_Knoten(LastfallordnerKnoten* f)
{
    EinwirkungsListenSatz& l = EinwirkungsListen;
    if (l.ordnerAktuell == f) l.ordnerAktuell = nullptr;
    Unlink(f, l.ordnerErster, l.ordnerLetzter);
    --l.ordnerAnzahl;
    std::free(f->anmerkung);
    std::free(f);
}

// Works like the load-case variant, but the node also owns its entry array, which is released
// before the node itself.
void Free_Imperfektion_Knoten(ImperfektionsKnoten* i)
{
    EinwirkungsListenSatz& l = EinwirkungsListen;
    if (l.imperfektionAktuell == i) l.imperfektionAktuell = nullptr;
    Unlink(i, l.imperfektionErster, l.imperfektionLetzter);
    --l.imperfektionAnzahl;
    Free_Imperfektion_Extra(i);
    std::free(i->eintraege);
    std::free(i->anmerkung);
    std::free(i);
}

// Numbers the load cases below a folder depth first: subfolders come before the folder's own
// cases. The counter is shared by pointer, so numbering runs on without gaps across the recursion.
// The test f != folder stops a folder that names itself as parent from recursing forever; longer
// parent loops must not occur.
void Renumber_Ordner_Lastfaelle(LastfallordnerKnoten* folder, int* counter)
{
    for (LastfallordnerKnoten* f = EinwirkungsListen.ordnerErster; f; f = f->nachfolger)
        if (f->oberordner == folder && f != folder) Renumber_Ordner_Lastfaelle(f, counter);
    for (LastfallKnoten* c = EinwirkungsListen.lastfallErster; c; c = c->nachfolger)
        if (c->ordner == folder) c->nummer = (*counter)++;
}

// Numbers load cases from 1, action by action: top-level folders first, then cases directly under
// the action, and finally those without an action. Example: an action has folder F with one case,
// F has a subfolder with two, one case sits directly under the action and one has no action. The
// subfolder's cases get 1 and 2, F's gets 3, the direct one 4 and the unassigned one 5.
void Renumber_Lastfaelle(void)
{
    EinwirkungsListenSatz& l = EinwirkungsListen;
    int counter = 1;
    for (EinwirkungsKnoten* a = l.einwirkungErster; a; a = a->nachfolger) {
        // Subfolders are skipped here because the recursion reaches them through their parent;
        // starting at them too would number their cases twice.
        for (LastfallordnerKnoten* f = l.ordnerErster; f; f = f->nachfolger)
            if (f->einwirkung == a && !f->oberordner) Renumber_Ordner_Lastfaelle(f, &counter);
        for (LastfallKnoten* c = l.lastfallErster; c; c = c->nachfolger)
            if (c->einwirkung == a && !c->ordner) c->nummer = counter++;
    }
    for (LastfallKnoten* c = l.lastfallErster; c; c = c->nachfolger)
        if (!c->einwirkung) c->nummer = counter++;
}

// Asks which object kinds to renumber, assigns the numbers and rebuilds the tree. Cancelling
// returns before any number changes.
void Renumber_Einwirk_Objekte(void)
{
    EinwirkungsListenSatz& l = EinwirkungsListen;
    int x1, y1, x2, y2;
    Einwirk_Blatt_Rahmen(&g_mx, &g_my, 313, 232, &x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Objekte neu durchnumerieren", 10, 1);
    static const char* const t[] = {"Bei Bestätigung des Eigenschaftsblattes werden",
                                    "die unten ausgewählten Objekttypen in der",
                                    "Reihenfolge ihres Auftretens im Baumfenster",
                                    "mit '1' beginnend neu durchnumeriert."};
    for (int i = 0; i < 4; ++i) Draw_Funny_Text_to_PS(x1 + 10, y1 + 40 + 15 * i, t[i], 0x1000, 0);
    // A kind starts ticked when its list has nodes. For an empty list the same zero makes its
    // button inactive further down.
    int ticks[3] = {l.einwirkungErster != nullptr, l.lastfallErster != nullptr,
                    l.imperfektionErster != nullptr};
    static const char* const labels[3] = {"Einwirkungen", "Lastfälle", "Imperfektionen"};
    for (int k = 0; k < 3; ++k) {
        const int b = Add_Logical_Button_to_PS(x1 + 30, y1 + 110 + 20 * k, 3 + k, &ticks[k]);
        Add_Connected_Text_to_Button_of_PS(b, x1 + 50, y1 + 121 + 20 * k, labels[k], 1);
        Change_Activity_PS(b, ticks[k] ? 1 : -1);
    }
    Add_Cancel_Button_to_PS(x1 + 10, y2 - 34, 2);
    Add_Help_to_PS(x1 + 150, y2 - 34, 0, 0, 0, "XEINW_RENUMBER");
    const int ok = Add_OK_Button_to_PS(x2 - 50, y2 - 34, 1);
    Set_Windows_Break_Button(2);
    Activate_Prop_Sheet();
    Move_Mouse_Cursor_to_Button_of_PS(ok);
    int code;
    // The tick boxes carry codes 3 to 5, so using them keeps the sheet open; only OK (1) and
    // cancel (2) end the loop.
    while ((code = Edit_Prop_Sheet()) != 1 && code != 2) {
    }
    Undefine_Prop_Sheet();
    if (code != 1) return;
    if (ticks[0]) {
        int n = 1;
        for (EinwirkungsKnoten* a = l.einwirkungErster; a; a = a->nachfolger) a->nummer = n++;
    }
    if (ticks[1]) Renumber_Lastfaelle();
    if (ticks[2]) {
        int n = 1;
        for (ImperfektionsKnoten* i = l.imperfektionErster; i; i = i->nachfolger) i->nummer = n++;
    }
    // Actions and imperfections were numbered along their own lists, so their order already fits.
    // Load cases were numbered in tree order, which can differ from list order, hence the sort.
    Sort_Lastfaelle_Nach_Nummer();
    // The current objects are noted before the tree is taken down. Their baumelement is read only
    // after the rebuild, since the earlier elements are gone by then.
    EinwirkungsKnoten* a = l.einwirkungAktuell;
    LastfallKnoten* c = l.lastfallAktuell;
    ImperfektionsKnoten* imp = l.imperfektionAktuell;
    Remove_Einwirk_Baumelemente(0);
    Build_Einwirk_Baum(0);
    redrawTreeView(EinwirkBaum);
    if (a) {
        Show_Einwirkung_Seite(a);
        setTreeViewSelection(EinwirkBaum, static_cast<TreeViewElement*>(a->baumelement));
    }
    if (c) {
        Show_Lastfall_Seite(c);
        setTreeViewSelection(EinwirkBaum, static_cast<TreeViewElement*>(c->baumelement));
    }
    if (imp) setTreeViewSelection(EinwirkBaum, static_cast<TreeViewElement*>(imp->baumelement));
}

// Frees the subfolders and load cases below a folder, innermost first, but not the folder itself.
// Tree elements are not touched, so callers remove them beforehand.
void Delete_Ordner_Inhalt(LastfallordnerKnoten* folder)
{
    EinwirkungsListenSatz& l = EinwirkungsListen;
    for (LastfallordnerKnoten* f = l.ordnerErster; f;) {
        LastfallordnerKnoten* next = f->nachfolger;
        if (f->oberordner == folder && f != folder) {
            Delete_Ordner_Inhalt(f);
            next = f->nachfolger;  // the recursion may have freed the old successor
            Free_Ordner_Knoten(f);
        }
        f = next;
    }
    // The successor is read before the node may be freed. Freeing one load case removes no other,
    // so unlike in the folder loop it stays valid.
    for (LastfallKnoten* c = l.lastfallErster; c;) {
        LastfallKnoten* next = c->nachfolger;
        if (c->ordner == folder) Free_Lastfall_Knoten(c);
        c = next;
    }
}

// Hands the folder's action, which may be null, down to its whole subtree. The caller sets
// folder->einwirkung beforehand.
void Set_Ordner_Einwirkung(LastfallordnerKnoten* folder)
{
    for (LastfallordnerKnoten* f = EinwirkungsListen.ordnerErster; f; f = f->nachfolger)
        if (f->oberordner == folder && f != folder) {
            // Must precede the recursive call, which copies the action from the folder it is
            // given.
            f->einwirkung = folder->einwirkung;
            Set_Ordner_Einwirkung(f);
        }
    for (LastfallKnoten* c = EinwirkungsListen.lastfallErster; c; c = c->nachfolger)
        if (c->ordner == folder) c->einwirkung = folder->einwirkung;
}

// Returns nonzero when the current load case may be deleted. With the callback set, the lastbilder
// count decides between a warning that names it and a plain question; without the callback, the
// count is not consulted and a general warning appears.
int Ask_Delete_Lastfall(int, int)
{
    LastfallKnoten* c = EinwirkungsListen.lastfallAktuell;
    const EinwirkEditorEinstellungenSatz& e = EinwirkEditorEinstellungen;
    if (e.lastbilder_callback && c && c->lastbilder > 0) {
        int x1 = NPIXEL_X / 2 - 130, y1 = NPIXEL_Y / 2 - 90, x2 = x1 + 260, y2 = y1 + 180;
        Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Warnung", 10, 1);
        pxDrawTransparentDIB("del_lpic.bmp", x1 + 10, y1 + 30, x1 + 50, y1 + 70, 0, 0, 192, 192, 192);
        char line[40];
        // A count of 1 picks the text without a placeholder, and the extra argument is ignored; a
        // count of 3 gives "sind 3 Lastbilder".
        crt_sprintf(line, c->lastbilder == 1 ? "ist noch ein Lastbild" : "sind %d Lastbilder", c->lastbilder);
        const char* const t[] = {"Dem Lastfall", line, "zugeordnet!", "Beim Löschen eines Lastfalles",
                                 "werden die Lastbilder auto-", "matisch mit gelöscht!"};
        for (int i = 0; i < 6; ++i) Draw_Funny_Text_to_PS(x1 + 60, y1 + 40 + 15 * i, t[i], 0x1000, 0);
        const int cancel = Add_Cancel_Button_to_PS(x1 + 10, y2 - 34, 1);
        Add_Single_Button_to_PS(x2 - 70, y2 - 34, 0, 2, "löschen", nullptr, 0);
        Set_Windows_Break_Button(1);
        Activate_Prop_Sheet();
        Move_Mouse_Cursor_to_Button_of_PS(cancel);
        int code;
        while ((code = Edit_Prop_Sheet()) != 1 && code != 2) {
        }
        Undefine_Prop_Sheet();
        // Code 1 is cancel, which is also the break button and where the cursor is placed, so
        // deleting takes a deliberate click on code 2.
        return code != 1;
    }
    if (e.lastbilder_callback) {
        const char* const t[] = {"aktuellen Lastfall löschen?"};
        return Frage(t, 1, false, "Nachfrage");
    }
    const char* const t[] = {"aktuellen Lastfall löschen?", " ", "Wenn diesem Lastfall bereits",
                             "Lastbilder zugeordnet sind,", "werden diese automatisch", "mitgelöscht!"};
    return Frage(t, 6, true, "Warnung");
}

// Deletes the current object, testing action, folder, load case and imperfection in that order;
// the first one set is handled and the rest are left alone. Each branch removes the tree elements
// before freeing nodes, rebuilds the tree from the remaining lists and then shows a neighbour, or
// a fallback page if there is none.
void Delete_Einwirk_Objekt(int x, int y)
{
    EinwirkungsListenSatz& l = EinwirkungsListen;
    if (EinwirkungsKnoten* a = l.einwirkungAktuell) {
        const char* const t[] = {"aktuelle Einwirkung löschen?"};
        if (!Frage(t, 1, false, nullptr)) return;
        Remove_Einwirk_Baumelemente(0);
        // The neighbour is chosen while the node is still linked: the successor, or the
        // predecessor when the last node goes.
        EinwirkungsKnoten* next = a->nachfolger ? a->nachfolger : a->vorgaenger;
        Hide_Einwirkung_Seite();
        Unlink(a, l.einwirkungErster, l.einwirkungLetzter);
        // Load cases outlive their action. They have to be detached before the folders are
        // deleted, because Delete_Ordner_Inhalt would otherwise free those still naming a folder.
        for (LastfallKnoten* c = l.lastfallErster; c; c = c->nachfolger)
            if (c->einwirkung == a) {
                c->einwirkung = nullptr;
                c->ordner = nullptr;
            }
        for (LastfallordnerKnoten* f = l.ordnerErster; f;) {
            LastfallordnerKnoten* n = f->nachfolger;
            if (f->einwirkung == a) {
                Delete_Ordner_Inhalt(f);
                // Deleting the contents may have freed the successor noted above, so it is read
                // again while f still exists.
                n = f->nachfolger;
                Free_Ordner_Knoten(f);
            }
            f = n;
        }
        std::free(a->anmerkung);
        std::free(a);
        --l.einwirkungAnzahl;
        Build_Einwirk_Baum(0);
        redrawTreeView(EinwirkBaum);
        if (next) {
            Show_Einwirkung_Seite(next);
            setTreeViewSelection(EinwirkBaum, static_cast<TreeViewElement*>(next->baumelement));
        } else {
            Show_Wurzel_Seite();
        }
        return;
    }
    if (LastfallordnerKnoten* f = l.ordnerAktuell) {
        const char* const t[] = {"aktuellen Lastfallordner inklusive", "aller hierzu gehörenden Unterordner",
                                 "und Lastfälle löschen?"};
        if (!Frage(t, 3, true, nullptr)) return;
        Remove_Einwirk_Baumelemente(0);
        Delete_Ordner_Inhalt(f);
        EinwirkungsKnoten* action = f->einwirkung;
        // Read only after the contents are deleted, because a neighbour in the list may have been
        // one of this folder's own subfolders. The action is likewise fetched before the folder is
        // freed.
        LastfallordnerKnoten* next = f->nachfolger ? f->nachfolger : f->vorgaenger;
        Hide_Ordner_Seite();
        // Folders below it are gone; one that named it as parent cannot remain.
        Free_Ordner_Knoten(f);
        Build_Einwirk_Baum(0);
        if (next) Show_Ordner_Seite(next);
        else if (action) Show_Einwirkung_Seite(action);
        else Show_Wurzel_Seite();
        return;
    }
    if (LastfallKnoten* c = l.lastfallAktuell) {
        if (!Ask_Delete_Lastfall(x, y)) return;
        Remove_Einwirk_Baumelemente(0);
        // Both fallbacks for the next page are taken from the node before it is freed. The next
        // case is the list neighbour and may belong to another action.
        EinwirkungsKnoten* action = c->einwirkung;
        LastfallKnoten* next = c->nachfolger ? c->nachfolger : c->vorgaenger;
        Hide_Lastfall_Seite();
        Free_Lastfall_Knoten(c);
        Build_Einwirk_Baum(0);
        if (next) Show_Lastfall_Seite(next);
        else if (action) Show_Einwirkung_Seite(action);
        else Show_Wurzel_Seite();
        return;
    }
    if (ImperfektionsKnoten* i = l.imperfektionAktuell) {
        const char* const t[] = {"aktuelle Imperfektion löschen?"};
        if (!Frage(t, 1, false, nullptr)) return;
        Remove_Einwirk_Baumelemente(0);
        ImperfektionsKnoten* next = i->nachfolger ? i->nachfolger : i->vorgaenger;
        Hide_Imperfektion_Seite();
        Free_Imperfektion_Knoten(i);
        Build_Einwirk_Baum(0);
        if (next) Show_Imperfektion_Seite(next);
        else Show_Wurzel_Seite();
        return;
    }
    // With no current object and the page of load cases without an action showing, all cases
    // lacking an action are deleted together, without a question.
    if (EinwirkFenster.seite == SEITE_OHNE_NACHWEIS) {
        Remove_Einwirk_Baumelemente(0);
        for (LastfallKnoten* c = l.lastfallErster; c;) {
            LastfallKnoten* next = c->nachfolger;
            if (!c->einwirkung) Free_Lastfall_Knoten(c);
            c = next;
        }
        Build_Einwirk_Baum(0);
        Show_Wurzel_Seite();
    }
}
