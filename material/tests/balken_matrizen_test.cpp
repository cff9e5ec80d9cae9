// Beam-element kit against the textbook forms: consistent mass matrix mL/420·[156, 22L, 54,
// -13L; …] of the Euler-Bernoulli beam and mL/6·[2 1; 1 2] of the bar, the geometric stiffness
// N/L·[1 -1; -1 1] of the lateral displacements, Hermite shape functions reproducing a cubic,
// and the stable key sort with its range search.
#include <gtest/gtest.h>

#include <vector>

#include "material/balken_matrizen.h"

namespace {

double At(const std::vector<double>& m, int r, int c) { return m[r * 12 + c]; }

TEST(BalkenMatrizen, ConsistentMassMatrixOfTheTextbook)
{
    // m 3 t/m in every direction (ends 2 and 4), rotary mass 0.5, L 2.5 m.
    const double props[12] = {2, 2, 2, 0.4, 0, 0, 4, 4, 4, 0.6, 0, 0};
    const double L = 2.5, m = 3.0, mr = 0.5;
    std::vector<double> M(144, -1.0);
    Calc_Balken_Massenmatrix(nullptr, props, &L, M.data());
    const double b = m * L / 420;  // bending factor
    // Bending in the x-y plane: dofs v_i, θz_i, v_j, θz_j = 1, 5, 7, 11.
    const int xy[4] = {1, 5, 7, 11};
    const double Kxy[4][4] = {{156, 22 * L, 54, -13 * L},
                              {22 * L, 4 * L * L, 13 * L, -3 * L * L},
                              {54, 13 * L, 156, -22 * L},
                              {-13 * L, -3 * L * L, -22 * L, 4 * L * L}};
    // Bending in the x-z plane: w, θy = 2, 4, 8, 10 with the rotations' signs reversed.
    const int xz[4] = {2, 4, 8, 10};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            EXPECT_NEAR(b * Kxy[r][c], At(M, xy[r], xy[c]), 1e-10) << r << c;
            const double s = ((r == 1 || r == 3) != (c == 1 || c == 3)) ? -1.0 : 1.0;
            EXPECT_NEAR(s * b * Kxy[r][c], At(M, xz[r], xz[c]), 1e-10) << r << c;
        }
    // Bar: mL/6·[2 1; 1 2] for u and for θx.
    EXPECT_NEAR(m * L / 3, At(M, 0, 0), 1e-10);
    EXPECT_NEAR(m * L / 6, At(M, 0, 6), 1e-10);
    EXPECT_NEAR(m * L / 3, At(M, 6, 6), 1e-10);
    EXPECT_NEAR(mr * L / 3, At(M, 9, 9), 1e-10);
    EXPECT_NEAR(mr * L / 6, At(M, 9, 3), 1e-10);
    // Nothing couples the planes, the bar and torsion.
    EXPECT_DOUBLE_EQ(0, At(M, 0, 1));
    EXPECT_DOUBLE_EQ(0, At(M, 1, 2));
    EXPECT_DOUBLE_EQ(0, At(M, 3, 4));
    EXPECT_DOUBLE_EQ(0, At(M, 5, 10));
    // Symmetric.
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 12; ++c) EXPECT_DOUBLE_EQ(At(M, r, c), At(M, c, r));
}

TEST(BalkenMatrizen, OnlyBlocksWithMassAreFilled)
{
    const double zero[12] = {0};
    const double L = 2.0;
    std::vector<double> M(144, 7.0);
    Calc_Balken_Massenmatrix(nullptr, zero, &L, M.data());
    for (double v : M) EXPECT_DOUBLE_EQ(0, v);
    // v only, m 1, L 2: [1][1] = 2·156/420, [5][5] = 8·4/420.
    const double v_only[12] = {0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0};
    Calc_Balken_Massenmatrix(nullptr, v_only, &L, M.data());
    EXPECT_NEAR(2 * 156.0 / 420, At(M, 1, 1), 1e-12);
    EXPECT_NEAR(8 * 4.0 / 420, At(M, 5, 5), 1e-12);
    EXPECT_DOUBLE_EQ(0, At(M, 0, 0));
    EXPECT_DOUBLE_EQ(0, At(M, 2, 2));
}

TEST(BalkenMatrizen, LoadVector)
{
    // w masses 1, L 2: M = 2, D = -8. e0 = e6 = 1: [8] = 2·2·1 = 4, [10] = -2·(4·0.5) = -4;
    // with e3 = 1 as well: [8] - 8/12, [10] - 2·(-8·0.05).
    const double props[12] = {0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0};
    const double L = 2.0;
    double e[12] = {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0};
    double v[12];
    Calc_Balken_Lastvektor(nullptr, e, nullptr, props, &L, v);
    EXPECT_NEAR(4.0, v[8], 1e-12);
    EXPECT_NEAR(-4.0, v[10], 1e-12);
    e[3] = 1;
    Calc_Balken_Lastvektor(nullptr, e, nullptr, props, &L, v);
    EXPECT_NEAR(4.0 - 8.0 / 12, v[8], 1e-11);
    EXPECT_NEAR(-4.0 + 0.8, v[10], 1e-11);
    for (int k : {0, 1, 2, 3, 4, 5, 6, 7, 9, 11}) EXPECT_DOUBLE_EQ(0, v[k]);
    const double none[12] = {0};
    Calc_Balken_Lastvektor(nullptr, e, nullptr, none, &L, v);
    EXPECT_DOUBLE_EQ(0, v[8]);
}

