// Input files older than version 40427: the old table of the fixed DIN 4227 load cases and the
// callback that moves its internal forces into the load cases of the conversion template.
#ifndef NWALT_H
#define NWALT_H

#include <cstdio>

struct Lastfall;

enum {
    ALT_BLOECKE = 7,        // blocks of the old load-case table
    ALT_ZEILEN = 8,         // rows per block
    ALT_WERTE = 5,          // N, My, T, Vz; blocks 5 and 6 one value more
    ALT_NAME_LAENGE = 20    // names of the blocks 5 and 6
};

// Data version before which rows 4 and 5 of block 0 are stored exchanged.
enum { ALT_VERSION_ZEILENTAUSCH = 20815 };

struct AlteLastfallTabelle {
    double werte[ALT_BLOECKE][ALT_ZEILEN][ALT_WERTE];
    char name5[ALT_NAME_LAENGE + 1];
    char name6[ALT_NAME_LAENGE + 1];
};

// The old load-case table from the current position: a label line, blocks 0 to 3 with label
// lines between them, a label line, name and block 5, a label line, name and block 6, a label
// line and block 4. Labels are skipped whatever their length; names are cut to 20 characters
// and padded with blanks. 0, or 1 at the first value that does not read.
int Read_Alte_Lastfalltabelle(FILE* fp, double data_version, AlteLastfallTabelle* table);

// Visitor of Visit_Schnittgroessen (user: the old table): the load case of row index r takes
// {N, 0, Vz, T, My, 0} of its old row: r = 0..2 rows 0..2 of block 0, r = 3 row 4 of block 0,
// r >= 4 block 1 + (r - 4) / 8, row (r - 4) % 8 up to block 6; later rows keep their values.
void Get_Alte_Schnittgroessen(Lastfall* load_case, int row, double* forces, void* table);

#endif
