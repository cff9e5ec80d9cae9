// Section properties of a plane polygon given by two coordinate arrays,
// closed implicitly: area, perimeter, centroid, static, second and product
// moments, and the principal-axis angle with an equivalent rectangle.
// The moments are signed (positive for a counter-clockwise polygon); the area
// is an absolute value. Sums run in extended precision.
#ifndef GEO_POLYGON_H
#define GEO_POLYGON_H

struct GeoPoint {
    double x;
    double y;
};

// abs(sum c_i / 2) with c_i = x_i y_(i+1) - x_(i+1) y_i; 0 for n < 1.
double Calc_Polygon_Area(int n, const double* x, const double* y);
// Sum of the edge lengths, the closing edge included; 0 for n < 1.
double Calc_Polygon_Perimeter(int n, const double* x, const double* y);
// Returns 0. Both outputs NaN for n < 1; a polygon of area 0 gives the mean
// of its vertices.
int Calc_Polygon_Centroid(int n, const double* x, const double* y, double* xs, double* ys);
GeoPoint Calc_Polygon_Centroid_Pair(int n, const double* x, const double* y);
// Integral of y (about the x axis) and of x (about the y axis).
double Calc_Polygon_Static_Moment_X(int n, const double* x, const double* y);
double Calc_Polygon_Static_Moment_Y(int n, const double* x, const double* y);
// Integrals of y^2, x^2 and x y.
double Calc_Polygon_Inertia_X(int n, const double* x, const double* y);
double Calc_Polygon_Inertia_Y(int n, const double* x, const double* y);
double Calc_Polygon_Product_Moment(int n, const double* x, const double* y);
// Moves the polygon into its centroid frame (the arrays are changed), then
// gives the principal-axis angle (radians) and the rectangle of the same area
// whose moments keep the principal ratio. Returns 0; NaN outputs for n < 1.
int Calc_Polygon_Equivalent_Rectangle(int n, double* x, double* y, double* width,
                                      double* height, double* angle);

#endif
