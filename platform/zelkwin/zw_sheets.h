// Property sheets of the window library: a stack of modal sheets with their
// buttons, texts, switches, escape areas and scrollable areas, and the short
// field edits.
//
// Coordinates of sheets and sheet items are screen pixels (sheets are never
// moved, so the displacement is always 0, 0). Every item gets a handle > 0;
// handles are unique within the process and belong to the sheet that was
// current when the item was added; the items end with their sheet.
//
// Edit_Prop_Sheet waits for the next event of the queue (zw_queue.h) and
// returns a code:
//   button ID              ID when an active button, area, field, choice, list,
//                          register member or tree view of the sheet returns it,
//                          or it is the sheet's OK or break code; the ID of an
//                          active register member selects it as a press. Any
//                          other ID (none, or only greyed or hidden items) ends
//                          the session (ZW_Refuse_Event, zw_queue.h)
//   press/click on an active button    its code (the release is taken along)
//   press on an active escape area     its code; M_LEFT stays 1 until a
//                                      release event is taken
//   move into an escape area set to report moves (or wheel over one)  its code
//   press on a yes/no switch           toggles it and waits on
//   press on an active float field     edits it (zw_queue.h: value, type,
//                                      key); its id when the value changed,
//                                      else the sheet waits on
//   press on an active choice button or its connected text   sets its int,
//                                      returns its id
//   press on an active register member selects it, returns its id (a new page:
//                          see Add_Register_to_PS)
//   key Esc                the break code, key Enter the OK code, when the
//                          sheet has that button; other keys and typed text go
//                          to the key buffer and 0 is returned
//   key F1                 logs the help topic of the sheet's help button
//   wait                   0
//   close                  calls the close function, then waits on
//   empty queue            calls the close function (JUVSetCloseFct); when
//                          none is set or it returns, the break code
//   answer yes/no          sets the sheet's first active yes/no switch and
//                          waits on
// Keys that the program left in the key buffer come first (Esc, Enter, F1 as
// above; other keys are dropped). An event the sheet cannot apply (an answer
// without a switch, a choose, cell or tree event no control takes, events meant
// for field edits or menus: value, menu) ends the session (ZW_Refuse_Event).
// Before each event the sheet loops call the host's always function when it is
// activated (Define_Call_Allways_Function, zw_host_ext.h).
// Every call writes a screenshot first (zw_queue.h) unless the screen is
// unchanged since the last one. The break code is the code of the
// sheet's cancel button (Add_Cancel_Button_to_PS, a single button with
// SYMBOLIC_BREAK_RASTER or Set_Windows_Break_Button), else 0.
#ifndef ZW_SHEETS_H
#define ZW_SHEETS_H

#include <cstdint>

// One-bit button picture held by the program.
struct RasterPicture {
    int32_t width;
    int32_t height;
    int32_t bytes_per_row;
    const unsigned char* bits;  // rows top to bottom, bit 7 of a byte leftmost
};

// The library's own button pictures (pass as the picture of
// Add_Single_Button_to_PS).
extern const RasterPicture SYMBOLIC_OK_RASTER[1];
extern const RasterPicture SYMBOLIC_BREAK_RASTER[1];
extern const RasterPicture SYMBOLIC_MORE_RASTER[1];

// ---- Sheets ------------------------------------------------------------------------
void Init_Prop_Sheets(void);
void Exit_Prop_Sheets(void);  // removes every sheet
// Starts a new sheet (nested above the current one); a, b, c, d are accepted
// and ignored. Returns its handle.
int Define_Prop_Sheet(int x1, int y1, int x2, int y2, int a, int b, const char* title, int c,
                      int d);
// Shows the sheet: saves the screen under it, draws frame, title bar and
// items, and calls the draw callbacks of its active scrollable areas.
void Activate_Prop_Sheet(void);
int Edit_Prop_Sheet(void);
// Non-blocking form: handles the next queued event for the sheet as
// Edit_Prop_Sheet does; 0 when nothing is queued.
int Quick_Check_Prop_Sheet(void);
// Removes the current sheet and restores the screen under it, and under its items
// that reach outside it.
void Undefine_Prop_Sheet(void);
// Moves the rectangle onto the screen (keeping its size where it fits).
void Check_Prop_Sheet_Frames(int* x1, int* y1, int* x2, int* y2);
void Inquire_Prop_Sheet_Displacement(int* dx, int* dy);  // always 0, 0
void Prop_Sheet_Displacement(int* dx, int* dy);          // always 0, 0
void Set_Windows_OK_Button(int code);
void Set_Windows_Break_Button(int code);

