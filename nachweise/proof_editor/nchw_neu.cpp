// Adding proofs, extreme-value rules and load collectives in the proofs management window, deleting
// the shown object, and the limit on the number of collectives.
#include "nachweise/proof_editor/nchw_neu.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "nachweise/proof_editor/lkom.h"
#include "nachweise/proof_editor/lkom_seite.h"
#include "platform/msvcrt/msvcrt.h"
#include "nachweise/proof_editor/lkom_regel.h"
#include "nachweise/proof_editor/nchw_auto.h"
#include "nachweise/proof_editor/nchw_baum.h"
#include "nachweise/proof_editor/nchw_io.h"
#include "nachweise/actions/nchw_names.h"
#include "nachweise/actions/nchw_settings.h"
#include "nachweise/proof_editor/nchw_typ.h"
#include "nachweise/proof_editor/nchw_werte.h"
#include "juvlib/txt_readers.h"
#include "nachweise/actions/ueberlagerung.h"
#include "itools/view_area.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

// Shows one modal text box. The lines appear in list order, and a null title or a symbol of 0
// skips the matching setter, so the message keeps whatever Init_Message set up.
void Box(std::initializer_list<const char*> lines, const char* title = nullptr, int symbol = 0)
{
    Init_Message();
    if (title) Set_Message_Title(title);
    if (symbol) Set_Message_Symbol(symbol);
    for (const char* l : lines) Fill_Message(l);
    Draw_Message();
}

// Walks the whole list, so the list need not be sorted. Counting starts at 0: an empty list yields
// 0, and callers that add 1 propose 1 as the first number. With the numbers 1, 7 and 3 the result
// is 7 and the proposal is 8.
template <typename Node>
int Max_Nummer(const Node* first)
{
    int n = 0;
    for (const Node* k = first; k; k = k->nachfolger)
        if (k->nummer > n) n = k->nummer;
    return n;
}

// Writes one value to both elements of a two-element setting, so a new record starts with its two
// halves equal. The array behind the pointer must hold at least two values.
void Set_Paar(int32_t* pair, int value) { pair[0] = pair[1] = value; }

int GammaG_Wahl(void)
{
    // Turns the setting's range 1..3 into the records' range 0..2: a 3 becomes 2, while 0, 4 or a
    // negative value falls back to 0.
    const int wahl = AllgemeineNachweiseinstellungen.gammaGWahl;
    return wahl >= 1 && wahl <= 3 ? wahl - 1 : 0;
}

// The options of a new proof from the descriptors' defaults (a radio group's value at its first
// descriptor).
void Vorgabe_Optionen(NachweisKnoten* p)
{
    // The proof's type must already be set, because it is read here without a null check.
    // New_Nachweis_Dialog therefore assigns typ before it calls this function.
    const NachweisTyp* t = p->typ;
    // Descriptors beyond the proof's fixed option array are ignored. If the type has fewer options
    // than slots, the remaining slots are not touched here.
    const int n = t->optionsanzahl < NACHWEIS_OPTIONEN ? t->optionsanzahl : NACHWEIS_OPTIONEN;
    for (int i = 0; i < n; ++i) {
        const NachweisOption& o = t->optionen[i];
        bool first = true;
        // Looks back for an earlier radio descriptor of the same group; for other kinds the loop
        // does not run. With two radio descriptors of group 5 followed by a switch, slot 0 gets
        // the first one's default, slot 1 gets 0 and slot 2 gets the switch's default.
        for (int k = 0; k < i && o.art == OPTION_AUSWAHL; ++k)
            if (t->optionen[k].art == OPTION_AUSWAHL && t->optionen[k].gruppe == o.gruppe) first = false;
        p->optionen[i] = o.art == OPTION_SCHALTER || (o.art == OPTION_AUSWAHL && first) ? o.vorgabe : 0;
    }
}

// The proof of the shown page, whatever its kind.
NachweisKnoten* Gezeigter_Nachweis(void)
{
    // Tests the four shown-object pointers in turn; a rule or collective leads to its proof
    // through owner. The result is null when none of them is set, so callers must check it.
    if (GezeigterNachweis) return GezeigterNachweis;
    if (GezeigteExtremierung) return GezeigteExtremierung->owner;
    if (GezeigtesLastkollektiv) return GezeigtesLastkollektiv->owner;
    if (GezeigteGenerierungsvorschrift) return GezeigteGenerierungsvorschrift->owner;
    return nullptr;
}

