// Arrows, label lines and small symbols of the listing graphics. Sizes are
// paper lengths, turned into world lengths with the block's scales, so a
// figure looks the same at every scale. Each writer is one figure part of the
// current graphics block. Angles in degrees turn the figure clockwise.
#ifndef ZAV_ARROWS_H
#define ZAV_ARROWS_H

// Arrow from (x, y) in direction angle (radians): filled head, cross bar at the
// foot, the text beyond the tip.
void Draw_Zav_Arrow(double x, double y, double length, double angle, const char* text);
// Two arrows from (x, y): one in direction angle with text1, one at angle + 90
// degrees with text2.
void Draw_Zav_ArrowPair(double x, double y, const char* text1, const char* text2, double length,
                        double angle);
// Line P1P2 with open arrowheads at both ends, upper text above and lower text
// below its middle (in a gap of the line when the upper text is empty).
void Draw_Zav_LabelLine(double x1, double y1, double x2, double y2, const char* upper,
                        const char* lower);
// Triangle with its tip on (x, y), opening upwards on paper.
void Draw_Zav_TriangleMark(double x, double y, const char* text, int filled, double size);
// The same with a horizontal line of length w (in units of size) and two texts.
void Draw_Zav_TriangleMark_Line(double x, double y, double w, const char* text1,
                                const char* text2, int fill, double size);
// Filled mark with two short lines below the point.
void Draw_Zav_TriangleMark_Ground(double x, double y, const char* text, double size);
// Rotated triangle with its tip on (x, y); optional circle at the tip and line
// under the base.
void Draw_Zav_TriangleSymbol(double x, double y, double angle, int fill, int circle, int line,
                             double size);
// Base line through (x, y) with six slanted hatch strokes on one side.
void Draw_Zav_HatchedBase(double x, double y, double angle, double size);

#endif
