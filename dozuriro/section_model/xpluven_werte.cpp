// Section values of selected groups (integrated with the pseudo-laws, so every group kind is
// covered), the mean line prestrain, compression and tension resultants, the neutral axis,
// point strains and the extents of the nodes.
#include <cmath>
#include <cstring>

#include "juvlib/juv_ptrarray.h"
#include "dozuriro/section_model/xpluven.h"
#include "dozuriro/section_model/xpluven_intern.h"

namespace {

bool Gewaehlt(const PluvenQuerschnittsgruppe* g, int mask)
{
    if (!g || !g->linie) return false;
    const int art = Pluven_Material_Art(g->linie);
    if (art == PLUVEN_BETON) return (mask & PLUVEN_WAHL_BETON) != 0;
    if (art == PLUVEN_STAHL)
        return (mask & (g->hook.referenz != 0 ? PLUVEN_WAHL_STAHL_VARIABEL : PLUVEN_WAHL_STAHL_FEST)) != 0;
    return (mask & PLUVEN_WAHL_ANDERE) != 0;
}

// Resultants of one group under a pseudo-law, factor f, in the section's current system.
int Pseudo(PluvenQuerschnitt* q, const PluvenGesetz* law, const PluvenQuerschnittsgruppe* g, double f,
           PluvenResultanten* r, const PluvenVordehnung* p = nullptr)
{
    PluvenResultantenMatrix m;
    std::memset(&m, 0, sizeof m);
    Pluven_Knoten_Anwenden(q);
    const int ok = Pluven_Kern(law, g, f, &m, PLUVEN_MIT_RESULTANTEN, p);
    *r = m.r;
    return ok;
}

void Tausche(double* a, double* b)
{
    const double t = *a;
    *a = *b;
    *b = t;
}

// Principal values about the centroid; the angle is kept within [-pi/4, pi/4].
void Hauptwerte(PluvenQuerschnittswerte* w)
{
    const double Iw = w->Iww - w->A * w->w_s * w->w_s;
    const double Iu = w->Iuu - w->A * w->u_s * w->u_s;
    const double Iuw = w->Iuw - w->A * w->u_s * w->w_s;
    if (std::fabs(Iuw) <= 1e-10 * (std::fabs(Iu) + std::fabs(Iw))) {
        w->I1 = Iw;
        w->I2 = Iu;
        w->phi = 0.0;
        return;
    }
    double phi = 0.5 * std::atan2(-2.0 * Iuw, Iw - Iu);
    const double R = std::sqrt((Iw - Iu) * (Iw - Iu) + 4.0 * Iuw * Iuw);
    double a = (Iu + Iw + R) / 2.0, b = (Iu + Iw - R) / 2.0;
    if (phi >= M_PI / 2.0) {
        phi -= M_PI;
        Tausche(&a, &b);
    } else if (phi <= -M_PI / 2.0) {
        phi += M_PI;
        Tausche(&a, &b);
    }
    if (phi > M_PI / 4.0) {
        Tausche(&a, &b);
        phi -= M_PI / 2.0;
    } else if (phi < -M_PI / 4.0) {
        Tausche(&a, &b);
        phi += M_PI / 2.0;
    }
    w->I1 = a;
    w->I2 = b;
    w->phi = phi;
}

void Punkt_Der_Resultante(const PluvenResultanten& r, double* n, double* y, double* z)
{
    *n = r.N;
    *y = r.N != 0.0 ? -r.Mz / r.N : 0.0;
    *z = r.N != 0.0 ? r.My / r.N : 0.0;
}

}  // namespace

