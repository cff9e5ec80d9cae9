// Internal forces of plate, membrane and shell elements in the directions of their net, against
// hand values (kN/m, kNm/m, degrees).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

#include "stbnch/calc/calc15_netz.h"
#include "juvlib/juv_heap_test.h"

namespace {

class Netz : public testing::Test {
protected:
    void SetUp() override
    {
        r_ = std::make_unique<Calc15Record>();
        std::memset(r_.get(), 0, sizeof *r_);
        r_->Querschnittstyp = QT_PLATTE;
        r_->Netzoeffnungswinkel = 90.0;
        r_->Transformationsverfahren = 3;  // the forces as they stand
    }
    void TearDown() override
    {
        Free_Calc15_Lastsatz(&set_);
        Free_Calc15_Ergebnisse(&r_->Ergebnisse);
    }
    // One element record per call: load factor 1.5, element value 7 = 0.25.
    Calc15Elementkraft* Element(int n)
    {
        EXPECT_EQ(-1, Alloc_Calc15_Elementkraefte(&set_.Elementkraefte, n));
        set_.Anzahl_Elemente = n;
        for (int i = 0; i < n; ++i) {
            set_.Elementkraefte[i].w[0] = 1.5;
            set_.Elementkraefte[i].w[7] = 0.25;
        }
        return set_.Elementkraefte;
    }
    const double* K(int i) const { return set_.Kraefte[i].w; }
    std::unique_ptr<Calc15Record> r_;
    Calc15Lastsatz set_ = {0, nullptr, 0, nullptr};
};

TEST_F(Netz, ShearOnlySplitsIntoTheTwoDirections)
{
    Calc15Elementkraft* e = Element(1);
    e->w[8] = 3.0, e->w[9] = 4.0;
    EXPECT_EQ(0, Transform_Netzkraefte_Lastsatz(r_.get(), &set_, 4, 2, NETZ_HAUPTSATZ));
    // q0 = √(3² + 4²) = 5 at atan(4/3) = 53.13°; on the orthogonal net at φ1 = 0:
    // V1 = q0 sin(36.87°) / sin 90° = 3, V2 = q0 sin(53.13°) = 4.
    EXPECT_DOUBLE_EQ(5.0, e->w[16]);
    EXPECT_NEAR(53.130102354, e->w[17], 1e-8);
    ASSERT_EQ(4, set_.Anzahl);
    const double V[4] = {3, 3, 4, 4};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(1.5, K(i)[0]);
        EXPECT_EQ(0.0, K(i)[1]);
        EXPECT_EQ(0.0, K(i)[2]);
        EXPECT_EQ(0.0, K(i)[4]);
        EXPECT_EQ(90.0, K(i)[5]);
        EXPECT_EQ(0.25, K(i)[6]);
        EXPECT_NEAR(V[i], K(i)[7], 1e-12);
    }
    ASSERT_NE(nullptr, r_->Ergebnisse);  // the main set's result records
    EXPECT_EQ(-1.0, r_->Ergebnisse[3].schub_3[15]);
}

// Net angles far out of a turn: the adding loops of the shear split walked -1e20° in steps of
// 360° for ever and never left -inf. Now one remainder each. With φ1 = -1e20° the 53.13° of the
// shear vanish in the rounding of 1e20 (ulp 16384): a = q - φ1 = 1e20 ≡ 280°, b = 90° + φ1 - q =
// -1e20 ≡ 80°, sin(a + b) = sin 360° ≈ 0, so both directions take q0 = 5 (the degenerate net's
// rule). A non-finite angle ends too (the entry refuses it before it gets here).
TEST_F(Netz, ShearWithAnAngleFarOutOfATurnEnds)
{
    const double inf = std::numeric_limits<double>::infinity();
    for (double phi : {-1e20, 1e20, -inf}) {
        Calc15Elementkraft* e = Element(1);
        e->w[8] = 3.0, e->w[9] = 4.0;
        r_->Netzwinkel = phi;
        EXPECT_EQ(0, Transform_Netzkraefte_Lastsatz(r_.get(), &set_, 4, 2, NETZ_HAUPTSATZ)) << phi;
        ASSERT_EQ(4, set_.Anzahl);
        for (int i = 0; std::isfinite(phi) && i < 4; ++i) EXPECT_NEAR(5.0, K(i)[7], 1e-12) << phi << " " << i;
        Free_Calc15_Lastsatz(&set_);
    }
}

