// Section integration and stress resultants of the uniaxial engine.
#include "stbnch/section/schnittgroessen.h"

#include <cmath>

#include "stbnch/section/bemessung_zustand.h"

// Integrates concrete and reinforcement stresses over a plane of strain to a normal force and a
// moment. The concrete part cuts each strip where the stress law changes branch, solves constant
// stress exactly and curved stress by Gauss points, and adds to running sums. Reinforcement layers
// are point forces at their interpolated strain. Moments are first taken about the top edge and
// then moved to the section's reference depth, so a new contribution has to use the same axis as
// its caller. The counter below rises with each call of the strain-plane function, even a rejected
// one.
long SchnittgroessenAuswertungen = 0;

namespace {

// Gauss points and weights for the interval 0 to 1. The weights add up to 1, so the caller
// multiplies by the length of the piece.
const double kP5[5] = {0.04691007703066802, 0.2307653449471585, 0.5, 0.7692346550528415,
                       0.9530899229693319};
const double kW5[5] = {0.1184634425280945, 0.239314335249683, 0.2844444444444445,
                       0.239314335249683, 0.1184634425280945};
const double kP3[3] = {0.11270166537926, 0.5, 0.88729833462074};
const double kW3[3] = {5.0 / 18.0, 8.0 / 18.0, 5.0 / 18.0};

// Pieces of one strip of width c + s·z.
struct Streifen {
    const BetonGesetz* law;
    double c, s, e0, kappa;
    double* N;
    double* M;

    // Exact integrals of σ · (c + s·z) and σ · (c + s·z) · z from u to v, added to N and M about
    // depth 0. With σ = −17500, c = 0.3, s = 0 and a piece from 0 to 0.1: N = −525 and M = −26.25,
    // a lever of 0.05.
    void Konstant(double sigma, double u, double v) const
    {
        *N += sigma * (c * (v - u) + s * (v * v - u * u) / 2.0);
        *M += sigma * (c * (v * v - u * u) / 2.0 + s * (v * v * v - u * u * u) / 3.0);
    }
    // eps_ref must be in per mille like e0 and kappa, since only their ratio enters the law; the
    // sign of the stress is carried by f.
    void Kurve(double f, double eps_ref, double u, double v) const
    {
        Calc_Gauss_Streifenanteil(law->typ, N, M, c, s, u, v, e0, kappa, f, eps_ref, law->form);
    }
    void Druck_Platte(double u, double v) const { Konstant(-law->fc, u, v); }
    void Druck_Kurve(double u, double v) const { Kurve(-law->fc, 1000.0 * law->eps_c2, u, v); }
    void Zug_Platte(double u, double v) const { Konstant(law->fct, u, v); }
    void Zug_Kurve(double u, double v) const { Kurve(law->fct, 1000.0 * law->eps_ct_spitze, u, v); }
};

// Force and moment about the depth z_ref of the fixed layers (law 4) for the plane.
void Feste_Lagen(const QuerschnittKontext* ctx, double eps_top, double eps_bottom, double z_ref,
                 double* N, double* M)
{
    *N = *M = 0.0;
    // The second bound protects the fixed arrays if the stored count is too large.
    for (int i = 0; i < ctx->feste_lagen && i < QS_FESTE_LAGEN; ++i) {
        const double z = ctx->feste_tiefe[i];
        const double eps = eps_top == eps_bottom ? eps_bottom
                                                 : Calc_Dehnung_Tiefe(z, eps_top, eps_bottom, ctx->h);
        const double F =
            ctx->feste_flaeche[i] * Calc_Stahlspannung(&ctx->stahl[3], &ctx->beton, eps);
        *N += F;
        *M += F * (z - z_ref);
    }
}

}  // namespace

// Linear between the edges, and continued along the same line outside them. With −0.0035 at the
// top, 0.0025 at the bottom and h = 0.5, depth 0.46 gives 0.00202. Without height a non-uniform
// plane has no finite slope, so a huge strain with the sign of z is returned.
double Calc_Dehnung_Tiefe(double z, double eps_top, double eps_bottom, double h)
{
    if (h == 0.0) {
        if (eps_top == eps_bottom) return eps_top;
        return z >= 0.0 ? 1e100 : -1e100;
    }
    return eps_top + (eps_bottom - eps_top) * z / h;
}

void Calc_Gauss_Streifenanteil(int law_type, double* N, double* M, double c, double s, double u,
                               double v, double e0, double kappa, double f, double eps_ref,
                               double param)
{
    // Three points are exact up to degree 5, which covers a parabola with n = 2 times a linear
    // width times z. The Sargin fraction, higher exponents and strongly tapered strips get five
    // points.
    const bool fuenf = law_type == 1 || param > 2.5 || std::fabs(s) > 0.1 * c;
    const double* p = fuenf ? kP5 : kP3;
    const double* w = fuenf ? kW5 : kW3;
    const int n = fuenf ? 5 : 3;
    const double L = v - u;
    for (int i = 0; i < n; ++i) {
        const double z = u + L * p[i];
        // The absolute value makes one formula serve tension and compression, but only while the
        // piece does not cross zero strain; the caller has to cut there.
        const double eta = std::fabs((e0 + kappa * z) / eps_ref);
        const double sigma = law_type == 1 ? Calc_Sargin_Kurve(f, param, eta)
                                           : Calc_Parabel_Kurve(f, param, eta);
        const double q = sigma * L * (c + s * z) * w[i];
        *N += q;
        *M += q * z;
    }
}

