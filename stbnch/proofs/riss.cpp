// Crack proof of a parametric section: steel stresses of the cracked section from the strain
// state, the check of each layer by the chosen method and code family, the growth of the bottom
// and top reinforcement until every check holds, and the restraint minimum at the end.
#include "stbnch/proofs/riss.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "material/ctools.h"
#include "stbnch/section/dehnungszustand.h"
#include "juvlib/juv_heap.h"
#include "stbnch/section/param_querschnitt.h"
#include "stbnch/section/querschnitt_kontext.h"
#include "stbnch/proofs/riss_intern.h"
#include "material/stbmat.h"

namespace {

const double kPi = 3.14159265358979323846;
const double kGrenzMax = 60.0;  // largest limiting diameter (mm)
const double kUnendlich = 3.4028235e38;
// Bounds the design loop, which ends with code -2 when the areas still grow after this many
// passes.
const int kPassLimit = 1000;

// Layer positions (depths in m) and areas (m²) handed to the strain-state solver.
double Positionen[QS_LAGEN];
// Both arrays are shared by all runs and refilled by Lagen before each solver call, so two runs
// must not overlap. A circle can fill 64 entries, 32 for each ring.
double Flaechen[QS_LAGEN];

// BIEGUNG has one edge in compression and the far layer not in compression, ZUG has both edges in
// tension, GEMISCHT is the rest.
enum Zustand { BIEGUNG, ZUG, GEMISCHT };
// WEITER goes on to the next layer, NEUSTART means that an area was raised and the strain state
// must be solved again, ENDE stops the loop with a code already in As1.
enum Ausgang { WEITER, NEUSTART, ENDE };

struct Lauf {
    RissnachweisRecord* r;
    MaterialSet* m;
    QuerschnittKontext* ctx;
    int familie;
    bool variante, kreis;
    double dA;
    double A, I, zs, hs, hr, bmin;  // gross values; hs the depth (circle 2R)
    // Saved at the start because grenz1 and grenz2 of the record bring the diameters in and carry
    // the limits out.
    double ds[2];                   // saved bar diameters (method 0: permissible strains)
    double es[2], fyd[2], d[2], bl[2];
    double ecm, fctm, fw, kt;
    double k[2], aeff[2], fr;
    double eta, lambda;
    int zeile;
    int pass;
    double eo, eu, el[2];           // edge strains and the layers' strains
};

// The paired fields of the two layers.
using Glied = double RissnachweisRecord::*;
// Index 0 is the bottom layer (circle: outer ring), index 1 the top layer. The tables let one loop
// serve both; all of them must keep this order.
const Glied kAs[2] = {&RissnachweisRecord::As1, &RissnachweisRecord::As2};
const Glied kSigma[2] = {&RissnachweisRecord::sigma_s1, &RissnachweisRecord::sigma_s2};
const Glied kGrenz[2] = {&RissnachweisRecord::grenz1, &RissnachweisRecord::grenz2};
const Glied kSigmaSr[2] = {&RissnachweisRecord::sigma_sr1, &RissnachweisRecord::sigma_sr2};
const Glied kW[2] = {&RissnachweisRecord::w1, &RissnachweisRecord::w2};
const Glied kSMax[2] = {&RissnachweisRecord::s_max1, &RissnachweisRecord::s_max2};
const Glied kSRMax[2] = {&RissnachweisRecord::s_rmax1, &RissnachweisRecord::s_rmax2};
const Glied kEpsDiff[2] = {&RissnachweisRecord::eps_diff1, &RissnachweisRecord::eps_diff2};

double& Feld(Lauf& L, const Glied* g, int i) { return L.r->*g[i]; }
double Wk(const Lauf& L, int i) { return i == 0 ? L.r->wk1 : L.r->wk2; }
double Cover(const Lauf& L, int i) { return i == 0 ? L.r->c1 : L.r->c2; }

// The lower bound matters to Bemessen: a computed limit of zero or less becomes 1.0 mm and leads
// to more steel, while a plain 0 means that the layer was not evaluated.
double Klemmen(double ds) { return std::max(1.0, std::min(ds, kGrenzMax)); }

// Column j (1 .. n-1) of a descending stress row with s[j] < x <= s[j-1]; x at or below the last
// column is moved onto it.
int Spalte_Absteigend(const double* s, int n, double* x)
{
    // For a row 400, 360, 320 a stress of 350 gives column 2, between 360 and 320. A stress of 300
    // is moved to 320 and also gives column 2, so the caller interpolates with the changed x.
    if (*x <= s[n - 1]) {
        *x = s[n - 1];
        return n - 1;
    }
    for (int j = 1; j < n; ++j)
        if (*x > s[j]) return j;
    return n - 1;
}

// Raising branch of a limiting-diameter table: the layer's area times max(σ_s/σ_l, 1.001) and a
// new pass; in proof mode the limit cannot be reached.
Ausgang Anheben(Lauf& L, int i, double sigma, double sigma_l)
{
    if (L.r->bemessungsmodus == 0) {
        L.r->As1 = -6.0;
        return ENDE;
    }
    // A stress of 500 against a limit of 450 raises the area by 1.111. Just above the limit the
    // factor would be almost 1, and the floor of 1.001 keeps the passes moving.
    Feld(L, kAs, i) *= std::max(sigma / sigma_l, 1.001);
    return NEUSTART;
}

// Depth of the tension zone of the gross section under N and M, from the tensile edge.
double Zugtiefe(const Lauf& L)
{
    const RissnachweisRecord* r = L.r;
    // g is the stress gradient per cm of depth and y0 the depth of zero stress below the top. With
    // N = 0, y0 equals the centroid depth, so a rectangle 40 cm deep has a tension zone of 20 cm.
    const double g = 1000.0 * r->M / L.I;
    // Without a gradient there is no zero line, and dividing by g would fail; three quarters of
    // the depth are used instead.
    if (std::fabs(g * L.hs) < kRissEpsilon) return 0.75 * L.hs;
    const double y0 = -(10.0 * r->N / L.A - 1000.0 * L.zs * r->M / L.I) / g;
    // A positive moment pulls the bottom, so the zone reaches from y0 down to the bottom edge; a
    // negative one pulls the top. A zero line outside the section means no tension zone or the
    // full depth, depending on the side.
    if (r->M > 0.0) {
        if (y0 > L.hs) return 0.0;
        return L.hs - std::max(y0, 0.0);
    }
    if (y0 < 0.0) return 0.0;
    return std::min(y0, L.hs);
}

// Effective areas by type with the cap a.
void Aeff_Typ(Lauf& L, double a)
{
    const RissnachweisRecord* r = L.r;
    // The effective strip is 2.5 times the bar axis distance deep, limited by the part of the
    // section it lies in and by a: b = 100, d1 = 4 and a = 30 give 100 * 10 = 1000 cm².
    const double d1 = 2.5 * r->d1, d2 = 2.5 * r->d2;
    if (r->querschnittstyp == 1) {
        L.aeff[0] = r->b * std::min({r->h - r->h_o, d1, a});
        L.aeff[1] = r->b_o * std::min({d2, r->h_o, a});
    } else if (r->querschnittstyp == 2) {
        L.aeff[0] = r->b_u * std::min({d1, r->h_u, a});
        L.aeff[1] = r->b_o * std::min({d2, r->h_o, a});
    } else {
        L.aeff[0] = r->b * std::min(d1, a);
        L.aeff[1] = r->b * std::min(d2, a);
    }
}

// Ring rule of the circle: area of layer 1 and the distribution coefficient.
double Ring(Lauf& L, double g)
{
    const RissnachweisRecord* r = L.r;
    // For a circle the field h holds the radius.
    const double R = r->h;
    const double x = (R - r->d1) / R;
    // Share of the circle's area in an outer ring 2.5 * d1 thick. With R = 50 and d1 = 5, x is 0.9
    // and q = 0.25 * 1.75 = 0.4375, which is 1 - 0.75².
    const double q = 2.5 * (1.0 - x) * (2.0 + 2.5 * (x - 1.0));
    L.aeff[0] = std::min(q, g) * L.A;
    L.aeff[1] = 0.0;
    // The coefficient is 1.0 for pure tension and 0.5 without a tensile force. In between it falls
    // as the moment grows: a kappa of -0.2 gives 0.8.
    if (std::fabs(r->M) < 0.001) return 1.0;
    if (r->N <= 0.001) return 0.5;
    const double kappa = 2.5 * (x - 1.0) / (x * x * (r->N * R / (100.0 * r->M)) + 2.0);
    if (kappa > 0.0) return 1.0;
    if (kappa >= -0.999) return kappa + 1.0;
    return 0.5;
}

// Eccentricity M / N relative to the depth; 100 turns kNm into kNcm. M = 50, N = 100 and h = 50
// give 1.0. Without a normal force a huge value stands for pure bending, and method 3 then reaches
// the limit of its quotient.
double E_durch_h(double M, double N, double h)
{
    if (std::fabs(N * h / 100.0) < kRissEpsilon) return kUnendlich;
    return 100.0 * M / (N * h);
}

// Sets the effective areas and coefficients that Methode reads, by strain state and method. An
// area left at zero makes methods 1, 2 and 4 pass over the layer, so the areas are cleared in
// every pass.
void Wirksame_Flaechen(Lauf& L, Zustand z)
{
    RissnachweisRecord* r = L.r;
    const int v = r->verfahren;
    L.aeff[0] = L.aeff[1] = 0.0;
    const bool oe1 = v == 1 && L.familie == 3;
    if (z == GEMISCHT) {
        if (oe1) L.aeff[0] = L.aeff[1] = L.A;
        return;
    }
    if (z == ZUG) {
        if (oe1) {
            // Here the whole section counts as effective; Methode1_Oenorm recognises this case by
            // comparing the area with A and then uses other factors.
            L.aeff[0] = L.aeff[1] = L.A;
        } else if (v == 1 || v == 2 || v == 4) {
            if (L.kreis) {
                L.fr = 2.2;
                L.k[0] = L.k[1] = Ring(L, v == 2 ? 8.0 / 9.0 : 1.0);
            } else {
                Aeff_Typ(L, r->h / 2.0);
                L.k[0] = L.k[1] = 1.0;
            }
        } else if (v == 3) {
            const double e = std::fabs(r->M) < 0.001 ? 0.0 : E_durch_h(r->M, r->N, L.hr);
            L.k[0] = L.k[1] = e;
            if (L.kreis) L.fr = 2.2;
        } else {
            L.k[0] = L.k[1] = 1.0;
        }
        return;
    }
    // Bending.
    if (v == 0) return;
    if (oe1) {
        if (L.kreis) {
            L.aeff[0] = L.A / 2.0;
        } else if (r->querschnittstyp == 1 || r->querschnittstyp == 2) {
            // The section is split at the centroid with the web width: zs is measured from the
            // top, so the upper part belongs to layer 1.
            L.aeff[1] = r->b * L.zs;
            L.aeff[0] = r->b * (r->h - L.zs);
        } else {
            L.aeff[0] = L.aeff[1] = r->b * r->h / 2.0;
        }
        return;
    }
    if (v == 3) {
        const double e = E_durch_h(r->M, r->N, L.hs);
        const bool mom = std::fabs(r->M) >= 0.001;
        L.k[1] = mom && L.eo > 0.0 ? e : 0.0;
        L.k[0] = mom && L.eu > 0.0 ? e : 0.0;
        if (L.kreis) L.fr = 2.0;
        return;
    }
    if (v != 1 && v != 2 && v != 4) return;
    const double xt = (v == 2 || (v == 4 && r->flaechentragwerk)) ? Zugtiefe(L) : 0.0;
    double a = r->h;
    if (v == 2 || (v == 4 && r->flaechentragwerk)) {
        const bool halb = v == 4 && (L.familie == 1 || (L.familie == 4 && L.variante));
        // The cap is a half or a third of the tension zone, depending on the code family. A plate
        // 20 cm deep under pure bending has a zone of 10 cm, hence 5 or 3.33 cm. The other cases
        // keep the full depth, which leaves 2.5 * d in charge.
        a = halb ? xt / 2.0 : xt / 3.0;
    }
    double k = 0.5;
    if (L.kreis) {
        L.fr = 2.0;
        const double y = xt / r->h;
        k = Ring(L, v == 2 ? (2.0 - y) * (y + 4.0) / 9.0 : 1.0);
    } else {
        Aeff_Typ(L, a);
    }
    // Only an edge in tension gets a coefficient; the zero at the other edge makes method 2 skip
    // that layer.
    L.k[1] = L.eo > 0.0 ? k : 0.0;
    L.k[0] = L.eu > 0.0 ? k : 0.0;
}

// ÖNORM limiting diameter of one table at ratio ρ (%) and stress σ.
double Oe_Tabelle(const double (*t)[8], double rho, double sigma)
{
    // Interpolates over the stress within the two rows that enclose the ratio, then between the
    // rows. Stresses below the last column are moved onto it first.
    int j = Spalte_Absteigend(kOeSpannung, 8, &sigma);
    int a, b;
    // From 2.5 % on the last row holds alone, and the early return below avoids interpolating
    // between two equal ratios.
    if (rho >= 2.5) {
        a = b = 5;
    } else if (rho < 0.5) {
        a = 0, b = 1;
    } else {
        b = 2;
        while (b < 5 && rho >= kOeRho[b]) ++b;
        a = b - 1;
    }
    double ya, yb;
    const double s0 = kOeSpannung[j - 1], s1 = kOeSpannung[j];
    Interpolate_Linear_Checked(s0, t[a][j - 1], s1, t[a][j], sigma, &ya);
    if (a == b) return ya;
    Interpolate_Linear_Checked(s0, t[b][j - 1], s1, t[b][j], sigma, &yb);
    double y;
    Interpolate_Linear_Checked(kOeRho[a], ya, kOeRho[b], yb, rho, &y);
    return y;
}

Ausgang Methode1_Oenorm(Lauf& L, int i, double sigma, double* ds)
{
    const RissnachweisRecord* r = L.r;
    double w100 = 100.0 * Wk(L, i);
    // Widths within 0.01 of 15 or 30 are set to exactly that value, because the comparisons below
    // test for equality and 100 * 0.15 need not come out exact.
    if (std::fabs(w100 - 15.0) <= 0.01) w100 = 15.0;
    if (std::fabs(w100 - 30.0) <= 0.01) w100 = 30.0;
    if (sigma > 380.0 || (w100 != 30.0 && sigma > 300.0)) {
        // The stress must first fall to the next limit below it. At a width of 0.20 mm and 350
        // N/mm² that is 340, so the area grows by 1.029 and the next pass is measured against 300.
        const double sl = sigma > 380.0 ? 380.0 : (sigma > 340.0 ? 340.0 : 300.0);
        return Anheben(L, i, sigma, sl);
    }
    const double rho = 100.0 * Feld(L, kAs, i) / L.aeff[i] / std::sqrt(r->k_zt0);
    double g;
    if (w100 == 15.0) {
        g = Oe_Tabelle(kOe15, rho, sigma);
    } else if (w100 == 30.0) {
        g = Oe_Tabelle(kOe30, rho, sigma);
    } else {
        Interpolate_Linear_Checked(15.0, Oe_Tabelle(kOe15, rho, sigma), 30.0,
                                   Oe_Tabelle(kOe30, rho, sigma), w100, &g);
    }
    if (L.d[i] > 0.001) {
        const double bd = L.d[i] * L.bl[i];
        // Enlarges the limit for deep sections. With half of a section 100 by 60 cm effective and
        // d = 4, the factor is 3000 / (5 * 400) = 1.5. With the full area effective the floor is
        // 0.5 instead of 1.0.
        g *= L.aeff[i] >= L.A - 0.001 ? std::max(L.A / (10.0 * bd), 0.5)
                                      : std::max(L.aeff[i] / (5.0 * bd), 1.0);
    }
    *ds = g;
    return WEITER;
}

Ausgang Methode1_Eurocode(Lauf& L, int i, double sigma, double* ds)
{
    RissnachweisRecord* r = L.r;
    const double w = Wk(L, i);
    double dss;
    if (L.variante) {
        // Closed formula in place of the table: Es = 200000, w = 0.3 mm and 200 N/mm² give 0.174 *
        // 200000 * 30 / 40000 = 26.1 mm.
        dss = 0.174 * L.es[i] * 100.0 * w / (sigma * sigma);
    } else {
        if (sigma > 450.0) return Anheben(L, i, sigma, 450.0);
        int lo, hi;
        Riss_Ec_Zeilen(100.0 * w, 1.0, &lo, &hi);
        double x = sigma;
        const int j = Spalte_Absteigend(kEcSpannung, RISS_EC_SPALTEN, &x);
        const double* a = kEcDurchmesser[lo];
        const double* c = kEcDurchmesser[hi];
        // A zero entry marks a stress for which the table has no diameter at this width.
        // Interpolating with it would give a false small limit, so the steel is raised until the
        // stress leaves the cell.
        if (a[j - 1] == 0.0 || a[j] == 0.0 || c[j - 1] == 0.0 || c[j] == 0.0)
            return Anheben(L, i, sigma, kEcSpannung[j]);
        int ok;
        if (lo == hi)
            ok = Interpolate_Linear_Checked(kEcSpannung[j - 1], a[j - 1], kEcSpannung[j], a[j], x,
                                            &dss);
        else
            ok = Interpolate_Between_Curves(Riss_Ec_Breite(lo), kEcSpannung[j - 1], kEcSpannung[j],
                                            a[j - 1], a[j], Riss_Ec_Breite(hi), kEcSpannung[j - 1],
                                            kEcSpannung[j], c[j - 1], c[j], 100.0 * w, &dss, &x, 1);
        if (!ok) {
            r->As1 = -6.0;
            return ENDE;
        }
    }
    // The base diameter belongs to a strength of 2.9 N/mm² and is scaled to the actual one.
    double g = dss * r->f_cteff / 2.9;
    if (L.aeff[i] > 0.001)
        g *= std::max(1.0, (Feld(L, kAs, i) / L.aeff[i]) * (1.0 - L.kt) * sigma / r->f_cteff);
    *ds = g;
    return WEITER;
}

Ausgang Methode1_Din1045(Lauf& L, int i, double* ds)
{
    RissnachweisRecord* r = L.r;
    // The capped stress is written back, so the record reports the value the check was made with.
    double sigma = std::min(Feld(L, kSigma, i), 0.8 * L.fyd[i]);
    Feld(L, kSigma, i) = sigma;
    // A negative row means that the environment condition has no table row; the step then ends
    // with code -6.
    if (L.zeile < 0) {
        r->As1 = -6.0;
        return ENDE;
    }
    if (sigma > 500.0) return Anheben(L, i, sigma, 500.0);
    const double* row = kDinDurchmesser[L.zeile];
    double x = sigma;
    const int j = Spalte_Absteigend(kDinSpannung, RISS_DIN_SPALTEN, &x);
    double g;
    Interpolate_Linear_Checked(kDinSpannung[j - 1], row[j - 1], kDinSpannung[j], row[j], x, &g);
    g *= std::sqrt(r->k_zt0);
    if (L.d[i] > 0.001) {
        if (L.kreis) {
            const double xr = (r->h - r->d1) / r->h;
            g *= std::max(1.0, 0.1 / ((1.0 - xr) * xr));
        } else {
            // Depth factor, never below 1: a section 60 cm deep with d = 4 gets 60 / 40 = 1.5. The
            // circle uses the relative radius of the bars instead.
            g *= std::max(1.0, L.hr / (10.0 * L.d[i]));
        }
    }
    // At such a low stress a limit still below the chosen bar is not answered with more steel; the
    // step ends with code -6.
    if (sigma <= 160.0 && g < L.ds[i]) {
        r->As1 = -6.0;
        return ENDE;
    }
    const double* s = kDinAbstand[L.zeile];
    const int n = RISS_DIN_SPALTEN;
    // Finds the spacing by going back from the limiting diameter to its place in the diameter row
    // and reading the spacing row at the same place. Diameters outside the row take the first or
    // last spacing.
    const int k = Riss_Intervall_Aufsteigend(row, n, g);
    double smax;
    if (g < row[0])
        smax = s[0];
    else if (k >= n)
        smax = s[n - 1];
    else
        Interpolate_Linear_Checked(row[k - 1], s[k - 1], row[k], s[k], g, &smax);
    Feld(L, kSMax, i) = smax;
    *ds = g;
    return WEITER;
}

// Evaluates layer i; writes its limiting value and the method's outputs.
Ausgang Methode(Lauf& L, int i)
{
    RissnachweisRecord* r = L.r;
    const int v = r->verfahren;
    const double sigma = Feld(L, kSigma, i);
    // Zero means not evaluated, and Bemessen leaves such a layer alone. Each early WEITER below
    // relies on this.
    Feld(L, kGrenz, i) = 0.0;
    if (sigma < 0.001) return WEITER;
    if ((v == 1 || v == 2 || v == 4) && L.aeff[i] < 0.001) return WEITER;
    const double w = Wk(L, i);
    const double es = L.es[i];
    const double k1 = r->verbund ? 1.6 : 0.8;
    double ds = 0.0;
    if (v == 0) {
        // Method 0 limits the steel strain: the field holds the strain in per mille, 300 / 200000
        // * 1000 = 1.5, and ds holds the permissible one.
        Feld(L, kGrenz, i) = sigma / es * 1000.0;
        return WEITER;
    }
    if (v == 1) {
        Ausgang a = WEITER;
        if (L.familie == 3) {
            a = Methode1_Oenorm(L, i, sigma, &ds);
        } else if (L.familie == 1) {
            r->f_cteff = r->k_zt0 * L.fctm;
            // With Es = 200000, w = 0.3 mm and 250 N/mm² this is 17.28 mm; a strength of 2.9 gives
            // 17.28 * 2.9 / 3 = 16.7 mm unless the reinforcement term is larger.
            const double dss = 18.0 * es * w / (sigma * sigma);
            const double rho = Feld(L, kAs, i) / L.aeff[i];
            ds = dss * std::max(r->f_cteff, rho * (1.0 - L.kt) * sigma) / 3.0;
        } else if (L.familie == 4) {
            r->f_cteff = r->k_zt0 * L.fctm;
            a = Methode1_Eurocode(L, i, sigma, &ds);
        } else {
            a = Methode1_Din1045(L, i, &ds);
        }
        if (a != WEITER) return a;
    } else if (v == 2) {
        r->f_cteff = 0.24 * r->k_zt0 * std::pow(L.fw, 2.0 / 3.0);
        const double k = L.k[i];
        double rho = Feld(L, kAs, i) / L.A;
        if (k < 0.001 || rho <= kRissEpsilon) return WEITER;
        const double c = k > 0.99 ? 0.5 : 0.2;
        double ssr = L.fr * c * r->f_cteff / rho;
        double quote = L.A / L.aeff[i];
        // A cracking stress above the present steel stress is cut to it, and the ratio is replaced
        // by the one that would give just this stress.
        if (ssr > sigma) {
            ssr = sigma;
            rho = L.fr * c * r->f_cteff / sigma;
        }
        if (ssr < 0.001) {
            ssr = sigma;
            quote = 1.0;
        }
        Feld(L, kSigmaSr, i) = ssr;
        const double b1 = r->verbund ? 0.5 : 1.0;
        const double b2 = r->kurzzeitig ? 1.0 : 0.5;
        const double beta = std::min(0.6, b1 * b2 * (ssr / sigma) * (ssr / sigma));
        const double V = es / (1.7 * sigma * (1.0 - beta));
        // This is the width formula of the next line solved for the diameter, so the bar reaches
        // its limit exactly when its width reaches the permissible one. Change both lines
        // together.
        ds = (w * V - 50.0) * quote * rho / (0.25 * k * k1);
        Feld(L, kW, i) = (k * L.ds[i] * 0.25 * k1 / (quote * rho) + 50.0) / V;
    } else if (v == 3) {
        const double k = L.k[i];
        // Leaves out the pole of the quotient below at k = -1/6, which a negative moment can
        // reach.
        if (std::fabs(6.0 * k + 1.0) <= 0.001) return WEITER;
        const double f = std::pow(L.fw + 5.0, 2.0 / 3.0);
        const double sr = ((L.lambda * k + 0.6) / (6.0 * k + 1.0)) * f * L.eta;
        // Layer 0 starts the value anew and layer 1 can only lower it, so the record holds the
        // smaller of the two.
        r->f_cteff = i == 0 || r->f_cteff == 0.0 ? sr : std::min(r->f_cteff, sr);
        const double rho = Feld(L, kAs, i) / L.A;
        if (rho <= kRissEpsilon) return WEITER;
        const double c = k < 0.01 ? 0.5 : 0.22;
        double ssr = c * L.fr * sr / rho;
        if (ssr < 0.001) ssr = sigma;
        double sm, D;
        // Below the cracking stress the steel stress itself is used with the full divisor; above
        // it both the mean stress and the divisor carry the factor 0.75 (0.75 * 4.65 = 3.4875).
        if (ssr > sigma) {
            ssr = sigma;
            sm = sigma;
            D = 4.65;
        } else {
            sm = 0.75 * ssr;
            D = 3.4875;
        }
        Feld(L, kSigmaSr, i) = ssr;
        const double dsig = sigma - 0.56 * sm;
        if (dsig <= 0.001) return WEITER;
        const double e1 = r->verbund ? 1.02 : 1.12;
        const double e2 = r->verbund ? 0.98 : 0.88;
        const double Es = es / D;
        // Power law for the permissible diameter; the width below is its inverse with the actual
        // bar, so the exponents must be kept in step.
        ds = std::pow(w * Es / dsig, e1) * std::pow(ssr, -e2) * f;
        Feld(L, kW, i) = (dsig / Es) * std::pow(std::pow(ssr, e2) * L.ds[i] / f, 1.0 / e1);
    } else if (v == 4) {
        r->f_cteff = r->k_zt0 * L.fctm;
        if (Feld(L, kAs, i) / L.A <= kRissEpsilon) return WEITER;
        double rho = Feld(L, kAs, i) / L.aeff[i];
        const double ae = es / L.ecm;
        const double F = (r->f_cteff / rho) * (1.0 + ae * rho);
        // The concrete between the cracks relieves the steel. With rho = 0.02, a strength of 2.9,
        // ae = 6 and kt = 0.4, F is 162.4 and 250 N/mm² falls to 185. The floor keeps the
        // difference positive, since it is divided by below.
        const double dsig = std::max(sigma - L.kt * F, kRissMindestDehnung * sigma);
        double k3, k4;
        Riss_K3_K4(L.m, &k3, &k4);
        const double c = Cover(L, i) > 0.001 ? 10.0 * Cover(L, i) : 0.0;
        // Crack spacing in mm that the permissible width allows, less the part taken by the cover;
        // what is left limits the bar.
        const double X = w * es / dsig - k3 * c;
        if (L.familie == 4 && !L.variante) {
            const double mx = std::max(L.eo, L.eu);
            // 0.5 for bending; with both edges in tension the mean strain over the larger one, so
            // strains of 1.0 and 0.6 give 0.8 and equal strains 1.0.
            const double k2 = L.eo > 0.0 && L.eu > 0.0 ? ((L.eo + L.eu) / 2.0) / mx : 0.5;
            const double K = k4 * k1 * k2;
            ds = X * rho / K;
            Feld(L, kSRMax, i) = k3 * c + K * L.ds[i] / rho;
        } else {
            // Raised after the strain part has used the actual ratio, so this bound affects
            // nothing but the spacing and the diameter.
            if (rho * sigma < r->f_cteff) rho = r->f_cteff / sigma;
            ds = L.familie == 4 ? X * rho / k4 : w * rho * es * 3.6 / dsig;
            Feld(L, kSRMax, i) = L.ds[i] / (3.6 * rho);
        }
        Feld(L, kEpsDiff, i) = dsig / es * 1000.0;
        Feld(L, kSigmaSr, i) = L.kt * F * L.ecm / es;
        Feld(L, kW, i) = Feld(L, kEpsDiff, i) * 0.001 * Feld(L, kSRMax, i);
    } else {
        return WEITER;
    }
    Feld(L, kGrenz, i) = Klemmen(ds);
    return WEITER;
}

// Layers of the strain-state solver; the number of entries.
int Lagen(Lauf& L)
{
    const RissnachweisRecord* r = L.r;
    const QuerschnittKontext* ctx = L.ctx;
    if (!L.kreis) {
        Flaechen[0] = r->As1 * 1e-4;
        Positionen[0] = ctx->d_unten;
        Flaechen[1] = r->As2 * 1e-4;
        Positionen[1] = ctx->d_oben;
        return 2;
    }
    const double c = ctx->zs;
    int n = 0;
    if (r->h_o > 0.0 && r->As2 > 0.00001 && r->As1 > r->As2 - 0.001) {
        // The inner ring gets points in proportion to its steel: 40 cm² outside and 10 cm² inside
        // give 8 points against 32. The points share As2 equally, so the total area is kept
        // whatever the rounding does.
        const double ri = (r->h_o + r->d2) * 0.01;
        int m = static_cast<int>(std::floor(32.0 * r->As2 / r->As1 + 0.5));
        m = std::max(1, std::min(m, 32));
        for (int k = 0; k < m; ++k) {
            Flaechen[n] = r->As2 / m * 1e-4;
            Positionen[n++] = c + ri * std::sin(2.0 * kPi * k / m);
        }
    }
    const double ra = (r->h - r->d1) * 0.01;
    for (int k = 0; k < 32; ++k) {
        Flaechen[n] = r->As1 / 32.0 * 1e-4;
        // Projects the ring onto the bending axis, with the depth measured from the top and the cm
        // values turned into m.
        Positionen[n++] = c + ra * std::sin(k * kPi / 16.0);
    }
    return n;
}

// Plane section: the strain runs in a straight line from the top edge at z = 0 to the bottom edge
// at z = h.
double Dehnung(const Lauf& L, double z) { return L.eo + (L.eu - L.eo) * z / L.ctx->h; }

// Steel stresses of the layers from the edge strains.
void Stahlspannungen(Lauf& L)
{
    RissnachweisRecord* r = L.r;
    QuerschnittKontext* ctx = L.ctx;
    if (!L.kreis) {
        L.el[0] = Dehnung(L, ctx->d_unten);
        L.el[1] = Dehnung(L, ctx->d_oben);
        // The steel entries of the context run the other way from the layers: entry 1 serves the
        // bottom and entry 0 the top. A layer without steel keeps the stress 0 set at the start of
        // the pass.
        if (r->As1 > 0.001)
            r->sigma_s1 = 0.001 * Calc_Stahlspannung(&ctx->stahl[1], &ctx->beton, L.el[0]);
        if (r->As2 > 0.001)
            r->sigma_s2 = 0.001 * Calc_Stahlspannung(&ctx->stahl[0], &ctx->beton, L.el[1]);
        return;
    }
    const double c = ctx->zs;
    const double ra = (r->h - r->d1) * 0.01;
    L.el[0] = Dehnung(L, c + ra);
    L.el[1] = Dehnung(L, c - ra);
    double se = 0.0, see = 0.0, emax = -1e100;
    int zug = 0;
    for (int k = 0; k < 32; ++k) {
        const double z = c + ra * std::sin(k * kPi / 16.0);
        const double e = Dehnung(L, z);
        if (e <= 0.0) continue;
        ++zug;
        const double hebel = (z - c) * 100.0;
        se += hebel;
        see += hebel * e;
        emax = std::max(emax, e);
    }
    if (zug == 0) return;
    // The ring gets one stress, from the strains of its tensioned points weighted by their lever
    // arms. When all 32 points are in tension the arms cancel out and the quotient has no meaning,
    // so the largest strain is taken.
    const double eps = zug == 32 || std::fabs(se) < kRissEpsilon ? emax : see / se;
    if (r->As1 > 0.001) r->sigma_s1 = 0.001 * Calc_Stahlspannung(&ctx->stahl[2], &ctx->beton, eps);
}

Zustand Klassifizieren(Lauf& L)
{
    auto null = [](double& e) {
        if (std::fabs(e) < kRissEpsilon) e = 0.0;
    };
    // Tiny strains are set to zero first, so that solver noise cannot decide the state.
    // Wirksame_Flaechen reads the same corrected edge strains.
    null(L.eo), null(L.eu), null(L.el[0]), null(L.el[1]);
    if ((L.eo < 0.0 && L.el[0] >= 0.0) || (L.eu < 0.0 && L.el[1] >= 0.0)) return BIEGUNG;
    if (L.eo > 0.0 && L.eu > 0.0) return ZUG;
    return GEMISCHT;
}

// Design step: true when a layer was raised.
bool Bemessen(Lauf& L, bool* ende)
{
    RissnachweisRecord* r = L.r;
    bool gehoben = false;
    for (int i = 0; i < 2; ++i) {
        if (L.kreis && i == 1) break;
        const double g = Feld(L, kGrenz, i);
        if (g <= 0.001) continue;
        if (r->verfahren != 0 && g < 1.0) {
            r->As1 = -1.0;
            *ende = true;
            return false;
        }
        // Utilisation above 1 means more steel: the bar over its limit, or for method 0 the strain
        // over the permissible one.
        const double u = r->verfahren == 0 ? g / L.ds[i] : L.ds[i] / g;
        if (u <= 1.0000001) continue;
        double& a = Feld(L, kAs, i);
        if (a < 0.001) {
            a = L.dA;
        } else {
            const double q = L.dA / a;
            const double fmin = q < 0.001 ? 1.001 : 1.0 + q;
            // The limiting diameter falls roughly with the square of the stress, and the stress
            // falls as the area grows, hence the root.
            const double wu = std::sqrt(u);
            double f = std::max(wu, fmin);
            // Damps the growth: 10 cm² at a utilisation of 1.44 asks for a factor of 1.2, but the
            // first pass allows 1.1 and gives 11.0. A later pass gives 12.0, and the limit there
            // is 1.5. The minimum growth is about dA.
            if (L.pass == 0 && u > 1.21 && wu >= fmin) f = 1.1;
            if (L.pass > 0 && a > 0.001 * L.A && u > 2.25 && wu >= fmin) f = 1.5;
            a *= f;
        }
        gehoben = true;
    }
    // A negative As1 is a failure code and must not be overwritten by the larger layer.
    if (r->symmetrisch && r->As1 > -0.1) r->As1 = r->As2 = std::max(r->As1, r->As2);
    return gehoben;
}

// One more pass after an increase; false (As1 -2) at the pass limit.
bool Naechster_Pass(Lauf& L)
{
    if (++L.pass >= kPassLimit) {
        L.r->As1 = -2.0;
        return false;
    }
    return true;
}

// Each pass solves the strain state for the present areas, derives stresses and limits, and raises
// the steel where a limit is broken. It ends when nothing was raised, in proof mode after one
// evaluation, or with a negative code in As1.
void Rissnachweis_Schleife(Lauf& L)
{
    RissnachweisRecord* r = L.r;
    for (;;) {
        r->sigma_s1 = r->sigma_s2 = r->sigma_sr1 = r->sigma_sr2 = 0.0;
        r->grenz1 = r->grenz2 = r->f_cteff = 0.0;
        if (L.A <= r->As1 + r->As2) {
            r->As1 = -2.0;
            return;
        }
        if (r->N <= 0.001 && std::fabs(r->M) <= 0.001) return;
        bool gedrueckt = false;
        // Without steel a cracked section has no solution, so the gross stresses decide: in full
        // compression the solver is skipped, otherwise each tensioned edge gets a first dA. A
        // circle starts with its outer ring.
        if (r->As1 + r->As2 < 0.001) {
            const double su = 10.0 * r->N / L.A + 1000.0 * r->M / L.I * (L.hs - L.zs);
            const double so = 10.0 * r->N / L.A - 1000.0 * r->M / L.I * L.zs;
            if (su <= 0.001 && so <= 0.001) {
                r->sigma_s1 = su;
                r->sigma_s2 = so;
                L.eu = su / L.ecm * 1000.0;
                L.eo = so / L.ecm * 1000.0;
                L.el[0] = L.el[1] = 0.0;
                gedrueckt = true;
            } else if (L.kreis || so <= 0.001) {
                r->As1 = L.dA;
            } else {
                r->As2 = L.dA;
                if (su > 0.001) r->As1 = L.dA;
            }
        }
        if (!gedrueckt) {
            const int n = Lagen(L);
            const int rc = Calc_Dehnungszustand(L.ctx, Flaechen, Positionen, n, r->N, r->M,
                                                L.kreis ? 1 : 0, &L.eo, &L.eu);
            if (rc > 0) {
                const bool oben = L.eo > 0.001, unten = L.eu > 0.001;
                // More tension steel cannot help when neither edge is in tension, and proof mode
                // must not change the areas; both end with code -1.
                if (r->bemessungsmodus == 0 || (!oben && !unten)) {
                    r->As1 = -1.0;
                    return;
                }
                if (oben && !L.kreis) r->As2 += L.dA;
                if (unten || L.kreis) r->As1 += L.dA;
                if (r->bemessungsmodus == 2 || !Naechster_Pass(L)) return;
                continue;
            }
            Stahlspannungen(L);
        }
        if (L.ds[0] < 0.001) r->sigma_s1 = 0.0;
        if (L.ds[1] < 0.001) r->sigma_s2 = 0.0;
        // Neither layer is in tension, so there is no crack to limit and the areas stand.
        if (r->sigma_s1 < 0.001 && r->sigma_s2 < 0.001) return;
        // The classification has to come first, since it cleans the edge strains that the areas
        // depend on; the areas in turn must be set before Methode.
        Wirksame_Flaechen(L, Klassifizieren(L));
        bool neu = false;
        // Stops at the first raised layer: the stresses of the other one no longer match the new
        // areas and are found again in the next pass.
        for (int i = 0; i < 2 && !neu; ++i) {
            const Ausgang a = Methode(L, i);
            if (a == ENDE) return;
            neu = a == NEUSTART;
        }
        if (neu) {
            if (r->symmetrisch) r->As1 = r->As2 = std::max(r->As1, r->As2);
            if (!Naechster_Pass(L)) return;
            continue;
        }
        if (r->bemessungsmodus == 0) return;
        bool ende = false;
        const bool gehoben = Bemessen(L, &ende);
        // Mode 2 returns after the first design step, so its areas may not yet meet the limits.
        if (ende || !gehoben || r->bemessungsmodus == 2) return;
        if (!Naechster_Pass(L)) return;
    }
}

// Restraint minimum of the two layers into the record.
void Zwang(Lauf& L)
{
    RissnachweisRecord* r = L.r;
    if (r->zwangsart >= 2) return;
    MindestbewehrungRecord z;
    Init_Rissbreite_Record(&z);
    const int typ = r->querschnittstyp;
    // The circle and types 5 to 7 are handled as rectangles.
    z.querschnittstyp = L.kreis || typ >= 5 ? 0 : typ;
    z.lagen = 2;
    z.verfahren = r->verfahren_zwang;
    z.umweltbedingung = r->umweltbedingung;
    z.zwang_aussen = r->zwang_aussen;
    z.zwangsart = r->zwangsart;
    z.verbund = r->verbund;
    z.kurzzeitig = r->kurzzeitig;
    z.flaechentragwerk = r->flaechentragwerk;
    z.min_zugfestigkeit = r->min_zugfestigkeit;
    z.langsam_erhaertend = r->langsam_erhaertend;
    // The restraint force acts in full on each layer and is not shared between the two.
    const double N[2] = {r->N_zwang, r->N_zwang};
    z.N_lagen = N;
    z.ds_lagen = L.ds;
    z.wk_unten = r->wk1;
    z.wk_oben = r->wk2;
    z.k_zt = r->k_zt;
    z.abstand1 = r->d1;
    z.abstand2 = L.kreis ? r->d1 : r->d2;
    z.b = L.bmin;
    z.h_ref = L.hr;
    if (L.kreis) {
        // The circle is replaced by the square of equal area: a radius of 50 cm gives a side of
        // 88.6 cm.
        z.A = L.hr * L.hr;
        z.I = z.A * L.hr * L.hr / 12.0;
        z.z_s = L.hr / 2.0;
        z.h = L.hr;
    } else {
        z.A = L.A;
        z.I = L.I;
        z.z_s = L.zs;
        z.h = r->h;
    }
    z.h_halb = L.hr / 2.0;
    z.material_set = L.m;
    double act[2] = {0, 0}, asmin[2] = {0, 0}, kc[2] = {0, 0}, aceff[2] = {0, 0};
    // The results are written into these local arrays, so they have to be copied into the record
    // before the function returns.
    z.A_ct = act;
    z.As_min = asmin;
    z.k_c = kc;
    z.A_ceff = aceff;
    Calc_Mindestbewehrung_Riss(&z);
    r->A_ct1 = act[0], r->A_ct2 = act[1];
    r->k_c1 = kc[0], r->k_c2 = kc[1];
    r->A_ceff1 = aceff[0], r->A_ceff2 = aceff[1];
    if (L.kreis) {
        // The two layers of the square together make up the ring. One failed layer fails the sum,
        // since adding a negative code to an area could hide it.
        r->As_min1 = asmin[0] < -0.001 || asmin[1] < -0.001 ? -1.0 : asmin[0] + asmin[1];
        r->As_min2 = 0.0;
    } else {
        r->As_min1 = asmin[0];
        r->As_min2 = asmin[1];
        if (r->symmetrisch && r->As_min1 > -0.1)
            r->As_min1 = r->As_min2 = std::max(asmin[0], asmin[1]);
    }
    r->k_zwang = z.k;
    r->f_cteff_zwang = z.f_cteff;
}

// Common exit after the record has been accepted: frees the context and clears the results that a
// failure makes meaningless. It returns 1 for a negative As1 alone; a failed restraint minimum
// shows in As_min1, which the caller has to test itself.
int Abschluss(Lauf& L)
{
    RissnachweisRecord* r = L.r;
    if (L.ctx) JUVFree(__FILE__, __LINE__, __func__, L.ctx);
    L.ctx = nullptr;
    if (r->As_min1 < -0.1) {
        r->A_ct1 = r->A_ct2 = r->A_ceff1 = r->A_ceff2 = r->k_c1 = r->k_c2 = 0.0;
        r->k_zwang = 0.0;
    }
    if (r->As1 < -0.1) {
        r->sigma_sr1 = r->sigma_sr2 = r->w1 = r->w2 = 0.0;
        r->sigma_s1 = r->sigma_s2 = r->s_max1 = r->s_max2 = 0.0;
        r->grenz1 = r->grenz2 = 0.0;
        return 1;
    }
    return 0;
}

}  // namespace

