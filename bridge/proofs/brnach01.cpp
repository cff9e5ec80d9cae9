// Shared routines of the bridge proofs: solves with alternative settings, effective depth for
// shear, reduced shear force, the plane through three points and the governing principal
// tensile stress of a web with the levels, web centres, cut widths and static moments of a
// section.
#include "bridge/proofs/brnach01.h"

#include <cmath>

#include "bridge/proof_section/br_geometrie.h"
#include "bridge/proof_section/inpdaten.h"
#include "platform/msvcrt/msvcrt.h"

namespace {

// Absolute bound, not scaled to the quantity tested: Null applies it alike to angles, steel areas
// and slopes, and the plane interpolation to its determinant.
const double kTol = 1e-5;

// The order matters: the rows are tried from first to last, and the first with a non-zero answer
// ends the search, so a later row only serves solves that fail under those before it.
const PluvenSolverSettings kEinstellungen[3] = {
    {0.0, 0.0, 1.0, 0.0}, {0.5, 0.5, 0.0, 0.0}, {0.0, 0.0, 1.0, 1.0}};

bool Null(double x) { return std::fabs(x) < kTol; }

// Runs solve under each settings row until one answers non-zero; restores the caller's row.
template <typename F>
int Alternativ(F solve)
{
    // The solver reads its settings from shared state and not from an argument, so the caller's
    // row is kept here and put back on the one way out, after success and failure alike. The
    // result is 0 only when all three rows failed.
    PluvenSolverSettings alt;
    Pluven_Get_Solver_Settings(&alt);
    int r = 0;
    for (const PluvenSolverSettings& s : kEinstellungen) {
        Pluven_Set_Solver_Settings(&s);
        r = solve();
        if (r != 0) break;
    }
    Pluven_Set_Solver_Settings(&alt);
    return r;
}

// An index outside the layers of the three groups gives 0, so cal_d_Schub can ask for fixed layer
// numbers without first checking how many the section has.
double Lagenflaeche(const NachweisQuerschnitt& nq, int i)
{
    const int n = nq.anzLagen[0] + nq.anzLagen[1] + nq.anzLagen[2];
    return i >= 0 && i < n ? nq.lagen[i].flaeche[0] : 0.0;
}

double Lagenabstand(const NachweisQuerschnitt& nq, int i)
{
    const int n = nq.anzLagen[0] + nq.anzLagen[1] + nq.anzLagen[2];
    return i >= 0 && i < n ? nq.lagen[i].randabstand : 0.0;
}

}  // namespace

// Depends on the current inp->norm: norm 0 always takes variant 1, any other norm lets the section
// type of werte[0] choose. Set the norm before calling.
int Nachweis_Biegevariante(const InpDatensatz* inp)
{
    if (inp->norm == 0) return 1;
    return Get_Outline_Index(inp->querschnitt.werte[0].typ, 1);
}

// The angle is in radians. With a quarter turn My = 10, Mz = 0 becomes my = 0, mz = 10. Below the
// tolerance the moments pass through unchanged.
void Drehe_Momente(double winkel, double My, double Mz, double* my, double* mz)
{
    *my = My;
    *mz = Mz;
    if (Null(winkel)) return;
    *my = std::cos(winkel) * My - std::sin(winkel) * Mz;
    *mz = std::sin(winkel) * My + std::cos(winkel) * Mz;
}

int Pluven_Solve_Dehnungszustand_Alternativ(PluvenQuerschnitt* q, const PluvenResultanten* target,
                                            double faktor, const PluvenIterationsVorgabe* vorgabe,
                                            PluvenIterationsErgebnis* erg, int flags)
{
    return Alternativ([&] { return Pluven_Solve_Dehnungszustand(q, target, faktor, vorgabe, erg, flags); });
}

int Pluven_Solve_Gleichgewicht_Alternativ(PluvenQuerschnitt* q, const PluvenResultanten* target,
                                          double faktor, const PluvenIterationsVorgabe* vorgabe,
                                          PluvenGleichgewichtsErgebnis* erg, int flags)
{
    return Alternativ(
        [&] { return Pluven_Solve_Dehnungszustand_Retry(q, target, faktor, vorgabe, erg, flags); });
}

