// The working set of the member proof-option sheets and the DIN 4227 sheet.
#include <cstring>

#include "bridge/materials/br_stab_blatt.h"
#include "bridge/materials/br_stab_optionen.h"
#include "platform/zelkwin/zelkwin.h"

StabOptionenArbeitssatz StabOptionenArbeit = {};

void Get_Nachweisoptionen(const MaterialNachweisOptionen* record)
{
    const MaterialNachweisOptionen r = *record;  // aligned copies of the packed fields
    StabOptionenArbeitssatz& w = StabOptionenArbeit;
    w.vorspanngrad = r.vorspanngrad;
    w.zulSpannungen = r.zulSpannungen;
    w.rissbreite4227 = r.rissbreite4227;
    w.bruchsicherheit = r.bruchsicherheit;
    w.hauptspannungGebrauch = r.hauptspannungGebrauch;
    w.hauptspannungBruch = r.hauptspannungBruch;
    w.schubbewehrung4227 = r.schubbewehrung4227;
    w.buegelneigung4227 = r.buegelneigung4227;
    w.reserveA = r.reserveA;
    w.betonsorte4227 = r.betonsorte4227;
    w.betonstahl4227 = r.betonstahl4227;
    w.querVorspannung = r.querVorspannung;
    w.querVorspannkraft = r.querVorspannkraft;

    w.betonstahlSorte = r.betonstahlSorte;
    w.betonSorte = r.betonSorte;
    w.kategorie = r.kategorie;
    w.dekompression = r.dekompression;
    w.rissbreite = r.rissbreite;
    w.biegungLaengskraft = r.biegungLaengskraft;
    w.schubbewehrung = r.schubbewehrung;
    w.buegelneigung = r.buegelneigung;
    w.mindestbewehrung = r.mindestbewehrung;
    w.kcArt = r.kcArt;
    w.kc = r.kc;
    w.kzt = r.kzt;
    w.robustObenUnten = r.robustheit == 1 || r.robustheit == 3;
    w.robustStege = r.robustheit == 2 || r.robustheit == 3;
    w.randStahlspannungen = r.randStahlspannungen;
    for (int i = 0; i < 3; ++i) {
        w.biegungSituationen[i] = r.biegungSituationen[i];
        w.querkraftSituationen[i] = r.querkraftSituationen[i];
    }
    w.querkraftTorsion = r.querkraftTorsion;
    w.druckstrebenneigung = r.druckstrebenneigung;
    w.hebelarmFaktor = r.hebelarmFaktor;
    w.hebelarmArt = r.hebelarmArt;
    w.nomC = r.nomC;
    w.mindestquerkraftPlatte = r.mindestquerkraftPlatte;
    w.plattenBH = r.plattenBH;
    w.ermuedung = r.ermuedung;
    w.fck = r.freierBeton.fck * 0.001;
    w.epsC2 = r.freierBeton.epsC2 * -1000.0;
    w.epsC2u = r.freierBeton.epsC2u * -1000.0;
    w.n = r.freierBeton.n;
    w.E = r.freierBeton.E * 0.001;
    w.fyk = r.freierStahl.fyk * 0.001;
    w.ftk = r.freierStahl.ftk * 0.001;
    w.epsSu = r.freierStahl.epsSu * 1000.0;
    w.Es = r.freierStahl.Es * 0.001;
    w.gevoutetBewehrung = r.gevoutetBewehrung;
}

