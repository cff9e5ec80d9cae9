// Function graphs in the listing: the diagram record, its axes, ticks and grid, the small curve
// block and the bold text.
#include "itools/zav_xyplot.h"

#include <cstring>

#include "platform/msvcrt/msvcrt.h"
#include "itools/tool_strings.h"
#include "itools/zav_format.h"
#include "itools/zav_grafik.h"
#include "itools/zav_plotfile.h"

namespace {

// Writes function graphs as graphics blocks, steered by one switch that outlives the calls.
// Begin_Zav_XYDiagram turns it on, or off again when a value range is empty, so that
// End_Zav_XYDiagram writes no end marker for a block that was not opened. Write_Zav_XYCurve_Grafik
// obeys the same switch and stays silent until it is on again. Stream and scales travel through
// the shared graphics state.
int Diagram_On = 1;

void Solid(void)
{
    Set_Zav_LineStyle(0);
}

void Pen(int pen)
{
    Print_To_Stream(Get_Zav_GrafikState()->stream, " 4 %d\n", pen);
}

void Text_Height(double h)
{
    Print_To_Stream(Get_Zav_GrafikState()->stream, " 13 %lf\n", h);
}

void Grid_Line_Style(void)
{
    Print_To_Stream(Get_Zav_GrafikState()->stream, " 38 %d %s %d\n", 2, "0.03 0.05", 0);
}

void Fill_Triangle_If_On(double xa, double ya, double xb, double yb, double xc, double yc)
{
    if (!Get_Zav_GrafikState()->fill_patterns_on) return;
    double x[3] = {xa, xb, xc}, y[3] = {ya, yb, yc};
    Write_Zav_FillTriangle(x, y);
}

// Number format of the tick labels: "%.2f" below 0.1, "%.1f" below 1, else "%.0f".
void Tick_Format(double step, char* format, size_t size)
{
    int decimals = 0;
    // Rounding the difference keeps floating-point noise from adding a decimal at the limits: a
    // step of 0.1 gets one decimal, 0.05 two, 20 none.
    if (Round_Decimals(step - 0.1, 2) < 0)
        decimals = 2;
    else if (Round_Decimals(step - 1.0, 1) < 0)
        decimals = 1;
    crt_snprintf(format, size, "%%.%df", decimals);
}

}  // namespace

int Get_Zav_XYDiagram_Switch(void)
{
    return Diagram_On;
}

void Set_Zav_XYDiagram_Switch(int on)
{
    Diagram_On = on;
}

ZavXYDiagram* Init_Zav_XYDiagram(ZavXYDiagram* d)
{
    if (d == nullptr) return nullptr;
    std::memset(d, 0, sizeof *d);
    d->width = d->height = 5.0;
    d->top_margin = d->right_margin = d->bottom_margin = d->left_margin = 0.5;
    d->xmin = 0.0;
    d->xmax = 100.0;
    d->ymin = 0.0;
    d->ymax = 100.0;
    d->x_direction = 1;
    d->y_direction = 0;
    d->x_step = d->y_step = -1.0;
    d->grid = 0;
    return d;
}

