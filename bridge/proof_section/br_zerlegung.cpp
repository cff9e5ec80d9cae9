// Decomposition of the proof cross-section: outline variants cut to the effective widths,
// integrals, flange parts, web values, torsion moduli and the core of the equivalent hollow
// section.
#include "bridge/proof_section/br_zerlegung.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "bridge/proof_section/br_geometrie.h"
#include "itools/geo_plane.h"
#include "itools/tool_strings.h"

namespace {

const double kPi = 3.14159265358979323846;
const double kTol = BR_GEO_TOL;

// Guards the divisions and the tests for absent parts; the sign of x does not matter, and NaN
// counts as not large, so a NaN width skips the part instead of spreading through it.
bool Gross(double x) { return std::fabs(x) >= kTol; }

struct Pkt {
    double y, z;
};

double Abstand(Pkt a, Pkt b) { return std::hypot(b.y - a.y, b.z - a.z); }

// Distance of outline points a and b.
double L(const double* y, const double* z, int a, int b)
{
    return std::hypot(y[b] - y[a], z[b] - z[a]);
}

// Intersection of the infinite lines p1-p2 and p3-p4 into *s; untouched when parallel.
void Schnitt(Pkt p1, Pkt p2, Pkt p3, Pkt p4, Pkt* s)
{
    const double y1[2] = {p1.y, p2.y}, z1[2] = {p1.z, p2.z};
    const double y2[2] = {p3.y, p4.y}, z2[2] = {p3.z, p4.z};
    Intersect_Lines(&s->y, &s->z, y1, z1, y2, z2);
}

// The vertical cut through y_c (through (y_c, z0) and (y_c, z0 + dz)) with the line a-b.
Pkt Schnitt_Vertikal(double yc, double z0, double dz, Pkt a, Pkt b, Pkt start)
{
    Pkt s = start;
    Schnitt(a, b, {yc, z0}, {yc, z0 + dz}, &s);
    return s;
}

struct Umrisszugriff {
    const double* y;
    const double* z;
    Pkt operator[](int i) const { return {y[i], z[i]}; }
};

// Area and centroid of a polygon of points.
double Polygon(std::initializer_list<Pkt> punkte, double* ys, double* zs)
{
    // The buffers hold 12 points and the loop does not check the length of the list, so a longer
    // list would write past them. The longest list passed in here is the I-section web with 8
    // points.
    double py[12], pz[12];
    int n = 0;
    for (const Pkt& p : punkte) {
        py[n] = p.y;
        pz[n] = p.z;
        ++n;
    }
    double a = 0.0;
    *ys = *zs = 0.0;
    Calc_Polygon_Area_Centroid(py, pz, n, ys, zs, &a);
    return a;
}

// Area, centroid and depth are stored in the units of the coordinates, without the factor 1e-4
// used for the whole section. The thickness is the mean one, area over width: 3000 over a width of
// 150 gives 20. With a negligible width it keeps the 0 that Decompose_NachweisQuerschnitt wrote
// beforehand.
void Set_Teil(NachweisWertesatz* w, int k, double flaeche, double ys, double zs, double tiefe,
              double breite)
{
    w->teilFlaeche[k] = flaeche;
    w->teilYs[k] = ys;
    w->teilZs[k] = zs;
    w->teilTiefe[k] = tiefe;
    if (Gross(breite)) w->teilDicke[k] = flaeche / breite;
}

// Copies the coordinates into the arrays that nach already has, which must have room for
// von.anzahl points. Taking over the pointers instead would make the variants share storage, and
// cutting one would change the uncut outline too.
void Copy_Umriss(const NachweisUmriss& von, NachweisUmriss* nach)
{
    nach->anzahl = von.anzahl;
    for (int i = 0; i < von.anzahl; ++i) {
        nach->y[i] = von.y[i];
        nach->z[i] = von.z[i];
    }
}

// Overhang widths measured from an outline of variant 0.
void Kragarmbreiten(int typ, const double* y, double b[KRAGARME_MAX], bool betrag)
{
    auto f = [betrag](double v) { return betrag ? std::fabs(v) : v; };
    switch (typ) {
    case QUERSCHNITT_PLATTENBALKEN:
        b[0] = y[7] - y[9];
        b[1] = y[2] - y[4];
        break;
    case QUERSCHNITT_DOPPELT:
        b[0] = y[10] - y[11];
        b[1] = y[2] - y[3];
        b[2] = y[9] - y[8];
        b[3] = y[5] - y[4];
        break;
    case QUERSCHNITT_HOHLKASTEN:
        b[0] = f(y[18] - y[16]);
        b[1] = f(y[20] - y[19]);
        b[2] = f(y[28] - y[26]);
        b[3] = f(y[1] - y[0]);
        b[4] = f(y[4] - y[2]);
        b[5] = f(y[30] - y[28]);
        break;
    default: break;
    }
}

void Cut_Variante(int typ, const NachweisUmriss& u0, NachweisUmriss* ziel, const double* b_eff)
{
    // The copy has to come first: the I-section cut writes just the points it moves and falls back
    // on the copied ones when lines are parallel. It also means that an outline with too few
    // points, or of another type, goes on uncut.
    Copy_Umriss(u0, ziel);
    if (typ == QUERSCHNITT_PLATTENBALKEN && u0.anzahl >= 10)
        Cut_Mitwirkende_Breiten_TBeam(u0.y, u0.z, ziel, b_eff);
    else if (typ == QUERSCHNITT_DOPPELT && u0.anzahl >= 12)
        Cut_Mitwirkende_Breiten_ISection(u0.y, u0.z, u0.anzahl, ziel, b_eff);
    else if (typ == QUERSCHNITT_HOHLKASTEN && u0.anzahl >= 36)
        Cut_Mitwirkende_Breiten_Hohlkasten(u0.y, u0.z, ziel, b_eff);
}

// Rectangle: I and W of the sides (b, h).
void Rechteck(double b, double h, double* i, double* w)
{
    Calc_Torsion_Rectangle(b, h, i, w);
}

void Rechteck_Werte(const double* y, const double* z, NachweisWertesatz* w, double* steg)
{
    w->anzKragarme = 0;
    const double b = y[1] - y[0], h = z[2] - z[1];
    w->umfang = 2.0 * (h + b);
    NW_A(*w, 1) = b * h * 1e-4;
    steg[STEG_FLAECHE] = NW_A(*w, 1);
    steg[STEG_BREITE] = b;
    steg[STEG_HOEHE] = h;
    steg[STEG_UMFANG] = w->umfang;
    // Half the sides is the centroid measured from corner 0, so it agrees with the outline's
    // coordinates when that corner is the origin.
    NW_Ys(*w, 1) = steg[STEG_YS] = b / 2.0;
    NW_Zs(*w, 1) = steg[STEG_ZS] = h / 2.0;
}

void Flaeche_Schwerpunkt(const NachweisUmriss& u, NachweisWertesatz* w)
{
    double ys = 0.0, zs = 0.0, a = 0.0;
    Calc_Polygon_Area_Centroid(u.y, u.z, u.anzahl, &ys, &zs, &a);
    // Coordinates are in cm, so the factor turns cm² into m². This area replaces the one from
    // Calc_Polygon_Integrals, while the centroid stays in cm.
    NW_A(*w, 1) = a * 1e-4;
    NW_Ys(*w, 1) = ys;
    NW_Zs(*w, 1) = zs;
}

// The web polygon into the web record when the web keeps an area.
void Steg_Werte(double* steg, double rest, double hoehe, std::initializer_list<Pkt> polygon)
{
    steg[STEG_FLAECHE] = rest;
    if (Gross(rest)) {
        double ys = 0.0, zs = 0.0;
        steg[STEG_FLAECHE] = Polygon(polygon, &ys, &zs);
        steg[STEG_YS] = ys;
        steg[STEG_ZS] = zs;
    }
    steg[STEG_HOEHE] = hoehe;
    if (Gross(hoehe)) steg[STEG_BREITE] = steg[STEG_FLAECHE] / hoehe;
}

void Plattenbalken_Werte(const NachweisUmriss& u, NachweisWertesatz* w, double* steg)
{
    const double* y = u.y;
    const double* z = u.z;
    const Umrisszugriff p{y, z};
    Flaeche_Schwerpunkt(u, w);
    w->anzKragarme = 2;
    double ys = 0.0, zs = 0.0;
    // An overhang whose width or depth vanishes is skipped and keeps its area of 0 from the reset
    // in Decompose_NachweisQuerschnitt, so the web's remainder below is still right. The added
    // corner (y[7], z[0]) closes the part along the vertical through the web's upper end.
    if (Gross(y[7] - y[9]) && Gross(z[7] - z[0])) {
        const double a = Polygon({p[0], {y[7], z[0]}, p[7], p[8], p[9]}, &ys, &zs);
        Set_Teil(w, 0, a, ys, zs, z[7] - z[0], y[7] - y[0]);
    }
    if (Gross(y[1] - y[4]) && Gross(z[1] - z[4])) {
        const double a = Polygon({{y[4], z[0]}, p[1], p[2], p[3], p[4]}, &ys, &zs);
        Set_Teil(w, 1, a, ys, zs, z[4] - z[0], y[1] - y[4]);
    }
    Steg_Werte(steg, NW_A(*w, 1) - (w->teilFlaeche[0] + w->teilFlaeche[1]) * 1e-4, w->hoehe,
               {{y[4], z[0]}, p[4], p[5], p[6], p[7], {y[7], z[0]}});
    w->umfang = y[1] + z[2] + (y[2] - y[3]) + (y[5] - y[6]) + (y[8] - y[9]) + z[9] +
                L(y, z, 3, 4) + L(y, z, 4, 5) + L(y, z, 6, 7) + L(y, z, 7, 8);
    // The web's perimeter as a separate piece: besides its two faces, top and bottom it includes
    // the vertical cuts at y[4] and y[7] where the overhangs were taken off.
    steg[STEG_UMFANG] = (z[4] - z[0]) + (z[7] - z[0]) + L(y, z, 4, 5) + L(y, z, 6, 7) +
                        (y[4] - y[7]) + (y[5] - y[6]);
}

void DoppelT_Werte(const NachweisUmriss& u, NachweisWertesatz* w, double* steg)
{
    const double* y = u.y;
    const double* z = u.z;
    const Umrisszugriff p{y, z};
    Flaeche_Schwerpunkt(u, w);
    w->anzKragarme = 4;
    double ys = 0.0, zs = 0.0;
    if (Gross(y[10] - y[11]) && Gross(z[10] - z[0])) {
        const double a = Polygon({p[0], {y[10], z[0]}, p[10], p[11]}, &ys, &zs);
        Set_Teil(w, 0, a, ys, zs, z[10] - z[0], y[10] - y[0]);
    }
    if (Gross(y[3] - y[1]) && Gross(z[3] - z[1])) {
        const double a = Polygon({{y[3], z[1]}, p[1], p[2], p[3]}, &ys, &zs);
        Set_Teil(w, 1, a, ys, zs, z[3] - z[0], y[1] - y[3]);
    }
    // Points 7 to 9 bound the lower left flange and 4 to 6 the lower right one. The added corners
    // lie on the bottom line below the web's ends, so the four parts and the web polygon meet
    // along verticals and do not overlap.
    if (Gross(y[9] - y[7]) && Gross(z[9] - z[7])) {
        const double a = Polygon({p[9], {y[9], z[7]}, p[7], p[8]}, &ys, &zs);
        Set_Teil(w, 2, a, ys, zs, z[7] - z[9], y[9] - y[7]);
    }
    if (Gross(y[6] - y[4]) && Gross(z[6] - z[4])) {
        const double a = Polygon({p[4], p[5], p[6], {y[4], z[6]}}, &ys, &zs);
        Set_Teil(w, 3, a, ys, zs, z[6] - z[4], y[6] - y[4]);
    }
    double teile = 0.0;
    for (int k = 0; k < 4; ++k) teile += w->teilFlaeche[k];
    Steg_Werte(steg, NW_A(*w, 1) - teile * 1e-4, w->hoehe,
               {{y[3], z[0]}, p[3], p[4], {y[4], z[6]}, {y[9], z[6]}, p[9], p[10], {y[10], z[0]}});
    w->umfang = y[1] + z[2] + (z[6] - z[5]) + (y[6] - y[7]) + (z[7] - z[8]) + (z[11] - z[0]) +
                L(y, z, 2, 3) + L(y, z, 3, 4) + L(y, z, 4, 5) + L(y, z, 8, 9) + L(y, z, 9, 10) +
                L(y, z, 10, 11);
    steg[STEG_UMFANG] = (z[3] - z[0]) + (z[6] - z[4]) + (z[6] - z[9]) + (z[10] - z[0]) +
                        (y[3] - y[10]) + (y[4] - y[9]) + L(y, z, 3, 4) + L(y, z, 9, 10);
}

void Kreisring_Werte(const NachweisUmriss& u, NachweisWertesatz* w, NachweisStegblock* stege)
{
    double* steg = stege->steg[0];
    w->anzKragarme = 0;
    w->umfang = steg[STEG_UMFANG] = kPi * w->hoehe;
    const double r = u.anzahl > 0 ? u.y[0] : 0.0, di = w->innenDurchmesser;
    // The constants are π and π/4, each times 1e-4 for cm² to m²; r is a radius but di a diameter.
    // With r = 50 and di = 60 this gives 0.7854 - 0.2827 = 0.5027 m².
    NW_A(*w, 1) = r * r * 0.0003141592653589793 - di * di * 7.853981633974483e-05;
    steg[STEG_FLAECHE] = NW_A(*w, 1);
    // Moments of the ring, not of its outer circle, about the outline origin (m³, m⁴).
    double iy = 0, iz = 0, iyz = 0, ys = 0, zs = 0, sy = 0, sz = 0, a = 0;
    Calc_Kreisring_Section_Values(2.0 * r, di, r, r, &iy, &iz, &iyz, &ys, &zs, &sy, &sz, &a);
    w->sy = sy * 1e-6;
    w->sz = sz * 1e-6;
    // The centre lies at (r, r), so a·r² moves the moments from the ring's own axes to the origin,
    // matching what Calc_Polygon_Integrals delivers for the other types. The values replace those
    // taken from the outline points earlier.
    NW_Iy(*w, 1) = (iy + a * r * r) * 1e-8;
    NW_Iz(*w, 1) = (iz + a * r * r) * 1e-8;
    NW_Ys(*w, 1) = NW_Zs(*w, 1) = r;
    // The torsion modulus, which Decompose_NachweisQuerschnitt calculates next, reads hoehe as the
    // outer diameter, so it has to be set by then.
    w->hoehe = w->breite = 2.0 * r;
}

}  // namespace

