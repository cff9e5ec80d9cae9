// The widget layer's current target (view area, font, colours) and its text items: plain, aligned,
// shadow, small, clickable and symbol texts with their widths, and the value-band colours.
#include "itools/tool_widget_state.h"

#include <cstdarg>
#include <cstring>

#include "juvlib/juv_heap.h"
#include "platform/msvcrt/msvcrt.h"
#include "itools/tool_progress.h"
#include "itools/view_area.h"
#include "itools/view_items.h"
#include "platform/zelkwin/zelkwin.h"

// Measures texts in pixels and hands them as items to a view area, and picks colours for value
// bands. All item functions work on the one ViewWidget target, which starts without an area, so
// Set_Current_View_Area has to come first and font or colour changes after it. The Add_ functions
// return 0 while the area is negative; most then forward to a Put_ function, which measures, adds
// the item without testing the area and returns the advance width, so that a caller can place the
// next text at x plus the result. The band colours are separate state, filled on first use.
ViewWidgetState ViewWidget = {-1, 0x1000, 0, 0, {-1, -1000, -1000, nullptr, nullptr}, 0, 0};

HoverArea HoverAreas[HOVER_AREA_MAX];
int HoverAreaCount = 0;

namespace {

const char kMarkup = '\xCE';
// Longest formatted text in characters; the buffer in Format_And_Add has one byte more for the
// terminator.
const int kFormatMax = 255;

// A null pointer means enabled, so callers without a condition can pass nullptr.
bool Is_Enabled(const int* enable)
{
    return enable == nullptr || *enable != 0;
}

// Colour of a new text item: the text colour, or the disabled grey.
int Text_Color(const int* enable)
{
    return Is_Enabled(enable) ? ViewWidget.text_color : Nearest_Color_Index(198, 195, 198);
}

// Markup width of the text measured in `font` without its style bits.
int Measure(const char* text, unsigned int font)
{
    if (text == nullptr || *text == '\0') return 0;
    // The style bits are masked off before measuring, so the extra room a style takes is not in
    // the result; Width_Rule and the symbol functions add it as fixed pixels. The two font calls
    // bracket the measurement and must stay paired.
    Pop_RFont(static_cast<int>(font & ~static_cast<unsigned int>(VIEW_FONT_STYLES)));
    int w = Get_Markup_Text_Width(text);
    Push_RFont();
    return w;
}

bool Styled(unsigned int font)
{
    return (font & VIEW_FONT_STYLES) != 0;
}

// Advance width: measured width plus a gap of 3, plus 2 when at least one style bit is set,
// however many there are. A text measuring 40 gives 43 plain and 45 styled; a null or empty text
// gives 0 or 2.
int Width_Rule(const char* text, unsigned int font)
{
    int w = Measure(text, font);
    int style = Styled(font) ? 2 : 0;
    return w > 0 ? w + 3 + style : style;
}

// Half a width rounded away from zero.
int Half(int w)
{
    // Integer division truncates towards zero, so 1 is added to the magnitude first: 5 gives 3, 4
    // gives 2 and -5 gives -3.
    return w >= 0 ? (w + 1) / 2 : -((-w + 1) / 2);
}

// 1 makes x the right end, 4 the centre, and other values leave x as the left end. With x = 100
// and width 45 the item starts at 55, 77 or 100.
int Place_X(int x, int width, int horizontal)
{
    if (horizontal == 1) return x - width;
    if (horizontal == 4) return x - Half(width);
    return x;
}

// 0 shifts y by 9 and 4 by 5; with other values y is used as given, which Add_Centered_Text relies
// on.
int Place_Y(int y, int vertical)
{
    if (vertical == 0) return y + 9;
    if (vertical == 4) return y + 5;
    return y;
}

// The colour is settled here from the present value of *enable and the pointer is not passed on,
// so the item receives a fixed colour.
void Add_Item(int x, int y, const char* text, unsigned int font, const int* enable)
{
    Add_View_Text(ViewWidget.current_area, x, y, text, static_cast<int>(font),
                  Text_Color(enable), 0);
}

// Fonts and widths of a symbol with index.
struct SymbolLayout {
    unsigned int main_font;
    unsigned int small_font;
    int symbol_width;  // width rule in the main font
    int index_width;   // what the index adds
    bool has_index;
};

// Measures without adding anything, so that aligned callers know the total width before they place
// the parts. Of the current font only the bold bit is used, plus the style bits in carried; the
// base fonts are fixed. Without bold or carried bits, a symbol measuring 10 and an index measuring
// 6 give 13 + 10 = 23.
SymbolLayout Layout_Symbol(const char* symbol, const char* index, unsigned int carried)
{
    SymbolLayout l;
    bool bold = (ViewWidget.current_font & VIEW_FONT_BOLD) != 0;
    unsigned int style = (bold ? static_cast<unsigned int>(VIEW_FONT_BOLD) : 0u) | carried;
    l.main_font = 0x1000u | style;
    l.small_font = 0x1002u | style;
    l.symbol_width = Width_Rule(symbol, l.main_font);
    l.has_index = index != nullptr && *index != '\0';
    int m = l.has_index ? Measure(index, l.small_font) : 0;
    // The 4 is the 1 pixel offset of the index plus the usual gap of 3. Without a measurable index
    // a small trailing space of 1 remains, or 3 in bold.
    l.index_width = m > 0 ? m + 4 + (bold ? 2 : 0) : (bold ? 3 : 1);
    return l;
}

// The layout must have been made from the same symbol and index, because the index position comes
// from its symbol width. A null symbol adds no item, but an index is still placed.
int Put_Symbol(int x, int y, const char* symbol, const char* index, const int* enable,
               const SymbolLayout& l)
{
    if (symbol != nullptr) Add_Item(x, y, symbol, l.main_font, enable);
    if (l.has_index) Add_Item(x + l.symbol_width + 1, y + 1, index, l.small_font, enable);
    return l.symbol_width + l.index_width;
}

// Tests the area before formatting, which allows the direct calls of the Put_ functions. The
// caller starts and ends ap. The enable pointer is null, so formatted texts are never greyed.
int Format_And_Add(int x, int y, bool shadow, const char* format, va_list ap)
{
    if (ViewWidget.current_area < 0 || format == nullptr) return 0;
    char text[kFormatMax + 1];
    crt_vsnprintf(text, sizeof text, format, ap);
    return shadow ? Put_Shadow_Text(x, y, text, nullptr) : Put_Text(x, y, text, nullptr);
}

// Value bands.
double BandBase = 10.0;
// Base and step define two limits, base + step and base + 2 * step; the initial values put them at
// 30 and 50.
double BandStep = 20.0;
int BandColors[3] = {-1, -1, -1};
int BandColorsDark[3] = {-1, -1, -1};

void Fill_Band_Colors(int* set, bool dark)
{
    set[0] = Nearest_Color_Index(0, 0, 0);
    set[1] = dark ? Nearest_Color_Index(100, 72, 49) : Nearest_Color_Index(132, 97, 66);
    set[2] = dark ? Nearest_Color_Index(0, 0, 150) : Nearest_Color_Index(64, 128, 192);
}

// A set counts as unfilled only while all three entries are negative, so a single stored colour is
// enough to prevent the default fill.
bool Band_Set_Unset(const int* set)
{
    return set[0] < 0 && set[1] < 0 && set[2] < 0;
}

// Limits belong to the upper band: with the initial values 29 gives 0, 30 gives 1 and 50 gives 2.
// Values below the base also fall into band 0.
int Band_Of(int v)
{
    double value = v;
    if (value >= BandBase + 2.0 * BandStep) return 2;
    if (value >= BandBase + BandStep) return 1;
    return 0;
}

void Set_Band(int* set, bool dark, int band, int color)
{
    if (band < 0) return;
    if (band > 2) band = 2;
    // The defaults must be filled in before the one colour is stored. Otherwise the set would no
    // longer count as unfilled and the other two bands would stay at -1.
    if (Band_Set_Unset(set)) Fill_Band_Colors(set, dark);
    set[band] = color;
}

int Band_Color(int* set, bool dark, int v)
{
    if (Band_Set_Unset(set)) Fill_Band_Colors(set, dark);
    return set[Band_Of(v)];
}

}  // namespace

