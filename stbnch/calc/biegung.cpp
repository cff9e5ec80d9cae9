// Bending design by filling tension layers.
#include "stbnch/calc/biegung.h"

#include <cmath>

#include "stbnch/section/schnittgroessen.h"
#include "itools/tool_strings.h"

namespace {

double Linie(double z0, double e0, double z1, double e1, double z)
{
    if (z0 == z1) return e1;
    return e0 + (e1 - e0) * (z - z0) / (z1 - z0);
}

double Fill(const ZugLagenSatz* satz, const BetonGesetz* beton, const StahlGesetz* law, double F,
            double z0, double e0, double z1, double e1, double* area, int feste_n,
            const double* feste_a, const double* feste_z, double* flaechen, int* ueberlauf)
{
    auto sigma = [&](double z) {
        return Calc_Stahlspannung(law, beton, Linie(z0, e0, z1, e1, z) * 0.001);
    };
    double Fe = 0.0, moment = 0.0;
    for (int i = 0; i < feste_n; ++i) {
        const double f = sigma(feste_z[i]) * feste_a[i];
        Fe += f;
        moment += f * feste_z[i];
    }
    double R = -(F + Fe);
    *area = 0.0;
    *ueberlauf = 0;
    const int n = satz->anzahl;
    for (int i = 0; i < n; ++i) flaechen[i] = 0.0;
    for (int i = 0; i < n; ++i) {
        const double s = sigma(satz->tiefe[i]);
        const double voll = s * satz->kapazitaet[i];
        if (R > voll && i < n - 1) {
            R -= voll;
            if (std::fabs(s) >= 1e-5) {
                flaechen[i] = satz->kapazitaet[i];
                *area += satz->kapazitaet[i];
            }
            moment += voll * satz->tiefe[i];
            continue;
        }
        if (R > voll) *ueberlauf = 1;
        const double a = std::fabs(s) >= 1e-5 ? R / s : 0.0;
        flaechen[i] = a;
        *area += a;
        moment += R * satz->tiefe[i];
        break;
    }
    return moment;
}

// One orientation of the design.
struct Orientierung {
    int streifen;
    double h;
    const double *oben, *unten, *steigung, *achse;
    const ZugLagenSatz* zug;    // tension record
    const ZugLagenSatz* druck;  // compression record
    const BetonGesetz* beton;
    const StahlGesetz* law;  // of the tension record
    double z_rand;           // compressed edge depth
    double Nd, Md, s;        // s: +1 top compressed, -1 bottom compressed
    int feste_n;
    const double *feste_a, *feste_z;
    double flaechen[BIEGUNG_LAGEN];
    double Fc, S, area;
    int ueberlauf;
};

double Moment(Orientierung* o, double eps_rand, double eps_zug)
{
    const double d = o->zug->tiefe[0];
    o->Fc = o->S = 0.0;
    Calc_Beton_Resultierende(o->beton, o->streifen, o->oben, o->unten, o->steigung, o->achse,
                             eps_rand * 0.001, eps_zug * 0.001, o->z_rand, d, &o->Fc, &o->S);
    const double ms = Fill(o->zug, o->beton, o->law, o->Fc - o->Nd, o->z_rand, eps_rand, d,
                           eps_zug, &o->area, o->feste_n, o->feste_a, o->feste_z, o->flaechen,
                           &o->ueberlauf);
    return o->S + ms;
}

// False position on f(x) = moment - Md between a and b (fa, fb the moments there); the strains of
// x through strains(x). true with the state at the root evaluated into o.
template <class Ebene>
bool Regula_Falsi(Orientierung* o, Ebene ebene, double a, double fa, double b, double fb,
                  double tau, double* x_root)
{
    fa -= o->Md;
    fb -= o->Md;
    for (int it = 0; it < 10000; ++it) {
        if (std::fabs(fb - fa) < 1e-15) return false;
        const double x = b - fb * (b - a) / (fb - fa);
        if (std::fabs(x) > 5e99) return false;
        double er, ez;
        ebene(x, &er, &ez);
        const double fx = Moment(o, er, ez) - o->Md;
        if (std::fabs(fx) < tau) {
            *x_root = x;
            return true;
        }
        if ((fx < 0.0) == (fa < 0.0)) {
            a = x;
            fa = fx;
        } else {
            b = x;
            fb = fx;
        }
    }
    return false;
}

int Speichern(Orientierung* o, double er, double ez, BiegungErgebnis* r, double* ziel)
{
    r->eps_rand = er;
    r->eps_zug = ez;
    r->z_druck = std::fabs(o->Fc) < 1e-5 ? 0.0 : std::fabs(o->S / o->Fc);
    for (int i = 0; i < o->zug->anzahl; ++i) ziel[i] = o->flaechen[i];
    return o->ueberlauf ? 0 : 1;
}

int Entwerfen(Orientierung* o, const BiegungGrenzen* g, BiegungErgebnis* r, double* ziel_zug,
              double* ziel_druck)
{
    const double s = o->s;
    const double cu = g->eps_cu, su = g->eps_su, ey = g->eps_y;
    const double grenze2 = Moment(o, cu, su);
    auto tau_von = [&](double grenze) {
        return std::fmin(1.0, std::fmax(0.001, 0.0001 * std::fabs(o->Md - grenze)));
    };
    if (s * grenze2 > s * o->Md) {
        double unten = Moment(o, 0.0, su);
        if (s * unten > s * grenze2) unten = 0.0;
        double x;
        if (!Regula_Falsi(o, [&](double v, double* er, double* ez) { *er = v; *ez = su; }, 0.0,
                          unten, cu, grenze2, tau_von(grenze2), &x))
            return 0;
        return Speichern(o, x, su, r, ziel_zug);
    }
    const double grenze3 = Moment(o, cu, ey);
    if (s * grenze3 > s * o->Md) {
        double x;
        if (!Regula_Falsi(o, [&](double v, double* er, double* ez) { *er = cu; *ez = v; }, ey,
                          grenze3, su, grenze2, tau_von(grenze3), &x))
            return 0;
        return Speichern(o, cu, x, r, ziel_zug);
    }
    // Compression reinforcement in force couples.
    Moment(o, cu, ey);
    if (o->ueberlauf) return 0;
    Speichern(o, cu, ey, r, ziel_zug);
    double dM = std::fabs(o->Md - grenze3);
    const double d = o->zug->tiefe[0];
    auto spannung = [&](const ZugLagenSatz* satz, double z) {
        return std::fmin(std::fabs(Linie(o->z_rand, cu, d, ey, z)) * satz->es, satz->fy);
    };
    const ZugLagenSatz* t = o->zug;
    const ZugLagenSatz* c = o->druck;
    int it = 0, i = 0, j = 0;
    while (it++ < 10002) {
        while (i < t->anzahl && t->kapazitaet[i] - ziel_zug[i] <= 0.0) ++i;
        while (j < c->anzahl && c->kapazitaet[j] - ziel_druck[j] <= 0.0) ++j;
        if (i >= t->anzahl || j >= c->anzahl) return 0;
        const double st = spannung(t, t->tiefe[i]), sc = spannung(c, c->tiefe[j]);
        if (st <= 0.0 || sc <= 0.0) return 0;
        double F = std::fmin((t->kapazitaet[i] - ziel_zug[i]) * st,
                             (c->kapazitaet[j] - ziel_druck[j]) * sc);
        const double abstand = std::fabs(t->tiefe[i] - c->tiefe[j]);
        if (F * abstand >= dM) {
            F = abstand > 0.0 ? dM / abstand : F;
            ziel_zug[i] += F / st;
            ziel_druck[j] += F / sc;
            return -1;
        }
        ziel_zug[i] += F / st;
        ziel_druck[j] += F / sc;
        dM -= F * abstand;
    }
    return 0;
}

}  // namespace

