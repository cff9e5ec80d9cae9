// Listings of the timber extreme-value rules in the split the calculation input gives them:
// ultimate-state rules of DIN 1052 (type 121) and Eurocode 5 (221) in k_mod groups, the
// deflection rules of DIN 1052 (122) and Eurocode 5 (222) part by part, the creep rule of
// DIN 1052 (123) with its enlarged partial factors; and the largest k_mod of a collective.
#ifndef HOLZ_LISTE_H
#define HOLZ_LISTE_H

#include <cstdint>
#include <cstdio>

#include "nachweise/proof_editor/nchw_records.h"

// The grouped rows and the table end; the caller has opened the table, written its heading, the
// material line and the four-column frame.
void Print_Kmod_Gruppen_DIN1052(FILE* fp, const ExtremierungsKnoten* rule);
void Print_Kmod_Gruppen_EC5(FILE* fp, const ExtremierungsKnoten* rule);
// Whole tables of the deflection and creep rules.
void Print_Holz_Durchbiegung_DIN1052(FILE* fp, const ExtremierungsKnoten* rule, int proof_number);
void Print_Holz_Kriech_DIN1052(FILE* fp, const ExtremierungsKnoten* rule, int proof_number);
void Print_Holz_Durchbiegung_EC5(FILE* fp, const ExtremierungsKnoten* rule, int proof_number,
                                 const int32_t* options);

// The largest k_mod over the load cases of collective rows; rows naming no load case, or a load
// case without action, are skipped; 0 when no row counts.
double Max_Kmod_DIN1052(int count, const LastkollektivZeile* rows);
double Max_Kmod_EC5(int count, const LastkollektivZeile* rows);

#endif
