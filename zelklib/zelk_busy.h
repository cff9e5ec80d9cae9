// Busy buttons and scales of the window graphics layer: up to 20 small square
// buttons in which a ball circles while a computation runs, and up to 10
// sunken bars that fill from the left with the computation's count. A button
// may drive one scale. Arguments are passed by reference; the display moves
// only inside XSHWBB and XWAIT. Failed checks show their message in the debug
// bar of the layer.
#ifndef ZELK_BUSY_H
#define ZELK_BUSY_H

#include <cstdint>

enum {
    BUSY_BUTTONS = 20,
    BUSY_SCALES = 10
};

struct BusyScale {
    int x1, y1, x2, y2;  // the bar, screen pixels
    int done;            // pixels filled from x1
    int state;           // 0 undefined, 1 defined, 2 attached to a running button
};

struct BusyButton {
    int cx, cy;  // centre, screen pixels
    int state;   // 0 undefined, 1 defined, 2 running
    int phase;   // 0..11, position of the circling ball
    int total;   // count that fills the scale; 0: no scale
    int due;     // clock tick (ms) of the next step
    BusyScale* scale;
};

extern BusyButton BusyButtons[BUSY_BUTTONS];
extern BusyScale BusyScales[BUSY_SCALES];
extern int BusyInterval;  // ms between two steps (200)

// A layered one-bit picture: each layer 32 rows of 32 bits, bit 31 leftmost;
// the first layer is drawn in YELLOW_CI, every further one in BLACK_CI.
struct MaskImageLayer {
    uint16_t head;
    uint32_t rows[32];
    const MaskImageLayer* next;
};
struct MaskImage {
    int16_t x_offset, y_offset;
    int16_t width, height;
    const MaskImageLayer* layers;
};

// The tick drawn into an ended button.
extern const MaskImage BusyTickImage;

// A button whose 20 x 20 frame has its upper left corner at (x, y) of the window.
void XDEFBB(const int* window, const int* button, const int* x, const int* y);
// A scale over (x1, y1)-(x2, y2) of the window.
void XDEFBS(const int* window, const int* scale, const int* x1, const int* y1, const int* x2,
            const int* y2);
// Starts (or restarts) a button; with total != 0 it drives the scale.
void XINIBB(const int* button, const int* total, const int* scale);
// One step of a running button when its due time has passed.
void XSHWBB(const int* button, const int* count);
// Keeps every running button moving for t hundredths of a second (polling).
void XWAIT(const int* t);
// Ends a running button with a tick; it must be defined again before its next use.
void XEXIBB(const int* button);

// Draws the picture at (x + x offset, y + y offset).
void Draw_Mask_Image(const MaskImage* image, int x, int y);
// The 5 x 5 ball centred at (x, y).
void Draw_Busy_Ball(int x, int y, int colour);

#endif
