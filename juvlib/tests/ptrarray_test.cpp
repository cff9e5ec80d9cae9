// Tests of the growable pointer array: growth on set, insert and remove, failed growth, resize,
// init and clear, sorting with null items last, and the searches.
#include <gtest/gtest.h>

#include <cstring>

#include "juvlib/juv_heap.h"
#include "juvlib/juv_heap_test.h"
#include "juvlib/juv_ptrarray.h"

namespace {

// Runs the pointer array against addresses inside one shared block of ints, so an expected item is
// checked by identity and the array is never asked to own what it points to. The fixture refills
// the ints with 0, 10, up to 70 and notes the heap count before each test, then compares the count
// afterwards. Every array a test creates or fills must therefore be destroyed or cleared before
// the test ends. The three callbacks differ in what they receive and return, and each fits only
// certain calls.
int g_items[8];
void* P(int i) { return &g_items[i]; }

// Dereferences both items without a null check, so the sort has to keep null items away from it.
// Values stay within 0 to 70, so the subtraction cannot overflow.
int Compare_Ints(const void* a, const void* b) {
    return *static_cast<const int*>(a) - *static_cast<const int*>(b);
}
// Takes the address of the slot, not the item, hence the double dereference; the key is a plain
// int. Zero means a match, and a negative result means the item lies below the key.
int Search_Ints(const void* item_ptr, const void* key) {
    return **static_cast<const int* const*>(item_ptr) - *static_cast<const int*>(key);
}
// Takes the item itself and returns nonzero on a match, the reverse of Search_Ints, so the two
// cannot be swapped.
int Match_Int(const void* item, const void* key) {
    return *static_cast<const int*>(item) == *static_cast<const int*>(key);
}

class PtrArray : public testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 8; ++i) g_items[i] = i * 10;
        base = JUVHeap_Test_Count();
    }
    void TearDown() override { EXPECT_EQ(base, JUVHeap_Test_Count()); }
    int base = 0;
};

TEST_F(PtrArray, SetGrowsToTheLargerOfIndexPlusOneAndCapacityPlusTen) {
    JUVPtrArray* a = Create_JUVPtrArray(0);
    ASSERT_NE(nullptr, a);
    EXPECT_EQ(nullptr, a->items);
    // Growth picks the larger of 25 + 1 and 0 + 10, so 26. The null result is the old content of
    // the slot, not a sign of failure.
    EXPECT_EQ(nullptr, Set_JUVPtrArray_Item(a, 25, P(1)));
    EXPECT_EQ(26, Get_JUVPtrArray_Capacity(a));
    EXPECT_EQ(26, Get_JUVPtrArray_Count(a));
    for (int i = 0; i < 25; ++i) EXPECT_EQ(nullptr, Get_JUVPtrArray_Item(a, i));
    EXPECT_EQ(P(1), Get_JUVPtrArray_Item(a, 25));
    EXPECT_EQ(nullptr, Get_JUVPtrArray_Item(a, 26));
    EXPECT_EQ(nullptr, Get_JUVPtrArray_Item(a, -1));
    EXPECT_EQ(P(1), Set_JUVPtrArray_Item(a, 25, P(2)));  // replaced item comes back
    EXPECT_EQ(nullptr, Set_JUVPtrArray_Item(a, -1, P(2)));
    Destroy_JUVPtrArray(a);

    a = Create_JUVPtrArray(4);
    for (int i = 0; i < 4; ++i) Set_JUVPtrArray_Item(a, i, P(i));
    EXPECT_EQ(4, Get_JUVPtrArray_Capacity(a));
    // Here the other bound wins: 4 + 1 is 5, 4 + 10 is 14.
    EXPECT_EQ(nullptr, Set_JUVPtrArray_Item(a, 4, P(4)));
    EXPECT_EQ(14, Get_JUVPtrArray_Capacity(a));
    EXPECT_EQ(5, Get_JUVPtrArray_Count(a));
    // Reads the slots directly, since they lie past the count; growth has to null them.
    for (int i = 5; i < 14; ++i) EXPECT_EQ(nullptr, a->items[i]);
    // Within capacity beyond count: count follows, skipped slots stay null.
    EXPECT_EQ(nullptr, Set_JUVPtrArray_Item(a, 7, P(7)));
    EXPECT_EQ(8, Get_JUVPtrArray_Count(a));
    EXPECT_EQ(nullptr, Get_JUVPtrArray_Item(a, 6));
    Destroy_JUVPtrArray(a);
}

