// Shared helpers of the window graphics layer and its busy displays.
#ifndef ZELK_INTERNAL_H
#define ZELK_INTERNAL_H

// A pending break request or recorded signal ends the process here.
void Zelk_Check_Break(void);
// printf-style message into the debug bar (only with the debug flag).
void Zelk_Message(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The window checks (number 0..21, defined) with their messages under `name`.
int Zelk_Window_Ok(const char* name, int window);
// Drawing view on the whole screen / on a window's drawing area.
void Zelk_View_Screen(void);
void Zelk_View_Window(int window);
// Busy buttons and scales undefined, step interval 200 ms (XINITS).
void Zelk_Reset_Busy(void);
// The millisecond clock of the busy displays; null: the steady clock (tests drive their own).
void Zelk_Set_Uhr(int (*now)(void));

#endif
