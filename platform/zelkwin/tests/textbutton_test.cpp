// Text buttons drawn as links and sheet texts with listing markup.
#include <gtest/gtest.h>

#include "platform/zelkwin/zelkwin.h"
#include "platform/zelkwin/zw_test.h"

namespace {

TEST(TextButton, PressReturnsItsCodeAndTheTextIsDrawnInBlue)
{
    Define_Prop_Sheet(100, 100, 400, 300, 1, 1, "T", 0, 1);
    const int h = Add_HTMLStyle_Button_to_PS(120, 150, 12, "Eingabe");
    Activate_Prop_Sheet();
    const ZWItemInfo it = ZW_Item(h);
    EXPECT_EQ(it.code, 12);
    EXPECT_EQ(it.x1, 120);
    EXPECT_EQ(it.y1, 150);
    int left = 0, right = 0;
    pxQTxX("Eingabe", -1, &left, &right);
    EXPECT_EQ(it.x2, 120 + right);
    // The underline one pixel below the baseline runs over the whole text.
    const int underline = 150 + RFONT_HEIGHT + 1;
    EXPECT_EQ(ZW_Pixel(120, underline), BLUE_CI);
    EXPECT_EQ(ZW_Pixel(120 + right, underline), BLUE_CI);
    ZW_Push_Event(("click " + std::to_string(125) + " " + std::to_string(155)).c_str());
    EXPECT_EQ(Edit_Prop_Sheet(), 12);
    Undefine_Prop_Sheet();
}

TEST(TextButton, SpecialTextLeavesOutTheMarkup)
{
    Define_Prop_Sheet(100, 100, 400, 300, 1, 1, "T", 0, 1);
    Activate_Prop_Sheet();
    int left = 0, right = 0;
    pxQTxX("As,min", -1, &left, &right);
    EXPECT_EQ(Draw_Special_Text_to_PS(120, 200, "A\xCE\\s,min\xCEr", 0, RED_CI), right);
    int red = 0;
    for (int x = 120; x <= 120 + right; ++x)
        for (int y = 190; y <= 201; ++y) red += ZW_Pixel(x, y) == RED_CI;
    EXPECT_GT(red, 0);
    Undefine_Prop_Sheet();
}

}  // namespace
