// Proof model: records, ownership, removal of references, walks, counts and queries.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "dozuriro/model/dz_model.h"
#include "juvlib/juv_heap_test.h"
#include "dozuriro/model/loadnchw.h"

namespace {

int g_creates = 0;
int g_frees = 0;

void* Proof_Create(void*)
{
    ++g_creates;
    return JUV_MALLOC(16);
}

void Proof_Free(void* data, const ObjDataOps*)
{
    ++g_frees;
    JUV_FREE(data);
}

ObjDataOps g_proof_ops = {5, Proof_Create, Proof_Free, nullptr, nullptr, {nullptr}};

ObjDataOps* Proof_Ops(int32_t)
{
    return &g_proof_ops;
}

// A group type whose collectives are a fixed array in the user data.
struct FixedGroup {
    Lastkollektiv* items[2];
    int dropped;
};

int Fixed_Count(LastkollektivGruppe*, const ObjDataOps*)
{
    return 2;
}
Lastkollektiv* Fixed_Get(LastkollektivGruppe* g, int i, const ObjDataOps*)
{
    return i < 2 ? static_cast<FixedGroup*>(g->userData)->items[i] : nullptr;
}
int Fixed_Drop(LastkollektivGruppe* g, void*, const ObjDataOps*)
{
    return ++static_cast<FixedGroup*>(g->userData)->dropped;
}
int Fixed_Flags(LastkollektivGruppe*, const ObjDataOps*)
{
    return 1;
}

ObjDataOps g_fixed_group_ops = {
    9, nullptr, nullptr, nullptr, nullptr,
    {reinterpret_cast<ObjDataFct>(static_cast<GruppeDropRefsFct>(Fixed_Drop)),
     reinterpret_cast<ObjDataFct>(static_cast<GruppeCountFct>(Fixed_Count)),
     reinterpret_cast<ObjDataFct>(static_cast<GruppeGetFct>(Fixed_Get)),
     reinterpret_cast<ObjDataFct>(static_cast<GruppeFlagsFct>(Fixed_Flags)), nullptr}};

struct ProofModel : testing::Test {
    int32_t blocks = 0;
    Nachweisliste* list = nullptr;
    // Targets: only their addresses matter to the proof model.
    Einwirkung action{};
    Lastfall load_case{};
    Lastfall other_case{};

    void SetUp() override
    {
        blocks = JUVHeap_Test_Count();
        g_creates = g_frees = 0;
        list = Create_Nachweisliste();
        ASSERT_NE(nullptr, list);
    }
    void TearDown() override
    {
        EXPECT_EQ(list ? 1 : 0, Free_Nachweisliste(list));
        Set_Nachweis_OpsFactory(nullptr);
        Register_Nachweis_Module_Ops(nullptr);
        Set_Nachweis_Ops_Fallback(nullptr);
        JUVHeap_Test_Fail_Next_Allocations(0);
        EXPECT_EQ(blocks, JUVHeap_Test_Count()) << "tracked blocks left over";
    }

    Nachweis* Proof(int32_t id)
    {
        return Create_Nachweis_In(list, 0, id, id, "N", 0, nullptr);
    }
    static std::vector<void*> Targets(const Extremierung* e)
    {
        std::vector<void*> t;
        for (int i = 0; i < Count_Extremierung_Eintraege(e); ++i)
            t.push_back(Get_Extremierung_Eintrag(e, i)->target);
        return t;
    }
};

} // namespace

