// Superposition of load-case results: factor choice per leading value, leading-action variants,
// families of exclusive load cases, alternative sub-groups, load collectives, groups and
// provenance labels.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "juvlib/juv_heap_test.h"
#include "dozuriro/model/loadnchw_super.h"

namespace {

using Vec = std::vector<double>;

// Fixture shared by the tests: one action tree, one proof, and a map that plays the result source.
// Tests build actions and load cases with the helpers, run a superposition on a buffer from
// Buffer(), and compare the planes.
struct Superpos : testing::Test {
    Einwirkungsbaum* tree = Create_Einwirkungsbaum();
    Nachweis* proof = Create_Nachweis(0, 1, 1, "N", 0, nullptr);
    std::map<const Lastfall*, Vec> values;  // rows x 2 values per load case
    // Read by Source at each call and copied by Buffer(), so a test with more rows must set it
    // before making its buffer, and must give each load case rows x 2 values.
    int rows = 1;
    int calls = 0;
    // One counter serves actions, load cases, groups and extremizations, so ids do not repeat
    // within a test and load cases made directly after each other get consecutive ids.
    int next_id = 0;

    // Result callback: user is the fixture itself. The view points straight into the stored vector
    // without copying, and both plane offsets are zero, so minimum and maximum are read from the
    // same values. Returning 0 means no results for this load case; the call is counted even then.
    static int Source(Lastfall* lf, void* user, ErgebnisMatrix* view)
    {
        Superpos* t = static_cast<Superpos*>(user);
        ++t->calls;
        auto it = t->values.find(lf);
        if (it == t->values.end())
            return 0;
        *view = ErgebnisMatrix{it->second.data(), t->rows, 2, 2, 0, 0};
        return 1;
    }
    // Type 0 serves as the permanent action in these tests, type 1 as a variable one; the third
    // argument of the call follows from that choice.
    Einwirkung* Action(int type)
    {
        ++next_id;
        return Add_Einwirkung(tree, type, type == 0 ? 1 : 2, 1, next_id, next_id, "A", 0, nullptr);
    }
    Lastfall* Case(Einwirkung* a, Vec v, int type = 1, Lastfallgruppe* g = nullptr)
    {
        ++next_id;
        Lastfall* lf = Add_Lastfall(a, type, next_id, next_id, "L", 0, nullptr, g);
        values[lf] = v;
        return lf;
    }
    Lastfallgruppe* Group(Einwirkung* a, int type, Lastfallgruppe* parent = nullptr)
    {
        ++next_id;
        return Add_Lastfallgruppe(a, type, 1, next_id, next_id, "G", 0, nullptr, parent);
    }
    // Created inside the proof, so tests do not free it themselves.
    Extremierung* Ex(int type = 0)
    {
        ++next_id;
        return Create_Extremierung_In(proof, type, next_id, next_id, "E");
    }
    // The value pointer starts out null, so the first calculation has to make the matrix; the test
    // releases it afterwards with JUV_FREE.
    ExtremierungsPuffer Buffer(ExtrInfoGrid* grid = nullptr)
    {
        ExtremierungsPuffer b{};
        b.loadCaseResult = Source;
        b.userData = this;
        b.result.zeilen = rows;
        b.result.spalten = 2;
        b.provenance = grid;
        return b;
    }
    void TearDown() override
    {
        // Entries in the proof refer to actions and load cases of the tree, so the proof goes
        // first.
        Free_Nachweis(proof);
        Free_Einwirkungsbaum(tree);
    }
};

// Returns the two values belonging to leading value j in one plane. Entry j of the block is the
// extreme itself, the other entry is the value occurring together with it. For row 1 and j = 1 the
// block starts at one row stride + plane offset + 2.
Vec Block(const ExtremierungsPuffer& b, int plane, int j, int row = 0)
{
    const double* p = b.result.werte + row * b.result.zeilenabstand +
                      (plane == EXTRINFO_MAX ? b.result.maxOffset : b.result.minOffset) + j * 2;
    return Vec(p, p + 2);
}

// Checks row 0 only. Even k selects the minimum plane, odd k the maximum, and k / 2 the leading
// value, so k = 3 is the maximum of value 1.
void Expect_Planes(const ExtremierungsPuffer& b, Vec min0, Vec max0, Vec min1, Vec max1)
{
    const Vec* want[4] = {&min0, &max0, &min1, &max1};
    for (int k = 0; k < 4; ++k) {
        const Vec got = Block(b, k % 2 ? EXTRINFO_MAX : EXTRINFO_MIN, k / 2);
        for (int i = 0; i < 2; ++i)
            EXPECT_NEAR((*want[k])[i], got[i], 1e-12) << (k % 2 ? "max" : "min") << k / 2;
    }
}

std::string Label(const ExtrInfoCell* cell)
{
    char buf[200];
    Format_ExtrInfo_Label(buf, sizeof buf, cell, 0, nullptr);
    return buf;
}

} // namespace

