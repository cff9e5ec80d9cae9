// Listing graphics: a "#SHOWGRAFIC" block opened with a world window, a scale
// and a rotation, and primitives that append drawing-code lines in paper
// coordinates (world point turned by the rotation, times the scale). One
// drawing state serves the whole process; the primitives write nothing
// before a block head has given them a stream.
#ifndef ZAV_GRAFIK_H
#define ZAV_GRAFIK_H

#include <cstdio>

// Six caption texts of a block head (1..3 in the first count line, 4..6 in the second).
struct ZavGrafikBeschriftung {
    char text[6][80];
};

struct ZavGrafikColor {
    int r, g, b;        // remembered components
    double lightness;   // percentage applied when written
};

// The drawing state (values at start in brackets).
struct ZavGrafikState {
    FILE* stream;            // ListingGrafikDatei [none]
    FILE* saved_stream;      // save slot of Push_Zav_GrafikDatei
    double sx, sy;           // paper cm per world unit [0]
    double scale_min, scale_max, scale_03;  // smaller, larger, 0.3 / larger
    double rotation;         // radians [0]
    double text_angle;       // radians [0]
    int x_code;              // 3 x reversed, else 1
    int y_code;              // 2 y reversed, else 0
    int y_reversed;          // 1 when y is reversed
    int mirror;              // -1 when exactly one axis is reversed [+1]
    double window_sum;       // y1 + y2 of the window
    int alternation;         // toggle of the dimension writers, 0 at every head
    int dimension_mode;      // bits of Set_Zav_DimensionMode
    int fill_patterns_on;    // [1]
    int color_mode;          // [0]
    int format_level;        // [338]
    double box_xmin, box_ymin, box_xmax, box_ymax;  // figure box [+1e100, -1e100]
    double group_text_angle, group_rotation;        // one-level group save
    ZavGrafikColor color50, color51;
    int fill_color;          // colour of the last Set_Zav_ColorFill
};

// The state, for the figure writers.
ZavGrafikState* Get_Zav_GrafikState(void);
// Test support: the state as at process start (the mirror stays installed).
void Reset_Zav_GrafikState(void);

// Kinds of text primitives, as handed to the plot mirror.
enum ZavTextKind {
    ZAV_TEXT_CENTRED = 0,     // Draw_Zav_Text
    ZAV_TEXT_FORMATTED,       // Draw_Zav_Textf
    ZAV_TEXT_ANGLED,          // Draw_Zav_Text_Angled
    ZAV_TEXT_PLAIN,           // Draw_Zav_Text_Plain
    ZAV_TEXT_HORIZONTAL,      // Draw_Zav_Text_Horizontal
    ZAV_TEXT_VERTICAL,        // Draw_Zav_Text_Vertical
    ZAV_TEXT_ANCHOR212,
    ZAV_TEXT_ANCHOR226,
    ZAV_TEXT_ANCHOR202,
    ZAV_TEXT_HORIZONTAL_FORMATTED  // Draw_Zav_Text_Horizontalf
};

// Copies of the primitives for a second drawing file (the plot file). Points
// are world points as the listing primitive turned them (texts of codes 2 and
// 9: unturned), not scaled. Any entry may be null.
struct ZavPlotMirror {
    void (*line)(double x1, double y1, double x2, double y2);
    // Ordered corners of the box.
    void (*fill_rect)(double x1, double y1, double x2, double y2);
    // Outer box and, when has_hole, the inner box (ascending corners).
    void (*fill_rect_hole)(double x1, double y1, double x2, double y2, int has_hole, double hx1,
                           double hy1, double hx2, double hy2);
    void (*fill_polygon)(int n, const double* x, const double* y);
    void (*text)(int kind, double x, double y, int h, int v, const char* text);
    void (*group_begin)(void);
    void (*group_end)(void);
};
// Installs the mirror (null: none).
void Set_Zav_PlotMirror(const ZavPlotMirror* mirror);

// ---- Block heads --------------------------------------------------------------
void Begin_Zav_Grafik(FILE* stream, double x1, double y1, double x2, double y2, double scale,
                      double rotation, const ZavGrafikBeschriftung* captions);
void Begin_Zav_Grafik_XY(FILE* stream, double x1, double y1, double x2, double y2, double sx,
                         double sy, double rotation, const ZavGrafikBeschriftung* captions);
