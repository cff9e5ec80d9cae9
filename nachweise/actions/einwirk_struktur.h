// Renumbering and deletion in the actions editor, and the two folder-subtree operations they
// and the folder page use. Subtree order = tree order: subfolders in list order, each followed
// by its own subtree and load cases, then the folder's own load cases.
#ifndef EINWIRK_STRUKTUR_H
#define EINWIRK_STRUKTUR_H

#include "nachweise/actions/einwirk.h"

// The sheet "Objekte neu durchnumerieren" and, on OK, the renumbering.
void Renumber_Einwirk_Objekte(void);
// Numbers the load cases of the folder's subtree from *counter on.
void Renumber_Ordner_Lastfaelle(LastfallordnerKnoten* folder, int* counter);
// Load-case numbers 1, 2, ... in tree order; without load cases of actions last.
void Renumber_Lastfaelle(void);
// Deletes the current object (action, folder, load case, imperfection, else all load cases
// without action while that page is shown) after asking.
void Delete_Einwirk_Objekt(int x, int y);
int Ask_Delete_Lastfall(int x, int y);
void Delete_Ordner_Inhalt(LastfallordnerKnoten* folder);
void Set_Ordner_Einwirkung(LastfallordnerKnoten* folder);
// Unlinks and frees one node with what it owns.
void Free_Lastfall_Knoten(LastfallKnoten* load_case);
void Free_Ordner_Knoten(LastfallordnerKnoten* folder);
void Free_Imperfektion_Knoten(ImperfektionsKnoten* imperfection);

#endif
