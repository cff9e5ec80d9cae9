// Single-line writers of the listing: formula lines, paragraph-table and
// title lines, check lines that compare a value with a limit, value lists at
// tab positions and the version line. Below format level 335 a line is a
// one-line "#SHOWTABLE" block, from 335 on a paragraph of the paragraph writer.
#ifndef ZAV_FORMULA_H
#define ZAV_FORMULA_H

#include <cstdio>

// ---- Settings --------------------------------------------------------------
void Set_Zav_Formel_Style(int style);  // paragraph style of formula lines [7]
int Get_Zav_Formel_Style(void);
void Set_Zav_TrimZeros(int on);        // formula lines drop trailing decimal zeros [0]
int Get_Zav_TrimZeros(void);
void Set_Zav_Werteliste_Style(int style);  // paragraph style of value lists [7]
int Get_Zav_Werteliste_Style(void);

// ---- Markup ----------------------------------------------------------------
// 1 when the two-byte markup `code` (0xCE and its letter) occurs in text before
// `position` and no 0xCE 'r' starts after its last occurrence.
int Is_Zav_InMarkup(const char* text, const char* code, int position);
int Is_Zav_InSubscript(const char* text, int position);
int Is_Zav_InSuperscript(const char* text, int position);
int Is_Zav_InMarkup_Underscore(const char* text, int position);
int Is_Zav_InBold(const char* text, int position);
int Is_Zav_InMarkup_S(const char* text, int position);
// Every `glyph` byte replaced by replacement followed by the markups open at
// its place (index, raised, '_', underline, bold, 's'); the result is cut to
// size - 1 characters. Returns text.
char* Replace_Zav_Glyph(char* text, char glyph, const char* replacement, int size);

// ---- Relations and comparisons ------------------------------------------------
// '=', '<', '>' at n decimal places, or the approximately sign 0xF7 within the
// relative tolerance.
char Get_Zav_Relation(double a, double b, int n, double tolerance);
char Get_Zav_Relation_Exact(double a, double b, int n);
// "a R b unit" with n places, and with a name "  -> name = value unit" as the
// kind asks; a static text overwritten by the next call.
const char* Format_Zav_Vergleich(double a, double b, int n, double tolerance, int kind,
                                 const char* name, const char* unit);
// "x R y" with n places, and "  -> name = y" when relation ("<=", "=<", ">=",
// "=>", "<", ">") does not hold. Written into out (size bytes, cut); returns out.
char* Format_Zav_Nachweis(const char* name, double x, const char* relation, double y, int n,
                          char* out, int size);
// Check line: 1 when the relation holds, else 0 (then in bold, and with a fail
// text the "!!" mark at the right edge).
int Print_Zav_Nachweis(FILE* file, const char* label, double x, const char* relation, double y,
                       int n, const char* unit, const char* ok_text, const char* fail_text);

// ---- Line writers (nothing is written to a null file) ---------------------------
void Print_Zav_Formel(FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The formula line of text; status 0 adds the failure mark.
void Print_Zav_Formel_Mark(FILE* file, const char* text, int status);
void Print_Zav_TabValue(FILE* file, double x, const char* text);
void Print_Zav_TabValuef(FILE* file, double x, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
void Print_Zav_TableLine(FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Print_Zav_TitleLine(FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The version line of the installed program, ending near the right edge.
void Print_Zav_Version(FILE* file, const char* program);
// The version text of an installed program (null when it has none): the annex library registers
// its reader at start-up; unregistered, every program has none.
struct ZavVersionsQuelle {
    const char* (*lesen)(const char* program);
};
extern ZavVersionsQuelle ZavVersionDienst;

// ---- Value lists ------------------------------------------------------------------
void Begin_Zav_Werteliste(int count, const double* positions);
void Begin_Zav_Werteliste2(double p1, double p2);
void Begin_Zav_Werteliste3(double p1, double p2, double p3);
// Returns the position of the next value in its line.
int Print_Zav_Wert(FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));
void End_Zav_Werteliste(FILE* file);

// Test support: settings, buffers and the value list back to their start values.
void Reset_Zav_Formula_State(void);

#endif
