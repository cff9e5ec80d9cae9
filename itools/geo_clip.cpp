// Point in polygon, path length inside and overlap area of polygons, cutting a polygon by a line
// and in-place polygon editing (scaling, growing, offsetting, dropping vertices).
#include "itools/geo_clip.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "itools/geo_internal.h"
#include "itools/geo_intersect.h"
#include "itools/geo_plane.h"
#include "itools/geo_polygon.h"
#include "itools/tool_alloc.h"
#include "itools/tool_strings.h"

namespace {

// A ray through a vertex is replaced by a steeper one this many times at most.
const int kMaxRayRetries = 16;
// The value lies outside the results 0, 1 and 2, so the caller can tell a restart from an answer.
const int kRayRestart = -1;

// Wrapping to 0 closes the polygon without a repeated first point; with n = 1 the edge runs from
// the point to itself.
inline int Next(int i, int n)
{
    return i + 1 < n ? i + 1 : 0;
}

// A meeting point at an edge's end point, within the rounding of the meeting's computation (a
// ray through a vertex meets the two edges there a few units of the last place away from it).
inline bool At_Vertex(double mx, double my, double ex, double ey)
{
    // The tolerance grows with the coordinate: about 1e-9 near 0, about 1e-6 at 1000.
    return std::fabs(mx - ex) <= 1e-9 * (1.0 + std::fabs(ex)) && std::fabs(my - ey) <= 1e-9 * (1.0 + std::fabs(ey));
}

// One crossing count along the ray from P through (X, Y); kRayRestart when the
// ray meets an edge at one of its end points.
int Count_Ray_Crossings(int n, const double* x, const double* y, double px, double py, double X,
                        double Y)
{
    // The slope form describes an endless line, so each meeting point is filtered afterwards,
    // first to the edge's own extent and then to the part of the line ahead of P.
    GeoSlopeLine ray = Geo_Slope_Line(px, py, X, Y);
    int crossings = 0;
    int have_last = 0;
    double lx = 0.0, ly = 0.0;
    for (int i = 0; i < n; ++i) {
        int j = Next(i, n);
        GeoSlopeLine edge = Geo_Slope_Line(x[i], y[i], x[j], y[j]);
        // Must precede Geo_Slope_Meet, which divides by the difference of the slopes.
        if (Geo_Slopes_Parallel(&edge, &ray)) continue;
        double mx, my;
        Geo_Slope_Meet(&edge, &ray, &mx, &my);
        have_last = 1;
        lx = mx;
        ly = my;
        // At a vertex two edges meet the ray, so the parity would depend on rounding; no count is
        // given and the caller tilts the ray instead.
        if (At_Vertex(mx, my, x[i], y[i]) || At_Vertex(mx, my, x[j], y[j])) return kRayRestart;
        // Both ranges are needed, since a vertical edge is bounded only by its y range and a
        // horizontal one only by its x range.
        bool within_x = (x[i] <= mx && mx <= x[j]) || (x[j] <= mx && mx <= x[i]);
        bool within_y = (y[i] <= my && my <= y[j]) || (y[j] <= my && my <= y[i]);
        if (within_x && within_y) {
            if (Calc_Point_Line_Distance(px, py, x[i], y[i], x[j], y[j]) < GEO_VERTICAL_TOL)
                return 2;
            // Hits behind P are dropped. The target lies no lower than the polygon's maxima, so
            // for a point that can be inside the ray runs up and to the right.
            if (my >= py && mx >= px) ++crossings;
        }
    }
    if (have_last && px == lx && py == ly) return 2;
    return crossings % 2 == 1 ? 1 : 0;
}

// For a point whose rays keep meeting vertices: 2 within 1e-5 of an edge,
// else the parity of the edges crossed by the half-open horizontal ray to +x.
int Classify_Point_Fallback(int n, const double* x, const double* y, double px, double py)
{
    // First pass: distance to the nearest point of each edge. For the edge (0,0)-(10,0) and the
    // point (12,0), t = 1.2 is limited to 1 and the distance is 2, not 0 as it would be to the
    // endless line.
    for (int i = 0; i < n; ++i) {
        int j = Next(i, n);
        double dx = x[j] - x[i], dy = y[j] - y[i];
        double len2 = dx * dx + dy * dy;
        // An edge of zero length takes t = 0, which avoids the division and measures to its
        // vertex.
        double t = len2 > 0.0 ? ((px - x[i]) * dx + (py - y[i]) * dy) / len2 : 0.0;
        if (t < 0.0) t = 0.0;
        if (t > 1.0) t = 1.0;
        double ex = x[i] + t * dx - px, ey = y[i] + t * dy - py;
        if (sqrt(ex * ex + ey * ey) < GEO_VERTICAL_TOL) return 2;
    }
    bool inside = false;
    for (int i = 0; i < n; ++i) {
        int j = Next(i, n);
        // An edge counts only when exactly one end is above py. A vertex at the height of py
        // therefore counts once where the outline passes through and zero or two times at a tip,
        // and the division below never sees equal y values.
        if ((y[i] > py) != (y[j] > py)) {
            double xc = x[i] + (py - y[i]) * (x[j] - x[i]) / (y[j] - y[i]);
            if (xc > px) inside = !inside;
        }
    }
    return inside ? 1 : 0;
}

double Distance(double x1, double y1, double x2, double y2)
{
    double dx = x2 - x1, dy = y2 - y1;
    return sqrt(dx * dx + dy * dy);
}

}  // namespace

