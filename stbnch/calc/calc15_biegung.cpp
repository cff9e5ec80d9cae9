// Safety factor of the old codes, the variant of the bending design and the strain state of a
// given reinforcement with added steel.
#include "calc15_biegung.h"

#include <cmath>

#include "calc15_querschnitt.h"
#include "dehnungszustand.h"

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
