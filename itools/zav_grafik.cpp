// Listing graphics blocks: the block head, the drawing state with its settings and figure box,
// and the primitives (lines, rectangles, polygons, fills, texts, colours) in paper coordinates.
#include "itools/zav_grafik.h"

#include <cmath>
#include <cstdarg>
#include <cstring>
#include <vector>

#include "itools/draw_helpers.h"
#include "itools/geo_plane.h"
#include "platform/msvcrt/msvcrt.h"
#include "itools/tool_message.h"
#include "itools/tool_strings.h"
#include "itools/zav_format.h"

namespace {

// Writes the records of graphics blocks to a listing stream, with coordinates multiplied by the
// block's scales. A Begin call writes the head and stores stream, scales, rotation and orientation
// in one shared state, which the later primitives read. Lines and filled areas widen the figure
// box in unturned world coordinates, then turn their points, write them and hand the turned but
// unscaled points to an optional set of callbacks. Texts leave the box alone, and their plain
// forms skip the turning. Colours, pattern switch and format level stay in force from block to
// block.
constexpr double RAD_TO_DEG = 57.29577951308232;
constexpr double TWO_PI = 6.283185307179586;

ZavGrafikState Start_State()
{
    ZavGrafikState s;
    // Zero is the start value of whatever is not set below, among it the stream and both scales,
    // so a Begin call has to come before any drawing.
    std::memset(&s, 0, sizeof s);
    s.x_code = 1;
    s.mirror = 1;
    s.fill_patterns_on = 1;
    // Lies above the level 335 from which zav_formula writes paragraphs, so paragraphs are the
    // default.
    s.format_level = 338;
    // The limits start inverted, so the first point sets all four sides.
    s.box_xmin = s.box_ymin = 1e100;
    s.box_xmax = s.box_ymax = -1e100;
    return s;
}

ZavGrafikState G = Start_State();
ZavPlotMirror Mirror;
bool Have_Mirror = false;

// Expects points before Turn; turned points mixed in would give a box that fits neither system.
void Widen_Box(double x, double y)
{
    if (x < G.box_xmin) G.box_xmin = x;
    if (x > G.box_xmax) G.box_xmax = x;
    if (y < G.box_ymin) G.box_ymin = y;
    if (y > G.box_ymax) G.box_ymax = y;
}

// World point turned by the figure rotation (not scaled).
void Turn(double* x, double* y)
{
    Transform_Points_To_Local(x, y, 1, 0.0, 0.0, G.rotation, 1.0);
}

// The two corners ordered by the orientation of the block.
void Order_By_Orientation(double* x1, double* y1, double* x2, double* y2)
{
    // In a block whose x axis runs backwards x1 must end up as the larger value, otherwise as the
    // smaller one; y follows the same rule.
    bool x_rev = G.x_code == 3;
    if ((!x_rev && *x1 > *x2) || (x_rev && *x2 > *x1)) Exchange_Doubles(x1, x2);
    bool y_rev = G.y_reversed != 0;
    if ((!y_rev && *y1 > *y2) || (y_rev && *y2 > *y1)) Exchange_Doubles(y1, y2);
}

void Write_Box(double x1, double y1, double x2, double y2)
{
    // The record takes y2 before y1. The corners (1, 2) and (4, 6) at scale 1 are written as 1 6 4
    // 2.
    Print_To_Stream(G.stream, " 24  %lf %lf %lf %lf\n", x1 * G.sx, y2 * G.sy, x2 * G.sx, y1 * G.sy);
}

// Code 10 (anchored) or code 3 text at the text angle, from the turned point.
void Text_Turned(int kind, double x, double y, int anchor, int h, int v, const char* text)
{
    if (text == nullptr) text = "";
    double px = x, py = y;
    Turn(&px, &py);
    // The state keeps radians and the record takes degrees. The figure rotation is subtracted
    // because the point has been turned by it too: a text at 90 degrees in a figure rotated by 30
    // is written with 60.
    Print_To_Stream(G.stream, " 14 %lf 0\n", (G.text_angle - G.rotation) * RAD_TO_DEG);
    if (kind == ZAV_TEXT_ANGLED)
        Print_To_Stream(G.stream, " 3 %lf %lf «%s»\n", px * G.sx, py * G.sy, text);
    else
        Print_To_Stream(G.stream, " 10 %lf %lf %lf %lf %d «%s»\n", px * G.sx, py * G.sy, px * G.sx,
                        py * G.sy, anchor, text);
    // h and v go to the callback alone; the stream carries the anchor number instead.
    if (Have_Mirror && Mirror.text) Mirror.text(kind, px, py, h, v, text);
}

// Code 9 (anchored) or code 2 text at the unturned point.
void Text_Plain(int kind, double x, double y, int anchor, int h, int v, const char* text)
{
    // No angle record is written here, so the text angle of the state has no influence on these
    // texts.
    if (text == nullptr) text = "";
    if (kind == ZAV_TEXT_PLAIN)
        Print_To_Stream(G.stream, " 2 %lf %lf «%s»\n", x * G.sx, y * G.sy, text);
    else
        Print_To_Stream(G.stream, " 9 %lf %lf %lf %lf %d «%s»\n", x * G.sx, y * G.sy, x * G.sx,
                        y * G.sy, anchor, text);
    if (Have_Mirror && Mirror.text) Mirror.text(kind, x, y, h, v, text);
}

void Format_Text(char* buffer, size_t size, const char* format, va_list ap)
{
    buffer[0] = '\0';
    if (format == nullptr) return;
    if (crt_vsnprintf(buffer, size, format, ap) < 0) buffer[0] = '\0';
}

// Colour record "50"/"51": the remembered colour changed by its lightness,
// limited to 0..255, written in colour mode.
void Write_Color(int code, const ZavGrafikColor& c)
{
    // The lightness is applied to copies. The remembered colour stays as it was set, so repeated
    // lightness changes do not add up.
    int r = c.r, g = c.g, b = c.b;
    Change_RGB_Lightness(&r, &g, &b, c.lightness);
    if (G.color_mode)
        Print_To_Stream(G.stream, "%d %d %d %d\n", code, Clamp_Color_Component(r),
                        Clamp_Color_Component(g), Clamp_Color_Component(b));
}

}  // namespace

