// Look settings kept for inspection, and the signal response of the modal
// waits.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "platform/zelkwin/zelkwin.h"
#include "platform/zelkwin/zw_log.h"
#include "platform/zelkwin/zw_test.h"

namespace {

// Checks that modal waits answer a pending signal before they read events, and that look settings
// last until they are reset. A test raises the flag in the shared state, and the wait then calls
// Response, which clears it and records the number of calls, their nesting and the queue length.
// The fixture clears these records and registers state and callback anew for each test.
SignalResponseState g_state;
int g_calls = 0, g_depth = 0, g_max_depth = 0;
// -1 means that no response has run yet, which an empty queue with its 0 could not show.
int g_queued_at_call = -1;
bool g_signal_during_response = false;

// The program's answer: clears the flag. Optionally another signal arrives
// while it runs its own sheet.
void Response(void) {
    ++g_calls;
    // The depth is raised before the comparison, so a response called from within another would
    // leave 2 here.
    g_max_depth = std::max(g_max_depth, ++g_depth);
    g_queued_at_call = ZW_Queued_Events();
    g_state.flag = 0;
    // Only the first call raises the flag again; otherwise each response would cause another one
    // without end.
    if (g_signal_during_response && g_calls == 1) {
        g_state.flag = 1;
        Define_Prop_Sheet(10, 10, 100, 100, 0, 0, "SIGNAL", 0, 0);
        Add_OK_Button_to_PS(20, 60, 9);
        Activate_Prop_Sheet();
        EXPECT_EQ(9, Edit_Prop_Sheet());
        Undefine_Prop_Sheet();
    }
    // Must undo the increment above, or the next call in turn would look like a nested one.
    --g_depth;
}

struct Look : ::testing::Test {
    void SetUp() override {
        ZW_Reset_Layer();
        ZW_Reset_Look();
        g_state = SignalResponseState{0, 0, 0};
        g_calls = g_depth = g_max_depth = 0;
        g_queued_at_call = -1;
        g_signal_during_response = false;
        Put_Signal_Response_to_Event_Loop(&g_state, Response);
    }
    void TearDown() override {
        ZW_Reset_Look();
        ZW_Reset_Layer();
    }
};

}  // namespace

TEST_F(Look, EveryModalWaitAnswersAWaitingSignalBeforeItsFirstEvent) {
    // The last row adds 10 to its result if the value arrived here, so 10 means a return of 0 and
    // a stored 2.5.
    double v = 1.0;
    struct Case {
        const char* name;
        const char* events[2];
        std::function<int()> wait;
        int result;
    } cases[] = {
        {"Edit_Prop_Sheet", {"button 4", nullptr}, [] { return Edit_Prop_Sheet(); }, 4},
        {"Quick_Check_Prop_Sheet", {"button 3", nullptr}, [] { return Quick_Check_Prop_Sheet(); },
         3},
        {"Answer_is_Yes", {"wait", "answer no"}, [] { return Answer_is_Yes(1); }, 0},
        {"Draw_Message", {"key enter", nullptr}, [] { return Draw_Message(); }, 1},
        {"Short_Edit_Float", {"value 2.5", nullptr},
         [&v] { return Short_Edit_Float(10, 10, "%.2f", &v) + (v == 2.5 ? 10 : 0); }, 10},
    };
    for (Case& c : cases) {
        // Every row gets the same sheet and message, so that whichever wait it calls has something
        // to work on.
        Define_Prop_Sheet(0, 0, 200, 200, 0, 0, nullptr, 0, 0);
        Add_OK_Button_to_PS(10, 150, 4);
        Add_Cancel_Button_to_PS(60, 150, 3);
        Activate_Prop_Sheet();
        Init_Message();
        Fill_Message("Frage");
        int pushed = 0;
        for (const char* e : c.events)
            if (e) pushed += ZW_Push_Event(e);
        g_calls = 0;
        g_state.flag = 1;
        EXPECT_EQ(c.result, c.wait()) << c.name;
        EXPECT_EQ(1, g_calls) << c.name;
        // All pushed events were still queued when the response ran, so it came before the first
        // one was taken.
        EXPECT_EQ(pushed, g_queued_at_call) << c.name;
        EXPECT_EQ(0, ZW_Queued_Events()) << c.name;
        Exit_Prop_Sheets();
    }
    // Without a waiting signal, or once removed, nothing is called.
    Define_Prop_Sheet(0, 0, 200, 200, 0, 0, nullptr, 0, 0);
    Add_OK_Button_to_PS(10, 150, 2);
    ZW_Push_Event("button 2");
    EXPECT_EQ(2, Edit_Prop_Sheet());
    Put_Signal_Response_to_Event_Loop(nullptr, nullptr);
    g_state.flag = 1;
    ZW_Push_Event("button 2");
    EXPECT_EQ(2, Edit_Prop_Sheet());
    // Still the one call from the last row: first the flag was down, then the callback was removed
    // while the flag was up.
    EXPECT_EQ(1, g_calls);
}

TEST_F(Look, ASignalDuringTheResponseWaitsUntilItReturns) {
    g_signal_during_response = true;
    g_state.flag = 1;
    Define_Prop_Sheet(0, 0, 200, 200, 0, 0, nullptr, 0, 0);
    Add_OK_Button_to_PS(10, 150, 4);
    ZW_Push_Event("button 9");  // the response's own sheet
    // The order matters, as the response's sheet reads the queue first. The first call raises the
    // flag again and takes "button 9", the second clears the flag, and only then does the outer
    // sheet get "button 4". That makes 2 calls at depth 1.
    ZW_Push_Event("button 4");
    EXPECT_EQ(4, Edit_Prop_Sheet());
    EXPECT_EQ(2, g_calls);
    EXPECT_EQ(1, g_max_depth);
    EXPECT_EQ(0, g_state.flag);
}

TEST_F(Look, SettingsAreKeptUntilTheReset) {
    Set_Menue_Colours(13, 11, 15, 6, 1, 14);
    Set_Prop_Sheet_Colours(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14);
    Set_Calculator_Position(50, 60);
    Define_Screen_Care_Function(Play_Balls, 120);
    Activate_Screen_Care_Function(1);
    Config_Mouse_Event(0.3, 2);
    ZWLook look = ZW_Get_Look();
    // The last element of each array is checked, which also shows that the whole argument list was
    // stored.
    EXPECT_EQ(14, look.menue_colours[5]);
    EXPECT_EQ(14, look.sheet_colours[13]);
    EXPECT_EQ(60, look.calc_position[1]);
    EXPECT_EQ(&Play_Balls, look.screen_care);
    EXPECT_EQ(120, look.screen_care_delay);
    EXPECT_TRUE(look.screen_care_on);
    EXPECT_DOUBLE_EQ(0.3, look.double_click_time);
    EXPECT_EQ("Define_Screen_Care_Function(Play_Balls,120)",
              ZW_Last_Call("Define_Screen_Care_Function"));
    EXPECT_EQ("Config_Mouse_Event(0.3,2)", ZW_Last_Call("Config_Mouse_Event"));
    ZW_Reset_Look();
    // The variable holds a copy, so the settings must be fetched again to see the reset.
    look = ZW_Get_Look();
    EXPECT_EQ(0, look.menue_colours[5]);
    EXPECT_EQ(nullptr, look.screen_care);
    EXPECT_FALSE(look.screen_care_on);
}
