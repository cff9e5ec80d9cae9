// Text boxes and notes lists of the listing: the nine line stores, their printing as lists or
// framed boxes, and pictures from the picture directory.
#include "itools/zav_textbox.h"

#include <cstdarg>
#include <cstring>
#include <string>

#include "platform/msvcrt/msvcrt.h"
#include "itools/tool_strings.h"
#include "itools/zav_formula.h"
#include "itools/zav_grafik.h"
#include "itools/zav_text.h"
#include "platform/zelkgrft/zelkgrft.h"

namespace {

// Collects formatted lines in fixed stores and writes them out as lists or inside frames.
// Add_Zav_Box_Line fills a store and tracks its widest line, and Box turns line count and width
// into the frame size before Print_Zav_Notiz_Liste prints the text over it. Printing leaves a
// store filled, so Clear_Zav_Box has to come before an index is used for new text. The picture
// functions work without the stores.
struct BoxStore {
    char lines[ZAV_BOX_LINES][ZAV_BOX_LINE_SIZE];
    int count;
    int width;
};

BoxStore stores[ZAV_BOX_STORES];
char picture_prefix[100];

bool Valid(int index)
{
    return index >= 0 && index < ZAV_BOX_STORES;
}

// Empty or only blanks within its first 99 characters.
bool Is_Blank(const char* text)
{
    for (int i = 0; i < 99 && text[i] != '\0'; i++)
        if (text[i] != ' ') return false;
    return true;
}

void Print_Line(FILE* file, int kind, int i, const char* line)
{
    // The plus is stripped before the blank test, so a lone "+" prints as an empty line.
    bool continuation = line[0] == '+';
    const char* text = continuation ? line + 1 : line;
    if (Is_Blank(text)) {
        if (kind == ZAV_NOTIZ_TABLE)
            Print_Zav_TableLine(file, "%s", " \n");
        else
            Print_To_Stream(file, " \n");
        return;
    }
    switch (kind) {
        case ZAV_NOTIZ_BULLET:
            Print_To_Stream(file, continuation ? "   %s\n" : " \xCE/o\xCEr %s\n", text);
            break;
        case ZAV_NOTIZ_NUMBERED:
            // The number is the store index, so counting starts at 0 and continuation or blank
            // lines use up a number: "a", "+b", "c" print as 0, unnumbered, 2.
            if (continuation)
                Print_To_Stream(file, "    %s\n", text);
            else
                Print_To_Stream(file, " %2d %s\n", i, text);
            break;
        case ZAV_NOTIZ_WARNING:
            Print_To_Stream(file, continuation ? "     %s !\n" : " >>> %s !\n", text);
            break;
        case ZAV_NOTIZ_TABLE:
            if (!continuation) Print_Zav_TableLine(file, "%s", text);
            break;
        default: Print_To_Stream(file, " %s\n", text); break;
    }
}

void Box(FILE* file, int index, double width, double line_height, int kind)
{
    bool valid = Valid(index);
    // Five normal lines give (5 + 0.8) * 0.38 = 2.204 cm; a bad index counts as no lines and still
    // gets a frame of 0.8 line heights.
    double H = ((valid ? stores[index].count : 0) + 0.8) * line_height;
    if (width < 0) width = valid ? stores[index].width * 0.18 : 0.0;
    ZAV_reserveSpaceCM(file, H + 0.5);
    double left = Get_Zav_LeftMargin();
    if (file != nullptr) {
        // Drawing the frame can move the output position, so the place is stored first and
        // restored afterwards to let the text start inside the frame. With no free slot the text
        // follows from wherever the frame left off.
        int slot = Store_Zav_YPosition(file);
        Begin_Zav_Grafik(file, 0, 0, width, H, 1, 0, nullptr);
        Draw_Zav_Rect(0, 0, width, H);
        Print_To_Stream(Get_Zav_GrafikState()->stream, " -1\n");
        if (slot >= 0) Restore_Zav_YPosition(file, slot);
        ZAV_setYPositionCM(file, 1, 0.19);
        // Indents the text from the frame's left edge; the old margin has to come back at the end,
        // or each box would shift later output by another 0.3 cm.
        Set_Zav_LeftMargin(file, left + 0.3);
        Print_Zav_Notiz_Liste(index, kind, file);
    } else {
        Begin_Zav_Grafik(nullptr, 0, 0, width, H, 1, 0, nullptr);
        Draw_Zav_Rect(0, 0, width, H);
        Set_Zav_LeftMargin(nullptr, left + 0.3);
    }
    Set_Zav_LeftMargin(file, left);
}

}  // namespace

