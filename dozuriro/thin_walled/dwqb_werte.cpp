// Section values of the whole centre-line model: second moments, principal axes, moduli and
// Wagner terms, sectorial coordinates and the warping constant, equal-area axes, and the
// moments of a piece of one wall line.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "dozuriro/thin_walled/dwqb_intern.h"

// Integrates section values over the wall lines, treating each as a thin strip between two nodes,
// and stores them in Dwqb_Export.werte. Calc_Traegheitsmomente reads the centroid from
// Dwqb_Rechnung and leaves principal coordinates in the nodes; Calc_Woelbordinaten needs those
// coordinates and the principal moments, so it must run afterwards. It also takes the cell flows
// from Dwqb_Zellen and the shear centre from the value table. The plastic axes come from an area
// search of their own, and Calc_Linienstueck_Werte works on a single line without touching the
// shared state.
DwqbRechenwerte Dwqb_Rechnung = {};
// The count of -1 lets the cell loop in Calc_Woelbordinaten run zero times until a table has been
// filled.
DwqbZellentabelle Dwqb_Zellen = {-1, {}, {}, nullptr, -1};

namespace {

const double kPi = 3.14159265358979323846;

// A line lacking a node has no coordinates to integrate, so the sums skip it.
bool Complete(const DwqbLinie* l)
{
    return l->anfang && l->ende;
}

// The first value sets both limits, so a range such as 3..5 does not get stretched to 0. Without
// values both limits stay 0.
struct Extreme {
    double lo = 0.0, hi = 0.0;
    bool set = false;
    void Add(double v)
    {
        if (!set) {
            lo = hi = v;
            set = true;
        }
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
};

// Keeps the sign of the distance: I = 800 at -10 gives -80. A fibre on the axis, within the
// tolerance, gives 0 instead of a huge quotient.
double Modulus(double I, double distance, double tolerance)
{
    return std::fabs(distance) <= tolerance ? 0.0 : I / distance;
}

// Integral of a (b^2 + a^2) over a line for linear a, b, times 12 / A_l.
double Wagner_Line(double a1, double a2, double b1, double b2)
{
    // Check with all four ordinates 1: 4 + 8 + 12 = 24, which is 12 * (1 + 1).
    return 2.0 * (a1 * b1 * b1 + a2 * b2 * b2) + (b1 + b2) * (b1 + b2) * (a1 + a2) +
           3.0 * (a1 * a1 + a2 * a2) * (a1 + a2);
}

// Line ordinates of the sectorial coordinate.
void Subtract_Mean(double A)
{
    // Without area there is no mean; the negated test also stops on NaN.
    if (!(std::fabs(A) > 0.0)) return;
    double sum = 0.0;
    for (DwqbLinie* l = Get_DWQB_Linien(); l; l = l->next)
        if (Complete(l)) sum += (l->omegaAnfang + l->omegaEnde) / 2.0 * l->laenge * l->t;
    // The ordinate is linear along a line, so its average times the line's area is its integral.
    // Lines and nodes must be lowered by the same m to stay consistent.
    const double m = sum / A;
    for (DwqbLinie* l = Get_DWQB_Linien(); l; l = l->next) {
        l->omegaAnfang -= m;
        l->omegaEnde -= m;
    }
    for (DwqbKnoten* k = Get_DWQB_Knoten(); k; k = k->next) k->omega -= m;
}

// Looking at the line ends is enough because the ordinate is linear between them.
void Omega_Extremes(double* w)
{
    Extreme e;
    for (DwqbLinie* l = Get_DWQB_Linien(); l; l = l->next) {
        if (!Complete(l)) continue;
        e.Add(l->omegaAnfang);
        e.Add(l->omegaEnde);
    }
    w[DWQB_OMEGA_MIN] = e.lo;
    w[DWQB_OMEGA_MAX] = e.hi;
}

// Says whether a cell edge runs away from the given node (+1) or not (-1), so that flows can be
// summed in either walking direction.
double Cell_Sign(const DwqbZellenKante* e, const DwqbKnoten* from)
{
    return e->erster == from ? 1.0 : -1.0;
}

} // namespace

// Scales the tolerances with the larger extent L of the nodes, by the power of length each
// quantity has: 1, 2, 4 and 6. For L = 200 they are 2e-4, 0.04, 0.16 and 0.64.
DwqbToleranzen Dwqb_Toleranzen(void)
{
    Extreme y, z;
    for (const DwqbKnoten* k = Get_DWQB_Knoten(); k; k = k->next) {
        y.Add(k->y);
        z.Add(k->z);
    }
    double L = std::max(y.hi - y.lo, z.hi - z.lo);
    // Covers no nodes, a single point and non-finite coordinates, which would make the tolerances
    // zero or useless.
    if (!(L > 0.0) || !std::isfinite(L)) L = 1.0;
    const double L2 = L * L;
    return {1e-6 * L, 1e-6 * L2, 1e-10 * L2 * L2, 1e-14 * L2 * L2 * L2};
}

// Returns 12 times the integrals of z^2, y^2 and y z over the wall's rectangle, so callers divide
// by 12. A wall from (0, 0) to (10, 0) with t = 2 gives szz = 80, that is 10 * 2^3. Zero length
// gives zeros.
void Calc_Rechteck_Momente(double y1, double z1, double y2, double z2, double t, double* szz,
                           double* syy, double* syz)
{
    double a = 0.0, b = 0.0, c = 0.0;
    const double dy = y2 - y1, dz = z2 - z1, L = std::sqrt(dy * dy + dz * dz);
    if (L > 0.0) {
        const double h = t / 2.0, ny = -dz / L * h, nz = dy / L * h;
        // The corners run round the rectangle in one sense; another order would change the signs
        // of the edge terms.
        const double y[4] = {y1 + ny, y1 - ny, y2 - ny, y2 + ny};
        const double z[4] = {z1 + nz, z1 - nz, z2 - nz, z2 + nz};
        for (int i = 0; i < 4; ++i) {
            const int j = (i + 1) % 4;
            // Each edge adds the moment of the signed triangle it forms with the origin, and the
            // parts outside the rectangle cancel.
            const double k = y[i] * z[j] - y[j] * z[i];
            a += k * (z[i] * z[i] + z[i] * z[j] + z[j] * z[j]);
            b += k * (y[i] * y[i] + y[i] * y[j] + y[j] * y[j]);
            c += k * ((y[i] + y[j]) * (z[i] + z[j]) - (y[i] * z[j] + y[j] * z[i]) / 2.0);
        }
    }
    if (szz) *szz = a;
    if (syy) *syy = b;
    if (syz) *syz = c;
}

// Returns the rotation in -45..45 degrees and the moments belonging to the rotated axes, so Ixi is
// the moment of the axis near y and not necessarily the larger one.
void Calc_Hauptachsen(double Iy, double Iz, double Iyz, double* alpha_out, double* Ixi,
                      double* Ieta)
{
    double alpha = 0.0;
    // A negligible product moment keeps the given axes; otherwise rounding noise could rotate a
    // section with Iy close to Iz.
    if (std::fabs(Iyz) <= 1e-6 * (std::fabs(Iy) + std::fabs(Iz))) {
        *Ixi = Iy;
        *Ieta = Iz;
    } else {
        alpha = 0.5 * std::atan2(-2.0 * Iyz, Iy - Iz);
        const double R = std::sqrt((Iy - Iz) * (Iy - Iz) + 4.0 * Iyz * Iyz);
        const double Imax = (Iy + Iz + R) / 2.0, Imin = (Iy + Iz - R) / 2.0;
        // Must be decided before the angle is folded. Iy = 2, Iz = 6, Iyz = 1.5 gives R = 5,
        // moments 6.5 and 1.5 and an angle of -71.6 degrees; the axes swap, Ixi = 1.5, and the
        // angle becomes 18.4.
        const bool near_y = std::fabs(alpha) <= kPi / 4.0;
        *Ixi = near_y ? Imax : Imin;
        *Ieta = near_y ? Imin : Imax;
        while (alpha > kPi / 4.0) alpha -= kPi / 2.0;
        while (alpha < -kPi / 4.0) alpha += kPi / 2.0;
    }
    *alpha_out = alpha;
}

// Either integrates the moments over the lines or, with DWQB_OPT_HAUPTWERTE, takes given principal
// values and rotates them back. Both ways then set the principal node coordinates and the Wagner
// terms.
void Calc_Traegheitsmomente(void)
{
    DwqbRechenwerte& r = Dwqb_Rechnung;
    double* w = Dwqb_Export.werte;
    const bool given = (r.optionen & DWQB_OPT_HAUPTWERTE) != 0;
    const bool own = r.eigensteifigkeit || (r.optionen & DWQB_OPT_EIGENSTEIFIGKEIT);
    const double yS = r.yS, zS = r.zS;
    const DwqbToleranzen tol = Dwqb_Toleranzen();
    double alpha = 0.0, Ixi = 0.0, Ieta = 0.0;

    if (!given) {
        double s0[3] = {0, 0, 0}, s[3] = {0, 0, 0};  // z^2, y^2, y z
        for (DwqbLinie* l = Get_DWQB_Linien(); l; l = l->next) {
            if (!Complete(l)) continue;
            const double y1 = l->anfang->y, z1 = l->anfang->z, y2 = l->ende->y, z2 = l->ende->z;
            if (own) {
                double a, b, c;
                // With own stiffness the wall counts as a full rectangle, including its thickness.
                // It is integrated once about the origin and once about the centroid.
                Calc_Rechteck_Momente(y1, z1, y2, z2, l->t, &a, &b, &c);
                s0[0] += a / 12.0;
                s0[1] += b / 12.0;
                s0[2] += c / 12.0;
                Calc_Rechteck_Momente(y1 - yS, z1 - zS, y2 - yS, z2 - zS, l->t, &a, &b, &c);
                s[0] += a / 12.0;
                s[1] += b / 12.0;
                s[2] += c / 12.0;
                continue;
            }
            const double A = l->flaeche;
            // Exact integral of a squared linear ordinate: z from 0 to 10 with A = 20 gives 20 *
            // 100 / 3 = 666.7.
            s0[0] += A * (z1 * z1 + z1 * z2 + z2 * z2) / 3.0;
            s0[1] += A * (y1 * y1 + y1 * y2 + y2 * y2) / 3.0;
            s0[2] += A * (y1 * z2 + y2 * z1 + 2.0 * y1 * z1 + 2.0 * y2 * z2) / 6.0;
            const double v1 = y1 - yS, u1 = z1 - zS, v2 = y2 - yS, u2 = z2 - zS;
            s[0] += A * (u1 * u1 + u1 * u2 + u2 * u2) / 3.0;
            s[1] += A * (v1 * v1 + v1 * v2 + v2 * v2) / 3.0;
            s[2] += A * (v1 * u2 + v2 * u1 + 2.0 * v1 * u1 + 2.0 * v2 * u2) / 6.0;
        }
        w[DWQB_IY0] = s0[0];
        w[DWQB_IZ0] = s0[1];
        w[DWQB_IYZ0] = s0[2];
        w[DWQB_IY] = s[0];
        w[DWQB_IZ] = s[1];
        w[DWQB_IYZ] = s[2];
        Calc_Hauptachsen(s[0], s[1], s[2], &alpha, &Ixi, &Ieta);
        w[DWQB_ALPHA] = alpha;
        w[DWQB_I1] = Ixi;
        w[DWQB_I2] = Ieta;
    } else {
        alpha = w[DWQB_ALPHA];
        Ixi = w[DWQB_I1];
        Ieta = w[DWQB_I2];
        const double A = w[DWQB_A], ys = w[DWQB_YS], zs = w[DWQB_ZS];
        const double c = std::cos(alpha), s = std::sin(alpha);
        // Taken separately so that the given values pass through without rounding.
        if (alpha == 0.0 && ys == 0.0 && zs == 0.0) {
            w[DWQB_IY0] = w[DWQB_IY] = Ixi;
            w[DWQB_IZ0] = w[DWQB_IZ] = Ieta;
            w[DWQB_IYZ0] = w[DWQB_IYZ] = 0.0;
        } else {
            w[DWQB_IY] = Ixi * c * c + Ieta * s * s;
            w[DWQB_IZ] = Ixi * s * s + Ieta * c * c;
            // Inverse of Calc_Hauptachsen: Ixi = 1.5, Ieta = 6.5 at 18.4 degrees give c * s = 0.3
            // and Iyz = 1.5 again.
            w[DWQB_IYZ] = c * s * (Ieta - Ixi);
            // Parallel-axis terms lead from the centroid back to the origin.
            w[DWQB_IY0] = w[DWQB_IY] + A * zs * zs;
            w[DWQB_IZ0] = w[DWQB_IZ] + A * ys * ys;
            w[DWQB_IYZ0] = w[DWQB_IYZ] + A * ys * zs;
        }
    }
    w[DWQB_IP] = Ixi + Ieta;
    r.Iy = w[DWQB_IY];
    r.Iz = w[DWQB_IZ];
    r.Iyz = w[DWQB_IYZ];

    const double c = std::cos(alpha), s = std::sin(alpha);
    Extreme xi, eta;
    auto principal = [&](double y, double z, double* x, double* e) {
        *x = c * (y - yS) + s * (z - zS);
        *e = c * (z - zS) - s * (y - yS);
    };
    // The coordinates stay in the nodes; the Wagner sums below and in Calc_Woelbordinaten read
    // them.
    for (DwqbKnoten* k = Get_DWQB_Knoten(); k; k = k->next) {
        principal(k->y, k->z, &k->xi, &k->eta);
        xi.Add(k->xi);
        eta.Add(k->eta);
    }
    if (own) {
        for (DwqbLinie* l = Get_DWQB_Linien(); l; l = l->next) {
            if (!Complete(l)) continue;
            const double dy = l->ende->y - l->anfang->y, dz = l->ende->z - l->anfang->z;
            const double L = std::sqrt(dy * dy + dz * dz);
            if (!(L > 0.0)) continue;
            // Half the thickness across the wall: the outermost fibre is a corner of the
            // rectangle, not the node.
            const double ny = -dz / L * l->t / 2.0, nz = dy / L * l->t / 2.0;
            for (const DwqbKnoten* k : {l->anfang, l->ende}) {
                for (double sign : {1.0, -1.0}) {
                    double x, e;
                    principal(k->y + sign * ny, k->z + sign * nz, &x, &e);
                    xi.Add(x);
                    eta.Add(e);
                }
            }
        }
    }
    // Given principal values leave the moduli in the table as they are.
    if (!given) {
        w[DWQB_W1P] = Modulus(Ixi, eta.hi, tol.laenge);
        w[DWQB_W1N] = Modulus(Ixi, eta.lo, tol.laenge);
        w[DWQB_W2P] = Modulus(Ieta, xi.hi, tol.laenge);
        w[DWQB_W2N] = Modulus(Ieta, xi.lo, tol.laenge);
    }
    if (std::fabs(Ixi) < tol.moment || std::fabs(Ieta) < tol.moment)
        Set_DWQB_Status(DWQB_STATUS_TRAEGHEIT);

    double r_xi = 0.0, r_eta = 0.0;
    for (DwqbLinie* l = Get_DWQB_Linien(); l; l = l->next) {
        if (!Complete(l)) continue;
        const DwqbKnoten *a = l->anfang, *b = l->ende;
        // Swapping the coordinate pairs gives the integral of eta and then of xi, times the
        // squared distance from the centroid. The factor 12 of Wagner_Line is divided out here.
        r_xi += l->flaeche / 12.0 * Wagner_Line(a->eta, b->eta, a->xi, b->xi);
        r_eta += l->flaeche / 12.0 * Wagner_Line(a->xi, b->xi, a->eta, b->eta);
    }
    w[DWQB_R1] = std::fabs(Ixi) <= tol.moment ? 0.0 : r_xi / Ixi;
    w[DWQB_R2] = std::fabs(Ieta) <= tol.moment ? 0.0 : r_eta / Ieta;
}

// Spreads omega through the wall graph with the centroid as pole, integrates it, moves the pole to
// the shear centre and finally scales to a given warping constant if the option asks for it.
void Calc_Woelbordinaten(void)
{
    DwqbRechenwerte& r = Dwqb_Rechnung;
    double* w = Dwqb_Export.werte;
    // Read first, because the same table entry is overwritten with the result further down.
    const double given_cm = w[DWQB_CM];
    const double yS = r.yS, zS = r.zS, A = r.A, IT = w[DWQB_IT];
    const double yM = w[DWQB_YM], zM = w[DWQB_ZM];
    const DwqbToleranzen tol = Dwqb_Toleranzen();

    // The marks and the lines' gruppe serve as visited flags in the sweep, so old contents must
    // go.
    for (DwqbKnoten* k = Get_DWQB_Knoten(); k; k = k->next) {
        k->omega = 0.0;
        k->marke = 0;
    }
    for (DwqbLinie* l = Get_DWQB_Linien(); l; l = l->next) {
        l->gruppe = 0;
        l->zellenTerm = 0.0;
        l->omegaAnfang = l->omegaEnde = 0.0;
    }

    // Sweeps from the first node: a reached node (mark 1) passes omega along its unvisited lines.
    if (Get_DWQB_Knoten()) Get_DWQB_Knoten()->marke = 1;
    // Each node changes from mark 1 to 2 once, which bounds the sweeps. Nodes not connected to the
    // first one keep omega 0 until the mean is taken off.
    for (bool changed = true; changed;) {
        changed = false;
        for (DwqbKnoten* near = Get_DWQB_Knoten(); near; near = near->next) {
            if (near->marke != 1) continue;
            near->marke = 2;
            changed = true;
            for (DwqbLinie* l = Get_DWQB_Linien(); l; l = l->next) {
                if (l->gruppe || !Complete(l) || (l->anfang != near && l->ende != near)) continue;
                DwqbKnoten* far = l->anfang == near ? l->ende : l->anfang;
                // Adds twice the signed area swept from the centroid: from (10, 0) to (10, 5)
                // relative to it, omega grows by 10 * 5 = 50.
                double omega = near->omega + (near->y - yS) * (far->z - near->z) -
                               (near->z - zS) * (far->y - near->y);
                // A wall between two cells appears in both edge lists and collects both
                // contributions.
                for (int i = 0; i < Dwqb_Zellen.anzahl && i < DWQB_ZELLEN_MAX; ++i) {
                    for (const DwqbZellenKante* e = Dwqb_Zellen.kanten[i]; e; e = e->next) {
                        if (e->linie != l) continue;
                        const double psi = Dwqb_Zellen.fluss[i];
                        // The flow term is signed in walking direction, since omega is being
                        // carried from near to far.
                        if (l->t != 0.0) omega -= Cell_Sign(e, near) * psi * l->laenge / l->t;
                        // The cell term refers to the line's own direction.
                        if (IT != 0.0) l->zellenTerm += Cell_Sign(e, l->anfang) * psi / IT;
                    }
                }
                // Ordinates are stored in the line's own direction, whichever end the sweep came
                // from.
                if (l->anfang == near) {
                    l->omegaAnfang = near->omega;
                    l->omegaEnde = omega;
                } else {
                    l->omegaEnde = near->omega;
                    l->omegaAnfang = omega;
                }
                l->gruppe = 1;
                // The first line to arrive fixes the node value; a line that closes a loop still
                // keeps its own end ordinate.
                if (far->marke == 0) {
                    far->omega = omega;
                    far->marke = 1;
                }
            }
        }
    }

    Subtract_Mean(A);
    Omega_Extremes(w);
    Extreme cells;
    for (DwqbLinie* l = Get_DWQB_Linien(); l; l = l->next)
        if (Complete(l)) cells.Add(l->zellenTerm);
    w[DWQB_ZELLE_MIN] = cells.lo;
    w[DWQB_ZELLE_MAX] = cells.hi;

    double Iwz = 0.0, Iwy = 0.0, Iww = 0.0;
    for (DwqbLinie* l = Get_DWQB_Linien(); l; l = l->next) {
        if (!Complete(l)) continue;
        const double w1 = l->omegaAnfang, w2 = l->omegaEnde, Al = l->flaeche;
        const double y1 = l->anfang->y - yS, y2 = l->ende->y - yS;
        const double z1 = l->anfang->z - zS, z2 = l->ende->z - zS;
        // Integral of a product of two linear functions; here omega times z, next omega times y.
        Iwz += Al * (z1 * w2 + z2 * w1 + 2.0 * z1 * w1 + 2.0 * z2 * w2) / 6.0;
        Iwy += Al * (y1 * w2 + y2 * w1 + 2.0 * y1 * w1 + 2.0 * y2 * w2) / 6.0;
        Iww += Al * (w1 * w1 + w1 * w2 + w2 * w2) / 3.0;
    }
    // Moves the constant from the centroid to the shear centre without integrating again, so it
    // needs the centroid-based integrals above.
    double CM = Iww + (yS - yM) * Iwz + (zM - zS) * Iwy;
    if (std::fabs(CM) < tol.woelb) CM = 0.0;
    // Takes back the two shift terms of CM. It captures by reference and therefore uses the values
    // present when it is called, not those at this point.
    auto second_value = [&] {
        return CM + (w[DWQB_ZS] - zM) * Iwy + (yM - w[DWQB_YS]) * Iwz;
    };

    // Pole to the shear centre.
    auto shift = [&](const DwqbKnoten* k) {
        // The change of pole is linear in y and z, so shifting the end ordinates is exact for the
        // whole line.
        return (k->y - yS) * (zM - zS) - (k->z - zS) * (yM - yS);
    };
    for (DwqbLinie* l = Get_DWQB_Linien(); l; l = l->next) {
        if (!Complete(l)) continue;
        l->omegaAnfang += shift(l->anfang);
        l->omegaEnde += shift(l->ende);
    }
    // Node values follow the same shift as the line ends to stay in step with them.
    for (DwqbKnoten* k = Get_DWQB_Knoten(); k; k = k->next) k->omega += shift(k);
    Subtract_Mean(A);
    Omega_Extremes(w);
    double wagner = 0.0;
    for (DwqbLinie* l = Get_DWQB_Linien(); l; l = l->next) {
        if (!Complete(l)) continue;
        const DwqbKnoten *a = l->anfang, *b = l->ende;
        const double w1 = l->omegaAnfang, w2 = l->omegaEnde;
        const double sx = a->xi + b->xi, se = a->eta + b->eta;
        // Twelve times the integral of omega times the squared centroid distance; the 12 returns
        // in the divisor of DWQB_ROMEGA.
        wagner += l->flaeche * ((sx * sx + se * se) * (w1 + w2) +
                                2.0 * ((a->xi * a->xi + a->eta * a->eta) * w1 +
                                       (b->xi * b->xi + b->eta * b->eta) * w2));
    }

    if ((r.optionen & DWQB_OPT_WOELB) && given_cm > 0.0 && std::fabs(CM) > tol.woelb) {
        // CM is quadratic in omega, so the ordinates take the square root: given 400 against
        // computed 100 doubles them. Quantities linear in omega take the same factor k.
        const double k = std::sqrt(std::fabs(given_cm / CM));
        for (DwqbLinie* l = Get_DWQB_Linien(); l; l = l->next) {
            l->omegaAnfang *= k;
            l->omegaEnde *= k;
        }
        for (DwqbKnoten* n = Get_DWQB_Knoten(); n; n = n->next) n->omega *= k;
        w[DWQB_OMEGA_MIN] *= k;
        w[DWQB_OMEGA_MAX] *= k;
        Iwz *= k;
        Iwy *= k;
        wagner *= k;
        CM = given_cm;
    }
    w[DWQB_IOMEGA_Z] = Iwz;
    w[DWQB_IOMEGA_Y] = Iwy;
    w[DWQB_CM] = CM;
    w[DWQB_CM_S] = second_value();
    w[DWQB_ROMEGA] = std::fabs(CM) > tol.woelb ? wagner / (12.0 * CM) : 0.0;
    // Needs the principal moments that Calc_Traegheitsmomente has put in the table.
    w[DWQB_IP2] = std::fabs(A) > tol.flaeche ? (w[DWQB_I1] + w[DWQB_I2]) / A : 0.0;
    r.CM = CM;
}

namespace {

// Area on the two sides of the axis at p (coordinate 0: y, 1: z): above minus below.
double Area_Difference(int axis, double p, double* below_out)
{
    double above = 0.0, below = 0.0;
    for (DwqbLinie* l = Get_DWQB_Linien(); l; l = l->next) {
        if (!Complete(l)) continue;
        const double c1 = axis ? l->anfang->z : l->anfang->y, c2 = axis ? l->ende->z : l->ende->y;
        const double len = l->laenge, t = l->t, h = t / 2.0;
        // A wall lying within half its thickness of the axis is split across its thickness: t = 10
        // with its middle 2 above p puts 3 parts below and 7 above. This keeps the difference from
        // jumping when p crosses the wall.
        if (std::fabs(c1 - p) <= h && std::fabs(c2 - p) <= h) {
            const double d = (c1 + c2) / 2.0 - p;
            below += (h - d) * len;
            above += (h + d) * len;
            continue;
        }
        double frac;  // share of the length below p
        // A wall parallel to the axis lies wholly on one side; the case also avoids dividing by
        // zero.
        if (c1 == c2) {
            frac = c1 < p ? 1.0 : 0.0;
        } else {
            const double u = std::min(1.0, std::max(0.0, (p - c1) / (c2 - c1)));
            // u counts from the start node, so it is turned round for falling lines: from 10 to 0
            // with p = 4, u = 0.6 but 0.4 lies below.
            frac = c1 < c2 ? u : 1.0 - u;
        }
        below += frac * len * t;
        above += (1.0 - frac) * len * t;
    }
    if (below_out) *below_out = below;
    return above - below;
}

// Sum of |distance| dA of the centre lines clipped to either side of the axis.
double Plastic_Modulus(int axis, double p)
{
    double sum = 0.0;
    for (DwqbLinie* l = Get_DWQB_Linien(); l; l = l->next) {
        if (!Complete(l)) continue;
        const double c1 = axis ? l->anfang->z : l->anfang->y, c2 = axis ? l->ende->z : l->ende->y;
        const double len = l->laenge, t = l->t;
        // A crossed wall is split, since distances of opposite sign would cancel. From 0 to 10
        // with p = 4 the mean distance is 2 * 0.4 + 3 * 0.6 = 2.6.
        if ((c1 - p) * (c2 - p) < 0.0) {
            const double u = (p - c1) / (c2 - c1);
            sum += std::fabs(p - c1) / 2.0 * u * len * t;
            sum += std::fabs(c2 - p) / 2.0 * (1.0 - u) * len * t;
        } else {
            sum += std::fabs((c1 + c2) / 2.0 - p) * len * t;
        }
    }
    return sum;
}

} // namespace

// Searches for the axis in y, then in z, that halves the area, starting from the given point and
// narrowing a bracket between the outermost nodes.
void Calc_Plastische_Achsen(double A, double y0, double z0)
{
    double* w = Dwqb_Export.werte;
    const double stop = Dwqb_Toleranzen().laenge;
    for (int axis = 0; axis < 2; ++axis) {
        Extreme range;
        for (DwqbKnoten* k = Get_DWQB_Knoten(); k; k = k->next) range.Add(axis ? k->z : k->y);
        double lo = range.lo, hi = range.hi;
        double f_lo = Area_Difference(axis, lo, nullptr), f_hi = Area_Difference(axis, hi, nullptr);
        double p = axis ? z0 : y0;
        for (int step = 0; step < 50; ++step) {
            const double f = Area_Difference(axis, p, nullptr);
            if (std::fabs(f) < 0.0001 * std::fabs(A)) break;
            // More area above means the axis must move up, so p becomes the lower limit; otherwise
            // it becomes the upper one.
            if (f > 0.0) {
                lo = p;
                f_lo = f;
            } else {
                hi = p;
                f_hi = f;
            }
            // Equal end values would make the next divisor zero.
            if (hi - lo < stop || f_lo == f_hi) break;
            // Blends interpolation with bisection: f_lo = 30 and f_hi = -10 give 0.25 + 0.375 =
            // 0.625. While f_lo >= 0 >= f_hi the fraction stays in 0.25..0.75, so the bracket
            // cannot stall at one end.
            p = lo + (hi - lo) * (0.25 + 0.5 * f_lo / (f_lo - f_hi));
        }
        w[axis ? DWQB_ZPL : DWQB_YPL] = p;
        w[axis ? DWQB_WPL_2 : DWQB_WPL_1] = Plastic_Modulus(axis, p);
    }
}

// Area, first and second moments about the coordinate origin for the part from the line's start (s
// = -1) to s. The second moments use the centre line and leave out the stiffness across the
// thickness. A null line gives zeros.
void Calc_Linienstueck_Werte(const DwqbLinie* line, double s, double* A_out, double* Sy,
                             double* Sz, double* Iyy, double* Izz, double* Iyz)
{
    double A = 0.0, sy = 0.0, sz = 0.0, yy = 0.0, zz = 0.0, yz = 0.0;
    if (line) {
        const DwqbLinienGeometrie& g = line->form;
        const double lambda = (s + 1.0) / 2.0, Lp = lambda * g.laenge;
        const double t1 = line->t1, ts = line->t1 + (line->t2 - line->t1) * lambda;
        const double tp = (t1 + ts) / 2.0;
        A = tp * Lp;
        // Relative taper of the piece: t1 = 4, t2 = 8 and s = 0 give ts = 6, tp = 5 and delta =
        // 0.2, so the thickness runs from 0.8 to 1.2 times tp.
        const double delta = tp != 0.0 ? (ts - t1) / (2.0 * tp) : 0.0;
        // Piece = d + u eu + v ev with the integrals of u, v, u^2, v^2, u v.
        double dy, dz, eu[2], ev[2], Iu, Iv = 0.0, Iuu, Ivv = 0.0, Iuv = 0.0;
        const double c = g.cos_sehne, sn = g.sin_sehne;
        if (g.halber_winkel == 0.0) {
            // Middle of the piece: for s = 1 it is the middle of the line, for shorter pieces it
            // moves towards the start.
            dy = g.mitte_y + (lambda - 1.0) * g.halbe_sehne * c;
            dz = g.mitte_z + (lambda - 1.0) * g.halbe_sehne * sn;
            eu[0] = c;
            eu[1] = sn;
            ev[0] = ev[1] = 0.0;
            Iu = A * Lp * delta / 6.0;
            Iuu = A * Lp * Lp / 12.0;
        } else {
            const double phi = g.halber_winkel, R = g.radius, al = lambda * phi;
            // al is the half angle of the piece, am the angle from the line's middle to the
            // piece's middle.
            const double am = phi * (lambda - 1.0), ca = std::cos(am), sa = std::sin(am);
            double f1, f2, f3, f4;
            // At al = 0 the closed forms divide by zero, and just above it they subtract nearly
            // equal numbers, so series take over.
            if (std::fabs(al) < 1e-6) {
                f1 = 1.0 - al * al / 6.0;
                f2 = al / 3.0 * (1.0 - al * al / 10.0);
                f3 = 1.0 - 2.0 * al * al / 3.0;
                f4 = 2.0 * al / 3.0 * (1.0 - 2.0 * al * al / 5.0);
            } else {
                f1 = std::sin(al) / al;
                f2 = (f1 - std::cos(al)) / al;
                f3 = std::sin(2.0 * al) / (2.0 * al);
                f4 = (f3 - std::cos(2.0 * al)) / (2.0 * al);
            }
            // For a curved line the reference point is the arc centre, and the radius enters
            // through the integrals of v.
            dy = g.mitte_y;
            dz = g.mitte_z;
            // Tangent and radial direction at the middle of the piece.
            eu[0] = ca * c + sa * sn;
            eu[1] = ca * sn - sa * c;
            ev[0] = sa * c - ca * sn;
            ev[1] = sa * sn + ca * c;
            Iu = A * R * delta * f2;
            Iv = A * R * f1;
            Iuu = A * R * R * (1.0 - f3) / 2.0;
            Ivv = A * R * R * (1.0 + f3) / 2.0;
            Iuv = A * R * R * delta * f4 / 2.0;
        }
        // The reference point is not the piece's centroid, so the first moments do not vanish and
        // the second moments below need the mixed terms 2 * dy * my and 2 * dz * mz.
        const double my = eu[0] * Iu + ev[0] * Iv, mz = eu[1] * Iu + ev[1] * Iv;
        sy = A * dy + my;
        sz = A * dz + mz;
        yy = A * dy * dy + 2.0 * dy * my + eu[0] * eu[0] * Iuu + 2.0 * eu[0] * ev[0] * Iuv +
             ev[0] * ev[0] * Ivv;
        zz = A * dz * dz + 2.0 * dz * mz + eu[1] * eu[1] * Iuu + 2.0 * eu[1] * ev[1] * Iuv +
             ev[1] * ev[1] * Ivv;
        yz = A * dy * dz + dy * mz + dz * my + eu[0] * eu[1] * Iuu +
             (eu[0] * ev[1] + ev[0] * eu[1]) * Iuv + ev[0] * ev[1] * Ivv;
    }
    if (A_out) *A_out = A;
    if (Sy) *Sy = sy;
    if (Sz) *Sz = sz;
    if (Iyy) *Iyy = yy;
    if (Izz) *Izz = zz;
    if (Iyz) *Iyz = yz;
}
