// Frame, radio buttons and button row shared by the two creep and shrinkage sheets.
#ifndef BR_KUS_BLATT_H
#define BR_KUS_BLATT_H

// A sheet "KRIECHEN UND SCHWINDEN" of the given size around the remembered centre (*cx < 0: the
// screen centre); its corners.
struct KuSBlatt {
    int x1, y1, x2, y2;
};
KuSBlatt Open_KuS_Sheet(int* cx, int* cy, int width, int height, int items);
// Cancel (return code 1), help with the key and OK (3) on the bottom row; the mouse on cancel,
// float fields in automatic edit mode.
void Add_KuS_Buttons(const KuSBlatt& b, const char* help_key);
// Remembers the centre moved by the engineer's displacement and removes the sheet.
void Close_KuS_Sheet(const KuSBlatt& b, int* cx, int* cy);
// A radio button of a group with its text.
int Add_KuS_Radio(int x, int y, int code, int value, int* shared, const char* text);

// A symbol at (x, y) (baseline) with its index in the small font right after it, a little
// lower (null or empty: none).
void Draw_KuS_Symbol(int x, int y, const char* text, const char* index);
// The unit after a field: the text, or for null "x 10" with the small exponent "-5".
void Draw_KuS_Einheit(int x, int y, const char* unit);

#endif
