// Result-matrix kernels: factor choice, add and merge rules, plane factors, flagged rows and the
// provenance twins.
#include <gtest/gtest.h>

#include <vector>

#include "dozuriro/model/ergmatrix.h"
#include "dozuriro/model/extrinfo.h"
#include "dozuriro/testing/extrinfo_form_test.h"

namespace {

// One or more rows of n plain values, or of min and max planes (min at 0, max at n x n).
struct Mat {
    std::vector<double> v;
    ErgebnisMatrix m;
    Mat(int rows, int n, bool planes, int stride = 0)
    {
        const int row = stride ? stride : (planes ? 2 * n * n : n);
        v.assign(static_cast<size_t>(rows * row), 0.0);
        m = ErgebnisMatrix{v.data(), rows, n, row, 0, planes ? n * n : 0};
    }
    std::vector<double> Block(int row, int plane, int j) const
    {
        const int n = m.spalten;
        const double* p = v.data() + row * m.zeilenabstand +
                          (plane == EXTRINFO_MAX ? m.maxOffset : m.minOffset) + j * n;
        return std::vector<double>(p, p + n);
    }
    void Set_Block(int row, int plane, int j, std::vector<double> x)
    {
        const int n = m.spalten;
        double* p = v.data() + row * m.zeilenabstand +
                    (plane == EXTRINFO_MAX ? m.maxOffset : m.minOffset) + j * n;
        for (int k = 0; k < n; ++k)
            p[k] = x[static_cast<size_t>(k)];
    }
};

Mat Row_Of(std::vector<double> x)
{
    Mat r(1, static_cast<int>(x.size()), false);
    r.v = x;
    r.m.werte = r.v.data();
    return r;
}

void Expect_Block(const Mat& t, int plane, int j, std::vector<double> want)
{
    const std::vector<double> got = t.Block(0, plane, j);
    ASSERT_EQ(want.size(), got.size());
    for (size_t k = 0; k < want.size(); ++k)
        EXPECT_DOUBLE_EQ(want[k], got[k]) << "plane " << plane << " block " << j << " [" << k
                                          << "]";
}

// Planes whose min diagonal is 1, 2 and max diagonal 5, 6 (the other values mark the vector).
Mat Planes_1_5()
{
    Mat t(1, 2, true);
    t.Set_Block(0, EXTRINFO_MIN, 0, {1, 10});
    t.Set_Block(0, EXTRINFO_MIN, 1, {11, 2});
    t.Set_Block(0, EXTRINFO_MAX, 0, {5, 12});
    t.Set_Block(0, EXTRINFO_MAX, 1, {13, 6});
    return t;
}

ExtrInfoEntry Entry(int id_tag)
{
    return ExtrInfoEntry{EXTRINFO_LASTFALL_TERM, static_cast<float>(id_tag), 1.0f, nullptr, -1};
}

// factor1 of the entries of a cell, in chain order.
std::vector<float> Chain(const ExtrInfoCell* c)
{
    std::vector<float> out;
    int32_t i = c->first;
    for (int k = 0; k < c->count; ++k) {
        out.push_back(c->grid->pool[i].factor1);
        i = c->grid->pool[i].next;
    }
    return out;
}

} // namespace

TEST(ErgMatrix, RowsIntoPlanesChooseTheFactorPerLeadingValue)
{
    // Minimum takes the factor giving the smaller leading value; a tie takes f2 for the minimum.
    struct Case {
        std::vector<double> x;
        int j;
        std::vector<double> min, max;
    } cases[] = {
        {{2, -3}, 0, {2, -3}, {2.7, -4.05}},
        {{2, -3}, 1, {2.7, -4.05}, {2, -3}},
        {{0, -3}, 0, {0, -3}, {0, -4.05}},
    };
    for (const Case& c : cases) {
        Mat src = Row_Of(c.x);
        Mat t(1, 2, true);
        Init_Extrem_From_Rows(&src.m, 0, 2, &t.m, 0, 0, 1.35, 1.0);
        Expect_Block(t, EXTRINFO_MIN, c.j, c.min);
        Expect_Block(t, EXTRINFO_MAX, c.j, c.max);
    }
}

