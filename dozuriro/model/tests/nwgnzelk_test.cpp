// Generated load-collective groups: generation through the work file, the rule's text form and
// sizes, the group tables; proof-list parameters.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "dozuriro/model/dz_model.h"
#include "juvlib/juv_files.h"
#include "nachweise/proof_editor/lkom_gruppen.h"
#include "dozuriro/model/nwgnzelk.h"
#include "dozuriro/model/zelkgpfc.h"
#include "platform/msvcrt/zw_test_files.h"

// The test links its own generator in place of the proofs editor's: it answers the text set for
// (proof, rule) and notes each call and whether the work file existed.
namespace {
// Pairs of zero-based positions, proof in the list and rule in the proof, in call order. The tests
// compare whole sequences, so the order of generation is checked as well as its extent.
std::vector<std::pair<int, int>> g_calls;
std::map<std::pair<int, int>, std::string> g_generated;
std::string g_work_file;
// Overwritten by each generator call, so it tells what the last call saw while the caller was
// still waiting for the text.
bool g_work_file_seen = false;
} // namespace

// The call is noted before any check, so a request that yields no text still counts in g_calls. A
// missing stream or a pair without a text gives 0 and leaves the stream untouched.
int Write_Lkom_Generierungsvorschrift(int proof, int rule, FILE* fp)
{
    g_calls.emplace_back(proof, rule);
    g_work_file_seen = std::filesystem::exists(g_work_file);
    auto it = g_generated.find({proof, rule});
    if (!fp || it == g_generated.end())
        return 0;
    std::fputs(it->second.c_str(), fp);
    return 1;
}

namespace {

// The first line gives the number of collectives. Each header then carries an id, a zero, the
// number of rows that follow and the name; a row is a load case number with two factors. K3
// announces 2 rows and so takes both the 12 and the 13 line.
const char kThree[] = "3 /\n"
                      "1 0 1 'K1' /\n12 1.5 0.5 /\n"
                      "2 0 1 'K2' /\n13 1.0 1.0 /\n"
                      "3 0 2 'K3' /\n12 1 1 /\n13 2 1 /\n";

// Proof A (position 0) holds a collective-list group and the generated group 9 numbered 41;
// proof B (position 1) the generated group 10 numbered 60. Groups get their tables from the
// group type lookup.
struct Generation : testing::Test {
    TempDir dir;
    // Handed over by address in SetUp, so it has to stay alive until TearDown has put the saved
    // factory back.
    const NachweisOpsFactory factory = {No_Nachweis_Ops, No_Nachweis_Ops,
                                        Get_LastkollektivGruppe_TypeOps};
    const NachweisOpsFactory* saved_factory = nullptr;
    Einwirkungsbaum* saved_tree = nullptr;
    Nachweisliste* saved_list = nullptr;
    Lastfall* lf12 = nullptr;
    LastkollektivGruppe* g41 = nullptr;
    LastkollektivGruppe* g60 = nullptr;