// ---- Items -------------------------------------------------------------------------
int Add_Text_to_PS(int x, int y, const char* text);  // baseline y, font 0x1000
// Text field of `chars` characters at (x, y) (top left, 17 pixels high) editing the caller's
// buffer (chars + 1 bytes) in place: a press on the active field edits it as Short_Edit_Text
// does; when the text changed, Edit_Prop_Sheet returns id, otherwise the sheet waits on.
int Add_Text_to_PS(int x, int y, int chars, int id, char* buffer);
// "Ja"/"Nein" box (x, y - 9)-(x + 39, y + 8); a press toggles *value (1 yes, 0 no).
int Add_YesNo_Switch_to_PS(int x, int y, int* value);
// Buttons with (x, y) their top-left corner: OK 40 x 24 ("OK"), cancel
// 58 x 24 ("Abbruch"), help 24 x 24 ("?"; a press logs Show_Help_Topic with
// the topic and the sheet waits on).
int Add_OK_Button_to_PS(int x, int y, int code);
int Add_Cancel_Button_to_PS(int x, int y, int code);
int Add_Help_Button_to_PS(int x, int y, const char* topic);
// A button at (x, y) returning `id`; kind and b are accepted and ignored;
// caption may be null; picture is a RasterPicture, one of the SYMBOLIC_
// pictures or null. Size: the picture's size + 4 (at least 16 x 16); with a
// caption at least 40 x 24, wide and high enough for its lines ("\n" breaks
// the caption, each line centred).
int Add_Single_Button_to_PS(int x, int y, int kind, int id, const char* caption,
                            const void* picture, int b);
// A rectangle that returns `code` when pressed.
// Function the sheet loops call on every turn (null: none).
void Set_CallSometimesFunc_to_PS(void (*fct)(void));
int Add_Escape_Area_to_PS(int x1, int y1, int x2, int y2, int code);
void Set_Escape_Area_to_MouseMoveEvent(int handle);  // also returns on moves into it
// 1 active, -1 passive (greyed, no events), -2 shown but not editable,
// 0 hidden. Works on every item handle, sliders and scrollable areas; an
// area that becomes active is drawn.
void Change_Activity_PS(int handle, int activity);
int ActivState_of_Button_PS(int handle);  // the activity, 0 for unknown handles
void Change_Position_PS(int handle, int x, int y);  // moves an item to (x, y)
void Move_Mouse_Cursor_to_Button_of_PS(int handle);
// Framed area: style 1 raised, 2 sunken (one pixel), 3 raised, 4 and higher
// sunken (two pixels); flag nonzero fills the inside with MENUE_CI.
void Draw_Funny_Area_to_PS(int style, int x1, int y1, int x2, int y2, int flag);

// ---- Scrollable areas --------------------------------------------------------------
// Draw callback: (ignored value, scroll x, scroll y, screen left, top, right,
// bottom, user pointer).
typedef void (*ZWScrollDrawFct)(int value, int sx, int sy, int left, int top, int right,
                                int bottom, void* user);
// A host area on the current sheet over (left, top)-(right, bottom); a, b, c,
// d, e are accepted and ignored. Content size 0, origin (0, 0), active.
// The library calls fct whenever the area must be drawn (activation of the
// sheet or of the area, a changed origin, wheel scrolling).
int Add_Scrollable_Area_to_PS(int left, int top, int right, int bottom, int a, int b, int c,
                              int d, ZWScrollDrawFct fct, void* user, int e);
// Sliders: a strip of 17 pixels right of (below) the area; a, b, c, d ignored.
int Add_VSlider_to_Scrollable_Area(int area, int a, int b, int c, int d);
int Add_HSlider_to_Scrollable_Area(int area, int a, int b, int c, int d);
void Set_VSlider_Speed(int slider, double speed);
void Set_HSlider_Speed(int slider, double speed);
// Scroll origin, clamped to 0 .. max(0, content size - visible size); a
// changed origin redraws an active area of a shown sheet.
void Set_Scrollable_Area_PS(int area, int sx, int sy);
void Inquire_Scrollable_Area_PS(int area, int* sx, int* sy);
// Content size (negative values count as 0); the origin is clamped again.
void Resize_Origin_of_Scrollable_Area_PS(int area, int width, int height);
// New screen rectangle; a, b, c, d ignored. Redrawn when active and shown.
void Reshape_Scrollable_Area_PS(int area, int left, int top, int right, int bottom, int a,
                                int b, int c, int d);
void Set_Scrollable_Area_PS_Frameflag(int area, int flag);

