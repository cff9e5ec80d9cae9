// Load-collective tables from the code: the factor rows chosen per rule, the rows built from them,
// the accidental messages, the accidental and seismic tests, and the sheet run by script.
#include <cstdlib>

#include "nachweise/proof_editor/lkom_regel.h"
#include "nachweise/proof_editor/tests/proof_fixture.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

class Regeltabelle : public ProofTest {
protected:
    void SetUp() override
    {
        ProofTest::SetUp();
        // Type 11 DIN 1055-100, 1 characteristic (factor 1.5), 43 fatigue, 12 nonlinear.
        Types(Type("11 1 1 1 3 1 7 0 0x3f 1 1") + Type("1 1 1 1 3 1 7 0 8 8 1", "", "0", "1.5") +
              Type("12 1 1 1 3 1 7 0 3 1 2") + Type("13 1 1 0 3 1 7 0 3 1 1"));
        EinwirkungsKnoten* g = Action(1, 1, 1, "G");
        EinwirkungsKnoten* q = Action(2, 2, 1, "Nutzlast");  // category 0
        EinwirkungsKnoten* z = Action(3, 4, 1, "Zwang");
        EinwirkungsKnoten* a = Action(4, 6, 1, "Anprall");
        Case(1, "G", g);
        Case(2, "Q", q);
        Case(3, "Z", z);
        Case(4, "A1", a);
        Case(5, "A2", a);
        Publish_Einwirkungen(0);
    }
    static void Select(std::initializer_list<int> cases, int g_unfavourable = 1)
    {
        UeberlagerungsTabelleSatz& u = UeberlagerungsTabelle;
        for (int32_t i = 0; i < u.lastfallAnzahl; ++i) u.lastfaelle[i].ausgewaehlt = 0;
        for (int c : cases) Find_Lastfall_Zeile(c)->ausgewaehlt = 1;
        Find_Lastfall_Zeile(1)->aktiv = g_unfavourable;
    }
    static int Index_Q() { return Find_Einwirkungs_Zeile(2)->index; }
    static void Imperfection(int number, const char* name)
    {
        ImperfektionsKnoten* m = Create_ImperfektionsKnoten();
        m->id = number;
        m->nummer = number;
        m->typ = 1;
        Set_Stored_Name(m->bezeichnung, EINWIRKUNG_NAME_LAENGE, name);
    }
};

struct Erwartung {
    const char* what;
    int typ, rule, kind, comb, choice;
    bool q_leads;  // leading value: the variable action's row (else 0 / the first row)
    int favourable;
    int id;
    double gamma, psi;
    int wert2;
};

