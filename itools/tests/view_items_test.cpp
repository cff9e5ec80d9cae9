// Tests of the view area items: text style and growth, shadow text, check boxes, fields,
// drop-downs, group removal, setters, bitmaps, visibility, the editor state and failed allocation.
#include <cstring>

#include "juvlib/juv_heap_test.h"
#include "itools/tests/view_test_fixture.h"

namespace {

using ViewItems = ViewTest;

// Pop_RFont selects the font and Push_RFont restores the previous one, so the two must stay
// paired. The width is the distance between the left and right extents of the text.
int Width(const char* text, int font)
{
    Pop_RFont(font);
    int l = 0, r = 0;
    pxQTxX(text, -1, &l, &r);
    Push_RFont();
    return r - l;
}

// Both corners belong to the rectangle, and only pixels with exactly this colour index count.
int Count_Pixels(int x1, int y1, int x2, int y2, int colour)
{
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) n += ZW_Pixel(x, y) == colour;
    return n;
}

TEST_F(ViewItems, TextAlignmentStyleAndGrowth)
{
    int a = Create_Scrollable_View_Area(0, 0, 400, 300, 0, 0);
    const char* t = "Breite";
    int w = Width(t, 0x1000);
    // The last argument 1 aligns to the right: x is moved left by the text width, so the text ends
    // at 200. The content size still comes from the given position, 10 pixels beyond it on both
    // axes.
    Add_View_Text(a, 200, 50, t, 0x1000, 0, 1);
    EXPECT_EQ(Last(a)->x, 200 - w);
    EXPECT_EQ(Rec(a)->content_width, 210);
    EXPECT_EQ(Rec(a)->content_height, 60);
    // The item must hold its own copy, so that the caller's string may go away.
    EXPECT_NE(Last(a)->text, t);  // a copy
    EXPECT_STREQ(Last(a)->text, t);

    // The high bits of the font select the style, kept in x2: 0x10000 gives 1, 0x20000 gives 2 and
    // 0x40000 gives 3. When several are set, 0x20000 wins over 0x40000, and that over 0x10000. The
    // bits are removed from the stored font.
    struct Case {
        int font, style, stored;
    } cases[] = {{0x1000, 0, 0x1000},
                 {0x11000, 1, 0x1000},
                 {0x10000 | 0x40000 | 0x1002, 3, 0x1002},  // faint shadow overrides bold
                 {0x10000 | 0x20000 | 0x40000, 2, 0}};
    for (const Case& c : cases) {
        Add_View_Text(a, 10, 20, "x", c.font, 0, 0);
        EXPECT_EQ(Last(a)->x2, c.style) << std::hex << c.font;
        EXPECT_EQ(Last(a)->font, c.stored) << std::hex << c.font;
    }
    // Growth only enlarges.
    EXPECT_EQ(Rec(a)->content_width, 210);
    EXPECT_EQ(Rec(a)->content_height, 60);
}

TEST_F(ViewItems, ShadowTextDrawsAMixedCopyFirst)
{
    int a = Create_Scrollable_View_Area(0, 0, 300, 100, 0, 0);
    Add_View_Text(a, 10, 30, "Schatten", 0x1000 | 0x20000, BLACK_CI, 0);
    ZW_Clear_Call_Log();
    Update_Scrollable_View_Area(a);
    int r = 0, g = 0, b = 0;
    pxQCR(Get_View_Area_Background(a), &r, &g, &b);
    // The shadow is the background at 65 percent of each component, cut to whole numbers and
    // mapped to the nearest palette colour.
    int shadow = Nearest_Color_Index((int)(r * 0.65), (int)(g * 0.65), (int)(b * 0.65));
    std::vector<std::string> texts = Calls("pxText");
    ASSERT_EQ(texts.size(), 2u);
    // The shadow is drawn one pixel to the right and must come first, so that the text covers it.
    EXPECT_EQ(texts[0], "pxText(11,30,\"Schatten\",-1)");
    EXPECT_EQ(texts[1], "pxText(10,30,\"Schatten\",-1)");
    EXPECT_TRUE(Logged("pxFgc(" + std::to_string(shadow) + ")"));
}

