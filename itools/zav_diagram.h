// Value diagrams of the listing graphics: a value over a coordinate that runs
// upwards in the box (x1, y1)-(x2, y2), the value to the right, the area to
// the zero line filled, a value axis with ticks along the top edge, the axis
// label beside the curve and an optional title below. h is the text size on
// paper. One figure part of the current graphics block. The caller's values
// are not changed.
#ifndef ZAV_DIAGRAM_H
#define ZAV_DIAGRAM_H

enum { ZAV_DIAGRAM_MAX_VALUES = 100 };

// n (2 .. 100) values equally spaced over c0 .. c1. 1 when drawn, 0 when
// refused (nothing written).
int Draw_Zav_Diagram(double x1, double y1, double x2, double y2, double c0, double c1,
                     const double* values, int n, const char* label, const char* title,
                     double h);
// The same with a coordinate for every value (coordinate 0 at y1).
int Draw_Zav_Diagram_Points(double x1, double y1, double x2, double y2,
                            const double* coordinates, const double* values, int n,
                            const char* label, const char* title, double h);

#endif
