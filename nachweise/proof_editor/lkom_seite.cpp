// Pages of the proofs management window: the load-collective page and its table, closing the
// pages, the start page, and the in-place sorts of proofs, rules and collectives by number.
#include "nachweise/proof_editor/lkom_seite.h"

#include <cstdlib>
#include <utility>
#include <vector>

#include "nachweise/proof_editor/lkom.h"
#include "nachweise/proof_editor/nchw_baum.h"
#include "nachweise/proof_editor/nchw_optionen.h"
#include "nachweise/actions/nchw_list.h"
#include "platform/zelkwin/zelkwin.h"

// Builds the load-collective page, transfers its table into the collective shown, closes pages and
// draws the start page. A layout has to run first, since it stores the origin that all drawing is
// relative to and registers the controls that closing deactivates. Closing a page sets the pointer
// to its shown record to null, and Read_Lastkollektiv_Tabelle does nothing without a collective,
// so table edits have to be read before the page is closed. The sorts at the end are independent
// of the pages and relink the lists in place.
NachweisSeiteSatz NachweisSeiten[SEITEN] = {};
int32_t NachweisSeiteX = 0, NachweisSeiteY = 0;
LastkollektivSeiteSatz LastkollektivSeite = {};
int32_t LastkollektivTabellenModus = 0;
int32_t GemerkterNachweis = -1, GemerkteExtremierung = -1, GemerktesLastkollektiv = -1;
int32_t StartSeiteGezeigt = 0;

namespace {

enum { kVisible = 16, kRowsMax = 2000 };

void Clear_Area(void)
{
    pxFgc(GetJUVColor(-1));
    pxRect(NachweisSeiteX + 263, NachweisSeiteY + 73, NachweisSeiteX + 599, NachweisSeiteY + 424);
}

// Deactivates the controls but keeps them registered, so one layout serves repeated opening and
// closing.
void Close_Page(int page)
{
    NachweisSeiteSatz& s = NachweisSeiten[page];
    for (int32_t i = 0; i < s.anzahl; ++i) Change_Activity_PS(s.elemente[i], 0);
    Clear_Area();
}

// The button starts inactive like the two input fields; registering it lets Close_Page deactivate
// it again later.
int Button(int x, int y, int code, const char* tip)
{
    const int h = Add_Single_Button_to_PS(NachweisSeiteX + x, NachweisSeiteY + y, 0, code, nullptr,
                                          nullptr, 0);
    Set_Comment_to_Button_PS(h, tip);
    Change_Activity_PS(h, 0);
    Add_Seiten_Element(SEITE_LASTKOLLEKTIV, h);
    return h;
}

// The first element followed later by one with a smaller number is exchanged with it; then the
// walk starts again. The list is relinked in the new order.
template <typename Node>
void Sort_List(Node*& first, Node*& last)
{
    // The nodes are collected first because the walk needs the links that the relinking replaces.
    // Just pointers are exchanged, so outside pointers to a node stay valid.
    std::vector<Node*> v;
    for (Node* n = first; n; n = n->nachfolger) v.push_back(n);
    // Numbers 3, 1, 2 become 1, 3, 2, then 1, 2, 3, and a last pass without an exchange ends the
    // loop. The comparison has to stay strict, since with <= two equal numbers would be swapped
    // forever. Equal numbers can still change their order: 2a, 2b, 1 becomes 1, 2b, 2a.
    for (bool again = true; again;) {
        again = false;
        for (size_t i = 0; i < v.size() && !again; ++i)
            for (size_t j = i + 1; j < v.size(); ++j)
                if (v[j]->nummer < v[i]->nummer) {
                    std::swap(v[i], v[j]);
                    again = true;
                    break;
                }
    }
    // Both ends are reset so that Link_Last starts from an empty list; an empty input leaves both
    // null.
    first = last = nullptr;
    for (Node* n : v) Link_Last(n, first, last);
}

}  // namespace

void Add_Seiten_Element(int page, int handle)
{
    if (page < 0 || page >= SEITEN) return;
    NachweisSeiteSatz& s = NachweisSeiten[page];
    // A handle beyond SEITEN_ELEMENTE is dropped silently, and Close_Page would then not
    // deactivate that control. The collective page uses 11 of the 24 places.
    if (s.anzahl < SEITEN_ELEMENTE) s.elemente[s.anzahl++] = handle;
}

