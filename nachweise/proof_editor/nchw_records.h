// Records of the proofs editor: the list of proofs of one member, each naming its proof type
// and owning its extreme-value rules, load collectives and load-collective generation rules.
// All records come from the run-time heap; names are blank-padded fixed arrays. Records never
// move while they live.
#ifndef NCHW_RECORDS_H
#define NCHW_RECORDS_H

#include <cstdint>

#include "nachweise/actions/ueberlagerung.h"

struct NachweisTyp;

enum {
    NACHWEIS_NAME_LAENGE = 50,
    KIND_NAME_LAENGE = 30,  // rules, collectives, generation rules
    NACHWEIS_OBJEKTSLOTS = 3,
    NACHWEIS_OPTIONEN = 20
};

// One row of a load collective; faktor is psi * gamma, recomputed whenever a row is read.
struct LastkollektivZeile {
    int32_t id;
    int32_t wert2;
    double psi;
    double gamma;
    double faktor;
};

// One member of a generation rule: kind (1 action, 2 load case, 3 imperfection), number, value,
// grouping.
struct GenerierungsZeile {
    int32_t art;
    int32_t nummer;
    int32_t wert;
    int32_t gruppierung;
};

// One stored factor row of a generation rule's tables A, B, C.
struct LkomFaktorSatz {
    int32_t nummer;
    int32_t gueltig;
    double psiFuehrend;
    double psiBegleitend;
    double gammaSup;
    double gammaInf;
};

// Chosen objects of a slot: one heap block of int32, the count n first, then n numbers.
typedef int32_t ObjektAuswahl;

struct NachweisKnoten;

struct ExtremierungsKnoten {
    char name[31];
    int32_t nummer;
    int32_t zeilenAnzahl;
    int32_t faktormodus;     // 1 standard rows, formed again when the factors change
    int32_t automatikart;    // 0 none, 1, 2, 4, 8 the automatic Eurocode rules
    int32_t regel[2];        // superposition rule 1, 2, 4, 8, 16, 32 and its pair word
    int32_t basis[2];        // 0 actions, else load cases
    int32_t klasse[2];       // 1 ultimate, 2 serviceability
    int32_t kombination[2];  // combination kind
    int32_t teilfaktorwahl[2];  // DIN 1055-100 γ_G choice index 0..2
    NachweisKnoten* owner;
    LastfallFaktorZeile* zeilen;
    void* baumelement;
    ExtremierungsKnoten* vorgaenger;
    ExtremierungsKnoten* nachfolger;
};

struct LastkollektivKnoten {
    char name[31];
    int32_t nummer;
    int32_t zeilenAnzahl;
    int32_t regel[2];
    int32_t hauptkombination[2];
    int32_t klasse[2];
    int32_t kombination[2];
    int32_t teilfaktorwahl[2];
    NachweisKnoten* owner;
    LastkollektivZeile* zeilen;
    void* baumelement;
    LastkollektivKnoten* vorgaenger;
    LastkollektivKnoten* nachfolger;
};

struct GenerierungsvorschriftKnoten {
    char name[31];
    int32_t nummer;
    int32_t kollektivAnzahl;  // 0 or -n: more than n
    int32_t zeilenAnzahl;
    int32_t tabellenAnzahl[3];  // rows of the factor tables A, B, C
    int32_t standardFaktoren;   // 1 the code's standard factors
    int32_t situationOderBasis; // design situation (standard) or factor basis
    // Superposition rule, proof kind, combination type, collectives without imperfections,
    // several imperfections, both signs, leading load case unfavourable, DIN 18800 pass 1.
    int32_t einstellungen[8];
    GenerierungsZeile* zeilen;
    LkomFaktorSatz* faktorTabellen[3];
    NachweisKnoten* owner;
    void* baumelement;
    GenerierungsvorschriftKnoten* vorgaenger;
    GenerierungsvorschriftKnoten* nachfolger;
};

