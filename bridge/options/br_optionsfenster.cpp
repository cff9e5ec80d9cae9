// Drawing routines and the common frame of the option and factor windows (captions, option
// buttons, framed buttons, double lines, fields, button row, the run loop), and "RELAXATION".
#include "bridge/options/br_optionsfenster.h"

#include <cfloat>
#include <cmath>
#include <cstdarg>

#include "bridge/options/br_global.h"
#include "platform/msvcrt/msvcrt.h"
#include "itools/tool_progress.h"
#include "itools/view_area.h"
#include "itools/view_click.h"
#include "itools/view_items.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

FensterMitte g_relaxation = {-1, -1};

const char* const kRelaxation[4] = {"keine Relaxation berücksichtigen", "FB 102, 1. Auflage",
                                    "mit normaler Relaxation", "mit sehr niedriger Relaxation"};

// Label position of a button of width w: centred on the measured label.
int Label_X(int x, int w, const char* label, int font)
{
    const int h = Get_Button_Text_Width(label, font) - 3;
    return x + (w - h - 3) / 2 - 1;
}

}  // namespace

void Get_Fenster_Mitte_Rahmen(FensterMitte* m, int left, int right, int up, int down, int* x1,
                              int* y1, int* x2, int* y2)
{
    if (m->x < 0) {
        m->x = NPIXEL_X / 2;
        m->y = NPIXEL_Y / 2;
    }
    *x1 = m->x - left, *y1 = m->y - up, *x2 = m->x + right, *y2 = m->y + down;
    Check_Prop_Sheet_Frames(x1, y1, x2, y2);
    m->x = *x1 + left;
    m->y = *y1 + up;
}

void Keep_Fenster_Mitte(FensterMitte* m)
{
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    m->x += dx;
    m->y += dy;
}

int Get_Button_Text_Width(const char* text, int font)
{
    return Get_Text_Width_In_Font(text, font & 0xEFFFF) + 3;
}

void Draw_Caption_Underlined(int area, int x, int y, int font, int colour, int underline,
                             const char* format, ...)
{
    char text[256];
    va_list ap;
    va_start(ap, format);
    crt_vsnprintf(text, sizeof text, format ? format : "", ap);
    va_end(ap);
    Add_View_Text(area, x, y, text, font, colour, 0);
    const int e = x + Get_Button_Text_Width(text, font);
    if (underline == 1 || underline == 2) Add_View_Line(area, x, y + 5, e, y + 5, colour);
    if (underline == 2) Add_View_Line(area, x, y + 6, e, y + 6, colour);
}

void Draw_Button300(int area, int x, int y, int width, const char* label, int font, int colour,
                    int enabled, int identity, int* selection)
{
    int label_colour = Nearest_RGB_Color(170, 170, 170);
    int edge = Nearest_RGB_Color(206, 206, 206);
    const int corner = Nearest_RGB_Color(240, 247, 240);
    const char* bitmap = "Button300i.bmp";
    if (enabled == 1) {
        edge = Nearest_RGB_Color(176, 176, 176);
        Add_View_Button_Area(area, x, y - 13, x + width, y + 6, identity, selection);
        Set_View_Button_Area_State(area, 18);
        label_colour = colour;
        bitmap = "Button300.bmp";
    }
    Add_View_Bitmap(area, bitmap, x, y - 13, x + width, y + 6, Nearest_RGB_Color(255, 255, 255));
    if (width < 300) {
        Add_View_Line(area, x + width, y - 13, x + width, y + 5, edge);
        Add_View_Line(area, x + width, y + 5, x + width, y + 5, corner);
    }
    Add_View_Text(area, Label_X(x, width, label, font), y, label, font, label_colour, 0);
}

void Draw_Double_Line(int area, int x, int y, int length, int colour)
{
    Add_View_Line(area, x, y, x + length, y, colour);
    Add_View_Line(area, x, y + 1, x + length, y + 1, colour);
}

