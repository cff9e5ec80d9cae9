// Extremization engine: order of the output hooks, failure handling, evaluation of groups, ties
// in the merges, the hand-over to the group record and the member selection.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "dozuriro/extraction/appextr_results.h"
#include "dozuriro/extraction/dz_engine.h"
#include "juvlib/juv_heap_test.h"

namespace {

using Vec = std::vector<double>;
using Log = std::vector<std::string>;

// Turns a provenance cell into text that can be compared. A negative result of the formatter gives
// "?", so the unfilled buffer is not read.
std::string Label(const ExtrInfoCell* cell)
{
    char buf[300];
    if (Format_ExtrInfo_Label(buf, sizeof buf, cell, 0, nullptr) < 0)
        return "?";
    return buf;
}

// Builds log entries and label parts such as "Lk102". The pointer is read as a JUVParamHeader, so
// an object passed here must begin with that header.
std::string Id(const char* prefix, const void* object)
{
    return prefix + std::to_string(static_cast<const JUVParamHeader*>(object)->id);
}

// Two points, two values per state, two proof values (a copy of the state).
struct Engine : testing::Test {
    // The hooks are static functions without an object; they reach the running fixture through
    // this pointer, which SetUp sets and TearDown clears.
    static Engine* self;
    static const int kRows = 2;

    Einwirkungsbaum* tree = Create_Einwirkungsbaum();
    Einwirkung* action = nullptr;
    // Values lie row by row: {1, 2, 3, 4} gives point 0 the state (1, 2) and point 1 the state (3,
    // 4).
    std::map<int32_t, Vec> cases;  // load-case id -> kRows x 2 values
    // Load cases, extremizations, collectives and groups draw from this one counter, incremented
    // before use. Their ids therefore differ from each other, and a log entry names one object.
    int next_id = 100;

    NachweisGruppe set = {2, nullptr, Extreme_State, Collective_Row, nullptr, nullptr, nullptr};
    ErgebnisQuellen sources = {2, Load_Case_Source, nullptr, nullptr,
                               nullptr, nullptr, nullptr, nullptr};
    ErgebnisAusgabeCallbacks out{};
    // The window starts without a member index, so both points are evaluated. Tests that need a
    // selection replace run.fenster before they create the proof.
    NachweisGruppenLauf run = {{kRows, nullptr, 0}, nullptr, nullptr, &sources, &set, &out, 0,
                               nullptr};
    std::vector<Nachweis*> proofs;

    Log log;
    // An entry refuses by being present; the stored number is not read.
    std::map<std::string, int> refuse;  // hook entry -> answer 0
    int extreme_calls = 0;
    int collective_calls = 0;
    // Each plane holds two vectors of two values, one per leading value. A maximum plane {5, 1, 5,
    // 9} means: (5, 1) has the largest value 0, (5, 9) the largest value 1.
    std::vector<Vec> proof_minima;  // proof-value minimum plane of each Exit_Nachweis
    std::vector<Vec> proof_maxima;
    std::vector<std::string> max_labels;  // state label (row 0, value 0, maximum) at Exit_Nachweis

    // Group types of the tests.
    std::map<const LastkollektivGruppe*, std::vector<Lastkollektiv*>> members;
    int group_flags = 0;
    ObjDataOps group_ops{};

    // Looks the load case up by id and hands out a matrix that points into the stored vector
    // without copying it. The entry in cases must therefore stay unchanged while a calculation
    // runs. An unknown id is answered with 0.
    static int Load_Case_Source(int32_t id, int32_t, void* user, ErgebnisMatrix* out)
    {
        Engine* t = static_cast<Engine*>(user);
        auto it = t->cases.find(id);
        if (it == t->cases.end())
            return 0;
        *out = ErgebnisMatrix{it->second.data(), kRows, 2, 2, 0, 0};
        return 1;
    }
    // The proof values are the state itself, so expected results can be read straight from the
    // load-case numbers. The counter tells how often extreme states were evaluated.
    static int Extreme_State(NachweisDaten*, int32_t, int32_t, int32_t, const double* state,
                             double* values, void*, ExtrInfoCell*)
    {
        ++self->extreme_calls;
        values[0] = state[0];
        values[1] = state[1];
        return 1;
    }
    // Same copy as Extreme_State, but with its own counter, which shows the path the engine took.
    // The returned 2 is the row flag that reappears in the accumulation test.
    static int32_t Collective_Row(NachweisDaten*, int32_t, const double* state, double* values,
                                  Lastkollektiv*, ExtrInfoCell*)
    {
        ++self->collective_calls;
        values[0] = state[0];
        values[1] = state[1];
        return 2;
    }

