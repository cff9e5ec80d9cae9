// The component's state: its id and work-file names, its shape index, its input record and version, the action tree and
// proof list of each code family, the member options' category, its tendon layers and the proof
// options of its materials.
#ifndef BAUTEIL_H
#define BAUTEIL_H

#include "bridge/proof_section/inpdaten.h"

enum { BAUTEILKENNUNG_MAX = 7 };

// Component id (first argument): the prefix of every work file.
extern char Bauteilkennung[BAUTEILKENNUNG_MAX + 1];

enum { PROZESS_DATEINAME_MAX = 40 };
struct ProzessDateiNamenSatz {
    char InpDatei[PROZESS_DATEINAME_MAX];  // "_%02d.INP"
    char ZavDatei[PROZESS_DATEINAME_MAX];  // "_%02d.ZAV"
    char ErrDatei[PROZESS_DATEINAME_MAX];  // "_%02d.ERR"
    char ErgDatei[PROZESS_DATEINAME_MAX];  // "_%02d.ERG"
    char TxtDatei[PROZESS_DATEINAME_MAX];  // "_%02d.TXT"
    char LstDatei[PROZESS_DATEINAME_MAX];  // "~%02d.LST"
    char TmpDatei[PROZESS_DATEINAME_MAX];  // "~%02d.TMP"
    char EinDatei[PROZESS_DATEINAME_MAX];  // "%s~%02d.EIN" with the component id
    char AusDatei[PROZESS_DATEINAME_MAX];  // "%s~%02d.AUS" with the component id
};
extern ProzessDateiNamenSatz ProzessDateiNamen;

struct Einwirkungsbaum;
struct Nachweisliste;
struct BrueckenQuerschnitt;
struct MaterialNachweisOptionen;

// Shape index of the member: 0 rectangle, 1 T-beam, 2 I-section, 3 box girder, 4 circular ring.
extern int ModulIndex;
extern int QuerschnittsTyp;  // the copy the proof-parameter record reads

// The component's input record.
extern InpDatensatz InpDaten;
extern double InpVersion;

// One (action tree, proof list) pair per code family; the current pair is
// AktuellerEinwirkungsbaum / AktuelleNachweisliste.
struct NormSatz {
    Einwirkungsbaum* einwirkungen;
    Nachweisliste* nachweise;
};
enum { NORMSATZ_DIN4227 = 0, NORMSATZ_FB102 = 1, NORMSATZ_EUROCODE = 2, NORMSAETZE = 3 };
extern NormSatz NormSaetze[NORMSAETZE];
// Slot of a code family: 0 and 1 their own, any other value the Eurocode slot.
int Get_NormSatz_Index(int norm);
// Stores the current pair into the slot of the family.
void Store_Aktuellen_NormSatz(int norm);
// Makes the family's pair current.
void Set_Aktuellen_NormSatz(int norm);

extern int NormVorher;        // code family before the global options sheet ran
extern int FbKategorie;       // category of the member option record (default 3)
extern int SpannstahlAnzahl;  // tendon layers of the input record

struct MaterialNachweisOptionenHalterSatz {
    MaterialNachweisOptionen* optionen;
};
extern MaterialNachweisOptionenHalterSatz* MaterialNachweisOptionenHalter;

// Switch tables of the load-structure assistant.
extern const int EinwirkungsKategorienFlagsFB[8];
extern const int EinwirkungsKategorienFlags4227[8];

// Principal-axis angle of the member's section in degrees (set by the section copy).
extern double SchnittgroessenWinkel;

// Proof-side data of the library section of the shape into the input record, and back.
// A shape index outside 0..4 changes nothing.
void Copy_NachweisQuerschnitt(int shape, InpDatensatz* inp);
void Store_NachweisQuerschnitt(int shape, InpDatensatz* inp);

#endif
