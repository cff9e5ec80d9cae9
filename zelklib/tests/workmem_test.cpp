// Tests of the work blocks: the ten slots, offsets from the base array, the memory budget, and
// the search for the largest block that fits.
#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "zelklib/zelk_workmem.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

class WorkBlocks : public testing::Test {
protected:
    void SetUp() override {
        unsetenv("ZELKMEM");
        Reset_Work_Blocks_For_Test();
    }
    void TearDown() override {
        Reset_Work_Blocks_For_Test();
        unsetenv("ZELKMEM");
    }
};

double g_base[4];

// Writes the first and last byte of every element of a block (out of bounds
// writes show up under the address sanitizer).
void Touch(const void* base, int size, int count, ptrdiff_t k) {
    uintptr_t first = reinterpret_cast<uintptr_t>(base) + static_cast<uintptr_t>(k * size);
    for (int i = 0; i < count; ++i) {
        char* e = reinterpret_cast<char*>(first + static_cast<uintptr_t>(i) * size);
        e[0] = 1;
        e[size - 1] = 2;
    }
}

TEST(WorkBlockAnswer, LargestCountThatFits) {
    struct Case { int32_t bytes; int size; int answer; } cases[] = {
        {7, 8, 0},   {15, 8, 1},       {0, 8, 0},         {8, 8, 0},      {16, 8, 1},
        {23, 8, 2},  {1048575, 8, 131071}, {1048583, 8, 131072}, {5, 1, 5}, {0, 1, 0},
        {INT32_MAX, 8, 268435455}, {10, 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.answer, Work_Block_Answer(c.bytes, c.size)) << c.bytes << " / " << c.size;
}

TEST_F(WorkBlocks, TenSlotsThenRefusedAndFreedSlotsAreReused) {
    int slots[11];
    ptrdiff_t k[11];
    for (int i = 0; i < 11; ++i) slots[i] = Alloc_Work_Block(g_base, 8, 100 + i, &k[i]);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(i, slots[i]);
        Touch(g_base, 8, 100 + i, k[i]);
    }
    EXPECT_EQ(-1, slots[10]);
    EXPECT_EQ(0, Free_Work_Block(3));
    EXPECT_EQ(-1, Free_Work_Block(3));  // already free
    EXPECT_EQ(3, Alloc_Work_Block(g_base, 8, 5, &k[3]));
    EXPECT_EQ(-1, Alloc_Work_Block(g_base, 8, 5, &k[3]));
    EXPECT_EQ(0, Free_Work_Block(7));
    EXPECT_EQ(0, Free_Work_Block(2));
    EXPECT_EQ(2, Alloc_Work_Block(g_base, 8, 5, &k[2]));
    EXPECT_EQ(7, Alloc_Work_Block(g_base, 8, 5, &k[7]));
    EXPECT_EQ(-1, Free_Work_Block(-1));
    EXPECT_EQ(-1, Free_Work_Block(10));
    Free_All_Work_Blocks();
    EXPECT_EQ(-1, Free_Work_Block(0));
    EXPECT_EQ(0, Alloc_Work_Block(g_base, 8, 5, &k[0]));
}

TEST_F(WorkBlocks, OffsetAddressesTheBlockFromEitherSideOfTheBase) {
    EXPECT_EQ(-1, Free_Work_Block(0));  // never initialised
    char stack_base[16];
    const void* bases[] = {g_base, stack_base};
    int sizes[] = {8, 3, 24};
    for (const void* base : bases)
        for (int size : sizes) {
            ptrdiff_t k = 0;
            int slot = Alloc_Work_Block(base, size, 50, &k);
            ASSERT_GE(slot, 0);
            Touch(base, size, 50, k);
            EXPECT_EQ(0, Free_Work_Block(slot));
        }
    ptrdiff_t k;
    EXPECT_EQ(-1, Alloc_Work_Block(nullptr, 8, 1, &k));
    EXPECT_EQ(-1, Alloc_Work_Block(g_base, 0, 1, &k));
    EXPECT_EQ(-1, Alloc_Work_Block(g_base, 8, 0, &k));
    EXPECT_EQ(-1, Alloc_Work_Block(g_base, 8, INT_MAX, &k));  // more than 32-bit bytes
}

TEST_F(WorkBlocks, BudgetOfOneMegabyte) {
    setenv("ZELKMEM", "1", 1);
    ptrdiff_t k;
    EXPECT_EQ(131071, Get_Largest_Work_Block(8));
    EXPECT_EQ(-1, Alloc_Work_Block(g_base, 8, 131072, &k));  // 1,048,583 bytes
    int s = Alloc_Work_Block(g_base, 8, 131071, &k);       // 1,048,575 bytes
    EXPECT_EQ(0, s);
    EXPECT_EQ(0, Get_Largest_Work_Block(8));
    EXPECT_EQ(1, Get_Largest_Work_Block(1));
    EXPECT_EQ(1, Alloc_Work_Block(g_base, 1, 1, &k));  // 1 byte: budget now 0
    EXPECT_EQ(-1, Alloc_Work_Block(g_base, 1, 1, &k));
    EXPECT_EQ(0, Free_Work_Block(s));
    EXPECT_EQ(0, Free_Work_Block(1));
    EXPECT_EQ(131071, Get_Largest_Work_Block(8));  // the budget came back
    EXPECT_EQ(0, Alloc_Work_Block(g_base, 8, 131071, &k));
}

