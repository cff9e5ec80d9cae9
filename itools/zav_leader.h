// Figures of the listing graphics, each one figure part of an open graphics
// block: leaders (a line from a point to a knee and a horizontal leg carrying
// a formatted text, optionally with a small triangle), eight point symbols
// and a hatched band along a line.
#ifndef ZAV_LEADER_H
#define ZAV_LEADER_H

// Leader texts are formatted into at most 255 characters, trailing blanks
// removed, and written as they stand (never read as a format again).

// Leader from (x1, y1) over the knee (x2, y2) with the leg carrying the text;
// h: size unit on paper. The text height in force is used.
void Draw_Zav_Leaderf(double x1, double y1, double x2, double y2, double h, const char* format,
                      ...) __attribute__((format(printf, 6, 7)));
// The same with text height h and, when no_triangle is 0, a small filled
// right triangle behind the text.
void Draw_Zav_Leaderf_Triangle(double x1, double y1, double x2, double y2, int no_triangle,
                               double h, const char* format, ...)
    __attribute__((format(printf, 7, 8)));

// Point symbol of type 0..7 and size s (world) at (x, y); e extends types 4
// and 5. The first argument is not read. Other types: only the figure part.
void Draw_Zav_PointSymbol(int unused, int type, double s, double x, double y, double e);

// Band of width w beside the line P1-P2 with a hatch; side 0..3 (for a line
// running to the right 0 and 2 below, 1 and 3 above; other sides: no width).
void Draw_Zav_HatchedBand(double x1, double y1, double x2, double y2, double w, int side);

#endif
