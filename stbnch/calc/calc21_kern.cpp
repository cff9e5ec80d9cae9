// The biaxial calculation core: set-up, section values and the ultimate limit state of every
// force record on the solver's current section (design by levels of reinforcement groups, or the
// strain state or capacity of the given reinforcement), then the later stages.
#include "stbnch/calc/calc21_kern.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "stbnch/section/calc21_modell.h"
#include "material/ctools.h"
#include "juvlib/juv_heap.h"
#include "nad/nad_ec2.h"
#include "profiles/pluven_anfragen.h"

namespace {

// Near-zero bound for solver answers: a load factor at or below it counts as no solution, and
// forces or resultants that all lie below it in magnitude count as zero.
const double KLEIN = 1.1920928955078125e-7;
const char kQuelle[] = "calc_21";

// Working state of one call (static storage, cleared at the start).
struct Kern {
    Calc21Record* r;
    PluvenQuerschnitt* q;
    PluvenQuerschnittsgruppe** slots;
    // Decides the path through the safety concept: when set, the factor comes from
    // Calc_Sicherheitsbeiwert_21 or Stufen_Gamma and the second force set w[5..7] takes part;
    // otherwise the forces are factored once and the solver is asked with 1.0.
    bool alt;                 // old code with a global safety factor
    bool ec2;                 // EC2 or DIN-Fb 102
    double druckglied;        // relative eccentricity limit of a compression member
    // Both must be above zero before Ausmitte and Zentrisch run, since these divide by them;
    // Ausdehnung fills them first.
    double h, w;              // height and eccentricity width, cm
    int n;                    // reinforcement groups
    int robust;               // robustness mode: 1, 2 cracking moments, 3 compression members
    bool robust_saetze;       // the last four force records hold the cracking moments
    // Design level of each group: 0 keeps the start area, a positive value names the level in
    // which Stufe scales the group. Mindestbewehrung reads the values left by the last design.
    int32_t klassen[CALC21_MAX_GRUPPEN];
    double start[CALC21_MAX_GRUPPEN];    // cm²
    // Working areas. A design begins by copying start into them and Stufe multiplies them in
    // place, so without that copy a repeated design would build on the result of the one before.
    double flaeche[CALC21_MAX_GRUPPEN];  // cm²
    // Answer of the latest request made for the record. Ergebnis_Ablegen reads angle and strains
    // from it, so the last request written here has to be the one whose state belongs to the
    // result.
    PluvenRequestErgebnis a;
};
// The single working state: Calc_Kern_21 clears it on entry, so two calculations must not overlap
// in time.
Kern K;

// Null when the slot index falls outside the table or the slot is empty; callers that look into
// the group test for it, and Haken accepts it.
PluvenQuerschnittsgruppe* Stahlgruppe(const Kern& k, int i)
{
    const int s = k.r->Gruppe_Punktstahl + i;
    return s >= 0 && s < CALC21_MAX_SLOTS ? k.slots[s] : nullptr;
}

int Eintraege(const PluvenQuerschnittsgruppe* g)
{
    return g->art == PLUVEN_LINIEN ? Pluven_Count_Querschnittslinien(g) : Pluven_Count_Querschnittspunkte(g);
}

// The group carries the area (cm², spread over its unit entries); variable: scaled by the
// steel factor of request 4.
void Haken(PluvenQuerschnittsgruppe* g, double flaeche, bool variabel)
{
    if (!g) return;
    const int n = Eintraege(g);
    const PluvenGruppenHook h = {variabel ? 1 : 0, 0, n > 0 ? flaeche / n : 0.0};
    Pluven_Swap_Querschnittsgruppe_Hook(g, &h);
}

// Also takes back the variable mark that Stufe left on the groups of its level, so that a
// following request 2, 3 or 5 works on the final areas and not on those before the last scaling.
void Flaechen_Setzen(Kern& k, const double* flaeche)
{
    for (int i = 0; i < k.n; ++i) Haken(Stahlgruppe(k, i), flaeche[i], false);
}

// Three vanishing resultants are read as "no equilibrium found"; Dehnung and Abfrage rely on this
// and not on the return value of the request.
bool Null_Antwort(const PluvenRequestErgebnis& a)
{
    return std::fabs(a.werte[3]) < KLEIN && std::fabs(a.werte[4]) < KLEIN && std::fabs(a.werte[5]) < KLEIN;
}

// The first three values are forces for requests 2, 3 and 4, but an angle and two strain values
// for requests 1 and 5. Callers judge success from the values in the answer.
int Anfrage(int code, const double* F, double p3, double p4, double p5, PluvenRequestErgebnis* a)
{
    const double rec[6] = {F[0], F[1], F[2], p3, p4, p5};
    return Pluven_Query_Current_Querschnitt(code, rec, a);
}

// Request 4 with the groups of the level variable: 1 when it found a load factor.
int Stufe_Anfragen(Kern& k, const double* F, double grad_max, double gamma)
{
    double As = 0.0;
    for (int i = 0; i < k.n; ++i)
        if (Pluven_Get_Querschnittsgruppe_Hook(Stahlgruppe(k, i)).referenz) As += k.flaeche[i] * 0.0001;
    const double Ac = k.r->Betonflaeche;
    // Largest steel factor that keeps the variable groups within grad_max percent of the concrete:
    // with Ac = 0.18 m², 9 % and 10 cm² variable, 0.09 · 0.18 / 0.001 = 16.2. Line by line the
    // areas are in m², hence the 0.0001 above. Zero variable area gives 0.
    const double x_max = As > 0.0 ? grad_max / 100.0 * Ac / As : 0.0;
    Anfrage(4, F, gamma, 0.0, Ac > 0.0 ? x_max / (100.0 * Ac) : 0.0, &k.a);
    return k.a.werte[6] >= KLEIN;
}

// One level: request 4 (again with the upper limit 100 %, then with the forces raised in
// magnitude by 5/9); the steel factor scales the groups of the level. -1 no solution, 1 a group
// was cut at its maximum, 0 none.
int Stufe(Kern& k, int stufe, const double* F, double gamma, bool letzte, Calc21Ergebnis* e)
{
    bool dabei = false;
    for (int i = 0; i < k.n; ++i) {
        const bool variabel = k.klassen[i] == stufe;
        dabei = dabei || variabel;
        Haken(Stahlgruppe(k, i), k.flaeche[i], variabel);
    }
    if (!dabei) return 0;
    // The attempts stop at the first one that finds a load factor, and each attempt overwrites
    // k.a; the steel factor read further down therefore belongs to the attempt that succeeded.
    if (!Stufe_Anfragen(k, F, k.r->Bewehrungsgrad_Max, gamma) && !Stufe_Anfragen(k, F, 100.0, gamma)) {
        double erhoeht[3];
        Erhoehe_Calc21_Kraefte(F, erhoeht);
        if (!Stufe_Anfragen(k, erhoeht, 100.0, gamma)) {
            e->flags |= E21_KEINE_LOESUNG;
            return -1;
        }
    }
    const double x = k.a.werte[18];
    bool geschnitten = false;
    for (int i = 0; i < k.n; ++i) {
        if (k.klassen[i] != stufe) continue;
        // The factor multiplies the present area, so a group that starts at 0 stays at 0. Example:
        // 10 cm² with x = 2.5 gives 25; with As_max = 20 the group is cut to 20 and the level
        // returns 1, which calls for the next level.
        k.flaeche[i] *= x;
        const double As_max = k.r->Gruppen[i].As_max;
        if (k.flaeche[i] > As_max) {
            k.flaeche[i] = As_max;
            geschnitten = true;
            // A cut in a lower level is no finding yet, because the next level can supply the
            // missing steel; after the last level nothing follows that could.
            if (letzte) e->flags |= E21_HOECHST_LETZTE_STUFE;
        }
    }
    return geschnitten ? 1 : 0;
}

// Result 0 means that no group may be designed, which sends Stufen to Feste_Gruppen.
int Hoechste_Klasse(const Kern& k)
{
    int32_t s = 0;
    for (int i = 0; i < k.n; ++i) s = std::max(s, k.klassen[i]);
    return s;
}

// Every group fixed: nothing can be designed, the capacity of the fixed areas decides (request 3
// also gives the strain plane the results are stored from); false when they do not carry gamma
// times the forces.
bool Feste_Gruppen(Kern& k, const double* F, double gamma, Calc21Ergebnis* e)
{
    Flaechen_Setzen(k, k.flaeche);
    Anfrage(3, F, 0.0, 0.0, 0.0, &k.a);
    // Half a percent of shortfall is tolerated: for gamma 1.75 a capacity factor of 1.74125 is
    // enough. A gamma below 1 is raised to 1.
    if (k.a.werte[6] > KLEIN && k.a.werte[6] >= 0.995 * std::max(gamma, 1.0)) return true;
    e->flags |= E21_KEINE_LOESUNG;
    return false;
}

// All levels from the start areas; false when a level found no solution.
bool Stufen(Kern& k, const double* F, double gamma, Calc21Ergebnis* e)
{
    std::memcpy(k.flaeche, k.start, sizeof k.flaeche);
    const int stufen = Hoechste_Klasse(k);
    if (stufen == 0) return Feste_Gruppen(k, F, gamma, e);
    for (int s = 1; s <= stufen; ++s) {
        const int r = Stufe(k, s, F, gamma, s == stufen, e);
        if (r < 0) return false;
        // A level that has groups and needed no cut has settled the design; the loop ends and the
        // groups of higher levels keep their start areas.
        if (r == 0 && s > 0) {
            bool folgt = false;  // a level without groups hands on to the next
            for (int i = 0; i < k.n; ++i) folgt = folgt || k.klassen[i] == s;
            if (folgt) break;
        }
    }
    return true;
}

// Old code, levels without classification: the forces divided by gamma, gamma from the steel
// strain of the answer, at most 10 passes per level.
void Stufen_Gamma(Kern& k, const Calc21Schnittgroesse& kraft, double* gamma, Calc21Ergebnis* e)
{
    // All groups that may be designed move to level 1, so one common steel factor scales them
    // together.
    for (int i = 0; i < k.n; ++i) k.klassen[i] = k.klassen[i] > 0 ? 1 : 0;
    double g = *gamma;
    for (int pass = 0; pass < 10; ++pass) {
        // The solver is asked for g times these forces, therefore the second set, which carries
        // its own factor w[4], is divided by g beforehand. With g = 1.75, w[1] = -400, w[4] = 1
        // and w[5] = -70 the axial force is -440, and 1.75 · -440 = -770 = 1.75 · -400 - 70.
        const double F[3] = {kraft.w[1] + kraft.w[5] * kraft.w[4] / g, kraft.w[2] + kraft.w[6] * kraft.w[4] / g,
                             kraft.w[3] + kraft.w[7] * kraft.w[4] / g};
        if (!Stufen(k, F, g, e)) break;
        const double neu = Calc21_Gamma_Stahldehnung(k.a.werte[17]);
        // Finished when gamma changes by less than 0.001 between two passes. Without convergence
        // the value of the tenth pass is kept; when a design fails, the last gamma before it.
        const bool fertig = neu >= 1.75 && neu <= 2.1 && std::fabs(neu - g) < 0.001;
        g = neu;
        if (fertig) break;
    }
    *gamma = g;
    if (g < 1.0) e->flags |= E21_KEINE_LOESUNG;
}

// Extent of the section (step 4) and the polygon covers; false for a polygon out of shape.
bool Ausdehnung(Kern& k)
{
    Calc21Record* r = k.r;
    switch (r->Querschnittstyp) {
    case Q21_RECHTECK: k.h = r->Hoehe, k.w = r->Breite; return true;
    // The eccentricity width is the smaller of web and top flange, which makes the relative
    // eccentricity across the section larger and the compression member limit harder to meet.
    case Q21_PLATTENBALKEN: k.h = r->Hoehe, k.w = std::min(r->Breite, r->Flanschbreite_Oben); return true;
    case Q21_I: k.h = r->Hoehe, k.w = r->Breite; return true;
    default: break;
    }
    const PluvenQuerschnittsgruppe* b = r->Gruppe_Beton >= 0 && r->Gruppe_Beton < CALC21_MAX_SLOTS
                                            ? k.slots[r->Gruppe_Beton]
                                            : nullptr;
    if (!b) return false;
    // Inverted start boxes, so that the first node sets all four limits. If no steel node is
    // found, es keeps them, the covers become huge and the last part of the test below rejects the
    // section.
    PluvenExtents eb = {1e30, -1e30, 1e30, -1e30}, es = eb;
    auto nimm = [](PluvenExtents& e, const PluvenQuerschnittsknoten* n) {
        if (!n) return;
        e.y_min = std::min(e.y_min, n->y * 100.0), e.y_max = std::max(e.y_max, n->y * 100.0);
        e.z_min = std::min(e.z_min, n->z * 100.0), e.z_max = std::max(e.z_max, n->z * 100.0);
    };
    // The start node of each edge is enough, because on a closed outline the end of one edge is
    // the start of another. Steel lines are open, so both of their ends are taken.
    for (int j = 0; j < Pluven_Count_Querschnittsflaeche_Kanten(b); ++j)
        if (const PluvenQuerschnittskante* e = Pluven_Get_Querschnittsflaeche_Kante(b, j)) nimm(eb, e->anfang);
    for (int i = 0; i < k.n; ++i) {
        const PluvenQuerschnittsgruppe* g = Stahlgruppe(k, i);
        if (!g) continue;
        for (int j = 0; j < Pluven_Count_Querschnittspunkte(g); ++j)
            if (const PluvenPunktEintrag* p = Pluven_Get_Querschnittspunkt(g, j)) nimm(es, p->knoten);
        for (int j = 0; j < Pluven_Count_Querschnittslinien(g); ++j)
            if (const PluvenLinienEintrag* l = Pluven_Get_Querschnittslinie(g, j); l && l->kante) {
                nimm(es, l->kante->anfang);
                nimm(es, l->kante->ende);
            }
    }
    k.h = eb.z_max - eb.z_min;
    k.w = eb.y_max - eb.y_min;
    const double oben = es.z_min - eb.z_min, unten = eb.z_max - es.z_max;
    const double links = es.y_min - eb.y_min, rechts = eb.y_max - es.y_max;
    // The steel has to lie inside the bounding box of the concrete by at least 0.001 cm on all
    // four sides. A single bar or one row passes, since its box has extent 0 and not a negative
    // one.
    if (k.h < 0.001 || k.w < 0.001 || oben < 0.001 || unten < 0.001 || links < 0.001 || rechts < 0.001 ||
        k.h - oben - unten < -0.001 || k.w - links - rechts < -0.001)
        return false;
    r->Achsabstand_Oben = oben, r->Achsabstand_Unten = unten;
    r->Achsabstand_YM = links, r->Achsabstand_YP = rechts;
    return true;
}

bool Querschnittswerte(Kern& k)
{
    PluvenQuerschnittswerte w = {};
    if (!Pluven_Calc_Querschnittswerte(k.q, PLUVEN_WAHL_BETON, 0, &w)) return false;
    Calc21Record* r = k.r;
    r->Betonflaeche = w.A;
    r->Schwerpunkt_Y = w.u_s * 100.0;
    r->Schwerpunkt_Z = w.w_s * 100.0;
    // Parallel axis theorem: the solver's second moments refer to the origin and are moved to the
    // centroid, then scaled by 1e4. A rectangle 0.3 x 0.6 m with the origin at its top edge has
    // 0.0216 - 0.18 · 0.3² = 0.0054 m⁴, stored as 54. Area stays in m², the centroid is in cm.
    r->Traegheit_Y = (w.Iww - w.A * w.w_s * w.w_s) * 1e4;
    r->Traegheit_Z = (w.Iuu - w.A * w.u_s * w.u_s) * 1e4;
    return true;
}

// Section flags from the relative eccentricities (step 10).
void Ausmitte(const Kern& k, const double* F, double* ey, double* ez, Calc21Ergebnis* e)
{
    double rel;
    if (std::fabs(F[0]) > 0.001) {
        *ey = std::fabs(F[1] / F[0]) / k.h;
        *ez = std::fabs(F[2] / F[0]) / k.w;
        rel = 100.0 * std::sqrt(*ey * *ey + *ez * *ez);
    } else {
        *ey = std::fabs(F[1]) / k.h;
        *ez = std::fabs(F[2]) / k.w;
        // Without a noteworthy axial force the eccentricity is unbounded; the large value keeps
        // pure bending out of the branches for small eccentricity. The moments over the extents
        // still serve Modus for comparing the two directions.
        rel = 1000.0;
    }
    if (F[0] < -0.001 && rel < k.druckglied) {
        e->flags |= E21_DRUCKGLIED;
        e->flags2 |= 0x4;
    } else if (F[0] < -0.001 && rel < 10.0 * k.druckglied) {
        // Between the limit and ten times the limit the record is not a compression member for the
        // classification, yet this bit steers Mindestbewehrung to the column rule and away from
        // the bending rule.
        e->flags2 |= 0x4;
    } else if (F[0] > 0.001 && rel < 0.2) {
        e->flags |= E21_KLEINE_AUSMITTE_ZUG;
    }
}

// Classification mode of the record (step 11).
int Modus(const Kern& k, const double* F, double ey, double ez, Calc21Ergebnis* e)
{
    int m = k.r->Gruppen_Modus;
    if (e->flags & E21_DRUCKGLIED) {
        if (m != 0) e->flags |= E21_OHNE_KLASSEN_DRUCK;
        return m == 5 ? -1 : 0;
    }
    if (m < 1) return m;
    if (e->flags & E21_KLEINE_AUSMITTE_ZUG) {
        e->flags |= E21_OHNE_KLASSEN_ZUG;
        return m == 5 ? -1 : 0;
    }
    if (ey <= 0.001 && ez <= 0.001) return m;
    // Bending about both axes of similar size has no leading direction to sort by. With axial
    // force a ratio from 0.7 is enough: ey = 0.0010 and ez = 0.0008 give 0.8 and switch the
    // classification off.
    if (std::fabs(ey - ez) < 0.0001 ||
        (std::fabs(F[0]) > 0.001 && std::min(ey, ez) >= 0.7 * std::max(ey, ez))) {
        e->flags |= E21_ZWEIACHSIG;
        return 0;
    }
    if (k.r->Querschnittstyp == Q21_RECHTECK) {
        // On a rectangle a clearly leading direction overrides the mode of the record: 2 when the
        // moment F[2] dominates, 1 when F[1] does.
        if (ey < 0.3 * ez) return 2;
        if (ez < 0.3 * ey) return 1;
        if (std::fabs(F[0]) > 0.001 && (m == 1 || m == 2)) return 0;
        return m;
    }
    if (ez > ey && ey < 0.3 * ez) return 0;
    return m;
}

// Starts from the classes of the record each time, because the working classes may still hold
// those of the previous force record. The mode goes in by address, and Bemessen looks at it
// afterwards. Centimetre values are turned back into metres for the call.
void Klassen_Ordnen(Kern& k, const double* F, int* modus)
{
    const Calc21Record* r = k.r;
    for (int i = 0; i < k.n; ++i) k.klassen[i] = r->Gruppen[i].Klasse_Wirksam;
    Classify_Bewehrungsgruppen(r->Querschnittstyp, r->Bewehrungsanordnung, k.slots, r->Gruppe_Punktstahl,
                               r->Gruppe_Linienstahl, F[0], F[1], F[2], modus, k.n, k.klassen, r->Betonflaeche,
                               r->Traegheit_Y * 1e-4, r->Traegheit_Z * 1e-4, r->Schwerpunkt_Y * 0.01,
                               r->Schwerpunkt_Z * 0.01, nullptr);
}

// Whether a design that used classification is repeated without it (step 12).
bool Zweiter_Durchgang(const Kern& k, const Calc21Schnittgroesse& kraft, const double* F, int m,
                       const Calc21Ergebnis& e)
{
    // Has to come first: after a failed design no angle and strains were stored, and the tests
    // below read them.
    if (e.flags & (E21_NICHT_KONVERGIERT | E21_KEINE_LOESUNG | E21_FAKTOR_KLEIN)) return true;
    // Applies when gamma was left open. 1.75 is the smallest value of the strain rule, so a result
    // such as 1.75 · 0.996 = 1.743 shows that the areas fall short of it.
    if (k.alt && kraft.w[0] <= 0.001 && e.gamma < 1.749) return true;
    if (e.eps[2] > 0.0 && e.eps[3] > 2.0 * e.eps[2]) return true;
    if (k.r->Querschnittstyp != Q21_POLYGON && k.n >= 4) {
        // S is an equal share of the maximum reinforcement per group in cm²: 9 % of 0.18 m² over 4
        // groups is 40.5, so hi = 30.375 and lo = 10.125. Two full groups facing two nearly empty
        // ones mean a lopsided design.
        const double S = k.r->Bewehrungsgrad_Max * k.r->Betonflaeche / k.n * 100.0, hi = 0.75 * S, lo = 0.25 * S;
        const double* A = k.flaeche;
        auto paar = [&](int a, int b, int c, int d) {
            return (A[a] > hi && A[b] > hi && A[c] < lo && A[d] < lo) ||
                   (A[c] > hi && A[d] > hi && A[a] < lo && A[b] < lo);
        };
        if (m == 1 && paar(0, 1, 2, 3)) return true;
        if (m == 2 && paar(1, 2, 0, 3)) return true;
        if (m == 3) {
            int ueber = 0, unter = 0;
            for (int i = 0; i < 4; ++i) ueber += A[i] > hi, unter += A[i] < lo;
            if (ueber == 1 && unter == 3) return true;
        }
    }
    if (F[0] > 0.001) {
        // With axial tension the strain direction has to fit the signs of the moments; a
        // contradiction repeats the design. The ranges rely on the angle having been brought to 0
        // … 360 by Ergebnis_Ablegen.
        const double a = e.winkel;
        if ((a >= 0.0 && a <= 180.0 && F[1] < 0.0) || (a >= 180.0 && a <= 360.0 && F[1] > 0.0)) return true;
        if ((a >= 90.0 && a <= 270.0 && F[2] < 0.0) || ((a >= 270.0 || a <= 90.0) && F[2] > 0.0)) return true;
    }
    return false;
}

// Direction and extreme strains of the last answer, then the lever arm and depths (step 14).
int Ergebnis_Ablegen(Kern& k, const double* F, Calc21Ergebnis* e)
{
    for (int i = 0; i < k.n; ++i) e->As[i] = k.flaeche[i];
    if (F[0] == 0.0 && F[1] == 0.0 && F[2] == 0.0) {
        e->z = 1.0, e->x = 0.0, e->d = k.h;
        return K21_OK;
    }
    const double* a = k.a.werte;
    // Negative angles are shifted by a full turn, -30 becoming 330. Request 5 below still gets the
    // angle as the solver gave it.
    e->winkel = a[8] < 0.0 ? a[8] + 360.0 : a[8];
    e->eps[0] = a[15], e->eps[1] = a[14], e->eps[2] = a[17], e->eps[3] = a[16];
    Flaechen_Setzen(k, k.flaeche);
    // A separate answer keeps k.a, and with it the strain state of the record, untouched.
    PluvenRequestErgebnis r5 = {};
    const double rec[3] = {a[8], a[15], a[17]};
    Anfrage(5, rec, 0.0, 0.0, 0.0, &r5);
    if (r5.werte[9] == 0.0 && r5.werte[3] == 0.0 && r5.werte[6] == 0.0) return K21_RESULTANTEN;
    // Converts m to cm and replaces negative, vanishing or unreasonably large depths (above 100000
    // cm) by 0.
    auto cm = [](double m) { const double v = m * 100.0; return v < 0.001 || v > 100000.0 ? 0.0 : v; };
    e->z = cm(r5.werte[9]);
    e->x = cm(r5.werte[10]);
    e->d = cm(r5.werte[11]);
    return K21_OK;
}

// The design of one record (kind 0).
int Bemessen(Kern& k, const Calc21Schnittgroesse& kraft, double gamma, const double* F, Calc21Ergebnis* e)
{
    std::memcpy(k.flaeche, k.start, sizeof k.flaeche);
    if (F[0] == 0.0 && F[1] == 0.0 && F[2] == 0.0) return Ergebnis_Ablegen(k, F, e);
    double ey = 0.0, ez = 0.0;
    Ausmitte(k, F, &ey, &ez, e);
    int modus = Modus(k, F, ey, ez, e);
    Klassen_Ordnen(k, F, &modus);
    const bool klassiert = modus >= 1 && modus <= 4;
    e->gamma = gamma;
    bool nochmal = false;
    // F already contains the safety factors, hence the 1.0 here; passing gamma would apply it
    // twice.
    if (Stufen(k, F, 1.0, e)) {
        if (k.alt) {
            Flaechen_Setzen(k, k.flaeche);
            PluvenRequestErgebnis a = {};
            const int c = Calc_Sicherheitsbeiwert_21(&kraft, kraft.w[0], kraft.w[4], e, &a);
            if (c == 3) return K21_SICHERHEIT;
            if (c == 1 && klassiert) nochmal = true;
            else if (c == 2) e->flags |= E21_KEINE_LOESUNG;
            else if (c == 0) e->gamma *= a.werte[6];
        }
        const int r = Ergebnis_Ablegen(k, F, e);
        if (r != K21_OK) return r;
    } else {
        for (int i = 0; i < k.n; ++i) e->As[i] = k.flaeche[i];
    }
    if (klassiert && (nochmal || Zweiter_Durchgang(k, kraft, F, modus, *e))) {
        // Findings of the discarded first design are removed so that they do not cling to the
        // second; the flags on eccentricity and classification describe the forces and stay.
        const uint32_t behalten = e->flags & ~(E21_NICHT_KONVERGIERT | E21_KEINE_LOESUNG | E21_FAKTOR_KLEIN |
                                               E21_HOECHST_LETZTE_STUFE);
        e->flags = behalten;
        for (int i = 0; i < k.n; ++i) k.klassen[i] = k.klassen[i] > 0 ? 1 : 0;
        if (k.alt) {
            // A given safety factor is the start value of the iteration, otherwise 1.75.
            double g = kraft.w[0] > 0.001 ? kraft.w[0] : 1.75;
            Stufen_Gamma(k, kraft, &g, e);
            e->gamma = g;
        } else if (!Stufen(k, F, 1.0, e)) {
            // No strain state exists to store, so the result is limited to the areas reached so
            // far; Stufen has already set the flag for the missing solution.
            for (int i = 0; i < k.n; ++i) e->As[i] = k.flaeche[i];
            return K21_OK;
        }
        return Ergebnis_Ablegen(k, F, e);
    }
    return K21_OK;
}

// Kind 2: the strain state of the given areas.
int Dehnung(Kern& k, const Calc21Schnittgroesse& kraft, double gamma, const double* F, Calc21Ergebnis* e)
{
    std::memcpy(k.flaeche, k.start, sizeof k.flaeche);
    Flaechen_Setzen(k, k.flaeche);
    e->gamma = gamma;
    if (!k.alt) {
        Anfrage(2, F, 0.0, 0.0, 0.0, &k.a);
        if (Null_Antwort(k.a)) {
            // Forces right at the capacity can miss equilibrium by rounding; a second attempt with
            // 99.5 % of them is accepted before the record fails with K21_DEHNUNG.
            const double G[3] = {F[0] * 0.995, F[1] * 0.995, F[2] * 0.995};
            Anfrage(2, G, 0.0, 0.0, 0.0, &k.a);
            if (Null_Antwort(k.a)) return K21_DEHNUNG;
        }
    } else {
        // Under the old code the search for the safety factor leaves its last answer in k.a, and
        // Ergebnis_Ablegen takes the strain plane from there.
        const int c = Calc_Sicherheitsbeiwert_21(&kraft, kraft.w[0], kraft.w[4], e, &k.a);
        if (c == 3) return K21_SICHERHEIT;
        if (c == 1 || c == 2) e->flags |= E21_KEINE_LOESUNG;
        else e->gamma *= k.a.werte[6];
    }
    return Ergebnis_Ablegen(k, F, e);
}

// Kind 1: the capacity factor of the given areas.
int Tragfaehigkeit(Kern& k, const Calc21Schnittgroesse& kraft, double gamma, const double* F, Calc21Ergebnis* e)
{
    std::memcpy(k.flaeche, k.start, sizeof k.flaeche);
    Flaechen_Setzen(k, k.flaeche);
    e->gamma = gamma;
    if (k.alt) {
        const int c = Calc_Sicherheitsbeiwert_21(&kraft, kraft.w[0], kraft.w[4], e, &k.a);
        if (c == 3) return K21_SICHERHEIT;
    } else {
        Anfrage(3, F, 0.0, 0.0, 0.0, &k.a);
        // F is already factored, so 1 means fully used and 1.25 a reserve of 25 %. Values from
        // 0.995 pass without a flag.
        if (k.a.werte[6] <= KLEIN) e->flags |= E21_KEINE_LOESUNG;
        else if (k.a.werte[6] < 0.995) e->flags |= E21_FAKTOR_KLEIN;
    }
    e->t = k.a.werte[6];
    return Ergebnis_Ablegen(k, F, e);
}

// Kind 3: the strain plane of the query with its point values in two lists of at most 256.
int Abfrage(Kern& k)
{
    Calc21Record* r = k.r;
    for (int i = 0; i < k.n; ++i) Haken(Stahlgruppe(k, i), std::max(r->Gruppen[i].Startflaeche, 0.0) * 1e4, false);
    const double rec[3] = {r->Abfrage_Winkel, r->Abfrage_Y, r->Abfrage_Z};
    Anfrage(1, rec, r->Abfrage_Modus, 0.0, 0.0, &k.a);
    const double* a = k.a.werte;
    if (Null_Antwort(k.a) && a[12] == 0.0 && a[8] == 0.0) return K21_RESULTANTEN;
    r->Summenwerte[4] = a[3], r->Summenwerte[5] = a[4], r->Summenwerte[6] = a[5];
    r->Summenwerte[7] = a[8] < 0.0 ? a[8] + 360.0 : a[8];
    r->Summenwerte[8] = a[12];
    if (r->Abfrage_Modus < 0 || r->Abfrage_Modus > 3) return K21_OK;
    const int punkte = Count_Pluven_Auswertepunkte(k.q);
    // Guards the copy below: the buffers hold PLUVEN_MAX_AUSWERTEPUNKTE values whatever the number
    // of points.
    if (punkte < 0 || punkte > PLUVEN_MAX_AUSWERTEPUNKTE) return K21_RESULTANTEN;
    for (int l = 0; l < 2; ++l) {
        Calc21Feld& f = r->Kernfelder[l];
        // The record owns the lists. The old one is released and its count set to 0 before the
        // allocation, so a failed allocation leaves an empty list and not a stale count.
        Free_Calc21_Feld(&f.Daten);
        f.Anzahl = 0;
        f.Daten = JUVCalloc(kQuelle, __LINE__, __func__, PLUVEN_MAX_AUSWERTEPUNKTE, sizeof(double));
        if (!f.Daten) return K21_ALLGEMEIN;
        f.Anzahl = punkte;
        // The two blocks of the answer lie 256 values apart, at 22 and 278; the list with index 0
        // takes the rear one.
        std::memcpy(f.Daten, a + (l == 0 ? 278 : 22), punkte * sizeof(double));
    }
    return K21_OK;
}

// The cracking moments of the four appended force records (step 6).
void Rissmomente(Kern& k)
{
    Calc21Record* r = k.r;
    Calc21Schnittgroesse* s = Get_Calc21_Schnittgroessen(&r->Schnittgroessen);
    const int n = r->Schnittgroessen.Anzahl;
    if (!s || n < 4 || r->Materialien.Anzahl_Beton < 1) return;
    const double fctm = r->Materialien.Beton[0].Fctm, ys = r->Schwerpunkt_Y, zs = r->Schwerpunkt_Z;
    double y_min = -r->Breite / 2.0, y_max = r->Breite / 2.0, z_min = 0.0, z_max = k.h;
    if (r->Querschnittstyp == Q21_POLYGON) y_min = -k.w / 2.0, y_max = k.w / 2.0;
    // Cracking moment as tensile strength times section modulus; the 10 settles the units of the
    // record. With fctm = 2.9, I = 54 and 30 cm distance it is 2.9 · 54 / 30 · 10 = 52.2 kNm. The
    // sign follows the distance, and a distance of 0 gives 0.
    auto moment = [&](double I, double abstand) { return abstand != 0.0 ? fctm * I / abstand * 10.0 : 0.0; };
    // Starts at 1 so that the safety factor in w[0] survives.
    for (int i = n - 4; i < n; ++i)
        for (int j = 1; j < 12; ++j) s[i].w[j] = 0.0;
    s[n - 4].w[2] = moment(r->Traegheit_Y, z_max - zs);
    s[n - 3].w[3] = moment(r->Traegheit_Z, ys - y_min);
    s[n - 2].w[2] = moment(r->Traegheit_Y, z_min - zs);
    s[n - 1].w[3] = moment(r->Traegheit_Z, ys - y_max);
    if (r->Querschnittstyp == Q21_PLATTENBALKEN || r->Querschnittstyp == Q21_I) {
        // h · w³ / 12 of the rectangle h x w in the unit of the record: 8.33e-6 is 1e-4 / 12, so
        // 60 x 30 cm gives 13.5, that is 0.00135 m⁴.
        const double I = k.h * k.w * k.w * k.w * 8.333333333333334e-6;
        s[n - 3].w[3] = s[n - 1].w[3] = moment(I, ys - k.w / 2.0);
    }
    k.robust_saetze = true;
}

// The steel lines at the characteristic strength (symmetric bilinear) or back.
void Charakteristischer_Stahl(Kern& k, PluvenLinienParameter* alt, bool an)
{
    const MaterialSet& m = k.r->Materialien;
    for (int i = 0; i < k.n; ++i) {
        PluvenQuerschnittsgruppe* g = Stahlgruppe(k, i);
        if (!g) continue;
        if (!an) {
            Pluven_Swap_Gruppe_Linienparameter(g, &alt[i]);
            continue;
        }
        const MaterialKlasse& s = m.Stahl[std::min(i, m.Anzahl_Stahl - 1)];
        PluvenLinienParameter p = Pluven_Get_Gruppe_Linienparameter(g);
        // Multiplying by Gamma_S undoes the partial factor of the design strength, and the 1000
        // turns it into kN/m². The same 1000 makes the quotient a strain in per mille: 500000 /
        // 200000 = 2.5.
        const double fy = m.Gamma_S * 1000.0 * s.Fyd, ey = s.Es != 0.0 ? fy / s.Es : 0.0;
        p.betaD = p.betaZ = fy;
        p.epsD = -ey;
        p.epsZ = ey;
        p.exponent = 1.0;
        p.steigung = 0.0;
        alt[i] = Pluven_Swap_Gruppe_Linienparameter(g, &p);
    }
}

// Raises the groups that take part by the share of the missing area per entry over their start
// areas, so that the groups together reach As_min (step 16).
bool Verteilen(Kern& k, double As_min, bool (*nimmt_teil)(const Kern&, int), uint32_t flag, Calc21Ergebnis* e)
{
    double start = 0.0;
    int eintraege = 0;
    for (int i = 0; i < k.n; ++i) {
        start += k.start[i];
        if (nimmt_teil(k, i) && Stahlgruppe(k, i)) eintraege += Eintraege(Stahlgruppe(k, i));
    }
    const double fehlt = As_min - start;
    if (fehlt <= 0.0 || eintraege <= 0) return false;
    const double anteil = fehlt / eintraege;
    bool erhoeht = false;
    for (int i = 0; i < k.n; ++i) {
        if (!nimmt_teil(k, i) || !Stahlgruppe(k, i)) continue;
        const double mindest = k.start[i] + Eintraege(Stahlgruppe(k, i)) * anteil;
        if (e->As[i] < mindest) {
            e->As[i] = mindest;
            erhoeht = true;
        }
    }
    if (erhoeht) e->flags |= flag;
    return erhoeht;
}

bool Klasse_Positiv(const Kern& k, int i) { return k.klassen[i] > 0; }
bool Mit_Flaeche(const Kern& k, int i) { return k.flaeche[i] > 0.01; }

// Minimum reinforcement of compression members and in bending (step 16).
void Mindestbewehrung(Kern& k, const Calc21Schnittgroesse& kraft, Calc21Ergebnis* e)
{
    const Calc21Record* r = k.r;
    const MaterialSet& m = r->Materialien;
    if (k.robust <= 0 || m.Anzahl_Stahl < 1 || m.Anzahl_Beton < 1) return;
    const double N = kraft.w[1], fyd = m.Stahl[0].Fyd, Ac = r->Betonflaeche;
    if (fyd <= 0.0) return;
    bool flaeche = false;
    for (int i = 0; i < k.n; ++i) flaeche = flaeche || e->As[i] > 0.005;
    // Mode 1 also takes the column rule for compression without any designed steel, where the
    // eccentricity alone would not have shown a compression member.
    const bool druck = r->Bewehrung_Option == 2 || k.robust == 3 ||
                       (k.robust == 1 && ((e->flags2 & 0x4) || (N < -0.001 && !flaeche)));
    if (druck) {
        double As_min = 0.0;
        if ((m.Normkennung_EC2 || m.Normkennung_21) && m.Nad) {
            const bool fb = m.Normkennung_21 && !m.Normkennung_EC2;
            const double f = fb ? m.Nad->Faktor_As_min_Stuetze_Bruecke : m.Nad->Faktor_As_min_Stuetze;
            const double rho = fb ? m.Nad->Untergrenze_As_min_Stuetze_Bruecke : m.Nad->Untergrenze_As_min_Stuetze;
            const int form = fb ? m.Nad->Form_As_min_Stuetze_Bruecke : m.Nad->Form_As_min_Stuetze;
            // Form 1 makes the factor itself the area in cm²; otherwise the share of the axial
            // force counts. With factor 0.15, N = -1450 kN and fyd = 435 that is 5.0 cm², while a
            // lower limit of 0.003 on 0.18 m² gives 5.4 and governs.
            As_min = std::max(form == 1 ? f : f * std::fabs(N) * 10.0 / fyd, rho * Ac * 1e4);
        } else if (!m.Normkennung_EC2 && !m.Normkennung_21) {
            As_min = 0.15 * std::fabs(N) / fyd;
            if (m.Normkennung_Oenorm) As_min = std::max(As_min, 28.0 * Ac);
            if (m.Normkennung_Variante) As_min = std::max(As_min, 30.0 * Ac);
        }
        Verteilen(k, As_min, Klasse_Positiv, E21_MINDEST_DRUCKGLIED, e);
        return;
    }
    const bool biegung = r->Bewehrung_Option == 1 ||
                         ((k.robust == 1 || k.robust == 2) && !(e->flags2 & 0x4) && !(e->flags & E21_KLEINE_AUSMITTE_ZUG));
    if (!biegung) return;
    double As_min = 0.0;
    if (k.ec2 && m.Nad) {
        // The sign of the moment picks the edge whose cover reduces the effective depth.
        const double a_y = kraft.w[3] < 0.001 ? r->Achsabstand_YP : r->Achsabstand_YM;
        const double a_z = kraft.w[2] < 0.001 ? r->Achsabstand_Oben : r->Achsabstand_Unten;
        const double rho = std::max(m.Nad->Untergrenze_As_min_Balken, m.Nad->Faktor_As_min_Balken * m.Beton[0].Fctm / fyd);
        // Mean of the effective areas in both directions: h = 60, w = 30 and covers of 5 cm give
        // 0.5 · (60 · 25 + 55 · 30) = 1575 cm², with rho = 0.0013 about 2.05 cm².
        As_min = m.Nad->Form_As_min_Balken == 1 ? m.Nad->Faktor_As_min_Balken
                                                : rho * 0.5 * (k.h * (k.w - a_y) + (k.h - a_z) * k.w);
    } else if (m.Normkennung_Oenorm) {
        double rho = std::max(1.22 / fyd, 0.0028), faktor = 1.0;
        // Above a strength of 40 the ratio grows linearly up to 1.3 at 60, for example 1.15 at 50;
        // if the interpolation reports no value, 1.3 is used.
        if (m.Beton[0].Fck > 40.0 && !Interpolate_Linear_Checked(40.0, 1.0, 60.0, 1.3, m.Beton[0].Fck, &faktor))
            faktor = 1.3;
        rho *= faktor;
        As_min = rho * 0.5 * k.h * k.w;
    }
    if (As_min > 0.0) Verteilen(k, As_min, Mit_Flaeche, E21_MINDEST, e);
}

// Centric compression under DIN 1045-1: a concrete law with the peak strain -2.0 takes -2.2 for
// the record; the returned flag says whether the law was changed. The Eurocode limits the mean
// strain of a concentric section to εc2, and the annex block carries no switch that would allow
// more: under the Eurocode flags, as in the uniaxial core, the law stays.
bool Zentrisch(Kern& k, const double* F, PluvenLinienParameter* alt)
{
    const Calc21Record* r = k.r;
    const MaterialSet& m = r->Materialien;
    if (k.alt || m.Normkennung_Oenorm || m.Normkennung_EC2 || m.Normkennung_21 || m.Anzahl_Beton < 1 ||
        m.Beton[0].Leichtbeton)
        return false;
    // The axial force is tested first, which rules out a division by zero. As the quotient is m
    // over cm, 0.001 means an eccentricity of a tenth of the extent, 3 cm for h = 30 cm.
    if (!(F[0] < -0.001 && std::fabs(F[1] / F[0]) / k.h < 0.001 && std::fabs(F[2] / F[0]) / k.w < 0.001))
        return false;
    PluvenQuerschnittsgruppe* g = k.slots[r->Gruppe_Beton];
    if (!g) return false;
    PluvenLinienParameter p = Pluven_Get_Gruppe_Linienparameter(g);
    if (std::fabs(p.epsD + 2.0) > 0.001) return false;
    p.epsD = -2.2;
    *alt = Pluven_Swap_Gruppe_Linienparameter(g, &p);
    return true;
}

}  // namespace

