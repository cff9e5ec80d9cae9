// Safety factor of the old codes, the variant of the bending design and the strain state of a
// given reinforcement with added steel.
#include "stbnch/calc/calc15_biegung.h"

#include <algorithm>
#include <cmath>

#include "stbnch/section/calc15_querschnitt.h"
#include "stbnch/section/dehnungszustand.h"
#include "stbnch/section/querschnitt_kontext.h"

namespace {
const double kEps = 1.1920928955078125e-07;
}

double Calc_Gamma_Stahldehnung(double eps)
{
    if (eps < -0.001) return 2.1;
    if (eps > 3.0) return 1.75;
    return 2.1 - 0.11666666666666665 * eps;
}

int Select_Biege_Variante(int design_mode, double N, double M, double h, double d_t, double d_b,
                          double zs, double k, uint32_t* flags, uint32_t* flags2, int* zwischen)
{
    *zwischen = 0;
    const int symmetrisch = design_mode == 3 ? 1 : 0;
    if (design_mode == 2 || design_mode == 3) return symmetrisch;
    const double e = std::fabs(N) <= 0.001 ? 10.0 : std::fabs(M / N) * 100.0 / h;
    if (N < -0.001 && e < k) {
        *flags |= 0x4000002u;
        *flags2 |= 0x2000u;
        return 1;
    }
    if (N < -0.001 && e < 10.0 * k) {
        *flags2 |= 0x2000u;
        return symmetrisch;
    }
    if (N > 0.001) {
        const double y = 100.0 * M / N + zs;
        if (d_t < y + kEps && y - kEps < h - d_b) {
            *zwischen = 1;
            return 0;
        }
    }
    return symmetrisch;
}

int Calc_Dehnung_Mit_Zuwachs_15(const QuerschnittKontext* ctx, double* areas,
                                const double* depths, int n, bool kreis, bool netz, double N,
                                double M, double* eps_top, double* eps_bottom, bool* zuwachs)
{
    const double schritt = 0.00001;
    *zuwachs = false;
    for (int versuch = 0;; ++versuch) {
        if (Calc_Dehnungszustand(ctx, areas, depths, n, N, M, 0, eps_top, eps_bottom) == 0)
            return 0;
        if (versuch == DEHNUNG_ZUWACHS_VERSUCHE || netz) return 1;
        bool mehr = false;
        if (kreis) {
            for (int i = n - KREIS_STAEBE; i < n; ++i)
                if (i >= 0) areas[i] += schritt / KREIS_STAEBE, mehr = true;
        } else {
            if (n > 0 && *eps_bottom > 0.001) areas[0] += schritt, mehr = true;
            if (n > 1 && *eps_top > 0.001) areas[1] += schritt, mehr = true;
        }
        // Without added steel every further attempt would repeat the last one.
        if (!mehr) return 1;
        *zuwachs = true;
    }
}

