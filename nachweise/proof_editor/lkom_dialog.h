// The dialog "Generierung von Lastkollektiven": the settings and options of a generation, the
// factors, the groupings and the three windows of favourable and unfavourable load cases, filled
// by drag and drop; on OK the generation runs and the mode sheet "Übernahmemodus" lets the
// engineer create the collectives in the proof now or keep a generation rule.
#ifndef LKOM_DIALOG_H
#define LKOM_DIALOG_H

#include <cstdint>

#include "nachweise/proof_editor/nchw_records.h"

// 1 keeps the proof's collectives when the result is stored, 0 frees them first; set from the
// check box of the mode sheet each time that sheet closes.
extern int32_t LkomBeibehalten;
// First grouping shown on the grouping page (0..7).
extern int32_t LkomErsteGruppierung;

// The dialog for a rule of a proof, or for a new generation (null) on the proof of the record shown.
void Edit_Lkom_Generierung(GenerierungsvorschriftKnoten* rule);

// Takes the windows of the entries over into the rows and refills the windows from them.
void Apply_Lkom_Fenster(void);
// One list drawn into the rectangle: 21 window 3, 22 window 2, 23 window 1, 31 the master list,
// 32 and 33 the two groupings shown.
void Draw_Lkom_Liste(int code, int x1, int y1, int x2, int y2);
// Slider position p: the first grouping shown (p + 150) / 500, at most 7.
void Scroll_Lkom_Gruppierungen(int position);
// Drag and drop of the entry under the pointer of the list; 1 when an entry moved.
int Drag_Lkom_Eintrag(int code);
// The factor page into the view area.
void Draw_Lkom_Faktorseite(int area);

#endif
