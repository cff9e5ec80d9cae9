// Part areas of a loaded proof cross-section within a depth (closed form, polygon difference for
// the box girder, circle segment for the ring), the cut of the box-girder outline to its widths,
// and the reinforcement of one side within a depth.
#include "bridge/proof_section/br_teilflaeche.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

#include "bridge/proof_section/br_geometrie.h"
#include "bridge/proof_section/br_zerlegung.h"
#include "bridge/proof_section/brqinp.h"
#include "bridge/proof_section/inpdaten.h"
#include "dozuriro/model/nchwdata.h"
#include "platform/msvcrt/msvcrt.h"

namespace bg = boost::geometry;

namespace {

typedef bg::model::d2::point_xy<double> Punkt;
typedef bg::model::polygon<Punkt> Polygon;  // clockwise, closed
typedef bg::model::multi_polygon<Polygon> MultiPolygon;

const double kTol = 1e-5;
const double kWeit = 9999.0;
enum { kTeilPunkte = 64, kKastenPunkte = 36 };

bool Null(double v) { return std::fabs(v) < kTol; }

// Drops the points where a ring folds back along its last edge (a spike without area, as a
// dimension of 0 leaves it), and a point repeated by such a drop, until none is left.
void Ohne_Spitzen(std::vector<Punkt>* punkte)
{
    std::vector<Punkt>& p = *punkte;
    for (size_t i = 0; p.size() >= 3 && i < p.size();) {
        const size_t n = p.size();
        const Punkt& a = p[(i + n - 1) % n];
        const Punkt& b = p[i];
        const Punkt& c = p[(i + 1) % n];
        const double dy1 = b.x() - a.x(), dz1 = b.y() - a.y(), dy2 = c.x() - b.x(), dz2 = c.y() - b.y();
        const double l = dy1 * dy1 + dz1 * dz1 + dy2 * dy2 + dz2 * dz2;
        const bool doppelt = dy2 == 0.0 && dz2 == 0.0;
        const bool spitze = std::fabs(dy1 * dz2 - dz1 * dy2) <= 1e-9 * l && dy1 * dy2 + dz1 * dz2 < 0.0;
        if (doppelt || spitze) {
            p.erase(p.begin() + (long)i);
            i = i > 0 ? i - 1 : 0;
        } else {
            ++i;
        }
    }
}

// Closed clockwise ring of n points, or false when the points cannot form a valid polygon.
bool Build_Polygon(int n, const double* y, const double* z, Polygon* p)
{
    if (n < 3 || !y || !z) return false;
    std::vector<Punkt> punkte;
    for (int i = 0; i < n; ++i) {
        if (!std::isfinite(y[i]) || !std::isfinite(z[i])) return false;
        if (!punkte.empty() && punkte.back().x() == y[i] && punkte.back().y() == z[i]) continue;
        punkte.emplace_back(y[i], z[i]);
    }
    if (punkte.size() > 1 && punkte.front().x() == punkte.back().x() &&
        punkte.front().y() == punkte.back().y())
        punkte.pop_back();
    Ohne_Spitzen(&punkte);
    if (punkte.size() < 3) return false;
    p->outer().assign(punkte.begin(), punkte.end());
    bg::correct(*p);
    if (std::fabs(bg::area(*p)) < kTol) return false;
    return bg::is_valid(*p);
}

// Part minus the strip z in [z1, z2]: the area left, or -1 when the difference fails.
double Teil_ohne_Streifen(int n, double* y, double* z, double z1, double z2)
{
    const double sy[4] = {-kWeit, kWeit, kWeit, -kWeit};
    const double sz[4] = {z1, z1, z2, z2};
    double a = 0.0;
    const int m = Polygon_Difference(n, y, z, kTeilPunkte, 4, sy, sz, &a);
    if (m < 0) return -1.0;
    return m == 0 ? 0.0 : a;
}

// Area of a top flange of root R, underside point S and tip T within x.
double Obergurt(const NachweisUmriss& u, int r, int s, int t, double teil, double x)
{
    if (x >= u.z[r]) return teil;
    if (x <= u.z[s]) return x * std::fabs(u.y[r] - u.y[t]);
    const double ly[2] = {-kWeit, kWeit}, lz[2] = {x, x};
    const double gy[2] = {u.y[r], u.y[s]}, gz[2] = {u.z[r], u.z[s]};
    double yi = 0.0, zi = 0.0;
    if (Intersect_Lines(&yi, &zi, ly, lz, gy, gz) != 1) return 0.0;
    return teil - std::fabs(u.y[r] - yi) * std::fabs(zi - u.z[r]) / 2.0;
}

bool Horizontal_Schnitt(const NachweisUmriss& u, int a, int b, double z, double* yi, double* zi)
{
    const double ly[2] = {-kWeit, kWeit}, lz[2] = {z, z};
    const double gy[2] = {u.y[a], u.y[b]}, gz[2] = {u.z[a], u.z[b]};
    return Intersect_Lines(yi, zi, ly, lz, gy, gz) == 1;
}

// T-beam flange overhangs; -2 for a code that is not a flange. `pruefen` applies the minimum
// width and depth of 6 of a flange.
double Plattenbalken(const NachweisUmriss& u, const NachweisWertesatz& w, int code, double x,
                     bool pruefen)
{
    const double* y = u.y;
    const double* z = u.z;
    if (code == 2 || code == 6) {
        if ((pruefen && (y[7] - y[9] < 6.0 || z[7] < 6.0)) || Null(x)) return 0.0;
        if (x > z[8] && x < z[7] && x <= z[9]) return 0.0;
        return Obergurt(u, 7, 8, 9, w.teilFlaeche[0], x);
    }
    if (code == 3 || code == 7) {
        if ((pruefen && (y[2] - y[4] < 6.0 || z[4] < 6.0)) || Null(x)) return 0.0;
        return Obergurt(u, 4, 3, 2, w.teilFlaeche[1], x);
    }
    return -2.0;  // not a flange code
}

// I-section flanges; -2 for a code that is not a flange.
double Doppel_T(const NachweisUmriss& u, const NachweisWertesatz& w, int code, double x,
                bool pruefen)
{
    const double* y = u.y;
    const double* z = u.z;
    const double h = w.hoehe;
    double yi = 0.0, zi = 0.0;
    auto klein = [&](double breite, double tiefe) {
        return (pruefen && (breite < 6.0 || tiefe < 6.0)) || Null(x);
    };
    switch (code) {
    case 2: case 6:
        if (klein(y[10] - y[11], z[10] - z[0])) return 0.0;
        return Obergurt(u, 10, 11, 11, w.teilFlaeche[0], x);
    case 3: case 7:
        if (klein(y[2] - y[3], z[3] - z[0])) return 0.0;
        return Obergurt(u, 3, 2, 2, w.teilFlaeche[1], x);
    case 4: case 8:
        if (klein(y[9] - y[8], z[7] - z[9])) return 0.0;
        if (x >= z[7] - z[9]) return w.teilFlaeche[2];
        if (x <= z[7] - z[8]) return x * (y[9] - y[7]);
        if (z[7] - z[9] == 0.0 || !Horizontal_Schnitt(u, 8, 9, h - x, &yi, &zi)) return 0.0;
        return w.teilFlaeche[2] + (y[9] - yi) * (z[9] - zi) / 2.0;
    case 5: case 9:
        if (klein(y[6] - y[4], z[6] - z[4])) return 0.0;
        if (x >= z[6] - z[4]) return w.teilFlaeche[3];
        if (x <= z[6] - z[5]) return x * (y[6] - y[4]);
        if (z[6] - z[4] == 0.0 || !Horizontal_Schnitt(u, 4, 5, h - x, &yi, &zi)) return 0.0;
        return w.teilFlaeche[3] + (z[4] - zi) * (yi - y[4]) / 2.0;
    default:
        return -2.0;
    }
}

// Web of record 1 within x: code 0 from its top, code 1 the second formula.
double Steg(const NachweisQuerschnitt& nq, int code, double x)
{
    const double* s = nq.stege.steg[0];
    const double Y0 = s[STEG_Y], Y1 = s[STEG_Y + 1], Y2 = s[STEG_Y + 2], Y3 = s[STEG_Y + 3];
    const double Z0 = s[STEG_Z], Z1 = s[STEG_Z + 1], Z2 = s[STEG_Z + 2], Z3 = s[STEG_Z + 3];
    if (Null(Z3 - Z0) || Null(Z2 - Z1) || Null(x)) return 0.0;
    const double links = (Y3 - Y0) / (Z3 - Z0);
    if (code == 0) return x / 2.0 * (2.0 * (Y1 - Y0) + x * (Y2 - Y1) / (Z2 - Z1) - x * links);
    if (code == 1) return x / 2.0 * ((Y1 + Y2) - (Y0 + Y3) + x * (Y1 - Y2) / (Z2 - Z1) - x * links);
    return 0.0;
}

// A flange result of the T-beam or I-section branch, else the web (codes 0, 1) or nothing.
double Gurt_oder_Steg(const NachweisQuerschnitt& nq, double gurt, int code, double x)
{
    if (gurt != -2.0) return gurt;
    return code == 0 || code == 1 ? Steg(nq, code, x) : 0.0;
}

// Box-girder part 0-5 within x on an outline and value block; -1 when the difference fails.
double Hohlkasten_Teilflaeche(const NachweisUmriss& u, const NachweisWertesatz& w, int code,
                              double x)
{
    const double* z = u.z;
    if (code < 0 || code > 5) return 0.0;
    if (x >= Hohlkasten_Teiltiefe(u, code)) return w.teilFlaeche[code];
    double py[kTeilPunkte], pz[kTeilPunkte];
    const int n = Hohlkasten_Teilpolygon(u, code, py, pz);
    // A part that a dimension of 0 leaves without area (no haunch, no slab) has none within x.
    double umlauf = 0.0;
    for (int i = 0; i < n; ++i) umlauf += py[i] * pz[(i + 1) % n] - py[(i + 1) % n] * pz[i];
    if (std::fabs(umlauf) / 2.0 < kTol) return 0.0;
    const bool unten = code == 2 || code == 5;
    if (code == 4 && x < z[3]) {
        // The part mirrored at z = 0 minus the strip below -x: what lies below x.
        for (int i = 0; i < n; ++i) pz[i] = -pz[i];
        const double rest = Teil_ohne_Streifen(n, py, pz, -x, x + kWeit);
        return rest < 0.0 ? -1.0 : w.teilFlaeche[4] - rest;
    }
    return unten ? Teil_ohne_Streifen(n, py, pz, w.hoehe - x - kWeit, w.hoehe - x)
                 : Teil_ohne_Streifen(n, py, pz, x, x + kWeit);
}

// The box-girder branch: parts 0-5, the webs 6 and 7; a failed difference writes message 9902.
double Hohlkasten_Zweig(const NachweisQuerschnitt& nq, const NachweisUmriss& u,
                        const NachweisWertesatz& w, int code, double x)
{
    if (x < 0.0 || Null(x)) return 0.0;
    if (code == 6 || code == 7) return nq.stege.steg[code - 6][STEG_FLAECHE];
    if (code < 0 || code > 5) return 0.0;
    const double a = Hohlkasten_Teilflaeche(u, w, code, x);
    if (a < 0.0) {
        Log_Nachweis_Message(9902, NW_MELDUNG_FEHLER, "Teilflaeche %d x = %.2f", code, x);
        return 0.0;
    }
    return a;
}

// The outline of `variant` when it has at least `punkte` points and a value block is given.
const NachweisUmriss* Umriss_der_Variante(const InpDatensatz* inp, int variant, int punkte,
                                          const NachweisWertesatz* werte)
{
    if (!inp || !werte || variant < 0 || variant >= NW_VARIANTEN) return nullptr;
    const NachweisUmriss& u = inp->querschnitt.umriss[variant];
    return u.y && u.z && u.anzahl >= punkte ? &u : nullptr;
}

}  // namespace

