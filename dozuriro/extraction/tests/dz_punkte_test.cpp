// Point-wise evaluation: record layout and size, points without values, unselected points,
// group collectives with and without their own output, failing hooks, short records and
// provenance through the work file.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "dozuriro/extraction/appextr_results.h"
#include "dozuriro/extraction/dz_punkte.h"
#include "juvlib/juv_files.h"
#include "platform/msvcrt/zw_test_files.h"

#include <unistd.h>

namespace {

using Vec = std::vector<double>;

// Describe and Element get no user pointer, so they reach the run record through this global.
// Build sets it and TearDown clears it, since it points into the fixture object.
NachweisGruppenLauf* g_run = nullptr;

// Answers null until Build has set g_run, so the run record has to be in place before
// Create_NachweisDaten is given this function. The id is ignored, as there is only one window.
NachweisDatenBeschreibung* Describe(int32_t)
{
    return g_run ? &g_run->fenster : nullptr;
}

// Group type over a vector of collectives with fixed flags.
struct GroupData {
    std::vector<Lastkollektiv*> list;
    int flags = 0;
};
// This and the next two functions stand in for a real group type. They cast userData without a
// null check, so a group that carries this ops table needs its GroupData as well.
int Group_Count(LastkollektivGruppe* g, const ObjDataOps*)
{
    return static_cast<int>(static_cast<GroupData*>(g->userData)->list.size());
}
Lastkollektiv* Group_Get(LastkollektivGruppe* g, int i, const ObjDataOps*)
{
    // The index is not checked and must lie between 0 and Group_Count - 1.
    return static_cast<GroupData*>(g->userData)->list[i];
}
int Group_Flags(LastkollektivGruppe* g, const ObjDataOps*)
{
    return static_cast<GroupData*>(g->userData)->flags;
}

// A test sets n, d, points and members first, then makes its load cases and proof objects, calls
// Build, and only then computes. Build copies the sizes into the run record, while Point_Source
// reads n directly, so changing n after Build would make the two disagree.
struct Punkte : testing::Test {
    TempDir dir;
    int n = 2;
    int d = 1;
    int points = 3;
    Einwirkungsbaum* tree = Create_Einwirkungsbaum();
    Einwirkung* action = nullptr;
    Nachweis* proof = Create_Nachweis(0, 7, 7, "N", 0, nullptr);
    NachweisDaten* nd = nullptr;
    std::vector<int32_t> members;  // member index per point (empty: every point counts)
    std::map<int32_t, std::vector<Vec>> values;  // load-case id -> per point (empty: none)
    ErgebnisQuellen sources{};
    NachweisGruppe set{};
    ErgebnisAusgabeCallbacks out{};
    NachweisGruppenLauf run{};
    ObjDataOps group_ops{};
    std::vector<GroupData*> groups;
    // One counter numbers all objects, so load cases, collectives and groups of a test never share
    // a number.
    int next_id = 0;
    int element_calls = 0;
    std::vector<int> group_collective_calls;  // collective ids seen by the group-collective exit
    std::vector<Vec> group_collective_states;  // their state rows of point 0
    LastkollektivGruppeErgebnis group_seen{};
    Vec group_collective_row;  // collective states of point 0 in the group result