TEST(ErgMatrix, AddWithSecondFactorZeroChangesOnePlane)
{
    Mat src = Row_Of({2, -3});
    Mat t(1, 2, true);
    Add_Extrem_From_Rows(&src.m, 0, 2, &t.m, 0, 0, 1.35, 0.0);
    Expect_Block(t, EXTRINFO_MAX, 0, {2.7, -4.05});
    Expect_Block(t, EXTRINFO_MIN, 0, {0, 0});
    Expect_Block(t, EXTRINFO_MIN, 1, {2.7, -4.05});
    Expect_Block(t, EXTRINFO_MAX, 1, {0, 0});
    // An ordinary add puts the low vector on the min plane and the high one on the max plane.
    Add_Extrem_From_Rows(&src.m, 0, 2, &t.m, 0, 0, 1.0, 2.0);
    Expect_Block(t, EXTRINFO_MAX, 0, {6.7, -10.05});
    Expect_Block(t, EXTRINFO_MIN, 0, {2, -3});
}

TEST(ErgMatrix, MergeReplacesOnlyOnStrictlyMoreExtremeValues)
{
    Mat same = Row_Of({1, 5});
    Mat t = Planes_1_5();
    const std::vector<double> before = t.v;
    Merge_Extrem_From_Rows(&same.m, 0, 2, &t.m, 0, 0, 1.0, 1.0);
    EXPECT_EQ(before, t.v);

    Mat lower = Row_Of({2, -3});
    Merge_Extrem_From_Rows(&lower.m, 0, 2, &t.m, 0, 0, 1.0, 1.0);
    Expect_Block(t, EXTRINFO_MIN, 1, {2, -3});
    Expect_Block(t, EXTRINFO_MIN, 0, {1, 10});
    Expect_Block(t, EXTRINFO_MAX, 0, {5, 12});
    Expect_Block(t, EXTRINFO_MAX, 1, {13, 6});

    // Scaled: 4 x 1.5 = 6 for value 0 beats the maximum 5, while value 1 (1.5 x 4 = 6) ties.
    Mat scaled = Row_Of({4, 4});
    Merge_Extrem_From_Rows(&scaled.m, 0, 2, &t.m, 0, 0, 1.5, 1.0);
    Expect_Block(t, EXTRINFO_MAX, 0, {6, 6});
    Expect_Block(t, EXTRINFO_MAX, 1, {13, 6});
}

TEST(ErgMatrix, PlaneFactorsPickTheBlockThatGivesTheCandidate)
{
    Mat src = Planes_1_5();
    Mat t(1, 2, true);
    // A negative factor turns the maximum into the minimum.
    Copy_Extrem_Planes(&src.m, 0, 2, &t.m, 0, 0, -1.0, -1.0);
    Expect_Block(t, EXTRINFO_MIN, 0, {-5, -12});
    Expect_Block(t, EXTRINFO_MAX, 0, {-1, -10});
    Expect_Block(t, EXTRINFO_MIN, 1, {-13, -6});
    Expect_Block(t, EXTRINFO_MAX, 1, {-11, -2});

    // Two factors: the minimum from the factor of the smaller candidate, the maximum from the
    // larger (value 0: min 0.5 x 1, max 2 x 5).
    Copy_Extrem_Planes(&src.m, 0, 2, &t.m, 0, 0, 0.5, 2.0);
    Expect_Block(t, EXTRINFO_MIN, 0, {0.5, 5});
    Expect_Block(t, EXTRINFO_MAX, 0, {10, 24});
    Copy_Extrem_Planes(&src.m, 0, 2, &t.m, 0, 0, 2.0, 0.5);
    Expect_Block(t, EXTRINFO_MIN, 0, {0.5, 5});
    Expect_Block(t, EXTRINFO_MAX, 0, {10, 24});

    // Add sums the chosen blocks; merge keeps the target's more extreme blocks.
    Add_Extrem_Planes(&src.m, 0, 2, &t.m, 0, 0, 1.0, 1.0);
    Expect_Block(t, EXTRINFO_MIN, 0, {1.5, 15});
    Expect_Block(t, EXTRINFO_MAX, 0, {15, 36});
    Merge_Extrem_Planes(&src.m, 0, 2, &t.m, 0, 0, 1.0, 1.0);
    Expect_Block(t, EXTRINFO_MIN, 0, {1, 10});
    Expect_Block(t, EXTRINFO_MAX, 0, {15, 36});
}

