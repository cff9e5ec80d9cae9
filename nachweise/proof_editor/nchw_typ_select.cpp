// The window in which the type of a new proof is chosen from the tree of the definition file:
// only the types the editor's filter admits, and the groups that hold one of them.
#include <cstring>
#include <vector>

#include "nachweise/proof_editor/fenster_platz.h"
#include "platform/msvcrt/msvcrt.h"
#include "nachweise/proof_editor/nchw_baum.h"
#include "nachweise/proof_editor/nchw_typ.h"
#include "juvlib/txt_readers.h"
#include "itools/view_area.h"
#include "itools/view_click.h"
#include "itools/view_items.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

// Select_Nachweis_Typ lays out a sheet with the tree on the left and the details of the selected
// type on the right, then handles events until cancel or a valid OK. Each redraw of the tree
// refills g_rows, and a row's index there is the number given to its click zone. A click therefore
// arrives as an index in g_hit and leads back to the node, which is either folded or selected. The
// redraw must follow each such change, since zones and g_rows have to describe the same picture.
const int kWidth = 590, kHeight = 386;
const int kRow = 14;
const int kTreeArea = 100;  // escape code of the tree area
const int kCancel = 2, kOk = 1;

// Receives the window's corner, including any displacement by the user, when the window closes;
// the next call passes it to Get_Fenster_Rahmen again.
FensterPlatz g_platz = {};

std::vector<NachweisStrukturKnoten*> g_rows;  // rows of the drawn tree
int g_hit = -1;
const NachweisStrukturKnoten* g_selected = nullptr;

// Palette entries run from 0 to 32; an entry outside that range, such as -1 or 33, gives the
// fallback instead of reading past the table.
int Colour(int entry, int fallback)
{
    return entry >= 0 && entry < NACHWEIS_FARBEN ? NachweisFarben[entry] : fallback;
}

const char* Klassen_Text(int classes)
{
    switch (classes) {
    case 1: return "Tragfähigkeitsnachweis";
    case 2: return "Gebrauchstauglichkeitsnachweis";
    case 3: return "frei wählbar";
    default: return "keine Angaben";
    }
}

const char* Kombination_Text(int kinds)
{
    // The value is a sum of bits, so 5 is 1 + 4 and names both kinds. 0, 7 and every sum with 8 in
    // it fall to the default text.
    switch (kinds) {
    case 1: return "selten";
    case 2: return "häufig";
    case 4: return "quasiständig";
    case 8: return "nicht-häufig";
    case 3: return "selten, häufig";
    case 5: return "selten, quasiständig";
    case 6: return "häufig, quasiständig";
    default: return "frei wählbar";
    }
}


// A type node whose type the editor's filter admits, or a group that holds one.
bool Angeboten(const NachweisStrukturKnoten* n)
{
    if (n->typnummer != 0) return Nachweis_Typ_Zugelassen(Find_Nachweis_Typ(n->typnummer)) != 0;
    // The search goes through closed groups too, so a folded group stays visible as long as some
    // type below it is admitted.
    for (const NachweisStrukturKnoten* k = n->erstesKind; k; k = k->naechster)
        if (Angeboten(k)) return true;
    return false;
}

void Draw_Tree(int area)
{
    Clear_Scrollable_View_Area(area);
    g_rows.clear();
    Add_View_Text(area, 10, 18, "Auswahl der Nachweistypen", 0x11000, BLACK_CI, 0);
    int y = 40;
    // The root is not drawn itself; the tree starts with its children, the first at height 40.
    if (NachweisStruktur) Draw_Nachweis_Struktur(area, 10, &y, NachweisStruktur->erstesKind);
    Update_Scrollable_View_Area(area);
}

void Heading(int area, int* y, const char* text)
{
    *y += 6;
    Add_View_Text(area, 5, *y, text, 0x11000, BLACK_CI, 0);
    *y += 15;
}

void Line(int area, int* y, const char* text)
{
    Add_View_Text(area, 15, *y, text, 0x1000, BLACK_CI, 0);
    *y += 14;
}

void Draw_Details(int area, const NachweisTyp* t)
{
    Clear_Scrollable_View_Area(area);
    if (t) {
        char line[120];
        int y = 10;
        Heading(area, &y, "BEZEICHNUNG:");
        Line(area, &y, Get_Trimmed_Copy(t->bezeichnung));
        Line(area, &y, Get_Trimmed_Copy(t->beschreibung));
        crt_snprintf(line, sizeof line, "interne Nummer = %d", t->typnummer);
        Line(area, &y, line);
        Heading(area, &y, "MATERIAL:");
        Line(area, &y, Get_Nachweis_Material_Text(t->material));
        Heading(area, &y, "KOMBINATIONSTYPEN:");
        // The two masks are worded together: if just one kind is possible, it becomes mandatory.
        // With extremierungen 1 and lastkollektive 0 the lines read "Extremierungen erforderlich"
        // and "Lastkollektive nicht möglich".
        const bool e = t->extremierungen & 1, k = t->lastkollektive & 1;
        Line(area, &y, e ? (k ? "Extremierungen erlaubt" : "Extremierungen erforderlich")
                         : "Extremierungen nicht möglich");
        Line(area, &y, k ? (e ? "Lastkollektive erlaubt" : "Lastkollektive erforderlich")
                         : "Lastkollektive nicht möglich");
        Heading(area, &y, "NACHWEISTYP:");
        Line(area, &y, Klassen_Text(t->nachweisklassen));
        if (t->nachweisklassen == 2 || t->nachweisklassen == 3) {
            Heading(area, &y, "KOMBINATION:");
            Line(area, &y, Kombination_Text(t->kombinationsarten));
        }
        Heading(area, &y, "KOMBINATIONSREGEL:");
        Line(area, &y, Get_Kombiregel_Text(t->kombinationsregeln));
        Heading(area, &y, "OPTIONEN:");
        Line(area, &y, t->optionsanzahl > 0 ? "einstellbar" : "keine");
        Heading(area, &y, "RECHENMODUS:");
        Line(area, &y, Get_Rechenmodus_Text(t->rechenmodus));
    }
    Update_Scrollable_View_Area(area);
}

}  // namespace

