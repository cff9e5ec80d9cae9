// Superposition table: the flat rows of actions, load-case folders, load cases and
// imperfections that the actions editor publishes for the proof side. Each row array is one
// heap block with its count and capacity (the rows announced at its reset); rows are appended
// in registration order. Pointers into the rows hold until the next reset of their array. The
// factor rows that an extreme-value rule takes from the ticked rows are declared here as well.
#ifndef UEBERLAGERUNG_H
#define UEBERLAGERUNG_H

#include <cstdint>

struct EinwirkungsKnoten;
struct LastfallordnerKnoten;
struct LastfallKnoten;
struct ImperfektionsKnoten;

struct EinwirkungsZeile {
    int32_t index;   // position of the row
    int32_t nummer;  // action number
    union {
        int32_t ausgewaehlt;  // tick of the selection lists and factor-row builders
        int32_t Fuehrend;     // the generation: may be the leading action
    };
    char etikett[31];  // "%d: %s", trimmed name, cut to 30 characters
    int32_t typcode;   // kategorie below 6, 99 accidental, 100 seismic
    int32_t kombinationskategorie;  // typ - 1, 0..10
    int32_t ermuedungsrelevant;
    int32_t kled;
    int32_t kled_automatisch;
};

struct OrdnerZeile {
    int32_t artcode;  // 0 additive, 1 alternative, 101..127 bridge-specific
    int32_t gruppe;   // after linking: the group in which the folder is an alternative
    int32_t index;    // laufnummer - 1
    union {
        int32_t oberordner;  // parent index or -1; after linking the parent's group number
        int32_t Aktiv;       // the generation: active member of its group
    };
    char etikett[32];  // trimmed name, cut to 31 characters
    OrdnerZeile* oberordnerZeile;
    EinwirkungsZeile* einwirkungZeile;
};

struct LastfallZeile {
    int32_t nummer;
    int32_t ausgewaehlt;
    int32_t aktiv;      // 1; for a permanent action: 1 unfavourable, 0 favourable
    int32_t vorkommen;  // occurrence counter of the proof state check
    int32_t Liste;      // generation: 1 favourable, 2 unfavourable, 3 both
    int32_t Zustand;
    int32_t Gruppierung;
    char etikett[31];
    OrdnerZeile* ordnerZeile;
    EinwirkungsZeile* einwirkungZeile;
    int32_t gruppe;  // 0 additive, 1..10 own alternative group, 11 and above a folder's group
};

struct ImperfektionsZeile {
    int32_t id;
    int32_t ausgewaehlt;
    int32_t Liste;  // generation: 1 never applied, 2 always applied, 3 both
    int32_t Gruppierung;
    int32_t Vorzeichen;
    char etikett[31];  // "%d: %s" with the negated id
    int32_t Angesetzt;  // generation: 1 not applied, 2 applied in the current state
};

// One factor row of an extreme-value rule: action or load-case number (imperfections
// negative), ψ leading, ψ accompanying, γ unfavourable, γ favourable.
struct LastfallFaktorZeile {
    int32_t id;
    double psiDom;
    double psiSub;
    double gammaSup;
    double gammaInf;
};

struct UeberlagerungsTabelleSatz {
    EinwirkungsZeile* einwirkungen;
    int32_t einwirkungAnzahl, einwirkungKapazitaet, einwirkungBreite;
    int32_t einwirkungenUeberTyp1;  // registered actions of type code above 1
    OrdnerZeile* ordner;
    int32_t ordnerAnzahl, ordnerKapazitaet, ordnerBreite;
    LastfallZeile* lastfaelle;
    int32_t lastfallAnzahl, lastfallKapazitaet;
    int32_t lastfallBreite;  // shared with the imperfection rows
    ImperfektionsZeile* imperfektionen;
    int32_t imperfektionAnzahl, imperfektionKapazitaet;
    int32_t hoechsteAlternativgruppe;  // 10 when no folder forms a group
};
extern UeberlagerungsTabelleSatz UeberlagerungsTabelle;

// Resets free the array and allocate capacity rows (none for 0 or less). Appends beyond the
// capacity, or with an action index outside the action rows, are dropped.
void Reset_Einwirkungs_Zeilen(int capacity);
void Add_Einwirkungs_Zeile(int nummer, const EinwirkungsKnoten* action, int typcode,
                           int kategorie, int ermuedungsrelevant, int kled, int kled_automatisch);
EinwirkungsZeile* Find_Einwirkungs_Zeile(int nummer);
void Reset_Ordner_Zeilen(int capacity);
void Add_Ordner_Zeile(const LastfallordnerKnoten* folder, int action_index, int parent_index,
                      int artcode, int folder_index);
void Reset_Lastfall_Zeilen(int capacity);
// folder_or_group -v - 1 >= 0: the load case lies in the folder of index v; else its group.
void Add_Lastfall_Zeile(int nummer, const LastfallKnoten* load_case, int action_index,
                        int folder_or_group);
LastfallZeile* Find_Lastfall_Zeile(int nummer);
void Reset_Imperfektions_Zeilen(int capacity);
void Add_Imperfektions_Zeile(int id, const ImperfektionsKnoten* imperfection);
ImperfektionsZeile* Find_Imperfektions_Zeile(int id);
// Links folders and load cases and numbers the alternative groups of the folders from 11.
void Link_Ueberlagerungs_Zeilen(void);
// 1 for the bridge folder codes whose members are alternatives: 110, 111, 115, 118-121.
int Is_Alternativ_Ordnertyp(int code);

#endif
