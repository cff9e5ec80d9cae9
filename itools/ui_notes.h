// Display of the notes gathered in a message collection slot: as a message
// box, a one-page window (optionally with the check box "Diesen Hinweis nicht
// nochmal anzeigen"), a yes/no question, on the console, or as a bold text box
// in the listing.
#ifndef UI_NOTES_H
#define UI_NOTES_H

#include <cstdio>

// Shows the slot's lines and makes `kind` the output mode (4 window, 1
// console, others a message box); a free slot shows nothing.
void Display_Message_Collection(int index, int kind);
void Display_Current_Collection(int kind);
// The current slot as a window with the check box; 1 when it was left
// unticked (or the slot is free), 0 when ticked.
int Display_Collection_Once(void);
// All lines in a message box with a yes/no question; 0 at once for a free
// slot or in console mode.
int Ask_Message_Collection(int deflt);
// The current slot as text box 4 of the listing, every line in bold.
void Write_Message_Collection(FILE* stream);
// Page fill of the collection window.
void Draw_Message_Collection_Page(int area, int list);

#endif
