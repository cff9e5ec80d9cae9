// User-defined extreme-value rules: the engine that picks the γ and ψ rows of the factor store for
// a superposition rule, proof kind and combination type over the selected actions or load cases,
// the window "Generierung benutzerdefinierter Extremierungsvorschriften", and the selection list
// of actions, load cases and imperfections that the load-collective dialogs share.
#ifndef EXTR_GENERIERUNG_H
#define EXTR_GENERIERUNG_H

#include <cstdint>

#include "nachweise/proof_editor/nchw_records.h"

// While 1 the engine shows no message box (the automatic rules and the generation set it).
extern int32_t ExtremierungLeise;
// 1 while the automatic rules build the rule of the North German plain (accidental snow).
extern int32_t ExtremierungSonderschnee;

// Selection list state: the basis shown (0 actions, else load cases), the action filter (1: only
// type codes 2..4), the list mode (2: imperfections follow the load cases; above 0 the
// favourable/unfavourable symbol), the rule index last chosen in the rule tables.
extern int32_t AuswahlBasis;
extern int32_t AuswahlFilter;
extern int32_t AuswahlListenModus;
extern int32_t AuswahlRegelIndex;

// The rows of a rule over the selected entries of the basis (0 actions, else load cases) for the
// superposition rule (1, 2, 4, 8), proof kind (1, 2), combination (1, 2, 4) and γ_G choice
// (0..2): heap array (free it), null with count 0 for a choice outside the tables (also rule 16
// or 32 for a proof type that is no bridge type).
LastfallFaktorZeile* Build_Extremierung_Faktor_Rows(int basis, const NachweisKnoten* proof,
                                                    int* count, int rule, int kind,
                                                    int combination, int choice);

// The ψ rows of a serviceability rule: rare (1) ψ_X / ψ0, frequent (2) ψ1 / ψ2, quasi-permanent
// (4) ψ2 / ψ2 as leading / accompanying; false for another combination.
bool Serviceability_Psi_Rows(int combination, const double* X, const double* psi0,
                             const double* psi1, const double* psi2, const double** lead,
                             const double** acc);

// The window; writes the chosen words and the new rows into the rule on "erzeugen". 0.
int Edit_Extremierung_Generierung(NachweisKnoten* proof, ExtremierungsKnoten* rule);

// Draws the selection list at (x, y) on the screen (x already shifted by the scroll offset); a
// click rectangle other than (-1, -1, -1, -1) toggles the entries it touches first.
void Draw_Auswahl_Liste(int x, int y, int cx1, int cy1, int cx2, int cy2);
// Select all, none, invert the rows shown; the list is drawn again.
void Auswahl_Alle(void);
void Auswahl_Keine(void);
void Auswahl_Invertieren(void);
// Paint callback of the list's scrollable area (the platform's draw function form).
void Paint_Auswahl_Bereich(int value, int sx, int sy, int left, int top, int right, int bottom,
                           void* user);
// The list again in the area; a click or dragged rubber band in it toggles what it touches.
void Redraw_Auswahl_Liste(int left, int top, int right, int bottom);
void Select_Auswahl_Rechteck(int left, int top, int right, int bottom);
// Columns of the list for the kind shown: width of a column, entries per column.
int Get_Auswahl_Spaltenbreite(void);
enum { AUSWAHL_ZEILEN = 14, AUSWAHL_ZEILENHOEHE = 16 };
// The message that red entries are not allowed in the proof.
void Show_Nicht_Erlaubt(const char* proof_name);

#endif
