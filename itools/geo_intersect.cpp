// Intersection points of lines, segments, rays, circles and polylines, the slope-form helpers and
// the tracked output arrays the operations fill.
#include "itools/geo_intersect.h"

#include <cmath>
#include <vector>

#include "itools/geo_internal.h"
#include "itools/geo_plane.h"
#include "juvlib/juv_heap.h"
#include "itools/tool_alloc.h"
#include "itools/tool_strings.h"

// ---- output arrays ------------------------------------------------------------

namespace {

// Both arrays always change together and through the caller's own pointers, so these stay valid
// after a move. The capacity passed is never 0: an empty result is released in Geo_Output_Finish
// instead.
void Geo_Output_Resize(GeoOutput* out, int capacity)
{
    size_t bytes = static_cast<size_t>(capacity) * sizeof(double);
    *out->x = static_cast<double*>(
        Check_Allocated(JUVRealloc(__FILE__, __LINE__, out->func, *out->x, bytes)));
    *out->y = static_cast<double*>(
        Check_Allocated(JUVRealloc(__FILE__, __LINE__, out->func, *out->y, bytes)));
    out->capacity = capacity;
}

// Points of the straight intersections: into grown arrays or fixed ones.
struct PointSink {
    // Decides the mode: when set, fx and fy are unused; when null, points go to the caller's
    // arrays.
    GeoOutput* grow;  // null for caller arrays
    double* fx;
    double* fy;
    int count;
};

// The fixed arrays carry no size, so the room needed follows from the limit of the loop that fills
// them. In the growing mode this count runs in step with the one in GeoOutput.
void Sink_Add(PointSink* s, double x, double y)
{
    if (s->grow != nullptr) {
        Geo_Output_Add(s->grow, x, y);
    } else {
        s->fx[s->count] = x;
        s->fy[s->count] = y;
    }
    ++s->count;
}

// Reads a stored point back from whichever array is in use; the grown array is reached through the
// caller's pointer because a resize may have moved it.
double Sink_X(const PointSink* s, int i)
{
    return s->grow != nullptr ? (*s->grow->x)[i] : s->fx[i];
}

double Sink_Y(const PointSink* s, int i)
{
    return s->grow != nullptr ? (*s->grow->y)[i] : s->fy[i];
}

// A closed polyline has one edge more than an open one; a single point has 0 edges when open and
// one of zero length when closed.
inline int Edge_Count(int n, int closed)
{
    if (n < 1) return 0;
    return closed ? n : n - 1;
}

// Largest of the values and 1000, times 1000: the reach of a ray.
double Ray_Length(const double* v, int count)
{
    // The starting value sets a minimum reach of 1e6; a largest coordinate of 5000 gives 5e6.
    double m = 1000.0;
    for (int i = 0; i < count; ++i)
        if (v[i] > m) m = v[i];
    return 1000.0 * m;
}

// Treats the polyline as open. End points of edges count, so a vertex on the circle is reported by
// both of its edges.
int Polyline_Circle_Into(PointSink* sink, int n, const double* x, const double* y, double cx,
                         double cy, double r, int stop_at)
{
    for (int i = 1; i < n; ++i) {
        double sx[2] = {x[i - 1], x[i]}, sy[2] = {y[i - 1], y[i]};
        double px[2], py[2];
        int k = Intersect_Segment_Circle(cx, cy, r, sx, sy, px, py);
        for (int j = 0; j < k; ++j) Sink_Add(sink, px[j], py[j]);
        // Checked after a whole edge, which may add two points: from 9 the count can pass a
        // stop_at of 10 and end at 11. Zero means no stop.
        if (stop_at > 0 && sink->count >= stop_at) break;
    }
    return sink->count;
}

// Intersects the endless line with each edge, in the order of the edges. An edge gives at most one
// point and the limit is tested before each, so the count never exceeds it.
int Polyline_Line_Into(PointSink* sink, int n, const double* x, const double* y, int closed,
                       const double lx[2], const double ly[2], int same_decimals, int limit)
{
    GeoSlopeLine line = Geo_Slope_Line(lx[0], ly[0], lx[1], ly[1]);
    int edges = Edge_Count(n, closed);
    for (int i = 0; i < edges; ++i) {
        if (limit > 0 && sink->count >= limit) break;
        int j = i + 1 < n ? i + 1 : 0;
        GeoSlopeLine edge = Geo_Slope_Line(x[i], y[i], x[j], y[j]);
        if (Geo_Slopes_Parallel(&edge, &line)) continue;
        double px, py;
        Geo_Slope_Meet(&edge, &line, &px, &py);
        // The meeting point belongs to the endless lines; it counts only within the edge's own
        // extent.
        if (!Geo_Within_Decimals(px, x[i], x[j], 8) || !Geo_Within_Decimals(py, y[i], y[j], 8))
            continue;
        int last = sink->count - 1;
        // A line through a vertex meets both edges there, and the second hit is dropped. Only the
        // last stored point is compared, so a hit at vertex 0 of a closed polyline can return with
        // the last edge.
        if (last >= 0 && Geo_Same_Point(px, py, Sink_X(sink, last), Sink_Y(sink, last),
                                        same_decimals))
            continue;
        Sink_Add(sink, px, py);
    }
    return sink->count;
}

// Unlike the version for lines, this keeps repeated points: a segment through a vertex yields one
// point for each of the two edges.
int Polyline_Segment_Into(PointSink* sink, int n, const double* x, const double* y, int closed,
                          double x1, double y1, double x2, double y2, int limit)
{
    int edges = Edge_Count(n, closed);
    for (int i = 0; i < edges; ++i) {
        if (limit > 0 && sink->count >= limit) break;
        int j = i + 1 < n ? i + 1 : 0;
        double px, py;
        if (Intersect_Segments(x[i], y[i], x[j], y[j], x1, y1, x2, y2, &px, &py))
            Sink_Add(sink, px, py);
    }
    return sink->count;
}

}  // namespace

