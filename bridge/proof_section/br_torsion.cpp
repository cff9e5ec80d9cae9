// Polygon integrals of section outlines and the torsion values of the five shapes.
#include <cmath>
#include <initializer_list>

#include "bridge/proof_section/br_geometrie.h"
#include "bridge/proof_section/br_querschnitt.h"
#include "itools/geo_plane.h"

namespace {

const double kPi = 3.14159265358979323846;

double Dist(double y1, double z1, double y2, double z2)
{
    return std::sqrt((y2 - y1) * (y2 - y1) + (z2 - z1) * (z2 - z1));
}

// The search starts from the cap 9.9e51, so four larger entries return the cap. A NaN loses every
// comparison and is passed over.
double Min4(const double c[4])
{
    double m = c[0] < 9.9e51 ? c[0] : 9.9e51;
    for (int i = 1; i < 4; ++i)
        if (c[i] < m) m = c[i];
    return m;
}

// Web rectangle term a c³ (1 - 0.63 c/a + 0.052 (c/a)^5) and flange term a c³ (1 - 0.315 c/a).
double Steg_Term(double b, double h)
{
    // Sorting the sides makes the term independent of which one is passed as width, and keeps q
    // between 0 and 1 for positive sides. The common factor 1/3 is left to the callers. For 30 by
    // 60, q = 0.5, the bracket is 0.686625 and the term 1112332.5, a third of which is what
    // Calc_Torsion_Rectangle gives for the same rectangle.
    const double a = std::fmax(b, h), c = std::fmin(b, h);
    // With both sides 0 the ratio below would be 0/0; the guard lets an absent part add nothing to
    // the sum.
    if (a == 0.0) return 0.0;
    const double q = c / a;
    return a * c * c * c * (1.0 - 0.63 * q + 0.052 * std::pow(q, 5));
}

double Flansch_Term(double b, double h)
{
    const double a = std::fmax(b, h), c = std::fmin(b, h);
    if (a == 0.0) return 0.0;
    return a * c * c * c * (1.0 - 0.315 * c / a);
}

// Mean thickness of an overhang: the flange plus the haunch triangle spread over its width.
double Mittlere_Dicke(double breite, double flansch, double vouten_b, double vouten_h)
{
    // A flange 20 thick and 100 wide with a haunch of 40 by 10 gives (2000 + 200) / 100 = 22. An
    // overhang of width 0 returns 0 instead of dividing, and Flansch_Term then drops it.
    return breite == 0.0 ? 0.0 : (flansch * breite + vouten_b * vouten_h / 2.0) / breite;
}

// Box walls: midlines, slab and web thicknesses and the cell area.
struct Kastenwaende {
    double links_oben, rechts_oben, rechts_unten, links_unten, z_oben, z_unten;
    double t_o, t_u, t_w, steg_rechts, steg_links, ac;
};

// Needs the full 36-point box outline, outer ring first and the cell from index 21. The cell area
// takes 14 points because point 35 only closes the ring. `aw` is treated as the area of all the
// walls together, slabs included.
Kastenwaende Kasten_Waende(const double* y, const double* z, double aw)
{
    Kastenwaende k;
    double ys = 0.0, zs = 0.0;
    k.ac = 0.0;
    Calc_Polygon_Area_Centroid(y + 21, z + 21, 14, &ys, &zs, &k.ac);
    k.links_oben = (y[18] + y[19]) / 2.0;
    k.rechts_oben = (y[1] + y[2]) / 2.0;
    k.rechts_unten = (y[8] + y[9]) / 2.0;
    k.links_unten = (y[11] + y[12]) / 2.0;
    k.z_oben = (z[0] + z[21]) / 2.0;
    k.z_unten = (z[10] + z[28]) / 2.0;
    k.t_o = z[35] - z[0];
    k.t_u = z[10] - z[28];
    k.steg_rechts = Dist(k.rechts_oben, k.z_oben, k.rechts_unten, k.z_unten);
    k.steg_links = Dist(k.links_oben, k.z_oben, k.links_unten, k.z_unten);
    // What the two slabs leave of `aw`, each counted along its midline, is spread over both web
    // lengths, so the webs share one mean thickness. With aw = 13000, slabs of 200 by 20 and webs
    // 100 long this is (13000 - 8000) / 200 = 25. Slabs that use up `aw` leave 0 or less, which
    // Calc_Torsion_Constant skips.
    k.t_w = (aw - k.t_o * (k.rechts_oben - k.links_oben) - k.t_u * (k.rechts_unten - k.links_unten)) /
            (k.steg_rechts + k.steg_links);
    return k;
}

// Torsion core of the edge distances c (top, right, bottom, left): 1 with its area, perimeter
// and reference thickness; 0 for shapes without a core.
int Torsion_Core(int shape, const double* y, const double* z, double inner_d, const double c[4],
                 double* ak, double* uk, double* d)
{
    *ak = *uk = *d = 0.0;
    switch (shape) {
    case QUERSCHNITT_RECHTECK: {
        // y[2] and z[2] serve directly as width and height, which presumes an outline with its top
        // left corner at the origin. For 40 by 60 with 5 on each edge the core is 30 by 50: area
        // 1500, perimeter 160, thickness 30.
        const double bk = y[2] - c[1] - c[3], hk = z[2] - c[0] - c[2];
        *ak = bk * hk;
        *uk = 2.0 * (bk + hk);
        *d = std::fmin(bk, hk);
        return 1;
    }
    case QUERSCHNITT_KREISRING: {
        // y[0] is the outer radius. c[1] is taken off the outer face and c[2] added to the inner
        // one; c[0] and c[3] are not read here. The perimeter is that of the outer core circle
        // alone.
        const double r = y[0];
        *ak = kPi * ((r - c[1]) * (r - c[1]) - (inner_d / 2.0 + c[2]) * (inner_d / 2.0 + c[2]));
        *uk = 2.0 * kPi * (r - c[1]);
        *d = 2.0 * (r - c[1]);
        return 1;
    }
    case QUERSCHNITT_PLATTENBALKEN:
    case QUERSCHNITT_DOPPELT: break;
    // The box girder ends here too; Calc_Torsion_Moduli handles it before it gets to this
    // function.
    default: return 0;
    }
    const bool t = shape == QUERSCHNITT_PLATTENBALKEN;
    // Right web side, left web side (upper point second), bottom edge, in outline order.
    const int r1 = t ? 4 : 3, r2 = t ? 5 : 4, l1 = t ? 6 : 9, l2 = t ? 7 : 10;
    const int u1 = t ? 5 : 6, u2 = t ? 6 : 7;
    const double z_unten = t ? z[5] : z[6];
    const double hk = (z_unten - z[0]) - c[0] - c[2];
    // Two vertical web sides are parallel and never meet, so the apex needed further down would
    // not exist. The core is then a plain rectangle of web width and full depth, less the edge
    // distances.
    if (std::fabs(y[r1] - y[r2]) < BR_GEO_TOL && std::fabs(y[l1] - y[l2]) < BR_GEO_TOL) {
        const double bk = (t ? y[5] - y[6] : y[4] - y[9]) - c[1] - c[3];
        *ak = bk * hk;
        *uk = 2.0 * (bk + hk);
        *d = std::fmin(bk, hk);
        return 1;
    }
    // The edges are copied because Offset_Segment shifts them in place, while the outline itself
    // must stay as it is. Overhanging flanges do not count: the core is bounded by the top edge,
    // the bottom edge and the two web lines.
    double oy[2] = {y[0], y[1]}, oz[2] = {z[0], z[1]};
    double ry[2] = {y[r1], y[r2]}, rz[2] = {z[r1], z[r2]};
    double ly[2] = {y[l1], y[l2]}, lz[2] = {z[l1], z[l2]};
    double uy[2] = {y[u1], y[u2]}, uz[2] = {z[u1], z[u2]};
    Offset_Segment(oy, oz, c[0]);
    Offset_Segment(ry, rz, c[1]);
    Offset_Segment(ly, lz, c[3]);
    Offset_Segment(uy, uz, c[2]);
    double tl_y = 0, tl_z = 0, tr_y = 0, tr_z = 0, bl_y = 0, bl_z = 0, br_y = 0, br_z = 0;
    Intersect_Lines(&tl_y, &tl_z, oy, oz, ly, lz);
    Intersect_Lines(&tr_y, &tr_z, oy, oz, ry, rz);
    Intersect_Lines(&bl_y, &bl_z, uy, uz, ly, lz);
    Intersect_Lines(&br_y, &br_z, uy, uz, ry, rz);
    double m_y = tl_y, m_z = tl_z;
    // Apex where the two shifted web lines meet when extended beyond the section; it closes the
    // triangle standing on the top edge of the core.
    Intersect_Lines(&m_y, &m_z, ry, rz, ly, lz);
    const double oben = tr_y - tl_y, unten = br_y - bl_y;
    *ak = (bl_z - tl_z) * (oben + unten) / 2.0;
    *uk = oben + unten + Dist(tl_y, tl_z, bl_y, bl_z) + Dist(tr_y, tr_z, br_y, br_z);
    const double phi = Calc_Line_Angle(y[l2], z[l2], y[l1], z[l1]);
    const double l = Dist(tl_y, tl_z, m_y, m_z);
    // Diameter of the circle inscribed in that triangle, for webs of equal slope converging
    // downwards: l - oben/2 is the tangent length from the apex and pi/2 - phi half the apex
    // angle. With a top edge of 60 and sides of 50 the tangent length is 20, the tangent 0.75 and
    // the diameter 30. The core height caps it below, as the circle must also fit above the bottom
    // edge.
    const double d2 = 2.0 * std::tan(kPi / 2.0 - phi) * (l - oben / 2.0);
    *d = std::fmin(hk, d2);
    return 1;
}

}  // namespace