// ---- Target --------------------------------------------------------------------------

void Set_Current_View_Area(int area)
{
    ViewWidget.current_area = area;
    ViewWidget.hover_text_count = 0;
    ViewWidget.rollover_button_count = 0;
    ViewWidget.current_font = 0x1000;
    ViewWidget.text_color = Nearest_Color_Index(0, 0, 0);
    ViewWidget.fill_color = Nearest_Color_Index(255, 255, 255);

    // The count is a writable global, so it is limited to the table before it is used as a loop
    // bound.
    int count = HoverAreaCount < 0 ? 0 : HoverAreaCount;
    if (count > HOVER_AREA_MAX) count = HOVER_AREA_MAX;
    const HoverArea* found = nullptr;
    // The search runs on after a match, so the last entry for the area wins when there are
    // several.
    for (int i = 0; i < count; ++i)
        if (HoverAreas[i].view_area == area) found = &HoverAreas[i];
    if (found != nullptr) {
        ViewWidget.hover.escape_area = found->escape_area;
        ViewWidget.hover.origin_x = found->x1;
        ViewWidget.hover.origin_y = found->y1;
        ViewWidget.hover.displacement_x = found->displacement_x;
        ViewWidget.hover.displacement_y = found->displacement_y;
    } else {
        ViewWidget.hover.origin_x = -1000;
        ViewWidget.hover.origin_y = -1000;
    }
}

