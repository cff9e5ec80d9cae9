// Effective flange widths after DIN 1075 Bild 1 and after EC 2 5.3.2.1 (the overhangs measured
// from the web faces).
#include <algorithm>

#include "bridge/proof_section/br_querschnitt.h"

namespace {

// b/l0 with the factors of the field and of the support.
const double kTafel[14][3] = {{0.05, 1.0, 1.0},     {0.10, 0.94, 0.72},   {0.15, 0.85, 0.55},
                              {0.20, 0.746, 0.45},  {0.25, 0.631, 0.375}, {0.30, 0.548, 0.324},
                              {0.35, 0.47, 0.28},   {0.40, 0.42, 0.25},   {0.45, 0.373, 0.22},
                              {0.50, 0.34, 0.2},    {0.55, 0.309, 0.182}, {0.60, 0.278, 0.17},
                              {0.65, 0.261, 0.159}, {0.70, 0.249, 0.15}};

// Overhang widths and depths of a shape from the outline: 0 for shapes without overhangs.
int Kragarme(int shape, const double* y, const double* z, double b[KRAGARME_MAX],
             double h[KRAGARME_MAX], double* d)
{
    // Fills only the slots the shape has, so the callers zero b and h beforehand. The slot order
    // is also the index order of kragarmBreite and mitwBreite in the stored cases and must not be
    // changed on its own.
    switch (shape) {
    case QUERSCHNITT_PLATTENBALKEN:
        b[0] = y[7] - y[9];
        b[1] = y[2] - y[4];
        h[0] = z[7] - z[8];
        // h is the growth in depth from the tip of the overhang to the web, zero for a flange of
        // constant depth.
        h[1] = z[4] - z[3];
        *d = z[5] - z[1];
        return 1;
    case QUERSCHNITT_DOPPELT:
        b[0] = y[10] - y[11];
        b[1] = y[2] - y[3];
        b[2] = y[9] - y[8];
        b[3] = y[5] - y[4];
        h[0] = z[10] - z[11];
        h[1] = z[3] - z[2];
        h[2] = z[8] - z[9];
        h[3] = z[5] - z[4];
        *d = z[6] - z[1];
        return 1;
    case QUERSCHNITT_HOHLKASTEN:
        b[0] = y[18] - y[16];
        b[1] = y[20] - y[19];
        b[2] = y[28] - y[26];
        b[3] = y[1] - y[0];
        b[4] = y[4] - y[2];
        b[5] = y[30] - y[28];
        h[0] = z[13] - z[15];
        h[1] = z[23] - z[22];
        h[2] = z[27] - z[26];
        h[3] = z[33] - z[34];
        h[4] = z[7] - z[5];
        h[5] = z[29] - z[30];
        *d = z[10] - z[0];  // the box depth; z18 - z1 vanishes on a level top
        return 1;
    default: return 0;
    }
}

double W_EC2(double b, double l0)
{
    // For b = 300 and l0 = 1000 this is min(60 + 100, 200, 300) = 160. For b = 100 the sum 120
    // exceeds the overhang, so b itself governs.
    return std::min(std::min(0.2 * b + 0.1 * l0, 0.2 * l0), b);
}

}  // namespace

