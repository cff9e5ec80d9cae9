// Integration kernels for point, area, circle and line groups. The strain varies along u only
// (eps0 + kappa u of the law's effective plane, kappa >= 0); every path is cut at the segment
// bounds so that each piece lies in one law branch, and each piece is integrated exactly
// (constant stress) or by Gauss-Legendre (3 points on lines and edges, 5 in the circle angle).
// Nothing is allocated.
#include <cmath>
#include <type_traits>

#include "juvlib/juv_ptrarray.h"
#include "dozuriro/section_model/xpluven.h"
#include "dozuriro/section_model/xpluven_intern.h"

namespace {

const double P3[3] = {0.11270166537926, 0.5, 0.88729833462074};
const double G3[3] = {0.2777777777777778, 0.4444444444444444, 0.2777777777777778};
const double P5[5] = {0.04691007703066802, 0.2307653449471585, 0.5, 0.7692346550528415, 0.9530899229693319};
const double G5[5] = {0.1184634425280945, 0.239314335249683, 0.2844444444444445, 0.239314335249683,
                      0.1184634425280945};

// Integrals of one entry or edge in the kernel's coordinates: sigma, sigma u, sigma w, then the
// tangent D with 1, u, w, u w, u^2, w^2.
struct Summen {
    double n, su, sw;
    double d, du, dw, duw, duu, dww;
};

// The group prestrain plane when it counts, else null.
const PluvenVordehnung* Zaehlende_Vordehnung(const PluvenVordehnung* p)
{
    return Pluven_Is_Gruppe_Vordehnung_Aktiv(p) ? p : nullptr;
}

// Adds f times the sums: N, M1 = int sigma w, M2 = -int sigma u, and with a prestrain plane
// ev = c + pu u + pw w the fourth resultant, row and column in closed form.
template <int MASKE>
inline __attribute__((always_inline)) void Eintragen(PluvenResultantenMatrix* acc, const Summen& s, double f,
                                                   const PluvenVordehnung* p)
{
    const int mask = MASKE;
    const double c = p ? p->e0 : 0.0, pu = p ? p->ey : 0.0, pw = p ? p->ez : 0.0;
    if (mask & PLUVEN_MIT_RESULTANTEN) {
        acc->r.N += f * s.n;
        acc->r.My += f * s.sw;
        acc->r.Mz -= f * s.su;
        if (p) acc->r.R4 += f * (c * s.n + pu * s.su + pw * s.sw);
    }
    if (!(mask & PLUVEN_MIT_MATRIX)) return;
    double(*k)[4] = acc->k;
    k[0][0] += f * s.d;
    k[0][1] += f * s.dw;
    k[0][2] -= f * s.du;
    k[1][0] += f * s.du;
    k[1][1] += f * s.duw;
    k[1][2] -= f * s.duu;
    k[2][0] += f * s.dw;
    k[2][1] += f * s.dww;
    k[2][2] -= f * s.duw;
    if (!p) return;
    const double dev = c * s.d + pu * s.du + pw * s.dw;
    const double duev = c * s.du + pu * s.duu + pw * s.duw;
    const double dwev = c * s.dw + pu * s.duw + pw * s.dww;
    const double dev2 = c * c * s.d + pu * pu * s.duu + pw * pw * s.dww + 2.0 * c * pu * s.du +
                        2.0 * c * pw * s.dw + 2.0 * pu * pw * s.duw;
    k[0][3] += f * dev;
    k[1][3] += f * duev;
    k[2][3] += f * dwev;
    k[3][0] -= f * dev;
    k[3][1] -= f * dwev;
    k[3][2] += f * duev;
    k[3][3] -= f * dev2;
}

// Stress and tangent for a segment of the type TYP (1 linear, 2 parabola; -1 any, the general
// forms): the same values as Pluven_Segment_Spannung and Pluven_Segment_Tangente.
template <int TYP>
inline double Spannung(const PluvenSegment* s, double eps)
{
    if (TYP == 1) return s->sigma0 + s->amp * ((eps - s->von) * s->skala);
    if (TYP == 2) {
        const double xi = (eps - s->von) * s->skala;
        return s->sigma0 + s->amp * (xi * (2.0 - xi));
    }
    return Pluven_Segment_Spannung(s, eps);
}

template <int TYP>
inline double Tangente(const PluvenSegment* s, double eps)
{
    if (TYP == 1) return s->amp * s->skala * 1.0;
    if (TYP == 2) return s->amp * s->skala * (2.0 * (1.0 - (eps - s->von) * s->skala));
    return Pluven_Segment_Tangente(s, eps);
}

// Calls `gauss` with the segment's type as a constant where the law has a form of its own, so
// that the points of a piece do not choose the formula one by one.
template <class G>
inline __attribute__((always_inline)) void Nach_Typ(const PluvenSegment* s, G&& gauss)
{
    switch (s->typ) {
    case 1: gauss(std::integral_constant<int, 1>()); break;
    case 2: gauss(std::integral_constant<int, 2>()); break;
    default: gauss(std::integral_constant<int, -1>()); break;
    }
}

// Cuts the straight path (ua, wa) -> (ub, wb), ua <= ub, at the segment bounds and hands every
// piece with a stress to `stueck`(segment, u1, w1, u2, w2). A strain equal to a bound belongs to
// that segment unless the path goes on above it; the rest above the last bound carries nothing.
template <class F>
inline __attribute__((always_inline)) void Pfad(const PluvenGesetz* g, double ua, double wa, double ub, double wb,
                                                F&& stueck)
{
    const double eps0 = g->ebene.eps0, kappa = g->ebene.kappa;
    const double eb = eps0 + kappa * ub;
    double cu = ua, cw = wa, ce = eps0 + kappa * ua;
    for (int i = 0; i < g->anzahl; ++i) {
        const PluvenSegment* s = &g->segmente[i];
        if (ce > s->bis || (ce == s->bis && eb > s->bis)) continue;
        const bool ende = eb <= s->bis;
        double nu = ub, nw = wb;
        if (!ende) {
            const double t = (s->bis - ce) / (eb - ce);
            nu = cu + t * (ub - cu);
            nw = cw + t * (wb - cw);
        }
        if (s->typ >= 0) stueck(s, cu, cw, nu, nw);
        if (ende) return;
        cu = nu;
        cw = nw;
        ce = s->bis;
    }
}

template <int MASKE>
int Punkte_Kern(const PluvenGesetz* law, const PluvenQuerschnittsgruppe* g, double f, PluvenResultantenMatrix* acc,
                const PluvenVordehnung* p)
{
    const PluvenVordehnung* vd = Zaehlende_Vordehnung(p);
    const double eps0 = law->ebene.eps0, kappa = law->ebene.kappa;
    const bool matrix = (MASKE & PLUVEN_MIT_MATRIX) != 0;
    int n;
    void* const* eintraege = Pluven_Eintraege(g->eintraege, &n);
    for (int i = 0; i < n; ++i) {
        const PluvenPunktEintrag* e = static_cast<const PluvenPunktEintrag*>(eintraege[i]);
        if (!e || !e->knoten) continue;
        const double u = e->knoten->y_akt, w = e->knoten->z_akt, a = e->flaeche;
        const double eps = eps0 + kappa * u;
        const PluvenSegment* s = Pluven_Find_Segment(law, eps);
        if (!s || s->typ < 0) continue;
        const double sigma = Pluven_Segment_Spannung(s, eps) * a;
        const double D = matrix ? Pluven_Segment_Tangente(s, eps) * a : 0.0;
        const Summen sm = {sigma, sigma * u, sigma * w, D, D * u, D * w, D * u * w, D * u * u, D * w * w};
        Eintragen<MASKE>(acc, sm, f, vd);
    }
    return 1;
}

template <int MASKE>
int Linien_Kern(const PluvenGesetz* law, const PluvenQuerschnittsgruppe* g, double f, PluvenResultantenMatrix* acc,
                const PluvenVordehnung*)
{
    const double eps0 = law->ebene.eps0, kappa = law->ebene.kappa;
    const bool matrix = (MASKE & PLUVEN_MIT_MATRIX) != 0;
    int n;
    void* const* eintraege = Pluven_Eintraege(g->eintraege, &n);
    for (int i = 0; i < n; ++i) {
        const PluvenLinienEintrag* e = static_cast<const PluvenLinienEintrag*>(eintraege[i]);
        if (!e || !e->kante) continue;
        const PluvenQuerschnittsknoten* a = e->kante->anfang;
        const PluvenQuerschnittsknoten* b = e->kante->ende;
        if (b->y_akt < a->y_akt) {
            const PluvenQuerschnittsknoten* t = a;
            a = b;
            b = t;
        }
        Summen sm = {};
        Pfad(law, a->y_akt, a->z_akt, b->y_akt, b->z_akt,
             [&](const PluvenSegment* s, double u1, double w1, double u2, double w2) {
                 const double l = std::hypot(u2 - u1, w2 - w1);
                 if (s->typ == 0) {
                     sm.n += s->sigma0 * l;
                     sm.sw += s->sigma0 * l * 0.5 * (w1 + w2);
                     sm.su += s->sigma0 * l * 0.5 * (u1 + u2);
                     return;
                 }
                 Nach_Typ(s, [&](auto typ) {
                     constexpr int TYP = decltype(typ)::value;
#pragma GCC unroll 3
                     for (int k = 0; k < 3; ++k) {
                         const double u = u1 + P3[k] * (u2 - u1), w = w1 + P3[k] * (w2 - w1);
                         const double eps = eps0 + kappa * u, gl = G3[k] * l;
                         const double sigma = Spannung<TYP>(s, eps) * gl;
                         sm.n += sigma;
                         sm.su += sigma * u;
                         sm.sw += sigma * w;
                         if (!matrix) continue;
                         const double D = Tangente<TYP>(s, eps) * gl;
                         sm.d += D;
                         sm.du += D * u;
                         sm.dw += D * w;
                         sm.duw += D * u * w;
                         sm.duu += D * u * u;
                         sm.dww += D * w * w;
                     }
                 });
             });
        Eintragen<MASKE>(acc, sm, f * e->dicke, nullptr);
    }
    return 1;
}

template <int MASKE>
int Flaeche_Kern(const PluvenGesetz* law, const PluvenQuerschnittsgruppe* g, double f, PluvenResultantenMatrix* acc,
                 const PluvenVordehnung* p)
{
    const PluvenVordehnung* vd = Zaehlende_Vordehnung(p);
    const double eps0 = law->ebene.eps0, kappa = law->ebene.kappa;
    const bool matrix = (MASKE & PLUVEN_MIT_MATRIX) != 0;
    int n;
    void* const* eintraege = Pluven_Eintraege(g->eintraege, &n);
    for (int i = 0; i < n; ++i) {
        const PluvenQuerschnittskante* e = static_cast<const PluvenQuerschnittskante*>(eintraege[i]);
        if (!e) continue;
        const PluvenQuerschnittsknoten* a = e->anfang;
        const PluvenQuerschnittsknoten* b = e->ende;
        if (a->y_akt == b->y_akt) continue;
        double s = 1.0;
        if (b->y_akt < a->y_akt) {
            const PluvenQuerschnittsknoten* t = a;
            a = b;
            b = t;
            s = -1.0;
        }
        // Strips between the chord and the axis w = 0 (Green's theorem).
        Summen sm = {};
        Pfad(law, a->y_akt, a->z_akt, b->y_akt, b->z_akt,
             [&](const PluvenSegment* seg, double u1, double w1, double u2, double w2) {
                 const double du = u2 - u1;
                 if (seg->typ == 0) {
                     const double s0 = seg->sigma0;
                     sm.n += s0 * du * (w1 + w2) / 2.0;
                     sm.sw += s0 * du * (w1 * w1 + w1 * w2 + w2 * w2) / 6.0;
                     sm.su += s0 * du * ((u1 + u2) * (w1 + w2) + u1 * w1 + u2 * w2) / 6.0;
                     return;
                 }
                 Nach_Typ(seg, [&](auto typ) {
                     constexpr int TYP = decltype(typ)::value;
#pragma GCC unroll 3
                     for (int k = 0; k < 3; ++k) {
                         const double u = u1 + P3[k] * du, w = w1 + P3[k] * (w2 - w1);
                         const double eps = eps0 + kappa * u, gd = G3[k] * du;
                         const double sigma = Spannung<TYP>(seg, eps) * gd;
                         sm.n += sigma * w;
                         sm.sw += sigma * w * w / 2.0;
                         sm.su += sigma * w * u;
                         if (!matrix) continue;
                         const double D = Tangente<TYP>(seg, eps) * gd;
                         sm.d += D * w;
                         sm.dw += D * w * w / 2.0;
                         sm.du += D * w * u;
                         sm.duw += D * w * w * u / 2.0;
                         sm.duu += D * w * u * u;
                         sm.dww += D * w * w * w / 3.0;
                     }
                 });
             });
        Eintragen<MASKE>(acc, sm, -s * f, vd);
    }
    return 1;
}

template <int MASKE>
int Kreis_Kern(const PluvenGesetz* law, const PluvenQuerschnittsgruppe* g, double f, PluvenResultantenMatrix* acc,
               const PluvenVordehnung*)
{
    double r = g->radius;
    if (r == 0.0 || !g->mitte) return 1;
    if (r < 0.0) {  // a circular hole
        r = -r;
        f = -f;
    }
    const double eps0 = law->ebene.eps0, kappa = law->ebene.kappa;
    const bool matrix = (MASKE & PLUVEN_MIT_MATRIX) != 0;
    const double uc = g->mitte->y_akt, wc = g->mitte->z_akt;
    const double e_ende = eps0 + kappa * (uc + r);
    double ce = eps0 + kappa * (uc - r), ts = 0.0;
    Summen sm = {};
    double cc_d = 0.0;  // 2 Dt sum g c^2 D, for the integral of D w^2
    for (int i = 0; i < law->anzahl; ++i) {
        const PluvenSegment* s = &law->segmente[i];
        if (ce > s->bis || (ce == s->bis && e_ende > s->bis)) continue;
        const bool ende = e_ende <= s->bis;
        double te = M_PI;
        if (!ende) {
            const double d = uc - (s->bis - eps0) / kappa;
            const double h2 = r * r - d * d;
            te = std::atan2(std::sqrt(h2 > 0.0 ? h2 : 0.0), d);
        }
        const double dt = te - ts;
        if (s->typ == 0) {
            const double A = dt - std::cos(ts + te) * std::sin(dt);
            const double ss = std::sin(ts), se = std::sin(te);
            sm.n += s->sigma0 * r * r * A;
            sm.su += s->sigma0 * r * r * (uc * A + (2.0 / 3.0) * r * (ss * ss * ss - se * se * se));
        } else if (s->typ > 0) {
            for (int k = 0; k < 5; ++k) {
                const double th = ts + P5[k] * dt;
                const double u = uc - r * std::cos(th), h = r * std::sin(th), c = h * h;
                const double eps = eps0 + kappa * u, gc = 2.0 * dt * G5[k] * c;
                const double sigma = Pluven_Segment_Spannung(s, eps) * gc;
                sm.n += sigma;
                sm.su += sigma * u;
                if (!matrix) continue;
                const double D = Pluven_Segment_Tangente(s, eps) * gc;
                sm.d += D;
                sm.du += D * u;
                sm.duu += D * u * u;
                cc_d += D * c;
            }
        }
        if (ende) break;
        ts = te;
        ce = s->bis;
    }
    // Each chord is symmetric about wc: the w-direction in closed form.
    sm.sw = wc * sm.n;
    sm.dw = wc * sm.d;
    sm.duw = wc * sm.du;
    sm.dww = wc * wc * sm.d + cc_d / 3.0;
    Eintragen<MASKE>(acc, sm, f, nullptr);
    return 1;
}

typedef int (*Kern)(const PluvenGesetz*, const PluvenQuerschnittsgruppe*, double, PluvenResultantenMatrix*,
                    const PluvenVordehnung*);

// Every kernel compiled for the four masks, chosen by the two mask bits (resultants, matrix).
const Kern PUNKTE[4] = {Punkte_Kern<0>, Punkte_Kern<1>, Punkte_Kern<2>, Punkte_Kern<3>};
const Kern FLAECHE[4] = {Flaeche_Kern<0>, Flaeche_Kern<1>, Flaeche_Kern<2>, Flaeche_Kern<3>};
const Kern KREIS[4] = {Kreis_Kern<0>, Kreis_Kern<1>, Kreis_Kern<2>, Kreis_Kern<3>};
const Kern LINIEN[4] = {Linien_Kern<0>, Linien_Kern<1>, Linien_Kern<2>, Linien_Kern<3>};

}  // namespace

int Pluven_Integriere_Punkte(const PluvenGesetz* law, const PluvenQuerschnittsgruppe* g, double f,
                             PluvenResultantenMatrix* acc, int mask, const PluvenVordehnung* p)
{
    return PUNKTE[mask & 3](law, g, f, acc, p);
}

int Pluven_Integriere_Flaeche(const PluvenGesetz* law, const PluvenQuerschnittsgruppe* g, double f,
                              PluvenResultantenMatrix* acc, int mask, const PluvenVordehnung* p)
{
    return FLAECHE[mask & 3](law, g, f, acc, p);
}

int Pluven_Integriere_Kreis(const PluvenGesetz* law, const PluvenQuerschnittsgruppe* g, double f,
                            PluvenResultantenMatrix* acc, int mask, const PluvenVordehnung* p)
{
    return KREIS[mask & 3](law, g, f, acc, p);
}

int Pluven_Integriere_Linien(const PluvenGesetz* law, const PluvenQuerschnittsgruppe* g, double f,
                             PluvenResultantenMatrix* acc, int mask, const PluvenVordehnung* p)
{
    return LINIEN[mask & 3](law, g, f, acc, p);
}
