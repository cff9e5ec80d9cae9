// Symmetric design by strain-plane search on the reinforced rectangle, against the layer-list
// design and the hand values of pure compression.
#include <gtest/gtest.h>

#include <cmath>

#include "stbnch/calc/bereichsgrenzen.h"
#include "stbnch/section/tests/rechteck.h"
#include "stbnch/calc/stablagen.h"

namespace {

void Zwei_Lagen(const QuerschnittKontext& q)
{
    BemessungsKontext = q;
    BemessungsKontext.feste_lagen = 0;
    BemessungsLagen.anzahl = 2;
    BemessungsLagen.lage[0] = {q.stahl[2], 0.0, q.d_oben};
    BemessungsLagen.lage[1] = {q.stahl[2], 0.0, q.d_unten};
}

TEST(Bereichsgrenzen, AgreesWithTheLayerListDesign)
{
    struct Fall {
        double N, M;
    } faelle[] = {{0.0, 200.0}, {-500.0, 150.0}, {300.0, 80.0}, {0.0, -120.0}};
    for (const Fall& f : faelle) {
        const QuerschnittKontext q = Rechteck(1.0);
        Zwei_Lagen(q);
        BemessungsErgebnis a{}, b{};
        ASSERT_EQ(0, Calc_Bemessung_Stablagen(2, &a, f.N, f.M, 1.0)) << f.M;
        Zwei_Lagen(q);
        ASSERT_EQ(0, Calc_Bemessung_Bereichsgrenzen(2, &b, f.N, f.M, 1.0)) << f.M;
        EXPECT_NEAR(a.flaeche1, b.flaeche1, 0.01 * a.flaeche1 + 1e-6) << f.N << " " << f.M;
        EXPECT_EQ(b.flaeche1, b.flaeche2);
        EXPECT_NEAR(2.0 * b.flaeche1, b.flaeche, 1e-12);
    }
}

TEST(Bereichsgrenzen, PureCompressionIsTheUniformPlaneAtEpsC2)
{
    // N -4000 kN with γ 2.1: 8400 kN against fc Ac = 2550 kN; the two layers at -2 ‰ carry
    // 400 MN/m² each: A = (8400 - 2550) / (2 · 400000) m² per layer.
    const QuerschnittKontext q = Rechteck(1.0);
    Zwei_Lagen(q);
    BemessungsErgebnis r{};
    ASSERT_EQ(0, Calc_Bemessung_Bereichsgrenzen(2, &r, -4000.0, 0.0, 0.0));
    EXPECT_NEAR(-0.002, r.eps_oben, 1e-12);
    EXPECT_NEAR(-0.002, r.eps_unten, 1e-12);
    EXPECT_NEAR(2.1, r.sicherheit, 1e-12);
    EXPECT_NEAR((8400.0 - 2550.0) / 800000.0, r.flaeche1, 1e-4 * r.flaeche1);
    // A force the plain section carries: area 0, safety = concrete force / N = 2550 / 1000.
    Zwei_Lagen(q);
    ASSERT_EQ(0, Calc_Bemessung_Bereichsgrenzen(2, &r, -1000.0, 0.0, 0.0));
    EXPECT_EQ(0.0, r.flaeche);
    EXPECT_NEAR(2.55, r.sicherheit, 1e-6);
}

}  // namespace
