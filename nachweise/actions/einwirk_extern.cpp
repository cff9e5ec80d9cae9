// Embedding interface of the actions editor: settings and callbacks, the current ids, lookups
// by id, number and position, labels, selection lists and load cases added from outside.
#include "nachweise/actions/einwirk_extern.h"

#include <cstring>
#include <vector>

#include "nachweise/actions/einwirk_baum.h"
#include "nachweise/actions/einwirk_seiten.h"
#include "nachweise/actions/einwirk_struktur.h"
#include "nachweise/actions/einwirk_typen.h"
#include "platform/msvcrt/msvcrt.h"
#include "nachweise/actions/nchw_names.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

// Walks a list along nachfolger and returns the first node with that id. An empty list (null
// start) and an unknown id both give null, so callers have to test the result. Actions, load cases
// and imperfections share it because it needs just the two fields id and nachfolger.
template <typename Node>
Node* By_Id(Node* first, int id)
{
    for (Node* n = first; n; n = n->nachfolger)
        if (n->id == id) return n;
    return nullptr;
}

LastfallKnoten* Lastfall(int id) { return By_Id(EinwirkungsListen.lastfallErster, id); }
ImperfektionsKnoten* Imperfektion(int id) { return By_Id(EinwirkungsListen.imperfektionErster, id); }

// Walks the list of that kind in list order and hands fn the id, the number, the position from 0,
// the name and the writable label buffer. The walk ends at the first call that returns true, and
// that position is the result. With ids 4, 7, 9 a search for 7 gives 1. No hit, an empty list or
// another kind gives -1.
template <typename Fn>
int Each(int kind, Fn fn)
{
    int index = 0;
    if (kind == 1) {
        for (LastfallKnoten* c = EinwirkungsListen.lastfallErster; c; c = c->nachfolger, ++index)
            if (fn(c->id, c->nummer, index, c->bezeichnung, c->etikett)) return index;
    } else if (kind == 2) {
        for (ImperfektionsKnoten* i = EinwirkungsListen.imperfektionErster; i; i = i->nachfolger, ++index)
            if (fn(i->id, i->nummer, index, i->bezeichnung, i->etikett)) return index;
    }
    return -1;
}

// Writes number and trimmed name, such as "3: Wind". The limit is 5 short of ETIKETT_LAENGE
// because the callers pass etikett + 5; the first five bytes of that buffer belong to the number
// text of Fill_Nummern_Liste.
void Etikett(char* out, int nummer, const char* name)
{
    char trimmed[32];
    Einwirk_Trim(name, trimmed, sizeof trimmed);
    crt_snprintf(out, ETIKETT_LAENGE - 5, "%d: %s", nummer, trimmed);
}

// Backs the array returned by Build_Einwirkungs_Auswahl. The next call clears and refills it, so
// callers must not keep the old pointer.
std::vector<EinwirkungsAuswahl> g_auswahl;

}  // namespace

// Points into the stored text, three characters after its start, and is no copy. A group outside 0
// to ALTERNATIV_GRUPPEN - 1 gives an empty text instead of null.
const char* Get_AlternativGruppenText(int group)
{
    return group >= 0 && group < ALTERNATIV_GRUPPEN ? AlternativGruppenTexte[group] + 3 : "";
}

// Returns 1 once the text has been handed on, or 0 with nothing changed for a group out of range.
int Set_AlternativGruppenText(int group, const char* text)
{
    if (group < 0 || group >= ALTERNATIV_GRUPPEN) return 0;
    Set_Alternativ_Gruppen_Text(group, text);
    return 1;
}

void Set_Lastfall_Import_Callback(void (*fct)(void)) { EinwirkEditorEinstellungen.lastfall_import_callback = fct; }
void Set_Lastbilder_Callback(int (*fct)(int32_t)) { EinwirkEditorEinstellungen.lastbilder_callback = fct; }

// Without a callback the stored counts stay as they are. The editor calls this once when it opens;
// load cases created later in the same run are not asked for again.
void Update_Lastbilder(void)
{
    if (!EinwirkEditorEinstellungen.lastbilder_callback) return;
    for (LastfallKnoten* c = EinwirkungsListen.lastfallErster; c; c = c->nachfolger)
        c->lastbilder = EinwirkEditorEinstellungen.lastbilder_callback(c->id);
}

void Set_Einwirk_Darstellung(int norm, int imperfektionstypen)
{
    EinwirkungsListen.darstellungsnorm = norm;
    EinwirkEditorEinstellungen.zulaessige_imperfektionstypen = imperfektionstypen;
}

