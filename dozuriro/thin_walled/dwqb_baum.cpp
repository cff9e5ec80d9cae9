// The result tree of the detailed model: visitors, group totals, segment extents and lengths,
// and the extremes of the unit shear flows over all lines.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "dozuriro/thin_walled/dwqb_intern.h"

// Walks and sums the result tree whose root is held here, and evaluates the unit shear flows
// stored in its line results. The visitors call back per root, part, line and item, and a callback
// that returns 0 ends the walk. Sum_Gruppen_Werte and Sum_Gruppen_Woelbwerte carry line values up
// into the groups, the first clearing the sums below the warping values, the second adding to what
// is there. Get_Linien_Extremwerte joins both sides: it visits the lines and samples
// Calc_Linie_Schubfluss along each.
DwqbErgebnisGruppe* Dwqb_Wurzel = nullptr;

namespace {

// Groups and line results share the header as their start, so the kind in art decides which type
// the node is cast to. Every kind other than DWQB_GRUPPE is taken as a line result.
double* Values(DwqbErgebnisKopf* node)
{
    if (node->art == DWQB_GRUPPE) return reinterpret_cast<DwqbErgebnisGruppe*>(node)->werte;
    return reinterpret_cast<DwqbLinienErgebnis*>(node)->werte;
}

// Calls back in the order part start, lines, items, part end. A 0 from a callback returns at once,
// so the part end is not called for an aborted part.
int Visit_Body(DwqbErgebnisGruppe* part, const DwqbBaumVisitor* v)
{
    if (v->teilStart && !v->teilStart(part, v->benutzer[1])) return 0;
    if (v->linie) {
        for (int i = 0; i < part->kopf.anzahl; ++i) {
            DwqbErgebnisKopf* c = part->kinder ? part->kinder[i] : nullptr;
            if (!c) continue;
            // A nested group is reported with a null line and its kind, so line callbacks have to
            // cope with null.
            DwqbLinie* line = c->art == DWQB_GRUPPE ? nullptr
                                                    : reinterpret_cast<DwqbLinienErgebnis*>(c)->linie;
            if (!v->linie(line, c->art, v->benutzer[2])) return 0;
        }
    }
    if (v->item && part->items)
        for (int i = 0; i < part->kopf.itemAnzahl; ++i)
            if (!v->item(&part->items[i], v->benutzer[3])) return 0;
    if (v->teilEnde && !v->teilEnde(part, v->benutzer[1])) return 0;
    return 1;
}

} // namespace

// Returns 0 without a tree or after an abort, and then the root end callback is not reached.
int Visit_Ergebnisbaum(const DwqbBaumVisitor* v)
{
    DwqbErgebnisGruppe* root = Dwqb_Wurzel;
    if (!v || !root || root->kopf.art != DWQB_GRUPPE) return 0;
    if (v->wurzelStart && !v->wurzelStart(root, v->benutzer[0])) return 0;
    const bool parts = v->teilStart || v->linie || v->item || v->teilEnde;
    if (parts && root->kinder) {
        for (int i = 0; i < root->kopf.anzahl; ++i) {
            DwqbErgebnisKopf* c = root->kinder[i];
            // The root may hold groups only; a null or other child ends the visit with 0.
            if (!c || c->art != DWQB_GRUPPE) return 0;
            if (!Visit_Body(reinterpret_cast<DwqbErgebnisGruppe*>(c), v)) return 0;
        }
    }
    return v->wurzelEnde ? v->wurzelEnde(root, v->benutzer[0]) != 0 : 1;
}

// Gives null for nested groups and for results without a line, so callers can skip them with one
// test. The index i has to lie below part->kopf.anzahl.
DwqbLinienErgebnis* Dwqb_Teil_Linie(DwqbErgebnisGruppe* part, int i)
{
    DwqbErgebnisKopf* c = part && part->kinder ? part->kinder[i] : nullptr;
    if (!c || c->art == DWQB_GRUPPE) return nullptr;
    DwqbLinienErgebnis* r = reinterpret_cast<DwqbLinienErgebnis*>(c);
    return r->linie ? r : nullptr;
}

// Runs the part callbacks on one group alone; the root callbacks are not used.
int Visit_Teil(DwqbErgebnisGruppe* part, const DwqbBaumVisitor* v)
{
    if (!v || !part || part->kopf.art != DWQB_GRUPPE) return 0;
    return Visit_Body(part, v);
}

