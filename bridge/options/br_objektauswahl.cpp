// The object lists of the proofs and the window "Auswahl der %s".
#include "bridge/options/br_objektauswahl.h"

#include <cstdlib>
#include <cstring>

#include "platform/msvcrt/msvcrt.h"
#include "nachweise/proof_editor/nchw_baum.h"
#include "nachweise/proof_editor/nchw_objektliste.h"
#include "itools/tool_progress.h"
#include "juvlib/txt_readers.h"
#include "platform/zelkwin/zelkwin.h"

NachweisObjektListenSatz NachweisObjektListen = {};

namespace {

enum { BREITE = 606, HOEHE = 429, ZEILEN = 20, ZIEHEN = 8 };
enum { OK = 1, ABBRUCH = 2, ALLE = 3, KEINE = 4, INVERT = 5, LISTE = 6 };

bool Gueltig(int kind) { return kind >= 0 && kind < NACHWEIS_OBJEKT_ARTEN; }

int Anzahl(int kind)
{
    const NachweisObjektListenSatz& l = NachweisObjektListen;
    return Gueltig(kind) && l.objekte[kind] ? l.anzahl[kind] : 0;
}

void Setze_Haken(int kind, int mode)  // 1 all, 0 none, -1 invert
{
    NachweisObjektEintrag* e = NachweisObjektListen.objekte[kind];
    for (int i = 0; i < Anzahl(kind); ++i) e[i].ausgewaehlt = mode < 0 ? !e[i].ausgewaehlt : mode;
}

// Clears the ticks of the kind and ticks the first entry of every number in the list.
void Hake_Liste_An(int kind, const int32_t* list)
{
    Setze_Haken(kind, 0);
    if (!list) return;
    NachweisObjektEintrag* e = NachweisObjektListen.objekte[kind];
    for (int32_t j = 0; j < list[0]; ++j)
        for (int i = 0; i < Anzahl(kind); ++i)
            if (e[i].nummer == list[j + 1]) {
                e[i].ausgewaehlt = 1;
                break;
            }
}

// A new list of the ticked numbers in entry order; null when none is ticked.
int32_t* Angehakte_Liste(int kind)
{
    const NachweisObjektEintrag* e = NachweisObjektListen.objekte[kind];
    int32_t n = 0;
    for (int i = 0; i < Anzahl(kind); ++i) n += e[i].ausgewaehlt ? 1 : 0;
    if (n == 0) return nullptr;
    int32_t* list = static_cast<int32_t*>(std::malloc((static_cast<size_t>(n) + 1) * sizeof(int32_t)));
    if (!list) return nullptr;
    list[0] = n;
    for (int i = 0, k = 1; i < Anzahl(kind); ++i)
        if (e[i].ausgewaehlt) list[k++] = e[i].nummer;
    return list;
}

void Farben(void)
{
    NachweisObjektListenSatz& l = NachweisObjektListen;
    if (l.farbenGeholt) return;
    l.hintergrund = Nearest_Color_Index(255, 251, 240);
    l.grau = Nearest_Color_Index(144, 144, 144);
    l.hellgruen = Nearest_Color_Index(160, 224, 128);
    l.warnfarben = Init_Warning_Colors();
    l.graufarbe = Init_Grey_Color();
    l.farbenGeholt = 1;
}

// The list within the rectangle, toggling what the rectangle (x1, y1)-(x2, y2) meets.
void Zeichne_Liste(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2)
{
    int v1, v2, v3, v4;
    pxQVwp(&v1, &v2, &v3, &v4);
    pxView(left, top, right, bottom);
    Draw_Objekt_Auswahl_List(left - NachweisObjektListen.scrollX, top, x1, y1, x2, y2);
    pxView(v1, v2, v3, v4);
}

void Male_Bereich(int, int sx, int, int left, int top, int right, int bottom, void*)
{
    Farben();
    int v1, v2, v3, v4;
    pxQVwp(&v1, &v2, &v3, &v4);
    pxView(left, top, right, bottom);
    pxFgc(NachweisObjektListen.hintergrund);
    pxRect(left, top, right, bottom);
    Draw_Objekt_Auswahl_List(left - sx, top, -1, -1, -1, -1);
    pxView(v1, v2, v3, v4);
    NachweisObjektListen.scrollX = sx;
}

// A press in the list: a click toggles the entry under it, a drag of more than 8 pixels toggles
// every entry inside the rubber band.
void Klick_in_Liste(int left, int top, int right, int bottom)
{
    const int x = M_XPOS, y = M_YPOS;
    int x2 = x, y2 = y;
    bool zieht = false;
    JUVMessage msg;
    InitJUVMessage(&msg);
    while (M_LEFT) {
        GetJUVMessage(33, &msg);
        if (msg.word[0] == ZW_MSG_LEAVE || msg.word[0] == ZW_MSG_NONE) break;
        if (std::abs(M_XPOS - x) > ZIEHEN || std::abs(M_YPOS - y) > ZIEHEN) {
            zieht = true;
            break;
        }
    }
    if (zieht) {
        x2 = M_XPOS;
        y2 = M_YPOS;
        Pop_Mouse_Move_Restriction(left, top, right, bottom);
        Drag_Rubber_Rectangle(x, y, &x2, &y2);
        Push_Mouse_Move_Restriction();
    }
    const int cx1 = x < x2 ? x : x2, cx2 = x < x2 ? x2 : x;
    const int cy1 = y < y2 ? y : y2, cy2 = y < y2 ? y2 : y;
    Farben();
    Zeichne_Liste(left, top, right, bottom, cx1, cy1, cx2, cy2);
}

}  // namespace

