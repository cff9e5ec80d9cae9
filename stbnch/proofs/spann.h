// Stress proof of a parametric reinforced-concrete section (rectangle, T-beam, I-section, circle
// or ring) with a bottom and a top reinforcement layer (circle: outer and inner bar ring): the
// steel stresses under one force pair and the extreme concrete stress under a second pair, from
// the cracked section or the uncracked linear one, against a permissible steel stress and a
// permissible concrete compressive stress; in design mode the reinforcement is raised until both
// hold. Lengths in cm, areas in cm², forces in kN and kNm, stresses in MN/m²; tension positive, a
// positive moment stretches the bottom edge.
#ifndef SPANN_H
#define SPANN_H

#include <cstdint>

struct MaterialSet;

struct SpannungsnachweisRecord {
    double N_stahl, M_stahl;   // pair of the steel check, referred to the gross centroid
    double N_beton, M_beton;   // pair of the concrete check
    int32_t querschnittstyp;   // 0 rectangle, 1 T, 2 I, 3 circle or ring, 5 .. 7 rectangles
    int32_t symmetrisch;       // top and bottom reinforcement made equal
    int32_t zustand_I;         // 1: uncracked linear-elastic section
    int32_t zustand_I_querschnitt;  // 1 net concrete, 2 ideal, else gross section without bars
    int32_t bemessungsmodus;   // 0 check only, 1 iterate until both limits hold, 2 one step
    double b;                  // web width (rectangle: width)
    double h;                  // depth; circle: outer radius
    double b_o, h_o;           // top flange (T, I); circle: h_o inner radius
    double b_u, h_u;           // bottom flange (I)
    double d2;                 // top layer from the top edge (circle: inner ring from the inner edge)
    double d1;                 // bottom layer from the bottom edge (circle: outer ring from the outer edge)
    MaterialSet* material_set;  // concrete entry 0, steel entries 0 and 1; not owned
    double zul_sigma_s;        // absolute value used; below 0.001 no steel check
    double zul_sigma_c;        // absolute value used; below 0.001 no concrete check
    double As1, As2;           // in/out; -1 after a failure
    double sigma_s1, sigma_s2;  // out: steel stresses (circle: outer ring; sigma_s2 0)
    double sigma_c;            // out: extreme concrete stress, negative in compression
};

// Every field 0 (pointer null), design mode 1.
SpannungsnachweisRecord* Init_Spannungsnachweis_Record(SpannungsnachweisRecord* r);

// The leading integer is not read. 0 on success; 1 on failure, with As1 = As2 = -1 and the three
// stresses 0.
int Calc_Spannungsnachweis(int anwendung, SpannungsnachweisRecord* r);

#endif