// Sums one cross product per edge, then shifts the second moments from the origin to the centroid.
// Area, first and second moments take their sign from the direction of the ring, the centroid does
// not. A cell running against the outer ring is therefore subtracted, and a joining edge passed
// once each way cancels out. Returns 1 when the values are usable.
int Calc_Polygon_Section_Values(const double* y, const double* z, int n, double* iy, double* iz,
                                double* iyz, double* ys, double* zs, double* sy, double* sz,
                                double* a)
{
    *iy = *iz = *iyz = *ys = *zs = *sy = *sz = *a = 0.0;
    double a2 = 0, s_z = 0, s_y = 0, izz = 0, iyy = 0, i_yz = 0;
    for (int i = 0; i < n; ++i) {
        // The last point is joined to the first here, so the caller need not repeat it; a repeated
        // one only adds an edge with c = 0.
        const int j = i + 1 < n ? i + 1 : 0;
        const double c = z[j] * y[i] - z[i] * y[j];
        a2 += c;
        s_z += (z[i] + z[j]) * c;
        s_y += (y[i] + y[j]) * c;
        izz += (z[i] * z[i] + z[i] * z[j] + z[j] * z[j]) * c;
        iyy += (y[i] * y[i] + y[i] * y[j] + y[j] * y[j]) * c;
        i_yz += ((2.0 * z[j] + z[i]) * y[j] + (2.0 * z[i] + z[j]) * y[i]) * c;
    }
    // Without area there is no centroid to divide by. The outputs then hold the raw sums without
    // their divisors and the centroid stays 0, so the return value has to be checked before they
    // are used.
    if (std::fabs(a2) < BR_GEO_TOL) {
        *a = a2;
        *sy = s_z;
        *sz = s_y;
        *iy = izz;
        *iz = iyy;
        *iyz = i_yz;
        return 0;
    }
    *a = a2 / 2.0;
    *sy = s_z / 6.0;
    *sz = s_y / 6.0;
    *ys = *sz / *a;
    *zs = *sy / *a;
    *iy = izz / 12.0 - *zs * *zs * *a;
    *iz = iyy / 12.0 - *ys * *ys * *a;
    *iyz = i_yz / 24.0 - *ys * *zs * *a;
    return 1;
}

