// Prestress loss kernels after EC2 / DIN Fachbericht 102 and after DIN 4227, the relaxation
// functions and the interpolated section values of a section point.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "bridge/proof_section/br_geometrie.h"
#include "bridge/proof_section/inpdaten.h"
#include "dozuriro/model/nchwdata.h"
#include "bridge/proofs/qeltnchw.h"
#include "bridge/proofs/qeltnchw_intern.h"

namespace {

struct Punkt {
    double x, y;
};

// Linear between the points, the last segment extended; `unten` up to the first point.
double Tabellenwert(const Punkt* p, int n, double x, double unten)
{
    if (x <= p[0].x) return unten;
    for (int k = 1; k < n; ++k)
        if (x <= p[k].x || k == n - 1)
            return Interpolate_Linear(x, p[k - 1].x, p[k - 1].y, p[k].x, p[k].y);
    return p[n - 1].y;
}

// ---- Shared steps of both kernels ------------------------------------------------------------

struct Lagenlauf {
    double my1, mz1, my2, mz2;  // moments of both force sets in the section axes
    double ap;                  // total tendon area, cm²
    double yp, zp;              // centroid of the tendon area, cm
    double summeGewicht, summeVerlust;
};

// Steps 1 to 3: the turned moments, the tendon area and the check of the second moments.
Lagenlauf Begin_Lagen(const KuSVerlustEingabe* in)
{
    Lagenlauf l = {in->ks1.my, in->ks1.mz, in->ks2.my, in->ks2.mz, 0.0, 0.0, 0.0, 0.0, 0.0};
    const double a = in->ks1.winkel;
    if (std::fabs(a) >= 1e-5) {
        const double c = std::cos(a), s = std::sin(a);
        l.my1 = in->ks1.my * c - in->ks1.mz * s;
        l.mz1 = in->ks1.mz * c + in->ks1.my * s;
        l.my2 = in->ks2.my * c - in->ks2.mz * s;
        l.mz2 = in->ks2.mz * c + in->ks2.my * s;
    }
    const Spannstahltabelle* sp = in->spannstahl;
    double sy = 0.0, sz = 0.0;
    for (int i = 0; sp && sp->lagen && sp->typen && i < sp->anzahl; ++i) {
        const double a_p = sp->lagen[i].d7 * sp->typen[i].flaeche;
        l.ap += a_p;
        sy += a_p * sp->lagen[i].d1;
        sz += a_p * sp->lagen[i].d2;
    }
    if (l.ap > 0.0) {
        l.yp = sy / l.ap;
        l.zp = sz / l.ap;
    }
    if (std::fabs(in->iy) < 1e-5 || std::fabs(in->iz) < 1e-5)
        Log_Nachweis_Message(9903, NW_MELDUNG_FEHLER, "%s", "Trägheitsmoment_gleich_NULL");
    return l;
}

int Lagen_Anzahl(const KuSVerlustEingabe* in)
{
    const Spannstahltabelle* sp = in->spannstahl;
    return sp && sp->lagen && sp->typen && sp->anzahl > 0 ? sp->anzahl : 0;
}

// The weighted mean of |L / sigma_p0|, weighted by the layer's tendon area.
void Add_Lagenverlust(Lagenlauf* l, double gewicht, double verlust, double sp0)
{
    l->summeGewicht += gewicht;
    if (std::fabs(sp0) >= 1e-5) l->summeVerlust += gewicht * std::fabs(verlust / sp0);
}

double Mittlerer_Verlust(const Lagenlauf& l)
{
    return l.summeGewicht != 0.0 ? l.summeVerlust / l.summeGewicht : 0.0;
}

// Eccentricity term of a layer at (ey, ez) in the denominator: all tendons lose alike, so the
// loss force acts at the centroid of the tendon area and k = A ey eyp / Iz + A ez ezp / Iy (for
// a single layer A ey² / Iz + A ez² / Iy). Eccentricities below `null` count as none.
double Exzentrizitaetsterm(const KuSVerlustEingabe* in, const Lagenlauf& l, double ey, double ez,
                           double null)
{
    double eyp = l.yp - in->ys, ezp = l.zp - in->zs;
    if (std::fabs(eyp) < null) eyp = 0.0;
    if (std::fabs(ezp) < null) ezp = 0.0;
    return in->a / in->iz * ey * eyp + in->a / in->iy * ez * ezp;
}

// Concrete stress at a layer of eccentricities (ey, ez) from (N, My, Mz).
double Betonspannung(const KuSVerlustEingabe* in, double ey, double ez, double n, double my,
                     double mz)
{
    return n * 0.001 / in->a + mz * 0.1 / in->iz * ey + my * 0.1 / in->iy * ez;
}

// Fixed-point iteration of one layer: at most 10 passes, done at a change of 0.1 or less.
template <typename F>
double Iteriere_Verlust(F schritt)
{
    double l = 0.0;
    for (int k = 0; k < 10; ++k) {
        const double neu = schritt(l);
        const bool fertig = std::fabs(neu - l) <= 0.1;
        l = neu;
        if (fertig) break;
    }
    return l;
}

// Relaxation class of a tendon type (1 7-wire, 2 3-wire strands, 3 ribbed, 4 smooth wires,
// 5 ribbed bars); higher types keep the previous class.
int Relaxationsklasse(int tendon_type, int previous)
{
    if (tendon_type <= 2) return 2;
    if (tendon_type <= 4) return 1;
    if (tendon_type == 5) return 3;
    return previous;
}

double Relaxation_Verhaeltnis(int method, int steel_class, double p, double days)
{
    switch (method) {
    case 2: return Relaxation_Klassen(steel_class, p, days);
    case 3: return Relaxation_Tabelle_A(p, days);
    case 4: return Relaxation_Tabelle_B(p, days);
    case RELAXATION_EN: return Relaxation_EN(steel_class, p, days);
    default: return 0.0;
    }
}

}  // namespace

