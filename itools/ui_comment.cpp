// User comments: the comment sheet, the wrapping of a text to a pixel width, the listing block
// with its logo, the wrapped text in a view area and the box about missing memory.
#include "itools/ui_comment.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "itools/txt_blocks.h"
#include "itools/view_area.h"
#include "itools/view_click.h"
#include "itools/view_items.h"
#include "itools/zav_para.h"
#include "platform/zelkgrft/zelkgrft.h"
#include "platform/msvcrt/msvcrt.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

// Breaks a comment into lines that fit a pixel width and sends them to the listing or to a view
// area, and lets the user edit the text on a modal sheet. Wrap_Text does the cutting for both
// outputs and measures in the current font, so Write_Wrapped_Paragraph and Add_Wrapped_View_Text
// set a font before they call it. The listing width is shared state: the block with the logo sets
// 600, the text alone 675, and the value stays for later direct calls of
// Write_Wrapped_Listing_Text. The sheet works on a buffer of its own and replaces the caller's
// string only on confirmation.
int g_wrap_width = 600;

// Sheet position and colours, set at the first call of the sheet.
bool g_sheet_init = false;
int g_centre_x = 0, g_centre_y = 0;
int g_picture_bg = 0, g_editor_bg = 0;

// Extent of the first n characters in the font that is current at the call; a caller that forgets
// to set its font gets line breaks for another one.
int Prefix_Width(const char* text, int n)
{
    int left = 0, right = 0;
    pxQTxX(text, n, &left, &right);
    return right - left;
}

// Length of the next output line starting at text (not counting a line feed
// behind it); text[0] is neither the terminator nor consumed beyond the line.
int Next_Line_Length(const char* text, int width)
{
    if (text[0] == '\n') return 0;
    int n = 1;
    for (;;) {
        if (text[n] == '\0' || text[n] == '\n') return n;
        if (Prefix_Width(text, n + 1) <= width) {
            n++;
            continue;
        }
        // Cut behind the last blank among positions 1 .. n.
        for (int k = n; k >= 1; k--)
            if (text[k] == ' ') return k + 1;
        // A word wider than the line is cut hard. n is at least 1 here, so Wrap_Text moves forward
        // even when a single character exceeds the width.
        return n;
    }
}

// Calls out(line) for every wrapped line of text; returns nothing.
template <typename Out>
void Wrap_Text(const char* text, int width, Out out)
{
    if (!text) return;
    const char* p = text;
    while (*p) {
        int len = Next_Line_Length(p, width);
        out(std::string(p, static_cast<size_t>(len)));
        p += len;
        // The line feed that ended the line is consumed here, which also gets past a line of
        // length 0. "a\n\nb" gives "a", "" and "b"; a line feed at the very end gives no further
        // empty line.
        if (*p == '\n') p++;
    }
}

// One line of the graphics block through the handed-over stdio table.
void Raw(FILE* f, const char* line)
{
    if (!f) return;
    // The line goes through "%s" because it may hold percent signs itself, as "%FONT%" in the logo
    // line does.
    if (JUV_STDIO_FCT && JUV_STDIO_FCT->fprintf)
        JUV_STDIO_FCT->fprintf(f, "%s", line);
    else
        crt_fprintf(f, "%s", line);
}

bool Is_Empty_Comment(const char* text)
{
    // "\n" counts as empty because Dup_String_N turns a null text into a single line feed, which
    // is what the sheet returns when a new comment is confirmed untouched.
    return !text || text[0] == '\0' || std::strcmp(text, " ") == 0 || std::strcmp(text, "\n") == 0;
}

void Write_Wrapped_Paragraph(FILE* f, const char* text)
{
    // Font 4096 (0x1000) must be current before the text is wrapped, since the line breaks are
    // measured in it; Push_RFont closes the pair.
    Pop_RFont(4096);
    Begin_Zav_Paragraph();
    Write_Wrapped_Listing_Text(f, text);
    Force_Zav_ParagraphFormat();
    End_Zav_Paragraph(f);
    Push_RFont();
}

}  // namespace

