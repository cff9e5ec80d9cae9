// State check of the proof definitions: deactivated proofs, proofs without rules or collectives,
// object slots without objects, empty or non-standard rule tables, collectives naming missing,
// repeated or alternative load cases, chosen objects that no longer exist. Each check writes its
// findings as lines into a scrollable view area from *y on, advances *y and answers how many it
// wrote (the line styles of einwirk_check.h); the definitions stay unchanged.
#ifndef NCHW_ZUSTAND_H
#define NCHW_ZUSTAND_H

int Check_Nachweise_Zustand(int area, int* y);
int Check_Extremierungen_Zustand(int area, int* y);
// Leaves its counts in the occurrence counters of the load-case rows.
int Check_Lastkollektive_Zustand(int area, int* y);
int Check_Nachweisobjekte_Zustand(int area, int* y);

// The four checks after setting the colours: the sum of their findings.
int Run_Nachweis_Zustandspruefung(int area, int* y);
// The window "Überpüfung des aktuellen Zustandes" of the proofs editor.
void Show_Nachweis_Zustandspruefung(void);

#endif
