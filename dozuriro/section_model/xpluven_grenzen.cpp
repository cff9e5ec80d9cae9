// Extreme strains of the concrete and steel groups, limit-strain utilisation, and the failure
// states of the strain domains 0 (uniform compression) to 33 (uniform tension). Only the group
// extents and the effective planes are read; no stress is integrated here.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "juvlib/juv_ptrarray.h"
#include "dozuriro/section_model/xpluven.h"
#include "dozuriro/section_model/xpluven_intern.h"

namespace {

// Material of a group taking part here: 1 concrete, 2 steel, else 0.
int Material(const PluvenQuerschnittsgruppe* g)
{
    const int art = g ? Pluven_Material_Art(g->linie) : 0;
    return art == PLUVEN_BETON || art == PLUVEN_STAHL ? art : 0;
}

// The current coordinate u of the nodes.
struct Aktuell {
    double operator()(const PluvenQuerschnittsknoten* k) const { return k->y_akt; }
};
// A linear function c (y - y0) + s (z - z0) of the given coordinates of the nodes.
struct Projektion {
    double c, s, y0, z0;
    double operator()(const PluvenQuerschnittsknoten* k) const { return c * (k->y - y0) + s * (k->z - z0); }
};

// Every node of the group's entries in the order of the entries, null nodes included (a
// circle has none here).
template <class F>
inline __attribute__((always_inline)) void Knoten_Besuchen(const PluvenQuerschnittsgruppe* g, F&& besuche)
{
    int n;
    void* const* eintraege = Pluven_Eintraege(g->eintraege, &n);
    if (g->art == PLUVEN_PUNKTE) {
        for (int i = 0; i < n; ++i)
            if (eintraege[i]) besuche(static_cast<const PluvenPunktEintrag*>(eintraege[i])->knoten);
    } else if (g->art == PLUVEN_FLAECHE) {
        for (int i = 0; i < n; ++i) {
            const PluvenQuerschnittskante* e = static_cast<const PluvenQuerschnittskante*>(eintraege[i]);
            if (!e) continue;
            besuche(e->anfang);
            besuche(e->ende);
        }
    } else {
        for (int i = 0; i < n; ++i) {
            const PluvenLinienEintrag* le = static_cast<const PluvenLinienEintrag*>(eintraege[i]);
            const PluvenQuerschnittskante* e = le ? le->kante : nullptr;
            if (!e) continue;
            besuche(e->anfang);
            besuche(e->ende);
        }
    }
}

// Extent of a group along u (the coordinate `u` gives); 0 when it has none (no entries, a
// hole). Every node of the group's entries counts, in the order of the entries.
template <class U = Aktuell>
inline __attribute__((always_inline)) int Ausdehnung(const PluvenQuerschnittsgruppe* g, double* lo, double* hi,
                                                    const U& koordinate = U())
{
    if (g->art == PLUVEN_KREIS) {
        if (!g->mitte || g->radius < 0.0) return 0;
        const double m = koordinate(g->mitte);
        *lo = m - g->radius;
        *hi = m + g->radius;
        return 1;
    }
    int gefunden = 0;
    double l = 0.0, h = 0.0;
    Knoten_Besuchen(g, [&](const PluvenQuerschnittsknoten* k) {
        if (!k) return;
        const double u = koordinate(k);
        if (!gefunden || u < l) l = u;
        if (!gefunden || u > h) h = u;
        gefunden = 1;
    });
    if (gefunden) {
        *lo = l;
        *hi = h;
    }
    return gefunden;
}

struct Randwerte {
    double eps_lo, u_lo, eps_hi, u_hi;
};

// The strains of the extent lo .. hi under the plane (eps0, kappa), the lower one first.
inline void Randwerte_Aus(double eps0, double kappa, double lo, double hi, Randwerte* out)
{
    const double e_lo = eps0 + kappa * lo, e_hi = eps0 + kappa * hi;
    if (e_lo <= e_hi)
        *out = Randwerte{e_lo, lo, e_hi, hi};
    else
        *out = Randwerte{e_hi, hi, e_lo, lo};
}

// Gruppen_Dehnung for a group whose plane is not the vector's own. A plane turned further is
// measured along the turned axis from the given coordinates, as the turn would place the nodes,
// without turning the whole section there and back.
__attribute__((noinline)) int Gruppen_Dehnung_Wirksam(PluvenQuerschnitt* q, const PluvenQuerschnittsgruppe* g,
                                                      const PluvenDehnungsvektor* v, int mit_linie, Randwerte* out)
{
    PluvenWirksameEbene we;
    Pluven_Wirksame_Ebene(q, g->linie, g, v, mit_linie, &we);
    double lo = 0.0, hi = 0.0;
    int ok;
    if (Pluven_Ebene_Gedreht(&we.ebene)) {
        Pluven_Update_Querschnitt(q, 0);
        double c, s;
        Pluven_Kosinus_Sinus(q->system.theta + we.ebene.alpha, &c, &s);
        ok = Ausdehnung(g, &lo, &hi, Projektion{c, s, q->system.y0, q->system.z0});
    } else {
        Pluven_Knoten_Anwenden(q);
        ok = Ausdehnung(g, &lo, &hi);
    }
    if (!ok) return 0;
    Randwerte_Aus(we.ebene.eps0, we.ebene.kappa, lo, hi, out);
    return 1;
}

// Strains at the ends of a group's extent under its effective plane, in the turned section.
inline __attribute__((always_inline)) int Gruppen_Dehnung(PluvenQuerschnitt* q, const PluvenQuerschnittsgruppe* g,
                                                          const PluvenDehnungsvektor* v, Randwerte* out)
{
    const int mit_linie = (q->flags & PLUVEN_F_HUELLE_VORDEHNUNG) != 0;
    if (!(v->kappa >= 0.0 && Pluven_Ebene_Schlicht(g->linie, v, mit_linie, Pluven_Gruppe_Mit_Vordehnung(q, g))))
        return Gruppen_Dehnung_Wirksam(q, g, v, mit_linie, out);
    // The vector's own plane: the extent in the current system.
    Pluven_Knoten_Anwenden(q);
    double lo = 0.0, hi = 0.0;
    if (!Ausdehnung(g, &lo, &hi)) return 0;
    Randwerte_Aus(v->eps0, std::fabs(v->kappa), lo, hi, out);
    return 1;
}

// Extremes for a vector whose direction the section already carries.
void Extreme(PluvenQuerschnitt* q, const PluvenDehnungsvektor* v, PluvenExtremwerte* e)
{
    e->beton_min = e->stahl_min = PLUVEN_MAX;
    e->beton_max = e->stahl_max = -PLUVEN_MAX;
    e->u_beton_min = e->u_beton_max = e->u_stahl_min = e->u_stahl_max = 0.0;
    bool beton = false, stahl = false;
    int n;
    void* const* gruppen = Pluven_Eintraege(q->gruppen, &n);
    for (int i = 0; i < n; ++i) {
        const PluvenQuerschnittsgruppe* g = static_cast<const PluvenQuerschnittsgruppe*>(gruppen[i]);
        const int m = Material(g);
        Randwerte r;
        if (!m || !Gruppen_Dehnung(q, g, v, &r)) continue;
        double* mn = m == PLUVEN_BETON ? &e->beton_min : &e->stahl_min;
        double* mx = m == PLUVEN_BETON ? &e->beton_max : &e->stahl_max;
        double* umn = m == PLUVEN_BETON ? &e->u_beton_min : &e->u_stahl_min;
        double* umx = m == PLUVEN_BETON ? &e->u_beton_max : &e->u_stahl_max;
        (m == PLUVEN_BETON ? beton : stahl) = true;
        if (r.eps_lo < *mn) {
            *mn = r.eps_lo;
            *umn = r.u_lo;
        }
        if (r.eps_hi > *mx) {
            *mx = r.eps_hi;
            *umx = r.u_hi;
        }
    }
    if (!beton && stahl) {
        e->beton_min = e->stahl_min;
        e->beton_max = e->stahl_max;
        e->u_beton_min = e->u_stahl_min;
        e->u_beton_max = e->u_stahl_max;
    } else if (beton && !stahl) {
        e->stahl_min = e->beton_min;
        e->stahl_max = e->beton_max;
        e->u_stahl_min = e->u_beton_min;
        e->u_stahl_max = e->u_beton_max;
    } else if (!beton && !stahl) {
        e->beton_min = e->beton_max = e->stahl_min = e->stahl_max = 0.0;
    }
}

// Fibres u1 (lowest concrete), uc (highest concrete) and us (highest steel) from the group
// extents; a missing material takes the other's.
void Fasern_Aus_Ausdehnung(const PluvenQuerschnitt* q, double* u1, double* uc, double* us)
{
    double cmin = PLUVEN_MAX, cmax = -PLUVEN_MAX, smin = PLUVEN_MAX, smax = -PLUVEN_MAX;
    bool beton = false, stahl = false;
    int n;
    void* const* gruppen = Pluven_Eintraege(q->gruppen, &n);
    for (int i = 0; i < n; ++i) {
        const PluvenQuerschnittsgruppe* g = static_cast<const PluvenQuerschnittsgruppe*>(gruppen[i]);
        const int m = Material(g);
        double lo, hi;
        if (!m || !Ausdehnung(g, &lo, &hi)) continue;
        if (m == PLUVEN_BETON) {
            beton = true;
            cmin = std::min(cmin, lo);
            cmax = std::max(cmax, hi);
        } else {
            stahl = true;
            smin = std::min(smin, lo);
            smax = std::max(smax, hi);
        }
    }
    if (!beton && stahl) {
        cmin = smin;
        cmax = smax;
    } else if (beton && !stahl) {
        smax = cmax;
    } else if (!beton && !stahl) {
        cmin = cmax = smax = 0.0;
    }
    *u1 = cmin;
    *uc = cmax;
    *us = smax;
}

// The failure state of a domain; the fibres from the extents or from the extremes of the unit
// curvature (coordinates shifted by the prestrains). Flag 0x8000: from the limit envelope.
void Bereichszustand(PluvenQuerschnitt* q, const PluvenBereichsAnfrage* a, bool aus_extremen,
                     PluvenDehnungsvektor* out)
{
    if (q->flags & PLUVEN_F_MODUS) {
        Pluven_Calc_Grenzdehnungszustand(q, a, out);
        return;
    }
    PluvenDrehung d;
    Pluven_Drehe_Querschnitt(q, a->alpha, &d);
    double u1, uc, us;
    if (aus_extremen) {
        const PluvenDehnungsvektor einheit = {0.0, 0.0, 1.0, 0.0};
        PluvenExtremwerte ex;
        Extreme(q, &einheit, &ex);
        u1 = ex.beton_min;
        uc = ex.beton_max;
        us = ex.stahl_max;
    } else {
        Fasern_Aus_Ausdehnung(q, &u1, &uc, &us);
    }
    const double ecu = q->grenz.beton_min, ec2 = q->grenz.beton_max, esu = q->grenz.stahl_max;
    const double t = std::min(std::max(a->bereich, 0.0), 33.0);
    double e1, e2, u2;
    if (t <= 5.0) {
        e1 = ec2 + 0.2 * t * (ecu - ec2);
        e2 = 0.2 * (5.0 - t) * ec2;
        u2 = uc;
    } else if (t <= 6.0) {
        e1 = ecu;
        e2 = 0.0;
        u2 = (t - 5.0) * us + (6.0 - t) * uc;
    } else if (t <= 16.0) {
        e1 = ecu;
        e2 = 0.1 * (t - 6.0) * esu;
        u2 = us;
    } else {
        e1 = ecu + (t - 16.0) / 17.0 * (esu - ecu);
        e2 = esu;
        u2 = us;
    }
    double eps0 = 0.0, kappa = 0.0;
    if (u2 > u1) {
        kappa = (e1 - e2) / (u1 - u2);
        eps0 = (e2 * u1 - e1 * u2) / (u1 - u2);
    }
    *out = PluvenDehnungsvektor{a->alpha, eps0, kappa, 0.0};
    Pluven_Drehung_Zurueck(q, &d);
}

void Verhaeltnis(PluvenAusnutzung* a, double r)
{
    if (r > 0.0 && r > a->positiv) a->positiv = r;
    if (r < 0.0 && r < a->negativ) a->negativ = r;
}

// The ratios of both strains to a positive and to a negative limit (a limit of the other sign
// is passed over).
void Verhaeltnisse(PluvenAusnutzung* a, double lo, double hi, double plus, double minus)
{
    if (plus > 0.0) {
        Verhaeltnis(a, lo / plus);
        Verhaeltnis(a, hi / plus);
    }
    if (minus < 0.0) {
        Verhaeltnis(a, lo / minus);
        Verhaeltnis(a, hi / minus);
    }
}

// The limit-strain utilisation from the strains at the ends of each group's extent, which
// `dehnung`(group, its index, out) gives (0 for a group without extent). One pass over the groups. A
// concrete group without tension (against a negative ec2) is rated as a part of a section in
// tension aside, until the pass has found the highest concrete strain ec_max: without tension
// anywhere the section is fully compressed.
template <class D>
inline __attribute__((always_inline)) void Ausnutzung_Bilden(const PluvenQuerschnitt* q, PluvenAusnutzung* out,
                                                            const D& dehnung)
{
    const double ecu = q->grenz.beton_min, ec2 = q->grenz.beton_max;
    const double esl = q->grenz.stahl_min, esu = q->grenz.stahl_max;
    double ec_max = -PLUVEN_MAX;
    PluvenAusnutzung teil = {0.0, 0.0, 0.0};
    bool gedrueckt = false;
    int anzahl;
    void* const* gruppen = Pluven_Eintraege(q->gruppen, &anzahl);
    for (int i = 0; i < anzahl; ++i) {
        const PluvenQuerschnittsgruppe* g = static_cast<const PluvenQuerschnittsgruppe*>(gruppen[i]);
        const int m = Material(g);
        Randwerte r;
        if (!m || !dehnung(g, i, &r)) continue;
        const double lo = r.eps_lo, hi = r.eps_hi;
        if (m == PLUVEN_STAHL) {
            Verhaeltnisse(out, lo, hi, esu, esl);
            continue;
        }
        if (hi > ec_max) ec_max = hi;
        const bool ohne_zug = ec2 < 0.0 && hi <= 0.0;
        gedrueckt |= ohne_zug;
        Verhaeltnisse(ohne_zug ? &teil : out, lo, hi, ec2, ecu);
    }
    if (ec_max > 0.0) {
        Verhaeltnis(out, teil.negativ);
        Verhaeltnis(out, teil.positiv);
    } else if (gedrueckt) {
        // Fully compressed: the limit runs from ec2 (uniform) to ecu (edge at zero strain). The
        // root of the quadratic is 1 on that limit only while |ecu| <= 2 |ec2|; with a longer
        // plateau (the hot laws) the limit is its other root and the ratio jumps there. Then
        // the ratio is the strain at the pivot (the fibre 1 - ec2/ecu of the depth from the
        // compressed edge, ec2 on the limit) over ec2. It takes ec_max: a second pass.
        const double a = (ecu - ec2) * ec_max / ec2;
        for (int i = 0; i < anzahl; ++i) {
            const PluvenQuerschnittsgruppe* g = static_cast<const PluvenQuerschnittsgruppe*>(gruppen[i]);
            Randwerte r;
            if (Material(g) != PLUVEN_BETON || !dehnung(g, i, &r) || !(r.eps_hi <= 0.0)) continue;
            const double lo = r.eps_lo;
            double x;
            if (ecu < 2.0 * ec2) {
                x = lo / ecu + ec_max * (1.0 / ec2 - 1.0 / ecu);
            } else if (a < 0.0) {
                const double disc = ecu * ecu - 4.0 * a * lo;
                if (disc < 0.0) {
                    x = lo / ec2;
                } else {
                    x = (std::sqrt(disc) + ecu) / (2.0 * a);
                    if (ec2 * x < lo)
                        x = lo / ec2;
                    else if (lo < x * ecu)
                        x = lo / ecu;
                }
            } else {
                x = lo / ecu;
            }
            if (x > out->positiv) out->positiv = x;
        }
    }
    out->massgebend = out->positiv;
}

}  // namespace