void Layout_Lastkollektiv_Seite(int x, int y)
{
    NachweisSeiteX = x;
    NachweisSeiteY = y;
    // Restarting the count keeps a repeated layout from appending its handles behind the old ones.
    NachweisSeiten[SEITE_LASTKOLLEKTIV].anzahl = 0;
    LastkollektivSeiteSatz& s = LastkollektivSeite;
    s.nummerFeld = Add_Float_to_PS(x + 273, y + 101, 3, "%3.0f", 1, 31, &s.nummer);
    s.nameFeld = Add_Text_to_PS(x + 331, y + 101, KIND_NAME_LAENGE, 32, s.name);
    s.tabelle = Add_Tabel_to_PS(kVisible, kRowsMax);
    s.spalteNummer = Add_Doub_Column_to_Tabel(s.tabelle, x + 280, y + 182, 3, "%3.0f");
    s.spaltePsi = Add_Doub_Column_to_Tabel(s.tabelle, x + 334, y + 182, 5, "%5.3f");
    s.spalteGamma = Add_Doub_Column_to_Tabel(s.tabelle, x + 401, y + 182, 5, "%5.3f");
    s.spalteFaktor = Add_Doub_Column_to_Tabel(s.tabelle, x + 480, y + 182, 5, "%5.3f");
    Set_Column_Deactiv_Color(s.spalteNummer, BLACK_CI);
    // The three value columns share one return code, so the code does not tell which was edited;
    // the recalculation goes by LastkollektivTabellenModus instead.
    for (int32_t c : {s.spaltePsi, s.spalteGamma, s.spalteFaktor}) Set_Tabel_Column_ReturnCode(c, 42);
    Change_Activity_PS(s.nummerFeld, 0);
    Change_Activity_PS(s.nameFeld, 0);
    Add_Seiten_Element(SEITE_LASTKOLLEKTIV, s.nummerFeld);
    Add_Seiten_Element(SEITE_LASTKOLLEKTIV, s.nameFeld);
    s.naechsterKnopf = Button(556, 181, 33, "nächstes\nLastkollektiv\nbearbeiten");
    s.vorigerKnopf = Button(574, 181, 34, "vorangegangenes\nLastkollektiv\nbearbeiten");
    Button(556, 204, 35, "Lastkollektiv duplizieren");
    Button(556, 233, 36, "Übersicht über alle\nLastkollektive zum\naktuellen Nachweis");
    Button(556, 275, 38, "Tabelleninhalt (neu) erzeugen");
    Button(556, 318, 37, "Tabelle nicht bearbeiten");
    Button(556, 343, 39, "\xB8/\xC0-Spalten bearbeiten");
    Button(556, 368, 40, "Faktor-Spalte bearbeiten\n(mit Auswirkung auf \xB8)");
    Button(556, 393, 41, "Faktor-Spalte bearbeiten\n(mit Auswirkung auf \xC0)");
    Clear_Area();
}

// Replaces the rows of the shown collective by the table content, makes ψ, γ and factor agree, and
// writes them back so that the screen shows the derived values. The collective owns the new array,
// which the next call releases with std::free, so rows attached elsewhere have to come from the
// malloc family too.
void Read_Lastkollektiv_Tabelle(void)
{
    LastkollektivKnoten* k = GezeigtesLastkollektiv;
    if (!k) return;
    const LastkollektivSeiteSatz& s = LastkollektivSeite;
    std::free(k->zeilen);
    k->zeilen = nullptr;
    k->zeilenAnzahl = 0;
    const int n = Inquire_Tabel_Length(s.tabelle);
    if (n <= 0) return;
    LastkollektivZeile* rows =
        static_cast<LastkollektivZeile*>(std::calloc(static_cast<size_t>(n), sizeof(LastkollektivZeile)));
    if (!rows) return;
    for (int i = 0; i < n; ++i) {
        LastkollektivZeile& r = rows[i];
        r.id = static_cast<int32_t>(Get_Doub_Column_of_Tabel(s.spalteNummer, i));
        r.psi = Get_Doub_Column_of_Tabel(s.spaltePsi, i);
        r.gamma = Get_Doub_Column_of_Tabel(s.spalteGamma, i);
        r.faktor = Get_Doub_Column_of_Tabel(s.spalteFaktor, i);
        // Mode 1 gives ψ 0.7 and γ 1.5 the factor 1.05; mode 2 turns factor 1.05 with γ 1.5 into ψ
        // 0.7; mode 3 does the same for γ. A zero divisor is replaced by 1, so factor 1.2 with γ 0
        // gives γ 1 and ψ 1.2, and the product still holds. Mode 0 keeps the values as read.
        switch (LastkollektivTabellenModus) {
        case 1: r.faktor = r.psi * r.gamma; break;
        case 2:
            if (r.gamma != 0.0) r.psi = r.faktor / r.gamma;
            else r.gamma = 1.0, r.psi = r.faktor;
            break;
        case 3:
            if (r.psi != 0.0) r.gamma = r.faktor / r.psi;
            else r.psi = 1.0, r.gamma = r.faktor;
            break;
        default: break;
        }
    }
    Destroy_Tabel_Contents(s.tabelle);
    for (int i = 0; i < n; ++i) {
        Fill_Doub_Column_of_Tabel(s.spalteNummer, i, rows[i].id);
        Fill_Doub_Column_of_Tabel(s.spalteFaktor, i, rows[i].faktor);
        Fill_Doub_Column_of_Tabel(s.spaltePsi, i, rows[i].psi);
        Fill_Doub_Column_of_Tabel(s.spalteGamma, i, rows[i].gamma);
    }
    Re_Check_Tabel(s.tabelle);
    k->zeilen = rows;
    k->zeilenAnzahl = n;
}

