// Bending design by filling tension layers: the ultimate strain state in which the concrete edge
// and the tension reinforcement reach their limit strains with the moment of all forces about the
// top edge equal to the design moment; tension layers are filled in order up to their capacity,
// compression reinforcement is added in force couples. Strains in per mille.
#ifndef BIEGUNG_H
#define BIEGUNG_H

#include <cstdint>

#include "stbnch/section/querschnitt_kontext.h"

enum { BIEGUNG_LAGEN = 64 };

// Layer record of one side of the section.
struct ZugLagenSatz {
    int32_t anzahl;
    double fy;   // tensile strength (kN/m²)
    double es;   // modulus / 1000 (per per mille)
    double k;
    double fy_c, es_c, k_c;
    int32_t zaehler[BIEGUNG_LAGEN];  // not used by the design
    double werte[BIEGUNG_LAGEN];     // not used by the design
    double tiefe[BIEGUNG_LAGEN];
    double kapazitaet[BIEGUNG_LAGEN];  // maximum area of each layer (m²)
};

// Limit strains in per mille.
struct BiegungGrenzen {
    double ct_grenze, ct_spitze;
    double eps_cu, eps_c2;
    double eps_su;    // tension limit of the tension-side law
    double eps_su_c;  // compression limit of the compression-side law
    double eps_y;     // lower design strain of the tension-side law
};

struct BiegungErgebnis {
    double eps_rand;  // compressed-edge strain (per mille)
    double eps_zug;   // strain at the first tension layer (per mille)
    double z_druck;   // depth of the concrete compression resultant (m)
    double flaeche_b[BIEGUNG_LAGEN];
    double flaeche_a[BIEGUNG_LAGEN];
    int32_t oben_gedrueckt;  // orientation of the result: 1 top edge compressed
};

// 1 designed with tension reinforcement only (or nothing to design), -1 with compression
// reinforcement, 0 no design. N, M unfactored (M about zs); oben_flag: the line of action of N
// lies below the top layer (decides the compressed edge when M does not).
int Calc_Bemessung_Biegung(int streifen, double h, const double* oben, const double* unten,
                           const double* breite_oben, const double* breite_unten,
                           const double* steigung, const double* achse, double zs,
                           const ZugLagenSatz* satz_a, const ZugLagenSatz* satz_b,
                           const BiegungGrenzen* grenzen, const BetonGesetz* beton,
                           const StahlGesetz* gesetz_a, const StahlGesetz* gesetz_b, int oben_flag,
                           double N, double M, double gamma, int feste_n, const double* feste_a,
                           const double* feste_z, BiegungErgebnis* result);

// Fill the tension layers for the line through (0, eps0) and (z1 = first layer depth, eps1), per
// mille; F the force the concrete and the normal force leave. The moment of the steel forces
// about the top edge; areas per layer into flaechen, their sum into *area; *ueberlauf set when
// the last layer had to take more than its capacity.
double Fill_Zugbewehrung_Neigung(const ZugLagenSatz* satz, const BetonGesetz* beton,
                                 const StahlGesetz* law, double F, double eps0, double eps1,
                                 double* area, int feste_n, const double* feste_a,
                                 const double* feste_z, double* flaechen, int* ueberlauf);
// The same for the line through (z0, eps0) and (z1, eps1).
double Fill_Zugbewehrung_Punkte(const ZugLagenSatz* satz, const BetonGesetz* beton,
                                const StahlGesetz* law, double F, double z0, double eps0, double z1,
                                double eps1, double* area, int feste_n, const double* feste_a,
                                const double* feste_z, double* flaechen, int* ueberlauf);

#endif
