// Dimension lines of the listing graphics: single dimensions with their labels and units, and
// chains of dimensions over a row of points or a point array.
#include "itools/zav_dimension.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "itools/geo_plane.h"
#include "juvlib/juv_heap.h"
#include "juvlib/juv_ptrarray.h"
#include "platform/msvcrt/msvcrt.h"
#include "itools/tool_alloc.h"
#include "itools/tool_strings.h"
#include "itools/zav_curves.h"
#include "itools/zav_grafik.h"
#include "itools/zav_plotfile.h"

namespace {

// Draws dimension lines with their labels into the current graphics block. The unit writers turn a
// distance into a main text and a raised one, estimate from the text length how much room the
// label needs, and hand over to Draw_Zav_Dimension, which draws lines, marks and texts as one
// group. The chains put a row of points in order and call a unit writer for neighbouring pairs.
// The calls share g.alternation in the graphics state, so a run of short dimensions gets staggered
// labels and the order of the calls affects the result.
constexpr double PI = 3.141592653589793;
constexpr double SLASH = 0.5656854249492381;  // 0.4 sqrt 2
// Smallest usable unit, and also the distance below which the axis chain treats two points as one.
constexpr double UNIT_MIN = 0.00001;

ZavGrafikState& S()
{
    return *Get_Zav_GrafikState();
}

bool Text_Empty(const char* t)
{
    return t == nullptr || t[0] == '\0';
}

// Side and minimum length from a side code: -2 / 2 put a label wider than the
// value outside, centre it otherwise; other codes let short dimensions alternate.
void Choose_Side(int code, double width, double value, double unit, int* side, double* minimum)
{
    // width and value are both in label units; the minimum is multiplied by unit because it is
    // compared with a world length. With width 50 and value 25, code 2 gives side 1. A side other
    // than 0, or a minimum of 0, rules out the alternation in Draw_Zav_Dimension.
    if ((code == -2 || code == 2) && width > value) {
        *side = code == -2 ? -1 : 1;
        *minimum = 0.0;
    } else if (code == -2 || code == 2) {
        *side = 0;
        *minimum = 0.0;
    } else {
        *minimum = unit * width;
        *side = (code == -1 || code == 1) ? code : 0;
    }
}

// Stands at right angles to the dimension line, whose cosine and sine are c and s: 4 h towards the
// label, 2 h to the other side. Dividing by sx and sy turns paper lengths into world ones. On a
// horizontal line with h = 0.25 it reaches 1.0 towards +y and 0.5 towards -y on paper.
void Extension_Line(double x, double y, double c, double s, double h)
{
    ZavGrafikState& g = S();
    Draw_Zav_Line(x - 4 * s * h / g.sx, y + 4 * c * h / g.sy, x + 2 * s * h / g.sx,
                  y - 2 * c * h / g.sy);
}

// 0.075 is a paper size, so the world diameter shrinks as sx grows. The fill pattern has to be set
// by the caller.
void Dot_Mark(double x, double y)
{
    double d = 0.075 / S().sx;
    Fill_Zav_Circle(x, y, d);
    Draw_Zav_Arc(x, y, d, 0.0, 360.0);
}

// Lies at 45 degrees to the line. On a horizontal line the half length has the components 1.5 *
// 0.4 * h = 0.6 h along and across it.
void Slash_Mark(double x, double y, double a, double h)
{
    ZavGrafikState& g = S();
    double b = a + PI / 4;
    double dx = 1.5 * SLASH * h * std::cos(b) / g.sx;
    double dy = 1.5 * SLASH * h * std::sin(b) / g.sy;
    if (g.y_reversed) dy = -dy;
    Draw_Zav_Line(x - dx, y - dy, x + dx, y + dy);
}

// The dimension writer chosen by the unit name of a chain.
double Dimension_By_Unit(const char* unit_name, double x1, double y1, double x2, double y2,
                         double h, double unit, int side_code)
{
    // unit matters for "cm" alone, and the metre writer takes no side code, so its short
    // dimensions alternate. A null name falls through to metres.
    if (unit_name != nullptr && std::strcmp(unit_name, "cm") == 0)
        return Draw_Zav_Dimension_Scaled(x1, y1, x2, y2, h, unit, side_code);
    if (unit_name != nullptr && std::strcmp(unit_name, "mm") == 0)
        return Draw_Zav_Dimension_Decimal(x1, y1, x2, y2, h, side_code);
    return Draw_Zav_Dimension_Meter(x1, y1, x2, y2, h);
}

double* Point(JUVPtrArray* points, int i)
{
    return static_cast<double*>(Get_JUVPtrArray_Item(points, i));
}

// The array sort hands over the items themselves, so the argument points straight at {x, y}, where
// qsort would pass the address of the slot. The descending forms just swap the arguments.
int Compare_X_Ascending(const void* a, const void* b)
{
    double u = static_cast<const double*>(a)[0], v = static_cast<const double*>(b)[0];
    return u < v ? -1 : (u > v ? 1 : 0);
}
int Compare_X_Descending(const void* a, const void* b)
{
    return Compare_X_Ascending(b, a);
}
int Compare_Y_Ascending(const void* a, const void* b)
{
    double u = static_cast<const double*>(a)[1], v = static_cast<const double*>(b)[1];
    return u < v ? -1 : (u > v ? 1 : 0);
}
int Compare_Y_Descending(const void* a, const void* b)
{
    return Compare_Y_Ascending(b, a);
}

// Frees every item and empties the array.
void Release_Points(JUVPtrArray* points)
{
    // The items come from std::malloc in Add_Zav_Dimension_Point and must go back through
    // std::free before the array drops its pointers.
    for (int i = 0; i < points->count; i++) std::free(points->items[i]);
    Clear_JUVPtrArray(points);
}

}  // namespace

