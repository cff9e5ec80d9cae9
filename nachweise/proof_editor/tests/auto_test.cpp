// Forming the standard rows again: automatic Eurocode rules, standard rules, generation rules.
#include "nachweise/proof_editor/nchw_auto.h"
#include "nachweise/proof_editor/tests/proof_fixture.h"
#include "juvlib/txt_readers.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

class Automatic : public ProofTest {
protected:
    void SetUp() override
    {
        ProofTest::SetUp();
        Types(Type("20 1 1 1 1 1 1 1 2 2 1") + Type("224 4 1 1 1 1 1 1 2 2 1") +
              Type("11 1 1 1 1 1 0 0 1 1 1"));
        NachweisEditorOptionen = 31 | 0x20;
        Case(10, "G", Action(1, 1, 1, "G"));
        Case(20, "S", Action(2, 2, 7, "Schnee"));
    }
    static std::vector<std::string> Names(const NachweisKnoten* p)
    {
        std::vector<std::string> out;
        for (const ExtremierungsKnoten* e = p->extremierungErste; e; e = e->nachfolger)
            out.push_back(Get_Trimmed_Copy(e->name) + std::string("/") + std::to_string(e->nummer));
        return out;
    }
};

TEST_F(Automatic, OnlyTheSituationsThatApply)
{
    Publish_Einwirkungen(0);
    NachweisKnoten* p = Proof(1, 20);
    Rule(p, 7, 0, {{1, 1, 1, 1, 1}})->faktormodus = 0;  // user-defined
    AllgemeineNachweiseinstellungen.AutomatischeExtremierungen = 1 | 2;
    ASSERT_EQ(1, Uses_Automatische_Extremierungen(p));
    EXPECT_EQ(1, Update_Nachweis_Faktoren());
    // No accidental action: only the persistent and transient rule, first, then the user's.
    EXPECT_EQ((std::vector<std::string>{"automatisch (suv Bs)/1", "Regel/2"}), Names(p));
    const ExtremierungsKnoten* suv = p->extremierungErste;
    EXPECT_EQ(1, suv->automatikart);
    EXPECT_EQ(1, suv->faktormodus);
    EXPECT_EQ(2, suv->regel[0]);
    EXPECT_EQ(2, suv->zeilenAnzahl);
    EXPECT_DOUBLE_EQ(1.35, suv->zeilen[0].gammaSup);  // Eurocode γ_G
    // A proof of type 224 never gets them.
    EXPECT_EQ(0, Uses_Automatische_Extremierungen(Proof(2, 224)));
    NachweisEditorOptionen = 31;
    EXPECT_EQ(0, Uses_Automatische_Extremierungen(p));
}

TEST_F(Automatic, AllFourSituationsInTheirOrder)
{
    Case(30, "A", Action(3, 6, 1, "Anprall"));
    Case(40, "E", Action(4, 7, 1, "Beben"));
    Publish_Einwirkungen(0);
    NachweisKnoten* p = Proof(1, 20);
    AllgemeineNachweiseinstellungen.AutomatischeExtremierungen = 15;
    Build_Automatische_Extremierungen(p);
    EXPECT_EQ((std::vector<std::string>{"automatisch (suv Bs)/1", "automatisch (ag Bs)/2",
                                        "automatisch (NdT)/3", "automatisch (Erdbeben)/4"}),
              Names(p));
    // The plain: the snow action takes (1, 1, 2.3, 0); accidental actions do not enter.
    const ExtremierungsKnoten* plain = p->extremierungErste->nachfolger->nachfolger;
    bool snow = false;
    for (int i = 0; i < plain->zeilenAnzahl; ++i) {
        const LastfallFaktorZeile& r = plain->zeilen[i];
        EXPECT_NE(3, r.id);
        if (r.id != 2) continue;
        snow = true;
        EXPECT_EQ(1.0, r.psiDom);
        EXPECT_EQ(1.0, r.psiSub);
        EXPECT_EQ(2.3, r.gammaSup);
        EXPECT_EQ(0.0, r.gammaInf);
    }
    EXPECT_TRUE(snow);
    EXPECT_TRUE(ZW_Message_Lines().empty()) << "the generator stays quiet";
    EXPECT_EQ(0, ExtremierungLeise);
}

TEST_F(Automatic, StandardRulesFollowTheStoreAndGenerationRulesCountAsChanged)
{
    NachweisKnoten* p = Proof(1, 11);
    ExtremierungsKnoten* standard = Rule(p, 1, 0, {});
    standard->faktormodus = 1;
    ExtremierungsKnoten* own = Rule(p, 2, 0, {{9, 1, 1, 9, 9}});
    EXPECT_EQ(0, Update_Nachweis_Faktoren()) << "no load cases: nothing happens";
    Publish_Einwirkungen(0);
    EXPECT_EQ(1, Update_Nachweis_Faktoren());
    EXPECT_EQ(2, standard->zeilenAnzahl);
    EXPECT_EQ(1, standard->regel[0]);
    EXPECT_EQ(1, standard->regel[1]);
    EXPECT_DOUBLE_EQ(9.0, own->zeilen[0].gammaSup) << "a user-defined rule keeps its rows";
    EXPECT_EQ(0, Update_Nachweis_Faktoren()) << "the same rows again";
    NachweisWerte.DIN1045_gamma_sup1_linear_norm[0] = 1.4;
    EXPECT_EQ(1, Update_Nachweis_Faktoren());
    // A generation rule is formed again every time.
    Create_Standard_Generierungsvorschrift(p);
    EXPECT_EQ(1, Update_Nachweis_Faktoren());
    EXPECT_EQ(1, Refresh_Nachweise());
    // Snow leads and must act unfavourably (the standard rule's default); G either way: two.
    EXPECT_EQ(2, p->generierungErste->kollektivAnzahl);
}

TEST_F(Automatic, RenumberingChosenObjects)
{
    NachweisKnoten* p = Proof(1, 11);
    p->objektmodus[1] = 2;
    p->objekte[1] = static_cast<ObjektAuswahl*>(std::calloc(4, sizeof(ObjektAuswahl)));
    p->objekte[1][0] = 3, p->objekte[1][1] = 1, p->objekte[1][2] = 2, p->objekte[1][3] = 3;
    Renumber_Nachweis_Objekte(1, 2, 0, -1);
    Renumber_Nachweis_Objekte(2, 3, 0, -1);
    Renumber_Nachweis_Objekte(0, 0, 1, -1);
    EXPECT_EQ(2, p->objekte[1][1]);
    EXPECT_EQ(3, p->objekte[1][2]);
    EXPECT_EQ(3, p->objekte[1][3]);
}

}  // namespace