// The arrays passed in must be null or come from the tracked heap, since they are resized or
// freed. With capacity 0 they stay untouched until the first point or Geo_Output_Finish.
void Geo_Output_Begin(GeoOutput* out, double** x, double** y, int capacity, const char* func)
{
    out->x = x;
    out->y = y;
    out->count = 0;
    out->capacity = 0;
    out->func = func;
    if (capacity > 0) Geo_Output_Resize(out, capacity);
}

void Geo_Output_Add(GeoOutput* out, double x, double y)
{
    // Starting from nothing the capacity grows 10, 30, 70 and so on; the added 10 is what gets it
    // off 0.
    if (out->count >= out->capacity) Geo_Output_Resize(out, out->capacity * 2 + 10);
    (*out->x)[out->count] = x;
    (*out->y)[out->count] = y;
    ++out->count;
}

int Geo_Output_Finish(GeoOutput* out)
{
    // An empty result leaves null pointers, also when the caller passed in an array from an
    // earlier call.
    if (out->count == 0) {
        Free_And_Null(out->x);
        Free_And_Null(out->y);
        out->capacity = 0;
        return 0;
    }
    // Trims to the exact count, so the caller gets no spare room to append into.
    if (out->count != out->capacity) Geo_Output_Resize(out, out->count);
    return out->count;
}

// ---- slope forms and tolerances ---------------------------------------------------

GeoSlopeLine Geo_Slope_Line(double xa, double ya, double xb, double yb)
{
    // The line through two points as y = m * x + b, with a separate form for vertical ones; x
    // keeps the first point for that case.
    GeoSlopeLine l;
    l.x = xa;
    // Two equal points also fall in here and are treated as a vertical line.
    if (fabs(xa - xb) < GEO_VERTICAL_TOL) {
        l.vertical = 1;
        // Two vertical lines differ by 0 and so test as parallel, while an ordinary slope is far
        // away from this value. b has no meaning here.
        l.m = 1e100;
        l.b = 0.0;
    } else {
        l.vertical = 0;
        l.m = (yb - ya) / (xb - xa);
        l.b = ya - xa * l.m;
    }
    return l;
}

