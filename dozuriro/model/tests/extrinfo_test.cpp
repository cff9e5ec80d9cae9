// Provenance grid: cell layout, pool growth, chain operations, source expansion, labels and the
// swap form.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "dozuriro/model/extrinfo.h"
#include "dozuriro/testing/extrinfo_form_test.h"
#include "juvlib/juv_heap.h"
#include "juvlib/juv_heap_test.h"
#include "dozuriro/model/loadcase.h"
#include "dozuriro/model/loadnchw.h"
#include "platform/msvcrt/zw_test_files.h"

namespace {

ExtrInfoEntry E(uint32_t kind, float f1, float f2, void* object = nullptr)
{
    return ExtrInfoEntry{kind, f1, f2, object, -1};
}

// (kind, factor1) of a cell's chain.
std::vector<std::pair<uint32_t, float>> Chain(const ExtrInfoCell* c)
{
    std::vector<std::pair<uint32_t, float>> out;
    int32_t i = c->first;
    for (int k = 0; k < c->count; ++k) {
        out.emplace_back(c->grid->pool[i].kind, c->grid->pool[i].factor1);
        i = c->grid->pool[i].next;
    }
    return out;
}

std::string Label(const ExtrInfoCell* cell, int flags = 0, const char* const* names = nullptr)
{
    char buf[1000];
    Format_ExtrInfo_Label(buf, sizeof buf, cell, flags, names);
    return buf;
}

// Model objects named in labels.
struct Model : testing::Test {
    Nachweis* proof = Create_Nachweis(0, 1, 1, "N", 0, nullptr);
    Extremierung* ex = Create_Extremierung(0, 2, 2, "E");
    Lastkollektiv* lk = Create_Lastkollektiv(0, 3, 3, "K");
    LastkollektivGruppe* gr = Create_LastkollektivGruppe(0, 4, 4, "G", 0, nullptr);
    Einwirkung* ew2 = Create_Einwirkung(1, 2, 1, 2, 2, "A", 0, nullptr);
    std::vector<Lastfall*> cases;
    ExtrInfoGrid* grid = Create_ExtrInfo(2, 1, 1);

    Lastfall* Lf(int id)
    {
        cases.push_back(Create_Lastfall(1, id, id, "L", 0, nullptr, nullptr, nullptr));
        return cases.back();
    }
    ExtrInfoCell* Cell() { return Get_ExtrInfo_PlainCell(grid, 0, 0); }
    void Add(uint32_t kind, float f1, float f2, void* object)
    {
        const ExtrInfoEntry e = E(kind, f1, f2, object);
        ASSERT_EQ(1, Append_ExtrInfo_Entry(&e, Cell()));
    }
    void TearDown() override
    {
        Free_ExtrInfo(grid);
        for (Lastfall* lf : cases)
            Free_Lastfall(lf);
        Free_Einwirkung(ew2);
        Free_LastkollektivGruppe(gr);
        Free_Lastkollektiv(lk);
        Free_Extremierung(ex);
        Free_Nachweis(proof);
    }
};

} // namespace

TEST(ExtrInfo, CellLayoutAndLookups)
{
    ExtrInfoGrid* empty = Create_ExtrInfo(0, 3, 2);
    ASSERT_NE(nullptr, empty);
    EXPECT_EQ(empty->cells, empty->freeCell);
    EXPECT_EQ(nullptr, Get_ExtrInfo_Cell(empty, 0, 0, EXTRINFO_MIN));
    EXPECT_EQ(nullptr, Get_ExtrInfo_PlainCell(empty, 0, 0));
    Free_ExtrInfo(empty);

    ExtrInfoGrid* g = Create_ExtrInfo(2, 3, -4);  // a negative count counts as 0
    ASSERT_NE(nullptr, g);
    EXPECT_EQ(6, g->cellsPerRow);
    EXPECT_EQ(g->cells + 6 + 1, Get_ExtrInfo_Cell(g, 1, 1, 2));  // any plane but 1: minimum
    EXPECT_EQ(g->cells + 6 + 3 + 2, Get_ExtrInfo_Cell2(g, 1, 2, EXTRINFO_MAX));
    EXPECT_EQ(nullptr, Get_ExtrInfo_Cell(g, 2, 0, EXTRINFO_MIN));
    EXPECT_EQ(nullptr, Get_ExtrInfo_Cell(g, 0, 3, EXTRINFO_MAX));
    EXPECT_EQ(nullptr, Get_ExtrInfo_PlainCell(g, 0, 0));
    Exit_ExtrInfo(g);
    EXPECT_EQ(0, Reset_ExtrInfo(g));
    EXPECT_EQ(nullptr, Get_ExtrInfo_Cell(g, 0, 0, EXTRINFO_MIN));
    JUV_FREE(g);

    ExtrInfoGrid plain;
    ASSERT_EQ(1, Init_ExtrInfo(1, 1, 2, &plain));
    EXPECT_EQ(plain.cells + 3, Get_ExtrInfo_PlainCell_B(&plain, 0, 1));
    Exit_ExtrInfo(&plain);
    EXPECT_EQ(0, Init_ExtrInfo(1, 1, 1, nullptr));
    // A grid whose cell count would pass the 32-bit limits is refused.
    EXPECT_EQ(nullptr, Create_ExtrInfo(0x40000000, 0x40000000, 0));
    EXPECT_EQ(nullptr, Create_ExtrInfo(0x10000, 0x10000, 0));
}

TEST(ExtrInfo, PoolGrowsInStepsAndResetReturnsEveryEntry)
{
    ExtrInfoGrid* g = Create_ExtrInfo(10, 1, 1);
    ExtrInfoCell* c = Get_ExtrInfo_Cell(g, 3, 0, EXTRINFO_MAX);
    const ExtrInfoEntry e = E(EXTRINFO_LASTFALL_TERM, 1, 1);
    EXPECT_EQ(0, g->poolSize);
    ASSERT_EQ(1, Append_ExtrInfo_Entry(&e, c));
    EXPECT_EQ(120, g->poolSize);
    for (int k = 1; k < 120; ++k)
        Append_ExtrInfo_Entry(&e, c);
    EXPECT_EQ(120, g->poolSize);
    ASSERT_EQ(1, Append_ExtrInfo_Entry(&e, Get_ExtrInfo_PlainCell(g, 9, 0)));
    EXPECT_EQ(240, g->poolSize);
    EXPECT_EQ(120, c->count);
    EXPECT_EQ(120, g->longestChain);

    ASSERT_EQ(1, Reset_ExtrInfo(g));
    EXPECT_EQ(0, c->count);
    EXPECT_EQ(0, g->longestChain);
    EXPECT_EQ(240, g->poolSize);
    EXPECT_EQ(240, g->freeCell->count);
    // The free cell itself takes no entries.
    EXPECT_EQ(0, Append_ExtrInfo_Entry(&e, g->freeCell));
    Free_ExtrInfo(g);
}

