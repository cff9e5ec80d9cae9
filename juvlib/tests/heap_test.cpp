// Tests of the tracked heap: block ids, realloc, calloc and strdup, damage past the end, failed
// reallocs, chain errors, foreign pointers, plain mode, dumps, guards, the bounded checks of a
// long chain and the room of grown blocks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "juvlib/juv_heap.h"
#include "juvlib/juv_heap_test.h"
#include "platform/msvcrt/msvcrt.h"

namespace {

template <class F>
std::string Capture(F f) {
    testing::internal::CaptureStdout();
    f();
    std::fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

bool Has(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

std::string Ptr(const void* p) {
    char buf[64];
    crt_snprintf(buf, sizeof buf, "%p", p);
    return buf;
}

// Reports go to standard output, where the trailer fields go too.
class Heap : public testing::Test {
protected:
    void SetUp() override {
        Set_Heap_Dump_Stream(stdout);
        base_count = JUVHeap_Test_Count();
        base_total = JUVHeap_Test_Total();
    }
    void TearDown() override {
        EXPECT_EQ(base_count, JUVHeap_Test_Count());
        EXPECT_EQ(base_total, JUVHeap_Test_Total());
        EXPECT_EQ(0, JUVCheckAlloc("t.cpp", 1, "null"));
    }
    int32_t base_count = 0, base_total = 0;
};

TEST(HeapProcess, FirstBlockOfTheProcessGetsIdOne) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            void* p = JUV_MALLOC(3);
            JUVHeapBlock b;
            JUVHeap_Test_Block(p, &b);
            std::exit(b.id);
        },
        testing::ExitedWithCode(1), "");
}

TEST_F(Heap, ReallocatedBlockKeepsItsIdAndBecomesNewest) {
    char* a = static_cast<char*>(JUV_MALLOC(8));
    char* b = static_cast<char*>(JUV_MALLOC(5));
    char* c = static_cast<char*>(JUV_MALLOC(8));
    std::memcpy(b, "abcd", 5);
    JUVHeapBlock ta, tb, tc;
    ASSERT_EQ(2, JUVHeap_Test_Block(a, &ta));
    ASSERT_EQ(1, JUVHeap_Test_Block(b, &tb));
    ASSERT_EQ(0, JUVHeap_Test_Block(c, &tc));
    EXPECT_EQ(ta.id + 1, tb.id);
    EXPECT_EQ(tb.id + 1, tc.id);
    EXPECT_EQ(base_count + 3, JUVHeap_Test_Count());
    EXPECT_EQ(base_total + 21, JUVHeap_Test_Total());

    std::string out = Capture([&] { b = static_cast<char*>(JUV_REALLOC(b, 1000)); });
    EXPECT_EQ("", out);
    ASSERT_NE(nullptr, b);
    JUVHeapBlock nb;
    EXPECT_EQ(0, JUVHeap_Test_Block(b, &nb));
    EXPECT_EQ(tb.id, nb.id);
    EXPECT_EQ(1000, nb.size);
    EXPECT_STREQ("abcd", b);
    EXPECT_EQ(base_count + 3, JUVHeap_Test_Count());
    EXPECT_EQ(base_total + 1016, JUVHeap_Test_Total());
    EXPECT_EQ(0, JUV_CHECK_ALLOC());
    JUV_FREE(a);
    JUV_FREE(b);
    JUV_FREE(c);
}

TEST_F(Heap, CallocZeroesStrdupCopiesAndNullsChangeNothing) {
    int32_t reports = JUVHeap_Test_Reports();
    std::string out = Capture([&] {
        JUV_FREE(nullptr);
        EXPECT_EQ(nullptr, JUV_STRDUP(nullptr));
    });
    EXPECT_EQ("", out);
    EXPECT_EQ(reports, JUVHeap_Test_Reports());

    unsigned char* z = static_cast<unsigned char*>(JUV_CALLOC(7, 3));
    ASSERT_NE(nullptr, z);
    for (int i = 0; i < 21; ++i) EXPECT_EQ(0, z[i]);
    char* s = JUV_STRDUP("«Größe»");
    EXPECT_STREQ("«Größe»", s);
    EXPECT_EQ(base_total + 21 + 8, JUVHeap_Test_Total());
    JUV_FREE(z);
    JUV_FREE(s);

    // count x size beyond the address range is refused, not wrapped.
    out = Capture([&] { EXPECT_EQ(nullptr, JUV_CALLOC(SIZE_MAX / 2, 4)); });
    EXPECT_TRUE(Has(out, "    Speicher kann nicht allokiert werden\n")) << out;
}