KastenBoden Kasten_Bodenpunkte(int anzahl)
{
    if (anzahl >= HOHLKASTEN_PUNKTE_GESCHNITTEN) return {27, 28, 29, 30, 31, 32, 3};
    // In an outline without bottom cuts both halves share point 28 on the slab top and point 10 on
    // the bottom face, and nothing is shifted. With cuts each half has its own points at 27 to 32,
    // and the former points from 30 on move up by 3.
    return {27, 28, 10, 10, 28, 29, 0};
}

int Kasten_Punkt(int punkt, int anzahl)
{
    // Translates a point number of the uncut box into the index in the given outline: 35 becomes
    // 38 once the bottom slab is cut and stays 35 otherwise. Numbers below 30 pass unchanged, so
    // the points of the slab at 28 and 29 must come from Kasten_Bodenpunkte instead.
    return punkt >= 30 ? punkt + Kasten_Bodenpunkte(anzahl).versatz : punkt;
}

// Writes the corners of one part into y and z, which need room for 6 values, and returns their
// count, or 0 for an outline with too few points or a part outside 0 to 5. The same tables serve
// cut and uncut outlines because the indices that can shift are looked up first.
int Hohlkasten_Teilpolygon(const NachweisUmriss& u, int teil, double* y, double* z)
{
    const int n = u.anzahl;
    if (n < HOHLKASTEN_PUNKTE || teil < 0 || teil > 5) return 0;
    const KastenBoden b = Kasten_Bodenpunkte(n);
    const int p30 = Kasten_Punkt(30, n), p33 = Kasten_Punkt(33, n);
    const int p34 = Kasten_Punkt(34, n), p35 = Kasten_Punkt(35, n);
    // -1 ends a list; -2 is the point below the first one on the bottom face of the half.
    const int punkte[6][6] = {{13, 14, 15, 16, 17, 18},
                              {19, 20, 21, 22, 23, -1},
                              {26, b.voute_links, b.oben_links, b.unten_links, -2, -1},
                              {0, 1, p33, p34, p35, -1},
                              {2, 3, 4, 5, 6, 7},
                              {p30, b.voute_rechts, b.oben_rechts, b.unten_rechts, -2, -1}};
    const int* liste = punkte[teil];
    int m = 0;
    for (; m < 6 && liste[m] != -1; ++m) {
        const int i = liste[m];
        // For -2 the y comes from the first point of the list and the z from the fourth, the
        // bottom-face point. This closes the half slab vertically below the haunch's start and
        // takes the bottom face as level up to there.
        y[m] = u.y[i == -2 ? liste[0] : i];
        z[m] = u.z[i == -2 ? liste[3] : i];
    }
    return m;
}