    // Output hooks: each writes its entry, the object's id and a null result mark.
    static int Note(const std::string& entry)
    {
        self->log.push_back(entry);
        return self->refuse.count(entry) ? 0 : 1;
    }
    static int In(NachweisDaten*, Nachweis*, void*, int) { return Note("IN"); }
    static int IE(NachweisDaten*, Nachweis*, Extremierung* e, void*, int)
    {
        return Note(Id("IE", e));
    }
    static int EE(NachweisDaten*, Nachweis*, Extremierung* e, ExtremierungErgebnis* r, void*, int)
    {
        return Note(Id("EE", e) + (r ? "" : "-"));
    }
    static int IL(NachweisDaten*, Nachweis*, Lastkollektiv* lk, void*, int)
    {
        return Note(Id("IL", lk));
    }
    static int EL(NachweisDaten*, Nachweis*, Lastkollektiv* lk, LastkollektivErgebnis* r, void*,
                  int)
    {
        return Note(Id("EL", lk) + (r ? "" : "-"));
    }
    static int IG(NachweisDaten*, Nachweis*, LastkollektivGruppe* g, void*, int)
    {
        return Note(Id("IG", g));
    }
    static int IGL(NachweisDaten*, Nachweis*, LastkollektivGruppe*, Lastkollektiv* lk, void*, int)
    {
        return Note(Id("IGL", lk));
    }
    static int EGL(NachweisDaten*, Nachweis*, LastkollektivGruppe*, Lastkollektiv* lk,
                   LastkollektivErgebnis* r, void*, int)
    {
        return Note(Id("EGL", lk) + (r ? "" : "-"));
    }
    static int EG(NachweisDaten*, Nachweis*, LastkollektivGruppe* g,
                  LastkollektivGruppeErgebnis* r, void*, int)
    {
        return Note(Id("EG", g) + (r ? "" : "-"));
    }
    // Keeps copies of row 0, because the result record is released after the calculation. Without
    // a result, or with one that has no values, the plane vectors get no new element, so their
    // size also tells how often values arrived.
    static int EN(NachweisDaten*, Nachweis*, NachweisErgebnis* r, void*, int)
    {
        if (r && r->hatWerte) {
            const double* mn = Get_Ergebnis_MinZeile(&r->nachweiswerte, 0);
            const double* mx = Get_Ergebnis_MaxZeile(&r->nachweiswerte, 0);
            self->proof_minima.push_back(Vec(mn, mn + 4));
            self->proof_maxima.push_back(Vec(mx, mx + 4));
            self->max_labels.push_back(Label(Get_ExtrInfo_Cell(r->herkunftZustaende, 0, 0, 1)));
        }
        return Note(std::string("EN") + (r ? "" : "-"));
    }
    static int IT(NachweisDaten*, Nachweis*, Extremierung* e, void*, int)
    {
        return Note(Id("IT", e));
    }
    static int ET(NachweisDaten*, Nachweis*, Extremierung* e, NachweisErgebnis*, void*, int)
    {
        return Note(Id("ET", e));
    }

    // Looking up an unknown group inserts an empty member list, so a group without collectives
    // counts 0.
    static int Group_Count(LastkollektivGruppe* g, const ObjDataOps*)
    {
        return static_cast<int>(self->members[g].size());
    }
    static Lastkollektiv* Group_Get(LastkollektivGruppe* g, int i, const ObjDataOps*)
    {
        return self->members[g][i];
    }
    static int Group_Flags(LastkollektivGruppe*, const ObjDataOps*) { return self->group_flags; }
    // Hands out the address of the window in run, so a proof's data and the run use the same
    // member index. The id plays no part.
    static NachweisDatenBeschreibung* Description(int32_t) { return &self->run.fenster; }

    void SetUp() override
    {
        self = this;
        sources.benutzer = this;
        action = Add_Einwirkung(tree, 0, 1, 1, 1, 1, "G", 0, nullptr);
        // The hooks are matched by position. The null after EN leaves one slot unset; IT and ET
        // follow it.
        out = ErgebnisAusgabeCallbacks{In, IE, EE, IL, EL, IG, IGL, EGL, EG, EN, nullptr, IT, ET};
        // The slots hold a generic function type, so the compiler no longer checks the signatures.
        // Each function must have exactly the type the slot is cast back to when it is called.
        group_ops.extra[GRUPPE_SLOT_COUNT] = reinterpret_cast<ObjDataFct>(Group_Count);
        group_ops.extra[GRUPPE_SLOT_GET] = reinterpret_cast<ObjDataFct>(Group_Get);
        group_ops.extra[GRUPPE_SLOT_FLAGS] = reinterpret_cast<ObjDataFct>(Group_Flags);
    }
    void TearDown() override
    {
        for (Nachweis* p : proofs) {
            // The table belongs to the fixture and the group members are released further down, so
            // the groups are detached from both before their proof is freed.
            for (int i = 0; i < Count_LastkollektivGruppen(p); ++i)
                Get_LastkollektivGruppe(p, i)->ops = nullptr;
            Free_NachweisDaten(static_cast<NachweisDaten*>(p->userData));
            // The proof data has just been freed; clearing the pointer keeps Free_Nachweis from
            // seeing a dangling one.
            p->userData = nullptr;
            Free_Nachweis(p);
        }
        // Group members were created without a proof, so freeing the proofs does not reach them.
        for (auto& m : members)
            for (Lastkollektiv* lk : m.second)
                Free_Lastkollektiv(lk);
        // The tree comes after the proofs and collectives because their entries point to load
        // cases added to its action.
        Free_Einwirkungsbaum(tree);
        // This switch is global; resetting it keeps provenance off for the next test.
        ExtremHerkunftAktiv = 0;
        self = nullptr;
    }

    // Every proof made here is also entered in proofs, and TearDown frees it. A test that puts it
    // into a list must take it out again before freeing the list.
    Nachweis* Proof(int32_t id)
    {
        Nachweis* p = Create_Nachweis(0, id, id, "N", 0, Create_NachweisDaten(1, 0, 0, Description));
        proofs.push_back(p);
        return p;
    }
    // Registers the values under the id of the new load case, which is how Load_Case_Source finds
    // them later.
    Lastfall* Case(Vec v)
    {
        ++next_id;
        Lastfall* lf = Add_Lastfall(action, 1, next_id, next_id, "L", 0, nullptr, nullptr);
        cases[lf->header.id] = v;
        return lf;
    }
    // With a single load case, the minimum and the maximum state are both v.
    Extremierung* Ex(Nachweis* p, Vec v)
    {
        ++next_id;
        Extremierung* e = Create_Extremierung_In(p, 0, next_id, next_id, "E");
        Add_Extremierung_Eintrag(e, NW_EINTRAG_LASTFALL, Case(v), 1, 1, 1, 1);
        return e;
    }
    // With a proof the collective belongs to it. With null it stands alone, as group members do,
    // and must be put into members to be freed.
    Lastkollektiv* Lk(Nachweis* p, Vec v)
    {
        ++next_id;
        Lastkollektiv* lk = p ? Create_Lastkollektiv_In(p, 0, next_id, next_id, "K")
                              : Create_Lastkollektiv(0, next_id, next_id, "K");
        Add_Lastkollektiv_Eintrag(lk, NW_EINTRAG_LASTFALL, Case(v), 1, 1);
        return lk;
    }
    // The group itself stores no collectives. It answers through group_ops, which reads them from
    // members, so the table must be set before a calculation.
    LastkollektivGruppe* Group(Nachweis* p, std::vector<Vec> collectives)
    {
        ++next_id;
        LastkollektivGruppe* g =
            Create_LastkollektivGruppe_In(p, 0, next_id, next_id, "Gr", 0, nullptr);
        g->ops = &group_ops;
        for (const Vec& v : collectives)
            members[g].push_back(Lk(nullptr, v));
        return g;
    }
};
Engine* Engine::self = nullptr;

} // namespace

