// Result rows of the proof records (built with the section-value services).
#ifndef BRZEILEN_NOTBUILT_H
#define BRZEILEN_NOTBUILT_H

#include <cstdint>

#include "br_ergebnisse.h"

// Appends a cleared row labelled for the criterion: 0, 1 for a negative count, 2 when the array
// cannot grow.
int Append_Nachweis_Row(NachweisZeile** rows, const void* row, int32_t* count, int element,
                        int leitgroesse, int maximum, int wert, double h);

// Writes " max %s" (flag 1) or " min %s" (flag 0) with the criterion's symbol text, else "  ---".
void Format_Extremierung_Label(int leitgroesse, int maximum, char* text);

#endif