RissnachweisRecord* Init_Rissnachweis_Record(RissnachweisRecord* r)
{
    if (!r) return r;
    std::memset(r, 0, sizeof *r);
    r->material_set = nullptr;
    r->bemessungsmodus = 1;
    return r;
}

// The fields grenz1 and grenz2 bring in the bar diameters and return the limits, the areas may be
// raised and the widths narrowed. A caller that runs the same record again must set these fields
// anew. The first argument is not read; the code family comes from the material set.
int Calc_Rissnachweis(int, RissnachweisRecord* r)
{
    if (!r) return 1;
    Lauf L;
    std::memset(&L, 0, sizeof L);
    L.r = r;
    L.m = r->material_set;
    std::memset(Positionen, 0, sizeof Positionen);
    const int typ = r->querschnittstyp;
    L.kreis = typ == 3;
    // Step by which steel is added in cm²; the ring takes a larger one because its area is spread
    // over 32 points.
    L.dA = L.kreis ? 1.0 : 0.1;
    L.familie = Riss_Familie(L.m);
    L.variante = L.familie == 4 && Riss_Variante(L.m);
    L.ds[0] = r->grenz1;
    L.ds[1] = r->grenz2;
    r->grenz1 = r->grenz2 = r->As_min1 = r->As_min2 = 0.0;
    r->sigma_s1 = r->sigma_s2 = r->sigma_sr1 = r->sigma_sr2 = 0.0;
    // Method 4 has no branch for these two families and falls back to method 1.
    if ((L.familie == 0 || L.familie == 3) && r->verfahren > 3) r->verfahren = 1;

    const bool bekannt = (typ >= 0 && typ <= 3) || (typ >= 5 && typ <= 7);
    const bool material = L.m && L.m->Anzahl_Beton > 0 && L.m->Beton && L.m->Anzahl_Stahl > 0 &&
                          L.m->Stahl;
    const int form = typ >= 5 ? 0 : typ;
    double Iz = 0.0, frei = 0.0;
    if (!bekannt || !material ||
        !Calc_Param_Querschnittswerte(form, r->h, r->b, r->h_o, r->b_o, r->h_u, r->b_u, &L.A, &L.I,
                                      &L.zs, &Iz, &frei) ||
        L.A <= 0.0 || L.I <= 0.0) {
        r->As1 = -1.0;
        return Abschluss(L);
    }
    if (L.kreis) {
        L.hr = std::sqrt(kPi) * r->h;
        L.bmin = L.hr;
        L.hs = 2.0 * r->h;
    } else {
        L.hr = r->h;
        L.bmin = typ == 1 ? std::min(r->b, r->b_o) : r->b;
        L.hs = r->h;
    }
    // Without tension and moment there are no load cracks, so the restraint minimum is all that is
    // computed. The restraint phase of the uniaxial step uses this path.
    if (r->N < 0.001 && std::fabs(r->M) < 0.001) {
        Zwang(L);
        return Abschluss(L);
    }

    const BetonKlasse& beton = L.m->Beton[0];
    L.ecm = beton.Ecm;
    L.fctm = beton.Fctm;
    L.kt = r->kurzzeitig ? 0.6 : 0.4;
    if (L.familie == 0 || L.familie == 3 || r->verfahren == 2 || r->verfahren == 3)
        L.fw = Riss_Klassenfestigkeit(L.m, L.familie);
    for (int i = 0; i < 2; ++i) {
        // For types 5 to 7 the top layer takes the second steel of the material set if there is
        // one.
        const int e = typ >= 5 && i == 1 && L.m->Anzahl_Stahl > 1 ? 1 : 0;
        L.es[i] = L.m->Stahl[e].Es;
        L.fyd[i] = L.m->Stahl[e].Fyd;
    }
    L.d[0] = r->d1;
    L.d[1] = r->d2;
    L.zeile = L.familie == 0 && r->verfahren == 1 ? Riss_Din_Zeile(r->umweltbedingung) : 0;
    // Start values; method 3 still reads them in the mixed state, where Wirksame_Flaechen sets no
    // coefficient.
    L.k[0] = L.k[1] = 0.4;
    L.fr = 1.0;
    // The size factor falls from 0.85 to 0.65 at a depth of 100 cm and stays there: 60 cm gives
    // 0.85 - 0.12 = 0.73.
    L.eta = 0.46 * r->k_zt0 * (0.002 * L.hr > 0.2 ? 0.65 : 0.85 - 0.002 * L.hr);
    L.lambda = 6.0 * (2.6 + 0.24 * L.hr) / (1.0 + 0.4 * L.hr);

    if (typ == 1 || typ == 2) {
        if (r->b_o > r->b + 3.0 * r->d2)
            r->b_o = r->b + 3.0 * r->d2;
        else if (r->b > r->b_o + 3.0 * r->d1)
            r->b = r->b_o + 3.0 * r->d1;
        if (typ == 2) r->b_u = std::min(r->b_u, r->b + 3.0 * r->d1);
    }
    if (typ == 2) {
        L.bl[0] = r->b_u;
        L.bl[1] = r->b_o;
    } else if (L.kreis) {
        L.bl[0] = L.bl[1] = L.bmin;
    } else if (typ == 1) {
        L.bl[0] = r->b;
        L.bl[1] = r->b_o;
    } else {
        L.bl[0] = L.bl[1] = r->b;
    }

    L.ctx = static_cast<QuerschnittKontext*>(
        JUVCalloc(__FILE__, __LINE__, __func__, 1, sizeof(QuerschnittKontext)));
    bool ok = L.ctx != nullptr;
    if (ok) {
        Init_QuerschnittKontext(L.ctx);
        // The deduction switch belongs to the caller's material set, so it is turned off just for
        // the setup and put back whether or not the setup succeeds.
        const int abzug = L.m->Betonabzug;
        L.m->Betonabzug = 0;
        ok = Setup_QuerschnittKontext(L.ctx, form, r->h, r->b, r->h_o, r->b_o, r->h_u, r->b_u,
                                      r->d2, r->d1, -1.0, L.m) == 1;
        L.m->Betonabzug = abzug;
        // The context was built from the narrowed widths; its centroid is replaced by that of the
        // gross section, turned from cm into m.
        if (ok && !L.kreis) L.ctx->zs = L.zs * 0.01;
    }
    if (!ok)
        r->As1 = -1.0;
    else
        Rissnachweis_Schleife(L);
    // Runs after a failed load check as well, because the restraint minimum does not depend on its
    // result.
    Zwang(L);
    return Abschluss(L);
}
