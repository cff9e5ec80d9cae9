// Host menus, the special-character dialog, sheet fields and registers, the
// always function, caller-held rectangles, fill patterns and the call log
// under two threads.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/zelkwin/zelkwin.h"
#include "platform/zelkwin/zw_log.h"
#include "platform/zelkwin/zw_test.h"

namespace {

// Runs menus, dialogs and property sheets from a script: a test queues text events, calls a
// function that would normally wait for the user, then checks its result, the pixels and the
// events left over. The events must therefore be queued before the call. Menu callbacks take no
// arguments, so they report through the static action list, and the always function reports
// through globals. The fixture resets the layer around each test and empties the action list, so
// neither events nor actions carry over.
class HostExt : public ::testing::Test {
protected:
    void SetUp() override {
        ZW_Reset_Layer();
        ZW_Set_Shot_Folder("");
        g_actions.clear();
    }
    void TearDown() override { ZW_Reset_Layer(); }

public:
    static std::vector<std::string> g_actions;
};
std::vector<std::string> HostExt::g_actions;

void Up(void) { HostExt::g_actions.push_back("up"); }
void Down(void) { HostExt::g_actions.push_back("down"); }
// Samples the screen 5 pixels right of and below the pointer, a spot the open menu covers. The
// test paints the screen black first, so another colour there means the menu was still drawn, and
// the recorded "fill?" then fails the comparison.
void Fill(void) {
    // The menu is off the screen when its action runs.
    HostExt::g_actions.push_back(ZW_Pixel(M_XPOS + 5, M_YPOS + 5) == BLACK_CI ? "fill" : "fill?");
}

TEST_F(HostExt, MenuChoosesEntriesAndSubEntries) {
    MenueEntry sub[2] = {{"aufsteigend", nullptr, Up, 1, nullptr, 0},
                         {"absteigend", nullptr, Down, 1, nullptr, 0}};
    // The first entry has no action of its own, only the sub-menu and its length 2. Its result is
    // the sub-menu's: "menu 1" then "menu 2" returns 2 and runs Down.
    MenueEntry menu[2] = {{"Spalte sortieren", nullptr, nullptr, 1, sub, 2},
                          {"Spalte belegen", nullptr, Fill, 1, nullptr, 0}};
    struct Case {
        std::vector<const char*> events;
        bool sortable;
        int result;
        const char* action;  // nullptr: none
        int left;            // events still queued
    } cases[] = {
        {{"menu 1", "menu 2"}, true, 2, "down", 0},
        {{"menu 1", "menu 1"}, true, 1, "up", 0},
        {{"menu 2"}, true, 2, "fill", 0},
        {{"menu 1", "menu 0"}, true, 0, nullptr, 0},    // a cancelled sub-menu cancels
        {{"key esc"}, true, 0, nullptr, 0},
        {{"button 4"}, true, 0, nullptr, 1},            // foreign event stays queued
        {{}, true, 0, nullptr, 0},                       // empty queue
    };
    pxFgc(BLACK_CI);
    for (const Case& c : cases) {
        // The "button 4" row leaves its event queued; without the reset the empty-queue row after
        // it would read that event.
        ZW_Reset_Layer();
        pxFgc(BLACK_CI);
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        g_actions.clear();
        // The menu opens at the pointer, so the pixel 105,105 checked below lies under it.
        msStCu(100, 100);
        menu[0].enable = c.sortable;
        for (const char* e : c.events) ASSERT_TRUE(ZW_Push_Event(e));
        EXPECT_EQ(Menue_Manager(menu, 2), c.result) << c.events.size();
        if (c.action) {
            // Comparing the whole list also proves that the action ran exactly once.
            EXPECT_EQ(g_actions, std::vector<std::string>{c.action});
        } else {
            EXPECT_TRUE(g_actions.empty());
        }
        EXPECT_EQ(ZW_Queued_Events(), c.left);
        EXPECT_EQ(ZW_Pixel(105, 105), BLACK_CI);  // the screen under the menu is back
    }
}

TEST_F(HostExt, MenuTakesAPressOnAnEntry) {
    MenueEntry menu[2] = {{"eins", "_A", Up, 1, nullptr, 0}, {"zwei", nullptr, Down, 1, nullptr, 0}};
    msStCu(200, 200);
    // 224 - 202 = 22, and 22 / 18 gives index 1 counted from zero, so the press falls on the
    // second entry.
    ASSERT_TRUE(ZW_Push_Event("press 210 224"));  // second entry (18 pixels each below 202)
    ASSERT_TRUE(ZW_Push_Event("release 210 224"));
    EXPECT_EQ(Menue_Manager(menu, 2), 2);
    EXPECT_EQ(g_actions, std::vector<std::string>{"down"});
    EXPECT_EQ(ZW_Queued_Events(), 0);  // the release is taken by the menu
    EXPECT_EQ(M_LEFT, 0);
    // A press beside the menu cancels it and stays for the sheet.
    ASSERT_TRUE(ZW_Push_Event("press 10 10"));
    EXPECT_EQ(Menue_Manager(menu, 2), 0);
    EXPECT_EQ(ZW_Queued_Events(), 1);
}

TEST_F(HostExt, SpecialCharacterDialog) {
    // A value may be decimal, hexadecimal with 0x, or a single character that stands for its own
    // code. The answer -1 covers both the Escape key and an empty queue, so a caller cannot tell
    // the two apart.
    struct Case {
        const char* event;
        int code;
    } cases[] = {{"value 225", 225}, {"value 0x84", 0x84}, {"value 13", 13},
                 {"key esc", -1},    {nullptr, -1},      {"value x", 'x'}};
    for (const Case& c : cases) {
        ZW_Reset_Layer();
        if (c.event) {
            ASSERT_TRUE(ZW_Push_Event(c.event));
        }
        EXPECT_EQ(Get_UserSelected_SpecialCharacter(), c.code) << (c.event ? c.event : "empty");
        EXPECT_EQ(ZW_Queued_Events(), 0);
    }
    // A foreign event answers -1 and stays.
    ASSERT_TRUE(ZW_Push_Event("button 3"));
    EXPECT_EQ(Get_UserSelected_SpecialCharacter(), -1);
    EXPECT_EQ(ZW_Queued_Events(), 1);
}

TEST_F(HostExt, FloatFieldsChoicesAndConnectedTexts) {
    // The sheet gets the addresses of these variables and writes edits straight into them, so they
    // must live as long as the sheet.
    double start = 1.0, passive = 7.0;
    int choice = 1;
    Define_Prop_Sheet(100, 100, 500, 400, 1, 1, "Test", 11, 1);
    int f = Add_Float_to_PS(200, 150, 8, "%8.2f", 0, 6, &start);
    Add_Float_to_PS(200, 180, 5, "%5.0f", -1, 4, &passive);
    // Both radio buttons share the return id 3 and the variable choice. Pressing one stores its
    // own value, 1 or 2, so a caller has to read choice to know which was pressed.
    int c1 = Add_Alternativ_Button_to_PS(110, 250, RADIO_BUTTON_LAYOUT, 3, 1, &choice);
    int c2 = Add_Alternativ_Button_to_PS(110, 270, RADIO_BUTTON_LAYOUT, 3, 2, &choice);
    Add_Aligned_Connected_Text_to_Button_of_PS(c2, 128, 281, "Zeilenausschnitt", 4096, BLACK_CI);
    Add_Single_Button_to_PS(400, 350, 1, 1, nullptr, SYMBOLIC_OK_RASTER, 0);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    Activate_Prop_Sheet();
    EXPECT_EQ(ZW_Item(f).text, "    1.00");

    // An edit that changes the value returns the id; an unchanged one waits on.
    ASSERT_TRUE(ZW_Push_Event("click 210 155"));
    // The press opens the field and the value event supplies its text. A comma counts as the
    // decimal point: 10,5 is stored as 10.5 and shown 8 characters wide.
    ASSERT_TRUE(ZW_Push_Event("value 10,5"));
    EXPECT_EQ(Edit_Prop_Sheet(), 6);
    EXPECT_DOUBLE_EQ(start, 10.5);
    EXPECT_EQ(ZW_Item(f).text, "   10.50");
    ASSERT_TRUE(ZW_Push_Event("click 210 155"));
    ASSERT_TRUE(ZW_Push_Event("value 10.5"));
    // The value is still 10.5, so id 6 is not returned and the wait needs this button to end.
    ASSERT_TRUE(ZW_Push_Event("button 1"));
    EXPECT_EQ(Edit_Prop_Sheet(), 1);
    // A passive field takes no press.
    ASSERT_TRUE(ZW_Push_Event("click 210 185"));
    ASSERT_TRUE(ZW_Push_Event("button 1"));
    EXPECT_EQ(Edit_Prop_Sheet(), 1);
    EXPECT_DOUBLE_EQ(passive, 7.0);

    // The connected text presses its choice; a passive choice takes nothing.
    ASSERT_TRUE(ZW_Push_Event("click 150 277"));
    EXPECT_EQ(Edit_Prop_Sheet(), 3);
    EXPECT_EQ(choice, 2);
    EXPECT_NE(ZW_Pixel(116, 276), ZW_Pixel(116, 256));  // the mark moved
    // Activity can change while the sheet is up. The press on c1 is then swallowed without a
    // result, and choice keeps the 2 set through the connected text.
    Change_Activity_PS(c1, -1);
    ASSERT_TRUE(ZW_Push_Event("click 115 255"));
    ASSERT_TRUE(ZW_Push_Event("button 1"));
    EXPECT_EQ(Edit_Prop_Sheet(), 1);
    EXPECT_EQ(choice, 2);
    // Refresh shows a value set by the program.
    start = 3;
    Refresh_Button_of_PS(f);
    EXPECT_EQ(ZW_Item(f).text, "    3.00");
    Undefine_Prop_Sheet();
}

TEST_F(HostExt, RegisterMembersSelectAndReturnTheirIds) {
    Define_Prop_Sheet(0, 0, 600, 400, 1, 0, "Reiter", 0, 1);
    int reg = Add_Register_to_PS(10, 40, 590, 350, 70);
    // Members are handled by two numbers. The returned handle selects or disables a member, while
    // Edit_Prop_Sheet answers with the id given last: x 150 lies in 101 to 190, so the press
    // yields 1001.
    int m1 = Add_Member_to_Register(reg, 10, 100, 1000);
    int m2 = Add_Member_to_Register(reg, 101, 190, 1001);
    int m3 = Add_Member_to_Register(reg, 191, 280, 1002);
    Set_Selected_Register_Member(m1);
    Change_Activity_PS(m3, -1);
    Add_OK_Button_to_PS(500, 360, 5);
    Activate_Prop_Sheet();
    EXPECT_EQ(Get_Selected_Register_Member(reg), m1);
    ASSERT_TRUE(ZW_Push_Event("click 150 55"));
    EXPECT_EQ(Edit_Prop_Sheet(), 1001);
    EXPECT_EQ(Get_Selected_Register_Member(reg), m2);
    ASSERT_TRUE(ZW_Push_Event("click 200 55"));  // inactive member
    // The press on the inactive member returns nothing, so this button ends the wait and the
    // selection stays on m2.
    ASSERT_TRUE(ZW_Push_Event("button 5"));
    EXPECT_EQ(Edit_Prop_Sheet(), 5);
    EXPECT_EQ(Get_Selected_Register_Member(reg), m2);
    Undefine_Prop_Sheet();
}

int g_always_calls = 0;
int g_always_x = 0;
// Records how often it ran and where the pointer was at the latest call, as it can neither take
// arguments nor return a result.
void Always(void) {
    ++g_always_calls;
    g_always_x = M_XPOS;
}

TEST_F(HostExt, AlwaysFunctionRunsBetweenSheetEvents) {
    g_always_calls = 0;
    Define_Prop_Sheet(0, 0, 300, 300, 1, 0, "A", 0, 1);
    Add_OK_Button_to_PS(200, 260, 1);
    Activate_Prop_Sheet();
    Define_Call_Allways_Function(Always);
    ASSERT_TRUE(ZW_Push_Event("button 1"));
    Edit_Prop_Sheet();
    EXPECT_EQ(g_always_calls, 0);  // defined, not activated
    Activate_Call_Allways_Function(1);
    ASSERT_TRUE(ZW_Push_Event("move 40 50"));
    ASSERT_TRUE(ZW_Push_Event("button 1"));
    EXPECT_EQ(Edit_Prop_Sheet(), 1);
    EXPECT_EQ(g_always_calls, 2);  // before the move and after it
    // The second call comes after the move was handled, so it already sees the new pointer
    // position.
    EXPECT_EQ(g_always_x, 40);
    Activate_Call_Allways_Function(0);
    ASSERT_TRUE(ZW_Push_Event("button 1"));
    Edit_Prop_Sheet();
    EXPECT_EQ(g_always_calls, 2);
    Undefine_Prop_Sheet();
}

TEST_F(HostExt, NoFrameSheetAndWindowLimits) {
    // The flag acts on the next definition, so it has to be set before Define_Prop_Sheet.
    Set_NoFrameFlag_to_Next_PropSheet();
    JUVSetMinMaxSize(NPIXEL_X, NPIXEL_Y, NPIXEL_X, NPIXEL_Y);
    Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 1, 0, "", 0, 1);
    EXPECT_EQ(ZW_Pixel(0, 0), MENUE_CI);  // no frame line
    Undefine_Prop_Sheet();
    Define_Prop_Sheet(0, 0, 100, 100, 1, 0, "", 0, 1);  // the flag was for one sheet
    EXPECT_EQ(ZW_Pixel(0, 0), MENUE_LIN_CI);
    Undefine_Prop_Sheet();
}

