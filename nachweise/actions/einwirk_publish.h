// Publication of the actions editor's lists into the superposition table, the factor rows of
// the ticked rows, and the combined consistency check.
#ifndef EINWIRK_PUBLISH_H
#define EINWIRK_PUBLISH_H

#include "nachweise/actions/ueberlagerung.h"

// Refreshes the load-image counts and refills the superposition table from the lists;
// only_with_load_images drops load cases without load images (0 in every call of the module).
void Publish_Einwirkungen(int only_with_load_images);

// Factor rows of the ticked load-case rows (of_load_cases non-zero) or action rows: γ by the
// action's type code (gamma_inf/gamma_sup[6]), ψ by its combination category (psi_a/psi_b[11];
// 1.0 for permanent, liquid-pressure, prestress and accidental/seismic actions). A heap array
// (free it) and its length in count; null and 0 when nothing is ticked.
LastfallFaktorZeile* Build_Lastfall_Faktor_Rows(int of_load_cases, const double* gamma_inf,
                                                const double* gamma_sup, const double* psi_a,
                                                const double* psi_b, int* count, int keep_all);

// The five consistency checks into the view area from *y on, and the load-case limit warning:
// the sum of the checks' findings.
int Check_Einwirkungen(int area, int* y);
// The box "Warnung" when lastfall_grenze is 0 or more and the load cases exceed it.
void Check_Lastfall_Grenze(void);

#endif