namespace {

// Word w (0 kind, 1 factor1, 2 factor2, 3 object, 4 next) of pool entry i in a swap form of a
// grid with the given cell count.
int32_t Swap_Word(const std::string& form, int cells, int i, int w)
{
    const size_t at = 4 + 16 * static_cast<size_t>(cells) + 4 + 20 * static_cast<size_t>(i) + 4 * w;
    uint32_t v = 0;
    for (int k = 3; k >= 0; --k)
        v = v << 8 | static_cast<unsigned char>(form.at(at + k));
    return static_cast<int32_t>(v);
}

std::string Swap_Form(const ExtrInfoGrid* g)
{
    File fp(std::tmpfile());
    EXPECT_EQ(1, Write_ExtrInfo(fp.get(), g));
    return All_Of(fp.get());
}

// One row, two plain cells: the pool grows by 2 x 1 + 100 = 102 entries. Cell a takes exactly
// one step (the free list runs empty with its last entry), b the first entry of the second step;
// a is emptied, so its chain 0..101 goes ahead of 103..203 and b's next two entries are 0 and 1.
// Returns the pool part of the swap form.
std::string Order_Run(ExtrInfoGrid* g)
{
    ExtrInfoCell* a = Get_ExtrInfo_PlainCell(g, 0, 0);
    ExtrInfoCell* b = Get_ExtrInfo_PlainCell(g, 0, 1);
    const ExtrInfoEntry ea = E(0x2000, 1, 1), eb = E(0x4000, 2, 1);
    for (int k = 0; k < 102; ++k)
        EXPECT_EQ(1, Append_ExtrInfo_Entry(&ea, a));
    EXPECT_EQ(102, g->poolSize);
    EXPECT_EQ(0, g->freeCell->count);
    EXPECT_EQ(1, Append_ExtrInfo_Entry(&eb, b));
    EXPECT_EQ(204, g->poolSize);
    const std::string grown = Swap_Form(g);
    EXPECT_EQ(-1, Swap_Word(grown, 3, 101, 4));    // a's last entry ends a's chain
    EXPECT_EQ(104, Swap_Word(grown, 3, 103, 4));   // never used: chained in order
    EXPECT_EQ(0, Swap_Word(grown, 3, 103, 0));     // and empty
    EXPECT_EQ(1, Clear_ExtrInfo_Cell(a));
    EXPECT_EQ(1, Append_ExtrInfo_Entry(&eb, b));
    EXPECT_EQ(1, Append_ExtrInfo_Entry(&eb, b));
    EXPECT_EQ(102, b->first);
    EXPECT_EQ(1, b->last);
    EXPECT_EQ(201, g->freeCell->count);
    EXPECT_EQ(2, g->freeCell->first);
    EXPECT_EQ(203, g->freeCell->last);
    const std::string form = Swap_Form(g);
    struct Expect {
        int index;
        int32_t kind, next;
    } expect[] = {{102, 0x4000, 0}, {0, 0x4000, 1},   {1, 0x4000, -1}, {2, 0x2000, 3},
                  {101, 0x2000, 103}, {150, 0, 151}, {203, 0, -1}};
    for (const Expect& x : expect) {
        EXPECT_EQ(x.kind, Swap_Word(form, 3, x.index, 0)) << x.index;
        EXPECT_EQ(x.next, Swap_Word(form, 3, x.index, 4)) << x.index;
    }
    // A reset chains every entry in order and keeps what the entries hold.
    EXPECT_EQ(1, Reset_ExtrInfo(g));
    EXPECT_EQ(1, Append_ExtrInfo_Entry(&ea, a));
    const std::string reset = Swap_Form(g);
    EXPECT_EQ(0, a->first);
    EXPECT_EQ(1, g->freeCell->first);
    EXPECT_EQ(-1, Swap_Word(reset, 3, 0, 4));
    EXPECT_EQ(0x4000, Swap_Word(reset, 3, 1, 0));
    EXPECT_EQ(2, Swap_Word(reset, 3, 1, 4));
    EXPECT_EQ(102, Swap_Word(reset, 3, 101, 4));
    return form.substr(4 + 16 * 3);
}

} // namespace

TEST(ExtrInfo, EntriesAreTakenInOrderFromFreshAndReusedBlocks)
{
    const int32_t blocks = JUVHeap_Test_Count();
    ExtrInfoGrid* keeper = Create_ExtrInfo(1, 0, 1);  // a live grid: released blocks are kept
    ExtrInfoGrid* first = Create_ExtrInfo(1, 0, 2);
    const std::string fresh = Order_Run(first);
    Free_ExtrInfo(first);
    // The next grid of the shape takes the block; its pool is empty all the same.
    ExtrInfoGrid* second = Create_ExtrInfo(1, 0, 2);
    EXPECT_EQ(0, second->poolSize);
    EXPECT_GE(second->capacity, 204);
    EXPECT_EQ(fresh, Order_Run(second));
    // A form of several chunks of records reads back as written.
    const ExtrInfoEntry e = E(0x2000, 1.5f, 1);
    for (int k = 0; k < 1000; ++k)
        ASSERT_EQ(1, Append_ExtrInfo_Entry(&e, Get_ExtrInfo_PlainCell(second, 0, k % 2)));
    const std::string big = Swap_Form(second);
    ASSERT_GT(big.size(), 2u * 8192);
    File in(Stream_Of(big));
    ASSERT_EQ(1, Read_ExtrInfo(in.get(), second));
    EXPECT_EQ(big, Swap_Form(second));
    Free_ExtrInfo(second);
    Free_ExtrInfo(keeper);
    EXPECT_EQ(blocks, JUVHeap_Test_Count());  // nothing kept once no grid lives
}

namespace {

// The chain of source appended entry by entry, factor1 scaled as a chain copy scales it.
void Append_One_By_One(const ExtrInfoCell* source, ExtrInfoCell* target, float factor)
{
    int32_t i = source->first;
    for (int32_t k = 0; k < source->count; ++k) {
        ExtrInfoEntry e = source->grid->pool[i];
        i = e.next;
        e.factor1 *= factor;
        e.next = -1;
        ASSERT_EQ(1, Append_ExtrInfo_Entry(&e, target));
    }
}

} // namespace

// Reserved entries are those the takes would come to: a fresh free list grows in the pool's
// steps without settling its untouched tail, and a list that starts with entries given back is
// left alone.
TEST(ExtrInfo, ReserveGrowsAFreshFreeListInTheStepsOfTheTakes)
{
    ExtrInfoGrid* g = Create_ExtrInfo(1, 0, 2);  // steps of 102 entries
    ExtrInfoGrid* twin = Create_ExtrInfo(1, 0, 2);
    const ExtrInfoEntry e = E(0x2000, 1.5f, 1);
    EXPECT_EQ(0, Reserve_ExtrInfo_Fresh(nullptr, 1));
    EXPECT_EQ(0, Reserve_ExtrInfo_Fresh(g, 0));
    ASSERT_EQ(1, Reserve_ExtrInfo_Fresh(g, 5));
    EXPECT_EQ(102, g->poolSize);
    EXPECT_EQ(0, g->freeCell->first);
    for (int k = 0; k < 100; ++k) {
        ASSERT_EQ(1, Append_ExtrInfo_Entry(&e, Get_ExtrInfo_PlainCell(g, 0, k % 2)));
        ASSERT_EQ(1, Append_ExtrInfo_Entry(&e, Get_ExtrInfo_PlainCell(twin, 0, k % 2)));
    }
    // 2 entries left: three steps give room for 210.
    ASSERT_EQ(1, Reserve_ExtrInfo_Fresh(g, 210));
    EXPECT_EQ(408, g->poolSize);
    EXPECT_EQ(308, g->freeCell->count);
    EXPECT_EQ(100, g->freeCell->first);
    EXPECT_EQ(407, g->freeCell->last);
    EXPECT_EQ(100, g->linked);
    for (int k = 0; k < 210; ++k) {
        ASSERT_EQ(1, Append_ExtrInfo_Entry(&e, Get_ExtrInfo_PlainCell(g, 0, k % 2)));
        ASSERT_EQ(1, Append_ExtrInfo_Entry(&e, Get_ExtrInfo_PlainCell(twin, 0, k % 2)));
    }
    EXPECT_EQ(twin->poolSize, g->poolSize);
    EXPECT_EQ(Swap_Form_Without_Owner(twin), Swap_Form_Without_Owner(g));

    // Entries given back head the free list: nothing is reserved.
    ASSERT_EQ(1, Clear_ExtrInfo_Cell(Get_ExtrInfo_PlainCell(g, 0, 0)));
    const std::string before = Swap_Form_Without_Owner(g);
    EXPECT_EQ(0, Reserve_ExtrInfo_Fresh(g, g->freeCell->count + 1));
    EXPECT_EQ(before, Swap_Form_Without_Owner(g));
    Free_ExtrInfo(g);
    Free_ExtrInfo(twin);
}

