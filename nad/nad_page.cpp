// Common look of the annex editor pages: the colours, the row builder and the collapsible section.
#include "nad/nad_page.h"

#include "itools/view_area.h"
#include "itools/view_items.h"
#include "platform/zelkwin/zelkwin.h"

const NadSeitenLook& NAD_Seiten_Look(void) {
    static NadSeitenLook look = {-1, -1, -1};
    if (look.band < 0) {
        look.band = Nearest_RGB_Color(234, 255, 251);
        look.titel = Nearest_RGB_Color(205, 254, 244);
        look.grau = Nearest_RGB_Color(130, 130, 130);
    }
    return look;
}

int Add_NAD_Page_Row(NadZeilenArt art, int area, int y, int height, const char* clause,
                     const char* parameter, const char* explanation, int font) {
    if (height <= 0) return art == NAD_ZEILE_EC5 ? y + height : y;
    if (height == 1 && art != NAD_ZEILE_EC6) height = 2;
    int top = y - 10;
    if (art == NAD_ZEILE_EC6) top = y - 5;
    if (art == NAD_ZEILE_EC3_1 && font == NAD_FONT_KLEIN) top = y - 8;
    const int band = NAD_Seiten_Look().band;
    Add_View_Rectangle(area, 4, top, 56, y + height, band);
    Add_View_Rectangle(area, 200, top, 382, y + height, band);
    if (clause && *clause) Add_View_Text(area, 10, y, clause, font, BLACK_CI, 0);
    if (parameter && *parameter) Add_View_Text(area, 67, y, parameter, font, BLACK_CI, 0);
    if (explanation && *explanation) Add_View_Text(area, 206, y, explanation, font, BLACK_CI, 0);
    return y + height;
}

int Add_NAD_Section(int area, int y, const char* title, int* open, int* enable) {
    Add_View_Rectangle(area, 4, y - 13, 382, y + 6, NAD_Seiten_Look().titel);
    Add_View_Check_Box(area, 26, y, title, NAD_FONT_TITEL, BLACK_CI, open, enable);
    if (!*open) return y + 30;
    Add_NAD_Page_Row(NAD_ZEILE_EC3_8, area, y + 24, 6, "", "", "", NAD_FONT_TEXT);
    Add_NAD_Page_Row(NAD_ZEILE_EC3_8, area, y + 30, 30, "Kapitel", "Parameter", "Erläuterung",
                     NAD_FONT_TITEL);
    Add_View_Line(area, 4, y + 36, 382, y + 36, BLACK_CI);
    return y + 60;
}

void Add_NAD_Symbol(int area, int x, int y, const char* symbol, const char* index) {
    Add_View_Text(area, x, y, symbol, NAD_FONT_TEXT, BLACK_CI, 0);
    if (index && *index) Add_View_Text(area, x + 8, y + 2, index, NAD_FONT_KLEIN, BLACK_CI, 0);
}
