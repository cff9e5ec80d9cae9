// Design requests of the nonlinear section model on its current section, the plain
// reinforced-concrete section builder and the strain-state solve for given forces. Forces come
// about the concrete centroid and are moved to the model origin before a solve; resultants go
// back to the centroid when they are reported.
#include "profiles/pluven_anfragen.h"

#include <cmath>

#include "itools/tool_strings.h"

namespace {

// Answers design requests on a reinforced-concrete section by finding a strain plane and writing
// what follows from it to fixed positions of the caller's array e. A request first checks its
// input, then takes the plane from a direction record or from an equilibrium solve, integrates it
// to resultants and reports these. Zustand_Eintragen is the common end of requests 1 to 4, while
// request 5 writes its own layout. One walk, Auswertepunkte, fixes the order of the evaluation
// points for counting, point values and edge search. Results are written step by step, so a return
// of 0 can leave e partly filled. The last part builds a section from a polygon and bars.
const double GRAD = 57.29577951308232;
// The stress block starts at 22 and has room for 256 points, so the strain block starts at 22 +
// 256 = 278. Changing PLUVEN_MAX_AUSWERTEPUNKTE means moving the second position too.
const int POS_SPANNUNG = 22, POS_DEHNUNG = 278;
const PluvenIterationsVorgabe VORGABE = {1e-6, 100, 0};

// Concrete area and centroid. The area serves only as a lower-limit test in Traglast_Hauptpfad;
// the coordinates shift moments between centroid and origin.
struct Schwerpunkt {
    double A, ys, zs;
};

int Beton_Schwerpunkt(PluvenQuerschnitt* q, Schwerpunkt* s)
{
    PluvenQuerschnittswerte w = {};
    // On failure *s keeps its old content, so callers have to test the return value before using
    // it.
    if (!Pluven_Calc_Querschnittswerte(q, PLUVEN_WAHL_BETON, 1, &w)) return 0;
    *s = Schwerpunkt{w.A, w.u_s, w.w_s};
    return 1;
}

// Forces about the centroid moved to the model origin.
PluvenResultanten Zum_Ursprung(const double* k, const Schwerpunkt& s)
{
    // Example: N = -100 and My = 10 about a centroid at zs = 0.2 give My = 10 - 20 = -10 about the
    // origin. Zum_Schwerpunkt is the inverse and leads back to 10, so the signs of both must
    // change together.
    return PluvenResultanten{k[0], k[1] + k[0] * s.zs, k[2] - k[0] * s.ys, 0.0};
}

// The start of a request on given forces: the concrete centroid into e[20], e[21] and the
// forces about the centroid moved to the model origin; false without a concrete centroid.
// A NaN or infinite force, direction or search value gives the solves nothing to balance:
// every request refuses it.
bool Anfrage_Beginn(PluvenQuerschnitt* q, const double* kraefte, double* e, Schwerpunkt* s,
                    PluvenResultanten* ziel)
{
    if (!All_Finite(kraefte, 3) || !Beton_Schwerpunkt(q, s)) return false;
    // The centroid is written before the solve and stays in e even when the request fails later.
    e[20] = s->ys;
    e[21] = s->zs;
    *ziel = Zum_Ursprung(kraefte, *s);
    return true;
}

// Resultants about the origin reported about the centroid, times f.
void Zum_Schwerpunkt(const PluvenResultanten& r, const Schwerpunkt& s, double f, double* e)
{
    // The moments are shifted with the unscaled N, and f is applied to the shifted value. Requests
    // 3 and 4 pass the reciprocal of the load factor here, which brings the resultants of the
    // scaled load back to the level of the given forces.
    e[3] = f * r.N;
    e[4] = f * (r.My - s.zs * r.N);
    e[5] = f * (r.Mz + s.ys * r.N);
}

// A load factor of 0 gives 0, so the reported resultants become 0 instead of infinite.
double Kehrwert(double lambda) { return lambda != 0.0 ? 1.0 / lambda : 0.0; }

PluvenDehnungszustand Ebene(const PluvenDehnungsvektor& v)
{
    return PluvenDehnungszustand{v.alpha, v.eps0, v.kappa};
}

// The four positions are written together or not at all. Traglast_Hauptpfad reads e[17] back right
// after this call to choose its safety factor.
int Extreme_Eintragen(PluvenQuerschnitt* q, const PluvenDehnungsvektor& v, double* e)
{
    PluvenExtremwerte x = {};
    if (!Pluven_Calc_Extreme_Dehnungen(q, &v, &x)) return 0;
    e[14] = x.stahl_min;
    e[15] = x.beton_min;
    e[16] = x.beton_max;
    e[17] = x.stahl_max;
    return 1;
}

// Direction, strain at the origin, extremes, neutral axis and point values of a state.
int Zustand_Eintragen(PluvenQuerschnitt* q, const PluvenDehnungsvektor& v, double* e)
{
    // The state carries its angle in radians while the result positions 8 and 9 are in degrees;
    // the sine and cosine elsewhere use the unconverted value.
    e[8] = v.alpha * GRAD;
    e[12] = v.eps0;
    if (!Extreme_Eintragen(q, v, e)) return 0;
    const PluvenDehnungszustand z = Ebene(v);
    PluvenNulllinie n = {};
    if (!Pluven_Calc_Nulllinie(q, &z, &n)) return 0;
    e[9] = n.alpha * GRAD;
    e[10] = n.y;
    e[11] = n.z;
    return Calc_Pluven_Punktwerte(q, &z, e);
}

// Calls f(group, y, z) at the nodes that knoten(j, out) gives for each of the m entries of a
// group; 0 on an empty list or a missing entry.
template <class Knoten, class F>
int Jeder_Eintrag(const PluvenQuerschnittsgruppe* g, int m, Knoten knoten, F& f)
{
    if (m <= 0) return 0;
    for (int j = 0; j < m; ++j) {
        // Both slots are cleared for each entry. Points and area edges fill only the first, lines
        // fill both, and an empty second slot is skipped below.
        const PluvenQuerschnittsknoten* k[2] = {nullptr, nullptr};
        if (!knoten(j, k)) return 0;
        for (const PluvenQuerschnittsknoten* x : k)
            if (x) f(g, x->y, x->z);
    }
    return 1;
}

// Calls f(group, y, z) for every evaluation point in order; 0 on a group of another kind, an
// empty entry list or a missing entry.
template <class F>
int Auswertepunkte(const PluvenQuerschnitt* q, F f)
{
    using Paar = const PluvenQuerschnittsknoten* [2];
    const int n = Pluven_Count_Querschnittsgruppen(q);
    for (int i = 0; i < n; ++i) {
        const PluvenQuerschnittsgruppe* g = Pluven_Get_Querschnittsgruppe(q, i);
        if (!g) return 0;
        int ok = 1;
        switch (g->art) {
        case PLUVEN_PUNKTE:
            ok = Jeder_Eintrag(g, Pluven_Count_Querschnittspunkte(g), [&](int j, Paar& k) {
                const PluvenPunktEintrag* p = Pluven_Get_Querschnittspunkt(g, j);
                // The assignment is also the test: an entry without a node yields false and ends
                // the whole walk with 0.
                return p && (k[0] = p->knoten);
            }, f);
            break;
        case PLUVEN_FLAECHE:
            ok = Jeder_Eintrag(g, Pluven_Count_Querschnittsflaeche_Kanten(g), [&](int j, Paar& k) {
                const PluvenQuerschnittskante* e = Pluven_Get_Querschnittsflaeche_Kante(g, j);
                // Only the start node is taken, because in a closed ring each corner is the start
                // of exactly one edge. A polygon of four edges therefore gives four points, not
                // eight.
                return e && (k[0] = e->anfang);
            }, f);
            break;
        case PLUVEN_LINIEN:
            ok = Jeder_Eintrag(g, Pluven_Count_Querschnittslinien(g), [&](int j, Paar& k) {
                const PluvenLinienEintrag* l = Pluven_Get_Querschnittslinie(g, j);
                // A line gives both of its end nodes, so a node shared by two lines appears twice;
                // three lines give six points.
                if (!l || !l->kante || !l->kante->anfang || !l->kante->ende) return false;
                k[0] = l->kante->anfang;
                k[1] = l->kante->ende;
                return true;
            }, f);
            break;
        case PLUVEN_KREIS: {
            if (!g->mitte) return 0;
            // The circle is replaced by 32 points on a slightly larger radius, chosen so that the
            // polygon through them has the area of the circle: 16 R² sin(phi) = 16 r² phi = pi r².
            // The enlargement is about 1.0032.
            double phi = 2.0 * M_PI / 32.0, R = g->radius * std::sqrt(phi / std::sin(phi));
            // A negative radius gives points at the same distance, walked in the opposite sense;
            // without the swap they would start on the other side of the centre.
            if (R < 0.0) {
                R = -R;
                phi = -phi;
            }
            for (int k = 0; k < 32; ++k)
                f(g, g->mitte->y + R * std::cos(k * phi), g->mitte->z + R * std::sin(k * phi));
            break;
        }
        default: return 0;
        }
        // Earlier points have already been passed to f when the walk stops here, so a caller that
        // writes in f should know beforehand that the walk succeeds.
        if (!ok) return 0;
    }
    return 1;
}

// Request 4 after the centroid: the scaled solve when the steel factor, the steel area and
// the concrete area allow it and the load factor exceeds the safety factor.
int Traglast_Hauptpfad(PluvenQuerschnitt* q, const PluvenResultanten& ziel, const double* suche,
                       const Schwerpunkt& s, double* e)
{
    const double s0 = suche[0], As = suche[2];
    // Written as a negated condition so that a NaN area is refused as well. suche[1] has no part
    // in this path; only the capacity search receives it.
    if (!(s0 >= 0.0001 && As > 0.0 && s.A >= 0.0001)) return 0;
    PluvenIterationsErgebnis it = {};
    // This first solve uses the full steel factor. It only supplies the load factor and the
    // strains from which the reduction is derived.
    if (!Pluven_Solve_Dehnungszustand(q, &ziel, s0, &VORGABE, &it, 0)) return 0;
    if (!Extreme_Eintragen(q, it.v, e)) return 0;
    // e[17] has just been filled by Extreme_Eintragen, so that call must stay ahead of this line.
    // A given safety factor of at least 0.0001 takes precedence over the strain-based one.
    const double gamma =
        suche[3] < 0.0001 ? Pluven_Sicherheitsbeiwert_Stahldehnung(e[17]) : suche[3];
    const double v = it.lastfaktor / gamma;
    // Without a reserve the steel cannot be reduced. The capacity request then turns to its
    // search, whereas Pluven_Calc_Bewehrungsfaktor reports failure.
    if (!(v > 1.0)) return 0;
    // Example: s0 = 1, load factor 2.625 and safety factor 1.75 give v = 1.5 and a reduced steel
    // factor of 0.667.
    const double s1 = s0 / v;
    it = PluvenIterationsErgebnis{};
    // The reduced steel changes the equilibrium, so the state is solved again. The load factor and
    // the strains reported come from this second solve, and Zustand_Eintragen overwrites the
    // extremes of the first.
    if (!Pluven_Solve_Dehnungszustand(q, &ziel, s1, &VORGABE, &it, 0)) return 0;
    e[6] = it.lastfaktor;
    e[18] = s1;
    PluvenResultanten r = {};
    if (!Pluven_Calc_Resultanten(q, &it.v, s1, &r)) return 0;
    Zum_Schwerpunkt(r, s, Kehrwert(it.lastfaktor), e);
    return Zustand_Eintragen(q, it.v, e);
}

// Requests 1 and 5: the plane of the direction through the two strains.
int Richtungszustand(PluvenQuerschnitt* q, const double* richtung, int modus, PluvenDehnungsvektor* v)
{
    // Tests q before anything else uses it; requests 1 and 5 depend on this call coming first, as
    // they have no null test of their own for q and richtung.
    if (!q || !richtung || !All_Finite(richtung, 3)) return 0;
    const PluvenRanddehnungen a = {richtung[0], richtung[1], richtung[2]};
    return Pluven_Calc_Dehnungszustand_Randdehnungen(q, &a, modus, v);
}

}  // namespace