int Pluven_Calc_Extreme_Dehnungen(PluvenQuerschnitt* q, const PluvenDehnungsvektor* v, PluvenExtremwerte* out)
{
    if (!q || !v || !out) return 0;
    const PluvenDehnungsvektor n = Pluven_Normiere_Dehnungsvektor(v);
    PluvenDrehung d;
    Pluven_Drehe_Querschnitt(q, n.alpha, &d);
    Extreme(q, &n, out);
    out->alpha = v->alpha;
    Pluven_Drehung_Zurueck(q, &d);
    return 1;
}

int Pluven_Calc_Grenzdehnungsausnutzung(PluvenQuerschnitt* q, const PluvenDehnungsvektor* v,
                                        PluvenAusnutzung* out)
{
    if (!q || !v || !out) return 0;
    *out = PluvenAusnutzung{0.0, 0.0, 0.0};
    const PluvenDehnungsvektor n = Pluven_Normiere_Dehnungsvektor(v);
    PluvenDrehung d;
    Pluven_Drehe_Querschnitt(q, n.alpha, &d);
    Ausnutzung_Bilden(q, out,
                      [&](const PluvenQuerschnittsgruppe* g, int, Randwerte* r) { return Gruppen_Dehnung(q, g, &n, r); });
    Pluven_Drehung_Zurueck(q, &d);
    return 1;
}

