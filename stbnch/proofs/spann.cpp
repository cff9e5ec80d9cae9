// Stress proof: a section context of the shape (linearised for the uncracked state), the bar
// layers (two layers, or up to 32 inner and 32 outer bars of a circle), the strain planes of the
// steel and the concrete pair, and the growth of the layers until the permissible stresses hold.
#include "stbnch/proofs/spann.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "stbnch/section/calc15_querschnitt.h"
#include "stbnch/section/dehnungszustand.h"
#include "juvlib/juv_heap.h"
#include "stbnch/section/param_querschnitt.h"
#include "stbnch/section/querschnitt_kontext.h"
#include "material/stbmat.h"
#include "stbnch/proofs/zuwachs.h"

namespace {

const double kDelta = 0.1;  // reinforcement increment (cm²); ten times that for the circle
const double kKlein = 1.4210854715202004e-14;

// Bar layers handed to the strain-state solver: areas (m²) and depths below the top fibre (m).
double BarFlaeche[64], BarTiefe[64];

struct Lauf {
    SpannungsnachweisRecord* r;
    QuerschnittKontext* ctx;
    bool kreis;
    int n_innen, n_bars;
    double A, I, zs, tiefe;  // gross values (cm², cm⁴, cm) and the depth of the estimate (cm)
    double delta, A_min;
    double ftd1, ftd2;       // clipping of the bottom (outer) and the top layer (MN/m²)
    double zul_s, zul_c;
    double faktor_I;         // bar areas of the uncracked state; 0: without bars
    int flags;
};

// Depths of the bars; the circle's inner ring only when the incoming areas ask for it.
void Stab_Tiefen(Lauf& l)
{
    l.n_bars = Setup_Stab_Lagen_15(l.ctx, l.kreis, l.zs, l.r->As1, l.r->As2, l.r->h_o > 0.0,
                                   BarFlaeche, BarTiefe, &l.n_innen);
}

void Stab_Flaechen(const Lauf& l)
{
    Set_Stab_Flaechen_15(l.kreis, l.r->As1, l.r->As2, l.n_innen, BarFlaeche);
    for (int k = 0; k < l.n_bars; ++k) BarFlaeche[k] *= l.faktor_I;
}

double Geklemmt(double s, double ftd) { return ftd > 0.0 ? std::max(-ftd, std::min(ftd, s)) : s; }

// Set a layer to the increment when it is empty, else multiply it.
void Anheben(double& a, double f, double delta) { a = a < 0.001 ? delta : a * f; }

enum Schritt { WEITER, ENDE, FEHLER };

// Steel check of one iteration (step 9): WEITER starts the next iteration, ENDE goes on with the
// concrete check.
Schritt Stahlnachweis(Lauf& l, int zaehler)
{
    SpannungsnachweisRecord* r = l.r;
    QuerschnittKontext* c = l.ctx;
    double et = 0.0, eb = 0.0;
    if (Calc_Dehnungszustand(c, BarFlaeche, BarTiefe, l.n_bars, r->N_stahl, r->M_stahl, l.flags,
                             &et, &eb) != DEHNUNGSZUSTAND_OK) {
        if (r->bemessungsmodus == 0) return FEHLER;
        const bool oben = et > 0.001, unten = eb > 0.001;
        if (!oben && !unten) return FEHLER;
        if (l.kreis) {
            r->As1 += l.delta;
        } else {
            if (oben) r->As2 += l.delta;
            if (unten) r->As1 += l.delta;
        }
        return WEITER;
    }
    const double gef = (eb - et) / c->h;
    r->sigma_s1 = r->sigma_s2 = 0.0;
    if (l.kreis) {
        if (r->As1 >= 0.001) {
            double e = -1e100;
            for (int k = l.n_innen; k < l.n_bars; ++k) e = std::max(e, et + gef * BarTiefe[k]);
            r->sigma_s1 = 0.001 * Calc_Stahlspannung(&c->stahl[2], nullptr, e);
        }
    } else {
        if (r->As1 >= 0.001)
            r->sigma_s1 = 0.001 * Calc_Stahlspannung(&c->stahl[1], nullptr, et + gef * BarTiefe[0]);
        if (r->As2 >= 0.001)
            r->sigma_s2 = 0.001 * Calc_Stahlspannung(&c->stahl[0], nullptr, et + gef * BarTiefe[1]);
    }
    r->sigma_s1 = Geklemmt(r->sigma_s1, l.ftd1);
    r->sigma_s2 = Geklemmt(r->sigma_s2, l.ftd2);
    if ((r->sigma_s1 < 0.001 && r->sigma_s2 < 0.001) || r->bemessungsmodus == 0) return ENDE;
    bool geaendert = false;
    auto lage = [&](double sigma, double& As) {
        const double q = sigma / l.zul_s;
        if (q <= 1.0000001) return true;
        if (r->zustand_I == 1) return false;
        if (As < 0.001)
            As = l.delta;
        else
            As *= Zuwachs_Faktor(q, As, l.A_min, zaehler == 0, l.delta);
        geaendert = true;
        return true;
    };
    if (!lage(r->sigma_s1, r->As1)) return FEHLER;
    if (!l.kreis && !lage(r->sigma_s2, r->As2)) return FEHLER;
    if (!l.kreis && r->symmetrisch && r->As1 > -0.1) r->As1 = r->As2 = std::max(r->As1, r->As2);
    return geaendert && r->bemessungsmodus != 2 ? WEITER : ENDE;
}

// Concrete check of one iteration (step 10): ENDE ends the proof, WEITER starts the next iteration.
Schritt Betonnachweis(Lauf& l)
{
    SpannungsnachweisRecord* r = l.r;
    QuerschnittKontext* c = l.ctx;
    double et = 0.0, eb = 0.0;
    if (Calc_Dehnungszustand(c, BarFlaeche, BarTiefe, l.n_bars, r->N_beton, r->M_beton, l.flags,
                             &et, &eb) != DEHNUNGSZUSTAND_OK)
        return FEHLER;
    r->sigma_c = 0.001 * Calc_Betonspannung(&c->beton, std::min(et, eb));
    const double q = r->sigma_c / -l.zul_c;
    if (r->bemessungsmodus == 0 || q <= 1.0000001) return ENDE;
    if (r->zustand_I == 1) return FEHLER;
    const double f = std::max(1.1, std::min(1.5, q));
    const double d = l.delta;
    if (l.kreis) {
        Anheben(r->As1, f, d);
    } else if (r->symmetrisch) {
        Anheben(r->As1, f, d);
        Anheben(r->As2, f, d);
        r->As1 = r->As2 = std::max(r->As1, r->As2);
    } else if (et * eb >= 0.0 || std::fabs(et - eb) < kKlein) {
        Anheben(r->As1, f, d);
        Anheben(r->As2, f, d);
    } else if (eb > et) {
        const double e_lage = et + (eb - et) * c->d_oben / c->h;
        if (e_lage > -0.001) Anheben(r->As1, f, d);
        if (e_lage < -kKlein || et > -0.001) Anheben(r->As2, f, d);
    } else {
        // Negative bending has no counterpart of the top-edge test: the bottom layer always grows.
        const double e_lage = et + (eb - et) * c->d_unten / c->h;
        if (e_lage > -0.001) Anheben(r->As2, f, d);
        Anheben(r->As1, f, d);
    }
    return r->bemessungsmodus == 2 ? ENDE : WEITER;
}

// Steps 2 to 11; false on failure.
bool Nachweis(SpannungsnachweisRecord* r, MaterialSet* m, QuerschnittKontext* ctx)
{
    Lauf l{};
    l.r = r;
    l.ctx = ctx;
    const int typ = r->querschnittstyp;
    const int form = typ >= 5 && typ <= 7 ? 0 : typ;
    l.kreis = form == 3;
    double Iz = 0.0, frei = 0.0;
    Calc_Param_Querschnittswerte(form, r->h, r->b, r->h_o, r->b_o, r->h_u, r->b_u, &l.A, &l.I,
                                 &l.zs, &Iz, &frei);
    Init_QuerschnittKontext(ctx);
    const int abzug = m->Betonabzug;
    m->Betonabzug = 0;
    const int ok = Setup_QuerschnittKontext(ctx, form, r->h, r->b, r->h_o, r->b_o, r->h_u, r->b_u,
                                            r->d2, r->d1, l.zs, m);
    m->Betonabzug = abzug;
    if (!ok || l.A <= 0.0 || l.I <= 0.0) return false;
    l.tiefe = l.kreis ? 2.0 * r->h : r->h;
    l.ftd1 = m->Stahl[0].Ftd;
    l.ftd2 = typ >= 5 && typ <= 7 && m->Anzahl_Stahl > 1 ? m->Stahl[1].Ftd : m->Stahl[0].Ftd;
    l.zul_s = std::fabs(r->zul_sigma_s);
    l.zul_c = std::fabs(r->zul_sigma_c);
    l.flags = l.kreis ? 1 : 0;
    l.faktor_I = 1.0;
    if (r->zustand_I == 1) {
        BetonGesetz& g = ctx->beton;
        const double eu = std::fabs(g.eps_cu);
        g.eps_c2 = g.eps_cu;
        g.eps_ct_grenze = g.eps_ct_spitze = eu;
        g.fc = g.fct = m->Beton[0].Ecm * 1000.0 * eu;
        g.form = 1.0;
        const double n = m->Stahl[0].Es > 0.0 ? m->Beton[0].Ecm / m->Stahl[0].Es : 0.0;
        l.faktor_I = r->zustand_I_querschnitt == 2 ? 1.0 - n
                     : r->zustand_I_querschnitt == 1 ? -n
                                                     : 0.0;
    }
    Stab_Tiefen(l);
    l.delta = l.kreis ? 10.0 * kDelta : kDelta;
    l.A_min = 0.001 * l.A;
    for (int zaehler = 0;;) {
        if (r->As1 + r->As2 >= l.A) return false;
        if (r->As1 + r->As2 < 0.001) {
            const double s_oben = 10.0 * r->N_stahl / l.A - 1000.0 * l.zs * r->M_stahl / l.I;
            const double s_unten =
                10.0 * r->N_stahl / l.A + 1000.0 * (l.tiefe - l.zs) * r->M_stahl / l.I;
            if (l.kreis) {
                if (s_oben > 0.001 || s_unten > 0.001) r->As1 = l.delta;
            } else {
                if (s_oben > 0.001) r->As2 = l.delta;
                if (s_unten > 0.001) r->As1 = l.delta;
            }
        }
        Stab_Flaechen(l);
        Schritt s = ENDE;
        if (l.zul_s >= 0.001)
            s = Stahlnachweis(l, zaehler);
        else
            r->sigma_s1 = r->sigma_s2 = 0.0;
        if (s == FEHLER) return false;
        if (s == ENDE) {
            if (l.zul_c < 0.001) {
                r->sigma_c = 0.0;
                return true;
            }
            s = Betonnachweis(l);
            if (s == FEHLER) return false;
            if (s == ENDE) return true;
        }
        if (++zaehler >= 1000) return false;
    }
}

}  // namespace