double Pluven_Sicherheitsbeiwert_Stahldehnung(double eps_s_max)
{
    // 7/60 is 0.35/3, so the deduction reaches 0.35 at 3 mm/m. A strain of 1.2 deducts 0.14 and
    // gives 1.96.
    const double t = 7.0 / 60.0 * eps_s_max;
    if (t >= 0.35) return 1.75;
    if (t < 0.0) return 2.1;
    return 2.1 - t;
}

int Count_Pluven_Auswertepunkte(const PluvenQuerschnitt* q)
{
    int anzahl = 0;
    // A section without groups passes the walk and counts 0, which is distinct from the -1 of a
    // failed walk.
    if (!q || !Auswertepunkte(q, [&](const PluvenQuerschnittsgruppe*, double, double) { ++anzahl; })) return -1;
    return anzahl;
}

int Calc_Pluven_Punktwerte(PluvenQuerschnitt* q, const PluvenDehnungszustand* z, double* e)
{
    if (!q || !z || !e) return 0;
    const int anzahl = Count_Pluven_Auswertepunkte(q);
    // The count comes before the first write. With 257 points the last stress would fall on
    // position 278 and mix with the strains; a walk that would stop midway is also found out here.
    if (anzahl < 0 || anzahl > PLUVEN_MAX_AUSWERTEPUNKTE) return 0;
    int k = 0;
    return Auswertepunkte(q, [&](const PluvenQuerschnittsgruppe* g, double y, double zz) {
        double eps = 0.0, sigma = 0.0;
        Pluven_Calc_Punktdehnung(z, y, zz, &eps);
        // Stress comes from the stress-strain line of the point's own group, so concrete and steel
        // points each use their material.
        Pluven_Calc_Spannung(g->linie, eps, &sigma);
        e[POS_SPANNUNG + k] = sigma;
        e[POS_DEHNUNG + k] = eps;
        ++k;
    });
}