void Set_Biege_Dehnungen_15(const BiegeZustand15& z, double h, double d_b, double d_t, bool kreis,
                            Calc15Ergebnis* e)
{
    const double et = z.eps_oben, eb = z.eps_unten;
    double d;
    if (std::fabs(et) < kEps && std::fabs(eb) < kEps) {
        e->eps_c_min = e->eps_c_max = e->eps_s_max = e->eps_s_min = 0.0;
        d = kreis ? h / 2.0 : h - std::max(d_b, d_t);
        e->druckseite = 0;
        e->a = 0.0;
    } else if (et > 0.0 && eb > 0.0) {
        e->eps_c_min = std::min(et, eb) * 1000.0;
        e->eps_c_max = std::max(et, eb) * 1000.0;
        e->eps_s_max = std::max(z.eps_lage_oben, z.eps_lage_unten) * 1000.0;
        e->eps_s_min = std::min(z.eps_lage_oben, z.eps_lage_unten) * 1000.0;
        d = kreis ? h / 2.0 : h - (d_b + d_t);
        e->a = 0.0;
        e->druckseite = z.As_unten < z.As_oben ? 1 : 0;
    } else {
        // The compressed edge c, the stretched edge t and their steel strains.
        const bool oben = et <= eb;
        const double ec = oben ? et : eb, ezug = oben ? eb : et;
        const double sz = oben ? z.eps_lage_unten : z.eps_lage_oben;
        const double sc = oben ? z.eps_lage_oben : z.eps_lage_unten;
        e->eps_c_min = ec * 1000.0;
        e->eps_c_max = ezug * 1000.0;
        e->eps_s_max = sz * 1000.0;
        e->eps_s_min = sc * 1000.0;
        if (sz >= kEps && z.d >= 0.0)
            d = oben ? 100.0 * z.d : h - 100.0 * z.d;
        else if (sz >= kEps)
            d = h - (oben ? d_b : d_t);
        else
            d = ec - ezug < 0.0 ? ec / (ec - ezug) * h : h;
        e->druckseite = oben ? 0 : 1;
        e->a = oben ? 100.0 * z.a : h - 100.0 * z.a;
    }
    e->d = d >= 0.001 ? std::min(d, h) : h - (d_b + d_t) / 2.0;
}

void Set_Relative_Werte_15(const Calc15Record* r, double h, Calc15Ergebnis* e)
{
    const int typ = r->Querschnittstyp;
    const double d = e->d;
    const double c1 = e->eps_c_min, c2 = e->eps_c_max;
    double xd;
    if (c1 == c2)
        xd = e->eps_s_max >= kEps ? 0.0 : h / d;
    else
        xd = c1 / (c1 - c2) * h / d;
    const double g = r->Grenz_Druckzonenhoehe;
    if (r->Materialien.Normfamilie && g > 0.001 && g < 1.0 &&
        std::fabs(xd - r->Materialien.Grenz_xd) < 0.001)
        e->flags |= 0x1;
    e->xd = std::min(std::max(xd, 0.0), 99.0);

    double zd = (d - e->a) / d;
    if (zd < 0.001) zd = 0.0;
    if (c1 < 0.0 && e->eps_s_max < kEps) {
        if (typ == QT_KREIS) {
            const double ra = h / 2.0, ri = r->Gurtdicke;
            zd = ri >= 0.001 ? 1.1780972450961724 * (std::pow(ra, 4) - std::pow(ri, 4)) /
                                   (std::pow(ra, 3) - std::pow(ri, 3)) / d
                             : 1.1780972450961724 * ra / d;
        } else {
            zd = 2.0 / 3.0 * h / d;
        }
        if (typ == QT_SCHEIBE) {
            if (zd < 0.001) zd = 0.0;
        } else {
            e->flags |= 0x400000;
        }
    }
    e->zd = zd;
}

void Set_Exzentrizitaet_15(double N, double M, double h, double k, double zug_grenze,
                           Calc15Ergebnis* e)
{
    const double ex = std::fabs(N) <= 0.001 ? 10.0 : 100.0 / h * std::fabs(M / N);
    if (N < -0.001 && ex < k) {
        e->flags |= 0x4000000;
        e->flags2 |= 0x2000;
    } else if (N < -0.001 && ex < 10.0 * k) {
        e->flags2 |= 0x2000;
    } else if (N > 0.001 && ex < zug_grenze) {
        e->flags |= 0x20000000;
    }
}

