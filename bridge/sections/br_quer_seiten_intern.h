// Shared routines of the library sheet's pages (their modules only).
#ifndef BR_QUER_SEITEN_INTERN_H
#define BR_QUER_SEITEN_INTERN_H

// A page item into the page field table: pages is a bit set (bit p - 1 for page p).
void Register_Seitenfeld(int id, int handle, int pages);
void Clear_Seitenfelder(void);
// An edge strip of a page picture that switches the view: returns its code when pressed.
int Add_Pfeilstreifen(int x1, int y1, int x2, int y2, int code);
// The fields of the effective-width pages, the reinforcement page and the section-value page.
void Add_Breiten_Felder(int type, int x0, int y0);
void Add_Bewehrung_Felder(int type, int x0, int y0);
void Add_Querschnittswerte_Felder(int type, int x0, int y0);
// Colour of a page field: the normal colour, then the highlight when bad; 1 when bad.
int Mark_Seitenfeld(int id, bool bad);
// Activity of a page field by id (nothing when the sheet has no such field).
void Set_Seitenfeld_Aktiv(int id, int activity);
// A picture of the installation into the sheet rectangle (sheet coordinates), with a
// transparent colour (r < 0: none).
void Draw_Seitenbild(const char* file, int sx, int sy, int x1, int y1, int x2, int y2, int r,
                     int g, int b);
// Small modal sheets: the pointer on the cancel button, the sheet shown, the displacement read;
// closing moves the kept centre by the user's displacement and removes the sheet.
void Activate_Kleines_Blatt(int cancel, int* dx0, int* dy0);
void Close_Kleines_Blatt(int* cx, int* cy, int dx0, int dy0);

#endif
