// Reinforcement summaries of the reinforced-concrete engine: the reinforcement of a result point
// in its result block, the total reinforcement in the proof summary, each also as a table of
// values with their provenance, and the warning log of the points whose design failed.
#ifndef BEMESSUNG_AUSGABE_H
#define BEMESSUNG_AUSGABE_H

#include <cstdint>
#include <cstdio>

struct BemessungsFlags;
struct ExtrInfoGrid;
struct NachweisDaten;
struct Nachweis;

// The point's reinforcement into ErgebnisListing (the section-values hook): the layers, with
// flag word bit 0x2 the shear part, the ratio; slot k is maximum[stride × k]. The proof code is
// the first word of nd. 1 when written, 0 when the stream is closed or the point has no section
// parameters.
int Print_Bewehrung_Section(int point, NachweisDaten* nd, Nachweis* proof, void* user, int part,
                            int flags, int n, const double* minimum, const double* maximum,
                            int stride, const double* proof_minimum, const double* proof_maximum,
                            ExtrInfoGrid* provenance);
// The same values as lines of the provenance table. 0 when stream, code, options, minima, maxima
// or grid is missing, 1 when the options ask for no table, else the table's result.
int Print_Bewehrung_Werte(FILE* fp, int point, const int32_t* code,
                          const BemessungsFlags* options, int flags, int form, int stride,
                          const double* minimum, const double* maximum, ExtrInfoGrid* provenance);
// The total reinforcement of a point into NachweisListing from the eight summary values (As1 ..
// As4, ratio, AsT, asbQ, asbT). 1 when written, 0 when the stream is closed.
int Print_Gesamtbewehrung(int point, int flags, const double* values, ExtrInfoGrid* provenance);
// The summary values as lines of the provenance table; results as Print_Bewehrung_Werte.
int Print_Gesamtbewehrung_Werte(FILE* fp, int point, const BemessungsFlags* options, int flags,
                                int form, const double* values, ExtrInfoGrid* provenance);

// Logs the warnings 6101 .. 6110 of a failed point by its four cause bits (1, 2, 4, 8 = failure
// causes 24 .. 27); 1.
int Log_Bemessung_Result(int member, double position, int causes, int proof_number,
                         const char* proof_name, int further);

#endif
