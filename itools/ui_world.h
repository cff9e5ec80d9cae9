// World-coordinate drawing on the widget layer's current view area: one
// transform from world to content pixels of its own, and lines, boxes,
// circles, arcs, polygons and dimension lines turned into line, rectangle and
// callback items. Line-type items use the layer's text colour, filled items
// its fill colour. Item coordinates are rounded half away from zero.
#ifndef UI_WORLD_H
#define UI_WORLD_H

// Screen x = X cos a + Y sin a, screen y = -X sin a + Y cos a with
// X = s x - x0, Y = s y - y0.
struct ViewWorldTransform {
    double origin_x, origin_y;  // pixels
    double angle;               // radians
    double scale;
    int line_switch;  // line-type operations add nothing unless it is 1
};
extern ViewWorldTransform ViewWorld;

void Set_View_World_Transform(double origin_x, double origin_y, double angle, double scale);
double Get_View_World_Scale(void);
void Set_View_World_Line_Switch(int on);
void View_World_To_Pixel(double* x, double* y);
void View_Pixel_To_World(double* x, double* y);
double Get_View_World_Distance(double x1, double y1, double x2, double y2);

void Add_World_Line(double x1, double y1, double x2, double y2);
void Draw_World_Rectangle(double x1, double y1, double x2, double y2);
// Filled; not subject to the line switch.
void Add_World_Box(double x1, double y1, double x2, double y2);
// 72 chords of 5 degrees.
void Add_World_Circle(double cx, double cy, double r);
// Chords of 5 degrees from the start angle on; the last one ends at the end
// angle (radians). Nothing when the end is not after the start.
void Add_World_Arc(double cx, double cy, double r, double start, double end);
void Add_World_Polygon(int n, const double* x, const double* y);
void Add_World_Disk(double cx, double cy, double r);
// Each polygon item keeps its own points and fill colour.
void Add_World_Filled_Polygon(int n, const double* x, const double* y);
// Draw routine of the filled polygon items (data: the item's points).
void Draw_Filled_Polygon(int x1, int y1, int x2, int y2, void* data);
// mode: which coordinates are pixels (0 the y, 1 the x, 3 both, else none).
void Add_World_Dimension_Line(int mode, double x1, double y1, double x2, double y2,
                              double extension);

#endif