double Hohlkasten_Teiltiefe(const NachweisUmriss& u, int teil)
{
    const double* z = u.z;
    switch (teil) {
    case 0: return z[13] - z[0];
    case 1: return z[23] - z[0];
    case 2: return z[11] - z[26];
    case 3: return z[Kasten_Punkt(33, u.anzahl)] - z[0];
    case 4: return z[7] - z[0];
    case 5: return z[9] - z[Kasten_Punkt(30, u.anzahl)];
    default: return 0.0;
    }
}

int Calc_Polygon_Integrals(const double* y, const double* z, int n, double* iy, double* iz,
                           double* sy, double* sz, double* a)
{
    double s_a = 0.0, s_sy = 0.0, s_sz = 0.0, s_iy = 0.0, s_iz = 0.0;
    for (int j = 0; j < n; ++j) {
        // The last point is joined to the first, so the outline must not repeat its first point
        // for closing, though a repeated point would add nothing.
        const int k = j + 1 < n ? j + 1 : 0;
        const double c = z[k] * y[j] - z[j] * y[k];
        s_a += c;
        s_sy += c * (z[j] + z[k]);
        s_sz += c * (y[j] + y[k]);
        s_iy += c * (z[j] * z[j] + z[j] * z[k] + z[k] * z[k]);
        s_iz += c * (y[j] * y[j] + y[j] * y[k] + y[k] * y[k]);
    }
    *a = s_a * 5e-5;
    *sy = s_sy * 1.6666666666666668e-7;
    *sz = s_sz * 1.6666666666666668e-7;
    *iy = s_iy * 8.333333333333334e-10;
    *iz = s_iz * 8.333333333333334e-10;
    return 1;
}

void Cut_Mitwirkende_Breiten_TBeam(const double* y, const double* z, NachweisUmriss* ziel,
                                   const double b_eff[2])
{
    const Umrisszugriff p{y, z};
    const double z0 = z[0];
    const Pkt oben1 = p[0], oben2 = p[1];
    // Without an effective width the overhang is dropped altogether: its corners start on the
    // web's upper end. This differs from the I-section and the box, where a width of 0 or less
    // leaves the part uncut.
    Pkt lt{y[7], z0}, lb = p[7], rt{y[4], z0}, rb = p[4];
    // The width counts outwards from the web: y[7] = 100 and b_eff[0] = 60 cut at 40. If the bend
    // y[8] is at 50, the underside is cut on the outer stretch 8-9 and point 8 stays; if it is at
    // 30, the cut falls on 7-8. As the lines are infinite, a width beyond the overhang would
    // lengthen the flange.
    const double yl = y[7] - b_eff[0];
    if (b_eff[0] > 0.0) {
        lt = Schnitt_Vertikal(yl, z0, 10.0, oben1, oben2, p[0]);
        lb = yl < y[8] ? Schnitt_Vertikal(yl, z0, 10.0, p[8], p[9], p[9])
                       : Schnitt_Vertikal(yl, z0, 10.0, p[7], p[8], p[8]);
    }
    const double yr = y[4] + b_eff[1];
    if (b_eff[1] > 0.0) {
        rt = Schnitt_Vertikal(yr, z0, 10.0, oben1, oben2, p[1]);
        rb = yr > y[3] ? Schnitt_Vertikal(yr, z0, 10.0, p[2], p[3], p[2])
                       : Schnitt_Vertikal(yr, z0, 10.0, p[3], p[4], p[3]);
    }
    Pkt neu[10];
    neu[0] = lt;
    neu[1] = rt;
    neu[2] = rb;
    neu[3] = b_eff[1] > 0.0 && yr > y[3] ? p[3] : rb;
    for (int i = 4; i <= 7; ++i) neu[i] = p[i];
    // When the cut lies between web and bend, point 8 coincides with point 9. The resulting edge
    // of length 0 adds nothing to the integrals, and the outline keeps its 10 points, so the fixed
    // indices used elsewhere still hold.
    neu[8] = b_eff[0] > 0.0 && yl < y[8] ? p[8] : lb;
    neu[9] = lb;
    for (int i = 0; i < 10; ++i) {
        ziel->y[i] = neu[i].y;
        ziel->z[i] = neu[i].z;
    }
    ziel->anzahl = 10;
}

void Cut_Mitwirkende_Breiten_ISection(const double* y, const double* z, int n,
                                      NachweisUmriss* ziel, const double b_eff[4])
{
    const Umrisszugriff p{y, z};
    const double z0 = z[0];
    // Moves point i of the copied outline to the cut through a-b. The lines come from the uncut
    // outline p, so the order of the four blocks has no influence, even where two of them cut the
    // same edge. The target must already contain the copy, because its point is the fallback for
    // parallel lines.
    auto setze = [&](int i, Pkt a, Pkt b, double yc) {
        const Pkt s = Schnitt_Vertikal(yc, z0, 10.0, a, b, {ziel->y[i], ziel->z[i]});
        ziel->y[i] = s.y;
        ziel->z[i] = s.z;
    };
    if (b_eff[0] > 0.0) {
        const double yc = y[10] - b_eff[0];
        setze(0, p[0], p[1], yc);
        setze(11, p[10], p[11], yc);
    }
    if (b_eff[1] > 0.0) {
        const double yc = y[3] + b_eff[1];
        setze(1, p[0], p[1], yc);
        setze(2, p[2], p[3], yc);
    }
    if (b_eff[3] > 0.0) {
        const double yc = y[4] + b_eff[3];
        setze(5, p[4], p[5], yc);
        setze(6, p[6], p[7], yc);
    }
    if (b_eff[2] > 0.0) {
        const double yc = y[9] - b_eff[2];
        setze(7, p[6], p[7], yc);
        setze(8, p[8], p[9], yc);
    }
    ziel->anzahl = n;
}