// A block reserved ahead holds the pool's growth without moving it and changes neither the pool
// nor what the appends come to.
TEST(ExtrInfo, BlockReservedAheadKeepsThePoolInPlaceAndItsContents)
{
    ExtrInfoGrid* g = Create_ExtrInfo(1, 0, 2);
    ExtrInfoGrid* twin = Create_ExtrInfo(1, 0, 2);
    const ExtrInfoEntry e = E(0x2000, 1.5f, 1);
    ExtrInfoGrid empty = {};
    EXPECT_EQ(0, Reserve_ExtrInfo_Block(nullptr, 10));
    EXPECT_EQ(0, Reserve_ExtrInfo_Block(&empty, 10));
    ASSERT_EQ(1, Reserve_ExtrInfo_Block(g, 1000));
    EXPECT_EQ(0, g->poolSize);
    EXPECT_EQ(0, g->freeCell->count);
    ASSERT_LE(1000, g->capacity);
    const ExtrInfoEntry* block = g->pool;
    for (int k = 0; k < 700; ++k) {
        ASSERT_EQ(1, Append_ExtrInfo_Entry(&e, Get_ExtrInfo_PlainCell(g, 0, k % 2)));
        ASSERT_EQ(1, Append_ExtrInfo_Entry(&e, Get_ExtrInfo_PlainCell(twin, 0, k % 2)));
    }
    EXPECT_EQ(block, g->pool);
    // A smaller reservation leaves the block alone.
    ASSERT_EQ(1, Reserve_ExtrInfo_Block(g, 10));
    EXPECT_EQ(block, g->pool);
    EXPECT_EQ(twin->poolSize, g->poolSize);
    EXPECT_EQ(Swap_Form_Without_Owner(twin), Swap_Form_Without_Owner(g));
    Free_ExtrInfo(g);
    Free_ExtrInfo(twin);
}

// A chain copied into a cell of another grid takes the target's entries as appending its entries
// one after the other does: from the untouched tail, across growths of the pool, and after
// entries given back to the free list; sets through a source entry likewise.
TEST(ExtrInfo, ChainsCopiedIntoAnotherGridTakeTheEntriesOfAppendsOneByOne)
{
    int objects[3];
    ExtrInfoGrid* source = Create_ExtrInfo(1, 0, 1);
    ExtrInfoCell* s = Get_ExtrInfo_PlainCell(source, 0, 0);
    for (int k = 0; k < 150; ++k) {
        const ExtrInfoEntry e = E(0x1000u << (k % 3), 0.25f * k, 1.0f + k % 2, &objects[k % 3]);
        ASSERT_EQ(1, Append_ExtrInfo_Entry(&e, s));
    }
    for (bool given_back : {false, true}) {
        ExtrInfoGrid* g = Create_ExtrInfo(3, 0, 2);  // steps of 106 entries
        ExtrInfoGrid* twin = Create_ExtrInfo(3, 0, 2);
        for (ExtrInfoGrid* x : {g, twin}) {
            const ExtrInfoEntry e = E(0x2000, 2, 1);
            for (int k = 0; k < 9; ++k)
                ASSERT_EQ(1, Append_ExtrInfo_Entry(&e, Get_ExtrInfo_PlainCell(x, 2, 1)));
            if (given_back) {
                ASSERT_EQ(1, Clear_ExtrInfo_Cell(Get_ExtrInfo_PlainCell(x, 2, 1)));
            }
        }
        ASSERT_EQ(1, Copy_ExtrInfo_Chain(s, Get_ExtrInfo_PlainCell(g, 0, 0), 0.5f));
        Append_One_By_One(s, Get_ExtrInfo_PlainCell(twin, 0, 0), 0.5f);
        ASSERT_EQ(1, Add_ExtrInfo_Chain(s, Get_ExtrInfo_PlainCell(g, 1, 1), 2.0f));
        Append_One_By_One(s, Get_ExtrInfo_PlainCell(twin, 1, 1), 2.0f);
        const ExtrInfoSource src{s, 0, 1, nullptr, nullptr, nullptr, nullptr};
        const ExtrInfoEntry quelle{EXTRINFO_QUELLE, 1.0f, 1.0f,
                                   const_cast<ExtrInfoSource*>(&src), -1};
        ASSERT_EQ(1, Set_ExtrInfo_Entry(&quelle, Get_ExtrInfo_PlainCell(g, 0, 0)));
        ASSERT_EQ(1, Clear_ExtrInfo_Cell(Get_ExtrInfo_PlainCell(twin, 0, 0)));
        Append_One_By_One(s, Get_ExtrInfo_PlainCell(twin, 0, 0), 1.0f);
        EXPECT_EQ(twin->poolSize, g->poolSize) << given_back;
        EXPECT_EQ(twin->longestChain, g->longestChain);
        EXPECT_EQ(Swap_Form_Without_Owner(twin), Swap_Form_Without_Owner(g)) << given_back;
        Free_ExtrInfo(g);
        Free_ExtrInfo(twin);
    }
    Free_ExtrInfo(source);
}

// The extreme chains of a one-row grid as the superposition leaves them: every state a run of
// one entry per cell, in cell order (minimum cells of columns 0, 1, then the maximum cells).
ExtrInfoGrid* Superposed(int states, int objects[2])
{
    ExtrInfoGrid* g = Create_ExtrInfo(1, 2, 0);
    for (int k = 0; k < states; ++k)
        for (int c = 0; c < 4; ++c) {
            const ExtrInfoEntry e = E(0x2000, 0.5f * k + c, 1.0f + c % 2, &objects[k % 2]);
            EXPECT_EQ(1, Append_ExtrInfo_Entry(&e, g->cells + c));
        }
    return g;
}

// (kind, factor1, factor2, object) of every entry of a chain.
std::vector<std::string> Entries(const ExtrInfoCell* c)
{
    std::vector<std::string> out;
    int32_t i = c->first;
    for (int k = 0; k < c->count; ++k) {
        const ExtrInfoEntry& e = c->grid->pool[i];
        void* const object = e.object;
        out.push_back(std::to_string(e.kind) + " " + std::to_string(e.factor1) + " " +
                      std::to_string(e.factor2) + " " +
                      std::to_string(reinterpret_cast<uintptr_t>(object)));
        i = e.next;
    }
    return out;
}