int Calc_Kreisring_Section_Values(double d_a, double d_i, double yc, double zc, double* iy,
                                  double* iz, double* iyz, double* ys, double* zs, double* sy,
                                  double* sz, double* a)
{
    *iy = *iz = *iyz = *ys = *zs = *sy = *sz = *a = 0.0;
    const double flaeche = kPi / 4.0 * (d_a * d_a - d_i * d_i);
    // Written as a negated comparison so that a NaN diameter is rejected as well; all outputs then
    // stay 0. Otherwise iyz stays 0 because a ring has no product of inertia about its own centre.
    if (!(std::fabs(flaeche) >= BR_GEO_TOL)) return 0;
    *a = flaeche;
    *ys = yc;
    *zs = zc;
    *sy = flaeche * zc;
    *sz = flaeche * yc;
    *iy = *iz = kPi / 64.0 * (d_a * d_a * d_a * d_a - d_i * d_i * d_i * d_i);
    return 1;
}

// Adds reinforcement spread evenly between two points to existing centroidal values. The order
// matters: the moments first go back to the origin with the old centroid and area, then the line
// is added, and only then are they moved to the new centroid. sy and sz must match the incoming
// centroid and area, since the new centroid comes from them, and the resulting area must not be 0.
void Add_Bewehrung_Line_Values(double* iy, double* iz, double* iyz, double* ys, double* zs,
                               double* sy, double* sz, double* a, double y1, double z1, double y2,
                               double z2, double as, double n)
{
    *iy += *zs * *zs * *a;
    *iz += *ys * *ys * *a;
    *iyz += *ys * *zs * *a;
    // The concrete displaced by the steel is already in the area, so only n - 1 times the steel is
    // added: 10 of steel at n = 6 adds 50, and n = 1 changes nothing.
    const double da = (n - 1.0) * as;
    *iy += da * (z1 * z1 + z1 * z2 + z2 * z2) / 3.0;
    *iz += da * (y1 * y1 + y1 * y2 + y2 * y2) / 3.0;
    *iyz += da * (2.0 * y1 * z1 + 2.0 * y2 * z2 + y1 * z2 + y2 * z1) / 6.0;
    *a += da;
    *sy += da * (z1 + z2) / 2.0;
    *sz += da * (y1 + y2) / 2.0;
    *ys = *sz / *a;
    *zs = *sy / *a;
    *iy -= *zs * *zs * *a;
    *iz -= *ys * *ys * *a;
    *iyz -= *ys * *zs * *a;
}