TEST_F(Superpos, PartialFactorsPerLeadingValueWithProvenance)
{
    Einwirkung* g = Action(0);
    Lastfall* lf = Case(g, {2, -3});
    Extremierung* e = Ex();
    // The factor is picked by the sign of the leading value and then applied to the whole row.
    // Value 0 is 2, so its maximum takes 1.35 and gives {2.7, -4.05}; value 1 is -3, so there it
    // is the minimum that takes 1.35.
    Add_Extremierung_Eintrag(e, NW_EINTRAG_LASTFALL, lf, 1.35, 1.0, 1.0, 1.0);
    ExtrInfoGrid* grid = Create_ExtrInfo(1, 2, 0);
    ExtremierungsPuffer b = Buffer(grid);
    ASSERT_EQ(1, Calc_Extremierung_Superposition(e, &b));
    EXPECT_EQ(1, b.filled);
    Expect_Planes(b, {2, -3}, {2.7, -4.05}, {2.7, -4.05}, {2, -3});
    EXPECT_EQ(std::string("1.35*Lf") + std::to_string(lf->header.id),
              Label(Get_ExtrInfo_Cell(grid, 0, 0, EXTRINFO_MAX)));
    // A factor of 1 is left out of the label.
    EXPECT_EQ(std::string("Lf") + std::to_string(lf->header.id),
              Label(Get_ExtrInfo_Cell(grid, 0, 0, EXTRINFO_MIN)));
    // The same buffer again: its matrix is kept, results and provenance are formed afresh.
    double* made = b.result.werte;
    const int32_t blocks = JUVHeap_Test_Count();
    ASSERT_EQ(1, Calc_Extremierung_Superposition(e, &b));
    EXPECT_EQ(blocks, JUVHeap_Test_Count());
    EXPECT_EQ(made, b.result.werte);
    Expect_Planes(b, {2, -3}, {2.7, -4.05}, {2.7, -4.05}, {2, -3});
    // A count of 1 after two runs shows that the cell was reset; appending would have left 2.
    EXPECT_EQ(1, Get_ExtrInfo_Cell(grid, 0, 1, EXTRINFO_MAX)->count);
    JUV_FREE(b.result.werte);
    Free_ExtrInfo(grid);
}

TEST_F(Superpos, NothingToSuperpose)
{
    ExtremierungsPuffer b = Buffer();
    // An extremization without entries counts as success; only filled tells the caller that there
    // are no results.
    EXPECT_EQ(1, Calc_Extremierung_Superposition(Ex(), &b));
    EXPECT_EQ(0, b.filled);
    // A source without results for a load case contributes nothing and is no failure.
    Einwirkung* g = Action(0);
    Lastfall* lf = Case(g, {1, 1});
    values.erase(lf);
    Extremierung* e = Ex();
    Add_Extremierung_Eintrag(e, NW_EINTRAG_EINWIRKUNG, g, 1, 1, 1, 1);
    EXPECT_EQ(1, Calc_Extremierung_Superposition(e, &b));
    EXPECT_EQ(0, b.filled);
    // Missing arguments, unlike missing results, are reported as failure.
    EXPECT_EQ(0, Calc_Extremierung_Superposition(nullptr, &b));
    EXPECT_EQ(0, Calc_Extremierung_Superposition(e, nullptr));
    JUV_FREE(b.result.werte);
}