ZavGrafikState* Get_Zav_GrafikState(void)
{
    return &G;
}

void Reset_Zav_GrafikState(void)
{
    // The plot mirror is held outside G and stays registered.
    G = Start_State();
}

void Set_Zav_PlotMirror(const ZavPlotMirror* mirror)
{
    // The callbacks are copied, so the caller's struct need not live on. Single callbacks may be
    // null, as each is tested before its call.
    Have_Mirror = mirror != nullptr;
    if (mirror) Mirror = *mirror;
}

// ---- Block heads ------------------------------------------------------------------

void Begin_Zav_Grafik(FILE* stream, double x1, double y1, double x2, double y2, double scale,
                      double rotation, const ZavGrafikBeschriftung* captions)
{
    Begin_Zav_Grafik_XY(stream, x1, y1, x2, y2, scale, scale, rotation, captions);
}

void Begin_Zav_Grafik_XY(FILE* stream, double x1, double y1, double x2, double y2, double sx,
                         double sy, double rotation, const ZavGrafikBeschriftung* captions)
{
    G.stream = stream;
    G.alternation = 0;
    G.sx = sx;
    G.sy = sy;
    G.scale_min = std::fmin(sx, sy);
    G.scale_max = std::fmax(sx, sy);
    // The world length that measures 0.3 on paper at the larger scale; a scale of 0 gives 0
    // instead of a division by zero.
    G.scale_03 = G.scale_max != 0.0 ? 0.3 / G.scale_max : 0.0;
    G.rotation = rotation;
    G.text_angle = 0.0;

    // A turned figure needs a window that encloses all four turned corners. A window of 10 by 5
    // rotated by 90 degrees becomes 5 by 10.
    if (Round_Decimals(rotation, 3) != 0.0) {
        double cx[4] = {x1, x2, x2, x1};
        double cy[4] = {y1, y1, y2, y2};
        Transform_Points_To_Local(cx, cy, 4, 0.0, 0.0, rotation, 1.0);
        double xmin, ymin, xmax, ymax;
        Calc_Bounding_Box(4, cx, cy, &xmin, &ymin, &xmax, &ymax);
        bool x_up = x2 > x1, y_up = y2 > y1;
        // The bounding box is always ascending, so the direction the caller chose for each axis is
        // put back here; the orientation codes below depend on it.
        x1 = x_up ? xmin : xmax;
        x2 = x_up ? xmax : xmin;
        y1 = y_up ? ymin : ymax;
        y2 = y_up ? ymax : ymin;
    }

    G.window_sum = y1 + y2;
    // Equal limits count as reversed, because only a strictly larger second value is taken as
    // ascending.
    bool x_rev = !(x2 > x1), y_rev = !(y2 > y1);
    G.x_code = x_rev ? 3 : 1;
    G.y_code = y_rev ? 2 : 0;
    G.y_reversed = y_rev ? 1 : 0;
    // Reversing one axis changes the sense of rotation, reversing both restores it.
    // Set_Zav_TextAngle multiplies its angle by this sign, so the block has to be begun before the
    // angle is set.
    G.mirror = x_rev != y_rev ? -1 : 1;

    if (captions == nullptr) {
        Print_To_Stream(stream, "%s\n 0 0 0\n 0 0 0\n", ZAV_KW_SHOWGRAFIC);
    } else {
        Print_To_Stream(stream, "%s\n", ZAV_KW_SHOWGRAFIC);
        for (int group = 0; group < 2; group++) {
            char t[3][81];
            int present[3];
            for (int i = 0; i < 3; i++) {
                // A caption may fill its 80 bytes without a terminator, hence the copy into 81
                // bytes with a fixed end.
                std::memcpy(t[i], captions->text[group * 3 + i], 80);
                t[i][80] = '\0';
                present[i] = t[i][0] != '\0' ? 1 : 0;
            }
            // The flags announce which text lines follow. With " 1 0 1" exactly two lines come
            // next, so an empty caption must not leave a blank line.
            Print_To_Stream(stream, " %d %d %d\n", present[0], present[1], present[2]);
            for (int i = 0; i < 3; i++)
                if (present[i]) Print_To_Stream(stream, " %s\n", t[i]);
        }
    }
    Print_To_Stream(stream, "%d\n", ZAV_KIND_GRAFIC);
    // The window is written as both x values and then both y values, unlike the point pairs of the
    // drawing records.
    Print_To_Stream(stream, "%lf %lf %lf %lf\n", x1 * sx, x2 * sx, y1 * sy, y2 * sy);
}