TEST_F(Engine, ProofWithoutObjectsCallsOnlyInitAndExitNachweis)
{
    Nachweis* p = Proof(1);
    // Having nothing to evaluate is a success, but EN gets a null result, hence "EN-".
    EXPECT_EQ(1, Calc_Einzelnachweis_Result(p, nullptr, -1));
    EXPECT_EQ(Log({"IN", "EN-"}), log);

    // A null list is an error and gives 0, while an empty one succeeds.
    EXPECT_EQ(0, Calc_Nachweis_Result(nullptr, nullptr, -1, nullptr, 0));
    Nachweisliste* list = Create_Nachweisliste();
    EXPECT_EQ(1, Calc_Nachweis_Result(list, nullptr, -1, nullptr, 0));
    Free_Nachweisliste(list);
}

TEST_F(Engine, OutputHooksAreCalledInStrictlyNestedOrder)
{
    Nachweis* p = Proof(1);
    Extremierung* e1 = Ex(p, {1, 2, 3, 4});
    Extremierung* e2 = Ex(p, {0, 0, 0, 0});
    Extremierung* s1 = Create_Extremierung(0, 501, 501, "S");
    Extremierung* s2 = Create_Extremierung(0, 502, 502, "S");
    Add_Extremierung_Eintrag(s1, NW_EINTRAG_LASTFALL, Case({5, 5, 5, 5}), 1, 1, 1, 1);
    Add_Extremierung_Eintrag(s2, NW_EINTRAG_LASTFALL, Case({6, 6, 6, 6}), 1, 1, 1, 1);
    // With sub-extremizations e2 is no longer evaluated itself: IT and ET bracket it, and each sub
    // gets its own IE and EE in between.
    ASSERT_EQ(1, Add_Sub_Extremierung(e2, s1));
    ASSERT_EQ(1, Add_Sub_Extremierung(e2, s2));
    Lastkollektiv* lk = Lk(p, {7, 7, 7, 7});
    group_flags = 0x10000001;  // own output per collective
    LastkollektivGruppe* g = Group(p, {{1, 1, 1, 1}, {2, 2, 2, 2}});
    Lastkollektiv* g1 = members[g][0];
    Lastkollektiv* g2 = members[g][1];

    // Counted after all test objects exist, so a difference after the calculation can come only
    // from blocks the calculation kept.
    const int32_t blocks = JUVHeap_Test_Count();
    ASSERT_EQ(1, Calc_Einzelnachweis_Result(p, nullptr, -1));
    EXPECT_EQ(blocks, JUVHeap_Test_Count());  // every result record released
    EXPECT_EQ(Log({"IN", Id("IE", e1), Id("EE", e1), Id("IT", e2), Id("IE", s1), Id("EE", s1),
                   Id("IE", s2), Id("EE", s2), Id("ET", e2), Id("IL", lk), Id("EL", lk),
                   Id("IG", g), Id("IGL", g1), Id("EGL", g1), Id("IGL", g2), Id("EGL", g2),
                   Id("EG", g), "EN"}),
              log);
    // The maximum of value 0 over all objects: the collective (7) on both proof values.
    ASSERT_EQ(1u, proof_maxima.size());
    EXPECT_EQ(7.0, proof_maxima[0][0]);
    // The 1 comes from e1 and the first group member. The zeros of e2's own load case do not
    // enter, otherwise the minimum would be 0.
    EXPECT_EQ(1.0, proof_minima[0][0]);

    // A collective of the group refused by its Init gets no Exit.
    log.clear();
    refuse[Id("IGL", g1)] = 1;
    // The calculation still succeeds here, unlike after a refused IE or IL of the proof's own
    // objects. The second member is evaluated as usual.
    ASSERT_EQ(1, Calc_Einzelnachweis_Result(p, nullptr, -1));
    EXPECT_EQ(Log({Id("IG", g), Id("IGL", g1), Id("IGL", g2), Id("EGL", g2), Id("EG", g), "EN"}),
              Log(log.end() - 6, log.end()));
}

