// Load model: records, ownership, handler lookup, walks, pruning, summary, calculation types.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "juvlib/juv_heap_test.h"
#include "dozuriro/model/loadcase.h"
#include "dozuriro/model/loadnchw.h"

namespace {

// A handler table that records what it is asked and hands out tracked blocks as user data.
struct Journal {
    std::vector<std::string> calls;
    bool fail_after_create = false;  // the allocation after create fails
};
// The handlers receive no context argument and reach the running test's journal through this
// pointer. It is valid from SetUp to the end of TearDown.
Journal* g_journal = nullptr;

void* Journal_Create(void* record)
{
    g_journal->calls.push_back("create");
    void* data = JUV_MALLOC(8);
    // Armed after the handler's own allocation, so the user data exists and a later allocation of
    // the constructor is the one that fails.
    if (g_journal->fail_after_create)
        JUVHeap_Test_Fail_Next_Allocations(1);
    (void)record;
    return data;
}

void Journal_Free(void* data, const ObjDataOps*)
{
    // A free handler run while no journal is set would dereference null here; TearDown therefore
    // clears g_journal last.
    g_journal->calls.push_back("free");
    JUV_FREE(data);
}

// merge: records the target's name.
int Journal_Merge(LastfallDaten* item, Lastfall* target)
{
    g_journal->calls.push_back("merge " + std::string(target->header.name));
    return item ? 1 : 0;
}

ObjDataOps g_counting_ops = {7, Journal_Create, Journal_Free, nullptr, nullptr, {nullptr}};
ObjDataOps g_plain_ops = {3, nullptr, nullptr, nullptr, nullptr, {nullptr}};
// The merge function sits in the first type-specific slot under a general function type. Whoever
// calls it must cast it back to the signature of Journal_Merge.
ObjDataOps g_merge_ops = {0, nullptr, nullptr, nullptr, nullptr,
                          {reinterpret_cast<ObjDataFct>(Journal_Merge)}};

// The getters ignore the type code they are asked for, so each type gets the same table.
ObjDataOps* Counting(int32_t)
{
    return &g_counting_ops;
}
ObjDataOps* Plain(int32_t)
{
    return &g_plain_ops;
}
ObjDataOps* Merging(int32_t)
{
    return &g_merge_ops;
}

// Fixture with an empty action tree. It counts tracked heap blocks before the tree is made and
// again after everything is freed, so each test also checks for leaks and needs no check of its
// own.
struct LoadModel : testing::Test {
    Journal journal;
    int32_t blocks = 0;
    Einwirkungsbaum* tree = nullptr;

    void SetUp() override
    {
        g_journal = &journal;
        blocks = JUVHeap_Test_Count();
        tree = Create_Einwirkungsbaum();
        ASSERT_NE(nullptr, tree);
    }
    void TearDown() override
    {
        // The tree goes first, while the journal its free handlers write to is still set. The
        // settings reset after it are global and would otherwise carry over into the next test.
        Free_Einwirkungsbaum(tree);
        Set_LoadModel_OpsFactory(nullptr);
        Register_LoadModel_Module_Ops(nullptr);
        Set_LoadModel_Ops_Fallback(nullptr);
        LastfallgruppeKlassifikation = {nullptr};
        // Cancels a failure that was armed but not used up, so it cannot hit an allocation of the
        // next test.
        JUVHeap_Test_Fail_Next_Allocations(0);
        EXPECT_EQ(blocks, JUVHeap_Test_Count()) << "tracked blocks left over";
        g_journal = nullptr;
    }

    Einwirkung* Action(int32_t id, int32_t type = 1)
    {
        // Type 0 stands for permanent actions and goes with kind 1; the other types get kind 2. Id
        // and number are equal.
        return Add_Einwirkung(tree, type, type == 0 ? 1 : 2, 1, id, id, "E", 0, nullptr);
    }
    Lastfall* Case(Einwirkung* action, int32_t id, int32_t type = 1, Lastfallgruppe* g = nullptr,
                   const char* name = "L")
    {
        return Add_Lastfall(action, type, id, id, name, 0, nullptr, g);
    }
    std::vector<int32_t> Case_Ids(const Einwirkung* action)
    {
        std::vector<int32_t> ids;
        // Dereferences each entry, so the list must have no null slots, as is the case after
        // pruning.
        for (int i = 0; i < Count_Lastfaelle(action); ++i)
            ids.push_back(Get_Lastfall(action, i)->header.id);
        return ids;
    }
};

int Remove_All(Lastfall*, int*, void*)
{
    // What a visitor returns steers the walk: 1 goes on, 0 stops, and -1 removes the record just
    // visited and goes on.
    return -1;
}

} // namespace

