// Run state of the calculation pass that its hooks read: the module's own trees while the pass
// has swapped them, the proof families of the run, its load cases, and the load cases the last
// input check found in no combination.
#ifndef NWZUSTAND_H
#define NWZUSTAND_H

#include <cstdint>
#include <string>

#include "record/laufzustand.h"

struct Einwirkungsbaum;
struct Nachweisliste;

// While the trees are swapped the current pointers hold the trees read back from "NWIN.TMP"
// and these the module's own trees.
extern Einwirkungsbaum* ModulEinwirkungsbaum;
extern Nachweisliste* ModulNachweisliste;

// Proof-family mask gathered over the proof list at the start of a run.
extern unsigned int NachweisFamilien;

extern RechenLastfall* RechenLastfaelle;
extern int32_t RechenLastfaelleAnzahl;
extern int32_t* RechenLastfallIds;  // parallel to RechenLastfaelle

// The non-zero load cases the last check found in no combination row ("20, 21, ..."); empty
// when every one is taken.
const char* Get_Unerfasste_Lastfaelle(void);
void Set_Unerfasste_Lastfaelle(const std::string& faelle);

#endif
