// Tree and pages of the proofs management window: tree pictures and palettes, building the tree
// and its events, the pages of proofs, rules, collectives and generation rules, the type panel.
#include "nachweise/proof_editor/nchw_baum.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "nachweise/proof_editor/lkom.h"
#include "nachweise/proof_editor/lkom_seite.h"
#include "platform/msvcrt/msvcrt.h"
#include "nachweise/proof_editor/nchw_auto.h"
#include "nachweise/proof_editor/nchw_io.h"
#include "nachweise/proof_editor/nchw_optionen.h"
#include "nachweise/actions/nchw_settings.h"
#include "nachweise/proof_editor/nchw_typ.h"
#include "itools/tool_progress.h"
#include "juvlib/txt_readers.h"
#include "itools/view_area.h"
#include "itools/view_items.h"
#include "platform/zelkwin/zelkwin.h"

// Builds the proofs tree and shows the page that belongs to the chosen tree item.
// Build_Nachweis_Tree turns the linked lists of proofs and their children into tree elements,
// Nachweis_Tree_Event sends a chosen element to its Show function, and that function closes the
// open page before it records its own object and fills the controls. Layout_Nachweis_Seiten has to
// run before a page is shown, because the Show functions work on the handles it stores. Three of
// the pages share one number and name buffer, so only one may be open at a time. The Gemerkte
// numbers carry the selection across a rebuild of the tree.
TreeView* NachweisBaum = nullptr;
// While this is zero, Build_Nachweis_Tree returns at once and leaves tree and remembered numbers
// untouched.
int32_t NachweisBaumErlaubt = 0;
// Number of the remembered generation rule, -1 for none; it only means something together with the
// remembered proof number.
int32_t GemerkteGenerierungsvorschrift = -1;
// Without a filter every proof type is admitted; bit 0x80 of modus hides the object slots on the
// proof page.
NachweisArgs NachweisEditorArgs = {};
// The controls are bound to the addresses of these fields, so the record has to stay in place as
// long as the controls exist.
NachweisSeitenWerte NachweisSeitenFelder = {};
NachweisSeitenHandles NachweisSeitenKnoepfe = {};

namespace {

NachweisSeitenWerte& F = NachweisSeitenFelder;
NachweisSeitenHandles& H = NachweisSeitenKnoepfe;

// ---- palettes ----------------------------------------------------------------------------------

struct Palette {
    // Set by the first lookup; from then on the stored indices are returned, and later changes to
    // rgb have no effect.
    bool done;
    int n;
    // A negative red value marks an entry without a colour; its index becomes -1 and no nearest
    // colour is searched.
    int rgb[7][3];
    int index[7];
};

// Resolves the colours on first use instead of at program start, because the nearest index can
// only be asked for at run time. The returned array belongs to the palette and stays valid.
const int* Lookup(Palette& p)
{
    if (!p.done) {
        p.done = true;
        for (int i = 0; i < p.n; ++i)
            p.index[i] = p.rgb[i][0] < 0 ? -1 : Nearest_Color_Index(p.rgb[i][0], p.rgb[i][1], p.rgb[i][2]);
    }
    return p.index;
}

Palette g_baum1 = {false, 5, {{0, 0, 0}, {128, 128, 128}, {128, 224, 128}, {-1, 0, 0}, {255, 255, 255}}, {}};
Palette g_baum2 = {false, 6, {{0, 0, 0}, {192, 192, 192}, {128, 128, 128}, {0, 0, 192}, {-1, 0, 0}, {255, 255, 255}}, {}};
Palette g_baum3 = {false, 6, {{0, 0, 0}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0}, {-1, 0, 0}, {255, 255, 255}}, {}};
// Uses all seven places of the palette; a further colour needs larger rgb and index arrays.
Palette g_baum4 = {false, 7, {{0, 0, 0}, {128, 128, 0}, {128, 128, 128}, {255, 0, 0}, {-1, 0, 0}, {255, 255, 0}, {255, 255, 255}}, {}};
Palette g_warnung = {false, 2, {{0, 0, 0}, {255, 255, 0}}, {}};
Palette g_grau = {false, 1, {{192, 192, 192}}, {}};
Palette g_blau = {false, 3, {{0, 0, 0}, {0, 0, 255}, {255, 255, 255}}, {}};
Palette g_rot = {false, 2, {{255, 0, 0}, {255, 255, 255}}, {}};

// Tree pictures: a frame and a body in the colours of the four tree sets.
const unsigned char kRahmen[24] = {0xFF, 0xF0, 0x80, 0x10, 0x80, 0x10, 0x80, 0x10, 0x80, 0x10, 0x80, 0x10,
                                   0x80, 0x10, 0x80, 0x10, 0x80, 0x10, 0x80, 0x10, 0x80, 0x10, 0xFF, 0xF0};
const unsigned char kKoerper[24] = {0x00, 0x00, 0x7F, 0xE0, 0x7F, 0xE0, 0x7F, 0xE0, 0x7F, 0xE0, 0x7F, 0xE0,
                                    0x7F, 0xE0, 0x7F, 0xE0, 0x7F, 0xE0, 0x7F, 0xE0, 0x7F, 0xE0, 0x00, 0x00};
// Static, so that the picture pointers given to the tree still point to live data after
// Set_Baum_Bilder has returned.
TreeViewImage g_bilder[5];

