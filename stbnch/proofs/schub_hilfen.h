// Small routines around the shear design: the shear force carried by given links, the resistance
// of a section without links (reinforced, and unreinforced and uncracked), the minimum shear ratio,
// the minimum links of a column, the torsion values of a rectangle and a checked call of the
// principal stresses.
#ifndef SCHUB_HILFEN_H
#define SCHUB_HILFEN_H

#include <cstdint>

struct MaterialSet;
struct NadEC2Parameter;
struct SchubbemessungRecord;

// Shear force (kN) carried by links a (cm²/m) with θ and z of a designed record, or with the joint
// flag the joint resistance per length; -1 for code selector 0, ÖNORM or an unknown link grade; 0
// for |a| < 0.001. A link angle below 45° (or 0) is written back as 45° (90°).
double Calc_Buegel_Tragfaehigkeit(SchubbemessungRecord* r, double a, int fuge);
// VRd,ct (kN) of d, bw (mm), Asl (mm²), σcp (N/mm², compression negative) times the factor; the
// word (may be null) gets 0x10000 when vmin governs.
double Calc_VRd_ct(const MaterialSet* set, int vmin, double d, double bw, double Asl,
                   double sigma_cp, double faktor, int32_t* wort);
// Resistance of an unreinforced, uncracked section into the record (VRd,ct, z, fctd): 0, 0x2000
// when the compression zone reduces the section, 9 when reinforced or cracked.
int32_t Calc_VRd_ct_Zustand_I(SchubbemessungRecord* r);
// ρw,min of a code family (0 DIN 1045, 3 ÖNORM, 4 and 21 Eurocode, others DIN 1045-1).
double Calc_Min_Schubbewehrungsgrad(int familie, double fck, double fctm, double fyk,
                                    const NadEC2Parameter* nad);
// Minimum links (cm²/m) of a column: bar diameter ds (mm), bundles, b and h (cm), form 3 circular,
// e (m) the distance from a beam or slab.
double Calc_Min_Buegel_Stuetze(double ds, int buendel, double b, double h, int form, double e);
// Torsion modulus WT and constant IT of a rectangle b ≤ h by the table of h / b.
void Calc_Torsion_Rechteck_Tabelle(double b, double h, double* WT, double* IT);
// Calc_Hauptspannungen with its second and fourth outputs exchanged; 1 when it succeeds.
int Calc_Hauptspannungen_Geprueft(int form, double w1, double w2, double w3, double w4, double u1,
                                  double u2, double u3, double u4, double u5, double u6,
                                  double u7, double u8, double N, double M, double V,
                                  double* out1, double* out2, double* out3, double* out4);

#endif