int Get_Current_View_Area(void)
{
    return ViewWidget.current_area;
}

void Set_Current_View_Font(unsigned int font)
{
    ViewWidget.current_font = font;
}

unsigned int Get_Current_View_Font(void)
{
    return ViewWidget.current_font;
}

int Set_Current_View_Color(int color)
{
    ViewWidget.text_color = color;
    return color;
}

int Get_Current_View_Color(void)
{
    return ViewWidget.text_color;
}

void Set_Current_View_Background(int color)
{
    ViewWidget.fill_color = color;
}

int Get_Current_View_Background(void)
{
    return ViewWidget.fill_color;
}

// ---- Widths --------------------------------------------------------------------------

int Get_Markup_Text_Width(const char* text)
{
    if (text == nullptr) return 0;
    // The scan writes terminators over the marks, so it works on a private copy. If the copy
    // cannot be made, the width is 0.
    char* copy = JUV_STRDUP(text);
    if (copy == nullptr) return 0;

    int sum = 0;
    char* p = copy;
    char* mark = strchr(p, kMarkup);
    if (mark == nullptr) {
        sum = Get_Text_Width(p);
    } else {
        // Each pass measures the plain text before a mark, then the marked run behind it. With #
        // for the mark, "ab#Bcd#x ef" is measured as "ab", "cd" and " ef"; the code letter B and
        // the byte behind the closing mark add no width.
        while (mark != nullptr) {
            *mark = '\0';
            sum += Get_Text_Width(p);

            char* run = mark + 1;  // code letter, then the run text
            char* close = strchr(run, kMarkup);
            char* resume = nullptr;
            // Resuming at close + 2 skips the closing mark and one byte behind it. With fewer than
            // two bytes behind the mark nothing is left to measure, and resume stays null.
            if (close != nullptr && strlen(close + 1) > 1) resume = close + 2;
            if (close != nullptr) *close = '\0';

            // Clearing bit 0x20 makes lower-case code letters equal to upper-case ones. Runs with
            // a code other than C or B add no width.
            char code = static_cast<char>(*run & ~0x20);
            if (code == 'C') {
                // In a C run the visible text starts behind the first blank; what stands before it
                // is a parameter and is not measured.
                char* blank = strchr(run, ' ');
                if (blank != nullptr && blank[1] != '\0') sum += Get_Text_Width(blank + 1);
            } else if (code == 'B') {
                if (strlen(run) >= 2) sum += Get_Text_Width(run + 1);
            }

            if (resume == nullptr) break;
            p = resume;
            mark = strchr(p, kMarkup);
            // The loop ends when no further mark is found, so the plain tail has to be added here.
            if (mark == nullptr) sum += Get_Text_Width(p);
        }
    }
    JUV_FREE(copy);
    return sum;
}

int Get_Styled_Text_Width(const char* text, unsigned int font)
{
    return Width_Rule(text, font);
}

// The texts lie in one block at a distance of stride bytes, each ending with its own terminator. A
// null block or a count of 0 gives the minimum of 33.
int Get_List_Width(const char* first, int stride, int count, unsigned int font)
{
    int w = 0;
    if (first != nullptr)
        for (int i = 0; i < count; ++i) {
            int wi = Width_Rule(first + static_cast<long>(i) * stride, font);
            if (wi > w) w = wi;
        }
    // Rounding down to a multiple of 8 loses at most 7, so 26 to 33 pixels remain beside the
    // widest text: 45 gives 40 + 33 = 73.
    return w / 8 * 8 + 33;
}

