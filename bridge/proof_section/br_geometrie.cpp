// Plane geometry on cross-section outlines: intersections, offsets, repeated points, point in
// polygon, area, centroid, perimeter, the split by a line, horizontal cuts, circles, interpolation.
#include "bridge/proof_section/br_geometrie.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "bridge/proof_section/br_querschnitt.h"
#include "itools/geo_plane.h"
#include "platform/msvcrt/msvcrt.h"

namespace {

const double kPi = 3.14159265358979323846;

bool Is_Zero(double v) { return std::fabs(v) < BR_GEO_TOL; }

double Length(double dy, double dz) { return std::sqrt(dy * dy + dz * dz); }

// Offset of a polygon or polyline with one distance per edge (edge k from point k, the closing
// edge from the last point); corners by intersection, the midpoint of the two offset ends when
// the edges do not meet in one point.
void Offset_Edges(double* y, double* z, int m, bool closed, const double* d)
{
    double oy[BR_GEO_MAX_PUNKTE], oz[BR_GEO_MAX_PUNKTE];
    for (int i = 0; i < m; ++i) {
        oy[i] = y[i];
        oz[i] = z[i];
    }
    Offset_Segment(y, z, d[0]);
    if (m == 2) return;
    for (int i = 0; i + 2 < m; ++i) {
        const double ey = y[i + 1], ez = z[i + 1];  // offset end of edge i
        double by[2] = {oy[i + 1], oy[i + 2]}, bz[2] = {oz[i + 1], oz[i + 2]};
        Offset_Segment(by, bz, d[i + 1]);
        const double ay[2] = {y[i], ey}, az[2] = {z[i], ez};
        double py = 0.0, pz = 0.0;
        if (Intersect_Lines(&py, &pz, ay, az, by, bz) == 1) {
            y[i + 1] = py;
            z[i + 1] = pz;
        } else {
            y[i + 1] = (ey + by[0]) / 2.0;
            z[i + 1] = (ez + bz[0]) / 2.0;
        }
        y[i + 2] = by[1];
        z[i + 2] = bz[1];
    }
    if (!closed) return;
    double cy[2] = {oy[m - 1], oy[0]}, cz[2] = {oz[m - 1], oz[0]};
    Offset_Segment(cy, cz, d[m - 1]);
    double py = 0.0, pz = 0.0, f1 = 0.0, f2 = 0.0;
    const double fy[2] = {y[0], y[1]}, fz[2] = {z[0], z[1]};
    if (Intersect_Lines_Params(&py, &pz, cy, cz, fy, fz, &f1, &f2) == 1) {
        y[0] = py;
        z[0] = pz;
    } else {
        y[0] = (y[0] + cy[1]) / 2.0;
        z[0] = (z[0] + cz[1]) / 2.0;
    }
    const double ly[2] = {y[m - 2], y[m - 1]}, lz[2] = {z[m - 2], z[m - 1]};
    if (Intersect_Lines(&py, &pz, ly, lz, cy, cz) == 1) {
        y[m - 1] = py;
        z[m - 1] = pz;
    } else {
        y[m - 1] = (y[m - 1] + cy[0]) / 2.0;
        z[m - 1] = (z[m - 1] + cz[0]) / 2.0;
    }
}

int Wrap(int i, int n) { return i < 0 ? n - 1 : (i >= n ? 0 : i); }

struct Kreuzung {
    double y;
    int pos;  // endpoint of the crossing edge on the positive side
    int neg;  // and on the negative side
};

}  // namespace

// ---- Intersection and distance -------------------------------------------------------------

int Intersect_Lines_Params(double* y, double* z, const double y1[2], const double z1[2],
                           const double y2[2], const double z2[2], double* f1, double* f2)
{
    const double l1 = Length(y1[1] - y1[0], z1[1] - z1[0]);
    double d1y = 1.0, d1z = 0.0;
    if (!Is_Zero(l1)) {
        d1y = (y1[1] - y1[0]) / l1;
        d1z = (z1[1] - z1[0]) / l1;
    }
    const double l2 = Length(y2[1] - y2[0], z2[1] - z2[0]);
    double ny = 0.0, nz = 1.0, u2y = 0.0, u2z = 0.0;
    if (!Is_Zero(l2)) {
        ny = -(z2[1] - z2[0]) / l2;
        nz = (y2[1] - y2[0]) / l2;
        u2y = (y2[1] - y2[0]) / l2;
        u2z = (z2[1] - z2[0]) / l2;
    }
    const double v = d1y * ny + d1z * nz;
    const double w = (y2[0] - y1[0]) * ny + (z2[0] - z1[0]) * nz;
    if (Is_Zero(v)) return Is_Zero(w) ? -1 : 0;
    const double t = w / v;
    const double py = y1[0] + t * d1y, pz = z1[0] + t * d1z;
    if (y) *y = py;
    if (z) *z = pz;
    if (f1) *f1 = Is_Zero(l1) ? 0.0 : t / l1;
    if (f2) *f2 = Is_Zero(l2) ? 0.0 : ((py - y2[0]) * u2y + (pz - z2[0]) * u2z) / l2;
    return 1;
}