// The group only matters for the box section; the other types ignore it. A box group other than 0
// or 1 gives 0.
double cal_d_Schub(InpDatensatz* inp, int seite, int gruppe)
{
    const NachweisQuerschnitt& nq = inp->querschnitt;
    const NachweisWertesatz& w = nq.werte[0];
    const double h = w.hoehe;
    int a = 0, b = 0;
    switch (w.typ) {
    case QUERSCHNITT_KREISRING:
        // The ring is replaced by a square of equal area: an area of 0.64 gives a side of 0.8,
        // times 100 is 80, less the edge distance of layer 0.
        return std::sqrt(NW_A(w, 1)) * 100.0 - Lagenabstand(nq, 0);
    case QUERSCHNITT_HOHLKASTEN: {
        // The layer of each group that carries steel; a box without bars on that side takes its
        // first group's layer, as the other sections take their layers' edge distance.
        double d = 0.0;
        if (seite) {
            const int l = gruppe == 0 ? 10 : gruppe == 1 ? 9 : -1;
            // Group 0 falls back on layer 10's distance only when layer 9 is empty too. If layer 9
            // has steel, or group 1 has none, d stays 0.
            if (l >= 0 && !Null(Lagenflaeche(nq, l))) d = h - Lagenabstand(nq, l);
            else if (gruppe == 0 && Null(Lagenflaeche(nq, 9))) d = h - Lagenabstand(nq, 10);
        } else if (gruppe == 0 || gruppe == 1) {
            // Three neighbouring layers count as one: their areas are summed to see whether there
            // is steel, and the middle layer's edge distance stands for all three.
            auto flaeche = [&](int l0) { return Lagenflaeche(nq, l0) + Lagenflaeche(nq, l0 + 1) + Lagenflaeche(nq, l0 + 2); };
            const int l0 = gruppe == 0 ? 17 : 0;
            if (!Null(flaeche(l0))) d = h - Lagenabstand(nq, l0 + 1);
            else if (gruppe == 0 && Null(flaeche(0))) d = h - Lagenabstand(nq, 18);
        }
        return d;
    }
    case QUERSCHNITT_RECHTECK:
        a = seite ? 2 : 0, b = seite ? 5 : 4;
        break;
    case QUERSCHNITT_PLATTENBALKEN:
        a = seite ? 7 : 1, b = seite ? 13 : 12;
        break;
    case QUERSCHNITT_DOPPELT:
        a = seite ? 9 : 1, b = seite ? 17 : 16;
        break;
    default:
        break;
    }
    const double Aa = Lagenflaeche(nq, a), Ab = Lagenflaeche(nq, b);
    double f = Lagenabstand(nq, a);
    // Edge distance of the joint centroid of both layers: areas 30 at 9 and 10 at 5 give (50 +
    // 270) / 40 = 8, so h = 100 leaves 92. Without steel the distance of layer a remains, which
    // avoids dividing by zero.
    if (!Null(Aa + Ab)) f = (Ab * Lagenabstand(nq, b) + Aa * Lagenabstand(nq, a)) / (Aa + Ab);
    return h - f;
}

// The sign of M decides which slope acts on N. For V = 200, M = 100, z = 0.5, t1 = 0, t2 = 0.1, N
// = 0 the result is 200 - 200 * 0.1 = 180. A lever arm up to 0.01 drops the moment term but keeps
// that of N.
double Calc_Querkraft_Reduziert(double M, double V, double N, double z, double t1, double t2)
{
    if (Null(t1) && Null(t2)) return V;
    const double v = z > 0.01 ? V - M / z * (t2 - t1) : V;
    return M < 0.0 ? v + t1 * N : v - t2 * N;
}

