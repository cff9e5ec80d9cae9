// Where a window of the editors opens: centred the first time, then where it was left, kept on
// the screen.
#include "nachweise/proof_editor/fenster_platz.h"

#include "platform/zelkwin/zelkwin.h"

void Get_Fenster_Rahmen(FensterPlatz* p, int w, int h, int* x1, int* y1, int* x2, int* y2)
{
    if (!p->gesetzt) {
        p->gesetzt = true;
        p->x = (NPIXEL_X - w) / 2;
        p->y = (NPIXEL_Y - h) / 2;
    }
    *x1 = p->x, *y1 = p->y, *x2 = p->x + w - 1, *y2 = p->y + h - 1;
    Check_Prop_Sheet_Frames(x1, y1, x2, y2);
}