void Sum_Gruppen_Werte(DwqbErgebnisGruppe* g)
{
    if (!g || g->kopf.art != DWQB_GRUPPE) return;
    double* w = g->werte;
    std::fill(w, w + DWQB_E_WOELB, 0.0);
    bool extents = false;
    for (int i = 0; g->kinder && i < g->kopf.anzahl; ++i) {
        DwqbErgebnisKopf* c = g->kinder[i];
        if (!c) continue;
        // A nested group is summed before its values are read, so totals build from the lines
        // upwards.
        if (c->art == DWQB_GRUPPE) Sum_Gruppen_Werte(reinterpret_cast<DwqbErgebnisGruppe*>(c));
        const double* v = Values(c);
        // Lines without an outline add to the centre line sums but not to the outline moments or
        // the extents.
        const bool outline = c->art != DWQB_ERGEBNIS_OHNE_UMRISS;
        if (outline)
            for (int k = DWQB_E_UMRISS; k < DWQB_E_UMRISS + DWQB_MOMENTE; ++k) w[k] += v[k];
        for (int k = DWQB_E_MITTE; k < DWQB_E_WOELB; ++k) w[k] += v[k];
        if (!outline) continue;
        // The first child with an outline copies its extents, because the cleared zeros would
        // spoil the minima: children with YMIN 20 and 35 must give 20, not 0.
        if (!extents) {
            std::copy(v + DWQB_E_YMIN, v + DWQB_E_TMAX + 1, w + DWQB_E_YMIN);
            extents = true;
            continue;
        }
        for (int k : {DWQB_E_YMIN, DWQB_E_ZMIN, DWQB_E_TMIN}) w[k] = std::min(w[k], v[k]);
        for (int k : {DWQB_E_YMAX, DWQB_E_ZMAX, DWQB_E_TMAX}) w[k] = std::max(w[k], v[k]);
    }
}

// Nothing is cleared here, so the seven warping sums of the groups have to be zero beforehand; a
// second call would add the lines again.
DwqbErgebnisGruppe* Sum_Gruppen_Woelbwerte(DwqbErgebnisGruppe* g)
{
    if (!g || g->kopf.art != DWQB_GRUPPE) return nullptr;
    for (int i = 0; g->kinder && i < g->kopf.anzahl; ++i) {
        DwqbErgebnisKopf* c = g->kinder[i];
        if (!c) continue;
        if (c->art == DWQB_GRUPPE) Sum_Gruppen_Woelbwerte(reinterpret_cast<DwqbErgebnisGruppe*>(c));
        const double* v = Values(c);
        for (int k = DWQB_E_WOELB; k < DWQB_E_WOELB + 7; ++k) g->werte[k] += v[k];
    }
    return g;
}

void Add_Segment_Ausdehnung(DwqbAusdehnungKontext* c, double y1, double z1, double y2, double z2)
{
    if (!c || !c->ziel) return;
    double* x = c->ziel;
    for (int end = 0; end < 2; ++end) {
        const double dy = (end ? y2 : y1) - c->y0, dz = (end ? z2 : z1) - c->z0;
        // Projections on u and v, then y and z, turned if asked for. They are stored as minimum
        // and maximum pairs, so projections 3 and -2 on u give x[0] = -2 and x[1] = 3.
        const double p[4] = {dy * c->u[0] + dz * c->u[1], dy * c->v[0] + dz * c->v[1],
                             c->drehen ? dy * c->cos_w - dz * c->sin_w : dy,
                             c->drehen ? dz * c->cos_w + dy * c->sin_w : dz};
        for (int k = 0; k < 4; ++k) {
            if (!c->gesetzt) {
                x[2 * k] = x[2 * k + 1] = p[k];
            } else {
                x[2 * k] = std::min(x[2 * k], p[k]);
                x[2 * k + 1] = std::max(x[2 * k + 1], p[k]);
            }
        }
        // Set only after all four projections of the first point are stored; set earlier, the
        // later pairs would be compared with values never entered.
        c->gesetzt = 1;
    }
}

int Segment_Ausdehnung_Callback(double y1, double z1, double y2, double z2, double, double,
                                void* context)
{
    Add_Segment_Ausdehnung(static_cast<DwqbAusdehnungKontext*>(context), y1, z1, y2, z2);
    return 1;
}

// Adds chord lengths, so an arc counts with the length of its polygon.
int Segment_Laenge_Callback(double y1, double z1, double y2, double z2, double, double, void* sum)
{
    if (sum) *static_cast<double*>(sum) += std::hypot(y2 - y1, z2 - z1);
    return 1;
}