int Polygon_Difference(int na, double* ya, double* za, int capacity, int nb, const double* yb,
                       const double* zb, double* area)
{
    if (area) *area = 0.0;
    Polygon a, b;
    if (!Build_Polygon(na, ya, za, &a) || !Build_Polygon(nb, yb, zb, &b)) return -1;
    MultiPolygon ergebnis;
    try {
        bg::difference(a, b, ergebnis);
    } catch (const std::exception&) {
        return -1;
    }
    if (ergebnis.empty()) return 0;
    const Polygon::ring_type& ring = ergebnis.front().outer();
    const int n = static_cast<int>(ring.size());
    if (n > capacity) return -1;
    for (int i = 0; i < n; ++i) {
        ya[i] = ring[i].x();
        za[i] = ring[i].y();
    }
    if (area) *area = std::fabs(bg::area(ergebnis));
    return n;
}

int Find_Hohlkasten_Teil_Fehler(const NachweisUmriss& u, char* text, size_t groesse)
{
    static const char* const kTeile[6] = {"Kragarm links", "Fahrbahnplatte links", "Bodenplatte links",
                                          "Fahrbahnplatte rechts", "Kragarm rechts", "Bodenplatte rechts"};
    if (!u.y || !u.z || u.anzahl < kKastenPunkte) return 0;
    for (int k = 0; k < 6; ++k) {
        double py[kTeilPunkte], pz[kTeilPunkte];
        const int n = Hohlkasten_Teilpolygon(u, k, py, pz);
        double umlauf = 0.0;
        for (int i = 0; i < n; ++i) umlauf += py[i] * pz[(i + 1) % n] - py[(i + 1) % n] * pz[i];
        if (std::fabs(umlauf) / 2.0 < kTol) continue;  // no such part: the section goes without it
        Polygon p;
        if (Build_Polygon(n, py, pz, &p)) continue;
        if (text && groesse > 0) crt_snprintf(text, groesse, "Teilfläche %s ist kein einfaches Vieleck", kTeile[k]);
        return 1;
    }
    return 0;
}