namespace {

// Every group takes the state's own plane (lambda is 0) unless the line prestrains count and
// some line has one.
bool Variablen_Bereit(const PluvenQuerschnitt* q)
{
    const uint32_t bereit = PLUVEN_F_GRENZDEHNUNGEN | PLUVEN_F_LINIEN | PLUVEN_F_GRUPPEN_GEPRUEFT;
    const uint32_t linienvordehnung = PLUVEN_F_HUELLE_VORDEHNUNG | PLUVEN_F_LINIENVORDEHNUNG;
    return q && (q->flags & bereit) == bereit && (q->flags & linienvordehnung) != linienvordehnung;
}

// Without a turn: the strain of a node of the given coordinates (y, z) is
// eps0 + ky (y - y0) + kz (z - z0), the curvature components (x1, x2) turned into the
// section's system by (c, s).
Projektion Variablen_Projektion(const PluvenQuerschnitt* q, double c, double s, double x1, double x2)
{
    return Projektion{c * x1 - s * x2, s * x1 + c * x2, q->system.y0, q->system.z0};
}

// The circle's extent under the projection: the centre's value -/+ the curvature times the radius.
inline int Kreis_Ausdehnung(const PluvenQuerschnittsgruppe* g, const Projektion& p, double x1, double x2,
                            double* lo, double* hi)
{
    if (!g->mitte || g->radius < 0.0) return 0;
    const double m = p(g->mitte), h = std::sqrt(x1 * x1 + x2 * x2) * g->radius;
    *lo = m - h;
    *hi = m + h;
    return 1;
}

// The lowest and highest strain of a group are the ends of its extent.
inline Randwerte Variablen_Randwerte(double eps0, double lo, double hi)
{
    return Randwerte{eps0 + lo, 0.0, eps0 + hi, 0.0};
}

}  // namespace

