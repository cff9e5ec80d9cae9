// Tests of the widget layer's text items: the current target, markup widths and the width rule,
// plain, aligned, shadow, small, clickable and symbol texts, value bands and screen messages.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "itools/tool_message.h"
#include "itools/tool_progress.h"
#include "itools/tool_widget_state.h"
#include "itools/view_area.h"
#include "itools/view_items.h"
#include "platform/zelkwin/zelkwin.h"
#include "platform/zelkwin/zw_test.h"

namespace {

// Checks the widget layer's text functions mainly through the item list of one view area: an add
// call returns a width and appends its items to the current area, and the tests compare both.
// Expected widths are built from the layer's own font measurement, so what is tested is the extra
// pixels for style and gaps, not the glyph sizes. Current area, font, colour, hover entries and
// band limits are shared state, which is why the fixture and several tests set them before use.
// The last test follows text from the message output through the items to the screen.
const int kOn = 1;
const int kOff = 0;
// A negative state keeps the normal text colour, as kOn does, but a clickable text gets no click
// area with it.
const int kLocked = -1;

// Widths in font 0x1000 (4 + 1 a character) and 0x1002 (3 + 1).
int W(const char* t)
{
    return Get_Text_Width_In_Font(t, 0x1000);
}
int Ws(const char* t)
{
    return Get_Text_Width_In_Font(t, 0x1002);
}

// Gives a test one empty area of 300 x 300 that is already the current target. Items pile up
// during a test, so later checks use Last() or a count taken beforehand.
class WidgetText : public testing::Test {
protected:
    void SetUp() override
    {
        ZW_Reset_Layer();
        Delete_All_Scrollable_View_Areas();
        // The sheet is defined but not activated here; the test that looks at pixels activates it
        // itself.
        Define_Prop_Sheet(0, 0, 1020, 760, 0, 0, "Widget", 0, 0);
        area_ = Create_Scrollable_View_Area(20, 40, 320, 340, 0, 0);  // 300 x 300
        // A failed assertion in SetUp makes the test framework skip the test body, so area_ is a
        // usable index in the tests.
        ASSERT_GE(area_, 0);
        // Cleared before the area is selected, because Set_Current_View_Area searches these
        // entries for the origin and escape area.
        HoverAreaCount = 0;
        Set_Current_View_Area(area_);
    }
    void TearDown() override
    {
        Set_Message_Mode(MESSAGE_MODE_BOX);
        // The target is unset before the areas are deleted, so the current index does not outlive
        // its area.
        Set_Current_View_Area(-1);
        HoverAreaCount = 0;
        Delete_All_Scrollable_View_Areas();
        Exit_Prop_Sheets();
    }

    // Copies the pointers in list order, which is the order of adding. The vector is a snapshot:
    // it must be fetched again after further add calls.
    std::vector<const ScrollViewItem*> Items() const
    {
        std::vector<const ScrollViewItem*> out;
        for (const ScrollViewItem* it = ScrollViewAreas[area_].first; it; it = it->next)
            out.push_back(it);
        return out;
    }
    const ScrollViewItem* Last() const { return ScrollViewAreas[area_].last; }