void Set_Baum_Bilder(TreeView* tree)
{
    const int* sets[4] = {Init_Nachweis_Baumfarben_1(), Init_Nachweis_Baumfarben_2(),
                          Init_Nachweis_Baumfarben_3(), Init_Nachweis_Baumfarben_4()};
    // Proof green, rule blue, collective red, generation rule yellow, root grey.
    const int fill[5] = {sets[0][2], sets[1][3], sets[2][3], sets[3][5], sets[0][1]};
    const TreeViewImage* bilder[5];
    int varianten[20];
    for (int k = 0; k < 5; ++k) {
        g_bilder[k].planes = 2;
        g_bilder[k].plane[0] = TreeViewPlane{fill[k], 12, 12, 2, kKoerper};
        g_bilder[k].plane[1] = TreeViewPlane{sets[0][0], 12, 12, 2, kRahmen};
        bilder[k] = &g_bilder[k];
        // Each picture fills four neighbouring entries with its own number, so its variants all
        // look alike: picture 2 takes entries 8 to 11.
        for (int v = 0; v < 4; ++v) varianten[4 * k + v] = k;
    }
    setTreeViewImages(tree, bilder, 5, varianten, 5);
}

// ---- tree --------------------------------------------------------------------------------------

TreeViewElement* Element(TreeViewElement* parent, int flags, void* object, int kind, int nummer,
                         const char* name)
{
    char text[80];
    // The label is limited to the 80-byte buffer, so a long name is cut in the tree while the
    // record keeps it whole.
    crt_snprintf(text, sizeof text, "%d: %s", nummer, Get_Trimmed_Copy(name));
    // Nachweis_Tree_Event reads kind and object back from this item and casts the object by the
    // kind, so the two must always match.
    TreeViewItem item = {text, flags, object, kind, kind, object};
    return addTreeViewItem(NachweisBaum, parent, &item);
}

// Only clears the back pointers of a child list. The elements hang below the proof's element,
// which the caller removes.
template <typename Node>
void Remove_Items(Node* first)
{
    for (Node* n = first; n; n = n->nachfolger) n->baumelement = nullptr;
}

// ---- page drawing ------------------------------------------------------------------------------

void Text(int x, int y, const char* text, int font = 0x1000, int colour = -1)
{
    // Pop_RFont takes the font before the drawing and Push_RFont ends its use afterwards, so the
    // two calls must stay paired in this order.
    Pop_RFont(font);
    // Any negative colour means black; index 0 is a real colour and is used as given.
    pxFgc(colour < 0 ? BLACK_CI : colour);
    pxText(NachweisSeiteX + x, NachweisSeiteY + y, text, -1);
    Push_RFont();
}

// Fills the shared number and name buffers before refreshing the fields bound to them; the other
// way round the fields would show the previous page's values. The third table row is empty because
// the collective page has its own record and does not come through here.
void Kopf(int page, double nummer, const char* name)
{
    F.nummer = nummer;
    crt_snprintf(F.name, sizeof F.name, "%s", Get_Trimmed_Copy(name));
    const int handles[4][2] = {{H.nNummer, H.nName}, {H.eNummer, H.eName}, {0, 0}, {H.gNummer, H.gName}};
    for (int h : handles[page]) {
        Change_Activity_PS(h, 1);
        Refresh_Button_of_PS(h);
    }
}

// Must run before a Show function sets its own pointer, otherwise the page about to be opened
// would be closed again.
void Close_Shown(void)
{
    if (GezeigterNachweis) Close_Nachweis_Seite();
    if (GezeigteExtremierung) Close_Extremierung_Seite();
    if (GezeigtesLastkollektiv) Close_Lastkollektiv_Seite();
    if (GezeigteGenerierungsvorschrift) Close_Generierung_Seite();
    if (StartSeiteGezeigt) Close_Start_Seite();
}

// Stores the selection as numbers, not pointers, so that it survives a rebuild. -1 means none; a
// child is remembered along with the number of its proof.
void Remember(int proof, int rule, int collective, int generation)
{
    GemerkterNachweis = proof;
    GemerkteExtremierung = rule;
    GemerktesLastkollektiv = collective;
    GemerkteGenerierungsvorschrift = generation;
}

// Compares whole values, not bits: a mixture such as 3 gives an empty name, as does 0.
const char* Regel_Name(int regel)
{
    switch (regel) {
    case 1: return "DIN 1055-100";
    case 2: return "Eurocode";
    case 4: return "DIN 18800";
    case 8: return "\"charakteristisch\"";
    case 16: return "DIN 1072";
    case 32: return "Brückenbau";
    default: return "";
    }
}

const char* Typ_Name(const NachweisKnoten* proof)
{
    return proof && proof->typ ? Get_Trimmed_Copy(proof->typ->bezeichnung) : "";
}

// The material text; a value without one is stored as 15 ("alle Materialien").
const char* Material_Text(NachweisTyp* t)
{
    const char* text = Get_Nachweis_Material_Text(t->material);
    // The comparison goes by wording, and a match writes to the type record, so drawing the type
    // panel can change it.
    if (std::strcmp(text, Get_Nachweis_Material_Text(15)) == 0) t->material = 15;
    return text;
}

// The values add up from 1 rare, 2 frequent and 4 quasi-permanent: 5 is 1 + 4, rare or
// quasi-permanent. 8 stands alone. Everything else, 0 and 9 included, is stored back as 7, free
// choice.
const char* Kombination_Text(NachweisTyp* t)
{
    switch (t->kombinationsarten) {
    case 1: return "selten";
    case 2: return "häufig";
    case 3: return "selten oder häufig";
    case 4: return "quasiständig";
    case 5: return "selten oder quasiständig";
    case 6: return "häufig oder quasiständig";
    case 8: return "nicht-häufig";
    default: t->kombinationsarten = 7; return "frei wählbar";
    }
}

