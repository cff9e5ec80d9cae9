// Plot-viewer file: a second drawing file beside the listing. While one is
// open, every listing primitive copies its element into it as an entity in
// world units (the point as the primitive turned it, not scaled; y mirrored
// by the window sum when the figure's y axis is reversed).
#ifndef ZAV_PLOTFILE_H
#define ZAV_PLOTFILE_H

#include <cstdint>
#include <cstdio>

// Plot-file state (values at start in brackets).
struct PlotDatei {
    FILE* stream;          // the open plot file [none]
    double scale;          // paper units per world unit [0]
    int pen;               // [0]
    int line_type;         // [0]
    int font;              // [0]
    int filling;           // [0], -1: no filling
    int colors;            // colour count [5]
    int32_t next_entity;   // [1]
    int32_t next_point;    // [1]
    int saved_pen, saved_filling, saved_line_type, saved_font;  // group save
};

PlotDatei* Get_PlotDatei(void);
// Test support: the state as at process start (an open stream is not closed).
void Reset_PlotDatei(void);
// 1 while a plot file is open.
int Is_Plot_File_Open(void);

// Writes the head and the tables; ox, oy are the offsets -xmin, -ymin.
typedef void (*PlotTablesWriter)(FILE* stream, const char* title, double ox, double oy,
                                 double width, double height);

// Makes stream the plot file (null: closed, nothing written), writes the
// tables and starts the entity section.
void Open_Plot_File(FILE* stream, double x1, double y1, double x2, double y2, double scale,
                    double rotation, const char* title, PlotTablesWriter tables);
// The title formatted into at most 255 characters; colour or grey tables.
void Open_Plot_File_Color(FILE* stream, double x1, double y1, double x2, double y2, double scale,
                          double rotation, const char* format, ...)
    __attribute__((format(printf, 8, 9)));
void Open_Plot_File_Grey(FILE* stream, double x1, double y1, double x2, double y2, double scale,
                         double rotation, const char* format, ...)
    __attribute__((format(printf, 8, 9)));
void Write_Plot_Tables_Color(FILE* stream, const char* title, double ox, double oy, double width,
                             double height);
void Write_Plot_Tables_Grey(FILE* stream, const char* title, double ox, double oy, double width,
                            double height);
// Writes "*EOI", closes the stream and marks the plot file closed.
void Close_Plot_File(void);

// Setters; each clamps its value.
void Set_Plot_Pen(int n);        // 0 .. 7(c + 1) - 1
void Set_Plot_Filling(int n);    // -1 .. 3c + 2
void Set_Plot_LineType(int n);   // 0 .. 3
void Set_Plot_Font(int n);       // 0 .. 11
void Set_Plot_Layer(int n);      // writes "-setlayer" with 0 .. 4

// A line entity in the current pen and line type, from figure coordinates
// turned by the figure's rotation (as the listing lines are copied); nothing
// while no plot file is open.
void Plot_Line(double x1, double y1, double x2, double y2);

// ---- Entities for the curved shapes (points turned, unscaled) -----------------
// Nothing is written while no plot file is open; the areas also need a filling.
void Plot_Open_Group(void);
void Plot_Close_Group(void);
// Filled circle: two arc edges of radius r.
void Plot_Circle_Area(double xc, double yc, double r);
// Ring: outer and inner circle as two boundaries.
void Plot_Ring_Area(double xc, double yc, double r_outer, double r_inner);
// Section: outer polygon, holes (counts[i] points each, one after another in
// hx, hy) and round bars (centres bx, by, radii r).
void Plot_Section_Area(int n, const double* x, const double* y, int holes, const int* counts,
                       const double* hx, const double* hy, int bars, const double* bx,
                       const double* by, const double* r);

#endif
