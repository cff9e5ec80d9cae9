// The sheet "FREI DEFINIERT" of the free concrete and the free reinforcing steel.
#include <cmath>

#include "bridge/options/br_faktorsaetze.h"
#include "bridge/materials/br_stab_blatt.h"
#include "bridge/materials/br_stab_optionen.h"
#include "bridge/materials/bridge_grades.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

enum { BREITE = 491, HOEHE = 233, CODE_E_MODUL = 70, CODE_OK = 1, CODE_ABBRUCH = 2, CODE_KOPIE = 3 };

int g_cx = -1, g_cy = -1;  // remembered centre of the sheet

// A symbol with a small index and its unit, one row of the field column.
void Beschriftung(int x, int y, const char* symbol, const char* index, const char* unit)
{
    Draw_Funny_Text_to_PS(x, y, symbol, 0x1000, 0);
    if (index) Draw_Funny_Text_to_PS(x + 8, y + 3, index, 0x1002, 0);
    if (unit) Draw_Funny_Text_to_PS(x + 120, y, unit, 0x1000, 0);
}

// The concrete checks of OK: 0 when the values can be written back.
int Pruefe_Beton(double fck, double alpha, double eps_c2, double eps_c2u, double n, double* e_cm)
{
    if (alpha * fck > fck) {
        PrintMessage("Betondruckfestigkeit < seinem Rechenwert !");
        return 1;
    }
    if (eps_c2 > eps_c2u) {
        PrintMessage("Bruchdehnung < Dehnung beim Erreichen der Festigkeitsgrenze !");
        return 1;
    }
    if (n < 0.0) {
        PrintMessage("Daten überprüfen !");
        return 1;
    }
    if (*e_cm < 0.001) {
        PrintMessage("E-Modul wird nach DIN 1045-1 ermittelt !");
        *e_cm = Calc_Freies_E_Modul(fck);
    }
    return 0;
}

}  // namespace

double FreierBetonRechenwert = 0.0;

double Calc_Freies_E_Modul(double f_ck)
{
    const double f_cm = f_ck + 8.0;
    if (Warn_Uniform_E_Modulus(0) == BR_NORM_EC) return 22000.0 * std::pow(0.1 * f_cm, 0.3);
    return Calc_E_cm_DIN1045(f_ck * 1000.0) / 1000.0;
}