void Cut_Mitwirkende_Breiten_Hohlkasten(const double* y, const double* z, NachweisUmriss* ziel,
                                        const double b_eff[6])
{
    const Umrisszugriff p{y, z};
    const double z0 = z[0];
    double* ty = ziel->y;
    double* tz = ziel->z;
    auto cut = [&](double yc, Pkt a, Pkt b, Pkt start) {
        return Schnitt_Vertikal(yc, z0, 100.0, a, b, start);
    };
    auto set = [&](int i, Pkt s) {
        ty[i] = s.y;
        tz[i] = s.z;
    };
    // All 36 points are copied first and then moved singly, so a part without a valid cut keeps
    // its shape. The axis of the box is y = 0, with the left half at negative y.
    for (int i = 0; i < 36; ++i) set(i, p[i]);

    // Left cantilever.
    double yc = y[18] - b_eff[0];
    // A cut is made when it lies more than 1 inside the outer edge; otherwise the full cantilever
    // counts. With y[18] = -300, y[16] = -600 and b_eff[0] = 200 the cut is at -500. A bend at
    // -450 stays, while one at -550 is outside the cut and is moved onto the cut point, which
    // keeps the point count.
    if (b_eff[0] > 0.0 && yc > y[16] + 1.0) {
        const Pkt t = yc < y[17] ? cut(yc, p[16], p[17], p[16]) : cut(yc, p[17], p[18], p[17]);
        const Pkt b = yc < y[14] ? cut(yc, p[14], p[15], p[15]) : cut(yc, p[13], p[14], p[14]);
        if (!(y[14] > yc)) set(14, b);
        set(15, b);
        set(16, t);
        if (!(y[17] > yc)) set(17, t);
    }
    // Right cantilever.
    yc = y[2] + b_eff[4];
    if (b_eff[4] > 0.0 && yc < y[4] - 1.0) {
        const Pkt t = yc < y[3] ? cut(yc, p[2], p[3], p[3]) : cut(yc, p[3], p[4], p[4]);
        const Pkt b = yc < y[6] ? cut(yc, p[6], p[7], p[6]) : cut(yc, p[5], p[6], p[5]);
        if (!(y[3] < yc)) set(3, t);
        set(4, t);
        set(5, b);
        if (!(y[6] < yc)) set(6, b);
    }
    // Top slab, left half.
    yc = y[19] + b_eff[1];
    // The effective strip starts at the web, and the part towards the axis is removed. The cut
    // must stay more than 1 away from the axis, since nearer to it the whole half counts as
    // effective.
    if (b_eff[1] > 0.0 && yc < -1.0) {
        const Pkt t = cut(yc, p[19], p[20], p[20]);
        const Pkt b = yc < y[22] ? cut(yc, p[22], p[23], p[22]) : cut(yc, p[21], p[22], p[21]);
        set(20, t);
        set(21, b);
        if (!(y[22] < yc)) set(22, b);
    }
    // Top slab, right half: its cell points are placed once the count is known.
    const double ycr = y[1] - b_eff[3];
    const bool rechtsOben = b_eff[3] > 0.0 && ycr > 1.0;
    Pkt rt{}, rb{};
    if (rechtsOben) {
        rt = cut(ycr, p[0], p[1], p[0]);
        rb = ycr < y[34] ? cut(ycr, p[34], p[35], p[35]) : cut(ycr, p[33], p[34], p[34]);
        set(0, rt);
    }
    // Bottom slab halves: the cut points on the slab top and on the bottom face come beside the
    // haunch ends, which stay unless the cut lies within the haunch (then they are the cut point).
    yc = y[26] + b_eff[2];
    // Left and right are decided separately. If just one half is cut, the other gets the points
    // 28, 29 or 27 and 10 of the uncut slab, so the longer outline is complete in either case.
    const bool links = b_eff[2] > 0.0 && yc < -1.0;
    Pkt v1 = p[27], t1 = p[28], b1 = p[10];
    if (links) {
        const bool voute = yc < y[27];
        t1 = voute ? cut(yc, p[26], p[27], p[27]) : cut(yc, p[27], p[28], p[28]);
        if (voute) v1 = t1;
        b1 = cut(yc, p[10], p[11], p[10]);
    }
    yc = y[30] - b_eff[5];
    const bool rechts = b_eff[5] > 0.0 && yc > 1.0;
    Pkt v2 = p[29], t2 = p[28], b2 = p[10];
    if (rechts) {
        const bool voute = !(yc < y[29]);
        t2 = voute ? cut(yc, p[29], p[30], p[29]) : cut(yc, p[28], p[29], p[28]);
        if (voute) v2 = t2;
        b2 = cut(yc, p[9], p[10], p[10]);
    }
    int n = HOHLKASTEN_PUNKTE;
    if (links || rechts) {
        // From the left cut the outline goes down to the bottom face, along it to the right cut
        // and up again. The outer face runs back over the same stretch, so the strip between the
        // cuts encloses no area while the bottom face is straight there. The target arrays need
        // room for the three additional points.
        const KastenBoden k = Kasten_Bodenpunkte(HOHLKASTEN_PUNKTE_GESCHNITTEN);
        for (int i = 35; i >= 30; --i) set(i + k.versatz, p[i]);
        set(k.voute_links, v1);
        set(k.oben_links, t1);
        set(k.unten_links, b1);
        set(k.unten_rechts, b2);
        set(k.oben_rechts, t2);
        set(k.voute_rechts, v2);
        n = HOHLKASTEN_PUNKTE_GESCHNITTEN;
    }
    // These are the uncut points 34 and 35, which sit at 37 and 38 after the shift. Setting them
    // earlier would let the shift overwrite them with the uncut ones. Point 34 stays if the cut
    // lies on the axis side of... the bend at y[34], and otherwise joins the cut point.
    if (rechtsOben) {
        set(n - 2, ycr < y[34] ? p[34] : rb);
        set(n - 1, rb);
    }
    ziel->anzahl = n;
}

int Calc_Mitwirkende_Breiten_Umriss_EC2(int typ, const double* y, const double* z, int n,
                                        NachweisMitwBreite* ec2, int kragarme,
                                        NachweisUmriss* ziel)
{
    for (int k = 0; k < 4; ++k) ec2->zusatz[k] = 0.0;
    // Mode 1 measures the overhangs anew from the outline, and modes up to 2 then calculate the
    // effective widths from them. Above 2 the widths already stored in mitwBreite are used for the
    // cut as they are.
    if (ec2->modus == 1) Kragarmbreiten(typ, y, ec2->kragarmBreite, true);
    // Horizontal and vertical size of the haunch of each overhang, in the order of Kragarmbreiten.
    // Types without a case keep zeros.
    double hw[KRAGARME_MAX] = {0}, hv[KRAGARME_MAX] = {0};
    switch (typ) {
    case QUERSCHNITT_PLATTENBALKEN:
        hw[0] = y[7] - y[8], hv[0] = z[7] - z[8];
        hw[1] = y[3] - y[4], hv[1] = z[4] - z[3];
        break;
    case QUERSCHNITT_DOPPELT:
        hw[0] = y[10] - y[11], hv[0] = z[10] - z[11];
        hw[1] = y[2] - y[3], hv[1] = z[3] - z[2];
        hw[2] = y[9] - y[8], hv[2] = z[8] - z[9];
        hw[3] = y[5] - y[4], hv[3] = z[5] - z[4];
        break;
    case QUERSCHNITT_HOHLKASTEN: {
        // For each part the first two indices give the haunch's width from y and the last two its
        // height from z. They are numbers of the uncut outline, so y and z must be the outline
        // before any cut.
        const int paare[6][4] = {{13, 15, 15, 13}, {22, 23, 23, 22}, {27, 26, 27, 26},
                                 {33, 34, 34, 33}, {5, 7, 7, 5},     {30, 29, 29, 30}};
        for (int k = 0; k < 6; ++k) {
            hw[k] = std::fabs(y[paare[k][0]] - y[paare[k][1]]);
            hv[k] = std::fabs(z[paare[k][2]] - z[paare[k][3]]);
        }
        break;
    }
    default: break;
    }
    const int m = std::min(kragarme, static_cast<int>(KRAGARME_MAX));
    if (ec2->modus <= 2)
        for (int k = 0; k < m; ++k) {
            double delta = ec2->zusatz[k], bs = 0.0, bf = 0.0, beff = ec2->mitwBreite[k];
            Calc_Mitwirkende_Breite_EC2(ec2->system, ec2->spannweite, ec2->stelle,
                                        ec2->kragarmBreite[k], hw[k], hv[k], &delta, &bs, &bf,
                                        &beff);
            ec2->mitwBreite[k] = beff;
            ec2->zusatz[k] = delta;
        }
    const NachweisUmriss u0{const_cast<double*>(y), const_cast<double*>(z), n};
    Cut_Variante(typ, u0, ziel, ec2->mitwBreite);
    return 0;
}