struct NachweisKnoten {
    char name[51];
    char* anmerkung;
    int32_t nummer;
    int32_t flags;  // bit 0: active
    int32_t objektmodus[NACHWEIS_OBJEKTSLOTS];  // 0 all, 1 none, 2 the chosen ones
    ObjektAuswahl* objekte[NACHWEIS_OBJEKTSLOTS];
    int32_t optionen[NACHWEIS_OPTIONEN];  // in descriptor order of the proof type
    int32_t extremierungAnzahl;
    int32_t lastkollektivAnzahl;
    int32_t generierungAnzahl;
    int32_t baumzustand;
    NachweisTyp* typ;
    ExtremierungsKnoten* extremierungErste;
    ExtremierungsKnoten* extremierungLetzte;
    LastkollektivKnoten* lastkollektivErstes;
    LastkollektivKnoten* lastkollektivLetztes;
    GenerierungsvorschriftKnoten* generierungErste;
    GenerierungsvorschriftKnoten* generierungLetzte;
    void* baumelement;
    NachweisKnoten* vorgaenger;
    NachweisKnoten* nachfolger;
    int32_t unterNummer;  // sub-code of a proof of type 999 for the module's rule writer
};

struct NachweisKnotenListeSatz {
    NachweisKnoten* erster;
    NachweisKnoten* letzter;
};
extern NachweisKnotenListeSatz NachweisKnotenListe;

// The records whose pages are shown, one per page kind (at most one set).
extern NachweisKnoten* GezeigterNachweis;
extern ExtremierungsKnoten* GezeigteExtremierung;
extern LastkollektivKnoten* GezeigtesLastkollektiv;
extern GenerierungsvorschriftKnoten* GezeigteGenerierungsvorschrift;

// The type number of the proof's type, 0 without one.
int Get_Nachweis_Typnummer(const NachweisKnoten* proof);

// Constructors (each raises its list's count): null after the box "Speicherallokierungsfehler",
// nothing linked.
// A proof appended to the list with number, notes, chosen objects, counts and list heads clear.
NachweisKnoten* Create_NachweisKnoten(void);
// A rule linked last (first) into the proof, owner set, number and automatic kind 0.
ExtremierungsKnoten* Append_ExtremierungsKnoten(NachweisKnoten* proof);
ExtremierungsKnoten* Prepend_ExtremierungsKnoten(NachweisKnoten* proof);
// Linked last, owner set.
LastkollektivKnoten* Append_LastkollektivKnoten(NachweisKnoten* proof);
// Linked last, owner set, standard flag and second flag 1.
GenerierungsvorschriftKnoten* Append_GenerierungsvorschriftKnoten(NachweisKnoten* proof);

// Free the rows, unlink from the owner (decrementing its count) and free the record. A rule
// without owner prints "Free_Extr: keine Nachweiszuordnung" and is freed all the same.
void Free_Extr(ExtremierungsKnoten* rule);
void Free_LastkollektivKnoten(LastkollektivKnoten* collective);
void Free_GenerierungsvorschriftKnoten(GenerierungsvorschriftKnoten* rule);
// One proof with everything it owns, unlinked from the list first.
void Free_NachweisKnoten(NachweisKnoten* proof);
// Every proof with everything it owns; the list and the shown records become null.
void Free_Nachweise(void);
// Free_Nachweise, then the proof types (the next user reads them again).
void Free_Nachweise_Und_Typen(void);

int Count_Nachweise(void);
// Hands the actions window (EinwirkNachweis) Count_Nachweise.
void Register_Nachweis_Anzahl_Einwirk(void);
int Count_Active_Nachweise(void);
// Proofs of that type number whose flags word is not 0.
int Count_Active_Nachweise_of_Typ(int typnummer);
// Proofs whose type computes linearly / nonlinearly (rechenmodus 3 counts in both).
void Count_Nachweise_By_Rechenmodus(int32_t* linear, int32_t* nonlinear);
// 0-based position, 0 also for a proof not in the list.
int Index_Of_Nachweis(const NachweisKnoten* proof);
// Largest generation-rule number, 0 for null or none.
int Max_Generierungsvorschrift_Nummer(const NachweisKnoten* proof);

#endif
