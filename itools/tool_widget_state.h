// Current target of the widget layer: view area, font, text and fill colour,
// hover context. Adding operations put text items into the current area and
// return the printed width in pixels (0 when there is no current area).
#ifndef TOOL_WIDGET_STATE_H
#define TOOL_WIDGET_STATE_H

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
    int hover_text_count;
    int rollover_button_count;
};

extern ViewWidgetState ViewWidget;

void Set_Current_View_Area(int area);
int Get_Current_View_Area(void);
void Set_Current_View_Font(unsigned int font);
unsigned int Get_Current_View_Font(void);
int Set_Current_View_Color(int color);  // returns the colour
int Get_Current_View_Color(void);
void Set_Current_View_Background(int color);
int Get_Current_View_Background(void);

// enable: the caller's flag (null counts as enabled).
int Add_Text(int x, int y, const char* text, const int* enable);
// Current font plus the shadow style 0x20000.
int Add_Shadow_Text(int x, int y, const char* text, const int* enable);

#endif
