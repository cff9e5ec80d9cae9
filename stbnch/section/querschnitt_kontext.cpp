// Uniaxial section context: defaults, set-up of the parametric shapes, concrete and steel laws.
#include "stbnch/section/querschnitt_kontext.h"

#include <cmath>

#include "material/stbmat.h"
#include "itools/tool_strings.h"

// Fills a section context with strips, reinforcement depths and material laws, and evaluates those
// laws at a given strain. Each shape is reduced to horizontal strips whose width is linear in the
// depth, so that an integration needs no knowledge of the shape. Lengths and strengths are scaled
// on entry, and the law functions expect the scaled values. Defaults come first, then a set-up,
// because a set-up without material keeps the laws already in the context. The radius excess below
// is shared by all contexts and belongs to the last set-up that wrote it, not to one section.
double KreisRadiusZuschlag = 0.0;

namespace {

const double kPi = 3.141592653589793;

const BetonGesetz kBetonVorgabe = {17500.0, -0.0035, -0.002, 2.0, 0.0, 0.0, 0.0, 0};
const StahlGesetz kStahlVorgabe = {500000.0, 1.0, 0.005, 0.003, 210000000.0,
                                   500000.0, 1.0, 0.005, 210000000.0, 0};

void Gerader_Streifen(QuerschnittKontext* ctx, int i, double oben, double unten, double breite)
{
    ctx->oben[i] = oben;
    ctx->unten[i] = unten;
    ctx->breite_oben[i] = ctx->breite_unten[i] = breite;
    ctx->steigung[i] = 0.0;
    ctx->achse[i] = breite;
}

// Both sides of the law get the same values, so tension and compression behave alike. Strengths
// and modulus are multiplied by 1000 and strains come in per mille: 25 becomes 0.025. A zero yield
// strength gives k = 1 instead of a division by zero.
StahlGesetz Stahl_Aus(const MaterialKlasse& s, int abzug)
{
    StahlGesetz g;
    g.fy = g.fy_d = s.Fyd * 1000.0;
    g.k = g.k_d = s.Fyd != 0.0 ? s.Ftd / s.Fyd : 1.0;
    g.eps_su = g.eps_su_d = s.Eps_uk * 0.001;
    g.eps_s_lim = s.Eps_s_lim * 0.001;
    g.es = g.es_d = s.Es * 1000.0;
    g.betonabzug = abzug;
    return g;
}

// Yielding branch of one side of the law: strain magnitude e, yield strength fy, hardening k,
// slope strain eps_su (magnitude), modulus es; the stress magnitude.
double Stahl_Ast(double e, double fy, double k, double eps_su, double es)
{
    const double sigma = es * e;
    // The comparison is rounded to two decimals, so that a strain meant to lie exactly at yield
    // stays on the elastic line despite rounding noise.
    if (Round_Decimals(std::fabs(sigma) - fy, 2) <= 0.0) return sigma;
    const double eps_y = fy / es;
    const double su = std::fabs(eps_su);
    // With no strain range between yield and su the slope would divide by zero. A law without
    // hardening stays at fy; otherwise a huge stress marks the vertical branch.
    if (su == eps_y) return k * fy == fy ? fy : 1e100;
    // The line runs on beyond eps_su without a cut, so strain limits have to be checked by the
    // caller. For fy = 435000, k = 1.05, eps_su = 0.025, es = 2e8 and e = 0.01: eps_y = 0.002175
    // and the stress is about 442460.
    return fy + (k - 1.0) * fy * (e - eps_y) / (su - eps_y);
}

}  // namespace

// Sets a rectangle 1 m wide and 0.2 m high with default laws and clears the strip and fixed-layer
// arrays, giving every later set-up a defined starting point.
void Init_QuerschnittKontext(QuerschnittKontext* ctx)
{
    ctx->streifen = 1;
    ctx->h = 0.2;
    ctx->zs = 0.1;
    for (int i = 0; i < QS_STREIFEN; ++i) {
        ctx->oben[i] = ctx->unten[i] = 0.0;
        ctx->breite_oben[i] = ctx->breite_unten[i] = ctx->steigung[i] = ctx->achse[i] = 0.0;
    }
    Gerader_Streifen(ctx, 0, 0.0, 0.2, 1.0);
    ctx->d_oben = 0.03;
    ctx->d_unten = 0.16;
    ctx->ring_aussen = ctx->ring_innen = 0.0;
    ctx->beton = kBetonVorgabe;
    for (StahlGesetz& s : ctx->stahl) s = kStahlVorgabe;
    ctx->mindestbewehrung = 0.0;
    ctx->reserve = 100.0;
    ctx->kreis = 0.0;
    ctx->kernwert = 0.0;
    ctx->feste_lagen = 0;
    for (int i = 0; i < QS_FESTE_LAGEN; ++i) ctx->feste_flaeche[i] = ctx->feste_tiefe[i] = 0.0;
    ctx->vorbereitet = 0;
}

