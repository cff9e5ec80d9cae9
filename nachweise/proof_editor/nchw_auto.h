// Forming the standard rows again: every standard extreme-value rule takes the rows of the factor
// store, the automatic Eurocode rules (persistent and transient, accidental, accidental snow of
// the North German plain, seismic) replace the standard rules where the settings ask for them,
// and every generation rule generates its collectives again.
#ifndef NCHW_AUTO_H
#define NCHW_AUTO_H

#include "nachweise/proof_editor/nchw_records.h"

// 1 when the proof's standard rules are replaced by the automatic ones.
int Uses_Automatische_Extremierungen(const NachweisKnoten* proof);
void Build_Automatische_Extremierungen(NachweisKnoten* proof);
// 1 when a rule's rows changed or a generation rule was formed again; 0 without load cases.
int Update_Nachweis_Faktoren(void);
int Refresh_Nachweise(void);
// In the chosen-object lists of the kind (any kind when negative): old becomes -new; with finish
// every entry becomes its absolute value.
void Renumber_Nachweis_Objekte(int old_number, int new_number, int finish, int kind);

#endif