// ---- point in polygon -------------------------------------------------------------

int Classify_Point_In_Polygon(int n, const double* x, const double* y, double px, double py)
{
    // Tries the crossing count with ever steeper rays and falls back when all of them hit
    // vertices. Example: square 0..10 and P = (3,4) give the target (20,20); the ray leaves
    // through the top edge at x = 9.375, the only hit ahead of P, so the result is 1.
    if (n < 1) return 0;
    double max_x = x[0], max_y = y[0];
    for (int i = 1; i < n; ++i) {
        if (x[i] > max_x) max_x = x[i];
        if (y[i] > max_y) max_y = y[i];
    }
    // Doubling only values above 1 keeps the target from falling left of or below the polygon's
    // maxima, also when these are negative or small.
    double X = max_x > 1.0 ? 2.0 * max_x : 1.0;
    double Y = max_y > 1.0 ? 2.0 * max_y : 1.0;
    // A vertical ray stays vertical when Y grows: no retry can change it.
    bool vertical = fabs(px - X) < GEO_VERTICAL_TOL;
    // The first ray plus up to kMaxRayRetries steeper ones; an answer of any kind ends the loop.
    for (int attempt = 0; attempt <= kMaxRayRetries; ++attempt) {
        int r = Count_Ray_Crossings(n, x, y, px, py, X, Y);
        if (r != kRayRestart) return r;
        if (vertical) break;
        Y *= 2.0;
    }
    return Classify_Point_Fallback(n, x, y, px, py);
}

// Adds up, path edge by path edge, the stretches whose middle is not outside the polygon. Example:
// the edge (-5,5)-(15,5) across the square 0..10 is hit at distances 5 and 15 of 20; of the
// middles 2.5, 10 and 17.5 only the second is inside, which adds 10.
double Calc_Length_Inside_Polygon(int n, const double* x, const double* y, int m,
                                  const double* xb, const double* yb)
{
    double total = 0.0;
    double* hx = nullptr;
    double* hy = nullptr;
    std::vector<double> along;
    for (int k = 0; k < n; ++k) {
        // k = 0 handles the closing edge from the last point to the first.
        int p = k == 0 ? n - 1 : k - 1;
        double px = x[p], py = y[p], qx = x[k], qy = y[k];
        bool p_in = Classify_Point_In_Polygon(m, xb, yb, px, py) != 0;
        bool q_in = Classify_Point_In_Polygon(m, xb, yb, qx, qy) != 0;
        // The same two heap arrays are passed for every edge; each call resizes or releases them,
        // so only the last pair is freed after the loop.
        int c = Intersect_Polyline_Segment(m, xb, yb, 1, px, py, qx, qy, &hx, &hy);
        // The polygon's first and last edges share its vertex 0, and a path through it is reported
        // by both.
        if (c >= 2 && hx[c - 1] == hx[0] && hy[c - 1] == hy[0]) --c;
        // Without a meeting point the edge lies wholly on one side, so its end points decide.
        if (c == 0) {
            if (p_in && q_in) total += Distance(px, py, qx, qy);
            continue;
        }
        // Stretches between the meeting points sorted along the edge; each one
        // counts when its middle lies inside or on the outline (a path through
        // a vertex meets two edges there, which would upset an alternation).
        along.assign(1, 0.0);
        for (int i = 0; i < c; ++i) along.push_back(Distance(px, py, hx[i], hy[i]));
        double len = Distance(px, py, qx, qy);
        along.push_back(len);
        // The start 0 and the end len stay out of the sort, so they remain the outer limits.
        std::sort(along.begin() + 1, along.end() - 1);
        for (size_t i = 1; i < along.size(); ++i) {
            double a = along[i - 1], b = along[i];
            // Repeated hits give empty stretches, and a hit rounded slightly past the end gives a
            // negative one.
            if (b <= a) continue;
            double t = (a + b) / 2.0 / len;
            double mx = px + (qx - px) * t, my = py + (qy - py) * t;
            if (Classify_Point_In_Polygon(m, xb, yb, mx, my) != 0) total += b - a;
        }
    }
    Free_And_Null(&hx);
    Free_And_Null(&hy);
    return total;
}