void Fill_Extremierung_Tabelle(const ExtremierungsKnoten* e)
{
    // The old contents go first, otherwise a rule with fewer rows would keep the tail of the one
    // shown before.
    Destroy_Tabel_Contents(H.eTabelle);
    for (int32_t i = 0; i < e->zeilenAnzahl; ++i) {
        const LastfallFaktorZeile& r = e->zeilen[i];
        // This column order has to match the one in Read_Extremierung_Tabelle, which reads the
        // same columns back into the fields.
        const double v[5] = {static_cast<double>(r.id), r.psiDom, r.psiSub, r.gammaSup, r.gammaInf};
        for (int c = 0; c < 5; ++c) Fill_Doub_Column_of_Tabel(H.eSpalte[c], i, v[c]);
    }
    Re_Check_Tabel(H.eTabelle);
}

}  // namespace

// ---- palettes ----------------------------------------------------------------------------------

const int* Init_Nachweis_Baumfarben_1(void) { return Lookup(g_baum1); }
const int* Init_Nachweis_Baumfarben_2(void) { return Lookup(g_baum2); }
const int* Init_Nachweis_Baumfarben_3(void) { return Lookup(g_baum3); }
// Shares the palette with Init_Nachweis_Baumfarben_3; as the colours are resolved on demand,
// either may be called first.
const int* Get_Nachweis_Baumfarben_3(void) { return Lookup(g_baum3); }
const int* Init_Nachweis_Baumfarben_4(void) { return Lookup(g_baum4); }
const int* Init_Warning_Colors(void) { return Lookup(g_warnung); }
const int* Init_Grey_Color(void) { return Lookup(g_grau); }
const int* Init_Blue_Colors(void) { return Lookup(g_blau); }
const int* Init_Red_Colors(void) { return Lookup(g_rot); }

// ---- tree --------------------------------------------------------------------------------------

int Nachweis_Typ_Zugelassen(const NachweisTyp* type)
{
    if (!type) return 0;
    // A filter answer other than zero admits the type. A proof without a type was already refused
    // above and therefore does not appear in the tree.
    return !NachweisEditorArgs.filter || NachweisEditorArgs.filter(type->typnummer) != 0;
}

// Detaches all records from the tree. It also runs through the lists when there is no tree, so
// that no record keeps a pointer to an element that is gone.
void Remove_Nachweis_Tree_Items(int redraw)
{
    TreeView* tree = NachweisBaum;
    // The selection is dropped before the elements are removed, so it cannot refer to one of them
    // afterwards.
    if (tree) clearTreeViewSelection(tree);
    for (NachweisKnoten* p = NachweisKnotenListe.erster; p; p = p->nachfolger) {
        if (tree && p->baumelement) removeTreeViewElement(tree, static_cast<TreeViewElement*>(p->baumelement));
        p->baumelement = nullptr;
        Remove_Items(p->extremierungErste);
        Remove_Items(p->lastkollektivErstes);
        Remove_Items(p->generierungErste);
    }
    if (tree && redraw) redrawTreeView(tree);
}

void Delete_Nachweis_Tree(void)
{
    // Clears the back pointers while the tree still exists; redrawing is pointless just before it
    // is deleted.
    Remove_Nachweis_Tree_Items(0);
    deleteTreeView(NachweisBaum);
    NachweisBaum = nullptr;
}

void Build_Nachweis_Tree(int recreate)
{
    if (!NachweisBaumErlaubt) return;
    // Copies are taken because the next step resets the globals. Only numbers found again are put
    // back: if rule 5 of proof 3 has been deleted, proof 3 alone stays remembered and is shown; if
    // proof 3 is gone, all four stay -1.
    const int32_t proof_nr = GemerkterNachweis, rule_nr = GemerkteExtremierung;
    const int32_t coll_nr = GemerktesLastkollektiv, gen_nr = GemerkteGenerierungsvorschrift;
    Remember(-1, -1, -1, -1);
    if (recreate || !NachweisBaum) {
        Delete_Nachweis_Tree();
        TreeViewItem root = {"Nachweise", 0x8002, nullptr, NBAUM_WURZEL, NBAUM_WURZEL, nullptr};
        NachweisBaum = newTreeView(&root);
        if (!NachweisBaum) {
            std::printf("Can't create NCHWTREEROOT\n");
            return;
        }
    } else {
        Remove_Nachweis_Tree_Items(0);
    }
    TreeViewElement* zeigen = nullptr;
    for (NachweisKnoten* p = NachweisKnotenListe.erster; p; p = p->nachfolger) {
        if (!Nachweis_Typ_Zugelassen(p->typ)) continue;
        // The stored open state is mixed into the flags, so a proof the user opened is open again
        // after a rebuild.
        TreeViewElement* e = Element(nullptr, p->baumzustand | 0x8000, p, NBAUM_NACHWEIS, p->nummer, p->name);
        p->baumelement = e;
        // Without an element for the proof its children must be skipped: a null parent is how the
        // proofs themselves are added, so the children would end up on the proofs' level.
        if (!e) continue;
        // Child numbers are compared only within the remembered proof, since another proof can
        // have a rule with the same number.
        const bool hier = p->nummer == proof_nr;
        if (hier) {
            zeigen = e;
            GemerkterNachweis = p->nummer;
        }
        for (ExtremierungsKnoten* r = p->extremierungErste; r; r = r->nachfolger) {
            r->baumelement = Element(e, 0x8010, r, NBAUM_EXTREMIERUNG, r->nummer, r->name);
            if (hier && r->nummer == rule_nr && r->baumelement) {
                // A child found again replaces the proof as the element to bring into view.
                zeigen = static_cast<TreeViewElement*>(r->baumelement);
                GemerkteExtremierung = r->nummer;
            }
        }
        for (LastkollektivKnoten* k = p->lastkollektivErstes; k; k = k->nachfolger) {
            k->baumelement = Element(e, 0x8010, k, NBAUM_LASTKOLLEKTIV, k->nummer, k->name);
            if (hier && k->nummer == coll_nr && k->baumelement) {
                zeigen = static_cast<TreeViewElement*>(k->baumelement);
                GemerktesLastkollektiv = k->nummer;
            }
        }
        for (GenerierungsvorschriftKnoten* g = p->generierungErste; g; g = g->nachfolger) {
            g->baumelement = Element(e, 0x8010, g, NBAUM_GENERIERUNG, g->nummer, g->name);
            if (hier && g->nummer == gen_nr && g->baumelement) {
                zeigen = static_cast<TreeViewElement*>(g->baumelement);
                GemerkteGenerierungsvorschrift = g->nummer;
            }
        }
    }
    Set_Baum_Bilder(NachweisBaum);
    if (zeigen) showTreeViewElement(NachweisBaum, zeigen);
}

