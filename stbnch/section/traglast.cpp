// Strain domains and the ultimate load factor of a uniaxial section.
#include "stbnch/section/traglast.h"

#include <cmath>

#include "stbnch/section/brent.h"
#include "stbnch/section/schnittgroessen.h"
#include "itools/tool_strings.h"

// Finds the factor by which a load (N, M) can grow until the section reaches its ultimate strains.
// For a combined load, Gang walks a strain plane along the domain boundary with
// Step_Dehnungsebene_Bruch, Widerstandswinkel notes in TraglastKandidaten where the resistance
// swings past the load's direction, and Auswahl refines these places with Brent's method and
// returns the smallest factor. When N or M is practically zero, Calc_Traglastfaktor_Grenzfall
// marches to the plane instead and leaves the candidates alone. TraglastKandidaten is global and
// is rewritten by each walk, so two searches must not overlap.
TraglastKandidatenSatz TraglastKandidaten = {{}, -1, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0};

namespace {

// Marks an angle that could not be computed and an empty candidate slot. Some comparisons use
// 5e99, half of it, so that they do not depend on exact equality.
const double kUngueltig = 1e100;

// Strains that differ by less than about 5e-9 count as equal. Step_Dehnungsebene_Bruch recognises
// the current domain by such comparisons, and exact equality would fail after a few rounded steps.
bool Gleich8(double x, double y) { return Round_Decimals(std::fabs(x - y), 8) == 0.0; }

// Strain at z on the line through (z1, e1) and (z2, e2); for z1 = z2: e2 when both strains agree,
// else ±1e100 by the side of z.
double Linie(double z1, double e1, double z2, double e2, double z)
{
    if (z1 == z2) return Gleich8(e1, e2) ? e2 : (z >= 0.0 ? 1e100 : -1e100);
    // Also extrapolates: 0 at depth 0 and 0.025 at 0.45 give 0.02778 at 0.5.
    return e1 + (e2 - e1) * (z - z1) / (z2 - z1);
}

typedef QuerschnittsLast Last;

// One side of the walk: compressed edge a at za, other edge b at zb, steel level zs with its
// limit, pivot zc.
struct Seite {
    // The compressed edge is called a on both sides, so the step formulas need no case for the
    // sign of the curvature; only Zu_Rand turns a and b back into top and bottom.
    int seite;  // 1 compression at the top, 0 at the bottom
    double za, zb, zs, zc, eps_su;
};

// Separate laws for the two levels apply with no layers or exactly two. With 1 or 3 layers, or
// with the flag set, stahl[2] governs the limit strain and the yield strain.
bool Alle_Gesetz3(const Last& l) { return l.gesetz || (l.n > 0 && l.n != 2); }

// The laws give the walk a path: the concrete fails in compression, every steel law in tension,
// with positive strength and modulus. An empty law (all zero) would give the walk a step of 0 and
// every walk its whole budget of steps.
bool Gesetze_Begehbar(const QuerschnittKontext* c, bool alle3)
{
    auto stahl = [](const StahlGesetz& g) {
        return g.eps_su > 0.0 && g.fy > 0.0 && g.es > 0.0 && std::isfinite(g.eps_su) &&
               std::isfinite(g.fy) && std::isfinite(g.es);
    };
    // Written as a negated comparison so that NaN is refused as well; the isfinite test then
    // catches minus infinity.
    if (!(c->beton.eps_cu < 0.0) || !std::isfinite(c->beton.eps_cu)) return false;
    return alle3 ? stahl(c->stahl[2]) : stahl(c->stahl[0]) && stahl(c->stahl[1]);
}

Seite Bilde_Seite(const Last& l, int seite)
{
    const QuerschnittKontext* c = l.ctx;
    const double h = c->h, ec2 = c->beton.eps_c2, ecu = c->beton.eps_cu;
    const bool alle3 = Alle_Gesetz3(l);
    Seite s;
    s.seite = seite;
    if (seite == 1) {
        s.za = 0.0;
        s.zb = h;
        s.zs = l.n == 0 ? c->d_unten : l.depths[Find_Extreme_Index(l.n, l.depths, 1)];
        // The pivot is the depth where the line from εcu at the compressed edge to 0 at the other
        // edge passes εc2. With h 0.5 m, -2 ‰ and -3.5 ‰ it lies at (1 - 0.5714) · 0.5 = 0.214 m;
        // on the other side it is mirrored to 0.286 m.
        s.zc = (1.0 - ec2 / ecu) * h;
        s.eps_su = (alle3 ? c->stahl[2] : c->stahl[1]).eps_su;
    } else {
        s.za = h;
        s.zb = 0.0;
        s.zs = l.n == 0 ? c->d_oben : l.depths[Find_Extreme_Index(l.n, l.depths, 0)];
        s.zc = ec2 / ecu * h;
        s.eps_su = (alle3 ? c->stahl[2] : c->stahl[0]).eps_su;
    }
    return s;
}

void Zu_Rand(const Seite& s, double a, double b, double* top, double* bottom)
{
    *top = s.seite == 1 ? a : b;
    *bottom = s.seite == 1 ? b : a;
}

int Schritt(const Last& l, const Seite& s, double* a, double* b, double delta)
{
    return Step_Dehnungsebene_Bruch(a, b, s.za, s.zs, s.zb, s.zc, s.eps_su, l.ctx->beton.eps_c2,
                                    l.ctx->beton.eps_cu, delta);
}

// Resistance of the plane; false when it is not finite.
bool Widerstand(const Last& l, double top, double bottom, double* NR, double* MR)
{
    Calc_Schnittgroessen_Dehnungsebene(l.ctx, l.areas, l.depths, l.n, top, bottom, l.gesetz,
                                       NR, MR);
    return std::isfinite(*NR) && std::isfinite(*MR) && std::fabs(*NR) <= 5e99 &&
           std::fabs(*MR) <= 5e99;
}

// Signed angle in radians from the load vector to the resistance vector, from their cross and dot
// products. It is 0 when both point the same way and ±π when they are opposite, so the sought
// plane is a zero of this function. Load (-100, 50) with resistance (-200, 100) gives a cross
// product of 0.
double Winkel(const Last& l, double NR, double MR)
{
    return std::atan2(l.N * MR - l.M * NR, l.N * NR + l.M * MR);
}

// Projection of the resistance on the load, divided by the load's length. It is the load factor
// only where the angle is about 0: (-200, 100) against (-100, 50) gives 25000 / 12500 = 2. A
// negative value means that the resistance points away from the load. N and M must not both be
// zero.
double Lambda(const Last& l, double NR, double MR)
{
    return (l.N * NR + l.M * MR) / (l.N * l.N + l.M * l.M);
}

// Unlike Widerstandswinkel this records nothing, so Startebene can try planes without creating
// candidates.
double Winkel_Ebene(const Last& l, const Seite& s, double a, double b)
{
    double top, bottom, NR, MR;
    Zu_Rand(s, a, b, &top, &bottom);
    return Widerstand(l, top, bottom, &NR, &MR) ? Winkel(l, NR, MR) : kUngueltig;
}

// Handed to Brent's method as an untyped pointer. It refers to the caller's load, which must
// outlive the search.
struct WinkelParameter {
    const Last* last;
    Seite seite;
    double a, b;  // the candidate's plane in the frame of the side
};

void Kandidaten_Leeren()
{
    // The invalid angle puts empty slots behind real candidates in the sort by magnitude and makes
    // Auswahl pass over them.
    for (TraglastKandidat& k : TraglastKandidaten.slot) k = {0.0, 0.0, 0.0, 0.0, kUngueltig};
}

// The current call's load, read by Calc_Widerstandswinkel's caller-free form.
Last Aktuell(const QuerschnittKontext* ctx, const double* areas, const double* depths, int n,
             double N, double M, int all_law3)
{
    return Last{ctx, areas, depths, n, N, M, all_law3};
}

// Evaluates one plane, compares it with the one before and stores a candidate if the angle changed
// sign between them. The planes must therefore arrive in walking order. A plane without a finite
// resistance returns early and leaves the previous one in place, so the next valid plane is
// compared with the last valid one.
double Widerstandswinkel(const Last& l, double top, double bottom, double delta)
{
    double NR, MR;
    if (!Widerstand(l, top, bottom, &NR, &MR)) return kUngueltig;
    TraglastKandidatenSatz& K = TraglastKandidaten;
    const double alpha = Winkel(l, NR, MR), lambda = Lambda(l, NR, MR);
    // The angle also changes sign where it jumps from π to -π, with the resistance opposite to the
    // load. There λ is negative, which is why both values must be at least 0.
    if (K.erste == 0.0 && ((K.winkel < 0.0) != (alpha < 0.0)) && lambda >= 0.0 && K.lambda >= 0.0) {
        const bool vorher_positiv = K.winkel >= 0.0;
        const double w = vorher_positiv ? K.winkel : alpha, la = vorher_positiv ? K.lambda : lambda;
        // A plane without any resistance has angle 0 and λ 0, and that is no crossing.
        if (!(w == 0.0 && la == 0.0)) {
            TraglastKandidat alle[6];
            double betrag[6];
            for (int i = 0; i < 5; ++i) alle[i] = K.slot[i];
            // The candidate keeps the plane before the crossing together with the step that led
            // across it, so the zero lies between a step of 0 and this step.
            alle[5] = {delta, K.lambda, K.eps_unten, K.eps_oben, K.winkel};
            for (int i = 0; i < 6; ++i) betrag[i] = std::fabs(alle[i].winkel);
            int index[6];
            Sort_Index_Ascending(betrag, index, 6);
            // Five slots and the new candidate make six entries; the one with the largest angle
            // drops out.
            for (int i = 0; i < 5; ++i) K.slot[i] = alle[index[i]];
            ++K.anzahl;
        }
    }
    K.erste = 0.0;
    K.winkel = alpha;
    K.lambda = lambda;
    K.eps_oben = top;
    K.eps_unten = bottom;
    return alpha;
}

// Starting plane without design layers: the compressed edge slightly strained, the steel level at
// εsu, until two successive angles agree. False after 1001 evaluations.
bool Startebene(const Last& l, const Seite& s, double delta, double* a, double* b)
{
    // Takes a hundredth of the walking step, at least 1e-7, with its sign: a step of -0.01425
    // starts the compressed edge at -0.0001425.
    double d = std::fmax(std::fabs(delta) / 100.0, 1e-7);
    if (delta < 0.0) d = -d;
    *a = d;
    *b = Linie(s.za, *a, s.zs, s.eps_su, s.zb);
    int auswertungen = 1;
    double w = Winkel_Ebene(l, s, *a, *b);
    // Strains the edge further until the resistance gives a usable angle. Both loops share the
    // limit of 1001 evaluations.
    while (std::fabs(w) > 5e99) {
        if (++auswertungen > 1001) return false;
        *a += d;
        *b = Linie(s.za, *a, s.zs, s.eps_su, s.zb);
        w = Winkel_Ebene(l, s, *a, *b);
    }
    for (;;) {
        if (++auswertungen > 1001) return false;
        // Halving the step and going back brings the edge from d to d/2, d/4 and so on, until the
        // angle changes by no more than 5 % from one plane to the next.
        d /= 2.0;
        *a -= d;
        *b = Linie(s.za, *a, s.zs, s.eps_su, s.zb);
        const double w2 = Winkel_Ebene(l, s, *a, *b);
        if (std::fabs(w2) <= 5e99 && (w2 == w || std::fabs(w2 - w) <= 0.05 * std::fabs(w))) return true;
        w = w2;
    }
}

// One walk of a side from uniform tension at εsu towards uniform compression; false when no
// starting plane was found.
bool Gang(const Last& l, const Seite& s, double delta)
{
    TraglastKandidatenSatz& K = TraglastKandidaten;
    Kandidaten_Leeren();
    K.anzahl = 0;
    // Makes the first plane a mere reference. Otherwise the last angle of the previous walk could
    // pass for a neighbour and produce a false crossing.
    K.erste = 1.0;
    double a = s.eps_su, b = s.eps_su;
    if (l.n == 0 && !Startebene(l, s, delta, &a, &b)) return false;
    double top, bottom;
    Zu_Rand(s, a, b, &top, &bottom);
    Widerstandswinkel(l, top, bottom, delta);
    for (int i = 0; i < 100000; ++i) {
        const int r = Schritt(l, s, &a, &b, delta);
        // The plane was left unchanged, so there is nothing new to evaluate. At a limit, by
        // contrast, the clamped plane is evaluated before the loop ends.
        if (r == BRUCH_KEIN_RAND) break;
        Zu_Rand(s, a, b, &top, &bottom);
        Widerstandswinkel(l, top, bottom, delta);
        if (r != BRUCH_BEWEGT) break;
    }
    return true;
}

// Refines the kept candidates and picks the one with the smallest λ; false without one.
bool Auswahl(const Last& l, double toleranz, double* lambda, double* top, double* bottom)
{
    TraglastKandidatenSatz& K = TraglastKandidaten;
    for (TraglastKandidat& k : K.slot) {
        // Empty slots are skipped, and so are candidates already within the tolerance, which can
        // compete as they are.
        if (!(std::fabs(k.winkel) < kUngueltig) || std::fabs(k.winkel) < toleranz) continue;
        WinkelParameter p;
        p.last = &l;
        // The side is read from the candidate itself: the edge with the smaller strain is the
        // compressed one.
        p.seite = Bilde_Seite(l, k.eps_unten <= k.eps_oben ? 0 : 1);
        p.a = p.seite.seite == 1 ? k.eps_oben : k.eps_unten;
        p.b = p.seite.seite == 1 ? k.eps_unten : k.eps_oben;
        int status = 0;
        // The unknown is the length of the step from the stored plane. 0 reproduces the plane
        // before the crossing and k.schritt the one after it, so the two ends bracket the change
        // of sign.
        const double x = Find_Nullstelle_Brent(0.0, k.schritt, Calc_Winkel_Schritt, 1000, 1e-15,
                                               toleranz, &p, &status);
        double NR, MR;
        if (status > 0) {
            // Repeats the step with the length found, as the search itself worked on copies of the
            // plane.
            Schritt(l, p.seite, &p.a, &p.b, x);
            Zu_Rand(p.seite, p.a, p.b, &k.eps_oben, &k.eps_unten);
            if (Widerstand(l, k.eps_oben, k.eps_unten, &NR, &MR)) {
                k.lambda = Lambda(l, NR, MR);
                k.winkel = Winkel(l, NR, MR);
            } else {
                k.winkel = kUngueltig;
            }
        } else {
            k.winkel = kUngueltig;
        }
    }
    int bester = -1;
    for (int i = 0; i < 5; ++i) {
        const TraglastKandidat& k = K.slot[i];
        // The refined angle is tested again, because a change of sign can also be a jump without a
        // zero. Factors of practically 0 are dropped too.
        if (!(std::fabs(k.winkel) < toleranz) || !(k.lambda < kUngueltig) ||
            std::fabs(k.lambda) <= 1e-5)
            continue;
        // Several planes of the boundary can point along the load; the smallest factor is the one
        // reached first as the load grows.
        if (bester < 0 || k.lambda < K.slot[bester].lambda) bester = i;
    }
    if (bester < 0) return false;
    *lambda = K.slot[bester].lambda;
    *top = K.slot[bester].eps_oben;
    *bottom = K.slot[bester].eps_unten;
    return true;
}

}  // namespace

