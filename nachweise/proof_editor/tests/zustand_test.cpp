// State check of the proof definitions: the four checks and the window.
#include <cstdlib>
#include <string>
#include <vector>

#include "nachweise/actions/einwirk_check.h"
#include "nachweise/proof_editor/nchw_zustand.h"
#include "nachweise/proof_editor/tests/proof_fixture.h"
#include "itools/view_area.h"
#include "itools/view_items.h"
#include "nachweise/testing/view_lines.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

typedef ViewLine Line;

std::vector<Line> Texts(int area) { return View_Texts(area); }

std::vector<std::string> Strings(int area)
{
    std::vector<std::string> out;
    for (const Line& l : Texts(area)) out.push_back(l.text);
    return out;
}

std::string Status(const char* what) { return std::string(what) + " " + '\x06'; }

class Zustand : public ProofTest {
protected:
    void SetUp() override
    {
        ProofTest::SetUp();
        // Type 5 with one object slot ("Querschnitte"), type 989 that needs no permanent loads.
        Types(Type("5 1 1 1 3 1 7 0 3 1 1", "", "1\n1 0 \xAEQuerschnitte\xAF") +
              Type("989 1 1 1 3 1 7 0 3 1 1"));
        area = Create_Scrollable_View_Area(10, 10, 600, 400, 0, 1);
        Set_Zustand_Farben();
    }
    void TearDown() override
    {
        Delete_All_Scrollable_View_Areas();
        ProofTest::TearDown();
    }
    int area = -1;
    int y = 100;
};

TEST_F(Zustand, NoProofsGiveFourStatusLines)
{
    EXPECT_EQ(0, Run_Nachweis_Zustandspruefung(area, &y));
    const std::vector<Line> lines = Texts(area);
    ASSERT_EQ(4u, lines.size());
    EXPECT_EQ(Status("Nachweise"), lines[0].text);
    EXPECT_EQ(Status("Extremierungen"), lines[1].text);
    EXPECT_EQ(Status("Lastkollektive"), lines[2].text);
    EXPECT_EQ(Status("Nachweisobjekte"), lines[3].text);
    EXPECT_EQ(ZustandStatusFarbe, lines[3].colour);
    EXPECT_EQ(180, y);  // four status lines of 20 pixels
}

TEST_F(Zustand, ProofsDeactivatedEmptyAndWithoutObjects)
{
    NachweisKnoten* off = Proof(1, 989);
    off->flags = 0;
    Collective(off, 1, {});  // still checked: one empty-table line
    Proof(2, 989);           // neither rules nor collectives
    NachweisKnoten* slot = Proof(3, 5);
    Collective(slot, 1, {{1, 1, 1, 1, 1}});
    slot->objektmodus[0] = 2;  // chosen objects, but no list
    EXPECT_EQ(4, Check_Nachweise_Zustand(area, &y));
    const std::vector<std::string> lines = Strings(area);
    const std::vector<std::string> expected = {
        "Der Nachweis 1 ist deaktiviert.",
        "Dem Nachweis 2 sind weder Extremierungsvorschriften noch Lastkollektive zugeordnet.",
        "Dem Nachweis 3 sind keine Querschnitte zugeordnet.",
        "Der Nachweis 3 wird mit 0 Objekten geführt."};
    EXPECT_EQ(expected, lines);
    EXPECT_FALSE(Texts(area)[0].bold);
    EXPECT_TRUE(Texts(area)[1].bold);
    EXPECT_EQ(100 + 4 * 15 + 5, y);
    // Rules without collectives while rules are left out of the input: the line and its hint.
    Delete_All_Scrollable_View_Areas();
    area = Create_Scrollable_View_Area(10, 10, 600, 400, 0, 1);
    Free_Nachweise();
    Rule(Proof(4, 989), 1, 1, {{1, 1, 1, 1, 1}});
    ExtremierungenSchreiben = 0;
    y = 0;
    EXPECT_EQ(1, Check_Nachweise_Zustand(area, &y));
    const std::vector<Line> hint = Texts(area);
    ASSERT_EQ(2u, hint.size());
    EXPECT_EQ("Dem Nachweis 4 sind keine Lastkollektive zugeordnet.", hint[0].text);
    EXPECT_EQ(ZustandHinweisFarbe, hint[1].colour);
    EXPECT_EQ(35, y);  // the finding with its hint 30, and 5 at the end
}