// Compares slopes, not angles, with an absolute tolerance. It has to be asked before
// Geo_Slope_Meet.
int Geo_Slopes_Parallel(const GeoSlopeLine* l1, const GeoSlopeLine* l2)
{
    return fabs(l1->m - l2->m) < GEO_VERTICAL_TOL ? 1 : 0;
}

void Geo_Slope_Meet(const GeoSlopeLine* l1, const GeoSlopeLine* l2, double* x, double* y)
{
    // Requires lines that are not parallel, so at most one is vertical and the last branch does
    // not divide by 0. Example: y = 2x and y = 6 - x give x = 6 / 3 = 2 and y = 4.
    if (l1->vertical) {
        *x = l1->x;
        *y = l2->m * l1->x + l2->b;
    } else if (l2->vertical) {
        *x = l2->x;
        *y = l1->m * l2->x + l1->b;
    } else {
        *x = (l2->b - l1->b) / (l1->m - l2->m);
        *y = l1->b + *x * l1->m;
    }
}

int Geo_Within_Decimals(double v, double a, double b, int k)
{
    // The limits may come in either order, hence two tests. Both ends are included up to the
    // rounding: with k = 5, 10.000004 still lies within 0..10, 10.000006 does not.
    if (Round_Decimals(a - v, k) <= 0.0 && Round_Decimals(v - b, k) <= 0.0) return 1;
    if (Round_Decimals(b - v, k) <= 0.0 && Round_Decimals(v - a, k) <= 0.0) return 1;
    return 0;
}

int Geo_Same_Point(double x1, double y1, double x2, double y2, int k)
{
    // The difference is rounded, not each coordinate, so two close points on either side of a
    // rounding step still match.
    return Round_Decimals(x1 - x2, k) == 0.0 && Round_Decimals(y1 - y2, k) == 0.0 ? 1 : 0;
}

// ---- lines and segments -----------------------------------------------------------

int Intersect_Lines_By_Slope(double x1, double y1, double x2, double y2, double x3, double y3,
                             double x4, double y4, double* x, double* y)
{
    // The result is reversed compared with the other functions: 1 means parallel, with the point
    // set to (0,0), and 0 means that a point was found.
    GeoSlopeLine l1 = Geo_Slope_Line(x1, y1, x2, y2);
    GeoSlopeLine l2 = Geo_Slope_Line(x3, y3, x4, y4);
    if (Geo_Slopes_Parallel(&l1, &l2)) {
        *x = *y = 0.0;
        return 1;
    }
    Geo_Slope_Meet(&l1, &l2, x, y);
    return 0;
}

int Intersect_Segments(double x1, double y1, double x2, double y2, double x3, double y3,
                       double x4, double y4, double* x, double* y)
{
    // Parallel segments give 0 even when they overlap.
    if (Intersect_Lines_By_Slope(x1, y1, x2, y2, x3, y3, x4, y4, x, y)) return 0;
    // Both coordinates are tested on both segments, because a vertical or horizontal one has no
    // extent in one of them. On 0 the outputs can still hold the meeting point of the endless
    // lines.
    return Geo_Within_Decimals(*x, x1, x2, 5) && Geo_Within_Decimals(*y, y1, y2, 5) &&
                   Geo_Within_Decimals(*x, x3, x4, 5) && Geo_Within_Decimals(*y, y3, y4, 5)
               ? 1
               : 0;
}

int Intersect_Ray_Segment(double x1, double y1, double x2, double y2, double x3, double y3,
                          double x4, double y4, double* x, double* y)
{
    const double v[8] = {x1, y1, x2, y2, x3, y3, x4, y4};
    double ex, ey;
    // The ray becomes a segment from its start to a far point in its direction, so the test for
    // segments, with its tolerance of 5 decimals, can be reused.
    Point_Along_Line(x1, y1, x2, y2, Ray_Length(v, 8), 0, &ex, &ey);
    return Intersect_Segments(x1, y1, ex, ey, x3, y3, x4, y4, x, y);
}

