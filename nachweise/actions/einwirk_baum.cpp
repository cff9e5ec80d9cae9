// Tree of the actions editor: its pictures, building and clearing it from the lists, the
// remembered selection, its events and the pages of the root and of the load cases without proof.
#include "nachweise/actions/einwirk_baum.h"

#include <cstdio>
#include <cstring>

#include "nachweise/actions/einwirk_seiten.h"
#include "platform/msvcrt/msvcrt.h"
#include "platform/zelkwin/zelkwin.h"

// Mirrors the record lists in a tree view and turns clicks in it into property pages. Building
// walks actions, imperfections and load cases without an action, stores each new element in its
// record's baumelement and finds the remembered selection again by id. Each element in turn
// carries its record and a kind, from which the event handler picks the page to show. Elements
// refer to records and records to elements, so the elements have to be removed before records are
// freed or the tree is deleted.
TreeView* EinwirkBaum = nullptr;

namespace {

// Both collecting elements are created with their first entry, so an empty group does not appear.
// They must be null when a build begins, which Remove_Einwirk_Baumelemente sees to.
TreeViewElement* g_imperfektionen = nullptr;
TreeViewElement* g_ohne_nachweis = nullptr;
// Ids of the selected action, load case and imperfection, -1 for none. Ids rather than pointers,
// so the selection can be found again after a rebuild.
int g_auswahl[3] = {-1, -1, -1};

// Palettes of the ten pictures (R, G, B), mapped once to colour indices.
const int kPalette[10][10][3] = {
    {{0, 0, 0}, {255, 255, 255}, {0, 128, 0}, {160, 192, 128}, {200, 200, 170}, {208, 208, 208},
     {240, 240, 240}, {176, 176, 176}, {224, 224, 224}, {235, 245, 225}},
    {{0, 0, 0}, {255, 255, 255}, {0, 0, 255}, {128, 128, 64}, {192, 160, 64}, {224, 192, 64}, {176, 176, 176}},
    {{0, 0, 0}, {255, 255, 255}, {0, 0, 255}, {176, 176, 176}},
    {{0, 0, 0}, {255, 255, 255}, {176, 176, 176}},
    {{0, 0, 0}, {255, 255, 255}, {128, 128, 64}, {192, 160, 64}, {224, 192, 64}},
    {{0, 0, 0}, {255, 255, 255}, {0, 0, 255}, {176, 176, 176}, {255, 0, 0}},
    {{0, 0, 0}, {255, 255, 255}, {0, 0, 255}, {128, 128, 64}, {192, 160, 64}, {224, 192, 64}},
    {{0, 0, 0}, {255, 255, 255}, {128, 128, 64}, {192, 160, 64}, {224, 192, 64}, {255, 251, 240}, {128, 128, 128}},
    {{0, 0, 0}, {255, 255, 255}, {128, 128, 64}, {192, 160, 64}, {224, 192, 64}, {176, 176, 176}},
    {{0, 0, 0}, {255, 255, 255}, {255, 255, 0}, {128, 128, 64}, {192, 160, 64}, {224, 192, 64}, {176, 176, 176}},
};
// Number of colours filled in per row of kPalette; the remaining entries of a row are zero and are
// not mapped.
const int kPaletteLaenge[10] = {10, 7, 4, 3, 5, 5, 6, 7, 6, 7};
int g_farben[10][10];
bool g_gemappt = false;

// Each picture: a frame in its first colour and a filled body in its third (or second).
const unsigned char kRahmen[24] = {0xFF, 0xF0, 0x80, 0x10, 0x80, 0x10, 0x80, 0x10, 0x80, 0x10, 0x80, 0x10,
                                   0x80, 0x10, 0x80, 0x10, 0x80, 0x10, 0x80, 0x10, 0x80, 0x10, 0xFF, 0xF0};
const unsigned char kKoerper[24] = {0x00, 0x00, 0x7F, 0xE0, 0x7F, 0xE0, 0x7F, 0xE0, 0x7F, 0xE0, 0x7F, 0xE0,
                                    0x7F, 0xE0, 0x7F, 0xE0, 0x7F, 0xE0, 0x7F, 0xE0, 0x7F, 0xE0, 0x00, 0x00};
// Indexed by the BAUM_ kinds, as Show_Ohne_Nachweis_Seite does, so the order of palettes and kinds
// has to agree.
TreeViewImage g_bilder[10];

void Map_Paletten(void)
{
    // Called by the tree build and by the page that draws a picture itself, whichever runs first;
    // later calls return here.
    if (g_gemappt) return;
    g_gemappt = true;
    for (int p = 0; p < 10; ++p) {
        for (int c = 0; c < kPaletteLaenge[p]; ++c)
            g_farben[p][c] = Nearest_Color_Index(kPalette[p][c][0], kPalette[p][c][1], kPalette[p][c][2]);
        // Picture 3 has three colours, so its body takes index 2, the grey 176, 176, 176.
        const int fill = g_farben[p][kPaletteLaenge[p] > 2 ? 2 : 1];
        g_bilder[p].planes = 2;
        g_bilder[p].plane[0] = TreeViewPlane{fill, 12, 12, 2, kKoerper};
        g_bilder[p].plane[1] = TreeViewPlane{g_farben[p][0], 12, 12, 2, kRahmen};
    }
}

// Kind and node are read back by Show_Baumelement_Seite and Einwirk_Baum_Ereignis, which cast the
// pointer according to the kind alone. A kind passed with the wrong record type would therefore be
// cast to the wrong structure.
TreeViewElement* Element(TreeView* tree, TreeViewElement* parent, const char* text, int state,
                         void* node, int kind)
{
    TreeViewItem item = {text, state, node, kind, kind, node};
    return addTreeViewItem(tree, parent, &item);
}

// The output buffer is not checked here. A number takes at most 11 characters, the separator 2 and
// a name of these records 24, which with the terminator makes 38 of the callers' 48 bytes.
void Nummer_Text(char* out, int nummer, const char* name)
{
    char trimmed[40];
    Einwirk_Trim(name, trimmed, sizeof trimmed);
    crt_sprintf(out, "%d: %s", nummer, trimmed);
}

// Collects the element to be revealed once the build is done; a later match overwrites an earlier
// one.
struct Zeigen {
    TreeViewElement* element = nullptr;
};

void Lastfall_Element(TreeView* tree, TreeViewElement* parent, LastfallKnoten* c, int kind,
                      const int* auswahl, Zeigen* zeigen)
{
    char text[48];
    Nummer_Text(text, c->nummer, c->bezeichnung);
    c->baumelement = Element(tree, parent, text, 0x8010, c, kind);
    // The selection was reset before the build, so an id returns to g_auswahl only if its load
    // case still exists and got an element. The action id is taken from the load case itself and
    // is -1 for one without an action.
    if (c->id == auswahl[1] && c->baumelement) {
        zeigen->element = static_cast<TreeViewElement*>(c->baumelement);
        g_auswahl[1] = c->id;
        g_auswahl[0] = c->einwirkung ? c->einwirkung->id : -1;
    }
}

// Carry the saved selection and the reveal target into Add_Ordner_Baumelemente, whose parameters
// have no room for them. They point to locals of Build_Einwirk_Baum and are good only while it
// runs, so folders containing load cases can be added only from there.
const int* g_bau_auswahl = nullptr;
Zeigen* g_bau_zeigen = nullptr;

}  // namespace

