// Gross values, edge stress and principal stresses of a parametric concrete section.
#include "stbnch/section/param_querschnitt.h"

#include <algorithm>
#include <cmath>

namespace {

// Computes gross section values, normal stresses and principal stresses for shapes given by a code
// and a few lengths. Berechne splits the shape into rectangles, or uses closed formulas for the
// circle, and the three public functions build on its result. The stress functions then need a
// positive area and second moment, and leave zeros where these are missing. No state is kept
// between calls, so the order of calls does not matter.
const double kPi = 3.141592653589793;

struct Werte {
    double A, zs, Iy, Iz;
};

struct Teil {
    double A, zc, Iy, Iz;
};

Teil Rechteck(double hoehe, double breite, double oben)
{
    return {hoehe * breite, oben + hoehe / 2.0, breite * hoehe * hoehe * hoehe / 12.0,
            hoehe * breite * breite * breite / 12.0};
}

// Codes 0 to 3; zeros for another code or without positive part.
Werte Berechne(int shape, double h, double b, double hf, double bf, double hu, double bu)
{
    // The T-section with h = 50, b = 30, hf = 10, bf = 100 has parts of 1000 at depth 5 and 1200
    // at depth 30, so A = 2200 and zs = 41000 / 2200 = 18.64.
    Werte w = {0.0, 0.0, 0.0, 0.0};
    if (shape == 3) {
        const double R = h, r = hf;
        w.A = kPi * (R * R - r * r);
        w.Iy = w.Iz = kPi / 4.0 * (R * R * R * R - r * r * r * r);
        w.zs = R;
        return w;
    }
    Teil teile[3];
    int n = 0;
    switch (shape) {
    case 0: teile[n++] = Rechteck(h, b, 0.0); break;
    case 1:
        teile[n++] = Rechteck(hf, bf, 0.0);
        teile[n++] = Rechteck(h - hf, b, hf);
        break;
    case 2:
        teile[n++] = Rechteck(hf, bf, 0.0);
        teile[n++] = Rechteck(h - hf - hu, b, hf);
        teile[n++] = Rechteck(hu, bu, h - hu);
        break;
    default: return w;
    }
    double s = 0.0;
    for (int i = 0; i < n; ++i) {
        // A part without positive area, such as a flange of height 0, is left out. The second loop
        // must skip the same parts, or Iy and Iz would contain pieces that A and zs do not.
        if (teile[i].A <= 0.0) continue;
        w.A += teile[i].A;
        s += teile[i].A * teile[i].zc;
    }
    if (w.A <= 0.0) return {0.0, 0.0, 0.0, 0.0};
    w.zs = s / w.A;
    for (int i = 0; i < n; ++i) {
        if (teile[i].A <= 0.0) continue;
        // Parallel axis theorem: e is the distance from the part's centroid to the common one,
        // which is why zs must be complete before this loop starts.
        const double e = w.zs - teile[i].zc;
        w.Iy += teile[i].Iy + teile[i].A * e * e;
        // The rectangles are centred on one vertical axis, so Iz needs no distance term.
        w.Iz += teile[i].Iz;
    }
    return w;
}

void Setze(double* p, double v)
{
    if (p) *p = v;
}

// Shear stress at depth t (MN/m²) from the first moment of the area above t.
double Schubspannung(int shape, double h, double b, double hf, double bf, double hu, double bu,
                     const Werte& w, double V, double t, double p)
{
    switch (shape) {
    // τ = V · S / (Iy · b) with S = b · t · (zs − t/2), so the width cancels. The factor 10 turns
    // kN/cm² into MN/m². For 30 × 50 cm and V = 100 kN at t = 25: 1000 / 312500 · 312.5 = 1.0.
    case 0: return 10.0 * V / w.Iy * t * (w.zs - t / 2.0);
    case 1:
    case 2: {
        // Only the part of the top flange above t counts; below the flange, m stays at hf and the
        // web adds its own share.
        const double m = std::min(hf, t);
        double S = (w.zs - m / 2.0) * bf * m;
        double breite = bf;
        // The small tolerance keeps a depth that rounding places just past the flange edge on the
        // flange width, instead of jumping to the web width.
        if (t > hf + 0.0001) {
            // In the I-section the web share ends where the bottom flange begins; the flange share
            // is added separately below.
            const double ende = shape == 2 ? std::min(t, h - hu) : t;
            const double u = ende - hf;
            S += (w.zs - hf - u / 2.0) * b * u;
            breite = b;
            if (shape == 2 && t > h - hu + 0.0001) {
                const double v = t - (h - hu);
                S += (w.zs - (h - hu) - v / 2.0) * bu * v;
                breite = bu;
            }
        }
        return breite > 0.0 ? V * S / (breite * w.Iy) * 10.0 : 0.0;
    }
    case 3: {
        const double R = h;
        if (b > 0.0002) {
            const double x = std::clamp(p * 4.0 / (R + b), -1.0, 1.0);
            return std::sqrt(1.0 - x * x) * 20.0 * V / w.A;
        }
        const double x = std::clamp(p * 2.0 / R, -1.0, 1.0);
        return (1.0 - x * x) * 15.0 * V / w.A;
    }
    default: return 0.0;
    }
}

}  // namespace