// A null item, as from a record that has no tree element, only causes a redraw.
void Select_Nachweis_Tree_Item(void* item)
{
    if (!NachweisBaum) return;
    if (item) showTreeViewElement(NachweisBaum, static_cast<TreeViewElement*>(item));
    redrawTreeView(NachweisBaum);
}

int Nachweis_Tree_Event(TreeView* tree, TreeViewElement* element, int bits, int data)
{
    const TreeViewItem* item = element ? getTreeViewItem(element) : nullptr;
    // Events with neither of the two lowest bits, or beside any element, go straight to the
    // default handling.
    if (item && (bits & 3)) {
        setTreeViewSelection(tree, element);
        switch (item->kind) {
        case NBAUM_NACHWEIS: {
            NachweisKnoten* p = static_cast<NachweisKnoten*>(item->object);
            // Stores the opposite of the present state, because the default handling of the event
            // comes only at the end: an element still open is noted as 0, a closed one as 2.
            if (bits & 2) p->baumzustand = isTreeViewElementOpen(element) ? 0 : 2;
            Show_Nachweis_Page(p);
            break;
        }
        case NBAUM_EXTREMIERUNG: Show_Extremierung_Page(static_cast<ExtremierungsKnoten*>(item->object)); break;
        case NBAUM_LASTKOLLEKTIV: Show_Lastkollektiv_Page(static_cast<LastkollektivKnoten*>(item->object)); break;
        case NBAUM_GENERIERUNG:
            Show_Generierungsvorschrift_Page(static_cast<GenerierungsvorschriftKnoten*>(item->object));
            break;
        default:
            Close_Shown();
            Show_Start_Seite();
            GemerkteGenerierungsvorschrift = -1;
            break;
        }
    }
    return Default_TreeView_Check_Event_Fct(tree, element, bits, data);
}

// ---- page controls -----------------------------------------------------------------------------

namespace {

int Knopf(int page, int x, int y, int code, const char* caption, const char* tip)
{
    const int h = Add_Single_Button_to_PS(NachweisSeiteX + x, NachweisSeiteY + y, 0, code, caption,
                                          nullptr, 0);
    if (tip) Set_Comment_to_Button_PS(h, tip);
    // Controls start at 0 and are switched on by the Show functions, which use 1 for usable and -1
    // where the function does not apply to the shown object.
    Change_Activity_PS(h, 0);
    Add_Seiten_Element(page, h);
    return h;
}

// Gives a control that already exists the same start as Knopf does: inactive and entered in the
// page's element list.
int Feld(int page, int handle)
{
    Change_Activity_PS(handle, 0);
    Add_Seiten_Element(page, handle);
    return handle;
}

}  // namespace

