// Module driver and main window loop: reading the input file, the button bar's actions, the
// calculation buttons and saving (the component's state: bauteil.h).
#ifndef MODUL_H
#define MODUL_H

#include <cstdint>

#include "shell/bauteil.h"
#include "shell/input01.h"
#include "record/modul_dienste.h"

// Runs the module for the position of the proof type (0..4): 1 when the input
// file was written, 0 otherwise.
int Run_Modul(int position);
// The input file's name in the work folder: the component id and "_NN.INP" as the folder spells
// them (found ignoring case), else as built; a static buffer overwritten by the next call.
const char* Get_Inp_Datei_Name(void);
// Writes the input file under a temporary name beside it, brings it to the disk and renames it
// over the old one; the old listing goes only after that. A written file that holds a word
// reading as a number that is not finite is refused. 1 saved, 0 not (the old files are untouched
// and the box of the failure or refusal has been shown once).
int Save_Inp_Datei(void);
// The position file `name` was not found at start: the main window's first note says so (null
// or "": found).
void Set_Positionsdatei_Fehlt(const char* name);
// The main window loop on the button bar: 1 save, 0 do not save (end button only).
int Edit_Hauptfenster(void);

// The calculation of the calculation buttons (5 shows, 6 prints the listing).
// A proof-log abort is caught: the trees are restored, the run's work files
// removed and the message shown. 1 when the calculation ran to its end.
int Run_Berechnung(int button, int (*calculation)(void));

#endif