    // Hands out one row of n values that points straight into the fixture's map. The entry must
    // therefore stay unchanged while a computation may still read the row.
    static int Point_Source(int32_t id, int32_t, int32_t point, void* user, ErgebnisMatrix* out)
    {
        Punkte* t = static_cast<Punkte*>(user);
        auto it = t->values.find(id);
        // An unknown load case and an empty vector both count as no value. The point index is not
        // checked, so each case needs one entry per point, empty ones included.
        if (it == t->values.end() || it->second[point].empty())
            return 0;
        *out = ErgebnisMatrix{it->second[point].data(), 1, t->n, t->n, 0, 0};
        return 1;
    }
    // Proof values: the first state value plus 10 x k; flag 1.
    static int Element(NachweisDaten*, int32_t, void* data)
    {
        PunktDaten* r = static_cast<PunktDaten*>(data);
        // The fixture is found through the user pointer of the value sources, so run.quellen must
        // be set whenever this runs. The counter rises once per call, not per slot, which lets a
        // test count the evaluated points.
        ++static_cast<Punkte*>(g_run->quellen->benutzer)->element_calls;
        const int d = g_run->gruppe->anzahl;
        for (int s = 0; s < r->slotAnzahl; ++s) {
            PunktDatenSlot& slot = r->slots[s];
            // status[0] tells whether the slot got a state at this point. Without one, the proof
            // values and the proof flag stay as they were.
            if (!slot.status[0])
                continue;
            // With d = 5 and a first state value of 1 this gives 1, 11, 21, 31 and 41.
            for (int k = 0; k < d; ++k)
                slot.nachweiswerte[k] = slot.zustand[0] + 10 * k;
            slot.status[1] |= 1;
        }
        return 1;
    }
    static int Exit_Group_Collective(NachweisDaten*, Nachweis*, LastkollektivGruppe*,
                                     Lastkollektiv* lk, LastkollektivErgebnis* res, void* user,
                                     int)
    {
        Punkte* t = static_cast<Punkte*>(user);
        t->group_collective_calls.push_back(lk->header.id);
        // The row is copied at once, so the test can compare it after the computation without
        // relying on the result's storage.
        const double* row = Get_Ergebnis_Zeile(&res->zustand, 0);
        t->group_collective_states.push_back(Vec(row, row + t->n));
        return 1;
    }
    static int Init_Group_Collective(NachweisDaten*, Nachweis*, LastkollektivGruppe*,
                                     Lastkollektiv*, void*, int)
    {
        // Answers 1 so that the computation goes on; the hook exists only to fill its output slot.
        return 1;
    }
    static int Exit_Group(NachweisDaten*, Nachweis*, LastkollektivGruppe*,
                          LastkollektivGruppeErgebnis* res, void* user, int)
    {
        Punkte* t = static_cast<Punkte*>(user);
        // Copies the struct but not the rows its matrices refer to. After the call the tests read
        // only hatWerte from it, and the states come from the separate copy below.
        t->group_seen = *res;
        const double* row = Get_Ergebnis_Zeile(&res->kollektivZustaende, 0);
        // The collectives lie one after another in the row, n values each: two collectives with n
        // = 2 give four values.
        t->group_collective_row.assign(row, row + res->kollektive * t->n);
        return 1;
    }

