// Layout state of the listing text writer: the margins last handed to the
// host listing library, ten slots for stored vertical positions, and line
// counts turned into centimetres.
#ifndef ZAV_TEXT_H
#define ZAV_TEXT_H

#include <cstdio>

// Printable line width and line heights, cm.
constexpr double ZAV_LINE_WIDTH_CM = 17.0;
constexpr double ZAV_LINE_HEIGHT_CM = 0.38;
constexpr double ZAV_SMALL_LINE_HEIGHT_CM = 0.286;
enum { ZAV_YPOSITION_SLOTS = 10 };

// Margins (cm); each setter passes both margins to the host (mode 1).
void Set_Zav_LeftMargin(FILE* file, double cm);
void Set_Zav_RightMargin(FILE* file, double cm);
double Get_Zav_LeftMargin(void);
double Get_Zav_RightMargin(void);

// Characters of a text style (0..10, others count as style 4's 96) that fit
// between the left margin and the end of the 17 cm line.
int Get_Zav_CharsPerLine(int style);
// The same for the text style of formula lines.
int Get_Zav_Formel_CharsPerLine(void);

// Lines to centimetres; nothing for a null file.
void Move_Zav_Lines(FILE* file, int lines);
void Reserve_Zav_Lines(FILE* file, int lines);
void Reserve_Zav_SmallLines(FILE* file, int lines);

// Vertical-position slots 0..9. Store: the lowest free slot, or -1 (null
// file, or none free: a message on standard output).
int Store_Zav_YPosition(FILE* file);
void Restore_Zav_YPosition(FILE* file, int slot);  // back to it, slot freed
void Goto_Zav_YPosition(FILE* file, int slot);     // back to it, slot kept
void Free_Zav_YPosition(int slot);
void Reset_Zav_YPositions(void);

// Length of text without its trailing blanks (0 for null, empty or all blanks).
int Get_Zav_TrimmedLength(const char* text);

// Test support: margins 0, all slots free.
void Reset_Zav_Text_State(void);

#endif
