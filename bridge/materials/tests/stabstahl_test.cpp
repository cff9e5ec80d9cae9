// Reinforcing-bar arithmetic (diameters, widths, lengths m; areas m²) and the bar-area sheet.
// Bar area pi/4 d² with pi/4 = 0.7853981633974483.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "bridge/materials/br_stabstahl.h"
#include "bridge/testing/sheet_clicks.h"
#include "platform/zelkwin/zw_log.h"
#include "platform/zelkwin/zw_test.h"

namespace {

bool Logged(const std::string& text)
{
    for (const std::string& line : ZW_Get_Call_Log())
        if (line.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace

TEST(Stabstahl, DiameterSeriesAndAxisDistance)
{
    const struct {
        double d, unten;
    } kFaelle[] = {{0.05, 0.032}, {0.032, 0.028}, {0.016, 0.014}, {0.0061, 0.006},
                   {0.021, 0.020}, {0.006, -1.0},  {0.001, -1.0}};
    for (const auto& f : kFaelle) EXPECT_EQ(f.unten, Round_Down_Bar_Diameter(f.d)) << f.d;
    // Cover 0.03 + stirrup 0.01 + half or whole bar 0.02.
    EXPECT_DOUBLE_EQ(0.05, Calc_Bar_Axis_Distance(0.03, 0.01, 0, 0.02));
    EXPECT_DOUBLE_EQ(0.05, Calc_Bar_Axis_Distance(0.03, 0.01, 1, 0.02));
    EXPECT_DOUBLE_EQ(0.06, Calc_Bar_Axis_Distance(0.03, 0.01, 2, 0.02));
}

TEST(Stabstahl, CountsAndSpacings)
{
    // 0.001 / 2.0106e-4 = 4.97 → 5 bars of 16 mm; bundles of 2: 2.49 → 3.
    EXPECT_EQ(5, Calc_Bar_Count(0.001, 0.016));
    EXPECT_EQ(3, Calc_Bundle_Count(0.001, 0.016, -2));
    // 1.1310e-4 / 0.0005 = 0.22619 m: 22.62 cm → 22.5; 10 mm: 15.71 cm → 15.5; 16 mm for 0.001:
    // 20.11 cm → 20.
    EXPECT_DOUBLE_EQ(0.225, Calc_Bar_Spacing_Rounded(0.0005, 0.012));
    EXPECT_DOUBLE_EQ(0.155, Calc_Bar_Spacing_Rounded(0.0005, 0.010));
    EXPECT_DOUBLE_EQ(0.20, Calc_Bar_Spacing_Rounded(0.001, 0.016));
    EXPECT_EQ(0.0, Calc_Bar_Spacing_Rounded(9e-9, 0.012));
    EXPECT_DOUBLE_EQ(0.226195, Calc_Bar_Spacing(0.0005, 0.012));
    EXPECT_EQ(0.0, Calc_Bar_Spacing(-9e-9, 0.012));
    // 2 x 16 mm: 4.0212e-4 → 0.000402; 3 x 20 mm: 9.4248e-4 → 0.000942.
    EXPECT_DOUBLE_EQ(0.000402, Calc_Bar_Area(2, 0.016));
    EXPECT_DOUBLE_EQ(0.000942, Calc_Bar_Area(3, 0.020));
    // Two bundles of three 16 mm bars: 2 x 3 x 2.0106193e-4, unrounded.
    EXPECT_NEAR(0.0012063716, Calc_Bundle_Area(2, 3, 0.016), 1e-10);
    EXPECT_EQ(0.0, Calc_Bundle_Area(-2, 3, 0.016));
    EXPECT_EQ(2, Calc_Bar_Count_Over_Length(0.1, 0.5));   // 1.2 → 1, at least 2
    EXPECT_EQ(5, Calc_Bar_Count_Over_Length(1.0, 0.25));
    EXPECT_EQ(7, Calc_Bar_Count_Over_Length(1.0, 0.15));  // 7.67
    // Width 1.0 less covers 2 x 0.05 less one bar 0.02: 0.88 / (0.02 + 0.1) = 7.33.
    EXPECT_EQ(7, Calc_Bar_Count_In_Width(1.0, 0.05, 0.1, 0.02));
    EXPECT_EQ(0, Calc_Bar_Count_In_Width(0.2, 0.05, 0.1, 0.02));  // 0.12 > 0.08
    EXPECT_NEAR(0.5, Calc_Bar_Spacing_On_Circle(6, 0.5), 1e-15);  // 2 r sin 30°
    EXPECT_EQ(1e100, Calc_Bar_Spacing_On_Circle(0, 0.5));
    EXPECT_DOUBLE_EQ(0.5, Calc_Bar_Spacing_Over_Length(5, 2.0));
    EXPECT_EQ(1e100, Calc_Bar_Spacing_Over_Length(1, 2.0));
    EXPECT_EQ(10, Calc_Bar_Count_On_Circle(0.3, 0.5));  // pi / asin 0.3 = 10.31
}

TEST(Stabstahl, DiameterSearch)
{
    // Four bars for 0.001: 16 mm 0.000804, 20 mm 0.001257 → index 6; twice the area: 14 mm
    // 0.000616 ≥ 0.0005 → 4. One 14 mm bar 1.5394e-4 counts as 0.000154.
    EXPECT_EQ(6, Find_Bar_Diameter(0.001, 4, 1));
    EXPECT_EQ(4, Find_Bar_Diameter(0.001, 4, 2));
    EXPECT_EQ(4, Find_Bar_Diameter(0.000154, 1, 1));
    EXPECT_EQ(-1, Find_Bar_Diameter(1.0, 1, 1));

    const struct {
        double a;
        int n, first, last, k, zahl, index;
    } kFaelle[] = {
        {0.003, 1, 5, 7, 1, 7, 7},    // 6 x 25 mm 0.002945, 7 x 25 mm 0.003436
        {0.003, 1, 6, 6, 1, 10, 6},   // 9 x 20 mm 0.002827, 10 x 20 mm 0.003142
        {0.003, 1, 5, 7, 2, 4, 7},    // 2 x 3 x 25 mm 0.002946, 2 x 4 x 25 mm 0.003926
        {0.003, 16, 5, 7, 1, 16, 5},  // from 16 bars on: 16 x 16 mm 0.003217
    };
    for (const auto& f : kFaelle) {
        int zahl = -5, index = -5;
        EXPECT_EQ(f.zahl, Find_Bar_Count_And_Diameter(f.a, f.n, f.first, f.last, f.k, &zahl, &index));
        EXPECT_EQ(f.zahl, zahl);
        EXPECT_EQ(f.index, index);
    }
    // Searches that could not end fail at once, the outputs untouched.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double a;
        int first, last, k;
    } kFehler[] = {{0.003, 7, 5, 1}, {0.003, 5, 10, 1}, {0.003, -1, 5, 1}, {0.003, 5, 7, 0},
                   {0.003, 5, 7, -1}, {nan, 5, 7, 1},    {1e30, 5, 7, 1}};
    for (const auto& f : kFehler) {
        int zahl = -5, index = -5;
        EXPECT_EQ(-1, Find_Bar_Count_And_Diameter(f.a, 1, f.first, f.last, f.k, &zahl, &index));
        EXPECT_EQ(-5, zahl);
        EXPECT_EQ(-5, index);
    }
}

TEST(Stabstahl, BarAreaSheetCountsAndTotals)
{
    // 2 x 16 mm and 3 x 20 mm: 4.02 + 9.42 = 13.44 cm² (the rounded areas summed).
    Click_Through({{"float", 15, "2"}, {"float", 16, "3"}}, 2);
    EXPECT_DOUBLE_EQ(0.001344, Edit_Stabstahl_Flaeche());
    End_Clicks();
    EXPECT_TRUE(Logged(u8"\"  4.02 cm²\""));
    EXPECT_TRUE(Logged(u8"\"  9.42 cm²\""));
    EXPECT_TRUE(Logged(u8"\" 13.44 cm²\""));
    EXPECT_TRUE(Logged(u8"Define_Prop_Sheet") && Logged(u8"Bew.fläche Stabstahl"));
    EXPECT_TRUE(Logged(u8"\"î 20 =\""));  // the diameter sign 0x8C
    EXPECT_TRUE(Logged(u8"Set_Comment_to_Button_PS") && Logged(u8"\"übernehmen\""));
    EXPECT_EQ(9, ZW_Count_Calls("Add_SingleStep_to_Float"));
    EXPECT_NE(std::string::npos, ZW_Last_Call("Add_SingleStep_to_Float").find(",0,1,99)"));
    const std::string lage = ZW_Last_Call("Define_Prop_Sheet");

    // The counts stay; cancel gives -1 at the same place.
    ZW_Clear_Call_Log();
    Click_Through({}, 1);
    EXPECT_EQ(-1.0, Edit_Stabstahl_Flaeche());
    End_Clicks();
    EXPECT_TRUE(Logged(u8"\" 13.44 cm²\""));
    EXPECT_EQ(lage, ZW_Last_Call("Define_Prop_Sheet"));
}
