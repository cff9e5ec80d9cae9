// The slots of the displaced-concrete groups outside the biaxial model: the core's hooks, the
// stress proof and the serviceability chain give what they give without such a run.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "stbnch/proofs/biax_hilfen.h"
#include "stbnch/proofs/tests/biax_satz.h"
#include "stbnch/proofs/biax_spannung.h"
#include "stbnch/calc/calc21_gebrauch.h"
#include "stbnch/calc/calc21_kern.h"

namespace {

// The record names the slot of the first displaced-concrete group. Near INT_MAX the slot of
// group i overflowed, and a slot beyond the 135 of the model was read as a group (the hooks of
// the core, the weights and the state-I laws of the proofs, the serviceability laws of the
// chain). A run of groups that does not lie within the slots is no run: every user gives what
// it gives without one.
TEST(BiaxSpannung, DisplacedConcreteSlotsOutsideTheModelAreNone)
{
    double sigma_ohne = 0.0;
    int kette_ohne = 0;
    const int ersten[] = {-1, 2147483647 - 1, 2147483647, CALC21_MAX_SLOTS, CALC21_MAX_SLOTS - 2};
    for (int erster : ersten) {
        BiaxSatz s;
        Calc21Record& r = *s.r;
        std::vector<PluvenQuerschnittsgruppe*> slots(CALC21_MAX_SLOTS, nullptr);
        std::copy(s.gruppen.begin(), s.gruppen.end(), slots.begin());
        r.gruppe_verdraengt = erster;
        const double A_haken[4] = {5, 5, 5, 5};
        Set_Calc21_Haken(&r, slots.data(), A_haken);
        Reset_Calc21_Haken(&r, slots.data());
        BiaxAufruf b = {&r, slots.data(), 0, 0, s.anfrage, &s.antwort};
        Biax_Gewichte(b, A_haken, true);
        // State I of the stress proof, as above.
        r.Spannungsnachweis = 2, r.Spannung_Optionen[SPANNUNG21_ZUSTAND_I] = 1, r.Spannung_Optionen[SPANNUNG21_ZUSTAND_I_QUERSCHNITT] = 2;
        r.Spannung_Optionen[SPANNUNG21_STAHL] = 1, r.Spannung_Stahl_Grenze = 10.0;
        s.Last(0, 0.0, 50.0, 0.0);
        double A[4] = {5, 5, 5, 5};
        EXPECT_EQ(1, Calc_Spannungsnachweis_21(&r, &r.Spannung_Schnittgroessen, 0, 0, slots.data(), A, s.anfrage, &s.antwort)) << erster;
        if (erster < 0) sigma_ohne = r.Gruppenergebnisse[0].sigma_s_max;
        EXPECT_EQ(sigma_ohne, r.Gruppenergebnisse[0].sigma_s_max) << erster;
        // The chain switches the groups to the serviceability laws and back.
        r.Berechnungsart = B21_GEBRAUCH;
        r.Spannungsnachweis = 1, r.Spannung_Optionen[SPANNUNG21_ZUSTAND_I] = 0, r.Spannung_Stahl_Grenze = 1e9;
        const int kette = Calc_Gebrauchsnachweise_21(&r, slots.data(), nullptr);
        if (erster < 0) kette_ohne = kette;
        EXPECT_EQ(kette_ohne, kette) << erster;
    }
}

}  // namespace