double Fill_Zugbewehrung_Neigung(const ZugLagenSatz* satz, const BetonGesetz* beton,
                                 const StahlGesetz* law, double F, double eps0, double eps1,
                                 double* area, int feste_n, const double* feste_a,
                                 const double* feste_z, double* flaechen, int* ueberlauf)
{
    return Fill(satz, beton, law, F, 0.0, eps0, satz->tiefe[0], eps1, area, feste_n, feste_a,
                feste_z, flaechen, ueberlauf);
}

double Fill_Zugbewehrung_Punkte(const ZugLagenSatz* satz, const BetonGesetz* beton,
                                const StahlGesetz* law, double F, double z0, double eps0, double z1,
                                double eps1, double* area, int feste_n, const double* feste_a,
                                const double* feste_z, double* flaechen, int* ueberlauf)
{
    return Fill(satz, beton, law, F, z0, eps0, z1, eps1, area, feste_n, feste_a, feste_z,
                flaechen, ueberlauf);
}

int Calc_Bemessung_Biegung(int streifen, double h, const double* oben, const double* unten,
                           const double* breite_oben, const double* breite_unten,
                           const double* steigung, const double* achse, double zs,
                           const ZugLagenSatz* satz_a, const ZugLagenSatz* satz_b,
                           const BiegungGrenzen* grenzen, const BetonGesetz* beton,
                           const StahlGesetz* gesetz_a, const StahlGesetz* gesetz_b, int oben_flag,
                           double N, double M, double gamma, int feste_n, const double* feste_a,
                           const double* feste_z, BiegungErgebnis* result)
{
    (void)breite_oben;
    (void)breite_unten;
    if (std::fabs(M) < 0.0001) M = 0.0;
    const double Nd = gamma * N, Md = gamma * (M + N * zs);
    result->eps_rand = result->eps_zug = result->z_druck = 0.0;
    for (int i = 0; i < BIEGUNG_LAGEN; ++i) result->flaeche_a[i] = result->flaeche_b[i] = 0.0;
    result->oben_gedrueckt = 1;
    if (M == 0.0 && Round_Decimals(std::fabs(N), 3) == 0.0) return 1;
    const int erste = M > 0.0 ? 1 : (M < 0.0 ? 0 : (oben_flag ? 1 : 0));
    const int zweite = oben_flag ? 1 : 0;
    for (int versuch = 0; versuch < 2; ++versuch) {
        const int top = versuch == 0 ? erste : zweite;
        Orientierung o;
        o.streifen = streifen;
        o.h = h;
        o.oben = oben;
        o.unten = unten;
        o.steigung = steigung;
        o.achse = achse;
        o.zug = top ? satz_b : satz_a;
        o.druck = top ? satz_a : satz_b;
        o.beton = beton;
        o.law = top ? gesetz_b : gesetz_a;
        o.z_rand = top ? 0.0 : h;
        o.Nd = Nd;
        o.Md = Md;
        o.s = top ? 1.0 : -1.0;
        o.feste_n = feste_n;
        o.feste_a = feste_a;
        o.feste_z = feste_z;
        for (int i = 0; i < BIEGUNG_LAGEN; ++i) result->flaeche_a[i] = result->flaeche_b[i] = 0.0;
        double* ziel_zug = top ? result->flaeche_b : result->flaeche_a;
        double* ziel_druck = top ? result->flaeche_a : result->flaeche_b;
        const int rc = Entwerfen(&o, grenzen, result, ziel_zug, ziel_druck);
        if (rc != 0) {
            result->oben_gedrueckt = top;
            return rc;
        }
    }
    return 0;
}