// The tree rebuilt with the item of the shown object selected.
// Closes the page, frees the record with what it owns and answers its successor, else its
// predecessor.
template <typename Node>
void* Loesche(Node* node, void (*free_node)(Node*))
{
    // The page is closed while the record still exists, and the neighbour is read before free_node
    // runs, since the node's links may not be touched afterwards. The neighbour travels as void*
    // and has to be cast back to the same node type by the caller.
    Close_Nachweis_Seiten();
    void* next = node->nachfolger ? static_cast<void*>(node->nachfolger) : static_cast<void*>(node->vorgaenger);
    free_node(node);
    return next;
}

void Baum_Zeigen(void)
{
    Build_Nachweis_Tree(0);
    // The redraw is skipped when there is no tree control, so callers need not check for one
    // themselves.
    if (NachweisBaum) redrawTreeView(NachweisBaum);
}

// ---- the own new-proof sheet (definitions without a structure tree) ------------------------------

NachweisTyp* Typ_Sheet(double* nummer, char* name)
{
    // Lets the user pick a proof type and edits number and name in place through the pointers.
    // Returns null on cancel. The name buffer needs room for NACHWEIS_NAME_LAENGE characters plus
    // the terminator, because both the text field and the copy button write into it.
    std::vector<NachweisTyp*> typen;
    // This vector fixes the order of the string list: entry i on screen is typen[i], so wahl can
    // be used as an index. It holds borrowed pointers, and the types stay in their own list.
    for (NachweisTyp* t = NachweisTypListe.erster; t; t = t->nachfolger)
        if (Nachweis_Typ_Zugelassen(t)) typen.push_back(t);
    const int w = 600, h = 420;
    int x1 = (NPIXEL_X - w) / 2, y1 = (NPIXEL_Y - h) / 2, x2 = x1 + w - 1, y2 = y1 + h - 1;
    // The frame is passed by address and may be changed here, so the positions below are derived
    // from x1..y2 after this call.
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "einen neuen Nachweis hinzufügen", 10, 1);
    Draw_Funny_Text_to_PS(x1 + 15, y1 + 45, "Nummer und Bezeichung des neuen Nachweises", 0x1000, 0);
    const int f_nummer = Add_Float_to_PS(x1 + 15, y1 + 52, 4, "%4.0f", 1, 11, nummer);
    const int f_name = Add_Text_to_PS(x1 + 45, y1 + 52, NACHWEIS_NAME_LAENGE, 12, name);
    Draw_Funny_Text_to_PS(x1 + 15, y1 + 95, "Zuordnung zum Nachweistyp", 0x1000, 0);
    int wahl = 0;
    const int liste = Add_Stringlist_to_PS(x1 + 15, y1 + 102, 13, 30, 12, &wahl);
    for (NachweisTyp* t : typen) {
        char text[40];
        crt_snprintf(text, sizeof text, "%-30.30s", t->bezeichnung);
        Fill_Stringlist_of_PS(liste, BLACK_CI, text);
    }
    Add_Single_Button_to_PS(x1 + 15, y1 + 310, 0, 14,
                            "Bezeichnung des\nNachweistyps als\nNachweisbezeichnung\nübernehmen", nullptr, 0);
    Add_Cancel_Button_to_PS(x1 + 10, y2 - 34, 2);
    Add_Help_to_PS((x1 + x2) / 2 - 12, y2 - 34, 0, 0, 0, "XNCHW_NEWNCHW");
    Add_OK_Button_to_PS(x2 - 50, y2 - 34, 1);
    const int panel = Create_Scrollable_View_Area(x1 + 200, y1 + 102, x2 - 10, y2 - 45, 0, 1);
    Activate_Prop_Sheet();
    if (panel >= 0) Draw_NachweisTyp_Panel(panel, wahl);
    NachweisTyp* chosen = nullptr;
    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == 2) break;
        if (code == 1) {
            // The index is checked before use. Without a valid selection, for example when no type
            // is admitted, OK leaves chosen null and the sheet stays open until a type is chosen
            // or the sheet is cancelled.
            chosen = wahl >= 0 && wahl < static_cast<int>(typen.size()) ? typen[static_cast<size_t>(wahl)]
                                                                         : nullptr;
            if (chosen) break;
        }
        // Code 13 belongs to the type list: the description panel is redrawn for the newly
        // selected type. A negative panel handle means the area was not created, so drawing is
        // skipped here and deletion is skipped below.
        if (code == 13 && panel >= 0) Draw_NachweisTyp_Panel(panel, wahl);
        if (code == 14 && wahl >= 0 && wahl < static_cast<int>(typen.size())) {
            // Code 14 is the copy button. It overwrites the name typed so far with the trimmed
            // type name, and the field must be refreshed because the buffer changed behind its
            // back.
            crt_snprintf(name, NACHWEIS_NAME_LAENGE + 1, "%s",
                         Get_Trimmed_Copy(typen[static_cast<size_t>(wahl)]->bezeichnung));
            Refresh_Button_of_PS(f_name);
        }
    }
    (void)f_nummer;
    if (panel >= 0) Delete_Scrollable_View_Area(panel);
    Undefine_Prop_Sheet();
    return chosen;
}