int Get_Comment_Wrap_Width(void) { return g_wrap_width; }

void Write_Wrapped_Listing_Text(FILE* f, const char* text)
{
    Wrap_Text(text, g_wrap_width, [f](const std::string& line) {
        // Wrap_Text hands over lines without their line feed, so it is added back here; an empty
        // line is printed as a blank and a line feed.
        if (line.empty())
            Print_Zav_Text(f, "%s", " \n");
        else
            Print_Zav_Text(f, "%s", (line + "\n").c_str());
    });
}

void Write_User_Comment_Block(FILE* f, const char* text)
{
    if (Is_Empty_Comment(text)) return;
    ZAV_setFlags(f, 0x1000000);
    ZAV_setFlags(f, 0x8000000);
    ZAV_setFlags(f, 0x200);
    // The vertical position is stored before the logo and restored after it, so that the text
    // starts beside the logo and not below it. The margins set for the text are pushed before and
    // popped after, which leaves the caller's margins as they were.
    ZAV_storeYPosition(f, 1);
    Raw(f, "#SHOWGRAFIC\n");
    Raw(f, "0 0 0\n");
    Raw(f, "0 0 0\n");
    Raw(f, "-1\n");
    Raw(f, "0.0 1.2 1.2 0.0\n");
    Raw(f, "27 0.0 0.0 %FONT%\\UserCommentLogo.ocm\n");
    Raw(f, "-1\n");
    ZAV_pushMargins(f);
    ZAV_setMarginsCM(f, 1, 1.4, 0.0);
    ZAV_restoreYPosition(f, 1);
    g_wrap_width = 600;
    Write_Wrapped_Paragraph(f, text);
    ZAV_popMargins(f, 0x100000);
    ZAV_setYPositionCM(f, 4, 0.0);
    ZAV_setFlags(f, 0x2000000);
}

void Write_User_Comment_Text(FILE* f, const char* text)
{
    if (Is_Empty_Comment(text)) return;
    ZAV_setFlags(f, 0x1000000);
    ZAV_setFlags(f, 0x8000000);
    ZAV_setFlags(f, 0x200);
    g_wrap_width = 675;
    Write_Wrapped_Paragraph(f, text);
    ZAV_setFlags(f, 0x2000000);
}

void Add_Wrapped_View_Text(int area, int x, int width, int* y, const char* text, int font,
                           int colour, int step)
{
    Pop_RFont(font);
    Wrap_Text(text, width, [&](const std::string& line) {
        // An empty line adds no item but still moves *y, so blank lines keep their height. On
        // return *y is one step below the last line, where a caller can go on; a null text leaves
        // it unchanged.
        if (!line.empty()) Add_View_Text(area, x, *y, line.c_str(), font, colour, 0);
        *y += step;
    });
    Push_RFont();
}

