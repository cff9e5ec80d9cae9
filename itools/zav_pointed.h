// Arrows that point at a point of the drawing, each one figure part of the
// open graphics block: an arrow in three head styles (0 open, 1 outlined,
// 2 filled; other styles draw nothing), the same with a text behind its tail,
// an arc ending in an arrow, vertical and horizontal arrows with a text, and
// a band of parallel arrows with a boxed text. Lengths are world lengths,
// angles radians. Texts are written as they stand.
#ifndef ZAV_POINTED_H
#define ZAV_POINTED_H

// Tip at (x, y); shaft length a, head length b, head width w.
void Draw_Zav_ArrowHead(double x, double y, double angle, double a, double b, double w,
                        int style);
void Draw_Zav_ArrowHead_Text(double x, double y, double angle, double a, double b, double w,
                             int style, double text_height, const char* text);
// Arc about (x, y) of radius r from a1 to a2 with an arrow of length L along
// its tangent at a2.
void Draw_Zav_ArcArrow(double x, double y, double r, double a1, double a2, double L, double w,
                       int style, double text_height, const char* text);
void Draw_Zav_PointArrow_Vertical(double x, double y, double L, const char* text);
void Draw_Zav_PointArrow_Horizontal(double x, double y, double L, const char* text);
// Arrows of height q pointing down at the base line P1-P2 (five per paper
// unit, at least three) with the text boxed in the middle; nothing for a
// vertical base line.
void Draw_Zav_ArrowBand(double x1, double y1, double x2, double y2, double q, double h,
                        const char* text);

#endif
