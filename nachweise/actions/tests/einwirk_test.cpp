// Records of the actions editor: constructors, derived values, names, release and ordering.
#include <cstring>
#include <string>
#include <vector>

#include "nachweise/actions/einwirk_sort.h"
#include "nachweise/testing/nachweise_fixture.h"
#include "juvlib/txt_readers.h"

namespace {

using Records = EditorTest;

// The Create_ functions link each new record into the global EinwirkungsListen, so the counts and
// end pointers checked here hold only because the lists start out empty.
TEST_F(Records, ConstructorsAppendAndSetTheirDefaults)
{
    EinwirkungsKnoten* first = Create_EinwirkungsKnoten();
    EinwirkungsKnoten* second = Create_EinwirkungsKnoten();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(1, first->ermuedungsrelevant);
    EXPECT_EQ(1, first->kled_automatisch);
    EXPECT_EQ(0, first->kled);   // the first action
    EXPECT_EQ(2, second->kled);  // every later one
    EXPECT_EQ(2, EinwirkungsListen.einwirkungAnzahl);
    EXPECT_EQ(first, EinwirkungsListen.einwirkungErster);
    EXPECT_EQ(second, EinwirkungsListen.einwirkungLetzter);
    EXPECT_EQ(first, second->vorgaenger);

    LastfallordnerKnoten* f = Create_LastfallordnerKnoten();
    LastfallKnoten* c = Create_LastfallKnoten();
    ImperfektionsKnoten* i = Create_ImperfektionsKnoten();
    ASSERT_TRUE(f && c && i);
    EXPECT_EQ(0, f->art);
    EXPECT_EQ(nullptr, f->oberordner);
    EXPECT_EQ(0, c->nummer);
    EXPECT_EQ(nullptr, c->zusatz);
    EXPECT_EQ(nullptr, i->eintraege);
    EXPECT_EQ(1, EinwirkungsListen.lastfallAnzahl);
}

TEST_F(Records, ActionTypeCodesOfFolders)
{
    // For art 2 and 999 the code is 101 plus the bridge type: 2 with 26 gives 127, 999 with 5
    // gives 106. For -1, 0 and 1 the art itself comes back and the bridge type plays no part, so 1
    // with 7 stays 1.
    struct Row {
        int art, bridge, code;
    } rows[] = {{2, 0, 101}, {1, 7, 1}, {0, 3, 0}, {999, 5, 106}, {2, 26, 127}, {-1, 4, -1}};
    for (const Row& r : rows) {
        LastfallordnerKnoten f = {};
        f.art = r.art;
        f.brueckentyp = r.bridge;
        EXPECT_EQ(r.code, Get_Einwirkungstyp_Code(&f)) << r.art << "/" << r.bridge;
    }
}

TEST_F(Records, LoadCasesCountOnlyThroughTheirFolders)
{
    EinwirkungsKnoten* a = Action(1, 2, 11, "Q");
    LastfallordnerKnoten* lane = Folder("Hauptspur", 2, 15, a);
    Folder("noch eine", 2, 15, a);
    Case(1, "LF 1", a, lane);
    Case(2, "LF 2", a, nullptr, 1);  // additive, without folder
    Case(3, "LF 3", a, nullptr, 2, 1);
    // 116 is 101 + 15, the code of both folders. Only "LF 1" lies in one of them; the two cases
    // without a folder add to no count, not even under the low codes 1 and 0.
    EXPECT_EQ(2, Count_Ordner_of_Einwirkungstyp(116));
    EXPECT_EQ(1, Count_Lastfaelle_of_Einwirkungstyp(116));
    EXPECT_EQ(0, Count_Lastfaelle_of_Einwirkungstyp(1));
    EXPECT_EQ(0, Count_Lastfaelle_of_Einwirkungstyp(0));
}

TEST_F(Records, LoadDurationClassProposals)
{
    // The type matters in categories 2 and 4 (2 gives 1 for type 3, but 3 for type 6), while 6 and
    // 7 give 4 for type 1, and 0 and 8 give 2.
    struct Row {
        int category, type, kled;
    } rows[] = {{1, 1, 0}, {3, 5, 0}, {5, 1, 0},  {2, 3, 1},  {2, 6, 3},  {2, 8, 3},
                {2, 7, 3}, {2, 10, 0}, {2, 1, 2}, {4, 10, 0}, {4, 2, 2},  {6, 1, 4},
                {7, 1, 4}, {0, 1, 2},  {8, 1, 2}};
    for (const Row& r : rows)
        EXPECT_EQ(r.kled, Get_KLED_Vorschlag(r.category, r.type)) << r.category << "/" << r.type;
    // The altitude flag alone turns the proposal for category 2, type 7 from the 3 in the table
    // above into 2.
    AllgemeineNachweiseinstellungen.UeberNN1000m = 1;
    EXPECT_EQ(2, Get_KLED_Vorschlag(2, 7));
}

TEST_F(Records, SnowFollowsTheSiteAltitudeOnlyForAutomaticClasses)
{
    EinwirkungsKnoten* snow = Action(1, 2, 7, "Schnee");
    EinwirkungsKnoten* fixed = Action(2, 2, 7, "Schnee fest");
    // Without the automatic flag the class counts as entered by hand, so both updates below must
    // leave this 1 alone although the type is the same as that of the other action.
    fixed->kled_automatisch = 0;
    fixed->kled = 1;
    Update_KLED_Vorschlaege();
    EXPECT_EQ(3, snow->kled);  // "kurz"
    AllgemeineNachweiseinstellungen.UeberNN1000m = 1;
    Update_KLED_Vorschlaege();
    EXPECT_EQ(2, snow->kled);  // "mittel"
    EXPECT_EQ(1, fixed->kled);
}

TEST_F(Records, StoredNamesAreCleanedAndPadded)
{
    // 24 characters of padded name plus the terminating zero.
    char name[25];
    // Apostrophes become backticks; the two special bytes, the carriage return and the line feed
    // each become one blank. That makes 19 characters, and 5 blanks fill up to 24.
    Set_Stored_Name(name, 24, "O'Brien's \xAE" "Last\xAF\r\nX");
    EXPECT_STREQ("O`Brien`s  Last   X     ", name);
    char typed[] = "a'b'c";
    Replace_Apostrophes(typed);
    EXPECT_STREQ("a`b`c", typed);
    Set_Alternativ_Gruppen_Text(3, "Wind 'links'");
    // The prefix letter comes from the group index, 0 for A up to 3 for D.
    EXPECT_STREQ("D: Wind `links`", AlternativGruppenTexte[3]);
    Set_Alternativ_Gruppen_Text(3, std::string(60, 'x').c_str());
    // The limit applies to the text alone; the 3 is the prefix "D: ", which comes on top of it.
    EXPECT_EQ(3u + ALTERNATIV_TEXT_MAX, std::strlen(AlternativGruppenTexte[3]));
}

TEST_F(Records, FreeEmptiesTheListsAndKeepsFamilyAndTexts)
{
    EinwirkungsListen.darstellungsnorm = 5;
    Set_Alternativ_Gruppen_Text(0, "Temperatur");
    EinwirkungsKnoten* a = Action(1, 1, 1, "G");
    // The notes and the entry array below are separate heap blocks hanging on their records, so
    // the release meets records with nested memory and not just bare nodes.
    a->anmerkung = strdup("Notiz");
    LastfallordnerKnoten* f = Folder("G1", 2, 0, a);
    f->anmerkung = strdup("Ordner");
    Case(1, "LF", a, f);
    ImperfektionsKnoten* m = Create_ImperfektionsKnoten();
    m->eintraege = static_cast<KollektivEintrag*>(calloc(2, sizeof(KollektivEintrag)));
    m->anzahl = 2;
    // A value other than zero makes the zero expected after the release a real reset.
    EinwirkungsListen.imperfektionLetzteId = 4;
    Free_Einwirkungen();
    EXPECT_EQ(nullptr, EinwirkungsListen.einwirkungErster);
    EXPECT_EQ(nullptr, EinwirkungsListen.lastfallLetzter);
    EXPECT_EQ(0, EinwirkungsListen.ordnerAnzahl);
    EXPECT_EQ(0, EinwirkungsListen.einwirkungLetzteId);
    EXPECT_EQ(0, EinwirkungsListen.imperfektionLetzteId);
    EXPECT_EQ(5, EinwirkungsListen.darstellungsnorm);
    EXPECT_STREQ("A: Temperatur", AlternativGruppenTexte[0]);
    // The next new action takes letzte_id + 1.
    EXPECT_EQ(1, Action(1, 1, 1, "neu")->id);
}

TEST_F(Records, FoldersAreNumberedInListOrder)
{
    LastfallordnerKnoten* a = Folder("a", 0, 0, nullptr);
    LastfallordnerKnoten* b = Folder("b", 0, 0, nullptr);
    // A number set beforehand does not survive: counting starts at 1 with the first folder in the
    // list, whatever was stored.
    a->laufnummer = 7;
    Number_Lastfallordner();
    EXPECT_EQ(1, a->laufnummer);
    EXPECT_EQ(2, b->laufnummer);
}

// Walks the case list once by the successors and once by the predecessors. Both must give the same
// names, which catches a sort that repairs only one direction of the links.
std::vector<std::string> Case_Names()
{
    std::vector<std::string> names, backwards;
    for (const LastfallKnoten* c = EinwirkungsListen.lastfallErster; c; c = c->nachfolger)
        names.push_back(Get_Trimmed_Copy(c->bezeichnung));
    // Inserting at the front turns the backward walk round, so the two vectors compare directly.
    for (const LastfallKnoten* c = EinwirkungsListen.lastfallLetzter; c; c = c->vorgaenger)
        backwards.insert(backwards.begin(), Get_Trimmed_Copy(c->bezeichnung));
    EXPECT_EQ(names, backwards);
    return names;
}

TEST_F(Records, SortingByNumberExchangesWithRestart)
{
    using V = std::vector<std::string>;
    // The names carry the order of creation, so the result shows which record moved. Equal numbers
    // do not keep their order: with 3, 3, 1 the case n2 changes places with n0, and n1 stays in
    // the middle, giving n2, n1, n0.
    struct Row {
        std::vector<int> numbers;
        V want;
    } rows[] = {
        {{}, {}},
        {{4}, {"n0"}},
        {{3, 1, 2}, {"n1", "n2", "n0"}},
        {{3, 3, 1}, {"n2", "n1", "n0"}},  // 1, b, a
        {{2, 1}, {"n1", "n0"}},
        {{5, 4, 3, 2, 1}, {"n4", "n3", "n2", "n1", "n0"}},
    };
    for (const Row& r : rows) {
        // Each row needs an empty list, otherwise the cases of the row before would be sorted
        // along with it.
        Free_Einwirkungen();
        for (size_t i = 0; i < r.numbers.size(); ++i)
            Case(r.numbers[i], ("n" + std::to_string(i)).c_str(), nullptr);
        Sort_Lastfaelle_Nach_Nummer();
        EXPECT_EQ(r.want, Case_Names());
    }
    Free_Einwirkungen();
    Action(2, 1, 1, "b");
    Action(1, 1, 1, "a");
    Sort_Einwirkungen_Nach_Nummer();
    EXPECT_EQ(1, EinwirkungsListen.einwirkungErster->nummer);
    EXPECT_EQ(2, EinwirkungsListen.einwirkungLetzter->nummer);
    // The record that moved to the front must have lost its old predecessor, or a backward walk
    // would run past the head.
    EXPECT_EQ(nullptr, EinwirkungsListen.einwirkungErster->vorgaenger);
}

}  // namespace
