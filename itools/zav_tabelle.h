// The table writer: one "#SHOWTABLE" block with up to three header lines
// built from the column records, the column positions, one line per printed
// row and an optional sum row, then the used footnotes and free notes below
// the block. Long tables can be thinned out to their significant rows, and
// extreme values marked by underlining or bold print.
#ifndef ZAV_TABELLE_H
#define ZAV_TABELLE_H

#include <cstdio>

#include "itools/zav_cells.h"

// Flags of ZavTabelle.
enum {
    ZAV_TAB_COMPACT = 0x1,       // no unit line
    ZAV_TAB_SKIP_ZERO = 0x2,     // rows whose numbers all round to 0 are left out
    ZAV_TAB_NO_SPACING = 0x4,    // no vertical moves before and after the block
    ZAV_TAB_FORMAT_EXTRA = 0x8,  // " 0 0 0 0 0 0 0 2" on the format line
    ZAV_TAB_SIGNIFICANT = 0x10,  // only significant rows
    ZAV_TAB_FIT_NUMBERS = 0x20,  // numeric columns widened to their largest value
    ZAV_TAB_HOST_FLAGS = 0x40,   // host flags 640 before and 896 after the table
    ZAV_TAB_FIXED_WIDTH = 0x80,  // widths not widened for header and unit texts
    ZAV_TAB_EXTREMES = 0x100,    // only rows holding a column's minimum or maximum
    ZAV_TAB_REVERSE = 0x200      // rows last to first
};

// Row selection: flags and rows (row filter) handed to the table, and a
// numeric reference column whose steps reveal jumps (-1 none).
struct ZavTabelleAuswahl {
    int flags;
    int* rows;
    int reference_column;
};

// Too few allocated columns end the process (exit code 0) with a message.
void ZavTabelle(FILE* file, int ncols, int nrows, const ZavTabelleSpalte* columns,
                const int* row_filter, const int* rule_after_row, int extreme_selector, int flags,
                const int preface_counts[3], const char* const* preface_lines, int notes_count,
                const char* const* notes);

// From n rows on the table sets the host flag 640 [100].
void Set_ZavTabelle_Zeilengrenze(int n);
int Get_ZavTabelle_Zeilengrenze(void);

// Flags 0, reference column -1 and a new rows array of nrows entries, all 1
// (every row printed) until the caller fills it.
void Init_ZavTabelle_Auswahl(ZavTabelleAuswahl* record, int nrows);
void Free_ZavTabelle_Auswahl(ZavTabelleAuswahl* record);
// The table with the record's filter, flags and reference column; without a
// record every row is printed.
void Print_ZavTabelle_Auswahl(FILE* file, int nrows, int ncols, const ZavTabelleSpalte* columns,
                              const ZavTabelleAuswahl* record);

enum { ZAV_TAB_HEADER_LINE_MAX = 511 };  // bytes of one header line

#endif
