// Table columns of the listing tables: the column record, the column types,
// the text of one cell, the printed width of marked-up text, the registry of
// table footnotes and the inline cell graphics (rules and filled areas drawn
// inside a table cell).
#ifndef ZAV_CELLS_H
#define ZAV_CELLS_H

#include <cstdint>
#include <cstdio>

// One column of a table. The caller owns the array and the data it points to.
struct ZavTabelleSpalte {
    char group_title[100];    // first header line; "=" continues the group before ("")
    char header[75];          // second header line; "-" left, "+" right aligned ("Nr")
    char type[45];            // column type ("ZZ")
    int width;                // printed width; stride of text columns (4)
    int decimals;             // decimals; larger text stride; first row number (0)
    const void* data;         // the column's values (null)
    int stride;               // bytes between two values, <= 0 consecutive (-1)
    double factor;            // multiplies every number (1.0)
    int extreme_underline;    // extreme mode of underlined values (0)
    int extreme_bold;         // extreme mode of bold values (0)
    const int* bold_rows;     // non-zero entry: that row's cell bold (null)
    int sum;                  // non-zero: sum row for this column (0)
    const int* footnote_ids;  // footnote id per row (null)
};

// One row of a "GEW" column: bar count, bundle size, diameter index 0..9.
struct ZavBewehrungWahl {
    int32_t count;
    int32_t bundle;
    int32_t diameter;
};
static_assert(sizeof(ZavBewehrungWahl) == 12, "three 32-bit integers");

// Kinds of column types.
enum ZavSpaltenArt {
    ZAV_SPALTE_TXT = 0,   // fixed-size texts; unit from the fifth type character
    ZAV_SPALTE_CHAR,      // one character per row
    ZAV_SPALTE_GEW,       // chosen reinforcement (ZavBewehrungWahl per row)
    ZAV_SPALTE_ZZ,        // row number, no data
    ZAV_SPALTE_ZAHL       // doubles; the type text is the unit
};
ZavSpaltenArt Get_ZavSpalten_Art(const char* type);

// Marker values in numeric data and their index 0..5 (-1: an ordinary number).
// A value matches a marker when |v - m| rounds to 0 at `decimals` places.
enum {
    ZAV_MARK_MINUS_INFINITY = 0,  // -1e100
    ZAV_MARK_INFINITY,            //  1e100
    ZAV_MARK_NE,                  //  2e100 "n.e. "
    ZAV_MARK_AUTO,                //  3e100 "auto"
    ZAV_MARK_DASHES,              // -2e100 "---"
    ZAV_MARK_BLANK                // -3e100 four blanks
};
int Get_Zav_Marker(double v, int decimals);
// The markers the extreme searches leave out (+-2e100, +-3e100).
int Is_Zav_Marker_Excluded(double v);
double Get_Zav_Marker_Value(int marker);
const char* Get_Zav_Marker_Text(int marker);

// Reallocates *array to n records with the defaults above through the
// tracked heap and remembers n as the number of allocated columns.
void Alloc_ZavTabelle_Spalten(int n, ZavTabelleSpalte** array);
int Get_ZavTabelle_Spalten_Allocated(void);

// 1 for a numeric column, 0 for "TXT", "CHAR", "GEW" and "ZZ".
int Is_ZavTabelle_Zahlenspalte(const ZavTabelleSpalte* column);

// The text of one cell, at most out_size - 1 bytes (cut), into out; returns
// out. footnote_id points at the row's footnote id or is null.
enum { ZAV_CELL_SIZE = 4096 };  // enough for any cell of up to 1000 positions
char* Format_ZavTabelle_Zelle(const char* type, const void* data, int row, int cell_width,
                              int width, int decimals, double factor, int underline, int bold,
                              char* out, int out_size, const int* footnote_id);
// The older form of the value table: no bold, no footnotes.
char* Format_ZavWerte_Zelle(const char* type, const void* data, int row, int cell_width, int width,
                            int decimals, double factor, int underline, char* out, int out_size);

// Printed width of a marked-up text: MT_String_Length less one position for
// each five sub- or superscript characters beyond the first.
int Get_Zav_PrintedWidth(const char* text);

// ---- Footnotes of tables ----------------------------------------------------
enum { ZAV_FOOTNOTE_MARK_SIZE = 10, ZAV_FOOTNOTE_TEXT_SIZE = 200 };
struct ZavTabelleFussnoten {
    char (*marks)[ZAV_FOOTNOTE_MARK_SIZE];
    char (*texts)[ZAV_FOOTNOTE_TEXT_SIZE];
    int* ids;
    int* used;  // cells that printed the footnote since it was added
    int count;
    int capacity;
};
// Mark cut to 9, text to 199 characters; several entries may share an id.
void Add_ZavTabelle_Fussnote(const char* mark, const char* text, int id);
int Get_ZavTabelle_Fussnoten_Count(void);
void Clear_ZavTabelle_Fussnoten(void);
const ZavTabelleFussnoten* Get_ZavTabelle_Fussnoten(void);
// Largest MT_String_Length of the registered marks (0 when none).
int Get_ZavTabelle_Fussnoten_MarkWidth(void);

// ---- Inline cell graphics (markup into the current table line) ----------------
void Write_Zav_CellLineXY(FILE* file, double a1, double a2, double b1, double b2);
void Write_Zav_CellLine(FILE* file, double y);
void Write_Zav_CellDoubleLine(FILE* file, double y);
void Write_Zav_CellRect(FILE* file, int marked, int pattern, double a1, double a2, double b1,
                        double b2);
void Write_Zav_CellFill(FILE* file, int marked, int pattern);

#endif
