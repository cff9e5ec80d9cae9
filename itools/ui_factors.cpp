// Factor tables of the widget layer: column records and widths, the drawn column headers and
// legend, and the notes re-activation page.
#include "itools/ui_factors.h"

#include <cmath>
#include <cstring>
#include <string>

#include "juvlib/juv_heap.h"
#include "platform/msvcrt/msvcrt.h"
#include "itools/tool_alloc.h"
#include "itools/tool_strings.h"
#include "itools/tool_widget_state.h"
#include "itools/ui_world.h"
#include "itools/view_items.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

// Builds arrays of column records, draws them as header rows and as a legend, and draws the page
// that switches program notes back on. Columns are appended one at a time, each placed at the
// running width of those before it, and the drawing functions read the stored offsets without
// changing them. A table must pass through one of the two Init functions before columns are added,
// and through Free_Factor_Table at the end. The notes page works across two calls: its button sets
// a file-level flag that the next call evaluates.
const int kAlways = 1;
int g_reactivate_pressed = 0;
int g_reactivate_enable = 0;

// dst needs n + 1 bytes: strncpy writes no terminator when src has n or more characters, so dst[n]
// is set separately. A null src gives an empty string.
void Copy_Cut(char* dst, const char* src, int n)
{
    std::strncpy(dst, src ? src : "", n);
    dst[n] = '\0';
}

// Halves go away from zero, so half of a 63 pixel column, 31.5, becomes 32.
int Round_Half(double v) { return static_cast<int>(std::lround(v)); }

// Width of the text in font 0x1000 without the layer's additions.
int Measured_Width(const char* text)
{
    Pop_RFont(0x1000);
    int w = Get_Markup_Text_Width(text);
    Push_RFont();
    return w;
}

// Resizes the array to n records and resets all of them, so earlier contents are lost. The old
// pointer goes into Tool_Realloc and must therefore be initialised; with n below 1 nothing is
// touched.
void Reserve_Defaults(FactorColumn** columns, int n)
{
    if (n <= 0) return;
    *columns = static_cast<FactorColumn*>(
        Check_Allocated(Tool_Realloc(*columns, sizeof(FactorColumn) * static_cast<size_t>(n))));
    for (int i = 0; i < n; i++) Init_Factor_Column(&(*columns)[i], i);
}

// Leaves the view with font 0x1000 and black text, so a caller that must keep the previous
// settings has to save them first.
void Draw_Headers(int x, int y, int n, const FactorColumn* c, bool units, int symbol_y)
{
    Set_Current_View_Color(BLACK_CI);
    Set_Current_View_Font(0x11000);
    for (int i = 0; i < n; i++) {
        // Centre of the column without its gap: x 100, offset 68 and width 63 give 100 + 68 + 32 =
        // 200.
        int cx = x + c[i].x + Round_Half(c[i].width / 2.0);
        if (c[i].index[0]) {
            Add_Aligned_Symbol_Text(cx, symbol_y, c[i].symbol, c[i].index, 2, 4, &kAlways);
        } else {
            // A symbol without index is centred by measuring it and starting half its width left
            // of the column centre.
            int w = Get_Styled_Text_Width(c[i].symbol, 0x11000);
            Add_Text(cx - Round_Half(w / 2.0), symbol_y, c[i].symbol, &kAlways);
        }
    }
    Set_Current_View_Font(0x1000);
    if (units) {
        Set_Current_View_Color(Nearest_Color_Index(160, 160, 164));
        for (int i = 0; i < n; i++) {
            int cx = x + c[i].x + Round_Half(c[i].width / 2.0);
            Add_Aligned_Text(cx, y - 15, c[i].unit, 2, 4, &kAlways);
        }
    }
    Set_Current_View_Color(BLACK_CI);
}

}  // namespace

void Init_Factor_Column(FactorColumn* column, int position)
{
    std::memset(column, 0, sizeof *column);
    Copy_Cut(column->title, "Welcher Faktor ?", 100);
    Copy_Cut(column->symbol, "???", 50);
    Copy_Cut(column->unit, "???", 20);
    column->x = 68 * position;
    column->format = 6;
    column->width = 63;
    column->gap = 5;
}

void Init_Factor_Table(FactorTable* table, int n)
{
    if (!table) return;
    table->first = 0;
    table->left_x = 0;
    Init_Factor_Columns(table, n, &table->columns);
}