// Adds to N and M, so the caller clears them first, and z1 and z2 must differ. Strains of −3.5 and
// 6.5 per mille over 0.5 m give kappa = 20 per metre, zero strain at 0.175 and eps_c2 at 0.075.
// Concrete from 0 to 0.075 is then on the plateau and from 0.075 to 0.175 on the curve.
void Calc_Betonkraft(const BetonGesetz* law, int n, const double* top, const double* bottom,
                     const double* slope, const double* intercept, double eps1, double eps2,
                     double z1, double z2, double* N, double* M)
{
    const double e1 = 1000.0 * eps1, e2 = 1000.0 * eps2;
    const double kappa = (e2 - e1) / (z2 - z1);
    double z0 = 0.0, zc2 = 0.0, zt = 0.0, zlim = 0.0;
    if (kappa != 0.0) {
        z0 = z1 - e1 / kappa;
        zc2 = z1 + (1000.0 * law->eps_c2 - e1) / kappa;
        zt = z1 + (1000.0 * law->eps_ct_spitze - e1) / kappa;
        zlim = z1 + (1000.0 * law->eps_ct_grenze - e1) / kappa;
    }
    // Tension counts only with a limit noticeably above zero; otherwise the tension pieces are
    // skipped altogether.
    const bool zug = 1000.0 * law->eps_ct_grenze > 0.00001;
    for (int i = 0; i < n; ++i) {
        const double ya = top[i], yb = bottom[i];
        // −kappa · z0 is the strain at depth 0, so the strip evaluates e0 + kappa · z with global
        // depths.
        const Streifen st = {law, intercept[i], slope[i], -kappa * z0, kappa, N, M};
        // Under uniform strain the branch depths do not exist, but the stress is constant and the
        // exact integral suffices.
        if (kappa == 0.0) {
            st.Konstant(Calc_Betonspannung(law, eps1), ya, yb);
        } else if (kappa > 0.0) {
            // Strain grows downwards: tension lies below z0 and ends at zlim. A strip that crosses
            // z0 passes through this block and the compression block, each clipped to its own
            // side.
            if (zug && z0 < yb && ya < zlim) {
                const double u = std::fmax(z0, ya), v = std::fmin(yb, zlim);
                if (v <= zt) {
                    st.Zug_Kurve(u, v);
                } else if (u < zt) {
                    st.Zug_Kurve(u, zt);
                    st.Zug_Platte(zt, v);
                } else {
                    st.Zug_Platte(u, v);
                }
            }
            if (ya < z0) {
                const double v = std::fmin(yb, z0);
                // From top to bottom the plateau comes first, then the curve from zc2 to z0. A
                // strip lies wholly in one of them or is split at zc2.
                if (ya >= zc2) {
                    st.Druck_Kurve(ya, v);
                } else if (zc2 < v) {
                    st.Druck_Platte(ya, zc2);
                    st.Druck_Kurve(zc2, v);
                } else {
                    st.Druck_Platte(ya, v);
                }
            }
        } else {
            // The mirrored case with compression at the bottom: going down, the order is zlim, zt,
            // z0, zc2, so the plateau of each side lies on the far side of its curve.
            if (zug && ya < z0 && zlim < yb) {
                const double u = std::fmax(zlim, ya), v = std::fmin(yb, z0);
                if (zt < v) {
                    if (u < zt) {
                        st.Zug_Platte(u, zt);
                        st.Zug_Kurve(zt, v);
                    } else {
                        st.Zug_Kurve(u, v);
                    }
                } else {
                    st.Zug_Platte(u, v);
                }
            }
            if (z0 < yb) {
                const double u = std::fmax(z0, ya);
                if (yb <= zc2) {
                    st.Druck_Kurve(u, yb);
                } else if (u < zc2) {
                    st.Druck_Kurve(u, zc2);
                    st.Druck_Platte(zc2, yb);
                } else {
                    st.Druck_Platte(u, yb);
                }
            }
        }
    }
}

void Calc_Beton_Resultierende(const BetonGesetz* law, int n, const double* top,
                              const double* bottom, const double* slope, const double* intercept,
                              double eps1, double eps2, double z1, double z2, double* N, double* M)
{
    *N = *M = 0.0;
    // Unlike the function it calls, this one overwrites N and M; a section without depth gives
    // zeros.
    if (z2 > 0.0) Calc_Betonkraft(law, n, top, bottom, slope, intercept, eps1, eps2, z1, z2, N, M);
}