TEST_F(Heap, ByteWrittenPastTheEndIsReportedOnceAndAgainOnRelease) {
    char* a = static_cast<char*>(JUV_MALLOC(10)); const int made = __LINE__;
    JUVHeapBlock ta;
    JUVHeap_Test_Block(a, &ta);
    a[10] = 0x55;  // first byte of the key (memory of the block itself)

    char* b = nullptr;
    std::string out = Capture([&] { b = static_cast<char*>(JUVMalloc("mod.cpp", 42, "null", 4)); });
    ASSERT_NE(nullptr, b);
    // The fields of the trailer, then where the block was allocated.
    char fields[1000];
    crt_snprintf(fields, sizeof fields,
                 "    Speicherblock fehlerhaft\n"
                 "        Key:   0xedcba55\n"
                 "        ID:    %d\n"
                 "        group: %d\n"
                 "        size:  10\n"
                 "        ptr:   %s\n"
                 "        begin: %s\n"
                 "        alloc: Function=\"null\", File=\"%s\", Line=%d\n",
                 ta.id, ta.group, Ptr(a).c_str(), Ptr(a).c_str(), __FILE__, made);
    std::string head = "*** JUVAllocDumpState: Function=\"null\", File=\"mod.cpp\", Line=42:\n"
                       "    Anzahl Speicherbloecke = " +
                       std::to_string(JUVHeap_Test_Count()) +
                       "\n"
                       "    Allokierter Speicher = " +
                       std::to_string(JUVHeap_Test_Total()) +
                       " Bytes\n"
                       "*** Function=\"null (JUVMalloc)\", File=\"mod.cpp\", Line=42:\n";
    EXPECT_EQ(head + fields, out);

    // Later checks skip the reported block.
    out = Capture([&] { EXPECT_EQ(0, JUV_CHECK_ALLOC()); });
    EXPECT_EQ("", out);

    // Its release reports it again, and takes it out of the chain.
    out = Capture([&] { JUVFree("mod.cpp", 50, "null", a); });
    EXPECT_TRUE(Has(out, "*** Function=\"null (JUVFree)\", File=\"mod.cpp\", Line=50:\n"
                         "    Speicherblock fehlerhaft\n"
                         "        Key:   0xedcba55\n"))
        << out;
    EXPECT_EQ(-1, JUVHeap_Test_Block(a, nullptr));
    JUV_FREE(b);
}

TEST_F(Heap, DamagedBlockGivenToReallocIsUnlinkedBeforeItMoves) {
    char* a = static_cast<char*>(JUV_MALLOC(6));
    char* b = static_cast<char*>(JUV_MALLOC(6));
    JUVHeapBlock ta;
    JUVHeap_Test_Block(a, &ta);
    a[6] = 1;
    std::string out = Capture([&] { a = static_cast<char*>(JUV_REALLOC(a, 100000)); });
    ASSERT_NE(nullptr, a);
    EXPECT_TRUE(Has(out, "(JUVRealloc)")) << out;
    EXPECT_TRUE(Has(out, "    Speicherblock fehlerhaft\n")) << out;
    EXPECT_FALSE(Has(out, "Speicherkette")) << out;
    JUVHeapBlock na;
    EXPECT_EQ(0, JUVHeap_Test_Block(a, &na));
    EXPECT_NE(ta.id, na.id);  // tracked as a new block
    out = Capture([&] {
        EXPECT_EQ(0, JUV_CHECK_ALLOC());
        JUV_FREE(a);
        JUV_FREE(b);
    });
    EXPECT_EQ("", out);
}

