// Tests of the user comments: the listing block and its layout calls, empty comments, the text
// without logo, wrapping into a view area, the comment sheet and the memory-shortage exit.
#include "itools/ui_comment.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/msvcrt/msvcrt.h"
#include "itools/view_area.h"
#include "itools/zav_para.h"
#include "platform/zelkwin/zelkwin.h"
#include "platform/zelkwin/zw_log.h"
#include "platform/zelkwin/zw_stdio.h"
#include "platform/zelkwin/zw_test.h"

namespace {

// Runs the comment writer and the comment sheet and checks them from two sides: the listing text
// printed into a memory stream and the calls logged by the platform layer. The fixture resets the
// layer, installs the stdio table and resets the paragraph writer before each test, and clears the
// log last so that setup calls don't count. Sheet tests queue a key or a click first and then call
// the editor, which takes that input and returns.
struct Capture {
    char* data = nullptr;
    size_t size = 0;
    FILE* f = nullptr;
    Capture() { f = open_memstream(&data, &size); }
    ~Capture()
    {
        if (f) std::fclose(f);
        std::free(data);
    }
    std::string Text()
    {
        // open_memstream brings data and size up to date only on a flush or close, so without this
        // flush the string could miss text just written.
        std::fflush(f);
        return std::string(data, size);
    }
};

std::vector<std::string> Zav_Calls()
{
    std::vector<std::string> out;
    for (const std::string& l : ZW_Get_Call_Log())
        if (l.compare(0, 4, "ZAV_") == 0) out.push_back(l);
    return out;
}

// The width depends on the font set at the time, so the wrap test calls this between
// Pop_RFont(0x1000) and Push_RFont, with the same font number it gives to Add_Wrapped_View_Text.
int Width(const std::string& s)
{
    int l = 0, r = 0;
    pxQTxX(s.c_str(), static_cast<int>(s.size()), &l, &r);
    return r - l;
}

class Comment : public testing::Test {
protected:
    void SetUp() override
    {
        ZW_Reset_Layer();
        JUVSetStdioFctPtr(crt_stdio_table());
        Reset_Zav_Paragraph_Writer();
        ZW_Clear_Call_Log();
    }
    Capture out;
};

TEST_F(Comment, BlockCallsAndLayout)
{
    Write_User_Comment_Block(out.f, "Hallo");
    std::vector<std::string> expect = {
        "ZAV_setFlags(16777216)",     "ZAV_setFlags(134217728)",  "ZAV_setFlags(512)",
        "ZAV_storeYPosition(1)",      "ZAV_pushMargins",          "ZAV_setMarginsCM(1, 1.4, 0)",
        "ZAV_restoreYPosition(1)",    "ZAV_popMargins(1048576)",  "ZAV_setYPositionCM(4, 0)",
        "ZAV_setFlags(33554432)"};
    std::vector<std::string> got = Zav_Calls();
    ASSERT_EQ(got.size(), expect.size());
    // Compares just the length of the expected entry, so whatever the log puts behind the closing
    // parenthesis has no effect.
    for (size_t i = 0; i < got.size(); i++)
        EXPECT_EQ(got[i].substr(0, expect[i].size()), expect[i]) << i;

    std::string text = out.Text();
    const std::string logo =
        "#STOREYPOS\n1\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0.0 1.2 1.2 0.0\n"
        "27 0.0 0.0 %FONT%\\UserCommentLogo.ocm\n-1\n#PUSHMARGINS\n";
    size_t at = text.find(logo);
    ASSERT_NE(at, std::string::npos) << text;
    // Searches start at the logo, so a match in front of it can't stand in for the one meant. The
    // position stored before the logo must be restored before the paragraph starts.
    size_t restore = text.find("#RESTOREYPOS\n1\n", at);
    size_t para = text.find("#SHOWPARA", at);
    size_t hallo = text.find(" Hallo", at);
    size_t pop = text.find("#POPMARGINS", at);
    ASSERT_NE(restore, std::string::npos);
    ASSERT_NE(para, std::string::npos);
    EXPECT_LT(restore, para);
    EXPECT_LT(para, hallo);
    EXPECT_LT(hallo, pop);
    EXPECT_NE(text.find("#END_OF_TEXT", hallo), std::string::npos);
    EXPECT_EQ(Get_Comment_Wrap_Width(), 600);
}

TEST_F(Comment, EmptyCommentsWriteNothing)
{
    // A lone line feed counts as empty too; it is what the sheet returns when a null comment is
    // confirmed.
    for (const char* c : {(const char*)nullptr, "", " ", "\n"}) {
        Write_User_Comment_Block(out.f, c);
        Write_User_Comment_Text(out.f, c);
    }
    EXPECT_EQ(out.Text(), "");
    EXPECT_TRUE(Zav_Calls().empty());
}

TEST_F(Comment, TextWithoutLogoIsWider)
{
    Write_User_Comment_Text(out.f, "A\n\nB");
    std::string text = out.Text();
    EXPECT_EQ(text.find("#SHOWGRAFIC"), std::string::npos);
    EXPECT_EQ(text.find("#PUSHMARGINS"), std::string::npos);
    // The empty line between the paragraphs is kept as a blank.
    EXPECT_NE(text.find(" A\n  \n B"), std::string::npos) << text;
    EXPECT_EQ(Get_Comment_Wrap_Width(), 675);
}

// Wrapping through the view form: one text item per non-empty line.
TEST_F(Comment, WrapCutsBehindBlankOrInsideLongWord)
{
    Delete_All_Scrollable_View_Areas();
    Define_Prop_Sheet(0, 0, 800, 600, 0, 0, "T", 0, 0);
    Activate_Prop_Sheet();
    int area = Create_Scrollable_View_Area(10, 10, 700, 500, 0, 0);
    ASSERT_GE(area, 0);
    Pop_RFont(0x1000);
    // The limit is the width of ten letters, so "abc defghijk" is too wide and is cut behind the
    // blank after abc, while the 26-letter word has no blank and is cut inside.
    const int wrap = Width("abcdefghij");
    Push_RFont();
    int y = 0;
    const char* text = "abc defghijk lm\n\nabcdefghijklmnopqrstuvwxyz";
    Add_Wrapped_View_Text(area, 5, wrap, &y, text, 0x1000, BLACK_CI, 10);
    std::vector<std::string> lines;
    std::vector<int> ys;
    for (ScrollViewItem* it = ScrollViewAreas[area].first; it; it = it->next) {
        lines.push_back(it->text);
        ys.push_back(it->y);
    }
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "abc ");  // the blank stays at the end
    EXPECT_EQ(lines[1], "defghijk ");
    EXPECT_EQ(lines[2], "lm");
    EXPECT_EQ(ys[3], 40);  // the empty line only advances y
    Pop_RFont(0x1000);
    std::string joined;
    for (size_t i = 3; i < lines.size(); i++) {
        EXPECT_LE(Width(lines[i]), wrap) << lines[i];
        joined += lines[i];
    }
    Push_RFont();
    EXPECT_EQ(joined, "abcdefghijklmnopqrstuvwxyz");
    // One step of 10 for each item and one for the empty line: 6 items give 10 * 9 - 20 = 70.
    EXPECT_EQ(y, 10 * (3 + static_cast<int>(lines.size())) - 20);
    Delete_All_Scrollable_View_Areas();
    Exit_Prop_Sheets();
}

