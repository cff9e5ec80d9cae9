// Common look of the annex editor pages (EC3, EC5, EC6): the three colours, the fonts, the row
// builder family and the collapsible section with its title bar and column head.
#ifndef NAD_PAGE_H
#define NAD_PAGE_H

enum {
    NAD_FONT_TITEL = 0x11000,  // section titles and the column head
    NAD_FONT_TEXT = 0x1000,    // clause numbers and symbols
    NAD_FONT_KLEIN = 0x1002    // labels, indices and explanations
};

struct NadSeitenLook {
    int band;   // row bands (234, 255, 251)
    int titel;  // section title bars (205, 254, 244)
    int grau;   // thin lines (130, 130, 130)
};
// Computed on the first call.
const NadSeitenLook& NAD_Seiten_Look(void);

// Members of the row builder family; they differ in the band top, in what a height of 1 and an
// empty height give.
enum NadZeilenArt { NAD_ZEILE_EC3_1, NAD_ZEILE_EC3_8, NAD_ZEILE_EC5, NAD_ZEILE_EC6 };
// Two row bands (4 to 56 and 200 to 382, down to y + height) and the clause (x 10), parameter
// (x 67) and explanation (x 206) texts that are given and not empty; the y below the row.
int Add_NAD_Page_Row(NadZeilenArt art, int area, int y, int height, const char* clause,
                     const char* parameter, const char* explanation, int font);

// A section whose title bar stands at y: the bar and the check box on *open; when open the
// empty band, the column head and its line. Returns the y of the first row (y + 30 when closed:
// the end of the section).
int Add_NAD_Section(int area, int y, const char* title, int* open, int* enable);

// Symbol in the text font at x with its index in the small font 8 to the right, 2 lower.
void Add_NAD_Symbol(int area, int x, int y, const char* symbol, const char* index);

#endif
