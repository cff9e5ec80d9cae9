// What the module's result hooks call of the bridge proofs and of the bridge proof listing:
// the bridge warnings, the listing parts of the bridge proofs and the corner-stress table of
// the load cases, and the section list of an element run (the corner stresses of a result row
// are in qeltnchw.h). The calculations and listing parts report that they are not built yet.
#ifndef BRIDGE_HOOKS_NOTBUILT_H
#define BRIDGE_HOOKS_NOTBUILT_H

#include <cstdint>
#include <cstdio>

#include "qeltnchw.h"

struct Nachweis;
struct NachweisDaten;
struct ExtrInfoCell;
struct ExtrInfoGrid;

// One entry of an element's section list: count -1 a load collective, otherwise the criterion
// index of an extremization; the entry is on when the first word of its flag record is set.
struct Abschnitt {
    int32_t anzahl;
    const int32_t* flags;
    const double* werte;
    void* objekt;  // Lastkollektiv* or Extremierung*, or null
    ExtrInfoCell* herkunft;
    int32_t maximum;  // non-zero for the maximum of the criterion
};
struct AbschnittsListe {
    int32_t art;
    int32_t anzahl;
    Abschnitt* eintraege;
};

// The bridge warnings 6203 to 6206; 1, 0 on failure.
int Log_Bruecke_Warning(int element, float* position, int k, int number1, const char* name,
                        int number2);
// Listing parts of the bridge proofs into the open detail block; 1, 0 on failure.
int Print_Bruecke_Querschnittsbeschreibung(int point);
int Print_Bruecke_Zusammenfassung(int point, int flags, const double* values,
                                  ExtrInfoGrid* provenance);
int Print_Bruecke_Nachweis_Note(int point, NachweisDaten* nd, Nachweis* proof, void* number1,
                                int number2);
// Summary hook of an element: does nothing; 0.
int Bruecke_Summary_Hook(int point);

#endif
