// Shear and torsion values of the detailed model: section values of a part from its moments,
// warping ordinates along a line, shear-centre and warping values of a result record, normal
// stress factors.
#include <cmath>
#include <cstring>

#include "dozuriro/thin_walled/dwqb_intern.h"

namespace {

// Five-point Gauss-Legendre on [-1, 1].
const double kGaussX[5] = {-0.906179845938664, -0.538469310105683, 0.0, 0.538469310105683,
                           0.906179845938664};
const double kGaussW[5] = {0.2369268850561891, 0.4786286704993665, 0.5688888888888889,
                           0.4786286704993665, 0.2369268850561891};

// A zero divisor gives 0 instead of infinity, so a missing edge distance or inertia ends up as a 0
// entry. The test is exact: a tiny b still gives a huge quotient.
double Ratio(double a, double b)
{
    return b != 0.0 ? a / b : 0.0;
}

} // namespace

// Takes raw moments about the origin in the order A, y, z, yy, yz, zz, then yyy, yyz, yzz, zzz,
// followed by the edge coordinates y, y, z, z and two values passed through unchanged.
void Calc_Teil_Querschnittswerte(const double* m, double out[DWQB_TEILWERTE])
{
    // Cleared first because the early return below leaves the derived entries untouched; they then
    // read as 0.
    std::memset(out, 0, sizeof(double) * DWQB_TEILWERTE);
    const double A = m[0];
    out[0] = A;
    out[3] = m[1];
    out[4] = m[2];
    out[5] = m[5];
    out[6] = m[3];
    out[7] = m[4];
    // Written as a negation so that a NaN area leaves here too, before the divisions by A.
    if (!(A > 0.0)) return;
    const double a = m[1] / A, b = m[2] / A;
    out[1] = a;
    out[2] = b;
    // Parallel-axis shift to the centroid. With A = 2, m[1] = 6 and m[3] = 20, a is 3 and Iz = 20
    // - 9 * 2 = 2.
    const double Iy = m[5] - b * b * A, Iz = m[3] - a * a * A, Iyz = m[4] - a * b * A;
    out[8] = Iy;
    out[9] = Iz;
    out[10] = Iyz;
    double alpha, Ixi, Ieta;
    Calc_Hauptachsen(Iy, Iz, Iyz, &alpha, &Ixi, &Ieta);
    out[11] = alpha;
    out[12] = Ixi;
    out[13] = Ieta;
    // Centroidal third-order terms: integral y'(y'^2 + z'^2) and z'(y'^2 + z'^2).
    const double y3 = m[6] - 3 * a * m[3] + 3 * a * a * m[1] - a * a * a * A;
    const double yz2 = m[8] - 2 * b * m[4] + b * b * m[1] - a * m[5] + 2 * a * b * m[2] - a * b * b * A;
    const double z3 = m[9] - 3 * b * m[5] + 3 * b * b * m[2] - b * b * b * A;
    const double zy2 = m[7] - 2 * a * m[4] + a * a * m[2] - b * m[3] + 2 * a * b * m[1] - a * a * b * A;
    const double ty = y3 + yz2, tz = z3 + zy2;
    // The third-order vector is turned into the principal axes before it is divided: the v part
    // goes with Ixi, the u part with Ieta.
    const double c = std::cos(alpha), s = std::sin(alpha);
    const double tu = c * ty + s * tz, tv = c * tz - s * ty;
    out[14] = Ixi > 0.0 ? tv / Ixi : 0.0;
    out[15] = Ieta > 0.0 ? tu / Ieta : 0.0;
    out[16] = m[10] - a;
    out[17] = m[11] - a;
    out[18] = m[12] - b;
    out[19] = m[13] - b;
    out[20] = m[14];
    out[21] = m[15];
    // The edge distances keep their sign, so the moduli do as well: Iy = 8 with an edge at -2
    // gives -4.
    out[22] = Ratio(Iy, out[18]);
    out[23] = Ratio(Iy, out[19]);
    out[24] = Ratio(Iz, out[16]);
    out[25] = Ratio(Iz, out[17]);
}

void Calc_Teil_Schwerpunktwerte(const double* m, double out[14])
{
    // The full evaluation reads 16 inputs, so the moments are padded with zeros. The 14 values
    // kept depend on the first six moments alone, so the padding does not affect them.
    double moments[16] = {};
    std::memcpy(moments, m, sizeof(double) * DWQB_MOMENTE);
    double all[DWQB_TEILWERTE];
    Calc_Teil_Querschnittswerte(moments, all);
    std::memcpy(out, all, sizeof(double) * 14);
}

// Twice the signed area swept about the origin from the line start to s, 0 at s = -1. A straight
// line from (1, 0) to (1, 2) gives 1 * 2 - 0 = 2 at s = 1.
double Dwqb_Sektorflaeche(const DwqbLinie* l, double s)
{
    const DwqbLinienGeometrie& f = l->form;
    if (f.segmente == 0) return (s + 1.0) / 2.0 * (f.y1 * (f.z2 - f.z1) - f.z1 * (f.y2 - f.y1));
    double y, z;
    Calc_Linien_Mittelpunkt(&f, s, &y, &z);
    return (f.y1 - y) * f.mitte_z + f.mitte_y * (z - f.z1) - f.radius * f.radius * (s + 1.0) * f.halber_winkel;
}