// Moves the plane one step along the boundary of the strain domains. The strains alone tell the
// domain: steel level at its limit, compressed edge at εcu, or a line through the pivot. A
// negative delta leads from uniform tension towards uniform compression, a positive one back. The
// return value tells whether the plane moved, was clamped at one of the two ends, or lay on no
// branch and stayed unchanged.
int Step_Dehnungsebene_Bruch(double* eps_a, double* eps_b, double za, double zs, double zb,
                             double zc, double eps_su, double eps_c2, double eps_cu, double delta)
{
    double& a = *eps_a;
    double& b = *eps_b;
    const double L = std::fabs(za - zb);
    const double eps_s = Linie(za, a, zb, b, zs);
    // Fully compressed: the other edge scaled onto the pivot line, the compressed edge on it.
    auto druck = [&]() {
        // The part of b below zero is scaled by the same lever as a step in domain 5, so the
        // change of domain costs no jump. With h 0.5 and the pivot at 0.214, b = -0.001 becomes
        // -0.00057, and the line through the pivot then gives a = -0.00307.
        b = b * std::fabs(zb - zc) / L;
        a = Linie(zb, b, zc, eps_c2, za);
    };
    if (Gleich8(eps_s, eps_su)) {  // rotation about the steel level (domains 1 and 2)
        const double db = delta * std::fabs(zb - zs) / L;
        // Both edges share the step by their distance from the steel level, which keeps its
        // strain. With the steel at 0.45 of 0.5 m, a step of -0.001 moves a by -0.0009 and b by
        // +0.0001.
        a += delta * std::fabs(za - zs) / L;
        b -= db;
        if (a > eps_su) {
            a = b = eps_su;
            return BRUCH_ZUG_GRENZE;
        }
        if (a >= eps_cu) return BRUCH_BEWEGT;
        // What the edge overshot beyond εcu is passed on to the other edge, which continues the
        // walk in domains 3 and 4.
        double r = a - eps_cu;
        // b has just been reduced by db, so adding exactly db would restore it. If a already stood
        // at εcu, the plane would not move at all and the walk would repeat it until its budget is
        // spent.
        if (Gleich8(r, db)) r *= 1.01;
        b += r;
        a = eps_cu;
        if (b >= 0.0) return BRUCH_BEWEGT;
        druck();
        return BRUCH_BEWEGT;
    }
    if (!Gleich8(a, eps_cu) || b < 0.0) {  // rotation about the pivot (domain 5)
        if (!Gleich8(Linie(za, a, zb, b, zc), eps_c2)) return BRUCH_KEIN_RAND;
        b += delta * std::fabs(zb - zc) / L;
        a = Linie(zc, eps_c2, zb, b, za);
        if (b <= 0.0) {
            // Beyond uniform εc2 there is no further plane, so both edges are set to it and the
            // end is reported.
            if (b < eps_c2) {
                a = b = eps_c2;
                return BRUCH_DRUCK_GRENZE;
            }
            return BRUCH_BEWEGT;
        }
        // A step back towards tension has lifted the other edge above zero: the plane leaves the
        // pivot and goes on with εcu at the compressed edge.
        a = eps_cu;
        return BRUCH_BEWEGT;
    }
    // Rotation about the compressed edge (domains 3 and 4).
    b += delta;
    if (Linie(za, a, zb, b, zs) > eps_su) {
        const double neu = Linie(za, a, zs, eps_su, zb);
        a += b - neu;
        b = neu;
        return BRUCH_BEWEGT;
    }
    if (b >= 0.0) return BRUCH_BEWEGT;
    druck();
    return BRUCH_BEWEGT;
}

