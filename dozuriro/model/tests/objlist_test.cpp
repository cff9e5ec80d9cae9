// Object lists over records that begin with a parameter header.
#include <gtest/gtest.h>

#include <vector>

#include "dozuriro/model/dz_objlist.h"
#include "dozuriro/model/loadcase.h"
#include "juvlib/juv_heap_test.h"

namespace {

// Takes the id before the number, whereas the record stores the number first. The name is the
// caller's pointer, not a copy, so these records must not be passed to a function that frees
// names.
JUVParamHeader Obj(int32_t id, int32_t number, const char* name = nullptr, int32_t type = 0)
{
    return JUVParamHeader{type, number, id, const_cast<char*>(name), nullptr};
}

struct ObjList : testing::Test {
    JUVPtrArray list;
    void SetUp() override { Init_JUVPtrArray(&list, 0); }
    // The records are locals of the test body and already gone when this runs, so clearing may
    // release the pointer array but must not touch what the slots point to.
    void TearDown() override { Clear_JUVPtrArray(&list); }
    std::vector<void*> Items() const
    {
        return std::vector<void*>(list.items, list.items + list.count);
    }
};

} // namespace

TEST_F(ObjList, NullListsAndOutOfRangeIndices)
{
    JUVParamHeader a = Obj(1, 1);
    EXPECT_EQ(0, Append_To_ObjList(nullptr, &a));
    EXPECT_EQ(0, Append_To_ObjList(&list, nullptr));
    EXPECT_EQ(0, Count_ObjList(nullptr));
    EXPECT_EQ(nullptr, Get_ObjList_Item(nullptr, 0));
    EXPECT_EQ(nullptr, Remove_From_ObjList(nullptr, 0));
    EXPECT_EQ(-1, Find_ObjList_Index(nullptr, &a));
    EXPECT_EQ(nullptr, Find_ObjList_ById(nullptr, 1));
    EXPECT_EQ(nullptr, Sort_ObjList_ById(nullptr));
    EXPECT_EQ(0, Insert_Into_ObjList(nullptr, 0, &a));
    // Equal indices succeed on a real list, as the swap test below shows, but a missing list is
    // refused before that.
    EXPECT_EQ(0, Swap_ObjList_Items(nullptr, 0, 0));

    ASSERT_EQ(1, Append_To_ObjList(&list, &a));
    EXPECT_EQ(nullptr, Get_ObjList_Item(&list, -1));
    EXPECT_EQ(nullptr, Get_ObjList_Item(&list, 1));
    EXPECT_EQ(nullptr, Remove_From_ObjList(&list, 1));
    EXPECT_EQ(-1, Find_ObjList_Index(&list, nullptr));
    EXPECT_EQ(1, Count_ObjList(&list));
}

TEST_F(ObjList, InsertRemoveAndSwapKeepTheOrder)
{
    JUVParamHeader a = Obj(1, 1), b = Obj(2, 2), c = Obj(3, 3);
    ASSERT_EQ(1, Append_To_ObjList(&list, &a));
    ASSERT_EQ(1, Insert_Into_ObjList(&list, 1, &c));  // at count: appends
    // Position 1 holds c at this point; inserting there moves c up to 2 instead of replacing it.
    ASSERT_EQ(1, Insert_Into_ObjList(&list, 1, &b));
    EXPECT_EQ((std::vector<void*>{&a, &b, &c}), Items());
    // With three items, 3 would be the last position accepted, as it equals the count.
    EXPECT_EQ(0, Insert_Into_ObjList(&list, 4, &a));  // beyond count
    EXPECT_EQ(0, Insert_Into_ObjList(&list, -1, &a));
    EXPECT_EQ(0, Insert_Into_ObjList(&list, 0, nullptr));
    EXPECT_EQ(3, Count_ObjList(&list));

    EXPECT_EQ(1, Swap_ObjList_Items(&list, 1, 1));
    EXPECT_EQ((std::vector<void*>{&a, &b, &c}), Items());
    EXPECT_EQ(1, Swap_ObjList_Items(&list, 0, 2));
    EXPECT_EQ((std::vector<void*>{&c, &b, &a}), Items());
    EXPECT_EQ(0, Swap_ObjList_Items(&list, 0, 3));
    EXPECT_EQ(0, Swap_ObjList_Items(&list, -1, 0));
    EXPECT_EQ((std::vector<void*>{&c, &b, &a}), Items());

    EXPECT_EQ(&c, Remove_From_ObjList(&list, 0));
    EXPECT_EQ((std::vector<void*>{&b, &a}), Items());
}