// ---- Text items -----------------------------------------------------------------------

int Put_Text(int x, int y, const char* text, const int* enable)
{
    if (text == nullptr) return 0;
    int w = Width_Rule(text, ViewWidget.current_font);
    Add_Item(x, y, text, ViewWidget.current_font, enable);
    return w;
}

int Add_Text(int x, int y, const char* text, const int* enable)
{
    if (ViewWidget.current_area < 0) return 0;
    return Put_Text(x, y, text, enable);
}

int Add_Text_Format(int x, int y, const char* format, ...)
{
    va_list ap;
    va_start(ap, format);
    int w = Format_And_Add(x, y, false, format, ap);
    va_end(ap);
    return w;
}

int Put_Aligned_Text(int x, int y, const char* text, int vertical, int horizontal,
                     const int* enable)
{
    if (text == nullptr) return 0;
    int w = Width_Rule(text, ViewWidget.current_font);
    Add_Item(Place_X(x, w, horizontal), Place_Y(y, vertical), text, ViewWidget.current_font,
             enable);
    return w;
}

int Add_Aligned_Text(int x, int y, const char* text, int vertical, int horizontal,
                     const int* enable)
{
    if (ViewWidget.current_area < 0) return 0;
    return Put_Aligned_Text(x, y, text, vertical, horizontal, enable);
}

// The shadow bit is added to a local font value only, so the current font stays as it was.
int Put_Shadow_Text(int x, int y, const char* text, const int* enable)
{
    if (text == nullptr) return 0;
    unsigned int font = ViewWidget.current_font | VIEW_FONT_SHADOW;
    int m = Measure(text, font);
    Add_Item(x, y, text, font, enable);
    return m > 0 ? m + 5 : 2;
}

int Add_Shadow_Text(int x, int y, const char* text, const int* enable)
{
    if (ViewWidget.current_area < 0) return 0;
    return Put_Shadow_Text(x, y, text, enable);
}

int Add_Shadow_Text_Format(int x, int y, const char* format, ...)
{
    va_list ap;
    va_start(ap, format);
    int w = Format_And_Add(x, y, true, format, ap);
    va_end(ap);
    return w;
}

int Put_Small_Text(int x, int y, const char* text, const int* enable)
{
    if (text == nullptr) return 0;
    // The small font is reached by adding 2 to the font value, as 0x1000 and 0x1002 show in the
    // symbol layout; style bits above that are kept.
    unsigned int font = ViewWidget.current_font + 2;
    int w = Width_Rule(text, font);
    Add_Item(x, y, text, font, enable);
    return w;
}

int Add_Small_Text(int x, int y, const char* text, const int* enable)
{
    if (ViewWidget.current_area < 0) return 0;
    return Put_Small_Text(x, y, text, enable);
}

int Add_Centered_Text(int y, const char* text, const int* enable)
{
    if (ViewWidget.current_area < 0 || text == nullptr) return 0;
    int width = 0, height = 0;
    Get_Scrollable_View_Area_Size(ViewWidget.current_area, &width, &height);
    // 1000 matches no vertical case, so y stays unchanged, and 4 centres on the middle. An area
    // 400 wide and a text width of 45 give x = 200 - 23 = 177.
    return Put_Aligned_Text(width / 2, y, text, 1000, 4, enable);
}

int Add_Clickable_Text(int x, int y, const char* text, int* object, int value,
                       const int* enable)
{
    if (ViewWidget.current_area < 0 || text == nullptr) return 0;
    int w = Put_Text(x, y, text, enable);
    // The button area needs *enable to be exactly 1. It spans the returned text width, gap
    // included, and the 10 pixels above y.
    if (enable == nullptr || *enable == 1) {
        Add_View_Button_Area(ViewWidget.current_area, x, y - 10, x + w, y, value, object);
        Set_View_Button_Area_State(ViewWidget.current_area, 18);
    }
    return w;
}

int Put_Symbol_Text(int x, int y, const char* symbol, const char* index, const int* enable)
{
    SymbolLayout l = Layout_Symbol(symbol, index, 0);
    return Put_Symbol(x, y, symbol, index, enable, l);
}