TEST_F(Superpos, LeadingActionVariants)
{
    // A and B lead in turn (factor 4) with the other accompanying (factor 3); the permanent G
    // always takes factor 3.
    Einwirkung* g = Action(0);
    Einwirkung* a = Action(1);
    Einwirkung* bb = Action(1);
    Case(g, {0, 0});
    Case(a, {10, 1});
    Case(bb, {1, 10});
    Extremierung* e = Ex();
    Add_Extremierung_Eintrag(e, NW_EINTRAG_EINWIRKUNG, g, 1, 1, 1.0, 5.0);
    Add_Extremierung_Eintrag(e, NW_EINTRAG_EINWIRKUNG, a, 1, 1, 0.7, 1.0);
    Add_Extremierung_Eintrag(e, NW_EINTRAG_EINWIRKUNG, bb, 1, 1, 0.6, 1.0);
    Add_Extremierung_Eintrag(e, NW_EINTRAG_EINWIRKUNG, a, 1, 1, 0.5, 1.0);  // tried once only
    ExtremierungsPuffer b = Buffer();
    ASSERT_EQ(1, Calc_Extremierung_Superposition(e, &b));
    // The second entry of A accompanies with its own factors 3 and 4.
    const Vec a_leads = {10 + 0.6 * 1 + 10, 1 + 0.6 * 10 + 1};
    const Vec b_leads = {0.7 * 10 + 1 + 0.5 * 10, 0.7 * 1 + 10 + 0.5 * 1};
    // With A leading the sums are {20.6, 8}, with B leading {13, 11.2}. A therefore supplies the
    // maximum of value 0 and the minimum of value 1, B the other two.
    Expect_Planes(b, b_leads, a_leads, a_leads, b_leads);
    EXPECT_EQ(2 * 4, calls);  // two variants of four entries with one load case each

    // Leading action alone: each variable action alone with the permanent ones, then all
    // together with factor 3.
    Extremierung* alone = Ex(EXTREMIERUNG_LEITEND_ALLEIN);
    Add_Extremierung_Eintrag(alone, NW_EINTRAG_EINWIRKUNG, a, 1, 1, 0.9, 1.0);
    Add_Extremierung_Eintrag(alone, NW_EINTRAG_EINWIRKUNG, bb, 1, 1, 0.9, 1.0);
    // Source looks the vectors up at each call, so replacing them here is enough for the next
    // calculation.
    values[Get_Lastfall(a, 0)] = {10, 5};
    values[Get_Lastfall(bb, 0)] = {5, 10};
    ASSERT_EQ(1, Calc_Extremierung_Superposition(alone, &b));
    // The candidates are A alone {10, 5}, B alone {5, 10} and both together 0.9 * 15 = 13.5 in
    // each value. The minima come from the single actions, the maxima from the combination.
    Expect_Planes(b, {5, 10}, {13.5, 13.5}, {10, 5}, {13.5, 13.5});
    JUV_FREE(b.result.werte);
}