    void SetUp() override
    {
        // Puts the work file into the test's own directory, where Work_File finds it as
        // B001temp.xtr.
        Set_File_Prefix((dir.path + "/B001").c_str());
        ++next_id;
        action = Add_Einwirkung(tree, 0, 1, 1, next_id, next_id, "A", 0, nullptr);
        group_ops.extra[GRUPPE_SLOT_COUNT] = reinterpret_cast<ObjDataFct>(Group_Count);
        group_ops.extra[GRUPPE_SLOT_GET] = reinterpret_cast<ObjDataFct>(Group_Get);
        group_ops.extra[GRUPPE_SLOT_FLAGS] = reinterpret_cast<ObjDataFct>(Group_Flags);
    }
    void TearDown() override
    {
        // The groups are detached from the test's ops table and data before anything is freed, so
        // that Free_Nachweis cannot reach a deleted GroupData through them.
        for (int i = 0; i < Count_LastkollektivGruppen(proof); ++i) {
            LastkollektivGruppe* g = Get_LastkollektivGruppe(proof, i);
            g->ops = nullptr;
            g->userData = nullptr;
        }
        for (GroupData* g : groups)
            delete g;
        // Cleared first so that the proof does not keep a pointer to the data record freed on the
        // next line.
        proof->userData = nullptr;
        Free_NachweisDaten(nd);
        Free_Nachweis(proof);
        Free_Einwirkungsbaum(tree);
        // These globals outlive the fixture and would otherwise carry over into the next test.
        g_run = nullptr;
        ExtremHerkunftAktiv = 0;
        Set_File_Prefix("");
    }
    // A load case with a state per point (empty: no value at that point).
    Lastfall* Case(std::vector<Vec> per_point)
    {
        ++next_id;
        Lastfall* lf = Add_Lastfall(action, 1, next_id, next_id, "L", 0, nullptr, nullptr);
        values[lf->header.id] = per_point;
        return lf;
    }
    Extremierung* Ex(Lastfall* lf)
    {
        ++next_id;
        Extremierung* e = Create_Extremierung_In(proof, 0, next_id, next_id, "E");
        Add_Extremierung_Eintrag(e, NW_EINTRAG_LASTFALL, lf, 1, 1, 1, 1);
        return e;
    }
    Lastkollektiv* Lk(Lastfall* lf, bool in_proof = true)
    {
        // A collective made with in_proof = false belongs to no proof, and the test has to free it
        // itself. The group tests use this for collectives that are to be seen through their group
        // only.
        ++next_id;
        Lastkollektiv* lk = in_proof ? Create_Lastkollektiv_In(proof, 0, next_id, next_id, "K")
                                     : Create_Lastkollektiv(0, next_id, next_id, "K");
        Add_Lastkollektiv_Eintrag(lk, NW_EINTRAG_LASTFALL, lf, 1, 1);
        return lk;
    }
    LastkollektivGruppe* Group(int flags, std::vector<Lastkollektiv*> list)
    {
        ++next_id;
        // Owned by the fixture and deleted in TearDown, not by the group that refers to it.
        GroupData* data = new GroupData{list, flags};
        groups.push_back(data);
        LastkollektivGruppe* g =
            Create_LastkollektivGruppe_In(proof, 0, next_id, next_id, "G", 0, nullptr);
        g->ops = &group_ops;
        g->userData = data;
        return g;
    }
    // Run record and proof data record once the objects are made.
    void Build()
    {
        sources.werteJeZeile = n;
        sources.lastfallPunkt = Point_Source;
        sources.benutzer = this;
        set.anzahl = d;
        set.element = Element;
        out.benutzer = this;
        run.fenster.punkte = points;
        // Borrows the vector's storage, so members must not be resized after Build. A null pointer
        // stands for no assignment, and then every point counts.
        run.fenster.stabIndex = members.empty() ? nullptr : members.data();
        run.fenster.staebe = 2;
        run.quellen = &sources;
        run.gruppe = &set;
        run.ausgabe = &out;
        // Has to come before Create_NachweisDaten, because Describe answers null while g_run is
        // unset.
        g_run = &run;
        nd = Create_NachweisDaten(0, 0, 0, Describe);
        // A fatal assertion leaves only this helper. The test body would go on with a proof that
        // has no data record.
        ASSERT_NE(nullptr, nd);
        nd->zusatzInts[0] = 1;  // member 0 selected, member 1 not
        proof->userData = nd;
    }
    std::string Work_File() { return dir.Read("B001temp.xtr"); }
    int32_t Int_At(const std::string& file, size_t at)
    {
        // The record starts with a 4-byte point number, so the doubles behind it need not be
        // aligned in the buffer; memcpy copes with any offset. The caller makes sure that the file
        // is long enough.
        int32_t v = 0;
        memcpy(&v, file.data() + at, 4);
        return v;
    }
    double Double_At(const std::string& file, size_t at)
    {
        double v = 0;
        memcpy(&v, file.data() + at, 8);
        return v;
    }
};

Vec Block(const ErgebnisMatrix& m, int row, bool max, int j, int n)
{
    // A result row holds a minimum and a maximum plane of n-value states. Block j is the whole
    // state that belongs to the extreme of value j, not just the extreme value itself.
    const double* p = Get_Ergebnis_Zeile(&m, row) + (max ? m.maxOffset : m.minOffset) + j * n;
    return Vec(p, p + n);
}

} // namespace

