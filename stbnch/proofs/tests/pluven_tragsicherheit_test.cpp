// Capacity check of given areas on the current section of the nonlinear model, by the load factor
// of the design query.
#include <gtest/gtest.h>

#include "stbnch/proofs/tests/biax_satz.h"

namespace {

// Four corner groups of 5 cm² each, fyd 435 MN/m², concrete without tension, pure tension N about
// the centroid: the steel carries 4 · 5e-4 m² · 435000 kN/m² = 870 kN. With the safety factor 1.0
// the areas are scaled by N / 870 (status 0); a safety factor of 0.99 is below 0.995 (status 7,
// areas unchanged); without forces there is nothing to check (status 5).
TEST(PluvenTragsicherheit, StatusFollowsTheLoadFactor)
{
    struct Fall {
        double N, gamma;
        int status;
        double A0;  // area of the first group afterwards, cm²
    } faelle[] = {{500.0, 1.0, 0, 5.0 * 500.0 / 870.0}, {300.0, 1.0, 0, 5.0 * 300.0 / 870.0}, {500.0, 0.99, 7, 5.0},
                  {0.0, 1.0, 5, 5.0}};
    for (const Fall& f : faelle) {
        BiaxSatz s;
        double A[4] = {5.0, 5.0, 5.0, 5.0};
        double anfrage[6] = {f.N, 0.0, 0.0, f.gamma, 7.0, 8.0};
        EXPECT_EQ(f.status, Calc_Pluven_Tragsicherheit(A, s.q, anfrage, &s.antwort)) << f.N << " " << f.gamma;
        EXPECT_NEAR(f.A0, A[0], f.A0 * 0.005) << f.N << " " << f.gamma;
        EXPECT_NEAR(f.A0, A[3], f.A0 * 0.005) << f.N << " " << f.gamma;
        EXPECT_EQ(7.0, anfrage[4]);
        EXPECT_EQ(8.0, anfrage[5]);
    }
}

}  // namespace