double Calc_Hohlkasten_Part_Area(InpDatensatz* inp, int code, int variant, double x)
{
    const NachweisQuerschnitt& nq = inp->querschnitt;
    return Hohlkasten_Teilflaeche(nq.umriss[variant], nq.werte[variant], code, x);
}

double Calc_Part_Area_at_Depth(InpDatensatz* inp, int code, double x, int variant)
{
    const NachweisQuerschnitt& nq = inp->querschnitt;
    const NachweisUmriss& u = nq.umriss[variant];
    const NachweisWertesatz& w = nq.werte[variant];
    switch (w.typ) {
    case QUERSCHNITT_RECHTECK:
        return x * (u.y[2] - u.y[3]);
    case QUERSCHNITT_KREISRING: {
        double a = 0.0, b = 0.0, e = 0.0;
        // The part within depth x of its face, the top's as the bottom's.
        Calc_Circle_Segment(u.y[0], w.innenDurchmesser / 2.0, x, &a, &b, &e);
        return a;
    }
    case QUERSCHNITT_PLATTENBALKEN:
        return Gurt_oder_Steg(nq, Plattenbalken(u, w, code, x, true), code, x);
    case QUERSCHNITT_DOPPELT:
        return Gurt_oder_Steg(nq, Doppel_T(u, w, code, x, true), code, x);
    case QUERSCHNITT_HOHLKASTEN:
        return Hohlkasten_Zweig(nq, u, w, code, x);
    default:
        return 0.0;
    }
}

