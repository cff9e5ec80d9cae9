// Actions editor window and proofs editor window: what the module calls of them that is not
// built yet. Each reports so and returns its failure value. The headers of the built records
// and calls are included.
#ifndef NACHWEISE_NOTBUILT_H
#define NACHWEISE_NOTBUILT_H

#include <cstdint>
#include <cstdio>

#include "einwirk.h"
#include "einwirk_io.h"
#include "einwirk_fenster.h"
#include "einwirk_print.h"
#include "einwirk_publish.h"
#include "kriech.h"
#include "nchw_auto.h"
#include "nchw_eingabe.h"
#include "nchw_io.h"
#include "nchw_records.h"
#include "nchw_typ.h"
#include "nchw_werte.h"

// Proofs editor window.
int Edit_Nachweise(NachweisArgs* args);  // non-zero when ended with acceptance
// One of at most four extra buttons of the proofs window.
int Register_Nachweis_Button(const char* picture, const char* text, void (*action)(void));

// Proof tree of the management window: removing the items of all proofs (redraw non-zero: the
// tree is drawn again) and building it from the proof list (recreate non-zero: a present tree is
// made anew); the rule page drawn again when a rule is shown.
void Remove_Nachweis_Tree_Items(int redraw);
void Build_Nachweis_Tree(int recreate);
int Redraw_Extremierung_Sheet(void);

#endif