TEST_F(Punkte, RecordLayoutAndSizeWithoutProvenance)
{
    n = 16;
    d = 5;
    points = 1;
    Vec state(16);
    for (int i = 0; i < 16; ++i)
        state[i] = i + 1;
    Lastfall* lf = Case({state});
    Ex(lf);
    Lk(lf);
    Build();

    PunktDaten r;
    Init_Punktdaten(&r);
    ASSERT_EQ(1, Create_Punktdaten(proof, &r));
    // The extremization takes 2 x 16 slots, a minimum and a maximum per state value, and the
    // collective takes one more.
    EXPECT_EQ(33, r.slotAnzahl);
    // Each slot has 16 state values and 5 proof values, plus two status integers.
    EXPECT_EQ(33 * 21, r.werteAnzahl);
    EXPECT_EQ(66, r.statusAnzahl);
    EXPECT_EQ(0, r.gitterAnzahl);
    // Extreme slot (3, max): maximum states behind the minimum ones, proof values interleaved.
    EXPECT_EQ(3, r.slots[7].spalte);
    // Minimum and maximum alternate, so column 3 with plane 1 is slot 2 x 3 + 1 = 7.
    EXPECT_EQ(1, r.slots[7].ebene);
    // 256 skips the 16 minimum states of 16 values, and 48 skips the maximum states of columns 0
    // to 2.
    EXPECT_EQ(r.werteBlock + 256 + 48, r.slots[7].zustand);
    // The proof values begin behind both state planes at 512 and run in slot order, 5 per slot.
    EXPECT_EQ(r.werteBlock + 512 + 7 * 5, r.slots[7].nachweiswerte);
    // The collective slot behind the extremization's 2 x 16 x 21 values.
    EXPECT_EQ(-1, r.slots[32].spalte);
    EXPECT_EQ(r.werteBlock + 672, r.slots[32].zustand);
    EXPECT_EQ(r.werteBlock + 688, r.slots[32].nachweiswerte);
    // The status integers follow all 33 x 21 = 693 doubles. Slot 32 starts at integer 64, as each
    // slot has two.
    EXPECT_EQ(reinterpret_cast<int32_t*>(r.werteBlock + 693) + 64, r.slots[32].status);
    EXPECT_EQ(0, Create_Punktdaten(nullptr, &r));
    Free_Punktdaten(&r);
    EXPECT_EQ(nullptr, r.werteBlock);
    EXPECT_EQ(nullptr, r.slots);

    NachweisErgebnis* result = nullptr;
    ASSERT_EQ(1, Fill_Nachweis_Node_Data(proof, &result, -1));
    ASSERT_NE(nullptr, result);
    const std::string file = Work_File();
    // 4 bytes for the point number, 693 x 8 for the values and 66 x 4 for the status give 4 + 5544
    // + 264 = 5812.
    ASSERT_EQ(5812u, file.size());
    EXPECT_EQ(0, Int_At(file, 0));
    EXPECT_EQ(4.0, Double_At(file, 4 + 8 * (256 + 48 + 3)));  // state of slot (3, max)
    // The collective's proof values start at double 688, so 689 is the one with k = 1, here 1 + 10
    // = 11.
    EXPECT_EQ(state[0] + 10, Double_At(file, 4 + 8 * 689));  // collective proof value 1
    const size_t status = 4 + 8 * 693;
    EXPECT_EQ(1, Int_At(file, status + 8 * 32));      // collective has values
    EXPECT_EQ(1, Int_At(file, status + 8 * 32 + 4));  // and proof flags
    EXPECT_EQ(1, result->hatWerte);
    Free_Nachweis_Result(result);
}

TEST_F(Punkte, EmptyPointsAreNotWrittenAndUnselectedPointsGiveStatesOnly)
{
    // Point 0 selected with values, point 1 without values, point 2 outside the selection.
    members = {0, 0, 1};
    Lastfall* lf = Case({{3, -1}, {}, {5, 2}});
    Ex(lf);
    Lk(lf);
    Build();
    NachweisErgebnis* result = nullptr;
    ASSERT_EQ(1, Fill_Nachweis_Node_Data(proof, &result, -1));
    ASSERT_NE(nullptr, result);
    // Only point 0 is both selected and filled, so the element function runs once for three
    // points.
    EXPECT_EQ(1, element_calls);

    // 4 + 120 + 40 = 164 bytes: point number, 5 x 3 doubles, and two 4-byte status integers for
    // each of the 5 slots.
    const size_t record = 4 + 5 * 3 * 8 + 5 * 8;  // g = 5 slots, n + d = 3
    const std::string file = Work_File();
    ASSERT_EQ(2 * record, file.size());
    EXPECT_EQ(0, Int_At(file, 0));
    // The second record carries point 2. Since empty points leave no gap, the stored number and
    // not the position in the file tells which point a record belongs to.
    EXPECT_EQ(2, Int_At(file, record));
    const size_t status2 = record + 4 + 15 * 8;
    for (int s = 0; s < 5; ++s) {
        // The first integer of a slot marks a state and the second the proof flags, so an
        // unselected point shows 1 and 0.
        EXPECT_EQ(1, Int_At(file, status2 + 8 * s)) << s;
        EXPECT_EQ(0, Int_At(file, status2 + 8 * s + 4)) << s;
    }
    // States of points 0 and 2 in the state planes; proof values and flags of point 0 only.
    EXPECT_EQ(Vec({3, -1}), Block(result->zustaende, 0, true, 0, 2));
    EXPECT_EQ(Vec({5, 2}), Block(result->zustaende, 2, false, 1, 2));
    EXPECT_EQ(Vec({0, 0}), Block(result->zustaende, 1, true, 0, 2));
    EXPECT_EQ(3.0, Get_Ergebnis_MaxZeile(&result->nachweiswerte, 0)[0]);
    EXPECT_EQ(0.0, Get_Ergebnis_MaxZeile(&result->nachweiswerte, 2)[0]);
    EXPECT_NE(0, result->zeilenFlags[0]);
    EXPECT_EQ(0, result->zeilenFlags[1]);
    EXPECT_EQ(0, result->zeilenFlags[2]);
    Free_Nachweis_Result(result);
}