void Close_Nachweis_Seite(void)
{
    Hide_Nachweis_Eigenschaften();
    Close_Page(SEITE_NACHWEIS);
    GezeigterNachweis = nullptr;
}

void Close_Extremierung_Seite(void)
{
    Close_Page(SEITE_EXTREMIERUNG);
    GezeigteExtremierung = nullptr;
}

void Close_Lastkollektiv_Seite(void)
{
    Close_Page(SEITE_LASTKOLLEKTIV);
    GezeigtesLastkollektiv = nullptr;
}

void Close_Generierung_Seite(void)
{
    Close_Page(SEITE_GENERIERUNG);
    GezeigteGenerierungsvorschrift = nullptr;
}

void Show_Start_Seite(void)
{
    if (GezeigterNachweis) Close_Nachweis_Seite();
    if (GezeigteExtremierung) Close_Extremierung_Seite();
    if (GezeigtesLastkollektiv) Close_Lastkollektiv_Seite();
    // Needed for the case that none of the three pages was open and so nothing has cleared the
    // area yet.
    Clear_Area();
    const int x = NachweisSeiteX, y = NachweisSeiteY;
    // Push_RFont below is the counterpart of this call, so further texts belong between the two.
    Pop_RFont(0x1000);
    pxFgc(BLACK_CI);
    pxText(x + 370, y + 140, "Klicken Sie auf den nebenstehend", -1);
    pxText(x + 370, y + 154, "dargestellten Button, um einen", -1);
    pxText(x + 370, y + 168, "neuen Nachweis zu erzeugen.", -1);
    pxDrawTransparentDIB("nchwneu.bmp", x + 320, y + 145, x + 352, y + 177, 0, 0, 192, 192, 192);
    pxLine(x + 355, y + 161, x + 366, y + 161);
    // This hint points to the tree, so it needs at least one existing proof.
    if (NachweisKnotenListe.erster) {
        pxText(x + 280, y + 240, "Klicken Sie im Baumfenster auf einen", -1);
        pxText(x + 280, y + 254, "der bereits eingerichteten Nachweise,", -1);
        pxText(x + 280, y + 268, "um dessen Eigenschaften zu bearbeiten.", -1);
        pxLine(x + 275, y + 250, x + 250, y + 250);
    }
    Push_RFont();
    GemerkterNachweis = GemerkteExtremierung = GemerktesLastkollektiv = -1;
    StartSeiteGezeigt = 1;
}

void Close_Start_Seite(void)
{
    Clear_Area();
    StartSeiteGezeigt = 0;
}

void Redraw_Nachweis_Baum(void)
{
    if (NachweisVerwaltungOffen) Build_Nachweis_Tree(0);
}

// Changes the list alone; the tree is redrawn separately by Redraw_Nachweis_Baum.
void Sort_Nachweise(void)
{
    Sort_List(NachweisKnotenListe.erster, NachweisKnotenListe.letzter);
}

// Both ends are passed by address because either can change with the order; a null address skips
// the sort. The two sorts below follow the same rule.
void Sort_Extremierungen(ExtremierungsKnoten** first, ExtremierungsKnoten** last)
{
    if (first && last) Sort_List(*first, *last);
}

void Sort_Lastkollektive(LastkollektivKnoten** first, LastkollektivKnoten** last)
{
    if (first && last) Sort_List(*first, *last);
}

void Sort_Generierungsvorschriften(GenerierungsvorschriftKnoten** first,
                                   GenerierungsvorschriftKnoten** last)
{
    if (first && last) Sort_List(*first, *last);
}
