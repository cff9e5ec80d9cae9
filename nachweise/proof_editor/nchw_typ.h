// Proof types of the definition file in the private data path ("nachweis.def" unless the module
// names its own): one NachweisTyp per type in file order, the colour table of "#COLORS" and the
// tree of "#STRUCTURE" that groups the types for the window in which a new proof is chosen.
// Format errors of the tree are printed to standard output.
#ifndef NCHW_TYP_H
#define NCHW_TYP_H

#include <cstdint>
#include <cstdio>
#include <string>

enum {
    NACHWEIS_OPTIONEN_MAX = 20,
    NACHWEIS_FARBEN = 33,
    NACHWEIS_DATEINAME_LAENGE = 63
};

// Kinds of an option descriptor.
enum { OPTION_KEINE = 0, OPTION_SCHALTER = 1, OPTION_AUSWAHL = 2, OPTION_TEXT = 3 };

struct NachweisOption {
    int32_t position;  // place in the option line of the calculation input (1..99)
    int32_t art;       // OPTION_...
    int32_t gruppe;    // radio group
    int32_t wert;      // radio button: its value; text line: font flags
    int32_t vorgabe;   // default of a check box or radio group
    int32_t abhaengig_von;     // position of the descriptor that enables this one; <= 0 none
    int32_t abhaengig_zusatz;  // stored only
    int32_t einzug;    // indent in pixels
    int32_t abstand;   // extra space above the line in pixels
    char text[64];
};

struct NachweisTyp {
    char bezeichnung[51];   // padded with blanks to 50
    char beschreibung[71];
    char hilfethema[30];
    int32_t typnummer;
    int32_t material;       // 1..8, 16 "Stahlbeton (Brückenbau)"
    int32_t extremierungen; // bit 0: extreme-value rules possible
    int32_t lastkollektive; // bit 0: load collectives possible
    int32_t optionsanzahl;
    int32_t nachweisklassen;  // 1 ultimate, 2 serviceability, 3 free choice
    int32_t nachweisklasse;
    int32_t kombinationsarten;  // bits 1 rare, 2 frequent, 4 quasi-permanent, 8 non-frequent
    int32_t kombinationsart;
    int32_t kombinationsregeln; // 1, 2, 4, 8, 16, 32; other values: adjustable
    int32_t kombinationsregel;
    int32_t rechenmodus;        // 1 linear, 2 nonlinear, 3 both
    int32_t listenfarbe[3];
    int32_t objektslots;        // 0..3
    int32_t objektart[3];
    int32_t objektwert[3];
    char objekttext[3][40];
    int32_t fensterhoehe, fensterbreite;  // option window
    double faktor;
    NachweisOption optionen[NACHWEIS_OPTIONEN_MAX];
    NachweisTyp* vorgaenger;
    NachweisTyp* nachfolger;
};

struct NachweisTypListeSatz {
    NachweisTyp* erster;
    NachweisTyp* letzter;
    int32_t anzahl;  // complete records
};
extern NachweisTypListeSatz NachweisTypListe;

// Colour indices of the 33 palette entries of "#COLORS".
extern int NachweisFarben[NACHWEIS_FARBEN];

struct NachweisStrukturKnoten {
    int32_t typnummer;   // 0 for a group
    int32_t offen;       // groups: 1 open
    int32_t font;        // 0x1000 normal, 0x11000 bold
    int32_t textfarbe, bildfarbe, hintergrund, hervorhebung;  // palette entries 0..32
    char text[51];
    NachweisStrukturKnoten* naechster;
    NachweisStrukturKnoten* erstesKind;
    NachweisStrukturKnoten* eltern;
};
// Root "ROOT" of the tree (null before a reading) and the result of the tree reading.
extern NachweisStrukturKnoten* NachweisStruktur;
extern int NachweisStrukturGelesen;

// 1 once the definitions are loaded.
int Nachweis_Def_Geladen(void);
// Name of the definition file (null: "nachweis.def"): 1, or 0 for a name longer than 63
// characters (the name stays).
int Set_Nachweis_Def_Name(const char* name);
const char* Get_Nachweis_Def_Name(void);

// Reads the definition file: the types, the colour table and the tree, marks the definitions
// loaded and reads the safety factors. 0 after a message box when the file cannot be opened.
int Read_Nachweis_Def(void);
// "#COLORS" and "#STRUCTURE" of an open file: 1 when the tree was read up to its closing '#'.
int Read_Nachweis_Def_Struktur(FILE* fp);
// One tree node of kind 1 (group, after '*') or 2 (type, after '+'); null after a format
// message.
NachweisStrukturKnoten* Read_Struktur_Knoten(FILE* fp, int kind);
// Frees the types, the tree and clears the loaded mark.
void Free_Nachweis_Typen(void);

// The first type with that number, null when there is none.
NachweisTyp* Find_Nachweis_Typ(int typnummer);
// The file in the private data path, found ignoring case; the exact spelling when missing.
std::string Nachweis_Data_File(const char* name);
// Texts of a type for the windows.
const char* Get_Nachweis_Material_Text(int material);
const char* Get_Rechenmodus_Text(int rechenmodus);
// The superposition rule of a type (1, 2, 4, 8, 16, 32; "einstellbar" for any other value).
const char* Get_Kombiregel_Text(int rules);
// What a type allows of extreme-value rules (rules non-zero) or load collectives, from bit 0 of
// its two masks: "... erlaubt", "... erforderlich", "... nicht möglich".
const char* Get_Kombityp_Text(int rule_mask, int collective_mask, int rules);

// Draws the node list from first on in the view area at x from *y on (14 pixels a row) and,
// recursively, the children of open groups indented by 14: the types the proofs editor's filter
// admits (Nachweis_Typ_Zugelassen) and the groups that hold one of them. Every row is a click
// zone of the new-proof window.
void Draw_Nachweis_Struktur(int area, int x, int* y, NachweisStrukturKnoten* first);
// The window "einen neuen Nachweis hinzufügen": the chosen type, or null.
NachweisTyp* Select_Nachweis_Typ(void);

#endif
