// Queries of the detailed model at points of wall lines: coordinate systems, angles, line
// shear values and the stresses of a point under a force vector.
#include <algorithm>
#include <cmath>

#include "dozuriro/thin_walled/dwqb_intern.h"

// Answers queries for single points and lines of the calculated model. Points and angles are first
// brought to absolute axes with the centroid, shear centre and principal angle held in
// Dwqb_Export. Factors are then taken from the section values or from the line results, and
// Calc_DWQB_Vergleichsspannung multiplies a filled DwqbPunktwerte record by a force vector. The
// extreme value queries walk the result tree under Dwqb_Wurzel with a callback per line, so the
// model has to be calculated first; without a tree they deliver zeros and still return 1.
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
        // An unknown system is reported by the return value only. The shift stays zero and the
        // outputs are still written, so callers that ignore the result get the point unchanged.
        result = 0;
    }
    if (out_y) *out_y = y + dy;
    if (out_z) *out_z = z + dz;
    return result;
}

// Type 1 counts the angle from the principal axes, so the principal angle is added. Other types
// pass the angle through, and the output is written even when the return value is 0.
int Transform_DWQB_Winkel(int type, double angle, double* out)
{
    const double a = type == 1 ? angle + Dwqb_Export.werte[DWQB_ALPHA] : angle;
    if (out) *out = a;
    return type == 0 || type == 1 ? 1 : 0;
}

// Delivers flows, not stresses, as the stress argument is 0. A line without a result gives five
// zeros and still returns 1.
int Calc_DWQB_Linie_Schubwerte(const DwqbLinie* line, double s, int angle_type, double angle,
                               double out[5])
{
    if (!line || !out) return 0;
    Calc_Linie_Schubfluss(line, s, angle_type == 1 ? 1 : 0, angle, 0, out);
    return 1;
}

// Passes 1 for stress, so the first three values come back divided by the wall thickness at s. A
// null line needs no test here because Calc_Linie_Schubfluss zeroes the output for it.
int Get_DWQB_Linie_Schubfluss(const DwqbLinie* line, double s, int mode, double angle,
                              double out[5])
{
    if (!out) return 0;
    Calc_Linie_Schubfluss(line, s, mode, angle, 1, out);
    return 1;
}

// The flag bits leave out groups of terms: 1 the axial force and bending, 2 shear and torsion, 4
// warping. Warping adds to both sigma and tau, even when bits 1 and 2 are set. For sigma = 100 and
// tau = 50 the third value is sqrt(10000 + 7500), about 132.3.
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