TEST_F(Superpos, FamiliesAddOnlyTheirWorstMember)
{
    Einwirkung* g = Action(0);
    Case(g, {1, 1});
    // Load cases of type 35 exclude one another, and type 36 forms a second family; the type 1
    // load case above is added in every combination.
    Case(g, {5, 0}, 35);
    Case(g, {-4, 2}, 35);
    Case(g, {0, 3}, 35);
    Case(g, {100, 100}, 36);
    Extremierung* e = Ex();
    Add_Extremierung_Eintrag(e, NW_EINTRAG_EINWIRKUNG, g, 1, 1, 1, 1);
    ExtrInfoGrid* grid = Create_ExtrInfo(1, 2, 0);
    ExtremierungsPuffer b = Buffer(grid);
    ASSERT_EQ(1, Calc_Extremierung_Superposition(e, &b));
    // Minimum of value 0: 1 - 4 + 100 = 97, with 1 + 2 + 100 = 103 beside it. The only member of
    // family 36 is added even here, where leaving it out would give a lower value: a family
    // contributes exactly one member, not zero.
    Expect_Planes(b, {97, 103}, {106, 101}, {106, 101}, {101, 104});
    // Indexes follow the order of creation, so 0, 2 and 4 are {1, 1}, {-4, 2} and {100, 100}.
    const std::string ids = "Lf" + std::to_string(Get_Lastfall(g, 0)->header.id) + "+Lf" +
                            std::to_string(Get_Lastfall(g, 2)->header.id) + "+Lf" +
                            std::to_string(Get_Lastfall(g, 4)->header.id);
    EXPECT_EQ(ids, Label(Get_ExtrInfo_Cell(grid, 0, 0, EXTRINFO_MIN)));

    // Families alone: the first family lands in the buffer itself.
    Extremierung* only = Ex();
    Add_Extremierung_Eintrag(only, NW_EINTRAG_LASTFALL, Get_Lastfall(g, 1), 1, 1, 1, 1);
    Add_Extremierung_Eintrag(only, NW_EINTRAG_LASTFALL, Get_Lastfall(g, 2), 1, 1, 1, 1);
    ASSERT_EQ(1, Calc_Extremierung_Superposition(only, &b));
    // Separate entries still belong to one family through the type of their load cases: the
    // results are the single members, not their sum {1, 2}.
    Expect_Planes(b, {-4, 2}, {5, 0}, {5, 0}, {-4, 2});
    JUV_FREE(b.result.werte);
    Free_ExtrInfo(grid);
}

TEST_F(Superpos, SubGroupsAreAlternativesInAGroupOfKind30)
{
    // Expected planes for each kind of the parent group. With kind 30 one sub-group is chosen: {1,
    // 1} + {-2, 1} = {-1, 2} or {1, 1} + {3, 0} = {4, 1}. With kind 1 both are added, giving {2,
    // 2} everywhere.
    struct Case_ {
        int kind;
        Vec min0, max0, min1, max1;
    } cases[] = {
        {30, {-1, 2}, {4, 1}, {4, 1}, {-1, 2}},
        {1, {2, 2}, {2, 2}, {2, 2}, {2, 2}},
    };
    for (const Case_& c : cases) {
        // A fresh action per round, because the entry takes in all load cases of its action and
        // those of the previous round would be added too.
        Einwirkung* g = Action(0);
        Lastfallgruppe* p = Group(g, c.kind);
        Case(g, {1, 1});
        Case(g, {3, 0}, 1, Group(g, 1, p));
        Case(g, {-2, 1}, 1, Group(g, 1, p));
        Extremierung* e = Ex();
        Add_Extremierung_Eintrag(e, NW_EINTRAG_EINWIRKUNG, g, 1, 1, 1, 1);
        ExtremierungsPuffer b = Buffer();
        ASSERT_EQ(1, Calc_Extremierung_Superposition(e, &b));
        Expect_Planes(b, c.min0, c.max0, c.min1, c.max1);
        JUV_FREE(b.result.werte);
    }
}