// The work file of the last computation is written over: a computation with fewer records cuts
// it to its own, and no record of the last one reaches the results.
TEST_F(Punkte, AComputationWithFewerRecordsCutsTheFileOfTheLastOne)
{
    members = {0, 0, 1};
    Lastfall* lf = Case({{3, -1}, {}, {5, 2}});
    Ex(lf);
    Build();
    const size_t record = 4 + 2 * 2 * 3 * 8 + 2 * 2 * 8;  // g = 4 slots, n + d = 3
    NachweisErgebnis* result = nullptr;
    ASSERT_EQ(1, Fill_Nachweis_Node_Data(proof, &result, -1));
    ASSERT_EQ(2 * record, Work_File().size());
    Free_Nachweis_Result(result);
    // The map is changed between two computations on the same proof. Now only point 0 has a value,
    // so one record of 132 bytes must remain of the former 264.
    values[lf->header.id] = {{7, 1}, {}, {}};
    result = nullptr;
    ASSERT_EQ(1, Fill_Nachweis_Node_Data(proof, &result, -1));
    const std::string file = Work_File();
    ASSERT_EQ(record, file.size());
    EXPECT_EQ(0, Int_At(file, 0));
    EXPECT_EQ(Vec({7, 1}), Block(result->zustaende, 0, true, 0, 2));
    // Point 2 had the state {5, 2} in the first run. Zeros here show that its old record was not
    // read again.
    EXPECT_EQ(Vec({0, 0}), Block(result->zustaende, 2, false, 1, 2));
    Free_Nachweis_Result(result);
}

TEST_F(Punkte, ProofWithoutAnyValuesEndsEmpty)
{
    Ex(Case({{}, {}, {}}));
    Build();
    NachweisErgebnis* result = nullptr;
    // Having no values is not a failure: the call answers 1 and still delivers a result, with
    // hatWerte at 0.
    ASSERT_EQ(1, Fill_Nachweis_Node_Data(proof, &result, -1));
    ASSERT_NE(nullptr, result);
    EXPECT_TRUE(std::filesystem::exists(dir.path + "/B001temp.xtr"));
    EXPECT_EQ(0u, Work_File().size());
    EXPECT_EQ(0, element_calls);
    EXPECT_EQ(0, result->hatWerte);
    Free_Nachweis_Result(result);
}

namespace {

struct GroupCase {
    int flags;
    bool slots;           // group-collective output slots filled
    bool per_collective;  // expected: the collectives get their own output calls
};

struct GroupOutput : Punkte, testing::WithParamInterface<GroupCase> {};

} // namespace

TEST_P(GroupOutput, CollectivesGetTheirOwnOutputOnlyWithBothFlagsAndSlots)
{
    const GroupCase c = GetParam();
    points = 1;
    // Neither collective is part of the proof, so the states found in the results can only come
    // from the group.
    Lastkollektiv* a = Lk(Case({{1, 4}}), false);
    Lastkollektiv* b = Lk(Case({{-2, 6}}), false);
    Group(c.flags, {a, b});
    out.exitGruppe = Exit_Group;
    if (c.slots) {
        out.initGruppenLastkollektiv = Init_Group_Collective;
        out.exitGruppenLastkollektiv = Exit_Group_Collective;
    }
    Build();
    NachweisErgebnis* result = nullptr;
    ASSERT_EQ(1, Fill_Nachweis_Node_Data(proof, &result, -1));
    EXPECT_EQ(1, group_seen.hatWerte);
    // Flag 0x1 is set in all three cases, and the group result then carries the states of both
    // collectives in list order.
    EXPECT_EQ(Vec({1, 4, -2, 6}), group_collective_row);
    // The smallest first value is -2, from b, and its whole state {-2, 6} is kept. The maximum
    // takes {1, 4} from a in the same way.
    EXPECT_EQ(Vec({-2, 6}), Block(result->zustaende, 0, false, 0, 2));
    EXPECT_EQ(Vec({1, 4}), Block(result->zustaende, 0, true, 0, 2));
    // The first proof value equals the first state value, so the minimum over both collectives is
    // -2.
    EXPECT_EQ(-2.0, Get_Ergebnis_MinZeile(&result->nachweiswerte, 0)[0]);
    if (c.per_collective) {
        EXPECT_EQ(std::vector<int>({a->header.id, b->header.id}), group_collective_calls);
        ASSERT_EQ(2u, group_collective_states.size());
        EXPECT_EQ(Vec({-2, 6}), group_collective_states[1]);
    } else {
        EXPECT_TRUE(group_collective_calls.empty());
    }
    Free_Nachweis_Result(result);
    Free_Lastkollektiv(a);
    Free_Lastkollektiv(b);
}

