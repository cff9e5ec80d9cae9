// Small screen routines over the px drawing of the window library: text
// widths, a rubber-band rectangle, resetting a sheet button, up to six
// progress bars, saving and clearing a screen area, a zooming rectangle and a
// hit test of a point against a line. Coordinates are screen pixels, y down.
#ifndef TOOL_PROGRESS_H
#define TOOL_PROGRESS_H

// ---- Text widths -------------------------------------------------------------------
// Width in pixels of the whole text in the current drawing font; 0 for null
// (the library is not asked then).
int Get_Text_Width(const char* text);
// The same in font `font` (made current for the measurement only).
int Get_Text_Width_In_Font(const char* text, int font);

// ---- Mouse and buttons ---------------------------------------------------------------
// Drags an exclusive-or rectangle from the fixed corner (x, y) while the left
// button is down; *x2, *y2 receive the moving corner (written only while the
// button is down, so the caller fills them with the press position first).
void Drag_Rubber_Rectangle(int x, int y, int* x2, int* y2);
// Resets a sheet button: frame and action state 0; snap != 0 snaps its
// coloured layout; comment (may be null) becomes its tool-tip text.
void Set_Button_State(int button, int snap, const char* comment);

// ---- Progress bars -------------------------------------------------------------------
enum { PROGRESS_BAR_SLOTS = 6 };

struct ProgressBar {
    int in_use;
    int x, y;
    int width;       // pixels
    int framed;
    int drawn;       // drawn length, 0..width
    double delay;    // seconds paused after a drawing update, 0 = none
};

extern ProgressBar ProgressBars[PROGRESS_BAR_SLOTS];

// Opens a bar in the lowest free slot and draws its empty trough (framed: on
// a saved, cleared box around it). Returns the slot 0..5, -1 when all are in
// use. Only one framed bar may be open at a time (one saved area).
int Open_Progress_Bar(int x, int y, int width, int framed);
// Draws the bar up to fraction (limited to 0..1) of its width. Bad or unused
// slots are ignored (as in the two functions below).
void Update_Progress_Bar(int slot, double fraction);
void Set_Progress_Bar_Delay(int slot, double seconds);
// Removes the bar from the screen and frees the slot.
void Close_Progress_Bar(int slot);

// ---- Screen areas and animation --------------------------------------------------------
// Saves the rectangle (the module keeps one saved area) and fills it with the
// host background colour; Restore_Screen_Area puts it back.
void Save_And_Clear_Screen_Area(int left, int top, int right, int bottom);
void Restore_Screen_Area(void);
// Step count and pause (ms) of Animate_Zoom_Rectangle; a negative count
// restores the defaults 10 and 15.
void Set_Zoom_Animation(int steps, int pause_ms);
// Exclusive-or rectangles moving from (ax1, ay1, ax2, ay2) towards
// (bx1, by1, bx2, by2); the target itself is not drawn.
void Animate_Zoom_Rectangle(int ax1, int ay1, int ax2, int ay2, int bx1, int by1, int bx2,
                            int by2);

// ---- Hit test ----------------------------------------------------------------------------
void Set_Hit_Tolerance(int pixels);  // initially 3
int Get_Hit_Tolerance(void);
// 1 when (px, py) lies within the tolerance of the line through the end
// points and inside the segment's box widened by the tolerance; a segment of
// length 0 is never hit.
int Is_Point_Near_Line(int x1, int y1, int x2, int y2, int px, int py);

#endif