TEST_F(ObjList, FindersStopAtTheFirstMatchAndSkipNullSlots)
{
    // a and c share the id 5, and a and b share the number 10, so each of these searches has two
    // candidates and the lower slot must win.
    JUVParamHeader a = Obj(5, 10, "A"), b = Obj(7, 10, ""), c = Obj(5, 11);
    Set_JUVPtrArray_Item(&list, 1, &a);  // slot 0 stays null
    // Appending goes behind the highest slot in use and does not fill the null slot, so the list
    // ends up as null, a, b, c, a.
    Append_To_ObjList(&list, &b);
    Append_To_ObjList(&list, &c);
    Append_To_ObjList(&list, &a);

    EXPECT_EQ(&a, Find_ObjList_ById(&list, 5));
    EXPECT_EQ(&b, Find_ObjList_ById(&list, 7));
    EXPECT_EQ(nullptr, Find_ObjList_ById(&list, 6));
    EXPECT_EQ(&a, Find_ObjList_ByNr(&list, 10));
    EXPECT_EQ(&c, Find_ObjList_ByNr(&list, 11));
    EXPECT_EQ(&a, Find_ObjList_ByName(&list, "A"));
    EXPECT_EQ(&b, Find_ObjList_ByName(&list, ""));  // c has no name and never matches
    // c has a null name too, yet null does not match null: a search without a name finds nothing.
    EXPECT_EQ(nullptr, Find_ObjList_ByName(&list, nullptr));
    EXPECT_EQ(1, Find_ObjList_Index(&list, &a));  // the first of two slots
    EXPECT_EQ(3, Find_ObjList_Index(&list, &c));

    // In the main list b would answer the empty name first. Here c stands alone, which proves that
    // a missing name is not treated as an empty one.
    JUVPtrArray unnamed;
    Init_JUVPtrArray(&unnamed, 0);
    Append_To_ObjList(&unnamed, &c);
    EXPECT_EQ(nullptr, Find_ObjList_ByName(&unnamed, ""));
    Clear_JUVPtrArray(&unnamed);
}

TEST_F(ObjList, SortingPutsNullSlotsLast)
{
    // The two records with id 5 may come out in either order, so the check by id looks at the ids
    // alone. The numbers 3, 9 and 1 are distinct and allow an exact order.
    JUVParamHeader a = Obj(5, 3), b = Obj(2, 9), c = Obj(5, 1);
    Append_To_ObjList(&list, &a);
    Set_JUVPtrArray_Item(&list, 1, nullptr);
    Set_JUVPtrArray_Item(&list, 2, &b);
    Append_To_ObjList(&list, &c);
    ASSERT_EQ(4, Count_ObjList(&list));

    EXPECT_EQ(&list, Sort_ObjList_ById(&list));
    std::vector<void*> items = Items();
    EXPECT_EQ(&b, items[0]);
    EXPECT_EQ(5, static_cast<JUVParamHeader*>(items[1])->id);
    EXPECT_EQ(5, static_cast<JUVParamHeader*>(items[2])->id);
    EXPECT_EQ(nullptr, items[3]);

    Sort_ObjList_ByNr(&list);
    EXPECT_EQ((std::vector<void*>{&c, &a, &b, nullptr}), Items());
}