double Draw_Zav_Dimension(double x1, double y1, double x2, double y2, double h, const char* text,
                          const char* small_text, double minimum, int side)
{
    if (text == nullptr) text = "";
    // Rounded before the test: 0.006 counts as 0.01 and is drawn, while 0.004 returns here, before
    // a group is opened or the alternation changes.
    double length = Round_Decimals(std::hypot(x2 - x1, y2 - y1), 2);
    if (length < 0.01) return 0.0;

    ZavGrafikState& g = S();
    Begin_Zav_Group();
    double px[2] = {x1, x2}, py[2] = {y1, y2};
    // The block rotation is applied to the end points here and then cleared, so the angle below
    // already contains it and the drawing calls do not turn the figure a second time.
    Transform_Points_To_Local(px, py, 2, 0.0, 0.0, g.rotation, 1.0);
    x1 = px[0];
    y1 = py[0];
    x2 = px[1];
    y2 = py[1];
    g.rotation = 0.0;

    Print_To_Stream(g.stream, " 4 %d\n", 1);
    Print_To_Stream(g.stream, " 38 %d %s %d\n", 0, " ", 0);
    if (Is_Plot_File_Open()) {
        Set_Plot_Pen(1);
        Set_Plot_LineType(0);
    }

    double a = Calc_Line_Angle(x1, y1, x2, y2);
    double c = std::cos(a), s = std::sin(a);
    Draw_Zav_Line(x1 - c * h / g.sx, y1 - s * h / g.sy, x2 + c * h / g.sx, y2 + s * h / g.sy);

    // Bit 0 leaves out the extension line and mark at the first point, bit 1 those at the second,
    // and bit 3 selects dots. Mode 9 thus draws a dot at the second point only.
    int mode = g.dimension_mode;
    bool at_first = (mode & 1) == 0, at_second = (mode & 2) == 0;
    if (at_first) Extension_Line(x1, y1, c, s, h);
    if (at_second) Extension_Line(x2, y2, c, s, h);
    if (mode & 8) {
        Print_To_Stream(g.stream, " 20  0\n");
        if (at_first) Dot_Mark(x1, y1);
        if (at_second) Dot_Mark(x2, y2);
    } else {
        if (at_first) Slash_Mark(x1, y1, a, h);
        if (at_second) Slash_Mark(x2, y2, a, h);
    }

    Set_Zav_TextAngle(g.y_reversed ? a + PI : a);
    if (Is_Plot_File_Open()) Set_Plot_Font(2);
    double t = 2.1 * h;
    Print_To_Stream(g.stream, " 13 %lf\n", t);
    Print_To_Stream(g.stream, " 8 %d\n", 6);

    double f, result;
    // Successive short dimensions switch between two label distances so that neighbouring labels
    // do not run into one another. A dimension with enough room, or with a fixed side, resets the
    // switch. result is the extra distance over the normal 0.8.
    if (length < minimum && side == 0) {
        if (g.alternation == 0) {
            f = 2.8;
            result = 2.0;
            g.alternation = 1;
        } else {
            f = 4.0;
            result = 3.2;
            g.alternation = 0;
        }
    } else {
        g.alternation = 0;
        f = 0.8;
        result = 0.0;
    }
    // With h = 0.25 the label stands 0.4, 1.4 or 2.0 from the line on paper, for f = 0.8, 2.8 and
    // 4.0.
    double k = 2 * h * f / g.sy;

    // A character is reckoned as 2 h wide, so n * h is half the label. Shifting the centre by that
    // much beyond the end point brings the near end of the label to the point.
    double n = (double)std::strlen(text);
    double tx, ty;
    if (side == -1) {
        tx = x1 - s * k - c * n * h / g.sx;
        ty = y1 + c * k - s * n * h / g.sy;
    } else if (side == 1) {
        tx = x2 - s * k + c * n * h / g.sx;
        ty = y2 + c * k + s * n * h / g.sy;
    } else {
        tx = (x1 + x2) / 2 - s * k;
        ty = (y1 + y2) / 2 + c * k;
    }
    Draw_Zav_Text(tx, ty, text);

    if (!Text_Empty(small_text)) {
        Print_To_Stream(g.stream, " 13 %lf\n", 0.75 * t);
        // The raised text starts from the label centre and moves along and up in the turned
        // direction. For "25" with h = 0.25 and mirror 1, t is 0.525, so it moves 0.42 along and
        // about 0.13 up on paper.
        double along = 0.4 * g.mirror * n * t / g.sx;
        double up = 0.25 * t / g.sy;
        Draw_Zav_Text_Angled(tx - s * up + c * along, ty + c * up + s * along, small_text);
    }
    End_Zav_Group();
    return result;
}

