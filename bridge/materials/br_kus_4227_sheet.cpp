// The sheet "KRIECHEN UND SCHWINDEN" after DIN 4227.
#include <cstring>
#include <initializer_list>

#include "bridge/materials/br_kus.h"
#include "bridge/materials/br_kus_blatt.h"
#include "platform/msvcrt/msvcrt.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

enum { BREITE = 512, HOEHE = 349, ITEMS = 80 };

int g_cx = -1, g_cy = -1;  // remembered centre of the sheet
// Baseline of the first of the five coefficients k_f,t0, k_f,t, k_v, k_s,t0, k_s,t below the
// sheet's top, and their indices.
const int kBeiwertY = 152;
const char* const kBeiwerte[5] = {"f,t0", "f,t", "v", "s,t0", "s,t"};
int g_x1 = 0, g_y1 = 0;    // top left of the open sheet

struct Blatt4227 {
    int lage[4], zement[3], modi[4], spalten[2];
    int t0, t, dEf, phiF0, epsS0, kEf, phiT, epsST, verlust;
};

void Aktivitaet(const Blatt4227& b)
{
    const KuSSpalte4227& w = KuSArbeit4227;
    const bool keine = w.anzSpalten < 1.0;
    const int m = w.modus < 1 ? 1 : (w.modus > 4 ? 4 : w.modus);
    auto set = [&](int handle, int state) { Change_Activity_PS(handle, keine ? -1 : state); };
    for (int h : b.modi) set(h, 1);
    for (int h : b.spalten) set(h, 1);
    set(b.dEf, m <= 2 ? -2 : -1);
    for (int h : b.lage) set(h, m == 1 ? 1 : -1);
    for (int h : b.zement) set(h, m <= 2 ? 1 : -1);
    set(b.t0, m <= 2 ? 1 : -1);
    set(b.t, 1);
    set(b.phiT, m <= 2 ? -2 : (m == 3 ? 1 : -1));
    set(b.epsST, m <= 2 ? -2 : (m == 3 ? 1 : -1));
    for (int h : {b.phiF0, b.epsS0, b.kEf}) set(h, m == 1 ? -2 : (m == 2 ? 1 : -1));
    set(b.verlust, m == 4 ? 1 : -1);
}

}  // namespace

void Draw_KuS_Zahl(int x, int y, int font_sel, double value, int as_integer)
{
    static const int kFonts[3] = {0x1000, 0x11000, 0x1002};
    char text[64];
    if (as_integer)
        crt_snprintf(text, sizeof text, "%d", static_cast<int>(value));
    else
        crt_snprintf(text, sizeof text, "%6.2f", value);
    pxSFnt(kFonts[font_sel >= 0 && font_sel < 3 ? font_sel : 0]);
    pxFgc(BLACK_CI);
    pxText(x, y, text, -1);
}

void Draw_KuS_Beiwert(int x, int y, double value)
{
    if (KuSArbeit4227.modus == 3) return;
    pxFgc(MENUE_CI);
    pxRect(x - 2, y - 12, x + 48, y + 3);
    Draw_KuS_Zahl(x, y, 0, value, 0);
}

void Update_KuS_Blatt_4227(void)
{
    const KuSSpalte4227& w = KuSArbeit4227;
    if (w.modus != 1 && w.modus != 2) return;
    const int x = g_x1 + 396, y = g_y1 + kBeiwertY;
    const double werte[5] = {w.kFt0, w.kFt, w.kV, w.kSt0, w.kSt};
    for (int i = 0; i < 5; ++i) Draw_KuS_Beiwert(x, y + 18 * i, werte[i]);
}