int Find_Pluven_Randpunkte(PluvenQuerschnitt* q, const PluvenDehnungszustand* z, double* e)
{
    if (!q || !z || !e) return 0;
    double kleinste = 1e10, groesste = -1e10;
    // 1e10 in a coordinate means that no point was found. It is passed on to e as it is, and
    // request 5 looks for it.
    double yc = 1e10, zc = 1e10, yt = 1e10, zt = 1e10;
    const int ok = Auswertepunkte(q, [&](const PluvenQuerschnittsgruppe* g, double y, double zz) {
        double eps = 0.0;
        Pluven_Calc_Punktdehnung(z, y, zz, &eps);
        if (g->art == PLUVEN_FLAECHE || g->art == PLUVEN_KREIS) {
            // The strict comparison keeps the first of several points with equal strain, so the
            // walk order decides ties. The same holds for the largest strain.
            if (eps < kleinste) kleinste = eps, yc = y, zc = zz;
        } else if (eps > groesste) {
            groesste = eps, yt = y, zt = zz;
        }
    });
    if (!ok) return 0;
    // A side without its kind of strain reports 0, 0: with strains of -3 to -1 only the
    // compression point is real. If the deciding strain is exactly 0, for example smallest 0 and
    // largest 5, no branch applies and e keeps what the caller had put there.
    if (kleinste < 0.0 && groesste > 0.0) {
        e[13] = yc, e[14] = zc, e[15] = yt, e[16] = zt;
    } else if (groesste < 0.0) {
        e[13] = yc, e[14] = zc, e[15] = 0.0, e[16] = 0.0;
    } else if (kleinste > 0.0) {
        e[13] = 0.0, e[14] = 0.0, e[15] = yt, e[16] = zt;
    }
    return 1;
}

