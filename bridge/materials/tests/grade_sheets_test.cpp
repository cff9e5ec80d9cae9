// The grade fields and free-definition dialogs of the widget layer on the
// records of this library.
#include <gtest/gtest.h>

#include <cstring>

#include "bridge/materials/bridge_grades.h"
#include "itools/tool_widget_state.h"
#include "itools/ui_dialogs.h"
#include "itools/ui_fields.h"
#include "itools/ui_grades.h"
#include "itools/view_area.h"
#include "platform/zelkwin/zelkwin.h"
#include "platform/zelkwin/zw_test.h"

namespace {

// Runs the grade dialogs and grade sections against a simulated window layer. The dialog tests
// queue a button event first and then call the edit function, which takes that event as the user's
// answer and returns 1 for confirm or 0 for cancel. The layout test builds its own sheet and view
// area and checks the heights returned. View areas and sheets outlive a single call, so the
// fixture clears them around each test.
class GradeSheets : public testing::Test {
protected:
    void SetUp() override
    {
        ZW_Reset_Layer();
        Delete_All_Scrollable_View_Areas();
    }
    void TearDown() override
    {
        Delete_All_Scrollable_View_Areas();
        Exit_Prop_Sheets();
    }
};

TEST_F(GradeSheets, CancelKeepsResetConcrete)
{
    BetonSorte b;
    std::memset(&b, 0, sizeof b);
    // Values unlike the defaults, so the checks below can tell a reset record from an untouched
    // one.
    std::strcpy(b.name, "alt");
    b.f_ck = 1.0;
    ASSERT_TRUE(ZW_Push_Event("button 100"));
    EXPECT_EQ(Edit_Free_Concrete(&b), 0);
    // Cancel returns 0 but does not bring back "alt" and 1.0: the record holds the C25/30 defaults
    // afterwards.
    EXPECT_STREQ(b.name, "C25/30");
    EXPECT_DOUBLE_EQ(b.f_ck, 25000.0);
    EXPECT_DOUBLE_EQ(b.density, 2200.0);
    EXPECT_EQ(Factor_Field_Count(), 0);
}

TEST_F(GradeSheets, ConfirmKeepsUnitsAndAutomaticModulus)
{
    BetonSorte b;
    std::memset(&b, 0, sizeof b);
    ASSERT_TRUE(ZW_Push_Event("button 200"));
    EXPECT_EQ(Edit_Free_Concrete(&b), 1);
    EXPECT_DOUBLE_EQ(b.f_ck, 25000.0);  // shown in MN/m², stored in kN/m²
    EXPECT_NEAR(b.eps_c2, -0.002, 1e-15);
    EXPECT_NEAR(b.E_cm, Calc_E_c_Tangent(25000.0), 1e-6);

    BetonstahlSorte s;
    std::memset(&s, 0, sizeof s);
    // The first dialog used up its event, so the second needs its own.
    ASSERT_TRUE(ZW_Push_Event("button 200"));
    EXPECT_EQ(Edit_Free_Steel(&s), 1);
    EXPECT_STREQ(s.name, "BSt 500 (A)");
    EXPECT_DOUBLE_EQ(s.f_yk, 500000.0);
    EXPECT_NEAR(s.eps_su, 0.025, 1e-15);
}

TEST_F(GradeSheets, BodyHeights)
{
    Define_Prop_Sheet(0, 0, 1000, 700, 0, 0, "T", 0, 0);
    Activate_Prop_Sheet();
    int area = Create_Scrollable_View_Area(10, 10, 900, 600, 0, 1);
    Set_Current_View_Area(area);
    GradeList* l = Create_Concrete_Grade_List(1, 7 | 8);
    BetonSorte b;
    std::memset(&b, 0, sizeof b);
    Init_Beton_C_Grade(&b, 3, 0, 2200);
    int index = 9;  // C25/30
    EXPECT_EQ(Add_Concrete_Grade_Body(area, 100, 50, &b, l, &index), 23);  // alpha line only
    index = 25;  // LC25/28: density line and alpha line
    // Each line takes 23 pixels, so two lines give 46.
    EXPECT_EQ(Add_Concrete_Grade_Body(area, 100, 50, &b, l, &index), 46);
    index = 33;  // separator before "frei": moved back to LC60/66
    Add_Concrete_Grade_Body(area, 100, 50, &b, l, &index);
    // The correction is written back through the pointer, so the caller's own selection changes.
    EXPECT_EQ(index, 32);
    index = 34;  // free definition inline
    EXPECT_EQ(Add_Concrete_Grade_Body(area, 100, 50, &b, l, &index), 183 + 23);
    Set_Grade_Define_Link(1);
    // With the link on, one 23 pixel line replaces the 183 pixel inline definition.
    EXPECT_EQ(Add_Concrete_Grade_Body(area, 100, 50, &b, l, &index), 23 + 23);
    Set_Grade_Define_Link(0);
    Free_Grade_List(l);

    GradeList* s = Create_Steel_Grade_List(1);
    BetonstahlSorte st;
    std::memset(&st, 0, sizeof st);
    index = 7;
    EXPECT_EQ(Add_Steel_Grade_Section(area, 10, 300, &st, s, &index), 107);
    index = 4;
    EXPECT_EQ(Add_Steel_Grade_Section(area, 10, 300, &st, s, &index), 0);
    Free_Grade_List(s);
    while (Get_Field_Level() > 0) Pop_Field_Level();
}

}  // namespace