// left_x is not set here, although every later width sum starts from it; Init_Factor_Table sets it
// before calling this.
void Init_Factor_Columns(FactorTable* table, int n, FactorColumn** columns)
{
    if (!table) return;
    const int32_t words[5] = {0, 1, 1, 0, 0};
    std::memcpy(table->words, words, sizeof words);
    // The default columns are not counted. With count at 0 the table width is just left_x, and the
    // first Add_Factor_Column resizes the array to one record and overwrites column 0.
    table->count = 0;
    table->line_end = -1;
    // This case is handled before the pointer is cleared, because the reallocation needs the
    // table's existing block.
    if (columns == &table->columns) {
        Reserve_Defaults(&table->columns, n);
        return;
    }
    // In this form the array belongs to the caller, and Free_Factor_Table does not release it.
    table->columns = nullptr;
    if (columns) Reserve_Defaults(columns, n);
}

void Free_Factor_Table(FactorTable* table)
{
    if (!table) return;
    table->count = 0;
    if (table->columns) JUV_FREE(table->columns);
    table->columns = nullptr;
}

// Also serves as the offset of the next column: left_x 10 and one column of width 63 with gap 5
// give 78.
int Get_Factor_Table_Width(const FactorTable* table)
{
    if (!table) return 0;
    int w = table->left_x;
    for (int i = 0; i < table->count; i++) w += table->columns[i].width + table->columns[i].gap;
    return w;
}

void Add_Factor_Column(FactorTable* table, const char* title, const char* symbol,
                       const char* index, const char* unit, int format, int width, int gap)
{
    if (!table) return;
    // Taken before count rises, so that the new column's own width is not part of its offset.
    const int x = Get_Factor_Table_Width(table);
    // The block may move here, so pointers to columns obtained earlier must not be used
    // afterwards.
    table->columns = static_cast<FactorColumn*>(Check_Allocated(Tool_Realloc(
        table->columns, sizeof(FactorColumn) * static_cast<size_t>(table->count + 1))));
    FactorColumn* c = &table->columns[table->count++];
    std::memset(c, 0, sizeof *c);
    Copy_Cut(c->title, title, 100);
    Copy_Cut(c->symbol, symbol, 50);
    Copy_Cut(c->index, index, 10);
    Copy_Cut(c->unit, unit, 20);
    c->x = x;
    c->format = format;
    c->width = width;
    c->gap = gap;
}

void Draw_Factor_Column_Headers(int x, int y, int unused, int n, const FactorColumn* columns)
{
    if (n < 1 || !columns) return;
    Draw_Headers(x, y, n, columns, true, y - 31);
    const FactorColumn& last = columns[n - 1];
    Set_View_World_Line_Switch(1);
    // The separator ends after the last column's gap, worked out from that column's stored offset
    // rather than from a sum of widths.
    Add_World_Line(x, y - 9, x + last.x + last.width + last.gap, y - 9);
}

void Draw_Factor_Table_Header(int x, int y, const FactorTable* table)
{
    if (!table || table->count < 1) return;
    const unsigned int font = Get_Current_View_Font();
    const int colour = Get_Current_View_Color();
    bool units = false;
    for (int i = 0; i < table->count; i++)
        if (table->columns[i].unit[0]) units = true;
    // Without a unit row the symbols move 15 pixels down, to y - 16, next to the separator at y -
    // 9.
    Draw_Headers(x, y, table->count, table->columns, units, units ? y - 31 : y - 16);
    const int widths = Get_Factor_Table_Width(table) - table->left_x;
    int end = x + widths;
    // line_end is an absolute coordinate like x and can only lengthen the line. With x 20 and two
    // columns of 68 the line ends at 156; a line_end of 300 extends it, one of 100 has no effect.
    if (table->line_end > 0 && table->line_end > x + widths) end = table->line_end;
    Set_View_World_Line_Switch(1);
    Add_World_Line(x, y - 9, end, y - 9);
    Set_Current_View_Font(font);
    Set_Current_View_Color(colour);
}

void Draw_Factor_Legend(int x, int y, int n, const FactorColumn* columns)
{
    if (n < 1 || !columns) return;
    Set_Current_View_Font(0x1000);
    Set_Current_View_Color(Nearest_Color_Index(128, 128, 128));
    int sw = 50;
    for (int i = 0; i < n; i++) {
        if (!columns[i].title[0]) continue;
        // The symbol width is estimated from character counts, not measured: five symbol and three
        // index characters give 40 + 18 + 5 = 63, which replaces the minimum of 50.
        int w = 8 * static_cast<int>(std::strlen(columns[i].symbol)) +
                6 * static_cast<int>(std::strlen(columns[i].index)) + 5;
        if (w > sw) sw = w;
    }
    for (int i = 0; i < n; i++) {
        const FactorColumn& c = columns[i];
        // Columns without a title take no row, as y advances only after a drawn entry.
        if (!c.title[0]) continue;
        if (c.index[0])
            Add_Symbol_Text(x, y, c.symbol, c.index, &kAlways);
        else
            Add_Text(x, y, c.symbol, &kAlways);
        Add_Text(x + sw, y, c.title, &kAlways);
        y += 18;
    }
}