TEST_F(ProofModel, NewRecordsCarryTheirFixedBitsAndSizes)
{
    EXPECT_EQ(0, list->header.type);
    EXPECT_EQ(nullptr, list->header.name);
    EXPECT_EQ(0, Count_Nachweisliste(list));

    Nachweis* p = Proof(3);
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(0x10000000, p->header.type);
    Nachweis* q = Create_Nachweis(NACHWEIS_AUS, 4, 4, nullptr, 0, nullptr);
    EXPECT_EQ(NACHWEIS_AUS | NACHWEIS_GRUPPEN, q->header.type);
    EXPECT_EQ(0, Is_Nachweis_Active(q));
    EXPECT_EQ(0, Set_Nachweis_Active(q, 1));
    EXPECT_EQ(1, Is_Nachweis_Active(q));
    EXPECT_EQ(NACHWEIS_GRUPPEN, q->header.type);
    Free_Nachweis(q);

    Extremierung* e = Create_Extremierung_In(p, NW_ERDBEBEN, 5, 50, "E");
    ASSERT_NE(nullptr, e);
    EXPECT_EQ(p, e->owner);
    EXPECT_EQ(10, e->params.n_int);
    EXPECT_EQ(10, e->params.n_real);
    EXPECT_EQ(0, e->params.n_text);
    EXPECT_EQ(1, Is_Extremierung_Preset2(e));
    EXPECT_EQ(0, Is_Extremierung_Preset1(e));

    LastkollektivGruppe* g = Create_LastkollektivGruppe_In(p, 0, 8, 80, "G", 0, nullptr);
    ASSERT_NE(nullptr, g);
    ASSERT_NE(nullptr, g->extremization);
    EXPECT_EQ(EXTREMIERUNG_GRUPPE, g->extremization->header.type);
    EXPECT_EQ(8, g->extremization->header.id);
    EXPECT_STREQ("G", g->extremization->header.name);
    // Without a group table: no collectives, no flags.
    EXPECT_EQ(nullptr, g->ops);
    EXPECT_EQ(0, Count_Gruppe_Lastkollektive(g));
    EXPECT_EQ(0, Get_Gruppe_Flags(g));
    EXPECT_EQ(nullptr, Get_Gruppe_Lastkollektiv(g, 0));
    EXPECT_EQ(g, Find_LastkollektivGruppe_ById(p, 8));
}

TEST_F(ProofModel, UserDataComesFromTheRegisteredProofTableAndIsFreedWithTheProof)
{
    const NachweisOpsFactory module = {nullptr, Proof_Ops, nullptr};
    Register_Nachweis_Module_Ops(&module);
    Nachweis* p = Proof(1);
    EXPECT_EQ(&g_proof_ops, p->ops);
    EXPECT_EQ(1, g_creates);
    int32_t word = 42;
    memcpy(p->userData, &word, sizeof word);
    EXPECT_EQ(42, Get_Nachweis_DatenTyp(p));

    // An installed factory with no proof function still falls back to the module's.
    const NachweisOpsFactory none = {No_Nachweis_Ops, nullptr, No_Nachweis_Ops};
    Set_Nachweis_OpsFactory(&none);
    EXPECT_EQ(&g_proof_ops, Lookup_Nachweis_Ops(NW_OPS_NACHWEIS, 7));
    EXPECT_EQ(nullptr, Lookup_Nachweis_Ops(NW_OPS_GRUPPE, 0));

    Remove_Nachweis(list, 0);
    Free_Nachweis(p);
    EXPECT_EQ(1, g_frees);

    NachweisOpsFactory out;
    Set_Nachweis_Ops_Fallback(&none);
    Get_Nachweis_Ops_Fallback(&out);
    EXPECT_EQ(nullptr, out.nachweis);
    Set_Nachweis_Ops_Fallback(nullptr);
    Get_Nachweis_Ops_Fallback(&out);
    EXPECT_EQ(Proof_Ops, out.nachweis);
}

TEST_F(ProofModel, FailedAllocationsLeaveNothingBehind)
{
    JUVHeap_Test_Fail_Next_Allocations(1);
    EXPECT_EQ(nullptr, Create_Nachweis(0, 1, 1, "N", 0, nullptr));
    JUVHeap_Test_Fail_Next_Allocations(1);
    EXPECT_EQ(nullptr, Create_LastkollektivGruppe(0, 1, 1, "G", 0, nullptr));
    JUVHeap_Test_Fail_Next_Allocations(1);
    EXPECT_EQ(nullptr, Create_Nachweisliste());
    Extremierung* parent = Create_Extremierung(0, 1, 1, nullptr);
    Extremierung* child = Create_Extremierung(0, 2, 2, nullptr);
    Resize_JUVPtrArray(parent->subs, 0);
    JUVHeap_Test_Fail_Next_Allocations(1);
    EXPECT_EQ(0, Add_Sub_Extremierung(parent, child));  // child freed: TearDown counts blocks
    JUVHeap_Test_Fail_Next_Allocations(0);
    EXPECT_EQ(0, Add_Extremierung_Eintrag(parent, NW_EINTRAG_LASTFALL, nullptr, 1, 1, 1, 1));
    EXPECT_EQ(0, Add_Lastkollektiv_Eintrag(nullptr, NW_EINTRAG_LASTFALL, &load_case, 1, 1));
    Free_Extremierung(parent);
}

