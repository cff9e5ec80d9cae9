// Start-up of the module: arguments and work-file names, the look of the user
// interface, the installation check, signals and their dialog, the main button
// bar and the common exit.
#ifndef BTN035_H
#define BTN035_H

#include <csetjmp>
#include <csignal>
#include <cstdint>
#include <string>

#include "shell/bauteil.h"
#include "record/modul_dienste.h"
#include "shell/signale.h"
#include "platform/zelkwin/zelkwin.h"

enum { UMGEBUNGS_PFAD_MAX = 4096 };
// Size of the main sheet in pixels.
extern const int BildschirmBreite;  // 792
extern const int BildschirmHoehe;   // 545

struct UmgebungsPfadeSatz {
    char PrivatDatenPfad[UMGEBUNGS_PFAD_MAX];
    char DataPfad[UMGEBUNGS_PFAD_MAX];
    char ExecPfad[UMGEBUNGS_PFAD_MAX];
    char TempPfad[UMGEBUNGS_PFAD_MAX];
};
extern UmgebungsPfadeSatz UmgebungsPfade;


// Handles of the main bar's buttons by id 1..10 (index id - 1).
enum { HAUPTKNOEPFE = 10 };
extern int HauptKnoepfe[HAUPTKNOEPFE];

// The process entry behind main; never returns.
[[noreturn]] void Start_Modul(int argc, char** argv);

// 1 when id is a component id: 1 to 7 letters, digits, '_' or '-', not beginning with '-'.
int Is_Bauteilkennung_Gueltig(const char* id);
// Why id is refused, as the line after the usage line (UTF-8, the id as given).
std::string Get_Bauteilkennung_Fehler(const char* id);
// Takes the lock "<ID>.LCK" (the id in capitals) of the component in the work folder for the
// process's life (released
// at its end; after a kill the kernel drops it and the next start takes the file over): 1, or 0
// after one line on standard error (another process holds it, or no lock file can be made).
int Take_Bauteil_Sperre(const char* id);
// 1 for the application numbers the module runs under: 53 and 67.
int Is_Anwendung_Bekannt(int nummer);
// Builds the nine names of ProzessDateiNamen for the process number.
void Build_Prozess_Datei_Namen(const char* id, int nn);
// Position of a proof type 31..35 (0..4), -1 for any other type.
int Get_Nachweistyp_Position(int type);

int Ask_Bearbeitung_Abbrechen(void);
// 0 when the private data path, DATA, EXEC and TEMP are known and both data folders exist with
// the annex files under DATA; 1 after the message about an unknown one, 2 after a line on
// standard error about each missing folder or annex file.
int Check_Umgebung(void);
void Init_Oberflaeche(void);
// The layers beneath the shell call up through their tables of functions: each owner registers
// its entries (at start-up and in the shell's tests).
void Register_Schicht_Dienste(void);
// Draws the main sheet with its button bar.
void Draw_Hauptknoepfe(void);


void Wipe_Bildschirm(void);
void Show_Global_Help(void);

#endif