namespace {

// The parts of a group's section values: the ones in the current system (A, first moments and
// u-moments), the one in the system turned by pi/2 (Iww, the caller has turned it), the
// prestrain moment (its own turn).
enum { WERTE_AKTUELL, WERTE_GEDREHT, WERTE_VORDEHNUNG };

int Gruppenwerte_Teil(PluvenQuerschnitt* q, int stufe, const PluvenQuerschnittsgruppe* g, int teil,
                      PluvenQuerschnittswerte* out)
{
    const double w = g->hook.faktor;
    PluvenResultanten r;
    int ok = 1;
    if (teil == WERTE_AKTUELL) {
        ok = Pseudo(q, &Pluven_Einheitsgesetz, g, w, &r);
        out->A += r.N;
        if (stufe >= 1) {
            out->u_s += -r.Mz;
            out->w_s += r.My;
        }
        if (stufe >= 2) {
            ok &= Pseudo(q, &Pluven_Lineargesetz, g, w, &r);
            out->Iuu += -r.Mz;
            out->Iuw += r.My;
        }
    } else if (teil == WERTE_GEDREHT) {
        if (stufe >= 2) {
            ok = Pseudo(q, &Pluven_Lineargesetz, g, w, &r);  // u now runs along w
            out->Iww += -r.Mz;
        }
    } else if (stufe >= 3 && Pluven_Is_Gruppe_Vordehnung_Aktiv(&g->vordehnung)) {
        PluvenVordehnung p;
        Pluven_Transform_Vordehnung(&g->vordehnung, q->system.y0, q->system.z0, q->system.theta, &p);
        const double richtung =
            p.ey == 0.0 && p.ez == 0.0 ? 0.0 : Pluven_Winkel_Positiv(std::atan2(p.ez, p.ey));
        Pluven_Vordehnungsgesetz.ebene = PluvenDehnungsvektor{richtung, p.e0, std::hypot(p.ey, p.ez), 0.0};
        PluvenDrehung d;
        const bool drehen = std::fabs(richtung) > PLUVEN_WINKEL_EPS;
        if (drehen) {
            Pluven_Drehe_Querschnitt(q, richtung, &d);
            Pluven_Transform_Vordehnung(&p, 0.0, 0.0, richtung, &p);
        }
        ok = Pseudo(q, &Pluven_Vordehnungsgesetz, g, w, &r, &p);
        out->Ivv += r.R4;
        if (drehen) Pluven_Drehung_Zurueck(q, &d);
    }
    return ok;
}

// The part `teil` of the section values of the groups of the mask (every group for a null
// mask pointer: the one group g), the section turned by pi/2 for the turned part.
int Werte_Teil(PluvenQuerschnitt* q, int stufe, const int* mask, const PluvenQuerschnittsgruppe* g, int teil,
               PluvenQuerschnittswerte* out)
{
    PluvenDrehung d;
    if (teil == WERTE_GEDREHT) {
        if (stufe < 2) return 1;
        Pluven_Drehe_Querschnitt(q, M_PI / 2.0, &d);
    }
    int ok = 1;
    if (!mask) {
        ok = Gruppenwerte_Teil(q, stufe, g, teil, out);
    } else {
        const int n = Pluven_Count_Querschnittsgruppen(q);
        for (int i = 0; i < n; ++i) {
            const PluvenQuerschnittsgruppe* gi = Pluven_Get_Querschnittsgruppe(q, i);
            if (!Gewaehlt(gi, *mask) || gi->hook.faktor == 0.0) continue;
            if (gi->art < PLUVEN_PUNKTE || gi->art > PLUVEN_LINIEN)
                ok = 0;  // a kind without a kernel
            else
                ok &= Gruppenwerte_Teil(q, stufe, gi, teil, out);
        }
    }
    if (teil == WERTE_GEDREHT) Pluven_Drehung_Zurueck(q, &d);
    return ok;
}

// The three parts one after the other: each field sums the groups in their order as a walk
// group by group would, and the section is turned by pi/2 once instead of once per group.
int Werte(PluvenQuerschnitt* q, int stufe, const int* mask, const PluvenQuerschnittsgruppe* g,
          PluvenQuerschnittswerte* out)
{
    int ok = Werte_Teil(q, stufe, mask, g, WERTE_AKTUELL, out);
    ok &= Werte_Teil(q, stufe, mask, g, WERTE_GEDREHT, out);
    ok &= Werte_Teil(q, stufe, mask, g, WERTE_VORDEHNUNG, out);
    return ok;
}

}  // namespace

int Pluven_Calc_Gruppe_Querschnittswerte(PluvenQuerschnitt* q, int stufe, const PluvenQuerschnittsgruppe* g,
                                         PluvenQuerschnittswerte* out)
{
    if (!q || !g || !out) return 0;
    if (g->art < PLUVEN_PUNKTE || g->art > PLUVEN_LINIEN) return 0;
    return Werte(q, stufe, nullptr, g, out);
}

int Pluven_Calc_Querschnittswerte(PluvenQuerschnitt* q, int mask, int stufe, PluvenQuerschnittswerte* out)
{
    if (!out) return 0;
    std::memset(out, 0, sizeof *out);
    if (!q) return 0;
    if (stufe <= 0) stufe = 1000;
    Pluven_Update_Querschnitt(q, 0);
    int ok = Werte(q, stufe, &mask, nullptr, out);
    if (out->A != 0.0) {
        out->u_s /= out->A;
        out->w_s /= out->A;
    }
    if (stufe != 1) Hauptwerte(out);
    return ok;
}

int Pluven_Calc_Mittlere_Vordehnung(PluvenQuerschnitt* q, int mask, double* out)
{
    return Pluven_Mittlere_Vordehnung_Flaeche(q, mask, nullptr, out);
}

