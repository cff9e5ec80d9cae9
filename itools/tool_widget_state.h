// Widget layer: one current target (view area, font, text and fill colour,
// hover context) into which the adding operations put text items. Every
// adding operation returns the printed width in pixels, so that a caller lays
// out a line by adding the returned widths; with no current area (index
// below 0) it adds nothing and returns 0.
//
// Enable flags are the caller's ints passed by pointer (null counts as
// enabled): a text whose flag reads 0 is drawn in the disabled colour (nearest
// to RGB 198, 195, 198); a clickable text gets its click area only when the
// flag reads 1.
//
// Width rule: the text is measured (markup width, Get_Markup_Text_Width) in
// the font without the style bits 0x70000; the printed width is measured + 3,
// + 2 more when the font carried a style bit; a text that measures 0 gives 0
// (2 with a style bit).
#ifndef TOOL_WIDGET_STATE_H
#define TOOL_WIDGET_STATE_H

// ---- State ---------------------------------------------------------------------------
// Hover context of the current area, copied from the hover-area table.
struct ViewHoverContext {
    int escape_area;      // host escape-area id (-1 none)
    int origin_x;         // sheet origin of the area (-1000 unknown)
    int origin_y;
    int* displacement_x;  // sheet displacement
    int* displacement_y;
};

struct ViewWidgetState {
    int current_area;           // view area index; below 0: no target
    unsigned int current_font;  // host font code, may carry 0x10000/0x20000/0x40000
    int text_color;             // colour index of text items and world lines
    int fill_color;             // colour index of filled world boxes
    ViewHoverContext hover;
    int hover_text_count;       // entries of the current area's hover-text table
    int rollover_button_count;  // entries of its rollover-button table
};

extern ViewWidgetState ViewWidget;

// Hover areas registered by the dialog runners: one entry per view area of a
// page, with the area's rectangle in sheet coordinates.
enum { HOVER_AREA_MAX = 20 };
struct HoverArea {
    int escape_area;  // host escape-area id
    int view_area;    // view area index
    int x1, y1, x2, y2;
    int* displacement_x;
    int* displacement_y;
};
extern HoverArea HoverAreas[HOVER_AREA_MAX];
extern int HoverAreaCount;

// Style bits of host font codes.
enum { VIEW_FONT_BOLD = 0x10000, VIEW_FONT_SHADOW = 0x20000, VIEW_FONT_FAINT = 0x40000,
       VIEW_FONT_STYLES = 0x70000 };

// ---- Target --------------------------------------------------------------------------
// Makes `area` the target: empties the hover-text and rollover tables, font
// 0x1000, text colour black, fill colour white, hover context from the last
// hover area of that view area (none: origin -1000/-1000, the rest kept).
void Set_Current_View_Area(int area);
int Get_Current_View_Area(void);
void Set_Current_View_Font(unsigned int font);
unsigned int Get_Current_View_Font(void);
int Set_Current_View_Color(int color);  // returns the colour
int Get_Current_View_Color(void);
void Set_Current_View_Background(int color);
int Get_Current_View_Background(void);

// ---- Widths --------------------------------------------------------------------------
// Pixel width in the current drawing font of a text that may hold listing
// markup runs (0xCE and a code letter): plain parts count, a "B" run counts
// its text, a "C" run ("C<colour> text") the text after its first blank, other
// runs nothing. 0 for null.
int Get_Markup_Text_Width(const char* text);
// Printed width of the text in `font` under the width rule.
int Get_Styled_Text_Width(const char* text, unsigned int font);
// Width of a drop-down list over `count` texts lying `stride` bytes apart:
// the largest printed width w in `font`, then w / 8 * 8 + 33 (33 for none).
int Get_List_Width(const char* first, int stride, int count, unsigned int font);

