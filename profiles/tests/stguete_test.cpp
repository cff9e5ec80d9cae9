// Steel grades: built-in rows of both tables, fallback rows, user grades, design values, the
// grade list of a sheet and the grades the thin-walled section asks. Strengths in N/mm2,
// thicknesses in mm.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "dozuriro/thin_walled/dwqb.h"
#include "profiles/stguete.h"
#include "platform/zelkwin/zelkwin.h"
#include "platform/zelkwin/zw_test.h"

namespace {

TEST(Stahlguete, BuiltInRowsAnswerByTableAndThickness)
{
    struct Fall {
        int32_t code;
        const char* name;
        double t;
        double fy;
    } const faelle[] = {
        {5, "S235 (St37)", 40.0, 240.0},     // the limit itself still takes fy_1
        {5, "S235 (St37)", 40.5, 215.0},
        {0x10005, "S235", 40.0, 235.0},      // second table
        {0x10005, "S235", 40.5, 215.0},
        {0x20005, "S235 (St37)", 10.0, 240.0},  // any other high word: the first table
        {7, "S355 (St52)", 10.0, 360.0},
        {0x10007, "S355", 10.0, 355.0},
        {0x10006, "S275", 50.0, 255.0},
        {28, "FK 10.9", 80.0, 900.0},       // bolt class: both strengths 900
        {28, "FK 10.9", 120.0, 900.0},
        {43, "S550GD", 1.0, 550.0},
        {44, "?????", 40.0, 240.0},         // beyond the table: the first fallback row
        {44, "?????", 41.0, 215.0},
        {0x1002C, "?????", 40.0, 235.0},    // the second fallback row
        {0x1002C, "?????", 41.0, 215.0},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(std::string(f.name), Get_Stahlguete_Bezeichnung(f.code)) << std::hex << f.code;
        EXPECT_EQ(f.fy, Get_Stahlguete_Festigkeit(f.code, f.t)) << std::hex << f.code << " t " << f.t;
    }
    const Stahlguete* g = Get_Stahlguete_Name(5);
    EXPECT_EQ(5, g->code);
    EXPECT_EQ(210000.0, g->E);
    EXPECT_EQ(81000.0, g->G);
    EXPECT_EQ(360.0, g->fu);
    EXPECT_EQ(240.0, Get_Stahlguete_Festigkeit(5, std::nan("")));  // no number: fy_1
}

TEST(Stahlguete, DesignValuesDivideByTheFactor)
{
    // 240 / 1.1 = 218.1818, 240 / (1.1 sqrt 3) = 125.9673.
    double out[4];
    ASSERT_EQ(1, Calc_Stahlguete_Bemessungswerte(5, 10.0, 1.1, out));
    EXPECT_NEAR(218.1818, out[0], 1e-4);
    EXPECT_NEAR(218.1818, out[1], 1e-4);
    EXPECT_NEAR(125.9673, out[2], 1e-4);
    EXPECT_NEAR(218.1818, out[3], 1e-4);
    ASSERT_EQ(1, Calc_Stahlguete_Bemessungswerte(5, 10.0, 0.0, out));
    for (double v : out) EXPECT_EQ(0.0, v);
    // An unknown user grade answers the first fallback row and counts as found.
    ASSERT_EQ(1, Calc_Stahlguete_Bemessungswerte(0x8063, 50.0, 1.0, out));
    EXPECT_EQ(215.0, out[0]);
    // A built-in row beyond the table: 0, its fallback values written all the same.
    EXPECT_EQ(0, Calc_Stahlguete_Bemessungswerte(0x1002C, 10.0, 1.0, out));
    EXPECT_EQ(235.0, out[0]);
    EXPECT_EQ(0, Calc_Stahlguete_Bemessungswerte(5, 10.0, 1.1, nullptr));
}

// Registered at start-up, the plastic states of the thin-walled section take grade 5 up to 40 mm
// as the table has it: fy 240, E 210000.
TEST(Stahlguete, TheThinWalledSectionAsksTheRegisteredGrades)
{
    ASSERT_NE(nullptr, DwqbStahlgueten.festigkeit);
    ASSERT_NE(nullptr, DwqbStahlgueten.e_modul);
    EXPECT_EQ(240.0, DwqbStahlgueten.festigkeit(5, 1.0));
    EXPECT_EQ(210000.0, DwqbStahlgueten.e_modul(5));
}

Stahlguete Zeile(int32_t number, const char* name, double fy)
{
    Stahlguete g = *Get_Stahlguete_Name(5);
    g.code = number;
    g.name = name;
    g.fy_1 = g.fy_2 = fy;
    return g;
}

TEST(Stahlguete, UserGradesAreAddedReplacedAndRemoved)
{
    Stahlguete a = Zeile(3, "Eigen A", 300.0);
    EXPECT_EQ(0x8003, Set_Benutzer_Stahlguete(&a));
    Stahlguete b = Zeile(0x8003, "Eigen B", 310.0);  // the same number again: replaced
    EXPECT_EQ(0x8003, Set_Benutzer_Stahlguete(&b));
    EXPECT_EQ(1, Get_Benutzer_Stahlgueten_Anzahl());
    EXPECT_EQ(std::string("Eigen B"), Get_Stahlguete_Bezeichnung(0x8003));
    EXPECT_EQ(310.0, Get_Stahlguete_Festigkeit(3 | 0x8000, 1.0));
    // A row of the table itself handed back in replaces its row with its own copy.
    Stahlguete own = *Get_Benutzer_Stahlguete(0);
    own.fy_1 = 320.0;
    EXPECT_EQ(0x8003, Set_Benutzer_Stahlguete(&own));
    EXPECT_EQ(std::string("Eigen B"), Get_Stahlguete_Bezeichnung(0x8003));
    EXPECT_EQ(320.0, Get_Stahlguete_Festigkeit(0x8003, 1.0));

    // The eleventh grade grows the table; every grade stays answerable.
    for (int i = 10; i < 20; ++i) {
        Stahlguete g = Zeile(i, nullptr, 200.0 + i);
        ASSERT_EQ(0x8000 | i, Set_Benutzer_Stahlguete(&g));
    }
    EXPECT_EQ(11, Get_Benutzer_Stahlgueten_Anzahl());
    for (int i = 10; i < 20; ++i) {
        EXPECT_EQ(200.0 + i, Get_Stahlguete_Festigkeit(0x8000 | i, 1.0)) << i;
        EXPECT_EQ(std::string("?????"), Get_Stahlguete_Bezeichnung(0x8000 | i));  // no name
    }
    EXPECT_EQ(1, Delete_Benutzer_Stahlguete(0x800A));
    EXPECT_EQ(0, Delete_Benutzer_Stahlguete(0x800A));
    EXPECT_EQ(10, Get_Benutzer_Stahlgueten_Anzahl());
    EXPECT_EQ(0x800B, Get_Benutzer_Stahlguete(1)->code);  // order kept
    EXPECT_EQ(211.0, Get_Stahlguete_Festigkeit(0x800B, 1.0));
    // Unknown user grades and indexes outside the table answer the fallback rows.
    EXPECT_EQ(std::string("?????"), Get_Stahlguete_Bezeichnung(0x800A));
    EXPECT_EQ(235.0, Get_Benutzer_Stahlguete(10)->fy_1);
    EXPECT_EQ(235.0, Get_Benutzer_Stahlguete(-1)->fy_1);
    EXPECT_EQ(0, Set_Benutzer_Stahlguete(nullptr));
    Clear_Benutzer_Stahlgueten();
    EXPECT_EQ(0, Get_Benutzer_Stahlgueten_Anzahl());
    EXPECT_EQ(0, Delete_Benutzer_Stahlguete(0x8003));
}

TEST(Stahlguete, GradeListAndCodeByIndex)
{
    const int list = Add_Stringlist_to_PS(5, 5, 1, 16, 4, nullptr);
    const int32_t codes[3] = {5, 7, 5};
    EXPECT_EQ(2, Fill_Stahlgueten_Liste(list, codes, 3, 5));  // the last equal code
    const std::vector<ZWListEntry> e = ZW_Stringlist_Entries(list);
    ASSERT_EQ(3u, e.size());
    EXPECT_EQ("S355 (St52)", e[1].text);
    EXPECT_EQ(BLACK_CI, e[1].colour);
    EXPECT_EQ(0, Fill_Stahlgueten_Liste(list, codes, 3, 8));  // none matches
    EXPECT_EQ(0, Fill_Stahlgueten_Liste(list, codes, 0, 5));
    EXPECT_EQ(0, Fill_Stahlgueten_Liste(list, nullptr, 3, 5));
    EXPECT_EQ(6u, ZW_Stringlist_Entries(list).size());

    EXPECT_EQ(7, Get_Stahlguete_Code(1, codes, 3));
    EXPECT_EQ(5, Get_Stahlguete_Code(-1, codes, 3));
    EXPECT_EQ(5, Get_Stahlguete_Code(3, codes, 3));
}

} // namespace