double Draw_Zav_Dimension_Scaled(double x1, double y1, double x2, double y2, double h,
                                 double unit, int side_code)
{
    if (unit > -UNIT_MIN && unit < UNIT_MIN) return 0.0;
    // One decimal is kept and then reduced to halves. For a positive unit 24.2 gives "24", 24.3
    // gives "24" with a raised 5, and 24.8 gives "25". The 0.0001 keeps the cast from losing a
    // whole number to rounding.
    double v = Round_Decimals(std::hypot(x2 - x1, y2 - y1) / unit, 1);
    int i = (int)(v + 0.0001);
    double r = v - i;
    char small_text[32] = "";
    if (unit > 0) {
        if (r >= 0.74999) {
            v = Round_Decimals(v, 0);
            r = 0.0;
        } else if (r >= 0.25) {
            std::strcpy(small_text, "5");
        }
    } else {
        crt_snprintf(small_text, sizeof small_text, "%.0lf", 10 * r);
    }
    double m = v - r;
    char text[64];
    // From 100 on the text is divided by 100: 365.5 shows as "3.65" with a raised 5.
    if (m < 100)
        crt_snprintf(text, sizeof text, "%.0f", m);
    else
        crt_snprintf(text, sizeof text, "%.2f", 0.01 * m);

    // Dividing by the scale and the unit expresses the label width in the same units as m, as
    // Choose_Side expects.
    double width = 2 * h * (double)std::strlen(text) / (S().scale_max * std::fabs(unit));
    int side;
    double minimum;
    Choose_Side(side_code, width, m, unit, &side, &minimum);
    return Draw_Zav_Dimension(x1, y1, x2, y2, h, text, small_text, minimum, side);
}

