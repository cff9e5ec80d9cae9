// Bridge proof hooks that the calculation pass installs in its proof groups and the bridge
// classification of load-case groups (the computed prestress load cases are in qeltnchw.h).
// The simple hooks are complete; the proof calculations report that they are not built yet.
#ifndef BRIDGE_PASS_NOTBUILT_H
#define BRIDGE_PASS_NOTBUILT_H

#include <cstdint>

#include "qeltnchw.h"

struct NachweisDaten;
struct ExtrInfoCell;
struct ExtrInfoGrid;
struct Lastfallgruppe;
struct RechenLastfall;

// Element run hook of every bridge proof group; 1.
int Run_Bruecke_Element(NachweisDaten* nd, int32_t point, void* point_data);
// Accumulate hook: governing utilisation per proof class; 0.
int32_t Accumulate_Bruecke_Ausnutzung(int32_t first, NachweisDaten* nd, int32_t row,
                                      const double* values, double* group_row,
                                      ExtrInfoCell* cell, ExtrInfoGrid* group_grid);
// Per-extreme-state hook: 0.
int32_t Bruecke_Hook_Zero(NachweisDaten* nd, int32_t row, int32_t* flags, double* values);
// Always 1.
int Bruecke_Hook_True(void);
// Per-row hook: with bit 0x80000 in *flags both factors become -1.0; 0.
int32_t Bruecke_Vorzeichen_Hook(NachweisDaten* nd, int32_t row, int32_t* flags, int32_t d,
                                double* factor1, double* factor2);
enum { BRUECKE_VORZEICHEN_BIT = 0x80000 };
// Classification of a load-case group of kind 1000 (context: the proof being computed).
int Check_Bruecke_Node_Kind(Lastfallgruppe* group, void* context);

#endif