TEST_F(Engine, FailingExtremizationLetsCollectivesAndGroupsRunAndStopsTheList)
{
    Nachweisliste* list = Create_Nachweisliste();
    Nachweis* p = Proof(1);
    Nachweis* q = Proof(2);
    Append_Nachweis(list, p);
    Append_Nachweis(list, q);
    Extremierung* e1 = Ex(p, {1, 1, 1, 1});
    Extremierung* e2 = Ex(p, {2, 2, 2, 2});
    Lastkollektiv* lk = Lk(p, {3, 3, 3, 3});
    LastkollektivGruppe* g = Group(p, {{0, 0, 0, 0}});
    // Refusing e1 also skips e2, whose entry is missing from the log below. The collective, the
    // group and EN still follow, but the proof fails, so q does not start and there is just one
    // "IN". With group_flags 0 the group's member gets no hooks of its own.
    refuse[Id("IE", e1)] = 1;
    EXPECT_EQ(0, Calc_Nachweis_Result(list, nullptr, -1, nullptr, 0));
    EXPECT_EQ(Log({"IN", Id("IE", e1), Id("IL", lk), Id("EL", lk), Id("IG", g), Id("EG", g),
                   "EN"}),
              log);
    (void)e2;

    // A failing Exit still merges the object; the proof fails.
    refuse.clear();
    // The Exit is refused after the collective was evaluated. Its 3 is still the maximum, above
    // the 1 and 2 of the extremizations.
    refuse[Id("EL", lk)] = 1;
    log.clear();
    proof_maxima.clear();
    EXPECT_EQ(0, Calc_Einzelnachweis_Result(p, nullptr, -1));
    ASSERT_EQ(1u, proof_maxima.size());
    EXPECT_EQ(3.0, proof_maxima[0][0]);

    // A failing collective still lets the groups run.
    refuse.clear();
    refuse[Id("IL", lk)] = 1;
    log.clear();
    EXPECT_EQ(0, Calc_Einzelnachweis_Result(p, nullptr, -1));
    EXPECT_EQ(Log({Id("IL", lk), Id("IG", g), Id("EG", g), "EN"}), Log(log.end() - 4, log.end()));

    // A filter that passes only the second proof: the list succeeds.
    log.clear();
    // A lambda without captures converts to the plain function pointer of the filter; the id to
    // pass arrives as the user number. Proof 2 has no objects, hence "EN-".
    auto only_second = [](Nachweis* proof, int user) { return proof->header.id == user ? 1 : 0; };
    EXPECT_EQ(1, Calc_Nachweis_Result(list, nullptr, -1, only_second, 2));
    EXPECT_EQ(Log({"IN", "EN-"}), log);
    // The proofs are freed by TearDown, so they leave the list before it is freed; otherwise they
    // would be freed twice.
    while (Count_Nachweisliste(list))
        Remove_Nachweis(list, 0);
    Free_Nachweisliste(list);
}

TEST_F(Engine, GroupEvaluatesItsExtremeStatesOrEveryCollective)
{
    // Point 1 belongs to a member that is not selected.
    int32_t member_of[kRows] = {0, 1};
    run.fenster = {kRows, member_of, 2};
    struct Case_ {
        int flags;
        int extreme_calls;
        // With flags 0 the count does not depend on the number of collectives: a minimum and a
        // maximum for each of 2 values make 4 calls at the one selected point. With bit 0 set,
        // each collective is evaluated once instead.
        int collective_calls;
    } const table[] = {
        {0x0, 2 * 2, 0},         // 2 x n states of the selected point
        {0x1, 0, 3},             // each of the 3 collectives at the selected point
        {0x10000001, 0, 3},
    };
    for (const Case_& c : table) {
        group_flags = c.flags;
        Nachweis* p = Proof(1);
        NachweisDaten* nd = static_cast<NachweisDaten*>(p->userData);
        // Bit 0 of a member's word selects it. Member 0 is switched on, member 1 keeps 0, and so
        // point 1 drops out of the counts.
        nd->zusatzInts[0] = 1;
        // For value 0 the extremes are -2 and 3, from the vectors (-2, 4) and (3, 2). For value 1
        // they are -5 and 4, from (1, -5) and (-2, 4). The expected planes list these whole
        // vectors, not single extremes.
        Group(p, {{1, -5, 0, 0}, {3, 2, 0, 0}, {-2, 4, 0, 0}});
        extreme_calls = collective_calls = 0;
        proof_minima.clear();
        proof_maxima.clear();
        ASSERT_EQ(1, Calc_Einzelnachweis_Result(p, nullptr, -1)) << c.flags;
        EXPECT_EQ(c.extreme_calls, extreme_calls) << c.flags;
        EXPECT_EQ(c.collective_calls, collective_calls) << c.flags;
        // Either way the governing proof values of point 0 are those of the extreme collectives.
        ASSERT_EQ(1u, proof_minima.size());
        EXPECT_EQ(Vec({-2, 4, 1, -5}), proof_minima[0]) << c.flags;
        EXPECT_EQ(Vec({3, 2, -2, 4}), proof_maxima[0]) << c.flags;
    }
}

TEST_F(Engine, TieInALeadingValueKeepsTheEarlierState)
{
    // Set before the calculation because the labels checked below come from the provenance cells.
    ExtremHerkunftAktiv = 1;
    Nachweis* p = Proof(1);
    Lastkollektiv* first = Lk(p, {5, 1, 0, 0});
    Lk(p, {5, 9, 0, 0});  // ties in value 0
    // Supplies the minimum of both values, so the two tied collectives matter only for the maximum
    // plane.
    Lk(p, {-1, 0, 0, 0});
    ASSERT_EQ(1, Calc_Einzelnachweis_Result(p, nullptr, -1));
    ASSERT_EQ(1u, proof_maxima.size());
    EXPECT_EQ(Vec({5, 1, 5, 9}), proof_maxima[0]);  // value 0 from the first, value 1 the second
    // Position 0 means that the label starts with the first collective; a name found later in the
    // text, or not at all, fails.
    EXPECT_EQ(0u, max_labels[0].find(Id("Lk", first) + ":Lf")) << max_labels[0];

    // The same with extremizations (plane merges).
    Nachweis* q = Proof(2);
    Extremierung* e = Ex(q, {5, 1, 0, 0});
    Ex(q, {5, 9, 0, 0});
    proof_maxima.clear();
    max_labels.clear();
    ASSERT_EQ(1, Calc_Einzelnachweis_Result(q, nullptr, -1));
    EXPECT_EQ(Vec({5, 1, 5, 9}), proof_maxima[0]);
    EXPECT_EQ(0u, max_labels[0].find(Id("Ex", e) + ":Lf")) << max_labels[0];
}