    int area_ = -1;
};

TEST_F(WidgetText, NoCurrentAreaAddsNothing)
{
    Set_Current_View_Area(-1);
    int flag = 0;
    EXPECT_EQ(Add_Text(10, 10, "abc", &kOn), 0);
    EXPECT_EQ(Add_Text_Format(10, 10, "%d", 5), 0);
    EXPECT_EQ(Add_Aligned_Text(10, 10, "abc", 0, 4, &kOn), 0);
    EXPECT_EQ(Add_Shadow_Text(10, 10, "abc", &kOn), 0);
    // With a target an empty shadow text still returns 2, so this 0 comes from the missing target
    // and not from the empty text.
    EXPECT_EQ(Add_Shadow_Text(10, 10, "", &kOn), 0);
    EXPECT_EQ(Add_Shadow_Text_Format(10, 10, "%s", "x"), 0);
    EXPECT_EQ(Add_Small_Text(10, 10, "abc", &kOn), 0);
    EXPECT_EQ(Add_Centered_Text(10, "abc", &kOn), 0);
    EXPECT_EQ(Add_Clickable_Text(10, 10, "abc", &flag, 3, &kOn), 0);
    EXPECT_EQ(Add_Symbol_Text(10, 10, "s", "c", &kOn), 0);
    EXPECT_EQ(Add_Bold_Symbol_Text(10, 10, "s", "c", &kOn), 0);
    EXPECT_EQ(Add_Aligned_Symbol_Text(10, 10, "s", "c", 0, 1, &kOn), 0);
    EXPECT_EQ(Add_Symbol_Text_Exponent(10, 10, "s", "c", "2", &kOn), 0);
    // Items() reads the fixture's area, so this also shows that the calls did not fall back to the
    // area selected before.
    EXPECT_TRUE(Items().empty());
    // The widths themselves do not need a target.
    EXPECT_EQ(Get_Styled_Text_Width("abc", 0x1000), W("abc") + 3);
}

TEST_F(WidgetText, SetCurrentViewAreaResetsTheTarget)
{
    // Font, colour, background and both counters get values unlike the defaults, so the checks
    // after the switch cannot pass on leftovers.
    Set_Current_View_Font(0x11002);
    Set_Current_View_Color(7);
    Set_Current_View_Background(9);
    ViewWidget.hover_text_count = 4;
    ViewWidget.rollover_button_count = 2;
    ViewWidget.hover.escape_area = 55;

    int dx = 0, dy = 0, ex = 0, ey = 0;
    // Entries 0 and 2 both belong to area 3 but differ in escape area, origin and pointers, which
    // shows the one that was used. Entry 1 belongs to area 4 and must not match.
    HoverAreas[0] = {11, 3, 100, 200, 300, 400, &dx, &dy};
    HoverAreas[1] = {12, 4, 1, 2, 3, 4, &dx, &dy};
    HoverAreas[2] = {13, 3, 150, 250, 350, 450, &ex, &ey};
    HoverAreaCount = 3;
    Set_Current_View_Area(3);
    EXPECT_EQ(Get_Current_View_Area(), 3);
    EXPECT_EQ(Get_Current_View_Font(), 0x1000u);
    EXPECT_EQ(Get_Current_View_Color(), Nearest_Color_Index(0, 0, 0));
    EXPECT_EQ(Get_Current_View_Background(), Nearest_Color_Index(255, 255, 255));
    EXPECT_EQ(ViewWidget.hover_text_count, 0);
    EXPECT_EQ(ViewWidget.rollover_button_count, 0);
    // The last entry of the area wins.
    EXPECT_EQ(ViewWidget.hover.escape_area, 13);
    EXPECT_EQ(ViewWidget.hover.origin_x, 150);
    EXPECT_EQ(ViewWidget.hover.origin_y, 250);
    EXPECT_EQ(ViewWidget.hover.displacement_x, &ex);

    // No entry: origin unknown, escape area and pointers kept.
    Set_Current_View_Area(7);
    EXPECT_EQ(ViewWidget.hover.escape_area, 13);
    EXPECT_EQ(ViewWidget.hover.origin_x, -1000);
    EXPECT_EQ(ViewWidget.hover.origin_y, -1000);
    EXPECT_EQ(ViewWidget.hover.displacement_y, &ey);

    EXPECT_EQ(Set_Current_View_Color(5), 5);
    EXPECT_EQ(Get_Current_View_Color(), 5);
}

TEST_F(WidgetText, MarkupWidth)
{
    const int a = W("ab"), xy = W("xy"), cd = W(" cd"), red = W("red");
    // The literals are split after the 0xCE mark because a hex escape swallows all hex digits that
    // follow it; the code letters B and C would otherwise become part of the character.
    struct Case {
        const char* text;
        int width;
    } cases[] = {
        {"ab", a},
        {"ab\xCE" "Bxy\xCE" "b cd", a + xy + cd},
        {"ab\xCE" "bxy\xCE" "b cd", a + xy + cd},   // code letter upper-cased
        {"\xCE" "C3 red\xCE" "c", red},
        {"\xCE" "C3 red\xCE" "c cd", red + cd},
        {"ab\xCE" "C3red\xCE" "c", a},              // no blank: nothing
        {"\xCE" "C3 \xCE" "c", 0},                  // nothing after the blank
        {"ab\xCE" "B", a},                          // lone mark with its code letter
        {"ab\xCE", a},
        {"ab\xCE" "Bxy", a + xy},                   // run without a closing mark
        {"ab\xCE" "Bxy\xCE" "b", a + xy},           // one character after the closing mark
        {"ab\xCE" "Bxy\xCE" "bc", a + xy + W("c")},
        {"\xCE" "Hhead\xCE" "h cd", cd},            // other codes add nothing
        {"\xCE" "Bxy\xCE" "b\xCE" "Bxy\xCE" "b cd", xy + xy + cd},
        {"", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Get_Markup_Text_Width(c.text), c.width) << c.text;
    EXPECT_EQ(Get_Markup_Text_Width(nullptr), 0);

    // Measured in the current drawing font.
    Pop_RFont(0x1003);
    // Pop_RFont is the call that selects the font. Each run is measured on its own as 2 * 6 - 1 =
    // 11, so two runs give 22, where one string of four characters would give 23 by the same rule.
    EXPECT_EQ(Get_Markup_Text_Width("ab\xCE" "Bxy\xCE" "b"), 2 * (2 * 6 - 1));
    Push_RFont();
}

TEST_F(WidgetText, WidthRule)
{
    const int abc = W("abc");
    // A plain text is 3 wider than its measured width. A style bit such as 0x10000 or 0x40000 adds
    // 2 more, which makes 5.
    EXPECT_EQ(Get_Styled_Text_Width("abc", 0x1000), abc + 3);
    EXPECT_EQ(Get_Styled_Text_Width("abc", 0x11000), abc + 5) << "measured without the bold bit";
    EXPECT_EQ(Get_Styled_Text_Width("abc", 0x41000), abc + 5);
    EXPECT_EQ(Get_Styled_Text_Width("abc", 0x1002), Ws("abc") + 3);
    // An empty text loses the 3 but keeps the 2 of a style.
    EXPECT_EQ(Get_Styled_Text_Width("", 0x1000), 0);
    EXPECT_EQ(Get_Styled_Text_Width("", 0x21000), 2);
    EXPECT_EQ(Get_Styled_Text_Width(nullptr, 0x1000), 0);
    // The runs are summed first and the 3 is added once, not per run.
    EXPECT_EQ(Get_Styled_Text_Width("ab\xCE" "Bxy\xCE" "b", 0x1000), W("ab") + W("xy") + 3);
    EXPECT_EQ(Query_RFont(), 0x1000) << "font restored";

    char names[3][16] = {"ab", "abcdef", ""};
    // The widest row counts, rounded down to a multiple of 8, plus 33: a styled width of 47 would
    // give 40 + 33 = 73. The second argument is the distance in bytes from one row to the next.
    EXPECT_EQ(Get_List_Width(names[0], 16, 3, 0x1000), (W("abcdef") + 3) / 8 * 8 + 33);
    // With a row count of 1 the longer second row is not looked at.
    EXPECT_EQ(Get_List_Width(names[0], 16, 1, 0x11000), (W("ab") + 5) / 8 * 8 + 33);
    // No rows, or no list at all, leaves just the fixed 33.
    EXPECT_EQ(Get_List_Width(names[0], 16, 0, 0x1000), 33);
    EXPECT_EQ(Get_List_Width(nullptr, 16, 3, 0x1000), 33);
}

TEST_F(WidgetText, AddTextPutsOneItem)
{
    const int grey = Nearest_Color_Index(198, 195, 198);
    Set_Current_View_Color(GREEN_CI);
    EXPECT_EQ(Add_Text(30, 50, "abc", &kOn), W("abc") + 3);
    ASSERT_EQ(Items().size(), 1u);
    const ScrollViewItem* it = Last();
    EXPECT_EQ(it->kind, unsigned(VIEW_TEXT));
    EXPECT_EQ(it->x, 30);
    EXPECT_EQ(it->y, 50);
    // The item keeps the bare font; the style bits are split off into x2, where 0 is plain, 1 bold
    // and 2 soft shadow.
    EXPECT_EQ(it->font, 0x1000);
    EXPECT_EQ(it->x2, 0) << "plain style";
    EXPECT_EQ(it->colour, GREEN_CI);
    EXPECT_STREQ(it->text, "abc");

    Add_Text(30, 70, "abc", &kOff);
    EXPECT_EQ(Last()->colour, grey) << "disabled colour";
    Add_Text(30, 90, "abc", &kLocked);
    EXPECT_EQ(Last()->colour, GREEN_CI) << "locked texts keep the text colour";
    // A null state pointer counts as enabled.
    Add_Text(30, 110, "abc", nullptr);
    EXPECT_EQ(Last()->colour, GREEN_CI);

    Set_Current_View_Font(0x11000);
    EXPECT_EQ(Add_Text(30, 130, "abc", &kOn), W("abc") + 5);
    EXPECT_EQ(Last()->font, 0x1000);
    EXPECT_EQ(Last()->x2, 1) << "bold";

    size_t n = Items().size();
    EXPECT_EQ(Add_Text(30, 150, nullptr, &kOn), 0);
    EXPECT_EQ(Items().size(), n) << "a null text adds nothing";

    EXPECT_EQ(Add_Text_Format(5, 170, "%d mm", 12), W("12 mm") + 5);
    EXPECT_STREQ(Last()->text, "12 mm");
    EXPECT_EQ(Last()->colour, GREEN_CI) << "always enabled";
    std::string longer(300, 'x');
    Add_Text_Format(5, 190, "%s", longer.c_str());
    // The formatted text is cut to 255 characters, not refused.
    EXPECT_EQ(strlen(Last()->text), 255u);
}

// Vertical codes 0 and 4 move the text down by 9 and 5 pixels, 2 leaves it. Horizontal code 1 ends
// the text at x, 4 centres it. Codes without a meaning, here 7 and 3, leave the position as given.
TEST_F(WidgetText, AlignedText)
{
    const int w = W("abc") + 3;  // odd: 23
    // Only an odd width shows how the half is rounded: for 17, (w + 1) / 2 gives 9 where w / 2
    // would give 8.
    ASSERT_EQ(w % 2, 1);
    struct Case {
        int vertical, horizontal, x, y;
    } cases[] = {
        {0, 0, 100, 59}, {4, 0, 100, 55}, {2, 0, 100, 50}, {0, 1, 100 - w, 59},
        {0, 4, 100 - (w + 1) / 2, 59}, {7, 3, 100, 50},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Add_Aligned_Text(100, 50, "abc", c.vertical, c.horizontal, &kOn), w);
        EXPECT_EQ(Last()->x, c.x) << c.vertical << "/" << c.horizontal;
        EXPECT_EQ(Last()->y, c.y) << c.vertical << "/" << c.horizontal;
    }
    // Centred on the middle of the visible width (300).
    EXPECT_EQ(Add_Centered_Text(80, "abc", &kOn), w);
    EXPECT_EQ(Last()->x, 150 - (w + 1) / 2);
    EXPECT_EQ(Last()->y, 80);
}

TEST_F(WidgetText, ShadowAndSmallText)
{
    EXPECT_EQ(Add_Shadow_Text(10, 20, "abc", &kOn), W("abc") + 5);
    EXPECT_EQ(Last()->x2, 2) << "soft shadow";
    EXPECT_EQ(Last()->font, 0x1000);
    EXPECT_EQ(Add_Shadow_Text(10, 40, "", &kOn), 2);
    EXPECT_EQ(Add_Shadow_Text_Format(10, 60, "%s%d", "v", 1), W("v1") + 5);
    EXPECT_STREQ(Last()->text, "v1");

    // Small texts use font 0x1002 whatever the current font is, but take over its style, as the
    // bold call below shows.
    EXPECT_EQ(Add_Small_Text(10, 80, "abc", &kOn), Ws("abc") + 3);
    EXPECT_EQ(Last()->font, 0x1002);
    Set_Current_View_Font(0x11000);
    EXPECT_EQ(Add_Small_Text(10, 100, "abc", &kOn), Ws("abc") + 5);
    EXPECT_EQ(Last()->font, 0x1002);
    EXPECT_EQ(Last()->x2, 1);
}

TEST_F(WidgetText, ClickableText)
{
    int target = 0;
    const int w = W("Link") + 3;
    EXPECT_EQ(Add_Clickable_Text(40, 60, "Link", &target, 9, &kOn), w);
    std::vector<const ScrollViewItem*> items = Items();
    ASSERT_EQ(items.size(), 2u);
    const ScrollViewItem* area = items[1];
    EXPECT_EQ(area->kind, unsigned(VIEW_BUTTON_AREA));
    // The click area spans the returned text width and the 10 pixels above the text's y, here 50
    // to 60.
    EXPECT_EQ(area->x, 40);
    EXPECT_EQ(area->y, 50);
    EXPECT_EQ(area->x2, 40 + w);
    EXPECT_EQ(area->y2, 60);
    EXPECT_EQ(area->object2.value, 9);
    EXPECT_EQ(area->shared.target, &target);
    EXPECT_EQ(area->aux, 18) << "button state";

    Add_Clickable_Text(40, 80, "Link", &target, 9, &kLocked);
    Add_Clickable_Text(40, 100, "Link", &target, 9, &kOff);
    items = Items();
    // Two items from the editable link and one text each from the locked and the disabled one.
    ASSERT_EQ(items.size(), 4u) << "no click area unless editable";
    EXPECT_EQ(items[3]->colour, Nearest_Color_Index(198, 195, 198));
}

TEST_F(WidgetText, SymbolTexts)
{
    // The index part is its small-font width plus the usual 3 and a gap of 1 pixel in front of it.
    const int ws = W("s") + 3, wi = Ws("c") + 4;
    EXPECT_EQ(Add_Symbol_Text(10, 50, "s", "c", &kOn), ws + wi);
    std::vector<const ScrollViewItem*> items = Items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->font, 0x1000);
    EXPECT_EQ(items[1]->font, 0x1002);
    // The index starts behind the symbol's full width and the gap, one pixel lower than the
    // symbol.
    EXPECT_EQ(items[1]->x, 10 + ws + 1);
    EXPECT_EQ(items[1]->y, 51);

