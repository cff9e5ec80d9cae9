// Axis diagrams of the listing graphics: the diagram record (init, copy, free) and its drawing.
#include "itools/zav_axis.h"

#include <cmath>
#include <cstring>

#include "itools/geo_plane.h"
#include "platform/msvcrt/msvcrt.h"
#include "itools/tool_alloc.h"
#include "itools/tool_strings.h"
#include "itools/zav_curves.h"
#include "itools/zav_grafik.h"

namespace {

// Returns n zeros owned by the caller; n must be positive, as both callers check first.
double* Alloc_Reals(int n)
{
    size_t bytes = static_cast<size_t>(n) * sizeof(double);
    double* p = static_cast<double*>(Tool_Realloc(nullptr, bytes));
    std::memset(p, 0, bytes);
    return p;
}

void Pen(int pen)
{
    Print_To_Stream(Get_Zav_GrafikState()->stream, " 4 %d\n", pen);
}

}  // namespace

// Overwrites the array pointers without freeing them, so a record that already owns arrays must go
// through Free_Zav_AxisDiagram first. A count of zero or less leaves both arrays null.
void Init_Zav_AxisDiagram(ZavAxisDiagram* d, int count)
{
    std::memset(d->name, 0, sizeof d->name);
    d->fill_pattern = 11;
    d->x1 = d->y1 = d->x2 = d->y2 = 0.0;
    d->parallel_line = 1;
    d->second_flag = 2;
    d->count = count;
    d->positions = nullptr;
    d->values = nullptr;
    if (count > 0) {
        d->positions = Alloc_Reals(count);
        d->values = Alloc_Reals(count);
    }
    d->value_scale = 1.0;
    d->label_offset = 0.3;
    d->decimals = 2;
    d->side = 1;
}

void Copy_Zav_AxisDiagram(ZavAxisDiagram* target, const ZavAxisDiagram* source)
{
    if (target == source) return;
    // The target keeps its own arrays across the assignment. Otherwise both records would point to
    // the arrays of the source and free them twice. The target must therefore be initialised
    // before the copy.
    double* positions = target->positions;
    double* values = target->values;
    *target = *source;
    std::memcpy(target->name, source->name, sizeof target->name);
    target->name[sizeof target->name - 1] = '\0';
    target->positions = positions;
    target->values = values;
    if (source->count > 0) {
        Copy_Double_Array(source->count, &target->positions, source->positions);
        Copy_Double_Array(source->count, &target->values, source->values);
    } else {
        Free_And_Null(&target->positions);
        Free_And_Null(&target->values);
    }
}

// The count stays as it was; Draw_Zav_AxisDiagram checks the pointers as well and draws nothing
// once they are null.
void Free_Zav_AxisDiagram(ZavAxisDiagram* d)
{
    Free_And_Null(&d->positions);
    Free_And_Null(&d->values);
}