TEST_F(ProofModel, DeletingAChildThatIsNotThereChangesNothing)
{
    Nachweis* p = Proof(1);
    Extremierung* a = Create_Extremierung_In(p, 0, 1, 1, "a");
    Extremierung* b = Create_Extremierung_In(p, 0, 2, 2, "b");
    Extremierung* stranger = Create_Extremierung(0, 3, 3, "c");
    Delete_Extremierung(p, stranger);
    EXPECT_EQ(2, Count_Extremierungen(p));
    Delete_Extremierung(p, a);
    EXPECT_EQ(1, Count_Extremierungen(p));
    EXPECT_EQ(b, Get_Extremierung(p, 0));
    Free_Extremierung_Safe(stranger);
    Free_Extremierung_Safe(nullptr);

    Lastkollektiv* c = Create_Lastkollektiv_In(p, 0, 4, 4, "k");
    Delete_Lastkollektiv(p, c);
    EXPECT_EQ(0, Count_Lastkollektive(p));
}

TEST_F(ProofModel, RemovingReferencesToATargetKeepsTheOtherEntriesInOrder)
{
    Nachweis* p = Proof(1);
    Nachweis* q = Proof(2);
    Extremierung* e = Create_Extremierung_In(p, 0, 1, 1, nullptr);
    Add_Extremierung_Eintrag(e, NW_EINTRAG_EINWIRKUNG, &action, 1.35, 1.0, 0.7, 1.0);
    Add_Extremierung_Eintrag(e, NW_EINTRAG_LASTFALL, &load_case, 1, 1, 1, 1);
    Add_Extremierung_Eintrag(e, NW_EINTRAG_EINWIRKUNG, &action, 1, 1, 1, 1);
    Add_Extremierung_Eintrag(e, NW_EINTRAG_LASTFALL, &other_case, 1, 1, 1, 1);
    Extremierung* sub = Create_Extremierung(0, 2, 2, nullptr);
    Add_Extremierung_Eintrag(sub, NW_EINTRAG_EINWIRKUNG, &action, 1, 1, 1, 1);
    Add_Extremierung_Eintrag(sub, NW_EINTRAG_LASTFALL, &load_case, 1, 1, 1, 1);
    ASSERT_EQ(1, Add_Sub_Extremierung(e, sub));
    EXPECT_EQ(e, Get_Extremierung_Parent(sub));
    Lastkollektiv* c = Create_Lastkollektiv_In(q, 0, 3, 3, nullptr);
    Add_Lastkollektiv_Eintrag(c, NW_EINTRAG_EINWIRKUNG, &action, 1.35, 1.0);
    Add_Lastkollektiv_Eintrag(c, NW_EINTRAG_LASTFALL, &other_case, 1.0, 1.5);
    FixedGroup fixed = {{nullptr, nullptr}, 0};
    LastkollektivGruppe* g = Create_LastkollektivGruppe_In(q, 0, 4, 4, nullptr, 0, &fixed);
    g->ops = &g_fixed_group_ops;

    Delete_Nachweisliste_Target_Refs(list, &action);
    EXPECT_EQ((std::vector<void*>{&load_case, &other_case}), Targets(e));
    EXPECT_EQ((std::vector<void*>{&load_case}), Targets(sub));
    ASSERT_EQ(1, Count_Lastkollektiv_Eintraege(c));
    EXPECT_EQ(&other_case, Get_Lastkollektiv_Eintrag(c, 0)->target);
    EXPECT_EQ(1.5, Get_Lastkollektiv_Eintrag(c, 0)->factor2);
    EXPECT_EQ(1, fixed.dropped);

    Delete_Extremierung_Eintrag(e, Get_Extremierung_Eintrag(e, 1));
    EXPECT_EQ((std::vector<void*>{&load_case}), Targets(e));
    Delete_Sub_Extremierung(e, sub);
    EXPECT_EQ(0, Count_Sub_Extremierungen(e));
    g->ops = nullptr;
}