// The first case lacks the flag 0x10000000 and the second lacks the output slots. Only the third
// has both and expects a call per collective.
INSTANTIATE_TEST_SUITE_P(Flags, GroupOutput,
                         testing::Values(GroupCase{0x1, true, false},
                                         GroupCase{0x10000001, false, false},
                                         GroupCase{0x10000001, true, true}));

TEST_F(Punkte, GroupWithoutCollectiveValuesEvaluatesItsExtremeStates)
{
    points = 1;
    Lastkollektiv* a = Lk(Case({{1, 4}}), false);
    Lastkollektiv* b = Lk(Case({{-2, 6}}), false);
    // With flags 0 the proof values come from the group's extreme states instead of from its
    // single collectives.
    Group(0, {a, b});
    out.exitGruppe = Exit_Group;
    Build();
    NachweisErgebnis* result = nullptr;
    ASSERT_EQ(1, Fill_Nachweis_Node_Data(proof, &result, -1));
    EXPECT_EQ(1, group_seen.hatWerte);
    // Extreme states: min of value 1 from b, max of value 1 from b, max of value 0 from a.
    EXPECT_EQ(Vec({-2, 6}), Block(result->zustaende, 0, false, 0, 2));
    EXPECT_EQ(Vec({1, 4}), Block(result->zustaende, 0, true, 0, 2));
    EXPECT_EQ(Vec({-2, 6}), Block(result->zustaende, 0, true, 1, 2));
    // The first state values among the extreme states are -2 and 1, so the largest proof value is
    // 1.
    EXPECT_EQ(1.0, Get_Ergebnis_MaxZeile(&result->nachweiswerte, 0)[0]);
    Free_Nachweis_Result(result);
    Free_Lastkollektiv(a);
    Free_Lastkollektiv(b);
}

namespace {

// Lets the test switch the answer of Init_Ex between two computations without changing the hook
// table.
int g_init_ex_answer = 1;
int g_init_lk_calls = 0;
int Init_Ex(NachweisDaten*, Nachweis*, Extremierung*, void*, int)
{
    return g_init_ex_answer;
}
int Init_Lk(NachweisDaten*, Nachweis*, Lastkollektiv*, void*, int)
{
    ++g_init_lk_calls;
    return 1;
}
int Exit_Lk_Fails(NachweisDaten*, Nachweis*, Lastkollektiv*, LastkollektivErgebnis*, void*, int)
{
    return 0;
}

} // namespace

TEST_F(Punkte, FailingHooksFailTheProofAndHandBackTheResult)
{
    points = 1;
    Lastfall* lf = Case({{2, 1}});
    Ex(lf);
    Lk(lf);
    out.initExtremierung = Init_Ex;
    out.initLastkollektiv = Init_Lk;
    out.exitLastkollektiv = Exit_Lk_Fails;
    Build();
    // A failing exit: the collective is still merged.
    g_init_ex_answer = 1;
    g_init_lk_calls = 0;
    NachweisErgebnis* result = nullptr;
    EXPECT_EQ(0, Fill_Nachweis_Node_Data(proof, &result, -1));
    // A failed proof still hands over a result when the computation had started, and the caller
    // has to free it.
    ASSERT_NE(nullptr, result);
    EXPECT_EQ(1, result->hatWerte);
    EXPECT_EQ(1, g_init_lk_calls);
    Free_Nachweis_Result(result);
    // A refusing init stops the proof before its collectives.
    g_init_ex_answer = 0;
    g_init_lk_calls = 0;
    result = nullptr;
    EXPECT_EQ(0, Fill_Nachweis_Node_Data(proof, &result, -1));
    ASSERT_NE(nullptr, result);
    // The extremization is handled before the collective, so its refusal keeps Init_Lk from being
    // called at all.
    EXPECT_EQ(0, g_init_lk_calls);
    EXPECT_EQ(0, result->hatWerte);
    Free_Nachweis_Result(result);
    g_init_ex_answer = 1;
    // Without value sources nothing is computed.
    run.quellen = nullptr;
    result = nullptr;
    EXPECT_EQ(0, Fill_Nachweis_Node_Data(proof, &result, -1));
    // Here the computation never starts, so unlike in the two failures above there is no result to
    // free.
    EXPECT_EQ(nullptr, result);
    run.quellen = &sources;
}