void Begin_Zav_Grafik_Plain(FILE* stream, double x1, double y1, double x2, double y2, double sx,
                            double sy)
{
    Begin_Zav_Grafik_XY(stream, x1, y1, x2, y2, sx, sy, 0.0, nullptr);
}

// ---- State --------------------------------------------------------------------------

void Set_Zav_TextAngle(double radians)
{
    // Angles above a full turn are brought down: 7.0 in an unmirrored block becomes about 0.717.
    // Negative angles are kept as they are.
    double a = radians * G.mirror;
    while (a > TWO_PI) a -= TWO_PI;
    G.text_angle = a;
}

double Get_Zav_TextAngle(void)
{
    return G.text_angle;
}

void Set_Zav_FillPatternsOn(int on)
{
    G.fill_patterns_on = on;
}

void Set_Zav_FillPattern(int pattern)
{
    // With patterns switched off the record is still written, with pattern 0, so that an earlier
    // pattern does not stay in force.
    if (G.fill_patterns_on)
        Print_To_Stream(G.stream, " 20  %d\n", pattern);
    else
        Print_To_Stream(G.stream, " 20  0\n");
}

void Set_Zav_ColorMode(int on)
{
    // Colours set while the mode is off are remembered but not written; switching it on writes
    // nothing until the next colour call.
    G.color_mode = on;
}

int Get_Zav_ColorMode(void)
{
    return G.color_mode;
}

void Set_Zav_FormatLevel(int level)
{
    G.format_level = level;
}

int Get_Zav_FormatLevel(void)
{
    return G.format_level;
}

void Set_Zav_DimensionMode(int bits)
{
    G.dimension_mode = bits;
}

