// Point-wise proof evaluation: every point of the window is superposed once for all objects of
// a proof, evaluated by the element run hook and kept in "temp.xtr"; the objects' results are
// then built from the stored points.
#ifndef DZ_PUNKTE_H
#define DZ_PUNKTE_H

#include "dz_calcinput.h"

// Creates *result unless given; 1 on success. A result created by then is handed back also on
// failure (the caller finishes it).
int Fill_Nachweis_Node_Data(Nachweis* proof, NachweisErgebnis** result, int index);

#endif
