// Hover help and rollover buttons of the widget layer: while the mouse rests
// on a field or button of the current view area, Show_Hover_Help (the host's
// always function) shows a help box next to it or the button's rollover look,
// drawing straight onto the screen over a saved rectangle. Also the rollover
// buttons themselves and the ready-made import and file buttons.
#ifndef UI_HOVER_H
#define UI_HOVER_H

enum { HOVER_TEXT_MAX = 100, HOVER_LINES = 5, HOVER_LINE_SIZE = 100, ROLLOVER_MAX = 100 };

struct HoverText {
    int escape_area;
    int left, right, top, bottom;  // content coordinates of the field
    int lines;
    char line[HOVER_LINES][HOVER_LINE_SIZE];
    int width, height;  // of the box
    int below;          // 0: box above the field
    int placement;      // 3: box ends at the field's centre, else starts there
};

struct RolloverButton {
    int escape_area;
    char picture[260];           // normal picture file ("" none)
    char rollover_picture[260];  // rollover picture file ("" none)
    int left, right, top, bottom;
    int mask;  // transparent colour index of the pictures
    char caption[100];
    int caption_font;
    int caption_style;  // 0x10000: drawn twice, one pixel apart, while hovered
    int caption_x, caption_y;
    int caption_colour;
};

// Tables of the current area (counts in ViewWidget).
extern HoverText HoverTexts[HOVER_TEXT_MAX];
extern RolloverButton RolloverButtons[ROLLOVER_MAX];

// A saved screen rectangle and the heap buffer holding its pixels.
struct HoverRect {
    int x1, y1, x2, y2;
    void* pixels;
};

struct HoverState {
    int active;    // a hover area is registered
    int running;   // the always function is switched on
    int box_shown;
    HoverRect box;
    int rollover_shown;
    HoverRect rollover_rect;
    const RolloverButton* rollover;
};
extern HoverState HoverDisplay;

void Register_Hover_Area(int escape_area, int view_area, int x1, int y1, int x2, int y2,
                         int* displacement_x, int* displacement_y);
void Unregister_Hover_Area(void);
void Set_Hover_Activity(int flag);
// Hover text (lines split at line feeds and after 99 characters, at most 5)
// for the last field, when hover areas exist and the field is not disabled.
void Add_Hover_Text(const char* text, int below, int placement);
// The always function (installed with the host on the first registration).
void Show_Hover_Help(void);

void Add_Rollover_Button(int area, double x, double y, double h, double w, int vmode,
                         int hmode, const char* picture, const char* disabled_picture,
                         const char* rollover_picture, const char* disabled_rollover_picture,
                         int mask, int* object, int value, int enabled);
void Add_Framed_Text_Button(int area, double x, double y, double w, int vmode, int hmode,
                            int caption_colour, int frame_colour, int unused,
                            const char* caption, int* object, int value, int enabled);
void Add_Bitmap_Text_Button(int area, double x, double y, double w, int vmode, int hmode,
                            const char* caption, int* object, int value, int enabled);

// Import and file buttons on the current area; they keep the enable value
// of the call. Each returns its width.
int Add_Delete_Collectives_Button(int x, int y, const char* comment, int value, int* state,
                                  const int* enable);
int Add_Host_Import_Button(int x, int y, const char* label, int value, int* state,
                           const int* enable);
int Add_Ascii_Import_Button(int x, int y, const char* label, int value, int* state,
                            const int* enable);
int Add_Explorer_Button(int x, int y, int value, int* state, const int* enable);

#endif
