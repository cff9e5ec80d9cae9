// Look of the library's menus, property sheets, calculator and busy buttons,
// the screen-care function, the mouse timing and the signal response of the
// event loop.
//
// The headless library draws its sheets with the colour-index variables of
// zw_screen.h; the look settings here are logged and kept (zw_test.h,
// ZW_Get_Look) but change no drawing. There is no idle time in a scripted
// session, so the screen-care function is kept and never started.
#ifndef ZW_LOOK_H
#define ZW_LOOK_H

#include <csignal>

// ---- Menus ----------------------------------------------------------------------------
// Colour indices of the menus: face, shadow, sunny edge, line, text
// background, button face.
void Set_Menue_Colours(int menue, int shadow, int sun, int line, int white, int button);
// Drop shadow: offset x and y, colour index, shade.
void Set_Menue_Shadow(int dx, int dy, int colour, int shade);
// Spacing of the menu entries (five values in pixels).
void Set_Menue_Spaces(int a, int b, int c, int d, int e);
void Set_Menue_Font(int font);
// Time in seconds a press must last to open a sub-menu.
void Set_Menue_Click_Time(double seconds);

// ---- Property sheets, calculator, busy buttons ------------------------------------------
// Area the sheets are kept inside: left, top, width, height.
void Set_Prop_Sheet_Screen_Base(int x, int y, int width, int height);
// The fourteen colour settings of the sheets, in the order of the call.
void Set_Prop_Sheet_Colours(int c1, int c2, int c3, int c4, int c5, int c6, int c7, int c8,
                            int c9, int c10, int c11, int c12, int c13, int c14);
void Set_Prop_Sheet_Shadow(int dx, int dy, int colour, int shade);
// The eight colour settings of the calculator.
void Set_Calculator_Colours(int c1, int c2, int c3, int c4, int c5, int c6, int c7, int c8);
void Set_Calculator_Shadow(int dx, int dy, int colour, int shade);
void Set_Calculator_Position(int x, int y);  // top-left corner
void Set_Calc_Sheet_Screen_Base(int x, int y, int width, int height);
// The seven colour settings of the busy buttons.
void Set_Busy_Button_Colours(int c1, int c2, int c3, int c4, int c5, int c6, int c7);

// ---- Screen care -----------------------------------------------------------------------
// The function shown after `delay` seconds without input (null: none).
// Defining does not activate it.
void Define_Screen_Care_Function(void (*fct)(void), int delay);
// 1 activates, 0 deactivates the screen-care function.
void Activate_Screen_Care_Function(int on);
// The library's screen saver (logged; it has nothing to show headless).
void Play_Balls(void);

// ---- Mouse -----------------------------------------------------------------------------
// Double-click time in seconds and the key that stands for a double click.
void Config_Mouse_Event(double dclick_seconds, int key);

// ---- Signal response ---------------------------------------------------------------------
// A signal waiting for its answer: a signal handler stores the number and the
// sub-code, then sets the flag to 1.
struct SignalResponseState {
    volatile sig_atomic_t flag;
    volatile sig_atomic_t signal;
    volatile sig_atomic_t subcode;
};
// The modal waits of the library (sheet loops, field edits, message boxes)
// look at the flag of `state` before each event and call `fct` when it is
// set (fct clears it); fct is not called again while it runs. Null for either
// argument removes the response.
void Put_Signal_Response_to_Event_Loop(SignalResponseState* state, void (*fct)(void));

#endif