namespace {

// The accumulation hook is a plain function, so what it sees is collected in these two vectors.
// The test clears them before each calculation it checks.
std::vector<std::string> copied;
std::vector<int> firsts;

// Keeps the largest value 0 in the group row. With first equal to 0 the row holds nothing yet and
// the value is taken without comparing; otherwise a negative first value would lose against the
// zero in an empty row.
int32_t Accumulate_Copy(int32_t first, NachweisDaten*, int32_t row, const double* values,
                        double* group_row, ExtrInfoCell* cell, ExtrInfoGrid* grid)
{
    firsts.push_back(first);
    if (!first || values[0] > group_row[0])
        group_row[0] = values[0];
    // The label is read back from the target grid, not from the source cell, because the copy is
    // where the proof's name is put in front.
    if (cell && Copy_Nachweis_ExtrInfo(cell, grid, row, 0))
        copied.push_back(Label(Get_ExtrInfo_PlainCell(grid, row, 0)));
    return 0x10;
}

} // namespace

TEST_F(Engine, AccumulationMarksTheCurrentProofInCopiedProvenance)
{
    ExtremHerkunftAktiv = 1;
    set.akkumulieren = Accumulate_Copy;
    Nachweis* p = Proof(5);
    Lastkollektiv* lk = Lk(p, {4, 0, 6, 0});
    // One value per row: werte[0] belongs to point 0 and werte[1] to point 1, which gets the 6 of
    // the load case.
    NachweisGruppenErgebnis* record = Create_NachweisGruppe_Result(kRows, 1);
    ASSERT_NE(nullptr, record);
    copied.clear();
    firsts.clear();
    ASSERT_EQ(1, Calc_Einzelnachweis_Result(p, record, -1));
    // The current proof is set only during the calculation. Were it left behind, the copy further
    // down would name a proof too.
    EXPECT_EQ(nullptr, Get_Aktueller_Nachweis());
    // 2 x d calls per row; first is 0 only for the first call of each row of an empty record.
    EXPECT_EQ(std::vector<int>({0, 1, 1, 1, 0, 1, 1, 1}), firsts);
    EXPECT_EQ(1, record->hatWerte);
    // 0x10 from Accumulate_Copy combined with the 2 from Collective_Row gives 0x12.
    EXPECT_EQ(0x12, record->zeilenFlags[0]);  // hook flags | the proof's row flag
    EXPECT_EQ(6.0, record->werte[1]);
    // Two rows with four calls each, and every call copied its provenance.
    ASSERT_EQ(8u, copied.size());
    EXPECT_EQ("Nw5:" + Id("Lk", lk) + ":" + Id("Lf", Get_Lastkollektiv_Eintrag(lk, 0)->target),
              copied[0]);

    // Outside an accumulation the chain alone is copied.
    ExtrInfoGrid* grid = Create_ExtrInfo(1, 0, 2);
    ExtrInfoCell* source = Get_ExtrInfo_PlainCell(grid, 0, 0);
    const ExtrInfoEntry entry{EXTRINFO_LASTKOLLEKTIV, 1.0f, 1.0f, lk, -1};
    ASSERT_EQ(1, Set_ExtrInfo_Entry(&entry, source));
    ASSERT_EQ(1, Copy_Nachweis_ExtrInfo(source, grid, 0, 1));
    // No load case follows the collective in this chain, so the label ends with the colon, and
    // there is no "Nw" part in front.
    EXPECT_EQ(Id("Lk", lk) + ":", Label(Get_ExtrInfo_PlainCell(grid, 0, 1)));
    EXPECT_EQ(0, Copy_Nachweis_ExtrInfo(source, grid, 1, 0));  // no such cell
    EXPECT_EQ(0, Copy_Nachweis_ExtrInfo(nullptr, grid, 0, 0));

    // A second proof: first stays 1, rows the member selection drops keep their flag.
    int32_t member_of[kRows] = {0, 0};
    // Both points now belong to member 0, whose word is left at 0, so no row of the second proof
    // is selected.
    run.fenster = {kRows, member_of, 1};
    Nachweis* q = Proof(6);
    Lk(q, {9, 0, 1, 0});
    record->zeilenFlags[0] = 0x100;
    firsts.clear();
    ASSERT_EQ(1, Calc_Einzelnachweis_Result(q, record, -1));
    // A dropped row does not reach the accumulation hook at all, so the record keeps what the
    // first proof left there.
    EXPECT_TRUE(firsts.empty());
    EXPECT_EQ(0x100, record->zeilenFlags[0]);  // no row flag: no collective-row evaluation
    Free_ExtrInfo(grid);
    Free_NachweisGruppe_Result(record);
}