SpannungsnachweisRecord* Init_Spannungsnachweis_Record(SpannungsnachweisRecord* r)
{
    if (!r) return r;
    std::memset(r, 0, sizeof *r);
    r->material_set = nullptr;
    r->bemessungsmodus = 1;
    return r;
}

int Calc_Spannungsnachweis(int, SpannungsnachweisRecord* r)
{
    if (!r) return 1;
    r->sigma_s1 = r->sigma_s2 = r->sigma_c = 0.0;
    const bool ohne_grenzen = std::fabs(r->zul_sigma_s) < 0.001 && std::fabs(r->zul_sigma_c) < 0.001;
    const bool ohne_kraft = std::fabs(r->N_stahl) < 0.001 && std::fabs(r->M_stahl) < 0.001;
    if (!ohne_grenzen && !ohne_kraft) {
        MaterialSet* m = r->material_set;
        QuerschnittKontext* ctx =
            m && m->Anzahl_Beton > 0 && m->Beton && m->Anzahl_Stahl > 0 && m->Stahl
                ? static_cast<QuerschnittKontext*>(
                      JUVCalloc(__FILE__, __LINE__, __func__, 1, sizeof(QuerschnittKontext)))
                : nullptr;
        if (!ctx || !Nachweis(r, m, ctx)) r->As1 = -1.0;
        if (ctx) JUVFree(__FILE__, __LINE__, __func__, ctx);
    }
    if (r->As1 < -0.1) {
        r->As1 = r->As2 = -1.0;
        r->sigma_s1 = r->sigma_s2 = r->sigma_c = 0.0;
        return 1;
    }
    return 0;
}