// Null keeps the previous topic. Longer texts are cut to 49 characters, and the terminator is set
// by hand because strncpy writes none when it fills its limit.
void Set_Einwirk_Hilfethema(const char* text)
{
    if (!text) return;
    std::strncpy(EinwirkEditorEinstellungen.hilfethema, text, 49);
    EinwirkEditorEinstellungen.hilfethema[49] = '\0';
}

void Set_Anmerkungen_Erlaubt(int actions, int folders, int load_cases, int imperfections)
{
    int32_t* a = EinwirkEditorEinstellungen.anmerkungen_erlaubt;
    a[0] = actions;
    a[1] = folders;
    a[2] = load_cases;
    a[3] = imperfections;
}

void Set_Ermuedung_Anzeigen(int flag) { EinwirkEditorEinstellungen.ermuedung_anzeigen = flag; }
void Set_KLED_Anzeigen(int flag) { EinwirkEditorEinstellungen.kled_anzeigen = flag; }

// A null program name is replaced before the copy because strncpy must not be given null. Its zero
// padding also clears the rest of a longer earlier name.
void Set_Lastfall_Grenze(int limit, const char* program)
{
    EinwirkEditorEinstellungen.lastfall_grenze = limit;
    std::strncpy(EinwirkEditorEinstellungen.programmname, program ? program : "",
                 sizeof EinwirkEditorEinstellungen.programmname - 1);
}

namespace {
// Exchanges one of the three current ids: slot 0 action, 1 load case, 2 imperfection. The
// selection can only be set as a triple, so all three are read, one is replaced and all are
// written back. Returns the id that stood in the slot before.
int Tausche(int slot, int id)
{
    int ids[3];
    Get_Aktuelle_Einwirk_Auswahl(&ids[0], &ids[1], &ids[2]);
    const int old = ids[slot];
    ids[slot] = id;
    Set_Aktuelle_Einwirk_Auswahl(ids[0], ids[1], ids[2]);
    return old;
}
int Lies(int slot)
{
    int ids[3];
    Get_Aktuelle_Einwirk_Auswahl(&ids[0], &ids[1], &ids[2]);
    return ids[slot];
}
}  // namespace

int Set_Aktuelle_Einwirkung_Id(int id) { return Tausche(0, id); }
int Set_Aktueller_Lastfall_Id(int id) { return Tausche(1, id); }
int Set_Aktuelle_Imperfektion_Id(int id) { return Tausche(2, id); }
int Get_Aktuelle_Einwirkung_Id(void) { return Lies(0); }
int Get_Aktueller_Lastfall_Id(void) { return Lies(1); }
int Get_Aktuelle_Imperfektion_Id(void) { return Lies(2); }

EinwirkungsKnoten* Get_Nth_EinwirkungsKnoten(int n) { return Get_Einwirkung_At(n); }

// Each pointer may be null when that count is not wanted.
void Get_Einwirk_Anzahlen(int* actions, int* load_cases, int* imperfections)
{
    if (actions) *actions = EinwirkungsListen.einwirkungAnzahl;
    if (load_cases) *load_cases = EinwirkungsListen.lastfallAnzahl;
    if (imperfections) *imperfections = EinwirkungsListen.imperfektionAnzahl;
}

int Count_Knoten(int kind)
{
    return kind == 1 ? EinwirkungsListen.lastfallAnzahl : kind == 2 ? EinwirkungsListen.imperfektionAnzahl : 0;
}

int Get_Index_By_Id(int kind, int id)
{
    return Each(kind, [&](int nid, int, int, const char*, char*) { return nid == id; });
}

// Gives -1 for a position outside the list, whereas the two number lookups below give 0 when
// nothing matches. The id is caught in the lambda because Each itself returns just the position.
int Get_Id_By_Index(int kind, int index)
{
    int found = -1;
    Each(kind, [&](int nid, int, int i, const char*, char*) {
        if (i == index) found = nid;
        return i == index;
    });
    return found;
}

// If several nodes carry the same number, the first in list order wins, since the walk stops
// there.
int Get_Id_By_Nummer(int kind, int nummer)
{
    int found = 0;
    Each(kind, [&](int nid, int n, int, const char*, char*) {
        if (n == nummer) found = nid;
        return n == nummer;
    });
    return found;
}

int Get_Nummer_By_Id(int kind, int id)
{
    int found = 0;
    Each(kind, [&](int nid, int n, int, const char*, char*) {
        if (nid == id) found = n;
        return nid == id;
    });
    return found;
}

// The result is untyped: the caller must cast it to the node type that belongs to kind. Another
// kind gives null, like an unknown id.
void* Get_Knoten_By_Id(int kind, int id)
{
    if (kind == 1) return Lastfall(id);
    if (kind == 2) return Imperfektion(id);
    return nullptr;
}