int Intersect_Line_Segment(double* x, double* y, const double xa[2], const double ya[2],
                           const double xb[2], const double yb[2])
{
    // For parallel lines the distance of one segment end decides: 2 when the segment lies on the
    // line, 0 otherwise. The outputs are (0,0) in both cases.
    if (Intersect_Lines_By_Slope(xa[0], ya[0], xa[1], ya[1], xb[0], yb[0], xb[1], yb[1], x, y)) {
        double d = Calc_Point_Line_Distance(xb[0], yb[0], xa[0], ya[0], xa[1], ya[1]);
        return Round_Decimals(d, 8) == 0.0 ? 2 : 0;
    }
    // Only the segment b limits the point; the line through a is endless.
    return Geo_Within_Decimals(*x, xb[0], xb[1], 8) && Geo_Within_Decimals(*y, yb[0], yb[1], 8)
               ? 1
               : 0;
}

int Calc_Parallel_Segment_Overlap(double x1, double y1, double x2, double y2, double x3,
                                  double y3, double x4, double y4, double* start_x,
                                  double* start_y, double* end_x, double* end_y)
{
    *start_x = *start_y = *end_x = *end_y = 0.0;
    if (x2 < x1) Swap_Doubles(&x1, &x2);
    if (y2 < y1) Swap_Doubles(&y1, &y2);
    if (x4 < x3) Swap_Doubles(&x3, &x4);
    if (y4 < y3) Swap_Doubles(&y3, &y4);
    GeoSlopeLine l1 = Geo_Slope_Line(x1, y1, x2, y2);
    GeoSlopeLine l2 = Geo_Slope_Line(x3, y3, x4, y4);
    if (!Geo_Slopes_Parallel(&l1, &l2)) return 0;

    int meet = 1;
    // The common range runs from the larger start to the smaller end, and touching counts.
    // Example: (0,5)-(10,5) and (4,5)-(15,5) share (4,5)-(10,5).
    double lo = x1 > x3 ? x1 : x3, hi = x2 < x4 ? x2 : x4;
    if (lo <= hi) {
        *start_x = lo;
        *end_x = hi;
    } else {
        // The y range is still evaluated, so after a result of 0 one axis may hold a range and the
        // other zeros.
        meet = 0;
    }
    // Horizontal segments have one y each: they meet only when it is the same.
    lo = y1 > y3 ? y1 : y3;
    hi = y2 < y4 ? y2 : y4;
    if (lo <= hi) {
        *start_y = lo;
        *end_y = hi;
    } else {
        meet = 0;
    }
    return meet;
}

// ---- circles ----------------------------------------------------------------------

int Intersect_Line_Circle(double cx, double cy, double r, const double x[2], const double y[2],
                          double xo[2], double yo[2])
{
    // In the frame of the line all its points have the same v, so D is the signed distance of the
    // centre from it and the hits differ only in u.
    GeoLineFrame f = Geo_Line_Frame(x[0], y[0], x[1], y[1]);
    double uc = Geo_Frame_U(&f, cx, cy), vc = Geo_Frame_V(&f, cx, cy);
    double vl = Geo_Frame_V(&f, x[0], y[0]);
    double D = vc - vl;
    // Here the outputs are not written.
    if (Round_Decimals(fabs(D) - r, 5) > 0.0) return 0;
    // A line that touches within 5 decimals gives one point, stored in both places.
    if (Round_Decimals(fabs(fabs(D) - r), 5) == 0.0) {
        Geo_Frame_To_World(&f, uc, vl, &xo[0], &yo[0]);
        xo[1] = xo[0];
        yo[1] = yo[0];
        return 1;
    }
    // Half the chord by Pythagoras: r = 5 and D = 3 give 4. The two tests above leave only abs(D)
    // below r, so the root is taken of a positive number.
    double w = sqrt(r * r - D * D);
    Geo_Frame_To_World(&f, uc - w, vl, &xo[0], &yo[0]);
    Geo_Frame_To_World(&f, uc + w, vl, &xo[1], &yo[1]);
    return 2;
}

