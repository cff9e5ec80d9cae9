// Closed-formula section values of basic solid shapes and of rolled steel profiles.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "dozuriro/thin_walled/dwqb.h"

namespace {

// Computes areas, second moments, section moduli and torsion constants from closed formulas. The
// two entry points work independently. Calc_Grundform_Querschnittswerte collects the values of one
// shape in a Grundwerte record and lays them out in a fixed order in the caller's array, taking
// rectangle torsion from the coefficient functions. Calc_Profilform_Querschnittswerte fills a
// result record in two blocks chosen by flags: one sums rectangles and turns them to principal
// axes, with direct formulas for box and tube, and the other adds up the torsion constant.
const double kPi = 3.14159265358979323846;

// Shear-stress coefficient of a rectangle with side ratio m (W_T = alpha l s^2).
double Torsion_Alpha(double m)
{
    static const double kM[7] = {1, 1.25, 1.5, 1.7, 2, 3, 4};
    static const double kA[7] = {0.208, 0.211, 0.231, 0.237, 0.246, 0.267, 0.281};
    // The ratio is inverted below 1, so the order of the sides does not matter.
    if (m < 1.0) m = 1.0 / m;
    // Leaving here for m >= 4 keeps the table search inside its last interval. At m = 4 the
    // formula gives 0.2808, close to the last table entry of 0.281.
    if (m >= 4.0) return (1.0 - 0.63 / m) / 3.0;
    int i = 0;
    while (i < 5 && m >= kM[i + 1]) ++i;
    // Linear interpolation between table points: m = 2.5 stops at i = 4 and gives 0.246 + 0.021 *
    // 0.5 = 0.2565.
    return kA[i] + (kA[i + 1] - kA[i]) * (m - kM[i]) / (kM[i + 1] - kM[i]);
}

// Torsion-constant coefficient of a rectangle (I_T = beta l s^3).
double Torsion_Beta(double m)
{
    if (m < 1.0) m = 1.0 / m;
    // Approaches 1/3 for a very thin strip; a square gives (1 - 0.63 + 0.052) / 3 = 0.1407.
    return (1.0 - 0.63 / m + 0.052 / std::pow(m, 5)) / 3.0;
}

// Working record of one basic shape. The edge distances are signed from the centroid: e_lo and e_r
// are positive, e_up and e_l negative, and the moduli take their signs from them.
struct Grundwerte {
    double A, Iy, Iz, IT, WT, e_lo, e_up, e_r, e_l, Az, Ay, abstand, w, H;
};

// Torsion of a rectangle a x b.
void Rectangle_Torsion(double a, double b, Grundwerte* g)
{
    const double s = std::min(a, b), l = std::max(a, b), m = a / b;
    g->WT = Torsion_Alpha(m) * l * s * s;
    g->IT = Torsion_Beta(m) * l * s * s * s;
}

} // namespace