TEST_F(PtrArray, InsertAndRemove) {
    JUVPtrArray* a = Create_JUVPtrArray(3);
    // Each index equals the current count. Unlike Set, Insert returns the new item, so null means
    // it failed.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(P(i), Insert_JUVPtrArray_Item(a, i, P(i)));  // appends
    EXPECT_EQ(P(5), Insert_JUVPtrArray_Item(a, 0, P(5)));  // full: grows, moves 0..2 to 1..3
    EXPECT_EQ(13, Get_JUVPtrArray_Capacity(a));
    ASSERT_EQ(4, Get_JUVPtrArray_Count(a));
    void* want[] = {P(5), P(0), P(1), P(2)};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(want[i], Get_JUVPtrArray_Item(a, i));
    EXPECT_EQ(nullptr, Insert_JUVPtrArray_Item(a, -1, P(1)));

    EXPECT_EQ(P(0), Remove_JUVPtrArray_Item(a, 1));
    EXPECT_EQ(3, Get_JUVPtrArray_Count(a));
    EXPECT_EQ(P(1), Get_JUVPtrArray_Item(a, 1));
    EXPECT_EQ(P(2), Remove_JUVPtrArray_Item(a, 2));  // the last: its slot is nulled
    EXPECT_EQ(nullptr, a->items[2]);
    // Index 2 equals the count after two removals, so this appends; null comes back because the
    // slot was cleared.
    EXPECT_EQ(nullptr, Set_JUVPtrArray_Item(a, 2, P(3)));
    EXPECT_EQ(nullptr, Remove_JUVPtrArray_Item(a, 3));
    EXPECT_EQ(13, Get_JUVPtrArray_Capacity(a));  // never shrinks
    Destroy_JUVPtrArray(a);
}

TEST_F(PtrArray, FailedGrowthLeavesTheArrayUnchanged) {
    JUVPtrArray* a = Create_JUVPtrArray(2);
    Set_JUVPtrArray_Item(a, 0, P(0));
    Set_JUVPtrArray_Item(a, 1, P(1));
    // The dump stream is switched off while allocations fail on purpose, and put back afterwards.
    FILE* old = Set_Heap_Dump_Stream(nullptr);
    JUVHeap_Test_Fail_Next_Allocations(1);
    // Null is also what a successful Set into an empty slot returns, so only the count and
    // capacity checks below prove that nothing changed.
    EXPECT_EQ(nullptr, Set_JUVPtrArray_Item(a, 2, P(2)));
    JUVHeap_Test_Fail_Next_Allocations(1);
    EXPECT_EQ(nullptr, Insert_JUVPtrArray_Item(a, 0, P(2)));
    JUVHeap_Test_Fail_Next_Allocations(1);
    EXPECT_EQ(0, Resize_JUVPtrArray(a, 50));
    JUVHeap_Test_Fail_Next_Allocations(1);
    // A capacity of 0 needs no item storage, so the allocation that fails is the one for the array
    // object.
    EXPECT_EQ(nullptr, Create_JUVPtrArray(0));
    JUVHeap_Test_Fail_Next_Allocations(1);
    JUVPtrArray b;
    // A failed init must leave nothing allocated: b is not cleared, and TearDown would see the
    // difference.
    EXPECT_EQ(0, Init_JUVPtrArray(&b, 3));
    Set_Heap_Dump_Stream(old);
    EXPECT_EQ(2, Get_JUVPtrArray_Count(a));
    EXPECT_EQ(2, Get_JUVPtrArray_Capacity(a));
    EXPECT_EQ(P(0), Get_JUVPtrArray_Item(a, 0));
    EXPECT_EQ(P(1), Get_JUVPtrArray_Item(a, 1));
    Destroy_JUVPtrArray(a);
}