// ---- Short field edits ---------------------------------------------------------------
// Edits in place, in a box at (x, y) (top left). The edit reads the queue:
//   value TEXT      the field becomes TEXT; ends as with Enter
//   type TEXT       the first typing replaces the field, later typing appends
//   key 8           deletes the last character; other keys 32..255 are typed
//   key 13 / 328 / 336   ends (Enter, Up, Down), result 0
//   key 9           ends (Tab), result 1: editing moves on to the next field
//   key 27          ends, field unchanged, result 0
//   release, move   taken and ignored
//   anything else   ends as with Enter, result 0; the event stays queued
//   empty queue     the close function is called; then ends as with Enter
// The key that ended the edit is kept (Get_Last_Edit_Key; 13 for value,
// foreign events and the empty queue).
// Short_Edit_Float: the field shows the value formatted with fmt; on end the
// text is read as a number ("," counts as "."); unreadable text keeps the value.
int Short_Edit_Float(int x, int y, const char* fmt, double* value);
// Short_Edit_Text: nshown characters are visible; the capacity is the one set
// by Set_Short_Edit_Text_Scrollmode before (taken by this edit), else nshown;
// buf must hold capacity + 1 bytes. flag is accepted and ignored.
int Short_Edit_Text(int x, int y, char* buf, int nshown, int flag);
void Set_Short_Edit_Text_Scrollmode(int capacity);
int Get_Last_Edit_Key(void);
void Clear_Last_Edit_Key(void);

// ---- Fields, choices, labels and registers ---------------------------------------------
// Number field of `width` characters at (x, y) (top left), 17 pixels high,
// showing *value formatted with fmt (one f/e/g conversion, else "%g").
// activity: -1 passive, -2 shown but not editable, other values active. A
// press on an active field edits it in place as Short_Edit_Float does (the
// release is taken along); when the value changed, Edit_Prop_Sheet returns
// `id`, otherwise the sheet waits on.
int Add_Float_to_PS(int x, int y, int width, const char* fmt, int activity, int id,
                    double* value);
// Look of a choice button (pass as the layout of Add_Alternativ_Button_to_PS).
extern const RasterPicture RADIO_BUTTON_LAYOUT[1];
// Look of a check box (pass as the layout of Add_Alternativ_Button_to_PS).
extern const RasterPicture CHBOX_BUTTON_LAYOUT[1];
// Choice button, 13 x 13 at (x, y) (top left): a press sets *shared to
// `value`, redraws the choices of the same int and returns `id`. With
// CHBOX_BUTTON_LAYOUT it is a check box: a press sets *shared to `value`, or
// to 0 when it held `value`. Other layouts (RADIO_BUTTON_LAYOUT or null) are
// only logged.
int Add_Alternativ_Button_to_PS(int x, int y, const void* layout, int id, int value,
                                int* shared);
// Slide control of `length` pixels at (x, y) (top left, 17 pixels high) coupled
// to the float field `float_button`: it shows the field's value within lo ..
// hi; a press at X sets the field to lo + (X - x) / (length - 1) (hi - lo)
// (held within the range), redraws the field and returns `id`.
int Add_Slide_Control_to_PS(int x, int y, int length, double lo, double hi, int float_button,
                            int id);
// Text bound to an item (baseline y, font and colour index): a press on it
// acts as a press on the item; it is greyed while the item is not active and
// hidden while the item is hidden.
int Add_Aligned_Connected_Text_to_Button_of_PS(int button, int x, int y, const char* text,
                                               int font, int colour);
// Label on the sheet at baseline y in `font`; state 1 grey, other values normal.
int Draw_Funny_Text_to_PS(int x, int y, const char* text, int font, int state);
// Help button (as Add_Help_Button_to_PS) with the help key; a, b, c are
// accepted and ignored.
int Add_Help_to_PS(int x, int y, int a, int b, int c, const char* key);
// Float fields of the current sheet start editing on a press (kept as a flag;
// the headless fields always do).
void Set_Prop_Sheet_Edit_Float_Auto_Mode(void);
// Draws an item again from the value it is bound to.
void Refresh_Button_of_PS(int handle);
// Register: the tab row (x1, y1)-(x2, tab_bottom) of the pages (x1, y1)-(x2,
// y2). Members are tabs of the row from x1 to x2; a press on an active member
// selects it and returns its id. The selected member is drawn sunken, the
// others raised. When another member is selected on a shown sheet (a press, a
// "button" event, Set_Selected_Register_Member), the page area below the tabs
// is cleared of what the previous page drew: it is filled with the sheet colour,
// the labels (Draw_Funny_Text_to_PS) inside it are hidden, and the items in it
// that are not hidden are drawn again; the program then draws the new page.
int Add_Register_to_PS(int x1, int y1, int x2, int y2, int tab_bottom);
int Add_Member_to_Register(int reg, int x1, int x2, int id);
void Set_Selected_Register_Member(int member);
int Get_Selected_Register_Member(int reg);  // the member's handle, 0 none
// The next Define_Prop_Sheet draws neither frame nor title bar.
void Set_NoFrameFlag_to_Next_PropSheet(void);