TEST_F(Superpos, SubExtremizationsAreMergedAndOwnEntriesIgnored)
{
    Einwirkung* g = Action(0);
    Lastfall* l1 = Case(g, {3, 0});
    Lastfall* l2 = Case(g, {-2, 1});
    Extremierung* e = Ex();
    // The factor 100 makes a wrongly used own entry obvious: it would bring 300 into the maximum
    // of value 0.
    Add_Extremierung_Eintrag(e, NW_EINTRAG_LASTFALL, l1, 100, 100, 1, 1);
    // Created outside the proof and then attached to e; the test does not free them separately.
    Extremierung* s1 = Create_Extremierung(0, 8, 8, "S1");
    Extremierung* s2 = Create_Extremierung(0, 9, 9, "S2");
    Add_Extremierung_Eintrag(s1, NW_EINTRAG_LASTFALL, l1, 1, 1, 1, 1);
    Add_Extremierung_Eintrag(s2, NW_EINTRAG_LASTFALL, l2, 1, 1, 1, 1);
    ASSERT_EQ(1, Add_Sub_Extremierung(e, s1));
    ASSERT_EQ(1, Add_Sub_Extremierung(e, s2));
    ExtrInfoGrid* grid = Create_ExtrInfo(1, 2, 0);
    ExtremierungsPuffer b = Buffer(grid);
    ASSERT_EQ(1, Calc_Extremierung_Superposition(e, &b));
    const int32_t blocks = JUVHeap_Test_Count();  // local buffers and grids are released
    ASSERT_EQ(1, Calc_Extremierung_Superposition(e, &b));
    EXPECT_EQ(blocks, JUVHeap_Test_Count());
    // Sub-extremizations compete with each other instead of being added, which would give {1, 1}
    // in all planes.
    Expect_Planes(b, {-2, 1}, {3, 0}, {3, 0}, {-2, 1});
    EXPECT_EQ("Lf" + std::to_string(l2->header.id),
              Label(Get_ExtrInfo_Cell(grid, 0, 0, EXTRINFO_MIN)));
    JUV_FREE(b.result.werte);
    Free_ExtrInfo(grid);
}

TEST_F(Superpos, LoadCollectiveSumsFactoredLoadCases)
{
    Einwirkung* g = Action(0);
    Lastfall* l1 = Case(g, {1, 2});
    Einwirkung* w = Action(1);
    Case(w, {1, 0});
    Case(w, {0, 1});
    Case(w, {1, 1});
    Lastkollektiv* lk = Create_Lastkollektiv_In(proof, 0, 5, 5, "K");
    Add_Lastkollektiv_Eintrag(lk, NW_EINTRAG_LASTFALL, l1, 2, 1.5);
    Add_Lastkollektiv_Eintrag(lk, NW_EINTRAG_EINWIRKUNG, w, 2, 0.5);
    // A collective has no leading values, so its provenance uses one plain cell per row instead of
    // minimum and maximum cells.
    ExtrInfoGrid* grid = Create_ExtrInfo(1, 0, 1);
    KollektivPuffer b{};
    b.loadCaseResult = Source;
    b.userData = this;
    b.result.zeilen = 1;
    b.result.spalten = 2;
    b.provenance = grid;
    ASSERT_EQ(1, Calc_Lastkollektiv_Superposition(lk, &b));
    EXPECT_EQ(1, b.filled);
    // Both factors of an entry are multiplied: 2 * 1.5 * {1, 2} = {3, 6}, plus 2 * 0.5 * ({1, 0} +
    // {0, 1} + {1, 1}) = {2, 2}.
    EXPECT_EQ(Vec({5, 8}), Vec(b.result.werte, b.result.werte + 2));
    const int id = Get_Lastfall(w, 0)->header.id;
    EXPECT_EQ("1.5*2*Lf" + std::to_string(l1->header.id) + "+0.5*2*(Lf" + std::to_string(id) +
                  "+Lf" + std::to_string(id + 1) + "+Lf" + std::to_string(id + 2) + ")",
              Label(Get_ExtrInfo_PlainCell(grid, 0, 0)));
    JUV_FREE(b.result.werte);

    // Without a load-case source the collective's own result is taken whole.
    static Vec whole;
    whole = {7, 9};
    KollektivPuffer c{};
    c.collectiveResult = [](Lastkollektiv*, void*, ErgebnisMatrix* view) {
        *view = ErgebnisMatrix{whole.data(), 1, 2, 2, 0, 0};
        return 1;
    };
    c.result.zeilen = 1;
    c.result.spalten = 2;
    c.provenance = grid;
    ASSERT_EQ(1, Calc_Lastkollektiv_Superposition(lk, &c));
    // The entry factors are not applied to this result. They appear only in the label, which names
    // the action as a whole because no single load cases were read.
    EXPECT_EQ(whole, Vec(c.result.werte, c.result.werte + 2));
    EXPECT_EQ("1.5*2*Lf" + std::to_string(l1->header.id) + "+0.5*2*Ew" +
                  std::to_string(w->header.id),
              Label(Get_ExtrInfo_PlainCell(grid, 0, 0)));
    JUV_FREE(c.result.werte);
    Free_ExtrInfo(grid);
}

