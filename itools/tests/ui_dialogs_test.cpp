// Tests of the register dialogs: pages and tabs, page-change vetoes, commits over the levels,
// cancel and accept requests, nested and compact dialogs.
#include "itools/ui_dialogs.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "itools/ui_fields.h"
#include "itools/view_area.h"
#include "platform/zelkwin/zelkwin.h"
#include "platform/zelkwin/zw_log.h"
#include "platform/zelkwin/zw_test.h"

namespace {

// Runs register dialogs on input queued by ZW_Push_Event, a preset button or a request from a
// callback, so that each run ends by itself, with 1 for a confirm and 0 for a cancel. The
// callbacks note their calls in file-level variables, and the tests compare these with the result,
// dialog.last_page and the call log. In the register dialogs button 200 confirms and 100 cancels;
// the compact form uses 2 and 1. A tab answers to 1000 plus its page index.
std::vector<int> g_filled;
std::vector<std::pair<int, int>> g_changes;
int g_veto = 0;
int g_rounds = 0;
int g_refuse = 0;
int g_nested_depth = 0;
double g_value = 0.25;
double g_shown = 0;

void Fill(int area, int list)
{
    (void)list;
    // The page is found from its area: 0 and 1 by comparison, anything else counts as 2. A page
    // shown again adds a further entry, which is how the tests notice a redisplay.
    g_filled.push_back(Get_Dialog_Page_Area(0) == area ? 0
                       : Get_Dialog_Page_Area(1) == area ? 1
                                                         : 2);
}

void Fill_Number(int area, int list)
{
    (void)area;
    (void)list;
    Add_Number_Field(20, 20, &g_value, 1000.0, 8, 2, nullptr);
    // Add_Number_Field has scaled g_value in place by now, 0.25 * 1000 = 250, so this keeps the
    // value as it stands while the field is open.
    g_shown = g_value;
}

int Change(int old_page, int new_page)
{
    g_changes.push_back({old_page, new_page});
    // The pair is noted before the answer, so a refused change is recorded too; a nonzero result
    // refuses it.
    return g_veto;
}

int Refuse(int list)
{
    (void)list;
    // Refuses g_refuse times, then agrees: with 1 the first call tests 1 > 0 and returns 1, the
    // next tests 0 > 0 and returns 0.
    return g_refuse-- > 0 ? 1 : 0;
}

void Accept_On_Second_Round(int page)
{
    (void)page;
    if (++g_rounds == 2) Request_Dialog_Accept();
}

// Buttons 7 and 9 the caller adds to the dialog's sheet.
void Extra_Buttons(int x1, int y1, int x2, int y2)
{
    (void)x2;
    (void)y2;
    Add_Single_Button_to_PS(x1 + 10, y1 + 2, 0, 7, "7", nullptr, 0);
    Add_Single_Button_to_PS(x1 + 60, y1 + 2, 0, 9, "9", nullptr, 0);
}

int Select_Button(int number)
{
    if (number != 7) return 0;
    // This leads to Change from inside the button callback; the dialog must not ask a second time
    // when it then shows the page.
    Select_Register_Page(2);
    return 1;
}

int Nested_Button(int number)
{
    if (number != 9) return 0;
    RegisterDialog d;
    Init_Register_Dialog(&d);
    // The nested run ends through this preset cancel, so it leaves the queued events to the outer
    // dialog. The -1 set below remains if the round callback is not called.
    d.preset_button = 100;
    RegisterPage p;
    Init_Register_Pages(1, &p);
    p.fill = Fill;
    g_nested_depth = -1;
    d.round = [](int) { g_nested_depth = Get_Dialog_Depth(); };
    Run_Page_Dialog(&d, &p);
    return 1;
}

class Dialogs : public testing::Test {
protected:
    void SetUp() override
    {
        ZW_Reset_Layer();
        Delete_All_Scrollable_View_Areas();
        g_filled.clear();
        g_changes.clear();
        g_veto = 0;
        g_rounds = 0;
        g_refuse = 0;
        // The init calls set defaults, so fill, captions and page_change must come after them.
        // g_accept_calls isn't reset here; tests with Refuse_Once zero it themselves.
        Init_Register_Dialog(&dialog);
        Init_Register_Pages(3, pages);
        for (RegisterPage& p : pages) p.fill = Fill;
        std::strcpy(pages[0].caption, "Eins");
        std::strcpy(pages[1].caption, "Zwei");
        std::strcpy(pages[2].caption, "Drei");
        dialog.page_change = Change;
    }
    void TearDown() override
    {
        // Checked before the cleanup, which could hide a level or sheet that a run left open.
        EXPECT_EQ(Get_Dialog_Depth(), 0);
        EXPECT_EQ(ZW_Sheet_Depth(), 0);
        Delete_All_Scrollable_View_Areas();
        Exit_Prop_Sheets();
    }
    RegisterDialog dialog;
    RegisterPage pages[3];
};

TEST_F(Dialogs, DefaultsAndNoPages)
{
    EXPECT_EQ(dialog.capacity, 40);
    EXPECT_EQ(dialog.height, 150);
    EXPECT_EQ(dialog.width, 200);
    EXPECT_EQ(dialog.last_page, -1);
    EXPECT_EQ(dialog.preset_button, -1);
    EXPECT_EQ(pages[1].kind, 1);
    EXPECT_EQ(pages[1].caption_colour, -9);
    EXPECT_EQ(pages[1].list_left, 30);
    EXPECT_EQ(pages[1].list_width, -1);
    ZW_Clear_Call_Log();
    EXPECT_EQ(Run_Register_Dialog(&dialog, 0, pages), 0);
    EXPECT_EQ(ZW_Count_Calls("Define_Prop_Sheet"), 0);
}

TEST_F(Dialogs, FirstPageIsClamped)
{
    // Start page and page shown: 7 is beyond the last of three pages and becomes 2, -5 becomes 0.
    const int cases[][2] = {{7, 2}, {-5, 0}, {1, 1}};
    for (const auto& c : cases) {
        g_filled.clear();
        dialog.last_page = c[0];
        // A run sets the preset back to -1, so each pass has to set it again.
        dialog.preset_button = 100;
        EXPECT_EQ(Run_Register_Dialog(&dialog, 3, pages), 0);
        ASSERT_EQ(g_filled.size(), 1u);
        EXPECT_EQ(g_filled[0], c[1]);
        EXPECT_EQ(dialog.last_page, c[1]);
        EXPECT_EQ(dialog.preset_button, -1);
    }
}

TEST_F(Dialogs, PageChangeVetoKeepsPage)
{
    g_veto = 1;
    ASSERT_TRUE(ZW_Push_Event("button 1001"));
    ASSERT_TRUE(ZW_Push_Event("button 200"));
    EXPECT_EQ(Run_Register_Dialog(&dialog, 3, pages), 1);
    ASSERT_EQ(g_changes.size(), 1u);
    EXPECT_EQ(g_changes[0], std::make_pair(0, 1));
    EXPECT_EQ(dialog.last_page, 0);
    for (int p : g_filled) EXPECT_EQ(p, 0);

    // Without the veto the tab click changes the page.
    g_veto = 0;
    g_changes.clear();
    g_filled.clear();
    dialog.last_page = 0;
    ASSERT_TRUE(ZW_Push_Event("button 1002"));
    ASSERT_TRUE(ZW_Push_Event("button 200"));
    EXPECT_EQ(Run_Register_Dialog(&dialog, 3, pages), 1);
    ASSERT_EQ(g_changes.size(), 1u);
    EXPECT_EQ(dialog.last_page, 2);
    EXPECT_EQ(g_filled.back(), 2);
}

TEST_F(Dialogs, SelectFromCallbackAsksOnce)
{
    dialog.button = Select_Button;
    dialog.sheet = Extra_Buttons;
    ASSERT_TRUE(ZW_Push_Event("button 7"));
    ASSERT_TRUE(ZW_Push_Event("button 100"));
    EXPECT_EQ(Run_Register_Dialog(&dialog, 3, pages), 0);
    ASSERT_EQ(g_changes.size(), 1u);
    EXPECT_EQ(dialog.last_page, 2);

    g_veto = 1;
    g_changes.clear();
    dialog.last_page = 0;
    ASSERT_TRUE(ZW_Push_Event("button 7"));
    ASSERT_TRUE(ZW_Push_Event("button 100"));
    Run_Register_Dialog(&dialog, 3, pages);
    EXPECT_EQ(g_changes.size(), 1u);
    EXPECT_EQ(dialog.last_page, 0);
}

TEST_F(Dialogs, DisabledTabCannotBeSelected)
{
    pages[1].kind = 0;
    ASSERT_TRUE(ZW_Push_Event("button 1001"));
    ASSERT_TRUE(ZW_Push_Event("button 200"));
    EXPECT_EQ(Run_Register_Dialog(&dialog, 3, pages), 1);
    EXPECT_EQ(dialog.last_page, 0);
    // The disabled tab is turned down before page_change is asked.
    EXPECT_TRUE(g_changes.empty());
}

TEST_F(Dialogs, ButtonlessKindEndsThroughRequests)
{
    // This kind adds no buttons, so the accept request from the round callback is what ends the
    // run; the queued wait carries the loop to the second round.
    dialog.kind = 2;
    dialog.round = Accept_On_Second_Round;
    ASSERT_TRUE(ZW_Push_Event("wait"));
    ZW_Clear_Call_Log();
    EXPECT_EQ(Run_Register_Dialog(&dialog, 1, pages), 1);
    EXPECT_EQ(ZW_Count_Calls("Add_Single_Button_to_PS"), 0);
    EXPECT_EQ(g_rounds, 2);
}

TEST_F(Dialogs, RefusedCommitContinues)
{
    pages[0].accept = Refuse;
    g_refuse = 1;
    ASSERT_TRUE(ZW_Push_Event("button 200"));
    ASSERT_TRUE(ZW_Push_Event("button 200"));
    EXPECT_EQ(Run_Page_Dialog(&dialog, pages), 1);
    EXPECT_EQ(g_filled.size(), 2u);  // shown again after the refusal
    EXPECT_EQ(ZW_Queued_Events(), 0);
}

int g_accept_calls = 0;
int Refuse_Once(int list)
{
    (void)list;
    ++g_accept_calls;
    return g_accept_calls == 1 ? 1 : 0;
}

TEST_F(Dialogs, ARefusingPageKeepsEveryRunnerOpen)
{
    struct Case {
        const char* name;
        int confirm;
    } cases[] = {{"register", 200}, {"compact", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_accept_calls = 0;
        g_filled.clear();
        pages[1].accept = Refuse_Once;  // a page that is not shown refuses too
        const std::string confirm = "button " + std::to_string(c.confirm);
        ASSERT_TRUE(ZW_Push_Event(confirm.c_str()));
        ASSERT_TRUE(ZW_Push_Event(confirm.c_str()));
        int r = c.confirm == 200 ? Run_Register_Dialog(&dialog, 3, pages)
                                 : Run_Compact_Register_Dialog(200, 300, "K", 3, pages, nullptr,
                                                               nullptr);
        EXPECT_EQ(r, 1);
        // One call for each confirm: page 1 refuses the first and agrees to the second.
        EXPECT_EQ(g_accept_calls, 2);
        EXPECT_EQ(g_filled.size(), 2u);  // shown again after the refusal
        EXPECT_EQ(ZW_Queued_Events(), 0);
    }
}

int g_nested_commit = -1;
int Commit_From_Nested(int number)
{
    if (number != 9) return 0;
    RegisterDialog d;
    Init_Register_Dialog(&d);
    d.kind = 2;
    d.preset_button = 5;
    RegisterPage p;
    Init_Register_Pages(1, &p);
    p.fill = Fill;
    d.round = [](int) {
        // Called one level down, yet it asks the outer pages too and returns 1 if one refuses. The
        // cancel request then ends the nested dialog, whatever the commit gave.
        g_nested_commit = Commit_All_Levels();
        Request_Dialog_Cancel();
    };
    Run_Page_Dialog(&d, &p);
    return 1;
}

TEST_F(Dialogs, CommitAllLevelsAsksTheOuterPages)
{
    g_accept_calls = 0;
    pages[0].accept = Refuse_Once;
    dialog.button = Commit_From_Nested;
    dialog.sheet = Extra_Buttons;
    ASSERT_TRUE(ZW_Push_Event("button 9"));
    ASSERT_TRUE(ZW_Push_Event("button 200"));
    EXPECT_EQ(Run_Register_Dialog(&dialog, 2, pages), 1);
    EXPECT_EQ(g_nested_commit, 1);  // the outer page refused
    // The nested commit made the first call, button 200 the second, and that one agreed.
    EXPECT_EQ(g_accept_calls, 2);
}

void Click_Third_Tab(int page)
{
    (void)page;
    // Item positions can be read only while the sheet is open, so the events are queued from the
    // first round; later rounds would queue them again.
    if (g_rounds++ > 0) return;
    for (const ZWItemInfo& i : ZW_Sheet_Items())
        if (i.kind == "member" && i.code == 1002) {
            std::string click = "click " + std::to_string((i.x1 + i.x2) / 2) + " " +
                                std::to_string((i.y1 + i.y2) / 2);
            ASSERT_TRUE(ZW_Push_Event(click.c_str()));
        }
    ASSERT_TRUE(ZW_Push_Event("button 200"));
}

TEST_F(Dialogs, TabsAreRegisterMembers)
{
    pages[1].kind = -2;  // no tab: an inactive member
    dialog.round = Click_Third_Tab;
    std::strcpy(dialog.help, "TABS_FB");
    ZW_Clear_Call_Log();
    EXPECT_EQ(Run_Register_Dialog(&dialog, 3, pages), 1);
    EXPECT_EQ(ZW_Count_Calls("Add_Register_to_PS"), 1);
    // The page without a tab is added as well, so member positions keep matching page indexes.
    EXPECT_EQ(ZW_Count_Calls("Add_Member_to_Register"), 3);
    EXPECT_EQ(dialog.last_page, 2);
    EXPECT_EQ(ZW_Last_Call("Set_Selected_Register_Member").empty(), false);
    EXPECT_NE(ZW_Last_Call("Add_Help_to_PS").find("\"TABS_FB\""), std::string::npos);
}

TEST_F(Dialogs, FullScreenKindsHaveNoFrame)
{
    for (int kind : {4, 8}) {
        dialog.kind = kind;
        dialog.preset_button = 200;
        ZW_Clear_Call_Log();
        Run_Register_Dialog(&dialog, 1, pages);
        EXPECT_EQ(ZW_Count_Calls("Set_NoFrameFlag_to_Next_PropSheet"), 1) << kind;
        EXPECT_EQ(ZW_Count_Calls("JUVSetMinMaxSize"), kind == 8 ? 1 : 0) << kind;
    }
}

TEST_F(Dialogs, CancelWritesFactorFieldsBack)
{
    pages[0].fill = Fill_Number;
    g_value = 0.25;
    ASSERT_TRUE(ZW_Push_Event("button 100"));
    EXPECT_EQ(Run_Page_Dialog(&dialog, pages), 0);
    // The field held 0.25 * 1000 = 250; a cancel must still take the factor out again, or the
    // caller would be left with 250.
    EXPECT_DOUBLE_EQ(g_shown, 250.0);
    EXPECT_DOUBLE_EQ(g_value, 0.25);
    EXPECT_EQ(Factor_Field_Count(), 0);
    EXPECT_EQ(Get_Field_Level(), 0);
}

TEST_F(Dialogs, NestedDialogAddsALevel)
{
    dialog.button = Nested_Button;
    dialog.sheet = Extra_Buttons;
    ASSERT_TRUE(ZW_Push_Event("button 9"));
    ASSERT_TRUE(ZW_Push_Event("button 200"));
    EXPECT_EQ(Run_Register_Dialog(&dialog, 2, pages), 1);
    // The outer dialog is level 1 and the nested one level 2.
    EXPECT_EQ(g_nested_depth, 2);
}

TEST_F(Dialogs, CompactDialog)
{
    ASSERT_TRUE(ZW_Push_Event("button 1"));
    EXPECT_EQ(Run_Compact_Register_Dialog(200, 300, "Kompakt", 2, pages, nullptr, nullptr), 0);
    ASSERT_TRUE(ZW_Push_Event("button 1001"));
    ASSERT_TRUE(ZW_Push_Event("button 2"));
    // Drops the first run's entries, so back() comes from the second run, where 1001 shows page 1.
    g_filled.clear();
    EXPECT_EQ(Run_Compact_Register_Dialog(200, 300, "Kompakt", 2, pages, nullptr, nullptr), 1);
    EXPECT_EQ(g_filled.back(), 1);
}

}  // namespace
