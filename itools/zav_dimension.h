// Dimension lines of the listing graphics: a line between two points, extended
// past both, with extension lines, end marks (slashes, or dots with dimension
// mode bit 3) and its length as label; chains of dimensions over a row of
// points. h is the height unit on paper: the line is extended by h, the label
// is 2.1 h high. Drawn in the current graphics block.
#ifndef ZAV_DIMENSION_H
#define ZAV_DIMENSION_H

struct JUVPtrArray;

// The figure for a given label. Dimensions shorter than minimum (world) with
// side 0 alternate their label distance; side -1 puts the label before the
// first point, 1 past the second, anything else at the middle. Returns 0, 2.0
// or 3.2 (the label distance used); 0 and nothing drawn when the length
// rounds below 0.01.
double Draw_Zav_Dimension(double x1, double y1, double x2, double y2, double h, const char* text,
                          const char* small_text, double minimum, int side);
// Length / unit as label, halves shown as a raised "5". Side code 0 centres
// (short ones alternate), -1 / 1 put the label outside, -2 / 2 centre it when
// it fits and put it outside otherwise. 0 when |unit| < 0.00001.
double Draw_Zav_Dimension_Scaled(double x1, double y1, double x2, double y2, double h,
                                 double unit, int side_code);
// Length in metres: below 1 m in centimetres, else in metres with two decimals.
double Draw_Zav_Dimension_Meter(double x1, double y1, double x2, double y2, double h);
// Whole part as label, the first decimal raised.
double Draw_Zav_Dimension_Decimal(double x1, double y1, double x2, double y2, double h,
                                  int side_code);
// As Draw_Zav_Dimension_Decimal, moved by distance to the left of P1 -> P2.
double Draw_Zav_Dimension_Offset(double x1, double y1, double x2, double y2, double distance,
                                 double h, int side_code);
// Metre dimensions between consecutive points projected onto the line P1P2.
void Draw_Zav_Dimension_Chain(int n, const double* x, const double* y, double x1, double y1,
                              double x2, double y2, double h);

// Point items {x, y} of the two pointer-array chains; the chains free them
// and leave the array empty. Unit name "cm": Draw_Zav_Dimension_Scaled, "mm":
// Draw_Zav_Dimension_Decimal, anything else: Draw_Zav_Dimension_Meter.
// 1 when appended, 0 when memory ran out.
int Add_Zav_Dimension_Point(JUVPtrArray* points, double x, double y);
// Dimensions between the points projected onto the line through (x0, y0) with
// direction angle (radians); the largest result, at least 0.
double Draw_Zav_Dimension_Chain_Line(JUVPtrArray* points, const char* unit_name, double x0,
                                     double y0, double angle, double h, double unit,
                                     int side_code);
// Axis-parallel dimensions: direction 0 / 2 horizontal at y = position (x
// descending / ascending), 1 / 3 vertical at x = position (y descending /
// ascending).
double Draw_Zav_Dimension_Chain_Axis(JUVPtrArray* points, const char* unit_name, int direction,
                                     double position, double h, double unit, int side_code);

#endif
