// Plane geometry: transforms between a world frame and a local frame, polygon
// orientation, direction angles of lines, points and offsets in the frame of
// a line, distances, and constructions with circles and rectangles.
//
// Point sets are a count and two parallel arrays x[], y[] owned by the caller;
// a polygon is closed implicitly (the last vertex connects to the first).
// Angles are radians unless a name says degrees; 0 points along +x and angles
// grow towards +y. Two x values closer than 1e-5 make a line vertical.
#ifndef GEO_PLANE_H
#define GEO_PLANE_H

// Tolerance below which an x difference makes a line vertical.
#define GEO_VERTICAL_TOL 1e-5

// Frame of the line from (x1, y1) to (x2, y2): c, s are cos and sin of its
// direction angle (Calc_Line_Angle). Local u = x c + y s along the line,
// v = y c - x s across it.
struct GeoLineFrame {
    double c;
    double s;
};
GeoLineFrame Geo_Line_Frame(double x1, double y1, double x2, double y2);
double Geo_Frame_U(const GeoLineFrame* f, double x, double y);
double Geo_Frame_V(const GeoLineFrame* f, double x, double y);
void Geo_Frame_To_World(const GeoLineFrame* f, double u, double v, double* x, double* y);

// Signed area 0.5 * sum(x_i y_(i+1) - x_(i+1) y_i); positive is counter-clockwise.
double Calc_Signed_Area(int n, const double* x, const double* y);

// In place: x' = (dx cos a + dy sin a) * scale, y' = (dy cos a - dx sin a) * scale
// with dx = x - x0, dy = y - y0. Nothing for n <= 0.
void Transform_Points_To_Local(double* x, double* y, int n, double x0, double y0, double angle,
                               double scale);
// The inverse of Transform_Points_To_Local.
void Transform_Points_To_Global(double* x, double* y, int n, double x0, double y0, double angle,
                                double scale);
// As Transform_Points_To_Local, and each result rounded half away from zero into xi[], yi[].
void Transform_Points_To_Local_Int(double* x, double* y, int n, double x0, double y0,
                                   double angle, double scale, int* xi, int* yi);

// Reverse the vertex order when the signed area is negative (positive);
// an area of exactly 0 or n < 1 leaves the polygon unchanged.
void Make_Polygon_Counterclockwise(int n, double* x, double* y);
void Make_Polygon_Clockwise(int n, double* x, double* y);
// xo = x, yo = h - y, then the copy made counter-clockwise.
void Mirror_Polygon_Y(int n, const double* x, const double* y, double h, double* xo, double* yo);

// Direction angle in -pi/2 .. 3pi/2; vertical lines (and equal points) give
// pi/2 upwards, else 3pi/2.
double Calc_Line_Angle(double x1, double y1, double x2, double y2);
// Direction angle in 0 .. 2pi.
double Calc_Line_Angle_2Pi(double x1, double y1, double x2, double y2);
// Angle 0 .. pi between the directions P1->P2 and P3->P4; NaN for a zero-length direction.
double Calc_Angle_Between_Lines(double x1, double y1, double x2, double y2, double x3, double y3,
                                double x4, double y4);
// Bisector of the smaller arc between two angles in degrees, at least 0.
double Bisect_Angles_Deg(double a, double b);
double Bisect_Angles_Rad(double a, double b);
// a plus a multiple of 2pi, not negative (at 4 decimals).
double Normalize_Angle_Rad(double a);

// The point at distance d along the line P1->P2, measured from P1 (or from P2
// when from_end is set).
void Point_Along_Line(double x1, double y1, double x2, double y2, double d, int from_end,
                      double* x, double* y);
// d > 0 from P1, d <= 0 from P2; 1 when abs(d) exceeds the segment length, else 0.
int Point_Beyond_Segment(double x1, double y1, double x2, double y2, double d, double* x,
                         double* y);
// Moves the segment by d along the normal (-s, c) of its direction.
void Shift_Segment_Normal(double* x1, double* y1, double* x2, double* y2, double d);
// Spread of the points projected on the direction angle; 2e100 for n < 1.
double Calc_Extent_In_Direction(int n, const double* x, const double* y, double angle);
// Moves every point onto the infinite line P1-P2 (perpendicular foot).
void Project_Points_Onto_Line(int n, double* x, double* y, double x1, double y1, double x2,
                              double y2);
// Distance of (px, py) from the infinite line P1-P2.
double Calc_Point_Line_Distance(double px, double py, double x1, double y1, double x2, double y2);

// Overlap of two circles with radii r1, r2 and centre distance d: 1 when they
// overlap (touching included) with the lens area, the overlap depth and the
// chord length, else 0 with all outputs 0. A circle lying inside the other
// gives its own area with depth = chord = its diameter.
int Calc_Circle_Overlap(double r1, double r2, double d, double* area, double* depth,
                        double* chord);
double Calc_Circle_Overlap_Area(double r1, double r2, double d);
// 0 outside, 1 inside, 2 on the circle (5 decimals).
int Classify_Point_Circle(double px, double py, double r, double cx, double cy);
// Regular n-gon of area pi r^2 about (cx, cy), first vertex on +x.
void Make_Equal_Area_Polygon(double r, double cx, double cy, int n, double* x, double* y);
// Corners lower left, lower right, upper right, upper left.
void Make_Rectangle_Polygon(double w, double h, double cx, double cy, double* x, double* y);
// Minima start at 1e100 and maxima at -1e100.
void Calc_Bounding_Box(int n, const double* x, const double* y, double* min_x, double* min_y,
                       double* max_x, double* max_y);
// 2b - a.
double Mirror_Value(double a, double b);

#endif
