// One more result row of a proof record: the grown row array, the cleared row with its label,
// listed mark -1, criterion, minmax and provenance. A damaged count or a failed allocation logs
// message 6201 with the given text and the element number and ends the process.
#ifndef BRNACH_ZEILE_H
#define BRNACH_ZEILE_H

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "bridge/proofs/brzeilen.h"
#include "juvlib/juv_heap.h"
#include "dozuriro/model/nchwdata.h"

template <typename Zeile>
Zeile& Append_Ergebnis_Zeile(Zeile** rows, int32_t* count, const void* row, int criterion, int minmax,
                             int element, const char* zaehler, const char* speicher, const char* funktion)
{
    if (*count < 0) {
        Log_Nachweis_Message(6201, 3, zaehler, element);
        std::exit(0);
    }
    void* neu = JUVRealloc(__FILE__, __LINE__, funktion, *rows, static_cast<size_t>(*count + 1) * sizeof(Zeile));
    if (!neu) {
        Log_Nachweis_Message(6201, 3, speicher, element);
        std::exit(0);
    }
    *rows = static_cast<Zeile*>(neu);
    Zeile& z = (*rows)[(*count)++];
    std::memset(&z, 0, sizeof z);
    Format_Extremierung_Label(criterion, minmax, z.label);
    z.gelistet = -1;
    z.criterion = criterion;
    z.minmax = minmax;
    z.source_row = row;
    return z;
}

#endif
