// The properties view of the proof page (what the proof's type allows and how its options are
// set), the options window "Nachweisoptionen" built from the option descriptors of the type, and
// the routing of the page's slot lists and slot buttons to the type's object slots.
#ifndef NCHW_OPTIONEN_H
#define NCHW_OPTIONEN_H

#include <cstdint>

#include "nachweise/proof_editor/nchw_records.h"
#include "nachweise/proof_editor/nchw_typ.h"

// The view area of the properties on the proof page: made over the rectangle, hidden; hidden
// again when the page closes; released with the window.
void Create_Nachweis_Eigenschaften(int x1, int y1, int x2, int y2);
void Hide_Nachweis_Eigenschaften(void);
void Delete_Nachweis_Eigenschaften(void);
int Nachweis_Eigenschaften_Area(void);
// Redraws the properties view of the shown proof (nothing without a shown proof or type).
void Show_Nachweis_Eigenschaften(void);
// The options window for the shown proof (nothing when its type has no descriptors).
void Edit_Nachweis_Optionen(void);
// Slot lists (events 19..21) and slot buttons (events 22..24) of the proof page.
void Set_Nachweis_Slot_Modus(int event);
void Select_Nachweis_Slot_Objekte(int event);
// The slot that list or button i (0..2) addresses for a type with n slots, -1 for none.
int Nachweis_Slot_Of(int i, int n);

// Index of the first descriptor with that position, -1 when none has it.
int Find_Option_Position(const NachweisTyp* type, int position);
// Index of the first descriptor of the radio group of descriptor i.
int First_Option_Of_Gruppe(const NachweisTyp* type, int i);
// Activity of the window's controls (1 enabled, -1 disabled) from their values: at the start by
// the values of the descriptors they depend on; after a change until nothing changes, a control
// depending on descriptor k is enabled exactly when k's value is not 0 and k is enabled.
void Start_Optionen_Aktivitaet(const NachweisTyp* type, const int32_t* values, int32_t* activity);
void Update_Optionen_Aktivitaet(const NachweisTyp* type, const int32_t* values, int32_t* activity);

#endif
