// Queries of the detailed model at points of wall lines: coordinate systems, angles, line
// shear values and the stresses of a point under a force vector.
#include <cmath>

#include "dwqb_intern.h"

// System 1 adds the YS/ZS offset and system 2 the YM/ZM offset; with y = 2 and YS = 0.5 system 1
// gives 2.5. An unknown system returns 0 but still hands the point back unshifted, so the result
// has to be checked.
int Transform_DWQB_Punkt(int system, double y, double z, double* out_y, double* out_z)
{
    double dy = 0.0, dz = 0.0;
    int result = 1;
    const double* w = Dwqb_Export.werte;
    if (system == 1) {
        dy = w[DWQB_YS];
        dz = w[DWQB_ZS];
    } else if (system == 2) {
        dy = w[DWQB_YM];
        dz = w[DWQB_ZM];
    } else if (system != 0) {
        result = 0;
    }
    if (out_y) *out_y = y + dy;
    if (out_z) *out_z = z + dz;
    return result;
}

int Transform_DWQB_Winkel(int type, double angle, double* out)
{
    // Only type 1 is turned by ALPHA; an unknown type passes the angle through and shows only in
    // the result 0.
    const double a = type == 1 ? angle + Dwqb_Export.werte[DWQB_ALPHA] : angle;
    if (out) *out = a;
    return type == 0 || type == 1 ? 1 : 0;
}

int Calc_DWQB_Linie_Schubwerte(const DwqbLinie* line, double s, int angle_type, double angle,
                               double out[5])
{
    if (!line || !out) return 0;
    Calc_Linie_Schubfluss(line, s, angle_type == 1 ? 1 : 0, angle, 0, out);
    return 1;
}

int Get_DWQB_Linie_Schubfluss(const DwqbLinie* line, double s, int mode, double angle,
                              double out[5])
{
    if (!out) return 0;
    Calc_Linie_Schubfluss(line, s, mode, angle, 1, out);
    return 1;
}

int Calc_DWQB_Vergleichsspannung(const DwqbPunktwerte* p, const double forces[8], double out[3])
{
    if (!p || !forces || !out) return 0;
    double sigma = 0.0, tau = 0.0;
    // Each set flag bit leaves out a share: bit 0 normal force and bending, bit 1 shear forces and
    // torsion, bit 2 both shares of forces[6] and forces[7].
    if (!(p->flags & 0x1))
        sigma = forces[0] * p->faktorN + forces[1] * p->faktorMy + forces[2] * p->faktorMz;
    if (!(p->flags & 0x2)) tau = forces[3] * p->faktorVy + forces[4] * p->faktorVz + forces[5] * p->faktorT;
    if (!(p->flags & 0x4)) {
        sigma += forces[6] * p->faktorB;
        tau += forces[7] * p->faktorTw;
    }
    out[0] = sigma;
    out[1] = tau;
    // Von Mises comparison stress: sigma = 10 and tau = 10 give sqrt(100 + 300) = 20.
    out[2] = std::sqrt(sigma * sigma + 3.0 * tau * tau);
    return 1;
}