// Lays a grid over the box that encloses both polygons and sums the cells whose centre is outside
// neither. The accuracy thus depends on the size of the whole box, not on that of the overlap.
int Calc_Polygon_Overlap_Sampled(int n1, const double* x1, const double* y1, int n2,
                                 const double* x2, const double* y2, double* area,
                                 double* width, double* height)
{
    *area = *width = *height = 0.0;
    // All three results are already 0 on the early returns.
    if (n1 < 1 || n2 < 1) return 0;
    double ax0, ay0, ax1, ay1, bx0, by0, bx1, by1;
    Calc_Bounding_Box(n1, x1, y1, &ax0, &ay0, &ax1, &ay1);
    Calc_Bounding_Box(n2, x2, y2, &bx0, &by0, &bx1, &by1);
    double min_x = std::min(ax0, bx0), min_y = std::min(ay0, by0);
    double w = std::max(ax1, bx1) - min_x, h = std::max(ay1, by1) - min_y;
    // A box without width or height holds no area (and would give no grid).
    if (!(w > 0.0) || !(h > 0.0)) return 0;

    int cols, rows;
    // The shorter side gets 100 cells and the longer one up to 200, nearly square until the cap. A
    // box of 10 by 15 gives 100 by 150 cells of 0.1; at 10 by 50 the rows stop at 200 and are 0.25
    // high.
    if (w <= h) {
        cols = 100;
        double v = floor(h * 100.0 / w + 0.5);
        rows = v > 200.0 ? 200 : static_cast<int>(v);
    } else {
        rows = 100;
        double v = floor(w * 100.0 / h + 0.5);
        cols = v > 200.0 ? 200 : static_cast<int>(v);
    }
    double cw = w / cols, ch = h / rows, cell = cw * ch;

    double sum = 0.0;
    double hx0 = 1e100, hy0 = 1e100, hx1 = -1e100, hy1 = -1e100;
    double cy = min_y + ch / 2.0;
    for (int r = 0; r < rows; ++r, cy += ch) {
        double cx = min_x + cw / 2.0;
        for (int c = 0; c < cols; ++c, cx += cw) {
            // A centre on the outline (2) counts as a hit; the second polygon is tested only after
            // a hit in the first.
            if (Classify_Point_In_Polygon(n1, x1, y1, cx, cy) == 0) continue;
            if (Classify_Point_In_Polygon(n2, x2, y2, cx, cy) == 0) continue;
            sum += cell;
            if (cx < hx0) hx0 = cx;
            if (cx > hx1) hx1 = cx;
            if (cy < hy0) hy0 = cy;
            if (cy > hy1) hy1 = cy;
        }
    }
    *area = sum;
    // The extent runs from centre to centre, so it is one cell smaller than the covered cells; a
    // single hit cell has an area but width and height 0.
    if (sum > 0.0) {
        *width = hx1 - hx0;
        *height = hy1 - hy0;
        return 1;
    }
    return 0;
}

// Costs as much as the sampled version, up to 20000 grid points with two classifications each.
double Calc_Polygon_Overlap_Area(int n1, const double* x1, const double* y1, int n2,
                                 const double* x2, const double* y2)
{
    double area, width, height;
    if (!Calc_Polygon_Overlap_Sampled(n1, x1, y1, n2, x2, y2, &area, &width, &height)) return 0.0;
    return area;
}

// ---- cutting by a line ------------------------------------------------------------

