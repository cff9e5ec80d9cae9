// Limit-strain envelope of a section: the admissible strain planes eps0 + kappa y (y the current
// coordinate) lie above the lower-limit chain (upper hull of the material points' lower limits)
// and below the upper-limit chain (lower hull of their upper limits). A domain 0..33 rotates the
// limit plane about the chain vertices: 0 uniform compression at the pivot, 16 the diagonal
// (both limits reached), 33 uniform tension.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "juvlib/juv_heap.h"
#include "juvlib/juv_ptrarray.h"
#include "dozuriro/section_model/xpluven.h"
#include "dozuriro/section_model/xpluven_intern.h"

namespace {

// Working state of one envelope build. Convex_Hull sets the line's prestrain and limits here
// before each group. Gruppenpunkte and Pluven_Add_Huellknoten then append limit points to the
// lists of h, Kette thins each list to a chain, and Diagonale finds the line touching both.
// Pluven_Calc_Grenzdehnungszustand reads only the finished chains and slopes.
struct Bauer {
    PluvenGrenzHuelle* h;
    const PluvenQuerschnittsgruppe* gruppe;
    double e0, ey, ez;  // prestrain field of the current group's line
    // Strain limits -|epsu| and +|epsu| of the current line, before the prestrain is taken off.
    double lo, hi;
    int stahl;
    int beton;
    // Starts inverted (PLUVEN_MAX, -PLUVEN_MAX), so ymax >= ymin holds only once a concrete-like
    // node has been entered.
    double ymin, ymax;  // extent of the concrete-like points
};

bool Vor(const PluvenHuellpunkt& a, const PluvenHuellpunkt& b)
{
    // The tie on wert matters: within a run of equal y, Kette relies on the smallest limit coming
    // first and the largest last.
    return a.y < b.y || (a.y == b.y && a.wert < b.wert);
}

// Position of b against the line through a and c: positive above.
double Lage(const PluvenHuellpunkt& a, const PluvenHuellpunkt& b, const PluvenHuellpunkt& c)
{
    // Cross product, the height of b over the chord times c.y - a.y. The sign is right only for
    // c.y > a.y. With a (0, 0), b (1, 1), c (2, 0) it gives 1 * 2 - 0 * 1 = 2, so b lies above.
    return (b.wert - a.wert) * (c.y - a.y) - (c.wert - a.wert) * (b.y - a.y);
}

// Sorts and reduces to the upper hull (lower limits) or the lower hull (upper limits); of
// points with equal y the binding one stays: the largest lower or the smallest upper limit.
int Kette(PluvenHuellpunkt* p, int n, bool oben_huelle)
{
    std::sort(p, p + n, Vor);
    int m = 0;
    for (int i = 0; i < n; ++i) {
        // The run is sorted by rising limit: overwriting ends with the largest lower limit,
        // skipping keeps the smallest upper one.
        if (m > 0 && p[m - 1].y == p[i].y) {
            if (oben_huelle) p[m - 1] = p[i];
            continue;
        }
        p[m++] = p[i];
    }
    int k = 0;
    for (int i = 0; i < m; ++i) {
        // Drops the middle point while it does not stick out of the chord. For the upper hull (0,
        // -3), (1, -3.5), (2, -3) gives -1, so the second goes. Collinear points go too, which
        // keeps the slopes strictly monotonic, as Pivot needs. Writing in place works because k
        // never passes i.
        while (k >= 2 &&
               (oben_huelle ? Lage(p[k - 2], p[k - 1], p[i]) <= 0.0 : Lage(p[k - 2], p[k - 1], p[i]) >= 0.0))
            --k;
        p[k++] = p[i];
    }
    return k;
}

int Neuer_Punkt(PluvenHuellpunkt* liste, int32_t* n, int32_t kap, double y, double wert,
                PluvenQuerschnittsknoten* k, const PluvenQuerschnittsgruppe* g)
{
    // A full list is a failure, passed up until Convex_Hull returns 0.
    if (*n >= kap) return 0;
    liste[(*n)++] = PluvenHuellpunkt{y, wert, k, const_cast<PluvenQuerschnittsgruppe*>(g)};
    return 1;
}

// A derived lower point, without node and prestrain.
int Pluven_Add_Huellpunkt(Bauer* b, double y, double wert)
{
    return Neuer_Punkt(b->h->unten, &b->h->anzahl_unten, b->h->kapazitaet, y, wert, nullptr, nullptr);
}

// The limits of a node of the current group, once per group.
int Pluven_Add_Huellknoten(PluvenQuerschnittsknoten* k, Bauer* b)
{
    // A null node counts as success, so the walk over the group goes on.
    if (!k) return 1;
    PluvenGrenzHuelle* h = b->h;
    // Neighbouring edges share their corner nodes. The points of the current group stand together
    // at the end of the list, so the search can stop at the first point of another group. A node
    // used by two groups is entered once for each.
    for (int i = h->anzahl_unten - 1; i >= 0 && h->unten[i].gruppe == b->gruppe; --i)
        if (h->unten[i].knoten == k) return 1;
    const double y = k->y_akt;
    const double p = b->e0 + b->ey * y + b->ez * k->z_akt;
    // The plane's strain plus the prestrain p has to respect the limit, so p is subtracted: a
    // limit of -3.5 with p = 0.5 leaves -4.0 for the plane.
    if (!Neuer_Punkt(h->unten, &h->anzahl_unten, h->kapazitaet, y, b->lo - p, k, b->gruppe)) return 0;
    if (b->stahl && !Neuer_Punkt(h->oben, &h->anzahl_oben, h->kapazitaet, y, b->hi - p, k, b->gruppe))
        return 0;
    if (b->beton) {
        if (y < b->ymin) b->ymin = y;
        if (y > b->ymax) b->ymax = y;
    }
    return 1;
}

int Gruppenpunkte(const PluvenQuerschnittsgruppe* g, Bauer* b)
{
    // Not for circles: whatever is neither a point group nor an area is read as line entries. The
    // caller filters circles out.
    const int n = Get_JUVPtrArray_Count(g->eintraege);
    for (int i = 0; i < n; ++i) {
        const void* item = Get_JUVPtrArray_Item(g->eintraege, i);
        if (!item) continue;
        if (g->art == PLUVEN_PUNKTE) {
            if (!Pluven_Add_Huellknoten(static_cast<const PluvenPunktEintrag*>(item)->knoten, b)) return 0;
            continue;
        }
        const PluvenQuerschnittskante* e = g->art == PLUVEN_FLAECHE
                                               ? static_cast<const PluvenQuerschnittskante*>(item)
                                               : static_cast<const PluvenLinienEintrag*>(item)->kante;
        if (e && (!Pluven_Add_Huellknoten(e->anfang, b) || !Pluven_Add_Huellknoten(e->ende, b))) return 0;
    }
    return 1;
}

PluvenGrenzHuelle* Neue_Huelle(int32_t kap)
{
    const size_t punkte = static_cast<size_t>(kap) * sizeof(PluvenHuellpunkt);
    // One slope more than points, since a chain of n vertices uses the indices 0 to n, both ends
    // being sentinels.
    const size_t steigungen = static_cast<size_t>(kap + 1) * sizeof(double);
    // Header, both point lists and both slope arrays share one zeroed block, so a single JUV_FREE
    // of the header releases them all.
    char* block = static_cast<char*>(JUV_CALLOC(1, sizeof(PluvenGrenzHuelle) + 2 * punkte + 2 * steigungen));
    if (!block) return nullptr;
    PluvenGrenzHuelle* h = reinterpret_cast<PluvenGrenzHuelle*>(block);
    block += sizeof(PluvenGrenzHuelle);
    h->unten = reinterpret_cast<PluvenHuellpunkt*>(block);
    h->oben = reinterpret_cast<PluvenHuellpunkt*>(block + punkte);
    h->steigung_unten = reinterpret_cast<double*>(block + 2 * punkte);
    h->steigung_oben = reinterpret_cast<double*>(block + 2 * punkte + steigungen);
    h->kapazitaet = kap;
    return h;
}

// The common supporting line through lower vertex f and upper vertex k (walk from the first
// lower and the last upper vertex, k moving one vertex at a time towards the highest upper one).
void Diagonale(PluvenGrenzHuelle* h)
{
    const PluvenHuellpunkt* L = h->unten;
    const PluvenHuellpunkt* U = h->oben;
    const int W = h->unten_max, V = h->oben_max;
    int f = 0, k = h->anzahl_oben - 1;
    bool gefunden = false;
    if (k >= V && h->anzahl_unten > 0) {
        for (;;) {
            const double w = U[k].y - L[f].y;
            double v = 0.0;
            if (f < W) {
                // For w > 0, ad is positive when the next lower vertex lies above the line from f
                // to k; v below is negative when the next upper vertex lies under that line.
                const double ad =
                    w * (L[f + 1].wert - L[f].wert) + (L[f].wert - U[k].wert) * (L[f + 1].y - L[f].y);
                if (k > V) {
                    v = w * (U[k - 1].wert - L[f].wert) + (L[f].wert - U[k].wert) * (U[k - 1].y - L[f].y);
                    if (ad > 0.0) ++f;
                } else {
                    if (ad <= 0.0) {
                        gefunden = true;
                        break;
                    }
                    ++f;
                }
            } else {
                if (k <= V) {
                    gefunden = true;
                    break;
                }
                v = w * (U[k - 1].wert - L[f].wert) + (L[f].wert - U[k].wert) * (U[k - 1].y - L[f].y);
            }
            if (v >= 0.0) {
                gefunden = true;
                break;
            }
            --k;
            if (f > W || k < V || k > h->anzahl_oben - 1) break;
        }
    }
    if (!gefunden) {
        std::printf("Convex_Hull: Keine Diagonale gefunden !!!\n");
        f = std::min(f, W);
        k = std::max(k, V);
    }
    h->diag_unten = f;
    h->diag_oben = k;
    const double w = U[k].y - L[f].y;
    // Vertices at the same y have no finite slope; 1.0 is used then.
    h->steigung_diagonale = w != 0.0 ? (U[k].wert - L[f].wert) / w : 1.0;
}

// The vertex in [a, b] whose neighbouring slopes enclose kappa, searched inward from both ends.
int Pivot(const double* s, int a, int b, double kappa, bool unten)
{
    auto umschliesst = [&](int i) {
        // s[i] is the slope into vertex i, s[i + 1] the slope out of it. Lower slopes fall and
        // upper ones rise: with lower slopes PLUVEN_MAX, 2, -1, -PLUVEN_MAX, a kappa of 0.5
        // belongs to vertex 1. If kappa equals a segment's slope, both its ends match and give the
        // same plane.
        return unten ? s[i] >= kappa && kappa >= s[i + 1] : s[i] <= kappa && kappa <= s[i + 1];
    };
    for (; a <= b; ++a, --b) {
        if (umschliesst(a)) return a;
        if (umschliesst(b)) return b;
    }
    return -1;
}

}  // namespace

