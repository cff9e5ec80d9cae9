// Where a window of the editors opens: centred on the screen the first time, afterwards where the
// engineer left it.
#ifndef FENSTER_PLATZ_H
#define FENSTER_PLATZ_H

struct FensterPlatz {
    bool gesetzt;
    int x, y;  // upper left corner
};

// The frame of a w x h window at its place (centred when none is set yet), fitted to the screen.
void Get_Fenster_Rahmen(FensterPlatz* p, int w, int h, int* x1, int* y1, int* x2, int* y2);

#endif
