// Pieces of the bending stage of the uniaxial core: the global safety factor of the old codes from
// the largest steel strain, the variant of the bending design (asymmetric, symmetric) chosen by
// the eccentricity of the design forces, with the flags that mark it, and the strain state of a
// given reinforcement that adds steel until the section carries the forces.
#ifndef CALC15_BIEGUNG_H
#define CALC15_BIEGUNG_H

#include <cstdint>

struct QuerschnittKontext;

// γ of the old codes for the largest steel strain (per mille): 2.1 below -0.001, 1.75 above 3,
// linear in between.
double Calc_Gamma_Stahldehnung(double eps_permille);

// The variant handed to the bending design (0 asymmetric, 1 symmetric) for a non-circular
// section in design mode 0 .. 3 under N*, M* (kN, kNm), height h, top and bottom axis
// distances d_t, d_b, centroid depth zs (cm) and the eccentricity limit k; ORs its marks into
// flags and flags2. *zwischen is set when a tension force lies between the layers.
int Select_Biege_Variante(int design_mode, double N, double M, double h, double d_t, double d_b,
                          double zs, double k, uint32_t* flags, uint32_t* flags2, int* zwischen);

enum { DEHNUNG_ZUWACHS_VERSUCHE = 1000 };

// Strain state (edge strains, plain numbers) of the n layers (areas m², depths m) under N (kN) and
// M (kNm). While the state is not found, steel is added and the state tried again, at most
// DEHNUNG_ZUWACHS_VERSUCHE times: a circle (kreis) spreads 0.00001 m² over its last 32 bars
// (ring 1); other sections add 0.00001 m² to layer 1 (bottom, index 0) and layer 2 (top, index 1)
// where the adjacent edge strain of the last attempt exceeds 0.001; nets (netz) add nothing.
// An attempt that cannot add steel ends the search. The areas keep what was added. 0 found,
// 1 not found; *zuwachs is set when steel was added.
int Calc_Dehnung_Mit_Zuwachs_15(const QuerschnittKontext* ctx, double* areas,
                                const double* depths, int n, bool kreis, bool netz, double N,
                                double M, double* eps_top, double* eps_bottom, bool* zuwachs);

#endif
