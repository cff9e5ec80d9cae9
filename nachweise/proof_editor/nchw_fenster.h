// The proofs editor as the engineer sees it: the window "Verwaltung der Nachweise" with its
// button bar, the proof tree and the page of the selected object, and the dispatch of its events.
#ifndef NCHW_FENSTER_H
#define NCHW_FENSTER_H

#include "nachweise/proof_editor/nchw_io.h"

// Runs the window on the editor's proofs: 1 when it ended with "Ende Nachweise", else 0. With
// args and the result 1 the numbers of the proof, rule and collective shown last go back into
// them. Null args: NachweisArgsStandard.
int Edit_Nachweise(NachweisArgs* args);
int Edit_Nachweise_Std(void);
// An extra button of the window (at most four; further ones are ignored): its picture (a
// backslash counts as '/'), tool tip and function. 1 registered, 0 ignored.
int Register_Nachweis_Button(const char* picture, const char* text, void (*action)(void));
// Number of registered extra buttons, and forgetting them.
int Count_Nachweis_Buttons(void);
void Clear_Nachweis_Buttons(void);
// The notes switch of "NACHWEISE-STATE".
void Set_Nachweis_Anmerkungen_Schalter(int value);

// Event codes of the window.
enum {
    NCHW_NEU = 1, NCHW_EXTREMIERUNG = 2, NCHW_LASTKOLLEKTIV = 3, NCHW_EINSTELLUNGEN = 4,
    NCHW_GENERIEREN = 5, NCHW_LOESCHEN = 6, NCHW_PRUEFEN = 7, NCHW_ABBRECHEN = 8, NCHW_TASTE = 9,
    NCHW_HILFE = 10, NCHW_ENDE = 11, NCHW_BEWEGT = 12, NCHW_ANMERKUNGEN = 14, NCHW_EXTRA = 47
};

#endif
