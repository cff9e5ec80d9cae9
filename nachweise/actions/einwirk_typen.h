// Action-type vocabulary of the actions editor: short labels of the category and type buttons
// and long names of category and type for the display code family (darstellungsnorm), and the
// load-duration classes.
#ifndef EINWIRK_TYPEN_H
#define EINWIRK_TYPEN_H

enum { EINWIRK_KATEGORIEN = 7, EINWIRK_TYPEN = 11 };

// Label buffers: categories 1..7 at 0..6, types 1..11 at 7..17; " " for a blank label.
extern char EinwirkungstypTexte[EINWIRK_KATEGORIEN + EINWIRK_TYPEN][51];
extern const char* const KLED_Texte[5];

// Long name for the current darstellungsnorm, in one static buffer (the next call overwrites
// it); "????????" for a combination the family does not name; under family 5 the buffer keeps
// its last text.
const char* Get_Einwirkungstyp_Name(int kategorie, int typ);
// Writes the 18 short labels for the current darstellungsnorm; with draw set the labels of the
// action page's buttons follow.
void Set_Einwirkungstyp_Texte(int draw);

#endif