TEST_F(LoadModel, ConstructorsTakeUserDataFromCreateOnlyWhenNoneIsGiven)
{
    const LoadModelOpsFactory counting = {Counting, Counting, Counting, Counting};
    Set_LoadModel_OpsFactory(&counting);
    int own = 0;
    Einwirkung* a = Create_Einwirkung(1, 2, 1, 4, 40, "Verkehr", 0, nullptr);
    // User data is passed in, so create is not asked; the journal below holds the single entry
    // made for a.
    Einwirkung* b = Create_Einwirkung(1, 2, 1, 5, 50, nullptr, 0, &own);
    ASSERT_TRUE(a && b);
    EXPECT_EQ((std::vector<std::string>{"create"}), journal.calls);
    EXPECT_NE(nullptr, a->userData);
    EXPECT_EQ(&own, b->userData);
    EXPECT_EQ(&g_counting_ops, a->ops);
    EXPECT_EQ(1u, a->flags);
    EXPECT_EQ(0u, a->codeBits);
    EXPECT_EQ(4, a->header.id);
    EXPECT_EQ(40, a->header.number);
    EXPECT_STREQ("Verkehr", a->header.name);
    Free_Einwirkung(a);
    // The table's free handler would otherwise be given the address of the local variable own and
    // pass it to JUV_FREE.
    b->userData = nullptr;  // not the table's data
    Free_Einwirkung(b);

    const LoadModelOpsFactory plain = {Plain, Plain, Plain, Plain};
    Set_LoadModel_OpsFactory(&plain);
    Lastfall* c = Create_Lastfall(1, 1, 1, "L", 0, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, c);
    // A table without a create handler leaves the user data null, and the record is still made.
    EXPECT_EQ(nullptr, c->userData);
    EXPECT_EQ(0, c->paramKind);
    EXPECT_EQ(nullptr, c->subAction);
    Free_Lastfall(c);
}

TEST_F(LoadModel, AFailedConstructionReleasesWhatCreateMade)
{
    const LoadModelOpsFactory counting = {Counting, Counting, Counting, Counting};
    Set_LoadModel_OpsFactory(&counting);
    // Each create now arms one failing allocation, so both constructors fail after their user data
    // was made and have to hand it back through free.
    journal.fail_after_create = true;
    EXPECT_EQ(nullptr, Create_Einwirkung(1, 2, 1, 4, 40, "E", 0, nullptr));
    EXPECT_EQ(nullptr, Create_Lastfall(1, 1, 1, "L", 0, nullptr, nullptr, nullptr));
    EXPECT_EQ((std::vector<std::string>{"create", "free", "create", "free"}), journal.calls);
    journal.fail_after_create = false;
    // Here the very first allocation fails, before there is anything to release. The fixture's own
    // tree is not touched.
    JUVHeap_Test_Fail_Next_Allocations(1);
    EXPECT_EQ(nullptr, Create_Einwirkungsbaum());
    // Leftover blocks are checked in TearDown.
}

TEST_F(LoadModel, FreeingAnActionFreesItsGroupsAndLoadCasesOnce)
{
    const LoadModelOpsFactory counting = {Counting, Counting, Counting, Counting};
    Set_LoadModel_OpsFactory(&counting);
    Einwirkung* a = Action(1);
    // The action lists the group and the load case points to it as well; freeing must follow one
    // of the two ways only, or the group would be released twice.
    Lastfallgruppe* g = Add_Lastfallgruppe(a, 30, 0, 1, 1, "G", 0, nullptr, nullptr);
    Lastfall* lc = Case(a, 1, 1, g);
    ASSERT_NE(nullptr, Add_LastfallDaten(lc, 100, nullptr));
    ASSERT_EQ(g, lc->group);
    ASSERT_EQ(a, Get_Lastfall_Einwirkung(lc));
    // Drops the create entries, so that the size checked below counts frees alone.
    journal.calls.clear();
    ASSERT_EQ(1, Remove_Einwirkung_Object(tree, a));
    // All four records took user data from the counting table, so each contributes exactly one
    // free.
    EXPECT_EQ(4u, journal.calls.size());  // load case, its item, group, action
    EXPECT_EQ(0, Count_Einwirkungen(tree));
    EXPECT_EQ(0, Remove_Einwirkung_Object(tree, a));  // no longer there (pointer only compared)
}

TEST_F(LoadModel, NthLoadCaseCountsThroughAllActions)
{
    Einwirkung* a = Action(1);
    Action(2);
    Einwirkung* c = Action(3);
    Case(a, 11);
    Case(a, 12);
    Lastfall* third = Case(c, 31);
    Case(c, 32);
    Case(c, 33);
    EXPECT_EQ(5, Count_All_Lastfaelle(tree));
    // The index runs on across actions and skips empty ones: action 1 holds 0 and 1, action 2
    // nothing, action 3 holds 2 to 4. So 2 is the first load case of action 3.
    EXPECT_EQ(third, Get_Nth_Lastfall(tree, 2));
    EXPECT_EQ(nullptr, Get_Nth_Lastfall(tree, 5));
    EXPECT_EQ(nullptr, Get_Nth_Lastfall(tree, -1));
    EXPECT_EQ(2, Find_Nth_Lastfall_Index(tree, third));
    EXPECT_EQ(-1, Find_Nth_Lastfall_Index(tree, nullptr));
    EXPECT_EQ(third, Find_Lastfall_ById(tree, 31));
    EXPECT_EQ(nullptr, Find_Lastfall_ByNr(tree, 99));
}

