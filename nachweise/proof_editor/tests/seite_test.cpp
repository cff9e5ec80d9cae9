// The load-collective page: its controls, reading its table back by editing mode, closing the
// pages, the start page, and the sorts by number.
#include "nachweise/proof_editor/lkom_seite.h"
#include "nachweise/proof_editor/tests/proof_fixture.h"
#include "juvlib/txt_readers.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

class Seite : public ProofTest {
protected:
    void SetUp() override
    {
        ProofTest::SetUp();
        Define_Prop_Sheet(0, 0, 800, 600, 0, 0, "Nachweise", 0, 0);
        Layout_Lastkollektiv_Seite(0, 0);
        proof = Create_NachweisKnoten();
        GezeigtesLastkollektiv = Append_LastkollektivKnoten(proof);
    }
    void TearDown() override
    {
        Undefine_Prop_Sheet();
        ProofTest::TearDown();
    }
    // One table line: number, ψ, γ, factor.
    static void Line(int row, double number, double psi, double gamma, double factor)
    {
        const LastkollektivSeiteSatz& s = LastkollektivSeite;
        Fill_Doub_Column_of_Tabel(s.spalteNummer, row, number);
        Fill_Doub_Column_of_Tabel(s.spaltePsi, row, psi);
        Fill_Doub_Column_of_Tabel(s.spalteGamma, row, gamma);
        Fill_Doub_Column_of_Tabel(s.spalteFaktor, row, factor);
    }
    NachweisKnoten* proof = nullptr;
};

TEST_F(Seite, ControlsStartHidden)
{
    const LastkollektivSeiteSatz& s = LastkollektivSeite;
    EXPECT_EQ(0, ZW_Item(s.nummerFeld).activity);
    EXPECT_EQ(0, ZW_Item(s.nameFeld).activity);
    EXPECT_EQ(2 + 9, NachweisSeiten[SEITE_LASTKOLLEKTIV].anzahl);
    EXPECT_EQ(42, ZW_Tabel_Column_Info(s.spalteFaktor).code);
    EXPECT_EQ(BLACK_CI, ZW_Tabel_Column_Info(s.spalteNummer).deactiv_colour);
    Change_Activity_PS(s.nummerFeld, 1);
    Close_Lastkollektiv_Seite();
    EXPECT_EQ(0, ZW_Item(s.nummerFeld).activity);
    EXPECT_EQ(nullptr, GezeigtesLastkollektiv);
}

TEST_F(Seite, TableReadBackByEditingMode)
{
    const LastkollektivSeiteSatz& s = LastkollektivSeite;
    LastkollektivKnoten* k = GezeigtesLastkollektiv;
    Line(0, 5, 0.7, 0.0, 1.35);
    Line(1, 6, 0.5, 2.0, 9.0);
    // Mode 2: the factor is edited, ψ follows; with γ 0 then γ 1 and ψ the factor.
    LastkollektivTabellenModus = 2;
    Read_Lastkollektiv_Tabelle();
    ASSERT_EQ(2, k->zeilenAnzahl);
    EXPECT_EQ(5, k->zeilen[0].id);
    EXPECT_DOUBLE_EQ(1.0, k->zeilen[0].gamma);
    EXPECT_DOUBLE_EQ(1.35, k->zeilen[0].psi);
    EXPECT_DOUBLE_EQ(4.5, k->zeilen[1].psi);  // 9 / 2
    EXPECT_DOUBLE_EQ(1.35, Get_Doub_Column_of_Tabel(s.spaltePsi, 0)) << "refilled";
    // Mode 1: the factor follows ψ · γ whatever was typed.
    Line(1, 6, 0.5, 2.0, 9.0);
    LastkollektivTabellenModus = 1;
    Read_Lastkollektiv_Tabelle();
    EXPECT_DOUBLE_EQ(1.0, k->zeilen[1].faktor);
    // Mode 3: γ follows; with ψ 0 then ψ 1 and γ the factor.
    Line(1, 6, 0.0, 2.0, 3.0);
    LastkollektivTabellenModus = 3;
    Read_Lastkollektiv_Tabelle();
    EXPECT_DOUBLE_EQ(1.0, k->zeilen[1].psi);
    EXPECT_DOUBLE_EQ(3.0, k->zeilen[1].gamma);
    // An empty table: no rows.
    Destroy_Tabel_Contents(s.tabelle);
    Read_Lastkollektiv_Tabelle();
    EXPECT_EQ(0, k->zeilenAnzahl);
    EXPECT_EQ(nullptr, k->zeilen);
}

TEST_F(Seite, SortsAndTheStartPage)
{
    ExtremierungsKnoten* five = Append_ExtremierungsKnoten(proof);
    five->nummer = 5;
    ExtremierungsKnoten* three = Append_ExtremierungsKnoten(proof);
    three->nummer = 3;
    ExtremierungsKnoten* four = Append_ExtremierungsKnoten(proof);
    four->nummer = 4;
    Sort_Extremierungen(&proof->extremierungErste, &proof->extremierungLetzte);
    EXPECT_EQ(three, proof->extremierungErste);
    EXPECT_EQ(four, three->nachfolger);
    EXPECT_EQ(five, proof->extremierungLetzte);
    EXPECT_EQ(four, five->vorgaenger);
    EXPECT_EQ(nullptr, three->vorgaenger);
    proof->nummer = 9;
    Create_NachweisKnoten()->nummer = 2;
    Sort_Nachweise();
    EXPECT_EQ(2, NachweisKnotenListe.erster->nummer);
    EXPECT_EQ(proof, NachweisKnotenListe.letzter);

    GemerkterNachweis = 4;
    GezeigterNachweis = proof;
    Show_Start_Seite();
    EXPECT_EQ(nullptr, GezeigterNachweis);
    EXPECT_EQ(nullptr, GezeigtesLastkollektiv);
    EXPECT_EQ(-1, GemerkterNachweis);
    EXPECT_EQ(1, StartSeiteGezeigt);
}

}  // namespace
