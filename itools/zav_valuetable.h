// The value table: a few quantities side by side over a common index, one
// line per quantity (its name, its unit, then one value per index).
#ifndef ZAV_VALUETABLE_H
#define ZAV_VALUETABLE_H

#include <cstdio>

// One line of a value table.
struct ZavWertZeile {
    char name[45];     // printed bold
    char type[15];     // column type ("TXT", "CHAR", "GEW", "ZZ" or a unit)
    int width;         // width used to measure the values
    int decimals;
    const void* data;  // one value per index
    double factor;     // multiplies numeric values
};

// A table of `lines` records with `count` values each; nothing for a null
// file, lines < 1 or count < 1.
void Print_Zav_Wertetabelle(FILE* file, int lines, int count, const ZavWertZeile* records);

#endif