// Finds the field width b_f and the support width b_s from b / l0, then b_m at the position x by a
// linear transition over the length a at the start and c at the end of the span.
void Calc_Mitwirkende_Breite_DIN1075(int system, double l, double x, double b, double d,
                                     double* b_f, double* b_s, double* b_m, double* a, double* c,
                                     double* b_l0)
{
    if (b <= 0.0) {
        *b_f = *b_s = *b_m = *a = *c = *b_l0 = 0.0;
        return;
    }
    // An overhang that is narrow against the depth counts in full along the whole span. a, c and
    // b_l0 are set to 1.0 here and are not computed lengths or ratios.
    if (b <= 0.3 * d) {
        *b_f = *b_s = *b_m = b;
        *a = *c = *b_l0 = 1.0;
        return;
    }
    // Leaves all outputs as they were, so the caller must have preset them. The negated comparison
    // also catches a span that is not a number.
    if (!(l > 0.01)) return;
    // l0 is the distance between zero moments: an end span of 2000 gives 1600, a cantilever of the
    // same length 3000. An unknown system gives 0, which leads through the huge ratio below to
    // zero widths.
    const double l0 = system == 0 ? l : system == 1 ? 0.8 * l : system == 2 ? 0.6 * l
                                                                            : system == 3 ? 1.5 * l : 0.0;
    const double q = l0 > 0.0 ? b / l0 : 1e30;
    *b_l0 = q;
    // Up to the first table row the full width counts. From 0.7 on the width depends on l0 alone,
    // close to the last row, where 0.249 * 0.7 = 0.174.
    if (q <= 0.05) {
        *b_f = *b_s = b;
    } else if (q >= 0.7) {
        *b_f = 0.173 * l0;
        *b_s = 0.104 * l0;
    } else {
        // Finds the first row not below q; starting at 1 keeps row k - 1 valid. For q = 0.12, k is
        // 2 and t is 0.4, so the field factor is 0.94 - 0.4 * 0.09 = 0.904 and the support factor
        // 0.72 - 0.4 * 0.17 = 0.652.
        int k = 1;
        while (k < 13 && !(q <= kTafel[k][0])) ++k;
        const double t = (q - kTafel[k - 1][0]) / (kTafel[k][0] - kTafel[k - 1][0]);
        *b_f = b * (kTafel[k - 1][1] + t * (kTafel[k][1] - kTafel[k - 1][1]));
        *b_s = b * (kTafel[k - 1][2] + t * (kTafel[k][2] - kTafel[k - 1][2]));
    }
    *a = std::min(0.25 * l, b);
    *c = system == 0 ? *a : 0.1 * l;
    *b_m = *b_f;
    // Rises from b_s at x = 0 to b_f at x = a. Neither a nor c exceeds a quarter of the span, so
    // the two transitions cannot overlap.
    if (x < *a) *b_m = *b_s + (x / *a) * (*b_f - *b_s);
    if (x > l - *c) *b_m = *b_s + ((l - x) / *c) * (*b_f - *b_s);
    // A cantilever has the support width over its whole length, so this must come last and
    // override the transitions.
    if (system == 3) {
        *b_m = *b_s;
        *a = *c = 0.0;
    }
}

// b is the overhang from the web face (the half clear width between webs of a slab); a haunch
// belongs to the overhang and adds nothing: b_eff,i = 0.2 b + 0.1 l0 <= 0.2 l0, <= b. The
// haunch arguments are kept for the callers; delta is always 0.
void Calc_Mitwirkende_Breite_EC2(int system, double l, double x, double b, double, double,
                                 double* delta, double* b_s, double* b_f, double* b_eff)
{
    *delta = 0.0;
    // Without an overhang all widths are 0, whatever the system.
    if (b <= 0.0) {
        *b_s = *b_f = *b_eff = 0.0;
        return;
    }
    switch (system) {
    case 0:
        *b_eff = *b_s = *b_f = W_EC2(b, l);
        break;
    case 1:
        *b_s = W_EC2(b, 0.3 * l);
        *b_f = W_EC2(b, 0.85 * l);
        *b_eff = *b_f;
        // The bracket runs from 0 at 0.85 l to 1 at l: with l = 1000 and x = 925 it is -0.5 + 1 =
        // 0.5, halfway between field and support width.
        if (x > 0.85 * l) *b_eff = *b_f + (*b_s - *b_f) * ((x - l) / (0.15 * l) + 1.0);
        break;
    case 2:
        *b_s = W_EC2(b, 0.15 * l);
        *b_f = W_EC2(b, 0.7 * l);
        *b_eff = *b_f;
        if (x > 0.85 * l) *b_eff = *b_f + (*b_s - *b_f) * ((x - l) / (0.15 * l) + 1.0);
        // An inner span has a support at its start too, so the width also grows from b_s to b_f
        // over the first 0.15 l.
        if (x < 0.15 * l) *b_eff = *b_s + (x / (0.15 * l)) * (*b_f - *b_s);
        break;
    case 3:
        *b_eff = *b_s = *b_f = W_EC2(b, 1.5 * l);
        break;
    // An unknown system leaves the three widths at the caller's values; only delta has been set.
    default: break;
    }
}

