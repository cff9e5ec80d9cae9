// Actions and load cases editor, proof definitions editor: what the module shell
// calls of them. Not built yet: each reports so and returns its failure value.
#ifndef NACHWEISE_NOTBUILT_H
#define NACHWEISE_NOTBUILT_H

// Enabled pages of the load-structure assistant from the switch table; `page`
// becomes the current page.
void Set_Assistent_Seiten(const int* flags, int page, int count);

// ---- Lists of the actions editor (the fields the calculation input reads) ---------------------

#include <cstdint>
#include <cstdio>

struct EinwirkungsKnoten {
    char bezeichnung[25];  // blank-padded to 24
    char* anmerkung;
    int32_t id;
    int32_t nummer;
    int32_t kategorie;  // 1..7
    int32_t typ;        // 1..11 within the category
    int32_t ermuedungsrelevant;
    EinwirkungsKnoten* vorgaenger;
    EinwirkungsKnoten* nachfolger;
};

struct LastfallordnerKnoten {
    char bezeichnung[32];  // blank-padded to 31
    char* anmerkung;
    int32_t art;          // 0 additive, 1 alternative, 2 bridge-specific, 999 split
    int32_t brueckentyp;  // 0..26 when art is 2
    int32_t laufnummer;   // running number, recomputed before every use
    LastfallordnerKnoten* oberordner;
    EinwirkungsKnoten* einwirkung;  // or null
    LastfallordnerKnoten* vorgaenger;
    LastfallordnerKnoten* nachfolger;
};

struct LastfallKnoten {
    char bezeichnung[25];
    char* anmerkung;
    int32_t id;
    int32_t nummer;
    int32_t typ;     // 1 additive, 2 alternative within gruppe, 999 split
    int32_t gruppe;  // alternative group 1..10 when typ is 2
    LastfallordnerKnoten* ordner;    // or null
    EinwirkungsKnoten* einwirkung;   // or null
    LastfallKnoten* vorgaenger;
    LastfallKnoten* nachfolger;
};

struct ImperfektionsKnoten {
    char bezeichnung[25];
    char* anmerkung;
    int32_t id;
    int32_t nummer;
    ImperfektionsKnoten* vorgaenger;
    ImperfektionsKnoten* nachfolger;
};

// List ends, the object the management window shows, the count and the highest id given out.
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

// Ten slots "A: " .. "J: ", each followed by the group's text.
enum { ALTERNATIV_GRUPPEN = 10, ALTERNATIV_TEXT_LAENGE = 45 };
extern char AlternativGruppenTexte[ALTERNATIV_GRUPPEN][ALTERNATIV_TEXT_LAENGE];

// ---- Records of the proofs editor (the fields the calculation input reads) --------------------

// One factor row of an extreme-value rule: action or load-case number (imperfections negative)
// and its four factors in row order.
struct LastfallFaktorZeile {
    int32_t id;
    double psiDom;
    double psiSub;
    double gammaSup;
    double gammaInf;
};

struct NachweisKnoten;

struct ExtremierungsKnoten {
    char name[31];
    int32_t nummer;
    int32_t zeilenAnzahl;
    NachweisKnoten* owner;
    LastfallFaktorZeile* zeilen;
    ExtremierungsKnoten* vorgaenger;
    ExtremierungsKnoten* nachfolger;
};

struct NachweisKnoten {
    char name[51];
    int32_t nummer;
    int32_t flags;        // bit 0: active
    int32_t typnummer;    // proof code of the proof type
    int32_t unterNummer;  // sub-code of a proof of code 999
    NachweisKnoten* vorgaenger;
    NachweisKnoten* nachfolger;
};

struct NachweisKnotenListeSatz {
    NachweisKnoten* erster;
    NachweisKnoten* letzter;
};
extern NachweisKnotenListeSatz NachweisKnotenListe;

// Line writers of the proof block: writer(file, proof, child, flags), 1 on success; slot 0 one
// extreme-value rule, slot 1 one load collective, slot 2 one generation rule as a group.
typedef int (*NachweisZeilenSchreiber)(FILE* fp, NachweisKnoten* proof, void* child, int flags);
struct NachweisEingabeSchreiberTabelle {
    NachweisZeilenSchreiber schreiber[3];
};
typedef const NachweisEingabeSchreiberTabelle* NachweisEingabeSchreiber;
// The standard table of the three line writers below.
extern const NachweisEingabeSchreiberTabelle NachweisEingabeSchreiberStandard;

int Write_Extremierung_Zeilen(FILE* fp, NachweisKnoten* proof, void* rule, int flags);
int Write_Lastkollektiv_Zeilen(FILE* fp, NachweisKnoten* proof, void* collective, int flags);
int Write_Generierungsvorschrift_Zeilen(FILE* fp, NachweisKnoten* proof, void* rule, int flags);
// The block "#NACHWEISE" of the calculation input; writers null means the standard table.
// 1 when the closing line was written.
int Write_Nachweise_Calc_Input(FILE* fp, int linear, int nonlinear, NachweisEingabeSchreiber writers);