void Set_Aktuelle_Einwirk_Auswahl(int einwirkung, int lastfall, int imperfektion)
{
    g_auswahl[0] = einwirkung;
    g_auswahl[1] = lastfall;
    g_auswahl[2] = imperfektion;
}

// Each output may be null when the caller does not need that id.
void Get_Aktuelle_Einwirk_Auswahl(int* einwirkung, int* lastfall, int* imperfektion)
{
    if (einwirkung) *einwirkung = g_auswahl[0];
    if (lastfall) *lastfall = g_auswahl[1];
    if (imperfektion) *imperfektion = g_auswahl[2];
}

// Works depth first: the folder itself, then its subfolders by recursion, then its own load cases,
// so subfolders stand above load cases. Both lists are searched in full for each folder.
void Add_Ordner_Baumelemente(TreeView* tree, TreeViewElement* parent, LastfallordnerKnoten* folder)
{
    char name[40];
    Einwirk_Trim(folder->bezeichnung, name, sizeof name);
    // The remembered state is merged in, so an open folder (2) gives 0x8002, the state the root
    // starts with, and a closed one 0x8000.
    TreeViewElement* e = Element(tree, parent, name, folder->baumzustand | 0x8000, folder, BAUM_ORDNER);
    folder->baumelement = e;
    if (!e) return;
    // The second test keeps a folder entered as its own parent from recursing without end.
    for (LastfallordnerKnoten* f = EinwirkungsListen.ordnerErster; f; f = f->nachfolger)
        if (f->oberordner == folder && f != folder) Add_Ordner_Baumelemente(tree, e, f);
    for (LastfallKnoten* c = EinwirkungsListen.lastfallErster; c; c = c->nachfolger)
        if (c->ordner == folder)
            Lastfall_Element(tree, e, c, c->markiert ? BAUM_MARKIERT : BAUM_LASTFALL, g_bau_auswahl,
                             g_bau_zeigen);
}