void Layout_Nachweis_Seiten(int x, int y)
{
    // Has to come first: the counts of the other three pages are reset below, while the collective
    // page only gets its table added at the end.
    Layout_Lastkollektiv_Seite(x, y);
    // Starting from zero keeps a repeated layout from appending new handles behind those of the
    // previous one.
    for (int page : {SEITE_NACHWEIS, SEITE_EXTREMIERUNG, SEITE_GENERIERUNG}) NachweisSeiten[page].anzahl = 0;
    // Assigned in place, so the field addresses handed to the controls below do not change.
    F = NachweisSeitenWerte{};
    // Proof page.
    H.nNummer = Feld(SEITE_NACHWEIS, Add_Float_to_PS(x + 273, y + 101, 3, "%3.0f", 1, 13, &F.nummer));
    H.nName = Feld(SEITE_NACHWEIS, Add_Text_to_PS(x + 311, y + 101, 50, 15, F.name));
    H.nAktiviert = Feld(SEITE_NACHWEIS, Add_Logical_Button_to_PS(x + 273, y + 126, 16, &F.aktiviert));
    // Knopf adds NachweisSeiteX and NachweisSeiteY itself, unlike the fields with x and y, so both
    // origins must agree by now or buttons and fields drift apart.
    H.nHilfe = Knopf(SEITE_NACHWEIS, 570, 140, 17, "?", nullptr);
    H.nOptionen = Knopf(SEITE_NACHWEIS, 273, 162, 18, "optionale Einstellungen", nullptr);
    // The return codes leave room for exactly three slots: lists take 19 to 21, buttons 22 to 24,
    // and 25 already belongs to the next page. A fourth list would collide with the first button.
    for (int i = 0; i < NACHWEIS_OBJEKTSLOTS; ++i) {
        H.nSlotListe[i] = Feld(SEITE_NACHWEIS, Add_Stringlist_to_PS(x + 278, y + 214 + 20 * i, 19 + i, 34, 1,
                                                                    &F.slotModus[i]));
        H.nSlotKnopf[i] = Knopf(SEITE_NACHWEIS, 460, 212 + 20 * i, 22 + i, "Auswahl", nullptr);
    }
    // Extreme-value rule page.
    H.eNummer = Feld(SEITE_EXTREMIERUNG, Add_Float_to_PS(x + 273, y + 101, 3, "%3.0f", 1, 25, &F.nummer));
    H.eName = Feld(SEITE_EXTREMIERUNG, Add_Text_to_PS(x + 331, y + 101, KIND_NAME_LAENGE, 26, F.name));
    // Both buttons are bound to the same field, which holds 1 for standard and 2 for user-defined,
    // so choosing one releases the other.
    H.eStandard = Feld(SEITE_EXTREMIERUNG, Add_Alternativ_Button_to_PS(x + 273, y + 205, RADIO_BUTTON_LAYOUT, 27, 1,
                                                                       &F.faktormodus));
    H.eBenutzer = Feld(SEITE_EXTREMIERUNG, Add_Alternativ_Button_to_PS(x + 273, y + 222, RADIO_BUTTON_LAYOUT, 28, 2,
                                                                       &F.faktormodus));
    H.eGenerieren = Knopf(SEITE_EXTREMIERUNG, 400, 218, 29, "...", nullptr);
    H.eTabelle = Add_Tabel_to_PS(10, 2000);
    static const char* const kFmt[5] = {"%4.0f", "%5.2f", "%5.2f", "%5.2f", "%5.2f"};
    for (int c = 0; c < 5; ++c) {
        // The columns are 57 apart, at 280, 337, 394, 451 and 508; the headings in
        // Show_Extremierung_Page use the same offsets and have to move along.
        H.eSpalte[c] = Add_Doub_Column_to_Tabel(H.eTabelle, x + 280 + 57 * c, y + 262, c ? 5 : 4, kFmt[c]);
        Set_Tabel_Column_ReturnCode(H.eSpalte[c], 30);
    }
    // The number column is not switched on singly like the others, so its inactive colour is set
    // to black.
    Set_Column_Deactiv_Color(H.eSpalte[0], BLACK_CI);
    Feld(SEITE_EXTREMIERUNG, H.eTabelle);
    // Generation-rule page.
    H.gNummer = Feld(SEITE_GENERIERUNG, Add_Float_to_PS(x + 273, y + 101, 3, "%3.0f", 1, 43, &F.nummer));
    H.gName = Feld(SEITE_GENERIERUNG, Add_Text_to_PS(x + 331, y + 101, KIND_NAME_LAENGE, 44, F.name));
    H.gAuflisten = Knopf(SEITE_GENERIERUNG, 273, 250, 45, "Lastkollektive\nauflisten", nullptr);
    H.gBearbeiten = Knopf(SEITE_GENERIERUNG, 420, 250, 46, "Generierungsvorschrift\nbearbeiten", nullptr);
    Add_Seiten_Element(SEITE_LASTKOLLEKTIV, LastkollektivSeite.tabelle);
    Create_Nachweis_Eigenschaften(x + 268, y + 285, x + 596, y + 422);
}

// ---- pages -------------------------------------------------------------------------------------

void Close_Nachweis_Seiten(void) { Close_Shown(); }

// A null proof leaves the open page as it is. Otherwise the proof is remembered without a child,
// so the next rebuild brings the proof itself into view.
void Show_Nachweis_Page(NachweisKnoten* p)
{
    if (!p) return;
    Close_Shown();
    GezeigterNachweis = p;
    Remember(p->nummer, -1, -1, -1);
    Text(273, 90, "Nachweis   (Nummer und Bezeichnung)");
    Kopf(SEITE_NACHWEIS, p->nummer, p->name);
    F.aktiviert = p->flags & 1;
    Change_Activity_PS(H.nAktiviert, 1);
    Refresh_Button_of_PS(H.nAktiviert);
    Text(291, 136, "aktiviert");
    Text(273, 155, "Typ:");
    Text(300, 155, Typ_Name(p));
    Change_Activity_PS(H.nHilfe, 1);
    Change_Activity_PS(H.nOptionen, p->typ && p->typ->optionsanzahl > 0 ? 1 : -1);
    // No type, or bit 0x80 in modus, gives no slots, and the whole block of object choices is left
    // out.
    const int slots = p->typ && !(NachweisEditorArgs.modus & 0x80) ? p->typ->objektslots : 0;
    if (slots > 0) Text(273, 205, "Der Nachweis wird geführt .......");
    for (int i = 0; i < NACHWEIS_OBJEKTSLOTS; ++i) {
        // Slots are aligned to the bottom controls. With three controls and one slot, i = 0 and 1
        // give -2 and -1 and are skipped, and i = 2 gives slot 0. The proof's arrays are therefore
        // indexed by slot, the controls and F.slotModus by i.
        const int slot = i - (NACHWEIS_OBJEKTSLOTS - slots);
        if (slot < 0) continue;
        const char* kind = p->typ->objekttext[slot];
        char line[3][64];
        crt_snprintf(line[0], 64, "für alle %s", kind);
        crt_snprintf(line[1], 64, "nicht für %s", kind);
        crt_snprintf(line[2], 64, "für ausgewählte %s", kind);
        // The same list control serves every proof, so it is cut back before the three new lines
        // go in.
        Truncate_Stringlist_of_PS(H.nSlotListe[i], 0, 3);
        for (const char* t : line) Fill_Stringlist_of_PS(H.nSlotListe[i], BLACK_CI, t);
        // A mode outside 0 to 2 is shown as 0, for all objects; the proof keeps its own value
        // here.
        F.slotModus[i] = p->objektmodus[slot] >= 0 && p->objektmodus[slot] <= 2 ? p->objektmodus[slot] : 0;
        Change_Activity_PS(H.nSlotListe[i], 1);
        // Choosing objects makes sense only in mode 2, for selected objects.
        Change_Activity_PS(H.nSlotKnopf[i], F.slotModus[i] == 2 ? 1 : -1);
    }
    Show_Nachweis_Eigenschaften();
}

