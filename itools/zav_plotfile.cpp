// Plot-viewer file: opening with colour or grey tables, the listing primitives mirrored into it as
// entities, and the plot settings and groups.
#include "itools/zav_plotfile.h"

#include <cmath>
#include <cstdarg>
#include <cstring>

#include "itools/geo_plane.h"
#include "platform/msvcrt/msvcrt.h"
#include "itools/tool_strings.h"
#include "itools/zav_grafik.h"

namespace {

// Writes drawing elements as numbered entities into a second file next to the listing. Opening a
// file installs mirror hooks, lets a table writer put out colours, pens, fonts and fillings, and
// starts the entity section; the hooks and the Plot_ functions then append lines, areas and texts
// until the file is closed. Pen, filling, line type, font and the running numbers live in one
// static state, so one file can be open at a time. Set those four attributes after the opening,
// which puts them back to 0.
constexpr double RAD_TO_DEG = 57.29577951308232;

PlotDatei Start_State()
{
    PlotDatei p;
    std::memset(&p, 0, sizeof p);
    p.colors = 5;
    p.next_entity = 1;
    p.next_point = 1;
    return p;
}

PlotDatei P = Start_State();

bool Open()
{
    return P.stream != nullptr;
}

// y as written: mirrored by the window sum when the figure's y axis points down.
double Y(double y)
{
    const ZavGrafikState* g = Get_Zav_GrafikState();
    return g->y_reversed ? g->window_sum - y : y;
}

// Edge endings.
enum EdgeKind { EDGE_POLYGON, EDGE_BOX, EDGE_BOX_LAST, EDGE_ARC };

// Writes one boundary edge with its start point and uses up one entity and one point number. next
// is the number of the point where the edge ends, which may not be written yet. Callers pass y
// unmirrored, since it is mirrored here.
void Write_Edge(EdgeKind kind, double x, double y, int32_t next, double radius)
{
    y = Y(y);
    switch (kind) {
    case EDGE_POLYGON:
        Print_To_Stream(P.stream, " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 1 0.0 )\n", P.next_entity,
                        P.next_point, x, y, next, P.pen);
        break;
    case EDGE_BOX:
        Print_To_Stream(P.stream, " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 0 0.0 )\n", P.next_entity,
                        P.next_point, x, y, next, P.pen);
        break;
    case EDGE_BOX_LAST:
        Print_To_Stream(P.stream, " 0 ( @%d ( @%d %.4f %.4f ) #%d %d 0 0 0.0 )\n", P.next_entity,
                        P.next_point, x, y, next, P.pen);
        break;
    case EDGE_ARC:
        Print_To_Stream(P.stream, " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 0 %lf )\n", P.next_entity,
                        P.next_point, x, y, next, P.pen, radius);
        break;
    }
    P.next_entity++;
    P.next_point++;
}

// One closed boundary of n points; the last edge leads back to the first point.
void Write_Boundary(int n, const double* x, const double* y, EdgeKind kind, bool last_precise)
{
    // Kept before the loop because Write_Edge moves P.next_point on. From point 5 with n = 4 the
    // edges start at points 5 to 8 and lead to 6, 7, 8 and 5.
    int32_t first = P.next_point;
    for (int i = 0; i < n; i++) {
        bool last = i == n - 1;
        // last_precise selects the form with four decimals for the closing edge; the other forms
        // print six.
        EdgeKind k = (last && last_precise) ? EDGE_BOX_LAST : kind;
        Write_Edge(k, x[i], y[i], last ? first : P.next_point + 1, 0.0);
    }
}

// The box corners (x1,y1), (x1,y2), (x2,y2), (x2,y1) as box edges.
void Write_Box_Boundary(double x1, double y1, double x2, double y2, bool last_precise)
{
    double x[4] = {x1, x1, x2, x2};
    double y[4] = {y1, y2, y2, y1};
    Write_Boundary(4, x, y, EDGE_BOX, last_precise);
}

// A circle as two arc edges from its top and its bottom point.
void Write_Circle_Boundary(double xc, double yc, double r)
{
    // The second arc must end at the start of the first to close the circle: from point 9 the
    // edges lead to 10 and back to 9.
    int32_t first = P.next_point;
    Write_Edge(EDGE_ARC, xc, yc + r, P.next_point + 1, r);
    Write_Edge(EDGE_ARC, xc, yc - r, first, r);
}

bool Area_Wanted()
{
    return Open() && P.filling != -1;
}

// ---- Mirror of the listing primitives ------------------------------------------

void Mirror_Line(double x1, double y1, double x2, double y2)
{
    if (!Open()) return;
    // The line holds its start point but names its end point only by number, so the -point record
    // below must follow with exactly that number. A line thus takes one entity number and two
    // point numbers.
    Print_To_Stream(P.stream, "-line @%d ( @%d %lf %lf ) #%d %d %d 1 0.0\n", P.next_entity,
                    P.next_point, x1, Y(y1), P.next_point + 1, P.pen, P.line_type);
    P.next_entity++;
    P.next_point++;
    Print_To_Stream(P.stream, "-point @%d %lf %lf\n", P.next_point, x2, Y(y2));
    P.next_point++;
}

void Mirror_Fill_Rect(double x1, double y1, double x2, double y2)
{
    if (!Area_Wanted()) return;
    // The number after the slash counts the inner boundaries, none here. The corner count has no
    // line end, so the first edge continues on its line.
    Print_To_Stream(P.stream, "-area / 0 %d\n %d", P.filling, 4);
    Write_Box_Boundary(x1, y1, x2, y2, true);
}

void Mirror_Fill_Rect_Hole(double x1, double y1, double x2, double y2, int has_hole, double hx1,
                           double hy1, double hx2, double hy2)
{
    if (!Area_Wanted()) return;
    Print_To_Stream(P.stream, "-area / %d %d\n %d", has_hole ? 1 : 0, P.filling, 4);
    Write_Box_Boundary(x1, y1, x2, y2, true);
    if (has_hole) {
        Print_To_Stream(P.stream, " %d", 4);
        Write_Box_Boundary(hx1, hy1, hx2, hy2, false);
    }
}

void Mirror_Fill_Polygon(int n, const double* x, const double* y)
{
    if (!Area_Wanted() || n < 1) return;
    Print_To_Stream(P.stream, "-area / 0 %d\n %d", P.filling, n);
    Write_Boundary(n, x, y, EDGE_POLYGON, false);
}

// Anchor digit from the alignment selectors.
int Anchor_Digit(int h, int v)
{
    // h picks the base 1, 4 or 7 and v adds 0, 1 or 2, so h = 4 with v = 1 gives 4 + 2 = 6. An
    // unknown selector in either place gives 5.
    int column;
    switch (v) {
    case 3: column = 0; break;
    case 4: column = 1; break;
    case 1: column = 2; break;
    default: return 5;
    }
    switch (h) {
    case 0: return 1 + column;
    case 4: return 4 + column;
    case 2: return 7 + column;
    default: return 5;
    }
}

void Mirror_Text(int kind, double x, double y, int h, int v, const char* text)
{
    if (!Open()) return;
    if (text == nullptr) text = "";
    // One more than the bytes of the text: "abc" is announced as 4, an empty text as 1.
    int length = (int)std::strlen(text) + 1;
    const ZavGrafikState* g = Get_Zav_GrafikState();
    double angle = (g->rotation + g->text_angle) * RAD_TO_DEG;
    int digit = 5;
    const char* fixed = nullptr;  // "0." or "90." instead of the angle
    // Kinds with a fixed angle string ignore the rotation of the figure and the text angle. An
    // unlisted kind keeps digit 5 and the computed angle.
    switch (kind) {
    case ZAV_TEXT_ANGLED: digit = 7; break;
    case ZAV_TEXT_CENTRED: digit = 5; break;
    case ZAV_TEXT_FORMATTED:
    case ZAV_TEXT_HORIZONTAL_FORMATTED: digit = Anchor_Digit(h, v); break;
    case ZAV_TEXT_PLAIN: digit = 7; fixed = "0."; break;
    case ZAV_TEXT_ANCHOR212: digit = 6; fixed = "0."; break;
    case ZAV_TEXT_HORIZONTAL: digit = 5; fixed = "0."; break;
    case ZAV_TEXT_VERTICAL: digit = 5; fixed = "90."; break;
    case ZAV_TEXT_ANCHOR226: digit = 8; fixed = "0."; break;
    case ZAV_TEXT_ANCHOR202: digit = 2; fixed = "0."; break;
    default: break;
    }
    if (fixed)
        Print_To_Stream(P.stream, "-text / 1 %d %d 2 1 %d %lf %lf %s 1.2 0. 0.\n", length, P.font,
                        digit, x, Y(y), fixed);
    else
        Print_To_Stream(P.stream, "-text / 1 %d %d 2 1 %d %lf %lf %lf 1.2 0. 0.\n", length,
                        P.font, digit, x, Y(y), angle);
    Print_To_Stream(P.stream, "    «%s»\n", text);
}

// Saves the four drawing attributes and writes nothing to the file. There is one set of saved
// values, not a stack, so a second begin before the end replaces them.
void Mirror_Group_Begin(void)
{
    if (!Open()) return;
    P.saved_pen = P.pen;
    P.saved_filling = P.filling;
    P.saved_line_type = P.line_type;
    P.saved_font = P.font;
}

void Mirror_Group_End(void)
{
    if (!Open()) return;
    P.pen = P.saved_pen;
    P.filling = P.saved_filling;
    P.line_type = P.saved_line_type;
    P.font = P.saved_font;
}

// The hooks test for an open file themselves, so they can stay installed after Close_Plot_File,
// which does not remove them.
void Install_Mirror()
{
    ZavPlotMirror m;
    m.line = Mirror_Line;
    m.fill_rect = Mirror_Fill_Rect;
    m.fill_rect_hole = Mirror_Fill_Rect_Hole;
    m.fill_polygon = Mirror_Fill_Polygon;
    m.text = Mirror_Text;
    m.group_begin = Mirror_Group_Begin;
    m.group_end = Mirror_Group_End;
    Set_Zav_PlotMirror(&m);
}

void Format_Title(char* buffer, size_t size, const char* format, va_list ap)
{
    buffer[0] = '\0';
    if (format == nullptr) return;
    if (crt_vsnprintf(buffer, size, format, ap) < 0) buffer[0] = '\0';
}

// ---- Tables --------------------------------------------------------------------

void Write_Head(FILE* f, const char* title, double width, double height)
{
    Print_To_Stream(f, "zelk-Kurvoskop (1.0)A\n%s\n%lf %lf\n0\n\n", title ? title : "", width,
                    height);
}

// Adds rising greys up to the colour count: with 7 colours, number 6 gets level 20 and number 7
// gets 40. With the starting count of 5 nothing is written.
void Write_Grey_Colours(FILE* f, int from)
{
    for (int i = from; i <= P.colors; i++) {
        int level = 20 * (i - 5);
        Print_To_Stream(f, "%d  %d %d %d\n", i, level, level, level);
    }
}

// Each colour gets seven pens, one per width, numbered 7 * colour + width index: pen 23 is colour
// 3 with width 0.350000. The fillings and Set_Plot_Pen rely on this numbering.
void Write_Pens(FILE* f)
{
    static const char* const widths[7] = {"0.180000", "0.200000", "0.350000", "0.500000",
                                           "0.750000", "1.000000", "0.020000"};
    for (int i = 0; i <= P.colors; i++)
        for (int j = 0; j < 7; j++) Print_To_Stream(f, " %d  %s %d\n", 7 * i + j, widths[j], i);
}

void Write_Fonts(FILE* f, bool grey)
{
    static const char* const names[6] = {"0.18 ", "0.20 ", "0.35 ", "0.50 ", "0.70 ", "1.0  "};
    static const char* const heights[6] = {"1.800000", "2.000000", "3.500000",
                                            "5.000000", "7.000000", "10.000000"};
    static const int bold[6] = {0, 0, 1, 0, 1, 1};
    Print_To_Stream(f, "-fonts 12\n");
    // Each size gives two fonts, upright at the even number and slanted at the odd one: font 5 is
    // the 0.35 size, slanted, with height 3.500000. The grey form differs only in spacing and in
    // the name of font 11.
    for (int i = 0; i < 12; i++) {
        int size = i / 2;
        bool italic = (i % 2) != 0;
        const char* name = names[size];
        if (grey && i == 11) name = "1.00 ";
        const char* pad = (grey && i < 10) ? "  " : " ";
        Print_To_Stream(f, "%s%d « %s %s  » 0 %d%s%s 0.700000 3.000000 %s 1\n", pad, i, name,
                        italic ? "kursiv" : "normal", bold[size], pad, heights[size],
                        italic ? "15.000000" : "0.000000");
    }
}

void Write_Coordinates_And_Layers(FILE* f, double ox, double oy)
{
    // Taken from the state, so P.scale has to be set before a table writer runs. A scale of 2 is
    // written as 1:50.
    double s = P.scale;
    Print_To_Stream(f, "-coordinates 1\n");
    Print_To_Stream(f, " 0 «1:%.0lf» %.0lf 0 %lf %lf 0 0.0 0.0 0 0.0 0.0\n", 100.0 / s, 100.0 / s,
                    ox * s, oy * s);
    Print_To_Stream(f,
                    "-layers 5\n 0 «Folie 1» 1 1 «Schnitt»\n 1 «Folie 2» 1 1 «Bewehrung»\n"
                    " 2 «Folie 3» 1 1 «Vermaßung»\n 3 «Folie 4» 1 1 «Schraffur»\n"
                    " 4 «Folie 5» 1 1 «Texte»\n");
    Print_To_Stream(f, "*EOT\n\n");
    P.next_entity = 1;
    P.next_point = 1;
}

}  // namespace