// While a calculation's index is set, a lookup by id finds what the walk over the actions finds
// (the first load case of the id in tree order, nothing for an id not there); another tree is
// still walked, and every change of the load model is seen at once.
TEST_F(LoadModel, IndexOfTheCalculationFindsWhatTheWalkFinds)
{
    Einwirkung* a = Action(1);
    Einwirkung* b = Action(2);
    // Id 7 exists in both actions. The one in the first action is expected until it is removed,
    // then the other.
    Lastfall* a7 = Case(a, 7);
    Case(a, 3);
    Lastfall* b7 = Case(b, 7);
    Lastfall* b5 = Case(b, 5);
    Case(b, -4);
    const int32_t ids[] = {-4, -1, 0, 3, 5, 7, 8};
    std::vector<Lastfall*> walk;
    // The expected answers are taken by walking, before any index exists. The ids -1, 0 and 8 are
    // not in the tree and give null.
    for (int32_t id : ids) walk.push_back(Find_Lastfall_ById(tree, id));
    Einwirkungsbaum* other = Create_Einwirkungsbaum();
    Lastfall* other7 = Add_Lastfall(Add_Einwirkung(other, 1, 2, 1, 1, 1, "E", 0, nullptr), 1, 7, 7, "L", 0,
                                    nullptr, nullptr);

    ASSERT_EQ(1, Set_Lastfall_Index(tree));
    for (size_t k = 0; k < walk.size(); ++k) EXPECT_EQ(walk[k], Find_Lastfall_ById(tree, ids[k])) << ids[k];
    EXPECT_EQ(a7, Find_Lastfall_ById(tree, 7));
    // The index belongs to tree, so the same id asked of another tree must not be answered from
    // it.
    EXPECT_EQ(other7, Find_Lastfall_ById(other, 7));

    Lastfall* b8 = Case(b, 8);
    EXPECT_EQ(b8, Find_Lastfall_ById(tree, 8));
    // Set again before each change, so that each kind of change meets an index in use and not one
    // that an earlier change may have ended.
    ASSERT_EQ(1, Set_Lastfall_Index(tree));
    // Gives b5 the id 9 and keeps number 5; the old id must stop answering at once.
    ASSERT_EQ(1, Set_Obj_ParamHeader(1, 9, 5, "L", b5));
    EXPECT_EQ(b5, Find_Lastfall_ById(tree, 9));
    EXPECT_EQ(nullptr, Find_Lastfall_ById(tree, 5));
    ASSERT_EQ(1, Set_Lastfall_Index(tree));
    // With a7 gone the first load case with id 7 in tree order is b7. An index still in use would
    // return the freed record.
    ASSERT_EQ(1, Remove_Lastfall_Object(tree, a7));
    EXPECT_EQ(b7, Find_Lastfall_ById(tree, 7));
    ASSERT_EQ(1, Set_Lastfall_Index(tree));
    Sort_Lastfaelle_ById(b);
    EXPECT_EQ(b7, Find_Lastfall_ById(tree, 7));

    Drop_Lastfall_Index();
    // No tree means no index, and lookups go back to walking.
    EXPECT_EQ(0, Set_Lastfall_Index(nullptr));
    EXPECT_EQ(b8, Find_Lastfall_ById(tree, 8));
    Free_Einwirkungsbaum(other);
}