// A row's chains copied in one sweep are the chains of the copy cell by cell (factor applied,
// each ending the target's chain), into any row of a grid whose fresh entries start anywhere;
// the sweep refuses, changing nothing, where the source has entries outside the row's extreme
// cells, a target cell of the row has a chain, or the grids differ in extreme columns.
TEST(ExtrInfo, ExtremeRowCopiedInOneSweepHoldsTheChainsOfTheCellByCellCopy)
{
    int objects[2];
    ExtrInfoGrid* source = Superposed(5, objects);
    const struct {
        int32_t ahead;
        float factor;
    } cases[] = {{0, 2.0f}, {7, 2.0f}, {0, 1.0f}, {7, 1.0f}};
    for (const auto& c : cases) {
        const int32_t ahead = c.ahead;
        ExtrInfoGrid* swept = Create_ExtrInfo(3, 2, 1);
        ExtrInfoGrid* by_cell = Create_ExtrInfo(3, 2, 1);
        for (ExtrInfoGrid* g : {swept, by_cell}) {
            const ExtrInfoEntry e = E(0x4000, 3, 1);
            for (int32_t k = 0; k < ahead; ++k)
                ASSERT_EQ(1, Append_ExtrInfo_Entry(&e, Get_ExtrInfo_PlainCell(g, 0, 0)));
        }
        ASSERT_EQ(1, Fits_ExtrInfo_Extreme_Row(source, 0, swept, 2));
        ASSERT_EQ(1, Copy_ExtrInfo_Extreme_Row(source, 0, swept, 2, c.factor));
        for (int col = 0; col < 2; ++col)
            for (int plane : {EXTRINFO_MIN, EXTRINFO_MAX})
                ASSERT_EQ(1, Copy_ExtrInfo_Chain(Get_ExtrInfo_Cell(source, 0, col, plane),
                                                 Get_ExtrInfo_Cell(by_cell, 2, col, plane),
                                                 c.factor));
        for (int col = 0; col < 2; ++col)
            for (int plane : {EXTRINFO_MIN, EXTRINFO_MAX}) {
                const ExtrInfoCell* a = Get_ExtrInfo_Cell(swept, 2, col, plane);
                EXPECT_EQ(5, a->count);
                EXPECT_EQ(Entries(Get_ExtrInfo_Cell(by_cell, 2, col, plane)), Entries(a));
                EXPECT_EQ(-1, swept->pool[a->last].next);
            }
        // Hand values: the minimum cell of column 1 (cell 1) of state 3 has factor1 f x (1.5 + 1).
        EXPECT_EQ(c.factor * 2.5f, swept->pool[swept->pool[swept->pool[swept->pool[
                            Get_ExtrInfo_Cell(swept, 2, 1, EXTRINFO_MIN)->first].next].next]
                                        .next].factor1);
        EXPECT_EQ(by_cell->longestChain, swept->longestChain);
        EXPECT_EQ(ahead + 20, swept->linked);
        // The row now holds chains: a second sweep is refused.
        const std::string kept = Swap_Form_Without_Owner(swept);
        EXPECT_EQ(0, Fits_ExtrInfo_Extreme_Row(source, 0, swept, 2));
        EXPECT_EQ(0, Copy_ExtrInfo_Extreme_Row(source, 0, swept, 2, 1.0f));
        EXPECT_EQ(kept, Swap_Form_Without_Owner(swept));
        Free_ExtrInfo(swept);
        Free_ExtrInfo(by_cell);
    }
    // An entry outside the row's extreme cells, another shape of columns: refused.
    ExtrInfoGrid* with_plain = Create_ExtrInfo(1, 2, 1);
    const ExtrInfoEntry e = E(0x2000, 1, 1);
    ASSERT_EQ(1, Append_ExtrInfo_Entry(&e, Get_ExtrInfo_Cell(with_plain, 0, 0, EXTRINFO_MAX)));
    ASSERT_EQ(1, Append_ExtrInfo_Entry(&e, Get_ExtrInfo_PlainCell(with_plain, 0, 0)));
    ExtrInfoGrid* target = Create_ExtrInfo(1, 2, 0);
    ExtrInfoGrid* narrow = Create_ExtrInfo(1, 1, 0);
    EXPECT_EQ(0, Copy_ExtrInfo_Extreme_Row(with_plain, 0, target, 0, 1.0f));
    EXPECT_EQ(0, Copy_ExtrInfo_Extreme_Row(source, 0, narrow, 0, 1.0f));
    EXPECT_EQ(0, Copy_ExtrInfo_Extreme_Row(source, 0, source, 0, 1.0f));
    EXPECT_EQ(0, target->linked);
    EXPECT_EQ(0, narrow->linked);
    Free_ExtrInfo(narrow);
    Free_ExtrInfo(target);
    Free_ExtrInfo(with_plain);
    Free_ExtrInfo(source);
}

// A row's chains handed over keep every entry of the copy (factors as they are) without a copy:
// the target takes the source's block, the source the target's, with no chain left in it and
// every entry free. Refused, nothing changed, for a target with settled entries and for grids of
// other shapes.
TEST(ExtrInfo, ExtremeRowHandedOverHoldsTheChainsOfTheCopy)
{
    int objects[2];
    ExtrInfoGrid* source = Superposed(5, objects);
    ExtrInfoGrid* copied = Create_ExtrInfo(1, 2, 0);
    ASSERT_EQ(1, Copy_ExtrInfo_Extreme_Row(source, 0, copied, 0, 1.0f));
    ExtrInfoGrid* target = Create_ExtrInfo(1, 2, 0);
    const ExtrInfoEntry* block = source->pool;
    ASSERT_EQ(1, Move_ExtrInfo_Extreme_Row(source, 0, target, 0));
    EXPECT_EQ(block, target->pool);
    EXPECT_EQ(20, target->linked);
    EXPECT_EQ(5, target->longestChain);
    for (int col = 0; col < 2; ++col)
        for (int plane : {EXTRINFO_MIN, EXTRINFO_MAX}) {
            EXPECT_EQ(Entries(Get_ExtrInfo_Cell(copied, 0, col, plane)),
                      Entries(Get_ExtrInfo_Cell(target, 0, col, plane)));
            EXPECT_EQ(target, Get_ExtrInfo_Cell(target, 0, col, plane)->grid);
            EXPECT_EQ(0, Get_ExtrInfo_Cell(source, 0, col, plane)->count);
        }
    // Hand value: the third entry of the maximum cell of column 1 (cell 3) has factor1 0.5 x 2 + 3.
    const ExtrInfoCell* c3 = Get_ExtrInfo_Cell(target, 0, 1, EXTRINFO_MAX);
    EXPECT_EQ(4.0f, target->pool[target->pool[target->pool[c3->first].next].next].factor1);
    EXPECT_EQ(0, source->linked);
    EXPECT_EQ(source->poolSize, source->freeCell->count);
    // Both grids go on: the target's chains grow, the source takes entries anew.
    const ExtrInfoEntry e = E(0x4000, 7, 1);
    ASSERT_EQ(1, Append_ExtrInfo_Entry(&e, Get_ExtrInfo_Cell(target, 0, 0, EXTRINFO_MIN)));
    ASSERT_EQ(1, Append_ExtrInfo_Entry(&e, Get_ExtrInfo_Cell(source, 0, 0, EXTRINFO_MIN)));
    EXPECT_EQ(6, Get_ExtrInfo_Cell(target, 0, 0, EXTRINFO_MIN)->count);
    EXPECT_EQ(1, source->linked);
    // The target now has settled entries; other rows or plain columns: refused.
    ExtrInfoGrid* other_rows = Create_ExtrInfo(3, 2, 0);
    ExtrInfoGrid* other_plain = Create_ExtrInfo(1, 2, 1);
    for (ExtrInfoGrid* to : {target, other_rows, other_plain, static_cast<ExtrInfoGrid*>(nullptr)}) {
        ExtrInfoGrid* from = Superposed(2, objects);
        const std::string kept = Swap_Form_Without_Owner(from);
        EXPECT_EQ(0, Move_ExtrInfo_Extreme_Row(from, 0, to, 0));
        EXPECT_EQ(kept, Swap_Form_Without_Owner(from));
        Free_ExtrInfo(from);
    }
    for (ExtrInfoGrid* g : {other_rows, other_plain}) {
        EXPECT_EQ(0, g->linked);
        Free_ExtrInfo(g);
    }
    for (ExtrInfoGrid* g : {target, copied, source})
        Free_ExtrInfo(g);
}