// A group counts as reinforced when it may be designed (class not 0) or has a start area of at
// least 0.001 cm²; one such group is enough.
bool Is_Calc21_Unbewehrt(const Calc21Record* r)
{
    const int n = std::min(std::max(r->Gruppen_Anzahl, 0), static_cast<int>(CALC21_MAX_GRUPPEN));
    for (int i = 0; i < n; ++i)
        if (r->Gruppen[i].Klasse_Wirksam != 0 || std::max(r->Gruppen[i].Startflaeche, 0.0) * 1e4 >= 0.001) return false;
    return true;
}

// With areas, the array needs one value in cm² per group; with null, the groups go back to 1.0 per
// entry. The groups of displaced concrete, if there are any, get the same value as their steel
// group so that both stay in step.
void Set_Calc21_Haken(const Calc21Record* r, PluvenQuerschnittsgruppe** slots, const double* flaechen)
{
    if (!r || !slots) return;
    const PluvenGruppenHook einheit = {0, 0, 1.0};
    const int n = std::min(std::max(r->Gruppen_Anzahl, 0), static_cast<int>(CALC21_MAX_GRUPPEN));
    auto setzen = [&](int s, int i) {
        if (s < 0 || s >= CALC21_MAX_SLOTS || !slots[s]) return;
        if (flaechen) Haken(slots[s], flaechen[i], false);
        else Pluven_Swap_Querschnittsgruppe_Hook(slots[s], &einheit);
    };
    const int verdraengt = Get_Calc21_Verdraengt(r, n);
    for (int i = 0; i < n; ++i) {
        setzen(r->Gruppe_Punktstahl + i, i);
        if (verdraengt >= 0) setzen(verdraengt + i, i);
    }
}