int Intersect_Segment_Circle_Ex(double cx, double cy, double r, const double x[2],
                                const double y[2], int count_ends, double xo[2], double yo[2])
{
    xo[0] = xo[1] = yo[0] = yo[1] = 0.0;
    double px[2], py[2];
    // Less than 2 also covers the touching line, so a tangent segment counts as no hit.
    if (Intersect_Line_Circle(cx, cy, r, x, y, px, py) < 2) return 0;
    int k = 0;
    for (int i = 0; i < 2; ++i) {
        // The circle is met by the endless line; each of its two points must also lie on the
        // segment. Accepted points are packed from index 0, so a single hit is always the first
        // entry.
        if (!Geo_Within_Decimals(px[i], x[0], x[1], 5) || !Geo_Within_Decimals(py[i], y[0], y[1], 5))
            continue;
        // Either point is tested against both end points.
        if (!count_ends && (Geo_Same_Point(px[i], py[i], x[0], y[0], 5) ||
                            Geo_Same_Point(px[i], py[i], x[1], y[1], 5)))
            continue;
        xo[k] = px[i];
        yo[k] = py[i];
        ++k;
    }
    return k;
}

int Intersect_Segment_Circle(double cx, double cy, double r, const double x[2],
                             const double y[2], double xo[2], double yo[2])
{
    // The 1 lets hits at the segment's end points count.
    return Intersect_Segment_Circle_Ex(cx, cy, r, x, y, 1, xo, yo);
}

int Intersect_Ray_Circle(double cx, double cy, double r, const double x[2], const double y[2],
                         double xo[2], double yo[2])
{
    const double v[4] = {x[0], y[0], x[1], y[1]};
    double sx[2] = {x[0], 0.0}, sy[2] = {y[0], 0.0};
    // As in Intersect_Ray_Segment, a far point replaces the open end; a hit at the start of the
    // ray counts.
    Point_Along_Line(x[0], y[0], x[1], y[1], Ray_Length(v, 4), 0, &sx[1], &sy[1]);
    return Intersect_Segment_Circle(cx, cy, r, sx, sy, xo, yo);
}

// ---- polylines --------------------------------------------------------------------

int Intersect_Polyline_Circle(int n, const double* x, const double* y, double cx, double cy,
                              double r, double** xo, double** yo)
{
    GeoOutput out;
    // The number of hits is open here, up to two for each edge, so the arrays grow on demand.
    Geo_Output_Begin(&out, xo, yo, 0, "Intersect_Polyline_Circle");
    PointSink sink = {&out, nullptr, nullptr, 0};
    Polyline_Circle_Into(&sink, n, x, y, cx, cy, r, 0);
    return Geo_Output_Finish(&out);
}

int Intersect_Polyline_Circle_Fixed(int n, const double* x, const double* y, double cx,
                                    double cy, double r, double* xo, double* yo)
{
    PointSink sink = {nullptr, xo, yo, 0};
    // The stop at 10 is checked after each edge, so xo and yo need room for 11 points.
    return Polyline_Circle_Into(&sink, n, x, y, cx, cy, r, 10);
}

int Intersect_Polyline_Line(int n, const double* x, const double* y, int closed,
                            const double lx[2], const double ly[2], double** xo, double** yo)
{
    GeoOutput out;
    // One point per edge at most, so n places suffice and the arrays never grow during the search.
    Geo_Output_Begin(&out, xo, yo, n, "Intersect_Polyline_Line");
    PointSink sink = {&out, nullptr, nullptr, 0};
    Polyline_Line_Into(&sink, n, x, y, closed, lx, ly, 6, 0);
    return Geo_Output_Finish(&out);
}

