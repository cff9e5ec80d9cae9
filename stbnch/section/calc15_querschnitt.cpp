// Section values, the bar layout of circles and rings, the robustness records and the merge of a
// net's layer maxima.
#include "stbnch/section/calc15_querschnitt.h"

#include <algorithm>
#include <cmath>

#include "stbnch/section/querschnitt_kontext.h"

namespace {

// Computes centroid and second moment of a section, lays out its bars and handles the extra
// robustness records at the end of the force array. The robustness functions depend on order: the
// section values must exist before the cracking moments are set, pruning reads the results of the
// records designed before them, and merging runs up to the force count that pruning may have
// lowered. Force and result records share one index. Layer maxima are four values, two per
// direction.
const double kPi = 3.141592653589793;

// Rectangles stacked from the bottom edge: width, height; ys above the bottom, I about it.
struct Stapel {
    double A = 0.0, S = 0.0, I0 = 0.0;
    double unten = 0.0;
    bool leer = false;
    // Each part sits on the previous one, so the calls must run from bottom to top. One part
    // without positive area marks the whole stack as unusable.
    void Add(double breite, double hoehe)
    {
        const double a = breite * hoehe;
        if (a <= 0.0) leer = true;
        const double y = unten + hoehe / 2.0;
        A += a;
        S += a * y;
        I0 += breite * hoehe * hoehe * hoehe / 12.0 + a * y * y;
        unten += hoehe;
    }
};

}  // namespace

void Calc_Querschnittswerte_15(Calc15Record* r, QuerschnittKontext* ctx)
{
    const double h = r->Hoehe, b1 = r->Breite, b2 = r->Gurtbreite, t1 = r->Gurtdicke;
    const double b3 = r->Untergurtbreite, t2 = r->Untergurtdicke;
    double I = 0.0, zs = 0.0;
    switch (r->Querschnittstyp) {
    case QT_KREIS: {
        // For circles Hoehe is the outer radius and Gurtdicke the inner one. The factors are π/64
        // · 1e-4 on diameters and π/4 · 1e-4 on the radius: a solid radius of 50 cm gives 490.9.
        const double ri = r->Gurtdicke;
        I = ri >= 0.001 ? (std::pow(2.0 * h, 4) - std::pow(2.0 * ri, 4)) * 4.908738521234052e-06
                        : h * h * h * h * 7.853981633974483e-05;
        r->Traegheitsmoment = I;
        r->Schwerpunktabstand = h;
        return;
    }
    case QT_PLATTENBALKEN:
    case QT_I: {
        Stapel s;
        if (r->Querschnittstyp == QT_I) s.Add(b3, t2);
        s.Add(b1, h - t1 - (r->Querschnittstyp == QT_I ? t2 : 0.0));
        s.Add(b2, t1);
        if (!s.leer && s.A > 0.0) {
            // Parallel-axis shift from the bottom edge to the centroid. Example: web 30 × 45 under
            // a flange 100 × 15 gives A = 2850, S = 109125, ys = 38.29 and, with h = 60, zs =
            // 21.71 cm.
            const double ys = s.S / s.A;
            I = (s.I0 - s.A * ys * ys) * 1e-4;
            zs = h - ys;
        }
        break;
    }
    // Leaves the record and the context with their previous values.
    case 4: return;
    default:
        I = b1 * h * h * h * 8.333333333333334e-06;
        zs = h / 2.0;
        break;
    }
    r->Traegheitsmoment = I;
    r->Schwerpunktabstand = zs;
    if (ctx) ctx->zs = zs * 0.01;
}