// ---- Creep-producing load cases ---------------------------------------------------------------

struct KriechLastfallZeile {
    int32_t lastfall;  // load-case number
    double faktor1;    // combination factor
    double faktor2;    // partial factor
    double produkt;
};
struct KriechLastfallListe {
    int32_t anzahl;
    int32_t modus;  // 0 own factors, 1 standard
    KriechLastfallZeile* zeilen;  // null without rows
};
// Two slots per code family (DIN 4227, DIN Fachbericht 102, Eurocode): the self-weight subset,
// then all creep-producing load cases.
enum { KRIECH_LASTFALL_LISTEN = 6 };
extern KriechLastfallListe* KriechLastfallListen[KRIECH_LASTFALL_LISTEN];

// ---- Object slots of a proof type -------------------------------------------------------------

// Distributes the object ids into the slots of the proof's integers that the proof type
// defines: the number of ids placed.
int Map_Nachweis_Objekte_In(int32_t code, const int32_t* ids, int32_t count, int32_t* ints,
                            int32_t n_ints);
// Collects the object ids from those slots in slot order, at most capacity: their count.
int Map_Nachweis_Objekte_Out(int32_t code, const int32_t* ints, int32_t n_ints, int32_t* out,
                             int32_t capacity);

// ---- Exchange with the editors ----------------------------------------------------------------

// Proof-type filter handed to the proofs editor: 1 when the proof code may be offered.
typedef int (*NachweisTypFilter)(int code);

// Argument record of the actions editor ("EINWIRK-ARGS"): the editor may leave the numbers of
// the action and load case current at its end in einwirkung and lastfall.
enum { EINWIRK_ARGS_KATEGORIEN = 6, EINWIRK_ARGS_ARTEN = 8 };
struct EinwirkArgs {
    int32_t modus;
    int32_t einwirkung;   // action number, -1 none
    int32_t lastfall;     // load-case number, -1 none
    int32_t reserve1;     // -1
    int32_t einwirkung2;  // the action number again
    int32_t lastfall2;    // the load-case number again
    int32_t reserve2;     // -1
    int32_t kategorieAnzahl;
    int32_t kategorien[EINWIRK_ARGS_KATEGORIEN];
    int32_t lastfallArtAnzahl;
    int32_t lastfallArten[EINWIRK_ARGS_ARTEN];
    int32_t ordnerArtAnzahl;
    int32_t ordnerArten[EINWIRK_ARGS_ARTEN];
};

// Argument record of the proofs editor ("NACHWEISE-ARGS"): the editor may leave the number of
// the proof current at its end in nachweis.
struct NachweisArgs {
    int32_t modus;
    int32_t nachweis;       // numbers, -1 for each one not given
    int32_t extremierung;
    int32_t lastkollektiv;
    int32_t gruppe;
    int32_t werte[4];       // taken over from the editor's current record
    NachweisTypFilter filter;
};
// The proofs editor's current argument record, or null.
extern NachweisArgs* AktuelleNachweisArgs;

// View states of the editors ("EINWIRK-STATE", "NACHWEISE-STATE"); their content is the editors'.
struct EinwirkZustand {
    int32_t werte[16];
};
struct NachweisZustand {
    int32_t werte[16];
};

// Actions editor. The readers leave file errors in the stream's error state.
void Read_EINWIRK_2003(FILE* fp);
void Write_EINWIRK_2003(FILE* fp);
void Publish_Einwirkungen(int flags);
int Edit_Einwirkungen(EinwirkArgs* args);  // non-zero when ended with acceptance
void Free_Einwirkungen(void);
int Get_Einwirk_State(EinwirkZustand* state);
int Write_EINWIRK_STATE(FILE* fp, const EinwirkZustand* state);
int Write_EINWIRK_ARGS(FILE* fp, const EinwirkArgs* args);  // null: the default record

// Proofs editor.
void Read_NACHWEISE_2003(void* arg1, void* arg2, FILE* fp);
void Write_NACHWEISE_2003(FILE* fp);
void Refresh_Nachweise(void);
int Edit_Nachweise(NachweisArgs* args);  // non-zero when ended with acceptance
int Get_Nachweise_State(NachweisZustand* state);
int Write_NACHWEISE_STATE(FILE* fp, const NachweisZustand* state);
int Write_NACHWEISE_ARGS(FILE* fp, const NachweisArgs* args);  // null: the current default
// One of at most four extra buttons of the proofs window.
int Register_Nachweis_Button(const char* picture, const char* text, void (*action)(void));
// Name of the proof-type definition file (null: "nachweis.def"); its status.
int Set_Nachweis_Def_Name(const char* name);

#endif