void Put_Nachweisoptionen(MaterialNachweisOptionen* record)
{
    MaterialNachweisOptionen r = *record;
    const StabOptionenArbeitssatz& w = StabOptionenArbeit;
    r.vorspanngrad = w.vorspanngrad;
    r.zulSpannungen = w.zulSpannungen;
    r.rissbreite4227 = w.rissbreite4227;
    r.bruchsicherheit = w.bruchsicherheit;
    r.hauptspannungGebrauch = w.hauptspannungGebrauch;
    r.hauptspannungBruch = w.hauptspannungBruch;
    r.schubbewehrung4227 = w.schubbewehrung4227;
    r.buegelneigung4227 = w.buegelneigung4227;
    r.reserveA = w.reserveA;
    r.betonsorte4227 = w.betonsorte4227;
    r.betonstahl4227 = w.betonstahl4227;
    r.querVorspannung = w.querVorspannung;
    r.querVorspannkraft = w.querVorspannkraft;

    r.betonstahlSorte = w.betonstahlSorte;
    r.betonSorte = w.betonSorte;
    r.kategorie = w.kategorie;
    r.dekompression = w.dekompression;
    r.rissbreite = w.rissbreite;
    r.biegungLaengskraft = w.biegungLaengskraft;
    r.schubbewehrung = w.schubbewehrung;
    r.buegelneigung = w.buegelneigung;
    r.mindestbewehrung = w.mindestbewehrung;
    r.kcArt = w.kcArt;
    r.kc = w.kc;
    r.kzt = w.kzt;
    r.robustheit = (w.robustObenUnten ? 1 : 0) + 2 * (w.robustStege ? 1 : 0);
    r.randStahlspannungen = w.randStahlspannungen;
    for (int i = 0; i < 3; ++i) {
        r.biegungSituationen[i] = w.biegungSituationen[i];
        r.querkraftSituationen[i] = w.querkraftSituationen[i];
    }
    r.querkraftTorsion = w.querkraftTorsion;
    r.druckstrebenneigung = w.druckstrebenneigung;
    r.hebelarmFaktor = w.hebelarmFaktor;
    r.hebelarmArt = w.hebelarmArt;
    r.nomC = w.nomC;
    r.mindestquerkraftPlatte = w.mindestquerkraftPlatte;
    r.plattenBH = w.plattenBH;
    r.ermuedung = w.ermuedung;
    r.freierBeton.fck = w.fck * 1000.0;
    r.freierBeton.epsC2 = w.epsC2 * -0.001;
    r.freierBeton.epsC2u = w.epsC2u * -0.001;
    r.freierBeton.n = w.n;
    r.freierBeton.E = w.E * 1000.0;
    r.freierStahl.fyk = w.fyk * 1000.0;
    r.freierStahl.ftk = w.ftk * 1000.0;
    r.freierStahl.epsSu = w.epsSu * 0.001;
    r.freierStahl.Es = w.Es * 1000.0;
    r.gevoutetBewehrung = w.gevoutetBewehrung;
    *record = r;
}

// ---- Shared frame of both sheets ------------------------------------------------------------

int Is_Bruecken_Anwendung(void)
{
    const int nr = CurOb_Application_Number();
    return nr == 53 || nr == 67;
}

StabBlatt Place_Stab_Blatt(int* cx, int* cy, int width, int height)
{
    if (*cx < 0) {
        *cx = NPIXEL_X / 2;
        *cy = NPIXEL_Y / 2;
    }
    StabBlatt b = {*cx - width / 2, *cy - height / 2, 0, 0};
    b.x2 = b.x1 + width - 1;
    b.y2 = b.y1 + height - 1;
    Check_Prop_Sheet_Frames(&b.x1, &b.y1, &b.x2, &b.y2);
    return b;
}

StabBlatt Open_Stab_Blatt(int* cx, int* cy, int width, int height)
{
    const StabBlatt b = Place_Stab_Blatt(cx, cy, width, height);
    Define_Prop_Sheet(b.x1, b.y1, b.x2, b.y2, 1, 0,
                      Is_Bruecken_Anwendung() ? "Nachweisoptionen" : "Stabbezogene Nachweisoptionen",
                      150, 1);
    return b;
}