// Polynomial of fifth degree through six stations: the straight line between the end values plus
// deviations at the four inner ones. The factor 1 - s2 removes the deviations at both ends. At s =
// 0.6 only d[3] survives, with weight 1, and the value is 0.2 start + 0.8 end + d[3].
double Dwqb_Sechs_Punkte_Wert(const double v[DWQB_FLUSS_WERTE], double s)
{
    const double* d = v + DWQB_F_ABWEICHUNG;  // at -0.6, -0.2, 0.2, 0.6
    const double s2 = s * s;
    return ((1.0 - s) * v[DWQB_F_ANFANG] + (1.0 + s) * v[DWQB_F_ENDE]) / 2.0 +
           (1.0 - s2) * (-4.069010416666667 * (0.04 - s2) * ((s + 0.6) * d[3] + (0.6 - s) * d[0]) +
                         8.138020833333336 * (0.36 - s2) * ((s + 0.2) * d[2] + (0.2 - s) * d[1]));
}

void Calc_Linie_Schubfluss(const DwqbLinie* line, double s, int mode, double angle, int stress,
                           double q[5])
{
    for (int i = 0; i < 5; ++i) q[i] = 0.0;
    const DwqbLinienErgebnis* r = line ? line->ergebnis : nullptr;
    if (!r) return;
    // Linear wall thickness: t1 = 8 and t2 = 12 give 11 at s = 0.5.
    const double t = ((1.0 + s) * line->t2 + (1.0 - s) * line->t1) / 2.0;
    const double inv = t != 0.0 ? 1.0 / t : 0.0;
    const double qy = Dwqb_Sechs_Punkte_Wert(r->fluss[DWQB_FLUSS_QY], s);
    const double qz = Dwqb_Sechs_Punkte_Wert(r->fluss[DWQB_FLUSS_QZ], s);
    // Mode 1 counts the angle from the principal axes; other modes count it from y.
    const double a = angle + (mode == 1 ? Dwqb_Export.werte[DWQB_ALPHA] : 0.0);
    q[0] = qy * std::cos(a) + qz * std::sin(a);
    q[1] = qz * std::cos(a) - qy * std::sin(a);
    q[2] = r->linienWerte[DWQB_L_TORSION];
    // Only the two shear force values and the circulating torsion value become stresses. q[4] is
    // 1/t in both cases, so a caller can recover t from it.
    if (stress)
        for (int i = 0; i < 3; ++i) q[i] *= inv;
    const double T = Dwqb_Wurzel ? Dwqb_Wurzel->werte[DWQB_E_ST_VENANT] + Dwqb_Wurzel->werte[DWQB_E_BREDT] : 0.0;
    const double len = line->form.laenge;
    // As a stress this is t/T, as a flow the line's own torsion share over T and its length. It
    // stays zero while the section has no torsion constant.
    if (T > 0.0)
        q[3] = stress ? t / T : (len != 0.0 ? r->werte[DWQB_E_TORSION_LINIE] / (T * len) : 0.0);
    q[4] = inv;
}

namespace {

struct Extremwerte {
    int mode, n, stress;
    double angle;
    double* lo;
    double* hi;
    bool set;
};

int Extreme_Line(DwqbLinie* line, int32_t, void* user)
{
    Extremwerte* x = static_cast<Extremwerte*>(user);
    for (int k = 0; k < x->n; ++k) {
        double q[5];
        // Stations run evenly from -1 to 1, which needs n of at least 2 as n - 1 divides. With n =
        // 11 the step is 0.2.
        Calc_Linie_Schubfluss(line, -1.0 + 2.0 * k / (x->n - 1), x->mode, x->angle, x->stress, q);
        for (int i = 0; i < 5; ++i) {
            x->lo[i] = x->set ? std::min(x->lo[i], q[i]) : q[i];
            x->hi[i] = x->set ? std::max(x->hi[i], q[i]) : q[i];
        }
        x->set = true;
    }
    return 1;
}

} // namespace

int Get_Linien_Extremwerte(int mode, int n, int stress, double angle, double minima[5],
                           double maxima[5])
{
    double lo[5] = {0, 0, 0, 0, 0}, hi[5] = {0, 0, 0, 0, 0};
    // Fewer than two stations are replaced by 11, which keeps the division in Extreme_Line valid.
    Extremwerte x = {mode, n < 2 ? 11 : n, stress, angle, lo, hi, false};
    DwqbBaumVisitor v = {};
    v.linie = Extreme_Line;
    v.benutzer[2] = &x;
    Visit_Ergebnisbaum(&v);
    for (int i = 0; i < 5; ++i) {
        if (minima) minima[i] = lo[i];
        if (maxima) maxima[i] = hi[i];
    }
    return 1;
}