// The index finds what the walk finds for every id around the ids of each tree: runs without
// gaps, a run led by a copy, a gap before a copy (where an id less the smallest lands on the
// second copy), negative ids.
TEST_F(LoadModel, IndexLookupMatchesTheWalkOverIdRuns)
{
    // In {1, 3, 3} id 3 less the smallest id 1 gives position 2, which is the second 3, while the
    // walk finds the first. In {1, 2, 4, 4, 5} id 4 gives position 3, again the second copy.
    const std::vector<std::vector<int32_t>> trees = {
        {1, 2, 3, 4}, {4, 3, 2, 1}, {2, 2, 3, 4}, {1, 3, 3}, {1, 2, 4, 4, 5}, {-2, -1, 0, 1}, {7}};
    for (const std::vector<int32_t>& ids : trees) {
        Einwirkungsbaum* t = Create_Einwirkungsbaum();
        Einwirkung* a = Add_Einwirkung(t, 1, 2, 1, 1, 1, "E", 0, nullptr);
        Einwirkung* b = Add_Einwirkung(t, 1, 2, 1, 2, 2, "F", 0, nullptr);
        // Load cases go to the two actions in turn, so the tree order differs from the listed one:
        // 1, 2, 3, 4 becomes 1, 3 in the first action and 2, 4 in the second.
        for (size_t k = 0; k < ids.size(); ++k)
            Add_Lastfall(k % 2 ? b : a, 1, ids[k], ids[k], "L", 0, nullptr, nullptr);
        std::vector<Lastfall*> walk;
        // The range reaches past both ends of the ids used. walk[id + 4] is the matching slot
        // below: -4 lands on 0 and 9 on 13.
        for (int32_t id = -4; id <= 9; ++id) walk.push_back(Find_Lastfall_ById(t, id));
        ASSERT_EQ(1, Set_Lastfall_Index(t));
        for (int32_t id = -4; id <= 9; ++id)
            EXPECT_EQ(walk[id + 4], Find_Lastfall_ById(t, id)) << ids.size() << " ids, id " << id;
        // The index must be given up before its tree is freed, as it refers to records of that
        // tree.
        Drop_Lastfall_Index();
        Free_Einwirkungsbaum(t);
    }
}

TEST_F(LoadModel, MaximaSkipImperfections)
{
    Einwirkung* a = Action(4);
    Case(a, 5);
    Case(a, 12);
    Case(a, 50003);
    Einwirkung* imp = Action(9);
    // The flag marks the whole action as imperfections. In action a, by contrast, the single load
    // case 50003 is left out because of its high id.
    imp->flags |= EINWIRKUNG_IMPERFEKTION;
    Add_Lastfall(imp, 1, 20, 20, "I", 0, nullptr, nullptr);
    // 12 and not 50003: the imperfection does not count towards the highest id.
    EXPECT_EQ(12, Get_Max_Lastfall_Id(a));
    EXPECT_EQ(20, Get_Max_Lastfall_Id_All(tree));  // every action
    EXPECT_EQ(12, Get_Max_Lastfall_Nr_All(tree));  // not the imperfection action
    // Action 9 has the higher id but carries the imperfection flag, so 4 is the answer.
    EXPECT_EQ(4, Get_Max_Einwirkung_Id(tree));
    EXPECT_EQ(0, Get_Max_Lastfall_Id(nullptr));
}

TEST_F(LoadModel, ParametersAreReplacedNotAdded)
{
    Lastfall* lc = Case(Action(1), 1);
    JUVParamVector v;
    Init_JUVParamVector(&v);
    Resize_JUVParamVector(&v, 2, 1, 0);
    v.ints[1] = 7;
    // Taken after v has its own arrays, so the differences that follow come from the load case's
    // copy alone.
    const int32_t before = JUVHeap_Test_Count();
    ASSERT_EQ(1, Set_Lastfall_Params(lc, 2, &v));
    const int32_t one_vector = JUVHeap_Test_Count();
    ASSERT_EQ(1, Set_Lastfall_Params(lc, 2, &v));
    // The second call must free the first copy; an added one would raise the count.
    EXPECT_EQ(one_vector, JUVHeap_Test_Count());
    EXPECT_EQ(7, lc->params->ints[1]);
    // The load case holds a copy of the numbers, not the caller's array, which is why v is still
    // freed by the test at the end.
    EXPECT_NE(v.ints, lc->params->ints);
    EXPECT_EQ(1, Set_Lastfall_Params(lc, 0, nullptr));
    EXPECT_EQ(nullptr, lc->params);
    EXPECT_EQ(before, JUVHeap_Test_Count());
    // An absent load case counts as success here, unlike the 0 that many list operations return
    // for an absent owner.
    EXPECT_EQ(1, Set_Lastfall_Params(nullptr, 2, &v));
    Free_JUVParamVector(&v);
}