int Intersect_Polyline_Line_Fixed(int n, const double* x, const double* y, int closed,
                                  const double lx[2], const double ly[2], double* xo, double* yo)
{
    PointSink sink = {nullptr, xo, yo, 0};
    // Repeated points are compared to 5 decimals here, against 6 in the growing version; the
    // arrays need room for 10 points.
    return Polyline_Line_Into(&sink, n, x, y, closed, lx, ly, 5, 10);
}

int Intersect_Polyline_Segment(int n, const double* x, const double* y, int closed, double x1,
                               double y1, double x2, double y2, double** xo, double** yo)
{
    GeoOutput out;
    Geo_Output_Begin(&out, xo, yo, n, "Intersect_Polyline_Segment");
    PointSink sink = {&out, nullptr, nullptr, 0};
    Polyline_Segment_Into(&sink, n, x, y, closed, x1, y1, x2, y2, 0);
    return Geo_Output_Finish(&out);
}

int Intersect_Polyline_Segment_Fixed(int n, const double* x, const double* y, int closed,
                                     double x1, double y1, double x2, double y2, double* xo,
                                     double* yo)
{
    PointSink sink = {nullptr, xo, yo, 0};
    // Stops at exactly 10 points, repeated vertex hits included.
    return Polyline_Segment_Into(&sink, n, x, y, closed, x1, y1, x2, y2, 10);
}

int Intersect_Polylines(int n1, const double* x1, const double* y1, int closed1, int n2,
                        const double* x2, const double* y2, int closed2, double** xo,
                        double** yo)
{
    GeoOutput out;
    Geo_Output_Begin(&out, xo, yo, 0, "Intersect_Polylines");
    // Scratch for the hits of one edge of the first polyline: each edge of the second gives at
    // most one, so n2 places are enough.
    std::vector<double> ex(n2 > 0 ? n2 : 0), ey(n2 > 0 ? n2 : 0);
    int edges = Edge_Count(n1, closed1);
    for (int i = 0; i < edges; ++i) {
        int j = i + 1 < n1 ? i + 1 : 0;
        PointSink edge = {nullptr, ex.data(), ey.data(), 0};
        // The output is ordered by the edges of the first polyline and, within one of them, by the
        // edges of the second, not by distance along the edge.
        int k = Polyline_Segment_Into(&edge, n2, x2, y2, closed2, x1[i], y1[i], x1[j], y1[j], 0);
        for (int p = 0; p < k; ++p) {
            // A vertex of the first polyline lying on the second ends one edge and starts the
            // next. The first hit is dropped when it equals the last stored point exactly; other
            // repeats stay.
            if (p == 0 && out.count > 0 && (*out.x)[out.count - 1] == ex[0] &&
                (*out.y)[out.count - 1] == ey[0])
                continue;
            Geo_Output_Add(&out, ex[p], ey[p]);
        }
    }
    return Geo_Output_Finish(&out);
}

int Count_Self_Intersections(int n, const double* x, const double* y, int closed)
{
    int edges = Edge_Count(n, closed);
    int count = 0;
    for (int i = 0; i < edges; ++i) {
        int i2 = i + 1 < n ? i + 1 : 0;
        // Starting at i + 1 tests each pair of edges once.
        for (int j = i + 1; j < edges; ++j) {
            int j2 = j + 1 < n ? j + 1 : 0;
            // Neighbouring edges share a vertex and would meet there without crossing; in a closed
            // polyline this includes the last and the first edge.
            if (j == i || j == i2 || j2 == i || j2 == i2) continue;
            double px, py;
            if (!Intersect_Segments(x[i], y[i], x[i2], y[i2], x[j], y[j], x[j2], y[j2], &px, &py))
                continue;
            // Meeting points at either end of edge i do not count. Example: the closed bow tie
            // (0,0), (10,10), (10,0), (0,10) gives 1, for the crossing at (5,5).
            if (Geo_Same_Point(px, py, x[i], y[i], 5) || Geo_Same_Point(px, py, x[i2], y[i2], 5))
                continue;
            ++count;
        }
    }
    return count;
}
