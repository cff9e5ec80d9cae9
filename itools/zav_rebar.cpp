// Reinforcement layers and section lines of the listing graphics, with the bar diameter and steel
// grade tables.
#include "itools/zav_rebar.h"

#include <cmath>
#include <cstring>

#include "itools/geo_plane.h"
#include "platform/msvcrt/msvcrt.h"
#include "itools/tool_strings.h"
#include "itools/zav_grafik.h"

namespace {

constexpr double PI = 3.141592653589793;
// This is 0.4 times the square root of 2. With the factor 1.5 and the 45 degree turn below, each
// slash reaches 0.6 h along and 0.6 h across the line on either side of its end point.
constexpr double SLASH_FACTOR = 0.5656854249492381;
constexpr int LABEL_FONT = 6;

// The last two entries are 0, so the indices 10 and 11 are accepted but give the same result as an
// index outside the table.
const int Bar_Diameters[12] = {6, 8, 12, 14, 16, 18, 20, 22, 25, 28, 0, 0};
const char Steel_Grades[3][14] = {"BSt 220/340", "BSt 420S", "BSt 500S"};

}  // namespace

int Get_Zav_BarDiameter(int index)
{
    if (index < 0 || index >= 12) return 0;
    return Bar_Diameters[index];
}

const char* Get_Zav_SteelGradeName(int index)
{
    if (index < 0 || index >= 3) return "";
    return Steel_Grades[index];
}

// Sizes are multiples of h on paper and are divided by sx or sy to become world lengths. The
// vector (-s, c) points left of P1->P2: area and diameter are written on that side, cover and
// grade on the other.
void Draw_Zav_ReinforcementLayer(double x1, double y1, double x2, double y2, double h,
                                 int grade_index, int diameter_index, double spacing,
                                 double area, double cover, double v, int number)
{
    double dx = x2 - x1, dy = y2 - y1;
    // The squared length is compared with 5 * 5. The return comes before Begin_Zav_Group, so a
    // short layer leaves no empty group behind.
    if (dx * dx + dy * dy < 25.0) return;
    ZavGrafikState* g = Get_Zav_GrafikState();
    double sx = g->sx, sy = g->sy;
    double a = Calc_Line_Angle(x1, y1, x2, y2);
    double c = std::cos(a), s = std::sin(a);

    Begin_Zav_Group();
    Print_To_Stream(g->stream, " 4 %d\n", 1);
    Set_Zav_LineStyle(0);
    Draw_Zav_Line(x1 - c * h / sx, y1 - s * h / sy, x2 + c * h / sx, y2 + s * h / sy);

    const double px[2] = {x1, x2}, py[2] = {y1, y2};
    // The cross strokes at both ends are lopsided: 6 h to the left of the line and 4.4 h to the
    // right. For a horizontal line drawn left to right that is 6 h up and 4.4 h down.
    for (int i = 0; i < 2; i++)
        Draw_Zav_Line(px[i] - 6 * s * h / sx, py[i] + 6 * c * h / sy, px[i] + 4.4 * s * h / sx,
                      py[i] - 4.4 * c * h / sy);
    double b = a + PI / 4;
    double ox = 1.5 * SLASH_FACTOR * h * std::cos(b) / sx;
    double oy = 1.5 * SLASH_FACTOR * h * std::sin(b) / sy;
    for (int i = 0; i < 2; i++) Draw_Zav_Line(px[i] - ox, py[i] - oy, px[i] + ox, py[i] + oy);

    Set_Zav_TextAngle(a);
    Print_To_Stream(g->stream, " 13 %lf\n", 2.1 * h);
    Print_To_Stream(g->stream, " 8 %d\n", LABEL_FONT);
    double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    char text[256];

    double d = 1.6 * h / sy;
    crt_snprintf(text, sizeof text, "%5.2f cm²", area);
    Draw_Zav_Text(mx - s * d, my + c * d, text);

    d = 4.8 * h / sy;
    double tx = mx - s * d, ty = my + c * d;
    // This record takes paper coordinates, hence the products with sx and sy, while Draw_Zav_Text
    // below gets the same point in world coordinates. The symbol starts 8.48 h left of that point.
    Print_To_Stream(g->stream, " 27 %.1f %.1f %%FONT%%\\%s\n", sx * tx - 8.48 * h,
                    sy * ty + 1.3 * h, "DURCHM.OCM");
    crt_snprintf(text, sizeof text, "   %d/%4.1f", Get_Zav_BarDiameter(diameter_index), spacing);
    Draw_Zav_Text(tx, ty, text);

    Print_To_Stream(g->stream, " 13 %lf\n", 1.8 * h);
    d = 1.6 * h / sy;
    // The cover arrives in metres, so 0.03 is printed as "C=3cm".
    crt_snprintf(text, sizeof text, "C=%.0fcm V=%.0f", 100.0 * cover, v);
    Draw_Zav_Text(mx + s * d, my - c * d, text);

    d = 4.0 * h / sy;
    const char* grade = Get_Zav_SteelGradeName(grade_index);
    if (number >= 1)
        crt_snprintf(text, sizeof text, "%s Nr. %i", grade, number);
    else
        crt_snprintf(text, sizeof text, "%s", grade);
    Draw_Zav_Text(mx + s * d, my - c * d, text);
    End_Zav_Group();
}