double Calc_Plattenbalken_Part_Area_at_Depth(const InpDatensatz* inp, int code, double x,
                                             int variant, const NachweisWertesatz* werte)
{
    const NachweisUmriss* u = Umriss_der_Variante(inp, variant, 10, werte);
    if (!u) return 0.0;
    return Gurt_oder_Steg(inp->querschnitt, Plattenbalken(*u, *werte, code, x, false), code, x);
}

double Calc_Doppel_T_Part_Area_at_Depth(const InpDatensatz* inp, int code, double x, int variant,
                                        const NachweisWertesatz* werte)
{
    const NachweisUmriss* u = Umriss_der_Variante(inp, variant, 12, werte);
    if (!u) return 0.0;
    return Gurt_oder_Steg(inp->querschnitt, Doppel_T(*u, *werte, code, x, false), code, x);
}

double Calc_Hohlkasten_Part_Area_at_Depth(const InpDatensatz* inp, int code, double x,
                                          int variant, const NachweisWertesatz* werte)
{
    const NachweisUmriss* u = Umriss_der_Variante(inp, variant, 36, werte);
    if (!u) return 0.0;
    return Hohlkasten_Zweig(inp->querschnitt, *u, *werte, code, x);
}

namespace {

// Signed area of a closed ring by the trapezoid sum in (y, z).
double Ring_Vorzeichen(const std::vector<Punkt>& r)
{
    double a = 0.0;
    for (size_t i = 0; i + 1 < r.size(); ++i)
        a += r[i].x() * r[i + 1].y() - r[i + 1].x() * r[i].y();
    return a / 2.0;
}

// A result ring as written: its sign that of `vorzeichen`, starting at its top point nearest to
// the axis (smallest z, then smallest |y|), closed.
std::vector<Punkt> Ausgabe_Ring(const Polygon::ring_type& ring, double vorzeichen)
{
    std::vector<Punkt> r(ring.begin(), ring.end());
    if (Ring_Vorzeichen(r) * vorzeichen < 0.0) std::reverse(r.begin(), r.end());
    r.pop_back();
    size_t start = 0;
    for (size_t i = 1; i < r.size(); ++i) {
        const double dz = r[i].y() - r[start].y();
        if (dz < -kTol || (dz <= kTol && std::fabs(r[i].x()) < std::fabs(r[start].x()))) start = i;
    }
    std::rotate(r.begin(), r.begin() + start, r.end());
    r.push_back(r.front());
    return r;
}

}  // namespace