TEST_F(HostExt, CallerHeldRectanglesPatternsAndThickLines) {
    pxFgc(RED_CI);
    pxRect(10, 10, 19, 19);
    // Both corners are included: 24 - 15 + 1 = 10 pixels each way at one byte per pixel makes 100.
    int bytes = pxQSvR(15, 15, 24, 24);
    ASSERT_EQ(bytes, 100);
    std::vector<unsigned char> buf((size_t)bytes);
    pxSvRc(24, 24, 15, 15, buf.data());  // any corner order
    pxFgc(BLUE_CI);
    // Paints over the square and the saved area. After the restore 16,16 is red again, 22,22 was
    // saved outside the square and returns to 0, and 30,30 was never saved and stays blue.
    pxRect(0, 0, 40, 40);
    pxStRc(15, 15, 24, 24, buf.data());
    EXPECT_EQ(ZW_Pixel(16, 16), RED_CI);
    EXPECT_EQ(ZW_Pixel(22, 22), 0);
    EXPECT_EQ(ZW_Pixel(30, 30), BLUE_CI);

    // A pattern fills only its bits and no outline; pxSFA(0) is solid again.
    int rows[16];
    // Each of the 16 rows has only bit 15 set, which stands for the leftmost of 16 columns.
    // Columns at multiples of 16 are painted, such as 112 = 7 * 16, and the others keep what was
    // there.
    for (int& r : rows) r = 0x8000;
    pxFgc(GREEN_CI);
    pxSUFA(rows);
    int xs[4] = {100, 140, 140, 100}, ys[4] = {100, 100, 140, 140};
    pxFill(4, xs, ys);
    EXPECT_EQ(ZW_Pixel(112, 120), GREEN_CI);  // 112 & 15 == 0
    EXPECT_NE(ZW_Pixel(113, 120), GREEN_CI);
    EXPECT_NE(ZW_Pixel(101, 100), GREEN_CI);
    // Thick lines stay solid under a pattern.
    pxTkLn(200, 200, 300, 200, 5);
    EXPECT_EQ(ZW_Pixel(250, 202), GREEN_CI);
    EXPECT_NE(ZW_Pixel(250, 205), GREEN_CI);
    pxSFA(0);
    pxFill(4, xs, ys);
    EXPECT_EQ(ZW_Pixel(113, 120), GREEN_CI);
}

TEST_F(HostExt, CallLogAndScreenTakeTwoThreads) {
    // Starting from an empty log makes the totals below exact: two threads with 2000 passes each
    // give 4000.
    ZW_Clear_Call_Log();
    auto work = [](int ci) {
        for (int i = 0; i < 2000; ++i) {
            int h = Save_Screen_Rectangle(0, 0, 30, 30);
            pxFgc(ci);
            // The remainder keeps x between 0 and 29, inside the rectangle saved in the same pass.
            pxDot(i % 30, 5);
            Restore_Screen_Rectangle(h);
        }
    };
    std::thread other(work, RED_CI);
    work(BLUE_CI);
    // The counts are final only once the other thread has ended.
    other.join();
    EXPECT_EQ(ZW_Count_Calls("Save_Screen_Rectangle"), 4000);
    EXPECT_EQ(ZW_Count_Calls("pxDot"), 4000);
}

}  // namespace