void Push_Zav_GrafikDatei(FILE* stream)
{
    // There is room for one stream, so pushes must not be nested: a second one would overwrite the
    // stream to return to.
    G.saved_stream = G.stream;
    G.stream = stream;
}

void Pop_Zav_GrafikDatei(void)
{
    G.stream = G.saved_stream;
}

void Reset_Zav_FigureBox(void)
{
    G.box_xmin = G.box_ymin = 1e100;
    G.box_xmax = G.box_ymax = -1e100;
}

void Get_Zav_FigureBox(double* xmin, double* ymin, double* xmax, double* ymax)
{
    // When nothing has been drawn since the reset, the minimum is 1e100 and the maximum -1e100,
    // which a caller can recognise by min > max.
    if (xmin) *xmin = G.box_xmin;
    if (ymin) *ymin = G.box_ymin;
    if (xmax) *xmax = G.box_xmax;
    if (ymax) *ymax = G.box_ymax;
}

// Needs scales other than zero, thus a block begun before, and both result pointers. The rotation
// is not considered.
void Get_Zav_WorldLength(double paper_length, double* wx, double* wy)
{
    *wx = paper_length / G.sx;
    *wy = paper_length / G.sy;
}

void Get_Zav_PaperPoint(double x, double y, double* px, double* py)
{
    // Turns first and scales afterwards, in the same order as the primitives, so the result
    // matches the place of a drawn point even when the two scales differ.
    Turn(&x, &y);
    if (px) *px = x * G.sx;
    if (py) *py = y * G.sy;
}

int Choose_Zav_Scale(double a, double b, double c, double d)
{
    static const int denominators[18] = {5,   10,  25,  50,  75,  100, 125, 150,  175,
                                         200, 250, 300, 350, 400, 500, 750, 1000, 1500};
    // The tighter of the two directions decides. For a = 15, b = 20, c = 10, d = 8 the ratios are
    // 0.015 and 0.025, so m = 0.015; 1/50 is too large, 1/75 fits, and index 4 is returned.
    double m = std::fmin(a / (100.0 * c), b / (100.0 * d));
    // The denominators must stay in ascending order, because the first hit is taken as the largest
    // scale that fits. The result is the index, not the denominator.
    for (int i = 0; i < 18; i++)
        if (m > 1.0 / denominators[i]) return i;
    Output_Message_Mode(MESSAGE_MODE_BOX, "%s",
                        "Benötigter Maßstab für Darstellung in der Druckliste zu klein!\n"
                        "  -> Geometriedaten überprüfen und korrigieren.");
    return -1;
}

// ---- Lines and areas ------------------------------------------------------------------

void Draw_Zav_Line(double x1, double y1, double x2, double y2)
{
    // The box is widened before the points are turned, as it is kept in unturned coordinates.
    Widen_Box(x1, y1);
    Widen_Box(x2, y2);
    Turn(&x1, &y1);
    Turn(&x2, &y2);
    Print_To_Stream(G.stream, " 1  %lf %lf %lf %lf\n", x1 * G.sx, y1 * G.sy, x2 * G.sx, y2 * G.sy);
    if (Have_Mirror && Mirror.line) Mirror.line(x1, y1, x2, y2);
}

void Draw_Zav_Rect(double x1, double y1, double x2, double y2)
{
    // Four separate lines let each corner turn with the figure; the mirror therefore receives four
    // lines as well.
    Draw_Zav_Line(x1, y1, x1, y2);
    Draw_Zav_Line(x1, y2, x2, y2);
    Draw_Zav_Line(x2, y2, x2, y1);
    Draw_Zav_Line(x2, y1, x1, y1);
}

void Draw_Zav_Rect_Centered(double xc, double yc, double w, double h)
{
    Draw_Zav_Rect(xc - w / 2, yc - h / 2, xc + w / 2, yc + h / 2);
}

void Draw_Zav_Polygon(int n, const double* x, const double* y)
{
    if (x == nullptr || y == nullptr) return;
    // The sign of n chooses the form: 3 draws a closed triangle with three lines, -3 an open
    // course of two lines through the same points.
    bool closed = n > 0;
    int count = closed ? n : -n;
    if (count < 2) return;
    for (int i = 0; i + 1 < count; i++) Draw_Zav_Line(x[i], y[i], x[i + 1], y[i + 1]);
    if (closed) Draw_Zav_Line(x[0], y[0], x[count - 1], y[count - 1]);
}