// Besides drawing, this settles the rule's factor mode: an automatic rule is forced to standard,
// and a rule without automatic kind in a proof with automatic rules is forced to user-defined.
// Showing a page can therefore change the record.
void Show_Extremierung_Page(ExtremierungsKnoten* e)
{
    if (!e) return;
    Close_Shown();
    GezeigteExtremierung = e;
    NachweisKnoten* p = e->owner;
    Remember(p ? p->nummer : -1, e->nummer, -1, -1);
    Text(273, 90, "Extremierungsvorschrift   (Nummer und Bezeichnung)");
    Kopf(SEITE_EXTREMIERUNG, e->nummer, e->name);
    Text(273, 135, "zum Nachweis:");
    Text(350, 135, p ? Get_Trimmed_Copy(p->name) : "");
    Text(273, 150, "Typ:");
    Text(350, 150, Typ_Name(p));
    Text(273, 165, "Überlagerungsregel:");
    Text(370, 165, Regel_Name(e->regel[0]));
    char basis[64];
    crt_snprintf(basis, sizeof basis, "formuliert auf der Basis von %s",
                 e->basis[0] == 0 ? "Einwirkungen" : "Lastfällen");
    Text(273, 180, basis);
    bool standard_aktiv = true;
    const char* automatik = nullptr;
    // Both are needed, the general setting and an automatic kind on the rule itself.
    if (AllgemeineNachweiseinstellungen.AutomatischeExtremierungen != 0 && e->automatikart != 0) {
        e->faktormodus = 1;
        switch (e->automatikart) {
        case 1: automatik = "automatisch, ständig und vorübergehend"; break;
        case 2: automatik = "automatisch, außergewöhnlich"; break;
        case 4: automatik = "automatisch, Norddeutsche Tiefebene"; break;
        case 8: automatik = "automatisch, Erdbeben"; break;
        default: break;
        }
    } else {
        // With the setting switched off, the rule loses its automatic mark and is treated as an
        // ordinary one from here on.
        if (AllgemeineNachweiseinstellungen.AutomatischeExtremierungen == 0) e->automatikart = 0;
        const int typ = Get_Nachweis_Typnummer(p);
        // In such a proof the automatic rules stand in for the standard ones, so this rule can
        // only have its own factors. Types 81 and 82 are excepted and keep the choice.
        if (p && Uses_Automatische_Extremierungen(p) && typ != 81 && typ != 82) {
            e->faktormodus = 2;
            standard_aktiv = false;
        }
    }
    if (automatik) Text(273, 197, automatik, 0x11000);
    // Any mode but 1 appears as user-defined, so a stored 0 shows as 2.
    F.faktormodus = e->faktormodus == 1 ? 1 : 2;
    // Three cases result: with an automatic title both buttons are locked, in a proof with
    // automatic rules only the user-defined one is usable, and otherwise both are.
    Change_Activity_PS(H.eStandard, standard_aktiv && !automatik ? 1 : -1);
    Change_Activity_PS(H.eBenutzer, automatik ? -1 : 1);
    Refresh_Button_of_PS(H.eStandard);
    Refresh_Button_of_PS(H.eBenutzer);
    Text(291, 215, "standard");
    Text(291, 232, "benutzerdefiniert");
    Change_Activity_PS(H.eGenerieren, e->faktormodus != 1 ? 1 : -1);
    const bool din18800 = e->regel[0] == 4;
    Text(280, 255, e->basis[0] == 0 ? "Einw." : "Lf.");
    // Under rule 4 the two psi fields appear under the load-combination headings NK and HK; the
    // record fields stay the same.
    Text(337, 255, din18800 ? "NK" : "\xB8 dom");
    Text(394, 255, din18800 ? "HK" : "\xB8 sub");
    Text(451, 255, "\xC0" "F,sup");
    Text(508, 255, "\xC0" "F,inf");
    Fill_Extremierung_Tabelle(e);
    const int aktiv = e->faktormodus != 1 ? 1 : -2;
    Change_Activity_PS(H.eTabelle, aktiv);
    // Starts at 1, because the number column is not meant to be switched with the factor columns.
    for (int c = 1; c < 5; ++c) Change_Activity_PS(H.eSpalte[c], aktiv);
    // Must follow the loop above, which would switch the column on again. The characteristic rule
    // has no use for the dominant factor here.
    if (e->regel[0] == 8) {
        Set_Column_Deactiv_Color(H.eSpalte[1], Init_Grey_Color()[0]);
        Change_Activity_PS(H.eSpalte[1], -1);
    }
}