// ---- the add sheet of collectives and rules ----------------------------------------------------

struct Art {
    // Selects the behaviour in Add_Dialog: which permission is tested, which child list supplies
    // the next number and which kind of record is created. The other members are just texts.
    bool kollektiv;
    const char* keine[3];
    const char* titel;
    const char* hilfe;
    // A printf format for the proposed name. It receives the number as a double, so it needs a
    // floating-point conversion such as %.0f; %d would be undefined behaviour.
    const char* vorschlag;
    const char* nicht[3];
};
const Art kKollektiv = {true,
                        {"Es existiert zur Zeit kein Nachweis,", "dem im aktuellen Rechenmodus ein",
                         "Lastkollektiv zugeordnet werden kann."},
                        "ein neues Lastkollektiv hinzufügen",
                        "XNCHW_NEWLKOM",
                        "Lastkollektiv %.0f",
                        {"Dem soeben ausgewählten Nachweis", "kann im aktuellen Rechenmodus",
                         "kein Lastkollektiv zugeordnet werden!"}};
// The refusal text here needs four lines but nicht holds three, so Add_Dialog appends the last
// line itself in the branch for this kind.
const Art kExtremierung = {false,
                           {"Es existiert zur Zeit kein Nachweis,", "dem im aktuellen Rechenmodus eine",
                            "Extremierung zugeordnet werden kann."},
                           "eine neue Extremierung hinzufügen",
                           "XNCHW_NEWEXTR",
                           "Extremierung %.0f",
                           {"Dem soeben ausgewählten Nachweis", "kann im aktuellen Rechenmodus",
                            "keine Extremalbildungsvorschrift"}};

bool Erlaubt(const Art& a, const NachweisKnoten* p)
{
    // Maps the kind to its permission test. Both tests accept a null proof or a proof without a
    // type and answer 0, so a proof that passes has a valid typ.
    return a.kollektiv ? Nachweis_Erlaubt_Lastkollektive(p) != 0 : Nachweis_Erlaubt_Extremierungen(p) != 0;
}

// 1 when DIN 18800 counts as one main combination: at most one load case of an action type above 1.
int Hauptkombination_DIN18800(void)
{
    int n = 0;
    const UeberlagerungsTabelleSatz& u = UeberlagerungsTabelle;
    // Counts load cases, not distinct action types, and skips those without an action row. Type
    // codes 1, 1, 3 give n = 1 and the result 1; codes 1, 2, 2 give n = 2 and the result 0.
    for (int32_t i = 0; i < u.lastfallAnzahl; ++i)
        if (u.lastfaelle[i].einwirkungZeile && u.lastfaelle[i].einwirkungZeile->typcode > 1) ++n;
    return n <= 1 ? 1 : 0;
}

