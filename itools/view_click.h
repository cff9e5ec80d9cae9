// Mouse presses, short keys, field editing and drop-down pop-ups of the
// scrollable view areas. A sheet hands every event turn to
// Handle_Scrollable_View_Area_Click for each of its areas: with the left
// button up it runs the hover wait (picture-button hover frames, cursor
// shapes, tooltips) and then looks at the short keys; with the button down
// the first item hit in list order takes the press.
#ifndef VIEW_CLICK_H
#define VIEW_CLICK_H

#include "itools/view_area.h"

// 1 when the area used the event (an item was hit, an option selection was
// reset or a short key was taken), else 0 (also for a bad index or a free slot).
int Handle_Scrollable_View_Area_Click(int index);
// Modal wait while the mouse stays in the area (or its hover rectangle) and
// nothing else happens.
void Wait_Scrollable_View_Area_Hover(int index);

// Drop-down pop-ups of a text list (kind 16) and a picture list (kind 17) at
// the item's screen position; 1 when closed with Enter (the index stored),
// 0 otherwise (a press inside the pop-up stores the row under it too).
int Run_List_Choice_Popup(ScrollViewItem* item, int x, int y);
int Run_Image_Choice_Popup(ScrollViewItem* item, int x, int y, int area_top, int area_bottom);

// Geometry and state of an open pop-up.
struct ViewPopup {
    int left, top, right, bottom;
    int x, y;        // the item's screen position
    int row_height;
    int count;       // entries
    int rows;        // rows shown
    int first;       // first row shown
    int current;     // current row
    int highlight;   // 0: the mouse is outside, no row is highlighted
    int thumb, offset;  // scroll bar thumb length and offset (rows < count)
    double step;        // thumb pixels per row
};
void Draw_List_Choice_Popup(const ViewPopup* popup, const ScrollViewItem* item);
void Draw_Image_Choice_Popup(const ViewPopup* popup, const ScrollViewItem* item);

// Tooltip box near the mouse (lines separated by line feeds); one at a time.
void Show_View_Tooltip(const char* text);
void Hide_View_Tooltip(void);

struct ViewTooltipState {
    int shown;
    int saved;  // saved screen rectangle under the box
};
extern ViewTooltipState ViewTooltip;

#endif
