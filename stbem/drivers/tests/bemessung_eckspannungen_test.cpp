// Corner stresses of the gross section of a design section.
#include <gtest/gtest.h>

#include <cmath>

#include "stbem/drivers/bemessung_eckspannungen.h"

namespace {

struct Fall {
    const char* name;
    int form;
    float p[6];  // cm
    double N, My, Mz;
    int result;
    double s[4];  // MN/m²
};

TEST(CornerStresses, HandValues)
{
    const double kPi = 3.141592653589793;
    // Circle R = 20 cm under My = 80 kNm: σ = 4 M / (π R³) at the bottom and top fibres.
    const double kreis = 4.0 * 0.080 / (kPi * 0.2 * 0.2 * 0.2);
    const Fall faelle[] = {
        // Rectangle b 20, h 40: A = 0.08 m², N / A; My / Wy with Wy = b h² / 6 = 5.333e-3 m³;
        // Mz / Wz with Wz = h b² / 6 = 2.667e-3 m³.
        {"N", 1, {20, 40}, -800, 0, 0, 1, {-10, -10, -10, -10}},
        {"My", 1, {20, 40}, 0, 80, 0, 1, {15, 15, -15, -15}},
        {"Mz", 1, {20, 40}, 0, 0, 40, 1, {-15, 15, 15, -15}},
        {"N+My", 1, {20, 40}, -800, 80, 0, 1, {5, 5, -25, -25}},
        {"circle", 4, {20, 0}, 0, 80, 0, 1, {kreis, kreis, -kreis, -kreis}},
        {"negligible", 1, {20, 40}, 0.0005, 0, 0, 1, {0, 0, 0, 0}},
        {"polygon without model", 5, {20, 40}, -800, 0, 0, 0, {0, 0, 0, 0}},
        {"other shape", 6, {20, 40}, -800, 0, 0, 0, {0, 0, 0, 0}},
        {"no area", 1, {0, 40}, -800, 0, 0, 0, {0, 0, 0, 0}},
    };
    for (const Fall& f : faelle) {
        int32_t ints[9] = {3, 0, 0, 0, 0, f.form, 0, 0, 0};
        double s[4] = {7, 7, 7, 7};
        EXPECT_EQ(f.result, Calc_Eckspannungen(f.N, f.My, f.Mz, ints, nullptr, f.p, nullptr, &s[0],
                                               &s[1], &s[2], &s[3]))
            << f.name;
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(f.s[k], s[k], 1e-9) << f.name << " s" << k + 1;
    }
}

}  // namespace