namespace {

// Axes of a normal-stress query.
struct Achsen {
    double y_ref, z_ref;  // absolute reference point of N
    double phi;           // requested axes from the principal axes
};

// Unknown system or angle codes still yield defined values, because both transforms write their
// outputs in that case too.
Achsen Make_Achsen(int system, double y_ref, double z_ref, int angle_type, double angle)
{
    Achsen a;
    Transform_DWQB_Punkt(system, y_ref, z_ref, &a.y_ref, &a.z_ref);
    double turned;
    Transform_DWQB_Winkel(angle_type, angle, &turned);
    // An angle of type 1 had the principal angle added just before, so the subtraction leaves the
    // given angle; a type 0 angle a becomes a - alpha.
    a.phi = turned - Dwqb_Export.werte[DWQB_ALPHA];
    return a;
}

void Normal_Factors(double y, double z, const Achsen& x, double out[3])
{
    const double* w = Dwqb_Export.werte;
    const double alpha = w[DWQB_ALPHA], c = std::cos(alpha), sn = std::sin(alpha);
    auto principal = [&](double py, double pz, double* u, double* v) {
        // Takes the offset from the centroid and turns it by alpha into the principal axes. The
        // point has to be absolute for this.
        const double dy = py - w[DWQB_YS], dz = pz - w[DWQB_ZS];
        *u = dy * c + dz * sn;
        *v = dz * c - dy * sn;
    };
    double u, v, ur, vr;
    principal(y, z, &u, &v);
    principal(x.y_ref, x.z_ref, &ur, &vr);
    const double f1 = v * Dwqb_Kehrwert(w[DWQB_I1]), f2 = -u * Dwqb_Kehrwert(w[DWQB_I2]);
    out[0] = Dwqb_Kehrwert(w[DWQB_A]) - vr * Dwqb_Kehrwert(w[DWQB_I1]) + ur * Dwqb_Kehrwert(w[DWQB_I2]);
    // Turns the two bending factors from the principal axes into the requested ones. At phi = 90
    // degrees out[1] becomes f2 and out[2] becomes -f1; at 0 the turn would change nothing.
    if (x.phi != 0.0) {
        const double cp = std::cos(x.phi), sp = std::sin(x.phi);
        out[1] = f1 * cp + f2 * sp;
        out[2] = -f1 * sp + f2 * cp;
    } else {
        out[1] = f1;
        out[2] = f2;
    }
}

struct NormalExtreme {
    Achsen achsen;
    double* lo;
    double* hi;
    // False until the first point has been entered; lo and hi hold no extreme before that.
    bool gesetzt;
};

// The first point sets both limits, so the initial zeros never count as values. Factors 0.2 and
// 0.5 give a minimum of 0.2, not 0.
void Widen(NormalExtreme* x, double y, double z)
{
    double f[3];
    Normal_Factors(y, z, x->achsen, f);
    for (int i = 0; i < 3; ++i) {
        x->lo[i] = x->gesetzt ? std::min(x->lo[i], f[i]) : f[i];
        x->hi[i] = x->gesetzt ? std::max(x->hi[i], f[i]) : f[i];
    }
    x->gesetzt = true;
}

// The bending factors are linear in y and z, so along a straight chord their extremes lie at its
// two ends.
int Chord_Point(double y1, double z1, double y2, double z2, double, double, void* user)
{
    Widen(static_cast<NormalExtreme*>(user), y1, z1);
    Widen(static_cast<NormalExtreme*>(user), y2, z2);
    return 1;
}

int Normalspannung_Extrem_Callback(DwqbLinie* line, int32_t kind, void* user)
{
    // The line is null when the visitor meets a nested group. Returning 1 skips the entry; 0 would
    // end the whole tree visit.
    if (!line || kind == DWQB_ERGEBNIS_OHNE_UMRISS) return 1;
    NormalExtreme* x = static_cast<NormalExtreme*>(user);
    for (const DwqbUmrissStueck& piece : line->umriss) {
        if (!Dwqb_Stueck_Gueltig(&piece)) continue;
        // On an arc the extreme can lie between the end points, so the arc is entered chord by
        // chord, while a straight piece needs only its ends.
        if (piece.flags & DWQB_STUECK_BOGEN) {
            For_Umriss_Segmente(&piece, -1, Chord_Point, x);
        } else {
            Widen(x, piece.y_a, piece.z_a);
            Widen(x, piece.y_b, piece.z_b);
        }
    }
    return 1;
}

int Torsion_Extremes(int system, double y, double z, int n, int normalise, double lo[5],
                     double hi[5])
{
    DwqbTorsionsExtreme x = {};
    x.n = n < 2 ? 11 : n;
    x.polModus = system;
    x.normieren = normalise;
    x.polY = y;
    x.polZ = z;
    DwqbBaumVisitor v = {};
    v.linie = Linie_Torsion_Extremwerte_Callback;
    // Slot 2 of benutzer is the one Visit_Body hands to the line callback.
    v.benutzer[2] = &x;
    Visit_Ergebnisbaum(&v);
    for (int i = 0; i < 5; ++i) {
        if (lo) lo[i] = x.minimum[i];
        if (hi) hi[i] = x.maximum[i];
    }
    return 1;
}

} // namespace

// The point y, z is absolute, while the reference point is given in the chosen system. Without a
// tree the factors stay zero and the call still succeeds.
int Calc_DWQB_Normalspannung_Faktoren(double y, double z, int system, double y_ref, double z_ref,
                                      int angle_type, double angle, double out[3])
{
    if (!out) return 0;
    out[0] = out[1] = out[2] = 0.0;
    if (!Dwqb_Wurzel) return 1;
    Normal_Factors(y, z, Make_Achsen(system, y_ref, z_ref, angle_type, angle), out);
    return 1;
}