int Intersect_Lines(double* y, double* z, const double y1[2], const double z1[2],
                    const double y2[2], const double z2[2])
{
    return Intersect_Lines_Params(y, z, y1, z1, y2, z2, nullptr, nullptr);
}

double Calc_Line_Point_Distance(double y1, double z1, double y2, double z2, double y, double z)
{
    const double dy = y - y1, dz = z - z1;
    if (Is_Zero(dy) && Is_Zero(dz)) return 0.0;
    const double phi1 = std::atan2(z2 - z1, y2 - y1);
    return std::fabs(std::sin(std::atan2(dz, dy) - phi1)) * Length(dy, dz);
}

double Calc_Projected_Length(double y1, double z1, double y2, double z2, double angle)
{
    const double dy = y2 - y1, dz = z2 - z1;
    if (Is_Zero(dy) && Is_Zero(dz)) return 0.0;
    return std::sin(std::atan2(dz, dy) + (90.0 - angle) * kPi / 180.0) * Length(dy, dz);
}

double Calc_Projected_Extent(const double* y, const double* z, int n, double angle,
                             int* index_min, int* index_max)
{
    if (n < 2) return 0.0;
    double lo = 0.0, hi = 0.0;
    int ilo = 0, ihi = 0;
    for (int i = 1; i < n; ++i) {
        const double p = Calc_Projected_Length(y[0], z[0], y[i], z[i], angle);
        if (p < lo) {
            lo = p;
            ilo = i;
        }
        if (p > hi) {
            hi = p;
            ihi = i;
        }
    }
    if (index_min) *index_min = ilo;
    if (index_max) *index_max = ihi;
    return hi - lo;
}

double Interpolate_Along_Direction(const double* y, const double* z, double angle, int i,
                                   double a, int, double b, double length, double y0, double z0)
{
    if (Is_Zero(length)) return 0.0;
    return a + (b - a) * Calc_Projected_Length(y[i], z[i], y0, z0, angle) / length;
}

// ---- Offsets and clean-up ------------------------------------------------------------------

void Offset_Segment(double y[2], double z[2], double d)
{
    if (std::fabs(d) < BR_GEO_TOL) return;
    const double l = Length(y[1] - y[0], z[1] - z[0]);
    if (Is_Zero(l)) {
        y[0] += d;
        y[1] += d;
        return;
    }
    const double ny = -(z[1] - z[0]) / l, nz = (y[1] - y[0]) / l;
    for (int i = 0; i < 2; ++i) {
        y[i] += d * ny;
        z[i] += d * nz;
    }
}

void Offset_Segment_Points(double* y1, double* z1, double* y2, double* z2, double d)
{
    if (std::fabs(d) < BR_GEO_TOL) return;
    const double phi = std::atan2(*z2 - *z1, *y2 - *y1);
    const double dy = -d * std::sin(phi), dz = d * std::cos(phi);
    *y1 += dy;
    *z1 += dz;
    *y2 += dy;
    *z2 += dz;
}

void Offset_Polygon(double* y, double* z, int n, double d)
{
    const int m = std::abs(n);
    if (m < 2 || m > BR_GEO_MAX_PUNKTE || std::fabs(d) < BR_GEO_TOL) return;
    double dist[BR_GEO_MAX_PUNKTE];
    for (int i = 0; i < m; ++i) dist[i] = d;
    Offset_Edges(y, z, m, n > 0, dist);
}