void Reset_Calc21_Haken(const Calc21Record* r, PluvenQuerschnittsgruppe** slots) { Set_Calc21_Haken(r, slots, nullptr); }

// Signs are kept: the factor is 14/9, so -900 becomes -1400.
void Erhoehe_Calc21_Kraefte(const double* F, double* out)
{
    for (int i = 0; i < 3; ++i) out[i] = F[i] * (1.0 + 5.0 / 9.0);
}

// Linear from 2.1 at strain 0 to 1.75 at 3 per mille, constant outside: 1.5 per mille gives 1.925.
double Calc21_Gamma_Stahldehnung(double s)
{
    if (s < 0.0) return 2.1;
    if (s > 3.0) return 1.75;
    return 2.1 - 0.11666666666666665 * s;
}

// With a given gamma one pass is enough. Otherwise gamma and the steel strain are iterated: from
// 1.75 a strain of 1.0 gives 1.9833, then 1.05 gives 1.9775, a change below 0.009, and this value
// is stored. Returns 0 when the forces are carried, 1 without solution or convergence, 2 when the
// factor stays below 0.995.
int Calc_Sicherheitsbeiwert_21(const Calc21Schnittgroesse* k, double gamma, double faktor2, Calc21Ergebnis* e,
                               PluvenRequestErgebnis* a)
{
    double c = gamma > 0.001 ? gamma : 1.75;
    int pass = 0;
    for (;; ++pass) {
        if (pass == 10) {
            e->flags |= E21_NICHT_KONVERGIERT;
            return 1;
        }
        double F[3];
        for (int i = 0; i < 3; ++i) F[i] = c * k->w[1 + i] + faktor2 * k->w[5 + i];
        if (std::fabs(F[0]) < KLEIN && std::fabs(F[1]) < KLEIN && std::fabs(F[2]) < KLEIN) {
            // Without forces no capacity can be measured; the result is 0 with a load factor of 0,
            // which callers that multiply by it will see.
            a->werte[6] = 0.0;
            return 0;
        }
        Anfrage(3, F, 0.0, 0.0, 0.0, a);
        if (a->werte[6] <= KLEIN) {
            // The second attempt lowers just the axial force by half a percent; the moments keep
            // their full size.
            F[0] *= 0.995;
            Anfrage(3, F, 0.0, 0.0, 0.0, a);
            if (a->werte[6] <= KLEIN) {
                e->flags |= E21_KEINE_LOESUNG;
                return 1;
            }
        }
        if (gamma > 0.001) break;
        const double t = Calc21_Gamma_Stahldehnung(a->werte[17]);
        if (std::fabs(t - c) < 0.009) {
            e->gamma = t;
            break;
        }
        c = t;
    }
    if (a->werte[6] < 0.995) {
        e->flags |= E21_FAKTOR_KLEIN;
        return 2;
    }
    return 0;
}