// Counterpart of Fill_Extremierung_Tabelle: replaces the rows of the shown rule by the table
// contents. Pointers to the old rows are invalid afterwards.
void Read_Extremierung_Tabelle(void)
{
    ExtremierungsKnoten* e = GezeigteExtremierung;
    if (!e) return;
    std::free(e->zeilen);
    // Cleared at once, so that an empty table or a failed allocation leaves a rule with no rows
    // instead of a pointer to freed memory.
    e->zeilen = nullptr;
    e->zeilenAnzahl = 0;
    const int n = Re_Check_Tabel(H.eTabelle);
    if (n <= 0) return;
    LastfallFaktorZeile* rows =
        static_cast<LastfallFaktorZeile*>(std::calloc(static_cast<size_t>(n), sizeof(LastfallFaktorZeile)));
    if (!rows) return;
    for (int i = 0; i < n; ++i) {
        // The table holds doubles; the cast drops any fraction, so 12.0 becomes row id 12.
        rows[i].id = static_cast<int32_t>(Get_Doub_Column_of_Tabel(H.eSpalte[0], i));
        rows[i].psiDom = Get_Doub_Column_of_Tabel(H.eSpalte[1], i);
        rows[i].psiSub = Get_Doub_Column_of_Tabel(H.eSpalte[2], i);
        rows[i].gammaSup = Get_Doub_Column_of_Tabel(H.eSpalte[3], i);
        rows[i].gammaInf = Get_Doub_Column_of_Tabel(H.eSpalte[4], i);
    }
    e->zeilen = rows;
    e->zeilenAnzahl = n;
}

// Closes the page and builds it again from the record, returning 1, or 0 when no rule is shown.
int Redraw_Extremierung_Sheet(void)
{
    if (!GezeigteExtremierung) return 0;
    Show_Extremierung_Page(GezeigteExtremierung);
    return 1;
}

void Show_Lastkollektiv_Page(LastkollektivKnoten* k)
{
    if (!k) return;
    Close_Shown();
    GezeigtesLastkollektiv = k;
    NachweisKnoten* p = k->owner;
    Remember(p ? p->nummer : -1, -1, k->nummer, -1);
    LastkollektivSeiteSatz& s = LastkollektivSeite;
    // This page is bound to its own record instead of F, which is why number and name are set here
    // and refreshed further down.
    s.nummer = k->nummer;
    crt_snprintf(s.name, sizeof s.name, "%s", Get_Trimmed_Copy(k->name));
    Text(273, 90, "Lastkollektiv   (Nummer und Bezeichnung)");
    Text(273, 135, "zum Nachweis:");
    Text(350, 135, p ? Get_Trimmed_Copy(p->name) : "");
    Text(283, 175, "Lastf.");
    Text(337, 175, "\xB8");
    Text(404, 175, "\xC0");
    Text(483, 175, "Faktor");
    Destroy_Tabel_Contents(s.tabelle);
    for (int32_t i = 0; i < k->zeilenAnzahl; ++i) {
        const LastkollektivZeile& r = k->zeilen[i];
        Fill_Doub_Column_of_Tabel(s.spalteNummer, i, r.id);
        Fill_Doub_Column_of_Tabel(s.spaltePsi, i, r.psi);
        Fill_Doub_Column_of_Tabel(s.spalteGamma, i, r.gamma);
        Fill_Doub_Column_of_Tabel(s.spalteFaktor, i, r.faktor);
    }
    Re_Check_Tabel(s.tabelle);
    pxDrawTransparentDIB("nchwlkom.bmp", NachweisSeiteX + 557, NachweisSeiteY + 182, NachweisSeiteX + 600,
                         NachweisSeiteY + 430, 0, 0, 192, 192, 192);
    const NachweisSeiteSatz& page = NachweisSeiten[SEITE_LASTKOLLEKTIV];
    // Everything is switched on first and restricted afterwards; in the reverse order this loop
    // would undo the restrictions.
    for (int32_t i = 0; i < page.anzahl; ++i) Change_Activity_PS(page.elemente[i], 1);
    Refresh_Button_of_PS(s.nummerFeld);
    Refresh_Button_of_PS(s.nameFeld);
    const int modus = LastkollektivTabellenModus;
    // Mode 0 locks the whole table, mode 1 opens psi and gamma, and from 2 on only the factor can
    // be edited: mode 2 gives -1, -1 and 1 for the three columns.
    Change_Activity_PS(s.tabelle, modus == 0 ? -2 : 1);
    Change_Activity_PS(s.spaltePsi, modus == 1 ? 1 : -1);
    Change_Activity_PS(s.spalteGamma, modus == 1 ? 1 : -1);
    Change_Activity_PS(s.spalteFaktor, modus >= 2 ? 1 : -1);
    Change_Activity_PS(s.naechsterKnopf, k->nachfolger ? 1 : -1);
    Change_Activity_PS(s.vorigerKnopf, k->vorgaenger ? 1 : -1);
}