void Offset_Polygon_Per_Edge(double* y, double* z, int n, const double* d, int* flags)
{
    const int m = std::abs(n);
    if (m < 2 || m > BR_GEO_MAX_PUNKTE) return;
    double wy[BR_GEO_MAX_PUNKTE], wz[BR_GEO_MAX_PUNKTE], wd[BR_GEO_MAX_PUNKTE];
    int map[BR_GEO_MAX_PUNKTE];
    int w = 0;
    for (int i = 0; i < m; ++i) {
        if (i == 0 || !(Is_Zero(y[i] - y[i - 1]) && Is_Zero(z[i] - z[i - 1]))) {
            wy[w] = y[i];
            wz[w] = z[i];
            wd[w] = d[i];
            ++w;
        }
        map[i] = w - 1;
    }
    if (n > 0 && flags)
        for (int i = 0; i < m; ++i) flags[i] = 1;
    if (w < 2) return;  // nothing to offset
    Offset_Edges(wy, wz, w, n > 0 && w > 2, wd);
    for (int i = 0; i < m; ++i) {
        y[i] = wy[map[i]];
        z[i] = wz[map[i]];
    }
}

void Remove_Duplicate_Points(const double* y_in, const double* z_in, int n, double* y_out,
                             double* z_out, int* count)
{
    *count = 1;
    const int m = std::abs(n);
    if (m > BR_GEO_MAX_PUNKTE) return;
    if (m < 1) {
        *count = 0;
        return;
    }
    y_out[0] = y_in[0];
    z_out[0] = z_in[0];
    int k = 1;
    for (int i = 1; i < m; ++i) {
        if (Is_Zero(y_in[i] - y_in[i - 1]) && Is_Zero(z_in[i] - z_in[i - 1])) continue;
        y_out[k] = y_in[i];
        z_out[k] = z_in[i];
        ++k;
    }
    *count = k;
}

// ---- Polygons ------------------------------------------------------------------------------

int Point_In_Polygon(const double* y, const double* z, int n, double py, double pz)
{
    if (n < 3) return -1;
    const double sy = py + 1.2345678e-6, sz = pz - 1.2345678e-6;
    const double ty = py + 10.0, tz = pz + 10.0;
    const double l = Length(ty - sy, tz - sz);
    const double ray_y[2] = {sy, sy + (ty - sy) / l}, ray_z[2] = {sz, sz + (tz - sz) / l};
    int count = 0;
    for (int i = 0; i < n; ++i) {
        const int p = i == 0 ? n - 1 : i - 1;
        const double ey[2] = {y[p], y[i]}, ez[2] = {z[p], z[i]};
        double f1 = 0.0, f2 = 0.0;
        if (Intersect_Lines_Params(nullptr, nullptr, ray_y, ray_z, ey, ez, &f1, &f2) == 1 &&
            f1 >= 0.0 && f2 >= 0.0 && f2 <= 1.0)
            ++count;
    }
    return count % 2;
}

int Calc_Polygon_Area_Centroid(const double* y, const double* z, int n, double* ys, double* zs,
                               double* area)
{
    if (ys) *ys = 0.0;
    if (zs) *zs = 0.0;
    if (area) *area = 0.0;
    if (n == 1) {
        if (ys) *ys = (y[0] + y[1]) / 2.0;
        if (zs) *zs = (z[0] + z[1]) / 2.0;
        return 2;
    }
    if (n == 2) return 0;
    if (n <= 0) return 1;
    double a2 = 0.0, sy = 0.0, sz = 0.0;
    for (int i = 0; i < n; ++i) {
        const int j = i + 1 < n ? i + 1 : 0;
        const double c = y[i] * z[j] - z[i] * y[j];
        a2 += c;
        sy += (y[i] + y[j]) * c;
        sz += (z[i] + z[j]) * c;
    }
    if (Is_Zero(a2)) {
        if (area) *area = a2;
        return 1;
    }
    const double a = a2 / 2.0;
    if (ys) *ys = sy / (6.0 * a);
    if (zs) *zs = sz / (6.0 * a);
    if (area) *area = std::fabs(a);
    return 1;
}

double Calc_Polygon_Perimeter(const double* y, const double* z, int n)
{
    if (n < 3 || n > BR_GEO_MAX_PUNKTE) return 0.0;
    double s = 0.0;
    for (int i = 0; i < n; ++i) {
        const int j = i + 1 < n ? i + 1 : 0;
        s += Length(y[j] - y[i], z[j] - z[i]);
    }
    return s;
}