// Builds on the stored start ordinate, so DWQB_L_OMEGA_A must be current; the stored end ordinate
// is not read.
double Calc_Linie_Woelbordinate(const DwqbLinie* l, double s)
{
    const DwqbLinienErgebnis* r = l ? l->ergebnis : nullptr;
    if (!r) return 0.0;
    const DwqbLinienGeometrie& f = l->form;
    const double lambda = (s + 1.0) / 2.0;
    double omega = Dwqb_Sektorflaeche(l, s);
    omega += r->linienWerte[DWQB_L_OMEGA_A];
    const double psi = r->linienWerte[DWQB_L_PSI];
    if (psi != 0.0) {
        double flex = 0.0;
        for (int i = 0; i < 5; ++i) {
            // Maps the Gauss points onto [-1, s]: for s = 0 lambda is 0.5 and the middle point
            // lands at -0.5. The weights sum to 2, hence the half; constant t gives lambda *
            // laenge / t.
            const double sp = lambda * (1.0 + kGaussX[i]) - 1.0;
            const double t = 2.0 * (f.halbe_dicke + f.halbe_dicke_steigung * sp);
            if (t != 0.0) flex += kGaussW[i] / 2.0 * lambda * f.laenge / t;
        }
        omega -= psi * flex;
    }
    return omega;
}

// Scales DWQB_L_TORSION and leaves DWQB_L_PSI alone, so the ordinates from
// Calc_Linie_Woelbordinate do not change with it.
int Skaliere_Torsionsfluss(DwqbItem* item, double factor)
{
    DwqbLinienErgebnis* r = item && item->linie ? item->linie->ergebnis : nullptr;
    if (r) r->linienWerte[DWQB_L_TORSION] *= factor;
    return 1;
}

// Products about the centre-line centroid. A constant added to the ordinates cancels out of the
// two warping products, so they need not be mean-free beforehand. Zero area returns 0 with zeroed
// products.
int Dwqb_Woelb_Produkte(const double* w, double out[DWQB_PRODUKTE])
{
    std::memset(out, 0, sizeof(double) * DWQB_PRODUKTE);
    const double* m = w + DWQB_E_MITTE;
    const double* om = w + DWQB_E_WOELB;
    const double A = m[0];
    if (A == 0.0) return 0;
    const double yS = m[1] / A, zS = m[2] / A;
    out[DWQB_P_IY] = m[5] - zS * m[2];
    out[DWQB_P_IZ] = m[3] - yS * m[1];
    out[DWQB_P_IYZ] = m[4] - yS * m[2];
    out[DWQB_P_IWZ] = om[2] - zS * om[0];
    out[DWQB_P_IWY] = om[1] - yS * om[0];
    return 1;
}

void Calc_Schubmittelpunkt_Werte(const double* w, DwqbTorsionsKontext* out)
{
    std::memset(out, 0, sizeof *out);
    const double* m = w + DWQB_E_MITTE;  // 00 10 01 20 11 02 30 21 12 03
    const double* om = w + DWQB_E_WOELB; // w, wy, wz, w2, wy2, wyz, wz2
    double p[DWQB_PRODUKTE];
    if (!Dwqb_Woelb_Produkte(w, p)) return;
    const double A = m[0];
    const double Sy = m[1], Sz = m[2], yS = Sy / A, zS = Sz / A, wm = om[0] / A;
    const double yy = m[3], yz = m[4], zz = m[5];
    const double Iy = p[DWQB_P_IY], Iz = p[DWQB_P_IZ], Iyz = p[DWQB_P_IYZ];
    const double Iwz = p[DWQB_P_IWZ], Iwy = p[DWQB_P_IWY];
    // A singular matrix, as for a single straight line, leaves a and b at 0.
    const double det = Iy * Iz - Iyz * Iyz;
    const double a = det != 0.0 ? (Iz * Iwz - Iyz * Iwy) / det : 0.0;
    const double b = det != 0.0 ? (Iyz * Iwz - Iy * Iwy) / det : 0.0;
    out->a = a;
    out->b = b;
    double CM = om[3] - A * wm * wm - a * Iwz + b * Iwy;
    out->P1 = om[2] - 2.0 * zS * om[0] + zS * yz - yS * zz;
    out->P2 = om[1] - 2.0 * yS * om[0] + zS * yy - yS * yz;
    const double torsion = w[DWQB_E_ST_VENANT] + w[DWQB_E_BREDT];
    // A CM that is negligible beside the torsion stiffness counts as 0, and wagner then keeps the
    // 0 from the memset. Without torsion the limit is 0 and CM = 0 still enters, hence the second
    // test before the division.
    if (CM >= A * 1e-6 * torsion) {
        out->CM_2 = CM + (a - yS) * out->P1 + (zS - b) * out->P2;
        if (CM > 0.0)
            out->wagner = (om[4] + om[6] - a * (m[7] + m[9]) - (yy + zz) * (b * yS + wm - zS * a) +
                           b * (m[6] + m[8])) / CM;
    } else {
        CM = 0.0;
        out->CM_2 = out->P1 + out->P2;
    }
    out->CM = CM;
}

int Calc_Normalspannung_Faktoren(double y, double z, double out[3])
{
    if (!out) return 0;
    const double* w = Dwqb_Export.werte;
    // Distances from the centroid, turned by alpha into the principal axes so that each inertia
    // divides its own coordinate. With alpha = 0, dz = 3 and I1 = 6 the second factor is 0.5.
    double dy = y - w[DWQB_YS], dz = z - w[DWQB_ZS];
    const double alpha = w[DWQB_ALPHA];
    if (alpha != 0.0) {
        const double c = std::cos(alpha), s = std::sin(alpha);
        const double u = dy * c + dz * s, v = dz * c - dy * s;
        dy = u;
        dz = v;
    }
    out[0] = Ratio(1.0, w[DWQB_A]);
    out[1] = Ratio(dz, w[DWQB_I1]);
    out[2] = -Ratio(dy, w[DWQB_I2]);
    return 1;
}