void Show_Nachbar_Lastkollektiv(int direction)
{
    LastkollektivKnoten* k = GezeigtesLastkollektiv;
    if (!k) return;
    // Nonzero goes forward, zero back. At either end of the list there is no neighbour and the
    // present page stays.
    LastkollektivKnoten* n = direction ? k->nachfolger : k->vorgaenger;
    if (!n) return;
    Show_Lastkollektiv_Page(n);
    // Keeps the tree in step with the page, since the change did not come from a click in the
    // tree.
    Select_Nachweis_Tree_Item(n->baumelement);
}

void Show_Generierungsvorschrift_Page(GenerierungsvorschriftKnoten* g)
{
    if (!g) return;
    Close_Shown();
    GezeigteGenerierungsvorschrift = g;
    NachweisKnoten* p = g->owner;
    Remember(p ? p->nummer : -1, -1, -1, g->nummer);
    Text(273, 90, "Lastkollektiv-Generierungsvorschrift  (Nr und Bez.)");
    Kopf(SEITE_GENERIERUNG, g->nummer, g->name);
    Text(273, 135, "für den Nachweis:");
    Text(360, 135, p ? Get_Trimmed_Copy(p->name) : "");
    Text(273, 170, "Entsprechend der aktuellen optionalen");
    Text(273, 185, "Einstellungen der Generierungsvorschrift");
    Text(273, 200, "ergeben sich");
    const int n = g->kollektivAnzahl;
    char line[48];
    // The sign carries meaning: a positive count is exact, a negative one says that there are more
    // than its amount. The limit is checked against the amount, so with a limit of 1000 both 1500
    // and -1500 are too many.
    if ((n < 0 ? -n : n) > LkomGrenzen.vierte) {
        const int* rot = Init_Red_Colors();
        Pop_RFont(0x11000);
        // Measured in the font used for the message, so that the red box fits: the text starts at
        // 342, the box runs from 340 to 344 + w, leaving 2 on either side.
        const int w = Get_Text_Width("zu viele Lastkollektive");
        Push_RFont();
        pxFgc(rot[0]);
        pxRect(NachweisSeiteX + 340, NachweisSeiteY + 189, NachweisSeiteX + 344 + w, NachweisSeiteY + 203);
        Text(342, 200, "zu viele Lastkollektive", 0x11000, rot[1]);
    } else {
        if (n > 0) crt_snprintf(line, sizeof line, "%d Lastkollektive", n);
        else crt_snprintf(line, sizeof line, "über %d Lastkollektive", -n);
        Text(342, 200, line, 0x11000);
    }
    Change_Activity_PS(H.gAuflisten, 1);
    Change_Activity_PS(H.gBearbeiten, 1);
}

// ---- proof-type panel --------------------------------------------------------------------------

void Draw_NachweisTyp_Panel(int area, int position)
{
    NachweisTyp* t = nullptr;
    NachweisTyp* first = nullptr;
    int i = 0;
    for (NachweisTyp* n = NachweisTypListe.erster; n; n = n->nachfolger) {
        if (!Nachweis_Typ_Zugelassen(n)) continue;
        if (!first) first = n;
        // The position counts admitted types only, from 0. If the second of three types is
        // filtered out, position 1 means the third.
        if (i++ == position) {
            t = n;
            break;
        }
    }
    // A position past the end falls back to the first admitted type; if there is none, the area is
    // just cleared.
    if (!t) t = first;
    Clear_Scrollable_View_Area(area);
    if (!t) {
        Update_Scrollable_View_Area(area);
        return;
    }
    int y = 15;
    // Both helpers advance the shared y by 14, so the order of the calls is the layout: the first
    // heading is at 15, the lines below it at 29 and 43.
    auto heading = [&](const char* text) {
        Add_View_Text(area, 5, y, text, 0x11000, BLACK_CI, 0);
        y += 14;
    };
    auto line = [&](const char* text) {
        Add_View_Text(area, 15, y, text, 0x1000, BLACK_CI, 0);
        y += 14;
    };
    char buf[96];
    heading("BEZEICHNUNG:");
    line(Get_Trimmed_Copy(t->bezeichnung));
    line(Get_Trimmed_Copy(t->beschreibung));
    crt_snprintf(buf, sizeof buf, "interne Nummer = %d", t->typnummer);
    line(buf);
    heading("MATERIAL:");
    line(Material_Text(t));
    heading("KOMBI-TYPEN:");
    line(Get_Kombityp_Text(t->extremierungen, t->lastkollektive, 1));
    line(Get_Kombityp_Text(t->extremierungen, t->lastkollektive, 0));
    heading("NACHWEISTYP:");
    switch (t->nachweisklassen) {
    case 1: line("Tragfähigkeitsnachweis"); break;
    case 2:
        line("Gebrauchstauglichkeitsnachweis");
        heading("KOMBINATION:");
        // Reached for serviceability proofs only, so the combination value is brought into range
        // only for these.
        line(Kombination_Text(t));
        break;
    case 3: line("frei wählbar"); break;
    // A class outside 1 to 3 is stored as 0 in the type record, not merely displayed differently.
    default: t->nachweisklassen = 0; line("irelevant"); break;
    }
    heading("KOMBI-REGEL:");
    line(Get_Kombiregel_Text(t->kombinationsregeln));
    heading("OPTIONEN:");
    line(t->optionsanzahl > 0 ? "einstellbar" : "keine");
    heading("RECHENMODUS:");
    line(Get_Rechenmodus_Text(t->rechenmodus));
    Update_Scrollable_View_Area(area);
}

void Set_Nachweis_Hilfe(const char* key)
{
    // A null key clears the help key instead of reaching the format call.
    crt_snprintf(NachweisHilfe, sizeof NachweisHilfe, "%s", key ? key : "");
}