TEST_F(Punkte, ShortRecordIsNotRead)
{
    points = 1;
    Lk(Case({{2, 1}}));
    Build();
    PunktDaten r;
    Init_Punktdaten(&r);
    // Only lays out the record; the test fills the slots by hand and computes nothing.
    ASSERT_EQ(1, Prepare_Punktdaten(proof, &r));
    FILE* fp = tmpfile();
    ASSERT_NE(nullptr, fp);
    r.punkt = 4;
    r.slots[0].zustand[0] = 1.5;
    r.slots[0].status[0] = 1;
    ASSERT_EQ(1, Write_Punktdaten(fp, &r));
    r.punkt = 5;
    r.slots[0].zustand[0] = 9;
    ASSERT_EQ(1, Write_Punktdaten(fp, &r));
    const long whole = ftell(fp);
    // One slot with n = 2 and d = 1 takes 4 + 3 x 8 + 8 = 36 bytes, so two records take 72.
    EXPECT_EQ(2 * (4 + 3 * 8 + 8), whole);
    // ftruncate works on the descriptor, so the buffered bytes have to reach the file first.
    // Otherwise a later flush could write the removed byte again.
    ASSERT_EQ(0, fflush(fp));
    ASSERT_EQ(0, ftruncate(fileno(fp), whole - 1));
    rewind(fp);
    // Wipes the values of point 5 that are still in memory, so what is found afterwards must come
    // from the file.
    Clear_Punktdaten(&r);
    EXPECT_EQ(0.0, r.slots[0].zustand[0]);
    ASSERT_EQ(1, Read_Punktdaten(fp, &r));
    EXPECT_EQ(4, r.punkt);
    EXPECT_EQ(1.5, r.slots[0].zustand[0]);
    EXPECT_EQ(1, r.slots[0].status[0]);
    EXPECT_EQ(0, Read_Punktdaten(fp, &r));
    // The second record is one byte short. The failed read must leave the point number of the last
    // whole record in place.
    EXPECT_EQ(4, r.punkt);
    fclose(fp);
    Free_Punktdaten(&r);
}

TEST_F(Punkte, ProvenanceTravelsThroughTheWorkFile)
{
    // Has to be set before the record is prepared, because the provenance grids are part of its
    // layout.
    ExtremHerkunftAktiv = 1;
    points = 2;
    Lastfall* lf = Case({{2, 1}, {-1, 3}});
    Ex(lf);
    Lk(lf);
    Build();
    PunktDaten r;
    Init_Punktdaten(&r);
    ASSERT_EQ(1, Prepare_Punktdaten(proof, &r));
    EXPECT_EQ(3, r.gitterAnzahl);  // extremization, collective, further grid
    // With n = 2 the extremization fills slots 0 to 3, so slot 4 is the collective's.
    EXPECT_NE(nullptr, r.slots[4].herkunft);
    Free_Punktdaten(&r);

    NachweisErgebnis* result = nullptr;
    ASSERT_EQ(1, Fill_Nachweis_Node_Data(proof, &result, -1));
    ASSERT_NE(nullptr, result);
    ASSERT_NE(nullptr, result->herkunftZustaende);
    char label[200];
    ASSERT_GT(Format_ExtrInfo_Label(label, sizeof label,
                                    Get_ExtrInfo_Cell(result->herkunftZustaende, 1, 1, 1), 0,
                                    nullptr),
              0);
    // The label names the load case by its id, which shows that the origin survived being written
    // to the work file and read back.
    EXPECT_NE(std::string::npos, std::string(label).find("Lf" + std::to_string(lf->header.id)))
        << label;
    Free_Nachweis_Result(result);
}
