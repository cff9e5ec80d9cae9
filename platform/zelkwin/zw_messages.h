// Message boxes of the window library. Every line given to Fill_Message is
// also written to standard error as UTF-8, one line each, when it is filled.
//
// Draw_Message waits for: key Enter, Esc or space, answer yes|no, button N (any
// N), or a press on its OK button; an empty queue calls the close function
// (JUVSetCloseFct) and ends the box. Answer_is_Yes waits for: answer yes (1) |
// answer no (0), key 'j'/'J'/'y'/'Y' (1), 'n'/'N' (0), Enter (the default), Esc
// (0), a press on its Ja/Nein buttons; an empty queue calls the close function,
// then returns the default. Other keys and events (except moves, releases, wait
// and close, which are taken) end the session (ZW_Refuse_Event, zw_queue.h).
#ifndef ZW_MESSAGES_H
#define ZW_MESSAGES_H

// Starts a new message: no title, no lines, symbol 0, centred, font 0x1000.
void Init_Message(void);
// Title of the box, drawn in bold above its lines (null or empty: none); also written to
// standard error as UTF-8.
void Set_Message_Title(const char* title);
// Adds one line (at most 64 lines are kept).
void Fill_Message(const char* line);
// Symbol drawn left of the text: 0 none, 1 information, 2 question,
// 3 warning, 4 wait; the other arguments of the long form are ignored.
void Set_Message_Symbol(int symbol);
void Set_Message_Symbol(int symbol, int a, int b, int c);
void Set_Message_Position(int x, int y);  // top-left corner of the box
void Set_Message_Font(int fontcode);
// Modal box with an OK button; returns 1.
int Draw_Message(void);
// Shows the box without waiting (the screen under it is kept) ...
void Show_Message(void);
// ... and removes it.
void Quit_Message(void);
// Modal yes/no box; 1 yes, 0 no.
int Answer_is_Yes(int deflt);
// printf-style message: the text is split at line feeds into lines and shown
// with Draw_Message; returns its result.
int PrintMessage(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

#endif
