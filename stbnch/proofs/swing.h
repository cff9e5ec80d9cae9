// Fatigue proof of one parametric reinforced-concrete section under a list of load states: the
// extreme steel stresses of the two layers, the concrete compressive stresses at the strip edges,
// and the link and strut stresses from the shear design of each state; in design mode the
// longitudinal reinforcement and the links are raised until the ranges hold. Lengths in cm, areas
// in cm², links in cm²/m, forces in kN and kNm, stresses in MN/m² (the steel extremes in the
// outputs below are MN/m² too); tension positive, a positive moment stretches the bottom edge.
#ifndef SWING_H
#define SWING_H

struct MaterialSet;

struct ErmuedungsnachweisRecord {
    int anzahl;                // number of load states
    const double* N;           // normal force of each state; may be null
    const double* M;           // moment of each state (read only)
    const double* V;           // shear force of each state; null: no shear proof
    int querschnittstyp;       // 0 rectangle, 1 T, 2 I, 3 circle or ring, 5 .. 7 rectangles
    int symmetrisch;
    double b, h, b_o, h_o, b_u, h_u;  // circle: h outer radius, h_o inner radius
    double d2, d1;             // top and bottom layer from their edges (circle: inner, outer)
    MaterialSet* material_set;  // not owned
    double delta_sigma_Rsk;    // permissible range of the longitudinal steel
    double f_cd_fat;           // fatigue strength of the concrete
    double delta_sigma_Rsk_buegel;
    double alpha_buegel;       // link angle in degrees (below 0.001: 90)
    double c_vl;               // cover handed to the shear design
    int vereinfacht;           // 1: range factor 1 and the 0.5 + 0.45 rule for concrete
    int stahl_nachweis;
    int beton_nachweis;
    int bemessungsmodus;       // 0 check, 1 raise until the ranges hold, 2 one step
    int buegel_nachweis;
    int bauteilart;            // member kind of the shear design
    int buegelstahl;           // link steel grade of the shear design
    int theta_vorgabe;         // given strut angle (0: chosen by the design)
    double As1, As2;           // in/out; -1 after a failure
    double a_sw;               // in/out; -1 after a failure
    double sigma_s1_max, sigma_s2_max, sigma_s1_min, sigma_s2_min;
    double sigma_s1_max_0, sigma_s2_max_0, sigma_s1_min_0, sigma_s2_min_0;
    double sigma_cd_min, sigma_cd_max;
    double max_sigma_cd_min, max_sigma_cd_max;
    double U_c, E_cd_max, grenze_c;
    double sigma_sw_max, sigma_sw_min;
    double strebe_min, strebe_max;
    double V_Rdct_min, V_Rdct_max;
    double U_v, E_v, grenze_v;
};

// Every field 0 (pointers null), α 90, design mode 1.
ErmuedungsnachweisRecord* Init_Ermuedungsnachweis_Record(ErmuedungsnachweisRecord* r);

// Code selector 0 (DIN 1045 of 1988): only the longitudinal steel. 0, or 1 when As1 or a_sw ends
// below -0.1.
int Calc_Ermuedungsnachweis(int normfamilie, ErmuedungsnachweisRecord* r);

#endif