void Draw_Zav_AxisDiagram(const ZavAxisDiagram* d)
{
    ZavGrafikState* g = Get_Zav_GrafikState();
    double sy = g->sy;
    double L = std::hypot(d->x2 - d->x1, d->y2 - d->y1);
    int n = d->count;
    // Lines shorter than 0.1 on paper and empty records end here, before anything is allocated.
    if (L * sy < 0.1 || n <= 0 || d->positions == nullptr || d->values == nullptr) return;

    double* X = Alloc_Reals(n + 2);
    double* Y = Alloc_Reals(n + 2);
    double* fx = Alloc_Reals(n);
    double* fy = Alloc_Reals(n);
    double* lx = Alloc_Reals(n);
    double* ly = Alloc_Reals(n);
    double o = d->label_offset / sy;

    // The polygon runs along the n value points, then to the second end and back to the first, so
    // the axis itself closes it.
    X[n] = d->x2;
    Y[n] = d->y2;
    X[n + 1] = d->x1;
    Y[n + 1] = d->y1;
    double a = Calc_Line_Angle(d->x1, d->y1, d->x2, d->y2);
    Transform_Points_To_Local(X + n, Y + n, 2, 0.0, 0.0, a, 1.0);
    double gs = d->side ? -1.0 : 1.0;
    for (int i = 0; i < n; i++) {
        // A position past the end is held at the end: 12 on an axis of length 10 becomes 10.
        double p = std::fmin(d->positions[i], L);
        fx[i] = X[n + 1] + p;
        fy[i] = Y[n + 1];
        X[i] = fx[i];
        // In the local frame the axis is horizontal and values are plain y offsets. With side set,
        // a value of 4 at value_scale 0.5 lies 2 below the axis.
        Y[i] = fy[i] + d->value_scale * gs * d->values[i];
        lx[i] = X[i];
        // The label moves further in the direction of its value, so with a positive value_scale it
        // stays clear of the filled area.
        ly[i] = d->values[i] > 0 ? Y[i] + gs * o : Y[i] - gs * o;
    }
    Transform_Points_To_Global(X, Y, n + 2, 0.0, 0.0, a, 1.0);
    Transform_Points_To_Global(fx, fy, n, 0.0, 0.0, a, 1.0);
    Transform_Points_To_Global(lx, ly, n, 0.0, 0.0, a, 1.0);

    Set_Zav_LineStyle(0);
    Pen(1);
    if (d->fill_pattern >= 0) Set_Zav_FillPattern(d->fill_pattern);
    Fill_Zav_Polygon(n + 2, X, Y);
    Draw_Zav_Polygon(n + 2, X, Y);

    // The limit keeps the format within its buffer; 2 decimals give "%.2f".
    int decimals = d->decimals < 0 ? 0 : (d->decimals > 15 ? 15 : d->decimals);
    char format[16];
    crt_snprintf(format, sizeof format, "%%.%df", decimals);
    double mark = 0.25 / sy;
    double previous = 0.0, slope = 0.0;
    for (int i = 0; i < n; i++) {
        // The last point has no next value and keeps the old slope, so it never counts as turning.
        if (i < n - 1) slope = d->values[i + 1] - d->values[i];
        Draw_Zav_Line(fx[i], fy[i], X[i], Y[i]);
        // A change of direction marks a peak or a low. For 1, 3, 2 the slopes are 2 and -1, so the
        // 3 is turning. On a flat top such as 1, 3, 3, 2 only the second 3 is.
        bool turning = (previous < 0 && slope >= 0) || (previous >= 0 && slope < 0);
        if (i == 0 || i == n - 1 || turning)
            Draw_Zav_Text_Horizontalf(lx[i], ly[i], 4, 4, format, d->values[i]);
        if (turning) {
            double mx = (fx[i] + X[i]) / 2, my = (fy[i] + Y[i]) / 2;
            Print_To_Stream(g->stream, " 20  0\n");
            Fill_Zav_Circle(mx, my, mark);
            Pen(1);
            Draw_Zav_Arc(mx, my, mark, 0.0, 360.0);
            // The sign is written after the filled circle so that it stays visible; zero counts as
            // plus.
            Draw_Zav_Text_Horizontalf(mx, my, 4, 4, "%c", d->values[i] >= 0 ? '+' : '-');
        }
        previous = slope;
    }

    Set_Zav_LineStyle(0);
    Pen(3);
    // The axis comes after the fill and the value lines, so they cannot cover it.
    Draw_Zav_Line(d->x1, d->y1, d->x2, d->y2);

    if (d->parallel_line) {
        double px[2] = {d->x1, d->x2}, py[2] = {d->y1, d->y2};
        Transform_Points_To_Local(px, py, 2, 0.0, 0.0, a, 1.0);
        // The shift is made in the local frame, where it is at right angles to the axis at any
        // angle. It goes the same way whatever side is set.
        py[0] -= 0.1 / sy;
        py[1] -= 0.1 / sy;
        Transform_Points_To_Global(px, py, 2, 0.0, 0.0, a, 1.0);
        Pen(1);
        Print_To_Stream(g->stream, " 38 %d %s %d\n", 2, "0.1 0.1", 0);
        Draw_Zav_Line(px[0], py[0], px[1], py[1]);
    }

    // The only exit after the allocations; a new return further up would have to free all six
    // arrays.
    Free_And_Null(&X);
    Free_And_Null(&Y);
    Free_And_Null(&fx);
    Free_And_Null(&fy);
    Free_And_Null(&lx);
    Free_And_Null(&ly);
}