PlotDatei* Get_PlotDatei(void)
{
    return &P;
}

void Reset_PlotDatei(void)
{
    P = Start_State();
}

int Is_Plot_File_Open(void)
{
    return Open() ? 1 : 0;
}

void Open_Plot_File(FILE* stream, double x1, double y1, double x2, double y2, double scale,
                    double rotation, const char* title, PlotTablesWriter tables)
{
    // The scale must be stored before the table writer is called, which reads it from the state.
    // With a null stream the hooks and Plot_ functions write nothing.
    P.stream = stream;
    P.scale = scale;
    if (stream == nullptr) return;
    Install_Mirror();
    // All four corners are turned, because after a rotation any of them can hold an extreme value.
    // A field of 4 by 2 turned by a right angle becomes 2 by 4; at scale 10 the tables get width
    // 20 and height 40.
    double cx[4] = {x1, x2, x1, x2};
    double cy[4] = {y1, y1, y2, y2};
    Transform_Points_To_Local(cx, cy, 4, 0.0, 0.0, rotation, 1.0);
    double xmin, ymin, xmax, ymax;
    Calc_Bounding_Box(4, cx, cy, &xmin, &ymin, &xmax, &ymax);
    if (tables) tables(stream, title, -xmin, -ymin, scale * (xmax - xmin), scale * (ymax - ymin));
    Print_To_Stream(stream, "*ENTITIES\n-setcoorsys 0\n-setlayer %d\n", 0);
    P.line_type = 0;
    P.font = 0;
    P.pen = 0;
    P.filling = 0;
}

