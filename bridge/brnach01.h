// Principal tensile stress proof of box girders: the thin-walled model of the box and the
// shear stresses of the shear forces in its two webs.
#ifndef BR_BRNACH01_H
#define BR_BRNACH01_H

enum { HAUPTZUG_NIVEAUS = 31, HAUPTZUG_KASTEN_KNOTEN = 10 };

// Thicknesses of the box walls, in m.
struct HauptzugKastenDicken {
    double obergurt, steg2, untergurt, steg1, kragarm1, kragarm2;
};

// The current thin-walled section as the box: nodes 0 and 1 where webs 1 and 2 meet the top
// flange axis, 2 and 3 where webs 2 and 1 meet the bottom flange axis, 4 and 5 the cantilever
// ends (y, z in m); nodes 6 to 9 at the thirds of the web axes. Exported and calculated; the
// result of the calculation.
int Build_Hauptzug_Kastenmodell(const double y[6], const double z[6],
                                const HauptzugKastenDicken& t);
// Shear stress (MN/m2) of Qy, Qz (kN) at the levels z (m) of web 1 (web 0) or web 2 (web 1),
// from the unit shear flows of the calculated box: |qz Qz + qy Qy| / t x 0.001, interpolated
// between the eleven points of the web lines. Levels outside the web give 0.
void Calc_Hauptzug_Steg_Schub(int web, const double z[HAUPTZUG_NIVEAUS], double Qy, double Qz,
                              double tau[HAUPTZUG_NIVEAUS]);

#endif
