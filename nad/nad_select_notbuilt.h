// National annex selection sheet and the flag pictures of the annexes. Not built yet: the calls
// report that and return their failure value.
#ifndef NAD_SELECT_NOTBUILT_H
#define NAD_SELECT_NOTBUILT_H

// Lets the engineer choose the active national annex; the result of the activation on OK.
int Select_NAD(void);
// Flag of the annex code *code at (x1, y1) (a draw callback of the list rows).
void Draw_NAD_Flag(int x1, int y1, int x2, int y2, void* code);
void Draw_Active_NAD_Flag(int x, int y);

#endif