void Open_Plot_File_Color(FILE* stream, double x1, double y1, double x2, double y2, double scale,
                          double rotation, const char* format, ...)
{
    char title[256];
    va_list ap;
    va_start(ap, format);
    Format_Title(title, sizeof title, format, ap);
    va_end(ap);
    Open_Plot_File(stream, x1, y1, x2, y2, scale, rotation, title, Write_Plot_Tables_Color);
}

void Open_Plot_File_Grey(FILE* stream, double x1, double y1, double x2, double y2, double scale,
                         double rotation, const char* format, ...)
{
    char title[256];
    va_list ap;
    va_start(ap, format);
    Format_Title(title, sizeof title, format, ap);
    va_end(ap);
    Open_Plot_File(stream, x1, y1, x2, y2, scale, rotation, title, Write_Plot_Tables_Grey);
}

void Write_Plot_Tables_Color(FILE* f, const char* title, double ox, double oy, double width,
                             double height)
{
    int c = P.colors;
    Write_Head(f, title, width, height);
    Print_To_Stream(f, "*TABLES\n");
    Print_To_Stream(f,
                    "-colors %d\n 1  0 0 194\n 2  255 0 0\n 3  68 255 0\n 4  255 101 255\n"
                    " 5  255 255 0\n",
                    c);
    Write_Grey_Colours(f, 6);
    Print_To_Stream(f, "-pens %d\n", 7 * (c + 1));
    Write_Pens(f);
    Print_To_Stream(f, "-linetypes 4\n 0 0 1\n 1 1 0 2.0 1.0\n 2 2 0 3.0 1.0 1.0 1.0\n"
                       " 3 1 0 1.0 2.0\n");
    Write_Fonts(f, false);
    Print_To_Stream(f, "-fillings %d\n", 3 * c + 3);
    // Each colour has three fillings, two with its seventh pen and one with its first. For colour
    // 2 these are fillings 6 and 7 with pen 20 and filling 8 with pen 14. The total of 3 * c + 3
    // is also the limit in Set_Plot_Filling.
    for (int i = 0; i <= c; i++) {
        Print_To_Stream(f, " %d -45.000000 1   0 1.000000 %d 0\n", 3 * i, 7 * i + 6);
        Print_To_Stream(f, " %d 45.000000 2   0 1.000000 %d 0    1 1.000000 %d 1 \n", 3 * i + 1,
                        7 * i + 6, 7 * i + 6);
        Print_To_Stream(f, " %d 0.000000 1   0 0.010000 %d 0\n", 3 * i + 2, 7 * i);
    }
    Write_Coordinates_And_Layers(f, ox, oy);
}