// While a hold is on, the block of the last grid released is kept for the next grid of its shape;
// the end of the hold frees it where no grid lives, and without a hold nothing outlives the grids.
TEST(ExtrInfo, HeldSparesOutliveTheLastGridUntilTheHoldEnds)
{
    const int32_t blocks = JUVHeap_Test_Count();
    const ExtrInfoEntry e = E(0x2000, 1, 1);
    Hold_ExtrInfo_Spares(1);
    Hold_ExtrInfo_Spares(1);  // holds nest
    ExtrInfoGrid* first = Create_ExtrInfo(2, 1, 1);
    ASSERT_EQ(1, Append_ExtrInfo_Entry(&e, Get_ExtrInfo_PlainCell(first, 1, 0)));
    const ExtrInfoEntry* block = first->pool;
    const int32_t capacity = first->capacity;
    Free_ExtrInfo(first);
    EXPECT_LT(blocks, JUVHeap_Test_Count());
    ExtrInfoGrid* other_shape = Create_ExtrInfo(2, 1, 2);
    EXPECT_EQ(nullptr, other_shape->pool);
    ExtrInfoGrid* second = Create_ExtrInfo(2, 1, 1);
    EXPECT_EQ(block, second->pool);
    EXPECT_EQ(capacity, second->capacity);
    EXPECT_EQ(0, second->poolSize);
    Free_ExtrInfo(other_shape);
    Free_ExtrInfo(second);
    Hold_ExtrInfo_Spares(0);
    EXPECT_LT(blocks, JUVHeap_Test_Count());  // the outer hold is still on
    Hold_ExtrInfo_Spares(0);
    EXPECT_EQ(blocks, JUVHeap_Test_Count());
    Hold_ExtrInfo_Spares(0);  // no hold left: nothing happens
    ExtrInfoGrid* third = Create_ExtrInfo(2, 1, 1);
    ASSERT_EQ(1, Append_ExtrInfo_Entry(&e, Get_ExtrInfo_PlainCell(third, 0, 0)));
    Free_ExtrInfo(third);
    EXPECT_EQ(blocks, JUVHeap_Test_Count());
}

// A plain chain of one entry per object of order through the swap form and back: each entry
// keeps its object, and the form written again is the same. Returns the form.
std::string Objects_Round_Trip(const std::vector<void*>& order)
{
    ExtrInfoGrid* g = Create_ExtrInfo(1, 0, 1);
    ExtrInfoCell* c = Get_ExtrInfo_PlainCell(g, 0, 0);
    for (void* o : order) {
        const ExtrInfoEntry e = E(0x2000, 1, 1, o);
        EXPECT_EQ(1, Append_ExtrInfo_Entry(&e, c));
    }
    const std::string form = Swap_Form(g);
    File in(Stream_Of(form));
    EXPECT_EQ(1, Read_ExtrInfo(in.get(), g));
    int32_t i = c->first;
    for (void* o : order) {
        void* const object = g->pool[i].object;
        EXPECT_EQ(o, object);
        i = g->pool[i].next;
    }
    EXPECT_EQ(form, Swap_Form(g));
    Free_ExtrInfo(g);
    return form;
}

// Neighbouring entries of other objects each keep their own token in the swap form, also where
// the order of the objects repeats and then changes (a token is found by the one before it).
TEST(ExtrInfo, SwapFormKeepsTheObjectOfEveryEntry)
{
    int objects[3];
    const std::string form = Objects_Round_Trip(
        {&objects[0], &objects[0], nullptr, &objects[1], &objects[0], nullptr});
    EXPECT_EQ(Swap_Word(form, 2, 0, 3), Swap_Word(form, 2, 1, 3));
    EXPECT_EQ(0, Swap_Word(form, 2, 2, 3));
    EXPECT_NE(Swap_Word(form, 2, 1, 3), Swap_Word(form, 2, 3, 3));
    EXPECT_EQ(Swap_Word(form, 2, 0, 3), Swap_Word(form, 2, 4, 3));
    EXPECT_EQ(0, Swap_Word(form, 2, 5, 3));
    const std::string again = Objects_Round_Trip(
        {&objects[0], &objects[1], &objects[2], &objects[0], &objects[1], &objects[2],
         &objects[0], &objects[2], &objects[1], nullptr, &objects[1], &objects[0]});
    EXPECT_EQ(Swap_Word(again, 2, 0, 3), Swap_Word(again, 2, 3, 3));
    EXPECT_EQ(Swap_Word(again, 2, 1, 3), Swap_Word(again, 2, 8, 3));
    EXPECT_EQ(Swap_Word(again, 2, 2, 3), Swap_Word(again, 2, 7, 3));
    EXPECT_NE(Swap_Word(again, 2, 1, 3), Swap_Word(again, 2, 2, 3));
    EXPECT_EQ(0, Swap_Word(again, 2, 9, 3));
    EXPECT_EQ(Swap_Word(again, 2, 0, 3), Swap_Word(again, 2, 11, 3));
}

TEST(ExtrInfo, ChainOperations)
{
    ExtrInfoGrid* g = Create_ExtrInfo(1, 1, 1);
    ExtrInfoGrid* other = Create_ExtrInfo(1, 0, 1);
    ExtrInfoCell* a = Get_ExtrInfo_Cell(g, 0, 0, EXTRINFO_MIN);
    ExtrInfoCell* b = Get_ExtrInfo_Cell(g, 0, 0, EXTRINFO_MAX);
    ExtrInfoCell* far = Get_ExtrInfo_PlainCell(other, 0, 0);
    const ExtrInfoEntry e1 = E(0x2000, 1, 1), e2 = E(0x4000, 2, 1), e3 = E(0x1000, 3, 1);
    Append_ExtrInfo_Entry(&e2, a);
    Prepend_ExtrInfo_Entry(&e1, a);
    Append_ExtrInfo_Entry(&e3, a);
    using V = std::vector<std::pair<uint32_t, float>>;
    EXPECT_EQ(V({{0x2000, 1}, {0x4000, 2}, {0x1000, 3}}), Chain(a));

    // A chain reference appends the chain, factor1 scaled; across grids too.
    const ExtrInfoEntry ref{EXTRINFO_KETTE, 2.0f, 0.0f, a, -1};
    ASSERT_EQ(1, Append_ExtrInfo_Entry(&ref, far));
    EXPECT_EQ(V({{0x2000, 2}, {0x4000, 4}, {0x1000, 6}}), Chain(far));
    ASSERT_EQ(1, Copy_ExtrInfo_Chain(far, b, 0.5f));
    EXPECT_EQ(Chain(a), Chain(b));
    ASSERT_EQ(1, Add_ExtrInfo_Chain(a, a, 10.0f));  // its own chain, appended once
    EXPECT_EQ(6, a->count);
    EXPECT_EQ(30.0f, Chain(a)[5].second);

    // An empty source appends nothing and succeeds.
    ExtrInfoCell* empty = Get_ExtrInfo_PlainCell(g, 0, 0);
    const ExtrInfoEntry none{EXTRINFO_KETTE, 1.0f, 1.0f, empty, -1};
    EXPECT_EQ(1, Append_ExtrInfo_Entry(&none, b));
    EXPECT_EQ(1, Add_ExtrInfo_Chain(empty, b, 1.0f));
    EXPECT_EQ(3, b->count);

    // Set empties first; cleared entries go back to the free list and are reused.
    const int32_t pool = g->poolSize;
    const int32_t free_before = g->freeCell->count;
    ASSERT_EQ(1, Set_ExtrInfo_Entry(&e3, a));
    EXPECT_EQ(V({{0x1000, 3}}), Chain(a));
    EXPECT_EQ(free_before + 5, g->freeCell->count);
    ASSERT_EQ(1, Clear_ExtrInfo_Cell(b));
    EXPECT_EQ(0, b->count);
    EXPECT_EQ(-1, b->first);
    EXPECT_EQ(pool, g->poolSize);
    EXPECT_EQ(0, Set_ExtrInfo_Entry(nullptr, a));
    EXPECT_EQ(0, Clear_ExtrInfo_Cell(nullptr));
    EXPECT_EQ(1, a->count);
    Free_ExtrInfo(g);
    Free_ExtrInfo(other);
}