int Split_Polygon_by_Line(int n, int capacity, double* y, double* z, double line_y[2],
                          double line_z[2], int* parts, int* counts, int* index)
{
    *parts = 0;
    counts[0] = 0;
    if (n < 3 || n >= capacity) return 1;

    const double phi = std::atan2(line_z[1] - line_z[0], line_y[1] - line_y[0]);
    Transform_Points_To_Global(line_y, line_z, 2, 0.0, 0.0, -phi, 1.0);
    Transform_Points_To_Global(y, z, n, 0.0, 0.0, -phi, 1.0);
    const double z_line = line_z[0];
    for (int i = 0; i < n; ++i) z[i] -= z_line;
    line_z[0] = line_z[1] = 0.0;

    Kreuzung kr[BR_GEO_MAX_SCHNITTE];
    int k = 0;
    int side = z[0] < 0.0 ? -1 : 1;
    for (int i = 1; i <= n; ++i) {
        const int a = i - 1, b = i < n ? i : 0;
        if (!(z[b] * side < 0.0)) continue;
        if (n + k >= capacity || k >= BR_GEO_MAX_SCHNITTE) return 2;
        const double ey[2] = {y[a], y[b]}, ez[2] = {z[a], z[b]};
        double py = 0.0, pz = 0.0, f1 = 0.0, f2 = 0.0;
        Intersect_Lines_Params(&py, &pz, ey, ez, line_y, line_z, &f1, &f2);
        y[n + k] = py;
        z[n + k] = 0.0;
        kr[k].y = py;
        kr[k].pos = side > 0 ? a : b;
        kr[k].neg = side > 0 ? b : a;
        ++k;
        side = -side;
    }
    if (k < 2) return 3;

    // Exchange sort along the line; equal values keep their order.
    for (int i = 0; i < k; ++i)
        for (int j = 0; j + 1 < k - i; ++j)
            if (kr[j].y > kr[j + 1].y) {
                const Kreuzung t = kr[j];
                kr[j] = kr[j + 1];
                kr[j + 1] = t;
                const double ty = y[n + j];
                y[n + j] = y[n + j + 1];
                y[n + j + 1] = ty;
            }

    const int max_index = 4 * capacity, max_parts = 2 * BR_GEO_MAX_SCHNITTE;
    int written = 0;
    for (int s = -1; s <= 1; s += 2) {
        int highest = -1;
        while (highest < k - 1) {
            const int first = highest + 1;
            if (*parts >= max_parts) return 2;
            int count = 0;
            int start = first;
            for (int chain = 0; chain <= k; ++chain) {
                if (written + n + 2 > max_index) return 2;
                index[written++] = n + start;
                ++count;
                const int here = s < 0 ? kr[start].neg : kr[start].pos;
                const int other = s < 0 ? kr[start].pos : kr[start].neg;
                const int dir = here == (other + 1) % n ? 1 : -1;
                int p = here, last = -1;
                for (int steps = 0; steps < n && z[p] * s > 0.0; ++steps) {
                    index[written++] = p;
                    ++count;
                    last = p;
                    p = Wrap(p + dir, n);
                }
                int end = -1;
                const int end0 = s < 0 ? kr[0].neg : kr[0].pos;
                if (last == end0) {
                    end = 1;
                } else {
                    for (int j = 1; j < k && end < 0; ++j)
                        if ((s < 0 ? kr[j].neg : kr[j].pos) == last) end = j;
                }
                if (end < 0) break;  // an outline the rule does not cover
                index[written++] = n + end;
                ++count;
                if (end > highest) highest = end;
                if (end - 1 == first || end - 1 < 0) break;
                start = end - 1;
            }
            counts[(*parts)++] = s < 0 ? -count : count;
            if (highest < first) highest = first;
        }
    }

    for (int i = 0; i < n + k; ++i) z[i] += z_line;
    line_z[0] = line_z[1] = z_line;
    Transform_Points_To_Global(line_y, line_z, 2, 0.0, 0.0, phi, 1.0);
    Transform_Points_To_Global(y, z, n + k, 0.0, 0.0, phi, 1.0);
    return 0;
}

// ---- Cuts ----------------------------------------------------------------------------------

