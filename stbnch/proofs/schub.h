// Shear and torsion design of one reinforced-concrete section: the caller-owned design record with
// the section, the forces, the options and the results, the bit set of findings, the reset of the
// record and the design entry (the current codes, the older design by shear stresses of DIN 1045
// of 1988 and the check of an unreinforced section). Units of the record: cm, kN, kNm, N/mm²,
// cm²/m, cm², degrees; compression negative.
#ifndef SCHUB_H
#define SCHUB_H

#include <cstdint>

struct MaterialSet;

// Findings of the shear designs.
enum : int32_t {
    SCHUB_FEHLER = 0x1,              // failure (with 0x8, 0x20, 0x40, and for invalid input)
    SCHUB_MINDESTBUEGEL = 0x2,       // minimum links govern
    SCHUB_ZUGGLIED = 0x4,            // tension member: smallest cot θ of the range
    SCHUB_STREBE = 0x8,              // shear above the strut resistance (invalid input: a shear)
    SCHUB_TORSION_OHNE = 0x10,       // torsion needs no reinforcement
    SCHUB_TORSION_FEHLER = 0x20,     // torsion cannot be designed (invalid input: a torsion)
    SCHUB_INTERAKTION = 0x40,        // interaction value of 1.01 or more
    SCHUB_GURT_STREBE = 0x80,        // flange strut overloaded
    SCHUB_LAENGS_ERHOEHT = 0x100,    // longitudinal reinforcement raised, no links needed
    SCHUB_STEILER = 0x200,           // strut steepened to carry the shear or the torsion
    SCHUB_PLATTE_OHNE = 0x400,       // slab needs no minimum links although b/h is below 5
    SCHUB_OHNE_BUEGEL = 0x800,       // link design skipped, or a joint needs reinforcement there
    SCHUB_FUGE_GRENZE = 0x1000,      // joint: the bound on the joint strut is below 0.995
    SCHUB_UNGERISSEN_TEIL = 0x2000,  // (with 0x8000) the uncracked part reduces the section
    SCHUB_TORSION_UNGERISSEN = 0x4000,  // (with 0x20) torsion on an uncracked section
    SCHUB_UNGERISSEN = 0x8000,       // uncracked section found by the state-I check
    SCHUB_VMIN = 0x10000,            // vmin governs VRd,ct
    SCHUB_STREBE_VORHANDEN = 0x20000,  // strut resistance recomputed from the provided links
    SCHUB_FUGE_VRDMAX = 0x40000,     // joint strut resistance limited by VRd,max / z
    SCHUB_FUGE_ZUG = 0x80000         // tension across the joint (normal stress set to 0)
};

struct SchubbemessungRecord {
    int32_t form;             // 0 rectangle, 1 T-beam, 2 I-section, 3 circle or ring, 4 box
    double bw;                // web width (rectangle: width)
    double b_oben;            // upper flange width; second width of a box
    double b_unten;           // lower flange width
    double h;
    double hf_oben;           // upper flange thickness; circle: outer radius
    double hf_unten;          // lower flange thickness; circle: inner radius (0 solid)
    double xi;                // x / d
    double zeta;              // given z / d
    double d;
    double d_2, d_3;          // further depths, only required to be positive
    double z_bezug;           // reference depth from the upper edge (mirrored with the section)
    double rand_oben, rand_unten;  // distances of the upper and lower reinforcement
    double wand[4];           // box: the two webs, the upper and the lower slab
    double c_vl;              // cover c_v,l of the lever-arm rule; 0: 3 cm, or rand - 1 below 4
    double anteil_oben, anteil_unten;  // flange shares: 0 none, below -0.001 automatic
    double alpha;             // link angle
    double strebe_bereich;    // ÖNORM: value that interpolates the cot θ range
    double As2;               // ÖNORM: compression reinforcement
    double N;
    double M;
    double Asl;               // tension reinforcement for ρl
    double VEd;
    double VEd_2;             // shear force of the other direction (rectangle)
    double VEd_red;           // reduced shear force: links, ranges, joints
    double TEd;
    double delta_x;           // m: length over which the flange force changes
    double delta_M;           // kNm: change of moment over delta_x
    double asw_vorh;          // provided links
    MaterialSet* material;    // not owned
    int32_t bauteilart;       // 0 beam, 1 beam or slab by b/h, 2 and more slab
    int32_t buegelstahl;      // link steel grade 0 .. 13
    int32_t mindestbuegel;    // 1: determine minimum links
    int32_t zustand_I;        // 1: look for an uncracked section
    int32_t bewehrungsmodus;  // negative: unreinforced; positive: Asl may be raised
    int32_t hoehe_d;          // 1: compression zone judged against d instead of h
    int32_t mindest_vrdct;    // 1: VRd,ct at least the vmin value
    int32_t fuge;             // 1: design the joint
    int32_t fuge_rauigkeit;   // roughness class 0 .. 3
    int32_t fuge_ohne_haftung;
    int32_t ohne_querkraft;   // 1: skip the link design
    int32_t theta_vereinfacht;  // 1: cot θ = 1.2 (tension: 1)
    double theta_vorgabe;     // given θ; 0.001 or less: chosen by the design
    double fuge_buegelwinkel;  // strut inclination of the joint; 0: θ
    double fuge_anteil;       // share β of the shear in the joint
    double fuge_n;            // kN/m, compression negative
    double fuge_breite;       // 0: web width
    double kreis_faktor;      // circle link factor kc
    double unbewehrt_faktor;  // limit factor of the unreinforced check
    // Results.
    double asw[3];            // web links; upper and lower flange connection
    double asw_T[3];
    double Asl_T[3];
    double VRd_ct[3];         // resistance without links; flange connection struts
    double rho_l[3];          // % ; cot θf of the two flanges
    double dFtd;
    double VRd_max;
    double theta;
    double z;
    double asw_min;
    double asw_vor_min;       // links before the minimum
    double VEd_TV[3];         // design shear of a wall or the section; flange forces
    double TRd_max;
    double interaktion[3];
    double t_ef;
    double kern;              // side or diameter of the torsion core
    double fctd;
    int32_t bereich[3];       // shear ranges 1 .. 3
    double vEdi;
    double vRdi;
    double fuge_winkel;       // joint strut angle (ÖNORM: the friction value μ)
    double fuge_bewehrung;    // -1: not possible
    double vRdi_max;
    double fuge_hebelarm;
    int32_t fuge_bereich;     // 1 .. 3, -1
};

// Every field 0 (pointer null), then α 90, the strut-range value 300, roughness class 2, the
// minimum-resistance flag 1, joint share, circle factor and unreinforced limit factor 1.
SchubbemessungRecord* Init_Schubbemessung_Record(SchubbemessungRecord* r);

// A negative reinforcement mode checks the unreinforced section; otherwise a non-zero flag runs the
// design of the current codes, 0 the older design by shear stresses. The bit set of findings.
int32_t Calc_Schubbemessung(int neue_normen, SchubbemessungRecord* r);

#endif