void Reset_Zav_Boxes(void)
{
    for (BoxStore& s : stores) {
        s.count = 0;
        s.width = 0;
    }
    picture_prefix[0] = '\0';
}

void Clear_Zav_Box(int index)
{
    if (!Valid(index)) return;
    stores[index].count = 0;
    stores[index].width = 0;
}

void Add_Zav_Box_Line(int index, const char* format, ...)
{
    if (!Valid(index) || format == nullptr) return;
    BoxStore& s = stores[index];
    if (s.count >= ZAV_BOX_LINES) return;
    char* line = s.lines[s.count];
    va_list ap;
    va_start(ap, format);
    int n = crt_vsnprintf(line, ZAV_BOX_LINE_SIZE, format, ap);
    va_end(ap);
    // A failed format still adds a line, an empty one.
    if (n < 0) line[0] = '\0';
    // A cut line does not end between the escape byte and its code.
    size_t len = std::strlen(line), esc = 0;
    while (esc < len && static_cast<unsigned char>(line[len - 1 - esc]) == 0xCE) esc++;
    // 0xCE bytes at the end pair up, so an odd run leaves the last one without its code: three of
    // them lose one, two stay.
    if (esc % 2 == 1) line[len - 1] = '\0';
    s.count++;
    int w = MT_String_Length(line);
    if (w > s.width) s.width = w;
}

const char* Get_Zav_Box_Line(int index, int line)
{
    if (!Valid(index) || line < 0 || line >= stores[index].count) return "?????";
    // Points into the store: clearing the store and adding lines again overwrites the text.
    return stores[index].lines[line];
}

int Get_Zav_Box_Count(int index)
{
    return Valid(index) ? stores[index].count : 0;
}

int Get_Zav_Box_Width(int index)
{
    return Valid(index) ? stores[index].width : 0;
}

void Print_Zav_Notiz_Liste(int index, int kind, FILE* file)
{
    if (!Valid(index) || file == nullptr) return;
    const BoxStore& s = stores[index];
    if (kind != ZAV_NOTIZ_TABLE) Print_To_Stream(file, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n");
    for (int i = 0; i < s.count; i++) Print_Line(file, kind, i, s.lines[i]);
    if (kind != ZAV_NOTIZ_TABLE) Print_To_Stream(file, "#END_OF_TEXT\n");
}

void Print_Zav_Box(FILE* file, int index, double width)
{
    Box(file, index, width, ZAV_LINE_HEIGHT_CM, ZAV_NOTIZ_PLAIN);
}

void Print_Zav_Box_Small(FILE* file, int index, double width)
{
    Box(file, index, width, ZAV_SMALL_LINE_HEIGHT_CM, ZAV_NOTIZ_TABLE);
}

void Set_Zav_BildPfad(const char* prefix)
{
    std::snprintf(picture_prefix, sizeof picture_prefix, "%s", prefix ? prefix : "");
}

void Print_Zav_Bild(FILE* file, double width, double height, const char* name)
{
    if (file == nullptr) return;
    Print_To_Stream(file, "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
    Print_To_Stream(file, "-1\n");
    Print_To_Stream(file, "0 %.1lf 0 %.1lf\n", width, height);
    Print_To_Stream(file, " 27 0 %.1lf %%FONT%%\\%s%s\n", height, picture_prefix, name ? name : "");
    Print_To_Stream(file, "-1\n");
    ZAV_setYPositionCM(file, 1, -0.3);
}

void Print_Zav_Bild_Rahmen(FILE* file, double width, double height, const char* name)
{
    if (file == nullptr) return;
    Print_To_Stream(file, "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
    Print_To_Stream(file, "-1\n");
    Print_To_Stream(file, "0 %.1lf 0 %.1lf\n", width, height);
    Print_To_Stream(file, " 27 0 %.1lf %%FONT%%\\%s\n", height, name ? name : "");
    // The four strokes trace the edge at six decimals while the extents above have one: a width of
    // 7.26 gives 7.3 there and 7.260000 here.
    Print_To_Stream(file, " 1  %lf %lf %lf %lf\n", 0.0, 0.0, 0.0, height);
    Print_To_Stream(file, " 1  %lf %lf %lf %lf\n", 0.0, height, width, height);
    Print_To_Stream(file, " 1  %lf %lf %lf %lf\n", width, height, width, 0.0);
    Print_To_Stream(file, " 1  %lf %lf %lf %lf\n", width, 0.0, 0.0, 0.0);
    Print_To_Stream(file, "-1\n");
    ZAV_setYPositionCM(file, 1, -0.3);
}