void Add_Notes_Reactivation_Page(int area, int notes[4], int c)
{
    Set_Current_View_Area(area);
    if (Get_Current_View_Area() < 0 || !notes) return;
    // A press recorded since the last call is applied before the counting below, so this build
    // already shows the notes as active. Clearing the flag keeps one press from acting again.
    if (g_reactivate_pressed) {
        for (int i = 0; i < 4; i++) notes[i] = 1;
        g_reactivate_pressed = 0;
    }
    int d = 0;
    for (int i = 0; i < 4; i++)
        if (notes[i] == 0) d++;

    Set_Current_View_Font(0x1000);
    Set_Current_View_Color(BLACK_CI);
    std::string line = std::string("Von insgesamt ") + Get_Number_Word(4) +
                       " möglichen Programmhinweisen " + (d > 1 ? "sind" : "ist");
    // Centres the line in the page width c, with 3 pixels added to the measured text: c 400 and a
    // text of 97 start at 150.
    Add_Text(Round_Half((c - (Measured_Width(line.c_str()) + 3)) / 2.0), 50, line.c_str(),
             &kAlways);
    Set_Current_View_Color(Nearest_Color_Index(0, 95, 0));
    std::string word = Get_Number_Word(d);
    Add_Shadow_Text(Round_Half((c - (Measured_Width(word.c_str()) + 3)) / 2.0), 75,
                    word.c_str(), &kAlways);
    Set_Current_View_Color(BLACK_CI);
    Add_Text(Round_Half((c - (Measured_Width("deaktiviert.") + 3)) / 2.0), 100, "deaktiviert.",
             &kAlways);

    char caption[80];
    crt_snprintf(caption, sizeof caption, "%d %s wieder aktivieren", d,
                 d >= 2 ? "Hinweise" : "Hinweis");
    // The button receives the addresses of both flags, which therefore live at file level and
    // outlast this call. With no note switched off it is disabled.
    g_reactivate_enable = d >= 1 ? 1 : 0;
    Add_View_Text_Button(area, Round_Half((c - 212) / 2.0), 130, 212, 21,
                         "but_hinweise_reaktivieren.bmp", 0, Nearest_Color_Index(255, 251, 240),
                         18, caption, 1, &g_reactivate_pressed, &g_reactivate_enable);

    const int F = Round_Half((c - 365) / 2.0);
    const int green = Nearest_Color_Index(0, 95, 0);
    Set_Current_View_Background(Nearest_Color_Index(240, 240, 240));
    Add_World_Box(F - 3, 202, F + 362, 262);
    Set_Current_View_Color(green);
    Set_View_World_Line_Switch(1);
    Add_World_Line(F - 3, 202, F + 362, 202);
    Add_World_Line(F + 362, 202, F + 362, 262);
    Add_World_Line(F + 362, 262, F - 3, 262);
    Add_World_Line(F - 3, 262, F - 3, 202);
    Set_Current_View_Background(Nearest_Color_Index(255, 251, 240));
    // This box spans y 193 to 210 and so crosses the frame's top edge at 202. It is added after
    // the edge, so that the heading interrupts the line.
    Add_World_Box(F + 2, 210, F + 5 + Measured_Width("Programmhinweise") + 3, 193);
    Add_Shadow_Text(F + 5, 205, "Programmhinweise", &kAlways);
    Set_Current_View_Color(BLACK_CI);
    Add_Small_Text(F + 5, 221, "Programmhinweise machen den Anwender darauf aufmerksam, dass die",
                   &kAlways);
    Add_Small_Text(F + 5, 231, "aktuellen Einstellungen entweder den Anwendungsvoraussetzungen nicht",
                   &kAlways);
    Add_Small_Text(F + 5, 241, "entsprechen oder zu ungültigen bzw. außergewöhnlichen Ergebnissen",
                   &kAlways);
    Add_Small_Text(F + 5, 251, "führen.", &kAlways);
}