TEST_F(ProofModel, VisitingWithMinusOneEmptiesTheListVisitingEachProofOnce)
{
    Proof(1);
    Proof(2);
    Proof(3);
    std::vector<int32_t> seen;
    auto drop = [](Nachweis* p, int*, void* user) {
        static_cast<std::vector<int32_t>*>(user)->push_back(p->header.id);
        return -1;
    };
    EXPECT_EQ(-1, Visit_Nachweise(list, drop, &seen));
    EXPECT_EQ((std::vector<int32_t>{1, 2, 3}), seen);
    EXPECT_EQ(0, Count_Nachweisliste(list));
    EXPECT_EQ(0, Visit_Nachweise(list, drop, &seen));
    EXPECT_EQ(0, Visit_Nachweise(nullptr, drop, &seen));

    Proof(4);
    Proof(5);
    auto skip = [](Nachweis*, int* index, void*) { return ++*index, 7; };  // skips the next
    EXPECT_EQ(7, Visit_Nachweise(list, skip, nullptr));
}

TEST_F(ProofModel, CountsOfAProof)
{
    Nachweis* p = Proof(1);
    Extremierung* e = Create_Extremierung_In(p, 0, 1, 1, nullptr);
    Create_Extremierung_In(p, 0, 2, 2, nullptr);
    for (int i = 0; i < 3; ++i)
        Add_Sub_Extremierung(e, Create_Extremierung(0, 10 + i, 10 + i, nullptr));
    Create_Lastkollektiv_In(p, 0, 3, 3, nullptr);
    struct {
        int flags, count;
    } rows[] = {{0x1007, 5}, {0x1, 2}, {0x2, 1}, {0x4, 0}, {0x1000, 2}, {0, 0}};
    for (const auto& r : rows)
        EXPECT_EQ(r.count, Count_Nachweis_Objects(p, r.flags)) << std::hex << r.flags;
    EXPECT_EQ(2, Count_Nachweis_Extra_Rows(p));
    EXPECT_EQ(5, Count_Nachweisliste_Objects(list, 0x1007));
    EXPECT_EQ(0, Count_Nachweis_Objects(nullptr, 0x1007));
}

TEST_F(ProofModel, GroupCollectivesAndRowLimits)
{
    Nachweis* p = Proof(1);
    FixedGroup fixed{};
    fixed.items[0] = Create_Lastkollektiv(0, 21, 21, nullptr);
    fixed.items[1] = Create_Lastkollektiv(0, 22, 22, nullptr);
    LastkollektivGruppe* g = Create_LastkollektivGruppe_In(p, 0, 4, 4, nullptr, 0, &fixed);
    LastkollektivGruppe* plain = Create_LastkollektivGruppe_In(p, 0, 5, 5, nullptr, 0, nullptr);
    g->ops = &g_fixed_group_ops;
    EXPECT_EQ(2, Count_Gruppe_Lastkollektive(g));
    EXPECT_EQ(fixed.items[1], Get_Gruppe_Lastkollektiv(g, 1));
    EXPECT_EQ(nullptr, Get_Gruppe_Lastkollektiv(g, -1));
    EXPECT_EQ(fixed.items[1], Find_Gruppe_Lastkollektiv(g, 22));
    EXPECT_EQ(2, Count_Nachweis_Gruppen_Lastkollektive(p));

    // flags bit 0: k = (a + b) * count; otherwise k = 2a(a + b).
    EXPECT_EQ(2147483640 / (8 * (72 + 12) + 4), Get_Gruppe_Max_Rows(g, 6, 0));
    EXPECT_EQ(2147483640 / (8 * (72 + 72) + 4), Get_Gruppe_Max_Rows(plain, 6, 0));
    EXPECT_EQ(2147483640 / (8 * (72 + 72) + 4), Get_Nachweis_Max_Rows(p, 6, 0));
    EXPECT_EQ(0x7ffffff8, Get_Gruppe_Max_Rows(nullptr, 6, 0));
    EXPECT_EQ(0x7ffffff8, Get_Nachweisliste_Max_Rows(nullptr, 6, 0));
    // Counts whose squares wrap in 32 bits give no rows, not a wrapped limit.
    EXPECT_EQ(0, Get_Gruppe_Max_Rows(plain, 46341, 0));
    EXPECT_EQ(0, Get_Gruppe_Max_Rows(plain, 2147483647, 2147483647));
    EXPECT_EQ(2147483640 / 4, Get_Gruppe_Max_Rows(plain, 0, 0));

    g->ops = nullptr;
    Free_Lastkollektiv(fixed.items[0]);
    Free_Lastkollektiv(fixed.items[1]);
}