int Setup_QuerschnittKontext(QuerschnittKontext* ctx, int shape, double h, double b, double hf,
                             double beff, double hfu, double bfu, double d2, double d1,
                             double zs, const MaterialSet* material)
{
    if (shape < 0 || shape > 3) return 0;
    // Centimetres to metres, done once after the shape check, so a rejected shape leaves the
    // context untouched.
    h *= 0.01, b *= 0.01, hf *= 0.01, beff *= 0.01, hfu *= 0.01, bfu *= 0.01;
    d2 *= 0.01, d1 *= 0.01, zs *= 0.01;
    if (shape == 3) {
        // Sets h, zs and the strips itself; the zs argument is not used for a circle.
        Setup_Kreis_Streifen(ctx, h, hf);
        ctx->d_oben = ctx->d_unten = 0.0;
        // Bar ring radii are measured from the centre: with h = 50, hf = 30 and d1 = d2 = 5 cm the
        // rings lie at 0.45 m and 0.35 m.
        ctx->ring_aussen = h - d1;
        ctx->ring_innen = d2 + hf;
        ctx->kreis = -1.0;
    } else {
        if (shape == 0) {
            ctx->streifen = 1;
            Gerader_Streifen(ctx, 0, 0.0, h, b);
        } else if (shape == 1) {
            ctx->streifen = 2;
            Gerader_Streifen(ctx, 0, 0.0, hf, beff);
            Gerader_Streifen(ctx, 1, hf, h, b);
        } else {
            ctx->streifen = 3;
            Gerader_Streifen(ctx, 0, 0.0, hf, beff);
            // Each strip starts at the depth where the one above ends; a gap or overlap would lose
            // or double concrete in the integration.
            Gerader_Streifen(ctx, 1, hf, h - hfu, b);
            Gerader_Streifen(ctx, 2, h - hfu, h, bfu);
        }
        ctx->h = h;
        ctx->zs = zs;
        ctx->d_oben = d2;
        // d1 is the distance from the bottom edge, but the context stores depths from the top: h =
        // 50 and d1 = 4 cm give 0.46 m.
        ctx->d_unten = h - d1;
        ctx->ring_aussen = ctx->ring_innen = 0.0;
        ctx->kreis = 0.0;
        KreisRadiusZuschlag = 0.0;
    }

    // Only the first concrete entry is used. Without one, the concrete law in the context remains
    // as it was.
    if (material && material->Anzahl_Beton > 0 && material->Beton) {
        const BetonKlasse& c = material->Beton[0];
        BetonGesetz& g = ctx->beton;
        g.fc = c.Fcd * 1000.0;
        g.eps_cu = c.Eps_cu * 0.001;
        g.eps_c2 = c.Eps_c * 0.001;
        // The same field serves as parabola exponent or as k of the Sargin curve, so it is
        // meaningful only together with typ.
        g.form = c.Exponent;
        g.fct = c.Fctk_005 * 1000.0;
        g.eps_ct_grenze = c.Eps_ct_Grenze * 0.001;
        g.eps_ct_spitze = c.Eps_ct_Spitze * 0.001;
        g.typ = c.Nichtlinear == 1 ? 1 : 0;
    }
    if (material && material->Anzahl_Stahl > 0 && material->Stahl) {
        const int abzug = material->Betonabzug;
        // The upper design layer takes the second steel entry (the first when there is one).
        const MaterialKlasse& oben = material->Stahl[material->Anzahl_Stahl > 1 ? 1 : 0];
        ctx->stahl[0] = Stahl_Aus(oben, abzug);
        for (int i = 1; i < 4; ++i) ctx->stahl[i] = Stahl_Aus(material->Stahl[0], abzug);
    }
    // Two fixed layers are reserved at the bottom and top reinforcement depths with zero area, so
    // they carry no force until an area is entered. The depths must already be set by the shape
    // branch above.
    ctx->feste_lagen = 2;
    ctx->feste_flaeche[0] = ctx->feste_flaeche[1] = 0.0;
    ctx->feste_tiefe[0] = ctx->d_unten;
    ctx->feste_tiefe[1] = ctx->d_oben;
    ctx->mindestbewehrung = 0.0;
    ctx->kernwert = 0.0;
    ctx->reserve = 100.0;
    ctx->vorbereitet = 0;
    return 1;
}

