// Items of the scrollable view areas: each builder appends one item to the
// area's list (drawn in list order, later items over earlier ones), copies the
// texts the item owns and grows the content size so that the sliders reach
// it; the setters adjust the item added last. Builders do nothing for a bad
// area index or a free slot, and add nothing when memory runs out.
//
// Fonts: host font codes; the style flags 0x10000 (bold), 0x20000 (soft
// shadow) and 0x40000 (faint shadow) are taken out of the font (texts keep
// one style, the other builders only bold). Enable flags are the caller's ints
// (nonzero enabled; a null pointer counts as enabled).
#ifndef VIEW_ITEMS_H
#define VIEW_ITEMS_H

#include "itools/view_area.h"

// State block of a multi-line text editor item (kind 19).
struct TextEditorState {
    int line_capacity;  // entries of the line table
    int line_count;
    int caret_x, caret_y;  // caret drawn there; caret_x 0: none on screen
    int left, top, right, bottom;
    int font;  // 0: fixed cells of 8 pixels
    int erase_colour;
    int text_colour;
    int capacity;  // largest text length
    int length;
    int visible_lines;
    int first_line;
    char** lines;  // start of every line in the buffer
    char* caret;
    char* buffer;
    char* selection_start;
    char* selection_end;
    ScrollViewItem* item;
};

// ---- Texts and graphics --------------------------------------------------------------
// align 1: the text ends at x.
void Add_View_Text(int area, int x, int y, const char* text, int font, int colour, int align);
// angle 90, 180 or 270 (others: unrotated).
void Add_View_Rotated_Text(int area, int x, int y, const char* text, int font, int colour,
                           int angle);
void Add_View_Line(int area, int x1, int y1, int x2, int y2, int colour);
// Bitmap file from the private data path; transparent: colour index whose RGB is skipped.
void Add_View_Bitmap(int area, const char* file, int x1, int y1, int x2, int y2,
                     int transparent);
// The last bitmap does not scroll.
void Set_View_Bitmap_Flag(int area);
void Add_View_Tree_Image(int area, const void* image, int x1, int y1, int x2, int y2,
                         int colour);
void Add_View_Image(int area, int x, int y, const ViewImage* image, int colour);
// fct(x1, y1, x2, y2, data) on screen coordinates at every drawing.
void Add_View_Callback_Area(int area, int x1, int y1, int x2, int y2, void* data,
                            ViewDrawFct fct);
void Add_View_Rectangle(int area, int x1, int y1, int x2, int y2, int colour);

// ---- Toggles and options -----------------------------------------------------------------
void Add_View_Check_Box(int area, int x, int y, const char* label, int font, int colour,
                        int* state, int* enable);
// Pictures of the last check box or radio button (tree-view images), set / clear.
void Set_View_Toggle_Objects(int area, const void* set, const void* clear);
void Add_View_Radio_Button(int area, int x, int y, const char* label, int font, int colour,
                           int value, int* shared, int* enable);
void Add_View_Text_Option(int area, int x, int y, const char* text, int font, int colour,
                          int align, int highlight, int value, int* shared);
// Invisible click and hover zone: a press stores value into *target.
void Add_View_Button_Area(int area, int x1, int y1, int x2, int y2, int value, int* target);
void Set_View_Button_Area_State(int area, int cursor);
void Set_View_Button_Area_Text(int area, const char* text, int font, int colour, int centred);
// Picture button from a strip file (four frames: disabled, normal, hover, pressed).
void Add_View_Text_Button(int area, int x, int y, int width, int height, const char* file,
                          int row_offset, int transparent, int cursor, const char* tooltip,
                          int value, int* target, int* enable);

// ---- Fields and drop-downs --------------------------------------------------------------------
// Number field showing *value with the printf format (one floating conversion).
void Add_View_Float_Field(int area, int x, int y, double* value, const char* format, int font,
                          int colour, int* enable);
// Text field editing the caller's buffer in place; its capacity is the
// buffer's text length at this call.
void Add_View_Text_Field(int area, int x, int y, char* buffer, int font, int colour,
                         int* enable);
void Set_View_Text_Field_Length(int area, int n);
// Text shown instead of the value while the last field is disabled.
void Set_View_Field_Text2(int area, const char* text);
// Change callback of the last item: with the new int (check box, radio button,
// drop-downs) or with the edited double (number field).
void Set_View_Item_Callback(int area, ViewIntCallback fct);
void Set_View_Item_Callback(int area, ViewDoubleCallback fct);
// Text drop-down over the caller's entries (count >= 1); *index is set to 0
// when outside 0..count - 1.
void Add_View_List_Choice(int area, int x, int y, const DropDownEntry* entries, int font,
                          int width_chars, int count, int* index, int* enable);
// Picture drop-down over a strip of count pictures (one per row).
void Add_View_Image_Choice(int area, int x, int y, const char* file, int width, int height,
                           int count, int word, int* index, int* enable);

// ---- Groups and editor -----------------------------------------------------------------------------
void Begin_View_Item_Group(int area, int id);
// Frees the first mark with this id and every item after it.
void Delete_View_Item_Group(int area, int id);
// Multi-line editor over the caller's zero-filled buffer of capacity + 1 bytes.
void Add_View_Text_Editor(int area, int x1, int y1, int x2, int y2, char* buffer, int capacity,
                          int colour, int background, int frame, int* enable);
void Set_View_Text_Editor_Mode(int area, int font);

// ---- Shared with the drawing and the click handling ----------------------------------------------
void Free_View_Item(ScrollViewItem* item);
void Draw_View_Item(ScrollViewArea* area, ScrollViewItem* item, const ViewScreen& screen);

int View_Item_Enabled(const ScrollViewItem* item);
// Width of a text in a font (0 for null).
int View_Text_Width(const char* text, int font);
// Text a number or text field shows (cut to its characters shown).
void View_Field_Text(const ScrollViewItem* item, char* buf, int size);
// Dotted frame in a colour.
void Draw_View_Dotted_Frame(int x1, int y1, int x2, int y2, int colour);
// Frame (0 disabled, 1 normal, 2 hover, 3 pressed) of a picture button at its
// screen rectangle.
void Draw_View_Text_Button_Frame(const ScrollViewItem* item, int x1, int y1, int x2, int y2,
                                 int frame);
int View_Round_Even(int n);

// ---- Text editor item --------------------------------------------------------------------------------
// Wraps and draws the editor's text into its screen rectangle.
void Draw_Text_Editor_Text(ScrollViewItem* item, int x1, int y1, int x2, int y2);
// Edits the text in place after a press inside the editor at its screen
// rectangle (x1, y1)-(x2, y2) in the area's screen rectangle; ends at the first
// press outside it (that press stays for the sheet). Returns 0.
int Edit_Text_Editor_Item(ScrollViewArea* area, ScrollViewItem* item, int x1, int y1, int x2,
                          int y2, const ViewScreen& screen);

// One-bit pictures (13 x 13, 16-bit rows).
extern const unsigned short VIEW_DROPDOWN_PICTURE[13];

#endif