int Calc_Param_Querschnittswerte(int shape, double h, double b, double hf, double bf, double hu,
                                 double bu, double* A, double* Iy, double* zs, double* Iz,
                                 double* fifth)
{
    const Werte w = Berechne(shape, h, b, hf, bf, hu, bu);
    Setze(A, w.A), Setze(Iy, w.Iy), Setze(zs, w.zs), Setze(Iz, w.Iz), Setze(fifth, 0.0);
    return shape == 4 ? 0 : 1;
}

int Calc_Param_Randspannung(int shape, double h, double b, double hf, double bf, double hu,
                            double bu, double N, double My, double Mz, double y, double z,
                            double* sigma)
{
    Setze(sigma, 0.0);
    if (shape == 4) return 0;
    const Werte w = Berechne(shape, h, b, hf, bf, hu, bu);
    // Guards the divisions below. The call still returns 1, with the σ = 0 written at the start.
    if (w.A <= 0.0 || w.Iy <= 0.0 || w.Iz <= 0.0) return 1;
    // kNm/cm³ times 1000 and kN/cm² times 10 both give MN/m². A 30 × 50 cm rectangle under My =
    // 100 kNm has 100 / 312500 · 25 · 1000 = 8 at its lower edge, so a positive My pulls there.
    Setze(sigma, (My / w.Iy * (z - w.zs) - y * Mz / w.Iz) * 1000.0 + N / w.A * 10.0);
    return 1;
}

int Calc_Hauptspannungen(int shape, double h, double b, double hf, double bf, double hu,
                         double bu, double N, double My, double V, double* sigma1_max,
                         double* sigma2_min, double* tau_max, double* sum_max)
{
    double s1 = 0.0, s2 = 0.0, tm = 0.0, sm = 0.0;
    Setze(sigma1_max, 0.0), Setze(sigma2_min, 0.0), Setze(tau_max, 0.0), Setze(sum_max, 0.0);
    if (shape == 4) return 0;
    const Werte w = Berechne(shape, h, b, hf, bf, hu, bu);
    if (w.A <= 0.0 || w.Iy <= 0.0) return 1;
    const double m = My / w.Iy * 1000.0, n = N / w.A * 10.0;
    const double schritt = 0.1 * h;  // a circle: 0.1 R from the top edge to the centre
    // p is measured from the centroid, negative above it, while t = zs + p is the depth from the
    // top edge. Bending needs p and the first moment needs t.
    double p = shape == 3 ? -h : -w.zs;
    for (int k = 0; k <= 10; ++k, p += schritt) {
        const double t = w.zs + p;
        const double tau = Schubspannung(shape, h, b, hf, bf, hu, bu, w, V, t, p);
        const double s = p * m + n;
        // r is at least |s|, so σ1 is never negative and σ2 never positive; starting the extremes
        // at 0 therefore loses nothing. With s = −8 and τ = 3, r = 10, σ1 = 1, σ2 = −9 and the sum
        // of magnitudes is 10.
        const double r = std::sqrt(s * s + 4.0 * tau * tau);
        const double sigma1 = (s + r) / 2.0, sigma2 = (s - r) / 2.0;
        s1 = std::max(s1, sigma1);
        s2 = std::min(s2, sigma2);
        tm = std::max(tm, tau);
        sm = std::max(sm, std::fabs(sigma1) + std::fabs(sigma2));
    }
    Setze(sigma1_max, s1), Setze(sigma2_min, s2), Setze(tau_max, tm), Setze(sum_max, sm);
    return 1;
}
