// The generation dialog run by script: the mode sheet's limits, creating collectives now or
// keeping the rule, the drag of a load case between the windows, the proof check on opening.
#include <string>
#include <vector>

#include "nachweise/proof_editor/lkom_dialog.h"
#include "nachweise/proof_editor/tests/proof_fixture.h"
#include "platform/zelkwin/zelkwin.h"
#include "platform/zelkwin/zw_log.h"

namespace {

class Dialog : public ProofTest {
protected:
    void SetUp() override
    {
        ProofTest::SetUp();
        Types(Type("20 1 1 1 3 1 7 0 0x0f 8 1") + Type("21 1 1 0 3 1 7 0 0x0f 8 1"));
    }
    // n load cases of one variable action and a characteristic rule of user-defined factors
    // (γ sup 2, γ inf 0): each non-empty subset of the load cases once, 2^n - 1 collectives.
    GenerierungsvorschriftKnoten* Rule_Of(NachweisKnoten* p, int n)
    {
        EinwirkungsKnoten* q = Action(1, 2, 1, "Q");
        for (int i = 1; i <= n; ++i) Case(i, "LF", q);
        Publish_Einwirkungen(0);
        Load_Generierungsvorschrift(nullptr);
        LkomNachweisIndex = Index_Of_Nachweis(p);
        Case_Factors(2.0, 0.0);
        LkomEinstellungen[LKOM_REGEL] = 3;
        GenerierungsvorschriftKnoten* g = Save_Generierungsvorschrift(p, nullptr);
        Reset_Generierungs_Nachweis();
        return g;
    }
    static bool Logged(const char* call, const std::string& part)
    {
        for (const std::string& line : ZW_Get_Call_Log())
            if (line.rfind(call, 0) == 0 && line.find(part) != std::string::npos) return true;
        return false;
    }
};

// The main sheet and the mode sheet are centred on their first opening.
struct Lage {
    int x1 = (NPIXEL_X - 516) / 2, y1 = (NPIXEL_Y - 403) / 2;
    int mx1 = (NPIXEL_X - 428) / 2, my1 = (NPIXEL_Y - 380) / 2;
};

TEST_F(Dialog, TooManyForNowKeepsTheRule)
{
    NachweisKnoten* p = Proof(1, 20, "Biegung");
    GenerierungsvorschriftKnoten* g = Rule_Of(p, 8);  // 255 collectives: above the first limit 100
    ZW_Clear_Call_Log();
    ZW_Push_Event("button 100");   // OK: generate
    ZW_Push_Event("choose 202 0"); // "Generierung jetzt durchführen": refused
    ZW_Push_Event("key enter");
    ZW_Push_Event("button 200");   // OK of the mode sheet: the rule
    Edit_Lkom_Generierung(g);
    EXPECT_EQ(0, ZW_Queued_Events());
    EXPECT_TRUE(Logged("Fill_Stringlist_of_PS", std::to_string(RED_CI) + u8" \"Generierung jetzt durchführen\""));
    EXPECT_TRUE(Logged("Draw_Funny_Text_to_PS", "\"255 Lastkollektive.\""));
    const std::vector<std::string> lines = ZW_Message_Lines();
    ASSERT_EQ(3u, lines.size());
    EXPECT_EQ("Es ergeben sich zu viele", lines[0]);
    ASSERT_EQ(p->generierungErste, g) << "the rule is kept";
    EXPECT_EQ(255, g->kollektivAnzahl);
    EXPECT_EQ(0, p->lastkollektivAnzahl);
    EXPECT_EQ(g, GezeigteGenerierungsvorschrift);
}

TEST_F(Dialog, BeyondTheFourthLimitOnlyCancelRemains)
{
    NachweisKnoten* p = Proof(1, 20, "Biegung");
    GenerierungsvorschriftKnoten* g = Rule_Of(p, 13);  // 8191 states, more than the stop limit 3000
    const int32_t before = g->kollektivAnzahl;
    ZW_Clear_Call_Log();
    ZW_Push_Event("button 100");
    ZW_Push_Event("button 200");  // OK is inactive: ignored
    ZW_Push_Event("button 201");  // Cancel: back to the main sheet
    ZW_Push_Event("button 101");  // Cancel of the main sheet
    Edit_Lkom_Generierung(g);
    EXPECT_EQ(0, ZW_Queued_Events());
    EXPECT_TRUE(Logged("Draw_Funny_Text_to_PS", u8"\"über 3000 Lastkollektive.\""));
    EXPECT_TRUE(Logged("Draw_Funny_Text_to_PS", "\"Verringern Sie die Anzahl der Lastkollektive!\""));
    EXPECT_EQ(before, g->kollektivAnzahl);
    EXPECT_EQ(0, p->lastkollektivAnzahl);
    EXPECT_EQ(0, GenerierungsNachweis.lastkollektivAnzahl);
}

TEST_F(Dialog, GenerateNowKeepsOrReplacesTheCollectives)
{
    NachweisKnoten* p = Proof(1, 20, "Biegung");
    Collective(p, 7, {{1, 1, 1, 1, 1}});
    Collective(p, 9, {{2, 1, 1, 1, 1}});
    GenerierungsvorschriftKnoten* g = Rule_Of(p, 2);  // three collectives
    ZW_Push_Event("button 100");
    ZW_Push_Event("choose 202 0");  // now; the edited rule is given up (message)
    ZW_Push_Event("key enter");
    ZW_Push_Event("button 200");
    Edit_Lkom_Generierung(g);
    EXPECT_EQ(0, ZW_Queued_Events());
    EXPECT_EQ(nullptr, p->generierungErste);
    ASSERT_EQ(5, p->lastkollektivAnzahl);
    int expected = 0;
    for (LastkollektivKnoten* k = p->lastkollektivErstes; k; k = k->nachfolger) {
        EXPECT_EQ(++expected, k->nummer);
        EXPECT_EQ(p, k->owner);
    }
    EXPECT_EQ(1, p->lastkollektivErstes->zeilen[0].id) << "the old ones first";
    EXPECT_EQ(0, GenerierungsNachweis.lastkollektivAnzahl);

    // A new generation with the check box ticked: only the new ones remain, numbered from 1.
    GenerierungsvorschriftKnoten* again = Rule_Of(p, 0);
    const Lage l;
    ZW_Push_Event("button 100");
    ZW_Push_Event("choose 202 0");
    ZW_Push_Event("key enter");
    ZW_Push_Event(("click " + std::to_string(l.mx1 + 20) + " " + std::to_string(l.my1 + 380 - 60 + 5)).c_str());
    ZW_Push_Event("button 200");
    Edit_Lkom_Generierung(again);
    EXPECT_EQ(0, ZW_Queued_Events());
    ASSERT_EQ(3, p->lastkollektivAnzahl);
    EXPECT_EQ(1, p->lastkollektivErstes->nummer);
    EXPECT_EQ(3, p->lastkollektivLetztes->nummer);
}

TEST_F(Dialog, DraggedLoadCaseActsAlwaysFavourably)
{
    NachweisKnoten* p = Proof(1, 20, "Biegung");
    GenerierungsvorschriftKnoten* g = Rule_Of(p, 2);
    const Lage l;
    // Page 4; load case 1 (first entry of "günstig und ungünstig") into "... immer günstig".
    ZW_Push_Event("button 1004");
    ZW_Push_Event(("press " + std::to_string(l.x1 + 40) + " " + std::to_string(l.y1 + 110 + 12)).c_str());
    ZW_Push_Event(("move " + std::to_string(l.x1 + 200) + " " + std::to_string(l.y1 + 200)).c_str());
    ZW_Push_Event(("release " + std::to_string(l.x1 + 420) + " " + std::to_string(l.y1 + 200)).c_str());
    ZW_Push_Event("button 100");
    ZW_Push_Event("button 200");  // keep the rule
    Edit_Lkom_Generierung(g);
    EXPECT_EQ(0, ZW_Queued_Events());
    ASSERT_EQ(g, p->generierungErste);
    // Rows: the action, then load cases 1 and 2 with their Liste (1 always favourable, 3 both).
    ASSERT_EQ(3, g->zeilenAnzahl);
    EXPECT_EQ(2, g->zeilen[1].art);
    EXPECT_EQ(1, g->zeilen[1].nummer);
    EXPECT_EQ(1, g->zeilen[1].wert);
    EXPECT_EQ(3, g->zeilen[2].wert);
    // With γ inf 0 load case 1 never takes part: only {2} is left.
    EXPECT_EQ(1, g->kollektivAnzahl);
}

TEST_F(Dialog, GroupedLoadCasesMoveWithTheirGrouping)
{
    NachweisKnoten* p = Proof(1, 20, "Biegung");
    GenerierungsvorschriftKnoten* g = Rule_Of(p, 3);
    const Lage l;
    const std::string first = std::to_string(l.x1 + 40) + " " + std::to_string(l.y1 + 110 + 12);
    auto drag = [&](const std::string& from, int to_x) {
        ZW_Push_Event(("press " + from).c_str());
        ZW_Push_Event(("release " + std::to_string(to_x) + " " + std::to_string(l.y1 + 250)).c_str());
    };
    // Page 3: load cases 1 and 2 from the master list into grouping 1.
    ZW_Push_Event("button 1003");
    drag(first, l.x1 + 250);
    drag(first, l.x1 + 250);
    // Page 4: grouping 1 (the first entry of "günstig und ungünstig") into "... immer ungünstig".
    ZW_Push_Event("button 1004");
    drag(first, l.x1 + 250);
    ZW_Push_Event("button 100");
    ZW_Push_Event("button 200");
    Edit_Lkom_Generierung(g);
    EXPECT_EQ(0, ZW_Queued_Events());
    ASSERT_EQ(4, g->zeilenAnzahl);
    for (int r = 1; r <= 2; ++r) {
        EXPECT_EQ(2, g->zeilen[r].wert) << "load case " << r;
        EXPECT_EQ(1, g->zeilen[r].gruppierung) << "load case " << r;
    }
    EXPECT_EQ(3, g->zeilen[3].wert);
    EXPECT_EQ(0, g->zeilen[3].gruppierung);
}

TEST_F(Dialog, SliderChoosesThePairOfGroupings)
{
    const int cases[][2] = {{0, 0}, {349, 0}, {350, 1}, {1850, 4}, {3349, 6}, {3350, 7}, {3500, 7}};
    for (const auto& c : cases) {
        Scroll_Lkom_Gruppierungen(c[0]);
        EXPECT_EQ(c[1], LkomErsteGruppierung) << c[0];
    }
    Scroll_Lkom_Gruppierungen(0);
}

TEST_F(Dialog, NoProofAllowsCollectives)
{
    Proof(1, 21, "Schub");
    Edit_Lkom_Generierung(nullptr);
    const std::vector<std::string> lines = ZW_Message_Lines();
    ASSERT_EQ(3u, lines.size());
    EXPECT_EQ("Es existiert zur Zeit kein Nachweis,", lines[0]);
    EXPECT_EQ("", ZW_Last_Call("Define_Prop_Sheet"));
}

}  // namespace