int Pluven_Calc_Request_Richtung(PluvenQuerschnitt* q, const double* richtung, int modus, double* e)
{
    if (!e) return 0;
    PluvenDehnungsvektor v = {};
    Schwerpunkt s = {};
    PluvenResultanten r = {};
    if (!Richtungszustand(q, richtung, modus, &v)) return 0;
    // The direction fixes the strains completely, so no solve is needed. The resultants use steel
    // factor 1, and the positions of load factor and steel factor are left unwritten.
    if (!Pluven_Calc_Resultanten(q, &v, 1.0, &r) || !Beton_Schwerpunkt(q, &s)) return 0;
    e[20] = s.ys;
    e[21] = s.zs;
    Zum_Schwerpunkt(r, s, 1.0, e);
    return Zustand_Eintragen(q, v, e);
}

int Pluven_Calc_Request_Richtung_Resultanten(PluvenQuerschnitt* q, const double* richtung, int modus,
                                             double* e)
{
    if (!e) return 0;
    PluvenDehnungsvektor v = {};
    PluvenDruckZugResultanten dz = {};
    int ok = Richtungszustand(q, richtung, modus, &v) && Pluven_Calc_Druck_Zug_Resultanten(q, &v, 1.0, &dz);
    if (ok) {
        e[3] = dz.N_d, e[4] = dz.y_d, e[5] = dz.z_d;
        e[6] = dz.N_z, e[7] = dz.y_z, e[8] = dz.z_z;
        // The lever arm is the distance between the points of the two resultants and is 0 when one
        // of them is missing.
        e[9] = dz.N_d != 0.0 && dz.N_z != 0.0 ? std::hypot(dz.y_d - dz.y_z, dz.z_d - dz.z_z) : 0.0;
        if (dz.N_d != 0.0 || dz.N_z != 0.0) {
            const PluvenDehnungszustand z = Ebene(v);
            PluvenNulllinie n = {};
            // Positions 13 to 16 serve as scratch space. They are filled with the marker first, so
            // that edge points Find_Pluven_Randpunkte did not write or did not find are recognised
            // and fail the request.
            for (int i = 13; i <= 16; ++i) e[i] = 1e10;
            ok = Pluven_Calc_Nulllinie(q, &z, &n) && Find_Pluven_Randpunkte(q, &z, e);
            for (int i = 13; ok && i <= 16; ++i)
                if (e[i] == 1e10) ok = 0;
            if (ok) {
                // The depths are differences projected on (sin, -cos), the normal to the direction
                // n.alpha. With an angle of 0 they reduce to z differences: a compression point at
                // z = 0.3, an axis at 0.1 and a tension point at -0.25 give 0.2 and 0.55.
                const double sa = std::sin(n.alpha), ca = std::cos(n.alpha);
                e[10] = (n.y - e[13]) * sa - (n.z - e[14]) * ca;
                e[11] = (e[15] - e[13]) * sa - (e[16] - e[14]) * ca;
            }
        }
    }
    // The scratch positions are cleared on success and on failure, since request 5 reports nothing
    // there.
    for (int i = 13; i <= 16; ++i) e[i] = 0.0;
    return ok;
}