TEST_F(LoadModel, WalksRemoveStopAndReportPositions)
{
    Einwirkung* a = Action(1);
    Einwirkung* b = Action(2);
    Case(a, 1);
    Case(a, 2);
    Case(b, 3);

    std::vector<std::string> seen;
    // pos[0] is the index of the action and pos[1] the index of the load case within it, so load
    // case 3 shows up as 1,0.
    auto record = [](Lastfall* lc, int* pos, void* user) {
        static_cast<std::vector<std::string>*>(user)->push_back(
            std::to_string(lc->header.id) + "@" + std::to_string(pos[0]) + "," +
            std::to_string(pos[1]));
        return 1;
    };
    EXPECT_EQ(1, Visit_Lastfaelle(tree, record, &seen));
    EXPECT_EQ((std::vector<std::string>{"1@0,0", "2@0,1", "3@1,0"}), seen);

    int calls = 0;
    // The comma expression counts the call and then returns 0, which ends the walk after one load
    // case.
    auto stop = [](Lastfall*, int*, void* user) { return ++*static_cast<int*>(user), 0; };
    EXPECT_EQ(0, Visit_Lastfaelle(tree, stop, &calls));
    EXPECT_EQ(1, calls);

    EXPECT_EQ(-1, Visit_Lastfaelle(tree, Remove_All, nullptr));
    // The load cases are gone but both actions stay; the walk over actions below builds on them.
    EXPECT_EQ(0, Count_All_Lastfaelle(tree));
    EXPECT_EQ(0, Visit_Lastfaelle(tree, record, &seen));  // nothing visited
    EXPECT_EQ(0, Visit_Lastfaelle(nullptr, record, &seen));

    // Removing every second action: the one that moves up is visited next.
    Action(3);
    std::vector<int32_t> ids;
    // Once action 2 is removed, action 3 moves to its index 1. A walk that simply stepped on to
    // index 2 would miss it.
    auto drop_even = [](Einwirkung* e, int*, void* user) {
        static_cast<std::vector<int32_t>*>(user)->push_back(e->header.id);
        return e->header.id % 2 == 0 ? -1 : 1;
    };
    // The result is 1 although an action was removed: it matches the answer for the last record
    // visited.
    EXPECT_EQ(1, Visit_Einwirkungen(tree, drop_even, &ids));
    EXPECT_EQ((std::vector<int32_t>{1, 2, 3}), ids);
    EXPECT_EQ(2, Count_Einwirkungen(tree));
}

TEST_F(LoadModel, DataItemWalkFollowsTheSummaryAndSubActionFlags)
{
    Einwirkung* permanent = Action(1, 0);
    Einwirkung* other = Action(2, 1);
    Lastfall* p = Case(permanent, 1);
    Lastfall* o = Case(other, 2);
    LastfallDaten* dp = Add_LastfallDaten(p, 100, nullptr);
    LastfallDaten* doo = Add_LastfallDaten(o, 100, nullptr);
    Einwirkung* sub = Create_Einwirkung(1, 2, 1, 9, 9, "sub", 0, nullptr);
    // The sub-action now hangs on load case o and is released along with it, so the test does not
    // free it.
    o->subAction = sub;
    Lastfall* s = Add_Lastfall(sub, 1, 9, 9, "s", 0, nullptr, nullptr);
    LastfallDaten* ds = Add_LastfallDaten(s, 100, nullptr);
    // The summary action is set by hand here, so that the walk can be tested without building it
    // by merging.
    tree->summary = Create_Einwirkung(0, 1, 1, 0, 0, "Summe", 0, nullptr);
    LastfallDaten* dsum = Add_LastfallDaten(Add_Lastfall(tree->summary, 98, 0, 0, "S", 0, nullptr,
                                                         nullptr),
                                            100, nullptr);

    struct Seen {
        std::vector<LastfallDaten*> items;
        std::vector<int> pos;
    };
    auto record = [](LastfallDaten* item, int* pos, void* user) {
        static_cast<Seen*>(user)->items.push_back(item);
        static_cast<Seen*>(user)->pos.push_back(*pos);
        return 1;
    };
    // Expected order per flag set. The sub-action's items take the place of the load case's own,
    // unless the own ones are asked for too and then follow them. The summary likewise replaces
    // the permanent actions, unless these are asked for.
    struct Case_ {
        int flags;
        std::vector<LastfallDaten*> items;
    } cases[] = {
        {0, {dp, doo}},
        {LFD_WALK_SUBACTION, {dp, ds}},
        {LFD_WALK_SUBACTION | LFD_WALK_OWN_TOO, {dp, ds, doo}},
        {LFD_WALK_SUMMARY, {dsum, doo}},
        {LFD_WALK_SUMMARY | LFD_WALK_PERMANENT, {dsum, dp, doo}},
    };
    for (const Case_& c : cases) {
        SCOPED_TRACE(c.flags);
        Seen seen;
        EXPECT_EQ(1, Visit_LastfallDaten(tree, record, &seen, c.flags));
        EXPECT_EQ(c.items, seen.items);
    }
    Seen seen;
    Visit_LastfallDaten(tree, record, &seen, LFD_WALK_SUMMARY);
    // The summary is not in the tree's list and reports -1; the item after it belongs to the
    // action at index 1.
    EXPECT_EQ((std::vector<int>{-1, 1}), seen.pos);

    // Deletion by owner: the items of the other action, its sub-action's too with flag 2.
    EXPECT_EQ(-1, Delete_LastfallDaten_Of_Einwirkung(tree, other, 0));
    EXPECT_EQ(0, Count_LastfallDaten(o));
    EXPECT_EQ(1, Count_LastfallDaten(s));
    EXPECT_EQ(1, Delete_LastfallDaten_Of_Lastfall(tree, s, 0));  // s not walked: dp kept last
    EXPECT_EQ(-1, Delete_LastfallDaten_Of_Lastfall(tree, s, LFD_WALK_SUBACTION));
    EXPECT_EQ(0, Count_LastfallDaten(s));
    // Only dsum and dp are left by now, and with these flags the walk reaches both.
    EXPECT_EQ(-1, Delete_All_LastfallDaten(tree, LFD_WALK_SUMMARY | LFD_WALK_PERMANENT));
    EXPECT_EQ(0, Count_LastfallDaten(p));
    // The walk visits no item, which gives 0 and so differs from 1, items seen but kept.
    EXPECT_EQ(0, Delete_All_LastfallDaten(tree, 0));  // nothing left to examine
}