int Get_DWQB_Linie_Torsion(const DwqbLinie* line, double s, int system, double y_pole,
                           double z_pole, double out[5])
{
    if (!out) return 0;
    Calc_Linie_Torsion(line, s, system, 0, y_pole, z_pole, out);
    return 1;
}

int Get_DWQB_Linie_Torsion_Schubmittelpunkt(const DwqbLinie* line, double s, double out[5])
{
    if (!out) return 0;
    // The second call repeats the query with the fourth argument 0 when the first returns 0; its
    // own result is not passed on.
    if (!Calc_Linie_Torsion(line, s, 2, 1, 0.0, 0.0, out)) Calc_Linie_Torsion(line, s, 2, 0, 0.0, 0.0, out);
    return 1;
}

int Get_DWQB_Normalspannung_Extremwerte(int system, double y, double z, int angle_type,
                                        double angle, double minima[3], double maxima[3])
{
    double lo[3] = {0, 0, 0}, hi[3] = {0, 0, 0};
    // The record points at the local arrays, so the visit has to finish before this function
    // returns. Either output array may be null.
    NormalExtreme x = {Make_Achsen(system, y, z, angle_type, angle), lo, hi, false};
    DwqbBaumVisitor v = {};
    v.linie = Normalspannung_Extrem_Callback;
    v.benutzer[2] = &x;
    Visit_Ergebnisbaum(&v);
    for (int i = 0; i < 3; ++i) {
        if (minima) minima[i] = lo[i];
        if (maxima) maxima[i] = hi[i];
    }
    return 1;
}

int Get_DWQB_Schubfluss_Extremwerte(int mode, double angle, int n, double minima[5],
                                    double maxima[5])
{
    return Get_Linien_Extremwerte(mode, n < 2 ? 11 : n, 0, angle, minima, maxima);
}

int Get_DWQB_Schubspannung_Extremwerte(int mode, double angle, int n, double minima[5],
                                       double maxima[5])
{
    return Get_Linien_Extremwerte(mode, n < 2 ? 11 : n, 1, angle, minima, maxima);
}

int Get_DWQB_Torsion_Extremwerte(int system, double y, double z, int n, double minima[5],
                                 double maxima[5])
{
    return Torsion_Extremes(system, y, z, n, 0, minima, maxima);
}

int Get_DWQB_Torsionsspannung_Extremwerte(int system, double y, double z, int n,
                                          double minima[5], double maxima[5])
{
    return Torsion_Extremes(system, y, z, n, 1, minima, maxima);
}

// Returns the counter reached within the line's own part. As 0 is also the answer for a line
// without an item, found tells the two cases apart.
int Get_DWQB_Linie_Position(int32_t id, int32_t* found)
{
    if (found) *found = 0;
    DwqbLinie* l = Find_DWQB_Linie(id);
    DwqbLinienErgebnis* r = l ? l->ergebnis : nullptr;
    const DwqbErgebnisGruppe* root = Dwqb_Wurzel;
    if (!r || !r->item || !root) return 0;
    for (int p = 0; p < root->kopf.anzahl; ++p) {
        DwqbErgebnisGruppe* part = reinterpret_cast<DwqbErgebnisGruppe*>(root->kinder[p]);
        // Each part owns a consecutive run of the common item array, so comparing addresses finds
        // the owner. With parts of 3 and 2 items, the item at index 4 belongs to the second.
        if (!part->items || r->item < part->items || r->item >= part->items + part->kopf.itemAnzahl)
            continue;
        DwqbItemPosition pos = {l, 0, 0};
        // The walk starts at the first item of the part with a zero counter and ends as soon as
        // Get_Item_Position returns 0.
        for (int i = 0; i < part->kopf.itemAnzahl; ++i)
            if (!Get_Item_Position(&part->items[i], &pos)) break;
        if (found) *found = 1;
        return pos.zaehler;
    }
    return 0;
}