int Pluven_Calc_Request_Schnittgroessen(PluvenQuerschnitt* q, const double* kraefte, double* e)
{
    if (!q || !kraefte || !e) return 0;
    Schwerpunkt s = {};
    PluvenResultanten ziel = {};
    if (!Anfrage_Beginn(q, kraefte, e, &s, &ziel)) return 0;
    PluvenIterationsErgebnis it = {};
    if (!Pluven_Solve_Dehnungszustand(q, &ziel, 1.0, &VORGABE, &it, 0)) return 0;
    // The resultants come from the solve itself, so no second integration of the state is needed
    // here.
    Zum_Schwerpunkt(it.r, s, Kehrwert(it.lastfaktor), e);
    e[6] = it.lastfaktor;
    return Zustand_Eintragen(q, it.v, e);
}

int Pluven_Calc_Request_Schnittgroessen_Gerissen(PluvenQuerschnitt* q, const double* kraefte, double* e)
{
    if (!q || !kraefte || !e) return 0;
    Schwerpunkt s = {};
    PluvenResultanten ziel = {};
    if (!Anfrage_Beginn(q, kraefte, e, &s, &ziel)) return 0;
    PluvenGleichgewichtsErgebnis gl = {};
    if (!Pluven_Solve_Dehnungszustand_Retry(q, &ziel, 1.0, &VORGABE, &gl, 0)) return 0;
    PluvenDehnungsvektor v = gl.v;
    PluvenAusnutzung u = {};
    if (!Pluven_Calc_Grenzdehnungsausnutzung(q, &v, &u)) return 0;
    // Limit strains exceeded by less than a fifth get a second chance with the plain solve, which
    // has to carry more than 0.995 of the load. A utilisation of 1.1 is tried again, one of 1.2
    // fails at once.
    if (u.massgebend > 1.0) {
        if (u.massgebend >= 1.2) return 0;
        PluvenIterationsErgebnis it = {};
        if (!Pluven_Solve_Dehnungszustand(q, &ziel, 1.0, &VORGABE, &it, 0) || !(it.lastfaktor > 0.995))
            return 0;
        v = it.v;
    }
    PluvenResultanten r = {};
    if (!Pluven_Calc_Resultanten(q, &v, 1.0, &r)) return 0;
    Zum_Schwerpunkt(r, s, 1.0, e);
    return Zustand_Eintragen(q, v, e);
}