int Edit_KuS_Parameter_4227(KuSParameter4227* block, double ac, double u)
{
    KuSParameter4227 kopie;
    std::memcpy(&kopie, block, sizeof kopie);
    KuSSpalte4227& w = KuSArbeit4227;
    std::memset(&w, 0, sizeof w);

    const KuSBlatt blatt = Open_KuS_Sheet(&g_cx, &g_cy, BREITE, HOEHE, ITEMS);
    const int x1 = blatt.x1, y1 = blatt.y1;
    g_x1 = x1;
    g_y1 = y1;
    int spalte = 1;
    Get_KuS_Spalte_4227(block, ac, u, 0);

    Blatt4227 b;
    std::memset(&b, 0, sizeof b);
    const int lx = x1 + 12, mx = x1 + 180, rx = x1 + 356, oy = y1 + 34;
    Draw_Funny_Text_to_PS(lx, oy, "Lage des Bauteils", 0x11000, 0);
    static const char* const kLagen[4] = {"Im Wasser", "In feuchter Luft", "Im Freien",
                                          "In trockener Luft"};
    for (int i = 0; i < 4; ++i) b.lage[i] = Add_KuS_Radio(lx, oy + 8 + 18 * i, 157 + i, i + 1, &w.lage, kLagen[i]);
    Draw_Funny_Text_to_PS(lx, oy + 100, "Zementgüte", 0x11000, 0);
    static const char* const kZemente[3] = {"Z25, Z35L, Z45L", "Z35F, Z45F", "Z55"};
    static const int kZementCodes[3] = {177, 173, 170};
    for (int i = 0; i < 3; ++i)
        b.zement[i] = Add_KuS_Radio(lx, oy + 108 + 18 * i, kZementCodes[i], i + 1, &w.zementGruppe, kZemente[i]);

    // The ages, each field with its unit on its right.
    Draw_Funny_Text_to_PS(mx, oy, "Wirksames Betonalter", 0x11000, 0);
    Draw_Funny_Text_to_PS(mx, oy + 18, "beim Aufbringen", 0x1000, 0);
    Draw_KuS_Symbol(mx, oy + 34, "der Belastung t", "0");
    b.t0 = Add_Float_to_PS(mx + 100, oy + 22, 6, "%6.0f", 1, 179, &w.t0);
    Draw_Funny_Text_to_PS(mx + 142, oy + 34, "[Tage]", 0x1000, 0);
    b.spalten[0] = Add_KuS_Radio(mx, oy + 50, 254, 1, &spalte, "Verkehrsübergabe");
    b.spalten[1] = Add_KuS_Radio(mx, oy + 68, 256, 2, &spalte, "t \xEC");
    b.t = Add_Float_to_PS(mx + 100, oy + 58, 6, "%6.0f", 1, 180, &w.t);
    Draw_Funny_Text_to_PS(mx + 142, oy + 70, "[Tage]", 0x1000, 0);

    Draw_Funny_Text_to_PS(rx, oy, "Rechenmodus", 0x11000, 0);
    static const char* const kModi[4] = {"Gemäß DIN 4227", "Grundwerte vorgeben", "\xBE und c vorgeben",
                                         "Spannkraftverlust vorgeben"};
    static const int kModusCodes[4] = {186, 188, 190, 246};
    for (int i = 0; i < 4; ++i) b.modi[i] = Add_KuS_Radio(rx, oy + 8 + 18 * i, kModusCodes[i], i + 1, &w.modus, kModi[i]);
    b.verlust = Add_Float_to_PS(rx + 60, oy + 84, 6, "%6.2f", 1, 247, &w.verlust);
    Draw_Funny_Text_to_PS(rx + 102, oy + 96, "[%]", 0x1000, 0);
    // The labels of the coefficients that Update_KuS_Blatt_4227 draws beside them.
    for (int i = 0; i < 5; ++i) Draw_KuS_Symbol(rx, kBeiwertY + 18 * i + y1, "k", kBeiwerte[i]);

    // Basic values (left) and the results of the current column (middle).
    const int wy = y1 + 200;
    static const char* const kGrundwerte[4][3] = {
        {"d", "ef", "[cm]"}, {"\xDA", "f0", "[-]"}, {"\xBE", "s0", nullptr}, {"k", "ef", "[-]"}};
    static const char* const kGrundFormat[4] = {"%6.1f", "%6.2f", "%6.2f", "%6.2f"};
    double* const grund[4] = {&w.dEf, &w.phiF0, &w.epsS0, &w.kEf};
    int* const grundHandle[4] = {&b.dEf, &b.phiF0, &b.epsS0, &b.kEf};
    for (int i = 0; i < 4; ++i) {
        const int y = wy + 22 * i;
        Draw_KuS_Symbol(lx, y + 12, kGrundwerte[i][0], kGrundwerte[i][1]);
        *grundHandle[i] = Add_Float_to_PS(lx + 60, y, 6, kGrundFormat[i], i == 0 ? -2 : 1, 197 + i, grund[i]);
        Draw_KuS_Einheit(lx + 102, y + 12, kGrundwerte[i][2]);
    }
    Draw_Funny_Text_to_PS(mx, wy + 12, "Kriechzahl", 0x1000, 0);
    Draw_KuS_Symbol(mx + 56, wy + 12, "\xDA", "t");
    b.phiT = Add_Float_to_PS(mx + 90, wy, 6, "%6.2f", 1, 209, &w.phiT);
    Draw_KuS_Einheit(mx + 132, wy + 12, "[-]");
    Draw_Funny_Text_to_PS(mx, wy + 34, "Schwindmaß", 0x1000, 0);
    Draw_KuS_Symbol(mx + 56, wy + 34, "\xBE", "s,t");
    b.epsST = Add_Float_to_PS(mx + 90, wy + 22, 6, "%6.2f", 1, 210, &w.epsST);
    Draw_KuS_Einheit(mx + 132, wy + 34, nullptr);

    Add_KuS_Buttons(blatt, "KUS_PARA_4227");
    Calc_KuS_Spalte_4227(ac, u);
    Activate_Prop_Sheet();

    int result = -1;
    while (result < 0) {
        Aktivitaet(b);
        for (int h : {b.t0, b.t, b.dEf, b.phiF0, b.epsS0, b.kEf, b.phiT, b.epsST, b.verlust})
            Refresh_Button_of_PS(h);
        Update_KuS_Blatt_4227();
        const int vorher = spalte;
        const int code = Edit_Prop_Sheet();
        switch (code) {
        case 1:
            std::memcpy(block, &kopie, sizeof kopie);
            result = 0;
            break;
        case 3:
            Put_KuS_Spalte_4227(block, vorher - 1);
            Calc_KuS_Spalten_4227(block, ac, u);
            result = 1;
            break;
        case 246:
        case 247:
            if (w.verlust < 0.0) w.verlust = 0.0;
            Put_KuS_Spalte_4227(block, spalte - 1);
            Get_KuS_Spalte_4227(block, ac, u, spalte - 1);
            Calc_KuS_Spalte_4227(ac, u);
            break;
        case 254:
        case 256:
            if (w.anzSpalten < 1.0) {
                spalte = vorher;
                break;
            }
            Put_KuS_Spalte_4227(block, vorher - 1);
            if (spalte > static_cast<int>(w.anzSpalten)) spalte = 1;
            if (spalte < 1) spalte = static_cast<int>(w.anzSpalten);
            Get_KuS_Spalte_4227(block, ac, u, spalte - 1);
            Calc_KuS_Spalte_4227(ac, u);
            break;
        case 157: case 158: case 159: case 160: case 170: case 173: case 177: case 179:
        case 180: case 186: case 188: case 190: case 197: case 198: case 199: case 200:
        case 209: case 210:
            Calc_KuS_Spalte_4227(ac, u);
            break;
        default: break;
        }
    }
    Close_KuS_Sheet(blatt, &g_cx, &g_cy);
    return result;
}
