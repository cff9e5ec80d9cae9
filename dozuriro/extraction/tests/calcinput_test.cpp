// The calculation input reader, the diagnostic table and the engine's result records.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "dozuriro/extraction/dz_calcinput.h"
#include "dozuriro/model/dz_model.h"
#include "juvlib/juv_files.h"
#include "juvlib/juv_param.h"
#include "platform/zelkwin/zw_log.h"
#include "platform/zelkwin/zw_test.h"
#include "platform/msvcrt/zw_test_files.h"
#include "juv_test_paths.h"

namespace {

// Joins the message lines with line breaks between them, so a test can compare a whole message
// with one string.
std::string Last_Message()
{
    std::string text;
    for (const std::string& line : ZW_Message_Lines())
        text += (text.empty() ? "" : "\n") + line;
    return text;
}

std::string Fixture(const char* name)
{
    return std::string(JUV_TEST_DATA_DIR) + "/" + name;
}

// Writes its arguments into the view, so the test can read from the result what was passed on. The
// answer 7 is neither of the usual 0 and 1 and shows that it came from here.
int Source(int32_t id, int32_t number, void* user, ErgebnisMatrix* out)
{
    out->zeilen = id;
    out->spalten = number;
    out->werte = static_cast<double*>(user);
    return 7;
}

// Works like Source and adds the point, which it puts into the row step because that field is
// still free.
int Point_Source(int32_t id, int32_t number, int32_t point, void* user, ErgebnisMatrix* out)
{
    out->zeilenabstand = point;
    return Source(id, number, user, out);
}

// Members 1, 2 and 5; a run record with a collective source (standard) and one without (999).
int32_t g_members[3] = {1, 2, 5};
ErgebnisQuellen g_all_sources = {16, Source, Source, nullptr, Point_Source, Point_Source,
                                 nullptr, nullptr};
// The second slot is empty here. That is the collective source, and its absence moves the
// collective numbers of such a proof to another range.
ErgebnisQuellen g_case_sources = {16, Source, nullptr, nullptr, Point_Source, nullptr, nullptr,
                                  nullptr};
NachweisGruppe g_set = {3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
NachweisGruppenLauf g_run = {{2, nullptr, 3}, g_members, nullptr, &g_all_sources, &g_set,
                             nullptr, 0, nullptr};
NachweisGruppenLauf g_run_999 = {{2, nullptr, 3}, g_members, nullptr, &g_case_sources, &g_set,
                                 nullptr, 0, nullptr};

// Chooses the run record by type code: 999 gets the one without a collective source, every other
// code the standard one.
NachweisGruppenLauf* Run_Of(int32_t code)
{
    return code == 999 ? &g_run_999 : &g_run;
}

NachweisDaten* Data(const Nachweis* proof)
{
    return static_cast<NachweisDaten*>(proof->userData);
}

// Owns the tree, the proof list and the input stream, so a test can stop at a failed assertion
// without leaving them behind.
struct CalcInput : testing::Test {
    Einwirkungsbaum* tree = nullptr;
    Nachweisliste* list = nullptr;
    File file;

    void TearDown() override
    {
        // The data behind the proofs are reached through the list, so they go first, then the
        // list. The tree goes last, since the proofs' entries point at its actions and load cases.
        Free_Nachweis_Daten_All(list);
        Free_Nachweisliste(list);
        Free_Einwirkungsbaum(tree);
    }
    void Open_Fixture()
    {
        file.reset(std::fopen(Fixture("nwin_basic.tmp").c_str(), "rb"));
        ASSERT_TRUE(file);
        // The tree has to be read first, because the proofs name its actions and load cases by id.
        ASSERT_EQ(1, Read_Einwirkungsbaum_Input(file.get(), &tree));
    }
    void Open_Text(const char* text)
    {
        // Replacing the stream closes the one used before.
        file.reset(Stream_Of(text));
    }
};

// ---- Action tree -----------------------------------------------------------------------------

TEST_F(CalcInput, TreeFromTheCalculationInput)
{
    Open_Fixture();
    ASSERT_EQ(2, Count_Einwirkungen(tree));
    Einwirkung* g = Find_Einwirkung_ById(tree, 1);
    Einwirkung* q = Find_Einwirkung_ById(tree, 2);
    EXPECT_EQ(0, g->header.type);
    EXPECT_EQ(1, g->kind);
    EXPECT_EQ(1, q->header.type);
    EXPECT_EQ(2, q->kind);
    EXPECT_EQ(2, q->header.number);
    EXPECT_EQ(1, q->attribute);

    // Groups: numbered by line over the whole section; parents resolved within the action.
    Lastfallgruppe* box = Find_Lastfallgruppe_ByNr(g, 4);
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(1000, box->header.type);
    EXPECT_EQ(100000, box->attribute);
    // Group 4 lies in group 2 and group 6 in group 4, so parents are resolved over more than one
    // level.
    EXPECT_EQ(Find_Lastfallgruppe_ByNr(g, 2), box->parent);
    EXPECT_EQ(box, Find_Lastfallgruppe_ByNr(g, 6)->parent);
    // Group 3 belongs to the other action, as the numbers run on over the whole section and do not
    // start again for each action.
    EXPECT_EQ(1, Find_Lastfallgruppe_ByNr(q, 3)->header.type);

    // Load cases: the place holder without action uses up number 2.
    struct Case {
        int32_t id, number, type, group;
    } cases[] = {{1, 1, 1, 1},  {3, 3, 1, 5},  {4, 4, 31, 3}, {5, 5, 1, 3},
                 {6, 6, 1, 5},  {8, 8, 1, 6},  {10, 10, 1, 6}};
    EXPECT_EQ(9, Count_All_Lastfaelle(tree));
    // The place holder gets no object in the tree, only its number is used up; that is why load
    // case 3 keeps number 3.
    EXPECT_EQ(nullptr, Find_Lastfall_ById(tree, 2));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Lastfall* lf = Find_Lastfall_ById(tree, c.id);
        ASSERT_NE(nullptr, lf);
        EXPECT_EQ(c.number, lf->header.number);
        EXPECT_EQ(c.type, lf->header.type);
        ASSERT_NE(nullptr, lf->group);
        EXPECT_EQ(c.group, lf->group->header.number);
        // A load case and its group must belong to the same action.
        EXPECT_EQ(lf->owner, lf->group->owner);
    }
    // The byte 0xEC in the name has to come through the reader unchanged.
    EXPECT_STREQ("P+KS\xEC zu LF 3: Spannglied", Find_Lastfall_ById(tree, 9)->header.name);

    // Every computed case sits at the position its "CALCLOADS" line names (1-based number =
    // 0-based index + 1), and so does its source case.
    ASSERT_EQ(1, Seek_Keyword_Line(file.get(), "CALCLOADS", 1));
    int count = 0;
    ASSERT_EQ(1, fscanf(file.get(), " %d", &count));
    // Drops the rest of the line, so that the next read starts at the first entry.
    Skip_Line(file.get());
    ASSERT_EQ(5, count);
    for (int i = 0; i < count; ++i) {
        int id = 0, target = 0, source = 0, type = 0, kind = 0;
        ASSERT_EQ(5, fscanf(file.get(), " %d %d %d %d %d", &id, &target, &source, &type, &kind));
        Skip_Line(file.get());
        // Ties two numberings together: the line holds a position counted from 0, the tree counts
        // from 1. If place holders did not use up a number, all later positions would be off by
        // one.
        EXPECT_EQ(target + 1, Find_Lastfall_ById(tree, id)->header.number) << id;
        EXPECT_NE(nullptr, Find_Lastfall_ByNr(tree, source + 1)) << id;
    }
}

// Action 0 uses up number 1 without a load case, and the negative action is left out without using
// a number. So ids 2 and 4 get numbers 2 and 3. The group number 7 is ignored because the input
// has no group section.
TEST_F(CalcInput, PlaceHoldersNegativeActionsAndGroupNumbersWithoutGroups)
{
    tree = Create_Einwirkungsbaum();  // replaced by the read
    Open_Text("\nEINWIRK\n 1 /\n 5 0 0 0 'E' /\n"
              "\nLOADCASES\n 4 /\n"
              " 1 0 0 0 'a' 7 /\n 2 0 5 0 'b' 7 /\n 3 0 -1 0 'c' 7 /\n 4 0 5 0 'd' 7 /\n");
    ASSERT_EQ(1, Read_Einwirkungsbaum_Input(file.get(), &tree));
    ASSERT_EQ(2, Count_All_Lastfaelle(tree));
    EXPECT_EQ(2, Find_Lastfall_ById(tree, 2)->header.number);
    EXPECT_EQ(3, Find_Lastfall_ById(tree, 4)->header.number);
    EXPECT_EQ(nullptr, Find_Lastfall_ById(tree, 4)->group);
}

TEST_F(CalcInput, TreeFaultsShowTheirMessageAndLeaveNoTree)
{
    // A valid action 5 to build on, so that each case fails only at the place it is meant for.
    const std::string e5 = "EINWIRK\n 1 /\n 5 0 0 0 'E' /\n";
    const std::string box5 = "LOADBOXES\n 1 /\n 0 0 5 0 'B' /\n";
    // The number in a message is the position of the line in its section, counted from 1, not the
    // id. In the last case the section has two lines, so a fault in ADDLOADS is reported for load
    // case 3, although the second line is left out of the tree.
    struct Case {
        std::string text;
        const char* message;
    } cases[] = {
        {"LOADCASES\n 1 /\n 1 0 5 0 'A' /\n", "Fehler: 1. Lastfall: Einwirkung 5 existiert nicht."},
        {"EINWIRK\n x\n", "Lesefehler: Anzahl Einwirkungen."},
        {"EINWIRK\n 2 /\n 1 0 0 0 'a' /\n 2 0 0\n", "Lesefehler: 2. Einwirkung."},
        {e5 + "LOADBOXES\n x\n", "Lesefehler: Anzahl Lastfallgruppen."},
        {e5 + "LOADBOXES\n 2000000000 /\n", "Lesefehler: Speicher Lastfallgruppen."},
        {e5 + "LOADBOXES\n 3 /\n 0 0 5 0 'x' /\n", "Lesefehler: 2. Lastfallgruppe."},
        {e5 + "LOADBOXES\n 1 /\n 0 0 9 0 'x' /\n",
         "Fehler: 1. Lastfallgruppe: Einwirkung 9 existiert nicht."},
        {e5 + "LOADCASES\n x\n", "Lesefehler: Anzahl Lastfälle."},
        {e5 + "LOADCASES\n 2 /\n 1 0 5 0 'a' /\n 2 0 5\n", "Lesefehler: 2. Lastfall."},
        {e5 + "LOADCASES\n 1 /\n 1 2147483647 5 0 'a' /\n", "Lesefehler: 1. Lastfall."},
        {e5 + box5 + "LOADCASES\n 1 /\n 1 0 5 0 'a' 2 /\n",
         "Fehler: 1. Lastfall: 2. Lastfallgruppe in Einwirkung 5 existiert nicht."},
        {e5 + box5 + "LOADCASES\n 1 /\n 1 0 5 0 'a'\n", "Lesefehler: 1. Lastfall: Lastfallgruppe."},
        {e5 + "LOADCASES\n 2 /\n 1 0 5 0 'a' /\n 2 0 -1 0 'b' /\nADDLOADS\n x\n",
         "Lesefehler: 3. Lastfall: ADDLOADS."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts each round with a tree, so the null check below proves that a failed read does
        // not leave the old one in place.
        tree = Create_Einwirkungsbaum();
        Open_Text(c.text.c_str());
        EXPECT_EQ(0, Read_Einwirkungsbaum_Input(file.get(), &tree));
        EXPECT_EQ(nullptr, tree);
        EXPECT_EQ(c.message, Last_Message());
    }
    // A missing stream and a missing place for the tree are both refused with 0.
    EXPECT_EQ(0, Read_Einwirkungsbaum_Input(nullptr, &tree));
    EXPECT_EQ(0, Read_Einwirkungsbaum_Input(file.get(), nullptr));
}

// ---- Proofs ----------------------------------------------------------------------------------

TEST_F(CalcInput, ProofsWithNumbersEntriesAndMembers)
{
    Open_Fixture();
    // The 2 is the kind of member line to accept. With a null section name the reader looks for
    // "#NACHWEISE".
    ASSERT_EQ(1, Read_Nachweise_Input(file.get(), tree, &list, Run_Of, nullptr, 2, 0));
    ASSERT_EQ(2, Count_Nachweisliste(list));
    Nachweis* p7 = Get_Nachweis(list, 0);
    Nachweis* p8 = Get_Nachweis(list, 1);
    EXPECT_EQ(7, p7->header.id);
    EXPECT_EQ(1, p7->header.number);
    EXPECT_EQ(2, p8->header.number);
    EXPECT_EQ(3, p7->header.type & 7);
    EXPECT_EQ(3, p8->header.type & 7);
    EXPECT_EQ(301, p7->typeCode);
    EXPECT_STREQ("Spannungen", p7->header.name);

    NachweisDaten* nd = Data(p7);
    ASSERT_NE(nullptr, nd);
    // The proof's data keep the run record that Run_Of returned for its type code.
    EXPECT_EQ(&g_run, Get_Nachweis_Lauf(nd));
    EXPECT_DOUBLE_EQ(1.35, nd->reals[0]);
    EXPECT_DOUBLE_EQ(1.5, nd->reals[1]);
    // Values that the input line does not give stay 0.
    EXPECT_DOUBLE_EQ(0.0, nd->reals[9]);
    EXPECT_EQ(3, nd->ints[0]);
    EXPECT_EQ(4, nd->ints[1]);
    // Only the member line of kind 2 counts.
    EXPECT_EQ(1, nd->zusatzInts[0]);
    EXPECT_EQ(0, nd->zusatzInts[1]);
    EXPECT_EQ(0, nd->zusatzInts[2]);

    // Extremizations numbered over both proofs; type words from the kind flags.
    Extremierung* e1 = Get_Extremierung(p7, 0);
    Extremierung* e2 = Get_Extremierung(p7, 1);
    EXPECT_EQ(1, e1->header.number);
    EXPECT_EQ(2, e2->header.number);
    // The counter does not start again with the second proof: its extremizations take 3 and 4
    // after the first proof's 1 and 2.
    EXPECT_EQ(3, Get_Extremierung(p8, 0)->header.number);
    EXPECT_EQ(4, Get_Extremierung(p8, 1)->header.number);
    EXPECT_EQ(0x300001, e1->header.type);
    EXPECT_EQ(0x300002, e2->header.type);
    EXPECT_EQ(p7, e2->owner);
    const ExtremierungsEintrag* entry = Get_Extremierung_Eintrag(e1, 0);
    // An entry points straight at the object in the tree. Here the target is an action, while the
    // second extremization's entry points at a load case.
    EXPECT_EQ(Find_Einwirkung_ById(tree, 2), entry->target);
    EXPECT_DOUBLE_EQ(0.9, entry->factor1);
    EXPECT_DOUBLE_EQ(1.0, entry->factor2);
    EXPECT_DOUBLE_EQ(0.0, entry->factor3);
    EXPECT_DOUBLE_EQ(1.5, entry->factor4);
    ASSERT_EQ(1, Count_Extremierung_Eintraege(e2));
    EXPECT_EQ(Find_Lastfall_ById(tree, 8), Get_Extremierung_Eintrag(e2, 0)->target);

    ASSERT_EQ(1, Count_Sub_Extremierungen(e2));
    Extremierung* sub = Get_Sub_Extremierung(e2, 0);
    EXPECT_EQ(21, sub->header.id);
    // Sub-extremizations count from 1000001, apart from the main ones, so they leave no gap in the
    // main numbers.
    EXPECT_EQ(1000001, sub->header.number);
    EXPECT_EQ(p7, sub->owner);
    // A sub-extremization has the same proof as its parent and is also linked to the extremization
    // above it.
    EXPECT_EQ(e2, sub->parent);
    EXPECT_EQ(Find_Lastfall_ById(tree, 4), Get_Extremierung_Eintrag(sub, 0)->target);

    // Collectives: the imperfection entry is left out; the proof whose run record has no
    // collective source numbers from the second counter.
    Lastkollektiv* lk = Get_Lastkollektiv(p7, 0);
    EXPECT_EQ(1, lk->header.number);
    EXPECT_EQ(2, lk->header.type);
    EXPECT_EQ(p7, lk->owner);
    ASSERT_EQ(1, Count_Lastkollektiv_Eintraege(lk));
    EXPECT_DOUBLE_EQ(1.0, Get_Lastkollektiv_Eintrag(lk, 0)->factor1);
    // A collective entry keeps its two factors apart and does not multiply them.
    EXPECT_DOUBLE_EQ(1.35, Get_Lastkollektiv_Eintrag(lk, 0)->factor2);
    // Type code 999 leads to the run record without a collective source, so this number starts in
    // the range above 1000000 while the first proof's collective has number 1.
    EXPECT_EQ(1000001, Get_Lastkollektiv(p8, 0)->header.number);
}

// Reads another section of the same file by naming it, and then adds the proofs of the default
// section to the same list.
TEST_F(CalcInput, CreepSectionSelectsAllMembersAndAppendsWhenAsked)
{
    Open_Fixture();
    ASSERT_EQ(1, Read_Nachweise_Input(file.get(), tree, &list, Run_Of, "#STARTNACHWEISE", 2, 1));
    ASSERT_EQ(2, Count_Nachweisliste(list));
    Nachweis* creep = Get_Nachweis(list, 0);
    EXPECT_EQ(10001, creep->header.id);
    EXPECT_EQ(399, creep->typeCode);
    // All three members are selected, where the default section with its kind filter selected only
    // one.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(1, Data(creep)->zusatzInts[i]);
    Lastkollektiv* lk = Get_Lastkollektiv(creep, 0);
    EXPECT_STREQ("Kriechen Zeitpunkt \xEC", lk->header.name);
    EXPECT_EQ(2, Count_Lastkollektiv_Eintraege(lk));
    // The collectives are numbered on over the proofs of this section, so the second proof's
    // collective has 2.
    EXPECT_EQ(2, Get_Lastkollektiv(Get_Nachweis(list, 1), 0)->header.number);

    // Appending keeps the list; the counters start again.
    Nachweisliste* kept = list;
    // The flag keeps the two proofs already read and puts the new ones behind them; without it the
    // list would be replaced.
    ASSERT_EQ(1, Read_Nachweise_Input(file.get(), tree, &list, Run_Of, nullptr, 2,
                                      NW_LESEN_ANHAENGEN));
    EXPECT_EQ(kept, list);
    ASSERT_EQ(4, Count_Nachweisliste(list));
    // Numbers are unique only within one read: the first appended proof starts at 1 again.
    EXPECT_EQ(1, Get_Nachweis(list, 2)->header.number);
}

// A file without the section is valid input: the answer is 1 and the result is a list with no
// proofs, not null.
TEST_F(CalcInput, MissingSectionGivesAnEmptyListAndFreesTheOldOne)
{
    Open_Text("EINWIRK\n 1 /\n 5 0 0 0 'E' /\n");
    ASSERT_EQ(1, Read_Einwirkungsbaum_Input(file.get(), &tree));
    list = Create_Nachweisliste();
    // The old proof carries its own data, so replacing the list has to deal with these as well as
    // with the proof.
    Create_Nachweis_In(list, 0, 1, 1, "alt", 0, Create_NachweisDaten(0, 1, 1, nullptr));
    ASSERT_EQ(1, Read_Nachweise_Input(file.get(), tree, &list, Run_Of, nullptr, 2, 0));
    ASSERT_NE(nullptr, list);
    EXPECT_EQ(0, Count_Nachweisliste(list));
}

// The only valid targets are action 5 and load case 12. Faulty entries in the tests below use
// other ids, such as 99, 13 or action 9.
const char kTree[] = "EINWIRK\n 1 /\n 5 0 0 0 'E' /\nLOADCASES\n 1 /\n 12 0 5 0 'L' /\n";

ObjDataOps* Default_Group_Type(int32_t)
{
    return Get_Default_Gruppe_TypeOps();
}

// Without a factory for group types the read fails with an internal error and leaves no list. With
// one, the same text is read completely.
TEST_F(CalcInput, ProofWithAGroupFailsWithoutGroupHandlers)
{
    const std::string text = std::string(kTree) +
                             "#NACHWEISE\n"
                             "7 301 0 1 0 'N' 1 /\n /\n /\n"
                             "1 0 1 'LK' /\n12 1 1 /\n"
                             "3 0 0 'Gruppe' /\n"
                             "2 /\n4 0 1 'K1' /\n12 1 1 /\n5 0 0 'K2' /\n"
                             "8 301 0 1 0 'M' 0 /\n /\n /\n1 0 0 'LK' /\n"
                             "0 /\n";
    Open_Text(text.c_str());
    ASSERT_EQ(1, Read_Einwirkungsbaum_Input(file.get(), &tree));
    EXPECT_EQ(0, Read_Nachweise_Input(file.get(), tree, &list, Run_Of, nullptr, 2, 0));
    EXPECT_EQ(nullptr, list);
    EXPECT_EQ("Interner Fehler: Nachweis 7: Lastkollektivgruppe 3.", Last_Message());

    // With a group type the group reads its list: its number follows the proof's collective,
    // its collectives take the numbers after it and the next proof's collective follows them.
    const NachweisOpsFactory factory = {nullptr, nullptr, Default_Group_Type};
    // The factory is process-wide and this call returns the one in use, which has to be put back
    // afterwards.
    const NachweisOpsFactory* previous = Set_Nachweis_OpsFactory(&factory);
    // The same stream is used again without rewinding, since the reader looks for its section
    // itself.
    const int ok = Read_Nachweise_Input(file.get(), tree, &list, Run_Of, nullptr, 2, 0);
    // Done before the assertion, because a failed assertion leaves the test at once and would keep
    // a pointer to a local factory installed.
    Set_Nachweis_OpsFactory(previous);
    ASSERT_EQ(1, ok);
    LastkollektivGruppe* group = Get_LastkollektivGruppe(Get_Nachweis(list, 0), 0);
    ASSERT_NE(nullptr, group);
    EXPECT_EQ(2, group->header.number);
    EXPECT_EQ(Get_Nachweis(list, 0), group->owner);
    ASSERT_EQ(2, Count_Gruppe_Lastkollektive(group));
    // Index 1 is the collective K2. Its number 3 comes right before the 4 of the next proof's
    // collective, so collectives in a group and those directly in a proof share one counter.
    EXPECT_EQ(3, Get_Gruppe_Lastkollektiv(group, 1)->header.number);
    EXPECT_EQ(4, Get_Lastkollektiv(Get_Nachweis(list, 1), 0)->header.number);
}

TEST_F(CalcInput, ProofFaultsShowTheirMessage)
{
    Open_Text(kTree);
    ASSERT_EQ(1, Read_Einwirkungsbaum_Input(file.get(), &tree));
    // The second value of an extremization's head chooses what its entries name: with 0 the id 99
    // is looked up as a load case, with 1 the id 9 as an action. Member 4 fails because the run
    // record has only 1, 2 and 5.
    struct Case {
        const char* body;     // after "#NACHWEISE\n7 301 E L O 'N' 0 /\n"
        const char* head;
        const char* message;  // null: no message
    } cases[] = {
        {"", "7 301 x", "Lesefehler: Nachweis 7."},
        {"", "7 301 0 0 0 'N' 0 /\n", "Lesefehler: Nachweis 7: Nachweisparameter."},
        {" /\n /\n", "7 301 0 0 0 'N' 0 /\n", nullptr},  // no closing 0
        {" /\n /\n4 2 /\n0 /\n", "7 301 0 0 1 'N' 0 /\n",
         "Lesefehler: Nachweis 7: Nachweisobjekt 4 existiert nicht."},
        {" /\n /\n1 x\n", "7 301 1 0 0 'N' 0 /\n", "Lesefehler: Nachweis 7: 1. Extremierung."},
        {" /\n /\n1 0 1 'E' /\n99 1 1 1 1 /\n0 /\n", "7 301 1 0 0 'N' 0 /\n",
         "Fehler: Nachweis 7: Extremierung 1: Lastfall 99 existiert nicht."},
        {" /\n /\n1 1 1 'E' /\n9 1 1 1 1 /\n0 /\n", "7 301 1 0 0 'N' 0 /\n",
         "Fehler: Nachweis 7: Extremierung 1: Einwirkung 9 existiert nicht."},
        {" /\n /\n1 1 0 'E' 2\n1 /\n21 1 1 'S' 0\n9 1 1 1 1 /\n", "7 301 1 0 0 'N' 0 /\n",
         "Fehler: Nachweis 7: Extremierung 1, Unterextremierung 21: Einwirkung 9 existiert "
         "nicht."},
        {" /\n /\n1 1 0 'E' 2\n1 /\n21 x\n", "7 301 1 0 0 'N' 0 /\n",
         "Lesefehler: Nachweis 7: Extremierung 1, 1. Unterextremierung."},
        {" /\n /\n3 0 1 'K' /\n13 1 1 /\n0 /\n", "7 301 0 1 0 'N' 0 /\n",
         "Fehler: Nachweis 7: Lastkollektiv 3: Lastfall 13 existiert nicht."},
        {" /\n /\n3 0 1 'K' /\n12 1\n", "7 301 0 1 0 'N' 0 /\n",
         "Lesefehler: Nachweis 7: Lastkollektiv 3."},
        {" /\n /\n3 0 x\n", "7 301 0 0 0 'N' 1 /\n",
         "Lesefehler: Nachweis 7: 1. Lastkollektivgruppe."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        const std::string text = std::string("#NACHWEISE\n") + c.head + c.body;
        File section(Stream_Of(text));
        // The log is emptied for each case, so a count of 0 below really means that this case
        // showed no message.
        ZW_Clear_Call_Log();
        EXPECT_EQ(0, Read_Nachweise_Input(section.get(), tree, &list, Run_Of, nullptr, 2, 0));
        // When the list is not being appended to, a fault leaves none behind, not even one with
        // the proofs read before it.
        EXPECT_EQ(nullptr, list);
        // A missing closing 0 is the one case that fails silently; the other faults must name the
        // proof and the object.
        if (c.message)
            EXPECT_EQ(c.message, Last_Message());
        else
            EXPECT_EQ(0, ZW_Count_Calls("PrintMessage"));
    }

    // Without a tree; and a kept list keeps the proofs read before the fault.
    EXPECT_EQ(0, Read_Nachweise_Input(file.get(), nullptr, &list, Run_Of, nullptr, 2, 0));
    // The message for a missing tree is checked before anything of the proofs is read, so it names
    // no proof.
    EXPECT_EQ("Unzulässige Einwirkungsgruppe", Last_Message());
    list = Create_Nachweisliste();
    // Proof 5 is complete and proof 6 breaks off in its first line. With the append flag the read
    // answers 0, yet proof 5 stays in the list.
    File two(Stream_Of("#NACHWEISE\n5 301 0 0 0 'A' 0 /\n /\n /\n6 301 x\n"));
    EXPECT_EQ(0, Read_Nachweise_Input(two.get(), tree, &list, Run_Of, nullptr, 2,
                                      NW_LESEN_ANHAENGEN));
    ASSERT_NE(nullptr, list);
    EXPECT_EQ(1, Count_Nachweisliste(list));
}

TEST_F(CalcInput, InputOfTreeAndProofsTogether)
{
    Open_Text((std::string(kTree) + "#NACHWEISE\n5 301 0 0 1 'A' 0 /\n /\n /\n5 9 /\n0 /\n")
                  .c_str());
    // Reads the tree and the proofs in one call, in the order the proofs need.
    ASSERT_EQ(1, Read_Nachweis_Eingabe(file.get(), &tree, &list, Run_Of));
    EXPECT_EQ(1, Count_Einwirkungen(tree));
    ASSERT_EQ(1, Count_Nachweisliste(list));
    // The line "5 9" names member 5 with kind 9. Member 5 is at index 2 of the run's members, and
    // it counts here because this way of reading accepts every kind.
    EXPECT_EQ(1, Data(Get_Nachweis(list, 0))->zusatzInts[2]);  // no kind filter
}

// The search answers -1 for a key below, between or above the sorted ones, and also for a null
// array or a count of 0.
TEST(CalcInputHelpers, SortedIndexAndMemberSelection)
{
    const int32_t keys[4] = {2, 5, 9, 40};
    struct Case {
        int32_t key;
        int index;
    } cases[] = {{2, 0}, {9, 2}, {40, 3}, {1, -1}, {6, -1}, {41, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(c.index, Find_Sorted_Int_Index(c.key, keys, 4)) << c.key;
    EXPECT_EQ(-1, Find_Sorted_Int_Index(2, nullptr, 4));
    EXPECT_EQ(-1, Find_Sorted_Int_Index(2, keys, 0));

    EXPECT_EQ(0, Select_All_Nachweisobjekte(nullptr));
    // Data made without a description have no run record, so there are no members to select and
    // the answer is 0.
    NachweisDaten* plain = Create_NachweisDaten(1, 1, 1, nullptr);
    EXPECT_EQ(0, Select_All_Nachweisobjekte(plain));
    Free_NachweisDaten(plain);
}

TEST(CalcInputHelpers, ValueSourcesForwardIdNumberPointAndUserWord)
{
    double user = 0.0;
    // Works on a copy, because setting the user word in the shared record would carry over into
    // other tests.
    ErgebnisQuellen sources = g_all_sources;
    sources.benutzer = &user;
    // Id 12 and number 3 differ on purpose, so a swap of the two would show in zeilen and spalten.
    Lastfall* lf = Create_Lastfall(1, 12, 3, "L", 0, nullptr, nullptr, nullptr);
    ErgebnisMatrix out = {};
    EXPECT_EQ(7, Call_ErgebnisQuelle_1(lf, &sources, &out));
    EXPECT_EQ(12, out.zeilen);
    EXPECT_EQ(3, out.spalten);
    EXPECT_EQ(&user, out.werte);
    // The sources with a point get the point number together with the record; the 4 comes back in
    // the row step.
    ErgebnisQuellenPunkt pair = {4, &sources};
    EXPECT_EQ(7, Call_ErgebnisQuelle_4(lf, &pair, &out));
    EXPECT_EQ(4, out.zeilenabstand);
    Einwirkung* action = Create_Einwirkung(1, 2, 1, 5, 5, "E", 0, nullptr);
    // An empty slot is not called and gives 0, as does a missing source record.
    EXPECT_EQ(0, Call_ErgebnisQuelle_3(action, &sources, &out));  // empty slot
    EXPECT_EQ(0, Call_ErgebnisQuelle_6(action, &pair, &out));
    EXPECT_EQ(0, Call_ErgebnisQuelle_1(lf, nullptr, &out));
    Free_Einwirkung(action);
    Free_Lastfall(lf);
}

// ---- Diagnostic table ------------------------------------------------------------------------

// The table's state is process-wide: every scenario runs in a child process.
struct DiagnosticTable : testing::Test {
    TempDir dir;
    // Built from dir, which therefore has to be declared before it. The child process uses the
    // same path, so the parent can read what the child wrote.
    std::string prefix = dir.path + "/B001";
    std::string Read() const { return dir.Read("B001ZELKNWER.TMP"); }
    bool Exists() const { return std::filesystem::exists(dir.path + "/B001ZELKNWER.TMP"); }
};

// The table is off until the first reset: logging before it is refused and creates no file. The
// child's exit code tells which check failed: 2 logged too early, 3 a file too early, 4 still off
// after the reset.
TEST_F(DiagnosticTable, OffUntilResetThenHeadAndLines)
{
    EXPECT_EXIT(
        {
            Set_File_Prefix(prefix.c_str());
            if (Is_Extraktionsfehler_Aktiv() || Log_Extraktionsfehler("weg %d", 1)) std::exit(2);
            if (std::filesystem::exists(prefix + "ZELKNWER.TMP")) std::exit(3);
            Reset_Extraktionsfehler();
            if (!Is_Extraktionsfehler_Aktiv()) std::exit(4);
            Log_Extraktionsfehler("Calc_Nachweis_Result: Nachweis %d", 7);
            Log_Extraktionsfehler("Wert %.2f", 1.125);
            Show_Extraktionsfehler();
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
    // The value 1.125 is exact in binary and lies halfway between two results for "%.2f"; the
    // expected text has it rounded up to 1.13 and not to the even 1.12.
    EXPECT_EQ("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n"
              " Calc_Nachweis_Result: Nachweis 7\n"
              " Wert 1.13\n"
              "#END_OF_TEXT\n",
              Read());
}

// A second reset deletes the table written so far. The prefix then points into a directory that
// does not exist, so the next line cannot be written: a message appears and the table switches
// itself off.
TEST_F(DiagnosticTable, ResetRemovesAWrittenTableAndAFailureSwitchesItOff)
{
    EXPECT_EXIT(
        {
            Set_File_Prefix(prefix.c_str());
            Reset_Extraktionsfehler();
            Log_Extraktionsfehler("eins");
            Reset_Extraktionsfehler();
            if (std::filesystem::exists(prefix + "ZELKNWER.TMP")) std::exit(2);
            Set_File_Prefix((dir.path + "/fehlt/B001").c_str());  // cannot be opened
            if (Log_Extraktionsfehler("zwei") || Is_Extraktionsfehler_Aktiv()) std::exit(3);
            if (Last_Message().rfind("Fehler beim Schreiben der Fehlermeldung !!!\n", 0) != 0)
                std::exit(4);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
    // After the reset no table came back, since the only later attempt to write went to the
    // missing directory.
    EXPECT_FALSE(Exists());
}

// ---- Result records --------------------------------------------------------------------------

struct Results : testing::Test {
    NachweisGruppe set = {3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    ErgebnisQuellen sources = {16, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    // A part with five rows of its own, so that a record made for part 0 can be told from one for
    // the whole run with its two points.
    NachweisTeilLauf part = {5, &sources};
    NachweisTeilLauf* parts[1] = {&part};
    NachweisGruppenLauf run = {{2, nullptr, 0}, nullptr, nullptr, &sources, &set, nullptr, 1,
                               parts};
    Nachweis* proof = nullptr;
    // The description callback has no user argument, so it reaches the run of the current test
    // through this static pointer.
    static NachweisGruppenLauf* current;
    static NachweisDatenBeschreibung* Description(int32_t)
    {
        return current ? &current->fenster : nullptr;
    }
    void SetUp() override
    {
        // Set before the proof data are created, because the description is asked for the run
        // through this pointer.
        current = &run;
        proof = Create_Nachweis(0, 7, 1, "N", 0, Create_NachweisDaten(1, 1, 1, Description));
    }
    void TearDown() override
    {
        Free_NachweisDaten(Data(proof));
        // The test frees the data itself and clears the pointer, so the proof is not freed with a
        // pointer to released memory.
        proof->userData = nullptr;
        Free_Nachweis(proof);
        // The origin switch is process-wide and one test turns it on.
        ExtremHerkunftAktiv = 0;
    }
};
NachweisGruppenLauf* Results::current = nullptr;

TEST_F(Results, LayoutsOfTheRecords)
{
    ExtremHerkunftAktiv = 1;
    NachweisErgebnis* nw = Create_Nachweis_Result(proof, -1);
    ASSERT_NE(nullptr, nw);
    // With 16 load columns and 3 proof values, a row holds a minimum and a maximum plane of 16 x
    // 16 and the same of 3 x 3: 512 + 18 = 530 values.
    const int s = 2 * 256 + 2 * 9;
    EXPECT_EQ(2, nw->zustaende.zeilen);
    EXPECT_EQ(16, nw->zustaende.spalten);
    EXPECT_EQ(s, nw->zustaende.zeilenabstand);
    EXPECT_EQ(256, nw->zustaende.maxOffset);
    EXPECT_EQ(nw->zustaende.werte + 512, nw->nachweiswerte.werte);
    EXPECT_EQ(9, nw->nachweiswerte.maxOffset);
    // The flags have no memory of their own: they follow the last of the two value rows in the
    // same block, so they are freed with it.
    EXPECT_EQ(reinterpret_cast<int32_t*>(nw->zustaende.werte + 2 * s), nw->zeilenFlags);
    EXPECT_EQ(0, nw->zeilenFlags[1]);
    // The last value before the flags; it shows that the block is cleared up to its end.
    EXPECT_EQ(0.0, nw->zustaende.werte[2 * s - 1]);
    ASSERT_NE(nullptr, nw->herkunftNachweis);
    EXPECT_EQ(3, nw->herkunftNachweis->extremeColumns);
    EXPECT_EQ(1, Free_Nachweis_Result(nw));

    ExtremierungErgebnis* ex = Create_Extremierung_Result(proof, -1);
    ASSERT_NE(nullptr, ex);
    // An extremization has a third section: 2 * 16 * 3 = 96 proof values for the extreme states,
    // placed between the state planes and the 18 proof values, so these start at 512 + 96 = 608.
    EXPECT_EQ(512 + 96 + 18, ex->zustaende.zeilenabstand);
    EXPECT_EQ(ex->zustaende.werte + 512, ex->extremNachweiswerte.werte);
    EXPECT_EQ(ex->zustaende.werte + 608, ex->nachweiswerte.werte);
    Free_Extremierung_Result(ex);

    ExtremHerkunftAktiv = 0;
    LastkollektivErgebnis* lk = Create_Lastkollektiv_Result(proof, 0);  // part 0: 5 rows, d 0
    ASSERT_NE(nullptr, lk);
    EXPECT_EQ(5, lk->zustand.zeilen);
    // No proof columns are added here, so a row consists of the 16 states alone.
    EXPECT_EQ(16, lk->zustand.zeilenabstand);
    EXPECT_EQ(0, lk->nachweiswerte.spalten);
    EXPECT_EQ(nullptr, lk->herkunft);
    Free_Lastkollektiv_Result(lk);
    // A part number past the end still gives a record, just one without rows, so callers cannot
    // tell this case by a null pointer.
    lk = Create_Lastkollektiv_Result(proof, 1);  // outside the parts: no rows
    ASSERT_NE(nullptr, lk);
    EXPECT_EQ(0, lk->zustand.zeilen);
    Free_Lastkollektiv_Result(lk);

    // A group without handlers has flags 0: it keeps 2n states.
    LastkollektivGruppe* group = Create_LastkollektivGruppe_In(proof, 0, 3, 3, "G", 0, nullptr);
    LastkollektivGruppeErgebnis* gr = Create_LastkollektivGruppe_Result(group, -1);
    ASSERT_NE(nullptr, gr);
    // Two states, minimum and maximum, for each of the 16 columns.
    EXPECT_EQ(32, gr->kollektive);
    // In full 512 + 512 + 96 + 18 = 1138 values for each row. The sections follow each other in
    // that order, which gives the starts 512, 1024 and 1120 checked below.
    EXPECT_EQ(32 * 16 + 512 + 32 * 3 + 18, gr->zustaende.zeilenabstand);
    EXPECT_EQ(gr->kollektivZustaende.werte + 512, gr->zustaende.werte);
    EXPECT_EQ(gr->kollektivZustaende.werte + 1024, gr->kollektivNachweiswerte.werte);
    EXPECT_EQ(gr->kollektivZustaende.werte + 1120, gr->nachweiswerte.werte);
    Free_LastkollektivGruppe_Result(gr);
    // The run is found through the group's proof, so a group without an owner gets no record.
    group->owner = nullptr;
    EXPECT_EQ(nullptr, Create_LastkollektivGruppe_Result(group, -1));

    NachweisGruppenErgebnis* ng = Create_NachweisGruppe_Result(-3, 17);
    ASSERT_NE(nullptr, ng);
    // A negative row count is taken as 0, while the row step is kept as given.
    EXPECT_EQ(0, ng->zeilen);
    EXPECT_EQ(17, ng->zeilenabstand);
    Free_NachweisGruppe_Result(ng);
    EXPECT_EQ(0, Free_NachweisGruppe_Result(nullptr));
}

// 2^30 rows: (8 S + 4) x rows is a multiple of 2^32, which 32-bit arithmetic would see as 0.
TEST_F(Results, SizesAreCheckedIn64Bits)
{
    // For the proof record this is (8 * 530 + 4) * 2^30 = 1061 * 2^32 bytes. The request must be
    // refused instead of ending up as a tiny block.
    run.fenster.punkte = 1 << 30;
    EXPECT_EQ(nullptr, Create_Nachweis_Result(proof, -1));
    EXPECT_EQ(nullptr, Create_Lastkollektiv_Result(proof, -1));
    EXPECT_EQ(nullptr, Create_Extremierung_Result(proof, -1));
    // The same trap with a row of one value: (8 + 4) * 2^30 is 3 * 2^32.
    EXPECT_EQ(nullptr, Create_NachweisGruppe_Result(1 << 30, 1));

    TempDir dir;
    const std::string prefix = dir.path + "/B001";
    // Runs in a child process because the reset switches the process-wide table on.
    EXPECT_EXIT(
        {
            Set_File_Prefix(prefix.c_str());
            Reset_Extraktionsfehler();
            LastkollektivGruppe* group =
                Create_LastkollektivGruppe_In(proof, 0, 3, 3, "G", 0, nullptr);
            if (Create_LastkollektivGruppe_Result(group, -1)) std::exit(2);
            Show_Extraktionsfehler();
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
    // The reported n counts values, not bytes: 1138 for each row times 1073741824 rows gives
    // 1221918195712. The second line gives the sizes behind the 1138.
    EXPECT_EQ("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n"
              " Create_LastkollektivGruppe_Result: Nachweis 7, LastkollektivGruppe 3: JUVMalloc: "
              "n_pnt = 1073741824, n = 1221918195712\n"
              " Create_LastkollektivGruppe_Result: n_lk = 32, n_lf = 16, n_nw = 3\n"
              "#END_OF_TEXT\n",
              dir.Read("B001ZELKNWER.TMP"));
}

TEST(NumberLists, NumbersAndSelections)
{
    Nummernliste list;
    // The numbers are filled in from 1, so the entry at index 2 is 3.
    ASSERT_EQ(1, Init_Nummernliste(3, &list));
    EXPECT_EQ(3, list.anzahl);
    EXPECT_EQ(3, list.nummern[2]);
    Free_Nummernliste(&list);
    // Freeing also clears the pointer, so the list does not keep an address of released memory.
    EXPECT_EQ(nullptr, list.nummern);

    Auswahl selection;
    // Two flags and three numbers: the flags start at 0, nummern counts from 1 and indizes from 0,
    // so the last entry has 3 in one and 2 in the other.
    ASSERT_EQ(1, Init_Auswahl(2, 3, &selection));
    EXPECT_EQ(0, selection.flags[1]);
    EXPECT_EQ(3, selection.nummern[2]);
    EXPECT_EQ(2, selection.indizes[2]);
    Free_Auswahl(&selection);
    // A size that cannot be allocated is refused, and the selection is left empty with count 0 and
    // null pointers instead of half filled.
    EXPECT_EQ(0, Init_Auswahl(0x7fffffff, 1, &selection));
    EXPECT_EQ(0, selection.n);
    EXPECT_EQ(nullptr, selection.nummern);
}

// Rows are 4 apart but only 3 values wide, so 3, 13 and 23 lie outside the view. The tens digit of
// a value is its row.
double g_quelle[3 * 4] = {0, 1, 2, 3, 10, 11, 12, 13, 20, 21, 22, 23};

// Answers only for number 7 with argument 2, so a call that mixes up the order of its arguments
// gets a refusal.
int Quelle(int32_t number, int32_t argument, void*, ErgebnisMatrix* out)
{
    if (number != 7 || argument != 2)
        return 0;
    *out = ErgebnisMatrix{g_quelle, 3, 3, 4, 0, 0};
    return 1;
}

TEST(SourceRows, ARowOfTheSourceOrAnEmptyView)
{
    ErgebnisMatrix m;
    ASSERT_EQ(1, Get_Quelle_Zeile_Matrix(Quelle, nullptr, 7, 2, 2, &m));
    // Row 2 starts at 2 * 4 = 8. The result points into the source's own array, so nothing is
    // copied and nothing has to be freed.
    EXPECT_EQ(&g_quelle[8], m.werte);
    EXPECT_EQ(1, m.zeilen);
    EXPECT_EQ(3, m.spalten);
    ErgebnisAnsicht v;
    ASSERT_EQ(1, Get_Quelle_Zeile(Quelle, nullptr, 7, 1, 2, &v));
    EXPECT_EQ(10.0, v.werte[0]);
    // The step of the source is kept, even though the view has a single row.
    EXPECT_EQ(4, v.zeilenabstand);
    // Rows go from 0 to 2. On a refusal the view is emptied too, so it no longer shows row 1 from
    // the call before.
    EXPECT_EQ(0, Get_Quelle_Zeile(Quelle, nullptr, 7, 3, 2, &v));  // no row 3
    EXPECT_EQ(nullptr, v.werte);
    // Row 0 would be valid; here the source itself answers 0 for number 8, and the result is an
    // empty view again.
    EXPECT_EQ(0, Get_Quelle_Zeile_Matrix(Quelle, nullptr, 8, 0, 2, &m));  // the hook refuses
    EXPECT_EQ(0, m.zeilen);
}

} // namespace