int Calc_Mitwirkende_Breiten_DIN1075(int shape, const double* y, const double* z, int,
                                     MitwirkendeBreite1075* cases, int overhangs)
{
    double b[KRAGARME_MAX] = {0}, h[KRAGARME_MAX] = {0}, d = 0.0;
    // The result is 0 in both cases, so it does not tell the caller whether the shape had
    // overhangs. Without them the cases stay untouched.
    if (!Kragarme(shape, y, z, b, h, &d)) return 0;
    // Limits the count to the array size; a negative count computes no widths.
    const int n = std::min(std::max(overhangs, 0), static_cast<int>(KRAGARME_MAX));
    for (int k = 0; k < MITW_BREITE_FAELLE; ++k) {
        MitwirkendeBreite1075& m = cases[k];
        // Mode 1 replaces all six stored overhangs, including those beyond n, before any width is
        // computed from them.
        if (m.modus == 1)
            for (int i = 0; i < KRAGARME_MAX; ++i) m.kragarmBreite[i] = b[i];
        if (m.modus >= 3) continue;
        for (int i = 0; i < n; ++i) {
            // bm starts with the stored width, so a case whose span is too short to compute keeps
            // its earlier result.
            double bf = 0, bs = 0, bm = m.mitwBreite[i], a = 0, c = 0, q = 0;
            Calc_Mitwirkende_Breite_DIN1075(m.system, m.spannweite, m.stelle, m.kragarmBreite[i], d,
                                            &bf, &bs, &bm, &a, &c, &q);
            m.mitwBreite[i] = bm;
        }
    }
    return 0;
}

// Takes the same path as the DIN 1075 version, but the depth d from Kragarme is not used and the
// haunch addition is written back as well.
int Calc_Mitwirkende_Breiten_EC2(int shape, const double* y, const double* z, int,
                                 MitwirkendeBreiteEC2* cases, int overhangs)
{
    double b[KRAGARME_MAX] = {0}, h[KRAGARME_MAX] = {0}, d = 0.0;
    if (!Kragarme(shape, y, z, b, h, &d)) return 0;
    const int n = std::min(std::max(overhangs, 0), static_cast<int>(KRAGARME_MAX));
    for (int k = 0; k < MITW_BREITE_FAELLE; ++k) {
        MitwirkendeBreiteEC2& m = cases[k];
        if (m.modus == 1)
            for (int i = 0; i < KRAGARME_MAX; ++i) m.kragarmBreite[i] = b[i];
        // Cases of mode 3 and above keep their stored widths; modes 0 and 2 are computed from the
        // stored overhangs.
        if (m.modus >= 3) continue;
        for (int i = 0; i < n; ++i) {
            // Presetting from the record keeps the stored width for an unknown system. Field and
            // support widths are dropped; only the width at m.stelle is stored.
            double delta = m.voutenZuschlag[i], bs = 0, bf = 0, beff = m.mitwBreite[i];
            Calc_Mitwirkende_Breite_EC2(m.system, m.spannweite, m.stelle, m.kragarmBreite[i], 0.0,
                                        h[i], &delta, &bs, &bf, &beff);
            m.voutenZuschlag[i] = delta;
            m.mitwBreite[i] = beff;
        }
    }
    return 0;
}