// Exchanged grids keep their chains, each cell names the grid that now holds it, and appends
// go to that grid's pool; grids of another shape are refused.
TEST(ExtrInfo, SwapExchangesChainsAndOwners)
{
    ExtrInfoGrid* a = Create_ExtrInfo(2, 2, 0);
    ExtrInfoGrid* b = Create_ExtrInfo(2, 2, 0);
    ExtrInfoGrid* other = Create_ExtrInfo(2, 1, 0);
    const ExtrInfoEntry e1 = E(0x2000, 1, 1), e2 = E(0x4000, 2, 1), e3 = E(0x1000, 3, 1);
    Append_ExtrInfo_Entry(&e1, Get_ExtrInfo_Cell(a, 1, 1, EXTRINFO_MAX));
    Append_ExtrInfo_Entry(&e2, Get_ExtrInfo_Cell(a, 1, 1, EXTRINFO_MAX));
    Append_ExtrInfo_Entry(&e3, Get_ExtrInfo_Cell(b, 0, 0, EXTRINFO_MIN));
    const int32_t pool_a = a->poolSize;
    EXPECT_EQ(0, Swap_ExtrInfo(a, other));
    EXPECT_EQ(0, Swap_ExtrInfo(a, nullptr));
    EXPECT_EQ(pool_a, a->poolSize);
    ASSERT_EQ(1, Swap_ExtrInfo(a, b));
    using V = std::vector<std::pair<uint32_t, float>>;
    EXPECT_EQ(V({{0x2000, 1}, {0x4000, 2}}), Chain(Get_ExtrInfo_Cell(b, 1, 1, EXTRINFO_MAX)));
    EXPECT_EQ(V({{0x1000, 3}}), Chain(Get_ExtrInfo_Cell(a, 0, 0, EXTRINFO_MIN)));
    EXPECT_EQ(0, Get_ExtrInfo_Cell(a, 1, 1, EXTRINFO_MAX)->count);
    EXPECT_EQ(pool_a, b->poolSize);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c)
            for (int plane : {EXTRINFO_MIN, EXTRINFO_MAX}) {
                EXPECT_EQ(a, Get_ExtrInfo_Cell(a, r, c, plane)->grid);
                EXPECT_EQ(b, Get_ExtrInfo_Cell(b, r, c, plane)->grid);
            }
    EXPECT_EQ(a, a->freeCell->grid);
    EXPECT_EQ(b, b->freeCell->grid);
    ASSERT_EQ(1, Append_ExtrInfo_Entry(&e3, Get_ExtrInfo_Cell(b, 1, 1, EXTRINFO_MAX)));
    EXPECT_EQ(V({{0x2000, 1}, {0x4000, 2}, {0x1000, 3}}),
              Chain(Get_ExtrInfo_Cell(b, 1, 1, EXTRINFO_MAX)));
    Free_ExtrInfo(a);
    Free_ExtrInfo(b);
    Free_ExtrInfo(other);
}

TEST_F(Model, SourceExpansion)
{
    Add_Lastkollektiv_Eintrag(lk, NW_EINTRAG_LASTFALL, Lf(7), 1.35, 1.0);
    Add_Lastkollektiv_Eintrag(lk, NW_EINTRAG_EINWIRKUNG, ew2, 1.5, 0.7);
    using V = std::vector<std::pair<uint32_t, float>>;

    // Terms only: neither group nor collective entry beside the collective.
    ExtrInfoSource s{nullptr, 1, 0, lk, nullptr, gr, nullptr};
    const ExtrInfoEntry terms{0x68000000, 1.0f, 1.0f, &s, -1};
    ASSERT_EQ(1, Append_ExtrInfo_Entry(&terms, Cell()));
    EXPECT_EQ(V({{0x2000, 1.35f}, {0x4000, 1.5f}}), Chain(Cell()));

    // Everything, then the detail cell's chain scaled by the composite's factor1; the collective
    // entry carries the factors of the entry made before it.
    ExtrInfoCell* detail = Get_ExtrInfo_PlainCell(grid, 1, 0);
    const ExtrInfoEntry d = E(0x2000, 2.0f, 1.0f, Lf(9));
    Append_ExtrInfo_Entry(&d, detail);
    ExtrInfoCell* target = Get_ExtrInfo_Cell(grid, 1, 0, EXTRINFO_MAX);
    ExtrInfoSource all{detail, 5, 0, lk, ex, gr, proof};
    const ExtrInfoEntry full{0x60000000, 3.0f, 1.0f, &all, -1};
    ASSERT_EQ(1, Append_ExtrInfo_Entry(&full, target));
    EXPECT_EQ(V({{0x8000, 1},
                 {0x10000, 5},
                 {0x40000, 5},
                 {0x20000, 5},
                 {0x2000, 1.35f},
                 {0x4000, 1.5f},
                 {0x2000, 6}}),
              Chain(target));
    int32_t at = target->first;
    for (int k = 0; k < 3; ++k)
        at = grid->pool[at].next;
    EXPECT_EQ(0.0f, grid->pool[at].factor2);  // the group entry's selector

    ExtrInfoCell* parts = Get_ExtrInfo_Cell(grid, 1, 0, EXTRINFO_MIN);
    ASSERT_EQ(1, Add_ExtrInfo_Source(nullptr, ex, lk, gr, 0, 0, 0x08000000, parts));
    EXPECT_EQ(V({{0x10000, 0}}), Chain(parts));
    ASSERT_EQ(1, Add_ExtrInfo_Lastkollektiv(lk, parts, 2.0f));
    EXPECT_EQ(V({{0x10000, 0}, {0x2000, 2.7f}, {0x4000, 3.0f}}), Chain(parts));
}

TEST_F(Model, LabelText)
{
    Add(EXTRINFO_LASTKOLLEKTIV, 1, 1, lk);
    Add(0x2000, 1.35f, 1.0f, Lf(7));
    Add(0x2000 | 0x3, 1.35f, 1.0f, Lf(8));
    Add(0x4000, 1.5f, 0.7f, ew2);
    EXPECT_EQ("Lk3:1.35*(Lf7+Lf8)+0.7*1.5*Ew2", Label(Cell()));
    EXPECT_EQ("1.35*(Lf7+Lf8)+0.7*1.5*Ew2", Label(Cell(), EXTRINFO_OHNE_LASTKOLLEKTIV));

    struct Term {
        uint32_t kind;
        float f1, f2;
        int id;  // load case id; 0: the action, -1: no object
    };
    struct Case {
        std::vector<Term> terms;
        const char* label;
    } cases_[] = {
        {{{0x2000, 1, 1, 1}, {0x2000, 1, 1, 2}}, "Lf1+Lf2"},
        {{{0x2000, 1, 1, 1}, {0x2000, 0.5f, 0, 2}, {0x2000, 1, 1, 3}}, "Lf1+Lf3"},
        {{{0x2000, 0.5f, 0, 2}, {0x2000, 2, 1, 3}}, "2*Lf3"},
        {{{0x2000, 1.125f, 2, 50003}, {0x4000, 1, 1, 0}}, "2*1.125*Ip3+Ew2"},
        {{{0x1000, 1, 0.9f, 0}, {0x800, 1, 1, 0}, {0x2000, 1, 1, -1}}, "0.9*Lk2+??+??"},
        {{{0x2000, 2, 1, 1}, {0x2000, 2, 1, 2}}, "2*(Lf1+Lf2)"},
    };
    for (const Case& c : cases_) {
        Clear_ExtrInfo_Cell(Cell());
        for (const Term& t : c.terms) {
            void* object = t.id > 0 ? static_cast<void*>(Lf(t.id))
                                    : (t.id == 0 ? static_cast<void*>(ew2) : nullptr);
            Add(t.kind, t.f1, t.f2, object);
        }
        EXPECT_EQ(c.label, Label(Cell())) << c.label;
    }
}