int Pluven_Calc_Request_Traglast(PluvenQuerschnitt* q, const double* kraefte, const double* suche, double* e)
{
    if (!q || !kraefte || !suche || !e || !All_Finite(suche, 4)) return 0;
    Schwerpunkt s = {};
    PluvenResultanten ziel = {};
    if (!Anfrage_Beginn(q, kraefte, e, &s, &ziel)) return 0;
    // A failed main path may have written some positions already; a successful search below writes
    // the same ones again.
    if (Traglast_Hauptpfad(q, ziel, suche, s, e)) return 1;
    PluvenIterationsErgebnis it = {};
    // Status bit 0x10 counts as failure even though the search itself returned success.
    if (!Pluven_Calc_Traglast(q, &ziel, suche, &VORGABE, &it) || (it.status & 0x10)) return 0;
    e[6] = it.lastfaktor;
    e[18] = it.traglastfaktor;
    PluvenResultanten r = {};
    if (!Pluven_Calc_Resultanten(q, &it.v, it.traglastfaktor, &r)) return 0;
    Zum_Schwerpunkt(r, s, Kehrwert(it.lastfaktor), e);
    return Zustand_Eintragen(q, it.v, e);
}

int Pluven_Calc_Bewehrungsfaktor(PluvenQuerschnitt* q, const double* kraefte, const double* suche,
                                 const double* schwerpunkt, double* e)
{
    if (!q || !kraefte || !suche || !schwerpunkt || !e || !All_Finite(kraefte, 3) || !All_Finite(suche, 4) ||
        !All_Finite(schwerpunkt, 3))
        return 0;
    const Schwerpunkt s = {schwerpunkt[0], schwerpunkt[1], schwerpunkt[2]};
    // The forces are taken as already related to the model origin, while Traglast_Hauptpfad still
    // reports the resultants about the caller's centroid. Forces about the centroid would need the
    // shift of Zum_Ursprung first.
    const PluvenResultanten ziel = {kraefte[0], kraefte[1], kraefte[2], 0.0};
    return Traglast_Hauptpfad(q, ziel, suche, s, e);
}

int Solve_Pluven_Dehnungszustand_Kraefte(PluvenQuerschnitt* q, const double* kraefte,
                                         PluvenDehnungsvektor* zustand)
{
    if (!q || !kraefte || !zustand || !All_Finite(kraefte, 3)) return 0;
    const PluvenResultanten ziel = {kraefte[0], kraefte[1], kraefte[2], 0.0};
    PluvenGleichgewichtsErgebnis gl = {};
    if (!Pluven_Solve_Dehnungszustand_Retry(q, &ziel, 1.0, &VORGABE, &gl, 0)) return 0;
    *zustand = gl.v;
    return 1;
}