void Add_Stab_Buttons(const StabBlatt& b, const char* help_key)
{
    const int yb = b.y2 - 36;
    const int abbruch = Add_Single_Button_to_PS(b.x1 + 10, yb, 1, STAB_ABBRUCH, nullptr,
                                                SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS((b.x1 + b.x2) / 2 - 12, yb, 0, 0, 0, help_key);
    Add_Single_Button_to_PS(b.x2 - 56, yb, 1, STAB_OK, nullptr, SYMBOLIC_OK_RASTER, 0);
    Move_Mouse_Cursor_to_Button_of_PS(abbruch);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
}

void Close_Stab_Blatt(const StabBlatt& b, int* cx, int* cy)
{
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    *cx = (b.x1 + b.x2) / 2 + dx;
    *cy = (b.y1 + b.y2) / 2 + dy;
    Undefine_Prop_Sheet();
}

void Draw_Stab_Bereich(int x1, int y1, int x2, int y2, const char* title, const char* subtitle)
{
    Draw_Funny_Area_to_PS(6, x1, y1, x2, y2, 0);
    pxFgc(GetJUVColor(BUTTON_CI));
    pxRect(x1 + 2, y1 + 2, x2 - 2, y1 + 18);
    Draw_Funny_Text_to_PS(x1 + 6, y1 + 14, title, 0x11000, 0);
    if (subtitle) Draw_Funny_Text_to_PS(x1 + 6, y1 + 32, subtitle, 0x1000, 0);
}

int Add_Stab_JaNein(int x, int y, int code, int* value, const char* text)
{
    const int h = Add_YesNo_Button_to_PS(x, y, code, value, SYMBOLIC_YES_RASTER, SYMBOLIC_NO_RASTER);
    Add_Aligned_Connected_Text_to_Button_of_PS(h, x + 20, y + 11, text, 0x1000, BLACK_CI);
    return h;
}

int Add_Stab_Wahl(int x, int y, const void* layout, int code, int value, int* shared,
                  const char* text)
{
    const int h = Add_Alternativ_Button_to_PS(x, y, layout, code, value, shared);
    if (text) Add_Aligned_Connected_Text_to_Button_of_PS(h, x + 18, y + 11, text, 0x1000, BLACK_CI);
    return h;
}

int Add_Stab_Liste(int x, int y, int code, int width, int* chosen, const StabListenEintrag* entries,
                   int count)
{
    const int list = Add_Stringlist_to_PS(x, y, code, width, 1, chosen);
    for (int i = 0; i < count; ++i) Fill_Stringlist_of_PS(list, entries[i].colour, entries[i].text);
    Add_SingleStep_to_Stringlist(list);
    return list;
}

int Add_Stab_Zahl(int x, int y, int width, const char* fmt, int code, double* value, double lo,
                  double step, double hi)
{
    const int h = Add_Float_to_PS(x, y, width, fmt, 1, code, value);
    if (step > 0.0) Add_SingleStep_to_Float(h, lo, step, hi);
    return h;
}

// ---- DIN 4227 -------------------------------------------------------------------------------

namespace {

enum { BREITE_4227 = 616, HOEHE_4227 = 431 };
int g_cx4227 = -1, g_cy4227 = -1;

}  // namespace

int Edit_Stab_Nachweisoptionen_4227(MaterialNachweisOptionen* options)
{
    if (!options) return 0;
    Get_Nachweisoptionen(options);
    StabOptionenArbeitssatz& w = StabOptionenArbeit;
    const StabBlatt b = Open_Stab_Blatt(&g_cx4227, &g_cy4227, BREITE_4227, HOEHE_4227);
    const int x1 = b.x1, y1 = b.y1, xm = b.x1 + 308;

    Draw_Stab_Bereich(x1 + 8, y1 + 28, xm - 4, y1 + 130, "Material", nullptr);
    Draw_Funny_Text_to_PS(x1 + 16, y1 + 64, "Beton", 0x1000, 0);
    const StabListenEintrag kBeton[5] = {{MGREY_CI, "B15"}, {BLACK_CI, "B25"}, {BLACK_CI, "B35"},
                                         {BLACK_CI, "B45"}, {BLACK_CI, "B55"}};
    const int beton = Add_Stab_Liste(x1 + 110, y1 + 52, 96, 12, &w.betonsorte4227, kBeton, 5);
    Draw_Funny_Text_to_PS(x1 + 16, y1 + 94, "Betonstahl", 0x1000, 0);
    const StabListenEintrag kStahl[3] = {{BLACK_CI, "BSt 220/340"}, {BLACK_CI, "BSt 420 S"},
                                         {BLACK_CI, "BSt 500 S"}};
    Add_Stab_Liste(x1 + 110, y1 + 82, 97, 12, &w.betonstahl4227, kStahl, 3);

    Draw_Stab_Bereich(xm + 4, y1 + 28, b.x2 - 8, y1 + 200, "Nachweise der Gebrauchsfähigkeit",
                      "gemäß DIN 4227-1/A1");
    const int gx = xm + 12, gy = y1 + 70;
    Draw_Funny_Text_to_PS(gx, gy + 10, "Vorspanngrad", 0x1000, 0);
    const StabListenEintrag kGrad[2] = {{BLACK_CI, "beschränkt     "}, {BLACK_CI, "voll           "}};
    Add_Stab_Liste(gx + 110, gy - 2, 397, 15, &w.vorspanngrad, kGrad, 2);
    const int quer = Add_Stab_Wahl(gx, gy + 22, CHBOX_BUTTON_LAYOUT, 401, 1, &w.querVorspannung,
                                   "Kraft aus Quervorspannung");
    Change_Activity_PS(quer, -1);
    const int kraft = Add_Float_to_PS(gx + 180, gy + 20, 8, "%8.2f", 1, 399, &w.querVorspannkraft);
    Draw_Funny_Text_to_PS(gx + 240, gy + 32, "KN/m", 0x1000, 0);
    Add_Stab_JaNein(gx, gy + 48, 8, &w.zulSpannungen, "zulässige Stahl- und Betonsp.");
    Add_Stab_JaNein(gx, gy + 70, 14, &w.rissbreite4227, "Rissbreitenbeschränkung");

    Draw_Stab_Bereich(x1 + 8, y1 + 138, xm - 4, y1 + 200, "Nachweise der Tragfähigkeit", nullptr);
    Add_Stab_JaNein(x1 + 16, y1 + 166, 17, &w.bruchsicherheit, "Bruchsicherheit");

    Draw_Stab_Bereich(x1 + 8, y1 + 208, xm - 4, y1 + 340, "Nachweise der Hauptspannungen",
                      "und der Schubdeckung");
    Add_Stab_JaNein(x1 + 16, y1 + 250, 21, &w.hauptspannungGebrauch, "Im Gebrauchszustand");
    Add_Stab_JaNein(x1 + 16, y1 + 272, 23, &w.hauptspannungBruch, "Im rechnerischen Bruchzustand");
    Add_Stab_JaNein(x1 + 16, y1 + 294, 25, &w.schubbewehrung4227, "Schubbewehrung aus Querkr.");
    Draw_Funny_Text_to_PS(x1 + 36, y1 + 320, "+ Torsion", 0x1000, 0);

    Draw_Stab_Bereich(xm + 4, y1 + 208, b.x2 - 8, y1 + 340, "Schubbewehrung", nullptr);
    Draw_Funny_Text_to_PS(xm + 12, y1 + 250, "Neigung der Schubbügel", 0x1000, 0);
    Add_Stab_Zahl(xm + 160, y1 + 238, 3, "%2.0f", 58, &w.buegelneigung4227, 30.0, 5.0, 90.0);
    Draw_Funny_Text_to_PS(xm + 190, y1 + 250, "°", 0x1000, 0);

    Add_Stab_Buttons(b, "DIN_STAB_OPTIONS_4227");
    Activate_Prop_Sheet();

    int result = -1;
    while (result < 0) {
        Change_Activity_PS(kraft, w.querVorspannung ? 1 : -1);
        switch (Edit_Prop_Sheet()) {
        case 96:
            if (w.betonsorte4227 == 0) {
                w.betonsorte4227 = 1;
                Change_Activity_PS(beton, 1);
            }
            break;
        case STAB_ABBRUCH:
            result = 0;
            break;
        case STAB_OK:
            Put_Nachweisoptionen(options);
            result = 1;
            break;
        default:
            break;
        }
    }
    Close_Stab_Blatt(b, &g_cx4227, &g_cy4227);
    return result;
}
