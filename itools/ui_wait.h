// Waiting animations: a sand clock stepped from the caller's own loop (with
// a deadline timer), and a picture animation drawn by a thread of its own.
#ifndef UI_WAIT_H
#define UI_WAIT_H

// Deadline = now + seconds (process time).
void Start_Timer(double seconds);
// 1 when the deadline has passed (or is now), else 0.
int Timer_Expired(void);

// Sand clock of 32 x 62 pixels at (x, y) on the background colour; the first
// step draws at once.
void Start_Sand_Clock(int x, int y, int background);
// Draws the next of 12 frames when the deadline has passed; the next frame is
// due 0.05 s later.
void Step_Sand_Clock(void);
// Frame that the next due step draws (0 .. 11).
int Get_Sand_Clock_Frame(void);

// Starts the animation thread at (x, y) (negative: centred on the screen);
// 0 when started, -1 when the thread could not start or one already runs.
int Start_Busy_Animation(int x, int y);
// Stops the thread and waits until it has restored the screen.
void Stop_Busy_Animation(void);
int Busy_Animation_Running(void);
// The animation thread holds this lock while it draws a frame; main-thread
// drawing beside a running animation takes it too (the window layer is not
// made for two threads at once).
void Lock_Busy_Screen(void);
void Unlock_Busy_Screen(void);
// Position of the running (or last) animation.
void Get_Busy_Animation_Position(int* x, int* y);

#endif