void Fill_Zav_Rect(double x1, double y1, double x2, double y2)
{
    Widen_Box(x1, y1);
    Widen_Box(x2, y2);
    Turn(&x1, &y1);
    Turn(&x2, &y2);
    // Turning can exchange the corners, so the ordering has to follow it. After half a turn (0, 0)
    // and (4, 2) lie at (0, 0) and (-4, -2), and in an ascending block they are swapped.
    Order_By_Orientation(&x1, &y1, &x2, &y2);
    Write_Box(x1, y1, x2, y2);
    if (Have_Mirror && Mirror.fill_rect) Mirror.fill_rect(x1, y1, x2, y2);
}

void Fill_Zav_Rect_Centered(double xc, double yc, double w, double h)
{
    Fill_Zav_Rect(xc - w / 2, yc - h / 2, xc + w / 2, yc + h / 2);
}

void Fill_Zav_Rect_Hole(double x1, double y1, double x2, double y2, double hx1, double hy1,
                        double hx2, double hy2)
{
    Widen_Box(x1, y1);
    Widen_Box(x2, y2);
    Turn(&x1, &y1);
    Turn(&x2, &y2);
    Order_By_Orientation(&x1, &y1, &x2, &y2);
    Write_Box(x1, y1, x2, y2);

    // Pattern 0 stays in force after the call, even when no inner box is written, so a pattern
    // needed later has to be set again.
    Print_To_Stream(G.stream, " 20  %d\n", 0);
    Turn(&hx1, &hy1);
    Turn(&hx2, &hy2);
    // The test below compares lower with lower and upper with upper sides, which needs ascending
    // hole corners after the turn.
    if (hx1 > hx2) Exchange_Doubles(&hx1, &hx2);
    if (hy1 > hy2) Exchange_Doubles(&hy1, &hy2);
    // The inner box must lie strictly inside the outer one.
    double ox1 = std::fmin(x1, x2), ox2 = std::fmax(x1, x2);
    double oy1 = std::fmin(y1, y2), oy2 = std::fmax(y1, y2);
    int inside = hx1 > ox1 && hx2 < ox2 && hy1 > oy1 && hy2 < oy2;
    if (inside) Write_Box(hx1, hy1, hx2, hy2);
    // The callback is called even if the hole was left out; it has to look at inside before using
    // the inner corners.
    if (Have_Mirror && Mirror.fill_rect_hole)
        Mirror.fill_rect_hole(x1, y1, x2, y2, inside, hx1, hy1, hx2, hy2);
}

void Write_Zav_FillPolygon(int n, const double* x, const double* y)
{
    if (n < 1 || x == nullptr || y == nullptr) return;
    double xmin, ymin, xmax, ymax;
    Calc_Bounding_Box(n, x, y, &xmin, &ymin, &xmax, &ymax);
    Widen_Box(xmin, ymin);
    Widen_Box(xmax, ymax);
    // The transformation works in place, so it gets copies and the caller's points stay unchanged.
    std::vector<double> px(x, x + n), py(y, y + n);
    Transform_Points_To_Local(px.data(), py.data(), n, 0.0, 0.0, G.rotation, 1.0);
    Print_To_Stream(G.stream, " 18 %d", n);
    for (int i = 0; i < n; i++) Print_To_Stream(G.stream, " %lf %lf", px[i] * G.sx, py[i] * G.sy);
    Print_To_Stream(G.stream, " \n");
    if (Have_Mirror && Mirror.fill_polygon) Mirror.fill_polygon(n, px.data(), py.data());
}

void Write_Zav_FillTriangle(const double x[3], const double y[3])
{
    Write_Zav_FillPolygon(3, x, y);
}

void Fill_Zav_Polygon(int n, const double* x, const double* y)
{
    // This is the form that respects the pattern switch; Write_Zav_FillPolygon writes in any case.
    if (G.fill_patterns_on) Write_Zav_FillPolygon(n, x, y);
}

