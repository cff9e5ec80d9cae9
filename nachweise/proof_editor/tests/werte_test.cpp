// The factor store: "nachweis.val", the automatic factor rows of a proof type, the annex's choice
// of the leading ψ, the annex's building rows and the lookups of the timber proofs.
#include <cstring>
#include <string>

#include "nad/nad_ec0.h"
#include "nad/nad_ec1.h"
#include "nad/nad_registry.h"
#include "nachweise/proof_editor/tests/proof_fixture.h"

namespace {

using Werte = ProofTest;

// Action numbers: 1 permanent, 2 snow, 3 accidental (kled 2), 4 roofs, 5 office (category A),
// 6 wind.
void Actions()
{
    EditorTest::Action(1, 1, 1, "G");
    EditorTest::Action(2, 2, 7, "Schnee");
    EinwirkungsKnoten* a = EditorTest::Action(3, 6, 1, "Anprall");
    a->kled = 2;
    EditorTest::Action(4, 2, 6, "Dach");
    EditorTest::Action(5, 2, 1, "Buero");
    EditorTest::Action(6, 2, 8, "Wind");
    Publish_Einwirkungen(0);
}

const LastfallFaktorZeile* Row_Of(const LastfallFaktorZeile* rows, int n, int id)
{
    for (int i = 0; i < n; ++i)
        if (rows[i].id == id) return &rows[i];
    return nullptr;
}

TEST_F(Werte, NachweisValReplacesOnlyValidLines)
{
    const char* psi0 = "DIN1045_psi_0: 0.1 0.2 0.3 0.4 0.5 0.6 0.7 0.8 0.9 1.0 1.1\n";
    dir.Put("nachweis.val", psi0);
    Read_Nachweis_Val();
    NachweisWerteSatz expected = NachweisWerteStandard;
    for (int i = 0; i < 11; ++i) expected.DIN1045_psi_0[i] = 0.1 * (i + 1);
    for (int i = 0; i < 11; ++i) EXPECT_NEAR(expected.DIN1045_psi_0[i], NachweisWerte.DIN1045_psi_0[i], 1e-12);
    std::memcpy(expected.DIN1045_psi_0, NachweisWerte.DIN1045_psi_0, sizeof expected.DIN1045_psi_0);
    EXPECT_EQ(0, std::memcmp(&expected, &NachweisWerte, sizeof expected)) << "only that row changes";

    // Two numbers only: the message names the keyword and the row stays.
    NachweisWerte = NachweisWerteStandard;
    dir.Put("nachweis.val", "DIN1045_psi_0: 0.1 0.2\n");
    testing::internal::CaptureStdout();
    Read_Nachweis_Val();
    EXPECT_EQ("Formatfehler in NACHWEIS.VAL bei Steuerwort DIN1045_psi_0:\n",
              testing::internal::GetCapturedStdout());
    EXPECT_EQ(0, std::memcmp(&NachweisWerteStandard, &NachweisWerte, sizeof NachweisWerte));

    // Leading blank and other letter case are comments; the last valid line wins.
    dir.Put("nachweis.val",
            " DIN1045_psi_0: 9 9 9 9 9 9 9 9 9 9 9\n"
            "din1045_psi_0: 9 9 9 9 9 9 9 9 9 9 9\n"
            "Eurocode_gamma_sup1_norm: 1 2 3 4 5 6\n"
            "Eurocode_gamma_sup1_norm: 1.5 1.5 1.5 1.5 1.5 1.5 Rest\n");
    Read_Nachweis_Val();
    EXPECT_EQ(0.7, NachweisWerte.DIN1045_psi_0[0]);
    EXPECT_EQ(1.5, NachweisWerte.Eurocode_gamma_sup1_norm[0]);

    // Another file name; a missing file changes nothing.
    EXPECT_EQ(1, Set_Nachweis_Val_Name("andere.val"));
    EXPECT_EQ(0, Set_Nachweis_Val_Name(std::string(64, 'x').c_str()));
    EXPECT_STREQ("andere.val", Get_Nachweis_Val_Name());
    NachweisWerte = NachweisWerteStandard;
    Read_Nachweis_Val();
    EXPECT_EQ(0, std::memcmp(&NachweisWerteStandard, &NachweisWerte, sizeof NachweisWerte));
}

// A line longer than any read buffer is one line: its tail is no line of its own. A factor that
// is no finite number is refused with the line named, and the row keeps its values.
TEST_F(Werte, NachweisValReadsWholeLinesAndRefusesNonFiniteFactors)
{
    // 400 characters of comment, then a keyword where a 298-byte buffer would begin its tail.
    std::string longLine(400, 'x');
    longLine.replace(298, 48, "gamma_sup_gebrauch_allways: 9 9 9 9 9 9         ");
    dir.Put("nachweis.val", (longLine + "\n").c_str());
    Read_Nachweis_Val();
    EXPECT_EQ(0, std::memcmp(&NachweisWerteStandard, &NachweisWerte, sizeof NachweisWerte))
        << "the tail of a long comment line is no keyword line";

    // A keyword line with a long tail of blanks is read as a whole.
    dir.Put("nachweis.val", ("Eurocode_psi_0:" + std::string(300, ' ') +
                             "0.1 0.2 0.3 0.4 0.5 0.6 0.7 0.8 0.9 1.0 1.1\n")
                                .c_str());
    Read_Nachweis_Val();
    EXPECT_EQ(0.1, NachweisWerte.Eurocode_psi_0[0]);
    EXPECT_EQ(1.1, NachweisWerte.Eurocode_psi_0[10]);

    const struct {
        const char* wert;
    } kFaelle[] = {{"nan"}, {"inf"}, {"-inf"}, {"1e999"}};
    for (const auto& f : kFaelle) {
        NachweisWerte = NachweisWerteStandard;
        const std::string text = std::string("Kommentar\nDIN1045_psi_0: 0.1 ") + f.wert +
                                 " 0.3 0.4 0.5 0.6 0.7 0.8 0.9 1.0 1.1\n";
        dir.Put("nachweis.val", text.c_str());
        testing::internal::CaptureStdout();
        Read_Nachweis_Val();
        EXPECT_EQ("Formatfehler in NACHWEIS.VAL, Zeile 2, Steuerwort DIN1045_psi_0: der 2. Wert "
                  "ist keine endliche Zahl\n",
                  testing::internal::GetCapturedStdout())
            << f.wert;
        EXPECT_EQ(0, std::memcmp(&NachweisWerteStandard, &NachweisWerte, sizeof NachweisWerte))
            << f.wert << ": the row keeps its values";
    }
}

TEST_F(Werte, RowsOfTheProofTypesDefaultRule)
{
    Types(Type("10 1 1 1 2 2 2 2 1 1 1") +   // DIN 1055-100, serviceability, frequent
          Type("11 1 1 1 1 1 1 1 1 1 1") +   // DIN 1055-100, ultimate
          Type("30 1 1 1 1 1 1 1 8 8 1") +   // characteristic
          Type("12 1 0 1 1 1 1 1 1 1 1"));   // no extreme-value rules
    Actions();
    NachweisKnoten* frequent = Proof(1, 10);
    int n = 0, rule = -7, basis = -7, kind = -7, comb = -7;
    LastfallFaktorZeile* rows = Build_Nachweis_Faktor_Rows(frequent, &n, &rule, &basis, &kind, &comb);
    EXPECT_EQ(1, rule);
    EXPECT_EQ(0, basis);
    EXPECT_EQ(2, kind);
    EXPECT_EQ(2, comb);
    // Frequent snow below 1000 m: ψ1 0.2, ψ2 0 (DIN 1055-100 rows, column 6).
    const LastfallFaktorZeile* snow = Row_Of(rows, n, 2);
    ASSERT_NE(nullptr, snow);
    EXPECT_DOUBLE_EQ(0.2, snow->psiDom);
    EXPECT_DOUBLE_EQ(0.0, snow->psiSub);
    EXPECT_EQ(nullptr, Row_Of(rows, n, 3)) << "accidental actions stay out";
    EXPECT_EQ(nullptr, Row_Of(rows, n, 4)) << "roofs: both psi 0 in a frequent rule";
    const LastfallFaktorZeile* g = Row_Of(rows, n, 1);
    ASSERT_NE(nullptr, g);
    EXPECT_EQ(1.0, g->psiDom);
    EXPECT_EQ(1.0, g->psiSub);
    std::free(rows);
    // Above 1000 m the snow rows: 0.5 and 0.2.
    UeberNN1000m = 1;
    rows = Build_Nachweis_Faktor_Rows(frequent, &n, &rule, &basis, &kind, &comb);
    snow = Row_Of(rows, n, 2);
    ASSERT_NE(nullptr, snow);
    EXPECT_DOUBLE_EQ(0.5, snow->psiDom);
    EXPECT_DOUBLE_EQ(0.2, snow->psiSub);
    std::free(rows);
    UeberNN1000m = 0;

    // Ultimate: the roof stays (ψ 1 leading, 0 accompanying); γ of the chosen γ_G pair.
    rows = Build_Nachweis_Faktor_Rows(Proof(2, 11), &n, &rule, &basis, &kind, &comb);
    const LastfallFaktorZeile* roof = Row_Of(rows, n, 4);
    ASSERT_NE(nullptr, roof);
    EXPECT_EQ(1.0, roof->psiDom);
    EXPECT_EQ(0.0, roof->psiSub);
    EXPECT_EQ(1.35, Row_Of(rows, n, 1)->gammaSup);
    std::free(rows);
    AllgemeineNachweiseinstellungen.gammaGWahl = 2;
    rows = Build_Nachweis_Faktor_Rows(Proof(3, 11), &n, &rule, &basis, &kind, &comb);
    EXPECT_EQ(1.1, Row_Of(rows, n, 1)->gammaSup);
    EXPECT_EQ(0.9, Row_Of(rows, n, 1)->gammaInf);
    std::free(rows);

    // Characteristic: the accidental action enters with γ column 5 (1 / 0).
    rows = Build_Nachweis_Faktor_Rows(Proof(4, 30), &n, &rule, &basis, &kind, &comb);
    const LastfallFaktorZeile* accidental = Row_Of(rows, n, 3);
    ASSERT_NE(nullptr, accidental);
    EXPECT_EQ(1.0, accidental->gammaSup);
    EXPECT_EQ(0.0, accidental->gammaInf);
    std::free(rows);

    // Without extreme-value rules: no rows, the outputs stay.
    rule = -7;
    EXPECT_EQ(nullptr, Build_Nachweis_Faktor_Rows(Proof(5, 12), &n, &rule, &basis, &kind, &comb));
    EXPECT_EQ(0, n);
    EXPECT_EQ(-7, rule);
}

TEST_F(Werte, AnnexChoiceOfTheLeadingPsiAndTheComparison)
{
    Types(Type("81 1 1 1 1 1 1 1 2 2 1"));
    Actions();
    NadWuslTabellen* ec1 = Get_NAD_EC1();
    const int32_t saved1 = ec1->option1, saved2 = ec1->option2;
    ec1->option1 = 2;  // actions other than wind
    ec1->option2 = 0;  // wind
    int n = 0;
    LastfallFaktorZeile* rows = Build_Nachweis_Faktor_Rows(Proof(1, 81), &n, nullptr, nullptr, nullptr, nullptr);
    ec1->option1 = saved1;
    ec1->option2 = saved2;
    // Category A office: ψ1 0.5, ψ2 0.3 of the Eurocode rows; the choice makes both 0.3.
    const LastfallFaktorZeile* office = Row_Of(rows, n, 5);
    ASSERT_NE(nullptr, office);
    EXPECT_DOUBLE_EQ(0.3, office->psiDom);
    EXPECT_DOUBLE_EQ(0.3, office->psiSub);
    // Wind keeps ψ1 0.2 leading (its own switch is not 2); ψ2 is 0.
    const LastfallFaktorZeile* wind = Row_Of(rows, n, 6);
    ASSERT_NE(nullptr, wind);
    EXPECT_DOUBLE_EQ(0.2, wind->psiDom);

    EXPECT_EQ(0, Compare_Faktor_Rows(rows, n, rows, n));
    EXPECT_EQ(1, Compare_Faktor_Rows(rows, n, rows, n - 1));
    LastfallFaktorZeile copy[16];
    std::memcpy(copy, rows, sizeof(LastfallFaktorZeile) * n);
    copy[0].gammaInf += 0.01;
    EXPECT_EQ(1, Compare_Faktor_Rows(rows, n, copy, n));
    std::free(rows);
}

// The building part of the annex's Eurocode 0 block becomes the proof factors' Eurocode rows.
TEST(WerteNAD, ApplyWritesTheBuildingRows)
{
    NadLastfaktoren* b = Get_NAD_EC0();
    ASSERT_NE(nullptr, b);
    const NadLastfaktoren saved = *b;
    // Distinct γsup and γinf of the accidental and seismic actions.
    b->slot[NAD_EC0_Hochbau_Gamma(1, 5)] = 1.05;
    b->slot[NAD_EC0_Hochbau_Gamma(1, 5) + 1] = 0.95;
    b->slot[NAD_EC0_Hochbau_Gamma(2, 6)] = 1.2;
    b->slot[NAD_EC0_Hochbau_Gamma(2, 6) + 1] = 0.8;
    b->slot[NAD_EC0_Hochbau_Gamma(3, 2) + 1] = 0.4;
    UeberNN1000m = 0;
    Apply_NAD_Lastfaktoren();
    const NachweisWerteSatz& w = NachweisWerte;
    EXPECT_DOUBLE_EQ(0.50, w.Eurocode_psi_0[6]);  // snow up to 1000 m
    UeberNN1000m = 1;
    EXPECT_EQ(0, Apply_NAD_Lastfaktoren());  // no rule page shown: nothing drawn again
    UeberNN1000m = 0;
    EXPECT_DOUBLE_EQ(0.70, w.Eurocode_psi_0[6]);  // snow above 1000 m
    EXPECT_DOUBLE_EQ(0.50, w.Eurocode_psi_1[6]);
    EXPECT_DOUBLE_EQ(0.50, w.Eurocode_psi_2_erdbeben[6]);
    // Entries 0 to 5 from categories 0 to 5, 7 to 10 from 8 to 11.
    EXPECT_DOUBLE_EQ(1.00, w.Eurocode_psi_0[2]);
    EXPECT_DOUBLE_EQ(0.60, w.Eurocode_psi_0[7]);
    EXPECT_DOUBLE_EQ(0.50, w.Eurocode_psi_2[10]);
    EXPECT_DOUBLE_EQ(1.00, w.Eurocode_psi_2[9]);
    const double sup_norm[6] = {1.35, 1.50, 1.35, 1.00, 1.00, 0};
    const double inf_norm[6] = {1.00, 0, 0, 0, 1.00, 0};
    for (int i = 0; i < 6; ++i) {
        EXPECT_DOUBLE_EQ(sup_norm[i], w.Eurocode_gamma_sup1_norm[i]) << i;
        EXPECT_DOUBLE_EQ(inf_norm[i], w.Eurocode_gamma_inf1_norm[i]) << i;
    }
    // The inf rows of situations 1 and 2 take γsup of the accidental or seismic action.
    EXPECT_DOUBLE_EQ(1.05, w.Eurocode_gamma_sup1_spec[5]);
    EXPECT_DOUBLE_EQ(1.05, w.Eurocode_gamma_inf1_spec[5]);
    EXPECT_DOUBLE_EQ(1.2, w.Eurocode_gamma_sup1_erdbeben[5]);
    EXPECT_DOUBLE_EQ(1.2, w.Eurocode_gamma_inf1_erdbeben[5]);
    EXPECT_DOUBLE_EQ(0.0, w.Eurocode_gamma_inf1_gebrauch[5]);
    EXPECT_DOUBLE_EQ(0.4, w.Eurocode_gamma_inf1_gebrauch[2]);
    *b = saved;
}

TEST_F(Werte, TimberLookups)
{
    Actions();
    Action(7, 4, 9, "Temperatur");  // restraint of category 8
    Action(8, 4, 6, "Zwang");       // restraint of category 5
    Publish_Einwirkungen(0);
    EXPECT_EQ(0.0, Get_Psi2_DIN1055(Find_Einwirkungs_Zeile(2)));  // snow below 1000 m
    UeberNN1000m = 1;
    EXPECT_DOUBLE_EQ(0.2, Get_Psi2_DIN1055(Find_Einwirkungs_Zeile(2)));
    UeberNN1000m = 0;
    EXPECT_DOUBLE_EQ(0.0, Get_Psi2_DIN1055(Find_Einwirkungs_Zeile(7)));
    EXPECT_EQ(1.0, Get_Psi2_DIN1055(Find_Einwirkungs_Zeile(8)));
    EXPECT_EQ(1.0, Get_Psi2_DIN1055(Find_Einwirkungs_Zeile(1)));
    EXPECT_EQ(1.0, Get_Psi2_DIN1055(nullptr));
    EXPECT_DOUBLE_EQ(0.3, Get_Psi2_Eurocode(Find_Einwirkungs_Zeile(5)));
    EXPECT_DOUBLE_EQ(0.5, Get_Psi1_Eurocode(Find_Einwirkungs_Zeile(5)));

    // The accidental action's class 2 gives k_mod 0.8.
    NachweisKnoten proof = {};
    ExtremierungsKnoten rule = {};
    LastfallFaktorZeile rows[2] = {{1, 1, 1, 1, 1}, {3, 1, 1, 1, 1}};
    rule.zeilen = rows;
    rule.zeilenAnzahl = 2;
    rule.owner = &proof;
    ASSERT_EQ(1, Find_Sonderlast_Kmod(&rule));
    EXPECT_DOUBLE_EQ(0.8, SonderlastKmod);
    EXPECT_EQ(3, SonderlastEinwirkung->nummer);
    EXPECT_EQ(0, Find_Erdbeben_Kmod(&rule));
    EXPECT_EQ(0, Find_Sonderlast_Kmod(nullptr));
}

}  // namespace
