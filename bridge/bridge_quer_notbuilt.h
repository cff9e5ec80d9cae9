// Small sheets of the cross-section library sheet that are not built yet: the data check and
// the preview listing. Each reports that it is not built and returns its failure value.
#ifndef BRIDGE_QUER_NOTBUILT_H
#define BRIDGE_QUER_NOTBUILT_H

#include "br_querschnitt.h"

// ---- Small sheets and the preview ------------------------------------------------------------

// The data check sheet: its fault score.
int Check_Querschnitt_Daten(int type);
// Preview listing of one section: 0.
int Preview_BrueckenQuerschnitt(int family, BrueckenQuerschnitt section);

#endif
