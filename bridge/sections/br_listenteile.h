// Building blocks of the bridge listings that the section preview and the element's input
// listing share: the one-byte glyphs of the listing font, the layout calls, the point and
// effective-width table heads, the reinforcement table rows and the figure parts (scale, window
// height, drawing codes, dimension lines, numbered circles).
#ifndef BR_LISTENTEILE_H
#define BR_LISTENTEILE_H

#include <cstdio>

// One-byte glyphs of the listing font.
#define BR_ALPHA "\xBA"
#define BR_BETA "\xBB"
#define BR_EPSILON "\xBE"
#define BR_SIGMA "\xCC"
#define BR_GROESSER_GLEICH "\xF2"
#define BR_KLEINER_GLEICH "\xF3"
#define BR_FOLGERUNG "\x88"
#define BR_PHI "\xDA"
#define BR_DELTA "\xA3"
#define BR_MU "\xC6"
#define BR_DURCHMESSER "\x8C"
#define BR_SUMME "\xB2"

// Layout calls of the listing library with the writers' argument order.
void Br_Schritt(FILE* fp, int mode, double d);
void Br_Raender(FILE* fp, double left, double right);
// "#SHOWTABLE", " 0 0 0", " 0 0 -1 -1", the text, "#END_OF_TEXT".
void Br_Titelblock(FILE* fp, const char* text);
// The title block, step (1, -0.6), margins (left, 0), then "#SHOWTABLE" and " 0 0 0" of the
// table under it.
void Br_Titel_Tabelle(FILE* fp, const char* title, double left);

void Print_Stegkoordinaten(FILE* fp, const double y[4], const double z[4]);
// Point table: title " ╬b<title>╬r", columns "Pkt.", y, z and one row per point (numbers from 1).
void Print_Punkttabelle(FILE* fp, const char* title, const double* y, const double* z, int n);
// Title block and column line of an effective-width table; the table stays open for its heads.
void Print_Mitwirkende_Breiten_Kopf(FILE* fp);
// The line under an EC 2 width table: how b_i is measured and the rule of b_eff,i.
void Print_Mitwirkende_Breiten_EC2_Basis(FILE* fp);
// Column heads of the reinforcement table under its title block.
void Print_Betonstahl_Spalten(FILE* fp);
// One reinforcement row: number, diameter (mm of the code), spacing, cover, provided and minimum
// area; a shortfall above 0.01 cm² is underlined with "<".
void Print_Betonstahl_Werte(FILE* fp, int number, int code, double spacing, double cover,
                            double provided, double minimum);

// Figure parts of the drivers. The scale number s of the list 1 .. 10000 that fits width ×
// height (cm) into wA × hA (cm of paper); larger sections get 10000.
double Br_Massstab(double wA, double hA, double width, double height);
// height + margin, at least 2.5 s.
double Br_Fensterhoehe(double height, double margin, double s);
// Opens the figure 0..w × 0..h at 1 : s with fill pattern 11 and line width 0.05.
void Br_Figur_Beginn(FILE* fp, double w, double h, double s);
// Drawing codes into the open figure: " %d %lf", the dash pattern " 38 2 <pattern> 0", " -1".
void Br_Figur_Code(int code, double value);
void Br_Strichmuster(const char* pattern);
void Br_Figur_Ende(void);
void Br_Mass(double x1, double y1, double x2, double y2, int side, double h);
void Br_Nummernkreis(double x, double y, double d, int number);

#endif