// Points 0 to 2 span the plane, and s[3] is written only on return 0. Values 1, 3, 4 at (0,0),
// (1,0), (0,1) give b = 3, a = 2 and thus 6 at (1,1).
int Interpolate_Ebene_3Punkte(const double y[4], const double z[4], double s[4])
{
    const double dy1 = y[1] - y[0], dz1 = z[1] - z[0], ds1 = s[1] - s[0];
    const double dy2 = y[2] - y[0], dz2 = z[2] - z[0], ds2 = s[2] - s[0];
    const double det = dy1 * dz2 - dy2 * dz1;
    if (std::fabs(det) < kTol) return 1;
    // The slope a is found by dividing by dy1, so the first two points must differ in y even when
    // the three are not collinear.
    if (Null(dy1)) return 2;
    // s = s0 + a (y - y0) + b (z - z0)
    const double b = (dy1 * ds2 - dy2 * ds1) / det;
    const double a = (ds1 - b * dz1) / dy1;
    s[3] = s[0] + a * (y[3] - y[0]) + b * (z[3] - z[0]);
    return 0;
}

// The values s[0] to s[2] belong to outline points 0, 1 and `dritter`, while `ziel` indexes s, not
// the outline. Modus 0 keeps the smaller value, any other the larger; if no plane can be formed, s
// is unchanged.
void Update_Extremwert_Ebene(int modus, int ziel, int dritter, int auswertung, const double* y,
                             const double* z, double* s)
{
    const double py[4] = {y[0], y[1], y[dritter], y[auswertung]};
    const double pz[4] = {z[0], z[1], z[dritter], z[auswertung]};
    double ps[4] = {s[0], s[1], s[2], 0.0};
    if (Interpolate_Ebene_3Punkte(py, pz, ps) != 0) return;
    if (modus == 0 ? Br_Kleiner(ps[3], s[ziel]) : Br_Groesser(ps[3], s[ziel])) s[ziel] = ps[3];
}

void Update_Randspannung_Ebene(InpDatensatz* inp, int seite, int norm, int modus, double* s)
{
    // Must come before the variant is chosen, since Nachweis_Biegevariante reads it. The norm
    // stays set in the record after the return.
    inp->norm = norm;
    const NachweisQuerschnitt& nq = inp->querschnitt;
    const int v = Nachweis_Biegevariante(inp);
    const NachweisUmriss& u = nq.umriss[v];
    const int typ = nq.werte[v].typ;
    if (typ == QUERSCHNITT_PLATTENBALKEN) {
        if (seite == 0) Update_Extremwert_Ebene(modus, 0, 5, 9, u.y, u.z, s);
        if (seite == 1) Update_Extremwert_Ebene(modus, 1, 5, 2, u.y, u.z, s);
    } else if (typ == QUERSCHNITT_DOPPELT) {
        // Side 2, for instance, evaluates outline point 5 and updates s[6]; s therefore needs at
        // least eight entries for this section type.
        static const int punkt[4] = {11, 2, 5, 8}, ziel[4] = {0, 1, 6, 7};
        if (seite >= 0 && seite < 4) Update_Extremwert_Ebene(modus, ziel[seite], 6, punkt[seite], u.y, u.z, s);
    }
}

void Find_Max_Hauptzugspannung(const double* niveaus, double* sigma_1, const double* normal1,
                               const double* normal2, const double* tau, const double* breiten,
                               double tau_T, HauptzugMaximum* out, const double* S_y,
                               const double* S_z)
{
    *out = HauptzugMaximum{};
    out->sigma_1 = -1e20;
    for (int i = 0; i < BR_NIVEAUS; ++i) {
        // The two normal stresses add up, and s is half their sum, as in Mohr's circle. Normals 2
        // and 4 with shear parts 1 and 3 give s = 3, t = 4 and sigma_1 = 3 + 5 = 8. The shear
        // amounts are added without sign, so torsion always increases the result.
        const double s = (normal1[i] + normal2[i]) / 2.0;
        const double t = std::fabs(tau_T) + std::fabs(tau[i]);
        sigma_1[i] = s + std::sqrt(s * s + t * t);
        if (Br_Groesser(sigma_1[i], out->sigma_1)) {
            out->sigma_1 = sigma_1[i];
            out->normal1 = normal1[i];
            out->normal2 = normal2[i];
            out->S_y = S_y[i];
            out->S_z = S_z[i];
            out->tau_T = tau_T;
            out->niveau = niveaus[i];
            out->breite = breiten[i];
            out->tau = tau[i];
        }
    }
}