__attribute__((flatten)) int Pluven_Ausnutzung_Variablen(PluvenQuerschnitt* q, const double* x, double* u)
{
    if (!Variablen_Bereit(q)) return 0;
    double c, s;
    Pluven_Kosinus_Sinus(q->system.theta, &c, &s);
    const double eps0 = -x[0];
    const Projektion p = Variablen_Projektion(q, c, s, x[1], x[2]);
    PluvenAusnutzung a = {0.0, 0.0, 0.0};
    Ausnutzung_Bilden(q, &a, [&](const PluvenQuerschnittsgruppe* g, int, Randwerte* r) {
        double lo = 0.0, hi = 0.0;
        if (g->art == PLUVEN_KREIS) {
            if (!Kreis_Ausdehnung(g, p, x[1], x[2], &lo, &hi)) return 0;
        } else if (!Ausdehnung(g, &lo, &hi, p)) {
            return 0;
        }
        *r = Variablen_Randwerte(eps0, lo, hi);
        return 1;
    });
    *u = a.massgebend;
    return 1;
}

__attribute__((flatten)) int Pluven_Ausnutzung_Variablen_Differenzen(PluvenQuerschnitt* q, const double* x, double h,
                                                                     double* um, double* up)
{
    enum { GRUPPEN = 16, PAARE = 5 };
    if (!Variablen_Bereit(q)) return 0;
    int anzahl;
    void* const* gruppen = Pluven_Eintraege(q->gruppen, &anzahl);
    if (anzahl > GRUPPEN) return 0;
    double c, s;
    Pluven_Kosinus_Sinus(q->system.theta, &c, &s);
    // The curvature pairs of the six points: x's own (for x0 -/+ h), x1 -/+ h, x2 -/+ h.
    const double k1[PAARE] = {x[1], x[1] - h, x[1] + h, x[1], x[1]};
    const double k2[PAARE] = {x[2], x[2], x[2], x[2] - h, x[2] + h};
    Projektion p[PAARE];
    for (int v = 0; v < PAARE; ++v) p[v] = Variablen_Projektion(q, c, s, k1[v], k2[v]);

    // The extents of every group under the five projections, in one walk over its nodes.
    struct Ausdehnungen {
        int gefunden;
        double lo[PAARE], hi[PAARE];
    };
    Ausdehnungen a[GRUPPEN];
    for (int i = 0; i < anzahl; ++i) {
        const PluvenQuerschnittsgruppe* g = static_cast<const PluvenQuerschnittsgruppe*>(gruppen[i]);
        Ausdehnungen& e = a[i];
        e.gefunden = 0;
        if (!Material(g)) continue;  // the rating passes over it
        if (g->art == PLUVEN_KREIS) {
            e.gefunden = 1;
            for (int v = 0; v < PAARE; ++v)
                if (!Kreis_Ausdehnung(g, p[v], k1[v], k2[v], &e.lo[v], &e.hi[v])) e.gefunden = 0;
            continue;
        }
        Knoten_Besuchen(g, [&](const PluvenQuerschnittsknoten* k) {
            if (!k) return;
            for (int v = 0; v < PAARE; ++v) {
                const double u = p[v](k);
                if (!e.gefunden || u < e.lo[v]) e.lo[v] = u;
                if (!e.gefunden || u > e.hi[v]) e.hi[v] = u;
            }
            e.gefunden = 1;
        });
    }

    // The six ratings: (x0 - h, x0 + h) with x's own pair, then the pairs of x1 and x2.
    const auto bewerte = [&](double eps0, int v) {
        PluvenAusnutzung r = {0.0, 0.0, 0.0};
        Ausnutzung_Bilden(q, &r, [&](const PluvenQuerschnittsgruppe*, int i, Randwerte* rw) {
            if (!a[i].gefunden) return 0;
            *rw = Variablen_Randwerte(eps0, a[i].lo[v], a[i].hi[v]);
            return 1;
        });
        return r.massgebend;
    };
    um[0] = bewerte(-(x[0] - h), 0);
    up[0] = bewerte(-(x[0] + h), 0);
    for (int j = 1; j < 3; ++j) {
        um[j] = bewerte(-x[0], 2 * j - 1);
        up[j] = bewerte(-x[0], 2 * j);
    }
    return 1;
}