TEST_F(LoadModel, PruningRemovesEmptyRecordsAndSortsById)
{
    const LoadModelOpsFactory counting = {nullptr, nullptr, nullptr, Counting};
    // Only data items get the counting table. The item of the kept load case thus has user data,
    // which is what saves it from pruning.
    Set_LoadModel_OpsFactory(&counting);
    Einwirkung* a = Action(5);
    Case(a, 3);
    Lastfall* kept = Case(a, 1);
    ASSERT_NE(nullptr, Add_LastfallDaten(kept, 100, nullptr));
    // The list has entries 0 and 1, so writing index 3 stretches it past its end. Pruning has to
    // close such gaps.
    Set_JUVPtrArray_Item(a->loadCases, 3, nullptr);  // a null slot
    Action(2);
    Set_LoadModel_OpsFactory(nullptr);  // items without user data from here on
    Einwirkung* c = Action(4);
    Add_LastfallDaten(Case(c, 7), 100, nullptr);

    // With flags 0 all three actions stay, even the one without load cases; null slots and items
    // without data go, and both levels are sorted by id.
    EXPECT_EQ(3, Prune_Einwirkungsbaum(tree, 0));
    EXPECT_EQ((std::vector<int32_t>{1, 3}), Case_Ids(a));
    EXPECT_EQ(2, Get_Einwirkung(tree, 0)->header.id);
    EXPECT_EQ(0, Count_LastfallDaten(Get_Lastfall(c, 0)));  // item without data removed

    // With flags 3 the emptied load cases go, and then the actions left without any. Load case 1
    // of action 5 remains, as its item has data.
    EXPECT_EQ(1, Prune_Einwirkungsbaum(tree, 3));
    EXPECT_EQ(a, Get_Einwirkung(tree, 0));
    EXPECT_EQ((std::vector<int32_t>{1}), Case_Ids(a));
    // -1 tells an absent tree from one that pruning has left empty, which gives 0.
    EXPECT_EQ(-1, Prune_Einwirkungsbaum(nullptr, 3));
}

TEST_F(LoadModel, PruningWithFlags3LeavesAnEmptyTreeAndFlags0KeepsEmptyLoadCases)
{
    Lastfall* lc = Case(Action(1), 1);
    // No factory is set, so the item has no user data. With flags 3 its removal empties the load
    // case and that in turn the action.
    Add_LastfallDaten(lc, 100, nullptr);
    // This action is never put into the tree, so the test frees it itself.
    Einwirkung* lone = Create_Einwirkung(1, 2, 1, 2, 2, "", 0, nullptr);
    Case(lone, 5);
    EXPECT_EQ(1, Prune_Einwirkung(lone, 0));
    Free_Einwirkung(lone);
    EXPECT_EQ(0, Prune_Einwirkungsbaum(tree, 3));
}