// Appends a collective to the proof, presets it from the proof's type, has its rule table edited
// and then sorts the list. The returned void* is a LastkollektivKnoten, or null when appending
// failed.
void* Neues_Kollektiv(NachweisKnoten* p, int nummer, const char* name)
{
    LastkollektivKnoten* k = Append_LastkollektivKnoten(p);
    if (!k) return nullptr;
    Set_Stored_Name(k->name, KIND_NAME_LAENGE, name);
    k->nummer = nummer;
    const NachweisTyp* t = p->typ;
    Set_Paar(k->regel, t ? t->kombinationsregel : 0);
    Set_Paar(k->klasse, t ? t->nachweisklasse : 0);
    Set_Paar(k->kombination, t ? t->kombinationsart : 0);
    // Reads regel[0], so the rule has to be set before this line. The load case table is consulted
    // for rule 4 alone; other rules store 0.
    Set_Paar(k->hauptkombination, k->regel[0] == 4 ? Hauptkombination_DIN18800() : 0);
    Set_Paar(k->teilfaktorwahl, GammaG_Wahl());
    k->baumelement = nullptr;
    Edit_Lkom_Regeltabelle(t, k);
    // Sorting comes last, when the number is in place. Both list ends are passed by address
    // because the order of the nodes can change them.
    Sort_Lastkollektive(&p->lastkollektivErstes, &p->lastkollektivLetztes);
    return k;
}

// Shared by the add dialog and the standard rule. It leaves two things to the caller:
// teilfaktorwahl, which the two callers set differently, and sorting the list. Returns null when
// no node could be appended.
ExtremierungsKnoten* Neue_Extremierung(NachweisKnoten* p, int nummer, const char* name, int faktormodus)
{
    ExtremierungsKnoten* e = Append_ExtremierungsKnoten(p);
    if (!e) return nullptr;
    Set_Stored_Name(e->name, KIND_NAME_LAENGE, name);
    e->nummer = nummer;
    e->faktormodus = faktormodus;
    e->automatikart = 0;
    int n = 0, regel = 0, basis = 0, klasse = 0, kombination = 0;
    // The builder returns the row array and fills the five values through pointers. They start at
    // 0 so that they are defined in any case.
    e->zeilen = Build_Nachweis_Faktor_Rows(p, &n, &regel, &basis, &klasse, &kombination);
    // Keeps count and pointer consistent: with a null row array the count is 0, so loops over the
    // rows do not run.
    e->zeilenAnzahl = e->zeilen ? n : 0;
    Set_Paar(e->regel, regel);
    Set_Paar(e->basis, basis);
    Set_Paar(e->klasse, klasse);
    Set_Paar(e->kombination, kombination);
    e->baumelement = nullptr;
    return e;
}