TEST_F(ObjList, ComparatorsAndTypeBits)
{
    // Id and number run in opposite directions, 1 before 2 but 9 after 8, so a comparator reading
    // the wrong field gives the wrong sign. Of the type 0x10000013 just the final 3 is returned.
    JUVParamHeader a = Obj(1, 9, nullptr, 0x10000013), b = Obj(2, 8);
    EXPECT_LT(Compare_Obj_Id(&a, &b), 0);
    EXPECT_GT(Compare_Obj_Nr(&a, &b), 0);
    EXPECT_LT(Compare_Obj_Id(&a, nullptr), 0);
    EXPECT_GT(Compare_Obj_Id(nullptr, &a), 0);
    EXPECT_EQ(0, Compare_Obj_Nr(nullptr, nullptr));
    EXPECT_EQ(3, Get_Obj_Type_Low(&a));
    EXPECT_EQ(0, Get_Obj_Type_Low(nullptr));
    const int32_t one = 1;
    // The matchers take the key by address, with the record as first argument.
    EXPECT_EQ(1, Match_Obj_Id(&a, &one));
    EXPECT_EQ(0, Match_Obj_Id(nullptr, &one));
    EXPECT_EQ(0, Match_Obj_Name(&a, ""));
    EXPECT_EQ(1, Is_Same_Object(&a, &a));
}

TEST_F(ObjList, AFailedAppendLeavesTheListAsItWas)
{
    JUVParamHeader a = Obj(1, 1), b = Obj(2, 2);
    ASSERT_EQ(1, Append_To_ObjList(&list, &a));
    Resize_JUVPtrArray(&list, 1);  // full: the next append must grow
    JUVHeap_Test_Fail_Next_Allocations(1);
    EXPECT_EQ(0, Append_To_ObjList(&list, &b));
    // Armed again because the failed append has used up the single failure; the insert must meet
    // its own.
    JUVHeap_Test_Fail_Next_Allocations(1);
    EXPECT_EQ(0, Insert_Into_ObjList(&list, 0, &b));
    JUVHeap_Test_Fail_Next_Allocations(0);
    // The failed insert was aimed at position 0, so a would sit elsewhere if items were shifted
    // before the memory was secured.
    EXPECT_EQ((std::vector<void*>{&a}), Items());
}

TEST(ObjWrappers, HeaderTakesIdBeforeNumberAndVectorsKeepTheCallersCounts)
{
    JUVParamHeader h;
    ASSERT_EQ(1, Init_Obj_ParamHeader(&h));
    // Type, then id, then number: the two integers are swapped compared with their order in the
    // record.
    ASSERT_EQ(1, Set_Obj_ParamHeader(0x12, 7, 70, "Name", &h));
    EXPECT_EQ(0x12, h.type);
    EXPECT_EQ(7, h.id);
    EXPECT_EQ(70, h.number);
    EXPECT_STREQ("Name", h.name);
    Free_Obj_ParamHeader(&h);
    EXPECT_EQ(nullptr, h.name);
    EXPECT_EQ(0, Set_Obj_ParamHeader(0, 1, 1, "x", nullptr));

    // The stream announces 3 ints and 1 real; the caller's counts (2, 2, none) stay.
    FILE* fp = tmpfile();
    ASSERT_NE(nullptr, fp);
    fputs("3 1\n 4 5 6\n 2.5\n", fp);
    rewind(fp);
    JUVParamVector v;
    Init_Obj_ParamVector(&v);
    Read_Obj_ParamVector(fp, 2, 2, -1, &v);
    // The third int of the stream is dropped, leaving 4 and 5, and the real count stays at 2
    // although the stream supplies a single real.
    EXPECT_EQ(2, v.n_int);
    EXPECT_EQ(2, v.n_real);
    EXPECT_EQ(4, v.ints[0]);
    EXPECT_EQ(5, v.ints[1]);
    EXPECT_EQ(1, Has_Obj_ParamValues(&v));
    Free_Obj_ParamVector(&v);
    fclose(fp);
}