double Calc_Principal_Axis_Angle(double iy, double iz, double iyz)
{
    // With no product of inertia the axes are already principal; for nearly equal iy and iz,
    // rounding noise in iyz would otherwise decide the angle.
    if (std::fabs(iyz) < BR_GEO_TOL) return 0.0;
    double phi = 0.5 * std::atan2(2.0 * iyz, iz - iy);
    // atan2 halved covers -90 to 90 degrees; a quarter turn only swaps the two principal axes, so
    // the angle is folded into -45 to 45. For iy = 300, iz = 100, iyz = 100 the 67.5 degrees
    // become -22.5.
    if (phi > kPi / 4.0) phi -= kPi / 2.0;
    if (phi < -kPi / 4.0) phi += kPi / 2.0;
    return phi;
}

int Calc_Torsion_Rectangle(double b, double h, double* it, double* wt)
{
    *it = *wt = 0.0;
    if (b <= 0.0 || h <= 0.0) return 0;
    const double a = std::fmax(b, h), c = std::fmin(b, h), r = a / c;
    double k = 1.0 - 0.63 / r, eta = 1.0;
    // The small correction terms apply up to a side ratio of 4. Beyond it eta goes from 0.99 to 1,
    // so wt drops by about 1 percent there while `it` hardly changes. For 30 by 60, `it` is
    // 370777.5 and wt about 13321.
    if (r <= 4.0) {
        k += 0.052 / std::pow(r, 5);
        eta = 1.0 - 0.65 / (r * r * r + 1.0);
    }
    *it = k * a * c * c * c / 3.0;
    *wt = k * a * c * c / (3.0 * eta);
    return 1;
}

// The first pair is the web over the full depth, the others are the overhangs beside it, so no
// area counts twice. The return value is 0 for whatever input, unlike Calc_Torsion_Rectangle,
// where 0 means failure.
int Calc_Torsion_TBeam(double b1, double h1, double b2, double h2, double b3, double h3, double* it)
{
    *it = (Steg_Term(b1, h1) + Flansch_Term(b2, h2) + Flansch_Term(b3, h3)) / 3.0;
    return 0;
}

int Calc_Torsion_ISection(double b1, double h1, double b2, double h2, double b3, double h3,
                          double b4, double h4, double b5, double h5, double* it)
{
    *it = (Steg_Term(b1, h1) + Flansch_Term(b2, h2) + Flansch_Term(b3, h3) + Flansch_Term(b4, h4) +
           Flansch_Term(b5, h5)) /
          3.0;
    return 0;
}