int Calc_Grundform_Querschnittswerte(int32_t shape, const float* pf, double* values, int count)
{
    // Null input leaves the caller's array untouched; the return value is 0 on this path as on
    // every other.
    if (!values || !pf) return 0;
    // Only the values the shape reads.
    const int used = shape == 99 ? 13 : shape == 3 ? 6 : shape == 1 || shape == 4 ? 2 : 4;
    // Entries the shape does not use stay zero. pf must hold at least as many floats as are
    // copied: 13 for shape 99, 6 for shape 3, 2 for shapes 1 and 4, otherwise 4.
    double p[13] = {};
    for (int i = 0; i < used; ++i) p[i] = pf[i];
    Grundwerte g = {};
    switch (shape) {
    case 1: {
        const double b = p[0], h = p[1];
        g.A = b * h;
        g.Iy = b * h * h * h / 12.0;
        g.Iz = h * b * b * b / 12.0;
        Rectangle_Torsion(b, h, &g);
        g.e_lo = h / 2.0;
        g.e_up = -h / 2.0;
        g.w = b;
        g.Az = g.Ay = 2.0 * g.A / 3.0;
        g.abstand = h / 2.0;
        g.H = h;
        break;
    }
    case 2: {
        const double b = p[0], hw = p[1], tw = p[2], tf = p[3];
        const double Af = b * tf, Aw = hw * tw;
        g.A = Af + Aw;
        // Centroid measured from the outer face of the flange. With b = hw = 10 and tw = tf = 1 it
        // is (10 * 6 + 10 * 0.5) / 20 = 3.25, so e_up = -3.25 and e_lo = 7.75.
        const double zs = (Aw * (hw / 2.0 + tf) + Af * tf / 2.0) / g.A;
        g.Iy = Aw * ((zs - hw / 2.0 - tf) * (zs - hw / 2.0 - tf) + hw * hw / 12.0) +
               Af * ((zs - tf / 2.0) * (zs - tf / 2.0) + tf * tf / 12.0);
        g.Iz = (tf * b * b * b + hw * tw * tw * tw) / 12.0;
        g.H = hw + tf;
        Rectangle_Torsion(g.H, b, &g);
        g.e_lo = g.H - zs;
        g.e_up = -zs;
        g.w = std::max(b, tw);
        g.abstand = zs;
        // Distance from the centroid to the free end of the web, 7.75 in the example above. The
        // web part beyond the centroid has a static moment of tw * s * s / 2, which leads to the
        // shear area 2 * Iy / (s * s). This presumes that the centroid lies in the web.
        const double s = (hw * Aw + (2.0 * hw + tf) * Af) / (2.0 * g.A);
        g.Az = 2.0 * g.Iy / (s * s);
        g.Ay = 2.0 * g.A / 3.0;
        break;
    }
    case 3: {
        const double to = p[0], bo = p[1], hw = p[2], tw = p[3], tu = p[4], bu = p[5];
        const double Ao = to * bo, Aw = tw * hw, Au = tu * bu;
        g.A = Ao + Aw + Au;
        // Heights are counted from the underside of the lower flange, so zs is directly the lower
        // edge distance.
        const double zo = hw + tu + to / 2.0, zw = hw / 2.0 + tu, zu = tu / 2.0;
        const double zs = (Ao * zo + Aw * zw + Au * zu) / g.A;
        g.Iy = Ao * ((zs - zo) * (zs - zo) + to * to / 12.0) +
               Aw * ((zs - zw) * (zs - zw) + hw * hw / 12.0) +
               Au * ((zs - zu) * (zs - zu) + tu * tu / 12.0);
        g.Iz = (hw * tw * tw * tw + to * bo * bo * bo + tu * bu * bu * bu) / 12.0;
        g.H = hw + to + tu;
        Rectangle_Torsion(tw, g.H, &g);
        g.e_lo = zs;
        g.e_up = zs - g.H;
        g.w = std::max(tw, std::max(bo, bu));
        g.abstand = zs;
        // Distance from the centroid to the lower end of the web, equal to zs - tu. The
        // denominator of Az adds the lower flange's static moment to that of the web; Au / Aw * hw
        // is just Au / tw.
        const double s = (hw * Aw + (2.0 * hw + to) * Ao - tu * Au) / (2.0 * g.A);
        g.Az = 2.0 * g.Iy / (s * s + Au / Aw * hw * (2.0 * s + tu));
        g.Ay = 2.0 * g.A / 3.0;
        break;
    }
    case 4: {
        const double D = p[0], d = p[1], r = D / 2.0, ri = d / 2.0;
        g.A = kPi * (r * r - ri * ri);
        g.Iy = g.Iz = kPi / 4.0 * (r * r * r * r - ri * ri * ri * ri);
        g.IT = 2.0 * g.Iy;
        g.WT = g.IT / r;
        g.e_lo = g.e_r = r;
        g.e_up = g.e_l = -r;
        // A full circle uses two thirds of its area for shear, a ring half of it.
        g.Az = g.Ay = d <= 0.0 ? 2.0 * g.A / 3.0 : g.A / 2.0;
        g.abstand = r;
        g.w = D;
        g.H = D;
        break;
    }
    case 99: {
        // The input is already a list of section values; the powers of 100 follow the dimension of
        // each value, as in a change from metres to centimetres.
        g.A = p[0] * 1e4;
        g.Iy = p[1] * 1e8;
        g.Iz = p[2] * 1e8;
        g.IT = p[3] * 1e8;
        const double b = p[4] * 100.0, h = p[5] * 100.0;
        // Recovers the edge distance from a given section modulus: p[1] = 1e-4 makes Iy = 1e4, and
        // p[9] = 1e-3 then gives 10. fabs fixes the sign regardless of the input, and a zero
        // modulus falls back to half the height.
        g.e_lo = p[9] != 0.0 ? std::fabs(g.Iy * 1e-6 / p[9]) : h / 2.0;
        g.e_up = p[10] != 0.0 ? -std::fabs(g.Iy * 1e-6 / p[10]) : -h / 2.0;
        g.e_r = p[11] != 0.0 ? std::fabs(g.Iz * 1e-6 / p[11]) : b / 2.0;
        g.e_l = p[12] != 0.0 ? -std::fabs(g.Iz * 1e-6 / p[12]) : -b / 2.0;
        g.Az = g.Ay = 2.0 * g.A / 3.0;
        g.abstand = h / 2.0;
        g.w = b;
        g.H = h;
        break;
    }
    default:
        // Other shape numbers pass scaled inputs straight through, with p[3] ahead of p[2], and
        // return before the common layout.
        values[0] = p[0] * 10000.0;
        values[1] = 0.0;
        values[2] = p[3] * 1e6;
        values[3] = p[2] * 1e6;
        for (int i = 4; i < count; ++i) values[i] = 0.0;
        return 0;
    }
    // The remaining shapes are symmetric about the vertical axis, so half the largest width serves
    // on both sides. Shapes 4 and 99 have already set their own distances.
    if (shape != 4 && shape != 99) {
        g.e_r = g.w / 2.0;
        g.e_l = -g.w / 2.0;
    }
    // The order of this list is the interface to the caller. Dividing by signed distances makes
    // the moduli of the upper and left edges negative.
    const double v[17] = {g.A,          g.WT,      g.Iy / g.e_lo, g.Iy / g.e_up, g.Iz / g.e_r,
                          g.Iz / g.e_l, g.Az,      g.Ay,          g.Iy,          g.Iz,
                          g.IT,         0.0,       g.abstand,     -g.w / 2.0,    g.w / 2.0,
                          0.0,          g.H};
    if (count < 1) return 0;
    // Clears the tail of a longer array. Entries 10 to 16 are zeroed too, but the copy below
    // overwrites them, so it has to come second.
    if (count > 17)
        for (int i = 10; i < count; ++i) values[i] = 0.0;
    std::memcpy(values, v, static_cast<size_t>(std::min(count, 17)) * sizeof(double));
    return 0;
}