// ---- Relaxation ---------------------------------------------------------------------------------

double Relaxation_Klassen(int steel_class, double p, double days)
{
    static const double kUnten[3] = {4.5, 1.0, 1.5}, kOben[3] = {12.0, 4.5, 7.0},
                        kSteigung[3] = {0.375, 0.175, 0.275};
    if (steel_class < 1 || steel_class > 3) return 0.0;
    const int c = steel_class - 1;
    const double wert = p < 60.0 ? kUnten[c] : p > 80.0 ? kOben[c] : kUnten[c] + kSteigung[c] * (p - 60.0);
    static const Punkt kZeit[] = {{1, 0.15},   {5, 0.25},   {20, 0.35},   {100, 0.55},
                                  {200, 0.65}, {500, 0.85}, {1000, 1.0}, {876000, 3.0}};
    const double h = 24.0 * days;
    const double faktor = h > 876000.0 ? 3.0 : Tabellenwert(kZeit, 8, h, 0.15);
    return wert * faktor;
}

double Relaxation_Klasse_1(double p, double days) { return Relaxation_Klassen(1, p, days); }

double Relaxation_EN(int steel_class, double p, double days)
{
    // EN 1992-1-1 3.3.2(7), (3.28) to (3.30): 100 k rho_1000 e^(c mu) (t / 1000)^(0.75 (1 - mu))
    // 1e-5 per cent, mu = sigma_pi / f_pk, t in hours; rho_1000 of 3.3.2(6).
    static const double kK[3] = {5.39, 0.66, 1.98}, kC[3] = {6.7, 9.1, 8.0}, kRho[3] = {8.0, 2.5, 4.0};
    if (steel_class < 1 || steel_class > 3 || days <= 0.0) return 0.0;
    const int c = steel_class - 1;
    const double mu = p / 100.0, h = 24.0 * days;
    return 100.0 * kK[c] * kRho[c] * std::exp(kC[c] * mu) * std::pow(h / 1000.0, 0.75 * (1.0 - mu)) * 1e-5;
}

