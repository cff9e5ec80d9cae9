// Capacity check of given areas on the current section of the nonlinear model, by the load factor
// of the design query.
#include <gtest/gtest.h>

#include "biax_satz.h"

namespace {

TEST(PluvenTragsicherheit, StatusFollowsTheLoadFactor)
{
    struct Fall {
        double lastfaktor, faktor;
        int status;
        double A0;  // area of the first group afterwards
    };
    // Below 1e-8: no capacity (3); below 0.995: too low (7), areas unchanged; else the areas
    // scaled by the reinforcement factor (0).
    for (const Fall& f : {Fall{0.99, 1.2, 7, 5.0}, Fall{1.0, 1.2, 0, 6.0}, Fall{0.0, 1.2, 3, 5.0}}) {
        BiaxSatz s;
        Ersatz_Set_Traglast(f.lastfaktor, f.faktor);
        double A[4] = {5.0, 5.0, 0.0, 0.0};
        double anfrage[6] = {0.0, 50.0, 0.0, 1.0, 7.0, 8.0};
        EXPECT_EQ(f.status, Calc_Pluven_Tragsicherheit(A, s.q, anfrage, &s.antwort)) << f.lastfaktor;
        EXPECT_DOUBLE_EQ(f.A0, A[0]) << f.lastfaktor;
        EXPECT_EQ(7.0, anfrage[4]);
        EXPECT_EQ(8.0, anfrage[5]);
    }
}

}  // namespace