TEST_F(Engine, MergesAndFinishRejectNullAndSkipEmptySources)
{
    Nachweis* p = Proof(1);
    // The records are filled by hand without a calculation, so each merge function can be checked
    // alone.
    NachweisErgebnis* target = Create_Nachweis_Result(p, -1);
    LastkollektivErgebnis* lk = Create_Lastkollektiv_Result(p, -1);
    ExtremierungErgebnis* ex = Create_Extremierung_Result(p, -1);
    NachweisErgebnis* nw = Create_Nachweis_Result(p, -1);
    EXPECT_EQ(0, Merge_Lastkollektiv_Result(nullptr, target));
    EXPECT_EQ(0, Merge_Extremierung_Result(ex, nullptr));
    EXPECT_EQ(0, Merge_LastkollektivGruppe_Result(nullptr, target));
    EXPECT_EQ(0, Merge_Nachweis_Result(nw, nullptr));
    // A source without values is not an error: the merge answers 1 and leaves the target marked as
    // empty.
    EXPECT_EQ(1, Merge_Lastkollektiv_Result(lk, target));
    EXPECT_EQ(1, Merge_Extremierung_Result(ex, target));
    EXPECT_EQ(1, Merge_Nachweis_Result(nw, target));
    EXPECT_EQ(0, target->hatWerte);
    // The mark is what makes the source count; with it the -3 arrives in the minimum plane of the
    // target.
    lk->hatWerte = 1;
    lk->zustand.werte[0] = -3;
    EXPECT_EQ(1, Merge_Lastkollektiv_Result(lk, target));
    EXPECT_EQ(1, target->hatWerte);
    EXPECT_EQ(-3.0, Get_Ergebnis_MinZeile(&target->zustaende, 0)[0]);

    // Finish: per-state hook over the d minimum vectors, then the d maximum ones, then per row.
    static Log order;
    order.clear();
    auto per_state = [](NachweisDaten*, int32_t row, int32_t*, double* v) -> int32_t {
        order.push_back("s" + std::to_string(row) + ":" + std::to_string(static_cast<int>(v[0])));
        return 1;
    };
    auto per_row = [](NachweisDaten*, int32_t row, int32_t* flags, int32_t d, double*,
                      double*) -> int32_t {
        order.push_back("r" + std::to_string(row) + ":" + std::to_string(*flags) + "/" +
                        std::to_string(d));
        return 4;
    };
    double* mn = Get_Ergebnis_MinZeile(&target->nachweiswerte, 0);
    double* mx = Get_Ergebnis_MaxZeile(&target->nachweiswerte, 0);
    // Indexes 0 and 2 are the first numbers of the two vectors in each plane, since a vector has
    // two values. The numbers 10 to 13 make the call order visible in the log.
    mn[0] = 10, mn[2] = 11, mx[0] = 12, mx[2] = 13;
    target->zeilenFlags[0] = target->zeilenFlags[1] = 0;
    Finish_Nachweis_Rows(static_cast<NachweisDaten*>(p->userData), target->zeilenFlags,
                         &target->nachweiswerte, per_state, per_row);
    // The four per-state calls of a row return 1 each, and their combined flag 1 is what the
    // per-row hook sees, together with d = 2. Row 1 was not filled, so its states read 0.
    EXPECT_EQ(Log({"s0:10", "s0:11", "s0:12", "s0:13", "r0:1/2", "s1:0", "s1:0", "s1:0", "s1:0",
                   "r1:1/2"}),
              order);
    // The per-row answer 4 is added to the state flag: 1 | 4 = 5.
    EXPECT_EQ(5, target->zeilenFlags[0]);
    Free_Lastkollektiv_Result(lk);
    Free_Extremierung_Result(ex);
    Free_Nachweis_Result(nw);
    Free_Nachweis_Result(target);
}