TEST_F(LoadModel, CalculationTypeOfALoadCase)
{
    // Three groups of kinds 0, 30 and 1000, the last one a child of the second, and one load case
    // without a group.
    Einwirkung* a = Action(1);
    Lastfallgruppe* g0 = Add_Lastfallgruppe(a, 0, 0, 1, 1, "", 0, nullptr, nullptr);
    Lastfallgruppe* g30 = Add_Lastfallgruppe(a, 30, 0, 2, 2, "", 0, nullptr, nullptr);
    Lastfallgruppe* g1000 = Add_Lastfallgruppe(a, 1000, 0, 3, 3, "", 0, nullptr, g30);
    Lastfall* free_case = Case(a, 1, 31);
    Lastfall* in0 = Case(a, 2, 1, g0);
    Lastfall* in30 = Case(a, 3, 1, g30);
    Lastfall* in1000 = Case(a, 4, 1, g1000);

    EXPECT_EQ(1, Get_Lastfall_CalcType(nullptr, nullptr));
    // Without a group the load case's own type decides; with one the group's kind does: 0 gives 0,
    // 30 gives 56 and 1000 gives 1.
    EXPECT_EQ(31, Get_Lastfall_CalcType(free_case, nullptr));
    EXPECT_EQ(0, Get_Lastfall_CalcType(in0, nullptr));
    EXPECT_EQ(56, Get_Lastfall_CalcType(in30, nullptr));
    EXPECT_EQ(1, Get_Lastfall_CalcType(in1000, nullptr));
    EXPECT_EQ(30, Get_Lastfallgruppe_Kind(g30, nullptr));
    EXPECT_EQ(1, Get_Lastfallgruppe_Kind(g0, nullptr));
    // Answers for the parent: g1000 lies under g30 and gets 56, while g30 has no parent and gets
    // 1.
    EXPECT_EQ(56, Get_Lastfallgruppe_Parent_CalcType(g1000));
    EXPECT_EQ(1, Get_Lastfallgruppe_Parent_CalcType(g30));

    // With a classifier: it decides, and it gets the proof of the entry's extremization.
    static void* proof_seen;
    static int answer;
    auto classify = [](Lastfallgruppe*, void* proof) {
        proof_seen = proof;
        return answer;
    };
    const LastfallgruppeTypeFct classify_fn = classify;
    LastfallgruppeKlassifikation = {classify_fn};
    int proof = 0;
    Extremierung e{};
    // The address of an int stands in for a proof. It is only passed on and compared, so nothing
    // may read a Nachweis through it.
    e.owner = reinterpret_cast<Nachweis*>(&proof);
    ExtremierungsEintrag entry{};
    entry.owner = &e;
    struct {
        int answer, calc_type;
    } rows[] = {{1000, 1}, {30, 56}, {0, 1}};
    // in0 lies in the group of kind 0, yet 1000 and 30 give the results of those kinds: the
    // classifier's answer replaces the stored kind. An answer of 0 gives 1 here, not the 0 found
    // without a classifier.
    for (const auto& r : rows) {
        answer = r.answer;
        EXPECT_EQ(r.calc_type, Get_Lastfall_CalcType(in0, &entry)) << r.answer;
        EXPECT_EQ(&proof, proof_seen);
    }
    // A load case without a group keeps its own type, whatever the classifier says.
    EXPECT_EQ(31, Get_Lastfall_CalcType(free_case, &entry));
    EXPECT_EQ(0, Get_Lastfall_CalcType_Plain(in0));
    answer = 0;
    EXPECT_EQ(0, Get_Lastfallgruppe_Parent_CalcType(g1000));
    // The kind is the classifier's answer as it stands, 0, where 30 is stored.
    EXPECT_EQ(0, Get_Lastfallgruppe_Kind(g30, &proof));
    LastfallgruppeKlassifikation = {nullptr};
}

TEST_F(LoadModel, SummaryOfPermanentLoads)
{
    EXPECT_EQ(0, Build_Summe_Staendige_Lasten(tree));  // no merge in the action table
    const LoadModelOpsFactory merging = {Merging, nullptr, nullptr, nullptr};
    Set_LoadModel_OpsFactory(&merging);
    EXPECT_EQ(0, Build_Summe_Staendige_Lasten(tree));  // no load cases
    EXPECT_EQ(nullptr, tree->summary);

    Einwirkung* permanent = Action(1, 0);
    // Type 31 keeps a summary load case of its own, with id 7 and its name. The type 1 load case
    // is gathered in the common one named S.
    Lastfall* typed = Case(permanent, 7, 31, nullptr, "Ausbau");
    Lastfall* plain = Case(permanent, 8, 1, nullptr, "Eigengewicht");
    Add_LastfallDaten(typed, 100, nullptr);
    Add_LastfallDaten(plain, 100, nullptr);
    Add_LastfallDaten(plain, 100, nullptr);
    Add_LastfallDaten(Case(Action(2, 1), 9), 100, nullptr);  // not permanent: not merged

    ASSERT_EQ(1, Build_Summe_Staendige_Lasten(tree));
    Einwirkung* s = tree->summary;
    ASSERT_NE(nullptr, s);
    EXPECT_STREQ("Summe ständige Lasten", s->header.name);
    EXPECT_EQ(0, s->header.type);
    EXPECT_EQ(1, s->kind);
    // S and the one for type 31. S comes first in the list although the type 31 load case was
    // merged first.
    ASSERT_EQ(2, Count_Lastfaelle(s));
    EXPECT_STREQ("S", Get_Lastfall(s, 0)->header.name);
    EXPECT_EQ(98, Get_Lastfall(s, 0)->header.type);
    EXPECT_EQ(31, Get_Lastfall(s, 1)->header.type);
    EXPECT_EQ(7, Get_Lastfall(s, 1)->header.id);
    EXPECT_EQ(s, Get_Lastfall(s, 1)->owner);
    // One entry per data item, named after the summary load case it went to: one item of Ausbau,
    // two of Eigengewicht. The item of action 2 does not appear.
    EXPECT_EQ((std::vector<std::string>{"merge Ausbau", "merge S", "merge S"}), journal.calls);

    ASSERT_EQ(1, Build_Summe_Staendige_Lasten(tree));  // rebuilt, the old one freed
    EXPECT_EQ(2, Count_Lastfaelle(tree->summary));
}