    void SetUp() override
    {
        Set_File_Prefix((dir.path + "/B001").c_str());
        // Has to agree with the prefix set just above: the model builds the name from that prefix,
        // and the generator stub probes this path to see whether the file is there.
        g_work_file = dir.path + "/B001LGRP.TMP";
        g_calls.clear();
        g_generated.clear();
        saved_factory = Set_Nachweis_OpsFactory(&factory);
        saved_tree = AktuellerEinwirkungsbaum;
        saved_list = AktuelleNachweisliste;
        // The load cases 12 and 13 must exist before a collective is read, because the rows of the
        // generated text name them by number and are resolved to these objects.
        AktuellerEinwirkungsbaum = Create_Einwirkungsbaum();
        Einwirkung* action = Add_Einwirkung(AktuellerEinwirkungsbaum, 1, 2, 1, 3, 1, "W", 0, nullptr);
        lf12 = Add_Lastfall(action, 1, 12, 1, "LF12", 0, nullptr, nullptr);
        Add_Lastfall(action, 1, 13, 2, "LF13", 0, nullptr, nullptr);
        AktuelleNachweisliste = Create_Nachweisliste();
        // The ids 7 and 8 differ from the positions 0 and 1 on purpose of the checks: a generator
        // call that passed ids would show up in g_calls as 7 or 8.
        Nachweis* a = Create_Nachweis_In(AktuelleNachweisliste, 0, 7, 1, "A", 0, nullptr);
        Nachweis* b = Create_Nachweis_In(AktuelleNachweisliste, 0, 8, 2, "B", 0, nullptr);
        Create_LastkollektivGruppe_In(a, 0, 5, 30, "Liste", 0, nullptr);
        g41 = Create_LkomGruppe_In(a, 0, 9, 41, "Gen", nullptr);
        g60 = Create_LkomGruppe_In(b, 0, 10, 60, "Gen B", nullptr);
        ASSERT_TRUE(g41 && g60);
        // Compares addresses, so the group refers to the shared table of code 100 itself and not
        // to a copy of it.
        ASSERT_EQ(Get_LastkollektivGruppe_TypeOps(100), g41->ops);
    }
    void TearDown() override
    {
        // The list goes first, while the tree it refers to is still there: entries of its
        // collectives hold pointers to load cases owned by the tree. The globals are switched back
        // after both are freed.
        Free_Nachweisliste(AktuelleNachweisliste);
        Free_Einwirkungsbaum(AktuellerEinwirkungsbaum);
        AktuelleNachweisliste = saved_list;
        AktuellerEinwirkungsbaum = saved_tree;
        Set_Nachweis_OpsFactory(saved_factory);
        Set_File_Prefix(nullptr);
    }
};

TEST_F(Generation, FirstCountGeneratesAllRulesOnceThroughTheWorkFile)
{
    g_generated[{0, 0}] = kThree;
    g_generated[{1, 0}] = "1 /\n4 0 1 'B1' /\n13 1 1 /\n";

    // Asking for a count is what starts the generation; nothing has called the generator before
    // this line.
    ASSERT_EQ(3, Count_Gruppe_Lastkollektive(g41));
    // The generated group is the first rule of proof A although it is its second group.
    EXPECT_EQ((std::vector<std::pair<int, int>>{{0, 0}, {1, 0}}), g_calls);
    // The two checks look at different moments: the file existed while the generator ran and is
    // gone once the count returns.
    EXPECT_TRUE(g_work_file_seen);
    EXPECT_FALSE(std::filesystem::exists(g_work_file));

    for (int i = 0; i < 3; ++i) {
        Lastkollektiv* c = Get_Gruppe_Lastkollektiv(g41, i);
        ASSERT_NE(nullptr, c);
        // Numbers are not in the text. They run on from the group's own number, giving 41, 42 and
        // 43, while the ids 1, 2 and 3 come from the collective headers.
        EXPECT_EQ(41 + i, c->header.number);
        EXPECT_EQ(i + 1, c->header.id);
        EXPECT_EQ(g41, c->group);
        EXPECT_EQ(g41->owner, c->owner);
    }
    const LastkollektivEintrag* e = Get_Lastkollektiv_Eintrag(Get_Gruppe_Lastkollektiv(g41, 0), 0);
    ASSERT_NE(nullptr, e);
    // The 12 in the text has become a pointer to the load case, and its factors 1.5 and 0.5
    // multiply to 0.75.
    EXPECT_EQ(lf12, e->target);
    EXPECT_DOUBLE_EQ(0.75, e->factor1 * e->factor2);
    EXPECT_EQ(nullptr, Get_Gruppe_Lastkollektiv(g41, 3));

    // Counting again, and the other group generated along with the first, run nothing more.
    EXPECT_EQ(3, Count_Gruppe_Lastkollektive(g41));
    EXPECT_EQ(1, Count_Gruppe_Lastkollektive(g60));
    EXPECT_EQ(60, Get_Gruppe_Lastkollektiv(g60, 0)->header.number);
    EXPECT_EQ(2u, g_calls.size());
    EXPECT_EQ(0x10000001, Get_Gruppe_Flags(g41));

    // Clearing the state regenerates that rule alone.
    Get_LkomVorschrift(g41)->zustand = 0;
    // A state of 0 marks the rule as not generated. The direct call leaves proof B alone, so the
    // call count rises from 2 to 3 and not to 4.
    EXPECT_EQ(1, Generate_Gruppe_Lastkollektive(g41, Get_LkomVorschrift(g41), 0));
    EXPECT_EQ(3u, g_calls.size());
}

TEST_F(Generation, FailuresGiveNoCollectivesAndRemoveTheWorkFile)
{
    // Nothing generated: the rule counts as generated with no collectives.
    EXPECT_EQ(0, Count_Gruppe_Lastkollektive(g60));
    // The second count adds no calls, so an empty outcome is remembered like a successful one. The
    // order below also shows that the rule of the group asked for runs first and the remaining
    // rule after it.
    EXPECT_EQ(0, Count_Gruppe_Lastkollektive(g60));
    EXPECT_EQ((std::vector<std::pair<int, int>>{{1, 0}, {0, 0}}), g_calls);

    // A text the collective reader rejects.
    g_calls.clear();
    Get_LkomVorschrift(g41)->zustand = 0;
    // Announces two collectives but breaks off at the x in the first row. Nothing of the partly
    // read K1 may remain, hence the zero count and the null item below.
    g_generated[{0, 0}] = "2 /\n1 0 1 'K1' /\n12 x\n";
    EXPECT_EQ(0, Generate_Gruppe_Lastkollektive(g41, Get_LkomVorschrift(g41), 1));
    EXPECT_EQ(0, Get_LkomVorschrift(g41)->anzahlGeneriert);
    EXPECT_EQ(nullptr, Get_Gruppe_Lastkollektiv(g41, 0));
    EXPECT_FALSE(std::filesystem::exists(g_work_file));

    // A group outside the current proof list is never handed to the generator.
    g_calls.clear();
    // Made without a proof, so it has no position to pass to the generator, and the fixture's list
    // will not free it.
    LastkollektivGruppe* loose = Create_LkomGruppe(0, 11, 70, "Lose", nullptr);
    EXPECT_EQ(0, Generate_Gruppe_Lastkollektive(loose, Get_LkomVorschrift(loose), 1));
    EXPECT_TRUE(g_calls.empty());
    Free_LastkollektivGruppe(loose);

    // A rule of another type code: no count, no generation, nothing written.
    LkomVorschrift* r = Get_LkomVorschrift(g60);
    r->typCode = 99;
    // With the state back at 0, the zero count must come from the type code and not from the
    // result remembered earlier in this test.
    r->zustand = 0;
    EXPECT_EQ(0, Count_Gruppe_Lastkollektive(g60));
    EXPECT_EQ(nullptr, Get_Gruppe_Lastkollektiv(g60, 0));
    File out(std::tmpfile());
    EXPECT_EQ(0, Write_LkomVorschrift(out.get(), g60, r, g60->ops));
    EXPECT_EQ("", All_Of(out.get()));
    EXPECT_TRUE(g_calls.empty());
    // Put back so that teardown meets a rule whose code agrees with its group's table; the free
    // slot releases the rows just for a matching table.
    r->typCode = 100;
}

// ---- Rule records ------------------------------------------------------------------------------

std::string Written(const LkomVorschrift* rule)
{
    File out(std::tmpfile());
    EXPECT_EQ(1, Write_LkomVorschrift(out.get(), nullptr, const_cast<LkomVorschrift*>(rule),
                                      Get_LastkollektivGruppe_TypeOps(100)));
    return All_Of(out.get());
}

// Returns null when the reader refuses the text; otherwise the caller owns the rule and frees it
// with Free_LkomVorschrift_Direct.
LkomVorschrift* Read_Rule(const char* text)
{
    File in(Stream_Of(text));
    return static_cast<LkomVorschrift*>(Read_LkomVorschrift(in.get(), nullptr, nullptr));
}

TEST(LkomRule, TextFormReadsBackAndOlderVersionsFillDefaults)
{
    // The first line holds the version, one option, the number of rule rows, three further values
    // and the switches. After the four-column rule rows comes a size line whose first, second and
    // last numbers add up to the factor rows: 1 0 7 8 1 is followed by 1 + 0 + 1 = 2 rows of six
    // values.
    struct Case {
        const char* text;
        const char* again;  // written form of what was read; null: the text itself; empty: refused
    } cases[] = {
        {"4 3 2 1 0 2 1 0 0 1 1\n1 2 3 4\n5 6 7 8\n1 0 7 8 1\n"
         "1 2 0.5000 1.2500 2.0000 3.0000\n3 4 -1.0000 0.0000 0.0000 0.1250\n",
         nullptr},
        // Version 2: no third size, no fifth switch.
        {"2 0 1 5 5 5 1 1 1 1\n9 9 9 9\n1 1 3 4\n1 1 1 1 1 1\n2 2 2 2 2 2\n",
         "4 0 1 5 5 5 1 1 1 1 0\n9 9 9 9\n1 1 3 4 0\n"
         "1 1 1.0000 1.0000 1.0000 1.0000\n2 2 2.0000 2.0000 2.0000 2.0000\n"},
        // Version 1 ends after the rule rows.
        {"1 0 0 0 0 0 0 0 0 1\n", "4 0 0 0 0 0 0 0 0 1 0\n0 0 1 1 0\n"},
        // Sizes all 0 or below: no factor rows follow.
        {"4 0 0 0 0 0 0 0 0 1 0\n-2 0 5 6 0\n", "4 0 0 0 0 0 0 0 0 1 0\n0 0 5 6 0\n"},
        {"5 0 0 0 0 0 0 0 0 1 0\n0 0 1 1 0\n", ""},
        {"4 0 1 0 0 0 0 0 0 1 0\n1 2 3\n", ""},
        {"4 0 0 0 0 0 0 0 0 1 0\n1 0 1 1 0\n1 2 0.5 0.5 0.5\n", ""},
    };
    for (const Case& c : cases) {
        LkomVorschrift* rule = Read_Rule(c.text);
        // Null and the empty string mean different things here: null expects the input text back
        // unchanged, the empty string expects no rule at all.
        const bool refused = c.again && !*c.again;
        if (refused) {
            EXPECT_EQ(nullptr, rule) << c.text;
            // On the expected path the pointer is null; the call matters when the reader wrongly
            // accepted the text, as the record would leak otherwise.
            Free_LkomVorschrift_Direct(rule);
            continue;
        }
        ASSERT_NE(nullptr, rule) << c.text;
        // None of these three is simply the number in the text: the code is set by the reader,
        // older versions are raised to 4, and state 0 makes the rule due for generation.
        EXPECT_EQ(100, rule->typCode);
        EXPECT_EQ(4, rule->version);
        EXPECT_EQ(0, rule->zustand);
        EXPECT_EQ(c.again ? c.again : c.text, Written(rule));
        Free_LkomVorschrift_Direct(rule);
    }
}

TEST(LkomRule, EmptyAndResizedRulesKeepTheirLeadingRows)
{
    // Two rule rows and sections of 2, -1 and 1 factor rows. The negative size is stored as 0, so
    // the written size line begins 2 0 and 2 + 0 + 1 = 3 zeroed factor rows follow.
    LkomVorschrift* rule = Make_LkomVorschrift(2, 2, -1, 1);
    ASSERT_NE(nullptr, rule);
    EXPECT_EQ("4 0 2 -1 -1 -1 0 0 0 1 0\n0 0 0 0\n0 0 0 0\n2 0 1 1 1\n"
              "0 0 0.0000 0.0000 0.0000 0.0000\n0 0 0.0000 0.0000 0.0000 0.0000\n"
              "0 0 0.0000 0.0000 0.0000 0.0000\n",
              Written(rule));
    for (int i = 0; i < 8; ++i)
        rule->regeln[i] = i + 1;
    // The three sections lie one after the other in a single array. With sizes 2, 0 and 1, indices
    // 0 and 1 belong to section 1 and index 2 to section 3.
    rule->faktoren[0].wert1 = 10;
    rule->faktoren[1].wert1 = 11;
    rule->faktoren[2].wert1 = 30;

    // Section 1 shrinks to one row, section 2 grows to two, section 3 keeps its row.
    ASSERT_EQ(1, Resize_LkomVorschrift(rule, 3, 1, 2, 1));
    ASSERT_EQ(4, rule->m1 + rule->m2 + rule->m3);
    // Rows keep their place within their section, not in the array: 10 stays at 0, 11 is dropped
    // with the shrunken section, the two new rows are zero, and 30 moves from index 2 to 3.
    const int32_t first[4] = {10, 0, 0, 30};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(first[i], rule->faktoren[i].wert1) << i;
    EXPECT_EQ(8, rule->regeln[7]);
    // Rule rows are stored flat, four values each, so the third row covers indices 8 to 11 and
    // starts out as zeros.
    EXPECT_EQ(0, rule->regeln[11]);

    ASSERT_EQ(1, Resize_LkomVorschrift(rule, 0, 0, 0, 0));
    EXPECT_EQ(nullptr, rule->regeln);
    EXPECT_EQ(nullptr, rule->faktoren);
    // The section sizes add up to more than an int32_t can hold, so the request has to be refused
    // before any memory is sized from the sum.
    EXPECT_EQ(0, Resize_LkomVorschrift(rule, 1, INT32_MAX, 1, 0));
    Free_LkomVorschrift_Direct(rule);
}

TEST(LkomRule, GroupOptionsComeFromTheEditorsWords)
{
    struct Case {
        LkomEditorRegel editor;
        int32_t a, b, c;
        int32_t switches[5];
    } cases[] = {
        {{0, 0, 0, 0}, 0, 0, 1, {0, 0, 0, 1, 1}},
        {{0x28, 2, 4, 0x1f}, 3, 1, 2, {1, 1, 1, 0, 0}},
        {{0x40, 3, 8, 0x04}, 0, 0, 1, {0, 0, 0, 0, 1}},
        {{0x20, 1, 6, 0x0a}, 5, 0, 1, {0, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        LastkollektivGruppe* g = Create_LkomGruppe(0, 1, 2, "G", &c.editor);
        ASSERT_NE(nullptr, g);
        const LkomVorschrift* r = Get_LkomVorschrift(g);
        ASSERT_NE(nullptr, r);
        EXPECT_EQ(100, g->typeCode);
        EXPECT_EQ(c.a, r->optionA);
        EXPECT_EQ(c.b, r->optionB);
        EXPECT_EQ(c.c, r->optionC);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(c.switches[i], r->schalter[i]) << i;
        Free_LkomVorschrift_Direct(Get_LkomVorschrift(g));
        // The record was released just above; clearing the pointer keeps the group's own free from
        // reaching it a second time.
        g->userData = nullptr;
        Free_LastkollektivGruppe(g);
    }
    // The built-in description.
    LastkollektivGruppe* g = Create_LkomGruppe(0, 1, 2, "G", nullptr);
    const LkomVorschrift* r = Get_LkomVorschrift(g);
    // A missing description is not the same as one full of zeros: the first table row above gets 1
    // for the third option, here all three stay 0.
    EXPECT_EQ(0, r->optionA + r->optionB + r->optionC);
    EXPECT_EQ(1, r->schalter[3] & r->schalter[4]);
    Free_LkomVorschrift_Direct(Get_LkomVorschrift(g));
    g->userData = nullptr;
    Free_LastkollektivGruppe(g);
}

TEST(LkomRule, GroupTypeTables)
{
    ObjDataOps* generated = Get_LastkollektivGruppe_TypeOps(100);
    ObjDataOps* list = Get_LastkollektivGruppe_TypeOps(0);
    ASSERT_TRUE(generated && list);
    EXPECT_EQ(100, generated->code);
    EXPECT_EQ(0, list->code);
    EXPECT_EQ(list, Get_LastkollektivGruppe_TypeOps(0));
    EXPECT_EQ(nullptr, Get_LastkollektivGruppe_TypeOps(5));
    EXPECT_EQ(LastkollektivListenOps.extra[GRUPPE_SLOT_COUNT], list->extra[GRUPPE_SLOT_COUNT]);
    for (ObjDataOps* ops : {generated, list}) {
        // The table keeps its entries as untyped slots, so the slot must be cast back to its exact
        // signature before the call. The flags are the same for both types and need no group.
        GruppeFlagsFct flags = reinterpret_cast<GruppeFlagsFct>(ops->extra[GRUPPE_SLOT_FLAGS]);
        EXPECT_EQ(0x10000001, flags(nullptr, ops));
    }
    // The free slot of a mismatching table frees the record only: the rows stay for their
    // owner (a second release would show as a double free).
    LkomVorschrift* rule = Make_LkomVorschrift(1, 0, 0, 0);
    // Remembered before the record goes, because it is the last way to reach the array once the
    // mismatching table has freed the rule.
    int32_t* rows = rule->regeln;
    Free_LkomVorschrift(rule, list);
    LkomVorschrift* holder = Make_LkomVorschrift(0, 0, 0, 0);
    // The new record takes over the surviving rows, with its row count set to match, so that the
    // matching table releases them along with it.
    holder->regeln = rows;
    holder->regelZeilen = 1;
    Free_LkomVorschrift(holder, generated);
}

// ---- Proof-list parameters ---------------------------------------------------------------------

const char kStandardText[] =
    " 2\n 0\n 4 1 1.500 1.150 1.300 1.000 1.500 1.150 1.500 1.15\n"
    " 0 1 1 1 1.300 1.300 1.000 0.600 0.600 0.700 0.800 0.900 1.100\n"
    " 1 300.000 150.000 200.000 100.000 200.000 100.000\n";

std::string Written_Parameters(void* params)
{
    File out(std::tmpfile());
    EXPECT_EQ(1, Write_NachweislistenParameter(out.get(), params, nullptr));
    return All_Of(out.get());
}

NachweislistenParameter* Read_Parameters(const char* text)
{
    File in(Stream_Of(text));
    return static_cast<NachweislistenParameter*>(Read_NachweislistenParameter(in.get(), nullptr));
}

TEST(ListParameters, TextFormAndVersions)
{
    EXPECT_EQ(kStandardText, Written_Parameters(nullptr));
    ObjDataOps* ops = Get_NachweislistenParameter_Ops();
    EXPECT_EQ(100, ops->code);
    NachweislistenParameter* p = static_cast<NachweislistenParameter*>(ops->create(nullptr));
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(kStandardText, Written_Parameters(p));

    // The eight reals travel in the order 1 2 3 4 7 8 5 6.
    p->schnee = 1;
    // Each value names its own place, so a swapped pair shows up in the text. The last of the
    // eight is written with two decimals, which is why index 5 appears as 6.00.
    for (int i = 0; i < 8; ++i)
        p->paraWerte[i] = i + 1;
    p->holz[0] = 7;
    p->mehrWerte[5] = 12.5;
    const std::string text = Written_Parameters(p);
    EXPECT_NE(std::string::npos, text.find(" 4 1 1.000 2.000 3.000 4.000 7.000 8.000 5.000 6.00\n"));
    NachweislistenParameter* again = Read_Parameters(text.c_str());
    ASSERT_NE(nullptr, again);
    EXPECT_EQ(text, Written_Parameters(again));
    ops->free(again, ops);
    ops->free(p, ops);

    // Version 1 keeps the defaults from the four ints onwards.
    p = Read_Parameters(" 1\n 1\n 9 8 1 2 3 4 7 8 5 6\n 5 5 5 5\n");
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(9, p->para[0]);
    // The seventh real in the text lands at index 4 and the sixth at index 7, the same crossing as
    // on writing.
    EXPECT_DOUBLE_EQ(5, p->paraWerte[4]);
    EXPECT_DOUBLE_EQ(8, p->paraWerte[7]);
    // The line of fives in the text is not read in version 1; holz keeps its standard 0 instead of
    // turning into 5.
    EXPECT_EQ(0, p->holz[0]);
    EXPECT_DOUBLE_EQ(300, p->mehrWerte[0]);
    Free_NachweislistenParameter(p, nullptr);

    EXPECT_EQ(nullptr, Read_Parameters(" 3\n 0\n 4 1 1 1 1 1 1 1 1 1\n"));
    // A version 2 text that stops after three of the four ints is refused as a whole; defaults do
    // not fill the gap.
    EXPECT_EQ(nullptr, Read_Parameters(" 2\n 0\n 4 1 1 1 1 1 1 1 1 1\n 0 1 1\n"));
}

} // namespace