// An extremization result taken into an empty proof result gives the proof result a copy gives:
// values, flags and every label; into a proof result with values it is merged as before.
TEST_F(Engine, TakingAnExtremizationResultGivesTheProofResultOfACopy)
{
    ExtremHerkunftAktiv = 1;
    Nachweis* p = Proof(1);
    Lastfall* lf[3];
    for (int k = 0; k < 3; ++k)
        lf[k] = Create_Lastfall(1, 7 + k, 7 + k, "L", 0, nullptr, nullptr, nullptr);
    // An extremization result whose state cells and proof-value cells name load cases by row,
    // column and plane; row 1 carries no proof flag.
    auto Filled = [&](double shift) {
        ExtremierungErgebnis* r = Create_Extremierung_Result(p, -1);
        for (int row = 0; row < kRows; ++row) {
            for (int j = 0; j < 2; ++j) {
                for (int plane : {EXTRINFO_MIN, EXTRINFO_MAX}) {
                    double* v = Get_Ergebnis_Zeile(&r->zustaende, row) +
                                (plane ? r->zustaende.maxOffset : r->zustaende.minOffset) + 2 * j;
                    // Each place gets its own number: row 1, column 1 holds 12 in the maximum
                    // plane and -12 in the minimum plane at shift 0. A row or plane mixed up on
                    // the way would show.
                    v[0] = shift + (plane ? 1 : -1) * (10 * row + j + 1);
                    v[1] = shift + 0.5 * (plane ? 1 : -1);
                    ExtrInfoCell* c = Get_ExtrInfo_Cell(r->herkunftZustaende, row, j, plane);
                    // Chains are one to three entries long. Row 1, column 1 has three in the
                    // minimum plane, since 2 % 3 = 2, and one in the maximum plane, since 3 % 3 =
                    // 0.
                    for (int k = 0; k <= (row + j + plane) % 3; ++k) {
                        const ExtrInfoEntry e{EXTRINFO_LASTFALL_TERM, 1.5f + k, 1.0f, lf[k], -1};
                        Append_ExtrInfo_Entry(&e, c);
                    }
                    // The proof-value cells carry one entry with another factor than the state
                    // cells, so an exchange of the two grids would change the labels.
                    const ExtrInfoEntry e{EXTRINFO_LASTFALL_TERM, 2.0f, 1.0f, lf[2 - j], -1};
                    Append_ExtrInfo_Entry(&e, Get_ExtrInfo_Cell(r->herkunftNachweis, row, j, plane));
                    double* w = Get_Ergebnis_Zeile(&r->nachweiswerte, row) +
                                (plane ? r->nachweiswerte.maxOffset : r->nachweiswerte.minOffset) +
                                2 * j;
                    w[0] = v[0];
                    w[1] = v[1];
                }
            }
            r->zeilenFlags[row] = row == 0 ? 3 : 0;
        }
        // Without this mark a merge would skip the record as empty.
        r->hatWerte = 1;
        return r;
    };
    // Compares two proof results through rows, planes, values and labels. Exact comparison of the
    // doubles is right here, since both sides must carry the same numbers over unchanged.
    auto Same = [&](const NachweisErgebnis* a, const NachweisErgebnis* b) {
        for (int row = 0; row < kRows; ++row) {
            EXPECT_EQ(a->zeilenFlags[row], b->zeilenFlags[row]) << row;
            for (int j = 0; j < 2; ++j)
                for (int plane : {EXTRINFO_MIN, EXTRINFO_MAX}) {
                    for (const ErgebnisMatrix* m : {&a->zustaende, &a->nachweiswerte}) {
                        const ErgebnisMatrix* n = m == &a->zustaende ? &b->zustaende : &b->nachweiswerte;
                        const int at = (plane ? m->maxOffset : m->minOffset) + 2 * j;
                        EXPECT_EQ(Get_Ergebnis_Zeile(m, row)[at], Get_Ergebnis_Zeile(n, row)[at]);
                        EXPECT_EQ(Get_Ergebnis_Zeile(m, row)[at + 1],
                                  Get_Ergebnis_Zeile(n, row)[at + 1]);
                    }
                    for (auto grid : {&NachweisErgebnis::herkunftZustaende,
                                      &NachweisErgebnis::herkunftNachweis}) {
                        const ExtrInfoCell* ca = Get_ExtrInfo_Cell(a->*grid, row, j, plane);
                        const ExtrInfoCell* cb = Get_ExtrInfo_Cell(b->*grid, row, j, plane);
                        EXPECT_EQ(Label(ca), Label(cb)) << row << " " << j << " " << plane;
                        // A cell points back to its grid. After a take the cells must name the
                        // grid that holds them now, not the one of the released source.
                        EXPECT_EQ(b->*grid, cb->grid);
                    }
                }
        }
        EXPECT_EQ(a->herkunftZustaende->longestChain, b->herkunftZustaende->longestChain);
    };
    // One target receives its results by merging, the other by taking; after each step both must
    // agree. The name hides the vector copied of this file.
    NachweisErgebnis* copied = Create_Nachweis_Result(p, -1);
    NachweisErgebnis* taken = Create_Nachweis_Result(p, -1);
    ExtremierungErgebnis* first = Filled(0.0);
    ASSERT_EQ(1, Merge_Extremierung_Result(first, copied));
    Free_Extremierung_Result(first);
    first = Filled(0.0);
    // Saved before the take: this cell of the grid held one entry then. Finding none afterwards
    // shows that the contents were exchanged, and the check has to come before the source is
    // freed.
    ExtrInfoGrid* handed = first->herkunftZustaende;
    ASSERT_EQ(1, Take_Extremierung_Result(first, taken));
    EXPECT_EQ(0, Get_ExtrInfo_Cell(handed, 1, 1, EXTRINFO_MAX)->count);  // the target's empty grid
    Free_Extremierung_Result(first);
    Same(copied, taken);
    EXPECT_EQ("1.5*" + Id("Lf", lf[0]) + "+2.5*" + Id("Lf", lf[1]) + "+3.5*" + Id("Lf", lf[2]),
              Label(Get_ExtrInfo_Cell(taken->herkunftZustaende, 1, 1, EXTRINFO_MIN)));
    // A second result shifted up: merged into both alike.
    ExtremierungErgebnis* second = Filled(5.0);
    ASSERT_EQ(1, Merge_Extremierung_Result(second, copied));
    ASSERT_EQ(1, Take_Extremierung_Result(second, taken));
    Free_Extremierung_Result(second);
    Same(copied, taken);
    EXPECT_EQ(0, Take_Extremierung_Result(nullptr, taken));
    Free_Nachweis_Result(copied);
    Free_Nachweis_Result(taken);
    for (Lastfall* l : lf) Free_Lastfall(l);
}

TEST_F(Engine, MemberSelectionAndDesignSituations)
{
    Nachweis* p = Proof(1);
    NachweisDaten* nd = static_cast<NachweisDaten*>(p->userData);
    EXPECT_EQ(1, Is_Nachweispunkt_Ausgewaehlt(nd, 1));  // no member index: every point
    EXPECT_EQ(0, Is_Nachweispunkt_Ausgewaehlt(nullptr, 0));
    // Points 0 and 1 belong to the two members; -1 and 7 lie outside the range 0 to 1 and count as
    // selected.
    int32_t member_of[4] = {0, 1, -1, 7};
    run.fenster = {4, member_of, 2};
    Nachweis* q = Proof(2);
    nd = static_cast<NachweisDaten*>(q->userData);
    // Of the 3 just bit 0 is looked at. Member 0 keeps its 0, so point 0 is the one not selected.
    nd->zusatzInts[1] = 3;
    const int want[4] = {0, 1, 1, 1};  // bit 0 of the member's word; outside the members: yes
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(want[i], Is_Nachweispunkt_Ausgewaehlt(nd, i)) << i;

    Lastkollektiv* lk = Lk(p, {0, 0, 0, 0});
    // The functions get only an address, so this local struct must match the layout they read:
    // order, types and the place of the collective pointer.
    struct {
        int32_t typ, art;
        double position;
        void *status, *kraefte, *ergebnisse, *kollektiv, *herkunft;
    } section{0, 0, 0.0, nullptr, nullptr, nullptr, lk, nullptr};
    EXPECT_EQ(0, Is_Aussergewoehnliche_Situation(nullptr));
    EXPECT_EQ(0, Is_Aussergewoehnliche_Situation(&section));
    lk->header.type |= NW_AUSSERGEWOEHNLICH;
    EXPECT_NE(0, Is_Aussergewoehnliche_Situation(&section));
    EXPECT_EQ(0, Is_Erdbeben_Situation(&section));
    // A plain assignment, unlike the |= above, so the earlier flag is gone and just the earthquake
    // one is tested.
    lk->header.type = NW_ERDBEBEN;
    EXPECT_NE(0, Is_Erdbeben_Situation(&section));
    // Without a collective there is no design situation to read, and the answer is 0.
    section.kollektiv = nullptr;
    EXPECT_EQ(0, Is_Erdbeben_Situation(&section));
}