void Draw_Zav_Bar(double x1, double y1, double x2, double y2, double width, int outline)
{
    double angle = Calc_Line_Angle_2Pi(x1, y1, x2, y2);
    double length = std::hypot(x2 - x1, y2 - y1);
    // The bar is first laid along the local x axis, centred on it, and then moved to its start
    // point and angle. From (0, 0) to (3, 4) with width 2 the local corners run from x = 0 to 5
    // and y = -1 to 1.
    double x[4] = {0.0, length, length, 0.0};
    double y[4] = {-width / 2, -width / 2, width / 2, width / 2};
    Transform_Points_To_Global(x, y, 4, x1, y1, angle, 1.0);
    // The area is written before the outline, so the outline follows it in the stream.
    if (G.fill_patterns_on) Write_Zav_FillPolygon(4, x, y);
    if (outline) Draw_Zav_Polygon(4, x, y);
}

// ---- Texts ------------------------------------------------------------------------------

void Draw_Zav_Text(double x, double y, const char* text)
{
    Text_Turned(ZAV_TEXT_CENTRED, x, y, ZAV_ANCHOR_CENTRED, 4, 4, text);
}

void Draw_Zav_Textf(double x, double y, int h, int v, const char* format, ...)
{
    char text[256];
    va_list ap;
    va_start(ap, format);
    Format_Text(text, sizeof text, format, ap);
    va_end(ap);
    // The same h and v give the anchor for the stream and go unchanged to the mirror, which keeps
    // both outputs aligned alike.
    Text_Turned(ZAV_TEXT_FORMATTED, x, y, Zav_Text_Anchor(h, v), h, v, text);
}

void Draw_Zav_Text_Angled(double x, double y, const char* text)
{
    // The zeros are not written: the record of angled texts has no anchor field.
    Text_Turned(ZAV_TEXT_ANGLED, x, y, 0, 0, 0, text);
}

void Draw_Zav_Text_Plain(double x, double y, const char* text)
{
    Text_Plain(ZAV_TEXT_PLAIN, x, y, 0, 0, 0, text);
}

void Draw_Zav_Text_Horizontal(double x, double y, const char* text)
{
    Text_Plain(ZAV_TEXT_HORIZONTAL, x, y, ZAV_ANCHOR_CENTRED, 4, 4, text);
}

void Draw_Zav_Text_Vertical(double x, double y, const char* text)
{
    Text_Plain(ZAV_TEXT_VERTICAL, x, y, ZAV_ANCHOR_CENTRED_TURNED, 4, 4, text);
}

void Draw_Zav_Text_Anchor212(double x, double y, const char* text)
{
    // Here the anchor number is fixed, so the pair 4, 1 for the mirror has to be changed together
    // with it.
    Text_Plain(ZAV_TEXT_ANCHOR212, x, y, 212, 4, 1, text);
}

void Draw_Zav_Text_Anchor226(double x, double y, const char* text)
{
    Text_Plain(ZAV_TEXT_ANCHOR226, x, y, 226, 2, 4, text);
}

void Draw_Zav_Text_Anchor202(double x, double y, const char* text)
{
    Text_Plain(ZAV_TEXT_ANCHOR202, x, y, 202, 0, 4, text);
}

void Draw_Zav_Text_Horizontalf(double x, double y, int h, int v, const char* format, ...)
{
    char text[256];
    va_list ap;
    va_start(ap, format);
    Format_Text(text, sizeof text, format, ap);
    va_end(ap);
    Text_Plain(ZAV_TEXT_HORIZONTAL_FORMATTED, x, y, Zav_Text_Anchor(h, v), h, v, text);
}

// ---- Groups, colours, line styles ---------------------------------------------------------

void Begin_Zav_Group(void)
{
    Print_To_Stream(G.stream, " 30\n");
    // The colour mode must be the same at the end of the group, otherwise record 52 or its partner
    // 53 stands alone.
    if (G.color_mode) Print_To_Stream(G.stream, " 52\n");
    if (Have_Mirror && Mirror.group_begin) Mirror.group_begin();
    // The state has one place for these values, so a group inside another would overwrite what the
    // outer one has to restore.
    G.group_text_angle = G.text_angle;
    G.group_rotation = G.rotation;
}

