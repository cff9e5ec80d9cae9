// The result engine's reader on the proof block that the proof editor writes into the calculation
// input: a proof with its rule, a collective and a generation rule comes back with its
// extremization and the generated collectives.
#include <string>

#include "nachweise/proof_editor/tests/proof_fixture.h"
#include "dozuriro/extraction/dz_calcinput.h"
#include "dozuriro/model/loadcase.h"
#include "dozuriro/model/loadnchw.h"
#include "nachweise/proof_editor/nchw_eingabe.h"

namespace {

// A run record without value sources.
NachweisGruppe g_set = {3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
int32_t g_members[1] = {1};
ErgebnisQuellen g_sources = {16, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
NachweisGruppenLauf g_run = {{1, nullptr, 1}, g_members, nullptr, &g_sources, &g_set, nullptr, 0, nullptr};
NachweisGruppenLauf* Run_Of(int32_t) { return &g_run; }
ObjDataOps* Group_Type(int32_t) { return Get_Default_Gruppe_TypeOps(); }

class NachweisBlock : public ProofTest {
protected:
    void SetUp() override
    {
        ProofTest::SetUp();
        Types(Type("20 1 1 1 1 1 1 1 2 2 1", "  3 L 0 # 0 \xAE" "a\xAF\n  5 L 0 # 0 \xAE" "b\xAF\n",
                   "1\n 2 0 \xAEObjekte\xAF"));
        // Actions 1 permanent, 2 accidental, 3 seismic with load cases 10, 20, 30.
        Case(10, "L10", Action(1, 1, 1, "G"));
        Case(20, "L20", Action(2, 6, 1, "A"));
        Case(30, "L30", Action(3, 7, 1, "E"));
        Publish_Einwirkungen(0);
    }
};

TEST_F(NachweisBlock, TheResultEngineReadsTheBlock)
{
    NachweisKnoten* p = Proof(4, 20, "Bruch");
    Rule(p, 1, 0, {{1, 1, 1, 1.35, 1}, {2, 1, 1, 1, 1}});
    Collective(p, 2, {{10, 0, 1, 1.35, 1.35}});
    Load_Generierungsvorschrift(nullptr);
    Case_Factors(1.0, 0.0);
    LkomEinstellungen[LKOM_REGEL] = 3;
    ASSERT_NE(nullptr, Save_Generierungsvorschrift(p, nullptr));
    File block(std::tmpfile());
    ASSERT_EQ(1, Write_Nachweise_Calc_Input(block.get(), 1, 1, nullptr));
    const std::string text = std::string("EINWIRK\n 3 /\n 1 0 0 0 'G' /\n 2 5 0 0 'A' /\n"
                                         " 3 6 0 0 'E' /\nLOADCASES\n 3 /\n 10 0 1 0 'L10' /\n"
                                         " 20 0 2 0 'L20' /\n 30 0 3 0 'L30' /\n") +
                             All_Of(block.get());
    File fp(Stream_Of(text));
    Einwirkungsbaum* tree = nullptr;
    ASSERT_EQ(1, Read_Einwirkungsbaum_Input(fp.get(), &tree));
    const NachweisOpsFactory factory = {nullptr, nullptr, Group_Type};
    const NachweisOpsFactory* previous = Set_Nachweis_OpsFactory(&factory);
    Nachweisliste* list = nullptr;
    const int read = Read_Nachweise_Input(fp.get(), tree, &list, Run_Of, nullptr, 2, 0);
    Set_Nachweis_OpsFactory(previous);
    ASSERT_EQ(1, read);
    ASSERT_EQ(1, Count_Nachweisliste(list));
    Nachweis* n = Get_Nachweis(list, 0);
    EXPECT_EQ(4, n->header.id);
    EXPECT_EQ(20, n->typeCode);
    ASSERT_EQ(1, Count_Extremierungen(n));
    EXPECT_EQ(2, Count_Extremierung_Eintraege(Get_Extremierung(n, 0)));
    ASSERT_EQ(1, Count_Lastkollektive(n));
    ASSERT_EQ(1, Count_LastkollektivGruppen(n));
    // Seven collectives of the three load cases (every non-empty subset, factor 1 each).
    EXPECT_EQ(7, Count_Gruppe_Lastkollektive(Get_LastkollektivGruppe(n, 0)));
    Free_Nachweis_Daten_All(list);
    Free_Nachweisliste(list);
    Free_Einwirkungsbaum(tree);
}

}  // namespace