namespace {

std::vector<std::string> g_walk;

// Records first and then answers, so the object that ends the walk is still the last entry.
int Walk_Note(const char* kind, const void* object)
{
    g_walk.push_back(Id(kind, object));
    return g_walk.back() != "L99";
}
int Walk_Begin(Nachweisliste*, Nachweis* p, void*) { return Walk_Note("N", p); }
int Walk_Ex(Nachweis*, Extremierung* e, void*) { return Walk_Note("E", e); }
int Walk_Lk(Nachweis*, Lastkollektiv* lk, void*) { return Walk_Note("L", lk); }
int Walk_Group(Nachweis*, LastkollektivGruppe* g, void*) { return Walk_Note("G", g); }
int Walk_Group_End(Nachweis*, LastkollektivGruppe* g, void*) { return Walk_Note("g", g); }
int Walk_End(Nachweisliste*, Nachweis* p, void*) { return Walk_Note("n", p); }
// Lets proofs 1 and 3 through; proof 2 leaves neither "N2" nor "n2" in the log.
int Only_Odd(Nachweis* p, int) { return p->header.id % 2; }

TEST(EngineWalks, VisitorSeesEveryObjectInOrderAndAZeroEndsTheWalk)
{
    Nachweisliste* list = Create_Nachweisliste();
    Nachweis* p1 = Create_Nachweis_In(list, 0, 1, 1, "a", 0, nullptr);
    Create_Extremierung_In(p1, 0, 11, 1, "e");
    Create_Lastkollektiv_In(p1, 0, 21, 1, "l");
    Create_LastkollektivGruppe_In(p1, 0, 31, 1, "g", 0, nullptr);
    Create_Nachweis_In(list, 0, 2, 2, "b", 0, nullptr);
    Nachweis* p3 = Create_Nachweis_In(list, 0, 3, 3, "c", 0, nullptr);
    // The null between Walk_Group and Walk_Group_End leaves a hook unset; the walk goes on past it
    // and still calls the end of the group.
    const NachweisBesucher v = {Walk_Begin, Walk_Ex,        Walk_Lk,  Walk_Group,
                                nullptr,    Walk_Group_End, Walk_End, nullptr};
    g_walk.clear();
    EXPECT_EQ(1, Visit_Nachweisliste(list, &v, Only_Odd, 0));
    const std::vector<std::string> want = {"N1", "E11", "L21", "G31", "g31", "n1", "N3", "n3"};
    EXPECT_EQ(want, g_walk);

    Create_Lastkollektiv_In(p3, 0, 99, 2, "stop");
    g_walk.clear();
    EXPECT_EQ(0, Visit_Nachweis(list, p3, &v));
    // After the 0 for L99 not even the end hook of the proof is called: there is no "n3".
    EXPECT_EQ((std::vector<std::string>{"N3", "L99"}), g_walk);
    EXPECT_EQ(0, Visit_Nachweisliste(nullptr, &v, nullptr, 0));
    Free_Nachweisliste(list);
}

int32_t Row_Flag(NachweisGruppenErgebnis*, int32_t row, void* user)
{
    return row + *static_cast<int32_t*>(user);
}
int32_t Window_Flag(const NachweisGruppenErgebnis*, int32_t row, NachweisGruppenErgebnis*,
                    int32_t target_row)
{
    // The -1 would set every bit of the row flag, so the expected numbers also prove that no proof
    // is current during this evaluation.
    return Get_Aktueller_Nachweis() ? -1 : (row + 1) * 16 + target_row;
}

TEST(EngineWalks, RowWiseEvaluationOrsFlagsAndKeepsToTheTarget)
{
    NachweisGruppenErgebnis* source = Create_NachweisGruppe_Result(3, 1);
    NachweisGruppenErgebnis* target = Create_NachweisGruppe_Result(4, 1);
    ASSERT_TRUE(source && target);
    int32_t add = 4;
    // The earlier flag must survive: row 0 gives 1 | (0 + 4) = 5, and row 3 gives 0 | (3 + 4) = 7.
    target->zeilenFlags[0] = 1;
    EXPECT_EQ(1, Evaluate_Ergebnis_Rows(target, Row_Flag, &add));
    EXPECT_EQ(5, target->zeilenFlags[0]);
    EXPECT_EQ(7, target->zeilenFlags[3]);
    EXPECT_EQ(1, target->hatWerte);
    for (int i = 0; i < 4; ++i) target->zeilenFlags[i] = 0;
    // Source row i goes to target row i + 2. Row 0 lands in row 2 with 16 + 2, row 1 in row 3 with
    // 32 + 3, and target rows before the offset keep their 0.
    EXPECT_EQ(1, Evaluate_Ergebnis_Window(source, target, 2, Window_Flag));
    EXPECT_EQ(0, target->zeilenFlags[1]);
    EXPECT_EQ(16 + 2, target->zeilenFlags[2]);
    EXPECT_EQ(32 + 3, target->zeilenFlags[3]);  // source row 2 has no target row
    EXPECT_EQ(0, Evaluate_Ergebnis_Window(source, nullptr, 0, Window_Flag));
    Free_NachweisGruppe_Result(source);
    Free_NachweisGruppe_Result(target);
}

}  // namespace