TEST(ErgMatrix, RowOffsetsStridesAndPlainRows)
{
    // Two source rows into rows 1 and 2 of a target whose rows are wider than its planes.
    Mat src(2, 2, false);
    src.v = {1, 2, 3, 4};
    src.m.werte = src.v.data();
    Mat t(3, 2, true, 11);
    Init_Extrem_From_Rows(&src.m, 0, 2, &t.m, 1, 0, 1.0, 1.0);
    EXPECT_EQ(std::vector<double>({1, 2}), t.Block(1, EXTRINFO_MAX, 1));
    EXPECT_EQ(std::vector<double>({3, 4}), t.Block(2, EXTRINFO_MIN, 0));
    EXPECT_EQ(std::vector<double>(11, 0.0),
              std::vector<double>(t.v.begin(), t.v.begin() + 11));

    Mat plain(2, 2, false);
    Copy_Ergebnis_Rows(&src.m, 0, 2, &plain.m, 0, 0, 2.0);
    Add_Ergebnis_Rows(&src.m, 1, 1, &plain.m, 0, 1, 1.0);
    EXPECT_EQ(std::vector<double>({2, 6, 6, 12}), plain.v);

    EXPECT_EQ(t.v.data() + 22 + 4, Get_Ergebnis_MaxZeile(&t.m, 2));
    EXPECT_EQ(nullptr, Get_Ergebnis_Zeile(&t.m, 3));
    EXPECT_EQ(nullptr, Get_Ergebnis_MinZeile(&t.m, -1));
    EXPECT_EQ(nullptr, Get_Ergebnis_Zeile(nullptr, 0));
}

TEST(ErgMatrix, FlaggedRowsCopyIntoEmptyTargetsAndMergeOtherwise)
{
    Mat src(2, 2, false);
    src.v = {2, -3, 9, 9};
    src.m.werte = src.v.data();
    Mat t(2, 2, true);
    const int flags[2] = {1, 0};
    int target[2] = {0, 0};
    Merge_Extrem_From_Rows_Masked(&src.m, 0, 2, &t.m, 0, 0, flags, target);
    Expect_Block(t, EXTRINFO_MIN, 0, {2, -3});
    Expect_Block(t, EXTRINFO_MAX, 1, {2, -3});
    EXPECT_EQ(std::vector<double>(8, 0.0), std::vector<double>(t.v.begin() + 8, t.v.end()));
    EXPECT_EQ(1, target[0]);
    EXPECT_EQ(0, target[1]);

    const int flags2[2] = {2, 0};
    src.v[1] = -5;
    Merge_Extrem_From_Rows_Masked(&src.m, 0, 2, &t.m, 0, 0, flags2, target);
    EXPECT_EQ(3, target[0]);
    Expect_Block(t, EXTRINFO_MIN, 1, {2, -5});
    Expect_Block(t, EXTRINFO_MAX, 1, {2, -3});

    Mat copy(2, 2, true);
    int copied[2] = {7, 7};
    Copy_Extrem_Planes_Masked(&t.m, 0, 2, &copy.m, 0, 0, flags2, copied);
    EXPECT_EQ(t.Block(0, EXTRINFO_MIN, 1), copy.Block(0, EXTRINFO_MIN, 1));
    EXPECT_EQ(2, copied[0]);
    EXPECT_EQ(7, copied[1]);
}

