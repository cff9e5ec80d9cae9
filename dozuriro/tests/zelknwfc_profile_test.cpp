// Profile section values: shape mapping, stress points, stress evaluation and the moves of
// internal forces between points.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "zelknwfc.h"

namespace {

// Each row gives a shape code, the number of values it uses and its name. Unknown codes such as 0
// and 12 still pass four values on, but with an empty name.
TEST(ProfilForm, ShapesNameAndNormaliseTheirValues)
{
    const float v[8] = {10, 20, 3, 4, 5, 6, 7, 8};
    struct Case {
        int32_t code;
        int n;
        const char* name;
    } cases[] = {
        {1, 4, "I-Querschnitt  "}, {14, 4, "I-Querschnitt  "}, {2, 4, "T-Querschnitt  "},
        {4, 4, "M-Querschnitt  "}, {7, 4, "R-Querschnitt  "},  {6, 4, "Z-Querschnitt  "},
        {13, 6, "Q22"},            {8, 8, "Q31"},              {9, 8, "Q23"},
        {10, 8, "Q24"},            {0, 4, ""},                 {12, 4, ""},
    };
    for (const Case& c : cases) {
        float out[8];
        // The padded names have 15 characters and fill the buffer exactly with their end mark. The
        // old content shows that an unknown code clears the name.
        char name[16] = "old";
        ASSERT_EQ(c.n, Map_Profil_Form(c.code, out, v, name)) << c.code;
        EXPECT_STREQ(c.name, name) << c.code;
        for (int i = 0; i < 8; ++i) {
            // Values beyond the used count must be zero. Code 6 is the only one that changes a
            // value: its second becomes 37 and not 20.
            const float expected = i >= c.n ? 0.0f : (c.code == 6 && i == 1) ? 37.0f : v[i];
            EXPECT_EQ(expected, out[i]) << c.code << " value " << i;
        }
    }
}

// The results live in one global record, so it is reset before and after each test.
struct Store : testing::Test {
    void SetUp() override { Reset_Profil_Ergebnisse(); }
    void TearDown() override { Reset_Profil_Ergebnisse(); }
    // Returns point i and raises the number of valid points if needed, for example to 3 for i = 2.
    // The number is never lowered here.
    ProfilSpannungspunkt& Point(int i)
    {
        if (ProfilErgebnis.anzahl[2] <= i)
            ProfilErgebnis.anzahl[2] = i + 1;
        return ProfilErgebnis.punkte[i];
    }
};

TEST_F(Store, StressPointsGiveFactorAndInterpolatedWallValues)
{
    double f = 0, w1 = -1, w2 = -1;
    // A missing point gives -2 but still sets the outputs: factor 1 and both wall values 0 in
    // place of the -1 they start with.
    EXPECT_EQ(-2, Get_Profil_Spannungspunkt(0, &f, &w1, &w2));
    EXPECT_EQ(1.0, f);
    EXPECT_EQ(0.0, w1 + w2);
    EXPECT_EQ(1.0, ProfilErgebnis.cosHaupt);

    ProfilSpannungspunkt& p = Point(0);
    // The wall values run from {1, 2} to {3, 4} at the fractions 0.25 and 1, then are multiplied
    // by 10: (1 + 0.25 * 2) * 10 = 15 and (2 + 1 * 2) * 10 = 40.
    p = {3, 0.5, {0.25, 1.0}, {1, 2}, {3, 4}, {}, {}};
    EXPECT_EQ(3, Get_Profil_Spannungspunkt(0, &f, &w1, &w2));
    EXPECT_DOUBLE_EQ(1.0, f);  // factors below 1 count as 1
    EXPECT_DOUBLE_EQ(15.0, w1);
    EXPECT_DOUBLE_EQ(40.0, w2);
    p.faktor = 2.5;
    Get_Profil_Spannungspunkt(0, &f, &w1, &w2);
    EXPECT_DOUBLE_EQ(2.5, f);
    EXPECT_EQ(-2, Get_Profil_Spannungspunkt(1, &f, &w1, &w2));
    EXPECT_EQ(-2, Get_Profil_Spannungspunkt(-1, nullptr, nullptr, nullptr));
}

// N 1, Vy 3, Vz 4, T -2, My 6, Mz 8, warping torsion 0.5, bimoment 0.25; principal axes turned
// by cos 0.6, sin 0.8. One point reads one resolved force through one coefficient.
TEST_F(Store, SectionKindResolvesTheInternalForces)
{
    // The order matches the arrays: the first four index sigma, the last four index tau after VY
    // is subtracted.
    enum { N, MY, MZ, B, VY, VZ, T, TW };
    struct Case {
        int32_t kind;
        int coefficient;
        double expected;
    } cases[] = {
        {1, MY, 6},  {1, MZ, 8},   {1, VY, 3},  {1, T, 2},   {1, TW, 0.5}, {1, B, 0.25},
        {3, N, 1},   {2, MY, 10},  {2, MZ, 0},  {2, VY, 5},  {2, VZ, 0},   {4, MY, 10},
        {4, MZ, -5}, {5, VY, 5},   {5, VZ, 0},  {5, MY, 6},  {5, T, 2},    {6, MY, 10},
        {6, VY, 5},  {7, MY, 10},  {7, MZ, 0},  {7, VY, 5},  {0, N, 0},    {0, MY, 0},
        {8, VY, 0},  {-1, N, 0},
    };
    for (const Case& c : cases) {
        // Clears the coefficient of the previous case, which would otherwise add to this one.
        Reset_Profil_Ergebnisse();
        ProfilErgebnis.art = c.kind;
        ProfilErgebnis.cosHaupt = 0.6;
        ProfilErgebnis.sinHaupt = 0.8;
        ProfilErgebnis.kontrollwert = 0.002;
        ProfilErgebnis.korrektur[0] = 1;
        ProfilErgebnis.korrektur[1] = 2;
        ProfilSpannungspunkt& p = Point(0);
        if (c.coefficient < VY)
            p.sigma[c.coefficient] = 1;
        else
            p.tau[c.coefficient - VY] = 1;
        Calc_Profil_Spannungen(1, 3, 4, -2, 6, 8, 0.5, 0.25);
        // With a single point the maximum is that point's stress even if it is negative, as in the
        // case that expects -5.
        const double got = c.coefficient < VY ? ProfilErgebnis.sigmaMax : ProfilErgebnis.tauExtrem;
        EXPECT_NEAR(c.expected, got, 1e-12) << "kind " << c.kind << " coefficient " << c.coefficient;
    }
    // Kind 4 leaves the moments alone while the control value is small.
    Reset_Profil_Ergebnisse();
    ProfilErgebnis.art = 4;
    ProfilErgebnis.cosHaupt = 1;
    ProfilErgebnis.kontrollwert = -0.001;
    ProfilErgebnis.korrektur[0] = ProfilErgebnis.korrektur[1] = 1;
    // Only Mz is read, and it has to arrive as the plain 8 despite the correction values.
    Point(0).sigma[2] = 1;
    Calc_Profil_Spannungen(0, 0, 0, 0, 6, 8, 0, 0);
    EXPECT_DOUBLE_EQ(8, ProfilErgebnis.sigmaMax);
}

TEST_F(Store, ExtremesKeepThePointWhereTheyOccur)
{
    ProfilErgebnis.art = 1;
    Point(0) = {1, 1, {}, {}, {}, {1, 0, 0, 0}, {0, 0, 0, 0}};     // sigma = N
    Point(1) = {1, 1, {}, {}, {}, {-2, 0, 0, 0}, {0, 1, 0, 0}};    // sigma = -2N, tau = Vz
    Point(2) = {1, 1, {}, {}, {}, {0, 0, 0, 0}, {0, 0, 0, -3}};    // tau = -3 Tw
    Point(3) = {1, 1, {}, {}, {}, {0.5, 0, 0, 0}, {0, 0, 0, 0}};   // below point 0
    Calc_Profil_Spannungen(2, 0, 1.5, 0, 0, 0, 1, 0);
    const ProfilErgebnisSpeicher& e = ProfilErgebnis;
    EXPECT_DOUBLE_EQ(2, e.sigmaMax);
    EXPECT_EQ(0, e.sigmaMaxPunkt);
    EXPECT_DOUBLE_EQ(-4, e.sigmaMin);
    EXPECT_EQ(1, e.sigmaMinPunkt);
    // The shear extreme is the largest by magnitude and keeps its sign, so -3 beats 1.5.
    EXPECT_DOUBLE_EQ(-3, e.tauExtrem);
    EXPECT_EQ(2, e.tauExtremPunkt);
    // Point 2 has sqrt(3 * 9) = 5.20 and so leads point 1 with sqrt(16 + 3 * 2.25) = 4.77.
    EXPECT_DOUBLE_EQ(std::sqrt(27.0), e.vergleichMax);
    EXPECT_EQ(2, e.vergleichMaxPunkt);

    // Without warping torsion point 2 carries nothing; point 1 leads the comparison stress.
    Calc_Profil_Spannungen_Ohne_Woelbtorsion(2, 0, 1.5, 0, 0, 0, 0);
    EXPECT_DOUBLE_EQ(1.5, e.tauExtrem);
    EXPECT_DOUBLE_EQ(std::sqrt(16 + 3 * 2.25), e.vergleichMax);
    EXPECT_EQ(1, e.vergleichMaxPunkt);

    // With no points, the values and point numbers of the last run must go back to zero.
    ProfilErgebnis.anzahl[2] = 0;
    Calc_Profil_Spannungen(2, 0, 1.5, 0, 0, 0, 1, 0);
    EXPECT_EQ(0.0, e.sigmaMax + e.sigmaMin + e.tauExtrem + e.vergleichMax);
    EXPECT_EQ(0, e.sigmaMaxPunkt + e.sigmaMinPunkt + e.tauExtremPunkt + e.vergleichMaxPunkt);
}

TEST(ProfilSchnittgroessen, MovesAndTurnsBetweenPoints)
{
    const double origin[2] = {0, 0}, p1[2] = {1, 2}, p2[2] = {4, -1};
    // The order is N, Vy, Vz, T, My, Mz and two more values that pass through unchanged.
    const double in[8] = {10, 3, 4, 5, 6, 7, 8, 9};
    double out[8], back[8];

    // Moved from the origin to (1, 2): the lever arm of the forces is (-1, -2).
    Transform_Schnittgroessen(origin, 0.0, p1, nullptr, in, out);
    // With the lever arm (-1, -2), T changes by -1 * 4 + 2 * 3, My by -2 * 10 and Mz by 1 * 10.
    const double moved[8] = {10, 3, 4, 5 - 4 + 6, 6 - 20, 7 + 10, 8, 9};
    for (int i = 0; i < 8; ++i)
        EXPECT_DOUBLE_EQ(moved[i], out[i]) << i;

    // A quarter turn on the spot.
    Transform_Schnittgroessen(origin, M_PI / 2, origin, nullptr, in, out);
    const double turned[8] = {10, 4, -3, 5, 7, -6, 8, 9};
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(turned[i], out[i], 1e-12) << i;

    // Back again gives the forces it started from.
    Transform_Schnittgroessen(p2, 0.7, p1, nullptr, in, out);
    // The way back takes the same points and the same angle, not exchanged ones.
    Transform_Schnittgroessen_Zurueck(p2, 0.7, p1, nullptr, out, back);
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(in[i], back[i], 1e-12) << i;

    // Turned first, then moved from p1 to p2 (lever arm (-3, 3)).
    Transform_Schnittgroessen_Punkte(nullptr, M_PI / 2, p1, p2, in, out);
    // The move works with the turned forces 4 and -3, giving T = 5 + 9 - 12 = 2. The unturned 3
    // and 4 would give -16.
    const double both[8] = {10, 4, -3, 5 - 3 * -3 - 3 * 4, 7 + 30, -6 + 30, 8, 9};
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(both[i], out[i], 1e-12) << i;
}

} // namespace
