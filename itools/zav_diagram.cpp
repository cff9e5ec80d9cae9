// Value diagrams of the listing graphics: a curve over equally spaced or given coordinates with
// its filled area, value axis, label and title.
#include "itools/zav_diagram.h"

#include <cmath>

#include "itools/geo_plane.h"
#include "platform/msvcrt/msvcrt.h"
#include "itools/tool_strings.h"
#include "itools/zav_grafik.h"

namespace {

// Draws a value curve with its closed area, value axis, ticks and texts into the current graphics
// block. Both public functions check their arguments, open a group, fill c.y with the positions up
// the box and let Build_Curve work out scale, range, kind and the x side. Draw_Curve_And_Axes and
// Label_X then read that Curve and choose their places by its range and kind. The y entries must
// be set before Build_Curve, which copies the first and last of them to the closing points.
// Pattern, line width and text angle are shared drawing state, so the order of the settings
// matters.
constexpr double PI = 3.141592653589793;
constexpr double EPS = 0.00001;

// Where the value range lies relative to 0; this decides the closing edge of the area, the side of
// the value axis and the direction in which ticks are counted.
enum Kind { KIND_POSITIVE, KIND_NEGATIVE, KIND_MIXED, KIND_ZERO };

ZavGrafikState& S()
{
    return *Get_Zav_GrafikState();
}

bool Empty(const char* t)
{
    return t == nullptr || t[0] == '\0';
}

// Curve and closing points of one diagram: x[0] and x[n+1] on the zero line.
struct Curve {
    double x[ZAV_DIAGRAM_MAX_VALUES + 2];
    double y[ZAV_DIAGRAM_MAX_VALUES + 2];
    // s is the value range, k the drawing units per value unit and w the drawn width s * k.
    double vmin, vmax, s, k, w;
    Kind kind;
};

// Value range and kind from a working copy of the values (equal values get
// their first and last entry set to 0, so the curve closes on the zero line),
// then the curve points from x origin xb and x end x2; y[1..n] set by the caller.
void Build_Curve(Curve* c, const double* values, int n, double xb, double x2)
{
    // The ends may be zeroed below, hence the copy. n must not exceed the array size, which the
    // callers check.
    double v[ZAV_DIAGRAM_MAX_VALUES] = {};
    for (int i = 0; i < n; i++) v[i] = values[i];
    double vmax = v[0], vmin = v[0];
    for (int i = 1; i < n; i++) {
        if (v[i] > vmax) vmax = v[i];
        if (v[i] < vmin) vmin = v[i];
    }
    double s = vmax - vmin;
    // Equal values would give no range to scale by. 5, 5, 5 becomes 0, 5, 0 with vmin 0, vmax 5
    // and s 5; if the values are 0 as well, s stays 0.
    if (s > -EPS && s < EPS) {
        v[0] = 0.0;
        v[n - 1] = 0.0;
        if (vmax > 0) {
            vmin = 0.0;
            s = vmax;
        } else if (vmin < 0) {
            vmax = 0.0;
            s = -vmin;
        }
    }
    Kind kind;
    if (vmin >= 0 && vmax > 0)
        kind = KIND_POSITIVE;
    else if (vmax <= 0 && vmin < 0)
        kind = KIND_NEGATIVE;
    else if (vmin < 0 && vmax > 0)
        kind = KIND_MIXED;
    else
        kind = KIND_ZERO;

    double k, w;
    // A range near 0 must not be used as a divisor; k = 1 then keeps the points finite, at or next
    // to xb.
    if (std::fabs(s) >= EPS) {
        k = (x2 - xb) / s;
        w = s * k;
    } else {
        k = 1.0;
        w = s;
    }
    for (int i = 1; i <= n; i++) c->x[i] = xb + (v[i - 1] - vmin) * k;
    double zero_x;
    // Values from -2 to 6 between xb = 1 and x2 = 5 give k = 0.5, so zero falls at 1 + 0.5 * 2 =
    // 2. A positive range closes on the left edge, the place of vmin, a negative one on the right
    // edge, the place of vmax.
    switch (kind) {
    case KIND_POSITIVE: zero_x = xb; break;
    case KIND_MIXED: zero_x = xb - k * vmin; break;
    default: zero_x = x2; break;
    }
    c->x[0] = c->x[n + 1] = zero_x;
    c->y[0] = c->y[1];
    c->y[n + 1] = c->y[n];
    c->vmin = vmin;
    c->vmax = vmax;
    c->s = s;
    c->k = k;
    c->w = w;
    c->kind = kind;
}

void Line_Width(double w)
{
    Print_To_Stream(S().stream, " 6 %lf\n", w);
}

// Polygon, axes and the value axis with its ticks. left / right / bottom / top
// frame the curve; labels stand at top + label_gap.
void Draw_Curve_And_Axes(const Curve& c, int n, double left, double right, double bottom,
                         double top, double label_gap, double h)
{
    ZavGrafikState& g = S();
    if (c.s > EPS) {
        Fill_Zav_Polygon(n + 2, c.x, c.y);
        Draw_Zav_Polygon(n + 2, c.x, c.y);
    }
    Line_Width(0.04);
    double zero_x = left - c.k * c.vmin;
    double axis_x = c.vmin >= 0 ? left : (c.kind == KIND_NEGATIVE ? right : zero_x);
    Draw_Zav_Line(axis_x, bottom, axis_x, top);
    Draw_Zav_Line(left, top, left + c.w, top);
    Line_Width(0.01);

    // The tick step is half the range, cut to its leading digit. A range of 50 gives 25, then 2.5
    // with e = 1 and unit 10, so t is 20; counted from 0, the ticks are 20 and 40.
    double half = c.s / 2;
    double unit = 1.0;
    char format[16] = "%.0lf";
    if (half > 10) {
        int e = 0;
        while (half > 10 && e < 10000) {
            half /= 10;
            e++;
        }
        unit = std::pow(10.0, e);
    } else if (half < 1 && half > 0.0000001) {
        // Small ranges need decimals in the labels too: 0.5 gives 0.25, then 2.5 with e = 1, so t
        // is 0.2 and the format becomes "%.1lf".
        int e = 0;
        while (half < 1 && e < 1000) {
            half *= 10;
            e++;
        }
        unit = std::pow(10.0, -e);
        crt_snprintf(format, sizeof format, "%%.%dlf", e);
    }
    Set_Zav_TextAngle(0.0);
    Print_To_Stream(g.stream, " 8 %d\n", 6);
    Print_To_Stream(g.stream, " 13 %lf\n", 0.8 * h);
    // The 0.0001 lifts a half that rounding left just under a whole number: 1.99999 counts as 2,
    // not 1.
    double t = (int)(half + 0.0001) * unit;
    if (c.s <= EPS || !(t > 0)) return;

    double label_y = top + label_gap;
    auto tick = [&](double v) {
        double x = left + (v - c.vmin) * c.k;
        Draw_Zav_Line(x, top - 0.06, x, top + 0.06);
        char text[64];
        crt_snprintf(text, sizeof text, format, v);
        Draw_Zav_Text(x, label_y, text);
    };
    // Multiples of t up to (down to) the end of the range, within rounding.
    const double slack = 1e-9 * t;
    auto upwards = [&] {
        // Multiples below the range are passed over: for 30 to 70 the step is 20, so 20 is skipped
        // and 40 and 60 get ticks.
        for (int j = 1; j * t <= c.vmax + slack; j++)
            if (j * t > c.vmin) tick(j * t);
    };
    auto downwards = [&] {
        for (int j = 1; -j * t >= c.vmin - slack; j++) tick(-j * t);
    };
    switch (c.kind) {
    case KIND_POSITIVE: upwards(); break;
    case KIND_NEGATIVE: downwards(); break;
    case KIND_MIXED:
        // Both loops start one step away from 0, so the zero label is written here; the value axis
        // itself marks the place.
        Draw_Zav_Text(zero_x, label_y, "0");
        downwards();
        upwards();
        break;
    case KIND_ZERO: break;
    }
}

// x of the axis label beside the curve.
double Label_X(const Curve& c, double left, double right, double h)
{
    // Follows the side chosen for the value axis and moves outwards by 0.8 h plus a small gap.
    if (c.vmin >= 0) return left - 0.8 * h - 0.04;
    if (c.kind == KIND_NEGATIVE) return right + 0.04 + 0.8 * h;
    return left - c.k * c.vmin - 0.8 * h - 0.04;
}

void Write_Label_Style()
{
    ZavGrafikState& g = S();
    Print_To_Stream(g.stream, " 7 %d\n", 7);
    Set_Zav_FillPattern(0);
    Print_To_Stream(g.stream, " 23 %d %d\n", 1, 0);
}

}  // namespace

