// Tests of the event handling of the view areas: presses on items, options and toggles, field
// editing, drop-down pop-ups, picture buttons, hover and the short keys.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "itools/tests/view_test_fixture.h"
#include "platform/msvcrt/zw_test_files.h"

namespace {

using ViewClick = ViewTest;

// -100 is no index, state or option value used in these tests, so a test can tell "callback not
// run" from a callback that passed 0.
int g_last_int = -100;
int g_int_calls = 0;
void On_Int(int v)
{
    g_last_int = v;
    ++g_int_calls;
}
// Keeps the pointer the callback received, not the number behind it, so a test can check that the
// field's own variable was handed over.
double* g_last_double = nullptr;
void On_Double(double* v) { g_last_double = v; }

// Call this before the press under test: the recorders are globals and would otherwise still hold
// the value of an earlier press or test.
void Reset_Callbacks()
{
    g_last_int = -100;
    g_int_calls = 0;
    g_last_double = nullptr;
}

// Area at (100, 100) on the screen: content (x, y) is at (100 + x, 100 + y).
int Area(int right = 500, int bottom = 400, int vslider = 0)
{
    return Create_Scrollable_View_Area(100, 100, right, bottom, 0, vslider);
}

// Queues one click in screen coordinates and lets the area take it. The result is the handler's
// own: in these tests 1 after a press that changed or operated something, 0 after a press without
// effect.
int Click(int area, int x, int y)
{
    std::string line = "click " + std::to_string(x) + " " + std::to_string(y);
    ZW_Push_Event(line.c_str());
    return Handle_Scrollable_View_Area_Click(area);
}

// The option's word is already 0, so resetting it changes nothing. That is why the result is 0 and
// no pxRect is logged, although the press itself is consumed.
TEST_F(ViewClick, PressOnEmptySpaceReturnsZeroWithoutRedraw)
{
    int a = Area();
    int word = 0;
    Add_View_Text(a, 10, 20, "Text", 0x1000, 0, 0);
    Add_View_Text_Option(a, 10, 60, "Eins", 0x1000, 0, 0, YELLOW_CI, 1, &word);
    Update_Scrollable_View_Area(a);
    // The log is emptied after the first drawing, so a pxRect found later can only come from the
    // press.
    ZW_Clear_Call_Log();
    EXPECT_EQ(Click(a, 300, 300), 0);
    EXPECT_TRUE(Calls("pxRect").empty());
    EXPECT_EQ(M_LEFT, 0);
    EXPECT_EQ(ZW_Queued_Events(), 0);
}

// A press first clears the option word and then stores the value of the option it hit. The result
// tells whether the word ended up different, which also decides about the redraw.
TEST_F(ViewClick, EveryPressResetsTheOptionsAndAHitOptionSetsItsValue)
{
    int a = Area();
    // 3 belongs to neither option. The first press hits nothing, yet it takes the word from 3 to 0
    // and so counts as a change.
    int word = 3;
    Add_View_Text_Option(a, 10, 60, "Eins", 0x1000, 0, 0, YELLOW_CI, 1, &word);
    Add_View_Text_Option(a, 110, 60, "Zwei", 0x1000, 0, 0, YELLOW_CI, 2, &word);
    Update_Scrollable_View_Area(a);
    ZW_Clear_Call_Log();
    EXPECT_EQ(Click(a, 300, 300), 1);  // nothing hit
    EXPECT_EQ(word, 0);
    EXPECT_FALSE(Calls("pxRect").empty());  // redrawn
    // Screen (215,155) is content (115,55), on the second option, whose text starts at x 110 on
    // baseline 60.
    EXPECT_EQ(Click(a, 215, 155), 1);
    EXPECT_EQ(word, 2);
    EXPECT_EQ(ZW_Pixel(209, 151), YELLOW_CI);  // highlight of the chosen option
    EXPECT_EQ(Click(a, 300, 300), 1);
    EXPECT_EQ(word, 0);
    // The word was already cleared by the press before, so the same press now reports 0.
    EXPECT_EQ(Click(a, 300, 300), 0);
}

// State and enable flags are passed by address and looked at when the press comes. For a box at X
// 150, Y 150 the cases pin the hit rectangle to x 130 to 141 and y 140 to 152, both ends included:
// one pixel further on any side misses.
TEST_F(ViewClick, CheckBoxAndRadioHitRules)
{
    int a = Area();
    int bare = 0, labelled = 0, off = 0, on = 1, disabled = 0, shared = 0;
    Add_View_Check_Box(a, 50, 50, nullptr, 0x1000, 0, &bare, &on);  // X 150, Y 150
    // The callback call names no item; it applies to the item added last. Here that is the
    // unlabelled box, so it has to come before the next Add call.
    Set_View_Item_Callback(a, On_Int);
    Add_View_Check_Box(a, 50, 100, "Mit Text", 0x1000, 0, &labelled, &on);  // Y 200
    Add_View_Check_Box(a, 50, 150, "Gesperrt", 0x1000, 0, &off, &disabled);  // Y 250
    Add_View_Radio_Button(a, 250, 50, "A", 0x1000, 0, 4, &shared, &on);
    Set_View_Item_Callback(a, On_Int);
    Update_Scrollable_View_Area(a);
    struct Case {
        int x, y;
        int* state;
        // Used both as the expected result of the press and as the expected number of state
        // changes, so it is 0 or 1.
        int toggles;
    } cases[] = {
        {130, 140, &bare, 1}, {141, 152, &bare, 1}, {142, 150, &bare, 0},
        {129, 150, &bare, 0}, {135, 153, &bare, 0}, {135, 139, &bare, 0},
        {175, 195, &labelled, 1},  // on the label
        {165, 245, &off, 0},       // disabled
    };
    for (const Case& c : cases) {
        // The state is compared with its value before the press because it carries over between
        // cases: bare goes from 0 to 1 in the first case and back to 0 in the second.
        int before = *c.state;
        Reset_Callbacks();
        int r = Click(a, c.x, c.y);
        EXPECT_EQ(r, c.toggles) << c.x << "," << c.y;
        EXPECT_EQ(*c.state != before, c.toggles == 1) << c.x << "," << c.y;
        // Of the three check boxes only this one has a callback. After the second case it must
        // have received 0, which the reset value -100 makes distinguishable from no call.
        if (c.state == &bare && c.toggles) {
            EXPECT_EQ(g_last_int, bare);
        }
    }
    Reset_Callbacks();
    // The radio button stands at X 350, Y 150, so x 335 is 15 pixels to its left, in its circle.
    // The shared variable and the callback both get the button's own value 4, not a toggled 0 or
    // 1.
    EXPECT_EQ(Click(a, 335, 148), 1);
    EXPECT_EQ(shared, 4);
    EXPECT_EQ(g_last_int, 4);
}

// Edit_Prop_Sheet consumes the click and returns the escape code, but leaves M_LEFT set. The area
// must act on that pending flag, since no event is left in the queue, and must clear it afterwards
// so that the press is not used twice.
TEST_F(ViewClick, PressOnAnEscapeAreaStillReachesTheArea)
{
    int a = Area();
    int state = 0, on = 1;
    Add_View_Check_Box(a, 50, 50, "Schalter", 0x1000, 0, &state, &on);
    Update_Scrollable_View_Area(a);
    Add_Escape_Area_to_PS(100, 100, 500, 400, 77);
    // x 160 is right of the box, which ends at 141, so this press lands on the label.
    ZW_Push_Event("click 160 145");
    EXPECT_EQ(Edit_Prop_Sheet(), 77);
    EXPECT_EQ(M_LEFT, 1);
    EXPECT_EQ(Handle_Scrollable_View_Area_Click(a), 1);
    EXPECT_EQ(state, 1);
    EXPECT_EQ(M_LEFT, 0);
    EXPECT_EQ(ZW_Queued_Events(), 0);
}

TEST_F(ViewClick, NumberFieldEditingAndItsCutTop)
{
    int a = Area();
    double top = 1.0, field = 1.0;
    int on = 1;
    Add_View_Float_Field(a, 30, 10, &top, "%6.2f", 0x1000, 0, &on);  // content y 10
    Add_View_Float_Field(a, 30, 60, &field, "%6.2f", 0x1000, 0, &on);
    Set_View_Item_Callback(a, On_Double);
    Update_Scrollable_View_Area(a);
    ZW_Clear_Call_Log();
    // The field's box starts 13 pixels above its baseline: 110 - 13 = 97, above the area's top
    // edge at 100. A field cut off like this does not open its editor, even where the press hits a
    // visible part.
    EXPECT_EQ(Click(a, 135, 108), 0);
    EXPECT_TRUE(Calls("Short_Edit_Float").empty());

    Reset_Callbacks();
    // The decimal comma in the typed value is accepted and gives 2.5.
    Push({"click 140 158", "key 65", "value 2,5"});  // the pending key is dropped
    EXPECT_EQ(Handle_Scrollable_View_Area_Click(a), 1);
    EXPECT_DOUBLE_EQ(field, 2.5);
    // The callback gets the address of the edited variable, which by then holds the new value.
    EXPECT_EQ(g_last_double, &field);
    // The editor opens 8 pixels left of and 14 above the field's text position: (130,160) becomes
    // (122,146).
    EXPECT_EQ(Calls("Short_Edit_Float"),
              (std::vector<std::string>{"Short_Edit_Float(122,146,\"%6.2f\")"}));
    // The mouse does not stay at the click (140,158); it ends at the field's text start, 8 pixels
    // above the baseline.
    EXPECT_EQ(M_XPOS, 130);
    EXPECT_EQ(M_YPOS, 152);
    EXPECT_EQ(ZW_Queued_Events(), 0);
    EXPECT_TRUE(Logged("pxText(130,160,\"  2.50\",-1)"));  // redrawn with the new value
}

// The capacity is taken from the text present when the field is added, here 6 characters.
// Set_View_Text_Field_Length changes only the visible width, 3. Typing eight characters therefore
// stores the first six; more would run past the seven bytes of buf.
TEST_F(ViewClick, TextFieldEditsACopyCutAtItsCapacity)
{
    int a = Area();
    char buf[] = "abcdef";
    int on = 1;
    Add_View_Text_Field(a, 30, 60, buf, 0x1000, 0, &on);
    Set_View_Text_Field_Length(a, 3);
    Update_Scrollable_View_Area(a);
    ZW_Clear_Call_Log();
    Push({"click 135 158", "value xyz12345"});
    EXPECT_EQ(Handle_Scrollable_View_Area_Click(a), 1);
    EXPECT_STREQ(buf, "xyz123");
    // The scroll mode carries the capacity 6, while the edit call that goes with it carries the
    // visible length 3.
    EXPECT_TRUE(Logged("Set_Short_Edit_Text_Scrollmode(6)"));
    EXPECT_TRUE(Logged("Short_Edit_Text(122,146,\"abcdef\",3,0)"));
}

// Enter in the pop-up stores the row and then opens the next field that can be edited. The search
// passes over the disabled number field, the text and the check box, and stops at the field at
// content y 400, which has to be scrolled into view first.
TEST_F(ViewClick, DropDownClosedWithEnterMovesOnToTheNextEnabledField)
{
    // The slider takes 17 pixels of the width: 417 - 100 - 17 = 300.
    int a = Area(417, 300, 1);  // view 300 x 200, vertical slider
    DropDownEntry e[3] = {{BLACK_CI, "Null"}, {BLACK_CI, "Eins"}, {BLACK_CI, "Zwei"}};
    int index = 0, on = 1, off = 0, state = 0;
    double locked = 1.0, next = 1.0, after = 1.0;
    Add_View_List_Choice(a, 30, 30, e, 0x1000, 6, 3, &index, &on);
    Set_View_Item_Callback(a, On_Int);
    Add_View_Float_Field(a, 30, 60, &locked, "%6.2f", 0x1000, 0, &off);
    Add_View_Text(a, 30, 90, "Text", 0x1000, 0, 0);
    Add_View_Check_Box(a, 50, 120, "Box", 0x1000, 0, &state, &on);
    Add_View_Float_Field(a, 30, 400, &next, "%6.2f", 0x1000, 0, &on);
    Add_View_Float_Field(a, 30, 450, &after, "%6.2f", 0x1000, 0, &on);
    Update_Scrollable_View_Area(a);
    // The handle is fetched before the log is cleared; the scroll call and the slider position are
    // both checked against it.
    int host = Rec(a)->host_handle;
    ZW_Clear_Call_Log();
    Reset_Callbacks();
    Push({"click 135 130", "wait", "key down", "key enter", "value 7.25"});
    EXPECT_EQ(Handle_Scrollable_View_Area_Click(a), 1);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(g_last_int, 1);
    EXPECT_DOUBLE_EQ(locked, 1.0);
    // The last queued value goes to the field reached by moving on, which shows that its editor
    // was opened within the same handler call.
    EXPECT_DOUBLE_EQ(next, 7.25);
    EXPECT_DOUBLE_EQ(after, 1.0);  // the number edit ended with 0
    EXPECT_EQ(state, 0);
    // Scrolled so that the field's bottom is 5 pixels inside the view.
    EXPECT_TRUE(Logged("Set_Scrollable_Area_PS(" + std::to_string(host) + ",0,205)"));
    // 400 + 5 - 200 = 205: field baseline plus 5 pixels minus the view height. The area's record
    // and the host's value must agree, otherwise slider and content drift apart.
    EXPECT_EQ(Rec(a)->scroll_y, 205);
    EXPECT_EQ(ZW_Item(host).value2, 205);
    // After scrolling the baseline is at 100 + 400 - 205 = 295 on the screen, and the editor opens
    // 14 pixels higher, at 281. A single entry also shows that the field after it was not opened.
    EXPECT_EQ(Calls("Short_Edit_Float"),
              (std::vector<std::string>{"Short_Edit_Float(122,281,\"%6.2f\")"}));
    EXPECT_EQ(ZW_Queued_Events(), 0);
}

// A row is 13 pixels high and the frame adds 6, so 40 rows need 526 pixels. Below the item, from y
// 705, a 768-pixel screen has no room for that; above it the pop-up ends at 700 - 13 = 687 and
// starts at 161.
TEST_F(ViewClick, DropDownOfFortyEntriesNearTheBottomOpensAbove)
{
    int a = Create_Scrollable_View_Area(100, 600, 500, 740, 0, 0);
    DropDownEntry e[40];
    std::vector<std::string> names;
    for (int i = 0; i < 40; ++i) names.push_back("Eintrag " + std::to_string(i));
    // The pointers are taken in a second loop, after the vector has stopped growing: growth moves
    // the strings, and the text of a short string moves with its object.
    for (int i = 0; i < 40; ++i) e[i] = DropDownEntry{BLACK_CI, names[i].c_str()};
    int index = 3, on = 1;
    Add_View_List_Choice(a, 30, 100, e, 0x1000, 10, 40, &index, &on);  // Y 700
    Set_View_Item_Callback(a, On_Int);
    Update_Scrollable_View_Area(a);
    ZW_Clear_Call_Log();
    Reset_Callbacks();
    // (200,300) lies inside the later pop-up rectangle, so a screen that was not restored would
    // show here.
    int before = ZW_Pixel(200, 300);
    Push({"click 135 700", "wait", "key esc"});
    EXPECT_EQ(Handle_Scrollable_View_Area_Click(a), 1);
    // Ten characters of 8 pixels plus 32 pixels for the rest of the box.
    int W = 80 + 32;
    EXPECT_EQ(Calls("Save_Screen_Rectangle"),
              (std::vector<std::string>{"Save_Screen_Rectangle(123,161," +
                                        std::to_string(123 + W) + ",687)"}));
    // The mouse is placed on the current row: 161 + 6 + 3 * 13 = 206, at half the pop-up's width.
    EXPECT_TRUE(Logged("msStCu(" + std::to_string(123 + W / 2) + ",206)"));
    EXPECT_EQ(index, 3);      // Esc stores nothing ...
    EXPECT_EQ(g_int_calls, 1);  // ... and the callback is still called
    EXPECT_EQ(g_last_int, 3);
    EXPECT_EQ(ZW_Pixel(200, 300), before);  // the screen under the pop-up is back
}

// Forty rows need 526 pixels, but there are fewer than 300 both below y 305 and above y 287. The
// pop-up then stays below the item, shows 19 rows and scrolls through the others.
TEST_F(ViewClick, DropDownWithoutRoomOnEitherSideScrolls)
{
    // The variable is set just around the reset that picks up the screen size. The reset also
    // makes it necessary to define and activate a sheet again before creating the area.
    setenv("ZW_SCREEN", "1024x600", 1);
    ZW_Reset_Layer();
    unsetenv("ZW_SCREEN");
    Define_Prop_Sheet(0, 0, 1020, 590, 0, 0, "Ansicht", 0, 0);
    Activate_Prop_Sheet();
    int a = Create_Scrollable_View_Area(100, 200, 500, 400, 0, 0);
    DropDownEntry e[40];
    for (int i = 0; i < 40; ++i) e[i] = DropDownEntry{BLACK_CI, "Eintrag"};
    int index = 30, on = 1;
    Add_View_List_Choice(a, 30, 100, e, 0x1000, 10, 40, &index, &on);  // Y 300
    Update_Scrollable_View_Area(a);
    ZW_Clear_Call_Log();
    // 19 rows below the item; row 30 shown as row 9 of first 21.
    Push({"click 135 300", "wait", "wheel -1", "wheel 1", "key up", "key enter"});
    EXPECT_EQ(Handle_Scrollable_View_Area_Click(a), 1);
    int W = 80 + 32;
    // 19 rows of 13 pixels plus 6 give 253, from 305 to 558.
    EXPECT_EQ(Calls("Save_Screen_Rectangle"),
              (std::vector<std::string>{"Save_Screen_Rectangle(123,305," +
                                        std::to_string(123 + W) + ",558)"}));
    // Row 30 is shown as row 30 - 21 = 9, so the mouse goes to 305 + 6 + 9 * 13 = 428.
    EXPECT_TRUE(Logged("msStCu(" + std::to_string(123 + W / 2) + ",428)"));
    // The Pop call is the one that takes the rectangle and the Push call has no arguments. The
    // mouse is confined to exactly the rectangle that was saved.
    EXPECT_TRUE(Logged("Pop_Mouse_Move_Restriction(123,305," + std::to_string(123 + W) + ",558)"));
    EXPECT_TRUE(Logged("Push_Mouse_Move_Restriction()"));
    EXPECT_TRUE(Logged("Restore_Mouse_Position()"));
    // Wheel down at the end changes nothing; wheel up moves first and current
    // to 20 and 29; Up gives 28.
    EXPECT_EQ(index, 28);
    // The 768-pixel screen is put back, because later tests in this process compute their
    // positions for it.
    setenv("ZW_SCREEN", "1024x768", 1);
    ZW_Reset_Layer();
    unsetenv("ZW_SCREEN");
}

// In contrast to Enter, choosing with the mouse ends the handling at once: the number field that
// follows is enabled but is not opened. One handler call consumes both clicks.
TEST_F(ViewClick, PressOnAPopupRowChoosesItWithoutMovingOn)
{
    int a = Area();
    DropDownEntry e[3] = {{BLACK_CI, "Null"}, {BLACK_CI, "Eins"}, {BLACK_CI, "Zwei"}};
    int index = 0, on = 1;
    double next = 1.0;
    Add_View_List_Choice(a, 30, 30, e, 0x1000, 6, 3, &index, &on);
    Add_View_Float_Field(a, 30, 60, &next, "%6.2f", 0x1000, 0, &on);
    Update_Scrollable_View_Area(a);
    ZW_Clear_Call_Log();
    // Pop-up below: top 135; row 2 from y 135 + 2 + 26.
    Push({"click 135 130", "click 140 166"});
    EXPECT_EQ(Handle_Scrollable_View_Area_Click(a), 1);
    EXPECT_EQ(index, 2);
    EXPECT_TRUE(Calls("Short_Edit_Float").empty());
    EXPECT_EQ(ZW_Queued_Events(), 0);
}

// A picture row is 24 pixels high, 4 more than the picture, and the frame adds 6. Ten rows thus
// give 246 pixels, from 146 to 392, far below the area's bottom at 200.
TEST_F(ViewClick, PictureDropDownWithManyPicturesExtendsBelowTheArea)
{
    int a = Area(500, 200);  // 100 pixels high
    int index = 0, on = 1;
    Add_View_Image_Choice(a, 20, 20, "bilder.bmp", 30, 20, 20, 0, &index, &on);  // X 120, Y 120
    Set_View_Item_Callback(a, On_Int);
    Update_Scrollable_View_Area(a);
    ZW_Clear_Call_Log();
    Reset_Callbacks();
    // One row fits below the item inside the area; the pop-up shows 10 of 20
    // rows below it, over the area's edge.
    Push({"click 125 125", "wait", "key down", "key enter"});
    EXPECT_EQ(Handle_Scrollable_View_Area_Click(a), 1);
    EXPECT_EQ(Calls("Save_Screen_Rectangle"),
              (std::vector<std::string>{"Save_Screen_Rectangle(120,146,170,392)"}));
    // The mouse starts in the middle of row 0: 146 + 24 / 2 = 158, and 120 + 50 / 2 = 145.
    EXPECT_TRUE(Logged("msStCu(145,158)"));
    EXPECT_TRUE(Logged("pxMask(156,124,166,135)"));  // the red dot
    EXPECT_EQ(index, 1);
    EXPECT_EQ(g_last_int, 1);
    EXPECT_TRUE(Logged(
        "pxDrawPartialTransparentDIB(\"bilder.bmp\",0,20,30,40,123,173,152,192,201,-1,255,255,255)"));
}

// A press stores the item's value in its target. The button's bitmap holds frames of 24 pixels
// side by side, and the source x in the log tells which one was drawn.
TEST_F(ViewClick, PictureButtonAndClickableArea)
{
    int a = Area();
    int target = 0, zone = 0, on = 1;
    Add_View_Text_Button(a, 200, 50, 24, 20, "knopf.bmp", 0, WHITE_CI, 0, nullptr, 9, &target,
                         &on);
    Add_View_Button_Area(a, 10, 150, 60, 180, 5, &zone);
    Update_Scrollable_View_Area(a);
    ZW_Clear_Call_Log();
    EXPECT_EQ(Click(a, 310, 160), 1);
    EXPECT_EQ(target, 9);
    std::vector<std::string> frames = Calls("pxDrawPartialTransparentDIB");
    // Checked with ASSERT because the lines below index the vector and would read past its end.
    ASSERT_GE(frames.size(), 2u);
    // Source x 72 is frame 3, drawn for the press; after it comes x 24, frame 1, the normal look.
    EXPECT_EQ(frames[0], "pxDrawPartialTransparentDIB(\"knopf.bmp\",72,0,95,19,300,150,323,169,201,-1,255,255,255)");
    EXPECT_EQ(frames[1], "pxDrawPartialTransparentDIB(\"knopf.bmp\",24,0,47,19,300,150,323,169,201,-1,255,255,255)");
    EXPECT_EQ(Click(a, 120, 260), 1);
    EXPECT_EQ(zone, 5);
    // The item keeps the address of the flag, so clearing the variable disables the button without
    // adding it again. The target is cleared by hand so that the 9 of the first press cannot hide
    // a failure.
    on = 0;
    target = 0;
    EXPECT_EQ(Click(a, 310, 160), 0);
    EXPECT_EQ(target, 0);
}

// The three moves go onto the item (140 to 180 on the screen), off it but still in the area, and
// out of the area. The last one ends the wait. Cursor and tooltip must be undone on leaving, and
// hovering alone must not store the area's value.
TEST_F(ViewClick, HoverShowsCursorShapeAndTooltipWhileTheMouseIsOnTheItem)
{
    int a = Area();
    int zone = 0;
    Add_View_Button_Area(a, 40, 40, 80, 80, 1, &zone);
    Set_View_Button_Area_State(a, 3);
    Set_View_Button_Area_Text(a, "Erste Zeile\nZweite", 0x1000, 0, 0);
    Update_Scrollable_View_Area(a);
    ZW_Clear_Call_Log();
    Push({"move 150 150", "move 300 300", "move 900 700"});
    EXPECT_EQ(Handle_Scrollable_View_Area_Click(a), 0);
    EXPECT_EQ(ZW_Queued_Events(), 0);
    EXPECT_EQ(Calls("setMouseCursor"),
              (std::vector<std::string>{"setMouseCursor(3)", "setMouseCursor(0)"}));
    int w = 0;
    {
        // Pop_RFont selects the font and Push_RFont goes back to the previous one. The first line
        // is the wider one and decides the tooltip's width, with 5 pixels of margin on both sides.
        Pop_RFont(0x1000);
        int l = 0, r = 0;
        pxQTxX("Erste Zeile", -1, &l, &r);
        w = r - l + 10;
        Push_RFont();
    }
    // The tooltip opens 20 pixels below the mouse position (150,150).
    EXPECT_EQ(Calls("Save_Screen_Rectangle"),
              (std::vector<std::string>{"Save_Screen_Rectangle(150,170," +
                                        std::to_string(150 + w) + ",201)"}));
    // One restore for the one save: a second would put old screen content over newer drawing.
    EXPECT_EQ(Calls("Restore_Screen_Rectangle").size(), 1u);
    EXPECT_TRUE(Logged("pxText(155,196,\"Zweite\",-1)"));
    EXPECT_EQ(ViewTooltip.shown, 0);
    EXPECT_EQ(zone, 0);
}

// The press arrives while the handler is busy with the hover. It must be passed on to the button
// in the same call, not merely end the hover.
TEST_F(ViewClick, HoveredPressStillReachesThePictureButton)
{
    int a = Area();
    int target = 0, on = 1;
    Add_View_Text_Button(a, 200, 50, 24, 20, "knopf.bmp", 0, WHITE_CI, 2, "Tipp", 9, &target,
                         &on);
    Update_Scrollable_View_Area(a);
    ZW_Clear_Call_Log();
    Push({"move 305 155", "press 306 156", "release 306 156"});
    EXPECT_EQ(Handle_Scrollable_View_Area_Click(a), 1);
    EXPECT_EQ(target, 9);
    std::vector<std::string> frames = Calls("pxDrawPartialTransparentDIB");
    ASSERT_GE(frames.size(), 3u);
    // Source x 48 is frame 2, the hover look, which must come before the frames of the press.
    EXPECT_NE(frames[0].find("\"knopf.bmp\",48,0,71,19"), std::string::npos);  // hover
    EXPECT_EQ(ZW_Queued_Events(), 0);
}

// The press falls inside the editor, which covers (110,110) to (300,200) on the screen. No key
// follows, so the text stays as it was and the result is 0.
TEST_F(ViewClick, EditorTakesPressesWhateverItsEnableFlag)
{
    int a = Area();
    char buf[40] = "Notiz\n";
    int off = 0;
    Add_View_Text_Editor(a, 10, 10, 200, 100, buf, 39, BLACK_CI, WHITE_CI, 1, &off);
    Update_Scrollable_View_Area(a);
    EXPECT_EQ(Click(a, 150, 150), 0);
    EXPECT_STREQ(buf, "Notiz\n");
}

// With the mouse resting inside the area and no event to come, the handler must return 0 instead
// of waiting on, and must not leave a press behind.
TEST_F(ViewClick, EmptyQueueEndsTheHoverWait)
{
    int a = Area();
    int word = 0;
    Add_View_Text_Option(a, 10, 60, "Eins", 0x1000, 0, 0, YELLOW_CI, 1, &word);
    M_XPOS = 150;
    M_YPOS = 150;
    EXPECT_EQ(Handle_Scrollable_View_Area_Click(a), 0);
    EXPECT_EQ(M_LEFT, 0);
}

// The short-key switches are read once per process: each case runs in a
// fresh process.
struct ShortKeyCase {
    const char* settings;  // null: no settings file
    // An event line for ZW_Push_Event, not a key code.
    const char* key;
    // Searched for in the child's error output by EXPECT_EXIT.
    const char* expect;
};

// Body of the child process. It prints what it saw as one line for the parent to match, and it
// does not return.
void Run_Short_Key_Case(const ShortKeyCase& c)
{
    // Declared outside the inner block because it is printed after that block, and with it the
    // temporary directory, has gone. std::exit does not destroy local objects, so the block has to
    // end first.
    char result[96] = "";
    {
        const TempDir tmp;  // removed before the process ends
        if (c.settings) {
            std::string path = tmp.path + "/view_short_keys.txt";
            FILE* f = std::fopen(path.c_str(), "w");
            std::fputs(c.settings, f);
            std::fclose(f);
            setenv("ZW_USER_SETTINGS", path.c_str(), 1);
        } else {
            // The child could otherwise inherit a settings path from the environment of the test
            // run.
            unsetenv("ZW_USER_SETTINGS");
        }
        ZW_Reset_Layer();
        Delete_All_Scrollable_View_Areas();
        Define_Prop_Sheet(0, 0, 1020, 760, 0, 0, "Ansicht", 0, 0);
        Activate_Prop_Sheet();
        int a = Create_Scrollable_View_Area(100, 100, 500, 400, 0, 0);
        int ok = 0, esc = 0;
        Set_View_Area_Ok_Key(a, 5, &ok);
        ZW_Push_Event(c.key);
        M_XPOS = 200;
        M_YPOS = 200;
        int r = Handle_Scrollable_View_Area_Click(a);
        // The queue is counted before hitkey is called, since that call may take the key out.
        // queued=1 with key=13 means the area left Enter untouched; queued=0 with key=27 means it
        // had read Esc but still left it for the sheet to fetch.
        int queued = ZW_Queued_Events();
        int key = hitkey();
        std::snprintf(result, sizeof result, "r=%d ok=%d esc=%d queued=%d key=%d", r, ok, esc, queued,
                      key);
    }
    std::fprintf(stderr, "%s\n", result);
    std::exit(0);
}

TEST(ViewShortKeys, EnterStoresTheOkValueOnlyWithTheSetting)
{
    // The threadsafe style starts the test program anew for the child. A plain fork would inherit
    // switches that this process may already have read.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Only the value 1 turns the key on: a missing file, 0 and a word all leave it off. After a
    // used Enter, hitkey finds nothing and gives -1.
    const ShortKeyCase cases[] = {
        {"UseSheetOkShortKey=1\n", "key enter", "r=1 ok=5 esc=0 queued=0 key=-1"},
        {nullptr, "key enter", "r=0 ok=0 esc=0 queued=1 key=13"},
        {"UseSheetOkShortKey=0\n", "key enter", "r=0 ok=0 esc=0 queued=1 key=13"},
        {"UseSheetOkShortKey=ja\n", "key enter", "r=0 ok=0 esc=0 queued=1 key=13"},
        // Esc is on but has no target: the key stays for the sheet.
        {"UseSheetBreakShortKey=1\nUseSheetOkShortKey=1\n", "key esc", "r=0 ok=0 esc=0 queued=0 key=27"},
    };
    for (const ShortKeyCase& c : cases)
        EXPECT_EXIT(Run_Short_Key_Case(c), testing::ExitedWithCode(0), c.expect)
            << (c.settings ? c.settings : "(none)");
}

}  // namespace