int Pluven_Mittlere_Vordehnung_Flaeche(PluvenQuerschnitt* q, int mask, const double* flaeche, double* out)
{
    if (!q || !out) return 0;
    out[0] = out[1] = out[2] = out[3] = 0.0;
    Pluven_Update_Querschnitt(q, 0);
    double A = flaeche ? *flaeche : 0.0, S0 = 0.0, S1 = 0.0, S2 = 0.0;
    int ok = 1;
    const int n = Pluven_Count_Querschnittsgruppen(q);
    for (int i = 0; i < n; ++i) {
        const PluvenQuerschnittsgruppe* g = Pluven_Get_Querschnittsgruppe(q, i);
        if (!Gewaehlt(g, mask) || g->hook.faktor == 0.0) continue;
        const double w = g->hook.faktor;
        PluvenResultanten r;
        if (flaeche ? g->art < PLUVEN_PUNKTE || g->art > PLUVEN_LINIEN
                    : !Pseudo(q, &Pluven_Einheitsgesetz, g, w, &r)) {
            ok = 0;  // a kind without a kernel
            continue;
        }
        if (!flaeche) A += r.N;
        // The plane's strain and curvature along the current u axis; the single unbounded
        // linear segment of the pseudo-law makes the sign of the curvature harmless.
        Pluven_Vordehnungsgesetz.ebene = g->linie->gesetz.vordehnung;
        ok &= Pseudo(q, &Pluven_Vordehnungsgesetz, g, w, &r);
        S0 += r.N;
        S1 += r.My;
        S2 += r.Mz;
    }
    const double m = A > 0.0 ? 1.0 / A : A;
    out[1] = S0 * m;
    out[2] = std::sqrt(S1 * S1 + S2 * S2) * m;
    out[0] = out[2] != 0.0 ? Pluven_Winkel_Positiv(std::atan2(S1 * m, -S2 * m)) : 0.0;
    return ok;
}

int Pluven_Calc_Druck_Zug_Resultanten(PluvenQuerschnitt* q, const PluvenDehnungsvektor* v, double x,
                                      PluvenDruckZugResultanten* out)
{
    if (!q || !v || !out) return 0;
    PluvenResultanten z, voll, d;
    Pluven_Prepare_Querschnittslinien_Teil(q, 1);
    Pluven_Calc_Resultanten(q, v, x, &z);
    Punkt_Der_Resultante(z, &out->N_z, &out->y_z, &out->z_z);
    // The compression part is the full law less the tension part: the compression-only laws
    // drop a segment through zero whole, and with it compressed steel in its elastic range.
    Pluven_Prepare_Querschnittslinien_Teil(q, 0);
    Pluven_Calc_Resultanten(q, v, x, &voll);
    d = PluvenResultanten{voll.N - z.N, voll.My - z.My, voll.Mz - z.Mz, voll.R4 - z.R4};
    Punkt_Der_Resultante(d, &out->N_d, &out->y_d, &out->z_d);
    return 1;
}

int Pluven_Calc_Nulllinie(const PluvenQuerschnitt* q, const PluvenDehnungszustand* z, PluvenNulllinie* out)
{
    if (!q || !z || !out) return 0;
    const double a = z->alpha, e = z->eps0, k = z->kappa;
    out->alpha = a < -M_PI / 2.0 ? a + 2.5 * M_PI : a + M_PI / 2.0;
    double d;
    if (k != 0.0 && std::fabs(e) <= 1e10 * std::fabs(k))
        d = -e / k;
    else  // no curvature (also the zero state): the axis lies far away
        d = e * k > 0.0 ? -1e10 : 1e10;
    out->y = d * std::cos(a);
    out->z = d * std::sin(a);
    return 1;
}

int Pluven_Calc_Punktdehnung(const PluvenDehnungszustand* z, double y, double zz, double* eps)
{
    if (!z || !eps) return 0;
    *eps = z->eps0 + z->kappa * (y * std::cos(z->alpha) + zz * std::sin(z->alpha));
    return 1;
}

int Pluven_Calc_Querschnitt_Extents(const PluvenQuerschnitt* q, PluvenExtents* out, int aktuell)
{
    if (!q || !out) return 0;
    // Current coordinates in the section's system, as its update gives them (the nodes may
    // still carry those of a turn).
    const double c = std::cos(q->system.theta), s = std::sin(q->system.theta);
    bool erster = true;
    const int n = Pluven_Count_Querschnittsknoten(q);
    for (int i = 0; i < n; ++i) {
        const PluvenQuerschnittsknoten* k = Pluven_Get_Querschnittsknoten(q, i);
        if (!k) continue;
        double y = k->y, z = k->z;
        if (aktuell) {
            const double dy = k->y - q->system.y0, dz = k->z - q->system.z0;
            y = c * dy + s * dz;
            z = c * dz - s * dy;
        }
        if (erster) {
            *out = PluvenExtents{y, y, z, z};
            erster = false;
            continue;
        }
        if (y < out->y_min) out->y_min = y;
        if (y > out->y_max) out->y_max = y;
        if (z < out->z_min) out->z_min = z;
        if (z > out->z_max) out->z_max = z;
    }
    return 1;
}