// A regular 128-gon with corner radius R has the area 64 · R² · sin φ. Equating it to π · r² gives
// R = r · √(φ / sin φ), about 1.0002 · r, or 0.1 mm more at r = 0.5 m. The corners at angles j · φ
// from the top give the strip edges. r must be positive, or the strips have no height and the
// slope divides zero by zero.
int Setup_Kreis_Streifen(QuerschnittKontext* ctx, double r, double ri)
{
    const double phi = 2.0 * kPi / 128.0;
    const double a = std::sqrt(phi / std::sin(phi));
    const double R = a * r, Ri = a * ri;
    KreisRadiusZuschlag = R - r;
    ctx->h = 2.0 * R;
    ctx->zs = R;
    ctx->streifen = QS_STREIFEN;
    double z[QS_STREIFEN + 1], w[QS_STREIFEN + 1];
    for (int j = 0; j <= QS_STREIFEN; ++j) {
        // The last edge is set exactly, because the computed sine of π is not quite zero and would
        // leave a tiny width.
        if (j == QS_STREIFEN) {
            z[j] = 2.0 * R;
            w[j] = 0.0;
            break;
        }
        const double t = j * phi;
        z[j] = R * (1.0 - std::cos(t));
        w[j] = 2.0 * R * std::sin(t);
        // Subtracts the chord of the hole at this depth. The strict bounds keep |q| below 1 and
        // the root real.
        if (Ri > 0.0 && R - Ri < z[j] && z[j] < R + Ri) {
            const double q = (R - z[j]) / Ri;
            w[j] -= 2.0 * Ri * std::sqrt(1.0 - q * q);
        }
    }
    for (int j = 0; j < QS_STREIFEN; ++j) {
        ctx->oben[j] = z[j];
        ctx->unten[j] = z[j + 1];
        ctx->breite_oben[j] = w[j];
        ctx->breite_unten[j] = w[j + 1];
        const double s = (w[j + 1] - w[j]) / (z[j + 1] - z[j]);
        ctx->steigung[j] = s;
        // The intercept refers to depth 0 of the section, not to the strip's upper edge, so the
        // width formula takes global depths.
        ctx->achse[j] = w[j] - s * z[j];
    }
    return 1;
}

// Replaces only strips, height and reference depth, here the centroid of the two rectangles;
// reinforcement depths and laws stay as they are.
QuerschnittKontext* Setup_Plattenbalken_Streifen(QuerschnittKontext* ctx, double h, double hf,
                                                 double beff, double bw)
{
    ctx->streifen = 2;
    Gerader_Streifen(ctx, 0, 0.0, hf, beff);
    Gerader_Streifen(ctx, 1, hf, h, bw);
    ctx->h = h;
    const double aw = (h - hf) * bw, af = hf * beff;
    ctx->zs = aw + af > 0.0 ? (aw * (hf + (h - hf) / 2.0) + af * hf / 2.0) / (aw + af) : 0.0;
    return ctx;
}

double Calc_Streifen_Schwerpunkt(const QuerschnittKontext* ctx)
{
    double a = 0.0, s = 0.0;
    for (int i = 0; i < ctx->streifen; ++i) {
        const double zt = ctx->oben[i], zb = ctx->unten[i];
        const double bt = ctx->breite_oben[i], bb = ctx->breite_unten[i];
        // Skips a strip without width, which would divide by zero in the trapezoid centroid below.
        if (bt + bb == 0.0) continue;
        const double ai = (zb - zt) * (bt + bb) / 2.0;
        a += ai;
        // Trapezoid centroid from the upper edge: a triangle with bt = 0, bb = 1 and height 0.3
        // has it at 0.2.
        s += ai * (zt + (zb - zt) * (bt + 2.0 * bb) / (3.0 * (bt + bb)));
    }
    return a > 0.0 ? s / a : 0.0;
}

// Reaches f at eta = 1 for k other than 1; the sign comes from f alone. With k = 2 the denominator
// is 1, and eta = 0.5 gives 0.75 · f.
double Calc_Sargin_Kurve(double f, double k, double eta)
{
    return f * (k * eta - eta * eta) / (1.0 + (k - 2.0) * eta);
}

double Calc_Parabel_Kurve(double f, double n, double eta)
{
    return f * (1.0 - Pow_NonNegative(1.0 - eta, n));
}

// Tension beyond the limit carries nothing, and a limit of 0 switches tension off. Compression
// beyond eps_c2 stays on the plateau without a check of eps_cu, which is left to the caller. With
// fc = 17500, eps_c2 = −0.002 and n = 2, a strain of −0.001 gives eta = 0.5 and −13125.
double Calc_Betonspannung(const BetonGesetz* law, double eps)
{
    if (eps > law->eps_ct_grenze) return 0.0;
    const bool sargin = law->typ == 1;
    if (eps > 0.0 && law->eps_ct_grenze > 0.0) {
        if (eps < law->eps_ct_spitze) {
            const double eta = std::fabs(eps / law->eps_ct_spitze);
            return sargin ? Calc_Sargin_Kurve(law->fct, law->form, eta)
                          : Calc_Parabel_Kurve(law->fct, law->form, eta);
        }
        return law->fct;
    }
    if (eps > law->eps_c2) {
        const double eta = std::fabs(eps / law->eps_c2);
        return sargin ? Calc_Sargin_Kurve(-law->fc, law->form, eta)
                      : Calc_Parabel_Kurve(-law->fc, law->form, eta);
    }
    return -law->fc;
}

double Calc_Stahlspannung(const StahlGesetz* law, const BetonGesetz* beton, double eps)
{
    double sigma;
    if (eps > 0.0)
        sigma = Stahl_Ast(eps, law->fy, law->k, law->eps_su, law->es);
    else
        sigma = -Stahl_Ast(-eps, law->fy_d, law->k_d, law->eps_su_d, law->es_d);
    // The bar displaces concrete that the integration has counted, so its stress is taken off. A
    // steel stress of −500000 with −17500 in the concrete leaves −482500.
    if (beton && law->betonabzug) sigma -= Calc_Betonspannung(beton, eps);
    return sigma;
}
