// The proof editor with the object selection of the bridge options registered as at start-up: the
// calculation input writes a proof's chosen objects as the selection re-applies them to the
// kind's objects of the lists.
#include <cstdlib>
#include <string>

#include "bridge/options/br_objektauswahl.h"
#include "nachweise/proof_editor/nchw_eingabe.h"
#include "nachweise/proof_editor/tests/proof_fixture.h"

namespace {

class NachweisObjekte : public ProofTest {
protected:
    void SetUp() override
    {
        ProofTest::SetUp();
        Types(Type("20 1 1 1 1 1 1 1 2 2 1", "", "1\n 2 0 \xAEObjekte\xAF"));
        Case(10, "L10", Action(1, 1, 1, "G"));
        Publish_Einwirkungen(0);
    }
    void TearDown() override
    {
        for (int k = 0; k < NACHWEIS_OBJEKT_ARTEN; ++k) Init_Objekt_Liste(k, 0);
        ProofTest::TearDown();
    }
};

TEST_F(NachweisObjekte, ChosenObjectsAreWrittenAsTheListsReApplyThem)
{
    NachweisKnoten* p = Proof(7, 20, "Spannung's\x01");
    p->objektmodus[0] = 2;
    p->objekte[0] = static_cast<ObjektAuswahl*>(std::calloc(4, sizeof(ObjektAuswahl)));
    p->objekte[0][0] = 3, p->objekte[0][1] = 5, p->objekte[0][2] = 99, p->objekte[0][3] = 9;
    Collective(p, 3, {{10, 0, 1, 1.35, 1.35}});
    ExtremierungenSchreiben = 0;
    // The selection is re-applied to the kind's objects before writing: in the lists' order, 99
    // (no object of the kind) dropped.
    Init_Objekt_Liste(2, 2);
    Add_Objekt_to_Liste(2, 9, "b");
    Add_Objekt_to_Liste(2, 5, "a");
    File fp(std::tmpfile());
    ASSERT_EQ(1, Write_Nachweise_Calc_Input(fp.get(), 1, 1, nullptr));
    const std::string block = All_Of(fp.get());
    EXPECT_NE(std::string::npos, block.find(" 7 20 0 1 2 '"));
    EXPECT_NE(std::string::npos, block.find("    9 2 /\n    5 2 /\n 0 /\n"));
    EXPECT_EQ(std::string::npos, block.find("'Regel"));
}

}  // namespace