void Write_Plot_Tables_Grey(FILE* f, const char* title, double ox, double oy, double width,
                            double height)
{
    // The count stays in the state after the file is closed, so it also holds for a later colour
    // file. It makes the Write_Grey_Colours call below write nothing.
    P.colors = 5;
    int c = P.colors;
    Write_Head(f, title, width, height);
    Print_To_Stream(f, "*TABLES\n");
    Print_To_Stream(f, "-colors 5\n 1 100 100 100\n 2 133 133 133\n 3 165 165 165\n"
                       " 4  198 198 198\n 5  230 230 230\n");
    Write_Grey_Colours(f, 6);
    Print_To_Stream(f, "-pens %d\n", 7 * (c + 1) + 1);
    Write_Pens(f);
    // An extra pen, number 42, which is why the count above is one higher than seven per colour.
    // Set_Plot_Pen stops at 41 and cannot select it.
    Print_To_Stream(f, " %d  0.0001 %d\n\n", 7 * (c + 1), 5);
    Print_To_Stream(f, "-linetypes 5\n0 0 1\n1 1 0 2.0 1.0\n2 2 0 3.0 1.0 0.5 1.0\n"
                       "3 1 0 1.0 2.0\n4 1 0 0.1 20.0\n");
    Write_Fonts(f, true);
    Print_To_Stream(f, "-fillings %d\n", c + 3);
    // One filling per colour, with the third pen of that colour: filling 5 uses pen 37. The two
    // rows after the loop complete the c + 3 announced.
    for (int j = 0; j <= c; j++) Print_To_Stream(f, " %d 00.0 1 0 0.20000 %d 0\n", j, 7 * j + 2);
    Print_To_Stream(f, " %d 0.000000 1   0 1.000000 1 0\n", c + 1);
    Print_To_Stream(f, " %d 0.000000 1   0 10000.000000 1 4\n", c + 2);
    Write_Coordinates_And_Layers(f, ox, oy);
}