void Begin_Zav_Grafik_Plain(FILE* stream, double x1, double y1, double x2, double y2, double sx,
                            double sy);

// ---- State ------------------------------------------------------------------------
void Set_Zav_TextAngle(double radians);
double Get_Zav_TextAngle(void);
void Set_Zav_FillPatternsOn(int on);
void Set_Zav_FillPattern(int pattern);
void Set_Zav_ColorMode(int on);
int Get_Zav_ColorMode(void);
void Set_Zav_FormatLevel(int level);
int Get_Zav_FormatLevel(void);
void Set_Zav_DimensionMode(int bits);
void Push_Zav_GrafikDatei(FILE* stream);
void Pop_Zav_GrafikDatei(void);
void Reset_Zav_FigureBox(void);
void Get_Zav_FigureBox(double* xmin, double* ymin, double* xmax, double* ymax);
void Get_Zav_WorldLength(double paper_length, double* wx, double* wy);
void Get_Zav_PaperPoint(double x, double y, double* px, double* py);
// Index 0..17 of the first scale 1:t (5, 10, ... 1500) that fits the object
// (extents c, d) on the paper (extents a, b, cm); -1 with a message when none does.
int Choose_Zav_Scale(double a, double b, double c, double d);

// ---- Lines and areas (world coordinates) ----------------------------------------------
void Draw_Zav_Line(double x1, double y1, double x2, double y2);
void Draw_Zav_Rect(double x1, double y1, double x2, double y2);
void Draw_Zav_Rect_Centered(double xc, double yc, double w, double h);
// n > 0 closed polygon, n < 0 open polyline of -n points.
void Draw_Zav_Polygon(int n, const double* x, const double* y);
void Fill_Zav_Rect(double x1, double y1, double x2, double y2);
void Fill_Zav_Rect_Centered(double xc, double yc, double w, double h);
void Fill_Zav_Rect_Hole(double x1, double y1, double x2, double y2, double hx1, double hy1,
                        double hx2, double hy2);
void Write_Zav_FillPolygon(int n, const double* x, const double* y);
void Write_Zav_FillTriangle(const double x[3], const double y[3]);
void Fill_Zav_Polygon(int n, const double* x, const double* y);  // only while fill patterns are on
void Draw_Zav_Bar(double x1, double y1, double x2, double y2, double width, int outline);

// ---- Texts (written unchanged between the guillemets) -------------------------------------
void Draw_Zav_Text(double x, double y, const char* text);
void Draw_Zav_Textf(double x, double y, int h, int v, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
void Draw_Zav_Text_Angled(double x, double y, const char* text);
void Draw_Zav_Text_Plain(double x, double y, const char* text);
void Draw_Zav_Text_Horizontal(double x, double y, const char* text);
void Draw_Zav_Text_Vertical(double x, double y, const char* text);
void Draw_Zav_Text_Anchor212(double x, double y, const char* text);
void Draw_Zav_Text_Anchor226(double x, double y, const char* text);
void Draw_Zav_Text_Anchor202(double x, double y, const char* text);
void Draw_Zav_Text_Horizontalf(double x, double y, int h, int v, const char* format, ...)
    __attribute__((format(printf, 5, 6)));

// ---- Groups, colours, line styles ---------------------------------------------------------
void Begin_Zav_Group(void);
void End_Zav_Group(void);
void Set_Zav_Color_Packed(int c);
void Set_Zav_Color_RGB(int r, int g, int b);
void Set_Zav_ColorLightness(double percent);
void Set_Zav_Color2_Packed(int c);
void Set_Zav_Color2_RGB(int r, int g, int b);
void Set_Zav_Color2Lightness(double percent);
void Begin_Zav_ColorPart(void);
void Begin_Zav_MonoPart(void);
void End_Zav_ColorPart(void);
void Set_Zav_ColorFill(int color, int pattern);
// 1 "0.1 0.1", 2 "0.03 0.05", 3 "0.28 0.05 0.04 0.05", 4 "0.01 0.28", others solid.
void Set_Zav_LineStyle(int type);
int Pack_Zav_RGB(int r, int g, int b);
void Unpack_Zav_RGB(int c, int* r, int* g, int* b);

#endif