int Relaxation_Methode(int norm, int ansatz, int basis)
{
    // The Eurocode family by its annex: the recommended forms take EN 1992-1-1 3.3.2; the German
    // annex takes the relaxation of the steel's approval, which the chosen table stands for.
    if (norm == 3 && basis == 0 && ansatz >= 2 && ansatz <= 4) return RELAXATION_EN;
    return ansatz;
}

double Relaxation_Tabelle_A(double p, double days)
{
    static const Punkt k45[] = {{5000, 1.0}, {500000, 1.7}, {1000000, 2.0}};
    static const Punkt k50[] = {{1000, 1.0}, {5000, 1.7}, {500000, 4.5}, {1000000, 5.0}};
    static const Punkt k55a[] = {{10, 1.0}, {1000, 2.5}, {5000, 3.4}};
    static const Punkt k55b[] = {{5000, 3.3}, {500000, 7.3}, {1000000, 8.0}};
    static const Punkt k60[] = {{1, 1.0}, {10, 1.2}, {1000, 4.2}, {5000, 5.5}, {500000, 10.0},
                                {1000000, 11.0}};
    static const Punkt k65[] = {{1, 1.0}, {10, 2.0}, {1000, 5.8}, {5000, 7.4}, {500000, 13.0},
                                {1000000, 13.5}};
    static const Punkt k70[] = {{0, 1.0},    {1, 1.2},     {10, 2.7},      {1000, 7.5},
                                {5000, 9.5}, {500000, 16.0}, {1000000, 17.0}};
    static const Punkt kMehr[] = {{0, 1.0},     {1, 1.6},       {10, 3.2},      {1000, 9.0},
                                  {5000, 11.5}, {500000, 19.0}, {1000000, 21.0}};
    const double c = p / 100.0, h = 24.0 * days;
    if (c <= 0.45) return Tabellenwert(k45, 3, h, 1.0);
    if (c <= 0.50) return Tabellenwert(k50, 4, h, 1.0);
    if (c <= 0.55) return h <= 5000.0 ? Tabellenwert(k55a, 3, h, 1.0) : Tabellenwert(k55b, 3, h, 1.0);
    if (c <= 0.60) return Tabellenwert(k60, 6, h, 1.0);
    if (c <= 0.65) return Tabellenwert(k65, 6, h, 1.0);
    if (c <= 0.70) return Tabellenwert(k70, 7, h, 1.0);
    return Tabellenwert(kMehr, 7, h, 1.0);
}

double Relaxation_Tabelle_B(double p, double days)
{
    static const double kStunden[7] = {1, 10, 200, 1000, 5000, 500000, 1000000};
    static const double kVerhaeltnis[5] = {0.55, 0.60, 0.65, 0.70, 0.75};
    static const double kSpalten[6][7] = {
        {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.2},   {1.0, 1.0, 1.0, 1.0, 1.2, 2.5, 2.8},
        {1.0, 1.0, 1.0, 1.3, 2.0, 4.5, 5.0},   {1.0, 1.0, 1.0, 2.0, 3.0, 6.5, 7.0},
        {1.0, 1.2, 2.5, 3.0, 4.5, 9.0, 10.0},  {1.0, 2.0, 4.0, 5.0, 6.5, 13.0, 14.0}};
    const double c = p / 100.0, h = 24.0 * days;
    auto spalte = [&](int s) {
        Punkt pkt[7];
        for (int k = 0; k < 7; ++k) pkt[k] = {kStunden[k], kSpalten[s][k]};
        return Tabellenwert(pkt, 7, h, kSpalten[s][0]);
    };
    if (c <= 0.50) return 1.0;
    if (c <= 0.55) return spalte(0);
    if (c > 0.75) return spalte(5);
    int s = 1;
    while (s < 4 && c > kVerhaeltnis[s]) ++s;
    return Interpolate_Linear(c, kVerhaeltnis[s - 1], spalte(s - 1), kVerhaeltnis[s], spalte(s));
}