int Cut_Hohlkasten_Outline(const double* y, const double* z, int anzahl, NachweisUmriss* ziel,
                           const double breiten[6])
{
    if (!y || !z || anzahl != kKastenPunkte || !ziel || !ziel->y || !ziel->z || !breiten) return -1;
    Polygon kasten, zelle;
    if (!Build_Polygon(21, y, z, &kasten) || !Build_Polygon(15, y + 21, z + 21, &zelle)) return -1;
    kasten.inners().push_back(zelle.outer());
    bg::correct(kasten);
    if (!bg::is_valid(kasten)) return -1;

    // The frame of the outline (its 21 outer points hold the extremes), widened by 1 cm.
    const auto ys = std::minmax_element(y, y + 21), zs = std::minmax_element(z, z + 21);
    const double y0 = *ys.first - 1.0, y1 = *ys.second + 1.0;
    const double z0 = *zs.first - 1.0, z1 = *zs.second + 1.0;
    // The part beyond each effective width: y from, y to, z from, z to. A width reaching the
    // axis or the section's edge removes nothing.
    const double w0 = breiten[0], w1 = breiten[1], w2 = breiten[2];
    const double w3 = breiten[3], w4 = breiten[4], w5 = breiten[5];
    const double schnitte[6][4] = {{y0, y[18] - w0, z0, z1},   {y[19] + w1, 0.0, z0, z[25]},
                                   {y[26] + w2, 0.0, z[26], z1}, {0.0, y[1] - w3, z0, z[32]},
                                   {y[2] + w4, y1, z0, z1},      {0.0, y[30] - w5, z[30], z1}};

    MultiPolygon rest;
    rest.push_back(kasten);
    try {
        for (int k = 0; k < 6; ++k) {
            const double* s = schnitte[k];
            const double ya = std::max(s[0], y0), yb = std::min(s[1], y1);
            if (!(breiten[k] > 0.0) || !(yb - ya > kTol) || !(s[3] - s[2] > kTol)) continue;
            Polygon streifen;
            const double sy[4] = {ya, yb, yb, ya}, sz[4] = {s[2], s[2], s[3], s[3]};
            if (!Build_Polygon(4, sy, sz, &streifen)) return -1;
            MultiPolygon neu;
            bg::difference(rest, streifen, neu);
            rest.swap(neu);
        }
    } catch (const std::exception&) {
        return -1;
    }

    // Rings in the orientation of the given outline (cell and other holes opposite), joined as
    // the outline joins its cell: every ring closed, back to the first point between rings.
    double umlauf = 0.0;
    for (int i = 0; i < 21; ++i) umlauf += y[i] * z[(i + 1) % 21] - y[(i + 1) % 21] * z[i];
    const double richtung = umlauf < 0.0 ? -1.0 : 1.0;
    std::vector<std::vector<Punkt>> ringe;
    for (const Polygon& p : rest) {
        ringe.push_back(Ausgabe_Ring(p.outer(), richtung));
        for (const Polygon::ring_type& loch : p.inners()) ringe.push_back(Ausgabe_Ring(loch, -richtung));
    }
    std::vector<Punkt> punkte;
    for (size_t k = 0; k < ringe.size(); ++k) {
        if (k > 1) punkte.push_back(ringe[0].front());
        punkte.insert(punkte.end(), ringe[k].begin(), ringe[k].end());
    }
    if (ringe.size() == 1) punkte.pop_back();  // a single ring is closed implicitly
    if (punkte.size() > kKastenPunkte) return -1;
    for (size_t i = 0; i < punkte.size(); ++i) {
        ziel->y[i] = punkte[i].x();
        ziel->z[i] = punkte[i].y();
    }
    ziel->anzahl = static_cast<int32_t>(punkte.size());
    return 0;
}