void Clip_Polygon_By_Line(int n, const double* x, const double* y, const double lx[2],
                          const double ly[2], int* count, double** xo, double** yo)
{
    GeoOutput out;
    // Every vertex and every edge gives at most one point.
    Geo_Output_Begin(&out, xo, yo, n > 0 ? 2 * n + 2 : 0, "Clip_Polygon_By_Line");
    GeoLineFrame f = Geo_Line_Frame(lx[0], ly[0], lx[1], ly[1]);
    GeoSlopeLine line = Geo_Slope_Line(lx[0], ly[0], lx[1], ly[1]);
    for (int i = 0; i < n; ++i) {
        // Positive on the left of the directed line, negative on the right.
        double side = f.c * (y[i] - ly[0]) - f.s * (x[i] - lx[0]);
        // A vertex on the line rounds to 0 and is not added here; its edges add it as their
        // meeting point, so it can appear twice. Example: the square 0..10 cut by (5,0)-(5,10)
        // gives (0,0), (5,0), (5,10), (0,10).
        if (Round_Decimals(side, 4) > 0.0) Geo_Output_Add(&out, x[i], y[i]);
        // The edge leaving vertex i comes right after the vertex, which keeps the output in
        // outline order.
        int j = Next(i, n);
        GeoSlopeLine edge = Geo_Slope_Line(x[i], y[i], x[j], y[j]);
        if (Geo_Slopes_Parallel(&edge, &line)) continue;
        double mx, my;
        Geo_Slope_Meet(&edge, &line, &mx, &my);
        if (Geo_Within_Decimals(mx, x[i], x[j], 8) && Geo_Within_Decimals(my, y[i], y[j], 8))
            Geo_Output_Add(&out, mx, my);
    }
    *count = Geo_Output_Finish(&out);
}

// ---- editing in place -------------------------------------------------------------

void Scale_Polygon_About_Centroid(int n, double* x, double* y, double factor)
{
    if (n < 1) return;
    double xs, ys;
    // The centroid is taken before any vertex moves; 1 leaves the polygon as it is, 0 collapses it
    // to the centroid and a negative factor mirrors it there.
    Calc_Polygon_Centroid(n, x, y, &xs, &ys);
    for (int i = 0; i < n; ++i) {
        x[i] = xs + (x[i] - xs) * factor;
        y[i] = ys + (y[i] - ys) * factor;
    }
}

void Grow_Polygon_About_Centroid(int n, double* x, double* y, double dx, double dy)
{
    if (n < 1) return;
    double xs, ys;
    Calc_Polygon_Centroid(n, x, y, &xs, &ys);
    for (int i = 0; i < n; ++i) {
        double u = x[i] - xs;
        // Each axis is treated alone, and a coordinate level with the centroid to 4 decimals stays
        // put. With dx >= 0 only one of the two tests applies: around 5, with dx = 2, 0 becomes -2
        // and 10 becomes 12.
        if (Round_Decimals(u, 4) < 0.0) u -= dx;
        if (Round_Decimals(u, 4) > 0.0) u += dx;
        x[i] = u + xs;
        double v = y[i] - ys;
        if (Round_Decimals(v, 4) < 0.0) v -= dy;
        if (Round_Decimals(v, 4) > 0.0) v += dy;
        y[i] = v + ys;
    }
}

void Offset_Polygon_Vertices(int n, double* x, double* y, double d)
{
    if (n < 1) return;
    double xs, ys;
    Calc_Polygon_Centroid(n, x, y, &xs, &ys);
    size_t bytes = static_cast<size_t>(n) * sizeof(double);
    double* cx = static_cast<double*>(Tool_Realloc(nullptr, bytes));
    double* cy = static_cast<double*>(Tool_Realloc(nullptr, bytes));
    // The work is done relative to the centroid, which is added back at the end.
    for (int i = 0; i < n; ++i) {
        x[i] -= xs;
        y[i] -= ys;
    }
    // The neighbours and the inside test need the outline before the move, while x and y are
    // overwritten vertex by vertex.
    memcpy(cx, x, bytes);
    memcpy(cy, y, bytes);
    for (int i = 0; i < n; ++i) {
        int p = i == 0 ? n - 1 : i - 1;
        int s = Next(i, n);
        double a1 = Calc_Line_Angle(cx[p], cy[p], cx[i], cy[i]);
        double a2 = Calc_Line_Angle(cx[s], cy[s], cx[i], cy[i]);
        double m = (a1 + a2) / 2.0;
        double ox = d * sin(m), oy = d * cos(m);
        // A trial step picks the direction: when it ends inside or on the outline, the vertex goes
        // the opposite way.
        if (Classify_Point_In_Polygon(n, cx, cy, cx[i] + ox, cy[i] + oy) != 0) {
            x[i] = cx[i] - ox;
            y[i] = cy[i] - oy;
        } else {
            x[i] = cx[i] + ox;
            y[i] = cy[i] + oy;
        }
    }
    for (int i = 0; i < n; ++i) {
        x[i] += xs;
        y[i] += ys;
    }
    Free_And_Null(&cx);
    Free_And_Null(&cy);
}

