// Crack control of a reinforced-concrete section under one pair of normal force and moment, and
// the minimum reinforcement for restraint. The crack proof finds the steel stresses of the cracked
// section, checks them by one of five methods (permissible steel strain, limiting bar diameter,
// crack width after Schießl, after Noakowski, direct crack-width calculation), raises the bottom
// and top reinforcement until the checks hold and then has the restraint minimum computed.
// Lengths of the section in cm, areas in cm², bar diameters and crack widths in mm, forces in kN
// and kNm, stresses and moduli in MN/m²; tension positive, a positive moment stretches the bottom
// edge. Layer 1 is the bottom layer (circle: the outer ring), layer 2 the top layer.
#ifndef RISS_H
#define RISS_H

#include <cstdint>

struct MaterialSet;

// Work record of the crack proof.
struct RissnachweisRecord {
    double N_zwang;             // companion force of the restraint (both layers)
    double N;
    double M;
    int32_t querschnittstyp;    // 0 rectangle, 1 T, 2 I, 3 circular ring, 5-7 rectangle
    int32_t symmetrisch;        // both layers get the larger area
    double b;                   // in/out (T and I widths are limited)
    double h;                   // circle: outer radius
    double b_o;                 // in/out
    double h_o;                 // circle: inner radius
    double b_u;                 // in/out
    double h_u;
    double d1, d2;              // layer distances from their edges
    double c1, c2;              // concrete covers
    MaterialSet* material_set;  // borrowed
    int32_t verfahren;          // 0 strain, 1 limiting diameter, 2 Schießl, 3 Noakowski, 4 direct
    int32_t verfahren_zwang;
    int32_t zwang_aussen;
    int32_t zwangsart;          // 0 bending, 1 central tension, 2+ no restraint
    int32_t umweltbedingung;
    int32_t verbund;            // 0 good, 1 poor bond
    int32_t kurzzeitig;
    int32_t flaechentragwerk;
    int32_t bemessungsmodus;    // 0 proof only, 1 iterate, 2 one correction
    int32_t min_zugfestigkeit;
    int32_t langsam_erhaertend;
    double k_zt;
    double k_zt0;
    double wk1, wk2;            // permissible crack widths (mm)
    double As1, As2;            // in/out; As1 carries -1, -2, -6
    double grenz1, grenz2;      // in: bar diameter (method 0: strain ‰); out: limit
    double s_max1, s_max2;      // cm
    double sigma_s1, sigma_s2;
    double sigma_sr1, sigma_sr2;
    double w1, w2;              // mm
    double eps_diff1, eps_diff2;  // ‰
    double s_rmax1, s_rmax2;    // mm
    double As_min1, As_min2;    // restraint minimum; -1 or -6 on failure
    double A_ct1, A_ct2;
    double A_ceff1, A_ceff2;
    double k_c1, k_c2;
    double k_zwang;
    double f_cteff_zwang;
    double f_cteff;
};

// Work record of the restraint minimum reinforcement (up to four layers; 1 and 3 bottom side,
// 2 and 4 top side).
struct MindestbewehrungRecord {
    int32_t querschnittstyp;    // 5-7: per-layer steel entries and four distances
    int32_t lagen;              // 1 .. 4
    int32_t verfahren;          // 1 code rules, 2 Schießl, 3 Noakowski, 4 code rules direct
    int32_t umweltbedingung;
    int32_t zwang_aussen;
    int32_t zwangsart;          // 0 bending, 1 central tension
    int32_t verbund;
    int32_t kurzzeitig;
    int32_t flaechentragwerk;
    int32_t min_zugfestigkeit;
    int32_t langsam_erhaertend;
    const double* N_lagen;      // kN per layer
    const double* ds_lagen;     // mm per layer
    double wk_unten;            // mm, layers 1 and 3
    double wk_oben;             // mm, layers 2 and 4
    double k_zt;
    double abstand2;
    double abstand1;
    double abstand4;
    double abstand3;
    double b;
    double h_ref;
    double A;
    double I;
    double z_s;
    double h;
    double h_halb;
    const MaterialSet* material_set;  // borrowed
    double f_cteff;             // out
    double k;                   // out
    double* A_ct;               // out lists of `lagen` entries, owned by the caller
    double* As_min;             // first entry carries -6
    double* k_c;
    double* A_ceff;
};

// Every field 0 (pointer null), design mode 1.
RissnachweisRecord* Init_Rissnachweis_Record(RissnachweisRecord* r);
// Every field 0 (counts, flags, pointers and values).
MindestbewehrungRecord* Init_Rissbreite_Record(MindestbewehrungRecord* r);

// The leading integer (the caller's code-family word) is not read. 0 when As1 ends at -0.1 or
// above, 1 otherwise.
int Calc_Rissnachweis(int normfamilie, RissnachweisRecord* r);

// Minimum reinforcement for restraint per layer; always 1 (failures in the first As_min entry).
int Calc_Mindestbewehrung_Riss(MindestbewehrungRecord* r);

#endif