TEST_F(Heap, FailedReallocLeavesTheOldBlockTracked) {
    char* a = static_cast<char*>(JUV_MALLOC(16));
    char* b = static_cast<char*>(JUV_MALLOC(16));
    char* c = static_cast<char*>(JUV_MALLOC(16));
    std::memcpy(b, "unchanged", 10);
    JUVHeapBlock tb;
    JUVHeap_Test_Block(b, &tb);
    int32_t count = JUVHeap_Test_Count(), total = JUVHeap_Test_Total();

    JUVHeap_Test_Fail_Next_Allocations(1);
    std::string out = Capture([&] { EXPECT_EQ(nullptr, JUV_REALLOC(b, 64)); });
    EXPECT_TRUE(Has(out, "*** Function=\"null (JUVRealloc)\"")) << out;
    EXPECT_TRUE(Has(out, "    Speicher kann nicht allokiert werden\n")) << out;
    EXPECT_FALSE(Has(out, "Speicherkette")) << out;

    EXPECT_EQ(count, JUVHeap_Test_Count());
    EXPECT_EQ(total, JUVHeap_Test_Total());
    JUVHeapBlock after;
    EXPECT_EQ(1, JUVHeap_Test_Block(b, &after));  // back in its place
    EXPECT_EQ(tb.id, after.id);
    EXPECT_STREQ("unchanged", b);
    out = Capture([&] {
        EXPECT_EQ(0, JUV_CHECK_ALLOC());
        JUV_FREE(b);
        JUV_FREE(a);
        JUV_FREE(c);
    });
    EXPECT_EQ("", out);

    // A failed allocation reports and returns null.
    JUVHeap_Test_Fail_Next_Allocations(1);
    out = Capture([&] { EXPECT_EQ(nullptr, JUV_MALLOC(8)); });
    EXPECT_TRUE(Has(out, "(JUVMalloc)")) << out;
    EXPECT_TRUE(Has(out, "    Speicher kann nicht allokiert werden\n")) << out;
}

TEST_F(Heap, CountDisagreeingWithTheChainIsAChainError) {
    void* a = JUV_MALLOC(4);
    JUVHeap_Test_Shift_Count(1);
    std::string out = Capture([&] { EXPECT_EQ(JUV_HEAP_ERR_CHAIN, JUV_CHECK_ALLOC()); });
    EXPECT_TRUE(Has(out, "(JUVCheckAlloc)")) << out;
    EXPECT_TRUE(Has(out, "    Speicherkette fehlerhaft\n")) << out;
    JUVHeap_Test_Shift_Count(-1);
    JUV_FREE(a);
}

TEST_F(Heap, NullStreamSilencesButCounts) {
    EXPECT_EQ(stdout, Set_Heap_Dump_Stream(nullptr));
    int32_t reports = JUVHeap_Test_Reports();
    int x = 0;
    std::string out = Capture([&] { JUV_FREE(&x); });
    EXPECT_EQ("", out);
    EXPECT_EQ(reports + 1, JUVHeap_Test_Reports());
    EXPECT_EQ(nullptr, Set_Heap_Dump_Stream(stdout));
}

TEST_F(Heap, ForeignPointers) {
    int x = 0;
    std::string out = Capture([&] { JUVFree("f.cpp", 9, nullptr, &x); });
    EXPECT_EQ(
        "*** JUVAllocDumpState: Function=\"?????\", File=\"f.cpp\", Line=9:\n"
        "    Anzahl Speicherbloecke = " + std::to_string(base_count) + "\n"
        "    Allokierter Speicher = " + std::to_string(base_total) + " Bytes\n"
        "*** Function=\"????? (JUVFree)\", File=\"f.cpp\", Line=9:\n"
        "    Speicherinfo nicht gefunden\n",
        out);

    // Reallocated all the same and tracked as a new block.
    void* p = std::malloc(8);
    out = Capture([&] { p = JUV_REALLOC(p, 32); });
    EXPECT_TRUE(Has(out, "    Speicherinfo nicht gefunden\n")) << out;
    EXPECT_EQ(0, JUVHeap_Test_Block(p, nullptr));
    JUV_FREE(p);
}