TEST_F(PtrArray, ResizeInitAndClear) {
    JUVPtrArray a;
    ASSERT_EQ(1, Init_JUVPtrArray(&a, 0));
    EXPECT_EQ(nullptr, a.items);
    for (int i = 0; i < 6; ++i) Set_JUVPtrArray_Item(&a, i, P(i));
    // Shrinking below the count drops items 4 and 5 and lowers the count with it.
    EXPECT_EQ(1, Resize_JUVPtrArray(&a, 4));
    EXPECT_EQ(4, Get_JUVPtrArray_Count(&a));
    // Growing leaves the count at 4 and adds only null slots.
    EXPECT_EQ(1, Resize_JUVPtrArray(&a, 9));
    EXPECT_EQ(4, Get_JUVPtrArray_Count(&a));
    for (int i = 4; i < 9; ++i) EXPECT_EQ(nullptr, a.items[i]);
    EXPECT_EQ(1, Resize_JUVPtrArray(&a, 0));
    EXPECT_EQ(nullptr, a.items);
    EXPECT_EQ(0, Get_JUVPtrArray_Count(&a));
    Set_JUVPtrArray_Item(&a, 0, P(0));
    // The array object is on the stack, so Clear releases its storage and Destroy is not used.
    Clear_JUVPtrArray(&a);
    EXPECT_EQ(0, a.capacity);
    EXPECT_EQ(nullptr, a.items);
}

TEST_F(PtrArray, SortPutsNullItemsLast) {
    JUVPtrArray* a = Create_JUVPtrArray(0);
    // A -1 stands for a null item; the others index g_items.
    int order[] = {3, -1, 1, 7, -1, 0, 5};
    for (int i = 0; i < 7; ++i) Set_JUVPtrArray_Item(a, i, order[i] < 0 ? nullptr : P(order[i]));
    EXPECT_EQ(a, Sort_JUVPtrArray(a, Compare_Ints));
    void* want[] = {P(0), P(1), P(3), P(5), P(7), nullptr, nullptr};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(want[i], Get_JUVPtrArray_Item(a, i)) << i;
    Destroy_JUVPtrArray(a);
}

TEST_F(PtrArray, Searches) {
    JUVPtrArray* a = Create_JUVPtrArray(0);
    // A value no search would report, so the check below proves that index was written even for an
    // empty array.
    int index = -5;
    int key = 30;
    EXPECT_EQ(nullptr, Search_JUVPtrArray_Sorted(a, &key, Search_Ints, &index));
    EXPECT_EQ(0, index);
    for (int i = 1; i < 7; ++i) Set_JUVPtrArray_Item(a, i - 1, P(i));  // 10 .. 60

    // A miss reports where the key would be inserted: 35 falls between 30 at index 2 and 40 at
    // index 3, giving 3, and 70 gives 6, the count.
    struct Case { int key; void* item; int index; } cases[] = {
        {10, P(1), 0}, {60, P(6), 5}, {30, P(3), 2}, {40, P(4), 3},
        {5, nullptr, 0}, {70, nullptr, 6}, {35, nullptr, 3}, {15, nullptr, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.item, Search_JUVPtrArray_Sorted(a, &c.key, Search_Ints, &index)) << c.key;
        EXPECT_EQ(c.index, index) << c.key;
    }
    key = 40;
    EXPECT_EQ(P(4), Find_JUVPtrArray_Item(a, &key, Search_Ints, &index));
    EXPECT_EQ(3, index);
    EXPECT_EQ(P(4), Find_JUVPtrArray_Index(a, &key, Match_Int, &index));
    EXPECT_EQ(3, index);
    key = 45;
    EXPECT_EQ(nullptr, Find_JUVPtrArray_Item(a, &key, Search_Ints, &index));
    // The unsorted searches report the count on a miss, not the insertion point, which would be 4
    // for key 45.
    EXPECT_EQ(6, index);
    EXPECT_EQ(nullptr, Find_JUVPtrArray_Index(a, &key, Match_Int, &index));
    EXPECT_EQ(6, index);
    Destroy_JUVPtrArray(a);
}

}  // namespace