Umschnuerung15 Calc_Umschnuerung_15(Calc15Record* r)
{
    static const double c1[] = {1.6, 1.7, 1.8, 1.9}, c2[] = {0.42, 0.39, 0.37, 0.36};
    static const double c3[] = {220.0, 420.0, 420.0, 0.0}, f_link[] = {220.0, 420.0, 500.0};
    const MaterialSet& m = r->Materialien;
    const int klasse = m.Anzahl_Beton > 0 && m.Beton ? m.Beton[0].Klassenindex : 0;
    const double fcd = m.Anzahl_Beton > 0 && m.Beton ? m.Beton[0].Fcd : 0.0;
    // Outside the old classes 1 .. 4 and the three link steels the tables give nothing.
    const bool k_ok = klasse >= 1 && klasse <= 4;
    const int sorte = r->Buegelstahl_Index;
    const double lambda = std::min(std::max(200.0 * r->Untergurtdicke / r->Hoehe, 10.0), 20.0);
    Umschnuerung15 u;
    u.dk = r->Breite;
    u.k1 = k_ok ? c1[klasse - 1] * 0.05 * (30.0 - lambda) : 0.0;
    u.Ak = u.dk * u.dk * 0.0003141592653589793;
    const double ds = r->Gurtbreite, sw = r->Untergurtbreite;
    const double fl = sorte >= 0 && sorte <= 2 ? f_link[sorte] : 0.0;
    r->Umschnuerung_Werte[0] =
        sw > 0.0 ? fl * 1000.0 * (ds * ds * 0.02 * u.dk * 2.4674011002723398e-06) / (sw * 0.01)
                 : 0.0;
    const double c2k = k_ok ? c2[klasse - 1] : 0.0;
    r->Umschnuerung_Werte[1] = c2k * fcd * 1000.0 * (2.3 * r->Betonflaeche - 1.4 * u.Ak);
    r->Umschnuerung_Werte[2] = (sorte >= 0 && sorte <= 3 ? c3[sorte] : 0.0) * 1000.0 * c2k;
    return u;
}

double Calc_Umschnuerung_Zuschlag_15(const Calc15Record* r, const Umschnuerung15& u,
                                     const Calc15Kraft& k)
{
    const double f2 = k.w[3];
    const double n21 = k.w[4] * f2 + 2.1 * k.w[1];
    if (n21 >= -0.001) return 0.0;
    const double e8 = 8.0 * std::fabs(k.w[5] * f2 + 2.1 * k.w[2]) / -n21;
    const double grenze = 0.02 * u.dk;
    if (e8 >= grenze) return 0.0;
    const double fcd = r->Materialien.Anzahl_Beton > 0 && r->Materialien.Beton
                           ? r->Materialien.Beton[0].Fcd
                           : 0.0;
    const double S = r->Umschnuerung_Werte[0];
    return std::max(0.0, (1.0 - e8 / grenze) *
                             (u.k1 * S + (u.Ak - r->Betonflaeche) * fcd * 1000.0) / 2.1);
}

bool Set_Zentrischer_Druck_15(const Calc15Record* r, QuerschnittKontext* ctx, double eps_c2_start,
                              double N, double M, double h, Calc15Ergebnis* e)
{
    const MaterialSet& m = r->Materialien;
    const bool leicht = m.Anzahl_Beton > 0 && m.Beton && m.Beton[0].Leichtbeton;
    // The annex block carries no switch that reopens this case under the Eurocode flags.
    if (!m.Normfamilie || m.Normkennung_EC2 || m.Normkennung_21 || m.Normkennung_Oenorm || leicht)
        return false;
    if (N < -0.001 && std::fabs(M / N) / h < 0.001) {
        e->flags |= 0x100000;
        if (std::fabs(1000.0 * ctx->beton.eps_c2 + 2.0) < 0.001) ctx->beton.eps_c2 = -0.0022;
        return true;
    }
    ctx->beton.eps_c2 = eps_c2_start;
    return false;
}

void Set_Druckbewehrung_15(const Calc15Record* r, double N, double M, double b, double h,
                           Calc15Ergebnis* e)
{
    if (r->Querschnittstyp == QT_KREIS) return;
    const bool unten = e->druckseite == 1;
    const double druck = unten ? e->As1 : e->As2, zug = unten ? e->As2 : e->As1;
    if (druck > zug + 0.001 ||
        (!r->Materialien.Normfamilie && druck > b * h * 0.01 + 0.001 && std::fabs(N) > 0.001 &&
         std::fabs(M / N) / h > 0.0035))
        e->flags |= 0x20;
}