int Add_Dialog(const Art& a)
{
    std::vector<NachweisKnoten*> proofs;
    NachweisKnoten* vorschlag = nullptr;
    // All proofs go into the list, including those that do not permit the object, so that wahl
    // indexes proofs directly. The first permitted proof becomes the preselection, and its absence
    // means there is nothing to add to.
    for (NachweisKnoten* p = NachweisKnotenListe.erster; p; p = p->nachfolger) {
        proofs.push_back(p);
        if (!vorschlag && Erlaubt(a, p)) vorschlag = p;
    }
    if (!vorschlag) {
        Box({a.keine[0], a.keine[1], a.keine[2]});
        return 0;
    }
    // The proof of the shown page takes precedence over the first permitted one, but only if it
    // permits the object too.
    NachweisKnoten* shown = Gezeigter_Nachweis();
    if (shown && Erlaubt(a, shown)) vorschlag = shown;
    int wahl = 0;
    for (size_t i = 0; i < proofs.size(); ++i)
        if (proofs[i] == vorschlag) wahl = static_cast<int>(i);
    // Numbers are counted within the preselected proof, not across all proofs: if its children
    // carry 1, 2 and 5, the proposal is 6. It is a double because the float field edits it in
    // place.
    double nummer = (a.kollektiv ? Max_Nummer(vorschlag->lastkollektivErstes)
                                 : Max_Nummer(vorschlag->extremierungErste)) + 1;
    char name[KIND_NAME_LAENGE + 1];
    crt_snprintf(name, sizeof name, a.vorschlag, nummer);

    const int w = 400, h = 260;
    int x1 = (NPIXEL_X - w) / 2, y1 = (NPIXEL_Y - h) / 2, x2 = x1 + w - 1, y2 = y1 + h - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, a.titel, 10, 1);
    Draw_Funny_Text_to_PS(x1 + 15, y1 + 50, "Nummer", 0x1000, 0);
    Add_Float_to_PS(x1 + 110, y1 + 38, 5, "%5.0f", 1, 11, &nummer);
    Draw_Funny_Text_to_PS(x1 + 15, y1 + 75, "Bezeichnung", 0x1000, 0);
    Add_Text_to_PS(x1 + 110, y1 + 63, KIND_NAME_LAENGE, 12, name);
    Draw_Funny_Text_to_PS(x1 + 15, y1 + 100, "für den Nachweis", 0x1000, 0);
    const int liste = Add_Stringlist_to_PS(x1 + 110, y1 + 88, 13, 50, 6, &wahl);
    for (NachweisKnoten* p : proofs) {
        char text[64];
        crt_snprintf(text, sizeof text, "%d: %s", p->nummer, Get_Trimmed_Copy(p->name));
        Fill_Stringlist_of_PS(liste, BLACK_CI, text);
    }
    Add_Cancel_Button_to_PS(x1 + 10, y2 - 34, 2);
    Add_Help_to_PS((x1 + x2) / 2 - 12, y2 - 34, 0, 0, 0, a.hilfe);
    Add_OK_Button_to_PS(x2 - 50, y2 - 34, 1);
    Activate_Prop_Sheet();
    NachweisKnoten* chosen = nullptr;
    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == 2) break;
        if (code != 1) continue;
        NachweisKnoten* p = wahl >= 0 && wahl < static_cast<int>(proofs.size()) ? proofs[static_cast<size_t>(wahl)]
                                                                               : nullptr;
        // Permission is tested again because the list also offers proofs that do not qualify. A
        // refusal shows the message and keeps the sheet open with the entered number and name.
        if (p && Erlaubt(a, p)) {
            chosen = p;
            break;
        }
        if (a.kollektiv) Box({a.nicht[0], a.nicht[1], a.nicht[2]});
        else Box({a.nicht[0], a.nicht[1], a.nicht[2], "zugeordnet werden!"});
        Change_Activity_PS(liste, 1);
    }
    Undefine_Prop_Sheet();
    // Up to this point no record has been created, so cancelling leaves the proofs unchanged.
    if (!chosen) return 0;
    // The conversion cuts off decimals: an entry of 7.9 becomes 7.
    const int n = static_cast<int>(nummer);
    if (a.kollektiv) {
        LastkollektivKnoten* k = static_cast<LastkollektivKnoten*>(Neues_Kollektiv(chosen, n, name));
        if (!k) return 0;
        Show_Lastkollektiv_Page(k);
        Baum_Zeigen();
        return 1;
    }
    const int modus = AllgemeineNachweiseinstellungen.AutomatischeExtremierungen != 0 ? 2 : 1;
    ExtremierungsKnoten* e = Neue_Extremierung(chosen, n, name, modus);
    if (!e) return 0;
    // Completes what Neue_Extremierung leaves open. Unlike Neues_Kollektiv, that function does not
    // sort either, so the list is ordered here before the page is shown.
    Set_Paar(e->teilfaktorwahl, GammaG_Wahl());
    Sort_Extremierungen(&chosen->extremierungErste, &chosen->extremierungLetzte);
    Show_Extremierung_Page(e);
    Baum_Zeigen();
    return 1;
}

}  // namespace

int Nachweis_Erlaubt_Extremierungen(const NachweisKnoten* p)
{
    // Only the lowest bit of the type's value counts: 1 and 3 permit extreme-value rules, 0 and 2
    // do not.
    return p && p->typ && (p->typ->extremierungen & 1) ? 1 : 0;
}

int Nachweis_Erlaubt_Lastkollektive(const NachweisKnoten* p)
{
    // As with the extreme-value rules, bit 0 decides and higher bits are ignored. A null proof or
    // a missing type yields 0.
    return p && p->typ && (p->typ->lastkollektive & 1) ? 1 : 0;
}

