// Records of the proofs editor: creating proofs and their rules, collectives and generation rules,
// freeing them, and the counts and lookups over the proof list.
#include "nachweise/proof_editor/nchw_records.h"

#include <cstdio>
#include <cstdlib>

#include "nachweise/actions/einwirk_fenster.h"
#include "nachweise/actions/nchw_list.h"
#include "nachweise/proof_editor/nchw_typ.h"
#include "platform/zelkwin/zelkwin.h"

// Keeps the proofs as one doubly linked list, where a proof owns three child lists: extreme-value
// rules, load collectives and generation rules. The Create, Append and Prepend functions allocate
// zeroed records and link them, and the Free functions undo this from the child up to the list.
// Counts are stored for the children but found by walking for the proofs. The four shown-record
// pointers are shared state: freeing a shown record clears its pointer, so pages do not keep a
// dead address.
NachweisKnotenListeSatz NachweisKnotenListe = {};
NachweisKnoten* GezeigterNachweis = nullptr;
ExtremierungsKnoten* GezeigteExtremierung = nullptr;
LastkollektivKnoten* GezeigtesLastkollektiv = nullptr;
GenerierungsvorschriftKnoten* GezeigteGenerierungsvorschrift = nullptr;

namespace {

// calloc leaves links, counts and owned pointers null or 0, which the constructors and Free
// functions rely on. After the message box the caller still gets null and has to test for it.
template <typename Record>
Record* Allocate(const char* failure)
{
    Record* r = static_cast<Record*>(std::calloc(1, sizeof(Record)));
    if (!r) {
        Init_Message();
        Set_Message_Title("Speicherallokierungsfehler");
        Fill_Message(failure);
        Draw_Message();
    }
    return r;
}

// A child record linked last (or first) into one of the proof's lists, owner set, the
// list's count raised.
template <typename Record>
Record* New_Child(NachweisKnoten* proof, Record*& first, Record*& last, int32_t& count,
                  const char* failure, bool at_front = false)
{
    Record* r = Allocate<Record>(failure);
    if (!r) return nullptr;
    if (at_front)
        Link_First(r, first, last);
    else
        Link_Last(r, first, last);
    // The owner is the way back to the list: the Free functions unlink the record and lower the
    // count through it.
    r->owner = proof;
    ++count;
    return r;
}

}  // namespace

int Get_Nachweis_Typnummer(const NachweisKnoten* proof)
{
    return proof && proof->typ ? proof->typ->typnummer : 0;
}

// The type pointer stays null until a caller sets it, so Get_Nachweis_Typnummer gives 0 for a
// fresh proof.
NachweisKnoten* Create_NachweisKnoten(void)
{
    NachweisKnoten* p = Allocate<NachweisKnoten>("Nachweis kann nicht erzeugt werden!");
    if (p) Link_Last(p, NachweisKnotenListe.erster, NachweisKnotenListe.letzter);
    return p;
}

ExtremierungsKnoten* Append_ExtremierungsKnoten(NachweisKnoten* proof)
{
    if (!proof) return nullptr;
    return New_Child(proof, proof->extremierungErste, proof->extremierungLetzte,
                     proof->extremierungAnzahl, "Extremierung kann nicht erzeugt werden!");
}

ExtremierungsKnoten* Prepend_ExtremierungsKnoten(NachweisKnoten* proof)
{
    if (!proof) return nullptr;
    return New_Child(proof, proof->extremierungErste, proof->extremierungLetzte,
                     proof->extremierungAnzahl, "Extremierung kann nicht erzeugt werden!", true);
}

LastkollektivKnoten* Append_LastkollektivKnoten(NachweisKnoten* proof)
{
    if (!proof) return nullptr;
    return New_Child(proof, proof->lastkollektivErstes, proof->lastkollektivLetztes,
                     proof->lastkollektivAnzahl, "Lastkollektiv kann nicht erzeugt werden!");
}

GenerierungsvorschriftKnoten* Append_GenerierungsvorschriftKnoten(NachweisKnoten* proof)
{
    if (!proof) return nullptr;
    GenerierungsvorschriftKnoten* g =
        New_Child(proof, proof->generierungErste, proof->generierungLetzte,
                  proof->generierungAnzahl,
                  "Lastkollektiv-Generierungsvorschrift kann nicht erzeugt werden!");
    // Only these two fields start at 1; the rest of the rule stays zeroed, including the three
    // factor tables.
    if (g) g->standardFaktoren = g->situationOderBasis = 1;
    return g;
}

// The owner must still be alive here, because its list ends and count are changed. The rows go
// first, while the record that points to them still exists; a rule without rows is fine, as free
// accepts null.
void Free_Extr(ExtremierungsKnoten* rule)
{
    if (!rule) return;
    std::free(rule->zeilen);
    if (NachweisKnoten* p = rule->owner) {
        Unlink(rule, p->extremierungErste, p->extremierungLetzte);
        --p->extremierungAnzahl;
    } else {
        std::fputs("Free_Extr: keine Nachweiszuordnung\n", stdout);
        std::fflush(stdout);
    }
    if (GezeigteExtremierung == rule) GezeigteExtremierung = nullptr;
    std::free(rule);
}

