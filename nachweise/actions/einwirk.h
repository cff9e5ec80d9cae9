// Records of the actions editor: four doubly linked lists (actions, load-case folders, load
// cases, imperfections) in EinwirkungsListen, the texts of the alternative groups A..J, the
// editor settings, the constructors, the release of everything and the small derived values.
// Names are code page 850, blank-padded to their width (stored through Set_Stored_Name).
// Nodes come from the run-time allocator. Main thread only.
#ifndef EINWIRK_H
#define EINWIRK_H

#include <cstdint>

enum {
    EINWIRKUNG_NAME_LAENGE = 24,   // actions, load cases, imperfections
    ORDNER_NAME_LAENGE = 31,       // load-case folders
    ETIKETT_LAENGE = 36            // label buffer of load cases and imperfections
};

struct EinwirkungsKnoten {
    char bezeichnung[25];
    char* anmerkung;           // heap text or null
    int32_t id;                // unique among the actions
    int32_t nummer;            // shown number, > 0
    int32_t kategorie;         // 1 permanent, 2 variable, 3 liquid pressure / machine loads,
                               // 4 restraint, 5 prestress, 6 accidental, 7 earthquake
    int32_t typ;               // type index 1..11 within the category
    int32_t ermuedungsrelevant;
    int32_t kled_automatisch;  // 1: kled follows Get_KLED_Vorschlag
    int32_t kled;              // load-duration class 0..4
    int32_t baumzustand;       // tree node: 2 open, 0 closed
    void* baumelement;         // tree-view element, never stored
    EinwirkungsKnoten* vorgaenger;
    EinwirkungsKnoten* nachfolger;
};

struct LastfallordnerKnoten {
    char bezeichnung[32];
    char* anmerkung;
    int32_t art;          // 0 additive, 1 alternative, 2 bridge-specific, 999 split
    int32_t brueckentyp;  // 0..26 when art is 2
    int32_t laufnummer;   // running number 1, 2, ... (Number_Lastfallordner); scratch otherwise
    int32_t baumzustand;
    LastfallordnerKnoten* oberordner;  // null directly under the action
    EinwirkungsKnoten* einwirkung;
    void* baumelement;
    LastfallordnerKnoten* vorgaenger;
    LastfallordnerKnoten* nachfolger;
};

struct LastfallKnoten {
    char bezeichnung[25];
    char* anmerkung;
    char etikett[ETIKETT_LAENGE];  // "%3d" number, "%d: %s" from the sixth character on
    int32_t id;
    int32_t nummer;
    int32_t typ;        // outside folders: 1 additive, 2 alternative in gruppe, 999 split
    int32_t gruppe;     // alternative group 1..10 (A..J) when typ is 2
    int32_t lastbilder; // number of load images (load-image callback), 0 without one
    int32_t markiert;
    void* zusatz;       // extra record of an embedding program; null in this module
    LastfallordnerKnoten* ordner;    // or null
    EinwirkungsKnoten* einwirkung;   // or null: ignored by the proofs
    void* baumelement;
    LastfallKnoten* vorgaenger;
    LastfallKnoten* nachfolger;
};

// One entry of an imperfection's load collective: load-case number and factor.
struct KollektivEintrag {
    int32_t lastfall;
    double faktor;
};

struct ImperfektionsKnoten {
    char bezeichnung[25];
    char* anmerkung;
    char etikett[ETIKETT_LAENGE];
    int32_t id;
    int32_t nummer;
    int32_t typ;        // 1 "manuell", 2 "Eigenwert"
    int32_t anzahl;     // entries in eintraege
    int32_t kennzahl;
    int32_t eigenform;
    double ausmitte;    // m
    double kriechzahl;
    void* zusatz;
    KollektivEintrag* eintraege;  // heap array, null when anzahl is 0
    void* baumelement;
    ImperfektionsKnoten* vorgaenger;
    ImperfektionsKnoten* nachfolger;
};