int Calc_Cut_Width(int shape, double x, const double* y, const double* z, double* y_out,
                   double* z_out, double* width)
{
    if (shape == 0) {
        *width = y[1] - y[0];
        if (Is_Zero(x)) {
            y_out[0] = y[2];
            z_out[0] = z[2];
            y_out[1] = y[3];
            z_out[1] = z[3];
            return 1;
        }
        y_out[0] = y[0];
        z_out[0] = x;
        y_out[1] = y[1];
        z_out[1] = x;
        for (int i = 2; i < 4; ++i) {
            y_out[i] = y[i];
            z_out[i] = z[i];
        }
        return 4;
    }
    if (shape != 1 && shape != 2) return 0;
    const int b_corner = shape == 1 ? 5 : 6, last = shape == 1 ? 9 : 11;
    if (Is_Zero(z[0] + x - z[6])) {
        y_out[0] = y[b_corner];
        z_out[0] = z[b_corner];
        y_out[1] = y[b_corner + 1];
        z_out[1] = z[b_corner + 1];
        *width = y[b_corner] - y[b_corner + 1];
        return 1;
    }
    if (Is_Zero(x)) {
        y_out[0] = y[0];
        z_out[0] = z[0];
        y_out[1] = y[1];
        z_out[1] = z[1];
        *width = y[1] - y[0];
        return 1;
    }
    if (x > z[b_corner]) return 0;
    int a = b_corner;
    for (int i = 1; i < b_corner; ++i)
        if (z[i] >= x) {
            a = i;
            break;
        }
    int b = b_corner + 1;
    for (int i = last; i >= b_corner + 2; --i)
        if (z[i] >= x) {
            b = i;
            break;
        }
    const double cut_y[2] = {y[0], y[1]}, cut_z[2] = {x, x};
    const int b1 = b == last ? 0 : b + 1;
    const double left_y[2] = {y[b1], y[b]}, left_z[2] = {z[b1], z[b]};
    const double right_y[2] = {y[a - 1], y[a]}, right_z[2] = {z[a - 1], z[a]};
    y_out[0] = y_out[1] = 0.0;
    z_out[0] = z_out[1] = x;
    Intersect_Lines(&y_out[0], &z_out[0], cut_y, cut_z, left_y, left_z);
    Intersect_Lines(&y_out[1], &z_out[1], cut_y, cut_z, right_y, right_z);
    int k = 2;
    for (int i = a; i <= b; ++i) {
        y_out[k] = y[i];
        z_out[k] = z[i];
        ++k;
    }
    *width = y_out[1] - y_out[0];
    return b - a + 3;
}

double Calc_Cut_Area(int shape, double x, const double* y, const double* z)
{
    double py[16], pz[16], width = 0.0;
    const int n = Calc_Cut_Width(shape, x, y, z, py, pz, &width);
    if (n < 3) return 0.0;
    double s = 0.0;
    for (int i = 0; i < n; ++i) {
        const int j = i + 1 < n ? i + 1 : 0;
        s += py[i] * pz[j] - py[j] * pz[i];
    }
    return Is_Zero(s) ? s : std::fabs(s) / 2.0;
}

namespace {

// The points of the polygon on the side f >= 0 of a line (f linear in y and z).
template <class F>
std::vector<std::pair<double, double>> Clip_Halbebene(const std::vector<std::pair<double, double>>& p, F f)
{
    std::vector<std::pair<double, double>> out;
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
        const auto& a = p[i];
        const auto& b = p[(i + 1) % n];
        const double fa = f(a), fb = f(b);
        if (fa >= 0.0) out.push_back(a);
        if ((fa >= 0.0) != (fb >= 0.0)) {
            const double t = fa / (fa - fb);
            out.push_back({a.first + t * (b.first - a.first), a.second + t * (b.second - a.second)});
        }
    }
    return out;
}

}  // namespace

void Calc_Polygon_Below_Level(const double* y, const double* z, int n, double x, double y_min,
                              double y_max, double z_ref, double* area, double* S, double* width)
{
    *area = *S = *width = 0.0;
    if (n < 3) return;
    std::vector<std::pair<double, double>> p;
    for (int i = 0; i < n; ++i) p.push_back({y[i], z[i]});
    // Clipping by half-planes keeps the integrals of area and moment exact for any polygon.
    p = Clip_Halbebene(p, [&](const std::pair<double, double>& q) { return q.second - x; });
    p = Clip_Halbebene(p, [&](const std::pair<double, double>& q) { return q.first - y_min; });
    p = Clip_Halbebene(p, [&](const std::pair<double, double>& q) { return y_max - q.first; });
    double a2 = 0.0, sz = 0.0;
    for (size_t i = 0; i < p.size(); ++i) {
        const auto& a = p[i];
        const auto& b = p[(i + 1) % p.size()];
        const double c = a.first * b.second - b.first * a.second;
        a2 += c;
        sz += (a.second + b.second) * c;
    }
    const double sign = a2 < 0.0 ? -1.0 : 1.0;
    *area = sign * a2 / 2.0;
    *S = sign * sz / 6.0 - *area * z_ref;

    // Crossings of the line z = x with the edges (half-open in z), paired from the left.
    std::vector<double> ys;
    for (int i = 0; i < n; ++i) {
        const int j = i + 1 < n ? i + 1 : 0;
        if ((z[i] <= x) == (z[j] <= x)) continue;
        ys.push_back(y[i] + (x - z[i]) / (z[j] - z[i]) * (y[j] - y[i]));
    }
    std::sort(ys.begin(), ys.end());
    for (size_t k = 0; k + 1 < ys.size(); k += 2) {
        const double a = std::max(ys[k], y_min), b = std::min(ys[k + 1], y_max);
        if (b > a) *width += b - a;
    }
}