void Draw_Nachweis_Struktur(int area, int x, int* y, NachweisStrukturKnoten* first)
{
    for (NachweisStrukturKnoten* n = first; n; n = n->naechster) {
        if (!Angeboten(n)) continue;
        // The size before push_back is the index the node is about to get, so zone number and
        // g_rows index agree.
        const int row = static_cast<int>(g_rows.size());
        g_rows.push_back(n);
        // The zone spans 14 pixels and meets its neighbour without overlap: a row at 40 covers 29
        // to 42, the next at 54 covers 43 to 56.
        Add_View_Button_Area(area, x, *y - 11, x + 290, *y + 2, row, &g_hit);
        if (n == g_selected)
            Add_View_Rectangle(area, x + 12, *y - 11, x + 290, *y + 2,
                               Colour(n->hervorhebung, YELLOW_CI));
        const int text = Colour(n->textfarbe, BLACK_CI);
        if (n->typnummer == 0)
            Add_View_Text(area, x, *y, n->offen ? "-" : "+", 0x11000, Colour(n->bildfarbe, BLACK_CI), 0);
        Add_View_Text(area, x + 14, *y, Get_Trimmed_Copy(n->text), n->font, text, 0);
        *y += kRow;
        // The recursion advances the same *y, so the sibling after an open group continues below
        // that group's last visible descendant.
        if (n->typnummer == 0 && n->offen) Draw_Nachweis_Struktur(area, x + 14, y, n->erstesKind);
    }
}

NachweisTyp* Select_Nachweis_Typ(void)
{
    int x1, y1, x2, y2;
    Get_Fenster_Rahmen(&g_platz, kWidth, kHeight, &x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "einen neuen Nachweis hinzufügen", 10, 1);
    Add_Cancel_Button_to_PS(x1 + 10, y2 - 34, kCancel);
    Add_Help_to_PS((x1 + x2) / 2 - 12, y2 - 34, 0, 0, 0, "XNCHW_GLOBAL");
    const int ok = Add_OK_Button_to_PS(x2 - 50, y2 - 34, kOk);
    // OK starts inactive and is activated once a type is selected.
    Change_Activity_PS(ok, -1);
    // This area has the same rectangle as the tree, so a click there ends Edit_Prop_Sheet with
    // kTreeArea.
    Add_Escape_Area_to_PS(x1 + 10, y1 + 35, x1 + 10 + 314, y1 + 35 + 305, kTreeArea);
    const int tree = Create_Scrollable_View_Area(x1 + 10, y1 + 35, x1 + 10 + 314, y1 + 35 + 305, 0, 1);
    const int details = Create_Scrollable_View_Area(x1 + 345, y1 + 35, x2 - 10, y1 + 35 + 305, 0, 0);
    g_selected = nullptr;
    Activate_Prop_Sheet();
    Draw_Tree(tree);
    Draw_Details(details, nullptr);

    NachweisTyp* chosen = nullptr;
    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == kCancel) break;
        if (code == kOk && g_selected) {
            chosen = Find_Nachweis_Typ(g_selected->typnummer);
            break;
        }
        if (code != kTreeArea || tree < 0) continue;
        // Resetting the hit keeps a click beside the rows from being taken for the row hit before.
        g_hit = -1;
        if (!Handle_Scrollable_View_Area_Click(tree) || g_hit < 0 ||
            g_hit >= static_cast<int>(g_rows.size()))
            continue;
        NachweisStrukturKnoten* node = g_rows[static_cast<size_t>(g_hit)];
        if (node->typnummer == 0) {
            // The open state is kept in the node itself, so it outlasts this window for as long as
            // the tree exists. Folding leaves g_selected alone, and OK still returns a selected
            // type whose row is now hidden.
            node->offen = !node->offen;
        } else {
            g_selected = node;
            Draw_Details(details, Find_Nachweis_Typ(node->typnummer));
            Change_Activity_PS(ok, 1);
        }
        Draw_Tree(tree);
    }
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    g_platz.x = x1 + dx;
    g_platz.y = y1 + dy;
    if (tree >= 0) Delete_Scrollable_View_Area(tree);
    if (details >= 0) Delete_Scrollable_View_Area(details);
    Undefine_Prop_Sheet();
    // Both hold pointers into the tree, which Free_Nachweis_Typen can free after the window is
    // gone.
    g_rows.clear();
    g_selected = nullptr;
    return chosen;
}
