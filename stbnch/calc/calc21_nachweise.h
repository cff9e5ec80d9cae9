// Entry of the biaxial calculation: the check and completion of a design case (group layout of
// the model, steel entries, proofs the codes cannot run, safety factors, laws, creep and
// shrinkage, reinforcement groups and their limits, fire, shear, crack, fatigue and stress
// settings), the section model with its lines, the core run and its messages.
#ifndef CALC21_NACHWEISE_H
#define CALC21_NACHWEISE_H

#include <cstdio>

#include "stbnch/section/calc21_record.h"

// 0 done, 1 input rejected or calculation failed (messages written to the error file, which may
// be null), -1 stopped by the user. The option goes to the core unchanged.
int Calc_21_Nachweise(Calc21Record* r, FILE* fehler, int option);
// 0 input accepted, 1 at least one problem was reported.
int Check_Calc21_Eingaben(Calc21Record* r, FILE* fehler);
// The message of a core result: 0, 1 or -1 as the entry returns it.
int Map_Kern_Ergebnis_21(int code, FILE* fehler);
// Makes every steel entry of the set a copy of the first, s of them (reallocated when the count
// differs); false when memory is short (the set is left without steel entries).
bool Set_Calc21_Stahlkopien(MaterialSet* m, int s);
// The drying perimeter of the section (cm): from the outline of a polygon model, from the
// dimensions of a parametric shape.
double Calc21_Umfang(const Calc21Record* r);

#endif