void Calc_Hohlkasten_Part_Values(const NachweisUmriss* u, NachweisWertesatz* w,
                                 NachweisStegblock* stege)
{
    const double* y = u->y;
    const double* z = u->z;
    const int n = u->anzahl;
    if (n < HOHLKASTEN_PUNKTE) return;
    double ys = 0.0, zs = 0.0, a = 0.0;
    Calc_Polygon_Area_Centroid(y, z, n, &ys, &zs, &a);
    NW_A(*w, 1) = a;
    NW_Ys(*w, 1) = ys;
    NW_Zs(*w, 1) = zs;
    int imin = 0, imax = 0;
    Find_Min_Max_Index(n, z, &imin, &imax);
    // Height and width are taken from this outline, so a cut variant of the box gets its own
    // values in place of the extents of the uncut one set by Decompose_NachweisQuerschnitt.
    w->hoehe = z[imax] - z[imin];
    Find_Min_Max_Index(n, y, &imin, &imax);
    w->breite = y[imax] - y[imin];
    w->anzKragarme = 6;
    stege->anzahl = 2;

    const KastenBoden b = Kasten_Bodenpunkte(n);
    const int p30 = Kasten_Punkt(30, n), p33 = Kasten_Punkt(33, n);
    // Width, depth test and depth of each part (each only when width and test are not 0).
    const double masse[6][3] = {
        {y[18] - y[16], z[13] - z[18], z[13] - z[18]},
        {y[20] - y[19], z[21] - z[20], z[23] - z[19]},
        {y[b.oben_links] - y[26], z[b.oben_links] - z[b.unten_links], z[10] - z[26]},
        {y[1] - y[0], z[p33] - z[1], z[p33] - z[1]},
        {y[4] - y[2], z[7] - z[2], z[7] - z[2]},
        {y[p30] - y[b.unten_rechts], z[b.oben_rechts] - z[b.unten_rechts], z[10] - z[p30]}};
    for (int k = 0; k < 6; ++k) {
        const double breite = masse[k][0];
        // A part without width or without thickness at its tested end is left out and keeps its
        // area of 0 from the reset.
        if (!Gross(breite) || !Gross(masse[k][1])) continue;
        double py[6], pz[6], f = 0.0;
        const int m = Hohlkasten_Teilpolygon(*u, k, py, pz);
        Calc_Polygon_Area_Centroid(py, pz, m, &ys, &zs, &f);
        Set_Teil(w, k, f, ys, zs, masse[k][2], breite);
        w->teilBreite[k] = breite;
    }

    // The four web corners are only read here and must have been entered in the web record
    // beforehand, the two upper ones first. Area, perimeter and mean width follow from them;
    // Kasten_Aussenwaende relies on that width later.
    for (int s = 0; s < 2; ++s) {
        double* st = stege->steg[s];
        const double* cy = st + STEG_Y;
        const double* cz = st + STEG_Z;
        st[STEG_FLAECHE] = Polygon({{cy[0], cz[0]}, {cy[1], cz[1]}, {cy[2], cz[2]}, {cy[3], cz[3]}},
                                   &ys, &zs);
        st[STEG_YS] = ys;
        st[STEG_ZS] = zs;
        st[STEG_UMFANG] = Calc_Polygon_Perimeter(cy, cz, 4);
        st[STEG_HOEHE] = st[6] - st[5];
        if (Gross(st[STEG_HOEHE])) st[STEG_BREITE] = st[STEG_FLAECHE] / st[STEG_HOEHE];
    }
    // Points 0 to 20 run round the outside of the box; from 21 on the outline follows the cell,
    // which does not belong to the outer perimeter.
    w->umfang = Calc_Polygon_Perimeter(y, z, 21);
}

double Calc_Torsion_Widerstandsmoment(const double* y, const double* z, int n,
                                      const NachweisWertesatz* w)
{
    const Umrisszugriff p{y, z};
    // Adds the torsional inertia of the web and of the overhangs, each overhang as a rectangle of
    // its width and mean thickness: area 3000 and width 150 count as 150 × 20. The sum is turned
    // into a modulus by the web's own ratio of W to I. The widths must come in the order of
    // teilFlaeche, because k merely counts along; a web without inertia gives 0.
    auto gesamt = [&](double bw, double hw, std::initializer_list<double> breiten) {
        double iw = 0.0, ww = 0.0;
        Rechteck(bw, hw, &iw, &ww);
        if (!Gross(iw)) return 0.0;
        double summe = iw;
        int k = 0;
        for (double b : breiten) {
            const double a = w->teilFlaeche[k++];
            if (a > 0.0 && Gross(b)) {
                double i = 0.0, wt = 0.0;
                Rechteck(b, a / b, &i, &wt);
                summe += i;
            }
        }
        return summe * ww / iw;
    };
    switch (w->typ) {
    case QUERSCHNITT_RECHTECK: {
        if (n < 4) return 0.0;
        double i = 0.0, wt = 0.0;
        // The coordinates of corner 2 serve as the side lengths, which presumes that corner 0 is
        // the origin.
        Rechteck(z[2], y[2], &i, &wt);
        return wt;
    }
    case QUERSCHNITT_PLATTENBALKEN: {
        if (n < 10) return 0.0;
        // Vertical faces, or a web of height 0: its bottom width.
        double bw = y[5] - y[6];
        const bool hoch = Gross(z[5] - z[4]) && Gross(z[6] - z[7]);
        if (hoch && !(std::fabs(y[4] - y[5]) < kTol && std::fabs(y[7] - y[6]) < kTol)) {
            Pkt ql = p[7], qr = p[4];
            Schnitt(p[0], p[1], p[6], p[7], &ql);
            Schnitt(p[0], p[1], p[4], p[5], &qr);
            // Mean of the web's width at the top line, with its faces extended through the flange,
            // and at the bottom. With ql.y = 80, qr.y = 220, y[6] = 100 and y[5] = 200 it is (120
            // + 120) / 2 = 120, the mean of 140 and 100.
            bw = ((qr.y - y[6]) + (y[5] - ql.y)) / 2.0;
        }
        return gesamt(bw, z[5] - z[0], {y[7] - y[9], y[1] - y[4]});
    }
    case QUERSCHNITT_DOPPELT: {
        if (n < 12) return 0.0;
        double bw = y[4] - y[9];
        const bool hoch = Gross(z[4] - z[3]) && Gross(z[9] - z[10]);
        if (hoch && !(std::fabs(y[3] - y[4]) < kTol && std::fabs(y[9] - y[10]) < kTol)) {
            // The web faces are extended to both the top and the bottom line, as flanges hide the
            // web at both ends; the mean of the two widths then stands for the full height.
            Pkt ol = p[10], orr = p[3], ul = p[9], ur = p[4];
            Schnitt(p[0], p[1], p[9], p[10], &ol);
            Schnitt(p[0], p[1], p[3], p[4], &orr);
            Schnitt(p[6], p[7], p[9], p[10], &ul);
            Schnitt(p[6], p[7], p[3], p[4], &ur);
            bw = ((orr.y - ol.y) + (ur.y - ul.y)) / 2.0;
        }
        return gesamt(bw, z[6] - z[0], {y[10] - y[11], y[1] - y[3], y[9] - y[8], y[5] - y[4]});
    }
    case QUERSCHNITT_KREISRING: {
        const double d = w->hoehe, di = w->innenDurchmesser, rm = (d + di) / 4.0;
        // Thin-walled ring: twice the area inside the mean circle times the wall thickness (d -
        // di) / 2. For d = 100 and di = 60 the mean radius is 40 and the result π · 1600 · 40 =
        // 201062.
        return kPi * rm * rm * (d - di);
    }
    default: return 0.0;
    }
}

namespace {

// The corners of the walls' centre-lines of a box (top left, top right, bottom right, bottom
// left): each web's centre line, from the middle of its top edge to the middle of its bottom
// edge, between the mid-planes of the top slab (its top face z_oo and underside z_ou on the
// axis) and of the bottom slab (bottom face z_uu, top face z_uo).
void Kasten_Mittellinien(double z_oo, double z_ou, double z_uu, double z_uo,
                         const NachweisStegblock* stege, double y[4], double z[4])
{
    const double z_o = (z_oo + z_ou) / 2.0, z_u = (z_uu + z_uo) / 2.0;
    for (int s = 0; s < 2; ++s) {
        const double* sy = stege->steg[s] + STEG_Y;
        const double* sz = stege->steg[s] + STEG_Z;
        const double y1 = (sy[0] + sy[1]) / 2.0, z1 = (sz[0] + sz[1]) / 2.0;
        const double y2 = (sy[2] + sy[3]) / 2.0, z2 = (sz[2] + sz[3]) / 2.0;
        // Horizontal shift of the web's centre line per unit of depth. A web without height gets
        // 0, which avoids the division and keeps its corners vertically above each other.
        const double neigung = std::fabs(z2 - z1) > kTol ? (y2 - y1) / (z2 - z1) : 0.0;
        // Web 0 supplies corners 0 and 3, web 1 corners 1 and 2, so the four points go round the
        // box in order, as the area and perimeter functions need them.
        const int oben = s == 0 ? 0 : 1, unten = s == 0 ? 3 : 2;
        y[oben] = y1 + (z_o - z1) * neigung, z[oben] = z_o;
        y[unten] = y1 + (z_u - z1) * neigung, z[unten] = z_u;
    }
}

// The bottom slab's top face of a box: point 28, or the lower of the two cut points on it.
double Kasten_Boden_Oben(const double* z, int n)
{
    const KastenBoden b = Kasten_Bodenpunkte(n);
    return std::max(z[b.oben_links], z[b.oben_rechts]);
}

}  // namespace