void Init_Objekt_Liste(int kind, int n)
{
    if (!Gueltig(kind)) return;
    NachweisObjektListenSatz& l = NachweisObjektListen;
    std::free(l.objekte[kind]);
    l.objekte[kind] = nullptr;
    l.kapazitaet[kind] = 0;
    if (n > 0) {
        l.objekte[kind] = static_cast<NachweisObjektEintrag*>(
            std::calloc(static_cast<size_t>(n), sizeof(NachweisObjektEintrag)));
        if (l.objekte[kind]) l.kapazitaet[kind] = n;
    }
    l.anzahl[kind] = 0;
    l.breitesterText[kind] = 0;
}

void Add_Objekt_to_Liste(int kind, int number, const char* name)
{
    if (!Gueltig(kind)) return;
    NachweisObjektListenSatz& l = NachweisObjektListen;
    if (!l.objekte[kind] || l.anzahl[kind] >= l.kapazitaet[kind]) return;
    NachweisObjektEintrag& e = l.objekte[kind][l.anzahl[kind]++];
    e.nummer = number;
    e.ausgewaehlt = 0;
    crt_snprintf(e.text, sizeof e.text, "%d: %s", number, Get_Trimmed_Copy(name ? name : ""));
    Pop_RFont(4096);
    const int w = Get_Text_Width(e.text);
    Push_RFont();
    if (w > l.breitesterText[kind]) l.breitesterText[kind] = w;
}

int Is_Selectable_Object(int number, int kind)
{
    const NachweisObjektEintrag* e = Gueltig(kind) ? NachweisObjektListen.objekte[kind] : nullptr;
    for (int i = 0; i < Anzahl(kind); ++i)
        if (e[i].nummer == number) return 1;
    return 0;
}

int32_t* Apply_Object_Selection(int32_t* list, int kind)
{
    if (!Gueltig(kind)) return nullptr;
    NachweisObjektListen.art = kind;
    Hake_Liste_An(kind, list);
    std::free(list);
    return Angehakte_Liste(kind);
}

