// Tests of the multi-line text editor item: wrapping, keys and clipboard, the character menu,
// selection by dragging, scrolling and the fill bar.
#include <cstring>
#include <string>

#include "itools/view_editor.h"
#include "itools/tests/view_test_fixture.h"

namespace {

using ViewEditor = ViewTest;

// Area at (100, 100); the editor's content rectangle (10, 10)-(300, 200) is
// at (110, 110)-(400, 300) on the screen. Font 0: cells of 8 pixels.
struct Editor {
    int area;
    // Larger than the capacities in use and zeroed by Make, so that bytes written behind the text
    // can be detected. The editor item works directly on this array, so the struct must outlive
    // the use of its area.
    char buf[256];
    // Belongs to the item in the area, not to this struct; it is valid until the area is deleted.
    TextEditorState* st;
};

// The order matters: the mode call and the lookup of the state block both refer to the area's last
// item, so they must follow the Add call directly. The font is set before the first drawing, which
// lays out the lines with it.
void Make(Editor* e, const char* text, int capacity, int font = 0)
{
    e->area = Create_Scrollable_View_Area(100, 100, 500, 400, 0, 0);
    std::memset(e->buf, 0, sizeof e->buf);
    std::strcpy(e->buf, text);
    Add_View_Text_Editor(e->area, 10, 10, 300, 200, e->buf, capacity, BLACK_CI, WHITE_CI, 1,
                         nullptr);
    Set_View_Text_Editor_Mode(e->area, font);
    e->st = ScrollViewAreas[e->area].last->object2.editor;
    Update_Scrollable_View_Area(e->area);
}

// A press at (120, 125) (caret at the text start), the events, and the end
// of editing when the queue runs dry.
int Edit(Editor* e, const std::vector<const char*>& events)
{
    ZW_Push_Event("click 120 125");
    // A mistyped event line is refused by the queue and reported with its text, instead of quietly
    // changing the test.
    for (const char* l : events) EXPECT_TRUE(ZW_Push_Event(l)) << l;
    return Handle_Scrollable_View_Area_Click(e->area);
}

std::string Clipboard()
{
    char buf[256] = {0};
    JUVGetClipboardText(buf, sizeof buf);
    return buf;
}

// 34 cells need 269 pixels and 35 need 277. Without a blank the line ends with the first character
// that no longer fits, so 35 letters stand in line one; with a blank the break comes right after
// it.
TEST_F(ViewEditor, WrapsAtTheWidthOrAfterTheLastBlank)
{
    // Available width 270: 34 cells (8 * 34 - 3) fit, 35 do not.
    Editor e;
    Make(&e, "", 200);
    std::string no_blank = std::string(50, 'a') + "\n";
    std::strcpy(e.buf, no_blank.c_str());
    // The buffer was changed behind the editor's back; drawing rebuilds the line table from the
    // text.
    Draw_Text_Editor_Text(ScrollViewAreas[e.area].last, 110, 110, 400, 300);
    // The table has one entry more than there are lines: starts at 0 and 35, then 51, the position
    // of the terminating zero.
    ASSERT_EQ(e.st->line_count, 3);
    EXPECT_EQ(e.st->lines[1] - e.buf, 35);
    EXPECT_EQ(e.st->lines[2] - e.buf, 51);
    EXPECT_EQ(e.st->visible_lines, 12);

    std::string blank = std::string(30, 'a') + " " + std::string(20, 'b') + "\n\nc\n";
    std::strcpy(e.buf, blank.c_str());
    Draw_Text_Editor_Text(ScrollViewAreas[e.area].last, 110, 110, 400, 300);
    ASSERT_EQ(e.st->line_count, 5);
    EXPECT_EQ(e.st->lines[1] - e.buf, 31);  // the blank stays at the line's end
    EXPECT_EQ(e.st->lines[2] - e.buf, 52);  // empty line
    EXPECT_EQ(e.st->lines[3] - e.buf, 53);  // one-character line
    EXPECT_EQ(e.st->lines[4] - e.buf, 55);  // the terminating zero
}

TEST_F(ViewEditor, LineTableGrowsFourfold)
{
    Editor e;
    Make(&e, "", 250);
    std::string many;
    for (int i = 0; i < 60; ++i) many += "x\n";
    std::strcpy(e.buf, many.c_str());
    Draw_Text_Editor_Text(ScrollViewAreas[e.area].last, 110, 110, 400, 300);
    // The table starts with 50 entries. Sixty lines and the end entry need 61, so it grows once to
    // 4 * 50 = 200.
    EXPECT_EQ(e.st->line_capacity, 200);
    EXPECT_EQ(e.st->line_count, 61);
    // Sixty lines of two characters put the end entry at offset 120, which shows that the entries
    // survived the growth.
    EXPECT_EQ(e.st->lines[60] - e.buf, 120);
}

struct KeyCase {
    const char* name;
    const char* text;
    // Counts characters including line feeds, but not the terminating zero.
    int capacity;
    const char* clipboard;  // null: left as it is
    std::vector<const char*> events;
    const char* expect;
};

TEST_F(ViewEditor, KeysAndClipboardEditTheBufferInPlace)
{
    // Capacity 6 with three characters present leaves room for "012" of the paste, and capacity 4
    // leaves room for one typed letter. The final line feed is protected: select all stops before
    // it, Del does not remove it and the caret does not pass it. A lone carriage return is pasted
    // as a line end too.
    const KeyCase cases[] = {
        {"paste stops at the capacity", "ab\n", 6, "0123456789", {"key 22"}, "012ab\n"},
        {"pasted CRLF is one line end", "\n", 50, "x\r\ny\rz", {"key 22"}, "x\ny\nz\n"},
        {"select all and type", "Hallo\nWelt\n", 50, nullptr, {"key 1", "type Q"}, "Q\n"},
        {"delete before the final line feed", "ab\n", 50, nullptr, {"key 373", "key del"},
         "ab\n"},
        {"backspace at the start", "ab\n", 50, nullptr, {"key backspace"}, "ab\n"},
        {"backspace and delete", "abcd\n", 50, nullptr,
         {"key right", "key right", "key backspace", "key del"}, "ad\n"},
        {"typing stops at the capacity", "ab\n", 4, nullptr, {"type xyz"}, "xab\n"},
        {"enter is a line feed", "ab\n", 50, nullptr, {"key right", "key enter"}, "a\nb\n"},
        {"down to a shorter line lands at its end", "abcdefgh\nab\n", 50, nullptr,
         {"key end", "key down", "type X"}, "abcdefgh\nabX\n"},
        {"home and end of a line", "abc\ndef\n", 50, nullptr,
         {"key down", "key end", "type 1", "key home", "type 2"}, "abc\n2def1\n"},
        {"ctrl end and ctrl home", "abc\ndef\n", 50, nullptr,
         {"key 373", "type E", "key 375", "type S"}, "Sabc\ndefE\n"},
        {"right stops before the last character", "ab\n", 50, nullptr,
         {"key right", "key right", "key right", "key right", "type Z"}, "abZ\n"},
        {"escape and unknown keys do nothing", "ab\n", 50, nullptr, {"key esc", "key f1"},
         "ab\n"},
        {"cut all", "Hallo\nWelt\n", 50, nullptr, {"key 1", "key 24"}, "\n"},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        ZW_Reset_Layer();
        // The area of the previous case still points into that case's Editor, which has ended, so
        // it must be deleted before anything is drawn again.
        Delete_All_Scrollable_View_Areas();
        Define_Prop_Sheet(0, 0, 1020, 760, 0, 0, "Ansicht", 0, 0);
        Activate_Prop_Sheet();
        if (c.clipboard) JUVSetClipboardText(c.clipboard);
        Editor e;
        Make(&e, c.text, c.capacity);
        EXPECT_EQ(Edit(&e, c.events), 0);
        EXPECT_STREQ(e.buf, c.expect);
        // The stored length is maintained key by key; a wrong step would show here even when the
        // text looks right.
        EXPECT_EQ(e.st->length, static_cast<int>(std::strlen(e.buf)));
        EXPECT_LE(e.st->length, c.capacity);
        // Nothing is left behind the text.
        for (size_t i = std::strlen(e.buf); i < sizeof e.buf; ++i) ASSERT_EQ(e.buf[i], 0) << i;
        // The pointer to the editor in use must be cleared when editing ends.
        EXPECT_EQ(Current_Text_Editor, nullptr);
    }
}

// The menu opens on the right press, and its first entry asks for a character code. The press at x
// 130 lies over the second letter, yet the character is inserted at the start: a right press does
// not move the caret. Code 225 is the byte 0xE1. Its literal is split because a hex escape would
// also swallow the digits a and b.
TEST_F(ViewEditor, PopUpMenuInsertsASpecialCharacter)
{
    struct Case {
        const char* name;
        std::vector<const char*> events;
        const char* expect;
    } cases[] = {
        {"at the caret", {"rpress 130 125", "menu 1", "value 225"}, "\xE1" "ab\n"},
        {"13 is a line feed and replaces the selection",
         {"key 1", "rpress 130 125", "rrelease 130 125", "menu 1", "value 13"}, "\n\n"},
        {"dialog cancelled", {"rpress 130 125", "menu 1", "key esc"}, "ab\n"},
        {"menu cancelled", {"rpress 130 125", "menu 0", "value 65"}, "ab\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZW_Reset_Layer();
        Delete_All_Scrollable_View_Areas();
        Define_Prop_Sheet(0, 0, 1020, 760, 0, 0, "Ansicht", 0, 0);
        Activate_Prop_Sheet();
        Editor e;
        Make(&e, "ab\n", 50);
        ZW_Clear_Call_Log();
        EXPECT_EQ(Edit(&e, c.events), 0);
        EXPECT_STREQ(e.buf, c.expect);
        EXPECT_EQ(e.st->length, static_cast<int>(std::strlen(e.buf)));
        EXPECT_EQ(ZW_Last_Call("Menue_Manager"), "Menue_Manager(1)");
    }
}

// Typing at both ends of the line checks that the caret also finds them when the text is laid out
// in font 0x1003 instead of font 0.
TEST_F(ViewEditor, EditsInTheHostFont)
{
    Editor e;
    Make(&e, "ab cd\n", 50, 0x1003);
    Edit(&e, {"key end", "type X", "key home", "type Y"});
    EXPECT_STREQ(e.buf, "Yab cdX\n");
    EXPECT_EQ(e.st->font, 0x1003);
}

TEST_F(ViewEditor, CopyAndCutPutTheSelectionOnTheClipboard)
{
    Editor e;
    Make(&e, "Hallo\nWelt\n", 50);
    // A different text is put on the clipboard first, so a copy that did nothing would be noticed.
    JUVSetClipboardText("alt");
    Edit(&e, {"key 1", "key 3"});
    // Select all leaves out the final line feed, so the copy ends without it.
    EXPECT_EQ(Clipboard(), "Hallo\nWelt");
    EXPECT_STREQ(e.buf, "Hallo\nWelt\n");
}

// Five cells of 8 pixels, less one, put the boundary at 156, so the drag covers "Hallo" and Del
// removes just that. The press at (50,50) ends editing, and M_LEFT stays set for whoever handles
// it next.
TEST_F(ViewEditor, DragSelectsAndAPressOutsideEndsEditing)
{
    Editor e;
    Make(&e, "Hallo Welt\n", 50);
    // The boundary after 5 cells is at 110 + 7 + 39.
    Edit(&e, {"press 120 125", "move 156 125", "release 156 125", "key del", "press 50 50"});
    EXPECT_STREQ(e.buf, " Welt\n");
    EXPECT_EQ(e.st->first_line, 0);
    EXPECT_EQ(e.st->selection_start, nullptr);
    EXPECT_EQ(M_LEFT, 1);  // the press outside is the sheet's
}

// A move of two pixels stays at the same character boundary. Had it selected something, the typed
// X would have replaced it instead of being inserted.
TEST_F(ViewEditor, PressWithoutDragSelectsNothing)
{
    Editor e;
    Make(&e, "Hallo Welt\n", 50);
    Edit(&e, {"press 156 125", "move 158 126", "release 158 126", "type X"});
    EXPECT_STREQ(e.buf, "HalloX Welt\n");
}

// y 310 is below the editor's bottom at 300, so scrolling goes on while the mouse rests there.
// Five waits are offered, but only two lines can be scrolled.
TEST_F(ViewEditor, DraggingBelowScrollsOneLinePerTurnUntilTheLastLinesShow)
{
    // 15 lines and 12 visible: the first line may reach 2.
    std::string text;
    for (int i = 0; i < 15; ++i) text += "z\n";
    Editor e;
    Make(&e, text.c_str(), 100);
    std::vector<const char*> ev = {"press 120 125", "move 120 310"};
    for (int i = 0; i < 5; ++i) ev.push_back("wait");
    ev.push_back("release 120 310");
    ZW_Clear_Call_Log();
    Edit(&e, ev);
    // One sleep for each scrolled line; the turns after the limit scroll nothing and do not sleep.
    EXPECT_EQ(Calls("JUVSleep").size(), 2u);
    EXPECT_EQ(Calls("JUVSleep")[0], "JUVSleep(50)");
}

TEST_F(ViewEditor, WheelScrollsTheText)
{
    std::string text;
    for (int i = 0; i < 20; ++i) text += "z\n";
    Editor e;
    Make(&e, text.c_str(), 100);
    ZW_Push_Event("click 120 125");
    ZW_Push_Event("wheel -1");
    ZW_Push_Event("wheel -1");
    ZW_Push_Event("wheel 1");
    ZW_Push_Event("type Q");
    Handle_Scrollable_View_Area_Click(e.area);
    // The caret went two lines down and one up.
    EXPECT_EQ(std::string(e.buf).substr(0, 6), "z\nQz\nz");
}

// The text has 10 of 20 possible characters. 283 * 10 / 20 is cut to 141, and 112 + 141 gives the
// right edge 253.
TEST_F(ViewEditor, FillBarShowsHowFullTheBufferIs)
{
    Editor e;
    Make(&e, "abcdefghi\n", 20);
    ZW_Clear_Call_Log();
    Edit(&e, {});
    // (290 - 7) * 10 / 20 = 141 pixels from x 112 on the bottom rows.
    EXPECT_TRUE(Logged("pxRect(112,297,253,298)"));
}

}  // namespace