TEST_F(Zustand, CollectiveTables)
{
    EinwirkungsKnoten* g = Action(1, 1, 1, "G");
    EinwirkungsKnoten* q = Action(2, 2, 1, "Q");
    Case(1, "G1", g);
    Case(2, "G2", g);
    Case(3, "Q", q);
    Case(4, "W1", q, nullptr, 2, 2);  // own alternative group 2 (B)
    Case(5, "W2", q, nullptr, 2, 2);
    Publish_Einwirkungen(0);
    NachweisKnoten* p = Proof(1, 5);
    // Load case 3 twice, no permanent load case: two "ständige Last" lines and one "mehrfach".
    Collective(p, 1, {{3, 1, 1, 1, 1}, {3, 1, 1, 1, 1}});
    // Both load cases of group B, the permanent ones present.
    Collective(p, 2, {{1, 1, 1, 1, 1}, {2, 1, 1, 1, 1}, {4, 1, 1, 1, 1}, {5, 1, 1, 1, 1}});
    // An empty table, then missing ids: the empty table's counts do not leak into the next one.
    Collective(p, 3, {});
    Collective(p, 4, {{1, 1, 1, 1, 1}, {2, 1, 1, 1, 1}, {9, 1, 1, 1, 1}, {-7, 1, 1, 1, 1}, {0, 1, 1, 1, 1}});
    EXPECT_EQ(8, Check_Lastkollektive_Zustand(area, &y));
    const std::vector<std::string> expected = {
        "Nachweis 1 - Lastkollektiv 1:  LF:1 (ständige Last) ist nicht aufgeführt.",
        "Nachweis 1 - Lastkollektiv 1:  LF:2 (ständige Last) ist nicht aufgeführt.",
        "Nachweis 1 - Lastkollektiv 1:  LF:3 ist mehrfach aufgeführt.",
        "Nachweis 1 - Lastkollektiv 2:  Es sind mehrere Lastfälle der alt. Gruppe B aufgeführt.",
        "Nachweis 1 - Lastkollektiv 3: Die Tabelle ist leer.",
        "Nachweis 1 - Lastkollektiv 4: Der Lastfall 9 existiert nicht.",
        "Nachweis 1 - Lastkollektiv 4: Die Imperfektion -7 existiert nicht.",
        "Nachweis 1 - Lastkollektiv 4: Nulleintrag in Nummernspalte."};
    EXPECT_EQ(expected, Strings(area));
    // Type 989 needs no permanent load case.
    Free_Nachweise();
    Delete_All_Scrollable_View_Areas();
    area = Create_Scrollable_View_Area(10, 10, 600, 400, 0, 1);
    Collective(Proof(1, 989), 1, {{3, 1, 1, 1, 1}});
    EXPECT_EQ(0, Check_Lastkollektive_Zustand(area, &y));
}

TEST_F(Zustand, UserRulesAgainstTheirStandard)
{
    EinwirkungsKnoten* g = Action(1, 1, 1, "G");
    Case(1, "G", g);
    Publish_Einwirkungen(0);
    NachweisKnoten* p = Proof(1, 5);
    Collective(p, 1, {{1, 1, 1, 1, 1}});
    // The standard rows of the proof, copied into a user-defined rule: no line; then one changed
    // factor and a missing action: two lines.
    int n = 0, rule = 0, basis = 0, kind = 0, comb = 0;
    LastfallFaktorZeile* standard = Build_Nachweis_Faktor_Rows(p, &n, &rule, &basis, &kind, &comb);
    ASSERT_GT(n, 0);
    ExtremierungsKnoten* e = Rule(p, 1, 0, {});
    e->faktormodus = 2;
    e->zeilen = standard;
    e->zeilenAnzahl = n;
    EXPECT_EQ(0, Check_Extremierungen_Zustand(area, &y));
    e->zeilen[0].gammaSup += 0.1;
    e->zeilen[0].id = 8;
    EXPECT_EQ(2, Check_Extremierungen_Zustand(area, &y));
    const std::vector<std::string> lines = Strings(area);
    ASSERT_EQ(3u, lines.size());
    EXPECT_EQ(Status("Extremierungen"), lines[0]);
    EXPECT_EQ("Nachweis 1 - Extremierung 1: Die Einwirkung 8 existiert nicht.", lines[1]);
    EXPECT_EQ("Nachweis 1 - Extremierung 1: Der Tabelleninhalt entspricht nicht dem Standard.", lines[2]);
    // An empty rule of any mode.
    Rule(p, 2, 1, {});
    y = 0;
    EXPECT_EQ(3, Check_Extremierungen_Zustand(area, &y));
    EXPECT_EQ("Nachweis 1 - Extremierung 2: Die Tabelle ist leer.", Strings(area).back());
}


TEST_F(Zustand, WindowWithoutProofs)
{
    Delete_All_Scrollable_View_Areas();
    Define_Call_Allways_Function(Collect_View_Texts);
    Activate_Call_Allways_Function(1);
    ZW_Push_Event("wait");
    Show_Nachweis_Zustandspruefung();
    Activate_Call_Allways_Function(0);
    Define_Call_Allways_Function(nullptr);
    EXPECT_NE(std::string::npos, ZW_Last_Call("Define_Prop_Sheet").find(u8"Überpüfung des aktuellen Zustandes"));
    EXPECT_EQ(0, ZW_Sheet_Depth());
    int status = 0;
    for (const Line& l : Collected_View_Texts())
        if (!l.text.empty() && l.text.back() == '\x06') ++status;
    EXPECT_EQ(4, status);
    ASSERT_FALSE(Collected_View_Texts().empty());
    const Line& last = Collected_View_Texts().back();
    EXPECT_EQ("keine auf Fehler hinweisende Datenzustände entdeckt.", last.text);
    EXPECT_TRUE(last.bold);
    EXPECT_EQ(ZustandStatusFarbe, last.colour);
    EXPECT_EQ(105 + 4 * 20 + 10, last.y);
}

}  // namespace