int Pluven_Calc_Dehnungszustand_Dehnungsbereich(PluvenQuerschnitt* q, const PluvenBereichsAnfrage* a,
                                                PluvenDehnungsvektor* out)
{
    if (!q || !a || !out) return 0;
    Bereichszustand(q, a, false, out);
    return 1;
}

int Pluven_Calc_Resultanten_Dehnungsbereich(PluvenQuerschnitt* q, const PluvenBereichsAnfrage* a, double x,
                                            PluvenResultanten* out)
{
    if (!q || !a || !out) return 0;
    PluvenDehnungsvektor v;
    Bereichszustand(q, a, true, &v);
    return Pluven_Calc_Resultanten(q, &v, x, out);
}

int Pluven_Calc_Extreme_Dehnungen_Dehnungsbereich(PluvenQuerschnitt* q, const PluvenBereichsAnfrage* a,
                                                  PluvenExtremwerte* out)
{
    if (!q || !a || !out) return 0;
    PluvenDehnungsvektor v;
    Bereichszustand(q, a, true, &v);
    return Pluven_Calc_Extreme_Dehnungen(q, &v, out);
}

int Pluven_Calc_Dehnungsbereich_Ableitungen(PluvenQuerschnitt* q, const PluvenBereichsAnfrage* a, double h,
                                            double* out)
{
    if (!q || !a || !out) return 0;
    if (h <= 0.0) h = 1e-4;
    const double da = 2.0 * M_PI * h, dt = 33.0 * h;
    const PluvenBereichsAnfrage am = {a->alpha - da, a->bereich}, ap = {a->alpha + da, a->bereich};
    const PluvenBereichsAnfrage tm = {a->alpha, a->bereich - dt}, tp = {a->alpha, a->bereich + dt};
    PluvenDehnungsvektor vam, vap, vtm, vtp;
    Bereichszustand(q, &am, true, &vam);
    Bereichszustand(q, &ap, false, &vap);
    Bereichszustand(q, &tm, false, &vtm);
    Bereichszustand(q, &tp, false, &vtp);
    const double P = (vap.eps0 - vam.eps0) / (2.0 * da), Q = (vap.kappa - vam.kappa) / (2.0 * da);
    const double R = (vtp.eps0 - vtm.eps0) / (2.0 * dt), S = (vtp.kappa - vtm.kappa) / (2.0 * dt);
    const double det = Q * R - P * S;
    out[0] = out[1] = out[2] = out[3] = 0.0;
    if (det != 0.0) {
        out[1] = Q / det;
        out[2] = -P / det;
    } else {
        if (R != 0.0 && P == 0.0) out[1] = 1.0 / R;
        if (Q == 0.0 && S != 0.0) out[2] = 1.0 / S;
    }
    return 1;
}

