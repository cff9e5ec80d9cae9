// State-I values of a parametric section: the gross section values by parts, and the principal
// stresses (those belong to a part of the calculation core not built yet).
#include "param_querschnitt.h"

#include <cmath>

#include "juv_notbuilt.h"

namespace {

// Centroid depth zc runs from the top edge of the whole section, while Iy and Iz refer to the
// part's own centroid; the shift to the common axis is added once that axis is known.
struct Teil {
    double A, zc, Iy, Iz;
};

// `oben` is the depth of the rectangle's upper edge: b 30, h 50, oben 10 give A 1500, zc 35, Iy
// 312500, Iz 112500.
Teil Rechteck(double b, double h, double oben)
{
    return {b * h, oben + h / 2.0, b * h * h * h / 12.0, h * b * b * b / 12.0};
}

}  // namespace

int Calc_Param_Querschnittswerte(int form, double h, double b, double hf, double bf, double hu,
                                 double bu, double* A, double* Iy, double* zs, double* Iz,
                                 double* spare)
{
    double a = 0.0, iy = 0.0, z = 0.0, iz = 0.0;
    int ergebnis = 1;
    if (form == 3) {
        const double pi = 3.14159265358979323846;
        // h and hf are radii here, so hf = 0 gives the full circle and the centroid lies at depth
        // h.
        a = pi * (h * h - hf * hf);
        iy = iz = pi / 4.0 * (h * h * h * h - hf * hf * hf * hf);
        z = h;
    } else if (form == 4) {
        ergebnis = 0;
    } else if (form >= 0 && form <= 2) {
        Teil t[3];
        int n = 0;
        if (form == 0) {
            t[n++] = Rechteck(b, h, 0.0);
        } else {
            t[n++] = Rechteck(bf, hf, 0.0);
            // The web fills what the flanges leave of h; if they use up all of it, its area is
            // zero or negative and the sums below skip it.
            const double steg = form == 1 ? h - hf : h - hf - hu;
            t[n++] = Rechteck(b, steg, hf);
            if (form == 2) t[n++] = Rechteck(bu, hu, h - hu);
        }
        double sa = 0.0, sz = 0.0;
        for (int i = 0; i < n; ++i) {
            if (t[i].A <= 0.0) continue;
            sa += t[i].A;
            sz += t[i].A * t[i].zc;
        }
        // T-beam with h 60, b 30, hf 15, bf 100: areas 1500 at 7.5 and 1350 at 37.5 give z = 61875
        // / 2850 = 21.7. Without any positive area the values stay 0 and no division takes place.
        if (sa > 0.0) {
            a = sa;
            z = sz / sa;
            for (int i = 0; i < n; ++i) {
                if (t[i].A <= 0.0) continue;
                iy += t[i].Iy + t[i].A * (z - t[i].zc) * (z - t[i].zc);
                // No shift term, since the parts are taken as centred on one vertical axis.
                iz += t[i].Iz;
            }
        }
    }
    if (A) *A = a;
    if (Iy) *Iy = iy;
    if (zs) *zs = z;
    if (Iz) *Iz = iz;
    if (spare) *spare = 0.0;
    return ergebnis;
}

int Calc_Hauptspannungen(int, double, double, double, double, double, double, double, double,
                         double, double* sigma1_max, double* sigma2_min, double* tau_max,
                         double* summe_max)
{
    JUV_NOT_YET_BUILT();
    if (sigma1_max) *sigma1_max = 0.0;
    if (sigma2_min) *sigma2_min = 0.0;
    if (tau_max) *tau_max = 0.0;
    if (summe_max) *summe_max = 0.0;
    return 0;
}