int Convex_Hull(PluvenQuerschnitt* q)
{
    // The points are taken from y_akt and z_akt, so the nodes must be in the current system first.
    Pluven_Knoten_Anwenden(q);
    // Starts at 1 to leave room for the derived pivot point.
    int32_t kap = 1;
    const int nk = Get_JUVPtrArray_Count(q->knoten);
    for (int i = 0; i < nk; ++i) {
        const PluvenQuerschnittsknoten* k =
            static_cast<const PluvenQuerschnittsknoten*>(Get_JUVPtrArray_Item(q->knoten, i));
        if (k && k->kopf.referenzen > 0) kap += k->kopf.referenzen;
    }
    PluvenGrenzHuelle* h = q->huelle;
    // The block is reused while it is large enough. Otherwise it is replaced, so a pointer to the
    // old envelope must not be kept across a rebuild.
    if (!h || h->kapazitaet < kap) {
        JUV_FREE(h);
        q->huelle = h = Neue_Huelle(kap);
        if (!h) return 0;
    }
    h->theta = q->system.theta;
    h->anzahl_unten = h->anzahl_oben = 0;
    h->unten_max = h->diag_unten = h->diag_oben = h->oben_max = -1;
    h->steigung_0 = h->steigung_diagonale = h->steigung_33 = 0.0;

    Bauer b = {};
    b.h = h;
    b.ymin = PLUVEN_MAX;
    b.ymax = -PLUVEN_MAX;
    bool pivot = false;
    double S = -PLUVEN_MAX, Lp = -PLUVEN_MAX;  // pivot strain and pivot limit
    const int ng = Get_JUVPtrArray_Count(q->gruppen);
    for (int i = 0; i < ng; ++i) {
        const PluvenQuerschnittsgruppe* g =
            static_cast<const PluvenQuerschnittsgruppe*>(Get_JUVPtrArray_Item(q->gruppen, i));
        if (!g || !g->linie) continue;
        const PluvenSpannungsdehnungslinie* l = g->linie;
        b.gruppe = g;
        b.e0 = b.ey = b.ez = 0.0;
        if (q->flags & PLUVEN_F_HUELLE_VORDEHNUNG) {
            const PluvenDehnungsvektor& v = l->gesetz.vordehnung;
            const double a = v.alpha - q->system.theta;
            b.e0 = v.eps0;
            // Resolves the prestrain curvature into the current axes: an alpha a quarter turn
            // ahead of theta acts along z alone.
            b.ey = v.kappa * std::cos(a);
            b.ez = v.kappa * std::sin(a);
        }
        b.beton = Pluven_Linie_Betonartig(l);
        b.stahl = !b.beton;
        b.lo = -std::fabs(l->par.epsu);
        b.hi = std::fabs(l->par.epsu);
        if (b.beton && b.lo < l->par.epsD) {
            pivot = true;
            S = std::max(S, l->par.epsD);
            Lp = std::max(Lp, b.lo);
        }
        if (g->art != PLUVEN_KREIS && !Gruppenpunkte(g, &b)) return 0;
    }
    if (pivot && b.ymax >= b.ymin && Lp < 0.0 && Lp < S) {
        // A plane with Lp at ymin and zero at ymax has the strain S at the fraction k of the
        // depth. For Lp = -3.5, S = -2 and an extent of 0 to 0.7, k = 3/7, so the point is (0.3,
        // -2).
        const double k = (Lp - S) / Lp;
        if (!Pluven_Add_Huellpunkt(&b, b.ymin * (1.0 - k) + b.ymax * k, S)) return 0;
    }

    h->anzahl_unten = Kette(h->unten, h->anzahl_unten, true);
    h->anzahl_oben = Kette(h->oben, h->anzahl_oben, false);
    const int nu = h->anzahl_unten, no = h->anzahl_oben;
    double* su = h->steigung_unten;
    double* so = h->steigung_oben;
    // The sentinels at both ends let an end vertex enclose any kappa beyond its only segment.
    su[0] = PLUVEN_MAX;
    for (int k = 1; k < nu; ++k) {
        const double dy = h->unten[k].y - h->unten[k - 1].y;
        su[k] = dy > 0.0 ? (h->unten[k].wert - h->unten[k - 1].wert) / dy : su[k - 1];
    }
    su[nu] = -PLUVEN_MAX;
    so[no] = PLUVEN_MAX;
    for (int k = no - 1; k >= 1; --k) {
        const double dy = h->oben[k].y - h->oben[k - 1].y;
        so[k] = dy > 0.0 ? (h->oben[k].wert - h->oben[k - 1].wert) / dy : so[k + 1];
    }
    so[0] = -PLUVEN_MAX;
    // Among equally high vertices the lower chain takes the first, the upper chain, scanned
    // backwards, the last.
    for (int k = 0; k < nu; ++k)
        if (h->unten_max < 0 || h->unten[k].wert > h->unten[h->unten_max].wert) h->unten_max = k;
    for (int k = no - 1; k >= 0; --k)
        if (h->oben_max < 0 || h->oben[k].wert > h->oben[h->oben_max].wert) h->oben_max = k;
    if (nu > 0 && no > 0) {
        if (h->unten[h->unten_max].wert > h->oben[h->oben_max].wert)
            std::printf("Convex_Hull: Druck > Zug !!!\n");
        Diagonale(h);
    }
    // Zero end slopes make domains 0 and 33 uniform strain.
    h->steigung_0 = h->steigung_33 = 0.0;
    q->flags |= PLUVEN_F_HUELLE;
    return 1;
}