// Uses the fixed number 1 and does not sort, which suits a proof that has no rules yet, as in
// New_Nachweis_Dialog. The partial factor choice is set to 0 instead of following the general
// setting.
ExtremierungsKnoten* Create_Standard_Extremierung(NachweisKnoten* p)
{
    ExtremierungsKnoten* e = Neue_Extremierung(p, 1, "Standardkombination", 1);
    if (e) Set_Paar(e->teilfaktorwahl, 0);
    return e;
}

int New_Nachweis_Dialog(void)
{
    double nummer = Max_Nummer(NachweisKnotenListe.erster) + 1;
    char name[NACHWEIS_NAME_LAENGE + 1];
    crt_snprintf(name, sizeof name, "%30s", "");
    // With a structure tree the selection does not receive number or name, so the proposed number
    // is kept. Otherwise the sheet lets the user edit both.
    NachweisTyp* t = NachweisStruktur ? Select_Nachweis_Typ() : Typ_Sheet(&nummer, name);
    if (!t) return 0;
    // Checked after truncation, so 0.6 is refused like 0. The check precedes
    // Create_NachweisKnoten, which means a refusal has no record to undo.
    if (static_cast<int>(nummer) <= 0) {
        Box({"Nachweisnummer muß", "größer als 0 sein!"});
        return 0;
    }
    NachweisKnoten* p = Create_NachweisKnoten();
    if (!p) return 0;
    const char* trimmed = Get_Trimmed_Copy(name);
    // If nothing is left of the name after trimming, the proof takes the trimmed name of its type.
    Set_Stored_Name(p->name, NACHWEIS_NAME_LAENGE, *trimmed ? trimmed : Get_Trimmed_Copy(t->bezeichnung));
    p->nummer = static_cast<int32_t>(nummer);
    p->typ = t;
    p->flags = 1;
    for (int i = 0; i < NACHWEIS_OBJEKTSLOTS; ++i) p->objektmodus[i] = t->objektwert[i];
    Vorgabe_Optionen(p);
    p->baumzustand = 2;
    Sort_Nachweise();
    // A type that permits extreme-value rules gets either the automatic rules or one standard
    // rule. The default generation rule is considered only for the other types, and only when the
    // switch is on.
    if (t->extremierungen & 1) {
        if (Uses_Automatische_Extremierungen(p)) Build_Automatische_Extremierungen(p);
        else Create_Standard_Extremierung(p);
    } else if (NachweisGenerierungFuerNeue) {
        // The index is taken after Sort_Nachweise, because sorting can move the new proof; an
        // index taken earlier could point to a different one.
        LkomNachweisIndex = Index_Of_Nachweis(p);
        if (GenerierungsvorschriftKnoten* g = Create_Standard_Generierungsvorschrift(p)) {
            // The generator works on shared state, as Do_Generate_Lkoms takes no arguments. Rule
            // and factors must therefore be loaded before it runs; afterwards the state is saved
            // to the rule and reset.
            Load_Generierungsvorschrift(g);
            Build_Lkom_Faktor_Zeilen();
            Load_Lkom_Faktoren(g);
            Do_Generate_Lkoms();
            Save_Generierungsvorschrift(p, g);
            Reset_Generierungs_Nachweis();
        }
    }
    Show_Nachweis_Page(p);
    Baum_Zeigen();
    return 1;
}

int Add_Lastkollektiv_Dialog(void) { return Add_Dialog(kKollektiv); }
int Add_Extremierung_Dialog(void) { return Add_Dialog(kExtremierung); }

