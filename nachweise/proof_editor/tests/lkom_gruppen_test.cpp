// The generation round trip of the load and proof model: one generation rule's collectives in the
// collective-list text form.
#include <cstdio>
#include <string>

#include "nachweise/proof_editor/lkom_gruppen.h"
#include "nachweise/proof_editor/tests/proof_fixture.h"

namespace {

class Gruppen : public ProofTest {
protected:
    void SetUp() override
    {
        ProofTest::SetUp();
        Types(Type("20 1 1 1 1 1 1 1 2 2 1"));
        Case(10, "L10", Action(1, 1, 1, "G"));
        Case(20, "L20", Action(2, 2, 1, "Q"));
        Publish_Einwirkungen(0);
    }
    static std::string Generated(int proof, int rule, int* n)
    {
        FILE* fp = std::tmpfile();
        *n = Write_Lkom_Generierungsvorschrift(proof, rule, fp);
        std::rewind(fp);
        std::string out;
        int c;
        while ((c = std::fgetc(fp)) != EOF) out += static_cast<char>(c);
        std::fclose(fp);
        return out;
    }
};

TEST_F(Gruppen, RuleByPositionWritesItsCollectives)
{
    Proof(1, 20);
    NachweisKnoten* p = Proof(2, 20);
    // Characteristic rule with user-defined factors γ sup 2, γ inf 0: each non-empty subset of the
    // two load cases once, 2² - 1 = 3 collectives.
    Load_Generierungsvorschrift(nullptr);
    LkomNachweisIndex = 1;
    Case_Factors(2.0, 0.0);
    LkomEinstellungen[LKOM_REGEL] = 3;
    ASSERT_NE(nullptr, Save_Generierungsvorschrift(p, nullptr));
    int n = 0;
    const std::string text = Generated(1, 0, &n);
    EXPECT_EQ(3, n);
    EXPECT_EQ(0u, text.find(" 3 /\n"));
    EXPECT_NE(std::string::npos, text.find("'Lastkollektiv Auto #3"));
    EXPECT_EQ(0, GenerierungsNachweis.lastkollektivAnzahl) << "the scratch proof is emptied";
    // Positions that name nothing, and a null file.
    const int missing[][2] = {{0, 0}, {1, 1}, {2, 0}, {-1, 0}, {1, -1}};
    for (const auto& m : missing) {
        EXPECT_EQ("", Generated(m[0], m[1], &n));
        EXPECT_EQ(0, n);
    }
    EXPECT_EQ(0, Write_Lkom_Generierungsvorschrift(1, 0, nullptr));
}

}  // namespace
