// Result rows of the bridge proofs: one row per governing extreme value, appended to the proof's
// growing row array, and the short label of the extremized quantity in the listing's markup.
#ifndef BRZEILEN_H
#define BRZEILEN_H

#include <cstdint>

#include "bridge/proofs/br_ergebnisse.h"

// Extreme kinds of a row.
enum { ZEILE_MINIMUM = 0, ZEILE_MAXIMUM = 1 };

// Appends a cleared row on the tracked heap: label of the criterion and extreme kind, link -1,
// the element, criterion, kind, the caller's integer and reference, and the value (the depth of
// the compression zone; the proofs pass the section height). 0 appended; 1 negative count
// (nothing changes); 2 out of memory (count and array unchanged).
int Append_Nachweis_Row(NachweisZeile** rows, const void* row, int32_t* count, int element,
                        int leitgroesse, int maximum, int wert, double h);
// " min %s" / " max %s" with the criterion label, or "  ---" for any other kind. out holds
// at least BR_LABEL_LAENGE bytes.
void Format_Extremierung_Label(int leitgroesse, int maximum, char* out);
// " min ", " max " or "  ---", followed by the criterion label in every case.
void Format_Kriterium_Label(int leitgroesse, int maximum, char* out);
// Label of criterion 0-15 (displacements, N, Q, T, M with their axis symbols, the corner
// stresses); any other code "- ".
void Format_Leitgroesse(int leitgroesse, char* out);

#endif
