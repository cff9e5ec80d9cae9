// Section values, the bar layout of circles and rings, and the merge of a net's layer maxima.
#include "calc15_querschnitt.h"

#include <cmath>

#include "querschnitt_kontext.h"

namespace {

const double kPi = 3.141592653589793;

// Rectangles stacked from the bottom edge: width, height; ys above the bottom, I about it.
struct Stapel {
    double A = 0.0, S = 0.0, I0 = 0.0;
    double unten = 0.0;
    bool leer = false;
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
            const double ys = s.S / s.A;
            I = (s.I0 - s.A * ys * ys) * 1e-4;
            zs = h - ys;
        }
        break;
    }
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
    if (ring && As2 > 0.00001 && As1 > As2 - 0.001 && As1 > 0.0) {
        m = static_cast<int>(KREIS_STAEBE * As2 / As1);
        if (m > KREIS_STAEBE) m = KREIS_STAEBE;
    }
    int n = 0;
    for (int i = 0; i < m; ++i, ++n) {
        areas[n] = As2 / m;
        depths[n] = zc + std::sin(i * 2.0 * kPi / m) * r2;
    }
    for (int i = 0; i < KREIS_STAEBE; ++i, ++n) {
        areas[n] = As1 / KREIS_STAEBE;
        depths[n] = zc + std::sin(i * kPi / 16.0) * r1;
    }
    if (m_out) *m_out = m;
    return n;
}

void Merge_Netz_Maxima_15(double* maxima, double f)
{
    if (f <= 0.001) return;
    for (int j = 0; j < 2; ++j) {
        double& a = maxima[j];
        double& b = maxima[j + 2];
        if (a * f > b)
            b = a * f;
        else if (b * f > a)
            a = b * f;
    }
}