TEST_F(Model, LabelPiecesFlagsAndNames)
{
    Extremierung* sub = Create_Extremierung(0, 7, 7, "S");
    ASSERT_EQ(1, Add_Sub_Extremierung(ex, sub));
    Add(EXTRINFO_NACHWEIS, 1, 1, proof);
    Add(EXTRINFO_EXTREMIERUNG, 1, 1, sub);
    Add(EXTRINFO_GRUPPE, 1, -1, gr);
    Add(EXTRINFO_GRUPPE, 0, 0, gr);
    Add(EXTRINFO_EXTREMIERUNG, 0, 0, nullptr);
    Add(0x2000, 1, 1, Lf(5));
    const char* names[] = {"My", "Mz"};
    EXPECT_EQ("Nw1:Ex2/7:Gr4[2]:Gr4:Lf5", Label(Cell()));
    EXPECT_EQ("Nw1:Ex2/7[max Mz]:Gr4[2]:Gr4[min My]:Lf5",
              Label(Cell(), EXTRINFO_MIT_NAMEN, names));
    EXPECT_EQ("Nw1:Ex2/7:Gr4[2]:Gr4:Lf5", Label(Cell(), EXTRINFO_MIT_NAMEN));  // no names
    EXPECT_EQ("Lf5", Label(Cell(), EXTRINFO_OHNE_NACHWEIS | EXTRINFO_OHNE_EXTREMIERUNG |
                                       EXTRINFO_OHNE_GRUPPE));
}

// Ids are written as "%d" writes them: zero, one digit, negative, the extremes (an id above
// the imperfection offset as an imperfection).
TEST_F(Model, LabelWritesIdsAsDecimals)
{
    for (int id : {0, 9, 10, -7, 2147483647, -2147483647 - 1})
        Add(0x2000, 1, 1, Lf(id));
    EXPECT_EQ("Lf0+Lf9+Lf10+Lf-7+Ip2147433647+Lf-2147483648", Label(Cell()));
}

TEST_F(Model, LabelCutsAndFailures)
{
    for (int id : {111, 222, 333, 444, 555})  // "Lf111+Lf222+...": 29 characters
        Add(0x2000, 1, 1, Lf(id));
    struct Case {
        int size;
        const char* text;
        int result;
    } cuts[] = {{30, "Lf111+Lf222+Lf333+Lf444+Lf555", 29},
                {29, "Lf111+Lf222+Lf333+Lf444+L...", 28},
                {8, "Lf11...", 7},
                {4, "...", 3},
                {3, "..", 2},
                {2, ".", 1},
                {1, "", 0}};
    for (const Case& c : cuts) {
        char buf[40];
        EXPECT_EQ(c.result, Format_ExtrInfo_Label(buf, c.size, Cell(), 0, nullptr)) << c.size;
        EXPECT_STREQ(c.text, buf);
    }
    char buf[8] = "x";
    EXPECT_EQ(0, Format_ExtrInfo_Label(buf, 8, Get_ExtrInfo_PlainCell(grid, 1, 0), 0, nullptr));
    EXPECT_STREQ("", buf);
    EXPECT_EQ(-1, Format_ExtrInfo_Label(buf, 8, nullptr, 0, nullptr));
    EXPECT_EQ(-1, Format_ExtrInfo_Label(nullptr, 8, Cell(), 0, nullptr));
    EXPECT_EQ(-1, Format_ExtrInfo_Label(buf, 0, Cell(), 0, nullptr));
    // A chain leaving the pool fails the label, also beyond what the buffer holds (there the
    // chain is only followed), and ends it with what was written.
    const int32_t zweiter = grid->pool[Cell()->first].next;
    const int32_t vierter = grid->pool[grid->pool[zweiter].next].next;
    grid->pool[vierter].next = 5000;
    EXPECT_EQ(-1, Format_ExtrInfo_Label(buf, 8, Cell(), 0, nullptr));
    EXPECT_STREQ("Lf11...", buf);
    grid->pool[zweiter].next = 5000;
    char part[40];
    EXPECT_EQ(-1, Format_ExtrInfo_Label(part, sizeof part, Cell(), 0, nullptr));
    EXPECT_STREQ("Lf111+Lf222", part);
}

TEST_F(Model, PrintBreaksBeforePlus)
{
    Add(0x2000, 1.35f, 1, Lf(1));
    Add(0x2000, 1.5f, 1, Lf(2));
    Add(0x2000, 0.9f, 1, Lf(3));
    struct Case {
        const char* prefix;
        int first;
        int cont;
        char fill;
        const char* out;
    } cases_[] = {
        {"> ", 10, 10, 0, "> 1.35*Lf1\n  +1.5*Lf2\n  +0.9*Lf3"},
        {"> ", 12, 12, '.', "> 1.35*Lf1....\n  +1.5*Lf2....\n  +0.9*Lf3"},
        {"> ", 10, 0, 0, "> 1.35*Lf1"},
        {"> ", 0, 30, 0, "> \n  1.35*Lf1+1.5*Lf2+0.9*Lf3"},
        {"> ", 0, 0, 0, "> "},
        {nullptr, 5, 5, 0, "1.35*\nLf1\n+1.5*\nLf2\n+0.9*\nLf3"},
    };
    for (const Case& c : cases_) {
        File fp(std::tmpfile());
        ASSERT_EQ(1, Print_ExtrInfo_Label(fp.get(), Cell(), 0, c.prefix, c.first,
                                          c.prefix ? "  " : nullptr, c.cont, c.fill, nullptr));
        EXPECT_EQ(c.out, All_Of(fp.get())) << c.first << "/" << c.cont;
    }
    // An empty cell, or a label whose pieces are all left out, writes nothing, not the prefix.
    ExtrInfoCell* only_proof = Get_ExtrInfo_PlainCell(grid, 1, 0);
    const ExtrInfoEntry nw = E(EXTRINFO_NACHWEIS, 1, 1, proof);
    File fp(std::tmpfile());
    EXPECT_EQ(1, Print_ExtrInfo_Label(fp.get(), Get_ExtrInfo_Cell(grid, 1, 0, EXTRINFO_MIN), 0,
                                      "> ", 10, "  ", 10, 0, nullptr));
    Append_ExtrInfo_Entry(&nw, only_proof);
    EXPECT_EQ(1, Print_ExtrInfo_Label(fp.get(), only_proof, EXTRINFO_OHNE_NACHWEIS, "> ", 10,
                                      "  ", 10, 0, nullptr));
    EXPECT_EQ("", All_Of(fp.get()));
    EXPECT_EQ(0, Print_ExtrInfo_Label(nullptr, Cell(), 0, "> ", 10, "  ", 10, 0, nullptr));
    EXPECT_EQ(0, Print_ExtrInfo_Label(fp.get(), nullptr, 0, "> ", 10, "  ", 10, 0, nullptr));
}

