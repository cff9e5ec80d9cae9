// Point in polygon and what builds on it (length of a path inside a polygon,
// overlap area of two polygons), cutting a polygon by a line, and in-place
// polygon editing: scaling and growing about the centroid, offsetting
// vertices and edges, dropping reflex vertices and duplicate points.
// Polygons are closed implicitly; output arrays are handled as in geo_intersect.h.
#ifndef GEO_CLIP_H
#define GEO_CLIP_H

// 0 outside, 1 inside, 2 on the boundary.
int Classify_Point_In_Polygon(int n, const double* x, const double* y, double px, double py);
// Length of the closed path x/y (n points) inside the polygon xb/yb (m points),
// the outline counting as inside.
double Calc_Length_Inside_Polygon(int n, const double* x, const double* y, int m,
                                  const double* xb, const double* yb);
// Overlap sampled on a grid over the common bounding box: area, width and
// height of the extent of the hit cell centres; 1 when the area is above 0.
int Calc_Polygon_Overlap_Sampled(int n1, const double* x1, const double* y1, int n2,
                                 const double* x2, const double* y2, double* area,
                                 double* width, double* height);
double Calc_Polygon_Overlap_Area(int n1, const double* x1, const double* y1, int n2,
                                 const double* x2, const double* y2);
// Keeps the part of the polygon on the left of the line directed from its
// first to its second point: the kept vertices and the points where edges
// meet the line, in order.
void Clip_Polygon_By_Line(int n, const double* x, const double* y, const double lx[2],
                          const double ly[2], int* count, double** xo, double** yo);
// Each vertex becomes centroid + (vertex - centroid) * factor.
void Scale_Polygon_About_Centroid(int n, double* x, double* y, double factor);
// Each coordinate moved away from the centroid by dx (dy).
void Grow_Polygon_About_Centroid(int n, double* x, double* y, double dx, double dy);
// Each vertex moved by d along the mean direction of its two edges.
void Offset_Polygon_Vertices(int n, double* x, double* y, double d);
// k < 0: open polyline of -k points, k > 0: closed polygon of k points; the
// edges move by d along their left normals. Nothing for abs(k) < 2 or > 99.
void Offset_Polyline(double* x, double* y, int k, double d);
// Keeps the vertices with a left turn or straight on; the number kept.
int Remove_Reflex_Vertices(int n, double* x, double* y);
// Drops a vertex equal to its successor (5 decimals); the number kept.
int Remove_Duplicate_Vertices(int n, double* x, double* y);

#endif