int Draw_Zav_Diagram(double x1, double y1, double x2, double y2, double c0, double c1,
                     const double* values, int n, const char* label, const char* title,
                     double h)
{
    // Reserves 1.3 h for the title, whose point at 0.95 h below the new edge lies 0.35 h above the
    // given one.
    if (!Empty(title)) y1 += 1.3 * h;
    double xb = x1 + h - 0.04;
    // Refusing before Begin_Zav_Group keeps the output untouched. n >= 2 also prevents a division
    // by zero in dy, the upper limit protects the fixed arrays, and c0 and c1 serve for this check
    // alone.
    if (values == nullptr || c1 - c0 < 0.1 || x2 - xb < 0.1 || y2 - y1 < 0.1 || n < 2 ||
        n > ZAV_DIAGRAM_MAX_VALUES)
        return 0;

    Begin_Zav_Group();
    Curve c;
    double dy = (y2 - y1) / (n - 1);
    for (int i = 1; i <= n; i++) c.y[i] = y1 + (i - 1) * dy;
    Set_Zav_FillPattern(11);
    Line_Width(0.015);
    Build_Curve(&c, values, n, xb, x2);
    Draw_Curve_And_Axes(c, n, xb, x2, y1, y2, 0.4 * h + 0.08, h);

    Write_Label_Style();
    Draw_Zav_Text_Vertical(Label_X(c, xb, x2, h), (y1 + y2) / 2, label ? label : "");
    if (!Empty(title)) Draw_Zav_Text_Horizontal((xb + x2) / 2, y1 - 0.95 * h, title);
    End_Zav_Group();
    return 1;
}