TEST(ErgMatrix, EntryTwinsRecordTheEntryOfTheFactorUsed)
{
    ExtrInfoGrid* g = Create_ExtrInfo(1, 2, 1);
    const ExtrInfoEntry e1 = Entry(1);
    const ExtrInfoEntry e2 = Entry(2);
    Mat src = Row_Of({2, -3});
    Mat t(1, 2, true);
    // Factors 1: the maximum takes entry 1, the minimum entry 2.
    Init_Extrem_From_Rows_Info(&src.m, 0, 2, &t.m, 0, 0, 1.0, 1.0, &e1, &e2, g);
    for (int j = 0; j < 2; ++j) {
        EXPECT_EQ(std::vector<float>({1}), Chain(Get_ExtrInfo_Cell(g, 0, j, EXTRINFO_MAX)));
        EXPECT_EQ(std::vector<float>({2}), Chain(Get_ExtrInfo_Cell(g, 0, j, EXTRINFO_MIN)));
    }
    // f2 = 0: only entry 1, only on the plane that changed.
    Add_Extrem_From_Rows_Info(&src.m, 0, 2, &t.m, 0, 0, 1.35, 0.0, &e1, &e2, g);
    EXPECT_EQ(std::vector<float>({1, 1}), Chain(Get_ExtrInfo_Cell(g, 0, 0, EXTRINFO_MAX)));
    EXPECT_EQ(std::vector<float>({2}), Chain(Get_ExtrInfo_Cell(g, 0, 0, EXTRINFO_MIN)));
    EXPECT_EQ(std::vector<float>({2, 1}), Chain(Get_ExtrInfo_Cell(g, 0, 1, EXTRINFO_MIN)));
    // A merge sets only the cells of replaced blocks (here the maximum of value 0).
    Mat big = Row_Of({100, -100});
    Merge_Extrem_From_Rows_Info(&big.m, 0, 2, &t.m, 0, 0, 1.0, 1.0, &e2, &e2, g);
    EXPECT_EQ(std::vector<float>({2}), Chain(Get_ExtrInfo_Cell(g, 0, 0, EXTRINFO_MAX)));
    EXPECT_EQ(std::vector<float>({2}), Chain(Get_ExtrInfo_Cell(g, 0, 1, EXTRINFO_MIN)));
    EXPECT_EQ(std::vector<float>({2}), Chain(Get_ExtrInfo_Cell(g, 0, 0, EXTRINFO_MIN)));
    EXPECT_EQ(std::vector<float>({1}), Chain(Get_ExtrInfo_Cell(g, 0, 1, EXTRINFO_MAX)));

    // Plain rows: the target's plain cell (row, 0).
    Mat plain(1, 2, false);
    Copy_Ergebnis_Rows_Info(&src.m, 0, 2, &plain.m, 0, 0, 1.0, &e1, g);
    Add_Ergebnis_Rows_Info(&src.m, 0, 2, &plain.m, 0, 0, 1.0, &e2, g);
    EXPECT_EQ(std::vector<float>({1, 2}), Chain(Get_ExtrInfo_PlainCell(g, 0, 0)));

    // Without a grid the values change as in the plain kernel and no cell is touched.
    const int32_t used = g->poolSize - g->freeCell->count;
    Mat a(1, 2, true), b(1, 2, true);
    Init_Extrem_From_Rows_Info(&src.m, 0, 2, &a.m, 0, 0, 1.35, 1.0, &e1, &e2, nullptr);
    Init_Extrem_From_Rows(&src.m, 0, 2, &b.m, 0, 0, 1.35, 1.0);
    Merge_Extrem_Planes_Info(&a.m, 0, 2, &b.m, 0, 0, -1.0, -1.0, g, nullptr);
    Merge_Extrem_Planes(&a.m, 0, 2, &a.m, 0, 0, -1.0, -1.0);
    EXPECT_EQ(a.v, b.v);
    EXPECT_EQ(used, g->poolSize - g->freeCell->count);
    Free_ExtrInfo(g);
}

TEST(ErgMatrix, GridTwinsCopyChainsScaledByTheFactorUsed)
{
    ExtrInfoGrid* rows = Create_ExtrInfo(1, 0, 1);
    const ExtrInfoEntry e = Entry(2);
    Append_ExtrInfo_Entry(&e, Get_ExtrInfo_PlainCell(rows, 0, 0));
    ExtrInfoGrid* g = Create_ExtrInfo(1, 2, 0);
    Mat src = Row_Of({2, -3});
    Mat t(1, 2, true);
    Init_Extrem_From_Rows_InfoGrid(&src.m, 0, 2, &t.m, 0, 0, 1.35, 1.0, rows, g);
    EXPECT_EQ(std::vector<float>({2.0f}), Chain(Get_ExtrInfo_Cell(g, 0, 0, EXTRINFO_MIN)));
    EXPECT_EQ(std::vector<float>({2.0f * 1.35f}), Chain(Get_ExtrInfo_Cell(g, 0, 0, EXTRINFO_MAX)));

    // Planes: the cell of the chosen source block, here the maximum block for a negative factor.
    ExtrInfoGrid* h = Create_ExtrInfo(1, 2, 0);
    Mat u(1, 2, true);
    Copy_Extrem_Planes_Info(&t.m, 0, 2, &u.m, 0, 0, -1.0, -1.0, g, h);
    EXPECT_EQ(std::vector<float>({-2.0f * 1.35f}), Chain(Get_ExtrInfo_Cell(h, 0, 0, EXTRINFO_MIN)));
    EXPECT_EQ(std::vector<float>({-2.0f}), Chain(Get_ExtrInfo_Cell(h, 0, 0, EXTRINFO_MAX)));
    Add_Extrem_Planes_Info(&t.m, 0, 2, &u.m, 0, 0, 1.0, 1.0, g, h);
    EXPECT_EQ(std::vector<float>({-2.0f, 2.0f * 1.35f}),
              Chain(Get_ExtrInfo_Cell(h, 0, 0, EXTRINFO_MAX)));

    // Flagged twins copy with factor 1, only for the blocks written.
    ExtrInfoGrid* k = Create_ExtrInfo(1, 2, 0);
    const int flags[1] = {1};
    Copy_Extrem_Planes_Masked_Info(&t.m, 0, 2, &u.m, 0, 0, flags, nullptr, g, k);
    EXPECT_EQ(Chain(Get_ExtrInfo_Cell(g, 0, 1, EXTRINFO_MAX)),
              Chain(Get_ExtrInfo_Cell(k, 0, 1, EXTRINFO_MAX)));
    Free_ExtrInfo(rows);
    Free_ExtrInfo(g);
    Free_ExtrInfo(h);
    Free_ExtrInfo(k);
}