int Begin_Zav_XYDiagram(FILE* stream, const ZavXYDiagram* d)
{
    Diagram_On = 1;
    // Tested before anything is written, since the scales below divide by the ranges: xmin 3 and
    // xmax 3.0004 differ by 0 at three decimals and count as empty.
    if (Round_Decimals(d->xmax - d->xmin, 3) <= 0) Diagram_On = 0;
    if (Round_Decimals(d->ymax - d->ymin, 3) <= 0) {
        Diagram_On = 0;
        return 1;
    }
    if (!Diagram_On) return 1;

    // Paper cm per value unit; the defaults give (5 - 0.5 - 0.5) / 100 = 0.04. Opposite margins
    // together have to stay below the paper size, because sx and sy become divisors next.
    double sx = (d->width - d->left_margin - d->right_margin) / (d->xmax - d->xmin);
    double sy = (d->height - d->top_margin - d->bottom_margin) / (d->ymax - d->ymin);
    double x1, x2, y1, y2;
    if (d->x_direction == 1) {
        // Margins are turned into value units, 0.5 / 0.04 = 12.5, so the default window runs from
        // -12.5 to 112.5; the other direction swaps the ends, and the left margin then lies beyond
        // xmax.
        x1 = d->xmin - d->left_margin / sx;
        x2 = d->xmax + d->right_margin / sx;
    } else {
        x1 = d->xmax + d->left_margin / sx;
        x2 = d->xmin - d->right_margin / sx;
    }
    if (d->y_direction == 0) {
        y1 = d->ymin - d->bottom_margin / sy;
        y2 = d->ymax + d->top_margin / sy;
    } else {
        y1 = d->ymax + d->bottom_margin / sy;
        y2 = d->ymin - d->top_margin / sy;
    }
    Begin_Zav_Grafik_Plain(stream, x1, y1, x2, y2, sx, sy);

    // 0.1 paper cm in value units, so arrows, ticks and label gaps keep their size whatever the
    // scale.
    double dx = 0.1 / sx, dy = 0.1 / sy;
    Text_Height(0.25);
    Print_To_Stream(stream, " 16 %lf\n", 2.0);
    Solid();

    // Horizontal axis. The labels are texts, never formats.
    Draw_Zav_Line(d->xmin, 0.0, d->xmax, 0.0);
    Fill_Triangle_If_On(d->xmax + 2 * dx, 0.0, d->xmax, -dy, d->xmax, dy);
    // One byte more than the field, as a label that fills all 100 bytes has no terminator.
    char label[sizeof d->x_label + 1];
    std::memcpy(label, d->x_label, sizeof d->x_label);
    label[sizeof d->x_label] = '\0';
    Draw_Zav_Textf(d->xmax + 3 * dx, 0.0, 4, d->x_direction == 3 ? 1 : 3, "%s", label);

    char format[16];
    if (d->x_step > 0) {
        Tick_Format(d->x_step, format, sizeof format);
        Text_Height(0.2);
        // Runs outwards from zero, first to the negative side, so ticks fall on multiples of the
        // step and zero gets none. The ends are excluded: -50 to 100 with step 25 gives -25, then
        // 25, 50, 75.
        for (int pass = 0; pass < 2; pass++) {
            double step = pass == 0 ? -d->x_step : d->x_step;
            for (double v = step; pass == 0 ? v > d->xmin : v < d->xmax; v += step) {
                if (d->y_direction == 0)
                    Draw_Zav_Textf(v, -2 * dy, v < 0 ? 2 : 0, 4, format, v);
                else if (v < 0)
                    Draw_Zav_Textf(v, 1.5 * dy, 0, 4, format, v);
                else
                    Draw_Zav_Textf(v, -1.5 * dy, 2, 4, format, v);
                // Set again for each tick, because the grid line of the tick before leaves pen 1
                // and the dashed style behind.
                Pen(2);
                Solid();
                Draw_Zav_Line(v, -dy, v, dy);
                if (d->grid) {
                    Pen(1);
                    Grid_Line_Style();
                    Draw_Zav_Line(v, d->ymin, v, d->ymax);
                }
            }
        }
    }

    // Vertical axis.
    Pen(2);
    Text_Height(0.25);
    Solid();
    Draw_Zav_Line(0.0, d->ymin, 0.0, d->ymax);
    Fill_Triangle_If_On(0.0, d->ymax + 2 * dy, -dx, d->ymax, dx, d->ymax);
    std::memcpy(label, d->y_label, sizeof d->y_label);
    label[sizeof d->y_label] = '\0';
    Draw_Zav_Textf(0.0, d->ymax + 2.5 * dy, d->y_direction == 2 ? 0 : 2, 4, "%s", label);

    if (d->y_step > 0) {
        Tick_Format(d->y_step, format, sizeof format);
        Text_Height(0.2);
        for (int pass = 0; pass < 2; pass++) {
            double step = pass == 0 ? -d->y_step : d->y_step;
            for (double v = step; pass == 0 ? v > d->ymin : v < d->ymax; v += step) {
                // The offset changes sign with the x direction, so the numbers stay left of the
                // axis on paper.
                if (d->x_direction == 1)
                    Draw_Zav_Textf(-1.5 * dx, v, 4, 1, format, v);
                else
                    Draw_Zav_Textf(1.5 * dx, v, 4, 3, format, v);
                Pen(2);
                Solid();
                Draw_Zav_Line(-dx, v, dx, v);
                if (d->grid) {
                    Pen(1);
                    Grid_Line_Style();
                    Draw_Zav_Line(d->xmin, v, d->xmax, v);
                }
            }
        }
    }
    return 0;
}

