// Safety factor of the old codes and the variant of the bending design.
#include "calc15_biegung.h"

#include <cmath>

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
