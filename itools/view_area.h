// Scrollable view areas: a fixed table of 20 areas on property sheets, each a
// host scrollable area with optional sliders that shows a list of typed items
// on a content plane. The index 0..19 is the handle of every view operation;
// an index outside that range or a free slot makes every operation do nothing.
//
// Item positions are content coordinates: content point (x, y) is shown on the
// screen at (left + dx + x - scroll x, top + dy + y - scroll y), with (dx, dy)
// the sheet displacement.
#ifndef VIEW_AREA_H
#define VIEW_AREA_H

enum { VIEW_AREA_COUNT = 20, VIEW_AREA_RESERVED = 9999 };

// Item kinds.
enum ViewItemKind {
    VIEW_TEXT = 1,
    VIEW_LINE = 2,
    VIEW_BITMAP = 3,
    VIEW_CALLBACK_AREA = 4,
    VIEW_IMAGE = 5,
    VIEW_ROTATED_TEXT = 6,
    VIEW_CHECK_BOX = 7,
    VIEW_RADIO_BUTTON = 8,
    VIEW_TEXT_OPTION = 9,
    VIEW_FLOAT_FIELD = 10,
    VIEW_RECTANGLE = 11,
    VIEW_BUTTON_AREA = 12,
    VIEW_GROUP_MARK = 13,
    VIEW_TREE_IMAGE = 14,
    VIEW_TEXT_FIELD = 15,
    VIEW_LIST_CHOICE = 16,
    VIEW_IMAGE_CHOICE = 17,
    VIEW_TEXT_BUTTON = 18,
    VIEW_TEXT_EDITOR = 19
};

// Entry of a text drop-down list (the caller's array).
struct DropDownEntry {
    int colour;
    const char* text;
};

// One-bit image of kind 5 (the caller's).
struct ViewImage {
    int width;
    int height;
    int bytes_per_row;
    const unsigned char* rows;  // bit 7 of the first byte leftmost
};

struct TextEditorState;

typedef void (*ViewDrawFct)(int x1, int y1, int x2, int y2, void* data);
typedef void (*ViewIntCallback)(int value);
typedef void (*ViewDoubleCallback)(double* value);

// One item of an area. The meaning of most fields depends on the kind.
struct ScrollViewItem {
    unsigned int kind;
    int colour;  // colour index; 16: width in characters; 18: cursor shape
    int font;    // font code without style bits; 18: value stored when clicked
    int aux;     // 3 fixed flag, 8 value, 10 characters shown, 12 cursor shape,
                 // 13 group id, 15 capacity, 16 box width, 17 caller word,
                 // 18 row offset, 19 frame flag
    int x, y;
    int x2;      // second corner x; texts, boxes, fields: style; 17: picture width
    int y2;      // second corner y; 6: rotation code; 15: characters shown;
                 // 17: picture height
    int extra;   // 9 highlight colour, 12 tooltip flags, 16/17 entry count,
                 // 18 transparent colour, 19 background colour
    int* value;    // 7 state, 8 shared value, 16/17 index, 18 target
    int* enable;   // enable flag (null counts as enabled)
    double* number;  // 10
    char* text;      // owned copy, except the caller's buffer of kinds 15 and 19
    char* text2;     // 10, 15: text shown while disabled; 18: tooltip
    ViewDrawFct draw;  // 4
    union {
        ViewIntCallback on_int;        // 7, 8, 16, 17
        ViewDoubleCallback on_double;  // 10
    } change;
    const void* object1;  // 4 caller data, 5 image, 7/8 picture when set
    union {
        const void* ptr;          // 7/8 picture when clear, 14 tree-view image
        int value;                // 9, 12: value stored when clicked
        TextEditorState* editor;  // 19
    } object2;
    union {
        int* target;                   // 9, 12
        const DropDownEntry* entries;  // 16
    } shared;
    ScrollViewItem* next;
};

struct ScrollViewArea {
    int left, top, right, bottom;  // relative to the sheet, slider strips excluded
    int background;                // colour index filled behind the items
    int frame_flag;
    int content_width, content_height;
    int scroll_x, scroll_y;
    int host_handle;  // below 0: free; VIEW_AREA_RESERVED: no host area yet
    int vslider, hslider;  // host slider handles, 0 none
    int active;
    int wake_on_key;
    int wake_on_right;
    int* wake_flag;
    int mark_flag;
    int mark_x1, mark_y1, mark_x2, mark_y2;  // hover rectangle (content)
    int esc_value;
    int* esc_target;
    int enter_value;
    int* enter_target;
    int f1_value;
    int* f1_target;
    ScrollViewItem* first;
    ScrollViewItem* last;
};