// ---- Circles and interpolation -------------------------------------------------------------

int Create_Circle_Polygon(int n, double d, double y0, double z0, double* y, double* z)
{
    if (n < 3 || d < 0.1) return 0;
    const double r = d / 2.0, step = 2.0 * kPi / n;
    double theta = kPi / 2.0;
    for (int i = 0; i < n; ++i) {
        const double c = i == 0 ? 6.123233995736766e-17 : std::cos(theta);
        const double s = i == 0 ? 1.0 : std::sin(theta);
        y[i] = y0 + r * c;
        z[i] = z0 + r * s;
        theta += step;
    }
    return 1;
}

namespace {

void Segment_Of_Disc(double r, double x, double* area, double* chord)
{
    const double s = std::sqrt(x / (2.0 * r));
    const double alpha = 4.0 * std::atan(s / std::sqrt(1.0 - s * s));
    *area = (alpha - std::sin(alpha)) * r * r / 2.0;
    *chord = 2.0 * r * std::sin(alpha / 2.0);
}

}  // namespace

int Calc_Circle_Segment(double big_r, double small_r, double x, double* area, double* chord,
                        double* e)
{
    *area = *chord = *e = 0.0;
    if (x <= 0.0 || x >= 2.0 * big_r) return 0;
    double a = 0.0, b = 0.0;
    Segment_Of_Disc(big_r, x, &a, &b);
    double ec = Is_Zero(a) ? 0.0 : b * b * b / (12.0 * a);
    const double xi = x - big_r + small_r;
    if (xi > 0.0 && xi < 2.0 * small_r) {
        double ai = 0.0, bi = 0.0;
        Segment_Of_Disc(small_r, xi, &ai, &bi);
        if (!Is_Zero(ai)) {
            ec = (ec * a - bi * bi * bi / 12.0) / (a - ai);
            a -= ai;
            b -= bi;
        }
    }
    *area = a;
    *chord = b;
    *e = ec;
    return 1;
}

// ---- Soundness of a section outline ----------------------------------------------------------