TEST_F(Model, SwapFormRestoresTheGrid)
{
    Add(EXTRINFO_LASTKOLLEKTIV, 1, 1, lk);
    Add(0x2000, 1.35f, 1.0f, Lf(7));
    ExtrInfoCell* max = Get_ExtrInfo_Cell(grid, 1, 0, EXTRINFO_MAX);
    const ExtrInfoEntry e = E(0x4000, 1.5f, 0.7f, ew2);
    Append_ExtrInfo_Entry(&e, max);
    Clear_ExtrInfo_Cell(Cell());
    Add(EXTRINFO_LASTKOLLEKTIV, 1, 1, lk);
    Add(0x2000, 1.35f, 1.0f, cases.back());
    const std::string label = Label(Cell());
    const int32_t pool = grid->poolSize;

    FILE* fp = std::tmpfile();
    ASSERT_EQ(1, Write_ExtrInfo(fp, grid));
    EXPECT_EQ(4 + 16 * (2 * 3 + 1) + 4 + 20 * pool, std::ftell(fp));

    // Back into the grid after other work: chains, labels and the free list as written.
    Reset_ExtrInfo(grid);
    Append_ExtrInfo_Entry(&e, Get_ExtrInfo_Cell(grid, 0, 0, EXTRINFO_MIN));
    std::rewind(fp);
    ASSERT_EQ(1, Read_ExtrInfo(fp, grid));
    EXPECT_EQ(label, Label(Cell()));
    EXPECT_EQ("0.7*1.5*Ew2", Label(max));
    EXPECT_EQ(0, Get_ExtrInfo_Cell(grid, 0, 0, EXTRINFO_MIN)->count);
    EXPECT_EQ(pool - 3, grid->freeCell->count);
    EXPECT_EQ(grid, Cell()->grid);

    // A receiving pool larger than the stored one keeps its tail on the free list.
    for (int k = 0; k < pool + 1; ++k)
        Append_ExtrInfo_Entry(&e, Get_ExtrInfo_PlainCell(grid, 1, 0));
    const int32_t bigger = grid->poolSize;
    ASSERT_GT(bigger, pool);
    std::rewind(fp);
    ASSERT_EQ(1, Read_ExtrInfo(fp, grid));
    EXPECT_EQ(bigger - 3, grid->freeCell->count);
    for (int k = 0; k < bigger - 3; ++k)
        ASSERT_EQ(1, Append_ExtrInfo_Entry(&e, Get_ExtrInfo_PlainCell(grid, 1, 0)));
    EXPECT_EQ(bigger, grid->poolSize);
    EXPECT_EQ(label, Label(Cell()));

    // A pool smaller than the stored one grows to it.
    ExtrInfoGrid* fresh = Create_ExtrInfo(2, 1, 1);
    std::rewind(fp);
    ASSERT_EQ(1, Read_ExtrInfo(fp, fresh));
    EXPECT_EQ(pool, fresh->poolSize);
    EXPECT_EQ("0.7*1.5*Ew2", Label(Get_ExtrInfo_Cell(fresh, 1, 0, EXTRINFO_MAX)));
    Free_ExtrInfo(fresh);

    // Other dimensions fail and leave the grid reset.
    ExtrInfoGrid* other = Create_ExtrInfo(3, 1, 1);
    Append_ExtrInfo_Entry(&e, Get_ExtrInfo_PlainCell(other, 0, 0));
    std::rewind(fp);
    EXPECT_EQ(0, Read_ExtrInfo(fp, other));
    EXPECT_EQ(0, Get_ExtrInfo_PlainCell(other, 0, 0)->count);
    EXPECT_EQ(other->poolSize, other->freeCell->count);
    Free_ExtrInfo(other);
    std::fclose(fp);
}

// Chains of one entry: a cell whose last names another chain's end is refused, though that end
// closes a chain and the counts add up to the pool.
TEST_F(Model, SwapFormRefusesAOneEntryChainEndingElsewhere)
{
    Add(0x2000, 1.35f, 1.0f, Lf(7));
    const ExtrInfoEntry e = E(0x4000, 1.5f, 0.7f, Lf(8));
    ASSERT_EQ(1, Append_ExtrInfo_Entry(&e, Get_ExtrInfo_Cell(grid, 1, 0, EXTRINFO_MAX)));
    File out(std::tmpfile());
    ASSERT_EQ(1, Write_ExtrInfo(out.get(), grid));
    const std::string good = All_Of(out.get());
    File same(Stream_Of(good));
    ASSERT_EQ(1, Read_ExtrInfo(same.get(), grid));
    EXPECT_EQ(1, Cell()->count);

    auto get32 = [](const std::string& s, size_t at) {
        uint32_t v = 0;
        for (int k = 0; k < 4; ++k)
            v |= static_cast<uint32_t>(static_cast<unsigned char>(s[at + k])) << (8 * k);
        return static_cast<int32_t>(v);
    };
    std::string bad = good;
    int damaged = 0;
    for (size_t c = 0; c < 7; ++c) {
        const size_t at = 4 + 16 * c;
        if (get32(bad, at) != 1) continue;
        const int32_t other = get32(bad, at + 4) == 0 ? 1 : 0;
        for (int k = 0; k < 4; ++k)
            bad[at + 8 + k] = static_cast<char>((static_cast<uint32_t>(other) >> (8 * k)) & 0xff);
        ++damaged;
        break;
    }
    ASSERT_EQ(1, damaged);
    File in(Stream_Of(bad));
    EXPECT_EQ(0, Read_ExtrInfo(in.get(), grid));
    EXPECT_EQ(0, Cell()->count);
    EXPECT_EQ(grid->poolSize, grid->freeCell->count);
}

TEST_F(Model, SwapFormRefusesDamagedData)
{
    Add(0x2000, 1.35f, 1.0f, Lf(7));
    Add(0x2000, 1.5f, 1.0f, Lf(8));
    File out(std::tmpfile());
    ASSERT_EQ(1, Write_ExtrInfo(out.get(), grid));
    const std::string good = All_Of(out.get());
    const long cells = 4 + 16 * 7;

    auto put32 = [](std::string& s, size_t at, int32_t v) {
        for (int k = 0; k < 4; ++k)
            s[at + k] = static_cast<char>((static_cast<uint32_t>(v) >> (8 * k)) & 0xff);
    };
    struct Case {
        const char* what;
        size_t at;  // 0: cut the file short
        int32_t value;
    } cases_[] = {
        {"short", 0, 0},
        {"cell count", 0 + 1, -1},
        {"chain count", 4 + 16 * 2, 3},
        {"chain end", 4 + 16 * 2 + 8, 99},
        {"entry next", static_cast<size_t>(cells + 4 + 16), 7000},
        {"object", static_cast<size_t>(cells + 4 + 12), 0x7fffffff},
        {"pool size", static_cast<size_t>(cells), -2},
    };
    for (const Case& c : cases_) {
        std::string bad = good;
        if (c.at == 0)
            bad.resize(bad.size() - 3);
        else
            put32(bad, c.at == 1 ? 0 : c.at, c.value);
        File in(Stream_Of(bad));
        EXPECT_EQ(0, Read_ExtrInfo(in.get(), grid)) << c.what;
        EXPECT_EQ(0, Cell()->count) << c.what;
        EXPECT_EQ(grid->poolSize, grid->freeCell->count) << c.what;
    }
}