int Add_Symbol_Text(int x, int y, const char* symbol, const char* index, const int* enable)
{
    if (ViewWidget.current_area < 0) return 0;
    return Put_Symbol_Text(x, y, symbol, index, enable);
}

int Add_Bold_Symbol_Text(int x, int y, const char* symbol, const char* index,
                         const int* enable)
{
    if (ViewWidget.current_area < 0) return 0;
    // The layout reads bold from the current font, so the bit is set just for this call. Restoring
    // the whole saved value keeps a bold bit that was already set.
    unsigned int saved = ViewWidget.current_font;
    ViewWidget.current_font |= VIEW_FONT_BOLD;
    int w = Put_Symbol_Text(x, y, symbol, index, enable);
    ViewWidget.current_font = saved;
    return w;
}

int Put_Aligned_Symbol_Text(int x, int y, const char* symbol, const char* index, int vertical,
                            int horizontal, const int* enable)
{
    // Shadow and faint are carried over here, whereas Put_Symbol_Text passes 0 and takes only bold
    // from the current font.
    unsigned int carried =
        ViewWidget.current_font & static_cast<unsigned int>(VIEW_FONT_SHADOW | VIEW_FONT_FAINT);
    SymbolLayout l = Layout_Symbol(symbol, index, carried);
    int total = l.symbol_width + l.index_width;
    return Put_Symbol(Place_X(x, total, horizontal), Place_Y(y, vertical), symbol, index, enable,
                      l);
}

int Add_Aligned_Symbol_Text(int x, int y, const char* symbol, const char* index, int vertical,
                            int horizontal, const int* enable)
{
    if (ViewWidget.current_area < 0) return 0;
    return Put_Aligned_Symbol_Text(x, y, symbol, index, vertical, horizontal, enable);
}

int Put_Symbol_Text_Exponent(int x, int y, const char* symbol, const char* index,
                             const char* exponent, const int* enable)
{
    SymbolLayout l = Layout_Symbol(symbol, index, 0);
    int w = Put_Symbol(x, y, symbol, index, enable, l);
    if (exponent != nullptr && *exponent != '\0') {
        // Behind an index the exponent moves back by 1, and the width is reduced by the same
        // amount. With a width of 23 so far and an exponent measuring 6, it stands at x + 22 and
        // the result is 23 + 6 + 3 - 1 = 31.
        int shift = l.has_index ? 1 : 0;
        Add_Item(x + w - shift, y - 5, exponent, l.small_font, enable);
        int m = Measure(exponent, l.small_font);
        bool bold = (l.main_font & VIEW_FONT_BOLD) != 0;
        w += m + 3 + (bold ? 2 : 0) - shift;
    }
    return w;
}

int Add_Symbol_Text_Exponent(int x, int y, const char* symbol, const char* index,
                             const char* exponent, const int* enable)
{
    if (ViewWidget.current_area < 0) return 0;
    return Put_Symbol_Text_Exponent(x, y, symbol, index, exponent, enable);
}

// ---- Value bands ------------------------------------------------------------------------

void Reset_Value_Band_Limits(void)
{
    BandBase = 10.0;
    BandStep = 20.0;
}

void Set_Value_Band_Base(double base)
{
    BandBase = base;
}

void Set_Value_Band_Step(double step)
{
    BandStep = step;
}

// Gives base + i * step without limiting i to the three bands; i = 2 gives 50 with the initial
// limits. NaN becomes 0 and large values saturate, because converting a double outside the int
// range is undefined.
int Get_Value_Band_Value(int i)
{
    double v = i * BandStep + BandBase;
    if (!(v == v)) return 0;
    if (v >= 2147483647.0) return 2147483647;
    if (v <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(v);
}

// Overwrites both sets, so colours of one's own must be set after this call. The getters and
// setters do not depend on it, as they fill an unfilled set themselves.
void Init_Value_Band_Colors(void)
{
    Fill_Band_Colors(BandColors, false);
    Fill_Band_Colors(BandColorsDark, true);
}

void Set_Value_Band_Color(int band, int color)
{
    Set_Band(BandColors, false, band, color);
}

void Set_Value_Band_Color_Dark(int band, int color)
{
    Set_Band(BandColorsDark, true, band, color);
}

int Get_Value_Band_Color(int v)
{
    return Band_Color(BandColors, false, v);
}

int Get_Value_Band_Color_Dark(int v)
{
    return Band_Color(BandColorsDark, true, v);
}