namespace {

// A group type that supplies the collectives of a vector.
int Group_Count(LastkollektivGruppe* group, const ObjDataOps*)
{
    return static_cast<int>(static_cast<std::vector<Lastkollektiv*>*>(group->userData)->size());
}

// The index is not checked here; it must lie below the value returned by Group_Count.
Lastkollektiv* Group_Get(LastkollektivGruppe* group, int index, const ObjDataOps*)
{
    return (*static_cast<std::vector<Lastkollektiv*>*>(group->userData))[index];
}

} // namespace

TEST_F(Superpos, GroupFormsExtremesOverItsCollectives)
{
    // Must come before the calculation, since Source reports this row count for the four values of
    // each load case.
    rows = 2;
    Einwirkung* g = Action(0);
    std::vector<Lastkollektiv*> list;
    const Vec results[3] = {{1, 2, 3, 4}, {-1, 5, 0, 0}, {2, -6, 9, 9}};
    for (int i = 0; i < 3; ++i) {
        Lastkollektiv* lk = Create_Lastkollektiv_In(proof, 0, 20 + i, 20 + i, "K");
        Add_Lastkollektiv_Eintrag(lk, NW_EINTRAG_LASTFALL, Case(g, results[i]), 1, 1);
        list.push_back(lk);
    }
    ObjDataOps ops{};
    // The slots hold a generic function type, so the signatures of both functions must match what
    // the group calculation calls through them.
    ops.extra[GRUPPE_SLOT_COUNT] = reinterpret_cast<ObjDataFct>(Group_Count);
    ops.extra[GRUPPE_SLOT_GET] = reinterpret_cast<ObjDataFct>(Group_Get);
    LastkollektivGruppe* group = Create_LastkollektivGruppe(0, 30, 30, "G", 0, nullptr);
    group->ops = &ops;
    group->userData = &list;

    ExtrInfoGrid* grid = Create_ExtrInfo(2, 2, 0);
    GruppenPuffer b{};
    b.options = GRUPPE_MIT_KOLLEKTIVWERTEN;
    b.loadCaseResult = Source;
    b.userData = this;
    b.rows = 2;
    b.columns = 2;
    b.provenance = grid;
    ASSERT_EQ(1, Calc_LastkollektivGruppe_Superposition(group, &b));
    EXPECT_EQ(1, b.filled);
    // One row holds all collectives side by side: 3 collectives x 2 columns. Column c of
    // collective k in row r is found at r * 6 + k * 2 + c.
    EXPECT_EQ(6, b.collectiveStride);
    EXPECT_EQ(Vec({1, 2, -1, 5, 2, -6, 3, 4, 0, 0, 9, 9}),
              Vec(b.collectiveValues, b.collectiveValues + 12));
    const double* r1 = b.result.werte + b.result.zeilenabstand;
    EXPECT_EQ(Vec({-1, 5}), Vec(b.result.werte, b.result.werte + 2));       // row 0, min of 0
    EXPECT_EQ(Vec({0, 0}), Vec(r1, r1 + 2));                                // row 1, min of 0
    EXPECT_EQ(Vec({9, 9}), Vec(r1 + b.result.maxOffset, r1 + b.result.maxOffset + 2));
    // The minimum of value 1 in row 0 is -6, from the third collective. Each row picks its own
    // collective: the minimum of value 0 is -1 in row 0 and 0 in row 1.
    EXPECT_EQ("Lf" + std::to_string(Get_Lastfall(g, 2)->header.id),
              Label(Get_ExtrInfo_Cell(grid, 0, 1, EXTRINFO_MIN)));

    // A group without collectives succeeds without results.
    group->ops = nullptr;
    ASSERT_EQ(1, Calc_LastkollektivGruppe_Superposition(group, &b));
    // The matrices of the first run still exist at this point, so a caller must go by filled and
    // not by the pointers.
    EXPECT_EQ(0, b.filled);
    // The vector is a local of this test and does not belong to the group, so it is detached
    // before the group is freed.
    group->userData = nullptr;
    Free_LastkollektivGruppe(group);
    JUV_FREE(b.result.werte);
    JUV_FREE(b.collectiveValues);
    Free_ExtrInfo(grid);
}