void End_Zav_XYDiagram(void)
{
    if (Diagram_On) Print_To_Stream(Get_Zav_GrafikState()->stream, " -1\n");
}

void Write_Zav_XYCurve_Grafik(FILE* stream, int n, const double* x, const double* y,
                              int x_direction, int y_direction, double paper_width,
                              double paper_height)
{
    if (!Diagram_On) return;
    if (n < 1 || x == nullptr || y == nullptr) return;
    double xlo = x[Find_Extreme_Index(n, x, 0)], xhi = x[Find_Extreme_Index(n, x, 1)];
    double ylo = y[Find_Extreme_Index(n, y, 0)], yhi = y[Find_Extreme_Index(n, y, 1)];
    // Zero is taken into the range so both axes lie inside it: values 20 to 80 become 0 to 80, and
    // a constant 5 still spans 0 to 5.
    if (xlo > 0) xlo = 0;
    if (xhi < 0) xhi = 0;
    if (ylo > 0) ylo = 0;
    if (yhi < 0) yhi = 0;
    // Without a range the scales would be infinite.
    if (!(xhi - xlo > 0) || !(yhi - ylo > 0)) return;

    ZavGrafikState* g = Get_Zav_GrafikState();
    g->stream = stream;
    g->sx = paper_width / (xhi - xlo);
    g->sy = paper_height / (yhi - ylo);
    g->scale_min = g->sx < g->sy ? g->sx : g->sy;
    g->scale_max = g->sx > g->sy ? g->sx : g->sy;
    g->alternation = 0;
    g->text_angle = 0.0;
    g->rotation = 0.0;
    g->mirror = 1;
    double sx = g->sx, sy = g->sy;

    Print_To_Stream(stream, "%s\n 0 0 0\n 0 0 0\n", ZAV_KW_SHOWGRAFIC);
    Print_To_Stream(stream, "%d\n", ZAV_KIND_GRAFIC);
    // This window is in paper cm: values 0 to 50 on 10 cm give a scale of 0.2 and a window from -1
    // to 11.
    double wx1 = xlo * sx - 1, wx2 = xhi * sx + 1;
    if (x_direction != 1) {
        wx1 = xhi * sx + 1;
        wx2 = xlo * sx - 1;
    }
    double wy1 = ylo * sy - 1, wy2 = yhi * sy + 1;
    if (y_direction != 0) {
        wy1 = yhi * sy + 1;
        wy2 = ylo * sy - 1;
    }
    Print_To_Stream(stream, "%lf %lf %lf %lf\n", wx1, wx2, wy1, wy2);
    Draw_Zav_Line(xlo, 0.0, xhi, 0.0);
    Draw_Zav_Line(0.0, ylo, 0.0, yhi);
    Draw_Zav_Polygon(-n, x, y);
    Print_To_Stream(stream, " -1\n");
}

void Draw_Zav_Text_Bold(double x, double y, const char* text)
{
    ZavGrafikState* g = Get_Zav_GrafikState();
    // Needs the scales of a graphics block begun before, as they divide here: at 0.04 cm per unit
    // the offset is 0.25 units.
    double ox = 0.01 / g->sx, oy = 0.01 / g->sy;
    Plot_Open_Group();
    Draw_Zav_Text_Plain(x, y, text);
    Draw_Zav_Text_Plain(x + ox, y, text);
    Draw_Zav_Text_Plain(x, y + oy, text);
    Draw_Zav_Text_Plain(x + ox, y + oy, text);
    Plot_Close_Group();
}