// A null label is allowed: no text is stored or drawn, and the content width is the x position
// plus 10. The box lies left of the given position, from 40 - 20 and 30 - 10.
TEST_F(ViewItems, CheckBoxWithoutLabelDrawsOnlyItsBox)
{
    int a = Create_Scrollable_View_Area(0, 0, 300, 100, 0, 0);
    int state = 1, on = 1;
    Add_View_Check_Box(a, 40, 30, nullptr, 0x1000, BLUE_CI, &state, &on);
    EXPECT_EQ(Rec(a)->content_width, 50);
    EXPECT_EQ(Last(a)->text, nullptr);
    ZW_Clear_Call_Log();
    Update_Scrollable_View_Area(a);
    EXPECT_TRUE(Calls("pxText").empty());
    EXPECT_EQ(Calls("pxMask"), (std::vector<std::string>{"pxMask(20,20,32,32)"}));
    EXPECT_EQ(ZW_Pixel(20, 20), BLUE_CI);       // border
    EXPECT_EQ(ZW_Pixel(24, 27), BLUE_CI);       // tick
    EXPECT_NE(ZW_Pixel(23, 23), BLUE_CI);       // inside the box

    // Disabled: grey; a radio button uses its own picture box.
    on = 0;
    int shared = 2;
    Add_View_Radio_Button(a, 140, 30, "Zwei", 0x1000, BLUE_CI, 2, &shared, &on);
    ZW_Clear_Call_Log();
    Update_Scrollable_View_Area(a);
    EXPECT_TRUE(Logged("pxMask(120,20,131,31)"));
    EXPECT_GT(Count_Pixels(120, 20, 131, 31, Nearest_Color_Index(190, 190, 190)), 20);
}

TEST_F(ViewItems, NumberFieldShowsAtMostItsCharacters)
{
    int a = Create_Scrollable_View_Area(0, 0, 400, 100, 0, 0);
    double v = 123456789.5;
    int on = 1;
    Add_View_Float_Field(a, 20, 40, &v, "%10.2f", 0x1000, BLACK_CI, &on);
    ScrollViewItem* it = Last(a);
    // The width in the format, 10, becomes the greatest number of characters shown.
    EXPECT_EQ(it->aux, 10);
    EXPECT_EQ(it->font, 0);  // 0x1000 leaves the font of fields
    char text[64];
    View_Field_Text(it, text, sizeof text);
    // "123456789.50" has twelve characters; the field cuts it to ten, which leaves the point at
    // the end.
    EXPECT_STREQ(text, "123456789.");
    // The content width counts the uncut text, so it is larger than the box that is drawn.
    EXPECT_EQ(Rec(a)->content_width, 20 + Width("123456789.50", 0) + 10);

    ZW_Clear_Call_Log();
    Update_Scrollable_View_Area(a);
    int w = View_Round_Even(Width("123456789.", 0));
    // The white box reaches 6 pixels beyond the text on both sides, 13 above the baseline and 5
    // below; the frame lies one pixel further out.
    EXPECT_TRUE(Logged("pxRect(14,27," + std::to_string(20 + w + 6) + ",45)"));
    EXPECT_TRUE(Logged("pxText(20,40,\"123456789.\",-1)"));
    EXPECT_EQ(Calls("pxSULn").size(), 4u);
    EXPECT_TRUE(Logged("pxLine(13,27," + std::to_string(20 + w + 7) + ",27)"));

    // Disabled with a second text: no white box, the second text in 0x1000.
    on = 0;
    Set_View_Field_Text2(a, "gesperrt");
    ZW_Clear_Call_Log();
    Update_Scrollable_View_Area(a);
    EXPECT_TRUE(Logged("pxText(20,40,\"gesperrt\",-1)"));
    EXPECT_FALSE(Logged("pxRect(14,27," + std::to_string(20 + w + 6) + ",45)"));

    // A format that is not one floating conversion shows nothing (never %s).
    Add_View_Float_Field(a, 20, 70, &v, "%s%d", 0x1000, BLACK_CI, &on);
    View_Field_Text(Last(a), text, sizeof text);
    EXPECT_STREQ(text, "");
}