// Reads and updates the global candidate set like a step of Gang, so its result depends on the
// calls before it; set erste to 1 before starting a new sequence of planes.
double Calc_Widerstandswinkel(const QuerschnittKontext* ctx, const double* areas,
                              const double* depths, int n, double N, double M, int all_law3,
                              double eps_top, double eps_bottom, double delta)
{
    return Widerstandswinkel(Aktuell(ctx, areas, depths, n, N, M, all_law3), eps_top, eps_bottom,
                             delta);
}

// Target function of the Brent search. It steps a copy of the plane, so every trial length starts
// from the same point, and it leaves the candidates untouched.
double Calc_Winkel_Schritt(double x, void* params)
{
    const WinkelParameter* p = static_cast<const WinkelParameter*>(params);
    const Last& l = *p->last;
    double a = p->a, b = p->b;
    Schritt(l, p->seite, &a, &b, x);
    double top, bottom, NR, MR;
    Zu_Rand(p->seite, a, b, &top, &bottom);
    Calc_Schnittgroessen_Dehnungsebene(l.ctx, l.areas, l.depths, l.n, top, bottom, l.gesetz,
                                       &NR, &MR);
    return Winkel(l, NR, MR);
}

int Calc_Traglastfaktor(const QuerschnittKontext* ctx, const double* areas, const double* depths,
                        int n, double N, double M, int all_law3, double* lambda, double* eps_top,
                        double* eps_bottom)
{
    *lambda = *eps_top = *eps_bottom = 0.0;
    // Returns before any evaluation and before the candidates are reset.
    if (std::fabs(N) < 1e-5 && std::fabs(M) < 1e-5) {
        *lambda = 1e100;
        return TRAGLAST_OK;
    }
    // The integration refuses more layers and returns zero forces, with which no walk could find a
    // crossing.
    if (n < 0 || n > QS_LAGEN) return TRAGLAST_KEIN_START;
    double summe = 0.0;
    for (int i = 0; i < n; ++i) summe += areas[i];
    // Without steel area in the design layers the angle tolerance is widened to 0.0004 and the
    // step may shrink to 1e-7 instead of 1e-6. Zero layers count as this case.
    const bool ohne_flaeche = Round_Decimals(summe, 7) == 0.0;
    const double toleranz = ohne_flaeche ? 0.0004 : 0.0001;
    const double kleinster = ohne_flaeche ? 1e-7 : 1e-6;
    if (std::fabs(N) < 1e-5 || std::fabs(M) < 1e-5)
        return Calc_Traglastfaktor_Grenzfall(ctx, areas, depths, n, N, M, all_law3, lambda,
                                             eps_top, eps_bottom);
    const Last l = Aktuell(ctx, areas, depths, n, N, M, all_law3);
    if (!Gesetze_Begehbar(ctx, Alle_Gesetz3(l))) return TRAGLAST_KEIN_START;
    TraglastKandidatenSatz& K = TraglastKandidaten;
    Kandidaten_Leeren();
    K.anzahl = -1;
    K.erste = 1.0;
    K.winkel = K.lambda = K.eps_oben = K.eps_unten = 0.0;
    // A positive moment compresses the top edge, so that side is tried first.
    int seite = M >= 0.0 ? 1 : 0;
    const double esu = Alle_Gesetz3(l) ? ctx->stahl[2].eps_su
                                       : std::fmin(ctx->stahl[0].eps_su, ctx->stahl[1].eps_su);
    // Half the strain range between steel and concrete failure: εsu 0.025 and εcu -0.0035 give
    // 0.01425. It is negated below because Gang walks from tension to compression.
    K.startschritt = (esu - ctx->beton.eps_cu) / 2.0;
    double delta = -K.startschritt;
    bool gewechselt = false;
    for (;;) {
        if (!Gang(l, Bilde_Seite(l, seite), delta)) return TRAGLAST_KEIN_START;
        if (Auswahl(l, toleranz, lambda, eps_top, eps_bottom)) return TRAGLAST_OK;
        K.anzahl = 0;
        seite = 1 - seite;
        // With steel area both sides are walked before the step shrinks to a tenth; without it,
        // each walk changes the side and refines the step at once. From 0.01425 down to the limit
        // of 1e-6 this makes five step lengths and at most ten walks.
        if (!gewechselt && !ohne_flaeche) {
            gewechselt = true;
            continue;
        }
        gewechselt = false;
        delta *= 0.1;
        if (std::fabs(delta) < kleinster) {
            *lambda = *eps_top = *eps_bottom = 0.0;
            return TRAGLAST_KEIN_ERGEBNIS;
        }
    }
}

