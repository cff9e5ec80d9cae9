// Thin-walled section, detailed model: result tree, shear items and section values from the
// wall outlines. Lengths in m.
#include <gtest/gtest.h>

#include <string>

#include "dozuriro/thin_walled/dwqb.h"
#include "dozuriro/thin_walled/dwqb_intern.h"

namespace {

struct DwqbDetail : testing::Test {
    void SetUp() override
    {
        Init_DWQB();
        Dwqb_Export.optionen = DWQB_OPT_DETAIL;
    }
    void TearDown() override { Init_DWQB(); }
    static DwqbItem* Item(int id) { return Find_DWQB_Linie(id)->ergebnis->item; }
};

TEST_F(DwqbDetail, WallSectionValuesComeFromItsOutline)
{
    // Wall 4 x 0.2 along y: A = 0.8, centroid (2, 0), Iy = 4 x 0.2^3 / 12, Iz = 0.2 x 4^3 / 12.
    Add_DWQB_Knoten(1, 0, 0);
    Add_DWQB_Knoten(2, 4, 0);
    Add_DWQB_Linie_Dicke(1, 1, 2, 0.2);
    ASSERT_EQ(0, Run_DWQB_Calculation());
    const double* w = Dwqb_Export.werte;
    EXPECT_NEAR(0.8, w[DWQB_A], 1e-12);
    EXPECT_NEAR(2.0, w[DWQB_YS], 1e-12);
    EXPECT_NEAR(0.0, w[DWQB_ZS], 1e-12);
    EXPECT_NEAR(4.0 * 0.008 / 12.0, w[DWQB_IY], 1e-12);
    EXPECT_NEAR(0.2 * 64.0 / 12.0, w[DWQB_IZ], 1e-12);
    EXPECT_NEAR(-0.1, w[DWQB_Z_MIN], 1e-12);
    EXPECT_NEAR(4.0, w[DWQB_Y_MAX], 1e-12);
    // St. Venant: L t^3 / 3.
    EXPECT_NEAR(4.0 * 0.008 / 3.0, w[DWQB_IT], 1e-12);
    ASSERT_NE(nullptr, Dwqb_Wurzel);
    EXPECT_EQ(1, Dwqb_Wurzel->kopf.anzahl);
    EXPECT_EQ(DWQB_ITEM_KETTE | DWQB_ITEM_VORWAERTS | DWQB_ITEM_LETZTES, Item(1)->flags);
    DwqbQuerschnittswerte v;
    ASSERT_EQ(1, Get_DWQB_Querschnittswerte(&v));
    EXPECT_EQ(1, v.teile);
    EXPECT_NEAR(0.8, Dwqb_Slot(v, 22), 1e-12);
    EXPECT_NEAR(4.0, Dwqb_Slot(v, 13), 1e-12);  // width
    EXPECT_EQ(0, Get_DWQB_Querschnittswerte(nullptr));
    Init_DWQB();
    EXPECT_EQ(nullptr, Dwqb_Wurzel);
    EXPECT_EQ(0, Get_DWQB_Querschnittswerte(&v));
}

TEST_F(DwqbDetail, ChainsRunFromFreeEndsAndCellsGetAChosenStart)
{
    // An L walked from the free end of line 1 (node 1) on over line 2.
    Add_DWQB_Knoten(1, 0, 1);
    Add_DWQB_Knoten(2, 0, 0);
    Add_DWQB_Knoten(3, 1, 0);
    Add_DWQB_Linie_Dicke(1, 1, 2, 0.1);
    Add_DWQB_Linie_Dicke(2, 2, 3, 0.1);
    ASSERT_EQ(0, Run_DWQB_Calculation());
    EXPECT_EQ(DWQB_ITEM_KETTE | DWQB_ITEM_VORWAERTS, Item(1)->flags);
    EXPECT_EQ(DWQB_ITEM_VORWAERTS | DWQB_ITEM_LETZTES, Item(2)->flags);
    EXPECT_EQ(2, Dwqb_Wurzel->kopf.itemAnzahl);

    // A closed square: one chain of four items, started at a node with two line ends left.
    Init_DWQB();
    Dwqb_Export.optionen = DWQB_OPT_DETAIL;
    Add_DWQB_Knoten(1, 0, 0);
    Add_DWQB_Knoten(2, 1, 0);
    Add_DWQB_Knoten(3, 1, 1);
    Add_DWQB_Knoten(4, 0, 1);
    for (int i = 0; i < 4; ++i) Add_DWQB_Linie_Dicke(i + 1, i + 1, i % 4 + 2 > 4 ? 1 : i + 2, 0.1);
    std::string printed;
    testing::internal::CaptureStdout();
    ASSERT_EQ(0, Run_DWQB_Calculation());
    printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ("", printed);
    EXPECT_EQ(4, Dwqb_Wurzel->kopf.itemAnzahl);
    int starts = 0, lasts = 0;
    for (int id = 1; id <= 4; ++id) {
        starts += (Item(id)->flags & DWQB_ITEM_KETTE) != 0;
        lasts += (Item(id)->flags & DWQB_ITEM_LETZTES) != 0;
    }
    EXPECT_EQ(1, starts);
    EXPECT_EQ(1, lasts);
    // Outline of the box: A = 1.1^2 - 0.9^2.
    EXPECT_NEAR(0.4, Dwqb_Export.werte[DWQB_A], 1e-9);
}

} // namespace