int Setup_Kreis_Lagen_15(double zc, double r1, double r2, double As1, double As2, bool ring,
                         double* areas, double* depths, int* m_out)
{
    int m = 0;
    // As1 = 40 and As2 = 15 give m = 12 inner bars of 1.25 each. With up to 32 inner bars, both
    // output arrays need room for 64 entries.
    if (ring && As2 > 0.00001 && As1 > As2 - 0.001 && As1 > 0.0) {
        // Capped before the cast: a vanishing As1 gives a quotient far beyond int.
        m = static_cast<int>(std::min<double>(KREIS_STAEBE, KREIS_STAEBE * As2 / As1));
    }
    int n = 0;
    for (int i = 0; i < m; ++i, ++n) {
        areas[n] = As2 / m;
        depths[n] = zc + std::sin(i * 2.0 * kPi / m) * r2;
    }
    for (int i = 0; i < KREIS_STAEBE; ++i, ++n) {
        areas[n] = As1 / KREIS_STAEBE;
        // Bar 0 lies at the centre depth, bar 8 at zc + r1 and bar 24 at zc - r1. Bars at equal
        // depth stay separate entries.
        depths[n] = zc + std::sin(i * kPi / 16.0) * r1;
    }
    if (m_out) *m_out = m;
    return n;
}

int Setup_Stab_Lagen_15(QuerschnittKontext* c, bool kreis, double zs_cm, double As1, double As2,
                        bool ring, double* areas, double* depths, int* n_innen)
{
    // For a rectangle only the depths are filled here; Set_Stab_Flaechen_15 supplies the areas in
    // the same order, As1 at d_unten first.
    if (!kreis) {
        c->zs = zs_cm * 0.01;
        depths[0] = c->d_unten;
        depths[1] = c->d_oben;
        *n_innen = 0;
        return 2;
    }
    const double mitte = c->h / 2.0;
    const int n = Setup_Kreis_Lagen_15(mitte, c->ring_aussen, c->ring_innen, As1, As2, ring, areas,
                                       depths, n_innen);
    c->d_oben = mitte - c->ring_aussen;
    c->d_unten = mitte + c->ring_aussen;
    return n;
}

void Set_Stab_Flaechen_15(bool kreis, double As1, double As2, int n_innen, double* areas)
{
    if (!kreis) {
        areas[0] = As1 * 1e-4;
        areas[1] = As2 * 1e-4;
        return;
    }
    // n_innen must be the count the layout returned, or areas and depths no longer match. At 0 the
    // loop is skipped, and with it the division.
    for (int k = 0; k < n_innen; ++k) areas[k] = As2 * 1e-4 / n_innen;
    for (int k = 0; k < KREIS_STAEBE; ++k) areas[n_innen + k] = As1 * 1e-4 / KREIS_STAEBE;
}

void Merge_Netz_Maxima_15(double* maxima, double f)
{
    if (f <= 0.001) return;
    for (int j = 0; j < 2; ++j) {
        double& a = maxima[j];
        double& b = maxima[j + 2];
        // With f = 0.2, maxima 10 and 1 become 10 and 2; the larger value stays as it is.
        if (a * f > b)
            b = a * f;
        else if (b * f > a)
            a = b * f;
    }
}

void Raise_Lagen_Maxima_15(double* maxima, int richtung, double As1, double As2)
{
    double* m = maxima + (richtung == 2 ? 2 : 0);
    // Taking the maximum keeps a failed area of -1 from lowering a layer that is already 0 or
    // more.
    m[0] = std::max(m[0], As1);
    m[1] = std::max(m[1], As2);
}

bool Robustheit_Aktiv_15(const Calc15Record* r, int T)
{
    const MaterialSet& m = r->Materialien;
    // The annex block carries no switch that allows robustness records under the Eurocode flags.
    return (T == 1 || T == 2) && !m.Normkennung_EC2 && !m.Normkennung_21 &&
           !m.Normkennung_Oenorm;
}

namespace {

bool Netz_Zwei_Richtungen(int typ) { return typ == QT_PLATTE || typ == QT_SCHALE; }

}  // namespace

