// What the biaxial stress, crack and fatigue proofs share: the call's view of the record and the
// model's groups, the combination forces, the weight rule that feeds the areas into the model,
// the order of the evaluation points in an answer, the rescue of a zero answer and the growth
// rules of the reinforcement.
#ifndef BIAX_HILFEN_H
#define BIAX_HILFEN_H

#include "stbnch/section/calc21_record.h"

struct PluvenQuerschnittsgruppe;
struct PluvenRequestErgebnis;

const double BIAX_DELTA = 0.1;                     // smallest area step, cm²
const double BIAX_EPS = 1.1920928955078125e-7;     // zero of the model's answers
const double BIAX_MAX = 3.4028234663852886e38;     // open bound of the extremes
const double BIAX_GRENZE = 1.0000001192092896;     // a ratio above it is exceeded

struct BiaxAufruf {
    Calc21Record* r;
    PluvenQuerschnittsgruppe** gruppen;  // the caller's array of model groups
    int weitere;                         // number of further concrete groups
    int extra;                           // extra-group flag
    double* anfrage;                     // query record: N, My, Mz and three request values
    PluvenRequestErgebnis* antwort;
};

// Forces of combination c: from the list as they stand, or from the design list with the second
// triple added under calculation kind 4 (weight word above 0.001), times `faktor`.
void Biax_Kraefte(const Calc21Record* r, const Calc21Feld* l, int c, bool bemessung,
                  double faktor, double* N, double* My, double* Mz);
// All three below 0.001 in magnitude.
bool Biax_Ohne_Kraefte(double N, double My, double Mz);
// The three resultants of the answer below BIAX_EPS in magnitude.
bool Biax_Null_Antwort(const PluvenRequestErgebnis* a);

// Model group at a record index: from `modell` for a general section, else from the caller's
// array; null outside.
PluvenQuerschnittsgruppe* Biax_Modellgruppe(const BiaxAufruf& b, int index);
// Bars of reinforcement group i (point entries of a point group, line entries of a line group)
// and its evaluation points (one per point entry, two per line entry).
int Biax_Staebe(const BiaxAufruf& b, int i);
int Biax_Punkte(const BiaxAufruf& b, int i);
// Number of concrete points before the steel points (the main concrete group's boundary edges,
// for a general section also those of the further concrete groups); `haupt` the main group's.
int Biax_Betonpunkte(const BiaxAufruf& b, int* haupt);

// Default weight {0, 0, 1} on the main, the further and (with the flag) the extra concrete group.
void Biax_Betongewichte(const BiaxAufruf& b);
// Weight rule: A[i] per bar into group i and its displaced-concrete group; with `zustand_I` the
// factor of the state-I section kind.
void Biax_Gewichte(const BiaxAufruf& b, const double* A, bool zustand_I);

// Rescue of a zero answer of the forces in the query record; the areas may change. 0: the answer
// now carries forces (evaluate it), -1: none even with nudged forces, 6: the design query
// failed. `ohne_traglast` skips the capacity step.
int Biax_Rettung(const BiaxAufruf& b, double* A, bool ohne_traglast);

// Growth rules: the raised area of a group with area A at ratio r in pass p (A_min the area of
// 0.1 % of the concrete).
double Biax_Wachstum_Stahl(double A, double r, int p, double A_min);
double Biax_Wachstum_Beton(double A, double r, int p, double A_min);

#endif