// ---- Kernels ------------------------------------------------------------------------------------

double Calc_Spannkraftverlust_EC2(FILE* fp, const KuSVerlustEingabe* in, KuSVerlustListe liste)
{
    Lagenlauf l = Begin_Lagen(in);
    const int anzahl = Lagen_Anzahl(in);
    const double rho_p = l.ap * 1e-4 / in->a;
    const double dauer = in->zeit - in->belastungsZeit;
    const bool ohne_relaxation = in->relaxation == 1;
    const double chi = ohne_relaxation ? 0.0 : 0.8;
    if (!liste) fp = nullptr;
    std::vector<KuSVerlustLage> lagen(fp ? (size_t)anzahl : 0u);
    int klasse = 1;
    for (int i = 0; i < anzahl; ++i) {
        const Spannstahllage& lage = in->spannstahl->lagen[i];
        const Spannstahltyp& typ = in->spannstahl->typen[i];
        double ey = lage.d1 - in->ys, ez = lage.d2 - in->zs;
        // Eccentricities below 0.001 count as none.
        if (std::fabs(ey) < 0.001) ey = 0.0;
        if (std::fabs(ez) < 0.001) ez = 0.0;
        const double k = Exzentrizitaetsterm(in, l, ey, ez, 0.001);
        const double n = typ.eModul / in->ec;
        const double sc1 = Betonspannung(in, ey, ez, in->ks2.n - in->ns, l.my2 - in->mys, l.mz2 - in->mzs);
        const double sc2 = Betonspannung(in, ey, ez, in->ks2.n - in->ns - in->ks1.n,
                                         l.my2 - in->mys - l.my1, l.mz2 - in->mzs - l.mz1);
        const double sc3 = Betonspannung(in, ey, ez, in->ns, in->mys, in->mzs);
        klasse = Relaxationsklasse(typ.flags[6], klasse);
        const int methode = ohne_relaxation ? 0 : in->relaxation;
        const double d = 1.0 + n * rho_p * (1.0 + k) * (1.0 + chi * in->phi);
        const double sp0 = lage.d10;
        double sp = sp0, r = 0.0;
        const double anteil = in->relaxationsAnteil > 0.0 ? in->relaxationsAnteil : 1.0;
        const double senkung = anteil < 1.0 ? 0.0 : 0.3;
        const double verlust = Iteriere_Verlust([&](double v) {
            sp = sp0 + n * sc2 + senkung * v;
            r = Relaxation_Verhaeltnis(methode, klasse, 100.0 * sp / typ.fpk, dauer) * 0.01 * sp;
            return (n * in->phi * (sc1 + sc3) + in->epsCs * typ.eModul - anteil * r) / d;
        });
        Add_Lagenverlust(&l, lage.d7 * typ.flaeche, verlust, sp0);
        if (fp) {
            KuSVerlustLage& e = lagen[i];
            e = {lage.name, lage.d1, lage.d2, lage.d7 * typ.flaeche, sc1, sc2, sc3, sp, r, {0, 0},
                 verlust};
            for (int t = 0; t < KUS_WEITERE_ZEITEN; ++t)
                e.relaxationWeitere[t] = Relaxation_Verhaeltnis(
                    methode, klasse, 100.0 * sp / typ.fpk, in->weitereZeiten[t] - in->belastungsZeit);
        }
    }
    if (fp) liste(fp, in, lagen.data(), anzahl);
    return Mittlerer_Verlust(l);
}

