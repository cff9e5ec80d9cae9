// Display of a message collection slot: message box, notes window with its check box, yes/no
// question, console, or bold text box in the listing.
#include "itools/ui_notes.h"

#include <cmath>
#include <cstring>
#include <string>

#include "itools/tool_message.h"
#include "itools/tool_widget_state.h"
#include "itools/ui_dialogs.h"
#include "itools/ui_fields.h"
#include "itools/view_area.h"
#include "itools/zav_textbox.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

// Slot being shown in the window.
int g_window_slot = -1;

// Gate for all access to the slots: an index out of range, such as the -1 of g_window_slot, and an
// unused slot both give null, which the callers take as nothing to show.
const MessageSlot* Used_Slot(int index)
{
    if (index < 0 || index >= MESSAGE_SLOTS) return nullptr;
    const MessageSlot* s = &MessageState.slots[index];
    return s->used ? s : nullptr;
}

// Line i without its line end.
std::string Line(const MessageSlot* s, int i)
{
    // The lines lie in one block at a fixed distance, so line i starts at i times
    // MESSAGE_LINE_SIZE.
    std::string l(s->lines + static_cast<size_t>(i) * MESSAGE_LINE_SIZE);
    while (!l.empty() && (l.back() == '\n' || l.back() == '\r')) l.pop_back();
    return l;
}

// The line without its leading '^' codes.
std::string Without_Codes(const std::string& l)
{
    // Codes are pairs of '^' and one character: "^b^rText" gives "Text". A single '^' at the end
    // has no partner and stays.
    size_t p = 0;
    while (p + 1 < l.size() && l[p] == '^') p += 2;
    return l.substr(p);
}

void Show_Window(int index, const MessageSlot* s)
{
    int width = 40;
    MessageState.too_wide = 0;
    for (int i = 0; i < s->count; i++) {
        std::string l = Without_Codes(Line(s, i));
        // Measured without codes, with 40 added to the text width: a widest line of 300 gives a
        // window of 340. Above 800 the width is capped and too_wide is set.
        int w = Get_Styled_Text_Width(l.c_str(), 4096) + 40;
        if (w > width) width = w;
    }
    if (width > 800) {
        width = 800;
        MessageState.too_wide = 1;
    }
    MessageState.window_width = width;
    // Three lines need 48 + 70 = 118 with the check box and 98 without it.
    const int height = 16 * s->count + 70 - (MessageState.show_check_box ? 0 : 20);

    static RegisterDialog dialog;
    static RegisterPage page;
    // Dialog and page are static and still hold the values of the last window, so both are set up
    // afresh each time.
    Init_Register_Dialog(&dialog);
    Init_Register_Pages(1, &page);
    std::strncpy(dialog.title, s->title, 99);
    dialog.title[99] = '\0';
    dialog.height = height;
    dialog.width = width;
    page.fill = Draw_Message_Collection_Page;

    // Wait until the left button is released.
    for (int guard = 0; M_LEFT && guard < 10000; guard++) Get_Mouse_Event();
    // The page callback gets no slot number and reads g_window_slot instead. The earlier value is
    // put back so that a window opened from within another leaves the outer one its slot.
    const int previous = g_window_slot;
    g_window_slot = index;
    Run_Page_Dialog(&dialog, &page);
    g_window_slot = previous;
}

void Show_Box(const MessageSlot* s)
{
    Init_Message();
    for (int i = 0; i < s->count; i++) Fill_Message(Without_Codes(Line(s, i)).c_str());
    if (s->symbol > 0) Set_Message_Symbol(s->symbol, 1, 0, 0);
    Draw_Message();
}

}  // namespace

void Draw_Message_Collection_Page(int area, int list)
{
    (void)list;
    const MessageSlot* s = Used_Slot(g_window_slot);
    if (!s) return;
    const int bg = MessageState.background >= 0 ? MessageState.background
                                                 : Nearest_Color_Index(255, 245, 220);
    Set_View_Area_Background(area, bg);
    Set_Current_View_Area(area);
    Set_Current_View_Color(BLACK_CI);
    MessageState.screen_x = 15;
    MessageState.screen_y = 20;
    // Unlike the message box, the window passes the lines on with their '^' codes. The text goes
    // in as an argument of "%s" so that a percent sign in it is not read as a format.
    for (int i = 0; i < s->count; i++) Output_Message_Mode(MESSAGE_MODE_SCREEN, "%s", Line(s, i).c_str());
    if (MessageState.show_check_box) {
        MessageState.screen_y += 25;
        static int enable = 1;
        Set_Current_View_Color(Nearest_Color_Index(130, 130, 130));
        // Centres the check box line, reckoned as 245 wide: a window of 445 gives x 100.
        const int x = static_cast<int>(std::lround((MessageState.window_width - 245) / 2.0));
        Add_Check_Box(x, MessageState.screen_y, "Diesen Hinweis nicht nochmal anzeigen",
                      &MessageState.check_box_state, &enable);
        Set_Current_View_Color(BLACK_CI);
    }
}

void Display_Message_Collection(int index, int kind)
{
    const MessageSlot* s = Used_Slot(index);
    if (!s) return;
    Set_Message_Mode(kind);
    if (kind == MESSAGE_MODE_SCREEN) {
        Show_Window(index, s);
    } else if (kind == MESSAGE_MODE_CONSOLE) {
        for (int i = 0; i < s->count; i++) Output_Message("%s", Line(s, i).c_str());
    } else {
        // Every kind other than screen and console ends in the message box.
        Show_Box(s);
    }
}

void Display_Current_Collection(int kind) { Display_Message_Collection(MessageState.current, kind); }

// Returns 1 when the message may be shown again, also for an unused slot, and 0 when the user
// ticked the box.
int Display_Collection_Once(void)
{
    if (!Used_Slot(MessageState.current)) return 1;
    // Show_Window and the page callback read this flag for height and check box, so it is set
    // before the display and cleared afterwards to keep other collections free of the box.
    MessageState.show_check_box = 1;
    MessageState.check_box_state = 0;
    Display_Message_Collection(MessageState.current, MESSAGE_MODE_SCREEN);
    MessageState.show_check_box = 0;
    return MessageState.check_box_state ? 0 : 1;
}

int Ask_Message_Collection(int deflt)
{
    const MessageSlot* s = Used_Slot(MessageState.current);
    // Without a slot or in console mode the answer is 0, whatever default was passed, and no
    // question appears.
    if (!s || MessageState.mode == MESSAGE_MODE_CONSOLE) return 0;
    Init_Message();
    for (int i = 0; i < s->count; i++) Fill_Message(Without_Codes(Line(s, i)).c_str());
    return Answer_is_Yes(deflt);
}

void Write_Message_Collection(FILE* stream)
{
    const MessageSlot* s = Used_Slot(MessageState.current);
    if (!s) return;
    Clear_Zav_Box(4);
    // The literal is split because a hexadecimal escape takes in all hex digits that follow, and
    // the 'b' would become part of it.
    for (int i = 0; i < s->count; i++) Add_Zav_Box_Line(4, "\xCE" "b%s", Line(s, i).c_str());
    Print_Zav_Box(stream, 4, -1);
}