char* Edit_User_Comment(char* text, const char* title)
{
    if (!g_sheet_init) {
        g_sheet_init = true;
        g_centre_x = NPIXEL_X / 2;
        g_centre_y = NPIXEL_Y / 2;
        g_picture_bg = Nearest_Color_Index(255, 251, 240);
        g_editor_bg = Nearest_Color_Index(255, 255, 255);
    }
    pxBuff(-1);
    int width = 600;
    if (width > NPIXEL_X - 50) width = NPIXEL_X - 50;
    // The width is held against the screen height as well as its width; on a screen 600 high it
    // becomes 550.
    if (width > NPIXEL_Y - 50) width = NPIXEL_Y - 50;
    int x1 = g_centre_x - width / 2, x2 = x1 + width - 1;
    int y1 = g_centre_y - 200, y2 = g_centre_y + 199;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    // The frame check may have moved the sheet, so the centre is taken back from the corrected
    // corner and the next call opens at the same place.
    g_centre_x = x1 + width / 2;
    g_centre_y = y1 + 200;

    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, title ? title : "", 10, 1);
    int escape = Add_Escape_Area_to_PS(x1 + 5, y1 + 34, x2 - 5, y2 - 5, 100);
    Set_Escape_Area_to_MouseMoveEvent(escape);
    int area = Create_Scrollable_View_Area(x1 + 5, y1 + 34, x2 - 5, y2 - 5, 0, 0);
    Set_Windows_Break_Button(2);

    // Room to grow: four times the old text, at least 5000. A text of 2000 characters gets 8000,
    // one of 1000 gets 5000. Dup_String_N adds the byte for the terminator, so n is the number of
    // characters the editor may use.
    int n = 5000;
    if (text && 4 * static_cast<int>(std::strlen(text)) > n)
        n = 4 * static_cast<int>(std::strlen(text));
    char* buffer = Dup_String_N(text, n);

    Activate_Prop_Sheet();
    int choice = 0;
    int enable = 1;
    if (area >= 0) {
        int w = 0, h = 0;
        Get_Scrollable_View_Area_Size(area, &w, &h);
        Clear_Scrollable_View_Area(area);
        Add_View_Bitmap(area, "UComment.bmp", 14, 5, 75, 70, g_picture_bg);
        Add_View_Text(area, 85, 20, "Geben Sie hier ihre Anmerkungen ein.", 0x41003, BLACK_CI, 0);
        Add_View_Text(area, 85, 35, "Diese werden an geeigneter Stelle", 0x41003, BLACK_CI, 0);
        Add_View_Text(area, 85, 50, "in der Druckliste ausgegeben.", 0x41003, BLACK_CI, 0);
        // The three buttons take their pictures from one bitmap at offsets 0, 36 and 72 and store
        // 1, 2 or 3 into choice when clicked.
        Add_View_Text_Button(area, w - 120, 15, 36, 36, "Glory3.bmp", 0, g_picture_bg, 0,
                             "abbrechen", 1, &choice, &enable);
        Add_View_Text_Button(area, w - 80, 15, 36, 36, "Glory3.bmp", 36, g_picture_bg, 0, "Hilfe",
                             2, &choice, &enable);
        Add_View_Text_Button(area, w - 40, 15, 36, 36, "Glory3.bmp", 72, g_picture_bg, 0,
                             "bestätigen", 3, &choice, &enable);
        if (buffer)
            Add_View_Text_Editor(area, 5, 60, w - 5, h - 5, buffer, n, BLACK_CI, g_editor_bg, 1,
                                 &enable);
        Update_Scrollable_View_Area(area);
    }

    char* result = text;
    for (;;) {
        int code = Edit_Prop_Sheet();
        if (code == 2) break;  // the sheet's own close: keep the old text
        if (area < 0 || !Handle_Scrollable_View_Area_Click(area)) continue;
        if (choice == 2) {
            Helpview("USER_COMMENT");
        } else if (choice == 3) {
            char* copy = strdup(buffer ? buffer : "");
            if (copy) {
                // The old text is freed only once the copy exists; if strdup fails, the sheet
                // closes and the caller keeps a valid string.
                if (text) std::free(text);
                result = copy;
            }
            break;
        } else if (choice == 1) {
            break;
        }
        // Without the reset, a later click that stores nothing, such as one into the editor, would
        // repeat the last button's action.
        choice = 0;
    }

    std::free(buffer);
    if (area >= 0) Delete_Scrollable_View_Area(area);
    Undefine_Prop_Sheet();
    return result;
}

void Show_Memory_Shortage(void)
{
    Init_Message();
    Fill_Message("Die Aktion erfordert eine Speicherkapazität, die");
    Fill_Message("vom Rechner zur Zeit nicht zur Verfügung gestellt");
    Fill_Message("wird. Die Sitzung muß leider abgebrochen werden.");
    Draw_Message();
}

void Exit_Memory_Shortage(void)
{
    // std::exit runs the atexit handlers and the destructors of static objects, but not those of
    // local objects in the calling functions.
    Show_Memory_Shortage();
    std::exit(0);
}