// Here 0 means success and 1 that no wall has a positive thickness, in which case `it` is left
// untouched. With a1 = 8000, a2 = 12000 and four walls 100 long and 20 thick, am = 10000, the sum
// is 20 and the result 2e7.
int Calc_Torsion_Bredt(double a1, double a2, int n, const double* s, const double* t, double* it)
{
    double sum = 0.0;
    for (int i = 0; i < n; ++i)
        if (t[i] > 0.0) sum += s[i] / t[i];
    if (!(sum > 0.0)) return 1;
    const double am = (a1 + a2) / 2.0;
    *it = 4.0 * am * am / sum;
    return 0;
}

double Calc_Hohlkasten_Torsion(const double* y, const double* z, int, double aw, double* am,
                               double* t_min)
{
    // Cell area plus half the wall area approximates the area enclosed by the wall midlines; the
    // thinnest wall then governs the modulus.
    const Kastenwaende k = Kasten_Waende(y, z, aw);
    *am = k.ac + aw / 2.0;
    double t = 1e21;
    for (double v : {k.t_o, k.t_w, k.t_u})
        if (v < t) t = v;
    *t_min = t;
    return 2.0 * *am * t;
}

double Calc_Torsion_Value(int mode, int shape, const double* y, const double* z, int,
                          double inner_d, const double c_in[4], double* ak, double* t, double* uk)
{
    double c[4] = {c_in[0], c_in[1], c_in[2], c_in[3]};
    // Torsion_Core does not read c[0] for a ring, but Min4 below would; copying the outer distance
    // keeps an unrelated top value from governing.
    if (shape == QUERSCHNITT_KREISRING) c[0] = c[1];
    double d = 0.0;
    if (!Torsion_Core(shape, y, z, inner_d, c, ak, uk, &d)) {
        *t = 0.0;
        return 0.0;
    }
    // Both modes return 2 * ak * t. Mode 0 takes t as a sixth of the core thickness, any other
    // mode as twice the smallest edge distance. A core of 1500 with d = 30 gives t = 5 and 15000;
    // edge distances of 5 give t = 10 and 30000.
    if (mode == 0) {
        *t = d / 6.0;
        return *ak * d / 3.0;
    }
    *t = 2.0 * Min4(c);
    return 2.0 * *ak * *t;
}

void Calc_Torsion_Constant(BrueckenQuerschnitt* q)
{
    QuerschnittsWerte* w = &q->werte;
    // A constant entered by hand is kept, and the edge distances that the box branch would write
    // stay as they are too.
    if (w->torsionskonstanteManuell == 1) return;
    const double* y = q->konturY;
    const double* z = q->konturZ;
    double it = 0.0, wt = 0.0;
    switch (q->typ) {
    case QUERSCHNITT_RECHTECK: Calc_Torsion_Rectangle(y[1] - y[0], z[2] - z[1], &it, &wt); break;
    case QUERSCHNITT_PLATTENBALKEN: {
        // Inclined webs enter with the mean of their top and bottom widths, while the overhangs
        // are measured from the top of the web.
        const double bw = ((y[4] - y[7]) + (y[5] - y[6])) / 2.0;
        const double bl = y[7] - y[0], br = y[1] - y[4];
        Calc_Torsion_TBeam(bw, z[6] - z[0], bl, Mittlere_Dicke(bl, z[9] - z[0], y[7] - y[8], z[7] - z[8]),
                           br, Mittlere_Dicke(br, z[2] - z[1], y[3] - y[4], z[4] - z[3]), &it);
        break;
    }
    case QUERSCHNITT_DOPPELT: {
        // Top left 10-11, top right 1-2-3, bottom left 7-8-9, bottom right 4-5-6.
        const double bw = ((y[3] - y[10]) + (y[4] - y[9])) / 2.0;
        const double b0 = y[10] - y[0], b1 = y[1] - y[3], b2 = y[9] - y[7], b3 = y[6] - y[4];
        Calc_Torsion_ISection(bw, z[6] - z[0],
                              b0, Mittlere_Dicke(b0, z[11] - z[0], y[10] - y[11], z[10] - z[11]),
                              b1, Mittlere_Dicke(b1, z[2] - z[1], y[2] - y[3], z[3] - z[2]),
                              b2, Mittlere_Dicke(b2, z[7] - z[8], y[9] - y[8], z[8] - z[9]),
                              b3, Mittlere_Dicke(b3, z[6] - z[5], y[5] - y[4], z[5] - z[4]), &it);
        break;
    }
    case QUERSCHNITT_HOHLKASTEN: {
        const Kastenwaende k = Kasten_Waende(y, z, w->stegFlaeche);
        double s = 0.0;
        // Walls without positive thickness are left out of the sum, which avoids a division by 0.
        // If none remains, the stored constant is kept.
        if (k.t_o > 0.0) s += (k.rechts_oben - k.links_oben) / k.t_o;
        if (k.t_w > 0.0) s += k.steg_rechts / k.t_w;
        if (k.t_u > 0.0) s += (k.rechts_unten - k.links_unten) / k.t_u;
        if (k.t_w > 0.0) s += k.steg_links / k.t_w;
        const double am = k.ac + w->stegFlaeche / 2.0;
        it = s > 0.0 ? 4.0 * am * am / s : w->torsionskonstante;
        const double c[4] = {k.t_o, k.t_w, k.t_u, k.t_w};
        // The record is packed: the given thickness is read by value.
        const double gegeben = w->wanddickeEC2;
        for (int i = 0; i < 4; ++i) {
            w->randabstandDIN[i] = w->wanddickeEC2Manuell ? gegeben : c[i];
            w->randabstandEC2[i] = w->wanddickeEC2Manuell ? gegeben : c[i];
        }
        break;
    }
    case QUERSCHNITT_KREISRING: {
        const double dd = w->hoehe, di = w->innenDurchmesser;
        it = (dd * dd * dd * dd - di * di * di * di) * 0.04908738521234052;
        break;
    }
    default: it = w->torsionskonstante; break;
    }
    w->torsionskonstante = it;
}

