// Object selection of the proofs: per object kind the list of the objects a proof can be
// restricted to, the window "Auswahl der %s" in which the engineer ticks objects of one kind,
// the membership test and the re-application of a stored selection. A selection list is a
// run-time heap block of int32: the count n, then n object numbers; null means no selection.
// The records of the lists are those of the proof editor's list drawing (nchw_objektliste.h).
// Also the two null handler factories of the proof model.
#ifndef BR_OBJEKTAUSWAHL_H
#define BR_OBJEKTAUSWAHL_H

#include <cstdint>

#include "nachweise/proof_editor/nchw_objektliste.h"

struct ObjDataOps;

extern NachweisObjektListenSatz NachweisObjektListen;

// A new block of n entries for the kind (the old one released); count and widest text 0.
void Init_Objekt_Liste(int kind, int n);
// Appends an unticked entry "%d: %s" of the number and the trimmed name while the kind has room.
void Add_Objekt_to_Liste(int kind, int number, const char* name);
// 1 when an entry of the kind has that number.
int Is_Selectable_Object(int number, int kind);
// Makes the kind current, ticks the first entry of every number of the list, releases the list
// and answers a new list of the ticked numbers in entry order (null when none is ticked).
int32_t* Apply_Object_Selection(int32_t* list, int kind);
// The window "Auswahl der %s": after OK the new list of the ticked objects (the incoming one
// released), after cancel the incoming list; null for a kind without objects.
int32_t* Select_Nachweis_Objects(int kind, const char* title, int32_t* current);

// Hands the lists, the window, the membership test and the re-application to the proof editor
// (NachweisObjektAuswahl).
void Register_Objektauswahl_Nachweise(void);

// No handler table for any type code.
ObjDataOps* Null_Handler_Factory(int32_t code);
ObjDataOps* Null_Handler_Factory2(int32_t code);

#endif