namespace {

const double kUmrissTol = 1e-3;  // cm

struct Ring {
    std::vector<int> punkte;  // indices into the outline, repeated places dropped
};

bool Gleich(const double* y, const double* z, int a, int b)
{
    return std::fabs(y[a] - y[b]) < 1e-6 && std::fabs(z[a] - z[b]) < 1e-6;
}

// The closed rings of an outline: a ring ends where a point repeats its first one (the box's
// contour and cell), the last ring at the end of the points.
std::vector<Ring> Ringe(const double* y, const double* z, int n)
{
    std::vector<Ring> ringe;
    int anfang = 0;
    while (anfang < n) {
        Ring r;
        int i = anfang;
        for (; i < n; ++i) {
            if (i > anfang + 2 && Gleich(y, z, i, anfang)) break;
            if (r.punkte.empty() || !Gleich(y, z, i, r.punkte.back())) r.punkte.push_back(i);
        }
        while (r.punkte.size() > 1 && Gleich(y, z, r.punkte.back(), r.punkte.front())) r.punkte.pop_back();
        ringe.push_back(r);
        anfang = i + 1;
    }
    return ringe;
}

double Kreuz(double ay, double az, double by, double bz, double cy, double cz)
{
    return (by - ay) * (cz - az) - (bz - az) * (cy - ay);
}

bool Auf_Strecke(double ay, double az, double by, double bz, double py, double pz)
{
    return std::min(ay, by) - 1e-9 <= py && py <= std::max(ay, by) + 1e-9 && std::min(az, bz) - 1e-9 <= pz &&
           pz <= std::max(az, bz) + 1e-9;
}

// Whether the segments a-b and c-d share a point (touching counts).
bool Beruehren(const double* y, const double* z, int a, int b, int c, int d)
{
    const double s = std::max({std::fabs(y[a] - y[b]) + std::fabs(z[a] - z[b]),
                               std::fabs(y[c] - y[d]) + std::fabs(z[c] - z[d]), 1.0});
    const double eps = 1e-9 * s * s;
    const double d1 = Kreuz(y[c], z[c], y[d], z[d], y[a], z[a]);
    const double d2 = Kreuz(y[c], z[c], y[d], z[d], y[b], z[b]);
    const double d3 = Kreuz(y[a], z[a], y[b], z[b], y[c], z[c]);
    const double d4 = Kreuz(y[a], z[a], y[b], z[b], y[d], z[d]);
    if (((d1 > eps && d2 < -eps) || (d1 < -eps && d2 > eps)) && ((d3 > eps && d4 < -eps) || (d3 < -eps && d4 > eps)))
        return true;
    return (std::fabs(d1) <= eps && Auf_Strecke(y[c], z[c], y[d], z[d], y[a], z[a])) ||
           (std::fabs(d2) <= eps && Auf_Strecke(y[c], z[c], y[d], z[d], y[b], z[b])) ||
           (std::fabs(d3) <= eps && Auf_Strecke(y[a], z[a], y[b], z[b], y[c], z[c])) ||
           (std::fabs(d4) <= eps && Auf_Strecke(y[a], z[a], y[b], z[b], y[d], z[d]));
}

// The bottom point of the shapes whose height the fields add up (rectangle, T-beam, I-section,
// box girder); -1 for the ring.
int Unterer_Punkt(int typ)
{
    switch (typ) {
    case QUERSCHNITT_RECHTECK: return 2;
    case QUERSCHNITT_PLATTENBALKEN: return 5;
    case QUERSCHNITT_DOPPELT: return 6;
    case QUERSCHNITT_HOHLKASTEN: return 10;
    default: return -1;
    }
}

// The sides whose height (left, right) exceeds `hoehe`, named with their heights ("Höhen links
// 310.0 cm und rechts 310.0 cm", "Höhe rechts 310.0 cm"); false when neither does.
bool Seiten_Ueber(double links, double rechts, double hoehe, char* text, size_t groesse)
{
    const bool l = links > hoehe + kUmrissTol, r = rechts > hoehe + kUmrissTol;
    if (l && r) crt_snprintf(text, groesse, "Höhen links %.1lf cm und rechts %.1lf cm", links, rechts);
    else if (l) crt_snprintf(text, groesse, "Höhe links %.1lf cm", links);
    else if (r) crt_snprintf(text, groesse, "Höhe rechts %.1lf cm", rechts);
    return l || r;
}

}  // namespace

