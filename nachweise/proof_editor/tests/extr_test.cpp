// User-defined extreme-value rules: the engine's rows and messages, and the window run by script.
#include "nachweise/proof_editor/extr_generierung.h"
#include "nachweise/proof_editor/tests/proof_fixture.h"
#include "juvlib/txt_readers.h"
#include "platform/zelkwin/zelkwin.h"
#include "itools/tool_progress.h"

namespace {

class Extremierung : public ProofTest {
protected:
    void SetUp() override
    {
        ProofTest::SetUp();
        Types(Type("11 1 1 1 3 1 7 1 1 1 1") + Type("12 1 1 1 3 1 7 1 3 1 1") +
              Type("20 1 1 1 3 1 7 1 2 2 1") +
              Type("331 0x10 1 1 1 1 1 1 32 32 1"));
        Case(10, "G", Action(1, 1, 1, "G"));
        Case(20, "A1", Action(2, 6, 1, "Anprall"));
        Case(30, "A2", Action(3, 6, 1, "Explosion"));
        Case(40, "E", Action(4, 7, 1, "Beben"));
        Case(50, "Q", Action(5, 2, 1, "Nutzlast"));
        Publish_Einwirkungen(0);
    }
    static void Select(std::initializer_list<int> actions)
    {
        UeberlagerungsTabelleSatz& u = UeberlagerungsTabelle;
        for (int32_t i = 0; i < u.einwirkungAnzahl; ++i) u.einwirkungen[i].ausgewaehlt = 0;
        for (int a : actions) Find_Einwirkungs_Zeile(a)->ausgewaehlt = 1;
    }
};

TEST_F(Extremierung, AccidentalActionsChooseTheAccidentalRows)
{
    NachweisKnoten* p = Proof(1, 11);
    Select({1, 2, 3, 5});
    int n = 0;
    LastfallFaktorZeile* rows = Build_Extremierung_Faktor_Rows(0, p, &n, 1, 1, 1, 0);
    ASSERT_EQ(4, n);
    // DIN 1055-100 accidental: ψ1 leading, ψ2 accompanying for the office load (0.5 / 0.3).
    EXPECT_DOUBLE_EQ(0.5, rows[3].psiDom);
    EXPECT_DOUBLE_EQ(0.3, rows[3].psiSub);
    EXPECT_DOUBLE_EQ(1.0, rows[0].gammaSup);  // spec row
    std::free(rows);
    const std::vector<std::string> lines = ZW_Message_Lines();
    ASSERT_EQ(8u, lines.size());
    EXPECT_EQ("eine \"außergewöhnliche Bemessungssituation\"!", lines[1]);
    EXPECT_EQ("Sonderlastfälle", lines[5]);
    // The same quietly.
    ZW_Reset_Layer();
    ExtremierungLeise = 1;
    rows = Build_Extremierung_Faktor_Rows(0, p, &n, 1, 1, 1, 0);
    ExtremierungLeise = 0;
    EXPECT_EQ(4, n);
    EXPECT_TRUE(ZW_Message_Lines().empty());
    std::free(rows);
}

TEST_F(Extremierung, SeismicServiceabilityWarnsOnce)
{
    NachweisKnoten* p = Proof(1, 20);
    Select({1, 4, 5});
    ZW_Clear_Call_Log();
    int n = 0;
    LastfallFaktorZeile* rows = Build_Extremierung_Faktor_Rows(0, p, &n, 2, 2, 2, 0);
    ASSERT_EQ(3, n);
    EXPECT_EQ(1, Warnings());
    EXPECT_EQ("beim Gebrauchstauglichkeitsnachweis", ZW_Message_Lines()[1]);
    // Eurocode frequent: ψ1 / ψ2 of category A, serviceability γ 1.
    EXPECT_DOUBLE_EQ(0.5, rows[2].psiDom);
    EXPECT_DOUBLE_EQ(0.3, rows[2].psiSub);
    EXPECT_DOUBLE_EQ(1.0, rows[2].gammaSup);
    std::free(rows);
    // A bridge rule for a type that is none is refused.
    EXPECT_EQ(nullptr, Build_Extremierung_Faktor_Rows(0, p, &n, 16, 1, 1, 0));
    EXPECT_EQ(0, n);
    // A bridge type takes its rows from the bridge routine, whatever rule was chosen.
    Free_Einwirkungen();
    EinwirkungsKnoten* g = Action(1, 1, 1, "G");
    Bridge_Case(1, 101, g);
    Publish_Einwirkungen(0);
    UeberlagerungsTabelle.lastfaelle[0].ausgewaehlt = 1;
    rows = Build_Extremierung_Faktor_Rows(0, Proof(2, 331), &n, 2, 1, 1, 0);
    ASSERT_EQ(1, n);
    EXPECT_EQ(1, rows[0].id);
    EXPECT_DOUBLE_EQ(KombiGlobaleinstellungen.teilsicherheitsbeiwerte[0][0][0], rows[0].gammaSup);
    std::free(rows);
}

// Screen position of the window's parts: the window is centred on its first opening.
struct Window {
    int x1 = (NPIXEL_X - 592) / 2, y1 = (NPIXEL_Y - 344) / 2;
    // Entry k of the superposition-rule list: a press opens the drop-down list below its 20-pixel
    // box, a press on row k of the opened list picks it.
    void Rule_Entry(int k) const
    {
        ZW_Push_Event(("press " + std::to_string(x1 + 20) + " " + std::to_string(y1 + 55)).c_str());
        ZW_Push_Event(("press " + std::to_string(x1 + 20) + " " +
                       std::to_string(y1 + 45 + 21 + 2 + 16 * k + 8)).c_str());
    }
    std::string First_List_Entry(const char* what) const
    {
        return std::string(what) + " " + std::to_string(x1 + 280 + 8) + " " + std::to_string(y1 + 50 + 8);
    }
};

TEST_F(Extremierung, WindowRunByScript)
{
    NachweisKnoten* p = Proof(1, 12, "Biegung");
    ExtremierungsKnoten* rule = Rule(p, 1, 0, {{1, 1, 1, 1, 1}});
    rule->regel[0] = 1;
    rule->klasse[0] = 1;
    rule->kombination[0] = 1;
    const Window w;
    // "DIN 1072" is not offered (red): the message and the previous rule; then the first action
    // (selected from the rule's rows) is clicked off, the office load stays off; generate.
    w.Rule_Entry(4);
    ZW_Push_Event("key enter");
    ZW_Push_Event(w.First_List_Entry("press").c_str());
    ZW_Push_Event(w.First_List_Entry("release").c_str());
    ZW_Push_Event("button 32");
    EXPECT_EQ(0, Edit_Extremierung_Generierung(p, rule));
    EXPECT_EQ(0, ZW_Queued_Events());
    EXPECT_EQ(1, rule->regel[0]);
    EXPECT_EQ(0, rule->zeilenAnzahl) << "nothing selected after the click";

    // Eurocode chosen in the list, "Standard" selects every action but the accidental and seismic
    // ones, and the rule's words are stored from the lists (Standard brings back the rule's).
    w.Rule_Entry(1);
    ZW_Push_Event("button 20");
    ZW_Push_Event("button 32");
    Edit_Extremierung_Generierung(p, rule);
    EXPECT_EQ(1, rule->regel[0]) << "Standard restores the stored rule";
    ASSERT_EQ(2, rule->zeilenAnzahl);
    EXPECT_EQ(1, rule->zeilen[0].id);
    EXPECT_EQ(5, rule->zeilen[1].id);

    w.Rule_Entry(1);
    ZW_Push_Event("button 32");
    Edit_Extremierung_Generierung(p, rule);
    EXPECT_EQ(2, rule->regel[0]);
    // Cancel leaves the rule.
    w.Rule_Entry(0);
    ZW_Push_Event("button 30");
    Edit_Extremierung_Generierung(p, rule);
    EXPECT_EQ(2, rule->regel[0]);
}

TEST_F(Extremierung, RedEntriesShowTheMessage)
{
    NachweisKnoten* p = Proof(1, 11, "Biegung");
    ExtremierungsKnoten* rule = Rule(p, 1, 0, {});
    rule->regel[0] = 1;
    const Window w;
    w.Rule_Entry(5);
    ZW_Push_Event("key enter");
    ZW_Push_Event("button 30");
    Edit_Extremierung_Generierung(p, rule);
    const std::vector<std::string> lines = ZW_Message_Lines();
    ASSERT_EQ(4u, lines.size());
    EXPECT_EQ("Rot dargestellte Listenelemente", lines[0]);
    EXPECT_EQ("Biegung", lines[2]);
}

}  // namespace
