// Step window (up to five named steps, each with a counter, a status text and
// a filling bar) and the please-wait box with its busy animation.
#ifndef UI_STEP_H
#define UI_STEP_H

#include <cstdint>

// Record 0 is the header, records 1 .. n the steps (the caller's array).
struct StepWindowRecord {
    char text[100];   // header: window title; step: its label
    char text2[100];  // cleared in the header; unused by the window
    int32_t value;    // header: content width (-1 after init); step: counter maximum
    int32_t form;     // header: step count; step: 1 "%d von maximal %d", else "%d von %d"
};

enum { STEP_WINDOW_SLOTS = 5 };

void Init_Step_Window_Records(StepWindowRecord* records, int n);
// Opens the window; a header announcing more than five steps shows the first
// five. Nothing for null records or while a window is open.
void Open_Step_Window(StepWindowRecord* records);
int Is_Step_Window_Open(void);
// Steps are 0-based; steps outside 0 .. 4 are ignored.
void Set_Step_Text(int step, const char* text);
void Set_Step_Maximum(int step, int maximum);
void Advance_Step(int step);
void Advance_Step_Text(int step, const char* text);
void Set_Step_Count(int step, int value);
void Disable_Step(int step);
void Close_Step_Window(void);
// Counter and maximum of a step slot (-1 outside 0 .. 4).
int Get_Step_Count(int step);
int Get_Step_Maximum(int step);
// Filled bar length of a step in pixels for content width c.
int Step_Bar_Length(int c, int count, int maximum);

void Please_Wait(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Update_Please_Wait(const char* format, ...) __attribute__((format(printf, 1, 2)));
void End_Please_Wait(void);
int Is_Please_Wait_Shown(void);

#endif