TEST_F(Regeltabelle, FactorRowsPerRule)
{
    const int lead = Index_Q();
    const Erwartung cases[] = {
        // DIN 1055-100 ultimate, γ_G pair 1.00 / 1.35: G unfavourable γ 1.35 ψ 1.
        {"G unfavourable", 11, 1, 1, 1, 0, true, 1, 1, 1.35, 1.0, 1},
        {"G favourable", 11, 1, 1, 1, 0, true, 0, 1, 1.0, 1.0, 0},
        // Category 0 leading: ψ_X 1.0, γ_Q 1.5; accompanying: ψ_0 0.7.
        {"Q leading", 11, 1, 1, 1, 0, true, 1, 2, 1.5, 1.0, 1},
        {"Q accompanying", 11, 1, 1, 1, 0, false, 1, 2, 1.5, 0.7, 1},
        // γ_G pair 0.90 / 1.10 on the favourable permanent load: γ 0.9.
        {"pair 1 favourable", 11, 1, 1, 1, 1, true, 0, 1, 0.9, 1.0, 0},
        // DIN 18800: main combination (0) ψ_H 0.9, secondary (1) ψ_N 1.0; γ_Q 1.5.
        {"18800 main", 11, 4, 1, 1, 0, false, 1, 2, 1.5, 0.9, 1},
        {"18800 secondary", 11, 4, 1, 1, 0, true, 1, 2, 1.5, 1.0, 1},
        // Characteristic, type 1: restraint γ 0.5714 × type factor 1.5 = 0.8571.
        {"characteristic restraint", 1, 8, 1, 1, 0, false, 1, 3, 0.5714 * 1.5, 1.0, 1},
        // DIN 1055-100 frequent serviceability, Q leading: ψ_1 0.5, γ 1.
        {"frequent", 11, 1, 2, 2, 0, true, 1, 2, 1.0, 0.5, 1},
        // Restraint in the nonlinear ultimate rows: γ 1.5 (linear rows: 1.0).
        {"nonlinear restraint", 12, 1, 1, 1, 0, false, 1, 3, 1.5, 0.7, 1},
        {"linear restraint", 11, 1, 1, 1, 0, false, 1, 3, 1.0, 0.7, 1},
    };
    for (const Erwartung& c : cases) {
        SCOPED_TRACE(c.what);
        Select({1, 2, 3}, c.favourable ? 0 : 1);
        if (c.favourable == 0) Find_Lastfall_Zeile(1)->aktiv = 0;
        else Find_Lastfall_Zeile(1)->aktiv = 1;
        int n = -1;
        const int leading = c.rule == 4 ? (c.q_leads ? 1 : 0) : (c.q_leads ? lead : 99);
        LastkollektivZeile* rows =
            Calc_Lkom_Regelzeilen(Find_Nachweis_Typ(c.typ), &n, c.rule, leading, c.kind, c.comb, c.choice);
        ASSERT_EQ(3, n);
        const LastkollektivZeile* r = nullptr;
        for (int i = 0; i < n; ++i)
            if (rows[i].id == c.id) r = &rows[i];
        ASSERT_NE(nullptr, r);
        EXPECT_NEAR(c.gamma, r->gamma, 1e-12);
        EXPECT_NEAR(c.psi, r->psi, 1e-12);
        EXPECT_NEAR(c.gamma * c.psi, r->faktor, 1e-12);
        EXPECT_EQ(c.wert2, r->wert2);
        std::free(rows);
    }
}

TEST_F(Regeltabelle, ChoicesOutsideTheTablesGiveNoRows)
{
    Select({1, 2});
    const NachweisTyp* t = Find_Nachweis_Typ(11);
    const int bad[][4] = {{1, 3, 1, 0}, {1, 2, 8, 0}, {1, 1, 1, 3}, {64, 1, 1, 0}, {2, 0, 1, 0}};
    for (const auto& b : bad) {
        int n = -1;
        EXPECT_EQ(nullptr, Calc_Lkom_Regelzeilen(t, &n, b[0], 0, b[1], b[2], b[3]));
        EXPECT_EQ(0, n);
    }
    // Nothing selected: no rows either.
    Select({});
    int n = -1;
    EXPECT_EQ(nullptr, Calc_Lkom_Regelzeilen(t, &n, 1, 0, 1, 1, 0));
    EXPECT_EQ(0, n);
    // The mode variant asks the type's collective mask first (type 13 admits none).
    Select({1});
    EXPECT_EQ(nullptr, Calc_Lkom_Regelzeilen_Modus(Find_Nachweis_Typ(13), &n, 1, 0, 1, 1, 0));
    LastkollektivZeile* rows = Calc_Lkom_Regelzeilen_Modus(t, &n, 1, 0, 1, 1, 0);
    EXPECT_EQ(1, n);
    std::free(rows);
}

