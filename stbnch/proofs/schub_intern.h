// Pieces shared by the shear designs of the engine: the code family of a material set as the shear
// rules tell it apart, the link steel strength of a grade, and the two older designs that the
// design entry dispatches to. Not for callers outside the shear modules.
#ifndef SCHUB_INTERN_H
#define SCHUB_INTERN_H

#include <cstdint>

struct MaterialSet;
struct NadEC2Parameter;
struct SchubbemessungRecord;

// The family of the shear rules. din: none of the ÖNORM, Eurocode and Eurocode-variant flags;
// variante_a: DIN 1045-1 with the variant flag A; ec: either Eurocode flag; bruecke: the
// Eurocode-variant flag; de: a Eurocode family whose annex block has a non-zero variant word.
struct SchubFamilie {
    bool din, variante_a, oenorm, ec, bruecke, de;
    bool nv0;  // the global norm variant is 0
    const NadEC2Parameter* nad;
};
SchubFamilie Get_Schub_Familie(const MaterialSet* set);

// Link steel strength fywk (N/mm²) of a grade 0 .. 13 (13: fyd · γs of the first steel entry);
// 0 for an unknown grade.
double Get_Buegel_Fywk(int grade, const MaterialSet* set);

// A box (form 4) with all four walls above 0.001 cm.
bool Kasten_Vier_Waende(const SchubbemessungRecord* r);
// The web width of a box: its two webs together, or without four walls the width interpolated
// between web and upper width at 1 - ξ (the walls are then cleared). Other forms unchanged.
void Kasten_Stegbreite(SchubbemessungRecord* r);

// The design by shear stresses of DIN 1045 (1988) and the check of an unreinforced section, each
// after the entry step of Calc_Schubbemessung.
int32_t Calc_Schub_Schubspannungen(SchubbemessungRecord* r);
int32_t Calc_Schub_Unbewehrt(SchubbemessungRecord* r);
// The design of the current codes, after the entry step.
int32_t Calc_Schub_Neu(SchubbemessungRecord* r);

#endif