// With five entries 0 to 4 are valid. The caller's variable is corrected to 0 at the time of the
// Add call, so 5, one past the end, is replaced while 3 stays.
TEST_F(ViewItems, DropDownsCorrectTheirIndex)
{
    int a = Create_Scrollable_View_Area(0, 0, 400, 100, 0, 0);
    DropDownEntry e[5] = {{0, "a"}, {0, "b"}, {0, "c"}, {0, "d"}, {0, "e"}};
    int on = 1;
    for (int start : {7, -1, 5, 3}) {
        int index = start;
        Add_View_List_Choice(a, 10, 20, e, 0x1000, 6, 5, &index, &on);
        EXPECT_EQ(index, start == 3 ? 3 : 0) << start;
    }
    EXPECT_EQ(Last(a)->aux, 6 * 8);  // box width in font 0
    int index = 9;
    Add_View_Image_Choice(a, 10, 20, "strip.bmp", 30, 20, 4, 0, &index, &on);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(Rec(a)->content_width, 10 + 30 + 31);
    EXPECT_EQ(Rec(a)->content_height, 20 + 20 + 16);
}

// A group reaches from its marker to the end of the list, and the markers are items themselves.
// Three texts and two markers make 5 items; removing group 2 takes its marker and two texts and
// leaves 2. An unknown group number changes nothing.
TEST_F(ViewItems, GroupRemovalFreesTheTail)
{
    // Counted before the area exists, so the comparison at the end covers the area, its items and
    // their text copies.
    int32_t before = JUVHeap_Test_Count();
    int a = Create_Scrollable_View_Area(0, 0, 400, 300, 0, 0);
    Begin_View_Item_Group(a, 1);
    Add_View_Text(a, 10, 20, "eins", 0x1000, 0, 0);
    Begin_View_Item_Group(a, 2);
    Add_View_Text(a, 10, 40, "zwei", 0x1000, 0, 0);
    Add_View_Text(a, 10, 60, "drei", 0x1000, 0, 0);
    Delete_View_Item_Group(a, 9);
    EXPECT_EQ(Item_Count(a), 5);
    Delete_View_Item_Group(a, 2);
    EXPECT_EQ(Item_Count(a), 2);
    EXPECT_STREQ(Last(a)->text, "eins");
    EXPECT_EQ(Last(a)->next, nullptr);
    EXPECT_EQ(Rec(a)->content_height, 70);  // not reduced
    // Adding after the removal shows that the last pointer was set back to an item still in the
    // list.
    Add_View_Text(a, 10, 80, "vier", 0x1000, 0, 0);
    EXPECT_EQ(Item_Count(a), 3);
    Delete_View_Item_Group(a, 1);
    EXPECT_EQ(Rec(a)->first, nullptr);
    EXPECT_EQ(Rec(a)->last, nullptr);
    Delete_Scrollable_View_Area(a);
    EXPECT_EQ(JUVHeap_Test_Count(), before);
}

// The setters name no item: they look at the last one and do nothing if it is of another kind.
// They must therefore directly follow the Add call they belong to.
TEST_F(ViewItems, SettersOnlyTouchTheLastItemOfTheirKind)
{
    int a = Create_Scrollable_View_Area(0, 0, 400, 300, 0, 0);
    Set_View_Bitmap_Flag(a);  // no items: nothing
    Add_View_Bitmap(a, "bild.bmp", 10, 10, 50, 50, WHITE_CI);
    Add_View_Text(a, 10, 20, "x", 0x1000, 0, 0);
    Set_View_Bitmap_Flag(a);
    // The text was added in between, so the bitmap at the head of the list stays unmarked.
    EXPECT_EQ(Rec(a)->first->aux, 0);
    char buf[] = "abcdef";
    Add_View_Text_Field(a, 10, 40, buf, 0x1000, 0, nullptr);
    Set_View_Text_Field_Length(a, 3);
    // For a text field y2 is the visible length and aux the capacity taken from the initial text.
    // The length is limited to the capacity: 30 becomes 6.
    EXPECT_EQ(Last(a)->y2, 3);
    Set_View_Text_Field_Length(a, 30);
    EXPECT_EQ(Last(a)->y2, 6);  // at most the capacity
    EXPECT_EQ(Last(a)->aux, 6);
    Set_View_Button_Area_State(a, 5);
    // The area state uses the same member as the field's capacity; setting it here must not
    // overwrite the 6.
    EXPECT_EQ(Last(a)->aux, 6);
    Add_View_Button_Area(a, 0, 0, 20, 20, 4, nullptr);
    Set_View_Button_Area_State(a, 5);
    Set_View_Button_Area_Text(a, "Tipp", 0x11000, 0, 1);
    EXPECT_EQ(Last(a)->aux, 5);
    EXPECT_EQ(Last(a)->extra, 17);
    EXPECT_STREQ(Last(a)->text, "Tipp");
}