// A state added into both planes with an entry per cell takes the entries that appending them
// one after the other takes (minimum, then maximum cell of each leading value, row by row): on
// a fresh pool, where the pool grows in the middle of a row, after entries given back to the
// free list, with one cell holding a chain before the first state, and for states too long to
// be scaled once. The values are those of the plain kernel, the chains name the entry of the
// factor used.
TEST(ErgMatrix, AddedStatesTakeTheEntriesOfAppendsOneAfterTheOther)
{
    for (int n : {16, 70}) {
        for (int before : {0, 1, 2}) {  // fresh, given back, one chain kept
            ExtrInfoGrid* g = Create_ExtrInfo(2, n, 0);
            ExtrInfoGrid* twin = Create_ExtrInfo(2, n, 0);
            const ExtrInfoEntry e1 = Entry(1), e2 = Entry(2);
            if (before)
                for (ExtrInfoGrid* x : {g, twin}) {
                    for (int k = 0; k < 5; ++k)
                        Append_ExtrInfo_Entry(&e2, Get_ExtrInfo_Cell(x, 1, 3, EXTRINFO_MAX));
                    if (before == 1)
                        Clear_ExtrInfo_Cell(Get_ExtrInfo_Cell(x, 1, 3, EXTRINFO_MAX));
                }
            Mat t(2, n, true), plain(2, n, true);
            for (int lc = 0; lc < 7; ++lc) {
                Mat src(2, n, false);
                for (size_t k = 0; k < src.v.size(); ++k)
                    src.v[k] = 0.5 * static_cast<double>((static_cast<int>(k) * 7 + lc * 3) % 5 - 2);
                Add_Extrem_From_Rows_Info(&src.m, 0, n, &t.m, 0, 0, 1.0, 1.35, &e1, &e2, g);
                Add_Extrem_From_Rows(&src.m, 0, n, &plain.m, 0, 0, 1.0, 1.35);
                for (int r = 0; r < 2; ++r)
                    for (int j = 0; j < n; ++j) {
                        const double v = src.v[static_cast<size_t>(r * n + j)];
                        const bool f2_high = 1.35 * v > 1.0 * v;
                        Append_ExtrInfo_Entry(f2_high ? &e1 : &e2,
                                              Get_ExtrInfo_Cell(twin, r, j, EXTRINFO_MIN));
                        Append_ExtrInfo_Entry(f2_high ? &e2 : &e1,
                                              Get_ExtrInfo_Cell(twin, r, j, EXTRINFO_MAX));
                    }
            }
            EXPECT_EQ(plain.v, t.v) << n << " " << before;
            EXPECT_EQ(twin->poolSize, g->poolSize) << n << " " << before;
            EXPECT_EQ(twin->longestChain, g->longestChain);
            EXPECT_EQ(Swap_Form_Without_Owner(twin), Swap_Form_Without_Owner(g)) << n << " " << before;
            Free_ExtrInfo(g);
            Free_ExtrInfo(twin);
        }
    }
}
