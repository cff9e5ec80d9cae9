// Detail-point tables of the member: layouts from the detail words, table heads and rows byte
// for byte, and the headings of the element tables.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "dozuriro/extraction/appcalc.h"
#include "dozuriro/extraction/appdump.h"
#include "dozuriro/extraction/appextr_points.h"
#include "dozuriro/extraction/dz_detail.h"
#include "juvlib/juv_files.h"
#include "dozuriro/model/loadnchw.h"
#include "shell/nwdetail.h"
#include "shell/nwhooks.h"
#include "shell/nwlauf.h"
#include "bridge/proofs/qeltnchw.h"
#include "platform/msvcrt/zw_test_files.h"

namespace {

const std::string Kraefte =
    "     N        Q╬\\┴╬r       Q╬\\Ë╬r       T        M╬\\┴╬r       M╬\\Ë╬r  ";
const std::string KraftEinheiten = "     kN       kN       kN       kNm      kNm      kNm ";

size_t Count(const std::string& s, const std::string& what) {
    size_t n = 0;
    for (size_t p = s.find(what); p != std::string::npos; p = s.find(what, p + 1)) ++n;
    return n;
}

// The module's detail defaults installed, the member's point with detail number 1 and
// NWDP.TMP open.
class Detail : public ::testing::Test {
protected:
    TempDir dir;
    void SetUp() override {
        Set_File_Prefix((dir.path + "/B001").c_str());
        File empty(Stream_Of(""));
        ASSERT_EQ(1, Read_Modul_Detailpunkte(empty.get()));
        XtrVorgaben.KoordinatenJePunkt = 1;
        const XtrSystemSchreiber sys = {1, 1, 1, 1, Get_Systempunkt, Get_Systempunkt_Zuordnung};
        ASSERT_NE(0, Write_Xtr_System("sys2.xtr", &sys));
        File fp(Open_Prefixed_File("sys2.xtr", "rb"));
        ASSERT_NE(0, Read_Xtr_System(fp.get()));
        ASSERT_NE(nullptr, Open_NWDP_File(nullptr));
        ModulTabellenLayout.punkt = -1;
        ElementTabellenLayout.punkt = -1;
    }
    void TearDown() override {
        ErsterDurchgang = 0;
        Remove_NWDP_File();
        Free_Xtr_System();
        Reset_Detailpunkte();
        Set_File_Prefix("");
    }
    std::string Listing() {
        std::fflush(NachweisListing);
        return All_Of(NachweisListing);
    }
};

TEST_F(Detail, LayoutFromTheDetailWords) {
    const DetailTabellenLayout* l = Get_Nachweis_Column_Layout(0);
    EXPECT_EQ(TABELLE_KRAEFTE | TABELLE_HERKUNFT, l->flags);
    EXPECT_EQ(130, l->endSpalte);
    EXPECT_EQ(65, l->labelBreite);
    EXPECT_EQ(117, l->folgeLabelBreite);
    EXPECT_EQ(TABELLE_ZUSATZ, l->flagWort);
    EXPECT_EQ(1, l->modus);

    const struct {
        int w6, w7, w8, w9, flags, end, label;
    } cases[] = {{1, 0, 0, 1, 4, 130, 119}, {1, 1, 0, 1, 5, 130, 71}, {1, 1, 1, 1, 7, 130, 17},
                 {1, 1, 1, 0, 3, 111, 0},   {1, 0, 1, 0, 2, 63, 0},   {0, 1, 1, 1, 0, 9, 0}};
    for (const auto& c : cases) {
        SchnittDetailVorgabe.worte[6] = c.w6;
        SchnittDetailVorgabe.worte[7] = c.w7;
        SchnittDetailVorgabe.worte[8] = c.w8;
        SchnittDetailVorgabe.worte[9] = c.w9;
        DetailTabellenLayout layout = {-1, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr};
        Build_Tabellen_Layout(&layout, 0);
        EXPECT_EQ(c.flags, layout.flags) << c.w7 << c.w8 << c.w9;
        EXPECT_EQ(c.end, layout.endSpalte) << c.w7 << c.w8 << c.w9;
        EXPECT_EQ(c.label, layout.labelBreite) << c.w7 << c.w8 << c.w9;
    }
    // A layout that holds the point already is kept.
    EXPECT_EQ(TABELLE_KRAEFTE | TABELLE_HERKUNFT, Get_Nachweis_Column_Layout(0)->flags);
}

TEST_F(Detail, TableHeadsByteForByte) {
    const DetailTabellenLayout* l = Build_Tabellen_Layout(&ModulTabellenLayout, 0);
    File fp(std::tmpfile());
    EXPECT_EQ(1, Write_Kombination_Kopf(fp.get(), nullptr, l));
    EXPECT_EQ("\n#SHOWTABLE\n0 1 0\n ╬b╬_Ergebnisse der Lastkombinationen╬r\n"
              "1 1 -1 -1 2 0 0 0 0 0 0 0 2\n 8.00 63.00\n   ╬bTyp╬r   " +
                  Kraefte + "  Faktorisierung\n         " + KraftEinheiten + "\n",
              All_Of(fp.get()));

    // Load-case table with forces and names.
    DetailTabellenLayout lf = {0, TABELLE_KRAEFTE | TABELLE_HERKUNFT, 0, 0, 9, 9, 0, 0,
                               nullptr, nullptr};
    File lp(std::tmpfile());
    EXPECT_EQ(1, Write_Lastfallergebnis_Kopf(lp.get(), &lf));
    double v[16] = {};
    v[6] = 12.25;
    v[11] = -3.0;
    EXPECT_EQ(1, Write_Lastfallergebnis_Zeile(lp.get(), &lf, 7, "Eigengewicht", v));
    EXPECT_EQ(1, Write_Lastfallergebnis_Zeile(lp.get(), &lf, 8, "", v));
    EXPECT_EQ("\n#SHOWTABLE\n1 0 0\n Lastfallergebnisse\n1 1 -1 -1 2 0 0 0 0 0 0 0 1\n"
              " 5.00 60.00\n   Nr " +
                  Kraefte + "  Bezeichnung\n      " + KraftEinheiten +
                  "\n    7      12.3     0.00     0.00     0.00     0.00    -3.00  Eigengewicht\n"
                  "    8      12.3     0.00     0.00     0.00     0.00    -3.00\n",
              All_Of(lp.get()));
    lf.flags = 0;
    EXPECT_EQ(1, Write_Lastfallergebnis_Kopf(lp.get(), &lf));
    EXPECT_EQ(0, Write_Lastfallergebnis_Kopf(nullptr, &lf));
}

// A value that fills its column (BR16's load case 1: My = -25484.62 kNm in a column of 9) stays
// apart from the one before it; the blank comes back from the next column's padding, also from
// the forces after the displacements.
TEST_F(Detail, RowValuesThatFillTheirColumnStayApart) {
    DetailTabellenLayout lf = {0, TABELLE_KRAEFTE | TABELLE_HERKUNFT, 0, 0, 9, 9, 0, 0,
                               nullptr, nullptr};
    double v[16] = {};
    v[8] = -4247.44;
    v[10] = -25484.62;
    File lp(std::tmpfile());
    EXPECT_EQ(1, Write_Lastfallergebnis_Zeile(lp.get(), &lf, 1, "Eg Haupttr\x84ger", v));
    lf.flags |= TABELLE_VERSCHIEBUNGEN;
    double w[16] = {};
    w[5] = -1234.56;
    w[6] = -100000.0;
    EXPECT_EQ(1, Write_Lastfallergebnis_Zeile(lp.get(), &lf, 7, "Lf7", w));
    EXPECT_EQ("    1       0.0     0.00 -4247.44     0.00 -25484.62    0.00  Eg Haupttr\x84ger\n"
              "    7     0.00    0.00    0.00    0.00    0.00 -1234.56 -100000.0   0.00     0.00"
              "     0.00     0.00     0.00  Lf7\n",
              All_Of(lp.get()));
}

TEST_F(Detail, CombinationRows) {
    DetailTabellenLayout l = *Build_Tabellen_Layout(&ModulTabellenLayout, 0);
    l.flags = TABELLE_KRAEFTE;
    double v[16] = {};
    v[7] = 1.5;
    File fp(std::tmpfile());
    EXPECT_EQ(1, Write_Kombination_Zeile(fp.get(), &l, 7, 1, v, nullptr));
    EXPECT_EQ(1, Write_Kombination_Zeile(fp.get(), &l, 6, 0, v, nullptr));
    // Corner stresses and displacements are not shown: no row.
    EXPECT_EQ(0, Write_Kombination_Zeile(fp.get(), &l, 12, 1, v, nullptr));
    EXPECT_EQ(0, Write_Kombination_Zeile(fp.get(), &l, 2, 1, v, nullptr));
    // Plain states: -1 as well as 16 and above.
    EXPECT_EQ(1, Write_Kombination_Zeile(fp.get(), &l, -1, 0, v, nullptr));
    EXPECT_EQ(1, Write_Kombination_Zeile(fp.get(), &l, 16, 0, v, nullptr));
    const std::string werte = "      0.0     1.50     0.00     0.00     0.00     0.00\n";
    EXPECT_EQ("  ╬{U17.7 26.3}max Q╬\\┴╬r " + werte + "  ╬{U8.7 17.3}min N  " + werte +
                  "   ----  " + werte + "   ----  " + werte,
              All_Of(fp.get()));
}

TEST_F(Detail, ElementHeadingsOncePerObjectAndPoint) {
    Nachweis* proof = Create_Nachweis(0, 1, 1, "N1", 0, nullptr);
    Extremierung* ex = Create_Extremierung_In(proof, 0, 2, 2, "E2");
    Lastkollektiv* lk = Create_Lastkollektiv_In(proof, 0, 1, 1, "L1");
    double v[16] = {};
    ASSERT_EQ(1, Begin_Detailpunkt_Ergebnisse(0, nullptr, proof, nullptr, 0));
    EXPECT_EQ(0, Write_Element_Extremierung_Hook(nullptr, 0, 6, 0, v, nullptr, ex, nullptr));
    EXPECT_EQ(0, Write_Element_Extremierung_Hook(nullptr, 0, 7, 1, v, nullptr, ex, nullptr));
    Write_Element_Extremierung_Hook(nullptr, 0, 13, 1, v, nullptr, ex, nullptr);
    EXPECT_EQ(0, Write_Element_Lastkollektiv_Hook(nullptr, 0, v, nullptr, lk, nullptr));
    Write_Element_Lastkollektiv_Hook(nullptr, 0, v, nullptr, lk, nullptr);
    const std::string s = Listing();
    EXPECT_EQ(1u, Count(s, " ╬{╬R0xf00} ╬bExtremierung 2: E2╬r\n"));
    EXPECT_EQ(1u, Count(s, " ╬{╬R0xf00} ╬bLastkollektiv 1: L1╬r\n"));
    EXPECT_EQ(1u, Count(s, "max Q"));
    EXPECT_EQ(1u, Count(s, "min N"));
    EXPECT_EQ(0u, Count(s, "Õ"));
    EXPECT_EQ(2u, Count(s, "   ----  "));
    EXPECT_EQ(1u, Count(s, "Ergebnisse der Lastkombinationen"));
    Free_Nachweis(proof);
}

// The element's rows of an extremization name the extreme they hold: minimum and maximum.
TEST_F(Detail, ElementRowsOfBothExtremes) {
    Nachweis* proof = Create_Nachweis(0, 1, 1, "N1", 0, nullptr);
    Extremierung* ex = Create_Extremierung_In(proof, 0, 1, 1, "E1");
    double v_min[16] = {}, v_max[16] = {};
    v_min[6] = -2.0;
    v_max[6] = 3.0;
    AbschnittZustand an = {};
    an.aktiv = 1;
    Abschnitt rows[2] = {};
    rows[0] = {6, 0, 0.0, &an, v_min, nullptr, ex, nullptr};
    rows[1] = {6, 1, 0.0, &an, v_max, nullptr, ex, nullptr};
    AbschnittsListe list = {0, 2, rows};
    ASSERT_EQ(1, Begin_Detailpunkt_Ergebnisse(0, nullptr, proof, nullptr, 0));
    Write_Element_Kombination_Results(0, &list);
    const std::string s = Listing();
    EXPECT_EQ(1u, Count(s, "min N       -2.0"));
    EXPECT_EQ(1u, Count(s, "max N        3.0"));
    Free_Nachweis(proof);
}

TEST_F(Detail, ExtremizationBlockNeedsTwoObjects) {
    Nachweis* proof = Create_Nachweis(0, 1, 1, "N1", 0, nullptr);
    Create_Extremierung_In(proof, 0, 1, 1, "E1");
    double werte[2 * 16 * 16] = {};
    ErgebnisMatrix m = {werte, 1, 16, 2 * 16 * 16, 0, 16 * 16};
    Write_Detailpunkt_Extremierung(0, &m, proof, nullptr);
    EXPECT_EQ(0u, Count(Listing(), "Extremierung der Lastkombinationen"));

    Create_Lastkollektiv_In(proof, 0, 1, 1, "L1");
    werte[16 * 16 + 9 * 16 + 9] = 4.25;  // maximum of T
    Write_Detailpunkt_Extremierung(0, &m, proof, nullptr);
    const std::string s = Listing();
    EXPECT_EQ(1u, Count(s, " ╬{╬R0xf00} ╬bExtremierung der Lastkombinationen╬r\n"));
    // The six force criteria, minimum and maximum each; no displacements, no stresses.
    EXPECT_EQ(6u, Count(s, "min "));
    EXPECT_EQ(6u, Count(s, "max "));
    EXPECT_EQ(1u, Count(s, "max T        0.0     0.00     0.00     4.25"));
    EXPECT_EQ(0u, Count(s, "u╬"));
    Free_Nachweis(proof);
}

}  // namespace
