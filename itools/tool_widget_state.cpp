#include "tool_widget_state.h"

#include <cstring>

#include "zelkwin.h"

ViewWidgetState ViewWidget = {-1, 0x1000, 0, 0, {-1, -1000, -1000, nullptr, nullptr}, 0, 0};

namespace {

const unsigned int kStyleBits = 0x70000;

// Width of a text in the current font: measured without the style bits,
// + 3, + 2 more with style bits; a text that measures 0 gives 0 (2 styled).
int Measure(const char* text, unsigned int font, int extra)
{
    bool styled = (font & kStyleBits) != 0;
    int w = 0;
    if (text != nullptr && *text != '\0') {
        Pop_RFont(static_cast<int>(font & ~kStyleBits));
        int left = 0, right = 0;
        pxQTxX(text, static_cast<int>(strlen(text)), &left, &right);
        Push_RFont();
        w = right - left;
    }
    if (w <= 0) return styled ? 2 : 0;
    return w + extra + (styled ? 2 : 0);
}

}  // namespace

void Set_Current_View_Area(int area)
{
    ViewWidget.current_area = area;
    ViewWidget.hover_text_count = 0;
    ViewWidget.rollover_button_count = 0;
    ViewWidget.current_font = 0x1000;
    ViewWidget.text_color = Nearest_Color_Index(0, 0, 0);
    ViewWidget.fill_color = Nearest_Color_Index(255, 255, 255);
    ViewWidget.hover.origin_x = -1000;
    ViewWidget.hover.origin_y = -1000;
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

// The view items of the areas are not built yet: the adding operations
// measure and return the printed width but add no item.
int Add_Text(int x, int y, const char* text, const int* enable)
{
    if (ViewWidget.current_area < 0) return 0;
    return Measure(text, ViewWidget.current_font, 3);
}

int Add_Shadow_Text(int x, int y, const char* text, const int* enable)
{
    if (ViewWidget.current_area < 0) return 0;
    unsigned int font = ViewWidget.current_font | 0x20000;
    if (text == nullptr || *text == '\0') return 2;
    // Shadow text: measured + 5 (the style bits are part of it).
    Pop_RFont(static_cast<int>(font & ~kStyleBits));
    int left = 0, right = 0;
    pxQTxX(text, static_cast<int>(strlen(text)), &left, &right);
    Push_RFont();
    int w = right - left;
    return w > 0 ? w + 5 : 2;
}
