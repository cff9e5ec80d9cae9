// Material table of a design case in the listing: the concrete table of the first concrete entry
// and beside it the reinforcing-steel table (first one or two steel entries, one further catalogue
// grade on request), each with an optional legend, and the notes for glass-fibre bars and
// lattice girders. Reads a set completed by the law set-up.
#ifndef MATERIALTABELLE_H
#define MATERIALTABELLE_H

#include <cstdio>

struct MaterialSet;

// extra_sorte: a catalogue grade listed as a further row when it differs from the set's grades
// (0 .. 12 under the newer codes, 0 .. 2 under DIN 1045). zwei_lagen: steel entries 0 and 1 are
// the lower and the upper layer. nichtlinear: fcm, εc1, εc1u in place of α (τd), εc2, εc2u.
void Print_Materialtabelle(FILE* f, const MaterialSet* set, int extra_sorte, int zwei_lagen, int nichtlinear,
                           int legende, double x, double a);

// "  --- " below 0, the number in six characters with two decimals below 100, else " Block";
// one static buffer overwritten by the next call.
const char* Format_Exponent(double n);

#endif