int Calc_Traglastfaktor_Querschnitt(const QuerschnittKontext* ctx, double N, double M,
                                    int all_law3, double* lambda, double* eps_top,
                                    double* eps_bottom)
{
    return Calc_Traglastfaktor(ctx, nullptr, nullptr, 0, N, M, all_law3, lambda, eps_top,
                               eps_bottom);
}

// ---- Pure bending and pure normal force ---------------------------------------------------------

namespace {

// The march of Calc_Traglastfaktor_Grenzfall: compressed-edge strain ea, other-edge strain eb,
// zone 1 .. 5 of the strain domains.
struct Marsch {
    // Borrowed from the caller, so a march must not outlive the load it was built from.
    const Last* l;
    Seite s;
    double z_andere, esu_andere, eps_y;  // the other reinforcement level and its limit
    double ecu, ec2;
    double ea, eb;
    int zone;
    bool zone_23;     // the march has passed between zones 2 and 3
    bool gehalten;    // ea was held at the uniform-tension end

    double Stahl() const { return Linie(s.za, ea, s.zb, eb, s.zs); }
    void Stahlbedingung() { eb = Linie(s.za, ea, s.zs, s.eps_su, s.zb); }

    void Start(int versuch, bool rein_normal)
    {
        const QuerschnittKontext* c = l->ctx;
        const double N = l->N, M = l->M;
        // Depth at which the normal force would act. Pure bending has no such point; 1e100 puts it
        // outside the section and so selects the start in zone 2.
        const double e = N != 0.0 ? c->zs + M / N : 1e100;
        const bool aussen = e < c->oben[0] || e > c->unten[c->streifen - 1];
        const double mn = N != 0.0 ? std::fabs(M / N) : 1e100;
        zone_23 = gehalten = false;
        if (aussen || (N > 0.0 && rein_normal && versuch == 3)) {
            ea = ecu / 2.0;
            Stahlbedingung();
            zone = 2;
        } else if (N > 0.0) {
            if (s.zs == z_andere) {
                ea = eb = s.eps_su;
            } else {
                // In tension the start has both reinforcement levels at their own limit strains.
                // Equal limits give a uniform plane; if both levels coincide no line is defined
                // and the uniform plane is set directly.
                ea = Linie(s.zs, s.eps_su, z_andere, esu_andere, s.za);
                eb = Linie(s.zs, s.eps_su, z_andere, esu_andere, s.zb);
            }
            zone = 1;
        } else if (M == 0.0 || (mn < 0.001 && versuch <= 2)) {
            ea = eb = ec2;
            zone = 5;
        } else if (mn < 0.001 || (versuch != 3 && mn < 1.0)) {
            ea = ecu;
            eb = 0.0;
            zone = 5;
        } else {
            ea = ecu;
            eb = Linie(s.za, ecu, s.zs, eps_y, s.zb);
            zone = 4;
        }
    }