// Null has two meanings here: no such load case, or a load case without extra data.
void* Get_Lastfall_Zusatz(int id)
{
    LastfallKnoten* c = Lastfall(id);
    return c ? c->zusatz : nullptr;
}

void* Get_Imperfektion_Zusatz(int id)
{
    ImperfektionsKnoten* i = Imperfektion(id);
    return i ? i->zusatz : nullptr;
}

const char* Get_Einwirkung_Anmerkung(int id)
{
    EinwirkungsKnoten* a = By_Id(EinwirkungsListen.einwirkungErster, id);
    return a ? a->anmerkung : nullptr;
}

const char* Get_Lastfall_Anmerkung(int id)
{
    LastfallKnoten* c = Lastfall(id);
    return c ? c->anmerkung : nullptr;
}

const char* Get_Imperfektion_Anmerkung(int id)
{
    ImperfektionsKnoten* i = Imperfektion(id);
    return i ? i->anmerkung : nullptr;
}

// 0 stands both for an unknown load case and for one without an action.
int Get_Lastfall_Einwirkung_Id(int id)
{
    LastfallKnoten* c = Lastfall(id);
    return c && c->einwirkung ? c->einwirkung->id : 0;
}

// An unknown id returns 0 and leaves the caller's variables untouched; each output pointer may be
// null.
int Get_Einwirkung_Daten(int id, int* nummer, int* kategorie, int* typ)
{
    EinwirkungsKnoten* a = By_Id(EinwirkungsListen.einwirkungErster, id);
    if (!a) return 0;
    if (nummer) *nummer = a->nummer;
    if (kategorie) *kategorie = a->kategorie;
    if (typ) *typ = a->typ;
    return 1;
}

// Collects everything in locals first and writes the outputs at the end, so an unknown id still
// yields defined values: zeros and empty texts. Each output may be null.
void Get_Lastfall_Beschreibung(int id, int* nummer, char* name, int* typ, int* gruppe,
                               int* einwirkung_nummer, char* einwirkung_name, char* typ_text)
{
    int n = 0, t = 0, g = 0, en = 0;
    const char *lname = "", *ename = "", *ttext = "";
    char lbuf[32], ebuf[32], tbuf[80];
    LastfallKnoten* c = Lastfall(id);
    if (c) {
        n = c->nummer;
        Einwirk_Trim(c->bezeichnung, lbuf, sizeof lbuf);
        lname = lbuf;
        // Inside a folder the folder's kind replaces the load case's own type and group: art 2 is
        // reported as type 3 with group 99. Get_Lastfall_Etikett reports the same folder as type
        // 2, without the added 1.
        if (c->ordner) {
            t = c->ordner->art + 1;
            g = 99;
        } else {
            t = c->typ;
            g = c->gruppe;
        }
        if (c->einwirkung) {
            en = c->einwirkung->nummer;
            Einwirk_Trim(c->einwirkung->bezeichnung, ebuf, sizeof ebuf);
            ename = ebuf;
            std::strncpy(tbuf, Get_Einwirkungstyp_Name(c->einwirkung->kategorie, c->einwirkung->typ), 79);
            tbuf[79] = '\0';
            ttext = tbuf;
        } else {
            ename = "keine Zuordnung";
            ttext = "wird bei den Nachweisen nicht berücksichtigt";
        }
    }
    if (nummer) *nummer = n;
    if (name) std::strcpy(name, lname);
    if (typ) *typ = t;
    if (gruppe) *gruppe = g;
    if (einwirkung_nummer) *einwirkung_nummer = en;
    if (einwirkung_name) std::strcpy(einwirkung_name, ename);
    if (typ_text) std::strcpy(typ_text, ttext);
}

// Rebuilds the label inside the node and returns a pointer into it, so the text is overwritten
// when the label is next built and ends with the node. An unknown id returns a placeholder and
// leaves the outputs unset.
const char* Get_Lastfall_Etikett(int id, int* nummer, int* typ, int* gruppe)
{
    LastfallKnoten* c = Lastfall(id);
    if (!c) return " ??? ";
    Etikett(c->etikett + 5, c->nummer, c->bezeichnung);
    if (nummer) *nummer = c->nummer;
    // For a load case in a folder typ is the folder's art, and gruppe carries the bridge type just
    // for art 2, otherwise 0.
    if (c->ordner) {
        if (typ) *typ = c->ordner->art;
        if (gruppe) *gruppe = c->ordner->art == 2 ? c->ordner->brueckentyp : 0;
    } else {
        if (typ) *typ = c->typ;
        if (gruppe) *gruppe = c->gruppe;
    }
    return c->etikett + 5;
}