TEST_F(ProofModel, DefaultGroupTypeAnswersFlagsOne)
{
    ObjDataOps* ops = Get_Default_Gruppe_TypeOps();
    ASSERT_NE(nullptr, ops);
    EXPECT_EQ(ops, Get_Default_Gruppe_TypeOps());  // one process-wide copy
    EXPECT_EQ(0, ops->code);
    EXPECT_NE(LastkollektivListenOps.extra[GRUPPE_SLOT_FLAGS], ops->extra[GRUPPE_SLOT_FLAGS]);
    EXPECT_EQ(LastkollektivListenOps.extra[GRUPPE_SLOT_COUNT], ops->extra[GRUPPE_SLOT_COUNT]);
    LastkollektivGruppe* g = Create_LastkollektivGruppe(0, 1, 1, nullptr, 0, nullptr);
    g->ops = ops;
    EXPECT_EQ(1, Get_Gruppe_Flags(g));
    g->ops = nullptr;
    Free_LastkollektivGruppe(g);
}

TEST_F(ProofModel, ExtremizationPathIsCutToTheBuffer)
{
    Extremierung* top = Create_Extremierung(0, 3, 3, nullptr);
    Extremierung* mid = Create_Extremierung(0, 7, 7, nullptr);
    Extremierung* leaf = Create_Extremierung(0, 12, 12, nullptr);
    Add_Sub_Extremierung(top, mid);
    Add_Sub_Extremierung(mid, leaf);
    Extremierung* five = Create_Extremierung(0, 5, 5, nullptr);
    char buf[16];
    struct {
        const Extremierung* e;
        int size;
        const char* text;
    } rows[] = {{five, 16, "5"}, {leaf, 16, "3/7/12"}, {mid, 16, "3/7"},
                {leaf, 5, "3/7/"}, {leaf, 1, ""},     {nullptr, 16, ""}};
    for (const auto& r : rows) {
        memset(buf, 'x', sizeof buf);
        EXPECT_STREQ(r.text, Format_Extremierung_Path(buf, r.size, r.e));
        EXPECT_EQ('x', buf[r.size < 15 ? r.size : 15]) << "wrote past the size";
    }
    buf[0] = 'x';
    Format_Extremierung_Path(buf, 0, leaf);
    EXPECT_EQ('x', buf[0]);
    Free_Extremierung(top);
    Free_Extremierung(five);
}

TEST_F(ProofModel, CopiedCollectiveOwnsItsEntries)
{
    Nachweis* p = Proof(1);
    Lastkollektiv* c = Create_Lastkollektiv_In(p, NW_AUSSERGEWOEHNLICH, 3, 30, "LK");
    c->params.ints[2] = 9;
    Add_Lastkollektiv_Eintrag(c, NW_EINTRAG_LASTFALL, &load_case, 1.35, 0.5);
    Lastkollektiv* copy = Copy_Lastkollektiv(c);
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(p, copy->owner);
    EXPECT_EQ(30, copy->header.number);
    EXPECT_STREQ("LK", copy->header.name);
    EXPECT_NE(c->header.name, copy->header.name);
    EXPECT_EQ(9, copy->params.ints[2]);
    EXPECT_EQ(1, Is_Lastkollektiv_Preset1(copy));
    ASSERT_EQ(1, Count_Lastkollektiv_Eintraege(copy));
    EXPECT_EQ(copy, Get_Lastkollektiv_Eintrag(copy, 0)->owner);
    EXPECT_EQ(0.5, Get_Lastkollektiv_Eintrag(copy, 0)->factor2);
    Free_Lastkollektiv(copy);

    Get_Lastkollektiv_Eintrag(c, 0)->target = nullptr;
    EXPECT_EQ(nullptr, Copy_Lastkollektiv(c));
}