TEST_F(Netz, PlateMomentsPrincipalValuesAndTheGroupRule)
{
    Calc15Elementkraft* e = Element(2);
    // Element 1: mx 4, my 0, mxy 3: c 2, d 2, R √13; tan 2θ = 2·3/4 → θ = 28.155°.
    e[0].w[4] = 4.0, e[0].w[6] = 3.0;
    // Element 2: mx 10, my -5, with shear qx 3, qy 4.
    e[1].w[4] = 10.0, e[1].w[5] = -5.0, e[1].w[8] = 3.0, e[1].w[9] = 4.0;
    EXPECT_EQ(1, Transform_Netzkraefte_Lastsatz(r_.get(), &set_, 4, 2, NETZ_HAUPTSATZ));
    EXPECT_NEAR(2.0 + std::sqrt(13.0), e[0].w[13], 1e-12);
    EXPECT_NEAR(2.0 - std::sqrt(13.0), e[0].w[14], 1e-12);
    EXPECT_NEAR(0.5 * std::atan(1.5) * 180.0 / 3.141592653589793, e[0].w[15], 1e-9);
    ASSERT_EQ(8, set_.Anzahl);
    // Without transformation the moments are taken as they stand: (0, mx), (0, 0), (0, my), (0, 0).
    EXPECT_EQ(4.0, K(0)[2]);
    EXPECT_EQ(0.0, K(2)[2]);
    EXPECT_EQ(10.0, K(4)[2]);
    EXPECT_EQ(-5.0, K(6)[2]);
    // Direction 1 of element 2 carries a moment in its first record: the empty second record
    // loses its shear; direction 2 likewise.
    EXPECT_NEAR(3.0, K(4)[7], 1e-12);
    EXPECT_EQ(0.0, K(5)[7]);
    EXPECT_NEAR(4.0, K(6)[7], 1e-12);
    EXPECT_EQ(0.0, K(7)[7]);
    // Compression values of a plate: 18 zero, 19 the smaller of the two (min(x, y), 0).
    EXPECT_EQ(0.0, e[1].w[18]);
    EXPECT_EQ(-5.0, e[1].w[19]);
}

TEST_F(Netz, PrincipalValuesGivenAndNetGeometry)
{
    r_->Hauptwerte_Vorgegeben = 1;
    r_->Netzgeometrie = 1;
    r_->Netzpunkt_X1 = r_->Netzpunkt_X2 = 1.0;  // the same point: φ1 0, φ2 90
    Calc15Elementkraft* e = Element(1);
    // 10 and -5 with the first direction at 30°: mx = 10 cos² + (-5) sin² = 6.25.
    e->w[4] = 10.0, e->w[5] = -5.0, e->w[6] = 30.0;
    e->w[8] = 2.0, e->w[9] = 45.0;  // resultant and its direction stand as given
    EXPECT_EQ(1, Transform_Netzkraefte_Lastsatz(r_.get(), &set_, 4, 2, NETZ_NACHWEIS));
    EXPECT_EQ(10.0, e->w[13]);
    EXPECT_EQ(30.0, e->w[15]);
    EXPECT_EQ(2.0, e->w[16]);
    EXPECT_NEAR(6.25, K(0)[2], 1e-12);
    EXPECT_NEAR(-1.25, K(2)[2], 1e-12);
    EXPECT_EQ(0.0, K(0)[4]);
    EXPECT_EQ(90.0, K(0)[5]);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(0.0, K(i)[6]);  // proof sets carry neither shear nor element value 7
        EXPECT_EQ(0.0, K(i)[7]);
    }
    EXPECT_EQ(nullptr, r_->Ergebnisse);  // and leave the result records alone

    r_->Netzpunkt_X1 = 0.0, r_->Netzpunkt_Y1 = 0.0;
    r_->Netzpunkt_X2 = 0.0, r_->Netzpunkt_Y2 = 2.0;
    Transform_Netzkraefte_Lastsatz(r_.get(), &set_, 4, 2, NETZ_NACHWEIS);
    EXPECT_DOUBLE_EQ(90.0, K(0)[4]);
}

TEST_F(Netz, MembraneForcesAndEmptySets)
{
    r_->Querschnittstyp = QT_SCHEIBE;
    Calc15Elementkraft* e = Element(1);
    e->w[4] = 100.0, e->w[5] = 50.0;
    EXPECT_EQ(1, Transform_Netzkraefte_Lastsatz(r_.get(), &set_, 2, 2, NETZ_ERMUEDUNG));
    ASSERT_EQ(2, set_.Anzahl);
    EXPECT_EQ(100.0, K(0)[1]);
    EXPECT_EQ(50.0, K(1)[1]);
    EXPECT_EQ(50.0, e->w[18]);  // the smaller principal value
    EXPECT_EQ(nullptr, r_->Ergebnisse);

    // Without element records nothing changes.
    Calc15Kraft* vorher = set_.Kraefte;
    set_.Anzahl_Elemente = 0;
    EXPECT_EQ(0, Transform_Netzkraefte_Lastsatz(r_.get(), &set_, 2, 2, NETZ_HAUPTSATZ));
    EXPECT_EQ(vorher, set_.Kraefte);
    EXPECT_EQ(2, set_.Anzahl);
    set_.Anzahl_Elemente = 1;
    JUVHeap_Test_Fail_Next_Allocations(1);
    EXPECT_EQ(-1, Transform_Netzkraefte_Lastsatz(r_.get(), &set_, 2, 2, NETZ_HAUPTSATZ));
    EXPECT_EQ(vorher, set_.Kraefte);
}

}  // namespace
