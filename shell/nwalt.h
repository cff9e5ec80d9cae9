// Input files older than version 40427: their reader, which converts them with the two DIN 4227
// templates of the program path, the old table of the fixed DIN 4227 load cases with the callback
// that moves its internal forces into the template's load cases, the old proof-option block, and
// the proof-side copies between the member's library section and the input record.
#ifndef NWALT_H
#define NWALT_H

#include <cstdint>
#include <cstdio>

struct Lastfall;
struct InpDatensatz;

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

// Program version of the versioned read; data versions below which older layouts apply.
enum {
    ALT_PROGRAMMVERSION = 50518,
    ALT_VERSION_TYPZUSATZ = 11218,   // tendon types: the line "%d%d%f"
    ALT_VERSION_SPANNTYPEN = 20728,  // tendon types in three lines
    ALT_VERSION_OPTIONEN = 20817,    // proof options: groups in their order, further fields
    ALT_VERSION_VARIANTEN = 30210    // T-beam and I-section: two outline variants stored
};

// The old proof-option block: four groups of reals, then a switch and a text (both from
// ALT_VERSION_OPTIONEN on; before it 0 and the empty text).
enum { ALT_OPTIONSGRUPPEN = 4, ALT_OPTIONSWERTE = 6, ALT_OPTIONSTEXT = 40 };
struct AlteNachweisoptionen {
    double werte[ALT_OPTIONSGRUPPEN][ALT_OPTIONSWERTE];
    int32_t schalter;
    char text[ALT_OPTIONSTEXT + 1];
};
// Reads the block field by field from the data file being read (Open_Data_Version); before
// ALT_VERSION_OPTIONEN values 4 and 5 of each group are exchanged. 0, or 1 on a read error.
int Read_Alte_Nachweisoptionen(AlteNachweisoptionen* block);

enum { ALT_SPANNTYPEN_MAX = 1000 };

// Set by Read_Inp_Datei_Alt when it converted an old file.
extern int AlteInpDateiKonvertiert;

// Input files older than version 40427 (the shape index is in the first value block of the proof section): 0 when
// read, 1 when a conversion template is missing (shown), 101 after a read error (shown as
// "Lesefehler !!!"). The box girder has no old layout: after the templates its file is a read
// error. Counts of old tendon types above ALT_SPANNTYPEN_MAX, and of layers above the
// sheet's maximum, or beyond what the rest of the file holds, are read errors.
int Read_Inp_Datei_Alt(FILE* fp, InpDatensatz* inp);


#endif