int Calc_DWQB_Punktwerte(int32_t id, double y, double z, uint32_t flags, int system, double angle,
                         int angle_type, int moment_system, double pole_y, double pole_z,
                         DwqbPunktwerte* p)
{
    if (!p) return 0;
    const DwqbLinie* l = Find_DWQB_Linie(id);
    *p = DwqbPunktwerte{};
    p->flags = flags;
    p->linie = id;
    p->y = y;
    p->z = z;
    p->system = system;
    p->momentSystem = moment_system;
    p->winkel = angle;
    p->winkelArt = angle_type;
    p->gegebenY = y;
    p->gegebenZ = z;
    p->polGegebenY = pole_y;
    p->polGegebenZ = pole_z;
    Transform_DWQB_Punkt(system, y, z, &p->absolutY, &p->absolutZ);
    Transform_DWQB_Punkt(moment_system, pole_y, pole_z, &p->polY, &p->polZ);
    // The normal stress factors need only a point, so an unknown line is accepted when shear and
    // warping are both left out: flags 6 go on, flags 2 return 0. The given data are already
    // stored in either case.
    if (!l && (flags & 0x6) != 0x6) return 0;
    const DwqbLinienErgebnis* r = l ? l->ergebnis : nullptr;
    if (!(flags & 0x1) && !(r && r->kopf.art == DWQB_ERGEBNIS_OHNE_UMRISS)) {
        double f[3];
        // System 0 is passed because the pole is absolute by now; passing moment_system again
        // would shift it twice.
        Calc_DWQB_Normalspannung_Faktoren(p->absolutY, p->absolutZ, 0, p->polY, p->polZ, angle_type,
                                          angle, f);
        p->faktorN = f[0];
        p->faktorMy = f[1];
        p->faktorMz = f[2];
    }
    if (!l) return 1;
    const DwqbLinienGeometrie& g = l->form;
    double s = 0.0, e = 0.0;
    if (g.halber_winkel == 0.0) {
        Calc_Linien_Parameter(&g, p->absolutY, p->absolutZ, &s, &e);
        // s runs from -1 at the line's start to 1 at its end. A point beyond the wall is evaluated
        // at the nearest end or face, so s = 1.3 counts as 1.
        s = std::min(1.0, std::max(-1.0, s));
        e = std::min(1.0, std::max(-1.0, e));
    }
    p->s = s;
    p->e = e;
    p->halbeDicke = g.halbe_dicke + g.halbe_dicke_steigung * s;
    p->zweiDurchDicke = Dwqb_Kehrwert(p->halbeDicke);
    const uint32_t opt = Dwqb_Export.optionen;
    const double* given = Dwqb_Vorgaben;
    if (!(flags & 0x2)) {
        double q[5];
        Calc_Linie_Schubfluss(l, s, angle_type == 1 ? 1 : 0, angle, 1, q);
        p->faktorVy = q[0];
        p->faktorVz = q[1];
        // A given positive torsion constant takes precedence over the sum of the St. Venant and
        // Bredt parts.
        const double IT = (opt & DWQB_OPT_TORSION) && given[DWQB_IT] > 0.0
                              ? given[DWQB_IT]
                              : (Dwqb_Wurzel ? Dwqb_Wurzel->werte[DWQB_E_ST_VENANT] + Dwqb_Wurzel->werte[DWQB_E_BREDT] : 0.0);
        // Circulating part plus the open part across the wall (face e = +1 left).
        p->faktorT = q[2] - e * 2.0 * p->halbeDicke * Dwqb_Kehrwert(IT);
    }
    if (!(flags & 0x4)) {
        // With a given warping constant the first warping value is divided by it here. Otherwise
        // the values of the second call are used as delivered, and both factors stay zero when
        // that call returns 0.
        if ((opt & DWQB_OPT_WOELB) && given[DWQB_CM] > 0.0) {
            Calc_Linie_Torsion(l, s, 2, 0, 0.0, 0.0, p->woelb);
            p->faktorB = p->woelb[0] / given[DWQB_CM];
            p->faktorTw = p->woelb[3] * p->woelb[4];
        } else if (Calc_Linie_Torsion(l, s, 2, 1, 0.0, 0.0, p->woelb)) {
            p->faktorB = p->woelb[0];
            p->faktorTw = p->woelb[3];
        }
    }
    return 1;
}
