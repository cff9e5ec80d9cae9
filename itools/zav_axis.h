// Axis diagram: values along a straight axis between two points of a drawing,
// each drawn as an ordinate at right angles to the axis; the ordinates' ends
// form a filled area, the end values and the turning values are labelled and
// every turning value gets a small circle with its sign.
#ifndef ZAV_AXIS_H
#define ZAV_AXIS_H

struct ZavAxisDiagram {
    char name[12];          // free text, at most 11 characters [""]
    int fill_pattern;       // negative: none selected [11]
    double x1, y1;          // start of the axis [0, 0]
    double x2, y2;          // end of the axis [0, 0]
    int parallel_line;      // non-zero: dashed line 0.1 (paper) beside the axis [1]
    int second_flag;        // kept and copied, not drawn [2]
    int count;              // number of values
    double* positions;      // distance of each value from the start (tracked heap)
    double* values;         // the values (tracked heap)
    double value_scale;     // world length per unit of value [1]
    double label_offset;    // paper distance of a label beyond the ordinate [0.3]
    int decimals;           // of the value labels [2]
    int side;               // non-zero: values to the right of the axis direction [1]
};

// Defaults and, for count > 0, two zeroed arrays of count reals (else null).
void Init_Zav_AxisDiagram(ZavAxisDiagram* diagram, int count);
// All fields; the target's arrays are resized to the source's count (released
// for a count of 0 or less).
void Copy_Zav_AxisDiagram(ZavAxisDiagram* target, const ZavAxisDiagram* source);
// Releases both arrays and sets them to null.
void Free_Zav_AxisDiagram(ZavAxisDiagram* diagram);
// Draws into the open graphics block; nothing for count <= 0 or an axis
// shorter than 0.1 on paper.
void Draw_Zav_AxisDiagram(const ZavAxisDiagram* diagram);

#endif
