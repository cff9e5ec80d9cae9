// Screen drawing in world coordinates: one process-wide transform (origin,
// rotation, scales) with a line width and a line style, and the figures drawn
// through it onto the screen with the px calls of the window library: dots,
// lines with width, bars, boxes, circles, polygons, arrows, an axis cross,
// dimension lines and texts.
//
// World to pixel: dx = x - x0, dy = y - y0,
//   X = (cos a dx + sin a dy) sx,  Y = (cos a dy - sin a dx) sy,
// and a pixel coordinate is X or Y rounded half away from zero unless a
// function says otherwise.
#ifndef WORLD_DRAW_H
#define WORLD_DRAW_H

// The transform, width and style (values at start in brackets).
struct WorldTransform {
    double x0, y0;   // origin [0, 0]
    double angle;    // rotation, radians [0]
    double sx, sy;   // scales [1, 1]
    int width;       // line width in pixels [1]
    int style;       // line style [0], also handed to pxSLn
};

// The state, and back to the start values (test support).
const WorldTransform* Get_World_Transform(void);
void Reset_World_Transform(void);

void Set_World_Transform(double x0, double y0, double angle, double sx, double sy);
double Get_World_Scale_X(void);
double Get_World_Scale_Y(void);
// Both given: the point becomes (X, Y) unrounded; only x: x * sx; only y: y * sy.
void World_To_Pixel(double* x, double* y);
// The inverse of the unrounded mapping.
void Pixel_To_World(double* x, double* y);
// Unrounded pixel distance of the two mapped points.
double Get_Pixel_Distance(double x1, double y1, double x2, double y2);

void Set_Draw_Line_Width(int width);
void Set_Draw_Line_Style(int style);
int Get_Draw_Line_Style(void);
// Sixteen-row user fill patterns for the following fills.
void Set_Fill_Pattern_Dots(void);
void Set_Fill_Pattern_Arcs(void);
void Set_Fill_Pattern_Stripes(void);

void Draw_World_Dot(double x, double y);
void Draw_World_Line(double x1, double y1, double x2, double y2);
// Band of the world width `bar_width` around the segment; pattern: 16 rows
// of 16 bits for this fill only, or null.
void Draw_World_Bar(double x1, double y1, double x2, double y2, double bar_width,
                    const int* pattern);
void Draw_World_Box(double x1, double y1, double x2, double y2);
void Fill_World_Box(double x1, double y1, double x2, double y2);
void Clear_World_Box(double x1, double y1, double x2, double y2);  // fills in colour -1
void Draw_World_Box_Centred(double x, double y, double width, double height);
void Fill_World_Box_Centred(double x, double y, double width, double height);
// 72-sided outline / filled 72-gon.
void Draw_World_Circle(double x, double y, double radius);
void Fill_World_Circle(double x, double y, double radius);
void Draw_World_Polygon(int n, const double* x, const double* y);
void Fill_World_Polygon(int n, const double* x, const double* y);
// Shaft from point 1 to the tip at point 2; kind 1 a filled head, others two strokes.
void Draw_World_Arrow(double x1, double y1, double x2, double y2, double head_length,
                      double head_width, int kind);
// Two arrows from (x0, y0) along the turned axes, lengths given at 1/scale.
void Draw_World_Axes(double x0, double y0, const char* x_label, const char* y_label,
                     double x_length, double y_length, double angle, double scale);
// Mode 0: y1, y2 are screen values; mode 1: x1, x2 are; other modes: all world.
void Draw_World_Dimension(int mode, double x1, double y1, double x2, double y2,
                          const char* main_text, const char* small_text, double extension);
// Labelled with the length in hundredths ("12" + small "5" for 0.125, "1.23" + "5" for 1.234).
void Draw_World_Dimension_Length(int mode, double x1, double y1, double x2, double y2,
                                 double extension);

void Draw_World_Text(double x, double y, const char* text, int font);
void Draw_World_Text_Bold(double x, double y, const char* text, int font);
void Draw_World_Text_Emph(double x, double y, const char* text, int font, int bold);
void Draw_World_Text_Right(double x, double y, const char* text, int font);
// Text in the 10 x 10 pixel box about the mapped point; horizontal 0, 4 or
// other, vertical 1, 4 or other.
void Draw_World_Text_Aligned(double x, double y, const char* text, int font, int horizontal,
                             int vertical);

#endif
