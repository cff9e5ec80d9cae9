// Shared frame and controls of the two member proof-option sheets.
#ifndef BR_STAB_BLATT_H
#define BR_STAB_BLATT_H

enum { STAB_ABBRUCH = 98, STAB_OK = 100 };

struct StabBlatt {
    int x1, y1, x2, y2;
};
struct StabListenEintrag {
    int colour;
    const char* text;
};

// 1 for the host application numbers of the bridge module (53, 67), 0 for a member elsewhere.
int Is_Bruecken_Anwendung(void);
// The sheet around the remembered centre (the screen centre at first), titled by the
// application number; closing adds the sheet's displacement to the centre.
StabBlatt Open_Stab_Blatt(int* cx, int* cy, int width, int height);
// The frame of a width x height sheet around the remembered centre, fitted to the screen.
StabBlatt Place_Stab_Blatt(int* cx, int* cy, int width, int height);
void Close_Stab_Blatt(const StabBlatt& b, int* cx, int* cy);
// Cancel (98, where the mouse starts), help and OK (100) along the bottom edge.
void Add_Stab_Buttons(const StabBlatt& b, const char* help_key);
// Framed area with a heading bar, its title and an optional second line.
void Draw_Stab_Bereich(int x1, int y1, int x2, int y2, const char* title, const char* subtitle);
// Yes/no button, choice button (radio or check box) and string list, each with its text.
int Add_Stab_JaNein(int x, int y, int code, int* value, const char* text);
int Add_Stab_Wahl(int x, int y, const void* layout, int code, int value, int* shared,
                  const char* text);
int Add_Stab_Liste(int x, int y, int code, int width, int* chosen, const StabListenEintrag* entries,
                   int count);
// Float field; a step above 0 adds the stepper lo .. hi.
int Add_Stab_Zahl(int x, int y, int width, const char* fmt, int code, double* value, double lo,
                  double step, double hi);

#endif