void Offset_Polyline(double* x, double* y, int k, double d)
{
    int n = k < 0 ? -k : k;
    // The upper limit keeps every index within the local arrays of 100.
    if (n < 2 || n > 99) return;
    bool closed = k > 0;
    int edges = closed ? n : n - 1;
    // Moved edges: from (ax, ay) to (bx, by).
    double ax[100], ay[100], bx[100], by[100];
    for (int e = 0; e < edges; ++e) {
        int j = Next(e, n);
        double dx = x[j] - x[e], dy = y[j] - y[e];
        double len = sqrt(dx * dx + dy * dy);
        double ox = 0.0, oy = 0.0;
        // An offset this small leaves the edges where they are, but the vertices are still
        // recomputed from them.
        if (fabs(d) >= GEO_VERTICAL_TOL) {
            if (len > 0.0) {
                // The left normal of unit length times d: the edge (0,0)-(10,0) with d = 2 moves
                // to y = 2. A counter-clockwise polygon therefore shrinks for positive d.
                ox = -dy / len * d;
                oy = dx / len * d;
            } else {
                // An edge without length has no normal; it is shifted along x, which avoids
                // dividing by 0.
                ox = d;
            }
        }
        ax[e] = x[e] + ox;
        ay[e] = y[e] + oy;
        bx[e] = x[j] + ox;
        by[e] = y[j] + oy;
    }
    // Vertex i lies where edge `in` ends and edge `out` starts.
    auto meet = [&](int in, int out, double* px, double* py) {
        // A result of 1 means parallel edges without a meeting point. The middle between the two
        // moved ends is used, which for edges in one straight line is the moved vertex itself.
        if (Intersect_Lines_By_Slope(ax[in], ay[in], bx[in], by[in], ax[out], ay[out], bx[out],
                                     by[out], px, py)) {
            *px = (bx[in] + ax[out]) / 2.0;
            *py = (by[in] + ay[out]) / 2.0;
        }
    };
    double nx[100], ny[100];
    for (int i = 1; i < n - 1; ++i) meet(i - 1, i, &nx[i], &ny[i]);
    // Vertex 0 joins the last edge to the first. An open polyline has no such edge pair, so its
    // two ends just move with their edges.
    if (closed) {
        meet(n - 1, 0, &nx[0], &ny[0]);
        meet(n - 2, n - 1, &nx[n - 1], &ny[n - 1]);
    } else {
        nx[0] = ax[0];
        ny[0] = ay[0];
        nx[n - 1] = bx[n - 2];
        ny[n - 1] = by[n - 2];
    }
    for (int i = 0; i < n; ++i) {
        x[i] = nx[i];
        y[i] = ny[i];
    }
}

int Remove_Reflex_Vertices(int n, double* x, double* y)
{
    if (n < 1) return 0;
    std::vector<char> keep(static_cast<size_t>(n));
    int kept = 0;
    // All vertices are judged on the original outline before any is moved. There is only one pass,
    // so turns that arise from the removal are not looked at again.
    for (int i = 0; i < n; ++i) {
        int a = i == 0 ? n - 1 : i - 1;
        int b = Next(i, n);
        // The cross product of the incoming and outgoing edge, positive for a left turn. The
        // vertices are thus expected counter-clockwise; a clockwise square has only negative turns
        // and gives 0.
        double turn = (x[i] - x[a]) * (y[b] - y[i]) - (y[i] - y[a]) * (x[b] - x[i]);
        keep[i] = turn >= 0.0;
        if (keep[i]) ++kept;
    }
    // With nothing to keep, the arrays stay unchanged although the result is 0.
    if (kept == 0) return 0;
    int k = 0;
    // k never passes i, so closing the gaps overwrites no vertex that is still to be read.
    for (int i = 0; i < n; ++i) {
        if (!keep[i]) continue;
        x[k] = x[i];
        y[k] = y[i];
        ++k;
    }
    return kept;
}

int Remove_Duplicate_Vertices(int n, double* x, double* y)
{
    if (n < 1) return 0;
    std::vector<char> keep(static_cast<size_t>(n));
    int kept = 0;
    for (int i = 0; i < n; ++i) {
        int j = Next(i, n);
        // Of a run of equal points the last one stays. The comparison wraps around, so a repeated
        // closing point goes too: (0,0), (0,0), (5,0), (0,0) becomes (0,0), (5,0). A single point
        // equals itself and gives 0.
        keep[i] = !Geo_Same_Point(x[i], y[i], x[j], y[j], 5);
        if (keep[i]) ++kept;
    }
    if (kept == 0) return 0;
    int k = 0;
    for (int i = 0; i < n; ++i) {
        if (!keep[i]) continue;
        x[k] = x[i];
        y[k] = y[i];
        ++k;
    }
    return kept;
}