int Delete_Current_Object(void)
{
    // The order of these tests must match the branches further down, otherwise the question would
    // name a different object from the one deleted. With no object shown the function ends without
    // asking.
    const char* frage = GezeigterNachweis ? "aktuellen Nachweis löschen?"
                        : GezeigteExtremierung ? "aktuelle Extremalbildungsvorschrift löschen?"
                        : GezeigtesLastkollektiv ? "aktuelles Lastkollektiv löschen?"
                        : GezeigteGenerierungsvorschrift ? "aktuelle Lastkollektiv-Generierungsvorschrift löschen?"
                                                         : nullptr;
    if (!frage) return 0;
    Init_Message();
    Set_Message_Symbol(2);
    Fill_Message(frage);
    if (!Answer_is_Yes(0)) return 0;
    // Runs before the record is freed, while the tree items still have an existing object behind
    // them.
    Remove_Nachweis_Tree_Items(0);
    void (*show)(void*) = nullptr;
    void* next = nullptr;
    // Each branch copies the shown pointer into a local, so the node stays reachable even if
    // closing the page clears the global. It also sets show for the same node type, which makes
    // the cast from void* valid.
    if (NachweisKnoten* p = GezeigterNachweis) {
        next = Loesche(p, Free_NachweisKnoten);
        show = [](void* o) { Show_Nachweis_Page(static_cast<NachweisKnoten*>(o)); };
    } else if (ExtremierungsKnoten* e = GezeigteExtremierung) {
        next = Loesche(e, Free_Extr);
        show = [](void* o) { Show_Extremierung_Page(static_cast<ExtremierungsKnoten*>(o)); };
    } else if (LastkollektivKnoten* k = GezeigtesLastkollektiv) {
        next = Loesche(k, Free_LastkollektivKnoten);
        show = [](void* o) { Show_Lastkollektiv_Page(static_cast<LastkollektivKnoten*>(o)); };
    } else if (GenerierungsvorschriftKnoten* g = GezeigteGenerierungsvorschrift) {
        next = Loesche(g, Free_GenerierungsvorschriftKnoten);
        show = [](void* o) { Show_Generierungsvorschrift_Page(static_cast<GenerierungsvorschriftKnoten*>(o)); };
    }
    if (next) {
        show(next);
    } else {
        // Reached when the deleted object was the last one in its list. Even for a rule or
        // collective the start page follows, not the page of its proof.
        Show_Start_Seite();
        GemerkteGenerierungsvorschrift = -1;
    }
    Baum_Zeigen();
    return 1;
}

void Set_LastkollektivGrenze(int limit, const char* program)
{
    // A negative limit switches the check off; 0 is a real limit and is exceeded as soon as one
    // proof exists.
    LastkollektivGrenze = limit;
    crt_snprintf(NachweisProgrammname, 44, "%s", program ? program : "");
}

// Adds up the collectives, the contribution of each generation rule and 1 for every proof. A
// positive kollektivAnzahl counts as it is, while zero or a negative value counts as its magnitude
// plus 1. A proof with 3 collectives and rules holding 5 and -2 gives 3 + 5 + 3 + 1 = 12.
int Count_LastkollektivGrenze(void)
{
    int count = 0;
    for (const NachweisKnoten* p = NachweisKnotenListe.erster; p; p = p->nachfolger) {
        for (const LastkollektivKnoten* k = p->lastkollektivErstes; k; k = k->nachfolger) ++count;
        for (const GenerierungsvorschriftKnoten* g = p->generierungErste; g; g = g->nachfolger)
            count += g->kollektivAnzahl > 0 ? g->kollektivAnzahl : -g->kollektivAnzahl + 1;
        ++count;
    }
    return count;
}

int Check_LastkollektivGrenze(void)
{
    if (LastkollektivGrenze < 0 || !NachweisKnotenListe.erster) return 0;
    const int count = Count_LastkollektivGrenze();
    // Reaching the limit is still allowed: with a limit of 10, a count of 10 passes and 11 warns.
    // The function changes no data; its 1 tells the caller that the warning was shown.
    if (LastkollektivGrenze >= count) return 0;
    char l1[128], l2[128];
    crt_snprintf(l1, sizeof l1, "Das Programm %s beschränkt die mögliche Anzahl der Lastkollektive",
                 NachweisProgrammname);
    crt_snprintf(l2, sizeof l2, "auf insgesamt %d. Es sind aktuell %d Lastkollektive definiert.",
                 LastkollektivGrenze, count);
    Box({l1, l2, "Bitte reduzieren Sie die Anzahl der Lastkollektive, um einen",
         "konfliktfreien nachfolgenden Rechenlauf zu gewährleisten."},
        "Warnung", 3);
    return 1;
}

// Any non-zero value turns the default rule on. It takes effect in New_Nachweis_Dialog for proofs
// added afterwards, and existing proofs are not changed.
void Set_Generierung_Fuer_Neue_Nachweise(int value) { NachweisGenerierungFuerNeue = value; }