// With new_tree 0 and an existing tree nothing is removed here. The old elements have to be
// cleared beforehand, or each record would appear twice and its baumelement would know only the
// newer element.
void Build_Einwirk_Baum(int new_tree)
{
    // Copied before the reset on the next line; the build compares against the copy and writes
    // back only what it finds.
    const int auswahl[3] = {g_auswahl[0], g_auswahl[1], g_auswahl[2]};
    Set_Aktuelle_Einwirk_Auswahl(-1, -1, -1);
    if (new_tree || !EinwirkBaum) {
        Delete_Einwirk_Baum();
        TreeViewItem root = {"Gesamte Belastung", 0x8002, nullptr, BAUM_WURZEL, BAUM_WURZEL, nullptr};
        EinwirkBaum = newTreeView(&root);
        if (!EinwirkBaum) {
            std::printf("Can't create EINWTREEROOT\n");
            return;
        }
    }
    TreeView* tree = EinwirkBaum;
    Zeigen zeigen;
    g_bau_auswahl = auswahl;
    g_bau_zeigen = &zeigen;
    EinwirkungsListenSatz& l = EinwirkungsListen;
    for (EinwirkungsKnoten* a = l.einwirkungErster; a; a = a->nachfolger) {
        char text[48];
        Nummer_Text(text, a->nummer, a->bezeichnung);
        TreeViewElement* e = Element(tree, nullptr, text, a->baumzustand | 0x8000, a, BAUM_EINWIRKUNG);
        a->baumelement = e;
        // A tree missing an action is not kept: it is deleted as a whole, which also clears the
        // element pointers set so far.
        if (!e) {
            std::printf("Can't create EINWTREEROOT\n");
            Delete_Einwirk_Baum();
            return;
        }
        // Provisional: with a saved selection of action 4 and load case 9 beneath it, the action
        // is marked here and the load case replaces it further down in the same pass.
        if (a->id == auswahl[0]) {
            zeigen.element = e;
            g_auswahl[0] = a->id;
        }
        // Top-level folders only; nested ones are reached through the recursion and would
        // otherwise appear twice.
        for (LastfallordnerKnoten* f = l.ordnerErster; f; f = f->nachfolger)
            if (f->einwirkung == a && !f->oberordner) Add_Ordner_Baumelemente(tree, e, f);
        for (LastfallKnoten* c = l.lastfallErster; c; c = c->nachfolger)
            if (c->einwirkung == a && !c->ordner)
                Lastfall_Element(tree, e, c, c->markiert ? BAUM_MARKIERT : BAUM_LASTFALL, auswahl, &zeigen);
    }
    for (ImperfektionsKnoten* i = l.imperfektionErster; i; i = i->nachfolger) {
        if (!g_imperfektionen)
            g_imperfektionen = Element(tree, nullptr, "Imperfektionen", 0x8002, nullptr, BAUM_IMPERFEKTIONEN);
        char text[48];
        Nummer_Text(text, i->nummer, i->bezeichnung);
        i->baumelement = Element(tree, g_imperfektionen, text, 0x8010, i, BAUM_IMPERFEKTION);
        if (i->id == auswahl[2] && i->baumelement) {
            zeigen.element = static_cast<TreeViewElement*>(i->baumelement);
            g_auswahl[2] = i->id;
            // An imperfection belongs to no action, so the action id is dropped.
            g_auswahl[0] = -1;
        }
    }
    for (LastfallKnoten* c = l.lastfallErster; c; c = c->nachfolger) {
        if (c->einwirkung) continue;
        if (!g_ohne_nachweis)
            g_ohne_nachweis = Element(tree, nullptr, "Lastfälle ohne Nachweis", 0x8002, nullptr,
                                      BAUM_OHNE_NACHWEIS);
        // The kind is fixed here, so a marked load case without an action does not get the picture
        // for marked ones.
        Lastfall_Element(tree, g_ohne_nachweis, c, BAUM_LASTFALL_OHNE, auswahl, &zeigen);
    }
    g_bau_auswahl = nullptr;
    g_bau_zeigen = nullptr;
    Set_Einwirk_Baum_Bilder(tree);
    // Comes last because each of the three lists may still change the target.
    if (zeigen.element) showTreeViewElement(tree, zeigen.element);
}