// Yields area ak and perimeter uk of the core bounded by the bars' axes, the wall thickness tk = d
// / 6 and, as result, 2 · ak · tk. Here d is the diameter of the largest circle assumed in the
// core. A core of 100 × 40 has d = 40, tk = 6.67 and the result 4000 · 40 / 3 = 53333. The edge
// distances must already be in the web record.
double Calc_Torsion_Kernquerschnitt(const double* y, const double* z, int n,
                                    NachweisStegblock* stege, NachweisWertesatz* w, double* tk,
                                    double* ak, double* uk)
{
    double* r = stege->steg[0] + STEG_RAND;  // top, right, bottom, left
    double d = 0.0;
    // Web of a T-beam or I-section: top line, left face, right face and bottom line by their
    // points in outline order.
    // A face without height (a web of height 0) leaves the web's rectangle of its bottom width;
    // a core without width or height is none.
    auto steg_kern = [&](double h, double bv, bool vertikal, int top1, int top2, int l1, int l2,
                         int r1, int r2, int u1, int u2) {
        // Height between the axes of the top and bottom bars; it also limits the circle in a web
        // with sloping faces.
        const double hk = h - r[0] - r[2];
        if (vertikal || !Gross(z[l2] - z[l1]) || !Gross(z[r2] - z[r1])) {
            const double bk = bv - r[1] - r[3];
            if (!(bk > 0.0) || !(hk > 0.0)) {
                *ak = *uk = 0.0;
                return 0.0;
            }
            *ak = bk * hk;
            *uk = 2.0 * (bk + hk);
            return std::min(hk, bk);
        }
        double oy[2] = {y[top1], y[top2]}, oz[2] = {z[top1], z[top2]};
        double ly[2] = {y[l1], y[l2]}, lz[2] = {z[l1], z[l2]};
        double ry[2] = {y[r1], y[r2]}, rz[2] = {z[r1], z[r2]};
        double uy[2] = {y[u1], y[u2]}, uz[2] = {z[u1], z[u2]};
        Offset_Segment(oy, oz, r[0]);
        Offset_Segment(ly, lz, r[3]);
        Offset_Segment(ry, rz, r[1]);
        Offset_Segment(uy, uz, r[2]);
        const Pkt o1{oy[0], oz[0]}, o2{oy[1], oz[1]}, lt1{ly[0], lz[0]}, lt2{ly[1], lz[1]};
        const Pkt r1p{ry[0], rz[0]}, r2p{ry[1], rz[1]}, u1p{uy[0], uz[0]}, u2p{uy[1], uz[1]};
        // The starting values are the ends of the moved lines and remain in place if two lines are
        // parallel. The bottom line runs from right to left, hence its second point for the left
        // corner.
        Pkt tl = o1, tr = o2, bl = u2p, br = u1p, x = lt1;
        Schnitt(o1, o2, lt1, lt2, &tl);
        Schnitt(o1, o2, r1p, r2p, &tr);
        Schnitt(u1p, u2p, lt1, lt2, &bl);
        Schnitt(u1p, u2p, r1p, r2p, &br);
        Schnitt(lt1, lt2, r1p, r2p, &x);
        *ak = (bl.z - tl.z) / 2.0 * ((tr.y - tl.y) + (br.y - bl.y));
        *uk = (tr.y - tl.y) + (br.y - bl.y) + Abstand(br, tr) + Abstand(bl, tl);
        // The top line and the two web faces, extended to their meeting point x, form a triangle
        // treated as isosceles with base a and sides e; s is half its perimeter.
        const double a = Abstand(tr, tl), e = Abstand(tl, x), s = (2.0 * e + a) / 2.0;
        // The left face from its upper to its lower point.
        const double theta = Calc_Line_Angle(y[l2], z[l2], y[l1], z[l1]);
        // Diameter of the circle inscribed in that triangle: (s - a) times the tangent of half the
        // angle at x, doubled. With a = 60 and a triangle height of 80, e is 85.4, s is 115.4 and
        // dc = 2 · 0.375 · 55.4 = 41.6.
        const double dc = 2.0 * std::tan(kPi / 2.0 - theta) * (s - a);
        const double d = std::min(hk, dc);
        // The comparisons are negated so that NaN also counts as no core. Area, perimeter and
        // circle are then set to 0 together, and the caller gets a consistent result of 0.
        if (!(d > 0.0) || !(*ak > 0.0) || !std::isfinite(*uk)) {
            *ak = *uk = 0.0;
            return 0.0;
        }
        return d;
    };
    switch (w->typ) {
    case QUERSCHNITT_RECHTECK: {
        if (n < 4) break;
        const double hk = (z[2] - z[1]) - r[0] - r[2], bk = (y[1] - y[0]) - r[1] - r[3];
        const bool kern = bk > 0.0 && hk > 0.0;
        *ak = kern ? bk * hk : 0.0;
        *uk = kern ? 2.0 * (bk + hk) : 0.0;
        d = kern ? std::min(bk, hk) : 0.0;
        break;
    }
    case QUERSCHNITT_PLATTENBALKEN:
        if (n < 10) break;
        d = steg_kern(z[5] - z[0], y[5] - y[6],
                      std::fabs(y[4] - y[5]) < kTol && std::fabs(y[7] - y[6]) < kTol, 0, 1, 6, 7,
                      4, 5, 5, 6);
        break;
    case QUERSCHNITT_DOPPELT:
        if (n < 12) break;
        d = steg_kern(z[6] - z[0], y[4] - y[9],
                      std::fabs(y[3] - y[4]) < kTol && std::fabs(y[9] - y[10]) < kTol, 0, 1, 9,
                      10, 3, 4, 6, 7);
        break;
    case QUERSCHNITT_HOHLKASTEN: {
        if (n < HOHLKASTEN_PUNKTE) break;
        const double boden = Kasten_Boden_Oben(z, n);
        // A_k and u_k of one polygon: the walls' centre-lines.
        double ky[4], kz[4];
        Kasten_Mittellinien(z[0], z[Kasten_Punkt(35, n)], z[10], boden, stege, ky, kz);
        Calc_Polygon_Area_Centroid(ky, kz, 4, nullptr, nullptr, ak);
        *uk = Calc_Polygon_Perimeter(ky, kz, 4);
        const double* s1 = stege->steg[0] + STEG_Y;
        const double* s2 = stege->steg[1] + STEG_Y;
        const double abstand = ((s2[0] + s2[1] + s2[2] + s2[3]) - (s1[0] + s1[1] + s1[2] + s1[3])) / 4.0;
        // The second value is the mean of outer and inner height on the axis, which is the
        // distance of the slabs' mid-planes: 200 outside and 150 inside give 175. The smaller of
        // it and the mean distance of the webs' centre lines governs.
        d = std::min(abstand, ((z[10] - z[0]) + (boden - z[Kasten_Punkt(35, n)])) / 2.0);
        break;
    }
    case QUERSCHNITT_KREISRING: {
        // This writes to the web record: the ring uses one distance for its outer bars, r[1], and
        // r[2] for the inner ones. The core is the ring between both circles of bars, while
        // perimeter and diameter belong to the outer circle.
        r[0] = r[1];
        const double rr = n > 0 ? y[0] : 0.0, di = w->innenDurchmesser;
        *ak = kPi * ((rr - r[1]) * (rr - r[1]) - (di / 2.0 + r[2]) * (di / 2.0 + r[2]));
        *uk = 2.0 * kPi * (rr - r[1]);
        d = 2.0 * (rr - r[1]);
        break;
    }
    default:
        *tk = 0.0;
        return 0.0;
    }
    *tk = d / 6.0;
    return *ak * d / 3.0;
}

