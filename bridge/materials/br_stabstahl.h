// Reinforcing-bar arithmetic: the series of standard bar diameters, areas of bars and bundles,
// bar counts for an area, a width, a length or a circle, spacings, and the bar-area sheet.
// Diameters, covers, widths, lengths and spacings in m; areas in m², areas per length m²/m.
#ifndef BR_STABSTAHL_H
#define BR_STABSTAHL_H

enum { STABSTAHL_DURCHMESSER = 10 };

// Standard bar diameters 6 to 32 mm, index 0 to 9 (m).
extern const double Stabstahl_Durchmesser[STABSTAHL_DURCHMESSER];

// Largest standard diameter strictly below d; 0.032 above 0.032; -1 for d up to 0.006.
double Round_Down_Bar_Diameter(double d);
// Distance of the bar axis from the face: a + b + d/2 for 0 or 1 bars, a + b + d otherwise.
double Calc_Bar_Axis_Distance(double a, double b, int count, double d);
// Bars (bundles of |n| bars) of diameter d for area A, rounded up.
int Calc_Bar_Count(double area, double d);
int Calc_Bundle_Count(double area, double d, int n);
// Spacing of bars d for an area per length, rounded down to whole or half cm; 0 for |a| < 1e-8.
double Calc_Bar_Spacing_Rounded(double area_per_length, double d);
// First diameter index with k times the area of n bars (6 decimals) not below A; -1 when none.
int Find_Bar_Diameter(double area, int n, int k);
// From n bars on, the first count and diameter index in first..last whose k-fold area (6
// decimals) is not below A: both into the out arguments, the count returned. -1 at once for
// first > last, an index outside 0-9, k <= 0, a non-finite A or an A that no int count reaches.
int Find_Bar_Count_And_Diameter(double area, int n, int first, int last, int k, int* count,
                                int* index);
// Area of n bars d (6 decimals); of n bundles of m bars d (not below 0).
double Calc_Bar_Area(double n, double d);
double Calc_Bundle_Area(int n, int m, double d);
// Spacing of bars d for an area per length (6 decimals); 0 for |a| < 1e-8.
double Calc_Bar_Spacing(double area_per_length, double d);
// Bars over a length at spacing s: L/s + 1, at least 2.
int Calc_Bar_Count_Over_Length(double length, double spacing);
// Bars d at clear spacing s across a width less both covers: (w - 2c - d) / (d + s), 0 when
// d + s exceeds w - 2c - d.
int Calc_Bar_Count_In_Width(double width, double cover, double spacing, double d);
// Chord between n bars on a circle of radius r (1e100 for n <= 0); spacing of n bars over a
// length (1e100 for n <= 1); bars on a circle at spacing s.
double Calc_Bar_Spacing_On_Circle(int n, double r);
double Calc_Bar_Spacing_Over_Length(int n, double length);
int Calc_Bar_Count_On_Circle(double spacing, double r);

// The sheet "Bew.fläche Stabstahl": counts of bars of 6 to 28 mm (kept for the process) and
// their total area; the total in m², -1 when cancelled.
double Edit_Stabstahl_Flaeche(void);

#endif