void Calc_Torsion_Moduli(BrueckenQuerschnitt* q)
{
    QuerschnittsWerte* w = &q->werte;
    const double* y = q->konturY;
    const double* z = q->konturZ;
    if (q->typ == QUERSCHNITT_HOHLKASTEN) {
        double am = 0.0, t_min = 0.0;
        const double wt = Calc_Hohlkasten_Torsion(y, z, q->anzPunkte, w->stegFlaeche, &am, &t_min);
        // Both moduli start from the thinnest wall. Each code then either stores that thickness
        // or, if one was entered by hand, recomputes its modulus with it, so an entered thickness
        // is not overwritten.
        w->torsionsWiderstandDIN = w->torsionsWiderstandEC2 = wt;
        if (!w->wanddickeDINManuell)
            w->wanddickeDIN = t_min;
        else
            w->torsionsWiderstandDIN = 2.0 * am * w->wanddickeDIN;
        if (!w->wanddickeEC2Manuell)
            w->wanddickeEC2 = t_min;
        else
            w->torsionsWiderstandEC2 = 2.0 * am * w->wanddickeEC2;
        return;
    }
    // A given wall thickness t is turned into edge distances of t/2, so that the core boundary
    // runs along the middle of the wall.
    double c[4], ak = 0.0, uk = 0.0, d = 0.0;
    for (int i = 0; i < 4; ++i)
        c[i] = w->wanddickeDINManuell ? w->wanddickeDIN / 2.0 : w->randabstandDIN[i];
    if (Torsion_Core(q->typ, y, z, w->innenDurchmesser, c, &ak, &uk, &d))
        w->torsionsWiderstandDIN = w->wanddickeDINManuell ? 2.0 * w->wanddickeDIN * ak : ak * d / 3.0;
    else
        w->torsionsWiderstandDIN = 0.0;
    // The distances are filled afresh because the EC2 values may differ from the DIN ones. With a
    // given thickness t, 4 * Min4(c) * ak below equals 2 * t * ak, the same form as the DIN value.
    for (int i = 0; i < 4; ++i)
        c[i] = w->wanddickeEC2Manuell ? w->wanddickeEC2 / 2.0 : w->randabstandEC2[i];
    if (Torsion_Core(q->typ, y, z, w->innenDurchmesser, c, &ak, &uk, &d))
        w->torsionsWiderstandEC2 = 4.0 * Min4(c) * ak;
    else
        w->torsionsWiderstandEC2 = 0.0;
}
