// Factor column headers of the widget layer (title, symbol with index, unit
// and width of each column of a factor table) and the notes re-activation page.
#ifndef UI_FACTORS_H
#define UI_FACTORS_H

#include <cstdint>

struct FactorColumn {
    char title[101];   // long name, shown in the legend
    char symbol[51];   // symbol text of the header
    char index[11];    // index of the symbol; empty: plain symbol
    char unit[21];     // unit line of the header
    int32_t x;         // left offset from the table's left edge
    int32_t format;    // stored with the column only
    int32_t width;     // pixels
    int32_t gap;       // space after the column
};
static_assert(sizeof(FactorColumn) == 200, "FactorColumn is 200 bytes");

struct FactorTable {
    int32_t first;     // 0
    int32_t left_x;
    int32_t words[5];  // 0, 1, 1, 0, 0; not used here
    int32_t count;
    FactorColumn* columns;  // tracked heap
    int32_t line_end;       // -1 none; beyond the columns: the separator runs to it
};

// A default column: "Welcher Faktor ?", "???", no index, "???", x 68 * position,
// format 6, width 63, gap 5.
void Init_Factor_Column(FactorColumn* column, int position);
void Init_Factor_Table(FactorTable* table, int n);
// As Init_Factor_Table without touching the first two words; the n default
// columns go to *columns (reallocated), the table's own pointer is cleared.
void Init_Factor_Columns(FactorTable* table, int n, FactorColumn** columns);
void Free_Factor_Table(FactorTable* table);
int Get_Factor_Table_Width(const FactorTable* table);
// Texts are cut to 100, 50, 10 and 20 characters.
void Add_Factor_Column(FactorTable* table, const char* title, const char* symbol,
                       const char* index, const char* unit, int format, int width, int gap);
void Draw_Factor_Column_Headers(int x, int y, int unused, int n, const FactorColumn* columns);
void Draw_Factor_Table_Header(int x, int y, const FactorTable* table);
void Draw_Factor_Legend(int x, int y, int n, const FactorColumn* columns);

// Page with the state of the four switchable notes (1 shown, 0 off) and a
// button that switches them on again (effective at the next call).
void Add_Notes_Reactivation_Page(int area, int notes[4], int width);

#endif
