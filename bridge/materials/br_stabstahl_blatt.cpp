// The sheet "Bew.fläche Stabstahl": bars of nine diameters counted, their areas and the total.
#include "bridge/materials/br_stabstahl.h"

#include "itools/draw_helpers.h"
#include "platform/msvcrt/msvcrt.h"
#include "itools/tool_strings.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

enum { BREITE = 218, HOEHE = 330, SORTEN = 9, EV_ABBRUCH = 1, EV_UEBERNEHMEN = 2, EV_ANZAHL = 10 };

const int kFont = 0x1000;

double g_anzahl[SORTEN];          // bar counts, kept for the process
int g_cx = -1, g_cy = -1;         // remembered centre of the sheet

// The area of every count and the total, each "%6.2f cm²"; the total in m².
double Show_Stabstahl_Flaechen(int x0, int y0)
{
    double summe = 0.0;
    char text[32];
    for (int i = 0; i <= SORTEN; ++i) {
        double a = summe;
        if (i < SORTEN) {
            a = Calc_Bar_Area(g_anzahl[i], Stabstahl_Durchmesser[i]);
            summe += a;
        }
        const int y = i < SORTEN ? y0 + 54 + 25 * i : y0 + 283;
        crt_snprintf(text, sizeof text, "%6.2f cm²", a * 10000.0);
        Draw_Field_Background(x0 + 123, y, 11);
        Draw_Field_Text(x0 + 123, y, text, 0, 1);
    }
    return summe;
}

}  // namespace

double Edit_Stabstahl_Flaeche(void)
{
    // Diameter sign (0x8C) and the diameter in mm.
    static const char* const kLabels[SORTEN] = {"\x8C  6 =", "\x8C  8 =", "\x8C 10 =",
                                                "\x8C 12 =", "\x8C 14 =", "\x8C 16 =",
                                                "\x8C 20 =", "\x8C 25 =", "\x8C 28 ="};
    if (g_cx < 0) {
        g_cx = NPIXEL_X / 2;
        g_cy = NPIXEL_Y / 2;
    }
    int x1 = g_cx - BREITE / 2, y1 = g_cy - HOEHE / 2;
    int x2 = x1 + BREITE - 1, y2 = y1 + HOEHE - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    g_cx = x1 + BREITE / 2;
    g_cy = y1 + HOEHE / 2;

    const int puffer = pxBuff(-1);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Bew.fläche Stabstahl", 30, 1);
    int x0 = x1, y0 = y1;
    for (int i = 0; i < SORTEN; ++i) Draw_Funny_Text_to_PS(x0 + 68, y0 + 54 + 25 * i, kLabels[i], kFont, 0);
    Draw_Funny_Line_to_PS(x0 + 80, y0 + 264, x0 + 203, y0 + 264, BLACK_CI);
    Draw_Funny_Text_to_PS(x0 + 91, y0 + 283, "\xB2 =", kFont, 0);
    for (int i = 0; i < SORTEN; ++i) {
        const int h = Add_Float_to_PS(x0 + 13, y0 + 42 + 25 * i, 2, "%2.0f", 1, EV_ANZAHL + i, &g_anzahl[i]);
        Add_SingleStep_to_Float(h, 0.0, 1.0, 99.0);
    }
    const int abbruch = Add_Single_Button_to_PS(x0 + 12, y0 + 301, 1, EV_ABBRUCH, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Set_Comment_to_Button_PS(abbruch, "abbrechen");
    const int ok = Add_Single_Button_to_PS(x0 + 179, y0 + 302, 1, EV_UEBERNEHMEN, nullptr, SYMBOLIC_OK_RASTER, 0);
    Set_Comment_to_Button_PS(ok, "übernehmen");
    Move_Mouse_Cursor_to_Button_of_PS(abbruch);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    Activate_Prop_Sheet();
    pxBuff(puffer);

    double ergebnis = 0.0;
    for (;;) {
        const double summe = Show_Stabstahl_Flaechen(x0, y0);
        const int code = Edit_Prop_Sheet();
        int dx = 0, dy = 0;
        Prop_Sheet_Displacement(&dx, &dy);
        x0 += dx;
        y0 += dy;
        if (code == EV_ABBRUCH) {
            ergebnis = -1.0;
            break;
        }
        if (code == EV_UEBERNEHMEN) {
            ergebnis = summe;
            break;
        }
    }
    g_cx += x0 - x1;
    g_cy += y0 - y1;
    Undefine_Prop_Sheet();
    return ergebnis;
}