void Plot_Line(double x1, double y1, double x2, double y2)
{
    if (!Open()) return;
    const ZavGrafikState* g = Get_Zav_GrafikState();
    Transform_Points_To_Local(&x1, &y1, 1, 0.0, 0.0, g->rotation, 1.0);
    Transform_Points_To_Local(&x2, &y2, 1, 0.0, 0.0, g->rotation, 1.0);
    Mirror_Line(x1, y1, x2, y2);
}

void Close_Plot_File(void)
{
    if (!Open()) return;
    Print_To_Stream(P.stream, "*EOI\n\n");
    // The stream handed to Open_Plot_File is closed here, so its opener must not close it again.
    // Clearing the pointer is what stops the hooks from writing on.
    std::fclose(P.stream);
    P.stream = nullptr;
}

void Set_Plot_Pen(int n)
{
    // The limit follows the colour count at the time of the call: with 5 colours there are 42
    // pens, so 50 becomes 41 and -3 becomes 0.
    int top = 7 * (P.colors + 1);
    P.pen = n < 0 ? 0 : (n >= top ? top - 1 : n);
}

void Set_Plot_Filling(int n)
{
    int top = 3 * P.colors + 3;
    // A negative number becomes -1, which switches areas off while lines and texts are still
    // written.
    P.filling = n < 0 ? -1 : (n >= top ? top - 1 : n);
}

