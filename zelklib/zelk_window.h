// Window graphics of the numeric library: up to 20 rectangular windows on the
// host's screen (window 0 is the whole screen), pixel coordinates relative to
// a window's corner, ten user colours, 32 marker symbols, a polygon buffer of
// 500 points, texts and numbers, logos, and saving and restoring of window
// areas. Every argument is passed by reference; a text comes with its length
// (by value). Bad arguments change nothing; their message is shown in the
// debug bar only when the environment variable ZELKDBG exists. A pending
// break request (or a recorded signal) ends the process through the error
// stop at the next drawing call.
//
// Colour variables of XINITS: SHADOW.CI, BUTTON.CI, MENUE.CI, SUNNY.CI and
// DARK.CI ("r g b", three decimal integers) replace the default colours of the
// indices 12, 10, 11, 13 and 14.
#ifndef ZELK_WINDOW_H
#define ZELK_WINDOW_H

enum {
    X_WINDOWS = 22,        // numbers 0..21; 1..20 can be defined
    X_POLYGON_MAX = 500,
    X_MESSAGE_MAX = 299    // characters of XMSG / XPRINT
};

struct XWindowRecord {
    int defined;
    int type;            // 1 raised, 2 sunken, 3 plain; 0 for window 0
    int x1, y1, x2, y2;  // drawing area, screen pixels, x1 <= x2, y1 <= y2
    int saved;           // handle of the screen saved under the window, 0 none
    int colour;          // host colour index
};

struct XLayerState {
    int initialised;
    int debug;       // ZELKDBG exists: messages are shown
    int background;  // host colour -6
    XWindowRecord windows[X_WINDOWS];
    int colour_flags[16];
    int poly_count;
    int poly_x[X_POLYGON_MAX];
    int poly_y[X_POLYGON_MAX];
};

extern XLayerState XLayer;

void XINITS(int* width, int* height);
void XCOLOR(const int* index, const int* red, const int* green, const int* blue);
void XINITW(const int* window, const int* type, const int* x1, const int* y1, const int* x2,
            const int* y2, const int* colour, const int* save);
void XCLW(const int* window, const int* mode);
void XLINE(const int* window, const int* colour, const int* x1, const int* y1, const int* x2,
           const int* y2);
void XRECTE(const int* window, const int* colour, const int* x1, const int* y1, const int* x2,
            const int* y2);
void XSYMB(const int* window, const int* colour, const int* symbol, const int* x, const int* y);
void XSTPLY(const int* x, const int* y);
void XDFPLY(const int* x, const int* y);
void XFIPLY(const int* window, const int* colour);
void XDRPLY(const int* window, const int* colour);
// x, y are screen coordinates.
void XLOGO(const int* window, const int* program, const int* x, const int* y);
// Font numbers 0, 1, 2, optionally with the flag 0x1000.
void XTEXT(const int* window, const int* font, const int* colour, const int* x, const int* y,
           const char* text, int length);
void XTEXTR(const int* window, const int* font, const int* x, const int* y, const char* text,
            int length);
// Font numbers exactly 0, 1, 2.
void XNUMB(const int* window, const int* font, const int* colour, const int* x, const int* y,
           const int* number);
void XEXITW(const int* window);
// Copy / paste the window's drawing area to / from the host's screen store:
// 0, or -1.
int XSAVE(const int* window);
int XRSTO(const int* window);
void XFLUSH(void);
void XMSG(const char* text, int length);
void XPRINT(const char* text, int length);
int XGETK(void);

int Get_Host_Color_Ref(const int* code);
void Show_Debug_Message(const char* text);
// 1 when the window exists, else 0 after its message under `name`.
int Check_X_Window(const char* name, int window);
// The wipe of XCLW (window not checked).
void Wipe_X_Window(int window);
int Always_One(void);

#endif