void Setup_Robustheit_15(Calc15Record* r, int nLagen)
{
    Calc15Lastsatz& s = r->Schnittgroessen;
    if (nLagen < 2 || s.Anzahl < nLagen || !s.Kraefte) return;
    const MaterialSet& m = r->Materialien;
    const double fctm = m.Anzahl_Beton > 0 && m.Beton ? m.Beton[0].Fctm : 0.0;
    const double h = r->Querschnittstyp == QT_KREIS ? 2.0 * r->Hoehe : r->Hoehe;
    const double zs = r->Schwerpunktabstand, I = r->Traegheitsmoment;
    const double m_pos = h - zs > 0.0 ? fctm * 10.0 * I / (h - zs) : 0.0;
    const double m_neg = zs > 0.0 ? -fctm * 10.0 * I / zs : 0.0;
    Calc15Kraft* k = s.Kraefte + s.Anzahl - nLagen;
    const int n = Netz_Zwei_Richtungen(r->Querschnittstyp) && nLagen >= 4 ? 4 : 2;
    for (int i = 0; i < n; ++i) {
        k[i].w[1] = 0.0;
        // Even records carry the positive moment, odd ones the negative; pruning relies on this
        // order.
        k[i].w[2] = i % 2 == 0 ? m_pos : m_neg;
    }
}

void Prune_Robustheit_15(Calc15Record* r, int T, int erster, int nLagen, int pro_punkt)
{
    Calc15Lastsatz& s = r->Schnittgroessen;
    if (!s.Kraefte || erster < 0 || erster + nLagen > s.Anzahl) return;
    if (erster == 0) {
        s.Anzahl -= nLagen;
        return;
    }
    const bool netz = Netz_Zwei_Richtungen(r->Querschnittstyp);
    bool pos[2] = {false, false}, neg[2] = {false, false};
    for (int i = 0; i < erster; ++i) {
        const Calc15Ergebnis& e = r->Ergebnisse[i];
        if (e.flags & 0x200000) continue;
        if (std::max(e.As1, e.As2) <= 0.005) continue;
        if (T != 2 && ((e.flags & (0x4000000 | 0x20000000)) || e.eps_s_max <= 0.001)) continue;
        // The second half of each design point's records belongs to direction 2: with four per
        // point, records 2 and 3.
        const int dir = netz && pro_punkt >= 2 && i % pro_punkt >= pro_punkt / 2 ? 1 : 0;
        const double M = s.Kraefte[i].w[2];
        if (M > -0.001) {
            pos[dir] = true;
            // A moment of practically 0 has no clear sign and keeps both records.
            if (std::fabs(M) < 0.001) neg[dir] = true;
        } else {
            neg[dir] = true;
        }
    }
    Calc15Kraft* k = s.Kraefte + erster;
    if (netz) {
        for (int i = 0; i < nLagen && i < 4; ++i) {
            const int dir = i / 2;
            // Nets keep the count, because merging derives the direction from a record's position.
            if (!(i % 2 == 0 ? pos[dir] : neg[dir])) k[i].w[2] = 0.0;
        }
        return;
    }
    if (!pos[0]) {
        // Moves the negative moment into the first slot, so that lowering the count drops the
        // unneeded positive one. N is already 0 in both.
        k[0].w[2] = k[1].w[2];
        --s.Anzahl;
    }
    if (!neg[0]) --s.Anzahl;
}

void Merge_Robustheit_15(const Calc15Record* r, int erster, double* maxima)
{
    const bool netz = Netz_Zwei_Richtungen(r->Querschnittstyp);
    const bool haupt = netz && r->Netz_Schubanteil >= 0.001;
    for (int i = erster; i < r->Schnittgroessen.Anzahl; ++i) {
        const Calc15Ergebnis& e = r->Ergebnisse[i];
        const int dir = netz && i - erster >= 2 ? 1 : 0;
        const double as[2] = {e.As1, e.As2};
        for (int j = 0; j < 2; ++j) {
            double& mx = maxima[2 * dir + j];
            // The comparison uses the running maxima, so earlier records count. From 3 and 3, a
            // direction 1 result of 4 makes direction 2 secondary, and its later results are
            // skipped.
            if (haupt && mx < maxima[2 * (1 - dir) + j] - 0.001) continue;
            mx = std::max(mx, as[j]);
        }
    }
}
