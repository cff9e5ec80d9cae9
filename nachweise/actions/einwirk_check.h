// Consistency checks of the actions editor's lists and the state check window. Each check
// writes its findings as lines into a scrollable view area from *y on, advances *y and returns
// the number of findings; the lists stay unchanged.
#ifndef EINWIRK_CHECK_H
#define EINWIRK_CHECK_H

// Line styles: bold 0x11000 and normal 0x1000 in black for findings, status lines in the status
// colour, hints 0x1002 in the hint colour.
enum { ZUSTAND_FETT = 0x11000, ZUSTAND_NORMAL = 0x1000, ZUSTAND_HINWEIS = 0x1002 };
extern int ZustandStatusFarbe;   // colour index, set by Set_Zustand_Farben
extern int ZustandHinweisFarbe;
// Status (0, 120, 0) and hint (30, 160, 180) colours; the callers set them before the checks.
void Set_Zustand_Farben(void);

// Numbering of actions, load cases and imperfections (1, 2, 3, ... in list order).
int Check_Numerierung(int area, int* y);
// Actions without load cases.
int Check_Leere_Einwirkungen(int area, int* y);
// Load cases without action, and (with a load-image callback) without load images.
int Check_Lastfaelle(int area, int* y);
// Alternative groups of load cases outside folders.
int Check_Alternative_Gruppen(int area, int* y);
// Collectives of eigenvalue imperfections.
int Check_Imperfektionen(int area, int* y);

// The window "Überpüfung des aktuellen Zustandes" with all five checks.
void Show_Zustandspruefung(void);
// A state check window of that size around the centre (*cx, *cy; 0, 0 the screen centre): the
// legend, the findings of run from y 105 on, the closing status line when it found nothing; it
// waits for the break code and adds the user's move to the centre.
void Show_Zustands_Fenster(int width, int height, int break_code, int* cx, int* cy,
                           int (*run)(int area, int* y));

#endif
