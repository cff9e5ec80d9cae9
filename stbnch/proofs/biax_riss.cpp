// Biaxial crack proof (see biax_riss.h).
#include "stbnch/proofs/biax_riss.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "stbnch/proofs/biax_hilfen.h"
#include "material/ctools.h"
#include "nad/nad_ec2.h"
#include "profiles/pluven_anfragen.h"
#include "stbnch/proofs/riss.h"
#include "stbnch/proofs/riss_intern.h"
#include "material/stbmat_gesetze.h"
#include "dozuriro/section_model/xpluven.h"

namespace {

// Lightweight cube strengths of classes 5 to 13.
const double LEICHT_FW[9] = {13, 18, 22, 28, 33, 38, 44, 50, 55};

// Upper bound of the limiting diameter, and also the result where a procedure finds no finite one,
// for example with practically no reinforcement.
const double DS_MAX = 60.0;

enum { ERNEUT = 1 };  // an evaluation raised an area: next pass

// Working state of one call, shared by the functions below. Areas and the class value k live
// across passes, while stresses, effective areas and ratios are reset at the start of each pass.
// Since there is a single instance, only one proof may run at a time.
struct Lauf {
    BiaxAufruf b;
    Calc21Record* r;
    int n, familie;
    bool variante;  // the annex's national variant rules (family 4)
    // A holds the areas being raised. On failure its first element carries the failure code
    // instead, which the merge and the return value both read.
    double A[CALC21_MAX_GRUPPEN], A_ein[CALC21_MAX_GRUPPEN];
    double sigma[CALC21_MAX_GRUPPEN], A_eff[CALC21_MAX_GRUPPEN], u[CALC21_MAX_GRUPPEN];
    double s_gov, eps_max, k;
    int i_gov;
    double bb, hh, S;
    // Indexed by edge in the order bottom, YM, top, YP: axis distance, section depth perpendicular
    // to the edge, and edge length. c_e is indexed by corner and holds the mean axis distance of
    // the two edges meeting there.
    double a_s[4], t_s[4], L_s[4], c_e[4];
    double f_w, w_strich, k_h, lambda, eta;
    int zeile;
    const Calc21Feld* l;
    bool bemessung;
    double faktor;
    int pass;
    int ergebnis;  // 4 or 6 when a query failed
};

// Calc_Rissnachweis_21 resets this to zero on entry, so no list pointer, error code or class value
// of an earlier call is carried over.
Lauf g;

// Indices 0 to 4 are looked up by standard family. From 5 on, lightweight concrete uses the table,
// so k = 7 gives 22, and other concrete uses the catalogue. An index outside 0 to 29 or an absent
// catalogue entry falls back to Fck.
double Klasse_Fw(const Calc21Record* r)
{
    const BetonKlasse& c = r->Materialien.Beton[0];
    const int k = c.Klassenindex;
    if (k < 0 || k >= 30) return c.Fck;
    if (k < 5) return Get_Klasse_Fck(r->Materialien.Normfamilie, k);
    if (c.Leichtbeton) return k <= 13 ? LEICHT_FW[k - 5] : c.Fck;  // no table value above 13
    const BetonKatalogEintrag* e = Get_Beton_Katalog(k);
    return e ? e->fck_wuerfel : c.Fck;
}

// Groups beyond the number of steels share the last one: with two steels, groups 1, 2 and 3 all
// use index 1. At least one steel must exist, which the entry function checks before the load
// proof.
const MaterialKlasse& Stahl(int i)
{
    const MaterialSet& m = g.r->Materialien;
    return m.Stahl[std::min(i, m.Anzahl_Stahl - 1)];
}

void Kraefte(int c, double* N, double* My, double* Mz) { Biax_Kraefte(g.r, g.l, c, g.bemessung, g.faktor, N, My, Mz); }

// N is compared with its sign, so a negative force of whatever size is skipped when both moments
// vanish. Only a positive force or a moment makes the combination count.
bool Ueberspringen(double N, double My, double Mz)
{
    return N < 0.001 && std::fabs(My) < 0.001 && std::fabs(Mz) < 0.001;
}

// Effective areas of the classification (tension or bending areas).
void Wirksame_Flaechen(bool zug, double My, double Mz)
{
    const Calc21Record* r = g.r;
    const double b = g.bb, h = g.hh;
    // Candidate strip depths are 2.4 times the axis distance of each edge, so 5 gives 12. They are
    // then limited by a share of the section dimension.
    const double au = 2.4 * r->Achsabstand_Unten, ao = 2.4 * r->Achsabstand_Oben, al = 2.4 * r->Achsabstand_YP, ar = 2.4 * r->Achsabstand_YM;
    const bool nur_y = std::fabs(My) > 0.001 && std::fabs(Mz) < 0.001;
    const bool nur_z = std::fabs(Mz) > 0.001 && std::fabs(My) < 0.001;
    double* e = g.A_eff;
    // The depth limit is half the dimension in tension. In bending it is a quarter for procedure 2
    // and the full dimension for the others.
    const double ch = zug ? h / 2 : (g.r->Riss_Verfahren == 2 ? h / 4 : h);
    const double cb = zug ? b / 2 : (g.r->Riss_Verfahren == 2 ? b / 4 : b);
    if (nur_y) {
        // With bending about one axis the strip of an edge is shared equally by its two corners, 0
        // and 1 at the bottom, 2 and 3 at the top. For b = 30, h = 50 and an axis distance of 5 in
        // tension, each bottom corner gets 15 · 12 = 180.
        e[0] = e[1] = b / 2 * std::min(au, ch);
        e[2] = e[3] = b / 2 * std::min(ao, ch);
    } else if (nur_z) {
        e[0] = e[3] = h / 2 * std::min(al, cb);
        e[1] = e[2] = h / 2 * std::min(ar, cb);
    } else if (zug) {
        // Each corner takes half of the mean of its two adjoining edge strips, hence the division
        // by four. With b = h = 40 and all axis distances 5, each strip is 480 and each corner
        // gets 240.
        const double eu = b * std::min(au, h / 2), eo = b * std::min(ao, h / 2);
        const double el = h * std::min(al, b / 2), er = h * std::min(ar, b / 2);
        e[0] = (eu + el) / 4, e[1] = (eu + er) / 4, e[2] = (er + eo) / 4, e[3] = (el + eo) / 4;
    } else {
        const double xu = std::min(au, ch), xo = std::min(ao, 0.3 * h), yl = std::min(al, cb), yr = std::min(ar, cb);
        // The corner area is L-shaped: half the horizontal strip plus the part of the vertical
        // strip above it, so the overlap counts once. For b = 30, h = 50 and strips of 12 this is
        // 180 + 12 · 13 = 336. The lower bound of zero covers a strip deeper than half the
        // section.
        e[0] = xu * b / 2 + yl * std::max(h / 2 - xu, 0.0);
        e[1] = xu * b / 2 + yr * std::max(h / 2 - xu, 0.0);
        e[2] = xo * b / 2 + yr * std::max(h / 2 - xo, 0.0);
        e[3] = xo * b / 2 + yl * std::max(h / 2 - xo, 0.0);
    }
}

// Raises group i by σ/σ_col (at least 1.001) for the next pass.
int Erhoehen(int i, double s, double s_col)
{
    g.A[i] *= std::max(s / s_col, 1.001);
    return ERNEUT;
}

// ds* of the Eurocode table (recommended rules): 0, ERNEUT or -6.
int Eurocode_Tabelle(int i, double s, double* ds)
{
    // Beyond 450 no diameter is read; the area grows instead, so s = 495 raises it by 1.1 and ends
    // the pass.
    if (s > 450.0) return Erhoehen(i, s, 450.0);
    s = std::max(s, 30.0);
    int j = 1;
    while (j < 11 && s < kEcSpannung[j]) ++j;
    double w = std::max(10.0, std::min(40.0, g.w_strich));
    int z1 = -1, z2 = -1;
    // A width within 0.01 of a tabulated one snaps to that curve, and both curve indices then
    // coincide. Otherwise the next loop looks for the two neighbouring curves that enclose it.
    for (int z = 0; z < 4; ++z)
        if (std::fabs(w - Riss_Ec_Breite(z)) <= 0.01) z1 = z2 = z, w = Riss_Ec_Breite(z);
    if (z1 < 0)
        for (int z = 0; z < 3; ++z)
            if (w < Riss_Ec_Breite(z) && w > Riss_Ec_Breite(z + 1)) z1 = z, z2 = z + 1;
    // A zero entry means the table has no diameter at this stress. The area is then raised towards
    // the lower column stress kEcSpannung[j], where an entry may exist.
    for (int z : {z1, z2})
        if (kEcDurchmesser[z][j - 1] == 0.0 || kEcDurchmesser[z][j] == 0.0) return Erhoehen(i, s, kEcSpannung[j]);
    double x = s;
    if (!Interpolate_Between_Curves(Riss_Ec_Breite(z1), kEcSpannung[j - 1], kEcSpannung[j], kEcDurchmesser[z1][j - 1], kEcDurchmesser[z1][j], Riss_Ec_Breite(z2),
                                    kEcSpannung[j - 1], kEcSpannung[j], kEcDurchmesser[z2][j - 1], kEcDurchmesser[z2][j], w, ds, &x, 1))
        return -6;
    return 0;
}

// Limiting diameter of the ÖNORM tables at ratio ρ (%) and stress s for one table.
double Oenorm_Tabelle(const double t[6][8], double rho, double s)
{
    // Stops at the first column whose stress lies below s, so columns j - 1 and j enclose it. The
    // lambda then reads one row at that stress, and the rows are interpolated over the ratio.
    int j = 1;
    while (j < 7 && s <= kOeSpannung[j]) ++j;
    auto zeile = [&](int z) {
        double y = 0.0;
        Interpolate_Linear_Checked(kOeSpannung[j - 1], t[z][j - 1], kOeSpannung[j], t[z][j], s, &y);
        return y;
    };
    // From a ratio of 2.5 on the last row is used without interpolation.
    if (rho >= 2.5) return zeile(5);
    int z = 0;
    while (z < 4 && rho >= kOeRho[z + 1]) ++z;
    double y = 0.0;
    Interpolate_Linear_Checked(kOeRho[z], zeile(z), kOeRho[z + 1], zeile(z + 1), rho, &y);
    return y;
}

// Clears just the result fields that belong to the procedure, so a group that drops out in a later
// pass does not keep values from an earlier one.
void Loeschen(Calc21Gruppenergebnis& e, int verfahren)
{
    e.sigma_s_riss = e.lim_d_s = 0.0;
    if (verfahren == 1) e.sigma_sr = e.s_max = 0.0;
    if (verfahren == 2 || verfahren == 3) e.sigma_sr = e.w = 0.0;
    if (verfahren == 4) e.w = 0.0;
}

// Evaluation of every group (step 13): 0, ERNEUT or a failure code.
int Auswerten()
{
    Calc21Record* r = g.r;
    const int v = r->Riss_Verfahren;
    const MaterialSet& m = r->Materialien;
    const BetonKlasse& c = m.Beton[0];
    const double kt = r->Riss_Worte[RISS21_KURZZEITIG] ? 0.6 : 0.4;
    // Twice the concrete area per group, converted from m² to cm². A section of 0.16 m² with four
    // groups gives 800, and rho_t below relates a group's area to it.
    const double A_sh = 2.0 * 10000.0 * r->Betonflaeche / g.n;
    const bool gute = r->Riss_Treiberoption == 0;
    double phi = 0.6, sigma_r = 0.0;
    if (v == 3) {
        if (g.k < 0.99) {
            double N, My, Mz;
            Kraefte(g.i_gov, &N, &My, &Mz);
            const double e = g.hh * std::fabs(N) * 0.01;
            if (e > 0.001) {
                // Eccentricity of the governing combination relative to the height: N = 100, h =
                // 50 and a resultant moment of 25 give 25 / 50 = 0.5. The governing index is valid
                // here because the caller leaves earlier if none was found.
                const double gg = std::sqrt(My * My + Mz * Mz) / e;
                if (std::fabs(6.0 * gg + 1.0) <= 0.001) return 0;
                phi = (g.lambda * gg + 0.6) / (6.0 * gg + 1.0);
            } else {
                // Limit for a vanishing axial force. The constant is 1 / (6 · BIAX_MAX), so phi
                // tends to lambda / 6; for h = 50, lambda is 4.17 and phi about 0.70.
                phi = (g.lambda * BIAX_MAX + 0.6) * 4.8978934203633954e-40;
            }
        }
        sigma_r = phi * std::pow(g.f_w + 5.0, 2.0 / 3.0) * g.eta;
        r->Summenwerte[SUMME21_F_CTEFF_RISS] = sigma_r;
    }
    for (int i = 0; i < g.n; ++i) {
        Calc21Gruppenergebnis& e = r->Gruppenergebnisse[i];
        const double s = g.sigma[i], ae = g.A_eff[i], dsv = r->Gruppen[i].Grenzdurchmesser;
        // Groups without tensile stress, or without the effective area or class value their
        // procedure divides by, are cleared and skipped. Their ratio stays at the zero set for
        // this pass, so they cause no raise.
        const bool leer = s < 0.001 || ((v == 1 || v == 2 || v == 4) && ae < 0.001) || (v == 2 && g.k < 0.001);
        if (leer) {
            Loeschen(e, v);
            continue;
        }
        if (!(dsv > 0.0)) continue;
        const double es = Stahl(i).Es;
        const double rho_t = g.A[i] / A_sh;
        double ds = DS_MAX;
        bool durchmesser = true;
        e.sigma_s_riss = s;
        if (v == 0) {
            // The strain procedure has one ratio for the whole section: the largest strain over
            // the permitted one. No diameter is derived, so the common end of the loop is
            // bypassed.
            g.u[i] = g.eps_max / r->Riss_Zul_Dehnung;
            e.sigma_s_riss = g.eps_max;
            continue;
        }
        if (v == 1 && (g.familie == 1 || g.familie == 4)) {
            const double fct = r->Riss_Treiberwerte[RISS21_K_ZT0] * c.Fctm;
            r->Summenwerte[SUMME21_F_CTEFF_RISS] = fct;
            double dss;
            if (g.familie == 1) {
                dss = 18.0 * es * r->Riss_Breite / (s * s);
            } else if (g.variante) {
                // w_strich is 100 times the crack width, so 0.174 here corresponds to 17.4 on the
                // width itself. With Es = 200000, a width of 0.3 and s = 200 the result is 26.1,
                // against 27 from the factor 18 above.
                dss = 0.174 * es * g.w_strich / (s * s);
            } else {
                const int t = Eurocode_Tabelle(i, s, &dss);
                // A raised area or a failure leaves at once. Groups not yet reached are evaluated
                // in the next pass, with new stresses for all.
                if (t != 0) return t;
            }
            // Scales the table diameter by the larger of the concrete tensile strength and the
            // stress the steel force puts on the effective area, relative to the reference
            // strength 3.0 or 2.9. With fct = 2.4 governing, 27 becomes 21.6 in family 1.
            ds = dss * std::max(fct, g.A[i] / ae * (1.0 - kt) * s) / (g.familie == 1 ? 3.0 : 2.9);
        } else if (v == 1 && g.familie == 0) {
            if (g.zeile < 0) return -6;  // no table row for this environment
            // Beyond 500 no diameter is read; the stress ratio alone drives the raise, for example
            // 1.1 at s = 550.
            if (s > 500.0) {
                g.u[i] = s / 500.0;
                e.lim_d_s = 0.0;
                continue;
            }
            const double* T = kDinDurchmesser[g.zeile];
            int k = 0;
            while (k < 8 && !(kDinSpannung[k] < s)) ++k;
            const double wk = std::sqrt(r->Riss_Treiberwerte[RISS21_K_ZT0]);
            if (k < 8)
                ds = wk * (T[k - 1] + (T[k] - T[k - 1]) * (g.s_gov - kDinSpannung[k - 1]) / (kDinSpannung[k] - kDinSpannung[k - 1]));
            else
                ds = wk * T[7];
            // Corner i joins edge i and the edge before it, so corner 0 takes edges 0 and 3, the
            // bottom and YP.
            const int j = (i + 3) % 4;
            if (g.a_s[i] > 0.001 && g.a_s[j] > 0.001)
                ds *= std::max(1.0, (g.t_s[j] / g.a_s[j] + g.t_s[i] / g.a_s[i]) * g.A[i] * 0.1 / g.S);
            // The stress is at or below all tabulated ones and the bar is still too thick. More
            // area would only lower the stress further without giving a larger table value, so
            // this is a failure and not a raise.
            if (k == 8 && ds < dsv) return -6;
            const double* Sp = kDinAbstand[g.zeile];
            // The spacing is read from the same row at the position of the adjusted diameter.
            // Diameters outside the row take its first or last spacing.
            int k2 = 0;
            while (k2 < 8 && !(T[k2] > ds)) ++k2;
            if (k2 == 0) e.s_max = Sp[0];
            else if (k2 == 8) e.s_max = Sp[7];
            else Interpolate_Linear_Checked(T[k2 - 1], Sp[k2 - 1], T[k2], Sp[k2], ds, &e.s_max);
        } else if (v == 1 && g.familie == 3) {
            // Compared in single precision so that a rounding error in 100 · Riss_Breite does not
            // miss the tabulated widths 30 and 15.
            const bool w30 = static_cast<float>(g.w_strich) == 30.0f, w15 = static_cast<float>(g.w_strich) == 15.0f;
            // Stresses above the permitted level give a plain stress ratio and no diameter. At s =
            // 320 a width of 20 gives 320 / 300 = 1.07, while a width of 30 still goes on to the
            // table.
            if (s > 380.0) g.u[i] = s / 380.0, durchmesser = false;
            else if (s > 340.0 && !w30) g.u[i] = s / 340.0, durchmesser = false;
            else if (s > 300.0 && !w30) g.u[i] = s / 300.0, durchmesser = false;
            if (!durchmesser) {
                e.lim_d_s = 0.0;
                continue;
            }
            const double rho = 100.0 * g.A[i] / ae;
            if (w15) {
                ds = Oenorm_Tabelle(kOe15, rho, s);
            } else {
                ds = Oenorm_Tabelle(kOe30, rho, s);
                // Widths other than 30 and 15 are interpolated between the two tables. A width of
                // 15 was read directly from its own table.
                if (!w30) Interpolate_Linear_Checked(30.0, ds, 15.0, Oenorm_Tabelle(kOe15, rho, s), g.w_strich, &ds);
            }
            ds *= std::sqrt(r->Riss_Treiberwerte[RISS21_K_ZT0]);
            const int j = (i + 3) % 4;
            // Compares the group's share of the section with the edge strips at its corner. With b
            // = h = 40, four groups and axis distances of 5 the factor is 400 / (1.25 · 400) =
            // 0.8; it does not fall below 0.5.
            if (g.a_s[i] > 0.001 && g.a_s[j] > 0.001)
                ds *= std::max(0.5, ae / (1.25 * (g.a_s[j] * g.L_s[j] + g.a_s[i] * g.L_s[i])));
        } else if (v == 2) {
            const double fct = 0.24 * r->Riss_Treiberwerte[RISS21_K_ZT0] * std::pow(g.f_w, 2.0 / 3.0);
            r->Summenwerte[SUMME21_F_CTEFF_RISS] = fct;
            const double cc = g.k > 0.99 ? 0.5 : 0.2;
            if (rho_t > BIAX_EPS) {
                double rt = rho_t, ssr = cc * fct / rho_t, q = A_sh / ae;
                // The cracking stress may not exceed the present stress. With cc = 0.2, fct = 2.5
                // and rho_t = 0.002 it would be 250; at s = 200 it is cut to 200 and the ratio
                // becomes 0.0025 to match.
                if (ssr > s) rt = cc * fct / s, ssr = s;
                else if (ssr < 0.001) q = 1.0, ssr = s;
                // Bond and load duration each contribute 1 or 0.5, times the squared stress ratio.
                // The cap of 0.6 keeps 1 - beta at 0.4 or more, so V below stays finite and
                // positive.
                const double beta = std::min(0.6, (gute ? 1.0 : 0.5) * (r->Riss_Worte[RISS21_KURZZEITIG] ? 1.0 : 0.5) * (ssr / s) * (ssr / s));
                const double V = es / (1.7 * s * (1.0 - beta));
                const double K = 0.25 * g.k * (gute ? 0.8 : 1.6);
                // This line and the next solve the same relation twice: for the diameter at the
                // permitted width, and for the width at the group's own diameter. A change to one
                // must be mirrored in the other.
                ds = (r->Riss_Breite * V - 50.0) * rt * q / K;
                e.w = (K * dsv / (rt * q) + 50.0) / V;
                e.sigma_sr = ssr;
            } else {
                e.lim_d_s = DS_MAX, e.w = 0.0;
                continue;
            }
        } else if (v == 3) {
            const double cc = g.k > 0.99 ? 0.5 : 0.22;
            const double fw = std::pow(g.f_w + 5.0, 2.0 / 3.0);
            bool berechnet = false;
            if (rho_t > BIAX_EPS) {
                double ssr = cc * sigma_r / rho_t, D;
                // Below the cracking stress D is 1 and ssr becomes s, which leaves a stress
                // difference of 0.44 · s. Above it D is 0.75.
                if (s < ssr) D = 1.0, ssr = s;
                else {
                    D = 0.75;
                    if (ssr < 0.001) ssr = s;
                }
                const double E = es / (4.65 * D), ds_sigma = s - 0.56 * D * ssr;
                if (ds_sigma > 0.001) {
                    const double e1 = gute ? 1.12 : 1.02, e2 = gute ? 0.88 : 0.98;
                    // The diameter and the width two lines down are inverses of each other, with
                    // exponents chosen by bond. Both need a positive stress difference, hence the
                    // check above.
                    ds = std::pow(r->Riss_Breite * E / ds_sigma, e1) * std::pow(ssr, -e2) * fw;
                    e.w = ds_sigma / E * std::pow(std::pow(ssr, e2) * dsv / fw, 1.0 / e1);
                    e.sigma_sr = ssr;
                    berechnet = true;
                }
            }
            if (!berechnet) ds = DS_MAX, e.w = 0.0;
        } else if (v == 4) {
            const double fct = r->Riss_Treiberwerte[RISS21_K_ZT0] * c.Fctm;
            r->Summenwerte[SUMME21_F_CTEFF_RISS] = fct;
            if (rho_t > BIAX_EPS && ae > 0.001) {
                double rho = g.A[i] / ae;
                const double es0 = m.Stahl[0].Es, ecm = c.Ecm;
                // Part of the steel stress relieved by the concrete between cracks. With kt = 0.4,
                // fct = 2.9, a ratio of 0.02 and Es/Ecm = 6 it is 58 · 1.12 = 65. The difference
                // to s is held at a minimum share of s, so the later divisions have a positive
                // divisor.
                const double F = kt * (fct / rho) * (1.0 + es0 / ecm * rho);
                const double dsig = std::max(s - F, kRissMindestDehnung * s);
                if (g.familie == 4) {
                    // Cover estimated as the corner's axis distance less half the bar, with 0.05
                    // converting a diameter in mm to a radius in cm. An axis distance of 4 with a
                    // bar of 16 gives 3.2, which is cut to 3.0.
                    const double cv = std::min(g.c_e[i] - 0.05 * dsv, 3.0);
                    double k1 = gute ? 0.8 : 1.6, k2 = g.k;
                    if (g.variante) {
                        if (rho * s < fct) rho = fct / s;
                        k1 = k2 = 1.0;
                    }
                    const double k3 = m.Nad ? m.Nad->K3_Riss : 3.4, k4 = m.Nad ? m.Nad->K4_Riss : 0.425;
                    // The crack-width formula solved for the diameter. A large cover term can make
                    // it negative, which the clamp after the branches lifts to 1.
                    ds = (r->Riss_Breite * es0 / dsig - 10.0 * k3 * cv) * rho / (k1 * k2 * k4);
                } else {
                    if (rho * s < fct) rho = fct / s;
                    ds = 3.6 * rho * es0 * r->Riss_Breite / dsig;
                }
                e.w = dsig * dsv / (3.6 * rho * es0);
                e.sigma_sr = F * ecm / es0;
                e.eps_diff = 1000.0 * dsig / es0;
                e.s_rmax = dsv / (3.6 * rho);
            } else {
                ds = DS_MAX, e.w = 0.0;
            }
        }
        // Keeps the divisor of the ratio between 1 and 60. A bar of 16 against a limit of 12.8
        // gives 1.25, and a ratio above 1 means the bar is too thick for the present area.
        ds = std::max(1.0, std::min(DS_MAX, ds));
        e.lim_d_s = ds;
        g.u[i] = dsv / ds;
    }
    return 0;
}

// Classification of the governing combination (step 12): 0, 1 go to the restraint step, or a
// failure code; g.ergebnis on a failed query.
int Klassifizieren()
{
    double N, My, Mz;
    Kraefte(g.i_gov, &N, &My, &Mz);
    if (Ueberspringen(N, My, Mz)) return 1;
    double* q = g.b.anfrage;
    // The governing combination is queried again because the answer record still holds the last
    // combination of the loop.
    q[0] = N, q[1] = My, q[2] = Mz;
    // The comma expression stores 4 in g.ergebnis and returns 1. The caller must therefore test
    // g.ergebnis before it looks at the return value.
    if (!Pluven_Query_Current_Querschnitt(2, q, g.b.antwort)) return g.ergebnis = 4, 1;
    if (Biax_Null_Antwort(g.b.antwort)) return -1;
    const double emin = g.b.antwort->werte[15], emax = g.b.antwort->werte[16];
    bool zug;
    // Extreme strains without compression mean tension with k = 1, mixed signs mean bending with k
    // = 0.5. If no strain is positive, the class from an earlier pass is kept.
    if (emax > BIAX_EPS && emin >= -BIAX_EPS) g.k = 1.0, zug = true;
    else if (emax > BIAX_EPS) g.k = 0.5, zug = false;
    else {
        if (g.k < -0.1) return -1;  // never classified: no result
        zug = g.k >= 0.99;
    }
    if (g.r->Riss_Verfahren != 3) Wirksame_Flaechen(zug, My, Mz);
    return 0;
}

// The load proof (steps 5 to 14): 0 on to the restraint step, or a failure code.
int Lastnachweis()
{
    Calc21Record* r = g.r;
    const int n = g.n;
    const int v = r->Riss_Verfahren;
    g.zeile = -1;
    if (g.familie == 0 && v == 1) {
        const int u = r->Riss_Klasse;
        // Maps the environment class to a table row: 0 to row 0, 1 to 3 to row 1, 4 to row 2 and
        // higher ones to row 3. A negative class has no row, which Auswerten reports as -6.
        g.zeile = u < 0 ? -1 : (u == 0 ? 0 : (u <= 3 ? 1 : (u == 4 ? 2 : 3)));
    }
    // Set once before the passes, since only the steel areas change between them.
    Biax_Betongewichte(g.b);
    g.w_strich = 100.0 * r->Riss_Breite;
    const double h = r->Hoehe;
    // Falls linearly with the height and stays at 0.65 from h = 100 on; h = 50 gives 0.75.
    g.k_h = 0.002 * h > 0.19999999999999996 ? 0.65 : 0.85 - 0.002 * h;
    g.lambda = 6.0 * (2.6 + 0.24 * h) / (1.0 + 0.4 * h);
    g.eta = 0.46 * r->Riss_Treiberwerte[RISS21_K_ZT0] * g.k_h;
    g.k = -1.0;
    g.pass = 0;

    int kb = Pluven_Count_Querschnittsflaeche_Kanten(Biax_Modellgruppe(g.b, r->Gruppe_Beton));
    for (int j = 0; j < g.b.weitere; ++j)
        kb += Pluven_Count_Querschnittsflaeche_Kanten(Biax_Modellgruppe(g.b, r->Gruppe_Betonteile + j));

    for (;;) {
        g.S = 0.0;
        for (int i = 0; i < n; ++i) g.S += g.A[i];
        // Gives up once the steel area reaches the concrete area, here converted to cm²: 0.16 m²
        // sets the limit at 1600.
        if (g.S >= 10000.0 * r->Betonflaeche) return -2;
        g.i_gov = -2;
        // The model must receive the raised areas before the queries, otherwise the stresses would
        // belong to the previous pass.
        Biax_Gewichte(g.b, g.A, false);
        for (int i = 0; i < n; ++i) g.sigma[i] = -BIAX_MAX, g.A_eff[i] = 0.0, g.u[i] = 0.0;
        g.s_gov = 0.0, g.eps_max = 0.0;

        for (int c = 0; c < g.l->Anzahl; ++c) {
            double* q = g.b.anfrage;
            Kraefte(c, &q[0], &q[1], &q[2]);
            if (Ueberspringen(q[0], q[1], q[2])) continue;
            if (!Pluven_Query_Current_Querschnitt(2, q, g.b.antwort)) return g.ergebnis = 4, 0;
            // A zero answer is rescued only in design mode, since the rescue may raise areas.
            // Combinations after it in the same pass are then evaluated with the changed areas.
            if (Biax_Null_Antwort(g.b.antwort) && r->Riss_Worte[RISS21_BEMESSUNGSMODUS] != 0) {
                const int k = Biax_Rettung(g.b, g.A, false);
                if (k == 6) return g.ergebnis = 6, 0;
                if (k < 0) return -1;
            }
            if (v == 0) g.eps_max = std::max(g.eps_max, g.b.antwort->werte[17]);
            const double* s = g.b.antwort->werte + 22;
            // Steel points follow the concrete points in the answer, group by group, so k runs on
            // across the groups. The bound of 256 limits the read, and each group keeps the
            // largest stress of its points.
            int k = kb;
            for (int i = 0; i < n; ++i)
                for (int j = Biax_Punkte(g.b, i); j > 0 && k < 256; --j, ++k) g.sigma[i] = std::max(g.sigma[i], s[k]);
            for (int i = 0; i < n; ++i) {
                // Groups without area or without a diameter get stress zero, so they can neither
                // govern nor be raised.
                if (g.A[i] < 0.001 || r->Gruppen[i].Grenzdurchmesser < 0.001) g.sigma[i] = 0.0;
                if (g.sigma[i] > g.s_gov) g.s_gov = g.sigma[i], g.i_gov = c;
            }
        }

        g.s_gov *= 0.001;
        // Stresses are brought to the unit of the strengths and limited to plus or minus Ftd of
        // the group's steel.
        for (int i = 0; i < n; ++i) {
            const double ftd = Stahl(i).Ftd;
            g.sigma[i] = std::max(-ftd, std::min(ftd, 0.001 * g.sigma[i]));
        }
        if (g.familie == 0 && v == 1)
            for (int i = 0; i < n; ++i) g.s_gov = std::min(g.s_gov, 0.8 * Stahl(i).Fyd);

        if (v == 0) {
            if (g.eps_max < 1e-05) {
                for (int i = 0; i < n; ++i) r->Gruppenergebnisse[i].sigma_s_riss = g.eps_max;
                return 0;
            }
        } else {
            // Without tension in the steel there is nothing to limit, so the stresses are reported
            // and the load proof ends successfully.
            if (g.s_gov < 0.001 || g.i_gov < 0) {
                for (int i = 0; i < n; ++i) r->Gruppenergebnisse[i].sigma_s_riss = g.sigma[i];
                return 0;
            }
            if (v == 1 && g.familie == 3) {
                // This table procedure works with an equal share of the whole section per group
                // and needs no tension or bending class.
                for (int i = 0; i < n; ++i) g.A_eff[i] = g.bb * g.hh / n;
            } else {
                const int k = Klassifizieren();
                if (g.ergebnis) return 0;
                if (k != 0) return k > 0 ? 0 : k;
            }
        }

        const int a = Auswerten();
        if (a == ERNEUT) {
            // A raise before any diameter: the next pass, within the pass limit and area check.
            if (++g.pass >= 1000) return -2;
            continue;
        }
        if (a != 0) return a;

        // Outside design mode one evaluation suffices: the ratios and diameters are reported and
        // the areas are not raised for them.
        if (r->Riss_Worte[RISS21_BEMESSUNGSMODUS] == 0) return 0;
        bool geaendert = false;
        const double A_min = 10.0 * r->Betonflaeche;
        for (int i = 0; i < n; ++i) {
            const Calc21Gruppe& gr = r->Gruppen[i];
            if (!(gr.Grenzdurchmesser > 0.0)) continue;
            // A group at its maximum fails only while over the limit; one that reaches the
            // maximum by this raise is judged in the next pass.
            if (g.A[i] >= gr.As_max) {
                r->Gruppenergebnisse[i].massgebend_riss = g.i_gov;
                if (g.u[i] > 1.0) return -4;
                g.A[i] = gr.As_max;
            } else if (g.u[i] > BIAX_GRENZE) {
                g.A[i] = std::min(Biax_Wachstum_Stahl(g.A[i], g.u[i], g.pass, A_min), gr.As_max);
                r->Gruppenergebnisse[i].massgebend_riss = g.i_gov;
                geaendert = true;
            }
        }
        if (geaendert && r->Riss_Worte[RISS21_BEMESSUNGSMODUS] != 2) {
            // Unless the option is set, groups that have a diameter and an area are levelled to
            // the largest one: 4, 5, 6 and 5 all become 6. This happens only after a raise, and
            // the next pass checks the levelled areas. Mode 2 skips both and ends after the first
            // raise.
            if (r->Treiber_Option < 1) {
                double amax = 0.0;
                for (int i = 0; i < n; ++i)
                    if (r->Gruppen[i].Grenzdurchmesser > 0.0) amax = std::max(amax, g.A[i]);
                if (amax > 0.001)
                    for (int i = 0; i < n; ++i)
                        if (g.A[i] > 0.001 && r->Gruppen[i].Grenzdurchmesser > 0.0) g.A[i] = amax;
            }
            if (++g.pass >= 1000) return -2;
            continue;
        }
        return 0;
    }
}

// Restraint minimum of every edge, split between its two corner groups (step 15).
void Zwang(double* zwang_min)
{
    Calc21Record* r = g.r;
    const int n = g.n;
    const double b = g.bb, h = g.hh, A_bh = b * h;
    const double kzt = r->Riss_Treiberwerte[RISS21_K_ZT] < 0.001 ? 1.0 : r->Riss_Treiberwerte[RISS21_K_ZT];
    const BetonKlasse& c = r->Materialien.Beton[0];
    for (int i = 0; i < n; ++i) {
        zwang_min[i] = 0.0;
        Calc21Gruppenergebnis& e = r->Gruppenergebnisse[i];
        e.k_c = e.A_ct = e.A_ceff = e.k_zwang = 0.0;
    }
    r->Summenwerte[SUMME21_F_CTEFF_ZWANG] = 0.0;
    double Nr = r->Riss_Wert;
    // For option 1 the restraint force is the cracking force of the full section: 0.16 m² at a
    // strength of 2.9 gives 464. For other options the entered value is used.
    if (r->Riss_Option == 1) {
        double f = kzt * c.Fctm;
        if (g.familie != 3 && r->Riss_Worte[RISS21_MIN_ZUGFESTIGKEIT] && kzt > 0.999)
            f = std::max(f, Get_Riss_Beiwert(r->Materialien.Normfamilie, c.Leichtbeton));
        Nr = 1000.0 * r->Betonflaeche * f;
    }
    for (int s = 0; s < n; ++s) {
        double N_l[2] = {}, ds_l[2] = {}, A_ct[2] = {}, As_min[2] = {}, k_c[2] = {}, A_ceff[2] = {};
        MindestbewehrungRecord m;
        std::memset(&m, 0, sizeof m);
        m.querschnittstyp = 0, m.lagen = 2;
        // The routine for the minimum is called with procedure 1 in place of 4; the other numbers
        // pass through.
        m.verfahren = r->Riss_Verfahren == 4 ? 1 : r->Riss_Verfahren;
        m.umweltbedingung = r->Riss_Klasse, m.zwang_aussen = r->Riss_Worte[RISS21_ZWANG_AUSSEN], m.zwangsart = r->Riss_Option;
        m.verbund = r->Riss_Treiberoption, m.kurzzeitig = r->Riss_Worte[RISS21_KURZZEITIG], m.flaechentragwerk = 0;
        m.min_zugfestigkeit = r->Riss_Worte[RISS21_MIN_ZUGFESTIGKEIT], m.langsam_erhaertend = r->Riss_Worte[RISS21_LANGSAM_ERHAERTEND];
        m.wk_unten = m.wk_oben = r->Riss_Breite, m.k_zt = kzt;
        m.material_set = &r->Materialien;
        m.N_lagen = N_l, m.ds_lagen = ds_l, m.A_ct = A_ct, m.As_min = As_min, m.k_c = k_c, m.A_ceff = A_ceff;
        // Even edges are bottom and top and take the height as section depth; odd edges are the
        // sides, so width and height change places.
        const bool waagerecht = s % 2 == 0;
        m.abstand2 = waagerecht ? r->Achsabstand_Oben : r->Achsabstand_YP;
        m.abstand1 = waagerecht ? r->Achsabstand_Unten : r->Achsabstand_YM;
        m.b = waagerecht ? b : h;
        m.h_ref = m.h = waagerecht ? h : b;
        m.z_s = m.h_halb = m.h / 2.0;
        m.I = m.h * m.h * A_bh / 12.0;
        m.A = A_bh;
        // Edges 0 and 1 load the first layer, 2 and 3 the second, matching abstand1 and abstand2.
        const int l = s / 2;
        N_l[l] = Nr;
        // Each edge is calculated once per corner because the two groups may have different
        // diameters. The last edge wraps round to group 0.
        for (int gi : {s, (s + 1) % n}) {
            ds_l[l] = r->Gruppen[gi].Grenzdurchmesser;
            m.f_cteff = m.k = 0.0;
            Calc_Mindestbewehrung_Riss(&m);
            // A negative result is a failure code and replaces the value; later numeric results do
            // not overwrite it. Otherwise each corner takes half the edge minimum and keeps the
            // larger of its two edges: 6 and 8 give 4.
            if (As_min[l] < -0.1) zwang_min[gi] = As_min[l];
            else if (zwang_min[gi] > -0.001) zwang_min[gi] = std::max(zwang_min[gi], As_min[l] / 2.0);
            Calc21Gruppenergebnis& e = r->Gruppenergebnisse[gi];
            // Two edges meet at a corner, so adding halves yields the mean of both.
            e.A_ct += A_ct[l] / 2, e.k_c += k_c[l] / 2, e.A_ceff += A_ceff[l] / 2, e.k_zwang += m.k / 2;
        }
        r->Summenwerte[SUMME21_F_CTEFF_ZWANG] += m.f_cteff / 4.0;
    }
}

// Merge of the load-case areas and the restraint minimum (step 16).
void Zusammenfuehren(const double* zwang_min, double* last_flaechen)
{
    Calc21Record* r = g.r;
    const int n = g.n;
    if (n == 0) return;
    if (r->Riss_Worte[RISS21_LAST]) {
        // The load areas are stored before the merge, so the caller can tell them from areas
        // governed by restraint.
        for (int i = 0; i < n; ++i) last_flaechen[i] = g.A[i];
        if (r->Riss_Option >= 2) return;
    } else if (r->Riss_Option > 1) {
        return;
    }
    if (r->Riss_Verfahren <= 0) return;
    for (int i = 0; i < n; ++i) {
        const double z = zwang_min[i];
        if (z < -0.1) {
            // Codes below -5.1, such as -6, are passed on and other failures become -3. The merge
            // stops at the first one.
            g.A[i] = z < -5.1 ? z : -3.0;
            break;
        }
        // An area holding a failure code is left alone. Otherwise the restraint minimum replaces a
        // smaller load area, and the governing combination is set to 0.
        if (g.A[i] > -0.1 && g.A[i] < z) g.A[i] = z, r->Gruppenergebnisse[i].massgebend_riss = 0;
    }
}

}  // namespace