int Pluven_Convex_Hull(PluvenQuerschnitt* q) { return q ? Convex_Hull(q) : 0; }

int Pluven_Ensure_Convex_Hull(PluvenQuerschnitt* q)
{
    if (!q) return 0;
    // Only the angle is compared, so other changes to nodes, lines or prestrains must clear the
    // flag to force a rebuild.
    if ((q->flags & PLUVEN_F_HUELLE) && q->huelle && q->huelle->theta == q->system.theta) return 1;
    return Convex_Hull(q);
}

int Pluven_Calc_Grenzdehnungszustand(PluvenQuerschnitt* q, const PluvenBereichsAnfrage* a,
                                     PluvenDehnungsvektor* out)
{
    if (!q || !a || !out) return 0;
    PluvenDrehung d;
    // The envelope belongs to the direction alpha, so the turn has to precede it and is undone at
    // the end.
    Pluven_Drehe_Querschnitt(q, a->alpha, &d);
    Pluven_Ensure_Convex_Hull(q);
    const PluvenGrenzHuelle* h = q->huelle;
    const double t = std::min(std::max(a->bereich, 0.0), 33.0);
    double eps0 = 0.0, kappa = 0.0;
    if (h) {
        const double s0 = h->steigung_0, sd = h->steigung_diagonale, s33 = h->steigung_33;
        int i;
        if (t <= 16.0) {
            // Linear in t from uniform strain to the diagonal: t = 8 gives half the diagonal's
            // slope.
            kappa = s0 + t / 16.0 * (sd - s0);
            i = Pivot(h->steigung_unten, h->diag_unten >= 0 ? h->diag_unten : 0, h->unten_max, kappa, true);
            // Puts the plane through the pivot: a limit of -2 at y = 0.5 with kappa = 4 gives eps0
            // = -4. Without a pivot eps0 stays 0.
            if (i >= 0) eps0 = h->unten[i].wert - kappa * h->unten[i].y;
        } else {
            // The way back from the diagonal to uniform tension, now turning about upper vertices;
            // t = 24.5 is halfway.
            kappa = sd + (t - 16.0) / 17.0 * (s33 - sd);
            // The vertices between the diagonal's upper vertex and the highest upper vertex.
            i = h->diag_oben < 0 ? -1
                                 : Pivot(h->steigung_oben, std::min(h->diag_oben, h->oben_max),
                                         std::max(h->diag_oben, h->oben_max), kappa, false);
            if (i >= 0) eps0 = h->oben[i].wert - kappa * h->oben[i].y;
        }
    }
    *out = PluvenDehnungsvektor{a->alpha, eps0, kappa, 0.0};
    Pluven_Drehung_Zurueck(q, &d);
    return 1;
}