    EXPECT_EQ(Add_Symbol_Text(10, 70, "s", "", &kOn), ws + 1) << "an empty index adds 1";
    EXPECT_EQ(Items().size(), 3u);

    // Bold for this call only; the small font of the current font does not matter.
    Set_Current_View_Font(0x1002);
    // Bold adds 2 to the symbol and 2 to the index.
    EXPECT_EQ(Add_Bold_Symbol_Text(10, 90, "s", "c", &kOn), ws + 2 + wi + 2);
    EXPECT_EQ(Last()->font, 0x1002);
    EXPECT_EQ(Last()->x2, 1);
    EXPECT_EQ(Last()->x, 10 + ws + 2 + 1);
    EXPECT_EQ(Get_Current_View_Font(), 0x1002u);
    // A missing index still costs 3 here: the gap of 1 and the 2 that an empty text has in a
    // styled font.
    EXPECT_EQ(Add_Bold_Symbol_Text(10, 110, "s", nullptr, &kOn), ws + 2 + 3);

    // Aligned: placed on the total width, the shadow carried into both fonts.
    Set_Current_View_Font(0x21000);
    int total = ws + 2 + wi;
    size_t before = Items().size();
    EXPECT_EQ(Add_Aligned_Symbol_Text(200, 50, "s", "c", 0, 1, &kOn), total);
    items = Items();
    ASSERT_EQ(items.size(), before + 2);
    EXPECT_EQ(items[before]->x, 200 - total);
    EXPECT_EQ(items[before]->y, 59);
    EXPECT_EQ(items[before]->x2, 2);
    EXPECT_EQ(items[before + 1]->x2, 2);
    EXPECT_EQ(items[before + 1]->x, 200 - total + ws + 2 + 1);
    EXPECT_EQ(items[before + 1]->y, 60);