TEST_F(Comment, SheetSizeAndCancelKeepsText)
{
    ZWScreenSize screen("640x480");
    char* old = strdup("alt");
    ASSERT_TRUE(ZW_Push_Event("key 27"));
    char* got = Edit_User_Comment(old, "Anmerkungen");
    // A cancel hands back the caller's own pointer, so the one free below releases old.
    EXPECT_EQ(got, old);
    std::string def = ZW_Last_Call("Define_Prop_Sheet");
    int x1, y1, x2, y2;
    ASSERT_EQ(std::sscanf(def.c_str(), "Define_Prop_Sheet(%d,%d,%d,%d", &x1, &y1, &x2, &y2), 4)
        << def;
    EXPECT_EQ(x2 - x1 + 1, 430);
    EXPECT_EQ(y2 - y1 + 1, 400);
    std::free(got);
}

TEST(CommentDeath, MemoryShortageEndsWithZero)
{
    // The call runs in a child process, which must exit with 0 and write the pattern to stderr.
    EXPECT_EXIT(Exit_Memory_Shortage(), testing::ExitedWithCode(0), "Speicherkapazit");
}

}  // namespace

namespace {

TEST_F(Comment, ConfirmNullCommentGivesNewCopy)
{
    // The sheet comes back where it was: learn its place from a cancelled run.
    ASSERT_TRUE(ZW_Push_Event("key 27"));
    EXPECT_EQ(Edit_User_Comment(nullptr, "Anmerkungen"), nullptr);
    int x1, y1, x2, y2;
    std::string def = ZW_Last_Call("Define_Prop_Sheet");
    ASSERT_EQ(std::sscanf(def.c_str(), "Define_Prop_Sheet(%d,%d,%d,%d", &x1, &y1, &x2, &y2), 4);
    // "bestätigen" lies at (width - 40, 15) in the area from (x1 + 5, y1 + 34).
    const int w = (x2 - 5) - (x1 + 5);
    // For a sheet 430 wide, x2 - x1 is 429 and w is 419, so the click goes to x1 + 402 and y1 +
    // 67.
    std::string click = "click " + std::to_string(x1 + 5 + w - 40 + 18) + " " +
                        std::to_string(y1 + 34 + 15 + 18);
    ASSERT_TRUE(ZW_Push_Event(click.c_str()));
    char* got = Edit_User_Comment(nullptr, "Anmerkungen");
    ASSERT_NE(got, nullptr);
    // Confirming without typing turns null into an allocated line feed, which the caller must
    // free.
    EXPECT_STREQ(got, "\n");
    std::free(got);
}

}  // namespace