    // Puts the plane back on the boundary after a step and updates its zone. In zones 1 and 2 ea
    // is free and eb follows from the steel limit; in 3 and 4 ea stays at εcu and eb is free; in 5
    // ea follows from eb through the pivot, held at εcu at most.
    void Nachfuehren()
    {
        const int alt = zone;
        if (zone <= 2) {
            if (ea > esu_andere) {
                ea = esu_andere;
                gehalten = true;
            } else if (ea < ecu) {
                ea = ecu;
                zone = 3;
            } else if (ea < 0.0) {
                zone = 2;
            }
            Stahlbedingung();
        } else {
            const double es = Stahl();
            if (es > s.eps_su) {
                zone = 2;
                Stahlbedingung();
            } else if (eb < 0.0) {
                zone = 5;
                eb = std::fmax(eb, ec2);
                ea = std::fmax(Linie(s.zb, eb, s.zc, ec2, s.za), ecu);
            } else {
                ea = ecu;
                zone = es < eps_y ? 4 : 3;
            }
        }
        if ((alt <= 2) != (zone <= 2)) zone_23 = true;
    }

    enum Richtung { ZUG, DRUCK, KRUEMMUNG };
    // Moves the one free strain of the current zone. KRUEMMUNG lowers ea in zones 1 and 2 but
    // raises eb in the others, and both increase the curvature. A negative schritt reverses each
    // direction.
    void Gehe(Richtung r, double schritt)
    {
        if (zone <= 2)
            ea += r == ZUG ? schritt : -schritt;
        else
            eb += r == DRUCK ? -schritt : schritt;
        Nachfuehren();
    }
};

Marsch Bilde_Marsch(const Last& l, int seite)
{
    const QuerschnittKontext* c = l.ctx;
    Marsch m = {&l, Bilde_Seite(l, seite), 0.0, 0.0, 0.0, c->beton.eps_cu, c->beton.eps_c2,
                0.0, 0.0, 1, false, false};
    // Built only for its reinforcement level and limit strain, which bound the march on the
    // tension side.
    const Seite andere = Bilde_Seite(l, 1 - seite);
    m.z_andere = andere.zs;
    m.esu_andere = andere.eps_su;
    const bool alle3 = Alle_Gesetz3(l);
    const StahlGesetz& g = alle3 ? c->stahl[2] : c->stahl[seite == 1 ? 1 : 0];
    m.eps_y = g.es != 0.0 ? g.fy / g.es : 0.0;
    return m;
}

}  // namespace

