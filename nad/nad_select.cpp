// The annex selection sheet "Nationale Anwendungsdokumente" with its list and flags, the start of
// the annex editor tool, and the drawing of the annex flags.
#include "nad/nad_select.h"

#include <cstring>

#include "juvlib/juv_heap.h"
#include "platform/msvcrt/msvcrt.h"
#include "nad/nad_registry.h"
#include "nad/nad_util.h"
#include "itools/view_area.h"
#include "itools/view_click.h"
#include "itools/view_items.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

int MitteX = -1, MitteY = -1;
// Row clicked last (index + 1), consumed by the next drawing of the list.
int Geklickt = 0;
int Farben = 0, Hell = 0, Eingebaut = 0;

enum { NAME_BREITE = 180 };

// The name cut with "..." until it is at most 180 pixels wide in the list font.
const char* Shown_Name(const char* name) {
    static char shown[NAD_PFAD_LAENGE];
    crt_snprintf(shown, sizeof shown - 4, "%s", name);
    int n = static_cast<int>(std::strlen(shown));
    const bool cut = View_Text_Width(shown, 0x1000) > NAME_BREITE;
    while (cut && n > 0) {
        shown[--n] = '\0';
        std::strcat(shown, "...");
        if (View_Text_Width(shown, 0x1000) <= NAME_BREITE) break;
        shown[n] = '\0';
    }
    return shown;
}

// Starts the annex editor tool with the active name and waits for it.
void Start_Ankorix(void) {
    const char* exec = JUVGetEnv("EXEC");
    if (!exec || !*exec) {
        PrintMessage("Das Programm Ankorix kann nicht gestartet werden:\nEXEC ist unbekannt.");
        return;
    }
    char path[NAD_PFAD_LAENGE];
    if (crt_snprintf(path, sizeof path, "%s/Ankorix", exec) >= static_cast<int>(sizeof path)) return;
    const char* const argv[] = {path, Get_Active_NAD_Name(), nullptr};
    JUVSpawnv(JUV_SPAWN_WAIT, path, argv);
}

}  // namespace

void Draw_NAD_List(int area) {
    NadListe& l = NadListeAktiv;
    if (Geklickt > 0 && Geklickt <= l.anzahl) Set_Active_NAD_Name(l.name[Geklickt - 1]);
    Geklickt = 0;
    Clear_Scrollable_View_Area(area);
    const char* active = Get_Active_NAD_Name();
    int target = 0;
    for (int i = 0; i < l.anzahl; ++i) {
        const int y = 5 + 25 * i;
        if (active && std::strcmp(l.name[i], active) == 0) {
            Add_View_Rectangle(area, 2, y - 1, 240, y + 23, Hell);
            Add_View_Line(area, 2, y - 1, 240, y - 1, BLACK_CI);
            Add_View_Line(area, 2, y + 23, 240, y + 23, BLACK_CI);
            Add_View_Line(area, 2, y - 1, 2, y + 23, BLACK_CI);
            Add_View_Line(area, 240, y - 1, 240, y + 23, BLACK_CI);
            target = y + 25;
        }
        Add_View_Callback_Area(area, 5, y + 2, 220, y + 27, &l.code[i], Draw_NAD_Flag);
        Add_View_Text(area, 37, y + 14, Shown_Name(l.name[i]), 0x11000, i < 2 ? Eingebaut : BLACK_CI, 0);
        Add_View_Button_Area(area, 2, y - 1, 220, y + 23, i + 1, &Geklickt);
    }
    Scroll_View_Area_To_Rect(area, 0, target - 35, 100, target + 35);
    Update_Scrollable_View_Area(area);
}

