// Read-only window "Übersicht über alle definierten Lastfälle" of the actions editor.
#ifndef EINWIRK_UEBERSICHT_H
#define EINWIRK_UEBERSICHT_H

// Window size for n load cases on the current screen.
void Get_Lastfall_Uebersicht_Groesse(int n, int* width, int* height);
void Show_Lastfall_Uebersicht(void);

#endif