int Pluven_Calc_Dehnungszustand_Randdehnungen(PluvenQuerschnitt* q, const PluvenRanddehnungen* a, int mode,
                                              PluvenDehnungsvektor* out)
{
    if (!q || !a || !out) return 0;
    *out = PluvenDehnungsvektor{a->alpha, 0.0, 0.0, 0.0};
    const bool faser1_stahl = (mode & 2) != 0, faser2_beton = (mode & 0x10) != 0;
    PluvenDrehung d;
    Pluven_Drehe_Querschnitt(q, a->alpha, &d);
    const PluvenDehnungsvektor einheit = {0.0, 1.0, 0.0, 0.0};
    PluvenExtremwerte ex;
    Extreme(q, &einheit, &ex);
    Pluven_Drehung_Zurueck(q, &d);
    const double Y = faser1_stahl ? ex.stahl_min : ex.beton_min;
    const double X = faser2_beton ? ex.beton_max : ex.stahl_max;
    const PluvenDehnungsvektor kruemmung = {a->alpha, 0.0, 1.0, 0.0};
    Pluven_Calc_Extreme_Dehnungen(q, &kruemmung, &ex);
    const double ka = faser1_stahl ? ex.stahl_min : ex.beton_min;
    const double kb = faser2_beton ? ex.beton_max : ex.stahl_max;
    const double den = Y * kb - X * ka;
    if (den == 0.0) return 0;
    out->eps0 = (kb * a->e1 - ka * a->e2) / den;
    out->kappa = (Y * a->e2 - X * a->e1) / den;
    return 1;
}