void Draw_Zav_SectionLine(double x1, double y1, double x2, double y2, double offset,
                          const char* first_text, const char* second_text)
{
    ZavGrafikState* g = Get_Zav_GrafikState();
    double sx = g->sx, sy = g->sy;
    double a = Calc_Line_Angle(x1, y1, x2, y2);
    double c = std::cos(a), s = std::sin(a);

    Begin_Zav_Group();
    Print_To_Stream(g->stream, " 6 %lf\n", 0.025);
    Print_To_Stream(g->stream, " 38 %d %s %d\n", 4, "0.2 0.07 0.008 0.07", 0);

    // A stub ends 2 * offset / sy beside a horizontal line: offset 0.5 at sy = 2 puts it 0.5
    // above, and a negative offset puts it below. The end points are computed even without a text,
    // but then nothing is drawn there.
    double s1x = x1 + 2 * offset * (-s / sx), s1y = y1 + 2 * offset * (c / sy);
    double s2x = x2 + 2 * offset * (-s / sx), s2y = y2 + 2 * offset * (c / sy);
    if (first_text != nullptr) Draw_Zav_Line(s1x, s1y, x1, y1);
    Draw_Zav_Line(x1, y1, x2, y2);
    if (second_text != nullptr) Draw_Zav_Line(x2, y2, s2x, s2y);

    Set_Zav_FillPattern(64);
    Set_Zav_LineStyle(0);
    // Each head is an equilateral triangle with its tip on the stub end. The sign of d is opposite
    // to that of offset, which puts the base on the side of the section line, so the tips point
    // away from it for either sign.
    double d = 0.26 / g->scale_max;
    if (offset > 0) d = -d;
    if (g->fill_patterns_on) {
        if (first_text != nullptr) {
            double tx[3] = {s1x, s1x + d * std::cos(a + PI / 3), s1x + d * std::cos(a + 2 * PI / 3)};
            double ty[3] = {s1y, s1y + d * std::sin(a + PI / 3), s1y + d * std::sin(a + 2 * PI / 3)};
            Write_Zav_FillTriangle(tx, ty);
        }
        if (second_text != nullptr) {
            double tx[3] = {s2x, s2x - d * std::cos(a - PI / 3), s2x - d * std::cos(a - 2 * PI / 3)};
            double ty[3] = {s2y, s2y - d * std::sin(a - PI / 3), s2y - d * std::sin(a - 2 * PI / 3)};
            Write_Zav_FillTriangle(tx, ty);
        }
    }

    Print_To_Stream(g->stream, " 13 %lf\n", 0.25);
    Print_To_Stream(g->stream, " 8 %d\n", LABEL_FONT);
    const char* texts[2] = {first_text, second_text};
    const double ex[2] = {s1x, s2x}, ey[2] = {s1y, s2y};
    for (int i = 0; i < 2; i++) {
        if (texts[i] == nullptr || texts[i][0] == '\0') continue;
        // The distance from the stub end grows with the text length: one letter gives 1.5 * 0.25 /
        // 2.7, about 0.139 on paper. It takes the sign of offset, so the letter stays beyond the
        // tip.
        double t = (std::strlen(texts[i]) + 0.5) * 0.25 / (2.7 * sx);
        if (offset < 0) t = -t;
        Draw_Zav_Text(ex[i] - s * t, ey[i] + c * t, texts[i]);
    }
    End_Zav_Group();
}
