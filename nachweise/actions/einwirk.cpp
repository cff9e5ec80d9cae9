// Records of the actions editor: the four lists and the group texts, the node constructors, the
// release of everything, folder numbering, counts by action type, load-duration proposals and
// lookups by position.
#include "nachweise/actions/einwirk.h"

#include <cstdlib>
#include <cstring>

#include "nachweise/actions/einwirk_baum.h"
#include "nachweise/actions/nchw_hooks.h"
#include "nachweise/actions/nchw_list.h"
#include "nachweise/actions/nchw_names.h"
#include "nachweise/actions/nchw_settings.h"
#include "platform/zelkwin/zelkwin.h"

// Holds all records of the editor in one global set of linked lists and gives the rest of the
// program its ways in. The constructors append a zero-filled node through one shared template, so
// a new node is in its list before the caller has filled in name, id and number. Lookups and
// counts walk the lists from the front on each call. Releasing everything first detaches the
// records from the tree view and only then frees them.
EinwirkungsListenSatz EinwirkungsListen = {};
char AlternativGruppenTexte[ALTERNATIV_GRUPPEN][ALTERNATIV_TEXT_LAENGE] = {
    "A: ", "B: ", "C: ", "D: ", "E: ", "F: ", "G: ", "H: ", "I: ", "J: "};
// The leading 3 sets bits 0 and 1, so both imperfection types start out permitted. New load cases
// default to additive, with group 1 ready should the type become alternative.
EinwirkEditorEinstellungenSatz EinwirkEditorEinstellungen = {
    3, {0, 0, 0, 0}, 0, 0, "XEINW_GLOBAL", -1, "", 11, 1, 1, 0, nullptr, nullptr};

namespace {

void Show_Allocation_Failure(const char* line)
{
    Init_Message();
    Set_Message_Title("Speicherallokierungsfehler");
    Fill_Message("Sorry");
    Fill_Message(line);
    Draw_Message();
}

// Zero-filled node appended at the end of its list.
template <typename Node>
Node* Append_Node(Node*& first, Node*& last, int32_t& count, const char* failure)
{
    // Zero filling matters: a note or entry array that was never set is null, and
    // Free_Einwirkungen can hand it to free unconditionally.
    Node* node = static_cast<Node*>(std::calloc(1, sizeof(Node)));
    if (!node) {
        Show_Allocation_Failure(failure);
        return nullptr;
    }
    // Linking and counting follow the null check, so a failed allocation leaves list and count
    // unchanged.
    Link_Last(node, first, last);
    ++count;
    return node;
}

template <typename Node>
Node* Node_At(Node* first, int index)
{
    if (index < 0) return nullptr;
    // The index counts down to 0 along the list: for index 2 the tests see 2, 1, 0 and the third
    // node is returned. An index past the end yields null.
    for (Node* n = first; n; n = n->nachfolger)
        if (index-- == 0) return n;
    return nullptr;
}

}  // namespace

// The prefix is rebuilt from k on each call, and a null text leaves the slot with its prefix
// alone. Three prefix characters, 41 of text and the terminator fill the 45 bytes exactly, so a
// longer limit needs a longer slot. An index outside 0..9 is ignored.
void Set_Alternativ_Gruppen_Text(int k, const char* text)
{
    if (k < 0 || k >= ALTERNATIV_GRUPPEN) return;
    char* slot = AlternativGruppenTexte[k];
    slot[0] = static_cast<char>('A' + k);
    slot[1] = ':';
    slot[2] = ' ';
    int n = 0;
    if (text)
        for (; n < ALTERNATIV_TEXT_MAX && text[n]; ++n) slot[3 + n] = text[n];
    slot[3 + n] = '\0';
    Clean_Stored_Name(slot + 3);
}

EinwirkungsKnoten* Create_EinwirkungsKnoten(void)
{
    EinwirkungsListenSatz& l = EinwirkungsListen;
    // Has to be read before Append_Node, after which the list is no longer empty.
    const bool first = l.einwirkungErster == nullptr;
    EinwirkungsKnoten* a = Append_Node(l.einwirkungErster, l.einwirkungLetzter, l.einwirkungAnzahl,
                                       "Einwirkung kann nicht erzeugt werden");
    if (!a) return nullptr;
    a->ermuedungsrelevant = 1;
    a->kled_automatisch = 1;
    // Only a starting value: as kled_automatisch is set, Update_KLED_Vorschlaege replaces it by
    // the proposal for category and type.
    a->kled = first ? 0 : 2;
    return a;
}

LastfallordnerKnoten* Create_LastfallordnerKnoten(void)
{
    EinwirkungsListenSatz& l = EinwirkungsListen;
    return Append_Node(l.ordnerErster, l.ordnerLetzter, l.ordnerAnzahl,
                       "Ordner kann nicht erzeugt werden");
}

LastfallKnoten* Create_LastfallKnoten(void)
{
    EinwirkungsListenSatz& l = EinwirkungsListen;
    LastfallKnoten* c = Append_Node(l.lastfallErster, l.lastfallLetzter, l.lastfallAnzahl,
                                    "Lastfall kann nicht erzeugt werden");
    // The hook receives a node that is already linked but still has no name, id or number.
    if (c) c->zusatz = Create_Lastfall_Extra_Hook(c);
    return c;
}