double Draw_Zav_Dimension_Meter(double x1, double y1, double x2, double y2, double h)
{
    // Rounding to three decimals leaves whole tenths of a centimetre in m, so the test for the
    // raised 5 holds for remainders of 0.3 to 0.7. For example 0.243 becomes "24" with a raised 5,
    // and 0.248 becomes "25".
    double length = Round_Decimals(std::hypot(x2 - x1, y2 - y1), 3);
    if (length < 0.01) return 0.0;
    double m = 100 * length;
    int i = (int)(m + 0.0001);
    double d = m - i;
    double r = Round_Decimals(d, 2);
    bool half = r >= 0.25 && r < 0.74999;
    char text[64];
    const char* small_text = half ? "5" : "";
    if (length < 1) {
        if (half)
            crt_snprintf(text, sizeof text, "%d", i);
        else
            crt_snprintf(text, sizeof text, "%.0f", m);
    } else {
        // The centimetres are cut or raised by hand, because formatting the length itself could
        // round up and still add the 5. 3.655 gives "3.65" with a raised 5, 3.658 gives "3.66".
        double shown = Round_Decimals(d - 0.75, 2) >= 0 ? (i + 1) * 0.01 : i * 0.01;
        crt_snprintf(text, sizeof text, "%.2f", shown);
    }
    // 1.68 h is 0.8 of the text height 2.1 h, taken as the width of a character; dividing by sx
    // makes it a world length.
    double minimum = 1.68 * h * (double)std::strlen(text) / S().sx;
    return Draw_Zav_Dimension(x1, y1, x2, y2, h, text, small_text, minimum, 0);
}

double Draw_Zav_Dimension_Decimal(double x1, double y1, double x2, double y2, double h,
                                  int side_code)
{
    // The first decimal is shown as it is, without halves: 24.8 becomes "24" with a raised 8.
    double v = Round_Decimals(std::hypot(x2 - x1, y2 - y1), 1);
    int i = (int)(v + 0.0001);
    double r = v - i;
    char small_text[32];
    // The single blank is not an empty text, so Draw_Zav_Dimension still writes it as the raised
    // part.
    if (r < 0.05)
        std::strcpy(small_text, " ");
    else
        crt_snprintf(small_text, sizeof small_text, "%.0lf", 10 * r);
    char text[64];
    crt_snprintf(text, sizeof text, "%.0f", (double)i);
    double width = 2 * h * (double)std::strlen(text) / S().scale_max;
    int side;
    double minimum;
    Choose_Side(side_code, width, (double)i, 1.0, &side, &minimum);
    return Draw_Zav_Dimension(x1, y1, x2, y2, h, text, small_text, minimum, side);
}

double Draw_Zav_Dimension_Offset(double x1, double y1, double x2, double y2, double distance,
                                 double h, int side_code)
{
    // (-sin a, cos a) is the left normal of P1 -> P2, so a negative distance moves the dimension
    // to the right.
    double a = std::atan2(y2 - y1, x2 - x1);
    double dx = -std::sin(a) * distance, dy = std::cos(a) * distance;
    return Draw_Zav_Dimension_Decimal(x1 + dx, y1 + dy, x2 + dx, y2 + dy, h, side_code);
}

void Draw_Zav_Dimension_Chain(int n, const double* x, const double* y, double x1, double y1,
                              double x2, double y2, double h)
{
    if (n < 2 || x == nullptr || y == nullptr) return;
    size_t bytes = (size_t)n * sizeof(double);
    // The projection overwrites its points, so it works on copies and the caller's arrays stay as
    // they are.
    double* px = Check_Allocated(static_cast<double*>(JUV_MALLOC(bytes)));
    double* py = Check_Allocated(static_cast<double*>(JUV_MALLOC(bytes)));
    std::memcpy(px, x, bytes);
    std::memcpy(py, y, bytes);
    Project_Points_Onto_Line(n, px, py, x1, y1, x2, y2);
    int* index = Check_Allocated(static_cast<int*>(JUV_MALLOC((size_t)n * sizeof(int))));
    // On a vertical line the projected x values coincide and cannot give an order, so y is used.
    // The flag follows the direction from P1 to P2.
    if (Round_Decimals(std::fabs(x2 - x1), 5) != 0.0)
        Sort_Index_By_Values(n, px, index, x2 > x1 ? 1 : 0);
    else
        Sort_Index_By_Values(n, py, index, y2 > y1 ? 1 : 0);
    for (int k = 0; k + 1 < n; k++) {
        int a = index[k], b = index[k + 1];
        // Coinciding points give a length of 0, for which the writer draws nothing.
        Draw_Zav_Dimension_Meter(px[a], py[a], px[b], py[b], h);
    }
    JUV_FREE(index);
    JUV_FREE(py);
    JUV_FREE(px);
}

