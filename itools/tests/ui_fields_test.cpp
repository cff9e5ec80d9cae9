// Tests of the input fields: limited, factor, integer and density fields, level commits and
// registry limits, padded text fields, locked fields, list fields and toggle widths.
#include <cstring>
#include <string>

#include "itools/tool_message.h"
#include "itools/tool_widget_state.h"
#include "itools/ui_fields.h"
#include "itools/tests/view_test_fixture.h"

namespace {

// Runs the input fields against local variables and checks what is shown, what is clamped and when
// an edit reaches the variable. SetUp() makes a view area current and opens a field level, and
// fields that need conversion register themselves there under the address of their variable. Edits
// are simulated mostly by writing through the number pointer of the newest item, Last(area).
// Commit_Level_Fields() or Pop_Field_Level() then converts the values back. Levels, the accept
// callback and the current area are global state, so TearDown() resets them.
class UiFields : public ViewTest {
protected:
    int area = -1;
    void SetUp() override
    {
        ViewTest::SetUp();
        area = Create_Scrollable_View_Area(100, 100, 600, 500, 0, 0);
        Set_Current_View_Area(area);
        // The 1 means success and is not the level number: the deep-level test gets 1 from each
        // push until the limit.
        ASSERT_EQ(Push_Field_Level(), 1);
    }
    void TearDown() override
    {
        while (Get_Field_Level() > 0) Pop_Field_Level();
        // CommitRunsTheLevelsAcceptCallbacks leaves its callback installed, so it is removed here
        // for the tests that follow.
        Set_Level_Accept_Fct(nullptr);
        Set_Current_View_Area(-1);
        ViewTest::TearDown();
    }
};

TEST_F(UiFields, LimitedNumberFieldNoticesAtItsDecimalsAndClamps)
{
    // The limits 500 and 2200 are compared at the field's one decimal. 2200.04 shows as 2200.0 and
    // is set to the limit silently, while 2200.06 shows as 2200.1 and gives a notice. At the lower
    // end 499.96 counts as 500.0, but 499.9 does not.
    struct Case {
        double value;
        double expect;
        const char* notice;  // null: none
    } cases[] = {
        {2200.04, 2200.0, nullptr},
        {2200.06, 2200.0, "Dichte darf den Wert 2200.0 nicht "},
        {499.96, 500.0, nullptr},
        {499.9, 500.0, "Dichte darf den Wert 500.0 nicht "},
        {1000.0, 1000.0, nullptr},
    };
    for (const Case& c : cases) {
        double v = c.value;
        int on = 1;
        testing::internal::CaptureStderr();
        // The number field widths in these tests fit 8 per character plus 15: 8 characters give
        // 79, 6 give 63, 4 give 47 and 3 give 39.
        EXPECT_EQ(Add_Limited_Number_Field(0, 20, &v, 1.0, 8, 1, 500, 2200, "Dichte", &on), 79);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_DOUBLE_EQ(v, c.expect) << c.value;
        if (c.notice)
            EXPECT_NE(err.find(c.notice), std::string::npos) << err;
        else
            EXPECT_EQ(err.find("darf den Wert"), std::string::npos) << err;
    }
}

TEST_F(UiFields, FactorFieldsScaleOncePerLevelAndCommitDividesBack)
{
    double v = 2.0;
    int on = 1;
    EXPECT_EQ(Add_Number_Field(0, 20, &v, 100.0, 6, 2, &on), 63);
    // The second field edits the same variable. It is already scaled, so the factor 1000 is not
    // applied and no second entry is registered: v stays at 2.0 * 100 = 200.
    Add_Number_Field(0, 40, &v, 1000.0, 6, 2, &on);
    EXPECT_DOUBLE_EQ(v, 200.0);
    EXPECT_EQ(Factor_Field_Count(), 1);
    *Last(area)->number = 350.0;  // edited in the shown unit
    EXPECT_EQ(Commit_Level_Fields(1), 0);
    // The commit divides by the registered factor, 350 / 100 = 3.5, and drops the entry.
    EXPECT_DOUBLE_EQ(v, 3.5);
    EXPECT_EQ(Factor_Field_Count(), 0);
    // Outside the level the factor is not written back twice.
    Pop_Field_Level();
    EXPECT_DOUBLE_EQ(v, 3.5);
}

TEST_F(UiFields, IntFieldsEditThroughADoubleRoundedAwayFromZero)
{
    int i = -2;
    int on = 1;
    EXPECT_EQ(Add_Int_Field(0, 20, &i, 4, &on), 47);
    ScrollViewItem* it = Last(area);
    // The field edits a double of its own, shown without decimals; the int changes only at the
    // commit.
    EXPECT_DOUBLE_EQ(*it->number, -2.0);
    EXPECT_STREQ(it->text, "%4.0f");
    *it->number = -2.5;
    EXPECT_EQ(Get_Int_Field_Value(&i), -2);  // not written back before the commit
    Commit_Level_Fields(1);
    // Halves round away from zero, so -2.5 becomes -3 and not -2.
    EXPECT_EQ(i, -3);

    int j = 7;
    Add_Limited_Int_Field(0, 20, &j, 3, 10, 20, &on);
    // The limits apply as soon as the field is added: 7 is raised to 10.
    EXPECT_EQ(j, 10);
    Set_Int_Field_Value(&j, 15);
    EXPECT_EQ(Get_Int_Field_Value(&j), 15);
    *Last(area)->number = 2.5;
    Pop_Field_Level();
    // Popping the level writes the values back too, with the same rounding: 2.5 becomes 3.
    EXPECT_EQ(j, 3);
    int other = 5;
    // Fields are looked up by the address of their int. For an unregistered address the getter
    // returns this marker value and the setter changes nothing.
    EXPECT_EQ(Get_Int_Field_Value(&other), -99999999);
    Set_Int_Field_Value(&other, 9);
    EXPECT_EQ(other, 5);
}

TEST_F(UiFields, IntFieldEditedOnTheSheetIsWrittenBackRounded)
{
    int i = 4;
    int on = 1;
    Add_Int_Field(0, 20, &i, 4, &on);  // the number field at content (7, 20)
    Update_Scrollable_View_Area(area);
    // The area starts at (100, 100), so this click is at content (10, 18), within the field's
    // height of 7 to 25. Both events must be queued before the handler runs, because it takes them
    // from the queue.
    ZW_Push_Event("click 110 118");
    ZW_Push_Event("value -2.5");
    Handle_Scrollable_View_Area_Click(area);
    EXPECT_DOUBLE_EQ(*Last(area)->number, -2.5);
    // The edit has reached only the field's double so far.
    EXPECT_EQ(i, 4);
    Commit_Level_Fields(1);
    EXPECT_EQ(i, -3);
}

// The callback is a plain function and cannot capture, so it reports its level here; -1 means not
// called.
int g_accept_level = -1;
int Accept(int level)
{
    g_accept_level = level;
    // An arbitrary nonzero result, to show that Commit_Level_Fields() passes it on.
    return 4;
}

TEST_F(UiFields, CommitRunsTheLevelsAcceptCallbacks)
{
    Set_Level_Accept_Fct(Accept);
    EXPECT_EQ(Commit_Level_Fields(1), 4);
    EXPECT_EQ(g_accept_level, 1);
}

TEST_F(UiFields, FullRegistryAndDeepLevelsAreRefusedWithAMessage)
{
    // The warnings go to the host's message box (standard error here), whatever mode an earlier
    // test left.
    const int mode = MessageState.mode, messages_on = MessageState.messages_on,
              console = MessageState.console;
    Set_Message_Console(0);
    Set_Message_Mode(MESSAGE_MODE_BOX);
    Switch_Messages_On();
    // The registry refers to these ints until the level is popped.
    static int ints[100];
    int on = 1;
    for (int k = 0; k < 99; ++k) Add_Int_Field(0, 20, &ints[k], 3, &on);
    EXPECT_EQ(Int_Field_Count(), FIELD_REGISTRY_MAX);
    ints[99] = 4;
    testing::internal::CaptureStderr();
    // The field beyond the limit is still added and returns its normal width, 3 * 8 + 15 = 39, but
    // it edits a spare value.
    EXPECT_EQ(Add_Int_Field(0, 20, &ints[99], 3, &on), 39);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Zu viele"), std::string::npos);
    EXPECT_EQ(Int_Field_Count(), FIELD_REGISTRY_MAX);
    *Last(area)->number = 8;  // a spare value: never written back
    Pop_Field_Level();
    EXPECT_EQ(ints[99], 4);
    EXPECT_EQ(Int_Field_Count(), 0);

    // The pop above brought the level back to 0, so exactly FIELD_LEVEL_MAX pushes succeed; the
    // next one returns 0 and leaves the level as it is.
    for (int k = 0; k < FIELD_LEVEL_MAX; ++k) EXPECT_EQ(Push_Field_Level(), 1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Push_Field_Level(), 0);
    err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Zu viele"), std::string::npos);
    EXPECT_EQ(Get_Field_Level(), FIELD_LEVEL_MAX);
    // MessageState is global and outlives the test, so the saved values are put back.
    MessageState.mode = mode;
    MessageState.messages_on = messages_on;
    MessageState.console = console;
}

TEST_F(UiFields, DensityFieldClampsAfterEveryEdit)
{
    double rho = 2400.0;
    int on = 1;
    EXPECT_EQ(Add_Density_Field(0, 20, &rho, &on), 79);
    ScrollViewItem* it = Last(area);
    EXPECT_STREQ(it->text, "%8.1f");
    // Fatal, because the next step calls through this pointer.
    ASSERT_EQ(it->change.on_double, &Clamp_Limited_Field);
    it->change.on_double(&rho);
    EXPECT_DOUBLE_EQ(rho, 2200.0);
    rho = 100;
    Clamp_Limited_Field(&rho);
    EXPECT_DOUBLE_EQ(rho, 500.0);
    double free_value = 100;
    // The limits are found by the variable's address, so a value without a limited field stays as
    // it is.
    Clamp_Limited_Field(&free_value);
    EXPECT_DOUBLE_EQ(free_value, 100.0);
}

TEST_F(UiFields, PaddedTextFieldStaysInsideItsBuffer)
{
    char buf[8] = "ab";
    int on = 1;
    Add_Padded_Text_Field(0, 20, buf, sizeof buf, 20, &on);
    // Padding stops at the buffer and not at the requested 20: seven characters plus the
    // terminator fill the 8 bytes.
    EXPECT_STREQ(buf, "ab     ");
    char cut[8] = "abcdef";
    Add_Padded_Text_Field(0, 20, cut, sizeof cut, 3, &on);
    // Text longer than the field is cut in the caller's buffer, not just on display.
    EXPECT_STREQ(cut, "abc");
    EXPECT_EQ(Last(area)->aux, 3);  // field capacity
    char wide[16] = "x";
    EXPECT_EQ(Add_Text_Field_Width(0, 20, wide, sizeof wide, 6, 4, &on), 51);
    EXPECT_STREQ(wide, "x     ");
    EXPECT_EQ(LastFieldRect.left, 0);
    // The rectangle runs from 13 above the given y to 5 below it: 20 - 13 = 7 and 20 + 5 = 25.
    EXPECT_EQ(LastFieldRect.top, 7);
    EXPECT_EQ(LastFieldRect.right, 51);
    EXPECT_EQ(LastFieldRect.bottom, 25);
}

TEST_F(UiFields, LockedFieldsGetAConstantZeroFlagAndABackingBox)
{
    double v = 1;
    int locked = -1;
    Add_Plain_Number_Field(10, 20, &v, 5, 1, &locked);
    // The backing box comes before the field in the item list, so it is the area's first item.
    ScrollViewItem* box = ScrollViewAreas[area].first;
    ASSERT_EQ(box->kind, unsigned(VIEW_RECTANGLE));
    EXPECT_EQ(box->colour, Nearest_Color_Index(220, 220, 220));
    ScrollViewItem* field = box->next;
    ASSERT_EQ(field->kind, unsigned(VIEW_FLOAT_FIELD));
    // The state -1 is kept in LastFieldRect, while the field itself sees a plain 0.
    EXPECT_EQ(*field->enable, 0);
    EXPECT_EQ(LastFieldRect.state, -1);
    int on = 1;
    Add_Plain_Number_Field(10, 40, &v, 5, 1, &on);
    EXPECT_EQ(*Last(area)->enable, 1);
    // The item does not point at the caller's flag, so changing that variable later does not
    // switch the field.
    EXPECT_NE(Last(area)->enable, &on);
}

TEST_F(UiFields, ListFieldsKeepTheirOwnEntries)
{
    const char texts_a[2][8] = {"Eins", "Zwei"};
    const char texts_b[3][6] = {"A", "B", "C"};
    int ia = 0, ib = 0, on = 1;
    // A list without entries, or with an entry size of 1 that has room only for the terminator,
    // returns 0 and adds no item.
    EXPECT_EQ(Add_List_Field(0, 20, texts_a[0], nullptr, 8, 0, &ia, &on), 0);
    EXPECT_EQ(Add_List_Field(0, 20, texts_a[0], nullptr, 1, 2, &ia, &on), 0);
    EXPECT_EQ(Item_Count(area), 0);
    EXPECT_GT(Add_List_Field(0, 20, texts_a[0], nullptr, 8, 2, &ia, &on), 0);
    ScrollViewItem* a = Last(area);
    int colours[3] = {RED_CI, GREEN_CI, BLUE_CI};
    Add_List_Field(0, 40, texts_b[0], colours, 6, 3, &ib, &on);
    ScrollViewItem* b = Last(area);
    // Checked after the second list was added, to show that its entries have not replaced those of
    // the first.
    EXPECT_STREQ(a->shared.entries[1].text, "Zwei");
    // Without a colour array the entries take the current view colour.
    EXPECT_EQ(a->shared.entries[1].colour, Get_Current_View_Color());
    EXPECT_STREQ(b->shared.entries[2].text, "C");
    EXPECT_EQ(b->shared.entries[2].colour, BLUE_CI);
}

TEST_F(UiFields, ToggleWidthsAndNoCurrentArea)
{
    int state = 1, on = 1;
    // An empty caption, like a null one below, leaves just the toggle's own width of 13.
    EXPECT_EQ(Add_Check_Box(0, 20, "", &state, &on), 13);
    int w = Add_Check_Box(0, 20, "Wahl", &state, &on);
    // The width is measured with the style 0x11000 although the item stores font 0x1000, because
    // bold is held separately in x2.
    EXPECT_EQ(w, Get_Styled_Text_Width("Wahl", 0x11000) + 20);
    EXPECT_EQ(Last(area)->font, 0x1000);
    EXPECT_NE(Last(area)->x2, 0);  // bold while checked
    int shared = 2;
    EXPECT_EQ(Add_Radio_Option(0, 40, nullptr, 1, &shared, &on), 13);
    Set_Current_View_Area(-1);
    double v = 0;
    // Without a current area the add functions return a width of 0.
    EXPECT_EQ(Add_Plain_Number_Field(0, 20, &v, 5, 1, &on), 0);
    EXPECT_EQ(Add_Check_Box(0, 20, "Wahl", &state, &on), 0);
}

}  // namespace