void Free_LastkollektivKnoten(LastkollektivKnoten* collective)
{
    if (!collective) return;
    std::free(collective->zeilen);
    if (NachweisKnoten* p = collective->owner) {
        Unlink(collective, p->lastkollektivErstes, p->lastkollektivLetztes);
        --p->lastkollektivAnzahl;
    }
    if (GezeigtesLastkollektiv == collective) GezeigtesLastkollektiv = nullptr;
    std::free(collective);
}

void Free_GenerierungsvorschriftKnoten(GenerierungsvorschriftKnoten* rule)
{
    if (!rule) return;
    std::free(rule->zeilen);
    // Tables A, B and C are separate heap blocks; an unused one is null.
    for (LkomFaktorSatz* table : rule->faktorTabellen) std::free(table);
    if (NachweisKnoten* p = rule->owner) {
        Unlink(rule, p->generierungErste, p->generierungLetzte);
        --p->generierungAnzahl;
    }
    if (GezeigteGenerierungsvorschrift == rule) GezeigteGenerierungsvorschrift = nullptr;
    std::free(rule);
}

namespace {

// Frees what the proof owns and then the proof itself, but leaves the proof list alone. The caller
// either unlinks the proof first or resets the whole list afterwards.
void Free_Proof_Contents(NachweisKnoten* p)
{
    while (p->extremierungErste) {
        // Setting the owner again makes sure Free_Extr unlinks this head. Without the unlink the
        // list head would not move on and the loop would meet a freed record.
        p->extremierungErste->owner = p;
        Free_Extr(p->extremierungErste);
    }
    while (p->lastkollektivErstes) {
        p->lastkollektivErstes->owner = p;
        Free_LastkollektivKnoten(p->lastkollektivErstes);
    }
    while (p->generierungErste) {
        p->generierungErste->owner = p;
        Free_GenerierungsvorschriftKnoten(p->generierungErste);
    }
    for (ObjektAuswahl* objects : p->objekte) std::free(objects);
    std::free(p->anmerkung);
    if (GezeigterNachweis == p) GezeigterNachweis = nullptr;
    std::free(p);
}

}  // namespace

void Free_NachweisKnoten(NachweisKnoten* proof)
{
    if (!proof) return;
    Unlink(proof, NachweisKnotenListe.erster, NachweisKnotenListe.letzter);
    Free_Proof_Contents(proof);
}

// Proofs are not unlinked one by one, since the list is reset at the end; the successor has to be
// read before its proof is freed.
void Free_Nachweise(void)
{
    for (NachweisKnoten* p = NachweisKnotenListe.erster; p;) {
        NachweisKnoten* next = p->nachfolger;
        Free_Proof_Contents(p);
        p = next;
    }
    NachweisKnotenListe = NachweisKnotenListeSatz{};
    GezeigterNachweis = nullptr;
    GezeigteExtremierung = nullptr;
    GezeigtesLastkollektiv = nullptr;
    GezeigteGenerierungsvorschrift = nullptr;
}

void Free_Nachweise_Und_Typen(void)
{
    // The proofs go first, because they point to the types freed next.
    Free_Nachweise();
    Free_Nachweis_Typen();
}

int Count_Nachweise(void)
{
    int n = 0;
    for (const NachweisKnoten* p = NachweisKnotenListe.erster; p; p = p->nachfolger) ++n;
    return n;
}

// Passes the function itself, not its result, so the window gets the current count whenever it
// calls.
void Register_Nachweis_Anzahl_Einwirk(void) { EinwirkNachweis = {Count_Nachweise}; }

int Count_Active_Nachweise(void)
{
    int n = 0;
    for (const NachweisKnoten* p = NachweisKnotenListe.erster; p; p = p->nachfolger)
        if (p->flags & 1) ++n;
    return n;
}

// Tests the whole flags word, while Count_Active_Nachweise tests bit 0 only: a proof with flags 2
// counts here but not there.
int Count_Active_Nachweise_of_Typ(int typnummer)
{
    int n = 0;
    for (const NachweisKnoten* p = NachweisKnotenListe.erster; p; p = p->nachfolger)
        if (p->typ && p->typ->typnummer == typnummer && p->flags != 0) ++n;
    return n;
}

// The modes are bits, tested separately. A proof without a type counts in neither sum, and either
// result pointer may be null.
void Count_Nachweise_By_Rechenmodus(int32_t* linear, int32_t* nonlinear)
{
    int32_t l = 0, n = 0;
    for (const NachweisKnoten* p = NachweisKnotenListe.erster; p; p = p->nachfolger) {
        if (!p->typ) continue;
        if (p->typ->rechenmodus & 1) ++l;
        if (p->typ->rechenmodus & 2) ++n;
    }
    if (linear) *linear = l;
    if (nonlinear) *nonlinear = n;
}

int Index_Of_Nachweis(const NachweisKnoten* proof)
{
    int i = 0;
    for (const NachweisKnoten* p = NachweisKnotenListe.erster; p; p = p->nachfolger, ++i)
        if (p == proof) return i;
    return 0;
}

// Numbers need not be in list order, so the whole list is searched: 3, 7, 5 gives 7.
int Max_Generierungsvorschrift_Nummer(const NachweisKnoten* proof)
{
    if (!proof) return 0;
    int n = 0;
    for (const GenerierungsvorschriftKnoten* g = proof->generierungErste; g; g = g->nachfolger)
        if (g->nummer > n) n = g->nummer;
    return n;
}
