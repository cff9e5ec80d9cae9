// Stress-strain plot block and plane stress transformation (see linienplot.h).
#include "stbnch/calc/linienplot.h"

#include <algorithm>
#include <cmath>

#include "platform/msvcrt/msvcrt.h"
#include "stbnch/section/querschnitt_kontext.h"
#include "itools/tool_strings.h"

namespace {

// Writes a stress-strain curve as a text plot block and computes the normal stress on a rotated
// plane. The plot first limits the strains to what the law covers, then samples them once for the
// extremes and again for the printed segments, both passes taking stresses from this helper. A
// concrete law takes precedence over a steel law; with neither, the stress is 0.
double Spannung(const BetonGesetz* beton, const StahlGesetz* stahl, double eps)
{
    if (beton) return Calc_Betonspannung(beton, eps);
    if (stahl) return Calc_Stahlspannung(stahl, nullptr, eps);
    return 0.0;
}

}  // namespace

void Plot_Spannungsdehnungslinie(FILE* f, double breite, double hoehe, double /*reserve*/, const BetonGesetz* beton,
                                 const StahlGesetz* stahl, const char* titel, double eps_min, double eps_max)
{
    if (!f) return;
    double lo, hi;
    if (beton) {
        // Compression is negative, so eps_cu is the lower limit; the upper one is never below 0,
        // even without a tension branch.
        lo = std::max(eps_min, beton->eps_cu);
        hi = std::min(eps_max, std::max(beton->eps_ct_grenze, 0.0));
    } else if (stahl) {
        lo = std::max(eps_min, -stahl->eps_su);
        hi = std::min(eps_max, stahl->eps_su);
    } else {
        lo = std::max(eps_min, -0.02);
        hi = std::min(eps_max, 0.02);
    }
    // A hundredth of the covered range: steel from -0.025 to 0.025 gives steps of 0.0005, hence
    // 100 segments.
    const double w = std::min(0.005, 0.01 * (hi - lo));
    // Samples eps_min + k w up to eps_max; a rounding slack keeps the end sample of a range that
    // is a whole number of steps.
    const double slack = 1e-9 * w;
    // Ends as the index of the last sample, which is the number of segments; at -1 or 0 the output
    // loops write none.
    int i = -1;
    double s_min = 0.0, s_max = 0.0;
    bool erster = true;
    if (w > 0.0 && eps_max >= eps_min) {
        for (int k = 0; eps_min + k * w <= eps_max + slack; ++k) {
            ++i;
            const double e = eps_min + k * w;
            if (e < lo - slack || e > hi + slack) continue;
            const double s = Spannung(beton, stahl, e);
            // Starting from the first covered sample keeps the initial 0 from posing as the
            // maximum of an all-compression curve.
            if (erster) s_min = s_max = s, erster = false;
            s_min = std::min(s_min, s);
            s_max = std::max(s_max, s);
        }
    } else if (eps_max >= eps_min) {
        i = 0;
    }
    crt_fprintf(f, "#SHOWXYPLOT\n0 1 0\n Spannungsdehnungslinie %s\n", titel ? titel : "");
    crt_fprintf(f, "0 %.2f %.2f %.2f\n%d %lf %lf\n", 2.0, breite, hoehe, i, eps_min * 1000.0, eps_max * 1000.0);
    for (int j = 0; j < i; ++j) {
        crt_fprintf(f, "-1 %lf", (eps_min + j * w) * 1000.0);
        crt_fprintf(f, " -1 %lf\n", (eps_min + (j + 1) * w) * 1000.0);
    }
    crt_fprintf(f, "%d %d\n", 64, 1);
    crt_fprintf(f, "0 2 2\n \xCC in MN/m\xCE/2\xCEr\n \xBE in \x89\n min \xCC = %.1lf\n max \xCC = %.1lf\n",
                s_min / 1000.0, s_max / 1000.0);
    crt_fprintf(f, "%d %d %lf %lf\n", 61, 1, s_min / 1000.0, s_max / 1000.0);
    crt_fprintf(f, "0 0 0\n0\n");
    for (int j = 0; j < i; ++j) {
        const double e[2] = {eps_min + j * w, eps_min + (j + 1) * w};
        double s[2];
        // The tolerance here is a full step, so a segment crossing a limit keeps its computed end
        // stress; farther out the curve is drawn at 0.
        for (int k = 0; k < 2; ++k)
            s[k] = e[k] < lo - w || e[k] > hi + w ? 0.0 : Spannung(beton, stahl, e[k]) / 1000.0;
        crt_fprintf(f, "%lf", s[0]);
        crt_fprintf(f, " %lf\n", s[1]);
    }
}

void Calc_Ebenenspannung(double* sigma, double sx, double sy, double txy, double alpha)
{
    if (!sigma) return;
    // One remainder instead of a walk: -1e20 would take forever, -inf never ends (NaN out).
    alpha = Normalize_Angle_360(alpha);
    // The quarter turn makes alpha = 0 return sx and alpha = 90 return sy; at 45 the result is (sx
    // + sy) / 2 + txy.
    const double phi = alpha * M_PI / 180.0 + M_PI / 2.0;
    const double s = std::sin(phi), c = std::cos(phi);
    *sigma = sx * s * s + sy * c * c - txy * std::sin(2.0 * phi);
}