int Find_Umriss_Fehler(int typ, const double* y, const double* z, int n, char* text, size_t groesse)
{
    auto melde = [&](const char* format, auto... werte) {
        if (text && groesse > 0) crt_snprintf(text, groesse, format, werte...);
        return 1;
    };
    if (!y || !z || n < 3) return melde("Umriss mit %d Punkten", n);
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(y[i]) || !std::isfinite(z[i])) return melde("Punkt %d des Umrisses ist keine endliche Zahl", i + 1);
    // The heights add up to the section's: no point above the top edge (point 1) or below
    // the bottom (the shape's bottom point); the box names its height chains that exceed, its
    // cell's first (a lower cell takes its haunches and the outer chains with it).
    const int unten = Unterer_Punkt(typ);
    if (unten >= 0 && unten < n) {
        const double oben = z[0], h = z[unten] - z[0];
        if (typ == QUERSCHNITT_HOHLKASTEN && n >= 35) {
            // The cell (points 22 to 36) between the deck's underside z21 and the bottom slab's
            // top z27: each side's top haunch ends (z24, z32) above its bottom haunch (z25, z31).
            const double zelle = z[27] - z[21];
            const double links = (z[24] - z[21]) + (z[27] - z[25]), rechts = (z[32] - z[21]) + (z[29] - z[31]);
            if (char seiten[96]; Seiten_Ueber(links, rechts, zelle, seiten, sizeof seiten))
                return melde("Hohlraum faltet sich: %s größer als die Höhe %.1lf cm des Hohlraums", seiten, zelle);
        }
        if (typ == QUERSCHNITT_HOHLKASTEN && n >= 17) {
            // The outer chains from the cantilever tips (points 17 and 5) down to the soffit.
            if (char seiten[96]; Seiten_Ueber(z[11] - z[16], z[9] - z[4], h, seiten, sizeof seiten))
                return melde("%s größer als die Höhe %.1lf cm der Mitte", seiten, h);
        }
        for (int i = 0; i < n; ++i) {
            if (z[i] < oben - kUmrissTol)
                return melde("Punkt %d (y = %.1lf cm, z = %.1lf cm) liegt über der Oberkante z = %.1lf cm", i + 1, y[i],
                             z[i], oben);
            if (z[i] > z[unten] + kUmrissTol)
                return melde("Punkt %d (y = %.1lf cm, z = %.1lf cm) liegt unter der Unterkante z = %.1lf cm", i + 1,
                             y[i], z[i], z[unten]);
        }
    }
    const std::vector<Ring> ringe = Ringe(y, z, n);
    for (size_t r = 0; r < ringe.size(); ++r) {
        const std::vector<int>& p = ringe[r].punkte;
        const int m = (int)p.size();
        double flaeche = 0.0;
        for (int i = 0; i < m; ++i) {
            const int a = p[i], b = p[(i + 1) % m];
            flaeche += y[a] * z[b] - y[b] * z[a];
        }
        if (m < 3 || std::fabs(flaeche) < 1e-6)
            return melde("Umriss ohne Fläche (Punkte %d bis %d)", p.empty() ? 0 : p.front() + 1,
                         p.empty() ? 0 : p.back() + 1);
        for (int i = 0; i < m; ++i) {
            const int a = p[i], b = p[(i + 1) % m], c = p[(i + 2) % m];
            // An edge folding back along its predecessor.
            const double dy1 = y[b] - y[a], dz1 = z[b] - z[a], dy2 = y[c] - y[b], dz2 = z[c] - z[b];
            if (m > 3 && std::fabs(dy1 * dz2 - dz1 * dy2) <= 1e-9 * (dy1 * dy1 + dz1 * dz1 + dy2 * dy2 + dz2 * dz2) &&
                dy1 * dy2 + dz1 * dz2 < 0.0)
                return melde("Umriss faltet sich am Punkt %d (y = %.1lf cm, z = %.1lf cm)", b + 1, y[b], z[b]);
            for (int j = i + 2; j < m; ++j) {
                if (i == 0 && j == m - 1) continue;
                const int c2 = p[j], d2 = p[(j + 1) % m];
                if (Beruehren(y, z, a, b, c2, d2))
                    return melde("Kanten %d-%d und %d-%d des Umrisses schneiden sich", a + 1, b + 1, c2 + 1, d2 + 1);
            }
        }
    }
    // The cell: inside the contour, its edges clear of the contour's.
    for (size_t r = 1; r < ringe.size(); ++r) {
        const std::vector<int>& p = ringe[r].punkte;
        const std::vector<int>& q = ringe[0].punkte;
        for (size_t i = 0; i < p.size(); ++i)
            for (size_t j = 0; j < q.size(); ++j) {
                const int a = p[i], b = p[(i + 1) % p.size()], c = q[j], d = q[(j + 1) % q.size()];
                if (Beruehren(y, z, a, b, c, d))
                    return melde("Kanten %d-%d und %d-%d des Umrisses schneiden sich", a + 1, b + 1, c + 1, d + 1);
            }
        std::vector<double> qy, qz;
        for (int i : q) qy.push_back(y[i]), qz.push_back(z[i]);
        if (Point_In_Polygon(qy.data(), qz.data(), (int)q.size(), y[p[0]], z[p[0]]) != 1)
            return melde("Hohlraum (Punkt %d) liegt außerhalb des Umrisses", p[0] + 1);
    }
    return 0;
}

int Find_Steg_Fehler(const double* y, const double* z, double z_oben, double z_unten, char* text, size_t groesse)
{
    auto melde = [&](const char* format, auto... werte) {
        if (text && groesse > 0) crt_snprintf(text, groesse, format, werte...);
        return 1;
    };
    for (int i = 0; i < 4; ++i) {
        if (!std::isfinite(y[i]) || !std::isfinite(z[i])) return melde("Punkt %d ist keine endliche Zahl", i + 1);
        if (z[i] < z_oben - kUmrissTol || z[i] > z_unten + kUmrissTol)
            return melde("Punkt %d (y = %.1lf cm, z = %.1lf cm) liegt außerhalb der Höhe des Querschnitts", i + 1,
                         y[i], z[i]);
    }
    // The top corners 1 and 2 above the bottom corners 3 and 4.
    for (int o = 0; o < 2; ++o)
        for (int u = 2; u < 4; ++u)
            if (z[u] - z[o] < 1.0)
                return melde("Punkt %d (z = %.1lf cm) liegt nicht unter Punkt %d (z = %.1lf cm)", u + 1, z[u], o + 1, z[o]);
    char grund[160];
    if (Find_Umriss_Fehler(-1, y, z, 4, grund, sizeof grund)) return melde("%s", grund);
    return 0;
}