const char* Get_Imperfektion_Etikett(int id, int* nummer, int* typ)
{
    ImperfektionsKnoten* i = Imperfektion(id);
    if (!i) return " ??? ";
    Etikett(i->etikett + 5, i->nummer, i->bezeichnung);
    if (nummer) *nummer = i->nummer;
    if (typ) *typ = i->typ;
    return i->etikett + 5;
}

// Refills the list with bare numbers, 12 becoming " 12". The text goes into the first five bytes
// of the node's label buffer, in front of the full label. The returned count leaves out the "neu"
// entry.
int Fill_Nummern_Liste(int kind, int list, int activity, int with_new)
{
    Truncate_Stringlist_of_PS(list, 0, 99);
    int count = 0;
    Each(kind, [&](int, int n, int, const char*, char* etikett) {
        crt_snprintf(etikett, 5, "%3d", n);
        Fill_Stringlist_of_PS(list, BLACK_CI, etikett);
        ++count;
        return false;
    });
    if (with_new) Fill_Stringlist_of_PS(list, Nearest_Color_Index(200, 0, 0), "neu");
    Change_Activity_PS(list, activity);
    return count;
}

// Writes from byte 5 on, so number texts from Fill_Nummern_Liste in the same buffers survive. The
// lambda returns false to keep the walk going to the end.
int Fill_Etiketten_Liste(int kind, int list, int activity)
{
    Truncate_Stringlist_of_PS(list, 0, 99);
    int count = 0;
    Each(kind, [&](int, int n, int, const char* name, char* etikett) {
        Etikett(etikett + 5, n, name);
        Fill_Stringlist_of_PS(list, BLACK_CI, etikett + 5);
        ++count;
        return false;
    });
    Change_Activity_PS(list, activity);
    return count;
}

// The entries point at the live action nodes. The optional last entry has a null action and is
// included in count; with no entries at all the result is null.
const EinwirkungsAuswahl* Build_Einwirkungs_Auswahl(int* count, int with_none)
{
    g_auswahl.clear();
    for (EinwirkungsKnoten* a = EinwirkungsListen.einwirkungErster; a; a = a->nachfolger)
        g_auswahl.push_back(EinwirkungsAuswahl{BLACK_CI, a});
    if (with_none) g_auswahl.push_back(EinwirkungsAuswahl{Nearest_Color_Index(200, 0, 0), nullptr});
    if (count) *count = (int)g_auswahl.size();
    return g_auswahl.empty() ? nullptr : g_auswahl.data();
}

int Get_Ordner_Laufnummer(const LastfallordnerKnoten* folder) { return folder ? folder->laufnummer : 0; }

// 0 means "no folder", the value Get_Ordner_Laufnummer gives for null, so the two functions
// reverse each other.
LastfallordnerKnoten* Find_Ordner_By_Laufnummer(int laufnummer)
{
    if (laufnummer == 0) return nullptr;
    for (LastfallordnerKnoten* f = EinwirkungsListen.ordnerErster; f; f = f->nachfolger)
        if (f->laufnummer == laufnummer) return f;
    return nullptr;
}

// Takes the highest number plus 1, so 1, 2, 7 leads to 8 and an empty list to 1. The id comes from
// its own counter, independent of the number. Returns the new id, or 0 when no node could be
// created. The tree is not rebuilt here.
int Add_Lastfall_Extern(int action_index, const char* name, int load_images)
{
    int highest = 0;
    for (LastfallKnoten* c = EinwirkungsListen.lastfallErster; c; c = c->nachfolger)
        if (c->nummer > highest) highest = c->nummer;
    LastfallKnoten* c = Create_LastfallKnoten();
    if (!c) return 0;
    c->id = ++EinwirkungsListen.lastfallLetzteId;
    c->nummer = highest + 1;
    Set_Stored_Name(c->bezeichnung, EINWIRKUNG_NAME_LAENGE, name);
    c->einwirkung = Get_Einwirkung_At(action_index);
    c->typ = 1;
    c->gruppe = 1;
    c->markiert = 1;
    c->lastbilder = load_images;
    return c->id;
}

// With keep equal to 1 the load case stays and just loses its mark; any other value deletes it.
// Unknown ids are ignored.
void Remove_Lastfall_Extern(int id, int keep)
{
    LastfallKnoten* c = Lastfall(id);
    if (!c) return;
    if (keep == 1) {
        c->markiert = 0;
        return;
    }
    // The tree elements are taken out while the node still exists; the caller has to rebuild the
    // tree afterwards.
    Remove_Einwirk_Baumelemente(0);
    Free_Lastfall_Knoten(c);
}

void Mark_Lastfall_Extern(int id)
{
    if (LastfallKnoten* c = Lastfall(id)) c->markiert = 1;
}
