// Tests of the scrollable view areas: the table of 20 slots, sliders, host updates, scrolling,
// drawing, activity, reserving and reshaping, and freeing owned texts.
#include <cstring>

#include "juvlib/juv_heap_test.h"
#include "itools/tests/view_test_fixture.h"

namespace {

using ViewArea = ViewTest;

// Tests the scrollable view areas on two sides: the record kept for a slot, and the host item that
// the window layer shows and logs. Creating an area takes a slot and registers it with the host;
// adding items makes the content grow; an update then hands content size and scroll origin to the
// host, which draws through a callback. Scroll positions live on both sides, so several tests
// update between steps to bring them together. Sizes are chosen so that the view, after the
// sliders are taken off, comes out round.
TEST_F(ViewArea, TwentyFirstAreaFailsAndTheLowestFreeSlotIsTakenNext)
{
    for (int i = 0; i < VIEW_AREA_COUNT; ++i)
        ASSERT_EQ(Create_Scrollable_View_Area(10 + i, 10, 60 + i, 60, 0, 0), i);
    // The failing creation reports on standard output, so the capture has to start before it.
    testing::internal::CaptureStdout();
    EXPECT_EQ(Create_Scrollable_View_Area(10, 10, 60, 60, 0, 0), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "maximale Anzahl Scrollable_View_Areas erreicht\n");

    // Slot 7 is freed before slot 5, yet 5 is given out first: the lowest free slot counts, not
    // the order of deletion.
    Delete_Scrollable_View_Area(7);
    Delete_Scrollable_View_Area(5);
    EXPECT_EQ(Create_Scrollable_View_Area(10, 10, 60, 60, 0, 0), 5);
    EXPECT_EQ(Create_Scrollable_View_Area(10, 10, 60, 60, 0, 0), 7);

    // The index -1 of a failed creation and free slots do nothing.
    Delete_Scrollable_View_Area(3);
    // Clearing the log here makes the empty log below prove that no call with a bad index reached
    // the host.
    ZW_Clear_Call_Log();
    // Odd start values show that the size query leaves its outputs alone for a bad index.
    int w = 11, h = 12;
    // Covers an index below the table, a slot that was freed and the first index past the end.
    for (int bad : {-1, 3, 20}) {
        Update_Scrollable_View_Area(bad);
        Add_View_Text(bad, 10, 10, "x", 0x1000, 0, 0);
        Get_Scrollable_View_Area_Size(bad, &w, &h);
        EXPECT_EQ(Get_View_Area_Background(bad), -1);
        EXPECT_EQ(Handle_Scrollable_View_Area_Click(bad), 0);
    }
    EXPECT_EQ(w, 11);
    EXPECT_EQ(h, 12);
    EXPECT_TRUE(ZW_Get_Call_Log().empty());
    EXPECT_EQ(Rec(3)->first, nullptr);
}

TEST_F(ViewArea, SlidersTakeSeventeenPixelsEachWay)
{
    int a = Create_Scrollable_View_Area(100, 100, 400, 300, 1, 1);
    ASSERT_EQ(a, 0);
    int w = 0, h = 0;
    Get_Scrollable_View_Area_Size(a, &w, &h);
    // The vertical slider takes its 17 pixels from the width, 400 - 17 - 100 = 283, and the
    // horizontal one from the height, 300 - 17 - 100 = 183. The host is given the reduced
    // rectangle as well.
    EXPECT_EQ(w, 283);
    EXPECT_EQ(h, 183);
    int host = Rec(a)->host_handle;
    EXPECT_EQ(Calls("Add_Scrollable_Area_to_PS"),
              (std::vector<std::string>{"Add_Scrollable_Area_to_PS(100,100,383,283,1,0,10,10,fct,1)"}));
    EXPECT_TRUE(Logged("Add_VSlider_to_Scrollable_Area(" + std::to_string(host) + ",5,10,-1,0)"));
    EXPECT_TRUE(Logged("Add_HSlider_to_Scrollable_Area(" + std::to_string(host) + ",5,10,-1,0)"));
    EXPECT_TRUE(Logged("Set_VSlider_Speed(" + std::to_string(Rec(a)->vslider) + ",0.1)"));
    EXPECT_TRUE(Logged("Set_HSlider_Speed(" + std::to_string(Rec(a)->hslider) + ",0.1)"));
    EXPECT_EQ(ZW_Item(Rec(a)->vslider).kind, "vslider");

    int b = Create_Scrollable_View_Area(100, 100, 400, 300, 0, 0);
    Get_Scrollable_View_Area_Size(b, &w, &h);
    EXPECT_EQ(w, 300);
    EXPECT_EQ(h, 200);
    // A slider that was not asked for has the handle 0.
    EXPECT_EQ(Rec(b)->vslider, 0);
    EXPECT_EQ(Rec(b)->hslider, 0);
    EXPECT_EQ(Rec(b)->frame_flag, 1);
    EXPECT_EQ(Rec(b)->active, 1);
    EXPECT_EQ(Get_View_Area_Background(b), Nearest_Color_Index(255, 251, 240));
}

TEST_F(ViewArea, UpdateHandsContentAndOriginToTheHostAndSetsSliders)
{
    int a = Create_Scrollable_View_Area(20, 20, 337, 237, 1, 1);  // view 300 x 200
    for (int i = 0; i < 30; ++i) Add_View_Text(a, 10, 20 + 20 * i, "Zeile", 0x1000, 0, 0);
    // The fraction 1.0 means the end of the range, and -1 leaves the horizontal axis as it is.
    Set_Scrollable_View_Area_Scroll(a, -1, 1.0);
    ZW_Clear_Call_Log();
    Update_Scrollable_View_Area(a);
    int host = Rec(a)->host_handle;
    ZWItemInfo info = ZW_Item(host);
    // The last line stands at 20 + 20 * 29 = 600 and the content reaches 10 further. With a view
    // of 200, the largest origin is 610 - 200 = 410.
    EXPECT_EQ(info.content_h, 610);
    EXPECT_EQ(info.value2, 410);
    EXPECT_EQ(Rec(a)->scroll_y, 410);
    EXPECT_TRUE(Logged("Change_Activity_PS(" + std::to_string(Rec(a)->vslider) + ",1)"));
    // The text fits into the width of 300, so there is nothing to scroll sideways and the
    // horizontal slider becomes passive.
    EXPECT_TRUE(Logged("Change_Activity_PS(" + std::to_string(Rec(a)->hslider) + ",-1)"));
    EXPECT_EQ(Calls("Change_Activity_PS").back(), "Change_Activity_PS(" + std::to_string(host) + ",1)");
    // The host drew the area: the text of the last line is on the screen.
    EXPECT_FALSE(Calls("pxText").empty());
}

TEST_F(ViewArea, RebuiltAreaKeepsItsScrollPosition)
{
    int a = Create_Scrollable_View_Area(20, 20, 337, 220, 0, 1);  // view 300 x 200
    auto fill = [a](int lines) {
        for (int i = 0; i < lines; ++i) Add_View_Text(a, 10, 20 + 20 * i, "Zeile", 0x1000, 0, 0);
    };
    fill(40);
    Update_Scrollable_View_Area(a);
    int host = Rec(a)->host_handle;
    // Sets the position at the host directly, without the view area functions, as a moved slider
    // does; the record has to take it over from there.
    Set_Scrollable_Area_PS(host, 0, 250);  // the engineer moves the slider

    // Clearing drops the content but must keep the origin. An origin clamped to the empty content
    // would be 0, and the rebuilt area would jump to its top.
    Clear_Scrollable_View_Area(a);
    EXPECT_EQ(Rec(a)->content_height, 0);
    EXPECT_EQ(Rec(a)->scroll_y, 250);
    fill(40);
    Update_Scrollable_View_Area(a);
    EXPECT_EQ(ZW_Item(host).value2, 250);
    EXPECT_EQ(Rec(a)->scroll_y, 250);

    // A shorter rebuild keeps as much as the host allows.
    Clear_Scrollable_View_Area(a);
    fill(15);  // content height 310, range 110
    Update_Scrollable_View_Area(a);
    EXPECT_EQ(ZW_Item(host).value2, 110);
    EXPECT_EQ(Rec(a)->scroll_y, 110);
}

TEST_F(ViewArea, ScrollFractions)
{
    int a = Create_Scrollable_View_Area(0, 0, 117, 100, 0, 1);  // view 100 x 100, vertical only
    Add_View_Rectangle(a, 0, 0, 500, 300, 0);
    // A value other than 0 makes an unwanted change of the horizontal origin visible.
    Rec(a)->scroll_x = 7;
    struct Case {
        double fx, fy;
        // The content is 300 high and the view 100, so the range is 200 and a fraction of 0.25
        // gives 50.
        int sx, sy;
    } cases[] = {
        {1.5, 1.5, 7, 200},  // beyond 1: the end; no horizontal slider: x stays
        {-1, 0.25, 7, 50},
        {0.5, -1, 7, 50},  // negative leaves the axis
        {0, 0, 7, 0},
    };
    for (const Case& c : cases) {
        Set_Scrollable_View_Area_Scroll(a, c.fx, c.fy);
        EXPECT_EQ(Rec(a)->scroll_x, c.sx) << c.fx << " " << c.fy;
        EXPECT_EQ(Rec(a)->scroll_y, c.sy) << c.fx << " " << c.fy;
    }
    Rec(a)->scroll_y = 150;
    double fx = -1, fy = -1;
    Get_Scrollable_View_Area_Scroll(a, &fx, &fy);
    // Without a horizontal slider the fraction is 0, although the record's origin is 7; vertically
    // it is 150 / 200.
    EXPECT_DOUBLE_EQ(fx, 0.0);
    EXPECT_DOUBLE_EQ(fy, 0.75);
}

TEST_F(ViewArea, ScrollByReturnsTheAppliedDelta)
{
    int a = Create_Scrollable_View_Area(0, 0, 117, 117, 1, 1);
    Add_View_Rectangle(a, 0, 0, 300, 400, 0);
    Update_Scrollable_View_Area(a);
    // Both views are 100 wide and high, so the ranges are 200 and 300. The deltas go in as wishes
    // and come back as what was applied: up from the top is not possible, so -30 becomes 0.
    int dx = 150, dy = -30;
    Scroll_View_Area_By(a, &dx, &dy);
    EXPECT_EQ(dx, 150);
    EXPECT_EQ(dy, 0);
    EXPECT_EQ(Rec(a)->scroll_x, 150);
    Update_Scrollable_View_Area(a);  // the host learns the origin
    dx = 500;
    dy = 350;
    Scroll_View_Area_By(a, &dx, &dy);
    // From 150 there are 50 pixels left to 200, so that is all of the 500 that is applied.
    EXPECT_EQ(dx, 50);  // range 200
    EXPECT_EQ(dy, 300);
    EXPECT_EQ(Rec(a)->scroll_x, 200);
    EXPECT_EQ(Rec(a)->scroll_y, 300);
}

TEST_F(ViewArea, ScrollToRectangle)
{
    int a = Create_Scrollable_View_Area(0, 0, 217, 100, 0, 1);  // view 200 x 100
    Add_View_Rectangle(a, 0, 0, 200, 1000, 0);
    Update_Scrollable_View_Area(a);
    ZW_Clear_Call_Log();
    Scroll_View_Area_To_Rect(a, 10, 10, 100, 80);  // visible
    EXPECT_TRUE(ZW_Get_Call_Log().empty());

    Scroll_View_Area_To_Rect(a, 10, 500, 100, 540);  // below the view
    // The lower edge has to come into view: 540 - 100 = 440. The way is split into ten steps of 44
    // with a pause after each, so the content glides instead of jumping.
    EXPECT_EQ(Calls("JUVSleep"), std::vector<std::string>(10, "JUVSleep(30)"));
    std::vector<std::string> sets = Calls("Set_Scrollable_Area_PS");
    ASSERT_EQ(sets.size(), 10u);
    std::string host = std::to_string(Rec(a)->host_handle);
    EXPECT_EQ(sets[0], "Set_Scrollable_Area_PS(" + host + ",0,44)");
    EXPECT_EQ(sets[9], "Set_Scrollable_Area_PS(" + host + ",0,440)");
    EXPECT_EQ(Rec(a)->scroll_y, 440);

    Scroll_View_Area_To_Rect(a, 0, 20, 50, 60);  // above the view: to its top
    EXPECT_EQ(Rec(a)->scroll_y, 20);
    Scroll_View_Area_To_Rect(a, 0, 980, 50, 2000);  // clamped to the content
    // The rectangle ends past the content, so the origin stops at 1000 - 100 = 900.
    EXPECT_EQ(Rec(a)->scroll_y, 900);

    // Content narrower than the view: never scrolled before the origin.
    int b = Create_Scrollable_View_Area(0, 0, 217, 100, 0, 1);
    Add_View_Rectangle(b, 0, 0, 100, 1000, 0);
    Update_Scrollable_View_Area(b);
    ZW_Clear_Call_Log();
    Scroll_View_Area_To_Rect(b, 50, 900, 100, 950);
    EXPECT_EQ(Rec(b)->scroll_x, 0);
    EXPECT_EQ(Rec(b)->scroll_y, 850);
    // Looks at the intermediate steps too: content of 100 in a view of 200 would give a negative
    // range, and none of it may reach the host.
    for (const std::string& c : Calls("Set_Scrollable_Area_PS"))
        EXPECT_EQ(c.find(",-"), std::string::npos) << c;
}

TEST_F(ViewArea, DrawingFillsFramesAndClipsAndPassiveAreasStayUndrawn)
{
    int a = Create_Scrollable_View_Area(100, 100, 300, 200, 0, 0);
    Add_View_Text(a, 10, 20, "Hallo", 0x1000, BLACK_CI, 0);
    Add_View_Rectangle(a, 150, 50, 400, 60, RED_CI);  // reaches beyond the right edge
    // Colour and viewport get unusual values first, so the checks at the end show that drawing
    // restored them.
    pxFgc(GREEN_CI);
    pxView(5, 6, 700, 508);
    ZW_Clear_Call_Log();
    Update_Scrollable_View_Area(a);
    // The frame lies 2 pixels outside the area on all sides.
    EXPECT_TRUE(Logged("Draw_Funny_Area_to_PS(4,98,98,302,202,0)"));
    EXPECT_TRUE(Logged("pxView(100,100,300,200)"));
    EXPECT_TRUE(Logged("pxBuff(-1)"));
    EXPECT_EQ(ZW_Pixel(105, 105), Get_View_Area_Background(a));
    // The rectangle starts at content x 150, which is screen x 250, and would run to 500; the next
    // check is one pixel past the right edge at 300.
    EXPECT_EQ(ZW_Pixel(260, 155), RED_CI);
    EXPECT_NE(ZW_Pixel(301, 155), RED_CI);  // clipped to the area
    int text_pixels = 0;
    for (int y = 108; y <= 122; ++y)
        for (int x = 110; x < 150; ++x) text_pixels += ZW_Pixel(x, y) == BLACK_CI;
    // Counting dark pixels around the baseline at screen y 120 shows that text was drawn without
    // depending on the exact shape of the letters.
    EXPECT_GT(text_pixels, 10);
    EXPECT_EQ(pxQFgc(), GREEN_CI);
    int v[4];
    pxQVwp(&v[0], &v[1], &v[2], &v[3]);
    EXPECT_EQ(v[0], 5);
    EXPECT_EQ(v[3], 508);

    Set_Scrollable_View_Area_Activity(a, 0);
    ZW_Clear_Call_Log();
    // Calls the callback directly, as the host would, so the result doesn't depend on whether the
    // host asks a passive area to draw.
    View_Area_Draw_Callback(0, 0, 0, 100, 100, 300, 200, Rec(a));
    EXPECT_TRUE(ZW_Get_Call_Log().empty());
}

TEST_F(ViewArea, ActivityGoesToSlidersThenTheArea)
{
    int a = Create_Scrollable_View_Area(0, 0, 117, 117, 1, 1);
    ZW_Clear_Call_Log();
    // A new area is already active, so this call must not reach the host.
    Set_Scrollable_View_Area_Activity(a, 1);  // unchanged
    EXPECT_TRUE(ZW_Get_Call_Log().empty());
    Set_Scrollable_View_Area_Activity(a, -1);
    EXPECT_EQ(Calls("Change_Activity_PS"),
              (std::vector<std::string>{
                  "Change_Activity_PS(" + std::to_string(Rec(a)->vslider) + ",-1)",
                  "Change_Activity_PS(" + std::to_string(Rec(a)->hslider) + ",-1)",
                  "Change_Activity_PS(" + std::to_string(Rec(a)->host_handle) + ",-1)"}));
}

TEST_F(ViewArea, ReserveOpenAndReshape)
{
    int r = Reserve_Scrollable_View_Area();
    // A reserved slot counts as taken, so the next creation gets slot 1, but it has no host item
    // yet and is not active.
    ASSERT_EQ(r, 0);
    EXPECT_EQ(Rec(r)->host_handle, VIEW_AREA_RESERVED);
    EXPECT_EQ(Rec(r)->active, 0);
    int c = Create_Scrollable_View_Area(0, 0, 50, 50, 0, 0);
    EXPECT_EQ(c, 1);
    Open_Reserved_Scrollable_View_Area(c, 0, 0, 90, 90, 0, 0);  // not reserved: nothing
    EXPECT_EQ(Rec(c)->right, 50);

    ZW_Clear_Call_Log();
    Open_Reserved_Scrollable_View_Area(r, 10, 20, 210, 220, 0, 1);
    // Opening subtracts the vertical slider, 210 - 17 = 193. Reshaping further down passes its
    // rectangle on as given, 330 included.
    EXPECT_EQ(Rec(r)->right, 193);
    EXPECT_EQ(Rec(r)->active, 1);
    EXPECT_EQ(ZW_Item(Rec(r)->host_handle).kind, "area");
    EXPECT_EQ(Calls("Add_VSlider_to_Scrollable_Area").size(), 1u);

    Reshape_Scrollable_View_Area(r, 30, 40, 330, 240);
    EXPECT_TRUE(Logged("Reshape_Scrollable_Area_PS(" + std::to_string(Rec(r)->host_handle) +
                       ",30,40,330,240,5,10,5,10)"));
    EXPECT_EQ(Rec(r)->left, 30);
    EXPECT_EQ(Rec(r)->bottom, 240);
    EXPECT_EQ(ZW_Item(Rec(r)->host_handle).x2, 330);

    Delete_All_Scrollable_View_Areas();
    for (int i = 0; i < VIEW_AREA_COUNT; ++i) EXPECT_LT(Rec(i)->host_handle, 0);
}

TEST_F(ViewArea, DeletingFreesOwnedTextsAndLeavesTheCallersBuffers)
{
    // The counts are compared with their values at the start, so blocks that were allocated before
    // don't matter.
    int32_t before = JUVHeap_Test_Count();
    int32_t reports = JUVHeap_Test_Reports();
    int a = Create_Scrollable_View_Area(0, 0, 300, 300, 0, 0);
    // The items get the addresses of these locals, so the locals must live until the area is
    // deleted.
    double value = 1.5;
    char field[] = "abc";
    char editor[64] = "Text\n";
    int on = 1, state = 0, target = 0;
    Add_View_Text(a, 10, 20, "Text", 0x1000, 0, 0);
    Add_View_Float_Field(a, 10, 40, &value, "%6.2f", 0x1000, 0, &on);
    Set_View_Field_Text2(a, "gesperrt");
    Add_View_Text_Field(a, 10, 60, field, 0x1000, 0, &on);
    Set_View_Field_Text2(a, "leer");
    Add_View_Text_Editor(a, 10, 80, 200, 200, editor, 63, 0, 1, 1, &on);
    Add_View_Check_Box(a, 30, 220, "Option", 0x1000, 0, &state, &on);
    Add_View_Text_Button(a, 10, 240, 20, 20, "knopf.bmp", 0, 1, 0, "Hilfe", 3, &target, &on);
    Add_View_Button_Area(a, 0, 0, 10, 10, 1, &target);
    Set_View_Button_Area_Text(a, "Tipp", 0x1000, 0, 1);
    // Seven calls add an item; the three that set a second text or a tip attach it to the last
    // item and don't count.
    EXPECT_EQ(Item_Count(a), 7);
    EXPECT_GT(JUVHeap_Test_Count(), before);
    EXPECT_EQ(JUVHeap_Test_Reports(), reports);

    Delete_Scrollable_View_Area(a);
    // The same count as at the start means that the copies were released; the unchanged report
    // count means that the heap found nothing wrong while doing so, such as an attempt to free the
    // caller's arrays.
    EXPECT_EQ(JUVHeap_Test_Count(), before);
    EXPECT_EQ(JUVHeap_Test_Reports(), reports);
    EXPECT_STREQ(field, "abc");
    EXPECT_STREQ(editor, "Text\n");
    EXPECT_EQ(Rec(a)->host_handle, -1);
}

}  // namespace
