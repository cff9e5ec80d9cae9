// Shear and torsion stage of the uniaxial core: the longitudinal reinforcement, lever arm and
// section handed to the shear design per internal-force record, its findings as result flags,
// the result's shear block and the case's shear maxima, and the governing shear result of a
// design point of a reinforcement net.
#ifndef CALC15_SCHUB_H
#define CALC15_SCHUB_H

#include <cstdint>

#include "stbnch/section/calc15_record.h"

struct QuerschnittKontext;
struct SchubbemessungRecord;

// Places in the result's shear block.
enum {
    SB1_RHO_L = 0,        // schub_1: ρl (%) the shear design requires
    SB1_BUEGEL = 1,       // schub_1: links, upper and lower flange connection (three)
    SB1_BUEGEL_T = 4,     // schub_1: torsion links (three)
    SB1_LAENGS_T = 7,     // schub_1: torsion longitudinal reinforcement (three)
    SB1_AL_UNTEN = 14,    // schub_1: longitudinal reinforcement of the shear design, bottom
    SB1_AL_OBEN = 15,     //          top
    SB1_AL_BEIDE = 16,    //          both sides
    SB1_BREITE = 17,      // schub_1: the width handed over
    SB2_TOR = 2,          // schub_2: design shear (the gate value)
    SB2_STREBE = 5,       // schub_2: strut resistance VRd,max (the strut value)
    SB2_FUGE = 7,         // schub_2: joint reinforcement
    SB2_KAPAZITAET = 8    // schub_2: capacity of the links
};

// Result flags (flags, flags2) for the findings of the shear design; P the partial-factor
// codes, netz the net shapes.
void Map_Schub_Bits_15(int32_t antwort, bool netz, uint32_t* flags, uint32_t* flags2);

// The shear and torsion design of every internal-force record (from index erster on the
// robustness records, which are left out with the partial-factor codes).
void Calc_Schubstufe_15(Calc15Record* r, QuerschnittKontext* ctx, int records_per_point,
                        int layers, int erster);

// Governing shear result of each design point of a net: copied into every record of the point.
void Calc_Schub_Netzpunkte_15(Calc15Record* r, int records_per_point, int richtungen);

#endif