namespace {

// An own copy of the line (or of the predefined line of the name), added to the section.
PluvenSpannungsdehnungslinie* Linie_Kopie(PluvenQuerschnitt* q, const PluvenSpannungsdehnungslinie* l,
                                          const char* vorgabe)
{
    if (!l) l = Pluven_Find_Predefined_Spannungsdehnungslinie(vorgabe);
    // The section works on a copy, so the caller's line or the predefined one stays untouched. If
    // adding fails the copy is freed here; after a successful add it is left to the section.
    PluvenSpannungsdehnungslinie* k = l ? Pluven_Clone_Spannungsdehnungslinie(l) : nullptr;
    if (k && !Pluven_Add_Spannungsdehnungslinie(q, k)) {
        Pluven_Free_Spannungsdehnungslinie(k);
        return nullptr;
    }
    return k;
}

PluvenQuerschnittsknoten* Neuer_Knoten(PluvenQuerschnitt* q, int32_t id, double y, double z)
{
    PluvenQuerschnittsknoten* k = Pluven_Create_Querschnittsknoten(id, y, z);
    if (k && !Pluven_Add_Querschnittsknoten(q, k)) {
        Pluven_Free_Querschnittsknoten(k);
        return nullptr;
    }
    return k;
}

PluvenQuerschnittsgruppe* Neue_Gruppe(PluvenQuerschnitt* q, PluvenQuerschnittsgruppe* g)
{
    // A null group passes straight through, which lets callers nest the create call and test once.
    if (g && !Pluven_Add_Querschnittsgruppe(q, g)) {
        Pluven_Free_Querschnittsgruppe(g);
        return nullptr;
    }
    return g;
}

int Randkante(PluvenQuerschnitt* q, PluvenQuerschnittsgruppe* g, int32_t id, PluvenQuerschnittsknoten* a,
              PluvenQuerschnittsknoten* b)
{
    PluvenQuerschnittskante* k = Pluven_Create_Querschnittskante(id, a, b, 0.0);
    if (!k) return 0;
    if (!Pluven_Add_Querschnittskante(q, k)) {
        Pluven_Free_Querschnittskante(k);
        return 0;
    }
    // The edge already belongs to the section at this point, so a failure here must not free it
    // separately.
    return Pluven_Add_Querschnittsflaeche_Kante(g, k);
}

int Aufbauen(PluvenQuerschnitt* q, int n, const double* ys, const double* zs, int m, const double* bar_ys,
             const double* bar_zs, const double* bar_areas, const PluvenSpannungsdehnungslinie* beton,
             const PluvenSpannungsdehnungslinie* stahl)
{
    PluvenSpannungsdehnungslinie* lb = Linie_Kopie(q, beton, "B25");
    PluvenSpannungsdehnungslinie* ls = Linie_Kopie(q, stahl, "BSt 500 SA");
    // Both lines are set up even if the section has no concrete or no bars. They come first
    // because the groups are created with a pointer to their line.
    if (!lb || !ls) return 0;
    if (n > 2) {
        PluvenQuerschnittsgruppe* g = Neue_Gruppe(q, Pluven_Create_Querschnittsflaeche(1, lb));
        PluvenQuerschnittsknoten* erster = g ? Neuer_Knoten(q, 1, ys[0], zs[0]) : nullptr;
        if (!erster) return 0;
        PluvenQuerschnittsknoten* vorher = erster;
        // Four points give edges 1 to 3 in this loop, and the edge after it closes the ring back
        // to the first node. That node is reused, so the ring has no doubled corner.
        for (int i = 2; i <= n; ++i) {
            PluvenQuerschnittsknoten* k = Neuer_Knoten(q, i, ys[i - 1], zs[i - 1]);
            if (!k || !Randkante(q, g, i - 1, vorher, k)) return 0;
            vorher = k;
        }
        if (!Randkante(q, g, n, vorher, erster)) return 0;
    }
    for (int i = 0; i < m; ++i) {
        PluvenQuerschnittsknoten* k = Neuer_Knoten(q, i + 1, bar_ys[i], bar_zs[i]);
        // Group id 1 is kept for the concrete area even when there is no polygon, so the first bar
        // has id 2 either way.
        PluvenQuerschnittsgruppe* g = k ? Neue_Gruppe(q, Pluven_Create_Querschnittspunktgruppe(i + 2, ls)) : nullptr;
        if (!g || !Pluven_Add_Querschnittspunkt(g, k, bar_areas[i])) return 0;
    }
    return 1;
}

}  // namespace

PluvenQuerschnitt* Build_Pluven_Stahlbetonquerschnitt(int32_t id, int n, const double* ys, const double* zs,
                                                      int m, const double* bar_ys, const double* bar_zs,
                                                      const double* bar_areas,
                                                      const PluvenSpannungsdehnungslinie* beton,
                                                      const PluvenSpannungsdehnungslinie* stahl)
{
    // A polygon needs its concrete line and bars need their steel line. Null is accepted only for
    // the part that is absent, and the predefined line then fills that place.
    if (n > 2 && (!ys || !zs || !beton || !All_Finite(ys, n) || !All_Finite(zs, n))) return nullptr;
    if (m > 0 && (!bar_ys || !bar_zs || !bar_areas || !stahl || !All_Finite(bar_ys, m) || !All_Finite(bar_zs, m) ||
                  !All_Finite(bar_areas, m)))
        return nullptr;
    PluvenQuerschnitt* q = Pluven_Create_Querschnitt(id, 0);
    if (!q) return nullptr;
    if (!Aufbauen(q, n, ys, zs, m, bar_ys, bar_zs, bar_areas, beton, stahl)) {
        // Aufbauen leaves a half-built section behind when it fails; it is given up here as a
        // whole.
        Pluven_Release_Querschnitt(q);
        return nullptr;
    }
    return q;
}