void Set_Einwirk_Baum_Bilder(TreeView* tree)
{
    Map_Paletten();
    const TreeViewImage* bilder[10];
    int varianten[40];
    for (int k = 0; k < 10; ++k) {
        bilder[k] = &g_bilder[k];
        // Four consecutive entries per picture name the same picture, for instance entries 12 to
        // 15 all hold 3, so the variants of a kind look alike.
        for (int v = 0; v < 4; ++v) varianten[4 * k + v] = k;
    }
    setTreeViewImages(tree, bilder, 10, varianten, 10);
}

// Also works without a tree; then only the element pointers in the records are reset. The records
// themselves stay, so the lists can be shown again by a new build.
void Remove_Einwirk_Baumelemente(int redraw)
{
    TreeView* tree = EinwirkBaum;
    EinwirkungsListenSatz& l = EinwirkungsListen;
    if (tree) clearTreeViewSelection(tree);
    // Load cases go before the actions above them, so no call receives an element whose parent has
    // already been removed.
    for (LastfallKnoten* c = l.lastfallErster; c; c = c->nachfolger) {
        if (tree && c->baumelement) removeTreeViewElement(tree, static_cast<TreeViewElement*>(c->baumelement));
        c->baumelement = nullptr;
    }
    for (EinwirkungsKnoten* a = l.einwirkungErster; a; a = a->nachfolger) {
        if (tree && a->baumelement) removeTreeViewElement(tree, static_cast<TreeViewElement*>(a->baumelement));
        a->baumelement = nullptr;
    }
    // Folders get no removal call of their own, since their elements hang below those of the
    // actions; only the pointers are reset.
    for (LastfallordnerKnoten* f = l.ordnerErster; f; f = f->nachfolger) f->baumelement = nullptr;
    for (ImperfektionsKnoten* i = l.imperfektionErster; i; i = i->nachfolger) {
        if (tree && i->baumelement) removeTreeViewElement(tree, static_cast<TreeViewElement*>(i->baumelement));
        i->baumelement = nullptr;
    }
    if (tree && g_imperfektionen) removeTreeViewElement(tree, g_imperfektionen);
    if (tree && g_ohne_nachweis) removeTreeViewElement(tree, g_ohne_nachweis);
    // Left set, these would make the next build attach its entries to removed elements.
    g_imperfektionen = g_ohne_nachweis = nullptr;
    if (tree && redraw) redrawTreeView(tree);
}

void Clear_Einwirk_Baum(void) { Remove_Einwirk_Baumelemente(1); }

void Delete_Einwirk_Baum(void)
{
    // Resets the pointers in the records while the tree still exists, so none of them outlives it.
    Remove_Einwirk_Baumelemente(0);
    deleteTreeView(EinwirkBaum);
    EinwirkBaum = nullptr;
}

// The root, the collecting element of the imperfections and an element without an item all lead to
// the root page.
void Show_Baumelement_Seite(TreeViewElement* element)
{
    const TreeViewItem* item = getTreeViewItem(element);
    if (!item) {
        Show_Wurzel_Seite();
        return;
    }
    switch (item->kind) {
    case BAUM_EINWIRKUNG: Show_Einwirkung_Seite(static_cast<EinwirkungsKnoten*>(item->object)); break;
    case BAUM_LASTFALL:
    case BAUM_LASTFALL_OHNE:
    case BAUM_MARKIERT: Show_Lastfall_Seite(static_cast<LastfallKnoten*>(item->object)); break;
    case BAUM_IMPERFEKTION: Show_Imperfektion_Seite(static_cast<ImperfektionsKnoten*>(item->object)); break;
    case BAUM_ORDNER: Show_Ordner_Seite(static_cast<LastfallordnerKnoten*>(item->object)); break;
    case BAUM_OHNE_NACHWEIS:
        if (!item->object) {
            Show_Ohne_Nachweis_Seite();
            break;
        }
        Show_Wurzel_Seite();
        break;
    default: Show_Wurzel_Seite(); break;
    }
}

