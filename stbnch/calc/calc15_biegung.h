// Pieces of the bending stage of the uniaxial core: the global safety factor of the old codes from
// the largest steel strain, and the variant of the bending design (asymmetric, symmetric) chosen
// by the eccentricity of the design forces, with the flags that mark it.
#ifndef CALC15_BIEGUNG_H
#define CALC15_BIEGUNG_H

#include <cstdint>

// γ of the old codes for the largest steel strain (per mille): 2.1 below -0.001, 1.75 above 3,
// linear in between.
double Calc_Gamma_Stahldehnung(double eps_permille);

// The variant handed to the bending design (0 asymmetric, 1 symmetric) for a non-circular
// section in design mode 0 .. 3 under N*, M* (kN, kNm), height h, top and bottom axis
// distances d_t, d_b, centroid depth zs (cm) and the eccentricity limit k; ORs its marks into
// flags and flags2. *zwischen is set when a tension force lies between the layers.
int Select_Biege_Variante(int design_mode, double N, double M, double h, double d_t, double d_b,
                          double zs, double k, uint32_t* flags, uint32_t* flags2, int* zwischen);

#endif
