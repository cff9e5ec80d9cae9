// The sheet "Allgemeine Nachweiseinstellungen" of the proofs management window: the general proof
// settings in the groups the editor's option word shows, with the standard values of the codes;
// on OK the proofs take the new values.
#ifndef NCHW_EINSTELLUNGEN_H
#define NCHW_EINSTELLUNGEN_H

#include "nachweise/actions/nchw_settings.h"

// The sheet; nothing when NachweisEditorOptionen is 0.
void Edit_Allgemeine_Nachweiseinstellungen(void);
// The standard values of the ticked "standard" boxes (the DIN 1045-1 box is the sheet's own).
void Apply_Nachweiseinstellungen_Standard(AllgemeineNachweiseinstellungenSatz* s, int din1045_standard);

#endif