double Calc_Spannkraftverlust_4227(const KuSVerlustEingabe* in, KuSVerlust4227Lage* lagen)
{
    Lagenlauf l = Begin_Lagen(in);
    const int anzahl = Lagen_Anzahl(in);
    const double rho_p = l.ap * 1e-4 / in->a;
    const double dauer = in->zeit - in->belastungsZeit;
    for (int i = 0; i < anzahl; ++i) {
        const Spannstahllage& lage = in->spannstahl->lagen[i];
        const Spannstahltyp& typ = in->spannstahl->typen[i];
        const double ey = lage.d1 - in->ys, ez = lage.d2 - in->zs;
        const double k = Exzentrizitaetsterm(in, l, ey, ez, 0.0);
        const double n = typ.eModul / in->ec;
        const double sc = in->phi * n * Betonspannung(in, ey, ez, in->ks2.n, l.my2, l.mz2);
        const double d = 1.0 + n * rho_p * (1.0 + in->rho * in->phi) * (1.0 + k);
        const double sp0 = lage.d10;
        const double ep_eps = typ.eModul * in->epsCs;
        double verlust, sp = sp0, prozent = 0.0;
        if (std::fabs(in->rho) < 1e-5) {
            verlust = (ep_eps + sc) / d;
        } else {
            const double sc2 = Betonspannung(in, ey, ez, in->ks2.n - in->ns - in->ks1.n,
                                             l.my2 - in->mys - l.my1, l.mz2 - in->mzs - l.mz1);
            verlust = Iteriere_Verlust([&](double v) {
                sp = sp0 + n * sc2 + 0.3 * v;
                prozent = Relaxation_Klasse_1(100.0 * sp / typ.fpk, dauer);
                return (ep_eps + sc - sp * 0.01 * prozent) / d;
            });
        }
        Add_Lagenverlust(&l, lage.d7 * typ.flaeche, verlust, sp0);
        // The relaxation part is the rest of the last pass, so that the parts add up.
        if (lagen) lagen[i] = {sp0, sp, prozent, (ep_eps + sc) / d, verlust - (ep_eps + sc) / d, verlust};
    }
    return Mittlerer_Verlust(l);
}

// ---- Interpolated section values ----------------------------------------------------------------

int Calc_Element_Querschnittswerte_Interpoliert(int point, int count, double* values)
{
    enum { WERTE = 17 };
    const float* reals = Get_Bruecke_Parameter(point);
    if (!reals || count < 1 || count > WERTE || !values) return 0;
    if (!NachweisQuerschnitte || NachweisQuerschnittAnzahl < 1) Read_Querschnitt_Files();
    const int a = (int)reals[PARAM_START], b = (int)reals[PARAM_ENDE];
    if (!NachweisQuerschnitte || a < 0 || b < 0 || a >= NachweisQuerschnittAnzahl ||
        b >= NachweisQuerschnittAnzahl)
        return 0;
    const double c = reals[PARAM_STELLE];
    auto liste = [](const BrueckenQuerschnitt& q, double* w) {
        const QuerschnittsWerte& v = q.werte;
        const bool teile = q.typ >= QUERSCHNITT_PLATTENBALKEN && q.typ <= QUERSCHNITT_HOHLKASTEN;
        double flaechen = 0.0, dicken = 0.0;
        for (int k = 0; teile && k < KRAGARME_MAX; ++k) {
            flaechen += v.teilFlaeche[k];
            dicken += v.teilDicke[k];
        }
        const double werte[WERTE] = {v.flaeche, v.iy, v.iz, v.iyz, v.ys * 0.01, v.zs * 0.01,
                                     v.umfang * 0.01, v.hoehe * 0.01, v.breite * 0.01,
                                     v.innenDurchmesser * 0.01, v.torsionskonstante,
                                     v.torsionsWiderstandDIN, v.torsionsWiderstandEC2,
                                     v.stegFlaeche, v.stegBreite * 0.01, flaechen, dicken * 0.01};
        for (int k = 0; k < WERTE; ++k) w[k] = werte[k];
    };
    double wa[WERTE], wb[WERTE];
    liste(NachweisQuerschnitte[a], wa);
    liste(NachweisQuerschnitte[b], wb);
    for (int k = 0; k < count; ++k) values[k] = c * wa[k] + (1.0 - c) * wb[k];
    return count;
}