extern ScrollViewArea ScrollViewAreas[VIEW_AREA_COUNT];

// Short-key switches, read from the user settings on the first area creation.
struct ViewShortKeys {
    int read;
    int esc;    // "UseSheetBreakShortKey"
    int enter;  // "UseSheetOkShortKey"
    int help;   // "UseSheetHelpShortKey"
    int jump;   // "UseSheetJumpShortKey"
};
extern ViewShortKeys ViewAreaShortKeys;

// The record of a used (or reserved) slot, null for a bad index or a free slot.
ScrollViewArea* View_Area_Record(int index);

// ---- Area life ----------------------------------------------------------------------
// Index of the new area, -1 (and a line on standard output) when all 20 are used.
int Create_Scrollable_View_Area(int left, int top, int right, int bottom, int hslider,
                                int vslider);
int Reserve_Scrollable_View_Area(void);
void Open_Reserved_Scrollable_View_Area(int index, int left, int top, int right, int bottom,
                                        int hslider, int vslider);
void Update_Scrollable_View_Area(int index);
void Clear_Scrollable_View_Area(int index);
void Delete_Scrollable_View_Area(int index);
void Delete_All_Scrollable_View_Areas(void);
// Screen coordinates.
void Reshape_Scrollable_View_Area(int index, int left, int top, int right, int bottom);
void Set_Scrollable_View_Area_Activity(int index, int activity);

// ---- Settings -------------------------------------------------------------------------
void Set_View_Area_Background(int index, int colour);
int Get_View_Area_Background(int index);  // -1 for a bad index or a free slot
void Set_View_Area_Frame(int index, int flag);
void Set_View_Area_Wake_On_Key(int index, int flag);
void Set_View_Area_Wake_On_Right_Button(int index, int flag);
void Set_View_Area_Wake_Flag(int index, int* flag);
void Set_View_Area_Mark(int index, int x1, int y1, int x2, int y2);
void Set_View_Area_Break_Key(int index, int value, int* target);
void Set_View_Area_Ok_Key(int index, int value, int* target);
void Set_View_Area_Help_Key(int index, int value, int* target);

// ---- Scrolling and geometry ---------------------------------------------------------------
// Fractions of the scroll range; negative leaves that axis.
void Set_Scrollable_View_Area_Scroll(int index, double fx, double fy);
void Get_Scrollable_View_Area_Scroll(int index, double* fx, double* fy);
void Scroll_View_Area_By(int index, int* dx, int* dy);
void Inquire_View_Area_Scroll(int index, int* x, int* y);
void Refresh_View_Area_Scroll(int index);
void Get_View_Area_Position(int index, int* x, int* y);
void Get_Scrollable_View_Area_Size(int index, int* width, int* height);
void Get_View_Area_Content_Size(int index, int* width, int* height);
void Scroll_View_Area_To_Rect(int index, int x1, int y1, int x2, int y2);
// Width of the first n characters in the current font.
int Get_Text_Pixel_Width(const char* text, int n);
// Appends an unset item record; null when it cannot be allocated.
ScrollViewItem* Append_View_Item(ScrollViewArea* area);
// Appends an item record made by the caller.
void Link_View_Item(ScrollViewArea* area, ScrollViewItem* item);
// Slider activity for the content size: 1 when the content exceeds the view, else -1.
void View_Area_Slider_Activity(ScrollViewArea* area);

// Scroll origin and screen rectangle an area is drawn with.
struct ViewScreen {
    int sx, sy;
    int left, top, right, bottom;
};

// ---- Drawing ----------------------------------------------------------------------------------
// Draw callback handed to the host for every area (user: the area record).
void View_Area_Draw_Callback(int value, int sx, int sy, int left, int top, int right,
                             int bottom, void* user);
// Draws every item of the area at the given scroll origin into the screen rectangle.
void Draw_Scrollable_View_Area(int sx, int sy, int left, int top, int right, int bottom,
                               ScrollViewArea* area);

// Colours resolved on the first drawing: grey (190, 190, 190), black and white.
struct ViewAreaColours {
    int resolved;
    int grey, black, white;
};
extern ViewAreaColours ViewColours;
void Resolve_View_Colours(void);

#endif
