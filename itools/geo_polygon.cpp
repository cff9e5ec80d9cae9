// Section properties of a plane polygon: area, perimeter, centroid, static, second and product
// moments (summed in extended precision) and the equivalent rectangle.
#include "itools/geo_polygon.h"

#include <cmath>
#include <limits>

namespace {

// Turns integrals over a polygon into sums over its edges: the cross product of an edge's two end
// points, twice the signed area of their triangle with the origin, is weighted by a polynomial in
// those points. The helpers return raw sums, and the public functions apply the fraction that
// belongs to the integral. No state is kept between calls. The equivalent rectangle alone writes
// to its coordinate arrays, because it shifts them to the centroid before it calls the area and
// moment functions.
typedef long double Wide;

const Wide kSixth = 0.16666666666666666;
const Wide kTwelfth = 0.08333333333333333;
const Wide kTwentyFourth = 0.041666666666666664;

// Wraps the last vertex to 0, which closes the outline; with n = 1 the vertex is its own successor
// and its edge adds nothing.
inline int Next(int i, int n)
{
    return i + 1 < n ? i + 1 : 0;
}

inline Wide Cross(const double* x, const double* y, int i, int j)
{
    // Casting the first factor widens each product before it is rounded to double.
    return static_cast<Wide>(x[i]) * y[j] - static_cast<Wide>(x[j]) * y[i];
}

Wide Cross_Sum(int n, const double* x, const double* y)
{
    Wide s = 0;
    for (int i = 0; i < n; ++i) s += Cross(x, y, i, Next(i, n));
    return s;
}

// sum c_i (a_i + a_(i+1)) for the coordinate array a.
Wide First_Moment_Sum(int n, const double* x, const double* y, const double* a)
{
    Wide s = 0;
    for (int i = 0; i < n; ++i) {
        int j = Next(i, n);
        s += Cross(x, y, i, j) * (static_cast<Wide>(a[i]) + a[j]);
    }
    return s;
}

// sum c_i (a_i^2 + a_i a_(i+1) + a_(i+1)^2).
Wide Second_Moment_Sum(int n, const double* x, const double* y, const double* a)
{
    Wide s = 0;
    for (int i = 0; i < n; ++i) {
        int j = Next(i, n);
        Wide p = a[i], q = a[j];
        s += Cross(x, y, i, j) * (p * p + p * q + q * q);
    }
    return s;
}

}  // namespace

double Calc_Polygon_Area(int n, const double* x, const double* y)
{
    if (n < 1) return 0.0;
    // The absolute value drops the orientation, so a clockwise outline gives the same area.
    return static_cast<double>(fabsl(Cross_Sum(n, x, y) / 2));
}

double Calc_Polygon_Perimeter(int n, const double* x, const double* y)
{
    if (n < 1) return 0.0;
    Wide s = 0;
    // With two points the edge counts there and back, giving twice their distance.
    for (int i = 0; i < n; ++i) {
        int j = Next(i, n);
        Wide dx = static_cast<Wide>(x[j]) - x[i], dy = static_cast<Wide>(y[j]) - y[i];
        s += sqrtl(dx * dx + dy * dy);
    }
    return static_cast<double>(s);
}

int Calc_Polygon_Centroid(int n, const double* x, const double* y, double* xs, double* ys)
{
    if (n < 1) {
        *xs = *ys = std::numeric_limits<double>::quiet_NaN();
        return 0;
    }
    // S is twice the signed area, so dividing a first moment sum by 3 S equals (sum / 6) / (S /
    // 2), and the orientation cancels. The unit square gives 3 / (3 * 2) = 0.5.
    Wide S = Cross_Sum(n, x, y);
    if (S == 0) {
        // No area to weigh with: the mean of the vertices.
        Wide sx = 0, sy = 0;
        for (int i = 0; i < n; ++i) {
            sx += x[i];
            sy += y[i];
        }
        *xs = static_cast<double>(sx / n);
        *ys = static_cast<double>(sy / n);
        return 0;
    }
    *xs = static_cast<double>(First_Moment_Sum(n, x, y, x) / (3 * S));
    *ys = static_cast<double>(First_Moment_Sum(n, x, y, y) / (3 * S));
    return 0;
}

GeoPoint Calc_Polygon_Centroid_Pair(int n, const double* x, const double* y)
{
    GeoPoint p;
    Calc_Polygon_Centroid(n, x, y, &p.x, &p.y);
    return p;
}

double Calc_Polygon_Static_Moment_X(int n, const double* x, const double* y)
{
    if (n < 1) return 0.0;
    return static_cast<double>(First_Moment_Sum(n, x, y, y) * kSixth);
}

double Calc_Polygon_Static_Moment_Y(int n, const double* x, const double* y)
{
    if (n < 1) return 0.0;
    return static_cast<double>(First_Moment_Sum(n, x, y, x) * kSixth);
}

double Calc_Polygon_Inertia_X(int n, const double* x, const double* y)
{
    if (n < 1) return 0.0;
    // For the unit square the edge sums are 1 and 3, and 4 / 12 = 1/3.
    return static_cast<double>(Second_Moment_Sum(n, x, y, y) * kTwelfth);
}

double Calc_Polygon_Inertia_Y(int n, const double* x, const double* y)
{
    if (n < 1) return 0.0;
    return static_cast<double>(Second_Moment_Sum(n, x, y, x) * kTwelfth);
}

double Calc_Polygon_Product_Moment(int n, const double* x, const double* y)
{
    if (n < 1) return 0.0;
    Wide s = 0;
    for (int i = 0; i < n; ++i) {
        int j = Next(i, n);
        Wide xi = x[i], yi = y[i], xj = x[j], yj = y[j];
        s += Cross(x, y, i, j) * (2 * xi * yi + xi * yj + xj * yi + 2 * xj * yj);
    }
    return static_cast<double>(s * kTwentyFourth);
}

int Calc_Polygon_Equivalent_Rectangle(int n, double* x, double* y, double* width,
                                      double* height, double* angle)
{
    if (n < 1) {
        *width = *height = *angle = std::numeric_limits<double>::quiet_NaN();
        return 0;
    }
    double xs, ys;
    Calc_Polygon_Centroid(n, x, y, &xs, &ys);
    // The second moments below must refer to the centroid, so the shift comes first.
    for (int i = 0; i < n; ++i) {
        x[i] -= xs;
        y[i] -= ys;
    }
    double A = Calc_Polygon_Area(n, x, y);
    double Ix = Calc_Polygon_Inertia_X(n, x, y);
    double Iy = Calc_Polygon_Inertia_Y(n, x, y);
    double Ixy = Calc_Polygon_Product_Moment(n, x, y);

    // The arc tangent keeps phi within a quarter of pi either way, so I1 is the principal moment
    // nearer to Ix.
    double phi = 0.5 * atan(2.0 * Ixy / (Ix - Iy));
    *angle = phi;
    double mean = (Ix + Iy) / 2.0, half = (Ix - Iy) / 2.0;
    double c2 = cos(2.0 * phi), s2 = sin(2.0 * phi);
    double I1 = mean + half * c2 + Ixy * s2;
    double I2 = mean - half * c2 - Ixy * s2;
    // A rectangle has I1 / I2 = (h / w)^2, so A * (h / w) = h^2. For 2 wide and 4 high: sqrt(8 *
    // sqrt(4)) = 4.
    double h = sqrt(A * sqrt(I1 / I2));
    *height = h;
    *width = A / h;
    return 0;
}