int Calc_Schnittgroessen_Dehnungsebene(const QuerschnittKontext* ctx, const double* areas,
                                       const double* depths, int n, double eps_top,
                                       double eps_bottom, int all_law3, double* N, double* M)
{
    *N = *M = 0.0;
    ++SchnittgroessenAuswertungen;
    // A layer count outside 0 to 64 returns 0 with both results at zero.
    if (n < 0 || n > QS_LAGEN) return 0;
    const double h = ctx->h;
    const BetonGesetz* beton = &ctx->beton;
    double nf, mf;
    // Reference depth 0 matches the concrete and layer moments below; the shift to zs is done once
    // for the whole sum.
    Feste_Lagen(ctx, eps_top, eps_bottom, 0.0, &nf, &mf);
    double nc = 0.0, mc = 0.0;
    if (h > 0.0)
        Calc_Betonkraft(beton, ctx->streifen, ctx->oben, ctx->unten, ctx->steigung, ctx->achse,
                        eps_top, eps_bottom, 0.0, h, &nc, &mc);
    const bool paar = !all_law3 && n == 2;
    // The shallower layer of a pair takes the upper law, whatever the order of the arrays. At
    // equal depths the second one counts as the upper.
    const int obere = paar && depths[0] < depths[1] ? 0 : 1;
    double nl = 0.0, ml = 0.0;
    for (int j = 0; j < n; ++j) {
        const StahlGesetz* law = !paar ? &ctx->stahl[2] : (j == obere ? &ctx->stahl[0] : &ctx->stahl[1]);
        const double eps = Calc_Dehnung_Tiefe(depths[j], eps_top, eps_bottom, h);
        const double F = Calc_Stahlspannung(law, beton, eps) * areas[j];
        nl += F;
        ml += F * depths[j];
    }
    *N = nf + nc + nl;
    *M = mf + mc + ml - *N * ctx->zs;
    return 1;
}

// Finds the one area, equal for all n layers, that balances n_target on the given plane. S0 and S1
// are the force and moment per unit of that area, and S2 sums the moment magnitudes. The return
// value is the force still unbalanced: practically zero when a positive area was found, otherwise
// what no reinforcement on this plane can balance.
double Calc_Lagenkraefte(const QuerschnittKontext* ctx, const StahlGesetz* laws,
                         const double* depths, int n, double n_target, double eps_top,
                         double eps_bottom, double* S0, double* S1, double* S2, double* Nc,
                         double* Mc, double* M, double* As)
{
    const double h = ctx->h, zs = ctx->zs;
    const BetonGesetz* beton = &ctx->beton;
    double nf, mf;
    // Here the fixed layers are taken about zs directly, so mf goes into M without a shift.
    Feste_Lagen(ctx, eps_top, eps_bottom, zs, &nf, &mf);
    const double rest = n_target - nf;
    *S0 = *S1 = *S2 = 0.0;
    for (int j = 0; j < n; ++j) {
        const double z = depths[j];
        const double sigma =
            Calc_Stahlspannung(&laws[j], beton, Calc_Dehnung_Tiefe(z, eps_top, eps_bottom, h));
        *S0 += sigma;
        *S1 += sigma * (z - zs);
        *S2 += std::fabs(sigma) * std::fabs(z - zs);
    }
    *Nc = *Mc = 0.0;
    if (h > 0.0)
        Calc_Betonkraft(beton, ctx->streifen, ctx->oben, ctx->unten, ctx->steigung, ctx->achse,
                        eps_top, eps_bottom, 0.0, h, Nc, Mc);
    *As = *S0 == 0.0 ? 0.0 : std::fmax(0.0, (rest - *Nc) / *S0);
    *Mc -= zs * *Nc;
    *M = *As * *S1 + *Mc + mf;
    return rest - (*As * *S0 + *Nc);
}

// Force-weighted depth of the layers in tension, read from the shared BemessungsLagen, whose first
// n entries must be filled beforehand. Forces of 300 at 0.40 and 100 at 0.48 give 0.42.
double Calc_Hebelarm(int n, BetonGesetz beton, double eps_top, double eps_bottom, double h)
{
    if (n > QS_LAGEN) n = QS_LAGEN;
    double f = 0.0, fz = 0.0;
    for (int i = 0; i < n; ++i) {
        const BemessungsLage& l = BemessungsLagen.lage[i];
        const double eps = Calc_Dehnung_Tiefe(l.tiefe, eps_top, eps_bottom, h);
        const double F = Calc_Stahlspannung(&l.gesetz, &beton, eps) * l.flaeche;
        // Layers in compression or without area are ignored, as they would pull the depth away
        // from the tension resultant.
        if (F > 0.0) {
            f += F;
            fz += F * l.tiefe;
        }
    }
    // Depths of a circle count from the polygon's top, which lies the radius excess above the true
    // edge, so the excess is taken off. −1 signals that no layer is in tension.
    return std::fabs(f) >= 1e-10 ? fz / f - KreisRadiusZuschlag : -1.0;
}
