// National-annex selection sheet "Nationale Anwendungsdokumente": the annexes of the list with
// their flags, activation of the chosen one, and the start of the annex editor tool; and the
// flag pictures of the annexes (DATA/NAD/EuroFlags.bmp, one flag per annex code).
#ifndef NAD_SELECT_H
#define NAD_SELECT_H

// The sheet; OK activates the chosen annex and gives the result of the activation, cancel puts
// back the name active at opening (0).
int Select_NAD(void);
// Redraws the list area; a row clicked since the last drawing becomes the active name.
void Draw_NAD_List(int area);
// Flag of the annex code *code at (x1, y1) (a draw callback of the list rows).
void Draw_NAD_Flag(int x1, int y1, int x2, int y2, void* code);
void Draw_Active_NAD_Flag(int x, int y);
// Flag of a code into the caller's rectangle (codes 20 and above share the last flag).
void Draw_NAD_Flag_Clipped(int x1, int y1, int x2, int y2, int mode, int code);

#endif