// ---- Text items -----------------------------------------------------------------------
// One text item at (x, y) (baseline) in the current font and colour. A null
// text adds nothing and gives 0.
int Add_Text(int x, int y, const char* text, const int* enable);
// The text formatted into at most 255 characters; always enabled.
int Add_Text_Format(int x, int y, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
// Placed by modes: vertical 0 at y + 9, 4 at y + 5, else y; horizontal 1 ends
// the text at x, 4 centres it on x (half the width rounded up), else starts at x.
int Add_Aligned_Text(int x, int y, const char* text, int vertical, int horizontal,
                     const int* enable);
// Current font plus the shadow style 0x20000; width measured + 5 (2 when empty).
int Add_Shadow_Text(int x, int y, const char* text, const int* enable);
int Add_Shadow_Text_Format(int x, int y, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
// The small variant: the current font code + 2.
int Add_Small_Text(int x, int y, const char* text, const int* enable);
// Centred on the middle of the current area's visible width.
int Add_Centered_Text(int y, const char* text, const int* enable);
// Add_Text and, when the flag reads 1, a click area (x, y - 10)-(x + width, y)
// that stores `value` into *object, with button state 18.
int Add_Clickable_Text(int x, int y, const char* text, int* object, int value,
                       const int* enable);
// Symbol in font 0x1000 (0x11000 when the current font is bold) and, when not
// empty, the index in the small font 0x1002 (0x11002) at (x + symbol width + 1,
// y + 1). The index adds its measured width + 4 (+ 2 bold), 1 (3 bold) when it
// measures 0.
int Add_Symbol_Text(int x, int y, const char* symbol, const char* index, const int* enable);
// The same with the bold style added for this call.
int Add_Bold_Symbol_Text(int x, int y, const char* symbol, const char* index,
                         const int* enable);
// Placed by the modes of Add_Aligned_Text on the total width; the shadow
// styles of the current font carry into both fonts.
int Add_Aligned_Symbol_Text(int x, int y, const char* symbol, const char* index, int vertical,
                            int horizontal, const int* enable);
// Symbol and index, then a non-empty exponent in the small font at
// (x + width so far, less 1 after an index, y - 5); it adds its measured
// width + 3 (+ 2 bold), less 1 after an index.
int Add_Symbol_Text_Exponent(int x, int y, const char* symbol, const char* index,
                             const char* exponent, const int* enable);

// Entries without the test for a current area, for the layer's own builders
// that have made it already (the current area must be valid).
int Put_Text(int x, int y, const char* text, const int* enable);
int Put_Aligned_Text(int x, int y, const char* text, int vertical, int horizontal,
                     const int* enable);
int Put_Shadow_Text(int x, int y, const char* text, const int* enable);
int Put_Small_Text(int x, int y, const char* text, const int* enable);
int Put_Symbol_Text(int x, int y, const char* symbol, const char* index, const int* enable);
int Put_Aligned_Symbol_Text(int x, int y, const char* symbol, const char* index, int vertical,
                            int horizontal, const int* enable);
int Put_Symbol_Text_Exponent(int x, int y, const char* symbol, const char* index,
                             const char* exponent, const int* enable);

// ---- Value bands ------------------------------------------------------------------------
// Three bands of values with a colour each: band 2 from base + 2 step, band 1
// from base + step, band 0 below; a normal and a dark colour set.
void Reset_Value_Band_Limits(void);  // base 10, step 20
void Set_Value_Band_Base(double base);
void Set_Value_Band_Step(double step);
// i * step + base, truncated toward zero (limited to the int range).
int Get_Value_Band_Value(int i);
// Both sets: black, (132, 97, 66), (64, 128, 192) and black, (100, 72, 49),
// (0, 0, 150), each as the nearest colour index.
void Init_Value_Band_Colors(void);
// Band 0..2 (above 2 sets band 2, below 0 is ignored).
void Set_Value_Band_Color(int band, int color);
void Set_Value_Band_Color_Dark(int band, int color);
// Colour index of the band of value v.
int Get_Value_Band_Color(int v);
int Get_Value_Band_Color_Dark(int v);

#endif