TEST_F(Heap, PlainModeBypassesTheChain) {
    EXPECT_EQ(0, Set_Heap_Mode(JUV_HEAP_PLAIN));
    void* p = JUV_MALLOC(10);
    EXPECT_EQ(-1, JUVHeap_Test_Block(p, nullptr));
    EXPECT_EQ(base_count, JUVHeap_Test_Count());
    p = JUV_REALLOC(p, 20);
    JUV_FREE(p);
    EXPECT_EQ(JUV_HEAP_PLAIN, Set_Heap_Mode(0));
    // The named release ignores the plain mode.
    void* q = JUV_MALLOC(3);
    Set_Heap_Mode(JUV_HEAP_PLAIN);
    std::string out = Capture([&] { Free_Heap_Block_Named("Op", "n.cpp", 1, "fn", q); });
    Set_Heap_Mode(0);
    EXPECT_EQ("", out);
    EXPECT_EQ(-1, JUVHeap_Test_Block(q, nullptr));
}

TEST_F(Heap, Dumps) {
    int32_t old_group = Set_Heap_Group(77);
    void* a = JUV_MALLOC(3);
    void* b = JUV_MALLOC(5);
    Set_Heap_Group(old_group);
    void* c = JUV_MALLOC(7);

    std::string out = Capture([] { JUVAllocDumpState("d.cpp", 3, "fn"); });
    EXPECT_EQ("*** JUVAllocDumpState: Function=\"fn\", File=\"d.cpp\", Line=3:\n"
              "    Anzahl Speicherbloecke = " + std::to_string(base_count + 3) + "\n"
              "    Allokierter Speicher = " + std::to_string(base_total + 15) + " Bytes\n",
              out);

    out = Capture([] { _JUVAllocDumpGroup("d.cpp", 4, "fn", 77); });
    EXPECT_TRUE(Has(out, "*** _JUVAllocDumpGroup(77): Function=\"fn\", File=\"d.cpp\", Line=4:\n"
                         "    Speicherblock 1:\n"))
        << out;
    EXPECT_TRUE(Has(out, "    Speicherblock 2:\n")) << out;
    EXPECT_FALSE(Has(out, "    Speicherblock 3:\n")) << out;
    size_t b_at = out.find("        size:  5\n"), a_at = out.find("        size:  3\n");
    ASSERT_NE(std::string::npos, a_at);
    EXPECT_LT(b_at, a_at);  // newest first
    EXPECT_FALSE(Has(out, "        size:  7\n")) << out;

    out = Capture([&] { _JUVAllocDumpBlock("d.cpp", 5, "fn", "c", c); });
    EXPECT_TRUE(Has(out, "*** _JUVAllocDumpBlock(c=0x" + Ptr(c) +
                             "): Function=\"fn\", File=\"d.cpp\", Line=5:\n"))
        << out;
    EXPECT_TRUE(Has(out, "        size:  7\n")) << out;

    int x;
    out = Capture([&] { _JUVAllocDumpBlock("d.cpp", 6, "fn", "x", &x); });
    EXPECT_TRUE(Has(out, "*** Function=\"fn (JUVAllocDumpBlock)\", File=\"d.cpp\", Line=6:\n"
                         "    Speicherinfo nicht gefunden\n"))
        << out;
    JUV_FREE(a);
    JUV_FREE(b);
    JUV_FREE(c);
}