void Set_Plot_LineType(int n)
{
    P.line_type = n < 0 ? 0 : (n >= 4 ? 3 : n);
}

void Set_Plot_Font(int n)
{
    P.font = n < 0 ? 0 : (n >= 12 ? 11 : n);
}

void Set_Plot_Layer(int n)
{
    if (!Open()) return;
    // Written at once and not kept in the state, so Mirror_Group_End does not bring the previous
    // layer back.
    Print_To_Stream(P.stream, "-setlayer %d\n", n < 0 ? 0 : (n > 4 ? 4 : n));
}

// ---- Entities of the curved shapes ----------------------------------------------------

void Plot_Open_Group(void)
{
    if (Open()) Print_To_Stream(P.stream, "-opengroup\n");
}

void Plot_Close_Group(void)
{
    if (Open()) Print_To_Stream(P.stream, "-closegroup\n");
}

void Plot_Circle_Area(double xc, double yc, double r)
{
    if (!Area_Wanted()) return;
    Print_To_Stream(P.stream, "-opengroup\n");
    Print_To_Stream(P.stream, "-area / 0 %d\n %d", P.filling, 2);
    Write_Circle_Boundary(xc, yc, r);
    Print_To_Stream(P.stream, "-closegroup\n");
}

void Plot_Ring_Area(double xc, double yc, double r_outer, double r_inner)
{
    if (!Area_Wanted()) return;
    Print_To_Stream(P.stream, "-opengroup\n");
    Print_To_Stream(P.stream, "-area / 1 %d\n", P.filling);
    Print_To_Stream(P.stream, " 2");
    Write_Circle_Boundary(xc, yc, r_outer);
    Print_To_Stream(P.stream, " 2");
    Write_Circle_Boundary(xc, yc, r_inner);
    Print_To_Stream(P.stream, "-closegroup\n");
}

void Plot_Section_Area(int n, const double* x, const double* y, int holes, const int* counts,
                       const double* hx, const double* hy, int bars, const double* bx,
                       const double* by, const double* r)
{
    if (!Area_Wanted() || n < 1) return;
    // Negative counts are cleared before the sum is written, since the announced number of inner
    // boundaries must match those that follow.
    if (holes < 0) holes = 0;
    if (bars < 0) bars = 0;
    Print_To_Stream(P.stream, "-area / %d %d\n %d", holes + bars, P.filling, n);
    Write_Boundary(n, x, y, EDGE_BOX, false);
    int offset = 0;
    for (int i = 0; i < holes; i++) {
        // A hole without points still writes its count 0 to keep that number right. With counts 4
        // and 3 the second hole starts at index 4 of hx and hy.
        int m = counts[i] > 0 ? counts[i] : 0;
        Print_To_Stream(P.stream, " %d", m);
        Write_Boundary(m, hx + offset, hy + offset, EDGE_BOX, false);
        offset += m;
    }
    for (int j = 0; j < bars; j++) {
        Print_To_Stream(P.stream, " %d", 2);
        Write_Circle_Boundary(bx[j], by[j], r[j]);
    }
}