int Select_NAD(void) {
    Build_NAD_List();
    char* saved = JUV_STRDUP(Get_Active_NAD_Name());
    if (!Farben) {
        Hell = Nearest_RGB_Color(255, 255, 255);
        Eingebaut = Nearest_RGB_Color(0, 100, 150);
        Farben = 1;
    }
    if (MitteX < 0) {
        MitteX = NPIXEL_X / 2;
        MitteY = NPIXEL_Y / 2;
    }
    const int buffer = pxBuff(-1);
    int x1 = MitteX - 145, y1 = MitteY - 145, x2 = MitteX + 145, y2 = MitteY + 144;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Nationale Anwendungsdokumente", 20, 1);
    const int abbruch = Add_Single_Button_to_PS(x1 + 16, y1 + 261, 1, 3, nullptr, SYMBOLIC_BREAK_RASTER, 1);
    Add_Help_to_PS(x1 + 133, y1 + 261, 0, 0, 0, "NAD_SELECTION_SHEET");
    Add_Single_Button_to_PS(x1 + 250, y1 + 261, 1, 2, nullptr, SYMBOLIC_OK_RASTER, 1);
    Add_Single_Button_to_PS(x1 + 237, y1 + 113, 1, 4, nullptr, SYMBOLIC_MORE_RASTER, 0);
    Set_Escape_Area_to_MouseMoveEvent(Add_Escape_Area_to_PS(x1 + 12, y1 + 35, x1 + 275, y1 + 50, 4));
    const int leiste = Create_Scrollable_View_Area(x1 + 12, y1 + 35, x1 + 275, y1 + 50, 0, 0);
    Set_View_Area_Background(leiste, GetJUVColor(-1));
    Set_View_Area_Frame(leiste, 0);
    Add_Escape_Area_to_PS(x1 + 12, y1 + 60, x1 + 260, y2 - 37, 1);
    const int liste = Create_Scrollable_View_Area(x1 + 12, y1 + 60, x1 + 275, y2 - 37, 0, 1);
    int pressed = 0, nie = 0;
    const int grau = Nearest_RGB_Color(212, 208, 200);
    Add_View_Text(leiste, 3, 13, "Auswahl:", 0x1000, BLACK_CI, 0);
    Add_View_Text_Button(leiste, 206, 6, 42, 8, "NAD\\Buttons.bmp", 577, grau, 18, nullptr, 1,
                         &pressed, &nie);
    Add_View_Text_Button(leiste, 251, 7, 9, 7, "NAD\\Buttons.bmp", 587, grau, 18,
                         "Anwendungs-\ndokumente\nbearbeiten", 1, &pressed, nullptr);
    Draw_NAD_List(liste);
    Move_Mouse_Cursor_to_Button_of_PS(abbruch);
    Activate_Prop_Sheet();
    pxBuff(buffer);
    Update_Scrollable_View_Area(leiste);
    Update_Scrollable_View_Area(liste);
    int event = 0;
    for (;;) {
        event = Edit_Prop_Sheet();
        if (event == 2 || event == 3) break;
        if (event == 1 && Handle_Scrollable_View_Area_Click(liste)) Draw_NAD_List(liste);
        if (event == 4 && Handle_Scrollable_View_Area_Click(leiste) && pressed) {
            Start_Ankorix();
            Build_NAD_List();
            Draw_NAD_List(liste);
            pressed = 0;
        }
    }
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    MitteX += dx;
    MitteY += dy;
    Delete_Scrollable_View_Area(leiste);
    Delete_Scrollable_View_Area(liste);
    Undefine_Prop_Sheet();
    int result = 0;
    if (event == 2)
        result = Prepare_Active_NAD();
    else
        Set_Active_NAD_Name(saved);
    JUV_FREE(saved);
    return result;
}

void Draw_NAD_Flag(int x1, int y1, int, int, void* code) {
    if (!code) return;
    char path[NAD_PFAD_LAENGE];
    if (!Build_NAD_Path("DATA", "NAD/EuroFlags.bmp", path, sizeof path)) return;
    const int c = *static_cast<const int32_t*>(code);
    pxDrawPartialTransparentDIB(path, 0, 19 * c, 25, 19 * c + 18, x1, y1, x1 + 24, y1 + 18, 201,
                                -1, 255, 251, 240);
}

void Draw_Active_NAD_Flag(int x, int y) {
    int32_t code = Get_Active_NAD_Code();
    Draw_NAD_Flag(x, y, x + 24, y + 18, &code);
}

void Draw_NAD_Flag_Clipped(int x1, int y1, int x2, int y2, int mode, int code) {
    const int top = code >= 20 ? 323 : 19 * code;
    pxDrawPartialTransparentDIB("NAD\\EuroFlags.bmp", 0, top, 25, top + 18, x1, y1, x2, y2, mode,
                                -1, 255, 251, 240);
}
