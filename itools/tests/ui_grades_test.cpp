// Tests of the concrete and reinforcing-steel grade lists.
#include "itools/ui_grades.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/zelkwin/zw_test.h"

namespace {

// Checks the concrete and steel grade lists by index, value and flag. A list holds parallel values
// and flags, and Texts() collects the text of each entry so that a whole list can be compared at
// once. Separators occupy indices of their own, so an index is not a grade value, and some values
// are unique only together with their flag. Each created list, even an empty one, is released with
// Free_Grade_List().
std::vector<std::string> Texts(const GradeList* l)
{
    std::vector<std::string> out;
    for (int i = 0; i < l->count; i++) out.push_back(Grade_Entry_Text(l, i));
    return out;
}

TEST(GradeList, FullConcreteListHas35Entries)
{
    GradeList* l = Create_Concrete_Grade_List(1, 7);
    ASSERT_NE(l, nullptr);
    // The groups add up with their separators: 5 + 1 + 15 + 1 + 11 + 1 + 1 = 35.
    ASSERT_EQ(l->count, 35);
    std::vector<std::string> t = Texts(l);
    EXPECT_EQ(t[0], "B15");
    EXPECT_EQ(t[4], "B55");
    EXPECT_EQ(t[5], "-------");
    EXPECT_EQ(t[6], "C12/15");
    EXPECT_EQ(t[20], "C100/115");
    EXPECT_EQ(t[21], "-------");
    EXPECT_EQ(t[22], "LC12/13");
    EXPECT_EQ(t[32], "LC60/66");
    EXPECT_EQ(t[33], "-------");
    EXPECT_EQ(t[34], "frei");
    EXPECT_EQ(l->values[34], 20);
    EXPECT_EQ(l->flags[34], GRADE_FREE_CONCRETE);
    // Separators carry the value -1 and a flag of their own, so they cannot be mistaken for a
    // grade.
    EXPECT_EQ(l->values[5], -1);
    EXPECT_EQ(l->flags[5], GRADE_SEPARATOR);
    EXPECT_EQ(l->alpha_line, 0);
    // "LC25/28" and "C25/30" share the value 8; the flag tells them apart.
    EXPECT_EQ(l->values[9], 8);
    EXPECT_EQ(l->values[25], 8);
    EXPECT_EQ(Find_Grade_Entry(l, 8, 0), 9);
    EXPECT_EQ(Find_Grade_Entry(l, 8, GRADE_LIGHTWEIGHT), 25);
    // A value that is not in the list falls back to index 0, the first entry.
    EXPECT_EQ(Find_Grade_Entry(l, 99, 0), 0);
    Free_Grade_List(l);
}

TEST(GradeList, ShortListsAndAlphaLine)
{
    // With nothing selected the result is an empty list, not null.
    GradeList* none = Create_Concrete_Grade_List(0, 0);
    EXPECT_EQ(none->count, 0);
    // Bit 8 adds no entry; it only sets alpha_line.
    GradeList* old = Create_Concrete_Grade_List(0, 1 | 8);
    EXPECT_EQ(Texts(old), (std::vector<std::string>{"B15", "B25", "B35", "B45", "B55"}));
    EXPECT_EQ(old->alpha_line, 1);
    GradeList* normal = Create_Concrete_Grade_List(1, 0);
    // The normal grades alone: the 15 entries at indices 6 to 20 of the full list, without
    // separators because there is only one group.
    EXPECT_EQ(normal->count, 15);
    Free_Grade_List(none);
    Free_Grade_List(old);
    Free_Grade_List(normal);
    // Null is accepted.
    Free_Grade_List(nullptr);
}

TEST(GradeList, SteelLists)
{
    GradeList* a = Create_Steel_Grade_List(0);
    // The argument selects the naming as well as the length: entry 4 reads "BSt 500 (A)" in list 1
    // and "B500A" in list 2, while list 0 has just three entries.
    EXPECT_EQ(Texts(a), (std::vector<std::string>{"BSt 220/340", "BSt 420 S", "BSt 500 S"}));
    GradeList* b = Create_Steel_Grade_List(1);
    ASSERT_EQ(b->count, 8);
    EXPECT_EQ(Grade_Entry_Text(b, 4), std::string("BSt 500 (A)"));
    EXPECT_EQ(b->values[7], 5);
    EXPECT_EQ(b->flags[7], GRADE_FREE_STEEL);
    GradeList* c = Create_Steel_Grade_List(2);
    EXPECT_EQ(Grade_Entry_Text(c, 4), std::string("B500A"));
    EXPECT_EQ(Grade_Entry_Text(c, 5), std::string("B500B"));
    Free_Grade_List(a);
    Free_Grade_List(b);
    Free_Grade_List(c);
}

TEST(GradeList, EntryOnSeparatorMovesBack)
{
    GradeList* l = Create_Concrete_Grade_List(1, 7);
    int value = 0, flags = 0;
    Get_Grade_Entry(l, 5, &value, &flags);  // separator after "B55"
    // Index 5 is a separator, so the entry before it is returned: index 4, "B55".
    EXPECT_EQ(value, 4);
    EXPECT_EQ(flags, GRADE_OLD_CONCRETE);
    Get_Grade_Entry(l, 0, &value, &flags);
    EXPECT_EQ(value, 0);
    // 35 equals the count and is one past the end. Such an index, like a negative one, gives the
    // value -1, and the flags become 0.
    Get_Grade_Entry(l, 35, &value, &flags);
    EXPECT_EQ(value, -1);
    EXPECT_EQ(flags, 0);
    // The flags pointer may be null when only the value is wanted.
    Get_Grade_Entry(l, -1, &value, nullptr);
    EXPECT_EQ(value, -1);
    Free_Grade_List(l);
}

}  // namespace