// Order matters: extents and section values first, then the cracking moments built from them, then
// the force records, and at last the later stages on the reset groups. The first error code above
// 0 ends the calculation.
int Calc_Kern_21(Calc21Record* r, PluvenQuerschnitt* q, PluvenQuerschnittsgruppe** slots, FILE* fehler, int)
{
    if (!r || !q || !slots) return K21_ALLGEMEIN;
    Kern& k = K;
    std::memset(&k, 0, sizeof k);
    k.r = r, k.q = q, k.slots = slots;
    k.alt = r->Materialien.Normfamilie == 0;
    k.ec2 = r->Materialien.Normkennung_EC2 || r->Materialien.Normkennung_21;
    k.druckglied = k.ec2 ? 0.35 : 0.3;
    k.n = std::min(std::max(r->Gruppen_Anzahl, 0), static_cast<int>(CALC21_MAX_GRUPPEN));
    for (int i = 0; i < k.n; ++i) {
        k.klassen[i] = r->Gruppen[i].Klasse_Wirksam;
        k.start[i] = std::max(r->Gruppen[i].Startflaeche, 0.0) * 1e4;
    }
    if (!Ausdehnung(k)) return K21_ALLGEMEIN;
    if (!Querschnittswerte(k)) return K21_RESULTANTEN;
    // The cast cuts off decimals, so a value between 0.1 and 1 gives mode 0, which adds no minimum
    // reinforcement.
    if (!k.alt && r->Berechnungsart == B21_BEMESSUNG && !Is_Calc21_Unbewehrt(r) && r->Mindestbewehrung > 0.1)
        k.robust = static_cast<int>(r->Mindestbewehrung);
    // The entry appends the four records of the cracking moments only where the codes allow them.
    const MaterialSet& m = r->Materialien;
    if ((k.robust == 1 || k.robust == 2) && !m.Normkennung_Oenorm && !k.ec2) Rissmomente(k);
    PluvenLinienParameter stahl_alt[CALC21_MAX_GRUPPEN] = {};

    int code = K21_OK;
    if (r->Berechnungsart == B21_ABFRAGE) {
        code = Abfrage(k);
    } else if (r->Berechnungsart != B21_GEBRAUCH) {
        const Calc21Schnittgroesse* kraefte = Get_Calc21_Schnittgroessen(&r->Schnittgroessen);
        double kleinste = 1000000.0;
        for (int j = 0; code == K21_OK && kraefte && r->Ergebnisse && j < r->Schnittgroessen.Anzahl; ++j) {
            const Calc21Schnittgroesse& kraft = kraefte[j];
            Calc21Ergebnis* e = &r->Ergebnisse[j];
            const double gamma = kraft.w[0] > 0.001 ? kraft.w[0] : 1.75;
            double F[3];
            // The second force set with its factor w[4] enters under the old code; under the other
            // codes it is left out.
            for (int i = 0; i < 3; ++i) F[i] = gamma * kraft.w[1 + i] + (k.alt ? kraft.w[4] * kraft.w[5 + i] : 0.0);
            PluvenLinienParameter law = {};
            // Both changes of the material laws hold for this record alone. The body of the loop
            // has no early exit, so they are taken back further down even when the calculation of
            // the record fails.
            const bool zentrisch = Zentrisch(k, F, &law);
            const bool riss = k.robust_saetze && j >= r->Schnittgroessen.Anzahl - 4;
            if (riss) Charakteristischer_Stahl(k, stahl_alt, true);
            switch (r->Berechnungsart) {
            case B21_DEHNUNG: code = Dehnung(k, kraft, gamma, F, e); break;
            case B21_NACHWEIS:
                code = Tragfaehigkeit(k, kraft, gamma, F, e);
                if (e->t > 0.0) kleinste = std::min(kleinste, e->t);
                break;
            default:
                code = Bemessen(k, kraft, gamma, F, e);
                if (code == K21_OK) Mindestbewehrung(k, kraft, e);
                break;
            }
            if (riss) Charakteristischer_Stahl(k, stahl_alt, false);
            if (zentrisch) Pluven_Swap_Gruppe_Linienparameter(k.slots[r->Gruppe_Beton], &law);
            double summe = 0.0;
            for (int i = 0; i < k.n; ++i) {
                summe += e->As[i];
                // Envelope over the force records, which the sum after the loop is built from. If
                // one record needs 10 and 2 cm² and another 2 and 10, the total is 20 although
                // neither needs more than 12.
                r->Gruppenwerte[i][0] = std::max(r->Gruppenwerte[i][0], e->As[i]);
            }
            if (r->Betonflaeche > 0.0 && summe / (r->Betonflaeche * 1e4) * 100.0 > r->Bewehrungsgrad_Max - 0.001 &&
                r->Berechnungsart == B21_BEMESSUNG)
                e->flags |= E21_HOECHST;
        }
        if (r->Berechnungsart == B21_NACHWEIS)
            r->Summenwerte[SUMME21_TRAGFAEHIGKEIT] = kleinste >= 0.999 && kleinste < 1.0 ? 1.0 : kleinste;
        double summe = 0.0;
        for (int i = 0; i < k.n; ++i) summe += r->Gruppenwerte[i][0];
        r->Summenwerte[0] = summe;
    }
    // Stands before the check of the code so that the groups are back at their unit areas after a
    // failure too; the early returns above happen before any area was set.
    Reset_Calc21_Haken(r, slots);
    if (code != K21_OK) return code;
    if (r->Schubbemessung || r->Rissnachweis || r->Ermuedungsnachweis || r->Spannungsnachweis) {
        code = Calc_Kern_21_Gebrauch(r, q, slots, fehler);
        if (code != K21_OK) return code;
    }
    if (r->Brandbemessung || r->Brand_Tabellen) code = Calc_Kern_21_Brand(r, q, slots, fehler);
    return code;
}