TEST(HeapProcess, GuardsAreCheckedAndOnlyTakeEffectBeforeTheFirstBlock) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Guards: pad, 1 word before the trailer, 1 word after it.
    EXPECT_EXIT(
        {
            Set_Heap_Dump_Stream(std::fopen("/dev/null", "w"));
            Set_Heap_Guards(7, 1, 1, -3);
            Set_Heap_Guards(0, 0, 0, 0);  // ignored: only the first call counts
            char* p = static_cast<char*>(JUV_MALLOC(5));
            int bits = JUV_CHECK_ALLOC();
            p[9] = 0;  // front guard: 4 bytes plus 5 mod 4 = 1 byte of 'v'
            bits = bits * 100 + JUV_CHECK_ALLOC();
            p[9] = 'v';
            p[5 + 5 + sizeof(JUVHeapBlock)] = 0;  // back guard word
            bits = bits * 100 + JUV_CHECK_ALLOC();
            std::exit(bits == JUV_HEAP_ERR_FRONT_GUARD * 100 + JUV_HEAP_ERR_BACK_GUARD ? 3 : 4);
        },
        testing::ExitedWithCode(3), "");
    EXPECT_EXIT(
        {
            Set_Heap_Dump_Stream(std::fopen("/dev/null", "w"));
            void* p = JUV_MALLOC(5);
            Set_Heap_Guards(0, 2, 2, 1);  // too late: ignored
            int bits = JUV_CHECK_ALLOC();
            JUV_FREE(p);
            void* q = JUV_MALLOC(6);
            std::exit(bits == 0 && JUV_CHECK_ALLOC() == 0 && q ? 5 : 6);
        },
        testing::ExitedWithCode(5), "");
}

// Many live blocks: the checks stay bounded per operation, yet damage is still found: at the
// block's release, by a walk within a bounded number of operations, and at the process end.
TEST_F(Heap, LongChainIsCheckedAtABoundedCost) {
    const int n = 20000;
    std::vector<void*> blocks;
    for (int i = 0; i < n; ++i) blocks.push_back(JUV_MALLOC(8));
    const int64_t before = JUVHeap_Test_Visits();
    // Released oldest first: neither the release nor the checks walk the chain each time.
    for (void* p : blocks) JUV_FREE(p);
    const int64_t visits = JUVHeap_Test_Visits() - before;
    EXPECT_LT(visits, int64_t{20} * n) << visits;  // a walk per operation: about n * n / 2
}

TEST_F(Heap, DamageInALongChainIsReportedWithinABoundedNumberOfOperations) {
    const int n = 2000;
    std::vector<char*> blocks;
    for (int i = 0; i < n; ++i) blocks.push_back(static_cast<char*>(JUV_MALLOC(8)));
    char* damaged = blocks[n / 2];
    damaged[8] = 0x55;  // first byte of the key
    const int32_t reports = JUVHeap_Test_Reports();
    int ops = 0;
    Capture([&] {
        while (JUVHeap_Test_Reports() == reports && ops < n) {
            JUV_FREE(JUV_MALLOC(4));
            ops += 2;
        }
    });
    EXPECT_EQ(reports + 1, JUVHeap_Test_Reports());
    EXPECT_LE(ops, n / 8 + 2);  // a walk at least every count / 8 operations
    std::string out = Capture([&] {
        for (char* p : blocks) JUV_FREE(p);
    });
    EXPECT_TRUE(Has(out, "(JUVFree)")) << out;  // released, it is reported again
}

// Explicit checks of a long chain: each checks the blocks made since the previous one and a
// bounded slice of the rest, so their cost does not grow with the chain, while damage to an
// old block is still found within count / 16 explicit checks and named with its allocation.
TEST_F(Heap, ExplicitChecksOfALongChainAreBoundedAndStillFindDamage) {
    const int n = 20000;
    std::vector<char*> blocks;
    for (int i = 0; i < n; ++i) blocks.push_back(static_cast<char*>(JUV_MALLOC(8)));
    char* old = static_cast<char*>(JUVMalloc("alt.cpp", 17, "Make_Old", 8));
    for (int i = 0; i < n; ++i) blocks.push_back(static_cast<char*>(JUV_MALLOC(8)));
    EXPECT_EQ(0, JUV_CHECK_ALLOC());  // the first walks them all: all are new
    int64_t before = JUVHeap_Test_Visits();
    const int checks = 1000;
    for (int i = 0; i < checks; ++i) EXPECT_EQ(0, JUV_CHECK_ALLOC());
    EXPECT_LT(JUVHeap_Test_Visits() - before, int64_t{32} * checks);  // a walk each: 40 000 000

    old[8] = 0x55;  // first byte of the key of a block deep in the chain
    const int32_t reports = JUVHeap_Test_Reports();
    int k = 0;
    std::string out = Capture([&] {
        while (JUVHeap_Test_Reports() == reports && k <= 2 * n / 16 + 2) {
            JUV_CHECK_ALLOC();
            ++k;
        }
    });
    EXPECT_EQ(reports + 1, JUVHeap_Test_Reports());
    EXPECT_LE(k, 2 * n / 16 + 2);
    EXPECT_TRUE(Has(out, "(JUVCheckAlloc)")) << out;
    EXPECT_TRUE(Has(out, "        alloc: Function=\"Make_Old\", File=\"alt.cpp\", Line=17\n")) << out;

    // A block made since the last explicit check is checked by the next one.
    char* fresh = static_cast<char*>(JUVMalloc("neu.cpp", 5, "null", 8));
    fresh[8] = 0x55;
    out = Capture([&] { EXPECT_NE(0, JUV_CHECK_ALLOC()); });
    EXPECT_TRUE(Has(out, "    Speicherblock fehlerhaft\n")) << out;
    EXPECT_TRUE(Has(out, "File=\"neu.cpp\", Line=5\n")) << out;
    Capture([&] {
        JUV_FREE(old);
        JUV_FREE(fresh);
        for (char* p : blocks) JUV_FREE(p);
    });
}