TEST_F(Regeltabelle, TwoAccidentalLoadCasesWarnAndTakeTheAccidentalRows)
{
    Select({1, 2, 4, 5});
    int n = 0;
    LastkollektivZeile* rows = Calc_Lkom_Regelzeilen(Find_Nachweis_Typ(11), &n, 1, Index_Q(), 1, 1, 0);
    ASSERT_EQ(4, n);
    // Accidental rows: γ_G 1.0, ψ_1 0.5 of category 0 for the leading Q, accidental ψ 1, γ 1.
    EXPECT_DOUBLE_EQ(1.0, rows[0].gamma);
    EXPECT_DOUBLE_EQ(0.5, rows[1].psi);
    EXPECT_DOUBLE_EQ(1.0, rows[2].faktor);
    std::free(rows);
    const std::vector<std::string> lines = ZW_Message_Lines();
    ASSERT_EQ(8u, lines.size());
    EXPECT_EQ("eine \"außergewöhnliche Bemessungssituation\"!", lines[1]);
    EXPECT_EQ("Es sind mehr als eine", lines[4]);
    EXPECT_EQ("Sonderlasteinwirkung", lines[5]);
    // Serviceability with an accidental load case: the warning, then the zero-factor message,
    // since column 5 of the serviceability γ is 0.
    ZW_Reset_Layer();
    ZW_Clear_Call_Log();
    Select({2, 4});
    rows = Calc_Lkom_Regelzeilen(Find_Nachweis_Typ(11), &n, 1, Index_Q(), 2, 1, 0);
    ASSERT_EQ(2, n);
    EXPECT_DOUBLE_EQ(0.0, rows[1].faktor);
    std::free(rows);
    EXPECT_EQ(1, Warnings());
    const std::vector<std::string> zero = ZW_Message_Lines();
    ASSERT_EQ(4u, zero.size());
    EXPECT_EQ("ergeben sich einige Faktoren zu 0!", zero[1]);
}

TEST_F(Regeltabelle, ImperfectionsOfNonlinearTypesAndSpecialLoadTests)
{
    Free_Einwirkungen();
    Case(1, "G", Action(1, 1, 1, "G"));
    Case(2, "E", Action(2, 7, 1, "Beben"));
    Imperfection(3, "Schief");
    Publish_Einwirkungen(0);
    UeberlagerungsTabelle.lastfaelle[0].ausgewaehlt = 1;
    UeberlagerungsTabelle.imperfektionen[0].ausgewaehlt = 1;
    int n = 0;
    LastkollektivZeile* rows = Calc_Lkom_Regelzeilen(Find_Nachweis_Typ(12), &n, 1, 0, 1, 1, 0);
    ASSERT_EQ(2, n);
    EXPECT_EQ(-3, rows[1].id);
    EXPECT_DOUBLE_EQ(1.0, rows[1].psi);
    EXPECT_DOUBLE_EQ(1.0, rows[1].gamma);
    EXPECT_DOUBLE_EQ(1.0, rows[1].faktor);
    std::free(rows);
    // A linear type leaves the imperfection out.
    rows = Calc_Lkom_Regelzeilen(Find_Nachweis_Typ(11), &n, 1, 0, 1, 1, 0);
    EXPECT_EQ(1, n);
    std::free(rows);

    NachweisKnoten* p = Proof(1, 11);
    LastkollektivKnoten* k = Collective(p, 1, {{1, 1, 1, 1, 1}, {-3, 0, 1, 1, 1}});
    EXPECT_EQ(0, Has_Lkom_Sonderlast(k));
    EXPECT_EQ(0, Has_Lkom_Erdbeben(k));
    LastkollektivKnoten* e = Collective(p, 2, {{2, 1, 1, 1, 1}});
    EXPECT_EQ(1, Has_Lkom_Erdbeben(e));
    EXPECT_EQ(0, Has_Lkom_Sonderlast(e));
    EXPECT_EQ(0, Has_Lkom_Erdbeben(nullptr));
}