TEST(BalkenMatrizen, GeometricStiffnessOfTheNormalForce)
{
    double N = 150.0, L = 3.0;
    std::vector<double> K(144, 9.0);
    Calc_Balken_Geometriematrix(nullptr, &N, &L, K.data());
    for (int k : {1, 2}) {
        EXPECT_DOUBLE_EQ(50.0, At(K, k, k));
        EXPECT_DOUBLE_EQ(50.0, At(K, k + 6, k + 6));
        EXPECT_DOUBLE_EQ(-50.0, At(K, k, k + 6));
        EXPECT_DOUBLE_EQ(-50.0, At(K, k + 6, k));
    }
    EXPECT_DOUBLE_EQ(0, At(K, 0, 0));
    EXPECT_DOUBLE_EQ(0, At(K, 4, 4));
    // Rigid translation w costs nothing: rows sum to zero.
    for (int r = 0; r < 12; ++r) EXPECT_DOUBLE_EQ(0, At(K, r, 2) + At(K, r, 8));
    N = 0;
    Calc_Balken_Geometriematrix(nullptr, &N, &L, K.data());
    for (double v : K) EXPECT_DOUBLE_EQ(0, v);
    N = 150;
    L = 0;
    Calc_Balken_Geometriematrix(nullptr, &N, &L, K.data());
    for (double v : K) EXPECT_DOUBLE_EQ(0, v);
}

TEST(BalkenMatrizen, HermiteReproducesACubic)
{
    // p(ξ) = 1 + 2ξ - 3ξ² + 4ξ³: p(0) 1, p'(0) 2, p(1) 4, p'(1) 8.
    const double h[4] = {1, 2, 4, 8};
    for (double x : {0.0, 0.3, 0.5, 1.0, 1.25}) {
        double out[2];
        Calc_Hermite_Interpolation(&x, h, out);
        EXPECT_NEAR(1 + 2 * x - 3 * x * x + 4 * x * x * x, out[0], 1e-12) << x;
        EXPECT_NEAR(2 - 6 * x + 12 * x * x, out[1], 1e-12) << x;
    }
}

TEST(BalkenMatrizen, StableSortAndRangeSearch)
{
    std::vector<SchluesselPaar> p = {{9, 0}, {5, 1}, {1, 2}, {5, 3}, {5, 4}};
    int n = static_cast<int>(p.size());
    Sort_Schluessel_Paare(p.data(), &n);
    const std::vector<int> keys = {1, 5, 5, 5, 9}, values = {2, 1, 3, 4, 0};
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(keys[i], p[i].key);
        EXPECT_EQ(values[i], p[i].value);  // equal keys keep their order
    }
    struct Fall {
        int32_t key;
        int first, number;
    } faelle[] = {{5, 1, 3}, {4, 0, 0}, {1, 0, 1}, {9, 4, 1}, {10, 0, 0}};
    for (const Fall& f : faelle) {
        int first = -7, number = -7;
        Find_Schluessel_Bereich(&f.key, p.data(), &n, &first, &number);
        EXPECT_EQ(f.first, first) << f.key;
        EXPECT_EQ(f.number, number) << f.key;
    }
    int zero = 0, first = -7, number = -7;
    const int32_t k = 5;
    Find_Schluessel_Bereich(&k, p.data(), &zero, &first, &number);
    EXPECT_EQ(0, first);
    EXPECT_EQ(0, number);
}

TEST(BalkenMatrizen, SortOfExtremeAndManyKeys)
{
    // Keys whose difference overflows 32 bits, and a long run through the merge path.
    std::vector<SchluesselPaar> p;
    for (int i = 0; i < 500; ++i) {
        const int32_t key = (i % 3 == 0) ? INT32_MIN + i : (i % 3 == 1 ? INT32_MAX - i : (i * 7919) % 13);
        p.push_back({key, i});
    }
    int n = static_cast<int>(p.size());
    Sort_Schluessel_Paare(p.data(), &n);
    for (int i = 1; i < n; ++i) {
        ASSERT_LE(p[i - 1].key, p[i].key) << i;
        if (p[i - 1].key == p[i].key) {
            EXPECT_LT(p[i - 1].value, p[i].value) << i;
        }
    }
    EXPECT_EQ(INT32_MIN, p.front().key);
    EXPECT_EQ(INT32_MAX - 1, p.back().key);
}

}  // namespace
