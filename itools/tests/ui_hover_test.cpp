// Tests of the hover help boxes and rollover buttons: hover texts, when the box shows and goes,
// and the hover display through the sheet loop.
#include <cstring>
#include <string>

#include "itools/tool_widget_state.h"
#include "itools/ui_fields.h"
#include "itools/ui_hover.h"
#include "itools/tests/view_test_fixture.h"

namespace {

// View area and hover area at (100, 100) on the screen; content (x, y) is
// at (100 + x, 100 + y).
class UiHover : public ViewTest {
protected:
    int area = -1;
    int escape = 0;
    // Register_Hover_Area() receives the addresses of these two, so they are members and outlive
    // Register().
    int dx = 0, dy = 0;
    void SetUp() override
    {
        ViewTest::SetUp();
        area = Create_Scrollable_View_Area(100, 100, 600, 500, 0, 0);
        escape = Add_Escape_Area_to_PS(100, 100, 600, 500, 2000);
    }
    // Kept out of SetUp() because one test needs the state without a registered hover area.
    void Register()
    {
        Register_Hover_Area(escape, area, 100, 100, 600, 500, &dx, &dy);
        Set_Current_View_Area(area);
    }
    void TearDown() override
    {
        Mouse(-5000, -5000);  // a box still shown gives its rectangle back
        while (HoverAreaCount > 0) Unregister_Hover_Area();
        // The display state is global; it is cleared so that the next test does not start with a
        // box or button marked as shown.
        HoverDisplay.box_shown = HoverDisplay.rollover_shown = 0;
        HoverDisplay.rollover = nullptr;
        Set_Current_View_Area(-1);
        ViewTest::TearDown();
    }
    // Takes screen coordinates and runs the hover display directly, without the sheet loop.
    static void Mouse(int x, int y)
    {
        M_XPOS = x;
        M_YPOS = y;
        Show_Hover_Help();
    }
};

TEST_F(UiHover, WithoutHoverAreasNothingIsAdded)
{
    Set_Current_View_Area(area);
    int obj = 0, on = 1;
    double v = 0;
    Add_Plain_Number_Field(10, 30, &v, 6, 1, &on);
    // Counted after the plain number field, which is added without a hover area too; from here on
    // the count must not change.
    int items = Item_Count(area);
    Add_Rollover_Button(area, 10, 60, 20, 20, 0, 0, "a.bmp", "b.bmp", "c.bmp", "d.bmp",
                        WHITE_CI, &obj, 1, 1);
    Add_Framed_Text_Button(area, 10, 90, 60, 0, 0, BLACK_CI, BLACK_CI, 0, "OK", &obj, 1, 1);
    Add_Bitmap_Text_Button(area, 10, 120, 60, 0, 0, "OK", &obj, 1, 1);
    Add_Hover_Text("Hilfe", 0, 0);
    EXPECT_EQ(Item_Count(area), items);
    EXPECT_EQ(ViewWidget.hover_text_count, 0);
    EXPECT_EQ(ViewWidget.rollover_button_count, 0);
}

TEST_F(UiHover, HoverTextKeepsFiveLinesOf99Characters)
{
    Register();
    int on = 1, off = 0;
    double v = 0;
    Add_Plain_Number_Field(10, 30, &v, 6, 1, &on);
    Add_Hover_Text("1\n2\n3\n4\n5\n6\n7", 0, 0);
    ASSERT_EQ(ViewWidget.hover_text_count, 1);
    // Seven lines come in and five are kept.
    EXPECT_EQ(HoverTexts[0].lines, 5);
    EXPECT_STREQ(HoverTexts[0].line[4], "5");
    EXPECT_EQ(HoverTexts[0].height, 66);
    std::string long_line(150, 'x');
    Add_Hover_Text(long_line.c_str(), 0, 0);
    // A line longer than 99 characters is wrapped, not cut: 150 gives 99 + 51.
    EXPECT_EQ(HoverTexts[1].lines, 2);
    EXPECT_EQ(std::strlen(HoverTexts[1].line[0]), 99u);
    EXPECT_EQ(std::strlen(HoverTexts[1].line[1]), 51u);
    // The text belongs to the field added just before it, so it takes that field's rectangle: x
    // from 10 to 10 + 63, y from 30 - 13 to 30 + 5.
    EXPECT_EQ(HoverTexts[1].left, 10);
    EXPECT_EQ(HoverTexts[1].top, 17);
    EXPECT_EQ(HoverTexts[1].right, 73);
    EXPECT_EQ(HoverTexts[1].bottom, 35);
    // A disabled field gets none.
    Add_Plain_Number_Field(10, 60, &v, 6, 1, &off);
    Add_Hover_Text("Hilfe", 0, 0);
    EXPECT_EQ(ViewWidget.hover_text_count, 2);
}

TEST_F(UiHover, BoxShowsInsideTheFieldOnlyAndStaysUntilEveryFieldIsLeft)
{
    Register();
    Update_Scrollable_View_Area(area);
    int on = 1;
    double v = 0;
    Add_Plain_Number_Field(10, 30, &v, 6, 1, &on);  // (10, 17)-(73, 35)
    Add_Hover_Text("Hilfe", 1, 0);
    Add_Plain_Number_Field(73, 30, &v, 6, 1, &on);  // (73, 17)-(136, 35)
    Add_Hover_Text("Zweite", 1, 0);
    int grey = Nearest_Color_Index(64, 64, 64);
    // The pixel under the corner of the future box, saved to show later that the background is
    // restored.
    int before = ZW_Pixel(141, 140);
    // The box of the first field starts at (41 + 100, 35 + 5 + 100).
    Mouse(110, 125);  // on the left border
    // Screen x 110 is content x 10, exactly the field's left edge, which does not count as inside.
    EXPECT_EQ(HoverDisplay.box_shown, 0);
    Mouse(140, 125);
    EXPECT_EQ(HoverDisplay.box_shown, 1);
    EXPECT_EQ(ZW_Pixel(141, 140), grey);
    EXPECT_EQ(ZW_Pixel(142, 142), WHITE_CI);
    // Content x 100 lies in the second field. The pointer never left both fields, so the first box
    // stays and the second one is not drawn.
    Mouse(200, 125);  // straight onto the second field
    EXPECT_EQ(ZW_Pixel(141, 140), grey);
    EXPECT_NE(ZW_Pixel(204, 140), grey);
    Mouse(300, 300);
    EXPECT_EQ(HoverDisplay.box_shown, 0);
    EXPECT_EQ(ZW_Pixel(141, 140), before);
    Mouse(200, 125);
    // After a pause outside, the second field shows its own box, centred under it: (73 + 136) / 2
    // = 104, hence 204 on the screen.
    EXPECT_EQ(ZW_Pixel(204, 140), grey);
}

TEST_F(UiHover, TheSheetLoopShowsTheBoxThroughTheAlwaysFunction)
{
    Register();
    EXPECT_EQ(ZW_Last_Call("Activate_Call_Allways_Function"), "Activate_Call_Allways_Function(1)");
    Update_Scrollable_View_Area(area);
    int on = 1;
    double v = 0;
    Add_Plain_Number_Field(10, 30, &v, 6, 1, &on);  // (10, 17)-(73, 35)
    Add_Hover_Text("Hilfe", 1, 0);
    // Pressing this button makes Edit_Prop_Sheet() return 7, which ends the loop after the queued
    // mouse move.
    Add_Single_Button_to_PS(700, 20, 0, 7, "7", nullptr, 0);
    int before = ZW_Pixel(141, 140);
    Push({"move 140 125", "button 7"});
    EXPECT_EQ(Edit_Prop_Sheet(), 7);
    EXPECT_EQ(HoverDisplay.box_shown, 1);
    EXPECT_EQ(ZW_Pixel(141, 140), Nearest_Color_Index(64, 64, 64));
    // Switched off (as around a page callback), the loop leaves the box alone.
    Set_Hover_Activity(0);
    // The pointer now leaves the field, which would normally remove the box.
    Push({"move 300 300", "button 7"});
    Edit_Prop_Sheet();
    EXPECT_EQ(HoverDisplay.box_shown, 1);
    Set_Hover_Activity(1);
    // The same move again with hover switched on: now the loop removes the box and restores the
    // pixel.
    Push({"move 300 300", "button 7"});
    Edit_Prop_Sheet();
    EXPECT_EQ(HoverDisplay.box_shown, 0);
    EXPECT_EQ(ZW_Pixel(141, 140), before);
}

TEST_F(UiHover, RolloverCaptionIsDrawnTwiceWhileHovered)
{
    Register();
    Update_Scrollable_View_Area(area);
    int obj = 0;
    Add_Framed_Text_Button(area, 10, 60, 60, 0, 0, BLACK_CI, BLACK_CI, 0, "OK", &obj, 5, 1);
    ASSERT_EQ(ViewWidget.rollover_button_count, 1);
    EXPECT_EQ(RolloverButtons[0].bottom, 78);
    // Leaves just the hover drawing in the log, so the pxText count below excludes the work of
    // adding the button.
    ZW_Clear_Call_Log();
    // Content (30, 70), inside the button, which spans x 10 to 70 and y 60 to 78.
    Mouse(130, 170);
    EXPECT_EQ(HoverDisplay.rollover_shown, 1);
    EXPECT_EQ(Calls("pxText").size(), 2u);
    Mouse(300, 300);
    EXPECT_EQ(HoverDisplay.rollover_shown, 0);
    Add_Framed_Text_Button(area, 10, 90, 60, 0, 0, BLACK_CI, BLACK_CI, 0, "Aus", &obj, 5, 0);
    // A disabled button gets style 0 and a grey caption instead of the requested black.
    EXPECT_EQ(RolloverButtons[1].caption_style, 0);
    EXPECT_EQ(RolloverButtons[1].caption_colour, Nearest_Color_Index(198, 195, 198));
}

TEST_F(UiHover, UnregisteringTheLastAreaStopsTheHoverDisplay)
{
    Register();
    // Registering the same area again counts as a second registration, so the first
    // Unregister_Hover_Area() leaves the display active.
    Register_Hover_Area(escape, area, 100, 100, 600, 500, &dx, &dy);
    Unregister_Hover_Area();
    EXPECT_EQ(HoverDisplay.active, 1);
    // The activity switch changes only running; active depends on the registrations.
    Set_Hover_Activity(0);
    EXPECT_EQ(HoverDisplay.running, 0);
    Set_Hover_Activity(1);
    EXPECT_EQ(HoverDisplay.running, 1);
    Unregister_Hover_Area();
    EXPECT_EQ(HoverDisplay.active, 0);
    Set_Hover_Activity(1);
    // Without a registered area, switching hover on has no effect.
    EXPECT_EQ(HoverDisplay.running, 0);
}

}  // namespace
