// Intersection points of lines, segments, rays, circles and polylines.
//
// Straight intersections use slope forms: m = (yb - ya) / (xb - xa),
// b = ya - xa m, and m = 1e100 for a vertical line (x difference below 1e-5);
// two lines are parallel when their slopes differ by less than 1e-5.
// A point lies on a segment at k decimals when its x lies within the
// segment's two x values and its y within its two y values, each comparison
// rounded to k decimals.
//
// Operations ending in _Fixed write into caller arrays. The others
// (re)allocate the caller's array pointers on the tracked heap, shrink them to
// the points found, or release them and leave null when nothing was found.
// A polyline is n points, closed when its flag is set (edge n-1 -> 0 added).
#ifndef GEO_INTERSECT_H
#define GEO_INTERSECT_H

struct GeoSlopeLine {
    double m;      // slope, 1e100 when vertical
    double b;      // axis intercept
    double x;      // x of the first point (the line's x when vertical)
    int vertical;
};
GeoSlopeLine Geo_Slope_Line(double xa, double ya, double xb, double yb);
int Geo_Slopes_Parallel(const GeoSlopeLine* l1, const GeoSlopeLine* l2);
// Meeting point of two lines that are not parallel; y is taken on line 1
// unless line 1 is vertical.
void Geo_Slope_Meet(const GeoSlopeLine* l1, const GeoSlopeLine* l2, double* x, double* y);
// v within a and b at k decimals.
int Geo_Within_Decimals(double v, double a, double b, int k);
// x and y differences both round to 0 at k decimals.
int Geo_Same_Point(double x1, double y1, double x2, double y2, int k);

// Lines through P1, P2 and P3, P4: 1 parallel (point 0, 0), 0 point found.
int Intersect_Lines_By_Slope(double x1, double y1, double x2, double y2, double x3, double y3,
                             double x4, double y4, double* x, double* y);
// 1 when the point lies on both segments (5 decimals), else 0; parallel gives 0 and (0, 0).
int Intersect_Segments(double x1, double y1, double x2, double y2, double x3, double y3,
                       double x4, double y4, double* x, double* y);
// Ray from P1 through P2 against the segment P3-P4; results as Intersect_Segments.
int Intersect_Ray_Segment(double x1, double y1, double x2, double y2, double x3, double y3,
                          double x4, double y4, double* x, double* y);
// Line xa/ya against segment xb/yb: 1 on the segment (8 decimals), 0 off it or
// parallel, 2 collinear; parallel sets the point to (0, 0).
int Intersect_Line_Segment(double* x, double* y, const double xa[2], const double ya[2],
                           const double xb[2], const double yb[2]);
// Shared x range and y range of two parallel segments (each segment's x and
// y values sorted independently); 1 when both ranges meet.
int Calc_Parallel_Segment_Overlap(double x1, double y1, double x2, double y2, double x3,
                                  double y3, double x4, double y4, double* start_x,
                                  double* start_y, double* end_x, double* end_y);

// Circle (cx, cy, r) against the line x/y: 0, 1 (touching, the point stored
// twice) or 2 points ordered along the line; outputs untouched for 0.
int Intersect_Line_Circle(double cx, double cy, double r, const double x[2], const double y[2],
                          double xo[2], double yo[2]);
// Points on the segment (5 decimals); a tangent gives 0. Outputs start at 0.
int Intersect_Segment_Circle(double cx, double cy, double r, const double x[2],
                             const double y[2], double xo[2], double yo[2]);
// As Intersect_Segment_Circle; with count_ends 0 a point on an end point of the
// segment (5 decimals) is dropped.
int Intersect_Segment_Circle_Ex(double cx, double cy, double r, const double x[2],
                                const double y[2], int count_ends, double xo[2], double yo[2]);
// Ray from the first through the second point.
int Intersect_Ray_Circle(double cx, double cy, double r, const double x[2], const double y[2],
                         double xo[2], double yo[2]);
// Open polyline against a circle, points in edge order.
int Intersect_Polyline_Circle(int n, const double* x, const double* y, double cx, double cy,
                              double r, double** xo, double** yo);
// Stops after the edge at which 10 or more points were found; xo/yo hold 11.
int Intersect_Polyline_Circle_Fixed(int n, const double* x, const double* y, double cx,
                                    double cy, double r, double* xo, double* yo);
// Polyline against the line lx/ly (8 decimals on the edge); a point equal to
// the one stored last (6 decimals) is dropped.
int Intersect_Polyline_Line(int n, const double* x, const double* y, int closed,
                            const double lx[2], const double ly[2], double** xo, double** yo);
// As above, last-point filter at 5 decimals, at most 10 points.
int Intersect_Polyline_Line_Fixed(int n, const double* x, const double* y, int closed,
                                  const double lx[2], const double ly[2], double* xo,
                                  double* yo);
// Polyline against the segment P1-P2 (5 decimals on both), no duplicate filter.
int Intersect_Polyline_Segment(int n, const double* x, const double* y, int closed, double x1,
                               double y1, double x2, double y2, double** xo, double** yo);
// As above, at most 10 points.
int Intersect_Polyline_Segment_Fixed(int n, const double* x, const double* y, int closed,
                                     double x1, double y1, double x2, double y2, double* xo,
                                     double* yo);
// Each edge of the first against the second polyline, in edge order; the
// first point of an edge is not repeated when it equals the point stored last.
int Intersect_Polylines(int n1, const double* x1, const double* y1, int closed1, int n2,
                        const double* x2, const double* y2, int closed2, double** xo,
                        double** yo);
// Crossings between edges that share no vertex, a crossing on an end point of
// the first edge not counted.
int Count_Self_Intersections(int n, const double* x, const double* y, int closed);

#endif
