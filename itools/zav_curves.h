// Curved shapes and labelled marks of the listing graphics: arcs, filled
// circles, sectors and rings, the slot shape, a filled section with holes and
// round bars, texts in a box or a circle, and the fill-pattern sample sheet.
// They draw in the current graphics block (zav_grafik.h) and are mirrored into
// the plot file while one is open. Angles in degrees, counter-clockwise from
// +x; circles are given by centre and diameter.
#ifndef ZAV_CURVES_H
#define ZAV_CURVES_H

#include <cstdio>

// Arc as a chain of Draw_Zav_Line segments; inner vertices on the grid angles
// (pi/32 for sweeps up to 180 degrees, else pi/16). A negative sweep runs from
// a0 counter-clockwise to a0 + sweep + 360.
void Draw_Zav_Arc(double xc, double yc, double d, double a0, double sweep);
// The same arc written directly, the radius scaled with sx in both directions.
void Draw_Zav_Arc_Round(double xc, double yc, double d, double a0, double sweep);
void Fill_Zav_Circle(double xc, double yc, double d);        // filled 32-gon
void Fill_Zav_Circle_Round(double xc, double yc, double d);  // radius scaled with sx only
void Fill_Zav_Sector(double xc, double yc, double d, double a0, double sweep);
void Fill_Zav_Ring(double xc, double yc, double d_outer, double d_inner);
// Rectangle of width w and height h with semicircular ends, centred at (xc, yc).
void Draw_Zav_Slot(double xc, double yc, double w, double h);
void Fill_Zav_Slot(double xc, double yc, double w, double h);
// Filled polygon with white holes (counts[i] points each, one after another in
// hx, hy) and white round bars (centres bx, by, cross-section areas).
void Fill_Zav_Section(int n, const double* x, const double* y, int holes, const int* counts,
                      const double* hx, const double* hy, int bars, const double* bx,
                      const double* by, const double* areas);

// Centred text in a framed white box / a white circle with outline.
void Draw_Zav_Text_Boxed(double x, double y, double h, const char* text);
void Draw_Zav_Number_Boxed(double x, double y, double h, int number);
void Draw_Zav_Text_Boxed_Scaled(double x, double y, double h, double scale, const char* text);
void Draw_Zav_Text_Circled(double x, double y, double h, double scale, const char* text);
void Draw_Zav_Number_Circled(double x, double y, double h, double scale, int number);

// Sample sheet of the fill patterns 0..64.
void Write_Zav_FillPattern_Sheet(FILE* stream);
// Writes the sheet to the prefixed file ".TMP" and shows it.
void Show_Zav_FillPattern_Sheet(void);

#endif