TEST_F(LoadModel, HandlerLookupFallsBackToTheModuleGetters)
{
    // Remembered so that the value returned by the first Set can be compared with the factory in
    // force before it.
    const LoadModelOpsFactory* initial = LoadModelCurrentOpsFactory;
    EXPECT_EQ(nullptr, Lookup_LoadModel_Ops(LM_LASTFALL, 0));  // nothing registered
    const LoadModelOpsFactory module = {Plain, Plain, Plain, Counting};
    Register_LoadModel_Module_Ops(&module);
    EXPECT_EQ(&g_plain_ops, Lookup_LoadModel_Ops(LM_LASTFALL, 0));
    const LoadModelOpsFactory partial = {Counting, nullptr, nullptr, nullptr};
    const LoadModelOpsFactory* previous = Set_LoadModel_OpsFactory(&partial);
    EXPECT_EQ(&g_counting_ops, Lookup_LoadModel_Ops(LM_EINWIRKUNG, 0));
    // partial has a getter for actions alone, so the other kinds are looked up in the module's
    // getters.
    EXPECT_EQ(&g_plain_ops, Lookup_LoadModel_Ops(LM_LASTFALLGRUPPE, 0));
    EXPECT_EQ(initial, previous);
    EXPECT_EQ(&partial, Set_LoadModel_OpsFactory(&NullOpsFactory));
    // Setting NullOpsFactory switches the fallback off as well: the module has a getter for data
    // items, yet none is used.
    EXPECT_EQ(nullptr, Lookup_LoadModel_Ops(LM_LASTFALLDATEN, 100));

    // The fallback record: settable, reset to the module's getters, current factory untouched.
    LoadModelOpsFactory out;
    Get_LoadModel_Ops_Fallback(&out);
    EXPECT_EQ(Counting, out.lastfalldaten);
    Set_LoadModel_Ops_Fallback(&partial);
    Get_LoadModel_Ops_Fallback(&out);
    EXPECT_EQ(Counting, out.einwirkung);
    // The new record replaces the fallback as a whole; a getter it lacks is not filled in from the
    // module.
    EXPECT_EQ(nullptr, out.lastfall);
    Set_LoadModel_Ops_Fallback(nullptr);
    Get_LoadModel_Ops_Fallback(&out);
    EXPECT_EQ(Plain, out.einwirkung);
    EXPECT_EQ(&NullOpsFactory, LoadModelCurrentOpsFactory);
}

TEST_F(LoadModel, ResetFreesTheSubActionAndAsksTheTable)
{
    Lastfall* lc = Case(Action(1), 1, 0);
    lc->subAction = Create_Einwirkung(1, 2, 1, 9, 9, "", 0, nullptr);
    EXPECT_EQ(1, Reset_Lastfall(lc));
    EXPECT_EQ(nullptr, lc->subAction);
    static int resets;
    // Static so that the captureless lambda can count; set to 0 here because it would keep its
    // value if the test ran again in the same process.
    resets = 0;
    ObjDataOps ops = {0, nullptr, nullptr, nullptr, nullptr,
                      {reinterpret_cast<ObjDataFct>(
                          static_cast<LastfallResetFct>([](Lastfall*) { return ++resets, 5; }))}};
    lc->ops = &ops;
    // A load case of type 0 with a table returns what the table's handler answers, here 5.
    EXPECT_EQ(5, Reset_Lastfall(lc));
    lc->header.type = 1;
    // With type 1 the table is not asked and the result is the plain 1; the counter stays at 1.
    EXPECT_EQ(1, Reset_Lastfall(lc));
    EXPECT_EQ(1, resets);
    // ops is a local variable. The load case lives on in the tree until TearDown and must not free
    // itself through a table that is gone.
    lc->ops = nullptr;
    EXPECT_EQ(0, Reset_Lastfall(nullptr));
}

TEST_F(LoadModel, ListOperationsOfAnAbsentOwner)
{
    // Never joins a list, since the absent owners below refuse it, so it can live on the stack and
    // needs no freeing.
    Lastfall lc{};
    EXPECT_EQ(0, Append_Lastfall(nullptr, &lc));
    EXPECT_EQ(0, Count_Lastfallgruppen(nullptr));
    EXPECT_EQ(-1, Find_Lastfall_Index(nullptr, &lc));
    EXPECT_EQ(nullptr, Get_LastfallDaten(nullptr, 0));
    EXPECT_EQ(nullptr, Find_Einwirkung_ById(nullptr, 1));
    EXPECT_EQ(nullptr, Add_Lastfall(nullptr, 1, 1, 1, "", 0, nullptr, nullptr));
    EXPECT_EQ(0, Count_All_Lastfaelle(nullptr));
}