ImperfektionsKnoten* Create_ImperfektionsKnoten(void)
{
    EinwirkungsListenSatz& l = EinwirkungsListen;
    ImperfektionsKnoten* i = Append_Node(l.imperfektionErster, l.imperfektionLetzter,
                                         l.imperfektionAnzahl,
                                         "Imperfektion kann nicht erzeugt werden");
    if (i) i->zusatz = Create_Imperfektion_Extra_Hook(i);
    return i;
}

void Free_Einwirkungen(void)
{
    // Has to come first, because the removal walks these lists and reads baumelement from the
    // nodes.
    Remove_Einwirk_Baumelemente(0);
    EinwirkungsListenSatz& l = EinwirkungsListen;
    for (EinwirkungsKnoten* a = l.einwirkungErster; a;) {
        EinwirkungsKnoten* next = a->nachfolger;
        std::free(a->anmerkung);
        std::free(a);
        a = next;
    }
    for (LastfallordnerKnoten* f = l.ordnerErster; f;) {
        LastfallordnerKnoten* next = f->nachfolger;
        std::free(f->anmerkung);
        std::free(f);
        f = next;
    }
    for (LastfallKnoten* c = l.lastfallErster; c;) {
        LastfallKnoten* next = c->nachfolger;
        // The extra record is released while its load case still exists, as the call takes the
        // node itself.
        Free_Lastfall_Extra(c);
        std::free(c->anmerkung);
        std::free(c);
        c = next;
    }
    for (ImperfektionsKnoten* i = l.imperfektionErster; i;) {
        ImperfektionsKnoten* next = i->nachfolger;
        Free_Imperfektion_Extra(i);
        std::free(i->eintraege);
        std::free(i->anmerkung);
        std::free(i);
        i = next;
    }
    // The display code family is a setting, not list content, so it is carried across the reset of
    // the whole record.
    const int32_t norm = l.darstellungsnorm;
    l = EinwirkungsListenSatz{};
    l.darstellungsnorm = norm;
}

void Number_Lastfallordner(void)
{
    int32_t n = 0;
    for (LastfallordnerKnoten* f = EinwirkungsListen.ordnerErster; f; f = f->nachfolger)
        f->laufnummer = ++n;
}

int Get_Einwirkungstyp_Code(const LastfallordnerKnoten* folder)
{
    if (!folder) return -1;
    // Codes 0 and 1 are the art itself; with art 2 and brueckentyp 5 the code is 106. Art 999
    // takes the same second branch.
    return folder->art <= 1 ? folder->art : 101 + folder->brueckentyp;
}

int Count_Ordner_of_Einwirkungstyp(int code)
{
    int n = 0;
    for (const LastfallordnerKnoten* f = EinwirkungsListen.ordnerErster; f; f = f->nachfolger)
        if (Get_Einwirkungstyp_Code(f) == code) ++n;
    return n;
}

int Count_Lastfaelle_of_Einwirkungstyp(int code)
{
    int n = 0;
    // The folder test keeps load cases outside folders from counting under code -1, which a null
    // folder would return.
    for (const LastfallKnoten* c = EinwirkungsListen.lastfallErster; c; c = c->nachfolger)
        if (c->ordner && Get_Einwirkungstyp_Code(c->ordner) == code) ++n;
    return n;
}

// The type matters only in categories 2 and 4. Category 2 with type 7 gives 2 when UeberNN1000m is
// set and 3 otherwise, so the proposals have to be updated after that setting changes.
int Get_KLED_Vorschlag(int kategorie, int typ)
{
    switch (kategorie) {
    case 1:
    case 3:
    case 5:
        return 0;
    case 2:
        if (typ == 3) return 1;
        if (typ == 6 || typ == 8) return 3;
        if (typ == 7) return AllgemeineNachweiseinstellungen.UeberNN1000m ? 2 : 3;
        if (typ == 10) return 0;
        return 2;
    case 4:
        return typ == 10 ? 0 : 2;
    case 6:
    case 7:
        return 4;
    default:
        return 2;
    }
}

void Update_KLED_Vorschlaege(void)
{
    // Actions whose class was chosen by hand have the flag cleared and keep their value.
    for (EinwirkungsKnoten* a = EinwirkungsListen.einwirkungErster; a; a = a->nachfolger)
        if (a->kled_automatisch) a->kled = Get_KLED_Vorschlag(a->kategorie, a->typ);
}

void Replace_Apostrophes(char* text)
{
    if (!text) return;
    // One byte replaces one byte, so length and blank padding of a stored name are kept.
    for (char* p = text; *p; ++p)
        if (*p == '\'') *p = '`';
}

int Index_Of_Einwirkung(const EinwirkungsKnoten* action)
{
    if (!action) return -1;
    int i = 0;
    for (const EinwirkungsKnoten* a = EinwirkungsListen.einwirkungErster; a; a = a->nachfolger, ++i)
        if (a == action) return i;
    return -1;
}

EinwirkungsKnoten* Get_Einwirkung_At(int index)
{
    return Node_At(EinwirkungsListen.einwirkungErster, index);
}

LastfallordnerKnoten* Get_Lastfallordner_At(int index)
{
    return Node_At(EinwirkungsListen.ordnerErster, index);
}

LastfallKnoten* Get_Lastfall_At(int index)
{
    return Node_At(EinwirkungsListen.lastfallErster, index);
}

ImperfektionsKnoten* Get_Imperfektion_At(int index)
{
    return Node_At(EinwirkungsListen.imperfektionErster, index);
}