void Draw_Framed_Button(int area, int x, int y, int width, int fill, int fill_disabled,
                        const char* label, int font, int frame, int enabled, int identity,
                        int* selection)
{
    if (fill < 0) fill = Nearest_RGB_Color(212, 210, 204);
    if (fill_disabled < 0) fill_disabled = Nearest_RGB_Color(230, 228, 222);
    const int w = width;
    int line = frame, text = frame;
    if (enabled == 1) {
        Add_View_Button_Area(area, x, y - 13, x + w, y + 6, identity, selection);
        Set_View_Button_Area_State(area, 18);
        Add_View_Rectangle(area, x, y - 13, x + w, y + 6, fill);
    } else {
        Add_View_Rectangle(area, x, y - 13, x + w, y + 6, fill_disabled);
        line = Nearest_RGB_Color(188, 186, 180);
        text = Nearest_RGB_Color(170, 170, 170);
    }
    Add_View_Line(area, x + w, y - 13, x + w, y + 6, line);
    Add_View_Line(area, x, y - 13, x, y + 6, line);
    Add_View_Line(area, x, y - 13, x + w, y - 13, line);
    Add_View_Line(area, x, y + 6, x + w, y + 6, line);
    const int white = Nearest_RGB_Color(255, 255, 255);
    Add_View_Line(area, x + w - 1, y - 12, x + w - 1, y + 5, white);
    Add_View_Line(area, x + 1, y - 12, x + 1, y + 5, white);
    Add_View_Line(area, x + 1, y - 12, x + w - 1, y - 12, white);
    Add_View_Line(area, x + 1, y + 5, x + w - 1, y + 5, white);
    Add_View_Text(area, Label_X(x, w, label, font), y, label, font, text, 0);
}

void Edit_Relaxationsansatz(void)
{
    int x1, y1, x2, y2;
    Get_Fenster_Mitte_Rahmen(&g_relaxation, 150, 149, 117, 117, &x1, &y1, &x2, &y2);
    const int buffer = pxBuff(-1);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "RELAXATION", 11, 1);
    Add_Single_Button_to_PS(x1 + 14, y2 - 29, 1, 9, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    const int hilfe =
        Add_Help_to_PS((x1 + x2) / 2 - 10, y2 - 29, 1, 0, 0, "SPANNSTAHLRELAXATION_FB");
    Add_Single_Button_to_PS(x2 - 40, y2 - 29, 1, 8, nullptr, SYMBOLIC_OK_RASTER, 0);
    Set_Escape_Area_to_MouseMoveEvent(Add_Escape_Area_to_PS(x1 + 10, y1 + 42, x2 - 30, y2 - 45, 1));
    const int area = Create_Scrollable_View_Area(x1 + 10, y1 + 42, x2 - 10, y2 - 45, 0, 1);
    int wahl = Globaleinstellungen.relaxationsAnsatz;
    int freigabe = 1;
    Draw_Caption_Underlined(area, 15, 23, 0x11000, BLACK_CI, 2, "%s", "Relaxationsparameter");
    for (int i = 0; i < 4; ++i)
        Add_View_Radio_Button(area, 45, 48 + 25 * i, kRelaxation[i], 0x1000, BLACK_CI, i + 1,
                              &wahl, &freigabe);
    Move_Mouse_Cursor_to_Button_of_PS(hilfe);
    Activate_Prop_Sheet();
    pxBuff(buffer);
    Update_Scrollable_View_Area(area);
    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == 8 || code == 9) break;
        if (code == 1 && Handle_Scrollable_View_Area_Click(area)) Update_Scrollable_View_Area(area);
    }
    Keep_Fenster_Mitte(&g_relaxation);
    Delete_Scrollable_View_Area(area);
    Undefine_Prop_Sheet();
    Globaleinstellungen.relaxationsAnsatz = wahl;
}

void Open_Options_Fenster(OptionsFenster* f, FensterMitte* m, int w, int h, const char* title,
                          int style)
{
    Get_Fenster_Mitte_Rahmen(m, w / 2, w - w / 2 - 1, h / 2, h - h / 2 - 1, &f->x1, &f->y1,
                             &f->x2, &f->y2);
    f->puffer = pxBuff(-1);
    Define_Prop_Sheet(f->x1, f->y1, f->x2, f->y2, 1, 1, title, style, 1);
}