namespace {

// y of the horizontal line at z through the face a-b of the outline; false when parallel.
bool Flaechenschnitt(const NachweisUmriss& u, int a, int b, double z, double* y)
{
    if (a >= u.anzahl || b >= u.anzahl) return false;
    const double ly[2] = {0.0, 1.0}, lz[2] = {z, z};
    const double fy[2] = {u.y[a], u.y[b]}, fz[2] = {u.z[a], u.z[b]};
    double zz = z;
    return Intersect_Lines(y, &zz, ly, lz, fy, fz) == 1;
}

}  // namespace

// z is written for every level, but y[i] keeps the caller's value where the outline has too few
// points, a face is not cut or the type is not handled, so y should be preset.
void Calc_Stegmitte_Niveaus(InpDatensatz* inp, int v, double y[BR_NIVEAUS], double z[BR_NIVEAUS])
{
    const NachweisQuerschnitt& nq = inp->querschnitt;
    const NachweisUmriss& u = nq.umriss[v];
    const int typ = nq.werte[v].typ;
    const double H = nq.werte[v].hoehe;
    const double z_top = u.anzahl > 0 ? u.z[0] : 0.0;
    for (int i = 0; i < BR_NIVEAUS; ++i) {
        // Levels are H/30 apart: H = 1.5 and z_top = 0.6 give 0.9, then 0.85, and so on.
        z[i] = H - z_top - i * H / 30.0;
        switch (typ) {
        case QUERSCHNITT_RECHTECK:
            if (u.anzahl >= 2) y[i] = (u.y[0] + u.y[1]) / 2.0;
            break;
        case QUERSCHNITT_KREISRING:
            if (u.anzahl >= 1) y[i] = u.y[0];
            z[i] = -z[i];
            break;
        case QUERSCHNITT_PLATTENBALKEN:
        case QUERSCHNITT_DOPPELT: {
            // Web faces: T-beam 4-5 and 6-7 below the haunches, 3-4 and 7-8 above them;
            // I-section 3-4 and 9-10.
            int r[2] = {3, 4}, l[2] = {9, 10};
            if (typ == QUERSCHNITT_PLATTENBALKEN) {
                if (u.anzahl < 10) break;
                if (z[i] > u.z[4]) r[0] = 4, r[1] = 5; else r[0] = 3, r[1] = 4;
                if (z[i] > u.z[7]) l[0] = 6, l[1] = 7; else l[0] = 7, l[1] = 8;
            }
            double yr = 0.0, yl = 0.0;
            if (Flaechenschnitt(u, r[0], r[1], z[i], &yr) && Flaechenschnitt(u, l[0], l[1], z[i], &yl))
                y[i] = (yr + yl) / 2.0;
            break;
        }
        default:
            break;
        }
    }
}

void Calc_Schnittbreiten_Statische_Momente(int typ, const double* y, const double* z, double y_ref,
                                           double z_ref, const double niveaus[BR_NIVEAUS],
                                           double breiten[BR_NIVEAUS], double S_y[BR_NIVEAUS],
                                           double S_z[BR_NIVEAUS], double h, double d2)
{
    for (int i = 0; i < BR_NIVEAUS; ++i) {
        double a = 0.0, b = 0.0, yc = 0.0, zc = 0.0;
        if (typ == QUERSCHNITT_KREISRING) {
            double e = 0.0;
            Calc_Circle_Segment(h / 2.0, d2 / 2.0, niveaus[i], &a, &b, &e);
            yc = h / 2.0;
            zc = h / 2.0 - e;
        } else {
            double py[BR_GEO_MAX_PUNKTE], pz[BR_GEO_MAX_PUNKTE];
            const int n = Calc_Cut_Width(typ, niveaus[i], y, z, py, pz, &b);
            // Fewer than three points enclose no area, so both static moments become 0 while the
            // cut width is still stored.
            if (n >= 3) Calc_Polygon_Area_Centroid(py, pz, n, &yc, &zc, &a);
        }
        breiten[i] = b;
        // The moments carry a sign: an area of 0.2 with its centroid at 0.15 and z_ref = 0.6 gives
        // -0.09. The reference point must use the same axes as the centroid, which for the ring
        // are measured from the corner of its enclosing square.
        S_y[i] = a * (zc - z_ref);
        S_z[i] = a * (yc - y_ref);
    }
}