int Add_Zav_Dimension_Point(JUVPtrArray* points, double x, double y)
{
    if (points == nullptr) return 0;
    double* p = static_cast<double*>(std::malloc(2 * sizeof(double)));
    if (p == nullptr) return 0;
    p[0] = x;
    p[1] = y;
    // The array owns the point once it is inserted; if that fails, the point has to be freed here.
    if (Insert_JUVPtrArray_Item(points, points->count, p) == nullptr) {
        std::free(p);
        return 0;
    }
    return 1;
}

double Draw_Zav_Dimension_Chain_Line(JUVPtrArray* points, const char* unit_name, double x0,
                                     double y0, double angle, double h, double unit,
                                     int side_code)
{
    if (points == nullptr || points->count < 2) return 0.0;
    // Projection by rotation: in the system turned by angle the line has constant y, so giving a
    // point the y of (x0, y0) and turning it back puts it on the line. The items themselves are
    // changed.
    Transform_Points_To_Local(&x0, &y0, 1, 0.0, 0.0, angle, 1.0);
    for (int i = 0; i < points->count; i++) {
        double* p = Point(points, i);
        if (p == nullptr) continue;
        Transform_Points_To_Local(&p[0], &p[1], 1, 0.0, 0.0, angle, 1.0);
        p[1] = y0;
        Transform_Points_To_Global(&p[0], &p[1], 1, 0.0, 0.0, angle, 1.0);
    }
    Sort_JUVPtrArray(points, Compare_X_Ascending);
    // The largest label distance tells the caller how far the staggered labels reach; unstaggered
    // ones count as 0.
    double largest = 0.0;
    for (int i = 0; i + 1 < points->count; i++) {
        double* a = Point(points, i);
        double* b = Point(points, i + 1);
        if (a == nullptr || b == nullptr) continue;
        double r = Dimension_By_Unit(unit_name, a[0], a[1], b[0], b[1], h, unit, side_code);
        if (r > largest) largest = r;
    }
    Release_Points(points);
    return largest;
}

double Draw_Zav_Dimension_Chain_Axis(JUVPtrArray* points, const char* unit_name, int direction,
                                     double position, double h, double unit, int side_code)
{
    if (points == nullptr || points->count < 2 || direction < 0 || direction > 3) return 0.0;
    // Indexed by direction: even entries compare x, odd ones y; the first two descend, the last
    // two ascend.
    static const JUVPtrArrayCompare order[4] = {Compare_X_Descending, Compare_Y_Descending,
                                                Compare_X_Ascending, Compare_Y_Ascending};
    Sort_JUVPtrArray(points, order[direction]);
    bool horizontal = direction == 0 || direction == 2;
    double largest = 0.0;
    for (int i = 0; i + 1 < points->count; i++) {
        double* a = Point(points, i);
        double* b = Point(points, i + 1);
        if (a == nullptr || b == nullptr) continue;
        if (horizontal) {
            // Points at the same place along the axis get no dimension: x values 7, 3, 3, 0 give 7
            // to 3 and 3 to 0. Overwriting the other coordinate does not disturb the order, which
            // rests on this one.
            if (std::fabs(a[0] - b[0]) < UNIT_MIN) continue;
            a[1] = b[1] = position;
        } else {
            if (std::fabs(a[1] - b[1]) < UNIT_MIN) continue;
            a[0] = b[0] = position;
        }
        double r = Dimension_By_Unit(unit_name, a[0], a[1], b[0], b[1], h, unit, side_code);
        if (r > largest) largest = r;
    }
    // The points are used up by now, their coordinates partly overwritten, and the array is left
    // empty for the next chain.
    Release_Points(points);
    return largest;
}
