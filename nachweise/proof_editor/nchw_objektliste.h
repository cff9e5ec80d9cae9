// The list of the object selection window: the objects of the current kind as names in columns
// of 20, 16 pixels apart. Drawing it also selects: every entry whose box a dragged rectangle or a
// click touches changes its selected state and is drawn at once in the new state.
#ifndef NCHW_OBJEKTLISTE_H
#define NCHW_OBJEKTLISTE_H

// Draws the entries with the list origin (x0, y0) and toggles every entry whose box meets the
// rectangle x1..x2, y1..y2 ((-1, -1, -1, -1) for plain drawing; a click passes its point twice).
void Draw_Objekt_Auswahl_List(int x0, int y0, int x1, int y1, int x2, int y2);
// Text position of entry i for the origin and the column width.
void Objekt_Auswahl_Position(int i, int x0, int y0, int column_width, int* x, int* y);

#endif