    // Exponent after an index (one pixel back) and without one.
    Set_Current_View_Font(0x1000);
    // The exponent moves back over one pixel of the index, so the total is one less than the sum
    // of the three parts.
    EXPECT_EQ(Add_Symbol_Text_Exponent(10, 150, "s", "c", "2", &kOn), ws + wi + Ws("2") + 3 - 1);
    EXPECT_EQ(Last()->x, 10 + ws + wi - 1);
    // Exponents stand 5 pixels above the symbol's y.
    EXPECT_EQ(Last()->y, 145);
    EXPECT_EQ(Last()->font, 0x1002);
    // Without an index there is nothing to move back over; the gap of 1 stays.
    EXPECT_EQ(Add_Symbol_Text_Exponent(10, 170, "s", "", "2", &kOn), ws + 1 + Ws("2") + 3);
    EXPECT_EQ(Last()->x, 10 + ws + 1);
    before = Items().size();
    EXPECT_EQ(Add_Symbol_Text_Exponent(10, 190, "s", "c", "", &kOn), ws + wi);
    EXPECT_EQ(Items().size(), before + 2) << "no exponent item";
}

TEST_F(WidgetText, ValueBands)
{
    // Limits and colours are global, so both are brought to known values first. The limits start
    // at base 10 and step 20, which puts the band borders at 30 and 50.
    Reset_Value_Band_Limits();
    Init_Value_Band_Colors();
    const int black = Nearest_Color_Index(0, 0, 0);
    const int brown = Nearest_Color_Index(132, 97, 66);
    const int blue = Nearest_Color_Index(64, 128, 192);
    EXPECT_EQ(Get_Value_Band_Color(29), black);
    EXPECT_EQ(Get_Value_Band_Color(30), brown) << "exactly base + step";
    EXPECT_EQ(Get_Value_Band_Color(49), brown);
    EXPECT_EQ(Get_Value_Band_Color(50), blue);
    EXPECT_EQ(Get_Value_Band_Color_Dark(50), Nearest_Color_Index(0, 0, 150));
    EXPECT_EQ(Get_Value_Band_Color_Dark(30), Nearest_Color_Index(100, 72, 49));

    Set_Value_Band_Color(7, 200);  // above 2: band 2
    EXPECT_EQ(Get_Value_Band_Color(60), 200);
    Set_Value_Band_Color(-1, 201);  // ignored
    // A negative band is dropped, while one above 2 is clamped; bands 0 and 1 are checked to show
    // that 201 went nowhere.
    EXPECT_EQ(Get_Value_Band_Color(0), black);
    EXPECT_EQ(Get_Value_Band_Color(30), brown);
    Set_Value_Band_Color_Dark(0, 202);
    EXPECT_EQ(Get_Value_Band_Color_Dark(0), 202);
    EXPECT_EQ(Get_Value_Band_Color(0), black) << "sets are separate";

    EXPECT_EQ(Get_Value_Band_Value(2), 50);
    EXPECT_EQ(Get_Value_Band_Value(-1), -10);
    Set_Value_Band_Base(0.2);
    Set_Value_Band_Step(0.5);
    // 0.2 + 3 * 0.5 = 1.7, cut to 1.
    EXPECT_EQ(Get_Value_Band_Value(3), 1);
    EXPECT_EQ(Get_Value_Band_Value(-1), 0) << "-0.3 truncated toward zero";
    EXPECT_EQ(Get_Value_Band_Color(1), brown);  // 1 >= 0.7
    Set_Value_Band_Step(1e300);
    // 0.2 + 5e300 does not fit an int and is held at the largest one.
    EXPECT_EQ(Get_Value_Band_Value(5), 2147483647);
    // Put back because later tests would otherwise start with the huge step.
    Reset_Value_Band_Limits();
    EXPECT_EQ(Get_Value_Band_Value(0), 10);
}