int Draw_Zav_Diagram_Points(double x1, double y1, double x2, double y2,
                            const double* coordinates, const double* values, int n,
                            const char* label, const char* title, double h)
{
    if (n < 1 || coordinates == nullptr || values == nullptr) return 0;
    if (!Empty(title)) y1 += 1.3 * h;
    if (n > ZAV_DIAGRAM_MAX_VALUES) return 0;
    // The coordinates need not be sorted for the span, but the curve joins the points in the order
    // given.
    double cmin = coordinates[0], cmax = coordinates[0];
    for (int i = 1; i < n; i++) {
        if (coordinates[i] < cmin) cmin = coordinates[i];
        if (coordinates[i] > cmax) cmax = coordinates[i];
    }
    double span = cmax - cmin;
    double xb = x1 + h - 0.04;
    if (span < 0.1 || x2 - xb < 0.1 || y2 - y1 < 0.1 || n < 2) return 0;

    ZavGrafikState& g = S();
    Begin_Zav_Group();
    Curve c;
    for (int i = 1; i <= n; i++) c.y[i] = y1 + coordinates[i - 1] * (y2 - y1) / span;
    Set_Zav_FillPattern(11);
    Line_Width(0.015);
    Build_Curve(&c, values, n, xb, x2);
    double xmin, ymin, xmax, ymax;
    // The frame is taken from the points because a coordinate range that does not begin at 0
    // shifts the curve away from y1. n + 2 includes the closing points, so the closing edge counts
    // as well.
    Calc_Bounding_Box(n + 2, c.x, c.y, &xmin, &ymin, &xmax, &ymax);
    Draw_Curve_And_Axes(c, n, xmin, xmax, ymin, ymax, 0.4 * h + 0.02 + 0.06, h);

    Write_Label_Style();
    // The tick labels left the text height at 0.8 h. The angle is turned for the axis label and
    // must be back at 0 for the title.
    Print_To_Stream(g.stream, " 13 %lf\n", h);
    Set_Zav_TextAngle(PI / 2);
    Draw_Zav_Text(Label_X(c, xmin, xmax, h), (ymin + ymax) / 2, label ? label : "");
    Set_Zav_TextAngle(0.0);
    if (!Empty(title)) Draw_Zav_Text((xmin + xmax) / 2, ymin - 0.95 * h, title);
    End_Zav_Group();
    return 1;
}