void End_Zav_Group(void)
{
    Print_To_Stream(G.stream, " 31\n");
    if (G.color_mode) Print_To_Stream(G.stream, " 53\n");
    if (Have_Mirror && Mirror.group_end) Mirror.group_end();
    // Angle and rotation return to their values at the group's start; colours changed inside the
    // group stay in the state.
    G.text_angle = G.group_text_angle;
    G.rotation = G.group_rotation;
}

void Set_Zav_Color_Packed(int c)
{
    // Red sits in the lowest byte: 0x0080FF gives red 255, green 128 and blue 0.
    Set_Zav_Color_RGB(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

void Set_Zav_Color_RGB(int r, int g, int b)
{
    G.color50.r = r;
    G.color50.g = g;
    G.color50.b = b;
    // The lightness set earlier is still in the state and is applied to the new colour as well.
    Write_Color(ZAV_GC_COLOUR, G.color50);
}

void Set_Zav_ColorLightness(double percent)
{
    G.color50.lightness = percent;
    // Writes the remembered colour again, as the lightness has no record of its own.
    Write_Color(ZAV_GC_COLOUR, G.color50);
}

void Set_Zav_Color2_Packed(int c)
{
    Set_Zav_Color2_RGB(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

void Set_Zav_Color2_RGB(int r, int g, int b)
{
    G.color51.r = r;
    G.color51.g = g;
    G.color51.b = b;
    Write_Color(ZAV_GC_COLOUR2, G.color51);
}

void Set_Zav_Color2Lightness(double percent)
{
    G.color51.lightness = percent;
    Write_Color(ZAV_GC_COLOUR2, G.color51);
}

void Begin_Zav_ColorPart(void)
{
    if (G.color_mode) Print_To_Stream(G.stream, "61\n");
}

void Begin_Zav_MonoPart(void)
{
    if (G.color_mode) Print_To_Stream(G.stream, "59\n");
}

void End_Zav_ColorPart(void)
{
    if (G.color_mode) Print_To_Stream(G.stream, "60\n");
}

void Set_Zav_ColorFill(int color, int pattern)
{
    // Outside colour mode the call has no effect at all, and the remembered fill colour is kept
    // too.
    if (!G.color_mode) return;
    G.fill_color = color;
    if (!G.fill_patterns_on) {
        Print_To_Stream(G.stream, "20 0\n");
        return;
    }
    // Holds both versions in one record group: the colour number in the part opened by 61 and the
    // pattern in the part opened by 59, closed by 60. These are the records of the three part
    // functions above.
    Print_To_Stream(G.stream, "61\n62 %d\n59\n 20  %d\n60\n", color, pattern);
}

void Set_Zav_LineStyle(int type)
{
    const char* lengths = " ";
    int count = 0;
    // count must equal the number of lengths in the text, since it announces them in the record.
    // Type 3 writes 4 and four lengths; an unlisted type writes 0 and none.
    switch (type) {
    case 1: count = 2; lengths = "0.1 0.1"; break;
    case 2: count = 2; lengths = "0.03 0.05"; break;
    case 3: count = 4; lengths = "0.28 0.05 0.04 0.05"; break;
    case 4: count = 2; lengths = "0.01 0.28"; break;
    default: break;
    }
    Print_To_Stream(G.stream, " 38 %d %s %d\n", count, lengths, 0);
}

int Pack_Zav_RGB(int r, int g, int b)
{
    // The components are limited before the shift, so that one above 255 cannot spill into its
    // neighbour. 255, 128, 0 gives 255 + 128 * 256 = 33023.
    return Clamp_Color_Component(r) | (Clamp_Color_Component(g) << 8) |
           (Clamp_Color_Component(b) << 16);
}

void Unpack_Zav_RGB(int c, int* r, int* g, int* b)
{
    // Reverses Pack_Zav_RGB; bits above the lowest 24 are ignored, and a null pointer skips its
    // component.
    if (r) *r = c & 0xFF;
    if (g) *g = (c >> 8) & 0xFF;
    if (b) *b = (c >> 16) & 0xFF;
}
