// The section name sheet, the section lists of the library and member sheets, the hot spots of
// the reinforcement picture and the tendon callback used when none is installed.
#include <cstdio>
#include <cstring>

#include "bridge/sections/br_dat01.h"
#include "bridge/sections/br_quer_edit.h"
#include "juvlib/juv_heap.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

struct Blattmitte {
    int x = 0, y = 0;
    bool gesetzt = false;
};
Blattmitte NamensBlatt;

void Set_Activity(int id, int activity)
{
    if (id >= QE_FELD_ERSTES && id <= QE_FELD_LETZTES) {
        const int h = QuerschnittEditor.felder[id - QE_FELD_ERSTES];
        if (h) Change_Activity_PS(h, activity);
    }
}

void Set_Activity_Range(int first, int last, int activity)
{
    for (int id = first; id <= last; ++id) Set_Activity(id, activity);
}

}  // namespace

int Edit_Querschnitt_Name(const char* title, char* name)
{
    if (!NamensBlatt.gesetzt) {
        NamensBlatt.x = NPIXEL_X / 2;
        NamensBlatt.y = NPIXEL_Y / 2;
        NamensBlatt.gesetzt = true;
    }
    int x1 = NamensBlatt.x - 125, y1 = NamensBlatt.y - 84;
    int x2 = NamensBlatt.x + 125, y2 = NamensBlatt.y + 84;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    NamensBlatt.x = (x1 + x2) / 2;
    NamensBlatt.y = (y1 + y2) / 2;
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, title, 640, 1);
    Draw_Funny_Area_to_PS(2, x1 + 8, y1 + 40, x1 + 243, y1 + 128, 0);
    pxFgc(BUTTON_CI);
    pxRect(x1 + 9, y1 + 41, x1 + 241, y1 + 63);
    Draw_Funny_Text_to_PS(x1 + 44, y1 + 56, "Name", 4096, 2);
    char feld[21];
    std::snprintf(feld, sizeof feld, "%-20.20s", name);
    Add_Text_to_PS(x1 + 37, y1 + 85, 20, 1, feld);
    Add_Single_Button_to_PS(x1 + 10, y1 + 140, 0, 2, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x1 + 112, y1 + 140, 0, 0, 0, "QUER_INPUT_FB");
    const int ok = Add_Single_Button_to_PS(x1 + 214, y1 + 140, 0, 4, nullptr, SYMBOLIC_OK_RASTER, 0);
    Move_Mouse_Cursor_to_Button_of_PS(ok);
    Activate_Prop_Sheet();
    int rc = -1;
    while (rc < 0) {
        const int code = Edit_Prop_Sheet();
        if (code == 2) rc = 0;
        if (code == 4) {
            // The field's 20 characters with their trailing blanks.
            std::snprintf(name, 21, "%-20.20s", feld);
            rc = 1;
        }
    }
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    NamensBlatt.x += dx;
    NamensBlatt.y += dy;
    Undefine_Prop_Sheet();
    return rc;
}

int Fill_Querschnitt_Liste(int type, int id, int* index, int* row)
{
    QuerschnittEditorZustand& e = QuerschnittEditor;
    *row = 0;
    e.listenAnzahl = 0;
    Truncate_Stringlist_of_PS(e.liste, 0, e.arbeitsAnzahl);
    index[0] = -1;
    for (int i = 0; i < e.arbeitsAnzahl; ++i) {
        const BrueckenQuerschnitt& q = e.arbeitskopie[i];
        index[e.listenAnzahl] = -1;
        const int state = Get_Querschnitt_State(type, &q, id);
        if (state == 0 || state == 4) continue;
        if (state == 2) *row = e.listenAnzahl;
        Fill_Stringlist_of_PS(e.liste, state == 1 || state == 2 ? BLACK_CI : MGREY_CI, q.name);
        index[e.listenAnzahl++] = i;
        index[e.listenAnzahl] = -1;
    }
    Change_Activity_PS(e.liste, 1);
    return 0;
}

int* Fill_Stab_Querschnitt_Liste(int type, int id, int list, int* count, int* index, int* row)
{
    Truncate_Stringlist_of_PS(list, 0, BrueckenQuerschnittAnzahl);
    *count = 0;
    *row = -1;
    int* neu = static_cast<int*>(JUV_REALLOC(index, (BrueckenQuerschnittAnzahl + 1) * sizeof(int)));
    if (!neu) {
        Show_Memory_Error(303);
        return nullptr;
    }
    neu[0] = -1;
    for (int i = 0; i < BrueckenQuerschnittAnzahl; ++i) {
        const BrueckenQuerschnitt& q = BrueckenQuerschnitte[i];
        const int state = Get_Querschnitt_State(type, &q, id);
        if (state == 0 || state == 5) continue;
        if (state == 2) *row = *count;
        const int farbe = state == 3 ? MGREY_CI : state == 4 ? RED_CI : BLACK_CI;
        Fill_Stringlist_of_PS(list, farbe, q.name);
        neu[(*count)++] = i;
        neu[*count] = -1;
    }
    if (*row < 0) *row = *count - 1;
    return neu;
}

void Activate_Bewehrung_Bereiche(int type, int view)
{
    Set_Activity(399, 1);
    if (type == QUERSCHNITT_HOHLKASTEN) {
        const int rechts = view < 3 ? 1 : -1;
        Set_Activity(624, rechts);
        Set_Activity_Range(410, 419, rechts);
        Set_Activity_Range(421, 427, rechts);
        Set_Activity(623, -rechts);
        Set_Activity_Range(400, 409, -rechts);
        Set_Activity_Range(428, 434, -rechts);
        return;
    }
    if (type < 0 || type > QUERSCHNITT_KREISRING) return;
    Set_Activity_Range(400, 404, 1);
    if (type != QUERSCHNITT_KREISRING) Set_Activity(405, 1);
    if (type == QUERSCHNITT_PLATTENBALKEN || type == QUERSCHNITT_DOPPELT)
        Set_Activity_Range(406, 413, 1);
    if (type == QUERSCHNITT_DOPPELT) Set_Activity_Range(414, 417, 1);
}

int Keine_Spannglied_Eingabe(BrueckenQuerschnitt*) { return 0; }