int Einwirk_Baum_Ereignis(TreeView* tree, TreeViewElement* element, int bits, int extra)
{
    if (element && (bits & 3)) {
        setTreeViewSelection(tree, element);
        Show_Baumelement_Seite(element);
        const TreeViewItem* item = getTreeViewItem(element);
        if (bits & 2) {
            // Stores the opposite of the present state, before the default handler gets the event:
            // an open element is noted as 0. Kept in the record, the state survives a rebuild of
            // the tree.
            const int zustand = isTreeViewElementOpen(element) ? 0 : 2;
            if (item->kind == BAUM_EINWIRKUNG)
                static_cast<EinwirkungsKnoten*>(item->object)->baumzustand = zustand;
            else if (item->kind == BAUM_ORDNER)
                static_cast<LastfallordnerKnoten*>(item->object)->baumzustand = zustand;
        }
        // Bit 0 without bit 1 is finished after selecting and showing the page; with bit 1 set the
        // event goes on to the default handling.
        if ((bits & 3) == 1) return 0;
    }
    return Default_TreeView_Check_Event_Fct(tree, element, bits, extra);
}

void Show_Wurzel_Seite(void)
{
    Hide_Einwirk_Seiten();
    Set_Aktuelle_Einwirk_Auswahl(-1, -1, -1);
    EinwirkFenster.seite = SEITE_WURZEL;
    const int x = EinwirkFenster.x + 350, y = EinwirkFenster.y + 110;
    Draw_Seiten_Text(x, y, "Klicken Sie auf den nebenstehend", 0x1000, 0);
    Draw_Seiten_Text(x, y + 15, "dargestellten Button, um eine", 0x1000, 0);
    Draw_Seiten_Text(x, y + 30, "neue Einwirkung zu erzeugen.", 0x1000, 0);
    // The second hint makes sense only when there is an action to click.
    if (EinwirkungsListen.einwirkungErster) {
        Draw_Seiten_Text(x, y + 80, "Klicken Sie im Baumfenster auf", 0x1000, 0);
        Draw_Seiten_Text(x, y + 95, "eine der bereits eingerichteten", 0x1000, 0);
        Draw_Seiten_Text(x, y + 110, "Einwirkungen, um ihre Eigenschaften", 0x1000, 0);
        Draw_Seiten_Text(x, y + 125, "zu bearbeiten.", 0x1000, 0);
    }
    EinwirkFenster.loeschen_erlaubt = 0;
}

void Show_Ohne_Nachweis_Seite(void)
{
    Hide_Einwirk_Seiten();
    Set_Aktuelle_Einwirk_Auswahl(-1, -1, -1);
    EinwirkFenster.seite = SEITE_OHNE_NACHWEIS;
    const int x = EinwirkFenster.x + 380, y = EinwirkFenster.y + 110;
    // The picture below is drawn directly, so its colours must be mapped even if no tree has been
    // built yet.
    Map_Paletten();
    Draw_TreeViewImage(&g_bilder[BAUM_OHNE_NACHWEIS], x - 20, y - 4, -1);
    static const char* const t[] = {"Dieser Ordner enthält Lastfälle", "ohne Einwirkungszuordnung. Diese",
                                    "werden von den Nachweisen ignoriert.", "",
                                    "Klicken Sie auf das Mülleimersymbol,", "um den Ordner mit all seinen Last-",
                                    "fällen zu löschen. Bedenken Sie, dass", "dabei gegebenenfalls auch die den",
                                    "Lastfällen zugeordneten Lastbilder", "verloren gehen."};
    // Lines are 15 apart, so the fifth entry starts at y + 60. The limit 10 is the length of t and
    // has to change with it.
    for (int i = 0; i < 10; ++i)
        if (*t[i]) Draw_Seiten_Text(x, y + 15 * i, t[i], 0x1000, 0);
    // Unlike the root page, this one permits deletion, which the text above announces for the
    // folder and all its load cases.
    EinwirkFenster.loeschen_erlaubt = 1;
}