namespace {

// The polygon inside a convex outline whose edge i (from point i to point i + 1) lies at the
// distance d[i] inside the outline's edge: the corners where the moved edges meet. The outline
// runs clockwise on the page (y to the right, z downwards).
void Innenpolygon(const double* y, const double* z, int n, const double* d, double* iy, double* iz)
{
    double ly[BR_GEO_MAX_PUNKTE][2], lz[BR_GEO_MAX_PUNKTE][2];
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        const double dy = y[j] - y[i], dz = z[j] - z[i], l = std::hypot(dy, dz);
        // Inwards of a clockwise outline on the page: (-dz, dy) / l.
        const double ny = l > 0.0 ? -dz / l : 0.0, nz = l > 0.0 ? dy / l : 0.0;
        ly[i][0] = y[i] + d[i] * ny, lz[i][0] = z[i] + d[i] * nz;
        ly[i][1] = y[j] + d[i] * ny, lz[i][1] = z[j] + d[i] * nz;
    }
    for (int i = 0; i < n; ++i) {
        // Corner i belongs to the moved edges i - 1 and i. Its starting value is the moved
        // beginning of edge i, which stays when both edges lie in one direction and have no
        // intersection.
        const int h = (i + n - 1) % n;
        iy[i] = ly[i][0], iz[i] = lz[i][0];
        Intersect_Lines(&iy[i], &iz[i], ly[h], lz[h], ly[i], lz[i]);
    }
}

// A box's torsion walls: the outer faces of its cell (top face, right web, right chamfer, bottom
// face, left chamfer, left web) with the axis distances of their bars and their thicknesses.
struct Kastenwand {
    double y[6], z[6], achse[6], dicke[6];
    int n;        // corners after repeated ones are dropped
    int wand[6];  // 0 top, 1 right, 2 bottom, 3 left (the chamfers count to the bottom)
};

Kastenwand Kasten_Aussenwaende(const NachweisUmriss& u, const NachweisStegblock& st)
{
    const double* y = u.y;
    const double* z = u.z;
    const int n = u.anzahl;
    const Pkt oben_l{y[18], z[18]}, oben_r{y[2], z[2]};
    Pkt tl{y[13], z[0]}, tr{y[7], z[0]};
    // The outer web faces are extended up to the top face, which leaves the cantilevers out of the
    // cell's outer outline. The corners then follow clockwise, as Innenpolygon requires.
    Schnitt(oben_l, oben_r, {y[13], z[13]}, {y[12], z[12]}, &tl);
    Schnitt(oben_l, oben_r, {y[7], z[7]}, {y[8], z[8]}, &tr);
    const Pkt ecken[6] = {tl, tr, {y[8], z[8]}, {y[9], z[9]}, {y[11], z[11]}, {y[12], z[12]}};
    const double* r0 = st.steg[0] + STEG_RAND;
    const double* r1 = st.steg[1] + STEG_RAND;
    const double a_oben = std::min(r0[0], r1[0]), a_unten = std::min(r0[2], r1[2]);
    // Wall thicknesses: the slabs on the axis, the webs normal to their centre lines.
    const double t_oben = z[Kasten_Punkt(35, n)] - z[0];
    const double t_unten = z[10] - Kasten_Boden_Oben(z, n);
    double t_steg[2];
    for (int s = 0; s < 2; ++s) {
        const double* sy = st.steg[s] + STEG_Y;
        const double* sz = st.steg[s] + STEG_Z;
        const double dy = (sy[2] + sy[3] - sy[0] - sy[1]) / 2.0, dz = (sz[2] + sz[3] - sz[0] - sz[1]) / 2.0;
        const double l = std::hypot(dy, dz);
        // STEG_BREITE is measured horizontally; the factor turns it into the thickness normal to
        // the web. A width of 50 with a web axis of dy = 75 and dz = 100 gives 50 · 100 / 125 =
        // 40.
        t_steg[s] = l > 0.0 ? st.steg[s][STEG_BREITE] * std::fabs(dz) / l : st.steg[s][STEG_BREITE];
    }
    const double achse[6] = {a_oben, r1[1], a_unten, a_unten, a_unten, r0[3]};
    const double dicke[6] = {t_oben, t_steg[1], t_unten, t_unten, t_unten, t_steg[0]};
    const int wand[6] = {0, 1, 2, 2, 2, 3};
    Kastenwand k{};
    for (int i = 0; i < 6; ++i) {
        const Pkt& p = ecken[i];
        const Pkt& q = ecken[(i + 1) % 6];
        // Corner i is dropped together with the data of the edge that starts there, so
        // coordinates, axis distances and thicknesses stay aligned. Without chamfers, points 8 and
        // 9 as well as 11 and 12 coincide and four walls remain.
        if (Abstand(p, q) < 1e-3) continue;  // a chamfer of length 0
        k.y[k.n] = p.y, k.z[k.n] = p.z;
        k.achse[k.n] = achse[i], k.dicke[k.n] = dicke[i], k.wand[k.n] = wand[i];
        ++k.n;
    }
    return k;
}

// Effective thickness of a wall by the family: DIN FB 102 twice the axis distance of the
// longitudinal bars, EN 1992-1-1 A/u and at least that; the wall's thickness bounds both.
double Wanddicke(int familie, double achse, double dicke, double a_durch_u)
{
    double t = 2.0 * achse;
    if (familie == 2) t = std::max(t, a_durch_u);
    // A missing axis distance leads to the full wall thickness, and a thickness of 0 means no
    // upper limit. For family 2 with an axis distance of 6, A/u = 40 and a wall of 30, t goes from
    // 12 to 40 and is then limited to 30.
    if (dicke > 0.0 && (t <= 0.0 || t > dicke)) t = dicke;
    return t;
}

}  // namespace

// Uses variant 0 alone and needs its results from Decompose_NachweisQuerschnitt, above all ak, uk,
// the height and the web record. Returns 1 with a filled model; every return of 0 comes before a
// value is written, so the model is then in its reset state.
int Calc_Torsion_Wandmodell(const NachweisQuerschnitt& nq, int familie, TorsionsWandmodell* m)
{
    *m = TorsionsWandmodell{};
    const NachweisWertesatz& w0 = nq.werte[0];
    const NachweisUmriss& u = nq.umriss[0];
    const NachweisStegblock& st = nq.stege;
    const double* r = st.steg[0] + STEG_RAND;  // top, right, bottom, left
    const bool ec2 = familie == 2;
    const int manuell = ec2 ? st.wanddickeEC2Manuell : st.wanddickeDINManuell;
    const double gewaehlt = ec2 ? st.wanddickeEC2 : st.wanddickeDIN;
    switch (w0.typ) {
    case QUERSCHNITT_HOHLKASTEN: {
        if (u.anzahl < HOHLKASTEN_PUNKTE || st.anzahl != 2) return 0;
        const Kastenwand k = Kasten_Aussenwaende(u, st);
        if (k.n < 3) return 0;
        double aussen = 0.0;
        Calc_Polygon_Area_Centroid(k.y, k.z, k.n, nullptr, nullptr, &aussen);
        const double umfang = Calc_Polygon_Perimeter(k.y, k.z, k.n);
        const double a_u = umfang > 0.0 ? aussen / umfang : 0.0;
        double t[6], d[6];
        bool waende = !manuell;  // every wall at its own thickness
        m->t_eff = 1e30;
        for (int i = 0; i < k.n; ++i) {
            t[i] = manuell == 1 ? gewaehlt : Wanddicke(familie, k.achse[i], k.dicke[i], a_u);
            // The walls' centre lines apply only if each wall reaches its own thickness. A single
            // thinner effective wall, or a chosen thickness, switches to the polygon moved inwards
            // by half the effective thickness.
            waende = waende && std::fabs(t[i] - k.dicke[i]) < 1e-3;
            d[i] = t[i] / 2.0;
            m->t_eff = std::min(m->t_eff, t[i]);
        }
        double py[6], pz[6];
        int np = 4;
        if (waende) {
            // Walls at their own thickness: the centre-lines of the walls.
            Kasten_Mittellinien(u.z[0], u.z[Kasten_Punkt(35, u.anzahl)], u.z[10],
                                Kasten_Boden_Oben(u.z, u.anzahl), &st, py, pz);
            for (int i = 0; i < 4; ++i) m->wand[i] = std::hypot(py[(i + 1) % 4] - py[i], pz[(i + 1) % 4] - pz[i]);
        } else {
            np = k.n;
            Innenpolygon(k.y, k.z, k.n, d, py, pz);
            // Chamfers share index 2 with the bottom, so several edges can fall on one wall; the
            // longest of them is kept.
            for (int i = 0; i < np; ++i)
                m->wand[k.wand[i]] = std::max(m->wand[k.wand[i]],
                                              std::hypot(py[(i + 1) % np] - py[i], pz[(i + 1) % np] - pz[i]));
        }
        Calc_Polygon_Area_Centroid(py, pz, np, nullptr, nullptr, &m->A_k);
        m->u_k = Calc_Polygon_Perimeter(py, pz, np);
        return 1;
    }
    case QUERSCHNITT_KREISRING: {
        if (u.anzahl < 1) return 0;
        const double R = u.y[0], wand = R - w0.innenDurchmesser / 2.0;
        // The last argument is A/u of the full circle, πR² / (2πR) = R / 2. The wall thickness
        // limits the value unless it was chosen manually.
        const double t = manuell == 1 ? gewaehlt : Wanddicke(familie, r[1], wand, R / 2.0);
        m->t_eff = t;
        m->A_k = kPi * (R - t / 2.0) * (R - t / 2.0);
        m->u_k = 2.0 * kPi * (R - t / 2.0);
        for (double& l : m->wand) l = m->u_k;
        return 1;
    }
    case QUERSCHNITT_RECHTECK:
    case QUERSCHNITT_PLATTENBALKEN:
    case QUERSCHNITT_DOPPELT: {
        // The core through the bars' axes of the decomposition; the equivalent rectangle of
        // the web around it.
        const double a_min = std::min(std::min(r[0], r[1]), std::min(r[2], r[3]));
        const double hk = w0.hoehe - r[0] - r[2];
        if (!(hk > 0.0) || !(w0.ak > 0.0)) return 0;
        // Without a chosen thickness this family takes area and perimeter straight from the
        // decomposed core. The wall lengths come from the web's corner points, which must
        // therefore be filled in for these types too.
        if (!ec2 && manuell != 1) {
            // The web's edges between the bars' axes.
            const double* s0 = st.steg[0];
            const double oben = std::fabs(s0[STEG_Y + 1] - s0[STEG_Y + 0]);
            const double unten = std::fabs(s0[STEG_Y + 2] - s0[STEG_Y + 3]);
            const double hoehe = s0[STEG_HOEHE] > 0.0 ? s0[STEG_HOEHE] : w0.hoehe;
            m->t_eff = 2.0 * a_min;
            m->A_k = w0.ak;
            m->u_k = w0.uk;
            m->wand[0] = oben - r[1] - r[3];
            m->wand[2] = unten - r[1] - r[3];
            m->wand[1] = m->wand[3] = hoehe - r[0] - r[2];
            return 1;
        }
        // Width of a rectangle of full height whose core has the same area. With ak = 3600, h =
        // 100 and distances of 5, hk is 90 and b = 40 + 10 = 50. Then A/u = 5000 / 300 = 16.7
        // exceeds 2 · 5, so t = 16.7 and A_k = 33.3 · 83.3 = 2778.
        const double b = w0.ak / hk + r[1] + r[3], h = w0.hoehe;
        const double t = manuell == 1 ? gewaehlt : std::max(b * h / (2.0 * (b + h)), 2.0 * a_min);
        // A wall as thick as a side would leave no enclosed area, so there is no model in that
        // case.
        if (!(t < b) || !(t < h)) return 0;
        m->t_eff = t;
        m->A_k = (b - t) * (h - t);
        m->u_k = 2.0 * (b + h - 2.0 * t);
        m->wand[0] = m->wand[2] = b - t;
        m->wand[1] = m->wand[3] = h - t;
        return 1;
    }
    default: return 0;
    }
}