// Runs the load proof if requested, then the restraint minimum, then the merge, and writes the
// working areas back. Negative codes travel in the first area, while failed queries return 4 or 6
// directly.
int Calc_Rissnachweis_21(Calc21Record* r, Calc21Feld* liste, int weitere, int extra,
                         PluvenQuerschnittsgruppe** gruppen, double* flaechen, double* zwang_min,
                         double* last_flaechen, double* anfrage, PluvenRequestErgebnis* antwort)
{
    if (!r || !gruppen || !flaechen || !zwang_min || !last_flaechen || !anfrage || !antwort) return 1;
    g = Lauf{};
    g.b = BiaxAufruf{r, gruppen, weitere, extra, anfrage, antwort};
    g.r = r;
    g.n = std::min<int>(std::max(r->Gruppen_Anzahl, 0), CALC21_MAX_GRUPPEN);
    g.familie = Get_Material_Normfamilie(&r->Materialien);
    g.variante = g.familie == 4 && r->Materialien.Nad && r->Materialien.Nad->Basis != 0;
    r->Summenwerte[SUMME21_F_CTEFF_RISS] = r->Summenwerte[SUMME21_F_CTEFF_ZWANG] = 0.0;
    for (int i = 0; i < g.n; ++i) {
        Calc21Gruppenergebnis& e = r->Gruppenergebnisse[i];
        e.sigma_s_riss = e.lim_d_s = e.sigma_sr = e.s_max = e.k_c = e.A_ct = e.A_ceff = e.w = e.k_zwang = 0.0;
        // The input areas are capped at each group's maximum before the first pass.
        g.A[i] = g.A_ein[i] = std::min(flaechen[i], r->Gruppen[i].As_max);
    }
    // The proof covers corner reinforcement of at most four groups in non-polygon sections. Other
    // cases count as nothing to do and leave the caller's areas unchanged.
    if (r->Querschnittstyp == Q21_POLYGON || !Is_Calc21_Eckbewehrung(r) || r->Gruppen_Anzahl > 4) return 0;
    if (r->Materialien.Anzahl_Beton < 1 || r->Materialien.Anzahl_Stahl < 1) return 1;
    // Procedure 4 has no rule for these two families. The replacement is written to the record, so
    // the caller sees it afterwards.
    if ((g.familie == 0 || g.familie == 3) && r->Riss_Verfahren > 3) r->Riss_Verfahren = 1;

    g.bb = r->Querschnittstyp == Q21_PLATTENBALKEN ? Get_Calc21_Kleinste_Breite(r) : r->Breite;
    g.hh = r->Hoehe;
    const double as[4] = {r->Achsabstand_Unten, r->Achsabstand_YM, r->Achsabstand_Oben, r->Achsabstand_YP};
    for (int s = 0; s < 4; ++s) {
        g.a_s[s] = as[s];
        g.t_s[s] = s % 2 == 0 ? g.hh : g.bb;
        g.L_s[s] = s % 2 == 0 ? g.bb : g.hh;
    }
    g.c_e[0] = (r->Achsabstand_Unten + r->Achsabstand_YP) / 2, g.c_e[1] = (r->Achsabstand_Unten + r->Achsabstand_YM) / 2;
    g.c_e[2] = (r->Achsabstand_YM + r->Achsabstand_Oben) / 2, g.c_e[3] = (r->Achsabstand_YP + r->Achsabstand_Oben) / 2;

    int code = 0;
    if (r->Riss_Worte[RISS21_LAST]) {
        const bool tabelle = g.familie == 0 || g.familie == 3;
        g.f_w = r->Materialien.Beton[0].Fck;
        if (tabelle || r->Riss_Verfahren == 2 || r->Riss_Verfahren == 3) g.f_w = Klasse_Fw(r);
        // Source 2 takes the caller's list unscaled, source 1 the design list with its force
        // factor and the second triple. With another source the list stays null and the load proof
        // is skipped.
        if (r->Rissnachweis == 2) g.l = liste, g.faktor = 1.0;
        else if (r->Rissnachweis == 1) g.l = &r->Schnittgroessen, g.bemessung = true, g.faktor = Rissnachweis_Kraftfaktor_21;
        if (g.l && g.l->Anzahl > 0 && g.l->Daten) {
            code = Lastnachweis();
            // A failed query ends the call without the restraint step, but the areas reached so
            // far are still handed back.
            if (g.ergebnis) {
                for (int i = 0; i < g.n; ++i) flaechen[i] = g.A[i];
                return g.ergebnis;
            }
            if (code == 0 && r->Riss_Worte[RISS21_BEMESSUNGSMODUS] != 0)
                for (int i = 0; i < g.n; ++i) last_flaechen[i] = g.A[i];
        }
    }
    bool zwang = true;
    if (code != 0) {
        g.A[0] = code;
        // After -1 or -4 no restraint minimum is calculated, but the merge still runs on the
        // caller's zwang_min. After -2 or -6 the restraint step can still follow.
        if (code == -1 || code == -4) zwang = false;
    }
    const bool ende = (code == -2 && (r->Riss_Option > 1 || r->Riss_Verfahren < 1)) ||
                      (zwang && !(r->Riss_Option <= 1 && r->Riss_Verfahren >= 1));
    if (!ende) {
        if (zwang) Zwang(zwang_min);
        Zusammenfuehren(zwang_min, last_flaechen);
    }
    for (int i = 0; i < g.n; ++i) flaechen[i] = g.A[i];
    return g.n > 0 && g.A[0] < -0.1 ? 1 : 0;
}