// The capped search asks for no more than the cap, and a smaller budget still counts; only a
// budget from ZELKMEM is a budget.
TEST_F(WorkBlocks, LargestBlockUpToACap) {
    EXPECT_EQ(-1, Get_Largest_Work_Block_Upto(0, 1 << 20));
    EXPECT_EQ(0, Has_Work_Budget());
    EXPECT_EQ(65535, Get_Largest_Work_Block_Upto(8, 512 * 1024));
    EXPECT_EQ(0, Get_Largest_Work_Block_Upto(8, -5));
    Reset_Work_Blocks_For_Test();
    setenv("ZELKMEM", "1", 1);
    EXPECT_EQ(1, Has_Work_Budget());
    EXPECT_EQ(65535, Get_Largest_Work_Block_Upto(8, 512 * 1024));
    EXPECT_EQ(131071, Get_Largest_Work_Block_Upto(8, 4 << 20));
    ptrdiff_t k;
    const int s = Alloc_Work_Block(g_base, 8, 100000, &k);
    ASSERT_EQ(0, s);
    EXPECT_EQ(31070, Get_Largest_Work_Block_Upto(8, 512 * 1024));  // what the budget has left
    EXPECT_EQ(0, Free_Work_Block(s));
}

TEST_F(WorkBlocks, BudgetFromTheEnvironment) {
    struct Case { const char* value; bool budget; } cases[] = {
        {nullptr, false}, {"0", false}, {"-3", false}, {"abc", false}, {"", false},
        {" 2", true},     {"2MB", true}, {"2048", false}, {"4096", false},
        {"99999999999999999999", false},
    };
    // A budget of 2 MB refuses 3 MB; none (or a clamped huge one) allows it.
    for (const Case& c : cases) {
        Reset_Work_Blocks_For_Test();
        if (c.value)
            setenv("ZELKMEM", c.value, 1);
        else
            unsetenv("ZELKMEM");
        ptrdiff_t k;
        int slot = Alloc_Work_Block(g_base, 1, 3 << 20, &k);
        EXPECT_EQ(c.budget, slot < 0) << (c.value ? c.value : "(unset)");
    }
}

TEST_F(WorkBlocks, LargestBlockRefusesBadSizesAndStaysWithinMemory) {
    EXPECT_EQ(-1, Get_Largest_Work_Block(0));
    EXPECT_EQ(-1, Get_Largest_Work_Block(-8));
    int32_t available = Available_Extended_Memory();
    long long phys = static_cast<long long>(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE);
    long long limit = available > 0 ? available : phys;
    int n = Get_Largest_Work_Block(8);
    EXPECT_GE(n, 0);
    EXPECT_LE(static_cast<long long>(n) * 8, limit);
}

// Probing against a memory of `limit` bytes, recording the calls.
struct FakeMemory {
    int32_t limit;
    int calls;
    bool bad_size;
};

bool Fake_Probe(int32_t bytes, void* user) {
    FakeMemory* m = static_cast<FakeMemory*>(user);
    ++m->calls;
    if (bytes < 0) m->bad_size = true;
    return bytes <= m->limit;
}

TEST(LargestWorkBytes, ProbingSearch) {
    const int32_t M = 1000000;
    struct Case {
        int32_t available, budget, limit;
        int32_t low, high;  // expected result range
    } cases[] = {
        {0, -1, 5 * M, 5 * M - 200000, 5 * M},             // no figure: 2 MB, doubling, bisection
        {10 * M, 3 * M, INT32_MAX, 3 * M, 3 * M},          // budget below the figure
        {10 * M, 3 * M, 2 * M, 2 * M - 200000, 2 * M},     // budget cannot be had
        {10 * M, -1, 10 * M, 10 * M, 10 * M},              // the figure is right
        {10 * M, 10 * M, INT32_MAX, 10 * M, 10 * M},       // budget equals the figure
        {10 * M, -1, 4 * M, 4 * M - 200000, 4 * M},        // the figure is too high
        {10 * M, -1, 50 * M, 50 * M - 200000, 50 * M},     // more than the figure
        {10 * M, 30 * M, 50 * M, 30 * M, 30 * M},          // ... capped by the budget
        {INT32_MAX - 5, -1, INT32_MAX, INT32_MAX - 5, INT32_MAX - 5},  // no overflow
        {0, -1, INT32_MAX, 2048 * M, 2048 * M},            // doubling ends at the 32-bit range
        {10 * M, 0, INT32_MAX, 0, 0},                      // budget used up
        {1, -1, 0, 0, 0},                                  // hardly anything
    };
    for (const Case& c : cases) {
        FakeMemory m = {c.limit, 0, false};
        int32_t got = Largest_Work_Bytes(c.available, c.budget, Fake_Probe, &m);
        EXPECT_GE(got, c.low) << c.available << " " << c.budget << " " << c.limit;
        EXPECT_LE(got, c.high) << c.available << " " << c.budget << " " << c.limit;
        EXPECT_FALSE(m.bad_size);
        EXPECT_LT(m.calls, 40);
    }
}

}  // namespace