// Marches up to four times with alternating sides until the force that should be zero vanishes and
// the result has settled. Returns 0 when finished and 1 without a result. A return of 0 with λ 0
// means that the last attempt found a balanced plane without capacity.
int Calc_Traglastfaktor_Grenzfall(const QuerschnittKontext* ctx, const double* areas,
                                  const double* depths, int n, double N, double M, int all_law3,
                                  double* lambda, double* eps_top, double* eps_bottom)
{
    *lambda = *eps_top = *eps_bottom = 0.0;
    if (n < 0 || n > QS_LAGEN) return 1;
    const Last l = Aktuell(ctx, areas, depths, n, N, M, all_law3);
    if (!Gesetze_Begehbar(ctx, Alle_Gesetz3(l))) return 1;
    const bool biegung = std::fabs(N) < 1e-5;
    const bool normal = !biegung && std::fabs(M) < 1e-5;
    int seite = M >= 0.0 ? 1 : 0;
    for (int versuch = 1; versuch <= 4; ++versuch, seite = 1 - seite) {
        Marsch m = Bilde_Marsch(l, seite);
        m.Start(versuch, normal);
        // Coarse and fine attempts cover the same strain path: 2000 · 0.0001 = 20000 · 0.00001 =
        // 0.2.
        const int budget = versuch == 1 ? 2000 : 20000;
        double schritt = versuch == 1 ? 0.0001 : 0.00001;
        double lm_alt = 0.0, aenderung_alt = 0.0, mr_alt = 0.0;
        bool hat_alt = false;
        Marsch bester = m;
        double bester_fehler = 1e300;
        for (int i = 0; i < budget; ++i) {
            double top, bottom, NR, MR;
            Zu_Rand(m.s, m.ea, m.eb, &top, &bottom);
            Calc_Schnittgroessen_Dehnungsebene(ctx, areas, depths, n, top, bottom, all_law3, &NR,
                                               &MR);
            double ln = N != 0.0 ? NR / N : 0.0, lm = M != 0.0 ? MR / M : 0.0;
            double fehler;
            if (biegung) {
                // In pure bending ln is only a signal: -1 sends the march to restore NR = 0 first,
                // 1e100 reports balance. The error is then the change of MR / M since the previous
                // plane, so the first plane can never be accepted.
                ln = std::fabs(NR) >= 1e-5 ? -1.0 : 1e100;
                const double aenderung = hat_alt ? lm - lm_alt : 0.0;
                fehler = hat_alt ? std::fabs(aenderung) : 1e100;
                if (hat_alt && aenderung * aenderung_alt < 0.0) schritt /= 2.0;
                aenderung_alt = aenderung;
                lm_alt = lm;
            } else {
                const bool ohne_moment = std::fabs(MR) < 1e-5;
                lm = ohne_moment ? ln : 1e100;
                fehler = ohne_moment ? 0.0 : 1e100;
                // The moment has passed through zero, so the march turns round with half the step
                // and closes in on it.
                if (hat_alt && MR * mr_alt < 0.0) schritt *= -0.5;
                mr_alt = MR;
            }
            hat_alt = true;
            if (ln >= -0.0001 && lm >= -0.0001 && fehler <= 0.0001) {
                const double ergebnis = biegung ? lm : ln;
                if (std::fabs(ergebnis) <= 1e-5) {  // no capacity: the next attempt
                    if (versuch == 4) return 0;
                    break;
                }
                *lambda = Round_Decimals(ergebnis, 5);
                *eps_top = Round_Decimals(top, 10);
                *eps_bottom = Round_Decimals(bottom, 10);
                return 0;
            }
            if (fehler < bester_fehler) {
                bester_fehler = fehler;
                bester = m;
            }
            // After half the budget the march resumes from the plane with the smallest error,
            // including its zone and flags, in the opposite direction.
            if (i == budget / 2) {  // restart from the best plane, the other way
                m = bester;
                schritt = -schritt;
            }
            Marsch::Richtung r;
            // An unbalanced normal force goes first: compression or zero is answered by a move
            // towards tension, tension by one towards compression.
            if (ln < -1e-5)
                r = NR <= 0.0 ? Marsch::ZUG : Marsch::DRUCK;
            else if (lm < -1e-5)
                r = Marsch::KRUEMMUNG;
            else if (lm <= ln)
                r = m.zone_23 ? (N < 0.0 ? Marsch::ZUG : Marsch::DRUCK) : Marsch::KRUEMMUNG;
            else
                r = m.gehalten || N < 0.0 ? Marsch::DRUCK : Marsch::ZUG;
            m.Gehe(r, schritt);
        }
    }
    return 1;
}