TEST_F(ViewItems, FixedBitmapStaysWhileTheAreaScrolls)
{
    int a = Create_Scrollable_View_Area(100, 100, 317, 317, 1, 1);
    Add_View_Bitmap(a, "fest.bmp", 10, 10, 60, 60, WHITE_CI);
    Set_View_Bitmap_Flag(a);
    Add_View_Bitmap(a, "mit.bmp", 10, 10, 60, 60, WHITE_CI);
    // Makes the content far larger than the view, so that there is room to scroll to (30,40).
    Add_View_Rectangle(a, 0, 0, 1000, 1000, 0);
    Update_Scrollable_View_Area(a);
    ZW_Clear_Call_Log();
    Set_Scrollable_Area_PS(Rec(a)->host_handle, 30, 40);
    // The marked bitmap stays at (110,110), while the other moves by the scroll position to
    // (80,70). Both are drawn in the order in which they were added.
    EXPECT_EQ(Calls("pxDrawTransparentDIB"),
              (std::vector<std::string>{
                  "pxDrawTransparentDIB(\"fest.bmp\",110,110,160,160,201,-1,255,255,255)",
                  "pxDrawTransparentDIB(\"mit.bmp\",80,70,130,120,201,-1,255,255,255)"}));
}

// The area covers (100,100) to (300,200) on the screen. A text may lie up to 12 pixels below the
// bottom edge, since its upper part still shows: baseline 212 is drawn, 213 is not.
TEST_F(ViewItems, VisibilityTestsSkipItemsOutsideTheArea)
{
    int a = Create_Scrollable_View_Area(100, 100, 300, 200, 0, 0);
    Add_View_Text(a, 10, 0, "oben", 0x1000, 0, 0);      // baseline at the top: drawn
    Add_View_Text(a, 10, 112, "unten", 0x1000, 0, 0);   // bottom + 12: drawn
    Add_View_Text(a, 10, 113, "weg", 0x1000, 0, 0);     // below
    Add_View_Text(a, 201, 50, "rechts", 0x1000, 0, 0);  // starts right of the area
    Add_View_Line(a, 300, 10, 400, 20, 0);              // outside
    Add_View_Line(a, 150, 10, 400, 20, 0);              // partly inside
    Add_View_Rotated_Text(a, 500, 50, "immer", 0x1000, 0, 90);  // no test
    ZW_Clear_Call_Log();
    Update_Scrollable_View_Area(a);
    std::vector<std::string> texts = Calls("pxText");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NE(texts[0].find("oben"), std::string::npos);
    EXPECT_NE(texts[1].find("unten"), std::string::npos);
    // A line that is partly visible is passed on with its full coordinates, beyond the area's
    // right edge at 300.
    EXPECT_EQ(Calls("pxLine"), (std::vector<std::string>{"pxLine(250,110,500,120)"}));
    EXPECT_TRUE(Logged("pxBTxt(600,150,\"immer\",5,256)"));
}