int32_t* Select_Nachweis_Objects(int kind, const char* title, int32_t* current)
{
    NachweisObjektListenSatz& l = NachweisObjektListen;
    if (!l.mitteGesetzt) {
        l.mitteX = NPIXEL_X / 2;
        l.mitteY = NPIXEL_Y / 2;
        l.mitteGesetzt = 1;
    }
    if (Anzahl(kind) == 0) {
        Init_Message();
        Fill_Message("Es existieren aktuell keine");
        Fill_Message("Nachweisobjekte vom Typ");
        Fill_Message(title ? title : "");
        Draw_Message();
        std::free(current);  // the caller keeps the answer in its place
        return nullptr;
    }
    l.art = kind;
    l.spalten = (l.anzahl[kind] + ZEILEN - 1) / ZEILEN;
    l.spaltenbreite = l.breitesterText[kind] + 30;
    Hake_Liste_An(kind, current);

    int x1 = l.mitteX - 303, y1 = l.mitteY - 215;
    int x2 = x1 + BREITE - 1, y2 = y1 + HOEHE - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    l.mitteX = x1 + 303;
    l.mitteY = y1 + 215;
    char titel[256];
    crt_snprintf(titel, sizeof titel, "Auswahl der %s", title ? title : "");
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, titel, 20, 1);
    const int left = x1 + 11, top = y1 + 71, right = x1 + 595, bottom = y1 + 399;
    Draw_Funny_Area_to_PS(2, x1 + 9, y1 + 69, x1 + 597, y1 + 401, 0);
    Add_Escape_Area_to_PS(left, top, right, bottom, LISTE);
    const int area = Add_Scrollable_Area_to_PS(left, top, right, bottom, 0, 0, 0, 0, Male_Bereich,
                                               nullptr, 0);
    Resize_Origin_of_Scrollable_Area_PS(area, l.spalten * l.spaltenbreite + 15, bottom - top + 1);
    Add_HSlider_to_Scrollable_Area(area, 0, 0, 0, 0);
    Add_Single_Button_to_PS(x1 + 461, y1 + 39, 1, OK, nullptr, SYMBOLIC_OK_RASTER, 0);
    Add_Single_Button_to_PS(x1 + 399, y1 + 39, 1, ABBRUCH, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(x1 + 9, y1 + 39, 1, ALLE, "alle auswählen", nullptr, 0);
    Add_Single_Button_to_PS(x1 + 143, y1 + 39, 1, KEINE, "alle abwählen", nullptr, 0);
    Add_Single_Button_to_PS(x1 + 269, y1 + 39, 1, INVERT, "invertieren", nullptr, 0);
    Add_Help_to_PS(x1 + 431, y1 + 39, 0, 0, 0, "XNCHW_OBJSELECT");
    Activate_Prop_Sheet();
    msStCu(x1 + 283, y1 + 47);

    int32_t* result = current;
    for (bool offen = true; offen;) {
        const int code = Edit_Prop_Sheet();
        switch (code) {
        case OK:
        case ABBRUCH: {
            int dx = 0, dy = 0;
            Prop_Sheet_Displacement(&dx, &dy);
            l.mitteX += dx;
            l.mitteY += dy;
            Undefine_Prop_Sheet();
            if (code == OK) {
                std::free(current);
                result = Angehakte_Liste(kind);
            }
            offen = false;
            break;
        }
        case ALLE:
        case KEINE:
        case INVERT:
            Setze_Haken(kind, code == ALLE ? 1 : (code == KEINE ? 0 : -1));
            Farben();
            Zeichne_Liste(left, top, right, bottom, -1, -1, -1, -1);
            break;
        case LISTE:
            Klick_in_Liste(left, top, right, bottom);
            break;
        default:
            break;
        }
    }
    return result;
}

void Register_Objektauswahl_Nachweise(void)
{
    NachweisObjektAuswahl = {&NachweisObjektListen, Select_Nachweis_Objects, Apply_Object_Selection,
                             Is_Selectable_Object};
}

ObjDataOps* Null_Handler_Factory(int32_t) { return nullptr; }

ObjDataOps* Null_Handler_Factory2(int32_t) { return nullptr; }
