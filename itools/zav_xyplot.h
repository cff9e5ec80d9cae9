// Function graphs in the listing: a graphics block sized from a diagram
// record with axes, arrows, ticks, numbers and an optional grid, left open for
// the caller's curves; a complete small block with one polyline and the axes
// through the origin; and a bold text made of four offset copies.
#ifndef ZAV_XYPLOT_H
#define ZAV_XYPLOT_H

#include <cstdio>

struct ZavXYDiagram {
    double width, height;        // paper size [5, 5]
    double top_margin;           // paper space above ymax [0.5]
    double right_margin;         // after xmax [0.5]
    double bottom_margin;        // below ymin [0.5]
    double left_margin;          // before xmin [0.5]
    double xmin, xmax;           // [0, 100]
    double ymin, ymax;           // [0, 100]
    int x_direction;             // 1: x grows to the right, else to the left [1]
    int y_direction;             // 0: y grows upwards, else downwards [0]
    double x_step, y_step;       // tick distances; <= 0 no ticks [-1, -1]
    int grid;                    // non-zero: dashed grid lines at every tick [0]
    char x_label[100];           // text at the end of the horizontal axis [""]
    char y_label[100];           // text at the end of the vertical axis [""]
};

// Sets the defaults; returns the record.
ZavXYDiagram* Init_Zav_XYDiagram(ZavXYDiagram* diagram);
// Opens the block and draws the axes: 0; 1 (nothing written, the diagram
// switch off) when a value range is 0 or negative at 3 decimals.
int Begin_Zav_XYDiagram(FILE* stream, const ZavXYDiagram* diagram);
// " -1" while the diagram switch is on.
void End_Zav_XYDiagram(void);
// The whole block for the polyline through the n points (1 cm margins); x
// direction 1 to the right, y direction 0 upwards. Nothing while the diagram
// switch is off, for n < 1 or when the points span no range in x or y.
void Write_Zav_XYCurve_Grafik(FILE* stream, int n, const double* x, const double* y,
                              int x_direction, int y_direction, double paper_width,
                              double paper_height);
// The text at (x, y) and three copies 0.01 paper cm to the right and above,
// as one group of the plot file.
void Draw_Zav_Text_Bold(double x, double y, const char* text);

// The diagram switch (on at start), for tests.
int Get_Zav_XYDiagram_Switch(void);
void Set_Zav_XYDiagram_Switch(int on);

#endif