void Draw_Options_Tabelle(const OptionsFenster* f, int y2, int band)
{
    Draw_Funny_Area_to_PS(6, f->x1 + 7, f->y1 + 39, f->x2 - 7, f->y1 + y2, 0);
    if (band > 0) {
        pxFgc(GetJUVColor(BUTTON_CI));
        pxRect(f->x1 + 8, f->y1 + 40, f->x2 - 9, f->y1 + band);
    }
}

void Draw_Options_Text(const OptionsFenster* f, int x, int y, const char* text, int style)
{
    Draw_Funny_Text_to_PS(f->x1 + x, f->y1 + y, text, style, 2);
}

void Draw_Options_Text_Index(const OptionsFenster* f, int x, int y, const char* text,
                             const char* index, int style)
{
    Draw_Options_Text(f, x, y, text, style);
    if (index) Draw_Options_Text(f, x + Get_Button_Text_Width(text, style) - 2, y + 3, index, 4098);
}

int Add_Options_Feld(OptionsFenster* f, int x, int y, int width, const char* format, double* wert,
                     double standard, int id, bool farbig)
{
    const int h = Add_Float_to_PS(f->x1 + x, f->y1 + y, width, format, 1, id, wert);
    f->felder.push_back(OptionsFeld{h, wert, standard, farbig});
    return h;
}

void Add_Standard_Knopf(const OptionsFenster* f, int x, int y, int id, const char* comment)
{
    const int b = Add_Single_Button_to_PS(f->x1 + x, f->y1 + y, 1, id, "Standardwerte", nullptr, 0);
    Change_Action_State_PS(b, 0);
    Set_TextStyle_of_Button_PS(b, 1, 0, GetJUVColor(-7), GetJUVColor(-5));
    Set_Comment_to_Button_PS(b, comment);
}

void Add_Options_Knoepfe(OptionsFenster* f, int y, int cancel, int ok, int ok_x, const char* help)
{
    f->abbruch = Add_Single_Button_to_PS(f->x1 + 11, f->y1 + y, 1, cancel, nullptr,
                                         SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(f->x1 + 67, f->y1 + y, 1, 0, 0, help);
    Add_Single_Button_to_PS(ok_x < 0 ? f->x2 - 40 : f->x1 + ok_x, f->y1 + y, 1, ok, nullptr,
                            SYMBOLIC_OK_RASTER, 0);
}

void Refresh_Options_Felder(const OptionsFenster* f)
{
    for (const OptionsFeld& feld : f->felder) Refresh_Button_of_PS(feld.handle);
}

int Run_Options_Fenster(OptionsFenster* f, FensterMitte* m, const std::function<int(int)>& handle)
{
    Move_Mouse_Cursor_to_Button_of_PS(f->abbruch);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    Activate_Prop_Sheet();
    pxBuff(f->puffer);
    const int gruen = Nearest_Color_Index(171, 255, 171);
    int ergebnis = -1;
    while (ergebnis < 0) {
        for (const OptionsFeld& feld : f->felder) {
            if (!feld.farbig) continue;
            Set_Float_Button_Color(feld.handle,
                                   Is_Faktor_Abweichend(*feld.wert, feld.standard) ? gruen : -8);
            Change_Activity_PS(feld.handle, 1);
        }
        ergebnis = handle(Edit_Prop_Sheet());
    }
    Keep_Fenster_Mitte(m);
    Undefine_Prop_Sheet();
    return ergebnis;
}

bool Is_Faktor_Abweichend(double value, double standard)
{
    // The difference of two typed decimals carries their rounding: a few units of the last
    // place of the larger value are allowed for.
    const double d = std::fabs(value - standard);
    const double rundung = 4.0 * DBL_EPSILON * std::fmax(std::fabs(value), std::fabs(standard));
    return d + rundung >= 0.00001;
}