int Edit_Freies_Material(int kind, double* value1, double* value2, double* value3, double* value4,
                         double* value5)
{
    const bool beton = kind == 1;
    double f[6] = {*value1, *value2, *value3, *value4, *value5, beton ? StabOptionenArbeit.E : 0.0};
    if (beton) f[1] = *value1 != 0.0 ? *value2 / *value1 : 0.0;

    const StabBlatt blatt = Place_Stab_Blatt(&g_cx, &g_cy, BREITE, HOEHE);
    const int x1 = blatt.x1, y1 = blatt.y1, x2 = blatt.x2, y2 = blatt.y2;
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "FREI DEFINIERT", 40, 1);

    pxFgc(GetJUVColor(BUTTON_CI));
    pxRect(x1 + 8, y1 + 28, x2 - 8, y1 + 46);
    Draw_Funny_Text_to_PS(x1 + 14, y1 + 42,
                          beton ? "Nicht zugfestes Material (Beton)" : "Zugfestes Material (Betonstahl)",
                          0x11000, 0);
    Draw_Funny_Area_to_PS(6, x1 + 8, y1 + 52, x1 + 250, y2 - 44, 0);
    Draw_Funny_Area_to_PS(6, x1 + 258, y1 + 52, x2 - 8, y2 - 44, 0);
    pxDrawTransparentDIB(beton ? "btn_mat3.bmp" : "btn_mat4.bmp", x1 + 262, y1 + 56, x2 - 12,
                         y2 - 48, 0, 0, 255, 255, 255);

    static const char* const kFormate[6] = {"%5.1f", "%5.3f", "%4.1f", "%4.1f", "%8.2f", "%8.1f"};
    static const char* const kFormateStahl[6] = {"%5.1f", "%5.1f", "%4.1f", "%4.1f", "%8.2f", "%8.1f"};
    const char* const permille = "\x89";
    const int lx = x1 + 16, fx = x1 + 130, oy = y1 + 70;
    if (beton) {
        Beschriftung(lx, oy, "f", "ck", "MN/m²");
        Beschriftung(lx, oy + 20, "\xBA", nullptr, nullptr);
        Beschriftung(lx, oy + 40, "-\xBE", "c2", permille);
        Beschriftung(lx, oy + 60, "-\xBE", "c2u", permille);
        Beschriftung(lx, oy + 80, "n", nullptr, nullptr);
        Beschriftung(lx, oy + 100, "E", "cm", "MN/m²");
    } else {
        Beschriftung(lx, oy, "f", "yk", "MN/m²");
        Beschriftung(lx, oy + 20, "f", "tk", "MN/m²");
        Beschriftung(lx, oy + 60, "\xBE", "su", permille);
        Beschriftung(lx, oy + 80, "E", "s", "MN/m²");
    }
    int feld[6];
    for (int i = 0; i < 6; ++i) {
        const bool aus = !beton && (i == 2 || i == 5);
        feld[i] = Add_Float_to_PS(fx, oy - 12 + 20 * i, 8, beton ? kFormate[i] : kFormateStahl[i],
                                  aus ? 0 : 1, 0, &f[i]);
        if (aus) Change_Activity_PS(feld[i], 0);
    }
    const int e_knopf = Add_Single_Button_to_PS(x1 + 200, oy + 84, 1, CODE_E_MODUL, "E", nullptr, 0);
    Set_Comment_to_Button_PS(e_knopf, "E-Modul nach Heft 525,\nDAfStb berechnen");
    if (!beton) Change_Activity_PS(e_knopf, 0);

    const int yb = y2 - 36;
    const int abbruch = Add_Single_Button_to_PS(x1 + 10, yb, 1, CODE_ABBRUCH, nullptr,
                                                SYMBOLIC_BREAK_RASTER, 0);
    const int kopie = Add_Single_Button_to_PS(x1 + 120, yb, 1, CODE_KOPIE, "Kopie", nullptr, 0);
    Change_Activity_PS(kopie, 0);
    const int hilfe = Add_Help_to_PS(x1 + 230, yb, 0, 0, 0, "Hilfe");
    Change_Activity_PS(hilfe, -1);
    Add_Single_Button_to_PS(x2 - 56, yb, 1, CODE_OK, nullptr, SYMBOLIC_OK_RASTER, 0);
    Move_Mouse_Cursor_to_Button_of_PS(abbruch);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    Activate_Prop_Sheet();

    int result = -1;
    while (result < 0) {
        switch (Edit_Prop_Sheet()) {
        case CODE_E_MODUL:
            if (!beton) break;
            f[5] = Calc_Freies_E_Modul(f[0]);
            Change_Activity_PS(feld[5], 1);
            Refresh_Button_of_PS(feld[5]);
            break;
        case CODE_OK:
            if (beton) {
                if (Pruefe_Beton(f[0], f[1], f[2], f[3], f[4], &f[5])) break;
                *value1 = f[0];
                *value2 = f[1] * f[0];
                *value3 = f[2];
                *value4 = f[3];
                *value5 = f[4];
                StabOptionenArbeit.E = f[5];
            } else {
                *value1 = f[0];
                *value2 = f[1];
                *value3 = f[3];
                *value4 = f[3];
                *value5 = f[4];
            }
            result = 1;
            break;
        case CODE_ABBRUCH:
            result = 0;
            break;
        default:
            break;
        }
    }
    Close_Stab_Blatt(blatt, &g_cx, &g_cy);
    return result;
}
