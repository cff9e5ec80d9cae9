// The biaxial calculation core: set-up and section values, the ultimate-limit-state design by
// levels of reinforcement groups (or the check of given reinforcement) of every force record on
// the solver's current section, then the shear, serviceability and fire stages. The model is
// reached only through the design requests and the group hooks; the steel groups are scaled,
// never moved.
#ifndef CALC21_KERN_H
#define CALC21_KERN_H

#include <cstdio>

#include "stbnch/section/calc21_record.h"
#include "dozuriro/section_model/xpluven.h"

// Return codes of the core.
enum {
    K21_OK = 0,
    K21_ALLGEMEIN = 1,
    K21_QUERSCHNITT = 2,
    K21_SICHERHEIT = 3,
    K21_DEHNUNG = 4,
    K21_RESULTANTEN = 5,
    K21_BEMESSUNG = 6,
    K21_ABBRUCH = 10
};

// slots: the model's groups (CALC21_MAX_SLOTS) in the record's layout. 0 done, else a code.
int Calc_Kern_21(Calc21Record* r, PluvenQuerschnitt* q, PluvenQuerschnittsgruppe** slots, FILE* fehler, int option);

// Global safety factor and capacity of one force record with the areas in force: 0 capacity
// reached, 1 no strain state or no convergence (flag in the result), 2 capacity factor below
// 0.995, 3 the request failed. The last answer stays in `antwort`.
int Calc_Sicherheitsbeiwert_21(const Calc21Schnittgroesse* k, double gamma, double faktor2, Calc21Ergebnis* e,
                               PluvenRequestErgebnis* antwort);

// Safety factor of the old code from the steel strain s (per mille) of a state.
double Calc21_Gamma_Stahldehnung(double s);

// The forces of a level without solution, raised in magnitude by 5/9 for its last request.
void Erhoehe_Calc21_Kraefte(const double* F, double* out);

// No group is designed and none has a start area: the section is unreinforced.
bool Is_Calc21_Unbewehrt(const Calc21Record* r);
// The areas (cm² per group, spread over its unit entries) on the steel groups and the
// displaced-concrete groups of the slots; null: the unit hooks.
void Set_Calc21_Haken(const Calc21Record* r, PluvenQuerschnittsgruppe** slots, const double* flaechen);
// The unit hooks back on the steel groups (and the displaced-concrete groups) of the slots.
void Reset_Calc21_Haken(const Calc21Record* r, PluvenQuerschnittsgruppe** slots);

// The stages after the ultimate limit state: shear, serviceability proofs and plots
// (calc21_gebrauch.cpp); fire design (calc21_brand.cpp).
int Calc_Kern_21_Gebrauch(Calc21Record* r, PluvenQuerschnitt* q, PluvenQuerschnittsgruppe** slots, FILE* fehler);
int Calc_Kern_21_Brand(Calc21Record* r, PluvenQuerschnitt* q, PluvenQuerschnittsgruppe** slots, FILE* fehler);

#endif
