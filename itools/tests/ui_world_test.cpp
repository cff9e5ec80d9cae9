// Tests of world-coordinate drawing on the view areas: the transform, the line switch, circles,
// arcs, disks, polygons and dimension lines.
#include <cmath>

#include "itools/tool_widget_state.h"
#include "itools/ui_world.h"
#include "itools/tests/view_test_fixture.h"

namespace {

// Checks what the world-coordinate calls add to the current view area, by reading its item list
// and, for filled polygons, the pixels after an update. The calls take no area, scale or colour:
// these are shared current settings, so SetUp selects an area, a transform that leaves coordinates
// unchanged and lines switched on. A test that changes a setting affects the calls after it, not
// the items already added.
class UiWorld : public ViewTest {
protected:
    int area = -1;
    void SetUp() override
    {
        ViewTest::SetUp();
        area = Create_Scrollable_View_Area(100, 100, 600, 500, 0, 0);
        Set_Current_View_Area(area);
        Set_View_World_Transform(0, 0, 0, 1);
        Set_View_World_Line_Switch(1);
    }
    void TearDown() override
    {
        // Deselects the area before the base class tears down, so that no current area outlasts
        // the test.
        Set_Current_View_Area(-1);
        ViewTest::TearDown();
    }
};

TEST_F(UiWorld, MapsWorldToPixelsAndBack)
{
    struct Case {
        // The offset is taken off after scaling: 10 * 2 - 5 = 15 in the second case. A turn by 90
        // degrees maps (x, y) to (y, -x), so (10, 20) becomes (20, -10).
        double x0, y0, angle, scale, x, y, px, py;
    } cases[] = {
        {0, 0, 0, 1, 10, 20, 10, 20},
        {5, 0, 0, 2, 10, 20, 15, 40},
        {0, 0, 3.14159265358979323846 / 2, 1, 10, 20, 20, -10},
    };
    for (const Case& c : cases) {
        Set_View_World_Transform(c.x0, c.y0, c.angle, c.scale);
        double x = c.x, y = c.y;
        View_World_To_Pixel(&x, &y);
        EXPECT_NEAR(x, c.px, 1e-9);
        EXPECT_NEAR(y, c.py, 1e-9);
        View_Pixel_To_World(&x, &y);
        EXPECT_NEAR(x, c.x, 1e-9);
        EXPECT_NEAR(y, c.y, 1e-9);
        // A distance depends on the scale alone; the offset and the angle drop out.
        EXPECT_NEAR(Get_View_World_Distance(0, 0, 3, 4), 5 * c.scale, 1e-9);
    }
}

TEST_F(UiWorld, LineSwitchStopsLinesButNotBoxes)
{
    Set_Current_View_Color(RED_CI);
    Set_Current_View_Background(GREEN_CI);
    Set_View_World_Transform(0, 0, 0, 2);
    Add_World_Line(1.2, -1.3, 3, 4);
    ASSERT_EQ(Item_Count(area), 1);
    ScrollViewItem* it = Last(area);
    EXPECT_EQ(it->kind, unsigned(VIEW_LINE));
    // 1.2 * 2 = 2.4 rounds to 2.
    EXPECT_EQ(it->x, 2);
    EXPECT_EQ(it->y, -3);  // -2.6 rounds away from zero
    EXPECT_EQ(it->colour, RED_CI);
    Set_View_World_Line_Switch(0);
    Add_World_Line(0, 0, 1, 1);
    Draw_World_Rectangle(0, 0, 1, 1);
    Add_World_Circle(0, 0, 5);
    Add_World_Arc(0, 0, 5, 0, 1);
    EXPECT_EQ(Item_Count(area), 1);
    // The box is a filled rectangle in the background colour and not made of lines, so the switch
    // doesn't stop it.
    Add_World_Box(0, 0, 10, 10);
    EXPECT_EQ(Item_Count(area), 2);
    EXPECT_EQ(Last(area)->kind, unsigned(VIEW_RECTANGLE));
    EXPECT_EQ(Last(area)->colour, GREEN_CI);
}

TEST_F(UiWorld, CircleArcAndDiskItemCounts)
{
    Add_World_Circle(100, 100, 50);
    // One chord per 5 degrees: 360 / 5 = 72.
    EXPECT_EQ(Item_Count(area), 72);
    Clear_Scrollable_View_Area(area);

    const double deg = 3.14159265358979323846 / 180;
    // Equal start and end angles give no arc at all, not a full circle.
    Add_World_Arc(0, 0, 100, 1.0, 1.0);
    EXPECT_EQ(Item_Count(area), 0);
    // 12 degrees: chords 0-5, 5-10 and 10-12; the last ends at the end angle.
    Add_World_Arc(200, 200, 100, 0, 12 * deg);
    ASSERT_EQ(Item_Count(area), 3);
    // The end point is calculated from 12 degrees directly: 100 * cos is 97.8, so x is 298.
    EXPECT_EQ(Last(area)->x2, 200 + static_cast<int>(std::lround(100 * std::cos(12 * deg))));
    EXPECT_EQ(Last(area)->y2, 200 + static_cast<int>(std::lround(100 * std::sin(12 * deg))));
    Clear_Scrollable_View_Area(area);

    struct {
        double r;
        // The number of strips grows with the radius, and a radius of exactly 10 already belongs
        // to the finer step.
        int rects;
    } disks[] = {{9.99, 16}, {10, 32}, {100, 64}};
    for (auto& d : disks) {
        Add_World_Disk(200, 200, d.r);
        EXPECT_EQ(Item_Count(area), d.rects) << d.r;
        Clear_Scrollable_View_Area(area);
    }
}

TEST_F(UiWorld, PolygonOutlineIsClosed)
{
    double x[3] = {0, 10, 0}, y[3] = {0, 0, 10};
    Add_World_Polygon(3, x, y);
    // Three points give three lines, the last leading back to the first point, so the caller
    // doesn't repeat it.
    ASSERT_EQ(Item_Count(area), 3);
    EXPECT_EQ(Last(area)->x, 0);
    EXPECT_EQ(Last(area)->y, 10);
    EXPECT_EQ(Last(area)->x2, 0);
    EXPECT_EQ(Last(area)->y2, 0);
}

TEST_F(UiWorld, EachFilledPolygonDrawsItsOwnPoints)
{
    Set_Current_View_Background(RED_CI);
    double ax[4] = {10, 50, 50, 10}, ay[4] = {10, 10, 50, 50};
    Add_World_Filled_Polygon(4, ax, ay);
    Set_Current_View_Background(BLUE_CI);
    double bx[4] = {200, 240, 240, 200}, by[4] = {10, 10, 50, 50};
    // Nothing is drawn until the update, so both items must keep their own points and colour until
    // then.
    Add_World_Filled_Polygon(4, bx, by);
    Update_Scrollable_View_Area(area);
    // Content (30, 30) is on the screen at (130, 130).
    EXPECT_EQ(ZW_Pixel(130, 130), RED_CI);
    EXPECT_EQ(ZW_Pixel(320, 130), BLUE_CI);
    // Items deleted and new ones added: the old points go, the new ones draw.
    Clear_Scrollable_View_Area(area);
    // The background is still blue, so a blue pixel where the red square was proves that the new
    // item was drawn.
    Add_World_Filled_Polygon(4, ax, ay);
    Update_Scrollable_View_Area(area);
    EXPECT_EQ(ZW_Pixel(130, 130), BLUE_CI);
}

TEST_F(UiWorld, DimensionLineWithExtensionLines)
{
    Add_World_Dimension_Line(2, 10, 20, 110, 20, 15);
    ASSERT_EQ(Item_Count(area), 3);
    ScrollViewItem* it = ScrollViewAreas[area].first;
    // Along AB, 5 pixels past both ends.
    EXPECT_EQ(it->x, 5);
    EXPECT_EQ(it->x2, 115);
    EXPECT_EQ(it->y, 20);
    EXPECT_EQ(it->y2, 20);
    // Across AB at A and at B: from 5 before to the extension after.
    it = it->next;
    EXPECT_EQ(it->x, 10);
    EXPECT_EQ(it->x2, 10);
    // The test leaves the direction of the line open and compares the ends by size: 20 - 5 = 15
    // and 20 + 15 = 35.
    EXPECT_EQ(std::min(it->y, it->y2), 15);
    EXPECT_EQ(std::max(it->y, it->y2), 35);
    it = it->next;
    EXPECT_EQ(it->x, 110);
    EXPECT_EQ(it->x2, 110);
}

}  // namespace
