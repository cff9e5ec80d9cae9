// Shared fixture of the view area tests: a shown sheet over most of the
// screen, no areas, an empty event queue and call log.
#ifndef VIEW_TEST_FIXTURE_H
#define VIEW_TEST_FIXTURE_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "itools/view_area.h"
#include "itools/view_click.h"
#include "itools/view_items.h"
#include "platform/zelkwin/zelkwin.h"
#include "platform/zelkwin/zw_log.h"
#include "platform/zelkwin/zw_test.h"

// Starts a view area test from a reset layer with one active sheet and no areas, and removes the
// areas before their sheet at the end. The call log is cleared as the last step of the setup, so
// the log helpers do not see the calls that built the sheet. The other helpers read the global
// ScrollViewAreas directly, without checking the index.
class ViewTest : public testing::Test {
protected:
    void SetUp() override
    {
        ZW_Reset_Layer();
        Delete_All_Scrollable_View_Areas();
        Define_Prop_Sheet(0, 0, 1020, 760, 0, 0, "Ansicht", 0, 0);
        Activate_Prop_Sheet();
        ZW_Clear_Call_Log();
    }
    void TearDown() override
    {
        Delete_All_Scrollable_View_Areas();
        Exit_Prop_Sheets();
    }

    // Logged calls of one platform function, each "Name(args)".
    static std::vector<std::string> Calls(const char* name)
    {
        std::vector<std::string> out;
        // The parenthesis is part of the prefix, so a function whose name merely begins with the
        // same letters does not match.
        std::string prefix = std::string(name) + "(";
        for (const std::string& l : ZW_Get_Call_Log())
            if (l.compare(0, prefix.size(), prefix) == 0) out.push_back(l);
        return out;
    }
    static bool Logged(const std::string& call)
    {
        for (const std::string& l : ZW_Get_Call_Log())
            if (l == call) return true;
        return false;
    }
    static void Push(const std::vector<const char*>& lines)
    {
        // A refused line ends Push here and leaves the rest unqueued, but the calling test goes
        // on.
        for (const char* l : lines) ASSERT_TRUE(ZW_Push_Event(l)) << l;
    }
    static ScrollViewArea* Rec(int index) { return &ScrollViewAreas[index]; }
    static ScrollViewItem* Last(int index) { return ScrollViewAreas[index].last; }
    static int Item_Count(int index)
    {
        int n = 0;
        for (ScrollViewItem* it = ScrollViewAreas[index].first; it; it = it->next) ++n;
        return n;
    }
};

#endif
