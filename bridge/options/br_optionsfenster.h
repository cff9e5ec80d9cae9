// Drawing routines of the option windows (underlined captions, option buttons over the
// "Button300" pictures, flat framed buttons, double lines, all items of a view area), the
// remembered place of the option and factor windows, and the window "RELAXATION" in which the
// engineer chooses how the relaxation of the prestressing steel is taken into account.
#ifndef BR_OPTIONSFENSTER_H
#define BR_OPTIONSFENSTER_H

#include <functional>
#include <vector>

// Centre of a window for the life of the process; x < 0: not placed yet (screen centre).
struct FensterMitte {
    int x, y;
};

// The frame from centre - (left, up) to centre + (right, down), fitted to the screen; the centre
// follows the fitted frame.
void Get_Fenster_Mitte_Rahmen(FensterMitte* m, int left, int right, int up, int down, int* x1,
                              int* y1, int* x2, int* y2);
// Adds how far the engineer moved the open sheet to the centre.
void Keep_Fenster_Mitte(FensterMitte* m);

// ---- Small factor windows: labels, number fields coloured against their standard values -------

// A number field with the standard value it is compared with.
struct OptionsFeld {
    int handle;
    const double* wert;
    double standard;
    bool farbig;  // coloured and made editable on every turn
};

struct OptionsFenster {
    int x1, y1, x2, y2;
    int puffer;   // pxBuff state before the sheet
    int abbruch;  // the cancel button, where the pointer starts
    std::vector<OptionsFeld> felder;
};

// Defines the sheet of w x h pixels around the remembered centre.
void Open_Options_Fenster(OptionsFenster* f, FensterMitte* m, int w, int h, const char* title,
                          int style);
// Framed table from (7, 39) to (w - 8, y2), with the heading band down to band (0: none);
// positions are relative to the sheet.
void Draw_Options_Tabelle(const OptionsFenster* f, int y2, int band);
// A label (style 4096 normal, 4098 lowered, 4097 psi heads) and one with an index behind it.
void Draw_Options_Text(const OptionsFenster* f, int x, int y, const char* text, int style);
void Draw_Options_Text_Index(const OptionsFenster* f, int x, int y, const char* text,
                             const char* index, int style);
// A number field editing *wert in place, returning id when changed.
int Add_Options_Feld(OptionsFenster* f, int x, int y, int width, const char* format, double* wert,
                     double standard, int id, bool farbig);
// The text button "Standardwerte" (action state 0) with its comment.
void Add_Standard_Knopf(const OptionsFenster* f, int x, int y, int id, const char* comment);
// Cancel at x 11, help at x 67 and OK at ok_x (relative; negative: 40 from the right edge).
void Add_Options_Knoepfe(OptionsFenster* f, int y, int cancel, int ok, int ok_x, const char* help);
// Shows every field again from its value.
void Refresh_Options_Felder(const OptionsFenster* f);
// Activates the sheet and runs it: every turn colours the fields that are coloured (light green
// when off their standard) and makes them editable; handle gets each result and answers -1 to go
// on, else the window's result. Keeps the moved centre and removes the sheet.
int Run_Options_Fenster(OptionsFenster* f, FensterMitte* m, const std::function<int(int)>& handle);
// Light green when a value differs from its standard value by 0.00001 or more.
bool Is_Faktor_Abweichend(double value, double standard);

// Chooses relaxationsAnsatz of the global settings (1 none, 2 DIN FB 102 1st edition, 3 normal,
// 4 very low relaxation); the choice is stored with either button.
void Edit_Relaxationsansatz(void);

// A caption at (x, y), formatted and cut to 255 characters; underline 1 one line at y + 5,
// 2 a second at y + 6, other values none.
void Draw_Caption_Underlined(int area, int x, int y, int font, int colour, int underline,
                             const char* format, ...) __attribute__((format(printf, 7, 8)));
// An option button of width w; enabled, a click stores identity into *selection.
void Draw_Button300(int area, int x, int y, int width, const char* label, int font, int colour,
                    int enabled, int identity, int* selection);
// Pixel width of the text in the font, plus 3.
int Get_Button_Text_Width(const char* text, int font);
// A horizontal line two pixels thick.
void Draw_Double_Line(int area, int x, int y, int length, int colour);
// A flat framed button; a negative fill takes the default fill.
void Draw_Framed_Button(int area, int x, int y, int width, int fill, int fill_disabled,
                        const char* label, int font, int frame, int enabled, int identity,
                        int* selection);

#endif