// A block grown by reallocation in small steps keeps room to grow: it moves only now and then,
// and keeps its contents and id.
TEST_F(Heap, BlockGrownInSmallStepsSeldomMoves) {
    char* p = static_cast<char*>(JUV_MALLOC(100));
    JUVHeapBlock first;
    JUVHeap_Test_Block(p, &first);
    for (int i = 0; i < 100; ++i) p[i] = static_cast<char>(i);
    int moves = 0;
    for (int size = 200; size <= 100000; size += 100) {
        char* q = static_cast<char*>(JUV_REALLOC(p, static_cast<size_t>(size)));
        ASSERT_NE(nullptr, q);
        if (q != p) ++moves;
        p = q;
        p[size - 1] = 1;  // the last byte is the caller's
    }
    EXPECT_LE(moves, 20);  // 999 steps
    for (int i = 0; i < 100; ++i) ASSERT_EQ(static_cast<char>(i), p[i]) << i;
    JUVHeapBlock last;
    EXPECT_EQ(0, JUVHeap_Test_Block(p, &last));
    EXPECT_EQ(first.id, last.id);
    EXPECT_EQ(100000, last.size);
    // Shrinking stays in place.
    char* q = static_cast<char*>(JUV_REALLOC(p, 10));
    EXPECT_EQ(p, q);
    EXPECT_EQ(0, JUV_CHECK_ALLOC());
    JUV_FREE(q);
}

TEST(HeapProcess, GuardsOfABlockInALongChainAreCheckedAtItsRelease) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Set_Heap_Dump_Stream(stderr);
            Set_Heap_Guards(0, 0, 1, 0);  // one word behind the trailer
            std::vector<char*> blocks;
            for (int i = 0; i < 1000; ++i) blocks.push_back(static_cast<char*>(JUV_MALLOC(8)));
            char* p = blocks[10];
            p[8 + sizeof(JUVHeapBlock)] = 0;  // back guard word
            JUVFree("mod.cpp", 77, "null", p);
            std::fflush(stderr);
            std::_Exit(0);
        },
        testing::ExitedWithCode(0),
        "Function=\"null \\(JUVFree\\)\", File=\"mod.cpp\", Line=77:\n"
        "    Bereich nach Speicherblock unzulaessig");
}

TEST(HeapProcess, DamageLeftAtTheEndOfTheProcessIsReported) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Set_Heap_Dump_Stream(stderr);
            std::vector<char*> blocks;
            for (int i = 0; i < 1000; ++i) blocks.push_back(static_cast<char*>(JUV_MALLOC(8)));
            blocks[500][8] = 0x55;  // no operation follows that would walk the chain
            std::exit(0);
        },
        testing::ExitedWithCode(0),
        "Function=\"exit \\(JUVCheckAlloc\\)\", File=\"\\(Prozessende\\)\", Line=0:\n"
        "    Speicherblock fehlerhaft");
}

}  // namespace
