// Queries of the detailed model at points of wall lines: coordinate systems, angles, line
// shear values and the stresses of a point under a force vector.
#include <cmath>

#include "dwqb_intern.h"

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
    const double a = type == 1 ? angle + Dwqb_Export.werte[DWQB_ALPHA] : angle;
    if (out) *out = a;
    return type == 0 || type == 1 ? 1 : 0;
}

int Calc_DWQB_Linie_Schubwerte(const DwqbLinie* line, double s, int angle_type, double angle,
                               double out[5])
{
    const DwqbLinienErgebnis* r = line ? line->ergebnis : nullptr;
    if (!line || !out) return 0;
    for (int i = 0; i < 5; ++i) out[i] = 0.0;
    if (!r) return 1;
    const double qy = Dwqb_Sechs_Punkte_Wert(r->fluss[DWQB_FLUSS_QY], s);
    const double qz = Dwqb_Sechs_Punkte_Wert(r->fluss[DWQB_FLUSS_QZ], s);
    double a = angle;
    Transform_DWQB_Winkel(angle_type, angle, &a);
    const double c = std::cos(a), sn = std::sin(a);
    out[0] = c * qy + sn * qz;
    out[1] = c * qz - sn * qy;
    out[2] = r->linienWerte[DWQB_L_TORSION];
    const DwqbErgebnisGruppe* root = Dwqb_Wurzel;
    const double T = root ? root->werte[DWQB_E_ST_VENANT] + root->werte[DWQB_E_BREDT] : 0.0;
    const double L = line->form.laenge;
    if (T > 0.0 && L > 0.0) out[3] = r->werte[DWQB_E_TORSION_LINIE] / (T * L);
    const double t = (1.0 - s) * line->t1 + (1.0 + s) * line->t2;
    out[4] = t != 0.0 ? 2.0 / t : 0.0;
    return 1;
}

int Calc_DWQB_Vergleichsspannung(const DwqbPunktwerte* p, const double forces[8], double out[3])
{
    if (!p || !forces || !out) return 0;
    double sigma = 0.0, tau = 0.0;
    if (!(p->flags & 0x1))
        sigma = forces[0] * p->faktorN + forces[1] * p->faktorMy + forces[2] * p->faktorMz;
    if (!(p->flags & 0x2)) tau = forces[3] * p->faktorVy + forces[4] * p->faktorVz + forces[5] * p->faktorT;
    if (!(p->flags & 0x4)) {
        sigma += forces[6] * p->faktorB;
        tau += forces[7] * p->faktorTw;
    }
    out[0] = sigma;
    out[1] = tau;
    out[2] = std::sqrt(sigma * sigma + 3.0 * tau * tau);
    return 1;
}
