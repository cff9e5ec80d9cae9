// Test section of the nonlinear model: a cracked rectangle against the transformed section, a
// force triple no state carries, and the caller's section current again afterwards.
#include <gtest/gtest.h>

#include "stbnch/proofs/tests/biax_satz.h"
#include "profiles/pluven_anfragen.h"
#include "stbnch/proofs/testquerschnitt.h"

namespace {

// The caller's section: a 1 × 1 m concrete square about the origin, no steel.
struct Aufrufer {
    PluvenQuerschnitt* q = Pluven_Create_Querschnitt(7, 0);
    Aufrufer()
    {
        const double p[4][2] = {{0.5, 0.5}, {-0.5, 0.5}, {-0.5, -0.5}, {0.5, -0.5}};
        Beton_Viereck(q, p);
        Pluven_Select_Current_Querschnitt(0, 0, 0, q, 1, 1);
    }
    ~Aufrufer() { Pluven_Release_Querschnitt(q); }
    // The current section answers -100 kN over 1 m² with -100 kN/m² at its first corner.
    void Ist_Aktuell()
    {
        const double anfrage[6] = {-100.0, 0, 0, 0, 0, 0};
        static PluvenRequestErgebnis a;
        Pluven_Query_Current_Querschnitt(2, anfrage, &a);
        EXPECT_NEAR(-100.0, a.werte[22], 1e-6);
    }
};

TEST(TestQuerschnitt, CrackedRectangleMatchesTheTransformedSection)
{
    // 30 × 50 cm, bars 5 cm² at the two bottom corners (d = 45 cm), none at the top (a = 5 cm);
    // My = 50 kNm sagging. n = 20: x = 18.719 cm, I = 2.0373e-3 m⁴, σc = -4594 kN/m²,
    // σs = 129.0 MN/m²; the unreinforced top bars report n σ at their depth.
    BiaxSatz s;
    Aufrufer auf;
    const ZustandII z(0.30, 0.45, 10e-4, 10000.0, 200000.0);
    EXPECT_NEAR(0.18719, z.x, 1e-5);
    const double A[4] = {5.0, 5.0, 0.0, 0.0};
    double beton[4] = {}, stab[4] = {};
    ASSERT_EQ(1, Create_Pluven_Test_Querschnitt(0.0, 50.0, 0.0, A, s.r.get(), auf.q, 1, "", 4, beton, stab));
    const double sc = z.Beton(50.0, 0.0), ss = z.Stahl(50.0, 0.45), so = z.Stahl(50.0, 0.05);
    EXPECT_NEAR(-4594.0, sc, 1.0);
    EXPECT_NEAR(129000.0, ss, 100.0);
    const double soll_beton[4] = {0.0, 0.0, sc, sc};  // corners (w, h), (-w, h), (-w, 0), (w, 0)
    const double soll_stab[4] = {ss, ss, so, so};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(soll_beton[i], beton[i], 1e-4 * std::fabs(sc)) << i;
        EXPECT_NEAR(soll_stab[i], stab[i], 1e-4 * ss) << i;
    }
    auf.Ist_Aktuell();
}

TEST(TestQuerschnitt, ForcesWithoutAStateWriteNothing)
{
    // Pure tension on bars of area 0: no strain state carries it.
    BiaxSatz s;
    Aufrufer auf;
    const double A[4] = {0.0, 0.0, 0.0, 0.0};
    double beton[4] = {7, 7, 7, 7}, stab[4] = {7, 7, 7, 7};
    EXPECT_EQ(0, Create_Pluven_Test_Querschnitt(100.0, 0.0, 0.0, A, s.r.get(), auf.q, 1, "", 4, beton, stab));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(7.0, beton[i]);
        EXPECT_EQ(7.0, stab[i]);
    }
    auf.Ist_Aktuell();
    // Without a concrete entry nothing is built either.
    s.r->Materialien.Anzahl_Beton = 0;
    EXPECT_EQ(0, Create_Pluven_Test_Querschnitt(0.0, 50.0, 0.0, A, s.r.get(), auf.q, 1, "", 4, beton, stab));
    s.r->Materialien.Anzahl_Beton = 1;
    auf.Ist_Aktuell();
}

}  // namespace