// List ends, the object the management window shows, counts and the highest ids given out
// (never lowered while the lists live), and the display code family: 0 "DIN 1055-100 bzw.
// Eurocode", 1 "Eurocode", 2 "DIN 18800", 3 "DIN 1045 (1988)", 4 "DIN 1052 (1988)", 5 "DIN 1072
// bzw. Brückenbau".
struct EinwirkungsListenSatz {
    EinwirkungsKnoten* einwirkungErster;
    EinwirkungsKnoten* einwirkungLetzter;
    EinwirkungsKnoten* einwirkungAktuell;
    int32_t einwirkungAnzahl;
    int32_t einwirkungLetzteId;
    LastfallordnerKnoten* ordnerErster;
    LastfallordnerKnoten* ordnerLetzter;
    LastfallordnerKnoten* ordnerAktuell;
    int32_t ordnerAnzahl;
    LastfallKnoten* lastfallErster;
    LastfallKnoten* lastfallLetzter;
    LastfallKnoten* lastfallAktuell;
    int32_t lastfallAnzahl;
    int32_t lastfallLetzteId;
    ImperfektionsKnoten* imperfektionErster;
    ImperfektionsKnoten* imperfektionLetzter;
    ImperfektionsKnoten* imperfektionAktuell;
    int32_t imperfektionAnzahl;
    int32_t imperfektionLetzteId;
    int32_t darstellungsnorm;
};
extern EinwirkungsListenSatz EinwirkungsListen;

// Ten slots "A: " .. "J: ", each followed by the group's text (at most 41 characters); a slot
// of at most 3 characters has no text.
enum { ALTERNATIV_GRUPPEN = 10, ALTERNATIV_TEXT_LAENGE = 45, ALTERNATIV_TEXT_MAX = 41 };
extern char AlternativGruppenTexte[ALTERNATIV_GRUPPEN][ALTERNATIV_TEXT_LAENGE];
// Sets the text of group k (0..9): cleaned and cut to 41 characters behind its prefix.
void Set_Alternativ_Gruppen_Text(int k, const char* text);

// Settings of the editor that callers or "EINWIRK-STATE" set; the four defaults of new objects
// follow the engineer's last choice.
struct EinwirkEditorEinstellungenSatz {
    int32_t zulaessige_imperfektionstypen;  // bit 0 type 1, bit 1 type 2
    int32_t anmerkungen_erlaubt[4];         // actions, folders, load cases, imperfections
    int32_t ermuedung_anzeigen;
    int32_t kled_anzeigen;
    char hilfethema[50];
    int32_t lastfall_grenze;                // -1: none
    char programmname[44];
    int32_t vorgabe_typ;
    int32_t vorgabe_lastfalltyp;
    int32_t vorgabe_gruppe;
    int32_t vorgabe_ordnerart;
    int (*lastbilder_callback)(int32_t id);  // load-case id to number of load images
    void (*lastfall_import_callback)(void);
};
extern EinwirkEditorEinstellungenSatz EinwirkEditorEinstellungen;

// ---- Constructors and release ---------------------------------------------------------------
// Each allocates a node, appends it to its list and raises the count; the caller fills name,
// id and number. Null after the box "Speicherallokierungsfehler" when memory is short.
EinwirkungsKnoten* Create_EinwirkungsKnoten(void);
LastfallordnerKnoten* Create_LastfallordnerKnoten(void);
LastfallKnoten* Create_LastfallKnoten(void);
ImperfektionsKnoten* Create_ImperfektionsKnoten(void);

// Frees every node of the four lists with its note, extra record and entries; list ends,
// current objects, counts and highest ids become 0. The display code family, the group texts
// and the settings stay.
void Free_Einwirkungen(void);

// ---- Derived values -------------------------------------------------------------------------
// laufnummer of the folders 1, 2, ... in list order.
void Number_Lastfallordner(void);
// Action-type code of a folder: art when it is 1 or less, else 101 + brueckentyp.
int Get_Einwirkungstyp_Code(const LastfallordnerKnoten* folder);
// Folders of that code; load cases lying in a folder of that code.
int Count_Ordner_of_Einwirkungstyp(int code);
int Count_Lastfaelle_of_Einwirkungstyp(int code);
// Proposed load-duration class of an action; kled of every action with kled_automatisch.
int Get_KLED_Vorschlag(int kategorie, int typ);
void Update_KLED_Vorschlaege(void);
// Every apostrophe becomes a back-quote, in place.
void Replace_Apostrophes(char* text);

// 0-based positions in their lists (-1 for null or a node outside the list).
int Index_Of_Einwirkung(const EinwirkungsKnoten* action);
// The node at a 0-based position, null outside the list.
EinwirkungsKnoten* Get_Einwirkung_At(int index);
LastfallordnerKnoten* Get_Lastfallordner_At(int index);
LastfallKnoten* Get_Lastfall_At(int index);
ImperfektionsKnoten* Get_Imperfektion_At(int index);

#endif