// The screen mode of the message output writes its lines as text items of
// the current area, one line below the other, and they are drawn.
TEST_F(WidgetText, ScreenMessagesBecomeAreaItems)
{
    Switch_Messages_On();
    Set_Message_Console(0);
    Set_Message_Mode(MESSAGE_MODE_SCREEN);
    Output_Message("^bTitel");
    Output_Message("ab\xCE" "Bxy\xCE" "b cd");
    Output_Message("^2\xCE" "C%d rot\xCE" "c", RED_CI);
    Output_Message("ende");
    Set_Message_Mode(MESSAGE_MODE_BOX);

    std::vector<const ScrollViewItem*> items = Items();
    // The second message splits at its marks into three items, the other three messages give one
    // each.
    ASSERT_EQ(items.size(), 6u);
    EXPECT_STREQ(items[0]->text, "Titel");
    EXPECT_EQ(items[0]->x, 15);
    EXPECT_EQ(items[0]->y, 20);
    EXPECT_EQ(items[0]->x2, 1) << "bold";
    EXPECT_STREQ(items[1]->text, "ab");
    // A full line is 16 pixels: 20, 36, 52.
    EXPECT_EQ(items[1]->y, 36);
    EXPECT_STREQ(items[2]->text, "xy");
    // A run starts where the one before ends, by its styled width: 3 extra after the plain run, 5
    // after the shadow run.
    EXPECT_EQ(items[2]->x, 15 + W("ab") + 3);
    EXPECT_EQ(items[2]->x2, 2) << "shadow run";
    EXPECT_STREQ(items[3]->text, " cd");
    EXPECT_EQ(items[3]->x, 15 + W("ab") + 3 + W("xy") + 5);
    EXPECT_STREQ(items[4]->text, "rot");
    EXPECT_EQ(items[4]->colour, RED_CI);
    EXPECT_EQ(items[4]->y, 52);
    EXPECT_STREQ(items[5]->text, "ende");
    EXPECT_EQ(items[5]->y, 60) << "half line after ^2";
    // The colour run changes its own item only; the current colour is black again afterwards.
    EXPECT_EQ(Get_Current_View_Color(), Nearest_Color_Index(0, 0, 0));
    EXPECT_TRUE(ZW_Message_Lines().empty()) << "no message box";

    // Shown: the text reaches the area on the screen.
    Activate_Prop_Sheet();
    Update_Scrollable_View_Area(area_);
    int bg = Get_View_Area_Background(area_);
    int inked = 0;
    // Screen position is the area's corner (20, 40) plus the item's (15, 20); the rows scanned run
    // from 10 above the text's y to 2 below it.
    for (int y = 40 + 10; y <= 40 + 22; ++y)
        for (int x = 20 + 15; x < 20 + 15 + W("Titel"); ++x)
            if (ZW_Pixel(x, y) != bg) ++inked;
    // A lower bound is enough to show that text was drawn, without tying the test to exact glyph
    // shapes.
    EXPECT_GT(inked, 10);
}

}  // namespace