TEST_F(Superpos, WholeProofTakesTheMostUnfavourableOfItsParts)
{
    Einwirkung* g = Action(0);
    Lastfall* l1 = Case(g, {3, 0});
    Lastfall* l2 = Case(g, {-2, 1});
    Add_Extremierung_Eintrag(Ex(), NW_EINTRAG_LASTFALL, l1, 1, 1, 1, 1);
    Lastkollektiv* lk = Create_Lastkollektiv_In(proof, 0, 5, 5, "K");
    Add_Lastkollektiv_Eintrag(lk, NW_EINTRAG_LASTFALL, l2, 1, 1);
    ExtrInfoGrid* grid = Create_ExtrInfo(1, 2, 0);
    ExtremierungsPuffer b = Buffer(grid);
    // The flags select which parts of the proof take part; here the extremization supplies {3, 0}
    // and the collective {-2, 1}.
    ASSERT_EQ(1, Calc_Nachweis_Superposition(proof, &b,
                                             NW_COUNT_EXTREMIERUNGEN | NW_COUNT_LASTKOLLEKTIVE));
    Expect_Planes(b, {-2, 1}, {3, 0}, {3, 0}, {-2, 1});
    // Results that come from a collective carry its number as a prefix, ahead of the load case.
    EXPECT_EQ("Lk5:Lf" + std::to_string(l2->header.id),
              Label(Get_ExtrInfo_Cell(grid, 0, 0, EXTRINFO_MIN)));
    ASSERT_EQ(1, Calc_Nachweis_Superposition(proof, &b, NW_COUNT_LASTKOLLEKTIVE));
    // With the collective as the only candidate all planes agree. A maximum of 3 left over from
    // the previous run would show up here.
    Expect_Planes(b, {-2, 1}, {-2, 1}, {-2, 1}, {-2, 1});
    JUV_FREE(b.result.werte);
    Free_ExtrInfo(grid);
}

TEST_F(Superpos, BuffersThatCannotBeMadeFail)
{
    Einwirkung* g = Action(0);
    Lastfall* lf = Case(g, {1, 1});
    Extremierung* e = Ex();
    Add_Extremierung_Eintrag(e, NW_EINTRAG_LASTFALL, lf, 1, 1, 1, 1);
    ExtremierungsPuffer b = Buffer();
    JUVHeap_Test_Fail_Next_Allocations(1);
    EXPECT_EQ(0, Calc_Extremierung_Superposition(e, &b));
    // Switches the forced failure off again, so that the later refusals come from the sizes alone.
    JUVHeap_Test_Fail_Next_Allocations(0);
    EXPECT_EQ(nullptr, b.result.werte);

    // Planes of 40000 values need 2 x 40000² doubles per row: beyond the limits, refused before
    // any size wraps.
    for (int32_t columns : {40000, 0x7fffffff}) {
        // 2 x 40000² is 3.2e9 values, already more than a signed 32-bit integer holds; with
        // 0x7fffffff columns the size in bytes exceeds 64 bits as well.
        b.result.spalten = columns;
        EXPECT_EQ(0, Calc_Extremierung_Superposition(e, &b));
        EXPECT_EQ(nullptr, b.result.werte);
    }
    KollektivPuffer k{};
    k.loadCaseResult = Source;
    k.userData = this;
    // 0x10000 x 0x10000 is 2^32, which would wrap to 0 in 32-bit arithmetic and look like an empty
    // matrix.
    k.result.zeilen = 0x10000;
    k.result.spalten = 0x10000;
    Lastkollektiv* lk = Create_Lastkollektiv_In(proof, 0, 5, 5, "K");
    Add_Lastkollektiv_Eintrag(lk, NW_EINTRAG_LASTFALL, lf, 1, 1);
    EXPECT_EQ(0, Calc_Lastkollektiv_Superposition(lk, &k));
    EXPECT_EQ(nullptr, k.result.werte);
}
