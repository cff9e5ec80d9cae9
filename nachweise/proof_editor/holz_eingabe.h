// Timber extreme-value rules and collectives in the calculation input: rules of DIN 1052 (proof
// types 121..125) and Eurocode 5 (221..225) split by k_mod into cases, or into the parts of a
// deflection proof, each with a parameter line of γ_M, k_mod and k_def for the result
// calculation; every writer ends with " / #EOF" and the plain rows.
#ifndef HOLZ_EINGABE_H
#define HOLZ_EINGABE_H

#include <cstdio>

#include "nachweise/proof_editor/nchw_records.h"

struct EinwirkungsZeile;

// k_mod of a rule row (DIN 1052: the general settings' values; 0.01 when the action or load case
// is missing) and of an action row (Eurocode 5: the annex's values of the structure's service
// class; the mean of short and very short for wind with automatic class when the annex says so).
double Get_Kmod_DIN1052(int basis, int32_t id);
double Get_Kmod_EC5(const EinwirkungsZeile* action);

int Write_Holz_Extr_DIN1052(FILE* fp, const NachweisKnoten* proof, const ExtremierungsKnoten* rule, int flags);
int Write_Holz_Lkom_DIN1052(FILE* fp, const NachweisKnoten* proof, const LastkollektivKnoten* collective, int flags);
int Write_Holz_Durchbiegung_DIN1052(FILE* fp, const NachweisKnoten* proof, const ExtremierungsKnoten* rule, int flags);
int Write_Holz_Kriech_DIN1052(FILE* fp, const NachweisKnoten* proof, const ExtremierungsKnoten* rule, int flags);
int Write_Holz_Extr_EC5(FILE* fp, const NachweisKnoten* proof, const ExtremierungsKnoten* rule, int flags);
int Write_Holz_Lkom_EC5(FILE* fp, const NachweisKnoten* proof, const LastkollektivKnoten* collective, int flags);
int Write_Holz_Durchbiegung_EC5(FILE* fp, const NachweisKnoten* proof, const ExtremierungsKnoten* rule, int flags);
int Write_Holz_Brand_Extr_EC5(FILE* fp, const NachweisKnoten* proof, const ExtremierungsKnoten* rule, int flags);
int Write_Holz_Brand_Lkom_EC5(FILE* fp, const NachweisKnoten* proof, const LastkollektivKnoten* collective, int flags);

// Addresses of the timber values of the general proof settings: service class, the three
// switches, the three γ_M, the five k_mod, k_def and the six span divisors.
void Get_Holz_Einstellungen(int32_t** service_class, int32_t** gamma_m_standard,
                            int32_t** kmod_standard, int32_t** fourth, double** gamma_m,
                            double** kmod, double** kdef, double** divisors);

#endif