// Fills the three result sets: 0 for the full section, 1 with the widths from breiten[0], 2 with
// those from breiten[1]. The types, the outline of variant 0, the edge distances and the box's web
// corners must be set beforehand. breiten may be null, and the variants then all use the full
// outline; otherwise it must have two entries.
int Decompose_NachweisQuerschnitt(NachweisUmriss umriss[NW_VARIANTEN],
                                  NachweisWertesatz werte[NW_VARIANTEN], int,
                                  NachweisMitwBreite* breiten, NachweisStegblock* stege)
{
    const NachweisUmriss& u0 = umriss[0];
    for (int v = 1; v < NW_VARIANTEN; ++v) Copy_Umriss(u0, &umriss[v]);
    double zmin = 1e11, zmax = -1e11, ymin = 1e11, ymax = -1e11;
    for (int i = 0; i < u0.anzahl; ++i) {
        zmin = std::min(zmin, u0.z[i]);
        zmax = std::max(zmax, u0.z[i]);
        ymin = std::min(ymin, u0.y[i]);
        ymax = std::max(ymax, u0.y[i]);
    }
    for (int v = 0; v < NW_VARIANTEN; ++v) {
        werte[v].hoehe = zmax - zmin;
        werte[v].breite = ymax - ymin;
    }
    const int typ = werte[0].typ;
    // Relies on the type constants from T-beam to box being consecutive. Rectangle and ring have
    // no flanges to reduce and are never cut.
    const bool geschnitten = breiten && typ >= QUERSCHNITT_PLATTENBALKEN && typ <= QUERSCHNITT_HOHLKASTEN;
    for (int v = 0; v < NW_VARIANTEN; ++v) {
        NachweisWertesatz& w = werte[v];
        NachweisUmriss& u = umriss[v];
        for (int k = 0; k < KRAGARME_MAX; ++k)
            w.teilFlaeche[k] = w.teilDicke[k] = w.teilYs[k] = w.teilZs[k] = w.teilTiefe[k] = 0.0;
        if (geschnitten && v == 1) {
            NachweisMitwBreite& din = breiten[0];
            if (din.modus == 1) Kragarmbreiten(typ, u0.y, din.kragarmBreite, false);
            const double d = typ == QUERSCHNITT_HOHLKASTEN ? u0.z[10] - u0.z[0] : u0.z[6] - u0.z[0];
            // The number of overhangs is written while variant 0 is evaluated, so that variant has
            // to pass through this loop before the cut ones.
            const int m = std::min(werte[0].anzKragarme, static_cast<int>(KRAGARME_MAX));
            if (din.modus <= 2)
                for (int k = 0; k < m; ++k) {
                    double bf = 0, bs = 0, bm = din.mitwBreite[k], a = 0, c = 0, q = 0;
                    Calc_Mitwirkende_Breite_DIN1075(din.system, din.spannweite, din.stelle,
                                                    din.kragarmBreite[k], d, &bf, &bs, &bm, &a,
                                                    &c, &q);
                    din.mitwBreite[k] = bm;
                }
            // The cut starts from u0 and not from the variant's own outline, so variant 1 has no
            // influence on variant 2.
            Cut_Variante(typ, u0, &u, din.mitwBreite);
        } else if (geschnitten && v == 2) {
            Calc_Mitwirkende_Breiten_Umriss_EC2(typ, u0.y, u0.z, u0.anzahl, &breiten[1],
                                                werte[0].anzKragarme, &u);
        }
        NW_A(w, 1) = NW_Iy(w, 1) = NW_Iz(w, 1) = w.sy = w.sz = 0.0;
        if (u.anzahl > 0)
            Calc_Polygon_Integrals(u.y, u.z, u.anzahl, &NW_Iy(w, 1), &NW_Iz(w, 1), &w.sy, &w.sz,
                                   &NW_A(w, 1));
        // There is one web block for all variants; each pass overwrites its values, and those of
        // the last variant remain.
        double* steg = stege->steg[0];
        switch (typ) {
        case QUERSCHNITT_RECHTECK:
            stege->anzahl = 1;
            if (u.anzahl >= 4) Rechteck_Werte(u.y, u.z, &w, steg);
            break;
        case QUERSCHNITT_PLATTENBALKEN:
            stege->anzahl = 1;
            if (u.anzahl >= 10) Plattenbalken_Werte(u, &w, steg);
            break;
        case QUERSCHNITT_DOPPELT:
            stege->anzahl = 1;
            if (u.anzahl >= 12) DoppelT_Werte(u, &w, steg);
            break;
        case QUERSCHNITT_HOHLKASTEN: Calc_Hohlkasten_Part_Values(&u, &w, stege); break;
        case QUERSCHNITT_KREISRING:
            stege->anzahl = 1;
            Kreisring_Werte(u, &w, stege);
            break;
        default: break;
        }
        // Both torsion steps read results of the switch above: part areas, the ring's height and
        // the web record. They must stay behind it, and they work on the variant's own outline.
        w.wt = Calc_Torsion_Widerstandsmoment(u.y, u.z, u.anzahl, &w);
        w.wtk = Calc_Torsion_Kernquerschnitt(u.y, u.z, u.anzahl, stege, &w, &w.tk, &w.ak, &w.uk);
    }
    return 3;
}