namespace {

struct Teil {
    double A, y, z, Iy, Iz;  // area, centroid, own moments about the y and z directions
};

Teil Rechteck(double width, double height, double y, double z)
{
    return {width * height, y, z, width * height * height * height / 12.0,
            height * width * width * width / 12.0};
}

// Keeps the sign of d, so the opposite edge gets a negative modulus; a distance of zero gives 0
// instead of a division by zero.
double Modul(double I, double d)
{
    return d == 0.0 ? 0.0 : I / d;
}

} // namespace

// The result is cleared before the shape is checked, so an unknown shape or null pf returns 0 with
// a reset record. pf needs at least four values, and six for shape 13. A return of 1 does not say
// which values were filled; inhalt does, and it depends on flags.
int Calc_Profilform_Querschnittswerte(int32_t shape, const float* pf, int32_t flags,
                                      ProfilQuerschnittswerte* out)
{
    if (!out) return 0;
    *out = ProfilQuerschnittswerte{};
    const bool known = (shape >= 1 && shape <= 7) || shape == 13;
    if (!pf || !known) return 0;
    const double p0 = pf[0], p1 = pf[1], p2 = pf[2], p3 = pf[3];
    ProfilQuerschnittswerte& o = *out;

    if (flags & PROFIL_FORMEL_WERTE) {
        o.inhalt |= PROFIL_FORMEL_WERTE;
        const double h = p0, b = p1, tw = p2, tf = p3;
        o.h = h;
        o.b = b;
        // Parts are placed relative to the centre of the enclosing h by b box, so y_s and z_s
        // count from there as well.
        Teil t[3];
        int n = 0;
        // Outline points are needed only for a turned axis system, which shapes 5 and 6 alone can
        // get; the others leave nc at 0.
        double corners[8][2];
        int nc = 0;
        switch (shape) {
        case 1:
            t[n++] = Rechteck(b, tf, 0.0, -(h - tf) / 2.0);
            t[n++] = Rechteck(b, tf, 0.0, (h - tf) / 2.0);
            t[n++] = Rechteck(tw, h - 2.0 * tf, 0.0, 0.0);
            break;
        case 2:
            t[n++] = Rechteck(b, tf, 0.0, -(h - tf) / 2.0);
            t[n++] = Rechteck(tw, h - tf, 0.0, tf / 2.0);
            break;
        case 3:
            t[n++] = Rechteck(b, tf, 0.0, -(h - tf) / 2.0);
            t[n++] = Rechteck(b, tf, 0.0, (h - tf) / 2.0);
            t[n++] = Rechteck(tw, h - 2.0 * tf, (b - tw) / 2.0, 0.0);
            break;
        case 5: {
            t[n++] = Rechteck(tw, h, (b - tw) / 2.0, 0.0);
            // The second leg is shortened by tw so that the corner area is not counted twice: b =
            // 8, h = 10 and tw = tf = 1 give 10 + 7 = 17.
            t[n++] = Rechteck(b - tw, tf, -tw / 2.0, (h - tf) / 2.0);
            const double c[6][2] = {{b / 2, -h / 2}, {b / 2, h / 2}, {-b / 2, h / 2},
                                    {-b / 2, h / 2 - tf}, {b / 2 - tw, h / 2 - tf},
                                    {b / 2 - tw, -h / 2}};
            for (const auto& q : c) {
                corners[nc][0] = q[0];
                corners[nc++][1] = q[1];
            }
            break;
        }
        case 6: {
            // Each flange runs from its outer edge across the full web thickness. With b = 10 and
            // tw = 2 it is 6 wide with its centre at y = 2, covering -1 to 5.
            const double c = (b + tw) / 2.0;
            t[n++] = Rechteck(c, tf, (b - tw) / 4.0, -(h - tf) / 2.0);
            t[n++] = Rechteck(c, tf, -(b - tw) / 4.0, (h - tf) / 2.0);
            t[n++] = Rechteck(tw, h - 2.0 * tf, 0.0, 0.0);
            const double k[8][2] = {{b / 2, -h / 2},       {b / 2, -h / 2 + tf},
                                    {tw / 2, -h / 2 + tf}, {tw / 2, h / 2},
                                    {-b / 2, h / 2},       {-b / 2, h / 2 - tf},
                                    {-tw / 2, h / 2 - tf}, {-tw / 2, -h / 2}};
            for (const auto& q : k) {
                corners[nc][0] = q[0];
                corners[nc++][1] = q[1];
            }
            break;
        }
        case 13: {
            // This shape orders its inputs differently, so the b taken from pf[1] above is a
            // flange thickness here and o.b is replaced by the wider flange.
            const double to = p1, tu = p2, tw13 = p3, bo = pf[4], bu = pf[5];
            o.b = std::max(bo, bu);
            t[n++] = Rechteck(bo, to, 0.0, -(h - to) / 2.0);
            t[n++] = Rechteck(bu, tu, 0.0, (h - tu) / 2.0);
            // Unequal flanges shift the web centre: to = 3 and tu = 1 move it by 1 towards the
            // thinner flange.
            t[n++] = Rechteck(tw13, h - to - tu, 0.0, (to - tu) / 2.0);
            break;
        }
        default:
            break;
        }
        if (shape == 4) {
            // Outer minus inner rectangle. Double symmetry means the centroid offsets and the
            // angle can stay as reset.
            const double hi = h - 2.0 * tf, bi = b - 2.0 * tw;
            o.A = b * h - bi * hi;
            o.I_1 = (b * h * h * h - bi * hi * hi * hi) / 12.0;
            o.I_2 = (h * b * b * b - hi * bi * bi * bi) / 12.0;
            o.W_1p = Modul(o.I_1, h / 2.0);
            o.W_1n = Modul(o.I_1, -h / 2.0);
            o.W_2p = Modul(o.I_2, b / 2.0);
            o.W_2n = Modul(o.I_2, -b / 2.0);
        } else if (shape == 7) {
            const double D = p0, R2 = D * D / 4.0, r2 = (D - 2.0 * p2) * (D - 2.0 * p2) / 4.0;
            o.b = o.h = D;
            o.A = kPi * (R2 - r2);
            o.I_1 = o.I_2 = o.A * (R2 + r2) / 4.0;
            o.W_1p = o.W_2p = Modul(o.I_1, D / 2.0);
            o.W_1n = o.W_2n = Modul(o.I_1, -D / 2.0);
        } else {
            // Sums about the box centre, each part with its own moment plus area times squared
            // distance; the shift to the centroid follows once the whole area is known.
            double A = 0, Sy = 0, Sz = 0, Iyy = 0, Izz = 0, Iyz = 0;
            for (int i = 0; i < n; ++i) {
                A += t[i].A;
                Sy += t[i].A * t[i].y;
                Sz += t[i].A * t[i].z;
                Iyy += t[i].Iy + t[i].A * t[i].z * t[i].z;
                Izz += t[i].Iz + t[i].A * t[i].y * t[i].y;
                Iyz += t[i].A * t[i].y * t[i].z;
            }
            o.A = A;
            o.y_s = A != 0.0 ? Sy / A : 0.0;
            o.z_s = A != 0.0 ? Sz / A : 0.0;
            double I1 = Iyy - A * o.z_s * o.z_s, I2 = Izz - A * o.y_s * o.y_s;
            const double I12 = Iyz - A * o.y_s * o.z_s;
            double phi = 0.0;
            // The relative threshold keeps rounding noise in I12 from turning the axes; below it
            // phi stays exactly 0, which also selects the edge distances further down.
            if ((shape == 5 || shape == 6) && std::fabs(I12) > 1e-6 * (std::fabs(I1) + std::fabs(I2))) {
                phi = 0.5 * std::atan2(-2.0 * I12, I1 - I2);
                // Radius of Mohr's circle: the mean of both moments plus R is the larger principal
                // moment, minus R the smaller.
                const double R = std::sqrt((I1 - I2) * (I1 - I2) + 4.0 * I12 * I12) / 2.0;
                I1 = (Iyy - A * o.z_s * o.z_s + Izz - A * o.y_s * o.y_s) / 2.0 + R;
                I2 = I1 - 2.0 * R;
                if (phi >= kPi / 2.0) {
                    phi -= kPi;
                    std::swap(I1, I2);
                }
                if (phi <= -kPi / 2.0) {
                    phi += kPi;
                    std::swap(I1, I2);
                }
                // Keeps the angle within 45 degrees either way. A quarter turn exchanges the axes,
                // so the moments are swapped with it: 60 degrees becomes -30. I_1 therefore
                // belongs to the axis nearest the original one and need not be the larger value.
                if (phi > kPi / 4.0) {
                    std::swap(I1, I2);
                    phi -= kPi / 2.0;
                } else if (phi < -kPi / 4.0) {
                    std::swap(I1, I2);
                    phi += kPi / 2.0;
                }
            }
            o.phi = phi;
            o.I_1 = I1;
            o.I_2 = I2;
            double u_lo, u_hi, v_lo, v_hi;
            if (phi != 0.0) {
                const double c = std::cos(phi), s = std::sin(phi);
                // Start values beyond any real coordinate, so that the first corner replaces them.
                u_lo = v_lo = 1e300;
                u_hi = v_hi = -1e300;
                for (int i = 0; i < nc; ++i) {
                    const double dy = corners[i][0] - o.y_s, dz = corners[i][1] - o.z_s;
                    // Corner coordinates in the turned axes. The extremes of a polygon lie at its
                    // corners, so checking these points is enough.
                    const double u = c * dy + s * dz, v = c * dz - s * dy;
                    u_lo = std::min(u_lo, u);
                    u_hi = std::max(u_hi, u);
                    v_lo = std::min(v_lo, v);
                    v_hi = std::max(v_hi, v);
                }
            } else {
                // Without rotation the edges of the enclosing box are the extremes, corrected by
                // the centroid offset.
                v_hi = h / 2.0 - o.z_s;
                v_lo = -h / 2.0 - o.z_s;
                u_hi = o.b / 2.0 - o.y_s;
                u_lo = -o.b / 2.0 - o.y_s;
            }
            o.W_1p = Modul(I1, v_hi);
            o.W_1n = Modul(I1, v_lo);
            o.W_2p = Modul(I2, u_hi);
            o.W_2n = Modul(I2, u_lo);
        }
    }

    // Uses only the input dimensions, so it can be requested without the block above.
    if (flags & PROFIL_FORMEL_TORSION) {
        o.inhalt |= PROFIL_FORMEL_TORSION;
        const double h = p0, b = p1, tw = p2, tf = p3;
        const double tmin = std::min(tw, tf), tmax = std::max(tw, tf);
        double alpha = 0.0, D = 0.0;
        if (shape == 1 || shape == 2) {
            alpha = tmax != 0.0 ? 0.145 * tmin / tmax : 0.0;
            // Diameter of the circle at a T joint that touches the outer flange face and passes
            // through both inner corners. With tf = 10 and tw = 6 it is (100 + 9) / 10 = 10.9.
            D = tf != 0.0 ? (tf * tf + tw * tw / 4.0) / tf : 0.0;
        } else if (shape == 3 || shape == 5 || shape == 6) {
            alpha = tmax != 0.0 ? 0.076 * tmin / tmax : 0.0;
            // Same idea for a corner joint: the circle touches both outer faces and passes through
            // the inner corner.
            D = 2.0 * (tw + tf - std::sqrt(2.0 * tw * tf));
        }
        const double aD4 = alpha * D * D * D * D;
        const double tf3 = tf * tf * tf, tw3 = tw * tw * tw;
        switch (shape) {
        // Thin strips, b * t^3 / 3 each, plus aD4 for every joint. A strip loses 0.315 t per free
        // end, hence 0.63 for a flange free on both sides here and 0.315 for the one-sided flanges
        // of shapes 3, 5 and 6.
        case 1: o.I_T = 2.0 * aD4 + (2.0 * (b - 0.63 * tf) * tf3 + (h - 2.0 * tf) * tw3) / 3.0; break;
        case 2: o.I_T = aD4 + ((h - tf - 0.315 * tw) * tw3 + (b - 0.63 * tf) * tf3) / 3.0; break;
        case 3: o.I_T = 2.0 * aD4 + (2.0 * (b - 0.315 * tf) * tf3 + (h - 2.0 * tf) * tw3) / 3.0; break;
        case 5: o.I_T = aD4 + ((h - tf - 0.315 * tw) * tw3 + (b - 0.315 * tf) * tf3) / 3.0; break;
        case 6:
            o.I_T = 2.0 * aD4 +
                    (2.0 * ((b + tw) / 2.0 - 0.315 * tf) * tf3 + (h - 2.0 * tf) * tw3) / 3.0;
            break;
        case 4: {
            // Bredt: side walls t_s = p2, top and bottom t_t = p3.
            const double ts = p2, tt = p3;
            // 4 * Am^2 divided by the sum of length over thickness, brought to a common
            // denominator. With h = b = 11 and both walls 1, Am = 100 and den = 20 give 1000.
            const double den = tt * (h - tt) + ts * (b - ts);
            const double Am = (h - tt) * (b - ts);
            o.I_T = den != 0.0 ? 2.0 * Am * Am * ts * tt / den : 0.0;
            break;
        }
        case 7: {
            const double D7 = p0, R = D7 / 2.0, r = (D7 - 2.0 * p2) / 2.0;
            o.I_T = kPi * (R * R * R * R - r * r * r * r) / 2.0;
            break;
        }
        case 13: {
            const double to = p1, tu = p2, t13 = p3, bo = pf[4], bu = pf[5];
            // T joint term as for shape 1, evaluated per flange because the two thicknesses may
            // differ. The shared aD4 is zero for this shape.
            auto fillet = [t13](double tfl) {
                const double lo = std::min(t13, tfl), hi = std::max(t13, tfl);
                const double a = hi != 0.0 ? 0.145 * lo / hi : 0.0;
                const double d = tfl != 0.0 ? (tfl * tfl + t13 * t13 / 4.0) / tfl : 0.0;
                return a * d * d * d * d;
            };
            o.I_T = ((bo - 0.63 * to) * to * to * to + (bu - 0.63 * tu) * tu * tu * tu +
                     (h - to - tu) * t13 * t13 * t13) / 3.0 +
                    fillet(to) + fillet(tu);
            break;
        }
        default:
            break;
        }
    }
    return 1;
}