TEST_F(ViewItems, ListChoiceAndPictureButtonDrawing)
{
    int a = Create_Scrollable_View_Area(0, 0, 500, 200, 0, 0);
    DropDownEntry e[2] = {{RED_CI, "Beton C30/37 und mehr Text"}, {BLUE_CI, "B"}};
    int index = 0, on = 1, target = 0;
    Add_View_List_Choice(a, 20, 40, e, 0x1000, 5, 2, &index, &on);
    Add_View_Text_Button(a, 100, 100, 24, 20, "knopf.bmp", 40, WHITE_CI, 0, nullptr, 1,
                         &target, &on);
    ZW_Clear_Call_Log();
    Update_Scrollable_View_Area(a);
    // Box 40 pixels: white box, the entry clipped at 20 + 40 + 6, the button picture.
    EXPECT_TRUE(Logged("pxRect(14,27,84,45)"));
    EXPECT_TRUE(Logged("pxView(0,0,66,200)"));
    EXPECT_TRUE(Logged("pxMask(70,30,82,42)"));
    // Columns 67 to 69 lie between the clip edge at 66 and the arrow's box at 70; red pixels there
    // would be entry text that ran out of its box.
    EXPECT_EQ(Count_Pixels(67, 28, 69, 44, RED_CI), 0);
    EXPECT_GT(Count_Pixels(20, 28, 66, 44, RED_CI), 20);
    EXPECT_TRUE(Logged(
        "pxDrawPartialTransparentDIB(\"knopf.bmp\",24,40,47,59,100,100,123,119,201,-1,255,255,255)"));
    // The flag is read at each drawing. The disabled list loses its white box, and the button
    // changes from frame 1, source x 24, to frame 0.
    on = 0;
    ZW_Clear_Call_Log();
    Update_Scrollable_View_Area(a);
    EXPECT_FALSE(Logged("pxRect(14,27,84,45)"));
    EXPECT_TRUE(Logged(
        "pxDrawPartialTransparentDIB(\"knopf.bmp\",0,40,23,59,100,100,123,119,201,-1,255,255,255)"));
}

TEST_F(ViewItems, EditorItemOwnsItsStateBlock)
{
    int a = Create_Scrollable_View_Area(0, 0, 500, 300, 0, 0);
    // One byte more than the capacity of 100, for the terminating zero.
    char buf[101] = "Zeile eins\n";
    int on = 1;
    Add_View_Text_Editor(a, 10, 10, 300, 200, buf, 100, BLACK_CI, WHITE_CI, 1, &on);
    Set_View_Text_Editor_Mode(a, 0);
    ScrollViewItem* it = Last(a);
    ASSERT_NE(it->object2.editor, nullptr);
    const TextEditorState* st = it->object2.editor;
    EXPECT_EQ(st->line_capacity, 50);
    EXPECT_EQ(st->capacity, 100);
    EXPECT_EQ(st->length, 11);
    EXPECT_EQ(st->font, 0);
    // Unlike a text item, the editor keeps the caller's buffer itself, so the buffer must live as
    // long as the item.
    EXPECT_EQ(st->buffer, buf);
    EXPECT_EQ(it->text, buf);
    // An editor adds only 4 pixels to its right and bottom edges.
    EXPECT_EQ(Rec(a)->content_width, 304);
    EXPECT_EQ(Rec(a)->content_height, 204);
    // Error output during this drawing is captured and dropped; only the logged calls matter here.
    testing::internal::CaptureStderr();
    ZW_Clear_Call_Log();
    Update_Scrollable_View_Area(a);
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(Logged("pxLine(10,10,300,10)"));  // the dotted frame
}

// When the item's record cannot be allocated, the area must look as if the call had not been made:
// no item, no leftover block and no growth.
TEST_F(ViewItems, AllocationFailureAddsNothing)
{
    int a = Create_Scrollable_View_Area(0, 0, 400, 300, 0, 0);
    Add_View_Text(a, 10, 20, "da", 0x1000, 0, 0);
    int32_t before = JUVHeap_Test_Count();
    // Silences the heap's report of the expected failure. The call returns the previous stream,
    // which is put back before the checks.
    FILE* quiet = Set_Heap_Dump_Stream(nullptr);
    JUVHeap_Test_Fail_Next_Allocations(1);
    Add_View_Text(a, 10, 40, "fehlt", 0x1000, 0, 0);  // the record fails
    Set_Heap_Dump_Stream(quiet);
    EXPECT_EQ(Item_Count(a), 1);
    // 20 + 10 from the first text. The failed one would have made it 50, so the content may grow
    // only after the allocation has succeeded.
    EXPECT_EQ(Rec(a)->content_height, 30);
    EXPECT_EQ(JUVHeap_Test_Count(), before);
}

}  // namespace