// ---- Fields of the section sheets ------------------------------------------------------
// Background colour index of a float field; -8 the normal colour.
void Set_Float_Button_Color(int handle, int colour);
// Colour of the sheet look: -1 the background (MENUE_CI), other codes as GetJUVColor.
int GetVAVColor(int code);

// ---- Widget extension (zw_widget_ext.cpp) ----------------------------------------------
// Pointer visibility (-1 hidden while drawing, 0 shown again); no physical
// pointer here, so only logged.
void msVisi(int mode);
// Button look and tool-tip: the frame back to normal, the action state, the
// tool-tip text (may hold line feeds; null none): logged only. Snapping the
// coloured layout keeps the pixels the button shows now (a picture the
// program drew over it) and draws the button from them from then on.
void Reset_Button_Frame(int handle);
void Change_Action_State_PS(int handle, int state);
void Snap_Colored_Layout_of_Single_Button(int handle);
void Set_Comment_to_Button_PS(int handle, const char* text);
// A raised box of the sheet look filled with MENUE_CI.
void Draw_Prop_Sheet_Box(int x1, int y1, int x2, int y2);
// ---- end of widget extension --------------------------------------------------------------

// ---- Further sheet calls (the editors of actions and proofs) --------------------------------
// Text field of `chars` characters at (x, y) (top left, 17 pixels high) over the caller's
// buffer (chars + 1 bytes): a press edits it in place as Short_Edit_Text does; when the text
// changed, Edit_Prop_Sheet returns `id`. Refresh_Button_of_PS shows the buffer again.
int Add_Text_to_PS(int x, int y, int chars, int id, char* buffer);
// Return codes of a move of the sheet (never returned: the sheets never move), of any key
// that neither Esc nor Enter take (the key is then waiting for getkey) and of the OK short
// key (Enter).
void Set_MoveButton_ReturnCode(int code);
void Set_KeyboardBreakEvent_to_PS(int code);
void Set_ShortKeyOK_Returnvalue(int code);
// Check box 13 x 13 at (x, y) bound to *value: a press toggles 0 / 1 and returns id.
int Add_Logical_Button_to_PS(int x, int y, int id, int* value);
// Text attached to a button (baseline y, normal font, black): a press on it acts as a press
// on the button; flag is logged.
int Add_Connected_Text_to_Button_of_PS(int button, int x, int y, const char* text, int flag);
// New text of a connected text.
void Set_Connected_Text_of_Button_PS(int handle, const char* text);
// The next sheet turn starts editing the field `handle` (a text or number field) when a
// text ("value"/"type") is queued; its code when the text changed. The text is marked, so
// the edit replaces it (Quick_Mark_Next_WinTextBuffer is logged only).
void Set_Forced_Next_Event_to_Prop_Sheet(int handle);
void Quick_Mark_Next_WinTextBuffer(void);
// A separating line in a colour index.
void Draw_Funny_Line_to_PS(int x1, int y1, int x2, int y2, int colour);
// Label as Draw_Funny_Text_to_PS, aligned at x: align 256 centred, 512 ending at x, other values
// starting at x (zw_sheet_select.cpp).
int Draw_Aligned_Funny_Text_to_PS(int x, int y, const char* text, int font, int state, int align);
// Caption style of a button (font flags, colour, background): logged only.
void Set_TextStyle_of_Button_PS(int handle, int a, int b, int colour, int background);

// Text button at (x, y) (top left) drawn as an underlined blue text in the current font; a
// press returns `id`. The handle is that of its escape area.
int Add_HTMLStyle_Button_to_PS(int x, int y, int id, const char* text);
// Text with listing markup (0xCE and its code byte) at baseline y in a colour index, the
// markup left out; flag is logged. Returns the width drawn.
int Draw_Special_Text_to_PS(int x, int y, const char* text, int flag, int colour);

// ---- Steppers of number fields (zw_sheet_steps.cpp) ------------------------------------------
// Single-step arrows beside a float field: minimum, step and maximum of the arrows (the typed
// value is not limited). No arrows are drawn here: logged, and kept for ZW_Float_Steps.
void Add_SingleStep_to_Float(int handle, double min, double step, double max);

// ---- Yes/no buttons (zw_yesno.cpp) ----------------------------------------------------------
// The library's yes and no pictures (pass to Add_YesNo_Button_to_PS).
extern const RasterPicture SYMBOLIC_YES_RASTER[1];
extern const RasterPicture SYMBOLIC_NO_RASTER[1];
// Yes/no button 13 x 13 at (x, y) (top left) bound to *value, showing the yes picture while it
// holds 1 and the no picture otherwise: a press toggles 0 / 1 and returns id (item kind
// "choice").
int Add_YesNo_Button_to_PS(int x, int y, int id, int* value, const void* yes_picture,
                           const void* no_picture);
#endif