void Sum_Bewehrung_within_Depth(InpDatensatz* inp, int side, int web, double x, double* area,
                                double* position)
{
    *area = *position = 0.0;
    if (side < 0 || side > 3) return;
    const NachweisQuerschnitt& nq = inp->querschnitt;
    const int lagen = nq.anzLagen[0] + nq.anzLagen[1] + nq.anzLagen[2];
    if (!nq.lagen || lagen <= 0) return;
    const int typ = nq.werte[2].typ;
    double summe = 0.0;
    if (typ == QUERSCHNITT_KREISRING) {
        const double r = nq.umriss[2].y[0];
        const double p = nq.lagen[0].randabstand;
        const double a0 = nq.lagen[0].flaeche[0];
        // A layer beyond half the radius (or at the centre) has no arc within reach.
        const double q = r - p > kTol ? (r / 2.0 - p) / (2.0 * (r - p)) : -1.0;
        const double alpha = q >= 0.0 && q <= 1.0 ? 4.0 * std::asin(std::sqrt(q)) : 0.0;
        *area = a0 * alpha / (2.0 * M_PI);
        if (std::fabs(alpha) >= kTol) summe = (r - p) * 2.0 * std::sin(alpha / 2.0) * a0 / (2.0 * M_PI);
    } else {
        // Layer indices per type and side (box girder: per web selector); -1 ends a list.
        static const int kLagen[4][4][3] = {
            {{0, 4, -1}, {1, -1, -1}, {2, 5, -1}, {3, -1, -1}},
            {{1, 12, -1}, {6, -1, -1}, {7, 13, -1}, {8, -1, -1}},
            {{1, 16, -1}, {5, -1, -1}, {9, 17, -1}, {13, -1, -1}},
            {{18, 1, -1}, {7, 30, -1}, {8, 11, -1}, {25, 12, -1}}};
        static const int kKasten[2][4] = {{18, 25, 11, 12}, {1, 7, 8, 30}};
        if (typ < 0 || typ > 3) return;
        int liste[3] = {-1, -1, -1};
        if (typ == QUERSCHNITT_HOHLKASTEN && (web == 0 || web == 1)) {
            liste[0] = kKasten[web][side];
        } else {
            for (int k = 0; k < 3; ++k) liste[k] = kLagen[typ][side][k];
        }
        for (int k = 0; k < 3 && liste[k] >= 0; ++k) {
            if (liste[k] >= lagen) continue;
            const NachweisBewehrungslage& l = nq.lagen[liste[k]];
            if (l.flaeche[2] > 0.001 && x >= l.randabstand) {
                *area += l.flaeche[2];
                summe += l.flaeche[2] * l.randabstand;
            }
        }
    }
    if (std::fabs(*area) >= kTol) *position = summe / *area;
}