// The sheet is centred on its first opening; the rule list starts 45 pixels below its top.
struct Blatt {
    int x1 = (NPIXEL_X - 592) / 2, y1 = (NPIXEL_Y - 344) / 2;
    // Entry k of the drop-down list at (x, y): a press opens it below its 20-pixel box, a press
    // on row k of the opened list picks it.
    static void Pick(int x, int y, int k)
    {
        ZW_Push_Event(("press " + std::to_string(x) + " " + std::to_string(y + 10)).c_str());
        ZW_Push_Event(("press " + std::to_string(x) + " " + std::to_string(y + 21 + 2 + 16 * k + 8)).c_str());
    }
    void Rule_Entry(int k) const { Pick(x1 + 20, y1 + 45, k); }
    // Entry k of the list in the shared place (combination, γ_G pair or main/secondary).
    void Shared_Entry(int k) const { Pick(x1 + 150, y1 + 95, k); }
};

TEST_F(Regeltabelle, SheetWritesTheWordsAndRows)
{
    NachweisKnoten* p = Proof(1, 11, "Biegung");
    // Rows of load cases 1 (favourable) and 2 select them; Q leads (the row index as leading value).
    LastkollektivKnoten* k = Collective(p, 1, {{1, 0, 1, 1, 1}, {2, 1, 1, 1, 1}});
    k->regel[0] = k->regel[1] = 1;
    k->klasse[0] = k->klasse[1] = 1;
    k->kombination[0] = k->kombination[1] = 1;
    k->hauptkombination[0] = k->hauptkombination[1] = Index_Q();
    ZW_Push_Event("button 32");
    Edit_Lkom_Regeltabelle(p->typ, k);
    EXPECT_EQ(0, ZW_Queued_Events());
    EXPECT_EQ(Index_Q(), k->hauptkombination[0]) << "the leading action survives the sheet";
    ASSERT_EQ(2, k->zeilenAnzahl);
    EXPECT_EQ(0, k->zeilen[0].wert2);
    EXPECT_DOUBLE_EQ(1.0, k->zeilen[0].gamma);  // favourable γ_G
    EXPECT_DOUBLE_EQ(1.5, k->zeilen[1].faktor);  // Q leading: 1.5 × 1.0

    // DIN 18800 chosen: the leading value 1 (Q's row) reads as the secondary combination, ψ_N 1.0;
    // then the main combination chosen in the shared list: stored as 0, ψ_H 0.9.
    const Blatt b;
    b.Rule_Entry(2);
    ZW_Push_Event("button 32");
    Edit_Lkom_Regeltabelle(p->typ, k);
    EXPECT_EQ(4, k->regel[0]);
    EXPECT_EQ(1, k->hauptkombination[0]);
    ASSERT_EQ(2, k->zeilenAnzahl);
    EXPECT_DOUBLE_EQ(1.0, k->zeilen[1].psi);
    b.Shared_Entry(0);
    ZW_Push_Event("button 32");
    Edit_Lkom_Regeltabelle(p->typ, k);
    EXPECT_EQ(0, k->hauptkombination[0]);
    ASSERT_EQ(2, k->zeilenAnzahl);
    EXPECT_DOUBLE_EQ(0.9, k->zeilen[1].psi);

    // Cancel changes nothing.
    b.Rule_Entry(0);
    ZW_Push_Event("button 30");
    Edit_Lkom_Regeltabelle(p->typ, k);
    EXPECT_EQ(4, k->regel[0]);
}

TEST_F(Regeltabelle, RedRuleIsRefused)
{
    NachweisKnoten* p = Proof(1, 12, "Knicken");  // rules 1 and 2 only
    LastkollektivKnoten* k = Collective(p, 1, {});
    k->regel[0] = 2;
    const Blatt b;
    b.Rule_Entry(3);
    ZW_Push_Event("key enter");
    ZW_Push_Event("button 32");
    Edit_Lkom_Regeltabelle(p->typ, k);
    const std::vector<std::string> lines = ZW_Message_Lines();
    ASSERT_EQ(4u, lines.size());
    EXPECT_EQ("Rot dargestellte Listenelemente", lines[0]);
    EXPECT_EQ(2, k->regel[0]) << "the previous rule comes back";
    EXPECT_EQ(0, k->zeilenAnzahl);
}

}  // namespace
